#include "SaveData.h"

#include "AtomicWrite.h"

#include "Bytes.h"
#include "Config.h"
#include "Data.h"
#include "FF8Text.h"
#include "LZS.h"
#include "PlayTime.h"
#include "records/CharacterRecord.h"
#include "records/StoredNames.h"

#include <QDebug>
#include <QStringDecoder>

#include <array>

namespace {

constexpr quint8 FreeStateNibble = 0xA;
constexpr quint16 NoNextBlock = 0xFFFF;
// restore() keeps the file name up to here and clears the rest of the frame.
constexpr int RestoreKeptBytes = 28;
constexpr int TitleStartSize = 26; // the part of the title save() writes
constexpr int TailSize = SaveData::BlockSize - SaveData::SecondChecksumOffset - 2;

// Identifiers 0 to 15 are characters and companions; the higher ones have no name.
constexpr int NamedIds = 16;

// Icon flags 0x11, 0x12 and 0x13 announce one, two and three frames.
constexpr quint8 IconOneFrame = 0x11;
constexpr quint8 IconThreeFrames = 0x13;

QByteArray fixedSize(const QByteArray &bytes, int size)
{
    return bytes.leftJustified(size, '\0', true);
}

quint8 frameCheckByte(const QByteArray &frame127)
{
    quint8 check = 0;
    for (char c : frame127)
        check ^= quint8(c);
    return check;
}

QString nameIn(const QByteArray &block, const ByteField &name, bool japanese)
{
    return FF8Text::toString(Bytes::untilZero(Fields::bytes(block, name)), japanese);
}

} // namespace

SaveData::SaveData(int id, const QByteArray &data, const QByteArray &MCHeader)
    : preview(SavePreviewSize, '\0')
    , gameData(GameDataSize, '\0')
    , slotId(id)
{
    setMCHeader(MCHeader);

    // The marker alone makes a Final Fantasy VIII block; neither "SC" nor the checksum counts.
    if (data.size() >= ReadSize && Bytes::u16(data, MarkerOffset) == Marker) {
        slotHeader = data.left(SlotHeaderSize);
        saveIcon.setIcon(data.mid(IconOffset, SaveIcon::FF8IconSize), 1);
        preview = data.mid(PreviewOffset, SavePreviewSize);
        gameData = data.mid(GameDataOffset, GameDataSize);
        ff8 = true;
        return;
    }
    if (freeBlock)
        return;
    if (data.size() >= ReadSize && data.startsWith("SC")) {
        slotHeader = data.left(SlotHeaderSize);
        const quint8 flag = Bytes::u8(data, IconFlag);
        if (flag >= IconOneFrame && flag <= IconThreeFrames) {
            const int frames = flag - IconOneFrame + 1;
            saveIcon.setIcon(
                data.mid(IconOffset, SaveIcon::PaletteSize + SaveIcon::FrameSize * frames), quint8(frames));
        }
        return;
    }
    invalid = true;
}

bool SaveData::isJapanese() const
{
    return !frame.isEmpty() && Bytes::u8(frame, FrameRegion) == quint8(RegionJapan);
}

void SaveData::setSavePreview(const SavePreview &preview)
{
    this->preview = fixedSize(preview, SavePreviewSize);
}

void SaveData::setGameData(const GameData &data)
{
    gameData = fixedSize(data, GameDataSize);
}

void SaveData::setMCHeader(const QByteArray &frame)
{
    this->frame = frame;
    if (frame.isEmpty()) {
        freeBlock = false;
        saveFreq = 60;
        return;
    }
    freeBlock = (Bytes::u8(frame, FrameState) >> 4) == FreeStateNibble;
    saveFreq = Bytes::u8(frame, FrameRegion) == quint8(RegionEurope) ? 50 : 60;
}

QByteArray SaveData::saveMCHeader() const
{
    QByteArray header;
    if (frame.isEmpty()) {
        header = QByteArray(FrameDataSize, '\0');
        Bytes::setU8(header, FrameState, StateFree);
        Bytes::setU16(header, FrameNextBlock, NoNextBlock);
    } else {
        header = fixedSize(frame, FrameDataSize);
    }
    header.append(char(frameCheckByte(header)));
    return header;
}

void SaveData::restore()
{
    freeBlock = false;
    if (frame.isEmpty())
        return;
    frame = fixedSize(frame, RestoreKeptBytes);
    Bytes::setU32(frame, FrameState, StateInUse);
    Bytes::setU32(frame, FrameSaveSize, BlockSize);
    Bytes::setU16(frame, FrameNextBlock, NoNextBlock);
    frame.append(QByteArray(FrameDataSize - RestoreKeptBytes, '\0'));
}

void SaveData::setSlotNumber(QByteArray &frame, int n)
{
    if (frame.isEmpty())
        return;
    if (frame.size() < FrameSlotNumber + 2)
        frame = fixedSize(frame, FrameSlotNumber + 2);
    const int value = (n < 0 ? -(n % 100) : n % 100);
    Bytes::setU8(frame, FrameSlotNumber, quint8('0' + value / 10));
    Bytes::setU8(frame, FrameSlotNumber + 1, quint8('0' + value % 10));
}

QString SaveData::title() const
{
    if (slotHeader.isEmpty())
        return QString();
    QStringDecoder decoder("Shift-JIS");
    if (!decoder.isValid())
        return QString();
    return decoder.decode(Bytes::untilZero(slotHeader.mid(TitleOffset, TitleSize)));
}

QString SaveData::perso(quint8 id) const
{
    const ByteField stored = StoredNames::field(id);
    if (stored.isValid())
        return nameIn(stored.block == GameBlock::Preview ? preview : gameData, stored, isJapanese());
    // The other names are not stored in the save.
    return id < NamedIds ? Data::names.value(id) : QString();
}

void SaveData::refreshPreview()
{
    int leader = -1;
    for (int k = 0; k < MiscRecord::PartySize; ++k) {
        const quint8 member = Fields::read(gameData, MiscRecord::party(k));
        const bool present = member < CharacterRecord::Count;
        if (present && leader < 0)
            leader = member;
        Fields::write(preview, PreviewRecord::portrait(k),
            present ? Fields::read(gameData, CharacterRecord(member).model()) : member);
    }
    const CharacterRecord leaderRecord(leader < 0 ? 0 : leader);
    const quint32 exp = Fields::read(gameData, leaderRecord.exp());
    Fields::write(preview, PreviewRecord::leaderLevel(), quint8(exp / CharacterRecord::ExpPerLevel + 1));
    Fields::write(preview, PreviewRecord::leaderHp(), Fields::read(gameData, leaderRecord.currentHp()));
    Fields::write(preview, PreviewRecord::gil(), Fields::read(gameData, MiscRecord::gil()));
    Fields::write(preview, PreviewRecord::playTime(), Fields::read(gameData, MiscRecord::playTime()));
}

QByteArray SaveData::save()
{
    refreshPreview();
    const quint16 sum = checksum(gameData);
    QByteArray sumBytes(2, '\0');
    Bytes::setU16(sumBytes, 0, sum);
    QByteArray markerBytes(2, '\0');
    Bytes::setU16(markerBytes, 0, Marker);

    // "ＦＦ８［nn］／hh：mm" in Shift-JIS, over the start of the title.
    const quint32 time = Fields::read(gameData, MiscRecord::playTime());
    const quint32 frameRate = Config::freq(quint32(saveFreq));
    QByteArray titleStart = QByteArray::fromHex("826582658257816d");
    titleStart += FF8Text::fullWidthDigits(slotId + 1, 2);
    titleStart += QByteArray::fromHex("816e815e");
    titleStart += FF8Text::fullWidthDigits(int(PlayTime::high(time, frameRate)), 2);
    titleStart += QByteArray::fromHex("8146");
    titleStart += FF8Text::fullWidthDigits(int(PlayTime::mid(time, frameRate)), 2);
    Q_ASSERT(titleStart.size() == TitleStartSize);

    const QByteArray header = fixedSize(slotHeader, SlotHeaderSize);
    QByteArray block;
    block.reserve(BlockSize);
    block += header.left(TitleOffset);
    block += titleStart;
    block += header.mid(TitleOffset + TitleStartSize);
    block += saveIcon.save();
    block += sumBytes;
    block += markerBytes;
    block += preview;
    block += gameData;
    block += sumBytes;
    block += QByteArray(TailSize, '\0');
    if (block.size() != BlockSize)
        qDebug() << "Error saved save size" << block.size() << BlockSize;
    return block;
}

bool SaveData::exportPC(const QString &path)
{
    const QByteArray stream = LZS::compress(save());
    QByteArray bytes(4, '\0');
    Bytes::setU32(bytes, 0, quint32(stream.size()));
    return writeAtomically(path, bytes + stream) == WriteResult::Written;
}

quint16 SaveData::checksum(const QByteArray &data)
{
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> entries {};
        for (int i = 0; i < 256; ++i) {
            quint16 value = quint16(i << 8);
            for (int step = 0; step < 8; ++step)
                value = quint16((value & 0x8000) ? (value << 1) ^ 0x1021 : value << 1);
            entries[size_t(i)] = value;
        }
        // The game's table differs from the polynomial's in this one entry (0x1EF0).
        entries[255] = 0x0000;
        return entries;
    }();
    quint16 crc = 0xFFFF;
    for (char c : data)
        crc = quint16((crc << 8) ^ table[size_t((crc >> 8) ^ quint8(c))]);
    return quint16(~crc);
}

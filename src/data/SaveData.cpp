#include "SaveData.h"

#include "Bytes.h"
#include "Data.h"
#include "FF8Text.h"
#include "LZS.h"
#include "PlayTime.h"
#include "ShiftJis.h"
#include "records/CharacterRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"
#include "records/StoredNames.h"

#include <QDebug>

#include <array>

namespace {

// A block state is a use nibble (5 in use, A free or deleted) over a kind nibble (1 the first
// block of a save, 2 a further block, 3 the last one).
constexpr quint8 InUseNibble = 0x5;
constexpr quint8 FreeStateNibble = 0xA;
constexpr quint8 KindMask = 0x0F;
constexpr quint8 FirstBlockKind = 0x1;
constexpr quint8 LinkedKind = 0x2;
constexpr quint8 LinkedLastKind = 0x3;
// The file name of a Final Fantasy VIII save has 18 characters; the game writes zeros after it.
constexpr int FF8FileNameEnd = SaveData::FrameFileName + 18;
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

// The play-time counter as the title shows it, hours and minutes, at rate counts a second.
QString nameIn(const QByteArray &block, const ByteField &name, bool japanese)
{
    return FF8Text::toString(Bytes::untilZero(Fields::bytes(block, name)), japanese);
}

} // namespace

SaveData::SaveData(int id, const QByteArray &data, const QByteArray &MCHeader, Source source)
    : slotId(id)
    , source(source)
{
    setMCHeader(MCHeader);
    readBlock(data);
    // No game state was read: it reads as zeros.
    if (blockContent != Content::GameSave) {
        preview = SavePreview(SavePreviewSize, '\0');
        gameData = GameData(GameDataSize, '\0');
    }
}

void SaveData::readBlock(const QByteArray &data)
{
    // A continuation block holds the raw data of its save, never a header of its own.
    if (source == MissingFile || continuation)
        return;

    const bool saveHeader = data.size() >= ReadSize && data.startsWith("SC");
    const quint8 state = directoryState();
    const bool firstBlock = !hasDirectoryState() || state == StateInUse || state == StateDeleted;
    // The game's own save: a first block with the save header and the marker. The checksum does
    // not count; the marker alone does not either, another game's data can hold FF 08 there.
    if (saveHeader && firstBlock && Bytes::u16(data, MarkerOffset) == Marker) {
        slotHeader = data.left(SlotHeaderSize);
        saveIcon.setIcon(data.mid(IconOffset, SaveIcon::FF8IconSize), 1);
        preview = data.mid(PreviewOffset, SavePreviewSize);
        gameData = data.mid(GameDataOffset, GameDataSize);
        storedChecksum = Bytes::u16(data, ChecksumOffset);
        blockContent = Content::GameSave;
        return;
    }
    // A deleted first block still holds the header of the save that was there.
    if (saveHeader && (!freeBlock || state == StateDeleted)) {
        slotHeader = data.left(SlotHeaderSize);
        const quint8 flag = Bytes::u8(data, IconFlag);
        if (flag >= IconOneFrame && flag <= IconThreeFrames) {
            const int frames = flag - IconOneFrame + 1;
            saveIcon.setIcon(
                data.mid(IconOffset, SaveIcon::PaletteSize + SaveIcon::FrameSize * frames), quint8(frames));
        }
        blockContent = Content::OtherSave;
        return;
    }
    blockContent = freeBlock ? Content::Nothing : Content::Unreadable;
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

bool SaveData::isDeletedSave() const
{
    return freeBlock && directoryState() == StateDeleted && !slotHeader.isEmpty();
}

quint8 SaveData::directoryState() const
{
    return hasDirectoryState() ? Bytes::u8(frame, FrameState) : 0;
}

void SaveData::setMCHeader(const QByteArray &frame)
{
    this->frame = frame;
    const quint8 use = directoryState() >> 4;
    const quint8 kind = directoryState() & KindMask;
    freeBlock = use == FreeStateNibble;
    continuation
        = (use == InUseNibble || use == FreeStateNibble) && (kind == LinkedKind || kind == LinkedLastKind);
    saveFreq = Bytes::u8(frame, FrameRegion) == quint8(RegionEurope) ? 50 : 60;
}

void SaveData::setState(quint8 state)
{
    if (!hasDirectoryState())
        return;
    QByteArray changed = frame;
    Bytes::setU8(changed, FrameState, state);
    setMCHeader(changed);
}

void SaveData::setDeleted(bool deleted)
{
    const quint8 use = deleted ? FreeStateNibble : InUseNibble;
    setState(quint8(use << 4 | FirstBlockKind));
    for (SaveData *block : std::as_const(linkedBlocks))
        block->setState(quint8(use << 4 | (block->directoryState() & KindMask)));
}

void SaveData::linkBlocks(const QList<SaveData *> &card)
{
    for (SaveData *save : card) {
        save->ownerSave = nullptr;
        save->linkedBlocks.clear();
    }
    for (const quint8 firstState : { StateInUse, StateDeleted }) {
        for (SaveData *first : card) {
            if (first->directoryState() != firstState)
                continue;
            // Links are block positions; a block already taken ends the chain, so a loop cannot.
            quint16 next = Bytes::u16(first->frame, FrameNextBlock);
            while (next < card.size()) {
                SaveData *block = card.at(next);
                if (!block->continuation || block->ownerSave)
                    break;
                block->ownerSave = first;
                first->linkedBlocks.append(block);
                next = Bytes::u16(block->frame, FrameNextBlock);
            }
        }
    }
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
    // A single save's header holds other values there: on a card it is a one-block save.
    if (source == SingleSave) {
        Bytes::setU32(header, FrameState, StateInUse);
        Bytes::setU32(header, FrameSaveSize, BlockSize);
        Bytes::setU16(header, FrameNextBlock, NoNextBlock);
    }
    header.append(char(frameCheckByte(header)));
    return header;
}

void SaveData::restore()
{
    if (!hasDirectoryState()) {
        freeBlock = false;
        return;
    }
    // The game's own frame is rebuilt as the game writes it. Another game's frame keeps what
    // that game or a card manager wrote there: all but the state, size and link.
    QByteArray restored = fixedSize(frame, isFF8() ? FF8FileNameEnd : FrameDataSize);
    Bytes::setU32(restored, FrameState, StateInUse);
    Bytes::setU32(restored, FrameSaveSize, quint32(BlockSize * (1 + linkedBlocks.size())));
    // The link that led to the continuation blocks stays; a one-block save links none.
    if (linkedBlocks.isEmpty())
        Bytes::setU16(restored, FrameNextBlock, NoNextBlock);
    setMCHeader(fixedSize(restored, FrameDataSize));
    setDeleted(false);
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
    return ShiftJis::decode(Bytes::untilZero(slotHeader.mid(TitleOffset, TitleSize)));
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

QByteArray SaveData::save(int frameRate)
{
    refreshPreview();
    const quint16 sum = checksum(gameData);
    QByteArray sumBytes(2, '\0');
    Bytes::setU16(sumBytes, 0, sum);
    QByteArray markerBytes(2, '\0');
    Bytes::setU16(markerBytes, 0, Marker);

    // "ＦＦ８［nn］／hh：mm" in Shift-JIS, over the start of the title.
    const quint32 time = Fields::read(gameData, MiscRecord::playTime());
    const quint32 rate = PlayTime::rateFor(quint32(qMax(frameRate, 0)), quint32(saveFreq));
    QByteArray titleStart = QByteArray::fromHex("826582658257816d");
    titleStart += FF8Text::fullWidthDigits(slotId + 1, 2);
    titleStart += QByteArray::fromHex("816e815e");
    titleStart += FF8Text::fullWidthDigits(int(PlayTime::high(time, rate)), 2);
    titleStart += QByteArray::fromHex("8146");
    titleStart += FF8Text::fullWidthDigits(int(PlayTime::mid(time, rate)), 2);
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

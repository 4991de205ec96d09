#include "CardImage.h"

#include "Bytes.h"
#include "LZS.h"
#include "SaveData.h"

namespace CardImage {

namespace {

// Offsets in the VGS, GME and VMP templates.
constexpr int VgsVersionOffsets[] = { 4, 8, 12 };
constexpr int VgsBlockSizeOffset = 16;
constexpr quint32 VgsBlockSize = 512;
constexpr int GmeFlagOffsets[] = { 18, 20 };
constexpr int GmeCardMarkOffset = 21; // "M", as the card header frame starts
constexpr int GmeStatesOffset = 22; // the directory state of each block
constexpr int GmeLinksOffset = 38; // the low byte of each block's next-block link
constexpr int VmpSizeOffset = 4;
constexpr quint8 CardHeaderCheck = 'M' ^ 'C';

// An entry of the broken-sector list: no sector, and the filler every formatted card holds.
constexpr int BrokenSectorNumberOffset = 0;
constexpr quint32 NoBrokenSector = 0xFFFFFFFF;
constexpr int BrokenSectorFillerOffset = 8;
constexpr quint16 BrokenSectorFiller = 0xFFFF;
constexpr int UnusedBlock0Frames = Block0TailSize / FrameSize - BrokenSectorFrames - 1;
static_assert(UnusedBlock0Frames == 27, "frames 36 to 62; frame 63 is the write-test frame");

// size bytes of the source from offset, or none when it does not hold them all.
std::optional<QByteArray> sourceBytes(const QByteArray &source, qsizetype offset, int size)
{
    if (offset < 0 || offset + size > source.size())
        return std::nullopt;
    return source.mid(offset, size);
}

// The first 127 bytes of a frame followed by its check byte, their exclusive-or.
QByteArray withCheckByte(const QByteArray &frame)
{
    QByteArray bytes = Bytes::fitted(frame.left(StoredFrameSize), StoredFrameSize);
    quint8 check = 0;
    for (char c : std::as_const(bytes))
        check ^= quint8(c);
    bytes.append(char(check));
    return bytes;
}

} // namespace

QByteArray formattedFrame()
{
    QByteArray frame(StoredFrameSize, '\0');
    Bytes::setU8(frame, SaveData::FrameState, SaveData::StateFree);
    Bytes::setU16(frame, SaveData::FrameNextBlock, SaveData::NoNextBlock);
    return withCheckByte(frame);
}

QString extension(const QString &fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

std::optional<ContainerType::Type> typeOfFileName(const QString &fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (!name.contains(QLatin1Char('.')))
        return ContainerType::PcFile;
    const QString ext = extension(name);
    static const QStringList rawCards = {
        QStringLiteral("mcr"), QStringLiteral("ddf"), QStringLiteral("mc"), QStringLiteral("mcd"),
        QStringLiteral("mci"), QStringLiteral("ps"), QStringLiteral("psm"),
        QStringLiteral("srm"), // RetroArch and other libretro cores
        QStringLiteral("bin"), // pSX
        QStringLiteral("vm1"), // PS3 virtual memory card
        QStringLiteral("vmc"), // POPStarter
        QStringLiteral("sav"), // MiSTer
    };
    if (rawCards.contains(ext))
        return ContainerType::PsCard;
    if (ext == QLatin1String("mem") || ext == QLatin1String("vgs"))
        return ContainerType::VgsCard;
    if (ext == QLatin1String("gme"))
        return ContainerType::GmeCard;
    if (ext == QLatin1String("vmp"))
        return ContainerType::VmpCard;
    if (ext == QLatin1String("psv"))
        return ContainerType::PsvSave;
    if (ext == QLatin1String("mcs"))
        return ContainerType::McsSave;
    static const QStringList actionReplaySaves = {
        QStringLiteral("psx"),
        QStringLiteral("mcb"),
        QStringLiteral("mcx"),
        QStringLiteral("pda"),
    };
    if (actionReplaySaves.contains(ext))
        return ContainerType::ArSave;
    if (ext == QLatin1String("raw"))
        return ContainerType::RawSave;
    if (ext == QLatin1String("ff8")) // the 2013 and Remastered releases' save files
        return ContainerType::PcFile;
    return std::nullopt;
}

ContainerType::Type cardTypeOfExtension(const QString &extension)
{
    if (extension == QLatin1String("mem") || extension == QLatin1String("vgs"))
        return ContainerType::VgsCard;
    if (extension == QLatin1String("gme"))
        return ContainerType::GmeCard;
    if (extension == QLatin1String("vmp"))
        return ContainerType::VmpCard;
    return ContainerType::PsCard;
}

int headerSize(ContainerType::Type type)
{
    switch (type) {
    case ContainerType::VgsCard:
        return VgsHeaderSize;
    case ContainerType::GmeCard:
        return GmeHeaderSize;
    case ContainerType::VmpCard:
        return VmpHeaderSize;
    case ContainerType::PcFile:
    case ContainerType::PsCard:
    case ContainerType::PsvSave:
    case ContainerType::PcFolder:
    case ContainerType::McsSave:
    case ContainerType::ArSave:
    case ContainerType::RawSave:
        break;
    }
    return 0;
}

bool holdsImage(const QByteArray &file, int headerSize)
{
    return headerSize >= 0 && file.size() >= qsizetype(headerSize) + CardSize;
}

QList<Slot> cardSlots(const QByteArray &file, int headerSize)
{
    QList<Slot> parts;
    if (!holdsImage(file, headerSize))
        return parts;
    for (int k = 0; k < SlotCount; ++k)
        parts.append(cardSlot(file, headerSize, k));
    return parts;
}

Slot cardSlot(const QByteArray &file, int headerSize, int k)
{
    Q_ASSERT(holdsImage(file, headerSize) && k >= 0 && k < SlotCount);
    const qsizetype frame = qsizetype(headerSize) + DirectoryOffset + qsizetype(k) * FrameSize;
    const qsizetype block = qsizetype(headerSize) + qsizetype(k + 1) * BlockSize;
    return { file.mid(frame, StoredFrameSize), file.mid(block, BlockSize) };
}

std::optional<int> heldGmeBlocks(qsizetype fileSize)
{
    const qsizetype image = fileSize - GmeHeaderSize;
    if (image < BlockSize || image >= CardSize || image % BlockSize != 0)
        return std::nullopt;
    return int(image / BlockSize);
}

QList<int> cutSlots(const QByteArray &image, int heldBlocks)
{
    const auto frameByte
        = [&image](int k, int offset) { return Bytes::u8(image, DirectoryOffset + k * FrameSize + offset); };
    const auto inUse = [&frameByte](int k) {
        const quint8 state = frameByte(k, SaveData::FrameState);
        return state == SaveData::StateInUse || state == SaveData::StateLinked
            || state == SaveData::StateLinkedLast;
    };
    QList<bool> cut(SlotCount, false);
    for (int k = 0; k < SlotCount; ++k)
        cut[k] = inUse(k) && k + 1 >= heldBlocks;
    for (int first = 0; first < SlotCount; ++first) {
        if (frameByte(first, SaveData::FrameState) != SaveData::StateInUse)
            continue;
        // A chain is at most as long as the card; a link out of it, or a loop, ends it.
        QList<int> chain { first };
        bool reachesCut = cut[first];
        for (int step = 0; step < SlotCount; ++step) {
            const quint16 next
                = Bytes::u16(image, DirectoryOffset + chain.last() * FrameSize + SaveData::FrameNextBlock);
            if (next >= SlotCount || chain.contains(next))
                break;
            chain.append(next);
            reachesCut = reachesCut || cut[next];
        }
        if (reachesCut) {
            for (int k : std::as_const(chain))
                cut[k] = cut[k] || inUse(k);
        }
    }
    QList<int> found;
    for (int k = 0; k < SlotCount; ++k) {
        if (cut[k])
            found.append(k);
    }
    return found;
}

std::optional<Slot> psvSlot(const QByteArray &file)
{
    if (file.size() < PsvFileSize)
        return std::nullopt;
    return Slot { file.mid(PsvFrameOffset, PsvFrameSize), file.mid(PsvHeaderSize, BlockSize) };
}

std::optional<QList<QByteArray>> psvBlocks(const QByteArray &file)
{
    const qsizetype dataSize = file.size() - PsvHeaderSize;
    if (dataSize < BlockSize || dataSize % BlockSize != 0 || file.size() > PsvLargestFileSize)
        return std::nullopt;
    QList<QByteArray> blocks;
    for (qsizetype offset = PsvHeaderSize; offset < file.size(); offset += BlockSize)
        blocks.append(file.mid(offset, BlockSize));
    return blocks;
}

std::optional<QByteArray> pcSaveBlock(const QByteArray &file)
{
    if (file.size() < PcLengthSize || Bytes::u32(file, 0) != quint64(file.size()) - PcLengthSize)
        return std::nullopt;
    return LZS::decompress(file.mid(PcLengthSize), PcExpandedSize);
}

QByteArray pcSaveFile(const QByteArray &block)
{
    const QByteArray stream = LZS::compress(block);
    QByteArray file(PcLengthSize, '\0');
    Bytes::setU32(file, 0, quint32(stream.size()));
    return file + stream;
}

QString pcSaveName(int id)
{
    return QStringLiteral("save%1").arg(id + 1, 2, 10, QLatin1Char('0'));
}

QByteArray cardHeaderFrame()
{
    QByteArray frame(FrameSize, '\0');
    frame[0] = 'M';
    frame[1] = 'C';
    Bytes::setU8(frame, FrameSize - 1, CardHeaderCheck);
    return frame;
}

QByteArray vgsTemplate()
{
    QByteArray header(VgsHeaderSize, '\0');
    header.replace(0, 4, "VgsM");
    for (int offset : VgsVersionOffsets)
        Bytes::setU32(header, offset, 1);
    Bytes::setU32(header, VgsBlockSizeOffset, VgsBlockSize);
    return header;
}

QByteArray gmeTemplate()
{
    QByteArray header(GmeHeadSize, '\0');
    header.replace(0, 11, "123-456-STD");
    for (int offset : GmeFlagOffsets)
        Bytes::setU8(header, offset, 0x01);
    Bytes::setU8(header, GmeCardMarkOffset, 'M');
    // A directory of one save in block 1, until a write puts the card's own in its place.
    Bytes::setU8(header, GmeStatesOffset, SaveData::StateInUse);
    for (int k = 1; k < SlotCount; ++k)
        Bytes::setU8(header, GmeStatesOffset + k, SaveData::StateFree);
    Bytes::setU8(header, GmeLinksOffset, 0xFF);
    return header;
}

QByteArray vmpTemplate()
{
    QByteArray header(VmpHeaderSize, '\0');
    header.replace(1, 3, "PMV");
    Bytes::setU32(header, VmpSizeOffset, VmpHeaderSize);
    return header;
}

QByteArray containerHeader(
    ContainerType::Type target, const QByteArray &ownHeader, const std::optional<QByteArray> &commentArea)
{
    switch (target) {
    case ContainerType::VgsCard:
        return ownHeader.isEmpty() ? vgsTemplate()
                                   : Bytes::fitted(ownHeader.left(VgsHeaderSize), VgsHeaderSize);
    case ContainerType::VmpCard:
        return ownHeader.isEmpty() ? vmpTemplate()
                                   : Bytes::fitted(ownHeader.left(VmpHeaderSize), VmpHeaderSize);
    case ContainerType::GmeCard: {
        const QByteArray head
            = ownHeader.isEmpty() ? gmeTemplate() : Bytes::fitted(ownHeader.left(GmeHeadSize), GmeHeadSize);
        const QByteArray comment = commentArea ? *commentArea : ownHeader.mid(GmeHeadSize, GmeCommentSize);
        return head + Bytes::fitted(comment, GmeCommentSize);
    }
    case ContainerType::PcFile:
    case ContainerType::PsCard:
    case ContainerType::PsvSave:
    case ContainerType::PcFolder:
    case ContainerType::McsSave:
    case ContainerType::ArSave:
    case ContainerType::RawSave:
        break;
    }
    return QByteArray();
}

QString gmeComment(const QByteArray &header)
{
    return QString::fromLatin1(Bytes::untilZero(header.mid(GmeHeadSize, GmeBlockCommentSize)));
}

QByteArray gmeCommentArea(const QString &text, const QByteArray &ownArea)
{
    QByteArray area = Bytes::fitted(ownArea.left(GmeCommentSize), GmeCommentSize);
    area.replace(0, GmeBlockCommentSize,
        Bytes::fitted(text.toLatin1().left(GmeBlockCommentSize), GmeBlockCommentSize));
    return area;
}

void setGmeDirectory(QByteArray &file)
{
    if (file.size() < GmeHeaderSize + CardSize)
        return;
    for (int k = 0; k < SlotCount; ++k) {
        const qsizetype frame = GmeHeaderSize + DirectoryOffset + qsizetype(k) * FrameSize;
        Bytes::setU8(file, GmeStatesOffset + k, Bytes::u8(file, frame + SaveData::FrameState));
        Bytes::setU8(file, GmeLinksOffset + k, Bytes::u8(file, frame + SaveData::FrameNextBlock));
    }
}

QByteArray formattedBlock0Tail()
{
    QByteArray entry(StoredFrameSize, '\0');
    Bytes::setU32(entry, BrokenSectorNumberOffset, NoBrokenSector);
    Bytes::setU16(entry, BrokenSectorFillerOffset, BrokenSectorFiller);
    QByteArray tail;
    for (int k = 0; k < BrokenSectorFrames; ++k)
        tail += withCheckByte(entry);
    tail += QByteArray(UnusedBlock0Frames * FrameSize, '\0');
    return tail + cardHeaderFrame();
}

QList<QByteArray> saveFrames(const QByteArray &frame, int first, int blockCount, bool numbered)
{
    QList<QByteArray> frames;
    for (int k = 0; k < blockCount; ++k) {
        const bool last = k == blockCount - 1;
        QByteArray bytes(StoredFrameSize, '\0');
        if (k == 0) {
            const int kept = StoredFrameSize - SaveData::FrameFileName;
            bytes.replace(
                SaveData::FrameFileName, kept, Bytes::fitted(frame.mid(SaveData::FrameFileName), kept));
            // The game tells its own saves apart by this number; another game's name is its own.
            if (numbered)
                SaveData::setSlotNumber(bytes, first);
            Bytes::setU8(bytes, SaveData::FrameState, SaveData::StateInUse);
            Bytes::setU32(bytes, SaveData::FrameSaveSize, quint32(blockCount) * BlockSize);
        } else {
            Bytes::setU8(
                bytes, SaveData::FrameState, last ? SaveData::StateLinkedLast : SaveData::StateLinked);
        }
        Bytes::setU16(bytes, SaveData::FrameNextBlock, last ? SaveData::NoNextBlock : quint16(first + k + 1));
        frames.append(withCheckByte(bytes));
    }
    return frames;
}

std::optional<QByteArray> newCardImage(const QList<NewCardSave> &saves)
{
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    for (const NewCardSave &save : saves) {
        if (save.blocks.isEmpty() || blocks.size() + save.blocks.size() > SlotCount)
            return std::nullopt;
        frames += saveFrames(save.frame, int(blocks.size()), int(save.blocks.size()), save.numbered);
        blocks += save.blocks;
    }
    while (frames.size() < SlotCount)
        frames.append(formattedFrame());
    return cardImage(frames, formattedBlock0Tail(), blocks);
}

QByteArray cardImage(
    const QList<QByteArray> &frames, const QByteArray &block0Tail, const QList<QByteArray> &blocks)
{
    QByteArray image = cardHeaderFrame();
    image.reserve(CardSize);
    for (int k = 0; k < SlotCount; ++k)
        image += Bytes::fitted(frames.value(k), FrameSize);
    image += Bytes::fitted(block0Tail, Block0TailSize);
    for (int k = 0; k < SlotCount; ++k)
        image += Bytes::fitted(blocks.value(k), BlockSize);
    return image;
}

std::optional<QByteArray> rebuildCardImage(const QByteArray &source, int sourceHeaderSize,
    const QList<std::optional<QByteArray>> &frames, const QList<std::optional<QByteArray>> &blocks)
{
    QList<QByteArray> newFrames;
    QList<QByteArray> newBlocks;
    for (int k = 0; k < SlotCount; ++k) {
        std::optional<QByteArray> frame = frames.value(k);
        if (!frame)
            frame = sourceBytes(
                source, qsizetype(sourceHeaderSize) + DirectoryOffset + qsizetype(k) * FrameSize, FrameSize);
        std::optional<QByteArray> block = blocks.value(k);
        if (!block)
            block
                = sourceBytes(source, qsizetype(sourceHeaderSize) + qsizetype(k + 1) * BlockSize, BlockSize);
        if (!frame || !block)
            return std::nullopt;
        newFrames.append(*frame);
        newBlocks.append(*block);
    }
    const std::optional<QByteArray> tail
        = sourceBytes(source, qsizetype(sourceHeaderSize) + Block0TailOffset, Block0TailSize);
    if (!tail)
        return std::nullopt;
    return cardImage(newFrames, *tail, newBlocks);
}

std::optional<QByteArray> rebuildPsv(
    const QByteArray &source, const std::optional<QByteArray> &frame, const std::optional<QByteArray> &block)
{
    std::optional<QByteArray> header = sourceBytes(source, 0, PsvHeaderSize);
    const std::optional<QByteArray> newBlock = block ? block : sourceBytes(source, PsvHeaderSize, BlockSize);
    if (!header || !newBlock)
        return std::nullopt;
    if (frame)
        header->replace(PsvFrameOffset, PsvFrameSize, Bytes::fitted(frame->left(PsvFrameSize), PsvFrameSize));
    return *header + Bytes::fitted(*newBlock, BlockSize) + source.mid(PsvFileSize);
}

} // namespace CardImage

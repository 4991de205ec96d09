/*
 * Moves saves between card images by working on the directory frames and the blocks they describe.
 * saveChain follows the links and is the gate for takeSave and withoutSave: a broken chain gives
 * an empty list, so a save is taken or freed whole or not at all. The functions that change an
 * image return a changed copy and leave the one they were given alone. Before withSave, the caller
 * finds room with freeRun or blocksFree.
 */
#include "SaveTransfer.h"

#include "Bytes.h"
#include "PsvFile.h"
#include "SaveData.h"

namespace SaveTransfer {

namespace {

const QByteArray PayloadMagic("ORVSAVE1", PayloadMagicSize);

int frameOffset(int block)
{
    return CardImage::DirectoryOffset + block * CardImage::FrameSize;
}

int blockOffset(int block)
{
    // Block numbers leave out the directory block at the start of the image, hence the + 1: block
    // 0 starts at byte 8192.
    return (block + 1) * CardImage::BlockSize;
}

quint8 stateOf(const QByteArray &image, int block)
{
    return Bytes::u8(image, frameOffset(block) + SaveData::FrameState);
}

bool startsSave(const QByteArray &image, int block)
{
    // The range is tested first, so that stateOf does not read a frame outside the fifteen.
    return block >= 0 && block < CardImage::SlotCount && stateOf(image, block) == SaveData::StateInUse;
}

void setFrame(QByteArray &image, int block, const QByteArray &frame)
{
    image.replace(frameOffset(block), CardImage::FrameSize, Bytes::fitted(frame, CardImage::FrameSize));
}

} // namespace

QList<int> saveChain(const QByteArray &image, int first)
{
    if (image.size() < CardImage::CardSize || !startsSave(image, first))
        return {};
    const quint32 size = Bytes::u32(image, frameOffset(first) + SaveData::FrameSaveSize);
    const quint32 count = size / CardImage::BlockSize;
    // A size of 0x4000 gives two blocks; 0x2100 is refused because it is not a whole number of
    // blocks.
    if (count == 0 || count > CardImage::SlotCount || size % CardImage::BlockSize != 0)
        return {};
    QList<int> chain { first };
    int block = first;
    while (chain.size() < qsizetype(count)) {
        const quint16 next = Bytes::u16(image, frameOffset(block) + SaveData::FrameNextBlock);
        // A link back to a block already in the chain would otherwise count the same block twice.
        // The loop ends on the count from the size, so the link of the last block is not looked
        // at.
        if (next >= CardImage::SlotCount || chain.contains(next))
            return {};
        const quint8 state = stateOf(image, next);
        if (state != SaveData::StateLinked && state != SaveData::StateLinkedLast)
            return {};
        chain.append(next);
        block = next;
    }
    return chain;
}

std::optional<CardImage::NewCardSave> takeSave(const QByteArray &image, int first)
{
    const QList<int> chain = saveChain(image, first);
    if (chain.isEmpty())
        return std::nullopt;
    CardImage::NewCardSave save;
    save.frame = image.mid(frameOffset(first), CardImage::FrameSize);
    for (int block : chain)
        save.blocks.append(image.mid(blockOffset(block), CardImage::BlockSize));
    save.numbered = SaveData(first, save.blocks.first(), save.frame).isFF8();
    return save;
}

QByteArray payload(const CardImage::NewCardSave &save)
{
    QByteArray bytes = PayloadMagic;
    bytes.append(char(save.numbered ? 1 : 0));
    bytes.append(char(save.blocks.size()));
    // Fills up to the frame's offset: 8 bytes of magic and 2 of flag and count leave 2 zeros.
    bytes.append(PayloadFrameOffset - bytes.size(), '\0');
    bytes.append(Bytes::fitted(save.frame, CardImage::FrameSize));
    for (const QByteArray &block : save.blocks)
        bytes.append(Bytes::fitted(block, CardImage::BlockSize));
    return bytes;
}

std::optional<CardImage::NewCardSave> readPayload(const QByteArray &bytes)
{
    // The length comes first: the fields below are read at fixed offsets and need those bytes to
    // be there.
    if (bytes.size() < PayloadBlocksOffset || !bytes.startsWith(PayloadMagic))
        return std::nullopt;
    const quint8 numbered = Bytes::u8(bytes, PayloadNumberedOffset);
    const int count = Bytes::u8(bytes, PayloadBlockCountOffset);
    // The length must match exactly, so two blocks need 140 + 16384 = 16524 bytes; a payload cut
    // short or with bytes behind it is refused.
    if (numbered > 1 || count < 1 || count > CardImage::SlotCount
        || Bytes::u16(bytes, PayloadReservedOffset) != 0
        || bytes.size() != PayloadBlocksOffset + qsizetype(count) * CardImage::BlockSize)
        return std::nullopt;
    CardImage::NewCardSave save;
    save.frame = bytes.mid(PayloadFrameOffset, CardImage::FrameSize);
    save.numbered = numbered == 1;
    for (int k = 0; k < count; ++k)
        save.blocks.append(bytes.mid(PayloadBlocksOffset + k * CardImage::BlockSize, CardImage::BlockSize));
    return save;
}

QByteArray psvFile(const CardImage::NewCardSave &save)
{
    QByteArray file = PsvFile::header(save.frame, int(save.blocks.size()));
    for (const QByteArray &block : save.blocks)
        file.append(Bytes::fitted(block, CardImage::BlockSize));
    return file;
}

bool blocksFree(const QByteArray &image, int first, int count)
{
    // Refuses a run that would pass the end of the card, such as first 13 with count 3, and the
    // first of -1 that a caller passes when it found no run.
    if (first < 0 || count < 1 || first + count > CardImage::SlotCount || image.size() < CardImage::CardSize)
        return false;
    for (int block = first; block < first + count; ++block) {
        if (stateOf(image, block) != SaveData::StateFree)
            return false;
    }
    return true;
}

std::optional<int> freeRun(const QByteArray &image, int count)
{
    for (int first = 0; first + count <= CardImage::SlotCount; ++first) {
        // A count below 1 is refused by blocksFree at each start, so it ends in no run.
        if (blocksFree(image, first, count))
            return first;
    }
    return std::nullopt;
}

std::optional<int> saveNamed(const QByteArray &image, const QByteArray &frame)
{
    const QByteArray name = PsvFile::directoryName(frame);
    for (int block = 0; block < CardImage::SlotCount; ++block) {
        if (startsSave(image, block) && PsvFile::directoryName(image.mid(frameOffset(block))) == name)
            return block;
    }
    return std::nullopt;
}

QByteArray withSave(const QByteArray &image, const CardImage::NewCardSave &save, int first)
{
    QByteArray placed = image;
    if (placed.size() < CardImage::CardSize)
        return placed;
    const QList<QByteArray> frames
        = CardImage::saveFrames(save.frame, first, int(save.blocks.size()), save.numbered);
    for (int k = 0; k < frames.size() && first + k < CardImage::SlotCount; ++k) {
        setFrame(placed, first + k, frames.at(k));
        placed.replace(blockOffset(first + k), CardImage::BlockSize,
            Bytes::fitted(save.blocks.at(k), CardImage::BlockSize));
    }
    return placed;
}

QByteArray withoutSave(const QByteArray &image, int first)
{
    QByteArray freed = image;
    // The chain is read from the untouched image: the formatted frames written into the copy would
    // wipe the links still to be followed.
    for (int block : saveChain(image, first))
        setFrame(freed, block, CardImage::formattedFrame());
    return freed;
}

} // namespace SaveTransfer

/*
 * Feeds arbitrary bytes to the readers and writers of the save formats and tests properties that
 * must hold for whatever they return. A target takes the input, collects its findings in a Checks
 * object of its own and returns the text of the first broken property, or an empty string when
 * nothing broke. Card types share card() and the MCS, Action Replay and raw saves share
 * singleSave(); both build SaveData objects from what was read, write them again and compare the
 * result with the input. The check helpers hold the rules that several targets have in common.
 * all() pairs the targets with the names they are listed under.
 */
#include "FuzzTargets.h"

#include "Bytes.h"
#include "CardImage.h"
#include "ContainerSniffing.h"
#include "FF8Text.h"
#include "HexText.h"
#include "LZS.h"
#include "LauncherMetadata.h"
#include "PngPicture.h"
#include "SaveData.h"
#include "SaveTransfer.h"
#include "ShiftJis.h"
#include "SingleSave.h"
#include "records/PreviewRecord.h"

#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace FuzzTargets {

namespace {

// Keeps the first property that failed; later checks still run, so none of them may rely
// on an earlier one for its own safety.
class Checks
{
public:
    // Both arguments are evaluated before the call, so a condition that dereferences an optional
    // has to test it within the same expression, as in "again && again->blocks == ...". The
    // property text must not be empty, because an empty failure stands for success.
    void expect(bool holds, const char *property)
    {
        if (!holds && failure.isEmpty())
            failure = QString::fromUtf8(property);
    }
    // Empty when nothing failed, which callers such as cardGme() use to decide whether to go on.
    QString result() const { return failure; }

private:
    QString failure;
};

// The ranges here are half-open: First is the first byte that save() may rewrite, End the first
// one after it. checkFF8Block() compares the bytes outside them.
constexpr int PreviewRefreshedFirst = PreviewRecord::leaderHp().offset;
constexpr int PreviewRefreshedEnd = PreviewRecord::leaderHp().end();
// This range has to lie after the leader's HP. Were it in front, the length of the middle piece
// compared in checkFF8Block() would be negative, and mid() would then run to the end of the
// preview.
constexpr int PreviewTimeAndPartyFirst = PreviewRecord::gil().offset;
constexpr int PreviewTimeAndPartyEnd = PreviewRecord::portrait(PreviewRecord::PortraitCount - 1).end();
constexpr int TitleStartEnd = SaveData::TitleOffset + 26; // the title start save() rewrites
constexpr int IconAreaSize = SaveIcon::FF8IconSize;
// The second checksum is two bytes wide, so the tail begins right after it and runs to the end of
// the block.
constexpr int BlockTailOffset = SaveData::SecondChecksumOffset + 2;
constexpr int GmeStatesOffset = 22; // the head's copy of each block's directory state
constexpr int GmeLinksOffset = 38; // and of the low byte of its next-block link

// Cuts or pads with zeros to exactly the given size: "AB" fitted to 4 becomes 'A', 'B', 0, 0. The
// parameter is a copy, so the caller's array stays as it was.
QByteArray fitted(QByteArray bytes, int size)
{
    bytes.resize(size, '\0');
    return bytes;
}

// With a check byte that is the exclusive-or of the others, the whole frame comes to 0: 0x4D and
// 0x43 give the check byte 0x0E, and 0x0E ^ 0x0E is 0. An empty array gives 0 too, so this says
// nothing about the length.
quint8 xorOf(const QByteArray &bytes)
{
    quint8 value = 0;
    for (char c : bytes)
        value ^= quint8(c);
    return value;
}

// Where decoding stops: the first zero byte that is not the second byte of a control code or
// of a two-byte character (the bytes below 0x20 take the next byte with them in both modes).
qsizetype decodedLength(const QByteArray &bytes)
{
    // For the bytes 41 05 00 42 00 the index goes 0, 1, 3, 4: the 05 takes the following zero with
    // it, and the walk stops at the last zero with a length of 4.
    qsizetype i = 0;
    while (i < bytes.size() && bytes.at(i) != 0)
        i += quint8(bytes.at(i)) < 0x20 ? 2 : 1;
    // A control byte at the very end steps one past the array, so the index is brought back to the
    // size: the single byte 05 leads to 2, and the length is 1.
    return qMin(i, bytes.size());
}

// Runs on the raw input and also on what the encoder produced, so both properties have to hold for
// any bytes, not just for well-formed text.
void checkText(Checks &checks, const QByteArray &bytes)
{
    // Latin: every byte either has its own character or comes back from its escape.
    const QString latin = FF8Text::toString(bytes, false);
    checks.expect(FF8Text::toFF8(latin, false) == bytes.left(decodedLength(bytes)),
        "Latin: encoding the decoded text gives back the bytes up to where decoding stopped");
    // Japanese: a character of several tables is encoded with the first one, so only the
    // text is sure to come back.
    const QString japanese = FF8Text::toString(bytes, true);
    checks.expect(FF8Text::toString(FF8Text::toFF8(japanese, true), true) == japanese,
        "Japanese: decoding the encoded text gives back the text");
}

// What every writer of a card image relies on after a read: the block of a Final Fantasy VIII
// slot keeps its game state and its untouched header bytes, and carries a fresh checksum.
void checkFF8Block(Checks &checks, const QByteArray &written, const QByteArray &read)
{
    // Only the written block has to have the full size. The block that was read may be shorter or
    // longer, since saveData() and pcSave() pass theirs at whatever length the input gave.
    checks.expect(written.size() == SaveData::BlockSize, "save(): an FF8 block is 8192 bytes");
    checks.expect(written.left(SaveData::TitleOffset) == read.left(SaveData::TitleOffset),
        "save(): header bytes before the title unchanged");
    checks.expect(written.mid(TitleStartEnd, SaveData::SlotHeaderSize - TitleStartEnd)
            == read.mid(TitleStartEnd, SaveData::SlotHeaderSize - TitleStartEnd),
        "save(): header bytes after the title start unchanged");
    checks.expect(
        written.mid(SaveData::IconOffset, IconAreaSize) == read.mid(SaveData::IconOffset, IconAreaSize),
        "save(): icon area unchanged");
    // The game state is taken from the block that was read, and the checksum below is computed
    // from it too. Both stored checksums are therefore compared with the source's data, not with a
    // copy that save() might have altered.
    const QByteArray gameData = read.mid(SaveData::GameDataOffset, GameDataSize);
    checks.expect(
        written.mid(SaveData::GameDataOffset, GameDataSize) == gameData, "save(): game state unchanged");
    const quint16 sum = SaveData::checksum(gameData);
    checks.expect(Bytes::u16(written, SaveData::ChecksumOffset) == sum
            && Bytes::u16(written, SaveData::SecondChecksumOffset) == sum,
        "save(): both checksums are the game state's");
    checks.expect(Bytes::u16(written, SaveData::MarkerOffset) == SaveData::Marker, "save(): marker written");
    const QByteArray preview = written.mid(SaveData::PreviewOffset, SavePreviewSize);
    const QByteArray readPreview = read.mid(SaveData::PreviewOffset, SavePreviewSize);
    // Compares three pieces: before the leader's HP, between it and the gil, and after the last
    // portrait. A field that save() newly refreshes outside the two ranges fails here until the
    // ranges above are widened.
    checks.expect(preview.left(PreviewRefreshedFirst) == readPreview.left(PreviewRefreshedFirst)
            && preview.mid(PreviewRefreshedEnd, PreviewTimeAndPartyFirst - PreviewRefreshedEnd)
                == readPreview.mid(PreviewRefreshedEnd, PreviewTimeAndPartyFirst - PreviewRefreshedEnd)
            && preview.mid(PreviewTimeAndPartyEnd) == readPreview.mid(PreviewTimeAndPartyEnd),
        "save(): preview bytes that are not refreshed unchanged");
    // The expected zeros have a fixed length, so a block that is too short or too long fails here
    // as well as one with stray bytes.
    checks.expect(written.mid(BlockTailOffset) == QByteArray(SaveData::BlockSize - BlockTailOffset, '\0'),
        "save(): zero tail");
}

// The 128-byte frame a slot writes into a card.
void checkDirectoryFrame(Checks &checks, const SaveData &save, const QByteArray &frame)
{
    // The frame must be the one the save was constructed with, and the save must not have been
    // changed since. saveData() therefore calls this before restore().
    const QByteArray written = save.saveMCHeader();
    checks.expect(written.size() == SaveData::FrameSize, "saveMCHeader(): 128 bytes");
    checks.expect(xorOf(written) == 0, "saveMCHeader(): the check byte is the exclusive-or of the others");
    if (frame.isEmpty()) {
        // A save without a frame still writes one, so that its slot gets a valid directory entry:
        // state free, and 0xFFFF for no next block.
        checks.expect(Bytes::u8(written, 0) == SaveData::StateFree && Bytes::u16(written, 8) == 0xFFFF,
            "saveMCHeader(): no frame gives the free frame");
    } else {
        // Frames come in several lengths. The 30 bytes of a PSV are followed by 97 zeros, while
        // saveData() can hand over as many as 255 bytes, of which the first 127 count.
        checks.expect(written.left(SaveData::FrameDataSize)
                == fitted(frame.left(SaveData::FrameDataSize), SaveData::FrameDataSize),
            "saveMCHeader(): the frame cut or padded to 127 bytes");
    }
}

// A single save exported into a new card: every block, linked, under the save's own name,
// numbered for its slot when it is a Final Fantasy VIII save.
void checkPsvOnNewCard(
    Checks &checks, const QByteArray &input, const SaveData &save, const std::optional<QByteArray> &ff8Block)
{
    // psv() gets here only with at least 8324 bytes, so this is one block or more. An input of 132
    // + 3 * 8192 = 24708 bytes must give 3 blocks, and one byte more must give none.
    const qsizetype dataSize = input.size() - CardImage::PsvHeaderSize;
    std::optional<QList<QByteArray>> blocks = CardImage::psvBlocks(input);
    checks.expect(blocks.has_value()
            == (dataSize % CardImage::BlockSize == 0 && input.size() <= CardImage::PsvLargestFileSize),
        "psvBlocks: exactly for 1 to 15 whole blocks");
    // An empty list has to stop here as well, because the first block is replaced and read below.
    if (!blocks || blocks->isEmpty())
        return;
    // Has to come before the replacement below: a block rewritten by save() can differ from the
    // input in its title, preview and checksums.
    checks.expect(blocks->join() == input.mid(CardImage::PsvHeaderSize), "psvBlocks: every block in order");
    if (ff8Block)
        (*blocks)[0] = *ff8Block;
    const std::optional<QByteArray> image
        = CardImage::newCardImage({ { save.getMCHeader(), *blocks, save.isFF8() } });
    checks.expect(image.has_value(), "newCardImage: a save of 15 blocks at most fits");
    // Without an image the slot list is empty, so the return below also guards the later uses of
    // the image.
    const QList<CardImage::Slot> onCard = image ? CardImage::cardSlots(*image, 0) : QList<CardImage::Slot>();
    checks.expect(onCard.size() == CardImage::SlotCount, "newCardImage: a card image");
    if (onCard.size() != CardImage::SlotCount)
        return;
    checks.expect(image->mid(CardImage::Block0TailOffset, CardImage::Block0TailSize)
            == CardImage::formattedBlock0Tail(),
        "newCardImage: the rest of block 0 as a formatted card holds it");
    const int count = int(blocks->size());
    for (int k = 0; k < CardImage::SlotCount; ++k) {
        const QByteArray &frame = onCard[k].frame;
        // The first test wins, so a save of a single block is in use and not the last of a chain.
        // With 3 blocks the states are in use, linked, last linked, and then 12 times free.
        const quint8 state = k == 0 ? SaveData::StateInUse
            : k < count - 1         ? SaveData::StateLinked
            : k == count - 1        ? SaveData::StateLinkedLast
                                    : SaveData::StateFree;
        checks.expect(Bytes::u8(frame, SaveData::FrameState) == state, "newCardImage: block states");
        // Only the first frame carries the size of the whole save, for instance 24576 for 3
        // blocks. The other frames hold 0.
        checks.expect(Bytes::u32(frame, SaveData::FrameSaveSize) == (k == 0 ? quint32(count) * 8192 : 0),
            "newCardImage: the save's size in its first frame");
        // Links are slot numbers counted from 0. For 3 blocks the frames hold 1, 2 and 0xFFFF, and
        // the free frames after them hold 0xFFFF too.
        checks.expect(Bytes::u16(frame, SaveData::FrameNextBlock) == (k < count - 1 ? k + 1 : 0xFFFF),
            "newCardImage: each block linked to the next, the last to none");
        // The frame is read from the image itself because cardSlots() leaves out the check byte,
        // without which the exclusive-or proves nothing.
        checks.expect(
            xorOf(image->mid(CardImage::DirectoryOffset + k * CardImage::FrameSize, CardImage::FrameSize))
                == 0,
            "newCardImage: frame check byte");
        checks.expect(onCard[k].block == (k < count ? blocks->at(k) : QByteArray(CardImage::BlockSize, '\0')),
            "newCardImage: the blocks in order, then zeros");
    }
    // The name field and the bytes after it, up to the check byte: 10 bytes in front and these 117
    // make the 127 that are stored. A shorter frame, like that of a PSV, is padded first, so the
    // slot number can be replaced at a fixed place.
    QByteArray name = fitted(save.getMCHeader().mid(SaveData::FrameFileName), 117);
    // The two digits count from 0, so the first slot is "00". Another game's name has no such
    // number and must come through as it is.
    if (save.isFF8())
        name.replace(SaveData::FrameSlotNumber - SaveData::FrameFileName, 2, "00");
    checks.expect(onCard[0].frame.mid(SaveData::FrameFileName) == name,
        "newCardImage: the name kept, an FF8 save numbered for slot 1");
}

QString card(const QByteArray &input, ContainerType::Type type)
{
    Checks checks;
    // Distance from the start of the file to the card image. The offsets into the input below add
    // it, while those into a rebuilt image do not.
    const int headerSize = CardImage::headerSize(type);
    const QList<CardImage::Slot> parts = CardImage::cardSlots(input, headerSize);
    // A file that is too short must give no slots at all, and the checks end here because the rest
    // assumes a whole card. A longer file goes on; its surplus bytes are left out of the
    // comparisons.
    if (input.size() < headerSize + CardImage::CardSize) {
        checks.expect(parts.isEmpty(), "cardSlots: nothing from a file shorter than header and image");
        return checks.result();
    }
    checks.expect(parts.size() == CardImage::SlotCount, "cardSlots: 15 slots");

    // As the card is read, then rewritten in place.
    std::vector<std::unique_ptr<SaveData>> saves;
    // One entry per slot in both lists. An empty entry means that nothing was written for the
    // slot, and rebuildCardImage() has to keep what the source holds there.
    QList<std::optional<QByteArray>> frames;
    QList<std::optional<QByteArray>> blocks;
    for (int k = 0; k < parts.size(); ++k) {
        // Directory frames lie one after another in block 0, so slot k has its data in block k +
        // 1. With no container header, slot 2 has its block at 3 * 8192 = 24576.
        const qsizetype frameOffset
            = headerSize + CardImage::DirectoryOffset + qsizetype(k) * CardImage::FrameSize;
        const qsizetype blockOffset = headerSize + qsizetype(k + 1) * CardImage::BlockSize;
        checks.expect(parts[k].frame == input.mid(frameOffset, CardImage::StoredFrameSize),
            "cardSlots: frame k + 1 without its check byte");
        checks.expect(
            parts[k].block == input.mid(blockOffset, CardImage::BlockSize), "cardSlots: block k + 1");
        // Each save is allocated on its own, so its address stays the same while the vector grows.
        // The pointers collected for linkBlocks() and those that owner() gives back depend on
        // that.
        saves.push_back(std::make_unique<SaveData>(k, parts[k].block, parts[k].frame));
        SaveData &save = *saves.back();
        checkDirectoryFrame(checks, save, parts[k].frame);
        frames.append(save.hasMCHeader() ? std::optional(save.saveMCHeader()) : std::nullopt);
        // save() runs only for a Final Fantasy VIII block. The check below dereferences the entry
        // under the same condition, so the two tests have to stay the same.
        blocks.append(save.isFF8() ? std::optional(save.save()) : std::nullopt);
        if (save.isFF8())
            checkFF8Block(checks, *blocks.back(), parts[k].block);
    }

    // The continuation blocks of each save, as the card is shown.
    QList<SaveData *> cardSaves;
    // Plain pointers in slot order; the vector keeps the ownership. The order matters because a
    // link read from a frame is compared with the position in this list.
    for (const std::unique_ptr<SaveData> &save : saves)
        cardSaves.append(save.get());
    SaveData::linkBlocks(cardSaves);
    // Reads the link from the frame as the save would write it, with k as a slot number counted
    // from 0.
    const auto linksTo = [](const SaveData *from, int k) {
        const QByteArray frame = from->saveMCHeader();
        return Bytes::u16(frame, SaveData::FrameNextBlock) == k;
    };
    for (int k = 0; k < cardSaves.size(); ++k) {
        const SaveData *owner = cardSaves[k]->owner();
        if (!owner)
            continue;
        // Ownership is one level deep: the owner is a first block and has no owner itself, however
        // long the chain is.
        checks.expect(cardSaves[k]->isContinuation() && !owner->isContinuation() && !owner->owner(),
            "linkBlocks: a continuation block belongs to a first block");
        // A block may be linked from the first block or from another block of the same save. For a
        // save in slots 2, 5 and 7, slot 5 is reached from its owner 2, and slot 7 from slot 5,
        // which has the same owner.
        bool reached = linksTo(owner, k);
        // as_const keeps the loop from detaching the list, which Qt containers may otherwise do
        // when iterated while not const.
        for (const SaveData *other : std::as_const(cardSaves))
            reached = reached || (other->owner() == owner && linksTo(other, k));
        checks.expect(reached, "linkBlocks: a block of a save is linked from that save");
    }

    // The result is the bare card image. The container header is left out of it and checked
    // separately further down.
    const std::optional<QByteArray> image = CardImage::rebuildCardImage(input, headerSize, frames, blocks);
    checks.expect(image.has_value(), "rebuildCardImage: a source that was read is long enough");
    if (!image)
        return checks.result();
    checks.expect(image->size() == CardImage::CardSize, "rebuildCardImage: 131072 bytes");
    // The header frame is compared with a newly made one and not with the source, so a damaged
    // header frame in the input must not come through.
    checks.expect(
        image->left(CardImage::FrameSize) == CardImage::cardHeaderFrame(), "rebuildCardImage: header frame");
    checks.expect(image->mid(CardImage::Block0TailOffset, CardImage::Block0TailSize)
            == input.mid(headerSize + CardImage::Block0TailOffset, CardImage::Block0TailSize),
        "rebuildCardImage: the rest of block 0 copied");
    for (int k = 0; k < parts.size(); ++k) {
        const QByteArray frame
            = image->mid(CardImage::DirectoryOffset + k * CardImage::FrameSize, CardImage::FrameSize);
        // The check byte is left out here since it may be wrong in the source. The next check
        // requires the rebuilt one to be right.
        checks.expect(
            frame.left(CardImage::StoredFrameSize) == parts[k].frame, "rebuildCardImage: frame kept");
        checks.expect(xorOf(frame) == 0, "rebuildCardImage: frame check byte");
        const QByteArray block = image->mid((k + 1) * CardImage::BlockSize, CardImage::BlockSize);
        // The entry for this slot was filled under the same isFF8() test while the card was read,
        // so it holds a block here.
        if (saves[size_t(k)]->isFF8())
            checks.expect(block == *blocks[k], "rebuildCardImage: FF8 block as save() wrote it");
        else
            checks.expect(block == parts[k].block, "rebuildCardImage: another block copied byte for byte");
    }

    // In place, the container header is the source's own, integrity fields included.
    const QByteArray ownHeader = input.left(headerSize);
    checks.expect(
        CardImage::containerHeader(type, ownHeader) == ownHeader, "containerHeader: own header kept");
    if (type == ContainerType::GmeCard) {
        // Shown and accepted as it is, the first block's comment comes back in its place up to
        // its first zero; the other blocks keep theirs.
        const QByteArray area = ownHeader.mid(CardImage::GmeHeadSize);
        // The replacement has the same length as the part it replaces, so the comments of the
        // other blocks stay at their offsets. A first comment of "AB", a zero and leftover bytes
        // is expected back as "AB" followed by zeros only.
        QByteArray expected = area;
        expected.replace(0, CardImage::GmeBlockCommentSize,
            fitted(
                Bytes::untilZero(area.left(CardImage::GmeBlockCommentSize)), CardImage::GmeBlockCommentSize));
        checks.expect(CardImage::gmeCommentArea(CardImage::gmeComment(ownHeader), area) == expected,
            "gmeCommentArea: the first comment up to its first zero in its place, the others kept");

        // Cut to the header and one card, because a longer input is accepted too and the
        // comparison at the end uses the same length.
        QByteArray file = input.left(headerSize + CardImage::CardSize);
        CardImage::setGmeDirectory(file);
        // A copy in which the 15 states and 15 links are set back to the input's bytes, at 22 to
        // 36 and 38 to 52. If it then equals the input, setGmeDirectory() touched nothing else.
        QByteArray others = file;
        for (int k = 0; k < CardImage::SlotCount; ++k) {
            const qsizetype frameOffset
                = headerSize + CardImage::DirectoryOffset + qsizetype(k) * CardImage::FrameSize;
            // The head has to repeat what the card's own directory says, whatever stood there in
            // the input. A link takes a single byte there, so 0xFFFF appears as 0xFF.
            checks.expect(Bytes::u8(file, GmeStatesOffset + k) == Bytes::u8(input, frameOffset),
                "setGmeDirectory: each block's state");
            checks.expect(Bytes::u8(file, GmeLinksOffset + k)
                    == Bytes::u8(input, frameOffset + SaveData::FrameNextBlock),
                "setGmeDirectory: the low byte of each block's link");
            Bytes::setU8(others, GmeStatesOffset + k, Bytes::u8(input, GmeStatesOffset + k));
            Bytes::setU8(others, GmeLinksOffset + k, Bytes::u8(input, GmeLinksOffset + k));
        }
        checks.expect(
            others == input.left(headerSize + CardImage::CardSize), "setGmeDirectory: no other byte");
    }
    return checks.result();
}

// The reader and writers of an MCS, Action Replay or raw single save, as the program opens,
// rewrites and exports one.
QString singleSave(const QByteArray &input, ContainerType::Type type)
{
    Checks checks;
    // Its base name has 18 characters. A raw save has no header to take a name from, so the frame
    // expected below gets its name from here.
    const QString fileName = QStringLiteral("BASLUS-00067DRAX00.srm");
    const SingleSave::Contents contents = SingleSave::read(input, type, fileName);
    const int header = SingleSave::headerSize(type);
    // Negative when the file is shorter than its header. The test for more than 0 is needed
    // besides the remainder, since 0 and -8192 both leave a remainder of 0.
    const qsizetype data = input.size() - header;
    const bool wellFormed = data > 0 && data % CardImage::BlockSize == 0
        && data <= qsizetype(CardImage::SlotCount) * CardImage::BlockSize;
    checks.expect((contents.fault == SingleSave::Fault::None) == wellFormed,
        "read: a save exactly when the file is its header and 1 to 15 whole blocks");
    // With neither a frame nor a block given, the rebuilt file must equal the source, even where
    // an MCS check byte is wrong.
    const std::optional<QByteArray> unchanged = SingleSave::rebuild(type, input, std::nullopt, std::nullopt);
    checks.expect(unchanged.has_value() == wellFormed, "rebuild: only from a well-formed source");
    // A faulty file has to give empty contents. Returning here also protects the uses of the first
    // block below.
    if (!wellFormed) {
        checks.expect(contents.frame.isEmpty() && contents.blocks.isEmpty(), "read: nothing from a fault");
        return checks.result();
    }
    checks.expect(unchanged == input, "rebuild: nothing given, nothing changed");
    QByteArray joined;
    for (const QByteArray &block : contents.blocks)
        joined += block;
    checks.expect(joined == input.mid(header), "read: the blocks in order, whole");
    // An MCS file begins with the directory frame, and its first 127 bytes are used. An Action
    // Replay file holds just the directory name, and a raw save takes the name of the file. Both
    // names are put behind zeros so that they stand at their usual offset in a frame.
    const QByteArray expectedFrame = type == ContainerType::McsSave ? input.left(CardImage::StoredFrameSize)
        : type == ContainerType::ArSave
        ? QByteArray(SaveData::FrameFileName, '\0') + input.left(SingleSave::DirectoryNameSize)
        : QByteArray(SaveData::FrameFileName, '\0') + fitted(QByteArray("BASLUS-00067DRAX00"), 20);
    checks.expect(contents.frame == expectedFrame, "read: the frame of the format");

    // Built from the first block alone; the later blocks have to pass through rebuild() unchanged.
    SaveData save(0, contents.blocks.first(), contents.frame, SaveData::SingleSave);
    const std::optional<QByteArray> block = save.isFF8() ? std::optional(save.save()) : std::nullopt;
    if (block)
        checkFF8Block(checks, *block, contents.blocks.first());
    // The frame is given this time, so an MCS check byte is written anew. The block is given only
    // for a Final Fantasy VIII save.
    const std::optional<QByteArray> rebuilt = SingleSave::rebuild(type, input, save.getMCHeader(), block);
    checks.expect(rebuilt && rebuilt->size() == input.size(), "rebuild: as long as its source");
    if (!rebuilt)
        return checks.result();
    // An MCS header ends in a check byte that may be wrong in the source, so only the 127 bytes
    // before it are compared and the new check byte is verified by itself. The other formats must
    // keep their whole header.
    if (type == ContainerType::McsSave)
        checks.expect(rebuilt->left(CardImage::StoredFrameSize) == input.left(CardImage::StoredFrameSize)
                && xorOf(rebuilt->left(CardImage::FrameSize)) == 0,
            "rebuild: an MCS frame kept, its check byte right");
    else
        checks.expect(rebuilt->left(header) == input.left(header), "rebuild: the header kept byte for byte");
    checks.expect(rebuilt->mid(header, CardImage::BlockSize) == block.value_or(contents.blocks.first()),
        "rebuild: the first block written, or copied when not FF8");
    // For a save of one block both sides are empty and the check holds.
    checks.expect(rebuilt->mid(header + CardImage::BlockSize) == input.mid(header + CardImage::BlockSize),
        "rebuild: the later blocks kept byte for byte");

    // Exported to each format, the save reads back whole under its name.
    for (const ContainerType::Type format :
        { ContainerType::McsSave, ContainerType::ArSave, ContainerType::RawSave }) {
        // The blocks go out as they were read, without the rewriting by save(), so they can be
        // compared exactly after reading back.
        const std::optional<QByteArray> exported
            = SingleSave::newFile(format, contents.frame, contents.blocks);
        checks.expect(exported.has_value(), "newFile: any save that was read");
        if (!exported)
            continue;
        const SingleSave::Contents back = SingleSave::read(*exported, format, fileName);
        checks.expect(back.blocks == contents.blocks, "newFile: the blocks read back");
        // A raw save stores no directory name. Its reader takes the name from the file name passed
        // in, so there is nothing of the original frame to compare.
        if (format != ContainerType::RawSave)
            checks.expect(back.frame.mid(SaveData::FrameFileName, SingleSave::DirectoryNameSize)
                    == contents.frame.mid(SaveData::FrameFileName, SingleSave::DirectoryNameSize),
                "newFile: the directory name read back");
    }
    return checks.result();
}

// The size is tested first, so the length is read only from four bytes that exist. A file of 100
// bytes fits when its length field holds 96. The comparison is made in 64 bits, so a large file
// size is not cut down to 32.
bool pcLengthFits(const QByteArray &file)
{
    return file.size() >= CardImage::PcLengthSize
        && Bytes::u32(file, 0) == quint64(file.size() - CardImage::PcLengthSize);
}

} // namespace

QString lzs(const QByteArray &input)
{
    Checks checks;
    // The first two bytes give the expected size, negative ones included, within what the
    // rest, the stream, can produce at most: 144 bytes for each group of 17.
    const QByteArray stream = input.mid(2);
    // The remainder takes the sign of the value, so negative sizes stay negative. A stream of 1
    // byte has the divisor 28: a value of 100 becomes 16, and -5 stays -5. The added 19 keeps the
    // divisor above 0 for an empty stream.
    const int expected = qint16(Bytes::u16(input, 0)) % int(9 * stream.size() + 19);
    // A negative expected size counts as a request for no bytes.
    const qsizetype wanted = qMax(0, expected);
    const QByteArray expanded = LZS::decompress(stream, expected);
    // The size may be passed by the last match, which is copied whole: with one byte still wanted,
    // a match of the longest length gives LongestMatch - 1 too many.
    checks.expect(expanded.size() >= wanted && expanded.size() <= wanted + LZS::LongestMatch - 1,
        "decompress: expectedSize bytes, or up to 17 more");
    // Asking for fewer bytes stops earlier in the same stream.
    checks.expect(expanded.startsWith(LZS::decompress(stream, expected / 2)),
        "decompress: a smaller expectedSize gives a prefix");
    // Compresses two kinds of data: the raw input, and its expansion, which holds the repetitions
    // that the matches produced.
    for (const QByteArray &data : { stream, expanded }) {
        const QByteArray compressed = LZS::compress(data);
        // The division rounds up, because a last group of fewer than eight bytes still needs its
        // flag byte. For 9 bytes the limit is 9 + 2 = 11.
        checks.expect(compressed.size() <= data.size() + (data.size() + 7) / 8,
            "compress: at most one flag byte per eight bytes more");
        // Here the size must come out exactly: a match in the compressor's own output must not run
        // past the end of the data.
        checks.expect(LZS::decompress(compressed, int(data.size())) == data,
            "compress then decompress gives the data back");
    }
    return checks.result();
}

QString ff8text(const QByteArray &input)
{
    Checks checks;
    checkText(checks, input);
    // Any text, as UTF-8 and as UTF-16 units (lone surrogates included).
    const QString texts[] = {
        QString::fromUtf8(input),
        QString(reinterpret_cast<const QChar *>(input.constData()), input.size() / 2),
    };
    // The second text takes two bytes per unit, so an odd last byte of the input is dropped. Both
    // texts are encoded in both modes.
    for (const QString &text : texts) {
        for (bool japanese : { false, true }) {
            const QByteArray bytes = FF8Text::toFF8(text, japanese);
            checks.expect(bytes.size() <= 2 * text.size(), "toFF8: at most two bytes per text unit");
            // What the encoder wrote is itself put through the decoding checks, in both modes,
            // whichever of them it was encoded in.
            checkText(checks, bytes);
        }
    }
    return checks.result();
}

QString saveData(const QByteArray &input)
{
    Checks checks;
    // Byte 0 is the length of the frame that follows byte 1, the slot id; the rest is the block.
    const int frameLength = Bytes::u8(input, 0);
    const int id = Bytes::u8(input, 1);
    // With a first byte of 3, the frame is bytes 2 to 4 and the block starts at byte 5. A short
    // input gives a shorter frame and an empty block, which SaveData has to accept.
    const QByteArray frame = input.mid(2, frameLength);
    const QByteArray data = input.mid(2 + frameLength);
    SaveData save(id, data, frame);

    // From here the expected answers are worked out from the raw bytes alone and then compared
    // with what SaveData says. A change to the classification there has to be made here as well.
    const bool longEnough = data.size() >= SaveData::ReadSize;
    const bool marker = longEnough && Bytes::u16(data, SaveData::MarkerOffset) == SaveData::Marker;
    const bool header = longEnough && data.startsWith("SC");
    const quint8 state = Bytes::u8(frame, SaveData::FrameState);
    // The high half of the state byte tells a free block, so 0xA0 to 0xA3 are all free, whatever
    // the low half says.
    const bool free = !frame.isEmpty() && (state >> 4) == 0xA;
    const bool firstBlock
        = frame.isEmpty() || state == SaveData::StateInUse || state == SaveData::StateDeleted;
    // The states that match are 0x52, 0x53, 0xA2 and 0xA3: a middle or last block, either in use
    // or deleted. 0x51 is a first block and does not match.
    const bool continuation = !frame.isEmpty() && ((state >> 4) == 0x5 || (state >> 4) == 0xA)
        && ((state & 0x0F) == 0x2 || (state & 0x0F) == 0x3);
    checks.expect(save.isFF8() == (firstBlock && header && marker),
        "SaveData: FF8 exactly for a first block with the header and the marker");
    checks.expect(save.isFree() == free, "SaveData: free exactly when the frame says so");
    checks.expect(save.isContinuation() == continuation, "SaveData: a continuation block by its state");
    // A continuation block is judged by its frame alone: 0x52 is invalid and 0xA2 is not, because
    // it is free. The header is looked at only for other blocks.
    checks.expect(save.isInvalid() == (continuation ? !free : !save.isFF8() && !free && !header),
        "SaveData: invalid exactly when neither FF8, free, another game's save nor a block of one");
    checks.expect(save.freq() == (Bytes::u8(frame, SaveData::FrameRegion) == 'E' ? 50 : 60),
        "SaveData: 50 Hz for a European frame only");
    checks.expect(
        save.getSavePreview().size() == SavePreviewSize && save.getGameData().size() == GameDataSize,
        "SaveData: preview and game state keep their sizes");
    checkDirectoryFrame(checks, save, frame);

    const QByteArray block = save.save();
    if (save.isFF8()) {
        checkFF8Block(checks, block, data);
        checks.expect(save.save() == block, "save(): writing again gives the same block");
    } else {
        // When the block is not a Final Fantasy VIII save its icon data may be shorter than the
        // icon area, and the written block is shorter by the same amount.
        checks.expect(block.size() == SaveData::BlockSize - IconAreaSize + save.getIcon().save().size(),
            "save(): 8192 bytes less what the icon area lacks");
    }

    // The results of these calls are not compared. They run the decoding on arbitrary data: the
    // title, all 256 values a name can be asked for, both icon variants and each icon frame.
    save.title();
    for (int name = 0; name < 256; ++name)
        save.perso(quint8(name));
    save.icon(false);
    save.icon(true);
    for (int f = 0; f < save.getIcon().frameCount(); ++f)
        save.getIcon().frame(f);

    // Works on a copy, because the original frame is needed again for the checks after restore().
    // An id of 137 gives "37" and 5 gives "05". An empty frame stays empty, while any other,
    // however short, must hold the digits afterwards.
    QByteArray numbered = frame;
    SaveData::setSlotNumber(numbered, id);
    checks.expect(frame.isEmpty() ? numbered.isEmpty()
                                  : numbered.mid(SaveData::FrameSlotNumber, 2)
                == QByteArray::number(id % 100).rightJustified(2, '0'),
        "setSlotNumber: the last two digits of the id at bytes 26 and 27");

    // Has to follow the checks above, since it changes the state that they compare with the input.
    save.restore();
    checks.expect(!save.isFree(), "restore(): in use");
    if (!frame.isEmpty()) {
        const QByteArray restored = save.saveMCHeader();
        // A restored save is a single block: its size is 8192 and no block follows, even if the
        // old frame held a larger size or a link.
        checks.expect(Bytes::u8(restored, 0) == SaveData::StateInUse && Bytes::u32(restored, 4) == 8192
                && Bytes::u16(restored, 8) == 0xFFFF,
            "restore(): state, size and next block of a save in use");
        // The frame is checked in pieces: bytes 10 to 27 are the name, and 28 to 126 the reserved
        // ones. The source is padded to the same lengths because the frame may be shorter than
        // that.
        checks.expect(restored.mid(10, 18) == fitted(frame.mid(10, 18), 18), "restore(): the file name kept");
        if (save.isFF8())
            checks.expect(restored.mid(28, 99) == QByteArray(99, '\0'), "restore(): reserved bytes cleared");
        else
            checks.expect(restored.mid(28, 99) == fitted(frame.mid(28, 99), 99),
                "restore(): another game's bytes after the name kept");
    }

    // The id serves as a length here, giving up to 8160 bytes of game state and up to 255 of
    // preview. Data that is too short must not shrink what the save holds.
    save.setGameData(data.left(id * 32));
    save.setSavePreview(data.left(id));
    checks.expect(
        save.getSavePreview().size() == SavePreviewSize && save.getGameData().size() == GameDataSize,
        "setSavePreview, setGameData: the blocks keep their sizes");
    return checks.result();
}

QString cardRaw(const QByteArray &input)
{
    return card(input, ContainerType::PsCard);
}

QString cardVgs(const QByteArray &input)
{
    return card(input, ContainerType::VgsCard);
}

QString cardGme(const QByteArray &input)
{
    // A file shorter than a whole GME passes through card() with a single check, that it gives no
    // slots. The cut file is then looked at below.
    const QString whole = card(input, ContainerType::GmeCard);
    if (!whole.isEmpty())
        return whole;
    // A GME cut after a block: what it holds is read, the rest as zeros.
    Checks checks;
    // No value means that no cut was recognised, and it is treated as 16 blocks: block 0 and the
    // 15 slots. A cut file holds 1 to 15 of them.
    const std::optional<int> held = CardImage::heldGmeBlocks(input.size());
    checks.expect(!held || (*held >= 1 && *held <= CardImage::SlotCount), "heldGmeBlocks: 1 to 15 blocks");
    const int heldBlocks = held.value_or(CardImage::SlotCount + 1);
    // The missing end of the card is filled with zeros, so cutSlots() gets an image of full size
    // whatever the length of the input.
    const QList<int> cut = CardImage::cutSlots(
        Bytes::fitted(input.mid(CardImage::GmeHeaderSize), CardImage::CardSize), heldBlocks);
    // Each slot number must be greater than the one before, which shows both the order and that
    // none appears twice. The test for the first element keeps the look back inside the list.
    bool ordered = true;
    for (qsizetype k = 0; k < cut.size(); ++k)
        ordered = ordered && cut.at(k) >= 0 && cut.at(k) < CardImage::SlotCount
            && (k == 0 || cut.at(k - 1) < cut.at(k));
    checks.expect(ordered, "cutSlots: slots of the card, in order, once each");
    checks.expect(held || cut.isEmpty(), "cutSlots: a card that holds every block cuts nothing");
    return checks.result();
}

QString cardVmp(const QByteArray &input)
{
    return card(input, ContainerType::VmpCard);
}

QString psv(const QByteArray &input)
{
    Checks checks;
    const std::optional<CardImage::Slot> slot = CardImage::psvSlot(input);
    if (input.size() < CardImage::PsvFileSize) {
        checks.expect(!slot, "psvSlot: nothing from fewer than 8324 bytes");
        return checks.result();
    }
    checks.expect(slot.has_value(), "psvSlot: a slot from 8324 bytes or more");
    if (!slot)
        return checks.result();
    // The frame part is compared at its own 30 bytes, unpadded. checkDirectoryFrame() then tests
    // how the save fills it up to a full frame.
    checks.expect(slot->frame == input.mid(CardImage::PsvFrameOffset, CardImage::PsvFrameSize)
            && slot->block == input.mid(CardImage::PsvHeaderSize, CardImage::BlockSize),
        "psvSlot: the 30 frame bytes at 90 and the block at 132");

    SaveData save(0, slot->block, slot->frame);
    checkDirectoryFrame(checks, save, slot->frame);
    // Frame and block are handed on only where the save has them; rebuildPsv() has to fall back on
    // the source for the rest.
    const std::optional<QByteArray> frame
        = save.hasMCHeader() ? std::optional(save.getMCHeader()) : std::nullopt;
    const std::optional<QByteArray> block = save.isFF8() ? std::optional(save.save()) : std::nullopt;
    if (block)
        checkFF8Block(checks, *block, slot->block);

    const std::optional<QByteArray> rebuilt = CardImage::rebuildPsv(input, frame, block);
    // A PSV with several blocks is longer than 8324 bytes and must keep its length, though only
    // its first block is rewritten.
    checks.expect(rebuilt && rebuilt->size() == qMax<qsizetype>(CardImage::PsvFileSize, input.size()),
        "rebuildPsv: 8324 bytes, or as many as a longer source");
    if (!rebuilt)
        return checks.result();
    checks.expect(rebuilt->left(CardImage::PsvHeaderSize) == input.left(CardImage::PsvHeaderSize),
        "rebuildPsv: header kept byte for byte");
    checks.expect(rebuilt->mid(CardImage::PsvHeaderSize, CardImage::BlockSize) == block.value_or(slot->block),
        "rebuildPsv: the first block written, or copied when not FF8");
    // For a file of exactly 8324 bytes both sides are empty.
    checks.expect(rebuilt->mid(CardImage::PsvFileSize) == input.mid(CardImage::PsvFileSize),
        "rebuildPsv: the later blocks of a longer save kept byte for byte");
    // Needs the save as it was read, because the name expected on the new card comes from its
    // frame.
    checkPsvOnNewCard(checks, input, save, block);
    return checks.result();
}

QString pcSave(const QByteArray &input)
{
    Checks checks;
    // Tested on the input as it came, before the length is corrected below; afterwards the refusal
    // of a wrong length could no longer be seen.
    checks.expect(CardImage::pcSaveBlock(input).has_value() == pcLengthFits(input),
        "pcSaveBlock: read exactly when the length is the size minus 4");
    // Any stream reaches the decoder: a file whose length does not fit is read with one that does.
    QByteArray file = input;
    if (!pcLengthFits(file)) {
        // The first four bytes are replaced and the rest is kept: an input of 10 bytes gets the
        // length 6. Fewer than four bytes would give a negative length, so it is held at 0 and the
        // stream is empty.
        file = QByteArray(CardImage::PcLengthSize, '\0');
        Bytes::setU32(file, 0, quint32(qMax<qsizetype>(0, input.size() - CardImage::PcLengthSize)));
        file += input.mid(CardImage::PcLengthSize);
    }
    const std::optional<QByteArray> block = CardImage::pcSaveBlock(file);
    checks.expect(block && block->size() >= CardImage::PcExpandedSize
            && block->size() <= CardImage::PcExpandedSize + LZS::LongestMatch - 1,
        "pcSaveBlock: 5408 bytes, or up to 17 more");
    if (!block)
        return checks.result();

    // A PC save has no directory frame. SaveData takes an empty frame for a first block, so the
    // header and the marker alone decide.
    SaveData save(0, *block, QByteArray());
    checks.expect(save.isFF8()
            == (block->startsWith("SC") && Bytes::u16(*block, SaveData::MarkerOffset) == SaveData::Marker),
        "SaveData: a PC save is FF8 by its save header and its marker");
    if (!save.isFF8())
        return checks.result();
    const QByteArray written = save.save();
    checkFF8Block(checks, written, *block);
    // savePC writes this file; reading it again gives the block back. Any other stream is the
    // LZS target's.
    const std::optional<QByteArray> again = CardImage::pcSaveBlock(CardImage::pcSaveFile(written));
    // Both sides are cut to 5408 bytes: the written block has the full 8192, and the decoder may
    // return a few bytes more than the file was meant to hold.
    checks.expect(again && again->left(CardImage::PcExpandedSize) == written.left(CardImage::PcExpandedSize),
        "pcSaveFile: the written file reads back as the block");
    return checks.result();
}

QString transfer(const QByteArray &input)
{
    Checks checks;
    const std::optional<CardImage::NewCardSave> carried = SaveTransfer::readPayload(input);
    if (carried) {
        // A payload has one accepted form: whatever can be read must come out byte for byte the
        // same when written again, so no stray or ignored bytes get through.
        checks.expect(!carried->blocks.isEmpty() && carried->blocks.size() <= CardImage::SlotCount,
            "readPayload: 1 to 15 blocks");
        checks.expect(
            SaveTransfer::payload(*carried) == input, "readPayload: the payload written again is the input");
    }

    // The same bytes as a card image: a save taken off it and placed again keeps its blocks.
    const QByteArray image = fitted(input, CardImage::CardSize);
    // Any of the 15 slots is tried as the start of a save. On a slot where no save begins,
    // saveChain() gives an empty list and takeSave() nothing.
    for (int first = 0; first < CardImage::SlotCount; ++first) {
        const QList<int> chain = SaveTransfer::saveChain(image, first);
        const std::optional<CardImage::NewCardSave> taken = SaveTransfer::takeSave(image, first);
        checks.expect(
            taken.has_value() == !chain.isEmpty(), "takeSave: a save exactly when saveChain gives blocks");
        if (!taken)
            continue;
        // The chain follows the links and need not be in slot order, so a sorted copy is used:
        // equal numbers then stand side by side, where adjacent_find sees them, and the largest is
        // last.
        QList<int> sorted = chain;
        std::sort(sorted.begin(), sorted.end());
        checks.expect(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() && sorted.last() < 15,
            "saveChain: blocks of the card, none twice");
        const QByteArray freed = SaveTransfer::withoutSave(image, first);
        checks.expect(freed.size() == image.size(), "withoutSave: the image keeps its size");
        // There may be no run even though the save's own blocks were just freed: blocks 2 and 5
        // between used ones leave two holes but no two free blocks in a row. That is not a
        // failure.
        const std::optional<int> room = SaveTransfer::freeRun(freed, int(taken->blocks.size()));
        checks.expect(!room || SaveTransfer::blocksFree(freed, *room, int(taken->blocks.size())),
            "freeRun: a run of free blocks");
        if (!room)
            continue;
        const QByteArray placed = SaveTransfer::withSave(freed, *taken, *room);
        // Read back from the slot it was placed in, which may differ from the one it came from.
        // Only the blocks are compared, not the frame.
        const std::optional<CardImage::NewCardSave> again = SaveTransfer::takeSave(placed, *room);
        checks.expect(
            again && again->blocks == taken->blocks, "withSave: the save placed is taken back whole");
    }
    return checks.result();
}

QString singleMcs(const QByteArray &input)
{
    return singleSave(input, ContainerType::McsSave);
}

QString singleActionReplay(const QByteArray &input)
{
    return singleSave(input, ContainerType::ArSave);
}

QString singleRaw(const QByteArray &input)
{
    return singleSave(input, ContainerType::RawSave);
}

QString sniff(const QByteArray &input)
{
    using ContainerSniffing::Finding;
    Checks checks;
    const ContainerSniffing::Content content = ContainerSniffing::sniff(input);
    // True for any container that was recognised, not just for cards, so the checks below combine
    // it with the type.
    const bool card = content.finding == Finding::Container || content.finding == Finding::DamagedHeader;
    const bool cardType = content.type == ContainerType::PsCard || content.type == ContainerType::VgsCard
        || content.type == ContainerType::GmeCard || content.type == ContainerType::VmpCard;
    const int header = CardImage::headerSize(content.type);
    // These checks read as "if the first part is untrue, the rest must hold": a finding that does
    // not apply passes, and one that does must meet its condition.
    checks.expect(content.finding != Finding::DamagedHeader
            || (input.size() == header + CardImage::CardSize && input.mid(header, 2) == "MC"),
        "sniff: a damaged header is found only in front of a whole card image");
    checks.expect(!card || content.type != ContainerType::PsCard
            || (input.size() == CardImage::CardSize && input.startsWith("MC")),
        "sniff: a raw card is exactly a card image");
    checks.expect(
        !card || content.type != ContainerType::VmpCard || input.size() == header + CardImage::CardSize,
        "sniff: a VMP is exactly its header and a card image");
    checks.expect(content.finding != Finding::Container || content.type != ContainerType::PcFile
            || CardImage::pcSaveBlock(input).has_value(),
        "sniff: a PC save is one pcSaveBlock reads");
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    checks.expect(content.finding != Finding::Ps2Save || input.startsWith(QByteArray("\0VSP", 4)),
        "sniff: a PlayStation 2 save is found only in a PSV");
    // PSV is taken out because the checks below rely on SingleSave::read(); in these targets a PSV
    // goes through the CardImage functions.
    const bool singleType = SingleSave::isSingleSave(content.type) && content.type != ContainerType::PsvSave;
    if (singleType && content.finding == Finding::Container)
        checks.expect(
            SingleSave::read(input, content.type, QStringLiteral("a")).fault == SingleSave::Fault::None,
            "sniff: a single save is one its reader reads");
    // The counterpart of the check above: the type is still recognised, but its reader must report
    // a fault.
    if (content.finding == Finding::CutSingleSave)
        checks.expect(singleType
                && SingleSave::read(input, content.type, QStringLiteral("a")).fault
                    != SingleSave::Fault::None,
            "sniff: a cut single save is one its reader refuses");
    // The type says nothing when the finding is unknown or a PlayStation 2 save. With any other
    // finding, a card type must come as a whole container or as one with a damaged header.
    checks.expect(
        content.finding == Finding::Unknown || content.finding == Finding::Ps2Save || !cardType || card,
        "sniff: a card type comes with a card finding");

    // The name breaks ties only: content always wins, a known name fills in for unknown content.
    const ContainerSniffing::Identity named = ContainerSniffing::identify(input, QStringLiteral("card.mcr"));
    checks.expect(named.type.has_value(), "identify: a known extension always names a container");
    // For unknown content the type comes from the name, so it is compared with the sniffed type
    // only when there is a finding.
    checks.expect(content.finding == Finding::Unknown || (named.type && *named.type == content.type),
        "identify: the content wins over the name");
    const ContainerSniffing::Identity unnamed
        = ContainerSniffing::identify(input, QStringLiteral("card.xyz"));
    checks.expect(
        unnamed.type.has_value() == (content.finding != Finding::Unknown) && !unnamed.contradictsName,
        "identify: an unknown extension names nothing and contradicts nothing");
    return checks.result();
}

QString launcherMetadata(const QByteArray &input)
{
    Checks checks;
    const LauncherMetadata::Parsed parsed = LauncherMetadata::parse(input);
    checks.expect(parsed.problem == LauncherMetadata::Problem::None || parsed.entries.isEmpty(),
        "parse(): a refused file gives no element");
    // A stand-alone value of 32 hexadecimal characters, looked for again after the file has been
    // parsed a second time.
    const QByteArray signature = "0123456789abcdef0123456789abcdef";
    for (const LauncherMetadata::SaveFileEntry &entry : parsed.entries) {
        for (const std::optional<LauncherMetadata::TextRange> &range :
            { entry.signatureText, entry.timestampText })
            checks.expect(!range || (range->begin <= range->end && range->end <= input.size()),
                "parse(): a text lies inside the file");
        // A result implies that the element has both a signature and a timestamp text, since the
        // lines below use both ranges without a further test.
        const std::optional<QByteArray> written
            = LauncherMetadata::withSignature(input, entry, signature, 1766400000000);
        if (!written)
            continue;
        // The two texts can stand in either order in the file, so the smaller begin and the larger
        // end enclose both. What lies between them is not compared.
        const qsizetype first = qMin(entry.signatureText->begin, entry.timestampText->begin);
        const qsizetype last = qMax(entry.signatureText->end, entry.timestampText->end);
        const qsizetype tail = input.size() - last;
        // The tail is counted from the end of the file, so the check still holds when the new
        // texts have other lengths than the old ones.
        checks.expect(written->left(first) == input.left(first) && written->right(tail) == input.right(tail),
            "withSignature(): the bytes around the element's two texts unchanged");
        const LauncherMetadata::Parsed again = LauncherMetadata::parse(*written);
        // Several elements may share the number and slot, so one of them with the new signature is
        // enough.
        bool found = false;
        for (const LauncherMetadata::SaveFileEntry &rewritten :
            LauncherMetadata::entriesFor(again, entry.num, entry.slot))
            found = found || rewritten.signature == QString::fromLatin1(signature);
        // The signature is looked for only if the rewritten file parses without a problem; a
        // refused file gives no elements to search.
        checks.expect(again.problem != LauncherMetadata::Problem::None || found,
            "withSignature(): the element reads back with its new signature");
    }
    return checks.result();
}

QString hexText(const QByteArray &input)
{
    Checks checks;
    const QString texts[] = {
        QString::fromUtf8(input),
        QString(reinterpret_cast<const QChar *>(input.constData()), input.size() / 2),
    };
    for (const QString &text : texts) {
        if (const std::optional<QByteArray> bytes = HexText::parseHex(text)) {
            checks.expect(
                !bytes->isEmpty() && bytes->size() <= text.size() / 2, "parseHex: two digits a byte");
            // The bytes must survive the way back through the text that hexText() writes, whatever
            // spelling the input text had.
            checks.expect(
                HexText::parseHex(HexText::hexText(*bytes)) == bytes, "parseHex: reads hexText back");
        }
        if (const std::optional<int> offset = HexText::parseOffset(text))
            checks.expect(*offset >= 0, "parseOffset: never negative");
        // Text for which there are bytes has to be shown again as exactly the same characters, so
        // a character without a byte of its own must be refused.
        if (const std::optional<QByteArray> bytes = HexText::bytesOfText(text))
            checks.expect(HexText::shownCharacters(*bytes) == text, "bytesOfText: the characters shown");
        if (const std::optional<QByteArray> needle = HexText::searchBytes(text)) {
            checks.expect(needle->size() <= text.size(), "searchBytes: at most a byte a character");
            // Runs from -8 to 247, so starts before the first byte and past the end of a short
            // input are tried too.
            const int from = int(Bytes::u8(input, 0)) - 8;
            const int found = HexText::find(input, *needle, from);
            checks.expect(found >= -1 && found + needle->size() <= input.size(), "find: inside the bytes");
            checks.expect(found < 0 || input.mid(found, needle->size()) == *needle, "find: a match");
            // Finding nothing is allowed only if the bytes occur nowhere in the input, also not
            // before the start position. The search therefore has to go round to the beginning
            // when it reaches the end.
            checks.expect(found >= 0 || needle->isEmpty() || !input.contains(*needle), "find: misses none");
        }
    }
    return checks.result();
}

// What any decoded picture must be, whether its stream's checksum was checked or trusted.
void checkPicture(Checks &checks, const QImage &image)
{
    checks.expect(image.width() <= 8192 && image.height() <= 8192, "decode: within the side limit");
    const bool knownFormat = image.format() == QImage::Format_Indexed8
        || image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    checks.expect(knownFormat, "decode: indexed, RGB or RGB with alpha");
    // The remaining checks concern the palette, which the other two formats do not have.
    if (image.format() != QImage::Format_Indexed8)
        return;
    checks.expect(
        image.colorCount() >= 1 && image.colorCount() <= 256, "decode: a palette of 1 to 256 colours");
    // Goes row by row because a QImage may pad its lines; the padding is not part of the picture
    // and may hold any value.
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        checks.expect(std::all_of(row, row + image.width(),
                          [&image](uchar index) { return index < image.colorCount(); }),
            "decode: every index inside the palette");
    }
}

QString pngPicture(const QByteArray &input)
{
    Checks checks;
    // Decoded twice: with the checksum checked, which is the default, and with it taken as right.
    const QImage verified = PngPicture::decode(input);
    const QImage trusted = PngPicture::decode(input, PngPicture::Checksum::Trusted);
    for (const QImage &image : { verified, trusted }) {
        if (!image.isNull())
            checkPicture(checks, image);
    }
    // Works in one direction only: a picture that passes the check must look the same without it,
    // while a picture with a wrong checksum may be given by the second call alone.
    if (!verified.isNull())
        checks.expect(trusted == verified, "decode: a sound picture the same with its checksum trusted");
    return checks.result();
}

QString shiftJis(const QByteArray &input)
{
    Checks checks;
    // A new decoder for each input, because it keeps the state of an unfinished character between
    // calls.
    QStringDecoder decoder("Shift-JIS");
    checks.expect(
        ShiftJis::decode(input) == QString(decoder.decode(input)), "decode: what Qt's decoder gives");
    return checks.result();
}

const QList<Target> &all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new target needs an entry here to be listed, and the name is free text that need
    // not match the function.
    static const QList<Target> targets = {
        { "lzs", lzs },
        { "ff8text", ff8text },
        { "savedata", saveData },
        { "card_raw", cardRaw },
        { "card_vgs", cardVgs },
        { "card_gme", cardGme },
        { "card_vmp", cardVmp },
        { "psv", psv },
        { "pcsave", pcSave },
        { "single_mcs", singleMcs },
        { "single_action_replay", singleActionReplay },
        { "single_raw", singleRaw },
        { "sniff", sniff },
        { "launcher_metadata", launcherMetadata },
        { "hex_text", hexText },
        { "transfer", transfer },
        { "png_picture", pngPicture },
        { "shift_jis", shiftJis },
    };
    return targets;
}

} // namespace FuzzTargets

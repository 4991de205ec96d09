#pragma once

#include "SaveData.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The kinds of file the program opens. Savecard inherits it, so that the values read
// Savecard::PsCard and so on; the byte functions below use it without a widget.
struct ContainerType
{
    enum Type {
        PcFile, // one PC save file, a name without extension
        PsCard, // raw memory-card image
        VgsCard, // the image behind a 64-byte VGS header
        GmeCard, // the image behind a 64-byte GME header and a comment for each block
        VmpCard, // the image behind a 128-byte PlayStation Network card header
        PsvSave, // PlayStation Network single save
        PcFolder, // a folder of thirty PC save files
        McsSave, // MCS (PSXGameEdit) single save: its directory frame, then its blocks
        ArSave, // Action Replay, GameShark, Xploder or Caetla single save (.psx .mcb .mcx .pda)
        RawSave, // a single save's blocks alone, named after its directory name
    };
};

// Byte layouts of the containers: memory-card images in their wrappings, the
// PlayStation Network single save and the PC save file.
namespace CardImage {

constexpr int FrameSize = SaveData::FrameSize; // one directory frame
constexpr int StoredFrameSize = SaveData::FrameDataSize; // without its check byte, as a slot keeps it
constexpr int SlotCount = 15;
constexpr int BlockSize = SaveData::BlockSize;
constexpr int CardSize = 16 * BlockSize; // block 0 holds the directory, blocks 1 to 15 the saves
constexpr int DirectoryOffset = FrameSize; // frames 1 to 15 follow the card header frame
constexpr int Block0TailOffset = DirectoryOffset + SlotCount * FrameSize;
constexpr int Block0TailSize = BlockSize - Block0TailOffset; // kept as it is on a rewrite
static_assert(Block0TailOffset == 2048 && Block0TailSize == 6144);
constexpr int BrokenSectorFrames = 20; // frames 16 to 35 of block 0

constexpr int VgsHeaderSize = 64;
constexpr int GmeHeadSize = 64;
constexpr int GmeBlockCommentSize = 256; // Latin-1 text, zero-padded, zero-terminated when shorter
constexpr int GmeCommentSize = SlotCount * GmeBlockCommentSize; // the comments of blocks 1 to 15
constexpr int GmeHeaderSize = GmeHeadSize + GmeCommentSize;
static_assert(GmeCommentSize == 3840);
constexpr int VmpHeaderSize = 128;

constexpr int PsvHeaderSize = 132;
constexpr int PsvFrameOffset = 90; // the first 30 bytes of the slot's directory frame
constexpr int PsvFrameSize = 30;
constexpr int PsvFileSize = PsvHeaderSize + BlockSize;
constexpr int PsvLargestFileSize = PsvHeaderSize + SlotCount * BlockSize; // the most a card holds

constexpr int PcLengthSize = 4; // 32-bit length of the LZS stream that follows
constexpr int PcExpandedSize = 5408; // the block up to the end of the game state
constexpr int PcFolderSlots = 30;
// A PC save is a compressed 8 KiB block; a file larger than this is not one.
constexpr qint64 PcFileSizeLimit = 1 << 20;

// The part of a file name after its last ".", in lower case; empty when there is none.
// Only the name counts: a folder in a path may hold a "." of its own.
QString extension(const QString &fileName);
// The container of a file by its name; no value for an extension the program does not know.
std::optional<ContainerType::Type> typeOfFileName(const QString &fileName);
// The card container a target extension asks for: VGS, GME, VMP, or a raw image for any other.
ContainerType::Type cardTypeOfExtension(const QString &extension);
// Bytes in front of the card image.
int headerSize(ContainerType::Type type);

struct Slot
{
    QByteArray frame; // directory frame without its check byte (127 or 30 bytes; empty for a PC save)
    QByteArray block;
};

// Whether file holds a whole card image behind headerSize bytes; bytes after it do not count.
bool holdsImage(const QByteArray &file, int headerSize);
// The 15 slots of a card image behind headerSize bytes; none when the file does not hold the
// whole image. Bytes after the image are ignored.
QList<Slot> cardSlots(const QByteArray &file, int headerSize);
// Slot k (0 to 14) of a file that holds the whole image.
Slot cardSlot(const QByteArray &file, int headerSize, int k);
// The blocks, block 0 included, that a GME cut after its last used block holds: 1 to 15
// when the card image behind its header stops on a block boundary; none for any other size.
std::optional<int> heldGmeBlocks(qsizetype fileSize);
// The slots (0 to 14) of a card image whose save reaches a block past the heldBlocks that
// the file holds: the slot itself in use there, or a slot of the same chain of links.
QList<int> cutSlots(const QByteArray &image, int heldBlocks);
// The one slot of a PlayStation Network single save; none when the file is shorter than 8324 bytes.
std::optional<Slot> psvSlot(const QByteArray &file);
// Every block of a single save, in order; none unless the file is its header and 1 to 15
// whole blocks.
std::optional<QList<QByteArray>> psvBlocks(const QByteArray &file);
// The expanded block of a PC save file; none unless the stored length is the file size minus 4.
std::optional<QByteArray> pcSaveBlock(const QByteArray &file);
// A PC save file for an 8 KiB block: the stream length, then the LZS stream.
QByteArray pcSaveFile(const QByteArray &block);
// "save01" to "save30" for slot ids 0 to 29.
QString pcSaveName(int id);

// The 128-byte frame of a block never used since formatting: 0xA0, no next block.
QByteArray formattedFrame();
// "MC", zeros and the check byte 0x0E: always regenerated.
QByteArray cardHeaderFrame();
QByteArray vgsTemplate();
QByteArray gmeTemplate(); // the 64 bytes in front of the comment area
QByteArray vmpTemplate();

// The header of a card of container `target`. ownHeader is the source's header when the
// source is of that container (empty otherwise) and is kept, integrity fields included;
// otherwise the template is used. A GME header ends with commentArea when it is given,
// else with the source's own comment area, else with zeros.
QByteArray containerHeader(ContainerType::Type target, const QByteArray &ownHeader,
    const std::optional<QByteArray> &commentArea = std::nullopt);
// The comment of the first block of a GME header, up to its first zero byte.
QString gmeComment(const QByteArray &header);
// The 3840-byte comment area ownArea (cut or padded with zeros) with the first block's comment
// replaced by text: Latin-1, cut or padded with zeros to 256 bytes. The other blocks keep theirs.
QByteArray gmeCommentArea(const QString &text, const QByteArray &ownArea = QByteArray());
// Rebuilds, in a GME file, the copy of the directory that its head holds: the state of block
// k + 1 at byte 22 + k and the low byte of its next-block link at byte 38 + k, from the frames
// of the card image behind the header. A file shorter than header and image is left as it is.
void setGmeDirectory(QByteArray &file);

// The rest of block 0 of a formatted card: the broken-sector list of 20 empty entries
// (FF FF FF FF, zeros, FF FF at bytes 8 and 9), unused frames, and the write-test frame, a
// copy of the card header frame.
QByteArray formattedBlock0Tail();

// One save placed on a new card.
struct NewCardSave
{
    QByteArray frame; // the directory frame it has or was given, for its name and what follows
    QList<QByteArray> blocks; // 8 KiB each, in order
    bool numbered = false; // a Final Fantasy VIII save: its name carries its slot number
};
// The 128-byte directory frames of a save of blockCount blocks that starts at block index
// first (0 to 14): the first block in use (0x51) with the save's size and frame's bytes 10 to
// 126 (the slot number of a numbered name set to first), continuation blocks 0x52 with
// nothing but their state, the last 0x53; each links to the next, the last to none (FFFF).
QList<QByteArray> saveFrames(const QByteArray &frame, int first, int blockCount, bool numbered);
// A new formatted card holding the saves one after the other from block 1, the other blocks
// free and zero; none when a save has no block or they need more than 15 blocks.
std::optional<QByteArray> newCardImage(const QList<NewCardSave> &saves);

// A 131072-byte card image from 15 directory frames of 128 bytes, the rest of block 0
// and 15 blocks; each part is cut or padded with zeros to its size.
QByteArray cardImage(
    const QList<QByteArray> &frames, const QByteArray &block0Tail, const QList<QByteArray> &blocks);
// A card image rebuilt from a source file whose image starts at sourceHeaderSize: every
// frame and block without a value is copied from the source by position, and so is the rest
// of block 0. None when the source is too short to give a byte that must be copied.
std::optional<QByteArray> rebuildCardImage(const QByteArray &source, int sourceHeaderSize,
    const QList<std::optional<QByteArray>> &frames, const QList<std::optional<QByteArray>> &blocks);
// A single save rebuilt from its source: the source's 132-byte header with the first 30
// bytes of frame in place of its own, then block, then the further blocks of a longer save
// as they are; the source's own frame bytes and block stay where none is given. None when
// the source is too short.
std::optional<QByteArray> rebuildPsv(
    const QByteArray &source, const std::optional<QByteArray> &frame, const std::optional<QByteArray> &block);

} // namespace CardImage

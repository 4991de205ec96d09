#pragma once

#include "CardImage.h"

#include <QByteArray>
#include <QList>

#include <optional>

// A save carried from one card to another: taken off a card image with every block it
// occupies, carried as bytes (the clipboard, a drag between windows) and written into free
// blocks of another card image. The images are the 131072 bytes behind a file's header.
namespace SaveTransfer {

// The clipboard format of our own: the payload below.
inline constexpr char MimeType[] = "application/x-orvane-save";
// The same save as a PSV file, for other programs.
inline constexpr char PsvMimeType[] = "application/x-psv";

constexpr int PayloadMagicSize = 8; // "ORVSAVE1"
constexpr int PayloadNumberedOffset = 8; // 1 for a Final Fantasy VIII save, else 0
constexpr int PayloadBlockCountOffset = 9; // 1 to 15
constexpr int PayloadReservedOffset = 10; // two zero bytes
constexpr int PayloadFrameOffset = 12; // the first block's frame, 128 bytes
constexpr int PayloadBlocksOffset = PayloadFrameOffset + CardImage::FrameSize;

// The blocks (0 to 14) of the save that starts at block first, in the order its links give;
// empty unless first is in use as a save's first block (0x51) and its links lead, without
// leaving the card or coming back, to as many blocks as the size its frame gives.
QList<int> saveChain(const QByteArray &image, int first);
// The save that starts at block first: its first frame (128 bytes) and its blocks; none when saveChain
// gives no block. A Final Fantasy VIII save is numbered: it is renamed after its new place.
std::optional<CardImage::NewCardSave> takeSave(const QByteArray &image, int first);

// A save as clipboard bytes: magic, numbered flag, block count, two zero bytes, the frame
// (128 bytes), the blocks.
QByteArray payload(const CardImage::NewCardSave &save);
// The save of clipboard bytes; none unless they are exactly a payload of 1 to 15 blocks.
std::optional<CardImage::NewCardSave> readPayload(const QByteArray &bytes);
// A PSV file of the save, not yet signed.
QByteArray psvFile(const CardImage::NewCardSave &save);

// Whether the count blocks from first on are all on the card and free (never used since
// formatting).
bool blocksFree(const QByteArray &image, int first, int count);
// The first block from which count blocks in a row are free (never used since formatting);
// none when the card has no such run.
std::optional<int> freeRun(const QByteArray &image, int count);
// The first block of the save in use (0x51) whose directory name (frame bytes 10 to 29) is
// the one of frame; none when no save has it.
std::optional<int> saveNamed(const QByteArray &image, const QByteArray &frame);
// The image with save written into the blocks from first on: its frames linked in order
// (CardImage::saveFrames) and its blocks, every other byte as it was. The caller has
// checked that the blocks are free.
QByteArray withSave(const QByteArray &image, const CardImage::NewCardSave &save, int first);
// The image with every block of the save that starts at first free again (the formatted
// frame; the blocks' bytes are kept, as a console leaves them). Unchanged when saveChain
// gives no block.
QByteArray withoutSave(const QByteArray &image, int first);

} // namespace SaveTransfer

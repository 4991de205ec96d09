#pragma once

#include "CardImage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The single-save files of the memory-card tools, each one save's blocks behind a header of
// its own: MCS (PSXGameEdit), whose 128-byte header is the save's directory frame; the
// Action Replay, GameShark, Xploder and Caetla family (.psx .mcb .mcx .pda), whose 54-byte
// header starts with the directory name; and the raw single save, the blocks alone, its
// directory name in its file name. The PSV, signed, has its own functions in CardImage and
// PsvFile.
namespace SingleSave {

constexpr int McsHeaderSize = CardImage::FrameSize;
constexpr char McsMagic = 'Q'; // the state byte 0x51 of a save's first block
constexpr int ArHeaderSize = 54;
constexpr int ArNameSize = 21; // the directory name, zero-terminated
constexpr int DirectoryNameSize = 20; // bytes 10 to 29 of the directory frame
// The frame a slot of an Action Replay or raw single save keeps: its bytes up to the name's end.
constexpr int NameFrameSize = SaveData::FrameFileName + DirectoryNameSize;
static_assert(NameFrameSize == CardImage::PsvFrameSize);

// PSV, MCS, Action Replay or raw single save.
bool isSingleSave(ContainerType::Type type);
// The bytes in front of the blocks: 132, 128, 54 or 0 (0 for a card or a PC save).
int headerSize(ContainerType::Type type);
// The header and 15 blocks, the most a card can hold; what a reader reads at most.
int largestFileSize(ContainerType::Type type);

enum class Fault {
    None,
    CutHeader, // the file ends inside its header
    CutBlock, // what follows the header is not whole blocks of 8192 bytes
    TooLong, // longer than its header and 15 blocks: no card holds it
};

struct Contents
{
    Fault fault = Fault::None;
    QByteArray frame; // the slot's directory frame: 127 bytes of an MCS, else 30 up to the name
    QList<QByteArray> blocks; // 8192 bytes each, in order
};

// The save that a file of an MCS, Action Replay or raw single save holds; fileName gives a
// raw single save its directory name. Any fault leaves frame and blocks empty.
Contents read(const QByteArray &file, ContainerType::Type type, const QString &fileName);
// The directory name that a raw single save's file name gives: the name without folder and
// extension, Latin-1, cut to 20 bytes. "BASLUS-00067DRAX00.srm" gives "BASLUS-00067DRAX00".
QByteArray directoryNameOfFileName(const QString &fileName);

// A single save rebuilt from its source: the source's header with the slot's frame in place
// of its own (an MCS's check byte recomputed; the rest of an Action Replay header and
// anything else kept), then block in place of the first block, then the later blocks as they
// are. The source's own frame and block stay where none is given. None unless the source is
// a header and whole blocks.
std::optional<QByteArray> rebuild(ContainerType::Type type, const QByteArray &source,
    const std::optional<QByteArray> &frame, const std::optional<QByteArray> &block);
// A new single save of blocks (1 to 15) under frame: an MCS headed by the first directory
// frame a card would give the save, an Action Replay file headed by the directory name and
// zeros, a raw single save of the blocks alone. None for no block, too many, or another type.
std::optional<QByteArray> newFile(
    ContainerType::Type type, const QByteArray &frame, const QList<QByteArray> &blocks);

} // namespace SingleSave

#pragma once

#include "CardImage.h"

#include <QByteArray>
#include <QString>

// A new PlayStation Network single save (PSV) of a PlayStation save, as a PS3 writes it
// for a PlayStation game.
namespace PsvFile {

constexpr int SaveTypeOffset = 0x3C; // the console the save is for
constexpr quint32 PlayStationSave = 1;
constexpr quint32 PlayStation2Save = 2;
constexpr int DirectoryNameOffset = 0x64;
constexpr int DirectoryNameSize = 20; // bytes 10 to 29 of the directory frame
// A save of up to 15 blocks, the most a memory card holds.
constexpr int MaxFileSize = CardImage::PsvHeaderSize + CardImage::SlotCount * CardImage::BlockSize;

// The directory name of a frame (bytes 10 to 29), padded with zeros to 20 bytes.
QByteArray directoryName(const QByteArray &frame);
// The 132-byte header of a save of blockCount blocks (1 to 15) under the frame's directory
// name, seed and signature still zero: the 8 KiB blocks follow it, and the whole file is
// then signed.
QByteArray header(const QByteArray &frame, int blockCount);
QByteArray oneBlockHeader(const QByteArray &frame);
// The file name a PS3 looks for: the first 12 characters of the directory name, every
// other character as two upper-case hexadecimal digits, then ".PSV"; empty when the frame
// holds no name. "BASLUS-01105" + "SYSTEM" gives "BASLUS-0110553595354454D.PSV".
QString ps3FileName(const QByteArray &frame);

} // namespace PsvFile

#pragma once

#include "Bytes.h"

#include <QByteArray>
#include <QRandomGenerator>

// Small byte fixtures of memory-card slots, built the same way by every container test.
namespace CardFixtures {

constexpr int TitleOffset = 4;
constexpr int MarkerOffset = 386;
constexpr int GameDataOffset = 464;

inline QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A 128-byte directory frame with its check byte; the file name starts at byte 10.
inline QByteArray directoryFrame(
    quint8 state, const QByteArray &fileName = QByteArray(), quint32 size = 8192, quint16 next = 0xFFFF)
{
    QByteArray bytes(128, '\0');
    Bytes::setU8(bytes, 0, state);
    Bytes::setU32(bytes, 4, size);
    Bytes::setU16(bytes, 8, next);
    bytes.replace(10, fileName.size(), fileName);
    quint8 check = 0;
    for (int i = 0; i < 127; ++i)
        check ^= quint8(bytes[i]);
    Bytes::setU8(bytes, 127, check);
    return bytes;
}

// Another game's first block: "SC", icon flag, block count, Shift-JIS title, then data.
inline QByteArray otherGameBlock(const QByteArray &title, quint8 iconFrames, quint8 blockCount, quint32 seed)
{
    QByteArray block = randomBytes(8192, seed);
    block.replace(0, 4, QByteArray("SC") + char(0x10 + iconFrames) + char(blockCount));
    block.replace(TitleOffset, 64, (title + QByteArray(64, '\0')).left(64));
    Bytes::setU16(block, MarkerOffset, 0x1234);
    return block;
}

// A Final Fantasy VIII block of random game state with a party of Squall, Zell and an
// empty place, and the given Shift-JIS title.
inline QByteArray rawFF8Block(quint32 seed, const QByteArray &title = QByteArray())
{
    QByteArray block = randomBytes(8192, seed);
    block.replace(0, 4, QByteArray("SC\x11\x01", 4));
    block.replace(TitleOffset, 64, (title + QByteArray(64, '\0')).left(64));
    Bytes::setU16(block, MarkerOffset, 0x08FF);
    Bytes::setU8(block, GameDataOffset + 2724, 0);
    Bytes::setU8(block, GameDataOffset + 2725, 1);
    Bytes::setU8(block, GameDataOffset + 2726, 0xFF);
    return block;
}

// A GME header as DexDrive keeps it beside image: the state of block k + 1 at byte 22 + k and
// the low byte of its next-block link at byte 38 + k, as its directory frame holds them.
inline QByteArray withGmeDirectory(QByteArray header, const QByteArray &image)
{
    for (int k = 0; k < 15; ++k) {
        Bytes::setU8(header, 22 + k, Bytes::u8(image, 128 * (k + 1)));
        Bytes::setU8(header, 38 + k, Bytes::u8(image, 128 * (k + 1) + 8));
    }
    return header;
}

} // namespace CardFixtures

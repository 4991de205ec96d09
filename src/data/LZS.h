#pragma once

#include <QByteArray>

// The LZSS stream of the PC version's save files: a 4096-byte ring that starts zero-filled
// with its first write at 4078, matches of 3 to 18 bytes, groups of eight items behind a
// flag byte (bit set = literal, clear = two-byte reference), least significant bit first.
class LZS
{
public:
    static constexpr int RingSize = 4096;
    static constexpr int LongestMatch = 18;
    static constexpr int Threshold = 2;
    static constexpr int FirstWritePosition = RingSize - LongestMatch;

    // The exact stream of the binary-tree encoder the game's own files were made with.
    static QByteArray compress(const QByteArray &data);
    // At least expectedSize bytes (a negative size counts as 0): bytes the stream does not
    // produce stay zero, and the last reference may run up to 17 bytes past expectedSize.
    // Any stream is accepted; decoding stops where it runs out or turns incomplete.
    static QByteArray decompress(const QByteArray &stream, int expectedSize);
};

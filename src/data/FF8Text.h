#pragma once

#include <QByteArray>
#include <QString>

// The game's own character code for names stored in a save, in its Latin mode and its
// Japanese mode (one-byte table plus three tables behind the prefixes 0x19, 0x1A, 0x1B).
// Bytes without a character become "{xNN}" escapes, so decoding and encoding again
// gives the same bytes back.
class FF8Text
{
public:
    // Five tables of 256 entries, laid out in one sequence: table t starts at 240 × t, so
    // entries 0xF0..0xFF of a table are entries 0x00..0x0F of the next one.
    static constexpr int TableStride = 240;
    static constexpr int EntryCount = 1200;

    // Decodes up to the first zero byte that is not the argument of a control code.
    static QString toString(const QByteArray &data, bool japanese);
    static QByteArray toFF8(const QString &text, bool japanese);
    // Entry index of table 1, 2, 3 or 4; any other table number means table 0.
    // Empty when the byte has no character.
    static QString character(quint8 index, quint8 table);
    // The last width decimal digits of value as Shift-JIS full-width digits (2 × width bytes).
    static QByteArray fullWidthDigits(int value, quint8 width);
};

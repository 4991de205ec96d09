#pragma once

#include <optional>

// Where the bytes of a hexadecimal view sit, in character cells, and where its cursor goes.
// A row reads: the address, two blanks, sixteen groups of two digits and a blank, one blank,
// then the sixteen bytes as characters. The cursor always stands on a byte, on the half of
// it that the next typed digit replaces; it never leaves the bytes, so editing can only
// overwrite.
class HexLayout
{
public:
    static constexpr int BytesPerRow = 16;
    static constexpr int MinAddressDigits = 4;

    enum Half { High, Low };
    enum Move { Left, Right, Up, Down, PageUp, PageDown, RowStart, RowEnd, First, Last };

    struct Position
    {
        int byte = 0;
        Half half = High;
        bool operator==(const Position &other) const { return byte == other.byte && half == other.half; }
        bool operator!=(const Position &other) const { return !(*this == other); }
    };

    // Puts the cursor back on the high half of the first byte.
    void setByteCount(int count);
    int byteCount() const { return count; }
    int rowCount() const;

    int addressDigits() const;
    int hexColumn(int byteInRow, Half half) const;
    int charColumn(int byteInRow) const;
    int lineWidth() const;

    Position cursor() const { return position; }
    int cursorRow() const { return position.byte / BytesPerRow; }
    // Clamped to the bytes there are.
    void setCursor(Position target);
    // pageRows: the rows one page moves, at least one.
    void move(Move direction, int pageRows);
    // After a digit was typed: the low half, then the next byte, never past the last byte.
    void advance();

    // The byte half under a cell of the shown lines; none outside the bytes.
    std::optional<Position> hitTest(int column, int row) const;

    // The first row to show so that the cursor row is in a window of visibleRows rows.
    static int firstRowShowing(int row, int firstRow, int visibleRows);
    static unsigned char withDigit(unsigned char byte, Half half, int digit);

private:
    int count = 0;
    Position position;
};

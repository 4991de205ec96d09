#pragma once

#include <optional>

// Where the bytes of a hexadecimal view sit, in character cells, and where its cursor goes.
// A row reads: the address, two blanks, sixteen groups of two digits and a blank, one blank,
// then the sixteen bytes as characters. The cursor always stands on a byte, on the half of
// it that the next typed digit replaces, in the column that the keys type into; it never
// leaves the bytes, so editing can only overwrite. A selection runs from an anchor to the
// cursor's byte, both included.
class HexLayout
{
public:
    static constexpr int BytesPerRow = 16;
    static constexpr int MinAddressDigits = 4;

    enum Half { High, Low };
    enum Move { Left, Right, Up, Down, PageUp, PageDown, RowStart, RowEnd, First, Last };
    enum Column { HexColumn, CharColumn };

    struct Position
    {
        int byte = 0;
        Half half = High;
        bool operator==(const Position &other) const { return byte == other.byte && half == other.half; }
        bool operator!=(const Position &other) const { return !(*this == other); }
    };

    // A run of count bytes from first; none when count is 0.
    struct Range
    {
        int first = 0;
        int count = 0;
        bool isEmpty() const { return count <= 0; }
        bool contains(int byte) const { return byte >= first && byte < first + count; }
        bool operator==(const Range &other) const { return first == other.first && count == other.count; }
    };

    // Puts the cursor back on the high half of the first byte, in the hexadecimal column,
    // with nothing selected.
    void setByteCount(int count);
    int byteCount() const { return count; }
    int rowCount() const;

    int addressDigits() const;
    int hexColumn(int byteInRow, Half half) const;
    int charColumn(int byteInRow) const;
    int lineWidth() const;

    Position cursor() const { return position; }
    int cursorRow() const { return position.byte / BytesPerRow; }
    Column column() const { return typingColumn; }
    // The cursor goes to the high half of its byte; the selection stays.
    void setColumn(Column column);
    // Clamped to the bytes there are. Extending selects from the anchor to the target;
    // otherwise the selection goes and the anchor moves to the target.
    void setCursor(Position target, bool extend = false);
    // pageRows: the rows one page moves, at least one.
    void move(Move direction, int pageRows, bool extend = false);
    // In the hexadecimal column after a digit was typed: the low half, then the next byte;
    // in the character column the next byte. Never past the last byte; the selection goes.
    void advance();

    Range selection() const { return selected; }
    void selectAll();
    // Selects the bytes of range that there are, with the cursor on the first.
    void select(Range range);
    // The selection, or the byte under the cursor when nothing is selected.
    Range selectionOrCursor() const;

    // The byte half under a cell of the shown lines; none outside the bytes.
    std::optional<Position> hitTest(int column, int row) const;
    // The column a cell belongs to: the character column from the blank before it.
    Column columnAt(int column) const;

    // The first row to show so that the cursor row is in a window of visibleRows rows.
    static int firstRowShowing(int row, int firstRow, int visibleRows);
    static unsigned char withDigit(unsigned char byte, Half half, int digit);

    // How many of length bytes written from byte at fit before the end of count bytes.
    static int clippedLength(int at, int length, int count);

private:
    int count = 0;
    Position position;
    Column typingColumn = HexColumn;
    int anchor = 0;
    Range selected;
};

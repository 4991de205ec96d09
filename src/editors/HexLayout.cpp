/*
 * Converts between byte numbers and character cells, and moves a cursor and a selection over bytes
 * it knows only by their count. hexColumn and charColumn start from addressDigits and hitTest
 * reverses them, so both directions stay in step when the address widens. move and advance compute
 * a target and pass it to setCursor, which clamps it and updates anchor and selection.
 * setByteCount must come first, since an empty layout has no cell to hit and no cursor to move.
 */
#include "HexLayout.h"

#include <algorithm>

namespace {
constexpr int AddressGap = 2;
constexpr int CellsPerByte = 3;
constexpr int CharGap = 1;

} // namespace

void HexLayout::setByteCount(int bytes)
{
    count = std::max(0, bytes);
    position = Position();
    typingColumn = HexColumn;
    anchor = 0;
    selected = Range();
}

int HexLayout::rowCount() const
{
    // Rounds up, so 17 bytes take two rows and 0 bytes take none.
    return (count + BytesPerRow - 1) / BytesPerRow;
}

int HexLayout::addressDigits() const
{
    int digits = 1;
    // Counts the digits of the last address, not of the count: 65536 bytes end at FFFF and need
    // four, one more byte needs five.
    for (unsigned last = count > 0 ? unsigned(count - 1) : 0u; last > 0xF; last >>= 4)
        ++digits;
    return std::max(digits, MinAddressDigits);
}

int HexLayout::hexColumn(int byteInRow, Half half) const
{
    return addressDigits() + AddressGap + byteInRow * CellsPerByte + (half == Low ? 1 : 0);
}

int HexLayout::charColumn(int byteInRow) const
{
    // With four address digits the characters start at 4 + 2 + 48 + 1 = 55.
    return addressDigits() + AddressGap + BytesPerRow * CellsPerByte + CharGap + byteInRow;
}

int HexLayout::lineWidth() const
{
    return charColumn(BytesPerRow);
}

void HexLayout::setCursor(Position target, bool extend)
{
    if (count == 0) {
        position = Position();
        return;
    }
    if (target.byte < 0)
        target = Position();
    else if (target.byte >= count)
        target.byte = count - 1;
    // A new selection starts at the old cursor, so this must precede the move. From byte 5,
    // extending to 3 selects bytes 3 to 5.
    if (extend && selected.isEmpty())
        anchor = position.byte;
    position = target;
    if (!extend) {
        anchor = position.byte;
        selected = Range();
        return;
    }
    const int first = std::min(anchor, position.byte);
    selected = { first, std::max(anchor, position.byte) - first + 1 };
}

void HexLayout::setColumn(Column column)
{
    typingColumn = column;
    position.half = High;
}

void HexLayout::selectAll()
{
    anchor = 0;
    selected = { 0, count };
}

void HexLayout::select(Range range)
{
    if (range.isEmpty() || range.first < 0 || range.first >= count)
        return;
    const int last = std::min(range.first + range.count, count) - 1;
    position = { range.first, High };
    // The anchor takes the far end because the cursor stands on the first byte; extending later
    // keeps the last byte selected.
    anchor = last;
    selected = { range.first, last - range.first + 1 };
}

HexLayout::Column HexLayout::columnAt(int column) const
{
    return column >= charColumn(0) - CharGap ? CharColumn : HexColumn;
}

HexLayout::Range HexLayout::selectionOrCursor() const
{
    if (!selected.isEmpty())
        return selected;
    return count > 0 ? Range { position.byte, 1 } : Range();
}

void HexLayout::move(Move direction, int pageRows, bool extend)
{
    if (count == 0)
        return;
    const int last = count - 1;
    const int page = std::max(1, pageRows) * BytesPerRow;
    const int rowStart = position.byte - position.byte % BytesPerRow;
    Position target = position;
    switch (direction) {
    case Left:
        if (typingColumn == CharColumn)
            target = { std::max(position.byte - 1, 0), High };
        else if (position.half == Low)
            target.half = High;
        else if (position.byte > 0)
            target = { position.byte - 1, Low };
        break;
    case Right:
        if (typingColumn == CharColumn)
            target = { std::min(position.byte + 1, last), High };
        else if (position.half == High)
            target.half = Low;
        else if (position.byte < last)
            target = { position.byte + 1, High };
        break;
    case Up:
        if (position.byte >= BytesPerRow)
            target.byte -= BytesPerRow;
        break;
    case Down:
        // From byte 5 of 20, Down lands on 19, the last byte of the shorter row; on the last row
        // it stays.
        if (rowStart + BytesPerRow <= last)
            target.byte = std::min(position.byte + BytesPerRow, last);
        break;
    case PageUp:
        // Less than a page from the top, the cursor goes to the first row and keeps its column:
        // byte 20 with a 32-byte page gives 4.
        target.byte = position.byte >= page ? position.byte - page : position.byte % BytesPerRow;
        break;
    case PageDown:
        target.byte = std::min(position.byte + page, last);
        break;
    case RowStart:
        target = { rowStart, High };
        break;
    case RowEnd:
        target = { std::min(rowStart + BytesPerRow - 1, last), Low };
        break;
    case First:
        target = Position();
        break;
    case Last:
        target = { last, Low };
        break;
    }
    setCursor(target, extend);
}

void HexLayout::advance()
{
    Position next = position;
    if (typingColumn == HexColumn && position.half == High)
        next.half = Low;
    else if (position.byte + 1 < count)
        next = { position.byte + 1, High };
    setCursor(next);
}

std::optional<HexLayout::Position> HexLayout::hitTest(int column, int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const int hexStart = hexColumn(0, High);
    int inRow = -1;
    Half half = High;
    if (column >= hexStart && column < hexStart + BytesPerRow * CellsPerByte) {
        inRow = (column - hexStart) / CellsPerByte;
        // The blank after a pair of digits counts as the low half of that byte.
        half = (column - hexStart) % CellsPerByte == 0 ? High : Low;
    } else if (column >= charColumn(0) && column < charColumn(BytesPerRow)) {
        inRow = column - charColumn(0);
    }
    const int byte = row * BytesPerRow + inRow;
    // Also rejects cells beyond the end of a partly filled last row.
    if (inRow < 0 || byte >= count)
        return std::nullopt;
    return Position { byte, half };
}

// Scrolls no further than needed: with ten rows shown from row 0, row 12 gives 3.
int HexLayout::firstRowShowing(int row, int firstRow, int visibleRows)
{
    const int rows = std::max(1, visibleRows);
    if (row < firstRow)
        return row;
    if (row >= firstRow + rows)
        return row - rows + 1;
    return firstRow;
}

unsigned char HexLayout::withDigit(unsigned char byte, Half half, int digit)
{
    const unsigned nibble = unsigned(digit) & 0xFu;
    if (half == High)
        return static_cast<unsigned char>((byte & 0x0Fu) | (nibble << 4));
    return static_cast<unsigned char>((byte & 0xF0u) | nibble);
}

int HexLayout::clippedLength(int at, int length, int count)
{
    if (at < 0 || at >= count || length <= 0)
        return 0;
    // Subtracting avoids the overflow that at + length could cause; 5 bytes at 18 of 20 give 2.
    return std::min(length, count - at);
}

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
}

int HexLayout::rowCount() const
{
    return (count + BytesPerRow - 1) / BytesPerRow;
}

int HexLayout::addressDigits() const
{
    int digits = 1;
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
    return addressDigits() + AddressGap + BytesPerRow * CellsPerByte + CharGap + byteInRow;
}

int HexLayout::lineWidth() const
{
    return charColumn(BytesPerRow);
}

void HexLayout::setCursor(Position target)
{
    if (count == 0) {
        position = Position();
        return;
    }
    if (target.byte < 0)
        target = Position();
    else if (target.byte >= count)
        target.byte = count - 1;
    position = target;
}

void HexLayout::move(Move direction, int pageRows)
{
    if (count == 0)
        return;
    const int last = count - 1;
    const int page = std::max(1, pageRows) * BytesPerRow;
    const int rowStart = position.byte - position.byte % BytesPerRow;
    Position target = position;
    switch (direction) {
    case Left:
        if (position.half == Low)
            target.half = High;
        else if (position.byte > 0)
            target = { position.byte - 1, Low };
        break;
    case Right:
        if (position.half == High)
            target.half = Low;
        else if (position.byte < last)
            target = { position.byte + 1, High };
        break;
    case Up:
        if (position.byte >= BytesPerRow)
            target.byte -= BytesPerRow;
        break;
    case Down:
        if (rowStart + BytesPerRow <= last)
            target.byte = std::min(position.byte + BytesPerRow, last);
        break;
    case PageUp:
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
    setCursor(target);
}

void HexLayout::advance()
{
    if (position.half == High)
        position.half = Low;
    else if (position.byte + 1 < count)
        position = { position.byte + 1, High };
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
        half = (column - hexStart) % CellsPerByte == 0 ? High : Low;
    } else if (column >= charColumn(0) && column < charColumn(BytesPerRow)) {
        inRow = column - charColumn(0);
    }
    const int byte = row * BytesPerRow + inRow;
    if (inRow < 0 || byte >= count)
        return std::nullopt;
    return Position { byte, half };
}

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

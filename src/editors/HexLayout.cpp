#include "HexLayout.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int AddressGap = 2;
constexpr int CellsPerByte = 3;
constexpr int CharGap = 1;
constexpr char16_t FirstShownCharacter = 0x20;
constexpr char16_t LastShownCharacter = 0x7E;

int hexValue(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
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

int HexLayout::clippedLength(int at, int length, int count)
{
    if (at < 0 || at >= count || length <= 0)
        return 0;
    return std::min(length, count - at);
}

QChar HexLayout::shownCharacter(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= FirstShownCharacter && value <= LastShownCharacter ? QChar(char16_t(value)) : QChar(u'.');
}

QString HexLayout::shownCharacters(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += shownCharacter(byte);
    return text;
}

std::optional<char> HexLayout::byteOfCharacter(QChar character)
{
    const char16_t value = character.unicode();
    if (value < FirstShownCharacter || value > LastShownCharacter)
        return std::nullopt;
    return static_cast<char>(value);
}

std::optional<QByteArray> HexLayout::bytesOfText(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const std::optional<char> byte = byteOfCharacter(character);
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QString HexLayout::hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

std::optional<QByteArray> HexLayout::parseHex(const QString &text)
{
    QByteArray bytes;
    int high = -1;
    for (const QChar character : text) {
        if (character.isSpace()) {
            if (high >= 0)
                return std::nullopt;
            continue;
        }
        const int digit = hexValue(character);
        if (digit < 0)
            return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            bytes += static_cast<char>((high << 4) | digit);
            high = -1;
        }
    }
    if (high >= 0 || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<int> HexLayout::parseOffset(const QString &text)
{
    QString digits = text.trimmed();
    int base = 16;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    else if (digits.startsWith(QLatin1Char('$')))
        digits = digits.mid(1);
    else if (digits.endsWith(QLatin1Char('h'), Qt::CaseInsensitive))
        digits.chop(1);
    else if (std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        base = 10;
    if (digits.isEmpty() || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, base);
    if (!ok || value < 0 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<QByteArray> HexLayout::searchBytes(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return bytesOfText(text.mid(1, text.size() - 2));
    if (const std::optional<QByteArray> bytes = parseHex(text))
        return bytes;
    return text.isEmpty() ? std::nullopt : bytesOfText(text);
}

int HexLayout::find(const QByteArray &bytes, const QByteArray &needle, int from)
{
    if (needle.isEmpty() || needle.size() > bytes.size())
        return -1;
    const int start = from < 0 || from >= bytes.size() ? 0 : from;
    const qsizetype found = bytes.indexOf(needle, start);
    if (found >= 0)
        return int(found);
    const qsizetype wrapped = bytes.left(start + needle.size() - 1).indexOf(needle);
    return int(wrapped);
}

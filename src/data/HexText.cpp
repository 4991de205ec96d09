/*
 * Turns bytes into display text and typed text back into bytes or numbers, and finds one run of
 * bytes in another. The parsers return an empty optional when the text does not fit, so a caller
 * gets a whole result or none. searchBytes tries quoted text, hexadecimal and plain characters in
 * that order, and its result can serve as the needle of find.
 */
#include "HexText.h"

#include <algorithm>
#include <limits>

namespace {
constexpr char16_t FirstShownCharacter = 0x20;
constexpr char16_t LastShownCharacter = 0x7E;
} // namespace

int HexText::digitValue(QChar character)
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

QChar HexText::shownCharacter(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= FirstShownCharacter && value <= LastShownCharacter ? QChar(char16_t(value)) : QChar(u'.');
}

QString HexText::shownCharacters(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += shownCharacter(byte);
    return text;
}

// A dot gives 0x2E, although the column also shows a dot for bytes it cannot print, so shown text
// need not convert back to its bytes.
std::optional<char> HexText::byteOfCharacter(QChar character)
{
    const char16_t value = character.unicode();
    if (value < FirstShownCharacter || value > LastShownCharacter)
        return std::nullopt;
    return static_cast<char>(value);
}

std::optional<QByteArray> HexText::bytesOfText(const QString &text)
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

QString HexText::hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

std::optional<QByteArray> HexText::parseHex(const QString &text)
{
    QByteArray bytes;
    // First digit of a pair, or -1 when none is waiting. A blank is accepted only at -1: "1B 00"
    // is read, "1 B" is not.
    int high = -1;
    for (const QChar character : text) {
        if (character.isSpace()) {
            if (high >= 0)
                return std::nullopt;
            continue;
        }
        const int digit = digitValue(character);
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

std::optional<int> HexText::parseOffset(const QString &text)
{
    QString digits = text.trimmed();
    // Decimal needs unmarked text of 0 to 9 alone: "10" is 10, but "10h" and "0x10" are 16.
    int base = 16;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    else if (digits.startsWith(QLatin1Char('$')))
        digits = digits.mid(1);
    else if (digits.endsWith(QLatin1Char('h'), Qt::CaseInsensitive))
        digits.chop(1);
    else if (std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        base = 10;
    // A bare "0x" leaves nothing here, and toLongLong would accept a sign.
    if (digits.isEmpty() || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, base);
    if (!ok || value < 0 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<QByteArray> HexText::searchBytes(const QString &text)
{
    // The size check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return bytesOfText(text.mid(1, text.size() - 2));
    if (const std::optional<QByteArray> bytes = parseHex(text))
        return bytes;
    return text.isEmpty() ? std::nullopt : bytesOfText(text);
}

int HexText::find(const QByteArray &bytes, const QByteArray &needle, int from)
{
    if (needle.isEmpty() || needle.size() > bytes.size())
        return -1;
    const int start = from < 0 || from >= bytes.size() ? 0 : from;
    const qsizetype found = bytes.indexOf(needle, start);
    if (found >= 0)
        return int(found);
    // Covers matches that begin before start, even those running past it: with start 4 and a
    // 3-byte needle it searches 6 bytes, so the last position tried is 3.
    const qsizetype wrapped = bytes.left(start + needle.size() - 1).indexOf(needle);
    return int(wrapped);
}

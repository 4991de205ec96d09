#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

// Bytes as the hexadecimal view writes and reads them as text: hexadecimal digits, and the
// characters of its character column. Text from the clipboard or the user may be anything:
// what does not read as asked gives nothing.
namespace HexText {

// The character column: printable ASCII as itself, every other byte as a dot. A typed
// character has a byte only when the column shows it as that character.
QChar shownCharacter(char byte);
QString shownCharacters(const QByteArray &bytes);
std::optional<char> byteOfCharacter(QChar character);
std::optional<QByteArray> bytesOfText(const QString &text);

// The value of a hexadecimal digit, either case; -1 for any other character.
int digitValue(QChar character);
// "1B 00 FF".
QString hexText(const QByteArray &bytes);
// Pairs of hexadecimal digits, with or without blanks between the bytes; nothing for an
// empty text, an odd digit or any other character.
std::optional<QByteArray> parseHex(const QString &text);
// "0x1A", "1Ah" or "$1A" in hexadecimal, digits alone in decimal, else hexadecimal
// digits ("1A"); never negative.
std::optional<int> parseOffset(const QString &text);
// What a search text looks for: a text in double quotes as its characters, else
// hexadecimal bytes where it reads as such, else its characters.
std::optional<QByteArray> searchBytes(const QString &text);
// The first match at or after from, wrapping round to the start; -1 for none.
int find(const QByteArray &bytes, const QByteArray &needle, int from);

} // namespace HexText

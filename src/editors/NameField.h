#pragma once

#include <QByteArray>
#include <QString>

// A name stored in the save: 12 bytes of game text, at most 11 encoded bytes
// followed by zero bytes, so the name always ends with a zero byte.
namespace NameField {

constexpr int Size = 12;
constexpr int MaxTextBytes = Size - 1;

// The text up to the first zero byte of the field at offset.
QString read(const QByteArray &data, int offset, bool japanese);

// Encodes text into the field at offset, cut to 11 bytes without splitting a
// two-byte code, and pads it with zero bytes.
void write(QByteArray &data, int offset, const QString &text, bool japanese);

} // namespace NameField

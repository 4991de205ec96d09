#pragma once

#include "ByteField.h"

#include <QByteArray>
#include <QString>

// A name stored in the save: 12 bytes of game text, at most 11 encoded bytes
// followed by zero bytes, so the name always ends with a zero byte.
namespace NameField {

constexpr int Size = FieldLayout::NameSize;
constexpr int MaxTextBytes = Size - 1;

// The text up to the first zero byte of the stored name field.
QString read(const QByteArray &field, bool japanese);

// The field's 12 bytes for text: the text encoded, cut to 11 bytes without splitting a
// two-byte code, and padded with zero bytes.
QByteArray encoded(const QString &text, bool japanese);

} // namespace NameField

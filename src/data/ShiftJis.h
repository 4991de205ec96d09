#pragma once

#include <QByteArrayView>
#include <QString>

// Shift-JIS text, such as the title of a PlayStation save, decoded as Qt's Shift-JIS decoder
// decodes it. The characters save titles are made of (ASCII, the full-width digits, letters
// and common punctuation, the kana) are read here; text holding any other byte goes through
// Qt's decoder, whose first use loads ICU's converter tables.
namespace ShiftJis {

QString decode(QByteArrayView bytes);

} // namespace ShiftJis

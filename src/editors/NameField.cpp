#include "NameField.h"

#include "Bytes.h"
#include "FF8Text.h"

namespace {
// Bytes 0x01 to 0x1F open a two-byte code (a control code or a Japanese table
// switch) that the decoder reads together with the byte after it.
int codeLength(quint8 byte)
{
    return byte >= 0x01 && byte <= 0x1F ? 2 : 1;
}
} // namespace

QString NameField::read(const QByteArray &field, bool japanese)
{
    return FF8Text::toString(field.left(Size), japanese);
}

QByteArray NameField::encoded(const QString &text, bool japanese)
{
    const QByteArray encoded = FF8Text::toFF8(text, japanese);
    const int size = int(encoded.size());
    int kept = 0;
    while (kept < size) {
        const int next = kept + codeLength(quint8(encoded.at(kept)));
        if (next > MaxTextBytes)
            break;
        kept = qMin(next, size);
    }
    return Bytes::fitted(encoded.left(kept), Size);
}

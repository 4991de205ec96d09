/*
 * Decodes Shift-JIS in one pass, taking printable ASCII directly and looking up two-byte
 * characters in small tables. The first byte or pair they lack ends that pass, and Qt's decoder
 * then converts the whole input from its start, so a result never mixes the two.
 */
#include "ShiftJis.h"

#include <QStringDecoder>

#include <optional>

namespace ShiftJis {

namespace {

// Both first and last are inclusive. The katakana take two runs because 0x7F is not a valid trail
// byte.
struct Range
{
    uchar lead;
    uchar first;
    uchar last;
    char16_t mapsTo; // the character of first; the others follow it
};

// Runs of two-byte characters that map onto runs of Unicode characters.
constexpr Range runs[] = {
    { 0x82, 0x4F, 0x58, u'０' },
    { 0x82, 0x60, 0x79, u'Ａ' },
    { 0x82, 0x81, 0x9A, u'ａ' },
    { 0x82, 0x9F, 0xF1, u'ぁ' },
    { 0x83, 0x40, 0x7E, u'ァ' },
    { 0x83, 0x80, 0x96, u'ム' },
};

// Punctuation of the first row, as Qt's decoder maps it.
constexpr struct
{
    uchar trail;
    char16_t mapsTo;
} punctuation[] = {
    { 0x40, u'\u3000' },
    { 0x41, u'、' },
    { 0x42, u'。' },
    { 0x43, u'，' },
    { 0x44, u'．' },
    { 0x45, u'・' },
    { 0x46, u'：' },
    { 0x47, u'；' },
    { 0x48, u'？' },
    { 0x49, u'！' },
    { 0x5B, u'ー' },
    { 0x5E, u'／' },
    { 0x69, u'（' },
    { 0x6A, u'）' },
    { 0x6D, u'［' },
    { 0x6E, u'］' },
    { 0x7B, u'＋' },
    { 0x7C, u'－' },
    { 0x81, u'＝' },
    { 0x93, u'％' },
    { 0x94, u'＃' },
    { 0x95, u'＆' },
    { 0x96, u'＊' },
    { 0x97, u'＠' },
};

std::optional<char16_t> twoByteCharacter(uchar lead, uchar trail)
{
    if (lead == 0x81) {
        for (const auto &mark : punctuation) {
            if (mark.trail == trail)
                return mark.mapsTo;
        }
        return std::nullopt;
    }
    for (const Range &run : runs) {
        // For 0x82 0x61 the offset is 0x61 - 0x60 = 1, which gives Ｂ, one after Ａ.
        if (run.lead == lead && trail >= run.first && trail <= run.last)
            return char16_t(run.mapsTo + (trail - run.first));
    }
    return std::nullopt;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = uchar(bytes[i]);
        if (byte >= 0x20 && byte <= 0x7E) {
            text.append(QLatin1Char(char(byte)));
            continue;
        }
        // A lead byte that ends the input has no trail to read and counts as unknown.
        const std::optional<char16_t> character
            = i + 1 < bytes.size() ? twoByteCharacter(byte, uchar(bytes[i + 1])) : std::nullopt;
        if (!character) {
            // If Qt offers no Shift-JIS converter, the result is an empty string.
            QStringDecoder decoder("Shift-JIS");
            return decoder.isValid() ? QString(decoder.decode(bytes)) : QString();
        }
        text.append(QChar(*character));
        // Steps over the trail byte; the loop's own increment passes the lead.
        ++i;
    }
    return text;
}

} // namespace ShiftJis

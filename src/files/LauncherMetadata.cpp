#include "LauncherMetadata.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

namespace LauncherMetadata {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

// Turns the reader's character offsets (UTF-16 units from the start of the text, after a
// byte-order mark) into byte offsets of UTF-8 bytes. Offsets are asked in increasing order.
class ByteOffsets
{
public:
    explicit ByteOffsets(const QByteArray &bytes)
        : bytes(bytes)
        , byte(bytes.startsWith(utf8Bom) ? utf8Bom.size() : 0)
    {
    }

    qsizetype of(qint64 character)
    {
        while (units < character && byte < bytes.size()) {
            const quint8 lead = quint8(bytes.at(byte));
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            byte += length;
            units += length == 4 ? 2 : 1;
        }
        return qMin(byte, bytes.size());
    }

private:
    const QByteArray &bytes;
    qsizetype byte;
    qint64 units = 0;
};

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder decodes, and finds errors, only when its result is taken.
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads one child of a <savefile> whose start tag the reader is on: the byte range of its
// text when it holds plain text only, every byte of it exactly the text.
std::optional<TextRange> readPlainText(
    QXmlStreamReader &reader, ByteOffsets &offsets, const QByteArray &bytes, QString &text)
{
    const qsizetype begin = offsets.of(reader.characterOffset());
    bool plain = true;
    int depth = 0; // of the elements inside this one, which make it other than plain text
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && depth-- == 0)
            break;
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        if (token == QXmlStreamReader::Characters && !reader.isCDATA())
            text += reader.text();
        else if (token != QXmlStreamReader::Invalid)
            plain = false;
    }
    if (reader.hasError() || !plain)
        return std::nullopt;
    const qsizetype afterEnd = offsets.of(reader.characterOffset());
    const qsizetype end = bytes.lastIndexOf('<', afterEnd - 1);
    // An empty element written as <signature/> has no text to replace.
    if (begin == 0 || end < begin || bytes.at(begin - 1) != '>')
        return std::nullopt;
    // The white space around the text stays as it is; the text itself must be its bytes,
    // with no reference or line ending the reader turned into something else.
    qsizetype first = begin;
    qsizetype last = end;
    while (first < last && isXmlSpace(bytes.at(first)))
        ++first;
    while (last > first && isXmlSpace(bytes.at(last - 1)))
        --last;
    text = text.trimmed();
    if (bytes.mid(first, last - first) != text.toUtf8())
        return std::nullopt;
    return TextRange { first, last };
}

std::optional<int> numberAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void readSaveFile(QXmlStreamReader &reader, ByteOffsets &offsets, const QByteArray &bytes, Parsed &parsed)
{
    const std::optional<int> num = numberAttribute(reader.attributes(), "num");
    const std::optional<int> slot = numberAttribute(reader.attributes(), "slot");
    SaveFileEntry entry;
    while (reader.readNextStartElement()) {
        QString text;
        if (reader.name() == QLatin1String("signature")) {
            entry.signatureText = readPlainText(reader, offsets, bytes, text);
            entry.signature = text;
        } else if (reader.name() == QLatin1String("timestamp")) {
            entry.timestampText = readPlainText(reader, offsets, bytes, text);
        } else {
            reader.skipCurrentElement();
        }
    }
    if (num && slot) {
        entry.num = *num;
        entry.slot = *slot;
        parsed.entries.append(entry);
    }
}

} // namespace

Parsed parse(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return { Problem::Empty, {} };
    if (bytes.size() > MaxFileSize)
        return { Problem::TooLarge, {} };
    // The offsets of the reader are turned into byte offsets of UTF-8 text only.
    if (!isUtf8(bytes))
        return { Problem::NotXml, {} };
    Parsed parsed;
    QXmlStreamReader reader(bytes);
    ByteOffsets offsets(bytes);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The declarations are refused before any reference to them is read.
        if (token == QXmlStreamReader::DTD)
            return { Problem::DocumentType, {} };
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The root element's name is not known for sure: every <savefile> counts.
        if (reader.name() == QLatin1String("savefile"))
            readSaveFile(reader, offsets, bytes, parsed);
    }
    if (reader.hasError())
        return { Problem::NotXml, {} };
    return parsed;
}

QList<SaveFileEntry> entriesFor(const Parsed &parsed, int num, int slot)
{
    QList<SaveFileEntry> found;
    for (const SaveFileEntry &entry : parsed.entries) {
        if (entry.num == num && entry.slot == slot)
            found.append(entry);
    }
    return found;
}

QByteArray signature(const QByteArray &fileBytes, const QString &id)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(fileBytes);
    hash.addData(id.toUtf8());
    return hash.result().toHex();
}

std::optional<QByteArray> withSignature(
    const QByteArray &bytes, const SaveFileEntry &entry, const QByteArray &signature, qint64 timestamp)
{
    if (!entry.signatureText || !entry.timestampText)
        return std::nullopt;
    struct Replacement
    {
        TextRange range;
        QByteArray text;
    };
    QList<Replacement> replacements
        = { { *entry.signatureText, signature }, { *entry.timestampText, QByteArray::number(timestamp) } };
    std::sort(replacements.begin(), replacements.end(),
        [](const Replacement &a, const Replacement &b) { return a.range.begin < b.range.begin; });
    if (replacements.at(0).range.end > replacements.at(1).range.begin
        || replacements.at(1).range.end > bytes.size())
        return std::nullopt;
    QByteArray written = bytes;
    // From the last one back, so that the first range stays where it was.
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it)
        written.replace(it->range.begin, it->range.end - it->range.begin, it->text);
    return written;
}

} // namespace LauncherMetadata

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The 2013 launcher's metadata.xml: one <savefile num="N" slot="S"> element per file of a
// user folder, with the file's signature and the time it was written. The launcher discards
// a save whose signature does not match, so a written save gets its element's signature and
// timestamp rewritten in place, every other byte of the file kept.
namespace LauncherMetadata {

// The launcher writes a few kilobytes; a larger file is not read at all.
constexpr qint64 MaxFileSize = 1 << 20;

enum class Problem {
    None,
    Empty,
    TooLarge,
    DocumentType, // a DTD: its entities are never expanded, the file is not read
    NotXml, // malformed, not UTF-8 text, or not what the launcher writes
};

// A byte range of the file: [begin, end).
struct TextRange
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

struct SaveFileEntry
{
    int num = 0;
    int slot = 0;
    QString signature;
    // Where the text of its <signature> and <timestamp> children lies; none when the child
    // is missing or holds anything but plain text, so that it cannot be rewritten in place.
    std::optional<TextRange> signatureText;
    std::optional<TextRange> timestampText;
};

struct Parsed
{
    Problem problem = Problem::None;
    QList<SaveFileEntry> entries; // in the file's order
};

Parsed parse(const QByteArray &bytes);

// The entries for the save file num of slot (several when the file repeats one).
QList<SaveFileEntry> entriesFor(const Parsed &parsed, int num, int slot);

// The launcher's signature: the lower-case hexadecimal MD5 of the file's bytes then the id.
QByteArray signature(const QByteArray &fileBytes, const QString &id);

// bytes with entry's signature and timestamp texts replaced; none when entry cannot be
// rewritten in place. entry comes from parse(bytes).
std::optional<QByteArray> withSignature(
    const QByteArray &bytes, const SaveFileEntry &entry, const QByteArray &signature, qint64 timestamp);

} // namespace LauncherMetadata

/*
 * Lays out the fixed fields that stand before the blocks of a PSV file and spells the file name
 * that goes with them, both from a directory frame. Header and file name take the name through
 * directoryName, so they agree on the same 20 bytes. Signing is left to the caller, who first
 * appends the blocks.
 */
#include "PsvFile.h"

#include "Bytes.h"
#include "CardImage.h"
#include "SaveData.h"

namespace PsvFile {

namespace {

const QByteArray Magic("\0VSP", 4);
constexpr int SaveTypeHeaderOffset = 0x38;
constexpr quint32 SaveTypeHeaderSize = 0x14;
constexpr int SaveSizeOffset = 0x40;
constexpr int DataOffsetOffset = 0x44;
constexpr int FixedWordOffset = 0x48; // 0x200 in every save a PS3 writes
constexpr quint32 FixedWord = 0x200;
constexpr int BlockBytesOffset = 0x5C; // the save's size again: 0x2000 for a one-block save
constexpr int AttributesOffset = 0x60;
const QByteArray Attributes("\x03\x90\0\0", 4);
constexpr int Ps3PlainCharacters = 12;

// The header overlaps the start of a directory frame: with the name at 0x64 and at byte 10 of a
// frame, that frame begins at 0x5A. Moving one constant alone would make readers of the embedded
// frame miss the name.
static_assert(DirectoryNameOffset == CardImage::PsvFrameOffset + SaveData::FrameFileName);
static_assert(DirectoryNameOffset + DirectoryNameSize <= CardImage::PsvHeaderSize);
static_assert(SaveData::FrameFileName + DirectoryNameSize == CardImage::PsvFrameSize);

// Characters a file name on the usual systems cannot hold, or that would make a path.
bool plainInFileName(char c)
{
    return c > ' ' && c < 0x7F && !QByteArrayView("/\\:*?\"<>|").contains(c);
}

} // namespace

QByteArray directoryName(const QByteArray &frame)
{
    return Bytes::fitted(frame.mid(SaveData::FrameFileName, DirectoryNameSize), DirectoryNameSize);
}

QByteArray header(const QByteArray &frame, int blockCount)
{
    // A count outside the range is clamped: 0 gives one block, 20 gives fifteen. Three blocks give
    // 3 * 0x2000 = 0x6000, written in both size fields.
    const quint32 saveSize = quint32(qBound(1, blockCount, CardImage::SlotCount)) * CardImage::BlockSize;
    QByteArray header(CardImage::PsvHeaderSize, '\0');
    header.replace(0, Magic.size(), Magic);
    Bytes::setU32(header, SaveTypeHeaderOffset, SaveTypeHeaderSize);
    Bytes::setU32(header, SaveTypeOffset, PlayStationSave);
    Bytes::setU32(header, SaveSizeOffset, saveSize);
    Bytes::setU32(header, DataOffsetOffset, CardImage::PsvHeaderSize);
    Bytes::setU32(header, FixedWordOffset, FixedWord);
    Bytes::setU32(header, BlockBytesOffset, saveSize);
    header.replace(AttributesOffset, Attributes.size(), Attributes);
    header.replace(DirectoryNameOffset, DirectoryNameSize, directoryName(frame));
    return header;
}

QByteArray oneBlockHeader(const QByteArray &frame)
{
    return header(frame, 1);
}

QString ps3FileName(const QByteArray &frame)
{
    const QByteArray name = Bytes::untilZero(directoryName(frame));
    if (name.isEmpty())
        return QString();
    QString fileName;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name.at(i);
        // The limit counts positions in the name, not characters written: a '/' at position 4
        // becomes "2F" and position 5 may still be plain.
        if (i < Ps3PlainCharacters && plainInFileName(c))
            fileName += QLatin1Char(c);
        else
            fileName += QStringLiteral("%1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    return fileName + QStringLiteral(".PSV");
}

} // namespace PsvFile

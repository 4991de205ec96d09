#include "PngPicture.h"

#include <QList>
#include <QtEndian>

#include <zlib.h>

#include <climits>
#include <cstring>
#include <optional>

namespace PngPicture {

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype SignatureSize = 8;
constexpr qsizetype ChunkFrame = 12; // length, type and checksum around the chunk's body
constexpr quint32 HeaderSize = 13;
// Far above any embedded picture; the decoded image is at most 256 MiB.
constexpr quint32 MaxSide = 8192;

enum ColourType : quint8 { Rgb = 2, Indexed = 3, RgbAlpha = 6 };
enum Filter : quint8 { NoFilter, Sub, Up, Average, Paeth, FilterCount };

quint32 bigEndian32(const uchar *bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
}

struct Header
{
    quint32 width = 0;
    quint32 height = 0;
    quint8 colourType = 0;

    int bytesPerPixel() const { return colourType == Indexed ? 1 : colourType == Rgb ? 3 : 4; }
    qsizetype rowBytes() const { return qsizetype(width) * bytesPerPixel(); }
};

std::optional<Header> readHeader(const uchar *body, quint32 length)
{
    if (length != HeaderSize)
        return std::nullopt;
    Header header { bigEndian32(body), bigEndian32(body + 4), body[9] };
    const quint8 bitDepth = body[8];
    const bool plainLayout
        = body[10] == 0 && body[11] == 0 && body[12] == 0; // deflate, filters, no interlace
    const bool knownType
        = header.colourType == Rgb || header.colourType == Indexed || header.colourType == RgbAlpha;
    if (header.width == 0 || header.height == 0 || header.width > MaxSide || header.height > MaxSide
        || bitDepth != 8 || !knownType || !plainLayout)
        return std::nullopt;
    return header;
}

// Chunks that change what QImage decodes (colour space, a transparent colour of an RGB
// picture): a picture with one is left to QImage.
bool changesTheDecodedPicture(const char *type)
{
    for (const char *chunk : { "gAMA", "cHRM", "sRGB", "iCCP" }) {
        if (std::memcmp(type, chunk, 4) == 0)
            return true;
    }
    return false;
}

quint8 paethPredictor(int left, int above, int upperLeft)
{
    const int toLeft = qAbs(above - upperLeft);
    const int toAbove = qAbs(left - upperLeft);
    const int toUpperLeft = qAbs(left + above - 2 * upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft)
        return quint8(left);
    return quint8(toAbove <= toUpperLeft ? above : upperLeft);
}

// Undoes the row's filter in place; previous is the row above, already unfiltered, or null.
// The first pixel of a row has no left neighbour and the first row no row above: both read
// as zeros, which turns Up into no filter and Paeth into Sub or Up.
bool unfilter(quint8 filter, uchar *row, const uchar *previous, qsizetype size, int pixelBytes)
{
    if (filter >= FilterCount)
        return false;
    if (!previous && (filter == Up || filter == Paeth))
        filter = filter == Up ? NoFilter : Sub;
    switch (filter) {
    case Sub:
        for (qsizetype i = pixelBytes; i < size; ++i)
            row[i] = uchar(row[i] + row[i - pixelBytes]);
        break;
    case Up:
        for (qsizetype i = 0; i < size; ++i)
            row[i] = uchar(row[i] + previous[i]);
        break;
    case Average:
        for (qsizetype i = 0; i < qMin<qsizetype>(pixelBytes, size); ++i)
            row[i] = uchar(row[i] + (previous ? previous[i] : 0) / 2);
        for (qsizetype i = pixelBytes; i < size; ++i)
            row[i] = uchar(row[i] + (row[i - pixelBytes] + (previous ? previous[i] : 0)) / 2);
        break;
    case Paeth:
        for (qsizetype i = 0; i < qMin<qsizetype>(pixelBytes, size); ++i)
            row[i] = uchar(row[i] + previous[i]);
        for (qsizetype i = pixelBytes; i < size; ++i)
            row[i]
                = uchar(row[i] + paethPredictor(row[i - pixelBytes], previous[i], previous[i - pixelBytes]));
        break;
    default:
        break;
    }
    return true;
}

void copyRow(const Header &header, const uchar *row, uchar *line)
{
    auto *pixels = reinterpret_cast<QRgb *>(line);
    switch (header.colourType) {
    case Indexed:
        std::memcpy(line, row, header.width);
        break;
    case Rgb:
        for (quint32 x = 0; x < header.width; ++x, row += 3)
            pixels[x] = qRgb(row[0], row[1], row[2]);
        break;
    default:
        // The bytes R, G, B, A read as a little-endian word are A, B, G, R from the top: the
        // pixel is that word with R and B swapped.
        for (quint32 x = 0; x < header.width; ++x, row += 4) {
            const quint32 abgr = qFromLittleEndian<quint32>(row);
            pixels[x] = (abgr & 0xFF00FF00u) | (abgr & 0x00FF0000u) >> 16 | (abgr & 0x000000FFu) << 16;
        }
        break;
    }
}

QImage::Format imageFormat(quint8 colourType)
{
    return colourType == Indexed ? QImage::Format_Indexed8
        : colourType == Rgb      ? QImage::Format_RGB32
                                 : QImage::Format_ARGB32;
}

struct Chunks
{
    std::optional<Header> header;
    QList<QRgb> palette;
    QByteArrayView transparency;
    QList<QByteArrayView> stream; // the bodies of the IDAT chunks, in order
    quint32 dotsPerMeterX = 0;
    quint32 dotsPerMeterY = 0;
};

// Reads the chunks up to IEND; false for a picture this decoder leaves to QImage.
bool readChunks(QByteArrayView png, Chunks &chunks)
{
    const auto *bytes = reinterpret_cast<const uchar *>(png.data());
    qsizetype at = SignatureSize;
    while (png.size() - at >= ChunkFrame) {
        const quint32 length = bigEndian32(bytes + at);
        const char *type = png.data() + at + 4;
        const uchar *body = bytes + at + 8;
        if (length > quint64(png.size() - at - ChunkFrame))
            return false;
        at += ChunkFrame + length;
        if (!chunks.header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || !(chunks.header = readHeader(body, length)))
                return false;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (length % 3 != 0 || length > 3 * 256 || !chunks.palette.isEmpty())
                return false;
            for (quint32 i = 0; i < length; i += 3)
                chunks.palette.append(qRgb(body[i], body[i + 1], body[i + 2]));
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            if (chunks.header->colourType != Indexed || length > quint32(chunks.palette.size()))
                return false;
            chunks.transparency = QByteArrayView(body, length);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            chunks.stream.append(QByteArrayView(body, length));
        } else if (std::memcmp(type, "pHYs", 4) == 0) {
            if (length == 9 && body[8] == 1) {
                chunks.dotsPerMeterX = bigEndian32(body);
                chunks.dotsPerMeterY = bigEndian32(body + 4);
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return !chunks.stream.isEmpty()
                && (chunks.header->colourType != Indexed || !chunks.palette.isEmpty());
        } else if ((type[0] & 0x20) == 0 || changesTheDecodedPicture(type)) {
            // An unknown chunk that is critical (upper-case first letter).
            return false;
        }
    }
    return false;
}

// The two bytes that open a zlib stream: deflate with a window zlib reads, no preset
// dictionary, and their check.
bool isStreamHeader(uchar method, uchar flags)
{
    return (method & 0x0F) == 8 && (method >> 4) <= 7 && (flags & 0x20) == 0
        && (method << 8 | flags) % 31 == 0;
}

// Inflates the IDAT bodies one row at a time, so that no buffer holds the whole picture. A
// trusted stream is inflated raw, past its header, so that zlib does not compute its checksum.
class RowInflater
{
public:
    RowInflater(const QList<QByteArrayView> &stream, Checksum checksum)
        : stream(stream)
    {
        const QByteArrayView first = stream.value(0);
        const bool raw = checksum == Checksum::Trusted && first.size() >= 2;
        initialised = (raw ? inflateInit2(&inflater, -MAX_WBITS) : inflateInit(&inflater)) == Z_OK;
        ready = initialised;
        if (ready && raw) {
            ready = isStreamHeader(uchar(first[0]), uchar(first[1]));
            feedNextChunk();
            inflater.next_in += 2;
            inflater.avail_in -= 2;
        }
    }
    ~RowInflater()
    {
        if (initialised)
            inflateEnd(&inflater);
    }
    RowInflater(const RowInflater &) = delete;
    RowInflater &operator=(const RowInflater &) = delete;

    // Fills row with the next bytes of the stream; false when the stream ends short or is bad.
    bool read(uchar *row, qsizetype size)
    {
        inflater.next_out = row;
        inflater.avail_out = uInt(size);
        while (ready && inflater.avail_out > 0) {
            if (inflater.avail_in == 0) {
                if (nextChunk == stream.size())
                    return false;
                feedNextChunk();
                continue;
            }
            const int result = inflate(&inflater, Z_NO_FLUSH);
            if (result == Z_STREAM_END) {
                ended = true;
                return inflater.avail_out == 0;
            }
            if (result != Z_OK)
                return false;
        }
        return ready;
    }

    // True once the stream ends right after the last row, its checksum verified unless trusted.
    bool finished()
    {
        uchar extra = 0;
        inflater.next_out = &extra;
        inflater.avail_out = 1;
        while (!ended && ready) {
            if (inflater.avail_in == 0 && nextChunk < stream.size())
                feedNextChunk();
            const int result = inflate(&inflater, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK || inflater.avail_out == 0)
                return false;
        }
        return ended && inflater.avail_out == 1;
    }

private:
    void feedNextChunk()
    {
        const QByteArrayView body = stream.at(nextChunk++);
        inflater.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
        inflater.avail_in = uInt(body.size());
    }

    const QList<QByteArrayView> &stream;
    z_stream inflater {};
    qsizetype nextChunk = 0;
    bool initialised = false;
    bool ready = false;
    bool ended = false;
};

bool indicesInPalette(const uchar *row, quint32 width, qsizetype paletteSize)
{
    if (paletteSize > 255)
        return true;
    quint32 x = 0;
    if (paletteSize > 0 && paletteSize <= 128) {
        // Eight indices at a time: adding 128 - size to a byte below 128 sets its top bit exactly
        // when the byte is at least the size, without carrying into the next; a byte of 128 or
        // more has its top bit already.
        constexpr quint64 ones = 0x0101010101010101u;
        const quint64 toTopBit = ones * quint64(128 - paletteSize);
        for (; x + 8 <= width; x += 8) {
            quint64 indices;
            std::memcpy(&indices, row + x, 8);
            if (((indices + toTopBit) | indices) & (ones * 0x80))
                return false;
        }
    }
    for (; x < width; ++x) {
        if (row[x] >= paletteSize)
            return false;
    }
    return true;
}

QList<QRgb> colourTable(const Chunks &chunks)
{
    QList<QRgb> table = chunks.palette;
    for (qsizetype i = 0; i < chunks.transparency.size(); ++i)
        table[i] = qRgba(qRed(table[i]), qGreen(table[i]), qBlue(table[i]), quint8(chunks.transparency[i]));
    return table;
}

// The picture's first rows (all of them when rows is at least its height); the stream's end and
// checksum are checked only when every row is read.
QImage decodeRows(QByteArrayView png, quint32 rows, Checksum checksum)
{
    Chunks chunks;
    if (png.size() < SignatureSize || std::memcmp(png.data(), Signature, SignatureSize) != 0
        || !readChunks(png, chunks))
        return QImage();
    const Header &header = *chunks.header;
    const quint32 height = qMin(rows, header.height);
    QImage image(int(header.width), int(height), imageFormat(header.colourType));
    if (image.isNull())
        return QImage();

    // Each row is its filter byte, then its bytes; the filters refer to the row above.
    const qsizetype rowBytes = header.rowBytes();
    QByteArray rowPair(2 * (rowBytes + 1), '\0');
    auto *current = reinterpret_cast<uchar *>(rowPair.data());
    auto *previous = current + rowBytes + 1;
    RowInflater inflater(chunks.stream, checksum);
    for (quint32 y = 0; y < height; ++y) {
        if (!inflater.read(current, rowBytes + 1)
            || !unfilter(
                current[0], current + 1, y > 0 ? previous + 1 : nullptr, rowBytes, header.bytesPerPixel())
            || (header.colourType == Indexed
                && !indicesInPalette(current + 1, header.width, chunks.palette.size())))
            return QImage();
        copyRow(header, current + 1, image.scanLine(int(y)));
        std::swap(current, previous);
    }
    if (height == header.height && !inflater.finished())
        return QImage();
    if (header.colourType == Indexed)
        image.setColorTable(colourTable(chunks));
    if (chunks.dotsPerMeterX && chunks.dotsPerMeterY) {
        image.setDotsPerMeterX(int(qMin<quint32>(chunks.dotsPerMeterX, INT_MAX)));
        image.setDotsPerMeterY(int(qMin<quint32>(chunks.dotsPerMeterY, INT_MAX)));
    }
    return image;
}

} // namespace

QImage decode(QByteArrayView png, Checksum checksum)
{
    return decodeRows(png, UINT_MAX, checksum);
}

QImage decodeTop(QByteArrayView png, int rows, Checksum checksum)
{
    return rows > 0 ? decodeRows(png, quint32(rows), checksum) : QImage();
}

} // namespace PngPicture

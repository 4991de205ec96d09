/*
 * Encodes a QImage as a PNG byte array in memory. The colour type chosen first decides both the
 * header and the layout of the samples; rows() then flattens the pixels, compressed() packs them
 * with zlib, and appendChunk() frames each part in the order the format requires, palette before
 * pixel data.
 */
#include "PngFile.h"

#include <zlib.h>

namespace {

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    bytes.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

void appendChunk(QByteArray &file, const char *type, const QByteArray &body)
{
    appendBigEndian(file, quint32(body.size()));
    // The checksum covers the type and the body but not the length, which counts the body alone.
    const QByteArray typed = QByteArray(type, 4) + body;
    file.append(typed);
    appendBigEndian(
        file, quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

enum ColourType : char { Rgb = 2, Indexed = 3, RgbAlpha = 6 };

ColourType colourTypeOf(const QImage &image)
{
    if (image.format() == QImage::Format_Indexed8)
        return Indexed;
    return image.hasAlphaChannel() ? RgbAlpha : Rgb;
}

// Each row as a filter byte of 0 followed by its samples.
QByteArray rows(const QImage &image, ColourType type)
{
    // The conversion makes the cast to QRgb below valid and gives colours that are not
    // premultiplied by alpha.
    const QImage source = type == Indexed ? image : image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    for (int y = 0; y < source.height(); ++y) {
        bytes.append('\0');
        if (type == Indexed) {
            // The width is used because scan lines may end in padding bytes, which must not reach
            // the file.
            bytes.append(reinterpret_cast<const char *>(source.constScanLine(y)), source.width());
            continue;
        }
        const auto *pixels = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            bytes.append(char(qRed(pixels[x])))
                .append(char(qGreen(pixels[x])))
                .append(char(qBlue(pixels[x])));
            if (type == RgbAlpha)
                bytes.append(char(qAlpha(pixels[x])));
        }
    }
    return bytes;
}

QByteArray compressed(const QByteArray &bytes, int level)
{
    // Starts as the worst-case size of the buffer; compress2() replaces it with the length really
    // written.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray stream(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(stream.data()), &size,
            reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size()), level)
        != Z_OK)
        return QByteArray();
    stream.truncate(qsizetype(size));
    return stream;
}

} // namespace

QByteArray pngFile(const QImage &image, int compression)
{
    const ColourType type = colourTypeOf(image);
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(image.width()));
    appendBigEndian(header, quint32(image.height()));
    header.append(char(8)).append(char(type)).append(3, '\0');
    appendChunk(file, "IHDR", header);
    if (type == Indexed) {
        QByteArray palette;
        QByteArray transparency;
        for (const QRgb colour : image.colorTable()) {
            palette.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
            transparency.append(char(qAlpha(colour)));
        }
        // PNG treats palette entries missing from tRNS as opaque, so trailing 255s can go: alphas
        // 0, 255, 255 shrink to a single byte, and a fully opaque palette writes no tRNS.
        while (transparency.endsWith('\xff'))
            transparency.chop(1);
        appendChunk(file, "PLTE", palette);
        if (!transparency.isEmpty())
            appendChunk(file, "tRNS", transparency);
    }
    const QByteArray stream = compressed(rows(image, type), compression);
    // Even empty input gives a non-empty zlib stream, so empty means failure.
    if (stream.isEmpty())
        return QByteArray();
    appendChunk(file, "IDAT", stream);
    appendChunk(file, "IEND", QByteArray());
    return file;
}

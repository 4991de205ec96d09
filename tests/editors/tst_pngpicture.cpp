/*
 * Checks the decoder from two sides: a picture it takes must equal what QImage reads from the same
 * bytes, and a form it does not take must come back null. The pictures to be taken are mainly the
 * embedded resources and images that Qt saves from a computed pattern. The refused ones are
 * assembled from small chunk builders around a tiny valid indexed picture, so that each shows one
 * reason for refusal. The last test covers the trusted checksum mode, which skips the stream's
 * checksum but must still refuse broken rows.
 */
#include "PngPicture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QResource>
#include <QTest>

// PngPicture stands in for QImage on the embedded pictures: where it decodes a picture it must
// give exactly QImage's image, and it must leave to QImage whatever it does not read.
class TestPngPicture : public QObject
{
    Q_OBJECT
private slots:
    void everyEmbeddedPictureDecodesAsQImageDoes();
    void picturesWrittenByQt_data();
    void picturesWrittenByQt();
    void topRows_data();
    void topRows();
    void formsLeftToQImage_data();
    void formsLeftToQImage();
    void trustedChecksumIsNotComputed();
};

static void compareWithQImage(const QImage &decoded, const QImage &expected)
{
    // A failed check returns from this helper alone: the failure is recorded, but the calling test
    // goes on with its next statement.
    QVERIFY(!decoded.isNull());
    // Format and colour table are compared ahead of the pixels, so that a failure names the
    // property that differs rather than just two unequal images.
    QCOMPARE(decoded.format(), expected.format());
    QCOMPARE(decoded.colorTable(), expected.colorTable());
    QCOMPARE(decoded, expected);
    // QImage's equality does not look at the resolution, so it needs checks of its own.
    QCOMPARE(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
}

// The start-up decodes these with no image plugin only if every one is in a form PngPicture reads.
void TestPngPicture::everyEmbeddedPictureDecodesAsQImageDoes()
{
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/images"), { QStringLiteral("*.png") }, QDir::Files,
             QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QVERIFY2(QResource(path).compressionAlgorithm() == QResource::NoCompression, qPrintable(path));
        const QByteArray bytes = QResource(path).uncompressedData();
        const QImage decoded = PngPicture::decode(bytes);
        QVERIFY2(!decoded.isNull(), qPrintable(path));
        compareWithQImage(decoded, QImage(path));
        // Trusting the checksum must not alter the result for an intact picture.
        QCOMPARE(PngPicture::decode(bytes, PngPicture::Checksum::Trusted), decoded);
        ++pictures;
    }
    // Without this lower bound the test would also pass if the resource directory were missing,
    // since the loop would then run zero times.
    QVERIFY(pictures > 100);
}

// Saves the image in memory. For PNG the quality sets the compression: 100 stores the data
// practically uncompressed, lower values compress harder and -1 takes the default.
static QByteArray png(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", quality);
    return bytes;
}

// A picture whose rows each differ, so that every row filter finds a use.
static QImage varied(QImage::Format format, const QSize &size)
{
    // Pixels are computed in ARGB32 and converted at the end. At (1, 1), for example, red is 37 +
    // 11 = 48, green 1 + 1 = 2, blue 53 and alpha 1 + 7 = 8.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                qRgba((x * 37 + y * 11) & 0xFF, (x * x + y) & 0xFF, (y * 53) & 0xFF, (x + y * 7) & 0xFF));
    }
    if (format == QImage::Format_Indexed8) {
        // The indexed picture is built by hand because a conversion would choose its own palette.
        // The four entries mix full, partial and no transparency, and the modulo keeps each index
        // inside them: row 0 starts 0, 1, 2, 3 and row 1 starts 3, 0, 1, 2.
        QImage indexed(size, QImage::Format_Indexed8);
        indexed.setColorTable(
            { qRgba(0, 0, 0, 0), qRgb(200, 10, 10), qRgba(10, 200, 10, 128), qRgb(10, 10, 200) });
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                indexed.setPixel(x, y, uint((x + y * 3) % 4));
        }
        return indexed;
    }
    return image.convertToFormat(format);
}

void TestPngPicture::picturesWrittenByQt_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("quality");
    // A single pixel has no left or upper neighbour for a row filter to refer to; the other sizes
    // give filters something to work on. Three formats, three sizes and three qualities make 27
    // rows.
    const QSize sizes[] = { QSize(1, 1), QSize(7, 3), QSize(64, 40) };
    for (const QImage::Format format :
        { QImage::Format_Indexed8, QImage::Format_RGB32, QImage::Format_ARGB32 }) {
        for (const QSize &size : sizes) {
            for (const int quality : { 100, 50, -1 }) {
                QTest::addRow(
                    "format %d, %dx%d, quality %d", int(format), size.width(), size.height(), quality)
                    << varied(format, size) << quality;
            }
        }
    }
}

// Qt's own writer picks row filters and compression as libpng does for any program.
void TestPngPicture::picturesWrittenByQt()
{
    QFETCH(QImage, picture);
    QFETCH(int, quality);
    // The reference is QImage's reading of the saved bytes, not the picture passed in, so whatever
    // saving changes cannot count against the decoder.
    const QByteArray bytes = png(picture, quality);
    compareWithQImage(PngPicture::decode(bytes), QImage::fromData(bytes, "PNG"));
}

void TestPngPicture::topRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    const QByteArray font = QResource(QStringLiteral(":/images/font.png")).uncompressedData();
    QTest::newRow("font sheet, Latin table") << font << 264;
    QTest::newRow("font sheet, one row") << font << 1;
    QTest::newRow("font sheet, every row") << font << 1320;
    QTest::newRow("more rows than the picture") << font << 5000;
    // A filtered row can depend on the one above it, so stopping after 13 of 40 rows must still
    // give those rows their final values.
    QTest::newRow("filtered RGB with alpha") << png(varied(QImage::Format_ARGB32, QSize(7, 40)), 50) << 13;
}

// The first rows as the whole picture has them.
void TestPngPicture::topRows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    const QImage whole = PngPicture::decode(bytes);
    const QImage top = PngPicture::decodeTop(bytes, rows);
    // The height is capped because QImage::copy() pads an area reaching past the image with blank
    // rows. Asking for more rows than exist must simply give the whole picture.
    compareWithQImage(top, whole.copy(0, 0, whole.width(), qMin(rows, whole.height())));
    // Zero rows make no image, so null is expected here rather than a picture of height 0.
    QVERIFY(PngPicture::decodeTop(bytes, 0).isNull());
}

static QByteArray chunk(const char *type, const QByteArray &body)
{
    // A PNG chunk is a four-byte length, most significant byte first, then the type, the body and
    // a four-byte checksum. The length counts the body alone: the six-byte palette below gets 00
    // 00 00 06. The type must have at least four characters, since exactly four are copied.
    QByteArray bytes;
    const quint32 length = quint32(body.size());
    bytes.append(char(length >> 24))
        .append(char(length >> 16))
        .append(char(length >> 8))
        .append(char(length));
    bytes.append(type, 4).append(body).append(4, '\0'); // the checksum is not read
    return bytes;
}

static QByteArray header(quint32 width, quint32 height, char depth, char type, char interlace = 0)
{
    // The body is always 13 bytes: two four-byte sides, depth, colour type, compression method,
    // filter method and interlacing. The two methods stay 0, the value PNG defines for them.
    QByteArray body;
    for (const quint32 side : { width, height })
        body.append(char(side >> 24)).append(char(side >> 16)).append(char(side >> 8)).append(char(side));
    body.append(depth).append(type).append('\0').append('\0').append(interlace);
    return chunk("IHDR", body);
}

// rows: each row's filter byte and samples, compressed as a PNG stream.
static QByteArray stream(const QByteArray &rows)
{
    return qCompress(rows).mid(4); // without qCompress's length prefix: the zlib stream itself
}

static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
// Two colours, black at index 0 and white at index 1, so an index of 2 or more lies past the
// palette. The explicit length is needed because the bytes begin with zeros, where a plain C
// string would end.
static const QByteArray palette = chunk("PLTE", QByteArray("\x00\x00\x00\xff\xff\xff", 6));
static const QByteArray imageEnd = chunk("IEND", QByteArray());
// Two pixels of indexed colour in one row, unfiltered.
static const QByteArray indexedRow("\x00\x01\x00", 3);

// The extra chunk goes between palette and picture data, which is where PNG wants a transparency
// chunk. Depth 8 with colour type 3 means one palette index a byte.
static QByteArray indexedPicture(const QByteArray &rows, const QByteArray &extra = QByteArray())
{
    return signature + header(2, 1, 8, 3) + palette + extra + chunk("IDAT", stream(rows)) + imageEnd;
}

// One row of two-colour indices, wide enough to be checked eight at a time.
static QByteArray wideIndexedPicture(const QByteArray &indices)
{
    // The width is the number of indices, and the leading zero byte marks the row as unfiltered,
    // so the decoder sees the indices exactly as given.
    return signature + header(quint32(indices.size()), 1, 8, 3) + palette
        + chunk("IDAT", stream(QByteArray(1, '\0') + indices)) + imageEnd;
}

void TestPngPicture::formsLeftToQImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = indexedPicture(indexedRow);
    // The unaltered picture has to decode; otherwise the rows below could be refused for a reason
    // they all share and prove nothing.
    QVERIFY(!PngPicture::decode(good).isNull());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("signature only") << signature;
    QTest::newRow("no end") << good.chopped(imageEnd.size());
    // The header chunk has 8 bytes of length and type and 13 of body, so keeping 20 bytes after
    // the signature cuts it one byte before its body ends.
    QTest::newRow("chunk longer than the file") << good.left(signature.size() + 20);
    QTest::newRow("no header first") << signature + palette + header(2, 1, 8, 3)
            + chunk("IDAT", stream(indexedRow)) + imageEnd;
    QTest::newRow("no picture data") << signature + header(2, 1, 8, 3) + palette + imageEnd;
    QTest::newRow("indexed without palette")
        << signature + header(2, 1, 8, 3) + chunk("IDAT", stream(indexedRow)) + imageEnd;
    QTest::newRow("interlaced") << signature + header(2, 1, 8, 3, 1) + palette
            + chunk("IDAT", stream(indexedRow)) + imageEnd;
    // The row has the right size for its header: one filter byte and 2 pixels of 3 samples of 2
    // bytes make 13. The sample depth is thus what gets it refused, and the grey, zero-width and
    // too-wide rows are sized to fit in the same way.
    QTest::newRow("16 bits a sample")
        << signature + header(2, 1, 16, 2) + chunk("IDAT", stream(QByteArray(13, '\0'))) + imageEnd;
    QTest::newRow("grey") << signature + header(2, 1, 8, 0) + chunk("IDAT", stream(QByteArray(3, '\0')))
            + imageEnd;
    QTest::newRow("zero width") << signature + header(0, 1, 8, 3) + palette
            + chunk("IDAT", stream(QByteArray(1, '\0'))) + imageEnd;
    QTest::newRow("too wide") << signature + header(8193, 1, 8, 3) + palette
            + chunk("IDAT", stream(QByteArray(8194, '\0'))) + imageEnd;
    QTest::newRow("rows cut short") << indexedPicture(indexedRow.left(2));
    QTest::newRow("rows longer than the picture") << indexedPicture(indexedRow + indexedRow);
    // PNG defines row filters 0 to 4, so 5 is the first unknown one.
    QTest::newRow("unknown row filter") << indexedPicture(QByteArray("\x05\x01\x00", 3));
    QTest::newRow("index past the palette") << indexedPicture(QByteArray("\x00\x02\x00", 3));
    // Nineteen indices make two groups of eight and three left over. Positions 0, 7, 8 and 15 are
    // the edges of the groups and 18 is the last of the rest, so a gap in either way of checking
    // shows. The values run from 2, the first past the palette, through both sides of the top bit
    // to 255.
    QByteArray wide(19, '\1');
    QVERIFY(!PngPicture::decode(wideIndexedPicture(wide)).isNull());
    for (const int at : { 0, 7, 8, 15, 18 }) {
        for (const char index : { '\x02', '\x7f', '\x80', '\xff' }) {
            QByteArray past = wide;
            past[at] = index;
            // Through uchar, since a signed char would name the row for 0x80 as -128.
            QTest::addRow("index %d past the palette at %d of 19", int(uchar(index)), at)
                << wideIndexedPicture(past);
        }
    }
    QTest::newRow("transparency longer than the palette")
        << indexedPicture(indexedRow, chunk("tRNS", QByteArray(3, '\0')));
    QTest::newRow("colour space") << indexedPicture(indexedRow, chunk("sRGB", QByteArray(1, '\0')));
    // A capital first letter marks a chunk as critical, which a reader that does not know it may
    // not skip.
    QTest::newRow("unknown critical chunk") << indexedPicture(indexedRow, chunk("ABCD", QByteArray()));
    QTest::newRow("stream not zlib") << signature + header(2, 1, 8, 3) + palette + chunk("IDAT", indexedRow)
            + imageEnd;
}

void TestPngPicture::formsLeftToQImage()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(PngPicture::decode(bytes).isNull());
    // Trusting the checksum must not loosen any of the other refusals.
    QVERIFY(PngPicture::decode(bytes, PngPicture::Checksum::Trusted).isNull());
}

// A stream whose checksum does not match its bytes is refused, as QImage refuses it, unless
// the checksum is trusted; rows cut short or a stream that is not zlib's are refused either way.
void TestPngPicture::trustedChecksumIsNotComputed()
{
    QByteArray rows = stream(indexedRow);
    // The last byte of a zlib stream belongs to its checksum, so flipping a bit there leaves the
    // compressed rows intact. That is why the trusted decode can still be compared with the
    // undamaged picture.
    rows[rows.size() - 1] = char(rows.back() ^ 0x01);
    const QByteArray damaged = signature + header(2, 1, 8, 3) + palette + chunk("IDAT", rows) + imageEnd;
    QVERIFY(QImage::fromData(damaged, "PNG").isNull());
    QVERIFY(PngPicture::decode(damaged).isNull());
    QCOMPARE(PngPicture::decode(damaged, PngPicture::Checksum::Trusted),
        PngPicture::decode(indexedPicture(indexedRow)));

    // The header split from its stream over two chunks, as a writer may cut it.
    const QByteArray whole = stream(indexedRow);
    // The zlib header is two bytes long, so a first chunk of one byte splits it in the middle.
    const QByteArray split = signature + header(2, 1, 8, 3) + palette + chunk("IDAT", whole.left(1))
        + chunk("IDAT", whole.mid(1)) + imageEnd;
    QCOMPARE(PngPicture::decode(split, PngPicture::Checksum::Trusted), PngPicture::decode(split));
    // Two null images would also compare equal above, so this shows that the split picture really
    // decodes.
    QVERIFY(!PngPicture::decode(split).isNull());
}

QTEST_MAIN(TestPngPicture)
#include "tst_pngpicture.moc"

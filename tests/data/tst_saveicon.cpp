/*
 * Feeds hand-built icon bytes to SaveIcon and checks the images, frame count and bytes it gives
 * back. The bytes start with a 32-byte palette of two-byte colours, low byte first, followed by
 * 128-byte frames of 16 × 16 pixels at four bits each. An additional 32 × 32 one-bit image is
 * expected only when the area is exactly 288 bytes long. iconArea() gives every frame its own
 * shade of red, and frameOf() turns that shade back into a frame number.
 */
#include "SaveIcon.h"

#include <QImage>
#include <QTest>

class TestSaveIcon : public QObject
{
    Q_OBJECT
private slots:
    void emptyIconShowsNothing();
    // Qt Test runs a slot named with the _data suffix first, then calls the matching test once for
    // each row.
    void paletteColours_data();
    void paletteColours();
    void lowNibbleIsLeftPixel();
    void oneFrameIcon();
    void threeFramesByIndex();
    void cutFrameIsNull();
    void additionalImage_data();
    void additionalImage();
};

// An icon area whose frame f is filled with palette colour f + 1; colour n is pure red n.
static QByteArray iconArea(int frames, int size = -1)
{
    QByteArray area(SaveIcon::PaletteSize + SaveIcon::FrameSize * frames, '\0');
    for (int colour = 1; colour <= 3; ++colour)
        area[2 * colour] = char(colour * 8);
    for (int f = 0; f < frames; ++f) {
        // Both nibbles hold the same colour number, so the frame is uniform and frameOf() can
        // sample any pixel: frame 1 is filled with 0x22.
        const char pair = char((f + 1) * 0x11);
        area.replace(SaveIcon::PaletteSize + SaveIcon::FrameSize * f, SaveIcon::FrameSize,
            QByteArray(SaveIcon::FrameSize, pair));
    }
    if (size >= 0)
        area.resize(size);
    return area;
}

// The frame number shown by an image of iconArea(): red 8 × (f + 1) scaled to 8 bits.
static int frameOf(const QImage &image)
{
    const int red = qRed(image.pixel(5, 5));
    for (int f = 0; f < 3; ++f) {
        // Integer division truncates as the expected conversion does: reds 8, 16 and 24 give 65,
        // 131 and 197. Rounding would make the second 132 and match no frame.
        if (red == (f + 1) * 8 * 82258 / 10000)
            return f;
    }
    return -1;
}

void TestSaveIcon::emptyIconShowsNothing()
{
    const SaveIcon icon;
    QCOMPARE(icon.frameCount(), 0);
    QVERIFY(icon.icon(false).isNull());
    QVERIFY(icon.icon(true).isNull());
    QVERIFY(icon.frame(0).isNull());
    QVERIFY(icon.save().isEmpty());
}

void TestSaveIcon::paletteColours_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white-is-254") << 0x7FFF << QColor(254, 254, 254);
    QTest::newRow("red-in-low-bits") << 0x001F << QColor(254, 0, 0);
    QTest::newRow("green-in-middle-bits") << 0x03E0 << QColor(0, 254, 0);
    QTest::newRow("blue-in-high-bits") << 0x7C00 << QColor(0, 0, 254);
    QTest::newRow("top-bit-ignored-opaque-black") << 0x8000 << QColor(0, 0, 0);
    QTest::newRow("colour-0-is-opaque") << 0x0000 << QColor(0, 0, 0);
    // 0x0421 is 1 in each five-bit channel, and 82258 / 10000 truncates to 8; 0x3DEF is 15 in each
    // and gives 123.
    QTest::newRow("one-step-truncates") << 0x0421 << QColor(8, 8, 8);
    QTest::newRow("half") << 0x3DEF << QColor(123, 123, 123);
}

void TestSaveIcon::paletteColours()
{
    QFETCH(int, value);
    QFETCH(QColor, colour);
    // The frame bytes are all zero, so every pixel uses colour 0, the one entry set below.
    QByteArray area(160, '\0');
    area[0] = char(value & 0xFF);
    area[1] = char(value >> 8);
    const SaveIcon icon(area, 1);
    const QImage image = icon.icon(false);
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(QColor::fromRgba(image.pixel(3, 7)), colour);
    QCOMPARE(qAlpha(image.pixel(3, 7)), 255);
}

void TestSaveIcon::lowNibbleIsLeftPixel()
{
    QByteArray area(160, '\0');
    area[2] = char(0x1F); // colour 1 red
    area[5] = char(0x7C); // colour 2 blue
    area[32] = char(0x21); // top row: colour 1, then colour 2
    area[32 + 127] = char(0x02); // bottom row, last byte: colour 2, then colour 0
    const QImage image = SaveIcon(area, 1).icon(false);
    QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), QColor(254, 0, 0));
    QCOMPARE(QColor::fromRgba(image.pixel(1, 0)), QColor(0, 0, 254));
    QCOMPARE(QColor::fromRgba(image.pixel(2, 0)), QColor(0, 0, 0));
    QCOMPARE(QColor::fromRgba(image.pixel(14, 15)), QColor(0, 0, 254));
    QCOMPARE(QColor::fromRgba(image.pixel(15, 15)), QColor(0, 0, 0));
}

void TestSaveIcon::oneFrameIcon()
{
    const QByteArray area = iconArea(1);
    const SaveIcon icon(area, 1);
    QCOMPARE(icon.frameCount(), 1);
    QCOMPARE(frameOf(icon.icon(false)), 0);
    QCOMPARE(icon.frame(0), icon.icon(false));
    QVERIFY(icon.frame(1).isNull());
    QVERIFY(icon.icon(true).isNull());
    QCOMPARE(icon.save(), area);
}

void TestSaveIcon::threeFramesByIndex()
{
    const SaveIcon icon(iconArea(3), 3);
    QCOMPARE(icon.save().size(), 416);
    QCOMPARE(icon.frameCount(), 3);
    QCOMPARE(frameOf(icon.icon(false)), 0);
    QList<int> frames;
    for (int f = 0; f < 3; ++f)
        frames << frameOf(icon.frame(f));
    QCOMPARE(frames, QList<int>({ 0, 1, 2 }));
    QVERIFY(icon.frame(3).isNull());
    QVERIFY(icon.frame(-1).isNull());
}

// Two frames announced, the second one cut short by the end of the bytes.
void TestSaveIcon::cutFrameIsNull()
{
    // 200 bytes hold the palette, the whole first frame and 40 of the second frame's 128 bytes.
    // The count stays as announced, so callers must still check frame() for null.
    const SaveIcon icon(iconArea(2, 200), 2);
    QCOMPARE(icon.frameCount(), 2);
    QCOMPARE(frameOf(icon.frame(0)), 0);
    QVERIFY(icon.frame(1).isNull());
    QCOMPARE(icon.save().size(), 200);
}

void TestSaveIcon::additionalImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ff8-icon-area") << 288 << true;
    QTest::newRow("one-byte-short") << 287 << false;
    QTest::newRow("one-byte-long") << 289 << false;
    QTest::newRow("three-frames") << 416 << false;
}

void TestSaveIcon::additionalImage()
{
    QFETCH(int, size);
    QFETCH(bool, shown);
    QByteArray area = iconArea(1, size);
    // Each row is four bytes, lowest bit leftmost, and a set bit is black: 01 sets pixel 0 and the
    // final 80 sets pixel 31.
    area.replace(160, 4, QByteArray::fromHex("01000080"));
    // Index 287 exists only from 288 bytes up; the 287-byte row ends at 286.
    if (size >= 288)
        area[287] = char(0x80); // bottom row, last pixel
    const QImage image = SaveIcon(area, 1).icon(true);
    QCOMPARE(!image.isNull(), shown);
    if (!shown)
        return;
    QCOMPARE(image.size(), QSize(32, 32));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(image.pixel(0, 0), black);
    for (int x = 1; x <= 30; ++x)
        QCOMPARE(image.pixel(x, 0), white);
    QCOMPARE(image.pixel(31, 0), black);
    QCOMPARE(image.pixel(0, 1), white);
    QCOMPARE(image.pixel(31, 31), black);
    QCOMPARE(image.pixel(30, 31), white);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here, after
// the declaration.
QTEST_MAIN(TestSaveIcon)
#include "tst_saveicon.moc"

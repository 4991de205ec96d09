/*
 * Feeds hand-built icon bytes to SaveIcon and reads the resulting pixmaps back pixel by pixel. An
 * area is a palette of 16-bit colours followed by 16 × 16 frames with two pixels to a byte; a
 * one-frame area can be followed by a 32 × 32 black and white image. iconArea() gives each frame
 * its own flat red and frameOf() turns that red back into a frame number, so the animation tests
 * compare plain numbers. Frames are stepped by hand with nextFrame(), except in the last test,
 * where the shared timer does it.
 */
#include "SaveIcon.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Each _data() slot supplies the rows for the slot it is named after, which QtTest then runs once
// per row.
class TestSaveIcon : public QObject
{
    Q_OBJECT
private slots:
    void emptyIconShowsNothing();
    void paletteColours_data();
    void paletteColours();
    void lowNibbleIsLeftPixel();
    void oneFrameIcon();
    void threeFramesCycleFromFrameOne();
    void cutFrameIsSkipped();
    void additionalImage_data();
    void additionalImage();
    void sharedTimerAnimatesMultiFrameIconsOnly();
};

// An icon area whose frame f is filled with palette colour f + 1; colour n is pure red n.
static QByteArray iconArea(int frames, int size = -1)
{
    // The palette takes 32 bytes and each frame 128, so one frame gives 160 bytes and three give
    // 416.
    QByteArray area(SaveIcon::PaletteSize + SaveIcon::FrameSize * frames, '\0');
    // Sets the low byte of each two-byte colour. The largest value, 24, still fits in the five red
    // bits, so green and blue stay 0.
    for (int colour = 1; colour <= 3; ++colour)
        area[2 * colour] = char(colour * 8);
    for (int f = 0; f < frames; ++f) {
        // Multiplying by 0x11 puts the colour number in both nibbles: frame 1 gives 0x22, two
        // pixels of colour 2. Only colours 1 to 3 are set, so a fourth frame would come out black.
        const char pair = char((f + 1) * 0x11);
        area.replace(SaveIcon::PaletteSize + SaveIcon::FrameSize * f, SaveIcon::FrameSize,
            QByteArray(SaveIcon::FrameSize, pair));
    }
    // Resizing comes last, so a smaller size cuts bytes off the end of the frames; -1 keeps the
    // whole area.
    if (size >= 0)
        area.resize(size);
    return area;
}

// The frame number shown by a pixmap of iconArea(): red 8 × (f + 1) scaled to 8 bits.
static int frameOf(const QPixmap &pixmap)
{
    const int red = qRed(pixmap.toImage().pixel(5, 5));
    // The integer division truncates: reds 8, 16 and 24 become 65, 131 and 197. A red that matches
    // none of them gives -1.
    for (int f = 0; f < 3; ++f) {
        if (red == (f + 1) * 8 * 82258 / 10000)
            return f;
    }
    return -1;
}

void TestSaveIcon::emptyIconShowsNothing()
{
    SaveIcon icon;
    QSignalSpy spy(&icon, &SaveIcon::nextIcon);
    QVERIFY(icon.icon(false).isNull());
    QVERIFY(icon.icon(true).isNull());
    // Stepping an icon that has no frames must not emit the signal.
    icon.nextFrame();
    QCOMPARE(spy.count(), 0);
    QVERIFY(icon.save().isEmpty());
}

void TestSaveIcon::paletteColours_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    // Each five-bit channel is scaled by 8.2258 and truncated: 31 gives 254.99, hence 254, 15
    // gives 123 and 1 gives 8.
    QTest::newRow("white-is-254") << 0x7FFF << QColor(254, 254, 254);
    QTest::newRow("red-in-low-bits") << 0x001F << QColor(254, 0, 0);
    QTest::newRow("green-in-middle-bits") << 0x03E0 << QColor(0, 254, 0);
    QTest::newRow("blue-in-high-bits") << 0x7C00 << QColor(0, 0, 254);
    QTest::newRow("top-bit-ignored-opaque-black") << 0x8000 << QColor(0, 0, 0);
    QTest::newRow("colour-0-is-opaque") << 0x0000 << QColor(0, 0, 0);
    QTest::newRow("one-step-truncates") << 0x0421 << QColor(8, 8, 8);
    QTest::newRow("half") << 0x3DEF << QColor(123, 123, 123);
}

void TestSaveIcon::paletteColours()
{
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QByteArray area(160, '\0');
    // Colours are stored low byte first. The frame bytes are all zero, so every pixel shows colour
    // 0 and any of them can be tested.
    area[0] = char(value & 0xFF);
    area[1] = char(value >> 8);
    const SaveIcon icon(area, 1);
    const QImage image = icon.icon(false).toImage();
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
    const QImage image = SaveIcon(area, 1).icon(false).toImage();
    QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), QColor(254, 0, 0));
    QCOMPARE(QColor::fromRgba(image.pixel(1, 0)), QColor(0, 0, 254));
    QCOMPARE(QColor::fromRgba(image.pixel(2, 0)), QColor(0, 0, 0));
    QCOMPARE(QColor::fromRgba(image.pixel(14, 15)), QColor(0, 0, 254));
    QCOMPARE(QColor::fromRgba(image.pixel(15, 15)), QColor(0, 0, 0));
}

void TestSaveIcon::oneFrameIcon()
{
    const QByteArray area = iconArea(1);
    SaveIcon icon(area, 1);
    QSignalSpy spy(&icon, &SaveIcon::nextIcon);
    QCOMPARE(frameOf(icon.icon(false)), 0);
    QVERIFY(icon.icon(true).isNull());
    icon.nextFrame();
    // With a single frame the step wraps straight back to frame 0, and the signal is still
    // emitted.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(frameOf(spy.at(0).at(0).value<QPixmap>()), 0);
    QCOMPARE(icon.save(), area);
}

void TestSaveIcon::threeFramesCycleFromFrameOne()
{
    SaveIcon icon(iconArea(3), 3);
    QCOMPARE(icon.save().size(), 416);
    QCOMPARE(frameOf(icon.icon(false)), 0);
    QSignalSpy spy(&icon, &SaveIcon::nextIcon);
    QList<int> frames;
    // Frame 0 is on show before any step, so the first step gives 1 and the third wraps to 0.
    for (int i = 0; i < 4; ++i) {
        icon.nextFrame();
        frames << frameOf(icon.icon(false));
    }
    QCOMPARE(frames, QList<int>({ 1, 2, 0, 1 }));
    QCOMPARE(spy.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(frameOf(spy.at(i).at(0).value<QPixmap>()), frames.at(i));
}

void TestSaveIcon::cutFrameIsSkipped()
{
    // 200 bytes hold the palette, all of frame 0 and only 40 of the 128 bytes of frame 1.
    SaveIcon icon(iconArea(2, 200), 2);
    QSignalSpy spy(&icon, &SaveIcon::nextIcon);
    QCOMPARE(frameOf(icon.icon(false)), 0);
    icon.nextFrame();
    // The step does land on the cut frame: the icon is null and nothing is emitted until the next
    // step wraps to frame 0.
    QVERIFY(icon.icon(false).isNull());
    QCOMPARE(spy.count(), 0);
    icon.nextFrame();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(frameOf(spy.at(0).at(0).value<QPixmap>()), 0);
}

void TestSaveIcon::additionalImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shown");
    // A 32 × 32 image at one bit per pixel takes 128 bytes, which after the 160 of a one-frame
    // area makes 288. The length must match exactly.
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
    // The lowest bit is the leftmost pixel and a set bit is black, so 01 and 80 blacken only the
    // two ends of the top row.
    area.replace(160, 4, QByteArray::fromHex("01000080"));
    if (size >= 288)
        area[287] = char(0x80); // bottom row, last pixel
    const QPixmap pixmap = SaveIcon(area, 1).icon(true);
    QCOMPARE(!pixmap.isNull(), shown);
    if (!shown)
        return;
    const QImage image = pixmap.toImage();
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

void TestSaveIcon::sharedTimerAnimatesMultiFrameIconsOnly()
{
    SaveIcon still(iconArea(1), 1);
    SaveIcon animated(iconArea(3), 3);
    QTimer *timer = SaveIcon::timer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 160);
    QSignalSpy stillSpy(&still, &SaveIcon::nextIcon);
    QSignalSpy animatedSpy(&animated, &SaveIcon::nextIcon);
    // Waiting runs the event loop so that the timer can fire. Both signals must have arrived
    // before at(1) is read below.
    QTRY_VERIFY_WITH_TIMEOUT(animatedSpy.count() >= 2, 5000);
    QCOMPARE(frameOf(animatedSpy.at(0).at(0).value<QPixmap>()), 1);
    QCOMPARE(frameOf(animatedSpy.at(1).at(0).value<QPixmap>()), 2);
    // oneFrameIcon() shows that a direct nextFrame() call does emit, so zero here means the timer
    // never stepped this icon.
    QCOMPARE(stillSpy.count(), 0);
    QCOMPARE(SaveIcon::timer(), timer);
}

QTEST_MAIN(TestSaveIcon)
#include "tst_saveicon.moc"

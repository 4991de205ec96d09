/*
 * Checks the process-wide clock that picks which frame of an animated save icon is shown. Each
 * test builds icons from synthetic bytes in which every frame is one flat red, so a single pixel
 * read back identifies the frame. The clock is shared and keeps its position between tests, so
 * expectations are relative to the frame showing at the start. Most tests step it by hand; the
 * last lets its timer run.
 */
#include "IconAnimation.h"
#include "SaveIcon.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

class TestIconAnimation : public QObject
{
    Q_OBJECT
private slots:
    void oneClockForTheProcess();
    void threeFramesCycleFromTheNextStep();
    void stillIconsKeepTheirFrame();
    void cutFrameShowsNothing();
    void clockAdvancesByItself();
};

namespace {

// An icon area whose frame f is filled with palette colour f + 1; colour n is pure red n.
QByteArray iconArea(int frames, int size = -1)
{
    QByteArray area(SaveIcon::PaletteSize + SaveIcon::FrameSize * frames, '\0');
    // Only the low byte of each two-byte entry is set, giving reds 8, 16 and 24.
    for (int colour = 1; colour <= 3; ++colour)
        area[2 * colour] = char(colour * 8);
    for (int f = 0; f < frames; ++f) {
        // Two 4-bit pixels share a byte, so frame 1 is filled with 0x22, colour 2 twice.
        const char pair = char((f + 1) * 0x11);
        area.replace(SaveIcon::PaletteSize + SaveIcon::FrameSize * f, SaveIcon::FrameSize,
            QByteArray(SaveIcon::FrameSize, pair));
    }
    if (size >= 0)
        area.resize(size);
    return area;
}

// The frame number shown by an image of iconArea(), -1 for none.
int frameOf(const QImage &image)
{
    if (image.isNull())
        return -1;
    const int red = qRed(image.pixel(5, 5));
    for (int f = 0; f < 3; ++f) {
        // Integer division gives 65, 131 and 197 for frames 0, 1 and 2.
        if (red == (f + 1) * 8 * 82258 / 10000)
            return f;
    }
    return -1;
}

int shownFrame(const SaveIcon &icon)
{
    return frameOf(IconAnimation::shared().frameOf(icon));
}

} // namespace

void TestIconAnimation::oneClockForTheProcess()
{
    IconAnimation &animation = IconAnimation::shared();
    QCOMPARE(&IconAnimation::shared(), &animation);
    QVERIFY(animation.timer().isActive());
    QCOMPARE(animation.timer().interval(), 160);
}

void TestIconAnimation::threeFramesCycleFromTheNextStep()
{
    const SaveIcon icon(iconArea(3), 3);
    const int first = shownFrame(icon);
    QVERIFY(first >= 0);
    // No event loop runs in this test, so the timer cannot add steps to the four made by hand.
    QSignalSpy spy(&IconAnimation::shared(), &IconAnimation::advanced);
    QList<int> frames;
    for (int i = 0; i < 4; ++i) {
        IconAnimation::shared().advance();
        frames << shownFrame(icon);
    }
    QCOMPARE(frames, QList<int>({ (first + 1) % 3, (first + 2) % 3, first, (first + 1) % 3 }));
    QCOMPARE(spy.count(), 4);
}

void TestIconAnimation::stillIconsKeepTheirFrame()
{
    const SaveIcon still(iconArea(1), 1);
    const SaveIcon none;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(shownFrame(still), 0);
        QVERIFY(IconAnimation::shared().frameOf(none).isNull());
        IconAnimation::shared().advance();
    }
}

void TestIconAnimation::cutFrameShowsNothing()
{
    const SaveIcon icon(iconArea(2, 200), 2);
    QList<int> frames;
    for (int i = 0; i < 2; ++i) {
        frames << shownFrame(icon);
        IconAnimation::shared().advance();
    }
    // The clock may start on either frame, so the order is dropped before comparing.
    std::sort(frames.begin(), frames.end());
    QCOMPARE(frames, QList<int>({ -1, 0 }));
}

void TestIconAnimation::clockAdvancesByItself()
{
    const SaveIcon animated(iconArea(3), 3);
    QSignalSpy spy(&IconAnimation::shared(), &IconAnimation::advanced);
    QList<int> frames { shownFrame(animated) };
    // Declared after frames, so it is destroyed first and disconnects the lambda before its
    // captures go.
    QObject context;
    connect(&IconAnimation::shared(), &IconAnimation::advanced, &context,
        [&] { frames << shownFrame(animated); });
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 5000);
    QCOMPARE(frames.at(1), (frames.at(0) + 1) % 3);
    QCOMPARE(frames.at(2), (frames.at(0) + 2) % 3);
}

QTEST_MAIN(TestIconAnimation)
#include "tst_iconanimation.moc"

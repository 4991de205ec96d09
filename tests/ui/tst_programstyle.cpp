/*
 * Draws the same thing twice, once with ProgramStyle and once with the base style it wraps, and
 * compares the images pixel by pixel. scrollBarPicture() and painted() make those images, so that
 * the style is the one thing that differs between the two sides. Qt Test runs the slots in the
 * order of their declaration, which the thread test relies on: a large picture painted by an
 * earlier test could already have started the threads it counts.
 */
#include "ProgramStyle.h"
#include "ThreadCount.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

// The style defers the extension buttons' icons: what it gives must draw as the base style's
// own icon, at every size asked, and every other icon is the base style's. It paints scroll
// bars in bands: the same pixels as the base style, without Qt's paint threads.
class TestProgramStyle : public QObject
{
    Q_OBJECT
private slots:
    // First: it needs a process whose paint threads have not started yet.
    void scrollBarPaintsOnTheCallingThread();
    void scrollBarsDrawAsTheBaseStyle_data();
    void scrollBarsDrawAsTheBaseStyle();
    void scrollBarWidgetDrawsAsTheBaseStyle();
    void iconsDrawAsTheBaseStyle_data();
    void iconsDrawAsTheBaseStyle();
};

// The picture of a scroll bar of the given size, drawn by style on an opaque canvas.
static QImage scrollBarPicture(const QStyle &style, Qt::Orientation orientation, const QSize &size, int value,
    QStyle::SubControls pressed = QStyle::SC_None)
{
    QScrollBar bar(orientation);
    bar.resize(size);
    bar.setRange(0, 1000);
    bar.setPageStep(100);
    bar.setValue(value);
    QStyleOptionSlider option;
    // initFrom() resets the state and the rectangle from the widget, so it must come before the
    // flags and values set below.
    option.initFrom(&bar);
    option.rect = QRect(QPoint(0, 0), size);
    option.orientation = orientation;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    // The pressed part is both the active control and, further down, the reason for the sunken
    // state; SC_None leaves the bar idle.
    option.activeSubControls = pressed;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (pressed != QStyle::SC_None)
        option.state |= QStyle::State_Sunken;
    // A new QImage holds undefined pixels: without the fill, two equal drawings could differ.
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return canvas;
}

void TestProgramStyle::scrollBarPaintsOnTheCallingThread()
{
    ProgramStyle style;
    const QSize tall(16, 600);
    const int before = threadCount();
    // A process has at least one thread, so a lower count means that counting failed and the
    // comparisons would prove nothing.
    QVERIFY(before > 0);
    scrollBarPicture(style, Qt::Vertical, tall, 400, QStyle::SC_ScrollBarSlider);
    QCOMPARE(threadCount(), before);
    // The base style alone starts paint threads for the same picture.
    scrollBarPicture(*style.baseStyle(), Qt::Vertical, tall, 400, QStyle::SC_ScrollBarSlider);
    // Shows that the picture is large enough to start threads; with a small one the check above
    // would pass whatever the style did.
    QVERIFY(threadCount() > before);
}

void TestProgramStyle::scrollBarsDrawAsTheBaseStyle_data()
{
    // The enum and flag values travel as int and are turned back in the test.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pressed");
    QTest::newRow("tall, at the top") << int(Qt::Vertical) << QSize(16, 600) << 0 << int(QStyle::SC_None);
    // 577 is a prime number, so equal bands of more than one pixel row cannot fill this height
    // exactly.
    QTest::newRow("tall, handle pressed")
        << int(Qt::Vertical) << QSize(16, 577) << 640 << int(QStyle::SC_ScrollBarSlider);
    // 1000 is the maximum of the range, which brings the handle up against the pressed arrow.
    QTest::newRow("tall, arrow pressed")
        << int(Qt::Vertical) << QSize(16, 200) << 1000 << int(QStyle::SC_ScrollBarAddLine);
    QTest::newRow("short") << int(Qt::Vertical) << QSize(16, 60) << 500 << int(QStyle::SC_None);
    QTest::newRow("horizontal") << int(Qt::Horizontal) << QSize(600, 16) << 300 << int(QStyle::SC_None);
}

void TestProgramStyle::scrollBarsDrawAsTheBaseStyle()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(int, pressed);
    ProgramStyle style;
    const auto along = Qt::Orientation(orientation);
    const auto active = QStyle::SubControls(pressed);
    QCOMPARE(scrollBarPicture(style, along, size, value, active),
        scrollBarPicture(*style.baseStyle(), along, size, value, active));
}

// Leaves a margin of two pixels on each side, a 16 × 16 icon on a 20 × 20 canvas, so that a
// shifted or overflowing drawing shows.
static QImage painted(const QIcon &icon, const QSize &size)
{
    QImage canvas(size + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(2, 2), size));
    return canvas;
}

// Through a widget's own painting, at an offset in its window, part of it repainted.
void TestProgramStyle::scrollBarWidgetDrawsAsTheBaseStyle()
{
    ProgramStyle style;
    const auto picture = [](QStyle *drawing) {
        QWidget window;
        window.resize(60, 640);
        auto *bar = new QScrollBar(Qt::Vertical, &window);
        bar->setStyle(drawing);
        bar->setGeometry(21, 17, 16, 600);
        bar->setRange(0, 90);
        bar->setValue(30);
        // The whole window is drawn at value 30, then rows 200 to 499 alone at value 60, over the
        // same picture and in their own place. The result mixes both states, so a partial repaint
        // that strays outside its region is seen.
        QImage whole = window.grab().toImage();
        bar->setValue(60);
        QPainter painter(&whole);
        window.render(&painter, QPoint(0, 200), QRegion(0, 200, 60, 300));
        return whole;
    };
    QCOMPARE(picture(&style), picture(style.baseStyle()));
}

void TestProgramStyle::iconsDrawAsTheBaseStyle_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<QSize>("size");
    QTest::newRow("menu bar extension, 16") << QStyle::SP_ToolBarHorizontalExtensionButton << QSize(16, 16);
    QTest::newRow("menu bar extension, 32") << QStyle::SP_ToolBarHorizontalExtensionButton << QSize(32, 32);
    QTest::newRow("tool bar extension") << QStyle::SP_ToolBarVerticalExtensionButton << QSize(16, 16);
    // The control row: an icon that the style leaves to its base.
    QTest::newRow("not deferred") << QStyle::SP_DialogOkButton << QSize(16, 16);
}

void TestProgramStyle::iconsDrawAsTheBaseStyle()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(QSize, size);
    ProgramStyle style;
    const QIcon deferred = style.standardIcon(which);
    const QIcon direct = style.baseStyle()->standardIcon(which);
    QCOMPARE(deferred.isNull(), direct.isNull());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
    QCOMPARE(deferred.actualSize(size), direct.actualSize(size));
    QCOMPARE(deferred.pixmap(size).toImage(), direct.pixmap(size).toImage());
    QCOMPARE(
        deferred.pixmap(size, QIcon::Disabled).toImage(), direct.pixmap(size, QIcon::Disabled).toImage());
    // Painting an icon and asking for its pixmap are separate calls on its engine, so both are
    // compared.
    QCOMPARE(painted(deferred, size), painted(direct, size));
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"

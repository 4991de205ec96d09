#include "ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

// The style defers the extension buttons' icons: what it gives must draw as the base style's
// own icon, at every size asked, and every other icon is the base style's.
class TestProgramStyle : public QObject
{
    Q_OBJECT
private slots:
    void iconsDrawAsTheBaseStyle_data();
    void iconsDrawAsTheBaseStyle();
};

static QImage painted(const QIcon &icon, const QSize &size)
{
    QImage canvas(size + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(2, 2), size));
    return canvas;
}

void TestProgramStyle::iconsDrawAsTheBaseStyle_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<QSize>("size");
    QTest::newRow("menu bar extension, 16") << QStyle::SP_ToolBarHorizontalExtensionButton << QSize(16, 16);
    QTest::newRow("menu bar extension, 32") << QStyle::SP_ToolBarHorizontalExtensionButton << QSize(32, 32);
    QTest::newRow("tool bar extension") << QStyle::SP_ToolBarVerticalExtensionButton << QSize(16, 16);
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
    QCOMPARE(painted(deferred, size), painted(direct, size));
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"

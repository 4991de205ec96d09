/*
 * Checks that GameFont serves its sheet and the cells cut from it for the font chosen, without
 * decoding or cutting again while the choice stays the same. A QImage's cacheKey() identifies its
 * pixel data, so equal keys mean the kept image was returned. The choice is shared by the whole
 * program: every test sets it before reading, and those that turn the smooth font on turn it off
 * again.
 */
#include "GameFont.h"

#include <QPainter>
#include <QTest>

// The font sheet is the largest picture the slot rows draw: it is decoded once for the font
// chosen, however often the choice is told again.
class TestGameFont : public QObject
{
    Q_OBJECT
private slots:
    void sameChoiceKeepsTheDecodedSheet();
    void otherChoiceShowsTheOtherSheet();
    void cellsAreCutFromTheChosenSheet_data();
    void cellsAreCutFromTheChosenSheet();
};

void TestGameFont::sameChoiceKeepsTheDecodedSheet()
{
    GameFont::setHighResolution(false);
    const qint64 decoded = GameFont::fontSheet().cacheKey();
    GameFont::setHighResolution(false);
    QCOMPARE(GameFont::fontSheet().cacheKey(), decoded);
    QCOMPARE(GameFont::fontSheet(), QImage(QStringLiteral(":/images/font.png")));
}

void TestGameFont::otherChoiceShowsTheOtherSheet()
{
    GameFont::setHighResolution(true);
    QCOMPARE(GameFont::fontSheet(), QImage(QStringLiteral(":/images/fonthr.png")));
    const qint64 decoded = GameFont::fontSheet().cacheKey();
    GameFont::setHighResolution(true);
    QCOMPARE(GameFont::fontSheet().cacheKey(), decoded);
    GameFont::setHighResolution(false);
    QCOMPARE(GameFont::fontSheet(), QImage(QStringLiteral(":/images/font.png")));
}

void TestGameFont::cellsAreCutFromTheChosenSheet_data()
{
    QTest::addColumn<bool>("highResolution");
    QTest::addColumn<QRect>("area");
    QTest::newRow("another letter") << false << QRect(24 * 10, 24 * 3, 24, 24);
    QTest::newRow("a letter") << false << QRect(24 * 5, 24 * 2, 24, 24);
    QTest::newRow("a letter, smooth sheet") << true << QRect(24 * 5, 24 * 2, 24, 24);
}

// A cell blends as the same cut of the sheet does, and follows the font chosen.
void TestGameFont::cellsAreCutFromTheChosenSheet()
{
    QFETCH(bool, highResolution);
    QFETCH(QRect, area);
    // A cell is first fetched under the opposite choice, so a cell kept from that font and wrongly
    // returned after the switch would be caught.
    GameFont::setHighResolution(!highResolution);
    const QImage other = GameFont::fontCell(area);
    GameFont::setHighResolution(highResolution);
    const QImage cell = GameFont::fontCell(area);
    QCOMPARE(cell.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(cell, GameFont::fontSheet().copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(GameFont::fontCell(area).cacheKey(), cell.cacheKey());
    QVERIFY(cell != other);

    QImage onSheet(area.size(), QImage::Format_ARGB32_Premultiplied);
    // The opaque coloured ground makes transparent and half-transparent pixels count: both ways of
    // drawing must blend to the same result.
    onSheet.fill(qRgb(40, 80, 120));
    QImage onCell = onSheet;
    QPainter(&onSheet).drawImage(QPoint(0, 0), GameFont::fontSheet(), area);
    QPainter(&onCell).drawImage(QPoint(0, 0), cell);
    QCOMPARE(onCell, onSheet);
    GameFont::setHighResolution(false);
}

// QImage and a QPainter on an image work without a GUI application, so a plain QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestGameFont)
#include "tst_gamefont.moc"

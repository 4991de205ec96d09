#include "GameFont.h"

#include <QTest>

// The font sheet is the largest picture the slot rows draw: it is decoded once for the font
// chosen, however often the choice is told again.
class TestGameFont : public QObject
{
    Q_OBJECT
private slots:
    void sameChoiceKeepsTheDecodedSheet();
    void otherChoiceShowsTheOtherSheet();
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

QTEST_GUILESS_MAIN(TestGameFont)
#include "tst_gamefont.moc"

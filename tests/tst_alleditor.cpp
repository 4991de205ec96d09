/*
 * Checks that a tabbed hexadecimal editor shows the right slice of a save block and writes typed
 * digits straight back into it. Each test builds its own Page, picks a tab or calls fillPage, then
 * compares the view with the block the editor was filled with. The editor works through the
 * pointer given to fill, so the tests read results from that block and never call a save step.
 * Slices are given as offset and length within 4944 bytes.
 */
#include "AllEditor.h"
#include "HexView.h"
#include "PageTestData.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {
// One editor already filled with its own block. The editor keeps using data after the constructor
// returns, so a Page must stay in place while a test uses it.
struct Page
{
    AllEditor editor;
    GameData data = randomGameData(8);
    SavePreview preview = SavePreview(SavePreviewSize, '\x11');

    Page() { editor.fill(&data, &preview); }
    QTabBar *tabs() { return editor.findChild<QTabBar *>(QStringLiteral("tabs")); }
    HexView *view() { return editor.findChild<HexView *>(QStringLiteral("hexView")); }
};
} // namespace

class TestAllEditor : public QObject
{
    Q_OBJECT
private slots:
    void tabsShowTheirAreas_data();
    void tabsShowTheirAreas();
    void outOfRangeTabsShowTheWholeBlock_data();
    void outOfRangeTabsShowTheWholeBlock();
    void digitGoesIntoTheCopyAtOnce_data();
    void digitGoesIntoTheCopyAtOnce();
    void editsSurviveSwitchingTabs();
    void fillPageShowsTheCopyAgain();
    void refillKeepsTheTabAndShowsTheNewCopy();
};

// Neighbouring areas pin each other's bounds: Divers 2 ends at 3200 + 144 = 3344, where Données
// field starts, and that one ends at 3344 + 1536 = 4880, where the last 64 bytes begin.
void TestAllEditor::tabsShowTheirAreas_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::newRow("tout") << 0 << QStringLiteral("Tout") << 0 << 4944;
    QTest::newRow("divers-1") << 1 << QStringLiteral("Divers 1") << 2724 << 32;
    QTest::newRow("divers-2") << 2 << QStringLiteral("Divers 2") << 3200 << 144;
    QTest::newRow("inconnu") << 3 << QStringLiteral("Inconnu") << 2304 << 400;
    QTest::newRow("donnees-field") << 4 << QStringLiteral("Données field") << 3344 << 1536;
    QTest::newRow("chocobo-world") << 5 << QStringLiteral("Chocobo World") << 4880 << 64;
}

void TestAllEditor::tabsShowTheirAreas()
{
    QFETCH(int, tab);
    QFETCH(int, offset);
    QFETCH(int, length);
    Page page;
    QCOMPARE(page.tabs()->count(), int(AllEditor::TabCount));
    QTEST(page.tabs()->tabText(tab), "text");
    page.tabs()->setCurrentIndex(tab);
    QCOMPARE(page.view()->data(), page.data.mid(offset, length));
    // A fresh tab puts the cursor back at the start, which the typing tests rely on to know which
    // byte they change.
    QCOMPARE(page.view()->cursorPosition(), HexLayout::Position());
}

// -1 is left out on purpose: it redraws the current tab, as fillPageShowsTheCopyAgain checks.
void TestAllEditor::outOfRangeTabsShowTheWholeBlock_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("six") << 6;
    QTest::newRow("minus-two") << -2;
    QTest::newRow("large") << 1000;
}

void TestAllEditor::outOfRangeTabsShowTheWholeBlock()
{
    QFETCH(int, tab);
    Page page;
    // Starting from the 64-byte tab makes sure the whole block seen afterwards comes from fillPage
    // and not from the tab shown first.
    page.tabs()->setCurrentIndex(AllEditor::ChocoboWorld);
    page.editor.fillPage(tab);
    QCOMPARE(page.view()->data(), page.data);
}

void TestAllEditor::digitGoesIntoTheCopyAtOnce_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("offset");
    QTest::newRow("chocobo-world-address-0-is-byte-4880") << int(AllEditor::ChocoboWorld) << 4880;
    QTest::newRow("divers-1-address-0-is-byte-2724") << int(AllEditor::Misc1) << 2724;
    QTest::newRow("tout-address-0-is-byte-0") << int(AllEditor::Everything) << 0;
}

void TestAllEditor::digitGoesIntoTheCopyAtOnce()
{
    QFETCH(int, tab);
    QFETCH(int, offset);
    Page page;
    page.tabs()->setCurrentIndex(tab);
    GameData expected = page.data;
    QSignalSpy changed(page.view(), &HexView::dataChanged);

    // One digit replaces only the high half of the byte: 0x37 would become 0xA7, and the B that
    // follows makes it 0xAB. Each digit must signal once and reach the data without waiting for
    // the pair.
    QTest::keyClicks(page.view(), QStringLiteral("A"));
    QCOMPARE(changed.count(), 1);
    expected[offset] = char((expected.at(offset) & 0x0F) | 0xA0);
    QCOMPARE(page.data, expected);

    QTest::keyClicks(page.view(), QStringLiteral("B"));
    QCOMPARE(changed.count(), 2);
    expected[offset] = char(0xAB);
    QCOMPARE(page.data, expected);
    QCOMPARE(page.data.size(), GameDataSize);
}

void TestAllEditor::editsSurviveSwitchingTabs()
{
    Page page;
    QTest::keyClicks(page.view(), QStringLiteral("12"));
    page.tabs()->setCurrentIndex(AllEditor::FieldData);
    // Address 0 of this tab is byte 3344 of the block, where the whole-block tab must find 0x34.
    QTest::keyClicks(page.view(), QStringLiteral("34"));
    page.tabs()->setCurrentIndex(AllEditor::Everything);
    QCOMPARE(quint8(page.view()->data().at(0)), quint8(0x12));
    QCOMPARE(quint8(page.view()->data().at(3344)), quint8(0x34));
    page.tabs()->setCurrentIndex(AllEditor::FieldData);
    QCOMPARE(quint8(page.view()->data().at(0)), quint8(0x34));
    QCOMPARE(page.data.size(), GameDataSize);
}

void TestAllEditor::fillPageShowsTheCopyAgain()
{
    Page page;
    page.tabs()->setCurrentIndex(AllEditor::Misc2);
    // Written behind the editor's back, so the view can only show it after a redraw.
    page.data[3200] = char(0x77);
    page.editor.fillPage(-1);
    QCOMPARE(page.view()->data(), page.data.mid(3200, 144));
    page.data[3201] = char(0x66);
    page.editor.fillPage();
    QCOMPARE(page.view()->data(), page.data.mid(3200, 144));
}

void TestAllEditor::refillKeepsTheTabAndShowsTheNewCopy()
{
    Page page;
    page.tabs()->setCurrentIndex(AllEditor::Unknown);
    GameData other = randomGameData(9);
    page.editor.fill(&other, &page.preview);
    QCOMPARE(page.tabs()->currentIndex(), int(AllEditor::Unknown));
    QCOMPARE(page.view()->data(), other.mid(2304, 400));
    // After the refill the first block must be out of reach: the digit lands in the new one.
    const GameData before = page.data;
    QTest::keyClicks(page.view(), QStringLiteral("f"));
    QCOMPARE(page.data, before);
    QCOMPARE(quint8(other.at(2304)) >> 4, 0xF);
}

QTEST_MAIN(TestAllEditor)
#include "tst_alleditor.moc"

/*
 * Drives an AllEditor filled from an EditSession and checks that its tab bar, hexadecimal view and
 * status line agree with the session. A tab picks an area of the game state, the view shows that
 * slice, and a typed digit goes through the view into the session, which announces it with
 * changed(). The tests type into the view or write into the session, then compare the two sides.
 * Widgets are found by object name, so renaming tabs, hexView or hexStatus breaks the tests.
 */
#include "AllEditor.h"
#include "EditSession.h"
#include "FieldFormatting.h"
#include "HexView.h"
#include "PageTestData.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {
// An editor already filled from a session with random game data and a preview of 0x11 bytes; data
// and preview keep the loaded bytes for comparison. Members are built in the order declared and
// destroyed in reverse, so data exists when the constructor body uses it, and the session goes
// before the editor.
struct Page
{
    AllEditor editor;
    EditSession session;
    const GameData data = randomGameData(8);
    const SavePreview preview = SavePreview(SavePreviewSize, '\x11');

    Page()
    {
        session.load(preview, data);
        editor.fill(&session);
    }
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
    void digitGoesIntoTheSessionAtOnce_data();
    void digitGoesIntoTheSessionAtOnce();
    void editsSurviveSwitchingTabs();
    void sessionWritesShowAtOnce();
    void refillKeepsTheTabAndShowsTheNewSession();
    void statusLineFollowsTheCursorAndTheTab();
};

// Offsets and lengths are bytes from the start of the game state. The tabs are not in byte order:
// Inconnu covers 2304 to 2703, ahead of Divers 1 at 2724. Chocobo World ends the block: 4880 + 64
// = 4944, the length of Tout.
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
    // The braces hold commas, so the extra parentheses keep the macro from reading them as more
    // arguments.
    QCOMPARE(page.view()->area(), (ByteField { GameBlock::GameData, offset, length }));
    QCOMPARE(page.view()->data(), page.data.mid(offset, length));
    QCOMPARE(page.view()->cursorPosition(), HexLayout::Position());
}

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
    QCOMPARE(AllEditor::area(tab), (ByteField { GameBlock::GameData, 0, GameDataSize }));
    // Starting on a partial area means that the whole block can only come from showTab().
    page.tabs()->setCurrentIndex(AllEditor::ChocoboWorld);
    page.editor.showTab(tab);
    QCOMPARE(page.view()->data(), page.data);
}

void TestAllEditor::digitGoesIntoTheSessionAtOnce_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("offset");
    QTest::newRow("chocobo-world-address-0-is-byte-4880") << int(AllEditor::ChocoboWorld) << 4880;
    QTest::newRow("divers-1-address-0-is-byte-2724") << int(AllEditor::Misc1) << 2724;
    QTest::newRow("tout-address-0-is-byte-0") << int(AllEditor::Everything) << 0;
}

void TestAllEditor::digitGoesIntoTheSessionAtOnce()
{
    QFETCH(int, tab);
    QFETCH(int, offset);
    Page page;
    page.tabs()->setCurrentIndex(tab);
    GameData expected = page.data;
    QSignalSpy changed(&page.session, &EditSession::changed);
    // Each digit differs from the half it replaces, so that each one is a write.
    const auto typed = quint8(~quint8(expected.at(offset)));
    // A stored 0x3A gives 0xC5, typed as c and then 5. The width of 2 keeps a leading zero, so the
    // first character is the high half.
    const QString digits = QStringLiteral("%1").arg(typed, 2, 16, QLatin1Char('0'));

    QTest::keyClicks(page.view(), digits.left(1));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<GameBlock>(), GameBlock::GameData);
    // The signal counts from the start of the block, not from the tab's area.
    QCOMPARE(changed.at(0).at(1).toInt(), offset);
    QCOMPARE(changed.at(0).at(2).toInt(), 1);
    // After the first digit the low half is still the old one: 0x3A becomes 0xCA, and the second
    // digit makes it 0xC5.
    expected[offset] = char((expected.at(offset) & 0x0F) | (typed & 0xF0));
    QCOMPARE(page.session.gameData(), expected);

    QTest::keyClicks(page.view(), digits.mid(1));
    QCOMPARE(changed.count(), 2);
    expected[offset] = char(typed);
    QCOMPARE(page.session.gameData(), expected);
    QCOMPARE(page.session.gameData().size(), GameDataSize);
    QCOMPARE(page.session.preview(), page.preview);
}

void TestAllEditor::editsSurviveSwitchingTabs()
{
    Page page;
    QTest::keyClicks(page.view(), QStringLiteral("12"));
    page.tabs()->setCurrentIndex(AllEditor::FieldData);
    // Address 0 of this tab is byte 3344, where the whole block has to show the edit.
    QTest::keyClicks(page.view(), QStringLiteral("34"));
    page.tabs()->setCurrentIndex(AllEditor::Everything);
    QCOMPARE(quint8(page.view()->data().at(0)), quint8(0x12));
    QCOMPARE(quint8(page.view()->data().at(3344)), quint8(0x34));
    page.tabs()->setCurrentIndex(AllEditor::FieldData);
    QCOMPARE(quint8(page.view()->data().at(0)), quint8(0x34));
    QCOMPARE(page.session.gameData().size(), GameDataSize);
}

// Bytes written into the session by another page are the ones the view shows, with no
// step to fill it again.
void TestAllEditor::sessionWritesShowAtOnce()
{
    Page page;
    page.tabs()->setCurrentIndex(AllEditor::Misc2);
    page.session.write(GameBlock::GameData, 3200, QByteArray(1, '\x77'));
    QCOMPARE(page.view()->data(), page.session.gameData().mid(3200, 144));
    QCOMPARE(quint8(page.view()->data().at(0)), quint8(0x77));
    page.session.write(GameBlock::GameData, 3201, QByteArray(1, '\x66'));
    QCOMPARE(page.view()->data(), page.session.gameData().mid(3200, 144));
}

void TestAllEditor::refillKeepsTheTabAndShowsTheNewSession()
{
    Page page;
    page.tabs()->setCurrentIndex(AllEditor::Unknown);
    EditSession other;
    const GameData otherData = randomGameData(9);
    other.load(page.preview, otherData);
    page.editor.fill(&other);
    QCOMPARE(page.tabs()->currentIndex(), int(AllEditor::Unknown));
    QCOMPARE(page.view()->data(), otherData.mid(2304, 400));
    // The digit goes into the high half of byte 2304 of the new session. The first session keeps
    // its bytes, so the editor no longer writes there.
    QTest::keyClicks(page.view(), QStringLiteral("f"));
    QCOMPARE(page.session.gameData(), page.data);
    QCOMPARE(quint8(other.gameData().at(2304)) >> 4, 0xF);
}

// The offsets count from the tab's area, the game state and the save's block.
void TestAllEditor::statusLineFollowsTheCursorAndTheTab()
{
    Page page;
    auto *status = page.editor.findChild<QLabel *>(QStringLiteral("hexStatus"));
    QVERIFY(status);
    // Divers 2 starts at 3200, which is 0x0C80; the offset in the save's block is 0x1D0 more,
    // 0x0E50. Key_Down moves one row of 16 bytes, adding 0x10 to all three.
    page.tabs()->setCurrentIndex(AllEditor::Misc2);
    QVERIFY2(status->text().startsWith(
                 QStringLiteral("Zone 0x0000 · état du jeu 0x0C80 · bloc de 8 Kio 0x0E50 ·")),
        qPrintable(status->text()));
    QTest::keyClick(page.view(), Qt::Key_Down);
    QVERIFY2(status->text().startsWith(
                 QStringLiteral("Zone 0x0010 · état du jeu 0x0C90 · bloc de 8 Kio 0x0E60 ·")),
        qPrintable(status->text()));
    // The checks above leave out the end of the line; this one ties the whole label to the view's
    // own text.
    QCOMPARE(status->text(), page.view()->statusText());
}

QTEST_MAIN(TestAllEditor)
#include "tst_alleditor.moc"

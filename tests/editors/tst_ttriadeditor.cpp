/*
 * Tests the card page against the raw bytes of a session. A test prepares the game data, loads it
 * into the session and fills the page, then acts on widgets found by object name and compares the
 * session's bytes at fixed offsets. Data must flow both ways: an edit is written at once to its
 * own field and no other, and a write into the session appears on the page without being written
 * back. Random data and a second session are used to show that displaying, browsing or switching
 * sessions changes nothing.
 */
#include "Bytes.h"
#include "Data.h"
#include "EditSession.h"
#include "SessionFixtures.h"
#include "SpinBoxDelegate.h"
#include "SpinBoxTyping.h"
#include "TTriadEditor.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

using PageEdit = std::function<void(TTriadEditor *)>;
// Lets a data row hold a function, so that addColumn() and QFETCH can carry the edits and checks
// below.
Q_DECLARE_METATYPE(PageEdit)

class TestTTriadEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void ordinaryCardByte_data();
    void ordinaryCardByte();
    void uncheckedCardKeepsItsCopies();
    void ownerTexts_data();
    void ownerTexts();
    void ownerChosenThroughTheDelegate();
    void countEditedThroughTheDelegate();
    void rareKnownBits();
    void tradeRuleStoredAtOnce();
    void lastRulesHideTheTradeGroup_data();
    void lastRulesHideTheTradeGroup();
    void rulesOfTheShownEntryWrittenAtOnce();
    void squallAll();
    void qtyAll();
    void selectAllCards();
    void largestGamesCounter();
    void secondSaveWhileTrabiaShown();
    void combosHoldEveryByte_data();
    void combosHoldEveryByte();
    void modelsStayConsistent();
    void oneEditWritesOneField_data();
    void oneEditWritesOneField();
    void sessionWritesShowAtOnce_data();
    void sessionWritesShowAtOnce();

private:
    template <typename T> T *child(const char *name)
    {
        return findPageChild<T>(page.get(), QLatin1String(name));
    }
    QStandardItemModel *cards()
    {
        // Column 0 holds the card's name with its known box, column 1 the number of copies. The
        // rare cards' model below has the owner in column 1.
        return qobject_cast<QStandardItemModel *>(child<QTreeView>("cardView")->model());
    }
    QStandardItemModel *rare()
    {
        return qobject_cast<QStandardItemModel *>(child<QTreeView>("rareView")->model());
    }
    QRadioButton *trade(int value)
    {
        // The value is the number kept in the low three bits of a region's trade byte.
        return findPageChild<QRadioButton>(page.get(), QStringLiteral("trade%1").arg(value));
    }
    QCheckBox *rule(int bit)
    {
        // Rules are independent flags, one box for each bit from 0 to 7.
        return findPageChild<QCheckBox>(page.get(), QStringLiteral("rule%1").arg(bit));
    }

    // Loads data into the session and shows it.
    void fillPage()
    {
        // The preview is left at zeros because the tests using this look at the game data alone.
        session.load(SavePreview(SavePreviewSize, '\0'), data);
        page->fill(&session);
    }
    // Reads the session anew on each call. Edits on the page go there and not into the data
    // member, which keeps the state that was loaded.
    GameData stored() const { return session.gameData(); }

    std::unique_ptr<TTriadEditor> page;
    // Kept from one test to the next, while the page and the data are renewed by init(); each
    // load() replaces its content.
    EditSession session;
    // The game state the next fillPage() loads.
    GameData data;
};

namespace {
// Offsets into the game data. Rules and trade have one byte for each of eight regions, so row 7 is
// at 3623 and 3631, and the two last-rules entries, rows 8 and 9, follow at 3632 and 3633.
constexpr int RegionRules = 3616;
constexpr int RegionTrade = 3624;
constexpr int LastRules1 = 3632;
// The card fields follow one another: 77 count bytes from 4752 to 4828, 33 owner bytes from 4829
// to 4861, then five bytes of known bits from 4862. The games counter takes two bytes from 4868.
constexpr int Cards = 4752;
constexpr int RareOwners = 4829;
constexpr int RareKnown = 4862;
constexpr int Games = 4868;
constexpr int BalambRow = 0;
constexpr int TrabiaRow = 2;
} // namespace

void TestTTriadEditor::initTestCase()
{
    // 110 names: 77 for the ordinary cards, 0 to 76, and 33 for the rare ones, 77 to 109.
    Data::cards.clear();
    for (int c = 0; c < 110; ++c)
        Data::cards.append(QStringLiteral("Carte %1").arg(c));
    Data::locations = { QStringLiteral("???") };
    for (int l = 1; l < 256; ++l)
        Data::locations.append(QStringLiteral("Lieu %1").arg(l));
}

void TestTTriadEditor::init()
{
    // A new page for every data row, so no selection or shown session is left over from the row
    // before.
    page = std::make_unique<TTriadEditor>();
    data = GameData(GameDataSize, '\0');
}

void TestTTriadEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("browseRules");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("random-%u", seed) << seed << false;
        QTest::addRow("random-%u-every-rules-entry-visited", seed) << seed << true;
    }
}

// Filling the page, browsing the rules and reloading the session write nothing, into
// this session or the one shown before.
void TestTTriadEditor::untouchedRoundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(bool, browseRules);
    EditSession first;
    first.load(randomPreview(seed + 1000), randomGameData(seed + 1000));
    const GameData firstOriginal = first.gameData();
    page->fill(&first);
    // Leaves another entry than the first open, so that showing the next session has to move the
    // selection while the first session's boxes are still on the page.
    child<QListWidget>("rulesList")->setCurrentRow(5);

    data = randomGameData(seed);
    const GameData original = data;
    const SavePreview preview = randomPreview(seed);
    // The spy is in place before the first load, so neither loading nor filling may announce a
    // change.
    QSignalSpy changed(&session, &EditSession::changed);
    session.load(preview, data);
    page->fill(&session);
    if (browseRules) {
        // Goes through all ten entries backwards and ends on 7, so the reload below happens while
        // an entry other than the first is shown.
        for (int row = 9; row >= 0; --row)
            child<QListWidget>("rulesList")->setCurrentRow(row);
        child<QListWidget>("rulesList")->setCurrentRow(7);
    }
    session.load(preview, data);
    // Compares by offset, so a failure lists which bytes were touched.
    QCOMPARE(differingOffsets(stored(), original), QList<int>());
    QCOMPARE(session.preview(), preview);
    QCOMPARE(sessionChanges(changed), QList<SessionChange>());
    QCOMPARE(differingOffsets(first.gameData(), firstOriginal), QList<int>());
}

void TestTTriadEditor::ordinaryCardByte_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("count");
    // The top bit says whether the card is known and the low seven bits count the copies: 0x85 is
    // 0x80 + 5, known with 5 copies. The cards used include the first, 0, and the last, 76.
    QTest::newRow("0x85-known-5-copies") << 0 << 0x85 << true << QStringLiteral("5");
    QTest::newRow("0x05-unknown-5-copies") << 40 << 0x05 << false << QStringLiteral("5");
    QTest::newRow("0xff-known-127-copies") << 76 << 0xff << true << QStringLiteral("127");
    QTest::newRow("0x80-known-none") << 12 << 0x80 << true << QStringLiteral("0");
}

void TestTTriadEditor::ordinaryCardByte()
{
    QFETCH(int, card);
    QFETCH(int, byte);
    QFETCH(bool, known);
    QFETCH(QString, count);
    Bytes::setU8(data, Cards + card, quint8(byte));
    fillPage();
    QCOMPARE(cards()->rowCount(), 77);
    QCOMPARE(cards()->item(card, 0)->text(), QStringLiteral("Carte %1").arg(card));
    QCOMPARE(cards()->item(card, 0)->checkState(), known ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(cards()->item(card, 1)->text(), count);
    QCOMPARE(cards()->item(card, 1)->data(SpinBoxDelegate::EditorKindRole).toInt(),
        int(SpinBoxDelegate::CardCountKind));
    // The name must not open an editor; its known state is changed through the check box instead.
    QVERIFY(!(cards()->item(card, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(child<QTreeView>("cardView")->header()->sectionResizeMode(0), QHeaderView::Stretch);
}

void TestTTriadEditor::uncheckedCardKeepsItsCopies()
{
    Bytes::setU8(data, Cards, 0x85);
    fillPage();
    cards()->item(0, 0)->setCheckState(Qt::Unchecked);
    // Clearing the box clears bit 7 alone: 0x85 becomes 0x05 and the five copies stay.
    QCOMPARE(int(Bytes::u8(stored(), Cards)), 0x05);
}

void TestTTriadEditor::ownerTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0-used") << 0 << QStringLiteral("Utilisée");
    QTest::newRow("240-squall") << 240 << QStringLiteral("Squall");
    QTest::newRow("2-unknown-place") << 2 << QStringLiteral("???");
    QTest::newRow("1-a-place") << 1 << QStringLiteral("Lieu 250");
    QTest::newRow("255-a-place") << 255 << QStringLiteral("Lieu 1");
}

void TestTTriadEditor::ownerTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The last rare card: row 32 is card 77 + 32 = 109, and its owner is the 33rd owner byte.
    Bytes::setU8(data, RareOwners + 32, quint8(code));
    fillPage();
    QCOMPARE(rare()->rowCount(), 33);
    QCOMPARE(rare()->item(32, 0)->text(), QStringLiteral("Carte 109"));
    QCOMPARE(rare()->item(32, 1)->text(), text);
    QCOMPARE(rare()->item(32, 1)->data(SpinBoxDelegate::IdRole).toInt(), code);
    QCOMPARE(rare()->item(32, 1)->data(SpinBoxDelegate::EditorKindRole).toInt(),
        int(SpinBoxDelegate::CardOwnerKind));
}

void TestTTriadEditor::ownerChosenThroughTheDelegate()
{
    Bytes::setU8(data, RareOwners + 4, 240);
    fillPage();
    auto *view = child<QTreeView>("rareView");
    QVERIFY(qobject_cast<SpinBoxDelegate *>(view->itemDelegate()));
    QCOMPARE(view->editTriggers(), QAbstractItemView::DoubleClicked);

    const QModelIndex owner = rare()->index(4, 1);
    QWidget parent;
    // The parent is declared first, so the editor is destroyed before it. In the opposite order
    // the parent would delete its child and the pointer would then delete it again.
    std::unique_ptr<QWidget> editor(
        view->itemDelegate()->createEditor(&parent, QStyleOptionViewItem(), owner));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    // setEditorData() is not called here: createEditor() alone must already put the combo on the
    // stored code.
    QCOMPARE(combo->currentIndex(), 240);
    combo->setCurrentIndex(0);
    view->itemDelegate()->setModelData(combo, rare(), owner);
    // The commit changes the model, and the page must carry that change on into the session.
    QCOMPARE(int(Bytes::u8(stored(), RareOwners + 4)), 0);
}

void TestTTriadEditor::countEditedThroughTheDelegate()
{
    Bytes::setU8(data, Cards + 3, 0x82);
    fillPage();
    auto *view = child<QTreeView>("cardView");
    const QModelIndex count = cards()->index(3, 1);
    QWidget parent;
    std::unique_ptr<QWidget> editor(
        view->itemDelegate()->createEditor(&parent, QStyleOptionViewItem(), count));
    auto *spin = qobject_cast<QSpinBox *>(editor.get());
    QVERIFY(spin);
    view->itemDelegate()->setEditorData(spin, count);
    QCOMPARE(spin->value(), 2);
    spin->setValue(99);
    view->itemDelegate()->setModelData(spin, cards(), count);
    // The delegate works on the count alone, so the page has to put the known bit back: 0x82 with
    // a new count of 99 becomes 0x80 + 99 = 0xe3.
    QCOMPARE(int(Bytes::u8(stored(), Cards + 3)), 0x80 | 99);
}

void TestTTriadEditor::rareKnownBits()
{
    // Only bit 0 of the fifth byte belongs to a card (the 33rd); the others are kept.
    Bytes::setU8(data, RareKnown + 4, 0xfe);
    // Row j of the rare cards is bit j % 8 of byte j / 8, so 0x04 in the second byte is bit 2, row
    // 10.
    Bytes::setU8(data, RareKnown + 1, 0x04);
    fillPage();
    QCOMPARE(rare()->item(10, 0)->checkState(), Qt::Checked);
    QCOMPARE(rare()->item(32, 0)->checkState(), Qt::Unchecked);
    rare()->item(32, 0)->setCheckState(Qt::Checked);
    rare()->item(10, 0)->setCheckState(Qt::Unchecked);
    rare()->item(0, 0)->setCheckState(Qt::Checked);
    // Setting bit 0 turns 0xfe into 0xff, which shows that the seven other bits were kept.
    QCOMPARE(int(Bytes::u8(stored(), RareKnown + 4)), 0xff);
    QCOMPARE(int(Bytes::u8(stored(), RareKnown + 1)), 0);
    QCOMPARE(int(Bytes::u8(stored(), RareKnown)), 0x01);
}

// The trade rule chosen is written at once, its other bits kept; leaving the entry writes
// nothing more.
void TestTTriadEditor::tradeRuleStoredAtOnce()
{
    // 0x1B is 0x18 + 3: trade rule 3 with two higher bits set that are not part of it. Choosing
    // rule 1 must give 0x18 + 1 = 0x19.
    Bytes::setU8(data, RegionTrade + BalambRow, 0x1B);
    fillPage();
    QVERIFY(trade(3)->isChecked());
    QCOMPARE(trade(3)->text(), QStringLiteral("Direct"));
    // isHidden() is used because the page is never shown here, and isVisible() would be false for
    // any of its widgets.
    QVERIFY(!child<QGroupBox>("tradeGroup")->isHidden());

    trade(1)->setChecked(true);
    rule(7)->setChecked(true);
    QCOMPARE(int(Bytes::u8(stored(), RegionTrade + BalambRow)), 0x19);
    QCOMPARE(int(Bytes::u8(stored(), RegionRules + BalambRow)), 0x80);
    const GameData edited = stored();
    child<QListWidget>("rulesList")->setCurrentRow(1);
    QCOMPARE(differingOffsets(stored(), edited), QList<int>());
    // Coming back reads the boxes from the bytes again, which shows that the edits were stored and
    // not merely left on display.
    child<QListWidget>("rulesList")->setCurrentRow(BalambRow);
    QVERIFY(trade(1)->isChecked());
    QVERIFY(rule(7)->isChecked());
}

void TestTTriadEditor::lastRulesHideTheTradeGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("last-rules-1") << 8 << QStringLiteral("Dernières règles (1)");
    QTest::newRow("last-rules-2") << 9 << QStringLiteral("Dernières règles (2)");
}

void TestTTriadEditor::lastRulesHideTheTradeGroup()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    // Row 8 maps to offset 3632 and row 9 to 3633. The byte 0x25 has bits 0, 2 and 5 set.
    Bytes::setU8(data, LastRules1 + row - 8, 0x25);
    // Sets all eight boxes for the entry shown first, so that any box not refreshed on the change
    // of entry would be noticed.
    Bytes::setU8(data, RegionRules + BalambRow, 0xff);
    fillPage();
    auto *list = child<QListWidget>("rulesList");
    QCOMPARE(list->count(), 10);
    QCOMPARE(list->item(row)->text(), text);
    list->setCurrentRow(row);
    QVERIFY(child<QGroupBox>("tradeGroup")->isHidden());
    for (int bit = 0; bit < 8; ++bit)
        QCOMPARE(rule(bit)->isChecked(), bool(0x25 & (1 << bit)));

    rule(1)->setChecked(true);
    list->setCurrentRow(TrabiaRow);
    // 0x25 with bit 1 added is 0x27.
    QCOMPARE(int(Bytes::u8(stored(), LastRules1 + row - 8)), 0x27);
    QVERIFY(!child<QGroupBox>("tradeGroup")->isHidden());
}

void TestTTriadEditor::rulesOfTheShownEntryWrittenAtOnce()
{
    // Trade rule 0 with all the higher bits set; choosing rule 6 must give 0xf8 + 6 = 0xfe. Row 7
    // is the last region, the last entry with a trade group.
    Bytes::setU8(data, RegionTrade + 7, 0xf8);
    fillPage();
    child<QListWidget>("rulesList")->setCurrentRow(7);
    rule(0)->setChecked(true);
    trade(6)->setChecked(true);
    QCOMPARE(int(Bytes::u8(stored(), RegionRules + 7)), 0x01);
    QCOMPARE(int(Bytes::u8(stored(), RegionTrade + 7)), 0xfe);
}

void TestTTriadEditor::squallAll()
{
    data = randomGameData(3);
    fillPage();
    child<QPushButton>("squallButton")->click();
    for (int j = 0; j < 33; ++j)
        QCOMPARE(rare()->item(j, 1)->text(), QStringLiteral("Squall"));
    // 240 is the owner code shown as "Squall". Exactly the 33 owner bytes are compared.
    QCOMPARE(stored().mid(RareOwners, 33), QByteArray(33, char(240)));
}

void TestTTriadEditor::qtyAll()
{
    data = randomGameData(4);
    const GameData original = data;
    fillPage();
    // 127 fills the seven count bits, so one more would run into the known bit.
    child<QSpinBox>("bulkCount")->setValue(127);
    QCOMPARE(child<QSpinBox>("bulkCount")->maximum(), 127);
    child<QPushButton>("qtyAllButton")->click();
    // The known bit of each card is taken from the data as it was loaded: 0x85 becomes 0xff and
    // 0x05 becomes 0x7f.
    for (int c = 0; c < 77; ++c)
        QCOMPARE(int(Bytes::u8(stored(), Cards + c)), (Bytes::u8(original, Cards + c) & 0x80) | 127);
}

void TestTTriadEditor::selectAllCards()
{
    data = randomGameData(5);
    const GameData original = data;
    fillPage();
    child<QCheckBox>("selectAllCards")->setChecked(true);
    child<QCheckBox>("selectAllRare")->setChecked(true);
    for (int c = 0; c < 77; ++c)
        QCOMPARE(int(Bytes::u8(stored(), Cards + c)), Bytes::u8(original, Cards + c) | 0x80);
    // The 33 rare cards take four whole bytes and bit 0 of a fifth, which is checked separately.
    QCOMPARE(stored().mid(RareKnown, 4), QByteArray(4, '\xff'));
    QVERIFY(Bytes::bit(stored(), RareKnown + 4, 0));

    child<QCheckBox>("selectAllCards")->setChecked(false);
    child<QCheckBox>("selectAllRare")->setChecked(false);
    for (int c = 0; c < 77; ++c)
        QCOMPARE(int(Bytes::u8(stored(), Cards + c)), Bytes::u8(original, Cards + c) & 0x7f);
    QCOMPARE(stored().mid(RareKnown, 4), QByteArray(4, '\0'));
    // The upper seven bits of the fifth byte belong to no card and must come through both bulk
    // changes as they were loaded.
    QCOMPARE(int(Bytes::u8(stored(), RareKnown + 4)), Bytes::u8(original, RareKnown + 4) & 0xfe);
}

void TestTTriadEditor::largestGamesCounter()
{
    // The largest value of the two-byte field. A spin box with a lower maximum would show less and
    // could write the smaller number back.
    Bytes::setU16(data, Games, 65535);
    fillPage();
    QCOMPARE(child<QSpinBox>("games")->value(), 65535);
    QCOMPARE(Bytes::u16(stored(), Games), quint16(65535));
}

// Edits go into the session shown when they are made; a second session shown on the page
// opens on Balamb and gets nothing of them.
void TestTTriadEditor::secondSaveWhileTrabiaShown()
{
    EditSession first;
    first.load(SavePreview(SavePreviewSize, '\0'), GameData(GameDataSize, '\0'));
    page->fill(&first);
    auto *list = child<QListWidget>("rulesList");
    list->setCurrentRow(TrabiaRow);
    rule(2)->setChecked(true);
    trade(4)->setChecked(true);
    // Two edits must touch exactly two bytes, 3618 and 3626.
    QCOMPARE(differingOffsets(first.gameData(), GameData(GameDataSize, '\0')),
        QList<int>({ RegionRules + TrabiaRow, RegionTrade + TrabiaRow }));
    // The two bytes are equal for different reasons: rule 2 is the flag 1 << 2, while the trade
    // byte holds the number 4.
    QCOMPARE(int(Bytes::u8(first.gameData(), RegionRules + TrabiaRow)), 0x04);
    QCOMPARE(int(Bytes::u8(first.gameData(), RegionTrade + TrabiaRow)), 0x04);
    const GameData firstEdited = first.gameData();

    data = randomGameData(9);
    // 0x41 has bits 0 and 6 set. In the trade byte 0x0A the low three bits are 2 and the 8 is a
    // bit outside the rule.
    Bytes::setU8(data, RegionRules + BalambRow, 0x41);
    Bytes::setU8(data, RegionTrade + BalambRow, 0x0A);
    const GameData original = data;
    fillPage();
    QCOMPARE(list->currentRow(), BalambRow);
    for (int bit = 0; bit < 8; ++bit)
        QCOMPARE(rule(bit)->isChecked(), bool(0x41 & (1 << bit)));
    QVERIFY(trade(2)->isChecked());
    // The Trabia boxes still held the first session's edits when this one was shown; they must not
    // be stored here as the selection moves away.
    QCOMPARE(Bytes::u8(stored(), RegionRules + TrabiaRow), Bytes::u8(original, RegionRules + TrabiaRow));
    QCOMPARE(Bytes::u8(stored(), RegionTrade + TrabiaRow), Bytes::u8(original, RegionTrade + TrabiaRow));

    list->setCurrentRow(TrabiaRow);
    QCOMPARE(differingOffsets(stored(), original), QList<int>());
    // Toggled rather than set, because the byte is random and the box may already be checked.
    rule(2)->setChecked(!rule(2)->isChecked());
    QCOMPARE(differingOffsets(first.gameData(), firstEdited), QList<int>());
    QCOMPARE(differingOffsets(stored(), original), QList<int>({ RegionRules + TrabiaRow }));
}

void TestTTriadEditor::combosHoldEveryByte_data()
{
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    // The offsets are those of the single byte behind each list. A code without a name shows its
    // number, so any stored byte can be displayed and kept.
    QTest::newRow("last-region-0") << QByteArray("lastRegion1") << 3634 << 0 << QStringLiteral("0");
    QTest::newRow("last-region-3-trabia")
        << QByteArray("lastRegion2") << 3635 << 3 << QStringLiteral("Trabia");
    QTest::newRow("queen-8-esthar-city") << QByteArray("queen") << 3639 << 8 << QStringLiteral("Esthar City");
    QTest::newRow("queen-9-number") << QByteArray("queen") << 3639 << 9 << QStringLiteral("9");
    QTest::newRow("region-8-esthar") << QByteArray("region") << 3640 << 8 << QStringLiteral("Esthar");
    QTest::newRow("region-255-number") << QByteArray("region") << 3640 << 255 << QStringLiteral("255");
    QTest::newRow("special-0-minimog") << QByteArray("special") << 3644 << 0 << QStringLiteral("MiniMog");
    QTest::newRow("special-5-all") << QByteArray("special") << 3644 << 5 << QStringLiteral("Toutes");
    QTest::newRow("special-6-number") << QByteArray("special") << 3644 << 6 << QStringLiteral("6");
}

void TestTTriadEditor::combosHoldEveryByte()
{
    QFETCH(QByteArray, combo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, text);
    Bytes::setU8(data, offset, quint8(byte));
    fillPage();
    auto *box = child<QComboBox>(combo.constData());
    QCOMPARE(box->count(), 256);
    QCOMPARE(box->currentText(), text);
    // Picks the next row as the new value. Row 255 is the last, so from there the choice wraps to
    // 0.
    box->setCurrentIndex(byte == 255 ? 0 : byte + 1);
    QCOMPARE(int(Bytes::u8(stored(), offset)), byte == 255 ? 0 : byte + 1);
}

void TestTTriadEditor::modelsStayConsistent()
{
    fillPage();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    const auto watch = [&testers](QAbstractItemModel *model) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    };
    watch(cards());
    watch(rare());
    watch(child<QListWidget>("rulesList")->model());
    for (const char *name : { "lastRegion1", "lastRegion2", "queen", "region", "special" })
        watch(child<QComboBox>(name)->model());

    // Loads after the testers are attached, so the refresh of the shown page is checked along with
    // the bulk changes. The page's functions are called directly here, not through their buttons.
    session.load(SavePreview(SavePreviewSize, '\0'), randomGameData(11));
    page->selectAll1(true);
    page->selectAll2(false);
    page->qtyAll();
    page->squallAll();
    child<QListWidget>("rulesList")->setCurrentRow(9);
    QCOMPARE(stored().mid(RareOwners, 33), QByteArray(33, char(240)));
}

void TestTTriadEditor::oneEditWritesOneField_data()
{
    // Edits get the page as an argument: this function runs before init() builds the page for a
    // row, so widgets can be looked up only when the edit is run.
    QTest::addColumn<PageEdit>("edit");
    QTest::addColumn<QList<int>>("offsets");
    const auto cards = [](TTriadEditor *p) {
        return qobject_cast<QStandardItemModel *>(
            p->findChild<QTreeView *>(QStringLiteral("cardView"))->model());
    };
    const auto rare = [](TTriadEditor *p) {
        return qobject_cast<QStandardItemModel *>(
            p->findChild<QTreeView *>(QStringLiteral("rareView"))->model());
    };
    QTest::newRow("card-5-known-toggled") << PageEdit([cards](TTriadEditor *p) {
        QStandardItem *name = cards(p)->item(5, 0);
        name->setCheckState(name->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }) << QList<int> { Cards + 5 };
    // Card 20 is in byte 20 / 8 = 2 of the known bits, at offset 4864.
    QTest::newRow("rare-card-20-known-toggled") << PageEdit([rare](TTriadEditor *p) {
        QStandardItem *name = rare(p)->item(20, 0);
        name->setCheckState(name->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }) << QList<int> { RareKnown + 20 / 8 };
    QTest::newRow("balamb-rule-3-toggled") << PageEdit([](TTriadEditor *p) {
        auto *box = p->findChild<QCheckBox *>(QStringLiteral("rule3"));
        box->setChecked(!box->isChecked());
    }) << QList<int> { RegionRules + BalambRow };
    QTest::newRow("queen-chosen") << PageEdit([](TTriadEditor *p) {
        auto *combo = p->findChild<QComboBox *>(QStringLiteral("queen"));
        // Chooses whichever of rows 3 and 4 is not current, so the random byte is certain to
        // change.
        combo->setCurrentIndex(combo->currentIndex() == 3 ? 4 : 3);
    }) << QList<int> { 3639 };
    QTest::newRow("games-typed-1234") << PageEdit([](TTriadEditor *p) {
        typeValue(p->findChild<QSpinBox *>(QStringLiteral("games")), QStringLiteral("1234"), Finish::Enter);
    }) << QList<int> { Games, Games + 1 };
    QTest::newRow("degeneration-typed-7") << PageEdit([](TTriadEditor *p) {
        typeValue(
            p->findChild<QSpinBox *>(QStringLiteral("degeneration")), QStringLiteral("7"), Finish::FocusOut);
    }) << QList<int> { 3642 };
}

// On random bytes, one edit changes the bytes of its own field and no other, and the
// session says so for every write.
void TestTTriadEditor::oneEditWritesOneField()
{
    QFETCH(PageEdit, edit);
    QFETCH(QList<int>, offsets);
    data = randomGameData(77);
    // Values the edits are sure to change.
    Bytes::setU16(data, Games, 4321);
    // The starting values make sure that each expected byte differs: the games counter goes from
    // 4321, 0x10E1, to 1234, 0x04D2, which changes both its bytes, and here 200 becomes 7.
    Bytes::setU8(data, 3642, 200);
    const GameData original = data;
    fillPage();
    QSignalSpy changed(&session, &EditSession::changed);
    edit(page.get());
    QCOMPARE(differingOffsets(stored(), original), offsets);
    QVERIFY(!changed.isEmpty());
    for (const SessionChange &change : sessionChanges(changed)) {
        QCOMPARE(change.block, GameBlock::GameData);
        // Each announced write must lie wholly inside the field. A two-byte write of the counter
        // at 4868 ends at 4869, the last offset listed.
        QVERIFY(change.offset >= offsets.first() && change.offset + change.length - 1 <= offsets.last());
    }
}

void TestTTriadEditor::sessionWritesShowAtOnce_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PageEdit>("check");
    // 0xa8 is 0x80 + 40, a known card with 40 copies. The checks use the page through this object
    // when they are called, after init() has built it.
    QTest::newRow("card-9-known-with-40-copies")
        << Cards + 9 << QByteArray(1, '\xa8') << PageEdit([this](TTriadEditor *) {
               QCOMPARE(cards()->item(9, 0)->checkState(), Qt::Checked);
               QCOMPARE(cards()->item(9, 1)->text(), QStringLiteral("40"));
           });
    QTest::newRow("rare-card-3-owned-by-squall")
        << RareOwners + 3 << QByteArray(1, '\xf0') << PageEdit([this](TTriadEditor *) {
               QCOMPARE(rare()->item(3, 1)->text(), QStringLiteral("Squall"));
               QCOMPARE(rare()->item(3, 1)->data(SpinBoxDelegate::IdRole).toInt(), 240);
           });
    // The only bit set is bit 0 of the fifth byte; row 31, the top bit of the fourth byte, must
    // stay clear.
    QTest::newRow("rare-card-32-known")
        << RareKnown + 4 << QByteArray(1, '\x01') << PageEdit([this](TTriadEditor *) {
               QCOMPARE(rare()->item(32, 0)->checkState(), Qt::Checked);
               QCOMPARE(rare()->item(31, 0)->checkState(), Qt::Unchecked);
           });
    // Nine bytes from 3616: 0x81 sets Balamb's rules 0 and 7, seven zeros cover the other regions'
    // rules, and 0x0c lands on Balamb's trade byte at 3624, where its low three bits give 4.
    QTest::newRow("balamb-rules-and-trade-in-one-write")
        << RegionRules + BalambRow << QByteArray(1, '\x81') + QByteArray(7, '\0') + QByteArray(1, '\x0c')
        << PageEdit([this](TTriadEditor *) {
               QVERIFY(rule(0)->isChecked());
               QVERIFY(rule(7)->isChecked());
               QVERIFY(!rule(1)->isChecked());
               QVERIFY(trade(4)->isChecked());
           });
    QTest::newRow("queen-in-winhill") << 3639 << QByteArray(1, '\x04') << PageEdit([this](TTriadEditor *) {
        QCOMPARE(child<QComboBox>("queen")->currentText(), QStringLiteral("Winhill"));
    });
    // The counter is stored low byte first: 01 02 is 1 + 2 * 256 = 513.
    QTest::newRow("games-played-513")
        << Games << QByteArray::fromHex("0102")
        << PageEdit([this](TTriadEditor *) { QCOMPARE(child<QSpinBox>("games")->value(), 513); });
    // Two neighbouring one-byte fields in one write: 0x0b at 3641 is 11 and 0x0c at 3642 is 12.
    QTest::newRow("indicator-and-degeneration")
        << 3641 << QByteArray::fromHex("0b0c") << PageEdit([this](TTriadEditor *) {
               QCOMPARE(child<QSpinBox>("indicator")->value(), 11);
               QCOMPARE(child<QSpinBox>("degeneration")->value(), 12);
           });
}

// A write into the session at bytes the page shows, as the hexadecimal view makes it,
// shows at once and is the only change.
void TestTTriadEditor::sessionWritesShowAtOnce()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(PageEdit, check);
    fillPage();
    QVERIFY(session.write(GameBlock::GameData, offset, bytes));
    // A failed comparison leaves just the check function, so the test goes on to the comparison
    // below even then.
    check(page.get());
    // The same bytes are put into the loaded copy. If the session still equals it, the page has
    // written nothing back while updating its widgets.
    data.replace(offset, bytes.size(), bytes);
    QCOMPARE(differingOffsets(stored(), data), QList<int>());
}

QTEST_MAIN(TestTTriadEditor)
#include "tst_ttriadeditor.moc"

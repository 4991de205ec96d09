/*
 * Checks GfEditor, a page that lists the GFs and one more entry for shared values, against the
 * bytes of the EditSession behind it. Most tests build a block, open it in a Page, act on widgets
 * found by name, and compare the whole block with an expected copy, so a stray write anywhere in
 * it fails. Stored bytes must survive being shown, and edits must reach the session at once or,
 * for level and EXP being typed, when the typing is finished. The ability tests follow one GF
 * through its list, its forgotten list and the two dialogs, which are run by a callback instead of
 * by hand.
 */
#include "Abilities.h"
#include "Data.h"
#include "EditSession.h"
#include "FF8Text.h"
#include "GfEditor.h"
#include "NameField.h"
#include "PageEdits.h"
#include "SpinBoxTyping.h"
#include "records/GfRecord.h"
#include "records/MiscRecord.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// GF 0 learns 48 in slot 9 and 49 in slot 10; 50 is outside its row.
constexpr int Gf = 0;
constexpr int SlotAbility = 48;
constexpr int SlotOfSlotAbility = 9;
constexpr int OtherSlotAbility = 49;
// Has no slot in GF 0, so it has no AP and no cost: the page can list it as learned or not list
// it, but cannot put it among the forgotten ones.
constexpr int ExtraAbility = 50;

// The columns of the ability list.
constexpr int ApColumn = 2;
// Column 0 holds the identifier and column 1 the icon and name; these two are written as plain
// numbers below.
constexpr int LearnedColumn = 3;

// Both sides of a block compare go through this, so equal text means equal bytes and a mismatch is
// reported as readable pairs.
QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

// Changes the bits of the field and puts the rest of the byte back as it was, so expected blocks
// can be built on random data too.
void setBit(GameData &data, const BitField &field, bool on)
{
    const int offset = field.byte.offset;
    data[offset] = char(Fields::withBits(quint8(data.at(offset)), field, on ? 0xFF : 0));
}

// A save with every GF present and nothing learned, forgotten or being learned.
GameData plainGameData()
{
    // Returned by value, so a test can change its own copy and call this again for an untouched
    // block to compare with.
    GameData data(GameDataSize, '\0');
    for (int gf = 0; gf < GfRecord::Count; ++gf)
        setBit(data, GfRecord(gf).available(), true);
    return data;
}

void setLearnedBit(GameData &data, int gf, int id)
{
    setBit(data, GfRecord(gf).learnedAbility(id), true);
}

bool learnedBit(const GameData &data, int gf, int id)
{
    return Fields::bit(data, GfRecord(gf).learnedAbility(id));
}

void setForgottenBit(GameData &data, int gf, int slot)
{
    setBit(data, GfRecord(gf).forgottenSlot(slot), true);
}

bool forgottenBit(const GameData &data, int gf, int slot)
{
    return Fields::bit(data, GfRecord(gf).forgottenSlot(slot));
}

// The identifier is padded to three characters, as in "  1", so the blanks are trimmed before it
// is converted. The column is hidden in the view but still holds the text.
int rowIdOf(const QTreeWidgetItem *item)
{
    return item->text(0).trimmed().toInt();
}

// Gives the identifiers in display order, which lets a test check both the sorting and, through
// count(), that an ability is listed once.
QList<int> rowIds(const QTreeWidget *list)
{
    QList<int> ids;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ids.append(rowIdOf(list->topLevelItem(i)));
    return ids;
}

// Returns null when the identifier is not listed, and the tests use that as the answer to "is it
// in this list?". It stops at the first match, so it cannot tell of duplicates.
QTreeWidgetItem *rowOf(const QTreeWidget *list, int id)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (rowIdOf(list->topLevelItem(i)) == id)
            return list->topLevelItem(i);
    }
    return nullptr;
}

// A row without a colour of its own has a default brush, whose colour is black. Black here
// therefore means either painted black or not painted at all; slotAbilityButtons() looks at the
// brush style to tell them apart.
QColor colourOf(const QTreeWidgetItem *item, int column)
{
    return item->foreground(column).color();
}

// The icon a row shows beside its name, and the resource image it should be.
QImage iconOf(const QTreeWidgetItem *item)
{
    // Icons have no useful equality of their own, so they are drawn at 16 pixels and compared as
    // images.
    return item->icon(1).pixmap(16).toImage();
}

QImage resourceIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/images/icons/%1.png").arg(name)).pixmap(16).toImage();
}

// The class icon belongs to the type of ability, not to the ability: the type number completes the
// file name.
QImage classIcon(int id)
{
    return resourceIcon(QStringLiteral("capacity%1").arg(Abilities::type(id)));
}

// The page over a session of its own, with every model it builds under a tester.
class Page
{
public:
    explicit Page(const GameData &bytes, int entry = Gf, bool japanese = false,
        const SavePreview &preview = SavePreview(SavePreviewSize, '\0'))
    {
        // The session needs its bytes before the page is filled from it. The testers are attached
        // after the filling and before show(), so the switch to the wanted entry is already
        // watched.
        session.load(preview, bytes);
        page.fill(&session, japanese);
        test(widget<QListWidget>("entries")->model());
        test(abilities()->model());
        test(forgotten()->model());
        show(entry);
    }

    // Ends the whole program when a name is not found, so callers use the result without checking
    // it.
    template <typename T> T *widget(const char *name) const
    {
        T *found = page.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // Goes through the list as a click would. Row numbers are GF numbers, and the row
    // GfEditor::DiversEntry holds the values that belong to no single GF.
    void show(int entry) { widget<QListWidget>("entries")->setCurrentRow(entry); }
    QTreeWidget *abilities() const { return widget<QTreeWidget>("abilities"); }
    QTreeWidget *forgotten() const { return widget<QTreeWidget>("forgotten"); }
    QPushButton *button(const char *name) const { return widget<QPushButton>(name); }

    // An ability that is not listed fails the test here. QVERIFY returns from this helper and not
    // from its caller, so the steps after the call still run with the old selection.
    void selectAbility(int id) const
    {
        QTreeWidgetItem *item = rowOf(abilities(), id);
        QVERIFY(item);
        abilities()->setCurrentItem(item);
    }

    void selectForgotten(int id) const
    {
        QTreeWidgetItem *item = rowOf(forgotten(), id);
        QVERIFY(item);
        forgotten()->setCurrentItem(item);
    }

    void test(QAbstractItemModel *model)
    {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    // A reference to the live bytes of the session, not a snapshot. A test that wants the state at
    // one moment has to copy it into a GameData first.
    const GameData &data() const { return session.gameData(); }

    // The order of these three matters, since members are destroyed in reverse: the testers go
    // before the models they watch, and the page goes before the session it was filled from.
    EditSession session;
    GfEditor page;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace

// There is no init() here: a test builds its own Page on the stack, with the bytes and the entry
// it needs, and so shares no page state with the others.
class TestGfEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void oneEditWritesOnlyItsField_data();
    void oneEditWritesOnlyItsField();
    void outsideWritesShowAtOnce_data();
    void outsideWritesShowAtOnce();
    void outsideWritesRefillTheAbilityLists_data();
    void outsideWritesRefillTheAbilityLists();
    void availableBitKeptUntilToggled_data();
    void availableBitKeptUntilToggled();
    void levelFromStoredExp_data();
    void levelFromStoredExp();
    void switchingGfsWithSameExp();
    void userLevelAndExpEdits_data();
    void userLevelAndExpEdits();
    void typedLevelAndExp_data();
    void typedLevelAndExp();
    void typedValueBelongsToTheGfLeft();
    void fieldsWrittenAtOnce();
    void refillNeverWritesOldWidgets();
    void untouchedNameKeepsItsBytes_data();
    void untouchedNameKeepsItsBytes();
    void nameEdits_data();
    void nameEdits();
    void diversFlagsKeepOtherBits_data();
    void diversFlagsKeepOtherBits();
    void diversFieldsWritten();
    void advancedModeShowsUnknown();
    void freshGfListsItsRow();
    void extraLearnedAbility();
    void slotAbilityButtons();
    void forgettingTheAbilityBeingLearned();
    void restoring_data();
    void restoring();
    void learnedAndForgottenShownOnce();
    void learningStopsOnTheAbilityBeingLearned();
    void learningMovesToAnotherAbility();
    void addDialogRefusesOwnAbilities_data();
    void addDialogRefusesOwnAbilities();
    void addDialogAddsExtraAbility();
    void addingAlreadyLearnedChangesNothing();
    void apDialog_data();
    void apDialog();
    void apDialogNotOpenedForExtraAbility();
    void learnedColumn_data();
    void learnedColumn();
    void identifierZeroListedWithoutName();
};

// Fills the shared name tables once; the ability names in Data::abilities are compared with the
// rows and with the dialog's list.
void TestGfEditor::initTestCase()
{
    Data::fill();
}

// Twelve rows, six random blocks each read with Latin and with Japanese names, since a name is the
// field most easily altered by decoding and encoding it again.
void TestGfEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("japanese");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("random-latin-%u", seed) << seed << false;
        QTest::addRow("random-japanese-%u", seed) << seed << true;
    }
}

// Showing every entry writes nothing: both blocks keep every byte, the GF availability
// bytes' upper bits included.
void TestGfEditor::untouchedRoundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(bool, japanese);
    const GameData original = randomGameData(seed);
    const SavePreview preview = randomPreview(seed);
    Page page(original, 0, japanese, preview);
    // Starts at 1 because the constructor has already shown entry 0, and goes on to the last row,
    // the shared one.
    for (int entry = 1; entry <= GfEditor::DiversEntry; ++entry)
        page.show(entry);
    page.show(3);
    // Finishing the typing when nothing has been typed must not write either, as that call is made
    // on each save.
    page.page.finishTyping();
    QCOMPARE(hex(page.data()), hex(original));
    QCOMPARE(hex(page.session.preview()), hex(preview));

    // A second opening of the same bytes shows GF 3 again, the row left current.
    page.session.load(preview, original);
    page.page.fill(&page.session, japanese);
    QCOMPARE(page.widget<QListWidget>("entries")->currentRow(), 3);
    QCOMPARE(page.widget<QSpinBox>("hp")->value(), int(Fields::read(original, GfRecord(3).hp())));
    // The shared entry is shown on the second filling as well, so its fields too are covered by
    // the two compares that follow.
    page.show(GfEditor::DiversEntry);
    QCOMPARE(hex(page.data()), hex(original));
    QCOMPARE(hex(page.session.preview()), hex(preview));
}

void TestGfEditor::oneEditWritesOnlyItsField_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<ByteField>("field");
    // Seeds 1, 2 and 3 go with GFs 5, 10 and 15. With eight GF widgets and six shared ones, that
    // makes 42 rows.
    for (quint32 seed = 1; seed <= 3; ++seed) {
        const int gf = int(seed) * 5;
        const GfRecord record(gf);
        const auto row = [&](const char *widget, const ByteField &field) {
            QTest::addRow("seed-%u-gf%d-%s", seed, gf, widget)
                << seed << gf << QString::fromLatin1(widget) << field;
        };
        row("available", record.available().byte);
        row("name", record.name());
        row("hp", record.hp());
        // The level is not stored. Its box may write the EXP field and nothing else, so both rows
        // name the same field.
        row("level", record.exp());
        row("exp", record.exp());
        row("kills", record.kills());
        row("kos", record.kos());
        row("unknown", record.unknown());
        const auto divers = [&](const char *widget, const ByteField &field) {
            QTest::addRow("seed-%u-divers-%s", seed, widget)
                << seed << int(GfEditor::DiversEntry) << QString::fromLatin1(widget) << field;
        };
        divers("grieverName", MiscRecord::grieverName());
        // The three summons sit in one byte, and this table can only say that no other byte
        // changes. Which bits move inside it is checked by diversFlagsKeepOtherBits().
        divers("odin", MiscRecord::sharedFlags());
        divers("phoenix", MiscRecord::sharedFlags());
        divers("gilgamesh", MiscRecord::sharedFlags());
        divers("tomberryKills", MiscRecord::tomberryKills());
        divers("tomberrySrDefeated", MiscRecord::tomberrySrDefeated());
    }
}

// An edit of one widget on random blocks writes its own field and no other byte.
void TestGfEditor::oneEditWritesOnlyItsField()
{
    QFETCH(quint32, seed);
    QFETCH(int, entry);
    QFETCH(QString, widget);
    QFETCH(ByteField, field);
    const GameData original = randomGameData(seed);
    const SavePreview preview = randomPreview(seed);
    Page page(original, entry, false, preview);
    // The edit is checked on both blocks: the preview has to stay as loaded and the game data may
    // differ inside the field alone.
    editLikeAUser(page.widget<QWidget>(qPrintable(widget)));
    verifyOnlyFieldChanged(page.session, preview, original, field);
}

// Everything shown is compared as text, a check box as its Qt state: "0" is unchecked and "2" is
// checked. Bytes are little-endian, so 34 12 is 0x1234, or 4660, and 01 in the high byte alone is
// 256.
void TestGfEditor::outsideWritesShowAtOnce_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    const GfRecord gf(2);
    const auto row = [](const char *name, int entry, int offset, const QByteArray &written,
                         const char *widget, const QString &shown) {
        QTest::newRow(name) << entry << offset << written << QString::fromLatin1(widget) << shown;
    };
    row("hp", 2, gf.hp().offset, QByteArray::fromHex("3412"), "hp", QStringLiteral("4660"));
    row("hp-high-byte-alone", 2, gf.hp().offset + 1, QByteArray::fromHex("01"), "hp", QStringLiteral("256"));
    // 88 13 00 00 is 5000. This GF needs 500 EXP for a level, so the level is 5000 / 500 + 1 = 11.
    row("exp", 2, gf.exp().offset, QByteArray::fromHex("88130000"), "exp", QStringLiteral("5000"));
    row("exp-gives-the-level", 2, gf.exp().offset, QByteArray::fromHex("88130000"), "level",
        QStringLiteral("11"));
    // The level shown stops at 100 and the EXP beyond it is not pulled back.
    row("exp-beyond-level-100", 2, gf.exp().offset, QByteArray::fromHex("60ea0000"), "level",
        QStringLiteral("100"));
    row("kills", 2, gf.kills().offset, QByteArray::fromHex("ffff"), "kills", QStringLiteral("65535"));
    row("kos", 2, gf.kos().offset, QByteArray::fromHex("0700"), "kos", QStringLiteral("7"));
    row("unknown", 2, gf.unknown().offset, QByteArray::fromHex("4d"), "unknown", QStringLiteral("77"));
    // Bit 0 alone decides whether the GF is available, so fe, with its seven upper bits set, shows
    // the same unchecked box as 00.
    row("available-cleared", 2, gf.available().byte.offset, QByteArray::fromHex("00"), "available",
        QStringLiteral("0"));
    row("available-upper-bits-only", 2, gf.available().byte.offset, QByteArray::fromHex("fe"), "available",
        QStringLiteral("0"));
    row("name", 2, gf.name().offset, NameField::encoded(QStringLiteral("Shiva"), false), "name",
        QStringLiteral("Shiva"));
    // Writes into GF 3 while GF 2 is on show: the HP box must stay at 0 and not take a value from
    // a neighbouring record.
    row("other-gf-not-shown", 2, GfRecord(3).hp().offset, QByteArray::fromHex("3412"), "hp",
        QStringLiteral("0"));
    const int divers = GfEditor::DiversEntry;
    row("griever-name", divers, MiscRecord::grieverName().offset,
        NameField::encoded(QStringLiteral("Leo"), false), "grieverName", QStringLiteral("Leo"));
    // The bytes 02, f4 and f8 carry bits 1, 2 and 3 for the three summons; the upper bits in the
    // last two must not disturb the boxes.
    row("odin", divers, MiscRecord::sharedFlags().offset, QByteArray::fromHex("02"), "odin",
        QStringLiteral("2"));
    row("phoenix", divers, MiscRecord::sharedFlags().offset, QByteArray::fromHex("f4"), "phoenix",
        QStringLiteral("2"));
    row("gilgamesh-with-other-bits", divers, MiscRecord::sharedFlags().offset, QByteArray::fromHex("f8"),
        "gilgamesh", QStringLiteral("2"));
    row("tomberry-kills", divers, MiscRecord::tomberryKills().offset, QByteArray::fromHex("0201"),
        "tomberryKills", QStringLiteral("258"));
    row("tomberry-sr", divers, MiscRecord::tomberrySrDefeated().offset, QByteArray::fromHex("03"),
        "tomberrySrDefeated", QStringLiteral("3"));
}

// A write into the session at bytes the page shows, as the hexadecimal page makes it,
// shows at once, and showing it writes nothing back.
void TestGfEditor::outsideWritesShowAtOnce()
{
    QFETCH(int, entry);
    QFETCH(int, offset);
    QFETCH(QByteArray, written);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    Page page(plainGameData(), entry);
    QVERIFY(page.session.write(GameBlock::GameData, offset, written));
    // A copy taken straight after the raw write, so a later difference can only come from the
    // page.
    const GameData expected = page.data();
    QCOMPARE(shownValue(page.widget<QWidget>(qPrintable(widget))), shown);
    QCOMPARE(hex(page.data()), hex(expected));
    // Shown again from the session when the entry is left and shown again.
    page.show(entry == 0 ? 1 : 0);
    page.show(entry);
    QCOMPARE(shownValue(page.widget<QWidget>(qPrintable(widget))), shown);
    QCOMPARE(hex(page.data()), hex(expected));
}

// One byte is enough for each row. Ability 50 is bit 50 % 8 = 2 of its byte, value 4, and slot 9
// is bit 1 of its byte, value 2. The AP row stores a plain 25 against a cost of 60.
void TestGfEditor::outsideWritesRefillTheAbilityLists_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("apText");
    QTest::addColumn<bool>("listedForgotten");
    const GfRecord gf(Gf);
    QTest::newRow("learned-extra-ability")
        << GfRecord(Gf).learnedAbility(ExtraAbility).byte.offset << (1 << (ExtraAbility % 8)) << ExtraAbility
        << QStringLiteral("Acquis!") << false;
    QTest::newRow("ap-of-a-slot") << gf.ap(SlotOfSlotAbility).offset << 25 << SlotAbility
                                  << QStringLiteral("25/60") << false;
    QTest::newRow("slot-forgotten") << gf.forgottenSlot(SlotOfSlotAbility).byte.offset
                                    << (1 << (SlotOfSlotAbility % 8)) << SlotAbility << QString() << true;
}

void TestGfEditor::outsideWritesRefillTheAbilityLists()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, id);
    QFETCH(QString, apText);
    QFETCH(bool, listedForgotten);
    Page page(plainGameData());
    QVERIFY(page.session.write(GameBlock::GameData, offset, QByteArray(1, char(value))));
    // An ability is in one list or the other: a slot marked as forgotten leaves the first list as
    // it enters the second. The last row has no AP text to check, since its ability is no longer
    // in the first list.
    QCOMPARE(bool(rowOf(page.forgotten(), id)), listedForgotten);
    QCOMPARE(bool(rowOf(page.abilities(), id)), !listedForgotten);
    if (!listedForgotten)
        QCOMPARE(rowOf(page.abilities(), id)->text(2), apText);

    // The ability being learned is marked as soon as it is written.
    QVERIFY(page.session.write(
        GameBlock::GameData, GfRecord(Gf).learning().offset, QByteArray(1, char(OtherSlotAbility))));
    QCOMPARE(colourOf(rowOf(page.abilities(), OtherSlotAbility), 1), QColor(Qt::darkGreen));
}

// The expected byte is the stored one with bit 0 inverted, so 0xFF becomes 0xFE and 0xFE becomes
// 0xFF. A page that wrote back a plain 0 or 1 would lose the upper seven bits.
void TestGfEditor::availableBitKeptUntilToggled_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("toggled");
    QTest::newRow("zero") << 0x00 << false << 0x01;
    QTest::newRow("one") << 0x01 << true << 0x00;
    QTest::newRow("upper-bits-with-bit0") << 0xFF << true << 0xFE;
    QTest::newRow("upper-bits-without-bit0") << 0xFE << false << 0xFF;
}

// The box shows bit 0; the byte is kept whole until the box is toggled, which changes bit 0 only.
void TestGfEditor::availableBitKeptUntilToggled()
{
    QFETCH(int, stored);
    QFETCH(bool, shown);
    QFETCH(int, toggled);
    GameData bytes = plainGameData();
    const int offset = GfRecord(5).available().byte.offset;
    bytes[offset] = char(stored);
    Page page(bytes, 5);
    auto *available = page.widget<QCheckBox>("available");
    QCOMPARE(available->isChecked(), shown);
    // Leaving the GF and coming back must not tidy the byte up, even if its upper bits mean
    // nothing to the check box.
    page.show(6);
    page.show(5);
    QCOMPARE(hex(page.data()), hex(bytes));
    available->click();
    QCOMPARE(int(quint8(page.data().at(offset))), toggled);
}

// In these rows the level is the EXP divided by the GF's step, plus 1, and at most 100. The step
// is 500 for GF 0, 400 for GFs 3, 6 and 9, and 1000 for GF 15. For GF 3, 5000 / 400 is 12, so
// level 13; 399 is still level 1 and 400 is level 2. For GF 0, 60000 would give 121 and is held at
// 100.
void TestGfEditor::levelFromStoredExp_data()
{
    QTest::addColumn<int>("gf");
    QTest::addColumn<quint32>("storedExp");
    QTest::addColumn<int>("level");
    QTest::newRow("gf15-exp5000-level6") << 15 << 5000u << 6;
    QTest::newRow("gf3-exp5000-level13") << 3 << 5000u << 13;
    QTest::newRow("gf0-exp5000-level11") << 0 << 5000u << 11;
    QTest::newRow("gf9-exp399-level1") << 9 << 399u << 1;
    QTest::newRow("gf6-exp400-level2") << 6 << 400u << 2;
    QTest::newRow("gf15-exp99999-level100") << 15 << 99999u << 100;
    QTest::newRow("gf0-exp60000-level100-keeps-exp") << 0 << 60000u << 100;
    QTest::newRow("gf15-exp-max-level100-keeps-exp") << 15 << 4294967295u << 100;
}

// Filling derives the level from the stored EXP and never pulls the EXP back to the level.
void TestGfEditor::levelFromStoredExp()
{
    QFETCH(int, gf);
    QFETCH(quint32, storedExp);
    QFETCH(int, level);
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(gf).exp(), storedExp);
    Page page(bytes, gf);
    QCOMPARE(page.widget<QSpinBox>("level")->value(), level);
    // A double represents each 32-bit value exactly, so the largest EXP, 4294967295, can be
    // converted back and compared without rounding.
    QCOMPARE(quint32(page.widget<QDoubleSpinBox>("exp")->value()), storedExp);
    page.page.finishTyping();
    QCOMPARE(hex(page.data()), hex(bytes));
}

// Both GFs hold 5000, so the EXP box keeps its value when the entry changes and a Qt spin box
// sends no valueChanged then. The level must be worked out again all the same, because the steps
// differ: 400 gives level 13 and 1000 gives level 6.
void TestGfEditor::switchingGfsWithSameExp()
{
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(3).exp(), 5000);
    Fields::write(bytes, GfRecord(15).exp(), 5000);
    Page page(bytes, 3);
    auto *level = page.widget<QSpinBox>("level");
    QCOMPARE(level->value(), 13);
    page.show(15);
    QCOMPARE(level->value(), 6);
    page.show(3);
    QCOMPARE(level->value(), 13);
    QCOMPARE(hex(page.data()), hex(bytes));
}

// A chosen level sets its first EXP, (level - 1) * step: level 4 of GF 0 gives 3 * 500 = 1500 and
// level 12 of GF 3 gives 11 * 400 = 4400. A chosen EXP is kept when it lies within the level it
// gives, so 2500 for GF 15 is not brought down to 2000.
void TestGfEditor::userLevelAndExpEdits_data()
{
    QTest::addColumn<int>("gf");
    QTest::addColumn<quint32>("storedExp");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<double>("typedExp");
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("exp");
    // newLevel 0 leaves the level alone, typedExp -1 leaves the EXP alone.
    QTest::newRow("gf0-level4-sets-exp1500") << 0 << 0u << 4 << -1.0 << 4 << 1500u;
    QTest::newRow("gf3-level12-sets-exp4400") << 3 << 5000u << 12 << -1.0 << 12 << 4400u;
    QTest::newRow("gf15-typed-exp2500-gives-level3") << 15 << 0u << 0 << 2500.0 << 3 << 2500u;
    QTest::newRow("gf6-typed-exp-inside-level-kept") << 6 << 800u << 0 << 1199.0 << 3 << 1199u;
    // 100000 is past the last level. As the level box moves from 1 to 100, the EXP comes down to
    // the first of level 100, 99 * 500 = 49500.
    QTest::newRow("gf0-typed-beyond-level100-comes-down") << 0 << 0u << 0 << 100000.0 << 100 << 49500u;
    QTest::newRow("gf0-at-level100-level99-sets-exp") << 0 << 60000u << 99 << -1.0 << 99 << 49000u;
}

void TestGfEditor::userLevelAndExpEdits()
{
    QFETCH(int, gf);
    QFETCH(quint32, storedExp);
    QFETCH(int, newLevel);
    QFETCH(double, typedExp);
    QFETCH(int, level);
    QFETCH(quint32, exp);
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(gf).exp(), storedExp);
    Page page(bytes, gf);
    if (newLevel > 0)
        page.widget<QSpinBox>("level")->setValue(newLevel);
    if (typedExp >= 0)
        page.widget<QDoubleSpinBox>("exp")->setValue(typedExp);
    QCOMPARE(page.widget<QSpinBox>("level")->value(), level);
    QCOMPARE(Fields::read(page.data(), GfRecord(gf).exp()), exp);
    // The whole block is compared, so the expected copy differs from the loaded one in this GF's
    // EXP alone.
    GameData expected = bytes;
    Fields::write(expected, GfRecord(gf).exp(), exp);
    QCOMPARE(hex(page.data()), hex(expected));
}

// The finish column tells how the typing ends: with Enter, by leaving the field, or not at all, as
// when the user saves with the cursor still in it. All three ways must give the result of the
// complete number.
void TestGfEditor::typedLevelAndExp_data()
{
    QTest::addColumn<int>("gf");
    QTest::addColumn<quint32>("storedExp");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("exp");
    const QString exp = QStringLiteral("exp");
    const QString level = QStringLiteral("level");
    // At level 100 the EXP may go beyond the level's first value, since the level does not change.
    // If each prefix counted, 7 would drop the level to 1, 7000 would give 15, and 70000 would
    // raise it to 100 again and pull the EXP to 49500.
    QTest::newRow("gf0-exp-70000-at-level-100-enter")
        << 0 << 60000u << exp << QStringLiteral("70000") << Finish::Enter << 100 << 70000u;
    QTest::newRow("gf15-exp-150000-at-level-100-focus-out")
        << 15 << 99500u << exp << QStringLiteral("150000") << Finish::FocusOut << 100 << 150000u;
    QTest::newRow("gf0-exp-70000-at-level-100-saved-while-typing")
        << 0 << 60000u << exp << QStringLiteral("70000") << Finish::None << 100 << 70000u;
    QTest::newRow("gf15-exp-2500-from-level-1")
        << 15 << 0u << exp << QStringLiteral("2500") << Finish::Enter << 3 << 2500u;
    QTest::newRow("gf0-exp-100000-from-level-1-comes-down")
        << 0 << 0u << exp << QStringLiteral("100000") << Finish::Enter << 100 << 49500u;
    // Typing the level already shown is no change. If the prefix counted, the 1 would set the EXP
    // to 0 and the 13 would then set 12 * 400 = 4800 in place of the stored 5000.
    QTest::newRow("gf3-level-13-retyped-keeps-exp")
        << 3 << 5000u << level << QStringLiteral("13") << Finish::Enter << 13 << 5000u;
    QTest::newRow("gf0-level-100-retyped-keeps-exp-beyond")
        << 0 << 60000u << level << QStringLiteral("100") << Finish::FocusOut << 100 << 60000u;
    QTest::newRow("gf6-level-12-typed-sets-its-first-exp")
        << 6 << 5000u << level << QStringLiteral("12") << Finish::Enter << 12 << 4400u;
    QTest::newRow("gf6-level-12-saved-while-typing")
        << 6 << 5000u << level << QStringLiteral("12") << Finish::None << 12 << 4400u;
}

// The two fields follow each other on the finished value, not on every typed prefix.
void TestGfEditor::typedLevelAndExp()
{
    QFETCH(int, gf);
    QFETCH(quint32, storedExp);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(Finish, finish);
    QFETCH(int, level);
    QFETCH(quint32, exp);
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(gf).exp(), storedExp);
    Page page(bytes, gf);
    // Level and EXP are different spin box classes, so the field is looked up through the base
    // class they share.
    typeValue(page.widget<QAbstractSpinBox>(qPrintable(field)), typed, finish);
    // What the edit view does on "&Sauver", the save shortcut leaving the field focused.
    page.page.finishTyping();
    QCOMPARE(page.widget<QSpinBox>("level")->value(), level);
    QCOMPARE(page.widget<QDoubleSpinBox>("exp")->value(), double(exp));
    QCOMPARE(Fields::read(page.data(), GfRecord(gf).exp()), exp);
}

// A value typed but not finished when another GF is chosen is written into the GF left.
void TestGfEditor::typedValueBelongsToTheGfLeft()
{
    // GF 8 gets 1000 so that both mistakes would be seen: 2500 written into GF 8, or its own 1000
    // hidden behind the typed text. The pending value has to be written before the current GF
    // changes.
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(8).exp(), 1000);
    Page page(bytes, 7);
    typeValue(page.widget<QDoubleSpinBox>("exp"), QStringLiteral("2500"), Finish::None);
    page.show(8);
    QCOMPARE(page.widget<QDoubleSpinBox>("exp")->value(), 1000.0);
    GameData expected = bytes;
    Fields::write(expected, GfRecord(7).exp(), 2500);
    QCOMPARE(hex(page.data()), hex(expected));
}

void TestGfEditor::fieldsWrittenAtOnce()
{
    const GameData bytes = randomGameData(42);
    Page page(bytes, 7);
    // Inverts whatever the random byte holds, so this is a real edit for either starting value.
    page.widget<QCheckBox>("available")->setChecked(!page.widget<QCheckBox>("available")->isChecked());
    page.widget<QSpinBox>("hp")->setValue(65535);
    page.widget<QSpinBox>("kills")->setValue(1234);
    page.widget<QSpinBox>("kos")->setValue(0);
    page.widget<QSpinBox>("unknown")->setValue(200);

    // GF 0 was shown first and is not written; GF 7 holds each edit as soon as it is made,
    // its availability byte with only bit 0 toggled.
    GameData expected = bytes;
    const int available = GfRecord(7).available().byte.offset;
    expected[available] = char(bytes.at(available) ^ 1);
    Fields::write(expected, GfRecord(7).hp(), 65535);
    Fields::write(expected, GfRecord(7).kills(), 1234);
    Fields::write(expected, GfRecord(7).kos(), 0);
    Fields::write(expected, GfRecord(7).unknown(), 200);
    // Compared before the entry is changed, to prove that the edits did not wait for it. The
    // second compare shows that leaving the GF adds no further write.
    QCOMPARE(hex(page.data()), hex(expected));
    page.show(8);
    QCOMPARE(hex(page.data()), hex(expected));
}

// Filling from other bytes, whether a new session or the same one loaded again, shows
// them and writes none of the widgets' earlier values into them.
void TestGfEditor::refillNeverWritesOldWidgets()
{
    // The edit leaves 999 in the HP box, the value that must not turn up in the blocks opened
    // afterwards.
    Page page(plainGameData(), 2);
    page.widget<QSpinBox>("hp")->setValue(999);
    GameData edited = plainGameData();
    Fields::write(edited, GfRecord(2).hp(), 999);
    QCOMPARE(hex(page.data()), hex(edited));

    const GameData second = randomGameData(7);
    const SavePreview preview = randomPreview(7);
    EditSession other;
    other.load(preview, second);
    // The page moves to another session without being built again and keeps GF 2 as its current
    // entry.
    page.page.fill(&other, false);
    QCOMPARE(page.widget<QSpinBox>("hp")->value(), int(Fields::read(second, GfRecord(2).hp())));
    QCOMPARE(hex(other.gameData()), hex(second));
    QCOMPARE(hex(other.preview()), hex(preview));
    // The first session is not followed any more.
    page.session.setU16(GfRecord(2).hp(), 5);
    QCOMPARE(page.widget<QSpinBox>("hp")->value(), int(Fields::read(second, GfRecord(2).hp())));

    const GameData third = randomGameData(8);
    // Loading alone, without another fill(), is enough for the page to show the new bytes. The
    // fill() after it then must not write anything.
    other.load(preview, third);
    QCOMPARE(page.widget<QSpinBox>("hp")->value(), int(Fields::read(third, GfRecord(2).hp())));
    page.page.fill(&other, false);
    QCOMPARE(hex(other.gameData()), hex(third));
}

// Names whose bytes differ from what encoding the shown text would give. Twelve letters fill the
// field with no room for a terminator, and the second row has leftover bytes behind its
// terminator; both must stay as they are.
void TestGfEditor::untouchedNameKeepsItsBytes_data()
{
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("twelve-letters-without-terminator")
        << false << QByteArray::fromHex("45464748494a4b4c4d4e4f50") << QStringLiteral("ABCDEFGHIJKL");
    QTest::newRow("bytes-after-the-terminator")
        << false << QByteArray::fromHex("4546000102030405060708ff") << QStringLiteral("AB");
    // The character of this pair also sits earlier in table 3, where encoding would look first.
    int later = 0x20;
    // Searches the table for the byte that gives this character instead of fixing its number here.
    // The loop ends because the character is in that table.
    while (FF8Text::character(quint8(later), 4) != QStringLiteral("記"))
        ++later;
    // Two bytes for the pair and ten zeros fill the field. The second byte is a placeholder until
    // the one found above is put in.
    QByteArray pair = QByteArray::fromHex("1b00") + QByteArray(10, '\0');
    pair[1] = char(later);
    QTest::newRow("japanese-pair-from-the-later-table") << true << pair << QStringLiteral("記");
}

void TestGfEditor::untouchedNameKeepsItsBytes()
{
    QFETCH(bool, japanese);
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    GameData bytes = plainGameData();
    // The field in the table is as long as the one it replaces, so the offsets of the records
    // behind it do not move.
    bytes.replace(GfRecord(6).name().offset, NameField::Size, field);
    bytes.replace(MiscRecord::grieverName().offset, NameField::Size, field);
    Page page(bytes, 6, japanese);
    QCOMPARE(page.widget<QLineEdit>("name")->text(), shown);
    page.show(GfEditor::DiversEntry);
    QCOMPARE(page.widget<QLineEdit>("grieverName")->text(), shown);
    QCOMPARE(hex(page.data()), hex(bytes));

    // A name typed back to the one shown gets its stored bytes back.
    auto *griever = page.widget<QLineEdit>("grieverName");
    // The detour through "Zz" makes the name really change. Encoding the shown text afresh would
    // not do for the way back: twelve letters would be cut to eleven and a terminator, as in
    // nameEdits().
    griever->setText(QStringLiteral("Zz"));
    QVERIFY(hex(page.data()) != hex(bytes));
    griever->setText(shown);
    QCOMPARE(hex(page.data()), hex(bytes));
}

// At most 11 bytes of text are stored and the rest of the 12 is zero, so there is a terminator at
// the end. A two-byte code is kept whole or dropped: after nine single bytes it takes bytes 10 and
// 11 and fits, after ten it would need byte 12 and is left out.
void TestGfEditor::nameEdits_data()
{
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("latin-short-name-padded")
        << false << QStringLiteral("Shiva") << QByteArray::fromHex("576667745f00000000000000");
    QTest::newRow("latin-long-name-cut-to-11-and-terminated")
        << false << QStringLiteral("ABCDEFGHIJKLMN") << QByteArray::fromHex("45464748494a4b4c4d4e4f00");
    QTest::newRow("latin-control-code-not-split")
        << false << QStringLiteral("AAAAAAAAAA{x0541}") << QByteArray::fromHex("454545454545454545450000");
    QTest::newRow("japanese-pair-fits-in-11")
        << true << QStringLiteral("アアアアアアアアア悪") << QByteArray::fromHex("8a8a8a8a8a8a8a8a8a192200");
    QTest::newRow("japanese-pair-not-split") << true << QStringLiteral("アアアアアアアアアア悪")
                                             << QByteArray::fromHex("8a8a8a8a8a8a8a8a8a8a0000");
    QTest::newRow("empty-name-all-zero") << false << QString() << QByteArray(12, '\0');
}

void TestGfEditor::nameEdits()
{
    QFETCH(bool, japanese);
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    // Random bytes lie behind the names, so a short name passes only if the rest of its field is
    // cleared and not merely terminated.
    const GameData bytes = randomGameData(3);
    Page page(bytes, 4, japanese);
    page.widget<QLineEdit>("name")->setText(text);
    page.show(GfEditor::DiversEntry);
    page.widget<QLineEdit>("grieverName")->setText(text);
    QCOMPARE(hex(Fields::bytes(page.data(), GfRecord(4).name())), hex(field));
    QCOMPARE(hex(Fields::bytes(page.data(), MiscRecord::grieverName())), hex(field));
    GameData expected = bytes;
    expected.replace(GfRecord(4).name().offset, NameField::Size, field);
    expected.replace(MiscRecord::grieverName().offset, NameField::Size, field);
    QCOMPARE(hex(page.data()), hex(expected));
}

// The three summons are bits 0x02, 0x04 and 0x08, together 0x0E. 0xF1 with all three added is
// 0xFF, 0xFF with all removed is 0xF1, and 0xB0 with 0x02 and 0x08 is 0xBA. Bit 0 is the one the
// dream check box of DiversEditor edits, so this page must leave it alone.
void TestGfEditor::diversFlagsKeepOtherBits_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("odin");
    QTest::addColumn<bool>("phoenix");
    QTest::addColumn<bool>("gilgamesh");
    QTest::addColumn<int>("written");
    QTest::newRow("other-bits-set-summons-added") << 0xF1 << true << true << true << 0xFF;
    QTest::newRow("all-set-summons-removed") << 0xFF << false << false << false << 0xF1;
    QTest::newRow("only-phoenix-on-clear-byte") << 0x00 << false << true << false << 0x04;
    QTest::newRow("odin-and-gilgamesh-upper-bits-kept") << 0xB0 << true << false << true << 0xBA;
}

void TestGfEditor::diversFlagsKeepOtherBits()
{
    QFETCH(int, stored);
    QFETCH(bool, odin);
    QFETCH(bool, phoenix);
    QFETCH(bool, gilgamesh);
    QFETCH(int, written);
    GameData bytes = randomGameData(11);
    Fields::write(bytes, MiscRecord::sharedFlags(), quint8(stored));
    Page page(bytes, GfEditor::DiversEntry);
    QCOMPARE(page.widget<QCheckBox>("odin")->isChecked(), bool(stored & 0x02));
    QCOMPARE(page.widget<QCheckBox>("phoenix")->isChecked(), bool(stored & 0x04));
    QCOMPARE(page.widget<QCheckBox>("gilgamesh")->isChecked(), bool(stored & 0x08));
    // The three boxes are set one after another on the same byte, so each write has to start from
    // the byte as the one before left it.
    page.widget<QCheckBox>("odin")->setChecked(odin);
    page.widget<QCheckBox>("phoenix")->setChecked(phoenix);
    page.widget<QCheckBox>("gilgamesh")->setChecked(gilgamesh);
    GameData expected = bytes;
    Fields::write(expected, MiscRecord::sharedFlags(), quint8(written));
    QCOMPARE(hex(page.data()), hex(expected));
}

// 65535 is the largest value of the 16-bit counter. The entry is left before the compare, so a
// write made on leaving would be caught as well.
void TestGfEditor::diversFieldsWritten()
{
    const GameData bytes = randomGameData(12);
    Page page(bytes, GfEditor::DiversEntry);
    page.widget<QSpinBox>("tomberryKills")->setValue(65535);
    page.widget<QSpinBox>("tomberrySrDefeated")->setValue(3);
    page.show(0);
    GameData expected = bytes;
    Fields::write(expected, MiscRecord::tomberryKills(), 65535);
    Fields::write(expected, MiscRecord::tomberrySrDefeated(), 3);
    QCOMPARE(hex(page.data()), hex(expected));
}

// Hiding the field must neither clear nor change its value. As in the other page test, isHidden()
// is asked because the page is not on screen.
void TestGfEditor::advancedModeShowsUnknown()
{
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(1).unknown(), 77);
    Page page(bytes, 1);
    auto *unknown = page.widget<QSpinBox>("unknown");
    page.page.updateMode(false);
    QVERIFY(unknown->isHidden());
    QCOMPARE(int(Fields::read(page.data(), GfRecord(1).unknown())), 77);
    page.page.updateMode(true);
    QVERIFY(!unknown->isHidden());
    QCOMPARE(unknown->value(), 77);
}

// With nothing learned or forgotten the list holds the GF's own abilities, one for each slot,
// sorted by identifier and not by slot. An ability not yet learned shows its AP over its cost:
// slot 9 holds 40 of 60, and ability 4 has 0 of 50.
void TestGfEditor::freshGfListsItsRow()
{
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(Gf).ap(SlotOfSlotAbility), 40);
    Page page(bytes);
    const QList<int> ids = rowIds(page.abilities());
    QCOMPARE(ids.size(), GfRecord::SlotCount);
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
    for (int id : Abilities::gfRows[Gf])
        QVERIFY(ids.contains(id));
    QCOMPARE(page.forgotten()->topLevelItemCount(), 0);

    QTreeWidgetItem *row = rowOf(page.abilities(), SlotAbility);
    QCOMPARE(row->text(2), QStringLiteral("40/60"));
    QCOMPARE(row->text(1), Data::abilities.at(SlotAbility));
    QCOMPARE(rowOf(page.abilities(), 1)->text(0), QStringLiteral("  1"));
    QCOMPARE(rowOf(page.abilities(), 112)->text(0), QStringLiteral("112"));
    QCOMPARE(rowOf(page.abilities(), 4)->text(2), QStringLiteral("0/50"));
    // Nothing is chosen yet, so the four buttons that act on a chosen ability are off. The add
    // button needs no choice and is not among them.
    QVERIFY(!page.button("forget")->isEnabled());
    QVERIFY(!page.button("edit")->isEnabled());
    QVERIFY(!page.button("learn")->isEnabled());
    QVERIFY(!page.button("restore")->isEnabled());
    QVERIFY(page.abilities()->isColumnHidden(0));
    // Each ability button tells what it does to the chosen ability.
    QStringList tips;
    for (const char *name : { "add", "forget", "edit", "learn", "restore" })
        tips.append(page.button(name)->toolTip());
    // Five tips, none empty and none shared: after removing duplicates there must still be five.
    QVERIFY(!tips.contains(QString()));
    tips.removeDuplicates();
    QCOMPARE(tips.size(), 5);
}

// An ability learned outside the GF's row is listed in grey and has no AP to edit. The forget
// button then reads "Supprimer", because with no slot to mark as forgotten it can only clear the
// learned bit; the block ends up equal to one where the ability was never learned.
void TestGfEditor::extraLearnedAbility()
{
    GameData bytes = plainGameData();
    setLearnedBit(bytes, Gf, ExtraAbility);
    Page page(bytes);
    QTreeWidgetItem *row = rowOf(page.abilities(), ExtraAbility);
    QVERIFY(row);
    QCOMPARE(row->text(2), QStringLiteral("Acquis!"));
    QCOMPARE(colourOf(row, 1), QColor(Qt::darkGray));
    QCOMPARE(colourOf(row, 2), QColor(Qt::darkGray));
    QCOMPARE(iconOf(row), classIcon(ExtraAbility));

    page.selectAbility(ExtraAbility);
    QCOMPARE(page.button("forget")->text(), QStringLiteral("Supprimer"));
    QVERIFY(page.button("forget")->isEnabled());
    QVERIFY(!page.button("edit")->isEnabled());
    QVERIFY(page.button("learn")->isEnabled());

    page.button("forget")->click();
    QVERIFY(!rowOf(page.abilities(), ExtraAbility));
    QCOMPARE(page.forgotten()->topLevelItemCount(), 0);
    QCOMPARE(hex(page.data()), hex(plainGameData()));
}

// The extra ability is chosen first, so the button text and the edit button have to change back
// when a slot ability is chosen after it. A learned slot ability has no brush of its own, unlike
// the grey extra one.
void TestGfEditor::slotAbilityButtons()
{
    GameData bytes = plainGameData();
    setLearnedBit(bytes, Gf, ExtraAbility);
    setLearnedBit(bytes, Gf, SlotAbility);
    Page page(bytes);
    page.selectAbility(ExtraAbility);
    page.selectAbility(SlotAbility);
    QCOMPARE(page.button("forget")->text(), QStringLiteral("Oublier"));
    QVERIFY(page.button("edit")->isEnabled());
    QCOMPARE(rowOf(page.abilities(), SlotAbility)->text(2), QStringLiteral("Acquis!"));
    QCOMPARE(rowOf(page.abilities(), SlotAbility)->foreground(1).style(), Qt::NoBrush);
}

// Forgetting sets the slot's forgotten bit and, when the ability was the one being learned, also
// sets the learning field to 0, which stands for none. The row moves to the other list in red with
// its class icon back, and becomes current there, which turns the restore button on.
void TestGfEditor::forgettingTheAbilityBeingLearned()
{
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(Gf).learning(), SlotAbility);
    Fields::write(bytes, GfRecord(Gf).ap(SlotOfSlotAbility), 10);
    Page page(bytes);
    QTreeWidgetItem *row = rowOf(page.abilities(), SlotAbility);
    QCOMPARE(colourOf(row, 1), QColor(Qt::darkGreen));
    QCOMPARE(iconOf(row), resourceIcon(QStringLiteral("learning")));
    QCOMPARE(row->text(2), QStringLiteral("10/60"));

    page.selectAbility(SlotAbility);
    page.button("forget")->click();
    QCOMPARE(int(Fields::read(page.data(), GfRecord(Gf).learning())), 0);
    QVERIFY(forgottenBit(page.data(), Gf, SlotOfSlotAbility));
    QVERIFY(!learnedBit(page.data(), Gf, SlotAbility));
    QVERIFY(!rowOf(page.abilities(), SlotAbility));
    // Looked up afresh in the second list; the row fetched before the click is not used after it.
    QTreeWidgetItem *forgottenRow = rowOf(page.forgotten(), SlotAbility);
    QVERIFY(forgottenRow);
    QCOMPARE(colourOf(forgottenRow, 1), QColor(Qt::red));
    QCOMPARE(iconOf(forgottenRow), classIcon(SlotAbility));
    QCOMPARE(page.forgotten()->currentItem(), forgottenRow);
    QVERIFY(page.button("restore")->isEnabled());
    // AP earned toward the slot stays.
    QCOMPARE(int(Fields::read(page.data(), GfRecord(Gf).ap(SlotOfSlotAbility))), 10);
}

// The AP kept while forgotten decide how the ability returns. At 60 of 60 or above it comes back
// learned, and at 59 it comes back as learnable with its AP shown.
void TestGfEditor::restoring_data()
{
    QTest::addColumn<int>("ap");
    QTest::addColumn<bool>("learned");
    QTest::addColumn<QString>("text");
    QTest::newRow("ap-at-cost-comes-back-learned") << 60 << true << QStringLiteral("Acquis!");
    QTest::newRow("ap-above-cost-comes-back-learned") << 255 << true << QStringLiteral("Acquis!");
    QTest::newRow("ap-below-cost-comes-back-learnable") << 59 << false << QStringLiteral("59/60");
    QTest::newRow("no-ap-comes-back-learnable") << 0 << false << QStringLiteral("0/60");
}

void TestGfEditor::restoring()
{
    QFETCH(int, ap);
    QFETCH(bool, learned);
    QFETCH(QString, text);
    GameData bytes = plainGameData();
    // The learned bit stays clear here, so when it is set at the end, restoring has set it on
    // account of the AP.
    setForgottenBit(bytes, Gf, SlotOfSlotAbility);
    Fields::write(bytes, GfRecord(Gf).ap(SlotOfSlotAbility), quint8(ap));
    Page page(bytes);
    QVERIFY(!rowOf(page.abilities(), SlotAbility));
    page.selectForgotten(SlotAbility);
    page.button("restore")->click();

    QCOMPARE(page.forgotten()->topLevelItemCount(), 0);
    QVERIFY(!forgottenBit(page.data(), Gf, SlotOfSlotAbility));
    QCOMPARE(learnedBit(page.data(), Gf, SlotAbility), learned);
    QTreeWidgetItem *row = rowOf(page.abilities(), SlotAbility);
    QVERIFY(row);
    QCOMPARE(row->text(2), text);
    QCOMPARE(page.abilities()->currentItem(), row);
    // The restored row has to go back to its place by identifier, not to the end of the list.
    const QList<int> ids = rowIds(page.abilities());
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
}

// Both bits are set for the same ability. Learned wins for display, and the contradiction is left
// in the bytes, since showing a save must not repair it.
void TestGfEditor::learnedAndForgottenShownOnce()
{
    GameData bytes = plainGameData();
    setLearnedBit(bytes, Gf, SlotAbility);
    setForgottenBit(bytes, Gf, SlotOfSlotAbility);
    Page page(bytes);
    QCOMPARE(rowIds(page.abilities()).count(SlotAbility), 1);
    QCOMPARE(rowOf(page.abilities(), SlotAbility)->text(2), QStringLiteral("Acquis!"));
    QVERIFY(!rowOf(page.forgotten(), SlotAbility));
    QCOMPARE(hex(page.data()), hex(bytes));
}

// The learn button works as a switch: on the ability already being learned it stores 0. The row
// goes back to its class icon and to black text, and no other byte of the block may differ.
void TestGfEditor::learningStopsOnTheAbilityBeingLearned()
{
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(Gf).learning(), SlotAbility);
    Page page(bytes);
    page.selectAbility(SlotAbility);
    page.button("learn")->click();
    QCOMPARE(int(Fields::read(page.data(), GfRecord(Gf).learning())), 0);
    QTreeWidgetItem *row = rowOf(page.abilities(), SlotAbility);
    QCOMPARE(colourOf(row, 1), QColor(Qt::black));
    QCOMPARE(colourOf(row, 2), QColor(Qt::black));
    QCOMPARE(iconOf(row), classIcon(SlotAbility));
    GameData expected = bytes;
    Fields::write(expected, GfRecord(Gf).learning(), 0);
    QCOMPARE(hex(page.data()), hex(expected));
}

// A GF learns one ability at a time, so choosing another moves the mark: the old row loses its
// green text and learning icon without a refill by the test. The extra ability may be chosen as
// well, although it is already learned, and its AP column then stays grey.
void TestGfEditor::learningMovesToAnotherAbility()
{
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(Gf).learning(), SlotAbility);
    setLearnedBit(bytes, Gf, ExtraAbility);
    Page page(bytes);
    page.selectAbility(OtherSlotAbility);
    page.button("learn")->click();
    QCOMPARE(int(Fields::read(page.data(), GfRecord(Gf).learning())), OtherSlotAbility);
    QCOMPARE(colourOf(rowOf(page.abilities(), OtherSlotAbility), 1), QColor(Qt::darkGreen));
    QCOMPARE(iconOf(rowOf(page.abilities(), OtherSlotAbility)), resourceIcon(QStringLiteral("learning")));
    QCOMPARE(colourOf(rowOf(page.abilities(), SlotAbility), 1), QColor(Qt::black));
    QCOMPARE(iconOf(rowOf(page.abilities(), SlotAbility)), classIcon(SlotAbility));

    page.selectAbility(ExtraAbility);
    page.button("learn")->click();
    QCOMPARE(int(Fields::read(page.data(), GfRecord(Gf).learning())), ExtraAbility);
    QCOMPARE(colourOf(rowOf(page.abilities(), ExtraAbility), 2), QColor(Qt::darkGray));
    QCOMPARE(colourOf(rowOf(page.abilities(), OtherSlotAbility), 2), QColor(Qt::black));
}

// The dialog opens on its first ability, number 1. GF 0 has that one in its row and so starts with
// the add button off; the other three GFs do not and start with it on.
void TestGfEditor::addDialogRefusesOwnAbilities_data()
{
    QTest::addColumn<int>("gf");
    QTest::addColumn<bool>("startsEnabled");
    QTest::newRow("gf0-owns-ability-1") << 0 << false;
    QTest::newRow("gf1-lacks-ability-1") << 1 << true;
    QTest::newRow("gf13") << 13 << true;
    QTest::newRow("gf15") << 15 << true;
}

void TestGfEditor::addDialogRefusesOwnAbilities()
{
    QFETCH(int, gf);
    QFETCH(bool, startsEnabled);
    Page page(plainGameData(), gf);
    int runs = 0;
    // Takes the place of running the dialog modally, which would wait for a user. The page calls
    // this with the finished dialog, and the test plays the user inside; the page goes on when it
    // returns.
    page.page.setDialogRunner([&](QDialog &dialog) {
        ++runs;
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("abilityCombo"));
        auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addAbility"));
        QVERIFY(combo && add);
        QAbstractItemModelTester tester(
            combo->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(combo->count(), 115);
        QCOMPARE(add->isEnabled(), startsEnabled);
        const auto &row = Abilities::gfRows[std::size_t(gf)];
        // Runs downwards so that each step really changes the current index. Going up from 0, the
        // first choice would equal the starting one and send no signal.
        for (int index = combo->count() - 1; index >= 0; --index) {
            combo->setCurrentIndex(index);
            // The list starts at ability 1, so identifier and position differ by one and ability 0
            // is not offered.
            const int id = index + 1;
            const bool own = std::find(row.begin(), row.end(), id) != row.end();
            QCOMPARE(combo->itemText(index), Data::abilities.at(id));
            QVERIFY2(add->isEnabled() != own, qPrintable(QString::number(id)));
        }
        // A click on the refused button adds nothing.
        combo->setCurrentIndex(row.front() - 1);
        QVERIFY(!add->isEnabled());
        add->click();
    });
    page.button("add")->click();
    // Confirms that the callback ran; otherwise the checks inside it would have been skipped
    // without a failure.
    QCOMPARE(runs, 1);
    QCOMPARE(hex(page.data()), hex(plainGameData()));
    QCOMPARE(page.abilities()->topLevelItemCount(), GfRecord::SlotCount);
}

void TestGfEditor::addDialogAddsExtraAbility()
{
    Page page(plainGameData());
    page.page.setDialogRunner([&](QDialog &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("abilityCombo"));
        auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addAbility"));
        QVERIFY(combo && add);
        // Position 49 holds ability 50.
        combo->setCurrentIndex(ExtraAbility - 1);
        QVERIFY(add->isEnabled());
        add->click();
    });
    page.button("add")->click();
    QVERIFY(learnedBit(page.data(), Gf, ExtraAbility));
    QTreeWidgetItem *row = rowOf(page.abilities(), ExtraAbility);
    QVERIFY(row);
    QCOMPARE(row->text(2), QStringLiteral("Acquis!"));
    QCOMPARE(colourOf(row, 1), QColor(Qt::darkGray));
    // The new row becomes current and lies in its sorted place, while in the block the learned bit
    // is the one difference.
    QCOMPARE(page.abilities()->currentItem(), row);
    const QList<int> ids = rowIds(page.abilities());
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
    GameData expected = plainGameData();
    setLearnedBit(expected, Gf, ExtraAbility);
    QCOMPARE(hex(page.data()), hex(expected));
}

// The dialog refuses the abilities of the GF's own row, not those learned beyond it. Adding one of
// these again must leave a single row and the same bytes.
void TestGfEditor::addingAlreadyLearnedChangesNothing()
{
    GameData bytes = plainGameData();
    setLearnedBit(bytes, Gf, ExtraAbility);
    Page page(bytes);
    page.page.setDialogRunner([&](QDialog &dialog) {
        dialog.findChild<QComboBox *>(QStringLiteral("abilityCombo"))->setCurrentIndex(ExtraAbility - 1);
        dialog.findChild<QPushButton *>(QStringLiteral("addAbility"))->click();
    });
    page.button("add")->click();
    QCOMPARE(rowIds(page.abilities()).count(ExtraAbility), 1);
    QCOMPARE(hex(page.data()), hex(bytes));
}

// A typedAp of -1 leaves the box alone. The learned bit decides the text, not the AP: with 60 of
// 60 and the bit cleared the row reads "60/60", and with the bit set it reads "Acquis!". AP may go
// beyond the cost, up to the 255 a byte can hold.
void TestGfEditor::apDialog_data()
{
    QTest::addColumn<int>("storedAp");
    QTest::addColumn<bool>("storedLearned");
    QTest::addColumn<int>("typedAp");
    QTest::addColumn<bool>("pressFull");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("ap");
    QTest::addColumn<QString>("text");
    QTest::newRow("typed-40-not-learned")
        << 0 << false << 40 << false << false << 40 << QStringLiteral("40/60");
    QTest::newRow("full-and-learned") << 5 << false << -1 << true << true << 60 << QStringLiteral("Acquis!");
    QTest::newRow("learned-unchecked") << 60 << true << -1 << false << false << 60 << QStringLiteral("60/60");
    QTest::newRow("learned-kept-ap-255")
        << 10 << true << 255 << false << true << 255 << QStringLiteral("Acquis!");
}

void TestGfEditor::apDialog()
{
    QFETCH(int, storedAp);
    QFETCH(bool, storedLearned);
    QFETCH(int, typedAp);
    QFETCH(bool, pressFull);
    QFETCH(bool, checked);
    QFETCH(int, ap);
    QFETCH(QString, text);
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(Gf).ap(SlotOfSlotAbility), quint8(storedAp));
    if (storedLearned)
        setLearnedBit(bytes, Gf, SlotAbility);
    Page page(bytes);
    // Set on the last line of the callback. A failed check inside returns from the callback alone,
    // so this also tells whether it was run to its end.
    bool closed = false;
    page.page.setDialogRunner([&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Modifier PDC"));
        auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("apSpin"));
        auto *learned = dialog.findChild<QCheckBox *>(QStringLiteral("apLearned"));
        auto *full = dialog.findChild<QPushButton *>(QStringLiteral("apFull"));
        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("apClose"));
        QVERIFY(spin && learned && full && close);
        QCOMPARE(spin->value(), storedAp);
        QCOMPARE(learned->isChecked(), storedLearned);
        QCOMPARE(learned->text(), QStringLiteral("Acquis!"));
        QCOMPARE(full->text(), QStringLiteral("60/60"));
        QCOMPARE(close->text(), QStringLiteral("Fermer"));
        QVERIFY(dialog.findChild<QLabel *>()->text() == QStringLiteral("/60"));
        if (typedAp >= 0)
            spin->setValue(typedAp);
        if (pressFull) {
            full->click();
            QCOMPARE(spin->value(), 60);
        }
        // Comes after the value and the full button, so the box ends in the state the row asks for
        // whatever those two did to it.
        learned->setChecked(checked);
        // A dialog that was never shown already counts as hidden, so it is shown first to make the
        // check after the close button mean something.
        dialog.show();
        close->click();
        closed = dialog.isHidden();
    });
    page.selectAbility(SlotAbility);
    page.button("edit")->click();
    QVERIFY(closed);
    QCOMPARE(int(Fields::read(page.data(), GfRecord(Gf).ap(SlotOfSlotAbility))), ap);
    QCOMPARE(learnedBit(page.data(), Gf, SlotAbility), checked);
    QCOMPARE(rowOf(page.abilities(), SlotAbility)->text(2), text);
    QCOMPARE(rowOf(page.abilities(), SlotAbility)->checkState(LearnedColumn) == Qt::Checked, checked);
}

// Each row turns the stored state round. Taking the bit from a slot ability brings its 40 AP back
// into view, while the extra ability has none and shows an empty text.
void TestGfEditor::learnedColumn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("storedLearned");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("text");
    QTest::newRow("slot-ability-taught") << SlotAbility << false << true << QStringLiteral("Acquis!");
    QTest::newRow("slot-ability-untaught") << SlotAbility << true << false << QStringLiteral("40/60");
    QTest::newRow("extra-ability-untaught") << ExtraAbility << true << false << QString();
}

// One click on a row's "Appris" check writes the learned bit and nothing else; the rows show
// the stored bits as filled, and the page writes nothing until a check is clicked.
void TestGfEditor::learnedColumn()
{
    QFETCH(int, id);
    QFETCH(bool, storedLearned);
    QFETCH(bool, check);
    QFETCH(QString, text);
    GameData bytes = plainGameData();
    Fields::write(bytes, GfRecord(Gf).ap(SlotOfSlotAbility), 40);
    // A second learned ability whose bit must survive a click on another row.
    setLearnedBit(bytes, Gf, OtherSlotAbility);
    if (storedLearned)
        setLearnedBit(bytes, Gf, id);
    Page page(bytes);
    QCOMPARE(page.abilities()->headerItem()->text(LearnedColumn), QStringLiteral("Appris"));
    for (int i = 0; i < page.abilities()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = page.abilities()->topLevelItem(i);
        QCOMPARE(row->checkState(LearnedColumn) == Qt::Checked, learnedBit(bytes, Gf, rowIdOf(row)));
    }
    QCOMPARE(hex(page.data()), hex(bytes));

    QTreeWidgetItem *row = rowOf(page.abilities(), id);
    QVERIFY(row);
    QAbstractItemModel *model = page.abilities()->model();
    const QModelIndex cell = model->index(page.abilities()->indexOfTopLevelItem(row), LearnedColumn);
    // The view offers a check box for clicking only if the item carries this flag, and the test
    // goes to the model directly, so the flag is checked by itself.
    QVERIFY(model->flags(cell) & Qt::ItemIsUserCheckable);
    // What the view does when the check box is clicked.
    QVERIFY(model->setData(cell, check ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));

    GameData expected = bytes;
    setBit(expected, GfRecord(Gf).learnedAbility(id), check);
    QCOMPARE(hex(page.data()), hex(expected));
    // Read through the row found before the click, so the page has to update that row in place.
    // The extra ability, too, stays listed after its bit is cleared.
    QCOMPARE(row->text(ApColumn), text);
    QVERIFY(learnedBit(page.data(), Gf, OtherSlotAbility));
}

// A double click opens the AP dialog for an ability with a slot, and must do nothing for one
// without, as it has no AP to edit. The signal is emitted directly, and the callback only counts,
// so the dialog opened for the slot ability writes nothing.
void TestGfEditor::apDialogNotOpenedForExtraAbility()
{
    GameData bytes = plainGameData();
    setLearnedBit(bytes, Gf, ExtraAbility);
    Page page(bytes);
    int runs = 0;
    page.page.setDialogRunner([&](QDialog &) { ++runs; });
    QTreeWidgetItem *row = rowOf(page.abilities(), ExtraAbility);
    emit page.abilities()->itemDoubleClicked(row, 1);
    QCOMPARE(runs, 0);
    emit page.abilities()->itemDoubleClicked(rowOf(page.abilities(), SlotAbility), 1);
    QCOMPARE(runs, 1);
    QCOMPARE(hex(page.data()), hex(bytes));
}

// Ability 0 has a learned bit like the others but no name. It is still listed, first in the order
// and with an empty name, so that the stored bit can be seen. In the learning field the same
// number means that nothing is being learned.
void TestGfEditor::identifierZeroListedWithoutName()
{
    GameData bytes = plainGameData();
    setLearnedBit(bytes, Gf, 0);
    Page page(bytes);
    QTreeWidgetItem *row = rowOf(page.abilities(), 0);
    QVERIFY(row);
    QCOMPARE(row->text(0), QStringLiteral("  0"));
    QVERIFY(row->text(1).isEmpty());
    QCOMPARE(rowIds(page.abilities()).first(), 0);
}

// Supplies main(). The test class is declared in a source file and not in a header, so the
// meta-object code generated for it has to be included below.
QTEST_MAIN(TestGfEditor)
#include "tst_gfeditor.moc"

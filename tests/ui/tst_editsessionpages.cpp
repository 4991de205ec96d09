/*
 * Drives a complete editor widget with simulated keys and clicks and compares the places where one
 * byte can be seen: the widget on its page, the hexadecimal view, the edit session and, after
 * saving, the save itself. A test builds a View, hands it a save made in memory, brings a page to
 * a known section and list entry, and then edits or just looks. Whole blocks are compared, not
 * just the edited field, so a stray write elsewhere also fails. The record classes supply the
 * offsets, and the _data functions pair them with widget names. The two tests for undoing a
 * hexadecimal edit and a button press stop at the session; the others go on to save.
 */
#include "Abilities.h"
#include "AllEditor.h"
#include "Bytes.h"
#include "CardFixtures.h"
#include "Config.h"
#include "Data.h"
#include "EditSession.h"
#include "Editor.h"
#include "FieldFormatting.h"
#include "GfEditor.h"
#include "HexView.h"
#include "NameField.h"
#include "PageTestData.h"
#include "SaveData.h"
#include "ShownValues.h"
#include "SlotFixtures.h"

#include "records/CharacterRecord.h"
#include "records/ConfigRecord.h"
#include "records/GfRecord.h"
#include "records/ItemRecord.h"
#include "records/LimitBreakRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"
#include "records/StoredNames.h"
#include "records/TripleTriadRecord.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include <memory>

// The pages of the edit view and its hexadecimal view over one edit session: every page
// together gives back the bytes it was opened on when nothing is edited, a byte typed in
// the hexadecimal view shows at once on the page that owns it and is saved, and a page edit
// shows at once in the hexadecimal view and is saved. One row per page.
class TestEditSessionPages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests, and init() again before each test function and each
    // of its data rows.
    void initTestCase();
    void init();
    void untouchedPagesGiveTheirBytesBack_data();
    void untouchedPagesGiveTheirBytesBack();
    void hexEditShowsOnItsPageAndIsSaved_data();
    void hexEditShowsOnItsPageAndIsSaved();
    void pageEditShowsInTheHexViewAndIsSaved_data();
    void pageEditShowsInTheHexViewAndIsSaved();
    void previewNamesShowAndAreSaved_data();
    void previewNamesShowAndAreSaved();
    void sharedFlagsEditedOnTwoPages_data();
    void sharedFlagsEditedOnTwoPages();
    void sharedFlagsWrittenInTheHexViewShowOnEveryPage();
    void pageEditIsUndoneAndRedone_data();
    void pageEditIsUndoneAndRedone();
    void hexEditIsUndoneAndRedone();
    void buttonIsOneStep_data();
    void buttonIsOneStep();

private:
    // Holds the settings file of the run; the directory is removed when the test object is
    // destroyed.
    QTemporaryDir dir;
};

namespace {

// The list of a page that chooses the record its widgets show, and the entry chosen.
struct Choice
{
    // Object name of the list widget. Empty means that the page has nothing to choose, and
    // View::show() then leaves its lists alone.
    QByteArray list;
    int entry = 0;
};

// A check box of a page that shows one flag.
struct FlagBox
{
    // An Editor section number, used both as a row of the section list and as an index into the
    // page stack.
    int section;
    Choice choice;
    QByteArray widget;
    // The bit itself; its mask() is what the tests combine into the expected value of the shared
    // byte.
    BitField flag;
};

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace is closed and reopened around it. Without the declaration the types could not
// be columns of a test table or be fetched from one.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(FlagBox)

namespace {

// The lists that choose what a page's widgets show: the GF, the character, the rules.
const char *const choiceLists[] = { "entries", "characterList", "rulesList" };

// The region goes into the card frame, not into the block, so the same block can be tried under
// several regions.
std::unique_ptr<SaveData> makeSave(const QByteArray &block, char region)
{
    return std::make_unique<SaveData>(0, block, SlotFixtures::cardFrame(SaveData::StateInUse, region));
}

// The edit view as the window shows it, in advanced mode.
struct View
{
    // The body runs after all the members below are initialised, so the mode is switched on an
    // editor whose children have already been looked up.
    View() { editor.updateMode(true); }

    // Has to stay the first member: members are initialised in the order they are declared, and
    // the pointers below are searched for inside this editor. They belong to the editor and are
    // valid as long as the View is.
    Editor editor;
    EditSession *session = editor.findChild<EditSession *>();
    QListWidget *sections = editor.findChild<QListWidget *>(QStringLiteral("sections"));
    QPushButton *saveButton = editor.findChild<QPushButton *>(QStringLiteral("save"));
    QStackedLayout *stack = editor.findChild<QStackedLayout *>();
    AllEditor *hexPage = editor.findChild<AllEditor *>();

    // The tab bar and the hexadecimal view are searched for at each call, so they need not exist
    // yet when the View is constructed.
    QTabBar *hexTabs() const { return hexPage->findChild<QTabBar *>(QStringLiteral("tabs")); }
    HexView *hexView() const { return hexPage->findChild<HexView *>(QStringLiteral("hexView")); }
    // Searches just the page of the given section, because object names such as "name", "level" or
    // "kills" occur on more than one page.
    QWidget *pageWidget(int section, const QByteArray &name) const
    {
        return findPageChild<QWidget>(stack->widget(section), QLatin1String(name));
    }
    // Shows section with the choice made on its page.
    void show(int section, const Choice &choice)
    {
        // The section comes first and the list entry second, so the entry is chosen on a page that
        // is already the current one.
        sections->setCurrentRow(section);
        if (!choice.list.isEmpty())
            findPageChild<QListWidget>(stack->widget(section), QLatin1String(choice.list))
                ->setCurrentRow(choice.entry);
    }
    // Shows section and, on its page, every entry of the lists that choose what it shows and,
    // for each, every tab, as a user looking through the page does.
    void lookThrough(int section)
    {
        sections->setCurrentRow(section);
        QWidget *page = stack->widget(section);
        // Searches for the tab bars anew at each call, so it also covers those that choosing a
        // list entry has created or replaced. Each bar is left on its last tab.
        const auto showTabs = [page] {
            for (QTabBar *tabs : page->findChildren<QTabBar *>()) {
                for (int tab = 0; tab < tabs->count(); ++tab)
                    tabs->setCurrentIndex(tab);
            }
        };
        // This first pass serves pages that have none of the choice lists; the loop below repeats
        // the tabs for each entry, since the widgets behind a tab show another record once the
        // entry changes.
        showTabs();
        for (const char *name : choiceLists) {
            // A page usually lacks some of these lists, and a name that is not found is simply
            // skipped.
            if (auto *list = page->findChild<QListWidget *>(QLatin1String(name))) {
                for (int entry = 0; entry < list->count(); ++entry) {
                    list->setCurrentRow(entry);
                    showTabs();
                }
            }
        }
    }
    // Clicks "&Sauver": the save then holds exactly the blocks given.
    void saveAndVerify(const SaveData &save, const GameData &gameData, const SavePreview &preview)
    {
        // Saving goes through the button, as a user would do it, and the comparison reads the
        // SaveData object rather than the session. A failed QCOMPARE here returns from this helper
        // alone, so the tests call it as their last step.
        saveButton->click();
        // Comparing the list of differing offsets with an empty list makes a failure report where
        // the blocks differ instead of printing two large blocks.
        QCOMPARE(differingOffsets(save.getGameData(), gameData), QList<int>());
        QCOMPARE(differingOffsets(save.getSavePreview(), preview), QList<int>());
    }
    // Shows the whole block in the hexadecimal view with the cursor on byte offset.
    void showHexByte(int offset)
    {
        // The arrow keys move relative to the cursor, so the target is right only if the cursor
        // starts on the first byte. The tests therefore call this once per View.
        sections->setCurrentRow(Editor::HexaEdit);
        hexTabs()->setCurrentIndex(AllEditor::Everything);
        hexView()->setFocus();
        // A row holds 16 bytes and a byte takes two steps to the right, one for each hex digit.
        // For offset 0x0ABC, which is 2748, that is 171 times Down and then 24 times Right, for
        // the 12 bytes before it in its row.
        for (int row = 0; row < offset / 16; ++row)
            QTest::keyClick(hexView(), Qt::Key_Down);
        for (int half = 0; half < 2 * (offset % 16); ++half)
            QTest::keyClick(hexView(), Qt::Key_Right);
    }
};

struct SaveKind
{
    const char *name;
    char region;
    // An invalid QVariant converts to 0 with toUInt(), and that 0 is what setForcedFrameRate()
    // gets when no rate is forced.
    QVariant forcedRate; // none: the save's own rate
};

const SaveKind saveKinds[] = {
    { "european", SaveData::RegionEurope, QVariant() },
    { "japanese", SaveData::RegionJapan, QVariant() },
    { "american-forced-50", 'A', QVariant(50) },
};

// Adds one row per save kind, so "gforces" becomes gforces-european, gforces-japanese and
// gforces-american-forced-50.
void addLookRows(const char *name, const QList<int> &sections)
{
    for (const SaveKind &kind : saveKinds)
        QTest::addRow("%s-%s", name, kind.name) << sections << kind.region << kind.forcedRate;
}

} // namespace

void TestEditSessionPages::initTestCase()
{
    QVERIFY(dir.isValid());
    // The settings path lies in the temporary directory, so the values that init() writes do not
    // go to the settings of the user who runs the tests.
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
    Data::fill();
}

void TestEditSessionPages::init()
{
    // Both settings are written again before every row, so that no row depends on what an earlier
    // one left behind.
    Config::setValue(QStringLiteral("mode"), true);
    Config::setValue(QStringLiteral("freq_auto"), true);
}

void TestEditSessionPages::untouchedPagesGiveTheirBytesBack_data()
{
    QTest::addColumn<QList<int>>("sections");
    QTest::addColumn<char>("region");
    QTest::addColumn<QVariant>("forcedRate");
    // The full list looks through all sections in one View, which catches pages that disturb each
    // other. The single-section rows then tell which page is responsible. Nine groups of three
    // save kinds make 27 rows.
    QList<int> everyPage;
    for (int section = 0; section < Editor::SectionCount; ++section)
        everyPage.append(section);
    addLookRows("every-page", everyPage);
    addLookRows("gforces", { Editor::GForces });
    addLookRows("personnages", { Editor::Personnages });
    addLookRows("objets", { Editor::Objets });
    addLookRows("triple-triad", { Editor::TripleTriad });
    addLookRows("chocobo-world", { Editor::ChocoboWorld });
    addLookRows("divers", { Editor::Divers });
    addLookRows("configuration", { Editor::Configuration });
    // The areas that only the hexadecimal page shows.
    addLookRows("hexaedit", { Editor::HexaEdit });
}

// Random game-state and preview blocks, every page filled, the row's pages looked through
// entry by entry and tab by tab, saved without an edit: both blocks come back byte for byte.
void TestEditSessionPages::untouchedPagesGiveTheirBytesBack()
{
    QFETCH(QList<int>, sections);
    QFETCH(char, region);
    QFETCH(QVariant, forcedRate);
    // Four different random blocks per row give the pages values that no game would store, such as
    // out-of-range numbers, which a page must still hand back unchanged.
    for (quint32 seed = 101; seed <= 104; ++seed) {
        auto save = makeSave(CardFixtures::rawFF8Block(seed), region);
        // Both copies are taken before the editor gets the save, because saving writes into that
        // same object.
        const GameData gameData = save->getGameData();
        const SavePreview preview = save->getSavePreview();
        View view;
        // The rate is set before the save is handed over, so the pages are filled with it from the
        // start.
        view.editor.setForcedFrameRate(forcedRate.toUInt());
        view.editor.setSave(save.get());
        for (int section : std::as_const(sections))
            view.lookThrough(section);
        view.saveAndVerify(*save, gameData, preview);
    }
}

namespace {

// The game state the edits start from: zero bytes but for the custom keys, on so that the
// key boxes can be edited.
GameData startState()
{
    GameData data(GameDataSize, '\0');
    // The member first is a bit number, so the shift turns it into the byte to store. With this
    // bit clear, the rows that edit a key box would have nothing they could change.
    Fields::write(data, ConfigRecord::flags(), quint8(1u << ConfigRecord::customKeys().first));
    return data;
}

// A European save (50 frames a second) of startState() and a zero preview.
std::unique_ptr<SaveData> startSave()
{
    // The random block only supplies a save of the right form; the two parts that the tests
    // compare are overwritten below, so each widget starts from a known value.
    auto save = makeSave(CardFixtures::rawFF8Block(201), SaveData::RegionEurope);
    save->setGameData(startState());
    save->setSavePreview(SavePreview(SavePreviewSize, '\0'));
    return save;
}

// Each number serves twice, as a row of "characterList" and as the argument of CharacterRecord, so
// a row is right only while the list shows the characters in record order.
constexpr int Squall = 0;
constexpr int Zell = 1;
constexpr int Irvine = 2;
constexpr int Quistis = 3;
constexpr int Rinoa = 4;
constexpr int Selphie = 5;
constexpr int Edea = 7;
// Counts regions, not characters: it is a row of "rulesList" and the argument of regionRules().
constexpr int Trabia = 2;

// Besides the GF numbers this also takes GfEditor::DiversEntry, the entry of the same list that
// shows fields belonging to no single GF.
Choice gf(int number)
{
    return { "entries", number };
}

Choice character(int number)
{
    return { "characterList", number };
}

} // namespace

void TestEditSessionPages::hexEditShowsOnItsPageAndIsSaved_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QVariant>("shown");
    // inField picks the byte of a field that is typed. Numbers are stored with the low byte first,
    // so typing 0x05 into byte 1 of a zero field gives 0x0500, or 1280. entry picks an item inside
    // the widget and stays 0 for widgets that show one value.
    const auto row = [](const char *name, int section, const Choice &choice, const char *widget, int entry,
                         const ByteField &field, int inField, int typed, const QVariant &shown) {
        QTest::newRow(name) << section << choice << QByteArray(widget) << entry << field.offset + inField
                            << typed << shown;
    };
    const Choice none;
    row("gforces-5-kills", Editor::GForces, gf(5), "kills", 0, GfRecord(5).kills(), 0, 0x2A, 42);
    row("gforces-9-available", Editor::GForces, gf(9), "available", 0, GfRecord(9).available().byte, 0, 0x01,
        true);
    // 0x0300 EXP at 500 a level: level 2.
    row("gforces-0-exp", Editor::GForces, gf(0), "exp", 0, GfRecord(0).exp(), 1, 0x03, 768.0);
    // Uses the same byte as the row above, because the level has no bytes of its own and is worked
    // out from the experience.
    row("gforces-0-level", Editor::GForces, gf(0), "level", 0, GfRecord(0).exp(), 1, 0x03, 2);
    row("gforces-divers-tomberry-kills", Editor::GForces, gf(GfEditor::DiversEntry), "tomberryKills", 0,
        MiscRecord::tomberryKills(), 0, 0x09, 9);
    row("personnages-quistis-kos", Editor::Personnages, character(Quistis), "kos", 0,
        CharacterRecord(Quistis).kos(), 0, 0x11, 17);
    row("personnages-quistis-exp", Editor::Personnages, character(Quistis), "exp", 0,
        CharacterRecord(Quistis).exp(), 1, 0x05, 1280.0);
    row("personnages-irvine-status", Editor::Personnages, character(Irvine), "status1", 0,
        CharacterRecord(Irvine).statuses(), 0, 0x02, true);
    row("personnages-edea-bonus", Editor::Personnages, character(Edea), "statBonus4", 0,
        CharacterRecord(Edea).statBonus(4), 0, 0x33, 0x33);
    // The limits of a character are numbered across the bytes of the field: limit8 is bit 0 of
    // byte 1, hence 0x01 there, while limit3 of the next row is bit 3 of byte 0, hence 0x08.
    row("limit-break-quistis", Editor::Personnages, character(Quistis), "limit8", 0,
        LimitBreakRecord::quistisLimits(), 1, 0x01, true);
    row("limit-break-zell", Editor::Personnages, character(Zell), "limit3", 0, LimitBreakRecord::zellLimits(),
        0, 0x08, true);
    row("limit-break-selphie", Editor::Personnages, character(Selphie), "limit5", 0,
        LimitBreakRecord::selphieLimits(), 0, 0x20, true);
    row("limit-break-squall-auto", Editor::Personnages, character(Squall), "gunbladeAuto", 0,
        LimitBreakRecord::gunbladeAuto(), 0, 0x01, true);
    row("limit-break-rinoa-points", Editor::Personnages, character(Rinoa), "points2", 0,
        LimitBreakRecord::companionPoints(2), 0, 0x0C, 12);
    row("objets-quantity", Editor::Objets, none, "inventory", 7, ItemRecord::slotQuantity(7), 0, 0x05,
        QStringLiteral("5"));
    // 0x83 also sets the top bit of the byte, which is not part of the number of copies, so the
    // list must show 3 and not 131.
    row("triple-triad-copies", Editor::TripleTriad, none, "cardView", 10, TripleTriadRecord::card(10), 0,
        0x83, QStringLiteral("3"));
    row("triple-triad-trabia-rule", Editor::TripleTriad, { "rulesList", Trabia }, "rule3", 0,
        TripleTriadRecord::regionRules(Trabia), 0, 0x08, true);
    row("triple-triad-games", Editor::TripleTriad, none, "games", 0, TripleTriadRecord::gamesPlayed(), 1,
        0x02, 512);
    // Large numbers are expected as doubles, and small ones such as the kills as ints, because the
    // comparison is between QVariants and takes the type into account.
    row("divers-money", Editor::Divers, none, "money", 0, MiscRecord::gil(), 1, 0x01, 256.0);
    // 0x0E00 frames at 50 a second: 71 seconds.
    row("divers-play-time", Editor::Divers, none, "seconds", 0, MiscRecord::playTime(), 1, 0x0E, 11);
    // 0x0300 is 768 points, which show as level 7.
    row("divers-seed-level", Editor::Divers, none, "seedLevel", 0, MiscRecord::seedExp(), 1, 0x03, 7);
    row("divers-menu-party", Editor::Divers, none, "menuParty1", 0, MiscRecord::party(1), 0, 0x05, 5);
    row("divers-dream", Editor::Divers, none, "dream", 0, MiscRecord::sharedFlags(), 0, 0x01, true);
    // The widget shows the whole field as one array, so the expected value is a zero array of the
    // field's size with just byte 7 changed.
    QByteArray tutorial(MiscRecord::tutorial().size, '\0');
    tutorial[7] = char(0x81);
    row("divers-tutorial", Editor::Divers, none, "tutorial", 0, MiscRecord::tutorial(), 7, 0x81, tutorial);
    // The slider does not show the stored number: a stored 1 puts it at 3.
    row("configuration-battle-speed", Editor::Configuration, none, "battleSpeedSlider", 0,
        ConfigRecord::battleSpeed(), 0, 0x01, 3);
    // 0x60 sets two bits in one go. The typed byte replaces the whole flag byte, including what
    // startState() put there.
    row("configuration-vibration", Editor::Configuration, none, "vibrationSet", 0, ConfigRecord::flags(), 0,
        0x60, true);
    row("configuration-pause-key", Editor::Configuration, none, "key12", 0,
        ConfigRecord::key(ConfigRecord::PauseKey), 0, 0x07, 7);
}

void TestEditSessionPages::hexEditShowsOnItsPageAndIsSaved()
{
    QFETCH(int, section);
    QFETCH(Choice, choice);
    QFETCH(QByteArray, widget);
    QFETCH(int, entry);
    QFETCH(int, offset);
    QFETCH(int, typed);
    QFETCH(QVariant, shown);
    View view;
    auto save = startSave();
    const GameData before = save->getGameData();
    const SavePreview preview = save->getSavePreview();

    view.editor.setSave(save.get());
    view.show(section, choice);
    // Guards against a row that proves nothing: if the widget already showed the expected value,
    // the comparison after typing would pass without any update.
    QVERIFY(shownValue(view.pageWidget(section, widget), entry) != shown);
    view.showHexByte(offset);
    // The number is padded to two digits, so 5 is typed as "05" and fills both halves of the byte.
    QTest::keyClicks(view.hexView(), QStringLiteral("%1").arg(typed, 2, 16, QLatin1Char('0')));
    // The page is hidden behind the hexadecimal section at this point and is not brought back
    // first, so it must have been updated by the write itself.
    QCOMPARE(shownValue(view.pageWidget(section, widget), entry), shown);

    GameData expected = before;
    // A single byte may differ from the start. A page that rewrote other fields while refreshing
    // would fail here even though its widget shows the right value.
    Bytes::setU8(expected, offset, quint8(typed));
    view.saveAndVerify(*save, expected, preview);
}

void TestEditSessionPages::pageEditShowsInTheHexViewAndIsSaved_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("entry");
    QTest::addColumn<ByteField>("field");
    // Unlike the rows of the previous test these give no value: changeAsUser() makes some change,
    // and the test checks where it lands. The field is therefore the range of bytes that the
    // widget may write.
    const auto row = [](const char *name, int section, const Choice &choice, const char *widget, int entry,
                         const ByteField &field) {
        QTest::newRow(name) << section << choice << QByteArray(widget) << entry << field;
    };
    const Choice none;
    row("gforces-5-kills", Editor::GForces, gf(5), "kills", 0, GfRecord(5).kills());
    row("gforces-12-available", Editor::GForces, gf(12), "available", 0, GfRecord(12).available().byte);
    // A level is written through the experience, so that is the field expected to change. The
    // seconds likewise change the play time, and the SeeD level changes its own experience field.
    row("gforces-3-level", Editor::GForces, gf(3), "level", 0, GfRecord(3).exp());
    row("gforces-divers-tomberry-sr", Editor::GForces, gf(GfEditor::DiversEntry), "tomberrySrDefeated", 0,
        MiscRecord::tomberrySrDefeated());
    row("personnages-quistis-kills", Editor::Personnages, character(Quistis), "kills", 0,
        CharacterRecord(Quistis).kills());
    row("personnages-selphie-level", Editor::Personnages, character(Selphie), "level", 0,
        CharacterRecord(Selphie).exp());
    row("personnages-zell-compatibility", Editor::Personnages, character(Zell), "compatibility4", 0,
        CharacterRecord(Zell).compatibility(4));
    row("personnages-edea-status", Editor::Personnages, character(Edea), "status3", 0,
        CharacterRecord(Edea).statuses());
    row("limit-break-quistis", Editor::Personnages, character(Quistis), "limit5", 0,
        LimitBreakRecord::quistisLimits());
    row("limit-break-irvine", Editor::Personnages, character(Irvine), "limit7", 0,
        LimitBreakRecord::irvineLimits());
    row("limit-break-squall-auto", Editor::Personnages, character(Squall), "gunbladeAuto", 0,
        LimitBreakRecord::gunbladeAuto());
    row("limit-break-rinoa-points", Editor::Personnages, character(Rinoa), "points1", 0,
        LimitBreakRecord::companionPoints(1));
    row("limit-break-rinoa-known", Editor::Personnages, character(Rinoa), "limit2", 0,
        LimitBreakRecord::companionKnown());
    row("objets-quantity", Editor::Objets, none, "inventory", 7, ItemRecord::slotQuantity(7));
    row("triple-triad-copies", Editor::TripleTriad, none, "cardView", 10, TripleTriadRecord::card(10));
    row("triple-triad-trabia-rule", Editor::TripleTriad, { "rulesList", Trabia }, "rule3", 0,
        TripleTriadRecord::regionRules(Trabia));
    row("triple-triad-games", Editor::TripleTriad, none, "games", 0, TripleTriadRecord::gamesPlayed());
    row("divers-money", Editor::Divers, none, "money", 0, MiscRecord::gil());
    row("divers-seconds", Editor::Divers, none, "seconds", 0, MiscRecord::playTime());
    row("divers-seed-level", Editor::Divers, none, "seedLevel", 0, MiscRecord::seedExp());
    row("divers-screen-party", Editor::Divers, none, "screenParty0", 0, MiscRecord::screenParty(0));
    row("divers-dream", Editor::Divers, none, "dream", 0, MiscRecord::sharedFlags());
    // Names just the byte that holds entry 60, so ticking this entry may not touch the rest of the
    // tutorial field.
    row("divers-tutorial", Editor::Divers, none, "tutorial", 60, MiscRecord::tutorialEntry(60).byte);
    row("configuration-battle-speed", Editor::Configuration, none, "battleSpeedSlider", 0,
        ConfigRecord::battleSpeed());
    row("configuration-scan", Editor::Configuration, none, "scanClear", 0, ConfigRecord::scan());
    row("configuration-custom-keys", Editor::Configuration, none, "customKeys", 0, ConfigRecord::flags());
    row("configuration-key", Editor::Configuration, none, "key4", 0, ConfigRecord::key(4));
}

void TestEditSessionPages::pageEditShowsInTheHexViewAndIsSaved()
{
    QFETCH(int, section);
    QFETCH(Choice, choice);
    QFETCH(QByteArray, widget);
    QFETCH(int, entry);
    QFETCH(ByteField, field);
    View view;
    auto save = startSave();
    const GameData before = save->getGameData();
    const SavePreview preview = save->getSavePreview();

    view.editor.setSave(save.get());
    // The hexadecimal view is opened on the whole block before the edit, so it already holds data
    // that the edit has to update while the view is hidden.
    view.sections->setCurrentRow(Editor::HexaEdit);
    view.hexTabs()->setCurrentIndex(AllEditor::Everything);
    view.show(section, choice);
    changeAsUser(view.pageWidget(section, widget), entry);
    // Before the hexadecimal section is shown again: no step refreshes the view.
    const GameData shown = view.hexView()->data();
    view.sections->setCurrentRow(Editor::HexaEdit);
    // Showing the section again may not change its content; a difference would mean that the view
    // had been out of date until then.
    QCOMPARE(view.hexView()->data(), shown);
    // Makes sure that the simulated edit changed something, since the checks below would also hold
    // for an edit that did nothing.
    QVERIFY(Fields::bytes(shown, field) != Fields::bytes(before, field));
    QCOMPARE(Fields::bytes(shown, field), view.session->bytes(field));
    // Each changed offset is wrapped in a one-byte field and must lie inside the row's field. The
    // message gives the first offset that does not.
    for (int offset : differingOffsets(shown, before))
        QVERIFY2(field.contains({ field.block, offset, 1 }), qPrintable(QString::number(offset)));

    view.saveAndVerify(*save, shown, preview);
}

void TestEditSessionPages::previewNamesShowAndAreSaved_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<ByteField>("field");
    QTest::newRow("chocobo-world-boko") << int(Editor::ChocoboWorld) << Choice() << QByteArray("name")
                                        << StoredNames::field(StoredNames::Boko);
    QTest::newRow("personnages-squall") << int(Editor::Personnages) << character(Squall) << QByteArray("name")
                                        << StoredNames::field(StoredNames::Squall);
    QTest::newRow("personnages-rinoa") << int(Editor::Personnages) << character(Rinoa) << QByteArray("name")
                                       << StoredNames::field(StoredNames::Rinoa);
    QTest::newRow("limit-break-angelo")
        << int(Editor::Personnages) << character(Rinoa) << QByteArray("companionName")
        << StoredNames::field(StoredNames::Angelo);
}

// The hexadecimal view shows only the game state: a write into the session's preview, as a
// view of it would make, shows at once on the page of the name; a name typed there then
// goes into the session at once and is saved.
void TestEditSessionPages::previewNamesShowAndAreSaved()
{
    QFETCH(int, section);
    QFETCH(Choice, choice);
    QFETCH(QByteArray, widget);
    QFETCH(ByteField, field);
    View view;
    auto save = startSave();
    const GameData gameData = save->getGameData();

    view.editor.setSave(save.get());
    view.show(section, choice);
    QWidget *nameField = view.pageWidget(section, widget);
    // The write bypasses every widget, so the name on the page can only change if the page follows
    // the session.
    QVERIFY(view.session->write(
        GameBlock::Preview, field.offset, NameField::encoded(QStringLiteral("Kiros"), false)));
    QCOMPARE(shownValue(nameField), QVariant(QStringLiteral("Kiros")));

    // Selects the old name, so that the typed one replaces "Kiros" instead of being added to it.
    QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nameField, QStringLiteral("Ward"));
    const QByteArray typed = NameField::encoded(QStringLiteral("Ward"), false);
    QCOMPARE(view.session->bytes(field), typed);

    SavePreview expected(SavePreviewSize, '\0');
    // The comparison above has shown that typed is exactly as long as the field, so replace()
    // exchanges the bytes without changing the size of the preview. The rest of the field after
    // the name is covered too.
    expected.replace(field.offset, field.size, typed);
    view.saveAndVerify(*save, gameData, expected);
}

namespace {

// The pages that show bits of the shared flag byte: the G-Force page's "Divers" entry, the
// miscellaneous page and Rinoa's limit-break tab.
FlagBox odinBox()
{
    // These helpers join a widget to its bit, so the tests can compute expected bytes from the
    // same rows that tell them which page to open.
    return { Editor::GForces, gf(GfEditor::DiversEntry), "odin", MiscRecord::odin() };
}

FlagBox phoenixBox()
{
    return { Editor::GForces, gf(GfEditor::DiversEntry), "phoenix", MiscRecord::phoenix() };
}

FlagBox gilgameshBox()
{
    return { Editor::GForces, gf(GfEditor::DiversEntry), "gilgamesh", MiscRecord::gilgamesh() };
}

FlagBox dreamBox()
{
    return { Editor::Divers, Choice(), "dream", MiscRecord::mainPartyOnly() };
}

FlagBox angelBox()
{
    return { Editor::Personnages, character(Rinoa), "angelDisabled", MiscRecord::angeloDisabled() };
}

FlagBox canonisationBox()
{
    return { Editor::Personnages, character(Rinoa), "canonisation", MiscRecord::canonisationEnabled() };
}

// The flags no page shows, set so that a page that rebuilds the byte shows.
constexpr quint8 UnnamedSharedFlags = 0xC0;

} // namespace

void TestEditSessionPages::sharedFlagsEditedOnTwoPages_data()
{
    QTest::addColumn<FlagBox>("first");
    QTest::addColumn<FlagBox>("second");
    // The pairs run in both directions between pages, since either page could be the one holding
    // an outdated copy of the byte.
    QTest::newRow("gforces-odin-then-divers-dream") << odinBox() << dreamBox();
    QTest::newRow("divers-dream-then-gforces-phoenix") << dreamBox() << phoenixBox();
    QTest::newRow("limit-break-angel-then-gforces-gilgamesh") << angelBox() << gilgameshBox();
    QTest::newRow("gforces-gilgamesh-then-limit-break-canonisation") << gilgameshBox() << canonisationBox();
    QTest::newRow("divers-dream-then-limit-break-angel") << dreamBox() << angelBox();
}

// The byte has one owner, the session: a flag checked on one page shows in the byte that the
// other page edits next, which keeps it, and the first page still shows it afterwards.
void TestEditSessionPages::sharedFlagsEditedOnTwoPages()
{
    QFETCH(FlagBox, first);
    QFETCH(FlagBox, second);
    View view;
    auto save = startSave();
    GameData expected = save->getGameData();
    // Written before the editor gets the save, so the extra bits are there when the pages are
    // first filled.
    Fields::write(expected, MiscRecord::sharedFlags(), UnnamedSharedFlags);
    save->setGameData(expected);
    const SavePreview preview = save->getSavePreview();

    view.editor.setSave(save.get());
    view.show(first.section, first.choice);
    changeAsUser(view.pageWidget(first.section, first.widget));
    // For the "dream" box, whose bit is 0x01, the byte must now be 0xC1.
    QCOMPARE(view.session->u8(MiscRecord::sharedFlags()), quint8(UnnamedSharedFlags | first.flag.mask()));

    view.show(second.section, second.choice);
    // The first edit may not have ticked the second box, and the click that follows must set it
    // rather than clear it.
    QCOMPARE(shownValue(view.pageWidget(second.section, second.widget)), QVariant(false));
    changeAsUser(view.pageWidget(second.section, second.widget));
    const quint8 both = UnnamedSharedFlags | first.flag.mask() | second.flag.mask();
    QCOMPARE(view.session->u8(MiscRecord::sharedFlags()), both);
    // Going back fills the first page again, which must neither lose its own flag nor write the
    // byte.
    view.show(first.section, first.choice);
    QCOMPARE(shownValue(view.pageWidget(first.section, first.widget)), QVariant(true));

    Fields::write(expected, MiscRecord::sharedFlags(), both);
    view.saveAndVerify(*save, expected, preview);
}

// Every page that shows a bit of the byte shows a write of the whole byte at once.
void TestEditSessionPages::sharedFlagsWrittenInTheHexViewShowOnEveryPage()
{
    View view;
    auto save = startSave();
    const SavePreview preview = save->getSavePreview();
    view.editor.setSave(save.get());
    const QList<FlagBox> boxes
        = { odinBox(), phoenixBox(), gilgameshBox(), dreamBox(), angelBox(), canonisationBox() };
    // Visits each page once, so that all of them are filled before the byte is typed. They are not
    // shown again afterwards, so the boxes have to follow the session while hidden.
    for (const FlagBox &box : boxes)
        view.show(box.section, box.choice);
    // Rebuilds the byte from the ticked boxes alone, so bits that no page shows cannot appear in
    // the result.
    const auto shownFlags = [&] {
        quint8 flags = 0;
        for (const FlagBox &box : boxes) {
            if (shownValue(view.pageWidget(box.section, box.widget)).toBool())
                flags |= box.flag.mask();
        }
        return flags;
    };
    QCOMPARE(shownFlags(), quint8(0));

    view.showHexByte(MiscRecord::sharedFlags().offset);
    QTest::keyClicks(view.hexView(), QStringLiteral("ff"));
    // All eight bits are set, but six have a box, which leaves 0x3F.
    QCOMPARE(shownFlags(), quint8(0x3F));
    // Back over both halves of the byte.
    QTest::keyClick(view.hexView(), Qt::Key_Left);
    QTest::keyClick(view.hexView(), Qt::Key_Left);
    QTest::keyClicks(view.hexView(), QStringLiteral("d2"));
    // 0xD2 is 1101 0010 in binary; without the two top bits 0x12 remains. The mix of set and
    // cleared bits shows that boxes are also unticked.
    QCOMPARE(shownFlags(), quint8(0x12));

    GameData expected = startState();
    // The saved byte keeps the two top bits, although no box shows them.
    Fields::write(expected, MiscRecord::sharedFlags(), quint8(0xD2));
    view.saveAndVerify(*save, expected, preview);
}

// The generated main() creates the application object that the widgets need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestEditSessionPages)
#include "tst_editsessionpages.moc"

void TestEditSessionPages::pageEditIsUndoneAndRedone_data()
{
    // Takes over the rows of the saving test. Their column "field" is not fetched here, since
    // undoing has to restore the whole block and not just that range.
    pageEditShowsInTheHexViewAndIsSaved_data();
}

// A page edit is a step named after its field. Ctrl+Z, typed in the widget that made the
// edit, gives the session its bytes back and shows them on the page and in the hexadecimal
// view at once; Ctrl+Y writes the edit again.
void TestEditSessionPages::pageEditIsUndoneAndRedone()
{
    QFETCH(int, section);
    QFETCH(Choice, choice);
    QFETCH(QByteArray, widget);
    QFETCH(int, entry);
    View view;
    auto save = startSave();
    const GameData before = save->getGameData();
    const SavePreview preview = save->getSavePreview();
    view.editor.setSave(save.get());
    view.editor.show();
    // Focus and keyboard shortcuts depend on an active window, so the keys must not be sent before
    // the window has become one.
    QVERIFY(QTest::qWaitForWindowActive(&view.editor));
    view.show(section, choice);
    QWidget *edited = view.pageWidget(section, widget);
    const QVariant shownBefore = shownValue(edited, entry);

    changeAsUser(edited, entry);
    const GameData editedData = view.session->gameData();
    QVERIFY(editedData != before);
    QUndoStack *stack = view.editor.undoStack();
    QVERIFY(stack->canUndo());
    // Steps made in the hexadecimal view have names beginning with "Hex"; a page edit must not be
    // recorded as one of those.
    QVERIFY2(!stack->undoText().startsWith(QLatin1String("Hex")), qPrintable(stack->undoText()));

    edited->setFocus();
    // Repeats the key until the stack is empty, because one simulated change may have been
    // recorded as several steps.
    while (stack->canUndo())
        QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(differingOffsets(view.session->gameData(), before), QList<int>());
    QCOMPARE(view.session->preview(), preview);
    QCOMPARE(shownValue(edited, entry), shownBefore);
    // The hexadecimal section has not been opened in this test, so its view has to follow undo
    // while hidden.
    QCOMPARE(view.hexView()->data(), before);

    while (stack->canRedo())
        QTest::keyClick(edited, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(differingOffsets(view.session->gameData(), editedData), QList<int>());
    // Compares with the value before the edit, as the row does not say which value the simulated
    // change produced.
    QVERIFY(shownValue(edited, entry) != shownBefore);
    view.saveAndVerify(*save, editedData, preview);
}

// A run of hex digits is one step, undone with Ctrl+Z and redone with Ctrl+Shift+Z, and shown
// at once on the page that owns the bytes.
void TestEditSessionPages::hexEditIsUndoneAndRedone()
{
    View view;
    auto save = startSave();
    const GameData before = save->getGameData();
    view.editor.setSave(save.get());
    view.editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&view.editor));
    view.showHexByte(MiscRecord::gil().offset);
    // Eight digits fill the four bytes in storage order, low byte first, so 9F 86 01 7F reads as
    // 0x7F01869F, or 2130806431.
    QTest::keyClicks(view.hexView(), QStringLiteral("9f86017f"));
    QCOMPARE(view.session->u32(MiscRecord::gil()), 0x7F01869Fu);
    QUndoStack *stack = view.editor.undoStack();
    // The digits arrive as eight separate key presses and still have to end up in a single step.
    QCOMPARE(stack->count(), 1);
    // The old bytes are formatted as the step shows them, in capitals with spaces between. For the
    // zero start state the text is "Hex 0x0ABC: 00 00 00 00 → 9F 86 01 7F".
    const QString from = QString::fromLatin1(Fields::bytes(before, MiscRecord::gil()).toHex(' ').toUpper());
    QCOMPARE(stack->undoText(), QStringLiteral("Hex 0x0ABC: %1 → 9F 86 01 7F").arg(from));

    // The miscellaneous page is not opened in this test; its widget is read while hidden.
    auto *money = view.pageWidget(Editor::Divers, "money");
    QTest::keyClick(view.hexView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view.session->gameData(), before);
    // A double holds any 32-bit number exactly, so the comparison loses nothing.
    QCOMPARE(shownValue(money), QVariant(double(Fields::read(before, MiscRecord::gil()))));
    QTest::keyClick(view.hexView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.session->u32(MiscRecord::gil()), 0x7F01869Fu);
    QCOMPARE(shownValue(money), QVariant(double(0x7F01869Fu)));
}

void TestEditSessionPages::buttonIsOneStep_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Choice>("choice");
    // Either an object name, such as "defaults", or the text on the button; the test tries the
    // name first.
    QTest::addColumn<QString>("button");
    // Compared as the beginning of the step's name, so a button can add to it, as the last row
    // does after "Oublier ".
    QTest::addColumn<QString>("step");
    QTest::newRow("objets-tous-les-objets")
        << int(Editor::Objets) << Choice() << QStringLiteral("Tous les objets")
        << QStringLiteral("Tous les objets");
    QTest::newRow("configuration-par-defaut") << int(Editor::Configuration) << Choice()
                                              << QStringLiteral("defaults") << QStringLiteral("Par défaut");
    QTest::newRow("triple-triad-squall")
        << int(Editor::TripleTriad) << Choice() << QStringLiteral("squallButton") << QStringLiteral("Squall");
    // The first ability of the list, with the GF's own abilities learned, forgotten: its
    // learned bit and its slot's forgotten bit.
    QTest::newRow("gforces-oublier") << int(Editor::GForces) << gf(0) << QStringLiteral("forget")
                                     << QStringLiteral("Oublier ");
}

// A button that writes many fields is one step under its name, which gives every byte back.
void TestEditSessionPages::buttonIsOneStep()
{
    QFETCH(int, section);
    QFETCH(Choice, choice);
    QFETCH(QString, button);
    QFETCH(QString, step);
    View view;
    auto save = startSave();
    const GameData before = save->getGameData();
    view.editor.setSave(save.get());
    view.show(section, choice);
    QWidget *page = view.stack->widget(section);
    GameData start = before;
    // Prepares the page that has an ability tree. The other pages have none and start from the
    // untouched save.
    if (auto *abilities = page->findChild<QTreeWidget *>(QStringLiteral("abilities"))) {
        for (int id = 1; id < Abilities::Count; ++id) {
            // Ability numbers begin at 1, and a negative slot means that GF 0 does not have the
            // ability among its own, so its learned bit stays clear.
            if (Abilities::slotOf(0, id) >= 0)
                view.session->setBit(GfRecord(0).learnedAbility(id), true);
        }
        // The preparation writes through the session as well. Clearing the stack keeps those
        // writes out of the count, and start is taken afterwards, so undoing is measured from the
        // prepared state.
        view.editor.undoStack()->clear();
        start = view.session->gameData();
        // The button acts on the current item, so one has to be chosen before the click.
        abilities->setCurrentItem(abilities->topLevelItem(0));
    }
    // Stays null when no object has this name; the loop then takes the first button whose text
    // matches, and the check below fails if there is none.
    QPushButton *pushed = page->findChild<QPushButton *>(button);
    for (QPushButton *candidate : page->findChildren<QPushButton *>()) {
        if (!pushed && candidate->text() == button)
            pushed = candidate;
    }
    QVERIFY(pushed);
    pushed->click();
    QUndoStack *stack = view.editor.undoStack();
    QCOMPARE(stack->count(), 1);
    QVERIFY2(stack->undoText().startsWith(step), qPrintable(stack->undoText()));
    const GameData edited = view.session->gameData();
    // At least two bytes must differ. With a single changed byte, one step would say nothing about
    // writes being grouped.
    QVERIFY(differingOffsets(edited, start).size() > 1);
    // Uses the stack directly, since the shortcuts are covered by the tests above and the window
    // is not shown here.
    stack->undo();
    QCOMPARE(differingOffsets(view.session->gameData(), start), QList<int>());
    stack->redo();
    QCOMPARE(differingOffsets(view.session->gameData(), edited), QList<int>());
}

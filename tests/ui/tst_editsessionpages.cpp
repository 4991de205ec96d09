#include "AllEditor.h"
#include "Bytes.h"
#include "CardFixtures.h"
#include "Config.h"
#include "Data.h"
#include "EditSession.h"
#include "Editor.h"
#include "FieldFormatting.h"
#include "HexView.h"
#include "PageTestData.h"
#include "PageWidgets.h"
#include "SaveData.h"
#include "SlotFixtures.h"

#include "records/ChocoboWorldRecord.h"
#include "records/ConfigRecord.h"
#include "records/GameDataRegions.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The pages of the edit view and its hexadecimal view over one edit session: every page
// together gives back the bytes it shows when nothing is edited, a byte typed in the
// hexadecimal view shows at once on the page that owns it and is saved, and a page edit
// shows at once in the hexadecimal view and is saved. One row per page.
class TestEditSessionPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void untouchedPagesGiveTheirBytesBack_data();
    void untouchedPagesGiveTheirBytesBack();
    void hexEditShowsOnItsPageAndIsSaved_data();
    void hexEditShowsOnItsPageAndIsSaved();
    void pageEditShowsInTheHexViewAndIsSaved_data();
    void pageEditShowsInTheHexViewAndIsSaved();

private:
    QTemporaryDir dir;
};

namespace {

using FieldList = QList<ByteField>;

std::unique_ptr<SaveData> makeSave(const QByteArray &block, char region)
{
    return std::make_unique<SaveData>(0, block, SlotFixtures::cardFrame(SaveData::StateInUse, region));
}

// The edit view as the window shows it, in advanced mode.
struct View
{
    View() { editor.updateMode(true); }

    Editor editor;
    EditSession *session = editor.findChild<EditSession *>();
    QListWidget *sections = editor.findChild<QListWidget *>(QStringLiteral("sections"));
    QPushButton *saveButton = editor.findChild<QPushButton *>(QStringLiteral("save"));
    QStackedLayout *stack = editor.findChild<QStackedLayout *>();
    AllEditor *hexPage = editor.findChild<AllEditor *>();

    QTabBar *hexTabs() const { return hexPage->findChild<QTabBar *>(QStringLiteral("tabs")); }
    HexView *hexView() const { return hexPage->findChild<HexView *>(QStringLiteral("hexView")); }
    QWidget *pageWidget(int section, const QByteArray &name) const
    {
        return findPageChild<QWidget>(stack->widget(section), QLatin1String(name));
    }
    // Shows the whole block in the hexadecimal view with the cursor on byte offset.
    void showHexByte(int offset)
    {
        sections->setCurrentRow(Editor::HexaEdit);
        hexTabs()->setCurrentIndex(AllEditor::Everything);
        hexView()->setFocus();
        for (int row = 0; row < offset / 16; ++row)
            QTest::keyClick(hexView(), Qt::Key_Down);
        for (int half = 0; half < 2 * (offset % 16); ++half)
            QTest::keyClick(hexView(), Qt::Key_Right);
    }
};

// The bytes of the fields of block, in order.
QByteArray fieldBytes(const QByteArray &block, const FieldList &fields)
{
    QByteArray bytes;
    for (const ByteField &field : fields)
        bytes += Fields::bytes(block, field);
    return bytes;
}

FieldList inBlock(const FieldList &fields, GameBlock block)
{
    FieldList kept;
    for (const ByteField &field : fields) {
        if (field.block == block)
            kept.append(field);
    }
    return kept;
}

// Every field the miscellaneous page shows.
FieldList miscPageFields()
{
    FieldList fields = { MiscRecord::unknown1(), MiscRecord::unknown2(), MiscRecord::unknown3(),
        MiscRecord::gil(), MiscRecord::unknown4(), MiscRecord::playTime(), MiscRecord::countdown(),
        MiscRecord::battlesWon(), MiscRecord::battlesFled(), MiscRecord::sharedFlags(),
        MiscRecord::tutorial(), MiscRecord::seedTestLevel(), MiscRecord::steps(), MiscRecord::seedExp() };
    for (int k = 0; k < MiscRecord::PartySize; ++k)
        fields << MiscRecord::party(k) << MiscRecord::screenParty(k);
    return fields;
}

struct SaveKind
{
    const char *name;
    char region;
    QVariant forcedRate; // none: the save's own rate
};

const SaveKind saveKinds[] = {
    { "european", SaveData::RegionEurope, QVariant() },
    { "japanese", SaveData::RegionJapan, QVariant() },
    { "american-forced-50", 'A', QVariant(50) },
};

// A page's row: its section and the bytes it shows.
void addPageRows(const char *page, int section, const FieldList &fields)
{
    for (const SaveKind &kind : saveKinds)
        QTest::addRow("%s-%s", page, kind.name) << section << fields << kind.region << kind.forcedRate;
}

} // namespace

void TestEditSessionPages::initTestCase()
{
    QVERIFY(dir.isValid());
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
    Data::fill();
}

void TestEditSessionPages::init()
{
    Config::setValue(QStringLiteral("mode"), true);
    Config::setValue(QStringLiteral("freq_auto"), true);
}

void TestEditSessionPages::untouchedPagesGiveTheirBytesBack_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<FieldList>("fields");
    QTest::addColumn<char>("region");
    QTest::addColumn<QVariant>("forcedRate");
    // The pages that still edit a copy of the blocks; the G-Force page is left out, as it
    // rebuilds bytes of its records and of Misc 2 when saved.
    addPageRows("personnages", Editor::Personnages,
        { GameDataRegions::characterRecords, GameDataRegions::limitBreaks,
            PreviewRecord::name(PreviewRecord::Squall), PreviewRecord::name(PreviewRecord::Rinoa),
            PreviewRecord::name(PreviewRecord::Angelo) });
    addPageRows("objets", Editor::Objets, { GameDataRegions::items });
    addPageRows("triple-triad", Editor::TripleTriad, { GameDataRegions::fieldData });
    addPageRows("chocobo-world", Editor::ChocoboWorld, { PreviewRecord::name(PreviewRecord::Boko) });
    addPageRows("divers", Editor::Divers, miscPageFields());
    addPageRows("configuration", Editor::Configuration, { GameDataRegions::configuration });
    // The areas that only the hexadecimal page shows.
    addPageRows("hexaedit", Editor::HexaEdit, { GameDataRegions::unknown, ChocoboWorldRecord::bytes() });
}

// Random game-state and preview blocks, every page filled, nothing edited, saved from the
// row's section: the bytes the row's page shows are the ones loaded.
void TestEditSessionPages::untouchedPagesGiveTheirBytesBack()
{
    QFETCH(int, section);
    QFETCH(FieldList, fields);
    QFETCH(char, region);
    QFETCH(QVariant, forcedRate);
    for (quint32 seed = 101; seed <= 104; ++seed) {
        auto save = makeSave(CardFixtures::rawFF8Block(seed), region);
        const GameData gameData = save->getGameData();
        const SavePreview preview = save->getSavePreview();
        View view;
        view.editor.setForcedFrameRate(forcedRate.toUInt());
        view.editor.setSave(save.get());
        view.sections->setCurrentRow(section);
        view.saveButton->click();
        QCOMPARE(fieldBytes(save->getGameData(), inBlock(fields, GameBlock::GameData)),
            fieldBytes(gameData, inBlock(fields, GameBlock::GameData)));
        QCOMPARE(fieldBytes(save->getSavePreview(), inBlock(fields, GameBlock::Preview)),
            fieldBytes(preview, inBlock(fields, GameBlock::Preview)));
    }
}

namespace {

// The game state the edits start from: zero bytes but for the custom keys, on so that the
// key boxes can be edited.
GameData startState()
{
    GameData data(GameDataSize, '\0');
    Fields::write(data, ConfigRecord::flags(), quint8(1u << ConfigRecord::customKeys().first));
    return data;
}

// A European save (50 frames a second) of startState(), saved once through the edit view so
// that only the edit under test can change its bytes afterwards.
std::unique_ptr<SaveData> savedStartState(View &view)
{
    auto save = makeSave(CardFixtures::rawFF8Block(201), SaveData::RegionEurope);
    save->setGameData(startState());
    view.editor.setSave(save.get());
    view.saveButton->click();
    return save;
}

} // namespace

void TestEditSessionPages::hexEditShowsOnItsPageAndIsSaved_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QVariant>("shown");
    const auto row = [](const char *name, int section, const char *widget, const ByteField &field,
                         int inField, int typed, const QVariant &shown) {
        QTest::newRow(name) << section << QByteArray(widget) << field.offset + inField << typed << shown;
    };
    row("divers-money", Editor::Divers, "money", MiscRecord::gil(), 1, 0x01, 256.0);
    // 0x0E00 frames at 50 a second: 71 seconds.
    row("divers-play-time", Editor::Divers, "seconds", MiscRecord::playTime(), 1, 0x0E, 11);
    row("divers-seed-level", Editor::Divers, "seedLevel", MiscRecord::seedExp(), 1, 0x03, 7);
    row("divers-menu-party", Editor::Divers, "menuParty1", MiscRecord::party(1), 0, 0x05, 5);
    row("divers-dream", Editor::Divers, "dream", MiscRecord::sharedFlags(), 0, 0x01, true);
    QByteArray tutorial(MiscRecord::tutorial().size, '\0');
    tutorial[7] = char(0x81);
    row("divers-tutorial", Editor::Divers, "tutorial", MiscRecord::tutorial(), 7, 0x81, tutorial);
    row("configuration-battle-speed", Editor::Configuration, "battleSpeedSlider", ConfigRecord::battleSpeed(),
        0, 0x01, 3);
    row("configuration-vibration", Editor::Configuration, "vibrationSet", ConfigRecord::flags(), 0, 0x60,
        true);
    row("configuration-pause-key", Editor::Configuration, "key12", ConfigRecord::key(ConfigRecord::PauseKey),
        0, 0x07, 7);
}

void TestEditSessionPages::hexEditShowsOnItsPageAndIsSaved()
{
    QFETCH(int, section);
    QFETCH(QByteArray, widget);
    QFETCH(int, offset);
    QFETCH(int, typed);
    QFETCH(QVariant, shown);
    View view;
    auto save = savedStartState(view);
    const GameData before = save->getGameData();

    view.editor.setSave(save.get());
    QVERIFY(shownValue(view.pageWidget(section, widget)) != shown);
    view.showHexByte(offset);
    QTest::keyClicks(view.hexView(), QStringLiteral("%1").arg(typed, 2, 16, QLatin1Char('0')));
    QCOMPARE(shownValue(view.pageWidget(section, widget)), shown);

    view.saveButton->click();
    GameData expected = before;
    Bytes::setU8(expected, offset, quint8(typed));
    QCOMPARE(differingOffsets(save->getGameData(), expected), QList<int>());
}

void TestEditSessionPages::pageEditShowsInTheHexViewAndIsSaved_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("entry");
    QTest::addColumn<ByteField>("field");
    const auto row
        = [](const char *name, int section, const char *widget, int entry, const ByteField &field) {
              QTest::newRow(name) << section << QByteArray(widget) << entry << field;
          };
    row("divers-money", Editor::Divers, "money", 0, MiscRecord::gil());
    row("divers-seconds", Editor::Divers, "seconds", 0, MiscRecord::playTime());
    row("divers-seed-level", Editor::Divers, "seedLevel", 0, MiscRecord::seedExp());
    row("divers-screen-party", Editor::Divers, "screenParty0", 0, MiscRecord::screenParty(0));
    row("divers-dream", Editor::Divers, "dream", 0, MiscRecord::sharedFlags());
    row("divers-tutorial", Editor::Divers, "tutorial", 60, MiscRecord::tutorialEntry(60).byte);
    row("configuration-battle-speed", Editor::Configuration, "battleSpeedSlider", 0,
        ConfigRecord::battleSpeed());
    row("configuration-scan", Editor::Configuration, "scanClear", 0, ConfigRecord::scan());
    row("configuration-custom-keys", Editor::Configuration, "customKeys", 0, ConfigRecord::flags());
    row("configuration-key", Editor::Configuration, "key4", 0, ConfigRecord::key(4));
}

void TestEditSessionPages::pageEditShowsInTheHexViewAndIsSaved()
{
    QFETCH(int, section);
    QFETCH(QByteArray, widget);
    QFETCH(int, entry);
    QFETCH(ByteField, field);
    View view;
    auto save = savedStartState(view);
    const GameData before = save->getGameData();

    view.editor.setSave(save.get());
    view.sections->setCurrentRow(Editor::HexaEdit);
    view.hexTabs()->setCurrentIndex(AllEditor::Everything);
    view.sections->setCurrentRow(section);
    changeAsUser(view.pageWidget(section, widget), entry);
    // Before the hexadecimal section is shown again: no step refreshes the view.
    const GameData shown = view.hexView()->data();
    view.sections->setCurrentRow(Editor::HexaEdit);
    QCOMPARE(view.hexView()->data(), shown);
    QVERIFY(Fields::bytes(shown, field) != Fields::bytes(before, field));
    QCOMPARE(Fields::bytes(shown, field), view.session->bytes(field));
    for (int offset : differingOffsets(shown, before))
        QVERIFY2(field.contains({ field.block, offset, 1 }), qPrintable(QString::number(offset)));

    view.saveButton->click();
    QCOMPARE(differingOffsets(save->getGameData(), shown), QList<int>());
}

QTEST_MAIN(TestEditSessionPages)
#include "tst_editsessionpages.moc"

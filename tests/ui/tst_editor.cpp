/*
 * Checks how edits travel through the edit view: a page or the hexadecimal view writes into the
 * EditSession, which keeps undo steps, and the SaveData receives the bytes when "Sauver" is
 * clicked. The tests build saves from blocks with fixed seeds, reach widgets by their object
 * names, and compare bytes in the session, the save or both. Much of the work is to show what must
 * not change, such as bytes no one edited, a save whose edits were cancelled, or a save that is
 * still being edited. A save has to be given with setSave() before any of this takes effect.
 */
#include "AllEditor.h"
#include "Bytes.h"
#include "CWEditor.h"
#include "CardFixtures.h"
#include "Config.h"
#include "ConfigEditor.h"
#include "Data.h"
#include "DiversEditor.h"
#include "EditSession.h"
#include "Editor.h"
#include "FF8Text.h"
#include "FieldFormatting.h"
#include "GfEditor.h"
#include "HexView.h"
#include "ItemEditor.h"
#include "PageTestData.h"
#include "PersoEditor.h"
#include "SaveData.h"
#include "SlotFixtures.h"
#include "TTriadEditor.h"
#include "records/CharacterRecord.h"
#include "records/ChocoboWorldRecord.h"
#include "records/ConfigRecord.h"
#include "records/GameDataRegions.h"
#include "records/GfRecord.h"
#include "records/ItemRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

// A save in slot 0, European unless told otherwise. The caller keeps the ownership, as setSave()
// is given the raw pointer.
std::unique_ptr<SaveData> makeSave(const QByteArray &block, char region = SaveData::RegionEurope)
{
    return std::make_unique<SaveData>(0, block, SlotFixtures::cardFrame(SaveData::StateInUse, region));
}

// The edit view as the window shows it: in the mode of the settings.
struct View
{
    View() { editor.updateMode(true); }

    // Declared first because members are initialised in the order of declaration and those below
    // search inside the editor. The searches go by object name or by type, so renaming a widget in
    // the editor leaves a null pointer here.
    Editor editor;
    EditSession *session = editor.findChild<EditSession *>();
    QListWidget *sections = editor.findChild<QListWidget *>(QStringLiteral("sections"));
    QPushButton *saveButton = editor.findChild<QPushButton *>(QStringLiteral("save"));
    QPushButton *cancelButton = editor.findChild<QPushButton *>(QStringLiteral("cancel"));
    QStackedLayout *stack = editor.findChild<QStackedLayout *>();
    AllEditor *hexPage = editor.findChild<AllEditor *>();

    QWidget *page() const { return stack->currentWidget(); }
    // Searched under the hexadecimal page, not the whole editor, so that a widget of the same name
    // on another page cannot be picked up.
    QTabBar *hexTabs() const { return hexPage->findChild<QTabBar *>(QStringLiteral("tabs")); }
    HexView *hexView() const { return hexPage->findChild<HexView *>(QStringLiteral("hexView")); }
    // A section switched off stays in the list as a hidden item, so count() would include it; the
    // items have to be asked one by one.
    int visibleRows() const
    {
        int rows = 0;
        for (int row = 0; row < sections->count(); ++row)
            rows += sections->item(row)->isHidden() ? 0 : 1;
        return rows;
    }
};

} // namespace

// Each test builds its own View and its own saves, so the order of the tests does not matter. The
// tables filled by initTestCase() are what they share.
class TestEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sectionsShowTheirPages();
    void sectionRowsFitTheirText_data();
    void sectionRowsFitTheirText();
    void cancelLeavesTheSaveAsItWas_data();
    void cancelLeavesTheSaveAsItWas();
    void untouchedSaveWritesTheCopiesBack_data();
    void untouchedSaveWritesTheCopiesBack();
    void pageEditsReachTheSave();
    void hexEditsAgainstThePages_data();
    void hexEditsAgainstThePages();
    void hexDigitsGoIntoTheSessionAtOnce();
    void hexaEditShowsWhatThePagesWrote();
    void advancedModeShowsHexaEdit();
    void modeOffOnHexaEditShowsGForces();
    void nothingHappensBeforeTheFirstSave();
    void secondSaveOpensOnTheLastSection_data();
    void secondSaveOpensOnTheLastSection();
    void frameRateChangeShowsAtOnce();
    void gfAndCharacterPagesAndTheHexView();
    void typedDigitsAreOneStepThatCtrlZUndoes();
    void ctrlZInANameUndoesTheSessionStep();
    void editMenuNamesTheSteps();
    void saveThenUndoThenSaveWritesTheOriginalBytes();
    void droppedEditsLoseTheSteps();
    void anotherSaveStartsWithoutSteps();
};

void TestEditor::initTestCase()
{
    Data::fill();
}

void TestEditor::sectionsShowTheirPages()
{
    View view;
    // At least 96 pixels, wider when a row needs it (sectionRowsFitTheirText).
    QVERIFY(view.sections->width() >= 96);
    QCOMPARE(view.sections->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.saveButton->text(), QStringLiteral("&Sauver"));
    QCOMPARE(view.saveButton->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(view.cancelButton->text(), QStringLiteral("Annuler"));
    // The two lists are indexed by row: the text and the page class at one index belong to the
    // same section, so a new section needs an entry at the same place in both.
    const QStringList texts = { QStringLiteral("G-Forces"), QStringLiteral("Personnages"),
        QStringLiteral("Objets"), QStringLiteral("Triple Triad"), QStringLiteral("Chocobo World"),
        QStringLiteral("Divers"), QStringLiteral("Configuration"), QStringLiteral("HexaEdit") };
    const QList<const QMetaObject *> pages = { &GfEditor::staticMetaObject, &PersoEditor::staticMetaObject,
        &ItemEditor::staticMetaObject, &TTriadEditor::staticMetaObject, &CWEditor::staticMetaObject,
        &DiversEditor::staticMetaObject, &ConfigEditor::staticMetaObject, &AllEditor::staticMetaObject };
    QCOMPARE(view.sections->count(), int(Editor::SectionCount));
    QCOMPARE(view.stack->count(), int(Editor::SectionCount));
    QCOMPARE(view.sections->currentRow(), int(Editor::GForces));
    auto save = makeSave(CardFixtures::rawFF8Block(1));
    view.editor.setSave(save.get());
    // Goes from the last row to the first because the list starts on G-Forces, the first one.
    // Every step is then a real change of row; going upwards, the first call would select the row
    // already current and switch no page.
    for (int row = Editor::SectionCount - 1; row >= 0; --row) {
        QCOMPARE(view.sections->item(row)->text(), texts.at(row));
        view.sections->setCurrentRow(row);
        QCOMPARE(view.page()->metaObject(), pages.at(row));
    }
}

void TestEditor::sectionRowsFitTheirText_data()
{
    QTest::addColumn<QString>("lang");
    // French is the language of the source texts, so this row loads no translation.
    QTest::newRow("french") << QStringLiteral("fr");
    QTest::newRow("english") << QStringLiteral("en");
}

// Every row of the section list shows its whole text: the row is as wide as the text
// with the margins the item painting keeps on both sides, and lies inside the list.
void TestEditor::sectionRowsFitTheirText()
{
    QFETCH(QString, lang);
    QTranslator translation;
    if (lang != QLatin1String("fr")) {
        QVERIFY(Config::loadTranslation(&translation, lang, QStringLiteral(ORVANE_QM_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    View view;
    // The translation matters while the View is built, as that is when its texts are fetched. In
    // the French row nothing was installed and the call has no effect.
    QCoreApplication::removeTranslator(&translation);
    view.editor.show();
    // The row rectangles and the viewport have their real sizes once the window is laid out and
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(&view.editor));

    QListWidget *list = view.sections;
    QVERIFY(list->width() >= 96);
    // Qt's common style leaves this metric plus one pixel on each side of an item's text. With a
    // metric of 2 the margin is 3, so a text of 70 pixels needs a row of at least 76; a narrower
    // one would cut it short.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const QRect rect = list->visualItemRect(item);
        // The text of the item is given as the message, so that a failure tells which section does
        // not fit.
        QVERIFY2(list->viewport()->rect().contains(rect), qPrintable(item->text()));
        QVERIFY2(list->fontMetrics().horizontalAdvance(item->text()) + 2 * textMargin <= rect.width(),
            qPrintable(item->text()));
    }
}

void TestEditor::cancelLeavesTheSaveAsItWas_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<char>("region");
    QTest::newRow("european-save") << 11u << SaveData::RegionEurope;
    QTest::newRow("japanese-save") << 12u << SaveData::RegionJapan;
    QTest::newRow("american-save") << 13u << 'A';
}

void TestEditor::cancelLeavesTheSaveAsItWas()
{
    QFETCH(quint32, seed);
    QFETCH(char, region);
    const QByteArray block = CardFixtures::rawFF8Block(seed);
    auto save = makeSave(block, region);
    // The reference is a second SaveData and not the block itself: writing a save brings its
    // preview in line with its game state, so save() may return bytes that differ from those it
    // was built from.
    auto untouched = makeSave(block, region);
    View view;
    QSignalSpy accepted(&view.editor, &Editor::accepted);
    QSignalSpy rejected(&view.editor, &Editor::rejected);
    view.editor.setSave(save.get());

    auto *boko = view.editor.findChild<CWEditor *>()->findChild<QLineEdit *>(QStringLiteral("name"));
    const QString shownName = boko->text();
    boko->setText(QStringLiteral("Koko"));
    auto *money
        = view.editor.findChild<DiversEditor *>()->findChild<QDoubleSpinBox *>(QStringLiteral("money"));
    const double shownMoney = money->value();
    // The new amount must differ from the one shown, or there would be no edit to cancel: 12345 is
    // used unless it is already there, and then 54321.
    money->setValue(shownMoney == 12345 ? 54321 : 12345);
    view.sections->setCurrentRow(Editor::HexaEdit);
    // The third kind of edit, after a line edit and a spin box: digits that go in through the
    // hexadecimal view and touch the game data directly.
    QTest::keyClicks(view.hexView(), QStringLiteral("0123456789"));

    view.cancelButton->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(accepted.count(), 0);
    // The two getters come before save(), because writing can itself change the preview and hide a
    // difference between the two.
    QCOMPARE(save->getGameData(), untouched->getGameData());
    QCOMPARE(save->getSavePreview(), untouched->getSavePreview());
    QCOMPARE(differingOffsets(save->save(), untouched->save()), QList<int>());

    // Opening the save again must show the stored values in all three places, so the cancelled
    // edits may not linger in the widgets or the session either.
    view.editor.setSave(save.get());
    QCOMPARE(boko->text(), shownName);
    QCOMPARE(money->value(), shownMoney);
    QCOMPARE(view.hexView()->data(), untouched->getGameData());
}

void TestEditor::untouchedSaveWritesTheCopiesBack_data()
{
    QTest::addColumn<QByteArray>("block");
    // The other extreme from the random blocks: everything is zero except the marker.
    QByteArray zero(SaveData::BlockSize, '\0');
    Bytes::setU16(zero, SaveData::MarkerOffset, SaveData::Marker);
    QTest::newRow("zero-game-state") << zero;
    // Random state holds flags that are neither 0 nor 1 and unused bits that are set: no
    // page rebuilds them without an edit.
    for (quint32 seed = 21; seed <= 24; ++seed)
        QTest::addRow("random-state-%u", seed) << CardFixtures::rawFF8Block(seed);
}

void TestEditor::untouchedSaveWritesTheCopiesBack()
{
    QFETCH(QByteArray, block);
    auto save = makeSave(block);
    View view;
    QSignalSpy accepted(&view.editor, &Editor::accepted);
    // Copied once, before the loop. Each pass is compared with these first bytes and not with the
    // pass before it, so a small change made by any one section is caught and cannot become the
    // new reference.
    const GameData data = save->getGameData();
    const SavePreview preview = save->getSavePreview();
    for (int section = 0; section < Editor::SectionCount; ++section) {
        // The save is given again on each pass, as after "Sauver" the view has handed it back.
        // Saving without an edit still emits accepted(), which the count at the end relies on.
        view.editor.setSave(save.get());
        view.sections->setCurrentRow(section);
        view.saveButton->click();
        QCOMPARE(differingOffsets(save->getGameData(), data), QList<int>());
        QCOMPARE(differingOffsets(save->getSavePreview(), preview), QList<int>());
    }
    QCOMPARE(accepted.count(), int(Editor::SectionCount));
}

void TestEditor::pageEditsReachTheSave()
{
    auto save = makeSave(CardFixtures::rawFF8Block(31));
    View view;
    QSignalSpy accepted(&view.editor, &Editor::accepted);
    view.editor.setSave(save.get());
    view.editor.findChild<CWEditor *>()
        ->findChild<QLineEdit *>(QStringLiteral("name"))
        ->setText(QStringLiteral("Koko"));
    view.editor.findChild<DiversEditor *>()
        ->findChild<QDoubleSpinBox *>(QStringLiteral("money"))
        ->setValue(4321);
    // The edit is in the session at this point and must not be in the save yet; it arrives there
    // with the click below.
    QVERIFY(Fields::read(save->getGameData(), MiscRecord::gil()) != 4321);
    view.saveButton->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(Fields::read(save->getGameData(), MiscRecord::gil()), 4321u);
    // A name fills its whole field: the encoded text is followed by zero bytes up to NameSize, so
    // nothing of a longer old name remains after "Koko".
    QCOMPARE(Fields::bytes(save->getSavePreview(), PreviewRecord::name(PreviewRecord::Boko)),
        FF8Text::toFF8(QStringLiteral("Koko"), false).leftJustified(FieldLayout::NameSize, '\0'));
}

void TestEditor::hexEditsAgainstThePages_data()
{
    // A row gives the same byte twice: address counts from the start of the tab, offset from the
    // start of the game data. Byte 17 of the Unknown tab, for instance, is unknown.offset + 17 in
    // the save, while in the Everything tab both numbers are equal.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("offset");
    QTest::newRow("money-in-divers-1-keeps-the-typed-value")
        << int(AllEditor::Misc1) << 24 << MiscRecord::gil().offset;
    QTest::newRow("game-time-in-divers-2-keeps-the-typed-value")
        << int(AllEditor::Misc2) << 0 << MiscRecord::playTime().offset;
    // The GF page keeps an untouched name's stored bytes, so a byte typed there stays.
    QTest::newRow("griever-name-keeps-the-typed-value")
        << int(AllEditor::Misc1) << 8 << MiscRecord::grieverName().offset;
    QTest::newRow("unknown-area-keeps-the-typed-value")
        << int(AllEditor::Unknown) << 17 << GameDataRegions::unknown.offset + 17;
    QTest::newRow("chocobo-world-keeps-the-typed-value")
        << int(AllEditor::ChocoboWorld) << 0 << ChocoboWorldRecord::bytes().offset;
    QTest::newRow("item-count-keeps-the-typed-value")
        << int(AllEditor::Everything) << ItemRecord::slotQuantity(0).offset
        << ItemRecord::slotQuantity(0).offset;
    QTest::newRow("configuration-keeps-the-typed-value")
        << int(AllEditor::Everything) << ConfigRecord::analogueLevel().offset
        << ConfigRecord::analogueLevel().offset;
}

// A byte typed in the hexadecimal view is saved, whichever page also shows it.
void TestEditor::hexEditsAgainstThePages()
{
    QFETCH(int, tab);
    QFETCH(int, address);
    QFETCH(int, offset);
    QByteArray block = CardFixtures::rawFF8Block(41);
    auto save = makeSave(block);
    View view;
    const GameData before = save->getGameData();
    // 0x5A has bits set in both halves of the byte, so both digits typed differ from those they
    // replace: 0x00 becomes 0x5A and 0xFF becomes 0xA5.
    const quint8 typed = quint8(Bytes::u8(before, offset) ^ 0x5A);

    view.editor.setSave(save.get());
    view.sections->setCurrentRow(Editor::HexaEdit);
    view.hexTabs()->setCurrentIndex(tab);
    // The cursor starts on the first byte of the tab; Down moves 16 bytes and Right half a byte.
    // Address 24 therefore takes one Down and 2 * 8 = 16 Rights, and address 17 one Down and two
    // Rights.
    for (int row = 0; row < address / 16; ++row)
        QTest::keyClick(view.hexView(), Qt::Key_Down);
    for (int half = 0; half < 2 * (address % 16); ++half)
        QTest::keyClick(view.hexView(), Qt::Key_Right);
    // Padded to two digits, since one digit replaces half a byte: 0x05 has to be typed as "05".
    QTest::keyClicks(view.hexView(), QStringLiteral("%1").arg(typed, 2, 16, QLatin1Char('0')));
    view.saveButton->click();

    // Exactly one byte may differ from the stored data. A page that wrote its own idea of the
    // field on saving, or rebuilt a neighbouring one, would show up in the list of offsets.
    GameData expected = before;
    Bytes::setU8(expected, offset, typed);
    QCOMPARE(differingOffsets(save->getGameData(), expected), QList<int>());
}

void TestEditor::hexDigitsGoIntoTheSessionAtOnce()
{
    auto save = makeSave(CardFixtures::rawFF8Block(51));
    const GameData stored = save->getGameData();
    View view;
    view.editor.setSave(save.get());
    view.sections->setCurrentRow(Editor::HexaEdit);
    view.hexTabs()->setCurrentIndex(AllEditor::ChocoboWorld);
    // Watching starts after the section and the tab are chosen, so the count covers the typing and
    // nothing else.
    QSignalSpy changed(view.session, &EditSession::changed);
    const quint8 first = quint8(stored.at(ChocoboWorldRecord::bytes().offset));
    // Digits that differ from the halves they replace, so that each one is a write.
    const QString digits = QStringLiteral("%1").arg(quint8(~first), 2, 16, QLatin1Char('0'));
    // Half a byte is enough for a write: the session changes with the first digit and again with
    // the second, without waiting for a whole byte or for the section to be left.
    QTest::keyClicks(view.hexView(), digits.left(1));
    QCOMPARE(changed.count(), 1);
    QTest::keyClicks(view.hexView(), digits.mid(1));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(quint8(view.session->gameData().at(ChocoboWorldRecord::bytes().offset)), quint8(~first));

    // Leaving the section and coming back shows the session's bytes.
    view.sections->setCurrentRow(Editor::GForces);
    view.hexTabs()->setCurrentIndex(AllEditor::Everything);
    view.sections->setCurrentRow(Editor::HexaEdit);
    QCOMPARE(quint8(view.hexView()->data().at(ChocoboWorldRecord::bytes().offset)), quint8(~first));
    QCOMPARE(view.hexView()->data().size(), GameDataSize);
    // All this happened in the session; the save keeps its stored bytes until "Sauver".
    QCOMPARE(save->getGameData(), stored);

    view.saveButton->click();
    QCOMPARE(Bytes::u8(save->getGameData(), ChocoboWorldRecord::bytes().offset), quint8(~first));
}

// A save whose export was cancelled stays in the edit view with the pages' work in the session.
void TestEditor::hexaEditShowsWhatThePagesWrote()
{
    auto save = makeSave(CardFixtures::rawFF8Block(55));
    View view;
    view.editor.setSave(save.get());
    // HexaEdit is shown once before the edit, so that its view already holds bytes that the edit
    // on the other page makes out of date.
    view.sections->setCurrentRow(Editor::HexaEdit);
    view.sections->setCurrentRow(Editor::Divers);
    view.editor.findChild<DiversEditor *>()
        ->findChild<QDoubleSpinBox *>(QStringLiteral("money"))
        ->setValue(4321);
    // Read while Divers is still the section shown: the hidden view follows the session without
    // having to be opened again.
    QCOMPARE(Fields::read(view.hexView()->data(), MiscRecord::gil()), 4321u);
    view.saveButton->click();
    // No setSave() comes after the click, so this is the same session going on, and the view must
    // still show the edited amount.
    view.sections->setCurrentRow(Editor::HexaEdit);
    QCOMPARE(view.hexTabs()->currentIndex(), int(AllEditor::Everything));
    QCOMPARE(Fields::read(view.hexView()->data(), MiscRecord::gil()), 4321u);
}

void TestEditor::advancedModeShowsHexaEdit()
{
    auto save = makeSave(CardFixtures::rawFF8Block(61));
    View view;
    // The mode is set before there is a save and has to hold once one is shown: 7 of the 8
    // sections are visible, and the last comes back when the mode is switched on.
    view.editor.updateMode(false);
    view.editor.setSave(save.get());
    QCOMPARE(view.visibleRows(), 7);
    QVERIFY(view.sections->item(Editor::HexaEdit)->isHidden());
    view.editor.updateMode(true);
    QCOMPARE(view.visibleRows(), 8);
}

// Switching the mode off takes away the page being shown, so the view falls back to G-Forces. On
// any other section the same switch leaves the user in place, which the second half checks with
// Divers.
void TestEditor::modeOffOnHexaEditShowsGForces()
{
    auto save = makeSave(CardFixtures::rawFF8Block(62));
    View view;
    view.editor.setSave(save.get());
    view.sections->setCurrentRow(Editor::HexaEdit);
    QCOMPARE(view.page(), view.hexPage);
    view.editor.updateMode(false);
    QCOMPARE(view.sections->currentRow(), int(Editor::GForces));
    QCOMPARE(view.page()->metaObject(), &GfEditor::staticMetaObject);
    QVERIFY(view.sections->item(Editor::HexaEdit)->isHidden());

    view.sections->setCurrentRow(Editor::Divers);
    view.editor.updateMode(true);
    view.editor.updateMode(false);
    QCOMPARE(view.sections->currentRow(), int(Editor::Divers));
}

// Without a save these calls must neither crash nor show an effect. The HexaEdit row stays visible
// although the mode is off, as the mode is applied along with the first save, and "Sauver" emits
// nothing because there is nothing to accept.
void TestEditor::nothingHappensBeforeTheFirstSave()
{
    View view;
    QSignalSpy accepted(&view.editor, &Editor::accepted);
    view.editor.updateMode(false);
    view.editor.setForcedFrameRate(60);
    QVERIFY(!view.sections->item(Editor::HexaEdit)->isHidden());
    view.saveButton->click();
    QCOMPARE(accepted.count(), 0);
}

// The section is to be remembered whichever way the first save was left, by "Annuler" or by
// "Sauver".
void TestEditor::secondSaveOpensOnTheLastSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("accept");
    QTest::newRow("objets-after-cancel") << int(Editor::Objets) << false;
    QTest::newRow("chocobo-world-after-save") << int(Editor::ChocoboWorld) << true;
    QTest::newRow("hexaedit-after-save") << int(Editor::HexaEdit) << true;
}

void TestEditor::secondSaveOpensOnTheLastSection()
{
    QFETCH(int, section);
    QFETCH(bool, accept);
    auto first = makeSave(CardFixtures::rawFF8Block(71));
    auto second = makeSave(CardFixtures::rawFF8Block(72));
    View view;
    view.editor.setSave(first.get());
    view.sections->setCurrentRow(section);
    (accept ? view.saveButton : view.cancelButton)->click();
    view.editor.setSave(second.get());
    QCOMPARE(view.sections->currentRow(), section);
    QCOMPARE(view.stack->currentIndex(), section);
    // Staying on HexaEdit means that no change of section refreshes the page; setSave() itself has
    // to bring in the bytes of the second save.
    if (section == Editor::HexaEdit)
        QCOMPARE(view.hexView()->data(), second->getGameData());
}

void TestEditor::frameRateChangeShowsAtOnce()
{
    // A European save (50 frames a second) of 10 minutes, 7 seconds and 3 frames.
    constexpr quint32 time = (10 * 60 + 7) * 50 + 3;
    QByteArray block = CardFixtures::rawFF8Block(81);
    // Written into the raw block before the SaveData is made from it, hence the offset of the game
    // data in the block plus that of the field.
    Bytes::setU32(block, SaveData::GameDataOffset + MiscRecord::playTime().offset, time);
    auto save = makeSave(block);
    View view;
    view.editor.setSave(save.get());
    auto *divers = view.editor.findChild<DiversEditor *>();
    auto *minutes = divers->findChild<QSpinBox *>(QStringLiteral("minutes"));
    auto *seconds = divers->findChild<QSpinBox *>(QStringLiteral("seconds"));
    auto *frames = divers->findChild<QSpinBox *>(QStringLiteral("frames"));
    QCOMPARE(QList<int>({ minutes->value(), seconds->value(), frames->value() }), QList<int>({ 10, 7, 3 }));

    view.editor.setForcedFrameRate(60);
    // The save stores a count of frames, here 607 * 50 + 3 = 30353, and the rate only decides how
    // it is read. At 60 a second the same count is 8 minutes, 25 seconds and 53 frames, so the
    // boxes must change while the stored number does not.
    const int atSixty[] = { int(time / 3600), int(time / 60 % 60), int(time % 60) };
    QCOMPARE(QList<int>({ minutes->value(), seconds->value(), frames->value() }),
        QList<int>({ atSixty[0], atSixty[1], atSixty[2] }));
}

// The GF and characters pages edit the session, the hexadecimal page the copy: each sees
// what the other wrote once its section is shown, and "&Sauver" keeps both.
void TestEditor::gfAndCharacterPagesAndTheHexView()
{
    auto save = makeSave(CardFixtures::rawFF8Block(91));
    View view;
    view.editor.setSave(save.get());
    auto *gfPage = view.editor.findChild<GfEditor *>();
    auto *characterPage = view.editor.findChild<PersoEditor *>();
    // Both boxes are set without opening their sections: a page writes to the session whether or
    // not it is the one shown.
    gfPage->findChild<QSpinBox *>(QStringLiteral("hp"))->setValue(0x1234);
    characterPage->findChild<QSpinBox *>(QStringLiteral("currentHp"))->setValue(0x0567);

    view.sections->setCurrentRow(Editor::HexaEdit);
    view.hexTabs()->setCurrentIndex(AllEditor::Everything);
    QCOMPARE(Bytes::u16(view.hexView()->data(), GfRecord(0).hp().offset), 0x1234);
    QCOMPARE(Bytes::u16(view.hexView()->data(), CharacterRecord(0).currentHp().offset), 0x0567);
    // GF 0's kills, typed high byte last.
    for (int half = 0; half < 2 * GfRecord(0).kills().offset; ++half)
        QTest::keyClick(view.hexView(), Qt::Key_Right);
    // The value is stored with its low byte first, so typing CD then AB makes 0xABCD.
    QTest::keyClicks(view.hexView(), QStringLiteral("cdab"));

    view.sections->setCurrentRow(Editor::GForces);
    QCOMPARE(gfPage->findChild<QSpinBox *>(QStringLiteral("kills"))->value(), 0xABCD);
    view.saveButton->click();
    QCOMPARE(Bytes::u16(save->getGameData(), GfRecord(0).hp().offset), 0x1234);
    QCOMPARE(Bytes::u16(save->getGameData(), GfRecord(0).kills().offset), 0xABCD);
    QCOMPARE(Bytes::u16(save->getGameData(), CharacterRecord(0).currentHp().offset), 0x0567);
}

namespace {
QDoubleSpinBox *moneyBox(const View &view)
{
    return view.editor.findChild<DiversEditor *>()->findChild<QDoubleSpinBox *>(QStringLiteral("money"));
}

// Types text over what the focused spin box shows, as a user who selects it first.
void typeOver(QAbstractSpinBox *box, const QString &text)
{
    // Focus comes first so that the keys are handled as in real use, and the selection makes the
    // first digit replace the old number instead of being added to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

// Every keystroke writes the session, and the keystrokes make one step; Ctrl+Z typed in the
// box undoes that step, not the box's own text edit.
void TestEditor::typedDigitsAreOneStepThatCtrlZUndoes()
{
    auto save = makeSave(CardFixtures::rawFF8Block(61));
    const quint32 stored = Fields::read(save->getGameData(), MiscRecord::gil());
    View view;
    view.editor.setSave(save.get());
    view.editor.show();
    // Keyboard focus and shortcuts work in the active window, so the test waits for that before it
    // types.
    QVERIFY(QTest::qWaitForWindowActive(&view.editor));
    view.sections->setCurrentRow(Editor::Divers);
    QDoubleSpinBox *money = moneyBox(view);
    typeOver(money, QStringLiteral("99999"));
    // The session went through 9, 99, 999 and 9999 on the way to 99999. The five writes are merged
    // into one step, whose text runs from the stored amount to the last one.
    QCOMPARE(view.session->u32(MiscRecord::gil()), 99999u);
    QUndoStack *steps = view.editor.undoStack();
    QCOMPARE(steps->count(), 1);
    QCOMPARE(steps->undoText(), QStringLiteral("Argent %1 → 99999").arg(stored));

    QTest::keyClick(money, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view.session->u32(MiscRecord::gil()), stored);
    QCOMPARE(money->value(), double(stored));
    // The index is back at 0 but the step stays on the stack, ready for the redo below.
    QCOMPARE(steps->index(), 0);
    QTest::keyClick(money, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.session->u32(MiscRecord::gil()), 99999u);
    QCOMPARE(money->value(), 99999.0);

    // Typing in the box again after leaving it is a new step.
    view.sections->setFocus();
    typeOver(money, QStringLiteral("7"));
    QCOMPARE(steps->count(), 2);
    QCOMPARE(steps->undoText(), QStringLiteral("Argent 99999 → 7"));
}

// A line edit has an undo of its own; in the edit view Ctrl+Z is the session's, so that the
// name typed comes back whole and can be redone.
void TestEditor::ctrlZInANameUndoesTheSessionStep()
{
    auto save = makeSave(CardFixtures::rawFF8Block(67));
    // The whole preview is kept rather than the name alone, so the undo must restore every byte
    // that typing the name has touched.
    const SavePreview stored = save->getSavePreview();
    View view;
    view.editor.setSave(save.get());
    view.editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&view.editor));
    view.sections->setCurrentRow(Editor::ChocoboWorld);
    auto *boko = view.editor.findChild<CWEditor *>()->findChild<QLineEdit *>(QStringLiteral("name"));
    const QString shownName = boko->text();
    boko->setFocus();
    boko->selectAll();
    QTest::keyClicks(boko, QStringLiteral("Koko"));
    QUndoStack *steps = view.editor.undoStack();
    QCOMPARE(steps->count(), 1);

    QTest::keyClick(boko, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view.session->preview(), stored);
    QCOMPARE(boko->text(), shownName);
    QVERIFY(steps->canRedo());
    // Ctrl+Y is the second shortcut for redo; Ctrl+Shift+Z is exercised with the money box.
    QTest::keyClick(boko, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(boko->text(), QStringLiteral("Koko"));
    // Undo and redo put text back into the line edit. That must not be taken for typing, or the
    // count would rise and the redo would be lost.
    QCOMPARE(steps->count(), 1);
}

void TestEditor::editMenuNamesTheSteps()
{
    auto save = makeSave(CardFixtures::rawFF8Block(62));
    View view;
    view.editor.setSave(save.get());
    auto *button = view.editor.findChild<QToolButton *>(QStringLiteral("editMenu"));
    QVERIFY(button && button->menu());
    QCOMPARE(button->text(), QStringLiteral("Édition"));
    auto *undo = view.editor.findChild<QAction *>(QStringLiteral("undo"));
    auto *redo = view.editor.findChild<QAction *>(QStringLiteral("redo"));
    // The menu holds the very two actions found by name, so what is checked on them below is what
    // the user sees in the menu.
    QCOMPARE(button->menu()->actions(), (QList<QAction *> { undo, redo }));
    QCOMPARE(undo->text(), QStringLiteral("Annuler"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->shortcuts(), QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Z")) });
    QCOMPARE(redo->shortcuts(),
        (QList<QKeySequence> {
            QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y")) }));

    // Written straight into the session, through no page, so the step is named by its address in
    // the game data. The same text then has to follow in the undo entry and, once undone, in the
    // redo entry.
    view.session->write(GameBlock::GameData, 0x0ABC, QByteArray(1, '\x50'));
    const QString text = view.editor.undoStack()->undoText();
    QVERIFY(text.startsWith(QLatin1String("Hex 0x0ABC: ")));
    QCOMPARE(undo->text(), QStringLiteral("Annuler ") + text);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(redo->text(), QStringLiteral("Rétablir ") + text);
    QCOMPARE(view.session->gameData(), save->getGameData());
}

// "Sauver" keeps the steps: the save opened again can be undone and saved once more.
void TestEditor::saveThenUndoThenSaveWritesTheOriginalBytes()
{
    auto save = makeSave(CardFixtures::rawFF8Block(63));
    // Writing the block first brings its preview in line with its game state, as any write does.
    const QByteArray originalBlock = save->save();
    const GameData original = save->getGameData();
    const SavePreview originalPreview = save->getSavePreview();
    View view;
    view.editor.setSave(save.get());
    // One edit goes to the money and the next to a name, which makes the two steps counted below.
    moneyBox(view)->setValue(4321);
    view.editor.findChild<CWEditor *>()
        ->findChild<QLineEdit *>(QStringLiteral("name"))
        ->setText(QStringLiteral("Koko"));
    view.saveButton->click();
    QCOMPARE(Fields::read(save->getGameData(), MiscRecord::gil()), 4321u);

    view.editor.setSave(save.get());
    QUndoStack *steps = view.editor.undoStack();
    // Giving the same save again, with the bytes it was last written with, keeps the steps, and
    // the stack is clean because the session equals the save.
    QCOMPARE(steps->count(), 2);
    QVERIFY(steps->isClean());
    // The undo goes back past the point of the last "Sauver", to the bytes of before the first
    // edit; the next click must therefore write although only old values are on screen.
    while (steps->canUndo())
        steps->undo();
    QCOMPARE(moneyBox(view)->value(), double(Fields::read(original, MiscRecord::gil())));
    view.saveButton->click();
    QCOMPARE(differingOffsets(save->getGameData(), original), QList<int>());
    QCOMPARE(differingOffsets(save->getSavePreview(), originalPreview), QList<int>());
    // The whole block is compared as well, so whatever save() works out from the data must come
    // back to its first state too.
    QCOMPARE(differingOffsets(save->save(), originalBlock), QList<int>());

    // And redone, the edit is saved again.
    view.editor.setSave(save.get());
    // One redo brings back the first step, the money; the name stays as it was.
    steps->redo();
    view.saveButton->click();
    QCOMPARE(Fields::read(save->getGameData(), MiscRecord::gil()), 4321u);
}

// What the window does once the user agreed to drop the edits of "Annuler".
void TestEditor::droppedEditsLoseTheSteps()
{
    auto save = makeSave(CardFixtures::rawFF8Block(64));
    View view;
    QSignalSpy rejected(&view.editor, &Editor::rejected);
    view.editor.setSave(save.get());
    moneyBox(view)->setValue(4321);
    view.saveButton->click();
    // 4321 is now in the save and its step is still on the stack; 1234 is added on top and then
    // refused.
    view.editor.setSave(save.get());
    moneyBox(view)->setValue(1234);
    view.cancelButton->click();
    QCOMPARE(rejected.count(), 1);
    // "Annuler" emits rejected() and the steps go with this separate call. Both are dropped, the
    // one already saved included, so the view opens again on 4321 with nothing to undo.
    view.editor.dropEdits();
    QCOMPARE(view.editor.undoStack()->count(), 0);
    view.editor.setSave(save.get());
    QVERIFY(!view.editor.undoStack()->canUndo());
    QCOMPARE(moneyBox(view)->value(), 4321.0);
    // Steps undone back to the saved bytes go too.
    moneyBox(view)->setValue(1);
    view.saveButton->click();
    view.editor.setSave(save.get());
    // The amount goes from 1 back to 4321 and is saved so. After the redo and undo below, the
    // session equals the save, yet a step is still waiting to be redone; dropEdits() has to clear
    // it although no byte differs.
    view.editor.undoStack()->undo();
    view.saveButton->click();
    view.editor.setSave(save.get());
    view.editor.undoStack()->redo();
    view.editor.undoStack()->undo();
    view.editor.dropEdits();
    view.editor.setSave(save.get());
    QCOMPARE(view.editor.undoStack()->count(), 0);
}

// Steps belong to one save in the state they were made on: they must not follow the view to
// another save.
void TestEditor::anotherSaveStartsWithoutSteps()
{
    auto first = makeSave(CardFixtures::rawFF8Block(65));
    auto second = makeSave(CardFixtures::rawFF8Block(66));
    View view;
    view.editor.setSave(first.get());
    moneyBox(view)->setValue(4321);
    view.saveButton->click();
    view.editor.setSave(second.get());
    QCOMPARE(view.editor.undoStack()->count(), 0);
    QCOMPARE(view.session->gameData(), second->getGameData());
    // A save changed elsewhere since it was written here starts afresh too.
    view.editor.setSave(first.get());
    moneyBox(view)->setValue(1);
    view.saveButton->click();
    // The save changes without the view knowing. Steps recorded for the old bytes would put those
    // back into data they do not belong to, so the stack has to be emptied and the session filled
    // from the save as it is now.
    first->setGameData(second->getGameData());
    view.editor.setSave(first.get());
    QCOMPARE(view.editor.undoStack()->count(), 0);
    QCOMPARE(view.session->gameData(), second->getGameData());
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"

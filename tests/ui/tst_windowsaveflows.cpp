/*
 * Drives a whole Window through opening, editing, writing, exporting, closing and restoring save
 * files, then checks both the window's state and the bytes left on disk. Tests write fixture files
 * into a test folder, open one, and act through helpers such as edit() and confirmEdit(). Dialogs
 * are answered through the prompts object: answers and hooks must be set on it before the action
 * that opens the dialog, and what was asked is read from it afterwards. Amounts of money trace
 * data through the program: a fixture card or single file starts at 100 gil, and a game folder's
 * slot holds 1000 plus its slot number counted from 0.
 */
#include "BackupStore.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "Config.h"
#include "ConfigSettings.h"
#include "Data.h"
#include "DiversEditor.h"
#include "Editor.h"
#include "PsSignature.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "SingleSave.h"
#include "SlotFixtures.h"
#include "SlotList.h"
#include "Window.h"
#include "WindowTestSetup.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// Offset of the money from the start of a save block: where the game data begins in the block plus
// the field's place in that data. A container's header is not counted; gilOnDisk() adds it where
// the file has one.
constexpr int GilInBlock = SaveData::GameDataOffset + MiscRecord::gil().offset;
// Counted from the start of the PSV file, header included. oneSlotExportedAsPsv() reads 18
// characters here, the length of "BESLUS-00892FF0800".
constexpr int PsvDirectoryName = 0x64;

// The filters are compared character for character with what the export dialog receives, so a
// label or extension changed in the program has to change here too.
const QString PsFilter
    = QStringLiteral("PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav)");
const QString VgsFilter = QStringLiteral("VGS memorycard (*.vgs *.mem)");
const QString GmeFilter = QStringLiteral("GME memorycard (*.gme)");
const QString VmpFilter = QStringLiteral("PSN memorycard (*.vmp)");
const QString PcFilter = QStringLiteral("FF8 PC save (*)");
const QString PsvFilter = QStringLiteral("PSN save (*.psv)");
const QString McsFilter = QStringLiteral("Sauvegarde MCS (*.mcs)");
const QString ArFilter
    = QStringLiteral("Sauvegarde Action Replay, GameShark, Xploder, Caetla (*.psx *.mcb *.mcx *.pda)");
const QString RawSaveFilter = QStringLiteral("Sauvegarde brute (*.raw)");

// A file that cannot be opened gives the same empty array as an empty file. Tests that need to
// tell a missing file from an empty one ask QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString &path)
{
    // QMap sorts by key, so keys() gives the names in a fixed order and can be compared with a
    // written list whatever order the file system returns.
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    // Folders are listed by name with empty bytes, because readFile() cannot open them, and their
    // contents are not visited. Hidden entries are left out, as QDir::Hidden is not asked for.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        contents.insert(name, readFile(folder.filePath(name)));
    return contents;
}

// Builds a raw save block and then overwrites just its money, so two calls with the same seed and
// amount can be compared byte for byte and an edited amount stands out.
QByteArray ff8BlockWithGil(quint32 seed, quint32 gil)
{
    // The title is what the slot chooser shows between brackets, so slotChooserRows() expects the
    // same text in "Slot 1 (FINAL FANTASY VIII)".
    QByteArray block = CardFixtures::rawFF8Block(seed, QByteArray("FINAL FANTASY VIII"));
    Bytes::setU32(block, GilInBlock, gil);
    return block;
}

// A card of an FF8 save in slot 1, another game's save in slot 2 and free blocks.
QByteArray rawCard()
{
    // This slot is there to be left alone: tests compare its block before and after a write to
    // show that saving slot 1 does not disturb a neighbour.
    const QByteArray other = CardFixtures::otherGameBlock(QByteArray("OTHER"), 1, 1, 5);
    return SlotFixtures::cardImage(
        { { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), ff8BlockWithGil(1, 100) },
            { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), other } });
}

// Puts a PSV header in front of one block. The header is filled with seeded random bytes except
// for the frame part, so its signature area holds no computed signature.
QByteArray psvFile(const QByteArray &block)
{
    QByteArray header = CardFixtures::randomBytes(CardImage::PsvHeaderSize, 9);
    // The frame is cut to PsvFrameSize, the same length as the bytes it replaces, which keeps the
    // header at PsvHeaderSize and the block at the offset gilOnDisk() expects.
    header.replace(CardImage::PsvFrameOffset, CardImage::PsvFrameSize,
        SlotFixtures::cardFrame(SaveData::StateInUse, 'E').left(CardImage::PsvFrameSize));
    return header + block;
}

// Bytes of each kind of file, as written into the test folder.
QByteArray fileOfType(Savecard::Type type)
{
    // The switch names each type and has no default, so a compiler that checks enum switches can
    // point here when a type is added. The two PC types break out to the return below.
    switch (type) {
    case Savecard::PsCard:
        return rawCard();
    case Savecard::VgsCard:
        return CardImage::vgsTemplate() + rawCard();
    case Savecard::GmeCard:
        // A GME file is built from three parts in this order: the template with its directory
        // filled from the card, the comment area, then the card itself. The directory has to
        // describe the same card that follows it.
        return CardFixtures::withGmeDirectory(CardImage::gmeTemplate(), rawCard())
            + CardImage::gmeCommentArea(QStringLiteral("a comment")) + rawCard();
    case Savecard::VmpCard:
        return CardImage::vmpTemplate() + rawCard();
    case Savecard::PsvSave:
        return psvFile(ff8BlockWithGil(1, 100));
    case Savecard::McsSave:
    case Savecard::ArSave:
    case Savecard::RawSave:
        // newFile() returns an optional. A failure turns into an empty file here, which then shows
        // up as a failed check in the test that opens it.
        return SingleSave::newFile(
            type, SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), { ff8BlockWithGil(1, 100) })
            .value_or(QByteArray());
    case Savecard::PcFile:
    case Savecard::PcFolder:
        break;
    }
    // A PC save holds the block without its tail: it is cut to PcExpandedSize before being packed
    // by pcSaveFile().
    return CardImage::pcSaveFile(ff8BlockWithGil(1, 100).left(CardImage::PcExpandedSize));
}

// Gil of the save at position slot of a file's bytes.
quint32 gilOnDisk(const QByteArray &file, Savecard::Type type, int slot = 0)
{
    switch (type) {
    case Savecard::PcFile:
    case Savecard::PcFolder:
        // PC saves are unpacked to a block first, so the same block offset works for them as for
        // the other formats.
        return Bytes::u32(CardImage::pcSaveBlock(file).value_or(QByteArray()), GilInBlock);
    case Savecard::PsvSave:
    case Savecard::McsSave:
    case Savecard::ArSave:
    case Savecard::RawSave:
        // Single saves keep the block unpacked right after a header whose size depends on the
        // format.
        return Bytes::u32(file, SingleSave::headerSize(type) + GilInBlock);
    case Savecard::PsCard:
    case Savecard::VgsCard:
    case Savecard::GmeCard:
    case Savecard::VmpCard:
        break;
    }
    const QList<CardImage::Slot> parts = CardImage::cardSlots(file, CardImage::headerSize(type));
    // A card with too few slots yields 0. Fixtures and edits use other amounts, so 0 cannot be
    // mistaken for an expected value.
    return parts.size() > slot ? Bytes::u32(parts.at(slot).block, GilInBlock) : 0;
}

} // namespace

// The base supplies what the tests use without declaring it: window, prompts, settings, work,
// path() and statusMessage(). A slot whose name ends in "_data" fills the table for the test of
// the same name, which Qt Test then runs once per row.
class TestWindowSaveFlows : public QObject, private WindowTestSetup<Window>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void confirmedEditWritesTheOpenFile_data();
    void confirmedEditWritesTheOpenFile();
    void confirmedEditOfAFolderSlotWritesOnlyItsFile();
    void protectedFormatsAskForANewName_data();
    void protectedFormatsAskForANewName();
    void failedWriteLeavesNoSavedMark();
    void statusBarTellsTheWrite_data();
    void statusBarTellsTheWrite();
    void cancelledEditWritesNothing();
    void cancelDropsTheStepsOnlyWhenTheEditsGo();
    void pendingEditsAskOnEveryPath_data();
    void pendingEditsAskOnEveryPath();
    void nothingPendingAsksNothing();
    void exportOverACardAsksToAddToIt();
    void restoreListsTheCopiesAndPutsOneBack();
    void restoreWithoutCopiesSaysSo();
    void restoreInAPcSaveFolder();
    void failedCopyAsksBeforeWriting();
    void settingsMenusReachTheEditView();
    void storedModeReachesTheEditView();
    void storedFrameRateReachesTheEditView();
    void frameRateMenuReachesTheWrittenTitles();
    void frameRateMenuRepaintsTheRows();

    void exportFilters_data();
    void exportFilters();
    void proposedNameFollowsSavePath();
    void signedTargetsNeedNoQuestion();
    void oneSlotExportedAsPsv_data();
    void oneSlotExportedAsPsv();
    void folderToCardWithNothingChosenWritesNothing_data();
    void folderToCardWithNothingChosenWritesNothing();
    void folderToCardTakesTheFirstFifteenChosen();
    void folderSlotExportedAsPcSave();
    void singleSavesExportIntoANewCard_data();
    void singleSavesExportIntoANewCard();
    void slotChooserRows_data();
    void slotChooserRows();

private:
    QString writeFileOfType(Savecard::Type type, const QString &name);
    // A game folder whose "Save/Slot1" holds save files for the given slots (from 0).
    QString makeSlotFolder(const QList<int> &present);
    // Opens the edit view on a slot counted from 0 and sets its money, without confirming. Passing
    // the amount the save already holds just opens the view, with nothing changed.
    void edit(int slot, quint32 gil);
    // "card.mcr" with one European save of 100 gil and the play-time counter given.
    QString writeEuropeanCard(quint32 playTime);
    // Writes a file of the kind, opens it and edits its first slot's money.
    QString openAndEdit(Savecard::Type type, const QString &name, quint32 gil);
    // Clicks the edit view's save button. The click is handled before this returns, so a test can
    // look at the file and the prompts on the next line.
    void confirmEdit();
    // Looked up on each call, so it follows window when a test replaces it, as
    // storedModeReachesTheEditView() does.
    Editor *editor() const { return window->findChild<Editor *>(); }
};

// Runs once before the tests. If the check fails, Qt Test skips them all.
void TestWindowSaveFlows::initTestCase()
{
    QVERIFY(setUpTestCase());
}

// Runs before each test function and again before each row of its table, so rows do not inherit
// the window or prompts answers of the row before.
void TestWindowSaveFlows::init()
{
    QVERIFY(setUpTest());
}

void TestWindowSaveFlows::cleanup()
{
    tearDownTest();
}

QString TestWindowSaveFlows::writeFileOfType(Savecard::Type type, const QString &name)
{
    const QString file = path(name);
    // QVERIFY returns without a value, so it cannot be used in a method that returns a string. A
    // failed write ends the whole run here, before a test can go on with no file.
    if (!SlotFixtures::writeFile(file, fileOfType(type)))
        qFatal("cannot write %s", qPrintable(file));
    return file;
}

// The folder is the one that window->slot1() opens in these tests, so it has to be filled before
// that call. Slot numbers count from 0 and file names from 1: slot 4 becomes save05.
QString TestWindowSaveFlows::makeSlotFolder(const QList<int> &present)
{
    const QString folder = path(QStringLiteral("game/Save/Slot1"));
    QDir().mkpath(folder);
    for (int slot : present) {
        // Each slot gets its own seed and amount, so a mixed-up slot is visible from its money
        // alone: slot 2 has 1002 gil.
        const QByteArray block = ff8BlockWithGil(quint32(50 + slot), quint32(1000 + slot));
        SlotFixtures::writeFile(folder + QLatin1Char('/') + CardImage::pcSaveName(slot),
            CardImage::pcSaveFile(block.left(CardImage::PcExpandedSize)));
    }
    return folder;
}

void TestWindowSaveFlows::edit(int slot, quint32 gil)
{
    // A QVERIFY that fails here marks the test as failed but returns from this helper only; the
    // calling test carries on with its next line.
    QVERIFY(window->savecard());
    window->editView(window->savecard()->getSaves().at(slot));
    QVERIFY(window->isEditing());
    // The search goes through DiversEditor first, so a "money" field elsewhere in the edit view
    // would not be picked. Setting the spin box sends its change signals, as typing would.
    editor()
        ->findChild<DiversEditor *>()
        ->findChild<QDoubleSpinBox *>(QStringLiteral("money"))
        ->setValue(gil);
}

QString TestWindowSaveFlows::openAndEdit(Savecard::Type type, const QString &name, quint32 gil)
{
    // Returns the path with the edit still pending: the file on disk keeps its 100 gil until
    // confirmEdit().
    const QString file = writeFileOfType(type, name);
    window->openFile(file);
    edit(0, gil);
    return file;
}

QString TestWindowSaveFlows::writeEuropeanCard(quint32 playTime)
{
    QByteArray block = ff8BlockWithGil(3, 100);
    // Sets the play-time counter in the game data, as a number of frames. The counter shown in the
    // slot list lies in the preview part, which frameRateMenuRepaintsTheRows() sets separately.
    Bytes::setU32(block, SaveData::GameDataOffset + MiscRecord::playTime().offset, playTime);
    const QString file = path(QStringLiteral("card.mcr"));
    const bool written = SlotFixtures::writeFile(
        file, SlotFixtures::cardImage({ { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), block } }));
    // An empty path tells the caller that the write failed, and callers check it with QVERIFY
    // before opening the file.
    return written ? file : QString();
}

void TestWindowSaveFlows::confirmEdit()
{
    editor()->findChild<QPushButton *>(QStringLiteral("save"))->click();
}

void TestWindowSaveFlows::confirmedEditWritesTheOpenFile_data()
{
    // Types travel through the table as int and are cast back to Savecard::Type in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("raw-card") << int(Savecard::PsCard) << QStringLiteral("card.mcr");
    QTest::newRow("vgs-card") << int(Savecard::VgsCard) << QStringLiteral("card.mem");
    QTest::newRow("gme-card") << int(Savecard::GmeCard) << QStringLiteral("card.gme");
    QTest::newRow("pc-file") << int(Savecard::PcFile) << QStringLiteral("save04");
}

// Runs one edit in each format that is written in place: the money goes from 100 to 4321, the edit
// view closes, the slot is marked as saved, and no dialog appears on the way.
void TestWindowSaveFlows::confirmedEditWritesTheOpenFile()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const auto kind = Savecard::Type(type);
    const QByteArray before = fileOfType(kind);
    const QString file = openAndEdit(kind, name, 4321);
    confirmEdit();

    QVERIFY(!window->isEditing());
    QVERIFY(window->slotList()->saveWidget(0)->hasSavedMarker());
    const QByteArray after = readFile(file);
    QCOMPARE(gilOnDisk(after, kind), 4321u);
    // The written file must be alone in the folder, so a leftover visible work file or a copy
    // placed beside it fails the test.
    QCOMPARE(folderContents(work->path()).keys(), QStringList { name });
    // A PC file has neither a card header nor a second slot to compare.
    if (kind != Savecard::PcFile) {
        // The other game's slot and the container header come back as they were.
        const int header = CardImage::headerSize(kind);
        QCOMPARE(after.left(header), before.left(header));
        QCOMPARE(CardImage::cardSlots(after, header).at(1).block,
            CardImage::cardSlots(before, header).at(1).block);
    }
    QVERIFY(prompts->warnings.isEmpty());
    QVERIFY(prompts->exportDialogs.isEmpty());
}

void TestWindowSaveFlows::confirmedEditOfAFolderSlotWritesOnlyItsFile()
{
    const QString folder = makeSlotFolder({ 0, 1, 2 });
    const QMap<QString, QByteArray> before = folderContents(folder);
    window->slot1();
    // A folder offers all of its slots even though three files exist here; the missing ones are
    // entries without a save.
    QCOMPARE(window->savecard()->getSaves().size(), CardImage::PcFolderSlots);
    // Slot 1 is save02, which held 1001 gil. The two files around it are compared whole to show
    // that the write did not touch them.
    edit(1, 777);
    confirmEdit();

    QVERIFY(!window->isEditing());
    QVERIFY(window->slotList()->saveWidget(1)->hasSavedMarker());
    QVERIFY(!window->slotList()->saveWidget(0)->hasSavedMarker());
    QMap<QString, QByteArray> after = folderContents(folder);
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(gilOnDisk(after.value(QStringLiteral("save02")), Savecard::PcFile), 777u);
    QCOMPARE(after.value(QStringLiteral("save01")), before.value(QStringLiteral("save01")));
    QCOMPARE(after.value(QStringLiteral("save03")), before.value(QStringLiteral("save03")));
    QVERIFY(prompts->exportDialogs.isEmpty());
    // With a folder open, the message names the file that was written and not the folder.
    QCOMPARE(
        statusMessage(), QStringLiteral("Sauvegarde enregistrée : ") + folder + QStringLiteral("/save02"));
}

void TestWindowSaveFlows::protectedFormatsAskForANewName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("vmp-card") << int(Savecard::VmpCard) << QStringLiteral("card.vmp");
    QTest::newRow("psv-save") << int(Savecard::PsvSave) << QStringLiteral("single.psv");
}

void TestWindowSaveFlows::protectedFormatsAskForANewName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QString file = openAndEdit(Savecard::Type(type), name, 4321);
    // Read after the edit and before the confirmation, which also shows at the checks below that
    // the original stays untouched by either attempt.
    const QByteArray before = readFile(file);

    // Cancelling the export dialog keeps the edit view, with the edit in the save.
    confirmEdit();
    // No export answer has been queued, so the dialog counts as cancelled.
    QCOMPARE(prompts->exportDialogs.size(), 1);
    QVERIFY(window->isEditing());
    QCOMPARE(folderContents(work->path()).keys(), QStringList { name });
    QCOMPARE(readFile(file), before);
    // Confirming puts the edited value into the save before a file name is asked for, so the save
    // in memory has 4321 while the disk still has 100.
    QCOMPARE(Fields::read(window->savecard()->getSaves().at(0)->getGameData(), MiscRecord::gil()), 4321u);

    // A name chosen at the next try writes the export and ends the edit.
    prompts->exportAnswers = QStringList { path(QStringLiteral("export.mcr")) };
    confirmEdit();
    QCOMPARE(prompts->exportDialogs.size(), 2);
    QVERIFY(!window->isEditing());
    QVERIFY(window->slotList()->saveWidget(0)->hasSavedMarker());
    QCOMPARE(gilOnDisk(readFile(path(QStringLiteral("export.mcr"))), Savecard::PsCard), 4321u);
    // The export goes to the new name alone; the VMP or PSV that was opened keeps its bytes.
    QCOMPARE(readFile(file), before);
}

void TestWindowSaveFlows::failedWriteLeavesNoSavedMark()
{
    const QString file = openAndEdit(Savecard::PcFile, QStringLiteral("save01"), 1111);
    // A first write that works sets the saved mark. Without it, the later check would pass even if
    // a failed write left an old mark in place.
    confirmEdit();
    QVERIFY(window->slotList()->saveWidget(0)->hasSavedMarker());

    // The file is now a folder: no write can replace it.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    edit(0, 2222);
    confirmEdit();
    // A failed write still closes the edit view: the user gets one warning, the mark goes away,
    // and the new amount is kept by the save in memory.
    QVERIFY(!window->isEditing());
    QCOMPARE(prompts->warnings.size(), 1);
    QVERIFY(!window->slotList()->saveWidget(0)->hasSavedMarker());
    QCOMPARE(Fields::read(window->savecard()->getSaves().at(0)->getGameData(), MiscRecord::gil()), 2222u);

    // The edit stays in memory: the next export writes it.
    prompts->exportAnswers = QStringList { path(QStringLiteral("copy01")) };
    // The file name has no extension, so the export is a PC save and is read back as one.
    QVERIFY(window->saveAs());
    QCOMPARE(gilOnDisk(readFile(path(QStringLiteral("copy01"))), Savecard::PcFile), 2222u);
}

void TestWindowSaveFlows::statusBarTellsTheWrite_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exportName"); // none: the open file is written in place
    QTest::addColumn<bool>("blocked"); // a folder takes the file's place: the write fails
    // The texts are compared whole. A card and a single save have different wording, and so do a
    // write in place and an export.
    QTest::addColumn<QString>("message"); // %1: the file written
    QTest::newRow("raw-card") << int(Savecard::PsCard) << QStringLiteral("card.mcr") << QString() << false
                              << QStringLiteral("Carte enregistrée : %1");
    QTest::newRow("gme-card") << int(Savecard::GmeCard) << QStringLiteral("card.gme") << QString() << false
                              << QStringLiteral("Carte enregistrée : %1");
    QTest::newRow("pc-file") << int(Savecard::PcFile) << QStringLiteral("save04") << QString() << false
                             << QStringLiteral("Sauvegarde enregistrée : %1");
    QTest::newRow("pc-file-blocked") << int(Savecard::PcFile) << QStringLiteral("save04") << QString() << true
                                     << QStringLiteral("Échec de l'enregistrement : %1");
    QTest::newRow("vmp-exported") << int(Savecard::VmpCard) << QStringLiteral("card.vmp")
                                  << QStringLiteral("export.mcr") << false
                                  << QStringLiteral("Exportée vers : %1");
    // The folder "missing" is not created, so the export fails on its own without the open file
    // being blocked.
    QTest::newRow("psv-export-into-missing-folder")
        << int(Savecard::PsvSave) << QStringLiteral("single.psv") << QStringLiteral("missing/export.mcr")
        << false << QStringLiteral("Échec de l'export : %1");
}

void TestWindowSaveFlows::statusBarTellsTheWrite()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, exportName);
    QFETCH(bool, blocked);
    QFETCH(QString, message);
    const QString file = openAndEdit(Savecard::Type(type), name, 4321);
    // Editing must not replace the message shown on opening, so the change seen later comes from
    // the write.
    QCOMPARE(statusMessage(), QStringLiteral("Ouvert : ") + file);
    if (blocked) {
        // Swapping the file for a folder of the same name has to come after opening and before
        // confirming, so that reading works and writing does not.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
    }
    if (!exportName.isEmpty())
        prompts->exportAnswers = QStringList { path(exportName) };
    confirmEdit();
    QVERIFY(!window->isEditing());
    // The message names the export target when there was one and the open file otherwise. For
    // "vmp-exported" that is "Exportée vers : " followed by the path of export.mcr.
    QCOMPARE(statusMessage(), message.arg(exportName.isEmpty() ? file : path(exportName)));
}

void TestWindowSaveFlows::cancelledEditWritesNothing()
{
    const QString file = openAndEdit(Savecard::PsCard, QStringLiteral("card.mcr"), 4321);
    const QByteArray before = readFile(file);
    // Answers are positions in the question's list of buttons, here "Abandonner" at 0 and
    // "Annuler" at 1.
    prompts->choiceAnswers = { 0 }; // "Abandonner"
    editor()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    QCOMPARE(prompts->choices.size(), 1);
    QVERIFY(!window->isEditing());
    // isVisibleTo() asks whether the view would show if the window did. isVisible() would be false
    // in a window that is not on screen, and so prove nothing.
    QVERIFY(!editor()->isVisibleTo(window.get()));
    QCOMPARE(readFile(file), before);
    QVERIFY(!window->slotList()->saveWidget(0)->hasSavedMarker());
    // The value in memory is checked as well as the file: a dropped edit must not linger in the
    // save, where the next write would pick it up.
    QCOMPARE(Fields::read(window->savecard()->getSaves().at(0)->getGameData(), MiscRecord::gil()), 100u);
}

// Kept at "Abandonner les modifications ?", the edits keep their undo steps; dropped, the
// save opens again with none.
void TestWindowSaveFlows::cancelDropsTheStepsOnlyWhenTheEditsGo()
{
    openAndEdit(Savecard::PsCard, QStringLiteral("card.mcr"), 4321);
    // The stack is fetched once and used after the view has closed, so the test also relies on the
    // edit view keeping the same stack.
    QUndoStack *steps = editor()->undoStack();
    QVERIFY(steps->canUndo());
    prompts->choiceAnswers = { 1 }; // "Annuler": back to the edits
    editor()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    QVERIFY(window->isEditing());
    QVERIFY(steps->canUndo());
    prompts->choiceAnswers = { 0 }; // "Abandonner"
    editor()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    QVERIFY(!window->isEditing());
    // count() includes steps that were undone and could be redone, so 0 means an empty stack,
    // which canUndo() alone would not show.
    QCOMPARE(steps->count(), 0);
}

void TestWindowSaveFlows::pendingEditsAskOnEveryPath_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("drop");
    // Seven ways out, each with the edits kept and dropped, give 14 rows with names such as
    // "reload-kept" and "fermer-dropped".
    for (const char *way : { "annuler", "close-edit-view", "close-window", "open-another", "open-slot-folder",
             "reload", "fermer" }) {
        QTest::addRow("%s-kept", way) << QString::fromLatin1(way) << false;
        QTest::addRow("%s-dropped", way) << QString::fromLatin1(way) << true;
    }
}

// Edits in the edit view, or an accepted edit whose write failed, are never dropped without
// "Abandonner les modifications ?"; its default keeps them.
void TestWindowSaveFlows::pendingEditsAskOnEveryPath()
{
    QFETCH(QString, way);
    QFETCH(bool, drop);
    const QString file = openAndEdit(Savecard::PsCard, QStringLiteral("card.mcr"), 4321);
    // Two ways start with the edit view open. The others start after a confirmed edit that could
    // not be written, so they test changes held by the card and no longer by the view.
    const bool inEditView = way == QLatin1String("annuler") || way == QLatin1String("close-edit-view");
    if (!inEditView) {
        // The file went away: the write fails and the edit stays in memory only.
        QVERIFY(QFile::remove(file));
        confirmEdit();
        QVERIFY(!window->isEditing());
        QCOMPARE(prompts->warnings.size(), 1);
        QVERIFY(window->hasUnsavedChanges());
        // The original card is put back so that "reload" has something to read and a later write
        // has a file to replace. It holds 100 gil, which tells it from the 4321 in memory.
        QVERIFY(SlotFixtures::writeFile(file, fileOfType(Savecard::PsCard)));
    }
    const QString other = path(QStringLiteral("other.mcr"));
    QVERIFY(SlotFixtures::writeFile(other, fileOfType(Savecard::PsCard)));
    // With no answer queued, the question ends on its default button, "Annuler", which is the kept
    // case.
    if (drop)
        prompts->choiceAnswers = { 0 };
    // Used later to see whether the window still has the same card. It is dereferenced only where
    // that card was not replaced, since a dropped card may no longer exist.
    Savecard *opened = window->savecard();

    bool closed = false;
    if (way == QLatin1String("annuler")) {
        editor()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    } else if (way == QLatin1String("close-edit-view") || way == QLatin1String("close-window")) {
        // close() returns whether the window accepted. With the edit view open the same call is
        // expected to leave the view at most, and so to return false.
        closed = window->close();
    } else if (way == QLatin1String("open-another")) {
        prompts->chosenOpenFile = other;
        window->open();
    } else if (way == QLatin1String("open-slot-folder")) {
        makeSlotFolder({ 0 });
        window->slot1();
    } else if (way == QLatin1String("reload")) {
        window->reload();
    } else {
        for (QAction *action : window->findChildren<QAction *>()) {
            // The menu entry is found by its text, where "&" marks the shortcut letter and is part
            // of the string.
            if (action->text() == QLatin1String("&Fermer"))
                action->trigger();
        }
    }

    // One question per way out: a path that passes through two checks must not ask twice.
    QCOMPARE(prompts->choices.size(), 1);
    QCOMPARE(prompts->choices.first().box.text, QStringLiteral("Abandonner les modifications ?"));
    QCOMPARE(prompts->choices.first().buttons,
        (QStringList { QStringLiteral("Abandonner"), QStringLiteral("Annuler") }));
    QCOMPARE(prompts->choices.first().defaultButton, 1);
    QCOMPARE(prompts->choices.first().box.parent, window.get());
    if (inEditView) {
        // Dropped, the edit view closes and the window stays; kept, the edit view stays.
        QCOMPARE(window->isEditing(), !drop);
        QVERIFY(!closed);
        // The save has 100 gil even when the edits are kept, because an unconfirmed amount lives
        // in the edit view alone.
        QCOMPARE(Fields::read(opened->getSaves().at(0)->getGameData(), MiscRecord::gil()), 100u);
        return;
    }
    // The window closes in a single case: closing it with the edits dropped.
    QCOMPARE(closed, drop && way == QLatin1String("close-window"));
    if (!drop) {
        QCOMPARE(window->savecard(), opened);
        QCOMPARE(Fields::read(opened->getSaves().at(0)->getGameData(), MiscRecord::gil()), 4321u);
        QVERIFY(window->hasUnsavedChanges());
        // Still the card it was: the next write puts the kept edit into it.
        edit(0, 4321);
        confirmEdit();
        // The kept edit has to land in the original card and not in the file or folder the user
        // declined to open, so the refused switch must leave the path and type as they were.
        QCOMPARE(gilOnDisk(readFile(file), Savecard::PsCard), 4321u);
        QVERIFY(!window->hasUnsavedChanges());
        QVERIFY(!QFile::exists(path(QStringLiteral("save01"))));
    } else if (way == QLatin1String("open-slot-folder")) {
        QCOMPARE(window->savecard()->path(), path(QStringLiteral("game/Save/Slot1")));
    } else if (way == QLatin1String("open-another")) {
        QCOMPARE(window->savecard()->path(), other);
    } else if (way == QLatin1String("reload")) {
        // 100 gil can come only from reading the file again, since the copy in memory had 4321.
        QCOMPARE(Fields::read(window->savecard()->getSaves().at(0)->getGameData(), MiscRecord::gil()), 100u);
    } else if (way == QLatin1String("fermer")) {
        QVERIFY(!window->savecard());
    }
    // A window that accepted its close keeps its file until it is deleted.
    if (drop && way != QLatin1String("close-window"))
        QVERIFY(!window->hasUnsavedChanges());
}

void TestWindowSaveFlows::nothingPendingAsksNothing()
{
    // The amount moves to 4321 and back to 100, so changes were made but the end result equals the
    // save. Leaving must compare values and not just notice that something was touched.
    const QString file = openAndEdit(Savecard::PsCard, QStringLiteral("card.mcr"), 4321);
    // Typed back to what the save holds: nothing to lose.
    editor()
        ->findChild<DiversEditor *>()
        ->findChild<QDoubleSpinBox *>(QStringLiteral("money"))
        ->setValue(100);
    editor()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    QVERIFY(!window->isEditing());
    edit(0, 4321);
    confirmEdit();
    QCOMPARE(gilOnDisk(readFile(file), Savecard::PsCard), 4321u);
    // After a successful write nothing is pending, so reloading, opening and closing in turn must
    // all pass without a question. The single count at the end covers these and the cancel above.
    window->reload();
    window->openFile(file);
    QVERIFY(window->close());
    QCOMPARE(prompts->choices.size(), 0);
}

void TestWindowSaveFlows::exportOverACardAsksToAddToIt()
{
    const QString single = writeFileOfType(Savecard::PsvSave, QStringLiteral("single.psv"));
    const QString card = writeFileOfType(Savecard::PsCard, QStringLiteral("card.mcr"));
    window->openFile(single);
    prompts->exportAnswers = QStringList { card };
    // No choice is queued, so the default button at position 0, "Ajouter à cette carte", decides
    // what happens to the existing card.
    QVERIFY(window->saveAs());

    QCOMPARE(prompts->choices.size(), 1);
    const RecordingPrompts::Choice &asked = prompts->choices.first();
    QCOMPARE(asked.box.text,
        QStringLiteral(
            "« card.mcr » contient 2 sauvegardes. Les remplacer par une carte qui n'en contient qu'une ?"));
    QCOMPARE(asked.buttons,
        (QStringList { QStringLiteral("Ajouter à cette carte"), QStringLiteral("Remplacer"),
            QStringLiteral("Annuler") }));
    QCOMPARE(asked.defaultButton, 0);
    QCOMPARE(asked.box.parent, window.get());
    // Added: the card's two saves stay, the single save joins them in the next free block.
    const QList<CardImage::Slot> before = CardImage::cardSlots(fileOfType(Savecard::PsCard), 0);
    const QList<CardImage::Slot> now = CardImage::cardSlots(readFile(card), 0);
    QCOMPARE(now.size(), 15);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(now.at(k).frame, before.at(k).frame);
        QCOMPARE(now.at(k).block, before.at(k).block);
    }
    // Positions 0 and 1 were taken, so the added save is at position 2, with its block marked as
    // in use and its 100 gil.
    QCOMPARE(quint8(now.at(2).frame.at(0)), SaveData::StateInUse);
    QCOMPARE(Bytes::u32(now.at(2).block, GilInBlock), 100u);
    // An export does not change which file is open.
    QCOMPARE(window->savecard()->path(), single);
}

// Makes three states of one file, with 100, 1111 and 2222 gil. Each write stores a copy of what it
// replaces, so two writes leave two copies to choose from.
void TestWindowSaveFlows::restoreListsTheCopiesAndPutsOneBack()
{
    const QString file = openAndEdit(Savecard::PsCard, QStringLiteral("card.mcr"), 1111);
    const QByteArray original = readFile(file);
    confirmEdit();
    const QByteArray first = readFile(file);
    edit(0, 2222);
    confirmEdit();
    const QByteArray second = readFile(file);

    QStringList rows;
    // The hook stands in for the dialog's exec(): it receives the built dialog, acts on its
    // widgets and returns the result code. It captures rows by reference, so rows has to live
    // until the dialog has run.
    prompts->onExec = [&rows](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("backups"));
        for (int row = 0; row < list->count(); ++row)
            rows.append(list->item(row)->text());
        list->setCurrentRow(1); // the older copy: the file as it was opened
        return int(QDialog::Accepted);
    };
    QAction *restore = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Restaurer une version précédente…"))
            restore = action;
    }
    QVERIFY(restore && restore->isEnabled());
    restore->trigger();

    QCOMPARE(prompts->dialogs, QStringList(QStringLiteral("RestoreDialog")));
    QCOMPARE(rows.size(), 2);
    // Copies are listed newest first, so last() is the oldest, the one in row 1. The time is
    // converted to local time and the size formatted by the default locale, as the row text is
    // expected to be.
    const QString taken = BackupStore::standard().backupsOf(file).last().taken.toLocalTime().toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QCOMPARE(rows.at(1),
        QStringLiteral("%1 — card.mcr (%2 octets)").arg(taken, QLocale().toString(original.size())));
    QCOMPARE(readFile(file), original);
    QCOMPARE(statusMessage(), QStringLiteral("Version précédente restaurée : ") + file);
    // Opened again from the restored bytes; the file it replaced is the newest copy now.
    QCOMPARE(Fields::read(window->savecard()->getSaves().at(0)->getGameData(), MiscRecord::gil()), 100u);
    // Restoring is a write like the others and first stores the file it replaces. The order is
    // therefore 2222, 1111, 100, and the copy that was restored stays in the store.
    const QList<BackupStore::Backup> kept = BackupStore::standard().backupsOf(file);
    QCOMPARE(kept.size(), 3);
    QCOMPARE(BackupStore::standard().read(kept.at(0)), std::optional(second));
    QCOMPARE(BackupStore::standard().read(kept.at(1)), std::optional(first));
    QCOMPARE(BackupStore::standard().read(kept.at(2)), std::optional(original));
    // The copies are not put beside the file: the test folder still lists the card alone.
    QCOMPARE(folderContents(work->path()).keys(), QStringList { QStringLiteral("card.mcr") });
}

// With a folder open, the copies belong to a file inside it. One edit of slot 4 replaces save05
// and so leaves a single copy to offer.
void TestWindowSaveFlows::restoreInAPcSaveFolder()
{
    const QString folder = makeSlotFolder({ 0, 4 });
    const QString fifth = folder + QStringLiteral("/save05");
    const QByteArray original = readFile(fifth);
    window->slot1();
    QVERIFY(window->savecard());
    edit(4, 4321);
    confirmEdit();
    QVERIFY(readFile(fifth) != original);

    QStringList rows;
    prompts->onExec = [&rows](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("backups"));
        for (int row = 0; row < list->count(); ++row)
            rows.append(list->item(row)->text());
        // The hook accepts without choosing a row, so the dialog must already have one selected
        // for the restore to happen.
        return int(QDialog::Accepted);
    };
    window->restoreBackup();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().contains(QStringLiteral(" — save05 (")));
    QCOMPARE(readFile(fifth), original);
    QCOMPARE(statusMessage(), QStringLiteral("Version précédente restaurée : ") + fifth);
    QCOMPARE(window->savecard()->path(), folder);
    // The folder is read again after the restore, so slot 4 is back from 4321 to 1000 + 4.
    QCOMPARE(Fields::read(window->savecard()->getSaves().at(4)->getGameData(), MiscRecord::gil()), 1004u);
    // Hidden files are included here, so a leftover work file with a dotted name would show up
    // beside the two saves.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
        (QStringList { QStringLiteral("save01"), QStringLiteral("save05") }));
}

void TestWindowSaveFlows::restoreWithoutCopiesSaysSo()
{
    window->openFile(writeFileOfType(Savecard::PsCard, QStringLiteral("fresh.mcr")));
    // Opening a file stores no copy, as nothing has been replaced yet. The list is therefore not
    // shown at all and a message explains why.
    window->restoreBackup();
    QVERIFY(prompts->dialogs.isEmpty());
    QCOMPARE(prompts->informations.size(), 1);
    QCOMPARE(prompts->informations.first().text,
        QStringLiteral(
            "Aucune copie de ce fichier n'a été gardée : elle l'est avant chaque écriture qui le remplace."));
}

void TestWindowSaveFlows::failedCopyAsksBeforeWriting()
{
    // A file where the store's folder would be: no copy can be kept.
    const QString store = BackupStore::standardFolder();
    // The order matters: the folder must go before a file can take its name, and its parent must
    // exist for that file to be written.
    QVERIFY(QDir(store).removeRecursively());
    QVERIFY(QDir().mkpath(QFileInfo(store).path()));
    QVERIFY(SlotFixtures::writeFile(store, "not a folder"));
    const QString file = openAndEdit(Savecard::PsCard, QStringLiteral("card.mcr"), 4321);
    const QByteArray before = readFile(file);
    confirmEdit();
    QCOMPARE(prompts->choices.size(), 1);
    const RecordingPrompts::Choice &asked = prompts->choices.first();
    QCOMPARE(asked.box.title, QStringLiteral("Copie impossible"));
    QVERIFY(asked.box.text.startsWith(QStringLiteral("Aucune copie de « %1 » n'a pu être gardée").arg(file)));
    QCOMPARE(
        asked.buttons, (QStringList { QStringLiteral("Remplacer sans copie"), QStringLiteral("Annuler") }));
    // Position 1 is "Annuler". As no answer is queued, this first attempt ends with it and the
    // card on disk is left as it was.
    QCOMPARE(asked.defaultButton, 1);
    // Its default writes nothing and keeps the edit.
    QCOMPARE(readFile(file), before);
    QVERIFY(prompts->warnings.isEmpty());
    QVERIFY(!window->slotList()->saveWidget(0)->hasSavedMarker());
    QVERIFY(window->hasUnsavedChanges());

    // The second attempt chooses "Remplacer sans copie", so the write goes ahead although the
    // store still cannot take a copy.
    prompts->choiceAnswers = { 0 };
    edit(0, 4321);
    confirmEdit();
    QCOMPARE(gilOnDisk(readFile(file), Savecard::PsCard), 4321u);
    QVERIFY(!window->hasUnsavedChanges());
    // Frees the path so that the store can make its folder there again.
    QVERIFY(QFile::remove(store));
}

void TestWindowSaveFlows::settingsMenusReachTheEditView()
{
    // A European save (50 frames a second) of 10 minutes, 7 seconds and 3 frames.
    constexpr quint32 time = (10 * 60 + 7) * 50 + 3;
    const QString file = writeEuropeanCard(time);
    QVERIFY(!file.isEmpty());
    Config::setValue(QStringLiteral("freq_auto"), true);
    window->openFile(file);
    // The mode must be on first, so that the HexaEdit section can be the current one when the mode
    // is switched off below.
    window->mode(true);
    edit(0, 100);
    auto *sections = editor()->findChild<QListWidget *>(QStringLiteral("sections"));
    sections->setCurrentRow(Editor::HexaEdit);
    window->mode(false);
    // Hiding the current section would leave the view on a page with no visible row, so the
    // selection is expected to move to GForces.
    QCOMPARE(sections->currentRow(), int(Editor::GForces));
    QVERIFY(sections->item(Editor::HexaEdit)->isHidden());

    auto *minutes = editor()->findChild<DiversEditor *>()->findChild<QSpinBox *>(QStringLiteral("minutes"));
    QCOMPARE(minutes->value(), 10);
    QAction *sixty = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        // Menu entries carry their rate as data. Checking isCheckable() as well skips ordinary
        // actions that might hold the same number.
        if (action->isCheckable() && action->data() == QVariant(60))
            sixty = action;
    }
    QVERIFY(sixty);
    window->change_frame(sixty);
    // 3600 is the number of counts in a minute at 60 a second, so 30353 / 3600 gives 8. The field
    // must change while the edit view is open.
    QCOMPARE(minutes->value(), int(time / 3600));
    // Config is reached through static calls and not through the window, so the automatic rate is
    // set again at the end of the test.
    Config::setValue(QStringLiteral("freq_auto"), true);
}

// The mode of the settings reaches the edit view when the program starts and when it was
// switched with no file open.
void TestWindowSaveFlows::storedModeReachesTheEditView()
{
    // The setting has to be stored before the new Window is built, as the window from init()
    // already exists and could not show what happens at start-up.
    Config::setValue(QStringLiteral("mode"), true);
    window = std::make_unique<Window>(settings);
    const QString file = path(QStringLiteral("card.mcr"));
    QVERIFY(SlotFixtures::writeFile(file,
        SlotFixtures::cardImage(
            { { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), ff8BlockWithGil(3, 100) } })));
    window->openFile(file);
    edit(0, 100);
    // These two pointers are used again after the file is closed and reopened, so the edit view's
    // widgets must outlive the file.
    auto *sections = editor()->findChild<QListWidget *>(QStringLiteral("sections"));
    auto *unknownGroup
        = editor()->findChild<DiversEditor *>()->findChild<QGroupBox *>(QStringLiteral("unknownGroup"));
    // isHidden() reports an explicit hide, so it works even though the window may not be on
    // screen.
    QVERIFY(!sections->item(Editor::HexaEdit)->isHidden());
    QVERIFY(!unknownGroup->isHidden());

    // The amount was set to the 100 already held, so leaving asks nothing. The file is then closed
    // to switch the mode with no card open.
    editor()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    window->closeFile();
    window->mode(false);
    window->openFile(file);
    edit(0, 100);
    QVERIFY(sections->item(Editor::HexaEdit)->isHidden());
    QVERIFY(unknownGroup->isHidden());
}

// A frame rate chosen before a save is edited is the one its play time is shown at.
void TestWindowSaveFlows::storedFrameRateReachesTheEditView()
{
    // A European save (50 frames a second) of 10 minutes, 7 seconds and 3 frames.
    constexpr quint32 time = (10 * 60 + 7) * 50 + 3;
    const QString file = writeEuropeanCard(time);
    QVERIFY(!file.isEmpty());
    // Both values are needed: turning the automatic rate off makes the stored 60 apply to a save
    // that would run at 50.
    Config::setValue(QStringLiteral("freq_auto"), false);
    Config::setValue(QStringLiteral("freq"), 60);
    window->openFile(file);
    edit(0, 100);
    auto *minutes = editor()->findChild<DiversEditor *>()->findChild<QSpinBox *>(QStringLiteral("minutes"));
    // As in settingsMenusReachTheEditView(), 30353 counts are 8 minutes at 60 a second and would
    // be 10 at the save's own 50.
    QCOMPARE(minutes->value(), int(time / 3600));
    Config::setValue(QStringLiteral("freq_auto"), true);
}

// A European save of 7200 counts is at 2 minutes 24 at its own 50 a second, at 2 minutes at
// 60: the title's minutes are bytes 26 to 29 of its block.
void TestWindowSaveFlows::frameRateMenuReachesTheWrittenTitles()
{
    const QString file = writeEuropeanCard(7200);
    QVERIFY(!file.isEmpty());
    Config::setValue(QStringLiteral("freq_auto"), true);
    window->openFile(file);
    QVERIFY(window->savecard());
    const auto rateAction = [&](int rate) {
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->isCheckable() && action->data() == QVariant(rate))
                return action;
        }
        // The lambda's returns must agree on one type, and a bare nullptr would not match QAction
        // *. The caller checks for null before using the result.
        return static_cast<QAction *>(nullptr);
    };
    const auto writtenMinutes
        = [&] { return CardImage::cardSlots(readFile(file), 0).value(0).block.mid(26, 4).toHex(); };

    // Rate 0 is the automatic entry, which goes back to the save's own rate.
    QVERIFY(rateAction(60) && rateAction(0));
    window->change_frame(rateAction(60));
    // Writes without any edit, so a changed title can only come from the chosen rate: 7200 / 60 is
    // 120 seconds, with nothing over 2 minutes, while 7200 / 50 is 144, with 24 over.
    QVERIFY(window->savecard()->sauver());
    QCOMPARE(writtenMinutes(), QByteArray("824f824f"));
    window->change_frame(rateAction(0));
    QVERIFY(window->savecard()->sauver());
    QCOMPARE(writtenMinutes(), QByteArray("82518253"));

    // The forced rate must outlast a reload: the card is read anew, with a title written for the
    // automatic rate, and the next write has to use 60 again.
    window->change_frame(rateAction(60));
    window->reload();
    QVERIFY(window->savecard()->sauver());
    QCOMPARE(writtenMinutes(), QByteArray("824f824f"));
    Config::setValue(QStringLiteral("freq_auto"), true);
    QVERIFY(prompts->warnings.isEmpty());
}

// A European save of 3050 counts shows 1:01 at its own 50 a second, 0:50 at 60: its row is
// painted at the rate the menu forces from the choice on.
void TestWindowSaveFlows::frameRateMenuRepaintsTheRows()
{
    QByteArray block = ff8BlockWithGil(3, 100);
    // The row shows the counter of the preview part. 3050 / 50 is 61 seconds, and 3050 / 60 is 50
    // whole seconds.
    Bytes::setU32(block, SaveData::PreviewOffset + PreviewRecord::playTime().offset, 3050);
    const QString file = path(QStringLiteral("card.mcr"));
    QVERIFY(SlotFixtures::writeFile(
        file, SlotFixtures::cardImage({ { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), block } })));
    Config::setValue(QStringLiteral("freq_auto"), true);
    window->openFile(file);
    QVERIFY(window->slotList());
    SaveWidget *row = window->slotList()->saveWidget(0);
    // The whole panel, as the list shows it once laid out.
    row->resize(SaveWidget::Width, SaveWidget::Height);
    // Paints a second widget for the same save, with the rate forced by hand and the size copied
    // from the row. Comparing images made on the same machine avoids depending on its fonts. Both
    // are converted to one pixel format before they are compared.
    const auto paintedAt = [&](quint32 forcedRate) {
        SlotStyle style = SlotStyle::from(settings);
        style.forcedFrameRate = forcedRate;
        SaveWidget expected(row->save(), style);
        expected.resize(row->size());
        return expected.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The two rates have to give different pictures, otherwise the comparisons below would pass
    // without showing a repaint.
    QVERIFY(paintedAt(60) != paintedAt(0));
    QCOMPARE(row->grab().toImage().convertToFormat(QImage::Format_ARGB32), paintedAt(0));

    QAction *sixty = nullptr;
    QAction *automatic = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->isCheckable() && action->data() == QVariant(60))
            sixty = action;
        if (action->isCheckable() && action->data() == QVariant(0))
            automatic = action;
    }
    QVERIFY(sixty && automatic);
    window->change_frame(sixty);
    // Nothing but the menu call happens between the pictures, so the row has to take the new rate
    // by itself, without reopening the file.
    QCOMPARE(row->grab().toImage().convertToFormat(QImage::Format_ARGB32), paintedAt(60));
    window->change_frame(automatic);
    QCOMPARE(row->grab().toImage().convertToFormat(QImage::Format_ARGB32), paintedAt(0));
}

void TestWindowSaveFlows::exportFilters_data()
{
    // A joined group can be joined again with others, as the result is still one flat list
    // separated by ";;". The order is part of the check: the format that suits the open file comes
    // first.
    const auto join = [](const QStringList &filters) { return filters.join(QStringLiteral(";;")); };
    const QString cards = join({ PsFilter, VgsFilter, GmeFilter, VmpFilter });
    const QString cardsAndPsv = join({ cards, PsvFilter, McsFilter, ArFilter, RawSaveFilter });
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposedName"); // in the file's folder
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("selected");
    QTest::newRow("pc-file") << int(Savecard::PcFile) << QStringLiteral("save01") << QStringLiteral("save01")
                             << join({ PcFilter, cardsAndPsv }) << QString();
    QTest::newRow("pc-folder") << int(Savecard::PcFolder) << QString() << QString()
                               << join({ PcFilter, cardsAndPsv }) << QString();
    // "BESLUS-00892" then "FF0800" in hexadecimal digits.
    QTest::newRow("psv-proposes-the-ps3-name")
        << int(Savecard::PsvSave) << QStringLiteral("a.psv") << QStringLiteral("BESLUS-00892464630383030.PSV")
        << join({ PsvFilter, cards, McsFilter, ArFilter, RawSaveFilter }) << QString();
    // A single save of the other tools proposes its own format first, then the cards.
    QTest::newRow("mcs") << int(Savecard::McsSave) << QStringLiteral("a.mcs") << QStringLiteral("a.mcs")
                         << join({ McsFilter, cards, PsvFilter, ArFilter, RawSaveFilter }) << QString();
    QTest::newRow("action-replay") << int(Savecard::ArSave) << QStringLiteral("a.mcb")
                                   << QStringLiteral("a.mcb")
                                   << join({ ArFilter, cards, PsvFilter, McsFilter, RawSaveFilter })
                                   << QString();
    QTest::newRow("raw-save") << int(Savecard::RawSave) << QStringLiteral("BESLES-00000FF800")
                              << QStringLiteral("BESLES-00000FF800")
                              << join({ RawSaveFilter, cards, PsvFilter, McsFilter, ArFilter }) << QString();
    // Cards share one filter order, so the format of the open file is shown by the preselected
    // filter instead. The other rows leave that empty.
    QTest::newRow("raw-card") << int(Savecard::PsCard) << QStringLiteral("a.ddf") << QStringLiteral("a.ddf")
                              << cardsAndPsv << PsFilter;
    QTest::newRow("vgs") << int(Savecard::VgsCard) << QStringLiteral("a.vgs") << QStringLiteral("a.vgs")
                         << cardsAndPsv << VgsFilter;
    QTest::newRow("gme") << int(Savecard::GmeCard) << QStringLiteral("a.gme") << QStringLiteral("a.gme")
                         << cardsAndPsv << GmeFilter;
    QTest::newRow("vmp") << int(Savecard::VmpCard) << QStringLiteral("a.vmp") << QStringLiteral("a.vmp")
                         << cardsAndPsv << VmpFilter;
}

void TestWindowSaveFlows::exportFilters()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, proposedName);
    const auto kind = Savecard::Type(type);
    QString expectedProposed;
    if (kind == Savecard::PcFolder) {
        makeSlotFolder({ 0 });
        window->slot1();
        // A folder has no file name to propose, so the expected path ends with a slash.
        expectedProposed = path(QStringLiteral("game/Save/Slot1/"));
    } else {
        window->openFile(writeFileOfType(kind, name));
        expectedProposed = path(proposedName);
    }
    const QMap<QString, QByteArray> before = folderContents(work->path());
    QVERIFY(window->savecard());
    // The dialog is cancelled, as no answer is queued. The test is about what it was given, and
    // the folder and "savePath" must stay as they were.
    QVERIFY(!window->saveAs());
    QCOMPARE(prompts->exportDialogs.size(), 1);
    const RecordingPrompts::ExportDialog shown = prompts->exportDialogs.first();
    QCOMPARE(shown.caption, QStringLiteral("Exporter"));
    QCOMPARE(shown.proposed, expectedProposed);
    QTEST(shown.filter, "filter");
    QTEST(shown.selectedFilter, "selected");
    QCOMPARE(folderContents(work->path()), before);
    QCOMPARE(Config::stringValue(QStringLiteral("savePath")), QString());
}

void TestWindowSaveFlows::proposedNameFollowsSavePath()
{
    window->openFile(writeFileOfType(Savecard::GmeCard, QStringLiteral("mine.gme")));
    prompts->exportAnswers = QStringList { path(QStringLiteral("sub/other.mcr")) };
    // The folder must exist before saveAs() runs, or the export would fail and its folder would
    // not be remembered.
    QDir().mkpath(path(QStringLiteral("sub")));
    QVERIFY(window->saveAs());
    QCOMPARE(Config::stringValue(QStringLiteral("savePath")), path(QStringLiteral("sub")));
    QVERIFY(QFile::exists(path(QStringLiteral("sub/other.mcr"))));
    QVERIFY(!window->saveAs());
    QCOMPARE(prompts->exportDialogs.at(0).proposed, path(QStringLiteral("mine.gme")));
    // The second proposal joins the folder of the last export with the name of the open file,
    // mine.gme, not the name that was exported, other.mcr.
    QCOMPARE(prompts->exportDialogs.at(1).proposed, path(QStringLiteral("sub/mine.gme")));
}

void TestWindowSaveFlows::signedTargetsNeedNoQuestion()
{
    window->openFile(writeFileOfType(Savecard::PsCard, QStringLiteral("card.mcr")));
    // The extension is in capitals, so the type has to be recognised without regard to case.
    prompts->exportAnswers = QStringList { path(QStringLiteral("out.VMP")) };
    QVERIFY(window->saveAs());
    QVERIFY(prompts->questions.isEmpty());
    QCOMPARE(prompts->exportDialogs.size(), 1);
    const QByteArray written = readFile(path(QStringLiteral("out.VMP")));
    QCOMPARE(written.size(), CardImage::VmpHeaderSize + CardImage::CardSize);
    // The source card carried no signature, so a valid one here was computed during the export.
    QVERIFY(PsSignature::vmpSignatureValid(written));
    QCOMPARE(gilOnDisk(written, Savecard::VmpCard), 100u);
}

void TestWindowSaveFlows::oneSlotExportedAsPsv_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chosenRow"); // -1: the chooser is closed
    // Fifteen rows for a card, thirty for a folder and none for a file with one save. A PC save
    // has no card header, so those rows expect one header question.
    QTest::addColumn<int>("chooserRows"); // 0: no chooser
    QTest::addColumn<int>("headerAsks");
    QTest::addColumn<quint32>("gil"); // 0: nothing written
    QTest::addColumn<QByteArray>("directoryName");
    const QByteArray european("BESLUS-00892FF0800");
    const QByteArray chosen("BASLUS-00892FF0800"); // in the properties dialog
    QTest::newRow("raw-card-slot-1") << int(Savecard::PsCard) << QStringLiteral("card.mcr") << 0 << 15 << 0
                                     << 100u << european;
    QTest::newRow("vmp-card-slot-1") << int(Savecard::VmpCard) << QStringLiteral("card.vmp") << 0 << 15 << 0
                                     << 100u << european;
    QTest::newRow("card-chooser-closed")
        << int(Savecard::GmeCard) << QStringLiteral("card.gme") << -1 << 15 << 0 << 0u << QByteArray();
    // Row 2 of the folder is save03, with 1000 + 2 gil.
    QTest::newRow("folder-slot-3") << int(Savecard::PcFolder) << QString() << 2 << 30 << 1 << 1002u << chosen;
    QTest::newRow("pc-file-its-one-slot")
        << int(Savecard::PcFile) << QStringLiteral("save01") << 0 << 0 << 1 << 100u << chosen;
    QTest::newRow("psv-into-another-psv")
        << int(Savecard::PsvSave) << QStringLiteral("one.psv") << 0 << 0 << 0 << 100u << european;
}

void TestWindowSaveFlows::oneSlotExportedAsPsv()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, chosenRow);
    QFETCH(int, chooserRows);
    QFETCH(quint32, gil);
    if (Savecard::Type(type) == Savecard::PcFolder) {
        makeSlotFolder({ 0, 1, 2 });
        window->slot1();
    } else {
        window->openFile(writeFileOfType(Savecard::Type(type), name));
    }
    // The target's name begins with "BASLUS", yet rows from cards expect "BESLUS" inside the file:
    // the directory name is taken from the save's own header, not from the chosen file name.
    const QString target = path(QStringLiteral("BASLUS-00892464630383030.PSV"));
    prompts->exportAnswers = QStringList { target };
    // Plays the properties dialog: it gives the save a header and reports acceptance. The header
    // is cut to the length a PSV can hold.
    prompts->onExportHeader = [](SaveData *save) {
        save->setMCHeader(SlotFixtures::cardFrame(SaveData::StateInUse).left(CardImage::PsvFrameSize));
        return true;
    };
    // Stays 0 when no chooser opens, which is what the rows for single files expect.
    int rows = 0;
    prompts->onExec = [&rows, chosenRow](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("slots"));
        rows = list->count();
        if (chosenRow < 0)
            return int(QDialog::Rejected);
        list->setCurrentRow(chosenRow);
        return int(QDialog::Accepted);
    };

    // An amount of 0 marks a closed chooser, for which saveAs() must return false and leave no
    // file.
    QCOMPARE(window->saveAs(), gil != 0);
    QCOMPARE(rows, chooserRows);
    QTEST(prompts->exportHeaderCalls, "headerAsks");
    QVERIFY(prompts->questions.isEmpty());
    QVERIFY(prompts->warnings.isEmpty());
    if (gil == 0) {
        QVERIFY(!QFile::exists(target));
        return;
    }
    const QByteArray written = readFile(target);
    QCOMPARE(written.size(), CardImage::PsvFileSize);
    QVERIFY(PsSignature::psvSignatureValid(written));
    QCOMPARE(gilOnDisk(written, Savecard::PsvSave), gil);
    QTEST(written.mid(PsvDirectoryName, 18), "directoryName");
}

void TestWindowSaveFlows::folderToCardWithNothingChosenWritesNothing_data()
{
    QTest::addColumn<int>("dialogResult");
    QTest::newRow("accepted-with-no-row") << int(QDialog::Accepted);
    QTest::newRow("closed") << int(QDialog::Rejected);
}

void TestWindowSaveFlows::folderToCardWithNothingChosenWritesNothing()
{
    QFETCH(int, dialogResult);
    makeSlotFolder({ 0, 1 });
    window->slot1();
    prompts->exportAnswers = QStringList { path(QStringLiteral("new.mcr")) };
    // Returns the result without touching the list, so accepting with no row and closing the
    // dialog must both end the export.
    prompts->onExec = [dialogResult](QDialog &) { return dialogResult; };
    prompts->onExportHeader = [](SaveData *) { return true; };
    QVERIFY(!window->saveAs());
    QCOMPARE(prompts->dialogs.size(), 1);
    QVERIFY(!QFile::exists(path(QStringLiteral("new.mcr"))));
    // The header question belongs to chosen saves, so with none chosen it must not appear.
    QCOMPARE(prompts->exportHeaderCalls, 0);
}

void TestWindowSaveFlows::folderToCardTakesTheFirstFifteenChosen()
{
    QList<int> all;
    for (int slot = 0; slot < 20; ++slot)
        all.append(slot);
    makeSlotFolder(all);
    window->slot1();
    // Rows chosen from the last one up: the card keeps the order of the choice.
    QList<int> order;
    for (int slot = 19; slot >= 0; --slot)
        order.append(slot);
    prompts->exportAnswers = QStringList { path(QStringLiteral("new.mcd")) };
    prompts->onExportHeader = [](SaveData *) { return true; };
    prompts->onExec = [&order](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("slots"));
        // Rows are added one at a time to the selection, without clearing it, so that the order of
        // choice is known. Setting the current row would replace the selection instead.
        for (int row : std::as_const(order))
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
        return int(QDialog::Accepted);
    };
    QVERIFY(window->saveAs());
    const QByteArray card = readFile(path(QStringLiteral("new.mcd")));
    QCOMPARE(card.size(), CardImage::CardSize);
    // Position 0 holds slot 19 with 1019 gil and position 14 holds slot 5 with 1005. The five rows
    // chosen last, slots 4 to 0, have no room on the card.
    for (int position = 0; position < CardImage::SlotCount; ++position)
        QCOMPARE(gilOnDisk(card, Savecard::PsCard, position), quint32(1000 + order.at(position)));
}

void TestWindowSaveFlows::folderSlotExportedAsPcSave()
{
    makeSlotFolder({ 0, 1, 2 });
    window->slot1();
    prompts->exportAnswers = QStringList { path(QStringLiteral("mysave")) };
    int rows = 0;
    prompts->onExec = [&rows](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("slots"));
        rows = list->count();
        list->setCurrentRow(2);
        return int(QDialog::Accepted);
    };
    QVERIFY(window->saveAs());
    QCOMPARE(rows, CardImage::PcFolderSlots);
    QCOMPARE(gilOnDisk(readFile(path(QStringLiteral("mysave"))), Savecard::PcFile), 1002u);
    // The card then reports the name of the slot that was exported, save03, and not the target
    // "mysave".
    QCOMPARE(window->savecard()->name(), QStringLiteral("save03"));
}

void TestWindowSaveFlows::singleSavesExportIntoANewCard_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("headerAsks");
    QTest::newRow("psv-to-gme") << int(Savecard::PsvSave) << QStringLiteral("one.psv")
                                << QStringLiteral("new.gme") << 0;
    QTest::newRow("pc-file-to-vgs") << int(Savecard::PcFile) << QStringLiteral("save01")
                                    << QStringLiteral("new.vgs") << 1;
}

void TestWindowSaveFlows::singleSavesExportIntoANewCard()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, target);
    window->openFile(writeFileOfType(Savecard::Type(type), name));
    prompts->exportAnswers = QStringList { path(target) };
    prompts->onExportHeader = [](SaveData *) { return true; };
    QVERIFY(window->saveAs());
    QTEST(prompts->exportHeaderCalls, "headerAsks");
    // The type is taken from the target's extension, and it sets the header size used in the
    // checks below. The optional is read directly, as both targets have known extensions.
    const auto targetType = *CardImage::typeOfFileName(target);
    const QByteArray card = readFile(path(target));
    QCOMPARE(card.size(), CardImage::headerSize(targetType) + CardImage::CardSize);
    QCOMPARE(gilOnDisk(card, targetType, 0), 100u);
    // The blocks left free must have a directory frame too, so the result is a full card and not
    // just a header and one save.
    QVERIFY(!CardImage::cardSlots(card, CardImage::headerSize(targetType)).at(1).frame.isEmpty());
}

void TestWindowSaveFlows::slotChooserRows_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("selectionMode");
    QTest::newRow("card-export") << true
                                 << QStringLiteral(
                                        "Sélectionnez jusqu'à 15 slots à placer\n dans le nouveau fichier "
                                        "memory card :")
                                 << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("one-slot-export") << false << QStringLiteral("Sélectionnez 1 slot à exporter :")
                                     << int(QAbstractItemView::SingleSelection);
}

void TestWindowSaveFlows::slotChooserRows()
{
    QFETCH(bool, multiple);
    QFETCH(int, selectionMode);
    makeSlotFolder({ 0, 3 });
    window->slot1();
    QStringList texts;
    QList<bool> selectable;
    QString label;
    // Starts at a value that is no selection mode, so the comparison fails if the hook never runs.
    int mode = -1;
    prompts->onExec = [&](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("slots"));
        label = dialog.findChild<QLabel *>()->text();
        mode = int(list->selectionMode());
        for (int row = 0; row < list->count(); ++row) {
            texts.append(list->item(row)->text());
            // A row counts as selectable when it has any flag at all; empty slots are expected to
            // have none.
            selectable.append(list->item(row)->flags() != Qt::NoItemFlags);
        }
        // Tries to select everything, which has to be limited by the chooser itself: with several
        // allowed, the two filled slots come back, and with one allowed, the expected result is
        // empty.
        list->selectAll();
        dialog.findChild<QPushButton *>()->click();
        return dialog.result();
    };
    const QList<int> chosen = window->selectSlots(multiple);
    QTEST(label, "label");
    QCOMPARE(mode, selectionMode);
    QCOMPARE(texts.size(), CardImage::PcFolderSlots);
    QCOMPARE(texts.at(0), QStringLiteral("Slot 1 (FINAL FANTASY VIII)"));
    QCOMPARE(texts.at(1), QStringLiteral("Slot 2 ()"));
    QCOMPARE(texts.at(29), QStringLiteral("Slot 30 ()"));
    // Slots 0 and 3 are the ones given files, and the remaining rows can be seen but not chosen.
    for (int row = 0; row < CardImage::PcFolderSlots; ++row)
        QCOMPARE(selectable.at(row), row == 0 || row == 3);
    QCOMPARE(chosen, (multiple ? QList<int> { 0, 3 } : QList<int>()));
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so the generated moc code has to be included after it.
QTEST_MAIN(TestWindowSaveFlows)
#include "tst_windowsaveflows.moc"

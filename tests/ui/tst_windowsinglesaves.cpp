/*
 * Drives a window through Qt Test with single-save files in several formats: importing one into an
 * open card, dropping one on the window, exporting a slot as one and editing one in place. Tests
 * build their input bytes with the helpers in the anonymous namespace, write them to the work
 * folder, act on the window, then read the files back and compare bytes. Dialogs are answered by
 * the prompts object, so its answers must be set before the action that raises the dialog; it also
 * records what was asked or warned. An import changes the card in memory first, and the file
 * follows at saveCard.
 */
#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "Config.h"
#include "ConfigSettings.h"
#include "ContainerSniffing.h"
#include "Data.h"
#include "PsSignature.h"
#include "PsvFile.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SingleSave.h"
#include "SlotFixtures.h"
#include "Window.h"
#include "WindowDrops.h"
#include "WindowTestSetup.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QTest>

#include <memory>

using namespace WindowDrops;

namespace {

constexpr int Block = CardImage::BlockSize;
// Counted from the start of a block. Code that addresses a GameData directly must subtract
// GameDataOffset again, which leaves 0xB08.
constexpr int GilInBlock = SaveData::GameDataOffset + 0xB08;
// importAction() finds the action by this exact text, so a changed label in the window makes the
// lookup return null.
const QString ImportText = QStringLiteral("Importer une sauvegarde…");
const QString ImportFilter = QStringLiteral(
    "Sauvegardes seules (*.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw *.srm);;Tous les fichiers (*)");

QByteArray ff8BlockWithGil(quint32 seed, quint32 gil)
{
    QByteArray block = CardFixtures::rawFF8Block(seed, QByteArray("FINAL FANTASY VIII"));
    Bytes::setU32(block, GilInBlock, gil);
    return block;
}

// A file that cannot be opened gives an empty array, so a comparison with non-empty expected bytes
// fails instead of stopping the run.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A card of an FF8 save of 100 gil in block 1, another game's save in block 2, the rest free.
QByteArray cardWithRoom()
{
    // The list fills blocks from the first on, so the two entries take indexes 0 and 1. The first
    // free block is index 2, which is where the import tests look.
    return SlotFixtures::cardImage(
        { { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'), ff8BlockWithGil(1, 100) },
            { SlotFixtures::cardFrame(SaveData::StateInUse, 'E'),
                CardFixtures::otherGameBlock(QByteArray("OTHER"), 1, 1, 5) } });
}

// Every slot is in use, so not even a one-block save fits. The slot index goes into each block as
// the last argument.
QByteArray fullCard()
{
    QList<SlotFixtures::CardSlot> entries;
    for (int k = 0; k < CardImage::SlotCount; ++k)
        entries.append({ SlotFixtures::cardFrame(SaveData::StateInUse, 'E'),
            CardFixtures::otherGameBlock(QByteArray("OTHER"), 1, 1, quint32(k)) });
    return SlotFixtures::cardImage(entries);
}

// A one-block single save of gil in each format, under a European frame.
QByteArray singleSave(Savecard::Type type, quint32 gil)
{
    const QByteArray frame = SlotFixtures::cardFrame(SaveData::StateInUse, 'E');
    const QByteArray block = ff8BlockWithGil(7, gil);
    // A PSV file is assembled by hand below; the other formats come from SingleSave::newFile. If
    // that fails the result is an empty array.
    if (type != Savecard::PsvSave)
        return SingleSave::newFile(type, frame, { block }).value_or(QByteArray());
    // Header and block are joined before signing, because signPsv works in place on the finished
    // file and a later change to the bytes could leave the signature stale.
    QByteArray psv = PsvFile::oneBlockHeader(frame) + block;
    PsSignature::signPsv(psv);
    return psv;
}

// Skips the header of the given format, then reads at the same offset as in a bare block. The type
// must match the file's real format, or the read lands on other bytes.
quint32 gilOfSingleSave(const QByteArray &file, Savecard::Type type)
{
    return Bytes::u32(file, SingleSave::headerSize(type) + GilInBlock);
}

} // namespace

// The private base supplies the window, the prompts, the work folder, path() and statusMessage().
// QObject comes first because moc requires it. A slot ending in _data feeds rows to the test of
// the same name.
class TestWindowSingleSaves : public QObject, private WindowTestSetup<DropTarget>
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the tests, while init and cleanup run around each data row,
    // so rows do not build on one another's window.
    void initTestCase();
    void init();
    void cleanup();

    void importActionFollowsTheOpenFile_data();
    void importActionFollowsTheOpenFile();
    void chosenSaveIsImported_data();
    void chosenSaveIsImported();
    void importWithoutRoomIsRefused();
    void importOfWhatIsNotASingleSaveIsRefused();
    void droppedSingleSaveGoesIntoTheOpenCard();
    void droppedFileOpensWhenItCannotBeImported_data();
    void droppedFileOpensWhenItCannotBeImported();
    void slotExportedAsEachSingleSave_data();
    void slotExportedAsEachSingleSave();
    void editedSingleSaveIsWrittenInPlace_data();
    void editedSingleSaveIsWrittenInPlace();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QAction *importAction() const;
};

void TestWindowSingleSaves::initTestCase()
{
    QVERIFY(setUpTestCase());
}

void TestWindowSingleSaves::init()
{
    QVERIFY(setUpTest());
}

void TestWindowSingleSaves::cleanup()
{
    tearDownTest();
}

QString TestWindowSingleSaves::write(const QString &name, const QByteArray &bytes)
{
    const QString file = path(name);
    // QVERIFY returns without a value and so cannot be used in a function that returns a QString;
    // qFatal ends the run instead.
    if (!SlotFixtures::writeFile(file, bytes))
        qFatal("cannot write %s", qPrintable(file));
    return file;
}

QAction *TestWindowSingleSaves::importAction() const
{
    // The search is recursive, so an action nested in a child of the window is found too. Without
    // a match the result is null, which most callers do not check.
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == ImportText)
            return action;
    }
    return nullptr;
}

void TestWindowSingleSaves::importActionFollowsTheOpenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // null: nothing open
    QTest::addColumn<bool>("enabled");
    // A default QByteArray is null, not just empty, and the test tells "open nothing" from a file
    // by that.
    QTest::newRow("nothing-open") << QString() << QByteArray() << false;
    QTest::newRow("raw-card") << "card.mcr" << cardWithRoom() << true;
    // The three card rows hold the same card bytes; what differs is what stands before them.
    QTest::newRow("gme-card") << "card.gme"
                              << CardImage::gmeTemplate() + QByteArray(3840, '\0') + cardWithRoom() << true;
    QTest::newRow("vmp-card") << "card.vmp" << CardImage::vmpTemplate() + cardWithRoom() << true;
    QTest::newRow("psv") << "save.psv" << singleSave(Savecard::PsvSave, 5) << false;
    QTest::newRow("mcs") << "save.mcs" << singleSave(Savecard::McsSave, 5) << false;
    QTest::newRow("raw-save") << "BESLES-00000FF800" << singleSave(Savecard::RawSave, 5) << false;
    QTest::newRow("pc-save") << "save01"
                             << CardImage::pcSaveFile(ff8BlockWithGil(1, 5).left(CardImage::PcExpandedSize))
                             << false;
}

void TestWindowSingleSaves::importActionFollowsTheOpenFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QVERIFY(importAction());
    // isNull and not isEmpty: a helper that wrongly returned an empty but non-null array would
    // still be written and opened.
    if (!contents.isNull())
        window->openFile(write(name, contents));
    QTEST(importAction()->isEnabled(), "enabled");
    // Also runs in the row where nothing was opened, so closing without a file must leave the
    // action disabled too.
    window->closeFile();
    QVERIFY(!importAction()->isEnabled());
}

void TestWindowSingleSaves::chosenSaveIsImported_data()
{
    // The enum travels as an int, so the column does not depend on Savecard::Type being registered
    // as a metatype; the test casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("mcs") << int(Savecard::McsSave) << "save.mcs";
    QTest::newRow("psx") << int(Savecard::ArSave) << "save.psx";
    QTest::newRow("raw-srm") << int(Savecard::RawSave) << "BESLES-00000FF800.srm";
    QTest::newRow("raw-without-extension") << int(Savecard::RawSave) << "BESLES-00000FF800";
    QTest::newRow("psv") << int(Savecard::PsvSave) << "save.psv";
}

void TestWindowSingleSaves::chosenSaveIsImported()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QByteArray save = singleSave(Savecard::Type(type), 4321);
    // This is the answer to the file dialog, so it must be in place before the action is
    // triggered.
    prompts->chosenOpenFile = write(name, save);
    const QString card = write(QStringLiteral("card.mcr"), cardWithRoom());
    window->openFile(card);
    importAction()->trigger();

    QCOMPARE(prompts->openDialogs.size(), 1);
    QCOMPARE(prompts->openDialogs.first(),
        QStringList({ QStringLiteral("Importer une sauvegarde"), QString(), ImportFilter }));
    // The setting holds the folder of the files, not a file path.
    QCOMPARE(Config::stringValue(QStringLiteral("loadPath")), work->path());
    // The import is a step of the card until "Enregistrer": the window shows it at once.
    QCOMPARE(readFile(card), cardWithRoom());
    QVERIFY(window->savecard()->isModified());
    // Indexes count from 0, so 2 is the third slot, the first one cardWithRoom() leaves free.
    QVERIFY(window->savecard()->getSaves().at(2)->isFF8());
    window->saveCard();
    QVERIFY(!window->savecard()->isModified());
    // The first free block, the third, holds it; the window shows the card as it is now.
    const QList<CardImage::Slot> onCard = CardImage::cardSlots(readFile(card), 0);
    QCOMPARE(Bytes::u32(onCard.at(2).block, GilInBlock), 4321u);
    QCOMPARE(Bytes::u8(onCard.at(2).frame, SaveData::FrameState), SaveData::StateInUse);
    // The slot number in the frame is two ASCII digits counted from 0: the third block reads "02",
    // not "03".
    QCOMPARE(onCard.at(2).frame.mid(SaveData::FrameSlotNumber, 2), QByteArray("02"));
    QVERIFY(window->savecard());
    QCOMPARE(window->savecard()->path(), card);
    QVERIFY(window->savecard()->getSaves().at(2)->isFF8());
    // Importing copies from the chosen file and leaves it as it was.
    QCOMPARE(readFile(prompts->chosenOpenFile), save);
    QCOMPARE(statusMessage(), QStringLiteral("Sauvegarde importée : ") + prompts->chosenOpenFile);
    // An .srm is named as a raw card: opening it says what it is.
    const bool srm = name.endsWith(QLatin1String(".srm"));
    QCOMPARE(prompts->warnings.size(), srm ? 1 : 0);
}

void TestWindowSingleSaves::importWithoutRoomIsRefused()
{
    // A one-block save, hence the 1 in the expected warning. The text is compared word for word.
    prompts->chosenOpenFile = write(QStringLiteral("save.mcs"), singleSave(Savecard::McsSave, 1));
    const QByteArray full = fullCard();
    const QString card = write(QStringLiteral("card.mcr"), full);
    window->openFile(card);
    importAction()->trigger();
    QCOMPARE(prompts->warningTexts(),
        QStringList { QStringLiteral("La carte n'a pas 1 blocs libres à la suite pour cette sauvegarde.") });
    // After a refusal the card on disk is unchanged and the same card stays open; the status line
    // names the save, not the card.
    QCOMPARE(readFile(card), full);
    QCOMPARE(window->savecard()->path(), card);
    QCOMPARE(statusMessage(), QStringLiteral("Échec de l'import : ") + prompts->chosenOpenFile);

    // Cancelling the dialog imports nothing.
    prompts->chosenOpenFile.clear();
    // The refusal above left a warning in the list, so it is emptied to let the next check see
    // only what the cancelled dialog causes.
    prompts->warnings.clear();
    importAction()->trigger();
    QVERIFY(prompts->warnings.isEmpty());
    QCOMPARE(readFile(card), full);
}

void TestWindowSingleSaves::importOfWhatIsNotASingleSaveIsRefused()
{
    // The chosen file is a well-formed card, so the refusal comes from its kind and not from
    // damaged bytes.
    prompts->chosenOpenFile = write(QStringLiteral("other.mcr"), cardWithRoom());
    const QString card = write(QStringLiteral("card.mcr"), cardWithRoom());
    window->openFile(card);
    importAction()->trigger();
    QCOMPARE(prompts->warningTexts(),
        QStringList { QStringLiteral(
            "Ce fichier ne contient pas une sauvegarde seule : il ne peut pas être importé.") });
    QCOMPARE(readFile(card), cardWithRoom());
}

void TestWindowSingleSaves::droppedSingleSaveGoesIntoTheOpenCard()
{
    const QString card = write(QStringLiteral("card.mcr"), cardWithRoom());
    window->openFile(card);
    const QString save = write(QStringLiteral("dropped.mcb"), singleSave(Savecard::ArSave, 77));
    drop(*window, save);
    QCOMPARE(window->savecard()->path(), card);
    // The drop changes the card in memory as an undoable step; the file keeps its old bytes until
    // saveCard below. The undo text counts slots from 1, so index 2 is slot 3.
    QCOMPARE(readFile(card), cardWithRoom());
    QCOMPARE(window->savecard()->undoStack().undoText(), QStringLiteral("Ajout d'une sauvegarde au slot 3"));
    window->saveCard();
    QCOMPARE(Bytes::u32(CardImage::cardSlots(readFile(card), 0).at(2).block, GilInBlock), 77u);
    QVERIFY(prompts->warnings.isEmpty());
    // The dropped path already names the save, so no file dialog may appear.
    QVERIFY(prompts->openDialogs.isEmpty());
}

// Three cases in which a drop replaces the open file: nothing is open, the open file is itself a
// single save, or the dropped file is a whole card.
void TestWindowSingleSaves::droppedFileOpensWhenItCannotBeImported_data()
{
    QTest::addColumn<QString>("openFirst"); // empty: nothing open
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("single-save-on-nothing") << QString() << "dropped.mcs" << singleSave(Savecard::McsSave, 9);
    QTest::newRow("single-save-on-a-single-save") << "open.psv"
                                                  << "dropped.mcs" << singleSave(Savecard::McsSave, 9);
    QTest::newRow("card-on-a-card") << "card.mcr"
                                    << "other.mcr" << cardWithRoom();
}

void TestWindowSingleSaves::droppedFileOpensWhenItCannotBeImported()
{
    QFETCH(QString, openFirst);
    QFETCH(QString, dropped);
    QFETCH(QByteArray, contents);
    // With an empty openFirst this value is built but not used.
    const QByteArray openBytes
        = openFirst.endsWith(QLatin1String(".psv")) ? singleSave(Savecard::PsvSave, 3) : cardWithRoom();
    if (!openFirst.isEmpty())
        window->openFile(write(openFirst, openBytes));
    const QString file = write(dropped, contents);
    drop(*window, file);
    QVERIFY(window->savecard());
    QCOMPARE(window->savecard()->path(), file);
    // Replacing the open file must not write to it.
    if (!openFirst.isEmpty())
        QCOMPARE(readFile(path(openFirst)), openBytes);
    QCOMPARE(readFile(file), contents);
}

void TestWindowSingleSaves::slotExportedAsEachSingleSave_data()
{
    QTest::addColumn<QString>("openName");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("chooserRows"); // 0: no chooser
    QTest::addColumn<int>("headerAsks");
    QTest::addColumn<quint32>("gil");
    // The chooser has 15 rows though the card holds two saves, so free slots are listed as well.
    // The 100 gil are those of block 1.
    QTest::newRow("card-to-mcs") << "card.mcr"
                                 << "out.mcs" << 15 << 0 << 100u;
    QTest::newRow("card-to-psx") << "card.mcr"
                                 << "out.psx" << 15 << 0 << 100u;
    QTest::newRow("card-to-raw") << "card.mcr"
                                 << "BESLES-00000FF800.raw" << 15 << 0 << 100u;
    // The PC save is the one source here for which a header is asked; the card and the single
    // saves bring a frame of their own.
    QTest::newRow("pc-save-to-mcs") << "save01"
                                    << "out.mcs" << 0 << 1 << 100u;
    QTest::newRow("mcs-to-raw") << "save.mcs"
                                << "BESLES-00000FF800.raw" << 0 << 0 << 55u;
    QTest::newRow("raw-to-mcx") << "BESLES-00000FF800"
                                << "out.mcx" << 0 << 0 << 55u;
    QTest::newRow("mcs-to-psv") << "save.mcs"
                                << "out.psv" << 0 << 0 << 55u;
}

void TestWindowSingleSaves::slotExportedAsEachSingleSave()
{
    QFETCH(QString, openName);
    QFETCH(QString, target);
    QFETCH(int, chooserRows);
    QFETCH(quint32, gil);
    QByteArray openBytes = cardWithRoom();
    // "save01" has no dot either, so it must be tested before the last branch, which would take it
    // for a raw save.
    if (openName == QLatin1String("save01"))
        openBytes = CardImage::pcSaveFile(ff8BlockWithGil(1, 100).left(CardImage::PcExpandedSize));
    else if (openName == QLatin1String("save.mcs"))
        openBytes = singleSave(Savecard::McsSave, 55);
    else if (!openName.contains(QLatin1Char('.')))
        openBytes = singleSave(Savecard::RawSave, 55);
    window->openFile(write(openName, openBytes));
    QVERIFY(window->savecard());
    prompts->exportAnswers = QStringList { path(target) };
    // Stands in for the header dialog: gives the save the first PsvFrameSize bytes of a European
    // frame and returns true to accept.
    prompts->onExportHeader = [](SaveData *save) {
        save->setMCHeader(SlotFixtures::cardFrame(SaveData::StateInUse, 'E').left(CardImage::PsvFrameSize));
        return true;
    };
    // Stays 0 when no dialog runs, which is what the rows without a chooser expect.
    int rows = 0;
    // The handler writes to the local rows by reference, so it must not be called after this test
    // function has returned.
    prompts->onExec = [&rows](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("slots"));
        rows = list->count();
        // Row 0 is block 1, the FF8 save of 100 gil.
        list->setCurrentRow(0);
        return int(QDialog::Accepted);
    };

    QVERIFY(window->saveAs());
    QCOMPARE(rows, chooserRows);
    QTEST(prompts->exportHeaderCalls, "headerAsks");
    QVERIFY(prompts->warnings.isEmpty());
    QCOMPARE(readFile(path(openName)), openBytes);

    const QByteArray written = readFile(path(target));
    // The format expected from the target's name is compared with the one found in the written
    // bytes, so a file whose content does not match its extension fails.
    const std::optional<Savecard::Type> format = CardImage::typeOfFileName(target);
    QVERIFY(format);
    const ContainerSniffing::Content content = ContainerSniffing::sniff(written);
    QCOMPARE(int(content.finding), int(ContainerSniffing::Finding::Container));
    QCOMPARE(int(content.type), int(*format));
    QCOMPARE(gilOfSingleSave(written, *format), gil);
    // The signature is checked for PSV alone, as the other formats tested here are not signed by
    // singleSave() either.
    if (*format == Savecard::PsvSave)
        QVERIFY(PsSignature::psvSignatureValid(written));
}

void TestWindowSingleSaves::editedSingleSaveIsWrittenInPlace_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("mcs") << int(Savecard::McsSave) << "save.mcs";
    QTest::newRow("action-replay") << int(Savecard::ArSave) << "save.pda";
    QTest::newRow("raw") << int(Savecard::RawSave) << "BESLES-00000FF800";
}

// A confirmed edit of a single save of the other tools writes it over itself, with no dialog.
void TestWindowSingleSaves::editedSingleSaveIsWrittenInPlace()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const auto format = Savecard::Type(type);
    const QByteArray before = singleSave(format, 10);
    const QString file = write(name, before);
    window->openFile(file);
    SaveData *save = window->savecard()->getSaves().first();
    window->editView(save);
    GameData data = save->getGameData();
    // GameData begins at GameDataOffset within the block, so that part is taken off: the write
    // goes to 0xB08.
    Bytes::setU32(data, GilInBlock - SaveData::GameDataOffset, 999);
    // The edit was made on the local variable and reaches the save through setGameData;
    // window->save() comes after it, to write the new value.
    save->setGameData(data);
    window->save();

    const QByteArray after = readFile(file);
    // Same size and same header bytes show that the file kept its format; the gil goes from 10 to
    // 999.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(SingleSave::headerSize(format)), before.left(SingleSave::headerSize(format)));
    QCOMPARE(gilOfSingleSave(after, format), 999u);
    QVERIFY(prompts->exportDialogs.isEmpty());
    QVERIFY(prompts->warnings.isEmpty());
    QCOMPARE(statusMessage(), QStringLiteral("Sauvegarde enregistrée : ") + file);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestWindowSingleSaves)
#include "tst_windowsinglesaves.moc"

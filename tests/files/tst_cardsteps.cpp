/*
 * Checks that card operations (a frame edit, a delete, an insert, a replace) become undoable steps
 * that stay in memory until a save. A test puts a card or a built file into a fresh temporary
 * directory, opens it as a Savecard with prompts that record warnings, runs the operation, and
 * compares the slots in memory, the undo stack and the bytes on disk. The order matters: writing
 * in place empties the undo stack, so undo comes before the save, and written results are
 * confirmed by opening the file a second time.
 */
#include "CardImage.h"
#include "PsSignature.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveTransfer.h"
#include "Savecard.h"
#include "SavecardFixtures.h"
#include "SingleSave.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace SavecardFixtures;

namespace {

QByteArray realCard(const QString &name)
{
    return readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + name);
}

// Copies the directory frame of each slot, in slot order, so that whole directories can be
// compared by value before and after a step.
QList<QByteArray> framesOf(const Savecard &card)
{
    QList<QByteArray> frames;
    for (const SaveData *save : card.getSaves())
        frames.append(save->getMCHeader());
    return frames;
}

// A card operation on an open card; true when it became a step.
using Step = std::function<bool(Savecard &)>;

// Opens its own copy of the card with its own prompts, so warnings raised here do not count in the
// calling test. The save is returned by value because the card and its directory are gone at the
// closing brace. An empty NewCardSave comes back when the slot cannot be taken. Slots count from
// 0.
CardImage::NewCardSave saveOf(const QString &cardName, int slot)
{
    RecordingPrompts prompts;
    QTemporaryDir dir;
    const QString file = dir.filePath(cardName);
    writeAll(file, realCard(cardName));
    Savecard card(file, prompts);
    return card.takeSave(slot).value_or(CardImage::NewCardSave {});
}

} // namespace

// A test data column can hold this std::function only once it is declared to the meta-type system,
// and the macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Step)

class TestCardSteps : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void eachStepIsUndoneAndTheFileStaysAsItWas_data();
    void eachStepIsUndoneAndTheFileStaysAsItWas();
    void singleSaveFrameChangeIsAStep_data();
    void singleSaveFrameChangeIsAStep();
    void pcSaveIsNotTakenAsACard();
    void insertWithoutRoomChangesNothing();
    void exportKeepsTheStepsWriteInPlaceEndsThem();
    void slotEditOutlivesCardSteps();

private:
    // Made anew by init() before each test function and each data row; replacing the pointer
    // deletes the previous directory with its files.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestCardSteps::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Operations take slots from 0 while the undo texts count from 1: deleteSave(0) is told as slot 1
// and replaceSave(1, ...) as slot 2. The last column says whether slotsReplaced is expected once
// from the step or not at all.
void TestCardSteps::eachStepIsUndoneAndTheFileStaysAsItWas_data()
{
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rowsReadAgain");

    // The slot is changed first, and recordFrameChange() then makes a step of the difference under
    // the given text. An edit of this kind must not announce the slots as replaced.
    QTest::newRow("properties") << "m1.mcd" << Step([](Savecard &card) {
        SaveData *save = card.getSaves().at(0);
        QByteArray frame = save->getMCHeader();
        frame[12] = 'X';
        save->setMCHeader(frame);
        card.recordFrameChange(QStringLiteral("Propriétés du slot 1"));
        return true;
    }) << "Propriétés du slot 1" << false;
    QTest::newRow("delete-five-blocks")
        << "MemoryCard2-1.mcd" << Step([](Savecard &card) { return card.deleteSave(0); })
        << "Suppression du slot 1" << true;
    QTest::newRow("insert-one-block")
        << "blank.mcd"
        << Step([](Savecard &card) { return card.insertSave(saveOf(QStringLiteral("epsxe000.mcr"), 2)); })
        << "Ajout d'une sauvegarde au slot 1" << true;
    // The five blocks have to be free in a row; the save is expected from slot 8, so it takes
    // slots 8 to 12.
    QTest::newRow("insert-five-blocks-after-a-save") << "epsxe000.mcr" << Step([](Savecard &card) {
        return card.insertSave(saveOf(QStringLiteral("MemoryCard2-1.mcd"), 0));
    }) << "Ajout d'une sauvegarde au slot 8" << true;
    QTest::newRow("replace") << "epsxe000.mcr" << Step([](Savecard &card) {
        return card.replaceSave(1, saveOf(QStringLiteral("m1.mcd"), 0));
    }) << "Remplacement de la sauvegarde du slot 2"
                             << true;
}

// Every step keeps the file as it was until the card is saved; undone, it leaves the card as
// it was read, and saving then writes the file back byte for byte; redone, the save writes it.
void TestCardSteps::eachStepIsUndoneAndTheFileStaysAsItWas()
{
    QFETCH(QString, cardName);
    QFETCH(Step, step);
    QFETCH(QString, text);
    QFETCH(bool, rowsReadAgain);
    RecordingPrompts prompts;
    const QString file = dir->filePath(cardName);
    const QByteArray original = realCard(cardName);
    QVERIFY(writeAll(file, original));
    Savecard card(file, prompts);
    const QList<QByteArray> read = framesOf(card);
    // Created once the card is open, so the first reading of the slots is not counted.
    QSignalSpy replaced(&card, &Savecard::slotsReplaced);

    QVERIFY(step(card));
    QCOMPARE(replaced.count(), rowsReadAgain ? 1 : 0);
    QVERIFY(card.isModified());
    QCOMPARE(card.undoStack().undoText(), text);
    QCOMPARE(readAll(file), original);
    const QList<QByteArray> changed = framesOf(card);
    QVERIFY(changed != read);

    card.undoStack().undo();
    QVERIFY(!card.isModified());
    QCOMPARE(framesOf(card), read);
    // Saving with nothing modified still has to succeed, and must give back the same bytes, not
    // merely the same frames.
    QVERIFY(card.sauver());
    QCOMPARE(readAll(file), original);
    QVERIFY(prompts.warnings.isEmpty());

    // The write ended the steps: the card is read from the file again for the next one.
    QCOMPARE(card.undoStack().count(), 0);
    // The stack is empty after the write, so the redo is made by running the same operation again.
    // The file it writes must then hold the frames seen after the first run.
    QVERIFY(step(card));
    QVERIFY(card.sauver());
    QVERIFY(readAll(file) != original);
    Savecard reread(file, prompts);
    QCOMPARE(framesOf(reread), changed);
    QVERIFY(prompts.warnings.isEmpty());
}

void TestCardSteps::singleSaveFrameChangeIsAStep_data()
{
    QTest::addColumn<QString>("name");
    // The type travels as an int and is turned back into a ContainerType::Type where the file is
    // built.
    QTest::addColumn<int>("type");
    QTest::newRow("psv") << "save.psv" << int(ContainerType::PsvSave);
    QTest::newRow("mcs") << "save.mcs" << int(ContainerType::McsSave);
    QTest::newRow("action-replay") << "save.psx" << int(ContainerType::ArSave);
}

// The properties of a single save's slot: the file stays as it is until saved, the undo
// brings back its bytes, the redo written gives the new name in the file.
void TestCardSteps::singleSaveFrameChangeIsAStep()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    // Index 5 of this card is the two-block save that insertWithoutRoomChangesNothing() also uses,
    // so the files built here hold more than one block.
    const std::optional<CardImage::NewCardSave> taken
        = SaveTransfer::takeSave(realCard(QStringLiteral("MemoryCard2-1.mcd")), 5);
    QVERIFY(taken);
    // A PSV is built from the save as taken; the other two formats get the frame without its last
    // byte, and the blocks.
    QByteArray bytes = type == ContainerType::PsvSave
        ? SaveTransfer::psvFile(*taken)
        : SingleSave::newFile(ContainerType::Type(type), taken->frame.left(127), taken->blocks).value();
    // A PSV is signed whenever it is written: the file starts signed.
    QVERIFY(type != ContainerType::PsvSave || PsSignature::signPsv(bytes));
    RecordingPrompts prompts;
    const QString file = dir->filePath(name);
    QVERIFY(writeAll(file, bytes));
    Savecard card(file, prompts);
    QVERIFY(card.isOk());
    SaveData *save = card.getSaves().at(0);
    QByteArray frame = save->getMCHeader();
    // A single byte is changed and then followed through undo, redo and the written file. The
    // local frame keeps the change for the second recording further down.
    frame[12] = 'X';
    save->setMCHeader(frame);
    card.recordFrameChange(QStringLiteral("Propriétés du slot 1"));
    QVERIFY(card.isModified());
    QCOMPARE(readAll(file), bytes);

    card.undoStack().undo();
    QCOMPARE(card.getSaves().at(0)->getMCHeader().at(12), taken->frame.at(12));
    card.undoStack().redo();
    QCOMPARE(card.getSaves().at(0)->getMCHeader().at(12), 'X');
    // Undone a second time, so that the save below starts from the original state and can be
    // compared byte for byte.
    card.undoStack().undo();
    QVERIFY(card.sauver());
    QCOMPARE(readAll(file), bytes);

    // The slot is looked up again rather than reached through the pointer held since before the
    // undo, the redo and the write.
    save = card.getSaves().at(0);
    save->setMCHeader(frame);
    card.recordFrameChange(QStringLiteral("Propriétés du slot 1"));
    QVERIFY(card.sauver());
    Savecard reread(file, prompts);
    QCOMPARE(reread.getSaves().at(0)->getMCHeader().at(12), 'X');
    QCOMPARE(readAll(file).size(), bytes.size());
    QVERIFY(prompts.warnings.isEmpty());
}

// The compressed bytes of a PC save hold no directory: nothing in them is taken for a save.
void TestCardSteps::pcSaveIsNotTakenAsACard()
{
    RecordingPrompts prompts;
    const QString file = dir->filePath(QStringLiteral("save01"));
    QVERIFY(writeAll(file, CardImage::pcSaveFile(ff8Block(0, QByteArray(), 37))));
    Savecard card(file, prompts);
    // The content is recognised as a save; the refusal that follows comes from the kind of file
    // and gives exactly one warning.
    QVERIFY(card.getSaves().at(0)->isFF8());
    QVERIFY(!card.takeSave(0));
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings.at(0).text,
        QStringLiteral("Seules les sauvegardes d'une carte mémoire ou d'un fichier de sauvegarde seule "
                       "peuvent être copiées."));
}

void TestCardSteps::insertWithoutRoomChangesNothing()
{
    RecordingPrompts prompts;
    const QString file = dir->filePath(QStringLiteral("m1.mcd"));
    QVERIFY(writeAll(file, realCard(QStringLiteral("m1.mcd"))));
    Savecard card(file, prompts);
    const QList<QByteArray> read = framesOf(card);
    // m1.mcd has one free block: a two-block save does not fit, a one-block save does.
    QVERIFY(!card.insertSave(saveOf(QStringLiteral("MemoryCard2-1.mcd"), 5)));
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings.at(0).text,
        QStringLiteral("La carte n'a pas 2 blocs libres à la suite pour cette sauvegarde."));
    QVERIFY(!card.isModified());
    QCOMPARE(framesOf(card), read);
    // This takes the last free block, so the next one-block save is refused too and the stack
    // keeps the one step that succeeded.
    QVERIFY(card.insertSave(saveOf(QStringLiteral("epsxe000.mcr"), 0)));
    QVERIFY(!card.insertSave(saveOf(QStringLiteral("epsxe000.mcr"), 1)));
    QCOMPARE(card.undoStack().count(), 1);
}

void TestCardSteps::exportKeepsTheStepsWriteInPlaceEndsThem()
{
    RecordingPrompts prompts;
    const QString file = dir->filePath(QStringLiteral("epsxe000.mcr"));
    QVERIFY(writeAll(file, realCard(QStringLiteral("epsxe000.mcr"))));
    Savecard card(file, prompts);
    QVERIFY(card.deleteSave(0));
    const QString exported = dir->filePath(QStringLiteral("copy.mcr"));
    // Given another path, sauver() writes the pending state there and leaves the card's own file
    // and its modified state alone.
    QVERIFY(card.sauver(exported));
    QVERIFY(card.isModified());
    // Where char is signed, a state byte of 0x80 or more would read as negative; the cast keeps it
    // within 0 to 255.
    QCOMPARE(quint8(readAll(exported).at(CardImage::DirectoryOffset)), SaveData::StateDeleted);
    QCOMPARE(readAll(file), realCard(QStringLiteral("epsxe000.mcr")));
    // Unlike the export, this writes to the card's own file and clears the modified state; the
    // bytes written are the same.
    QVERIFY(card.writeChanges());
    QVERIFY(!card.isModified());
    QCOMPARE(readAll(file), readAll(exported));
}

QTEST_MAIN(TestCardSteps)
// An edit held by its slot only (its write failed) stays there through a card step, its undo
// and its redo, and is written with the card.
void TestCardSteps::slotEditOutlivesCardSteps()
{
    const QString file = dir->filePath(QStringLiteral("card.mcr"));
    QVERIFY(writeAll(file, cardWithSaves(2, 90)));
    RecordingPrompts prompts;
    Savecard card(file, prompts);
    GameData edited = card.getSaves().at(0)->getGameData();
    // XOR with a non-zero mask changes the byte whatever it was: 0x00 becomes 0x5A, and 0x5A
    // becomes 0x00.
    edited[0x100] = char(edited.at(0x100) ^ 0x5A);
    // No step is recorded for this edit, so the undo and redo below must leave it alone.
    card.getSaves().at(0)->setGameData(edited);

    // The step concerns the other slot. If the slots were rebuilt from the card's bytes without
    // keeping unrecorded edits, the comparison after it would fail.
    QVERIFY(card.deleteSave(1));
    QCOMPARE(card.getSaves().at(0)->getGameData(), edited);
    card.undoStack().undo();
    QCOMPARE(card.getSaves().at(0)->getGameData(), edited);
    QVERIFY(!card.getSaves().at(1)->isDeletedSave());
    card.undoStack().redo();
    QVERIFY(card.sauver());

    Savecard reopened(file, prompts);
    QCOMPARE(reopened.getSaves().at(0)->getGameData(), edited);
    QVERIFY(reopened.getSaves().at(1)->isDeletedSave());
}

#include "tst_cardsteps.moc"

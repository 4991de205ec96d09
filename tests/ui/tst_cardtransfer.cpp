/*
 * Drives two card windows side by side through copy, paste, drag and save, and checks what each
 * step does to the cards. Sample cards are copied into one temporary directory, opened in a
 * CardWindow, and changed by triggering menu entries found by their French text or by handing the
 * window a drop event. The outcome is then read in up to three places: the rows of the slot list,
 * the Savecard with its undo step and modified state, and the bytes of the file, since a step
 * lives in memory until it is saved. Messages and questions end in a RecordingPrompts made anew
 * for each row of test data; its scripted answers must be set before the action that asks.
 */
#include "CardFixtures.h"
#include "CardImage.h"
#include "Config.h"
#include "ConfigSettings.h"
#include "PsSignature.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveTransfer.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "SavecardFixtures.h"
#include "SlotFixtures.h"
#include "SlotList.h"
#include "Window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace SavecardFixtures;

namespace {

// QWidget declares dropEvent() protected. Making it public here lets dropSlot() hand the window an
// event directly, with no real drag by the mouse.
class CardWindow : public Window
{
public:
    using Window::dropEvent;
    using Window::Window;
};

// The text must match whole, with its "&" mnemonic and its dots, as in "&Ouvrir...". Returns null
// when nothing matches, and the callers use the result at once, so an entry renamed in the window
// has to be renamed in these tests too.
QAction *findAction(const QWidget &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// An entry of the window's "Édition" menu (the edit view has undo entries of its own).
QAction *actionStartingWith(const QWidget &window, const QString &text)
{
    // Matched by prefix because the undo and redo entries carry the name of their step: "Annuler"
    // becomes "Annuler Suppression du slot 3". The pointer stays good while the text changes, so a
    // test can look the entry up once and go on using it.
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() != QStringLiteral("&Édition"))
            continue;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(text))
                return action;
        }
    }
    return nullptr;
}

// The reference bytes come from the sample directory, not from the copy a test works on.
// ORVANE_TEST_DATA must expand to a string literal, as it is joined to "/cards/" by the
// preprocessor's literal concatenation.
QByteArray realCard(const QString &name)
{
    return readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + name);
}

// Gives an empty list when takeSave() finds no save in the slot. The drag test counts on this:
// size 0 means that slot 0 of the target file holds nothing yet.
QList<QByteArray> blocksOf(const QByteArray &card, int slot)
{
    const std::optional<CardImage::NewCardSave> save = SaveTransfer::takeSave(card, slot);
    return save ? save->blocks : QList<QByteArray>();
}

// The rows of slots first to first + count - 1 show one save in use.
bool rowsShowSave(const SlotList &list, int first, int count)
{
    // The first row must hold the save itself, and each later row must name that same object as
    // its owner. For five blocks placed at 7, rows 8 to 11 have to point to the SaveData of row 7;
    // equal contents would not be enough.
    const SaveData *save = list.saveWidget(first)->save();
    if (save->isFree() || save->isContinuation())
        return false;
    for (int row = first + 1; row < first + count; ++row) {
        if (list.saveWidget(row)->save()->owner() != save)
            return false;
    }
    return true;
}

// Looks at the whole range, so that undoing a save of five blocks has to free its continuation
// rows as well as its first one.
bool rowsFree(const SlotList &list, int first, int count)
{
    for (int row = first; row < first + count; ++row) {
        if (!list.saveWidget(row)->save()->isFree())
            return false;
    }
    return true;
}

// The menu action carries no slot number, so the row is pointed out first with showCursor().
void copySlot(CardWindow &window, int slot)
{
    window.slotList()->saveWidget(slot)->showCursor();
    findAction(window, QStringLiteral("Copier"))->trigger();
}

// The event does not own the mime data; the unique_ptr keeps it alive until dropEvent() has
// returned. A QVERIFY that fails here ends this helper but not the test that called it, which goes
// on to its own checks.
void dropSlot(CardWindow &from, int slot, CardWindow &onto, bool shift)
{
    std::unique_ptr<QMimeData> data(from.slotList()->saveMimeData(slot));
    QVERIFY(data);
    // Both actions are offered and the Shift key alone tells a move from a copy. Callers drop at
    // this same point and expect the save at slot 0 of one card and at slot 7 of another, so the
    // point alone does not choose the slot.
    QDropEvent event(QPointF(50, 50), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
        shift ? Qt::ShiftModifier : Qt::NoModifier);
    onto.dropEvent(&event);
    QVERIFY(event.isAccepted());
}

// Two cards side by side: another game's save named "BESLES-00000GAME" in slot 0 of the first;
// in the second, three other saves, then one of that name with other bytes, the rest free.
const QByteArray SharedName("BESLES-00000GAME");

// Builds a card whose first slots hold one-block saves with the given names, in order, and whose
// other slots are free. The seed grows by one from slot to slot, so that no two saves of a card
// are built from the same seed.
QByteArray cardWithNamedSaves(const QList<QByteArray> &names, quint32 seed)
{
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    for (int k = 0; k < CardImage::SlotCount; ++k) {
        const bool used = k < names.size();
        // The frame and the block of a slot share one index in the two lists, so a free slot still
        // adds an entry to both, with an empty block.
        frames.append(used ? CardFixtures::directoryFrame(SaveData::StateInUse, names.at(k))
                           : CardFixtures::directoryFrame(SaveData::StateFree, QByteArray(), 0));
        blocks.append(used ? CardFixtures::otherGameBlock("GAME", 1, 1, seed + quint32(k)) : QByteArray());
    }
    return CardImage::cardImage(frames, CardImage::formattedBlock0Tail(), blocks);
}

} // namespace

// The directory and the settings last for the whole run and the prompts for one row of data.
// Members are destroyed in reverse order, so the directory, declared first, is removed after the
// others are gone.
class TestCardTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyAndPasteBetweenTwoCards_data();
    void copyAndPasteBetweenTwoCards();
    void pasteWithoutRoomSaysWhy();
    void pasteOfNothingSaysWhy();
    void sameNameOffersToReplaceThatSave_data();
    void sameNameOffersToReplaceThatSave();
    void dragCopiesShiftDragMoves_data();
    void dragCopiesShiftDragMoves();
    void moveKeepsTheSaveWhenTheTargetIsNotWritten();
    void openInNewWindow();
    void editViewLeavesNoSaveBehindAnUndo();
    void unwrittenStepsAreDroppedOnlyWhenTheUserSays_data();
    void unwrittenStepsAreDroppedOnlyWhenTheUserSays();

private:
    QString copyOf(const QString &card, const QString &name);
    // Cleaned so that it can be compared as text with Savecard::path(), as openInNewWindow() does.
    QString path(const QString &name) const { return QDir::cleanPath(dir.filePath(name)); }

    QTemporaryDir dir;
    std::unique_ptr<ConfigSettings> settings;
    std::unique_ptr<RecordingPrompts> prompts;
};

// Config::init() must come before the first init(), which clears Config::settings(): what is
// cleared has to be the file in the temporary directory, not the settings of whoever runs the
// tests.
void TestCardTransfer::initTestCase()
{
    QVERIFY(dir.isValid());
    Config::init(path(QStringLiteral("Orvane.ini")));
    settings = std::make_unique<ConfigSettings>();
}

// QTest calls this before each row of data, so no setting stored by one row reaches the next and
// counts such as warnings.size() start at 0.
void TestCardTransfer::init()
{
    Config::settings()->clear();
    prompts = std::make_unique<RecordingPrompts>();
}

// Destroyed here rather than by the assignment in init(), where make_unique would build the next
// object while the old one still existed.
void TestCardTransfer::cleanup()
{
    prompts.reset();
}

// Rows of one test reuse the same file names, so what an earlier row left under the name is
// removed before the sample is written again.
QString TestCardTransfer::copyOf(const QString &card, const QString &name)
{
    const QString file = path(name);
    QFile::remove(file);
    writeAll(file, realCard(card));
    return file;
}

void TestCardTransfer::copyAndPasteBetweenTwoCards_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("placedAt");
    QTest::addColumn<int>("blockCount");
    QTest::newRow("one-block-into-a-blank-card") << "epsxe000.mcr" << 2 << "blank.mcd" << 0 << 1;
    // Slots count from 0 here: the save takes slots 7 to 11, and the step shown to the user speaks
    // of slot 8.
    QTest::newRow("five-blocks-after-seven-saves") << "MemoryCard2-1.mcd" << 0 << "epsxe000.mcr" << 7 << 5;
}

// Copier puts the save on the clipboard, for us and as a PSV file for other programs; Coller
// makes it a step of the other card: undone and redone with the rows following, written by
// Enregistrer, every block as the source holds it.
void TestCardTransfer::copyAndPasteBetweenTwoCards()
{
    QFETCH(QString, source);
    QFETCH(int, slot);
    QFETCH(QString, target);
    QFETCH(int, placedAt);
    QFETCH(int, blockCount);
    const QString from = copyOf(source, QStringLiteral("from-") + source);
    const QString onto = copyOf(target, QStringLiteral("onto-") + target);
    // Read before the card is opened, so the later comparisons show that opening, pasting and
    // undoing write nothing to the file.
    const QByteArray targetBytes = readAll(onto);
    CardWindow first(*settings);
    CardWindow second(*settings);
    first.openFile(from);
    second.openFile(onto);

    copySlot(first, slot);
    // The clipboard must carry the save in three forms: the program's own format, the bytes of a
    // signed PSV, and one URL to a file on disk that holds those same bytes.
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clipboard && clipboard->hasFormat(QLatin1String(SaveTransfer::MimeType)));
    const QByteArray psv = clipboard->data(QLatin1String(SaveTransfer::PsvMimeType));
    QVERIFY(PsSignature::psvSignatureValid(psv));
    QCOMPARE(CardImage::psvBlocks(psv), std::optional(blocksOf(realCard(source), slot)));
    QCOMPARE(clipboard->urls().size(), 1);
    QCOMPARE(readAll(clipboard->urls().at(0).toLocalFile()), psv);

    findAction(second, QStringLiteral("Coller"))->trigger();
    QVERIFY(prompts->warnings.isEmpty());
    Savecard *card = second.savecard();
    // Everything the user sees announces a pending change, while the file still has its old bytes.
    QVERIFY(card->isModified());
    QVERIFY(second.windowTitle().endsWith(QStringLiteral(" *")));
    QVERIFY(findAction(second, QStringLiteral("&Enregistrer"))->isEnabled());
    QCOMPARE(readAll(onto), targetBytes);
    QVERIFY(rowsShowSave(*second.slotList(), placedAt, blockCount));
    const QString stepText = QStringLiteral("Ajout d'une sauvegarde au slot %1").arg(placedAt + 1);
    QAction *undo = actionStartingWith(second, QStringLiteral("Annuler"));
    QCOMPARE(undo->text(), QStringLiteral("Annuler ") + stepText);

    undo->trigger();
    QVERIFY(!card->isModified());
    QVERIFY(!second.windowTitle().endsWith(QStringLiteral(" *")));
    QVERIFY(rowsFree(*second.slotList(), placedAt, blockCount));
    QAction *redo = actionStartingWith(second, QStringLiteral("Rétablir"));
    QCOMPARE(redo->text(), QStringLiteral("Rétablir ") + stepText);
    redo->trigger();
    QVERIFY(rowsShowSave(*second.slotList(), placedAt, blockCount));

    // Saved with the step undone, the card comes back as it was, and the step is gone.
    undo->trigger();
    // Saving with the step undone writes the old bytes and also discards the redo: the card in
    // memory and the file agree, with nothing left to bring back.
    QVERIFY(card->sauver());
    QCOMPARE(readAll(onto), targetBytes);
    QVERIFY(!redo->isEnabled());

    // With the redo gone the save has to be pasted anew. The clipboard still holds it, as the
    // first paste did not use it up.
    findAction(second, QStringLiteral("Coller"))->trigger();
    QVERIFY(rowsShowSave(*second.slotList(), placedAt, blockCount));
    findAction(second, QStringLiteral("&Enregistrer"))->trigger();
    QVERIFY(!card->isModified());
    // Compared from the file rather than the window, so the blocks have gone through the writing.
    // The two checks after it show that copying left the source card alone, on disk and in memory.
    QCOMPARE(blocksOf(readAll(onto), placedAt), blocksOf(realCard(source), slot));
    QCOMPARE(readAll(from), realCard(source));
    QVERIFY(!first.savecard()->isModified());
    QVERIFY(prompts->warnings.isEmpty());
}

// A refused paste must stop before it changes anything: one message that states the 5 blocks
// needed, no modified mark, no step to undo and the same bytes on disk.
void TestCardTransfer::pasteWithoutRoomSaysWhy()
{
    CardWindow first(*settings);
    CardWindow second(*settings);
    first.openFile(copyOf(QStringLiteral("MemoryCard2-1.mcd"), QStringLiteral("full.mcd")));
    const QString onto = copyOf(QStringLiteral("m1.mcd"), QStringLiteral("one-free.mcd"));
    second.openFile(onto);
    copySlot(first, 0);
    findAction(second, QStringLiteral("Coller"))->trigger();
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(prompts->warnings.at(0).text,
        QStringLiteral("La carte n'a pas 5 blocs libres à la suite pour cette sauvegarde."));
    QVERIFY(!second.savecard()->isModified());
    QVERIFY(!actionStartingWith(second, QStringLiteral("Annuler"))->isEnabled());
    QCOMPARE(readAll(onto), realCard(QStringLiteral("m1.mcd")));
}

void TestCardTransfer::pasteOfNothingSaysWhy()
{
    CardWindow window(*settings);
    window.openFile(copyOf(QStringLiteral("blank.mcd"), QStringLiteral("blank.mcd")));
    // Plain text also replaces any save an earlier test left behind, since the clipboard outlives
    // the windows.
    QGuiApplication::clipboard()->setText(QStringLiteral("texte"));
    findAction(window, QStringLiteral("Coller"))->trigger();
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(
        prompts->warnings.at(0).text, QStringLiteral("Le presse-papiers ne contient pas de sauvegarde."));
    QVERIFY(!window.savecard()->isModified());
}

void TestCardTransfer::sameNameOffersToReplaceThatSave_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("kept") << false;
}

// Another game knows its save by its name: a second one of that name is offered in place of
// the first, in its blocks, and nothing else of the card changes.
void TestCardTransfer::sameNameOffersToReplaceThatSave()
{
    QFETCH(bool, replace);
    const QString from = path(QStringLiteral("named-from.mcr"));
    const QString onto = path(QStringLiteral("named-onto.mcr"));
    // Both cards use the same name for different bytes: the source save is made from seed 1, the
    // one in slot 3 of the target from 50 + 3 = 53. Without that, a replacement could not be told
    // from no change.
    const QByteArray source = cardWithNamedSaves({ SharedName }, 1);
    const QByteArray target
        = cardWithNamedSaves({ "BESLES-00000ONE", "BESLES-00000TWO", "BESLES-00000SIX", SharedName }, 50);
    QVERIFY(writeAll(from, source));
    QVERIFY(writeAll(onto, target));
    CardWindow first(*settings);
    CardWindow second(*settings);
    first.openFile(from);
    second.openFile(onto);

    copySlot(first, 0);
    // Set before the trigger, because the question is asked and answered while the action runs.
    prompts->answerYes = replace;
    findAction(second, QStringLiteral("Coller"))->trigger();
    QCOMPARE(prompts->questions.size(), 1);
    QCOMPARE(prompts->questions.at(0).text,
        QStringLiteral("Le slot 4 contient déjà une sauvegarde du même nom. La remplacer par celle-ci ?"));
    // With "no" the card must stay unmodified, and there is nothing further to check.
    QCOMPARE(second.savecard()->isModified(), replace);
    if (!replace)
        return;
    QCOMPARE(
        second.savecard()->undoStack().undoText(), QStringLiteral("Remplacement de la sauvegarde du slot 4"));
    QVERIFY(second.savecard()->writeChanges());
    const QByteArray written = readAll(onto);
    QCOMPARE(blocksOf(written, 3), blocksOf(source, 0));
    // Slot k has its directory frame at DirectoryOffset + k * FrameSize. The frames of slots 0 to
    // 2 are compared here and the 11 frames of slots 4 to 14 next; the frame of slot 3 is left
    // out, as it belongs to the save replaced.
    QCOMPARE(written.left(CardImage::DirectoryOffset + 3 * CardImage::FrameSize),
        target.left(CardImage::DirectoryOffset + 3 * CardImage::FrameSize));
    QCOMPARE(written.mid(CardImage::DirectoryOffset + 4 * CardImage::FrameSize, 11 * CardImage::FrameSize),
        target.mid(CardImage::DirectoryOffset + 4 * CardImage::FrameSize, 11 * CardImage::FrameSize));
    // Block 0 holds the directory, so slot 3 lies in block 4 and block 5 is the first one after
    // it.
    QCOMPARE(written.mid(5 * CardImage::BlockSize), target.mid(5 * CardImage::BlockSize));
}

void TestCardTransfer::dragCopiesShiftDragMoves_data()
{
    QTest::addColumn<bool>("move");
    QTest::newRow("drag-copies") << false;
    QTest::newRow("shift-drag-moves") << true;
}

// A move writes the other card first; only then is the save deleted from its card, as a
// step of that card that can be undone until it is saved.
void TestCardTransfer::dragCopiesShiftDragMoves()
{
    QFETCH(bool, move);
    const QString from = copyOf(QStringLiteral("epsxe000.mcr"), QStringLiteral("drag-from.mcr"));
    const QString onto = copyOf(QStringLiteral("blank.mcd"), QStringLiteral("drag-onto.mcd"));
    CardWindow first(*settings);
    CardWindow second(*settings);
    first.openFile(from);
    second.openFile(onto);

    dropSlot(first, 2, second, move);
    QVERIFY(prompts->warnings.isEmpty());
    QVERIFY(rowsShowSave(*second.slotList(), 0, 1));
    // After a copy the target has a pending step and 0 blocks in its file. After a move it is
    // already written, so it is unmodified with 1 block on disk, and the pending step is the
    // deletion in the source card. The source file keeps its bytes in both cases.
    QCOMPARE(second.savecard()->isModified(), !move);
    QCOMPARE(blocksOf(readAll(onto), 0).size(), move ? 1 : 0);
    QCOMPARE(readAll(from), realCard(QStringLiteral("epsxe000.mcr")));
    QCOMPARE(first.savecard()->isModified(), move);
    QCOMPARE(first.slotList()->saveWidget(2)->save()->isFree(), move);
    if (!move) {
        actionStartingWith(second, QStringLiteral("Annuler"))->trigger();
        QVERIFY(rowsFree(*second.slotList(), 0, 1));
        QVERIFY(!second.savecard()->isModified());
        return;
    }
    QCOMPARE(blocksOf(readAll(onto), 0), blocksOf(realCard(QStringLiteral("epsxe000.mcr")), 2));
    QAction *undo = actionStartingWith(first, QStringLiteral("Annuler"));
    QCOMPARE(undo->text(), QStringLiteral("Annuler Suppression du slot 3"));
    // Both pictures are taken at the same fixed size; otherwise they could differ by their size
    // alone and the comparison below would prove nothing about the painting.
    first.slotList()->saveWidget(2)->resize(SaveWidget::Width, SaveWidget::Height);
    const QImage deleted = first.slotList()->saveWidget(2)->grab().toImage();
    undo->trigger();
    QVERIFY(!first.slotList()->saveWidget(2)->save()->isFree());
    // The row is painted again as the save in use it is once more.
    first.slotList()->saveWidget(2)->resize(SaveWidget::Width, SaveWidget::Height);
    QVERIFY(first.slotList()->saveWidget(2)->grab().toImage() != deleted);
    QVERIFY(!first.savecard()->isModified());
    actionStartingWith(first, QStringLiteral("Rétablir"))->trigger();
    findAction(first, QStringLiteral("&Enregistrer"))->trigger();
    // The state is the first byte of the directory frame. It is cast because char may be signed,
    // and a value above 0x7F would then compare as negative.
    QCOMPARE(quint8(readAll(from).at(CardImage::DirectoryOffset + 2 * CardImage::FrameSize)),
        SaveData::StateDeleted);
}

void TestCardTransfer::moveKeepsTheSaveWhenTheTargetIsNotWritten()
{
    const QString from = copyOf(QStringLiteral("MemoryCard2-1.mcd"), QStringLiteral("kept-from.mcd"));
    const QString onto = copyOf(QStringLiteral("epsxe000.mcr"), QStringLiteral("kept-onto.mcr"));
    CardWindow first(*settings);
    CardWindow second(*settings);
    first.openFile(from);
    second.openFile(onto);
    // The card holds a step already, and nothing can take its name any more.
    QVERIFY(second.savecard()->deleteSave(0));
    QVERIFY(QFile::remove(onto));
    // A directory under the card's own name makes the save of the target fail, which is the
    // condition under test: the move gets as far as adding its step, but not to the file.
    QVERIFY(QDir().mkdir(onto));

    dropSlot(first, 5, second, true);
    // Slot 0, freed by the step above, does not offer two blocks in a row, so the save lands in
    // slots 7 and 8. It stays there as a step although the write failed.
    QVERIFY(rowsShowSave(*second.slotList(), 7, 2));
    QCOMPARE(prompts->warnings.size(), 2);
    QCOMPARE(prompts->warnings.last().text,
        QStringLiteral("Cette carte n'a pas pu être enregistrée : la sauvegarde reste aussi dans « %1 ».")
            .arg(from));
    // The deletion depends on the target being written, so here the source keeps its save and gets
    // no step; the save is then in both windows rather than in neither.
    QVERIFY(!first.savecard()->isModified());
    QVERIFY(!first.slotList()->saveWidget(5)->save()->isFree());
    QCOMPARE(readAll(from), realCard(QStringLiteral("MemoryCard2-1.mcd")));
    // rmdir() fails on a directory that is not empty, so this also shows that the failed write
    // left nothing inside.
    QVERIFY(QDir().rmdir(onto));
}

void TestCardTransfer::openInNewWindow()
{
    const QString file = copyOf(QStringLiteral("m1.mcd"), QStringLiteral("other-window.mcd"));
    CardWindow window(*settings);
    prompts->chosenOpenFile = file;
    findAction(window, QStringLiteral("Ouvrir dans une nouvelle fenêtre…"))->trigger();
    QVERIFY(!window.savecard());
    // A QPointer becomes null when its object is destroyed, which is how the last check sees that
    // the window has deleted itself.
    QPointer<Window> opened;
    // Nothing hands the new window to the test, so it is looked for among the top-level widgets,
    // leaving out the one that opened it.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *other = qobject_cast<Window *>(widget);
        if (other && other != &window)
            opened = other;
    }
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QVERIFY(opened->savecard());
    QCOMPARE(opened->savecard()->path(), file);
    QVERIFY(opened->close());
    // A deferred deletion waits for an event loop, and none runs here; sending those events by
    // hand carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!opened);
}

// The edit view keeps the last save it showed for the frame-rate menu: an undo that reads the
// slots again takes it away from it.
void TestCardTransfer::editViewLeavesNoSaveBehindAnUndo()
{
    using namespace SlotFixtures;
    const QString file = path(QStringLiteral("ff8.mcr"));
    // Two saves are needed: slot 0 is shown in the edit view while slot 1 is deleted and brought
    // back, which has the slots read again.
    QVERIFY(writeAll(file,
        cardImage({ { cardFrame(SaveData::StateInUse), ff8Block(previewBytes(Preview())) },
            { cardFrame(SaveData::StateInUse), ff8Block(previewBytes(Preview())) } })));
    CardWindow window(*settings);
    window.openFile(file);
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the save is already open at the next line. The release
    // alone is enough to open it.
    QApplication::sendEvent(window.slotList()->saveWidget(0), &click);
    QVERIFY(window.isEditing());
    window.saveView();
    QVERIFY(window.savecard()->deleteSave(1));
    actionStartingWith(window, QStringLiteral("Annuler"))->trigger();
    QVERIFY(!window.savecard()->isModified());
    // Choosing a rate makes the edit view turn to the save it remembers. The trigger is itself the
    // check: it must not reach an object that the undo has replaced.
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() == QStringLiteral("Images par seconde"))
            menu->actions().at(2)->trigger();
    }
    QVERIFY(prompts->warnings.isEmpty());
}

// Four ways of leaving the card, with both answers for each, make eight rows.
void TestCardTransfer::unwrittenStepsAreDroppedOnlyWhenTheUserSays_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("dropped");
    for (const char *how : { "close-window", "close-file", "open-other", "reload" }) {
        QTest::addRow("%s-kept", how) << QString::fromLatin1(how) << false;
        QTest::addRow("%s-dropped", how) << QString::fromLatin1(how) << true;
    }
}

// The window asks before a card's steps, in memory only, would go.
void TestCardTransfer::unwrittenStepsAreDroppedOnlyWhenTheUserSays()
{
    QFETCH(QString, how);
    QFETCH(bool, dropped);
    const QString file = copyOf(QStringLiteral("epsxe000.mcr"), QStringLiteral("steps.mcr"));
    const QString other = copyOf(QStringLiteral("m1.mcd"), QStringLiteral("other.mcd"));
    CardWindow window(*settings);
    window.show();
    window.openFile(file);
    QVERIFY(window.savecard()->deleteSave(0));
    // The answer is the index of the button chosen: 0 drops the steps and 1 keeps them. One answer
    // is supplied and one question is expected.
    prompts->choiceAnswers = { dropped ? 0 : 1 };
    // Used by "open-other" alone, where a file is asked for once the steps may go.
    prompts->chosenOpenFile = other;

    bool closed = false;
    if (how == QLatin1String("close-window"))
        closed = window.close();
    else if (how == QLatin1String("close-file"))
        findAction(window, QStringLiteral("&Fermer"))->trigger();
    else if (how == QLatin1String("open-other"))
        findAction(window, QStringLiteral("&Ouvrir..."))->trigger();
    else
        findAction(window, QStringLiteral("&Recharger depuis le disque"))->trigger();
    QCOMPARE(prompts->choices.size(), 1);
    QCOMPARE(prompts->choices.at(0).box.text, QStringLiteral("Abandonner les modifications ?"));
    // Holds for both answers: dropping the steps forgets them and does not save them first.
    QCOMPARE(readAll(file), realCard(QStringLiteral("epsxe000.mcr")));
    if (how == QLatin1String("close-window")) {
        QCOMPARE(closed, dropped);
        return;
    }
    // Each part catches one way of losing the step: "close-file" leaves no card, "open-other"
    // leaves a card with another path, and "reload" keeps the path but clears the modified state.
    const bool stillThere
        = window.savecard() && window.savecard()->path() == file && window.savecard()->isModified();
    QCOMPARE(stillThere, !dropped);
    // Kept, the card still shows its step.
    if (!dropped)
        QVERIFY(window.savecard()->getSaves().at(0)->isFree());
}

// The class is declared in a .cpp file, so the output of moc has to be included at the end, after
// the class it refers to.
QTEST_MAIN(TestCardTransfer)
#include "tst_cardtransfer.moc"

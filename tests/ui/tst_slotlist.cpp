/*
 * Runs SlotList over memory card files and checks what its rows show, what the card file holds
 * afterwards and what the list reports. The tests open a Savecard on a file in a temporary folder,
 * build a list over it, then send events or signals straight to the row widgets. A
 * RecordingPrompts object answers menus, questions and dialogs: its answers are set before the
 * event, and what it recorded is read after. Before each test run the settings are emptied and
 * card.mcr is written anew, so a test may change both; other files stay in the folder until the
 * test object goes.
 */
#include "Config.h"
#include "ConfigSettings.h"
#include "HeaderDialog.h"
#include "LZS.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "SlotFixtures.h"
#include "SlotList.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SlotFixtures;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same here. The comparisons with non-empty expected bytes fail for both.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fifteen slots: FF8 saves in rows 0 to 4, another game's save in row 5, a deleted FF8
// save in row 6, the rest free.
QByteArray mixedCard()
{
    QList<CardSlot> entries;
    for (int i = 0; i < 5; ++i) {
        Preview preview;
        // Rows 0 to 4 get levels 10 to 14, so the five previews are not all alike.
        preview.level = quint8(10 + i);
        entries.append({ cardFrame(SaveData::StateInUse), ff8Block(previewBytes(preview)) });
    }
    entries.append({ cardFrame(SaveData::StateInUse), otherGameBlock(3, "OTHER GAME") });
    entries.append({ cardFrame(SaveData::StateDeleted), ff8Block(previewBytes(Preview())) });
    return cardImage(entries);
}

// sendEvent runs the handler before it returns, so the caller can check the row at once. The list
// need not be shown and the real pointer is not involved.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &event);
}

// Sends the release alone, with no press before it, because the rows act on the release. The held
// buttons are NoButton, as they are once the left one has gone up.
void leftClick(QWidget *widget)
{
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &click);
}

// The first point is inside the widget, the second on the screen. The recorder answers the menu,
// so whatever the chosen entry starts, a dialog or an export, is over when this returns.
void contextMenu(QWidget *widget)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 50), QPoint(300, 300));
    QApplication::sendEvent(widget, &event);
}

// ORVANE_TEST_DATA is a string literal macro that the compiler joins to "/cards/". The file is
// only read: the tests write the bytes, changed or not, to a copy in their own folder.
QByteArray realCard(const QString &name)
{
    return readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + name);
}

// The card with the state of the frame at row set to state, and that frame's check byte.
QByteArray withState(QByteArray card, int row, quint8 state)
{
    // The directory frames follow each other from DirectoryOffset, one per row, and the state is
    // the first byte of a frame. The card is passed by value, so the caller's bytes stay as they
    // were and calls can be chained.
    const int frame = CardImage::DirectoryOffset + row * CardImage::FrameSize;
    card[frame] = char(state);
    // The check byte is the XOR of the frame's first StoredFrameSize bytes and is stored right
    // after them. It has to be computed after the new state is in place. Going from state 0xA2 to
    // 0xA3, for example, flips the lowest bit of the check byte and nothing else in it.
    char check = 0;
    for (int i = 0; i < CardImage::StoredFrameSize; ++i)
        check = char(check ^ card.at(frame + i));
    card[frame + CardImage::StoredFrameSize] = check;
    return card;
}

// Answers the properties dialog as a user who only presses "Ok", after unchecking "Existe :"
// when uncheck is set.
std::function<int(QDialog &)> pressOk(bool uncheck)
{
    // The flag is captured by value because the returned function is kept in the recorder and
    // called after pressOk has ended. It calls save() directly in place of a click on the button,
    // then hands back the dialog's result as running the dialog would.
    return [uncheck](QDialog &dialog) {
        if (uncheck)
            dialog.findChild<QCheckBox *>(QStringLiteral("exists"))->setChecked(false);
        qobject_cast<HeaderDialog *>(&dialog)->save();
        return dialog.result();
    };
}

// Fifteen Final Fantasy VIII saves.
QByteArray ff8Card()
{
    QList<CardSlot> entries;
    for (int i = 0; i < CardImage::SlotCount; ++i) {
        Preview preview;
        // Row i gets level 20 + i, from 20 in row 0 to 34 in row 14, so the saves can be told
        // apart when one of them is exported.
        preview.level = quint8(20 + i);
        entries.append({ cardFrame(SaveData::StateInUse), ff8Block(previewBytes(preview)) });
    }
    return cardImage(entries);
}

// Both texts serve twice, as the choice given to the recorder and as the expected menu entry, so
// they must match the menu exactly, down to the three separate dots.
const QString propertiesText = QStringLiteral("Propriétés...");
const QString exportText = QStringLiteral("Exporter en sauv. PC...");

} // namespace

// Qt Test finds the private slots by name: initTestCase runs once at the start, init and cleanup
// run around every test function and again for every row of a function's _data table.
class TestSlotList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsShowTheSlots();
    void cursorFollowsThePointer();
    void savedMarks();
    void releasedReachesTheList();
    void changeRewritesCard();
    void continuationBlocksHaveNoMenu_data();
    void continuationBlocksHaveNoMenu();
    void deletingASaveMarksItsWholeChain_data();
    void deletingASaveMarksItsWholeChain();
    void repairMendsAHalfDeletedSave();
    void repairRepaintsTheRowAtOnce_data();
    void repairRepaintsTheRowAtOnce();
    void failedFrameWriteIsReported();
    void pcFolderKeepsChangesInMemory();
    void pcFileKeepsChangesInMemory();
    void outsideChangeWhileWarningShown();
    void exportProposesName_data();
    void exportProposesName();
    void exportRemembersFolder();
    void exportCancelledChangesNothing();
    void exportFailureWarns();

private:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Shared by all the tests and removed with its files when the test object is destroyed. A file
    // written under the same name by an earlier test is still there unless it is written again.
    QTemporaryDir dir;
    // A new recorder for each run, so counts start at zero and no answer is carried over. It also
    // receives the boxes of a card that was given a FilePromptDialogs, as
    // outsideChangeWhileWarningShown relies on.
    std::unique_ptr<RecordingPrompts> prompts;
};

void TestSlotList::initTestCase()
{
    QVERIFY(dir.isValid());
    // Must come before the first Config::settings() call in init(). It puts the settings in the
    // temporary folder, away from those of the user who runs the tests.
    Config::init(path(QStringLiteral("Orvane.ini")));
}

void TestSlotList::init()
{
    // An export stores "savePath", which would change the folder proposed in later tests if it
    // were kept.
    Config::settings()->clear();
    prompts = std::make_unique<RecordingPrompts>();
    QVERIFY(writeFile(path(QStringLiteral("card.mcr")), mixedCard()));
}

void TestSlotList::cleanup()
{
    prompts.reset();
}

void TestSlotList::rowsShowTheSlots()
{
    Savecard card(path(QStringLiteral("card.mcr")), *prompts);
    // The card is declared before the list that refers to it, so the list is destroyed first. The
    // other tests keep the same order.
    SlotList list(card);
    QVERIFY(card.isOk());
    QCOMPARE(list.count(), 15);
    QCOMPARE(list.palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(list.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(list.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(list.selectionMode(), QAbstractItemView::NoSelection);
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem *item = list.item(row);
        QCOMPARE(item->sizeHint(), QSize(672, 106));
        // The items carry no flags and selection is off: the pointer is handled by the row
        // widgets, not by the list's own item handling.
        QCOMPARE(item->flags(), Qt::NoItemFlags);
        const SaveWidget *widget = list.saveWidget(row);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), list.viewport());
        // Compares pointers: the widget shows the card's own SaveData and not a copy, which is why
        // a change made through one is seen by the other.
        QCOMPARE(widget->save(), card.getSaves().at(row));
        QCOMPARE(widget->save()->id(), row);
        QVERIFY(!widget->isCursorShown());
        QVERIFY(!widget->hasSavedMarker());
    }
    // Rows run from 0 to 14, so 15 is the first one past the end and gives a null pointer.
    QVERIFY(!list.saveWidget(15));
}

void TestSlotList::cursorFollowsThePointer()
{
    Savecard card(path(QStringLiteral("card.mcr")), *prompts);
    SlotList list(card);
    enter(list.saveWidget(2));
    QVERIFY(list.saveWidget(2)->isCursorShown());
    enter(list.saveWidget(5));
    // Entering row 5 has to take the cursor away from row 2, so all the rows are checked and not
    // just the two that were entered.
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(list.saveWidget(row)->isCursorShown(), row == 5);

    // Leaving a slot keeps the cursor where it is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list.saveWidget(5), &leave);
    QVERIFY(list.saveWidget(5)->isCursorShown());
}

void TestSlotList::savedMarks()
{
    Savecard card(path(QStringLiteral("card.mcr")), *prompts);
    SlotList list(card);
    list.setSavedMark(3, true);
    list.setSavedMark(4, true);
    list.setSavedMark(4, false);
    // There is no row 99: the call must be ignored and leave the marks of the real rows alone.
    list.setSavedMark(99, true);
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(list.saveWidget(row)->hasSavedMarker(), row == 3);
    // Row 3 is still marked, so the clearing below has two marks to remove, on rows 0 and 3.
    list.setSavedMark(0, true);
    list.clearSavedMarks();
    for (int row = 0; row < list.count(); ++row)
        QVERIFY(!list.saveWidget(row)->hasSavedMarker());
}

void TestSlotList::releasedReachesTheList()
{
    Savecard card(path(QStringLiteral("card.mcr")), *prompts);
    SlotList list(card);
    QSignalSpy released(&list, &SlotList::released);
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.saveWidget(4), &click);
    QCOMPARE(released.count(), 1);
    // The list passes on the SaveData of the clicked row, the same pointer as the card holds.
    QCOMPARE(released.at(0).at(0).value<SaveData *>(), card.getSaves().at(4));
}

void TestSlotList::changeRewritesCard()
{
    const QString file = path(QStringLiteral("card.mcr"));
    Savecard card(file, *prompts);
    SlotList list(card);
    QSignalSpy reported(&list, &SlotList::reported);
    SaveData *deleted = card.getSaves().at(6);
    QVERIFY(deleted->isFF8() && deleted->isFree());
    // restore() changes the save in memory only. The signal emitted by hand on the next line is
    // what makes the list write the card and report it.
    deleted->restore();
    emit list.saveWidget(6)->changed();
    QVERIFY(prompts->warnings.isEmpty());
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("Propriétés enregistrées : ") + file);
    const QByteArray written = readAll(file);
    // Row 6 is the deleted save of mixedCard(). Its state byte on disk must have gone to in use,
    // and the whole frame must equal the header the save builds for itself.
    QCOMPARE(quint8(written.at(CardImage::DirectoryOffset + 6 * CardImage::FrameSize)), SaveData::StateInUse);
    QCOMPARE(written.mid(CardImage::DirectoryOffset + 6 * CardImage::FrameSize, CardImage::FrameSize),
        deleted->saveMCHeader());
}

void TestSlotList::continuationBlocksHaveNoMenu_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("continuations");
    QTest::newRow("MemoryCard2-1-five-blocks") << "MemoryCard2-1.mcd" << 0 << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("MemoryCard2-1-two-blocks") << "MemoryCard2-1.mcd" << 5 << QList<int> { 6 };
    QTest::newRow("m1-three-blocks") << "m1.mcd" << 10 << QList<int> { 11, 12 };
}

// Continuation blocks whose data starts with "SC", as a real Suikoden save's do: the rows
// are part of their save, and "Ok" in the save's properties leaves the card as it was.
void TestSlotList::continuationBlocksHaveNoMenu()
{
    QFETCH(QString, file);
    QFETCH(int, first);
    QFETCH(QList<int>, continuations);
    QByteArray original = realCard(file);
    // Block 0 of the card comes before the saves, so the data of row r starts at block r + 1: row
    // 4 is in block 5, row 6 in block 7.
    for (const int row : continuations)
        original.replace((row + 1) * CardImage::BlockSize, 4, QByteArray("SC\x11\x01", 4));
    const QString copy = path(file);
    QVERIFY(writeFile(copy, original));

    Savecard card(copy, *prompts);
    SlotList list(card);
    // The choice and the answer are set before the continuation rows are tried. A menu wrongly
    // shown on one of them would then open the dialog as well, and either list would tell.
    prompts->menuChoice = propertiesText;
    prompts->onExec = pressOk(false);
    for (const int row : continuations)
        contextMenu(list.saveWidget(row));
    QVERIFY(prompts->menus.isEmpty());
    QVERIFY(prompts->dialogs.isEmpty());

    contextMenu(list.saveWidget(first));
    // For a save of another game the menu holds the properties alone, without the export entry
    // offered on FF8 saves.
    QCOMPARE(prompts->menus, QList<QStringList> { { propertiesText } });
    QCOMPARE(prompts->dialogs.size(), 1);
    QCOMPARE(readAll(copy), original);
    QVERIFY(prompts->warnings.isEmpty());
}

void TestSlotList::deletingASaveMarksItsWholeChain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("continuations"); // the last one is the save's last block
    QTest::newRow("MemoryCard2-1-five-blocks") << "MemoryCard2-1.mcd" << 0 << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("MemoryCard2-1-two-blocks") << "MemoryCard2-1.mcd" << 5 << QList<int> { 6 };
    QTest::newRow("m1-three-blocks-with-reserved-bytes") << "m1.mcd" << 5 << QList<int> { 6, 7 };
    QTest::newRow("m1-three-blocks") << "m1.mcd" << 10 << QList<int> { 11, 12 };
    QTest::newRow("epsxe000-one-block") << "epsxe000.mcr" << 3 << QList<int>();
}

// "Existe :" unchecked marks the first block 0xA1 and its continuation blocks 0xA2 and 0xA3;
// the deleted save is offered for repair, which brings the card back byte for byte.
void TestSlotList::deletingASaveMarksItsWholeChain()
{
    QFETCH(QString, file);
    QFETCH(int, first);
    QFETCH(QList<int>, continuations);
    const QByteArray original = realCard(file);
    const QString copy = path(file);
    QVERIFY(writeFile(copy, original));
    Savecard card(copy, *prompts);
    SlotList list(card);
    QList<QImage> shown;
    for (const int row : continuations) {
        // The list is never shown, so each row is given its size by hand before it is drawn into
        // an image. The images taken after the deletion can then be compared with these.
        list.saveWidget(row)->resize(SaveWidget::Width, SaveWidget::Height);
        shown.append(list.saveWidget(row)->grab().toImage());
    }

    prompts->menuChoice = propertiesText;
    prompts->onExec = pressOk(true);
    contextMenu(list.saveWidget(first));
    QByteArray deleted = withState(original, first, SaveData::StateDeleted);
    // Of rows 1 to 4 behind row 0, rows 1, 2 and 3 become 0xA2 and row 4 becomes 0xA3. In a
    // two-block save the single continuation is the last one and gets 0xA3. A one-block save skips
    // the loop, so last() is not called on an empty list.
    for (const int row : continuations)
        deleted = withState(deleted, row, row == continuations.last() ? 0xA3 : 0xA2);
    QCOMPARE(readAll(copy).toHex(), deleted.toHex());
    // The rows of the save are painted again, on the darker background of a deleted save.
    for (int k = 0; k < continuations.size(); ++k)
        QVERIFY(list.saveWidget(continuations.at(k))->grab().toImage() != shown.at(k));

    // A click on a deleted save first asks whether to repair it, then opens the properties dialog.
    // The box is left as the dialog sets it this time, since unchecking it would delete the save
    // again.
    prompts->answerYes = true;
    prompts->onExec = pressOk(false);
    leftClick(list.saveWidget(first));
    QCOMPARE(prompts->questions.size(), 1);
    // One dialog from the deletion and one from the repair.
    QCOMPARE(prompts->dialogs.size(), 2);
    QCOMPARE(readAll(copy).toHex(), original.toHex());
    QVERIFY(prompts->warnings.isEmpty());
}

// Earlier versions deleted only the first block of a save and left the others in use: the
// repair takes the save back whole.
void TestSlotList::repairMendsAHalfDeletedSave()
{
    const QByteArray original = realCard(QStringLiteral("MemoryCard2-1.mcd"));
    const QString copy = path(QStringLiteral("half.mcd"));
    // Row 0 alone is marked deleted while rows 1 to 4 keep their in-use states, so the repair has
    // only the first frame to bring back for the file to equal the original.
    QVERIFY(writeFile(copy, withState(original, 0, SaveData::StateDeleted)));
    Savecard card(copy, *prompts);
    SlotList list(card);
    prompts->answerYes = true;
    prompts->onExec = pressOk(false);
    leftClick(list.saveWidget(0));
    QCOMPARE(prompts->questions.size(), 1);
    QCOMPARE(readAll(copy).toHex(), original.toHex());
}

void TestSlotList::repairRepaintsTheRowAtOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("first");
    // Builds the five-block save as a full deletion leaves it: row 0 deleted, rows 1 to 3 at 0xA2
    // and row 4 at 0xA3, each with its check byte.
    QByteArray fiveBlocks
        = withState(realCard(QStringLiteral("MemoryCard2-1.mcd")), 0, SaveData::StateDeleted);
    for (int row = 1; row <= 4; ++row)
        fiveBlocks = withState(fiveBlocks, row, row == 4 ? 0xA3 : 0xA2);
    QTest::newRow("ff8-one-block") << mixedCard() << 6;
    QTest::newRow("other-game-one-block") << withState(mixedCard(), 5, SaveData::StateDeleted) << 5;
    QTest::newRow("MemoryCard2-1-five-blocks") << fiveBlocks << 0;
}

// The rows of a repaired save show it in use at once, as the card opened again shows them,
// and the list reports the repair.
void TestSlotList::repairRepaintsTheRowAtOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, first);
    const QString file = path(QStringLiteral("repair.mcr"));
    QVERIFY(writeFile(file, bytes));
    Savecard card(file, *prompts);
    SlotList list(card);
    QSignalSpy reported(&list, &SlotList::reported);
    // Draws all the rows at one fixed size. It is used on the list before the repair, on a list
    // over the reopened card, and on the first list again.
    const auto rows = [](SlotList &shown) {
        QList<QImage> images;
        for (int row = 0; row < shown.count(); ++row) {
            shown.saveWidget(row)->resize(SaveWidget::Width, SaveWidget::Height);
            images.append(shown.saveWidget(row)->grab().toImage());
        }
        return images;
    };
    const QList<QImage> deletedLook = rows(list);

    prompts->answerYes = true;
    prompts->onExec = pressOk(false);
    leftClick(list.saveWidget(first));
    QVERIFY(prompts->warnings.isEmpty());
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("Sauvegarde réparée"));

    // A second card read from the file gives the expected look, so the test covers both what was
    // written and what the first list shows without being reopened.
    Savecard reopened(file, *prompts);
    SlotList fresh(reopened);
    const QList<QImage> inUseLook = rows(fresh);
    // Makes sure the two states can be told apart at all; otherwise the comparison below would
    // prove nothing.
    QVERIFY(inUseLook.at(first) != deletedLook.at(first));
    const QList<QImage> repairedLook = rows(list);
    const SaveData *repaired = reopened.getSaves().at(first);
    for (int row = 0; row < list.count(); ++row) {
        const SaveData *shown = reopened.getSaves().at(row);
        // Only the rows of the repaired save are compared: its first row, and those whose owner is
        // that save. Both pointers come from the reopened card, so they can be compared directly.
        if (shown == repaired || shown->owner() == repaired)
            QVERIFY2(repairedLook.at(row) == inUseLook.at(row), qPrintable(QString::number(row)));
    }
}

// A card that can no longer be written is reported as not written.
void TestSlotList::failedFrameWriteIsReported()
{
    const QString file = path(QStringLiteral("blocked.mcr"));
    QVERIFY(writeFile(file, mixedCard()));
    Savecard card(file, *prompts);
    SlotList list(card);
    QSignalSpy reported(&list, &SlotList::reported);
    // A folder takes the place of the file under the same name. Opening it for writing fails
    // whatever the user's rights are, which a read-only file would not ensure for an
    // administrator.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    emit list.saveWidget(0)->changed();
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("Échec de l'enregistrement : ") + file);
}

void TestSlotList::pcFolderKeepsChangesInMemory()
{
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Slot1")));
    const QString save01 = path(QStringLiteral("Slot1/save01"));
    QVERIFY(writeFile(save01, CardImage::pcSaveFile(ff8Block(previewBytes(Preview())))));
    const QByteArray before = readAll(save01);

    // The last argument opens the path as a folder of PC saves. It then gives 30 rows, though only
    // save01 exists.
    Savecard folder(path(QStringLiteral("Slot1")), *prompts, true);
    SlotList list(folder);
    QCOMPARE(folder.type(), Savecard::PcFolder);
    QCOMPARE(list.count(), 30);
    // The rows without a file report a change too. The listing below shows that none of them
    // creates one.
    for (int row = 0; row < list.count(); ++row)
        emit list.saveWidget(row)->changed();
    QCOMPARE(readAll(save01), before);
    QCOMPARE(
        QDir(path(QStringLiteral("Slot1"))).entryList(QDir::Files), QStringList { QStringLiteral("save01") });
    QVERIFY(prompts->warnings.isEmpty());
}

void TestSlotList::pcFileKeepsChangesInMemory()
{
    const QString save = path(QStringLiteral("save02"));
    QVERIFY(writeFile(save, CardImage::pcSaveFile(ff8Block(previewBytes(Preview())))));
    const QByteArray before = readAll(save);
    Savecard file(save, *prompts);
    SlotList list(file);
    QSignalSpy reported(&list, &SlotList::reported);
    QCOMPARE(file.type(), Savecard::PcFile);
    emit list.saveWidget(0)->changed();
    QCOMPARE(readAll(save), before);
    QCOMPARE(reported.count(), 1);
    // The change stays in memory until the save itself is written, and the message says so instead
    // of naming a file.
    QCOMPARE(reported.at(0).at(0).toString(),
        QStringLiteral("Propriétés modifiées : enregistrées avec la sauvegarde"));
}

void TestSlotList::outsideChangeWhileWarningShown()
{
    const QString file = path(QStringLiteral("card.mcr"));
    QWidget window;
    // The card gets the real prompt class here, with the window as parent, to check which widget
    // the box is shown over.
    FilePromptDialogs overWindow(&window);
    Savecard card(file, overWindow, false, &window);
    SlotList list(card);
    QVERIFY(writeFile(file, mixedCard() + "!"));
    // While the first box is shown, another program changes the file again.
    bool changedAgain = false;
    // Runs while the first box is open. The flag keeps a second box from changing the file yet
    // again, and the wait lets events through, so a notice of the second change arrives while the
    // first box is still shown. A failed QVERIFY in here leaves only the lambda, but the test is
    // still marked as failed.
    prompts->onWarning = [&] {
        if (changedAgain)
            return;
        changedAgain = true;
        QVERIFY(writeFile(file, mixedCard() + "!!"));
        QTest::qWait(300);
    };
    QTRY_COMPARE(prompts->warnings.size(), 1);
    // The first check passes as soon as one box is counted. This further wait gives a late second
    // box time to appear before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(prompts->warnings.at(0).title, QStringLiteral("Fichier modifié"));
    QCOMPARE(prompts->warnings.at(0).parent, &window);
}

void TestSlotList::exportProposesName_data()
{
    QTest::addColumn<QString>("openFile"); // %1 stands for the test's folder, the current one
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("proposed");
    // The proposed name is the row plus one on two digits: row 8 gives save09, row 14 gives
    // save15.
    QTest::newRow("ninth-slot-in-the-open-file's-folder")
        << QStringLiteral("%1/mine/card.mcr") << QString() << 8 << QStringLiteral("%1/mine/save09");
    QTest::newRow("remembered-folder") << QStringLiteral("%1/mine/card.mcr") << QStringLiteral("/exports")
                                       << 0 << QStringLiteral("/exports/save01");
    QTest::newRow("open-file-without-folder")
        << QStringLiteral("card.mcr") << QString() << 14 << QStringLiteral("save15");
}

// The proposed name is the slot's PC save name, in the folder of the last export or else in
// the open file's own.
void TestSlotList::exportProposesName()
{
    QFETCH(QString, openFile);
    QFETCH(QString, savePath);
    QFETCH(int, id);
    QFETCH(QString, proposed);
    const QString file = QString(openFile).replace(QLatin1String("%1"), dir.path());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("mine"))));
    // filePath() returns an absolute path unchanged and puts a relative one in the test folder, so
    // this covers both kinds of table row.
    QVERIFY(writeFile(QDir(dir.path()).filePath(file), ff8Card()));
    if (!savePath.isEmpty())
        Config::setValue(QStringLiteral("savePath"), savePath);
    const QString workingFolder = QDir::currentPath();
    // The relative name "card.mcr" can only be opened from the test folder. The working folder is
    // put back before any check that could end the test early.
    QVERIFY(QDir::setCurrent(dir.path()));
    Savecard card(file, *prompts);
    QVERIFY(QDir::setCurrent(workingFolder));
    QVERIFY(card.isOk());
    ConfigSettings settings;
    SlotList list(card, SlotStyle(), &settings);
    prompts->menuChoice = exportText;
    contextMenu(list.saveWidget(id));
    QCOMPARE(prompts->menus, QList<QStringList>({ { exportText, propertiesText } }));
    QCOMPARE(prompts->fileDialogs.size(), 1);
    QCOMPARE(prompts->fileDialogs.at(0),
        QStringList({ QStringLiteral("Enregistrer sous"),
            QString(proposed).replace(QLatin1String("%1"), dir.path()), QStringLiteral("FF8 PC save (*)") }));
    // No file name was given to the recorder, which counts as a cancelled dialog, so the stored
    // folder must be what it was before.
    QCOMPARE(Config::stringValue(QStringLiteral("savePath")), savePath);
}

void TestSlotList::exportRemembersFolder()
{
    const QString file = path(QStringLiteral("all.mcr"));
    QVERIFY(writeFile(file, ff8Card()));
    Savecard card(file, *prompts);
    ConfigSettings settings;
    SlotList list(card, SlotStyle(), &settings);
    QSignalSpy reported(&list, &SlotList::reported);
    const QString target = dir.filePath(QStringLiteral("pc/save09"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pc")));
    prompts->chosenFileName = target;
    prompts->menuChoice = exportText;
    contextMenu(list.saveWidget(8));
    QVERIFY(prompts->warnings.isEmpty());
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("Exportée vers : ") + target);
    QCOMPARE(Config::stringValue(QStringLiteral("savePath")), dir.filePath(QStringLiteral("pc")));

    // The file is a PC save of this slot: length, then the compressed block.
    const QByteArray bytes = readAll(target);
    // The first four bytes hold the length of what follows them, hence the file size less 4. The
    // cast gives QCOMPARE two values of the same type.
    QCOMPARE(qsizetype(Bytes::u32(bytes, 0)), bytes.size() - 4);
    QCOMPARE(LZS::decompress(bytes.mid(4), SaveData::BlockSize).left(SaveData::ReadSize),
        card.getSaves().at(8)->save().left(SaveData::ReadSize));

    // The second export must start from the folder stored by the first, with the same slot name.
    contextMenu(list.saveWidget(8));
    QCOMPARE(prompts->fileDialogs.size(), 2);
    QCOMPARE(prompts->fileDialogs.at(1).at(1), dir.filePath(QStringLiteral("pc/save09")));
}

void TestSlotList::exportCancelledChangesNothing()
{
    const QString file = path(QStringLiteral("card.mcr"));
    Savecard card(file, *prompts);
    ConfigSettings settings;
    SlotList list(card, SlotStyle(), &settings);
    QSignalSpy reported(&list, &SlotList::reported);
    prompts->menuChoice = exportText;
    contextMenu(list.saveWidget(0));
    QCOMPARE(prompts->fileDialogs.size(), 1);
    QCOMPARE(reported.count(), 0);
    // The key must be absent, not just empty: a cancelled dialog stores nothing.
    QVERIFY(!Config::settings()->contains(QStringLiteral("savePath")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("save01"))));
    QVERIFY(prompts->warnings.isEmpty());
}

void TestSlotList::exportFailureWarns()
{
    const QString file = path(QStringLiteral("card.mcr"));
    Savecard card(file, *prompts);
    SlotList list(card);
    QSignalSpy reported(&list, &SlotList::reported);
    const QByteArray before = card.getSaves().at(0)->save();
    // The parent folder does not exist, so the target file cannot be created.
    prompts->chosenFileName = dir.filePath(QStringLiteral("missing-folder/save01"));
    prompts->menuChoice = exportText;
    contextMenu(list.saveWidget(0));
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(),
        QStringLiteral("Échec de l'export : ") + dir.filePath(QStringLiteral("missing-folder/save01")));
    // The warning belongs to the row that was exported, not to the list or its window.
    QCOMPARE(prompts->warnings.at(0).parent, list.saveWidget(0));
    QCOMPARE(prompts->warnings.at(0).title, QStringLiteral("Échec"));
    QCOMPARE(prompts->warnings.at(0).text,
        QStringLiteral("Enregistrement échoué, vérifiez que le fichier cible n'est pas utilisé."));
    // A failed export leaves both the save in memory and the card on disk as they were.
    QCOMPARE(card.getSaves().at(0)->save(), before);
    QCOMPARE(readAll(file), mixedCard());
}

// Widgets need a QApplication, which this macro creates before it runs the tests. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestSlotList)
#include "tst_slotlist.moc"

/*
 * Runs the Savecard list against real files in a temporary directory. A test writes a card or PC
 * save, opens it as a Savecard and checks the rows, where each SaveWidget shows the SaveData of
 * the same index. Input events are sent straight to the row widgets, and edits are announced by
 * emitting their changed() signal by hand; the file is then read back to see whether it was
 * rewritten. A memory card is written to disk, while PC folders and PC files must stay untouched.
 * UiPrompts records the warnings raised meanwhile.
 */
#include "Config.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "SlotFixtures.h"
#include "UiPrompts.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SlotFixtures;

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fifteen slots: FF8 saves in rows 0 to 4, another game's save in row 5, a deleted FF8
// save in row 6, the rest free.
QByteArray mixedCard()
{
    // The position in this list becomes the row number, which the tests rely on: row 6 is the
    // deleted save that changeRewritesCard() restores. Levels 10 to 14 make the first five saves
    // differ.
    QList<CardSlot> entries;
    for (int i = 0; i < 5; ++i) {
        Preview preview;
        preview.level = quint8(10 + i);
        entries.append({ cardFrame(SaveData::StateInUse), ff8Block(previewBytes(preview)) });
    }
    entries.append({ cardFrame(SaveData::StateInUse), otherGameBlock(3, "OTHER GAME") });
    entries.append({ cardFrame(SaveData::StateDeleted), ff8Block(previewBytes(Preview())) });
    return cardImage(entries);
}

// sendEvent() delivers the event before it returns, so a test can check the result on the next
// line without a shown window or a real pointer.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &event);
}

} // namespace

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
    void pcFolderKeepsChangesInMemory();
    void pcFileKeepsChangesInMemory();
    void outsideChangeWhileWarningShown();

private:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Shared by all tests of the run and removed with its contents when the test object is
    // destroyed.
    QTemporaryDir dir;
    // Lives for one test only, so warnings recorded in one test are not counted in the next.
    std::unique_ptr<UiPrompts> prompts;
};

void TestSlotList::initTestCase()
{
    QVERIFY(dir.isValid());
    // Must come before any test creates a Savecard, so that the configuration file sits in the
    // temporary directory.
    Config::init(path(QStringLiteral("Orvane.ini")));
}

void TestSlotList::init()
{
    prompts = std::make_unique<UiPrompts>();
    // Written afresh for each test, because changeRewritesCard() and
    // outsideChangeWhileWarningShown() modify the file.
    QVERIFY(writeFile(path(QStringLiteral("card.mcr")), mixedCard()));
}

void TestSlotList::cleanup()
{
    // Destroys the object here because the assignment in init() would otherwise build the next
    // UiPrompts before deleting this one.
    prompts.reset();
}

void TestSlotList::rowsShowTheSlots()
{
    Savecard card(path(QStringLiteral("card.mcr")));
    QVERIFY(card.isOk());
    QCOMPARE(card.count(), 15);
    QCOMPARE(card.palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(card.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(card.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(card.selectionMode(), QAbstractItemView::NoSelection);
    for (int row = 0; row < card.count(); ++row) {
        const QListWidgetItem *item = card.item(row);
        QCOMPARE(item->sizeHint(), QSize(672, 106));
        QCOMPARE(item->flags(), Qt::NoItemFlags);
        const SaveWidget *widget = card.saveWidget(row);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), card.viewport());
        // The widget holds the very object listed by getSaves(), not a copy; other tests edit a
        // save through one and signal through the other.
        QCOMPARE(widget->save(), card.getSaves().at(row));
        QCOMPARE(widget->save()->id(), row);
        QVERIFY(!widget->isCursorShown());
        QVERIFY(!widget->hasSavedMarker());
    }
    // Rows run from 0 to 14, and a row past the end gives null.
    QVERIFY(!card.saveWidget(15));
}

void TestSlotList::cursorFollowsThePointer()
{
    Savecard card(path(QStringLiteral("card.mcr")));
    enter(card.saveWidget(2));
    QVERIFY(card.saveWidget(2)->isCursorShown());
    enter(card.saveWidget(5));
    // Checks every row, since entering row 5 must also take the cursor away from row 2.
    for (int row = 0; row < card.count(); ++row)
        QCOMPARE(card.saveWidget(row)->isCursorShown(), row == 5);

    // Leaving a slot keeps the cursor where it is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card.saveWidget(5), &leave);
    QVERIFY(card.saveWidget(5)->isCursorShown());
}

void TestSlotList::savedMarks()
{
    Savecard card(path(QStringLiteral("card.mcr")));
    card.setSavedMark(3, true);
    card.setSavedMark(4, true);
    card.setSavedMark(4, false);
    // A row that does not exist is ignored: the loop below finds row 3 as the only one marked.
    card.setSavedMark(99, true);
    for (int row = 0; row < card.count(); ++row)
        QCOMPARE(card.saveWidget(row)->hasSavedMarker(), row == 3);
    card.setSavedMark(0, true);
    card.clearSavedMarks();
    for (int row = 0; row < card.count(); ++row)
        QVERIFY(!card.saveWidget(row)->hasSavedMarker());
}

void TestSlotList::releasedReachesTheList()
{
    Savecard card(path(QStringLiteral("card.mcr")));
    QSignalSpy released(&card, &Savecard::released);
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    // A release alone is enough to trigger the signal; no press is sent before it.
    QApplication::sendEvent(card.saveWidget(4), &click);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<SaveData *>(), card.getSaves().at(4));
}

void TestSlotList::changeRewritesCard()
{
    const QString file = path(QStringLiteral("card.mcr"));
    Savecard card(file);
    SaveData *deleted = card.getSaves().at(6);
    // A deleted save counts as free yet is still recognised as FF8, which is what lets it be
    // restored.
    QVERIFY(deleted->isFF8() && deleted->isFree());
    deleted->restore();
    // restore() is called on the save directly, so the signal is emitted by hand to tell the list.
    // The file is read right after, so the write must be finished when emit returns.
    emit card.saveWidget(6)->changed();
    QVERIFY(prompts->warnings.isEmpty());
    const QByteArray written = readAll(file);
    // Directory frames follow each other in row order, so row 6 starts six frames after
    // DirectoryOffset. Its first byte is the slot state.
    QCOMPARE(quint8(written.at(CardImage::DirectoryOffset + 6 * CardImage::FrameSize)), SaveData::StateInUse);
    QCOMPARE(written.mid(CardImage::DirectoryOffset + 6 * CardImage::FrameSize, CardImage::FrameSize),
        deleted->saveMCHeader());
}

void TestSlotList::pcFolderKeepsChangesInMemory()
{
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Slot1")));
    const QString save01 = path(QStringLiteral("Slot1/save01"));
    QVERIFY(writeFile(save01, CardImage::pcSaveFile(ff8Block(previewBytes(Preview())))));
    const QByteArray before = readAll(save01);

    Savecard folder(path(QStringLiteral("Slot1")), nullptr, true);
    QCOMPARE(folder.type(), Savecard::PcFolder);
    QCOMPARE(folder.count(), 30);
    // Rows without a file are signalled too. The directory listing below proves that this creates
    // no new save files among the 30 slots.
    for (int row = 0; row < folder.count(); ++row)
        emit folder.saveWidget(row)->changed();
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
    Savecard file(save);
    QCOMPARE(file.type(), Savecard::PcFile);
    // Same rule as for a folder: the signal must leave the file on disk byte for byte as it was.
    emit file.saveWidget(0)->changed();
    QCOMPARE(readAll(save), before);
}

void TestSlotList::outsideChangeWhileWarningShown()
{
    const QString file = path(QStringLiteral("card.mcr"));
    QWidget window;
    // The window is declared first, so the card is destroyed before it and leaves its child list;
    // in the reverse order the window would delete a card that lives on the stack.
    Savecard card(file, &window);
    // The extra byte makes the file differ from what the card loaded.
    QVERIFY(writeFile(file, mixedCard() + "!"));
    // While the first box is shown, another program changes the file again.
    bool changedAgain = false;
    prompts->onWarning = [&] {
        // Lets the hook write only once; otherwise a second warning would change the file again
        // and could lead to yet another.
        if (changedAgain)
            return;
        changedAgain = true;
        QVERIFY(writeFile(file, mixedCard() + "!!"));
        // Runs the event loop while the first box is still open, so that news of the second change
        // arrives during the warning.
        QTest::qWait(300);
    };
    QTRY_COMPARE(prompts->warnings.size(), 1);
    // Leaves time for a late second box to show up before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(prompts->warnings.at(0).title, QStringLiteral("Fichier modifié"));
    QCOMPARE(prompts->warnings.at(0).parent, &window);
}

QTEST_MAIN(TestSlotList)
#include "tst_slotlist.moc"

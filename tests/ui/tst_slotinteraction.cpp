/*
 * Drives a SaveWidget with synthetic mouse, enter and context menu events and checks what it does
 * for different kinds of memory card block. Each test builds a SaveData through makeSave, wraps it
 * in a widget, watches signals with QSignalSpy and sends events with QApplication::sendEvent. That
 * call is synchronous, so results can be compared as soon as it returns. Questions, menus and
 * dialogs are answered and logged by a RecordingPrompts object, which init replaces before each
 * test row; answers such as menuChoice or onExec must therefore be set before the event is sent.
 */
#include "Config.h"
#include "HeaderDialog.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "SlotFixtures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SlotFixtures;

namespace {

// Combinations of block data and card frame state. FF8, DeletedFF8 and LinkedFF8Data share the
// same data, as do OtherGame, DeletedOtherGame and LinkedWithHeader, so a difference in behaviour
// within either group comes from the frame state alone.
enum class Kind {
    FF8,
    DeletedFF8,
    OtherGame,
    DeletedOtherGame,
    Free,
    Invalid,
    LinkedWithHeader,
    LinkedFF8Data
};

// Returns a block that the caller must keep alive as long as the widget, which gets the raw
// pointer. The tests declare the save before the widget, so the widget is destroyed first.
std::unique_ptr<SaveData> makeSave(Kind kind, int id = 0)
{
    switch (kind) {
    case Kind::FF8:
        return std::make_unique<SaveData>(
            id, ff8Block(previewBytes(Preview())), cardFrame(SaveData::StateInUse));
    case Kind::DeletedFF8:
        return std::make_unique<SaveData>(
            id, ff8Block(previewBytes(Preview())), cardFrame(SaveData::StateDeleted));
    case Kind::OtherGame:
        return std::make_unique<SaveData>(id, otherGameBlock(2, "GAME"), cardFrame(SaveData::StateInUse));
    case Kind::DeletedOtherGame:
        return std::make_unique<SaveData>(id, otherGameBlock(2, "GAME"), cardFrame(SaveData::StateDeleted));
    // Continuation blocks whose data looks like a save's first block.
    case Kind::LinkedWithHeader:
        return std::make_unique<SaveData>(id, otherGameBlock(2, "GAME"), cardFrame(SaveData::StateLinked));
    case Kind::LinkedFF8Data:
        return std::make_unique<SaveData>(
            id, ff8Block(previewBytes(Preview())), cardFrame(SaveData::StateLinkedLast));
    case Kind::Free:
        return std::make_unique<SaveData>(id, QByteArray(), cardFrame(SaveData::StateFree));
    // Leaves the switch for the return below it: a block filled with 0x33 bytes under a frame that
    // still says in use, so the state alone does not reveal that the content is unusable.
    case Kind::Invalid:
        break;
    }
    return std::make_unique<SaveData>(
        id, QByteArray(SaveData::BlockSize, '\x33'), cardFrame(SaveData::StateInUse));
}

// Sends a lone release at (100, 50) with no press before it. The held buttons are NoButton because
// Qt reports the state after the event, when the released button is no longer down.
void release(QWidget &widget, Qt::MouseButton button)
{
    QMouseEvent event(
        QEvent::MouseButtonRelease, QPointF(100, 50), QPointF(100, 50), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The local position is (100, 50) and the global one (300, 300); no mouse press comes first, since
// the context menu event is delivered directly.
void contextMenu(QWidget &widget)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 50), QPoint(300, 300));
    QApplication::sendEvent(&widget, &event);
}

// Both texts serve twice: as the expected menu entries and as the menuChoice that picks an entry.
// They must match the widget's labels exactly, accents and dots included.
const QString exportText = QStringLiteral("Exporter en sauv. PC...");
const QString propertiesText = QStringLiteral("Propriétés...");

} // namespace

// Lets Kind travel through QVariant-style storage in addColumn and QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestSlotInteraction : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test function, or around
    // each row when a matching _data slot supplies rows.
    void initTestCase();
    void init();
    void cleanup();

    void enterShowsCursorAndTellsTheList();
    void release_data();
    void release();
    void repairQuestion_data();
    void repairQuestion();
    void contextMenu_data();
    void contextMenu();
    void properties_data();
    void properties();
    void exportEntryAsksTheList();
    void dragStartsPastTheDragDistance_data();
    void dragStartsPastTheDragDistance();

private:
    QTemporaryDir dir;
    // Lives for one row: created in init, destroyed in cleanup, after the test's own widget and
    // save have gone.
    std::unique_ptr<RecordingPrompts> prompts;
};

void TestSlotInteraction::initTestCase()
{
    QVERIFY(dir.isValid());
    // Has to happen before the first init, which clears the settings; the ini file sits in the
    // temporary directory, which is removed with this object.
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
}

void TestSlotInteraction::init()
{
    Config::settings()->clear();
    // A new recorder starts with none of the previous row's questions, menus or answers, so the
    // exact counts in the tests hold in any row order.
    prompts = std::make_unique<RecordingPrompts>();
}

void TestSlotInteraction::cleanup()
{
    prompts.reset();
}

void TestSlotInteraction::enterShowsCursorAndTellsTheList()
{
    // The id 4 differs from makeSave's default of 0, so the signal argument checked below must
    // come from this save.
    auto save = makeSave(Kind::OtherGame, 4);
    SaveWidget widget(save.get());
    QSignalSpy entered(&widget, &SaveWidget::entered);
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&widget, &event);
    QVERIFY(widget.isCursorShown());
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toInt(), 4);
}

void TestSlotInteraction::release_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("asksRepair");

    // A click has three possible outcomes: emit released, ask about repair, or do nothing. No row
    // expects the first two together.
    QTest::newRow("left-on-ff8-opens-the-edit-view") << Kind::FF8 << Qt::LeftButton << true << false;
    QTest::newRow("middle-on-ff8-does-nothing") << Kind::FF8 << Qt::MiddleButton << false << false;
    QTest::newRow("right-on-ff8-does-nothing") << Kind::FF8 << Qt::RightButton << false << false;
    QTest::newRow("left-on-deleted-ff8-asks-repair") << Kind::DeletedFF8 << Qt::LeftButton << false << true;
    QTest::newRow("right-on-deleted-ff8-does-nothing")
        << Kind::DeletedFF8 << Qt::RightButton << false << false;
    QTest::newRow("left-on-other-game-does-nothing") << Kind::OtherGame << Qt::LeftButton << false << false;
    QTest::newRow("left-on-deleted-other-game-asks-repair")
        << Kind::DeletedOtherGame << Qt::LeftButton << false << true;
    QTest::newRow("left-on-continuation-with-ff8-data-does-nothing")
        << Kind::LinkedFF8Data << Qt::LeftButton << false << false;
    QTest::newRow("left-on-continuation-with-header-does-nothing")
        << Kind::LinkedWithHeader << Qt::LeftButton << false << false;
    QTest::newRow("left-on-free-block-does-nothing") << Kind::Free << Qt::LeftButton << false << false;
    QTest::newRow("left-on-invalid-slot-does-nothing") << Kind::Invalid << Qt::LeftButton << false << false;
}

void TestSlotInteraction::release()
{
    QFETCH(Kind, kind);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    QFETCH(bool, asksRepair);

    auto save = makeSave(kind);
    SaveWidget widget(save.get());
    QSignalSpy released(&widget, &SaveWidget::released);
    ::release(widget, button);
    // A failed QCOMPARE returns from the function, so at(0) below is reached only when the spy
    // holds an emission.
    QCOMPARE(released.count(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(released.at(0).at(0).value<SaveData *>(), save.get());
    QCOMPARE(prompts->questions.size(), asksRepair ? 1 : 0);
}

void TestSlotInteraction::repairQuestion_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("dialogResult");
    QTest::addColumn<bool>("repaired");

    // The dialog result is Accepted although no dialog should appear: if one were opened after
    // "Non", it would be accepted and the unchanged-frame check could catch it.
    QTest::newRow("non-leaves-everything") << Kind::DeletedFF8 << false << int(QDialog::Accepted) << false;
    QTest::newRow("oui-then-cancel-leaves-it-deleted")
        << Kind::DeletedFF8 << true << int(QDialog::Rejected) << false;
    QTest::newRow("oui-then-ok-restores-and-changes")
        << Kind::DeletedFF8 << true << int(QDialog::Accepted) << true;
    QTest::newRow("another-game-oui-then-ok-restores-and-changes")
        << Kind::DeletedOtherGame << true << int(QDialog::Accepted) << true;
    QTest::newRow("another-game-non-leaves-everything")
        << Kind::DeletedOtherGame << false << int(QDialog::Accepted) << false;
}

void TestSlotInteraction::repairQuestion()
{
    QFETCH(Kind, kind);
    QFETCH(bool, yes);
    QFETCH(int, dialogResult);
    QFETCH(bool, repaired);

    auto save = makeSave(kind);
    // A copy of the frame before the click, compared byte for byte at the end when nothing should
    // have been repaired.
    const QByteArray frameBefore = save->getMCHeader();
    SaveWidget widget(save.get());
    QSignalSpy changed(&widget, &SaveWidget::changed);
    QSignalSpy released(&widget, &SaveWidget::released);
    prompts->answerYes = yes;
    bool restoreMode = false;
    // Stands in for running the dialog: it inspects the dialog, then returns the row's result as
    // if the user had closed it. It captures locals by reference, so it must not run after this
    // function returns.
    prompts->onExec = [&](QDialog &dialog) {
        // The repair dialog chooses region and code only: the slot header stays hidden.
        for (const QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
            // isHidden reports the group's own hidden flag and so does not depend on the dialog
            // being on screen. If no group has this title, restoreMode stays false and the "Oui"
            // rows fail.
            if (group->title() == QLatin1String("Slot header"))
                restoreMode = group->isHidden();
        }
        return dialogResult;
    };

    ::release(widget, Qt::LeftButton);
    QCOMPARE(prompts->questions.size(), 1);
    QCOMPARE(prompts->questions.at(0).parent, &widget);
    QCOMPARE(prompts->questions.at(0).title, QStringLiteral("Sauvegarde supprimée"));
    QCOMPARE(prompts->questions.at(0).text,
        QStringLiteral("Cette sauvegarde a été supprimée, voulez-vous tenter de la réparer ? "
                       "(succès non garanti)"));
    QCOMPARE(prompts->questionButtons, QStringList({ QStringLiteral("Oui"), QStringLiteral("Non") }));
    QCOMPARE(prompts->dialogs, yes ? QStringList { QStringLiteral("HeaderDialog") } : QStringList());
    QCOMPARE(restoreMode, yes);
    QCOMPARE(released.count(), 0);

    QCOMPARE(changed.count(), repaired ? 1 : 0);
    // A deleted save counts as free. For "Oui" then OK, changed fires once, isFree turns false and
    // the first frame byte becomes StateInUse; for "Oui" then cancel, there is no signal and the
    // frame is as before.
    QCOMPARE(save->isFree(), !repaired);
    if (repaired)
        QCOMPARE(quint8(save->getMCHeader().at(0)), SaveData::StateInUse);
    else
        QCOMPARE(save->getMCHeader(), frameBefore);
}

void TestSlotInteraction::contextMenu_data()
{
    QTest::addColumn<Kind>("kind");
    // The outer list has one entry per menu opened, the inner list its texts in order. An empty
    // outer list therefore means that no menu was opened, not that an empty one was.
    QTest::addColumn<QList<QStringList>>("menus");
    QTest::newRow("ff8-export-and-properties")
        << Kind::FF8 << QList<QStringList> { { exportText, propertiesText } };
    QTest::newRow("other-game-properties-only")
        << Kind::OtherGame << QList<QStringList> { { propertiesText } };
    QTest::newRow("deleted-ff8-no-menu") << Kind::DeletedFF8 << QList<QStringList>();
    QTest::newRow("deleted-other-game-no-menu") << Kind::DeletedOtherGame << QList<QStringList>();
    QTest::newRow("continuation-with-header-no-menu") << Kind::LinkedWithHeader << QList<QStringList>();
    QTest::newRow("continuation-with-ff8-data-no-menu") << Kind::LinkedFF8Data << QList<QStringList>();
    QTest::newRow("free-block-no-menu") << Kind::Free << QList<QStringList>();
    QTest::newRow("invalid-slot-no-menu") << Kind::Invalid << QList<QStringList>();
}

void TestSlotInteraction::contextMenu()
{
    QFETCH(Kind, kind);
    QFETCH(QList<QStringList>, menus);
    auto save = makeSave(kind);
    SaveWidget widget(save.get());
    ::contextMenu(widget);
    // No menuChoice is set here, so the test also checks that showing the menu by itself opens no
    // dialog or file dialog.
    QCOMPARE(prompts->menus, menus);
    QVERIFY(prompts->dialogs.isEmpty());
    QVERIFY(prompts->fileDialogs.isEmpty());
}

void TestSlotInteraction::properties_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("changes");
    QTest::newRow("accepted-emits-changed") << int(QDialog::Accepted) << 1;
    QTest::newRow("closed-emits-nothing") << int(QDialog::Rejected) << 0;
}

void TestSlotInteraction::properties()
{
    QFETCH(int, result);
    QFETCH(int, changes);
    auto save = makeSave(Kind::OtherGame);
    SaveWidget widget(save.get());
    QSignalSpy changed(&widget, &SaveWidget::changed);
    bool fullDialog = false;
    prompts->onExec = [&](QDialog &dialog) {
        for (const QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
            // The opposite of the repair case: the header group must exist and not be hidden.
            // Starting from false makes a missing group fail the test.
            if (group->title() == QLatin1String("Slot header"))
                fullDialog = !group->isHidden();
        }
        return result;
    };
    // Must be set before the event, because the menu is answered while sendEvent is still running.
    prompts->menuChoice = propertiesText;
    ::contextMenu(widget);
    QCOMPARE(prompts->dialogs, QStringList { QStringLiteral("HeaderDialog") });
    QVERIFY(fullDialog);
    QCOMPARE(changed.count(), changes);
}

// "Exporter en sauv. PC..." leaves the writing to the list that shows the open file.
void TestSlotInteraction::exportEntryAsksTheList()
{
    auto save = makeSave(Kind::FF8, 8);
    SaveWidget widget(save.get());
    QSignalSpy asked(&widget, &SaveWidget::exportRequested);
    prompts->menuChoice = exportText;
    ::contextMenu(widget);
    // The widget only passes the request on with its save; the empty lists below show that it
    // opens no file dialog and gives no warning itself.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).value<SaveData *>(), save.get());
    QVERIFY(prompts->fileDialogs.isEmpty());
    QVERIFY(prompts->dialogs.isEmpty());
    QVERIFY(prompts->warnings.isEmpty());
}

void TestSlotInteraction::dragStartsPastTheDragDistance_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("carried");
    QTest::newRow("ff8-save") << Kind::FF8 << true;
    QTest::newRow("other-game") << Kind::OtherGame << true;
    QTest::newRow("deleted-save") << Kind::DeletedFF8 << false;
    QTest::newRow("free-block") << Kind::Free << false;
}

// A save is dragged away once the pointer moved past the platform's drag distance with the
// left button held; a free or deleted block carries nothing.
void TestSlotInteraction::dragStartsPastTheDragDistance()
{
    QFETCH(Kind, kind);
    QFETCH(bool, carried);
    auto save = makeSave(kind);
    SaveWidget widget(save.get());
    QSignalSpy dragged(&widget, &SaveWidget::dragRequested);
    // The press fixes the origin at (20, 20). Three moves follow, and only the last may start a
    // drag: one pixel with the button held, far enough with no button, then far enough with the
    // button held.
    const QPointF start(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, start, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    const QPointF near = start + QPointF(1, 0);
    QMouseEvent small(QEvent::MouseMove, near, near, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &small);
    QCOMPARE(dragged.count(), 0);
    // One pixel more than the platform's distance: with a distance of 10, the pointer lands at
    // (31, 20), 11 pixels from the press.
    const QPointF far = start + QPointF(QApplication::startDragDistance() + 1, 0);
    QMouseEvent noButton(QEvent::MouseMove, far, far, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &noButton);
    QCOMPARE(dragged.count(), 0);
    // For a move, the first button argument is NoButton, as no button changed; the second lists
    // those held, and it is the sole difference from the previous event.
    QMouseEvent moved(QEvent::MouseMove, far, far, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &moved);
    QCOMPARE(dragged.count(), carried ? 1 : 0);
    if (carried)
        QCOMPARE(dragged.at(0).at(0).value<SaveData *>(), save.get());
}

// Generates main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestSlotInteraction)
#include "tst_slotinteraction.moc"

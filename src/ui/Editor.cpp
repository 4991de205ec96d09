/*
 * Edits one save at a time on a copy held in an EditSession, which the pages share along with its
 * undo stack. setSave() loads the copy and fills the pages, sauver() puts it back into the
 * SaveData and emits accepted, and the cancel button just emits rejected. loadedPreview and
 * loadedGameData hold the state last loaded or saved, against which hasUnsavedEdits() compares.
 * The SaveData belongs to others, so closeSave() has to drop it before it is deleted.
 */
#include "Editor.h"

#include "AllEditor.h"
#include "CWEditor.h"
#include "ConfigEditor.h"
#include "DiversEditor.h"
#include "EditSession.h"
#include "GfEditor.h"
#include "ImageCache.h"
#include "ItemEditor.h"
#include "PersoEditor.h"
#include "PlayTime.h"
#include "SaveData.h"
#include "TTriadEditor.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QUndoStack>

namespace {
const QList<QKeySequence> &undoKeys()
{
    static const QList<QKeySequence> keys { QKeySequence(QKeySequence::Undo) };
    return keys;
}

const QList<QKeySequence> &redoKeys()
{
    static const QList<QKeySequence> keys { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
        QKeySequence(Qt::CTRL | Qt::Key_Y) };
    return keys;
}

bool isUndoOrRedoKey(const QKeyEvent *event)
{
    // The whole combination is compared, modifiers included, so Ctrl+Shift+Z is found among the
    // redo keys and not taken for Ctrl+Z.
    const QKeySequence pressed(event->keyCombination());
    return undoKeys().contains(pressed) || redoKeys().contains(pressed);
}
} // namespace

Editor::Editor(QWidget *parent)
    : QWidget(parent)
    , session(new EditSession(this))
{
    sections = new QListWidget(this);
    sections->setObjectName(QStringLiteral("sections"));
    sections->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sections->addItems({ tr("G-Forces"), tr("Personnages"), tr("Objets"), tr("Triple Triad"),
        tr("Chocobo World"), tr("Divers"), tr("Configuration"), tr("HexaEdit") });
    // As wide as its widest row in the language shown, so that no section name is cut.
    constexpr int minimumSectionsWidth = 96;
    // Measured after the rows are added. With a frame of 1, a widest row of 120 gives 122, while
    // one of 80 gives 82 and is raised to 96.
    sections->setFixedWidth(
        qMax(minimumSectionsWidth, sections->sizeHintForColumn(0) + 2 * sections->frameWidth()));

    auto *saveButton = new QPushButton(ImageCache::icon(QStringLiteral("save.png")), tr("&Sauver"), this);
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setShortcut(QKeySequence::Save);
    auto *cancelButton = new QPushButton(tr("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("cancel"));

    // Created without a parent, since addLayout() below hands it to the grid, where it spans the
    // four rows beside the menu, list and buttons.
    stackedLayout = new QStackedLayout;
    auto *grid = new QGridLayout(this);
    grid->addWidget(buildEditMenu(), 0, 0);
    grid->addWidget(sections, 1, 0);
    grid->addWidget(saveButton, 2, 0);
    grid->addWidget(cancelButton, 3, 0);
    grid->addLayout(stackedLayout, 0, 1, 4, 1);

    gfEditor = new GfEditor(this);
    persoEditor = new PersoEditor(this);
    itemEditor = new ItemEditor(this);
    tTriadEditor = new TTriadEditor(this);
    cwEditor = new CWEditor(this);
    diversEditor = new DiversEditor(this);
    configEditor = new ConfigEditor(this);
    allEditor = new AllEditor(this);
    // The pages go in the order of the section names above, because setCurrentSection() uses the
    // row as page index: row 2, "Objets", shows itemEditor. A new section needs its place in both
    // lists.
    for (QWidget *page : std::initializer_list<QWidget *> { gfEditor, persoEditor, itemEditor, tTriadEditor,
             cwEditor, diversEditor, configEditor, allEditor })
        stackedLayout->addWidget(page);

    connect(sections, &QListWidget::currentRowChanged, this, &Editor::setCurrentSection);
    connect(saveButton, &QPushButton::released, this, &Editor::sauver);
    connect(cancelButton, &QPushButton::released, this, &Editor::rejected);
    sections->setCurrentRow(GForces);
    // The session's undo takes Ctrl+Z from the line edits and spin boxes of the pages, whose
    // typing is itself a session step.
    qApp->installEventFilter(this);
}

QToolButton *Editor::buildEditMenu()
{
    // The actions come from the stack itself, so they are enabled and disabled as steps come and
    // go.
    QUndoStack *stack = session->undoStack();
    QAction *undoAction = stack->createUndoAction(this, tr("Annuler", "undo"));
    undoAction->setObjectName(QStringLiteral("undo"));
    undoAction->setShortcuts(undoKeys());
    QAction *redoAction = stack->createRedoAction(this, tr("Rétablir"));
    redoAction->setObjectName(QStringLiteral("redo"));
    redoAction->setShortcuts(redoKeys());
    auto *menu = new QMenu(this);
    for (QAction *action : { undoAction, redoAction }) {
        // This context counts from the widgets that hold the action. Adding it to the editor as
        // well as to the menu makes the keys work while the focus is in any page.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        menu->addAction(action);
    }
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("editMenu"));
    button->setText(tr("Édition"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setMenu(menu);
    return button;
}

QUndoStack *Editor::undoStack() const
{
    return session->undoStack();
}

bool Editor::eventFilter(QObject *watched, QEvent *event)
{
    // A focused text field accepts this event to keep the key for its own undo. Leaving it ignored
    // and stopping it here lets the key go on to the shortcuts. isAncestorOf() is false across
    // windows, so a dialog opened from a page keeps its own undo keys.
    if (event->type() == QEvent::ShortcutOverride && isVisible()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && isAncestorOf(widget) && isUndoOrRedoKey(static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Editor::setSave(SaveData *save)
{
    // The save written from this view comes back with its undo steps, so that a step undone
    // after the save can be saved again.
    const bool savedHere = save == savedSave && session->gameData() == save->getGameData()
        && session->preview() == save->getSavePreview();
    saveData = save;
    savedSave = nullptr;
    const bool japanese = saveData->isJapanese();
    if (!savedHere)
        session->load(saveData->getSavePreview(), saveData->getGameData());
    // Taken when the steps are kept too, so the save counts as unedited as soon as it is shown.
    loadedPreview = session->preview();
    loadedGameData = session->gameData();

    gfEditor->fill(session, japanese);
    persoEditor->fill(session, japanese);
    itemEditor->fill(session);
    tTriadEditor->fill(session);
    cwEditor->fill(session, japanese);
    // frameRate() reads saveData, which therefore has to be set before the pages are filled.
    diversEditor->fill(session, frameRate());
    configEditor->fill(session);
    allEditor->fill(session);

    // Set before updateMode(), which would otherwise store the mode and return without applying it
    // to the pages.
    loaded = true;
    updateMode(advanced);
}

void Editor::sauver()
{
    if (!saveData)
        return;
    // A level or EXP value still being typed counts as typed.
    gfEditor->finishTyping();
    persoEditor->finishTyping();
    // Read from the session only after finishTyping(), or the value still being typed would be
    // missing from the save.
    saveData->setGameData(session->gameData());
    saveData->setSavePreview(session->preview());
    savedSave = saveData;
    // The steps stay on the stack and only the clean mark moves, so they can still be undone after
    // saving.
    session->undoStack()->setClean();
    loadedPreview = session->preview();
    loadedGameData = session->gameData();
    // Emitted last, so that a receiver finds the save filled and may call setSave() at once.
    emit accepted();
}

bool Editor::hasUnsavedEdits()
{
    if (!loaded)
        return false;
    gfEditor->finishTyping();
    persoEditor->finishTyping();
    // The contents are compared, not the undo stack: a value changed and then set back by hand
    // does not count as an edit.
    return session->preview() != loadedPreview || session->gameData() != loadedGameData;
}

void Editor::updateMode(bool on)
{
    // Kept even with no save loaded; setSave() applies it later.
    advanced = on;
    if (!loaded)
        return;
    sections->item(HexaEdit)->setHidden(!advanced);
    // Hiding a row does not deselect it, so the hex page would stay in view without its entry in
    // the list. Hidden rows keep their number, and the match of rows and pages holds.
    if (!advanced && sections->currentRow() == HexaEdit)
        sections->setCurrentRow(GForces);
    gfEditor->updateMode(advanced);
    persoEditor->updateMode(advanced);
    diversEditor->updateMode(advanced);
    configEditor->updateMode(advanced);
}

quint32 Editor::frameRate() const
{
    return PlayTime::rateFor(forcedFrameRate, saveData ? quint32(saveData->freq()) : 0);
}

void Editor::dropEdits()
{
    // Makes the next setSave() load the session afresh, even for the same save. Clearing the stack
    // undoes nothing: the session keeps its values until then.
    savedSave = nullptr;
    session->undoStack()->clear();
}

void Editor::closeSave()
{
    saveData = nullptr;
    savedSave = nullptr;
    session->undoStack()->clear();
    // From here on hasUnsavedEdits() answers false and sauver() does nothing, until another save
    // is set.
    loaded = false;
}

void Editor::setForcedFrameRate(quint32 rate)
{
    // Remembered without a save as well, since setSave() passes the rate on when it fills the
    // page.
    forcedFrameRate = rate;
    if (loaded)
        diversEditor->setFrameRate(frameRate());
}

void Editor::setCurrentSection(int id)
{
    // The list reports row -1 when no row is current; the page shown then stays.
    if (id >= 0 && id < SectionCount)
        stackedLayout->setCurrentIndex(id);
}

#pragma once

#include "GameData.h"

#include <QWidget>

class AllEditor;
class CWEditor;
class ConfigEditor;
class DiversEditor;
class EditSession;
class GfEditor;
class ItemEditor;
class PersoEditor;
class QListWidget;
class QPushButton;
class QStackedLayout;
class QToolButton;
class QUndoStack;
class SaveData;
class TTriadEditor;

// The edit view: a list of sections beside the page of the current one. Its pages and the
// hexadecimal view edit one edit session, the editable copy of a save's preview and
// game-state blocks; "&Sauver" writes exactly the session's bytes into the save, "Annuler"
// drops them. Every edit is a step of the session's undo stack, which the "Édition" menu and
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo and redo. A save keeps the steps for the next time
// the same save is opened; "Annuler", once the window has the user's agreement, drops them.
class Editor : public QWidget
{
    Q_OBJECT
public:
    enum Section {
        GForces,
        Personnages,
        Objets,
        TripleTriad,
        ChocoboWorld,
        Divers,
        Configuration,
        HexaEdit,
        SectionCount
    };

    explicit Editor(QWidget *parent = nullptr);

    // Loads the save's blocks into the session and shows them on every page; the current
    // section stays.
    void setSave(SaveData *saveData);
    // Forgets the save, whose file is about to close.
    void closeSave();
    // Forgets the edits' steps, as "Annuler" once the user agreed to drop the edits: the
    // save opened next is loaded afresh.
    void dropEdits();
    // Whether the session holds bytes the save does not have yet; a value still being typed
    // counts as typed.
    bool hasUnsavedEdits();
    // Shows "HexaEdit" and the pages' advanced fields only in advanced mode, from now on and
    // for the saves opened next.
    void updateMode(bool advanced);
    // The rate the play time is shown at: 50 or 60 forced on every save, or 0 for each
    // save's own; the page of the save shown follows at once.
    void setForcedFrameRate(quint32 rate);
    QUndoStack *undoStack() const;

signals:
    void accepted();
    void rejected();

public slots:
    void setCurrentSection(int id);
    void sauver();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    quint32 frameRate() const;
    QToolButton *buildEditMenu();

    EditSession *session;
    GfEditor *gfEditor;
    PersoEditor *persoEditor;
    ItemEditor *itemEditor;
    TTriadEditor *tTriadEditor;
    CWEditor *cwEditor;
    DiversEditor *diversEditor;
    ConfigEditor *configEditor;
    AllEditor *allEditor;
    QStackedLayout *stackedLayout;
    QListWidget *sections;
    SaveData *saveData = nullptr;
    // The save last written from this view, whose steps stay on the stack.
    SaveData *savedSave = nullptr;
    // The blocks as the session took them from the save, or as last handed back to it.
    SavePreview loadedPreview;
    GameData loadedGameData;
    quint32 forcedFrameRate = 0;
    bool advanced = false;
    bool loaded = false;
};

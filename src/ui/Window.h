#pragma once

#include "Prompts.h"
#include "SaveData.h"

#include <QSet>
#include <QWidget>

#include <memory>

class Editor;
class QAction;
class QDialog;
class QListWidget;
class QMimeData;
class QMenu;
class QMenuBar;
class QStackedLayout;
class QStatusBar;
class Savecard;
class Settings;
class SlotList;
class StartPage;

// A top-level window over one open file: the menus, the page stack (the start page while
// no file is open, the open file's slot list, the edit view), the status bar, the file
// flows, the card's undo and the copy of saves between windows, the settings menus, the
// title and the window geometry. Several windows share the application's settings.
class Window : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MinimumWidth = 768;
    static constexpr int MinimumHeight = 502;
    // Tall enough for five slots under the menus and over the status bar.
    static constexpr int DefaultHeight = 620;

    explicit Window(Settings &settings, QWidget *parent = nullptr);
    ~Window() override;

    // Opens path in place of the open file, whatever that holds: the menus ask first.
    void openFile(const QString &path);
    // Opens path from the event loop, as the command line asks; until then the window shows
    // no start page.
    void openOnStart(const QString &path);
    void updateTitle(bool withSlot);
    void fillRecentMenu();
    // Fills "Sauvegardes du PC" with the save folders of the 2013 and Remastered releases
    // found on this machine, from the user's home folder.
    void fillPcSavesMenu();
    QMenu *pcSavesMenu() const { return menuPcSaves; }
    // The slot chooser of a PC save folder: the chosen rows, empty when cancelled.
    QList<int> selectSlots(bool multiple);

    // The open file, or none.
    Savecard *savecard() const { return saves.get(); }
    // The slot list showing the open file, or none.
    SlotList *slotList() const { return slotView; }
    // Whether the edit view is the page showing.
    bool isEditing() const;
    // Whether closing the file now loses something: edits in the edit view not yet saved,
    // or an accepted edit whose write failed.
    bool hasUnsavedChanges();

    // Tells in the status bar what just happened, until the next message.
    void showStatus(const QString &message);

    // The about box, built but not shown.
    QDialog *aboutDialog();

    // The folder searched for "orvane_*.qm": translationFolder() unless tests set
    // another one (an empty folder restores it).
    static void setLanguageFolder(const QString &folder);
    static QString languageFolder();

    static QString productName();
    static QString productVersion();

public slots:
    void editView(SaveData *saveData);
    void saveView();
    void slot1();
    void slot2();
    void open(quint8 slot);
    void open();
    // Opens slot (1 or 2) of a 2013 or Remastered save folder.
    void openPcSaveFolder(const QString &path, int slot);
    void closeFile();
    void reload();
    void openRecentFile(QAction *action);
    // "Restaurer une version précédente…": lists the copies kept of the open file, writes the
    // one chosen over it (the current file kept first) and opens it again.
    void restoreBackup();
    // The edit view's "Annuler": back to the slot list once unsaved edits may be dropped.
    void cancelEdit();
    // Writes the open file after an accepted edit; the slot gets its saved mark only when
    // the writer reports success.
    void save();
    // "E&xporter...": true when something was handed to the writers, false when cancelled.
    bool saveAs();
    // "Ouvrir dans une nouvelle fenêtre…": the chosen file in a window of its own.
    void openInNewWindow();
    // "Enregistrer": writes the card's steps in place.
    void saveCard();
    // "Copier": the save under the slot cursor on the clipboard.
    void copySave();
    // "Coller": the clipboard's save into free blocks of the open card.
    void pasteSave();
    // "Importer une sauvegarde…": a single save chosen in a dialog, written into the open card.
    void importSave();
    // Puts the single save at path into free blocks of the open card, as one undoable step of
    // the card; the single save or the card tells the user why it could not.
    void importSaveFile(const QString &path);
    void mode(bool checked);
    void change_frame(QAction *action);
    void font(bool checked);
    void change_language(QAction *action);
    void a_propos();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMenus();
    void buildEditMenu();
    void showStartPage();
    // closeFile() without the start page: for a file opened in its place, and at the end.
    void releaseFile();
    Editor &editWidget();
    QString askFileToOpen();
    void updateCardActions();
    // Puts the carried save into free blocks, or in place of the save of the same name when
    // the user agrees; true when it is a step of the card.
    bool placeSave(const QMimeData &data);
    // A drop of a save from a slot list: a copy, or with move a move from its window.
    void dropSave(const QMimeData &data, bool move);
    // Opens a folder of 2013 or Remastered save files, the slot the user picks when it holds
    // both; false, with nothing opened, for any other path.
    bool openReleaseFolder(const QString &path);
    void fillLanguageMenu();
    void setFileActionsEnabled(bool enabled);
    // Tells whether the in-place write of the open file went through: writtenText has the
    // written file's path as "%1".
    void reportSave(bool written, const QString &writtenText);
    // A memory card is open: it can receive a single save.
    bool canImport() const;
    // Asks "Abandonner les modifications ?" when unsaved is true: true when nothing is lost or
    // the user drops it.
    bool mayDrop(bool unsaved);
    // Opens path as the menus, the recent files and a drop do, once the open file's unsaved
    // changes may be dropped; the open file stays when they may not.
    void openInPlaceOfTheOpenFile(const QString &path, bool slotFolder, int releaseSlot);

    enum class Export { Cancelled, Written, Failed };
    // The export flow behind saveAs(), telling a cancelled export from a failed write.
    Export exportFile();

    Settings &settings;
    QMenuBar *menuBar;
    QAction *actionReload;
    QAction *actionSaveAs;
    QAction *actionImport;
    QAction *actionClose;
    QAction *actionSave;
    QAction *actionCopy;
    QAction *actionPaste;
    QAction *actionUndo;
    QAction *actionRedo;
    QAction *actionRestore;
    QAction *actionMode;
    QAction *actionFont;
    QMenu *menuRecent;
    QMenu *menuFrame;
    QMenu *menuLang;
    QMenu *menuPcSaves;
    QStackedLayout *stackedLayout = nullptr;
    QStatusBar *statusBar;
    // The open file asks its questions over the window.
    FilePromptDialogs filePrompts { this };
    std::unique_ptr<Savecard> saves;
    SlotList *slotView = nullptr;
    // The page shown while no file is open.
    // Both built when first shown: a window started on a file needs neither for its first frame.
    StartPage *placeholder = nullptr;
    Editor *editor = nullptr;
    QString startPath;
    quint8 editedSlot = 0;
    QSet<int> unwrittenSlots; // accepted edits that no write has put into the open file yet
    bool openedAsSlotFolder = false;
    int openedReleaseSlot = 0; // the slot of an open 2013 or Remastered folder, else 0
    bool hasFile = false;
};

/*
 * Drives the main window: a stacked area holding the start page, the slot list of the open card or
 * the editor, between the menus and a status line. Opening goes through openFile(), which releases
 * the previous card, creates a Savecard and puts a SlotList on it; editView() and saveView()
 * switch between list and editor. openedAsSlotFolder and openedReleaseSlot tell openFile() how to
 * read the path, and reload() and restoreBackup() reuse them. Rows point into the card, so
 * releaseFile() destroys the list first. Actions that would lose changes ask through mayDrop().
 */
#include "Window.h"

#include "BackupStore.h"
#include "CardImage.h"
#include "Data.h"
#include "Editor.h"
#include "GameFont.h"
#include "ImageCache.h"
#include "PcSaveDiscovery.h"
#include "PcSaveNames.h"
#include "Prompts.h"
#include "RestoreDialog.h"
#include "SaveData.h"
#include "SaveTransfer.h"
#include "Savecard.h"
#include "Settings.h"
#include "SlotList.h"
#include "StartPage.h"
#include "TranslationFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by the program's windows; while it is empty, languageFolder() falls back to
// translationFolder().
QString languageFolderOverride;

const QString programIcon = QStringLiteral("ico.png");

// Menu texts show "&" as a mnemonic unless it is doubled.
QString menuText(const QString &path)
{
    // replace() works in place, hence the copy: "A&B.mcr" becomes "A&&B.mcr" in the menu while the
    // caller's path stays usable.
    QString text = path;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QString Window::productName()
{
    return QStringLiteral("Orvane");
}

QString Window::productVersion()
{
    return QStringLiteral(ORVANE_VERSION);
}

void Window::setLanguageFolder(const QString &folder)
{
    languageFolderOverride = folder;
}

QString Window::languageFolder()
{
    return languageFolderOverride.isEmpty() ? translationFolder() : languageFolderOverride;
}

// No page is created here: the stacked layout stays empty until showEvent() or openFile() fills
// it, so a window that starts with a file need not build the start page.
Window::Window(Settings &settings, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
{
    updateTitle(false);
    setMinimumSize(MinimumWidth, MinimumHeight);
    // The size is applied before the maximized state, so that leaving that state has a normal size
    // to return to.
    resize(settings.value(QStringLiteral("window_size"), QSize(MinimumWidth, DefaultHeight)).toSize());
    if (settings.value(QStringLiteral("window_maximized"), false).toBool())
        setWindowState(Qt::WindowMaximized);
    setWindowIcon(ImageCache::icon(programIcon));
    setAcceptDrops(true);

    // The menus come before the layout because setMenuBar() below needs the finished bar. Code
    // reached from here must therefore not touch stackedLayout or statusBar.
    buildMenus();

    stackedLayout = new QStackedLayout;
    statusBar = new QStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(stackedLayout, 1);
    layout->addWidget(statusBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void Window::showStartPage()
{
    // Created at the first need and then kept. fillRecentMenu() skips the page while it does not
    // exist, so the recent files are handed over here once.
    if (!placeholder) {
        placeholder = new StartPage(this);
        connect(placeholder, &StartPage::openRequested, this, qOverload<>(&Window::open));
        connect(placeholder, &StartPage::recentFileChosen, this, [this](const QString &path) {
            // The flag may still be set from a slot folder opened earlier, and openFile() would
            // then read this file as a folder. No question about unsaved changes is needed, as the
            // page stands in for an open file.
            openedAsSlotFolder = false;
            openFile(path);
        });
        placeholder->setRecentFiles(settings.recentFiles());
        stackedLayout->addWidget(placeholder);
    }
    stackedLayout->setCurrentWidget(placeholder);
}

Editor &Window::editWidget()
{
    // One editor serves every save: it is built at the first edit and only hidden afterwards. Code
    // that must not create it tests the editor pointer instead of calling this.
    if (!editor) {
        editor = new Editor(this);
        editor->hide();
        connect(editor, &Editor::accepted, this, &Window::save);
        connect(editor, &Editor::rejected, this, &Window::cancelEdit);
        stackedLayout->addWidget(editor);
    }
    return *editor;
}

void Window::openOnStart(const QString &path)
{
    startPath = path;
    // The zero timer opens the file once the event loop runs. Until then startPath keeps
    // showEvent() from putting up the start page; the exchange empties it before the file is
    // opened.
    QTimer::singleShot(0, this, [this] { openFile(std::exchange(startPath, QString())); });
}

void Window::showStatus(const QString &message)
{
    statusBar->showMessage(message);
}

void Window::buildMenus()
{
    menuBar = new QMenuBar(this);

    QMenu *menu = menuBar->addMenu(tr("&Fichier"));
    QAction *action = menu->addAction(
        ImageCache::icon(QStringLiteral("open.png")), tr("&Ouvrir..."), this, qOverload<>(&Window::open));
    action->setShortcut(QKeySequence::Open);
    menu->addAction(tr("Ouvrir dans une nouvelle fenêtre…"), this, &Window::openInNewWindow);
    actionSave = menu->addAction(tr("&Enregistrer"), this, &Window::saveCard);
    actionSave->setShortcut(QKeySequence::Save);
    actionSave->setEnabled(false);
    actionReload = menu->addAction(tr("&Recharger depuis le disque"), this, &Window::reload);
    actionReload->setShortcut(QKeySequence::Refresh);
    actionSaveAs = menu->addAction(tr("E&xporter..."), this, &Window::saveAs);
    actionSaveAs->setShortcut(QKeySequence::SaveAs);
    actionImport = menu->addAction(tr("Importer une sauvegarde…"), this, &Window::importSave);
    actionRestore = menu->addAction(tr("Restaurer une version précédente…"), this, &Window::restoreBackup);
    menuRecent = menu->addMenu(tr("&Ouverts récemment"));
    fillRecentMenu();
    connect(menuRecent, &QMenu::triggered, this, &Window::openRecentFile);
    menu->addSeparator();
    actionClose = menu->addAction(tr("&Fermer"), this, [this] {
        if (mayDrop(hasUnsavedChanges()))
            closeFile();
    });
    actionClose->setShortcut(QKeySequence::Close);
    action = menu->addAction(tr("&Quitter"), this, &QWidget::close);
    action->setShortcut(QKeySequence::Quit);
    buildEditMenu();
    // Comes after buildEditMenu(), because it also sets the state of the copy, paste, undo and
    // redo actions made there.
    setFileActionsEnabled(false);

    // Decided once, when the menus are built; open() checks the game's path again before using it.
    const bool hasGame = !settings.gamePath().isEmpty();
    menuBar->addAction(tr("Slot &1"), this, &Window::slot1)->setEnabled(hasGame);
    menuBar->addAction(tr("Slot &2"), this, &Window::slot2)->setEnabled(hasGame);
    // Searched when it opens: a Steam library may have been added since the start.
    menuPcSaves = menuBar->addMenu(tr("Sauvegardes du PC"));
    connect(menuPcSaves, &QMenu::aboutToShow, this, &Window::fillPcSavesMenu);

    menu = menuBar->addMenu(tr("&Paramètres"));
    actionMode = menu->addAction(tr("Mode Avancé"), this, &Window::mode);
    actionMode->setCheckable(true);
    actionMode->setChecked(settings.advancedMode());

    menuFrame = menu->addMenu(tr("Images par seconde"));
    // Exactly one entry starts checked: forcedFrameRate() is 0 while the automatic setting is on,
    // and otherwise either 50 or 60. The number stored in each action is what change_frame()
    // receives.
    const struct
    {
        QString text;
        int rate;
        bool checked;
    } rates[] = {
        { tr("Auto"), 0, settings.frameRateAuto() },
        { tr("NTSC/PC (60 images/s)"), 60, settings.forcedFrameRate() == 60 },
        { tr("PAL (50 images/s)"), 50, settings.forcedFrameRate() == 50 },
    };
    for (const auto &rate : rates) {
        action = menuFrame->addAction(rate.text);
        action->setData(rate.rate);
        action->setCheckable(true);
        action->setChecked(rate.checked);
    }
    connect(menuFrame, &QMenu::triggered, this, &Window::change_frame);

    actionFont = menu->addAction(tr("Police haute résolution"), this, &Window::font);
    actionFont->setCheckable(true);
    actionFont->setChecked(!settings.stringValue(QStringLiteral("font")).isEmpty());

    menuLang = menu->addMenu(tr("&Langues"));
    fillLanguageMenu();
    connect(menuLang, &QMenu::triggered, this, &Window::change_language);

    menuBar->addAction(tr("?"), this, &Window::a_propos);
}

void Window::buildEditMenu()
{
    QMenu *menu = menuBar->addMenu(tr("&Édition"));
    // The second argument of tr() sets this "Annuler" (undo) apart from the "Annuler" that refuses
    // in mayDrop(), so a translation can use two different words.
    actionUndo = menu->addAction(tr("Annuler", "undo"), this, [this] {
        // The action outlives the card, so the handler checks that one is open before reaching for
        // its history.
        if (saves)
            saves->undoStack().undo();
    });
    actionUndo->setShortcut(QKeySequence::Undo);
    actionRedo = menu->addAction(tr("Rétablir"), this, [this] {
        if (saves)
            saves->undoStack().redo();
    });
    // Ctrl+Y is added to the platform's own redo keys, which do not include it everywhere.
    actionRedo->setShortcuts({ QKeySequence(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    menu->addSeparator();
    actionCopy = menu->addAction(tr("Copier"), this, &Window::copySave);
    actionCopy->setShortcut(QKeySequence::Copy);
    actionPaste = menu->addAction(tr("Coller"), this, &Window::pasteSave);
    actionPaste->setShortcut(QKeySequence::Paste);
}

void Window::fillPcSavesMenu()
{
    // Runs each time the menu is about to show, so the entries of the previous search go first.
    menuPcSaves->clear();
    const QList<PcSaveDiscovery::SaveFolder> found = PcSaveDiscovery::find(
        QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (found.isEmpty())
        menuPcSaves->addAction(tr("Aucun dossier de sauvegardes trouvé"))->setEnabled(false);
    // Within this loop saves is a folder that was found and hides the member of the same name,
    // which is the open card.
    for (const PcSaveDiscovery::SaveFolder &saves : found) {
        const QString release
            = saves.release == PcSaveDiscovery::Release::Release2013 ? tr("Édition 2013") : tr("Remastered");
        // A folder holds both of the game's slots: each is an entry of its own.
        for (int slot = 1; slot <= PcSaveNames::SlotCount; ++slot) {
            // The lambda runs after the loop and the list found are gone, so it captures its own
            // copy of the path. That copy is unescaped; only the menu's text gets doubled
            // ampersands.
            const QString path = saves.path;
            menuPcSaves->addAction(tr("%1, slot %2 : %3").arg(release).arg(slot).arg(menuText(path)), this,
                [this, path, slot] { openPcSaveFolder(path, slot); });
        }
        if (QFileInfo::exists(saves.path + QLatin1Char('/') + PcSaveNames::chocoboFileName()))
            menuPcSaves
                ->addAction(tr("%1 : %2 (Chocobo World, laissé tel quel)")
                                .arg(menuText(saves.path), PcSaveNames::chocoboFileName()))
                ->setEnabled(false);
    }
}

void Window::openPcSaveFolder(const QString &path, int slot)
{
    openInPlaceOfTheOpenFile(path, true, slot);
}

// Returns true once the folder is recognised, even if the user then declines to give up unsaved
// changes. dropEvent() relies on this: false means it goes on to open the path as an ordinary
// file.
bool Window::openReleaseFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    // Several files may belong to one slot, so each slot number is listed once. A single number
    // opens without a question; with more, the user chooses between slot 1 and slot 2.
    QList<int> heldSlots;
    for (const QString &name : QDir(path).entryList(QDir::Files)) {
        const std::optional<PcSaveNames::SaveFile> save = PcSaveNames::parse(name);
        if (save && !heldSlots.contains(save->slot))
            heldSlots.append(save->slot);
    }
    if (heldSlots.isEmpty())
        return false;
    int slot = heldSlots.first();
    if (heldSlots.size() > 1)
        slot = Prompts::current().question(this, tr("Dossier de sauvegardes PC"),
                   tr("Ce dossier contient les sauvegardes des deux slots du jeu : lequel ouvrir ?"),
                   tr("Slot 1"), tr("Slot 2"))
            ? 1
            : 2;
    openPcSaveFolder(path, slot);
    return true;
}

void Window::fillLanguageMenu()
{
    const QString lang = settings.languageInUse();
    // The source texts are French, so this entry exists without a translation file.
    QAction *action = menuLang->addAction(tr("Français"));
    action->setData(QStringLiteral("fr"));
    action->setCheckable(true);
    action->setChecked(lang == QLatin1String("fr"));

    const QDir folder(languageFolder());
    const QStringList files = folder.entryList(
        { Settings::translationFilePrefix() + QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = Settings::languageOfTranslationFile(file);
        // Loaded only to read the language's own name and never installed, so the interface's
        // language is unaffected. With "orvane_de.qm" the code stored in the action is "de",
        // whatever name is displayed.
        QTranslator translation;
        QString name;
        if (translation.load(file, folder.path()))
            name = translation.translate("Window", "Français", "Your translation language");
        // A translation without its own language name still gets a readable entry.
        action = menuLang->addAction(name.isEmpty() ? code : name);
        action->setData(code);
        action->setCheckable(true);
        action->setChecked(lang == code);
    }
}

Window::~Window()
{
    // The card and its rows are released first, while the menus, title and status bar that
    // releaseFile() updates still exist.
    releaseFile();
    const bool maximized = windowState() == Qt::WindowMaximized;
    settings.setValue(QStringLiteral("window_maximized"), maximized);
    // A maximized window leaves the stored size alone, so the last normal size survives for the
    // next start.
    if (!maximized)
        settings.setValue(QStringLiteral("window_size"), size());
    settings.saveRecentFiles();
}

bool Window::isEditing() const
{
    // The editor is tested first: updateCardActions() already calls this while the menus are being
    // built, before stackedLayout exists.
    return editor && stackedLayout->currentWidget() == editor;
}

bool Window::hasUnsavedChanges()
{
    // Changes can sit in three places: fields edited but not yet accepted, slots listed as
    // unwritten, and steps the card has not written.
    return (isEditing() && editor->hasUnsavedEdits()) || !unwrittenSlots.isEmpty()
        || (saves && saves->isModified());
}

bool Window::mayDrop(bool unsaved)
{
    // With nothing unsaved no question is asked. Otherwise only answer 0, the first button, lets
    // the caller go on.
    return !unsaved
        || Prompts::current().choice(this, tr("Modifications non enregistrées"),
               tr("Abandonner les modifications ?"), { tr("Abandonner"), tr("Annuler") }, 1)
        == 0;
}

void Window::cancelEdit()
{
    // Only the editor's own edits are at stake here, so steps the card already holds neither cause
    // the question nor get lost.
    if (mayDrop(editor->hasUnsavedEdits())) {
        editor->dropEdits();
        saveView();
    }
}

void Window::setFileActionsEnabled(bool enabled)
{
    actionReload->setEnabled(enabled);
    actionSaveAs->setEnabled(enabled);
    actionImport->setEnabled(enabled && canImport());
    actionClose->setEnabled(enabled);
    actionCopy->setEnabled(enabled);
    actionPaste->setEnabled(enabled);
    actionRestore->setEnabled(enabled);
    // Saving, undo and redo depend on the card's history rather than on a file merely being open,
    // so they are set separately. This also refreshes the title.
    updateCardActions();
}

void Window::updateCardActions()
{
    // Called for every change of the history and also without a card, hence the test of saves in
    // each expression.
    actionSave->setEnabled(saves && saves->isModified());
    // Appends the name of the step to the action's text; without a step the plain word remains.
    const auto named = [](const QString &action, const QString &step) {
        return step.isEmpty() ? action : action + QLatin1Char(' ') + step;
    };
    actionUndo->setEnabled(saves && saves->undoStack().canUndo());
    actionUndo->setText(named(tr("Annuler", "undo"), saves ? saves->undoStack().undoText() : QString()));
    actionRedo->setEnabled(saves && saves->undoStack().canRedo());
    actionRedo->setText(named(tr("Rétablir"), saves ? saves->undoStack().redoText() : QString()));
    updateTitle(isEditing());
}

void Window::openInPlaceOfTheOpenFile(const QString &path, bool slotFolder, int releaseSlot)
{
    // The two members change only after the user has agreed. After a refusal the old file stays
    // open, and reload() still needs the values that describe it.
    if (!mayDrop(hasUnsavedChanges()))
        return;
    openedAsSlotFolder = slotFolder;
    openedReleaseSlot = releaseSlot;
    openFile(path);
}

void Window::openFile(const QString &path)
{
    // cleanPath() also removes a final slash, so a folder given as "/game/Save/Slot1/" is opened
    // and displayed as "/game/Save/Slot1".
    const QString cleaned = QDir::cleanPath(path);
    releaseFile();
    // A release slot counts only together with the folder flag. With slot 0 the flag alone chooses
    // between reading a folder and reading a file.
    saves = openedAsSlotFolder && openedReleaseSlot != 0
        ? std::make_unique<Savecard>(cleaned, filePrompts, Savecard::ReleaseSlot { openedReleaseSlot })
        : std::make_unique<Savecard>(cleaned, filePrompts, openedAsSlotFolder);
    // Set before the card is checked: if opening failed, closeFile() destroys the card only when
    // hasFile is true. The message follows closeFile(), which clears the status line.
    hasFile = true;
    if (!saves->isOk()) {
        closeFile();
        showStatus(tr("Impossible d'ouvrir : %1").arg(cleaned));
        return;
    }
    // The card gets its rate before the rows are built, just as the rows get their style from the
    // same settings.
    saves->setFrameRate(int(settings.forcedFrameRate()));
    // The title, "Enregistrer" and the undo entries follow the card's steps.
    connect(&saves->undoStack(), &CardHistory::changed, this, &Window::updateCardActions);
    slotView = new SlotList(*saves, SlotStyle::from(settings), &settings, this);
    connect(slotView, &SlotList::released, this, &Window::editView);
    // The save the edit view last showed is gone once the slots are read again.
    connect(saves.get(), &Savecard::slotsReplaced, this, [this] {
        if (editor)
            editor->closeSave();
    });
    connect(slotView, &SlotList::reported, this, &Window::showStatus);
    showStatus(tr("Ouvert : %1").arg(cleaned));
    stackedLayout->addWidget(slotView);
    stackedLayout->setCurrentWidget(slotView);
    setFileActionsEnabled(true);
    updateTitle(false);
    // A recent entry is reopened as a file, with the folder flag off, so slot folders are kept out
    // of the list.
    if (!openedAsSlotFolder) {
        settings.addRecentFile(cleaned);
        fillRecentMenu();
    }
}

void Window::open(quint8 slot)
{
    const QString gamePath = settings.gamePath();
    if (slot == 1 || slot == 2) {
        // Without an installed game slots 1 and 2 do nothing, rather than falling through to the
        // file dialog as other values do.
        if (gamePath.isEmpty())
            return;
        openInPlaceOfTheOpenFile(gamePath + QStringLiteral("/Save/Slot%1/").arg(slot), true, 0);
        return;
    }

    const QString answer = askFileToOpen();
    if (!answer.isEmpty())
        openInPlaceOfTheOpenFile(answer, false, 0);
}

QString Window::askFileToOpen()
{
    const QString gamePath = settings.gamePath();
    QString folder = settings.stringValue(QStringLiteral("loadPath"));
    // The game's folder is only a first proposal; once a file has been chosen, the stored folder
    // takes over. Cancelling the dialog leaves the stored folder as it was.
    if (folder.isEmpty() && !gamePath.isEmpty())
        folder = gamePath + QStringLiteral("/Save");
    const QString answer = Prompts::current().openFileName(this, tr("Ouvrir"), folder,
        // The question marks are split so that no "??" trigraph forms.
        tr("Fichiers compatibles (*.mcr *.ddf *.gme *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc "
           "*.sav *.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw save?"
           "? *.ff8 *.mem *.vgs *.vmp);;FF8 PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm "
           "*.bin *.vm1 *.vmc *.sav);;FF8 PC save (save?"
           "? *.ff8);;FF8 vgs memorycard (*.mem *.vgs);;FF8 gme memorycard (*.gme);;FF8 PSN memorycard "
           "(*.vmp);;FF8 PS3 memorycard (*.psv);;Sauvegardes seules (*.mcs *.psx *.mcb *.mcx *.pda "
           "*.raw);;Tous les fichiers (*)"));
    if (!answer.isEmpty())
        settings.setValue(QStringLiteral("loadPath"), Settings::folderOf(answer));
    return answer;
}

void Window::openInNewWindow()
{
    const QString answer = askFileToOpen();
    if (answer.isEmpty())
        return;
    // The window has no parent and deletes itself on closing. It shares this window's settings
    // object, which must outlive both. The current window's file is untouched, so nothing is asked
    // about its changes.
    auto *window = new Window(settings);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->openFile(answer);
}

void Window::saveCard()
{
    if (saves && saves->isModified())
        saves->sauver();
}

void Window::copySave()
{
    // Copying acts on the row under the hover cursor. While the editor is showing, or with the
    // cursor on no row, the slot is -1 and the clipboard keeps its content.
    const int slot = slotView && !isEditing() ? slotView->cursorSlot() : -1;
    if (slot < 0)
        return;
    // The clipboard takes ownership of the data, so it is not deleted here.
    if (QMimeData *data = slotView->saveMimeData(slot))
        QGuiApplication::clipboard()->setMimeData(data);
}

void Window::pasteSave()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!saves || isEditing())
        return;
    if (!data || !data->hasFormat(QLatin1String(SaveTransfer::MimeType))) {
        Prompts::current().warning(
            this, tr("Coller"), tr("Le presse-papiers ne contient pas de sauvegarde."));
        return;
    }
    placeSave(*data);
}

// Puts a carried save on the open card and tells whether it went in. The caller must have checked
// that a card is open. The data may come from another program, so a payload that cannot be read
// ends with a warning and leaves the card alone.
bool Window::placeSave(const QMimeData &data)
{
    const std::optional<CardImage::NewCardSave> save
        = SaveTransfer::readPayload(data.data(QLatin1String(SaveTransfer::MimeType)));
    if (!save) {
        Prompts::current().warning(this, tr("Coller"), tr("La sauvegarde copiée est illisible."));
        return false;
    }
    // A save of the same name is replaced in its own slot, and only if the user agrees; refusing
    // adds no second copy. Slots count from 0, so slot 2 is shown as 3.
    const std::optional<int> sameName = saves->sameNameSave(*save);
    if (!sameName)
        return saves->insertSave(*save);
    if (!Prompts::current().question(this, tr("Sauvegarde du même nom"),
            tr("Le slot %1 contient déjà une sauvegarde du même nom. La remplacer par celle-ci ?")
                .arg(*sameName + 1),
            tr("Remplacer"), tr("Ne pas remplacer")))
        return false;
    return saves->replaceSave(*sameName, *save);
}

void Window::dropSave(const QMimeData &data, bool move)
{
    const auto [sourcePath, slot] = SlotList::sourceOf(data);
    // Only windows of this process can be found. A copy works without a source window, as the data
    // carries the whole save; a move needs one, because the original has to be deleted from that
    // window's card. In the test below placeSave() comes after the refusals, since it changes the
    // card, and a copy ends there.
    Window *source = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<Window *>(widget);
        if (window && window->saves && window->saves->path() == sourcePath)
            source = window;
    }
    // A save moved onto its own card stays where it is.
    if (!saves || (move && (!source || source == this)) || !placeSave(data) || !move)
        return;
    // The save leaves its card only once the other card holds it on disk.
    if (!saves->sauver()) {
        Prompts::current().warning(this, tr("Déplacement"),
            tr("Cette carte n'a pas pu être enregistrée : la sauvegarde reste aussi dans « %1 ».")
                .arg(sourcePath));
        return;
    }
    // The slot is read again and compared with the bytes that were carried, so a save that has
    // changed or given way to another in the meantime is not deleted.
    const std::optional<CardImage::NewCardSave> left = source->saves->takeSave(slot);
    if (left && SaveTransfer::payload(*left) == data.data(QLatin1String(SaveTransfer::MimeType)))
        source->saves->deleteSave(slot);
}

void Window::open()
{
    open(0);
}

void Window::slot1()
{
    open(1);
}

void Window::slot2()
{
    open(2);
}

void Window::openRecentFile(QAction *action)
{
    // The action carries an index rather than a path, because its text is numbered and escaped. An
    // index past the end of the list yields an empty path.
    openInPlaceOfTheOpenFile(settings.recentFiles().value(action->data().toInt()), false, 0);
}

void Window::closeFile()
{
    releaseFile();
    showStartPage();
}

void Window::releaseFile()
{
    // The editor lets go of its save before the card that owns it is destroyed. Like the steps
    // after the hasFile block, this runs without an open file too, so the function can be called
    // repeatedly.
    if (editor) {
        editor->hide();
        editor->closeSave();
    }
    if (hasFile) {
        hasFile = false;
        // The rows show the file's saves: they go first.
        delete slotView;
        slotView = nullptr;
        saves.reset();
        // What was said of the file no longer stands beside the start page.
        statusBar->clearMessage();
    }
    editedSlot = 0;
    // These describe the file just released and must not carry over to the next one.
    unwrittenSlots.clear();
    setFileActionsEnabled(false);
    updateTitle(false);
}

void Window::reload()
{
    if (!mayDrop(hasUnsavedChanges()))
        return;
    // Copied, because closeFile() destroys the card the path comes from. The folder flag and the
    // release slot are left as they are, so the path is reopened in the same manner.
    const QString path = saves ? saves->path() : QString();
    closeFile();
    openFile(path);
    // After a failed opening there is no card, and the error message from openFile() stays
    // visible.
    if (saves)
        showStatus(tr("Rechargé depuis le disque : %1").arg(path));
}

void Window::restoreBackup()
{
    // The question comes first because a restored file is read again from disk at the end, which
    // discards edits and the card's undo history.
    if (!saves || !saves->backupStore() || !mayDrop(hasUnsavedChanges()))
        return;
    const BackupStore &store = *saves->backupStore();
    QStringList files { saves->path() };
    if (openedAsSlotFolder) {
        // In a slot folder every save is a file with backups of its own, so the folder's path
        // gives way to one file name per slot.
        files.clear();
        for (int id = 0; id < CardImage::PcFolderSlots; ++id)
            files.append(saves->dirname() + saves->slotFileName(id));
    }
    QList<RestoreDialog::Entry> entries;
    for (const QString &file : std::as_const(files)) {
        // Each backup is paired with the file it was taken from, which tells restoreBackup() on
        // the card where to write the bytes after the entries have been sorted together.
        for (const BackupStore::Backup &backup : store.backupsOf(file))
            entries.append({ file, backup });
    }
    if (entries.isEmpty()) {
        Prompts::current().information(this, tr("Restaurer une version précédente"),
            tr("Aucune copie de ce fichier n'a été gardée : elle l'est avant chaque écriture qui le "
               "remplace."));
        return;
    }
    // A folder's files are listed newest first all together.
    std::sort(
        entries.begin(), entries.end(), [](const RestoreDialog::Entry &a, const RestoreDialog::Entry &b) {
            return a.backup.taken > b.backup.taken;
        });
    RestoreDialog dialog(entries, this);
    if (Prompts::current().exec(dialog) != QDialog::Accepted || !dialog.chosen())
        return;
    const RestoreDialog::Entry chosen = *dialog.chosen();
    const std::optional<QByteArray> bytes = store.read(chosen.backup);
    if (!bytes) {
        Prompts::current().warning(
            this, tr("Erreur"), tr("La copie ne peut pas être lue.\n%1").arg(chosen.backup.file));
        return;
    }
    if (!saves->restoreBackup(*bytes, chosen.source)) {
        showStatus(tr("Échec de la restauration : %1").arg(chosen.source));
        return;
    }
    // The store belongs to the card, so both are used up to this point; the path is copied before
    // closeFile() destroys them.
    const QString path = saves->path();
    closeFile();
    openFile(path);
    if (saves)
        showStatus(tr("Version précédente restaurée : %1").arg(chosen.source));
}

void Window::editView(SaveData *saveData)
{
    // The menus stay hidden during an edit; saveView() brings them back along with the program's
    // icon.
    menuBar->hide();
    Editor &shown = editWidget();
    shown.show();
    // The mode and the frame rate may have changed while no editor existed, so both are passed on
    // at every opening, before the save is set.
    shown.updateMode(settings.advancedMode());
    shown.setForcedFrameRate(settings.forcedFrameRate());
    shown.setSave(saveData);
    // Set before updateTitle(true), which prints it.
    editedSlot = quint8(saveData->id());
    stackedLayout->setCurrentWidget(&shown);
    updateTitle(true);
    setWindowIcon(QIcon(QPixmap::fromImage(saveData->icon(false))));
}

void Window::saveView()
{
    if (editor)
        editor->hide();
    // Without a list to return to, the start page takes the editor's place.
    if (slotView)
        stackedLayout->setCurrentWidget(slotView);
    else
        showStartPage();
    menuBar->show();
    setWindowIcon(ImageCache::icon(programIcon));
    updateTitle(false);
}

void Window::mode(bool checked)
{
    settings.setValue(QStringLiteral("mode"), checked);
    if (editor)
        editor->updateMode(settings.advancedMode());
}

void Window::change_frame(QAction *action)
{
    // Choosing "Auto" leaves the stored rate alone and only switches the automatic setting on. The
    // settings are written first, because forcedFrameRate() and SlotStyle::from() below read them
    // back.
    if (action->data().toInt() != 0) {
        settings.setValue(QStringLiteral("freq"), action->data());
        settings.setValue(QStringLiteral("freq_auto"), false);
    } else {
        settings.setValue(QStringLiteral("freq_auto"), true);
    }
    // The entries are not an exclusive group, so the others are unchecked by hand. Checking the
    // chosen one afterwards also undoes the toggle when it was already active.
    for (QAction *entry : menuFrame->actions())
        entry->setChecked(false);
    action->setChecked(true);
    if (editor)
        editor->setForcedFrameRate(settings.forcedFrameRate());
    if (hasFile) {
        saves->setFrameRate(int(settings.forcedFrameRate()));
        slotView->setSlotStyle(SlotStyle::from(settings));
        // setSlotStyle() alone repaints nothing; clearing the marks marks every row dirty, so the
        // new style is drawn. The saved marks disappear with it.
        slotView->clearSavedMarks();
    }
}

void Window::font(bool checked)
{
    settings.setValue(QStringLiteral("font"), checked ? QStringLiteral("hr") : QString());
    GameFont::setHighResolution(checked);
    // As in change_frame(), clearing the marks is what makes the rows draw again, here with the
    // other font.
    if (hasFile)
        slotView->clearSavedMarks();
}

void Window::change_language(QAction *action)
{
    const QString lang = action->data().toString();
    settings.setValue(QStringLiteral("lang"), lang);
    for (QAction *entry : menuLang->actions())
        entry->setChecked(false);
    action->setChecked(true);

    QString title = QStringLiteral("Paramètres modifiés");
    QString text = QStringLiteral("Relancez le programme pour que les paramètres prennent effet.");
    // The chosen language is loaded on its own for this message: the interface keeps its
    // language until the program is started again.
    QTranslator chosen;
    if (settings.loadTranslation(chosen, lang, languageFolder())) {
        const QString translatedTitle = chosen.translate("Window", "Paramètres modifiés");
        const QString translatedText
            = chosen.translate("Window", "Relancez le programme pour que les paramètres prennent effet.");
        // A text the translation leaves out stays in French.
        if (!translatedTitle.isEmpty())
            title = translatedTitle;
        if (!translatedText.isEmpty())
            text = translatedText;
    }
    Data::fill();
    Prompts::current().information(this, title, text);
}

// Builds the box with fixed positions, since it has no layout. The Qt version sits in the
// bottom-right corner and the picture is placed from its top edge, so the version label must be
// positioned first. The caller shows the dialog and deletes it.
QDialog *Window::aboutDialog()
{
    constexpr int boxWidth = 224;
    constexpr int boxHeight = 248;
    constexpr int margin = 8; // between the box's edges and the texts along them
    constexpr int gap = 4; // between the picture and the Qt version under it
    constexpr QPoint creditsPos(9, 24);

    auto *about = new QDialog(this, Qt::Dialog | Qt::CustomizeWindowHint);
    about->setFixedSize(boxWidth, boxHeight);

    auto *image = new QLabel(about);
    image->setPixmap(ImageCache::pixmap(QStringLiteral("about.png")));

    QFont font;
    font.setPointSize(12);
    auto *name = new QLabel(QStringLiteral("%1 %2").arg(productName(), productVersion()), about);
    name->setFont(font);
    name->setFixedWidth(200);
    name->setAlignment(Qt::AlignHCenter);

    font.setPointSize(8);
    auto *credits = new QLabel(tr("Par l'équipe Orvane\n"
                                  "Contact : orvane@example.org\n"
                                  "60% modifiable\n"
                                  "\n"
                                  "Merci à nos testeurs et à ceux\n"
                                  "qui ont noté les octets du jeu.\n"
                                  "\n"
                                  "Traductions : l'équipe Orvane"),
        about);
    credits->setFont(font);
    // Across the box, wrapped rather than cut at its right edge.
    credits->setWordWrap(true);
    // 224 - 9 - 8 = 207 pixels. The height is then asked for that width, so a longer translation
    // wraps onto more lines instead of being cut.
    const int creditsWidth = boxWidth - creditsPos.x() - margin;
    credits->setGeometry(QRect(creditsPos, QSize(creditsWidth, credits->heightForWidth(creditsWidth))));

    auto *qtVersion = new QLabel(
        QStringLiteral("<font color=\"#AAA\">Qt %1</font>").arg(QLatin1String(qVersion())), about);
    qtVersion->setFont(font);
    const QSize versionSize = qtVersion->sizeHint();
    qtVersion->move(boxWidth - margin - versionSize.width(), boxHeight - margin - versionSize.height());

    // Under the credits, in the bottom-right corner above the Qt version.
    const QSize imageSize = image->sizeHint();
    image->move(boxWidth - margin - imageSize.width(), qtVersion->y() - gap - imageSize.height());

    auto *close = new QPushButton(tr("Fermer"), about);
    close->move(margin, boxHeight - margin - close->sizeHint().height());
    connect(close, &QPushButton::released, about, &QDialog::close);
    return about;
}

void Window::a_propos()
{
    QDialog *about = aboutDialog();
    Prompts::current().exec(*about);
    // The dialog is a child of the window and would otherwise remain until the window is
    // destroyed, one more for each showing.
    delete about;
}

void Window::updateTitle(bool withSlot)
{
    QString title = QStringLiteral("%1 %2").arg(productName(), productVersion());
    if (saves)
        title += QStringLiteral(" - ") + saves->path();
    // The card holds steps not yet written.
    if (saves && saves->isModified())
        title += QStringLiteral(" *");
    // Slots count from 0 and are shown from 1 with two digits: slot 0 reads "01".
    if (withSlot)
        title += tr(" - slot %1").arg(editedSlot + 1, 2, 10, QLatin1Char('0'));
    setWindowTitle(title);
}

void Window::fillRecentMenu()
{
    menuRecent->clear();
    const QStringList files = settings.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // Both values go into one arg() call, so a path that itself contains "%1" is not
        // substituted again. The number is padded to two characters, which lines up entries 1 to 9
        // with 10.
        QAction *action = menuRecent->addAction(
            tr("%1 : %2").arg(QStringLiteral("%1").arg(i + 1, 2), menuText(files.at(i))));
        action->setData(i);
    }
    menuRecent->setEnabled(!files.isEmpty());
    // The start page shows the same list, but may not exist yet.
    if (placeholder)
        placeholder->setRecentFiles(files);
}

void Window::showEvent(QShowEvent *event)
{
    if (const QScreen *shown = screen()) {
        const QRect area = shown->geometry();
        // On a screen 1920 pixels wide that starts at 0, right() is 1919, so a window 800 wide
        // goes to 959 - 400 = 559.
        move((area.left() + area.right()) / 2 - width() / 2, (area.top() + area.bottom()) / 2 - height() / 2);
    }
    // The start page is left out when a page is already current or when a file from openOnStart()
    // is still waiting.
    if (!stackedLayout->currentWidget() && startPath.isEmpty())
        showStartPage();
    QWidget::showEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    // Closing the edit view goes back to the slot list, as "Annuler" does.
    if (isEditing()) {
        cancelEdit();
        event->ignore();
    } else if (mayDrop(hasUnsavedChanges())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Window::dragEnterEvent(QDragEnterEvent *event)
{
    if (isEditing()) {
        event->ignore();
    } else if (event->mimeData()->hasFormat(QLatin1String(SaveTransfer::MimeType))) {
        // The action is set here so that the pointer shows copy or move during the drag. accept()
        // keeps it, whereas acceptProposedAction() would put the proposed one back.
        event->setDropAction(event->modifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void Window::dropEvent(QDropEvent *event)
{
    if (isEditing()) {
        event->ignore();
        return;
    }
    // A save dragged from a slot list is copied, or moved with Shift; its PSV file is for
    // other programs.
    if (event->mimeData()->hasFormat(QLatin1String(SaveTransfer::MimeType))) {
        // Shift is read again at the drop, since it may have been pressed or released after the
        // drag entered the window.
        const bool move = event->modifiers() & Qt::ShiftModifier;
        event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
        dropSave(*event->mimeData(), move);
        return;
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only local files are opened: a web address's path names no file of this machine.
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        QString path = QDir::cleanPath(urls.first().path());
        // On Windows the path of a file URL reads "/C:/cards/a.mcr" while the root is "C:/", so
        // the leading slash is removed. Where the root is "/", the path already begins with it and
        // stays whole.
        if (!path.startsWith(QDir::rootPath()))
            path.remove(0, 1);
        // A single save dropped on an open card goes into it; any other file is opened.
        if (path.startsWith(QDir::rootPath()) && canImport() && Savecard::isSingleSaveFile(path)) {
            importSaveFile(path);
        } else if (path.startsWith(QDir::rootPath()) && !openReleaseFolder(path)) {
            // Reached only when the path is not a folder of PC saves, because openReleaseFolder()
            // has then neither opened nor asked anything.
            openInPlaceOfTheOpenFile(path, false, 0);
        }
    }
    event->acceptProposedAction();
}

/*
 * Drives the main Window through its menus, start page, drops and slot clicks, and checks its
 * title, its entries, the stored settings and the recent files. Settings and game path live in two
 * ini files of a temporary folder, both emptied before each test run. What a window must find at
 * start-up is therefore stored before it is built. A RecordingPrompts object answers the file
 * dialogs and message boxes and keeps what they were given. The cards a.mcr and b.mcr are written
 * once and shared, so a test that rewrites a card uses a file of its own.
 */
#include "Config.h"
#include "ConfigSettings.h"
#include "Editor.h"
#include "GameFont.h"
#include "HeaderDialog.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "SlotFixtures.h"
#include "SlotList.h"
#include "StartPage.h"
#include "Window.h"
#include "WindowDrops.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <memory>

using namespace SlotFixtures;

using namespace WindowDrops;

namespace {

// Compares the whole text, with its "&" and in French, since no translation is installed. An entry
// that opens a menu is found as well, by that menu's title. Null means no match, and most callers
// use the result directly, so the text has to be exact.
QAction *findAction(const QWidget &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Searches all the descendants of the window, so submenus are found as well as those of the menu
// bar.
QMenu *findMenu(const QWidget &window, const QString &title)
{
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() == title)
            return menu;
    }
    return nullptr;
}

// Lists the entries in menu order. A separator is an action too and gives an empty string, which
// the expected lists must contain at its place.
QStringList texts(const QMenu *menu)
{
    QStringList list;
    for (const QAction *action : menu->actions())
        list.append(action->text());
    return list;
}

// One value per entry, in menu order, so a test sees at once that the right entry is checked and
// that the others are not.
QList<bool> checks(const QMenu *menu)
{
    QList<bool> list;
    for (const QAction *action : menu->actions())
        list.append(action->isChecked());
    return list;
}

// The first ff8Slots rows hold FF8 saves and the remaining rows are left without one, so
// ff8Card(1) has an FF8 save in row 0 but not in row 1.
QByteArray ff8Card(int ff8Slots)
{
    QList<CardSlot> entries;
    for (int i = 0; i < ff8Slots; ++i)
        entries.append({ cardFrame(SaveData::StateInUse), ff8Block(previewBytes(Preview())) });
    return cardImage(entries);
}

// Sends the release straight to the row, which need not be visible. A file must be open, as there
// is no slot list otherwise. On an FF8 save this leads to the edit view, on a deleted one to the
// repair question.
void clickSlot(Window &window, int row)
{
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.slotList()->saveWidget(row), &click);
}

// Calls the handler directly, without a real drag. The file named here does not need to exist,
// since only the entering of the drag is judged and nothing is opened.
bool dragEnterAccepted(DropTarget &window)
{
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/a.mcr")) });
    QDragEnterEvent event(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that a true result can only come from the window accepting the drag.
    event.setAccepted(false);
    window.dragEnterEvent(&event);
    return event.isAccepted();
}

// "?\?" keeps the two question marks from forming a trigraph.
const QString openFilter = QStringLiteral(
    "Fichiers compatibles (*.mcr *.ddf *.gme *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav "
    "*.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw save?\? *.ff8 *.mem *.vgs *.vmp);;FF8 PS memorycard (*.mcr "
    "*.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav);;FF8 PC save (save?\? *.ff8);;FF8 vgs "
    "memorycard (*.mem *.vgs);;FF8 gme memorycard (*.gme);;FF8 PSN memorycard (*.vmp);;FF8 PS3 memorycard "
    "(*.psv);;Sauvegardes seules (*.mcs *.psx *.mcb *.mcx *.pda *.raw);;Tous les fichiers (*)");

} // namespace

// Qt Test runs these slots in the order they are declared, with init() and cleanup() around each
// of them and around each row of a _data table.
class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmpty();
    void gameFolderEnablesSlotEntries_data();
    void gameFolderEnablesSlotEntries();
    void frameRateEntries_data();
    void frameRateEntries();
    void openDialog_data();
    void openDialog();
    void openDialogCancelled();
    void openingSameFileTwiceKeepsOneRecentEntry();
    void recentEntriesAlignNumbers();
    void openRecentEntry();
    void unreadableFileLeavesEmptyList_data();
    void unreadableFileLeavesEmptyList();
    void unsignedFileIsToldOverTheWindow();
    void slotFolderIsNotRecent();
    void reloadReadsTheFileAgain();
    void statusBarTellsWhatHappened();
    void closeFile();
    void startPageWhileNoFileIsOpen();
    void startPageOpensARecentFileInOneClick();
    void startedOnAFileBuildsOnlyWhatItShows_data();
    void startedOnAFileBuildsOnlyWhatItShows();
    void defaultWindowShowsFiveSlots();
    void wideWindowCentresItsPages();
    void editViewAndBack();
    void closeFromEditViewReturnsToList();
    void frameRateOrFontClearsSavedMarks_data();
    void frameRateOrFontClearsSavedMarks();
    void fontSwitchStoresSetting();
    void modeSwitchStoresSetting();
    void dropOpensFile();
    void dropWhileEditingIsIgnored();
    void dropOfWebAddressOpensNothing();
    void languageMenu();
    void languageMenuChecksTheLoadedTranslation_data();
    void languageMenuChecksTheLoadedTranslation();
    void languageChangeMessage_data();
    void languageChangeMessage();
    void aboutBox();
    void aboutBoxTextsClearOfEachOther_data();
    void aboutBoxTextsClearOfEachOther();
    void centredOnShow();
    void geometryStoredOnDestruction_data();
    void geometryStoredOnDestruction();
    void quitEntryCloses();

private:
    // One object passed to nearly all the windows, which can also be asked directly what a menu
    // entry changed. The window keeps using it, so it has to outlive them.
    ConfigSettings settings;
    // Cleaned, because the window's path, its title and the recent files are compared with this as
    // plain text.
    QString path(const QString &name) const { return QDir::cleanPath(dir.filePath(name)); }

    QTemporaryDir dir;
    // Config is given a bare pointer to this store, so it has to stay alive for as long as Config
    // reads the game path from it.
    std::unique_ptr<QSettings> gameStore;
    std::unique_ptr<RecordingPrompts> prompts;
};

void TestWindow::initTestCase()
{
    QVERIFY(dir.isValid());
    // Done before any window is built, so that nothing is read from or written to the user's own
    // settings.
    Config::init(path(QStringLiteral("Orvane.ini")));
    gameStore = std::make_unique<QSettings>(path(QStringLiteral("game.ini")), QSettings::IniFormat);
    Config::setGamePathStore(gameStore.get());
    // Set for all windows at once, before the first one fills its language menu from that folder.
    Window::setLanguageFolder(QStringLiteral(ORVANE_TEST_LANGUAGES));
    // The counts differ on purpose of the slots used later: row 3 can be edited in b.mcr, which
    // has saves in rows 0 to 4, but not in a.mcr, whose saves end at row 2.
    QVERIFY(writeFile(path(QStringLiteral("a.mcr")), ff8Card(3)));
    QVERIFY(writeFile(path(QStringLiteral("b.mcr")), ff8Card(5)));
}

void TestWindow::init()
{
    Config::settings()->clear();
    // The recent files are emptied in their own step, besides the settings.
    Config::clearRecentFiles();
    gameStore->clear();
    // Handed over again once empty, so that no game path of the previous test remains. A test that
    // needs a path writes it to the store and then repeats this call.
    Config::setGamePathStore(gameStore.get());
    prompts = std::make_unique<RecordingPrompts>();
}

void TestWindow::cleanup()
{
    prompts.reset();
}

void TestWindow::startsEmpty()
{
    Window window(settings);
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane 1.5.1"));
    // With no size stored, the window opens 620 high, above its minimum of 502.
    QCOMPARE(window.minimumSize(), QSize(768, 502));
    QCOMPARE(window.size(), QSize(768, 620));
    QVERIFY(!window.savecard());
    QVERIFY(!window.isEditing());
    // The empty string is the separator before the closing entries.
    QCOMPARE(texts(findMenu(window, QStringLiteral("&Fichier"))),
        QStringList({ QStringLiteral("&Ouvrir..."), QStringLiteral("Ouvrir dans une nouvelle fenêtre…"),
            QStringLiteral("&Enregistrer"), QStringLiteral("&Recharger depuis le disque"),
            QStringLiteral("E&xporter..."), QStringLiteral("Importer une sauvegarde…"),
            QStringLiteral("Restaurer une version précédente…"), QStringLiteral("&Ouverts récemment"),
            QString(), QStringLiteral("&Fermer"), QStringLiteral("&Quitter") }));
    const QMenuBar *bar = window.findChild<QMenuBar *>();
    QVERIFY(bar);
    QStringList barEntries;
    for (const QAction *action : bar->actions())
        barEntries.append(action->text());
    QCOMPARE(barEntries,
        QStringList({ QStringLiteral("&Fichier"), QStringLiteral("&Édition"), QStringLiteral("Slot &1"),
            QStringLiteral("Slot &2"), QStringLiteral("Sauvegardes du PC"), QStringLiteral("&Paramètres"),
            QStringLiteral("?") }));
    QVERIFY(findAction(window, QStringLiteral("&Ouvrir..."))->isEnabled());
    QCOMPARE(findAction(window, QStringLiteral("&Ouvrir..."))->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(findAction(window, QStringLiteral("&Quitter"))->shortcut(), QKeySequence(QKeySequence::Quit));
    // These entries act on an open file, so they must be disabled for as long as there is none.
    for (const QString &text :
        { QStringLiteral("&Enregistrer"), QStringLiteral("&Recharger depuis le disque"),
            QStringLiteral("E&xporter..."), QStringLiteral("Restaurer une version précédente…"),
            QStringLiteral("&Fermer"), QStringLiteral("Annuler"), QStringLiteral("Rétablir"),
            QStringLiteral("Copier"), QStringLiteral("Coller") })
        QVERIFY2(!findAction(window, text)->isEnabled(), qPrintable(text));
    QVERIFY(!findMenu(window, QStringLiteral("&Ouverts récemment"))->isEnabled());
    QVERIFY(!findAction(window, QStringLiteral("Mode Avancé"))->isChecked());
    QVERIFY(!findAction(window, QStringLiteral("Police haute résolution"))->isChecked());
}

void TestWindow::gameFolderEnablesSlotEntries_data()
{
    QTest::addColumn<QString>("gamePath");
    QTest::newRow("no-game-installed") << QString();
    QTest::newRow("game-installed") << QStringLiteral("/games/ff8");
}

void TestWindow::gameFolderEnablesSlotEntries()
{
    QFETCH(QString, gamePath);
    // Written before the store is handed to Config and before the window is built, since the slot
    // entries are already enabled or disabled when the window appears.
    if (!gamePath.isEmpty())
        gameStore->setValue(QStringLiteral("1.00/AppPath"), gamePath);
    Config::setGamePathStore(gameStore.get());
    Window window(settings);
    QCOMPARE(findAction(window, QStringLiteral("Slot &1"))->isEnabled(), !gamePath.isEmpty());
    QCOMPARE(findAction(window, QStringLiteral("Slot &2"))->isEnabled(), !gamePath.isEmpty());
    // Without a game, the slot entries open nothing.
    window.slot1();
    // The folder of the second row need not exist: with a game path known, the slot still opens as
    // a card object. Without one, the direct call must do nothing, even though it bypasses the
    // disabled entry.
    QCOMPARE(window.savecard() != nullptr, !gamePath.isEmpty());
}

// An invalid QVariant means that the key is not stored at all, which is different from storing
// false or 0.
void TestWindow::frameRateEntries_data()
{
    QTest::addColumn<QVariant>("freqAuto");
    QTest::addColumn<QVariant>("freq");
    QTest::addColumn<QList<bool>>("checked");
    QTest::newRow("nothing-stored-is-auto") << QVariant() << QVariant() << QList<bool> { true, false, false };
    QTest::newRow("forced-60") << QVariant(false) << QVariant(60) << QList<bool> { false, true, false };
    QTest::newRow("forced-50") << QVariant(false) << QVariant(50) << QList<bool> { false, false, true };
    // A rate that is neither 50 nor 60 still has to check one entry: 55 checks the 60 one.
    QTest::newRow("forced-55-is-60") << QVariant(false) << QVariant(55) << QList<bool> { false, true, false };
    // The automatic setting wins over a stored rate, so the 50 entry stays unchecked.
    QTest::newRow("auto-with-50-stored")
        << QVariant(true) << QVariant(50) << QList<bool> { true, false, false };
}

void TestWindow::frameRateEntries()
{
    QFETCH(QVariant, freqAuto);
    QFETCH(QVariant, freq);
    QFETCH(QList<bool>, checked);
    if (freqAuto.isValid())
        Config::setValue(QStringLiteral("freq_auto"), freqAuto);
    if (freq.isValid())
        Config::setValue(QStringLiteral("freq"), freq);
    Window window(settings);
    QMenu *menu = findMenu(window, QStringLiteral("Images par seconde"));
    QCOMPARE(texts(menu),
        QStringList({ QStringLiteral("Auto"), QStringLiteral("NTSC/PC (60 images/s)"),
            QStringLiteral("PAL (50 images/s)") }));
    QCOMPARE(checks(menu), checked);

    // Choosing an entry checks it alone, clicking the checked one too.
    menu->actions().at(2)->trigger();
    QCOMPARE(checks(menu), QList<bool>({ false, false, true }));
    QCOMPARE(settings.forcedFrameRate(), 50u);
    menu->actions().at(2)->trigger();
    QCOMPARE(checks(menu), QList<bool>({ false, false, true }));
    menu->actions().at(1)->trigger();
    QCOMPARE(checks(menu), QList<bool>({ false, true, false }));
    QCOMPARE(settings.forcedFrameRate(), 60u);
    QVERIFY(!settings.frameRateAuto());
    menu->actions().at(0)->trigger();
    QCOMPARE(checks(menu), QList<bool>({ true, false, false }));
    QVERIFY(settings.frameRateAuto());
    // Going back to automatic keeps the last forced rate, 60, in the settings.
    QCOMPARE(Config::value(QStringLiteral("freq")).toInt(), 60);
}

void TestWindow::openDialog_data()
{
    QTest::addColumn<QString>("loadPath");
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("startFolder");
    // An empty start folder leaves the choice to the toolkit. The game's folder is used with
    // "/Save" added, and a folder remembered from an earlier opening comes before both.
    QTest::newRow("nothing-known-toolkit-default") << QString() << QString() << QString();
    QTest::newRow("game-save-folder")
        << QString() << QStringLiteral("/games/ff8") << QStringLiteral("/games/ff8/Save");
    QTest::newRow("remembered-folder-first")
        << QStringLiteral("/cards") << QStringLiteral("/games/ff8") << QStringLiteral("/cards");
}

void TestWindow::openDialog()
{
    QFETCH(QString, loadPath);
    QFETCH(QString, gamePath);
    QFETCH(QString, startFolder);
    if (!loadPath.isEmpty())
        Config::setValue(QStringLiteral("loadPath"), loadPath);
    if (!gamePath.isEmpty())
        gameStore->setValue(QStringLiteral("1.00/AppPath"), gamePath);
    Config::setGamePathStore(gameStore.get());

    Window window(settings);
    // The recorder returns this file from the dialog whatever the start folder is, so the folders
    // in the table need not exist.
    prompts->chosenOpenFile = path(QStringLiteral("a.mcr"));
    findAction(window, QStringLiteral("&Ouvrir..."))->trigger();
    QCOMPARE(prompts->openDialogs.size(), 1);
    QCOMPARE(prompts->openDialogs.at(0), QStringList({ QStringLiteral("Ouvrir"), startFolder, openFilter }));
    // The folder of the chosen file replaces the remembered one, and the next dialog would start
    // there.
    QCOMPARE(Config::stringValue(QStringLiteral("loadPath")), dir.path());
    QVERIFY(window.savecard());
    QCOMPARE(window.slotList()->count(), 15);
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("a.mcr")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane 1.5.1 - ") + path(QStringLiteral("a.mcr")));
    for (const QString &text : { QStringLiteral("&Recharger depuis le disque"),
             QStringLiteral("E&xporter..."), QStringLiteral("Restaurer une version précédente…"),
             QStringLiteral("&Fermer"), QStringLiteral("Copier"), QStringLiteral("Coller") })
        QVERIFY2(findAction(window, text)->isEnabled(), qPrintable(text));
    // Nothing changed yet: nothing to write or undo.
    for (const QString &text :
        { QStringLiteral("&Enregistrer"), QStringLiteral("Annuler"), QStringLiteral("Rétablir") })
        QVERIFY2(!findAction(window, text)->isEnabled(), qPrintable(text));
}

void TestWindow::openDialogCancelled()
{
    Config::setValue(QStringLiteral("loadPath"), QStringLiteral("/cards"));
    Window window(settings);
    // Opened directly, not through the dialog, so the remembered folder must still be /cards at
    // the end.
    window.openFile(path(QStringLiteral("a.mcr")));
    // An empty answer is how the recorder cancels the dialog. The file already open has to stay
    // open.
    prompts->chosenOpenFile.clear();
    window.open();
    QCOMPARE(prompts->openDialogs.size(), 1);
    QCOMPARE(Config::stringValue(QStringLiteral("loadPath")), QStringLiteral("/cards"));
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("a.mcr")));
}

void TestWindow::openingSameFileTwiceKeepsOneRecentEntry()
{
    Window window(settings);
    window.openFile(path(QStringLiteral("a.mcr")));
    window.openFile(path(QStringLiteral("b.mcr")));
    // The same file through a path that cleaning makes equal.
    window.openFile(dir.path() + QStringLiteral("/./sub/../a.mcr"));
    // Three openings of two files give two entries. Opening a.mcr again moves it to the front
    // instead of adding it a second time.
    QCOMPARE(Config::recentFileCount(), 2);
    QCOMPARE(Config::recentFile(0), path(QStringLiteral("a.mcr")));
    QCOMPARE(Config::recentFile(1), path(QStringLiteral("b.mcr")));
    QMenu *recent = findMenu(window, QStringLiteral("&Ouverts récemment"));
    QVERIFY(recent->isEnabled());
    QCOMPARE(texts(recent),
        QStringList({ QStringLiteral(" 1 : ") + path(QStringLiteral("a.mcr")),
            QStringLiteral(" 2 : ") + path(QStringLiteral("b.mcr")) }));
    // Each entry carries its index in the recent list, which does not depend on the number or path
    // it shows.
    QCOMPARE(recent->actions().at(1)->data().toInt(), 1);
}

void TestWindow::recentEntriesAlignNumbers()
{
    // Each file added goes to the front, so counting down from 12 leaves file 1 first and file 12
    // last.
    for (int i = 12; i >= 1; --i)
        Config::addRecentFile(QStringLiteral("/cards/%1 & co.mcr").arg(i));
    Window window(settings);
    const QStringList entries = texts(findMenu(window, QStringLiteral("&Ouverts récemment")));
    QCOMPARE(entries.size(), 12);
    // Numbers are padded to two characters, " 1" beside "10", to keep the paths in line. The "&"
    // of the name is doubled, because a menu takes a single one as the mark of a shortcut letter.
    QCOMPARE(entries.at(0), QStringLiteral(" 1 : /cards/1 && co.mcr"));
    QCOMPARE(entries.at(8), QStringLiteral(" 9 : /cards/9 && co.mcr"));
    QCOMPARE(entries.at(9), QStringLiteral("10 : /cards/10 && co.mcr"));
    QCOMPARE(entries.at(11), QStringLiteral("12 : /cards/12 && co.mcr"));
}

void TestWindow::openRecentEntry()
{
    Config::addRecentFile(path(QStringLiteral("b.mcr")));
    Config::addRecentFile(path(QStringLiteral("a.mcr")));
    Window window(settings);
    // b.mcr was added first, so it is the second entry, at index 1. Opening it must move it to the
    // front both in the stored list and in the menu, which is looked up again below.
    findMenu(window, QStringLiteral("&Ouverts récemment"))->actions().at(1)->trigger();
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("b.mcr")));
    QCOMPARE(Config::recentFile(0), path(QStringLiteral("b.mcr")));
    QCOMPARE(texts(findMenu(window, QStringLiteral("&Ouverts récemment"))).at(0),
        QStringLiteral(" 1 : ") + path(QStringLiteral("b.mcr")));
}

void TestWindow::unreadableFileLeavesEmptyList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Empty bytes mean that the file is not written at all, so this row opens a path that does not
    // exist.
    QTest::newRow("missing-card") << QStringLiteral("missing.mcr") << QByteArray();
    QTest::newRow("card-too-short") << QStringLiteral("short.mcr") << QByteArray(1000, 'x');
    // Far longer than the short card above, so that this row is about the name and not about the
    // length.
    QTest::newRow("unknown-extension") << QStringLiteral("card.txt") << QByteArray(131072, '\0');
}

void TestWindow::unreadableFileLeavesEmptyList()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    if (!bytes.isEmpty())
        QVERIFY(writeFile(path(name), bytes));

    Window window(settings);
    // A good file is opened first, so the failure has to close it too: the window must not keep
    // showing the old card under the new name.
    window.openFile(path(QStringLiteral("a.mcr")));
    window.openFile(path(name));
    QCOMPARE(prompts->warnings.size(), 1);
    QCOMPARE(prompts->warnings.at(0).title, QStringLiteral("Erreur"));
    QCOMPARE(prompts->warnings.at(0).parent, &window);
    QVERIFY(!window.savecard());
    QVERIFY(!window.slotList());
    QVERIFY(!window.isEditing());
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane 1.5.1"));
    for (const QString &text :
        { QStringLiteral("&Enregistrer"), QStringLiteral("&Recharger depuis le disque"),
            QStringLiteral("E&xporter..."), QStringLiteral("Restaurer une version précédente…"),
            QStringLiteral("&Fermer"), QStringLiteral("Annuler"), QStringLiteral("Rétablir"),
            QStringLiteral("Copier"), QStringLiteral("Coller") })
        QVERIFY2(!findAction(window, text)->isEnabled(), qPrintable(text));
    // The unreadable file must not enter the recent list, which still holds a.mcr alone.
    QCOMPARE(Config::recentFileCount(), 1);
    QCOMPARE(Config::recentFile(0), path(QStringLiteral("a.mcr")));
}

// The open file's questions are shown over the window.
void TestWindow::unsignedFileIsToldOverTheWindow()
{
    const QString file = path(QStringLiteral("card.vmp"));
    // A .vmp file is its header followed by a whole card. It opens all the same, and the user gets
    // an information box, not a warning.
    QVERIFY(writeFile(file, CardImage::vmpTemplate() + QByteArray(CardImage::CardSize, '\0')));
    Window window(settings);
    window.openFile(file);
    QVERIFY(window.savecard());
    QCOMPARE(prompts->informations.size(), 1);
    QCOMPARE(prompts->informations.at(0).parent, &window);
    QCOMPARE(prompts->informations.at(0).title, QStringLiteral("Signature invalide"));
    QVERIFY(prompts->warnings.isEmpty());
}

void TestWindow::slotFolderIsNotRecent()
{
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("game/Save/Slot2")));
    // save03 belongs to row 2, as the names count from 01. The check on getSaves().at(2) below
    // relies on it.
    QVERIFY(writeFile(path(QStringLiteral("game/Save/Slot2/save03")),
        CardImage::pcSaveFile(ff8Block(previewBytes(Preview())))));
    gameStore->setValue(QStringLiteral("1.00/AppPath"), path(QStringLiteral("game")));
    Config::setGamePathStore(gameStore.get());
    Window window(settings);
    findAction(window, QStringLiteral("Slot &2"))->trigger();
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->type(), Savecard::PcFolder);
    // A PC slot folder gives 30 rows, against 15 for a memory card.
    QCOMPARE(window.slotList()->count(), 30);
    QVERIFY(window.savecard()->getSaves().at(2)->isFF8());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("game/Save/Slot2")));
    // The folder is reached by its own menu entry, so it is left out of the recent files.
    QCOMPARE(Config::recentFileCount(), 0);

    // Reloading keeps reading it as a folder.
    window.reload();
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->type(), Savecard::PcFolder);
    QCOMPARE(Config::recentFileCount(), 0);
}

void TestWindow::reloadReadsTheFileAgain()
{
    const QString file = path(QStringLiteral("reload.mcr"));
    // A file of its own, because it is rewritten while open. Row 1 holds no FF8 save at first and
    // gets one in the second version, which tells whether the disk was read again.
    QVERIFY(writeFile(file, ff8Card(1)));
    Window window(settings);
    window.openFile(file);
    QVERIFY(!window.savecard()->getSaves().at(1)->isFF8());
    QVERIFY(writeFile(file, ff8Card(2)));
    findAction(window, QStringLiteral("&Recharger depuis le disque"))->trigger();
    QVERIFY(window.savecard());
    QVERIFY(window.savecard()->getSaves().at(1)->isFF8());
    QCOMPARE(window.savecard()->path(), file);
    // Reloading does not add a second entry for the same path.
    QCOMPARE(Config::recentFileCount(), 1);
}

void TestWindow::statusBarTellsWhatHappened()
{
    // Row 0 is in use and row 1 is a deleted save, which a click offers to repair.
    QList<CardSlot> entries { { cardFrame(SaveData::StateInUse), ff8Block(previewBytes(Preview())) },
        { cardFrame(SaveData::StateDeleted), ff8Block(previewBytes(Preview())) } };
    const QString file = path(QStringLiteral("deleted.mcr"));
    QVERIFY(writeFile(file, cardImage(entries)));
    Window window(settings);
    const QStatusBar *bar = window.findChild<QStatusBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->currentMessage(), QString());

    window.openFile(file);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Ouvert : ") + file);
    window.reload();
    QCOMPARE(bar->currentMessage(), QStringLiteral("Rechargé depuis le disque : ") + file);

    // What a row does reaches the window's status bar.
    prompts->answerYes = true;
    // Presses "Ok" in the properties dialog that follows the repair question. Without the answer
    // set above, the repair would not get this far.
    prompts->onExec = [](QDialog &dialog) {
        qobject_cast<HeaderDialog *>(&dialog)->save();
        return dialog.result();
    };
    clickSlot(window, 1);
    QVERIFY(!window.savecard()->getSaves().at(1)->isFree());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Sauvegarde réparée"));

    const QString missing = path(QStringLiteral("missing.mcr"));
    window.openFile(missing);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Impossible d'ouvrir : ") + missing);

    // The file is opened again so that there is something to close. Closing must clear the
    // message, not leave the one from the opening.
    window.openFile(file);
    findAction(window, QStringLiteral("&Fermer"))->trigger();
    QCOMPARE(bar->currentMessage(), QString());
}

void TestWindow::closeFile()
{
    Window window(settings);
    window.openFile(path(QStringLiteral("a.mcr")));
    findAction(window, QStringLiteral("&Fermer"))->trigger();
    QVERIFY(!window.savecard());
    QVERIFY(!window.slotList());
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane 1.5.1"));
    QVERIFY(!findAction(window, QStringLiteral("&Fermer"))->isEnabled());
    // Closing a file does not take it out of the recent list.
    QCOMPARE(Config::recentFileCount(), 1);
}

// With no file open the window offers to open one, by its button, a drop or a recent file.
void TestWindow::startPageWhileNoFileIsOpen()
{
    Config::addRecentFile(path(QStringLiteral("b.mcr")));
    Config::addRecentFile(path(QStringLiteral("a.mcr")));
    Window window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *page = window.findChild<StartPage *>();
    QVERIFY(page && page->isVisible());
    auto *openButton = page->findChild<QPushButton *>(QStringLiteral("openCard"));
    QCOMPARE(openButton->text(), QStringLiteral("Ouvrir une carte mémoire…"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("dropHint"))->text(),
        QStringLiteral("ou déposez un fichier ici"));
    const auto shownRecent = [page] {
        QStringList shown;
        const QListWidget *list = page->findChild<QListWidget *>(QStringLiteral("recentFiles"));
        // Testing isVisible() in the loop makes a hidden list count as empty, so this returns what
        // the user can see and not what the widget holds.
        for (int row = 0; list->isVisible() && row < list->count(); ++row)
            shown.append(list->item(row)->text());
        return shown;
    };
    QCOMPARE(shownRecent(), QStringList({ path(QStringLiteral("a.mcr")), path(QStringLiteral("b.mcr")) }));

    // The button runs the open dialog.
    QTest::mouseClick(openButton, Qt::LeftButton);
    QCOMPARE(prompts->openDialogs.size(), 1);
    QVERIFY(page->isVisible());
    prompts->chosenOpenFile = path(QStringLiteral("b.mcr"));
    QTest::mouseClick(openButton, Qt::LeftButton);
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("b.mcr")));
    QVERIFY(!page->isVisible());

    // Back without a file, the page lists the files in their new order.
    window.closeFile();
    // The same page object is used again: it was hidden while the file was open, not destroyed.
    QVERIFY(page->isVisible());
    QCOMPARE(shownRecent(), QStringList({ path(QStringLiteral("b.mcr")), path(QStringLiteral("a.mcr")) }));
}

void TestWindow::startedOnAFileBuildsOnlyWhatItShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("card") << QStringLiteral("a.mcr") << true;
    QTest::newRow("missing file") << QStringLiteral("missing.mcr") << false;
}

// The start page and the edit view are built when first shown: a window started on a card
// shows its slots first, and a file that does not open falls back to the start page.
void TestWindow::startedOnAFileBuildsOnlyWhatItShows()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    Window window(settings);
    // Called before show(), as at program start, so the window knows about the file before it
    // decides which page to build.
    window.openOnStart(path(name));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The opening may finish only once events run, so the test waits until either result is there:
    // a card, or the start page after a failed opening.
    QTRY_COMPARE(window.savecard() != nullptr || window.findChild<StartPage *>() != nullptr, true);
    QCOMPARE(window.savecard() != nullptr, opens);
    // No slot has been clicked, so the edit view must not have been built in either case.
    QVERIFY(!window.findChild<Editor *>());
    if (opens) {
        QVERIFY(!window.findChild<StartPage *>());
        window.closeFile();
    }
    // After a successful opening the page appears only because of the closeFile() above, and after
    // a failed one by itself.
    QTRY_VERIFY(window.findChild<StartPage *>() && window.findChild<StartPage *>()->isVisible());
}

void TestWindow::startPageOpensARecentFileInOneClick()
{
    Window window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<StartPage *>()->findChild<QListWidget *>(QStringLiteral("recentFiles"));
    // There are no recent files yet, so the list is hidden rather than shown empty.
    QVERIFY(!list->isVisible());
    window.openFile(path(QStringLiteral("a.mcr")));
    window.openFile(path(QStringLiteral("b.mcr")));
    window.closeFile();
    QVERIFY(list->isVisible());
    // Clicked twice, as in a double click: the second click must not reach a slot of the file.
    const QPoint entry = list->viewport()->mapTo(&window, list->visualItemRect(list->item(1)).center());
    // Clicking the native window and not the widget lets Qt find the target from the position, as
    // with a real mouse. The second click therefore goes to whatever is there by then.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, entry);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, entry);
    QTRY_VERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("a.mcr")));
    QVERIFY(window.slotList()->isVisible());
    // Waits for as long as a double click may take, so that an edit view opened late by the second
    // click would still be seen.
    QTest::qWait(QApplication::doubleClickInterval());
    QVERIFY(!window.isEditing());
}

void TestWindow::defaultWindowShowsFiveSlots()
{
    // With all fifteen rows filled, the list is longer than the window and has to scroll.
    QVERIFY(writeFile(path(QStringLiteral("full.mcr")), ff8Card(15)));
    Window window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(path(QStringLiteral("full.mcr")));
    QCoreApplication::processEvents();
    const SlotList *list = window.slotList();
    QVERIFY(list->isVisible());
    // The viewport is measured rather than the window, so the room taken by the menu bar and the
    // status bar does not count. The failure message gives the height that was found.
    QVERIFY2(list->viewport()->height() >= 5 * SaveWidget::Height,
        qPrintable(QString::number(list->viewport()->height())));
    QVERIFY(window.findChild<QStatusBar *>()->isVisible());
}

// In a wide window the slots and the start page keep a readable width, in the middle.
void TestWindow::wideWindowCentresItsPages()
{
    Window window(settings);
    window.resize(1800, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both centres are turned into window coordinates, whatever the nesting of the widget.
    const auto centreOf
        = [&window](const QWidget *widget) { return widget->mapTo(&window, widget->rect().center()).x(); };
    const QWidget *openButton = window.findChild<QPushButton *>(QStringLiteral("openCard"));
    // Two pixels are allowed for halves lost in the integer divisions.
    QVERIFY(qAbs(centreOf(openButton) - window.width() / 2) <= 2);

    window.openFile(path(QStringLiteral("b.mcr")));
    QCoreApplication::processEvents();
    const SlotList *list = window.slotList();
    // A vertical scroll bar takes its width from one side only, which shifts the middle of the
    // rows. Its width is therefore used as the tolerance below.
    const int scrollBar = list->verticalScrollBar()->sizeHint().width();
    for (int row = 0; row < list->count(); ++row) {
        const SaveWidget *shown = list->saveWidget(row);
        QVERIFY(shown->width() <= SlotList::MaxRowWidth + scrollBar);
        QVERIFY(shown->width() >= SaveWidget::Width);
        // The panel is drawn inside a row that can be wider than it, so its centre is its left
        // edge plus half its own width, not the centre of the row.
        const int panelCentre
            = shown->mapTo(&window, QPoint(shown->panelLeft() + SaveWidget::Width / 2, 0)).x();
        QVERIFY2(
            qAbs(panelCentre - window.width() / 2) <= scrollBar, qPrintable(QString::number(panelCentre)));
    }
}

void TestWindow::editViewAndBack()
{
    DropTarget window(settings);
    window.show();
    window.openFile(path(QStringLiteral("b.mcr")));
    // Rows count from 0 and the title from 01, so row 3 is shown as "slot 04".
    clickSlot(window, 3);
    QVERIFY(window.isEditing());
    // isHidden() tells whether the menu bar itself was hidden, independently of whether the window
    // is on the screen yet. The test does not wait for that.
    QVERIFY(window.findChild<QMenuBar *>()->isHidden());
    QCOMPARE(window.windowTitle(),
        QStringLiteral("Orvane 1.5.1 - %1 - slot 04").arg(path(QStringLiteral("b.mcr"))));
    // Drags are refused while a save is being edited and accepted again once the list is back, as
    // checked at the end.
    QVERIFY(!dragEnterAccepted(window));

    window.saveView();
    QVERIFY(!window.isEditing());
    QVERIFY(!window.findChild<QMenuBar *>()->isHidden());
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane 1.5.1 - ") + path(QStringLiteral("b.mcr")));
    QVERIFY(window.slotList()->isVisible());
    QVERIFY(dragEnterAccepted(window));
}

void TestWindow::closeFromEditViewReturnsToList()
{
    Window window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(path(QStringLiteral("a.mcr")));
    clickSlot(window, 0);
    QVERIFY(window.isEditing());

    // The first request to close is refused and only leaves the edit view, so close() returns
    // false. A second one, from the list, closes the window.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(!window.isEditing());
    QVERIFY(window.slotList()->isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane 1.5.1 - ") + path(QStringLiteral("a.mcr")));

    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TestWindow::frameRateOrFontClearsSavedMarks_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("frame-rate-pal") << QStringLiteral("PAL (50 images/s)");
    // "Auto" is already the current choice, as the settings are empty. Choosing it again must
    // clear the marks all the same.
    QTest::newRow("frame-rate-auto") << QStringLiteral("Auto");
    QTest::newRow("high-resolution-font") << QStringLiteral("Police haute résolution");
}

void TestWindow::frameRateOrFontClearsSavedMarks()
{
    QFETCH(QString, entry);
    Window window(settings);
    window.openFile(path(QStringLiteral("b.mcr")));
    window.slotList()->setSavedMark(2, true);
    window.slotList()->setSavedMark(4, true);
    findAction(window, entry)->trigger();
    // Every row is checked, not just the marked rows 2 and 4, so the call must also add no mark
    // elsewhere.
    for (int row = 0; row < window.slotList()->count(); ++row)
        QVERIFY2(!window.slotList()->saveWidget(row)->hasSavedMarker(), qPrintable(QString::number(row)));
}

void TestWindow::fontSwitchStoresSetting()
{
    Window window(settings);
    QAction *font = findAction(window, QStringLiteral("Police haute résolution"));
    // The entry is a switch: the first trigger stores "hr" and loads the other sheet, the second
    // stores an empty string and goes back to the first sheet.
    font->trigger();
    QCOMPARE(Config::stringValue(QStringLiteral("font")), QStringLiteral("hr"));
    QCOMPARE(GameFont::fontSheet(), QImage(QStringLiteral(":/images/fonthr.png")));
    font->trigger();
    QCOMPARE(Config::stringValue(QStringLiteral("font")), QString());
    QCOMPARE(GameFont::fontSheet(), QImage(QStringLiteral(":/images/font.png")));

    Config::setValue(QStringLiteral("font"), QStringLiteral("hr"));
    // A second window is needed because the stored font is read when a window is built.
    Window again(settings);
    QVERIFY(findAction(again, QStringLiteral("Police haute résolution"))->isChecked());
    Config::setValue(QStringLiteral("font"), QString());
    // The font choice is shared by the whole program and is not undone by clearing the settings in
    // init(), so it is put back by hand for the tests that follow.
    GameFont::setHighResolution(false);
}

void TestWindow::modeSwitchStoresSetting()
{
    Window window(settings);
    QAction *mode = findAction(window, QStringLiteral("Mode Avancé"));
    // Triggered twice to cover both directions, which also leaves the shared settings object in
    // its normal mode.
    mode->trigger();
    QVERIFY(settings.advancedMode());
    mode->trigger();
    QVERIFY(!settings.advancedMode());
}

void TestWindow::dropOpensFile()
{
    DropTarget window(settings);
    QVERIFY(dragEnterAccepted(window));
    // Two files are dropped and the first one in the list is opened. The order is b then a, so
    // that taking the last one would be noticed.
    QVERIFY(drop(window,
        { QUrl::fromLocalFile(path(QStringLiteral("b.mcr"))),
            QUrl::fromLocalFile(path(QStringLiteral("a.mcr"))) }));
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("b.mcr")));
    QCOMPARE(Config::recentFile(0), path(QStringLiteral("b.mcr")));
}

void TestWindow::dropWhileEditingIsIgnored()
{
    DropTarget window(settings);
    window.openFile(path(QStringLiteral("a.mcr")));
    // Kept only to compare addresses: the refused drop must leave the very same card object open,
    // not one read again from the same path.
    const Savecard *card = window.savecard();
    clickSlot(window, 1);
    QVERIFY(window.isEditing());
    QVERIFY(!drop(window, { QUrl::fromLocalFile(path(QStringLiteral("b.mcr"))) }));
    QVERIFY(window.isEditing());
    QCOMPARE(window.savecard(), card);
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), path(QStringLiteral("a.mcr")));
    QCOMPARE(Config::recentFileCount(), 1);
}

void TestWindow::dropOfWebAddressOpensNothing()
{
    DropTarget window(settings);
    // The path part of this address is that of a card that exists on disk, so a window that looked
    // at the path alone would open it. The drop is accepted, but nothing is opened and nothing is
    // reported.
    QVERIFY(drop(window, { QUrl(QStringLiteral("https://example.org") + path(QStringLiteral("a.mcr"))) }));
    QVERIFY(!window.savecard());
    QVERIFY(prompts->warnings.isEmpty());
}

void TestWindow::languageMenu()
{
    Config::setValue(QStringLiteral("lang"), QStringLiteral("de"));
    Window window(settings);
    QMenu *menu = findMenu(window, QStringLiteral("&Langues"));
    // French comes first although it has no translation file, being the language of the texts in
    // the code. The entry "xx" shows its bare code as its name.
    QCOMPARE(texts(menu),
        QStringList({ QStringLiteral("Français"), QStringLiteral("Deutsch"), QStringLiteral("xx") }));
    QStringList codes;
    for (const QAction *action : menu->actions()) {
        codes.append(action->data().toString());
        QVERIFY(action->isCheckable());
    }
    // The data of an entry is the code stored when it is chosen, apart from the name it shows.
    QCOMPARE(codes, QStringList({ QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("xx") }));
    QCOMPARE(checks(menu), QList<bool>({ false, true, false }));
}

void TestWindow::languageMenuChecksTheLoadedTranslation_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QList<bool>>("checked");
    // Start-up stores nothing when the system locale's translation loads.
    QTest::newRow("system-locale-de_de-finds-de")
        << QString() << QStringLiteral("de_de") << QList<bool>({ false, true, false });
    QTest::newRow("system-locale-xx")
        << QString() << QStringLiteral("xx") << QList<bool>({ false, false, true });
    // A stored regional code with no file of its own falls back to the plain language, so "de_at"
    // checks the German entry.
    QTest::newRow("stored-de_at-finds-de")
        << QStringLiteral("de_at") << QStringLiteral("de_at") << QList<bool>({ false, true, false });
    QTest::newRow("french-has-no-file")
        << QStringLiteral("fr") << QStringLiteral("fr") << QList<bool>({ true, false, false });
}

void TestWindow::languageMenuChecksTheLoadedTranslation()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(QList<bool>, checked);
    if (!stored.isEmpty())
        Config::setValue(QStringLiteral("lang"), stored);
    QTranslator processTranslator;
    // The result is not checked, because the French row has no file to load and is expected to
    // find none.
    Config::loadTranslation(&processTranslator, loaded, QStringLiteral(ORVANE_TEST_LANGUAGES));
    // Settings of its own, tied to the translator above: the menu has to check what was really
    // loaded, even with nothing stored. The translator is declared first so that it outlives them.
    ConfigSettings loadedSettings(&processTranslator);
    Window window(loadedSettings);
    QCOMPARE(checks(findMenu(window, QStringLiteral("&Langues"))), checked);
}

void TestWindow::languageChangeMessage_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The message comes in the language just chosen, though the program still runs in French. A
    // language without these texts, or without a file, falls back to the French ones.
    QTest::newRow("german-translated-message")
        << 1 << QStringLiteral("de") << QStringLiteral("Einstellungen geändert")
        << QStringLiteral("Starten Sie das Programm neu, damit die Einstellungen wirken.");
    QTest::newRow("french-has-no-file")
        << 0 << QStringLiteral("fr") << QStringLiteral("Paramètres modifiés")
        << QStringLiteral("Relancez le programme pour que les paramètres prennent effet.");
    QTest::newRow("translation-without-these-texts")
        << 2 << QStringLiteral("xx") << QStringLiteral("Paramètres modifiés")
        << QStringLiteral("Relancez le programme pour que les paramètres prennent effet.");
}

void TestWindow::languageChangeMessage()
{
    QFETCH(int, entry);
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Window window(settings);
    QMenu *menu = findMenu(window, QStringLiteral("&Langues"));
    menu->actions().at(entry)->trigger();

    QCOMPARE(Config::stringValue(QStringLiteral("lang")), lang);
    // Built with all three entries off and the chosen one on, so the entry that was checked before
    // must have been released.
    QList<bool> expected(3, false);
    expected[entry] = true;
    QCOMPARE(checks(menu), expected);
    QCOMPARE(prompts->informations.size(), 1);
    QCOMPARE(prompts->informations.at(0).parent, &window);
    QCOMPARE(prompts->informations.at(0).title, title);
    QCOMPARE(prompts->informations.at(0).text, text);
}

void TestWindow::aboutBox()
{
    Window window(settings);
    // The window is the parent, but the box is owned here. It is declared after the window and so
    // destroyed before it, which takes it off the parent's list of children and avoids a second
    // deletion.
    std::unique_ptr<QDialog> about(window.aboutDialog());
    QCOMPARE(about->parentWidget(), &window);
    // Size, minimum and maximum are equal: the box cannot be resized, and the positions below can
    // be exact.
    QCOMPARE(about->size(), QSize(224, 248));
    QCOMPARE(about->minimumSize(), QSize(224, 248));
    QCOMPARE(about->maximumSize(), QSize(224, 248));
    QVERIFY(about->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(about->windowFlags() & Qt::WindowTitleHint));

    const QList<QLabel *> labels = about->findChildren<QLabel *>();
    // findChildren() gives direct children in the order they were created, so the indexes stand
    // for the picture, the name, the credits and the Qt version. Creating the labels in another
    // order would break the checks below.
    QCOMPARE(labels.size(), 4);
    // The picture stands in the bottom-right corner, 4 pixels above the Qt version.
    QCOMPARE(labels.at(0)->pos(), QPoint(216 - 89, labels.at(3)->y() - 4 - 86));
    QCOMPARE(labels.at(0)->pixmap().size(), QSize(89, 86));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("Orvane 1.5.1"));
    QCOMPARE(labels.at(1)->pos(), QPoint(0, 0));
    QCOMPARE(labels.at(1)->width(), 200);
    QCOMPARE(labels.at(1)->font().pointSize(), 12);
    QCOMPARE(labels.at(2)->pos(), QPoint(9, 24));
    QCOMPARE(labels.at(2)->font().pointSize(), 8);
    QVERIFY(labels.at(2)->text().contains(QStringLiteral("\n60% modifiable\n")));
    QCOMPARE(labels.at(3)->text(),
        QStringLiteral("<font color=\"#AAA\">Qt %1</font>").arg(QLatin1String(qVersion())));
    // Position plus size gives the bottom-right corner. The box is 224 by 248, so (216, 240)
    // leaves a margin of 8 pixels on both sides, the same as on the left of the button.
    QCOMPARE(
        labels.at(3)->pos() + QPoint(labels.at(3)->sizeHint().width(), labels.at(3)->sizeHint().height()),
        QPoint(216, 240));

    QPushButton *close = about->findChild<QPushButton *>();
    QCOMPARE(close->text(), QStringLiteral("Fermer"));
    QCOMPARE(close->pos(), QPoint(8, 240 - close->sizeHint().height()));
    about->show();
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!about->isVisible());

    // Opened by its entry's own function, the box goes through the recorder, which keeps the class
    // name of the dialog and does not wait for the user.
    window.a_propos();
    QCOMPARE(prompts->dialogs, QStringList { QStringLiteral("QDialog") });
}

void TestWindow::aboutBoxTextsClearOfEachOther_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("french") << QStringLiteral("fr");
    QTest::newRow("english") << QStringLiteral("en");
}

// Each text of the about box is drawn whole inside its label, inside the box, and
// neither the credits nor the product name runs into the picture or another child.
void TestWindow::aboutBoxTextsClearOfEachOther()
{
    QFETCH(QString, lang);
    QTranslator translation;
    // French is the language of the code, so there is no translation to install for it.
    if (lang != QLatin1String("fr")) {
        QVERIFY(Config::loadTranslation(&translation, lang, QStringLiteral(ORVANE_QM_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    Window window(settings);
    std::unique_ptr<QDialog> about(window.aboutDialog());
    // The texts were set while the box was built, so the translator can be taken away at once and
    // the later tests find French again. For French itself nothing was installed and the call has
    // no effect.
    QCoreApplication::removeTranslator(&translation);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));

    const QList<QLabel *> labels = about->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 4);
    const QLabel *picture = labels.at(0);
    QVERIFY(!picture->pixmap().isNull());
    // The area the picture covers is taken from the pixmap, not from the label, which may be
    // larger. The next line makes sure that the label does not cut it.
    const QRect pictureRect(picture->pos(), picture->pixmap().size());
    QVERIFY(picture->geometry().contains(pictureRect));
    const QWidget *close = about->findChild<QPushButton *>();
    QList<QRect> others = { pictureRect, close->geometry(), labels.at(3)->geometry() };
    // Covers the name and the credits, labels 1 and 2. The version label is only an obstacle,
    // already in the list.
    for (int i = 1; i < 3; ++i) {
        const QLabel *label = labels.at(i);
        // The same alignment and wrapping as the label uses, so that the rectangle measured is the
        // one the text takes when drawn.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // contentsRect() is relative to the label. It is moved by the label's position so that all
        // the rectangles are in the coordinates of the box.
        const QRect contents = label->contentsRect().translated(label->pos());
        const QRect text = label->fontMetrics().boundingRect(contents, flags, label->text());
        QVERIFY2(contents.contains(text), qPrintable(label->text()));
        QVERIFY2(about->rect().contains(text), qPrintable(label->text()));
        for (const QRect &other : std::as_const(others))
            QVERIFY2(!text.intersects(other), qPrintable(label->text()));
        // The name joins the obstacles once checked, so the credits are tested against it in the
        // next turn.
        others.append(text);
    }
}

void TestWindow::centredOnShow()
{
    Window window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    // QRect's right() is left + width - 1, so the middle is computed the same way here as expected
    // from the window. On a screen from 0 to 1919 the middle is 959, and a window 768 wide starts
    // at 959 - 384 = 575.
    QCOMPARE(window.pos(),
        QPoint((screen.left() + screen.right()) / 2 - window.width() / 2,
            (screen.top() + screen.bottom()) / 2 - window.height() / 2));
}

void TestWindow::geometryStoredOnDestruction_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal-stores-size") << false;
    QTest::newRow("maximized-keeps-stored-size") << true;
}

void TestWindow::geometryStoredOnDestruction()
{
    QFETCH(bool, maximized);
    // Stored before the window is built, as the size is read at that moment. The check on 900 by
    // 600 inside the block confirms it was used.
    Config::setValue(QStringLiteral("window_size"), QSize(900, 600));
    Config::addRecentFile(path(QStringLiteral("a.mcr")));
    {
        // The inner block ends the window's life before the checks, because its destructor is what
        // writes the size and state.
        Window window(settings);
        QCOMPARE(window.size(), QSize(900, 600));
        window.resize(1000, 700);
        if (maximized)
            window.setWindowState(Qt::WindowMaximized);
    }
    QCOMPARE(Config::value(QStringLiteral("window_maximized")).toBool(), maximized);
    // A maximized window must not store its current size: the 900 by 600 from before is kept, so
    // that there is a normal size to return to.
    QCOMPARE(Config::value(QStringLiteral("window_size")).toSize(),
        maximized ? QSize(900, 600) : QSize(1000, 700));
    QCOMPARE(Config::stringValue(QStringLiteral("recentFile0")), path(QStringLiteral("a.mcr")));
    // The default "absent" would be returned if the key did not exist. Getting an empty string
    // instead shows that the unused entry was written, which removes an older path at that place.
    QCOMPARE(Config::stringValue(QStringLiteral("recentFile1"), QStringLiteral("absent")), QString());

    Config::setValue(QStringLiteral("window_maximized"), true);
    Window again(settings);
    QCOMPARE(again.windowState(), Qt::WindowMaximized);
}

void TestWindow::quitEntryCloses()
{
    Window window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No save is being edited, so a single request is enough to close the window.
    findAction(window, QStringLiteral("&Quitter"))->trigger();
    QVERIFY(!window.isVisible());
}

// Creates the QApplication the widgets need and runs the slots of the class. The moc output is
// included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"

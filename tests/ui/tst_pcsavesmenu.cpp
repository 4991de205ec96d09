/*
 * Makes save folders on disk, fills the window's menu of PC saves and checks which entries it
 * offers and what choosing one opens; the last test drops a folder on the window instead. Every
 * test function, and every data row, starts with its own empty home directory, set through the
 * HOME variable before the window is built. The places of an opened folder are compared as a
 * string of thirty letters, with S where a save lies and E elsewhere.
 */
#include "CardImage.h"
#include "Config.h"
#include "ConfigSettings.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SavecardFixtures.h"
#include "Window.h"
#include "WindowDrops.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SavecardFixtures;

using namespace WindowDrops;

class TestPcSavesMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listsFoldersAndOpensTheChosenSlot();
    void saysWhenNothingIsFound();
    void droppedFolderOpensThePickedSlot_data();
    void droppedFolderOpensThePickedSlot();

private:
    QStringList entries(Window &window) const;
    QAction *entry(Window &window, const QString &text) const;

    // Declared first, hence destroyed last: gameStore, whose file lies in it, writes back and
    // closes before the directory is removed.
    QTemporaryDir dir;
    QString home;
    // Config is given the bare pointer only, so this member must live as long as the tests use
    // Config.
    std::unique_ptr<QSettings> gameStore;
    ConfigSettings settings;
};

void TestPcSavesMenu::initTestCase()
{
    QVERIFY(dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
    gameStore = std::make_unique<QSettings>(dir.filePath(QStringLiteral("game.ini")), QSettings::IniFormat);
    Config::setGamePathStore(gameStore.get());
    // The user folders of the documents folder are read from here: none.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
}

void TestPcSavesMenu::init()
{
    // Data rows call this too: in a full run the three dropped folders get home3, home4 and home5.
    // What an earlier row left stays on disk, but out of reach.
    static int count = 0;
    home = dir.filePath(QStringLiteral("home%1").arg(++count));
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
}

QStringList TestPcSavesMenu::entries(Window &window) const
{
    window.fillPcSavesMenu();
    QStringList texts;
    // The suffix puts the enabled state in the text, so that one list comparison checks names,
    // order and state.
    for (const QAction *action : window.pcSavesMenu()->actions())
        texts.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [off]")));
    return texts;
}

// Searches the menu as entries() last filled it, and returns null when no text matches exactly.
QAction *TestPcSavesMenu::entry(Window &window, const QString &text) const
{
    for (QAction *action : window.pcSavesMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestPcSavesMenu::listsFoldersAndOpensTheChosenSlot()
{
    const QString user = home
        + QStringLiteral(
            "/.local/share/Steam/steamapps/compatdata/39150/pfx/drive_c/users/steamuser/Documents/"
            "Square Enix/FINAL FANTASY VIII Steam/user_12345678");
    const QString remastered = home
        + QStringLiteral("/Documents/My Games/FINAL FANTASY VIII Remastered/Steam/123/game_data/user/saves");
    QVERIFY(QDir().mkpath(user));
    QVERIFY(QDir().mkpath(remastered));
    // Block numbers count from 0 and file names from 1: block 2 is save03.
    const QByteArray third = CardImage::pcSaveFile(ff8Block(2, QByteArray(), 71));
    QVERIFY(writeAll(user + QStringLiteral("/slot2_save03.ff8"), third));
    QVERIFY(writeAll(user + QStringLiteral("/chocorpg.ff8"), "chocobo"));
    QVERIFY(writeAll(remastered + QStringLiteral("/slot1_save01.ff8"), third));

    RecordingPrompts prompts;
    Window window(settings);
    // Canonical paths have their links resolved, as the temporary directory may itself lie behind
    // one. The result is empty for a folder that does not exist, so this comes after mkpath().
    const QString userPath = QFileInfo(user).canonicalFilePath();
    const QString remasteredPath = QFileInfo(remastered).canonicalFilePath();
    // Both slots are offered, though only slot 1 has a file there.
    QStringList expected = {
        QStringLiteral("Remastered, slot 1 : ") + remasteredPath,
        QStringLiteral("Remastered, slot 2 : ") + remasteredPath,
    };
    const QStringList userEntries = {
        QStringLiteral("Édition 2013, slot 1 : ") + userPath,
        QStringLiteral("Édition 2013, slot 2 : ") + userPath,
        userPath + QStringLiteral(" : chocorpg.ff8 (Chocobo World, laissé tel quel) [off]"),
    };
    // The folders come in the order of their paths.
    expected = remasteredPath < userPath ? expected + userEntries : userEntries + expected;
    QCOMPARE(entries(window), expected);

    QAction *slot2 = entry(window, QStringLiteral("Édition 2013, slot 2 : ") + userPath);
    QVERIFY(slot2);
    slot2->trigger();
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), userPath);
    // Two empty places, the save of block 2, then the rest: 2 + 1 + 27 = 30.
    QCOMPARE(kinds(window.savecard()->getSaves()), QStringLiteral("EES") + QString(27, QLatin1Char('E')));

    // Saved from the edit view, the slot goes back into its own file; the folder has no
    // metadata.xml, which the user is told the launcher may mind.
    window.editView(window.savecard()->getSaves().at(2));
    window.save();
    // Nothing was edited, so the same bytes must come back.
    QCOMPARE(readAll(user + QStringLiteral("/slot2_save03.ff8")), third);
    // QDir sorts by name; the list also shows that saving made no further file.
    QCOMPARE(QDir(user).entryList(QDir::Files),
        QStringList({ QStringLiteral("chocorpg.ff8"), QStringLiteral("slot2_save03.ff8") }));
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings.first().title, QStringLiteral("Signature du lanceur"));
}

void TestPcSavesMenu::saysWhenNothingIsFound()
{
    RecordingPrompts prompts;
    Window window(settings);
    QCOMPARE(entries(window), QStringList(QStringLiteral("Aucun dossier de sauvegardes trouvé [off]")));
}

void TestPcSavesMenu::droppedFolderOpensThePickedSlot_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("answerSlot1");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("kinds");
    const QString empty29(29, QLatin1Char('E'));
    const QStringList both = { QStringLiteral("slot1_save01.ff8"), QStringLiteral("slot2_save30.ff8") };
    QTest::newRow("both, slot 1 picked") << both << true << 1 << QStringLiteral("S") + empty29;
    QTest::newRow("both, slot 2 picked") << both << false << 1 << empty29 + QStringLiteral("S");
    // With a single slot no question is expected, so the answer given here must not matter.
    QTest::newRow("slot 2 only") << QStringList(QStringLiteral("slot2_save30.ff8")) << true << 0
                                 << empty29 + QStringLiteral("S");
}

void TestPcSavesMenu::droppedFolderOpensThePickedSlot()
{
    QFETCH(QStringList, files);
    QFETCH(bool, answerSlot1);
    QFETCH(int, questions);
    QFETCH(QString, kinds);
    // The name can be the same in each row because home changes; otherwise the last row would also
    // find the slot 1 file of the rows before.
    const QString folder = home + QStringLiteral("/user_7");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &file : files) {
        const int id = file.startsWith(QLatin1String("slot1")) ? 0 : 29;
        QVERIFY(writeAll(
            folder + QLatin1Char('/') + file, CardImage::pcSaveFile(ff8Block(id, QByteArray(), 72))));
    }

    RecordingPrompts prompts;
    // Set before the drop, during which the question is asked; yes stands for slot 1.
    prompts.answerYes = answerSlot1;
    DropTarget window(settings);
    drop(window, folder);
    QCOMPARE(prompts.questions.size(), questions);
    QVERIFY(window.savecard());
    QCOMPARE(window.savecard()->path(), folder);
    // The fetched column hides the function of the same name, hence the qualified call.
    QCOMPARE(SavecardFixtures::kinds(window.savecard()->getSaves()), kinds);
}

QTEST_MAIN(TestPcSavesMenu)
#include "tst_pcsavesmenu.moc"

/*
 * Checks how the settings layer chooses its file, keeps its values and avoids needless writes,
 * along with the helpers that find the translation folder, the folder of a path and the frame
 * rate. Config works through static calls, so its state outlives a single test; init() therefore
 * points it at a newly numbered ini file and clears the recent list before each test function and
 * each data row. Some tests look past Config at that file, through a QSettings of their own or its
 * inode.
 */
#include "Config.h"
#include "ConfigSettings.h"
#include "PlayTime.h"
#include "TranslationFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void settingsFileFollowsTheProgramFolder_data();
    void settingsFileFollowsTheProgramFolder();
    void readOnlyFolderTakesNoNewFiles();
    void translationsBesideTheProgramComeFirst();
    void forcedFrameRate_data();
    void forcedFrameRate();
    void folderOf_data();
    void folderOf();
    void recentFilesMoveToFrontAndCap();
    void savingRecentFilesEmptiesTheRest();
    void unchangedValuesAreNotWrittenAgain_data();
    void unchangedValuesAreNotWrittenAgain();

private:
    QTemporaryDir dir;
    QString iniPath;
    // Raised before use, so the first file is Orvane1.ini. A repeated name would let values stored
    // by one test show up in the next.
    int iniCount = 0;
};

void TestConfig::initTestCase()
{
    // Standard locations move to test folders, so that AppConfigLocation does not lead to the
    // user's real configuration.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfig::init()
{
    QVERIFY(dir.isValid());
    iniPath = dir.filePath(QStringLiteral("Orvane%1.ini").arg(++iniCount));
    Config::init(iniPath);
    Config::clearRecentFiles();
}

void TestConfig::settingsFileFollowsTheProgramFolder_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("writable");
    QTest::newRow("writable-folder-keeps-them-beside") << true << true;
    QTest::newRow("missing-folder-sends-them-to-the-configuration-folder") << false << false;
}

void TestConfig::settingsFileFollowsTheProgramFolder()
{
    QFETCH(bool, existing);
    QFETCH(bool, writable);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // "gone" is only named, not created, so the probe meets a missing folder. The root is still
    // there to show that the probe did not create it.
    const QString programFolder = existing ? root.path() : root.filePath(QStringLiteral("gone"));

    QCOMPARE(Config::folderTakesNewFiles(programFolder), writable);
    // The probe leaves nothing behind in the program's folder.
    QCOMPARE(
        QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString expected = (writable ? programFolder : configFolder) + QStringLiteral("/tst_config.ini");
    QCOMPARE(Config::settingsFilePath(programFolder, Config::folderTakesNewFiles(programFolder)), expected);
}

void TestConfig::readOnlyFolderTakesNoNewFiles()
{
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders; tst_startup runs the program as another user");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Checked only after write permission is back: a failing QVERIFY returns at once and would
    // leave the folder read-only when QTemporaryDir comes to delete it.
    const bool takesFiles = Config::folderTakesNewFiles(root.path());
    QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(!takesFiles);
}

void TestConfig::translationsBesideTheProgramComeFirst()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programFolder = root.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(programFolder));
    // The expected fallback lies next to bin, under share, although that folder does not exist
    // here.
    QCOMPARE(translationFolder(programFolder), root.filePath(QStringLiteral("share/orvane/translations")));

    QFile translation(programFolder + QStringLiteral("/orvane_en.qm"));
    // Opening for writing creates an empty file, which is enough to switch the answer to the
    // program's folder.
    QVERIFY(translation.open(QIODevice::WriteOnly));
    translation.close();
    QCOMPARE(translationFolder(programFolder), programFolder);
}

void TestConfig::forcedFrameRate_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<quint32>("saveFreq");
    QTest::addColumn<quint32>("expected");
    // With automatic off, saveFreq differs from the expected rate in each row, so returning the
    // save's rate by mistake would show.
    QTest::newRow("forced-55-gives-60") << QVariant(55) << false << 50u << 60u;
    QTest::newRow("forced-50") << QVariant(50) << false << 60u << 50u;
    QTest::newRow("forced-absent-gives-60") << QVariant() << false << 50u << 60u;
    QTest::newRow("auto-keeps-save-rate") << QVariant(60) << true << 50u << 50u;
    QTest::newRow("auto-zero-asks-forced-rate") << QVariant(50) << true << 0u << 0u;
}

void TestConfig::forcedFrameRate()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, automatic);
    QFETCH(quint32, saveFreq);
    QFETCH(quint32, expected);
    // An invalid QVariant stands for an absent key. Nothing is written then, and the fresh ini
    // file from init() has no "freq".
    if (stored.isValid())
        Config::setValue(QStringLiteral("freq"), stored);
    Config::setValue(QStringLiteral("freq_auto"), automatic);
    const ConfigSettings settings;
    QCOMPARE(PlayTime::rateFor(settings.forcedFrameRate(), saveFreq), expected);
    // Zero means that no rate is forced, and rateFor() then falls back on the save's rate:
    // "auto-keeps-save-rate" gives 0 here and 50 above.
    QCOMPARE(settings.forcedFrameRate(), automatic ? 0u : expected);
}

void TestConfig::folderOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file-in-folder") << QStringLiteral("/cards/pc/save01") << QStringLiteral("/cards/pc");
    // The cut is at the last slash, so a file at the root gives an empty text and not "/".
    QTest::newRow("file-at-root") << QStringLiteral("/save01") << QString();
    QTest::newRow("no-slash-kept-whole") << QStringLiteral("save01") << QStringLiteral("save01");
    QTest::newRow("folder-with-trailing-slash") << QStringLiteral("/cards/") << QStringLiteral("/cards");
}

void TestConfig::folderOf()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(Settings::folderOf(path), folder);
}

void TestConfig::recentFilesMoveToFrontAndCap()
{
    // 21 additions against a cap of 20: number 0 drops out, leaving 20 at index 0 and 1 at index
    // 19.
    for (int i = 0; i < 21; ++i)
        Config::addRecentFile(QStringLiteral("/cards/%1.mcr").arg(i));
    QCOMPARE(Config::recentFileCount(), 20);
    QCOMPARE(Config::recentFile(0), QStringLiteral("/cards/20.mcr"));
    QCOMPARE(Config::recentFile(19), QStringLiteral("/cards/1.mcr"));

    // Already listed at index 15, so it moves to the front and the former head slides to index 1.
    Config::addRecentFile(QStringLiteral("/cards/5.mcr"));
    QCOMPARE(Config::recentFileCount(), 20);
    QCOMPARE(Config::recentFile(0), QStringLiteral("/cards/5.mcr"));
    QCOMPARE(Config::recentFile(1), QStringLiteral("/cards/20.mcr"));
}

void TestConfig::savingRecentFilesEmptiesTheRest()
{
    // Old values go straight into the keys without passing through the list, so slots 3 to 19 hold
    // text that saving three entries must empty.
    for (int i = 0; i < 25; ++i)
        Config::setValue(QStringLiteral("recentFile%1").arg(i), QStringLiteral("/old/%1").arg(i));
    // Added in reverse, since each new file goes to the front: "/a" ends at index 0 and "/c" at
    // index 2.
    Config::addRecentFile(QStringLiteral("/c"));
    Config::addRecentFile(QStringLiteral("/b"));
    Config::addRecentFile(QStringLiteral("/a"));
    Config::saveRecentFiles();

    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("recentFile0")).toString(), QStringLiteral("/a"));
    QCOMPARE(ini.value(QStringLiteral("recentFile2")).toString(), QStringLiteral("/c"));
    for (int i = 3; i < 20; ++i)
        QVERIFY2(ini.value(QStringLiteral("recentFile%1").arg(i)).toString().isEmpty(),
            qPrintable(QString::number(i)));

    // With the list emptied first, the count of 3 can come only from the saved keys, and blank
    // slots must not count as entries.
    Config::clearRecentFiles();
    Config::loadRecentFiles();
    QCOMPARE(Config::recentFileCount(), 3);
}

void TestConfig::unchangedValuesAreNotWrittenAgain_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("otherValue");
    QTest::newRow("text") << QVariant(QStringLiteral("fr")) << QVariant(QStringLiteral("en"));
    QTest::newRow("empty text") << QVariant(QString()) << QVariant(QStringLiteral("/cards/a.mcr"));
    // An ini file keeps values as text, so a flag or a number can come back as a string and must
    // still be seen as equal.
    QTest::newRow("flag") << QVariant(false) << QVariant(true);
    QTest::newRow("number") << QVariant(50) << QVariant(60);
    QTest::newRow("size") << QVariant(QSize(768, 620)) << QVariant(QSize(800, 620));
}

static ino_t inodeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Each write replaces the file (a new inode): the window sets its size, language and recent
// files at every start and end, which must not rewrite a file that already holds them.
void TestConfig::unchangedValuesAreNotWrittenAgain()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, otherValue);
    const QString key = QStringLiteral("setting");
    Config::setValue(key, value);
    // Forces the write now; otherwise the file might not exist yet when its inode is taken.
    Config::settings()->sync();
    const ino_t written = inodeOf(iniPath);
    QVERIFY(written != 0);

    Config::init(iniPath);
    QVERIFY(Config::holds(key, value));
    QVERIFY(!Config::holds(key, otherValue));
    Config::setValue(key, value);
    Config::settings()->sync();
    QCOMPARE(inodeOf(iniPath), written);

    // The counterpart: a real change must give a new inode, which proves that the comparison above
    // can detect a write.
    Config::setValue(key, otherValue);
    Config::settings()->sync();
    QVERIFY(inodeOf(iniPath) != written);
    Config::init(iniPath);
    QVERIFY(Config::holds(key, otherValue));
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"

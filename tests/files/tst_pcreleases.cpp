/*
 * Tests the rules that tell save files and user folders by their names, and the search that finds
 * such folders under a home directory. The name tests work on plain strings from tables, without
 * touching the disk. The discovery tests build a fake home with Steam libraries, prefixes and
 * account folders, then compare what find returns with the folders that should count. The path
 * helpers serve both to create folders and to state the expected result, so a wrong spelling in
 * one of them makes find miss a folder.
 */
#include "PcSaveDiscovery.h"
#include "PcSaveNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PcSaveDiscovery;

namespace {

// Creates missing parents too and succeeds if the folder exists, which matters because several
// test paths share their upper parts.
bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

// The parent folder must exist already, as opening creates the file alone. A short or failed write
// gives a count other than the text's size and so returns false.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The spelling is the last part of the path, so a test can ask for "Documents", "My Documents" or
// a wrong place such as "Desktop".
QString prefixDocuments(const QString &library, const QString &appId, const QString &spelling)
{
    return library + QStringLiteral("/steamapps/compatdata/") + appId
        + QStringLiteral("/pfx/drive_c/users/steamuser/") + spelling;
}

QString userFolder(const QString &documents, const QString &name)
{
    return documents + QStringLiteral("/Square Enix/FINAL FANTASY VIII Steam/") + name;
}

// The store and account are separate levels, so accounts of Steam and GOG can lie side by side
// under one documents folder.
QString remasteredSaves(const QString &documents, const QString &store, const QString &account)
{
    return documents + QStringLiteral("/My Games/FINAL FANTASY VIII Remastered/") + store + QLatin1Char('/')
        + account + QStringLiteral("/game_data/user/saves");
}

} // namespace

class TestPcReleases : public QObject
{
    Q_OBJECT
private slots:
    void saveFileNames_data();
    void saveFileNames();
    void namesForSlotAndSave();
    void launcherIdOfFolder_data();
    void launcherIdOfFolder();
    void libraryPathsOfVdf();
    void discoveryOnFakeHome();
    void discoveryOnEmptyHome();
};

// Slot 0 marks a name that must not be parsed; no valid name has that number. The accepted range
// is slots 1 and 2 with saves 01 to 30, always in two digits, and nothing may follow the ending.
void TestPcReleases::saveFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("save");
    QTest::newRow("first") << QStringLiteral("slot1_save01.ff8") << 1 << 1;
    QTest::newRow("last") << QStringLiteral("slot2_save30.ff8") << 2 << 30;
    QTest::newRow("upper case") << QStringLiteral("SLOT2_SAVE07.FF8") << 2 << 7;
    QTest::newRow("save 00") << QStringLiteral("slot1_save00.ff8") << 0 << 0;
    QTest::newRow("save 31") << QStringLiteral("slot1_save31.ff8") << 0 << 0;
    QTest::newRow("slot 3") << QStringLiteral("slot3_save01.ff8") << 0 << 0;
    QTest::newRow("one digit") << QStringLiteral("slot1_save1.ff8") << 0 << 0;
    QTest::newRow("2000 release") << QStringLiteral("save01") << 0 << 0;
    QTest::newRow("chocobo") << QStringLiteral("chocorpg.ff8") << 0 << 0;
    QTest::newRow("longer") << QStringLiteral("slot1_save01.ff8.bak") << 0 << 0;
}

void TestPcReleases::saveFileNames()
{
    QFETCH(QString, name);
    QFETCH(int, slot);
    QFETCH(int, save);
    const std::optional<PcSaveNames::SaveFile> parsed = PcSaveNames::parse(name);
    QCOMPARE(parsed.has_value(), slot != 0);
    if (parsed) {
        QCOMPARE(parsed->slot, slot);
        QCOMPARE(parsed->save, save);
    }
}

// fileName counts slots from 1 but saves from 0, so (2, 29) gives slot2_save30.ff8. parse returns
// 30 for that name, so a parsed number must be lowered by one before it goes back into fileName.
void TestPcReleases::namesForSlotAndSave()
{
    QCOMPARE(PcSaveNames::fileName(1, 0), QStringLiteral("slot1_save01.ff8"));
    QCOMPARE(PcSaveNames::fileName(2, 29), QStringLiteral("slot2_save30.ff8"));
    // Letter case is ignored, but the whole name has to match.
    QVERIFY(PcSaveNames::isChocoboFile(QStringLiteral("ChocoRPG.ff8")));
    QVERIFY(!PcSaveNames::isChocoboFile(QStringLiteral("chocorpg.ff8.bak")));
}

// The id is what follows the last underscore in the folder's own name: user_x_99 gives 99. Parent
// folders don't count, and a closing slash is ignored.
void TestPcReleases::launcherIdOfFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("userFolder");
    QTest::newRow("user folder") << QStringLiteral("/a/b/user_12345678") << QStringLiteral("12345678")
                                 << true;
    QTest::newRow("trailing slash") << QStringLiteral("/a/user_42/") << QStringLiteral("42") << true;
    QTest::newRow("last underscore") << QStringLiteral("/a/user_x_99") << QStringLiteral("99") << true;
    // The two functions part here: the name still counts as a user folder's although it holds no
    // id.
    QTest::newRow("no id") << QStringLiteral("/a/user_") << QString() << true;
    QTest::newRow("no underscore") << QStringLiteral("/a/saves") << QString() << false;
    QTest::newRow("underscore in parent only") << QStringLiteral("/user_1/saves") << QString() << false;
}

void TestPcReleases::launcherIdOfFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, id);
    QFETCH(bool, userFolder);
    QCOMPARE(PcSaveNames::launcherId(folder), id);
    QCOMPARE(PcSaveNames::isUserFolderName(folder), userFolder);
}

void TestPcReleases::libraryPathsOfVdf()
{
    // In the file itself a backslash and a quote inside a string are each escaped by a backslash.
    // The second path is stored as D:\\Games\\Steam \"x\" and must come out as D:\Games\Steam "x".
    // The label and the nested apps must add nothing to the result.
    const QByteArray vdf
        = "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/a/.local/share/Steam\"\n"
          "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"39150\"\t\t\"123\"\n\t\t}\n\t}\n"
          "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"D:\\\\Games\\\\Steam \\\"x\\\"\"\n\t}\n}\n";
    QCOMPARE(libraryPaths(vdf),
        QStringList(
            { QStringLiteral("/home/a/.local/share/Steam"), QStringLiteral("D:\\Games\\Steam \"x\"") }));
    // A file cut inside a string or a key without its value gives what it holds whole.
    QCOMPARE(libraryPaths("\"path\" \"/a"), QStringList(QStringLiteral("/a")));
    QVERIFY(libraryPaths("\"path\"").isEmpty());
}

void TestPcReleases::discoveryOnFakeHome()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.path() + QStringLiteral("/home");
    const QString steam = home + QStringLiteral("/.local/share/Steam");
    const QString extraLibrary = dir.path() + QStringLiteral("/games/SteamLibrary");
    QVERIFY(makeFolder(steam + QStringLiteral("/steamapps")));
    QVERIFY(makeFolder(home + QStringLiteral("/.steam")));
    // ~/.steam/steam is a link to the same library: it is searched once.
    QVERIFY(QFile::link(steam, home + QStringLiteral("/.steam/steam")));
    // The list names the home's own library again, a further way to reach the same place. The
    // extra library lies outside the home, so this entry is what leads the search to it.
    QVERIFY(writeText(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
        "\"libraryfolders\" { \"0\" { \"path\" \"" + steam.toUtf8() + "\" } \"1\" { \"path\" \""
            + extraLibrary.toUtf8() + "\" } }"));

    const QStringList expected = {
        // The 2013 release in its prefix, spelling "My Documents".
        userFolder(prefixDocuments(steam, QStringLiteral("39150"), QStringLiteral("My Documents")),
            QStringLiteral("user_12345678")),
        // The Remastered release in its prefix, under an app id the search does not trust.
        remasteredSaves(prefixDocuments(steam, QStringLiteral("1026680"), QStringLiteral("Documents")),
            QStringLiteral("Steam"), QStringLiteral("76561198000000001")),
        // Both releases in the extra library's prefix, the GOG account beside the Steam one.
        userFolder(prefixDocuments(extraLibrary, QStringLiteral("777"), QStringLiteral("Documents")),
            QStringLiteral("user_987")),
        remasteredSaves(prefixDocuments(extraLibrary, QStringLiteral("777"), QStringLiteral("Documents")),
            QStringLiteral("GOG"), QStringLiteral("48")),
        // The home's own documents folder.
        userFolder(home + QStringLiteral("/Documents"), QStringLiteral("user_1")),
    };
    for (const QString &folder : expected)
        QVERIFY(makeFolder(folder));
    // Folders of the right places with the wrong names, and a Remastered account without saves.
    QVERIFY(makeFolder(userFolder(home + QStringLiteral("/Documents"), QStringLiteral("backup"))));
    // Right at each level except the account, which isn't a number.
    QVERIFY(makeFolder(remasteredSaves(
        home + QStringLiteral("/Documents"), QStringLiteral("Steam"), QStringLiteral("notanumber"))));
    QVERIFY(makeFolder(home + QStringLiteral("/Documents/My Games/FINAL FANTASY VIII Remastered/Steam/5")));
    // The name is right, but the folder is under Desktop instead of a documents folder.
    QVERIFY(makeFolder(userFolder(
        prefixDocuments(steam, QStringLiteral("1"), QStringLiteral("Desktop")), QStringLiteral("user_5"))));
    // A plain file with a fitting name; the search must accept folders alone.
    QVERIFY(writeText(userFolder(home + QStringLiteral("/Documents"), QStringLiteral("user_file")), "x"));

    QStringList found;
    for (const SaveFolder &folder : find(home))
        found.append(folder.path);
    QStringList canonical;
    // Resolves links, so that the comparison holds even if the temporary directory is itself
    // reached through one. It has to come after the folders are made, because a missing path gives
    // an empty string.
    for (const QString &folder : expected)
        canonical.append(QFileInfo(folder).canonicalFilePath());
    // find returns its folders in sorted order, while the list above is grouped by case.
    canonical.sort();
    QCOMPARE(found, canonical);
    const QList<SaveFolder> folders = find(home);
    // A path containing "user_" belongs to the 2013 release. The "steamuser/" and "user/saves"
    // parts of the other paths have no underscore after "user", so they don't match.
    for (const SaveFolder &folder : folders)
        QCOMPARE(folder.release,
            folder.path.contains(QLatin1String("user_")) ? Release::Release2013 : Release::Remastered);

    // A documents folder given apart is searched too, each folder still listed once.
    QCOMPARE(find(home, home + QStringLiteral("/Documents")).size(), expected.size());
}

// A home without any games and a home that doesn't exist both give an empty list.
void TestPcReleases::discoveryOnEmptyHome()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(find(dir.path()).isEmpty());
    QVERIFY(find(dir.path() + QStringLiteral("/missing")).isEmpty());
}

QTEST_MAIN(TestPcReleases)
#include "tst_pcreleases.moc"

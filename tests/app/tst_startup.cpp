#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// Starts the real program on the offscreen platform from a folder of its own, so that
// its settings file lands beside it, and ends it the way a session logout does. Its
// configuration folder is a temporary one.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesDefaults();
    void fileOnTheCommandLineIsRememberedAbsolute();
    void messageBoxAtStartUpStillEndsOnTermination();
    void writableProgramFolderKeepsTheSettingsBeside();
    void readOnlyProgramFolderSendsTheSettingsToTheConfigurationFolder();

private:
    struct Launch
    {
        QString programFolder;
        QString configHome;
        // The settings file the program must write.
        QString iniPath;
        // The program's folder made read-only; the superuser, whom that does not stop, runs
        // the program as "nobody".
        bool readOnly = false;
    };
    // The program copied into dir/bin, its configuration folder dir/config.
    static Launch launchIn(const QTemporaryDir &dir);
    static QString configFolderIni(const Launch &launch);
    // Runs the program with arguments until it has shown its window, waits settleMs more,
    // then ends it.
    static void runUntilShown(const Launch &launch, const QStringList &arguments, int settleMs = 0);
    static void runUntilShown(const QTemporaryDir &dir, const QStringList &arguments, int settleMs = 0);
};

namespace {

constexpr uid_t Nobody = 65534;

void becomeNobody()
{
    if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        ::_exit(126);
}

bool superuserCanRunAsNobody()
{
    QProcess probe;
    probe.setChildProcessModifier(becomeNobody);
    probe.start(QStringLiteral("/bin/true"), {});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0;
}

} // namespace

TestStartup::Launch TestStartup::launchIn(const QTemporaryDir &dir)
{
    Launch launch { dir.filePath(QStringLiteral("bin")), dir.filePath(QStringLiteral("config")), {} };
    launch.iniPath = launch.programFolder + QStringLiteral("/Orvane.ini");
    return launch;
}

QString TestStartup::configFolderIni(const Launch &launch)
{
    return launch.configHome + QStringLiteral("/Orvane/Orvane.ini");
}

void TestStartup::runUntilShown(const QTemporaryDir &dir, const QStringList &arguments, int settleMs)
{
    Launch launch = launchIn(dir);
    launch.programFolder = dir.path();
    launch.iniPath = dir.filePath(QStringLiteral("Orvane.ini"));
    runUntilShown(launch, arguments, settleMs);
}

void TestStartup::runUntilShown(const Launch &launch, const QStringList &arguments, int settleMs)
{
    QVERIFY(QDir().mkpath(launch.programFolder) && QDir().mkpath(launch.configHome));
    const QString program = launch.programFolder + QStringLiteral("/orvane");
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_PROGRAM), program));
    const QString iniPath = launch.iniPath;
    const bool otherUser = launch.readOnly && ::geteuid() == 0;
    if (launch.readOnly)
        QVERIFY(::chmod(QFile::encodeName(launch.programFolder).constData(), 0555) == 0);
    if (otherUser) {
        // "nobody" must reach the program and own its configuration folder.
        for (QDir up(launch.programFolder); up.cdUp() && up.path() != QDir::tempPath();)
            QVERIFY(::chmod(QFile::encodeName(up.path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(launch.configHome).constData(), Nobody, Nobody) == 0);
    }

    QProcess process;
    process.setWorkingDirectory(launch.programFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("xx_XX.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("xx_XX.UTF-8"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), launch.configHome);
    environment.insert(QStringLiteral("HOME"), launch.configHome);
    process.setProcessEnvironment(environment);
    if (otherUser)
        process.setChildProcessModifier(becomeNobody);
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());

    // "lang" is stored as soon as the event loop runs: then the window is up.
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(iniPath) && process.state() == QProcess::Running && !deadline.hasExpired())
        QTest::qWait(50);
    QVERIFY2(QFile::exists(iniPath), "the program never wrote its settings");
    QCOMPARE(QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("lang")).toString(),
        QStringLiteral("fr"));

    QTest::qWait(settleMs);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestStartup::firstStartWritesDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    runUntilShown(dir, {});
    if (QTest::currentTestFailed())
        return;

    QSettings ini(dir.filePath(QStringLiteral("Orvane.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("window_size")).toSize(), QSize(768, 620));
    QCOMPARE(ini.value(QStringLiteral("window_maximized")).toBool(), false);
    for (int i = 0; i < 20; ++i)
        QVERIFY2(ini.contains(QStringLiteral("recentFile%1").arg(i)), qPrintable(QString::number(i)));
    QVERIFY(!ini.contains(QStringLiteral("recentFile20")));
}

void TestStartup::fileOnTheCommandLineIsRememberedAbsolute()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile card(dir.filePath(QStringLiteral("blank.mcr")));
    QVERIFY(card.open(QIODevice::WriteOnly));
    QCOMPARE(card.write(QByteArray(131072, '\0')), qint64(131072));
    card.close();

    runUntilShown(dir, { QStringLiteral("blank.mcr") });
    if (QTest::currentTestFailed())
        return;

    QSettings ini(dir.filePath(QStringLiteral("Orvane.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("recentFile0")).toString(), QFileInfo(card).absoluteFilePath());
}

void TestStartup::messageBoxAtStartUpStillEndsOnTermination()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file of unknown type is refused with a message box as the window comes up.
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    QCOMPARE(notes.write("notes\n"), qint64(6));
    notes.close();

    // The settings appear as soon as an event loop runs; the box follows at once.
    runUntilShown(dir, { QStringLiteral("notes.txt") }, 1000);
    if (QTest::currentTestFailed())
        return;

    // Written by the window as it is destroyed, so only after an orderly end.
    QSettings ini(dir.filePath(QStringLiteral("Orvane.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("window_size")).toSize(), QSize(768, 620));
    QCOMPARE(ini.value(QStringLiteral("recentFile0")).toString(), QString());
}

void TestStartup::writableProgramFolderKeepsTheSettingsBeside()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Launch launch = launchIn(dir);
    runUntilShown(launch, {});
    if (QTest::currentTestFailed())
        return;

    QVERIFY(QFile::exists(launch.iniPath));
    QVERIFY(!QFile::exists(configFolderIni(launch)));
}

void TestStartup::readOnlyProgramFolderSendsTheSettingsToTheConfigurationFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (::geteuid() == 0 && !superuserCanRunAsNobody())
        QSKIP("the superuser writes into read-only folders and cannot run the program as another user here");
    Launch launch = launchIn(dir);
    launch.readOnly = true;
    launch.iniPath = configFolderIni(launch);
    runUntilShown(launch, {});
    QVERIFY(::chmod(QFile::encodeName(launch.programFolder).constData(), 0755) == 0);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!QFile::exists(launch.programFolder + QStringLiteral("/Orvane.ini")));
    QSettings ini(launch.iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("window_size")).toSize(), QSize(768, 620));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

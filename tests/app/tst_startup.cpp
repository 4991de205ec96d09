#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Starts the real program on the offscreen platform from a folder of its own, so that
// its settings file lands beside it, and ends it the way a session logout does.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesDefaults();
    void fileOnTheCommandLineIsRememberedAbsolute();
    void messageBoxAtStartUpStillEndsOnTermination();

private:
    // Runs the program from dir with arguments until it has shown its window, waits
    // settleMs more, then ends it.
    static void runUntilShown(const QTemporaryDir &dir, const QStringList &arguments, int settleMs = 0);
};

void TestStartup::runUntilShown(const QTemporaryDir &dir, const QStringList &arguments, int settleMs)
{
    const QString program = dir.filePath(QStringLiteral("orvane"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_PROGRAM), program));
    const QString iniPath = dir.filePath(QStringLiteral("Orvane.ini"));

    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("xx_XX.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("xx_XX.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());

    // "lang" is stored as soon as the event loop runs: then the window is up.
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(iniPath) && !deadline.hasExpired())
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

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

#include <QProcess>
#include <QtTest>

// orvane-cli runs where no display is: it must not load the widget library.
class TestCliLinks : public QObject
{
    Q_OBJECT

private slots:
    void loadsNoWidgetLibrary();
    void loadsNoImageLibrary();
};

static QString loadedLibraries()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), { QStringLiteral(ORVANE_CLI) });
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

void TestCliLinks::loadsNoWidgetLibrary()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), { QStringLiteral(ORVANE_CLI) });
    QVERIFY(ldd.waitForFinished(30000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(libraries.contains(QLatin1String("libQt6Core")), qPrintable(libraries));
    QVERIFY2(!libraries.contains(QLatin1String("libQt6Widgets")), qPrintable(libraries));
}

// It decodes no picture either: loading Qt Gui and the libraries under it would double the
// time it takes to start.
void TestCliLinks::loadsNoImageLibrary()
{
    const QString libraries = loadedLibraries();
    QVERIFY2(libraries.contains(QLatin1String("libQt6Core")), qPrintable(libraries));
    QVERIFY2(!libraries.contains(QLatin1String("libQt6Gui")), qPrintable(libraries));
}

QTEST_GUILESS_MAIN(TestCliLinks)
#include "tst_clilinks.moc"

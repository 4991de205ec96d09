#include "CliCommands.h"
#include "Data.h"
#include "PsSignature.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

// orvane-cli runs where no display is: it must not load the widget library. Neither program
// loads libcrypto before it signs or checks a signature.
class TestCliLinks : public QObject
{
    Q_OBJECT

private slots:
    void loadsNoWidgetLibrary();
    void loadsNoImageLibrary();
    void linksNoCryptoLibrary_data();
    void linksNoCryptoLibrary();
    void cryptoLibraryLoadedOnlyToSign();
};

static QString loadedLibraries(const QString &program = QStringLiteral(ORVANE_CLI))
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), { program });
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

// The libraries this process has mapped, one line each.
static QString mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(maps.readAll());
}

static const QString cryptoLibrary = QString::fromLatin1(PsSignature::cryptoLibraryName());

void TestCliLinks::loadsNoWidgetLibrary()
{
    const QString libraries = loadedLibraries();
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

void TestCliLinks::linksNoCryptoLibrary_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("orvane") << QStringLiteral(ORVANE_WINDOW);
    QTest::newRow("orvane-cli") << QStringLiteral(ORVANE_CLI);
}

// Binding libcrypto's relocations at start-up costs every run about 2 ms and 1.5 MiB.
void TestCliLinks::linksNoCryptoLibrary()
{
    QFETCH(QString, program);
    const QString libraries = loadedLibraries(program);
    QVERIFY2(libraries.contains(QLatin1String("libQt6Core")), qPrintable(libraries));
    QVERIFY2(!libraries.contains(QLatin1String("libcrypto")), qPrintable(libraries));
}

// The commands run in this process, which links what orvane-cli links: a card described maps
// no libcrypto, a card signed maps it and is signed.
void TestCliLinks::cryptoLibraryLoadedOnlyToSign()
{
    QVERIFY2(!mappedLibraries().contains(cryptoLibrary), qPrintable(mappedLibraries()));
    const QString card = QStringLiteral(ORVANE_TEST_DATA "/cards/MemoryCard2-1.mcd");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString vmp = folder.filePath(QStringLiteral("signed.vmp"));
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);
    Data::fill();
    CliCommands commands(out, err);

    QCOMPARE(commands.run({ QStringLiteral("orvane-cli"), QStringLiteral("info"), card }), 0);
    QVERIFY(output.contains(QLatin1String("MemoryCard2-1.mcd")));
    QVERIFY2(!mappedLibraries().contains(cryptoLibrary), qPrintable(mappedLibraries()));

    QCOMPARE(commands.run({ QStringLiteral("orvane-cli"), QStringLiteral("convert"), card, vmp,
                 QStringLiteral("--no-backup") }),
        0);
    QVERIFY2(mappedLibraries().contains(cryptoLibrary), qPrintable(mappedLibraries()));
    QFile written(vmp);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(PsSignature::vmpSignatureValid(written.readAll()));
}

QTEST_GUILESS_MAIN(TestCliLinks)
#include "tst_clilinks.moc"

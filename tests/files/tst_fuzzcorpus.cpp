/*
 * Replays stored inputs through the fuzz targets as ordinary tests. Each target has a folder of
 * its own name, each file in it becomes one data row, and a row passes when the target's run()
 * returns an empty text.
 */
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every seed and every input a fuzzer once broke the program with, run through the same
// entry point as the fuzzer, so that a mended fault stays mended.
class TestFuzzCorpus : public QObject
{
    Q_OBJECT
private slots:
    void everyFolderHasItsTarget();
    void replay_data();
    void replay();
};

void TestFuzzCorpus::everyFolderHasItsTarget()
{
    QStringList targets;
    for (const FuzzTargets::Target &target : FuzzTargets::all())
        targets.append(QString::fromLatin1(target.name));
    targets.sort();
    QStringList folders
        = QDir(QStringLiteral(ORVANE_FUZZ_CORPUS)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.sort();
    // With both lists sorted, this fails for a folder without a target as well as for a target
    // without a folder.
    QCOMPARE(folders, targets);
}

void TestFuzzCorpus::replay_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    const QList<FuzzTargets::Target> &targets = FuzzTargets::all();
    for (int t = 0; t < targets.size(); ++t) {
        const QString name = QString::fromLatin1(targets[t].name);
        const QDir folder(QStringLiteral(ORVANE_FUZZ_CORPUS) + QLatin1Char('/') + name);
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        // An empty folder would add no rows and go unnoticed.
        QVERIFY2(!files.isEmpty(), qPrintable(name + QStringLiteral(" has no corpus")));
        // A row holds the target's index and the path; the bytes are read when the row runs.
        for (const QString &file : files)
            QTest::newRow(qPrintable(name + QLatin1Char('/') + file)) << t << folder.filePath(file);
    }
}

void TestFuzzCorpus::replay()
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString failure = FuzzTargets::all().at(target).run(file.readAll());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"

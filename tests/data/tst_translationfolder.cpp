/*
 * Checks which folder translationFolder() returns for a program folder, row by row from a table. A
 * row lists the files, folders and link to put into the bin folder of a fresh temporary prefix;
 * the test builds them, calls the function and compares the path as a string. The expected answer
 * is either bin itself or share/orvane/translations under the same prefix, which the test never
 * creates.
 */
#include "TranslationFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The program's folder is the translation folder when it holds a file orvane_<language>.qm,
// whatever else it holds; otherwise the installed share/orvane/translations is.
class TestTranslationFolder : public QObject
{
    Q_OBJECT

private slots:
    void programFolderHoldingATranslation_data();
    void programFolderHoldingATranslation();
};

void TestTranslationFolder::programFolderHoldingATranslation_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("link"); // a link to a file, under this name
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("empty") << QStringList() << QStringList() << QString() << false;
    QTest::newRow("translation") << QStringList { QStringLiteral("orvane_en.qm") } << QStringList()
                                 << QString() << true;
    // Near misses together in one folder: no language, another ending, a prefix, a suffix, no
    // ending and a capital O. A single one wrongly accepted fails the row, and the match has to
    // respect case.
    QTest::newRow("names-close-to-one") << QStringList { QStringLiteral("orvane.qm"),
        QStringLiteral("orvane_en.ts"), QStringLiteral("xorvane_en.qm"), QStringLiteral("orvane_en.qm.bak"),
        QStringLiteral("orvane"), QStringLiteral("Orvane_en.qm") }
                                        << QStringList() << QString() << false;
    QTest::newRow("folder-named-as-one")
        << QStringList() << QStringList { QStringLiteral("orvane_en.qm") } << QString() << false;
    QTest::newRow("link-to-one") << QStringList() << QStringList() << QStringLiteral("orvane_en.qm") << true;
    // 2000 other names, once around a translation and once without it: the answer must not depend
    // on how many entries the folder holds.
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many.append(QStringLiteral("program%1").arg(i));
    QTest::newRow("among-many-programs")
        << many + QStringList { QStringLiteral("orvane_ja.qm") } << QStringList() << QString() << true;
    QTest::newRow("many-programs") << many << QStringList() << QString() << false;
}

void TestTranslationFolder::programFolderHoldingATranslation()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, link);
    QFETCH(bool, besideProgram);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir program(prefix.filePath(QStringLiteral("bin")));
    QVERIFY(QDir().mkpath(program.path()));
    // The files stay empty, so name and kind decide, not content.
    for (const QString &name : files) {
        QFile file(program.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const QString &name : folders)
        QVERIFY(program.mkdir(name));
    if (!link.isEmpty()) {
        // Opening for writing creates the file. It lies outside bin under a name that does not
        // match, so the name of the link decides.
        QFile target(prefix.filePath(QStringLiteral("elsewhere.qm")));
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target.fileName(), program.filePath(link)));
    }

    const QString expected
        = besideProgram ? program.path() : prefix.filePath(QStringLiteral("share/orvane/translations"));
    QCOMPARE(translationFolder(program.path()), expected);
}

QTEST_GUILESS_MAIN(TestTranslationFolder)
#include "tst_translationfolder.moc"

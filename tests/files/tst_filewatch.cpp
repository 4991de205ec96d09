/*
 * Checks a file watcher that begins watching some time after a file is added. The tests append to,
 * replace, delete or rewrite small files in a temporary directory and count the change signals
 * that arrive. Whether watching has really begun is read from the process's own descriptors under
 * /proc, which ties the tests to Linux. Notifications come through the event loop, so counts are
 * checked after a wait.
 */
#include "FileWatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Files are watched from a moment after they are added; what changes before is still told, and
// the program's own writes are not.
class TestFileWatch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void noWatchUntilItStarts();
    void changeBeforeTheWatchStartsIsTold_data();
    void changeBeforeTheWatchStartsIsTold();
    void ownWritesAreNotTold_data();
    void ownWritesAreNotTold();
    void atMostMaxFiles();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    // One directory serves the whole run, so init() writes card.mcr afresh before each test and
    // data row: an earlier one may have changed or deleted it.
    QTemporaryDir dir;
};

static bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Another program's change: one byte more.
static void appendTo(const QString &path)
{
    // The destructor closes the file, so the byte is written out on return. A failed check marks
    // the test as failed but leaves only this helper.
    QFile other(path);
    QVERIFY(other.open(QIODevice::Append));
    QCOMPARE(other.write("!"), 1);
}

// The inotify instances this process holds: one per watcher that watches something.
static int inotifyInstances()
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // Links to sockets, pipes and the like lead to no real path, and QDir lists such broken links
    // only when System is given.
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // readlink() adds no terminator, so the array starts as zeros and its last byte is kept
        // out of reach. A failed call gives -1 and is skipped.
        char target[64] = {};
        const QByteArray link = QFile::encodeName(fds.filePath(fd));
        if (::readlink(link.constData(), target, sizeof target - 1) > 0
            && qstrcmp(target, "anon_inode:inotify") == 0)
            ++count;
    }
    return count;
}

void TestFileWatch::init()
{
    QVERIFY(dir.isValid());
    QVERIFY(writeAll(path(QStringLiteral("card.mcr")), QByteArray(128, 'a')));
}

void TestFileWatch::noWatchUntilItStarts()
{
    const int before = inotifyInstances();
    {
        FileWatch watch(30);
        watch.add(path(QStringLiteral("card.mcr")));
        // The file is listed at once, but no inotify instance exists until the delay is over.
        // Leaving the block destroys the watcher, which must give the instance back.
        QCOMPARE(watch.files(), QStringList { path(QStringLiteral("card.mcr")) });
        QCOMPARE(inotifyInstances(), before);
        QTRY_COMPARE(inotifyInstances(), before + 1);
    }
    QCOMPARE(inotifyInstances(), before);
}

void TestFileWatch::changeBeforeTheWatchStartsIsTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("appended") << QStringLiteral("append");
    QTest::newRow("replaced by renaming") << QStringLiteral("rename");
    QTest::newRow("deleted") << QStringLiteral("delete");
    QTest::newRow("untouched") << QString();
}

void TestFileWatch::changeBeforeTheWatchStartsIsTold()
{
    QFETCH(QString, change);
    const QString file = path(QStringLiteral("card.mcr"));
    FileWatch watch(30);
    QSignalSpy changed(&watch, &FileWatch::changed);
    watch.add(file);
    if (change == QLatin1String("append")) {
        appendTo(file);
    } else if (change == QLatin1String("rename")) {
        // Same size, and as likely the same modification time: only the inode differs.
        QVERIFY(writeAll(path(QStringLiteral("new.mcr")), QByteArray(128, 'a')));
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(path(QStringLiteral("new.mcr")), file));
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(file));
    }
    // A fixed wait and not a retry, because the test must also see that no second signal comes,
    // and none at all for the untouched file. The 300 ms are a margin over the start delay.
    QTest::qWait(FileWatch::StartDelayMs + 300);
    QCOMPARE(changed.size(), change.isEmpty() ? 0 : 1);
    if (!change.isEmpty())
        QCOMPARE(changed.at(0).at(0).toString(), file);

    // Watched from then on.
    if (change != QLatin1String("delete")) {
        // One more signal is expected: 1 + 1 for a file replaced or appended to before the start,
        // 0 + 1 for the untouched one.
        appendTo(file);
        QTRY_COMPARE(changed.size(), change.isEmpty() ? 1 : 2);
    }
}

void TestFileWatch::ownWritesAreNotTold_data()
{
    QTest::addColumn<bool>("afterTheStart");
    QTest::newRow("before the watch starts") << false;
    QTest::newRow("once watched") << true;
}

void TestFileWatch::ownWritesAreNotTold()
{
    QFETCH(bool, afterTheStart);
    const QString file = path(QStringLiteral("card.mcr"));
    FileWatch watch(30);
    QSignalSpy changed(&watch, &FileWatch::changed);
    watch.add(file);
    if (afterTheStart)
        QTRY_VERIFY(inotifyInstances() > 0);
    // cleanPath() removes the "/./", so this is the path that was added. The returned value is
    // handed to resume() once the write is done.
    const FileWatch::Suspended suspended
        = watch.suspend(QDir::cleanPath(dir.path() + QStringLiteral("/./card.mcr")));
    QCOMPARE(suspended.path, file);
    QVERIFY(writeAll(file, QByteArray(256, 'b')));
    watch.resume(suspended);
    QTest::qWait(FileWatch::StartDelayMs + 300);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(watch.files(), QStringList { file });
    // For a file that is not watched, the result carries an empty path.
    QVERIFY(watch.suspend(path(QStringLiteral("other.mcr"))).path.isEmpty());
}

void TestFileWatch::atMostMaxFiles()
{
    FileWatch watch(2);
    for (const char *name : { "a", "b", "c" }) {
        QVERIFY(writeAll(path(QLatin1String(name)), "x"));
        watch.add(path(QLatin1String(name)));
    }
    // Adding a file again must not push the list past its limit of 2. Only the count is checked,
    // not which files remain.
    watch.add(path(QStringLiteral("a")));
    QCOMPARE(watch.files().size(), 2);
    QTRY_COMPARE(watch.files().size(), 2);
}

// Timers and file notifications need an event loop, but no window system.
QTEST_GUILESS_MAIN(TestFileWatch)
#include "tst_filewatch.moc"

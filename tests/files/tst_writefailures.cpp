/*
 * Makes each way of writing a file fail and checks that the writer reports it and leaves the old
 * file as it was. Scene hides the differences between the writers: from a writer's name it derives
 * the source, the target, the call to make and the message to expect. ReadOnlyFolder and
 * SmallFileSystem make the file system itself fail, while FailingOperation makes one low-level
 * call fail. A test prepares the scene first, then brings in the fault, except that a small file
 * system is mounted beforehand and filled afterwards. The proof is a snapshot taken just before
 * the writer runs and compared just after.
 */
#include "AtomicWrite.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "Config.h"
#include "HeaderDialog.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

#include <memory>

// Every writer against a disk that lets it down: a folder it may not write to, a target that
// is a folder, a full file system, a source that went away or shrank after it was read. Each
// case ends with the writer's message and the old file exactly as it was.
namespace {

using namespace CardFixtures;

const QString SaveFailed = QStringLiteral("Échec de la sauvegarde.");
const QString BadFormat = QStringLiteral("Format incorrect.");

// The tests compare whole messages, so the line breaks and the path on its own line are part of
// what is expected.
QString cannotReplace(const QString &path)
{
    return QStringLiteral("Impossible de supprimer le fichier !\n%1\nÉchec de la sauvegarde.\n"
                          "Vérifiez que le fichier n'est pas utilisé par un autre programme.")
        .arg(path);
}

QString sourceGone(const QString &path)
{
    return QStringLiteral("Le fichier n'existe plus.\n%1").arg(path);
}

QString sourceUnreadable(const QString &path)
{
    return QStringLiteral("Le fichier est protégé en lecture.\n%1").arg(path);
}

// A file that cannot be opened reads as empty, so in a snapshot it looks the same as an empty
// file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool runQuietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Both channels are kept in the QProcess and dropped with it, so a refused mount does not
    // clutter the test's output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that is not installed fails at waitForFinished(), so a missing tool counts the
    // same as one that returns an error. The exit code means something only after a normal exit.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// The effective user is the one whose rights the system checks when a file is opened or a folder
// mounted.
bool isSuperuser()
{
    return ::geteuid() == 0;
}

// Tries to create a file instead of reading the permission bits, which say nothing about what the
// superuser can do. The probe is removed, so a later snapshot does not see it.
bool canCreateIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created)
        probe.remove();
    return created;
}

// Every file under folder with its bytes, and every folder, to tell that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    // Hidden entries are included so that a temporary file left behind with a leading dot would
    // show up.
    QDirIterator it(
        folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders get a fixed mark in place of bytes, so a folder that replaces a file, or the
        // reverse, changes the map.
        entries.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : readAll(path));
    }
    return entries;
}

// A folder in which no file can be created, renamed or replaced while this lives. Permission
// bits do not stop the superuser: it gets a read-only bind mount, else the immutable attribute.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : path(path)
    {
        if (!isSuperuser()) {
            // Read and execute stay on, since snapshot() must still be able to list the folder and
            // read its files.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            permissionsChanged = true;
        } else if (runQuietly(QStringLiteral("mount"), { QStringLiteral("--bind"), path, path })) {
            // Binding the folder onto itself makes it a mount of its own, so the remount below
            // makes this folder read-only and not the file system around it.
            mounted = true;
            // The result of the remount is not looked at: the probes below find out whether it had
            // any effect.
            runQuietly(
                QStringLiteral("mount"), { QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path });
        }
        // Reached both when the bind mount was refused and when it was made but files can still be
        // created.
        if (isSuperuser() && canCreateIn(path))
            immutable = runQuietly(QStringLiteral("chattr"), { QStringLiteral("+i"), path });
        // The final word is a probe, whichever method was used. The test is skipped when this is
        // false, as the writer would then succeed.
        readOnly = !canCreateIn(path);
    }
    // Undoes the steps in the reverse of the order in which they were taken. This has to happen
    // before the temporary folder is deleted, or its files could not be removed.
    ~ReadOnlyFolder()
    {
        if (immutable)
            runQuietly(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
        if (mounted)
            runQuietly(QStringLiteral("umount"), { path });
        if (permissionsChanged)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isReadOnly() const { return readOnly; }

private:
    QString path;
    bool permissionsChanged = false;
    bool mounted = false;
    bool immutable = false;
    bool readOnly = false;
};

// A small tmpfs mounted over a folder, which fill() then takes to its last byte.
class SmallFileSystem
{
public:
    // The mount hides what the folder already holds, so it has to come before any file of the test
    // is written there.
    explicit SmallFileSystem(const QString &path)
        : path(path)
    {
        // For an ordinary user the && stops before mount is run, and isMounted() stays false.
        mounted = isSuperuser()
            && runQuietly(QStringLiteral("mount"),
                { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=512k"), QStringLiteral("tmpfs"), path });
    }
    ~SmallFileSystem()
    {
        if (mounted)
            runQuietly(QStringLiteral("umount"), { path });
    }
    bool isMounted() const { return mounted; }
    // True when not even one more byte can be written into a new file.
    bool fill()
    {
        QFile filler(path + QStringLiteral("/filler"));
        // Unbuffered, so each write reaches the file system at once and its result tells whether
        // there was room. With a buffer, the shortage would only show later.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray chunk(4096, 'f');
        // Ends at the first chunk that is refused or only partly written.
        while (filler.write(chunk) == chunk.size()) { }
        QFile probe(path + QStringLiteral("/probe"));
        // Not being able to create the probe counts as full, as does a file that can be created
        // but takes no byte. The filler stays in place to keep the space used.
        const bool full
            = !probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || probe.write("x", 1) != 1;
        probe.remove();
        return full;
    }

private:
    QString path;
    bool mounted = false;
};

void turnIntoFolder(const QString &path)
{
    QFile::remove(path);
    QDir().mkdir(path);
    // The file inside keeps the folder from being removed as an empty one, and its bytes in the
    // snapshot show that nothing in it was touched.
    writeAll(path + QStringLiteral("/kept"), "a file of the folder in the way");
}

// A card with a Final Fantasy VIII save, another game's two-block save, a deleted save and
// free blocks.
QByteArray cardImage()
{
    // Slot 1 links to slot 2, which ends the two-block save. Slot 3 holds a deleted save whose
    // block still has its data, so the card also has contents that belong to no live save.
    QList<QByteArray> frames
        = { directoryFrame(0x51, "BESLESP02080FF0800"), directoryFrame(0x51, "BASLUS-00001AIRCOMB", 16384, 2),
              directoryFrame(0x53, QByteArray(), 0), directoryFrame(0xA1, "BISLPSP01880FF0803") };
    QList<QByteArray> blocks
        = { rawFF8Block(1), otherGameBlock("\x82\x60", 2, 2, 2), randomBytes(8192, 3), rawFF8Block(4) };
    while (frames.size() < CardImage::SlotCount) {
        frames.append(directoryFrame(0xA0));
        blocks.append(QByteArray(8192, '\0'));
    }
    // Random bytes fill the rest of block 0, so a writer that replaced them by standard ones could
    // not produce this card.
    return CardImage::cardImage(frames, randomBytes(CardImage::Block0TailSize, 5), blocks);
}

QByteArray singleSave(const QByteArray &block)
{
    // The header is random apart from the frame set into it below. The frame is cut to the size of
    // the field it replaces, so the header keeps its length and the block its place.
    QByteArray file = randomBytes(CardImage::PsvHeaderSize, 6) + block;
    file.replace(CardImage::PsvFrameOffset, CardImage::PsvFrameSize,
        directoryFrame(0x51, "BASLUSP00892FF0801").left(CardImage::PsvFrameSize));
    return file;
}

// One writer with what it needs: its source written and opened, the old file it would
// replace in place. Sources that are not the target live in home.
class Scene
{
public:
    // Only keeps the names. prepare() has to succeed before run() is called, since it creates the
    // card or save that run() uses.
    Scene(const QString &writer, const QString &home, const QString &folder)
        : writer(writer)
        , home(home)
        , folder(folder)
    {
    }

    // Writers that replace the file they were read from have their source in folder, where the
    // fault will be. The others read from home, so that only their target suffers from it.
    QString source() const
    {
        if (writer == QLatin1String("sauver-in-place"))
            return folder + QStringLiteral("/card.mcr");
        if (writer == QLatin1String("sauver-psv-in-place"))
            return folder + QStringLiteral("/single.psv");
        if (writer == QLatin1String("savePCInFolder"))
            return folder + QStringLiteral("/save01");
        if (writer == QLatin1String("sauver-as") || writer == QLatin1String("exportPC"))
            return home + QStringLiteral("/card.mcr");
        if (writer == QLatin1String("savePC"))
            return home + QStringLiteral("/save01");
        if (writer.startsWith(QLatin1String("exportCard")))
            return home + QStringLiteral("/single.psv");
        // icon-export has no source file: its save is built in memory. prepare() checks for the
        // empty path before writing.
        return QString();
    }

    QString target() const
    {
        // For these three, source and target are one file, so prepare() writes it once and must
        // not cover it with random bytes.
        if (writer == QLatin1String("sauver-in-place") || writer == QLatin1String("sauver-psv-in-place")
            || writer == QLatin1String("savePCInFolder"))
            return source();
        if (writer == QLatin1String("savePC") || writer == QLatin1String("exportPC"))
            return folder + QStringLiteral("/save05");
        if (writer == QLatin1String("icon-export"))
            return folder + QStringLiteral("/icon1.png");
        return folder + QStringLiteral("/old.mcr");
    }

    // Writes the source and the old target, then reads the source as the program does.
    bool prepare()
    {
        const QByteArray ff8 = rawFF8Block(7);
        QByteArray sourceBytes;
        if (writer == QLatin1String("sauver-in-place") || writer == QLatin1String("sauver-as")
            || writer == QLatin1String("exportPC"))
            sourceBytes = cardImage();
        else if (writer == QLatin1String("sauver-psv-in-place") || writer == QLatin1String("exportCard"))
            sourceBytes = singleSave(ff8);
        else if (writer == QLatin1String("exportCard-other-game"))
            sourceBytes = singleSave(otherGameBlock("\x82\x60", 1, 1, 8));
        else if (writer == QLatin1String("savePC") || writer == QLatin1String("savePCInFolder"))
            sourceBytes = CardImage::pcSaveFile(ff8);
        if (!source().isEmpty() && !writeAll(source(), sourceBytes))
            return false;
        // Five thousand random bytes are neither a card nor a save, so the old file cannot be
        // mistaken for something the writer made.
        if (target() != source() && !writeAll(target(), randomBytes(5000, 9)))
            return false;

        if (writer == QLatin1String("icon-export")) {
            save = std::make_unique<SaveData>(0, ff8, directoryFrame(0x51, "BESLESP02080FF0800").left(127));
            return true;
        }
        // savePCInFolder opens the folder and not the save01 in it; the other writers open their
        // source file.
        card = writer == QLatin1String("savePCInFolder") ? std::make_unique<Savecard>(folder, prompts, true)
                                                         : std::make_unique<Savecard>(source(), prompts);
        // value(0) gives a null pointer when the list is empty, where first() would not be
        // allowed.
        const SaveData *first = card->getSaves().value(0);
        // Makes sure the scene is the one its name promises. For exportCard-other-game, endsWith()
        // is true, so isFF8() has to be false; for the other writers it has to be true.
        return card->isOk() && first && first->isFF8() != writer.endsWith(QLatin1String("other-game"));
    }

    // Runs the writer; true when it says it wrote the file.
    bool run()
    {
        if (writer == QLatin1String("sauver-in-place") || writer == QLatin1String("sauver-psv-in-place"))
            return card->sauver();
        if (writer == QLatin1String("sauver-as"))
            return card->sauver(target());
        if (writer == QLatin1String("savePC"))
            return card->savePC(0, target());
        if (writer == QLatin1String("savePCInFolder"))
            return card->savePCInFolder(0);
        if (writer.startsWith(QLatin1String("exportCard")))
            return card->exportCard({ 0 }, target());
        if (writer == QLatin1String("exportPC"))
            return card->exportPC(0, target());
        HeaderDialog dialog(save.get());
        // The answer to the question about the file name, set beforehand because saveIcon1() asks
        // for it while it runs.
        prompts.chosenFileName = target();
        dialog.saveIcon1();
        // The outcome of saveIcon1() is read from the warnings: none means the icon was written.
        // This holds because prompts is new with each scene.
        return prompts.warnings.isEmpty();
    }

    // The message of a writer whose target cannot be opened for writing; exportPC leaves the
    // message to its caller.
    QStringList cannotWriteMessage() const
    {
        if (writer == QLatin1String("exportPC"))
            return {};
        if (writer == QLatin1String("icon-export"))
            return { BadFormat };
        // The message names the target, so the path given to the writer has to be the very string
        // that target() returns.
        return { cannotReplace(target()) };
    }

    // Declared before card, which is given this object and may use it as long as it lives. Members
    // are destroyed in reverse order, so prompts goes after card.
    RecordingPrompts prompts;
    QString writer;
    QString home;
    QString folder;
    // Null for icon-export, which uses save instead; save is null for the other writers.
    std::unique_ptr<Savecard> card;
    std::unique_ptr<SaveData> save;
};

// The real file operations, but for the one named, which fails with EIO as a disk that lost
// the bytes would. A failing close still releases the descriptor, as close(2) does.
class FailingOperation : public FileOperations
{
public:
    explicit FailingOperation(const QString &failing)
        : failing(failing)
    {
        // From here on, the file operations of the writers go through this object, until the
        // destructor puts the real ones back. The object must therefore outlive the write under
        // test.
        install(this);
    }
    ~FailingOperation() override { install(nullptr); }
    // A copy would call install(nullptr) when destroyed and so end the failures while the original
    // is still in use.
    FailingOperation(const FailingOperation &) = delete;
    FailingOperation &operator=(const FailingOperation &) = delete;

    bool sync(int fd) override
    {
        // The real sync is not called when it is the one to fail, and the same goes for rename
        // below, so the target is not replaced.
        return failing == QLatin1String("sync") ? fail() : FileOperations::sync(fd);
    }
    bool close(int fd) override
    {
        const bool closed = FileOperations::close(fd);
        return failing == QLatin1String("close") ? fail() : closed;
    }
    bool rename(const QByteArray &from, const QByteArray &to) override
    {
        return failing == QLatin1String("rename") ? fail() : FileOperations::rename(from, to);
    }

    // The tests expect exactly 1: the writer reached the failing call and did not try it again.
    int failures = 0;

private:
    bool fail()
    {
        ++failures;
        // errno is set as a failing system call would leave it, for callers that look at it.
        errno = EIO;
        return false;
    }

    QString failing;
};

// Eight writers. exportCard-other-game is not among them: it matters only where the source is read
// a second time, in sourceChangedAfterReading.
void addWriterRows()
{
    QTest::addColumn<QString>("writer");
    for (const char *writer : { "sauver-in-place", "sauver-as", "sauver-psv-in-place", "savePC",
             "savePCInFolder", "exportCard", "exportPC", "icon-export" })
        QTest::newRow(writer) << QString::fromLatin1(writer);
}

} // namespace

class TestWriteFailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void folderNotWritable_data();
    void folderNotWritable();
    void targetIsAFolder_data();
    void targetIsAFolder();
    void diskFull_data();
    void diskFull();
    void sourceChangedAfterReading_data();
    void sourceChangedAfterReading();
    void failedCallKeepsTheOldFile_data();
    void failedCallKeepsTheOldFile();
    void failedCallIsReportedByEveryWriter_data();
    void failedCallIsReportedByEveryWriter();
    void writeFollowsALinkAndKeepsPermissions();

private:
    // Lives as long as the test object, since Config goes on using the file in it after
    // initTestCase().
    QTemporaryDir configDir;
    std::unique_ptr<QTemporaryDir> home;
    // A folder inside home. Faults are applied here, so sources kept in home itself stay readable.
    QString folder;
};

// Runs once, before the first test, so the settings are read from a fresh file and not from those
// of the user.
void TestWriteFailures::initTestCase()
{
    QVERIFY(configDir.isValid());
    Config::init(configDir.filePath(QStringLiteral("Orvane.ini")));
}

void TestWriteFailures::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    folder = home->filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkdir(folder));
}

void TestWriteFailures::folderNotWritable_data()
{
    addWriterRows();
}

// The scene is prepared while the folder can still be written to. The writer then has its data in
// hand and fails only on the target.
void TestWriteFailures::folderNotWritable()
{
    QFETCH(QString, writer);
    Scene scene(writer, home->path(), folder);
    QVERIFY(scene.prepare());
    const QMap<QString, QByteArray> before = snapshot(folder);
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.isReadOnly())
        QSKIP("no read-only folder here: permission bits do not stop the superuser, and neither a read-only "
              "bind mount nor chattr +i could be had");

    QVERIFY(!scene.run());
    QCOMPARE(scene.prompts.warningTexts(), scene.cannotWriteMessage());
    QCOMPARE(snapshot(folder), before);
}

void TestWriteFailures::targetIsAFolder_data()
{
    addWriterRows();
}

// The target becomes a folder after the source was read, so a writer working in place finds a
// folder where its source was.
void TestWriteFailures::targetIsAFolder()
{
    QFETCH(QString, writer);
    Scene scene(writer, home->path(), folder);
    QVERIFY(scene.prepare());
    turnIntoFolder(scene.target());
    const QMap<QString, QByteArray> before = snapshot(folder);

    QVERIFY(!scene.run());
    // In place, the folder stands where the source was: there is nothing to read it from.
    const bool readsItsTarget = scene.target() == scene.source() && writer != QLatin1String("savePCInFolder");
    // savePCInFolder also has its source as its target, but it is expected to complain about the
    // target it cannot replace, not about a source it cannot read.
    QCOMPARE(scene.prompts.warningTexts(),
        readsItsTarget ? QStringList(sourceUnreadable(scene.source())) : scene.cannotWriteMessage());
    QCOMPARE(snapshot(folder), before);
}

void TestWriteFailures::diskFull_data()
{
    addWriterRows();
}

void TestWriteFailures::diskFull()
{
    QFETCH(QString, writer);
    // Declared before scene, so it is unmounted only after the scene and its card are gone.
    SmallFileSystem fileSystem(folder);
    if (!fileSystem.isMounted())
        QSKIP("no small file system to fill: mounting a tmpfs needs the superuser and the right to mount");
    Scene scene(writer, home->path(), folder);
    QVERIFY(scene.prepare());
    QVERIFY(fileSystem.fill());
    // Taken once the disk is full, so the filler is part of it and must still be whole afterwards.
    const QMap<QString, QByteArray> before = snapshot(folder);

    QVERIFY(!scene.run());
    // Here a file can perhaps be created but not written, so the message is that of a failed write
    // and does not name the target. exportPC again leaves it to its caller.
    const QStringList message = writer == QLatin1String("exportPC") ? QStringList()
        : writer == QLatin1String("icon-export")                    ? QStringList(BadFormat)
                                                                    : QStringList(SaveFailed);
    QCOMPARE(scene.prompts.warningTexts(), message);
    QCOMPARE(snapshot(folder), before);
}

void TestWriteFailures::sourceChangedAfterReading_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("keptBytes"); // -1: the source is deleted; -2: its last byte is cut
    for (const char *writer :
        { "sauver-in-place", "sauver-as", "sauver-psv-in-place", "exportCard-other-game" }) {
        // A source cut to 100 bytes ends within its first block, so it has lost nearly everything.
        // The rows below lose a single byte, which only a check of the amount read can notice.
        QTest::addRow("%s-source-deleted", writer) << QString::fromLatin1(writer) << -1;
        QTest::addRow("%s-source-cut-to-100-bytes", writer) << QString::fromLatin1(writer) << 100;
    }
    // The last byte belongs to a block that is copied, not written from memory. (The block of a
    // Final Fantasy VIII single save is written from memory: losing it loses nothing.)
    for (const char *writer : { "sauver-in-place", "sauver-as", "exportCard-other-game" })
        QTest::addRow("%s-source-cut-by-one-byte", writer) << QString::fromLatin1(writer) << -2;
}

void TestWriteFailures::sourceChangedAfterReading()
{
    QFETCH(QString, writer);
    QFETCH(int, keptBytes);
    Scene scene(writer, home->path(), folder);
    QVERIFY(scene.prepare());
    const QString source = scene.source();
    if (keptBytes == -1) {
        QVERIFY(QFile::remove(source));
    } else {
        const QByteArray bytes = readAll(source);
        // -2 depends on the size of the source, which differs between a card and a single save, so
        // it is turned into a length here.
        QVERIFY(writeAll(source, bytes.left(keptBytes == -2 ? bytes.size() - 1 : keptBytes)));
    }
    // The whole of home is compared, folder included, so the damaged source must stay as damaged
    // as it was and the old target must keep its bytes.
    const QMap<QString, QByteArray> before = snapshot(home->path());

    QVERIFY(!scene.run());
    // A missing source is named in the message; a shortened one is reported as a failed save.
    QCOMPARE(scene.prompts.warningTexts(), QStringList(keptBytes == -1 ? sourceGone(source) : SaveFailed));
    QCOMPARE(snapshot(home->path()), before);
}

void TestWriteFailures::failedCallKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("result");
    // Three calls, each with and without an old file. A failed rename has its own result because
    // the new bytes were written and only the replacement went wrong.
    for (const bool exists : { true, false }) {
        const char *target = exists ? "over-old-file" : "new-file";
        QTest::addRow("sync-fails-%s", target) << "sync" << exists << int(WriteResult::WriteFailed);
        QTest::addRow("close-fails-%s", target) << "close" << exists << int(WriteResult::WriteFailed);
        QTest::addRow("rename-fails-%s", target) << "rename" << exists << int(WriteResult::CannotReplace);
    }
}

// Calls writeAtomically() directly, without a Savecard, to check the result code on which the
// messages of the writers rest.
void TestWriteFailures::failedCallKeepsTheOldFile()
{
    QFETCH(QString, failing);
    QFETCH(bool, targetExists);
    QFETCH(int, result);
    const QString target = folder + QStringLiteral("/card.mcr");
    if (targetExists)
        QVERIFY(writeAll(target, randomBytes(5000, 40)));
    const QMap<QString, QByteArray> before = snapshot(folder);

    FailingOperation operation(failing);
    QCOMPARE(int(writeAtomically(target, randomBytes(CardImage::CardSize, 41))), result);
    QCOMPARE(operation.failures, 1);
    // Without an old file the snapshot before is empty, so neither a target nor a temporary file
    // may be there after the failure.
    QCOMPARE(snapshot(folder), before);
}

void TestWriteFailures::failedCallIsReportedByEveryWriter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("failing");
    // Eight writers by three calls give 24 rows.
    for (const char *writer : { "sauver-in-place", "sauver-as", "sauver-psv-in-place", "savePC",
             "savePCInFolder", "exportCard", "exportPC", "icon-export" }) {
        for (const char *failing : { "sync", "close", "rename" })
            QTest::addRow("%s-%s-fails", writer, failing)
                << QString::fromLatin1(writer) << QString::fromLatin1(failing);
    }
}

// A sync or close that fails is a failed write; a rename that fails means the old file could
// not be replaced. Either way the old file stays, and no other file is left beside it.
void TestWriteFailures::failedCallIsReportedByEveryWriter()
{
    QFETCH(QString, writer);
    QFETCH(QString, failing);
    Scene scene(writer, home->path(), folder);
    QVERIFY(scene.prepare());
    const QMap<QString, QByteArray> before = snapshot(folder);

    // Installed once the scene is ready, so the count starts at 0 with the write under test.
    FailingOperation operation(failing);
    QVERIFY(!scene.run());
    QCOMPARE(operation.failures, 1);
    // The order of the cases matters: exportPC and icon-export give the same answer whichever call
    // fails, so they are settled before the failing call is looked at.
    const QStringList message = writer == QLatin1String("exportPC") ? QStringList()
        : writer == QLatin1String("icon-export")                    ? QStringList(BadFormat)
        : failing == QLatin1String("rename")                        ? scene.cannotWriteMessage()
                                                                    : QStringList(SaveFailed);
    QCOMPARE(scene.prompts.warningTexts(), message);
    QCOMPARE(snapshot(folder), before);
}

// Writes through a symbolic link. The file it points to must get the bytes and keep its
// permissions, and the link must remain a link; a plain rename onto the link's path would replace
// it by a file.
void TestWriteFailures::writeFollowsALinkAndKeepsPermissions()
{
    const QString real = folder + QStringLiteral("/real.mcr");
    const QString link = folder + QStringLiteral("/link.mcr");
    QVERIFY(writeAll(real, "old"));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(real, permissions));
    QVERIFY(QFile::link(real, link));

    QCOMPARE(int(writeAtomically(link, "new")), int(WriteResult::Written));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
    // Qt also reports the rights of the current user, as ReadUser and WriteUser. They were not
    // among those set, so they are masked out before the comparison.
    QCOMPARE(QFile::permissions(real) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
    // The real file and the link, and no temporary file beside them.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2);
}

QTEST_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"

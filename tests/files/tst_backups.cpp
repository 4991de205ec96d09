/*
 * Checks that a write through Savecard first puts the bytes it is about to replace into a
 * BackupStore, and that the user is asked before saves on another card are lost. Each test builds
 * card files in a temporary folder, opens one as a Savecard with a RecordingPrompts, attaches a
 * store with setBackups and then calls a writer. The outcome is judged from three sides: the bytes
 * now on disk, the copies the store lists for that path, and the questions and warnings the
 * prompts recorded. The store is attached before the first write, because a Savecard otherwise
 * uses BackupStore::standard().
 */
#include "BackupStore.h"
#include "Bytes.h"
#include "CardImage.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SavecardFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The copies kept before every write that replaces a file, and the question asked before a
// card holding saves is replaced by one that holds fewer.
namespace {

using namespace SavecardFixtures;

// The number of first blocks in use on the card at path.
int savesOn(const QString &path)
{
    // Its own prompts object, so opening the card here adds nothing to the questions and warnings
    // a test is about to compare.
    RecordingPrompts prompts;
    Savecard card(path, prompts);
    int count = 0;
    // A save over several blocks counts once: its first frame begins with 0x51, while the frames
    // of its further blocks begin with 0x53 and are passed over.
    for (const SaveData *save : card.getSaves())
        count += save->hasDirectoryState() && Bytes::u8(save->getMCHeader(), 0) == 0x51 ? 1 : 0;
    return count;
}

} // namespace

// The private slots are found by name through Qt's meta-object system: init() runs before each
// test, and a slot ending in _data supplies the rows for the slot of the same name without that
// ending. A renamed slot must keep its pair in step.
class TestBackups : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void generationsKeepTheNewest();
    void sizeCapDropsTheOldestOfAllFiles();
    void sameNameInTwoFoldersKeepsApart();
    void whatCannotOrNeedNotBeKept_data();
    void whatCannotOrNeedNotBeKept();
    void standardStoreIsInTheDataFolder();

    void everyWriterKeepsTheOldFile_data();
    void everyWriterKeepsTheOldFile();
    void newFileNeedsNoCopy();
    void failedCopyAsksBeforeWriting_data();
    void failedCopyAsksBeforeWriting();

    void replaceQuestionNamesWhatIsLost_data();
    void replaceQuestionNamesWhatIsLost();
    void addToThisCardInsertsTheSaves();
    void addToThisCardWithoutRoomWritesNothing();
    void replaceAndCancel();
    void noQuestionForACardWithoutSaves();
    void wholeCardAddedToAnother();
    void wholeCardWithABrokenSaveIsNotAddedHalf();

private:
    // Puts a name inside the temporary folder, so whatever the tests write there goes away with
    // it.
    QString path(const QString &name) const { return dir->filePath(name); }
    // Declared before the store, so that it is destroyed after it: members go in reverse order,
    // and the store's folder lies inside this one.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<BackupStore> store;
};

// QtTest calls this before every test function and again before every data row, so each row starts
// with an empty folder and an empty store. Loops inside a single test get no such reset.
void TestBackups::init()
{
    // Assigning a new folder destroys the previous QTemporaryDir, which removes the files of the
    // test before. The path helper reads this pointer, so this has to come first.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("data"))));
    store = std::make_unique<BackupStore>(path(QStringLiteral("data")));
}

void TestBackups::generationsKeepTheNewest()
{
    const QString file = path(QStringLiteral("card.mcr"));
    QList<QByteArray> versions;
    // Two versions more than the store keeps per file, so the two oldest must have been dropped by
    // the end. Each version has its own length (1000, 1001, ...) and its own seed, so no two can
    // be mistaken for each other.
    for (int k = 0; k < BackupStore::Generations + 2; ++k) {
        versions.append(randomBytes(1000 + k, quint32(k)));
        QVERIFY(writeAll(file, versions.last()));
        // Kept is compared as int because QtTest can print an int when the values differ.
        QCOMPARE(int(store->keep(file).kept), int(BackupStore::Kept::Yes));
    }
    const QList<BackupStore::Backup> kept = store->backupsOf(file);
    QCOMPARE(kept.size(), BackupStore::Generations);
    // backupsOf lists the newest first while versions grows oldest first, hence the reversed
    // index: k = 0 is matched with the last version written, k = 1 with the one before it.
    for (int k = 0; k < kept.size(); ++k) {
        QCOMPARE(store->read(kept.at(k)), std::optional(versions.at(versions.size() - 1 - k)));
        QCOMPARE(kept.at(k).size, qint64(versions.at(versions.size() - 1 - k).size()));
        QVERIFY(kept.at(k).taken.isValid());
        // Equal times are accepted, since the loop above can make several copies within one tick
        // of the clock.
        if (k > 0)
            QVERIFY(kept.at(k).taken <= kept.at(k - 1).taken);
    }
    // The time is compared in UTC, with a minute of slack for a slow machine.
    QVERIFY(qAbs(kept.first().taken.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TestBackups::sizeCapDropsTheOldestOfAllFiles()
{
    // The second argument caps the bytes of all copies together at 10000. Two copies of 4000 fit,
    // a third does not.
    BackupStore small(path(QStringLiteral("data")), 10000);
    const QString first = path(QStringLiteral("a.mcr"));
    const QString second = path(QStringLiteral("b.mcr"));
    QVERIFY(writeAll(first, randomBytes(4000, 1)));
    QVERIFY(small.keep(first).kept == BackupStore::Kept::Yes);
    QVERIFY(writeAll(second, randomBytes(4000, 2)));
    QVERIFY(small.keep(second).kept == BackupStore::Kept::Yes);
    // The same path with new content: this third copy takes the total from 8000 to 12000, and
    // dropping one brings it back to 8000.
    QVERIFY(writeAll(first, randomBytes(4000, 3)));
    QVERIFY(small.keep(first).kept == BackupStore::Kept::Yes);

    // 12000 bytes in all: the oldest copy, of a.mcr, goes; the other file's stays.
    const QList<BackupStore::Backup> ofFirst = small.backupsOf(first);
    QCOMPARE(ofFirst.size(), 1);
    QCOMPARE(small.read(ofFirst.first()), std::optional(randomBytes(4000, 3)));
    QCOMPARE(small.backupsOf(second).size(), 1);

    // A file larger than the whole store cannot be kept: the caller hears of it.
    QVERIFY(writeAll(second, randomBytes(10001, 4)));
    const BackupStore::Outcome tooLarge = small.keep(second);
    QCOMPARE(int(tooLarge.kept), int(BackupStore::Kept::Failed));
    QVERIFY(!tooLarge.reason.isEmpty());
    // The refused copy has cost nothing: the earlier copy of b.mcr is still there.
    QCOMPARE(small.backupsOf(second).size(), 1);
}

void TestBackups::sameNameInTwoFoldersKeepsApart()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("one"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("two"))));
    const QString first = path(QStringLiteral("one/card.mcr"));
    const QString second = path(QStringLiteral("two/card.mcr"));
    // Different contents under the same file name show which copy came from which folder; a store
    // that went by the name alone would mix them.
    QVERIFY(writeAll(first, "first"));
    QVERIFY(writeAll(second, "second"));
    QVERIFY(store->keep(first).kept == BackupStore::Kept::Yes);
    QVERIFY(store->keep(second).kept == BackupStore::Kept::Yes);
    QCOMPARE(store->backupsOf(first).size(), 1);
    QCOMPARE(store->read(store->backupsOf(first).first()), std::optional(QByteArray("first")));
    QCOMPARE(store->read(store->backupsOf(second).first()), std::optional(QByteArray("second")));

    // A link names the file it leads to: its copies are that file's.
    const QString link = path(QStringLiteral("link.mcr"));
    QVERIFY(QFile::link(first, link));
    // The content has not changed since the first copy, yet a second one is made: keep does not
    // skip bytes it already holds. Both paths then list the same two copies.
    QVERIFY(store->keep(link).kept == BackupStore::Kept::Yes);
    QCOMPARE(store->backupsOf(first).size(), 2);
    QCOMPARE(store->backupsOf(link).size(), 2);
}

void TestBackups::whatCannotOrNeedNotBeKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("kept");
    // No file is created for this row. Having nothing to keep is a result of its own, apart from
    // Failed, so a caller can go on writing without asking.
    QTest::newRow("missing") << "missing" << int(BackupStore::Kept::NothingToKeep);
    QTest::newRow("folder") << "folder" << int(BackupStore::Kept::NothingToKeep);
    QTest::newRow("store-folder-is-a-file") << "store-is-a-file" << int(BackupStore::Kept::Failed);
}

void TestBackups::whatCannotOrNeedNotBeKept()
{
    QFETCH(QString, kind);
    QFETCH(int, kept);
    QString file = path(QStringLiteral("card.mcr"));
    // Its parent, plain, becomes an ordinary file in the last row, so no folder can be made
    // beneath it. The other rows build this store but use the regular one.
    BackupStore blocked(path(QStringLiteral("plain/backups")));
    BackupStore *used = store.get();
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    if (kind == QLatin1String("store-is-a-file")) {
        QVERIFY(writeAll(file, "old"));
        QVERIFY(writeAll(path(QStringLiteral("plain")), "a file where the store's folder would be"));
        used = &blocked;
    }
    const BackupStore::Outcome outcome = used->keep(file);
    QCOMPARE(int(outcome.kept), kept);
    // A reason comes with Failed and with no other result.
    QCOMPARE(outcome.reason.isEmpty(), kept != int(BackupStore::Kept::Failed));
    QVERIFY(used->backupsOf(file).isEmpty());
}

void TestBackups::standardStoreIsInTheDataFolder()
{
    // The test programs run with a data folder of their own (TestDataHome.cpp).
    const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    QVERIFY(!data.isEmpty());
    QCOMPARE(BackupStore::standardFolder(), data + QStringLiteral("/Orvane/backups"));
    // No setBackups call in this test: the point is which store a Savecard has from the start.
    RecordingPrompts prompts;
    const QString file = path(QStringLiteral("card.mcr"));
    QVERIFY(writeAll(file, cardWithSaves(1, 5)));
    Savecard card(file, prompts);
    QCOMPARE(card.backupStore(), &BackupStore::standard());
    // init() does not empty the standard store as it does the test's own, so the check is on the
    // growth by one copy and not on a fixed number.
    const qsizetype before = BackupStore::standard().backupsOf(file).size();
    QVERIFY(card.sauver());
    QCOMPARE(BackupStore::standard().backupsOf(file).size(), before + 1);
    QVERIFY(BackupStore::standard().backupsOf(file).first().file.startsWith(data + QLatin1Char('/')));
}

void TestBackups::everyWriterKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    // Each name is both the row's label and the key that the test's if chain compares; a name
    // without a branch there would fall through to the last one, writeChanges.
    for (const char *writer : { "sauver-in-place", "sauver-as", "savePC", "savePCInFolder", "exportCard",
             "exportPsv", "exportPC", "insertSave", "writeChanges", "restoreBackup" })
        QTest::newRow(writer) << QString::fromLatin1(writer);
}

void TestBackups::everyWriterKeepsTheOldFile()
{
    QFETCH(QString, writer);
    RecordingPrompts prompts;
    // Matches savePC and savePCInFolder but not exportPC, which starts from a card image and
    // writes to another file.
    const bool pc = writer.startsWith(QLatin1String("savePC"));
    const QString folder = path(QStringLiteral("Slot1"));
    QVERIFY(QDir().mkpath(folder));
    const QString source = pc ? folder + QStringLiteral("/save01") : path(QStringLiteral("card.mcr"));
    const QByteArray sourceBytes
        = pc ? CardImage::pcSaveFile(ff8Block(0, QByteArray(), 40)) : cardWithSaves(2, 40);
    QVERIFY(writeAll(source, sourceBytes));
    // exportPsv is tested first because it also begins with "export" and would otherwise get the
    // .mcr name. Writers that match neither test, such as insertSave or savePC, write back to the
    // file they opened.
    const QString target = writer == QLatin1String("exportPsv") ? path(QStringLiteral("other.psv"))
        : writer.endsWith(QLatin1String("-as")) || writer.startsWith(QLatin1String("export"))
        ? path(QStringLiteral("other.mcr"))
        : source;
    // A file the user picked as the target: not a card, so no question comes first.
    if (target != source)
        QVERIFY(writeAll(target, randomBytes(3000, 41)));
    // Read before the card is opened and written: this is what the store must hold afterwards,
    // whether the target is the source itself or the random file.
    const QByteArray old = readAll(target);

    // savePCInFolder opens the folder Slot1, with true as the third argument; the other writers
    // open the file.
    Savecard card(writer == QLatin1String("savePCInFolder") ? folder : source, prompts,
        writer == QLatin1String("savePCInFolder"));
    QVERIFY(card.isOk());
    // Without this the copies would go to the standard store, and the count in the test's own
    // store would be 0.
    card.setBackups(store.get());
    bool written = false;
    if (writer == QLatin1String("sauver-in-place") || writer == QLatin1String("restoreBackup"))
        written = card.sauver();
    else if (writer == QLatin1String("sauver-as"))
        written = card.sauver(target);
    else if (writer == QLatin1String("savePC"))
        written = card.savePC(0);
    else if (writer == QLatin1String("savePCInFolder"))
        written = card.savePCInFolder(0);
    else if (writer == QLatin1String("exportCard"))
        written = card.exportCard({ 0, 1 }, target);
    else if (writer == QLatin1String("exportPsv"))
        written = card.exportPsv(0, target);
    else if (writer == QLatin1String("exportPC"))
        written = card.exportPC(0, target);
    else if (writer == QLatin1String("insertSave"))
        written
            = card.insertSave({ directoryFrame(0x51, "BASLUS-00001GAME"), { randomBytes(8192, 42) }, false })
            && card.writeChanges();
    else {
        // A frame change is a step of the card until it is written.
        card.getSaves().at(1)->setDeleted(true);
        // The label counts slots from 1, so the save at index 1 is slot 2.
        card.recordFrameChange(QStringLiteral("Suppression du slot 2"));
        written = card.writeChanges();
    }
    QVERIFY(written);
    QCOMPARE(prompts.warningTexts(), QStringList());
    // Taken now because the restoreBackup row overwrites the target again further down, and must
    // then find these bytes in the store.
    const QByteArray afterWrite = readAll(target);

    QList<BackupStore::Backup> kept = store->backupsOf(target);
    // Exactly one copy per write: insertSave followed by writeChanges also leaves one, not two.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(store->read(kept.first()), std::optional(old));
    // The game's save folder holds its saves and nothing else.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
        pc ? QStringList(QStringLiteral("save01")) : QStringList());

    if (writer != QLatin1String("restoreBackup"))
        return;
    // Restored byte for byte, the file it replaced kept first.
    QVERIFY(card.restoreBackup(*store->read(kept.first()), target));
    QCOMPARE(readAll(target), old);
    // The newest copy is now the file the restore replaced. The copy that was restored stays in
    // the store as the older one, so a restore can itself be undone.
    kept = store->backupsOf(target);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(store->read(kept.first()), std::optional(afterWrite));
}

void TestBackups::newFileNeedsNoCopy()
{
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("card.mcr"));
    QVERIFY(writeAll(source, cardWithSaves(1, 50)));
    Savecard card(source, prompts);
    card.setBackups(store.get());
    QVERIFY(card.sauver(path(QStringLiteral("new.gme"))));
    // With no file at new.gme before the write, the store's folder stays empty, and the missing
    // copy is not reported as a failure either.
    QVERIFY(QDir(path(QStringLiteral("data"))).isEmpty());
    QVERIFY(prompts.backupFailures.isEmpty());
}

void TestBackups::failedCopyAsksBeforeWriting_data()
{
    QTest::addColumn<bool>("writeAnyway");
    QTest::newRow("cancelled") << false;
    QTest::newRow("written-without-copy") << true;
}

void TestBackups::failedCopyAsksBeforeWriting()
{
    QFETCH(bool, writeAnyway);
    RecordingPrompts prompts;
    prompts.writeAnyway = writeAnyway;
    const QString source = path(QStringLiteral("card.mcr"));
    const QByteArray old = cardWithSaves(2, 60);
    QVERIFY(writeAll(source, old));
    // An ordinary file where the store needs a folder makes the copy fail in a way that does not
    // depend on access rights.
    QVERIFY(writeAll(path(QStringLiteral("plain")), "a file where the store's folder would be"));
    BackupStore blocked(path(QStringLiteral("plain/backups")));
    Savecard card(source, prompts);
    card.setBackups(&blocked);
    // Changes the card, so that the bytes to write differ from the old ones. Otherwise the last
    // check could not tell a finished write from one that never happened.
    card.getSaves().at(0)->setDeleted(true);

    // sauver returns the user's answer here: false when cancelled, true when written without a
    // copy.
    QCOMPARE(card.sauver(), writeAnyway);
    QCOMPARE(prompts.backupFailures.size(), 1);
    // A recorded failure starts with the path of the file and ends with the store's reason. The
    // question takes the place of a warning, so none follows.
    QCOMPARE(prompts.backupFailures.first().first(), source);
    QVERIFY(!prompts.backupFailures.first().last().isEmpty());
    QCOMPARE(prompts.warningTexts(), QStringList());
    QCOMPARE(readAll(source) == old, !writeAnyway);
}

void TestBackups::replaceQuestionNamesWhatIsLost_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("question");
    // The wording depends on both counts. Fewer saves written than held gives "n'en contient que",
    // otherwise "en contient"; a single held save turns "Les" into "La", and one replaced by one
    // becomes "une autre". The question is asked even when the new card holds more.
    QTest::newRow("seven-by-one")
        << 7 << 1
        << "« card.mcr » contient 7 sauvegardes. Les remplacer par une carte qui n'en "
           "contient qu'une ?";
    QTest::newRow("three-by-two")
        << 3 << 2
        << "« card.mcr » contient 3 sauvegardes. Les remplacer par une carte qui n'en "
           "contient que 2 ?";
    QTest::newRow("two-by-four") << 2 << 4
                                 << "« card.mcr » contient 2 sauvegardes. Les remplacer par une carte qui en "
                                    "contient 4 ?";
    QTest::newRow("one-by-one") << 1 << 1
                                << "« card.mcr » contient une sauvegarde. La remplacer par une carte qui en "
                                   "contient une autre ?";
    QTest::newRow("one-by-three")
        << 1 << 3
        << "« card.mcr » contient une sauvegarde. La remplacer par une carte qui en "
           "contient 3 ?";
}

void TestBackups::replaceQuestionNamesWhatIsLost()
{
    QFETCH(int, held);
    QFETCH(int, written);
    QFETCH(QString, question);
    RecordingPrompts prompts;
    // Cancel makes exportCard return false, and the question has been recorded by then.
    prompts.replaceAnswer = FilePrompts::CardReplacement::Cancel;
    const QString source = path(QStringLiteral("source.mcr"));
    const QString target = path(QStringLiteral("card.mcr"));
    QVERIFY(writeAll(source, cardWithSaves(written, 70)));
    QVERIFY(writeAll(target, cardWithSaves(held, 80)));
    Savecard card(source, prompts);
    card.setBackups(store.get());
    // All saves of the source, ids 0 to written - 1, so the number in the question equals the
    // row's second count.
    QList<int> ids;
    for (int k = 0; k < written; ++k)
        ids.append(k);
    QVERIFY(!card.exportCard(ids, target));
    QCOMPARE(prompts.replaceQuestions, QStringList(question));
}

void TestBackups::addToThisCardInsertsTheSaves()
{
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("source.mcr"));
    const QString target = path(QStringLiteral("card.mcr"));
    const QByteArray sourceBytes = cardWithSaves(2, 90);
    const QByteArray old = cardWithSaves(7, 100);
    QVERIFY(writeAll(source, sourceBytes));
    QVERIFY(writeAll(target, old));
    Savecard card(source, prompts);
    card.setBackups(store.get());
    // No replaceAnswer was set: the prompts' default answer adds to the card, which the tests with
    // Replace and Cancel override. The id 1 is the source's second save.
    QVERIFY(card.exportCard({ 1 }, target));
    QCOMPARE(prompts.replaceQuestions.size(), 1);

    // Frame k + 1 describes block k, and a frame is 128 bytes. Frame 0 and the frames of the seven
    // old saves are therefore the first 8 * 128 = 1024 bytes, which must not change.
    const QByteArray now = readAll(target);
    // The seven saves stay where they were; the new one takes the first free block, 7.
    QCOMPARE(now.left(8 * 128), old.left(8 * 128));
    // Block 0 of the image holds the directory, so the data of save k starts at (k + 1) * 8192:
    // the old saves cover 8192 to 65535, and the new one starts at 65536.
    QCOMPARE(now.mid(8192, 7 * 8192), old.mid(8192, 7 * 8192));
    QCOMPARE(now.mid(8 * 8192, 8192), card.getSaves().at(1)->save());
    QCOMPARE(savesOn(target), 8);
    QCOMPARE(readAll(source), sourceBytes);
    QCOMPARE(store->backupsOf(target).size(), 1);
    QCOMPARE(store->read(store->backupsOf(target).first()), std::optional(old));
}

void TestBackups::addToThisCardWithoutRoomWritesNothing()
{
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("source.mcr"));
    const QString target = path(QStringLiteral("card.mcr"));
    // Fifteen saves of one block each take every block a card has for saves.
    const QByteArray full = cardWithSaves(15, 110);
    QVERIFY(writeAll(source, cardWithSaves(1, 120)));
    QVERIFY(writeAll(target, full));
    Savecard card(source, prompts);
    card.setBackups(store.get());
    QVERIFY(!card.exportCard({ 0 }, target));
    QCOMPARE(prompts.warningTexts(),
        QStringList(QStringLiteral("La carte n'a pas 1 blocs libres à la suite pour cette sauvegarde.")));
    QCOMPARE(readAll(target), full);
    // Nothing was replaced, so no copy was kept either.
    QVERIFY(store->backupsOf(target).isEmpty());
}

void TestBackups::replaceAndCancel()
{
    for (const FilePrompts::CardReplacement answer :
        { FilePrompts::CardReplacement::Replace, FilePrompts::CardReplacement::Cancel }) {
        RecordingPrompts prompts;
        prompts.replaceAnswer = answer;
        const QString source = path(QStringLiteral("source.mcr"));
        const QString target = path(QStringLiteral("card.mcr"));
        const QByteArray old = cardWithSaves(3, 130);
        QVERIFY(writeAll(source, cardWithSaves(1, 140)));
        QVERIFY(writeAll(target, old));
        Savecard card(source, prompts);
        card.setBackups(store.get());
        // Both passes share one store and one target path, so the copies left by the Replace pass
        // are still listed in the Cancel pass. Counting from here keeps the passes independent.
        const qsizetype copies = store->backupsOf(target).size();
        const bool replace = answer == FilePrompts::CardReplacement::Replace;
        QCOMPARE(card.exportCard({ 0 }, target), replace);
        QCOMPARE(savesOn(target), replace ? 1 : 3);
        QCOMPARE(readAll(target) == old, !replace);
        QCOMPARE(store->backupsOf(target).size(), copies + (replace ? 1 : 0));
        QCOMPARE(prompts.warningTexts(), QStringList());
        QVERIFY(QFile::remove(target));
    }
}

void TestBackups::noQuestionForACardWithoutSaves()
{
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("source.mcr"));
    const QString target = path(QStringLiteral("card.mcr"));
    QVERIFY(writeAll(source, cardWithSaves(1, 150)));
    // A card with a directory but no save in it: there is nothing to lose, so the export goes
    // straight through.
    QVERIFY(writeAll(target, cardWithSaves(0, 160)));
    Savecard card(source, prompts);
    card.setBackups(store.get());
    QVERIFY(card.exportCard({ 0 }, target));
    QVERIFY(prompts.replaceQuestions.isEmpty());
    QCOMPARE(savesOn(target), 1);
    // Its own file is the open card, under its name or through a link: no question either.
    QVERIFY(card.sauver(source));
    const QString link = path(QStringLiteral("link.mcr"));
    QVERIFY(QFile::link(source, link));
    QVERIFY(card.sauver(link));
    QVERIFY(prompts.replaceQuestions.isEmpty());
    // The write has to reach the file behind the link. Putting a new file in the link's place
    // would cut it off from the card it led to.
    QVERIFY(QFileInfo(link).isSymLink());
}

// A save whose links end before the size its frame gives is never put on another card in part:
// the whole card is not added, and the other card stays as it was.
void TestBackups::wholeCardWithABrokenSaveIsNotAddedHalf()
{
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("source.mcr"));
    const QString target = path(QStringLiteral("card.mcr"));
    // The first frame claims 3 * 8192 bytes and links to index 1, whose frame links no further.
    // The chain thus gives two blocks where the size asks for three.
    QList<QByteArray> frames { directoryFrame(0x51, "BASLUS-00001AIRCOMB", 3 * 8192, 1),
        directoryFrame(0x53, QByteArray(), 0) };
    QList<QByteArray> blocks { otherGameBlock("\x82\x60", 1, 3, 190), randomBytes(8192, 191) };
    // Fills the card up to its 15 frames and 15 blocks; the two lists must stay the same length,
    // since entry k of one describes entry k of the other.
    for (int k = 2; k < 15; ++k) {
        frames << freeFrame();
        blocks << QByteArray(8192, '\0');
    }
    QVERIFY(writeAll(source, CardImage::cardImage(frames, CardImage::formattedBlock0Tail(), blocks)));
    const QByteArray old = cardWithSaves(2, 192);
    QVERIFY(writeAll(target, old));
    Savecard card(source, prompts);
    card.setBackups(store.get());
    // The question comes first and is answered with adding; the broken save is found only after
    // that, so one question and one warning are both expected.
    QVERIFY(!card.sauver(target));
    QCOMPARE(prompts.replaceQuestions.size(), 1);
    QCOMPARE(prompts.warningTexts(),
        QStringList(QStringLiteral("Le slot 1 ne contient pas de sauvegarde entière à copier.")));
    QCOMPARE(readAll(target), old);
}

void TestBackups::wholeCardAddedToAnother()
{
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("source.mcr"));
    const QString target = path(QStringLiteral("card.gme"));
    // Two saves, the second another game's over two linked blocks.
    QList<QByteArray> frames { directoryFrame(0x51, "BESLES-02080FF0800"),
        directoryFrame(0x51, "BASLUS-00001AIRCOMB", 16384, 2), directoryFrame(0x53, QByteArray(), 0) };
    QList<QByteArray> blocks { ff8Block(0, frames.at(0), 170), otherGameBlock("\x82\x60", 1, 2, 171),
        randomBytes(8192, 172) };
    for (int k = 3; k < 15; ++k) {
        frames << freeFrame();
        blocks << QByteArray(8192, '\0');
    }
    QVERIFY(writeAll(source, CardImage::cardImage(frames, CardImage::formattedBlock0Tail(), blocks)));
    // Separate prompts for building the target, so that the lists compared below hold only what
    // the tested write asked.
    RecordingPrompts setup;
    {
        QVERIFY(writeAll(path(QStringLiteral("one.mcr")), cardWithSaves(1, 180)));
        Savecard one(path(QStringLiteral("one.mcr")), setup);
        one.setBackups(nullptr);
        // Saving the one-save card under a .gme name gives the target the header that shifts every
        // offset below.
        QVERIFY(one.sauver(target));
    }
    const QByteArray old = readAll(target);
    Savecard card(source, prompts);
    card.setBackups(store.get());
    QVERIFY(card.sauver(target));
    QCOMPARE(prompts.replaceQuestions,
        QStringList(QStringLiteral(
            "« card.gme » contient une sauvegarde. La remplacer par une carte qui en contient 2 ?")));
    // One save held and two added. The other game's save takes two blocks but counts once, here
    // and in the question, so four blocks are in use for three saves.
    QCOMPARE(savesOn(target), 3);
    const QByteArray now = readAll(target);
    const int header = CardImage::GmeHeaderSize;
    // The card's own save in block 0, the FF8 save in 1, the other game's two blocks in 2 and 3.
    QCOMPARE(now.mid(header + 8192, 8192), old.mid(header + 8192, 8192));
    // Image offset 2 * 8192 is block 1, as the directory comes first; the GME header is added to
    // each offset.
    QCOMPARE(now.mid(header + 2 * 8192, 8192), card.getSaves().at(0)->save());
    QCOMPARE(now.mid(header + 3 * 8192, 2 * 8192), blocks.at(1) + blocks.at(2));
    // Links are renumbered on the way. On the source this save began in block 1 and linked to 2;
    // here it begins in block 2, described by frame 3, and the link at byte 8 must read 3. Copying
    // the frame unchanged would make the save link to itself.
    QCOMPARE(Bytes::u16(now, header + 3 * 128 + 8), quint16(3));
    QCOMPARE(Bytes::u8(now, header + 4 * 128), quint8(0x53));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc code is included below, where the
// class is already known.
QTEST_MAIN(TestBackups)
#include "tst_backups.moc"

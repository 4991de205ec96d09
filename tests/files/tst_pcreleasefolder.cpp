/*
 * Qt Test cases that drive Savecard against save folders built in a temporary directory: a user
 * folder whose metadata.xml signs its saves, folders where signing can't work, and a memory card
 * image. init makes a new directory and two save files in memory before each test, and
 * makeUserFolder puts them on disk with matching signatures for the tests that need a signed
 * folder. A signature is the MD5 of a save file's bytes followed by the digits from the folder's
 * name. The tests open, edit, write or export through Savecard, while RecordingPrompts collects
 * the messages meant for the user, and then check the files on disk and those messages.
 */
#include "BackupStore.h"
#include "CardImage.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SavecardFixtures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SavecardFixtures;

namespace {

// Used twice: as the end of the user folder's name and as the text hashed after a save's bytes.
// The rows of unsignedWriteIsTold_data spell out user_12345678 by hand, so they have to change
// together with it.
const QString launcherId = QStringLiteral("12345678");

// Gives 32 lower-case hex digits, the form the signature elements hold. The tests compare these as
// bytes, so letter case counts.
QByteArray md5Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// A metadata.xml as a launcher could write it, under a root of its own and with attributes
// nothing documents; the elements of slot 1's saves 1 and 2 hold signatures for saves.
QByteArray metadataFor(const QByteArray &first, const QByteArray &second, bool withFirst = true)
{
    // The first element is spread over several lines while the later ones sit on one.
    // openEditSaveSignsTheFile compares the whole document after a write, so a writer that
    // reformatted it or dropped an attribute would fail there.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<launcherstate build=\"7\" x=\"y\">\n";
    // Left out, the document is still well formed and still has a num="1" element, but that one
    // belongs to slot 2. A lookup by num alone would pick it and miss the "no element" case.
    if (withFirst)
        xml += "  <savefile num=\"1\" type=\"ff8\" slot=\"1\" extra=\"kept\">\n"
               "    <timestamp>1400000000111</timestamp>\n"
               "    <signature>"
            + first + "</signature>\n  </savefile>\n";
    // No two elements share a timestamp, so replacing 1400000000111 in a test touches slot 1's
    // save 1 and nothing else.
    xml += "  <savefile num=\"2\" type=\"ff8\" slot=\"1\"><timestamp>1400000000222</timestamp><signature>"
        + second
        + "</signature></savefile>\n"
          "  <savefile num=\"1\" type=\"ff8\" slot=\"2\"><timestamp>1400000000333</timestamp><signature>"
        + md5Hex(launcherId.toLatin1())
        + "</signature></savefile>\n"
          "  <savefile num=\"0\" type=\"choco\" slot=\"0\"><timestamp>1400000000444</timestamp>"
          "<signature>00000000000000000000000000000000</signature></savefile>\n"
          "</launcherstate>\n";
    return xml;
}

} // namespace

// Qt Test runs the private slots as tests on one object, with init and cleanup around each test
// and each data row. Members therefore keep their values from one test to the next unless
// something sets them again.
class TestPcReleaseFolder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openEditSaveSignsTheFile();
    void writeKeepsTheSaveAndMetadataOutsideTheGameFolder();
    void unsignedWriteIsTold_data();
    void unsignedWriteIsTold();
    void remasteredFolderWritesWithoutSignature();
    void tamperedSaveIsReported();
    void sameSlotInBothReleases();
    void cardSlotExportedToA2013Name();
    void chocoboFileIsLeftAlone();

private:
    QString userPath(const QString &name) const { return user + QLatin1Char('/') + name; }
    // The user folder "user_12345678" with slot 1's saves 1 and 2, signed in metadata.xml.
    void makeUserFolder();

    // Held by pointer so that each test gets a directory of its own; destroying the object deletes
    // the directory and its contents.
    std::unique_ptr<QTemporaryDir> dir;
    QString user;
    QByteArray save1;
    QByteArray save2;
    // The metadata.xml text as makeUserFolder wrote it. A test that doesn't call makeUserFolder
    // finds an empty value or an earlier test's text here.
    QByteArray metadata;
};

// If a check fails here, Qt Test skips the test that would have followed. Afterwards the user
// folder exists but is empty: the two saves are still in memory.
void TestPcReleaseFolder::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    user = dir->path() + QStringLiteral("/user_") + launcherId;
    QVERIFY(QDir().mkpath(user));
    save1 = CardImage::pcSaveFile(ff8Block(0, QByteArray(), 61));
    save2 = CardImage::pcSaveFile(ff8Block(1, QByteArray(), 62));
}

void TestPcReleaseFolder::cleanup()
{
    // Runs after failed tests too, so their files don't stay behind.
    dir.reset();
}

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but its own body
// carries on.
void TestPcReleaseFolder::makeUserFolder()
{
    QVERIFY(writeAll(userPath(QStringLiteral("slot1_save01.ff8")), save1));
    QVERIFY(writeAll(userPath(QStringLiteral("slot1_save02.ff8")), save2));
    QVERIFY(writeAll(userPath(QStringLiteral("chocorpg.ff8")), "chocobo"));
    // Both signatures match the files written above. A test that changes a save on disk without
    // changing this document thereby makes its signature wrong.
    metadata = metadataFor(md5Hex(save1 + launcherId.toLatin1()), md5Hex(save2 + launcherId.toLatin1()));
    QVERIFY(writeAll(userPath(QStringLiteral("metadata.xml")), metadata));
}

// One write replaces two files, the save and metadata.xml, and must leave exactly one copy of each
// in the store, holding the bytes from before the write. Nothing is edited first: an unchanged
// save is backed up as well.
void TestPcReleaseFolder::writeKeepsTheSaveAndMetadataOutsideTheGameFolder()
{
    makeUserFolder();
    // Taken before the write, hidden files included, so that a backup or temporary file left in
    // the game folder shows up in the comparison at the end.
    const QStringList files = QDir(user).entryList(QDir::Files | QDir::Hidden);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    BackupStore store(data.path());
    RecordingPrompts prompts;
    Savecard folder(user, prompts, Savecard::ReleaseSlot { 1 });
    // Passed as a pointer and needed again when savePCInFolder runs. The store is declared before
    // the folder, so it is destroyed after it.
    folder.setBackups(&store);
    QVERIFY(folder.savePCInFolder(0));
    QVERIFY(prompts.warnings.isEmpty());

    const QList<BackupStore::Backup> saveCopies
        = store.backupsOf(userPath(QStringLiteral("slot1_save01.ff8")));
    const QList<BackupStore::Backup> metadataCopies
        = store.backupsOf(userPath(QStringLiteral("metadata.xml")));
    QCOMPARE(saveCopies.size(), 1);
    // read gives an optional, so a copy that can't be read fails this comparison instead of being
    // taken for an empty file.
    QCOMPARE(store.read(saveCopies.first()), std::optional(save1));
    QCOMPARE(metadataCopies.size(), 1);
    QCOMPARE(store.read(metadataCopies.first()), std::optional(metadata));
    QCOMPARE(QDir(user).entryList(QDir::Files | QDir::Hidden), files);
}

// Changes one byte of slot 1's save 1 and writes it. In metadata.xml that save's signature and
// timestamp may change and nothing else; the other files must stay as they were.
void TestPcReleaseFolder::openEditSaveSignsTheFile()
{
    makeUserFolder();
    RecordingPrompts prompts;
    Savecard folder(user, prompts, Savecard::ReleaseSlot { 1 });
    QVERIFY(folder.isOk());
    // One letter for each of the 30 places in a slot: S for the two files that exist, then 28
    // times E for the numbers without a file.
    QCOMPARE(kinds(folder.getSaves()), QStringLiteral("SS") + QString(28, QLatin1Char('E')));
    // No message on opening means both signatures matched; tamperedSaveIsReported shows the
    // opposite case.
    QVERIFY(prompts.informations.isEmpty());

    SaveData *save = folder.getSaves().at(0);
    GameData changed = save->getGameData();
    // Inverting the bits is sure to change the byte whatever it held, for example 0x00 to 0xFF, so
    // the written file can't equal save1 by chance.
    changed[10] = char(~changed.at(10));
    save->setGameData(changed);
    // Read before the write and again in the check below, so the new timestamp, in milliseconds,
    // must lie between the two readings.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(folder.savePCInFolder(0));
    QVERIFY(prompts.warnings.isEmpty());

    const QByteArray written = readAll(userPath(QStringLiteral("slot1_save01.ff8")));
    QVERIFY(written != save1);
    // Game data starts 464 bytes into the block, so its byte 10 is expected at 474.
    QCOMPARE(CardImage::pcSaveBlock(written)->mid(464 + 10, 1), changed.mid(10, 1));
    // Computed from the bytes read back from disk, since the signature has to cover the file as it
    // was finally written.
    const QByteArray signature = md5Hex(written + launcherId.toLatin1());
    const QByteArray after = readAll(userPath(QStringLiteral("metadata.xml")));
    // 11 is the length of "<timestamp>". The first match belongs to slot 1's save 1 because its
    // element comes first, and the text up to the next '<' is the number.
    const qsizetype stamp = after.indexOf("<timestamp>") + 11;
    const QByteArray timestamp = after.mid(stamp, after.indexOf('<', stamp) - stamp);
    // Text that isn't a number converts to 0 and fails this lower bound.
    QVERIFY(timestamp.toLongLong() >= before);
    QVERIFY(timestamp.toLongLong() <= QDateTime::currentMSecsSinceEpoch());
    // Starting from the original text and replacing two values means that spacing, unknown
    // attributes and the other elements must come through the write unchanged.
    QByteArray expected = metadata;
    expected.replace(md5Hex(save1 + launcherId.toLatin1()), signature).replace("1400000000111", timestamp);
    QCOMPARE(after, expected);
    QCOMPARE(readAll(userPath(QStringLiteral("slot1_save02.ff8"))), save2);
    QCOMPARE(readAll(userPath(QStringLiteral("chocorpg.ff8"))), QByteArray("chocobo"));

    // Opened again, the written save's signature is the launcher's.
    RecordingPrompts again;
    Savecard reopened(user, again, Savecard::ReleaseSlot { 1 });
    QVERIFY(again.informations.isEmpty());
}

// Each row gives a folder name, the contents of metadata.xml and a piece of text the warning must
// contain. Slot 1's save 2 keeps a correct signature, so the trouble lies with save 1 or with the
// whole document.
void TestPcReleaseFolder::unsignedWriteIsTold_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QByteArray>("metadataBytes"); // "none": no metadata.xml at all
    QTest::addColumn<QString>("reason");
    // Builds the same bytes as save2. The member can't be used here, because Qt Test calls a _data
    // function before init has run for its rows.
    const QByteArray signed2
        = md5Hex(CardImage::pcSaveFile(ff8Block(1, QByteArray(), 62)) + launcherId.toLatin1());
    QTest::newRow("no element") << QStringLiteral("user_12345678")
                                << metadataFor(QByteArray(), signed2, false)
                                << QStringLiteral(
                                       "n'a pas d'élément savefile pour ce fichier (num=\"1\" slot=\"1\")");
    // The word "none" stands for a missing file, as an empty array already means a file of zero
    // bytes in the "empty" row.
    QTest::newRow("no metadata.xml") << QStringLiteral("user_12345678") << QByteArray("none")
                                     << QStringLiteral("Le dossier n'a pas de fichier metadata.xml.");
    // The replacement also drops the closing '>', so the root element never ends and the parser
    // must report an error.
    QTest::newRow("malformed") << QStringLiteral("user_12345678")
                               << metadataFor("ab", signed2).replace("</launcherstate>", "</launcher")
                               << QStringLiteral("n'est pas un document XML lisible");
    QTest::newRow("empty") << QStringLiteral("user_12345678") << QByteArray()
                           << QStringLiteral("metadata.xml est vide");
    // Far above the 1 Mo limit the warning names. The test also checks that these bytes are still
    // there afterwards.
    QTest::newRow("50 MB") << QStringLiteral("user_12345678") << QByteArray(50 * 1024 * 1024, ' ')
                           << QStringLiteral("trop grand (plus de 1 Mo)");
    // The signature is an entity reference that would expand to plain text. The document must be
    // refused for its DTD instead. The closing tag starts with "</", so the replacement hits the
    // opening tag alone.
    QTest::newRow("entities") << QStringLiteral("user_12345678")
                              << metadataFor("&a;", signed2)
                                     .replace("<launcherstate",
                                         "<!DOCTYPE l [<!ENTITY a \"&#97;\">]><launcherstate")
                              << QStringLiteral("déclaration de type de document (DTD)");
    QTest::newRow("not XML") << QStringLiteral("user_12345678") << QByteArray("\x89PNG\r\n\x1A\n", 8)
                             << QStringLiteral("n'est pas un document XML lisible");
    // The underscore is there but no digits follow it. The next row has no underscore at all, and
    // both must give the same reason.
    QTest::newRow("no id") << QStringLiteral("user_") << metadataFor("ab", signed2)
                           << QStringLiteral("ne donne pas l'identifiant du joueur");
    QTest::newRow("renamed folder") << QStringLiteral("my saves") << metadataFor("ab", signed2)
                                    << QStringLiteral("ne donne pas l'identifiant du joueur");
    // A signature without its timestamp isn't enough: the writer needs both elements to update the
    // entry.
    QTest::newRow("element without timestamp")
        << QStringLiteral("user_12345678")
        << metadataFor("ab", signed2).replace("<timestamp>1400000000111</timestamp>", "")
        << QStringLiteral("n'a pas de signature et d'horodatage en texte simple");
}

void TestPcReleaseFolder::unsignedWriteIsTold()
{
    QFETCH(QString, folderName);
    QFETCH(QByteArray, metadataBytes);
    QFETCH(QString, reason);
    // For most rows this is the folder init already made, and mkpath succeeds on an existing one.
    const QString folder = dir->path() + QLatin1Char('/') + folderName;
    QVERIFY(QDir().mkpath(folder));
    const QString metadataPath = folder + QStringLiteral("/metadata.xml");
    if (metadataBytes != "none")
        QVERIFY(writeAll(metadataPath, metadataBytes));
    QVERIFY(writeAll(folder + QStringLiteral("/slot1_save01.ff8"), save1));

    RecordingPrompts prompts;
    Savecard card(folder, prompts, Savecard::ReleaseSlot { 1 });
    SaveData *save = card.getSaves().at(0);
    GameData changed = save->getGameData();
    changed[0] = char(~changed.at(0));
    save->setGameData(changed);
    QVERIFY(card.savePCInFolder(0));

    // The save is written all the same; the user is told why the launcher may discard it.
    QCOMPARE(readAll(folder + QStringLiteral("/slot1_save01.ff8")),
        CardImage::pcSaveFile(card.getSaves().at(0)->save()));
    // Exactly one warning for a write, whichever reason applies.
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings.first().title, QStringLiteral("Signature du lanceur"));
    QVERIFY2(
        prompts.warnings.first().text.contains(QStringLiteral("le lanceur du jeu pourrait la supprimer")),
        qPrintable(prompts.warnings.first().text));
    QVERIFY2(prompts.warnings.first().text.contains(reason), qPrintable(prompts.warnings.first().text));
    // A failed signing must not touch metadata.xml: none is created where there was none, and an
    // unusable one keeps its bytes.
    if (metadataBytes == "none")
        QVERIFY(!QFileInfo::exists(metadataPath));
    else
        QCOMPARE(readAll(metadataPath), metadataBytes);
}

// A folder with neither a user_ name nor a metadata.xml is written without any warning. In
// unsignedWriteIsTold one of the two is present, and there the user is warned.
void TestPcReleaseFolder::remasteredFolderWritesWithoutSignature()
{
    const QString saves = dir->path() + QStringLiteral("/76561198000000001/game_data/user/saves");
    QVERIFY(QDir().mkpath(saves));
    const QByteArray last = CardImage::pcSaveFile(ff8Block(29, QByteArray(), 64));
    // Positions count from 0 and file names from 1, so position 29 is save30. As the last place,
    // it also tests the upper end of the range.
    QVERIFY(writeAll(saves + QStringLiteral("/slot2_save30.ff8"), last));
    RecordingPrompts prompts;
    Savecard card(saves, prompts, Savecard::ReleaseSlot { 2 });
    QCOMPARE(kinds(card.getSaves()), QString(29, QLatin1Char('E')) + QLatin1Char('S'));
    QVERIFY(card.savePCInFolder(29));
    QCOMPARE(card.name(), QStringLiteral("slot2_save30.ff8"));
    // Writing an unedited save must give back the same bytes.
    QCOMPARE(readAll(saves + QStringLiteral("/slot2_save30.ff8")), last);
    QVERIFY(prompts.warnings.isEmpty());
    // Also shows that no metadata.xml was added.
    QCOMPARE(QDir(saves).entryList(QDir::Files), QStringList(QStringLiteral("slot2_save30.ff8")));
}

void TestPcReleaseFolder::tamperedSaveIsReported()
{
    makeUserFolder();
    QByteArray tampered = save2;
    // Flipping the lowest bit of the last byte keeps the file's size and leaves the hash as the
    // sign of the change.
    tampered[tampered.size() - 1] = char(tampered.at(tampered.size() - 1) ^ 1);
    QVERIFY(writeAll(userPath(QStringLiteral("slot1_save02.ff8")), tampered));

    RecordingPrompts prompts;
    Savecard folder(user, prompts, Savecard::ReleaseSlot { 1 });
    // One message for the whole folder, which names the bad file and leaves out the good one.
    QCOMPARE(prompts.informations.size(), 1);
    QCOMPARE(prompts.informations.first().title, QStringLiteral("Signature invalide"));
    QVERIFY(prompts.informations.first().text.contains(QStringLiteral("slot1_save02.ff8")));
    QVERIFY(!prompts.informations.first().text.contains(QStringLiteral("slot1_save01.ff8")));

    // A single file opened alone is checked the same way.
    RecordingPrompts single;
    Savecard file(userPath(QStringLiteral("slot1_save02.ff8")), single);
    QCOMPARE(file.type(), Savecard::PcFile);
    QCOMPARE(single.informations.size(), 1);
    RecordingPrompts intact;
    Savecard other(userPath(QStringLiteral("slot1_save01.ff8")), intact);
    QVERIFY(intact.informations.isEmpty());
    // Opening just checks signatures; it must not put a wrong one right in metadata.xml.
    QCOMPARE(readAll(userPath(QStringLiteral("metadata.xml"))), metadata);
}

// The same bytes are stored under the 2000 name, save05 in Slot1, and under the 2013 name,
// slot1_save05.ff8. Both must read as the same save, and converting either way must not change a
// byte.
void TestPcReleaseFolder::sameSlotInBothReleases()
{
    const QString old = dir->path() + QStringLiteral("/Slot1");
    QVERIFY(QDir().mkpath(old));
    QVERIFY(writeAll(old + QStringLiteral("/save05"), save1));
    QVERIFY(writeAll(userPath(QStringLiteral("slot1_save05.ff8")), save1));

    RecordingPrompts prompts;
    Savecard release2000(old + QStringLiteral("/save05"), prompts);
    Savecard release2013(userPath(QStringLiteral("slot1_save05.ff8")), prompts);
    QCOMPARE(release2013.type(), Savecard::PcFile);
    QVERIFY(release2013.getSaves().at(0)->isFF8());
    QCOMPARE(release2013.getSaves().at(0)->save(), release2000.getSaves().at(0)->save());
    QCOMPARE(release2013.getSaves().at(0)->getGameData(), release2000.getSaves().at(0)->getGameData());

    // Each converted into the other is the same bytes; the folder's own names are asked for.
    const QString remastered = dir->path() + QStringLiteral("/slot2_save07.ff8");
    QVERIFY(release2000.savePC(0, remastered));
    QCOMPARE(readAll(remastered), save1);
    QVERIFY(release2013.savePC(0, old + QStringLiteral("/save07")));
    QCOMPARE(readAll(old + QStringLiteral("/save07")), save1);
    // Opened as folders this time, and the third argument decides which file names are looked for.
    // Position 4 becomes save05 with true and slot1_save05.ff8 with ReleaseSlot 1.
    Savecard folder2000(old, prompts, true);
    Savecard folder2013(user, prompts, Savecard::ReleaseSlot { 1 });
    QCOMPARE(folder2000.slotFileName(4), QStringLiteral("save05"));
    QCOMPARE(folder2013.slotFileName(4), QStringLiteral("slot1_save05.ff8"));
    QCOMPARE(folder2013.getSaves().at(4)->save(), folder2000.getSaves().at(4)->save());
}

// Builds a card image with one save in its third slot and exports it over a signed save. The
// export must renew the signature in metadata.xml and leave the card file alone.
void TestPcReleaseFolder::cardSlotExportedToA2013Name()
{
    makeUserFolder();
    QByteArray image(CardImage::CardSize, '\0');
    const QByteArray frame = directoryFrame(0x51, "BISLPS-00000FF8-02");
    // These replacements keep the image at CardSize only while each piece is as long as the range
    // it replaces; a shorter or longer one would shift everything after it.
    image.replace(0, 128, CardImage::cardHeaderFrame());
    image.replace(CardImage::DirectoryOffset + 2 * CardImage::FrameSize, CardImage::FrameSize, frame);
    const QByteArray block = ff8Block(2, frame, 63);
    // The header and directory take up block 0, so slot k has its data in block k + 1: slot 2 is
    // at 3 * BlockSize.
    image.replace(3 * CardImage::BlockSize, CardImage::BlockSize, block);
    for (int k = 0; k < CardImage::SlotCount; ++k) {
        if (k != 2)
            image.replace(
                CardImage::DirectoryOffset + k * CardImage::FrameSize, CardImage::FrameSize, freeFrame());
    }
    const QString cardPath = dir->path() + QStringLiteral("/card.mcr");
    QVERIFY(writeAll(cardPath, image));

    RecordingPrompts prompts;
    Savecard card(cardPath, prompts);
    QVERIFY(card.getSaves().at(2)->isFF8());
    QVERIFY(card.exportPC(2, userPath(QStringLiteral("slot1_save02.ff8"))));
    const QByteArray written = readAll(userPath(QStringLiteral("slot1_save02.ff8")));
    // Compares the game data alone, so the rest of the exported block may differ from the card's.
    QCOMPARE(gameDataOf(*CardImage::pcSaveBlock(written)), gameDataOf(block));
    QVERIFY(
        readAll(userPath(QStringLiteral("metadata.xml"))).contains(md5Hex(written + launcherId.toLatin1())));
    QVERIFY(prompts.warnings.isEmpty());
    QCOMPARE(readAll(cardPath), image);
}

// The Chocobo World file shares the folder and the .ff8 ending but isn't a save: opening it must
// fail with one warning and leave its bytes alone.
void TestPcReleaseFolder::chocoboFileIsLeftAlone()
{
    makeUserFolder();
    RecordingPrompts prompts;
    Savecard chocobo(userPath(QStringLiteral("chocorpg.ff8")), prompts);
    QVERIFY(!chocobo.isOk());
    QCOMPARE(prompts.warnings.size(), 1);
    QVERIFY(prompts.warnings.first().text.contains(QStringLiteral("Chocobo World")));
    QCOMPARE(readAll(userPath(QStringLiteral("chocorpg.ff8"))), QByteArray("chocobo"));
}

// The test class is defined in this source file, so its moc output has to be included below, after
// the definition.
QTEST_MAIN(TestPcReleaseFolder)
#include "tst_pcreleasefolder.moc"

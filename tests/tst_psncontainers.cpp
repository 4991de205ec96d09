/*
 * Checks that cards written as VMP and single saves written as PSV carry a valid signature and
 * keep their contents. The tests build a source from fixture blocks, write it to a temporary
 * directory, open it with Savecard and write it out again. The resulting bytes are checked with
 * IndependentSignature, and several tests also open the file a second time. A RecordingPrompts
 * object is created before the Savecard in each test, so it can count the messages and answer the
 * export dialog while the card works. Other tests make sure that a refused write leaves the
 * existing file alone.
 */
#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "Config.h"
#include "HeaderDialog.h"
#include "IndependentSignature.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace CardFixtures;

namespace {

// The save's first block follows the 132 header bytes directly, so both constants have the same
// value.
constexpr int PsvHeaderSize = 0x84;
constexpr int PsvBlockOffset = PsvHeaderSize;

// A file that cannot be opened gives an empty array, which then fails the caller's comparison with
// the expected contents.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is truncated first. The file is closed on return, so a Savecard opened
// afterwards reads the complete contents.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A Final Fantasy VIII block as the program writes it for slot id under frame.
QByteArray ff8Block(int id, const QByteArray &frame, quint32 seed)
{
    // A directory frame has 128 bytes with its checksum last, and that byte is left out here. An
    // empty frame stays empty, which is how the tests make a save without a directory name.
    return SaveData(id, rawFF8Block(seed), frame.left(127)).save();
}

QByteArray gameDataOf(const QByteArray &block)
{
    // The length has to equal that of getGameData(), since the two are compared after a rewrite.
    return block.mid(GameDataOffset, 4944);
}

// A card with another game's save in slot 1, Final Fantasy VIII saves in slots 2 and 4.
QByteArray mixedCard()
{
    // Both lists run in parallel, with one frame and one block for each of the 15 slots. Slots are
    // counted from 1 in names and comments but from 0 in ids and in getSaves(), so slot 2 is index
    // 1.
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    frames << directoryFrame(0x51, "BASLUS-00001AIRCOMB");
    blocks << otherGameBlock("\x82\x60", 1, 1, 1);
    frames << directoryFrame(0x51, "BESLES-02080FF0801");
    // The frame must be appended before its block is built, because the block takes its header
    // from frames.last().
    blocks << ff8Block(1, frames.last(), 2);
    // State 0xA0 marks a free block and 0x51 one that starts a save.
    frames << directoryFrame(0xA0);
    blocks << QByteArray(8192, '\0');
    frames << directoryFrame(0x51, "BASLUS-00892FF0803");
    blocks << ff8Block(3, frames.last(), 3);
    for (int k = 4; k < 15; ++k) {
        frames << directoryFrame(0xA0);
        blocks << QByteArray(8192, '\0');
    }
    // Sixteen frames of 128 bytes take 2048 bytes; the 6144 random bytes fill up the first 8192.
    // With 15 save blocks the card has 131072 bytes.
    return CardImage::cardImage(frames, randomBytes(6144, 4), blocks);
}

// The header a PS3 writes for a one-block PlayStation save, integrity fields left out.
QByteArray expectedPsvHeader(const QByteArray &directoryName)
{
    // Starts from zeros, so every byte not set below, the signature included, is expected to be
    // zero.
    QByteArray header(PsvHeaderSize, '\0');
    // The explicit length is needed because the literal starts with a zero byte.
    header.replace(0, 4, QByteArray("\0VSP", 4));
    Bytes::setU32(header, 0x38, 0x14);
    Bytes::setU32(header, 0x3C, 1);
    // The size of the save data, 8192 bytes for one block. longerPsvKeepsEveryBlock() overwrites
    // this field for three blocks.
    Bytes::setU32(header, 0x40, 0x2000);
    Bytes::setU32(header, 0x44, 0x84);
    Bytes::setU32(header, 0x48, 0x200);
    Bytes::setU32(header, 0x5C, 0x2000);
    header.replace(0x60, 4, QByteArray("\x03\x90\0\0", 4));
    // Replacing as many bytes as the name has keeps the header at its size. 32 bytes remain from
    // 0x64 to the end, so a longer name would make the header grow.
    header.replace(0x64, directoryName.size(), directoryName);
    return header;
}

QByteArray withoutPsvSignature(QByteArray file)
{
    // Blanks bytes 0x08 to 0x2F. The expected header has no signature, so files are compared after
    // this step; the argument is a copy and the caller's bytes stay as they are.
    file.replace(0x08, 40, QByteArray(40, '\0'));
    return file;
}

// The properties dialog in export mode, answered as a user choosing a region and a code.
bool chooseEuropeAndCode(SaveData *save)
{
    // The dialog is not shown: the boxes are set from code and save() is called directly. Both
    // entries have to exist, because findText() returns -1 for a missing one and the box would
    // then have no selection. The result tells the caller whether the dialog was accepted.
    HeaderDialog dialog(save, nullptr, HeaderDialog::Export);
    auto *region = dialog.findChild<QComboBox *>(QStringLiteral("region"));
    auto *code = dialog.findChild<QComboBox *>(QStringLiteral("code"));
    region->setCurrentIndex(region->findText(QStringLiteral("Europe")));
    code->setCurrentIndex(code->findText(QStringLiteral("SLESP02080")));
    dialog.save();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

class TestPsnContainers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void cardSavedAsVmpVerifies_data();
    void cardSavedAsVmpVerifies();
    void slotExportedAsPsvVerifies_data();
    void slotExportedAsPsvVerifies();
    void psvExportThatWritesNothing_data();
    void psvExportThatWritesNothing();
    void psvNameRefusedByTheOtherWriters_data();
    void psvNameRefusedByTheOtherWriters();
    void unsignedPsvIsSignedOnTheNextSave();
    void longerPsvKeepsEveryBlock();
    void psvTooLargeForACardIsNotRewritten();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Held by pointer so that init() can replace it. Each data row gets an empty directory, and
    // the previous one is removed with its files.
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir configDir;
};

void TestPsnContainers::initTestCase()
{
    QVERIFY(configDir.isValid());
    Config::init(configDir.filePath(QStringLiteral("Orvane.ini")));
}

void TestPsnContainers::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestPsnContainers::cardSavedAsVmpVerifies_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target"); // empty: rewritten in place
    QTest::addColumn<bool>("exported"); // through exportCard of slot 0
    // The file name chooses the format of source and target. "card.VMP" covers an extension in
    // capitals, and "save01" is a PC save without extension.
    QTest::newRow("raw-card-to-new-vmp") << "card.mcr"
                                         << "card.vmp" << false;
    QTest::newRow("gme-card-to-new-vmp") << "card.gme"
                                         << "card.VMP" << false;
    QTest::newRow("vmp-in-place") << "card.vmp" << QString() << false;
    QTest::newRow("vmp-under-another-name") << "card.vmp"
                                            << "copy.vmp" << false;
    QTest::newRow("pc-save-exported-to-vmp") << "save01"
                                             << "card.vmp" << true;
    QTest::newRow("psv-exported-to-vmp") << "save.psv"
                                         << "card.vmp" << true;
}

void TestPsnContainers::cardSavedAsVmpVerifies()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, exported);
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseEuropeAndCode;
    const QByteArray frame = directoryFrame(0x51, "BASLUS-00892FF0800");
    const QByteArray block = ff8Block(0, frame, 5);
    const std::optional<ContainerType::Type> sourceType = CardImage::typeOfFileName(source);
    // The type is optional, so a name that is not recognised stops the test before the value is
    // used.
    QVERIFY(sourceType);
    QByteArray contents;
    if (*sourceType == ContainerType::PcFile)
        contents = CardImage::pcSaveFile(block);
    else if (*sourceType == ContainerType::PsvSave)
        contents = expectedPsvHeader("BASLUS-00892FF0800") + block;
    else
        contents = CardImage::containerHeader(*sourceType, QByteArray()) + mixedCard();
    QVERIFY(writeAll(path(source), contents));
    Savecard card(path(source));
    QVERIFY(card.isOk());
    // A container with one save has it at index 0. In mixedCard(), index 0 belongs to another
    // game, so index 1 is the first Final Fantasy VIII save.
    const QByteArray gameData = card.getSaves().at(exported ? 0 : 1)->getGameData();

    const QString written = target.isEmpty() ? path(source) : path(target);
    // Calling sauver() with a null name rewrites the card in its own file, while a single save has
    // to go through exportCard() to become a card.
    QVERIFY(exported ? card.exportCard({ 0 }, written) : card.sauver(target.isEmpty() ? QString() : written));
    const QByteArray bytes = readAll(written);
    // 128 header bytes in front of the 131072 of the card, 131200 in total.
    QCOMPARE(bytes.size(), 0x80 + 131072);
    QVERIFY(IndependentSignature::vmpVerifies(bytes));
    QVERIFY(prompts.warnings.isEmpty());

    // Opening the source may already have recorded a message, so the check compares counts around
    // the second opening and does not expect zero.
    const int informationsBefore = int(prompts.informations.size());
    Savecard readBack(written);
    QVERIFY(readBack.isOk());
    QCOMPARE(prompts.informations.size(), informationsBefore);
    QCOMPARE(readBack.getSaves().at(exported ? 0 : 1)->getGameData(), gameData);
    // The same card is signed the same way every time.
    QVERIFY(readBack.sauver());
    QCOMPARE(readAll(written), bytes);
}

void TestPsnContainers::slotExportedAsPsvVerifies_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("directoryName");
    QTest::addColumn<int>("headerDialogs");
    // A save on a card already has a directory name, so no dialog is expected. PC saves have none
    // and ask once.
    QTest::newRow("raw-card-slot-2") << "card.mcr" << 1 << QByteArray("BESLES-02080FF0801") << 0;
    QTest::newRow("vmp-card-slot-4") << "card.vmp" << 3 << QByteArray("BASLUS-00892FF0803") << 0;
    QTest::newRow("pc-save-asks-for-a-directory-name")
        << "save01" << 0 << QByteArray("BESLESP02080052000") << 1;
    // Index 4 also shows in the name: it ends in 4 here and in 0 for the PC save above.
    QTest::newRow("pc-folder-slot-5-asks-for-a-directory-name")
        << QString() << 4 << QByteArray("BESLESP02080052004") << 1;
}

void TestPsnContainers::slotExportedAsPsvVerifies()
{
    QFETCH(QString, source);
    QFETCH(int, slot);
    QFETCH(QByteArray, directoryName);
    QFETCH(int, headerDialogs);
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseEuropeAndCode;
    std::unique_ptr<Savecard> card;
    // An empty source stands for a folder of PC saves. The folder holds just the file for this
    // slot, under the name that pcSaveName() gives it.
    if (source.isEmpty()) {
        QVERIFY(writeAll(
            path(CardImage::pcSaveName(slot)), CardImage::pcSaveFile(ff8Block(slot, QByteArray(), 6))));
        card = std::make_unique<Savecard>(dir->path(), nullptr, true);
    } else if (source == QLatin1String("save01")) {
        QVERIFY(writeAll(path(source), CardImage::pcSaveFile(ff8Block(0, QByteArray(), 7))));
        card = std::make_unique<Savecard>(path(source));
    } else {
        const std::optional<ContainerType::Type> type = CardImage::typeOfFileName(source);
        QVERIFY(writeAll(path(source), CardImage::containerHeader(*type, QByteArray()) + mixedCard()));
        card = std::make_unique<Savecard>(path(source));
    }
    QVERIFY(card->isOk());
    SaveData *save = card->getSaves().at(slot);
    // Taken before the export, so the file read back later is compared with the original game
    // data.
    const QByteArray gameData = save->getGameData();

    QVERIFY(card->exportPsv(slot, path(QStringLiteral("one.psv"))));
    QCOMPARE(prompts.exportHeaderCalls, headerDialogs);
    const QByteArray bytes = readAll(path(QStringLiteral("one.psv")));
    QCOMPARE(bytes.size(), PsvHeaderSize + 8192);
    QVERIFY(IndependentSignature::psvVerifies(bytes));
    // Hexadecimal text makes a mismatch in the binary header readable in the test output.
    QCOMPARE(
        withoutPsvSignature(bytes).left(PsvHeaderSize).toHex(), expectedPsvHeader(directoryName).toHex());
    // save() is called after the export here, so the block in the file must match the state in
    // which the export left the save.
    QCOMPARE(bytes.mid(PsvBlockOffset), save->save());
    QVERIFY(prompts.warnings.isEmpty());

    const int informationsBefore = int(prompts.informations.size());
    Savecard readBack(path(QStringLiteral("one.psv")));
    QVERIFY(readBack.isOk());
    QCOMPARE(readBack.type(), Savecard::PsvSave);
    QCOMPARE(prompts.informations.size(), informationsBefore);
    QCOMPARE(readBack.getSaves().size(), 1);
    QVERIFY(readBack.getSaves().at(0)->isFF8());
    QVERIFY(!readBack.getSaves().at(0)->isFree());
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameData);
    // The file name starts at byte 10 of a directory frame, so the name stored in the PSV header
    // must have reached the save's own header.
    QCOMPARE(readBack.getSaves().at(0)->getMCHeader().mid(10, directoryName.size()), directoryName);
    // Rewritten as a single save, it keeps its header and stays signed.
    QVERIFY(readBack.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("one.psv")));
    QVERIFY(IndependentSignature::psvVerifies(rewritten));
    QCOMPARE(
        withoutPsvSignature(rewritten).left(PsvHeaderSize), withoutPsvSignature(bytes).left(PsvHeaderSize));
    // After the rewrite the game data is compared, not the whole block.
    QCOMPARE(gameDataOf(rewritten.mid(PsvBlockOffset)), gameData);
}

void TestPsnContainers::psvExportThatWritesNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("slot");
    // This row sets no onExportHeader answer. The others use mixedCard(), where index 0 is another
    // game's save, index 2 is free and 15 lies just past the last index, 14.
    QTest::newRow("pc-save-directory-name-cancelled") << "save01" << 0;
    QTest::newRow("another-games-save") << "card.mcr" << 0;
    QTest::newRow("free-block") << "card.mcr" << 2;
    QTest::newRow("no-such-slot") << "card.mcr" << 15;
}

void TestPsnContainers::psvExportThatWritesNothing()
{
    QFETCH(QString, source);
    QFETCH(int, slot);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(source),
        source == QLatin1String("save01") ? CardImage::pcSaveFile(ff8Block(0, QByteArray(), 8))
                                          : mixedCard()));
    // A target with known contents shows that a refused export neither truncates nor replaces the
    // file.
    QVERIFY(writeAll(path(QStringLiteral("old.psv")), QByteArray("the old save")));
    Savecard card(path(source));
    QVERIFY(!card.exportPsv(slot, path(QStringLiteral("old.psv"))));
    QCOMPARE(readAll(path(QStringLiteral("old.psv"))), QByteArray("the old save"));
    // These refusals are silent; the return value is what reports them.
    QVERIFY(prompts.warnings.isEmpty());
}

void TestPsnContainers::psvNameRefusedByTheOtherWriters_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("writer");
    QTest::newRow("whole-card-sauver") << "card.mcr"
                                       << "sauver";
    QTest::newRow("card-slot-savePC") << "card.mcr"
                                      << "savePC";
    QTest::newRow("pc-save-exportCard") << "save01"
                                        << "exportCard";
    QTest::newRow("pc-save-savePC") << "save01"
                                    << "savePC";
}

void TestPsnContainers::psvNameRefusedByTheOtherWriters()
{
    QFETCH(QString, source);
    QFETCH(QString, writer);
    // The export dialog would be accepted if it were opened. The count of 0 at the end thus shows
    // that the target name is refused before any directory name is asked for.
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseEuropeAndCode;
    const bool pc = source == QLatin1String("save01");
    QVERIFY(writeAll(path(source), pc ? CardImage::pcSaveFile(ff8Block(0, QByteArray(), 9)) : mixedCard()));
    QVERIFY(writeAll(path(QStringLiteral("old.PSV")), QByteArray("the old save")));
    Savecard card(path(source));
    // Chosen so that the slot holds a Final Fantasy VIII save in both sources, which leaves the
    // target name as the reason for the refusal.
    const int slot = pc ? 0 : 1;
    const QString target = path(QStringLiteral("old.PSV"));
    bool written = true;
    if (writer == QLatin1String("sauver"))
        written = card.sauver(target);
    else if (writer == QLatin1String("savePC"))
        written = card.savePC(slot, target);
    else
        written = card.exportCard({ slot }, target);
    QVERIFY(!written);
    QCOMPARE(readAll(target), QByteArray("the old save"));
    // Comparing the whole list also proves that the warning appears once. The capitals in
    // "old.PSV" check that the case of the extension does not matter.
    QCOMPARE(prompts.warningTexts(),
        QStringList(
            QStringLiteral("Un fichier PSV ne contient qu'une seule sauvegarde : exportez un seul slot.")));
    QCOMPARE(prompts.exportHeaderCalls, 0);
}

void TestPsnContainers::unsignedPsvIsSignedOnTheNextSave()
{
    RecordingPrompts prompts;
    QByteArray original = expectedPsvHeader("BISLPS-01880FF0800") + ff8Block(0, QByteArray(), 10);
    // Random bytes replace the 40 signature bytes, so opening the file must report an invalid
    // signature.
    original.replace(0x08, 40, randomBytes(40, 11));
    QVERIFY(writeAll(path(QStringLiteral("save.psv")), original));
    Savecard card(path(QStringLiteral("save.psv")));
    QCOMPARE(prompts.informations.size(), 1);
    QCOMPARE(prompts.informations[0].title, QStringLiteral("Signature invalide"));

    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("save.psv")));
    QVERIFY(IndependentSignature::psvVerifies(rewritten));
    // Apart from the signature, the rewrite must not change a byte.
    QCOMPARE(withoutPsvSignature(rewritten), withoutPsvSignature(original));
    Savecard readBack(path(QStringLiteral("save.psv")));
    // Still the one message from the first opening: the rewritten file opens without another.
    QCOMPARE(prompts.informations.size(), 1);
}

void TestPsnContainers::longerPsvKeepsEveryBlock()
{
    RecordingPrompts prompts;
    QByteArray header = expectedPsvHeader("BASLUS-00001AIRCOMB");
    // The size field must agree with the data that follows, one block plus two more, 24576 bytes.
    // The file has 24708 with its header.
    Bytes::setU32(header, 0x40, 3 * 8192);
    const QByteArray original = header + otherGameBlock("\x82\x60", 1, 3, 12) + randomBytes(2 * 8192, 13);
    QVERIFY(writeAll(path(QStringLiteral("long.psv")), original));
    Savecard card(path(QStringLiteral("long.psv")));
    QVERIFY(card.isOk());
    // The save belongs to another game, which exportPsv() refuses to export, but rewriting its own
    // file is allowed.
    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("long.psv")));
    QCOMPARE(rewritten.size(), original.size());
    QVERIFY(IndependentSignature::psvVerifies(rewritten));
    QCOMPARE(withoutPsvSignature(rewritten), withoutPsvSignature(original));
}

void TestPsnContainers::psvTooLargeForACardIsNotRewritten()
{
    RecordingPrompts prompts;
    // One block plus 14 blocks and one byte makes 122881 bytes, a single byte more than the 15
    // blocks a card can hold.
    const QByteArray original = expectedPsvHeader("BASLUS-00892FF0800") + ff8Block(0, QByteArray(), 14)
        + randomBytes(14 * 8192 + 1, 15);
    QVERIFY(writeAll(path(QStringLiteral("huge.psv")), original));
    Savecard card(path(QStringLiteral("huge.psv")));
    // Opening such a file succeeds; the limit applies when it is written. sauver() then fails with
    // a warning, and the file on disk must remain as it was.
    QVERIFY(card.isOk());
    QVERIFY(!card.sauver());
    QCOMPARE(prompts.warningTexts(), QStringList(QStringLiteral("Échec de la sauvegarde.")));
    QCOMPARE(readAll(path(QStringLiteral("huge.psv"))), original);
}

QTEST_MAIN(TestPsnContainers)
#include "tst_psncontainers.moc"

/*
 * Checks how saves kept one to a file are opened, edited, exported and imported, through Savecard
 * and the files it writes. The helpers in the unnamed namespace build save blocks, wrap them in
 * the header of a format and lay out cards with chosen free blocks. A test writes such bytes into
 * a temporary folder, opens them as a Savecard with a RecordingPrompts in place of the user, acts,
 * then compares the bytes on disk and often the recorded messages. Slot indexes in the code start
 * at 0, while comments number a card's blocks from 1. An import takes three calls in order:
 * cardSave(), insertSave(), writeChanges().
 */
#include "Bytes.h"
#include "CardImage.h"
#include "PsSignature.h"
#include "PsvFile.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SavecardFixtures.h"
#include "SingleSave.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SavecardFixtures;

namespace {

constexpr int Block = CardImage::BlockSize;
// Counted from the start of a save's first block. To find the gil in a file, add the size of the
// format's header; to find it in a GameData, take GameDataOffset off.
constexpr int GilOffset = SaveData::GameDataOffset + 0xB08; // the party's gil, in the game state
// Seventeen characters, so the name fills bytes 0 to 16 of a 20-byte name field. importIntoACard
// relies on that length when it replaces bytes 16 and 17.
const QByteArray Name("BESLES-02080FF800");

// The blocks of one save: a Final Fantasy VIII first block as the program writes it, or another
// game's, then count - 1 blocks of its data.
QList<QByteArray> saveBlocks(bool ff8, int count, quint32 seed)
{
    QList<QByteArray> blocks { ff8 ? ff8Block(0, directoryFrame(0x51, Name), seed)
                                   : otherGameBlock("\x82\x60", 1, quint8(count), seed) };
    // Each data block has a seed of its own, so a result that swaps or repeats blocks does not
    // match the expected bytes.
    for (int k = 1; k < count; ++k)
        blocks.append(randomBytes(Block, seed + quint32(k)));
    return blocks;
}

// A single save of every format as another tool writes it, with header bytes the program does
// not show: an MCS frame linked into the card it came from with a reserved byte set, an
// Action Replay header whose bytes after the name are not zero, a PSV a PS3 signed.
QByteArray singleSaveFile(ContainerType::Type type, const QList<QByteArray> &blocks)
{
    const int count = int(blocks.size());
    switch (type) {
    case ContainerType::McsSave: {
        // The link to slot 4 is written whatever the count, even for a single block. It means
        // nothing outside the old card, and importIntoACard checks that the links on the new card
        // are made afresh.
        QByteArray frame = directoryFrame(0x51, Name, quint32(count * Block), 4);
        frame[120] = 'r';
        // Byte 127 makes the xor of the whole frame zero. Xoring the same 'r' into it cancels the
        // change at byte 120, provided that byte was zero before; otherwise the frame would carry
        // a wrong checksum.
        frame[127] = char(frame.at(127) ^ 'r');
        return frame + blocks.join();
    }
    case ContainerType::ArSave:
        // The 21 bytes of the name field and these 33 make the 54-byte header that the other tests
        // count on. Random bytes here show whether saving carries over what the program does not
        // use.
        return Bytes::fitted(Name, SingleSave::ArNameSize) + randomBytes(33, 5) + blocks.join();
    case ContainerType::PsvSave: {
        // The first 30 bytes of the frame end with the name, which stands at 10 to 29. The blocks
        // are appended before signPsv() is called, because it is given the finished file to sign.
        QByteArray psv = PsvFile::oneBlockHeader(directoryFrame(0x51, Name).left(30)) + blocks.join();
        PsSignature::signPsv(psv);
        return psv;
    }
    default:
        // A raw save is its blocks and nothing else, so its name can only come from the file name.
        return blocks.join();
    }
}

// A raw card of one Final Fantasy VIII save in block 1 and another game's two-block save in blocks
// 3 and 4; the others free.
QByteArray cardWithRoom()
{
    const QByteArray first = directoryFrame(0x51, "BESLES-02080FF800");
    // Links are slot indexes: the two-block save at index 2 points to 3, which is block 4. This
    // leaves one lone free slot, index 1, and a free run from index 4 to the end, so a save of one
    // block and a longer one land in different places.
    QList<QByteArray> frames { first, freeFrame(), directoryFrame(0x51, "BASLUS-00001AIRCOMB", 2 * Block, 3),
        directoryFrame(0x53, QByteArray(), 0) };
    QList<QByteArray> blocks { ff8Block(0, first, 1), QByteArray(Block, '\0'),
        otherGameBlock("\x82\x60", 1, 2, 2), randomBytes(Block, 3) };
    // Frames and blocks grow together, since entry k of one list describes entry k of the other.
    while (frames.size() < CardImage::SlotCount) {
        frames.append(freeFrame());
        blocks.append(QByteArray(Block, '\0'));
    }
    return CardImage::cardImage(frames, CardImage::formattedBlock0Tail(), blocks);
}

// A card whose free blocks are 2, 6 and 8 (indexes 1, 5, 7): no two in a row.
QByteArray cardWithScatteredRoom()
{
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    for (int k = 0; k < CardImage::SlotCount; ++k) {
        // Three free blocks are more than the two-block save of importRefusedForLackOfRoom needs,
        // so only their being apart can cause the refusal.
        const bool free = k == 1 || k == 5 || k == 7;
        const QByteArray frame
            = free ? freeFrame() : directoryFrame(0x51, "BASLUS-00001GAME" + QByteArray::number(k));
        frames.append(frame);
        blocks.append(free ? QByteArray(Block, '\0') : otherGameBlock("\x82\x60", 1, 1, quint32(k)));
    }
    return CardImage::cardImage(frames, CardImage::formattedBlock0Tail(), blocks);
}

// k is a slot index: 0 is the frame that describes block 1.
QByteArray frameAt(const QByteArray &card, int k)
{
    return card.mid(CardImage::DirectoryOffset + k * CardImage::FrameSize, CardImage::FrameSize);
}

// Block 0 holds the directory, hence the k + 1: slot 0 starts at byte 8192 of the card.
QByteArray blockAt(const QByteArray &card, int k)
{
    return card.mid((k + 1) * Block, Block);
}

// Over a whole frame, checksum byte included, the result is 0 when the checksum agrees with the
// other 127 bytes.
quint8 xorOf(const QByteArray &bytes)
{
    quint8 value = 0;
    for (char c : bytes)
        value ^= quint8(c);
    return value;
}

} // namespace

// Qt Test pairs each test with the function of the same name ending in _data, and runs the test
// once for each row that function adds. A new test has to be declared under private slots to be
// run.
class TestSingleSaveFlows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void opensAsOneSlot_data();
    void opensAsOneSlot();
    void roundTripWithoutEditsIsByteIdentical_data();
    void roundTripWithoutEditsIsByteIdentical();
    void editIsWrittenInItsOwnFormat_data();
    void editIsWrittenInItsOwnFormat();
    void slotExportedToEachFormat_data();
    void slotExportedToEachFormat();
    void pcSaveExportedAsksForAFrame();
    void singleSaveExportedWhole();
    void importIntoACard_data();
    void importIntoACard();
    void importRefusedForLackOfRoom_data();
    void importRefusedForLackOfRoom();
    void cardSaveOfACardIsRefused();
    void badInput_data();
    void badInput();
    void realCardSavesThroughEachFormat_data();
    void realCardSavesThroughEachFormat();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Empty until init() has run, so path() may only be called from a test. Replacing the pointer
    // deletes the former folder with its files.
    std::unique_ptr<QTemporaryDir> dir;
};

// Qt Test calls this before each row, so a row starts with an empty folder. Within a row, the
// loops of a test write over the same file names.
void TestSingleSaveFlows::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Every format, by content and name: each row gives the file name and the format it is.
static void formatRows(bool withPsv)
{
    // The type travels as an int, which QFETCH can read without the enum being declared to Qt's
    // type system; the tests cast it back.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::newRow("mcs") << "save.mcs" << int(ContainerType::McsSave);
    QTest::newRow("psx") << "save.psx" << int(ContainerType::ArSave);
    QTest::newRow("mcb") << "save.mcb" << int(ContainerType::ArSave);
    // The raw rows name the file after the save because the tests expect that name in the header.
    // The two rows differ in what the name tells: .srm misleads, and no extension says nothing.
    QTest::newRow("raw-named-srm") << "BESLES-02080FF800.srm" << int(ContainerType::RawSave);
    QTest::newRow("raw-without-extension") << "BESLES-02080FF800" << int(ContainerType::RawSave);
    if (withPsv)
        QTest::newRow("psv") << "BESLES-02080FF800.psv" << int(ContainerType::PsvSave);
}

void TestSingleSaveFlows::opensAsOneSlot_data()
{
    formatRows(false);
}

// Runs each format with a one-block save of the game and a three-block save of another game. A
// save of three blocks must still open as one slot.
void TestSingleSaveFlows::opensAsOneSlot()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    for (const bool ff8 : { true, false }) {
        RecordingPrompts prompts;
        QVERIFY(writeAll(
            path(file), singleSaveFile(ContainerType::Type(type), saveBlocks(ff8, ff8 ? 1 : 3, 20))));
        Savecard card(path(file), prompts);
        QVERIFY(card.isOk());
        QCOMPARE(int(card.type()), type);
        // The expected string has one letter, S for the game's save and O for another game's, so
        // it stands for one slot as well as its kind.
        QCOMPARE(kinds(card.getSaves()), ff8 ? QStringLiteral("S") : QStringLiteral("O"));
        const SaveData *save = card.getSaves().first();
        QCOMPARE(save->getMCHeader().mid(SaveData::FrameFileName, 20), Bytes::fitted(Name, 20));
        // The state byte says what a block is within a card's directory. A save outside a card
        // must not claim one, even when its MCS frame holds 0x51.
        QVERIFY(!save->hasDirectoryState());
        QCOMPARE(save->freq(), 50);
        // An .srm is named as a raw card: its content says what it is.
        const bool contradicted = CardImage::extension(file) == QLatin1String("srm");
        QCOMPARE(prompts.warnings.size(), contradicted ? 1 : 0);
        if (contradicted)
            QCOMPARE(prompts.warnings.first().text,
                QStringLiteral(
                    "Malgré son extension, ce fichier est une sauvegarde brute : il est ouvert et sera "
                    "enregistré comme tel, sous son nom."));
    }
}

void TestSingleSaveFlows::roundTripWithoutEditsIsByteIdentical_data()
{
    formatRows(false);
}

// Saving without an edit must give back the header bytes too: the reserved 'r' of an MCS frame and
// the random bytes of an Action Replay header.
void TestSingleSaveFlows::roundTripWithoutEditsIsByteIdentical()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    // 15 is the longest save accepted; badInput_data has the refusal of 16. Only the one-block
    // case is a save of the game, so both kinds are covered.
    for (const int count : { 1, 3, 15 }) {
        RecordingPrompts prompts;
        const QByteArray original
            = singleSaveFile(ContainerType::Type(type), saveBlocks(count == 1, count, 30));
        QVERIFY(writeAll(path(file), original));
        Savecard card(path(file), prompts);
        QVERIFY(card.isOk());
        QVERIFY(card.sauver());
        QCOMPARE(readAll(path(file)), original);
        // Saved under another name of its format, too.
        const QString copy = path(QStringLiteral("copy-") + file);
        // The prefix leaves the extension alone. The name held in a header must stay the old one
        // although the file is now called copy-something, or the bytes would differ.
        QVERIFY(card.sauver(copy));
        QCOMPARE(readAll(copy), original);
    }
}

void TestSingleSaveFlows::editIsWrittenInItsOwnFormat_data()
{
    formatRows(false);
}

// Changes the gil and checks that only the first block is rewritten: the header, the file size and
// the second block must come out as they went in.
void TestSingleSaveFlows::editIsWrittenInItsOwnFormat()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    RecordingPrompts prompts;
    const auto format = ContainerType::Type(type);
    // A first block of the game followed by a block of data: the later block stays as it is.
    const QList<QByteArray> blocks = saveBlocks(true, 2, 40);
    const QByteArray original = singleSaveFile(format, blocks);
    QVERIFY(writeAll(path(file), original));
    {
        Savecard card(path(file), prompts);
        SaveData *save = card.getSaves().first();
        GameData data = save->getGameData();
        // GameData starts at GameDataOffset within the block, so the subtraction leaves 0xB08 as
        // the index here.
        Bytes::setU32(data, GilOffset - SaveData::GameDataOffset, 123456);
        save->setGameData(data);
        QVERIFY(card.sauver());
    }
    const QByteArray written = readAll(path(file));
    const int header = SingleSave::headerSize(format);
    QCOMPARE(written.size(), original.size());
    QCOMPARE(written.left(header), original.left(header));
    // The same field, now sought in the file: an MCS save has it at 128 + GilOffset, a raw one at
    // GilOffset.
    QCOMPARE(Bytes::u32(written, header + GilOffset), quint32(123456));
    // The file has two blocks, so everything from the end of the first must equal the untouched
    // data block.
    QCOMPARE(written.mid(header + Block), blocks.at(1));
    Savecard reopened(path(file), prompts);
    QCOMPARE(int(reopened.type()), type);
    // The gil is part of the checked data, so this holds only if saving worked out the checksum
    // again after the edit.
    QVERIFY(reopened.getSaves().first()->checksumMatches());
}

void TestSingleSaveFlows::slotExportedToEachFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::newRow("mcs") << "out.mcs" << int(ContainerType::McsSave);
    QTest::newRow("psx") << "out.psx" << int(ContainerType::ArSave);
    QTest::newRow("pda") << "out.pda" << int(ContainerType::ArSave);
    QTest::newRow("raw") << "BESLES-02080FF800.raw" << int(ContainerType::RawSave);
    QTest::newRow("psv") << "out.psv" << int(ContainerType::PsvSave);
}

// Exports slot 0 of a card, then checks three things: the card is untouched on disk and in memory,
// the new file has the expected bytes, and opening it gives the same save back.
void TestSingleSaveFlows::slotExportedToEachFormat()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    RecordingPrompts prompts;
    const QByteArray cardBytes = cardWithRoom();
    QVERIFY(writeAll(path(QStringLiteral("card.mcr")), cardBytes));
    Savecard card(path(QStringLiteral("card.mcr")), prompts);
    SaveData *save = card.getSaves().first();
    // Taken before the export, because save points into the open card and would show a change made
    // by it.
    const QByteArray frameBefore = save->getMCHeader();
    const GameData dataBefore = save->getGameData();

    QVERIFY(card.exportSingleSave(0, path(file)));
    QVERIFY(prompts.warnings.isEmpty());
    QCOMPARE(readAll(path(QStringLiteral("card.mcr"))), cardBytes);
    QCOMPARE(save->getMCHeader(), frameBefore);
    QCOMPARE(save->getGameData(), dataBefore);

    const QByteArray written = readAll(path(file));
    const auto format = ContainerType::Type(type);
    // The PSV is not compared byte for byte; for it the test relies on reopening the file below.
    if (format != ContainerType::PsvSave)
        QCOMPARE(written, SingleSave::newFile(format, frameBefore, { blockAt(cardBytes, 0) }).value());
    Savecard exported(path(file), prompts);
    QVERIFY(exported.isOk());
    QCOMPARE(int(exported.type()), type);
    QVERIFY(prompts.informations.isEmpty()); // a PSV is signed
    QCOMPARE(exported.getSaves().first()->getGameData(), dataBefore);
    // Bytes 10 to 29 of the frame are the name. The rest is not compared, as a raw file holds no
    // frame.
    QCOMPARE(exported.getSaves().first()->getMCHeader().mid(10, 20), frameBefore.mid(10, 20));
}

void TestSingleSaveFlows::pcSaveExportedAsksForAFrame()
{
    RecordingPrompts prompts;
    const QByteArray block = ff8Block(0, QByteArray(), 50);
    QVERIFY(writeAll(path(QStringLiteral("save01")), CardImage::pcSaveFile(block)));
    Savecard pc(path(QStringLiteral("save01")), prompts);
    // No onExportHeader is set yet, so the question about the frame gets no acceptance. The export
    // must then return false and leave no file behind.
    QVERIFY(!pc.exportSingleSave(0, path(QStringLiteral("cancelled.mcs"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("cancelled.mcs"))));

    // Stands in for a user who fills in the frame and accepts. Thirty bytes are enough to reach
    // the end of the name.
    prompts.onExportHeader = [](SaveData *save) {
        save->setMCHeader(directoryFrame(0x51, "BASLUSP0089204260").left(30));
        return true;
    };
    QVERIFY(pc.exportSingleSave(0, path(QStringLiteral("out.mcb"))));
    // One call for the cancelled export and one for the accepted one.
    QCOMPARE(prompts.exportHeaderCalls, 2);
    // The frame given for the export must not stick to the open PC save, which still has none.
    QVERIFY(!pc.getSaves().first()->hasMCHeader());
    const QByteArray written = readAll(path(QStringLiteral("out.mcb")));
    QCOMPARE(written.left(21), Bytes::fitted("BASLUSP0089204260", 21));
    QCOMPARE(written.size(), 54 + Block);
    // Every PlayStation save block begins with the letters SC, so this shows that the block starts
    // right after the 54-byte header.
    QVERIFY(written.mid(54).startsWith("SC"));
}

// Converts a three-block save between formats and checks that all the blocks follow, not just the
// first that the program can edit.
void TestSingleSaveFlows::singleSaveExportedWhole()
{
    RecordingPrompts prompts;
    const QList<QByteArray> blocks = saveBlocks(true, 3, 60);
    const QByteArray mcs = singleSaveFile(ContainerType::McsSave, blocks);
    QVERIFY(writeAll(path(QStringLiteral("save.mcs")), mcs));
    Savecard card(path(QStringLiteral("save.mcs")), prompts);
    QVERIFY(card.exportSingleSave(0, path(QStringLiteral("BESLES-02080FF800.raw"))));
    QCOMPARE(readAll(path(QStringLiteral("BESLES-02080FF800.raw"))), blocks.join());
    QVERIFY(card.exportSingleSave(0, path(QStringLiteral("save.psx"))));
    // The header is a new one, with only the name and its padding over 54 bytes; nothing of the
    // MCS frame is carried into it.
    QCOMPARE(readAll(path(QStringLiteral("save.psx"))), Bytes::fitted(Name, 54) + blocks.join());
    QCOMPARE(readAll(path(QStringLiteral("save.mcs"))), mcs);
}

void TestSingleSaveFlows::importIntoACard_data()
{
    formatRows(true);
}

// Puts a save into a card and compares the result slot by slot: the slots it takes get fresh
// frames and its blocks, and the others keep their bytes.
void TestSingleSaveFlows::importIntoACard()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    for (const bool ff8 : { true, false }) {
        RecordingPrompts prompts;
        // One block goes into the free block 2; three go after the two-block save, from block 5.
        const int count = ff8 ? 1 : 3;
        const int first = ff8 ? 1 : 4;
        const QList<QByteArray> blocks = saveBlocks(ff8, count, 70);
        QVERIFY(writeAll(path(file), singleSaveFile(ContainerType::Type(type), blocks)));
        const QByteArray before = cardWithRoom();
        QVERIFY(writeAll(path(QStringLiteral("card.mcr")), before));

        Savecard single(path(file), prompts);
        const std::optional<CardImage::NewCardSave> placed = single.cardSave();
        QVERIFY(placed);
        Savecard card(path(QStringLiteral("card.mcr")), prompts);
        QVERIFY(card.insertSave(*placed));
        // insertSave() changes the open card only. The file stays as it was until writeChanges()
        // is called.
        QCOMPARE(readAll(path(QStringLiteral("card.mcr"))), before);
        QVERIFY(card.writeChanges());
        QCOMPARE(prompts.warnings.size(), CardImage::extension(file) == QLatin1String("srm") ? 1 : 0);

        const QByteArray after = readAll(path(QStringLiteral("card.mcr")));
        // The name of a save of the game is renumbered for its slot. With first = 1, "01" replaces
        // the last digit and the byte after it, which gives BESLES-02080FF8001. Another game's
        // name is kept.
        QByteArray expectedName = Bytes::fitted(Name, 20);
        if (ff8)
            expectedName.replace(16, 2, QByteArray::number(first).rightJustified(2, '0'));
        for (int k = 0; k < CardImage::SlotCount; ++k) {
            const QByteArray frame = frameAt(after, k);
            if (k < first || k >= first + count) {
                QCOMPARE(frame, frameAt(before, k));
                QCOMPARE(blockAt(after, k), blockAt(before, k));
                continue;
            }
            const int n = k - first;
            QCOMPARE(blockAt(after, k), blocks.at(n));
            QCOMPARE(xorOf(frame), quint8(0));
            // The first block is tested first, so a one-block save gets 0x51 and not 0x53. Three
            // blocks from slot 4 get 0x51, 0x52 and 0x53.
            const quint8 state = n == 0 ? 0x51 : n == count - 1 ? 0x53 : 0x52;
            QCOMPARE(Bytes::u8(frame, 0), state);
            // Only the first frame holds the size of the save: 24576 for three blocks, and 0 in
            // the frames after it.
            QCOMPARE(Bytes::u32(frame, 4), n == 0 ? quint32(count * Block) : 0u);
            // Three blocks from slot 4 link to 5, then 6, then 0xFFFF for the end. A one-block
            // save has 0xFFFF at once, whatever link its MCS frame came with.
            QCOMPARE(Bytes::u16(frame, 8), n == count - 1 ? quint16(0xFFFF) : quint16(k + 1));
            QCOMPARE(frame.mid(10, 20), n == 0 ? expectedName : QByteArray(20, '\0'));
        }
        QCOMPARE(after.mid(CardImage::Block0TailOffset, CardImage::Block0TailSize),
            before.mid(CardImage::Block0TailOffset, CardImage::Block0TailSize));
    }
}

void TestSingleSaveFlows::importRefusedForLackOfRoom_data()
{
    formatRows(true);
}

void TestSingleSaveFlows::importRefusedForLackOfRoom()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(file), singleSaveFile(ContainerType::Type(type), saveBlocks(false, 2, 80))));
    const QByteArray before = cardWithScatteredRoom();
    QVERIFY(writeAll(path(QStringLiteral("card.mcr")), before));

    Savecard single(path(file), prompts);
    const std::optional<CardImage::NewCardSave> placed = single.cardSave();
    QVERIFY(placed);
    // Drops the warning that opening the .srm row gives, so that the refusal is the only message
    // left to compare.
    prompts.warnings.clear();
    Savecard card(path(QStringLiteral("card.mcr")), prompts);
    QVERIFY(!card.insertSave(*placed));
    QCOMPARE(prompts.warningTexts(),
        QStringList { QStringLiteral("La carte n'a pas 2 blocs libres à la suite pour cette sauvegarde.") });
    QCOMPARE(readAll(path(QStringLiteral("card.mcr"))), before);
}

void TestSingleSaveFlows::cardSaveOfACardIsRefused()
{
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("card.mcr")), cardWithRoom()));
    Savecard card(path(QStringLiteral("card.mcr")), prompts);
    // A card may hold several saves, so cardSave() gives no value for it and says why.
    QVERIFY(!card.cardSave());
    QCOMPARE(prompts.warningTexts(),
        QStringList { QStringLiteral(
            "Ce fichier ne contient pas une sauvegarde seule : il ne peut pas être importé.") });
}

void TestSingleSaveFlows::badInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    // QString::arg fills the lowest marker left, so the rows must pass the format's name, then the
    // size of the file, then the size of the header.
    const QString cut = QStringLiteral("Ce fichier, %1, est tronqué : ses %2 octets ne sont pas un en-tête "
                                       "de %3 octets suivi de blocs entiers de "
                                       "8192 octets.");
    const QString rawCut = QStringLiteral(
        "Ce fichier, une sauvegarde brute, est tronqué : ses %1 octets ne sont pas des blocs entiers de 8192 "
        "octets.");
    const QString mcs = QStringLiteral("une sauvegarde MCS (PSXGameEdit)");
    const QString ar = QStringLiteral("une sauvegarde Action Replay, GameShark, Xploder ou Caetla");
    // With two blocks, the whole files measure 16512, 16438 and 16384 bytes; the sizes in the rows
    // below are cut from these.
    const QByteArray mcsFile = singleSaveFile(ContainerType::McsSave, saveBlocks(false, 2, 90));
    const QByteArray arFile = singleSaveFile(ContainerType::ArSave, saveBlocks(false, 2, 90));
    const QByteArray rawFile = singleSaveFile(ContainerType::RawSave, saveBlocks(false, 2, 90));

    QTest::newRow("mcs-inside-its-header")
        << "save.mcs" << mcsFile.left(100) << cut.arg(mcs).arg(100).arg(128);
    // A header with no block after it counts as cut, not as a save of zero blocks.
    QTest::newRow("mcs-header-alone") << "save.mcs" << mcsFile.left(128) << cut.arg(mcs).arg(128).arg(128);
    QTest::newRow("mcs-inside-its-blocks")
        << "save.mcs" << mcsFile.chopped(1) << cut.arg(mcs).arg(16511).arg(128);
    // Content tells the format whatever the name: a cut MCS named as a card.
    QTest::newRow("mcs-inside-its-first-block-named-mcr")
        << "save.mcr" << mcsFile.left(128 + 10) << cut.arg(mcs).arg(138).arg(128);
    // This file is well formed apart from its length, one block over the limit, so it has a
    // message of its own.
    QTest::newRow("mcs-sixteen-blocks")
        << "save.mcs" << singleSaveFile(ContainerType::McsSave, saveBlocks(false, 16, 90))
        << QStringLiteral(
               "Ce fichier, %1, a plus de 15 blocs : ce n'est pas une sauvegarde de carte mémoire.")
               .arg(mcs);
    QTest::newRow("action-replay-inside-its-header")
        << "save.psx" << arFile.left(20) << cut.arg(ar).arg(20).arg(54);
    // The first block is whole and only the second is cut, at 8251 bytes in all: having one good
    // block is not enough.
    QTest::newRow("action-replay-inside-its-blocks")
        << "save.mcx" << arFile.left(54 + Block + 5) << cut.arg(ar).arg(54 + Block + 5).arg(54);
    // Only two bytes of the block are there and the name has no extension, so the format has to be
    // told from the content.
    QTest::newRow("action-replay-inside-its-first-block-without-extension")
        << "save" << arFile.left(54 + 2) << cut.arg(ar).arg(56).arg(54);
    QTest::newRow("raw-not-a-multiple-of-8192-named-srm")
        << "BASLUS-00067DRAX00.srm" << rawFile.chopped(10) << rawCut.arg(2 * Block - 10);
    QTest::newRow("raw-one-byte-long-without-extension")
        << "BASLUS-00067DRAX00" << rawFile + 'x' << rawCut.arg(2 * Block + 1);
    QTest::newRow("raw-inside-its-first-block") << "save.raw" << rawFile.left(300) << rawCut.arg(300);
    QTest::newRow("raw-empty-by-name") << "save.raw" << QByteArray("") << rawCut.arg(0);
}

// A refused file must give no save and exactly one message, and must keep its bytes.
void TestSingleSaveFlows::badInput()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(file), contents));
    Savecard card(path(file), prompts);
    QVERIFY(!card.isOk());
    QVERIFY(card.getSaves().isEmpty());
    QCOMPARE(prompts.warningTexts(), QStringList { message });
    QCOMPARE(readAll(path(file)), contents);
}

void TestSingleSaveFlows::realCardSavesThroughEachFormat_data()
{
    QTest::addColumn<QString>("card");
    for (const char *card : { "MemoryCard2-1.mcd", "m1.mcd", "epsxe000.mcr" })
        QTest::newRow(card) << card;
}

// Each save of a real card, whole, as each single save: it opens as one slot, round-trips byte
// for byte, and goes into a blank card with the same blocks.
void TestSingleSaveFlows::realCardSavesThroughEachFormat()
{
    QFETCH(QString, card);
    const QByteArray image = readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + card);
    QCOMPARE(image.size(), CardImage::CardSize);
    const QByteArray blank = readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/blank.mcd"));
    int saves = 0;
    for (int k = 0; k < CardImage::SlotCount; ++k) {
        const QByteArray frame = frameAt(image, k);
        if (Bytes::u8(frame, 0) != 0x51)
            continue;
        QList<QByteArray> blocks { blockAt(image, k) };
        // Follows the links from slot to slot. 0xFFFF is beyond SlotCount and ends the walk; the
        // limit of 15 blocks ends it too if the links of a damaged card run in a circle.
        for (quint16 next = Bytes::u16(frame, 8); next < CardImage::SlotCount && blocks.size() < 15;
             next = Bytes::u16(frameAt(image, next), 8))
            blocks.append(blockAt(image, next));
        ++saves;
        for (const ContainerType::Type type :
            { ContainerType::McsSave, ContainerType::ArSave, ContainerType::RawSave }) {
            RecordingPrompts prompts;
            const QString file = path(type == ContainerType::McsSave ? QStringLiteral("real.mcs")
                    : type == ContainerType::ArSave                  ? QStringLiteral("real.psx")
                                                                     : QStringLiteral("real.raw"));
            // The checksum byte, the last of the 128, is left off the frame that is passed.
            const QByteArray bytes = SingleSave::newFile(type, frame.left(127), blocks).value();
            QVERIFY(writeAll(file, bytes));
            Savecard single(file, prompts);
            QVERIFY(single.isOk());
            QCOMPARE(single.getSaves().size(), 1);
            QVERIFY(single.sauver());
            QCOMPARE(readAll(file), bytes);

            // The blank card is written again for each format, so the save always goes in at slot
            // 0 and its blocks can be compared from there.
            QVERIFY(writeAll(path(QStringLiteral("blank.mcd")), blank));
            Savecard target(path(QStringLiteral("blank.mcd")), prompts);
            QVERIFY(target.insertSave(single.cardSave().value()));
            QVERIFY(target.writeChanges());
            const QByteArray written = readAll(path(QStringLiteral("blank.mcd")));
            for (int b = 0; b < blocks.size(); ++b)
                QCOMPARE(blockAt(written, b), blocks.at(b));
            // A raw file does not hold the name, and this one is called real.raw, so the card's
            // name cannot come back from it.
            if (type != ContainerType::RawSave)
                QCOMPARE(frameAt(written, 0).mid(10, 20), frame.mid(10, 20));
            QVERIFY(prompts.warnings.isEmpty());
        }
    }
    // Without this, a card in which no save is found would pass with nothing checked.
    QVERIFY(saves > 0);
}

QTEST_MAIN(TestSingleSaveFlows)
#include "tst_singlesaveflows.moc"

/*
 * Checks reading, rebuilding and creating files that hold one save: MCS with a 128-byte directory
 * frame in front, Action Replay with a 54-byte header, and raw with the blocks alone. A read gives
 * a frame, the blocks and a fault; a rebuild puts a changed frame and first block back into the
 * source file; a new file is laid out from a card's frame and blocks. The helpers fill headers
 * with bytes that no field shows, so a lost byte fails a comparison. Results of reading are fed to
 * the rebuild, and new files are read again, so the directions check each other.
 */
#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "SingleSave.h"

#include <QTest>

using namespace CardFixtures;

namespace {

constexpr int Block = CardImage::BlockSize;

// Blocks of one save: a Final Fantasy VIII first block, then count - 1 blocks of its data.
QList<QByteArray> saveBlocks(int count, quint32 seed)
{
    // The first block is there whatever the count, so cases with no blocks have to be built
    // without this helper.
    QList<QByteArray> blocks { rawFF8Block(seed) };
    // Adding k to the seed makes the blocks differ from one another, which lets a test notice a
    // swapped or repeated block.
    for (int k = 1; k < count; ++k)
        blocks.append(randomBytes(Block, seed + quint32(k)));
    return blocks;
}

// An MCS header as a tool writes it: the directory frame of a three-block save whose link
// still points into the card it came from, and a reserved byte no field shows.
QByteArray mcsHeader(const QByteArray &name)
{
    // The size says three blocks however many a test puts behind the header.
    QByteArray frame = directoryFrame(0x51, name, 3 * Block, 5);
    Bytes::setU8(frame, 100, 0x7E);
    // Setting byte 100 made the checksum stale. Byte 127 is the XOR of bytes 0 to 126, so it has
    // to be computed last; a rebuild that recomputes it then arrives at the same byte.
    quint8 check = 0;
    for (int i = 0; i < 127; ++i)
        check ^= quint8(frame.at(i));
    Bytes::setU8(frame, 127, check);
    return frame;
}

// An Action Replay header: the zero-terminated name, then 33 bytes the program does not read.
QByteArray arHeader(const QByteArray &name)
{
    // The random fill comes first and the name goes over its start, so bytes 21 to 53 stay random
    // and a rebuild that clears them is noticed.
    QByteArray header = randomBytes(SingleSave::ArHeaderSize, 12);
    header.replace(0, SingleSave::ArNameSize, Bytes::fitted(name, SingleSave::ArNameSize));
    return header;
}

// At 17 characters this is three short of the 20-byte name field. The tests that patch bytes
// around the name's end depend on that length.
const QByteArray Name("BASLUS-00892FF800");

} // namespace

// Each slot with a _data partner runs once per row. The enums travel through the tables as int and
// are cast back in the test.
class TestSingleSave : public QObject
{
    Q_OBJECT
private slots:
    void readsFrameAndBlocks_data();
    void readsFrameAndBlocks();
    void faults_data();
    void faults();
    void directoryNameOfFileName_data();
    void directoryNameOfFileName();
    void rebuildWithoutChangesIsByteIdentical_data();
    void rebuildWithoutChangesIsByteIdentical();
    void rebuildPutsTheSlotInPlace();
    void rebuildRefusesASourceOfAnotherLength();
    void newFileLayouts_data();
    void newFileLayouts();
    void newFileRefusesWhatNoCardHolds();
};

void TestSingleSave::readsFrameAndBlocks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("frame");
    // Action Replay and raw files have no directory frame, so the reader makes one of 30 bytes:
    // ten zeros, then the name at offset 10, where a card's frame has it.
    const QByteArray nameFrame = QByteArray(10, '\0') + Bytes::fitted(Name, 20);
    // An MCS frame comes back as 127 bytes, without its checksum byte.
    QTest::newRow("mcs") << int(ContainerType::McsSave) << mcsHeader(Name) << "x.mcs" << 3
                         << mcsHeader(Name).left(127);
    QTest::newRow("mcs-one-block") << int(ContainerType::McsSave) << directoryFrame(0x51, Name) << "x.mcs"
                                   << 1 << directoryFrame(0x51, Name).left(127);
    QTest::newRow("action-replay") << int(ContainerType::ArSave) << arHeader(Name) << "x.psx" << 2
                                   << nameFrame;
    // The 20 bytes of name are kept as they stand, the bytes after a shorter name's end included.
    QByteArray garbled = arHeader(Name);
    // Index 17 is the terminator, so the z lands behind it at 18 and index 19 is still zero. The
    // expected value gives "\0z" an explicit length, since the zero would otherwise end the
    // string.
    garbled[18] = 'z';
    QTest::newRow("action-replay-bytes-after-the-name")
        << int(ContainerType::ArSave) << garbled << "x.mcb" << 1
        << QByteArray(10, '\0') + Name + QByteArray("\0z", 2) + QByteArray(1, '\0');
    // The name comes from the file name alone; the dot in the folder must not be taken for the
    // start of an extension.
    QTest::newRow("raw-srm") << int(ContainerType::RawSave) << QByteArray() << "/a.b/BASLUS-00892FF800.srm"
                             << 15 << nameFrame;
    QTest::newRow("raw-without-extension")
        << int(ContainerType::RawSave) << QByteArray() << "BASLUS-00892FF800" << 1 << nameFrame;
}

void TestSingleSave::readsFrameAndBlocks()
{
    QFETCH(int, type);
    QFETCH(QByteArray, header);
    QFETCH(QString, fileName);
    QFETCH(int, count);
    const QList<QByteArray> blocks = saveBlocks(count, 40);
    const SingleSave::Contents contents
        = SingleSave::read(header + blocks.join(), ContainerType::Type(type), fileName);
    QCOMPARE(int(contents.fault), int(SingleSave::Fault::None));
    // QTEST compares with the column of that name in the current row, without a QFETCH.
    QTEST(contents.frame, "frame");
    QCOMPARE(contents.blocks, blocks);
}

void TestSingleSave::faults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fault");
    const int cutHeader = int(SingleSave::Fault::CutHeader);
    const int cutBlock = int(SingleSave::Fault::CutBlock);
    const int tooLong = int(SingleSave::Fault::TooLong);
    const int mcs = int(ContainerType::McsSave);
    const int ar = int(ContainerType::ArSave);
    const int raw = int(ContainerType::RawSave);
    QTest::newRow("mcs-empty") << mcs << 0 << cutHeader;
    QTest::newRow("mcs-inside-its-header") << mcs << 127 << cutHeader;
    // A complete header with nothing behind it counts as a cut block, not a cut header: a save has
    // at least one block.
    QTest::newRow("mcs-header-alone") << mcs << 128 << cutBlock;
    QTest::newRow("mcs-inside-its-block") << mcs << 128 + Block - 1 << cutBlock;
    // One byte past a whole block is already the start of a second, cut one; the first block is
    // not returned on its own.
    QTest::newRow("mcs-inside-its-second-block") << mcs << 128 + Block + 1 << cutBlock;
    QTest::newRow("mcs-sixteen-blocks") << mcs << 128 + 16 * Block << tooLong;
    QTest::newRow("action-replay-inside-its-header") << ar << 53 << cutHeader;
    QTest::newRow("action-replay-header-alone") << ar << 54 << cutBlock;
    QTest::newRow("action-replay-inside-its-block") << ar << 54 + 100 << cutBlock;
    QTest::newRow("action-replay-sixteen-blocks") << ar << 54 + 16 * Block << tooLong;
    QTest::newRow("raw-empty") << raw << 0 << cutBlock;
    QTest::newRow("raw-not-a-multiple-of-8192") << raw << 2 * Block - 1 << cutBlock;
    QTest::newRow("raw-sixteen-blocks") << raw << 16 * Block << tooLong;
    // This file is both too long and not a whole number of blocks. The length limit wins, so
    // TooLong is reported and not CutBlock.
    QTest::newRow("raw-one-byte-past-fifteen-blocks") << raw << 15 * Block + 1 << tooLong;
    // A container type that the reader does not handle is reported as CutHeader, whatever the
    // size.
    QTest::newRow("not-a-tool-save") << int(ContainerType::PsvSave) << 132 + Block << cutHeader;
}

void TestSingleSave::faults()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QByteArray file(size, '\0');
    // Both the count and the text are cut to the size, because replacing with two bytes would make
    // the empty file grow and spoil the rows of size 0.
    file.replace(0, qMin(size, 2), QByteArray("SC").left(size));
    const SingleSave::Contents contents
        = SingleSave::read(file, ContainerType::Type(type), QStringLiteral("a"));
    QTEST(int(contents.fault), "fault");
    // A fault leaves no partial result, not even the frame of a file whose header was complete.
    QVERIFY(contents.frame.isEmpty());
    QVERIFY(contents.blocks.isEmpty());
}

void TestSingleSave::directoryNameOfFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("srm") << "BASLUS-00067DRAX00.srm" << QByteArray("BASLUS-00067DRAX00");
    QTest::newRow("no-extension") << "BASLUS-00067DRAX00" << QByteArray("BASLUS-00067DRAX00");
    QTest::newRow("folder-with-a-dot") << "/home/a.b/BESLES-02080FF800" << QByteArray("BESLES-02080FF800");
    QTest::newRow("only-the-last-extension") << "BASLUS.00067.raw" << QByteArray("BASLUS.00067");
    // The name without its extension has 25 characters; the first 18 and "-L" fill the 20 bytes.
    QTest::newRow("cut-to-20-bytes") << "BASLUS-00067DRAX00-LONGER.raw" << QByteArray("BASLUS-00067DRAX00-L");
    // A dot at the very start begins no extension; otherwise the name would be empty.
    QTest::newRow("hidden-file-keeps-its-name") << ".raw" << QByteArray(".raw");
}

void TestSingleSave::directoryNameOfFileName()
{
    QFETCH(QString, fileName);
    QTEST(SingleSave::directoryNameOfFileName(fileName), "name");
}

void TestSingleSave::rebuildWithoutChangesIsByteIdentical_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    const QList<QByteArray> three = saveBlocks(3, 50);
    QTest::newRow("mcs") << int(ContainerType::McsSave) << mcsHeader(Name) + three.join();
    QTest::newRow("action-replay") << int(ContainerType::ArSave) << arHeader(Name) + three.join();
    QTest::newRow("raw") << int(ContainerType::RawSave) << three.join();
    QTest::newRow("raw-fifteen-blocks") << int(ContainerType::RawSave) << saveBlocks(15, 9).join();
}

void TestSingleSave::rebuildWithoutChangesIsByteIdentical()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    const auto format = ContainerType::Type(type);
    const SingleSave::Contents contents = SingleSave::read(file, format, QStringLiteral("BASLUS-00892FF800"));
    // Only the frame and the first block are handed over, so the other blocks and the header bytes
    // outside the frame have to come from the source file.
    QCOMPARE(SingleSave::rebuild(format, file, contents.frame, contents.blocks.first()), file);
    // A nullopt means that part is kept from the source.
    QCOMPARE(SingleSave::rebuild(format, file, std::nullopt, std::nullopt), file);
}

void TestSingleSave::rebuildPutsTheSlotInPlace()
{
    const QList<QByteArray> blocks = saveBlocks(2, 60);
    const QByteArray newBlock = rawFF8Block(61);
    // The properties dialog renamed the save; the slot keeps an MCS frame's other bytes.
    QByteArray renamed = mcsHeader(Name).left(127);
    // Old and new name both have 17 characters, so the frame keeps its 127 bytes and nothing
    // behind the name shifts.
    renamed.replace(10, 17, "BESLES-02080FF801");
    // The header claims three blocks but two follow. The rebuild must still succeed, so it cannot
    // insist that the size field matches the file.
    const QByteArray mcs = mcsHeader(Name) + blocks.join();
    const std::optional<QByteArray> mcsWritten
        = SingleSave::rebuild(ContainerType::McsSave, mcs, renamed, newBlock);
    QVERIFY(mcsWritten);
    QCOMPARE(mcsWritten->left(127), renamed);
    // The renamed frame came without a checksum, so the rebuild has to supply one. XOR over all
    // 128 bytes gives 0 exactly when byte 127 equals the XOR of the rest.
    quint8 check = 0;
    for (int i = 0; i < 128; ++i)
        check ^= quint8(mcsWritten->at(i));
    QCOMPARE(check, quint8(0));
    QCOMPARE(mcsWritten->mid(128, Block), newBlock);
    QCOMPARE(mcsWritten->mid(128 + Block), blocks.at(1));

    const QByteArray ar = arHeader(Name) + blocks.join();
    // This frame is 27 bytes, three short of the full name field. The missing bytes must be
    // written as zeros, or the end of an older, longer name could remain.
    const std::optional<QByteArray> arWritten = SingleSave::rebuild(
        ContainerType::ArSave, ar, QByteArray(10, '\0') + QByteArray("BESLES-02080FF801"), newBlock);
    QVERIFY(arWritten);
    QCOMPARE(arWritten->left(20), Bytes::fitted("BESLES-02080FF801", 20));
    // The 34 bytes from 20 up to the first block at 54 belong to the file and not to the slot, so
    // they stay as they were.
    QCOMPARE(arWritten->mid(20, 34), ar.mid(20, 34));
    QCOMPARE(arWritten->mid(54), newBlock + blocks.at(1));

    // A raw single save's name is its file name: only the block changes.
    const QByteArray raw = blocks.join();
    QCOMPARE(SingleSave::rebuild(ContainerType::RawSave, raw, renamed, newBlock), newBlock + blocks.at(1));
}

void TestSingleSave::rebuildRefusesASourceOfAnotherLength()
{
    const QByteArray mcs = mcsHeader(Name) + saveBlocks(2, 70).join();
    // One byte short, one byte long, cut inside the header, and empty: the source has to be a
    // header plus whole blocks, even when the frame is left alone.
    for (const QByteArray &source : { mcs.chopped(1), mcs + 'x', mcs.left(100), QByteArray() })
        QVERIFY(!SingleSave::rebuild(ContainerType::McsSave, source, std::nullopt, rawFF8Block(1)));
    QVERIFY(
        !SingleSave::rebuild(ContainerType::RawSave, saveBlocks(16, 1).join(), std::nullopt, std::nullopt));
    // A whole card is no single-save file, so its type is refused.
    QVERIFY(!SingleSave::rebuild(
        ContainerType::PsCard, QByteArray(CardImage::CardSize, '\0'), std::nullopt, std::nullopt));
}

void TestSingleSave::newFileLayouts_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one-block") << 1;
    QTest::newRow("three-blocks") << 3;
    QTest::newRow("fifteen-blocks") << 15;
}

void TestSingleSave::newFileLayouts()
{
    QFETCH(int, count);
    const QList<QByteArray> blocks = saveBlocks(count, 80);
    // A card's frame: a deleted state, another size and link, a reserved byte.
    QByteArray frame = directoryFrame(0xA1, Name, 8192, 7).left(127);
    frame[120] = 'r';

    const std::optional<QByteArray> mcs = SingleSave::newFile(ContainerType::McsSave, frame, blocks);
    QVERIFY(mcs);
    QCOMPARE(mcs->size(), 128 + count * Block);
    QCOMPARE(mcs->left(128), CardImage::saveFrames(frame, 0, count, false).first());
    QCOMPARE(Bytes::u8(*mcs, 0), quint8(0x51));
    // The size follows the blocks given, not the 8192 in the frame: three blocks make 24576.
    QCOMPARE(Bytes::u32(*mcs, 4), quint32(count * Block));
    // Bytes 10 to 126 are copied, the name and the r at 120 among them; byte 127 is left out
    // because the checksum changes with the state and size.
    QCOMPARE(mcs->mid(10, 117), frame.mid(10, 117));
    QCOMPARE(mcs->mid(128), blocks.join());

    const std::optional<QByteArray> ar = SingleSave::newFile(ContainerType::ArSave, frame, blocks);
    QVERIFY(ar);
    // A new Action Replay header is the name followed by zeros, as there is no source file to take
    // the other bytes from.
    QCOMPARE(ar->left(54), Bytes::fitted(Name, 54));
    QCOMPARE(ar->mid(54), blocks.join());

    QCOMPARE(SingleSave::newFile(ContainerType::RawSave, frame, blocks), blocks.join());

    // What was written reads back as the save it was given.
    for (const ContainerType::Type type : { ContainerType::McsSave, ContainerType::ArSave }) {
        const SingleSave::Contents back
            = SingleSave::read(*SingleSave::newFile(type, frame, blocks), type, QStringLiteral("x"));
        QCOMPARE(back.blocks, blocks);
        // Only the name is compared: it is the part of the frame that both formats store, at
        // offset 10 in either result.
        QCOMPARE(back.frame.mid(10, 20), frame.mid(10, 20));
    }
}

void TestSingleSave::newFileRefusesWhatNoCardHolds()
{
    const QByteArray frame = directoryFrame(0x51, Name).left(127);
    for (const ContainerType::Type type :
        { ContainerType::McsSave, ContainerType::ArSave, ContainerType::RawSave }) {
        // Both ends of the range are tried: no blocks, and 16, one more than the fifteen that
        // newFileLayouts accepts.
        QVERIFY(!SingleSave::newFile(type, frame, {}));
        QVERIFY(!SingleSave::newFile(type, frame, saveBlocks(16, 1)));
    }
    QVERIFY(!SingleSave::newFile(ContainerType::PsvSave, frame, saveBlocks(1, 1)));
}

QTEST_MAIN(TestSingleSave)
#include "tst_singlesave.moc"

/*
 * Checks how a save moves between memory card images: following its chain of directory frames,
 * lifting it out as one frame plus its blocks, packing it as a payload or PSV file, finding room,
 * and writing it to or removing it from a card. The cases share no state: each builds its card
 * afresh, and mixedImage fixes the block numbers that the expected values refer to. Chains come
 * first in the logic, since a save can only be taken where a chain is found.
 */
#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "PsvFile.h"
#include "SaveData.h"
#include "SaveTransfer.h"

#include <QTest>

using namespace CardFixtures;

namespace {

constexpr int BlockSize = CardImage::BlockSize;

// Save blocks count from 0, so block 0 owns the first directory frame. An image that ends early
// gives a shorter or empty array, because mid() clips to the data.
QByteArray frameAt(const QByteArray &image, int block)
{
    return image.mid(CardImage::DirectoryOffset + block * CardImage::FrameSize, CardImage::FrameSize);
}

QByteArray blockAt(const QByteArray &image, int block)
{
    // The first BlockSize bytes of the image hold the directory, not save data, so block 4 starts
    // at 5 * BlockSize.
    return image.mid((block + 1) * BlockSize, BlockSize);
}

// A card image from frames (128 bytes each, the rest free) and blocks of random bytes.
QByteArray imageOf(const QList<QByteArray> &frames)
{
    QList<QByteArray> all = frames;
    // Tests list only the frames they care about. The link-to-a-free-block row relies on this
    // filling: its block 1 is one of the free frames added here.
    while (all.size() < CardImage::SlotCount)
        all.append(directoryFrame(SaveData::StateFree, QByteArray(), 0));
    QList<QByteArray> blocks;
    // A seed of its own gives each block different bytes, so blocks returned in the wrong order
    // fail a comparison.
    for (int k = 0; k < CardImage::SlotCount; ++k)
        blocks.append(randomBytes(BlockSize, quint32(100 + k)));
    return CardImage::cardImage(all, CardImage::formattedBlock0Tail(), blocks);
}

const QByteArray OtherName("BESLES-00000GAME");

// Block 0 free, a three-block save at 1, 2, 3, a one-block save at 4, the rest free.
QByteArray mixedImage()
{
    // The last argument is the index of the next block, so frame 1 leads to 2 and frame 2 to 3.
    // Size and name stand in the first frame only. Blocks 0 and 5 to 14 stay free: a gap of one
    // and a run of ten, which room_data counts on.
    return imageOf({ directoryFrame(SaveData::StateFree, QByteArray(), 0),
        directoryFrame(SaveData::StateInUse, OtherName, 3 * BlockSize, 2),
        directoryFrame(SaveData::StateLinked, QByteArray(), 0, 3),
        directoryFrame(SaveData::StateLinkedLast, QByteArray(), 0),
        directoryFrame(SaveData::StateInUse, "BISLPS-00000ONE", BlockSize) });
}

} // namespace

// Qt Test finds the private slots through the meta-object. It calls a slot once for each row of
// the slot with the same name plus _data, or just once where there is none.
class TestSaveTransfer : public QObject
{
    Q_OBJECT
private slots:
    void saveChain_data();
    void saveChain();
    void takeSaveGivesEveryBlockInLinkOrder();
    void payloadRoundTrip();
    void readPayloadRefuses_data();
    void readPayloadRefuses();
    void psvFileIsReadAsTheSave();
    void room_data();
    void room();
    void saveNamedFindsFirstBlocksOnly();
    void withSaveThenWithoutSave();
};

void TestSaveTransfer::saveChain_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("chain");
    const QByteArray mixed = mixedImage();
    QTest::newRow("three-blocks") << mixed << 1 << QList<int> { 1, 2, 3 };
    QTest::newRow("one-block") << mixed << 4 << QList<int> { 4 };
    // An empty chain means no save starts here. Block 2 belongs to a save, but its state is that
    // of a continuation.
    QTest::newRow("continuation-is-no-start") << mixed << 2 << QList<int>();
    QTest::newRow("free-block") << mixed << 0 << QList<int>();
    // The blocks run from 0 to 14, so 15 is the first index past the end.
    QTest::newRow("outside-the-card") << mixed << 15 << QList<int>();
    QTest::newRow("short-image") << mixed.left(CardImage::CardSize - 1) << 1 << QList<int>();
    // Links written by another program in another order are followed.
    QTest::newRow("links-out-of-order") << imageOf({ directoryFrame(SaveData::StateLinkedLast, {}, 0),
        directoryFrame(SaveData::StateInUse, OtherName, 2 * BlockSize, 0) })
                                        << 1 << QList<int> { 1, 0 };
    // Block 0 leads to 1 and 1 back to 0, while the size asks for three blocks. The walk has to
    // give up rather than return 0, 1, 0.
    QTest::newRow("link-loops") << imageOf(
        { directoryFrame(SaveData::StateInUse, OtherName, 3 * BlockSize, 1),
            directoryFrame(SaveData::StateLinked, {}, 0, 0) })
                                << 0 << QList<int>();
    QTest::newRow("link-leaves-the-card")
        << imageOf({ directoryFrame(SaveData::StateInUse, OtherName, 2 * BlockSize, 15) }) << 0
        << QList<int>();
    QTest::newRow("link-to-a-free-block")
        << imageOf({ directoryFrame(SaveData::StateInUse, OtherName, 2 * BlockSize, 1) }) << 0
        << QList<int>();
    // The size must be a whole number of blocks that fits a card: BlockSize + 1, 0 and 16 blocks
    // are refused although the frame's state and name are good.
    QTest::newRow("size-not-whole-blocks")
        << imageOf({ directoryFrame(SaveData::StateInUse, OtherName, BlockSize + 1) }) << 0 << QList<int>();
    QTest::newRow("size-zero") << imageOf({ directoryFrame(SaveData::StateInUse, OtherName, 0) }) << 0
                               << QList<int>();
    QTest::newRow("size-of-sixteen-blocks")
        << imageOf({ directoryFrame(SaveData::StateInUse, OtherName, 16 * BlockSize) }) << 0 << QList<int>();
}

void TestSaveTransfer::saveChain()
{
    QFETCH(QByteArray, image);
    QFETCH(int, first);
    QFETCH(QList<int>, chain);
    QCOMPARE(SaveTransfer::saveChain(image, first), chain);
    // A save can be taken exactly when it has a chain, so the refusing rows test takeSave as well.
    QCOMPARE(SaveTransfer::takeSave(image, first).has_value(), !chain.isEmpty());
}

void TestSaveTransfer::takeSaveGivesEveryBlockInLinkOrder()
{
    const QByteArray image = mixedImage();
    const std::optional<CardImage::NewCardSave> save = SaveTransfer::takeSave(image, 1);
    QVERIFY(save);
    // The first frame is taken as it stands, with the link to block 2 of the old card still in it.
    QCOMPARE(save->frame, frameAt(image, 1));
    QCOMPARE(save->blocks, (QList<QByteArray> { blockAt(image, 1), blockAt(image, 2), blockAt(image, 3) }));
    QVERIFY(!save->numbered);

    QByteArray ff8 = image;
    // This offset is block 4, the one-block save. Its directory frame stays the same, so numbered
    // must follow from what the block holds.
    ff8.replace(5 * BlockSize, BlockSize, rawFF8Block(7));
    const std::optional<CardImage::NewCardSave> numbered = SaveTransfer::takeSave(ff8, 4);
    QVERIFY(numbered && numbered->numbered);
}

void TestSaveTransfer::payloadRoundTrip()
{
    const std::optional<CardImage::NewCardSave> save = SaveTransfer::takeSave(mixedImage(), 1);
    // QVERIFY leaves the slot on failure, so the dereferences below never reach an empty optional.
    QVERIFY(save);
    const QByteArray bytes = SaveTransfer::payload(*save);
    QCOMPARE(bytes.size(), SaveTransfer::PayloadBlocksOffset + 3 * BlockSize);
    const std::optional<CardImage::NewCardSave> read = SaveTransfer::readPayload(bytes);
    QVERIFY(read);
    QCOMPARE(read->frame, save->frame);
    QCOMPARE(read->blocks, save->blocks);
    QCOMPARE(read->numbered, save->numbered);
    // This save has numbered false, so a reader that dropped the flag would pass the comparison
    // above. A copy with true closes that gap.
    CardImage::NewCardSave numbered = *save;
    numbered.numbered = true;
    QVERIFY(SaveTransfer::readPayload(SaveTransfer::payload(numbered))->numbered);
}

void TestSaveTransfer::readPayloadRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = SaveTransfer::payload(*SaveTransfer::takeSave(mixedImage(), 1));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header-only") << good.left(SaveTransfer::PayloadBlocksOffset);
    QTest::newRow("one-byte-short") << good.chopped(1);
    QTest::newRow("one-byte-long") << good + '\0';
    QByteArray magic = good;
    magic[0] = 'X';
    QTest::newRow("wrong-magic") << magic;
    // The blocks are cut off too, so the length agrees with a count of 0 and only the count itself
    // can be refused.
    QByteArray noBlock = good.left(SaveTransfer::PayloadBlocksOffset);
    noBlock[SaveTransfer::PayloadBlockCountOffset] = 0;
    QTest::newRow("no-block") << noBlock;
    // The three blocks plus 13 of zeros match a count of 16. Without them the row would only
    // repeat the length check.
    QByteArray sixteen = good + QByteArray(13 * BlockSize, '\0');
    sixteen[SaveTransfer::PayloadBlockCountOffset] = 16;
    QTest::newRow("sixteen-blocks") << sixteen;
    QByteArray flag = good;
    flag[SaveTransfer::PayloadNumberedOffset] = 2;
    QTest::newRow("numbered-flag-2") << flag;
    QByteArray reserved = good;
    reserved[SaveTransfer::PayloadReservedOffset + 1] = 1;
    QTest::newRow("reserved-byte-set") << reserved;
}

void TestSaveTransfer::readPayloadRefuses()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!SaveTransfer::readPayload(bytes));
}

void TestSaveTransfer::psvFileIsReadAsTheSave()
{
    const std::optional<CardImage::NewCardSave> save = SaveTransfer::takeSave(mixedImage(), 1);
    QVERIFY(save);
    const QByteArray file = SaveTransfer::psvFile(*save);
    QCOMPARE(file.size(), CardImage::PsvHeaderSize + 3 * BlockSize);
    QCOMPARE(CardImage::psvBlocks(file), std::optional(save->blocks));
    // The length at 0x40 leaves the PSV header out: 3 * 8192 = 24576.
    QCOMPARE(Bytes::u32(file, 0x40), quint32(3 * BlockSize));
    QCOMPARE(PsvFile::directoryName(CardImage::psvSlot(file)->frame), PsvFile::directoryName(save->frame));
}

void TestSaveTransfer::room_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first"); // -1: no room
    QTest::newRow("one-block-first-free") << 1 << 0;
    // The gap at block 0 is too short, as block 1 is in use, so the search goes on to 5.
    QTest::newRow("two-blocks-after-the-saves") << 2 << 5;
    QTest::newRow("ten-blocks-fill-the-end") << 10 << 5;
    // Eleven blocks are free in all, but the longest run is 5 to 14, which is ten.
    QTest::newRow("eleven-blocks-no-run") << 11 << -1;
    QTest::newRow("no-block") << 0 << -1;
}

void TestSaveTransfer::room()
{
    QFETCH(int, count);
    QFETCH(int, first);
    const QByteArray image = mixedImage();
    QCOMPARE(SaveTransfer::freeRun(image, count).value_or(-1), first);
    if (first >= 0)
        QVERIFY(SaveTransfer::blocksFree(image, first, count));
    // The first range runs into the save at block 1, the second reaches past block 14, and the
    // third starts before the card.
    QVERIFY(!SaveTransfer::blocksFree(image, 0, 2));
    QVERIFY(!SaveTransfer::blocksFree(image, 14, 2));
    QVERIFY(!SaveTransfer::blocksFree(image, -1, 1));
}

void TestSaveTransfer::saveNamedFindsFirstBlocksOnly()
{
    QByteArray image = mixedImage();
    QCOMPARE(
        SaveTransfer::saveNamed(image, directoryFrame(SaveData::StateInUse, OtherName)), std::optional(1));
    // This name differs in its last letter only, so a match on the beginning is not enough.
    QCOMPARE(SaveTransfer::saveNamed(image, directoryFrame(SaveData::StateInUse, "BESLES-00000GAMF")),
        std::nullopt);
    // A deleted save of that name is no save of the card any more.
    Bytes::setU8(image, CardImage::DirectoryOffset + CardImage::FrameSize, SaveData::StateDeleted);
    QCOMPARE(SaveTransfer::saveNamed(image, directoryFrame(SaveData::StateInUse, OtherName)), std::nullopt);
}

void TestSaveTransfer::withSaveThenWithoutSave()
{
    const QByteArray image = mixedImage();
    const std::optional<CardImage::NewCardSave> save = SaveTransfer::takeSave(image, 1);
    QVERIFY(save);
    const QByteArray placed = SaveTransfer::withSave(image, *save, 6);
    // The links must be rewritten for the new place: the taken frame pointed at 2, and at block 6
    // it has to point at 7.
    QCOMPARE(SaveTransfer::saveChain(placed, 6), (QList<int> { 6, 7, 8 }));
    QCOMPARE(SaveTransfer::takeSave(placed, 6)->blocks, save->blocks);
    // Bytes 10 to 29 of a frame hold the name, which has to survive the rewriting of the link.
    QCOMPARE(frameAt(placed, 6).mid(10, 20), frameAt(image, 1).mid(10, 20));
    QCOMPARE(quint8(frameAt(placed, 8).at(0)), SaveData::StateLinkedLast);
    // Nothing else moved.
    QCOMPARE(placed.left(CardImage::DirectoryOffset + 6 * CardImage::FrameSize),
        image.left(CardImage::DirectoryOffset + 6 * CardImage::FrameSize));
    // Block 9, the first one after the placed save, starts at 10 * BlockSize.
    QCOMPARE(placed.mid(10 * BlockSize), image.mid(10 * BlockSize));

    const QByteArray freed = SaveTransfer::withoutSave(placed, 6);
    for (int block : { 6, 7, 8 })
        QCOMPARE(frameAt(freed, block), CardImage::formattedFrame());
    // Removing a save resets its directory frames; the data in the block stays.
    QCOMPARE(blockAt(freed, 7), blockAt(placed, 7));
    QCOMPARE(freed.left(CardImage::DirectoryOffset + 6 * CardImage::FrameSize),
        image.left(CardImage::DirectoryOffset + 6 * CardImage::FrameSize));
    // Block 2 continues a save and starts none, so there is nothing to remove and the card comes
    // back unchanged.
    QCOMPARE(SaveTransfer::withoutSave(image, 2), image);
}

// The guiless main runs on QCoreApplication, so no display is needed. The moc include has to stay
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSaveTransfer)
#include "tst_savetransfer.moc"

/*
 * Tests how SaveData sorts, reads, edits and rewrites one 8192-byte memory-card block together
 * with its 127-byte directory frame. Most tests start from ff8Block() and cardFrame(), which build
 * a consistent save and its frame, then damage or change chosen bytes, construct a SaveData and
 * compare its getters or its save() output with bytes worked out by hand. Tests with a _data
 * partner run once per row of that table and build their objects afresh. The shared state is the
 * Data::names table, which initTestCase() fills before the tests run and perso() falls back on.
 * Tests of multi-block saves must call linkBlocks() first, since deleting and restoring a chain
 * depends on the owners it sets.
 */
#include "Bytes.h"
#include "Data.h"
#include "FF8Text.h"
#include "SaveData.h"
#include "records/CharacterRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>
#include <vector>

// Comparing hex text instead of raw bytes makes a failed QCOMPARE print readable pairs such as "ff
// 08". Equal text still means equal bytes, so nothing is lost in the comparison.
static QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

// The 127 bytes a card keeps for one slot, check byte left out.
static QByteArray cardFrame(quint8 state, char region = 'A')
{
    // Byte 0 is the state, bytes 4 to 7 the save size in little endian (00 20 00 00 is 8192, one
    // block), bytes 8 and 9 the link to the next block (0xFFFF for none), and the name starts at
    // 10. The bytes after the name stay zero.
    QByteArray frame(127, '\0');
    frame[0] = char(state);
    frame.replace(4, 4, QByteArray::fromHex("00200000"));
    frame.replace(8, 2, QByteArray::fromHex("ffff"));
    // The name has 18 characters and fills bytes 10 to 27, so its closing "01" lies at 26 and 27,
    // the two bytes that the setSlotNumber() rows expect to change.
    const QByteArray name = QByteArrayLiteral("BASLUS-00892FF8-01");
    frame.replace(10, name.size(), name);
    // Byte 11 is the second letter of the name, which carries the region: in these tests 'E' gives
    // 50 Hz, 'I' gives a Japanese save at 60 Hz, and 'A' gives 60 Hz.
    frame[11] = region;
    return frame;
}

// "ＦＦ８［nn］／hh：mm" as save() writes it.
static QByteArray titleStart(int slotNumber, int hours, int minutes)
{
    // The pieces add up to 26 bytes, since each full-width character takes two: 8 + 4 + 4 + 4 + 2
    // + 4. The title therefore covers bytes 4 to 29 of a block, and other tests rely on byte 30
    // being the first one after it.
    return QByteArray::fromHex("826582658257816d") + FF8Text::fullWidthDigits(slotNumber, 2)
        + QByteArray::fromHex("816e815e") + FF8Text::fullWidthDigits(hours, 2) + QByteArray::fromHex("8146")
        + FF8Text::fullWidthDigits(minutes, 2);
}

// Within a character's record these tests use offset 0 for the current HP (16 bits), 4 for the
// experience (32 bits) and 8 for the byte that becomes the portrait in the preview.
static int recordOffset(int character)
{
    return CharacterRecord(character).record().offset;
}

// A Final Fantasy VIII block as the game writes it: consistent preview, canonical title,
// checksums and zero tail, so that saving it untouched gives the same bytes.
static QByteArray ff8Block(int slotId = 0)
{
    // The fixed seed gives the same game data on each run. About two bytes in three are zero and
    // the rest are noise, so a field that is lost or shifted on the way through SaveData shows up
    // as a difference.
    QByteArray gameData(GameDataSize, '\0');
    QRandomGenerator random(7);
    for (char &b : gameData)
        b = random.bounded(3) == 0 ? char(random.bounded(256)) : '\0';
    // Character 0 comes first in the party and is thus the leader. The preview below has to agree
    // with that character's record, or save() would refresh it to other bytes and the round trip
    // would fail.
    gameData.replace(MiscRecord::party(0).offset, 3, QByteArray::fromHex("000102"));
    for (int c = 0; c < 8; ++c) {
        gameData[recordOffset(c) + 8] = char(c);
        // The level follows from experience / 1000 + 1. Character 0 has 999, which gives level 1,
        // and 300 HP; both values are repeated in the preview as the leader's.
        Bytes::setU32(gameData, recordOffset(c) + 4, quint32(c * 10000 + 999));
        Bytes::setU16(gameData, recordOffset(c), quint16(300 + c));
    }
    const QByteArray griever = FF8Text::toFF8(QStringLiteral("Griever"), false);
    gameData.replace(MiscRecord::grieverName().offset, 12, griever.leftJustified(12, '\0'));
    Fields::write(gameData, MiscRecord::gil(), 123456);
    // Play time 12:34 for a 60 Hz save: hours = t / 3600, minutes = t / 60 mod 60.
    Fields::write(gameData, MiscRecord::playTime(), (12 * 60 + 34) * 60 + 5);

    // Each field that save() refreshes from the game data (HP, gil, play time, level, portraits)
    // must hold the value it would compute. The others, such as the names and the disc, only need
    // to be recognisable, because save() leaves them alone.
    QByteArray preview(SavePreviewSize, '\0');
    Fields::write(preview, PreviewRecord::location(), 42);
    Fields::write(preview, PreviewRecord::leaderHp(), 300);
    // An arbitrary pattern in bytes 4 to 7, which save() does not rebuild. previewRefresh() checks
    // that these bytes survive.
    Bytes::setU32(preview, 4, 0xDEADBEEF);
    Fields::write(preview, PreviewRecord::gil(), 123456);
    Fields::write(preview, PreviewRecord::playTime(), Fields::read(gameData, MiscRecord::playTime()));
    Fields::write(preview, PreviewRecord::leaderLevel(), 1);
    preview.replace(PreviewRecord::portrait(0).offset, 3, QByteArray::fromHex("000102"));
    const auto name = [&](PreviewRecord::Name who, const char *text) {
        preview.replace(PreviewRecord::name(who).offset, 12,
            FF8Text::toFF8(QString::fromLatin1(text), false).leftJustified(12, '\0'));
    };
    name(PreviewRecord::Squall, "Squall");
    name(PreviewRecord::Rinoa, "Rinoa");
    name(PreviewRecord::Angelo, "Angelo");
    name(PreviewRecord::Boko, "Boko");
    Fields::write(preview, PreviewRecord::disc(), 2);
    Bytes::setU32(preview, 72, 0x01020304);

    // Layout of the block: header 0 to 95, icon 96 to 383, checksum 384, marker 386, preview 388
    // to 463, game data 464 to 5407, second checksum 5408, then zeros up to 8191.
    QByteArray block(SaveData::BlockSize, '\0');
    block.replace(0, 4, QByteArray::fromHex("53431101"));
    // The title shows the slot number counted from 1, so slotId must equal the id given to
    // SaveData. With different ids save() would write other digits and the bytes would no longer
    // match.
    block.replace(4, 26, titleStart(slotId + 1, 12, 34));
    // Bytes 68 to 95 lie after the 64-byte title field. Giving them distinct values lets a test
    // notice if save() clears or moves them.
    for (int i = 68; i < 96; ++i)
        block[i] = char(i);
    for (int i = 96; i < 384; ++i)
        block[i] = char(i * 7);
    // The sum covers the game data alone, so it has to be taken after the last change to gameData.
    // Changing the preview or the header later does not make it stale.
    const quint16 sum = SaveData::checksum(gameData);
    Bytes::setU16(block, 384, sum);
    Bytes::setU16(block, 386, 0x08FF);
    block.replace(388, SavePreviewSize, preview);
    block.replace(464, GameDataSize, gameData);
    Bytes::setU16(block, 5408, sum);
    return block;
}

// Qt Test runs the private slots in the order declared and treats a slot named like a test plus
// _data as the source of its rows, so the two names have to stay in step. initTestCase() is run
// once before the others.
class TestSaveData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void classification_data();
    void classification();
    void setMCHeaderRereadsState();
    void linkBlocks_data();
    void linkBlocks();
    void chainDeletedAndRestored();
    void saveMCHeader_data();
    void saveMCHeader();
    void restore_data();
    void restore();
    void setSlotNumber_data();
    void setSlotNumber();
    void title_data();
    void title();
    void perso_data();
    void perso();
    void checksum_data();
    void checksum();
    void checksumMatches_data();
    void checksumMatches();
    void untouchedSaveGivesSameBytes();
    void blockLayout();
    void zeroGameDataChecksum();
    void titleBytes_data();
    void titleBytes();
    void previewRefresh_data();
    void previewRefresh();
    void settersKeepBlockSizes();
    void otherIconSizeIsReported();
    void hostileInput_data();
    void hostileInput();
};

// Numbered placeholder names show which table entry perso() picked. There are 16 of them, ids 0 to
// 15, so an id such as 20 lies outside the table and must give an empty name.
void TestSaveData::initTestCase()
{
    Data::names.clear();
    for (int i = 0; i < 16; ++i)
        Data::names << QStringLiteral("Name%1").arg(i);
}

void TestSaveData::classification_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("ff8");
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<int>("freq");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<int>("iconSize");

    // The variants build on one another: wrongChecksum differs from a good block in one byte, and
    // noMagic has that wrong byte and also lacks the leading "SC". In the blocks of another game,
    // byte 2 alone chooses the icon size.
    const QByteArray block = ff8Block();
    QByteArray wrongChecksum = block;
    wrongChecksum[384] = char(wrongChecksum[384] ^ 0x55);
    QByteArray noMagic = wrongChecksum;
    noMagic.replace(0, 2, "XY");
    QByteArray other(SaveData::BlockSize, '\x33');
    other.replace(0, 3, QByteArray::fromHex("534312"));
    QByteArray unknownFlag = other;
    unknownFlag[2] = char(0x14);
    QByteArray oneFrame = other;
    oneFrame[2] = char(0x11);
    QByteArray threeFrames = other;
    threeFrames[2] = char(0x13);

    QTest::newRow("ff8-block-in-use")
        << block << cardFrame(0x51) << true << false << false << 60 << false << 288;
    // Being a Final Fantasy VIII save depends on the magic and the marker, not on the checksum. A
    // damaged save is still opened as one, and checksumMatches() is the separate question.
    QTest::newRow("marker-with-a-wrong-checksum")
        << wrongChecksum << cardFrame(0x51) << true << false << false << 60 << false << 288;
    QTest::newRow("marker-without-magic-is-no-save")
        << noMagic << cardFrame(0x51) << false << false << true << 60 << false << 0;
    QTest::newRow("marker-without-magic-in-a-pc-save")
        << noMagic.left(5408) << QByteArray() << false << false << true << 60 << false << 0;
    QTest::newRow("frame-a1-over-marker")
        << block << cardFrame(0xA1) << true << true << false << 60 << false << 288;
    // 5408 is 464 + 4944, the end of the game data. The second checksum and the zero tail are not
    // needed for reading, so a block cut here is still complete, while one byte less is not.
    QTest::newRow("exactly-5408-bytes")
        << block.left(5408) << QByteArray() << true << false << false << 60 << false << 288;
    QTest::newRow("decompressed-pc-save")
        << block.left(5425) << QByteArray() << true << false << false << 60 << false << 288;
    QTest::newRow("5407-bytes-in-use")
        << block.left(5407) << cardFrame(0x51) << false << false << true << 60 << false << 0;
    // The same short data counts as free rather than invalid once the frame says the block is
    // unused. The frame's state is what separates the two results.
    QTest::newRow("5407-bytes-free") << block.left(5407) << cardFrame(0xA0) << false << true << false << 60
                                     << false << 0;
    QTest::newRow("free-block-no-data")
        << QByteArray() << cardFrame(0xA0) << false << true << false << 60 << false << 0;
    QTest::newRow("state-af-counts-as-free")
        << other << cardFrame(0xAF) << false << true << false << 60 << false << 0;
    QTest::newRow("no-data-no-frame")
        << QByteArray() << QByteArray() << false << false << true << 60 << false << 0;
    // The icon is a 32-byte palette and 128 bytes per frame: one frame gives 160 bytes, two give
    // 288 and three give 416. A flag byte outside 0x11 to 0x13, such as 0x14 below, gives no icon
    // at all.
    QTest::newRow("other-game-two-frames")
        << other << cardFrame(0x51) << false << false << false << 60 << false << 288;
    QTest::newRow("other-game-one-frame")
        << oneFrame << cardFrame(0x51) << false << false << false << 60 << false << 160;
    QTest::newRow("other-game-three-frames")
        << threeFrames << cardFrame(0x51) << false << false << false << 60 << false << 416;
    QTest::newRow("other-game-unknown-icon-flag")
        << unknownFlag << cardFrame(0x51) << false << false << false << 60 << false << 0;
    QTest::newRow("continuation-block")
        << QByteArray(8192, '\x11') << cardFrame(0x52) << false << false << true << 60 << false << 0;
    // A block that is not the first of a save is never read as one, whatever its bytes.
    QTest::newRow("continuation-52-over-sc-and-marker")
        << block << cardFrame(0x52) << false << false << true << 60 << false << 0;
    QTest::newRow("last-block-53-over-sc-and-marker")
        << block << cardFrame(0x53) << false << false << true << 60 << false << 0;
    QTest::newRow("deleted-continuation-a2-over-sc-and-marker")
        << block << cardFrame(0xA2) << false << true << false << 60 << false << 0;
    QTest::newRow("deleted-last-block-a3-over-sc-and-marker")
        << block << cardFrame(0xA3) << false << true << false << 60 << false << 0;
    QTest::newRow("free-a0-over-sc-and-marker")
        << block << cardFrame(0xA0) << false << true << false << 60 << false << 0;
    // The block's flag byte is 0x11, so read as another game's save it has one icon frame of 160
    // bytes in total. Read as a Final Fantasy VIII save, the same block yields 288 bytes whatever
    // that flag says.
    QTest::newRow("state-00-over-sc-and-marker-is-another-save")
        << block << cardFrame(0x00) << false << false << false << 60 << false << 160;
    // State 0xA1 is a deleted first block, whose header and icon are still readable. It differs
    // from 0xA0, where the same kind of bytes are ignored.
    QTest::newRow("deleted-other-game-keeps-its-header")
        << other << cardFrame(0xA1) << false << true << false << 60 << false << 288;
    QTest::newRow("european-frame") << block << cardFrame(0x51, 'E') << true << false << false << 50 << false
                                    << 288;
    QTest::newRow("japanese-frame") << block << cardFrame(0x51, 'I') << true << false << false << 60 << true
                                    << 288;
    QTest::newRow("psv-30-byte-frame")
        << block << cardFrame(0x51, 'E').left(30) << true << false << false << 50 << false << 288;
    // The region is byte 11 of the frame, so five bytes cannot hold it. The save then falls back
    // to 60 Hz and not Japanese, as it does without a frame.
    QTest::newRow("frame-too-short-for-region")
        << block << QByteArray(5, '\x51') << true << false << false << 60 << false << 288;
}

void TestSaveData::classification()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);
    QFETCH(bool, ff8);
    QFETCH(bool, free);
    QFETCH(bool, invalid);
    QFETCH(int, freq);
    QFETCH(bool, japanese);
    QFETCH(int, iconSize);

    SaveData save(3, data, frame);
    QCOMPARE(save.id(), 3);
    QCOMPARE(save.isFF8(), ff8);
    QCOMPARE(save.isFree(), free);
    QCOMPARE(save.isInvalid(), invalid);
    QCOMPARE(save.freq(), freq);
    QCOMPARE(save.isJapanese(), japanese);
    QCOMPARE(save.hasMCHeader(), !frame.isEmpty());
    QCOMPARE(save.getMCHeader(), frame);
    QCOMPARE(save.getIcon().save().size(), iconSize);
    // With an expected size of 0 both sides are empty, so this one line also covers the rows
    // without an icon.
    QCOMPARE(save.getIcon().save(), data.mid(SaveData::IconOffset, iconSize));
    const bool deletedFirstBlock = !frame.isEmpty() && quint8(frame.at(0)) == SaveData::StateDeleted;
    // A header is kept for a Final Fantasy VIII save, for another save in use, and for a deleted
    // first block. State 0xA0 is free without being a deleted save, so its header must read as
    // empty even when the data starts with "SC".
    const bool hasHeader = ff8 || (!invalid && (!free || deletedFirstBlock));
    QCOMPARE(save.getSlotHeader(), hasHeader ? data.left(96) : QByteArray());
    // For anything but a Final Fantasy VIII save, the preview and the game data are zero-filled at
    // their full sizes rather than empty, so callers can read fields from them without checking
    // the length.
    QCOMPARE(hex(save.getSavePreview()), hex(ff8 ? data.mid(388, 76) : QByteArray(76, '\0')));
    QVERIFY(save.getGameData() == (ff8 ? data.mid(464, 4944) : QByteArray(4944, '\0')));
}

// State, frame rate and language come from the frame and must be worked out again on each
// setMCHeader(). Going from 'E' to 'I' and then to no frame would expose a value left over from
// the frame before.
void TestSaveData::setMCHeaderRereadsState()
{
    SaveData save(0, ff8Block(), cardFrame(0x51));
    save.setMCHeader(cardFrame(0xA1, 'E'));
    QVERIFY(save.isFree());
    QCOMPARE(save.freq(), 50);
    save.setMCHeader(cardFrame(0x51, 'I'));
    QVERIFY(!save.isFree());
    QCOMPARE(save.freq(), 60);
    QVERIFY(save.isJapanese());
    // An empty frame means the save has no card directory entry at all. Such a save is neither
    // free nor Japanese, runs at 60 Hz, and is still recognised by the contents of its block.
    save.setMCHeader(QByteArray());
    QVERIFY(!save.isFree());
    QVERIFY(!save.hasMCHeader());
    QVERIFY(!save.isJapanese());
    QCOMPARE(save.freq(), 60);
    QVERIFY(save.isFF8());
}

// A card's frame in state with the next-block link next.
static QByteArray linkedFrame(quint8 state, quint16 next)
{
    QByteArray frame = cardFrame(state);
    Bytes::setU16(frame, SaveData::FrameNextBlock, next);
    return frame;
}

// Links are block positions counted from 0, and 0xFFFF ends a chain. In the row
// "links-in-any-order" the save starts at 1 and goes on to 2 and then 0, so blocks 0 and 2 belong
// to 1 and the owners read "1-1".
void TestSaveData::linkBlocks_data()
{
    QTest::addColumn<QList<quint8>>("states");
    QTest::addColumn<QList<quint16>>("links");
    QTest::addColumn<QString>("owners"); // per slot the position of its save's first block, or "-"
    QTest::newRow("three-blocks") << QList<quint8> { 0x51, 0x52, 0x53 } << QList<quint16> { 1, 2, 0xFFFF }
                                  << "-00";
    QTest::newRow("links-in-any-order")
        << QList<quint8> { 0x53, 0x51, 0x52 } << QList<quint16> { 0xFFFF, 2, 0 } << "1-1";
    // Block 0 leads to 1, 1 to 2, and 2 back to 1, which already has an owner. The walk has to
    // stop there, or it would never end.
    QTest::newRow("loop-ends-at-a-block-taken")
        << QList<quint8> { 0x51, 0x52, 0x52 } << QList<quint16> { 1, 2, 1 } << "-00";
    // Position 20 does not exist on a card of two blocks, so the chain ends at its first block and
    // block 1 is left without an owner.
    QTest::newRow("link-past-the-card")
        << QList<quint8> { 0x51, 0x53 } << QList<quint16> { 20, 0xFFFF } << "--";
    // A first block can't be the continuation of another save. Block 0 gets nothing, and block 1
    // still collects block 2 for itself.
    QTest::newRow("link-to-a-first-block-ends-the-chain")
        << QList<quint8> { 0x51, 0x51, 0x53 } << QList<quint16> { 1, 2, 0xFFFF } << "--1";
    QTest::newRow("block-without-its-first")
        << QList<quint8> { 0xA0, 0x52, 0x53 } << QList<quint16> { 1, 2, 0xFFFF } << "---";
    QTest::newRow("deleted-save") << QList<quint8> { 0xA1, 0xA2, 0xA3 } << QList<quint16> { 1, 2, 0xFFFF }
                                  << "-00";
    // A deleted first block still claims blocks whose own state says they are in use, so the chain
    // is decided by the links and not by matching states.
    QTest::newRow("half-deleted-save")
        << QList<quint8> { 0xA1, 0x52, 0x53 } << QList<quint16> { 1, 2, 0xFFFF } << "-00";
    // A deleted save's old link to a block that a save in use took over.
    QTest::newRow("save-in-use-first")
        << QList<quint8> { 0xA1, 0x51, 0x53 } << QList<quint16> { 2, 2, 0xFFFF } << "--1";
    QTest::newRow("one-block-saves") << QList<quint8> { 0x51, 0x51, 0xA1 }
                                     << QList<quint16> { 0xFFFF, 0xFFFF, 0xFFFF } << "---";
}

void TestSaveData::linkBlocks()
{
    QFETCH(QList<quint8>, states);
    QFETCH(QList<quint16>, links);
    QFETCH(QString, owners);
    // The vector owns the saves, while the list holds plain pointers to them for linkBlocks().
    // Holding each save through unique_ptr keeps its address fixed as the vector grows, which the
    // list and the owner() pointers depend on.
    std::vector<std::unique_ptr<SaveData>> card;
    QList<SaveData *> saves;
    for (int k = 0; k < states.size(); ++k) {
        card.push_back(
            std::make_unique<SaveData>(k, QByteArray(8192, '\x11'), linkedFrame(states[k], links[k])));
        saves.append(card.back().get());
    }
    SaveData::linkBlocks(saves);
    QString found;
    for (const SaveData *save : std::as_const(saves))
        found += save->owner() ? QString::number(save->owner()->id()) : QStringLiteral("-");
    QCOMPARE(found, owners);
    // A continuation block is invalid only when it is in use and no save leads to it.
    for (const SaveData *save : std::as_const(saves)) {
        // The low half of the state byte gives the place in the chain: 1 for a first block, 2 for
        // a middle one and 3 for the last. The high half is 5 in use and A when free, so 0x52 and
        // 0xA2 are both continuations.
        QCOMPARE(save->isContinuation(), (save->saveMCHeader().at(0) & 0x0F) >= 2);
        if (save->isContinuation())
            QCOMPARE(save->isInvalid(), !save->owner() && !save->isFree());
    }
}

// Deleting a save marks every block of it, restoring brings each back, every other byte kept.
void TestSaveData::chainDeletedAndRestored()
{
    // A save of three blocks records 3 * 8192 bytes as its size in its first frame, and its chain
    // runs 0, 1, 2. Size and link must come through deleting and restoring unchanged.
    QByteArray first = linkedFrame(0x51, 1);
    Bytes::setU32(first, SaveData::FrameSaveSize, 3 * 8192);
    QByteArray otherGame(8192, '\x33');
    otherGame.replace(0, 4, QByteArray::fromHex("53431103"));
    SaveData save(0, otherGame, first);
    SaveData middle(1, QByteArray(8192, '\x44'), linkedFrame(0x52, 2));
    SaveData last(2, QByteArray(8192, '\x55'), linkedFrame(0x53, 0xFFFF));
    // A fourth save outside the chain guards against setDeleted() marking blocks that do not
    // belong to the save.
    SaveData other(3, otherGame, linkedFrame(0x51, 0xFFFF));
    // setDeleted() and restore() are called on the first block only and are given no list of the
    // others. They can reach them only through the links set here, so this call has to come first.
    SaveData::linkBlocks({ &save, &middle, &last, &other });

    save.setDeleted(true);
    // Only the high half of each state changes: 0x51, 0x52 and 0x53 become 0xA1, 0xA2 and 0xA3.
    // Keeping the low half and the links is what lets restore() rebuild the chain.
    QCOMPARE(hex(save.getMCHeader()), hex(QByteArray(first).replace(0, 1, "\xa1")));
    QCOMPARE(hex(middle.getMCHeader()), hex(linkedFrame(0xA2, 2)));
    QCOMPARE(hex(last.getMCHeader()), hex(linkedFrame(0xA3, 0xFFFF)));
    QCOMPARE(hex(other.getMCHeader()), hex(linkedFrame(0x51, 0xFFFF)));
    QVERIFY(save.isFree() && middle.isFree() && last.isFree());
    QVERIFY(save.isDeletedSave());
    // Only the first block of a chain stands for a deleted save. The middle block is merely free,
    // and being free also keeps it from counting as invalid.
    QVERIFY(!middle.isDeletedSave());
    QVERIFY(!middle.isInvalid());

    save.restore();
    QCOMPARE(hex(save.getMCHeader()), hex(first));
    QCOMPARE(hex(middle.getMCHeader()), hex(linkedFrame(0x52, 2)));
    QCOMPARE(hex(last.getMCHeader()), hex(linkedFrame(0x53, 0xFFFF)));
    QVERIFY(!save.isFree() && !middle.isFree() && !last.isFree());
}

// The check byte is the exclusive or of the 127 bytes before it. For the free frame below it is
// 0xA0 ^ 0xFF ^ 0xFF = 0xA0, which is why that row can spell it out as a literal.
static QByteArray withCheckByte(QByteArray frame127)
{
    quint8 check = 0;
    for (char c : frame127)
        check ^= quint8(c);
    return frame127.append(char(check));
}

void TestSaveData::saveMCHeader_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("written");
    const QByteArray card = cardFrame(0x51, 'E');
    QTest::newRow("card-frame") << card << withCheckByte(card);
    // A 30-byte frame is filled up with 97 zeros to reach 127 before the check byte is added, so
    // the written frame has the full card size of 128.
    QTest::newRow("psv-30-bytes-padded")
        << card.left(30) << withCheckByte(card.left(30) + QByteArray(97, '\0'));
    // The 128th byte given is dropped and worked out again instead of being trusted or counted
    // into the new sum.
    QTest::newRow("128-bytes-stale-check-byte-cut") << card + "\x7f" << withCheckByte(card);
    QByteArray freeFrame(127, '\0');
    freeFrame[0] = char(0xA0);
    freeFrame[8] = char(0xFF);
    freeFrame[9] = char(0xFF);
    QTest::newRow("no-frame-gives-free-frame") << QByteArray() << freeFrame + "\xa0";
}

void TestSaveData::saveMCHeader()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, written);
    const SaveData save(0, ff8Block(), frame);
    QCOMPARE(save.saveMCHeader().size(), SaveData::FrameSize);
    QCOMPARE(hex(save.saveMCHeader()), hex(written));
}

void TestSaveData::restore_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("restored");
    QByteArray deleted = cardFrame(0xA1);
    // A deleted entry with its size and link wiped to zero. The expected result has state 0x51,
    // size 8192 and link 0xFFFF, so for this one-block save restore() has to fill them in again.
    deleted.replace(0, 10, QByteArray::fromHex("a1000000000000000000"));
    // Nonzero bytes after the name, from 28 on, which restore() is expected to clear. The 30-byte
    // row below keeps two of them, 28 and 29.
    for (int i = 28; i < 127; ++i)
        deleted[i] = char(i);
    QByteArray expected = cardFrame(0x51);
    QTest::newRow("card-frame-reserved-cleared") << deleted << expected;
    QTest::newRow("psv-30-bytes-grows-to-127") << deleted.left(30) << expected;
    // A frame of one byte grows to 127: ten rebuilt bytes for state, size and link, then 117
    // zeros. The name is not made up, so it stays zero.
    QTest::newRow("short-frame-padded") << QByteArray::fromHex("a1")
                                        << QByteArray::fromHex("51000000002000"
                                                               "00ffff")
            + QByteArray(117, '\0');
    // Without a frame there is no entry to rebuild, and restore() must not invent one. The save
    // itself still ends up as not free.
    QTest::newRow("no-frame-stays-empty") << QByteArray() << QByteArray();
}

void TestSaveData::restore()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, restored);
    SaveData save(0, ff8Block(), frame);
    save.restore();
    QVERIFY(!save.isFree());
    QVERIFY(save.isFF8());
    QCOMPARE(hex(save.getMCHeader()), hex(restored));
}

void TestSaveData::setSlotNumber_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("result");
    const QByteArray card = cardFrame(0x51);
    QTest::newRow("zero") << card << 0 << QByteArray(card).replace(26, 2, "00");
    QTest::newRow("one-digit-padded") << card << 7 << QByteArray(card).replace(26, 2, "07");
    QTest::newRow("fourteen") << card << 14 << QByteArray(card).replace(26, 2, "14");
    // Only two digits fit in the name, so the number is taken modulo 100: 123 gives "23".
    QTest::newRow("last-two-digits") << card << 123 << QByteArray(card).replace(26, 2, "23");
    QTest::newRow("psv-frame") << card.left(30) << 3 << QByteArray(card.left(30)).replace(26, 2, "03");
    // The frame is extended with zeros up to byte 26 and then gets its digits, which makes 1 + 25
    // + 2 = 28 bytes. An empty frame is different: it means there is no frame, and it stays empty.
    QTest::newRow("short-frame-padded")
        << QByteArray("\x51", 1) << 5 << QByteArray("\x51", 1) + QByteArray(25, '\0') + "05";
    QTest::newRow("empty-stays-empty") << QByteArray() << 5 << QByteArray();
}

void TestSaveData::setSlotNumber()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, number);
    QFETCH(QByteArray, result);
    // The function is static and changes the array passed in, so the row's own copy holds the
    // result.
    SaveData::setSlotNumber(frame, number);
    QCOMPARE(hex(frame), hex(result));
}

void TestSaveData::title_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("title");
    QByteArray header = QByteArray::fromHex("53431101") + titleStart(1, 12, 34);
    // The title ends at the first zero byte, byte 30 here. The text after it must not show up even
    // though it is still inside the 64-byte title field.
    header += QByteArray(2, '\0') + "garbage";
    header = header.leftJustified(96, 'x');
    QTest::newRow("cut-at-zero") << header << QStringLiteral("ＦＦ８［０１］／１２：３４");
    // The title field has no terminator when it is full. The 'B' bytes begin at 68, right after
    // it, and would appear in the result if reading went on past 64 bytes.
    QByteArray full = QByteArray::fromHex("53431101") + QByteArray(64, 'A') + QByteArray(28, 'B');
    QTest::newRow("full-64-bytes-no-zero") << full << QString(64, u'A');
    // The title is decoded as Shift-JIS, where 83 41 is one katakana letter and the ASCII letters
    // stay as they are.
    QTest::newRow("ascii-and-kana")
        << (QByteArray::fromHex("53431101") + "Save \x83\x41").leftJustified(96, '\0')
        << QStringLiteral("Save ア");
    QTest::newRow("no-header") << QByteArray() << QString();
}

void TestSaveData::title()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, title);
    QByteArray block = ff8Block();
    if (!header.isEmpty())
        block.replace(0, 96, header);
    const SaveData save(0, header.isEmpty() ? QByteArray() : block, cardFrame(0x51));
    QCOMPARE(save.title(), title);
}

// Names come from three places: ids 0, 4, 14 and 15 from the preview, 12 from the game data, and
// the others tested here from Data::names.
void TestSaveData::perso_data()
{
    QTest::addColumn<QByteArray>("preview");
    QTest::addColumn<QByteArray>("grieverName");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    const QByteArray block = ff8Block();
    const QByteArray preview = block.mid(388, 76);
    const QByteArray griever = block.mid(464 + MiscRecord::grieverName().offset, 12);
    const QByteArray latin = cardFrame(0x51);
    QTest::newRow("squall-from-preview") << preview << griever << latin << 0 << QStringLiteral("Squall");
    QTest::newRow("rinoa-from-preview") << preview << griever << latin << 4 << QStringLiteral("Rinoa");
    QTest::newRow("griever-from-game-data") << preview << griever << latin << 12 << QStringLiteral("Griever");
    QTest::newRow("boko-from-preview") << preview << griever << latin << 14 << QStringLiteral("Boko");
    QTest::newRow("angelo-from-preview") << preview << griever << latin << 15 << QStringLiteral("Angelo");
    QTest::newRow("zell-from-name-table") << preview << griever << latin << 3 << QStringLiteral("Name3");
    QTest::newRow("companion-13-from-name-table")
        << preview << griever << latin << 13 << QStringLiteral("Name13");
    QTest::newRow("id-20-is-empty") << preview << griever << latin << 20 << QString();
    QTest::newRow("id-255-is-empty") << preview << griever << latin << 255 << QString();
    QByteArray twelve = preview;
    // Twelve letters fill the field and leave no room for a zero, so its length has to end the
    // name. The different letter at the start of Rinoa's field makes reading too far visible
    // there.
    twelve.replace(PreviewRecord::name(PreviewRecord::Squall).offset, 12, QByteArray(12, char(0x45)));
    twelve[PreviewRecord::name(PreviewRecord::Rinoa).offset] = char(0x46);
    QTest::newRow("name-of-twelve-bytes-stops-at-field-end")
        << twelve << griever << latin << 0 << QString(12, u'A');
    QByteArray control = preview;
    // The zero after 02 ends the name and is not taken as an argument of the control code. The
    // last 45 is therefore never reached, and the 02 is shown by its value.
    control.replace(PreviewRecord::name(PreviewRecord::Squall).offset, 4, QByteArray::fromHex("45020045"));
    QTest::newRow("cut-at-first-zero-even-after-control-code")
        << control << griever << latin << 0 << QStringLiteral("A{x02}");
    QByteArray japanese = preview;
    // The same three bytes read differently by region: the Japanese tables take 8a as one letter
    // and 19 22 as one kanji, while the Latin tables give one letter and an unreadable pair shown
    // as its hex value.
    japanese.replace(PreviewRecord::name(PreviewRecord::Squall).offset, 12,
        QByteArray::fromHex("8a1922").leftJustified(12, '\0'));
    QTest::newRow("japanese-card-uses-japanese-tables")
        << japanese << griever << cardFrame(0x51, 'I') << 0 << QStringLiteral("ア悪");
    QTest::newRow("pc-save-uses-latin-tables")
        << japanese << griever << QByteArray() << 0 << QStringLiteral("Ö{x1922}");
}

void TestSaveData::perso()
{
    QFETCH(QByteArray, preview);
    QFETCH(QByteArray, grieverName);
    QFETCH(QByteArray, frame);
    QFETCH(int, id);
    QFETCH(QString, name);
    QByteArray block = ff8Block();
    // The checksums do not need updating, because perso() needs only a block recognised by its
    // magic and marker.
    block.replace(388, 76, preview);
    block.replace(464 + MiscRecord::grieverName().offset, 12, grieverName);
    const SaveData save(0, block, frame);
    QCOMPARE(save.perso(quint8(id)), name);
}

void TestSaveData::checksum_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("sum");
    // The CRC register starts at 0xFFFF and is inverted at the end. The first zero byte turns it
    // into 0xFF00 and the second into 0x0000, where further zeros leave it, so the inverted result
    // is 0xFFFF.
    QTest::newRow("4944-zero-bytes") << QByteArray(4944, '\0') << 0xFFFF;
    // The catalogue check value of this CRC; the string never reaches entry 255.
    QTest::newRow("check-string") << QByteArrayLiteral("123456789") << 0xD64E;
    // A first zero byte indexes entry 255, which the game's table holds as 0x0000.
    QTest::newRow("one-zero-byte-uses-entry-255") << QByteArray(1, '\0') << 0x00FF;
    // With no data the starting value 0xFFFF is inverted straight away, which gives 0.
    QTest::newRow("empty") << QByteArray() << 0x0000;
}

void TestSaveData::checksum()
{
    QFETCH(QByteArray, data);
    QFETCH(int, sum);
    QCOMPARE(int(SaveData::checksum(data)), sum);
}

void TestSaveData::checksumMatches_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("matches");
    const QByteArray written = ff8Block();
    QTest::newRow("as-written") << written << true;
    QByteArray flipped = written;
    // One flipped bit in the game data has to be noticed. The next row damages the high byte of
    // the stored sum instead, so both sides of the comparison are covered.
    flipped[SaveData::GameDataOffset + 100] = char(flipped.at(SaveData::GameDataOffset + 100) ^ 0x01);
    QTest::newRow("game-state-byte-flipped") << flipped << false;
    QByteArray stale = written;
    stale[SaveData::ChecksumOffset + 1] = char(stale.at(SaveData::ChecksumOffset + 1) ^ 0x80);
    QTest::newRow("stored-checksum-altered") << stale << false;
    QByteArray other = written;
    // Without the marker the block is not a Final Fantasy VIII save, so the answer is false even
    // though the sum and the game data still agree.
    Bytes::setU16(other, SaveData::MarkerOffset, 0x1234);
    QTest::newRow("another-game") << other << false;
}

void TestSaveData::checksumMatches()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, matches);
    QCOMPARE(SaveData(0, block, cardFrame(0x51)).checksumMatches(), matches);
}

void TestSaveData::untouchedSaveGivesSameBytes()
{
    // The id 5 is used both here and in the constructor, since save() writes slot number id + 1 =
    // 6 into the title.
    const QByteArray block = ff8Block(5);
    SaveData save(5, block, cardFrame(0x51));
    QCOMPARE(hex(save.save()), hex(block));
}

void TestSaveData::blockLayout()
{
    // The damage is confined to places save() rebuilds, and the block is still accepted because a
    // wrong checksum does not stop it being recognised.
    QByteArray block = ff8Block();
    // Stale bytes the writer rebuilds: wrong checksums, a second checksum, a dirty tail.
    block[384] = char(0x12);
    block[5409] = char(0x34);
    block.replace(5410, 10, QByteArray(10, 'z'));
    SaveData save(0, block, cardFrame(0x51));
    const QByteArray gameData = save.getGameData();
    const QByteArray written = save.save();
    QCOMPARE(written.size(), 8192);
    // The title at 4 to 29 is left out of these comparisons because save() rewrites it. What comes
    // before it, the rest of the header and the icon must be copied through unchanged.
    QCOMPARE(written.left(4), block.left(4));
    QCOMPARE(written.mid(30, 66), block.mid(30, 66));
    QCOMPARE(written.mid(96, 288), block.mid(96, 288));
    const quint16 sum = SaveData::checksum(gameData);
    QCOMPARE(Bytes::u16(written, 384), sum);
    QCOMPARE(Bytes::u16(written, 5408), sum);
    // The marker 0x08FF is stored low byte first, hence ff 08.
    QCOMPARE(hex(written.mid(386, 2)), QByteArray("ff 08"));
    QCOMPARE(written.mid(388, 76), save.getSavePreview());
    QVERIFY(written.mid(464, 4944) == gameData);
    // The tail runs from 5410 to 8191, which is 8192 - 5410 = 2782 bytes, and has to be cleared of
    // the 'z' bytes planted above.
    QVERIFY(written.mid(5410) == QByteArray(2782, '\0'));
}

void TestSaveData::zeroGameDataChecksum()
{
    SaveData save(0, ff8Block(), cardFrame(0x51));
    save.setGameData(GameData(GameDataSize, '\0'));
    const QByteArray written = save.save();
    QCOMPARE(hex(written.mid(384, 2)), QByteArray("ff ff"));
    QCOMPARE(hex(written.mid(5408, 2)), QByteArray("ff ff"));
}

void TestSaveData::titleBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<char>("region");
    QTest::addColumn<quint32>("counter");
    QTest::addColumn<int>("frameRate"); // 0: the save's own
    QTest::addColumn<QByteArray>("title");
    // The counter is 360000, and 360000 / 3600 = 100 hours, of which the title keeps "00". The
    // digits are full-width: 82 4f is 0, 82 50 is 1, and so on upwards.
    QTest::newRow("100-hours-at-60-keeps-last-two-digits")
        << 0 << 'A' << quint32(100 * 60 * 60) << 0
        << QByteArray::fromHex("826582658257816d824f8250816e815e824f824f8146824f824f");
    // Id 14 is shown as slot 15, and the 59 left over from the minutes is dropped rather than
    // rounded up, so the title still says 34.
    QTest::newRow("slot-15-at-12h34") << 14 << 'A' << quint32((12 * 60 + 34) * 60 + 59) << 0
                                      << QByteArray::fromHex("826582658257816d82508254816e815e825082518146"
                                                             "82528253");
    // The rate scales the counter: the title's hours are 7200 / (50 * 60) = 2, and its minutes are
    // 7200 / 50 = 144, modulo 60 = 24, which makes 02:24.
    QTest::newRow("european-save-counts-50-per-second")
        << 2 << 'E' << quint32(7200) << 0
        << QByteArray::fromHex("826582658257816d824f8252816e815e824f82518146"
                               "82518253");
    // The counter is unsigned. 4294967295 / 3600 is 1193046, shown as 46, and 4294967295 / 60
    // modulo 60 is 28. Signed arithmetic would give other digits.
    QTest::newRow("largest-counter") << 0 << 'I' << quint32(0xFFFFFFFF) << 0
                                     << QByteArray::fromHex("826582658257816d824f8250816e815e825382558146"
                                                            "82518257");
    // 7200 counts: 2 minutes 24 at 50 a second, 2 minutes at 60.
    QTest::newRow("european-save-forced-to-60") << 2 << 'E' << quint32(7200) << 60
                                                << QByteArray::fromHex("826582658257816d824f8252816e815e824f"
                                                                       "82518146"
                                                                       "824f824f");
    QTest::newRow("american-save-forced-to-50") << 2 << 'A' << quint32(7200) << 50
                                                << QByteArray::fromHex("826582658257816d824f8252816e815e824f"
                                                                       "82518146"
                                                                       "82518253");
    QTest::newRow("european-save-at-its-own-50") << 2 << 'E' << quint32(7200) << 50
                                                 << QByteArray::fromHex("826582658257816d824f8252816e815e824f"
                                                                        "82518146"
                                                                        "82518253");
}

void TestSaveData::titleBytes()
{
    QFETCH(int, id);
    QFETCH(char, region);
    QFETCH(quint32, counter);
    QFETCH(int, frameRate);
    QFETCH(QByteArray, title);
    const QByteArray block = ff8Block();
    SaveData save(id, block, cardFrame(0x51, region));
    GameData gameData = save.getGameData();
    Fields::write(gameData, MiscRecord::playTime(), counter);
    save.setGameData(gameData);
    // A frame rate of 0 uses the rate of the save's region, while 50 or 60 overrides it for the
    // title.
    const QByteArray written = save.save(frameRate);
    QCOMPARE(hex(written.mid(4, 26)), hex(title));
    QCOMPARE(written.mid(30, 66), block.mid(30, 66));
}

// The leader is the first party value from 0 to 7, or character 0 if there is none. A portrait is
// byte 8 of that character's record, while a value above 7 has no record and is copied as it is.
void TestSaveData::previewRefresh_data()
{
    QTest::addColumn<QByteArray>("party");
    QTest::addColumn<int>("leader");
    QTest::addColumn<QByteArray>("portraits");
    QTest::newRow("full-party") << QByteArray::fromHex("050301") << 5 << QByteArray::fromHex("353331");
    QTest::newRow("empty-party-uses-character-0")
        << QByteArray::fromHex("ffffff") << 0 << QByteArray::fromHex("ffffff");
    QTest::newRow("first-place-empty") << QByteArray::fromHex("ff0407") << 4 << QByteArray::fromHex("ff3437");
    QTest::newRow("values-above-7-kept-as-portraits")
        << QByteArray::fromHex("080902") << 2 << QByteArray::fromHex("080932");
    QTest::newRow("leader-last") << QByteArray::fromHex("ff0806") << 6 << QByteArray::fromHex("ff0836");
}

void TestSaveData::previewRefresh()
{
    QFETCH(QByteArray, party);
    QFETCH(int, leader);
    QFETCH(QByteArray, portraits);
    SaveData save(0, ff8Block(), cardFrame(0x51));
    // Taken before save() runs, because save() also refreshes the preview held by the object.
    const QByteArray before = save.getSavePreview();
    GameData gameData = save.getGameData();
    gameData.replace(MiscRecord::party(0).offset, 3, party);
    for (int c = 0; c < 8; ++c) {
        // Values from 0x30 up differ from the character numbers, so a portrait copied from the
        // party list instead of the record would be caught: party value 5 must give 0x35.
        gameData[recordOffset(c) + 8] = char(0x30 + c);
        // Each character gets a different level and different HP, so figures taken from the wrong
        // character do not match the leader's.
        Bytes::setU32(gameData, recordOffset(c) + 4, quint32(1000 * (c + 1) * 7 + 999));
        Bytes::setU16(gameData, recordOffset(c), quint16(1000 + c));
    }
    // 299 999 EXP is level 300, kept to its low 8 bits.
    Bytes::setU32(gameData, recordOffset(leader) + 4, 299999);
    Fields::write(gameData, MiscRecord::gil(), 99999999);
    Fields::write(gameData, MiscRecord::playTime(), 0x01020304);
    save.setGameData(gameData);
    const QByteArray preview = save.save().mid(388, 76);
    QCOMPARE(save.getSavePreview(), preview);
    QCOMPARE(hex(preview.mid(PreviewRecord::portrait(0).offset, 3)), hex(portraits));
    // 299999 / 1000 + 1 is 300, and the one-byte field keeps 300 - 256 = 44.
    QCOMPARE(int(Fields::read(preview, PreviewRecord::leaderLevel())), 300 % 256);
    QCOMPARE(int(Fields::read(preview, PreviewRecord::leaderHp())), 1000 + leader);
    QCOMPARE(Fields::read(preview, PreviewRecord::gil()), 99999999u);
    QCOMPARE(Fields::read(preview, PreviewRecord::playTime()), 0x01020304u);
    // Nothing else of the preview changes.
    QCOMPARE(hex(preview.left(2)), hex(before.left(2)));
    QCOMPARE(hex(preview.mid(4, 4)), hex(before.mid(4, 4)));
    QCOMPARE(hex(preview.mid(20)), hex(before.mid(20)));
}

// The setters force the fixed sizes: a short preview is filled with zeros and long game data is
// cut. Without that, the parts after them in the block would move and save() would not come to
// 8192 bytes.
void TestSaveData::settersKeepBlockSizes()
{
    SaveData save(0, ff8Block(), cardFrame(0x51));
    save.setSavePreview(QByteArray(10, 'p'));
    save.setGameData(QByteArray(6000, 'g'));
    QCOMPARE(save.getSavePreview(), QByteArray(10, 'p') + QByteArray(66, '\0'));
    QCOMPARE(save.getGameData(), QByteArray(GameDataSize, 'g'));
    QCOMPARE(save.save().size(), 8192);
}

void TestSaveData::otherIconSizeIsReported()
{
    QByteArray other(SaveData::BlockSize, '\0');
    other.replace(0, 3, QByteArray::fromHex("534313"));
    SaveData save(0, other, cardFrame(0x51));
    // The message must be announced before save() is called. Qt Test also fails the test if it
    // never arrives, so this checks the report as well as hiding it. Three icon frames take 416
    // bytes instead of 288, hence 8192 + 128 = 8320.
    QTest::ignoreMessage(QtDebugMsg, "Error saved save size 8320 8192");
    QCOMPARE(save.save().size(), 8192 + 128);
}

void TestSaveData::hostileInput_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");
    const QByteArray block = ff8Block();
    // The lengths sit on and around the edges of the layout: the header end at 96, the icon end at
    // 384, the marker at 386, the preview at 388, the game data from 464 to 5408, and the full
    // block. 9000 covers data longer than a block.
    for (int cut :
        { 0, 1, 2, 3, 95, 96, 97, 383, 386, 387, 388, 463, 464, 5407, 5408, 5409, 8191, 8192, 9000 }) {
        QTest::addRow("ff8-block-cut-to-%d", cut) << block.leftJustified(cut, '\0', true) << cardFrame(0x51);
        // The remainder varies the frame length along with the data, from no frame up to the
        // complete 127 bytes.
        QTest::addRow("sc-block-cut-to-%d", cut)
            << (QByteArray::fromHex("534313") + QByteArray(9000, '\x44')).left(cut)
            << cardFrame(0xA1).left(cut % 130);
    }
    // The fixed seed makes the rows the same on each run, so a failing "random-N" can be repeated.
    QRandomGenerator random(1234);
    for (int i = 0; i < 60; ++i) {
        QByteArray data(random.bounded(i < 30 ? 600 : 9000), '\0');
        for (char &b : data)
            b = char(random.bounded(256));
        // Pure noise would hardly ever carry the marker or the magic. Rows with remainder 0 get
        // the marker if they are long enough, those with remainder 1 get "SC", and the rest stay
        // entirely random.
        if (i % 3 == 0 && data.size() >= 5408) {
            data[386] = char(0xFF);
            data[387] = char(0x08);
        }
        if (i % 3 == 1 && data.size() >= 2)
            data.replace(0, 2, "SC");
        QByteArray frame(random.bounded(140), '\0');
        for (char &b : frame)
            b = char(random.bounded(256));
        QTest::addRow("random-%d", i) << data << frame;
    }
}

// Whatever the bytes, every reading and writing operation stays inside them.
void TestSaveData::hostileInput()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);
    SaveData save(1, data, frame);
    // Exactly one of four kinds must hold: a Final Fantasy VIII save (free or not), invalid, free,
    // or another save in use. The bools add up as integers, so a sum of 0 or 2 reveals a gap or an
    // overlap.
    QVERIFY(save.isFF8() + save.isInvalid() + (save.isFree() && !save.isFF8())
            + (!save.isFF8() && !save.isFree() && !save.isInvalid())
        == 1);
    QCOMPARE(save.getSavePreview().size(), SavePreviewSize);
    QCOMPARE(save.getGameData().size(), GameDataSize);
    QCOMPARE(save.saveMCHeader().size(), SaveData::FrameSize);
    save.title();
    // Ids 16 to 19 lie past the end of the name table and test its bounds.
    for (int id = 0; id < 20; ++id)
        save.perso(quint8(id));
    save.icon(false);
    save.icon(true);
    for (int f = 0; f < save.getIcon().frameCount(); ++f)
        save.getIcon().frame(f);
    // The size is checked only here because another game's block may carry an icon of a different
    // size, which changes the length save() returns.
    if (save.isFF8())
        QCOMPARE(save.save().size(), 8192);
    // setSlotNumber() edits its argument, so it works on a copy and the save's own frame reaches
    // restore() as it was read.
    QByteArray copy = save.getMCHeader();
    SaveData::setSlotNumber(copy, 12);
    save.restore();
    QVERIFY(!save.isFree());
    QCOMPARE(save.saveMCHeader().size(), SaveData::FrameSize);
}

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file. Without
// it the meta-object code would be missing and the program would not link.
QTEST_MAIN(TestSaveData)
#include "tst_savedata.moc"

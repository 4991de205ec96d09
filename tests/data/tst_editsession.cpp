/*
 * Exercises EditSession, which holds the preview and game data blocks of a save and gives access
 * to them through typed fields or raw byte ranges. A test loads zeroed or seeded random blocks,
 * performs writes, then compares the bytes, the changed() signals and the undo stack. Writes made
 * inside a Step, or between beginStep() and endStep(), are gathered into one undo entry, while a
 * write outside them makes its own. Where many cases share one check, the row carries the edit
 * itself as a function. Every test builds its own session, so their order does not matter.
 */
#include "EditSession.h"
#include "FieldFormatting.h"
#include "PageTestData.h"

#include "records/CharacterRecord.h"
#include "records/ConfigRecord.h"
#include "records/GfRecord.h"
#include "records/LimitBreakRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"
#include "records/TripleTriadRecord.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <limits>

namespace {

using Edit = std::function<void(EditSession &)>;

constexpr GameBlock P = GameBlock::Preview;
// Marks a step as typing in one field. Its text then shows the old and new number, and it may
// merge with the step before it; a step without this mark shows its name alone and stays separate.
constexpr auto Field = EditSession::StepText::FieldEdit;
constexpr GameBlock G = GameBlock::GameData;

// One changed() signal, unpacked from the variants that QSignalSpy records.
struct Change
{
    GameBlock block;
    int offset;
    int length;
};

// Reads the arguments by position, so the order block, offset, length must match the signal's
// signature.
QList<Change> changes(const QSignalSpy &spy)
{
    QList<Change> list;
    for (const QList<QVariant> &arguments : spy)
        list.append({ arguments.at(0).value<GameBlock>(), arguments.at(1).toInt(), arguments.at(2).toInt() });
    return list;
}

} // namespace

// Lets test columns store an Edit in a QVariant. The macro specialises a Qt template and therefore
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TestEditSession : public QObject
{
    Q_OBJECT

private slots:
    void loadKeepsBlockSizesAndResets_data();
    void loadKeepsBlockSizesAndResets();
    void writesReportTheBytesTheyChange_data();
    void writesReportTheBytesTheyChange();
    void writesThatChangeNothingEmitNothing_data();
    void writesThatChangeNothingEmitNothing();
    void fieldsReadWhatWasWritten();
    void bitWritesKeepTheOtherBits();
    void rawRangesOutsideABlockAreRefused_data();
    void rawRangesOutsideABlockAreRefused();
    void rawReadsOfImpossibleLengthsAreEmpty();
    void rawWriteOverSeveralFieldsReachesEachObserver();
    void everyWriteIsUndoneAndRedone_data();
    void everyWriteIsUndoneAndRedone();
    void stepTexts_data();
    void stepTexts();
    void keystrokesInOneFieldMerge();
    void otherFieldOrClosedStepStartsAStep();
    void hexRunMerges();
    void typingBackTheOldValueLeavesNoStep();
    void undoEndsTheRunOfKeystrokes();
    void groupOfWritesIsOneStep();
    void loadEmptiesTheStack();
};

void TestEditSession::loadKeepsBlockSizesAndResets_data()
{
    QTest::addColumn<int>("previewSize");
    QTest::addColumn<int>("gameDataSize");

    QTest::newRow("exact") << SavePreviewSize << GameDataSize;
    QTest::newRow("short") << 10 << 100;
    // Input that is too long loses its tail: here the last 5 and 300 bytes are dropped.
    QTest::newRow("long") << SavePreviewSize + 5 << GameDataSize + 300;
    QTest::newRow("empty") << 0 << 0;
}

void TestEditSession::loadKeepsBlockSizesAndResets()
{
    QFETCH(int, previewSize);
    QFETCH(int, gameDataSize);
    // With truncation on, leftJustified() yields exactly the size of the row, cutting or padding
    // as needed. The padding is a letter, not zero, so it can't be mistaken for the zeros that
    // load() adds.
    const QByteArray preview = randomPreview(1).leftJustified(previewSize, 'p', true);
    const QByteArray gameData = randomGameData(2).leftJustified(gameDataSize, 'g', true);

    EditSession session;
    QSignalSpy resets(&session, &EditSession::reset);
    QSignalSpy changed(&session, &EditSession::changed);
    session.load(preview, gameData);

    // Loading announces itself once through reset(). Listeners to changed() hear nothing, so a
    // view has to handle both signals.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(session.preview().size(), SavePreviewSize);
    QCOMPARE(session.gameData().size(), GameDataSize);
    // In the short row 10 preview bytes are kept and the rest must be zero. In the long row the
    // whole block is kept, and the tail compared below is empty on both sides.
    const int keptPreview = qMin(previewSize, SavePreviewSize);
    const int keptGameData = qMin(gameDataSize, GameDataSize);
    QCOMPARE(session.preview().left(keptPreview), preview.left(keptPreview));
    QCOMPARE(session.gameData().left(keptGameData), gameData.left(keptGameData));
    QCOMPARE(session.preview().mid(keptPreview), QByteArray(SavePreviewSize - keptPreview, '\0'));
    QCOMPARE(session.gameData().mid(keptGameData), QByteArray(GameDataSize - keptGameData, '\0'));
}

void TestEditSession::writesReportTheBytesTheyChange_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");

    // The blocks start as zero bytes but for the ones each row sets up first.
    QTest::newRow("gil-all-bytes") << Edit([](EditSession &s) { s.setU32(MiscRecord::gil(), 0x01020304); })
                                   << int(G) << 2748 << 4;
    // Numbers are stored low byte first, so 0xFF alters the byte at 2748 and leaves the three
    // zeros after it.
    QTest::newRow("gil-low-byte") << Edit([](EditSession &s) { s.setU32(MiscRecord::gil(), 0xFF); }) << int(G)
                                  << 2748 << 1;
    // Stored as 01 00 00 01. The two middle bytes do not change, yet the report is a single range
    // from the first to the last difference, 4 bytes long.
    QTest::newRow("gil-outer-bytes") << Edit([](EditSession &s) { s.setU32(MiscRecord::gil(), 0x01000001); })
                                     << int(G) << 2748 << 4;
    // Stored as 00 00 00 7F, so the range starts at the fourth byte, 2748 + 3 = 2751.
    QTest::newRow("gil-high-byte") << Edit([](EditSession &s) { s.setU32(MiscRecord::gil(), 0x7F000000); })
                                   << int(G) << 2751 << 1;
    // 9999 is 0x270F, stored as 0F 27: both bytes differ from zero.
    QTest::newRow("character-3-hp") << Edit([](EditSession &s) {
        s.setU16(CharacterRecord(3).currentHp(), 9999);
    }) << int(G) << 1544 << 2;
    // 0x0100 is stored as 00 01. The low byte at offset 2 was already zero, which leaves only
    // offset 3 to report.
    QTest::newRow("preview-leader-hp")
        << Edit([](EditSession &s) { s.setU16(PreviewRecord::leaderHp(), 0x0100); }) << int(P) << 3 << 1;
    QTest::newRow("gf-available") << Edit([](EditSession &s) { s.setBit(GfRecord(2).available(), true); })
                                  << int(G) << 153 << 1;
    QTest::newRow("trade-rule") << Edit([](EditSession &s) { s.setBits(TripleTriadRecord::tradeRule(1), 4); })
                                << int(G) << 3625 << 1;
    // The field is 12 bytes long, but the ten behind the new text were zero and stay zero, so they
    // are not reported.
    QTest::newRow("name-prefix") << Edit([](EditSession &s) {
        s.setBytes(PreviewRecord::name(PreviewRecord::Boko), QByteArray::fromHex("2526"));
    }) << int(P) << 56 << 2;
    // The last write turns 25 into 26 at offset 56 and also clears the 33 left at 67, because
    // setBytes() fills the rest of the field with zeros. The differences span 56 to 67, which is
    // 12 bytes.
    QTest::newRow("name-over-old-tail") << Edit([](EditSession &s) {
        s.setBytes(PreviewRecord::name(PreviewRecord::Boko), QByteArray::fromHex("25"));
        s.write(GameBlock::Preview, 67, QByteArray(1, '\x33'));
        s.setBytes(PreviewRecord::name(PreviewRecord::Boko), QByteArray::fromHex("26"));
    }) << int(P) << 56 << 12;
    // The outer zeros and the middle one match the block. Trimming both ends leaves offsets 4881
    // to 4883, with the unchanged middle byte inside the range.
    QTest::newRow("raw-run") << Edit([](EditSession &s) {
        s.write(GameBlock::GameData, 4880, QByteArray::fromHex("00aa00bb00"));
    }) << int(G) << 4881 << 3;
    QTest::newRow("raw-last-byte") << Edit(
        [](EditSession &s) { s.write(GameBlock::GameData, GameDataSize - 1, QByteArray(1, '\x01')); })
                                   << int(G) << GameDataSize - 1 << 1;
}

// Each row's edits may emit several signals; the last one names the row's range, and it
// is exactly the span of the bytes that changed.
void TestEditSession::writesReportTheBytesTheyChange()
{
    QFETCH(Edit, edit);
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(int, length);

    EditSession session;
    session.load(SavePreview(), GameData());
    QSignalSpy spy(&session, &EditSession::changed);
    // Copies of the blocks as they were before the edit, to find the differing bytes independently
    // of the signal.
    const SavePreview previewBefore = session.preview();
    const GameData gameDataBefore = session.gameData();
    edit(session);

    QVERIFY(!spy.isEmpty());
    const Change last = changes(spy).last();
    QCOMPARE(last.block, GameBlock(block));
    QCOMPARE(last.offset, offset);
    QCOMPARE(last.length, length);
    // With several signals the copies differ by the sum of the edits, which need not match the
    // last range, so the byte comparison is made for single writes only.
    if (spy.count() == 1) {
        const QList<int> differing = GameBlock(block) == P
            ? differingOffsets(previewBefore, session.preview())
            : differingOffsets(gameDataBefore, session.gameData());
        // The ends of the range are compared, not the number of differences: gil-outer-bytes
        // differs at 2748 and 2751 alone but reports 4 bytes.
        QCOMPARE(differing.first(), offset);
        QCOMPARE(differing.last(), offset + length - 1);
        // A write to one block must leave the other as it was.
        const QByteArray &other = GameBlock(block) == P ? session.gameData() : session.preview();
        QCOMPARE(other, GameBlock(block) == P ? gameDataBefore : previewBefore);
    }
}

void TestEditSession::writesThatChangeNothingEmitNothing_data()
{
    QTest::addColumn<Edit>("edit");

    QTest::newRow("same-gil") << Edit(
        [](EditSession &s) { s.setU32(MiscRecord::gil(), s.u32(MiscRecord::gil())); });
    QTest::newRow("same-hp") << Edit(
        [](EditSession &s) { s.setU16(CharacterRecord(7).kos(), s.u16(CharacterRecord(7).kos())); });
    QTest::newRow("same-bit") << Edit(
        [](EditSession &s) { s.setBit(MiscRecord::odin(), s.bit(MiscRecord::odin())); });
    QTest::newRow("same-bits") << Edit([](EditSession &s) {
        s.setBits(CharacterRecord(1).unknown5(), s.bits(CharacterRecord(1).unknown5()));
    });
    // The rule takes the low three bits, and 0xF8 sets just the five above them. Those are masked
    // off before writing, so a rule of 5 passed as 0xFD is still 5.
    QTest::newRow("same-bits-above-the-field") << Edit([](EditSession &s) {
        const BitField trade = TripleTriadRecord::tradeRule(2);
        s.setBits(trade, quint8(s.bits(trade) | 0xF8));
    });
    // bytes() returns the full field with whatever follows the text, so writing it back leaves the
    // tail alone too.
    QTest::newRow("same-name") << Edit([](EditSession &s) {
        const ByteField name = PreviewRecord::name(PreviewRecord::Squall);
        s.setBytes(name, s.bytes(name));
    });
    QTest::newRow("same-raw-run") << Edit([](EditSession &s) { s.write(G, 100, s.read(G, 100, 300)); });
    QTest::newRow("empty-raw-run") << Edit([](EditSession &s) { s.write(P, 10, QByteArray()); });
    // From this row on, the index lies just past the valid ones. Such a record or entry yields a
    // field that accepts the call and writes nowhere, so no neighbouring record is hit.
    QTest::newRow("gf-16-exp") << Edit([](EditSession &s) { s.setU32(GfRecord(16).exp(), 0x12345678); });
    QTest::newRow("gf-16-name") << Edit([](EditSession &s) { s.setBytes(GfRecord(16).name(), "abc"); });
    QTest::newRow("character-8-lock")
        << Edit([](EditSession &s) { s.setBit(CharacterRecord(8).lock1(), true); });
    QTest::newRow("tutorial-128") << Edit(
        [](EditSession &s) { s.setBit(MiscRecord::tutorialEntry(128), true); });
    QTest::newRow("key-13") << Edit([](EditSession &s) { s.setU8(ConfigRecord::key(13), 0); });
}

void TestEditSession::writesThatChangeNothingEmitNothing()
{
    QFETCH(Edit, edit);
    EditSession session;
    // Random content makes a stray write visible; in a zeroed block, wrongly written zeros would
    // go unnoticed.
    session.load(randomPreview(5), randomGameData(6));
    const SavePreview preview = session.preview();
    const GameData gameData = session.gameData();
    QSignalSpy spy(&session, &EditSession::changed);
    edit(session);
    QCOMPARE(spy.count(), 0);
    // The blocks are compared as well as the signals, since a write could alter bytes without
    // announcing it.
    QCOMPARE(session.preview(), preview);
    QCOMPARE(session.gameData(), gameData);
}

void TestEditSession::fieldsReadWhatWasWritten()
{
    EditSession session;
    session.load(randomPreview(7), randomGameData(8));
    session.setU32(MiscRecord::playTime(), 0xCAFEBABE);
    session.setU16(TripleTriadRecord::gamesPlayed(), 0xBEEF);
    session.setU8(ConfigRecord::analogueLevel(), 100);
    session.setBytes(MiscRecord::grieverName(), QByteArray::fromHex("2a2b2c"));
    // Twenty bytes for a field of twelve: the surplus eight must not run on into the next name.
    session.setBytes(PreviewRecord::name(PreviewRecord::Rinoa), QByteArray(20, '\x41'));

    QCOMPARE(session.u32(MiscRecord::playTime()), 0xCAFEBABEu);
    // The raw bytes confirm the low byte first order, which reading back through the same field
    // could not show.
    QCOMPARE(session.gameData().mid(3200, 4), QByteArray::fromHex("bebafeca"));
    QCOMPARE(session.u16(TripleTriadRecord::gamesPlayed()), quint16(0xBEEF));
    QCOMPARE(session.u8(ConfigRecord::analogueLevel()), quint8(100));
    // The nine bytes behind the new text held random data and must now be zero, or a shorter name
    // would keep the end of the longer one.
    QCOMPARE(session.bytes(MiscRecord::grieverName()), QByteArray::fromHex("2a2b2c000000000000000000"));
    // Cut to the field: the next name is untouched.
    QCOMPARE(session.bytes(PreviewRecord::name(PreviewRecord::Rinoa)), QByteArray(12, '\x41'));
    // The generator gives the same bytes for the same seed, so calling it again recovers the block
    // as it was loaded.
    QCOMPARE(session.preview().mid(44, 12), randomPreview(7).mid(44, 12));

    // Reading through a record outside the valid range gives zero for a number and an empty array
    // for bytes.
    QCOMPARE(session.u32(GfRecord(16).exp()), 0u);
    QVERIFY(session.bytes(CharacterRecord(-1).record()).isEmpty());
}

void TestEditSession::bitWritesKeepTheOtherBits()
{
    EditSession session;
    GameData data(GameDataSize, '\0');
    data[3282] = char(0xC9); // dream, Gilgamesh, and the two uninterpreted bits
    data[3625] = char(0x1B); // trade rule 3 under bits 3 and 4
    data[1088 + 148] = char(0x05); // available, second lock
    session.load(SavePreview(), data);

    session.setBit(MiscRecord::phoenix(), true);
    session.setBit(MiscRecord::gilgamesh(), false);
    session.setBit(MiscRecord::canonisationEnabled(), true);
    // Bit 3 goes off while bits 2 and 5 go on: 0xC9 becomes 0xE5, with bits 0, 6 and 7 kept.
    QCOMPARE(quint8(session.gameData().at(3282)), quint8(0xE5));

    session.setBits(TripleTriadRecord::tradeRule(1), 1);
    // 0x1B holds 3 in its low three bits and 0x18 above them. Writing 1 gives 0x18 + 1 = 0x19.
    QCOMPARE(quint8(session.gameData().at(3625)), quint8(0x19));
    session.setBits(TripleTriadRecord::tradeRule(1), 0xFF);
    // 0xFF is cut to the three bits of the field, 7, and 0x18 + 7 gives 0x1F.
    QCOMPARE(quint8(session.gameData().at(3625)), quint8(0x1F));

    session.setBits(CharacterRecord(0).unknown5(), 0x1E);
    // The field starts at bit 3, so 0x1E is shifted to 0xF0 and joins the 0x05 already in the low
    // bits.
    QCOMPARE(quint8(session.gameData().at(1236)), quint8(0xF5));
    // Every bit of a wider field at once.
    session.setBit(CharacterRecord(0).unknown5(), false);
    QCOMPARE(quint8(session.gameData().at(1236)), quint8(0x05));
    // Setting a field of seven bits to true fills it completely, hence 0x7F and not 0x01.
    session.setBit(LimitBreakRecord::renzokukenIndicatorSetting(), true);
    QCOMPARE(quint8(session.gameData().at(3281)), quint8(0x7F));
    // A card holds at most 127 copies.
    session.setBits(TripleTriadRecord::cardCopies(4), 200);
    // A value too large is masked, not limited to the maximum: 200 is 0xC8, and without its top
    // bit it is 0x48, or 72 copies.
    QCOMPARE(quint8(session.gameData().at(4756)), quint8(200 & 0x7F));
    QCOMPARE(session.bits(TripleTriadRecord::cardCopies(4)), quint8(72));
    QCOMPARE(TripleTriadRecord::cardCopies(4).maximum(), quint8(127));
}

// A range must lie wholly inside its block. One that is partly outside is refused as a whole
// rather than shortened, so the valid bytes in it stay unwritten too.
void TestEditSession::rawRangesOutsideABlockAreRefused_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<qsizetype>("length");

    constexpr qsizetype huge = std::numeric_limits<qsizetype>::max();
    QTest::newRow("before-game-data") << int(G) << qsizetype(-1) << qsizetype(2);
    QTest::newRow("far-before") << int(G) << std::numeric_limits<qsizetype>::min() << qsizetype(4);
    QTest::newRow("one-past-game-data") << int(G) << qsizetype(GameDataSize) << qsizetype(1);
    QTest::newRow("across-game-data-end") << int(G) << qsizetype(GameDataSize - 1) << qsizetype(2);
    // Adding 2 to the largest qsizetype overflows, so a check on offset + length could not be
    // relied on to catch this range.
    QTest::newRow("offset-overflowing") << int(G) << huge << qsizetype(2);
    // The length suits the game data but not the preview, which shows that the limit is taken from
    // the block named in the call.
    QTest::newRow("game-data-size-in-preview") << int(P) << qsizetype(0) << qsizetype(GameDataSize);
    // 70 + 7 reaches 77, beyond the end of the preview, although the start is inside.
    QTest::newRow("across-preview-end") << int(P) << qsizetype(70) << qsizetype(7);
    QTest::newRow("no-such-block") << 7 << qsizetype(0) << qsizetype(1);
}

void TestEditSession::rawRangesOutsideABlockAreRefused()
{
    QFETCH(int, block);
    QFETCH(qsizetype, offset);
    QFETCH(qsizetype, length);
    EditSession session;
    session.load(randomPreview(9), randomGameData(10));
    const SavePreview preview = session.preview();
    const GameData gameData = session.gameData();
    QSignalSpy spy(&session, &EditSession::changed);

    // A refused read returns an empty array and a refused write returns false. The caller gets no
    // other notice, since changed() stays silent.
    QVERIFY(session.read(GameBlock(block), offset, length).isEmpty());
    QVERIFY(!session.write(GameBlock(block), offset, QByteArray(int(length), '\x5A')));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(session.preview(), preview);
    QCOMPARE(session.gameData(), gameData);
}

void TestEditSession::rawReadsOfImpossibleLengthsAreEmpty()
{
    EditSession session;
    session.load(randomPreview(11), randomGameData(12));
    // A negative length is refused even though the offset is valid, and so is one that reaches far
    // past the end. The full block and its very last byte remain readable.
    QVERIFY(session.read(G, 0, -1).isEmpty());
    QVERIFY(session.read(G, 10, std::numeric_limits<qsizetype>::max()).isEmpty());
    QCOMPARE(session.read(G, 0, GameDataSize), session.gameData());
    QCOMPARE(session.read(P, SavePreviewSize - 1, 1), session.preview().right(1));
    QCOMPARE(session.read(P, SavePreviewSize, 0), QByteArray());
}

void TestEditSession::rawWriteOverSeveralFieldsReachesEachObserver()
{
    EditSession session;
    session.load(SavePreview(), GameData());
    QList<QByteArray> refreshed;
    // The listener walks this list in order, so the names it collects come out in this order as
    // well.
    const QList<QPair<QByteArray, ByteField>> observed = {
        { "unknown3", MiscRecord::unknown3() },
        { "gil", MiscRecord::gil() },
        { "unknown4", MiscRecord::unknown4() },
        { "preview gil", PreviewRecord::gil() },
    };
    // This is how a view picks its signals: it compares its field with the reported range. The
    // block counts too, so the gil of the preview stays out of a change in the game data. The
    // lambda refers to local variables, and the connection ends with the session in the same
    // scope.
    connect(&session, &EditSession::changed, this, [&](GameBlock block, int offset, int length) {
        for (const auto &[name, field] : observed) {
            if (field.overlaps(block, offset, length))
                refreshed.append(name);
        }
    });

    // Covers offsets 2747 to 2750: the last byte of unknown3 and the first three of gil. unknown4
    // starts behind gil at 2752 and must not be told.
    QVERIFY(session.write(G, 2747, QByteArray::fromHex("01020304")));
    QCOMPARE(refreshed, (QList<QByteArray> { "unknown3", "gil" }));
    // Gil received 02 03 04 and kept its zero top byte, which reads as 0x00040302.
    QCOMPARE(session.u32(MiscRecord::gil()), quint32(0x00040302));
}

// A session loaded with random blocks, so that any write shows against what was there.
void loadRandom(EditSession &session)
{
    // Fixed seeds, so a failure can be repeated with the same bytes.
    session.load(randomPreview(7), randomGameData(8));
}

void TestEditSession::everyWriteIsUndoneAndRedone_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("u32") << Edit([](EditSession &s) { s.setU32(MiscRecord::gil(), 99999); });
    QTest::newRow("u16-preview") << Edit([](EditSession &s) { s.setU16(PreviewRecord::leaderHp(), 1234); });
    QTest::newRow("u8") << Edit([](EditSession &s) { s.setU8(ConfigRecord::key(3), 0xEE); });
    // Flips the present value, because the random block may already have the bit set, and writing
    // true would then be no edit.
    QTest::newRow("bit") << Edit(
        [](EditSession &s) { s.setBit(GfRecord(2).available(), !s.bit(GfRecord(2).available())); });
    // The exclusive or with 3 flips the two low bits, so the rule is sure to change and still fits
    // its three bits.
    QTest::newRow("bits") << Edit([](EditSession &s) {
        s.setBits(TripleTriadRecord::tradeRule(1), s.bits(TripleTriadRecord::tradeRule(1)) ^ 3);
    });
    QTest::newRow("name") << Edit([](EditSession &s) {
        s.setBytes(PreviewRecord::name(PreviewRecord::Boko), QByteArray::fromHex("2526"));
    });
    QTest::newRow("raw-last-bytes") << Edit(
        [](EditSession &s) { s.write(G, GameDataSize - 3, QByteArray::fromHex("a1b2c3")); });
    // Makes three steps, two of them on the same field. Undoing has to go backwards through gil 2,
    // the raw run and gil 1 to arrive at the loaded value.
    QTest::newRow("several-writes") << Edit([](EditSession &s) {
        s.setU32(MiscRecord::gil(), 1);
        s.write(G, 10, QByteArray(40, '\x11'));
        s.setU32(MiscRecord::gil(), 2);
    });
}

// Undo writes back the bytes the step found, through changed(), and redo writes the step's
// bytes again.
void TestEditSession::everyWriteIsUndoneAndRedone()
{
    QFETCH(Edit, edit);
    EditSession session;
    loadRandom(session);
    const SavePreview preview = session.preview();
    const GameData gameData = session.gameData();
    edit(session);
    const SavePreview editedPreview = session.preview();
    const GameData editedGameData = session.gameData();
    // Makes sure that the edit did something; otherwise undo would pass by doing nothing.
    QVERIFY(editedPreview != preview || editedGameData != gameData);
    QVERIFY(session.undoStack()->count() > 0);

    // Created after the edit, so the signals counted are those of undo alone.
    QSignalSpy changed(&session, &EditSession::changed);
    // Loops because a row may have left more than one step.
    while (session.undoStack()->canUndo())
        session.undoStack()->undo();
    QCOMPARE(session.preview(), preview);
    QCOMPARE(session.gameData(), gameData);
    QVERIFY(changed.count() > 0);

    while (session.undoStack()->canRedo())
        session.undoStack()->redo();
    QCOMPARE(session.preview(), editedPreview);
    QCOMPARE(session.gameData(), editedGameData);
}

void TestEditSession::stepTexts_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("named-number") << Edit([](EditSession &s) {
        s.setU32(MiscRecord::gil(), 15320);
        // Clearing forgets the step that set up 15320 but keeps the bytes, so the next step starts
        // from that number and is alone on the stack.
        s.undoStack()->clear();
        // The step closes when this object leaves the scope at the end of the lambda, before the
        // test looks at the stack.
        const EditSession::Step step(s, QStringLiteral("Gil"), Field);
        s.setU32(MiscRecord::gil(), 99999);
    }) << QStringLiteral("Gil 15320 → 99999");
    QTest::newRow("named-flag") << Edit([](EditSession &s) {
        const EditSession::Step step(s, QStringLiteral("Odin"), Field);
        s.setBit(MiscRecord::odin(), true);
    }) << QStringLiteral("Odin 0 → 1");
    QTest::newRow("raw-byte") << Edit([](EditSession &s) {
        s.write(G, 0x0ABC, QByteArray(1, '\x1B'));
        s.undoStack()->clear();
        s.write(G, 0x0ABC, QByteArray(1, '\x50'));
    }) << QStringLiteral("Hex 0x0ABC: 1B → 50");
    // Ten bytes were written, but the text stops after eight on both sides and marks the cut with
    // an ellipsis.
    QTest::newRow("raw-long-run") << Edit([](EditSession &s) {
        s.write(G, 0x20, QByteArray(10, '\x01'));
    }) << QStringLiteral("Hex 0x0020: 00 00 00 00 00 00 00 00 … → 01 01 01 01 01 01 01 01 …");
    // Without a name the step falls back to offset and bytes in memory order: 0x0102 appears as 02
    // 01.
    QTest::newRow("unnamed-number") << Edit([](EditSession &s) {
        s.setU16(MiscRecord::battlesFled(), 0x0102);
    }) << QStringLiteral("Hex 0x0C92: 00 00 → 02 01");
    QTest::newRow("named-group") << Edit([](EditSession &s) {
        const EditSession::Step step(s, QStringLiteral("Tous les objets"));
        s.setU32(MiscRecord::gil(), 1);
        s.setU32(MiscRecord::steps(), 2);
    }) << QStringLiteral("Tous les objets");
    QTest::newRow("named-bytes") << Edit([](EditSession &s) {
        const EditSession::Step step(s, QStringLiteral("Boko"));
        s.setBytes(PreviewRecord::name(PreviewRecord::Boko), QByteArray::fromHex("2526"));
    }) << QStringLiteral("Boko");
    // An unnamed step over two separate fields has no single range to show, so it gets a general
    // text.
    QTest::newRow("unnamed-group") << Edit([](EditSession &s) {
        const EditSession::Step step(s, QString());
        s.setU32(MiscRecord::gil(), 1);
        s.setU32(MiscRecord::steps(), 2);
    }) << QStringLiteral("Modification");
    // A button's step reads as its name, even when it wrote one number.
    QTest::newRow("button-one-number") << Edit([](EditSession &s) {
        const EditSession::Step step(s, QStringLiteral("Inverser"));
        s.setBit(ConfigRecord::sticksSwapped(), true);
    }) << QStringLiteral("Inverser");
    // The outermost step decides both name and kind. The inner one is not marked as a field edit,
    // yet the text still shows the old and new number.
    QTest::newRow("inner-name-ignored") << Edit([](EditSession &s) {
        const EditSession::Step outer(s, QStringLiteral("Par défaut"), Field);
        const EditSession::Step inner(s, QStringLiteral("Gil"));
        s.setU32(MiscRecord::gil(), 1);
    }) << QStringLiteral("Par défaut 0 → 1");
}

void TestEditSession::stepTexts()
{
    QFETCH(Edit, edit);
    EditSession session;
    session.load(SavePreview(), GameData());
    edit(session);
    // A row must leave exactly one step, or undoText() would describe just the last of several.
    QCOMPARE(session.undoStack()->count(), 1);
    QTEST(session.undoStack()->undoText(), "text");
}

void TestEditSession::keystrokesInOneFieldMerge()
{
    EditSession session;
    session.load(SavePreview(), GameData());
    session.setU32(MiscRecord::gil(), 15320);
    session.undoStack()->clear();
    // Each pass stands for one keystroke with a Step of its own, so the steps have to merge after
    // they were closed.
    for (quint32 typed : { 9u, 99u, 999u, 9999u, 99999u }) {
        const EditSession::Step step(session, QStringLiteral("Gil"), Field);
        session.setU32(MiscRecord::gil(), typed);
    }
    QCOMPARE(session.undoStack()->count(), 1);
    // The merged step keeps the old value of the first keystroke and the new value of the last; 9,
    // 99 and the others in between are gone.
    QCOMPARE(session.undoStack()->undoText(), QStringLiteral("Gil 15320 → 99999"));
    session.undoStack()->undo();
    QCOMPARE(session.u32(MiscRecord::gil()), 15320u);
    session.undoStack()->redo();
    QCOMPARE(session.u32(MiscRecord::gil()), 99999u);
}

void TestEditSession::otherFieldOrClosedStepStartsAStep()
{
    EditSession session;
    session.load(SavePreview(), GameData());
    // Stands for one keystroke: the step opens, writes and closes within the call.
    const auto type = [&session](const QString &name, U32Field field, quint32 value) {
        const EditSession::Step step(session, name, Field);
        session.setU32(field, value);
    };
    type(QStringLiteral("Gil"), MiscRecord::gil(), 1);
    type(QStringLiteral("Pas"), MiscRecord::steps(), 1);
    // Gil was typed before, but the step for Pas now lies on top, and a step can merge only with
    // the one directly beneath it. Three remain.
    type(QStringLiteral("Gil"), MiscRecord::gil(), 12);
    QCOMPARE(session.undoStack()->count(), 3);
    // Ends the run by hand, as when a field loses focus: same name, same bytes, but a fourth step.
    session.closeStep();
    type(QStringLiteral("Gil"), MiscRecord::gil(), 123);
    QCOMPARE(session.undoStack()->count(), 4);
    // The same bytes under another name, as two pages show one field, are two steps.
    type(QStringLiteral("Argent"), MiscRecord::gil(), 1234);
    QCOMPARE(session.undoStack()->count(), 5);
    // Unnamed writes do not merge.
    session.setU32(MiscRecord::gil(), 5);
    session.setU32(MiscRecord::gil(), 6);
    QCOMPARE(session.undoStack()->count(), 7);
    // Nor do two clicks of a button, which would cancel out.
    for (bool swapped : { true, false }) {
        // Merged, the two clicks would go from 0 back to 0 and vanish, and the user could not undo
        // the second one.
        const EditSession::Step step(session, QStringLiteral("Inverser"));
        session.setBit(ConfigRecord::sticksSwapped(), swapped);
    }
    QCOMPARE(session.undoStack()->count(), 9);
}

// The digits of a hex run: each half byte a write, the run moving on byte by byte.
void TestEditSession::hexRunMerges()
{
    EditSession session;
    // A filling other than zero lets the step text show which old bytes it captured.
    session.load(SavePreview(), GameData(GameDataSize, '\x5A'));
    for (const auto &[offset, byte] : { std::pair { 0x100, '\xA5' }, { 0x100, '\xAB' }, { 0x101, '\x3A' },
             { 0x101, '\x3C' }, { 0x102, '\x1A' } })
        session.write(G, offset, QByteArray(1, byte));
    // A write merges when it rewrites the last byte of the run or adds the one behind it. Five
    // writes thus grow one step from 0x100 to 0x102, and its old bytes stay those from before the
    // first write.
    QCOMPARE(session.undoStack()->count(), 1);
    QCOMPARE(session.undoStack()->undoText(), QStringLiteral("Hex 0x0100: 5A 5A 5A → AB 3C 1A"));
    // A write away from the run, before it or past its end, is a step of its own.
    session.write(G, 0x0FF, QByteArray(1, '\x00'));
    // Touches neither the step at 0x0FF, now on top, nor the end of the run at 0x102.
    session.write(G, 0x105, QByteArray(1, '\x00'));
    QCOMPARE(session.undoStack()->count(), 3);
    session.undoStack()->undo();
    session.undoStack()->undo();
    session.undoStack()->undo();
    QCOMPARE(session.gameData(), GameData(GameDataSize, '\x5A'));
}

void TestEditSession::typingBackTheOldValueLeavesNoStep()
{
    EditSession session;
    session.load(SavePreview(), GameData());
    session.setU8(ConfigRecord::key(0), 7);
    session.undoStack()->clear();
    for (quint8 typed : { quint8(1), quint8(7) }) {
        const EditSession::Step step(session, QStringLiteral("Touche"), Field);
        session.setU8(ConfigRecord::key(0), typed);
    }
    // The first keystroke makes a step from 7 to 1, and the second turns it into 7 to 7. A step
    // without effect is taken off the stack, so undo never appears to do nothing.
    QCOMPARE(session.undoStack()->count(), 0);
    QCOMPARE(session.u8(ConfigRecord::key(0)), quint8(7));
}

void TestEditSession::undoEndsTheRunOfKeystrokes()
{
    EditSession session;
    session.load(SavePreview(), GameData());
    const auto type = [&session](quint32 value) {
        const EditSession::Step step(session, QStringLiteral("Gil"), Field);
        session.setU32(MiscRecord::gil(), value);
    };
    type(1);
    session.setU32(MiscRecord::steps(), 5);
    type(2);
    // Two undos take back the second number and then the steps field, leaving the step for 1 on
    // top, with the same name and field as the next keystroke.
    session.undoStack()->undo();
    session.undoStack()->undo();
    // Typing again after undo is a new step, not a change of the step undone to.
    type(3);
    // Typing 3 drops the two undone steps and adds a new one: 1 + 1 = 2. Had it merged with the
    // step below, there would be one, and undo would give 0 instead of 1.
    QCOMPARE(session.undoStack()->count(), 2);
    session.undoStack()->undo();
    QCOMPARE(session.u32(MiscRecord::gil()), 1u);
    QCOMPARE(session.u32(MiscRecord::steps()), 0u);
}

void TestEditSession::groupOfWritesIsOneStep()
{
    EditSession session;
    loadRandom(session);
    const GameData before = session.gameData();
    // The calls that Step makes on its own can also be paired by hand. They nest, and each begin
    // needs its end.
    session.beginStep(QStringLiteral("Par défaut"));
    for (int k = 0; k < ConfigRecord::KeyCount; ++k)
        session.setU8(ConfigRecord::key(k), quint8(k));
    session.setBit(ConfigRecord::sticksSwapped(), false);
    session.beginStep(QStringLiteral("inner"));
    session.write(G, 0, QByteArray(16, '\x00'));
    session.endStep();
    // Closing the inner step pushes nothing, because the outer one is still open and collects its
    // writes.
    QCOMPARE(session.undoStack()->count(), 0);
    session.endStep();
    QCOMPARE(session.undoStack()->count(), 1);
    QCOMPARE(session.undoStack()->undoText(), QStringLiteral("Par défaut"));
    session.undoStack()->undo();
    // The group wrote keys, a flag and the start of the block. One undo must restore these
    // scattered places together.
    QCOMPARE(session.gameData(), before);
    // A step that changes nothing leaves nothing to undo.
    session.beginStep(QStringLiteral("Rien"));
    session.setBytes(MiscRecord::gil(), session.bytes(MiscRecord::gil()));
    session.endStep();
    // The count is still 1 because the undone group can be redone. An empty step pushed here would
    // have thrown that away and moved the index to 1.
    QCOMPARE(session.undoStack()->count(), 1);
    QCOMPARE(session.undoStack()->index(), 0);
    // An unmatched end is ignored.
    session.endStep();
    // Adding 1 guarantees a change. The new step replaces the undone group, so the count remains
    // 1, and the extra end has not kept the write from being recorded.
    session.setU32(MiscRecord::gil(), session.u32(MiscRecord::gil()) + 1);
    QCOMPARE(session.undoStack()->count(), 1);
}

void TestEditSession::loadEmptiesTheStack()
{
    EditSession session;
    loadRandom(session);
    session.setU32(MiscRecord::gil(), 1);
    session.load(randomPreview(3), randomGameData(4));
    // The old step described bytes of the former save; undoing it now would write them into the
    // new one.
    QCOMPARE(session.undoStack()->count(), 0);
    QCOMPARE(session.loadedBytes(G), randomGameData(4));
    // The preview is fitted to its fixed size before comparing, as loading does with its input.
    QCOMPARE(session.loadedBytes(P), Bytes::fitted(randomPreview(3), SavePreviewSize));
    session.setU32(MiscRecord::gil(), 1);
    // The loaded bytes are a separate record that edits do not touch, so the current block can be
    // compared with it.
    QCOMPARE(session.loadedBytes(G), randomGameData(4));
}

// Runs without an application object: the signals here are delivered directly in one thread and
// need no event loop.
QTEST_APPLESS_MAIN(TestEditSession)
#include "tst_editsession.moc"

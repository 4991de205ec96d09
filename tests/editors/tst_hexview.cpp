/*
 * Checks hex editing in two layers: the cell, cursor and selection arithmetic of HexLayout, and
 * the HexView widget that shows and edits a run of bytes held by an EditSession. The layout tests
 * set a byte count, apply moves and compare positions. The view tests load a session with a known
 * block, point the view at a run inside it, send keys, mouse events or session writes, and compare
 * the session's whole block, so that a stray write beside the run shows as well. The session's
 * changed signal and its undo stack tell how many writes and steps an action made.
 */
#include "EditSession.h"
#include "FieldFormatting.h"
#include "HexLayout.h"
#include "HexView.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using Position = HexLayout::Position;
// Test data columns and QFETCH pass values through QVariant, which needs a metatype for these
// enums. The macro has to stand at global scope, before the first column of the type.
Q_DECLARE_METATYPE(HexLayout::Move)
Q_DECLARE_METATYPE(HexLayout::Half)

namespace QTest {
// Gives a failed QCOMPARE readable positions, such as "byte 5 low". The test library frees the
// text with delete[], hence qstrdup, which copies it before the temporary byte array dies at the
// end of the statement. The specialization must come before the first comparison of two positions.
template <> char *toString(const Position &position)
{
    return qstrdup(QStringLiteral("byte %1 %2")
                       .arg(position.byte)
                       .arg(position.half == HexLayout::High ? QStringLiteral("high") : QStringLiteral("low"))
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {
// Short names for the data tables: High is the left digit of a byte, worth 16 times its value, and
// Low the right one.
constexpr auto High = HexLayout::High;
constexpr auto Low = HexLayout::Low;

// Byte i holds i * 7 cut to eight bits: byte 2 is 0x0E, byte 37 is 259 - 256 = 3. As 7 is odd, the
// first 256 bytes all differ, so a byte taken from a wrong offset does not compare equal by
// chance.
QByteArray countingBytes(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

// The view shows a run inside a block, away from its start, so that an address of the view
// that is taken for an offset of the block shows.
constexpr int AreaStart = 100;

// The run that most view tests show: byte i of the view is byte AreaStart + i of the game-state
// block.
ByteField area(int count)
{
    return { GameBlock::GameData, AreaStart, count };
}

// A game-state block of 0x5A bytes with countingBytes(count) at AreaStart.
GameData blockAround(int count)
{
    // None of the first 64 counting bytes is 0x5A, so the filling around the run cannot be
    // mistaken for a byte of it.
    GameData data(GameDataSize, '\x5A');
    // Replaces as many bytes as it inserts, so the block keeps its size of GameDataSize. That
    // holds while AreaStart + count stays within the block.
    data.replace(AreaStart, count, countingBytes(count));
    return data;
}

// One changed signal as a value, so that a whole sequence of writes can be compared in a single
// QCOMPARE. The offset counts from the start of the block, not from the start of the shown area.
struct Write
{
    GameBlock block;
    int offset;
    int length;
    bool operator==(const Write &other) const
    {
        return block == other.block && offset == other.offset && length == other.length;
    }
};

// Turns the recorded changed signals into Write values in the order they were sent. The arguments
// are read by place: block, offset, length. A change of the signal's signature has to be followed
// here.
QList<Write> writes(const QSignalSpy &spy)
{
    QList<Write> list;
    for (const QList<QVariant> &arguments : spy)
        list.append({ arguments.at(0).value<GameBlock>(), arguments.at(1).toInt(), arguments.at(2).toInt() });
    return list;
}

// Paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    // Works as an event filter, so it sees the events before the widget does. For a HexView it has
    // to be given the viewport, since a scroll area paints its contents there and not on itself.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counts paint events as they are delivered. Several update requests can be merged into
        // one event, so the tests ask for zero or for more than zero, not for an exact number.
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event go on to the widget; true would swallow it and the view
        // would stay unpainted.
        return false;
    }
};
} // namespace

namespace QTest {
// Prints a write through describe(), by way of a ByteField with the same three values, so a failed
// comparison names the block and the range.
template <> char *toString(const Write &write)
{
    return qstrdup(describe(ByteField { write.block, write.offset, write.length }).constData());
}
} // namespace QTest

// QTest runs the private slots in the order of declaration. A slot ending in _data is not a test
// of its own: it fills the table from which the test of the same name is run once for each row. A
// new test has to be declared here, or it is not run.
class TestHexView : public QObject
{
    Q_OBJECT
private slots:
    // From here to withDigit the tests use HexLayout alone, with no widget and no session.
    void rowsAndAddressWidth_data();
    void rowsAndAddressWidth();
    void moves_data();
    void moves();
    void movesNeverLeaveTheBytes_data();
    void movesNeverLeaveTheBytes();
    void digitsAdvanceWithinTheBytes();
    void hitTest_data();
    void hitTest();
    void firstRowShowing_data();
    void firstRowShowing();
    void withDigit_data();
    void withDigit();

    // These tests send key events to a view that is mostly not shown; the repaint test is the one
    // here that needs a window on the screen.
    void setAreaPutsCursorOnFirstByteSilently();
    void typedDigitsAreSessionWrites();
    void digitOfTheSameValueWritesNothing();
    void typingAtTheEndKeepsTheLength();
    void otherKeysChangeNothing_data();
    void otherKeysChangeNothing();
    void navigationKeys_data();
    void navigationKeys();
    void emptyViewIgnoresTyping_data();
    void emptyViewIgnoresTyping();
    void repaintsWhatTheSessionChanges();

    // Selections, again on the bare layout, where each step can be checked without key events.
    void selectionRanges_data();
    void selectionRanges();
    void charColumnMovesByBytes();
    void clippedLength_data();
    void clippedLength();

    // The remaining tests work on a ShownView: a visible view with its own session, whose undo
    // stack they can look at.
    void selectsWithShiftArrowsAndCtrlA();
    void selectsWithShiftClickAndDrag();
    void copyPasteRoundTrip();
    void copyFromTheCharacterColumn();
    void pasteStopsAtTheEnd();
    void pasteOfNoHexChangesNothing();
    void typingInBothColumns();
    void goTo_data();
    void goTo();
    void findAndFindNext();
    void statusShowsTheOffsetsAndValues();
    void changedBytesInAnotherColour();
};

// With 16 bytes a row, the row count rounds up: 17 bytes take 2 rows, 4944 take 309. The address
// width follows the last address, not the count: 0x10000 bytes end at FFFF and need 4 digits, one
// byte more ends at 10000 and needs 5. Four digits is the least, even with no bytes.
void TestHexView::rowsAndAddressWidth_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("digits");
    QTest::newRow("empty") << 0 << 0 << 4;
    QTest::newRow("one-byte") << 1 << 1 << 4;
    QTest::newRow("one-full-row") << 16 << 1 << 4;
    QTest::newRow("one-byte-on-second-row") << 17 << 2 << 4;
    QTest::newRow("game-state-block") << 4944 << 309 << 4;
    QTest::newRow("last-address-ffff") << 0x10000 << 4096 << 4;
    QTest::newRow("last-address-10000") << 0x10001 << 4097 << 5;
}

void TestHexView::rowsAndAddressWidth()
{
    QFETCH(int, count);
    HexLayout layout;
    layout.setByteCount(count);
    QTEST(layout.rowCount(), "rows");
    QTEST(layout.addressDigits(), "digits");
    // The high digit of the row's last byte is followed by its low digit and two blank cells, so
    // the characters start 4 cells on. This has to hold for each address width.
    QCOMPARE(layout.charColumn(0), layout.hexColumn(HexLayout::BytesPerRow - 1, High) + 4);
    // The line ends right after the sixteenth character cell, with no cell to spare.
    QCOMPARE(layout.lineWidth(), layout.charColumn(HexLayout::BytesPerRow));
}

// Each row gives a byte count, a start, a move with its page size, and the expected end. Right and
// Left go by half-bytes, vertical moves by 16 bytes with the half kept.
void TestHexView::moves_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Position>("from");
    QTest::addColumn<HexLayout::Move>("move");
    QTest::addColumn<int>("pageRows");
    QTest::addColumn<Position>("to");

    QTest::newRow("right-high-to-low")
        << 64 << Position { 5, High } << HexLayout::Right << 4 << Position { 5, Low };
    QTest::newRow("right-low-to-next-byte")
        << 64 << Position { 5, Low } << HexLayout::Right << 4 << Position { 6, High };
    QTest::newRow("right-on-last-half-stays")
        << 64 << Position { 63, Low } << HexLayout::Right << 4 << Position { 63, Low };
    QTest::newRow("left-low-to-high")
        << 64 << Position { 5, Low } << HexLayout::Left << 4 << Position { 5, High };
    QTest::newRow("left-high-to-previous-byte")
        << 64 << Position { 5, High } << HexLayout::Left << 4 << Position { 4, Low };
    QTest::newRow("left-on-first-half-stays")
        << 64 << Position { 0, High } << HexLayout::Left << 4 << Position { 0, High };
    QTest::newRow("down-one-row") << 64 << Position { 5, Low } << HexLayout::Down << 4
                                  << Position { 21, Low };
    // Byte 30 + 16 would be 46, but 40 bytes end at 39. There is a row below, so the cursor goes
    // to it and stops on its last byte.
    QTest::newRow("down-into-short-last-row-clamps")
        << 40 << Position { 30, High } << HexLayout::Down << 4 << Position { 39, High };
    // Byte 33 is already in the last row, so the cursor stays where it is instead of jumping to
    // byte 39 as in the case above.
    QTest::newRow("down-on-last-row-stays")
        << 40 << Position { 33, High } << HexLayout::Down << 4 << Position { 33, High };
    QTest::newRow("up-one-row") << 64 << Position { 21, High } << HexLayout::Up << 4 << Position { 5, High };
    QTest::newRow("up-on-first-row-stays")
        << 64 << Position { 5, Low } << HexLayout::Up << 4 << Position { 5, Low };
    // Ten rows are 160 bytes: 3 + 160 = 163.
    QTest::newRow("page-down") << 4944 << Position { 3, High } << HexLayout::PageDown << 10
                               << Position { 163, High };
    // 4900 + 160 passes the end, so the cursor stops on the last byte, 4943. The half is kept, but
    // the column is not: byte 4900 is in column 4, byte 4943 in column 15.
    QTest::newRow("page-down-clamps-to-last-byte")
        << 4944 << Position { 4900, Low } << HexLayout::PageDown << 10 << Position { 4943, Low };
    QTest::newRow("page-up") << 4944 << Position { 323, High } << HexLayout::PageUp << 10
                             << Position { 163, High };
    // Byte 100 is row 6, column 4. Going up ten rows would pass the top, so the move ends on row 0
    // in the same column, and not on byte 0.
    QTest::newRow("page-up-keeps-the-column-on-first-row")
        << 4944 << Position { 100, Low } << HexLayout::PageUp << 10 << Position { 4, Low };
    // A view too low to show a full row reports a page of 0 rows; the move still goes one row, so
    // the key is not dead.
    QTest::newRow("page-of-no-rows-moves-one-row")
        << 64 << Position { 3, High } << HexLayout::PageDown << 0 << Position { 19, High };
    // RowStart ends on a high half and RowEnd on a low half, whatever half the cursor was on: the
    // outermost digits of the row.
    QTest::newRow("row-start") << 64 << Position { 37, Low } << HexLayout::RowStart << 4
                               << Position { 32, High };
    QTest::newRow("row-end") << 64 << Position { 33, High } << HexLayout::RowEnd << 4 << Position { 47, Low };
    QTest::newRow("row-end-of-short-last-row")
        << 40 << Position { 33, High } << HexLayout::RowEnd << 4 << Position { 39, Low };
    QTest::newRow("first") << 4944 << Position { 2000, Low } << HexLayout::First << 4 << Position { 0, High };
    QTest::newRow("last") << 4944 << Position { 17, High } << HexLayout::Last << 4 << Position { 4943, Low };
    QTest::newRow("single-byte-down")
        << 1 << Position { 0, Low } << HexLayout::Down << 4 << Position { 0, Low };
    // With no bytes there is no last byte, and the cursor keeps its resting place, byte 0 high.
    QTest::newRow("empty-last") << 0 << Position { 0, High } << HexLayout::Last << 4 << Position { 0, High };
}

void TestHexView::moves()
{
    QFETCH(int, count);
    QFETCH(Position, from);
    QFETCH(HexLayout::Move, move);
    QFETCH(int, pageRows);
    HexLayout layout;
    layout.setByteCount(count);
    layout.setCursor(from);
    // Shows that the start was taken unclamped; otherwise a wrong start could pass as a wrong
    // move.
    QCOMPARE(layout.cursor(), from);
    layout.move(move, pageRows);
    QTEST(layout.cursor(), "to");
}

void TestHexView::movesNeverLeaveTheBytes_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one-byte") << 1;
    QTest::newRow("short-row") << 5;
    QTest::newRow("chocobo-world-area") << 64;
    QTest::newRow("ragged-last-row") << 1537;
    QTest::newRow("game-state-block") << 4944;
}

// Walks the cursor at random and checks after each step that it still stands on a byte, to reach
// combinations of moves that the table above does not list.
void TestHexView::movesNeverLeaveTheBytes()
{
    QFETCH(int, count);
    HexLayout layout;
    layout.setByteCount(count);
    // Seeded with the count, so a failing row takes the same path on each run.
    QRandomGenerator random { quint32(count) };
    int reachedLast = 0;
    for (int step = 0; step < 5000; ++step) {
        // Draws from 0 up to and including Last. The walk covers all moves as long as Last has the
        // highest value of the enum.
        const auto move = HexLayout::Move(random.bounded(int(HexLayout::Last) + 1));
        // The upper bound is exclusive, so pages are 1 to 39 rows: for the small counts far more
        // than there are rows.
        layout.move(move, random.bounded(1, 40));
        if (random.bounded(4) == 0)
            layout.advance();
        const Position at = layout.cursor();
        QVERIFY2(at.byte >= 0 && at.byte < count, qPrintable(QString::number(at.byte)));
        if (at.byte == count - 1)
            ++reachedLast;
    }
    // Guards the test itself: a walk that never came to the last byte would not have tried the
    // upper limit.
    QVERIFY(reachedLast > 0);
}

// Typing goes from half to half and stops on the low half of the last byte, so further digits
// overwrite that half. With 2 bytes the third step reaches byte 1 low, and the steps after it stay
// there.
void TestHexView::digitsAdvanceWithinTheBytes()
{
    HexLayout layout;
    layout.setByteCount(2);
    const QList<Position> expected = { { 0, Low }, { 1, High }, { 1, Low }, { 1, Low }, { 1, Low } };
    for (const Position &next : expected) {
        layout.advance();
        QCOMPARE(layout.cursor(), next);
    }
    // Setting the byte count puts the cursor back on the first digit, even when the count is the
    // same as before.
    layout.setByteCount(2);
    QCOMPARE(layout.cursor(), Position());
    // A cursor past the end goes to the last byte and keeps its half. One before the start goes to
    // byte 0 and to the high half, though a low half was asked for.
    layout.setCursor({ 99, Low });
    QCOMPARE(layout.cursor(), (Position { 1, Low }));
    layout.setCursor({ -3, Low });
    QCOMPARE(layout.cursor(), Position());
}

// A byte takes three cells, two digits and a blank, so byte n of a row starts at hex + 3 * n.
// Cells that belong to no byte give no position, even when they lie within the rows.
void TestHexView::hitTest_data()
{
    // A layout with no bytes has four address digits, as have those of 40 and 64 bytes, so its
    // columns can be used for all the cases below.
    HexLayout layout;
    const int hex = layout.hexColumn(0, High);
    const int chars = layout.charColumn(0);
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<Position>("position");
    QTest::newRow("first-high-digit") << 64 << hex << 0 << true << Position { 0, High };
    QTest::newRow("first-low-digit") << 64 << hex + 1 << 0 << true << Position { 0, Low };
    QTest::newRow("blank-after-a-byte-is-its-low-half") << 64 << hex + 2 << 0 << true << Position { 0, Low };
    // The cell hex + 6 is column 2, and row 1 starts at byte 16: byte 18.
    QTest::newRow("third-byte-second-row") << 64 << hex + 6 << 1 << true << Position { 18, High };
    // A character stands for the whole byte, so a hit on it gives the high half. Row 3, character
    // 15 is byte 3 * 16 + 15 = 63.
    QTest::newRow("character-column") << 64 << chars + 15 << 3 << true << Position { 63, High };
    QTest::newRow("address-column") << 64 << 0 << 0 << false << Position();
    QTest::newRow("gap-before-characters") << 64 << chars - 1 << 0 << false << Position();
    QTest::newRow("right-of-characters") << 64 << chars + 16 << 0 << false << Position();
    QTest::newRow("below-last-row") << 64 << hex << 4 << false << Position();
    QTest::newRow("above-first-row") << 64 << hex << -1 << false << Position();
    // Row 2 starts at byte 32, so column 9 would be byte 41, but 40 bytes end at column 7. The
    // next case hits that last one.
    QTest::newRow("past-the-end-of-short-row") << 40 << hex + 3 * 9 << 2 << false << Position();
    QTest::newRow("last-byte-of-short-row") << 40 << hex + 3 * 7 + 1 << 2 << true << Position { 39, Low };
}

// Tests first whether there is a position at all, and reads it only then: dereferencing an empty
// optional is undefined.
void TestHexView::hitTest()
{
    QFETCH(int, count);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, hit);
    HexLayout layout;
    layout.setByteCount(count);
    const auto position = layout.hitTest(column, row);
    QCOMPARE(position.has_value(), hit);
    if (hit)
        QTEST(*position, "position");
}

// Scrolls no further than needed. A row inside the window leaves the first row alone, one above
// becomes the first row, and one below becomes the last: 15 with 5 rows showing gives 15 - 5 + 1 =
// 11, and 300 with 20 gives 281.
void TestHexView::firstRowShowing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("visibleRows");
    QTest::addColumn<int>("expected");
    QTest::newRow("already-shown") << 12 << 10 << 5 << 10;
    QTest::newRow("above-the-window") << 3 << 10 << 5 << 3;
    QTest::newRow("just-below-the-window") << 15 << 10 << 5 << 11;
    QTest::newRow("far-below-the-window") << 300 << 0 << 20 << 281;
    // A window of no rows counts as one row, so the wanted row becomes the first; without that the
    // sum would give 8, one row too far.
    QTest::newRow("window-of-no-rows") << 7 << 0 << 0 << 7;
}

void TestHexView::firstRowShowing()
{
    QFETCH(int, row);
    QFETCH(int, firstRow);
    QFETCH(int, visibleRows);
    QTEST(HexLayout::firstRowShowing(row, firstRow, visibleRows), "expected");
}

// Setting one half must leave the other alone: 0x12 with A in the high half gives 0xA2, with B in
// the low half 0x1B. The zero digits show that the old half is cleared first and not just or-ed
// with the new one.
void TestHexView::withDigit_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<HexLayout::Half>("half");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("expected");
    QTest::newRow("high-half") << 0x12 << High << 0xA << 0xA2;
    QTest::newRow("low-half") << 0x12 << Low << 0xB << 0x1B;
    QTest::newRow("high-zero") << 0xFF << High << 0 << 0x0F;
    QTest::newRow("low-zero") << 0xFF << Low << 0 << 0xF0;
}

void TestHexView::withDigit()
{
    QFETCH(int, byte);
    QFETCH(HexLayout::Half, half);
    QFETCH(int, digit);
    QTEST(int(HexLayout::withDigit(static_cast<unsigned char>(byte), half, digit)), "expected");
}

// Pointing the view at another run must reset the cursor and must not count as an edit. The cursor
// is first taken to byte 63, which the second run of 32 bytes does not have, so a cursor left
// standing would be out of range.
void TestHexView::setAreaPutsCursorOnFirstByteSilently()
{
    EditSession session;
    session.load(QByteArray(), blockAround(64));
    HexView view;
    QSignalSpy changed(&session, &EditSession::changed);
    view.setArea(&session, area(64));
    QCOMPARE(view.data(), countingBytes(64));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.cursorPosition(), (Position { 63, Low }));
    const ByteField other { GameBlock::GameData, AreaStart + 8, 32 };
    view.setArea(&session, other);
    QCOMPARE(view.cursorPosition(), Position());
    QCOMPARE(view.area(), other);
    // The second run starts 8 bytes into the first, so its bytes are the counting bytes from 8 on.
    QCOMPARE(view.data(), countingBytes(64).mid(8, 32));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(session.gameData(), blockAround(64));
}

// Each digit is written at once, without waiting for the second one of the byte. Byte 1 goes from
// 0x07 over 0x37 to 0x3C, which makes two writes of one byte.
void TestHexView::typedDigitsAreSessionWrites()
{
    EditSession session;
    session.load(QByteArray(), blockAround(64));
    HexView view;
    view.setArea(&session, area(64));
    QSignalSpy changed(&session, &EditSession::changed);
    GameData expected = blockAround(64);
    QTest::keyClicks(&view, QStringLiteral("a"));
    // After the first digit the low half still has its old value. Masking with 0x0F also drops the
    // sign bits a negative char would bring in.
    expected[AreaStart] = char(0xA0 | (expected.at(AreaStart) & 0x0F));
    QCOMPARE(session.gameData(), expected);
    QTest::keyClicks(&view, QStringLiteral("B"));
    expected[AreaStart] = char(0xAB);
    QCOMPARE(session.gameData(), expected);
    QCOMPARE(view.cursorPosition(), (Position { 1, High }));
    QTest::keyClicks(&view, QStringLiteral("3c"));
    expected[AreaStart + 1] = char(0x3C);
    QCOMPARE(session.gameData(), expected);
    QCOMPARE(view.data(), expected.mid(AreaStart, 64));
    const Write first { GameBlock::GameData, AreaStart, 1 };
    const Write second { GameBlock::GameData, AreaStart + 1, 1 };
    // The offsets are those of the block, AreaStart and AreaStart + 1, and not 0 and 1 as the view
    // counts.
    QCOMPARE(writes(changed), (QList<Write> { first, first, second, second }));
}

void TestHexView::digitOfTheSameValueWritesNothing()
{
    EditSession session;
    session.load(QByteArray(), blockAround(64));
    HexView view;
    view.setArea(&session, area(64));
    QSignalSpy changed(&session, &EditSession::changed);
    // Byte 2 holds 0x0E: its own digits change nothing, then the cursor stands on byte 3.
    QTest::keyClick(&view, Qt::Key_Right);
    // Together with the key above, four half-byte steps: from byte 0 high to byte 2 high.
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClicks(&view, QStringLiteral("0e"));
    QCOMPARE(view.cursorPosition(), (Position { 3, High }));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(session.gameData(), blockAround(64));
}

// Starts on the high half of the last byte. The 1 goes there, then 2, 3, 4 and 5 overwrite the low
// half in turn, as the cursor has nowhere to go. 0xB9 becomes 0x19, 0x12, 0x13, 0x14 and at last
// 0x15.
void TestHexView::typingAtTheEndKeepsTheLength()
{
    EditSession session;
    session.load(QByteArray(), blockAround(64));
    HexView view;
    view.setArea(&session, area(64));
    QSignalSpy changed(&session, &EditSession::changed);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClicks(&view, QStringLiteral("12345"));
    QCOMPARE(view.data().size(), 64);
    QCOMPARE(quint8(view.data().at(63)), quint8(0x15));
    QCOMPARE(view.data().left(63), countingBytes(64).left(63));
    // The byte after the area is not the area's: typing past its end never reaches it.
    GameData expected = blockAround(64);
    expected[AreaStart + 63] = char(0x15);
    QCOMPARE(session.gameData(), expected);
    // All five digits are writes, and all to the same byte. Each one changes the value, so none is
    // dropped as a digit of the same value.
    QCOMPARE(writes(changed), QList<Write>(5, Write { GameBlock::GameData, AreaStart + 63, 1 }));
    QCOMPARE(view.cursorPosition(), (Position { 63, Low }));
}

// The Ctrl and Alt rows carry the text of a valid hex digit, so a view that looked at the text
// alone would write it.
void TestHexView::otherKeysChangeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter-beyond-f") << int(Qt::Key_G) << int(Qt::NoModifier) << QStringLiteral("g");
    QTest::newRow("control-a") << int(Qt::Key_A) << int(Qt::ControlModifier) << QStringLiteral("a");
    QTest::newRow("alt-digit") << int(Qt::Key_B) << int(Qt::AltModifier) << QStringLiteral("b");
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << QStringLiteral(" ");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QString();
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << QString();
    QTest::newRow("insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << QString();
}

void TestHexView::otherKeysChangeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    EditSession session;
    session.load(QByteArray(), blockAround(40));
    HexView view;
    view.setArea(&session, area(40));
    QSignalSpy changed(&session, &EditSession::changed);
    // The event is built by hand to choose key, modifiers and text independently of each other.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCoreApplication::sendEvent(&view, &press);
    QCOMPARE(session.gameData(), blockAround(40));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(view.cursorPosition(), Position());
}

// Runs key presses through the widget on 40 bytes, which are three rows: bytes 0 to 15, 16 to 31
// and 32 to 39.
void TestHexView::navigationKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Position>("to");
    QTest::newRow("right-right") << QList<int> { Qt::Key_Right, Qt::Key_Right } << Position { 1, High };
    QTest::newRow("down-then-end") << QList<int> { Qt::Key_Down, Qt::Key_End } << Position { 31, Low };
    QTest::newRow("end-then-home") << QList<int> { Qt::Key_End, Qt::Key_Home } << Position { 0, High };
    QTest::newRow("page-down-past-the-end")
        << QList<int> { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown } << Position { 39, High };
    // The clamped page down lands on byte 39, whose column page up keeps.
    QTest::newRow("page-down-then-up-keeps-the-column")
        << QList<int> { Qt::Key_PageDown, Qt::Key_PageUp } << Position { 7, High };
    // At the first digit neither key has anywhere to go, and the cursor stays instead of wrapping
    // to the end.
    QTest::newRow("up-and-left-at-the-start")
        << QList<int> { Qt::Key_Up, Qt::Key_Left } << Position { 0, High };
}

void TestHexView::navigationKeys()
{
    QFETCH(QList<int>, keys);
    EditSession session;
    session.load(QByteArray(), blockAround(40));
    HexView view;
    // The page keys depend on the height of the view. 400 pixels leave room for more than the
    // three rows, so a single page down reaches the last byte.
    view.resize(600, 400);
    view.setArea(&session, area(40));
    for (int key : keys)
        QTest::keyClick(&view, Qt::Key(key));
    QTEST(view.cursorPosition(), "to");
    QCOMPARE(session.gameData(), blockAround(40));
}

void TestHexView::emptyViewIgnoresTyping_data()
{
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<ByteField>("shown");
    QTest::newRow("no-session") << false << area(40);
    QTest::newRow("invalid-area") << true << ByteField();
    // The run starts inside the block but ends 8 bytes past it. The view shows nothing at all
    // then, rather than the 8 bytes that exist.
    QTest::newRow("area-past-the-block") << true << ByteField { GameBlock::GameData, GameDataSize - 8, 16 };
}

// With nothing to show, keys must neither write nor move the cursor. The session is loaded in all
// three cases, so a write that went through would be seen in it.
void TestHexView::emptyViewIgnoresTyping()
{
    QFETCH(bool, withSession);
    QFETCH(ByteField, shown);
    EditSession session;
    session.load(QByteArray(), blockAround(40));
    HexView view;
    view.setArea(withSession ? &session : nullptr, shown);
    QSignalSpy changed(&session, &EditSession::changed);
    QTest::keyClicks(&view, QStringLiteral("ab"));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(view.data().isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(session.gameData(), blockAround(40));
    QCOMPARE(view.cursorPosition(), Position());
}

// What another page writes into the session is painted at once where the view shows it,
// and a write elsewhere or into a session the view no longer shows asks for no painting.
void TestHexView::repaintsWhatTheSessionChanges()
{
    EditSession session;
    session.load(QByteArray(), blockAround(64));
    HexView view;
    view.resize(600, 300);
    view.setArea(&session, area(64));
    view.show();
    // A window that is not exposed gets no paint events, and the counts below would mean nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage before = view.viewport()->grab().toImage();
    // Delivers paint events still waiting from showing the window, so that the counter, which is
    // installed next, starts from rest.
    QCoreApplication::processEvents();
    PaintCounter paints(view.viewport());

    // The bytes directly before and after the run, where a comparison off by one would ask for a
    // repaint.
    session.write(GameBlock::GameData, AreaStart - 1, QByteArray(1, '\x01'));
    session.write(GameBlock::GameData, AreaStart + 64, QByteArray(1, '\x01'));
    session.write(GameBlock::Preview, AreaStart - 90, QByteArray(1, '\x01'));
    // A requested repaint is delivered by the event loop, so a count of zero proves something only
    // after the loop has run.
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    session.write(GameBlock::GameData, AreaStart + 5, QByteArray(1, '\xEE'));
    // The paint may come some time after the write, hence the wait with a timeout instead of a
    // single check.
    QTRY_VERIFY(paints.count > 0);
    const QImage after = view.viewport()->grab().toImage();
    QVERIFY(after != before);

    // The same bytes in a fresh view paint the same picture.
    HexView fresh;
    // Size, bytes and cursor have to agree for the pictures to be equal. The first view has had no
    // key yet, so both cursors stand on the first byte.
    fresh.resize(view.size());
    fresh.setArea(&session, area(64));
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(fresh.viewport()->grab().toImage(), after);

    // Taking a picture paints the viewport as well, so the count starts again before the load is
    // tried.
    paints.count = 0;
    session.load(QByteArray(), blockAround(64));
    QTRY_VERIFY(paints.count > 0);

    EditSession other;
    other.load(QByteArray(), blockAround(64));
    view.setArea(&other, area(64));
    // Changing the session repaints the view. That has to be over before the count is reset, or it
    // would be taken for a reaction to the old session.
    QTRY_VERIFY(paints.count > 0);
    QCoreApplication::processEvents();
    paints.count = 0;
    session.write(GameBlock::GameData, AreaStart, QByteArray(1, '\x77'));
    session.load(QByteArray(), blockAround(64));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    // A digit now goes to the new session: byte 0 becomes 0x70 there, and the old session stays as
    // it was loaded.
    QTest::keyClicks(&view, QStringLiteral("7"));
    QCOMPARE(quint8(other.gameData().at(AreaStart)), quint8(0x70));
    QCOMPARE(session.gameData(), blockAround(64));
}

namespace {
using Range = HexLayout::Range;

// One key of a selection: a move, with Shift or without, or Ctrl+A.
struct Step
{
    HexLayout::Move move;
    bool extend;
    // False by default, so a plain step in the table can be written as a move and its extend flag.
    bool all = false;
};
// The move and extend values are fillers: selectionRanges tests all first and then does not read
// them.
constexpr Step SelectAll { HexLayout::First, false, true };
} // namespace

// Declared here because Step is defined just above, and at global scope because the macro demands
// it.
Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(QList<Step>)

namespace QTest {
// Prints a range as first byte and length, for example "bytes 1 +16".
template <> char *toString(const Range &range)
{
    return qstrdup(
        QByteArray("bytes " + QByteArray::number(range.first) + " +" + QByteArray::number(range.count))
            .constData());
}
} // namespace QTest

// A selection runs from the anchor to the cursor with both bytes included, in whichever direction:
// Shift+Down from byte 0 ends on byte 16 and selects 17 bytes. All cases have 40 bytes.
void TestHexView::selectionRanges_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<Range>("selected");
    QTest::addColumn<int>("cursor");
    const auto row = [](const char *name, const QList<Step> &steps, Range selected, int cursor) {
        QTest::newRow(name) << steps << selected << cursor;
    };
    using L = HexLayout;
    row("nothing", {}, Range(), 0);
    // The first half-byte step stays on byte 0, which is then the one byte selected.
    row("shift-right-within-a-byte", { { L::Right, true } }, Range { 0, 1 }, 0);
    row("shift-right-to-the-next-byte", { { L::Right, true }, { L::Right, true } }, Range { 0, 2 }, 1);
    row("shift-down", { { L::Down, true } }, Range { 0, 17 }, 16);
    row("shift-up-before-the-anchor", { { L::Down, false }, { L::Up, true } }, Range { 0, 17 }, 0);
    // Down goes to byte 16, two half-steps select 16 and 17, and Shift+Up moves the cursor to byte
    // 1. The anchor stays on 16, so the range turns over to bytes 1 to 16, and 17 drops out.
    row("back-over-the-anchor",
        { { L::Down, false }, { L::Right, true }, { L::Right, true }, { L::Up, true } }, Range { 1, 16 }, 1);
    row("plain-move-drops-it", { { L::Down, true }, { L::Right, false } }, Range(), 16);
    row("shift-end-of-block-clamped", { { L::RowEnd, false }, { L::Last, true } }, Range { 15, 25 }, 39);
    // Select all leaves the cursor on byte 16 but moves the anchor to byte 0. The case after it
    // shows this: Shift+Down goes to byte 32 and the range is then 0 to 32, which is 33 bytes.
    row("select-all-keeps-the-cursor", { { L::Down, false }, SelectAll }, Range { 0, 40 }, 16);
    row("select-all-then-shift-from-the-start", { { L::Down, false }, SelectAll, { L::Down, true } },
        Range { 0, 33 }, 32);
}

void TestHexView::selectionRanges()
{
    QFETCH(QList<Step>, steps);
    HexLayout layout;
    layout.setByteCount(40);
    for (const Step &step : steps) {
        if (step.all)
            layout.selectAll();
        else
            layout.move(step.move, 1, step.extend);
    }
    QTEST(layout.selection(), "selected");
    QTEST(layout.cursor().byte, "cursor");
    const Range cursorByte { layout.cursor().byte, 1 };
    // With no selection, selectionOrCursor falls back to the byte under the cursor, so a caller
    // always gets at least one byte while there are any.
    QCOMPARE(layout.selectionOrCursor(), layout.selection().isEmpty() ? cursorByte : layout.selection());
}

// In the character column there are no halves: moves and typing go by whole bytes and the cursor
// keeps to the high half. Three steps left from byte 2 stop at byte 0.
void TestHexView::charColumnMovesByBytes()
{
    HexLayout layout;
    layout.setByteCount(20);
    layout.setColumn(HexLayout::CharColumn);
    layout.move(HexLayout::Right, 1);
    QCOMPARE(layout.cursor(), (Position { 1, High }));
    layout.advance();
    QCOMPARE(layout.cursor(), (Position { 2, High }));
    layout.move(HexLayout::Left, 1);
    layout.move(HexLayout::Left, 1);
    layout.move(HexLayout::Left, 1);
    QCOMPARE(layout.cursor(), Position());
    // Bytes 18 and 19 are the last of 20, so a range of 10 is cut to 2. The cursor goes to the
    // start of the range, not to its end.
    layout.select({ 18, 10 });
    QCOMPARE(layout.selection(), (Range { 18, 2 }));
    QCOMPARE(layout.cursor(), (Position { 18, High }));
    // Advancing the cursor, as typing does, drops the selection.
    layout.advance();
    QCOMPARE(layout.selection(), Range());
    QCOMPARE(layout.columnAt(layout.charColumn(0)), HexLayout::CharColumn);
    QCOMPARE(layout.columnAt(layout.hexColumn(15, Low)), HexLayout::HexColumn);
}

// The part of length bytes from at on that fits into count bytes: 5 bytes at 8 of 10 leave 2. A
// start outside the bytes gives 0, also when it is negative, so the result can be used as a length
// without a further check.
void TestHexView::clippedLength_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("fits") << 0 << 3 << 10 << 3;
    QTest::newRow("up-to-the-end") << 7 << 3 << 10 << 3;
    QTest::newRow("past-the-end") << 8 << 5 << 10 << 2;
    QTest::newRow("on-the-last-byte") << 9 << 100 << 10 << 1;
    QTest::newRow("at-the-end") << 10 << 1 << 10 << 0;
    QTest::newRow("before-the-start") << -1 << 4 << 10 << 0;
    QTest::newRow("nothing") << 0 << 0 << 10 << 0;
    QTest::newRow("no-bytes") << 0 << 4 << 0 << 0;
}

void TestHexView::clippedLength()
{
    QFETCH(int, at);
    QFETCH(int, length);
    QFETCH(int, count);
    QTEST(HexLayout::clippedLength(at, length, count), "expected");
}

namespace {
// The point in the middle of a cell of the view's rows, as the view lays them out.
QPoint cellPoint(const HexView &view, int column, int row)
{
    // Margin, cell width and row height have to be those the view paints with, or clicks land in a
    // neighbouring cell. Rows are counted from the top of the viewport, so this holds for a view
    // that is not scrolled.
    constexpr int Margin = 4;
    const qreal width = QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char('0'));
    const int height = view.fontMetrics().height();
    // Half a cell is added both ways, so that rounding to whole pixels cannot move the point
    // across a cell's edge.
    return { Margin + int((column + 0.5) * width), Margin + row * height + height / 2 };
}

// The layout of a view of count bytes, for its cell columns.
HexLayout layoutOf(int count)
{
    HexLayout layout;
    layout.setByteCount(count);
    return layout;
}

// A view of count counting bytes, shown and focused. The session is loaded before the view is
// pointed at it, so the undo stack starts empty and whatever it holds later comes from the test.
struct ShownView
{
    explicit ShownView(int count)
        : count(count)
    {
        session.load(QByteArray(), blockAround(count));
        view.resize(700, 400);
        view.setArea(&session, area(count));
        view.show();
        view.setFocus();
    }
    int count;
    // Declared before the view and so destroyed after it: the view has a pointer to the session
    // and must not outlive it.
    EditSession session;
    HexView view;
};
} // namespace

void TestHexView::selectsWithShiftArrowsAndCtrlA()
{
    ShownView shown(40);
    HexView &view = shown.view;
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    // Two steps right stand on byte 1, Shift+Down goes to byte 17, and the Shift+Right after it
    // only changes the half. Bytes 1 to 17 are 17 bytes.
    QCOMPARE(view.selection(), (Range { 1, 17 }));
    QVERIFY(view.statusText().contains(QStringLiteral("sélection : 17 octets")));
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.selection(), Range());
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view.selection(), (Range { 0, 40 }));
    // Switching the column keeps the selection, for a copy from the other column.
    QTest::keyClick(&view, Qt::Key_Tab);
    QCOMPARE(view.column(), HexLayout::CharColumn);
    QCOMPARE(view.selection(), (Range { 0, 40 }));
    // Select all left the anchor on byte 0, so extending to the end gives the same 40 bytes, now
    // with the cursor on the last one.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.selection(), (Range { 0, 40 }));
    QCOMPARE(view.cursorPosition().byte, 39);
    QCOMPARE(shown.session.gameData(), blockAround(40));
}

void TestHexView::selectsWithShiftClickAndDrag()
{
    ShownView shown(64);
    HexView &view = shown.view;
    const HexLayout layout = layoutOf(64);
    QTest::mouseClick(
        view.viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(view, layout.hexColumn(2, High), 0));
    QCOMPARE(view.cursorPosition(), (Position { 2, High }));
    QTest::mouseClick(
        view.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellPoint(view, layout.hexColumn(5, Low), 1));
    // The second click is in row 1, column 5, which is byte 21. The first click set the anchor on
    // byte 2, so the range is 2 to 21: 20 bytes.
    QCOMPARE(view.selection(), (Range { 2, 20 }));
    QCOMPARE(view.cursorPosition(), (Position { 21, Low }));

    // A drag from the character column selects there, and the keys then type characters.
    const QPoint from = cellPoint(view, layout.charColumn(10), 2);
    const QPoint to = cellPoint(view, layout.charColumn(3), 2);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // A move event names no button as its cause but lists the left one as held down, which is how
    // a drag differs from plain hovering.
    QMouseEvent drag(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drag);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // Row 2 starts at byte 32, so the drag goes backwards from byte 42 to byte 35. Both ends
    // count: 8 bytes.
    QCOMPARE(view.selection(), (Range { 35, 8 }));
    QCOMPARE(view.column(), HexLayout::CharColumn);
    QCOMPARE(shown.session.gameData(), blockAround(64));
}

// Two steps right reach byte 1, and six half-steps with Shift reach byte 4: the bytes 07 0E 15 1C.
// Two rows further down the cursor is on 4 + 32 = 36, where they are pasted.
void TestHexView::copyPasteRoundTrip()
{
    ShownView shown(64);
    HexView &view = shown.view;
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("07 0E 15 1C"));

    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.cursorPosition().byte, 36);
    QSignalSpy changed(&shown.session, &EditSession::changed);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    GameData expected = blockAround(64);
    expected.replace(AreaStart + 36, 4, QByteArray::fromHex("070e151c"));
    QCOMPARE(shown.session.gameData(), expected);
    // The four bytes go in as a single write and a single undo step, so one undo takes the whole
    // paste back.
    QCOMPARE(writes(changed), (QList<Write> { { GameBlock::GameData, AreaStart + 36, 4 } }));
    QCOMPARE(view.cursorPosition(), (Position { 40, High }));
    QCOMPARE(shown.session.undoStack()->count(), 1);
    // The text names the offset in the block, 100 + 36 = 136 = 0x88, and not the position in the
    // view.
    QCOMPARE(shown.session.undoStack()->undoText(), QStringLiteral("Coller en 0x0088"));
    shown.session.undoStack()->undo();
    QCOMPARE(shown.session.gameData(), blockAround(64));
}

// The same copy key gives characters or hex digits depending on the column the cursor is in. Byte
// 0x01 has no character to show and is copied as a dot.
void TestHexView::copyFromTheCharacterColumn()
{
    ShownView shown(16);
    shown.session.write(GameBlock::GameData, AreaStart, QByteArray("Sq\x01ll"));
    HexView &view = shown.view;
    QTest::keyClick(&view, Qt::Key_Tab);
    QCOMPARE(view.column(), HexLayout::CharColumn);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Sq.ll"));
    // No selection: the byte under the cursor.
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("S"));
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("53"));
}

// End and two steps left give byte 62, low half. The paste still fills whole bytes from 62 on: two
// of the four fit, the others are dropped, and the run does not grow.
void TestHexView::pasteStopsAtTheEnd()
{
    ShownView shown(64);
    HexView &view = shown.view;
    QGuiApplication::clipboard()->setText(QStringLiteral("01 02 03 04"));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.cursorPosition().byte, 62);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    GameData expected = blockAround(64);
    expected[AreaStart + 62] = '\x01';
    expected[AreaStart + 63] = '\x02';
    QCOMPARE(shown.session.gameData(), expected);
    QCOMPARE(view.data().size(), 64);
    QCOMPARE(view.cursorPosition().byte, 63);
    // The status tells how much was left out, so that a shortened paste does not go unnoticed.
    QVERIFY2(
        view.statusText().startsWith(QStringLiteral("2 octets collés sur 4")), qPrintable(view.statusText()));
}

void TestHexView::pasteOfNoHexChangesNothing()
{
    ShownView shown(16);
    HexView &view = shown.view;
    QSignalSpy changed(&shown.session, &EditSession::changed);
    // Three digits do not make whole bytes. The text is refused as a whole; the valid 1B in front
    // is not written either.
    QGuiApplication::clipboard()->setText(QStringLiteral("1B 0"));
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(view.statusText().startsWith(QStringLiteral("Le presse-papiers ne contient pas")));
    // In the character column a text pastes as its characters, when it has none the column
    // cannot show.
    QTest::keyClick(&view, Qt::Key_Tab);
    QGuiApplication::clipboard()->setText(QStringLiteral("Café"));
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(shown.session.undoStack()->count(), 0);
    // The same column does take a text whose characters it can show, so the refusal above was due
    // to the accented letter.
    QGuiApplication::clipboard()->setText(QStringLiteral("Zell"));
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view.data().left(4), QByteArray("Zell"));
}

// Starts with 4a in the hex column, which is the letter J, goes on in the character column with
// byte 1, and returns to hex for byte 5. The g typed there is no digit and is skipped, so 7f still
// forms one byte.
void TestHexView::typingInBothColumns()
{
    ShownView shown(32);
    HexView &view = shown.view;
    QTest::keyClicks(&view, QStringLiteral("4a"));
    QTest::keyClick(&view, Qt::Key_Tab);
    QCOMPARE(view.cursorPosition(), (Position { 1, High }));
    // A letter beyond F and a character the column does not show write nothing.
    QTest::keyClicks(&view, QStringLiteral("Hi "));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QCoreApplication::sendEvent(&view, &accented);
    QTest::keyClicks(&view, QStringLiteral("!"));
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClicks(&view, QStringLiteral("g7f"));
    GameData expected = blockAround(32);
    expected.replace(AreaStart, 6, QByteArray("JHi !\x7f"));
    QCOMPARE(shown.session.gameData(), expected);
    QCOMPARE(view.cursorPosition(), (Position { 6, High }));
    // One run of keystrokes is one step.
    QCOMPARE(shown.session.undoStack()->count(), 1);
    // The undo takes back the hex digits and the characters together, although the column was
    // switched twice in between.
    shown.session.undoStack()->undo();
    QCOMPARE(shown.session.gameData(), blockAround(32));
}

// The answer is a position in the area, in decimal, with 0x in front or with h behind: 0x1A and 26
// are the same byte. 64 is the first position past the 64 bytes and is refused, as 63 is the last.
void TestHexView::goTo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("notice");
    QTest::newRow("hex") << QStringLiteral("0x1A") << true << 26 << QString();
    QTest::newRow("decimal") << QStringLiteral("26") << true << 26 << QString();
    QTest::newRow("h-suffix") << QStringLiteral("3fh") << true << 63 << QString();
    QTest::newRow("past-the-area") << QStringLiteral("64") << true << 3
                                   << QStringLiteral("Pas de position 64 dans la zone, qui a 64 octets.");
    QTest::newRow("not-a-number") << QStringLiteral("loin") << true << 3
                                  << QStringLiteral("Pas de position loin dans la zone, qui a 64 octets.");
    QTest::newRow("declined") << QString() << false << 3 << QString();
}

void TestHexView::goTo()
{
    QFETCH(QString, answer);
    QFETCH(bool, answered);
    QFETCH(QString, notice);
    ShownView shown(64);
    HexView &view = shown.view;
    QString asked;
    // Stands in for the question to the user: it notes the title and gives the answer, or nullopt
    // for a declined question, which is not the same as an empty answer.
    view.setPrompt([&](const QString &title, const QString &) -> std::optional<QString> {
        asked = title;
        return answered ? std::optional<QString>(answer) : std::nullopt;
    });
    // Six half-steps lead to byte 3, where the cursor has to stay when the answer is refused or
    // declined.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(asked, QStringLiteral("Aller à"));
    QTEST(view.cursorPosition().byte, "cursor");
    // A notice stands in front of the usual status, separated by a dash. With no notice expected
    // the prefix is the dash alone, and the status must not start with it.
    QCOMPARE(view.statusText().startsWith(notice + QStringLiteral(" — ")), !notice.isEmpty());
    QCOMPARE(shown.session.gameData(), blockAround(64));
}

// Ctrl+F asks for what to find, and F3 goes on with the same pattern. The text is read as hex
// digits where it can be, otherwise as characters, and quotes ask for characters.
void TestHexView::findAndFindNext()
{
    ShownView shown(64);
    shown.session.write(GameBlock::GameData, AreaStart + 40, QByteArray::fromHex("151c"));
    shown.session.write(GameBlock::GameData, AreaStart + 50, QByteArray("Seed"));
    HexView &view = shown.view;
    QString answer;
    view.setPrompt([&answer](const QString &, const QString &) { return std::optional<QString>(answer); });

    // 15 1C sits at byte 3 (the counting bytes) and at byte 40.
    answer = QStringLiteral("15 1c");
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(view.selection(), (Range { 3, 2 }));
    QCOMPARE(view.cursorPosition(), (Position { 3, High }));
    QTest::keyClick(&view, Qt::Key_F3);
    QCOMPARE(view.selection(), (Range { 40, 2 }));
    // Byte 40 is the last match, so the search goes round to the start and finds byte 3 again.
    QTest::keyClick(&view, Qt::Key_F3);
    QCOMPARE(view.selection(), (Range { 3, 2 }));

    answer = QStringLiteral("Seed");
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(view.selection(), (Range { 50, 4 }));
    answer = QStringLiteral("\"zz\"");
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    // A search without a result leaves the selection on the previous match, and the status shows
    // the bytes that were looked for.
    QCOMPARE(view.selection(), (Range { 50, 4 }));
    QVERIFY2(
        view.statusText().startsWith(QStringLiteral("Introuvable : 7A 7A")), qPrintable(view.statusText()));
    // These are the two writes at the top of the test; searching adds no step.
    QCOMPARE(shown.session.undoStack()->count(), 2);
}

// The values are read from the cursor byte on, lowest byte first: 23 2A gives 0x2A23 = 10787. The
// offset is shown three times, from the start of the area, of the game state and of the save's
// block: 5, 100 + 5 = 0x69 and 464 + 105 = 0x239.
void TestHexView::statusShowsTheOffsetsAndValues()
{
    ShownView shown(64);
    HexView &view = shown.view;
    QSignalSpy status(&view, &HexView::statusChanged);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.cursorPosition().byte, 5);
    // Bytes 5 to 8 of the counting bytes: 23 2A 31 38; the area starts at 100 (0x64) of the
    // game state, which starts at 464 (0x1D0) of the save's block.
    const QString expected = QStringLiteral(
        "Zone 0x0005 · état du jeu 0x0069 · bloc de 8 Kio 0x0239 · 8 bits : 35 · 16 bits : 10787 · 32 bits : "
        "942746147");
    QCOMPARE(view.statusText(), expected);
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(0).toString(), expected);

    // At the end of the game state there are fewer than four bytes to read.
    view.setArea(&shown.session, { GameBlock::GameData, GameDataSize - 2, 2 });
    QCOMPARE(view.statusText(),
        QStringLiteral(
            "Zone 0x0000 · état du jeu 0x134E · bloc de 8 Kio 0x151E · 8 bits : 90 · 16 bits : 23130 · 32 "
            "bits : –"));
    // The cursor moves on after a byte is typed; a write under it by anyone shows at once.
    QTest::keyClicks(&view, QStringLiteral("01"));
    QVERIFY(status.last().at(0).toString().startsWith(QStringLiteral(
        "Zone 0x0001 · état du jeu 0x134F · bloc de 8 Kio 0x151F · 8 bits : 90 · 16 bits : –")));
    // The cursor does not move here; the status has to follow the byte's value as well as the
    // position.
    shown.session.write(GameBlock::GameData, GameDataSize - 1, QByteArray(1, '\x07'));
    QVERIFY(status.last().at(0).toString().contains(QStringLiteral("8 bits : 7 · 16 bits : –")));
}

void TestHexView::changedBytesInAnotherColour()
{
    ShownView shown(64);
    HexView &view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Counts clearly red pixels by wide limits on each channel, so the test depends neither on the
    // exact shade nor on how the font is smoothed.
    const auto reddish = [&view] {
        const QImage image = view.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                count += colour.red() > 150 && colour.green() < 90 && colour.blue() < 90 ? 1 : 0;
            }
        }
        return count;
    };
    // The count has to be zero before the edit, so that the cursor or the frame cannot be what is
    // counted later.
    QCOMPARE(reddish(), 0);
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClicks(&view, QStringLiteral("ff"));
    QVERIFY(view.isChanged(16));
    // The neighbours on both sides show that the mark is for the one byte and not for its row or
    // the whole area.
    QVERIFY(!view.isChanged(17));
    QVERIFY(!view.isChanged(15));
    QVERIFY(reddish() > 0);
    // Written back to what was loaded, the byte is no longer changed.
    shown.session.undoStack()->undo();
    QVERIFY(!view.isChanged(16));
    QCOMPARE(reddish(), 0);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestHexView)
#include "tst_hexview.moc"

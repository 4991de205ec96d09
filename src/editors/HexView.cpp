/*
 * Shows a run of an edit session's bytes as rows of hexadecimal digits and characters, and turns
 * keys, mouse and clipboard into writes to that session. The view keeps no copy of the bytes:
 * painting, copying, searching and the status text read them from the session again. The layout
 * holds the cursor, the selection and the active column and counts in character cells, which this
 * code scales to pixels. Cursor moves, searches that find something and pastes close the session's
 * current undo step, while typing leaves it open. setArea has to come first, as it gives the
 * layout its byte count.
 */
#include "HexView.h"

#include "Bytes.h"
#include "EditSession.h"
#include "HexText.h"
#include "SaveData.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// Blank pixels around the cells. paintEvent adds them when it shifts the painter and positionAt
// takes them off again, so a click lands on the cell that was drawn there.
constexpr int Margin = 4;
// Bytes changed since the session was loaded.
const QColor ChangedColour(0xC0, 0x10, 0x10);

// The width is a minimum: 0x1A at width 4 gives 001A, while 0x12345 keeps its five digits.
QString hexDigits(unsigned value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// One cursor move with two key sequences: the plain one, and the one that makes the same move
// while extending the selection.
struct KeyMove
{
    QKeySequence::StandardKey key;
    QKeySequence::StandardKey selectKey;
    HexLayout::Move move;
};

// handleMove takes the first entry that matches. Standard sequences are used so that the keys
// follow the platform's own bindings.
constexpr KeyMove KeyMoves[] = {
    { QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, HexLayout::Left },
    { QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, HexLayout::Right },
    { QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, HexLayout::Up },
    { QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, HexLayout::Down },
    { QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, HexLayout::PageUp },
    { QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, HexLayout::PageDown },
    { QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, HexLayout::RowStart },
    { QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, HexLayout::RowEnd },
    { QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, HexLayout::First },
    { QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, HexLayout::Last },
};

// The keypad flag is masked out, so a key of the numeric pad counts like its twin. The other
// modifiers must match exactly: Shift+F3 is not F3.
bool isKey(const QKeyEvent *event, Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// Where a byte of a block lies in the save's 8 KiB block.
int saveBlockOffset(GameBlock block, int offset)
{
    // Every block other than Preview is counted from GameDataOffset.
    return (block == GameBlock::Preview ? SaveData::PreviewOffset : SaveData::GameDataOffset) + offset;
}
} // namespace

HexView::HexView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // A fixed-width font is required: each column is placed at a multiple of one character's
    // width, and whole rows are drawn as single strings.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    // Both cell sizes are kept at 1 or more because positionAt divides by them.
    charWidth = std::max(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')));
    lineHeight = std::max(1, fontMetrics().height());
    verticalScrollBar()->setSingleStep(1);
    // What is painted depends on the values of both scroll bars, so a change of either repaints
    // the viewport.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // The accepted flag tells a cancelled dialog from an empty line: the first gives no text, the
    // second an empty one.
    prompt = [this](const QString &title, const QString &label) -> std::optional<QString> {
        bool accepted = false;
        const QString text
            = QInputDialog::getText(this, title, label, QLineEdit::Normal, QString(), &accepted);
        return accepted ? std::optional<QString>(text) : std::nullopt;
    };
}

void HexView::setPrompt(Prompt asker)
{
    prompt = std::move(asker);
}

void HexView::setArea(EditSession *source, const ByteField &area)
{
    // Signals are connected only when the session changes. Showing another area of the same
    // session would otherwise connect them a second time and repaint twice for each change.
    if (session != source) {
        if (session)
            session->disconnect(this);
        session = source;
        if (session) {
            connect(session, &EditSession::changed, this, &HexView::repaintChanged);
            // A reset repaints the whole viewport without an overlap test; cursor and selection
            // stay where they were.
            connect(session, &EditSession::reset, this, [this] {
                viewport()->update();
                updateStatus();
            });
        }
    }
    // The order matters: data() reads through shownArea, and updateScrollBars needs the row count
    // that follows from the byte count.
    shownArea = area;
    layout.setByteCount(int(data().size()));
    notice.clear();
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    updateStatus();
}

// Gives an empty array without a session or a valid area, so the callers need no test of their
// own.
QByteArray HexView::data() const
{
    return session && shownArea.isValid() ? session->read(shownArea.block, shownArea.offset, shownArea.size)
                                          : QByteArray();
}

bool HexView::isChanged(int byte) const
{
    if (!session || byte < 0 || byte >= layout.byteCount())
        return false;
    const qsizetype offset = shownArea.offset + byte;
    // mid gives an empty array past the end of the loaded bytes, so a byte that exists only in the
    // session compares as changed and nothing is indexed out of range.
    return session->read(shownArea.block, offset, 1) != session->loadedBytes(shownArea.block).mid(offset, 1);
}

void HexView::repaintChanged(GameBlock block, int offset, int length)
{
    if (!shownArea.overlaps(block, offset, length))
        return;
    viewport()->update();
    // The status shows the four bytes from the cursor.
    const int cursorOffset = shownArea.offset + layout.cursor().byte;
    // Two half-open ranges overlap here. With the cursor at 100, a one-byte write at 103 passes
    // (103 < 104 and 104 > 100), and one at 104 does not.
    if (offset < cursorOffset + 4 && offset + length > cursorOffset)
        updateStatus();
}

// Counts whole rows only: with a height of 208 and lines of 16 pixels, (208 - 8) / 16 gives 12. A
// viewport too low for one row still counts as one, so a page move always has a row to go.
int HexView::visibleRows() const
{
    return std::max(1, (viewport()->height() - 2 * Margin) / lineHeight);
}

void HexView::updateScrollBars()
{
    // The value is the number of the top row. With 30 rows and 12 in sight it runs from 0 to 18,
    // which puts the last row at the bottom; when all rows fit, the range is empty.
    verticalScrollBar()->setRange(0, std::max(0, layout.rowCount() - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    // This bar counts pixels, not columns. The width is rounded up because charWidth can be
    // fractional, and rounding down could leave the last character partly out of reach.
    const int width = int(std::ceil(layout.lineWidth() * charWidth)) + 2 * Margin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

// Brings the cursor's row into sight, then repaints in any case: when the bar keeps its value it
// emits no valueChanged, yet the cursor or the bytes may have changed.
void HexView::showCursor()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(HexLayout::firstRowShowing(layout.cursorRow(), bar->value(), visibleRows()));
    viewport()->update();
    updateStatus();
}

// A move of the cursor by the user ends the run of typed bytes: typing there is a new step.
void HexView::moveCursor(HexLayout::Position target, bool extend)
{
    layout.setCursor(target, extend);
    if (session)
        session->closeStep();
    // Cleared before showCursor, which sends out the status text with the notice in it.
    notice.clear();
    showCursor();
}

// Needs a session and a byte under the cursor, which typeDigit and typeCharacter check first. The
// session's step is left open here, so that a run of typed bytes is undone as one.
void HexView::writeAtCursor(unsigned char byte)
{
    // Worked out before the cursor advances, as the write belongs to the byte it is leaving.
    const int offset = shownArea.offset + layout.cursor().byte;
    session->write(shownArea.block, offset, QByteArray(1, static_cast<char>(byte)));
    layout.advance();
    notice.clear();
    showCursor();
}

// Returns false when the text is no hex digit or there is nothing to write to; keyPressEvent then
// tries the key as a command or a move.
bool HexView::typeDigit(const QString &text)
{
    if (text.size() != 1 || layout.byteCount() == 0 || !session)
        return false;
    bool isHex = false;
    const int digit = text.toInt(&isHex, 16);
    if (!isHex)
        return false;
    const HexLayout::Position at = layout.cursor();
    const QByteArray old = session->read(shownArea.block, shownArea.offset + at.byte, 1);
    // The session may hand back fewer bytes than asked for, and at(0) on an empty array is out of
    // range.
    if (old.size() != 1)
        return false;
    // Only one half of the byte changes, which is why the old value is read first: typing A then B
    // over 3C gives AC, then AB.
    writeAtCursor(HexLayout::withDigit(static_cast<unsigned char>(old.at(0)), at.half, digit));
    return true;
}

// Replaces the whole byte, so unlike typeDigit it needs no old value. A character that no byte
// stands for returns false and writes nothing.
bool HexView::typeCharacter(const QString &text)
{
    if (text.size() != 1 || layout.byteCount() == 0 || !session)
        return false;
    const std::optional<char> byte = HexText::byteOfCharacter(text.at(0));
    if (!byte)
        return false;
    writeAtCursor(static_cast<unsigned char>(*byte));
    return true;
}

// QWidget::event would use Tab to move the focus before keyPressEvent saw the key, so it has to be
// caught here.
bool HexView::event(QEvent *event)
{
    // Tab switches the column typed into instead of leaving the view; Shift+Tab still leaves.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isKey(key, Qt::NoModifier, Qt::Key_Tab)) {
            layout.setColumn(
                layout.column() == HexLayout::HexColumn ? HexLayout::CharColumn : HexLayout::HexColumn);
            viewport()->update();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Returns whether the key is a command, not whether the command did anything: a paste that is
// refused still counts as handled and goes no further.
bool HexView::handleCommand(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        // Repaints without showCursor, so the rows in sight do not scroll away.
        layout.selectAll();
        viewport()->update();
        updateStatus();
    } else if (isKey(event, Qt::ControlModifier, Qt::Key_G)) {
        askGoTo();
    } else if (isKey(event, Qt::ControlModifier, Qt::Key_F)) {
        askFind();
    } else if (isKey(event, Qt::NoModifier, Qt::Key_F3)) {
        // Starts one byte past the cursor, where askFind starts on it, so that F3 moves on from a
        // match that begins under the cursor.
        findNext(layout.cursor().byte + 1);
    } else {
        return false;
    }
    return true;
}

// Tries the selecting sequence of each move before the plain one, and that choice becomes the
// extend flag.
bool HexView::handleMove(QKeyEvent *event)
{
    for (const KeyMove &keyMove : KeyMoves) {
        const bool extend = event->matches(keyMove.selectKey);
        if (extend || event->matches(keyMove.key)) {
            // The move is made on a copy to learn the target. The real layout then changes through
            // moveCursor, which also closes the undo step and clears the notice.
            HexLayout moved = layout;
            moved.move(keyMove.move, visibleRows(), extend);
            moveCursor(moved.cursor(), extend);
            return true;
        }
    }
    return false;
}

void HexView::keyPressEvent(QKeyEvent *event)
{
    // Typing first: no moving or command key types a character.
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A key pressed with Ctrl, Alt or Meta can still carry a text, so those are kept from typing.
    // Shift is not in the list, as capital letters need it.
    if (!commandKey
        && (layout.column() == HexLayout::HexColumn ? typeDigit(event->text())
                                                    : typeCharacter(event->text())))
        return;
    if (handleCommand(event) || handleMove(event))
        return;
    // Keys unused here go to the base class, which can pass them on to the parent widget.
    QAbstractScrollArea::keyPressEvent(event);
}

std::optional<HexLayout::Position> HexView::positionAt(const QPoint &point) const
{
    const int x = point.x() + horizontalScrollBar()->value() - Margin;
    const int y = point.y() - Margin;
    // Tested before the division, which rounds towards zero: a y of -3 would otherwise count as
    // the first row.
    if (x < 0 || y < 0)
        return std::nullopt;
    // The vertical bar counts rows, so it is added after the division. With the bar at 10 and
    // lines of 16 pixels, a click at 36 gives (36 - 4) / 16 = 2, hence row 12.
    return layout.hitTest(int(x / charWidth), verticalScrollBar()->value() + y / lineHeight);
}

void HexView::mousePressEvent(QMouseEvent *event)
{
    if (const auto hit = positionAt(event->position().toPoint())) {
        const int x = event->position().toPoint().x() + horizontalScrollBar()->value() - Margin;
        const bool extend = event->modifiers() & Qt::ShiftModifier;
        // A plain click also chooses the column typed into. Shift+click leaves it alone, since it
        // only extends the selection.
        if (!extend)
            layout.setColumn(layout.columnAt(int(x / charWidth)));
        moveCursor(*hit, extend);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void HexView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // The cursor moves only when the drag reaches another byte. Small movements during a click
        // therefore select nothing and keep the half of the byte that was clicked.
        if (const auto hit = positionAt(event->position().toPoint());
            hit && hit->byte != layout.cursor().byte)
            moveCursor(*hit, true);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void HexView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Both ranges and page steps follow from the viewport's size.
    updateScrollBars();
}

void HexView::copy() const
{
    const HexLayout::Range range = layout.selectionOrCursor();
    if (range.isEmpty())
        return;
    // The active column decides the form of the text, and paste reads the clipboard by the same
    // rule.
    const QByteArray bytes = data().mid(range.first, range.count);
    QGuiApplication::clipboard()->setText(
        layout.column() == HexLayout::HexColumn ? HexText::hexText(bytes) : HexText::shownCharacters(bytes));
}

void HexView::paste()
{
    if (!session || layout.byteCount() == 0)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    const std::optional<QByteArray> bytes
        = layout.column() == HexLayout::HexColumn ? HexText::parseHex(text) : HexText::bytesOfText(text);
    // The text is converted as a whole before anything is written, so a clipboard that cannot be
    // read leaves the session untouched.
    if (!bytes) {
        setNotice(layout.column() == HexLayout::HexColumn
                ? tr("Le presse-papiers ne contient pas d'octets en hexadécimal.")
                : tr("Le presse-papiers contient des caractères que cette colonne ne montre pas."));
        return;
    }
    const int at = layout.cursor().byte;
    // Keeps the write inside the area: 5 bytes pasted at 14 in an area of 16 are cut to 2.
    const int length = HexLayout::clippedLength(at, int(bytes->size()), layout.byteCount());
    const int offset = shownArea.offset + at;
    {
        // The step lives in a block of its own, so it has ended before closeStep is called. Bytes
        // typed afterwards start a new step instead of joining the paste.
        const EditSession::Step step(*session, tr("Coller en 0x%1").arg(hexDigits(unsigned(offset), 4)));
        session->write(shownArea.block, offset, bytes->left(length));
    }
    session->closeStep();
    // The cursor goes behind the pasted bytes but stays on a byte: after 2 bytes at 14 of 16 it is
    // held at 15.
    layout.setCursor({ std::min(at + length, layout.byteCount() - 1), HexLayout::High });
    notice.clear();
    showCursor();
    // Set last, because the notice was cleared just above and would be lost if it came earlier.
    if (length < bytes->size())
        setNotice(tr("%1 octets collés sur %2 : la zone s'arrête là.").arg(length).arg(bytes->size()));
}

void HexView::askGoTo()
{
    if (layout.byteCount() == 0 || !prompt)
        return;
    const std::optional<QString> text
        = prompt(tr("Aller à"), tr("Position dans la zone, en hexadécimal (0x1A) ou en décimal (26) :"));
    if (!text)
        return;
    const std::optional<int> offset = HexText::parseOffset(*text);
    // The byte count itself is refused, as the cursor must stand on a byte: an area of 26 bytes
    // takes 25 (0x19) but not 26 (0x1A).
    if (!offset || *offset >= layout.byteCount()) {
        setNotice(tr("Pas de position %1 dans la zone, qui a %2 octets.")
                      .arg(text->trimmed())
                      .arg(layout.byteCount()));
        return;
    }
    moveCursor({ *offset, HexLayout::High }, false);
}

void HexView::askFind()
{
    if (layout.byteCount() == 0 || !prompt)
        return;
    const std::optional<QString> text = prompt(tr("Rechercher"),
        tr("Octets en hexadécimal (1B 00 FF) ou texte (entre guillemets s'il se lit en hexadécimal) :"));
    if (!text)
        return;
    const std::optional<QByteArray> bytes = HexText::searchBytes(*text);
    if (!bytes) {
        setNotice(tr("Rien à rechercher dans « %1 ».").arg(*text));
        return;
    }
    // Kept even when nothing is found, so that F3 can look for the same bytes again.
    lastSearch = *bytes;
    findNext(layout.cursor().byte);
}

// Selects the next match and shows it. Before a first search it does nothing, and a failed search
// leaves cursor and selection alone.
void HexView::findNext(int from)
{
    if (lastSearch.isEmpty())
        return;
    const int found = HexText::find(data(), lastSearch, from);
    if (found < 0) {
        setNotice(tr("Introuvable : %1").arg(HexText::hexText(lastSearch)));
        return;
    }
    // A match moves the cursor without moveCursor, so the undo step is closed here too.
    if (session)
        session->closeStep();
    layout.select({ found, int(lastSearch.size()) });
    notice.clear();
    showCursor();
}

// The notice stays in front of the status text until a move, a write, a found match or a new area
// clears it.
void HexView::setNotice(const QString &text)
{
    notice = text;
    updateStatus();
}

QString HexView::offsetText(int offset) const
{
    return QStringLiteral("0x") + hexDigits(unsigned(offset), 4);
}

QString HexView::statusText() const
{
    // With no byte under the cursor there are no offsets or values to give.
    if (layout.byteCount() == 0 || !session)
        return notice;
    const int byte = layout.cursor().byte;
    const int blockOffset = shownArea.offset + byte;
    // Reads from the block, not from the area, so a value may take in bytes behind the area's end.
    // When fewer bytes come back than asked for, a dash is shown. The bytes 01 02 00 00 read as 1,
    // 513 and 513.
    const auto valueOf = [this, blockOffset](int size) {
        const QByteArray bytes = session->read(shownArea.block, blockOffset, size);
        if (bytes.size() != size)
            return QStringLiteral("–");
        return QString::number(size == 1 ? Bytes::u8(bytes, 0)
                : size == 2              ? Bytes::u16(bytes, 0)
                                         : Bytes::u32(bytes, 0));
    };
    const QString where = shownArea.block == GameBlock::GameData
        ? tr("Zone %1 · état du jeu %2 · bloc de 8 Kio %3")
              .arg(offsetText(byte), offsetText(blockOffset),
                  offsetText(saveBlockOffset(shownArea.block, blockOffset)))
        : tr("Zone %1 · bloc de 8 Kio %2")
              .arg(offsetText(byte), offsetText(saveBlockOffset(shownArea.block, blockOffset)));
    QString text
        = tr("%1 · 8 bits : %2 · 16 bits : %3 · 32 bits : %4").arg(where, valueOf(1), valueOf(2), valueOf(4));
    const HexLayout::Range range = layout.selection();
    if (!range.isEmpty())
        text += tr(" · sélection : %1 octets").arg(range.count);
    return notice.isEmpty() ? text : notice + QStringLiteral(" — ") + text;
}

void HexView::updateStatus()
{
    emit statusChanged(statusText());
}

// Turns columns into pixels but takes top as pixels already; the edges stay fractional so that
// rounding does not add up along a row.
QRectF HexView::cell(int column, int width, int top) const
{
    return QRectF(column * charWidth, top, width * charWidth, lineHeight);
}

// Draws the row as whole strings first and then repaints the cells that stand out. The loaded
// bytes must be at least as many as the shown ones, since both are read at the same index.
void HexView::paintRow(
    QPainter &painter, const QByteArray &bytes, const QByteArray &loaded, int row, int top) const
{
    const QPalette &colours = palette();
    const int baseline = top + fontMetrics().ascent();
    const int rowStart = row * HexLayout::BytesPerRow;
    // The last row may be short: with 16 bytes per row, 20 bytes leave 4 for row 1. If the session
    // has gone and no bytes are left, this is zero or less and both loops are skipped.
    const int inRow = std::min<int>(HexLayout::BytesPerRow, int(bytes.size()) - rowStart);
    const HexLayout::Range selected = layout.selection();
    const HexLayout::Position cursor = layout.cursor();
    const bool hexTyping = layout.column() == HexLayout::HexColumn;
    const auto at = [baseline](const QRectF &cell) { return QPointF(cell.x(), baseline); };

    QString hex;
    QString characters;
    for (int i = 0; i < inRow; ++i) {
        const char value = bytes.at(rowStart + i);
        // Each byte takes three characters, which the mid(3 * i, 2) below relies on. The layout's
        // hexadecimal columns must keep the same spacing, or the repainted cells would miss the
        // digits.
        hex += hexDigits(static_cast<unsigned char>(value), 2) + QLatin1Char(' ');
        characters += HexText::shownCharacter(value);
    }
    painter.setPen(colours.color(QPalette::PlaceholderText));
    painter.drawText(QPointF(0, baseline), hexDigits(unsigned(rowStart), layout.addressDigits()));
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(at(cell(layout.hexColumn(0, HexLayout::High), 1, top)), hex);
    painter.drawText(at(cell(layout.charColumn(0), 1, top)), characters);

    // The selected, changed and cursor bytes are painted again over the row.
    for (int i = 0; i < inRow; ++i) {
        const int byte = rowStart + i;
        const bool isSelected = selected.contains(byte);
        const bool changed = bytes.at(byte) != loaded.at(byte);
        if (!isSelected && !changed && byte != cursor.byte)
            continue;
        const QString digits = hex.mid(3 * i, 2);
        const QString character = characters.mid(i, 1);
        // The blank after a selected byte is selected too, but for the last one.
        const int hexWidth = isSelected && selected.contains(byte + 1) && i + 1 < inRow ? 3 : 2;
        const QRectF hexCell = cell(layout.hexColumn(i, HexLayout::High), hexWidth, top);
        const QRectF charCell = cell(layout.charColumn(i), 1, top);
        const QBrush &background = isSelected ? colours.highlight() : colours.base();
        // Filled even when not selected: this wipes the glyph drawn in the first pass, whose edges
        // would show around the new colour.
        painter.fillRect(hexCell, background);
        painter.fillRect(charCell, background);
        // A changed byte keeps its colour inside the selection too.
        painter.setPen(changed ? ChangedColour
                : isSelected   ? colours.color(QPalette::HighlightedText)
                               : colours.color(QPalette::Text));
        painter.drawText(at(hexCell), digits);
        painter.drawText(at(charCell), character);

        if (byte != cursor.byte)
            continue;
        // The cursor: a filled cell in the column typed into, a frame in the other.
        const QRectF digitCell = cell(layout.hexColumn(i, cursor.half), 1, top);
        const QRectF active = hexTyping ? digitCell : charCell;
        // In character typing the frame goes round both digits, as no single half is being typed.
        const QRectF other = hexTyping ? charCell : cell(layout.hexColumn(i, HexLayout::High), 2, top);
        painter.fillRect(active, colours.text());
        painter.setPen(colours.color(QPalette::Base));
        painter.drawText(
            at(active), hexTyping ? digits.mid(cursor.half == HexLayout::Low ? 1 : 0, 1) : character);
        painter.setPen(colours.color(QPalette::Text));
        // Made one pixel smaller because drawRect's outline reaches one pixel beyond the
        // rectangle's width and height.
        painter.drawRect(other.adjusted(0, 0, -1, -1));
    }
}

void HexView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    // Only the sideways scroll is a shift of the painter. Up and down, the choice of the first row
    // does it, so rows are placed from 0 at the top.
    painter.translate(Margin - horizontalScrollBar()->value(), Margin);
    const int firstRow = verticalScrollBar()->value();
    // One row more than fits whole, for the part of a row left at the bottom edge.
    const int lastRow = std::min(layout.rowCount(), firstRow + visibleRows() + 1);
    const QByteArray bytes = data();
    // Brought to the same length as the bytes shown, which paintRow needs for its comparison.
    const QByteArray loaded = session
        ? Bytes::fitted(
            session->loadedBytes(shownArea.block).mid(shownArea.offset, bytes.size()), bytes.size())
        : QByteArray();
    for (int row = firstRow; row < lastRow; ++row)
        paintRow(painter, bytes, loaded, row, (row - firstRow) * lineHeight);
}

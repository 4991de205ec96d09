#include "HexView.h"

#include "EditSession.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int Margin = 4;

QChar shownCharacter(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x20 && value < 0x7F ? QChar(char16_t(value)) : QChar(u'.');
}

QString hexDigits(unsigned value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

struct KeyMove
{
    QKeySequence::StandardKey key;
    HexLayout::Move move;
};

constexpr KeyMove KeyMoves[] = {
    { QKeySequence::MoveToPreviousChar, HexLayout::Left },
    { QKeySequence::MoveToNextChar, HexLayout::Right },
    { QKeySequence::MoveToPreviousLine, HexLayout::Up },
    { QKeySequence::MoveToNextLine, HexLayout::Down },
    { QKeySequence::MoveToPreviousPage, HexLayout::PageUp },
    { QKeySequence::MoveToNextPage, HexLayout::PageDown },
    { QKeySequence::MoveToStartOfLine, HexLayout::RowStart },
    { QKeySequence::MoveToEndOfLine, HexLayout::RowEnd },
    { QKeySequence::MoveToStartOfDocument, HexLayout::First },
    { QKeySequence::MoveToEndOfDocument, HexLayout::Last },
};
} // namespace

HexView::HexView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    charWidth = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
    lineHeight = std::max(1, fontMetrics().height());
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void HexView::setArea(EditSession *source, const ByteField &area)
{
    if (session != source) {
        if (session)
            session->disconnect(this);
        session = source;
        if (session) {
            connect(session, &EditSession::changed, this, &HexView::repaintChanged);
            connect(session, &EditSession::reset, this, [this] { viewport()->update(); });
        }
    }
    shownArea = area;
    layout.setByteCount(int(data().size()));
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QByteArray HexView::data() const
{
    return session && shownArea.isValid() ? session->read(shownArea.block, shownArea.offset, shownArea.size)
                                          : QByteArray();
}

void HexView::repaintChanged(GameBlock block, int offset, int length)
{
    if (shownArea.overlaps(block, offset, length))
        viewport()->update();
}

int HexView::visibleRows() const
{
    return std::max(1, (viewport()->height() - 2 * Margin) / lineHeight);
}

void HexView::updateScrollBars()
{
    verticalScrollBar()->setRange(0, std::max(0, layout.rowCount() - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    const int width = layout.lineWidth() * charWidth + 2 * Margin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void HexView::showCursor()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(HexLayout::firstRowShowing(layout.cursorRow(), bar->value(), visibleRows()));
    viewport()->update();
}

bool HexView::typeDigit(const QString &text)
{
    if (text.size() != 1 || layout.byteCount() == 0 || !session)
        return false;
    bool isHex = false;
    const int digit = text.toInt(&isHex, 16);
    if (!isHex)
        return false;
    const HexLayout::Position at = layout.cursor();
    const int offset = shownArea.offset + at.byte;
    const QByteArray old = session->read(shownArea.block, offset, 1);
    if (old.size() != 1)
        return false;
    const auto typed = HexLayout::withDigit(static_cast<unsigned char>(old.at(0)), at.half, digit);
    session->write(shownArea.block, offset, QByteArray(1, static_cast<char>(typed)));
    layout.advance();
    showCursor();
    return true;
}

void HexView::keyPressEvent(QKeyEvent *event)
{
    for (const KeyMove &keyMove : KeyMoves) {
        if (event->matches(keyMove.key)) {
            layout.move(keyMove.move, visibleRows());
            showCursor();
            return;
        }
    }
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!commandKey && typeDigit(event->text()))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

void HexView::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int x = point.x() + horizontalScrollBar()->value() - Margin;
    const int y = point.y() - Margin;
    if (x >= 0 && y >= 0) {
        const int row = verticalScrollBar()->value() + y / lineHeight;
        if (const auto hit = layout.hitTest(x / charWidth, row)) {
            layout.setCursor(*hit);
            viewport()->update();
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void HexView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void HexView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPalette &colours = palette();
    painter.fillRect(viewport()->rect(), colours.base());
    painter.translate(Margin - horizontalScrollBar()->value(), Margin);

    const int firstRow = verticalScrollBar()->value();
    const int lastRow = std::min(layout.rowCount(), firstRow + visibleRows() + 1);
    const int ascent = fontMetrics().ascent();
    const int digits = layout.addressDigits();
    const HexLayout::Position cursor = layout.cursor();
    const QByteArray bytes = data();
    const int hexX = layout.hexColumn(0, HexLayout::High) * charWidth;
    const int charX = layout.charColumn(0) * charWidth;

    for (int row = firstRow; row < lastRow; ++row) {
        const int top = (row - firstRow) * lineHeight;
        const int baseline = top + ascent;
        const int rowStart = row * HexLayout::BytesPerRow;
        const int inRow = std::min<int>(HexLayout::BytesPerRow, int(bytes.size()) - rowStart);
        QString hex;
        QString characters;
        for (int i = 0; i < inRow; ++i) {
            const char byte = bytes.at(rowStart + i);
            hex += hexDigits(static_cast<unsigned char>(byte), 2) + QLatin1Char(' ');
            characters += shownCharacter(byte);
        }
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(0, baseline, hexDigits(unsigned(rowStart), digits));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(hexX, baseline, hex);
        painter.drawText(charX, baseline, characters);

        if (cursor.byte >= rowStart && cursor.byte < rowStart + inRow) {
            const int i = cursor.byte - rowStart;
            const int digit = 3 * i + (cursor.half == HexLayout::Low ? 1 : 0);
            const QRect digitCell(layout.hexColumn(i, cursor.half) * charWidth, top, charWidth, lineHeight);
            const QRect charCell(layout.charColumn(i) * charWidth, top, charWidth, lineHeight);
            painter.fillRect(digitCell, colours.highlight());
            painter.fillRect(charCell, colours.highlight());
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(digitCell.x(), baseline, hex.at(digit));
            painter.drawText(charCell.x(), baseline, characters.at(i));
        }
    }
}

#pragma once

#include "ByteField.h"
#include "HexLayout.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class EditSession;

// A hexadecimal view of a run of an edit session's bytes that overwrites them in place: the
// number of bytes never changes. Hex digits fill the high then the low half of the byte under
// the cursor, a character typed in the character column writes the byte that column shows as
// that character; each keystroke is one write into the session, and a run of them one undo
// step. Shift with the moving keys, Shift+click and a drag select; Ctrl+A selects all. Ctrl+C
// copies the selection as hexadecimal text or, from the character column, as its characters;
// Ctrl+V overwrites from the cursor with the bytes of such a text, as many as fit. Ctrl+G goes
// to an offset, Ctrl+F finds bytes or a text and F3 the next match; Tab switches the column
// typed into. The view paints from the session, the bytes changed since the session was
// loaded in another colour, and repaints when bytes it shows change there. Only the rows in
// sight are painted.
class HexView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Asks for a line of text; none when the user declines.
    using Prompt = std::function<std::optional<QString>(const QString &title, const QString &label)>;

    explicit HexView(QWidget *parent = nullptr);

    // Shows the area of the session with the cursor on its first byte; an invalid area or
    // no session shows no bytes.
    void setArea(EditSession *session, const ByteField &area);
    ByteField area() const { return shownArea; }
    // The bytes shown, as the session holds them now.
    QByteArray data() const;
    HexLayout::Position cursorPosition() const { return layout.cursor(); }
    HexLayout::Range selection() const { return layout.selection(); }
    HexLayout::Column column() const { return layout.column(); }
    // How "Aller à…" and "Rechercher…" ask for their text; an input dialog unless replaced.
    void setPrompt(Prompt prompt);
    // The status line: the cursor's offset inside the area, the game-state block and the
    // save's 8 KiB block, and the 8, 16 and 32-bit little-endian values there; after a go-to,
    // a search or a paste that did not do all it was asked, what happened first.
    QString statusText() const;
    // Whether the byte of the area differs from the session's bytes as loaded.
    bool isChanged(int byte) const;

signals:
    void statusChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintChanged(GameBlock block, int offset, int length);
    int visibleRows() const;
    void updateScrollBars();
    void showCursor();
    void moveCursor(HexLayout::Position target, bool extend);
    bool handleCommand(QKeyEvent *event);
    bool handleMove(QKeyEvent *event);
    bool typeDigit(const QString &text);
    bool typeCharacter(const QString &text);
    void writeAtCursor(unsigned char byte);
    std::optional<HexLayout::Position> positionAt(const QPoint &point) const;
    void copy() const;
    void paste();
    void askGoTo();
    void askFind();
    void findNext(int from);
    void setNotice(const QString &text);
    void updateStatus();
    QString offsetText(int offset) const;
    // The rectangle of width character cells of a row from column.
    QRectF cell(int column, int width, int top) const;
    // loaded: the bytes shown as the session was loaded, to tell the changed ones.
    void paintRow(
        QPainter &painter, const QByteArray &bytes, const QByteArray &loaded, int row, int top) const;

    QPointer<EditSession> session;
    ByteField shownArea;
    HexLayout layout;
    Prompt prompt;
    QByteArray lastSearch;
    QString notice;
    // The font's advance, which need not be a whole number of pixels.
    qreal charWidth = 1;
    int lineHeight = 1;
};

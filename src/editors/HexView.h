#pragma once

#include "ByteField.h"
#include "HexLayout.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QPointer>

class EditSession;

// A hexadecimal view of a run of an edit session's bytes that overwrites them in place: the
// number of bytes never changes. Hex digits fill the high then the low half of the byte under
// the cursor, each digit one write into the session; the view paints from the session and
// repaints when bytes it shows change there. Only the rows in sight are painted.
class HexView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit HexView(QWidget *parent = nullptr);

    // Shows the area of the session with the cursor on its first byte; an invalid area or
    // no session shows no bytes.
    void setArea(EditSession *session, const ByteField &area);
    ByteField area() const { return shownArea; }
    // The bytes shown, as the session holds them now.
    QByteArray data() const;
    HexLayout::Position cursorPosition() const { return layout.cursor(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintChanged(GameBlock block, int offset, int length);
    int visibleRows() const;
    void updateScrollBars();
    void showCursor();
    bool typeDigit(const QString &text);

    QPointer<EditSession> session;
    ByteField shownArea;
    HexLayout layout;
    int charWidth = 1;
    int lineHeight = 1;
};

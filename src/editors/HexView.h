#pragma once

#include "HexLayout.h"

#include <QAbstractScrollArea>
#include <QByteArray>

// A hexadecimal view that overwrites bytes in place: the number of bytes never changes.
// Hex digits fill the high then the low half of the byte under the cursor; only the rows
// in sight are painted.
class HexView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit HexView(QWidget *parent = nullptr);

    // Shows bytes with the cursor on the first one; emits nothing.
    void setData(const QByteArray &bytes);
    QByteArray data() const { return bytes; }
    HexLayout::Position cursorPosition() const { return layout.cursor(); }

signals:
    // After every digit typed.
    void dataChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int visibleRows() const;
    void updateScrollBars();
    void showCursor();
    bool typeDigit(const QString &text);

    QByteArray bytes;
    HexLayout layout;
    int charWidth = 1;
    int lineHeight = 1;
};

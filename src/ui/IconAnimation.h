#pragma once

#include <QImage>
#include <QObject>

class QTimer;
class SaveIcon;

// The clock of the save icons' animation: every icon of two or three frames shows its next
// frame at the same step, every 160 ms whatever the game's frame rate, in every view.
class IconAnimation : public QObject
{
    Q_OBJECT
public:
    static constexpr int FrameInterval = 160; // milliseconds

    // The one clock of the process, created and started on first use as a child of the
    // application object; it is never stopped.
    static IconAnimation &shared();

    // The frame of icon to show at the current step; a null image for a frame the bytes lack.
    QImage frameOf(const SaveIcon &icon) const;
    const QTimer &timer() const { return *clock; }

public slots:
    // The next step: each animated icon moves to its next frame.
    void advance();

signals:
    void advanced();

private:
    explicit IconAnimation(QObject *parent);

    QTimer *clock;
    quint64 step = 0;
};

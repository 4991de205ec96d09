#pragma once

#include <QByteArray>
#include <QObject>
#include <QPixmap>

class QTimer;

// The icon area of a PlayStation save block: a 16-colour palette, one to three 16 × 16
// animation frames and, in a Final Fantasy VIII save, a 32 × 32 one-bit image after the
// first frame. Multi-frame icons advance together on one process-wide timer.
class SaveIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int PaletteSize = 32;
    static constexpr int FrameSize = 128;
    static constexpr int FrameWidth = 16;
    // A Final Fantasy VIII icon area: palette, one frame, then the additional image.
    static constexpr int FF8IconSize = 288;
    static constexpr int AdditionalOffset = PaletteSize + FrameSize;
    static constexpr int AdditionalWidth = 32;
    static constexpr int FrameInterval = 160; // milliseconds, whatever the game's frame rate

    explicit SaveIcon(QObject *parent = nullptr);
    SaveIcon(const QByteArray &data, quint8 nbFrames, QObject *parent = nullptr);

    // Keeps the bytes as they are; an icon of two or three frames joins the shared timer.
    void setIcon(const QByteArray &data, quint8 nbFrames);
    // The current frame, or with additional the 32 × 32 image of a 288-byte icon area;
    // a null pixmap when the bytes do not hold it.
    QPixmap icon(bool additional = false) const;
    // The icon area exactly as it was read.
    QByteArray save() const;

    // The one animation timer of the process, created on first use as a child of the
    // application object; it is never stopped.
    static QTimer *timer();

signals:
    void nextIcon(const QPixmap &pixmap);

public slots:
    void nextFrame();

private:
    QByteArray data;
    quint8 nbFrames = 0;
    quint8 curFrame = 0;
};

#pragma once

#include <QByteArray>
#include <QImage>

// The icon area of a PlayStation save block: a 16-colour palette, one to three 16 × 16
// animation frames and, in a Final Fantasy VIII save, a 32 × 32 one-bit image after the
// first frame. Which frame shows when is the views' business.
class SaveIcon
{
public:
    static constexpr int PaletteSize = 32;
    static constexpr int FrameSize = 128;
    static constexpr int FrameWidth = 16;
    // A Final Fantasy VIII icon area: palette, one frame, then the additional image.
    static constexpr int FF8IconSize = 288;
    static constexpr int AdditionalOffset = PaletteSize + FrameSize;
    static constexpr int AdditionalWidth = 32;

    SaveIcon() = default;
    SaveIcon(const QByteArray &data, quint8 nbFrames);

    // Keeps the bytes as they are, announcing nbFrames animation frames.
    void setIcon(const QByteArray &data, quint8 nbFrames);
    // The frames the save block announces, 0 without an icon.
    int frameCount() const { return nbFrames; }
    // The first frame, or with additional the 32 × 32 image of a 288-byte icon area; a null
    // image when the bytes do not hold it.
    QImage icon(bool additional = false) const;
    // Animation frame index (0 to frameCount() − 1); a null image when the bytes do not hold it.
    QImage frame(int index) const;
    // The icon area exactly as it was read.
    QByteArray save() const;

private:
    QImage additionalImage() const;

    QByteArray data;
    quint8 nbFrames = 0;
};

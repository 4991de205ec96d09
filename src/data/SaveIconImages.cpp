// The icon's pictures, apart from its bytes: a program that only reads and writes saves
// (orvane-cli) links no image code.
#include "SaveIcon.h"

#include "Bytes.h"

namespace {

constexpr int PaletteColours = 16;

// A 5-bit component scaled by 8.2258 and truncated, so 31 gives 254 as on the console.
int componentTo8Bits(int c)
{
    return c * 82258 / 10000;
}

} // namespace

QImage SaveIcon::icon(bool additional) const
{
    return additional ? additionalImage() : frame(0);
}

QImage SaveIcon::additionalImage() const
{
    if (data.size() != FF8IconSize)
        return QImage();
    QImage image(AdditionalWidth, AdditionalWidth, QImage::Format_Mono);
    image.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    const int bytesPerRow = AdditionalWidth / 8;
    for (int y = 0; y < AdditionalWidth; ++y) {
        for (int x = 0; x < AdditionalWidth; ++x) {
            const bool set = Bytes::bit(data, AdditionalOffset + y * bytesPerRow + x / 8, x % 8);
            image.setPixel(x, y, set ? 0 : 1);
        }
    }
    return image;
}

QImage SaveIcon::frame(int index) const
{
    if (index < 0 || index >= qMax(1, int(nbFrames)) || data.size() < PaletteSize + FrameSize * (index + 1))
        return QImage();
    QRgb palette[PaletteColours];
    for (int i = 0; i < PaletteColours; ++i) {
        const quint16 colour = Bytes::u16(data, 2 * i);
        palette[i] = qRgba(componentTo8Bits(colour & 0x1F), componentTo8Bits((colour >> 5) & 0x1F),
            componentTo8Bits((colour >> 10) & 0x1F), 255);
    }
    QImage image(FrameWidth, FrameWidth, QImage::Format_ARGB32);
    const int frameStart = PaletteSize + FrameSize * index;
    for (int y = 0; y < FrameWidth; ++y) {
        for (int x = 0; x < FrameWidth; x += 2) {
            // Two pixels per byte, the left one in the low nibble.
            const quint8 pair = Bytes::u8(data, frameStart + y * (FrameWidth / 2) + x / 2);
            image.setPixel(x, y, palette[pair & 0x0F]);
            image.setPixel(x + 1, y, palette[pair >> 4]);
        }
    }
    return image;
}

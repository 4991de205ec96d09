/*
 * Draws small interface pictures from noise, font glyphs and painter shapes, and returns them
 * under their file names. For the digits, digitFont() picks a size, digitRow() lays out the ink
 * and crispText() colours it from a GameLook. Two pictures then pass through indexed(), which
 * turns those exact colours into palette positions, so digitPalette, digitLook() and indexed()
 * have to agree.
 */
#include "Panels.h"

#include "GameFont.h"

// The order matters twice: digitLook() picks its colours from here by position, and indexed()
// writes those positions as pixel values.
const QList<QRgb> digitPalette
    = { qRgb(0xEE, 0xEE, 0xEE), qRgb(0x41, 0x41, 0x31), qRgb(0xA4, 0xA4, 0xA4), qRgba(0, 0, 0, 0) };

namespace {

// Tiles of the game's menu windows: blue-grey with soft horizontal streaks and a fine grain.
QImage menuTexture(double brightness)
{
    // The noise steps below divide the tile exactly: 92, 46 and 23 go into 736, and 16, 8 and 4 go
    // into 32. Keep that if the size changes, or opposite edges may no longer meet.
    constexpr int Width = 736;
    constexpr int Height = 32;
    const QColor base(72, 80, 102);
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double streaks = 0.5 * tiledNoise(x, y, 92, 16, Width, Height, 1)
                + 0.3 * tiledNoise(x, y, 46, 8, Width, Height, 2)
                + 0.2 * tiledNoise(x, y, 23, 4, Width, Height, 3);
            const double grain = tiledNoise(x, y, 1, 1, Width, Height, 4) - 0.5;
            // With streaks at 0.5 and grain at 0, a brightness of 1.0 gives 0.96, which turns 72,
            // 80, 102 into 69, 76, 97. One factor for the three channels keeps the hue.
            const double shade = brightness * (0.80 + 0.32 * streaks + 0.08 * grain);
            image.setPixel(x, y,
                qRgb(qBound(0, int(base.red() * shade), 255), qBound(0, int(base.green() * shade), 255),
                    qBound(0, int(base.blue() * shade), 255)));
        }
    }
    return image;
}

// The crisp picture as palette indices: each colour of the look maps to its entry.
QImage indexed(const QImage &crisp, const GameLook &look)
{
    QImage image(crisp.size(), QImage::Format_Indexed8);
    image.setColorTable(digitPalette);
    for (int y = 0; y < crisp.height(); ++y) {
        for (int x = 0; x < crisp.width(); ++x) {
            const QRgb pixel = crisp.pixel(x, y);
            // An opaque pixel that matches neither shadow nor rim exactly stays at 0, the face, so
            // the look passed in must be the one the picture was drawn with.
            int index = 0;
            if (qAlpha(pixel) == 0)
                index = 3;
            else if (pixel == look.shadow.rgba())
                index = 1;
            else if (pixel == look.rim.rgba())
                index = 2;
            image.setPixel(x, y, uint(index));
        }
    }
    return image;
}

GameLook digitLook()
{
    return { QColor::fromRgba(digitPalette[0]), QColor::fromRgba(digitPalette[0]),
        QColor::fromRgba(digitPalette[2]), QColor::fromRgba(digitPalette[1]) };
}

// The largest size, from maxSize down, at which every digit fits a box one pixel narrower
// than the step (the shadow) with one more pixel to spare, above the baseline.
QRawFont digitFont(const QString &path, int maxSize, int step, int baseline)
{
    // The loop ends at the first size that fits, or at 6 and below, where the font is returned
    // even if a digit is too wide.
    for (int size = maxSize;; --size) {
        const QRawFont font = rawFont(path, size);
        bool fits = true;
        for (int digit = 0; digit < 10 && fits; ++digit) {
            // The canvas is two steps wide and the pen starts half a step in, which leaves room to
            // measure ink that overhangs its origin.
            const QRect bounds = inkBounds(coverage(font, QString::number(digit),
                                               QSize(2 * step, 2 * baseline), QPointF(step / 2, baseline)),
                1);
            fits = bounds.width() <= step - 2 && bounds.top() >= 0;
        }
        if (fits || size <= 6)
            return font;
    }
}

// The ten digits side by side at half resolution, each centred in its step, then doubled.
QImage digitRow(const QRawFont &font, int step, int height, int baseline, const GameLook &look)
{
    QImage ink = blankImage(10 * step, height);
    QPainter painter(&ink);
    for (int digit = 0; digit < 10; ++digit) {
        const QString text = QString::number(digit);
        const QImage glyph = coverage(font, text, QSize(2 * step, height), QPointF(step / 2, baseline));
        const QRect bounds = inkBounds(glyph, 1);
        // For digit 3 with a step of 7 and ink 4 wide, left is 21 + (6 - 4) / 2 = 22. Subtracting
        // bounds.left() then puts the ink there, not the glyph's origin.
        const int left = digit * step + (step - 1 - bounds.width()) / 2;
        painter.drawImage(left - bounds.left(), 0, glyph);
    }
    painter.end();
    return doubled(crispText(ink, look, 1));
}

QImage colon()
{
    QImage ink = blankImage(3, 6);
    ink.setPixel(1, 1, qRgba(255, 255, 255, 255));
    ink.setPixel(1, 4, qRgba(255, 255, 255, 255));
    return doubled(crispText(ink, digitLook(), 1));
}

GameLook labelLook()
{
    return { QColor(0xE4, 0xEA, 0xF6), QColor(0xA8, 0xB4, 0xCC), QColor(0x78, 0x84, 0x9C),
        QColor(0x22, 0x24, 0x2C) };
}

// A label of the slot panel in the game's lettering, left-aligned, filling the width with at
// most one extra pixel between letters.
QImage label(const QRawFont &font, const QString &text, QSize size, int baseline)
{
    const qreal natural = textWidth(font, text);
    // Two pixels are held back and the rest is shared among the gaps: 6 letters, 59 wide in all,
    // in a width of 64 get (62 - 59) / 5 = 0.6 each. Text that is too wide gets 0, and qMax()
    // keeps a single letter from dividing by zero.
    const qreal spacing = qBound(0.0, (size.width() - 2 - natural) / qMax(1, int(text.size()) - 1), 1.0);
    return crispText(coverage(font, text, size, QPointF(0, baseline), spacing), labelLook(), 1);
}

// A white glove pointing right, the game's menu cursor.
QImage cursor()
{
    QImage image = blankImage(48, 30);
    QPainter painter(&image);
    smoothHints(painter);
    const QColor outline(40, 40, 48);
    painter.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    painter.setBrush(verticalGradient(QRectF(2, 8, 10, 16), QColor(210, 214, 224), QColor(140, 146, 160)));
    painter.drawRoundedRect(QRectF(2.5, 8.5, 10, 15), 2, 2);

    // One gradient spans the glove's full height, so the separately painted fingers and palm have
    // the same shade at the same height.
    const QLinearGradient glove
        = verticalGradient(QRectF(0, 3, 48, 24), QColor(255, 255, 255), QColor(186, 190, 200));
    painter.setBrush(glove);
    painter.drawRoundedRect(QRectF(28, 9.5, 17, 6), 3, 3);
    painter.drawRoundedRect(QRectF(11.5, 7.5, 20, 18), 5, 5);
    painter.drawEllipse(QRectF(15.5, 3.5, 13, 8));
    for (int finger = 0; finger < 3; ++finger)
        painter.drawRoundedRect(QRectF(25.5, 14.5 + 4 * finger, 8, 4.5), 2, 2);
    return image;
}

} // namespace

Pictures drawPanelImages(const FontFiles &fonts)
{
    // Step and baseline must be the ones given to digitRow() below, since the fit is measured with
    // them.
    const QRawFont digits = digitFont(fonts.latinCondensed, 10, 7, 7);
    const QRawFont titleDigits = digitFont(fonts.latinCondensed, 14, 8, 10);
    const QRawFont labels = rawFont(fonts.latinCondensed, 14);
    const GameLook title { QColor(0xFF, 0xFF, 0xFF), QColor(0x9A, 0xA6, 0xBE), QColor(0x6E, 0x78, 0x90),
        QColor(0x1E, 0x20, 0x28) };
    return {
        { QStringLiteral("menu-fond.png"), menuTexture(1.0) },
        { QStringLiteral("menu-fond2.png"), menuTexture(0.62) },
        { QStringLiteral("numbers.png"), indexed(digitRow(digits, 7, 8, 7, digitLook()), digitLook()) },
        { QStringLiteral("deux-points.png"), indexed(colon(), digitLook()) },
        { QStringLiteral("numbers_title.png"), digitRow(titleDigits, 8, 11, 10, title) },
        { QStringLiteral("disc_fr.png"), label(labels, QStringLiteral("Disque"), QSize(64, 16), 12) },
        { QStringLiteral("disc_en.png"), label(labels, QStringLiteral("Disc"), QSize(42, 16), 12) },
        { QStringLiteral("play_fr.png"), label(labels, QStringLiteral("Temps"), QSize(64, 16), 12) },
        { QStringLiteral("play_en.png"), label(labels, QStringLiteral("Play"), QSize(54, 16), 12) },
        { QStringLiteral("gils.png"),
            label(rawFont(fonts.latin, 13), QStringLiteral("G"), QSize(14, 12), 11) },
        { QStringLiteral("cursor.png"), cursor() },
    };
}

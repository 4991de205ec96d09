#include "GameFont.h"

#include "ImageCache.h"

#include <QHash>

namespace GameFont {

namespace {

bool highResolution = false;

QImage &loadedFontSheet()
{
    static QImage sheet;
    return sheet;
}

QHash<quint64, QImage> &fontCells()
{
    static QHash<quint64, QImage> cells;
    return cells;
}

QString fontSheetName()
{
    return highResolution ? QStringLiteral("fonthr.png") : QStringLiteral("font.png");
}

} // namespace

QImage &fontSheet()
{
    QImage &sheet = loadedFontSheet();
    if (sheet.isNull())
        sheet = ImageCache::image(fontSheetName());
    return sheet;
}

namespace {

// The cell in premultiplied colours, as convertToFormat gives them, straight from the indexed
// sheet: cutting it with copy() first costs more than converting it.
QImage premultipliedCell(const QImage &sheet, const QRect &area)
{
    if (sheet.format() != QImage::Format_Indexed8 || !sheet.rect().contains(area))
        return sheet.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<QRgb> colours = sheet.colorTable();
    for (QRgb &colour : colours)
        colour = qPremultiply(colour);
    QImage cell(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        const uchar *indices = sheet.constScanLine(area.y() + y) + area.x();
        auto *pixels = reinterpret_cast<QRgb *>(cell.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            pixels[x] = indices[x] < colours.size() ? colours.at(indices[x]) : 0;
    }
    return cell;
}

} // namespace

const QImage &fontCell(const QRect &area)
{
    const quint64 key = quint64(quint16(area.x())) << 48 | quint64(quint16(area.y())) << 32
        | quint64(quint16(area.width())) << 16 | quint16(area.height());
    auto found = fontCells().constFind(key);
    if (found == fontCells().constEnd())
        found = fontCells().insert(key, premultipliedCell(fontSheet(), area));
    return *found;
}

QImage &digitSheet()
{
    static QImage sheet = ImageCache::image(QStringLiteral("numbers.png"));
    return sheet;
}

void setHighResolution(bool on)
{
    // The chosen sheet is decoded when a row is first drawn, once.
    if (on == highResolution)
        return;
    ImageCache::forget(fontSheetName());
    highResolution = on;
    loadedFontSheet() = QImage();
    fontCells().clear();
}

} // namespace GameFont

#include "GameFont.h"

#include "ImageCache.h"

#include <QHash>

namespace GameFont {

namespace {

bool highResolution = false;

QString fontSheetName()
{
    return highResolution ? QStringLiteral("fonthr.png") : QStringLiteral("font.png");
}

QImage &loadedFontSheet()
{
    static QImage sheet;
    return sheet;
}

// The Latin table, which every slot row draws from, fills the sheet's first rows: 231 cells of
// 24 × 24, 21 a row. The Japanese tables below it are decoded with the whole sheet, when a
// glyph of theirs is first drawn.
constexpr int LatinTableRows = 11 * 24;

QImage &loadedLatinTable()
{
    static QImage table;
    return table;
}

// The decoded part of the sheet that holds area: the Latin table when that suffices.
const QImage &sheetHolding(const QRect &area)
{
    QImage &latin = loadedLatinTable();
    if (area.bottom() < LatinTableRows && loadedFontSheet().isNull()) {
        if (latin.isNull())
            latin = ImageCache::decodedTop(fontSheetName(), LatinTableRows);
        return latin;
    }
    return fontSheet();
}

QHash<quint64, QImage> &fontCells()
{
    static QHash<quint64, QImage> cells;
    return cells;
}

} // namespace

QImage &fontSheet()
{
    QImage &sheet = loadedFontSheet();
    if (sheet.isNull()) {
        sheet = ImageCache::image(fontSheetName());
        loadedLatinTable() = QImage();
    }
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
        found = fontCells().insert(key, premultipliedCell(sheetHolding(area), area));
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
    loadedLatinTable() = QImage();
    fontCells().clear();
}

} // namespace GameFont

#include "GameFont.h"

#include "ImageCache.h"

namespace GameFont {

namespace {

bool highResolution = false;

QImage &loadedFontSheet()
{
    static QImage sheet;
    return sheet;
}

} // namespace

QString fontSheetName()
{
    return highResolution ? QStringLiteral("fonthr.png") : QStringLiteral("font.png");
}

QImage &fontSheet()
{
    QImage &sheet = loadedFontSheet();
    if (sheet.isNull())
        sheet = ImageCache::image(fontSheetName());
    return sheet;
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
}

} // namespace GameFont

#include "GameFont.h"

namespace GameFont {

namespace {

bool highResolution = false;

QString fontSheetPath()
{
    return highResolution ? QStringLiteral(":/images/fonthr.png") : QStringLiteral(":/images/font.png");
}

QImage &loadedFontSheet()
{
    static QImage sheet;
    return sheet;
}

} // namespace

QImage &fontSheet()
{
    QImage &sheet = loadedFontSheet();
    if (sheet.isNull())
        sheet = QImage(fontSheetPath());
    return sheet;
}

QImage &digitSheet()
{
    static QImage sheet(QStringLiteral(":/images/numbers.png"));
    return sheet;
}

void setHighResolution(bool on)
{
    // The chosen sheet is decoded when a row is first drawn, once.
    if (on == highResolution)
        return;
    highResolution = on;
    loadedFontSheet() = QImage();
}

} // namespace GameFont

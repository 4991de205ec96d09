#include "GameFont.h"

namespace GameFont {

namespace {

bool highResolution = false;

QString fontSheetPath()
{
    return highResolution ? QStringLiteral(":/images/fonthr.png") : QStringLiteral(":/images/font.png");
}

} // namespace

QImage &fontSheet()
{
    static QImage sheet;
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
    highResolution = on;
    fontSheet() = QImage(fontSheetPath());
}

} // namespace GameFont

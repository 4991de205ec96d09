#pragma once

#include <QImage>

// The sheets the slot rows are drawn from: the game font and the digits. Each is decoded
// once, on first use.
namespace GameFont {

// The chosen font sheet's name in ImageCache.
QString fontSheetName();
QImage &fontSheet();
QImage &digitSheet();
// Chooses the high-resolution font sheet or the game's own.
void setHighResolution(bool on);

} // namespace GameFont

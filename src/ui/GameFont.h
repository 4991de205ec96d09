#pragma once

#include <QImage>
#include <QRect>

// The sheets the slot rows are drawn from: the game font and the digits. Each is decoded
// once, on first use.
namespace GameFont {

QImage &fontSheet();
// A cell of the font sheet as a premultiplied image, cut once: Qt draws a cut of the indexed
// sheet through a conversion at every glyph, this copy in a single blend.
const QImage &fontCell(const QRect &area);
QImage &digitSheet();
// Chooses the high-resolution font sheet or the game's own.
void setHighResolution(bool on);

} // namespace GameFont

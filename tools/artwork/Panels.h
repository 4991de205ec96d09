#pragma once

#include "Art.h"

struct FontFiles;

// The colours of the digit sheet and the colon, by palette index: face, shadow, mid-tone
// and the transparent fourth entry.
extern const QList<QRgb> digitPalette;

// The pictures of the slot panel: background textures, digits, labels, gil mark and cursor.
Pictures drawPanelImages(const FontFiles &fonts);

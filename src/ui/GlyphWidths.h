#pragma once

#include <QtGlobal>

// Game-font advances by glyph table and glyph (character byte - 32): the pen moves twice the entry.
extern const quint8 glyphWidths[5][224];

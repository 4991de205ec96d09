#pragma once

#include "Art.h"

struct FontFiles;
struct FontSheets;

// One picture of the whole set for review: the font sheets at their size, two slot panels
// composed from the images, and every other image enlarged with its name.
QImage drawContactSheet(const Pictures &pictures, const FontSheets &sheets, const FontFiles &fonts);

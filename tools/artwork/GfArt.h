#pragma once

#include "Art.h"

// The 32 × 48 Guardian Force cards icons/gf0.png to gf16.png: one emblem per Guardian
// Force of the game's list, and gf16 for the page of miscellaneous fields.
Pictures drawGfImages();

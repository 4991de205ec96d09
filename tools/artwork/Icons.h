#pragma once

#include "Art.h"

// The program icon, the about picture, the flags, the buttons and the list icons: ability
// classes, statuses, weapons, items and the Triple Triad card.
Pictures drawIcons();

// The program icon at the sizes of the desktop's hicolor theme, each path
// "<size>x<size>/apps/<name>.png".
Pictures drawApplicationIcons(const QString &name);

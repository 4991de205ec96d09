#pragma once

#include "Art.h"

// The 64 × 96 portraits icons/perso0.png to perso15.png, one figure per character and
// companion in the order of the game's name table (11, which has no character, is a
// neutral silhouette).
Pictures drawPortraits();

#pragma once

// Qt's raster engine hands whatever it paints in 96 spans or more, such as a fill or a line
// of 96 rows, to its thread pool: the first time, that starts a thread for each part, and
// every time it wakes them and waits. For the small pictures this program paints, that costs
// far more than the painting. Painting in bands of at most this many rows keeps the work on
// the painting thread.
constexpr int SerialPaintRows = 95;

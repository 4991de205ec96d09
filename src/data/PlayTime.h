#pragma once

#include <QtGlobal>

// The play-time counter of a save, split into the three parts the program shows and joined
// back. The counter ticks frameRate times for each unit of its lowest part; the
// miscellaneous page shows the parts as minutes, seconds and frames, the slot list and the
// save's title show the first two as hours and minutes. A frame rate of 0 counts as 60, so
// that a caller that knows no rate never divides by zero.
namespace PlayTime {

constexpr quint32 DefaultFrameRate = 60;

// counter / (60 × rate).
quint32 high(quint32 counter, quint32 frameRate);
// (counter / rate) % 60.
quint32 mid(quint32 counter, quint32 frameRate);
// counter % rate.
quint32 low(quint32 counter, quint32 frameRate);
// rate × (60 × high + mid) + low; a time past 32 bits is the longest counter instead of
// wrapping round to a short one.
quint32 fromParts(quint32 high, quint32 mid, quint32 low, quint32 frameRate);
// The rate a save's counter is read at: the forced one, or the save's own when none is
// forced (0).
constexpr quint32 rateFor(quint32 forcedRate, quint32 saveRate)
{
    return forcedRate != 0 ? forcedRate : saveRate;
}

} // namespace PlayTime

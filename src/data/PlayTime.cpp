/*
 * Splits a counter into three parts by division and remainder, and joins them again: at rate 60,
 * 223385 gives 62, 3 and 5, and fromParts returns 60 × 3723 + 5.
 */
#include "PlayTime.h"

#include <limits>

namespace {

quint32 effectiveRate(quint32 frameRate)
{
    return frameRate == 0 ? PlayTime::DefaultFrameRate : frameRate;
}

} // namespace

namespace PlayTime {

quint32 high(quint32 counter, quint32 frameRate)
{
    // In 32 bits, 60 × rate would wrap for rates above 71582788.
    return quint32(counter / (60 * quint64(effectiveRate(frameRate))));
}

quint32 mid(quint32 counter, quint32 frameRate)
{
    return (counter / effectiveRate(frameRate)) % 60;
}

quint32 low(quint32 counter, quint32 frameRate)
{
    return counter % effectiveRate(frameRate);
}

quint32 fromParts(quint32 high, quint32 mid, quint32 low, quint32 frameRate)
{
    constexpr quint64 longest = std::numeric_limits<quint32>::max();
    const quint64 rate = effectiveRate(frameRate);
    // Below 2^39, and compared before the product that could pass 64 bits.
    const quint64 units = 60 * quint64(high) + mid;
    // Past this check rate × units fits 32 bits, so adding low cannot overflow 64.
    if (units > longest / rate)
        return quint32(longest);
    const quint64 counter = rate * units + low;
    return counter > longest ? quint32(longest) : quint32(counter);
}

} // namespace PlayTime

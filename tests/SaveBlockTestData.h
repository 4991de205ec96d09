#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// Bytes that look like a game save block: header and icon, counters, names, item lists,
// small records and the zero tail. Shared by the codec tests and the benchmarks.
inline QByteArray saveLikeBlock(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray block(8192, '\0');
    block.replace(0, 2, "SC");
    block[2] = char(0x11);
    block[3] = char(1);
    for (int i = 96; i < 384; ++i)
        block[i] = char(random.bounded(16) * 17);
    block[386] = char(0xFF);
    block[387] = char(0x08);
    for (int record = 0; record < 24; ++record) {
        const int base = 464 + record * 68;
        for (int i = 0; i < 12; ++i)
            block[base + i] = char(0x45 + random.bounded(52));
        for (int i = 12; i < 68; i += 4)
            block[base + i] = char(random.bounded(8));
    }
    for (int i = 3236; i < 3664; i += 2) {
        block[i] = char(random.bounded(33));
        block[i + 1] = char(random.bounded(100));
    }
    for (int i = 3808; i < 5408; ++i)
        block[i] = random.bounded(4) == 0 ? char(random.bounded(256)) : '\0';
    return block;
}

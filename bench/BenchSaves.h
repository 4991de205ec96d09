#pragma once

// Final Fantasy VIII saves for the benchmarks: a random game state under a preview that
// names a party, as a block, a slot and a full card.
#include "../tests/CardFixtures.h"
#include "../tests/SlotFixtures.h"

namespace BenchSaves {

inline QByteArray ff8Block(quint32 seed)
{
    SlotFixtures::Preview preview;
    preview.location = quint16(seed * 7 % 250);
    preview.gil = seed * 12345;
    preview.playTime = seed * 60 * 60 * 60 * 7;
    preview.level = quint8(seed * 6 % 100 + 1);
    preview.portraits[0] = quint8(seed % 8);
    preview.portraits[1] = quint8((seed + 3) % 8);
    preview.portraits[2] = quint8((seed + 5) % 8);
    QByteArray block = CardFixtures::rawFF8Block(seed);
    block.replace(SaveData::PreviewOffset, SavePreviewSize, SlotFixtures::previewBytes(preview));
    return block;
}

inline QByteArray ff8Frame()
{
    return SlotFixtures::cardFrame(SaveData::StateInUse, SaveData::RegionEurope);
}

// A raw card of 15 one-block saves.
inline QByteArray fullCard()
{
    QList<SlotFixtures::CardSlot> entries;
    for (quint32 seed = 1; seed <= 15; ++seed)
        entries.append({ ff8Frame(), ff8Block(seed) });
    return SlotFixtures::cardImage(entries);
}

} // namespace BenchSaves

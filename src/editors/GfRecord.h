#pragma once

#include "GameData.h"

#include <QtGlobal>

#include <array>

// The 68-byte record of one Guardian Force; GF g starts at GameData offset 68 × g.
namespace GfRecord {
constexpr int Count = 16;
constexpr int Size = GameDataMap::GfRecordSize;
constexpr int Name = 0;       // 12 bytes of game text padded with zero bytes
constexpr int NameSize = 12;
constexpr int Exp = 12;       // 4 bytes
constexpr int Unknown = 16;   // 1 byte nobody interprets
constexpr int Available = 17; // bit 0
constexpr int Hp = 18;        // 2 bytes
constexpr int Learned = 20;   // 16 bytes: bit id % 8 of byte Learned + id / 8
constexpr int Aps = 36;       // AP earned toward slot s at Aps + s
constexpr int Kills = 60;     // 2 bytes
constexpr int Kos = 62;       // 2 bytes
constexpr int Learning = 64;  // ability being learned, 0 = none
constexpr int Forgotten = 65; // 24 bits, bit s = slot s forgotten
constexpr int SlotCount = 22;

static_assert(Aps + SlotCount <= Kills);
static_assert(Forgotten + 3 == Size);

constexpr int offset(int gf) { return GameDataMap::GfRecords + gf * Size; }

// EXP per level: 400 for GFs 3, 6 and 9, 1000 for GF 15, 500 for the others.
constexpr int expPerLevel(int gf)
{
    if (gf == 3 || gf == 6 || gf == 9)
        return 400;
    return gf == 15 ? 1000 : 500;
}
} // namespace GfRecord

// Ability identifiers that carry a name and an AP cost: 0 to 115.
constexpr int AbilityIdCount = 116;

// The ability row of each GF: slot s of GF g learns gfAbilities[g][s].
inline constexpr std::array<std::array<quint8, GfRecord::SlotCount>, GfRecord::Count> gfAbilities{{
    {83, 84, 85, 87, 88, 91, 97, 112, 1, 48, 49, 10, 3, 12, 14, 25, 115, 4, 23, 20, 21, 22},
    {83, 84, 85, 87, 88, 23, 91, 98, 3, 45, 46, 51, 52, 12, 14, 2, 10, 26, 5, 20, 21, 22},
    {83, 84, 85, 87, 88, 89, 91, 99, 107, 42, 43, 10, 66, 1, 23, 12, 14, 27, 2, 20, 21, 22},
    {87, 88, 108, 83, 84, 85, 91, 100, 106, 48, 49, 11, 68, 23, 13, 16, 28, 79, 4, 20, 21, 22},
    {83, 84, 85, 87, 88, 89, 91, 39, 40, 41, 65, 2, 10, 5, 12, 23, 62, 29, 1, 20, 21, 22},
    {87, 88, 89, 101, 102, 1, 39, 40, 41, 4, 48, 49, 23, 8, 80, 81, 30, 58, 18, 20, 21, 22},
    {87, 88, 89, 105, 45, 46, 67, 1, 39, 40, 4, 11, 13, 16, 60, 72, 23, 18, 3, 20, 21, 22},
    {87, 88, 89, 83, 84, 85, 91, 103, 110, 51, 52, 69, 5, 14, 4, 10, 74, 31, 23, 20, 21, 22},
    {83, 84, 85, 87, 88, 89, 91, 6, 54, 55, 42, 43, 2, 12, 14, 10, 63, 32, 23, 20, 21, 22},
    {87, 88, 89, 6, 54, 55, 73, 5, 13, 16, 17, 11, 18, 2, 78, 4, 75, 8, 23, 20, 21, 22},
    {87, 88, 89, 83, 84, 85, 91, 59, 114, 51, 52, 113, 18, 10, 14, 15, 5, 33, 23, 20, 21, 22},
    {83, 84, 85, 86, 87, 88, 89, 90, 91, 71, 32, 30, 96, 109, 15, 17, 23, 10, 11, 20, 21, 22},
    {83, 84, 85, 86, 87, 88, 89, 90, 91, 58, 75, 70, 23, 82, 64, 44, 50, 104, 19, 20, 21, 22},
    {87, 88, 89, 23, 7, 56, 75, 9, 57, 29, 74, 63, 65, 66, 67, 68, 69, 64, 36, 20, 21, 22},
    {83, 84, 85, 87, 88, 89, 91, 74, 64, 63, 57, 23, 56, 92, 93, 94, 95, 34, 35, 20, 21, 22},
    {83, 84, 85, 86, 87, 88, 89, 90, 91, 111, 30, 27, 8, 6, 7, 57, 76, 37, 23, 20, 21, 22},
}};

// The AP needed to learn each ability, by identifier.
inline constexpr std::array<quint8, AbilityIdCount> abilityAPs{{
    0,   50,  50,  50,  50,  50,  120, 200, 120, 200, 160, 160, 100, 100, 130, 180, //
    130, 180, 150, 200, 1,   1,   1,   1,   0,   40,  60,  60,  100, 100, 100, 200, //
    80,  200, 100, 100, 100, 100, 0,   60,  120, 240, 60,  120, 240, 60,  120, 240, //
    60,  120, 240, 60,  120, 240, 150, 200, 150, 200, 200, 200, 200, 0,   100, 160, //
    200, 100, 100, 100, 100, 100, 250, 250, 250, 250, 150, 250, 250, 0,   200, 40,  //
    30,  100, 250, 40,  70,  140, 200, 40,  70,  140, 200, 10,  150, 150, 150, 200, //
    150, 30,  30,  30,  30,  30,  60,  30,  200, 30,  30,  30,  30,  200, 30,  30,  //
    60,  60,  120, 80,
}};

// A row or the cost table that lost an entry would shift every later value.
static_assert(abilityAPs[AbilityIdCount - 1] == 80);
constexpr bool rowsComplete()
{
    for (const auto &row : gfAbilities) {
        if (row[19] != 20 || row[20] != 21 || row[21] != 22)
            return false;
    }
    return true;
}
static_assert(rowsComplete());

// The first slot of GF gf's row that learns id, or -1 when the row lacks it.
constexpr int abilitySlot(int gf, int id)
{
    if (gf < 0 || gf >= GfRecord::Count)
        return -1;
    for (int slot = 0; slot < GfRecord::SlotCount; ++slot) {
        if (gfAbilities[std::size_t(gf)][std::size_t(slot)] == id)
            return slot;
    }
    return -1;
}

// The AP cost of id; identifiers beyond the table cost nothing.
constexpr int abilityCost(int id)
{
    return id >= 0 && id < AbilityIdCount ? abilityAPs[std::size_t(id)] : 0;
}

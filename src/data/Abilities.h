#pragma once

#include "records/GfRecord.h"

#include <QtGlobal>

#include <array>

// The game's ability tables: what each ability costs, what class it is, and which
// abilities the row of each Guardian Force learns.
namespace Abilities {

// Ability identifiers that carry a name and an AP cost: 0 to 115.
constexpr int Count = 116;
constexpr int LastId = Count - 1;

// Slot s of GF g learns gfRows[g][s].
inline constexpr std::array<std::array<quint8, GfRecord::SlotCount>, GfRecord::Count> gfRows { {
    { 83, 84, 85, 87, 88, 91, 97, 112, 1, 48, 49, 10, 3, 12, 14, 25, 115, 4, 23, 20, 21, 22 },
    { 83, 84, 85, 87, 88, 23, 91, 98, 3, 45, 46, 51, 52, 12, 14, 2, 10, 26, 5, 20, 21, 22 },
    { 83, 84, 85, 87, 88, 89, 91, 99, 107, 42, 43, 10, 66, 1, 23, 12, 14, 27, 2, 20, 21, 22 },
    { 87, 88, 108, 83, 84, 85, 91, 100, 106, 48, 49, 11, 68, 23, 13, 16, 28, 79, 4, 20, 21, 22 },
    { 83, 84, 85, 87, 88, 89, 91, 39, 40, 41, 65, 2, 10, 5, 12, 23, 62, 29, 1, 20, 21, 22 },
    { 87, 88, 89, 101, 102, 1, 39, 40, 41, 4, 48, 49, 23, 8, 80, 81, 30, 58, 18, 20, 21, 22 },
    { 87, 88, 89, 105, 45, 46, 67, 1, 39, 40, 4, 11, 13, 16, 60, 72, 23, 18, 3, 20, 21, 22 },
    { 87, 88, 89, 83, 84, 85, 91, 103, 110, 51, 52, 69, 5, 14, 4, 10, 74, 31, 23, 20, 21, 22 },
    { 83, 84, 85, 87, 88, 89, 91, 6, 54, 55, 42, 43, 2, 12, 14, 10, 63, 32, 23, 20, 21, 22 },
    { 87, 88, 89, 6, 54, 55, 73, 5, 13, 16, 17, 11, 18, 2, 78, 4, 75, 8, 23, 20, 21, 22 },
    { 87, 88, 89, 83, 84, 85, 91, 59, 114, 51, 52, 113, 18, 10, 14, 15, 5, 33, 23, 20, 21, 22 },
    { 83, 84, 85, 86, 87, 88, 89, 90, 91, 71, 32, 30, 96, 109, 15, 17, 23, 10, 11, 20, 21, 22 },
    { 83, 84, 85, 86, 87, 88, 89, 90, 91, 58, 75, 70, 23, 82, 64, 44, 50, 104, 19, 20, 21, 22 },
    { 87, 88, 89, 23, 7, 56, 75, 9, 57, 29, 74, 63, 65, 66, 67, 68, 69, 64, 36, 20, 21, 22 },
    { 83, 84, 85, 87, 88, 89, 91, 74, 64, 63, 57, 23, 56, 92, 93, 94, 95, 34, 35, 20, 21, 22 },
    { 83, 84, 85, 86, 87, 88, 89, 90, 91, 111, 30, 27, 8, 6, 7, 57, 76, 37, 23, 20, 21, 22 },
} };

// The AP needed to learn each ability, by identifier, sixteen a line.
// clang-format off
inline constexpr std::array<quint8, Count> costs { {
    0,   50,  50,  50,  50,  50,  120, 200, 120, 200, 160, 160, 100, 100, 130, 180,
    130, 180, 150, 200, 1,   1,   1,   1,   0,   40,  60,  60,  100, 100, 100, 200,
    80,  200, 100, 100, 100, 100, 0,   60,  120, 240, 60,  120, 240, 60,  120, 240,
    60,  120, 240, 60,  120, 240, 150, 200, 150, 200, 200, 200, 200, 0,   100, 160,
    200, 100, 100, 100, 100, 100, 250, 250, 250, 250, 150, 250, 250, 0,   200, 40,
    30,  100, 250, 40,  70,  140, 200, 40,  70,  140, 200, 10,  150, 150, 150, 200,
    150, 30,  30,  30,  30,  30,  60,  30,  200, 30,  30,  30,  30,  200, 30,  30,
    60,  60,  120, 80,
} };
// clang-format on

// A row or the cost table that lost an entry would shift every later value.
static_assert(costs[LastId] == 80);
constexpr bool rowsComplete()
{
    for (const auto &row : gfRows) {
        if (row[19] != 20 || row[20] != 21 || row[21] != 22)
            return false;
    }
    return true;
}
static_assert(rowsComplete());

// The first slot of GF gf's row that learns id, or -1 when the row lacks it (or there is
// no such GF).
constexpr int slotOf(int gf, int id)
{
    if (gf < 0 || gf >= GfRecord::Count)
        return -1;
    for (int slot = 0; slot < GfRecord::SlotCount; ++slot) {
        if (gfRows[std::size_t(gf)][std::size_t(slot)] == id)
            return slot;
    }
    return -1;
}

// The AP cost of id; identifiers beyond the table cost nothing.
constexpr int cost(int id)
{
    return id >= 0 && id < Count ? costs[std::size_t(id)] : 0;
}

// The class of an ability identifier: 1 commands, 2 stat and character abilities, 3 party
// abilities, 4 GF abilities, 5 menu abilities, 0 anything else.
constexpr int type(int id)
{
    if (id >= 20 && id <= 38)
        return 1;
    if (id >= 39 && id <= 77)
        return 2;
    if (id >= 78 && id <= 82)
        return 3;
    if (id >= 83 && id <= 91)
        return 4;
    if (id >= 92 && id <= 120)
        return 5;
    return 0;
}

} // namespace Abilities

#pragma once

#include "ByteField.h"

#include <array>

// The top-level map of GameData: where each region lies. The records name the fields
// inside the regions; the hexadecimal page shows some regions whole.
namespace GameDataRegions {

constexpr int GfCount = 16;
constexpr int GfSize = 68;
constexpr int CharacterCount = 8;
constexpr int CharacterSize = 152;

constexpr ByteField gfRecords { GameBlock::GameData, 0, 1088 };
constexpr ByteField characterRecords { GameBlock::GameData, 1088, 1216 };
constexpr ByteField unknown { GameBlock::GameData, 2304, 400 }; // no page interprets it
constexpr ByteField configuration { GameBlock::GameData, 2704, 20 };
constexpr ByteField misc1 { GameBlock::GameData, 2724, 32 };
constexpr ByteField limitBreaks { GameBlock::GameData, 2756, 16 };
constexpr ByteField items { GameBlock::GameData, 2772, 428 };
constexpr ByteField misc2 { GameBlock::GameData, 3200, 144 };
constexpr ByteField fieldData { GameBlock::GameData, 3344, 1536 }; // Triple Triad data among others
constexpr ByteField chocoboWorld { GameBlock::GameData, 4880, 64 };

// In block order.
constexpr std::array<ByteField, 10> all { gfRecords, characterRecords, unknown, configuration, misc1,
    limitBreaks, items, misc2, fieldData, chocoboWorld };

constexpr bool tilesGameData()
{
    int next = 0;
    for (const ByteField &region : all) {
        if (region.offset != next)
            return false;
        next = region.end();
    }
    return next == GameDataSize;
}
static_assert(tilesGameData(), "the regions follow each other and fill the whole block");
static_assert(gfRecords.size == GfCount * GfSize);
static_assert(characterRecords.size == CharacterCount * CharacterSize);

} // namespace GameDataRegions

#pragma once

#include <QByteArray>

// The two game blocks of a Final Fantasy VIII save, held as their exact bytes.
// The edit view keeps one copy of each and hands the pages pointers to them.
using SavePreview = QByteArray;
using GameData = QByteArray;

constexpr int SavePreviewSize = 76;
constexpr int GameDataSize = 4944;

// Top-level map of GameData; the pages own the inner layouts.
namespace GameDataMap {
constexpr int GfRecords = 0;          // 16 records of 68 bytes
constexpr int GfRecordSize = 68;
constexpr int CharacterRecords = 1088; // 8 records of 152 bytes
constexpr int CharacterRecordSize = 152;
constexpr int Unknown = 2304;          // 400 bytes no page interprets
constexpr int Configuration = 2704;    // 20 bytes
constexpr int Misc1 = 2724;            // 32 bytes
constexpr int Party = 2724;            // 3 character indexes, above 7 = empty place
constexpr int GrieverName = 2732;      // 12 bytes of game text
constexpr int Gil = 2748;              // 4 bytes
constexpr int LimitBreaks = 2756;      // 16 bytes
constexpr int Items = 2772;            // battle order (32 bytes), then 198 entries of 2 bytes
constexpr int ItemEntries = 2804;
constexpr int Misc2 = 3200;            // 144 bytes
constexpr int PlayTime = 3200;         // 4 bytes, frames
constexpr int FieldData = 3344;        // 1536 bytes, Triple Triad data among them
constexpr int ChocoboWorld = 4880;     // 64 bytes
} // namespace GameDataMap

static_assert(GameDataMap::GfRecords + 16 * GameDataMap::GfRecordSize == GameDataMap::CharacterRecords);
static_assert(GameDataMap::CharacterRecords + 8 * GameDataMap::CharacterRecordSize == GameDataMap::Unknown);
static_assert(GameDataMap::ChocoboWorld + 64 == GameDataSize);

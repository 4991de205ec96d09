#pragma once

#include "ByteField.h"
#include "records/GameDataRegions.h"
#include "records/ItemRecord.h"
#include "records/MiscRecord.h"

#include <QByteArray>

// The two game blocks of a Final Fantasy VIII save, held as their exact bytes.
// The edit view holds one editable copy of each in its edit session.
using SavePreview = QByteArray;
using GameData = QByteArray;

// The regions and a few fields as plain offsets, for the pages that still read the blocks
// through Bytes at an offset.
namespace GameDataMap {
constexpr int GfRecords = GameDataRegions::gfRecords.offset;
constexpr int GfRecordSize = GameDataRegions::GfSize;
constexpr int CharacterRecords = GameDataRegions::characterRecords.offset;
constexpr int CharacterRecordSize = GameDataRegions::CharacterSize;
constexpr int Unknown = GameDataRegions::unknown.offset;
constexpr int Configuration = GameDataRegions::configuration.offset;
constexpr int Misc1 = GameDataRegions::misc1.offset;
constexpr int Party = MiscRecord::party(0).offset;
constexpr int GrieverName = MiscRecord::grieverName().offset;
constexpr int Gil = MiscRecord::gil().offset;
constexpr int LimitBreaks = GameDataRegions::limitBreaks.offset;
constexpr int Items = GameDataRegions::items.offset;
constexpr int ItemEntries = ItemRecord::inventory().offset;
constexpr int Misc2 = GameDataRegions::misc2.offset;
constexpr int PlayTime = MiscRecord::playTime().offset;
constexpr int FieldData = GameDataRegions::fieldData.offset;
constexpr int ChocoboWorld = GameDataRegions::chocoboWorld.offset;
} // namespace GameDataMap

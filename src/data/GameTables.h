#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Game tables that go with identifiers the save stores, for the pages to show.
namespace GameTables {

// Item identifiers 1 to 198 have names and icons; 0 is the empty slot.
constexpr int NamedItemCount = 199;

// Icon number 0 to 6 of an item identifier, the class of item the game's menus draw.
int itemIconNumber(int id);

// The name of an item identifier from Data::items; identifiers beyond the list show as
// their number.
QString itemName(int id);

// The two card owner codes that are no place.
constexpr qint16 CardLocationUsed = -1; // the rare card was used up
constexpr qint16 CardLocationSquall = -2; // the player's own deck

// Rare card owner code (0 to 255) -> index into Data::locations, or one of the two codes above.
extern const std::array<qint16, 256> cardLocations;

} // namespace GameTables

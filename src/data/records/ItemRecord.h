#pragma once

#include "ByteField.h"

// The items region: the order of the battle items in the battle item menu, then the
// inventory slots.
class ItemRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    static constexpr int BattleItemCount = 32; // item identifiers 1 to 32
    static constexpr int SlotCount = 198;
    static constexpr int SlotSize = 2; // item identifier (0 = empty), then quantity

    ItemRecord() = delete;

    static constexpr ByteField battleOrder() { return bytes(2772, BattleItemCount); }
    // The position (0 = first) of battle item 1 to 32 in the menu.
    static constexpr U8Field battlePosition(int item)
    {
        return u8(FieldLayout::entry(battleOrder().offset, item - 1, BattleItemCount));
    }
    static constexpr ByteField inventory() { return bytes(2804, SlotCount * SlotSize); }
    static constexpr U8Field slotItem(int slot)
    {
        return u8(FieldLayout::entry(2804, slot, SlotCount, SlotSize));
    }
    static constexpr U8Field slotQuantity(int slot)
    {
        return u8(FieldLayout::entry(2805, slot, SlotCount, SlotSize));
    }
};

static_assert(ItemRecord::battleOrder().end() == ItemRecord::inventory().offset);

#pragma once

#include "ByteField.h"
#include "records/GameDataRegions.h"

// The 152-byte record of playable character c (0 to 7, the index into Data::names). A
// character number outside 0 to 7 has no record: all its fields are invalid.
class CharacterRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    static constexpr int Count = GameDataRegions::CharacterCount;
    static constexpr int Size = GameDataRegions::CharacterSize;
    static constexpr int StatBonusCount = 6; // vigour, defence, magic, spirit, speed, luck
    static constexpr int MagicSlots = 32;
    static constexpr int CommandCount = 3;
    static constexpr int AbilityCount = 4;
    static constexpr int GfCount = GameDataRegions::GfCount;
    // HP, vigour, defence, magic, spirit, speed, evade, hit, luck.
    static constexpr int StatJunctionCount = 9;
    static constexpr int DefenceJunctionCount = 4;
    static constexpr int StatusCount = 8;
    static constexpr quint32 ExpPerLevel = 1000;
    // A compatibility is stored as this value minus the compatibility.
    static constexpr int CompatibilityBase = 6000;

    constexpr explicit CharacterRecord(int character)
        : base(FieldLayout::entry(GameDataRegions::characterRecords.offset, character, Count, Size))
    {
    }

    constexpr ByteField record() const { return bytes(in(0), Size); }
    constexpr U16Field currentHp() const { return u16(in(0)); }
    constexpr U16Field hpBonus() const { return u16(in(2)); }
    constexpr U32Field exp() const { return u32(in(4)); }
    constexpr U8Field model() const { return u8(in(8)); } // also the portrait number
    constexpr U8Field weapon() const { return u8(in(9)); }
    constexpr U8Field statBonus(int k) const { return u8(entry(10, k, StatBonusCount)); }
    // Slot s of the magic stock: magic identifier, then quantity.
    constexpr ByteField magicStock() const { return bytes(in(16), 2 * MagicSlots); }
    constexpr U8Field magicId(int slot) const { return u8(entry(16, slot, MagicSlots, 2)); }
    constexpr U8Field magicQuantity(int slot) const { return u8(entry(17, slot, MagicSlots, 2)); }
    constexpr U8Field command(int k) const { return u8(entry(80, k, CommandCount)); } // ability identifiers
    constexpr U8Field command4() const { return u8(in(83)); } // not interpreted
    constexpr U8Field ability(int k) const { return u8(entry(84, k, AbilityCount)); }
    // Bit g set: GF g junctioned.
    constexpr U16Field junctionedGfs() const { return u16(in(88)); }
    constexpr BitField junctionedGf(int gf) const { return bitOfRun(junctionedGfs(), gf, GfCount); }
    constexpr U8Field unknown1() const { return u8(in(90)); }
    constexpr U8Field costume() const { return u8(in(91)); }
    // Magic identifiers junctioned to the stats, to attack and to defence.
    constexpr U8Field statJunction(int k) const { return u8(entry(92, k, StatJunctionCount)); }
    constexpr U8Field elementalAttack() const { return u8(in(101)); }
    constexpr U8Field mentalAttack() const { return u8(in(102)); }
    constexpr U8Field elementalDefence(int k) const { return u8(entry(103, k, DefenceJunctionCount)); }
    constexpr U8Field mentalDefence(int k) const { return u8(entry(107, k, DefenceJunctionCount)); }
    constexpr U8Field unknown2() const { return u8(in(111)); }
    constexpr U16Field compatibility(int gf) const { return u16(entry(112, gf, GfCount, 2)); }
    constexpr U16Field kills() const { return u16(in(144)); }
    constexpr U16Field kos() const { return u16(in(146)); }
    // Bit 0 available, bits 1 and 2 the two locks of the party menu, bits 3 to 7 unknown.
    constexpr U8Field flags() const { return u8(in(148)); }
    constexpr BitField available() const { return bits(flags(), 0, 1); }
    constexpr BitField lock1() const { return bits(flags(), 1, 1); }
    constexpr BitField lock2() const { return bits(flags(), 2, 1); }
    constexpr BitField unknown5() const { return bits(flags(), 3, 5); }
    constexpr U8Field unknown3() const { return u8(in(149)); }
    // One bit per persistent status, from death (bit 0) to zombie (bit 6); bit 7 has no name.
    constexpr U8Field statuses() const { return u8(in(150)); }
    constexpr BitField status(int k) const { return bitOfRun(statuses(), k, StatusCount); }
    constexpr U8Field unknown4() const { return u8(in(151)); }

private:
    constexpr int in(int inner) const { return FieldLayout::inRecord(base, inner); }
    constexpr int entry(int inner, int index, int count, int stride = 1) const
    {
        return FieldLayout::entry(in(inner), index, count, stride);
    }

    int base;
};

static_assert(
    CharacterRecord(0).unknown4().end() == GameDataRegions::characterRecords.offset + CharacterRecord::Size);
static_assert(
    CharacterRecord(CharacterRecord::Count - 1).record().end() == GameDataRegions::characterRecords.end());

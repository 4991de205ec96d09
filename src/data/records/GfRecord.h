#pragma once

#include "ByteField.h"
#include "records/GameDataRegions.h"

// The 68-byte record of Guardian Force gf (0 to 15, the index into Data::gfnames). A GF
// number outside 0 to 15 has no record: all its fields are invalid.
class GfRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    static constexpr int Count = GameDataRegions::GfCount;
    static constexpr int Size = GameDataRegions::GfSize;
    static constexpr int SlotCount = 22; // the abilities of the GF's own row
    static constexpr int AbilityBits = 128; // learned bits, one per ability identifier

    // The EXP of one level of GF gf: 400 for GFs 3, 6 and 9, 1000 for GF 15, 500 for the others.
    static constexpr quint32 expPerLevel(int gf)
    {
        if (gf == 3 || gf == 6 || gf == 9)
            return 400;
        return gf == 15 ? 1000 : 500;
    }

    constexpr explicit GfRecord(int gf)
        : base(FieldLayout::entry(GameDataRegions::gfRecords.offset, gf, Count, Size))
    {
    }

    constexpr ByteField record() const { return at(0, Size); }
    constexpr ByteField name() const { return at(0, FieldLayout::NameSize); }
    constexpr U32Field exp() const { return u32(in(12)); }
    constexpr U8Field unknown() const { return u8(in(16)); }
    // The game writes the byte as 0 or 1.
    constexpr BitField available() const { return bits(u8(in(17)), 0, 1); }
    constexpr U16Field hp() const { return u16(in(18)); }
    // Ability id is learned when bit id of the run is set.
    constexpr ByteField learnedAbilities() const { return at(20, AbilityBits / 8); }
    constexpr BitField learnedAbility(int id) const { return bitOfRun(learnedAbilities(), id, AbilityBits); }
    // AP earned toward slot s of the GF's ability row; bytes 58 and 59 are not used.
    constexpr U8Field ap(int slot) const { return u8(FieldLayout::entry(in(36), slot, SlotCount)); }
    constexpr U16Field kills() const { return u16(in(60)); }
    constexpr U16Field kos() const { return u16(in(62)); }
    constexpr U8Field learning() const { return u8(in(64)); } // ability being learned, 0 = none
    // Bit s of the 24-bit run set: slot s forgotten.
    constexpr ByteField forgottenSlots() const { return at(65, 3); }
    constexpr BitField forgottenSlot(int slot) const { return bitOfRun(forgottenSlots(), slot, SlotCount); }

private:
    constexpr int in(int inner) const { return FieldLayout::inRecord(base, inner); }
    constexpr ByteField at(int inner, int size) const { return bytes(in(inner), size); }

    int base;
};

static_assert(GfRecord(0).forgottenSlots().end() == GfRecord::Size);
static_assert(GfRecord(GfRecord::Count - 1).record().end() == GameDataRegions::gfRecords.end());
static_assert(GfRecord(0).ap(GfRecord::SlotCount - 1).end() <= GfRecord(0).kills().offset);

#pragma once

#include "ByteField.h"

// The loose fields of the two miscellaneous blocks and of the field data: parties, names,
// money, time, counters, the shared flag byte and the tutorial menu.
class MiscRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    static constexpr int PartySize = 3;
    static constexpr int TutorialEntryCount = 128;

    MiscRecord() = delete;

    // Character indexes 0 to 7 of the party of the menus; a higher value is an empty place.
    static constexpr U8Field party(int k) { return u8(FieldLayout::entry(2724, k, PartySize)); }
    static constexpr U32Field unknown1() { return u32(2728); }
    static constexpr ByteField grieverName() { return bytes(2732, FieldLayout::NameSize); }
    static constexpr U16Field unknown2() { return u16(2744); }
    static constexpr U16Field unknown3() { return u16(2746); }
    static constexpr U32Field gil() { return u32(2748); }
    static constexpr U32Field unknown4() { return u32(2752); }

    static constexpr U32Field playTime() { return u32(3200); } // frames of the save's frame rate
    static constexpr U32Field countdown() { return u32(3204); }
    static constexpr U32Field battlesWon() { return u32(3212); }
    static constexpr U16Field battlesFled() { return u16(3218); }
    static constexpr U16Field tomberryKills() { return u16(3224); }
    static constexpr U8Field tomberrySrDefeated() { return u8(3228); }
    // Bits that three pages show: the dream, three Guardian Forces and two of Rinoa's
    // limit-break settings. Bits 6 and 7 are not interpreted.
    static constexpr U8Field sharedFlags() { return u8(3282); }
    static constexpr BitField mainPartyOnly() { return bits(sharedFlags(), 0, 1); } // the dream with Laguna
    static constexpr BitField odin() { return bits(sharedFlags(), 1, 1); }
    static constexpr BitField phoenix() { return bits(sharedFlags(), 2, 1); }
    static constexpr BitField gilgamesh() { return bits(sharedFlags(), 3, 1); }
    static constexpr BitField angeloDisabled() { return bits(sharedFlags(), 4, 1); }
    static constexpr BitField canonisationEnabled() { return bits(sharedFlags(), 5, 1); }
    // Bit n set: entry n of the tutorial menu unlocked.
    static constexpr ByteField tutorial() { return bytes(3283, TutorialEntryCount / 8); }
    static constexpr BitField tutorialEntry(int n) { return bitOfRun(tutorial(), n, TutorialEntryCount); }
    static constexpr U8Field seedTestLevel() { return u8(3299); }
    // Character indexes 0 to 10 of the party on screen; 255 is an empty place.
    static constexpr U8Field screenParty(int k) { return u8(FieldLayout::entry(3304, k, PartySize)); }

    static constexpr U32Field steps() { return u32(3348); }
    static constexpr U16Field seedExp() { return u16(3360); } // the SeeD level is this divided by 100
};

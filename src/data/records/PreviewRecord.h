#pragma once

#include "ByteField.h"
#include "records/MiscRecord.h"

// The fields of SavePreview, the description that the game's save screen shows. Bytes 4 to
// 7 and 72 to 75 are not interpreted. SaveData::save() refreshes the leader, the gil and
// the play time from GameData; the pages edit the names.
class PreviewRecord : private FieldLayout::BlockFields<GameBlock::Preview>
{
public:
    static constexpr int PortraitCount = MiscRecord::PartySize;
    static constexpr quint8 NoPortrait = 0xFF; // an empty place of the party

    enum Name { Squall, Rinoa, Angelo, Boko };

    PreviewRecord() = delete;

    static constexpr U16Field location() { return u16(0); } // index into Data::locations
    static constexpr U16Field leaderHp() { return u16(2); }
    static constexpr U32Field gil() { return u32(8); }
    static constexpr U32Field playTime() { return u32(12); } // frames
    static constexpr U8Field leaderLevel() { return u8(16); }
    // The portrait of party place k, in party order.
    static constexpr U8Field portrait(int k) { return u8(FieldLayout::entry(17, k, PortraitCount)); }
    static constexpr ByteField name(Name who)
    {
        return bytes(FieldLayout::entry(20, who, Boko + 1, FieldLayout::NameSize), FieldLayout::NameSize);
    }
    static constexpr U32Field disc() { return u32(68); } // disc number minus one
};

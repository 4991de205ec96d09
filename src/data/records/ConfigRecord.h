#pragma once

#include "ByteField.h"
#include "records/GameDataRegions.h"

// The game's options kept in the save: the 20 bytes of the configuration region.
class ConfigRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    static constexpr int KeyCount = 13; // twelve game actions, then "Pause"
    static constexpr int PauseKey = 12;

    ConfigRecord() = delete;

    // Speeds from 0, the fastest, to 4.
    static constexpr U8Field battleSpeed() { return u8(2704); }
    static constexpr U8Field battleMessageSpeed() { return u8(2705); }
    static constexpr U8Field fieldMessageSpeed() { return u8(2706); }
    static constexpr U8Field analogueLevel() { return u8(2707); } // 0 to 100, also the volume
    static constexpr U8Field flags() { return u8(2708); }
    static constexpr BitField atbWait() { return bits(flags(), 0, 1); }
    static constexpr BitField mono() { return bits(flags(), 1, 1); }
    static constexpr BitField cursorMemory() { return bits(flags(), 2, 1); }
    static constexpr BitField unknown1() { return bits(flags(), 3, 1); }
    static constexpr BitField unknown2() { return bits(flags(), 4, 1); }
    static constexpr BitField customKeys() { return bits(flags(), 5, 1); }
    static constexpr BitField vibration() { return bits(flags(), 6, 1); }
    static constexpr BitField sticksSwapped() { return bits(flags(), 7, 1); }
    static constexpr U8Field scan() { return u8(2709); } // 0 once, any other value always
    static constexpr U8Field cameraSpeed() { return u8(2710); }
    static constexpr U8Field key(int k) { return u8(FieldLayout::entry(2711, k, KeyCount)); }
};

static_assert(ConfigRecord::key(ConfigRecord::KeyCount - 1).end() == GameDataRegions::configuration.end());

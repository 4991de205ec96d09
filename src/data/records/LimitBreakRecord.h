#pragma once

#include "ByteField.h"

// The limit-break data: the learned limit breaks of Quistis, Zell, Irvine and Selphie, the
// techniques of Rinoa's companion (the region at 2756), and Squall's two settings in the
// second miscellaneous block. Bits 4 and 5 of the shared flag byte are MiscRecord's.
class LimitBreakRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    static constexpr int QuistisLimitCount = 16; // Data::quistisLimits
    static constexpr int ZellLimitCount = 10; // Data::zellLimits; bits 10 to 15 are not used
    static constexpr int IrvineLimitCount = 8; // Data::irvineLimits
    static constexpr int SelphieLimitCount = 6; // Data::magic from "Joobu"; bits 6 and 7 are not used
    static constexpr int CompanionTechniqueCount = 8; // Data::rinoaLimits

    LimitBreakRecord() = delete;

    // Bit k set: limit break k learned.
    static constexpr U16Field quistisLimits() { return u16(2756); }
    static constexpr BitField quistisLimit(int k) { return bitOfRun(quistisLimits(), k, QuistisLimitCount); }
    static constexpr U16Field zellLimits() { return u16(2758); }
    static constexpr BitField zellLimit(int k) { return bitOfRun(zellLimits(), k, ZellLimitCount); }
    static constexpr U8Field irvineLimits() { return u8(2760); }
    static constexpr BitField irvineLimit(int k) { return bitOfRun(irvineLimits(), k, IrvineLimitCount); }
    static constexpr U8Field selphieLimits() { return u8(2761); }
    static constexpr BitField selphieLimit(int k) { return bitOfRun(selphieLimits(), k, SelphieLimitCount); }

    // Bit k of each: technique k completed, known.
    static constexpr U8Field companionCompleted() { return u8(2762); }
    static constexpr BitField companionCompleted(int k)
    {
        return bitOfRun(companionCompleted(), k, CompanionTechniqueCount);
    }
    static constexpr U8Field companionKnown() { return u8(2763); }
    static constexpr BitField companionKnown(int k)
    {
        return bitOfRun(companionKnown(), k, CompanionTechniqueCount);
    }
    // Points still needed to learn technique k.
    static constexpr U8Field companionPoints(int k)
    {
        return u8(FieldLayout::entry(2764, k, CompanionTechniqueCount));
    }

    // 1 on, 0 off; read through bit 0.
    static constexpr U8Field gunbladeAuto() { return u8(3280); }
    // Bit 7 set: indicator off; otherwise bits 0 to 6 are its setting.
    static constexpr U8Field renzokukenIndicator() { return u8(3281); }
    static constexpr BitField renzokukenIndicatorOff() { return bits(renzokukenIndicator(), 7, 1); }
    static constexpr BitField renzokukenIndicatorSetting() { return bits(renzokukenIndicator(), 0, 7); }
};

#pragma once

#include "ByteField.h"

// The card game's data inside the field data: the rules of the regions and the last games,
// its counters and states, and the card collection.
class TripleTriadRecord : private FieldLayout::BlockFields<GameBlock::GameData>
{
public:
    // Balamb, Galbadia, Trabia, Centra, Dollet, Horizon, Lunar Gate, Esthar; the bytes that
    // name a region store 1 to 8 for them.
    static constexpr int RegionCount = 8;
    // Open, Same, Plus, Random, Sudden death, Trial, Same wall, Elemental.
    static constexpr int RuleCount = 8;
    static constexpr int LastGameCount = 2;
    static constexpr int OrdinaryCardCount = 77; // Data::cards 0 to 76
    static constexpr int RareCardCount = 33; // Data::cards 77 to 109
    static constexpr quint8 OwnerSquall = 240; // the player's own deck

    TripleTriadRecord() = delete;

    // Bit r set: rule r in force in region or last game.
    static constexpr U8Field regionRules(int region)
    {
        return u8(FieldLayout::entry(3616, region, RegionCount));
    }
    // Rule k of a rules byte of a region or a last game.
    static constexpr BitField rule(U8Field rules, int k) { return bitOfRun(rules, k, RuleCount); }
    // Bits 3 to 7 of the trade byte are not interpreted.
    static constexpr U8Field regionTrade(int region)
    {
        return u8(FieldLayout::entry(3624, region, RegionCount));
    }
    // None, One, Diff, Direct, All; 5 to 7 have no name.
    static constexpr BitField tradeRule(int region) { return bits(regionTrade(region), 0, 3); }
    static constexpr U8Field lastRules(int game) { return u8(FieldLayout::entry(3632, game, LastGameCount)); }
    static constexpr U8Field lastRegion(int game)
    {
        return u8(FieldLayout::entry(3634, game, LastGameCount));
    }
    // 1 to 8: Balamb, Deling City, Shumi village, Winhill, Dollet, Horizon, Lunar Gate,
    // Esthar City.
    static constexpr U8Field queenLocation() { return u8(3639); }
    static constexpr U8Field currentRegion() { return u8(3640); }
    static constexpr U8Field tradeRuleIndicator() { return u8(3641); }
    static constexpr U8Field degeneration() { return u8(3642); }
    // How far the special cards have been made: 0 MiniMog, 1 Tauros, 2 Chicobo, 3 Alexander,
    // 4 Helltrain, 5 all of them.
    static constexpr U8Field specialCardsMade() { return u8(3644); }

    static constexpr ByteField ordinaryCards() { return bytes(4752, OrdinaryCardCount); }
    static constexpr U8Field card(int c)
    {
        return u8(FieldLayout::entry(ordinaryCards().offset, c, OrdinaryCardCount));
    }
    static constexpr BitField cardKnown(int c) { return bits(card(c), 7, 1); }
    static constexpr BitField cardCopies(int c) { return bits(card(c), 0, 7); }
    // The owner code of rare card j: OwnerSquall, 0 for a used card, or a place.
    static constexpr U8Field rareCardOwner(int j) { return u8(FieldLayout::entry(4829, j, RareCardCount)); }
    static constexpr ByteField rareCardsKnown() { return bytes(4862, (RareCardCount + 7) / 8); }
    static constexpr BitField rareCardKnown(int j) { return bitOfRun(rareCardsKnown(), j, RareCardCount); }
    static constexpr U16Field gamesPlayed() { return u16(4868); }
};

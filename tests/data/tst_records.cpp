/*
 * Checks the record classes that name the fields of a save: where a field lies, which indexes give
 * no field, and how reads and writes go through one. Tables of plain numbers give the expected
 * block, offset, size or mask for chosen fields. Catalogue instead calls the accessors over their
 * index ranges, and two tests compare its entries with one another and with the regions of the
 * data. A field is a place and holds no data, so the layout tests need no save; Fields::read and
 * Fields::write bring a field and a block of bytes together.
 */
#include "FieldFormatting.h"
#include "GameData.h"

#include "records/CharacterRecord.h"
#include "records/ChocoboWorldRecord.h"
#include "records/ConfigRecord.h"
#include "records/GameDataRegions.h"
#include "records/GfRecord.h"
#include "records/ItemRecord.h"
#include "records/LimitBreakRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"
#include "records/StoredNames.h"
#include "records/TripleTriadRecord.h"

#include <QHash>
#include <QList>
#include <QTest>

#include <functional>
#include <limits>
#include <utility>

namespace {

// Offsets count from the start of their own block, so byte 20 of P and byte 20 of G are different
// bytes. An offset in the tables below means nothing without its block.
constexpr GameBlock P = GameBlock::Preview;
constexpr GameBlock G = GameBlock::GameData;

// One named field of the catalogue below: the bytes it covers, and for a bit field its
// bits (0xFF for a byte field).
struct Entry
{
    QByteArray owner;
    QByteArray name;
    ByteField bytes;
    quint8 mask = 0xFF;
    // Tells a byte field from a bit field that takes up its whole byte, which a mask of 0xFF alone
    // could not do. For a byte field the mask plays no part in holds and overlap: it owns all bits
    // of its bytes.
    bool isBits = false;
};

// Every field every record names, with every index it accepts.
class Catalogue
{
public:
    // The list is complete once the constructor ends, so a position in entries can stand for a
    // field in the tests. An accessor added to a record has to be added by hand to the function
    // for that record too; otherwise the two catalogue tests do not see it.
    Catalogue()
    {
        addPreview();
        for (int g = 0; g < GfRecord::Count; ++g)
            addGf(g);
        for (int c = 0; c < CharacterRecord::Count; ++c)
            addCharacter(c);
        addLimitBreaks();
        addItems();
        addTripleTriad();
        addMisc();
        addConfig();
        add("ChocoboWorldRecord", "bytes", ChocoboWorldRecord::bytes());
        // Stored name ids have gaps: the tables below expect a field for 0, 4, 12, 14 and 15 and
        // none for 1 and 16. Ids without a field are left out here, because everyByteHasOneOwner
        // fails on an invalid entry.
        for (int id = 0; id < 256; ++id) {
            if (StoredNames::field(id).isValid())
                add("StoredNames", "field " + QByteArray::number(id), StoredNames::field(id));
        }
    }

    QList<Entry> entries;

private:
    void add(const QByteArray &owner, const QByteArray &name, const ByteField &field)
    {
        entries.append({ owner, name, field, 0xFF, false });
    }
    // A bit field is entered as its one byte plus a mask, so it can be compared with the byte
    // field covering the same byte. For the second lock of character 2 that is byte 1540 with mask
    // 0x04.
    void add(const QByteArray &owner, const QByteArray &name, const BitField &field)
    {
        entries.append({ owner, name, field.byte, field.mask(), true });
    }
    // The caller has to name Field, as in addEach<ByteField>, because a lambda does not let the
    // compiler deduce the type of a std::function. Naming it also turns the results into one
    // common type and picks the matching add. Entries are numbered from 0, so a GF gets "ap 0" to
    // "ap 21".
    template <typename Field>
    void addEach(
        const QByteArray &owner, const QByteArray &name, int count, const std::function<Field(int)> &field)
    {
        for (int k = 0; k < count; ++k)
            add(owner, name + ' ' + QByteArray::number(k), field(k));
    }

    void addPreview()
    {
        const QByteArray o = "PreviewRecord";
        add(o, "location", PreviewRecord::location());
        add(o, "leaderHp", PreviewRecord::leaderHp());
        add(o, "gil", PreviewRecord::gil());
        add(o, "playTime", PreviewRecord::playTime());
        add(o, "leaderLevel", PreviewRecord::leaderLevel());
        addEach<ByteField>(
            o, "portrait", PreviewRecord::PortraitCount, [](int k) { return PreviewRecord::portrait(k); });
        // Boko is the last of the four names, so Boko + 1 is their count. A name added after it
        // would need a new bound here.
        addEach<ByteField>(o, "name", PreviewRecord::Boko + 1,
            [](int k) { return PreviewRecord::name(PreviewRecord::Name(k)); });
        add(o, "disc", PreviewRecord::disc());
    }

    void addGf(int g)
    {
        const GfRecord r(g);
        // The index is part of the owner, so GF 3 and GF 4 count as two owners. Under a shared
        // owner, a wrong stride that put a field of one GF inside the record of the next could
        // pass as a table holding its entry.
        const QByteArray o = "GfRecord " + QByteArray::number(g);
        add(o, "record", r.record());
        add(o, "name", r.name());
        add(o, "exp", r.exp());
        add(o, "unknown", r.unknown());
        add(o, "available", r.available());
        add(o, "hp", r.hp());
        // The 16 bytes go in as one table, and the 128 bits inside them one by one. The test of
        // owners then has to find the bits nested in the table, and both nested in the whole
        // record.
        add(o, "learnedAbilities", r.learnedAbilities());
        addEach<BitField>(
            o, "learnedAbility", GfRecord::AbilityBits, [r](int k) { return r.learnedAbility(k); });
        addEach<ByteField>(o, "ap", GfRecord::SlotCount, [r](int k) { return r.ap(k); });
        add(o, "kills", r.kills());
        add(o, "kos", r.kos());
        add(o, "learning", r.learning());
        add(o, "forgottenSlots", r.forgottenSlots());
        addEach<BitField>(o, "forgottenSlot", GfRecord::SlotCount, [r](int k) { return r.forgottenSlot(k); });
    }

    void addCharacter(int c)
    {
        const CharacterRecord r(c);
        const QByteArray o = "CharacterRecord " + QByteArray::number(c);
        add(o, "record", r.record());
        add(o, "currentHp", r.currentHp());
        add(o, "hpBonus", r.hpBonus());
        add(o, "exp", r.exp());
        add(o, "model", r.model());
        add(o, "weapon", r.weapon());
        addEach<ByteField>(
            o, "statBonus", CharacterRecord::StatBonusCount, [r](int k) { return r.statBonus(k); });
        // Ids and quantities alternate inside this table, two bytes to a slot from byte 16 of the
        // record. Slot 31 of character 4 has its id at 1696 + 16 + 62 = 1774 and its quantity at
        // 1775.
        add(o, "magicStock", r.magicStock());
        addEach<ByteField>(o, "magicId", CharacterRecord::MagicSlots, [r](int k) { return r.magicId(k); });
        addEach<ByteField>(
            o, "magicQuantity", CharacterRecord::MagicSlots, [r](int k) { return r.magicQuantity(k); });
        addEach<ByteField>(o, "command", CharacterRecord::CommandCount, [r](int k) { return r.command(k); });
        add(o, "command4", r.command4());
        addEach<ByteField>(o, "ability", CharacterRecord::AbilityCount, [r](int k) { return r.ability(k); });
        add(o, "junctionedGfs", r.junctionedGfs());
        addEach<BitField>(
            o, "junctionedGf", CharacterRecord::GfCount, [r](int k) { return r.junctionedGf(k); });
        add(o, "unknown1", r.unknown1());
        add(o, "costume", r.costume());
        addEach<ByteField>(
            o, "statJunction", CharacterRecord::StatJunctionCount, [r](int k) { return r.statJunction(k); });
        add(o, "elementalAttack", r.elementalAttack());
        add(o, "mentalAttack", r.mentalAttack());
        addEach<ByteField>(o, "elementalDefence", CharacterRecord::DefenceJunctionCount,
            [r](int k) { return r.elementalDefence(k); });
        addEach<ByteField>(o, "mentalDefence", CharacterRecord::DefenceJunctionCount,
            [r](int k) { return r.mentalDefence(k); });
        add(o, "unknown2", r.unknown2());
        addEach<ByteField>(
            o, "compatibility", CharacterRecord::GfCount, [r](int k) { return r.compatibility(k); });
        add(o, "kills", r.kills());
        add(o, "kos", r.kos());
        // The whole byte comes first, then the bit fields that divide it. lock2 is 0x04 and
        // unknown5 is 0xF8; the masks share no bit, so overlap is false for that pair although
        // both lie in byte 1540 of character 2.
        add(o, "flags", r.flags());
        add(o, "available", r.available());
        add(o, "lock1", r.lock1());
        add(o, "lock2", r.lock2());
        add(o, "unknown5", r.unknown5());
        add(o, "unknown3", r.unknown3());
        add(o, "statuses", r.statuses());
        addEach<BitField>(o, "status", CharacterRecord::StatusCount, [r](int k) { return r.status(k); });
        add(o, "unknown4", r.unknown4());
    }

    void addLimitBreaks()
    {
        using L = LimitBreakRecord;
        const QByteArray o = "LimitBreakRecord";
        add(o, "quistisLimits", L::quistisLimits());
        addEach<BitField>(o, "quistisLimit", L::QuistisLimitCount, [](int k) { return L::quistisLimit(k); });
        add(o, "zellLimits", L::zellLimits());
        addEach<BitField>(o, "zellLimit", L::ZellLimitCount, [](int k) { return L::zellLimit(k); });
        add(o, "irvineLimits", L::irvineLimits());
        addEach<BitField>(o, "irvineLimit", L::IrvineLimitCount, [](int k) { return L::irvineLimit(k); });
        add(o, "selphieLimits", L::selphieLimits());
        addEach<BitField>(o, "selphieLimit", L::SelphieLimitCount, [](int k) { return L::selphieLimit(k); });
        // The byte and its eight bits carry the same name on purpose; the bits have an index
        // added, which keeps their labels apart in a failure message.
        add(o, "companionCompleted", L::companionCompleted());
        addEach<BitField>(o, "companionCompleted", L::CompanionTechniqueCount,
            [](int k) { return L::companionCompleted(k); });
        add(o, "companionKnown", L::companionKnown());
        addEach<BitField>(
            o, "companionKnown", L::CompanionTechniqueCount, [](int k) { return L::companionKnown(k); });
        addEach<ByteField>(
            o, "companionPoints", L::CompanionTechniqueCount, [](int k) { return L::companionPoints(k); });
        add(o, "gunbladeAuto", L::gunbladeAuto());
        // Byte 3281 is entered three times: whole, as its top bit 0x80 and as the lower seven bits
        // 0x7F. The two bit fields fill the byte between them without meeting.
        add(o, "renzokukenIndicator", L::renzokukenIndicator());
        add(o, "renzokukenIndicatorOff", L::renzokukenIndicatorOff());
        add(o, "renzokukenIndicatorSetting", L::renzokukenIndicatorSetting());
    }

    void addItems()
    {
        const QByteArray o = "ItemRecord";
        add(o, "battleOrder", ItemRecord::battleOrder());
        // Battle items count from 1, and item 0 gives no field, hence k + 1. The entry called
        // "battlePosition 0" is therefore item 1, at byte 2772.
        addEach<ByteField>(o, "battlePosition", ItemRecord::BattleItemCount,
            [](int k) { return ItemRecord::battlePosition(k + 1); });
        add(o, "inventory", ItemRecord::inventory());
        addEach<ByteField>(
            o, "slotItem", ItemRecord::SlotCount, [](int k) { return ItemRecord::slotItem(k); });
        addEach<ByteField>(
            o, "slotQuantity", ItemRecord::SlotCount, [](int k) { return ItemRecord::slotQuantity(k); });
    }

    void addTripleTriad()
    {
        using T = TripleTriadRecord;
        const QByteArray o = "TripleTriadRecord";
        addEach<ByteField>(o, "regionRules", T::RegionCount, [](int k) { return T::regionRules(k); });
        // rule picks a bit out of whichever rules byte it is given, so the region has to be fixed
        // first and is captured by the lambda. The entry name carries the region, then the rule.
        for (int r = 0; r < T::RegionCount; ++r)
            addEach<BitField>(o, "regionRule " + QByteArray::number(r), T::RuleCount,
                [r](int k) { return T::rule(T::regionRules(r), k); });
        addEach<ByteField>(o, "regionTrade", T::RegionCount, [](int k) { return T::regionTrade(k); });
        addEach<BitField>(o, "tradeRule", T::RegionCount, [](int k) { return T::tradeRule(k); });
        addEach<ByteField>(o, "lastRules", T::LastGameCount, [](int k) { return T::lastRules(k); });
        addEach<ByteField>(o, "lastRegion", T::LastGameCount, [](int k) { return T::lastRegion(k); });
        add(o, "queenLocation", T::queenLocation());
        add(o, "currentRegion", T::currentRegion());
        add(o, "tradeRuleIndicator", T::tradeRuleIndicator());
        add(o, "degeneration", T::degeneration());
        add(o, "specialCardsMade", T::specialCardsMade());
        add(o, "ordinaryCards", T::ordinaryCards());
        addEach<ByteField>(o, "card", T::OrdinaryCardCount, [](int k) { return T::card(k); });
        // A card is one byte with two meanings: 0x80 says whether it is known and 0x7F holds the
        // copies. Both are listed beside the whole byte, which has to hold them.
        addEach<BitField>(o, "cardKnown", T::OrdinaryCardCount, [](int k) { return T::cardKnown(k); });
        addEach<BitField>(o, "cardCopies", T::OrdinaryCardCount, [](int k) { return T::cardCopies(k); });
        addEach<ByteField>(o, "rareCardOwner", T::RareCardCount, [](int k) { return T::rareCardOwner(k); });
        // The 33 rare cards need five bytes, of which the last has one named bit: card 32 is bit 0
        // of byte 4866. The other seven bits get no entry.
        add(o, "rareCardsKnown", T::rareCardsKnown());
        addEach<BitField>(o, "rareCardKnown", T::RareCardCount, [](int k) { return T::rareCardKnown(k); });
        add(o, "gamesPlayed", T::gamesPlayed());
    }

    void addMisc()
    {
        using M = MiscRecord;
        const QByteArray o = "MiscRecord";
        addEach<ByteField>(o, "party", M::PartySize, [](int k) { return M::party(k); });
        add(o, "unknown1", M::unknown1());
        add(o, "grieverName", M::grieverName());
        add(o, "unknown2", M::unknown2());
        add(o, "unknown3", M::unknown3());
        add(o, "gil", M::gil());
        add(o, "unknown4", M::unknown4());
        add(o, "playTime", M::playTime());
        add(o, "countdown", M::countdown());
        add(o, "battlesWon", M::battlesWon());
        add(o, "battlesFled", M::battlesFled());
        add(o, "tomberryKills", M::tomberryKills());
        add(o, "tomberrySrDefeated", M::tomberrySrDefeated());
        // The six flags that follow take the bits 0x01 to 0x20 of this byte, 3282, in the order
        // they are added. The bits 0x40 and 0x80 get no entry of their own and are covered by the
        // whole byte alone.
        add(o, "sharedFlags", M::sharedFlags());
        add(o, "mainPartyOnly", M::mainPartyOnly());
        add(o, "odin", M::odin());
        add(o, "phoenix", M::phoenix());
        add(o, "gilgamesh", M::gilgamesh());
        add(o, "angeloDisabled", M::angeloDisabled());
        add(o, "canonisationEnabled", M::canonisationEnabled());
        add(o, "tutorial", M::tutorial());
        addEach<BitField>(
            o, "tutorialEntry", M::TutorialEntryCount, [](int k) { return M::tutorialEntry(k); });
        add(o, "seedTestLevel", M::seedTestLevel());
        addEach<ByteField>(o, "screenParty", M::PartySize, [](int k) { return M::screenParty(k); });
        add(o, "steps", M::steps());
        add(o, "seedExp", M::seedExp());
    }

    void addConfig()
    {
        using C = ConfigRecord;
        const QByteArray o = "ConfigRecord";
        add(o, "battleSpeed", C::battleSpeed());
        add(o, "battleMessageSpeed", C::battleMessageSpeed());
        add(o, "fieldMessageSpeed", C::fieldMessageSpeed());
        add(o, "analogueLevel", C::analogueLevel());
        add(o, "flags", C::flags());
        add(o, "atbWait", C::atbWait());
        add(o, "mono", C::mono());
        add(o, "cursorMemory", C::cursorMemory());
        add(o, "unknown1", C::unknown1());
        add(o, "unknown2", C::unknown2());
        add(o, "customKeys", C::customKeys());
        add(o, "vibration", C::vibration());
        add(o, "sticksSwapped", C::sticksSwapped());
        add(o, "scan", C::scan());
        add(o, "cameraSpeed", C::cameraSpeed());
        // The last of the 13 keys is at 2723 and the party begins at 2724, so one key too many
        // would land on a field of another owner.
        addEach<ByteField>(o, "key", C::KeyCount, [](int k) { return C::key(k); });
    }
};

bool sameField(const Entry &a, const Entry &b)
{
    // Two names for exactly the same place are allowed, even with different owners: stored name 0
    // and the Squall name of the preview are both bytes 20 to 31 there. Such pairs are not judged
    // by owner, which leaves their position to the tables of offsets.
    return a.bytes == b.bytes && a.mask == b.mask && a.isBits == b.isBits;
}

// a holds every byte and bit of b: a table and its entries, a byte and its bits.
bool holds(const Entry &a, const Entry &b)
{
    if (!a.bytes.contains(b.bytes))
        return false;
    // A byte field owns whole bytes, so containing the other is enough. A bit field can hold
    // something only within its own byte and with a mask that covers the other: 0x7F does not hold
    // 0x80, nor the whole byte.
    return !a.isBits || (a.bytes == b.bytes && (a.mask & b.mask) == b.mask);
}

bool overlap(const Entry &a, const Entry &b)
{
    // Masks count only between two bit fields. The options byte 2708 overlaps its bit 0x01, while
    // 0x01 and 0x02 of that byte do not overlap each other.
    return a.bytes.overlaps(b.bytes) && (!a.isBits || !b.isBits || (a.mask & b.mask) != 0);
}

QByteArray label(const Entry &entry)
{
    return entry.owner + "::" + entry.name + " (" + describe(entry.bytes) + ")";
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void fieldsSitWhereTheLayoutPutsThem_data();
    void fieldsSitWhereTheLayoutPutsThem();
    void bitsSitWhereTheLayoutPutsThem_data();
    void bitsSitWhereTheLayoutPutsThem();
    void indexesOutsideARecordGiveNoField_data();
    void indexesOutsideARecordGiveNoField();
    void everyByteHasOneOwner();
    void everyFieldLiesInOneRegion();
    void fieldsReadAndWriteLittleEndianInTheirBlock();
    void bitFieldsReadTheirBitsOnly_data();
    void bitFieldsReadTheirBitsOnly();
    void overlapsSeesOnlyTheSameBlock_data();
    void overlapsSeesOnlyTheSameBlock();
};

void TestRecords::fieldsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<ByteField>("field");
    QTest::addColumn<ByteField>("expected");
    // Expected places are written as bare numbers and not taken from constants of the records, so
    // a wrong constant there cannot make both sides agree. The parameter also turns the typed
    // fields of the records into plain ByteField values, which the columns need.
    const auto row = [](const char *name, const ByteField &field, GameBlock block, int offset, int size) {
        QTest::newRow(name) << field << ByteField { block, offset, size };
    };

    row("preview-location", PreviewRecord::location(), P, 0, 2);
    row("preview-leader-hp", PreviewRecord::leaderHp(), P, 2, 2);
    row("preview-gil", PreviewRecord::gil(), P, 8, 4);
    row("preview-play-time", PreviewRecord::playTime(), P, 12, 4);
    row("preview-leader-level", PreviewRecord::leaderLevel(), P, 16, 1);
    row("preview-third-portrait", PreviewRecord::portrait(2), P, 19, 1);
    row("preview-squall", PreviewRecord::name(PreviewRecord::Squall), P, 20, 12);
    row("preview-rinoa", PreviewRecord::name(PreviewRecord::Rinoa), P, 32, 12);
    row("preview-angelo", PreviewRecord::name(PreviewRecord::Angelo), P, 44, 12);
    row("preview-boko", PreviewRecord::name(PreviewRecord::Boko), P, 56, 12);
    row("preview-disc", PreviewRecord::disc(), P, 68, 4);

    // A GF takes 68 bytes, so GF 5 starts at 340 and its exp, 12 bytes in, is at 352. The rows use
    // different GFs so that they test the stride along with the offset inside the record. The last
    // field of GF 15 ends at 1088, where the characters begin.
    row("gf-0-name", GfRecord(0).name(), G, 0, 12);
    row("gf-5-exp", GfRecord(5).exp(), G, 352, 4);
    row("gf-15-unknown", GfRecord(15).unknown(), G, 1036, 1);
    row("gf-15-hp", GfRecord(15).hp(), G, 1038, 2);
    row("gf-1-learned", GfRecord(1).learnedAbilities(), G, 88, 16);
    row("gf-3-last-ap", GfRecord(3).ap(21), G, 261, 1);
    row("gf-7-kills", GfRecord(7).kills(), G, 536, 2);
    row("gf-7-kos", GfRecord(7).kos(), G, 538, 2);
    row("gf-2-learning", GfRecord(2).learning(), G, 200, 1);
    row("gf-15-forgotten", GfRecord(15).forgottenSlots(), G, 1085, 3);

    // Characters follow the GFs at 1088 and take 152 bytes: character 3 starts at 1088 + 456 =
    // 1544. The last byte of character 7 is 2303.
    row("character-0-current-hp", CharacterRecord(0).currentHp(), G, 1088, 2);
    row("character-3-current-hp", CharacterRecord(3).currentHp(), G, 1544, 2);
    row("character-0-hp-bonus", CharacterRecord(0).hpBonus(), G, 1090, 2);
    row("character-7-exp", CharacterRecord(7).exp(), G, 2156, 4);
    row("character-1-model", CharacterRecord(1).model(), G, 1248, 1);
    row("character-2-weapon", CharacterRecord(2).weapon(), G, 1401, 1);
    row("character-0-luck-bonus", CharacterRecord(0).statBonus(5), G, 1103, 1);
    row("character-4-last-magic", CharacterRecord(4).magicId(31), G, 1774, 1);
    row("character-4-last-quantity", CharacterRecord(4).magicQuantity(31), G, 1775, 1);
    row("character-5-third-command", CharacterRecord(5).command(2), G, 1930, 1);
    row("character-5-command-4", CharacterRecord(5).command4(), G, 1931, 1);
    row("character-6-fourth-ability", CharacterRecord(6).ability(3), G, 2087, 1);
    row("character-0-junctioned-gfs", CharacterRecord(0).junctionedGfs(), G, 1176, 2);
    row("character-0-unknown-1", CharacterRecord(0).unknown1(), G, 1178, 1);
    row("character-1-costume", CharacterRecord(1).costume(), G, 1331, 1);
    row("character-0-luck-junction", CharacterRecord(0).statJunction(8), G, 1188, 1);
    row("character-0-elemental-attack", CharacterRecord(0).elementalAttack(), G, 1189, 1);
    row("character-0-mental-attack", CharacterRecord(0).mentalAttack(), G, 1190, 1);
    row("character-0-elemental-defence-4", CharacterRecord(0).elementalDefence(3), G, 1194, 1);
    row("character-0-mental-defence-1", CharacterRecord(0).mentalDefence(0), G, 1195, 1);
    row("character-0-unknown-2", CharacterRecord(0).unknown2(), G, 1199, 1);
    // Compatibility takes two bytes for a GF, from byte 112 of the record, so GF 15 is at 1088 +
    // 112 + 30 = 1230.
    row("character-0-compatibility-15", CharacterRecord(0).compatibility(15), G, 1230, 2);
    row("character-7-kills", CharacterRecord(7).kills(), G, 2296, 2);
    row("character-7-kos", CharacterRecord(7).kos(), G, 2298, 2);
    row("character-7-flags", CharacterRecord(7).flags(), G, 2300, 1);
    row("character-0-unknown-3", CharacterRecord(0).unknown3(), G, 1237, 1);
    row("character-7-statuses", CharacterRecord(7).statuses(), G, 2302, 1);
    row("character-7-unknown-4", CharacterRecord(7).unknown4(), G, 2303, 1);

    row("quistis-limits", LimitBreakRecord::quistisLimits(), G, 2756, 2);
    row("zell-limits", LimitBreakRecord::zellLimits(), G, 2758, 2);
    row("irvine-limits", LimitBreakRecord::irvineLimits(), G, 2760, 1);
    row("selphie-limits", LimitBreakRecord::selphieLimits(), G, 2761, 1);
    row("companion-completed", LimitBreakRecord::companionCompleted(), G, 2762, 1);
    row("companion-known", LimitBreakRecord::companionKnown(), G, 2763, 1);
    row("companion-last-points", LimitBreakRecord::companionPoints(7), G, 2771, 1);
    row("gunblade-auto", LimitBreakRecord::gunbladeAuto(), G, 3280, 1);
    row("renzokuken-indicator", LimitBreakRecord::renzokukenIndicator(), G, 3281, 1);

    // The 32 battle items are single bytes up to 2803. The inventory follows at once with two
    // bytes to a slot, item before quantity, so slot 197 is at 2804 + 394 = 3198 and the play time
    // comes right after it at 3200.
    row("battle-item-1", ItemRecord::battlePosition(1), G, 2772, 1);
    row("battle-item-32", ItemRecord::battlePosition(32), G, 2803, 1);
    row("first-slot-item", ItemRecord::slotItem(0), G, 2804, 1);
    row("first-slot-quantity", ItemRecord::slotQuantity(0), G, 2805, 1);
    row("last-slot-item", ItemRecord::slotItem(197), G, 3198, 1);
    row("last-slot-quantity", ItemRecord::slotQuantity(197), G, 3199, 1);

    // Rules of the eight regions come first, in bytes 3616 to 3623, then their trade bytes in 3624
    // to 3631. Rules and trade of one region are therefore 8 bytes apart, not side by side.
    row("balamb-rules", TripleTriadRecord::regionRules(0), G, 3616, 1);
    row("esthar-rules", TripleTriadRecord::regionRules(7), G, 3623, 1);
    row("esthar-trade", TripleTriadRecord::regionTrade(7), G, 3631, 1);
    row("last-rules-1", TripleTriadRecord::lastRules(0), G, 3632, 1);
    row("last-rules-2", TripleTriadRecord::lastRules(1), G, 3633, 1);
    row("last-region-1", TripleTriadRecord::lastRegion(0), G, 3634, 1);
    row("last-region-2", TripleTriadRecord::lastRegion(1), G, 3635, 1);
    row("card-queen", TripleTriadRecord::queenLocation(), G, 3639, 1);
    row("current-region", TripleTriadRecord::currentRegion(), G, 3640, 1);
    row("trade-rule-indicator", TripleTriadRecord::tradeRuleIndicator(), G, 3641, 1);
    row("degeneration", TripleTriadRecord::degeneration(), G, 3642, 1);
    row("special-cards", TripleTriadRecord::specialCardsMade(), G, 3644, 1);
    // The 77 card bytes run straight into the 33 owner bytes of the rare cards. An index of 77 let
    // through by card would give 4829, the first owner.
    row("first-card-count", TripleTriadRecord::card(0), G, 4752, 1);
    row("last-card-count", TripleTriadRecord::card(76), G, 4828, 1);
    row("first-rare-owner", TripleTriadRecord::rareCardOwner(0), G, 4829, 1);
    row("last-rare-owner", TripleTriadRecord::rareCardOwner(32), G, 4861, 1);
    row("rare-known", TripleTriadRecord::rareCardsKnown(), G, 4862, 5);
    row("games-played", TripleTriadRecord::gamesPlayed(), G, 4868, 2);

    row("menu-party-1", MiscRecord::party(0), G, 2724, 1);
    row("menu-party-3", MiscRecord::party(2), G, 2726, 1);
    row("misc-unknown-1", MiscRecord::unknown1(), G, 2728, 4);
    row("griever", MiscRecord::grieverName(), G, 2732, 12);
    row("misc-unknown-2", MiscRecord::unknown2(), G, 2744, 2);
    row("misc-unknown-3", MiscRecord::unknown3(), G, 2746, 2);
    row("gil", MiscRecord::gil(), G, 2748, 4);
    row("misc-unknown-4", MiscRecord::unknown4(), G, 2752, 4);
    row("play-time", MiscRecord::playTime(), G, 3200, 4);
    row("countdown", MiscRecord::countdown(), G, 3204, 4);
    row("battles-won", MiscRecord::battlesWon(), G, 3212, 4);
    row("battles-fled", MiscRecord::battlesFled(), G, 3218, 2);
    row("tomberry-kills", MiscRecord::tomberryKills(), G, 3224, 2);
    row("tomberry-sr", MiscRecord::tomberrySrDefeated(), G, 3228, 1);
    row("shared-flags", MiscRecord::sharedFlags(), G, 3282, 1);
    row("tutorial", MiscRecord::tutorial(), G, 3283, 16);
    row("seed-test-level", MiscRecord::seedTestLevel(), G, 3299, 1);
    row("screen-party-3", MiscRecord::screenParty(2), G, 3306, 1);
    row("steps", MiscRecord::steps(), G, 3348, 4);
    row("seed-exp", MiscRecord::seedExp(), G, 3360, 2);

    row("battle-speed", ConfigRecord::battleSpeed(), G, 2704, 1);
    row("battle-message-speed", ConfigRecord::battleMessageSpeed(), G, 2705, 1);
    row("field-message-speed", ConfigRecord::fieldMessageSpeed(), G, 2706, 1);
    row("analogue", ConfigRecord::analogueLevel(), G, 2707, 1);
    row("option-flags", ConfigRecord::flags(), G, 2708, 1);
    row("scan", ConfigRecord::scan(), G, 2709, 1);
    row("camera", ConfigRecord::cameraSpeed(), G, 2710, 1);
    row("first-key", ConfigRecord::key(0), G, 2711, 1);
    row("pause-key", ConfigRecord::key(ConfigRecord::PauseKey), G, 2723, 1);

    row("chocobo-world", ChocoboWorldRecord::bytes(), G, 4880, 64);

    // Stored names lie in both blocks: the one with id 12 is in GameData, the other four here in
    // the preview. The order of ids is not the order of bytes, since id 14 is at 56 and id 15 at
    // 44.
    row("stored-squall", StoredNames::field(0), P, 20, 12);
    row("stored-rinoa", StoredNames::field(4), P, 32, 12);
    row("stored-griever", StoredNames::field(12), G, 2732, 12);
    row("stored-boko", StoredNames::field(14), P, 56, 12);
    row("stored-angelo", StoredNames::field(15), P, 44, 12);
}

void TestRecords::fieldsSitWhereTheLayoutPutsThem()
{
    QFETCH(ByteField, field);
    QFETCH(ByteField, expected);
    QCOMPARE(field, expected);
    QVERIFY(field.isValid());
}

void TestRecords::bitsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<BitField>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("mask");

    QTest::newRow("gf-4-available") << GfRecord(4).available() << 289 << 0x01;
    // Bit n of a table lies in byte n / 8 with mask 1 << (n % 8). Ability 115 is 14 * 8 + 3, so it
    // is 14 bytes into the table that starts at 20, with mask 0x08.
    QTest::newRow("gf-0-learned-115") << GfRecord(0).learnedAbility(115) << 34 << 0x08;
    QTest::newRow("gf-0-forgotten-21") << GfRecord(0).forgottenSlot(21) << 67 << 0x20;
    QTest::newRow("character-2-lock-2") << CharacterRecord(2).lock2() << 1540 << 0x04;
    QTest::newRow("character-2-unknown-5") << CharacterRecord(2).unknown5() << 1540 << 0xF8;
    QTest::newRow("character-0-zombie") << CharacterRecord(0).status(6) << 1238 << 0x40;
    QTest::newRow("character-0-gf-9") << CharacterRecord(0).junctionedGf(9) << 1177 << 0x02;
    QTest::newRow("quistis-limit-15") << LimitBreakRecord::quistisLimit(15) << 2757 << 0x80;
    QTest::newRow("zell-limit-9") << LimitBreakRecord::zellLimit(9) << 2759 << 0x02;
    QTest::newRow("companion-known-7") << LimitBreakRecord::companionKnown(7) << 2763 << 0x80;
    QTest::newRow("indicator-off") << LimitBreakRecord::renzokukenIndicatorOff() << 3281 << 0x80;
    QTest::newRow("indicator-setting") << LimitBreakRecord::renzokukenIndicatorSetting() << 3281 << 0x7F;
    QTest::newRow("esthar-elemental")
        << TripleTriadRecord::rule(TripleTriadRecord::regionRules(7), 7) << 3623 << 0x80;
    QTest::newRow("last-game-2-open")
        << TripleTriadRecord::rule(TripleTriadRecord::lastRules(1), 0) << 3633 << 0x01;
    // The trade rule is a number and not a flag: it takes the low three bits of its byte, hence
    // the mask 0x07.
    QTest::newRow("trade-rule-centra") << TripleTriadRecord::tradeRule(3) << 3627 << 0x07;
    QTest::newRow("card-5-known") << TripleTriadRecord::cardKnown(5) << 4757 << 0x80;
    QTest::newRow("card-5-copies") << TripleTriadRecord::cardCopies(5) << 4757 << 0x7F;
    QTest::newRow("rare-card-32-known") << TripleTriadRecord::rareCardKnown(32) << 4866 << 0x01;
    QTest::newRow("dream") << MiscRecord::mainPartyOnly() << 3282 << 0x01;
    QTest::newRow("odin") << MiscRecord::odin() << 3282 << 0x02;
    QTest::newRow("phoenix") << MiscRecord::phoenix() << 3282 << 0x04;
    QTest::newRow("gilgamesh") << MiscRecord::gilgamesh() << 3282 << 0x08;
    QTest::newRow("angelo-disabled") << MiscRecord::angeloDisabled() << 3282 << 0x10;
    QTest::newRow("canonisation") << MiscRecord::canonisationEnabled() << 3282 << 0x20;
    QTest::newRow("tutorial-127") << MiscRecord::tutorialEntry(127) << 3298 << 0x80;
    QTest::newRow("atb-wait") << ConfigRecord::atbWait() << 2708 << 0x01;
    QTest::newRow("mono") << ConfigRecord::mono() << 2708 << 0x02;
    QTest::newRow("cursor-memory") << ConfigRecord::cursorMemory() << 2708 << 0x04;
    QTest::newRow("config-unknown-2") << ConfigRecord::unknown2() << 2708 << 0x10;
    QTest::newRow("custom-keys") << ConfigRecord::customKeys() << 2708 << 0x20;
    QTest::newRow("vibration") << ConfigRecord::vibration() << 2708 << 0x40;
    QTest::newRow("sticks-swapped") << ConfigRecord::sticksSwapped() << 2708 << 0x80;
}

void TestRecords::bitsSitWhereTheLayoutPutsThem()
{
    QFETCH(BitField, field);
    QFETCH(int, offset);
    QFETCH(int, mask);
    QVERIFY(field.isValid());
    // The rows give no block because they all lie in GameData. The extra brackets are needed:
    // without them the macro would split its arguments at the commas inside the braces.
    QCOMPARE(field.byte, (ByteField { G, offset, 1 }));
    QCOMPARE(int(field.mask()), mask);
}

void TestRecords::indexesOutsideARecordGiveNoField_data()
{
    QTest::addColumn<ByteField>("field");
    QTest::addColumn<BitField>("bits");
    // A row fills the column it is about and passes a default, invalid field for the other, so one
    // test function can demand that both are invalid. The typed fields are converted to ByteField
    // because Qt Test wants a value of exactly the type of its column.
    const BitField noBits;
    const ByteField noBytes;

    // GF 16 would start where character 0 does.
    QTest::newRow("gf-16-exp") << ByteField(GfRecord(16).exp()) << noBits;
    QTest::newRow("gf-minus-1-hp") << ByteField(GfRecord(-1).hp()) << noBits;
    QTest::newRow("gf-16-available") << noBytes << GfRecord(16).available();
    QTest::newRow("gf-ap-22") << ByteField(GfRecord(0).ap(22)) << noBits;
    QTest::newRow("gf-ap-of-gf-16") << ByteField(GfRecord(16).ap(0)) << noBits;
    // Three bytes have room for 24 slots but 22 are named. Slot 22 would still be a bit inside the
    // last byte, so it has to be refused by its number, not by its place. The rows for Zell limit
    // 10, Selphie limit 6 and rare card 33 are of the same kind.
    QTest::newRow("gf-forgotten-22") << noBytes << GfRecord(0).forgottenSlot(22);
    QTest::newRow("gf-learned-128") << noBytes << GfRecord(0).learnedAbility(128);
    QTest::newRow("character-8-hp") << ByteField(CharacterRecord(8).currentHp()) << noBits;
    QTest::newRow("character-8-magic") << ByteField(CharacterRecord(8).magicId(0)) << noBits;
    // Worked out without a check, this would be byte 1088 + 16 + 65 = 1169, a command of the same
    // character. The result would look plausible and still be wrong.
    QTest::newRow("magic-slot-32") << ByteField(CharacterRecord(0).magicQuantity(32)) << noBits;
    QTest::newRow("stat-bonus-6") << ByteField(CharacterRecord(0).statBonus(6)) << noBits;
    QTest::newRow("compatibility-16") << ByteField(CharacterRecord(0).compatibility(16)) << noBits;
    QTest::newRow("junctioned-gf-16") << noBytes << CharacterRecord(0).junctionedGf(16);
    QTest::newRow("status-8") << noBytes << CharacterRecord(0).status(8);
    QTest::newRow("portrait-3") << ByteField(PreviewRecord::portrait(3)) << noBits;
    QTest::newRow("name-4") << PreviewRecord::name(PreviewRecord::Name(4)) << noBits;
    QTest::newRow("zell-limit-10") << noBytes << LimitBreakRecord::zellLimit(10);
    QTest::newRow("selphie-limit-6") << noBytes << LimitBreakRecord::selphieLimit(6);
    QTest::newRow("companion-points-8") << ByteField(LimitBreakRecord::companionPoints(8)) << noBits;
    // Item 0 would fall on 2771, the last companion points, and item 33 on 2804, the first
    // inventory slot. Both ends need a check because the numbering starts at 1.
    QTest::newRow("battle-item-0") << ByteField(ItemRecord::battlePosition(0)) << noBits;
    QTest::newRow("battle-item-33") << ByteField(ItemRecord::battlePosition(33)) << noBits;
    QTest::newRow("slot-198") << ByteField(ItemRecord::slotQuantity(198)) << noBits;
    QTest::newRow("region-8-rules") << ByteField(TripleTriadRecord::regionRules(8)) << noBits;
    QTest::newRow("region-8-trade") << noBytes << TripleTriadRecord::tradeRule(8);
    QTest::newRow("rule-8") << noBytes << TripleTriadRecord::rule(TripleTriadRecord::regionRules(0), 8);
    QTest::newRow("rule-of-region-8")
        << noBytes << TripleTriadRecord::rule(TripleTriadRecord::regionRules(8), 0);
    // A card index has to be refused by the byte accessor and by the bit accessors built on the
    // same byte, so this row fills both columns.
    QTest::newRow("card-77") << ByteField(TripleTriadRecord::card(77)) << TripleTriadRecord::cardKnown(77);
    QTest::newRow("rare-card-33") << ByteField(TripleTriadRecord::rareCardOwner(33))
                                  << TripleTriadRecord::rareCardKnown(33);
    QTest::newRow("party-3") << ByteField(MiscRecord::party(3)) << noBits;
    QTest::newRow("tutorial-128") << noBytes << MiscRecord::tutorialEntry(128);
    QTest::newRow("key-13") << ByteField(ConfigRecord::key(13)) << noBits;
    QTest::newRow("name-1") << StoredNames::field(1) << noBits;
    QTest::newRow("name-16") << StoredNames::field(16) << noBits;
}

void TestRecords::indexesOutsideARecordGiveNoField()
{
    QFETCH(ByteField, field);
    QFETCH(BitField, bits);
    QVERIFY2(!field.isValid(), describe(field).constData());
    QVERIFY(!bits.isValid());
    QCOMPARE(bits.mask(), quint8(0));
    // A refused index must give a field that lies nowhere, not one that is merely marked. The exp
    // of GF 16 would otherwise sit at 1100, inside character 0, and a search for the fields in
    // that range would find it.
    for (const ByteField &region : GameDataRegions::all)
        QVERIFY(!field.overlaps(region) && !bits.overlaps(region.block, region.offset, region.size));
}

void TestRecords::everyByteHasOneOwner()
{
    const Catalogue catalogue;
    // Lists, for a byte, the catalogue positions of the fields covering it. The key puts the block
    // above the offset, so equal offsets in two blocks stay apart as long as offsets are below
    // 65536. Bytes that no field covers get no key, so gaps between fields are not reported.
    QHash<int, QList<int>> byByte;
    for (int i = 0; i < catalogue.entries.size(); ++i) {
        const ByteField &bytes = catalogue.entries.at(i).bytes;
        QVERIFY2(bytes.isValid(), label(catalogue.entries.at(i)).constData());
        for (int offset = bytes.offset; offset < bytes.end(); ++offset)
            byByte[int(bytes.block) * 0x10000 + offset].append(i);
    }
    int checked = 0;
    for (const QList<int> &sharing : std::as_const(byByte)) {
        for (int i = 0; i < sharing.size(); ++i) {
            for (int j = i + 1; j < sharing.size(); ++j) {
                const Entry &a = catalogue.entries.at(sharing.at(i));
                const Entry &b = catalogue.entries.at(sharing.at(j));
                // Leaves out bits that merely share a byte, such as 0x80 and 0x7F of a card, and
                // two names for one place. What remains has to be nested.
                if (!overlap(a, b) || sameField(a, b))
                    continue;
                // A pair sharing several bytes is met again at each of them, so this is no count
                // of pairs. It serves to show that something was compared: with an empty
                // catalogue, or an overlap that is false throughout, the loops would otherwise
                // pass without testing anything.
                ++checked;
                // Inside one owner a table holds its entries and a byte its bits; fields of
                // two owners never share a byte.
                const bool nested = a.owner == b.owner && (holds(a, b) || holds(b, a));
                QVERIFY2(nested, (label(a) + " and " + label(b)).constData());
            }
        }
    }
    QVERIFY(checked > 0);
}

void TestRecords::everyFieldLiesInOneRegion()
{
    const Catalogue catalogue;
    for (const Entry &entry : catalogue.entries) {
        // Preview fields are measured against the size of their block instead of the regions. The
        // last one in the table above, the disc, ends at 68 + 4 = 72.
        if (entry.bytes.block == P) {
            QVERIFY2(entry.bytes.end() <= SavePreviewSize, label(entry).constData());
            continue;
        }
        // A region counts when it contains the whole field. A sum of 0 means the field crosses the
        // edge of a region or lies outside them, and 2 means that two regions overlap; both are
        // failures.
        int regions = 0;
        for (const ByteField &region : GameDataRegions::all)
            regions += region.contains(entry.bytes) ? 1 : 0;
        QVERIFY2(regions == 1, label(entry).constData());
    }
}

void TestRecords::fieldsReadAndWriteLittleEndianInTheirBlock()
{
    GameData data(GameDataSize, '\0');
    // The bytes are placed by offset and not through a field, so that a mistake shared by
    // Fields::read and Fields::write cannot hide. The lowest byte comes first: 04 03 02 01 reads
    // as 0x01020304.
    data.replace(2748, 4, QByteArray::fromHex("04030201"));
    data.replace(3224, 2, QByteArray::fromHex("3412"));
    QCOMPARE(Fields::read(data, MiscRecord::gil()), quint32(0x01020304));
    QCOMPARE(Fields::read(data, MiscRecord::tomberryKills()), quint16(0x1234));
    QCOMPARE(Fields::bytes(data, MiscRecord::gil()), QByteArray::fromHex("04030201"));

    // The write is checked the same way from the other side, in the raw bytes. Character 3 starts
    // at 1544 and its exp is 4 bytes in, which gives 1548.
    Fields::write(data, CharacterRecord(3).exp(), 0xA1B2C3D4u);
    QCOMPARE(data.mid(1548, 4), QByteArray::fromHex("d4c3b2a1"));

    // Bytes of the wrong block, or a field that is no field, read as 0 and are not written.
    SavePreview preview(SavePreviewSize, '\x7F');
    // The preview is filled with 0x7F so that a byte really read from it could not pass for the 0
    // that a field of the wrong block must give.
    QCOMPARE(Fields::read(preview, MiscRecord::party(0)), quint8(0));
    QCOMPARE(Fields::read(data, PreviewRecord::leaderLevel()), quint8(0));
    // The whole block is kept for comparison, since a stray write could land anywhere. Without the
    // checks, the leader level would hit byte 16, inside GF 0, and the exp of GF 16 would hit
    // bytes 1100 to 1103, inside character 0.
    const GameData before = data;
    Fields::write(data, PreviewRecord::leaderLevel(), 9);
    Fields::write(data, GfRecord(16).exp(), 9);
    QCOMPARE(data, before);
    QCOMPARE(Fields::read(data, GfRecord(16).exp()), quint32(0));
    QVERIFY(Fields::bytes(data, GfRecord(16).name()).isEmpty());
}

void TestRecords::bitFieldsReadTheirBitsOnly_data()
{
    QTest::addColumn<BitField>("field");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");

    // 0x85 is 1000 0101 in binary: the lower seven bits give 5 copies, and the top bit, moved down
    // to bit 0, gives 1 in the next row.
    QTest::newRow("card-0x85-copies") << TripleTriadRecord::cardCopies(0) << 0x85 << 5;
    QTest::newRow("card-0x85-known") << TripleTriadRecord::cardKnown(0) << 0x85 << 1;
    // 0x1B & 0x07 is 3; the bits above the mask are set here to show that they do not leak into
    // the value.
    QTest::newRow("trade-0x1b") << TripleTriadRecord::tradeRule(0) << 0x1B << 3;
    QTest::newRow("indicator-200-off") << LimitBreakRecord::renzokukenIndicatorOff() << 200 << 1;
    QTest::newRow("indicator-100-on") << LimitBreakRecord::renzokukenIndicatorOff() << 100 << 0;
    // The mask 0xF8 leaves five set bits, which come down by three places to give 31. The lowest
    // bit of 0xF9 belongs to another field.
    QTest::newRow("unknown-5-all") << CharacterRecord(0).unknown5() << 0xF9 << 31;
    QTest::newRow("odin-beside-others") << MiscRecord::odin() << 0xFD << 0;
}

void TestRecords::bitFieldsReadTheirBitsOnly()
{
    QFETCH(BitField, field);
    QFETCH(int, byte);
    QFETCH(int, value);
    GameData data(GameDataSize, '\0');
    // Sets the raw byte at the offset of the field, so a row controls the bits beside the mask
    // too. The block is a GameData, so the rows have to use fields of that block.
    data[field.byte.offset] = char(byte);
    QCOMPARE(int(Fields::bits(data, field)), value);
    // For a field of several bits, Fields::bit is true as soon as the value is not 0, so the
    // copies of a card count as set for 5 as well as for 1.
    QCOMPARE(Fields::bit(data, field), value != 0);
}

void TestRecords::overlapsSeesOnlyTheSameBlock_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("overlaps");
    constexpr qsizetype most = std::numeric_limits<qsizetype>::max();
    const auto row = [](const char *name, GameBlock block, qsizetype start, qsizetype length, bool overlaps) {
        QTest::newRow(name) << int(block) << start << length << overlaps;
    };

    // Against gil, bytes 2748 to 2751 of GameData.
    row("just-before", G, 2746, 2, false);
    // Bytes 2747 and 2748 are covered, and the second is the first byte of gil. The row before
    // ends one byte earlier and must not touch it.
    row("last-byte-before-touches", G, 2747, 2, true);
    row("inside", G, 2749, 1, true);
    row("around", G, 0, GameDataSize, true);
    row("last-byte", G, 2751, 10, true);
    row("just-after", G, 2752, 4, false);
    row("empty-range", G, 2749, 0, false);
    // A negative length covers nothing; it does not run backwards from the start.
    row("negative-length", G, 2749, -3, false);
    row("preview-same-offsets", P, 2748, 4, false);
    // 2000 plus the largest qsizetype does not fit in a qsizetype, so an end found by plain
    // addition would overflow, and a real overlap could be lost.
    row("longest-from-before", G, 2000, most, true);
    row("longest-from-just-after", G, 2752, most, false);
    // The smallest and the largest value add up to -1, so this range stops before byte 0. Here it
    // is the distance from the start to 2748 that does not fit, so subtracting in place of adding
    // needs the same care.
    row("longest-from-far-before", G, std::numeric_limits<qsizetype>::min(), most, false);
}

void TestRecords::overlapsSeesOnlyTheSameBlock()
{
    QFETCH(int, block);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    QFETCH(bool, overlaps);
    QCOMPARE(MiscRecord::gil().overlaps(GameBlock(block), start, length), overlaps);
}

// These tests need no application object, and this main creates none. The moc file is included
// below because a class with Q_OBJECT is defined in this source file; without the include its
// meta-object code would be missing and the test slots could not be found.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"

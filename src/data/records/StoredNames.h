#pragma once

#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

// The names a save stores, by their index into Data::names.
namespace StoredNames {

constexpr int Squall = 0;
constexpr int Rinoa = 4;
constexpr int Griever = 12;
constexpr int Boko = 14;
constexpr int Angelo = 15;

// The field holding the name of Data::names entry id; an invalid field for the names the
// save does not store, which are the table's own.
constexpr ByteField field(int id)
{
    switch (id) {
    case Squall:
        return PreviewRecord::name(PreviewRecord::Squall);
    case Rinoa:
        return PreviewRecord::name(PreviewRecord::Rinoa);
    case Griever:
        return MiscRecord::grieverName();
    case Boko:
        return PreviewRecord::name(PreviewRecord::Boko);
    case Angelo:
        return PreviewRecord::name(PreviewRecord::Angelo);
    default:
        return {};
    }
}

} // namespace StoredNames

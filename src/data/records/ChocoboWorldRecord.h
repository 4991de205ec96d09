#pragma once

#include "records/GameDataRegions.h"

// The Chocobo World block, which no page interprets: the hexadecimal page edits its bytes.
// Boko's name is kept in the preview (PreviewRecord::Boko).
class ChocoboWorldRecord
{
public:
    ChocoboWorldRecord() = delete;

    static constexpr ByteField bytes() { return GameDataRegions::chocoboWorld; }
};

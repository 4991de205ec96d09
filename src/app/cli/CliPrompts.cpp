/*
 * Answers the file layer's questions from fields set beforehand, so no call waits for a user.
 * Warnings, information and the refusal to write without a copy all append to one list, in call
 * order. The export header is the only answer built here: the region letter picks a table row,
 * whose codes fill a new frame that is then stored in the save.
 */
#include "CliPrompts.h"

#include "Bytes.h"
#include "CliCommands.h"
#include "SaveData.h"

namespace {

// The directory name of a new frame: "B", the region byte, the game code, the identifier.
constexpr int CodeOffset = 12;
constexpr int CodeLength = 10;
constexpr int IdentifierOffset = 22;
constexpr int FrameLength = IdentifierOffset + 8;
constexpr quint8 America = 'A';

struct RegionCodes
{
    char option;
    quint8 regionByte;
    const char *code;
    const char *identifier; // followed by the slot number
};
// The game's first disc in each region, as the properties dialog lists them.
constexpr RegionCodes regions[] = {
    { 'E', quint8(SaveData::RegionEurope), "SLESP02080", "0520" },
    { 'U', America, "SLUSP00892", "0426" },
    { 'I', quint8(SaveData::RegionJapan), "SLPSP01880", "FF08" },
};

} // namespace

void CliPrompts::warning(const QString &, const QString &text)
{
    messages.append(text);
}

void CliPrompts::information(const QString &, const QString &text)
{
    messages.append(text);
}

std::optional<QString> CliPrompts::editComment(const QString &ownComment)
{
    // A comment given as an empty string still replaces the card's own; only an unset one falls
    // back.
    return comment.value_or(ownComment);
}

FilePrompts::CardReplacement CliPrompts::replaceCard(const QString &)
{
    return CardReplacement::Replace;
}

bool CliPrompts::writeWithoutBackup(const QString &, const QString &reason)
{
    messages.append(CliCommands::tr("aucune copie de l'ancien fichier n'a pu être gardée (%1) : rien n'est "
                                    "écrit ; --no-backup écrit sans copie.")
                        .arg(reason));
    return false;
}

bool CliPrompts::exportHeader(SaveData &save)
{
    if (!region) {
        // Tells the missing option apart from a letter the table lacks, which also returns false.
        regionMissing = true;
        return false;
    }
    for (const RegionCodes &entry : regions) {
        if (entry.option != *region)
            continue;
        QByteArray frame(FrameLength, '\0');
        Bytes::setU8(frame, SaveData::FrameState, SaveData::StateInUse);
        Bytes::setU32(frame, SaveData::FrameSaveSize, SaveData::BlockSize);
        Bytes::setU16(frame, SaveData::FrameNextBlock, SaveData::NoNextBlock);
        Bytes::setU8(frame, SaveData::FrameFileName, 'B');
        Bytes::setU8(frame, SaveData::FrameRegion, entry.regionByte);
        // Each text is exactly as long as the bytes it replaces, 10 at 12 and 4 at 22, so the
        // frame keeps its 30 bytes.
        frame.replace(CodeOffset, CodeLength, entry.code);
        frame.replace(IdentifierOffset, 4, entry.identifier);
        SaveData::setSlotNumber(frame, save.id());
        save.setMCHeader(frame);
        return true;
    }
    return false;
}

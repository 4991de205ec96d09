#pragma once

#include <QString>

#include <optional>

// The names the 2013 and Remastered PC releases give their files and folders. Their save
// files hold exactly what a 2000-release save file holds: only the names differ.
namespace PcSaveNames {

constexpr int SlotCount = 2; // the game's two save slots, 30 saves each
constexpr int SavesPerSlot = 30;

struct SaveFile
{
    int slot = 0; // 1 or 2
    int save = 0; // 1 to 30
};

// slot and save of "slotN_saveMM.ff8" (any letter case); none for any other name.
std::optional<SaveFile> parse(const QString &fileName);
// "slot1_save01.ff8" for slot 1, save index 0; saveIndex is 0 to 29.
QString fileName(int slot, int saveIndex);
// The Chocobo World file, beside the saves: never read or written as a save.
QString chocoboFileName();
bool isChocoboFile(const QString &fileName);
// The launcher's list of signatures in a 2013 user folder.
QString metadataFileName();
// The text after the last "_" of the folder's own name (the folder path may end with "/"),
// by which the launcher signs the files of a 2013 user folder "user_<id>"; empty when the
// name has no "_" or nothing after it.
QString launcherId(const QString &folderPath);
// Whether the folder's own name is a 2013 user folder's, "user_…".
bool isUserFolderName(const QString &folderPath);

} // namespace PcSaveNames

#pragma once

#include "FilePrompts.h"

#include <QString>
#include <QStringList>

#include <optional>

// The open file's questions answered without asking anyone: warnings and information are
// collected, the GME comment and the region of PC saves come from the command's options.
class CliPrompts : public FilePrompts
{
public:
    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    std::optional<QString> editComment(const QString &comment) override;
    // Gives a save without a frame the frame of the game's own code for the chosen region.
    bool exportHeader(SaveData &save) override;
    // The command asked for the card it names: it is replaced, its copy kept.
    CardReplacement replaceCard(const QString &question) override;
    // Never without the copy unless --no-backup said so; the reason becomes the message.
    bool writeWithoutBackup(const QString &path, const QString &reason) override;
    bool watchesForOutsideChanges() const override { return false; }

    // The GME comment to write; the card's own is kept when none is given.
    std::optional<QString> comment;
    // 'E', 'U' or 'I'; none when the option was not given.
    std::optional<char> region;
    // Set when a PC save needed a region and none was given.
    bool regionMissing = false;
    QStringList messages; // every warning and information, in order
};

#pragma once

#include <QString>

#include <optional>

class SaveData;

// What the open file asks the user while it reads or writes: the widget layer answers with
// its dialogs, over a window it knows; tests answer without showing anything.
class FilePrompts
{
public:
    virtual ~FilePrompts() = default;

    virtual void warning(const QString &title, const QString &text) = 0;
    virtual void information(const QString &title, const QString &text) = 0;
    // The comment of a GME card ("Commentaire"): the edited text, none when the user cancels.
    virtual std::optional<QString> editComment(const QString &comment) = 0;
    // The region and code of PC saves written into a card or a PSV, chosen in the properties
    // dialog in export mode: they go into the frame of save, a copy apart from the open
    // file's saves. True when accepted.
    virtual bool exportHeader(SaveData &save) = 0;

    enum class CardReplacement { Add, Replace, Cancel };
    // A card about to be replaced holds saves that the new one would lose; question names
    // them. Add puts the new card's saves into that card instead.
    virtual CardReplacement replaceCard(const QString &question) = 0;
    // No copy of the file at path could be kept before it is replaced, for reason: true to
    // replace it all the same.
    virtual bool writeWithoutBackup(const QString &path, const QString &reason) = 0;
    // Whether another program's changes to the open file are watched for, to be told with
    // warning(). A run that ends once its command is done has nobody to tell, and a watch
    // costs it milliseconds as it ends.
    virtual bool watchesForOutsideChanges() const { return true; }
};

#pragma once

#include "BackupStore.h"

#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;

// The copies kept of the open file (of each file of a PC save folder), newest first, with
// their dates: "Restaurer" accepts the one chosen.
class RestoreDialog : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        QString source; // the file the copy was taken of
        BackupStore::Backup backup;
    };

    explicit RestoreDialog(const QList<Entry> &entries, QWidget *parent = nullptr);

    // The entry chosen; none before the user picked one.
    const Entry *chosen() const;

private:
    QList<Entry> entries;
    QListWidget *list;
};

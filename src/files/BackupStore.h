#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The copies of files kept before the program replaces them, in the user's data folder and
// never beside the files themselves (a game's save folder holds only its saves). Each file
// has a folder of its own, named after the file and a hash of its path, so that files of the
// same name in different folders keep apart; it keeps the newest Generations copies, and the
// oldest copies of all files go once they take more than the size cap together.
class BackupStore
{
public:
    static constexpr int Generations = 5;
    static constexpr qint64 SizeCap = qint64(50) * 1024 * 1024;

    struct Backup
    {
        QString file; // the copy
        QDateTime taken; // UTC
        qint64 size = 0;
    };

    enum class Kept {
        Yes,
        NothingToKeep, // no file at the path (or a pipe, a device or a folder: no bytes to lose)
        Failed,
    };
    struct Outcome
    {
        Kept kept = Kept::Failed;
        QString reason; // why it failed
    };

    // The store in folder; an empty folder means the standard one, looked up at each use.
    explicit BackupStore(const QString &folder = QString(), qint64 sizeCap = SizeCap);

    QString folder() const;
    // "backups" in the data folder of the window (the command line shares it).
    static QString standardFolder();
    // The store of the standard folder, which the open files use unless told otherwise.
    static BackupStore &standard();

    // Keeps a copy of the file at path (or the file a link at path names) as it is now.
    Outcome keep(const QString &path);
    // The copies kept of the file at path, newest first.
    QList<Backup> backupsOf(const QString &path) const;
    // The bytes of a copy; none when it cannot be read whole.
    std::optional<QByteArray> read(const Backup &backup) const;

private:
    QString fileFolder(const QString &path) const;
    static QList<Backup> backupsIn(const QString &fileFolder);
    // Drops the copies past the generations of fileFolder, then the oldest of all past the
    // size cap; the copy just kept stays.
    void prune(const QString &fileFolder, const QString &justKept) const;

    QString root;
    qint64 cap;
};

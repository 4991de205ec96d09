#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

#include <sys/types.h>

// Watches files for other programs' changes, from a moment after each is added: a file opened
// and let go at once (a quick look, a program started only to show one file) then sets up no
// inotify watch, whose removal keeps a closing process waiting on the kernel for several
// milliseconds. A change in that moment is still told: the file's identity (inode, size,
// modification time) is compared when its watch starts.
class FileWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int StartDelayMs = 1000;

    explicit FileWatch(int maxFiles, QObject *parent = nullptr);

    // Ignored once maxFiles are watched.
    void add(const QString &path);
    // Added files, watched or about to be.
    QStringList files() const;

    // A write of the program's own to the added file path names, however written: it is not
    // told as a change (the watch stops until resume(), or its identity is taken again then).
    struct Suspended
    {
        QString path; // empty when path was not added
        bool started = false;
    };
    Suspended suspend(const QString &path);
    void resume(const Suspended &suspended);

signals:
    void changed(const QString &path);

private:
    struct Identity
    {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Identity &other) const;
    };
    static Identity identityOf(const QString &path);
    void startWatches();

    QStringList watchedFiles() const;

    const int maxFiles;
    std::unique_ptr<QFileSystemWatcher> watcher; // made when the first watch starts
    QHash<QString, Identity> waiting;
    QTimer startTimer;
};

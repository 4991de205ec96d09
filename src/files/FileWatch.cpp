/*
 * Reports changes to added files, putting off the real watch of each. add() stores a path with its
 * current identity in waiting; when startTimer fires, startWatches() hands the waiting paths to
 * the watcher and reports those whose identity has changed since. suspend() and resume() go around
 * a write of the program's own, and what the first returns must be passed to the second.
 */
#include "FileWatch.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

FileWatch::FileWatch(int maxFiles, QObject *parent)
    : QObject(parent)
    , maxFiles(maxFiles)
{
    startTimer.setSingleShot(true);
    startTimer.setInterval(StartDelayMs);
    connect(&startTimer, &QTimer::timeout, this, &FileWatch::startWatches);
}

bool FileWatch::Identity::operator==(const Identity &other) const
{
    return exists == other.exists && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

FileWatch::Identity FileWatch::identityOf(const QString &path)
{
    struct stat status = {};
    // A failed stat gives the default identity, so a file that appears while waiting compares as
    // changed.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Identity();
    return { true, status.st_ino, status.st_size,
        qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec };
}

void FileWatch::add(const QString &path)
{
    if (files().size() >= maxFiles || files().contains(path))
        return;
    waiting.insert(path, identityOf(path));
    // A running timer is not restarted: a file added 900 ms into the delay is watched about 100 ms
    // later.
    if (!startTimer.isActive())
        startTimer.start();
}

QStringList FileWatch::watchedFiles() const
{
    return watcher ? watcher->files() : QStringList();
}

QStringList FileWatch::files() const
{
    return watchedFiles() + waiting.keys();
}

void FileWatch::startWatches()
{
    if (!watcher) {
        watcher = std::make_unique<QFileSystemWatcher>();
        connect(watcher.get(), &QFileSystemWatcher::fileChanged, this, &FileWatch::changed);
    }
    // Emptied before the loop, so that a slot calling add() from changed() does not alter the hash
    // being iterated.
    const QHash<QString, Identity> started = std::exchange(waiting, {});
    for (auto it = started.cbegin(); it != started.cend(); ++it) {
        // Watching before comparing leaves no gap: a write between the two steps reaches the
        // watcher.
        watcher->addPath(it.key());
        if (!(identityOf(it.key()) == it.value()))
            emit changed(it.key());
    }
}

FileWatch::Suspended FileWatch::suspend(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    for (const QString &file : watchedFiles()) {
        if (QDir::cleanPath(file) == cleaned) {
            watcher->removePath(file);
            return { file, true };
        }
    }
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        if (QDir::cleanPath(it.key()) == cleaned)
            return { it.key(), false };
    }
    return {};
}

void FileWatch::resume(const Suspended &suspended)
{
    if (suspended.path.isEmpty())
        return;
    if (suspended.started)
        watcher->addPath(suspended.path);
    else
        waiting.insert(suspended.path, identityOf(suspended.path));
}

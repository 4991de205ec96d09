#pragma once

#include <QByteArray>
#include <QString>

// How an atomic write ended. On anything but Written the old file is as it was.
enum class WriteResult { Written, CannotOpen, WriteFailed, CannotReplace };

// The system calls that decide whether a written file reached the disk and took the
// target's name. Each returns false, with errno set, when it failed. The writer uses the
// real calls; a test installs its own to make one of them fail.
class FileOperations
{
public:
    virtual ~FileOperations();

    virtual bool sync(int fd);
    virtual bool close(int fd);
    virtual bool rename(const QByteArray &from, const QByteArray &to);

    static FileOperations &current();
    // Puts operations (not owned) in place of the real calls; nullptr brings the real ones back.
    static void install(FileOperations *operations);
};

// Writes bytes into a new file beside path, syncs and closes it, then renames it over path.
// A symbolic link at path is followed: the link stays, the file it names is replaced, with
// its permissions.
WriteResult writeAtomically(const QString &path, const QByteArray &bytes);

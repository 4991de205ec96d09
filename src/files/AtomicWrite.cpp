#include "AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileOperations systemOperations;
FileOperations *installed = nullptr;

constexpr int MaxLinkDepth = 128;
constexpr int MaxNameAttempts = 100;

// The file a write replaces: the end of a chain of symbolic links, or path itself when the
// chain does not end.
QString replacedFile(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// A new file beside target, open for writing; -1 when the folder refuses it. Until it gets
// the permissions of the file it replaces, nobody else may read it.
int createBeside(const QByteArray &target, bool replacing, QByteArray &name)
{
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

FileOperations::~FileOperations() = default;

bool FileOperations::sync(int fd)
{
    // EINVAL: a file system that has nothing to sync; any other error may have lost bytes.
    return ::fdatasync(fd) == 0 || errno == EINVAL;
}

bool FileOperations::close(int fd)
{
    return ::close(fd) == 0;
}

bool FileOperations::rename(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData()) == 0;
}

FileOperations &FileOperations::current()
{
    return installed ? *installed : systemOperations;
}

void FileOperations::install(FileOperations *operations)
{
    installed = operations;
}

WriteResult writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(replacedFile(path));
    struct stat old = {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // Neither a folder nor a file the user may not write is replaced, though its folder may allow it.
    if (replacing && (S_ISDIR(old.st_mode) || ::access(target.constData(), W_OK) != 0))
        return WriteResult::CannotOpen;
    QByteArray written;
    const int fd = createBeside(target, replacing, written);
    if (fd < 0)
        return WriteResult::CannotOpen;
    // The permissions are kept where the file system has them; one without (FAT) refuses
    // them, and the bytes still go in.
    if (replacing)
        ::fchmod(fd, old.st_mode & 07777);

    FileOperations &operations = FileOperations::current();
    // A sync or a close that fails may have lost bytes that write() accepted.
    const bool complete = writeAll(fd, bytes) && operations.sync(fd);
    if (!operations.close(fd) || !complete) {
        ::unlink(written.constData());
        return WriteResult::WriteFailed;
    }
    if (!operations.rename(written, target)) {
        ::unlink(written.constData());
        return WriteResult::CannotReplace;
    }
    return WriteResult::Written;
}

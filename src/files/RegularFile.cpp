#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

Opened kindOf(const struct stat &status)
{
    if (S_ISREG(status.st_mode))
        return Opened::Yes;
    return S_ISDIR(status.st_mode) ? Opened::Refused : Opened::NotRegular;
}

Opened failure(int error)
{
    return error == ENOENT || error == ENOTDIR ? Opened::Missing : Opened::Refused;
}

} // namespace

Opened open(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return failure(errno);
    if (kindOf(status) != Opened::Yes)
        return kindOf(status);
    // The file may be swapped for a pipe after the check: O_NONBLOCK keeps open() from waiting
    // for a writer, and the kind is checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    if (::fstat(fd, &status) != 0 || kindOf(status) != Opened::Yes) {
        const Opened kind = kindOf(status);
        ::close(fd);
        return kind == Opened::Yes ? Opened::Refused : kind;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Refused;
    }
    return Opened::Yes;
}

std::optional<QByteArray> readAtMost(QIODevice &device, qint64 limit)
{
    // A read takes a buffer of the size it asks for: a file that tells its size is read in a
    // buffer of that size, not of the limit (a megabyte for a card of 128 KiB). The size is only
    // a hint (a file of /proc says 0, a file may grow): reading goes on to the end or the limit.
    constexpr qint64 SmallestChunk = 64 * 1024;
    const qint64 told = device.isSequential() ? limit : device.size() - device.pos();
    const qint64 chunkSize = qMin(qMax(SmallestChunk, told + 1), limit + 1);
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray chunk = device.read(qMin(chunkSize, limit + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

} // namespace RegularFile

#pragma once

#include <QByteArray>

#include <optional>

class QFile;
class QIODevice;
class QString;

// Opening and reading a file the user named, which may be a pipe, a device or a folder.
namespace RegularFile {

enum class Opened {
    Yes,
    Missing, // no file at path, or a link to nothing
    NotRegular, // a pipe, a device or a socket: never opened for reading
    Refused, // a folder, or a file the user may not read
};

// Opens path (or the file a link at path names) for reading when it is a regular file. A pipe
// is never waited on and a device never read: either could block or never end.
Opened open(QFile &file, const QString &path);
// All bytes of device when it holds at most limit of them; none otherwise, after reading at
// most limit + 1 bytes.
std::optional<QByteArray> readAtMost(QIODevice &device, qint64 limit);

} // namespace RegularFile

#pragma once

#include <QByteArray>
#include <QString>

// How an atomic write ended. On anything but Written the old file is as it was.
enum class WriteResult { Written, CannotOpen, WriteFailed, CannotReplace };

// Writes bytes beside path and renames them over it only once they are all on disk.
WriteResult writeAtomically(const QString &path, const QByteArray &bytes);

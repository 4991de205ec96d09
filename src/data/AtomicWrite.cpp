#include "AtomicWrite.h"

#include <QSaveFile>

WriteResult writeAtomically(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that a short write (a full disk) shows in write()'s result: a buffered
    // QSaveFile drops the rest of a short write at flush and still commits.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::CannotOpen;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return WriteResult::WriteFailed;
    }
    if (!file.commit())
        return file.error() == QFileDevice::RenameError ? WriteResult::CannotReplace : WriteResult::WriteFailed;
    return WriteResult::Written;
}

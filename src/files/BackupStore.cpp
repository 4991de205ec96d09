#include "BackupStore.h"

#include "RegularFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int MaxNameLength = 40;
constexpr int HashLength = 16;
constexpr int MaxSameTime = 100; // copies of one file within one millisecond
const QString copySuffix = QStringLiteral(".bak");
const QString timeFormat = QStringLiteral("yyyyMMdd'T'HHmmsszzz");
constexpr int timeLength = 18; // the characters timeFormat gives

// The file's own name, readable on any file system.
QString safeName(const QString &name)
{
    QString safe;
    for (const QChar c : name.left(MaxNameLength))
        safe += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
    return safe;
}

// The path that names the file whatever link or relative path led to it.
QString identity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A copy appears under its name whole or not at all.
bool writeCopy(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool newestFirst(const BackupStore::Backup &a, const BackupStore::Backup &b)
{
    return a.file > b.file;
}

} // namespace

BackupStore::BackupStore(const QString &folder, qint64 sizeCap)
    : root(folder)
    , cap(sizeCap)
{
}

QString BackupStore::folder() const
{
    return root.isEmpty() ? standardFolder() : root;
}

QString BackupStore::standardFolder()
{
    // The window's application name: orvane-cli keeps its copies with the window's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Orvane/backups");
}

BackupStore &BackupStore::standard()
{
    static BackupStore store;
    return store;
}

QString BackupStore::fileFolder(const QString &path) const
{
    const QString name = identity(path);
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder() + QLatin1Char('/') + safeName(QFileInfo(name).fileName()) + QLatin1Char('-')
        + QString::fromLatin1(hash.left(HashLength));
}

BackupStore::Outcome BackupStore::keep(const QString &path)
{
    if (QFileInfo(path).isDir())
        return { Kept::NothingToKeep, QString() };
    QFile file;
    switch (RegularFile::open(file, path)) {
    case RegularFile::Opened::Yes:
        break;
    case RegularFile::Opened::Missing:
    case RegularFile::Opened::NotRegular:
        return { Kept::NothingToKeep, QString() };
    case RegularFile::Opened::Refused:
        return { Kept::Failed, QCoreApplication::translate("BackupStore", "le fichier ne peut pas être lu") };
    }
    const std::optional<QByteArray> bytes = RegularFile::readAtMost(file, cap);
    if (!bytes)
        return { Kept::Failed,
            QCoreApplication::translate(
                "BackupStore", "le fichier dépasse la place réservée aux copies (%1 octets)")
                .arg(cap) };

    const QString own = fileFolder(path);
    if (!QDir().mkpath(own))
        return { Kept::Failed,
            QCoreApplication::translate("BackupStore", "le dossier %1 ne peut pas être créé").arg(own) };
    const QString stamp = QDateTime::currentDateTimeUtc().toString(timeFormat);
    QString copy;
    for (int n = 0; n < MaxSameTime && (copy.isEmpty() || QFileInfo::exists(copy)); ++n)
        copy = own + QLatin1Char('/') + stamp + QStringLiteral("-%1").arg(n, 2, 10, QLatin1Char('0'))
            + copySuffix;
    if (QFileInfo::exists(copy) || !writeCopy(copy, *bytes))
        return { Kept::Failed,
            QCoreApplication::translate("BackupStore", "la copie ne peut pas être écrite dans %1").arg(own) };
    prune(own, copy);
    return { Kept::Yes, QString() };
}

QList<BackupStore::Backup> BackupStore::backupsIn(const QString &fileFolder)
{
    QList<Backup> found;
    const QFileInfoList files
        = QDir(fileFolder).entryInfoList({ QLatin1Char('*') + copySuffix }, QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : files) {
        QDateTime taken = QDateTime::fromString(info.fileName().left(timeLength), timeFormat);
        taken.setTimeSpec(Qt::UTC);
        found.append({ info.filePath(), taken.isValid() ? taken : info.lastModified().toUTC(), info.size() });
    }
    std::sort(found.begin(), found.end(), newestFirst);
    return found;
}

QList<BackupStore::Backup> BackupStore::backupsOf(const QString &path) const
{
    return backupsIn(fileFolder(path));
}

std::optional<QByteArray> BackupStore::read(const Backup &backup) const
{
    QFile file;
    if (RegularFile::open(file, backup.file) != RegularFile::Opened::Yes)
        return std::nullopt;
    return RegularFile::readAtMost(file, cap);
}

void BackupStore::prune(const QString &fileFolder, const QString &justKept) const
{
    const QList<Backup> own = backupsIn(fileFolder);
    for (int k = Generations; k < own.size(); ++k) {
        if (own.at(k).file != justKept)
            QFile::remove(own.at(k).file);
    }

    QList<Backup> all;
    qint64 total = 0;
    const QStringList folders = QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        for (const Backup &backup : backupsIn(folder() + QLatin1Char('/') + name)) {
            all.append(backup);
            total += backup.size;
        }
    }
    // The oldest first, whichever file it is a copy of.
    std::sort(all.begin(), all.end(), [](const Backup &a, const Backup &b) { return a.taken < b.taken; });
    for (const Backup &backup : std::as_const(all)) {
        if (total <= cap)
            break;
        if (backup.file != justKept && QFile::remove(backup.file))
            total -= backup.size;
    }
}

#include "TranslationFolder.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

namespace {

// Read with readdir, comparing bytes: the folder of an installed program is the whole of
// bin/, over a thousand entries, and Qt's listing builds a file entry for each of them.
bool holdsTranslation(const QString &folder)
{
    DIR *entries = opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return false;
    bool found = false;
    while (!found) {
        const dirent *entry = readdir(entries);
        if (!entry)
            break;
        const QByteArrayView name(entry->d_name);
        found = name.startsWith("orvane_") && name.endsWith(".qm")
            && QFileInfo(folder + QLatin1Char('/') + QFile::decodeName(entry->d_name)).isFile();
    }
    closedir(entries);
    return found;
}

} // namespace

QString translationFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (holdsTranslation(folder.path()))
        return folder.path();
    return QDir::cleanPath(folder.filePath(QStringLiteral("../share/orvane/translations")));
}

QString translationFolder()
{
    return translationFolder(QCoreApplication::applicationDirPath());
}

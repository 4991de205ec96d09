#include "TranslationFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

namespace {

// Read entry by entry: a listing with a name filter compiles a pattern and sorts the folder,
// which for an installed program is the whole of bin/.
bool holdsTranslation(const QString &folder)
{
    QDirIterator entries(folder, QDir::Files);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.startsWith(QLatin1String("orvane_")) && name.endsWith(QLatin1String(".qm")))
            return true;
    }
    return false;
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

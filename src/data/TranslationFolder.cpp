#include "TranslationFolder.h"

#include <QCoreApplication>
#include <QDir>

QString translationFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (!folder.entryList({ QStringLiteral("orvane_*.qm") }, QDir::Files).isEmpty())
        return folder.path();
    return QDir::cleanPath(folder.filePath(QStringLiteral("../share/orvane/translations")));
}

QString translationFolder()
{
    return translationFolder(QCoreApplication::applicationDirPath());
}

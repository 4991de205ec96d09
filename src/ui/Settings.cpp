/*
 * Turns the raw values of the abstract store into typed settings with defaults, and cuts folders
 * and language codes out of paths and file names.
 */
#include "Settings.h"

Settings::~Settings() = default;

QString Settings::stringValue(const QString &key, const QString &fallback) const
{
    return value(key, fallback).toString();
}

bool Settings::advancedMode() const
{
    return value(QStringLiteral("mode"), false).toBool();
}

bool Settings::frameRateAuto() const
{
    return value(QStringLiteral("freq_auto"), true).toBool();
}

quint32 Settings::forcedFrameRate() const
{
    if (frameRateAuto())
        return 0;
    // A stored rate other than 50, such as 0 or 75, gives 60.
    return value(QStringLiteral("freq"), 60).toUInt() == 50 ? 50 : 60;
}

QString Settings::folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash);
}

QString Settings::languageOfTranslationFile(const QString &fileName)
{
    return fileName.mid(translationFilePrefix().size()).chopped(3);
}

#include "ConfigSettings.h"

#include "Config.h"

#include <QFileInfo>
#include <QTranslator>

ConfigSettings::ConfigSettings(const QTranslator *loaded)
    : loaded(loaded)
    , japanese(Config::japaneseEncoding())
{
}

QVariant ConfigSettings::value(const QString &key, const QVariant &fallback) const
{
    return Config::value(key, fallback);
}

void ConfigSettings::setValue(const QString &key, const QVariant &value)
{
    Config::setValue(key, value);
}

QStringList ConfigSettings::recentFiles() const
{
    QStringList files;
    for (int i = 0; i < Config::recentFileCount(); ++i)
        files.append(Config::recentFile(i));
    return files;
}

void ConfigSettings::addRecentFile(const QString &path)
{
    Config::addRecentFile(path);
}

void ConfigSettings::saveRecentFiles()
{
    Config::saveRecentFiles();
}

QString ConfigSettings::gamePath() const
{
    return Config::gamePath();
}

// The loaded translation decides when there is one: a language taken from the system
// locale is not stored, and a locale such as de_de finds the file of de.
QString ConfigSettings::languageInUse() const
{
    if (loaded && !loaded->filePath().isEmpty())
        return languageOfTranslationFile(QFileInfo(loaded->filePath()).fileName());
    return Config::stringValue(QStringLiteral("lang"));
}

bool ConfigSettings::loadTranslation(
    QTranslator &translator, const QString &lang, const QString &folder) const
{
    return Config::loadTranslation(&translator, lang, folder);
}

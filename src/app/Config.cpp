/*
 * Keeps the program's settings in one INI file, opened by init() or on first use, and holds the
 * recent-file list and the game's folder in static members. The recent files live in memory
 * between loadRecentFiles() and saveRecentFiles(); changes to the list reach the file only through
 * the latter. Writes go through setValue(), which skips values the file already holds.
 */
#include "Config.h"

#include "Settings.h"
#include "TranslationFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QSettings> iniSettings;
QSettings *gamePathStore = nullptr;

QString recentKey(int index)
{
    return QStringLiteral("recentFile%1").arg(index);
}

} // namespace

QString Config::cachedGamePath;
QStringList Config::recentFiles;

void Config::init(const QString &iniPath)
{
    QString path = iniPath;
    if (path.isEmpty()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        path = settingsFilePath(programFolder, folderTakesNewFiles(programFolder));
        // The user's configuration folder may not exist yet.
        QDir().mkpath(QFileInfo(path).path());
    }
    // The old store goes first: its destructor writes out pending changes before the new one is
    // opened.
    iniSettings.reset();
    iniSettings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString Config::settingsFilePath(const QString &programFolder, bool programFolderWritable)
{
    const QString folder = programFolderWritable
        ? programFolder
        : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QStringLiteral("%1/%2.ini").arg(folder, QCoreApplication::applicationName());
}

bool Config::folderTakesNewFiles(const QString &folder)
{
    // The probe file is removed again when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.orvane-write-test-XXXXXX"));
    return probe.open();
}

QSettings *Config::settings()
{
    // Opens the default file on first use. The pointer returned stays owned here and dies at the
    // next init().
    if (!iniSettings)
        init();
    return iniSettings.get();
}

QVariant Config::value(const QString &key, const QVariant &defaultValue)
{
    return settings()->value(key, defaultValue);
}

QString Config::stringValue(const QString &key, const QString &defaultValue)
{
    return settings()->value(key, defaultValue).toString();
}

// The settings file stores text: a value read back is a string unless its type has a form of
// its own there (sizes, lists).
bool Config::holds(const QString &key, const QVariant &value)
{
    // A missing key holds nothing, not even an empty value, so setValue() still writes it.
    if (!settings()->contains(key))
        return false;
    const QVariant stored = settings()->value(key);
    // For example, true is read back from the file as the string "true"; comparing both as text
    // finds them equal.
    return stored == value
        || (stored.typeId() == QMetaType::QString && value.canConvert<QString>()
            && stored.toString() == value.toString());
}

void Config::setValue(const QString &key, const QVariant &value)
{
    // A value set again unchanged is not written: every write replaces the whole file.
    if (!holds(key, value))
        settings()->setValue(key, value);
}

void Config::setGamePathStore(QSettings *store)
{
    // The store is borrowed and must outlive its use here. Clearing the cache makes the next
    // gamePath() read it.
    gamePathStore = store;
    cachedGamePath.clear();
}

QString Config::gamePath()
{
    // Only a path that was found is cached; until then each call looks again.
    if (cachedGamePath.isEmpty()) {
        const QSettings nativeStore(QSettings::NativeFormat, QSettings::UserScope,
            QStringLiteral("Square Soft, Inc"), QStringLiteral("Final Fantasy VIII"));
        const QSettings &store = gamePathStore ? *gamePathStore : nativeStore;
        const QString found = store.value(QStringLiteral("1.00/AppPath")).toString();
        if (!found.isEmpty())
            cachedGamePath = QDir::cleanPath(found);
    }
    return cachedGamePath;
}

void Config::loadRecentFiles()
{
    // Appends to the list as it stands, skipping blank entries, so it expects an empty list.
    for (int i = 0; i < MaxRecentFiles; ++i) {
        const QString path = stringValue(recentKey(i));
        if (!path.isEmpty())
            recentFiles.append(QDir::cleanPath(path));
    }
}

void Config::saveRecentFiles()
{
    // The index runs on through both loops: with 3 files, keys 0 to 2 take paths and 3 to 19 are
    // blanked, so that no older entry comes back at the next load.
    int i = 0;
    for (; i < recentFiles.size() && i < MaxRecentFiles; ++i)
        setValue(recentKey(i), recentFiles.at(i));
    for (; i < MaxRecentFiles; ++i)
        setValue(recentKey(i), QString());
    settings()->sync();
}

void Config::addRecentFile(const QString &path)
{
    // A path already listed moves to the front instead of appearing twice.
    recentFiles.removeOne(path);
    recentFiles.prepend(path);
    if (recentFiles.size() > MaxRecentFiles)
        recentFiles.removeLast();
}

QString Config::recentFile(int index)
{
    // An index out of range gives an empty string.
    return recentFiles.value(index);
}

int Config::recentFileCount()
{
    return int(recentFiles.size());
}

bool Config::hasRecentFiles()
{
    return !recentFiles.isEmpty();
}

void Config::clearRecentFiles()
{
    recentFiles.clear();
}

bool Config::loadTranslation(QTranslator *translator, const QString &lang, const QString &dir)
{
    const QString folder = dir.isEmpty() ? translationFolder() : dir;
    return translator->load(Settings::translationFilePrefix() + lang, folder);
}

bool Config::japaneseEncoding()
{
    // The translation file carries the answer as the translated text; without one, translate()
    // returns the source text "false".
    return QCoreApplication::translate("QObject", "false", "Use Japanese Encoding") == QLatin1String("true");
}

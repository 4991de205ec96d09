#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTranslator;

// The settings file, the recent-file list and the PC game's installation folder. Every
// operation is static.
class Config
{
public:
    static constexpr int MaxRecentFiles = 20;

    // Opens settingsFilePath() for the program's folder; a path may be given instead (tests).
    static void init(const QString &iniPath = QString());
    // "<product>.ini" beside the program while its folder takes new files, so that a portable
    // copy keeps its settings with it; in the user's configuration folder otherwise (an
    // installed program in a read-only system folder).
    static QString settingsFilePath(const QString &programFolder, bool programFolderWritable);
    // Whether a file can really be created in folder: asked of the file system, not of the
    // permission bits, which do not stop the superuser.
    static bool folderTakesNewFiles(const QString &folder);
    static QSettings *settings();

    static QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    static QString stringValue(const QString &key, const QString &defaultValue = QString());
    static void setValue(const QString &key, const QVariant &value);
    // Whether the settings file already holds this value under key.
    static bool holds(const QString &key, const QVariant &value);

    static QString gamePath();
    // Where gamePath() looks: a native settings store by default, another one in tests.
    static void setGamePathStore(QSettings *store);

    static void loadRecentFiles();
    static void saveRecentFiles();
    static void addRecentFile(const QString &path);
    static QString recentFile(int index);
    static int recentFileCount();
    static bool hasRecentFiles();
    static void clearRecentFiles();

    // Loads "orvane_<lang>.qm" from translationFolder() (or dir) into translator,
    // with the toolkit's fallback rules ("orvane_en_us" finds "orvane_en").
    static bool loadTranslation(QTranslator *translator, const QString &lang, const QString &dir = QString());
    // Whether the installed translation draws game text with the Japanese tables.
    static bool japaneseEncoding();

private:
    static QString cachedGamePath;
    static QStringList recentFiles;
};

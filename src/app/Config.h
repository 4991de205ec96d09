#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTranslator;

// The settings file beside the program, the recent-file list and the PC game's
// installation folder. Every operation is static.
class Config
{
public:
    static constexpr int MaxRecentFiles = 20;

    // Opens "<program folder>/<product>.ini"; a path may be given instead (tests).
    static void init(const QString &iniPath = QString());
    static QSettings *settings();

    static QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    static QString stringValue(const QString &key, const QString &defaultValue = QString());
    static void setValue(const QString &key, const QVariant &value);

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

    // Loads "orvane_<lang>.qm" from the program's folder (or dir) into translator,
    // with the toolkit's fallback rules ("orvane_en_us" finds "orvane_en").
    static bool loadTranslation(QTranslator *translator, const QString &lang, const QString &dir = QString());
    // Whether the installed translation draws game text with the Japanese tables.
    static bool japaneseEncoding();

private:
    static QString cachedGamePath;
    static QStringList recentFiles;
};

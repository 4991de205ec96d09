#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QTranslator;

// The user's settings as the windows read and change them. The application keeps them in
// its settings file and hands one instance to the main window, which passes what the
// widgets below it need as values.
class Settings
{
public:
    virtual ~Settings();

    virtual QVariant value(const QString &key, const QVariant &fallback = QVariant()) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;

    // The files opened last, most recent first.
    virtual QStringList recentFiles() const = 0;
    virtual void addRecentFile(const QString &path) = 0;
    // Writes the recent-file list into the store.
    virtual void saveRecentFiles() = 0;

    // The PC game's installation folder; empty when the game is not installed.
    virtual QString gamePath() const = 0;
    // The language of the translation the interface is in ("de"); the stored language when
    // no translation is loaded.
    virtual QString languageInUse() const = 0;
    // Whether the interface's translation draws game text with the Japanese tables.
    virtual bool japaneseText() const = 0;
    // Loads the translation of lang from folder into translator.
    virtual bool loadTranslation(
        QTranslator &translator, const QString &lang, const QString &folder) const = 0;

    QString stringValue(const QString &key, const QString &fallback = QString()) const;
    bool advancedMode() const;
    bool frameRateAuto() const;
    // The frame rate the menu forces on every save: 50 or 60, or 0 for each save's own.
    quint32 forcedFrameRate() const;

    // The text of a chosen path up to its last "/" (the whole path when it has none).
    static QString folderOf(const QString &path);
    // "orvane_de.qm" holds the language "de".
    static QString languageOfTranslationFile(const QString &fileName);
    static QString translationFilePrefix() { return QStringLiteral("orvane_"); }
};

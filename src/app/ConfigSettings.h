#pragma once

#include "Settings.h"

// The settings of the program's settings file, as the windows use them.
class ConfigSettings final : public Settings
{
public:
    // loaded is the translation installed at start-up, or none; the installed translations
    // tell once whether game text is drawn with the Japanese tables.
    explicit ConfigSettings(const QTranslator *loaded = nullptr);

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const override;
    void setValue(const QString &key, const QVariant &value) override;
    QStringList recentFiles() const override;
    void addRecentFile(const QString &path) override;
    void saveRecentFiles() override;
    QString gamePath() const override;
    QString languageInUse() const override;
    bool japaneseText() const override { return japanese; }
    bool loadTranslation(QTranslator &translator, const QString &lang, const QString &folder) const override;

private:
    const QTranslator *loaded;
    bool japanese;
};

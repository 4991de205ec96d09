#include "CliCommands.h"
#include "Data.h"
#include "TranslationFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

// The texts are French, and the C locale asks for no language: a locale whose languages are
// only those has no translation to look for, which spares the search through the folders.
bool needsTranslation(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    return std::any_of(languages.begin(), languages.end(), [](const QString &language) {
        return language != QLatin1String("C") && !language.startsWith(QLatin1String("fr"));
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));

    // The translation of the locale, where the window's are. The "_" is part of the name, not
    // the prefix, so that with no translation for the locale the search does not end by
    // opening the file named "orvane" beside this one: the window's program.
    QTranslator translator;
    const QLocale locale;
    if (needsTranslation(locale)
        && translator.load(
            locale, QStringLiteral("orvane_"), QString(), translationFolder(), QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&translator);
    Data::fillCharacterNames();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliCommands commands(out, err);
    return commands.run(QCoreApplication::arguments());
}

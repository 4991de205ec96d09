#include "CliCommands.h"
#include "Data.h"
#include "TranslationFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));

    // The translation of the locale, where the window's are. The "_" is part of the name, not
    // the prefix, so that with no translation for the locale the search does not end by
    // opening the file named "orvane" beside this one: the window's program.
    QTranslator translator;
    if (translator.load(
            QLocale(), QStringLiteral("orvane_"), QString(), translationFolder(), QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&translator);
    Data::fillCharacterNames();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliCommands commands(out, err);
    return commands.run(QCoreApplication::arguments());
}

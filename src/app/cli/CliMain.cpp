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

    // The translation of the locale, where the window's are.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("orvane"), QStringLiteral("_"), translationFolder()))
        QCoreApplication::installTranslator(&translator);
    Data::fillLocationsAndNames();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliCommands commands(out, err);
    return commands.run(QCoreApplication::arguments());
}

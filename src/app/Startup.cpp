#include "Startup.h"

#include "Config.h"
#include "ConfigSettings.h"
#include "Data.h"
#include "GameFont.h"
#include "IconAnimation.h"
#include "ProgramStyle.h"
#include "TerminationSignals.h"
#include "Window.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

int runOrvane(int argc, char *argv[], const std::function<void(Window &)> &beforeLoop)
{
    auto *app = new QApplication(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(Window::productVersion());

    quitOnTerminationSignals();
    Config::init();

    auto *translator = new QTranslator;
    const QString lang = Config::stringValue(QStringLiteral("lang"), QLocale::system().name().toLower());
    if (Config::loadTranslation(translator, lang))
        QCoreApplication::installTranslator(translator);
    else
        Config::setValue(QStringLiteral("lang"), QStringLiteral("fr"));

    GameFont::setHighResolution(!Config::stringValue(QStringLiteral("font")).isEmpty());
    Data::fill();
    Config::loadRecentFiles();

    IconAnimation::shared(); // the icon animation runs before any slot is shown
    ConfigSettings settings(translator);
    auto *window = new Window(settings);
    const QStringList arguments = QCoreApplication::arguments();
    // Absolute, so that the recent-file entry still opens when started from another folder.
    // Opened from the event loop: a message box shown while opening it would otherwise run
    // before the loop, where a termination signal cannot end the program.
    if (arguments.size() > 1)
        window->openOnStart(QFileInfo(arguments.at(1)).absoluteFilePath());
    window->show();
    if (beforeLoop)
        beforeLoop(*window);

    const int exitCode = QApplication::exec();
    delete window;
    delete translator;
    delete app;
    return exitCode;
}

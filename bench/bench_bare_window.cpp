// A bare main window of the program's size, shown offscreen: it quits after its first frame,
// as bench_startup does, for the start-up comparison of bench/startup.sh. With --text it also
// shows the window's menu titles and an empty status bar, so that it pays what any window
// showing text pays: the system's font set-up, a font and its glyphs.
#include "Window.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

class BareWindow : public QMainWindow
{
protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMainWindow::event(event);
        if (event->type() == QEvent::Paint && !quitting) {
            quitting = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return handled;
    }

private:
    bool quitting = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(Window::MinimumWidth, Window::DefaultHeight);
    if (QCoreApplication::arguments().contains(QStringLiteral("--text"))) {
        for (const char *title :
            { "&Fichier", "&Édition", "Slot &1", "Slot &2", "Sauvegardes du PC", "&Paramètres", "?" })
            window.menuBar()->addMenu(QString::fromUtf8(title));
        window.statusBar();
    }
    window.show();
    return QApplication::exec();
}

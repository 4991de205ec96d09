// The program's own start-up, offscreen, on the file named on its command line: it quits once
// the window has painted its first frame after the file was opened.
#include "Startup.h"
#include "Window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Quits the loop after the first paint of the window once armed.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget *window)
        : window(window)
    {
    }

    void arm() { armed = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (armed && event->type() == QEvent::Paint && widget && widget->window() == window) {
            armed = false;
            // Queued, so that this paint and the frame's flush complete first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget *window;
    bool armed = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runOrvane(argc, argv, [](Window &window) {
        auto *firstFrame = new FirstFrame(&window);
        firstFrame->setParent(&window);
        qApp->installEventFilter(firstFrame);
        // Queued after the file's opening, which the start-up queued before.
        QTimer::singleShot(0, firstFrame, [firstFrame] { firstFrame->arm(); });
    });
}

#include "Window.h"

#include "Config.h"

#include <QDir>
#include <QSize>

QString currentPath;

Window::Window(QWidget *parent)
    : QWidget(parent)
{
    updateTitle(false);
    setMinimumSize(768, 502);
    resize(Config::value(QStringLiteral("window_size"), QSize(768, 502)).toSize());
    if (Config::value(QStringLiteral("window_maximized"), false).toBool())
        setWindowState(Qt::WindowMaximized);
}

Window::~Window()
{
    const bool maximized = windowState() == Qt::WindowMaximized;
    Config::setValue(QStringLiteral("window_maximized"), maximized);
    if (!maximized)
        Config::setValue(QStringLiteral("window_size"), size());
    Config::saveRecentFiles();
}

void Window::openFile(const QString &path)
{
    currentPath = QDir::cleanPath(path);
    updateTitle(false);
}

void Window::updateTitle(bool withSlot)
{
    QString title = QStringLiteral("%1 %2").arg(QStringLiteral("Orvane"), QStringLiteral("1.5.1"));
    if (!currentPath.isEmpty())
        title += QStringLiteral(" - ") + currentPath;
    Q_UNUSED(withSlot)
    setWindowTitle(title);
}

#pragma once

#include "Window.h"

#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>

namespace WindowDrops {

// The application delivers drops only inside a drag the platform runs: the handlers are
// called as it would call them.
class DropTarget : public Window
{
public:
    using Window::dragEnterEvent;
    using Window::dropEvent;
    using Window::Window;
};

// A drop of URLs on the window; whether the event was accepted.
inline bool drop(DropTarget &window, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    window.dropEvent(&event);
    return event.isAccepted();
}

inline bool drop(DropTarget &window, const QString &path)
{
    return drop(window, { QUrl::fromLocalFile(path) });
}

} // namespace WindowDrops

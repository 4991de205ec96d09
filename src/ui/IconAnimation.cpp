/*
 * Counts the animation's steps on one shared timer: each timeout raises the step and then signals
 * it, and a listener asks frameOf() for the frame to draw.
 */
#include "IconAnimation.h"

#include "SaveIcon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

IconAnimation::IconAnimation(QObject *parent)
    : QObject(parent)
    , clock(new QTimer(this))
{
    connect(clock, &QTimer::timeout, this, &IconAnimation::advance);
    clock->start(FrameInterval);
}

IconAnimation &IconAnimation::shared()
{
    // Becomes null when the application object deletes the clock, so no dangling pointer is
    // returned.
    static QPointer<IconAnimation> animation;
    if (!animation)
        animation = new IconAnimation(QCoreApplication::instance());
    return *animation;
}

QImage IconAnimation::frameOf(const SaveIcon &icon) const
{
    // At step 7 an icon of three frames shows frame 7 % 3 = 1.
    return icon.frame(icon.frameCount() > 1 ? int(step % quint64(icon.frameCount())) : 0);
}

void IconAnimation::advance()
{
    ++step;
    emit advanced();
}

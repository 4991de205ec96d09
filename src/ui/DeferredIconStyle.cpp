/*
 * Puts off loading two toolbar icons until something draws or measures them. DeferredIconStyle
 * gives out a QIcon around an engine that knows just the base style and the icon wanted; the
 * engine fetches the real icon on first use and passes later requests to it. Other standard icons
 * come from the proxied style straight away.
 */
#include "DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace {

// Stands for the base style's icon and asks for it on first use.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : style(style)
        , which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Both extension icons exist in every style Qt ships.
    bool isNull() override { return false; }

    QString key() const override { return QStringLiteral("DeferredIcon"); }

    // The copy starts without the fetched icon and asks the style again when it is first used.
    QIconEngine *clone() const override { return new DeferredIconEngine(style, which); }

private:
    QIcon icon()
    {
        // An empty icon is remembered as well, so a style that is gone at the first use is not
        // asked again.
        if (!read)
            read = style ? style->standardIcon(which) : QIcon();
        return *read;
    }

    // Gone with the application's style, if that is replaced.
    QPointer<const QStyle> style;
    QStyle::StandardPixmap which;
    std::optional<QIcon> read;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(
    StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The engine keeps no style option, so a request that brings one is answered at once.
    if (option || (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(icon, option, widget);
    // The QIcon owns the engine. It must be given baseStyle(), not this style, which would answer
    // with another deferred icon without end.
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
}

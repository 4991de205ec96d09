/*
 * Provides a QIcon whose engine holds two functions instead of an image. Painting, sizing and
 * pixmap requests all pass through icon(), which calls make on first use and keeps the result,
 * while isNull() has its own function and so never triggers the build.
 */
#include "DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace {

class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(std::function<QIcon()> make, std::function<bool()> null)
        : make(std::move(make))
        , null(std::move(null))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // In device pixels already: the built icon must not scale them again.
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

    bool isNull() override
    {
        // Asked once and then remembered, so a later change of the condition goes unnoticed by
        // this engine.
        if (!isNullAnswer)
            isNullAnswer = null();
        return *isNullAnswer;
    }

    QString key() const override { return QStringLiteral("DeferredIcon"); }

    // Passes on the functions only; the copy starts with both caches empty.
    QIconEngine *clone() const override { return new DeferredIconEngine(make, null); }

private:
    QIcon icon()
    {
        if (!built)
            built = make();
        return *built;
    }

    std::function<QIcon()> make;
    std::function<bool()> null;
    std::optional<QIcon> built;
    std::optional<bool> isNullAnswer;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make, std::function<bool()> isNull)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(std::move(make), std::move(isNull)));
}

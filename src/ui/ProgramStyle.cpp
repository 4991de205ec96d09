#include "ProgramStyle.h"

#include "DeferredIcon.h"
#include "SerialPainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (option || (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(icon, option, widget);
    // Gone with the application's style, if that is replaced.
    const QPointer<const QStyle> base(baseStyle());
    // Both extension icons exist in every style Qt ships.
    return deferredIcon(
        [base, icon] { return base ? base->standardIcon(icon) : QIcon(); }, [] { return false; });
}

void ProgramStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (control != CC_ScrollBar || option->rect.height() <= SerialPaintRows
        || !drawScrollBarInBands(option, painter, widget))
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

bool ProgramStyle::drawScrollBarInBands(
    const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    // A band is the whole scroll bar drawn on a picture of the band's rows, then copied: the
    // pixels are the base style's wherever it covers the band opaquely, which is checked. Only
    // a painter that copies a picture one pixel for one pixel qualifies.
    const QTransform &transform = painter->worldTransform();
    if (transform.type() > QTransform::TxTranslate || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || painter->device()->devicePixelRatio() != 1.0)
        return false;
    const QRect whole = option->rect;
    QImage band(whole.width(), SerialPaintRows, QImage::Format_ARGB32_Premultiplied);
    QList<QImage> bands;
    for (int top = whole.top(); top <= whole.bottom(); top += SerialPaintRows) {
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setLayoutDirection(painter->layoutDirection());
        bandPainter.setFont(painter->font());
        bandPainter.setBrushOrigin(painter->brushOrigin());
        bandPainter.translate(-whole.left(), -top);
        QProxyStyle::drawComplexControl(CC_ScrollBar, option, &bandPainter, widget);
        bandPainter.end();
        const int rows = qMin(SerialPaintRows, whole.bottom() + 1 - top);
        for (int y = 0; y < rows; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(band.constScanLine(y));
            if (!std::all_of(line, line + band.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
                return false;
        }
        bands.append(band.copy(0, 0, band.width(), rows));
    }
    int top = whole.top();
    for (const QImage &picture : std::as_const(bands)) {
        painter->drawImage(QPoint(whole.left(), top), picture);
        top += picture.height();
    }
    return true;
}

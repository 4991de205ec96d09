/*
 * Supplies the blank images, colours, gradients and paths that pictures are built from. A Drawing
 * gets its pixels through drawn, which makes a transparent image, sets the painter's hints and
 * then calls it; numbered repeats that for a list. No state is kept between calls, but fillPath
 * and strokePath leave their pen and brush set on the caller's painter.
 */
#include "Art.h"

#include <cmath>

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill must come before any painting.
    image.fill(Qt::transparent);
    return image;
}

void smoothHints(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage doubled(const QImage &image)
{
    // Nearest-neighbour scaling turns each pixel into a 2 × 2 block without blending colours.
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

static double latticeValue(int x, int y, quint32 seed)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFF) / 65535.0;
}

double tiledNoise(int x, int y, int cellWidth, int cellHeight, int periodX, int periodY, quint32 seed)
{
    // x and y must not be negative, as % keeps the sign, and each period must hold at least one
    // cell, or at divides by zero.
    const int columns = periodX / cellWidth;
    const int rows = periodY / cellHeight;
    const int cx = x / cellWidth;
    const int cy = y / cellHeight;
    auto smoothstep = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double fx = smoothstep(double(x % cellWidth) / cellWidth);
    const double fy = smoothstep(double(y % cellHeight) / cellHeight);
    // Wrapping the corner index makes the edges meet: with 8-pixel cells and a period of 32 there
    // are 4 columns, so x = 30 blends corner 3 with corner 4 % 4 = 0, the one x = 0 starts from.
    auto at = [&](int i, int j) { return latticeValue(i % columns, j % rows, seed); };
    const double top = at(cx, cy) * (1 - fx) + at(cx + 1, cy) * fx;
    const double bottom = at(cx, cy + 1) * (1 - fx) + at(cx + 1, cy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Rounds to nearest, so 10 to 13 at t = 0.5 gives 12; t outside 0 to 1 can leave the channel
    // range.
    auto channel = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
        channel(a.alpha(), b.alpha()));
}

QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath linePath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

void fillPath(
    QPainter &painter, const QPainterPath &path, const QBrush &brush, const QColor &line, qreal width)
{
    painter.setPen(
        line.alpha() ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    painter.setBrush(brush);
    painter.drawPath(path);
}

void strokePath(QPainter &painter, const QPainterPath &path, const QColor &colour, qreal width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the path would also be filled with whatever brush the painter still holds.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QImage drawn(QSize size, const Drawing &drawing)
{
    QImage image = blankImage(size.width(), size.height());
    QPainter painter(&image);
    smoothHints(painter);
    drawing(painter);
    return image;
}

Pictures numbered(const QString &pattern, QSize size, const QList<Drawing> &drawings)
{
    Pictures pictures;
    // Indexes start at 0, and the pattern needs a %1 to receive them.
    for (int i = 0; i < drawings.size(); ++i)
        pictures << Picture { pattern.arg(i), drawn(size, drawings[i]) };
    return pictures;
}

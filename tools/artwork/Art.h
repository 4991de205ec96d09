#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>

// One generated picture and its path under resources/images/.
struct Picture
{
    QString path;
    QImage image;
};
using Pictures = QList<Picture>;

// A transparent ARGB picture.
QImage blankImage(int width, int height);

// A painter with antialiased shapes and smooth image scaling.
void smoothHints(QPainter &painter);

// The image doubled pixel for pixel: the low-resolution look of the game's menus.
QImage doubled(const QImage &image);

// Deterministic value noise in [0, 1], periodic in x and y so that textures tile; the
// periods must be multiples of the cell sizes.
double tiledNoise(int x, int y, int cellWidth, int cellHeight, int periodX, int periodY, quint32 seed);

// The colour that is t of the way from a to b.
QColor mix(const QColor &a, const QColor &b, double t);

// A vertical gradient from top to bottom over the rectangle.
QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom);

// A closed path through the points.
QPainterPath polygonPath(std::initializer_list<QPointF> points);

// An open path through the points, for strokes.
QPainterPath linePath(std::initializer_list<QPointF> points);

#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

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

// Fills the path and outlines it with round joins; a transparent line draws no outline.
void fillPath(
    QPainter &painter, const QPainterPath &path, const QBrush &brush, const QColor &line, qreal width = 1);
// Strokes the path with round caps and joins.
void strokePath(QPainter &painter, const QPainterPath &path, const QColor &colour, qreal width);
QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath roundedPath(const QRectF &rect, qreal radius);

using Drawing = std::function<void(QPainter &)>;
// A transparent picture of the given size with the drawing painted on it, antialiased.
QImage drawn(QSize size, const Drawing &drawing);
// One picture per drawing, its path the pattern with the drawing's index.
Pictures numbered(const QString &pattern, QSize size, const QList<Drawing> &drawings);

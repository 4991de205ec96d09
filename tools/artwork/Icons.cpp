/*
 * Draws the program's small pictures: emblem, flags, buttons and the numbered icons for abilities,
 * statuses, weapons and items. Plain functions paint one picture each, while flag(),
 * abilityClass() and status() wrap a symbol in a shared frame and return a new drawing.
 * drawIcons() pairs each drawing with a path and a size through icon(), taking the numbered ones
 * from tables whose order fixes the file numbers. Coordinates are literal pixels of the intended
 * size, except in cardEmblem(), which scales to its area and therefore also serves
 * drawApplicationIcons().
 */
#include "Icons.h"

#include <QtMath>
#include <functional>

namespace {

// Translucent, so an outline takes on some of the colour it covers.
const QColor Ink(26, 24, 30, 200);

// Passing Qt::transparent as the line gives a shape without a visible edge, used for highlights
// and for marks inside a larger shape.
void shape(
    QPainter &p, const QPainterPath &path, const QBrush &brush, const QColor &line = Ink, qreal width = 1)
{
    fillPath(p, path, brush, line, width);
}

// Shades a colour from 35 % brighter at the top of rect to correspondingly darker at the bottom.
// rect should match the height of the shape being filled, or only part of the range shows.
QBrush lit(const QRectF &rect, const QColor &colour)
{
    return verticalGradient(rect, colour.lighter(135), colour.darker(135));
}

// A five-pointed star centred on (cx, cy).
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius. The start
        // at -90 degrees points up because y grows downwards: star(8, 8.5, 5.5, 2.3) begins at (8,
        // 3) and goes on to about (9.4, 6.6).
        const qreal angle = -M_PI / 2 + M_PI / 5 * i;
        const qreal r = i % 2 ? inner : outer;
        const QPointF point(cx + r * std::cos(angle), cy + r * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The program's emblem: a memory card whose label carries a white feather.
void cardEmblem(QPainter &p, const QRectF &area)
{
    p.save();
    // Everything below is laid out on a 64 × 64 grid that is mapped onto area. Width and height
    // scale separately, so an area that isn't square stretches the emblem, and line widths scale
    // too: at 16 pixels the 1.5 outline becomes 0.375.
    p.translate(area.topLeft());
    p.scale(area.width() / 64, area.height() / 64);
    shape(p, polygonPath({ { 12, 4 }, { 52, 4 }, { 56, 8 }, { 56, 60 }, { 8, 60 }, { 8, 8 } }),
        verticalGradient(QRectF(0, 4, 64, 56), QColor(220, 224, 232), QColor(130, 136, 150)),
        QColor(40, 40, 50), 1.5);
    shape(p, roundedPath(QRectF(14, 8, 36, 8), 1), QColor(50, 50, 60), Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 180, 80));
    // Eight contacts, 2 wide and 4 apart, cover x from 16 to 46 and stay within the dark strip,
    // which spans 14 to 50.
    for (int pin = 0; pin < 8; ++pin)
        p.drawRect(QRectF(16 + pin * 4, 10, 2, 4));
    shape(p, roundedPath(QRectF(13, 22, 38, 32), 3),
        verticalGradient(QRectF(0, 22, 64, 32), QColor(80, 120, 210), QColor(30, 40, 110)),
        QColor(20, 24, 60), 1);
    QPainterPath feather;
    feather.moveTo(20, 50);
    feather.cubicTo(24, 40, 34, 28, 46, 25);
    feather.cubicTo(44, 36, 36, 46, 22, 50);
    // The second curve ends at (22, 50), 2 units from the start, so closing the path gives the
    // feather a short blunt base.
    feather.closeSubpath();
    shape(p, feather, QColor(246, 248, 255), QColor(180, 190, 230), 0.8);
    strokePath(p, linePath({ { 18, 53 }, { 40, 33 } }), QColor(150, 160, 210), 1);
    shape(p, star(44, 44, 3.5, 1.4), QColor(255, 230, 120), Qt::transparent);
    p.restore();
}

void aboutPicture(QPainter &p)
{
    // The halo is centred on the 89 × 86 picture and fades to full transparency at 44 pixels, so
    // it has no hard rim. It is painted first to stay behind the emblem.
    QRadialGradient halo(QPointF(44.5, 43), 44);
    halo.setColorAt(0, QColor(120, 150, 230, 120));
    halo.setColorAt(1, QColor(120, 150, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(44.5, 43), 44, 43);
    // The area is slightly taller than wide, so the emblem is stretched a little upwards here.
    cardEmblem(p, QRectF(10, 6, 70, 74));
    for (const QPointF &sparkle : { QPointF(8, 14), QPointF(80, 70), QPointF(78, 12) })
        shape(p, star(sparkle.x(), sparkle.y(), 4, 1.5), QColor(255, 240, 170), Qt::transparent);
}

// Flags, 16 × 11, with a thin grey edge so white parts read on white.
void japan(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 16, 11), QColor(250, 250, 250));
    // No outline is needed here, as flag() adds the edge around the whole field.
    shape(p, ellipsePath(8, 5.5, 3.2, 3.2), QColor(200, 16, 40), Qt::transparent);
}

void unitedStates(QPainter &p)
{
    // Eleven stripes, one pixel each. Even rows are red, so the first and the last row are both
    // red.
    for (int row = 0; row < 11; ++row)
        p.fillRect(QRectF(0, row, 16, 1), row % 2 ? QColor(250, 250, 250) : QColor(190, 30, 45));
    p.fillRect(QRectF(0, 0, 7, 6), QColor(40, 50, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    // Nine dots stand in for the stars. The last, at (5.7, 4.8) with radius 0.5, still lies inside
    // the 7 × 6 blue corner.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            p.drawEllipse(QPointF(1.3 + 2.2 * x, 1.2 + 1.8 * y), 0.5, 0.5);
    }
}

void europe(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 16, 11), QColor(20, 50, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 0));
    // Twelve dots, 30 degrees apart on a circle of 3.6 pixels, stay at least 1.3 pixels from the
    // top and bottom, clear of the edge that flag() draws.
    for (int i = 0; i < 12; ++i) {
        const qreal angle = M_PI / 6 * i;
        p.drawEllipse(QPointF(8 + 3.6 * std::cos(angle), 5.5 + 3.6 * std::sin(angle)), 0.6, 0.6);
    }
}

// Wraps a field drawing, which must fill the 16 × 11 pixels itself. The field is captured by value
// so that the returned drawing doesn't depend on the argument's lifetime, and the edge comes after
// it because it covers the outermost pixels.
Drawing flag(const Drawing &field)
{
    return [field](QPainter &p) {
        field(p);
        p.setPen(QPen(QColor(110, 110, 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, 15, 10));
    };
}

// Buttons, 16 × 16.
void floppy(QPainter &p)
{
    shape(p, polygonPath({ { 1.5, 1.5 }, { 12.5, 1.5 }, { 14.5, 3.5 }, { 14.5, 14.5 }, { 1.5, 14.5 } }),
        lit(QRectF(0, 1, 16, 14), QColor(50, 90, 180)), QColor(20, 30, 70));
    shape(p, roundedPath(QRectF(4, 1.5, 8, 5), 0.5), QColor(200, 204, 214), QColor(90, 94, 110));
    p.fillRect(QRectF(9, 2.5, 2, 3), QColor(60, 64, 80));
    shape(p, roundedPath(QRectF(3.5, 8.5, 9, 6), 0.8), QColor(246, 246, 240), QColor(150, 150, 160));
    strokePath(p, linePath({ { 5, 11 }, { 11, 11 } }), QColor(170, 60, 60), 0.8);
}

void folder(QPainter &p)
{
    shape(p,
        polygonPath({ { 1.5, 3.5 }, { 6, 3.5 }, { 7.5, 5 }, { 14.5, 5 }, { 14.5, 13.5 }, { 1.5, 13.5 } }),
        QColor(200, 150, 40), QColor(110, 70, 10));
    // The front panel shares the bottom edge with the back one but leans 2 pixels to the right at
    // the top, which makes the folder look open.
    shape(p, polygonPath({ { 3.5, 7.5 }, { 15.5, 7.5 }, { 13.5, 13.5 }, { 1.5, 13.5 } }),
        lit(QRectF(0, 7, 16, 7), QColor(250, 200, 70)), QColor(110, 70, 10));
}

void plusSign(QPainter &p)
{
    const QPainterPath cross = polygonPath({ { 6, 2 }, { 10, 2 }, { 10, 6 }, { 14, 6 }, { 14, 10 },
        { 10, 10 }, { 10, 14 }, { 6, 14 }, { 6, 10 }, { 2, 10 }, { 2, 6 }, { 6, 6 } });
    shape(p, cross, lit(QRectF(0, 2, 16, 12), QColor(60, 170, 60)), QColor(20, 80, 20));
}

void minusSign(QPainter &p)
{
    // The bar has the same place and size as the horizontal arm of plusSign(), so the two buttons
    // line up.
    shape(p, roundedPath(QRectF(2, 6, 12, 4), 0.5), lit(QRectF(0, 6, 16, 4), QColor(210, 50, 50)),
        QColor(100, 10, 10));
}

void pencil(QPainter &p)
{
    p.save();
    // The pencil is laid out along the x axis around the origin and then turned as a whole.
    // Rotating by -45 degrees sends the point at (7.5, 0) to about (13.3, 2.7), the upper right.
    p.translate(8, 8);
    p.rotate(-45);
    shape(p, roundedPath(QRectF(-7, -2.2, 3, 4.4), 0.8), QColor(240, 140, 150));
    shape(p, QPainterPath(polygonPath({ { -4, -2.2 }, { 3.5, -2.2 }, { 3.5, 2.2 }, { -4, 2.2 } })),
        lit(QRectF(-4, -2.2, 8, 4.4), QColor(250, 200, 50)));
    shape(p, polygonPath({ { 3.5, -2.2 }, { 7.5, 0 }, { 3.5, 2.2 } }), QColor(240, 214, 170));
    // The lead is cut at x = 6.2, where the wooden cone is about 0.7 high on either side, so it
    // fits the cone's tip.
    shape(p, polygonPath({ { 6.2, -0.7 }, { 7.5, 0 }, { 6.2, 0.7 } }), QColor(40, 40, 40), Qt::transparent);
    p.restore();
}

void circularArrow(QPainter &p)
{
    QPainterPath arc;
    // Moves to the start of the arc without drawing; without this, arcTo() would add a line from
    // the path's origin. Angles run anticlockwise from three o'clock, so 250 degrees from 110 go
    // over the left and the bottom and leave the upper right open.
    arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 110);
    arc.arcTo(QRectF(2.5, 2.5, 11, 11), 110, 250);
    // The dark stroke is 1.6 pixels wider and goes underneath, leaving a rim of 0.8 on each side
    // of the blue one.
    strokePath(p, arc, QColor(20, 60, 110), 3.6);
    strokePath(p, arc, QColor(80, 160, 230), 2);
    // The arrowhead sits over the arc's start, at about (6.1, 2.8), and hides the blunt end of the
    // stroke.
    shape(
        p, polygonPath({ { 1, 3 }, { 7.5, 1.5 }, { 5.5, 7.5 } }), QColor(80, 160, 230), QColor(20, 60, 110));
}

void learning(QPainter &p)
{
    shape(p, ellipsePath(8, 8, 6.5, 6.5), lit(QRectF(1, 1, 14, 14), QColor(40, 160, 70)), QColor(10, 70, 30));
    shape(p,
        polygonPath(
            { { 8, 3 }, { 12.5, 8 }, { 9.8, 8 }, { 9.8, 12.5 }, { 6.2, 12.5 }, { 6.2, 8 }, { 3.5, 8 } }),
        QColor(250, 255, 240), Qt::transparent);
}

// Ability classes: a coloured tile with a white symbol.
Drawing abilityClass(const QColor &colour, const Drawing &symbol)
{
    // Both arguments are captured by value because the drawing outlives this call. The pen and
    // brush are set after the tile and just before the symbol, since the symbols draw with
    // whatever the painter holds.
    return [colour, symbol](QPainter &p) {
        shape(p, roundedPath(QRectF(1.5, 1.5, 13, 13), 3), lit(QRectF(1, 1, 14, 14), colour),
            colour.darker(220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        symbol(p);
    };
}

// The position is the number in icons/capacity0.png to capacity5.png and also selects the entry of
// abilityColours. These symbols set no pen or brush of their own and rely on abilityClass() for
// both.
const Drawing abilitySymbols[] = {
    [](QPainter &p) {
        p.drawPath(polygonPath({ { 8, 3.5 }, { 12.5, 8 }, { 8, 12.5 }, { 3.5, 8 } }));
    },
    [](QPainter &p) {
        p.drawPath(polygonPath({ { 5, 4 }, { 12, 8 }, { 5, 12 } }));
    },
    [](QPainter &p) {
        p.drawEllipse(QPointF(8, 5.5), 2.2, 2.2);
        p.drawPath(roundedPath(QRectF(4.5, 8.5, 7, 4.5), 2));
    },
    [](QPainter &p) {
        // The comparison with 8.0 is exact because the value comes unchanged from the list; it
        // lifts the middle dot by 3 pixels.
        for (qreal x : { 4.5, 8.0, 11.5 })
            p.drawEllipse(QPointF(x, x == 8.0 ? 6 : 9), 2, 2);
    },
    [](QPainter &p) { p.drawPath(star(8, 8.5, 5.5, 2.3)); },
    [](QPainter &p) {
        for (qreal y : { 4.5, 7.5, 10.5 })
            p.drawRect(QRectF(4, y, 8, 1.6));
    },
};

// One colour for each entry of abilitySymbols, in the same order.
const QColor abilityColours[] = { QColor(200, 150, 40), QColor(200, 50, 50), QColor(50, 100, 200),
    QColor(50, 150, 70), QColor(130, 60, 170), QColor(190, 100, 40) };

// Statuses: a round badge with the status's mark.
Drawing status(const QColor &colour, const Drawing &mark)
{
    // Unlike abilityClass(), this sets no pen or brush for the mark, so a mark has to bring its
    // own colours.
    return [colour, mark](QPainter &p) {
        shape(p, ellipsePath(8, 8, 6.8, 6.8), lit(QRectF(1, 1, 14, 14), colour), colour.darker(230));
        mark(p);
    };
}

// The position is the number in icons/mtl00.png to mtl06.png and also selects the entry of
// statusColours.
const Drawing statusMarks[] = {
    [](QPainter &p) {
        shape(p, ellipsePath(8, 7, 4, 4), QColor(245, 245, 240), Qt::transparent);
        shape(p, roundedPath(QRectF(5.5, 9, 5, 3.5), 1), QColor(245, 245, 240), Qt::transparent);
        p.setBrush(QColor(40, 20, 20));
        p.drawEllipse(QPointF(6.5, 7), 1.1, 1.3);
        p.drawEllipse(QPointF(9.5, 7), 1.1, 1.3);
    },
    [](QPainter &p) {
        QPainterPath drop;
        drop.moveTo(8, 3);
        drop.cubicTo(10, 7, 12, 8, 12, 10);
        drop.cubicTo(12, 14, 4, 14, 4, 10);
        // Returns to the first point, which closes the drop.
        drop.cubicTo(4, 8, 6, 7, 8, 3);
        shape(p, drop, QColor(140, 230, 90), QColor(30, 80, 20));
        shape(p, ellipsePath(6.5, 10, 1, 1), QColor(220, 255, 200), Qt::transparent);
    },
    [](QPainter &p) {
        shape(p, polygonPath({ { 4, 12 }, { 3.5, 7 }, { 6, 4 }, { 10.5, 3.5 }, { 12.5, 7 }, { 12, 12 } }),
            QColor(170, 166, 160), QColor(70, 66, 60));
        strokePath(p, linePath({ { 7, 5 }, { 8.5, 8 }, { 7, 10 }, { 8, 12 } }), QColor(80, 76, 70), 0.9);
    },
    [](QPainter &p) {
        QPainterPath eye;
        eye.moveTo(2.5, 8);
        // A quadratic curve reaches only half as far as its control point, so the lids peak at y =
        // 5.25 and 10.75, just enough for the pupil of radius 2.2.
        eye.quadTo(8, 2.5, 13.5, 8);
        eye.quadTo(8, 13.5, 2.5, 8);
        shape(p, eye, QColor(240, 240, 240), QColor(20, 20, 20));
        shape(p, ellipsePath(8, 8, 2.2, 2.2), QColor(20, 20, 30), Qt::transparent);
        // Drawn after the pupil so that the stroke crosses the whole eye out.
        strokePath(p, linePath({ { 3.5, 12.5 }, { 12.5, 3.5 } }), QColor(20, 20, 20), 1.6);
    },
    [](QPainter &p) {
        shape(p,
            polygonPath({ { 3, 4 }, { 13, 4 }, { 13, 10 }, { 8, 10 }, { 5, 13 }, { 5.5, 10 }, { 3, 10 } }),
            QColor(245, 245, 245), QColor(40, 40, 50));
        strokePath(p, linePath({ { 6, 5.5 }, { 10, 8.5 } }), QColor(200, 30, 30), 1.4);
        strokePath(p, linePath({ { 10, 5.5 }, { 6, 8.5 } }), QColor(200, 30, 30), 1.4);
    },
    [](QPainter &p) {
        QPainterPath spiral;
        for (int i = 0; i <= 40; ++i) {
            // 1.3 turns in 40 steps. The radius grows from 0.5 to about 5.4 and so stays within
            // the badge, whose radius is 6.8.
            const qreal t = i / 40.0 * 2.6 * M_PI;
            const QPointF point(
                8 + (0.5 + 1.9 * t / M_PI) * std::cos(t), 8 + (0.5 + 1.9 * t / M_PI) * std::sin(t));
            i == 0 ? spiral.moveTo(point) : spiral.lineTo(point);
        }
        strokePath(p, spiral, QColor(255, 250, 200), 1.5);
    },
    [](QPainter &p) {
        shape(p, ellipsePath(8, 8, 4.6, 4.6), QColor(150, 180, 130), QColor(40, 60, 30));
        // Each eye is a cross of two strokes centred on (x, 7).
        for (qreal x : { 6.3, 9.7 }) {
            strokePath(p, linePath({ { x - 1, 6 }, { x + 1, 8 } }), QColor(30, 30, 20), 0.9);
            strokePath(p, linePath({ { x + 1, 6 }, { x - 1, 8 } }), QColor(30, 30, 20), 0.9);
        }
        strokePath(p, linePath({ { 6, 10.5 }, { 10, 10.5 } }), QColor(30, 30, 20), 0.9);
    },
};

// One colour for each entry of statusMarks, in the same order.
const QColor statusColours[] = { QColor(90, 20, 30), QColor(100, 50, 130), QColor(110, 100, 90),
    QColor(60, 60, 80), QColor(60, 100, 170), QColor(200, 120, 30), QColor(60, 90, 50) };

// Weapons by family; the tier changes the colours as the weapons are upgraded.
void gunblade(QPainter &p, int tier)
{
    // tier indexes this array unchecked and must be 0 to 6. The same holds for the colour arrays
    // of the other weapons, each with its own length, which the tier counts in drawIcons() have to
    // match.
    const QColor blades[] = { QColor(200, 204, 214), QColor(150, 190, 230), QColor(120, 200, 150),
        QColor(230, 110, 70), QColor(210, 210, 160), QColor(150, 110, 200), QColor(200, 230, 255) };
    p.save();
    p.translate(8, 8);
    // The weapon is laid out along the x axis with the blade to the right. The turn brings its tip
    // from (8.5, 0) to about (14, 2), while the grip ends at the lower left.
    p.rotate(-45);
    shape(p, polygonPath({ { -1, -2 }, { 8, -2 }, { 8.5, 0 }, { -1, 2 } }),
        lit(QRectF(-1, -2, 9, 4), blades[tier]), QColor(40, 40, 50), 0.8);
    // Two tiers differ in more than colour: tier 4 has a line along the blade and tier 6 a star at
    // the end of the grip.
    if (tier == 4)
        strokePath(p, linePath({ { 0, 0 }, { 7.5, 0 } }), QColor(90, 90, 80), 0.8);
    shape(p, roundedPath(QRectF(-3, -3.5, 2, 7), 0.6), QColor(200, 160, 60), QColor(90, 60, 20), 0.7);
    shape(p, roundedPath(QRectF(-7.5, -1.3, 4.5, 2.6), 0.6), QColor(60, 50, 50), QColor(20, 16, 16), 0.7);
    if (tier == 6)
        shape(p, star(-7.5, 0, 1.8, 0.7), QColor(240, 240, 255), Qt::transparent);
    p.restore();
}

void glove(QPainter &p, int tier)
{
    const QColor leathers[]
        = { QColor(160, 160, 170), QColor(190, 150, 60), QColor(190, 50, 40), QColor(50, 50, 60) };
    shape(p, roundedPath(QRectF(3, 3, 10, 8), 2.5), lit(QRectF(3, 3, 10, 8), leathers[tier]));
    for (int knuckle = 0; knuckle < 3; ++knuckle)
        strokePath(p, linePath({ { 5.5 + 2.5 * knuckle, 3.5 }, { 5.5 + 2.5 * knuckle, 6 } }),
            leathers[tier].darker(170), 0.8);
    // The cuff comes last and overlaps the lower edge of the glove by half a pixel.
    shape(p, roundedPath(QRectF(4, 10.5, 8, 4), 1), QColor(220, 200, 130), QColor(90, 70, 30));
}

void gun(QPainter &p, int tier)
{
    const QColor metals[]
        = { QColor(150, 150, 160), QColor(90, 90, 100), QColor(200, 170, 80), QColor(50, 54, 70) };
    p.save();
    p.translate(8, 8);
    p.rotate(-35);
    shape(p, roundedPath(QRectF(-2, -2.4, 10.5, 2), 0.5), lit(QRectF(-2, -2.4, 10.5, 2), metals[tier]),
        QColor(30, 30, 36), 0.7);
    // Painted after the barrel to cover its rear end. Its lower edge is at 0.8, where the trigger
    // guard starts and ends.
    shape(p, roundedPath(QRectF(-4.5, -2.8, 5, 3.6), 0.6), metals[tier].darker(125), QColor(30, 30, 36), 0.7);
    shape(p, polygonPath({ { -4.5, -2.4 }, { -9, -1.4 }, { -9, 3 }, { -4.5, 0.8 } }), QColor(140, 90, 50),
        QColor(60, 36, 20), 0.7);
    strokePath(
        p, linePath({ { -2.5, 0.8 }, { -2.5, 2.4 }, { -0.5, 2.4 }, { -0.5, 0.8 } }), QColor(30, 30, 36), 0.7);
    p.restore();
}

void whip(QPainter &p, int tier)
{
    const QColor lashes[]
        = { QColor(150, 100, 60), QColor(90, 160, 80), QColor(200, 60, 50), QColor(200, 90, 170) };
    QPainterPath lash;
    lash.moveTo(5, 12);
    lash.cubicTo(2, 4, 12, 1, 13, 6);
    lash.cubicTo(14, 11, 7, 10, 9, 6);
    // Stroking the same path twice, wide and dark and then narrow and light, leaves a rim of half
    // a pixel on both sides.
    strokePath(p, lash, lashes[tier].darker(180), 2.4);
    strokePath(p, lash, lashes[tier], 1.4);
    // The handle covers the start of the lash at (5, 12), so it has to follow it.
    shape(p, roundedPath(QRectF(3, 11, 4, 4.5), 1), QColor(70, 50, 40), QColor(30, 20, 16), 0.8);
}

void blaster(QPainter &p, int tier)
{
    const QColor metals[] = { QColor(200, 204, 214), QColor(110, 150, 220), QColor(230, 190, 70),
        QColor(220, 80, 70), QColor(240, 180, 220) };
    QPainterPath blades;
    // Even tiers have four blades and odd ones five, so neighbouring tiers differ in shape as well
    // as colour.
    const int points = 4 + tier % 2;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips at 7 pixels alternate with notches at 3.5. Tier 1 has 5 blades and thus 10 corners,
        // 36 degrees apart; the added 0.3 radians tilt the figure.
        const qreal angle = M_PI / points * i + 0.3;
        const qreal r = i % 2 ? 3.5 : 7;
        const QPointF point(8 + r * std::cos(angle), 8 + r * std::sin(angle));
        i == 0 ? blades.moveTo(point) : blades.lineTo(point);
    }
    blades.closeSubpath();
    shape(p, blades, lit(QRectF(1, 1, 14, 14), metals[tier]), QColor(30, 30, 40), 0.8);
    shape(p, ellipsePath(8, 8, 2, 2), QColor(40, 40, 50), Qt::transparent);
}

void nunchaku(QPainter &p, int tier)
{
    const QColor woods[]
        = { QColor(160, 110, 60), QColor(200, 50, 50), QColor(60, 110, 200), QColor(220, 190, 80) };
    // The chain goes first so that the sticks lie over it.
    strokePath(p, linePath({ { 5, 4 }, { 8, 2.5 }, { 11, 4 } }), QColor(180, 180, 190), 0.9);
    for (qreal x : { 4.0, 10.0 }) {
        p.save();
        // Each stick turns about its own origin, on x = 5.5 or 11.5, and the opposite angles lean
        // the upper ends towards each other. Saving and restoring on each pass keeps the second
        // stick from inheriting the first one's move and rotation.
        p.translate(x + 1.5, 9);
        p.rotate(x < 8 ? 15 : -15);
        shape(p, roundedPath(QRectF(-1.5, -5, 3, 11), 1.4), lit(QRectF(-1.5, -5, 3, 11), woods[tier]),
            QColor(30, 20, 16), 0.8);
        p.restore();
    }
}

// Items by icon number: restoratives, battle items, stones and refinements, ammunition,
// GF items, tents and everything else.
const Drawing itemDrawings[] = {
    [](QPainter &p) {
        shape(p, roundedPath(QRectF(6, 1.5, 4, 3), 0.8), QColor(160, 110, 70));
        QPainterPath bottle;
        bottle.moveTo(6.5, 4.5);
        bottle.lineTo(9.5, 4.5);
        bottle.lineTo(9.5, 6.5);
        bottle.cubicTo(14, 8, 14, 14.5, 8, 14.5);
        // Ends at (6.5, 6.5), so closing the path draws the left side of the neck up to its start.
        bottle.cubicTo(2, 14.5, 2, 8, 6.5, 6.5);
        bottle.closeSubpath();
        shape(p, bottle, lit(QRectF(2, 6, 12, 9), QColor(70, 130, 230)));
        shape(p, ellipsePath(6, 10, 1.2, 1.2), QColor(255, 255, 255, 180), Qt::transparent);
    },
    [](QPainter &p) { shape(p, star(8, 8.5, 7, 3), lit(QRectF(1, 1, 14, 14), QColor(240, 190, 40))); },
    [](QPainter &p) {
        shape(p, polygonPath({ { 8, 1.5 }, { 14, 6 }, { 11.5, 14 }, { 4.5, 14 }, { 2, 6 } }),
            lit(QRectF(2, 1, 12, 13), QColor(90, 190, 220)));
        strokePath(p, linePath({ { 2, 6 }, { 14, 6 } }), QColor(40, 100, 130), 0.8);
        strokePath(p, linePath({ { 8, 1.5 }, { 8, 14 } }), QColor(40, 100, 130), 0.6);
    },
    [](QPainter &p) {
        QPainterPath bullet;
        bullet.moveTo(5, 15);
        bullet.lineTo(5, 6);
        bullet.cubicTo(5, 2, 11, 2, 11, 6);
        bullet.lineTo(11, 15);
        // Closing adds the flat base between the two lower corners.
        bullet.closeSubpath();
        shape(p, bullet, lit(QRectF(5, 2, 6, 13), QColor(200, 150, 60)));
        strokePath(p, linePath({ { 5, 9 }, { 11, 9 } }), QColor(110, 70, 20), 1);
    },
    [](QPainter &p) {
        // Centred up and to the left of the ball, so the light seems to fall from there.
        QRadialGradient orb(QPointF(6, 6), 9);
        orb.setColorAt(0, QColor(240, 200, 255));
        orb.setColorAt(1, QColor(100, 40, 150));
        shape(p, ellipsePath(8, 8, 6.5, 6.5), orb);
        shape(p, star(8, 8, 3.2, 1.3), QColor(255, 255, 255, 220), Qt::transparent);
    },
    [](QPainter &p) {
        shape(p, polygonPath({ { 8, 2 }, { 15, 14 }, { 1, 14 } }),
            lit(QRectF(1, 2, 14, 12), QColor(90, 160, 80)));
        shape(p, polygonPath({ { 8, 7 }, { 10.5, 14 }, { 5.5, 14 } }), QColor(40, 60, 30), Qt::transparent);
    },
    [](QPainter &p) {
        shape(p, roundedPath(QRectF(3, 2, 10, 12.5), 1), lit(QRectF(3, 2, 10, 13), QColor(190, 50, 50)));
        // The darker strip near the left edge forms the spine of the book.
        p.fillRect(QRectF(4.5, 2, 1.2, 12.5), QColor(120, 20, 20));
        shape(p, roundedPath(QRectF(7, 4.5, 4.5, 3), 0.5), QColor(250, 240, 220), Qt::transparent);
    },
};

void tripleTriadCard(QPainter &p)
{
    shape(p, roundedPath(QRectF(2.5, 0.5, 11, 15), 1.5), QColor(246, 240, 220), QColor(60, 50, 40));
    shape(p, roundedPath(QRectF(4, 2, 8, 12), 1),
        verticalGradient(QRectF(4, 2, 8, 12), QColor(110, 150, 230), QColor(40, 60, 150)), Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 160));
    for (const QPointF &rank : { QPointF(6, 3.5), QPointF(4.8, 5), QPointF(7.2, 5), QPointF(6, 6.5) })
        p.drawEllipse(rank, 0.7, 0.7);
    shape(p, star(9.5, 10.5, 2.6, 1.1), QColor(255, 220, 90), Qt::transparent);
}

// The default suits most drawings here. A different size has to agree with the coordinates the
// drawing uses, as nothing in this function scales them.
Picture icon(const QString &path, const Drawing &drawing, QSize size = QSize(16, 16))
{
    return { path, drawn(size, drawing) };
}

} // namespace

Pictures drawIcons()
{
    const QSize flagSize(16, 11);
    Pictures pictures {
        icon(
            QStringLiteral("ico.png"), [](QPainter &p) { cardEmblem(p, QRectF(0, 0, 64, 64)); },
            QSize(64, 64)),
        icon(QStringLiteral("about.png"), aboutPicture, QSize(89, 86)),
        icon(QStringLiteral("jp.png"), flag(japan), flagSize),
        icon(QStringLiteral("us.png"), flag(unitedStates), flagSize),
        icon(QStringLiteral("eu.png"), flag(europe), flagSize),
        icon(QStringLiteral("save.png"), floppy),
        icon(QStringLiteral("open.png"), folder),
        icon(QStringLiteral("plus.png"), plusSign),
        icon(QStringLiteral("minus.png"), minusSign),
        icon(QStringLiteral("edit.png"), pencil),
        icon(QStringLiteral("restore.png"), circularArrow),
        icon(QStringLiteral("icons/learning.png"), learning),
        icon(QStringLiteral("icons/carte.png"), tripleTriadCard),
    };
    // The bound is the length of both ability tables; a new kind needs an entry in each as well as
    // a higher bound.
    for (int kind = 0; kind < 6; ++kind)
        pictures << icon(QStringLiteral("icons/capacity%1.png").arg(kind),
            abilityClass(abilityColours[kind], abilitySymbols[kind]));
    // The number is padded to two digits, as in mtl00.png, unlike the ability icons above. The
    // bound again equals the length of both tables.
    for (int kind = 0; kind < 7; ++kind)
        pictures << icon(QStringLiteral("icons/mtl%1.png").arg(kind, 2, 10, QLatin1Char('0')),
            status(statusColours[kind], statusMarks[kind]));

    // Weapon identifiers 0-6 gunblades, 7-10 gloves, 11-14 guns, 15-18 whips, 19-23 blaster
    // edges, 24-27 nunchaku.
    const std::pair<std::function<void(QPainter &, int)>, int> families[]
        = { { gunblade, 7 }, { glove, 4 }, { gun, 4 }, { whip, 4 }, { blaster, 5 }, { nunchaku, 4 } };
    // Counts on across the families while tier restarts at 0: after 7 gunblades and 4 gloves, the
    // first gun is weapon 11 with tier 0. Changing a tier count therefore shifts the numbers of
    // all later families.
    int weapon = 0;
    for (const auto &[draw, tiers] : families) {
        for (int tier = 0; tier < tiers; ++tier, ++weapon) {
            // A named copy, because before C++20 a lambda can't capture a structured binding such
            // as draw. Capturing by value also frees the drawing from the loop variables.
            const auto family = draw;
            pictures << icon(QStringLiteral("icons/weapon%1.png").arg(weapon, 2, 10, QLatin1Char('0')),
                [family, tier](QPainter &p) { family(p, tier); });
        }
    }
    // Here the position in itemDrawings is the number in the file name, so its seven entries must
    // keep their order.
    for (int number = 0; number < 7; ++number)
        pictures << icon(QStringLiteral("icons/objet%1.png").arg(number), itemDrawings[number]);
    return pictures;
}

// Gives one picture for each size, under paths such as 16x16/apps/ followed by name and .png. The
// first arg() call fills both places marked %1 and the second fills %2. The emblem is drawn anew
// for each size rather than scaled from a finished picture, which keeps its edges sharp.
Pictures drawApplicationIcons(const QString &name)
{
    Pictures pictures;
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        pictures << icon(
            QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name),
            [size](QPainter &p) { cardEmblem(p, QRectF(0, 0, size, size)); }, QSize(size, size));
    }
    return pictures;
}

/*
 * Paints small upright cards, each a framed colour gradient with a simple emblem on top. Every
 * emblem function starts with card(), which lays the background, and then adds its shapes from
 * back to front, so the order of calls decides what hides what. shape() supplies the common dark
 * outline. drawGfImages() hands the emblem functions over as one ordered list, and a function's
 * place in it decides the file number.
 */
#include "GfArt.h"

#include <QtMath>

namespace {

// The emblems use literal coordinates for this size, so changing either constant resizes the cards
// but not the emblems.
constexpr int Width = 32;
constexpr int Height = 48;

// The half-pixel offsets centre a one-pixel pen on a line of pixels: across the card the outer
// frame runs from 0.5 to 31.5 and the inner one from 2.5 to 29.5, leaving one pixel of gradient
// between them. The painter keeps the pale pen and no brush afterwards, so code that draws on it
// directly sets its own.
void card(QPainter &p, const QColor &top, const QColor &bottom)
{
    p.setPen(QPen(QColor(24, 22, 28), 1));
    p.setBrush(verticalGradient(QRectF(0, 0, Width, Height), top, bottom));
    p.drawRoundedRect(QRectF(0.5, 0.5, Width - 1, Height - 1), 3, 3);
    p.setPen(QPen(QColor(230, 214, 160, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, Width - 5, Height - 5), 2, 2);
}

// The default line is translucent and darkens what lies beneath it; Qt::transparent gives a shape
// without a visible edge.
void shape(
    QPainter &p, const QPainterPath &path, const QBrush &brush, const QColor &line = QColor(20, 20, 24, 170))
{
    fillPath(p, path, brush, line);
}

void thunder(QPainter &p)
{
    card(p, QColor(70, 150, 110), QColor(20, 50, 50));
    shape(p, polygonPath({ { 19, 6 }, { 8, 26 }, { 15, 26 }, { 11, 42 }, { 24, 19 }, { 17, 19 }, { 22, 6 } }),
        QColor(255, 236, 90));
}

void ice(QPainter &p)
{
    card(p, QColor(150, 200, 240), QColor(40, 80, 140));
    QPainterPath flake;
    // Six arms, 60 degrees apart, run 12 pixels out from the centre: arm 0 ends at (28, 24). Seven
    // pixels out, each arm carries two barbs of 4 pixels, turned 0.6 radians to either side.
    for (int i = 0; i < 6; ++i) {
        const qreal angle = M_PI / 3 * i;
        const QPointF tip(16 + 12 * std::cos(angle), 24 + 12 * std::sin(angle));
        const QPointF mid(16 + 7 * std::cos(angle), 24 + 7 * std::sin(angle));
        flake.moveTo(16, 24);
        flake.lineTo(tip);
        for (qreal side : { -0.6, 0.6 }) {
            flake.moveTo(mid);
            flake.lineTo(mid + QPointF(4 * std::cos(angle + side), 4 * std::sin(angle + side)));
        }
    }
    // The wide dark stroke has to come first; the narrower light one then leaves 0.75 pixels of it
    // showing on each side.
    strokePath(p, flake, QColor(30, 60, 110), 3);
    strokePath(p, flake, QColor(240, 250, 255), 1.5);
}

void fire(QPainter &p)
{
    card(p, QColor(220, 90, 40), QColor(70, 16, 10));
    QPainterPath flame;
    flame.moveTo(16, 6);
    flame.cubicTo(20, 16, 27, 20, 26, 31);
    flame.cubicTo(25, 40, 7, 40, 6, 31);
    flame.cubicTo(6, 24, 11, 22, 12, 15);
    // The last curve ends on the starting point, so the outline closes without closeSubpath().
    flame.cubicTo(14, 19, 15, 21, 16, 6);
    shape(p, flame, QColor(255, 170, 40));
    QPainterPath core;
    core.moveTo(16, 20);
    core.cubicTo(19, 26, 22, 29, 20, 34);
    core.cubicTo(18, 38, 12, 37, 12, 33);
    core.cubicTo(12, 28, 15, 27, 16, 20);
    shape(p, core, QColor(255, 240, 150), Qt::transparent);
}

void song(QPainter &p)
{
    card(p, QColor(90, 170, 170), QColor(40, 40, 90));
    QPainterPath note = ellipsePath(11, 34, 4.5, 4.5);
    note.addPath(ellipsePath(23, 30, 4.5, 4.5));
    shape(p, note, QColor(250, 240, 220));
    strokePath(p, linePath({ { 15, 34 }, { 15, 12 }, { 27, 8 }, { 27, 30 } }), QColor(250, 240, 220), 2);
}

void horns(QPainter &p)
{
    card(p, QColor(170, 120, 70), QColor(60, 36, 20));
    QPainterPath pair;
    // The right half mirrors the left about x = 16, 6 against 26 and 3 against 29, so a moved
    // point needs its partner moved too.
    pair.moveTo(15, 30);
    pair.cubicTo(6, 28, 3, 18, 6, 8);
    pair.cubicTo(9, 16, 12, 20, 16, 22);
    pair.cubicTo(20, 20, 23, 16, 26, 8);
    pair.cubicTo(29, 18, 26, 28, 17, 30);
    pair.closeSubpath();
    shape(p, pair, QColor(240, 226, 196));
    shape(p, ellipsePath(16, 34, 6, 6), QColor(120, 76, 40));
}

void gravity(QPainter &p)
{
    card(p, QColor(110, 50, 130), QColor(20, 10, 30));
    const QPainterPath wings = polygonPath({ { 16, 20 }, { 3, 10 }, { 5, 20 }, { 2, 26 }, { 8, 26 },
        { 10, 32 }, { 16, 26 }, { 22, 32 }, { 24, 26 }, { 30, 26 }, { 27, 20 }, { 29, 10 } });
    shape(p, wings, QColor(60, 20, 70), QColor(200, 150, 220));
    // The gradient's centre lies up and to the left of the orb's own, (16, 36), which puts the
    // highlight off centre.
    QRadialGradient orb(QPointF(14, 34), 7);
    orb.setColorAt(0, QColor(230, 120, 255));
    orb.setColorAt(1, QColor(40, 0, 60));
    shape(p, ellipsePath(16, 36, 6, 6), orb);
}

void gem(QPainter &p)
{
    card(p, QColor(110, 190, 110), QColor(20, 70, 40));
    shape(p, polygonPath({ { 16, 10 }, { 27, 22 }, { 16, 40 }, { 5, 22 } }), QColor(220, 40, 60));
    shape(p, polygonPath({ { 16, 10 }, { 21, 22 }, { 16, 40 }, { 11, 22 } }), QColor(255, 120, 130),
        Qt::transparent);
    strokePath(p, linePath({ { 5, 22 }, { 27, 22 } }), QColor(120, 10, 30), 1);
}

void waves(QPainter &p)
{
    card(p, QColor(50, 110, 200), QColor(10, 20, 70));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 16 + 9 * i;
        QPainterPath wave;
        wave.moveTo(5, y);
        // The two curves meet at (16, y) with control points in line, 5 pixels above and 5 below,
        // so the wave passes through the middle without a kink.
        wave.cubicTo(9, y - 5, 12, y - 5, 16, y);
        wave.cubicTo(20, y + 5, 23, y + 5, 27, y);
        strokePath(p, wave, QColor(200, 236, 255), 2.2);
    }
}

void wind(QPainter &p)
{
    card(p, QColor(190, 230, 190), QColor(60, 110, 90));
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
        // One and a half turns in 60 straight steps of 9 degrees. The radius grows with the angle
        // from 1 to 11.5 pixels, so the spiral ends at (4.5, 24), inside the card.
        const qreal t = i / 60.0 * 3 * M_PI;
        const QPointF point(16 + (1 + 3.5 * t / M_PI) * std::cos(t), 24 + (1 + 3.5 * t / M_PI) * std::sin(t));
        i == 0 ? spiral.moveTo(point) : spiral.lineTo(point);
    }
    strokePath(p, spiral, QColor(255, 255, 255), 2.2);
}

void threeHeads(QPainter &p)
{
    card(p, QColor(120, 100, 100), QColor(40, 20, 24));
    for (int i = 0; i < 3; ++i) {
        // The heads are 8 pixels wide and 10 apart, which leaves gaps of 2 pixels; the middle one
        // stands 8 pixels higher.
        const qreal x = 6 + 10 * i;
        const qreal y = i == 1 ? 14 : 22;
        shape(p,
            polygonPath({ { x - 4, y + 8 }, { x - 3, y - 2 }, { x, y + 2 }, { x + 3, y - 2 },
                { x + 4, y + 8 }, { x, y + 12 } }),
            QColor(60, 56, 60), QColor(220, 200, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 80, 60));
        p.drawEllipse(QPointF(x - 1.5, y + 5), 0.8, 0.8);
        p.drawEllipse(QPointF(x + 1.5, y + 5), 0.8, 0.8);
    }
}

void tower(QPainter &p)
{
    card(p, QColor(250, 240, 200), QColor(150, 120, 50));
    shape(p,
        polygonPath(
            { { 9, 40 }, { 9, 16 }, { 12, 16 }, { 12, 12 }, { 20, 12 }, { 20, 16 }, { 23, 16 }, { 23, 40 } }),
        QColor(240, 230, 210));
    strokePath(p, linePath({ { 16, 20 }, { 16, 34 } }), QColor(200, 150, 40), 2);
    strokePath(p, linePath({ { 12, 25 }, { 20, 25 } }), QColor(200, 150, 40), 2);
}

void wheel(QPainter &p)
{
    card(p, QColor(70, 100, 60), QColor(10, 20, 10));
    shape(p, ellipsePath(16, 24, 11, 11), QColor(50, 40, 40), QColor(180, 210, 120));
    QPainterPath spokes;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = M_PI / 4 * i;
        spokes.moveTo(16, 24);
        spokes.lineTo(16 + 10 * std::cos(angle), 24 + 10 * std::sin(angle));
    }
    strokePath(p, spokes, QColor(180, 210, 120), 1.3);
    // The hub comes last to cover the point where the spokes cross.
    shape(p, ellipsePath(16, 24, 3, 3), QColor(140, 200, 60));
}

void dragon(QPainter &p)
{
    card(p, QColor(60, 70, 140), QColor(10, 10, 40));
    const QPainterPath wings = polygonPath({ { 16, 18 }, { 2, 8 }, { 6, 18 }, { 4, 28 }, { 14, 26 },
        { 16, 40 }, { 18, 26 }, { 28, 28 }, { 26, 18 }, { 30, 8 } });
    shape(p, wings, verticalGradient(QRectF(0, 8, Width, 32), QColor(130, 150, 220), QColor(40, 40, 90)),
        QColor(200, 210, 255));
    shape(p, polygonPath({ { 13, 18 }, { 16, 10 }, { 19, 18 }, { 16, 22 } }), QColor(200, 210, 255));
}

void cactus(QPainter &p)
{
    card(p, QColor(240, 220, 150), QColor(170, 130, 60));
    QPainterPath body;
    body.addRoundedRect(QRectF(12, 8, 8, 32), 4, 4);
    body.addRoundedRect(QRectF(5, 16, 5, 10), 2.5, 2.5);
    body.addRoundedRect(QRectF(22, 20, 5, 10), 2.5, 2.5);
    body.addRect(QRectF(9, 22, 4, 3));
    body.addRect(QRectF(19, 24, 4, 3));
    // The parts overlap. Merging them gives one outline around the whole plant; unmerged, the
    // edges would show inside it and the odd-even fill would leave holes at the overlaps.
    shape(p, body.simplified(), QColor(90, 170, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 20));
    p.drawEllipse(QPointF(14.5, 14), 1, 1.3);
    p.drawEllipse(QPointF(17.5, 14), 1, 1.3);
    p.drawEllipse(QPointF(16, 18), 1.2, 1.5);
}

void lantern(QPainter &p)
{
    card(p, QColor(110, 90, 60), QColor(30, 24, 16));
    strokePath(p, linePath({ { 16, 6 }, { 16, 12 } }), QColor(200, 190, 160), 1.2);
    shape(p, polygonPath({ { 10, 14 }, { 22, 14 }, { 24, 36 }, { 8, 36 } }), QColor(255, 220, 120, 200),
        QColor(60, 50, 30));
    QRadialGradient glow(QPointF(16, 26), 6);
    glow.setColorAt(0, QColor(255, 255, 220));
    glow.setColorAt(1, QColor(255, 140, 20));
    shape(p, ellipsePath(16, 27, 4, 4), glow, Qt::transparent);
    // The base and cap follow the body and flame so that they cover the glass edges.
    shape(p, polygonPath({ { 8, 36 }, { 24, 36 }, { 22, 40 }, { 10, 40 } }), QColor(70, 60, 40));
    shape(p, polygonPath({ { 10, 14 }, { 22, 14 }, { 19, 10 }, { 13, 10 } }), QColor(70, 60, 40));
}

void planet(QPainter &p)
{
    card(p, QColor(90, 60, 150), QColor(10, 6, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (const QPointF &star :
        { QPointF(6, 8), QPointF(26, 10), QPointF(8, 40), QPointF(25, 38), QPointF(20, 6) })
        p.drawEllipse(star, 0.8, 0.8);
    QRadialGradient globe(QPointF(13, 20), 12);
    globe.setColorAt(0, QColor(200, 230, 255));
    globe.setColorAt(1, QColor(60, 80, 200));
    shape(p, ellipsePath(16, 24, 8, 8), globe);
    p.save();
    // With the origin on the globe's centre, the rotation tilts the ring about that point.
    // restore() then undoes the move, the rotation, the pen and the brush together.
    p.translate(16, 24);
    p.rotate(-20);
    p.setPen(QPen(QColor(250, 220, 140), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 13, 3.5);
    p.restore();
}

void miscellany(QPainter &p)
{
    card(p, QColor(150, 150, 160), QColor(50, 50, 60));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 12 + 10 * i;
        shape(p, ellipsePath(9, y + 3, 2.5, 2.5), QColor(250, 220, 120));
        strokePath(p, linePath({ { 14, y + 3 }, { 25, y + 3 } }), QColor(240, 240, 250), 2);
    }
}

} // namespace

Pictures drawGfImages()
{
    // Inserting an emblem renumbers all that follow it: here thunder is gf0, planet gf15 and
    // miscellany gf16.
    return numbered(QStringLiteral("icons/gf%1.png"), QSize(Width, Height),
        { thunder, ice, fire, song, horns, gravity, gem, waves, wind, threeHeads, tower, wheel, dragon,
            cactus, lantern, planet, miscellany });
}

/*
 * Paints sixteen portraits out of vector shapes and returns them as one ordered list. Each
 * portrait function paints backdrop() first and then lays its shapes from back to front, so the
 * order of calls is part of the picture. The human figures share shoulders(), head() and the hair
 * helpers, which line up because their coordinates belong to one frame centred on x = 32; the
 * creatures mostly build their own outlines. Pen and brush are shared state on the painter, so
 * code that draws directly sets what it needs beforehand.
 */
#include "Portraits.h"

#include <QtMath>

namespace {

// The shapes below use literal coordinates made for a 64 by 96 frame, so changing these two values
// would resize the backdrop but not the figures.
constexpr int Width = 64;
constexpr int Height = 96;

// The alpha of 150 lets the fill beneath show through, which softens the line that fill() draws by
// default.
const QColor Outline(28, 24, 30, 150);

// The framed backdrop every portrait stands on: a dark panel lit from the top.
void backdrop(QPainter &p, const QColor &tint)
{
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(QRectF(0, 0, Width, Height), tint.lighter(150), tint.darker(180)));
    p.drawRect(0, 0, Width, Height);
    p.setBrush(Qt::NoBrush);
    // A pen 1 wide centred on 0.5 covers exactly the outermost pixels; with Width - 1 the right
    // edge is centred on 63.5. The highlight at 1.5 therefore lies just inside the border.
    p.setPen(QPen(QColor(20, 20, 26), 1));
    p.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(Width - 2, 1.5));
}

// Wraps fillPath() with the common outline colour. Callers pass Qt::transparent as the line where
// a shape should blend into what lies under it, as the beard in ward() and the white face stripe
// in angelo() do.
void fill(QPainter &p, const QPainterPath &path, const QBrush &brush, const QColor &line = Outline)
{
    fillPath(p, path, brush, line);
}

// Shoulders and chest filling the bottom of the frame; broad for a heavy build.
QPainterPath shoulderShape(qreal halfWidth = 30)
{
    // The half width is measured from x = 32: 30 reaches from 2 to 62, and 32 fills the frame from
    // 0 to 64. The neckline stays at 26 to 38 whatever the build, so it meets the neck drawn by
    // head().
    QPainterPath path;
    path.moveTo(32 - halfWidth, Height);
    path.lineTo(32 - halfWidth, 86);
    path.cubicTo(32 - halfWidth, 75, 20, 70, 26, 68);
    path.lineTo(38, 68);
    path.cubicTo(44, 70, 32 + halfWidth, 75, 32 + halfWidth, 86);
    path.lineTo(32 + halfWidth, Height);
    path.closeSubpath();
    return path;
}

void shoulders(QPainter &p, const QColor &clothes, qreal halfWidth = 30)
{
    fill(p, shoulderShape(halfWidth),
        verticalGradient(QRectF(0, 66, Width, 30), clothes.lighter(125), clothes.darker(140)));
}

QPainterPath headShape()
{
    // Symmetric about x = 32, from 18.5 to 45.5 across and 24 to 60 down. The ears in head() and
    // the hair shapes are placed by these edges, so a change here has to be carried over to them.
    QPainterPath path;
    path.moveTo(32, 24);
    path.cubicTo(41, 24, 45.5, 31, 45.5, 40);
    path.cubicTo(45.5, 50, 40, 58, 32, 60);
    path.cubicTo(24, 58, 18.5, 50, 18.5, 40);
    path.cubicTo(18.5, 31, 23, 24, 32, 24);
    return path;
}

// Neck, ears and face with eyes, brows, nose and mouth.
void head(QPainter &p, const QColor &skin, const QColor &eyes, const QColor &brows)
{
    // Neck and ears come first so that the face overlaps their inner ends. The neck reaches down
    // to 70, past the neckline at 68, which is why the portraits call shoulders() before head().
    fill(p, QPainterPath(polygonPath({ { 26, 52 }, { 38, 52 }, { 39, 70 }, { 25, 70 } })), skin.darker(125));
    fill(p, ellipsePath(18.5, 42, 2.5, 4), skin.darker(110));
    fill(p, ellipsePath(45.5, 42, 2.5, 4), skin.darker(110));
    // The light is centred up and to the left of the middle of the face, so the skin darkens
    // towards the right cheek and the chin.
    QRadialGradient light(QPointF(28, 36), 26);
    light.setColorAt(0, skin.lighter(112));
    light.setColorAt(1, skin.darker(118));
    fill(p, headShape(), light);

    for (qreal x : { 26.0, 38.0 }) {
        fill(p, ellipsePath(x, 44, 3, 2), QColor(250, 250, 250), QColor(40, 30, 30, 200));
        // Set again for each eye because fill() has just drawn an outlined shape with the same
        // painter, and the iris and its glint should have none.
        p.setPen(Qt::NoPen);
        p.setBrush(eyes);
        p.drawEllipse(QPointF(x, 44.2), 1.5, 1.7);
        // The glint sits up and to the left of the iris, on the side the face is lit from.
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(x - 0.6, 43.5), 0.5, 0.5);
    }
    strokePath(p, linePath({ { 22.5, 39.5 }, { 29.5, 39 } }), brows, 1.3);
    strokePath(p, linePath({ { 34.5, 39 }, { 41.5, 39.5 } }), brows, 1.3);
    QPainterPath nose;
    nose.moveTo(32.5, 45);
    nose.lineTo(33.3, 50);
    nose.lineTo(31.5, 50.5);
    strokePath(p, nose, skin.darker(150), 0.9);
    QPainterPath mouth;
    mouth.moveTo(29, 54);
    mouth.quadTo(32, 55, 35, 54);
    strokePath(p, mouth, skin.darker(170), 1.0);
}

QBrush hairBrush(const QColor &hair)
{
    // The gradient is fixed to the frame, from y = 4 to 64, and not to the shape being filled.
    // Back hair, fringe and side locks painted in separate calls therefore match in shade where
    // they meet.
    return verticalGradient(QRectF(0, 4, Width, 60), hair.lighter(135), hair.darker(130));
}

// Strands drawn over a hair mass so it reads as hair at this size.
void strands(QPainter &p, const QColor &hair, std::initializer_list<QLineF> lines)
{
    // The colour given is darkened here, so a caller that wants light streaks on dark hair, as
    // rinoa() does, passes a colour well above the hair's own.
    p.setPen(QPen(hair.darker(160), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &line : lines)
        p.drawLine(line);
}

// A fringe of pointed locks from the left temple to the right one, tips at the given depth.
QPainterPath fringe(qreal top, qreal depth, int locks, qreal left = 17, qreal right = 47)
{
    // The top value is a control point, not the height reached: with top 18 and depth 40 the curve
    // starts at y = 34 and peaks at 34 / 4 + 18 * 3 / 4 = 22.
    QPainterPath path;
    path.moveTo(left, depth - 6);
    path.cubicTo(left, top, right, top, right, depth - 6);
    const qreal step = (right - left) / locks;
    // Runs from right to left, one tip and one notch a lock. With 6 locks from 17 to 47 the step
    // is 5: the first tip is at (44.5, 40) and its notch at (42, 34), the next tip at (39.5, 37),
    // as odd locks are 3 shorter. The last notch falls on the starting point. The number of locks
    // must not be zero.
    for (int i = locks; i > 0; --i) {
        const qreal x = left + step * i;
        path.lineTo(x - step * 0.5, depth - (i % 2) * 3);
        path.lineTo(x - step, depth - 6);
    }
    path.closeSubpath();
    return path;
}

void squall(QPainter &p)
{
    const QColor hair(92, 60, 36);
    backdrop(p, QColor(40, 48, 78));
    // The back hair goes under everything but the backdrop; only what stands out beyond the head
    // and shoulders stays visible.
    fill(p,
        polygonPath({ { 14, 30 }, { 32, 18 }, { 50, 30 }, { 50, 62 }, { 44, 56 }, { 20, 56 }, { 14, 62 } }),
        hairBrush(hair));
    shoulders(p, QColor(38, 36, 44));
    // The pale collar is painted after the shoulders and before the head, so it lies over the
    // clothes while the neck still covers its middle.
    fill(p,
        polygonPath({ { 14, 72 }, { 22, 66 }, { 32, 72 }, { 42, 66 }, { 50, 72 }, { 46, 82 }, { 38, 76 },
            { 32, 84 }, { 26, 76 }, { 18, 82 } }),
        QColor(236, 234, 228));
    head(p, QColor(238, 200, 168), QColor(70, 80, 120), hair.darker(120));
    fill(p, fringe(14, 42, 7), hairBrush(hair));
    // The two side locks mirror each other about x = 32 and overlap the edge of the face, so they
    // have to follow head().
    fill(p, polygonPath({ { 16, 34 }, { 21, 36 }, { 20, 58 }, { 15, 52 } }), hairBrush(hair));
    fill(p, polygonPath({ { 48, 34 }, { 43, 36 }, { 44, 58 }, { 49, 52 } }), hairBrush(hair));
    strands(p, hair, { { 24, 26, 22, 38 }, { 32, 24, 31, 40 }, { 40, 26, 42, 38 } });
    strokePath(p, linePath({ { 36, 36 }, { 29, 47 } }), QColor(196, 110, 100), 1.0);
}

void zell(QPainter &p)
{
    const QColor hair(236, 196, 72);
    backdrop(p, QColor(86, 52, 30));
    shoulders(p, QColor(34, 34, 40));
    fill(p, polygonPath({ { 25, 68 }, { 39, 68 }, { 32, 84 } }), QColor(232, 232, 232));
    head(p, QColor(240, 196, 160), QColor(60, 100, 160), hair.darker(140));
    QPainterPath spikes;
    spikes.moveTo(18, 38);
    const QPointF tips[] = { { 14, 22 }, { 20, 8 }, { 27, 2 }, { 34, 4 }, { 41, 8 }, { 48, 18 }, { 49, 34 } };
    const QPointF roots[] = { { 20, 26 }, { 24, 20 }, { 31, 18 }, { 37, 19 }, { 43, 22 }, { 46, 30 } };
    // Each pass goes out to a tip and back to a root. There is one tip more than there are roots,
    // so the seventh is joined after the loop, before the outline runs down to the right temple.
    for (int i = 0; i < 6; ++i) {
        spikes.lineTo(tips[i]);
        spikes.lineTo(roots[i]);
    }
    spikes.lineTo(tips[6]);
    spikes.lineTo(46, 38);
    // The closing curve is the hairline: it returns to the starting point at (18, 38) and rises to
    // y = 32 in the middle, leaving the forehead bare.
    spikes.cubicTo(44, 30, 20, 30, 18, 38);
    fill(p, spikes, hairBrush(hair));
    QPainterPath tattoo;
    tattoo.moveTo(41, 40);
    tattoo.cubicTo(44, 44, 39, 47, 43, 51);
    // A second moveTo starts a separate line in the same path, so both marks are stroked in one
    // call without being joined.
    tattoo.moveTo(43.5, 42);
    tattoo.lineTo(44.5, 47);
    strokePath(p, tattoo, QColor(30, 40, 70), 1.2);
}

void irvine(QPainter &p)
{
    const QColor hair(128, 64, 32);
    const QColor hat(104, 70, 40);
    backdrop(p, QColor(80, 60, 40));
    fill(p, polygonPath({ { 17, 28 }, { 47, 28 }, { 50, 78 }, { 42, 74 }, { 22, 74 }, { 14, 78 } }),
        hairBrush(hair));
    shoulders(p, QColor(150, 112, 70));
    fill(p, polygonPath({ { 24, 68 }, { 32, 80 }, { 40, 68 }, { 44, 70 }, { 32, 90 }, { 20, 70 } }),
        QColor(196, 170, 130));
    head(p, QColor(236, 198, 164), QColor(70, 60, 50), hair.darker(120));
    fill(p, fringe(22, 36, 6, 19, 45), hairBrush(hair));
    QPainterPath crown;
    crown.moveTo(18, 26);
    crown.cubicTo(18, 4, 46, 4, 46, 26);
    crown.closeSubpath();
    fill(p, crown, verticalGradient(QRectF(0, 6, Width, 20), hat.lighter(130), hat.darker(120)));
    // The brim spans y = 21.5 to 32.5 and is painted after the crown to hide its flat lower edge
    // at 26. The fringe tips at 33 and 36 still show below it.
    fill(p, ellipsePath(32, 27, 29, 5.5),
        verticalGradient(QRectF(0, 22, Width, 11), hat.lighter(115), hat.darker(150)));
    // The hat band comes last because it crosses both the crown and the upper part of the brim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 32, 20));
    p.drawRect(QRectF(19, 20, 26, 3));
}

void quistis(QPainter &p)
{
    const QColor hair(240, 210, 120);
    backdrop(p, QColor(92, 46, 56));
    // Painted before the head, this knot of hair shows only where it rises above the skull: it
    // spans y = 12 to 28 and the head begins at 24.
    fill(p, ellipsePath(32, 20, 11, 8), hairBrush(hair));
    shoulders(p, QColor(214, 112, 78));
    fill(p, polygonPath({ { 26, 68 }, { 38, 68 }, { 32, 78 } }), QColor(238, 200, 168).darker(115));
    head(p, QColor(244, 206, 176), QColor(60, 110, 150), hair.darker(140));
    QPainterPath cap;
    cap.moveTo(18, 40);
    cap.cubicTo(17, 22, 47, 22, 46, 40);
    // The lower edge is two arcs that meet in a point at (32, 34), so the forehead shows on either
    // side of it.
    cap.cubicTo(42, 30, 34, 29, 32, 34);
    cap.cubicTo(30, 29, 22, 30, 18, 40);
    fill(p, cap, hairBrush(hair));
    // These are open curves, drawn as thick strokes and not filled; their upper ends start on the
    // cap, which hides the joint in a similar colour.
    QPainterPath locks;
    locks.moveTo(20, 34);
    locks.cubicTo(16, 42, 22, 50, 18, 58);
    locks.moveTo(44, 34);
    locks.cubicTo(48, 42, 42, 50, 46, 58);
    strokePath(p, locks, hair.darker(110), 2.6);
    strands(p, hair, { { 26, 26, 31, 33 }, { 38, 26, 33, 33 } });
}

void rinoa(QPainter &p)
{
    const QColor hair(34, 28, 32);
    backdrop(p, QColor(50, 66, 104));
    fill(p,
        polygonPath({ { 16, 30 }, { 32, 20 }, { 48, 30 }, { 54, 88 }, { 44, 82 }, { 20, 82 }, { 10, 88 } }),
        hairBrush(hair));
    shoulders(p, QColor(84, 118, 190));
    fill(p, polygonPath({ { 24, 68 }, { 40, 68 }, { 36, 96 }, { 28, 96 } }), QColor(30, 30, 36));
    p.setPen(QPen(QColor(220, 220, 230), 1));
    // Without clearing the brush the small circle would be filled with whatever was set last, and
    // it is meant to be a ring.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 78), 2, 2);
    head(p, QColor(242, 210, 184), QColor(80, 60, 50), hair.lighter(120));
    fill(p, fringe(18, 40, 6), hairBrush(hair));
    // Painted last so that the outer streaks, which run down to y = 84, lie over the clothes as
    // well as the hair.
    strands(p, QColor(150, 96, 60),
        { { 14, 54, 13, 84 }, { 50, 54, 51, 84 }, { 22, 28, 24, 38 }, { 42, 28, 40, 38 } });
}

void selphie(QPainter &p)
{
    const QColor hair(146, 90, 44);
    backdrop(p, QColor(54, 90, 50));
    shoulders(p, QColor(240, 208, 76));
    fill(p, polygonPath({ { 24, 68 }, { 40, 68 }, { 38, 74 }, { 26, 74 } }),
        QColor(244, 206, 176).darker(112));
    head(p, QColor(246, 210, 180), QColor(50, 130, 70), hair.darker(120));
    // One closed outline: over the top of the head, out to a flick at (56, 50), back up along the
    // face at x = 44, across the forehead, then the mirror image on the left with its flick at (8,
    // 50). The face shows through the opening between x = 20 and 44.
    QPainterPath bob;
    bob.moveTo(18, 44);
    bob.cubicTo(14, 20, 50, 20, 46, 44);
    bob.cubicTo(48, 50, 52, 52, 56, 50);
    bob.cubicTo(52, 58, 46, 56, 44, 50);
    bob.lineTo(44, 38);
    bob.cubicTo(38, 32, 26, 32, 20, 38);
    bob.lineTo(20, 50);
    bob.cubicTo(18, 56, 12, 58, 8, 50);
    bob.cubicTo(12, 52, 16, 50, 18, 44);
    fill(p, bob, hairBrush(hair));
    strands(p, hair, { { 28, 24, 26, 34 }, { 36, 24, 38, 34 } });
}

void seifer(QPainter &p)
{
    const QColor hair(222, 198, 120);
    backdrop(p, QColor(70, 72, 78));
    shoulders(p, QColor(210, 210, 202));
    fill(p, polygonPath({ { 26, 68 }, { 38, 68 }, { 35, 96 }, { 29, 96 } }), QColor(30, 30, 34));
    // The two halves of the raised collar mirror each other about x = 32. They come before head(),
    // which covers their inner edges, so the collar appears to stand behind the jaw.
    fill(p, polygonPath({ { 12, 74 }, { 24, 60 }, { 28, 70 }, { 20, 84 } }), QColor(180, 180, 172));
    fill(p, polygonPath({ { 52, 74 }, { 40, 60 }, { 36, 70 }, { 44, 84 } }), QColor(180, 180, 172));
    head(p, QColor(236, 200, 170), QColor(70, 120, 100), hair.darker(140));
    QPainterPath slicked;
    slicked.moveTo(18.5, 40);
    slicked.cubicTo(17, 20, 47, 20, 45.5, 40);
    slicked.cubicTo(44, 32, 38, 30, 34, 31);
    slicked.cubicTo(30, 27, 22, 31, 18.5, 40);
    fill(p, slicked, hairBrush(hair));
    strands(p, hair, { { 22, 30, 30, 24 }, { 28, 29, 36, 23 }, { 36, 29, 43, 28 } });
    // This is the slanting stroke of squall() mirrored about x = 32: 36 becomes 28 and 29 becomes
    // 35. Change the two together to keep them matched.
    strokePath(p, linePath({ { 28, 36 }, { 35, 47 } }), QColor(196, 110, 100), 1.0);
}

void edea(QPainter &p)
{
    const QColor hair(24, 18, 28);
    const QColor gold(206, 168, 72);
    backdrop(p, QColor(58, 30, 70));
    fill(p, polygonPath({ { 14, 32 }, { 32, 20 }, { 50, 32 }, { 56, 92 }, { 8, 92 } }), hairBrush(hair));
    shoulders(p, QColor(30, 24, 34));
    for (int i = 0; i < 7; ++i) {
        const qreal x = 6 + i * 8.5;
        // Feathers 8 wide every 8.5, with peaks alternating between y = 66 and 70: for i = 1 the
        // points are (14.5, 84), (18.5, 70) and (22.5, 84). The 66.0 has to stay a floating-point
        // number, as an int computed at run time may not be narrowed to qreal inside braces.
        fill(p, polygonPath({ { x, 84 }, { x + 4, 66.0 + (i % 2) * 4 }, { x + 8, 84 } }), QColor(44, 34, 52));
    }
    head(p, QColor(236, 222, 214), QColor(120, 40, 60), hair);
    // Covers the mouth that head() has already drawn with a thicker, darker-toned one in almost
    // the same place, so it must come after that call.
    QPainterPath lips;
    lips.moveTo(29.5, 54);
    lips.quadTo(32, 55.5, 34.5, 54);
    strokePath(p, lips, QColor(110, 30, 70), 1.6);
    fill(p, fringe(22, 34, 4, 19, 45), hairBrush(hair));
    QPainterPath horns;
    horns.moveTo(20, 28);
    horns.cubicTo(12, 18, 14, 8, 20, 2);
    horns.cubicTo(20, 12, 24, 18, 30, 24);
    // Closing each horn separately lets both share one path, and with it one fill and one gold
    // outline, with no line between them.
    horns.closeSubpath();
    horns.moveTo(44, 28);
    horns.cubicTo(52, 18, 50, 8, 44, 2);
    horns.cubicTo(44, 12, 40, 18, 34, 24);
    horns.closeSubpath();
    fill(p, horns, QColor(22, 18, 26), gold);
    fill(p, polygonPath({ { 28, 26 }, { 32, 18 }, { 36, 26 }, { 32, 30 } }), gold, gold.darker(150));
}

void laguna(QPainter &p)
{
    const QColor hair(44, 36, 36);
    backdrop(p, QColor(36, 76, 74));
    fill(p,
        polygonPath({ { 15, 30 }, { 32, 20 }, { 49, 30 }, { 52, 74 }, { 44, 68 }, { 20, 68 }, { 12, 74 } }),
        hairBrush(hair));
    shoulders(p, QColor(70, 124, 110));
    fill(p, polygonPath({ { 24, 68 }, { 40, 68 }, { 32, 82 } }), QColor(222, 224, 214));
    head(p, QColor(238, 202, 170), QColor(50, 90, 80), hair);
    QPainterPath parted;
    parted.moveTo(18, 44);
    parted.cubicTo(16, 22, 48, 22, 46, 44);
    parted.cubicTo(42, 34, 36, 30, 32, 29);
    parted.cubicTo(28, 30, 22, 34, 18, 44);
    fill(p, parted, hairBrush(hair));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 70, 140));
    // The band is 27 wide, from 18.5 to 45.5, exactly the width of headShape(). It is painted over
    // the hair, so it follows the fill above.
    p.drawRect(QRectF(18.5, 31, 27, 3));
}

void kiros(QPainter &p)
{
    const QColor hair(26, 20, 20);
    backdrop(p, QColor(84, 40, 30));
    shoulders(p, QColor(150, 38, 40));
    fill(p, polygonPath({ { 10, 78 }, { 54, 72 }, { 54, 78 }, { 10, 84 } }), QColor(214, 176, 76));
    head(p, QColor(122, 80, 54), QColor(40, 24, 20), hair);
    QPainterPath cap;
    cap.moveTo(18, 40);
    cap.cubicTo(16, 20, 48, 20, 46, 40);
    cap.cubicTo(40, 32, 24, 32, 18, 40);
    fill(p, cap, hairBrush(hair));
    for (int i = 0; i < 6; ++i) {
        // Three braids hang on each side of the face: x is 14, 16.5 and 19 for the first three and
        // 43, 45.5 and 48 for the rest. They come last and so fall over the sash and the clothes.
        const qreal x = i < 3 ? 14 + i * 2.5 : 43 + (i - 3) * 2.5;
        strokePath(p, linePath({ { x + 1.5, 34 }, { x, 78 } }), hair.lighter(140), 2.4);
    }
}

void ward(QPainter &p)
{
    const QColor hair(30, 28, 30);
    backdrop(p, QColor(56, 64, 76));
    fill(p, polygonPath({ { 16, 30 }, { 32, 18 }, { 48, 30 }, { 50, 60 }, { 14, 60 } }), hairBrush(hair));
    shoulders(p, QColor(96, 110, 128), 32);
    fill(p, polygonPath({ { 22, 68 }, { 42, 68 }, { 40, 76 }, { 24, 76 } }), QColor(70, 80, 96));
    p.save();
    // Moving to (32, 44), scaling and moving back enlarges the head about its own centre: the
    // point (45.5, 40) lands near (47.1, 39.8). Beard and fringe are painted under the same
    // transform so that they still fit the face.
    p.translate(32, 44);
    p.scale(1.12, 1.06);
    p.translate(-32, -44);
    head(p, QColor(214, 170, 136), QColor(40, 40, 50), hair);
    QPainterPath beard;
    beard.moveTo(20, 48);
    beard.cubicTo(22, 60, 42, 60, 44, 48);
    beard.cubicTo(42, 56, 22, 56, 20, 48);
    fill(p, beard, QColor(60, 50, 46, 200), Qt::transparent);
    fill(p, fringe(22, 34, 5, 19, 45), hairBrush(hair));
    // The saved transform comes back before the last stroke, whose points are therefore plain
    // frame coordinates and are not scaled.
    p.restore();
    strokePath(p, linePath({ { 38, 48 }, { 42, 56 } }), QColor(170, 100, 90), 1.0);
}

void silhouette(QPainter &p)
{
    backdrop(p, QColor(62, 62, 66));
    const QColor shade(112, 112, 118);
    fill(p, shoulderShape(), verticalGradient(QRectF(0, 66, Width, 30), shade, shade.darker(130)),
        shade.darker(140));
    // The same neck polygon as in head(), which is not called because it would add a face. Keep
    // the two alike so that this figure has the outline of the others.
    fill(p, QPainterPath(polygonPath({ { 26, 52 }, { 38, 52 }, { 39, 70 }, { 25, 70 } })), shade.darker(115),
        shade.darker(140));
    fill(p, headShape(), shade, shade.darker(140));
}

void griever(QPainter &p)
{
    backdrop(p, QColor(34, 28, 46));
    const QColor silver(196, 200, 214);
    QPainterPath mane;
    constexpr int Spikes = 14;
    // Even points lie at radius 28 and odd ones at 18, which gives 14 spikes. Point 0 is straight
    // up at (32, 15.8), as the factor 1.15 stretches 28 to 32.2, and point 28 comes round to the
    // same place.
    for (int i = 0; i <= 2 * Spikes; ++i) {
        const qreal angle = M_PI * i / Spikes - M_PI / 2;
        const qreal radius = i % 2 ? 18 : 28;
        const QPointF point(32 + radius * std::cos(angle), 48 + radius * std::sin(angle) * 1.15);
        // The first point has to be a moveTo, or the outline would begin with a line from the
        // path's default origin at (0, 0).
        i == 0 ? mane.moveTo(point) : mane.lineTo(point);
    }
    mane.closeSubpath();
    fill(p, mane, verticalGradient(QRectF(0, 16, Width, 64), silver.lighter(115), silver.darker(160)));
    QPainterPath face
        = polygonPath({ { 20, 34 }, { 44, 34 }, { 46, 50 }, { 38, 66 }, { 32, 70 }, { 26, 66 }, { 18, 50 } });
    fill(p, face, verticalGradient(QRectF(0, 34, Width, 36), QColor(236, 238, 244), QColor(150, 154, 170)));
    fill(p, polygonPath({ { 22, 44 }, { 29, 42 }, { 29, 46 } }), QColor(30, 26, 40));
    fill(p, polygonPath({ { 42, 44 }, { 35, 42 }, { 35, 46 } }), QColor(30, 26, 40));
    fill(p, polygonPath({ { 29, 54 }, { 35, 54 }, { 32, 58 } }), QColor(60, 56, 70));
    QPainterPath fangs = polygonPath({ { 27, 62 }, { 29, 68 }, { 31, 62 } });
    fangs.addPath(polygonPath({ { 33, 62 }, { 35, 68 }, { 37, 62 } }));
    fill(p, fangs, QColor(250, 250, 250));
}

void miniMog(QPainter &p)
{
    backdrop(p, QColor(70, 46, 66));
    const QColor fur(246, 240, 232);
    // The wings come first so that the body and the head, painted later, hide their inner ends.
    fill(p, polygonPath({ { 10, 58 }, { 2, 46 }, { 4, 62 }, { 0, 70 }, { 14, 66 } }), QColor(120, 70, 140));
    fill(
        p, polygonPath({ { 54, 58 }, { 62, 46 }, { 60, 62 }, { 64, 70 }, { 50, 66 } }), QColor(120, 70, 140));
    fill(p, ellipsePath(32, 82, 17, 16), verticalGradient(QRectF(0, 66, Width, 30), fur, fur.darker(125)));
    fill(p, ellipsePath(32, 50, 21, 18), verticalGradient(QRectF(0, 32, Width, 36), fur, fur.darker(118)));
    fill(p, ellipsePath(14, 36, 5, 7), fur.darker(108));
    fill(p, ellipsePath(50, 36, 5, 7), fur.darker(108));
    strokePath(p, linePath({ { 32, 32 }, { 33, 16 } }), QColor(60, 50, 50), 1.2);
    // The ball is centred at (33, 14) with a radius of 5, so it covers the end of the stalk at y =
    // 16.
    fill(p, ellipsePath(33, 14, 5, 5), QColor(226, 50, 60));
    QPainterPath eyes;
    eyes.moveTo(22, 48);
    // The control point lies above both ends, which bends each eye into an upward arch.
    eyes.quadTo(25, 45, 28, 48);
    eyes.moveTo(36, 48);
    eyes.quadTo(39, 45, 42, 48);
    strokePath(p, eyes, QColor(50, 40, 40), 1.3);
    fill(p, ellipsePath(32, 55, 4, 3), QColor(232, 96, 110));
}

void boko(QPainter &p)
{
    backdrop(p, QColor(70, 90, 50));
    const QColor feathers(250, 216, 60);
    fill(p, ellipsePath(32, 80, 22, 18),
        verticalGradient(QRectF(0, 62, Width, 34), feathers, feathers.darker(130)));
    fill(p, polygonPath({ { 10, 74 }, { 2, 84 }, { 14, 86 } }), feathers.darker(115));
    fill(p, polygonPath({ { 54, 74 }, { 62, 84 }, { 50, 86 } }), feathers.darker(115));
    // The tips lean away from the middle: for x = 26, 32 and 38 they fall at 22.4, 32 and 41.6.
    // The head is painted next and overlaps the feet of the feathers.
    for (qreal x : { 26.0, 32.0, 38.0 })
        fill(p, polygonPath({ { x - 3, 26 }, { x + (x - 32) * 0.6, 10 }, { x + 3, 26 } }),
            feathers.darker(108));
    fill(p, ellipsePath(32, 44, 20, 19),
        verticalGradient(QRectF(0, 25, Width, 38), feathers.lighter(110), feathers.darker(115)));
    for (qreal x : { 24.0, 40.0 }) {
        fill(p, ellipsePath(x, 42, 4.5, 5.5), QColor(30, 26, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 1.5, 40), 1.5, 1.8);
    }
    fill(p, polygonPath({ { 26, 50 }, { 38, 50 }, { 32, 60 } }), QColor(240, 130, 40));
}

void angelo(QPainter &p)
{
    backdrop(p, QColor(52, 60, 80));
    const QColor coat(96, 96, 104);
    const QColor white(238, 238, 240);
    fill(p, shoulderShape(26), verticalGradient(QRectF(0, 66, Width, 30), coat, coat.darker(140)));
    fill(p, polygonPath({ { 22, 70 }, { 42, 70 }, { 38, 96 }, { 26, 96 } }), white);
    // Ears and their pink insides come before the head, whose ellipse then covers the lower parts
    // and makes them seem to grow from behind it.
    fill(p, polygonPath({ { 14, 40 }, { 16, 14 }, { 28, 30 } }), coat.darker(120));
    fill(p, polygonPath({ { 50, 40 }, { 48, 14 }, { 36, 30 } }), coat.darker(120));
    fill(p, polygonPath({ { 17, 34 }, { 18, 20 }, { 25, 30 } }), QColor(210, 160, 150));
    fill(p, polygonPath({ { 47, 34 }, { 46, 20 }, { 39, 30 } }), QColor(210, 160, 150));
    fill(p, ellipsePath(32, 44, 18, 17),
        verticalGradient(QRectF(0, 27, Width, 34), coat.lighter(130), coat.darker(110)));
    // The white stripe widens from 6 at the brow to 16 at the muzzle. It has no visible outline,
    // so it reads as a marking on the coat, and the muzzle painted next covers its lower end.
    fill(p, polygonPath({ { 29, 30 }, { 35, 30 }, { 40, 62 }, { 24, 62 } }), white, Qt::transparent);
    fill(p, ellipsePath(32, 58, 9, 7), white);
    fill(p, ellipsePath(32, 54, 3.5, 2.5), QColor(30, 26, 30));
    for (qreal x : { 24.0, 40.0 }) {
        fill(p, ellipsePath(x, 42, 2.5, 2.5), QColor(80, 50, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 0.8, 41.2), 0.7, 0.7);
    }
    fill(p, QPainterPath(polygonPath({ { 20, 66 }, { 44, 66 }, { 44, 70 }, { 20, 70 } })),
        QColor(200, 40, 40));
    fill(p, ellipsePath(32, 72, 2.5, 2.5), QColor(230, 200, 80));
}

} // namespace

Pictures drawPortraits()
{
    // A function is tied to its file number by nothing but its place in this list, so a new
    // portrait put in the middle would shift those after it. The silhouette takes up a place like
    // any other.
    return numbered(QStringLiteral("icons/perso%1.png"), QSize(Width, Height),
        { squall, zell, irvine, quistis, rinoa, selphie, seifer, edea, laguna, kiros, ward, silhouette,
            griever, miniMog, boko, angelo });
}

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The pictures embedded at ":/images/", each decoded once and shared by every row, page and
// slot that shows it. Names are relative to ":/images/" ("icons/gf3.png").
namespace ImageCache {

// Decoded on first use; a null image when there is no such picture.
QImage image(const QString &name);
QPixmap pixmap(const QString &name);
// The picture's first rows, decoded now and not kept, without decoding the rest: for the
// font sheets, whose first rows hold every character a slot row draws in Latin text.
QImage decodedTop(const QString &name, int rows);
// Lets a picture go that will not be shown again, such as a font sheet no longer chosen.
void forget(const QString &name);
// The icon QIcon(":/images/" + name) gives, decoded only when it is first drawn or measured,
// so that pages built at start-up decode nothing until the edit view shows them.
QIcon icon(const QString &name);

} // namespace ImageCache

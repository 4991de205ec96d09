#include "ImageCache.h"

#include "DeferredIcon.h"
#include "PngPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QResource>

#include <climits>

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/images/") + name;
}

// The embedded pictures are stored uncompressed by the resource compiler and in the forms
// PngPicture reads, so that decoding one asks no image plugin; QImage reads anything else.
// Their checksums are trusted: they are part of the program (tst_images checks every one).
// Only the first rows are decoded when fewer are asked for.
QImage decoded(const QString &name, int rows = INT_MAX)
{
    const QString path = resourcePath(name);
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    const QImage picture
        = PngPicture::decodeTop(resource.uncompressedData(), rows, PngPicture::Checksum::Trusted);
    if (!picture.isNull())
        return picture;
    const QImage whole(path);
    return rows < whole.height() ? whole.copy(0, 0, whole.width(), rows) : whole;
}

struct Caches
{
    QHash<QString, QImage> images;
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, QIcon> lazyIcons;
    QHash<QString, QIcon> decodedIcons;
};

Caches &sharedCaches()
{
    static Caches shared;
    return shared;
}

bool clearedWithTheApplication = false;

// Pixmaps and icons belong to the application: they are let go while it ends, not after.
void clearCaches()
{
    sharedCaches() = Caches();
    clearedWithTheApplication = false;
}

Caches &caches()
{
    if (!clearedWithTheApplication) {
        qAddPostRoutine(clearCaches);
        clearedWithTheApplication = true;
    }
    return sharedCaches();
}

template <typename Value, typename Make>
Value cached(QHash<QString, Value> &cache, const QString &name, Make make)
{
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.insert(name, make());
    return *found;
}

} // namespace

namespace ImageCache {

QImage image(const QString &name)
{
    return cached(caches().images, name, [&name] { return decoded(name); });
}

QImage decodedTop(const QString &name, int rows)
{
    return decoded(name, rows);
}

void forget(const QString &name)
{
    Caches &shared = caches();
    shared.images.remove(name);
    shared.pixmaps.remove(name);
    shared.decodedIcons.remove(name);
}

QPixmap pixmap(const QString &name)
{
    // Converted in place from a picture of its own: what is drawn as a pixmap is not also kept as
    // an image.
    return cached(caches().pixmaps, name, [&name] { return QPixmap::fromImage(decoded(name)); });
}

QIcon icon(const QString &name)
{
    // Stands for QIcon(":/images/" + name), built from the shared picture on first use (QIcon(path)
    // would ask every image plugin about the file); every copy shares that one icon. Whether it
    // is null, which every combo box an icon is added to asks, is answered without decoding, as
    // every embedded picture decodes (tst_images).
    return cached(caches().lazyIcons, name, [&name] {
        return deferredIcon(
            [name] {
                return cached(caches().decodedIcons, name, [&name] {
                    const QPixmap picture = pixmap(name);
                    return picture.isNull() ? QIcon() : QIcon(picture);
                });
            },
            [name] { return !QFile::exists(resourcePath(name)); });
    });
}

} // namespace ImageCache

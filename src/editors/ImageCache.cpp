#include "ImageCache.h"

#include "PngPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QResource>

#include <optional>

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/images/") + name;
}

// The embedded pictures are stored uncompressed by the resource compiler and in the forms
// PngPicture reads, so that decoding one asks no image plugin; QImage reads anything else.
QImage decoded(const QString &name)
{
    const QString path = resourcePath(name);
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    const QImage picture = PngPicture::decode(resource.uncompressedData());
    return picture.isNull() ? QImage(path) : picture;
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

// Stands for QIcon(":/images/" + name) and builds it on first use; every copy and clone
// shares that one decoded icon.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString &name)
        : name(name)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // In device pixels already: the decoded icon must not scale them again.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().availableSizes(mode, state);
    }

    // Asked by every combo box an icon is added to: answered without decoding, as every
    // embedded picture decodes (tst_images).
    bool isNull() override
    {
        if (!exists.has_value())
            exists = QFile::exists(resourcePath(name));
        return !*exists;
    }

    QString key() const override { return QStringLiteral("ImageCache"); }

    QIconEngine *clone() const override { return new LazyIconEngine(name); }

private:
    QIcon decoded() const
    {
        // From the shared picture: QIcon(path) would ask every image plugin about the file.
        return cached(caches().decodedIcons, name, [this] {
            const QPixmap picture = ImageCache::pixmap(name);
            return picture.isNull() ? QIcon() : QIcon(picture);
        });
    }

    QString name;
    std::optional<bool> exists;
};

} // namespace

namespace ImageCache {

QImage image(const QString &name)
{
    return cached(caches().images, name, [&name] { return decoded(name); });
}

QImage decodedTop(const QString &name, int rows)
{
    const QResource resource(resourcePath(name));
    const QImage top
        = resource.isValid() ? PngPicture::decodeTop(resource.uncompressedData(), rows) : QImage();
    return top.isNull() ? image(name).copy(0, 0, image(name).width(), rows) : top;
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
    return cached(caches().pixmaps, name, [&name] { return QPixmap::fromImage(image(name)); });
}

QIcon icon(const QString &name)
{
    return cached(caches().lazyIcons, name, [&name] { return QIcon(new LazyIconEngine(name)); });
}

} // namespace ImageCache

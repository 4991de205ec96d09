#include "ImageCache.h"

#include "PngPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QResource>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

// Pictures decoded in order on a worker thread, each handed over once when first asked for.
class Prefetch
{
public:
    explicit Prefetch(const QStringList &names)
        : names(names)
        , worker([this] { decodeAll(); })
    {
    }
    ~Prefetch() { worker.join(); }
    Prefetch(const Prefetch &) = delete;
    Prefetch &operator=(const Prefetch &) = delete;

    // Waits for the picture if it is one of those decoded ahead and not yet handed over.
    std::optional<QImage> take(const QString &name)
    {
        if (!names.contains(name))
            return std::nullopt;
        std::unique_lock<std::mutex> locked(mutex);
        decodedOne.wait(locked, [&] { return done.contains(name) || handedOver.contains(name); });
        if (handedOver.contains(name))
            return std::nullopt;
        handedOver.append(name);
        return done.take(name);
    }

private:
    void decodeAll()
    {
        for (const QString &name : names) {
            const QImage picture = decoded(name);
            {
                const std::lock_guard<std::mutex> locked(mutex);
                done.insert(name, picture);
            }
            decodedOne.notify_all();
        }
    }

    const QStringList names;
    std::mutex mutex;
    std::condition_variable decodedOne;
    QHash<QString, QImage> done;
    QStringList handedOver;
    std::thread worker; // last: it starts once everything above is built
};

struct Caches
{
    QHash<QString, QImage> images;
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, QIcon> lazyIcons;
    QHash<QString, QIcon> decodedIcons;
    std::unique_ptr<Prefetch> prefetch;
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
    Caches &shared = caches();
    return cached(shared.images, name, [&shared, &name] {
        if (shared.prefetch) {
            if (std::optional<QImage> ahead = shared.prefetch->take(name))
                return *ahead;
        }
        return decoded(name);
    });
}

void prefetch(const QStringList &names)
{
    Caches &shared = caches();
    shared.prefetch.reset();
    shared.prefetch = std::make_unique<Prefetch>(names);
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

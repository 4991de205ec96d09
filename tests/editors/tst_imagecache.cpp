/*
 * Compares pictures asked from ImageCache by name with the same files loaded straight from the
 * ":/images/" resources. One test checks content and sharing, one runs icons through the sizes and
 * modes of a data table, and the last asks for a name without a picture.
 */
#include "ImageCache.h"

#include <QPainter>
#include <QTest>

// The cache stands for the pictures the pages used to load themselves: what it gives must
// draw exactly as QImage, QPixmap and QIcon of the resource did.
class TestImageCache : public QObject
{
    Q_OBJECT
private slots:
    void imagesAreDecodedOnceAndShared();
    void iconsDrawAsTheResourceIcon_data();
    void iconsDrawAsTheResourceIcon();
    void missingPicture();
};

static QString resource(const QString &name)
{
    return QStringLiteral(":/images/") + name;
}

void TestImageCache::imagesAreDecodedOnceAndShared()
{
    const QString name = QStringLiteral("icons/perso3.png");
    const QImage first = ImageCache::image(name);
    QCOMPARE(first, QImage(resource(name)));
    // The same decoded pixels, not a second decoding of the file.
    QCOMPARE(ImageCache::image(name).cacheKey(), first.cacheKey());
    QCOMPARE(ImageCache::pixmap(name).toImage(), QPixmap(resource(name)).toImage());
    // Equal cache keys mean that both calls gave copies sharing one pixmap's data; a pixmap made
    // anew would have its own key.
    QCOMPARE(ImageCache::pixmap(name).cacheKey(), ImageCache::pixmap(name).cacheKey());
}

void TestImageCache::iconsDrawAsTheResourceIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("item-16") << QStringLiteral("icons/objet2.png") << QSize(16, 16) << QIcon::Normal;
    QTest::newRow("gf-list") << QStringLiteral("icons/gf4.png") << QSize(32, 48) << QIcon::Normal;
    QTest::newRow("portrait-scaled-down")
        << QStringLiteral("icons/perso1.png") << QSize(16, 16) << QIcon::Normal;
    QTest::newRow("button-disabled") << QStringLiteral("save.png") << QSize(16, 16) << QIcon::Disabled;
    QTest::newRow("ability-selected")
        << QStringLiteral("icons/capacity3.png") << QSize(16, 16) << QIcon::Selected;
    // QIcon scales a picture down but not up, so here the icon answers with less than the size
    // asked.
    QTest::newRow("larger-than-picture") << QStringLiteral("plus.png") << QSize(32, 32) << QIcon::Normal;
}

static QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode)
{
    // 4 pixels stay free on each side, 24x24 for a 16x16 icon, so drawing outside the rectangle
    // would show in the comparison.
    QImage canvas(size + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill two identical drawings could
    // compare as different.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(4, 4), size), Qt::AlignCenter, mode);
    return canvas;
}

void TestImageCache::iconsDrawAsTheResourceIcon()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QIcon::Mode, mode);
    const QIcon cached = ImageCache::icon(name);
    const QIcon direct(resource(name));
    // Two null icons would agree in the comparisons below, so a picture that fails to load has to
    // be caught first.
    QVERIFY(!cached.isNull());
    QCOMPARE(cached.actualSize(size, mode), direct.actualSize(size, mode));
    QCOMPARE(cached.availableSizes(mode), direct.availableSizes(mode));
    QCOMPARE(cached.pixmap(size, mode).toImage(), direct.pixmap(size, mode).toImage());
    QCOMPARE(painted(cached, size, mode), painted(direct, size, mode));
}

void TestImageCache::missingPicture()
{
    const QString name = QStringLiteral("icons/no-such-picture.png");
    QVERIFY(ImageCache::image(name).isNull());
    QVERIFY(ImageCache::pixmap(name).isNull());
    QVERIFY(ImageCache::icon(name).isNull());
}

QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"

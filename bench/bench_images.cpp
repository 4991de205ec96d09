#include "PngPicture.h"

#include <QImage>
#include <QResource>
#include <QTest>

// Decoding embedded pictures as the slot rows first need them: through QImage (libpng and the
// image plugins) and through PngPicture, which ImageCache uses.
class BenchImages : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
};

void BenchImages::decode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("throughQImage");
    for (const bool throughQImage : { true, false }) {
        const char *decoder = throughQImage ? "QImage" : "PngPicture";
        for (const char *name :
            { "font.png", "fonthr.png", "menu-fond.png", "icons/perso3.png", "numbers_title.png" })
            QTest::addRow("%s %s", decoder, name)
                << QStringLiteral(":/images/") + QLatin1String(name) << throughQImage;
    }
}

void BenchImages::decode()
{
    QFETCH(QString, path);
    QFETCH(bool, throughQImage);
    const QByteArray bytes = QResource(path).uncompressedData();
    QImage image;
    QBENCHMARK
    {
        image = throughQImage ? QImage(path) : PngPicture::decode(bytes);
    }
    QCOMPARE(image, QImage(path));
}

QTEST_GUILESS_MAIN(BenchImages)
#include "bench_images.moc"

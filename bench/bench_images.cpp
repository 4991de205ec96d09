#include <QImage>
#include <QTest>

// Decoding the embedded font sheets, as the slot rows first need them.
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
    QTest::newRow("font") << QStringLiteral(":/images/font.png");
    QTest::newRow("font-smooth") << QStringLiteral(":/images/fonthr.png");
}

void BenchImages::decode()
{
    QFETCH(QString, path);
    QImage image;
    QBENCHMARK
    {
        image = QImage(path);
    }
    QVERIFY(!image.isNull());
}

QTEST_GUILESS_MAIN(BenchImages)
#include "bench_images.moc"

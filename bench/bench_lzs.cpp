/*
 * Times LZS compression and decompression on four inputs, from save-like blocks to random bytes
 * and zeros. Both benchmarks share the rows of addInputs().
 */
#include "../tests/SaveBlockTestData.h"
#include "LZS.h"

#include <QTest>

class BenchLZS : public QObject
{
    Q_OBJECT
private slots:
    void compress_data();
    void compress();
    void decompress_data();
    void decompress();
};

// One save block, and 1 MiB made of 128 different save blocks or of random bytes.
static void addInputs()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("save-block-8k") << saveLikeBlock(1);
    QByteArray blocks;
    for (quint32 seed = 1; seed <= 128; ++seed)
        blocks += saveLikeBlock(seed);
    QTest::newRow("save-blocks-1m") << blocks;
    QByteArray random(1 << 20, '\0');
    // The fixed seed gives the same bytes on every run, so that figures can be compared.
    QRandomGenerator generator(5);
    for (char &b : random)
        b = char(generator.bounded(256));
    QTest::newRow("random-1m") << random;
    // One byte repeated throughout, the opposite extreme to the random row.
    QTest::newRow("zeros-1m") << QByteArray(1 << 20, '\0');
}

void BenchLZS::compress_data()
{
    addInputs();
}

void BenchLZS::compress()
{
    QFETCH(QByteArray, data);
    QByteArray stream;
    QBENCHMARK
    {
        stream = LZS::compress(data);
    }
    QVERIFY(!stream.isEmpty());
}

void BenchLZS::decompress_data()
{
    addInputs();
}

void BenchLZS::decompress()
{
    QFETCH(QByteArray, data);
    // Compressed outside the timed loop; the round trip is then checked against the original data.
    const QByteArray stream = LZS::compress(data);
    QByteArray out;
    QBENCHMARK
    {
        out = LZS::decompress(stream, int(data.size()));
    }
    QVERIFY(out == data);
}

QTEST_APPLESS_MAIN(BenchLZS)
#include "bench_lzs.moc"

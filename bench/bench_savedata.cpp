#include "../tests/SaveBlockTestData.h"
#include "Config.h"
#include "SaveData.h"

#include <QTemporaryDir>
#include <QTest>

class BenchSaveData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void save();
    void exportPC();

private:
    QTemporaryDir dir;
};

void BenchSaveData::initTestCase()
{
    QVERIFY(dir.isValid());
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
}

// Preview refresh, title, checksum and the block assembly.
void BenchSaveData::save()
{
    SaveData save(0, saveLikeBlock(1), QByteArray());
    QVERIFY(save.isFF8());
    QByteArray block;
    QBENCHMARK
    {
        block = save.save();
    }
    QCOMPARE(block.size(), SaveData::BlockSize);
}

// The block, compressed and written through a temporary file.
void BenchSaveData::exportPC()
{
    SaveData save(0, saveLikeBlock(1), QByteArray());
    const QString path = dir.filePath(QStringLiteral("save01"));
    QBENCHMARK
    {
        QVERIFY(save.exportPC(path));
    }
}

QTEST_MAIN(BenchSaveData)
#include "bench_savedata.moc"

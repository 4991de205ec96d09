#include "../tests/SaveBlockTestData.h"
#include "AtomicWrite.h"
#include "CardImage.h"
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

// The block as a PC save file, compressed and written through a temporary file.
void BenchSaveData::exportPC()
{
    SaveData save(0, saveLikeBlock(1), QByteArray());
    const QString path = dir.filePath(QStringLiteral("save01"));
    QBENCHMARK
    {
        QVERIFY(writeAtomically(path, CardImage::pcSaveFile(save.save())) == WriteResult::Written);
    }
}

QTEST_MAIN(BenchSaveData)
#include "bench_savedata.moc"

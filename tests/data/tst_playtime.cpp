/*
 * Checks how PlayTime splits a 32-bit count into high, mid and low parts and joins them again. One
 * mid is rate counts and one high is 60 mids, so 7200 at rate 50 is 144 mids, or 2 high and 24
 * mid. Parts whose sum does not fit in 32 bits must give the largest count instead of wrapping.
 */
#include "PlayTime.h"

#include <QTest>

class TestPlayTime : public QObject
{
    Q_OBJECT
private slots:
    void splitAndJoin_data();
    void splitAndJoin();
    void joinPastThirtyTwoBitsIsTheLongest_data();
    void joinPastThirtyTwoBitsIsTheLongest();
};

void TestPlayTime::splitAndJoin_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint32>("counter");
    QTest::addColumn<quint32>("high");
    QTest::addColumn<quint32>("mid");
    QTest::addColumn<quint32>("low");
    QTest::newRow("7200-at-60") << 60u << 7200u << 2u << 0u << 0u;
    QTest::newRow("7200-at-50") << 50u << 7200u << 2u << 24u << 0u;
    QTest::newRow("100h-at-60") << 60u << 360000u << 100u << 0u << 0u;
    QTest::newRow("59:59:59-at-60") << 60u << 215999u << 59u << 59u << 59u;
    QTest::newRow("3050-at-50") << 50u << 3050u << 1u << 1u << 0u;
    // A rate of 0 counts as 60, so the parts equal those of the row 59:59:59-at-60.
    QTest::newRow("zero-rate-counts-at-60") << 0u << 215999u << 59u << 59u << 59u;
    QTest::newRow("longest-at-60") << 60u << 4294967295u << 1193046u << 28u << 15u;
    QTest::newRow("longest-at-50") << 50u << 4294967295u << 1431655u << 45u << 45u;
    QTest::newRow("nothing-played") << 50u << 0u << 0u << 0u << 0u;
}

void TestPlayTime::splitAndJoin()
{
    QFETCH(quint32, rate);
    QFETCH(quint32, counter);
    QFETCH(quint32, high);
    QFETCH(quint32, mid);
    QFETCH(quint32, low);
    QCOMPARE(PlayTime::high(counter, rate), high);
    QCOMPARE(PlayTime::mid(counter, rate), mid);
    QCOMPARE(PlayTime::low(counter, rate), low);
    QCOMPARE(PlayTime::fromParts(high, mid, low, rate), counter);
}

void TestPlayTime::joinPastThirtyTwoBitsIsTheLongest_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint32>("high");
    QTest::addColumn<quint32>("mid");
    QTest::addColumn<quint32>("low");
    // 1193046 * 3600 + 28 * 60 + 16 is 4294967296, one past the largest count, and would wrap to
    // 0.
    QTest::newRow("last-minute-at-60-one-frame-past") << 60u << 1193046u << 28u << 16u;
    QTest::newRow("last-minute-at-60-whole") << 60u << 1193046u << 59u << 59u;
    QTest::newRow("last-minute-at-50-whole") << 50u << 1431655u << 59u << 49u;
    QTest::newRow("largest-parts-at-60") << 60u << 4294967295u << 4294967295u << 4294967295u;
    // The high part alone comes to 60 * 4294967295 * 4294967295, which overflows 64 bits as well,
    // so a wider sum is not enough here.
    QTest::newRow("largest-parts-at-largest-rate")
        << 4294967295u << 4294967295u << 4294967295u << 4294967295u;
}

void TestPlayTime::joinPastThirtyTwoBitsIsTheLongest()
{
    QFETCH(quint32, rate);
    QFETCH(quint32, high);
    QFETCH(quint32, mid);
    QFETCH(quint32, low);
    QCOMPARE(PlayTime::fromParts(high, mid, low, rate), 4294967295u);
}

QTEST_GUILESS_MAIN(TestPlayTime)
#include "tst_playtime.moc"

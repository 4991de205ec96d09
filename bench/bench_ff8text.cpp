/*
 * Times the two FF8Text conversions, text to game bytes and back, on 16 KiB of Latin and of
 * Japanese text. Both benchmarks take their rows from addTexts(), so their figures cover the same
 * strings.
 */
#include "FF8Text.h"

#include <QTest>

class BenchFF8Text : public QObject
{
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
};

// 16 KiB of text made of every character of the tables the mode reads, in turn.
static QString tableText(bool japanese)
{
    QStringList characters;
    for (int table = 0; table < (japanese ? 5 : 1); ++table) {
        // Japanese text draws on tables 1 to 4, Latin text on table 0 alone.
        if (japanese && table == 0)
            continue;
        for (int b = 0x20; b <= 0xFF; ++b)
            characters << FF8Text::character(quint8(b), quint8(table));
    }
    // Codes that give no character are dropped, so that each turn of the loop below adds text.
    characters.removeAll(QString());
    QString text;
    for (qsizetype k = 0; text.size() < 16 * 1024; ++k)
        text += characters.at(k % characters.size());
    // An entry of several QChars could overshoot the length.
    return text.left(16 * 1024);
}

static void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("latin-16k") << tableText(false) << false;
    QTest::newRow("japanese-16k") << tableText(true) << true;
}

void BenchFF8Text::encode_data()
{
    addTexts();
}

void BenchFF8Text::encode()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    QByteArray bytes;
    QBENCHMARK
    {
        bytes = FF8Text::toFF8(text, japanese);
    }
    QVERIFY(bytes.size() >= text.size() / 2);
}

void BenchFF8Text::decode_data()
{
    addTexts();
}

void BenchFF8Text::decode()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    // Encoded outside the timed loop, so that only decoding is measured.
    const QByteArray bytes = FF8Text::toFF8(text, japanese);
    QString decoded;
    QBENCHMARK
    {
        decoded = FF8Text::toString(bytes, japanese);
    }
    QVERIFY(!decoded.isEmpty());
}

QTEST_APPLESS_MAIN(BenchFF8Text)
#include "bench_ff8text.moc"

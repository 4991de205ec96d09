#include "ShiftJis.h"

#include <QStringDecoder>
#include <QTest>

// ShiftJis decodes the characters of save titles itself: whatever the bytes, it must give
// what Qt's Shift-JIS decoder gives.
class TestShiftJis : public QObject
{
    Q_OBJECT
private slots:
    void everyCharacterOfTheFirstRowsAsQtDecodesIt();
    void titlesAsQtDecodesThem_data();
    void titlesAsQtDecodesThem();
};

static QString decodedByQt(const QByteArray &bytes)
{
    QStringDecoder decoder("Shift-JIS");
    return decoder.decode(bytes);
}

// Every single byte, and every pair led by the bytes of punctuation, Latin letters and kana,
// alone and between ASCII letters.
void TestShiftJis::everyCharacterOfTheFirstRowsAsQtDecodesIt()
{
    QList<QByteArray> characters;
    for (int byte = 0; byte < 256; ++byte)
        characters.append(QByteArray(1, char(byte)));
    for (const int lead : { 0x81, 0x82, 0x83, 0x84 }) {
        for (int trail = 0; trail < 256; ++trail)
            characters.append(QByteArray(1, char(lead)) + char(trail));
    }
    for (const QByteArray &character : std::as_const(characters)) {
        QCOMPARE(ShiftJis::decode(character), decodedByQt(character));
        const QByteArray between = "A" + character + "z";
        QCOMPARE(ShiftJis::decode(between), decodedByQt(between));
    }
}

void TestShiftJis::titlesAsQtDecodesThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // "ＦＦ８［01］／12：34", as the program writes a save's title.
    QTest::newRow("written title") << QByteArray::fromHex(
        "826582658257816d824f8250816e815e82508251814682528253");
    QTest::newRow("Latin title") << QByteArray::fromHex("826c82668272814081"
                                                        "6d826d826c816e81408250");
    QTest::newRow("kana and kanji") << QByteArray::fromHex(
        "82b182dd82e382c982c482a182db82de81408a4795438e6c");
    QTest::newRow("katakana") << QByteArray::fromHex("834981"
                                                     "5b836f815b837583898362836882518ccc");
    QTest::newRow("cut in a character") << QByteArray::fromHex("82658265825782");
    QTest::newRow("half-width kana") << QByteArray::fromHex("b1b2b3");
    QTest::newRow("empty") << QByteArray();
}

void TestShiftJis::titlesAsQtDecodesThem()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(ShiftJis::decode(bytes), decodedByQt(bytes));
}

QTEST_MAIN(TestShiftJis)
#include "tst_shiftjis.moc"

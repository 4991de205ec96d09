/*
 * Checks the helpers of HexText that turn typed text into bytes or offsets, search bytes, and
 * convert between a byte and the character shown for it. The parsers return an optional, so each
 * test looks at whether there is a value before using it, or replaces a missing one with -1. The
 * last test needs no rows, as it walks through all 256 byte values itself.
 */
#include "HexText.h"

#include <QTest>

#include <optional>

class TestHexText : public QObject
{
    Q_OBJECT
private slots:
    void parseHex_data();
    void parseHex();
    void parseOffset_data();
    void parseOffset();
    void searchBytes_data();
    void searchBytes();
    void find_data();
    void find();
    void charactersRoundTrip();
};

void TestHexText::parseHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("spaced") << QStringLiteral("1B 00 FF") << true << QByteArray::fromHex("1b00ff");
    QTest::newRow("packed-lower-case") << QStringLiteral("1b00ff") << true << QByteArray::fromHex("1b00ff");
    QTest::newRow("blanks-and-lines")
        << QStringLiteral(" 1B\t00\n FF ") << true << QByteArray::fromHex("1b00ff");
    QTest::newRow("odd-digit") << QStringLiteral("1B 0") << false << QByteArray();
    // Blanks may stand between bytes but not inside one, so this is refused although it has two
    // digits.
    QTest::newRow("split-byte") << QStringLiteral("1 B") << false << QByteArray();
    QTest::newRow("not-hex") << QStringLiteral("1G") << false << QByteArray();
    QTest::newRow("prefix") << QStringLiteral("0x1B") << false << QByteArray();
    // These count as digits in Unicode, so a general digit test would let them through; plain
    // ASCII hex digits are required.
    QTest::newRow("full-width-digits") << QStringLiteral("\uFF11\uFF22") << false << QByteArray();
    QTest::newRow("empty") << QString() << false << QByteArray();
    QTest::newRow("blank") << QStringLiteral("  ") << false << QByteArray();
}

void TestHexText::parseHex()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<QByteArray> bytes = HexText::parseHex(text);
    QCOMPARE(bytes.has_value(), valid);
    // A refused text has no value to read, so both the comparison and the way back through hexText
    // are skipped.
    if (valid)
        QTEST(*bytes, "bytes");
    if (valid)
        QCOMPARE(HexText::parseHex(HexText::hexText(*bytes)), bytes);
}

void TestHexText::parseOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("0x") << QStringLiteral("0x1A") << 26;
    QTest::newRow("0X-upper") << QStringLiteral("0X1a") << 26;
    QTest::newRow("h-suffix") << QStringLiteral("1Ah") << 26;
    QTest::newRow("dollar") << QStringLiteral("$1a") << 26;
    QTest::newRow("decimal") << QStringLiteral("26") << 26;
    // Digits alone are decimal, so this is 16 and not 22. A hex letter is enough to switch, as 1A
    // gives 26.
    QTest::newRow("decimal-with-blanks") << QStringLiteral(" 16 ") << 16;
    QTest::newRow("hex-letters-alone") << QStringLiteral("1A") << 26;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("negative") << QStringLiteral("-1") << -1;
    QTest::newRow("plus") << QStringLiteral("+5") << -1;
    QTest::newRow("prefix-only") << QStringLiteral("0x") << -1;
    QTest::newRow("too-large") << QStringLiteral("99999999999") << -1;
    QTest::newRow("hex-too-large") << QStringLiteral("0x1FFFFFFFF") << -1;
    QTest::newRow("words") << QStringLiteral("loin") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestHexText::parseOffset()
{
    QFETCH(QString, text);
    // The -1 stands for a refused text. It cannot be mistaken for an offset, because text with a
    // sign is refused too.
    QTEST(HexText::parseOffset(text).value_or(-1), "offset");
}

void TestHexText::searchBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("hex") << QStringLiteral("15 1c") << true << QByteArray::fromHex("151c");
    // Text that reads as hex is taken as hex first; quotes, as in the next row, ask for the
    // letters themselves.
    QTest::newRow("hex-looking-word") << QStringLiteral("face") << true << QByteArray::fromHex("face");
    QTest::newRow("quoted-word") << QStringLiteral("\"face\"") << true << QByteArray("face");
    QTest::newRow("text") << QStringLiteral("Squall") << true << QByteArray("Squall");
    QTest::newRow("text-with-blanks") << QStringLiteral("Seed A") << true << QByteArray("Seed A");
    QTest::newRow("character-not-shown") << QStringLiteral("Café") << false << QByteArray();
    // Empty quotes are accepted and give no bytes, while an empty text is refused. A search for no
    // bytes then finds nothing, as the last row of find_data shows.
    QTest::newRow("empty-quotes") << QStringLiteral("\"\"") << true << QByteArray();
    QTest::newRow("empty") << QString() << false << QByteArray();
}

void TestHexText::searchBytes()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<QByteArray> bytes = HexText::searchBytes(text);
    QCOMPARE(bytes.has_value(), valid);
    if (valid)
        QTEST(*bytes, "bytes");
}

void TestHexText::find_data()
{
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("found");
    // "abcabc" then "xy".
    QTest::newRow("first") << QByteArray("bc") << 0 << 1;
    QTest::newRow("at-from") << QByteArray("bc") << 1 << 1;
    QTest::newRow("next") << QByteArray("bc") << 2 << 4;
    // The matches are at 1 and 4, so from 5 the search starts over and finds 1.
    QTest::newRow("wraps-round") << QByteArray("bc") << 5 << 1;
    // The match covers 6 and 7 and starts before the given position. After the wrap the search
    // must therefore read beyond that position, or this match would be missed.
    QTest::newRow("match-across-from-found-after-the-wrap") << QByteArray("xy") << 7 << 6;
    QTest::newRow("from-past-the-end-starts-over") << QByteArray("ab") << 99 << 0;
    QTest::newRow("missing") << QByteArray("zz") << 0 << -1;
    QTest::newRow("longer-than-the-bytes") << QByteArray("abcabcxyz") << 0 << -1;
    QTest::newRow("empty") << QByteArray() << 0 << -1;
}

void TestHexText::find()
{
    QFETCH(QByteArray, needle);
    QFETCH(int, from);
    QTEST(HexText::find(QByteArray("abcabcxy"), needle, from), "found");
}

// Every byte the character column shows as a character is typed back by that character.
void TestHexText::charactersRoundTrip()
{
    int shown = 0;
    for (int value = 0; value < 256; ++value) {
        const char byte = char(value);
        const QChar character = HexText::shownCharacter(byte);
        // A dot stands for a byte that has no character of its own, and typing it gives the byte
        // of the dot. The real dot byte does not enter here and is counted as shown.
        if (character == u'.' && value != '.') {
            QCOMPARE(HexText::byteOfCharacter(character), std::optional<char>('.'));
            continue;
        }
        ++shown;
        QCOMPARE(HexText::byteOfCharacter(character), std::optional<char>(byte));
    }
    // The count is 95, for bytes 0x20 to 0x7E. Without it the loop would also pass if nearly
    // everything were shown as a dot.
    QCOMPARE(shown, 0x7F - 0x20);
    QCOMPARE(HexText::byteOfCharacter(QChar(u'é')), std::nullopt);
    // The zero byte turns into a dot, while 0x20 stays a space.
    QCOMPARE(HexText::shownCharacters(QByteArray::fromHex("41004220")), QStringLiteral("A.B "));
}

QTEST_APPLESS_MAIN(TestHexText)
#include "tst_hextext.moc"

/*
 * Checks the reading and rewriting of an XML file that lists save files with a signature and a
 * timestamp. parse() gives entries or a problem, entriesFor() picks entries by num and slot, and
 * withSignature() puts new texts into the existing bytes. The tests check that the surrounding
 * bytes survive a rewrite, that texts which cannot be replaced in place are left alone, and that
 * unsuitable input is refused with the right problem and no entries.
 */
#include "LauncherMetadata.h"

#include <QTest>

using namespace LauncherMetadata;

namespace {

// As the launcher writes it, with line endings and a comment of our own around the elements.
const QByteArray example
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<gamestatus>\r\n"
      "  <!-- \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 -->\r\n"
      "  <savefile num=\"1\" type=\"ff8\" slot=\"1\">\r\n"
      "    <timestamp>1400000000001</timestamp>\r\n"
      "    <signature>0123456789ABCDEF0123456789abcdef</signature>\r\n"
      "  </savefile>\r\n"
      "  <savefile num=\"2\" type=\"ff8\" slot=\"1\"><signature>\r\n"
      "    fedcba9876543210fedcba9876543210 </signature><timestamp>1400000000002</timestamp>"
      "</savefile>\r\n"
      "  <savefile num=\"0\" type=\"choco\" slot=\"0\">\r\n"
      "    <timestamp>1400000000003</timestamp>\r\n"
      "    <signature>00000000000000000000000000000000</signature>\r\n"
      "  </savefile>\r\n"
      "</gamestatus>\r\n";

// A document with one entry, num 3 and slot 2, the pair that the tests then ask entriesFor() for.
// It is well-formed even with empty children.
QByteArray withSaveFile(const QByteArray &children)
{
    return "<?xml version=\"1.0\"?><gamestatus><savefile num=\"3\" slot=\"2\">" + children
        + "</savefile></gamestatus>";
}

} // namespace

class TestLauncherMetadata : public QObject
{
    Q_OBJECT
private slots:
    void readsEverySaveFileElement();
    void rewritesOnlyTheTwoTexts_data();
    void rewritesOnlyTheTwoTexts();
    void textThatIsNotPlainIsNotRewritten_data();
    void textThatIsNotPlainIsNotRewritten();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void signatureIsLowerCaseMd5OfBytesThenId();
};

void TestLauncherMetadata::readsEverySaveFileElement()
{
    const Parsed parsed = parse(example);
    QCOMPARE(parsed.problem, Problem::None);
    QCOMPARE(parsed.entries.size(), 3);
    QCOMPARE(entriesFor(parsed, 1, 1).size(), 1);
    // The signature comes back in the mixed case it was written in; the one after it loses the
    // line ending and spaces around it.
    QCOMPARE(entriesFor(parsed, 1, 1).first().signature, QStringLiteral("0123456789ABCDEF0123456789abcdef"));
    QCOMPARE(entriesFor(parsed, 2, 1).first().signature, QStringLiteral("fedcba9876543210fedcba9876543210"));
    QCOMPARE(entriesFor(parsed, 0, 0).size(), 1);
    // Both numbers have to match: num 1 and slot 1 go together in the example, num 1 and slot 2 do
    // not.
    QVERIFY(entriesFor(parsed, 1, 2).isEmpty());
    QVERIFY(entriesFor(parsed, 3, 1).isEmpty());
}

void TestLauncherMetadata::rewritesOnlyTheTwoTexts_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<QByteArray>("oldSignature");
    QTest::addColumn<QByteArray>("oldTimestamp");
    // After non-ASCII text and CR LF line endings, so that byte and character offsets differ.
    QTest::newRow("timestamp first") << 1 << QByteArray("0123456789ABCDEF0123456789abcdef")
                                     << QByteArray("1400000000001");
    // White space around the signature stays.
    QTest::newRow("signature first, spaced")
        << 2 << QByteArray("fedcba9876543210fedcba9876543210") << QByteArray("1400000000002");
}

void TestLauncherMetadata::rewritesOnlyTheTwoTexts()
{
    QFETCH(int, num);
    QFETCH(QByteArray, oldSignature);
    QFETCH(QByteArray, oldTimestamp);
    const QByteArray newSignature = "aaaabbbbccccddddeeeeffff00001111";
    // The entry is parsed from the same bytes that are then rewritten.
    const std::optional<QByteArray> written
        = withSignature(example, entriesFor(parse(example), num, 1).first(), newSignature, 1766400000000);
    QVERIFY(written);
    QByteArray expected = example;
    // Each old text occurs once in the example, so a plain replace gives the expected file with
    // the rest untouched. The lengths stay at 32 and 13 characters.
    expected.replace(oldSignature, newSignature).replace(oldTimestamp, "1766400000000");
    QCOMPARE(*written, expected);
    // Reading the result again shows that it is still well-formed and that the new signature sits
    // in the same entry.
    QCOMPARE(entriesFor(parse(*written), num, 1).first().signature, QString::fromLatin1(newSignature));
}

// These documents are valid XML, but a text is missing or is not stored simply as its characters.
// For example "&#97;b" takes 6 bytes and reads as the 2 characters "ab", and an XML reader turns
// CR LF into one LF, so "a\r\nb" has 4 bytes but 3 characters. Replacing by the length read would
// hit the wrong bytes.
void TestLauncherMetadata::textThatIsNotPlainIsNotRewritten_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<bool>("hasTimestamp"); // the plain timestamp after it is still read as one
    const QByteArray timestamp = "<timestamp>5</timestamp>";
    QTest::newRow("empty element") << QByteArray("<signature/>" + timestamp) << true;
    QTest::newRow("no signature") << timestamp << true;
    // The signature is plain here and the rewrite is refused all the same, because both texts are
    // needed.
    QTest::newRow("no timestamp") << QByteArray("<signature>ab</signature>") << false;
    QTest::newRow("character reference") << QByteArray("<signature>&#97;b</signature>" + timestamp) << true;
    QTest::newRow("predefined entity") << QByteArray("<signature>a&amp;b</signature>" + timestamp) << true;
    QTest::newRow("comment inside") << QByteArray("<signature>a<!-- x -->b</signature>" + timestamp) << true;
    QTest::newRow("CDATA") << QByteArray("<signature><![CDATA[ab]]></signature>" + timestamp) << true;
    QTest::newRow("child element") << QByteArray("<signature><b>ab</b></signature>" + timestamp) << true;
    QTest::newRow("child element, then text")
        << QByteArray("<signature><b/>ab</signature>" + timestamp) << true;
    QTest::newRow("line ending inside") << QByteArray("<signature>a\r\nb</signature>" + timestamp) << true;
}

void TestLauncherMetadata::textThatIsNotPlainIsNotRewritten()
{
    QFETCH(QByteArray, children);
    QFETCH(bool, hasTimestamp);
    const Parsed parsed = parse(withSaveFile(children));
    // Such a file is no problem to read: its entry is there, and only the rewrite gives nothing.
    QCOMPARE(parsed.problem, Problem::None);
    QCOMPARE(entriesFor(parsed, 3, 2).size(), 1);
    QCOMPARE(entriesFor(parsed, 3, 2).first().timestampText.has_value(), hasTimestamp);
    QVERIFY(!withSignature(withSaveFile(children), entriesFor(parsed, 3, 2).first(), "ab", 1));
}

void TestLauncherMetadata::badInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("0 bytes") << QByteArray() << Problem::Empty;
    // Well-formed, with 52428800 bytes of filler, so it is refused for its size. The next row is
    // not XML at all and still gives TooLarge, which shows that the size is judged before the
    // syntax.
    QTest::newRow("50 MB") << withSaveFile(QByteArray(50 * 1024 * 1024, ' ')) << Problem::TooLarge;
    QTest::newRow("one byte over the cap") << QByteArray(MaxFileSize + 1, ' ') << Problem::TooLarge;
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    // Each level refers ten times to the one below: lol1 stands for 10 times "lol", and lol9 for
    // 10 to the 9th times, or 3,000,000,000 bytes.
    for (int level = 1; level < 10; ++level) {
        laughs += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&lol" + QByteArray::number(level - 1) + ';';
        laughs += "\">";
    }
    laughs += "]><gamestatus><savefile num=\"1\" slot=\"1\"><signature>&lol9;</signature>"
              "<timestamp>1</timestamp></savefile></gamestatus>";
    QTest::newRow("billion laughs") << laughs << Problem::DocumentType;
    // The entity names a local file, but the answer is the same as for the row above: the document
    // type is refused, whatever its entities point to.
    QTest::newRow("external entity") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE g [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<g><savefile num=\"1\" slot=\"1\"><signature>&x;</signature></savefile></g>")
                                     << Problem::DocumentType;
    QTest::newRow("not XML") << QByteArray("signature=0123 timestamp=5\n") << Problem::NotXml;
    // Well-formed in the encoding it declares, where 0xE9 is a letter; the same byte followed by
    // "<" is not valid UTF-8.
    QTest::newRow("Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><g>\xE9</g>")
                             << Problem::NotXml;
    // Ten bytes: a byte order mark, then "<g/>" at two bytes per character. The length is given
    // because of the zeros inside.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0g\0/\0>\0", 10) << Problem::NotXml;
    QTest::newRow("binary") << QByteArray("\x00\x01\xFF\xFE<\x00", 6) << Problem::NotXml;
    // The first savefile element is still whole in this half, and even so no entry may come back.
    QTest::newRow("cut short") << example.left(example.size() / 2) << Problem::NotXml;
    // There is no document type here, so the unknown entity counts as a syntax problem.
    QTest::newRow("undeclared entity") << withSaveFile("<signature>&lol;</signature>") << Problem::NotXml;
    QTest::newRow("two roots") << QByteArray(withSaveFile(QByteArray()) + "<gamestatus/>") << Problem::NotXml;
}

void TestLauncherMetadata::badInputIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    // Expanding the laughs would take gigabytes: the reader stops at their declarations.
    const Parsed parsed = parse(bytes);
    QCOMPARE(parsed.problem, problem);
    QVERIFY(parsed.entries.isEmpty());
}

void TestLauncherMetadata::signatureIsLowerCaseMd5OfBytesThenId()
{
    // Known digests: MD5("12345678") and MD5("abc").
    QCOMPARE(
        signature(QByteArray(), QStringLiteral("12345678")), QByteArray("25d55ad283aa400af464c76d713c07ad"));
    // The order shows here: "ab" followed by "c" gives the digest of "abc", while the id first
    // would give that of "cab".
    QCOMPARE(signature("ab", QStringLiteral("c")), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
}

QTEST_MAIN(TestLauncherMetadata)
#include "tst_launchermetadata.moc"

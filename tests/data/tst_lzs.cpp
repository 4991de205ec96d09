/*
 * Checks LZS::compress and LZS::decompress on hand-made streams, generated data and broken input.
 * Known streams pin exact bytes, while larger data goes through both LZS::compress and the
 * independent encoder below, and the two results must agree byte for byte before the data is
 * unpacked again. A stream is made of groups: a flag byte read from its lowest bit, then up to
 * eight items, where a set bit means a literal byte and a clear bit a two-byte reference into a
 * 4096-byte ring. Qt Test fills the rows of a test from the slot of the same name ending in _data.
 */
#include "LZS.h"
#include "SaveBlockTestData.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

static QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

// A second encoder, written from the description of the algorithm rather than from the
// program's code: explicit node records, roots kept apart, removal by the textbook rule.
class ReferenceEncoder
{
public:
    // One object encodes one input: ring, trees and best match are members that encode does not
    // reset, so a second call would start from the history of the first. r is the start of the
    // string being coded and s the slot about to be overwritten. They stay 18 apart round the
    // ring, so with r at 4078, s starts at 0.
    QByteArray encode(const QByteArray &input)
    {
        QByteArray out;
        if (input.isEmpty())
            return out;
        qsizetype next = 0;
        int s = 0;
        int r = Start;
        int left = 0;
        while (left < Longest && next < input.size())
            ring[size_t(r + left++)] = quint8(input.at(next++));
        // Positions 4077 down to 4060 go in before the first real string, so that input can match
        // the zero-filled ring. The look-ahead has to be loaded by then, because these strings run
        // on into it. The direction matters too: an equal string replaces the older one, so the
        // last inserted is the position a reference names.
        for (int p = Start - 1; p >= Start - Longest; --p)
            insert(p);
        insert(r);

        QByteArray items;
        quint8 flagByte = 0;
        int count = 0;
        while (left > 0) {
            // Near the end of the input a match can run on into stale ring bytes, so it is cut to
            // what is left. One or two bytes go out as a literal, since a reference takes two
            // bytes itself.
            int length = std::min(bestLength, left);
            if (length <= 2) {
                length = 1;
                flagByte |= quint8(1 << count);
                items.append(char(ring[size_t(r)]));
            } else {
                // Position 4078 with length 4 gives 238 (0xee), then 15 * 16 + 1 (0xf1): the low
                // eight bits of the position, then its high four bits above the length less 3.
                // Four bits of length cover 3 to 18.
                items.append(char(bestPosition % 256));
                items.append(char((bestPosition / 256) * 16 + (length - 3)));
            }
            if (++count == 8) {
                out.append(char(flagByte)).append(items);
                flagByte = 0;
                count = 0;
                items.clear();
            }
            for (int step = 0; step < length; ++step) {
                // The string at s is about to lose its first byte, so it leaves its tree before
                // insert compares anything with it. The strings at r + 1 to r + 17 take in that
                // byte as well, but they were removed in earlier steps or have not been inserted
                // yet.
                remove(s);
                if (next < input.size()) {
                    ring[size_t(s)] = quint8(input.at(next++));
                    // Slots 0 to 16 are mirrored at 4096 to 4112, so insert can compare 18 bytes
                    // straight on from any start. The string at 4095 ends at 4112.
                    if (s < Longest - 1)
                        ring[size_t(s + Size)] = ring[size_t(s)];
                } else {
                    --left;
                }
                s = (s + 1) % Size;
                r = (r + 1) % Size;
                if (left > 0)
                    insert(r);
            }
        }
        if (count > 0)
            out.append(char(flagByte)).append(items);
        return out;
    }

private:
    static constexpr int Size = 4096;
    static constexpr int Longest = 18;
    static constexpr int Start = Size - Longest;
    static constexpr int None = -1;

    // A parent below zero stands for the root slot of tree (-parent - 2).
    struct Node
    {
        int parent = None;
        int left = None;
        int right = None;
        bool inTree = false;
    };

    // Hangs newChild where oldChild was and sets its parent link; None as newChild empties the
    // place. The root slot for byte 65 is written as parent -67, and -(-67) - 2 gives 65 back. The
    // offset of 2 keeps tree 0, which is -2, apart from None.
    void setChild(int parentRef, int oldChild, int newChild)
    {
        if (parentRef < None) {
            roots[size_t(-parentRef - 2)] = newChild;
        } else if (nodes[size_t(parentRef)].left == oldChild) {
            nodes[size_t(parentRef)].left = newChild;
        } else {
            nodes[size_t(parentRef)].right = newChild;
        }
        if (newChild != None)
            nodes[size_t(newChild)].parent = parentRef;
    }

    // Walks down the tree of the first byte, leaving the longest match met in bestLength and
    // bestPosition for the next item of encode. In an empty tree bestLength stays 0 and
    // bestPosition keeps an old value, which encode does not use because it writes a literal.
    void insert(int r)
    {
        Node &node = nodes[size_t(r)];
        node = Node();
        bestLength = 0;
        const int tree = ring[size_t(r)];
        if (roots[size_t(tree)] == None) {
            setChild(-tree - 2, None, r);
            node.inTree = true;
            return;
        }
        int p = roots[size_t(tree)];
        for (;;) {
            int common = 1;
            while (common < Longest && ring[size_t(r + common)] == ring[size_t(p + common)])
                ++common;
            // Strictly longer: among matches of equal length, the one nearest the root wins.
            // Another choice could still unpack correctly and yet differ from LZS::compress.
            if (common > bestLength) {
                bestLength = common;
                bestPosition = p;
            }
            // With 18 equal bytes there is nothing to order the two strings by, so r takes over
            // the place and links of p. Clearing the old node makes a later remove(p) do nothing.
            if (common == Longest) {
                Node &old = nodes[size_t(p)];
                node.left = old.left;
                node.right = old.right;
                node.inTree = true;
                if (node.left != None)
                    nodes[size_t(node.left)].parent = r;
                if (node.right != None)
                    nodes[size_t(node.right)].parent = r;
                setChild(old.parent, p, r);
                old = Node();
                return;
            }
            const bool greater = ring[size_t(r + common)] > ring[size_t(p + common)];
            int &child = greater ? nodes[size_t(p)].right : nodes[size_t(p)].left;
            if (child == None) {
                child = r;
                node.parent = p;
                node.inTree = true;
                return;
            }
            p = child;
        }
    }

    void remove(int p)
    {
        Node &node = nodes[size_t(p)];
        if (!node.inTree)
            return;
        int replacement;
        if (node.left == None) {
            replacement = node.right;
        } else if (node.right == None) {
            replacement = node.left;
        } else {
            // With two children, the largest string of the left subtree moves up, which keeps
            // smaller strings on its left and larger ones on its right. It has no right child, so
            // its left child can fill the gap it leaves. If it is node.left itself, it keeps its
            // own left subtree and needs no detaching.
            replacement = node.left;
            while (nodes[size_t(replacement)].right != None)
                replacement = nodes[size_t(replacement)].right;
            if (replacement != node.left) {
                setChild(nodes[size_t(replacement)].parent, replacement, nodes[size_t(replacement)].left);
                nodes[size_t(replacement)].left = node.left;
                nodes[size_t(node.left)].parent = replacement;
            }
            nodes[size_t(replacement)].right = node.right;
            nodes[size_t(node.right)].parent = replacement;
        }
        setChild(node.parent, p, replacement);
        node = Node();
    }

    std::vector<quint8> ring = std::vector<quint8>(Size + Longest - 1, 0);
    std::vector<Node> nodes = std::vector<Node>(Size);
    std::vector<int> roots = std::vector<int>(256, None);
    int bestPosition = 0;
    int bestLength = 0;
};

class TestLZS : public QObject
{
    Q_OBJECT
private slots:
    void decompressStreams_data();
    void decompressStreams();
    void compressStreams_data();
    void compressStreams();
    void compressMatchesReference_data();
    void compressMatchesReference();
    void zeroBlockStartsWithReference();
    void shortReadOfFullBlock();
    void hostileStreams_data();
    void hostileStreams();
};

static QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

static QByteArray textLike(qsizetype size, quint32 seed)
{
    static const char *const words[] = { "Squall ", "Rinoa ", "Garden ", "Balamb ", "the ", "of ",
        "Triple Triad ", "Guardian Force ", "level ", "\n" };
    QRandomGenerator random(seed);
    QByteArray text;
    while (text.size() < size)
        text.append(words[random.bounded(int(std::size(words)))]);
    text.truncate(size);
    return text;
}

void TestLZS::decompressStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("empty-stream-gives-zeros") << QByteArray() << 5408 << QByteArray(5408, '\0');
    QTest::newRow("eight-literals") << QByteArray::fromHex("ff4142434445464748") << 8
                                    << QByteArrayLiteral("ABCDEFGH");
    QTest::newRow("next-flag-byte-starts-a-group")
        << QByteArray::fromHex("ff414243444546474801494a") << 10 << QByteArrayLiteral("ABCDEFGHI\0");
    // Bytes ee f0 name position 4078, where the A has just been written, and length 3. The second
    // and third copies read what this reference itself wrote, so it has to be copied byte by byte.
    QTest::newRow("reference-reads-its-own-output")
        << QByteArray::fromHex("0141eef0") << 4 << QByteArrayLiteral("AAAA");
    QTest::newRow("unwritten-ring-is-zero") << QByteArray::fromHex("05410000"
                                                                   "42")
                                            << 5 << QByteArrayLiteral("A\0\0\0B");
    QTest::newRow("reference-cut-by-end-of-stream")
        << QByteArray::fromHex("0141ee") << 4 << QByteArrayLiteral("A\0\0\0");
    QTest::newRow("flag-byte-alone") << QByteArray::fromHex("ff") << 3 << QByteArray(3, '\0');
    // One literal and a reference of 18 give 19 bytes for an asked size of 2, because a reference
    // once begun is finished. It began with one byte wanted, which leaves 17 too many.
    QTest::newRow("last-reference-runs-past-size")
        << QByteArray::fromHex("0141eeff") << 2 << QByteArray(19, 'A');
    QTest::newRow("stops-at-expected-size")
        << QByteArray::fromHex("ff4142434445464748") << 3 << QByteArrayLiteral("ABC");
    QTest::newRow("size-zero") << QByteArray::fromHex("ff41") << 0 << QByteArray();
    QTest::newRow("negative-size-counts-as-zero") << QByteArray::fromHex("ff41") << -5 << QByteArray();
    // Eighteen literals fill the ring up to 4095; the reference then reads 4094, 4095 and
    // positions 0 and 1, which it has just written itself.
    QTest::newRow("ring-wraps-at-4096") << QByteArray::fromHex("ff4142434445464748"
                                                               "ff494a4b4c4d4e4f50"
                                                               "035152fef1")
                                        << 22 << QByteArrayLiteral("ABCDEFGHIJKLMNOPQRQRQR");
}

void TestLZS::decompressStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, expectedSize);
    QFETCH(QByteArray, output);
    QCOMPARE(hex(LZS::decompress(stream, expectedSize)), hex(output));
}

void TestLZS::compressStreams_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one-byte") << QByteArrayLiteral("A") << QByteArray::fromHex("0141");
    // The zero ring already holds the bytes; the tree keeps 4060, the last zero string inserted.
    QTest::newRow("three-zeros-match-the-ring") << QByteArray(3, '\0') << QByteArray::fromHex("00dcf0");
    QTest::newRow("two-zeros-are-literals") << QByteArray(2, '\0') << QByteArray::fromHex("030000");
    QTest::newRow("run-refers-to-itself") << QByteArray(5, 'A') << QByteArray::fromHex("0141eef1");
    QTest::newRow("nine-literals-two-groups")
        << QByteArrayLiteral("ABCDEFGHI") << QByteArray::fromHex("ff41424344454647480149");
}

void TestLZS::compressStreams()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, stream);
    const QByteArray compressed = LZS::compress(data);
    QCOMPARE(hex(compressed), hex(stream));
    QCOMPARE(hex(LZS::decompress(compressed, int(data.size()))), hex(data));
}

void TestLZS::compressMatchesReference_data()
{
    QTest::addColumn<QByteArray>("data");
    const qsizetype sizes[]
        = { 0, 1, 2, 3, 17, 18, 19, 35, 4078, 4095, 4096, 4097, 4113, 8192, 20000, 65536 };
    for (qsizetype size : sizes) {
        QTest::addRow("zeros-%lld", qlonglong(size)) << QByteArray(size, '\0');
        QTest::addRow("random-%lld", qlonglong(size)) << randomBytes(size, quint32(size) + 1);
        QTest::addRow("text-%lld", qlonglong(size)) << textLike(size, quint32(size) + 7);
        QTest::addRow("ff-%lld", qlonglong(size)) << QByteArray(size, char(0xFF));
    }
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("save-block-%u", seed) << saveLikeBlock(seed);
    QByteArray periodic;
    // The pattern repeats after 5000 bytes, further back than the ring reaches, while the inner
    // cycle of 251 still offers matches. At index 5000 that cycle breaks off at 230 and starts
    // again from 0.
    for (int i = 0; i < 65536; ++i)
        periodic.append(char((i % 5000) % 251));
    QTest::newRow("period-longer-than-ring") << periodic;
    QByteArray runs;
    QRandomGenerator random(99);
    while (runs.size() < 30000)
        runs.append(QByteArray(random.bounded(1, 40), char(random.bounded(3))));
    QTest::newRow("short-runs-of-three-values") << runs;
    QByteArray alternating;
    for (int i = 0; i < 10000; ++i)
        alternating.append(i % 2 ? char(0x00) : char(0x80));
    QTest::newRow("alternating-signed-bytes") << alternating;
}

void TestLZS::compressMatchesReference()
{
    QFETCH(QByteArray, data);
    const QByteArray compressed = LZS::compress(data);
    const QByteArray expected = ReferenceEncoder().encode(data);
    QCOMPARE(compressed.size(), expected.size());
    QVERIFY(compressed == expected);
    QVERIFY(LZS::decompress(compressed, int(data.size())) == data);
}

void TestLZS::zeroBlockStartsWithReference()
{
    const QByteArray zeros(8192, '\0');
    const QByteArray compressed = LZS::compress(zeros);
    QVERIFY(compressed.size() > 3);
    QCOMPARE(quint8(compressed.at(0)) & 1, 0);
    QVERIFY(LZS::decompress(compressed, 8192) == zeros);
}

void TestLZS::shortReadOfFullBlock()
{
    const QByteArray block = saveLikeBlock(42);
    const QByteArray head = LZS::decompress(LZS::compress(block), 5408);
    QVERIFY(head.size() >= 5408);
    QVERIFY(head.size() <= 5408 + 17);
    QVERIFY(head == block.left(head.size()));
}

void TestLZS::hostileStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("expectedSize");
    QRandomGenerator random(2024);
    for (int i = 0; i < 40; ++i) {
        const int size = random.bounded(i < 20 ? 64 : 20000);
        QTest::addRow("random-%d-bytes-%d", size, i)
            << randomBytes(size, quint32(i) * 31 + 5) << int(random.bounded(12000));
    }
    const QByteArray full = LZS::compress(saveLikeBlock(3));
    for (qsizetype cut : { qsizetype(1), qsizetype(2), full.size() / 2, full.size() - 1 })
        QTest::addRow("block-cut-to-%lld", qlonglong(cut)) << full.left(cut) << 8192;
    // A zero flag byte announces eight references, so 17 bytes of stream give 24 of output. The
    // 9000 bytes hold 4235 references of length 3, or 12705 bytes, and the rest up to 100000 has
    // to be filled.
    QTest::newRow("references-only") << QByteArray(9000, '\0') << 100000;
}

// Whatever the stream, the result is the asked size or at most 17 bytes more.
void TestLZS::hostileStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, expectedSize);
    const QByteArray out = LZS::decompress(stream, expectedSize);
    QVERIFY(out.size() >= expectedSize);
    QVERIFY(out.size() <= expectedSize + 17);
}

QTEST_APPLESS_MAIN(TestLZS)
#include "tst_lzs.moc"

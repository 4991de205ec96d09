/*
 * Checks how a file is recognised from its bytes, and how that result is weighed against its name.
 * Small helpers build byte arrays of exact lengths, mostly zeros, with a mark at a chosen offset,
 * and two data-driven tests hand them to sniff() and identify(). Many rows work in near pairs: a
 * file that meets a rule stands beside one that misses it by a byte, an offset or a mark. The
 * names are plain strings, and no file is opened.
 */
#include "Bytes.h"
#include "CardImage.h"
#include "ContainerSniffing.h"

#include <QTest>

using namespace ContainerSniffing;

namespace {

// A whole card behind its header. The rows write the header sizes out as 3904, 64 and 128, the
// offsets where the card's own "MC" mark is expected.
constexpr int GmeFileSize = CardImage::GmeHeaderSize + CardImage::CardSize;
constexpr int VgsFileSize = CardImage::VgsHeaderSize + CardImage::CardSize;
constexpr int VmpFileSize = CardImage::VmpHeaderSize + CardImage::CardSize;

// size zero bytes with magic written at offset.
QByteArray fileOf(int size, int offset, const QByteArray &magic)
{
    QByteArray file(size, '\0');
    // A magic that would run past the end is left out as a whole: replace() would otherwise
    // lengthen the file, and the exact length is what many rows test.
    if (offset + magic.size() <= size)
        file.replace(offset, magic.size(), magic);
    return file;
}

QByteArray withCardBehind(QByteArray file, int headerSize)
{
    // Two bytes replace two, so the length stays. The array is taken by value, so the caller's
    // file is not changed.
    return file.replace(headerSize, 2, "MC");
}

QByteArray psvOfType(quint32 saveType)
{
    // The length has to be given because the magic starts with a zero byte, at which a plain C
    // string would end.
    QByteArray file = fileOf(CardImage::PsvFileSize, 0, QByteArray("\0VSP", 4));
    Bytes::setU32(file, 0x3C, saveType);
    return file;
}

QByteArray rawCard()
{
    return fileOf(CardImage::CardSize, 0, "MC");
}

QByteArray pcSave()
{
    return CardImage::pcSaveFile(QByteArray(CardImage::BlockSize, 'C').replace(0, 2, "SC"));
}

} // namespace

class TestContainerSniffing : public QObject
{
    Q_OBJECT
private slots:
    void sniff_data();
    void sniff();
    void identify_data();
    void identify();
};

void TestContainerSniffing::sniff_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("finding");
    QTest::addColumn<int>("type");
    const int container = int(Finding::Container);
    const int damaged = int(Finding::DamagedHeader);
    const int unknown = int(Finding::Unknown);
    // Only fills the column in the rows that expect Unknown, for which sniff() does not compare
    // the type.
    const int any = int(ContainerType::PsCard);
    const QByteArray vmpMagic("\0PMV", 4);

    QTest::newRow("vmp") << withCardBehind(fileOf(VmpFileSize, 0, vmpMagic), 128) << container
                         << int(ContainerType::VmpCard);
    // The VMP magic counts only at the exact length, whereas the VGS and GME magics further down
    // are enough in files of 10 and 20 bytes.
    QTest::newRow("vmp-magic-one-byte-short") << fileOf(VmpFileSize - 1, 0, vmpMagic) << unknown << any;
    QTest::newRow("vmp-magic-without-its-zero") << fileOf(VmpFileSize, 0, "xPMV") << unknown << any;
    QTest::newRow("psv-ps1-save") << psvOfType(1) << container << int(ContainerType::PsvSave);
    // A PS2 save is still told to be a PSV, but under a finding of its own, so a caller can tell
    // it from both a container and an unknown file.
    QTest::newRow("psv-ps2-save") << psvOfType(2) << int(Finding::Ps2Save) << int(ContainerType::PsvSave);
    QTest::newRow("psv-unknown-save-type") << psvOfType(3) << unknown << any;
    // The type takes the bytes 0x3C to 0x3F, so a file needs 64 bytes before it can be read; this
    // one has 6.
    QTest::newRow("psv-cut-before-its-type") << QByteArray("\0VSP\0\0", 6) << unknown << any;
    QTest::newRow("vgs-any-length") << fileOf(10, 0, "VgsM") << container << int(ContainerType::VgsCard);
    // Magic and card mark are both present here; the same file without the magic is the
    // vgs-damaged row.
    QTest::newRow("vgs-before-its-card")
        << withCardBehind(fileOf(VgsFileSize, 0, "VgsM"), 64) << container << int(ContainerType::VgsCard);
    QTest::newRow("gme-any-length") << fileOf(20, 0, "123-456-STD") << container
                                    << int(ContainerType::GmeCard);
    QTest::newRow("raw") << rawCard() << container << int(ContainerType::PsCard);
    // A raw card has no header, so its length must match exactly: one byte more or less makes it
    // unknown in spite of its mark.
    QTest::newRow("raw-one-byte-long") << rawCard() + 'x' << unknown << any;
    QTest::newRow("raw-one-byte-short") << rawCard().chopped(1) << unknown << any;
    // A damaged header has lost its magic and is recognised by two signs together: the total
    // length of a format, and the card mark right behind that format's header. The two rows after
    // these three lack the second sign: one has the mark at 64, which is wrong for a GME length,
    // the other has no mark.
    QTest::newRow("gme-damaged") << fileOf(GmeFileSize, 3904, "MC") << damaged << int(ContainerType::GmeCard);
    QTest::newRow("vgs-damaged") << fileOf(VgsFileSize, 64, "MC") << damaged << int(ContainerType::VgsCard);
    QTest::newRow("vmp-damaged") << fileOf(VmpFileSize, 128, "MC") << damaged << int(ContainerType::VmpCard);
    QTest::newRow("card-at-64-of-a-gme-length") << fileOf(GmeFileSize, 64, "MC") << unknown << any;
    QTest::newRow("damaged-gme-without-card-mark") << QByteArray(GmeFileSize, '\0') << unknown << any;
    QTest::newRow("pc-save") << pcSave() << container << int(ContainerType::PcFile);
    QTest::newRow("pc-save-length-off-by-one") << pcSave() + 'x' << unknown << any;
    // The first four bytes say 2 in little-endian order and two bytes do follow, so the length
    // agrees and the refusal has to come from the compressed stream. The literal is split because
    // "\xFFa" would be read as one hexadecimal escape.
    QTest::newRow("pc-save-stream-too-short") << QByteArray("\x02\0\0\0\xFF"
                                                            "a",
        6) << unknown << any;
    // Single saves: a header, then 1 to 15 whole blocks; the save header "SC" of a block cut short
    // tells a single save cut inside its blocks.
    const int cut = int(Finding::CutSingleSave);
    const int mcs = int(ContainerType::McsSave);
    const int actionReplay = int(ContainerType::ArSave);
    const int rawSave = int(ContainerType::RawSave);
    // With blocks of 8192 bytes, blocks(128, 1) is 8320 and blocks(54, 2) is 16438.
    const auto blocks = [](int header, int count) { return header + count * CardImage::BlockSize; };
    QTest::newRow("mcs-one-block") << fileOf(blocks(128, 1), 0, "Q") << container << mcs;
    QTest::newRow("mcs-fifteen-blocks") << fileOf(blocks(128, 15), 0, "Q") << container << mcs;
    // Sixteen blocks make a whole card, so this has the length of a VMP file, but neither its
    // magic nor a card mark at 128.
    QTest::newRow("mcs-sixteen-blocks") << fileOf(blocks(128, 16), 0, "Q") << unknown << any;
    QTest::newRow("mcs-header-only") << fileOf(128, 0, "Q") << unknown << any;
    // 8319 bytes, one short of a whole block. The "SC" right behind the 128-byte header is what
    // tells it from an unknown file.
    QTest::newRow("mcs-cut-inside-its-block")
        << fileOf(blocks(128, 1) - 1, 0, "Q").replace(128, 2, "SC") << cut << mcs;
    // 16612 bytes: the header, two whole blocks and 100 bytes of a third.
    QTest::newRow("mcs-cut-inside-its-third-block")
        << fileOf(blocks(128, 2) + 100, 0, "Q").replace(128, 2, "SC") << cut << mcs;
    QTest::newRow("action-replay-one-block") << fileOf(blocks(54, 1), 54, "SC") << container << actionReplay;
    QTest::newRow("action-replay-two-blocks") << fileOf(blocks(54, 2), 54, "SC") << container << actionReplay;
    // The length fits, but this format also needs "SC" at 54; text at the start of the header does
    // not replace it.
    QTest::newRow("action-replay-without-save-header")
        << fileOf(blocks(54, 1), 0, "BASLUS") << unknown << any;
    QTest::newRow("action-replay-cut-inside-its-block") << fileOf(54 + 100, 54, "SC") << cut << actionReplay;
    QTest::newRow("raw-save-one-block") << fileOf(blocks(0, 1), 0, "SC") << container << rawSave;
    QTest::newRow("raw-save-three-blocks") << fileOf(blocks(0, 3), 0, "SC") << container << rawSave;
    // A byte too many counts as cut as well: 8193 bytes are one block and the start of a second.
    QTest::newRow("raw-save-one-byte-long") << fileOf(blocks(0, 1) + 1, 0, "SC") << cut << rawSave;
    QTest::newRow("raw-save-cut-inside-its-block") << fileOf(4000, 0, "SC") << cut << rawSave;
    // This is the length of a raw card, whose mark would be "MC"; a single save ends at fifteen
    // blocks.
    QTest::newRow("raw-save-sixteen-blocks") << fileOf(blocks(0, 16), 0, "SC") << unknown << any;
    QTest::newRow("empty") << QByteArray() << unknown << any;
    QTest::newRow("text") << QByteArray("notes") << unknown << any;
}

void TestContainerSniffing::sniff()
{
    QFETCH(QByteArray, file);
    QFETCH(int, finding);
    QFETCH(int, type);
    const Content content = ContainerSniffing::sniff(file);
    QCOMPARE(int(content.finding), finding);
    if (content.finding != Finding::Unknown)
        QCOMPARE(int(content.type), type);
}

// The content decides the type whenever it is recognised, and the name only when it is not. A
// contradiction is expected where the extension belongs to another kind of file, not where it is
// missing or unknown.
void TestContainerSniffing::identify_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // -1: not known
    QTest::addColumn<bool>("contradicts");
    const QByteArray unknown("neither a card nor a save");
    QTest::newRow("raw-as-gme") << rawCard() << "card.gme" << int(ContainerType::PsCard) << true;
    // This extension agrees with a raw card and is contradicted by a raw save further down, so it
    // stands for a card.
    QTest::newRow("raw-as-srm") << rawCard() << "card.srm" << int(ContainerType::PsCard) << false;
    QTest::newRow("raw-without-extension") << rawCard() << "card" << int(ContainerType::PsCard) << false;
    QTest::newRow("raw-as-unknown-extension")
        << rawCard() << "card.xyz" << int(ContainerType::PsCard) << false;
    QTest::newRow("gme-as-mcr") << fileOf(GmeFileSize, 0, "123-456-STD") << "card.mcr"
                                << int(ContainerType::GmeCard) << true;
    QTest::newRow("psv-as-mcr") << psvOfType(1) << "card.mcr" << int(ContainerType::PsvSave) << true;
    QTest::newRow("pc-save-as-mcr") << pcSave() << "card.mcr" << int(ContainerType::PcFile) << true;
    QTest::newRow("pc-save-as-save01") << pcSave() << "save01" << int(ContainerType::PcFile) << false;
    // A damaged header still gives the type, here in agreement with the name.
    QTest::newRow("damaged-gme-as-gme")
        << fileOf(GmeFileSize, 3904, "MC") << "card.gme" << int(ContainerType::GmeCard) << false;
    // With nothing recognised the type comes from the name, so there is nothing to contradict. A
    // name without extension then gives a PC save, and .txt gives no type.
    QTest::newRow("unknown-as-gme-by-name") << unknown << "card.gme" << int(ContainerType::GmeCard) << false;
    QTest::newRow("unknown-without-extension-by-name")
        << unknown << "save01" << int(ContainerType::PcFile) << false;
    QTest::newRow("unknown-as-text") << unknown << "notes.txt" << -1 << false;
    const QByteArray rawSave = fileOf(CardImage::BlockSize, 0, "SC");
    QTest::newRow("raw-save-as-srm") << rawSave << "BASLUS-00067DRAX00.srm" << int(ContainerType::RawSave)
                                     << true;
    // By its name alone this would be a PC save, yet a missing extension is not held against the
    // content.
    QTest::newRow("raw-save-without-extension")
        << rawSave << "BASLUS-00067DRAX00" << int(ContainerType::RawSave) << false;
    QTest::newRow("raw-save-as-raw") << rawSave << "save.raw" << int(ContainerType::RawSave) << false;
    const QByteArray mcs = fileOf(128 + CardImage::BlockSize, 0, "Q");
    QTest::newRow("mcs-as-mcs") << mcs << "save.mcs" << int(ContainerType::McsSave) << false;
    QTest::newRow("mcs-as-psx") << mcs << "save.psx" << int(ContainerType::McsSave) << true;
    const QByteArray actionReplay = fileOf(54 + CardImage::BlockSize, 54, "SC");
    // Four extensions are accepted for this one format; the name also serves as the row's tag.
    for (const char *name : { "save.psx", "save.mcb", "save.mcx", "save.pda" })
        QTest::newRow(name) << actionReplay << name << int(ContainerType::ArSave) << false;
    QTest::newRow("unknown-as-mcs-by-name") << unknown << "save.mcs" << int(ContainerType::McsSave) << false;
}

void TestContainerSniffing::identify()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, contradicts);
    const Identity identity = ContainerSniffing::identify(file, name);
    QCOMPARE(identity.type ? int(*identity.type) : -1, type);
    QCOMPARE(identity.contradictsName, contradicts);
}

// The tests work on byte arrays alone and need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestContainerSniffing)
#include "tst_containersniffing.moc"

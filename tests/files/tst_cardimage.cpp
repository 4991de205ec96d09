/*
 * Checks how memory card images and single-save files are recognised, cut into slots, built and
 * rebuilt, mostly against byte offsets and sizes written out by hand. A raw card is 131072 bytes,
 * or sixteen blocks of 8192: block 0 holds a header frame, fifteen directory frames of 128 bytes
 * and a tail, and slots 0 to 14 own blocks 1 to 15. The tests make filler bytes or directory
 * frames, pass them to the CardImage functions and compare the results with slices of the input.
 * Many tests are pairs, a _data slot that lists rows and a slot that runs once per row. No state
 * is shared between tests.
 */
#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "LZS.h"

#include <QFile>
#include <QTest>

using namespace CardImage;

namespace {

using CardFixtures::directoryFrame;
using CardFixtures::randomBytes;

// A card image whose every frame and block is told apart by its bytes.
QByteArray patternedImage(quint32 seed)
{
    return randomBytes(CardSize, seed);
}

// Expects a raw image, so a container header must be cut off first. Fifteen frames of 128 bytes
// take 1920 bytes, so with the first one right after the header frame the last ends at 2048, where
// block 0's tail begins.
QByteArray frameOf(const QByteArray &image, int k)
{
    return image.mid(DirectoryOffset + k * FrameSize, FrameSize);
}

// Adds one to k because block 0 holds the directory and belongs to no slot. Slot 14 starts at 15 *
// 8192 = 122880 and ends exactly at the end of the image, 131072.
QByteArray blockOf(const QByteArray &image, int k)
{
    return image.mid((k + 1) * BlockSize, BlockSize);
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs them by name: it runs X_data()
// first, then X() once for each row. Renaming a test therefore means renaming both slots, or the
// rows are no longer found. A column's name and type must match the QFETCH that reads it. A failed
// QCOMPARE or QVERIFY leaves the current function at once, so later checks for that row don't run.
class TestCardImage : public QObject
{
    Q_OBJECT
private slots:
    void typeOfFileName_data();
    void typeOfFileName();
    void extensionOfTarget_data();
    void extensionOfTarget();
    void heldGmeBlocks_data();
    void heldGmeBlocks();
    void cutSlots_data();
    void cutSlots();
    void cardTypeOfExtension_data();
    void cardTypeOfExtension();
    void headerSizes_data();
    void headerSizes();
    void cardSlotsCutsFifteenSlots_data();
    void cardSlotsCutsFifteenSlots();
    void cardSlotsNeedsTheWholeImage_data();
    void cardSlotsNeedsTheWholeImage();
    void psvSlot_data();
    void psvSlot();
    void pcSaveBlockChecksStoredLength_data();
    void pcSaveBlockChecksStoredLength();
    void pcSaveFileRoundTrip();
    void pcSaveNames_data();
    void pcSaveNames();
    void headerFrameIsMC();
    void templates();
    void containerHeaderChoosesOwnOrTemplate_data();
    void containerHeaderChoosesOwnOrTemplate();
    void commentAreaIsLatin1_data();
    void commentAreaIsLatin1();
    void commentAreaKeepsTheOtherBlocks_data();
    void commentAreaKeepsTheOtherBlocks();
    void gmeDirectoryFromTheFrames();
    void cardImageLayout();
    void rebuildCopiesByPosition();
    void rebuildNeedsEveryCopiedByte_data();
    void rebuildNeedsEveryCopiedByte();
    void rebuildPsvPutsFrameAndBlock();
    void rebuildPsvNeedsTheSource_data();
    void rebuildPsvNeedsTheSource();
    void psvBlocks_data();
    void psvBlocks();
    void formattedBlock0TailIsABlankCards();
    void saveFrames_data();
    void saveFrames();
    void newCardImagePlacesSavesOneAfterTheOther();
    void newCardImageHoldsFifteenBlocks_data();
    void newCardImageHoldsFifteenBlocks();
};

// The extension decides the type, whatever its case. A name with no dot at all counts as a PC
// save, while a dot with nothing after it ("card.") is unknown, so the two cases can't be merged
// into "empty extension". Dots in folder names must not count.
void TestCardImage::typeOfFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // -1: not a known container
    QTest::newRow("upper-case-mcr") << "SAVE.MCR" << int(ContainerType::PsCard);
    QTest::newRow("ddf") << "card.ddf" << int(ContainerType::PsCard);
    QTest::newRow("mc") << "card.mc" << int(ContainerType::PsCard);
    QTest::newRow("mcd") << "card.mcd" << int(ContainerType::PsCard);
    QTest::newRow("mci") << "card.mci" << int(ContainerType::PsCard);
    QTest::newRow("ps") << "card.ps" << int(ContainerType::PsCard);
    QTest::newRow("psm") << "card.psm" << int(ContainerType::PsCard);
    QTest::newRow("srm") << "card.srm" << int(ContainerType::PsCard);
    QTest::newRow("bin") << "card.bin" << int(ContainerType::PsCard);
    QTest::newRow("vm1") << "card.VM1" << int(ContainerType::PsCard);
    QTest::newRow("vmc") << "card.vmc" << int(ContainerType::PsCard);
    QTest::newRow("sav") << "card.sav" << int(ContainerType::PsCard);
    QTest::newRow("mem") << "card.Mem" << int(ContainerType::VgsCard);
    QTest::newRow("vgs") << "card.vgs" << int(ContainerType::VgsCard);
    QTest::newRow("gme") << "card.gme" << int(ContainerType::GmeCard);
    QTest::newRow("vmp") << "card.VMP" << int(ContainerType::VmpCard);
    QTest::newRow("psv") << "BASLUS-00001.psv" << int(ContainerType::PsvSave);
    QTest::newRow("pc-save-without-extension") << "save01" << int(ContainerType::PcFile);
    QTest::newRow("gme-bak-is-unknown") << "save.gme.bak" << -1;
    QTest::newRow("trailing-dot-is-unknown") << "card." << -1;
    QTest::newRow("text-is-unknown") << "notes.txt" << -1;
    QTest::newRow("dotted-folder-pc-save") << "/home/me/a.mcr/save02" << int(ContainerType::PcFile);
    QTest::newRow("dotted-folder-card") << "/home/me/v1.2/card.gme" << int(ContainerType::GmeCard);
}

void TestCardImage::typeOfFileName()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    // The namespace has to be spelled out: inside the class the test slot of the same name hides
    // the function that the using directive brings in. The same holds for the other slots named
    // after the function they test.
    const std::optional<ContainerType::Type> found = CardImage::typeOfFileName(name);
    // Folds "no type" into -1, so that one int column can hold both outcomes.
    QCOMPARE(found ? int(*found) : -1, type);
}

// Only the last dot of the last path component starts an extension, which comes back in lower case
// and without its dot. "/tmp/v1.gme/card" gives an empty string, because its dot is in the folder.
void TestCardImage::extensionOfTarget_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::newRow("lower-cased") << "/tmp/CARD.VGS"
                                 << "vgs";
    QTest::newRow("last-dot") << "save.gme.bak"
                              << "bak";
    QTest::newRow("none") << "/tmp/card"
                          << "";
    QTest::newRow("dot-only-in-folder") << "/tmp/v1.gme/card"
                                        << "";
}

void TestCardImage::extensionOfTarget()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QCOMPARE(CardImage::extension(path), extension);
}

// The count includes block 0, so a file that holds the header and block 0 alone gives 1, and one
// that lacks just the last block gives 15. A full file isn't a cut one and gives no value, like a
// size that ends inside a block.
void TestCardImage::heldGmeBlocks_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("held"); // -1: not a GME cut after a block
    // The rows cast each size to qint64 because Qt Test wants the streamed type to be exactly the
    // column's type; a plain int would stop the test with an assertion.
    QTest::newRow("header-only") << qint64(GmeHeaderSize) << -1;
    QTest::newRow("block-0") << qint64(GmeHeaderSize + BlockSize) << 1;
    QTest::newRow("one-save-block") << qint64(GmeHeaderSize + 2 * BlockSize) << 2;
    QTest::newRow("one-block-short-of-full") << qint64(GmeHeaderSize + CardSize - BlockSize) << 15;
    QTest::newRow("full-is-not-cut") << qint64(GmeHeaderSize + CardSize) << -1;
    QTest::newRow("inside-a-block") << qint64(GmeHeaderSize + 2 * BlockSize + 1) << -1;
}

void TestCardImage::heldGmeBlocks()
{
    QFETCH(qint64, size);
    QFETCH(int, held);
    const std::optional<int> found = CardImage::heldGmeBlocks(size);
    QCOMPARE(found ? *found : -1, held);
}

// heldBlocks counts block 0, so slot k is present only when k + 1 < heldBlocks: with 2 held blocks
// slot 0 is there and slot 1 is missing. A save that lacks one block is lost as a whole, so every
// slot of its chain is expected in the list.
void TestCardImage::cutSlots_data()
{
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<int>("heldBlocks");
    QTest::addColumn<QList<int>>("cut");
    const QByteArray free = directoryFrame(0xA0);
    const QByteArray one = directoryFrame(0x51, "BESLES-02080FF0800");
    // Starts a two-block save; next is the slot index of the following frame, counted from 0. The
    // states used here are 0x51 for a first frame, 0x52 for a middle one and 0x53 for the last.
    const auto first = [](quint16 next) { return directoryFrame(0x51, "BASLUS-00001AIRCOMB", 16384, next); };
    const auto linked = [](quint16 next) { return directoryFrame(0x52, QByteArray(), 0, next); };
    const QByteArray last = directoryFrame(0x53, QByteArray(), 0);
    QTest::newRow("all-held") << QList<QByteArray> { one, first(2), last } << 4 << QList<int>();
    QTest::newRow("free-blocks-missing") << QList<QByteArray> { one, free, free } << 2 << QList<int>();
    QTest::newRow("one-block-save-missing") << QList<QByteArray> { free, one } << 2 << QList<int> { 1 };
    QTest::newRow("chain-loses-its-last") << QList<QByteArray> { first(1), last } << 2 << QList<int> { 0, 1 };
    // The chain runs 0, 3, 1, 2. Four held blocks are block 0 and slots 0 to 2, so slot 3 is
    // missing and takes the whole save with it. The expected list is in slot order, not in chain
    // order.
    QTest::newRow("chain-loses-its-middle")
        << QList<QByteArray> { first(3), linked(2), last, linked(1) } << 4 << QList<int> { 0, 1, 2, 3 };
    // Slot 1 is missing, but its 0xA1 frame marks a deleted save, so nothing of use to the
    // directory is reported as cut.
    QTest::newRow("deleted-save-missing")
        << QList<QByteArray> { one, directoryFrame(0xA1) } << 2 << QList<int>();
    // Slot 0 links to 1 and slot 1 back to 0. The walk must stop at a slot it has already seen,
    // and each slot is listed once.
    QTest::newRow("loop-ends") << QList<QByteArray> { first(1), linked(0) } << 2 << QList<int> { 0, 1 };
    // There is no slot 99, so the chain ends at slot 0. That slot's block is held, which leaves
    // nothing to report.
    QTest::newRow("link-out-of-card") << QList<QByteArray> { first(99) } << 2 << QList<int>();
}

void TestCardImage::cutSlots()
{
    QFETCH(QList<QByteArray>, frames);
    QFETCH(int, heldBlocks);
    QFETCH(QList<int>, cut);
    QList<QByteArray> all = frames;
    // Fills the directory up to fifteen frames with free ones, so that only the frames given by
    // the row can add to the result.
    while (all.size() < SlotCount)
        all.append(directoryFrame(0xA0));
    QCOMPARE(CardImage::cutSlots(cardImage(all, QByteArray(), {}), heldBlocks), cut);
}

// Takes a bare extension and always yields a card type. Anything that isn't one of the wrapped
// card formats falls back to a raw card, even "psv", which typeOfFileName() reports as a single
// save.
void TestCardImage::cardTypeOfExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("type");
    QTest::newRow("mem") << "mem" << int(ContainerType::VgsCard);
    QTest::newRow("vgs") << "vgs" << int(ContainerType::VgsCard);
    QTest::newRow("gme") << "gme" << int(ContainerType::GmeCard);
    QTest::newRow("vmp") << "vmp" << int(ContainerType::VmpCard);
    QTest::newRow("mcr-is-raw") << "mcr" << int(ContainerType::PsCard);
    QTest::newRow("none-is-raw") << "" << int(ContainerType::PsCard);
    QTest::newRow("psv-is-raw") << "psv" << int(ContainerType::PsCard);
}

void TestCardImage::cardTypeOfExtension()
{
    QFETCH(QString, extension);
    QFETCH(int, type);
    QCOMPARE(int(CardImage::cardTypeOfExtension(extension)), type);
}

// Gives the number of bytes that stand before a whole card image. Types that don't hold a card
// image give 0, and so does a PSV save, although its file has a 132-byte header of its own. The
// 3904 bytes of a GME header are 64 bytes plus fifteen comments of 256.
void TestCardImage::headerSizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::newRow("raw") << int(ContainerType::PsCard) << 0;
    QTest::newRow("vgs") << int(ContainerType::VgsCard) << 64;
    QTest::newRow("gme") << int(ContainerType::GmeCard) << 3904;
    QTest::newRow("vmp") << int(ContainerType::VmpCard) << 128;
    QTest::newRow("psv") << int(ContainerType::PsvSave) << 0;
    QTest::newRow("pc-file") << int(ContainerType::PcFile) << 0;
    QTest::newRow("pc-folder") << int(ContainerType::PcFolder) << 0;
}

void TestCardImage::headerSizes()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QCOMPARE(headerSize(ContainerType::Type(type)), size);
}

void TestCardImage::cardSlotsCutsFifteenSlots_data()
{
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("trailing");
    QTest::newRow("raw") << 0 << 0;
    QTest::newRow("vgs") << 64 << 0;
    QTest::newRow("gme") << 3904 << 0;
    QTest::newRow("vmp-with-bytes-after-the-image") << 128 << 500;
}

void TestCardImage::cardSlotsCutsFifteenSlots()
{
    QFETCH(int, header);
    QFETCH(int, trailing);
    const QByteArray image = patternedImage(7);
    // Puts different filler before and after the image, so a wrong offset shows up as wrong bytes
    // and not merely as a wrong size. Bytes after the image are ignored.
    const QByteArray file = randomBytes(header, 8) + image + randomBytes(trailing, 9);
    const QList<Slot> parts = cardSlots(file, header);
    QCOMPARE(parts.size(), 15);
    for (int k = 0; k < 15; ++k) {
        // A slot's frame leaves out the last of the 128 bytes, so 127 are compared. In the header
        // frame that same position holds the checksum.
        QCOMPARE(parts[k].frame, frameOf(image, k).left(127));
        QCOMPARE(parts[k].block, blockOf(image, k));
    }
}

// One missing byte gives an empty list, not fourteen good slots and a short one. Callers can take
// an empty list as "not a whole card".
void TestCardImage::cardSlotsNeedsTheWholeImage_data()
{
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("gme-one-byte-short") << 3904 << 3904 + 131072 - 1 << 0;
    QTest::newRow("gme-exact") << 3904 << 3904 + 131072 << 15;
    QTest::newRow("raw-one-byte-short") << 0 << 131071 << 0;
    QTest::newRow("empty") << 0 << 0 << 0;
}

void TestCardImage::cardSlotsNeedsTheWholeImage()
{
    QFETCH(int, header);
    QFETCH(int, size);
    QFETCH(int, slotCount);
    QCOMPARE(cardSlots(randomBytes(size, 3), header).size(), slotCount);
}

// The smallest file is 132 header bytes plus one block of 8192, so 8324. Longer files are read
// too, from the same offsets.
void TestCardImage::psvSlot_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("8323-bytes") << 8323 << false;
    QTest::newRow("8324-bytes") << 8324 << true;
    QTest::newRow("longer") << 9000 << true;
    QTest::newRow("empty") << 0 << false;
}

void TestCardImage::psvSlot()
{
    QFETCH(int, size);
    QFETCH(bool, read);
    const QByteArray file = randomBytes(size, 11);
    const std::optional<Slot> slot = CardImage::psvSlot(file);
    QCOMPARE(slot.has_value(), read);
    if (read) {
        // Only 30 bytes of frame are stored in the header, at 90 to 119. The next 12 bytes, up to
        // the block at 132, belong to neither part.
        QCOMPARE(slot->frame, file.mid(90, 30));
        QCOMPARE(slot->block, file.mid(132, 8192));
    }
}

// The stored length must equal the number of bytes after the 4-byte length field. A length that is
// off by one either way is refused, and so is a single extra byte at the end of the file.
void TestCardImage::pcSaveBlockChecksStoredLength_data()
{
    QTest::addColumn<int>("lengthChange");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<bool>("read");
    QTest::newRow("stored-length-matches") << 0 << 0 << true;
    QTest::newRow("stored-length-one-more") << 1 << 0 << false;
    QTest::newRow("stored-length-one-less") << -1 << 0 << false;
    QTest::newRow("a-byte-after-the-stream") << 0 << 1 << false;
}

void TestCardImage::pcSaveBlockChecksStoredLength()
{
    QFETCH(int, lengthChange);
    QFETCH(int, extraBytes);
    QFETCH(bool, read);
    const QByteArray block = randomBytes(8192, 5);
    QByteArray file = pcSaveFile(block) + QByteArray(extraBytes, 'x');
    // A change of -1 becomes 4294967295 as quint32, and unsigned addition wraps, so this really
    // lowers the stored length by one.
    Bytes::setU32(file, 0, Bytes::u32(file, 0) + quint32(lengthChange));
    const std::optional<QByteArray> expanded = pcSaveBlock(file);
    QCOMPARE(expanded.has_value(), read);
    if (read)
        QCOMPARE(expanded->left(5408), block.left(5408));
}

void TestCardImage::pcSaveFileRoundTrip()
{
    const QByteArray block = randomBytes(8192, 6);
    const QByteArray file = pcSaveFile(block);
    const QByteArray stream = LZS::compress(block);
    QCOMPARE(Bytes::u32(file, 0), quint32(stream.size()));
    QCOMPARE(file.mid(4), stream);
    // Fewer than 4 bytes can't hold the length field. Four zero bytes can: they store length 0,
    // which matches the empty stream after them, so this counts as a readable save.
    QVERIFY(!pcSaveBlock(QByteArray()).has_value());
    QVERIFY(!pcSaveBlock(QByteArray(3, '\0')).has_value());
    QVERIFY(pcSaveBlock(QByteArray(4, '\0')).has_value());
}

// Ids count from 0 and file names from 1, padded to two digits: id 0 gives "save01" and id 9 gives
// "save10".
void TestCardImage::pcSaveNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "save01";
    QTest::newRow("tenth") << 9 << "save10";
    QTest::newRow("last") << 29 << "save30";
}

void TestCardImage::pcSaveNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(pcSaveName(id), name);
}

void TestCardImage::headerFrameIsMC()
{
    QByteArray expected(128, '\0');
    expected[0] = 'M';
    expected[1] = 'C';
    // The last byte is the frame's checksum, the XOR of the 127 bytes before it. Only 'M' and 'C'
    // aren't zero, and 0x4D ^ 0x43 = 0x0E.
    expected[127] = 0x0E;
    QCOMPARE(CardImage::cardHeaderFrame(), expected);
}

void TestCardImage::templates()
{
    QByteArray vgs(64, '\0');
    vgs.replace(0, 20,
        QByteArray::fromHex("5667734d"
                            "01000000"
                            "01000000"
                            "01000000"
                            "00020000"));
    QCOMPARE(vgsTemplate(), vgs);

    QByteArray gme(64, '\0');
    gme.replace(0, 11, "123-456-STD");
    // These 21 bytes cover offsets 18 to 38. By the layout that gmeDirectoryFromTheFrames()
    // checks, the slot states start at 22 and the links at 38, so the template shows slot 0 as
    // used, the other fourteen as free, and slot 0 with no next slot.
    gme.replace(18, 21,
        QByteArray::fromHex("0100014d51"
                            "a0a0a0a0a0a0a0a0a0a0a0a0a0a0"
                            "00ff"));
    QCOMPARE(gmeTemplate(), gme);

    QByteArray vmp(128, '\0');
    vmp.replace(0, 8,
        QByteArray::fromHex("00504d56"
                            "80000000"));
    QCOMPARE(vmpTemplate(), vmp);
}

// A header taken from the source file is kept byte for byte, and the template is used only when
// there is none. For a GME file the comment is chosen apart from the first 64 bytes: a new comment
// area replaces the old one, and with no comment given the own area stays, or zeros follow the
// template.
void TestCardImage::containerHeaderChoosesOwnOrTemplate_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("ownHeader");
    QTest::addColumn<bool>("withComment");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray ownVgs = randomBytes(64, 21);
    const QByteArray ownVmp = randomBytes(128, 22);
    const QByteArray ownGme = randomBytes(3904, 23);
    const QByteArray comment = gmeCommentArea(QStringLiteral("Disc 3, before the final boss"));
    QTest::newRow("vgs-own") << int(ContainerType::VgsCard) << ownVgs << false << ownVgs;
    QTest::newRow("vgs-template") << int(ContainerType::VgsCard) << QByteArray() << false << vgsTemplate();
    QTest::newRow("vmp-own-keeps-integrity-fields")
        << int(ContainerType::VmpCard) << ownVmp << false << ownVmp;
    QTest::newRow("vmp-template") << int(ContainerType::VmpCard) << QByteArray() << false << vmpTemplate();
    QTest::newRow("gme-own-with-own-comment") << int(ContainerType::GmeCard) << ownGme << false << ownGme;
    QTest::newRow("gme-own-with-new-comment")
        << int(ContainerType::GmeCard) << ownGme << true << ownGme.left(64) + comment;
    QTest::newRow("gme-template-with-comment")
        << int(ContainerType::GmeCard) << QByteArray() << true << gmeTemplate() + comment;
    QTest::newRow("gme-template-without-comment")
        << int(ContainerType::GmeCard) << QByteArray() << false << gmeTemplate() + QByteArray(3840, '\0');
    QTest::newRow("raw-has-no-header") << int(ContainerType::PsCard) << QByteArray() << false << QByteArray();
}

void TestCardImage::containerHeaderChoosesOwnOrTemplate()
{
    QFETCH(int, target);
    QFETCH(QByteArray, ownHeader);
    QFETCH(bool, withComment);
    QFETCH(QByteArray, expected);
    std::optional<QByteArray> comment;
    // The text must stay the same as in the _data slot, since the expected headers there were
    // built from it.
    if (withComment)
        comment = gmeCommentArea(QStringLiteral("Disc 3, before the final boss"));
    QCOMPARE(containerHeader(ContainerType::Type(target), ownHeader, comment), expected);
}

// The area is always 3840 bytes, fifteen comments of 256, with zeros after the text. A text of
// 4000 characters is cut to 256 and then has no zero to end it, so reading it back must stop at
// 256.
void TestCardImage::commentAreaIsLatin1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("start");
    // The expected bytes are wrapped in QByteArray because Qt Test stores a bare literal as a
    // QString, which wouldn't match the column. The escape \xe8 ends before the "s", which isn't a
    // hex digit.
    QTest::newRow("latin-1") << QStringLiteral("Très bien") << QByteArray("Tr\xe8s bien");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("cut-at-256") << QString(4000, QLatin1Char('a')) << QByteArray(256, 'a');
}

void TestCardImage::commentAreaIsLatin1()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, start);
    const QByteArray area = gmeCommentArea(text);
    QCOMPARE(area.size(), 3840);
    QCOMPARE(area.left(start.size()), start);
    QCOMPARE(area.mid(start.size()), QByteArray(3840 - start.size(), '\0'));
    // gmeComment() wants the whole header, not just the area, so the 64 template bytes are put in
    // front.
    QCOMPARE(gmeComment(gmeTemplate() + area), text.left(256));
}

void TestCardImage::commentAreaKeepsTheOtherBlocks_data()
{
    QTest::addColumn<QByteArray>("ownArea");
    QTest::addColumn<QString>("shown"); // the first block's comment
    // Each comment is followed by a zero and leftover text. This shows that reading stops at the
    // zero, and that the leftovers in blocks 2 to 15 survive a change to the first comment. The
    // length 14 is needed because the literal starts with a zero.
    QByteArray everyBlock;
    for (int k = 1; k <= 15; ++k)
        everyBlock += Bytes::fitted("Bloc " + QByteArray::number(k) + QByteArray("\0after its end", 14), 256);
    QTest::newRow("a-comment-for-every-block") << everyBlock << "Bloc 1";
    QTest::newRow("first-comment-fills-its-256-bytes")
        << QByteArray(256, 'x') + everyBlock.mid(256) << QString(256, QLatin1Char('x'));
    QTest::newRow("no-comment") << QByteArray(3840, '\0') << QString();
    // 600 bytes hold two whole comments and 88 bytes of the third; the area must still come out at
    // 3840 bytes, with zeros added.
    QTest::newRow("short-area-padded") << everyBlock.left(600) << "Bloc 1";
}

void TestCardImage::commentAreaKeepsTheOtherBlocks()
{
    QFETCH(QByteArray, ownArea);
    QFETCH(QString, shown);
    QCOMPARE(gmeComment(gmeTemplate() + ownArea), shown);
    const QByteArray area = gmeCommentArea(QStringLiteral("Fin du CD 2"), ownArea);
    QCOMPARE(area.size(), 3840);
    QCOMPARE(area.left(256), Bytes::fitted("Fin du CD 2", 256));
    // Only the first 256 bytes may change. The other 3584, fourteen comments of 256, are copied,
    // and padded with zeros if the own area was short.
    QCOMPARE(area.mid(256), Bytes::fitted(ownArea.mid(256), 3584));
    // Shown and accepted as it is, the first comment comes back without what followed its end.
    QCOMPARE(gmeCommentArea(shown, ownArea), Bytes::fitted(shown.toLatin1(), 256) + area.mid(256));
}

void TestCardImage::gmeDirectoryFromTheFrames()
{
    // A three-block save, a free block, a deleted two-block save, a one-block save, free blocks.
    const QList<QByteArray> frames = { CardFixtures::directoryFrame(0x51, "BASLUS-00001A", 3 * 8192, 1),
        CardFixtures::directoryFrame(0x52, QByteArray(), 0, 2),
        CardFixtures::directoryFrame(0x53, QByteArray(), 0), CardFixtures::directoryFrame(0xA0),
        CardFixtures::directoryFrame(0xA1, "BISLPS-00002B", 2 * 8192, 5),
        CardFixtures::directoryFrame(0xA3, QByteArray(), 0),
        CardFixtures::directoryFrame(0x51, "BESLES-00003C") };
    const QByteArray image = cardImage(frames, QByteArray(), {});
    const QByteArray original = randomBytes(GmeHeaderSize, 31) + image;
    QByteArray file = original;
    setGmeDirectory(file);
    // One state byte per slot is copied from the frames to offset 22. Only seven frames were
    // given, and cardImage() leaves the others zero, so the last eight states are 0 and not 0xA0.
    QCOMPARE(file.mid(22, 15), QByteArray::fromHex("515253a0a1a351") + QByteArray(8, '\0'));
    // One link byte per slot goes to offset 38. Links count from 0 as in the frames, and 0xFF
    // stands for no next slot: slot 0 links to 1, slot 1 to 2, and slot 2 ends the chain.
    QCOMPARE(file.mid(38, 15), QByteArray::fromHex("0102ffff05ffff") + QByteArray(8, '\0'));
    QByteArray others = file;
    // Puts the two original ranges back, so that the comparison fails if any other byte of the
    // file was touched.
    others.replace(22, 15, original.mid(22, 15));
    others.replace(38, 15, original.mid(38, 15));
    QCOMPARE(others, original);

    // With one byte of the image missing the file must be left as it was, without a half-written
    // directory.
    QByteArray cut = original.left(original.size() - 1);
    setGmeDirectory(cut);
    QCOMPARE(cut, original.left(original.size() - 1));
}

void TestCardImage::cardImageLayout()
{
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    for (int k = 0; k < 15; ++k) {
        frames.append(randomBytes(128, 100 + k));
        blocks.append(randomBytes(8192, 200 + k));
    }
    // A short frame is padded with zeros to 128 bytes and a long block is cut to 8192. Without
    // that, everything after it would shift. No checksum is worked out here: the frames go in as
    // given.
    frames[4] = QByteArray("short");
    blocks[9] = randomBytes(9000, 300);
    const QByteArray tail = randomBytes(6144, 400);
    const QByteArray image = cardImage(frames, tail, blocks);
    QCOMPARE(image.size(), 131072);
    QCOMPARE(image.left(128), CardImage::cardHeaderFrame());
    QCOMPARE(image.mid(2048, 6144), tail);
    for (int k = 0; k < 15; ++k) {
        QCOMPARE(frameOf(image, k), (frames[k] + QByteArray(128, '\0')).left(128));
        QCOMPARE(blockOf(image, k), blocks[k].left(8192));
    }
    // Missing frames, tail and blocks become zeros, so the size stays right whatever is passed.
    // Only the header frame is always written.
    QCOMPARE(cardImage({}, {}, {}).mid(128), QByteArray(131072 - 128, '\0'));
}

void TestCardImage::rebuildCopiesByPosition()
{
    const int header = 64;
    const QByteArray source = randomBytes(header, 1) + patternedImage(2);
    const QByteArray image = source.mid(header);
    // An empty optional means "copy this slot from the source", and a value replaces it. Frame and
    // block are independent: slot 2 gets a new frame but keeps its block, and slot 5 the reverse.
    QList<std::optional<QByteArray>> frames(15);
    QList<std::optional<QByteArray>> blocks(15);
    frames[2] = randomBytes(128, 3);
    blocks[5] = randomBytes(8192, 4);
    const std::optional<QByteArray> rebuilt = rebuildCardImage(source, header, frames, blocks);
    QVERIFY(rebuilt);
    // The header frame is written anew and not copied, although the source held random bytes
    // there. The result is the bare image, without the 64 container bytes.
    QCOMPARE(rebuilt->left(128), CardImage::cardHeaderFrame());
    QCOMPARE(rebuilt->mid(2048, 6144), image.mid(2048, 6144));
    for (int k = 0; k < 15; ++k) {
        QCOMPARE(frameOf(*rebuilt, k), frames[k] ? *frames[k] : frameOf(image, k));
        QCOMPARE(blockOf(*rebuilt, k), blocks[k] ? *blocks[k] : blockOf(image, k));
    }
}

// A source may be short as long as the missing bytes aren't needed. With 100 bytes gone, only slot
// 14's block is damaged, and a given block makes up for it. Cut to 3000 bytes, the source ends
// inside block 0's tail, which has no replacement, so there is no result.
void TestCardImage::rebuildNeedsEveryCopiedByte_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("lastBlockGiven");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("whole-source") << 0 << false << true;
    QTest::newRow("last-byte-of-a-copied-block-missing") << 1 << false << false;
    QTest::newRow("missing-bytes-not-needed") << 100 << true << true;
    QTest::newRow("source-cut-into-block-0") << 131072 - 3000 << true << false;
}

void TestCardImage::rebuildNeedsEveryCopiedByte()
{
    QFETCH(int, missing);
    QFETCH(bool, lastBlockGiven);
    QFETCH(bool, rebuilt);
    const QByteArray source = patternedImage(5).chopped(missing);
    QList<std::optional<QByteArray>> blocks(15);
    if (lastBlockGiven)
        blocks[14] = QByteArray(8192, '\x5a');
    QCOMPARE(rebuildCardImage(source, 0, QList<std::optional<QByteArray>>(15), blocks).has_value(), rebuilt);
}

void TestCardImage::rebuildPsvPutsFrameAndBlock()
{
    const QByteArray source = randomBytes(8324, 8);
    const QByteArray frame = randomBytes(127, 9);
    const QByteArray block = randomBytes(8192, 10);
    QCOMPARE(CardImage::rebuildPsv(source, std::nullopt, std::nullopt), source);
    const std::optional<QByteArray> rebuilt = CardImage::rebuildPsv(source, frame, block);
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->size(), 8324);
    QCOMPARE(rebuilt->left(90), source.left(90));
    // The frame passed in has 127 bytes but only its first 30 fit in the header. The 12 bytes
    // after them come from the source, like the first 90.
    QCOMPARE(rebuilt->mid(90, 30), frame.left(30));
    QCOMPARE(rebuilt->mid(120, 12), source.mid(120, 12));
    QCOMPARE(rebuilt->mid(132), block);
}

// The 132 header bytes must be there in every case. The source's block is needed only when no new
// one is given, so a bare header with a block is enough.
void TestCardImage::rebuildPsvNeedsTheSource_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("blockGiven");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("source-block-one-byte-short") << 8323 << false << false;
    QTest::newRow("header-only-with-new-block") << 132 << true << true;
    QTest::newRow("header-one-byte-short") << 131 << true << false;
}

void TestCardImage::rebuildPsvNeedsTheSource()
{
    QFETCH(int, size);
    QFETCH(bool, blockGiven);
    QFETCH(bool, rebuilt);
    std::optional<QByteArray> block;
    if (blockGiven)
        block = QByteArray(8192, '\x11');
    QCOMPARE(CardImage::rebuildPsv(randomBytes(size, 12), std::nullopt, block).has_value(), rebuilt);
}

// The data must be a whole number of blocks from 1 to 15, the most a card can hold. Unlike
// psvSlot(), which reads a longer file, a single byte too many is refused.
void TestCardImage::psvBlocks_data()
{
    QTest::addColumn<int>("dataSize"); // bytes after the 132-byte header
    QTest::addColumn<int>("blocks"); // -1: none
    QTest::newRow("one-block") << 8192 << 1;
    QTest::newRow("three-blocks") << 3 * 8192 << 3;
    QTest::newRow("fifteen-blocks") << 15 * 8192 << 15;
    QTest::newRow("sixteen-blocks") << 16 * 8192 << -1;
    QTest::newRow("one-byte-short") << 8191 << -1;
    QTest::newRow("a-block-and-a-byte") << 8193 << -1;
    QTest::newRow("header-only") << 0 << -1;
}

void TestCardImage::psvBlocks()
{
    QFETCH(int, dataSize);
    QFETCH(int, blocks);
    const QByteArray file = randomBytes(PsvHeaderSize + dataSize, 20);
    const std::optional<QList<QByteArray>> read = CardImage::psvBlocks(file);
    QCOMPARE(read.has_value(), blocks >= 0);
    if (!read)
        return;
    QCOMPARE(read->size(), blocks);
    for (int k = 0; k < blocks; ++k)
        QCOMPARE(read->at(k), file.mid(PsvHeaderSize + k * BlockSize, BlockSize));
}

void TestCardImage::formattedBlock0TailIsABlankCards()
{
    QFile blank(QStringLiteral(ORVANE_TEST_DATA "/cards/blank.mcd"));
    QVERIFY(blank.open(QIODevice::ReadOnly));
    // The .mcd file is a raw card with no header, so the block 0 offsets apply to the file
    // directly.
    QCOMPARE(formattedBlock0Tail().toHex(), blank.readAll().mid(Block0TailOffset, Block0TailSize).toHex());
}

// The first ten bytes of the input frame, before the name, are never trusted for the output:
// state, size and link are set from blockCount and first. Only a numbered save has its name
// changed, its last two digits becoming the slot index, so "FF0800" in slot 3 ends in "FF0803".
void TestCardImage::saveFrames_data()
{
    // Bytes 0 to 9 as a PS3 header lends them to a single save's frame; they mean nothing here.
    const QByteArray psvBytes = QByteArray::fromHex("00000020000003900000");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("blockCount");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QByteArray>("frames");
    QTest::newRow("other-game-one-block-name-kept")
        << psvBytes + "BASLUS-01105SYSTEM" << 4 << 1 << false << directoryFrame(0x51, "BASLUS-01105SYSTEM");
    QTest::newRow("ff8-numbered-for-block-4")
        << psvBytes + "BESLES-02080FF0800" << 3 << 1 << true << directoryFrame(0x51, "BESLES-02080FF0803");
    QTest::newRow("two-characters-name-kept")
        << psvBytes + "GS2-7" << 0 << 1 << false << directoryFrame(0x51, "GS2-7");
    // Slots 5, 6 and 7 are used: frame 5 links to 6, frame 6 to 7, and the last one has no link.
    // The size of the whole save, 3 * 8192, stands in the first frame alone.
    QTest::newRow("three-blocks-from-block-6") << psvBytes + "BISLPS-00688EKD2-1" << 5 << 3 << false
                                               << directoryFrame(0x51, "BISLPS-00688EKD2-1", 3 * 8192, 6)
            + directoryFrame(0x52, QByteArray(), 0, 7) + directoryFrame(0x53, QByteArray(), 0);
    // State 0xA1, size 1234 and link 9 must all be replaced. The name fills offsets 10 to 29, so
    // "xyz" at 40 lies 30 bytes after the start of the name: 20 characters and the 10 zeros
    // appended below.
    QByteArray longFrame = directoryFrame(0xA1, "BESCES-01237TEKKEN-3", 1234, 9).left(127);
    longFrame.replace(40, 3, "xyz");
    QTest::newRow("bytes-after-the-name-kept")
        << longFrame << 0 << 2 << false
        << directoryFrame(
               0x51, QByteArray("BESCES-01237TEKKEN-3").append(10, '\0').append("xyz"), 2 * 8192, 1)
            + directoryFrame(0x53, QByteArray(), 0);
}

void TestCardImage::saveFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, first);
    QFETCH(int, blockCount);
    QFETCH(bool, numbered);
    QFETCH(QByteArray, frames);
    QCOMPARE(CardImage::saveFrames(frame, first, blockCount, numbered).join().toHex(), frames.toHex());
}

void TestCardImage::newCardImagePlacesSavesOneAfterTheOther()
{
    const QList<QByteArray> two = { randomBytes(BlockSize, 21), randomBytes(BlockSize, 22) };
    const QList<QByteArray> one = { randomBytes(BlockSize, 23) };
    // Each save gives its frame, its blocks and whether its name is numbered. The first takes
    // slots 0 and 1, so the second lands in slot 2 and its name must end in "02".
    const std::optional<QByteArray> image
        = newCardImage({ { QByteArray(10, '\0') + "BASLUS-00001AIRCOMB", two, false },
            { QByteArray(10, '\0') + "BASLUS-00892FF0800", one, true } });
    QVERIFY(image);
    QCOMPARE(image->size(), CardSize);
    QCOMPARE(image->left(FrameSize), cardHeaderFrame());
    QCOMPARE(frameOf(*image, 0), directoryFrame(0x51, "BASLUS-00001AIRCOMB", 2 * 8192, 1));
    QCOMPARE(frameOf(*image, 1), directoryFrame(0x53, QByteArray(), 0));
    QCOMPARE(frameOf(*image, 2), directoryFrame(0x51, "BASLUS-00892FF0802"));
    QCOMPARE(blockOf(*image, 0), two[0]);
    QCOMPARE(blockOf(*image, 1), two[1]);
    QCOMPARE(blockOf(*image, 2), one[0]);
    // Unused slots get a free frame and a zeroed block, not the all-zero frames that cardImage()
    // would leave for slots it isn't given.
    for (int k = 3; k < SlotCount; ++k) {
        QCOMPARE(frameOf(*image, k), directoryFrame(0xA0, QByteArray(), 0));
        QCOMPARE(blockOf(*image, k), QByteArray(BlockSize, '\0'));
    }
    QCOMPARE(image->mid(Block0TailOffset, Block0TailSize), formattedBlock0Tail());
}

// The limit is on the sum of blocks, not on the number of saves: 5 + 10 fits, and one more makes
// 16 and gives no image. A save without a block is refused even though there is plenty of room.
void TestCardImage::newCardImageHoldsFifteenBlocks_data()
{
    QTest::addColumn<QList<int>>("blockCounts");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fifteen-one-block-saves") << QList<int>(15, 1) << true;
    QTest::newRow("five-and-ten-blocks") << QList<int> { 5, 10 } << true;
    QTest::newRow("one-block-too-many") << QList<int> { 5, 10, 1 } << false;
    QTest::newRow("sixteen-blocks") << QList<int> { 16 } << false;
    QTest::newRow("a-save-without-block") << QList<int> { 1, 0 } << false;
}

void TestCardImage::newCardImageHoldsFifteenBlocks()
{
    QFETCH(QList<int>, blockCounts);
    QFETCH(bool, fits);
    QList<NewCardSave> saves;
    for (int count : std::as_const(blockCounts))
        saves.append({ QByteArray(), QList<QByteArray>(count, QByteArray(BlockSize, 'x')), false });
    QCOMPARE(newCardImage(saves).has_value(), fits);
}

QTEST_APPLESS_MAIN(TestCardImage)
#include "tst_cardimage.moc"

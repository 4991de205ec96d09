#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "FileSizeLimit.h"
#include "LZS.h"
#include "PsSignature.h"
#include "PsnFacts.h"
#include "RecordingPrompts.h"
#include "RegularFile.h"
#include "SaveData.h"
#include "SaveIcon.h"
#include "Savecard.h"
#include "SavecardFixtures.h"
#include "records/MiscRecord.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace CardImage;

namespace {

using namespace SavecardFixtures;

// Data that is neither a save nor free: a continuation block.
QByteArray continuationBlock(quint32 seed)
{
    QByteArray block = randomBytes(8192, seed);
    block[0] = 'x';
    Bytes::setU16(block, MarkerOffset, 0);
    return block;
}

// Answers the properties dialog in export mode as a user choosing America and SLUSP00892: the
// copy of a PC save gets the frame the dialog builds, a one-block save in use under a name
// that ends with the slot's number.
bool chooseAmericaAndCode(SaveData *save)
{
    const QByteArray name
        = QByteArray("BASLUSP008920426") + QByteArray::number(save->id()).rightJustified(2, '0', true);
    save->setMCHeader(directoryFrame(0x51, name).left(30));
    return true;
}

// A card of every slot kind, as frames and blocks of a 131072-byte image.
struct MixedCard
{
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    QByteArray tail = randomBytes(6144, 77);

    MixedCard()
    {
        frames << directoryFrame(0x51, "BESLES-02080FF0800");
        blocks << ff8Block(0, frames.last(), 1);
        frames << directoryFrame(0x51, "BASLUS-00001AIRCOMB", 16384, 2);
        blocks << otherGameBlock("\x82\x60\x82\x68\x82\x71", 2, 2, 2);
        frames << directoryFrame(0x53, QByteArray(), 0);
        blocks << continuationBlock(3);
        frames << directoryFrame(0xA0);
        blocks << QByteArray(8192, '\0');
        frames << directoryFrame(0xA1, "BISLPS-01880FF0804");
        blocks << ff8Block(4, frames.last(), 5);
        frames << directoryFrame(0x51, "BESCES-00984GT");
        blocks << otherGameBlock("\x82\x66\x82\x73", 3, 1, 6);
        for (int k = 6; k < 15; ++k) {
            frames << directoryFrame(0xA0);
            blocks << randomBytes(8192, 100 + k);
        }
    }
    static QString expectedKinds() { return QStringLiteral("SOLFDOFFFFFFFFF"); }
    QByteArray image() const { return cardImage(frames, tail, blocks); }
};

QByteArray ownHeader(const QString &ext)
{
    const Savecard::Type type = cardTypeOfExtension(ext);
    QByteArray header = randomBytes(headerSize(type), 55);
    // The magic that names the container; every other byte is one the program must keep.
    const QByteArray magic = type == Savecard::VgsCard ? QByteArray("VgsM")
        : type == Savecard::GmeCard                    ? QByteArray("123-456-STD")
        : type == Savecard::VmpCard                    ? QByteArray("\0PMV", 4)
                                                       : QByteArray();
    header.replace(0, magic.size(), magic);
    if (type == Savecard::GmeCard) {
        header.replace(GmeHeadSize, GmeCommentSize,
            gmeCommentArea(QStringLiteral("Mon commentaire")).replace(20, 10, "not shown!"));
        header = withGmeDirectory(header, MixedCard().image());
    }
    return header;
}

// A PC save file of exactly size bytes with a correct length prefix: the stream of a save,
// then zeros that the decoder never reaches.
QByteArray pcSaveFileOfSize(const QByteArray &block, qint64 size)
{
    QByteArray file = pcSaveFile(block);
    file.resize(size, '\0');
    Bytes::setU32(file, 0, quint32(size - PcLengthSize));
    return file;
}

// A device that never ends, as /dev/zero, counting the bytes it gave.
class EndlessDevice : public QIODevice
{
public:
    EndlessDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 given = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        std::memset(data, 0, size_t(maxSize));
        given += maxSize;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// A buffer that says it is empty, as a file of /proc does.
class SizeLessBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    qint64 size() const override { return 0; }
};

// Puts at path what the row names: a named pipe, or a link to an endless device.
bool makeSpecialFile(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

QString notRegularText(const QString &path)
{
    return QStringLiteral(
        "Ce n'est pas un fichier ordinaire (c'est un tube, un périphérique ou une socket) : "
        "il ne peut pas être ouvert.\n%1")
        .arg(path);
}

// The comment area of a GME file as DexDrive writes it: a comment for each block.
QByteArray commentOfEveryBlock()
{
    QByteArray area;
    for (int k = 1; k <= SlotCount; ++k)
        area += Bytes::fitted("Commentaire du bloc " + QByteArray::number(k), GmeBlockCommentSize);
    return area;
}

// The copy of MixedCard's directory in a GME head: each block's state at byte 22 + k, the
// low byte of its next-block link at byte 38 + k.
const QByteArray MixedCardStates = QByteArray::fromHex("515153a0a151a0a0a0a0a0a0a0a0a0");
const QByteArray MixedCardLinks = QByteArray::fromHex("ff02ffffffffffffffffffffffffff");

// A folder in which no file can be created, renamed or replaced, until it is dropped.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path)
        : path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (canCreateIn(path)) {
            // Permissions do not stop the superuser; the immutable attribute does.
            immutable = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path }) == 0;
        }
        locked = !canCreateIn(path);
    }
    ~LockedFolder()
    {
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isLocked() const { return locked; }

private:
    static bool canCreateIn(const QString &folder)
    {
        QFile probe(folder + QStringLiteral("/probe"));
        const bool created = probe.open(QIODevice::WriteOnly);
        if (created)
            probe.remove();
        return created;
    }
    QString path;
    bool immutable = false;
    bool locked = false;
};

// One row "<source>-to-<target>" for every pair of names.
void addConversionRows(const QStringList &sources, const QStringList &targets)
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    for (const QString &source : sources) {
        for (const QString &target : targets) {
            const QByteArray row = (source + QStringLiteral("-to-") + target).toLatin1();
            QTest::newRow(row.constData()) << source << target;
        }
    }
}

// Writes slot 0 or the whole card to target with the writer the row names.
bool runWriter(Savecard &card, const QString &writer, const QString &target)
{
    if (writer == QLatin1String("sauver-in-place"))
        return card.sauver();
    if (writer == QLatin1String("sauver-as"))
        return card.sauver(target);
    if (writer == QLatin1String("savePC"))
        return card.savePC(0, target);
    return card.exportCard({ 0 }, target);
}

QString cannotReplaceText(const QString &path)
{
    return QStringLiteral("Impossible de supprimer le fichier !\n%1\nÉchec de la sauvegarde.\n"
                          "Vérifiez que le fichier n'est pas utilisé par un autre programme.")
        .arg(path);
}

const QString SaveFailed = QStringLiteral("Échec de la sauvegarde.");

// A file with its seed and signature zeroed, if its container has them: what a writer signs.
QByteArray withoutSignature(const QByteArray &file, Savecard::Type type)
{
    if (type == Savecard::VmpCard)
        return PsnFacts::withoutVmpSignature(file);
    if (type == Savecard::PsvSave)
        return PsnFacts::withoutPsvSignature(file);
    return file;
}

// Whether a written file is signed as the consoles expect, for a container that must be.
bool signedIfItMustBe(const QByteArray &file, Savecard::Type type)
{
    if (type == Savecard::VmpCard)
        return PsnFacts::vmpVerifies(file);
    if (type == Savecard::PsvSave)
        return PsnFacts::psvVerifies(file);
    return true;
}

const QString TooLargeForACard = QStringLiteral(
    "La sauvegarde occupe plus de 15 blocs : elle ne tient pas sur une carte mémoire et n'est pas exportée.");

QByteArray realCard(const QString &file)
{
    return readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + file);
}

// A single save of these blocks under a directory name, as a PS3 writes it, signed.
QByteArray psvOf(const QByteArray &directoryName, const QByteArrayList &blocks)
{
    QByteArray file = PsnFacts::oneBlockPsvHeader(directoryName);
    Bytes::setU32(file, 0x40, quint32(blocks.size()) * 8192);
    Bytes::setU32(file, 0x5C, quint32(blocks.size()) * 8192);
    for (const QByteArray &block : blocks)
        file += block;
    PsSignature::signPsv(file);
    return file;
}

// A file signed with a seed the program would not choose, as another tool signs it.
QByteArray signedWithRandomSeed(QByteArray file, Savecard::Type type)
{
    const int seedOffset = type == Savecard::VmpCard ? 0x0C : 0x08;
    const int signatureOffset = type == Savecard::VmpCard ? 0x20 : 0x1C;
    file.replace(seedOffset, 20, randomBytes(20, 60));
    file.replace(signatureOffset, 20, PsnFacts::signature(file, seedOffset, signatureOffset));
    return file;
}

} // namespace

class TestSavecard : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void fixtureCards_data();
    void fixtureCards();
    void containersReadAndRewriteInPlace_data();
    void containersReadAndRewriteInPlace();
    void convertBetweenCards_data();
    void convertBetweenCards();
    void cardSlotToPcSave();
    void deletedFF8SaveInSlotOne();
    void continuationBlockIsNeverAnFF8Save_data();
    void continuationBlockIsNeverAnFF8Save();
    void readingMessages_data();
    void readingMessages();
    void gmeCutAfterItsLastUsedBlock_data();
    void gmeCutAfterItsLastUsedBlock();
    void gmeCutInsideItsSaves();
    void contentWinsOverName_data();
    void contentWinsOverName();
    void damagedHeaderOpensAndIsRewrittenSound_data();
    void damagedHeaderOpensAndIsRewrittenSound();
    void unsignedFilesWarnOnOpening_data();
    void unsignedFilesWarnOnOpening();

    void psvRewriteAndExport();
    void psvOfAnotherGameKeepsItsBlockOnExport();
    void psvFrameChangeIsWritten();
    void pcFileReadAndRewrite();
    void pcFileWithWrongLengthIsOneInvalidSlot();
    void pcFileSizeLimit_data();
    void pcFileSizeLimit();
    void readAtMostStopsPastTheLimit_data();
    void readAtMostStopsPastTheLimit();
    void readAtMostReadsPastTheSizeTold_data();
    void readAtMostReadsPastTheSizeTold();
    void pipeOrDeviceIsRefused_data();
    void pipeOrDeviceIsRefused();
    void pipeOrDeviceInPcFolderIsInvalidSlot();
    void slotWithoutSaveIsNotWritten();
    void pcFileExportCancelled();
    void singleSaveToEveryCard_data();
    void singleSaveToEveryCard();
    void pcFolderHoldingOnlyItsThirdFile();
    void pcFolderExportSlotsThreeAndSeven();
    void pcFolderSavesOneSlotInItsFile();
    void pcTypesAreNotWrittenBySauver();

    void gmeCommentKeptInPlace();
    void gmeCommentAskedUnderNewName();
    void gmeUnderAnotherNameKeepsEveryBlockComment();
    void gmeHeadDirectoryRebuiltOnEveryWrite_data();
    void gmeHeadDirectoryRebuiltOnEveryWrite();
    void gmeCommentCancelledLeavesTarget_data();
    void gmeCommentCancelledLeavesTarget();

    void targetThatCannotBeReplaced_data();
    void targetThatCannotBeReplaced();
    void diskFullWhileWriting_data();
    void diskFullWhileWriting();
    void sourceThatShrankBeforeSaving_data();
    void sourceThatShrankBeforeSaving();

    void notificationGuard();
    void notificationTexts_data();
    void notificationTexts();
    void watcherSeesOthersButNotOwnWrites();
    void watcherFollowsAFileReplacedByRenaming();
    void noWatchWhenNobodyIsTold();

    void cardSavedAsVmpVerifies_data();
    void cardSavedAsVmpVerifies();
    void slotExportedAsPsvVerifies_data();
    void slotExportedAsPsvVerifies();
    void psvExportThatWritesNothing_data();
    void psvExportThatWritesNothing();
    void psvNameRefusedByTheOtherWriters_data();
    void psvNameRefusedByTheOtherWriters();
    void unsignedPsvIsSignedOnTheNextSave();
    void longerPsvKeepsEveryBlock();
    void psvTooLargeForACardIsNotRewritten();
    void unchangedSignedFileKeepsItsSignature_data();
    void unchangedSignedFileKeepsItsSignature();

    void psvExportedWholeIntoACard_data();
    void psvExportedWholeIntoACard();
    void psvThatDoesNotFitIsNotExported_data();
    void psvThatDoesNotFitIsNotExported();
    void writtenTitlesCountAtTheFrameRate_data();
    void writtenTitlesCountAtTheFrameRate();
    void frameChangeIsWrittenByTheCardsSave_data();
    void frameChangeIsWrittenByTheCardsSave();
    void exportPCWritesTheSlot();
    void exportPCReplacesOldFile();
    void exportPCFailureKeepsOldFile_data();
    void exportPCFailureKeepsOldFile();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSavecard::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestSavecard::fixtureCards_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expectedKinds");
    QTest::addColumn<QString>("iconFrames"); // per slot, '-' where there is no icon
    QTest::addColumn<int>("titledSlot");
    QTest::addColumn<QString>("title");
    QTest::newRow("MemoryCard2-1") << "MemoryCard2-1.mcd"
                                   << "OLLLLOLOOOOOOOO"
                                   << "1----1-11111111" << 7
                                   << QStringLiteral(
                                          "［ＴＥＫＫＥＮ　３］　　５　ＣＨＡＲＡＣＴＥＲＳ　ＬＥＦＴ！");
    QTest::newRow("m1") << "m1.mcd"
                        << "OOOOOOLLOOOLLOF"
                        << "313133--311--3-" << 0 << QStringLiteral("おーちゃんのお絵かきロジック");
    QTest::newRow("blank") << "blank.mcd"
                           << "FFFFFFFFFFFFFFF"
                           << "---------------" << 0 << QString();
    QTest::newRow("epsxe000") << "epsxe000.mcr"
                              << "OOOOOOOFFFFFFFF"
                              << "1111332--------" << 6
                              << QStringLiteral("ＴＨＰＳ２　ＣＡＲＥＥＲー　ＣＡＲＥＥＲ　Ａ");
}

void TestSavecard::fixtureCards()
{
    QFETCH(QString, file);
    QFETCH(QString, expectedKinds);
    QFETCH(QString, iconFrames);
    QFETCH(int, titledSlot);
    QFETCH(QString, title);
    RecordingPrompts prompts;
    const QByteArray original = readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + file);
    QCOMPARE(original.size(), 131072);
    QVERIFY(writeAll(path(file), original));

    Savecard card(path(file), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(card.type(), Savecard::PsCard);
    QCOMPARE(card.getSaves().size(), 15);
    QCOMPARE(kinds(card.getSaves()), expectedKinds);
    for (int k = 0; k < 15; ++k) {
        SaveData *save = card.getSaves().at(k);
        QCOMPARE(save->id(), k);
        const int frames = iconFrames.at(k) == QLatin1Char('-') ? 0 : iconFrames.at(k).digitValue();
        QCOMPARE(save->getIcon().save().size(), frames ? 32 + 128 * frames : 0);
    }
    QCOMPARE(card.getSaves().at(titledSlot)->title(), title);

    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(file)), original);
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::containersReadAndRewriteInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::newRow("raw-mcr") << "card.mcr" << int(Savecard::PsCard);
    QTest::newRow("raw-upper-case-SAVE.MCR") << "SAVE.MCR" << int(Savecard::PsCard);
    QTest::newRow("raw-ddf") << "card.ddf" << int(Savecard::PsCard);
    QTest::newRow("raw-psm") << "card.psm" << int(Savecard::PsCard);
    QTest::newRow("raw-srm") << "card.srm" << int(Savecard::PsCard);
    QTest::newRow("raw-bin") << "card.bin" << int(Savecard::PsCard);
    QTest::newRow("raw-vm1") << "card.vm1" << int(Savecard::PsCard);
    QTest::newRow("raw-vmc") << "card.vmc" << int(Savecard::PsCard);
    QTest::newRow("raw-sav") << "card.sav" << int(Savecard::PsCard);
    QTest::newRow("vgs") << "card.vgs" << int(Savecard::VgsCard);
    QTest::newRow("mem") << "card.mem" << int(Savecard::VgsCard);
    QTest::newRow("gme") << "card.gme" << int(Savecard::GmeCard);
    QTest::newRow("vmp") << "card.vmp" << int(Savecard::VmpCard);
}

void TestSavecard::containersReadAndRewriteInPlace()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    RecordingPrompts prompts;
    const MixedCard mixed;
    const QByteArray original = ownHeader(extension(file)) + mixed.image() + QByteArray("after the image");
    QVERIFY(writeAll(path(file), original));

    Savecard card(path(file), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(int(card.type()), type);
    QCOMPARE(card.path(), path(file));
    QCOMPARE(card.dirname(), dir->path() + QLatin1Char('/'));
    QCOMPARE(card.name(), file);
    QCOMPARE(kinds(card.getSaves()), MixedCard::expectedKinds());
    QCOMPARE(card.getSaves().at(0)->getGameData(), gameDataOf(mixed.blocks[0]));
    QCOMPARE(card.getSaves().at(4)->getGameData(), gameDataOf(mixed.blocks[4]));
    QCOMPARE(card.getSaves().at(1)->getIcon().save().size(), 32 + 2 * 128);
    QCOMPARE(card.getSaves().at(5)->getIcon().save().size(), 32 + 3 * 128);
    QCOMPARE(card.getSaves().at(1)->getMCHeader(), mixed.frames[1].left(127));

    QVERIFY(card.sauver());
    const QByteArray written = readAll(path(file));
    QVERIFY(signedIfItMustBe(written, Savecard::Type(type)));
    QCOMPARE(withoutSignature(written, Savecard::Type(type)),
        withoutSignature(original.left(headerSize(Savecard::Type(type)) + CardSize), Savecard::Type(type)));
    QVERIFY(prompts.commentsAsked.isEmpty());
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::convertBetweenCards_data()
{
    addConversionRows({ QStringLiteral("a.mcr"), QStringLiteral("a.vgs"), QStringLiteral("a.gme"),
                          QStringLiteral("a.vmp") },
        { QStringLiteral("b.mcd"), QStringLiteral("b.mem"), QStringLiteral("b.gme"), QStringLiteral("b.vmp"),
            QStringLiteral("b") });
}

void TestSavecard::convertBetweenCards()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Converti");
    const MixedCard mixed;
    const QByteArray sourceHeader = ownHeader(extension(source));
    QVERIFY(writeAll(path(source), sourceHeader + mixed.image()));
    Savecard card(path(source), prompts);
    QVERIFY(card.isOk());

    QVERIFY(card.sauver(path(target)));
    const Savecard::Type sourceType = card.type();
    const Savecard::Type targetType = cardTypeOfExtension(extension(target));
    QByteArray expectedHeader;
    if (targetType == Savecard::GmeCard) {
        expectedHeader = (sourceType == Savecard::GmeCard ? sourceHeader.left(64)
                                                          : withGmeDirectory(gmeTemplate(), mixed.image()))
            + gmeCommentArea(QStringLiteral("Converti"), sourceHeader.mid(64));
        QCOMPARE(prompts.commentsAsked,
            QStringList(sourceType == Savecard::GmeCard ? QStringLiteral("Mon commentaire") : QString()));
    } else {
        QVERIFY(prompts.commentsAsked.isEmpty());
        if (targetType == sourceType)
            expectedHeader = sourceHeader;
        else if (targetType == Savecard::VgsCard)
            expectedHeader = vgsTemplate();
        else if (targetType == Savecard::VmpCard)
            expectedHeader = vmpTemplate();
    }
    const QByteArray written = readAll(path(target));
    QCOMPARE(written.size(), expectedHeader.size() + CardSize);
    QVERIFY(signedIfItMustBe(written, targetType));
    QCOMPARE(withoutSignature(written, targetType).left(expectedHeader.size()),
        withoutSignature(expectedHeader, targetType));
    QCOMPARE(written.mid(expectedHeader.size()), mixed.image());

    if (target.contains(QLatin1Char('.'))) {
        Savecard copy(path(target), prompts);
        QVERIFY(copy.isOk());
        QCOMPARE(kinds(copy.getSaves()), MixedCard::expectedKinds());
        QCOMPARE(copy.getSaves().at(0)->getGameData(), gameDataOf(mixed.blocks[0]));
    }
}

void TestSavecard::cardSlotToPcSave()
{
    RecordingPrompts prompts;
    const MixedCard mixed;
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), mixed.image()));
    Savecard card(path(QStringLiteral("a.mcr")), prompts);
    QVERIFY(card.savePC(0, path(QStringLiteral("save07"))));
    Savecard pc(path(QStringLiteral("save07")), prompts);
    QCOMPARE(pc.type(), Savecard::PcFile);
    QCOMPARE(kinds(pc.getSaves()), QStringLiteral("S"));
    QCOMPARE(pc.getSaves().at(0)->getGameData(), gameDataOf(mixed.blocks[0]));
    QVERIFY(!card.savePC(15, path(QStringLiteral("save08"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("save08"))));
}

void TestSavecard::deletedFF8SaveInSlotOne()
{
    RecordingPrompts prompts;
    MixedCard mixed;
    mixed.frames[0] = directoryFrame(0xA1, "BESLES-02080FF0800");
    QVERIFY(writeAll(path(QStringLiteral("a.mcd")), mixed.image()));
    Savecard card(path(QStringLiteral("a.mcd")), prompts);
    SaveData *first = card.getSaves().at(0);
    QVERIFY(first->isFF8());
    QVERIFY(first->isFree());
    QCOMPARE(first->getGameData(), gameDataOf(mixed.blocks[0]));
}

void TestSavecard::continuationBlockIsNeverAnFF8Save_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("MemoryCard2-1-second-of-five") << "MemoryCard2-1.mcd" << 1 << false;
    QTest::newRow("MemoryCard2-1-last-of-five") << "MemoryCard2-1.mcd" << 4 << false;
    QTest::newRow("MemoryCard2-1-last-of-two") << "MemoryCard2-1.mcd" << 6 << false;
    QTest::newRow("m1-second-of-three") << "m1.mcd" << 6 << false;
    QTest::newRow("m1-last-of-three") << "m1.mcd" << 12 << false;
    QTest::newRow("m1-deleted-second-of-three") << "m1.mcd" << 11 << true;
}

// A continuation block whose data happens to start with "SC" and hold FF 08 at the marker is
// still the data of another game's save: read as such, and written back as it was.
void TestSavecard::continuationBlockIsNeverAnFF8Save()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(bool, deleted);
    RecordingPrompts prompts;
    QByteArray card = readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + file);
    const int block = (row + 1) * BlockSize;
    card.replace(block, 2, "SC");
    Bytes::setU16(card, block + MarkerOffset, 0x08FF);
    const int frame = DirectoryOffset + row * FrameSize;
    if (deleted) {
        Bytes::setU8(card, frame, quint8(0xA0 | (card.at(frame) & 0x0F)));
        quint8 check = 0;
        for (int i = 0; i < 127; ++i)
            check ^= quint8(card.at(frame + i));
        Bytes::setU8(card, frame + 127, check);
    }
    QVERIFY(writeAll(path(file), card));

    Savecard opened(path(file), prompts);
    const SaveData *save = opened.getSaves().at(row);
    QVERIFY(!save->isFF8());
    QVERIFY(save->getSlotHeader().isEmpty());
    QVERIFY(opened.sauver());
    QCOMPARE(readAll(path(file)), card);
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::readingMessages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // null: no file; "dir": a folder of that name
    QTest::addColumn<QString>("message"); // %1 stands for the path
    QTest::newRow("card-gone") << "gone.mcr" << QByteArray() << "Le fichier n'existe plus.\n%1";
    QTest::newRow("psv-gone") << "gone.psv" << QByteArray() << "Le fichier n'existe plus.\n%1";
    QTest::newRow("card-unreadable") << "folder.mcr" << QByteArray("dir")
                                     << "Le fichier est protégé en lecture.";
    QTest::newRow("gme-one-byte-short")
        << "short.gme" << QByteArray(3904 + 131072 - 1, '\0') << "Fichier trop court";
    QTest::newRow("gme-header-only") << "short.gme" << QByteArray(3904, '\0') << "Fichier trop court";
    QTest::newRow("gme-cut-inside-a-block")
        << "short.gme" << QByteArray(3904 + 3 * 8192 + 100, '\0') << "Fichier trop court";
    QTest::newRow("raw-empty") << "empty.mcr" << QByteArray("") << "Fichier trop court";
    QTest::newRow("psv-8323-bytes") << "short.psv" << QByteArray(8323, '\0') << "Fichier invalide";
    QTest::newRow("save.gme.bak") << "save.gme.bak" << QByteArray(3904 + 131072, '\0')
                                  << "Fichier de type inconnu";
    QByteArray ps2Psv(PsvFileSize, '\0');
    ps2Psv.replace(0, 4, QByteArray("\0VSP", 4));
    Bytes::setU32(ps2Psv, 0x3C, 2);
    const QString ps2Refused = QStringLiteral(
        "Ce fichier PSV contient une sauvegarde PlayStation 2 : seules les sauvegardes PlayStation peuvent "
        "être ouvertes.");
    QTest::newRow("ps2-psv") << "BASLUS-00001.psv" << ps2Psv << ps2Refused;
    QTest::newRow("ps2-psv-named-as-a-card") << "card.mcr" << ps2Psv << ps2Refused;
    // An MCS by its name, cut one byte inside its block.
    QTest::newRow("mcs-single-save-cut")
        << "save.mcs" << QByteArray(128 + 8192 - 1, 'Q')
        << "Ce fichier, une sauvegarde MCS (PSXGameEdit), est tronqué : ses 8319 "
           "octets ne sont pas un en-tête de 128 octets suivi de blocs entiers "
           "de 8192 octets.";
}

void TestSavecard::gmeCutAfterItsLastUsedBlock_data()
{
    QTest::addColumn<int>("heldBlocks"); // block 0 included
    QTest::addColumn<QString>("kinds");
    QTest::newRow("empty-card") << 1 << "FFFFFFFFFFFFFFF";
    QTest::newRow("one-block-save") << 2 << "SFFFFFFFFFFFFFF";
    QTest::newRow("mixed-card") << 7 << "SOLFDOFFFFFFFFF";
}

void TestSavecard::gmeCutAfterItsLastUsedBlock()
{
    QFETCH(int, heldBlocks);
    QFETCH(QString, kinds);
    RecordingPrompts prompts;
    MixedCard mixed;
    if (kinds.startsWith(QLatin1Char('F')))
        mixed.frames[0] = directoryFrame(0xA0);
    if (heldBlocks <= 2) {
        for (int k = 1; k < 15; ++k)
            mixed.frames[k] = directoryFrame(0xA0);
    }
    const QByteArray image = mixed.image();
    const QByteArray header = ownHeader(QStringLiteral("gme"));
    const QByteArray held = header + image.left(heldBlocks * BlockSize);
    QVERIFY(writeAll(path(QStringLiteral("short.gme")), held));

    Savecard card(path(QStringLiteral("short.gme")), prompts);
    QVERIFY(card.isOk());
    QVERIFY(prompts.warnings.isEmpty());
    QCOMPARE(::kinds(card.getSaves()), kinds);
    // A missing block reads as a free one: zeros.
    QCOMPARE(card.getSaves().at(14)->isFree(), true);

    QVERIFY(card.sauver());
    QByteArray full = header + image.left(heldBlocks * BlockSize);
    full.resize(GmeHeaderSize + CardSize, '\0');
    setGmeDirectory(full);
    QCOMPARE(readAll(path(QStringLiteral("short.gme"))), full);
}

void TestSavecard::gmeCutInsideItsSaves()
{
    RecordingPrompts prompts;
    const MixedCard mixed;
    // Blocks 0 to 2: the two-block save of slots 2 and 3 loses its second block, the save of
    // slot 6 its only one.
    const QByteArray held = ownHeader(QStringLiteral("gme")) + mixed.image().left(3 * BlockSize);
    QVERIFY(writeAll(path(QStringLiteral("cut.gme")), held));

    Savecard card(path(QStringLiteral("cut.gme")), prompts);
    QVERIFY(card.isOk());
    const QString cutText = QStringLiteral(
        "Le fichier s'arrête avant la fin des sauvegardes des blocs 2, 3, 6 : elles sont incomplètes et ne "
        "peuvent pas être enregistrées.");
    QCOMPARE(prompts.warningTexts(), QStringList(cutText));
    // The continuation of the cut save is shown as its linked block.
    QCOMPARE(::kinds(card.getSaves()).left(3), QStringLiteral("SIL"));
    QCOMPARE(::kinds(card.getSaves()).at(5), QLatin1Char('I'));
    QCOMPARE(card.getSaves().at(0)->getGameData(), gameDataOf(mixed.blocks[0]));

    // Never written back half: the file stays as it is.
    prompts.warnings.clear();
    QVERIFY(!card.sauver());
    QVERIFY(!card.sauver(path(QStringLiteral("whole.gme"))));
    QCOMPARE(prompts.warningTexts(), QStringList({ cutText, cutText }));
    QCOMPARE(readAll(path(QStringLiteral("cut.gme"))), held);
    QVERIFY(!QFile::exists(path(QStringLiteral("whole.gme"))));
}

void TestSavecard::contentWinsOverName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("warning"); // empty: none
    const QByteArray raw = MixedCard().image();
    const QByteArray gme = ownHeader(QStringLiteral("gme")) + raw;
    const QString named = QStringLiteral("Malgré son extension, ce fichier est %1 : il est ouvert et sera "
                                         "enregistré comme tel, sous son nom.");
    QTest::newRow("raw-named-gme") << "card.gme" << raw << int(Savecard::PsCard)
                                   << named.arg(QStringLiteral("une carte mémoire brute"));
    QTest::newRow("gme-named-mcr") << "card.mcr" << gme << int(Savecard::GmeCard)
                                   << named.arg(QStringLiteral("une carte mémoire GME (DexDrive)"));
    QTest::newRow("gme-named-srm") << "card.srm" << gme << int(Savecard::GmeCard)
                                   << named.arg(QStringLiteral("une carte mémoire GME (DexDrive)"));
    QTest::newRow("raw-named-xyz") << "card.xyz" << raw << int(Savecard::PsCard) << QString();
    QTest::newRow("raw-without-extension") << "card" << raw << int(Savecard::PsCard) << QString();
}

void TestSavecard::contentWinsOverName()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(int, type);
    QFETCH(QString, warning);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(file), contents));

    Savecard card(path(file), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(int(card.type()), type);
    QCOMPARE(kinds(card.getSaves()), MixedCard::expectedKinds());
    QCOMPARE(prompts.warningTexts(), warning.isEmpty() ? QStringList() : QStringList(warning));

    // Saved in place, the file stays the container it is, under its own name.
    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(file)), contents);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList(file));
}

void TestSavecard::damagedHeaderOpensAndIsRewrittenSound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("described");
    QTest::newRow("gme") << "card.gme" << int(Savecard::GmeCard) << "une carte mémoire GME (DexDrive)";
    QTest::newRow("vgs") << "card.vgs" << int(Savecard::VgsCard) << "une carte mémoire VGS";
    QTest::newRow("vmp") << "card.vmp" << int(Savecard::VmpCard) << "une carte mémoire VMP (PSP, PS Vita)";
    QTest::newRow("gme-named-raw") << "card.mcr" << int(Savecard::GmeCard)
                                   << "une carte mémoire GME (DexDrive)";
}

void TestSavecard::damagedHeaderOpensAndIsRewrittenSound()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(QString, described);
    const Savecard::Type container = Savecard::Type(type);
    const int size = headerSize(container);
    RecordingPrompts prompts;
    const MixedCard mixed;
    // Its magic gone, the rest of the header as garbled as the magic.
    QByteArray header = randomBytes(size, 71);
    header.replace(0, 2, "xx");
    const QByteArray comments = gmeCommentArea(QStringLiteral("Mon commentaire"));
    if (container == Savecard::GmeCard)
        header.replace(GmeHeadSize, GmeCommentSize, comments);
    QVERIFY(writeAll(path(file), header + mixed.image()));

    Savecard card(path(file), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(int(card.type()), type);
    QCOMPARE(kinds(card.getSaves()), MixedCard::expectedKinds());
    QVERIFY(prompts.warningTexts().contains(
        QStringLiteral("L'en-tête de %1 est endommagé : la carte qu'il contient est ouverte, et un en-tête "
                       "sain sera écrit au prochain enregistrement.")
            .arg(described)));

    QVERIFY(card.sauver());
    const QByteArray written = readAll(path(file));
    QCOMPARE(written.size(), header.size() + CardSize);
    QCOMPARE(written.mid(size), mixed.image());
    QVERIFY(signedIfItMustBe(written, container));
    QByteArray sound = CardImage::containerHeader(container, QByteArray(), comments) + mixed.image();
    if (container == Savecard::GmeCard)
        setGmeDirectory(sound);
    QCOMPARE(withoutSignature(written, container), withoutSignature(sound, container));

    prompts.warnings.clear();
    Savecard reopened(path(file), prompts);
    QVERIFY(reopened.isOk());
    // Sound now; a GME under a raw card's name still says what it is.
    for (const RecordingPrompts::Box &box : std::as_const(prompts.warnings))
        QVERIFY(box.title != QStringLiteral("En-tête endommagé"));
    QCOMPARE(prompts.warnings.size(), extension(file) == QLatin1String("mcr") ? 1 : 0);
}

void TestSavecard::readingMessages()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    RecordingPrompts prompts;
    if (contents == "dir")
        QVERIFY(QDir(dir->path()).mkdir(file));
    else if (!contents.isNull())
        QVERIFY(writeAll(path(file), contents));

    Savecard card(path(file), prompts);
    QVERIFY(!card.isOk());
    QCOMPARE(card.getSaves().size(), 0);
    QVERIFY(card.getSaves().isEmpty());
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
    QCOMPARE(
        prompts.warnings[0].text, message.contains(QLatin1String("%1")) ? message.arg(path(file)) : message);
}

void TestSavecard::unsignedFilesWarnOnOpening_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("told");
    QByteArray vmp = vmpTemplate() + QByteArray(131072, '\0');
    QTest::newRow("vmp-with-zero-signature") << "card.vmp" << vmp << true << true;
    PsSignature::signVmp(vmp);
    QTest::newRow("vmp-signed") << "card.vmp" << vmp << true << false;
    QTest::newRow("vmp-signed-with-bytes-after-the-card") << "card.vmp" << vmp + "x" << true << true;
    QTest::newRow("vmp-failed-says-only-its-error") << "card.vmp" << QByteArray(100, '\0') << false << false;
    QByteArray psv(8324, '\0');
    QTest::newRow("psv-with-zero-signature") << "save.psv" << psv << true << true;
    PsSignature::signPsv(psv);
    QTest::newRow("psv-signed") << "save.PSV" << psv << true << false;
    QTest::newRow("psv-failed-says-only-its-error") << "save.PSV" << QByteArray(8323, '\0') << false << false;
    QTest::newRow("gme-not-signed") << "card.gme" << QByteArray(3904 + 131072, '\0') << true << false;
}

void TestSavecard::unsignedFilesWarnOnOpening()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(bool, ok);
    QFETCH(bool, told);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(file), contents));
    Savecard card(path(file), prompts);
    QCOMPARE(card.isOk(), ok);
    QCOMPARE(prompts.warnings.size(), ok ? 0 : 1);
    QCOMPARE(prompts.informations.size(), told ? 1 : 0);
    if (told) {
        QCOMPARE(prompts.informations[0].title, QStringLiteral("Signature invalide"));
        QCOMPARE(prompts.informations[0].text,
            QStringLiteral("La signature de ce fichier %1 ne correspond pas à son contenu : une PSP, "
                           "une PS Vita ou une PS3 le refuserait.\nElle sera recalculée au prochain "
                           "enregistrement.")
                .arg(extension(file).toUpper()));
    }
}

void TestSavecard::psvRewriteAndExport()
{
    RecordingPrompts prompts;
    const QByteArray psvFrame = directoryFrame(0x51, "BASLUS-00892FF0805");
    const QByteArray block = ff8Block(0, psvFrame.left(30), 9);
    QByteArray original = randomBytes(132, 10) + block;
    original.replace(90, 30, psvFrame.left(30));
    QVERIFY(writeAll(path(QStringLiteral("BASLUS.psv")), original));

    Savecard card(path(QStringLiteral("BASLUS.psv")), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(card.type(), Savecard::PsvSave);
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("S"));
    QCOMPARE(card.getSaves().at(0)->getMCHeader(), psvFrame.left(30));

    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("BASLUS.psv")));
    QVERIFY(signedIfItMustBe(rewritten, Savecard::PsvSave));
    QCOMPARE(withoutSignature(rewritten, Savecard::PsvSave), withoutSignature(original, Savecard::PsvSave));
    QVERIFY(card.sauver(path(QStringLiteral("copy.psv"))));
    QCOMPARE(readAll(path(QStringLiteral("copy.psv"))), rewritten);

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("one.mcr"))));
    QCOMPARE(prompts.exportHeaderCalls, 0);
    const QByteArray exported = readAll(path(QStringLiteral("one.mcr")));
    QCOMPARE(exported.size(), CardSize);
    // The frame of the single save, numbered for its place on the card.
    QCOMPARE(exported.mid(128, 128), directoryFrame(0x51, "BASLUS-00892FF0800"));
    QCOMPARE(card.getSaves().at(0)->getMCHeader(), psvFrame.left(30));
    QCOMPARE(exported.mid(8192, 8192), card.getSaves().at(0)->save());
    for (int k = 1; k < 15; ++k) {
        QCOMPARE(exported.mid(128 + 128 * k, 128), freeFrame());
        QCOMPARE(exported.mid(8192 * (k + 1), 8192), QByteArray(8192, '\0'));
    }
    QCOMPARE(exported.mid(2048, 6144), realCard(QStringLiteral("blank.mcd")).mid(2048, 6144));

    Savecard readBack(path(QStringLiteral("one.mcr")), prompts);
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SFFFFFFFFFFFFFF"));
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameDataOf(block));

    QVERIFY(card.savePC(0, path(QStringLiteral("save05"))));
    Savecard pc(path(QStringLiteral("save05")), prompts);
    QCOMPARE(kinds(pc.getSaves()), QStringLiteral("S"));
    QCOMPARE(pc.getSaves().at(0)->getGameData(), gameDataOf(block));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::psvOfAnotherGameKeepsItsBlockOnExport()
{
    RecordingPrompts prompts;
    const QByteArray block = otherGameBlock("\x82\x60", 1, 1, 12);
    QByteArray original = randomBytes(132, 13) + block;
    original.replace(90, 30, directoryFrame(0x51, "BASLUS-00001AIRCOMB").left(30));
    QVERIFY(writeAll(path(QStringLiteral("other.psv")), original));
    Savecard card(path(QStringLiteral("other.psv")), prompts);
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("O"));

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("other.mcr"))));
    QCOMPARE(readAll(path(QStringLiteral("other.mcr"))).mid(8192, 8192), block);
    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("other.psv")));
    QVERIFY(signedIfItMustBe(rewritten, Savecard::PsvSave));
    QCOMPARE(withoutSignature(rewritten, Savecard::PsvSave), withoutSignature(original, Savecard::PsvSave));
}

void TestSavecard::psvFrameChangeIsWritten()
{
    RecordingPrompts prompts;
    QByteArray original
        = randomBytes(132, 14) + ff8Block(0, directoryFrame(0x51, "BESLES-02080FF0800").left(30), 15);
    original.replace(90, 30, directoryFrame(0x51, "BESLES-02080FF0800").left(30));
    QVERIFY(writeAll(path(QStringLiteral("a.psv")), original));
    Savecard card(path(QStringLiteral("a.psv")), prompts);
    QByteArray changed = card.getSaves().at(0)->getMCHeader();
    changed[0] = char(0xA1);
    card.getSaves().at(0)->setMCHeader(changed);

    QVERIFY(card.sauver());
    const QByteArray written = readAll(path(QStringLiteral("a.psv")));
    QCOMPARE(written.mid(90, 30), changed);
    QVERIFY(signedIfItMustBe(written, Savecard::PsvSave));
    QCOMPARE(withoutSignature(written, Savecard::PsvSave).left(90),
        withoutSignature(original, Savecard::PsvSave).left(90));
    QCOMPARE(written.mid(120), original.mid(120));
}

void TestSavecard::pcFileReadAndRewrite()
{
    RecordingPrompts prompts;
    const QByteArray block = ff8Block(0, QByteArray(), 16);
    const QByteArray original = pcSaveFile(block);
    QVERIFY(writeAll(path(QStringLiteral("save01")), original));
    Savecard card(path(QStringLiteral("save01")), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(card.type(), Savecard::PcFile);
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("S"));
    QVERIFY(!card.getSaves().at(0)->hasMCHeader());
    QCOMPARE(card.getSaves().at(0)->getGameData(), gameDataOf(block));

    QVERIFY(card.savePC(-1));
    QCOMPARE(readAll(path(QStringLiteral("save01"))), original);
    QVERIFY(prompts.warnings.isEmpty());
    QVERIFY(prompts.informations.isEmpty());
}

void TestSavecard::pcFileWithWrongLengthIsOneInvalidSlot()
{
    RecordingPrompts prompts;
    QByteArray file = pcSaveFile(ff8Block(0, QByteArray(), 17));
    Bytes::setU32(file, 0, Bytes::u32(file, 0) + 1);
    QVERIFY(writeAll(path(QStringLiteral("save02")), file));
    Savecard card(path(QStringLiteral("save02")), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("I"));
    QCOMPARE(card.getSaves().size(), 1);
    QVERIFY(prompts.warnings.isEmpty());

    Savecard missing(path(QStringLiteral("save03")), prompts);
    QVERIFY(missing.isOk());
    QCOMPARE(kinds(missing.getSaves()), QStringLiteral("I"));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::pcFileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expectedKinds");
    QTest::newRow("at-the-limit") << PcFileSizeLimit << "S";
    QTest::newRow("one-byte-over") << PcFileSizeLimit + 1 << "I";
}

void TestSavecard::pcFileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(QString, expectedKinds);
    RecordingPrompts prompts;
    const QByteArray block = ff8Block(0, QByteArray(), 18);
    const QByteArray file = pcSaveFileOfSize(block, size);
    QVERIFY(pcSaveBlock(file));
    QVERIFY(writeAll(path(QStringLiteral("save01")), file));

    Savecard card(path(QStringLiteral("save01")), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(kinds(card.getSaves()), expectedKinds);
    if (expectedKinds == QLatin1String("S"))
        QCOMPARE(card.getSaves().at(0)->getGameData(), gameDataOf(block));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::readAtMostStopsPastTheLimit_data()
{
    QTest::addColumn<qint64>("size"); // -1: a device that never ends
    QTest::addColumn<bool>("read");
    QTest::newRow("endless") << qint64(-1) << false;
    QTest::newRow("one-byte-over") << PcFileSizeLimit + 1 << false;
    QTest::newRow("at-the-limit") << PcFileSizeLimit << true;
    QTest::newRow("empty") << qint64(0) << true;
}

void TestSavecard::readAtMostStopsPastTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    if (size < 0) {
        EndlessDevice device;
        QCOMPARE(RegularFile::readAtMost(device, PcFileSizeLimit), std::nullopt);
        QCOMPARE(device.given, PcFileSizeLimit + 1);
        return;
    }
    QByteArray bytes = randomBytes(int(size), 19);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> result = RegularFile::readAtMost(buffer, PcFileSizeLimit);
    QCOMPARE(result.has_value(), read);
    if (read)
        QCOMPARE(*result, bytes);
}

void TestSavecard::readAtMostReadsPastTheSizeTold_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("within-the-limit") << qint64(200 * 1024) << true;
    QTest::newRow("at-the-limit") << PcFileSizeLimit << true;
    QTest::newRow("one-byte-over") << PcFileSizeLimit + 1 << false;
}

void TestSavecard::readAtMostReadsPastTheSizeTold()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QByteArray bytes = randomBytes(int(size), 23);
    SizeLessBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> result = RegularFile::readAtMost(buffer, PcFileSizeLimit);
    QCOMPARE(result.has_value(), read);
    if (read)
        QCOMPARE(*result, bytes);
    QVERIFY(buffer.pos() <= PcFileSizeLimit + 1);
}

void TestSavecard::pipeOrDeviceIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    for (const char *file : { "x.mcr", "x.gme", "x.vmp", "x.psv", "save01" }) {
        QTest::addRow("fifo-%s", file) << QString::fromLatin1(file) << "fifo";
        QTest::addRow("%s-linked-to-dev-zero", file) << QString::fromLatin1(file) << "dev-zero";
    }
}

// Opening a pipe would wait for a writer forever; reading an endless device would never end.
void TestSavecard::pipeOrDeviceIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    RecordingPrompts prompts;
    QVERIFY(makeSpecialFile(path(file), kind));

    Savecard card(path(file), prompts);
    QVERIFY(!card.isOk());
    QCOMPARE(card.getSaves().size(), 0);
    QCOMPARE(prompts.warningTexts(), QStringList(notRegularText(path(file))));
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
    QVERIFY(prompts.informations.isEmpty());
}

void TestSavecard::pipeOrDeviceInPcFolderIsInvalidSlot()
{
    RecordingPrompts prompts;
    QVERIFY(makeSpecialFile(path(QStringLiteral("save01")), QStringLiteral("fifo")));
    QVERIFY(makeSpecialFile(path(QStringLiteral("save02")), QStringLiteral("dev-zero")));
    const QByteArray block = ff8Block(2, QByteArray(), 20);
    QVERIFY(writeAll(path(QStringLiteral("save03")), pcSaveFile(block)));

    Savecard folder(dir->path(), prompts, true);
    QVERIFY(folder.isOk());
    QCOMPARE(kinds(folder.getSaves()), QStringLiteral("IIS") + QString(27, QLatin1Char('E')));
    QCOMPARE(folder.getSaves().at(2)->getGameData(), gameDataOf(block));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::slotWithoutSaveIsNotWritten()
{
    RecordingPrompts prompts;
    prompts.onExportHeader = [](SaveData *) { return true; };
    const QByteArray unreadable("not a PC save");
    QVERIFY(writeAll(path(QStringLiteral("save04")), unreadable));
    const QByteArray oldCard(CardImage::CardSize, '\x5A');
    QVERIFY(writeAll(path(QStringLiteral("old.mcr")), oldCard));
    Savecard card(path(QStringLiteral("save04")), prompts);
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("I"));

    QVERIFY(!card.savePC(0, QString()));
    QVERIFY(!card.savePC(0, path(QStringLiteral("save05"))));
    QVERIFY(!card.exportCard({ 0 }, path(QStringLiteral("old.mcr"))));

    QCOMPARE(readAll(path(QStringLiteral("save04"))), unreadable);
    QVERIFY(!QFile::exists(path(QStringLiteral("save05"))));
    QCOMPARE(readAll(path(QStringLiteral("old.mcr"))), oldCard);
    QCOMPARE(prompts.warningTexts(), QStringList(3, QStringLiteral("Échec de la sauvegarde.")));
}

void TestSavecard::pcFileExportCancelled()
{
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("save01")), pcSaveFile(ff8Block(0, QByteArray(), 19))));
    QVERIFY(writeAll(path(QStringLiteral("old.mcr")), QByteArray("the old card")));
    Savecard card(path(QStringLiteral("save01")), prompts);
    QVERIFY(!card.exportCard({ 0 }, path(QStringLiteral("old.mcr"))));
    QCOMPARE(prompts.exportHeaderCalls, 1);
    QCOMPARE(readAll(path(QStringLiteral("old.mcr"))), QByteArray("the old card"));
    QVERIFY(!card.getSaves().at(0)->hasMCHeader());
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::singleSaveToEveryCard_data()
{
    addConversionRows({ QStringLiteral("a.psv"), QStringLiteral("save01") },
        { QStringLiteral("b.mcr"), QStringLiteral("b.mem"), QStringLiteral("b.gme"), QStringLiteral("b.vmp"),
            QStringLiteral("b") });
}

// A single save or a PC save goes into a new card of any container, behind that container's
// template, and reads back as the same save in slot 1.
void TestSavecard::singleSaveToEveryCard()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    prompts.commentAnswer = QStringLiteral("Une sauvegarde");
    const bool psv = extension(source) == QLatin1String("psv");
    const QByteArray frame = directoryFrame(0x51, "BASLUSP00892042600");
    const QByteArray block = ff8Block(0, psv ? frame : QByteArray(), 31);
    QByteArray file = pcSaveFile(block);
    if (psv) {
        file = randomBytes(132, 32) + block;
        file.replace(90, 30, frame.left(30));
    }
    QVERIFY(writeAll(path(source), file));
    Savecard card(path(source), prompts);
    QVERIFY(card.isOk());

    QVERIFY(card.exportCard({ 0 }, path(target)));
    QCOMPARE(prompts.exportHeaderCalls, psv ? 0 : 1);
    const Savecard::Type targetType = cardTypeOfExtension(extension(target));
    const QByteArray written = readAll(path(target));
    QByteArray header;
    if (targetType == Savecard::VgsCard)
        header = vgsTemplate();
    else if (targetType == Savecard::GmeCard)
        header = withGmeDirectory(gmeTemplate(), written.mid(GmeHeaderSize))
            + gmeCommentArea(prompts.commentAnswer);
    else if (targetType == Savecard::VmpCard)
        header = vmpTemplate();
    QCOMPARE(prompts.commentsAsked, targetType == Savecard::GmeCard ? QStringList(QString()) : QStringList());
    QCOMPARE(written.size(), header.size() + CardSize);
    QVERIFY(signedIfItMustBe(written, targetType));
    QCOMPARE(withoutSignature(written, targetType).left(header.size()), header);
    const QByteArray image = written.mid(header.size());
    QCOMPARE(image.mid(128, 128), frame);
    QCOMPARE(gameDataOf(image.mid(8192, 8192)), gameDataOf(block));
    QVERIFY(prompts.warnings.isEmpty());

    if (target.contains(QLatin1Char('.'))) {
        Savecard readBack(path(target), prompts);
        QVERIFY(readBack.isOk());
        QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SFFFFFFFFFFFFFF"));
        QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameDataOf(block));
    }
}

void TestSavecard::pcFolderHoldingOnlyItsThirdFile()
{
    RecordingPrompts prompts;
    const QByteArray block = ff8Block(2, QByteArray(), 20);
    QVERIFY(writeAll(path(QStringLiteral("save03")), pcSaveFile(block)));
    Savecard folder(dir->path(), prompts, true);
    QVERIFY(folder.isOk());
    QCOMPARE(folder.type(), Savecard::PcFolder);
    QCOMPARE(folder.getSaves().size(), 30);
    QCOMPARE(kinds(folder.getSaves()), QStringLiteral("EES") + QString(27, QLatin1Char('E')));
    QCOMPARE(folder.getSaves().at(2)->getGameData(), gameDataOf(block));
    // The folder is the path it was opened from, whichever of its files was read last.
    QCOMPARE(folder.path(), dir->path());
    QCOMPARE(folder.dirname(), dir->path() + QLatin1Char('/'));
    QCOMPARE(folder.name(), QStringLiteral("save30"));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::pcFolderExportSlotsThreeAndSeven()
{
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    prompts.commentAnswer = QStringLiteral("Deux sauvegardes");
    QVERIFY(writeAll(path(QStringLiteral("save04")), pcSaveFile(ff8Block(3, QByteArray(), 21))));
    QVERIFY(writeAll(path(QStringLiteral("save08")), pcSaveFile(ff8Block(7, QByteArray(), 22))));
    Savecard folder(dir->path(), prompts, true);
    const QByteArray gameData3 = folder.getSaves().at(3)->getGameData();
    const QByteArray gameData7 = folder.getSaves().at(7)->getGameData();

    QVERIFY(folder.exportCard({ 3, 7 }, path(QStringLiteral("new.gme"))));
    QCOMPARE(prompts.commentsAsked, QStringList(QString()));
    const QByteArray written = readAll(path(QStringLiteral("new.gme")));
    QByteArray head = gmeTemplate();
    head.replace(22, 15, QByteArray::fromHex("5151a0a0a0a0a0a0a0a0a0a0a0a0a0"));
    head.replace(38, 15, QByteArray(15, '\xff'));
    QCOMPARE(written.left(3904), head + gmeCommentArea(QStringLiteral("Deux sauvegardes")));
    const QByteArray image = written.mid(3904);
    QCOMPARE(image.size(), CardSize);
    QCOMPARE(image.mid(128, 128),
        directoryFrame(0x51,
            QByteArray("BASLUSP00892"
                       "042600",
                18)));
    QCOMPARE(image.mid(256, 128),
        directoryFrame(0x51,
            QByteArray("BASLUSP00892"
                       "042601",
                18)));
    QCOMPARE(image.mid(384, 128), freeFrame());
    QCOMPARE(gameDataOf(image.mid(8192, 8192)), gameData3);
    QCOMPARE(gameDataOf(image.mid(2 * 8192, 8192)), gameData7);
    QCOMPARE(image.mid(3 * 8192), QByteArray(13 * 8192, '\0'));
    // The frames are the card's: the open saves keep having none.
    QVERIFY(!folder.getSaves().at(3)->hasMCHeader());
    QVERIFY(!folder.getSaves().at(7)->hasMCHeader());

    Savecard readBack(path(QStringLiteral("new.gme")), prompts);
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SSFFFFFFFFFFFFF"));
    QCOMPARE(readBack.getSaves().at(1)->getGameData(), gameData7);
}

void TestSavecard::pcFolderSavesOneSlotInItsFile()
{
    RecordingPrompts prompts;
    const QByteArray original = pcSaveFile(ff8Block(7, QByteArray(), 23));
    QVERIFY(writeAll(path(QStringLiteral("save08")), original));
    Savecard folder(dir->path(), prompts, true);
    QVERIFY(folder.savePCInFolder(7));
    QCOMPARE(folder.name(), QStringLiteral("save08"));
    QCOMPARE(readAll(path(QStringLiteral("save08"))), original);

    folder.setName(QStringLiteral("save08"));
    QVERIFY(folder.savePC(7, path(QStringLiteral("elsewhere"))));
    QCOMPARE(readAll(path(QStringLiteral("elsewhere"))), original);
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::pcTypesAreNotWrittenBySauver()
{
    RecordingPrompts prompts;
    const QByteArray original = pcSaveFile(ff8Block(0, QByteArray(), 24));
    QVERIFY(writeAll(path(QStringLiteral("save01")), original));
    Savecard pc(path(QStringLiteral("save01")), prompts);
    QVERIFY(!pc.sauver());
    QVERIFY(!pc.sauver(path(QStringLiteral("x.mcr"))));
    Savecard folder(dir->path(), prompts, true);
    QVERIFY(!folder.sauver());
    QCOMPARE(readAll(path(QStringLiteral("save01"))), original);
    QVERIFY(!QFile::exists(path(QStringLiteral("x.mcr"))));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::gmeCommentKeptInPlace()
{
    RecordingPrompts prompts;
    const QByteArray original = ownHeader(QStringLiteral("gme")) + MixedCard().image();
    QVERIFY(writeAll(path(QStringLiteral("a.gme")), original));
    Savecard card(path(QStringLiteral("a.gme")), prompts);
    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(QStringLiteral("a.gme"))), original);
    QVERIFY(prompts.commentsAsked.isEmpty());
}

void TestSavecard::gmeCommentAskedUnderNewName()
{
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Fin du CD 2");
    const QByteArray header = ownHeader(QStringLiteral("gme"));
    QVERIFY(writeAll(path(QStringLiteral("a.gme")), header + MixedCard().image()));
    Savecard card(path(QStringLiteral("a.gme")), prompts);
    QVERIFY(card.sauver(path(QStringLiteral("b.GME"))));
    QCOMPARE(prompts.commentsAsked, QStringList(QStringLiteral("Mon commentaire")));
    const QByteArray written = readAll(path(QStringLiteral("b.GME")));
    QCOMPARE(written.left(64), header.left(64));
    QCOMPARE(written.mid(64, 3840), gmeCommentArea(QStringLiteral("Fin du CD 2")));
}

void TestSavecard::gmeUnderAnotherNameKeepsEveryBlockComment()
{
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Fin du CD 2");
    const MixedCard mixed;
    const QByteArray original
        = withGmeDirectory(randomBytes(GmeHeadSize, 56).replace(0, 11, "123-456-STD"), mixed.image())
        + commentOfEveryBlock() + mixed.image();
    QVERIFY(writeAll(path(QStringLiteral("a.gme")), original));
    Savecard card(path(QStringLiteral("a.gme")), prompts);

    QVERIFY(card.sauver(path(QStringLiteral("b.gme"))));
    QCOMPARE(prompts.commentsAsked, QStringList(QStringLiteral("Commentaire du bloc 1")));
    const QByteArray written = readAll(path(QStringLiteral("b.gme")));
    QCOMPARE(written.size(), original.size());
    QCOMPARE(
        written.mid(GmeHeadSize, GmeBlockCommentSize), Bytes::fitted("Fin du CD 2", GmeBlockCommentSize));
    QCOMPARE(written.left(GmeHeadSize), original.left(GmeHeadSize));
    QCOMPARE(written.mid(GmeHeadSize + GmeBlockCommentSize), original.mid(GmeHeadSize + GmeBlockCommentSize));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::gmeHeadDirectoryRebuiltOnEveryWrite_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target"); // empty: in place
    QTest::addColumn<bool>("deleteSlot5");
    QTest::newRow("gme-in-place") << "a.gme" << QString() << false;
    QTest::newRow("gme-in-place-after-a-deletion") << "a.gme" << QString() << true;
    QTest::newRow("gme-to-another-gme") << "a.gme"
                                        << "b.gme" << false;
    QTest::newRow("raw-card-to-gme") << "a.mcr"
                                     << "b.gme" << false;
}

// The head's copy of the directory follows the card written behind it, whatever the source
// held there (here the template's, which describes another card).
void TestSavecard::gmeHeadDirectoryRebuiltOnEveryWrite()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, deleteSlot5);
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Commentaire du bloc 1");
    const MixedCard mixed;
    const QByteArray header
        = extension(source) == QLatin1String("gme") ? gmeTemplate() + commentOfEveryBlock() : QByteArray();
    QVERIFY(writeAll(path(source), header + mixed.image()));
    Savecard card(path(source), prompts);
    QVERIFY(card.isOk());
    QByteArray states = MixedCardStates;
    if (deleteSlot5) {
        QByteArray frame = card.getSaves().at(5)->getMCHeader();
        frame[0] = char(0xA1);
        card.getSaves().at(5)->setMCHeader(frame);
        states[5] = char(0xA1);
    }

    QVERIFY(target.isEmpty() ? card.sauver() : card.sauver(path(target)));
    const QByteArray written = readAll(path(target.isEmpty() ? source : target));
    QCOMPARE(written.size(), GmeHeaderSize + CardSize);
    QCOMPARE(written.mid(22, 15), states);
    QCOMPARE(written.mid(38, 15), MixedCardLinks);
    QCOMPARE(written.mid(GmeHeaderSize + 128 + 5 * 128, 1), states.mid(5, 1));
    QCOMPARE(written.left(22), gmeTemplate().left(22));
    QCOMPARE(written.mid(37, 1), gmeTemplate().mid(37, 1));
    QCOMPARE(written.mid(53, GmeHeadSize - 53), gmeTemplate().mid(53));
    QCOMPARE(written.mid(GmeHeadSize, GmeCommentSize),
        header.isEmpty() ? gmeCommentArea(prompts.commentAnswer) : commentOfEveryBlock());
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::gmeCommentCancelledLeavesTarget_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("fromPcSave");
    QTest::newRow("card-to-existing-gme") << true << false;
    QTest::newRow("card-to-new-gme") << false << false;
    QTest::newRow("pc-save-to-existing-gme") << true << true;
}

void TestSavecard::gmeCommentCancelledLeavesTarget()
{
    QFETCH(bool, targetExists);
    QFETCH(bool, fromPcSave);
    RecordingPrompts prompts;
    prompts.cancelComment = true;
    prompts.onExportHeader = chooseAmericaAndCode;
    const QString target = path(QStringLiteral("target.gme"));
    if (targetExists)
        QVERIFY(writeAll(target, QByteArray("old target")));
    QString source = path(QStringLiteral("a.mcr"));
    if (fromPcSave) {
        source = path(QStringLiteral("save01"));
        QVERIFY(writeAll(source, pcSaveFile(ff8Block(0, QByteArray(), 25))));
    } else {
        QVERIFY(writeAll(source, MixedCard().image()));
    }
    Savecard card(source, prompts);
    QVERIFY(fromPcSave ? !card.exportCard({ 0 }, target) : !card.sauver(target));
    QCOMPARE(prompts.commentsAsked.size(), 1);
    QCOMPARE(prompts.exportHeaderCalls, 0);
    QCOMPARE(QFile::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(readAll(target), QByteArray("old target"));
    QVERIFY(prompts.warnings.isEmpty());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), targetExists ? 2 : 1);
}

void TestSavecard::targetThatCannotBeReplaced_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("sauver-in-place") << "sauver-in-place";
    QTest::newRow("sauver-as") << "sauver-as";
    QTest::newRow("savePC") << "savePC";
    QTest::newRow("exportCard") << "exportCard";
}

void TestSavecard::targetThatCannotBeReplaced()
{
    QFETCH(QString, writer);
    RecordingPrompts prompts;
    const QString locked = path(QStringLiteral("locked"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("locked")));
    const QString source = writer == QLatin1String("sauver-in-place") ? locked + QStringLiteral("/card.mcr")
                                                                      : path(QStringLiteral("card.mcr"));
    const QString target
        = writer == QLatin1String("sauver-in-place") ? source : locked + QStringLiteral("/old");
    const QByteArray old = randomBytes(5000, 26);
    MixedCard mixed;
    QVERIFY(writeAll(source, mixed.image()));
    if (target != source)
        QVERIFY(writeAll(target, old));
    const QByteArray before = readAll(target);

    Savecard card(source, prompts);
    QVERIFY(card.isOk());
    // A change, so that the file the writer would put in place differs from the old one.
    QByteArray deleted = card.getSaves().at(5)->getMCHeader();
    deleted[0] = char(0xA1);
    card.getSaves().at(5)->setMCHeader(deleted);
    LockedFolder lock(locked);
    if (!lock.isLocked())
        QSKIP("this system lets every folder be written");
    QVERIFY(!runWriter(card, writer, target));
    QCOMPARE(prompts.warningTexts(), QStringList(cannotReplaceText(target)));
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
    QCOMPARE(readAll(target), before);
    QCOMPARE(QDir(locked).entryList(QDir::Files), QStringList(QFileInfo(target).fileName()));
}

void TestSavecard::diskFullWhileWriting_data()
{
    targetThatCannotBeReplaced_data();
}

void TestSavecard::diskFullWhileWriting()
{
    QFETCH(QString, writer);
    RecordingPrompts prompts;
    const QString source = path(QStringLiteral("card.mcr"));
    const QString target = writer == QLatin1String("sauver-in-place") ? source : path(QStringLiteral("old"));
    QVERIFY(writeAll(source, MixedCard().image()));
    if (target != source)
        QVERIFY(writeAll(target, randomBytes(5000, 30)));
    const QByteArray before = readAll(target);
    Savecard card(source, prompts);
    QVERIFY(card.isOk());
    // The copy of the old file does not fit either; the user writes all the same.
    prompts.writeAnyway = true;

    bool written = true;
    {
        const FileSizeLimit limit(4096);
        written = runWriter(card, writer, target);
    }
    QVERIFY(!written);
    QCOMPARE(prompts.warningTexts(), QStringList(SaveFailed));
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
    QCOMPARE(readAll(target), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), target == source ? 1 : 2);
}

void TestSavecard::sourceThatShrankBeforeSaving_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("raw-in-place") << "a.mcr" << 100000 << true;
    QTest::newRow("raw-under-another-name") << "a.mcr" << 131071 << false;
    QTest::newRow("gme-cut-in-its-header") << "a.gme" << 1000 << true;
    QTest::newRow("psv-cut-in-its-header") << "a.psv" << 100 << true;
}

void TestSavecard::sourceThatShrankBeforeSaving()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, inPlace);
    RecordingPrompts prompts;
    const QByteArray full = extension(file) == QLatin1String("psv")
        ? randomBytes(132, 27) + ff8Block(0, QByteArray(), 28)
        : ownHeader(extension(file)) + MixedCard().image();
    QVERIFY(writeAll(path(file), full));
    Savecard card(path(file), prompts);
    QVERIFY(card.isOk());
    QVERIFY(writeAll(path(file), full.left(size)));
    const QString target = inPlace ? path(file) : path(QStringLiteral("old.mcr"));
    if (!inPlace)
        QVERIFY(writeAll(target, QByteArray("the old card")));
    const QByteArray before = readAll(target);

    QVERIFY(!card.sauver(inPlace ? QString() : target));
    QCOMPARE(prompts.warningTexts(), QStringList(SaveFailed));
    QCOMPARE(readAll(target), before);
    QVERIFY(prompts.commentsAsked.isEmpty());
}

void TestSavecard::notificationGuard()
{
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), MixedCard().image()));
    Savecard card(path(QStringLiteral("a.mcr")), prompts);
    prompts.onWarning = [&] { card.notifyFileChanged(path(QStringLiteral("a.mcr"))); };
    card.notifyFileChanged(path(QStringLiteral("a.mcr")));
    QCOMPARE(prompts.warnings.size(), 1);
    prompts.onWarning = nullptr;
    card.notifyFileChanged(path(QStringLiteral("a.mcr")));
    QCOMPARE(prompts.warnings.size(), 2);
}

void TestSavecard::notificationTexts_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("changed") << false << "Fichier modifié"
                             << "Le fichier '%1' a été modifié par un programme externe.";
    QTest::newRow("deleted") << true << "Fichier supprimé"
                             << "Le fichier '%1' a été supprimé par un programme externe !";
}

void TestSavecard::notificationTexts()
{
    QFETCH(bool, deleted);
    QFETCH(QString, title);
    QFETCH(QString, text);
    RecordingPrompts prompts;
    const QString file = path(QStringLiteral("a.mcr"));
    QVERIFY(writeAll(file, MixedCard().image()));
    Savecard card(file, prompts);
    if (deleted)
        QVERIFY(QFile::remove(file));
    card.notifyFileChanged(file);
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings[0].title, title);
    QCOMPARE(prompts.warnings[0].text, text.arg(file));
}

void TestSavecard::watcherSeesOthersButNotOwnWrites()
{
    RecordingPrompts prompts;
    const QString file = path(QStringLiteral("a.mcr"));
    const QString pcFile = path(QStringLiteral("save01"));
    QVERIFY(writeAll(file, MixedCard().image()));
    QVERIFY(writeAll(pcFile, pcSaveFile(ff8Block(0, QByteArray(), 29))));
    Savecard card(file, prompts);
    Savecard pc(pcFile, prompts);

    QVERIFY(card.sauver());
    QVERIFY(pc.savePC(0));
    QVERIFY(writeAll(pcFile, QByteArray("changed by another program")));
    QTest::qWait(300);
    QVERIFY(prompts.warnings.isEmpty());

    QFile other(file);
    QVERIFY(other.open(QIODevice::Append));
    QCOMPARE(other.write("!"), 1);
    other.close();
    QTRY_COMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Fichier modifié"));
}

// A run with nobody to tell of other programs' changes (the command line) does not watch the
// file at all.
void TestSavecard::noWatchWhenNobodyIsTold()
{
    struct UnwatchedPrompts : RecordingPrompts
    {
        bool watchesForOutsideChanges() const override { return false; }
    };
    UnwatchedPrompts prompts;
    const QString file = path(QStringLiteral("a.mcr"));
    QVERIFY(writeAll(file, MixedCard().image()));
    Savecard card(file, prompts);
    QVERIFY(card.isOk());
    QFile other(file);
    QVERIFY(other.open(QIODevice::Append));
    QCOMPARE(other.write("!"), 1);
    other.close();
    QTest::qWait(300);
    QVERIFY(prompts.warnings.isEmpty());
}

// Another program that saves by renaming a new file over the old one takes the watched file
// away; its next change must still be told.
void TestSavecard::watcherFollowsAFileReplacedByRenaming()
{
    RecordingPrompts prompts;
    const QString file = path(QStringLiteral("a.mcr"));
    const QString replacement = path(QStringLiteral("a.mcr.new"));
    QVERIFY(writeAll(file, MixedCard().image()));
    Savecard card(file, prompts);
    QVERIFY(card.isOk());

    QVERIFY(writeAll(replacement, MixedCard().image()));
    QCOMPARE(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(file).constData()), 0);
    QTRY_VERIFY(!prompts.warnings.isEmpty());
    QTest::qWait(200);
    const qsizetype told = prompts.warnings.size();

    QFile other(file);
    QVERIFY(other.open(QIODevice::Append));
    QCOMPARE(other.write("!"), 1);
    other.close();
    QTRY_VERIFY(prompts.warnings.size() > told);
    QCOMPARE(prompts.warnings.last().title, QStringLiteral("Fichier modifié"));
}

void TestSavecard::cardSavedAsVmpVerifies_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target"); // empty: rewritten in place
    QTest::addColumn<bool>("exported"); // through exportCard of slot 0
    QTest::newRow("raw-card-to-new-vmp") << "card.mcr"
                                         << "card.vmp" << false;
    QTest::newRow("gme-card-to-new-vmp") << "card.gme"
                                         << "card.VMP" << false;
    QTest::newRow("vmp-in-place") << "card.vmp" << QString() << false;
    QTest::newRow("vmp-under-another-name") << "card.vmp"
                                            << "copy.vmp" << false;
    QTest::newRow("pc-save-exported-to-vmp") << "save01"
                                             << "card.vmp" << true;
    QTest::newRow("psv-exported-to-vmp") << "save.psv"
                                         << "card.vmp" << true;
}

void TestSavecard::cardSavedAsVmpVerifies()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, exported);
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Signée");
    prompts.onExportHeader = chooseAmericaAndCode;
    const QByteArray block = ff8Block(0, directoryFrame(0x51, "BASLUS-00892FF0800"), 24);
    const Savecard::Type sourceType = *typeOfFileName(source);
    QByteArray contents;
    if (sourceType == Savecard::PcFile)
        contents = pcSaveFile(block);
    else if (sourceType == Savecard::PsvSave)
        contents = PsnFacts::oneBlockPsvHeader("BASLUS-00892FF0800") + block;
    else
        contents = CardImage::containerHeader(sourceType, QByteArray()) + MixedCard().image();
    QVERIFY(writeAll(path(source), contents));
    Savecard card(path(source), prompts);
    QVERIFY(card.isOk());
    const QByteArray gameData = card.getSaves().at(0)->getGameData();

    const QString written = target.isEmpty() ? path(source) : path(target);
    QVERIFY(exported ? card.exportCard({ 0 }, written) : card.sauver(target.isEmpty() ? QString() : written));
    const QByteArray bytes = readAll(written);
    QCOMPARE(bytes.size(), VmpHeaderSize + CardSize);
    QVERIFY(PsnFacts::vmpVerifies(bytes));
    QVERIFY(prompts.warnings.isEmpty());

    const qsizetype informationsBefore = prompts.informations.size();
    Savecard readBack(written, prompts);
    QVERIFY(readBack.isOk());
    QCOMPARE(prompts.informations.size(), informationsBefore);
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameData);
    // The same card is signed the same way every time.
    QVERIFY(readBack.sauver());
    QCOMPARE(readAll(written), bytes);
}

void TestSavecard::slotExportedAsPsvVerifies_data()
{
    QTest::addColumn<QString>("source"); // empty: a PC save folder
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("directoryName");
    QTest::addColumn<int>("headerDialogs");
    QTest::newRow("raw-card-slot-1") << "card.mcr" << 0 << QByteArray("BESLES-02080FF0800") << 0;
    QTest::newRow("vmp-card-slot-1") << "card.vmp" << 0 << QByteArray("BESLES-02080FF0800") << 0;
    QTest::newRow("pc-save-asks-for-a-directory-name")
        << "save01" << 0 << QByteArray("BASLUSP00892042600") << 1;
    QTest::newRow("pc-folder-slot-5-asks-for-a-directory-name")
        << QString() << 4 << QByteArray("BASLUSP00892042604") << 1;
}

void TestSavecard::slotExportedAsPsvVerifies()
{
    QFETCH(QString, source);
    QFETCH(int, slot);
    QFETCH(QByteArray, directoryName);
    QFETCH(int, headerDialogs);
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    std::unique_ptr<Savecard> card;
    if (source.isEmpty()) {
        QVERIFY(writeAll(path(pcSaveName(slot)), pcSaveFile(ff8Block(slot, QByteArray(), 25))));
        card = std::make_unique<Savecard>(dir->path(), prompts, true);
    } else if (source == QLatin1String("save01")) {
        QVERIFY(writeAll(path(source), pcSaveFile(ff8Block(0, QByteArray(), 26))));
        card = std::make_unique<Savecard>(path(source), prompts);
    } else {
        QVERIFY(writeAll(path(source),
            CardImage::containerHeader(*typeOfFileName(source), QByteArray()) + MixedCard().image()));
        card = std::make_unique<Savecard>(path(source), prompts);
    }
    QVERIFY(card->isOk());
    SaveData *save = card->getSaves().at(slot);
    const QByteArray gameData = save->getGameData();

    QVERIFY(card->exportPsv(slot, path(QStringLiteral("one.psv"))));
    QCOMPARE(prompts.exportHeaderCalls, headerDialogs);
    const QByteArray bytes = readAll(path(QStringLiteral("one.psv")));
    QCOMPARE(bytes.size(), PsvFileSize);
    QVERIFY(PsnFacts::psvVerifies(bytes));
    QCOMPARE(PsnFacts::withoutPsvSignature(bytes).left(PsvHeaderSize).toHex(),
        PsnFacts::oneBlockPsvHeader(directoryName).toHex());
    QCOMPARE(bytes.mid(PsvHeaderSize), save->save());
    QVERIFY(prompts.warnings.isEmpty());

    const qsizetype informationsBefore = prompts.informations.size();
    Savecard readBack(path(QStringLiteral("one.psv")), prompts);
    QVERIFY(readBack.isOk());
    QCOMPARE(readBack.type(), Savecard::PsvSave);
    QCOMPARE(prompts.informations.size(), informationsBefore);
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("S"));
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameData);
    QCOMPARE(readBack.getSaves().at(0)->getMCHeader().mid(10, directoryName.size()), directoryName);
    // Rewritten as a single save, it keeps its header and stays signed.
    QVERIFY(readBack.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("one.psv")));
    QVERIFY(PsnFacts::psvVerifies(rewritten));
    QCOMPARE(PsnFacts::withoutPsvSignature(rewritten).left(PsvHeaderSize),
        PsnFacts::withoutPsvSignature(bytes).left(PsvHeaderSize));
    QCOMPARE(gameDataOf(rewritten.mid(PsvHeaderSize)), gameData);
}

void TestSavecard::psvExportThatWritesNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("slot");
    QTest::newRow("pc-save-directory-name-cancelled") << "save01" << 0;
    QTest::newRow("another-games-save") << "card.mcr" << 1;
    QTest::newRow("continuation-block") << "card.mcr" << 2;
    QTest::newRow("free-block") << "card.mcr" << 3;
    QTest::newRow("no-such-slot") << "card.mcr" << 15;
}

void TestSavecard::psvExportThatWritesNothing()
{
    QFETCH(QString, source);
    QFETCH(int, slot);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(source),
        source == QLatin1String("save01") ? pcSaveFile(ff8Block(0, QByteArray(), 27)) : MixedCard().image()));
    QVERIFY(writeAll(path(QStringLiteral("old.psv")), QByteArray("the old save")));
    Savecard card(path(source), prompts);
    QVERIFY(!card.exportPsv(slot, path(QStringLiteral("old.psv"))));
    QCOMPARE(readAll(path(QStringLiteral("old.psv"))), QByteArray("the old save"));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::psvNameRefusedByTheOtherWriters_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("writer");
    QTest::newRow("whole-card-sauver") << "card.mcr"
                                       << "sauver";
    QTest::newRow("card-slot-savePC") << "card.mcr"
                                      << "savePC";
    QTest::newRow("pc-save-exportCard") << "save01"
                                        << "exportCard";
    QTest::newRow("pc-save-savePC") << "save01"
                                    << "savePC";
}

void TestSavecard::psvNameRefusedByTheOtherWriters()
{
    QFETCH(QString, source);
    QFETCH(QString, writer);
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    const bool pc = source == QLatin1String("save01");
    QVERIFY(writeAll(path(source), pc ? pcSaveFile(ff8Block(0, QByteArray(), 28)) : MixedCard().image()));
    const QString target = path(QStringLiteral("old.PSV"));
    QVERIFY(writeAll(target, QByteArray("the old save")));
    Savecard card(path(source), prompts);
    bool written = true;
    if (writer == QLatin1String("sauver"))
        written = card.sauver(target);
    else if (writer == QLatin1String("savePC"))
        written = card.savePC(0, target);
    else
        written = card.exportCard({ 0 }, target);
    QVERIFY(!written);
    QCOMPARE(readAll(target), QByteArray("the old save"));
    QCOMPARE(prompts.warningTexts(),
        QStringList(
            QStringLiteral("Un fichier PSV ne contient qu'une seule sauvegarde : exportez un seul slot.")));
    QCOMPARE(prompts.exportHeaderCalls, 0);
}

void TestSavecard::unsignedPsvIsSignedOnTheNextSave()
{
    RecordingPrompts prompts;
    QByteArray original = PsnFacts::oneBlockPsvHeader("BISLPS-01880FF0800") + ff8Block(0, QByteArray(), 29);
    original.replace(0x08, 40, randomBytes(40, 30));
    QVERIFY(writeAll(path(QStringLiteral("save.psv")), original));
    Savecard card(path(QStringLiteral("save.psv")), prompts);
    QCOMPARE(prompts.informations.size(), 1);
    QCOMPARE(prompts.informations[0].title, QStringLiteral("Signature invalide"));

    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("save.psv")));
    QVERIFY(PsnFacts::psvVerifies(rewritten));
    QCOMPARE(PsnFacts::withoutPsvSignature(rewritten), PsnFacts::withoutPsvSignature(original));
    Savecard readBack(path(QStringLiteral("save.psv")), prompts);
    QCOMPARE(prompts.informations.size(), 1);
}

void TestSavecard::longerPsvKeepsEveryBlock()
{
    RecordingPrompts prompts;
    QByteArray header = PsnFacts::oneBlockPsvHeader("BASLUS-00001AIRCOMB");
    Bytes::setU32(header, 0x40, 3 * 8192);
    const QByteArray original = header + otherGameBlock("\x82\x60", 1, 3, 31) + randomBytes(2 * 8192, 32);
    QVERIFY(writeAll(path(QStringLiteral("long.psv")), original));
    Savecard card(path(QStringLiteral("long.psv")), prompts);
    QVERIFY(card.isOk());
    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("long.psv")));
    QCOMPARE(rewritten.size(), original.size());
    QVERIFY(PsnFacts::psvVerifies(rewritten));
    QCOMPARE(PsnFacts::withoutPsvSignature(rewritten), PsnFacts::withoutPsvSignature(original));
}

void TestSavecard::psvTooLargeForACardIsNotRewritten()
{
    RecordingPrompts prompts;
    const QByteArray original = PsnFacts::oneBlockPsvHeader("BASLUS-00892FF0800")
        + ff8Block(0, QByteArray(), 33) + randomBytes(14 * 8192 + 1, 34);
    QVERIFY(writeAll(path(QStringLiteral("huge.psv")), original));
    Savecard card(path(QStringLiteral("huge.psv")), prompts);
    QVERIFY(card.isOk());
    QVERIFY(!card.sauver());
    QCOMPARE(prompts.warningTexts(), QStringList(SaveFailed));
    QCOMPARE(readAll(path(QStringLiteral("huge.psv"))), original);
}

void TestSavecard::unchangedSignedFileKeepsItsSignature_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target"); // empty: rewritten in place
    QTest::addColumn<bool>("edited");
    QTest::newRow("vmp-in-place") << "card.vmp" << QString() << false;
    QTest::newRow("vmp-under-another-name") << "card.vmp"
                                            << "copy.vmp" << false;
    QTest::newRow("psv-in-place") << "save.psv" << QString() << false;
    QTest::newRow("psv-under-another-name") << "save.psv"
                                            << "copy.psv" << false;
    QTest::newRow("vmp-edited-is-signed-again") << "card.vmp" << QString() << true;
    QTest::newRow("psv-edited-is-signed-again") << "save.psv" << QString() << true;
}

// Another tool's seed stays as long as the signature it made still holds for the bytes.
void TestSavecard::unchangedSignedFileKeepsItsSignature()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(bool, edited);
    RecordingPrompts prompts;
    const Savecard::Type type = *typeOfFileName(file);
    const QByteArray original = signedWithRandomSeed(type == Savecard::VmpCard
            ? vmpTemplate() + MixedCard().image()
            : PsnFacts::oneBlockPsvHeader("BISLPS-01880FF0800") + ff8Block(0, QByteArray(), 61),
        type);
    QVERIFY(signedIfItMustBe(original, type));
    QVERIFY(writeAll(path(file), original));
    Savecard card(path(file), prompts);
    QVERIFY(card.isOk());
    QVERIFY(prompts.informations.isEmpty());
    if (edited) {
        QByteArray deleted = card.getSaves().at(0)->getMCHeader();
        deleted[0] = char(0xA1);
        card.getSaves().at(0)->setMCHeader(deleted);
    }

    QVERIFY(card.sauver(target.isEmpty() ? QString() : path(target)));
    const QByteArray written = readAll(path(target.isEmpty() ? file : target));
    QVERIFY(signedIfItMustBe(written, type));
    const PsSignature::Layout layout = type == Savecard::VmpCard ? PsSignature::Vmp : PsSignature::Psv;
    if (edited) {
        QCOMPARE(written.mid(layout.seedOffset, 20), PsSignature::deterministicSeed(written, layout));
        QVERIFY(written.mid(layout.seedOffset, 20) != original.mid(layout.seedOffset, 20));
    } else {
        QCOMPARE(written.toHex(), original.toHex());
    }
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::psvExportedWholeIntoACard_data()
{
    QTest::addColumn<QByteArray>("directoryName"); // bytes 10 to 29 of the save's frame
    QTest::addColumn<QByteArrayList>("blocks");
    QTest::addColumn<QByteArray>("realFrames"); // the save's own frames where a real card has it at block 1
    const auto addSaveOf = [](const char *row, const QByteArray &card, int first, int count) {
        QByteArrayList blocks;
        for (int k = first; k < first + count; ++k)
            blocks.append(card.mid(8192 * (k + 1), 8192));
        QTest::newRow(row) << card.mid(128 * (first + 1) + 10, 20) << blocks
                           << (first == 0 ? card.mid(128, 128 * count) : QByteArray());
    };
    const QByteArray memoryCard2 = realCard(QStringLiteral("MemoryCard2-1.mcd"));
    const QByteArray m1 = realCard(QStringLiteral("m1.mcd"));
    addSaveOf("five-blocks-at-block-1-of-MemoryCard2-1", memoryCard2, 0, 5);
    addSaveOf("two-blocks-of-MemoryCard2-1", memoryCard2, 5, 2);
    addSaveOf("name-of-twenty-characters-BESCES-01237TEKKEN-3", memoryCard2, 7, 1);
    addSaveOf("three-blocks-of-m1", m1, 5, 3);
    addSaveOf("three-blocks-of-an-american-save-of-m1", m1, 10, 3);
    QByteArrayList fifteen { otherGameBlock("\x82\x60", 1, 15, 62) };
    for (int k = 1; k < 15; ++k)
        fifteen.append(randomBytes(8192, 62 + k));
    QTest::newRow("fifteen-blocks-BASLUS-01105SYSTEM")
        << QByteArray("BASLUS-01105SYSTEM\0\0", 20) << fifteen << QByteArray();
}

// Another game's single save goes on a new card with every block, linked as a memory card
// links them, under its own name; the card reads back whole and the single save is untouched.
void TestSavecard::psvExportedWholeIntoACard()
{
    QFETCH(QByteArray, directoryName);
    QFETCH(QByteArrayList, blocks);
    QFETCH(QByteArray, realFrames);
    RecordingPrompts prompts;
    const QByteArray psv = psvOf(directoryName, blocks);
    QVERIFY(writeAll(path(QStringLiteral("save.psv")), psv));
    Savecard card(path(QStringLiteral("save.psv")), prompts);
    QVERIFY(card.isOk());
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("O"));
    const QByteArray ownFrame = card.getSaves().at(0)->getMCHeader();

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("new.mcr"))));
    QVERIFY(prompts.warnings.isEmpty());
    const QByteArray image = readAll(path(QStringLiteral("new.mcr")));
    QCOMPARE(image.size(), CardSize);
    const int count = int(blocks.size());
    QByteArray frames = directoryFrame(0x51, directoryName, count * 8192, count > 1 ? 1 : 0xFFFF);
    for (int k = 1; k < count; ++k) {
        const bool last = k == count - 1;
        frames += directoryFrame(last ? 0x53 : 0x52, QByteArray(), 0, last ? 0xFFFF : quint16(k + 1));
    }
    QCOMPARE(image.mid(128, 128 * count).toHex(), frames.toHex());
    if (!realFrames.isEmpty())
        QCOMPARE(image.mid(128, 128 * count).toHex(), realFrames.toHex());
    for (int k = 0; k < 15; ++k) {
        QCOMPARE(image.mid(8192 * (k + 1), 8192), k < count ? blocks[k] : QByteArray(8192, '\0'));
        if (k >= count)
            QCOMPARE(image.mid(128 + 128 * k, 128), freeFrame());
    }
    // Block 0 is a formatted card's, its broken-sector list included.
    const QByteArray blank = realCard(QStringLiteral("blank.mcd"));
    QCOMPARE(image.left(128), blank.left(128));
    QCOMPARE(image.mid(2048, 6144).toHex(), blank.mid(2048, 6144).toHex());

    Savecard readBack(path(QStringLiteral("new.mcr")), prompts);
    QVERIFY(readBack.isOk());
    for (int k = 0; k < 15; ++k)
        QCOMPARE(readBack.getSaves().at(k)->getMCHeader().toHex(), image.mid(128 + 128 * k, 127).toHex());
    QCOMPARE(readBack.getSaves().at(0)->getSlotHeader(), blocks[0].left(96));
    QCOMPARE(readBack.getSaves().at(0)->title(), card.getSaves().at(0)->title());
    QVERIFY(readBack.sauver());
    QCOMPARE(readAll(path(QStringLiteral("new.mcr"))), image);

    QCOMPARE(card.getSaves().at(0)->getMCHeader(), ownFrame);
    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(QStringLiteral("save.psv"))), psv);
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::psvThatDoesNotFitIsNotExported_data()
{
    QTest::addColumn<int>("dataSize"); // bytes after the header
    QTest::addColumn<QString>("message");
    QTest::newRow("sixteen-blocks") << 16 * 8192 << TooLargeForACard;
    QTest::newRow("fifteen-blocks-and-a-byte") << 15 * 8192 + 1 << TooLargeForACard;
    QTest::newRow("a-block-and-a-half") << 8192 + 4096 << SaveFailed;
}

void TestSavecard::psvThatDoesNotFitIsNotExported()
{
    QFETCH(int, dataSize);
    QFETCH(QString, message);
    RecordingPrompts prompts;
    QByteArray psv = PsnFacts::oneBlockPsvHeader("BASLUS-01105SYSTEM") + otherGameBlock("\x82\x60", 1, 2, 63)
        + randomBytes(dataSize - 8192, 64);
    PsSignature::signPsv(psv);
    QVERIFY(writeAll(path(QStringLiteral("long.psv")), psv));
    QVERIFY(writeAll(path(QStringLiteral("old.gme")), QByteArray("the old card")));
    Savecard card(path(QStringLiteral("long.psv")), prompts);
    QVERIFY(card.isOk());

    QVERIFY(!card.exportCard({ 0 }, path(QStringLiteral("old.gme"))));
    QCOMPARE(prompts.warningTexts(), QStringList(message));
    QVERIFY(prompts.commentsAsked.isEmpty());
    QCOMPARE(readAll(path(QStringLiteral("old.gme"))), QByteArray("the old card"));
}

void TestSavecard::writtenTitlesCountAtTheFrameRate_data()
{
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<QByteArray>("minutes"); // the full-width minutes of the title
    // 7200 counts: 2 minutes 24 at 50 a second, 2 minutes at 60.
    QTest::newRow("european-save-at-its-own-rate") << 0 << QByteArray::fromHex("82518253");
    QTest::newRow("forced-to-60") << 60 << QByteArray::fromHex("824f824f");
    QTest::newRow("forced-to-50") << 50 << QByteArray::fromHex("82518253");
}

// The title is "ＦＦ８［nn］／hh：mm": its minutes are bytes 26 to 29 of the block.
void TestSavecard::writtenTitlesCountAtTheFrameRate()
{
    QFETCH(int, frameRate);
    QFETCH(QByteArray, minutes);
    RecordingPrompts prompts;
    MixedCard mixed;
    Bytes::setU32(mixed.blocks[0], GameDataOffset + MiscRecord::playTime().offset, 7200);
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), mixed.image()));
    Savecard card(path(QStringLiteral("a.mcr")), prompts);
    QCOMPARE(card.getSaves().at(0)->freq(), 50);
    card.setFrameRate(frameRate);

    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(QStringLiteral("a.mcr"))).mid(BlockSize + 26, 4).toHex(), minutes.toHex());
    QVERIFY(card.exportPsv(0, path(QStringLiteral("one.psv"))));
    QCOMPARE(readAll(path(QStringLiteral("one.psv"))).mid(PsvHeaderSize + 26, 4).toHex(), minutes.toHex());
    QVERIFY(card.savePC(0, path(QStringLiteral("save01"))));
    const std::optional<QByteArray> pcBlock = pcSaveBlock(readAll(path(QStringLiteral("save01"))));
    QVERIFY(pcBlock);
    QCOMPARE(pcBlock->mid(26, 4).toHex(), minutes.toHex());
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::frameChangeIsWrittenByTheCardsSave_data()
{
    QTest::addColumn<QString>("file"); // empty: a PC save folder
    QTest::addColumn<bool>("written");
    QTest::newRow("card-written-when-saved") << "a.mcr" << true;
    QTest::newRow("single-save-written-when-saved") << "a.psv" << true;
    QTest::newRow("pc-save-kept-until-the-slot-is-written") << "save01" << false;
    QTest::newRow("pc-folder-kept-until-the-slot-is-written") << "" << false;
}

// A properties change or a repair changes a slot's frame: a card or a single save holds it as
// a step until the card is saved, a PC save is not written until its slot is.
void TestSavecard::frameChangeIsWrittenByTheCardsSave()
{
    QFETCH(QString, file);
    QFETCH(bool, written);
    RecordingPrompts prompts;
    const QString source = path(file.isEmpty() ? QStringLiteral("save01") : file);
    const QByteArray before = file == QLatin1String("a.mcr") ? MixedCard().image()
        : file == QLatin1String("a.psv") ? psvOf("BASLUS-00892FF0805", { ff8Block(0, QByteArray(), 36) })
                                         : pcSaveFile(ff8Block(0, QByteArray(), 37));
    QVERIFY(writeAll(source, before));
    Savecard card(file.isEmpty() ? dir->path() : source, prompts, file.isEmpty());
    SaveData *save = card.getSaves().at(0);
    QVERIFY(save->isFF8());
    if (save->hasMCHeader()) {
        QByteArray frame = save->getMCHeader();
        frame[12] = 'X';
        save->setMCHeader(frame);
    } else {
        GameData changed = save->getGameData();
        changed[0] = char(~changed.at(0));
        save->setGameData(changed);
    }

    card.recordFrameChange(QStringLiteral("step"));
    QCOMPARE(readAll(source), before);
    QCOMPARE(card.isModified(), written);
    if (written)
        QVERIFY(card.sauver());
    QVERIFY(!card.isModified());
    const QByteArray after = readAll(source);
    if (written) {
        const int frameOffset = file == QLatin1String("a.psv") ? PsvFrameOffset : DirectoryOffset;
        QCOMPARE(after.at(frameOffset + 12), 'X');
        QCOMPARE(after.size(), before.size());
    } else {
        QCOMPARE(after, before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList(QStringLiteral("save01")));
    }
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::exportPCWritesTheSlot()
{
    RecordingPrompts prompts;
    const MixedCard mixed;
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), mixed.image()));
    Savecard card(path(QStringLiteral("a.mcr")), prompts);
    const QString target = path(QStringLiteral("save01"));
    QVERIFY(card.exportPC(0, target));
    const QByteArray file = readAll(target);
    QVERIFY(file.size() > 4);
    QCOMPARE(qsizetype(Bytes::u32(file, 0)), file.size() - 4);
    const SaveData *save = card.getSaves().at(0);
    const QByteArray block = card.getSaves().at(0)->save();
    QVERIFY(file.mid(4) == LZS::compress(block));
    QVERIFY(LZS::decompress(file.mid(4), 8192) == block);
    const SaveData back(0, LZS::decompress(file.mid(4), 5408), QByteArray());
    QVERIFY(back.isFF8());
    QVERIFY(back.getGameData() == save->getGameData());

    // Another game's save is not exported; the open file stays as it was.
    QVERIFY(!card.exportPC(1, path(QStringLiteral("save02"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("save02"))));
    QCOMPARE(readAll(path(QStringLiteral("a.mcr"))), mixed.image());
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::exportPCReplacesOldFile()
{
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), MixedCard().image()));
    Savecard card(path(QStringLiteral("a.mcr")), prompts);
    const QString target = path(QStringLiteral("save02"));
    QVERIFY(writeAll(target, QByteArray(100000, 'o')));
    QVERIFY(card.exportPC(0, target));
    const QByteArray file = readAll(target);
    QCOMPARE(qsizetype(Bytes::u32(file, 0)) + 4, file.size());
    QVERIFY(!file.contains("oooo"));
}

void TestSavecard::exportPCFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("target-is-a-folder") << QStringLiteral("folder");
    QTest::newRow("folder-missing") << QStringLiteral("missing");
    QTest::newRow("parent-is-a-file") << QStringLiteral("file-parent");
    QTest::newRow("read-only-folder") << QStringLiteral("read-only");
    QTest::newRow("disk-full-while-writing") << QStringLiteral("disk-full");
}

// The caller tells the user: the export itself says nothing.
void TestSavecard::exportPCFailureKeepsOldFile()
{
    QFETCH(QString, kind);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), MixedCard().image()));
    Savecard card(path(QStringLiteral("a.mcr")), prompts);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QByteArray oldBytes = QByteArrayLiteral("the player's old save");
    QString target;
    QString kept; // a file whose bytes must survive
    if (kind == QStringLiteral("folder")) {
        target = base.filePath(QStringLiteral("save03"));
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("save03")));
        kept = target + QStringLiteral("/inside");
        QVERIFY(writeAll(kept, oldBytes));
    } else if (kind == QStringLiteral("missing")) {
        target = base.filePath(QStringLiteral("nowhere/save03"));
    } else if (kind == QStringLiteral("file-parent")) {
        kept = base.filePath(QStringLiteral("plain"));
        QVERIFY(writeAll(kept, oldBytes));
        target = kept + QStringLiteral("/save03");
    } else if (kind == QStringLiteral("disk-full")) {
        target = base.filePath(QStringLiteral("save03"));
        kept = target;
        QVERIFY(writeAll(kept, oldBytes));
        const FileSizeLimit limit(64);
        QVERIFY(!card.exportPC(0, target));
    } else {
        target = base.filePath(QStringLiteral("save03"));
        kept = target;
        QVERIFY(writeAll(kept, oldBytes));
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(base.filePath(QStringLiteral("probe")));
        const bool writable = probe.open(QIODevice::WriteOnly);
        probe.remove();
        if (writable) {
            QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user writes into read-only folders (root)");
        }
    }
    if (kind != QStringLiteral("disk-full"))
        QVERIFY(!card.exportPC(0, target));
    QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!kept.isEmpty())
        QCOMPARE(readAll(kept), oldBytes);
    if (kind == QStringLiteral("folder"))
        QVERIFY(QFileInfo(target).isDir());
    // No temporary file is left beside the target.
    const QStringList entries = QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        QVERIFY2(entry == QStringLiteral("save03") || entry == QStringLiteral("plain"), qPrintable(entry));
    QVERIFY(prompts.warnings.isEmpty());
}

QTEST_MAIN(TestSavecard)
#include "tst_savecard.moc"

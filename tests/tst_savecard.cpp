/*
 * Checks how Savecard opens, converts, exports and rewrites memory card images, single console
 * saves and PC saves. The helpers at the top build byte-exact files; a test writes them to a
 * temporary folder, opens them with Savecard, runs one of its writers and compares the resulting
 * files byte by byte. A RecordingPrompts object is made before the Savecard, so that messages are
 * recorded and questions get scripted answers instead of waiting for a user. The folder is
 * replaced before each test and data row, so files never carry over, while the settings file is
 * shared by the whole run.
 */
#include "Bytes.h"
#include "CardFixtures.h"
#include "CardImage.h"
#include "CommentDialog.h"
#include "Config.h"
#include "HeaderDialog.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveIcon.h"
#include "Savecard.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace CardImage;

namespace {

using namespace CardFixtures;

// Data that is neither a save nor free: a continuation block.
QByteArray continuationBlock(quint32 seed)
{
    QByteArray block = randomBytes(8192, seed);
    // A save block starts with the letters SC, so a fixed x here, with the cleared marker below,
    // rules out random data being taken for a save by chance.
    block[0] = 'x';
    Bytes::setU16(block, MarkerOffset, 0);
    return block;
}

// A Final Fantasy VIII block as the program writes it for slot id under frame, so that
// writing it again gives the same bytes.
QByteArray ff8Block(int id, const QByteArray &frameBytes, quint32 seed)
{
    // The bytes go through SaveData once here, so anything save() computes is already in place and
    // a later rewrite can be compared with plain equality. Just 127 of the frame's 128 bytes are
    // passed, which is also the length getMCHeader returns for a card slot.
    return SaveData(id, rawFF8Block(seed), frameBytes.left(127)).save();
}

// The directory frame of a free block, as the program writes it.
QByteArray freeFrame()
{
    return directoryFrame(0xA0, QByteArray(), 0);
}

// Bytes 464 to 5407 of a block. Tests compare this part when a save has moved to another
// container, because the bytes around it may be rewritten for the new place while the game data
// must survive unchanged.
QByteArray gameDataOf(const QByteArray &block)
{
    return block.mid(464, 4944);
}

// Slot kinds: S a Final Fantasy VIII save, D a deleted one, O another game's save,
// I invalid data, F a free block.
QString kinds(const QList<SaveData *> &saves)
{
    QString text;
    for (const SaveData *save : saves) {
        // isFF8 has to be asked first: a deleted Final Fantasy VIII save answers true to both
        // isFF8 and isFree, and would come out as F instead of D if the order were swapped.
        if (save->isFF8())
            text += save->isFree() ? QLatin1Char('D') : QLatin1Char('S');
        else if (save->isFree())
            text += QLatin1Char('F');
        else if (save->isInvalid())
            text += QLatin1Char('I');
        else
            text += QLatin1Char('O');
    }
    return text;
}

// A card of every slot kind, as frames and blocks of a 131072-byte image.
struct MixedCard
{
    // Both lists run in slot order, so frames[k] describes blocks[k]. Every append of a frame must
    // be matched by one block, fifteen of each in the end.
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    // Fills bytes 2048 to 8191 of the image, between the directory and the first block. Random
    // content makes a writer that clears or rebuilds this area fail the comparison.
    QByteArray tail = randomBytes(6144, 77);

    MixedCard()
    {
        // The block is built from the frame just appended, so frames.last() must be read before
        // the next frame is added.
        frames << directoryFrame(0x51, "BESLES-02080FF0800");
        blocks << ff8Block(0, frames.last(), 1);
        frames << directoryFrame(0x51, "BASLUS-00001AIRCOMB", 16384, 2);
        blocks << otherGameBlock("\x82\x60\x82\x68\x82\x71", 2, 2, 2);
        frames << directoryFrame(0x53, QByteArray(), 0);
        blocks << continuationBlock(3);
        frames << directoryFrame(0xA0);
        blocks << QByteArray(8192, '\0');
        // A deleted save: the state byte is 0xA1 instead of 0x51, but the file name and the block
        // are still there.
        frames << directoryFrame(0xA1, "BISLPS-01880FF0804");
        blocks << ff8Block(4, frames.last(), 5);
        frames << directoryFrame(0x51, "BESCES-00984GT");
        blocks << otherGameBlock("\x82\x66\x82\x73", 3, 1, 6);
        // Free slots 6 to 14 hold random leftovers rather than zeros, so a rewrite passes only if
        // it keeps the contents of free blocks too.
        for (int k = 6; k < 15; ++k) {
            frames << directoryFrame(0xA0);
            blocks << randomBytes(8192, 100 + k);
        }
    }
    // Must follow the constructor slot by slot: S, O, I, F, D, O for slots 0 to 5, then nine F for
    // slots 6 to 14.
    static QString expectedKinds() { return QStringLiteral("SOIFDOFFFFFFFFF"); }
    QByteArray image() const { return cardImage(frames, tail, blocks); }
};

// A file that cannot be opened gives an empty array, the same as an empty file. Callers compare
// with non-empty content, so a missing file shows up as a mismatch.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so an existing file is replaced as a whole. Tests rely on this
// to shorten a source file behind the card's back.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A header of the right size for the extension but with random content, so that a header copied
// from the source can be told from one made from a template.
QByteArray ownHeader(const QString &ext)
{
    const int size = headerSize(cardTypeOfExtension(ext));
    QByteArray header = randomBytes(size, 55);
    // A GME header also holds the comment. "Mon commentaire" takes 15 characters, and the 10 bytes
    // put at offset 20 lie past its end: a dialog must not offer them, yet a save in place must
    // keep them. The replacement is exactly 10 bytes long, so the area keeps its size.
    if (size == GmeHeaderSize)
        header.replace(GmeHeadSize, GmeCommentSize,
            gmeCommentArea(QStringLiteral("Mon commentaire")).replace(20, 10, "not shown!"));
    return header;
}

// A folder in which no file can be created, renamed or replaced, until it is dropped.
class LockedFolder
{
public:
    // Whether the lock works is found out by trying to create a file, not by trusting the result
    // of setPermissions. The folder must already hold its test files, since nothing can be added
    // afterwards.
    explicit LockedFolder(const QString &path)
        : path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (canCreateIn(path)) {
            // Permissions do not stop the superuser; the immutable attribute does.
            immutable = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path }) == 0;
        }
        // Probed again after both attempts. Where neither works, isLocked() returns false and the
        // test skips itself instead of failing.
        locked = !canCreateIn(path);
    }
    ~LockedFolder()
    {
        // The attribute has to go before the permissions are restored, because an immutable folder
        // refuses a change of its mode. Without both steps the temporary folder around it could
        // not be deleted.
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isLocked() const { return locked; }

private:
    // Creates a real file and removes it at once, so the probe leaves nothing behind that would
    // disturb a later listing of the folder.
    static bool canCreateIn(const QString &folder)
    {
        QFile probe(folder + QStringLiteral("/probe"));
        const bool created = probe.open(QIODevice::WriteOnly);
        if (created)
            probe.remove();
        return created;
    }
    QString path;
    // True only if chattr reported success, so that the destructor does not try to clear an
    // attribute that was never set.
    bool immutable = false;
    bool locked = false;
};

// The full message expected when a finished file cannot take the place of its target. It names the
// target path, not that of any intermediate file.
QString cannotReplaceText(const QString &path)
{
    return QStringLiteral("Impossible de supprimer le fichier !\n%1\nÉchec de la sauvegarde.\n"
                          "Vérifiez que le fichier n'est pas utilisé par un autre programme.")
        .arg(path);
}

// Shown alone, without a path, when the source can no longer supply what the save needs.
const QString SaveFailed = QStringLiteral("Échec de la sauvegarde.");

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data is
// not a test but fills the table for its namesake, which then runs once per row; init() runs
// before every one of those runs.
class TestSavecard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void fixtureCards_data();
    void fixtureCards();
    void containersReadAndRewriteInPlace_data();
    void containersReadAndRewriteInPlace();
    void convertBetweenCards_data();
    void convertBetweenCards();
    void cardSlotToPcSave();
    void deletedFF8SaveInSlotOne();
    void readingMessages_data();
    void readingMessages();
    void protectedFormatsWarnOnOpening_data();
    void protectedFormatsWarnOnOpening();

    void psvRewriteAndExport();
    void psvOfAnotherGameKeepsItsBlockOnExport();
    void psvFrameChangeIsWritten();
    void pcFileReadAndRewrite();
    void pcFileWithWrongLengthIsOneInvalidSlot();
    void pcFileExportToCardAsksRegionAndCode();
    void pcFileExportCancelled();
    void pcFolderHoldingOnlyItsThirdFile();
    void pcFolderExportSlotsThreeAndSeven();
    void pcFolderSavesOneSlotInItsFile();
    void pcTypesAreNotWrittenBySauver();

    void commentDialog_data();
    void commentDialog();
    void gmeCommentKeptInPlace();
    void gmeCommentAskedUnderNewName();
    void gmeCommentCancelledLeavesTarget_data();
    void gmeCommentCancelledLeavesTarget();

    void targetThatCannotBeReplaced_data();
    void targetThatCannotBeReplaced();
    void sourceThatShrankBeforeSaving_data();
    void sourceThatShrankBeforeSaving();

    void notificationGuard();
    void notificationTexts_data();
    void notificationTexts();
    void watcherSeesOthersButNotOwnWrites();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Held by pointer so that init() can replace it: assigning a new folder destroys the previous
    // one and deletes its files.
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir configDir;
};

// Runs once, before the first test. Config is pointed at a file in a temporary folder, so the
// tests do not work on the settings of the person running them.
void TestSavecard::initTestCase()
{
    QVERIFY(configDir.isValid());
    Config::init(configDir.filePath(QStringLiteral("Orvane.ini")));
}

// Gives every test and every data row an empty folder. Names such as a.mcr or save01 can therefore
// be reused freely, and tests that count files start from zero.
void TestSavecard::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Expected contents of real card images. The strings have one character per slot, so position k in
// expectedKinds and in iconFrames both speak of slot k.
void TestSavecard::fixtureCards_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expectedKinds");
    QTest::addColumn<QString>("iconFrames"); // per slot, '-' where there is no icon
    QTest::addColumn<int>("titledSlot");
    QTest::addColumn<QString>("title");
    QTest::newRow("MemoryCard2-1") << "MemoryCard2-1.mcd"
                                   << "OIIIIOIOOOOOOOO"
                                   << "1----1-11111111" << 7
                                   << QStringLiteral(
                                          "［ＴＥＫＫＥＮ　３］　　５　ＣＨＡＲＡＣＴＥＲＳ　ＬＥＦＴ！");
    QTest::newRow("m1") << "m1.mcd"
                        << "OOOOOOIIOOOIIOF"
                        << "313133--311--3-" << 0 << QStringLiteral("おーちゃんのお絵かきロジック");
    // On a blank card slot 0 has no title, so the expected text is an empty string.
    QTest::newRow("blank") << "blank.mcd"
                           << "FFFFFFFFFFFFFFF"
                           << "---------------" << 0 << QString();
    QTest::newRow("epsxe000") << "epsxe000.mcr"
                              << "OOOOOOOFFFFFFFF"
                              << "1111332--------" << 6
                              << QStringLiteral("ＴＨＰＳ２　ＣＡＲＥＥＲー　ＣＡＲＥＥＲ　Ａ");
}

// Works on a copy, because sauver() rewrites the file it was opened from and the fixture must stay
// as it is. After an unchanged load and save the copy must equal the fixture in all 131072 bytes.
void TestSavecard::fixtureCards()
{
    QFETCH(QString, file);
    QFETCH(QString, expectedKinds);
    QFETCH(QString, iconFrames);
    QFETCH(int, titledSlot);
    QFETCH(QString, title);
    RecordingPrompts prompts;
    const QByteArray original = readAll(QStringLiteral(ORVANE_TEST_DATA "/cards/") + file);
    // Also catches a fixture that could not be read, as readAll would then return nothing.
    QCOMPARE(original.size(), 131072);
    QVERIFY(writeAll(path(file), original));

    Savecard card(path(file));
    QVERIFY(card.isOk());
    QCOMPARE(card.type(), Savecard::PsCard);
    QCOMPARE(card.count(), 15);
    QCOMPARE(kinds(card.getSaves()), expectedKinds);
    for (int k = 0; k < 15; ++k) {
        SaveData *save = card.getSaves().at(k);
        QCOMPARE(save->id(), k);
        const int frames = iconFrames.at(k) == QLatin1Char('-') ? 0 : iconFrames.at(k).digitValue();
        // An icon is a 32-byte palette plus 128 bytes per 16 by 16 frame at 4 bits a pixel. A 1 in
        // the table thus means 160 bytes, a 3 means 416, and a dash means no data at all, not even
        // a palette.
        QCOMPARE(save->getIcon()->save().size(), frames ? 32 + 128 * frames : 0);
    }
    QCOMPARE(card.getSaves().at(titledSlot)->title(), title);

    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(file)), original);
    QVERIFY(prompts.warnings.isEmpty());
}

// The container type comes from the file extension. The upper-case row checks that case does not
// matter, and the mem row that this extension shares its type with vgs.
void TestSavecard::containersReadAndRewriteInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::newRow("raw-mcr") << "card.mcr" << int(Savecard::PsCard);
    QTest::newRow("raw-upper-case-SAVE.MCR") << "SAVE.MCR" << int(Savecard::PsCard);
    QTest::newRow("raw-ddf") << "card.ddf" << int(Savecard::PsCard);
    QTest::newRow("raw-psm") << "card.psm" << int(Savecard::PsCard);
    QTest::newRow("vgs") << "card.vgs" << int(Savecard::VgsCard);
    QTest::newRow("mem") << "card.mem" << int(Savecard::VgsCard);
    QTest::newRow("gme") << "card.gme" << int(Savecard::GmeCard);
    QTest::newRow("vmp") << "card.vmp" << int(Savecard::VmpCard);
}

// Opens a card of every slot kind in each container and saves it in place. The random header has
// to come back from the file itself, since no template could match it.
void TestSavecard::containersReadAndRewriteInPlace()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    RecordingPrompts prompts;
    const MixedCard mixed;
    // The 15 bytes after the image belong to neither header nor card. Opening must tolerate them,
    // and saving is expected to leave them out.
    const QByteArray original = ownHeader(extension(file)) + mixed.image() + QByteArray("after the image");
    QVERIFY(writeAll(path(file), original));

    Savecard card(path(file));
    QVERIFY(card.isOk());
    QCOMPARE(int(card.type()), type);
    QCOMPARE(card.dirname(), dir->path() + QLatin1Char('/'));
    QCOMPARE(card.name(), file);
    QCOMPARE(kinds(card.getSaves()), MixedCard::expectedKinds());
    QCOMPARE(card.getSaves().at(0)->getGameData(), gameDataOf(mixed.blocks[0]));
    QCOMPARE(card.getSaves().at(4)->getGameData(), gameDataOf(mixed.blocks[4]));
    // Slot 1 has two icon frames, so 32 + 256 = 288 bytes; slot 5 has three, so 32 + 384 = 416.
    QCOMPARE(card.getSaves().at(1)->getIcon()->save().size(), 32 + 2 * 128);
    QCOMPARE(card.getSaves().at(5)->getIcon()->save().size(), 32 + 3 * 128);
    QCOMPARE(card.getSaves().at(1)->getMCHeader(), mixed.frames[1].left(127));

    QVERIFY(card.sauver());
    // Header plus image and nothing more: for GME that is 3904 + 131072 = 134976 bytes, without
    // the trailing text.
    QCOMPARE(readAll(path(file)), original.left(headerSize(Savecard::Type(type)) + CardSize));
    QVERIFY(prompts.commentsAsked.isEmpty());
    QVERIFY(prompts.warnings.isEmpty());
}

// Crosses four sources with five targets, giving 20 rows that include conversions within one type.
// The last target has no extension at all.
void TestSavecard::convertBetweenCards_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    const QStringList names = { QStringLiteral("a.mcr"), QStringLiteral("a.vgs"), QStringLiteral("a.gme"),
        QStringLiteral("a.vmp") };
    const QStringList targets = { QStringLiteral("b.mcd"), QStringLiteral("b.mem"), QStringLiteral("b.gme"),
        QStringLiteral("b.vmp"), QStringLiteral("b") };
    for (const QString &source : names) {
        for (const QString &target : targets) {
            const QByteArray row = (source + QStringLiteral("-to-") + target).toLatin1();
            QTest::newRow(row.constData()) << source << target;
        }
    }
}

// Saves under a new name and checks the header and the image separately. The image must be
// identical whatever the containers; what differs between rows is where the header comes from.
void TestSavecard::convertBetweenCards()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Converti");
    const MixedCard mixed;
    const QByteArray sourceHeader = ownHeader(extension(source));
    QVERIFY(writeAll(path(source), sourceHeader + mixed.image()));
    Savecard card(path(source));
    QVERIFY(card.isOk());

    QVERIFY(card.sauver(path(target)));
    const Savecard::Type sourceType = card.type();
    const Savecard::Type targetType = cardTypeOfExtension(extension(target));
    QByteArray expectedHeader;
    // For a GME target the first 64 bytes come from the source if that is GME too, otherwise from
    // the template. The comment area is built afresh from the answer in both cases, so the bytes
    // hidden behind the old comment are gone.
    if (targetType == Savecard::GmeCard) {
        expectedHeader = (sourceType == Savecard::GmeCard ? sourceHeader.left(64) : gmeTemplate())
            + gmeCommentArea(QStringLiteral("Converti"));
        // The question starts from the old comment, or from an empty text if the source had none.
        // QStringList(QString()) is a list with one empty entry, so this still demands that the
        // question was asked exactly once.
        QCOMPARE(prompts.commentsAsked,
            QStringList(sourceType == Savecard::GmeCard ? QStringLiteral("Mon commentaire") : QString()));
    } else {
        QVERIFY(prompts.commentsAsked.isEmpty());
        // Between files of one type the source's own header is carried over. Otherwise VGS and VMP
        // start from their templates, and a raw card gets no header, which leaves expectedHeader
        // empty.
        if (targetType == sourceType)
            expectedHeader = sourceHeader;
        else if (targetType == Savecard::VgsCard)
            expectedHeader = vgsTemplate();
        else if (targetType == Savecard::VmpCard)
            expectedHeader = vmpTemplate();
    }
    const QByteArray written = readAll(path(target));
    QCOMPARE(written.size(), expectedHeader.size() + CardSize);
    QCOMPARE(written.left(expectedHeader.size()), expectedHeader);
    QCOMPARE(written.mid(expectedHeader.size()), mixed.image());

    // A name without an extension, like save07 in the next test, is opened as a PC save, so that
    // row cannot be read back as a card.
    if (target.contains(QLatin1Char('.'))) {
        Savecard copy(path(target));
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
    Savecard card(path(QStringLiteral("a.mcr")));
    QVERIFY(card.savePC(0, path(QStringLiteral("save07"))));
    Savecard pc(path(QStringLiteral("save07")));
    QCOMPARE(pc.type(), Savecard::PcFile);
    QCOMPARE(kinds(pc.getSaves()), QStringLiteral("S"));
    QCOMPARE(pc.getSaves().at(0)->getGameData(), gameDataOf(mixed.blocks[0]));
    // Slots run from 0 to 14, so 15 is the first index out of range. The call must fail before it
    // creates the target.
    QVERIFY(!card.savePC(15, path(QStringLiteral("save08"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("save08"))));
}

// The frame of slot 0 is replaced by a free one while its block stays. The save must still be
// recognised from the block, so isFF8 and isFree are both true and the game data can still be
// read.
void TestSavecard::deletedFF8SaveInSlotOne()
{
    RecordingPrompts prompts;
    MixedCard mixed;
    mixed.frames[0] = directoryFrame(0xA0);
    QVERIFY(writeAll(path(QStringLiteral("a.mcd")), mixed.image()));
    Savecard card(path(QStringLiteral("a.mcd")));
    SaveData *first = card.getSaves().at(0);
    QVERIFY(first->isFF8());
    QVERIFY(first->isFree());
    QCOMPARE(first->getGameData(), gameDataOf(mixed.blocks[0]));
}

// The contents column has three meanings. A null array leaves the file out, the text dir makes a
// folder of that name, and anything else is written as it is; QByteArray("") is empty but not
// null, so it gives a file of zero bytes.
void TestSavecard::readingMessages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // null: no file; "dir": a folder of that name
    QTest::addColumn<QString>("message"); // %1 stands for the path
    QTest::newRow("card-gone") << "gone.mcr" << QByteArray() << "Le fichier n'existe plus.\n%1";
    QTest::newRow("psv-gone") << "gone.psv" << QByteArray() << "Le fichier n'existe plus.\n%1";
    QTest::newRow("card-unreadable") << "folder.mcr" << QByteArray("dir")
                                     << "Le fichier est protégé en lecture.";
    // A GME file needs 3904 + 131072 = 134976 bytes; this one has 134975.
    QTest::newRow("gme-one-byte-short")
        << "short.gme" << QByteArray(3904 + 131072 - 1, '\0') << "Fichier trop court";
    QTest::newRow("raw-empty") << "empty.mcr" << QByteArray("") << "Fichier trop court";
    // A PSV file needs 132 + 8192 = 8324 bytes, so 8323 is the largest size that must be refused.
    QTest::newRow("psv-8323-bytes") << "short.psv" << QByteArray(8323, '\0') << "Fichier invalide";
    // The size is right for GME, so the refusal comes from the name alone: the last extension
    // counts, and bak is not a known type.
    QTest::newRow("save.gme.bak") << "save.gme.bak" << QByteArray(3904 + 131072, '\0')
                                  << "Fichier de type inconnu";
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

    QWidget parent;
    Savecard card(path(file), &parent);
    QVERIFY(!card.isOk());
    // A failed opening leaves no slots at all, so code that loops over count() has nothing to
    // touch.
    QCOMPARE(card.count(), 0);
    QVERIFY(card.getSaves().isEmpty());
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
    // arg() is called only on texts with a placeholder, because QString prints a runtime warning
    // when there is none to fill.
    QCOMPARE(
        prompts.warnings[0].text, message.contains(QLatin1String("%1")) ? message.arg(path(file)) : message);
    // Reading errors belong to the card widget itself, unlike the change notifications tested
    // further down, which belong to the card's parent window.
    QCOMPARE(prompts.warnings[0].parent, &card);
}

// The limits are the same as for reading: 128 + 131072 bytes for VMP and 8324 for PSV. The failing
// rows are there because the notice about the protected format is expected even after an error.
void TestSavecard::protectedFormatsWarnOnOpening_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("ok");
    QTest::newRow("vmp-read") << "card.vmp" << QByteArray(128 + 131072, '\0') << true;
    QTest::newRow("vmp-failed-after-its-error") << "card.vmp" << QByteArray(100, '\0') << false;
    QTest::newRow("psv-8324-bytes") << "save.psv" << QByteArray(8324, '\0') << true;
    QTest::newRow("psv-failed") << "save.PSV" << QByteArray(8323, '\0') << false;
    QTest::newRow("gme-not-protected") << "card.gme" << QByteArray(3904 + 131072, '\0') << true;
}

// Errors and notices are counted apart: a failed opening gives one warning, and VMP or PSV give
// one information whether or not the opening worked.
void TestSavecard::protectedFormatsWarnOnOpening()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(bool, ok);
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(file), contents));
    Savecard card(path(file));
    QCOMPARE(card.isOk(), ok);
    QCOMPARE(prompts.warnings.size(), ok ? 0 : 1);
    const QString ext = extension(file);
    if (ext == QLatin1String("gme")) {
        QVERIFY(prompts.informations.isEmpty());
        return;
    }
    QCOMPARE(prompts.informations.size(), 1);
    QCOMPARE(prompts.informations[0].title, QStringLiteral("Sauvegarde hasardeuse"));
    QCOMPARE(prompts.informations[0].text,
        QStringLiteral("Le format %1 est protégé, l'enregistrement sera partiel et risque de ne pas "
                       "fonctionner.")
            .arg(ext));
    // The slot count is checked only after a successful opening, as a failed card has none: one
    // slot for PSV, fifteen for a card.
    if (ok)
        QCOMPARE(card.count(), ext == QLatin1String("psv") ? 1 : 15);
}

// Follows one PSV save through all writers: in place, under a new PSV name, to a card and to a PC
// save. The first two must reproduce the file exactly; the others must keep the game data.
void TestSavecard::psvRewriteAndExport()
{
    RecordingPrompts prompts;
    const QByteArray psvFrame = directoryFrame(0x51, "BASLUS-00892FF0805");
    const QByteArray block = ff8Block(0, psvFrame.left(30), 9);
    QByteArray original = randomBytes(132, 10) + block;
    // A PSV file keeps 30 bytes of the directory frame at offset 90 of its 132-byte header. The
    // block was made with the same 30 bytes, so the file is consistent and can be rewritten
    // without a difference.
    original.replace(90, 30, psvFrame.left(30));
    QVERIFY(writeAll(path(QStringLiteral("BASLUS.psv")), original));

    Savecard card(path(QStringLiteral("BASLUS.psv")));
    QVERIFY(card.isOk());
    QCOMPARE(card.type(), Savecard::PsvSave);
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("S"));
    QCOMPARE(card.getSaves().at(0)->getMCHeader(), psvFrame.left(30));

    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(QStringLiteral("BASLUS.psv"))), original);
    QVERIFY(card.sauver(path(QStringLiteral("copy.psv"))));
    QCOMPARE(readAll(path(QStringLiteral("copy.psv"))), original);

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("one.mcr"))));
    // The slot already has a frame with region and code, so the export has no reason to ask for
    // them.
    QCOMPARE(prompts.exportHeaderCalls, 0);
    const QByteArray exported = readAll(path(QStringLiteral("one.mcr")));
    QCOMPARE(exported.size(), CardSize);
    // The frame of the single save, numbered for its place on the card.
    QCOMPARE(exported.mid(128, 128), directoryFrame(0x51, "BASLUS-00892FF0800"));
    // The renumbering from FF0805 to FF0800 applies to the exported frame alone; the slot in
    // memory must keep its own, or a later save of the PSV would change it.
    QCOMPARE(card.getSaves().at(0)->getMCHeader(), psvFrame.left(30));
    QCOMPARE(exported.mid(8192, 8192), card.getSaves().at(0)->save());
    for (int k = 1; k < 15; ++k) {
        // Frame k sits at 128 + 128 * k, after the card's own header frame, and block k at 8192 *
        // (k + 1), after the whole directory block. For k = 1 that is 256 and 16384.
        QCOMPARE(exported.mid(128 + 128 * k, 128), freeFrame());
        QCOMPARE(exported.mid(8192 * (k + 1), 8192), QByteArray(8192, '\0'));
    }
    QCOMPARE(exported.mid(2048, 6144), QByteArray(6144, '\0'));

    Savecard readBack(path(QStringLiteral("one.mcr")));
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SFFFFFFFFFFFFFF"));
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameDataOf(block));

    QVERIFY(card.savePC(0, path(QStringLiteral("save05"))));
    Savecard pc(path(QStringLiteral("save05")));
    QCOMPARE(kinds(pc.getSaves()), QStringLiteral("S"));
    QCOMPARE(pc.getSaves().at(0)->getGameData(), gameDataOf(block));
    QVERIFY(prompts.warnings.isEmpty());
}

// A save of another game has to pass through unchanged: its block is compared in full, not just in
// the game data range, both on the exported card and in the rewritten PSV.
void TestSavecard::psvOfAnotherGameKeepsItsBlockOnExport()
{
    RecordingPrompts prompts;
    const QByteArray block = otherGameBlock("\x82\x60", 1, 1, 12);
    QByteArray original = randomBytes(132, 13) + block;
    original.replace(90, 30, directoryFrame(0x51, "BASLUS-00001AIRCOMB").left(30));
    QVERIFY(writeAll(path(QStringLiteral("other.psv")), original));
    Savecard card(path(QStringLiteral("other.psv")));
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("O"));

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("other.mcr"))));
    QCOMPARE(readAll(path(QStringLiteral("other.mcr"))).mid(8192, 8192), block);
    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(QStringLiteral("other.psv"))), original);
}

// Changes the state byte of the frame in memory and saves. Bytes 90 to 119 of the file must take
// the new frame, while the rest of the header and the block after it stay as they were.
void TestSavecard::psvFrameChangeIsWritten()
{
    RecordingPrompts prompts;
    QByteArray original
        = randomBytes(132, 14) + ff8Block(0, directoryFrame(0x51, "BESLES-02080FF0800").left(30), 15);
    original.replace(90, 30, directoryFrame(0x51, "BESLES-02080FF0800").left(30));
    QVERIFY(writeAll(path(QStringLiteral("a.psv")), original));
    Savecard card(path(QStringLiteral("a.psv")));
    QByteArray changed = card.getSaves().at(0)->getMCHeader();
    changed[0] = char(0xA1);
    card.getSaves().at(0)->setMCHeader(changed);

    QVERIFY(card.sauver());
    const QByteArray written = readAll(path(QStringLiteral("a.psv")));
    QCOMPARE(written.mid(90, 30), changed);
    QCOMPARE(written.left(90), original.left(90));
    QCOMPARE(written.mid(120), original.mid(120));
}

void TestSavecard::pcFileReadAndRewrite()
{
    RecordingPrompts prompts;
    const QByteArray block = ff8Block(0, QByteArray(), 16);
    const QByteArray original = pcSaveFile(block);
    QVERIFY(writeAll(path(QStringLiteral("save01")), original));
    Savecard card(path(QStringLiteral("save01")));
    QVERIFY(card.isOk());
    QCOMPARE(card.type(), Savecard::PcFile);
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("S"));
    // A PC save has no directory frame. This is why exporting one to a card has to ask for region
    // and code first.
    QVERIFY(!card.getSaves().at(0)->hasMCHeader());
    QCOMPARE(card.getSaves().at(0)->getGameData(), gameDataOf(block));

    // The index -1 without a path writes the single save back to its own file.
    QVERIFY(card.savePC(-1));
    QCOMPARE(readAll(path(QStringLiteral("save01"))), original);
    QVERIFY(prompts.warnings.isEmpty());
    QVERIFY(prompts.informations.isEmpty());
}

void TestSavecard::pcFileWithWrongLengthIsOneInvalidSlot()
{
    RecordingPrompts prompts;
    QByteArray file = pcSaveFile(ff8Block(0, QByteArray(), 17));
    // The first four bytes hold a length; one more than the true value is enough to make the
    // contents invalid.
    Bytes::setU32(file, 0, Bytes::u32(file, 0) + 1);
    QVERIFY(writeAll(path(QStringLiteral("save02")), file));
    Savecard card(path(QStringLiteral("save02")));
    QVERIFY(card.isOk());
    QCOMPARE(kinds(card.getSaves()), QStringLiteral("I"));
    QCOMPARE(card.count(), 1);
    QVERIFY(prompts.warnings.isEmpty());

    // A PC save that does not exist opens as one invalid slot without a message, whereas a missing
    // card file such as gone.mcr is reported and refused.
    Savecard missing(path(QStringLiteral("save03")));
    QVERIFY(missing.isOk());
    QCOMPARE(kinds(missing.getSaves()), QStringLiteral("I"));
    QVERIFY(prompts.warnings.isEmpty());
}

// The properties dialog in export mode, answered as a user choosing a region and a code.
static bool chooseAmericaAndCode(SaveData *save)
{
    // The dialog is never shown or run: the boxes are set directly and save() is called as its
    // button would be, so no event loop is needed.
    HeaderDialog dialog(save, nullptr, HeaderDialog::Export);
    auto *region = dialog.findChild<QComboBox *>(QStringLiteral("region"));
    auto *code = dialog.findChild<QComboBox *>(QStringLiteral("code"));
    // Entries are looked up by their text, so these strings must match the dialog's. An entry that
    // is not found gives index -1, which clears the selection.
    region->setCurrentIndex(region->findText(QStringLiteral("Amérique")));
    code->setCurrentIndex(code->findText(QStringLiteral("SLUSP00892")));
    dialog.save();
    return dialog.result() == QDialog::Accepted;
}

// Exports a save without a frame to a new VGS card. The question comes once, and its answer must
// end up in the directory frame, in the exported block and in the slot itself.
void TestSavecard::pcFileExportToCardAsksRegionAndCode()
{
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    const QByteArray block = ff8Block(0, QByteArray(), 18);
    QVERIFY(writeAll(path(QStringLiteral("save01")), pcSaveFile(block)));
    Savecard card(path(QStringLiteral("save01")));

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("card.vgs"))));
    QCOMPARE(prompts.exportHeaderCalls, 1);
    const QByteArray written = readAll(path(QStringLiteral("card.vgs")));
    QCOMPARE(written.size(), 64 + CardSize);
    QCOMPARE(written.left(64), vgsTemplate());
    const QByteArray image = written.mid(64);
    QCOMPARE(image.left(128), cardHeaderFrame());
    // The name starts with BA and the code SLUSP00892 picked in the dialog, 12 characters,
    // followed by six more whose last two number the place on the card: 18 in total.
    QCOMPARE(image.mid(128, 128),
        directoryFrame(0x51,
            QByteArray("BASLUSP00892"
                       "042600",
                18)));
    // Compared with the slot as it is after the export, because the new frame can change what
    // save() returns. The next check ties the game data to the original file.
    QCOMPARE(image.mid(8192, 8192), card.getSaves().at(0)->save());
    QCOMPARE(gameDataOf(image.mid(8192, 8192)), gameDataOf(block));
    for (int k = 1; k < 15; ++k)
        QCOMPARE(image.mid(128 + 128 * k, 128), freeFrame());
    // An image is 16 blocks of 8192 bytes: the directory, the one save, and 14 blocks that must be
    // zero.
    QCOMPARE(image.mid(2 * 8192), QByteArray(14 * 8192, '\0'));

    Savecard readBack(path(QStringLiteral("card.vgs")));
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SFFFFFFFFFFFFFF"));
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameDataOf(block));
}

// No answer is set for the region and code question, and the export gives up. The old target must
// be untouched, and the slot must not keep a half-chosen frame that would stop the next export
// from asking.
void TestSavecard::pcFileExportCancelled()
{
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("save01")), pcSaveFile(ff8Block(0, QByteArray(), 19))));
    QVERIFY(writeAll(path(QStringLiteral("old.mcr")), QByteArray("the old card")));
    Savecard card(path(QStringLiteral("save01")));
    QVERIFY(!card.exportCard({ 0 }, path(QStringLiteral("old.mcr"))));
    QCOMPARE(prompts.exportHeaderCalls, 1);
    QCOMPARE(readAll(path(QStringLiteral("old.mcr"))), QByteArray("the old card"));
    QVERIFY(!card.getSaves().at(0)->hasMCHeader());
    QVERIFY(prompts.warnings.isEmpty());
}

// In a folder, slot k belongs to the file numbered k + 1, so save03 is slot 2. The 29 files that
// do not exist become invalid slots without a message, which gives 30 slots in every case.
void TestSavecard::pcFolderHoldingOnlyItsThirdFile()
{
    RecordingPrompts prompts;
    const QByteArray block = ff8Block(2, QByteArray(), 20);
    QVERIFY(writeAll(path(QStringLiteral("save03")), pcSaveFile(block)));
    Savecard folder(dir->path(), nullptr, true);
    QVERIFY(folder.isOk());
    QCOMPARE(folder.type(), Savecard::PcFolder);
    QCOMPARE(folder.count(), 30);
    QCOMPARE(kinds(folder.getSaves()), QStringLiteral("IIS") + QString(27, QLatin1Char('I')));
    QCOMPARE(folder.getSaves().at(2)->getGameData(), gameDataOf(block));
    QCOMPARE(folder.dirname(), dir->path() + QLatin1Char('/'));
    // After loading, the folder's name is that of its last slot's file, even though that file does
    // not exist here.
    QCOMPARE(folder.name(), QStringLiteral("save30"));
    QVERIFY(prompts.warnings.isEmpty());
}

// Chosen slots are packed from the start of the card in the given order: slot 3 goes to place 0
// and slot 7 to place 1. This is why the frame names end in 00 and 01 and not in 03 and 07.
void TestSavecard::pcFolderExportSlotsThreeAndSeven()
{
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    prompts.commentAnswer = QStringLiteral("Deux sauvegardes");
    QVERIFY(writeAll(path(QStringLiteral("save04")), pcSaveFile(ff8Block(3, QByteArray(), 21))));
    QVERIFY(writeAll(path(QStringLiteral("save08")), pcSaveFile(ff8Block(7, QByteArray(), 22))));
    Savecard folder(dir->path(), nullptr, true);
    // Taken before the export, so that the comparison does not depend on anything the export does
    // to the slots.
    const QByteArray gameData3 = folder.getSaves().at(3)->getGameData();
    const QByteArray gameData7 = folder.getSaves().at(7)->getGameData();

    QVERIFY(folder.exportCard({ 3, 7 }, path(QStringLiteral("new.gme"))));
    // The comment is asked once for the whole card, not once per slot, and starts empty because
    // the source has none.
    QCOMPARE(prompts.commentsAsked, QStringList(QString()));
    const QByteArray written = readAll(path(QStringLiteral("new.gme")));
    QCOMPARE(written.left(3904), gmeTemplate() + gmeCommentArea(QStringLiteral("Deux sauvegardes")));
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
    // The directory block and two saves take three blocks, which leaves 16 - 3 = 13 that must be
    // zero.
    QCOMPARE(image.mid(3 * 8192), QByteArray(13 * 8192, '\0'));
    // The exported slots keep their new frames; the others have none.
    QCOMPARE(folder.getSaves().at(7)->saveMCHeader(), image.mid(256, 128));
    QVERIFY(!folder.getSaves().at(0)->hasMCHeader());

    Savecard readBack(path(QStringLiteral("new.gme")));
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SSFFFFFFFFFFFFF"));
    QCOMPARE(readBack.getSaves().at(1)->getGameData(), gameData7);
}

// savePCInFolder finds the file from the slot number, 7 giving save08, and makes that the folder's
// current name. Saving the same slot to a path of its own must give the same bytes.
void TestSavecard::pcFolderSavesOneSlotInItsFile()
{
    RecordingPrompts prompts;
    const QByteArray original = pcSaveFile(ff8Block(7, QByteArray(), 23));
    QVERIFY(writeAll(path(QStringLiteral("save08")), original));
    Savecard folder(dir->path(), nullptr, true);
    QVERIFY(folder.savePCInFolder(7));
    QCOMPARE(folder.name(), QStringLiteral("save08"));
    QCOMPARE(readAll(path(QStringLiteral("save08"))), original);

    folder.setName(QStringLiteral("save08"));
    QVERIFY(folder.savePC(7, path(QStringLiteral("elsewhere"))));
    QCOMPARE(readAll(path(QStringLiteral("elsewhere"))), original);
    QVERIFY(prompts.warnings.isEmpty());
}

// sauver() is for cards and PSV files. For a PC file or folder it returns false without a message
// and without touching any file, even when given a card name; savePC and exportCard are the ways
// out for these types.
void TestSavecard::pcTypesAreNotWrittenBySauver()
{
    RecordingPrompts prompts;
    const QByteArray original = pcSaveFile(ff8Block(0, QByteArray(), 24));
    QVERIFY(writeAll(path(QStringLiteral("save01")), original));
    Savecard pc(path(QStringLiteral("save01")));
    QVERIFY(!pc.sauver());
    QVERIFY(!pc.sauver(path(QStringLiteral("x.mcr"))));
    Savecard folder(dir->path(), nullptr, true);
    QVERIFY(!folder.sauver());
    QCOMPARE(readAll(path(QStringLiteral("save01"))), original);
    QVERIFY(!QFile::exists(path(QStringLiteral("x.mcr"))));
    QVERIFY(prompts.warnings.isEmpty());
}

void TestSavecard::commentDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok-accepts") << "OK" << int(QDialog::Accepted);
    QTest::newRow("annuler-rejects") << "Annuler" << int(QDialog::Rejected);
}

// Buttons are found by their visible text, so the French labels in the table are part of what is
// checked.
void TestSavecard::commentDialog()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    CommentDialog dialog(QStringLiteral("Mon commentaire"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Commentaire"));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(dialog.text(), QStringLiteral("Mon commentaire"));
    dialog.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("Fin du CD 4"));
    QCOMPARE(dialog.text(), QStringLiteral("Fin du CD 4"));
    QPushButton *pressed = nullptr;
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            pressed = candidate;
    }
    // Stops here if no button has that label, before the null pointer would be clicked.
    QVERIFY(pressed);
    // The dialog has to be visible for the simulated click to reach the button.
    dialog.show();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
}

// Saving in place asks nothing and keeps the whole header, including the bytes stored behind the
// end of the comment.
void TestSavecard::gmeCommentKeptInPlace()
{
    RecordingPrompts prompts;
    const QByteArray original = ownHeader(QStringLiteral("gme")) + MixedCard().image();
    QVERIFY(writeAll(path(QStringLiteral("a.gme")), original));
    Savecard card(path(QStringLiteral("a.gme")));
    QVERIFY(card.sauver());
    QCOMPARE(readAll(path(QStringLiteral("a.gme"))), original);
    QVERIFY(prompts.commentsAsked.isEmpty());
}

// A new name means a new comment. The question offers the old text without the hidden bytes behind
// it, 64 bytes of head are kept, and the 3840 after them are rebuilt. The upper-case GME must be
// treated like the lower-case one.
void TestSavecard::gmeCommentAskedUnderNewName()
{
    RecordingPrompts prompts;
    prompts.commentAnswer = QStringLiteral("Fin du CD 2");
    const QByteArray header = ownHeader(QStringLiteral("gme"));
    QVERIFY(writeAll(path(QStringLiteral("a.gme")), header + MixedCard().image()));
    Savecard card(path(QStringLiteral("a.gme")));
    QVERIFY(card.sauver(path(QStringLiteral("b.GME"))));
    QCOMPARE(prompts.commentsAsked, QStringList(QStringLiteral("Mon commentaire")));
    const QByteArray written = readAll(path(QStringLiteral("b.GME")));
    QCOMPARE(written.left(64), header.left(64));
    QCOMPARE(written.mid(64, 3840), gmeCommentArea(QStringLiteral("Fin du CD 2")));
}

void TestSavecard::gmeCommentCancelledLeavesTarget_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("fromPcSave");
    QTest::newRow("card-to-existing-gme") << true << false;
    QTest::newRow("card-to-new-gme") << false << false;
    QTest::newRow("pc-save-to-existing-gme") << true << true;
}

// Cancelling the comment has to leave the disk as it was, whether the GME file comes from sauver()
// or exportCard(). It is the user's own choice, so no error message may follow.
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
    Savecard card(source);
    QVERIFY(fromPcSave ? !card.exportCard({ 0 }, target) : !card.sauver(target));
    QCOMPARE(prompts.commentsAsked.size(), 1);
    // The PC save lacks a frame and would need region and code, but the comment is asked first, so
    // cancelling there means this question never comes.
    QCOMPARE(prompts.exportHeaderCalls, 0);
    QCOMPARE(QFile::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(readAll(target), QByteArray("old target"));
    QVERIFY(prompts.warnings.isEmpty());
    // The source and the old target, or just the source: a temporary file left behind would raise
    // the count.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), targetExists ? 2 : 1);
}

// The four names select the writer in the test body, where the final else stands for exportCard.
void TestSavecard::targetThatCannotBeReplaced_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("sauver-in-place") << "sauver-in-place";
    QTest::newRow("sauver-as") << "sauver-as";
    QTest::newRow("savePC") << "savePC";
    QTest::newRow("exportCard") << "exportCard";
}

// All four writers meet a folder that refuses changes. They must return false, show one message
// naming the target, and leave both the old file and the folder listing as they were.
void TestSavecard::targetThatCannotBeReplaced()
{
    QFETCH(QString, writer);
    RecordingPrompts prompts;
    const QString locked = path(QStringLiteral("locked"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("locked")));
    // For the save in place, source and target are one file, so it has to live in the locked
    // folder; the other writers read from outside and have just their target inside.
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

    Savecard card(source);
    QVERIFY(card.isOk());
    // A change, so that the file the writer would put in place differs from the old one.
    QByteArray deleted = card.getSaves().at(5)->getMCHeader();
    deleted[0] = char(0xA1);
    card.getSaves().at(5)->setMCHeader(deleted);
    // Comes after all files are written and the card is read, as nothing can be created here from
    // now on. It is also destroyed before the card and unlocks the folder on every way out,
    // including a failed check.
    LockedFolder lock(locked);
    if (!lock.isLocked())
        QSKIP("this system lets every folder be written");
    // Starts as true so that the check below passes only if the writer itself reported the
    // failure.
    bool written = true;
    if (writer == QLatin1String("sauver-in-place"))
        written = card.sauver();
    else if (writer == QLatin1String("sauver-as"))
        written = card.sauver(target);
    else if (writer == QLatin1String("savePC"))
        written = card.savePC(0, target);
    else
        written = card.exportCard({ 0 }, target);
    QVERIFY(!written);
    QCOMPARE(prompts.warningTexts(), QStringList(cannotReplaceText(target)));
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
    QCOMPARE(readAll(target), before);
    // Nothing but the target may remain, so a writer that leaves its temporary file beside it
    // fails here.
    QCOMPARE(QDir(locked).entryList(QDir::Files), QStringList(QFileInfo(target).fileName()));
}

// Each size cuts a different part: the raw files end inside the image, 131071 being one byte
// short, while 1000 is below the 3904 bytes of a GME header and 100 below the 132 of a PSV header.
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
    Savecard card(path(file));
    QVERIFY(card.isOk());
    // The card was opened from the complete file, which is cut only now. Saving must notice that
    // the source has become too short instead of writing a damaged file.
    QVERIFY(writeAll(path(file), full.left(size)));
    const QString target = inPlace ? path(file) : path(QStringLiteral("old.mcr"));
    if (!inPlace)
        QVERIFY(writeAll(target, QByteArray("the old card")));
    const QByteArray before = readAll(target);

    // An empty path means a save in place. The target, be it the cut source or another card, must
    // keep the bytes it had just before the call.
    QVERIFY(!card.sauver(inPlace ? QString() : target));
    QCOMPARE(prompts.warningTexts(), QStringList(SaveFailed));
    QCOMPARE(readAll(target), before);
    QVERIFY(prompts.commentsAsked.isEmpty());
}

void TestSavecard::notificationGuard()
{
    RecordingPrompts prompts;
    QVERIFY(writeAll(path(QStringLiteral("a.mcr")), MixedCard().image()));
    QWidget window;
    Savecard card(path(QStringLiteral("a.mcr")), &window);
    // Reports the same change again while the first message is still open, as can happen when a
    // dialog runs its own event loop. The nested call must be swallowed, so one warning is
    // counted, not two.
    prompts.onWarning = [&] { card.notifyFileChanged(path(QStringLiteral("a.mcr"))); };
    card.notifyFileChanged(path(QStringLiteral("a.mcr")));
    QCOMPARE(prompts.warnings.size(), 1);
    prompts.onWarning = nullptr;
    // Once the message is closed the guard must be released; otherwise later changes would go
    // unnoticed.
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
    QWidget window;
    Savecard card(file, &window);
    if (deleted)
        QVERIFY(QFile::remove(file));
    // Both rows make the same call with the same argument. Whether the text speaks of a change or
    // a deletion follows from the file still being there or not.
    card.notifyFileChanged(file);
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings[0].parent, &window);
    QCOMPARE(prompts.warnings[0].title, title);
    QCOMPARE(prompts.warnings[0].text, text.arg(file));
}

// Covers the real file watching, where the two tests before this one call notifyFileChanged
// directly. The card's own writes must stay silent, and so must a foreign change to the opened PC
// save.
void TestSavecard::watcherSeesOthersButNotOwnWrites()
{
    RecordingPrompts prompts;
    const QString file = path(QStringLiteral("a.mcr"));
    const QString pcFile = path(QStringLiteral("save01"));
    QVERIFY(writeAll(file, MixedCard().image()));
    QVERIFY(writeAll(pcFile, pcSaveFile(ff8Block(0, QByteArray(), 29))));
    Savecard card(file);
    Savecard pc(pcFile);

    QVERIFY(card.sauver());
    QVERIFY(pc.savePC(0));
    QVERIFY(writeAll(pcFile, QByteArray("changed by another program")));
    // Runs the event loop for 300 ms, so that notifications still on their way are delivered
    // before their absence is checked.
    QTest::qWait(300);
    QVERIFY(prompts.warnings.isEmpty());

    QFile other(file);
    // Appending changes the file from outside the card object. The warning that follows also shows
    // that the card is still being watched after its own save.
    QVERIFY(other.open(QIODevice::Append));
    QCOMPARE(other.write("!"), 1);
    other.close();
    // The notification arrives through the event loop at an unknown moment, so the check is
    // repeated until it holds or times out.
    QTRY_COMPARE(prompts.warnings.size(), 1);
    QCOMPARE(prompts.warnings[0].title, QStringLiteral("Fichier modifié"));
}

// Supplies main() with the application object that the widgets need. The class is declared in a
// .cpp file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestSavecard)
#include "tst_savecard.moc"

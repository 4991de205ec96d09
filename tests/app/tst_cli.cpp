/*
 * Runs orvane-cli as a separate process and judges it by its exit code, its two output streams and
 * the files it leaves. The tests start from a synthetic card built once or from sample cards, pass
 * it through one command or several in turn, then read the result back with the program's own
 * classes or compare it byte for byte. Exit code 0 means success, 1 a failure or a fault found in
 * a file, 2 wrong arguments. One temporary folder serves the whole run, so a file left by one test
 * is still there for the next, and targets are removed before a result is read from them.
 */
#include "Bytes.h"
#include "CardImage.h"
#include "PsSignature.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SavecardFixtures.h"
#include "Window.h"
#include "records/PreviewRecord.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace SavecardFixtures;

namespace {

// Ends with a slash, so that a file name can be appended directly.
const QString cardsFolder = QStringLiteral(ORVANE_TEST_DATA "/cards/");
constexpr int BlockSize = CardImage::BlockSize;

// What one run of the program left behind. exitCode stays -1 when the program did not start,
// crashed or ran out of time, so that none of the expected codes 0, 1 and 2 can match such a run.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A locale without a translation, so that the texts are the French ones, unless another is
// given; the data folder in dataHome when one is given.
QProcessEnvironment cliEnvironment(
    const QString &language = QStringLiteral("C"), const QString &dataHome = QString())
{
    // Starting from this process's own environment lets the child inherit the test program's data
    // folder, unless dataHome replaces it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!dataHome.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // LANGUAGE would take precedence over the locale set below, so a value inherited from the
    // desktop running the tests would change the texts they expect.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    // LC_ALL overrides LANG and the other LC_ variables; with both set to the same value, no
    // inherited setting decides the language.
    environment.insert(QStringLiteral("LC_ALL"), language);
    environment.insert(QStringLiteral("LANG"), language);
    return environment;
}

// Runs a program to its end in the given environment. The streams are read only afterwards:
// QProcess collects them while it waits, so a long report does not block the child on a full pipe.
Run runCliIn(const QProcessEnvironment &environment, const QStringList &arguments,
    const QString &program = QStringLiteral(ORVANE_CLI))
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    Run run;
    // waitForFinished() is false for a program that never started as well as for one still running
    // after 60 seconds, and a crash leaves no usable exit code. The untouched Run is returned in
    // these cases, and the destructor of QProcess kills a child that still runs.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs orvane-cli in cliEnvironment(language, dataHome).
Run runCli(const QStringList &arguments, const QString &language = QStringLiteral("C"),
    const QString &program = QStringLiteral(ORVANE_CLI), const QString &dataHome = QString())
{
    return runCliIn(cliEnvironment(language, dataHome), arguments, program);
}

// Takes no block count: in ff8Card() the length of a save comes from the number of blocks listed
// beside its frame.
QByteArray frameNamed(const QByteArray &name)
{
    return directoryFrame(SaveData::StateInUse, name);
}

// A raw card: a Final Fantasy VIII save in block 1 as the program writes it, another game's
// two-block save in blocks 2 and 3, the rest free.
QByteArray ff8Card()
{
    // The frame and the save are built first and the two values set in the raw block before save()
    // is called, so that the checksum of the finished block covers them.
    const QByteArray ff8Frame = frameNamed("BESLES-02080FF0800");
    QByteArray raw = rawFF8Block(19);
    Bytes::setU32(raw, SaveData::GameDataOffset + 2748, 123456); // gil
    // Stored as 12300. A European save counts 50 a second where the reading assumes 60, so this is
    // shown as 12300 * 60 / 50 = 14760 seconds, the 4:06 that infoTextTable() looks for.
    Bytes::setU32(raw, SaveData::GameDataOffset + 3200, 3 * 3600 + 25 * 60); // play time
    // SaveData takes the frame without its check byte, hence 127 bytes.
    const QByteArray ff8 = SaveData(0, raw, ff8Frame.left(127)).save();
    const QList<CardImage::NewCardSave> saves = {
        { ff8Frame, { ff8 }, true },
        { frameNamed("BASLUS-00594G003"), { otherGameBlock("OTHER", 1, 2, 5), randomBytes(BlockSize, 6) },
            false },
    };
    // An empty array stands for a card that could not be made; initTestCase() catches it by its
    // size.
    return CardImage::newCardImage(saves).value_or(QByteArray());
}

// The block of a slot in a raw image, so a container's header must be cut off first. Slots count
// from 0 while block 0 of the card holds the directory: slot 2 starts at 3 * BlockSize.
QByteArray blockOf(const QByteArray &image, int slot)
{
    return image.mid((slot + 1) * BlockSize, BlockSize);
}

// The directory frame of a slot, check byte included. Frame 0 is the card's own header, so the
// frame of slot 0 is the second one and that of slot 2 starts at 3 * FrameSize.
QByteArray frameOf(const QByteArray &image, int slot)
{
    return image.mid((slot + 1) * CardImage::FrameSize, CardImage::FrameSize);
}

// Every file under a folder with its bytes, to see that a failed command changed none.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Sorted by path, so two snapshots compare equal whatever order the iterator lists the files
    // in.
    QMap<QString, QByteArray> files;
    // Hidden files are listed too: a temporary file left by a write that was given up shows as a
    // difference.
    QDirIterator it(
        folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders get a fixed value in place of bytes, so that an empty folder added or removed is
        // noticed as well.
        files.insert(path, QFileInfo(path).isDir() ? QByteArray("<dir>") : readAll(path));
    }
    return files;
}

// The word a report should give for the state byte of a frame, spelled out here so that the
// expected value does not come from the code under test. 0x52 and 0x53 are the middle and last
// blocks of a longer save; 0xA1 to 0xA3 are the same three roles once deleted.
QString stateOfFrame(quint8 state)
{
    switch (state) {
    case 0x51:
        return QStringLiteral("used");
    case 0x52:
    case 0x53:
        return QStringLiteral("linked");
    case 0xA0:
        return QStringLiteral("free");
    case 0xA1:
    case 0xA2:
    case 0xA3:
        return QStringLiteral("deleted");
    default:
        return QStringLiteral("invalid");
    }
}

// A file that no one may replace while this lives: permission bits, and for the superuser,
// whom they do not stop, the immutable attribute.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : path(path)
    {
        // The owner keeps the right to read, which snapshot() needs while the file is locked.
        QFile::setPermissions(path, QFile::ReadOwner);
        // execute() waits for chattr and returns its exit code, or a negative value when it cannot
        // be run. Any result but 0, as on a file system without the attribute, leaves immutable
        // false.
        if (::geteuid() == 0)
            immutable = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path }) == 0;
        readOnly = ::geteuid() != 0 || immutable;
    }
    ~ReadOnlyFile()
    {
        // The order matters: an immutable file refuses a change of its permissions, so the
        // attribute has to go first. It is cleared only if the constructor managed to set it.
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // To be asked before relying on the lock: false only for the superuser when chattr failed.
    bool isReadOnly() const { return readOnly; }

private:
    QString path;
    // Tells the destructor whether there is an attribute to take away.
    bool immutable = false;
    bool readOnly = false;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and calls
// each _data function just before its test. Data functions may therefore use dir and ff8Image and
// write files of their own.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void infoMatchesDocument_data();
    void infoMatchesDocument();
    void infoShowsFF8Save();
    void infoTextTable();
    void convertRoundTrips_data();
    void convertRoundTrips();
    void convertChosenSlotsToNewCard();
    void convertKeepsOrSetsGmeComment();
    void convertOverAnExistingFileKeepsItsCopy();
    void singleSavesAndPcFolders();
    void pcSaveNeedsRegionForACard();
    void insertKeepsContainerIntegrity_data();
    void insertKeepsContainerIntegrity();
    void extractThenInsert_data();
    void extractThenInsert();
    void insertWithoutRoomWritesNothing_data();
    void insertWithoutRoomWritesNothing();
    void verifyFindsFaults();
    void nothingSignedWithoutCryptoLibrary_data();
    void nothingSignedWithoutCryptoLibrary();
    void badInput_data();
    void badInput();
    void messagesInEnglish();
    void languageListChoosesTheTranslation_data();
    void languageListChoosesTheTranslation();
    void installedProgramFindsTheInstalledTranslations();
    void fileNamedOrvaneIsNoTranslation();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    QString writeCard(const QString &name, const QByteArray &bytes) const;

    // Lives as long as the test object and is deleted with its content. Files are not cleared
    // between tests or between rows.
    QTemporaryDir dir;
    // A raw card without a container header. It is filled once in initTestCase() and only read
    // afterwards; tests that need a damaged card alter a copy.
    QByteArray ff8Image;
};

void TestCli::initTestCase()
{
    QVERIFY(dir.isValid());
    ff8Image = ff8Card();
    // Stops the whole run here if ff8Card() returned an empty array: after a failure in
    // initTestCase() Qt Test skips the other tests.
    QCOMPARE(ff8Image.size(), CardImage::CardSize);
}

// Puts a file into the shared folder and returns its full path, replacing what an earlier row left
// under that name. QVERIFY cannot be used in a function that returns a value, so a failed write is
// only warned about and shows up in the caller's own checks.
QString TestCli::writeCard(const QString &name, const QByteArray &bytes) const
{
    const QString file = path(name);
    QFile::remove(file);
    if (!writeAll(file, bytes))
        qWarning("cannot write %s", qPrintable(file));
    return file;
}

void TestCli::helpAndVersion()
{
    const Run help = runCli({ QStringLiteral("--help") });
    QCOMPARE(help.exitCode, 0);
    // The command name is the failure message too, which tells which of the five is missing from
    // the help.
    for (const char *command : { "info", "convert", "extract", "insert", "verify" })
        QVERIFY2(help.out.contains(QLatin1String(command)), command);

    const Run version = runCli({ QStringLiteral("--version") });
    QCOMPARE(version.exitCode, 0);
    // The number is compared with the one the window gives, so the two programs cannot drift apart
    // unnoticed.
    QCOMPARE(version.out.trimmed(), QStringLiteral("orvane-cli ") + Window::productVersion());
}

void TestCli::usageErrors_data()
{
    // The card is an existing sample, so that a refusal comes from the arguments and not from the
    // file. The targets x.psv and x.vgs do not exist, and usageErrors() checks that no row creates
    // them.
    QTest::addColumn<QStringList>("arguments");
    const QString card = cardsFolder + QStringLiteral("m1.mcd");
    QTest::newRow("no-command") << QStringList();
    QTest::newRow("unknown-command") << QStringList { QStringLiteral("list"), card };
    QTest::newRow("unknown-option") << QStringList { QStringLiteral("info"), QStringLiteral("--fast"), card };
    QTest::newRow("option-of-another-command")
        << QStringList { QStringLiteral("verify"), QStringLiteral("--json"), card };
    QTest::newRow("info-without-file") << QStringList { QStringLiteral("info") };
    QTest::newRow("convert-one-file") << QStringList { QStringLiteral("convert"), card };
    QTest::newRow("extract-slot-not-a-number") << QStringList { QStringLiteral("extract"), card,
        QStringLiteral("one"), path(QStringLiteral("x.psv")) };
    QTest::newRow("bad-region") << QStringList { QStringLiteral("convert"), card,
        path(QStringLiteral("x.vgs")), QStringLiteral("--region"), QStringLiteral("J") };
    QTest::newRow("bad-slots") << QStringList { QStringLiteral("convert"), card,
        path(QStringLiteral("x.vgs")), QStringLiteral("--slots"), QStringLiteral("1,x") };
    // Slots run from 0 to 14, which makes 15 the first number out of range. As x.psv does not
    // exist either, exit code 2 instead of 1 shows that the argument is what was refused.
    QTest::newRow("insert-slot-past-card") << QStringList { QStringLiteral("insert"), card,
        path(QStringLiteral("x.psv")), QStringLiteral("--slot"), QStringLiteral("15") };
    // A .psv file holds one save while a card has fifteen slots, so the command needs to be told
    // which one to take.
    QTest::newRow("card-to-psv-without-slot")
        << QStringList { QStringLiteral("convert"), card, path(QStringLiteral("x.psv")) };
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    // Exactly one line break: a short message, not the whole help text. Standard output stays
    // empty, so a script that reads it gets no partial result.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(snapshot(dir.path()), before);
}

void TestCli::infoMatchesDocument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    for (const char *name : { "MemoryCard2-1.mcd", "m1.mcd", "blank.mcd", "epsxe000.mcr" })
        QTest::newRow(name) << cardsFolder + QLatin1String(name) << QStringLiteral("raw");
    // The same image is wrapped in three ways in these rows, so only the reported format may
    // differ between them.
    QTest::newRow("ff8-raw") << writeCard(QStringLiteral("info.mcd"), ff8Image) << QStringLiteral("raw");
    QTest::newRow("ff8-vgs") << writeCard(QStringLiteral("info.vgs"), CardImage::vgsTemplate() + ff8Image)
                             << QStringLiteral("vgs");
    QTest::newRow("ff8-gme") << writeCard(QStringLiteral("info.gme"),
        CardImage::containerHeader(ContainerType::GmeCard, QByteArray()) + ff8Image)
                             << QStringLiteral("gme");
}

// Each slot as the document reads it, and its state and name as the card's directory gives them.
void TestCli::infoMatchesDocument()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    const Run run = runCli({ QStringLiteral("info"), QStringLiteral("--json"), file });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QJsonParseError error;
    // Broken JSON gives an empty object, whose missing values would only look like wrong ones; the
    // parse error is therefore checked before any value is compared.
    const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(report.value(QStringLiteral("file")).toString(), file);
    QCOMPARE(report.value(QStringLiteral("format")).toString(), format);
    QCOMPARE(report.value(QStringLiteral("signature")).toString(), QStringLiteral("none"));
    QVERIFY(report.value(QStringLiteral("warnings")).toArray().isEmpty());

    RecordingPrompts prompts;
    // The reference reading: the document class opens the same file in this process, and its
    // answers are held against the report the other process printed.
    Savecard card(file, prompts);
    QVERIFY(card.isOk());
    const QByteArray bytes = readAll(file);
    // Cuts off the container's header, so that frame offsets count from the start of the card in
    // each format.
    const QByteArray image = bytes.mid(CardImage::headerSize(card.type()), CardImage::CardSize);
    const QJsonArray slotReports = report.value(QStringLiteral("slots")).toArray();
    QCOMPARE(slotReports.size(), card.getSaves().size());
    for (const SaveData *save : card.getSaves()) {
        const QJsonObject slot = slotReports.at(save->id()).toObject();
        const QByteArray frame = frameOf(image, save->id());
        // A slot that the document finds invalid must be reported as such, whatever its state byte
        // says.
        const QString state
            = save->isInvalid() ? QStringLiteral("invalid") : stateOfFrame(quint8(frame.at(0)));
        // Only the first block of a save carries its name and size. For linked, free and invalid
        // slots the report is expected to give an empty name and a count of 1.
        const bool first = state == QLatin1String("used") || state == QLatin1String("deleted");
        QCOMPARE(slot.value(QStringLiteral("index")).toInt(), save->id());
        QCOMPARE(slot.value(QStringLiteral("state")).toString(), state);
        QCOMPARE(slot.value(QStringLiteral("ff8")).toBool(), save->isFF8());
        // A continuation block holds the rest of a save's data and no header of its own, hence no
        // title.
        QCOMPARE(slot.value(QStringLiteral("title")).toString(),
            save->isContinuation() ? QString() : save->title());
        QCOMPARE(slot.value(QStringLiteral("name")).toString(),
            first ? QString::fromLatin1(Bytes::untilZero(frame.mid(10, 20))) : QString());
        // The frame stores the size in bytes, rounded up here to whole blocks: 16384 gives (16384
        // + 8191) / 8192 = 2.
        QCOMPARE(slot.value(QStringLiteral("blocks")).toInt(),
            first ? int((Bytes::u32(frame, 4) + BlockSize - 1) / BlockSize) : 1);
        QCOMPARE(slot.contains(QStringLiteral("ff8save")), save->isFF8());
    }
}

void TestCli::infoShowsFF8Save()
{
    const QString file = writeCard(QStringLiteral("summary.mcd"), ff8Image);
    const Run run = runCli({ QStringLiteral("info"), QStringLiteral("--json"), file });
    QCOMPARE(run.exitCode, 0);
    const QJsonArray slotReports
        = QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("slots")).toArray();
    QCOMPARE(slotReports.size(), 15);
    QCOMPARE(slotReports.at(0)[QStringLiteral("name")].toString(), QStringLiteral("BESLES-02080FF0800"));
    // Slots 1 and 2 hold the other game's save: the first carries the count of both blocks, the
    // second is only linked to it.
    QCOMPARE(slotReports.at(1)[QStringLiteral("blocks")].toInt(), 2);
    QCOMPARE(slotReports.at(2)[QStringLiteral("state")].toString(), QStringLiteral("linked"));
    const QJsonObject summary = slotReports.at(0)[QStringLiteral("ff8save")].toObject();

    // The file is opened here as well, to take the values that rawFF8Block() chose from the
    // document instead of repeating them as constants. Only the gil and the play time are known
    // numbers.
    RecordingPrompts prompts;
    Savecard card(file, prompts);
    const SaveData &save = *card.getSaves().at(0);
    const QByteArray preview = save.getSavePreview();
    QCOMPARE(summary.value(QStringLiteral("gil")).toInteger(), 123456);
    // A European save counts at 50 a second, read as the slot list reads it.
    QCOMPARE(save.freq(), 50);
    QCOMPARE(summary.value(QStringLiteral("playSeconds")).toInteger(), (3 * 3600 + 25 * 60) * 60 / 50);
    QCOMPARE(summary.value(QStringLiteral("leaderLevel")).toInt(),
        int(Fields::read(preview, PreviewRecord::leaderLevel())));
    // The disc is stored counting from 0 and reported counting from 1: a stored 0 reads as disc 1.
    QCOMPARE(summary.value(QStringLiteral("disc")).toInteger(),
        qint64(Fields::read(preview, PreviewRecord::disc())) + 1);
    QVERIFY(!summary.value(QStringLiteral("location")).toString().isEmpty());
    QCOMPARE(summary.value(QStringLiteral("checksumOk")).toBool(), true);
    const QJsonObject names = summary.value(QStringLiteral("names")).toObject();
    // perso() goes by character number, and the numbers do not follow the order of the keys: Boko
    // is 14 and Angelo 15.
    QCOMPARE(names.value(QStringLiteral("squall")).toString(), save.perso(0));
    QCOMPARE(names.value(QStringLiteral("rinoa")).toString(), save.perso(4));
    QCOMPARE(names.value(QStringLiteral("angelo")).toString(), save.perso(15));
    QCOMPARE(names.value(QStringLiteral("boko")).toString(), save.perso(14));
    QJsonArray party;
    for (int k = 0; k < PreviewRecord::PortraitCount; ++k) {
        const quint8 portrait = Fields::read(preview, PreviewRecord::portrait(k));
        // Empty places are left out instead of being reported as blanks: one portrait followed by
        // two empty places gives an array of one name.
        if (portrait != PreviewRecord::NoPortrait)
            party.append(save.perso(portrait));
    }
    // Guards the next comparison, since two empty arrays would be equal and prove nothing.
    QVERIFY(!party.isEmpty());
    QCOMPARE(summary.value(QStringLiteral("party")).toArray(), party);
}

void TestCli::infoTextTable()
{
    const QString file = writeCard(QStringLiteral("table.mcd"), ff8Image);
    // Two files in one call: each part of the output is headed by its file's path, and nothing may
    // come before the first.
    const Run run = runCli({ QStringLiteral("info"), file, cardsFolder + QStringLiteral("blank.mcd") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(file + QLatin1Char('\n')));
    QVERIFY(run.out.contains(cardsFolder + QStringLiteral("blank.mcd\n")));
    QVERIFY(run.out.contains(QStringLiteral("BESLES-02080FF0800")));
    QVERIFY(run.out.contains(QStringLiteral("123456")));
    QVERIFY(run.out.contains(QStringLiteral("4:06")));
}

void TestCli::convertRoundTrips_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each ordered pair of different containers gives 4 * 3 = 12 rows for a card, 24 for both.
    // Here "ff8" is no file name but stands for ff8Image.
    const QStringList containers
        = { QStringLiteral("mcd"), QStringLiteral("vgs"), QStringLiteral("gme"), QStringLiteral("vmp") };
    for (const char *card : { "m1.mcd", "ff8" }) {
        for (const QString &first : containers) {
            for (const QString &second : containers) {
                if (first != second)
                    QTest::addRow("%s-%s-%s", card, qPrintable(first), qPrintable(second))
                        << QString::fromLatin1(card) << first << second;
            }
        }
    }
}

// Raw card to one container, to another, and back: every step holds the same 128 KiB image.
void TestCli::convertRoundTrips()
{
    QFETCH(QString, card);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QByteArray image = card == QLatin1String("ff8") ? ff8Image : readAll(cardsFolder + card);
    QCOMPARE(image.size(), CardImage::CardSize);
    const QString source = writeCard(QStringLiteral("source.mcd"), image);
    const QStringList steps = { path(QStringLiteral("one.") + first), path(QStringLiteral("two.") + second),
        path(QStringLiteral("back.mcd")) };
    QString from = source;
    // Each step reads what the step before wrote, so a byte lost on the way is carried along to
    // back.mcd. That last step also unwraps the second container.
    for (const QString &to : steps) {
        // Without this, a file left by an earlier row could pass for the result of this step.
        QFile::remove(to);
        const Run run = runCli({ QStringLiteral("convert"), from, to });
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QByteArray written = readAll(to);
        const auto type = CardImage::typeOfFileName(to);
        QVERIFY(type);
        const int header = CardImage::headerSize(*type);
        QCOMPARE(written.size(), header + CardImage::CardSize);
        // The message gives the path of the step's file, which tells at which of the three
        // conversions the image changed.
        QVERIFY2(written.mid(header) == image, qPrintable(to));
        // The image alone does not show a bad signature, as that lies in the header cut off above.
        if (*type == ContainerType::VmpCard)
            QVERIFY(PsSignature::vmpSignatureValid(written));
        from = to;
    }
}

void TestCli::convertChosenSlotsToNewCard()
{
    const QString source = writeCard(QStringLiteral("chosen.mcd"), ff8Image);
    const QString target = path(QStringLiteral("chosen-new.vmp"));
    QFile::remove(target);
    const Run run = runCli(
        { QStringLiteral("convert"), source, target, QStringLiteral("--slots"), QStringLiteral("0") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QByteArray written = readAll(target);
    QVERIFY(PsSignature::vmpSignatureValid(written));
    const QByteArray image = written.mid(CardImage::VmpHeaderSize);
    // The chosen save is carried over byte for byte, and the slot that held the other game's save
    // in the source is free on the new card.
    QCOMPARE(blockOf(image, 0), blockOf(ff8Image, 0));
    QCOMPARE(quint8(frameOf(image, 1).at(0)), SaveData::StateFree);

    // Slot 1 holds the other game's save. Choosing nothing but that one fails with 1, and no card
    // file is created for it.
    const Run another = runCli({ QStringLiteral("convert"), source, path(QStringLiteral("other.vgs")),
        QStringLiteral("--slots"), QStringLiteral("1") });
    QCOMPARE(another.exitCode, 1);
    QVERIFY(!QFile::exists(path(QStringLiteral("other.vgs"))));
}

void TestCli::convertOverAnExistingFileKeepsItsCopy()
{
    // A data folder for this test alone: the other tests' runs make their copies elsewhere, so the
    // number of copies found here can be compared exactly.
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QString source = writeCard(QStringLiteral("copied.mcd"), ff8Image);
    // A card with other content than the source, so that the copy, the old target and the new
    // target can be told apart.
    const QByteArray old = CardImage::newCardImage(
        { { frameNamed("BASLUS-00594G003"), { otherGameBlock("OLD", 1, 1, 7) },
            false } }).value_or(QByteArray());
    const QString target = writeCard(QStringLiteral("existing.mcr"), old);
    // Searches the folder anew at each call, subfolders included. It is called after the first
    // conversion and again after the one with --no-backup.
    const auto copies = [&dataHome] {
        QStringList found;
        QDirIterator it(dataHome.filePath(QStringLiteral("Orvane/backups")), { QStringLiteral("*.bak") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        return found;
    };

    const Run run = runCli({ QStringLiteral("convert"), source, target }, QStringLiteral("C"),
        QStringLiteral(ORVANE_CLI), dataHome.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(readAll(target).size(), CardImage::CardSize);
    QVERIFY(readAll(target) != old);
    QStringList kept = copies();
    QCOMPARE(kept.size(), 1);
    // The copy has to hold what the target contained before the run, not what was written over it.
    QCOMPARE(readAll(kept.first()), old);
    // Nothing beside the card but the files the test put there.
    QVERIFY(QDir(dir.path()).entryList({ QStringLiteral("existing.mcr*") }, QDir::Files | QDir::Hidden)
        == QStringList(QStringLiteral("existing.mcr")));

    // The same target is overwritten once more, with the same data folder, so a copy made in spite
    // of the option would lengthen the list.
    const Run without = runCli({ QStringLiteral("convert"), QStringLiteral("--no-backup"), source, target },
        QStringLiteral("C"), QStringLiteral(ORVANE_CLI), dataHome.path());
    QVERIFY2(without.exitCode == 0, qPrintable(without.err));
    QCOMPARE(copies(), kept);

    // info writes no file, so --no-backup is not among its options and counts as a usage error.
    const Run misplaced = runCli({ QStringLiteral("info"), QStringLiteral("--no-backup"), target },
        QStringLiteral("C"), QStringLiteral(ORVANE_CLI), dataHome.path());
    QCOMPARE(misplaced.exitCode, 2);
}

void TestCli::convertKeepsOrSetsGmeComment()
{
    const QString source = writeCard(QStringLiteral("comment.mcd"), ff8Image);
    const QString first = path(QStringLiteral("comment-1.gme"));
    const QString second = path(QStringLiteral("comment-2.gme"));
    const QString third = path(QStringLiteral("comment-3.gme"));
    // All three start out absent, so a comment found later comes from the command or from its
    // source, not from an older target.
    for (const QString &file : { first, second, third })
        QFile::remove(file);
    QCOMPARE(runCli({ QStringLiteral("convert"), source, first, QStringLiteral("--comment"),
                        QStringLiteral("Balamb") })
                 .exitCode,
        0);
    QCOMPARE(CardImage::gmeComment(readAll(first)), QStringLiteral("Balamb"));
    QCOMPARE(runCli({ QStringLiteral("convert"), first, second }).exitCode, 0);
    // Without --comment, going from GME to GME keeps the header with its comment, so the files are
    // equal byte for byte.
    QCOMPARE(readAll(second), readAll(first));
    QCOMPARE(runCli({ QStringLiteral("convert"), second, third, QStringLiteral("--comment"),
                        QStringLiteral("Esthar") })
                 .exitCode,
        0);
    const QByteArray changed = readAll(third);
    QCOMPARE(CardImage::gmeComment(changed), QStringLiteral("Esthar"));
    // A new comment changes the header only; the card behind it stays as it was.
    QCOMPARE(changed.mid(CardImage::GmeHeaderSize), readAll(first).mid(CardImage::GmeHeaderSize));
}

void TestCli::singleSavesAndPcFolders()
{
    const QString source = writeCard(QStringLiteral("single.mcd"), ff8Image);
    const QString psv = path(QStringLiteral("single.psv"));
    // Starts from an empty folder, so that save03 is the only save the folder's report can find.
    QDir(path(QStringLiteral("Slot1"))).removeRecursively();
    QVERIFY(QDir().mkpath(path(QStringLiteral("Slot1"))));
    // A name of this form, without an extension, asks for a PC save. The number counts from 1
    // while the report counts slots from 0, so save03 appears at index 2.
    const QString pc = path(QStringLiteral("Slot1/save03"));
    QFile::remove(psv);
    QCOMPARE(runCli({ QStringLiteral("extract"), source, QStringLiteral("0"), psv }).exitCode, 0);
    QCOMPARE(runCli({ QStringLiteral("extract"), source, QStringLiteral("0"), pc }).exitCode, 0);
    QVERIFY(PsSignature::psvSignatureValid(readAll(psv)));

    // With --json each argument gives one object on a line of its own, in the order of the
    // arguments: the single save, the PC file, then the folder.
    const Run run = runCli(
        { QStringLiteral("info"), QStringLiteral("--json"), psv, pc, path(QStringLiteral("Slot1")) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QJsonObject single = QJsonDocument::fromJson(lines.at(0).toUtf8()).object();
    QCOMPARE(single.value(QStringLiteral("format")).toString(), QStringLiteral("psv"));
    QCOMPARE(single.value(QStringLiteral("signature")).toString(), QStringLiteral("valid"));
    const QJsonArray psvSlots = single.value(QStringLiteral("slots")).toArray();
    QCOMPARE(psvSlots.size(), 1);
    QCOMPARE(psvSlots.at(0)[QStringLiteral("name")].toString(), QStringLiteral("BESLES-02080FF0800"));
    QVERIFY(psvSlots.at(0)[QStringLiteral("ff8save")][QStringLiteral("checksumOk")].toBool());

    const QJsonObject pcFile = QJsonDocument::fromJson(lines.at(1).toUtf8()).object();
    QCOMPARE(pcFile.value(QStringLiteral("format")).toString(), QStringLiteral("pc"));
    QCOMPARE(pcFile.value(QStringLiteral("signature")).toString(), QStringLiteral("none"));
    QVERIFY(pcFile.value(QStringLiteral("slots")).toArray().at(0)[QStringLiteral("ff8")].toBool());

    const QJsonObject folder = QJsonDocument::fromJson(lines.at(2).toUtf8()).object();
    QCOMPARE(folder.value(QStringLiteral("format")).toString(), QStringLiteral("pc-folder"));
    const QJsonArray folderSlots = folder.value(QStringLiteral("slots")).toArray();
    QCOMPARE(folderSlots.size(), CardImage::PcFolderSlots);
    // The folder is reported with its full number of slots: the one written is used, and those
    // without a file are free.
    for (const QJsonValue &slot : folderSlots) {
        const bool written = slot[QStringLiteral("index")].toInt() == 2;
        QCOMPARE(slot[QStringLiteral("ff8")].toBool(), written);
        QCOMPARE(slot[QStringLiteral("state")].toString(),
            written ? QStringLiteral("used") : QStringLiteral("free"));
    }
}

void TestCli::pcSaveNeedsRegionForACard()
{
    const QString source = writeCard(QStringLiteral("pc.mcd"), ff8Image);
    const QString pc = path(QStringLiteral("save07"));
    const QString card = path(QStringLiteral("from-pc.mcd"));
    QFile::remove(pc);
    QFile::remove(card);
    QCOMPARE(runCli({ QStringLiteral("extract"), source, QStringLiteral("0"), pc }).exitCode, 0);

    // A PC file does not say which region the name on a card should carry. The missing option is
    // treated as a usage error, code 2, and no card file is started.
    const Run withoutRegion = runCli({ QStringLiteral("convert"), pc, card });
    QCOMPARE(withoutRegion.exitCode, 2);
    QCOMPARE(withoutRegion.err.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFile::exists(card));

    const Run run
        = runCli({ QStringLiteral("convert"), pc, card, QStringLiteral("--region"), QStringLiteral("U") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QByteArray image = readAll(card);
    // The prefix follows --region and not the save's origin: extracted from a BESLES save, it is
    // named BASLUS when U is given.
    QCOMPARE(Bytes::untilZero(frameOf(image, 0).mid(10, 20)), QByteArray("BASLUSP00892042600"));
    // Only the game data is compared, as the block around it is built anew from the PC file.
    QCOMPARE(gameDataOf(blockOf(image, 0)), gameDataOf(blockOf(ff8Image, 0)));
    QCOMPARE(runCli({ QStringLiteral("verify"), card }).exitCode, 0);
}

void TestCli::insertKeepsContainerIntegrity_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("vmp") << QStringLiteral("vmp");
    QTest::newRow("gme") << QStringLiteral("gme");
}

// A signed card is signed again, and a GME head's copy of the directory follows the frames.
void TestCli::insertKeepsContainerIntegrity()
{
    QFETCH(QString, extension);
    const QString source = writeCard(QStringLiteral("integrity.mcd"), ff8Image);
    const QString single = path(QStringLiteral("integrity.psv"));
    const QString card = path(QStringLiteral("integrity.") + extension);
    QFile::remove(single);
    QFile::remove(card);
    QCOMPARE(runCli({ QStringLiteral("extract"), source, QStringLiteral("0"), single }).exitCode, 0);
    // The target is a blank card wrapped in the container under test, so it has a valid signature
    // or directory copy of its own before the insertion.
    QCOMPARE(
        runCli({ QStringLiteral("convert"), cardsFolder + QStringLiteral("blank.mcd"), card }).exitCode, 0);
    const QByteArray before = readAll(card);
    const Run run
        = runCli({ QStringLiteral("insert"), card, single, QStringLiteral("--slot"), QStringLiteral("2") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(runCli({ QStringLiteral("verify"), card }).exitCode, 0);
    const QByteArray after = readAll(card);
    QCOMPARE(after.size(), before.size());
    const int header = CardImage::headerSize(*CardImage::typeOfFileName(card));
    // --slot counts from 0, as blockOf() does: the save taken from slot 0 of the source must now
    // be in slot 2.
    QCOMPARE(blockOf(after.mid(header), 2), blockOf(ff8Image, 0));
    if (extension == QLatin1String("gme")) {
        // In the GME head, byte 22 + n repeats the state of slot n. Byte 24 must have changed with
        // the insertion, while byte 23, for the untouched slot 1, still reads free.
        QCOMPARE(quint8(after.at(22 + 2)), SaveData::StateInUse);
        QCOMPARE(quint8(after.at(22 + 1)), SaveData::StateFree);
    } else {
        QVERIFY(PsSignature::vmpSignatureValid(after));
        // The card's content changed, so a signature equal to the old one would mean that it had
        // only been copied along.
        QVERIFY(after.mid(PsSignature::Vmp.signatureOffset, PsSignature::SignatureSize)
            != before.mid(PsSignature::Vmp.signatureOffset, PsSignature::SignatureSize));
    }
}

void TestCli::extractThenInsert_data()
{
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<QStringList>("insertOptions");
    QTest::addColumn<int>("expectedBlock");
    QTest::addColumn<QByteArray>("expectedName");
    QTest::newRow("psv-first-free") << QStringLiteral("save.psv") << QStringList() << 0
                                    << QByteArray("BESLES-02080FF0800");
    // The last two digits of the name follow the slot: the save named FF0800 at home becomes
    // FF0804 when it is put into slot 4. Two saves on one card thus do not share a name.
    QTest::newRow("psv-chosen-block")
        << QStringLiteral("save.psv") << QStringList { QStringLiteral("--slot"), QStringLiteral("4") } << 4
        << QByteArray("BESLES-02080FF0804");
    QTest::newRow("mcs-first-free") << QStringLiteral("save.mcs") << QStringList() << 0
                                    << QByteArray("BESLES-02080FF0800");
    QTest::newRow("action-replay-chosen-block")
        << QStringLiteral("save.mcb") << QStringList { QStringLiteral("--slot"), QStringLiteral("7") } << 7
        << QByteArray("BESLES-02080FF0807");
    // A raw single save is named by its file.
    QTest::newRow("raw-save-named-by-its-file")
        << QStringLiteral("BASLUS-00067DRAX00.raw") << QStringList() << 0 << QByteArray("BASLUS-00067DRAX00");
    // The + binds tighter than <<, so the column receives the joined name BESLESP02080052000.
    QTest::newRow("pc-save-europe") << QStringLiteral("save01")
                                    << QStringList { QStringLiteral("--region"), QStringLiteral("E") } << 0
                                    << QByteArray("BESLESP020800520") + "00";
}

// The save written on its own and put into an empty card keeps its game state; the card's
// other blocks stay free and formatted.
void TestCli::extractThenInsert()
{
    QFETCH(QString, saveName);
    QFETCH(QStringList, insertOptions);
    QFETCH(int, expectedBlock);
    QFETCH(QByteArray, expectedName);
    const QString source = writeCard(QStringLiteral("extract.mcd"), ff8Image);
    const QString single = path(saveName);
    QFile::remove(single);
    const Run extracted = runCli({ QStringLiteral("extract"), source, QStringLiteral("0"), single });
    QVERIFY2(extracted.exitCode == 0, qPrintable(extracted.err));
    // Extracting only reads: the source card must come out unchanged.
    QCOMPARE(readAll(source), ff8Image);

    const QByteArray blank = readAll(cardsFolder + QStringLiteral("blank.mcd"));
    const QString target = writeCard(QStringLiteral("target.mcd"), blank);
    const Run inserted = runCli(QStringList { QStringLiteral("insert"), target, single } + insertOptions);
    QVERIFY2(inserted.exitCode == 0, qPrintable(inserted.err));
    const QByteArray card = readAll(target);
    QCOMPARE(card.size(), CardImage::CardSize);
    const QByteArray block = blockOf(card, expectedBlock);
    // The other formats carry the whole block, which must come back identical. After a PC save,
    // whose block is rebuilt, only the game data can be held against the source.
    if (saveName != QLatin1String("save01"))
        QCOMPARE(block, blockOf(ff8Image, 0));
    else
        QCOMPARE(gameDataOf(block), gameDataOf(blockOf(ff8Image, 0)));
    const QByteArray frame = frameOf(card, expectedBlock);
    QCOMPARE(quint8(frame.at(0)), SaveData::StateInUse);
    // The save fills a single block, so its frame must not link to another one.
    QCOMPARE(Bytes::u16(frame, SaveData::FrameNextBlock), SaveData::NoNextBlock);
    // The name takes up to 20 bytes from offset 10 of the frame and ends at the first zero.
    QCOMPARE(Bytes::untilZero(frame.mid(10, 20)), expectedName);
    // The remaining slots, frame and block, must equal those of the blank card, so an insertion
    // that formats or reorders its neighbours fails here.
    for (int slot = 0; slot < CardImage::SlotCount; ++slot) {
        if (slot == expectedBlock)
            continue;
        QCOMPARE(frameOf(card, slot), frameOf(blank, slot));
        QCOMPARE(blockOf(card, slot), blockOf(blank, slot));
    }
    QCOMPARE(card.mid(CardImage::Block0TailOffset, CardImage::Block0TailSize),
        blank.mid(CardImage::Block0TailOffset, CardImage::Block0TailSize));

    // The bytes are right by now; this also shows that the program itself accepts them as a save
    // whose checksum fits.
    RecordingPrompts prompts;
    Savecard reopened(target, prompts);
    QVERIFY(reopened.getSaves().at(expectedBlock)->isFF8());
    QVERIFY(reopened.getSaves().at(expectedBlock)->checksumMatches());
}

void TestCli::insertWithoutRoomWritesNothing_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QStringList>("options");
    // The first row leaves the choice of block to the program, the other two name one. A
    // continuation block is taken too, although no save starts in it: writing there would cut the
    // save it belongs to.
    QTest::newRow("full-card") << QStringLiteral("MemoryCard2-1.mcd") << QStringList();
    QTest::newRow("chosen-block-in-use")
        << QStringLiteral("m1.mcd") << QStringList { QStringLiteral("--slot"), QStringLiteral("3") };
    QTest::newRow("chosen-block-continuation")
        << QStringLiteral("m1.mcd") << QStringList { QStringLiteral("--slot"), QStringLiteral("6") };
}

void TestCli::insertWithoutRoomWritesNothing()
{
    QFETCH(QString, card);
    QFETCH(QStringList, options);
    const QString source = writeCard(QStringLiteral("room.mcd"), ff8Image);
    const QString single = path(QStringLiteral("room.psv"));
    QFile::remove(single);
    QCOMPARE(runCli({ QStringLiteral("extract"), source, QStringLiteral("0"), single }).exitCode, 0);
    const QString target = writeCard(QStringLiteral("full.mcd"), readAll(cardsFolder + card));
    // Taken after the files have been prepared, so that it covers nothing but the command under
    // test.
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    const Run run = runCli(QStringList { QStringLiteral("insert"), target, single } + options);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    // The message must name the card that has no room, not the save that was to go into it.
    QVERIFY(run.err.startsWith(target));
    QCOMPARE(snapshot(dir.path()), before);
}

void TestCli::verifyFindsFaults()
{
    const QString good = writeCard(QStringLiteral("good.mcd"), ff8Image);
    const Run right = runCli({ QStringLiteral("verify"), good, cardsFolder + QStringLiteral("m1.mcd") });
    QVERIFY2(right.exitCode == 0, qPrintable(right.err));

    QByteArray flipped = ff8Image;
    // Slot 0 starts one block into the raw card. The byte lies 1000 bytes into its game data, a
    // part the checksum covers.
    const int inGameState = BlockSize + SaveData::GameDataOffset + 1000;
    flipped[inGameState] = char(flipped.at(inGameState) ^ 0x01);
    const QString bad = writeCard(QStringLiteral("flipped.mcd"), flipped);
    // Both files are given in one call: the faulty one decides the exit code, and the single line
    // of error must name it and not the good one.
    const Run checksum = runCli({ QStringLiteral("verify"), good, bad });
    QCOMPARE(checksum.exitCode, 1);
    QVERIFY(checksum.err.startsWith(bad + QStringLiteral(": ")));
    QCOMPARE(checksum.err.count(QLatin1Char('\n')), 1);

    const QString vmp = path(QStringLiteral("signed.vmp"));
    QFile::remove(vmp);
    QCOMPARE(runCli({ QStringLiteral("convert"), good, vmp }).exitCode, 0);
    QCOMPARE(runCli({ QStringLiteral("verify"), vmp }).exitCode, 0);
    QByteArray altered = readAll(vmp);
    // XOR with 0xFF changes the byte whatever its value was, so the stored signature cannot match
    // any more.
    altered[PsSignature::Vmp.signatureOffset] = char(altered.at(PsSignature::Vmp.signatureOffset) ^ 0xFF);
    writeCard(QStringLiteral("signed.vmp"), altered);
    const Run signature = runCli({ QStringLiteral("verify"), vmp });
    QCOMPARE(signature.exitCode, 1);
    QVERIFY(signature.err.startsWith(vmp + QStringLiteral(": ")));
    // A wrong signature is a failure for verify only. info still succeeds and reports it as a
    // state and one warning.
    const Run info = runCli({ QStringLiteral("info"), QStringLiteral("--json"), vmp });
    QCOMPARE(info.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(info.out.toUtf8()).object();
    QCOMPARE(report.value(QStringLiteral("signature")).toString(), QStringLiteral("invalid"));
    QCOMPARE(report.value(QStringLiteral("warnings")).toArray().size(), 1);

    // Written again, the card is signed again; the warning of reading it goes to standard error.
    const QString resigned = path(QStringLiteral("resigned.vmp"));
    QFile::remove(resigned);
    const Run convert = runCli({ QStringLiteral("convert"), vmp, resigned });
    QCOMPARE(convert.exitCode, 0);
    QCOMPARE(convert.err.count(QLatin1Char('\n')), 1);
    QVERIFY(convert.err.startsWith(vmp + QStringLiteral(": ")));
    QCOMPARE(runCli({ QStringLiteral("verify"), resigned }).exitCode, 0);
    // Signing again touches the header alone; the card's content is carried over unchanged.
    QCOMPARE(readAll(resigned).mid(CardImage::VmpHeaderSize), altered.mid(CardImage::VmpHeaderSize));
}

void TestCli::nothingSignedWithoutCryptoLibrary_data()
{
    QTest::addColumn<QString>("library"); // the file found under libcrypto's name
    // A text file fails when it is loaded. The library of the other row does load, and fails when
    // its calls are looked up.
    const QString notLibrary = path(QStringLiteral("not-a-library.so"));
    writeAll(notLibrary, QByteArrayLiteral("not a shared library\n"));
    QTest::newRow("not-a-library") << notLibrary;
    QTest::newRow("without-the-cipher-calls") << QStringLiteral(ORVANE_NO_CIPHER_LIBRARY);
}

// A libcrypto that cannot be loaded, or lacks a call signing makes, signs nothing: a card is
// not written over the file in place, a signed card does not verify.
void TestCli::nothingSignedWithoutCryptoLibrary()
{
    QFETCH(QString, library);
    const QString folder = path(QStringLiteral("no-crypto"));
    // removeRecursively() also succeeds when there is no such folder. The folder has to be emptied
    // because QFile::copy() does not overwrite, and both rows copy to the same name.
    QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
    QVERIFY(
        QFile::copy(library, folder + QLatin1Char('/') + QLatin1String(PsSignature::cryptoLibraryName())));
    const QString source = writeCard(QStringLiteral("unsigned.mcd"), ff8Image);
    const QString signedCard = path(QStringLiteral("signed-before.vmp"));
    const QString existing = path(QStringLiteral("existing.vmp"));
    for (const QString &file : { signedCard, existing })
        QFile::remove(file);
    // Both cards are made before the environment is changed, as signing them needs the usual
    // library: one is to be verified later, the other to be written over.
    QCOMPARE(runCli({ QStringLiteral("convert"), source, signedCard }).exitCode, 0);
    QCOMPARE(
        runCli({ QStringLiteral("convert"), cardsFolder + QStringLiteral("blank.mcd"), existing }).exitCode,
        0);
    const QByteArray existingBytes = readAll(existing);

    QProcessEnvironment environment = cliEnvironment();
    // The dynamic linker searches these folders before the system's own, so the child finds the
    // substitute first.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder);
    const Run convert = runCliIn(environment, { QStringLiteral("convert"), source, existing });
    QCOMPARE(convert.exitCode, 1);
    QCOMPARE(convert.err, existing + QStringLiteral(": Échec de la sauvegarde.\n"));
    // The failed conversion must leave the earlier card whole, neither emptied nor half written.
    QCOMPARE(readAll(existing), existingBytes);

    const Run verify = runCliIn(environment, { QStringLiteral("verify"), signedCard });
    QCOMPARE(verify.exitCode, 1);
    QVERIFY2(verify.err.startsWith(signedCard + QStringLiteral(": ")), qPrintable(verify.err));
    // The same card verifies with the usual library, so the failure above came from the library
    // and not from the card.
    QCOMPARE(runCli({ QStringLiteral("verify"), signedCard }).exitCode, 0);
}

void TestCli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // the file the message names
    QTest::addColumn<bool>("readOnlyTarget");
    // Only paths are put together here. badInput() creates the bad folder and the files in it anew
    // for each row.
    const QString card = path(QStringLiteral("bad/card.mcd"));
    const QString missing = path(QStringLiteral("bad/missing.mcd"));
    const QString folder = path(QStringLiteral("bad/folder.mcd"));
    const QString shortCard = path(QStringLiteral("bad/short.mcd"));
    const QString unknown = path(QStringLiteral("bad/card.xyz"));
    const QString locked = path(QStringLiteral("bad/locked.vgs"));
    const QString single = path(QStringLiteral("bad/save.psv"));
    QTest::newRow("info-missing") << QStringList { QStringLiteral("info"), missing } << missing << false;
    QTest::newRow("convert-missing") << QStringList { QStringLiteral("convert"), missing,
        path(QStringLiteral("bad/out.vgs")) }
                                     << missing << false;
    QTest::newRow("insert-into-folder")
        << QStringList { QStringLiteral("insert"), folder, single } << folder << false;
    QTest::newRow("convert-to-folder")
        << QStringList { QStringLiteral("convert"), card, folder } << folder << false;
    QTest::newRow("info-truncated") << QStringList { QStringLiteral("info"), shortCard } << shortCard
                                    << false;
    QTest::newRow("convert-truncated")
        << QStringList { QStringLiteral("convert"), shortCard, path(QStringLiteral("bad/out.gme")) }
        << shortCard << false;
    QTest::newRow("verify-truncated")
        << QStringList { QStringLiteral("verify"), shortCard } << shortCard << false;
    QTest::newRow("info-unknown-container")
        << QStringList { QStringLiteral("info"), unknown } << unknown << false;
    // Here the fault lies in the target, so the message must name the output file although the
    // input is the one read first.
    QTest::newRow("convert-to-unknown-container")
        << QStringList { QStringLiteral("convert"), card, path(QStringLiteral("bad/out.xyz")) }
        << path(QStringLiteral("bad/out.xyz")) << false;
    QTest::newRow("extract-to-card") << QStringList { QStringLiteral("extract"), card, QStringLiteral("0"),
        path(QStringLiteral("bad/out.mcd")) }
                                     << path(QStringLiteral("bad/out.mcd")) << false;
    QTest::newRow("convert-to-read-only")
        << QStringList { QStringLiteral("convert"), card, locked } << locked << true;
    QTest::newRow("insert-into-read-only")
        << QStringList { QStringLiteral("insert"), card, single } << card << true;
}

void TestCli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QFETCH(bool, readOnlyTarget);
    QDir(path(QStringLiteral("bad"))).removeRecursively();
    // Makes bad itself too, and in it a folder whose name ends like a card's, for the rows that
    // give a folder where a file is expected.
    QVERIFY(QDir().mkpath(path(QStringLiteral("bad/folder.mcd"))));
    writeCard(QStringLiteral("bad/card.mcd"), readAll(cardsFolder + QStringLiteral("blank.mcd")));
    // One byte less than a full card, which the commands must refuse instead of reading it as far
    // as it goes.
    writeCard(QStringLiteral("bad/short.mcd"), ff8Image.left(CardImage::CardSize - 1));
    // A card cut by a byte: neither its content nor its name tells what it is.
    writeCard(QStringLiteral("bad/card.xyz"), ff8Image.left(CardImage::CardSize - 1));
    writeCard(QStringLiteral("bad/locked.vgs"), CardImage::vgsTemplate() + ff8Image);
    const QString source = writeCard(QStringLiteral("bad/source.mcd"), ff8Image);
    QCOMPARE(runCli({ QStringLiteral("extract"), source, QStringLiteral("0"),
                        path(QStringLiteral("bad/save.psv")) })
                 .exitCode,
        0);
    // The optional lets the lock outlast the block below. It is released when the function
    // returns, by a failed check or a skip as well, and the next row can then delete the folder.
    std::optional<ReadOnlyFile> readOnly;
    if (readOnlyTarget) {
        // emplace() builds the object in place. Assigning a temporary would copy it, and the
        // destructor of the temporary would unlock the file at once.
        readOnly.emplace(named);
        if (!readOnly->isReadOnly())
            QSKIP("no way to make a file read-only for the superuser here");
    }

    // Covers the bad folder with its read-only file, and would also show an output file begun by a
    // command that then failed.
    const QMap<QString, QByteArray> before = snapshot(path(QStringLiteral("bad")));
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.startsWith(named + QStringLiteral(": ")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(snapshot(path(QStringLiteral("bad"))), before);
}

void TestCli::messagesInEnglish()
{
    const QString missing = path(QStringLiteral("absent.mcd"));
    // The same failure is provoked in both languages, so that only the locale can account for the
    // difference in the text.
    const Run run = runCli({ QStringLiteral("info"), missing }, QStringLiteral("en_US.UTF-8"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, missing + QStringLiteral(": File not found.\n"));
    const Run french = runCli({ QStringLiteral("info"), missing });
    QCOMPARE(french.err, missing + QStringLiteral(": Fichier introuvable.\n"));
}

// LANGUAGE lists the languages in order of preference, whatever the locale: the first that has
// a translation is chosen, French needs none.
void TestCli::languageListChoosesTheTranslation_data()
{
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("message");
    // With fr:en the search passes over fr, which has no translation to load, and takes en. With
    // fr_FR:fr or xx nothing is found, and the program's own French texts stay.
    QTest::newRow("English after French") << QStringLiteral("fr:en") << QStringLiteral("File not found.");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("File not found.");
    QTest::newRow("French") << QStringLiteral("fr_FR:fr") << QStringLiteral("Fichier introuvable.");
    QTest::newRow("none translated") << QStringLiteral("xx") << QStringLiteral("Fichier introuvable.");
}

void TestCli::languageListChoosesTheTranslation()
{
    QFETCH(QString, languages);
    QFETCH(QString, message);
    QProcessEnvironment environment = cliEnvironment();
    // Added last, because cliEnvironment() removes LANGUAGE; the locale itself stays at C, so the
    // choice rests on this list.
    environment.insert(QStringLiteral("LANGUAGE"), languages);
    const QString missing = path(QStringLiteral("absent.mcd"));
    QCOMPARE(runCliIn(environment, { QStringLiteral("info"), missing }).err,
        missing + QStringLiteral(": ") + message + QLatin1Char('\n'));
}

void TestCli::installedProgramFindsTheInstalledTranslations()
{
    // <prefix>/bin/orvane-cli with nothing beside it, its translations in <prefix>/share.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString program = prefix.filePath(QStringLiteral("bin/orvane-cli"));
    const QString translations = prefix.filePath(QStringLiteral("share/orvane/translations"));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))) && QDir().mkpath(translations));
    // QFile::copy() carries the permissions over as well, so the copy can be run.
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_CLI), program));
    const QString missing = path(QStringLiteral("absent.mcd"));
    const QString english = QStringLiteral("en_US.UTF-8");
    // First without any translation installed: an English locale still gives French. This shows
    // that the copy does not find the translations of the build folder, and that the English below
    // comes from the prefix.
    QCOMPARE(runCli({ QStringLiteral("info"), missing }, english, program).err,
        missing + QStringLiteral(": Fichier introuvable.\n"));

    // The only change between the two runs is this file in share/orvane/translations.
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(ORVANE_CLI)).dir().filePath(QStringLiteral("orvane_en.qm")),
        translations + QStringLiteral("/orvane_en.qm")));
    QCOMPARE(runCli({ QStringLiteral("info"), missing }, english, program).err,
        missing + QStringLiteral(": File not found.\n"));
}

// Under a locale without a translation, the file named "orvane" beside orvane-cli (in an
// installed bin/, the window's program) is not read as one, even when it would be one.
void TestCli::fileNamedOrvaneIsNoTranslation()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("orvane-cli"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_CLI), program));
    const QString english
        = QFileInfo(QStringLiteral(ORVANE_CLI)).dir().filePath(QStringLiteral("orvane_en.qm"));
    // The proper translation and the misleading name lie side by side with the same content. If
    // the program took the file named orvane, the first message below would be in English.
    QVERIFY(QFile::copy(english, folder.filePath(QStringLiteral("orvane_en.qm"))));
    QVERIFY(QFile::copy(english, folder.filePath(QStringLiteral("orvane"))));
    const QString missing = path(QStringLiteral("absent.mcd"));
    QCOMPARE(runCli({ QStringLiteral("info"), missing }, QStringLiteral("C"), program).err,
        missing + QStringLiteral(": Fichier introuvable.\n"));
    // The counterpart: under an English locale the copy does load orvane_en.qm from this folder,
    // so the French text above does not come from a translation that could not be read.
    QCOMPARE(runCli({ QStringLiteral("info"), missing }, QStringLiteral("en_US.UTF-8"), program).err,
        missing + QStringLiteral(": File not found.\n"));
}

// Supplies main(). The generated moc file is included after it because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"

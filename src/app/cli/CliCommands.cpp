/*
 * Carries out the commands of orvane-cli on cards and saves. run() parses the arguments, refuses
 * options foreign to the command, stores the comment, region and backup choices, then calls one
 * command method. Each command opens its files through openFile(), which pairs a Savecard with the
 * CliPrompts that answer its questions and collect its messages. Reports go to out, errors and
 * warnings to err, and the returned value is the exit status. Slots are described by the helpers
 * at the top, which the JSON report and the text table share.
 */
#include "CliCommands.h"

#include "BackupStore.h"
#include "CardImage.h"
#include "CliPrompts.h"
#include "Data.h"
#include "PlayTime.h"
#include "PsSignature.h"
#include "PsvFile.h"
#include "RegularFile.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SingleSave.h"
#include "records/PreviewRecord.h"
#include "records/StoredNames.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <memory>

namespace {

constexpr int FrameNameSize = PsvFile::DirectoryNameSize;

// A file of the command line opened as the window opens it. The prompts outlive the card.
struct OpenedFile
{
    // Declared before card because members are destroyed in reverse order: the card, which works
    // with these prompts, has to go first.
    CliPrompts prompts;
    // Null when the path was refused before opening, but set when the card itself failed to load;
    // test error, not this pointer.
    std::unique_ptr<Savecard> card;
    QString error; // why it could not be read; empty when it was
};

// A PC folder is neither a card nor a single save, so it fails both this test and the next one.
bool isCard(ContainerType::Type type)
{
    return type == ContainerType::PsCard || type == ContainerType::VgsCard || type == ContainerType::GmeCard
        || type == ContainerType::VmpCard;
}

bool isSingleSave(ContainerType::Type type)
{
    // Adds the PC file to the formats SingleSave knows. convert() also calls
    // SingleSave::isSingleSave() directly where PC files take another path.
    return SingleSave::isSingleSave(type) || type == ContainerType::PcFile;
}

// Whole lines of a message, for a report of one line.
QString oneLine(const QString &text)
{
    // simplified() trims the ends and turns each run of white space, line breaks included, into
    // one space.
    return text.simplified();
}

std::optional<QByteArray> readAtMost(const QString &path, qint64 limit)
{
    QFile file;
    // A path that cannot be opened as a regular file gives no bytes, which callers must tell apart
    // from an empty file.
    if (RegularFile::open(file, path) != RegularFile::Opened::Yes)
        return std::nullopt;
    return RegularFile::readAtMost(file, limit);
}

// "valid", "invalid" or "none": a VMP card and a PSV save carry a signature, the others none.
QString signatureState(const Savecard &card)
{
    if (card.type() != ContainerType::VmpCard && card.type() != ContainerType::PsvSave)
        return QStringLiteral("none");
    const bool vmp = card.type() == ContainerType::VmpCard;
    // The check needs the bytes of the file itself, so they are read again from the card's path.
    // The limit is the full size of a VMP card or the largest PSV file; a file that can no longer
    // be read counts as "invalid".
    const std::optional<QByteArray> bytes = readAtMost(card.path(),
        vmp ? CardImage::headerSize(ContainerType::VmpCard) + CardImage::CardSize : PsvFile::MaxFileSize);
    const bool valid
        = bytes && (vmp ? PsSignature::vmpSignatureValid(*bytes) : PsSignature::psvSignatureValid(*bytes));
    return valid ? QStringLiteral("valid") : QStringLiteral("invalid");
}

quint8 directoryState(const SaveData &save)
{
    // A save without a directory state, having nothing that says otherwise, counts as in use.
    return save.hasDirectoryState() ? Bytes::u8(save.getMCHeader(), SaveData::FrameState)
                                    : SaveData::StateInUse;
}

QString slotState(const SaveData &save)
{
    // The order of the tests matters: empty and invalid slots are sorted out first, then
    // continuation blocks, so that the last tests only see slots that begin a save. The words
    // returned go into the JSON report as they are, and startsSave() and stateText() compare
    // against them.
    if (save.isEmptySlot())
        return QStringLiteral("free");
    if (save.isInvalid())
        return QStringLiteral("invalid");
    if (save.isContinuation())
        return save.isFree() ? QStringLiteral("deleted") : QStringLiteral("linked");
    if (!save.isFree())
        return QStringLiteral("used");
    // Among slots no longer in use, only the plain free state means nothing is there; any other
    // state is reported as a deleted save.
    return directoryState(save) == SaveData::StateFree ? QStringLiteral("free") : QStringLiteral("deleted");
}

bool startsSave(const QString &state)
{
    return state == QLatin1String("used") || state == QLatin1String("deleted");
}

// The blocks of the save that starts at this slot, by its frame's size; one for any other slot.
int blockCount(const SaveData &save, const QString &state)
{
    if (!startsSave(state) || !save.hasMCHeader())
        return 1;
    const QByteArray frame = save.getMCHeader();
    const quint32 size = Bytes::u32(frame, SaveData::FrameSaveSize);
    // Rounds up to whole blocks: with blocks of 8192 bytes, a size of 8193 gives (8193 + 8191) /
    // 8192 = 2.
    const quint32 blocks = (size + CardImage::BlockSize - 1) / CardImage::BlockSize;
    // The size comes from the file and may be anything: 0 would give no block at all, and a huge
    // value more than a card has. The result stays between 1 and SlotCount.
    return int(qBound(quint32(1), blocks, quint32(CardImage::SlotCount)));
}

QString frameName(const SaveData &save, const QString &state)
{
    if (!startsSave(state) || !save.hasMCHeader())
        return QString();
    // The name ends at its first zero byte, or fills the whole field when there is none. Latin-1
    // gives a character for each byte, so odd bytes cannot make the conversion fail.
    return QString::fromLatin1(
        Bytes::untilZero(save.getMCHeader().mid(SaveData::FrameFileName, FrameNameSize)));
}

QString locationName(const QByteArray &preview)
{
    const quint16 location = Fields::read(preview, PreviewRecord::location());
    return Data::location(location).value_or(QStringLiteral("??? (%1)").arg(location));
}

// The counter read as the slot list reads it: hours and minutes at the save's frame rate.
qint64 playSeconds(const SaveData &save, const QByteArray &preview)
{
    // Also keeps the division below from meeting a rate of zero.
    const quint32 rate = save.freq() > 0 ? quint32(save.freq()) : PlayTime::DefaultFrameRate;
    // A counter of 3000 at rate 50 gives 3000 * 60 / 50 = 3600 seconds; at rate 60 the counter is
    // the number of seconds. It is widened before the multiplication, which could exceed 32 bits.
    return qint64(quint64(Fields::read(preview, PreviewRecord::playTime())) * 60 / rate);
}

QStringList partyNames(const SaveData &save, const QByteArray &preview)
{
    QStringList party;
    for (int k = 0; k < PreviewRecord::PortraitCount; ++k) {
        const quint8 portrait = Fields::read(preview, PreviewRecord::portrait(k));
        // Empty places are skipped, so the list can be shorter than PortraitCount; the order of
        // the others is kept.
        if (portrait != PreviewRecord::NoPortrait)
            party.append(save.perso(portrait));
    }
    return party;
}

qint64 discNumber(const QByteArray &preview)
{
    // Discs are stored from 0 and shown from 1. The value is widened before 1 is added, so that
    // the largest one cannot wrap to 0.
    return qint64(Fields::read(preview, PreviewRecord::disc())) + 1;
}

QString slotTitle(const SaveData &save)
{
    // Continuation blocks hold the rest of another slot's save, so they get no title of their own.
    return save.isContinuation() ? QString() : save.title();
}

QJsonObject ff8Summary(const SaveData &save)
{
    // Reads the preview as Final Fantasy VIII lays it out, so callers check isFF8() first. Amounts
    // such as gil pass through qint64, since an int would turn negative above 2,147,483,647.
    const QByteArray preview = save.getSavePreview();
    return {
        { QStringLiteral("location"), locationName(preview) },
        { QStringLiteral("leaderLevel"), int(Fields::read(preview, PreviewRecord::leaderLevel())) },
        { QStringLiteral("disc"), discNumber(preview) },
        { QStringLiteral("gil"), qint64(Fields::read(preview, PreviewRecord::gil())) },
        { QStringLiteral("playSeconds"), playSeconds(save, preview) },
        { QStringLiteral("names"),
            QJsonObject { { QStringLiteral("squall"), save.perso(StoredNames::Squall) },
                { QStringLiteral("rinoa"), save.perso(StoredNames::Rinoa) },
                { QStringLiteral("angelo"), save.perso(StoredNames::Angelo) },
                { QStringLiteral("boko"), save.perso(StoredNames::Boko) } } },
        { QStringLiteral("party"), QJsonArray::fromStringList(partyNames(save, preview)) },
        { QStringLiteral("checksumOk"), save.checksumMatches() },
    };
}

QJsonObject slotReport(const SaveData &save)
{
    // Worked out once and handed to the helpers, so that state, name and block count agree.
    const QString state = slotState(save);
    QJsonObject slot {
        { QStringLiteral("index"), save.id() },
        { QStringLiteral("state"), state },
        { QStringLiteral("ff8"), save.isFF8() },
        { QStringLiteral("name"), frameName(save, state) },
        { QStringLiteral("blocks"), blockCount(save, state) },
        { QStringLiteral("title"), slotTitle(save) },
    };
    // The key is left out for other saves, not set to null; "ff8" tells a reader whether to expect
    // it.
    if (save.isFF8())
        slot.insert(QStringLiteral("ff8save"), ff8Summary(save));
    return slot;
}

std::unique_ptr<OpenedFile> openFile(const QString &path, bool folderAllowed,
    const std::optional<QString> &comment, const std::optional<char> &region, bool backUp = true)
{
    // Never returns null: an empty error means the card can be used. The pair lives on the heap so
    // that the prompts keep their address while the card works with them.
    auto opened = std::make_unique<OpenedFile>();
    // The answers are set before the card is built, so that they are ready whenever it asks.
    opened->prompts.comment = comment;
    opened->prompts.region = region;
    const QFileInfo info(path);
    if (!info.exists()) {
        opened->error = CliCommands::tr("Fichier introuvable.");
        return opened;
    }
    if (info.isDir() && !folderAllowed) {
        opened->error = CliCommands::tr("C'est un dossier : un fichier est attendu ici.");
        return opened;
    }
    opened->card = std::make_unique<Savecard>(path, opened->prompts, info.isDir());
    // Done before the card is handed out, so that no write can come before it.
    if (!backUp)
        opened->card->setBackups(nullptr);
    if (!opened->card->isOk()) {
        // When the card left several messages, the last one is reported as the reason.
        opened->error = opened->prompts.messages.isEmpty() ? CliCommands::tr("Fichier illisible.")
                                                           : opened->prompts.messages.constLast();
    }
    return opened;
}

// The last thing the document said, or text when it said nothing.
QString lastMessage(const CliPrompts &prompts, const QString &text)
{
    // Used after a failed operation, where the latest message is the closest to its cause; text
    // covers a failure that left none.
    return prompts.messages.isEmpty() ? text : prompts.messages.constLast();
}

QString stateText(const QString &state)
{
    if (state == QLatin1String("used"))
        return CliCommands::tr("utilisé");
    if (state == QLatin1String("linked"))
        return CliCommands::tr("suite");
    if (state == QLatin1String("free"))
        return CliCommands::tr("libre");
    if (state == QLatin1String("deleted"))
        return CliCommands::tr("effacé");
    // Covers "invalid" and whatever word has no case above, so a state added to slotState() needs
    // its own test here.
    return CliCommands::tr("invalide");
}

QString signatureText(const QString &state)
{
    if (state == QLatin1String("valid"))
        return CliCommands::tr("valide");
    if (state == QLatin1String("invalid"))
        return CliCommands::tr("invalide");
    return CliCommands::tr("aucune");
}

// The line under a Final Fantasy VIII save's row of the table.
void printFf8Line(QTextStream &out, const SaveData &save)
{
    const QByteArray preview = save.getSavePreview();
    // Shown as hours and minutes: 7500 seconds give 7500 / 3600 = 2 and 7500 / 60 % 60 = 5,
    // printed as 2:05. The party names share the last arg() call with the checksum word, because a
    // name holding something like "%8" would be replaced by a later call.
    const qint64 seconds = playSeconds(save, preview);
    out << "        "
        << CliCommands::tr("%1, NV %2, disque %3, %4 gils, %5:%6, équipe : %7, somme de contrôle %8")
               .arg(locationName(preview))
               .arg(int(Fields::read(preview, PreviewRecord::leaderLevel())))
               .arg(discNumber(preview))
               .arg(qint64(Fields::read(preview, PreviewRecord::gil())))
               .arg(seconds / 3600)
               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
               .arg(partyNames(save, preview).join(QStringLiteral(", ")),
                   save.checksumMatches() ? CliCommands::tr("correcte") : CliCommands::tr("incorrecte"))
        << '\n';
}

// What info shows without --json: the same facts as describe(), read from the card directly.
void printTable(QTextStream &out, const Savecard &card, const QString &signature, const QStringList &warnings)
{
    out << card.path() << '\n';
    out << "  "
        << CliCommands::tr("Format : %1, signature : %2")
               .arg(CliCommands::formatName(card.type()), signatureText(signature))
        << '\n';
    for (const QString &warning : warnings)
        out << "  " << CliCommands::tr("Avertissement : %1").arg(oneLine(warning)) << '\n';
    // The widths 6, 10, 7 and 22 are repeated for the rows below and must change together.
    // leftJustified() pads but does not cut, so a longer text pushes the rest of its row to the
    // right.
    out << "  " << CliCommands::tr("Slot").leftJustified(6) << CliCommands::tr("État").leftJustified(10)
        << CliCommands::tr("Blocs").leftJustified(7) << CliCommands::tr("Nom").leftJustified(22)
        << CliCommands::tr("Titre") << '\n';
    for (const SaveData *save : card.getSaves()) {
        const QString state = slotState(*save);
        out << "  " << QString::number(save->id()).leftJustified(6) << stateText(state).leftJustified(10)
            << QString::number(blockCount(*save, state)).leftJustified(7)
            << frameName(*save, state).leftJustified(22) << slotTitle(*save) << '\n';
        if (save->isFF8())
            printFf8Line(out, *save);
    }
}

std::optional<QList<int>> slotList(const QString &text)
{
    QList<int> slotIds;
    // One bad part refuses the whole list: "0, 2" gives 0 and 2, while "1,,2", "-1" and an empty
    // text give nothing, since an empty part is not a number. A list returned therefore has at
    // least one entry. Order and duplicates are kept, and the upper bound is left to convert(),
    // which knows the file.
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool number = false;
        const int slot = part.trimmed().toInt(&number);
        if (!number || slot < 0)
            return std::nullopt;
        slotIds.append(slot);
    }
    return slotIds;
}

} // namespace

CliCommands::CliCommands(QTextStream &out, QTextStream &err)
    : out(out)
    , err(err)
{
}

QString CliCommands::formatName(int type)
{
    switch (type) {
    case ContainerType::PsCard:
        return QStringLiteral("raw");
    case ContainerType::VgsCard:
        return QStringLiteral("vgs");
    case ContainerType::GmeCard:
        return QStringLiteral("gme");
    case ContainerType::VmpCard:
        return QStringLiteral("vmp");
    case ContainerType::PsvSave:
        return QStringLiteral("psv");
    case ContainerType::McsSave:
        return QStringLiteral("mcs");
    case ContainerType::ArSave:
        return QStringLiteral("action-replay");
    case ContainerType::RawSave:
        return QStringLiteral("raw-save");
    case ContainerType::PcFolder:
        return QStringLiteral("pc-folder");
    // Stands for the PC file, and for any type without a case above.
    default:
        return QStringLiteral("pc");
    }
}

QJsonObject CliCommands::describe(const Savecard &card, const QString &signature, const QStringList &warnings)
{
    QJsonArray slotIds;
    // Every slot gets an entry, free and invalid ones included, in the card's own order.
    for (const SaveData *save : card.getSaves())
        slotIds.append(slotReport(*save));
    return {
        { QStringLiteral("file"), card.path() },
        { QStringLiteral("format"), formatName(card.type()) },
        { QStringLiteral("signature"), signature },
        { QStringLiteral("warnings"), QJsonArray::fromStringList(warnings) },
        { QStringLiteral("slots"), slotIds },
    };
}

int CliCommands::fail(const QString &path, const QString &message)
{
    // Returns the status so that a command can stop with "return fail(...)"; info() and verify()
    // carry on with their next file instead. Qt::endl also flushes, so the message appears at
    // once.
    err << QStringLiteral("%1: %2").arg(path, oneLine(message)) << Qt::endl;
    return Failed;
}

void CliCommands::tellWarnings(const QString &path, const CliPrompts &prompts)
{
    // For commands that succeeded: the messages are shown but leave the exit status alone. After a
    // failure, fail() reports one of them instead.
    for (const QString &message : prompts.messages)
        err << QStringLiteral("%1: %2").arg(path, oneLine(message)) << Qt::endl;
}

int CliCommands::usage(const QString &message)
{
    // For a wrong command line, as opposed to fail(), which names the file at fault; the two
    // return different statuses.
    err << QStringLiteral("orvane-cli: %1").arg(oneLine(message)) << Qt::endl;
    return UsageError;
}

int CliCommands::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Examine, convertit, extrait, insère et vérifie des sauvegardes de Final Fantasy VIII.\n\n"
           "Commandes :\n"
           "  info FICHIER... [--json]\n"
           "  convert ENTRÉE SORTIE [--slots N,M...] [--comment TEXTE] [--region E|U|I]\n"
           "  extract ENTRÉE SLOT SORTIE [--region E|U|I]\n"
           "  insert CARTE SAUVEGARDE [--slot N] [--region E|U|I]\n"
           "  verify FICHIER...\n\n"
           "Les slots sont comptés à partir de 0."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption json(QStringLiteral("json"), tr("info : un objet JSON par fichier."));
    const QCommandLineOption slotsOption(
        QStringLiteral("slots"), tr("convert : les slots à écrire."), QStringLiteral("N,M"));
    const QCommandLineOption commentOption(
        QStringLiteral("comment"), tr("Le commentaire d'une carte GME écrite."), QStringLiteral("TEXTE"));
    const QCommandLineOption regionOption(QStringLiteral("region"),
        tr("La région des sauvegardes PC placées sur une carte ou dans un PSV."), QStringLiteral("E|U|I"));
    const QCommandLineOption slotOption(
        QStringLiteral("slot"), tr("insert : le premier bloc de la carte à occuper."), QStringLiteral("N"));
    const QCommandLineOption noBackupOption(QStringLiteral("no-backup"),
        tr("convert, extract, insert : ne garde pas de copie du fichier remplacé (sinon gardée dans %1).")
            .arg(BackupStore::standardFolder()));
    parser.addOptions({ json, slotsOption, commentOption, regionOption, slotOption, noBackupOption });
    parser.addPositionalArgument(tr("commande"), tr("info, convert, extract, insert ou verify"));

    // parse() only records errors, where process() would print them and end the program itself;
    // this way run() keeps control of the streams and the status. The first argument is taken as
    // the program's name and skipped.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // Help and version are answered before a command is required, so they work alone.
    if (parser.isSet(help)) {
        out << parser.helpText();
        return Success;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return Success;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usage(tr("Aucune commande : voyez orvane-cli --help."));
    const QString command = positional.takeFirst();
    using Options = QList<QCommandLineOption>;
    // An unknown command allows no option, so with an option present it is the option that gets
    // reported; without one, the end of run() reports the command.
    const Options allowed = command == QLatin1String("info") ? Options { json }
        : command == QLatin1String("convert")
        ? Options { slotsOption, commentOption, regionOption, noBackupOption }
        : command == QLatin1String("extract") ? Options { regionOption, noBackupOption }
        : command == QLatin1String("insert")  ? Options { slotOption, regionOption, noBackupOption }
                                              : Options();
    // The parser accepts every declared option with any command, so "info --slots 1" parses well
    // and is refused only here.
    for (const QString &name : parser.optionNames()) {
        bool known = false;
        for (const QCommandLineOption &option : allowed)
            known = known || option.names().contains(name);
        if (!known)
            return usage(tr("L'option --%1 ne s'applique pas à la commande %2.").arg(name, command));
    }

    if (parser.isSet(commentOption))
        comment = parser.value(commentOption);
    backUp = !parser.isSet(noBackupOption);
    if (parser.isSet(regionOption)) {
        // Lower case is accepted: "e" becomes "E". After the test the text is exactly one letter,
        // so taking its first character loses nothing.
        const QString text = parser.value(regionOption).toUpper();
        if (text != QLatin1String("E") && text != QLatin1String("U") && text != QLatin1String("I"))
            return usage(tr("La région est E, U ou I."));
        region = text.at(0).toLatin1();
    }

    if (command == QLatin1String("info") || command == QLatin1String("verify")) {
        if (positional.isEmpty())
            return usage(tr("La commande %1 attend au moins un fichier.").arg(command));
        return command == QLatin1String("info") ? info(positional, parser.isSet(json)) : verify(positional);
    }
    if (command == QLatin1String("convert")) {
        if (positional.size() != 2)
            return usage(tr("La commande convert attend une entrée et une sortie."));
        // Kept optional to tell "no --slots" from a list: without the option convert() chooses the
        // saves itself.
        std::optional<QList<int>> slotIds;
        if (parser.isSet(slotsOption)) {
            slotIds = slotList(parser.value(slotsOption));
            if (!slotIds)
                return usage(tr("Les slots sont des nombres séparés par des virgules."));
        }
        return convert(
            positional.at(0), positional.at(1), slotIds.value_or(QList<int>()), slotIds.has_value());
    }
    if (command == QLatin1String("extract")) {
        bool number = false;
        // number stays false when there are not exactly three arguments, so the test below covers
        // a wrong count as well as a bad slot.
        const int slot = positional.size() == 3 ? positional.at(1).toInt(&number) : -1;
        if (!number || slot < 0)
            return usage(tr("La commande extract attend une entrée, un numéro de slot et une sortie."));
        return extract(positional.at(0), slot, positional.at(2));
    }
    if (command == QLatin1String("insert")) {
        if (positional.size() != 2)
            return usage(tr("La commande insert attend une carte et une sauvegarde."));
        // -1 tells insertSave() that no block was asked for.
        int slot = -1;
        if (parser.isSet(slotOption)) {
            bool number = false;
            slot = parser.value(slotOption).toInt(&number);
            if (!number || slot < 0 || slot >= CardImage::SlotCount)
                return usage(tr("Le bloc de --slot va de 0 à 14."));
        }
        return insert(positional.at(0), positional.at(1), slot);
    }
    return usage(tr("Commande inconnue : %1").arg(command));
}

int CliCommands::info(const QStringList &files, bool asJson)
{
    int status = Success;
    for (const QString &path : files) {
        const std::unique_ptr<OpenedFile> opened = openFile(path, true, comment, region);
        if (!opened->error.isEmpty()) {
            // Later files are still read, and a later success does not set status back: one
            // failure decides the exit status.
            status = fail(path, opened->error);
            continue;
        }
        const QString signature = signatureState(*opened->card);
        if (asJson) {
            const QJsonObject report = describe(*opened->card, signature, opened->prompts.messages);
            // Compact form keeps each file's object on a single line. A file that failed has no
            // object, only its message on err.
            out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) << '\n';
        } else {
            printTable(out, *opened->card, signature, opened->prompts.messages);
        }
    }
    return status;
}

int CliCommands::convert(
    const QString &in, const QString &outPath, const QList<int> &slotIds, bool slotsGiven)
{
    // The format to write follows from the output's name alone, and is settled before the input is
    // opened.
    const std::optional<ContainerType::Type> target = CardImage::typeOfFileName(outPath);
    if (!target)
        return fail(outPath, tr("Fichier de type inconnu"));
    if (QFileInfo(outPath).isDir())
        return fail(outPath, tr("C'est un dossier : un fichier est attendu ici."));
    const std::unique_ptr<OpenedFile> opened = openFile(in, true, comment, region, backUp);
    if (!opened->error.isEmpty())
        return fail(in, opened->error);
    Savecard &card = *opened->card;
    const ContainerType::Type source = card.type();
    const QList<SaveData *> saves = card.getSaves();

    // All the slots asked for are checked before anything is written. Ids are never negative here,
    // because run() refuses those.
    for (int id : slotIds) {
        if (id >= saves.size())
            return fail(in, tr("Le fichier n'a pas de slot %1.").arg(id));
        if (!saves.at(id)->isFF8())
            return fail(in, tr("Le slot %1 ne contient pas de sauvegarde de Final Fantasy VIII.").arg(id));
    }

    bool written = false;
    if (isCard(*target)) {
        // A card turned into another card without --slots is written whole, saves of other games
        // included. Naming slots builds a new card from those saves only.
        if (isCard(source) && !slotsGiven) {
            written = card.sauver(outPath);
        } else {
            QList<int> ids = slotIds;
            if (!slotsGiven) {
                for (const SaveData *save : saves) {
                    // By default the Final Fantasy VIII saves are taken: a PC folder with such
                    // saves in slots 0 and 3 gives 0 and 3. A PSV file's save is taken whatever
                    // its game.
                    if (save->isFF8() || source == ContainerType::PsvSave)
                        ids.append(save->id());
                }
            }
            if (ids.isEmpty())
                return fail(in, tr("Aucune sauvegarde de Final Fantasy VIII à écrire."));
            written = card.exportCard(ids, outPath);
        }
    } else {
        // The target holds one save, so the choice must be plain: several slots are refused, and
        // so is a card or folder without --slots. A source that is itself a single save needs no
        // option.
        if (slotIds.size() > 1 || (!slotsGiven && !isSingleSave(source)))
            return usage(
                tr("Un fichier %1 ne contient qu'une sauvegarde : choisissez un seul slot avec --slots.")
                    .arg(CardImage::extension(outPath).toUpper()));
        // slotsGiven comes with at least one id, from slotList() or extract(), so constFirst() has
        // an element to return.
        const int id = slotsGiven ? slotIds.constFirst() : 0;
        // The default slot 0 has not been checked yet. value() gives null when the file has no
        // such slot, which keeps at() from being reached out of range.
        if (!saves.value(id) || !saves.at(id)->isFF8())
            return fail(in, tr("Le slot %1 ne contient pas de sauvegarde de Final Fantasy VIII.").arg(id));
        // When source and target share a format, the save is written in its own format; otherwise
        // it is exported. PC files have their own pair of calls, savePC() and exportPC().
        if (SingleSave::isSingleSave(*target))
            written = source == *target ? card.sauver(outPath) : card.exportSingleSave(id, outPath);
        else
            written = source == ContainerType::PcFile ? card.savePC(id, outPath) : card.exportPC(id, outPath);
    }
    if (written) {
        tellWarnings(in, opened->prompts);
        return Success;
    }
    // A missing region is a matter of options, so it returns the usage status and names the option
    // to add, instead of blaming the output file.
    if (opened->prompts.regionMissing)
        return usage(tr("Une sauvegarde PC n'a pas de région : donnez --region E, U ou I."));
    return fail(outPath, lastMessage(opened->prompts, tr("Échec de la sauvegarde.")));
}

int CliCommands::extract(const QString &in, int slot, const QString &outPath)
{
    const std::optional<ContainerType::Type> target = CardImage::typeOfFileName(outPath);
    // Cards are refused here although convert() would write them; beyond that, extract is convert
    // with exactly one slot given.
    if (!target || !isSingleSave(*target))
        return fail(outPath,
            tr("extract écrit une seule sauvegarde : un fichier .psv, .mcs, .psx (.mcb, .mcx, .pda), .raw "
               "ou une sauvegarde PC (un nom sans extension)."));
    return convert(in, outPath, { slot }, true);
}

int CliCommands::insert(const QString &cardPath, const QString &savePath, int slot)
{
    // The save is opened and prepared before the card, so that an unusable save stops the command
    // before the card is touched. It is only read, hence no backup choice.
    const std::unique_ptr<OpenedFile> saveFile = openFile(savePath, false, comment, region);
    if (!saveFile->error.isEmpty())
        return fail(savePath, saveFile->error);
    if (!isSingleSave(saveFile->card->type()))
        return fail(savePath,
            tr("Ce n'est pas une sauvegarde seule (un fichier PSV, MCS, Action Replay, une sauvegarde brute "
               "ou une sauvegarde PC)."));
    // Null when the file holds no save; the PC branch below tests it before use.
    SaveData *save = saveFile->card->getSaves().value(0);

    CardImage::NewCardSave placed;
    // These formats already carry the directory frame a card needs, so frame and blocks are taken
    // as they come. Only a PC save has to be given one.
    if (saveFile->card->type() != ContainerType::PcFile) {
        const std::optional<CardImage::NewCardSave> single = saveFile->card->cardSave();
        if (!single)
            return fail(savePath, lastMessage(saveFile->prompts, tr("Fichier invalide")));
        placed = *single;
    } else {
        if (!save || !save->isFF8())
            return fail(
                savePath, tr("Le slot %1 ne contient pas de sauvegarde de Final Fantasy VIII.").arg(0));
        // The region gives the save the frame a card needs; the open save keeps having none.
        SaveData framed(save->id(), save->save(), QByteArray());
        // Must come before the frame is read below: this is what fills it in, using the region
        // given on the command line.
        if (!saveFile->prompts.exportHeader(framed))
            return usage(tr("Une sauvegarde PC n'a pas de région : donnez --region E, U ou I."));
        placed = { framed.getMCHeader(), { framed.save() }, true };
    }

    // This is the file that gets replaced, so the backup choice goes with it.
    const std::unique_ptr<OpenedFile> opened = openFile(cardPath, false, comment, region, backUp);
    if (!opened->error.isEmpty())
        return fail(cardPath, opened->error);
    // writeChanges() runs only once insertSave() has succeeded; a save that does not fit leaves
    // the file as it was.
    if (!opened->card->insertSave(placed, slot) || !opened->card->writeChanges())
        return fail(cardPath, lastMessage(opened->prompts, tr("Échec de la sauvegarde.")));
    tellWarnings(savePath, saveFile->prompts);
    tellWarnings(cardPath, opened->prompts);
    return Success;
}

int CliCommands::verify(const QStringList &files)
{
    int status = Success;
    for (const QString &path : files) {
        const std::unique_ptr<OpenedFile> opened = openFile(path, true, comment, region);
        if (!opened->error.isEmpty()) {
            status = fail(path, opened->error);
            continue;
        }
        // Each file is checked to the end, so one run reports a bad signature and every bad
        // checksum together.
        bool right = true;
        // "none" passes: a format without a signature has nothing to compare.
        if (signatureState(*opened->card) == QLatin1String("invalid")) {
            fail(path, tr("la signature ne correspond pas au contenu."));
            right = false;
        }
        for (const SaveData *save : opened->card->getSaves()) {
            // Slots without a Final Fantasy VIII save are passed over, so a card holding none is
            // judged by its signature alone.
            if (save->isFF8() && !save->checksumMatches()) {
                fail(path, tr("slot %1 : la somme de contrôle est incorrecte.").arg(save->id()));
                right = false;
            }
        }
        // Only correct files are named on out; faults have already gone to err. As in info(),
        // status is never set back to Success.
        if (right)
            out << tr("%1 : correct").arg(path) << '\n';
        else
            status = Failed;
    }
    return status;
}

/*
 * Opens a memory card, a single save or a folder of PC saves as a list of SaveData slots, and
 * writes the slots back into the container they came from or into another one. The constructors
 * find the type and fill the slots; ok tells whether that worked. Changes to a card or single save
 * are kept as whole-file bytes in pending, with a CardStep for each undoable operation, until
 * writeChanges or sauver puts them on disk. Container writes pass through replaceContainer, which
 * signs them, and file writes end in replaceTarget, which keeps a backup and silences the file
 * watcher. Questions and messages go to the user through prompts.
 */
#include "Savecard.h"

#include "AtomicWrite.h"
#include "BackupStore.h"
#include "Bytes.h"
#include "ContainerSniffing.h"
#include "LauncherMetadata.h"
#include "PcSaveNames.h"
#include "PsSignature.h"
#include "PsvFile.h"
#include "RegularFile.h"
#include "SaveData.h"
#include "SaveTransfer.h"
#include "SingleSave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int MaxWatchedPaths = 30;

// Reads a file only to count what it holds: nothing is asked and nothing is written.
class SilentPrompts : public FilePrompts
{
public:
    void warning(const QString &, const QString &) override { }
    void information(const QString &, const QString &) override { }
    std::optional<QString> editComment(const QString &) override { return std::nullopt; }
    bool exportHeader(SaveData &) override { return false; }
    CardReplacement replaceCard(const QString &) override { return CardReplacement::Cancel; }
    bool writeWithoutBackup(const QString &, const QString &) override { return false; }
};

// The frame's state byte is read only after hasDirectoryState has said there is one; a PC save,
// opened without a frame, is therefore not counted.
bool startsSaveInUse(const SaveData &save)
{
    return save.hasDirectoryState()
        && Bytes::u8(save.getMCHeader(), SaveData::FrameState) == SaveData::StateInUse;
}

} // namespace

// One card operation: the card's bytes before and after it. The step that records a change
// the slots already show does nothing on its first redo.
class CardStep : public CardHistory::Step
{
public:
    // Holds the complete file contents of both sides, not a difference, so undo and redo need no
    // knowledge of what the operation was. Pass applied as true when the slots already show the
    // change, false when redo has to show it.
    CardStep(Savecard &card, const QString &text, QByteArray before, QByteArray after, bool applied)
        : Step(text)
        , card(card)
        , before(std::move(before))
        , after(std::move(after))
        , applied(applied)
    {
    }

    void undo() override { card.showBytes(before); }
    void redo() override
    {
        if (applied)
            applied = false;
        else
            card.showBytes(after);
    }

private:
    // A reference to the card that owns the history: a step must not outlive it, since undo and
    // redo call straight into it.
    Savecard &card;
    const QByteArray before;
    const QByteArray after;
    bool applied;
};

// Opens path as a folder of PC saves when slotFolder is set, otherwise as one file whose type is
// told from its content and name. A failure tells the user and clears ok, and the object is still
// built: callers must test ok before using the slots.
Savecard::Savecard(const QString &path, FilePrompts &prompts, bool slotFolder, QObject *parent)
    : QObject(parent)
    , prompts(prompts)
    , openedPath(path)
    , watcher(MaxWatchedPaths)
{
    connect(&watcher, &FileWatch::changed, this, &Savecard::notifyFileChanged);

    if (slotFolder) {
        openFolder(path);
        return;
    }

    // The folder keeps its trailing slash. A path without a slash gives -1, so left(0) leaves the
    // folder empty and mid(0) takes the whole path as the file name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    folder = path.left(slash + 1);
    fileName = path.mid(slash + 1);

    // Refused by name, before a byte of it is read: its type must not be guessed from content.
    if (PcSaveNames::isChocoboFile(fileName)) {
        warn(tr("%1 est le fichier de Chocobo World, pas une sauvegarde : il n'est pas ouvert et reste tel "
                "quel.")
                 .arg(fileName));
        ok = false;
        return;
    }

    // The content is empty when the file could not be read or is too large. The type then rests on
    // the name, and the reader for that type opens the file again and reports the reason.
    const QByteArray content = contentForSniffing(filePath());
    const ContainerSniffing::Identity identity = ContainerSniffing::identify(content, fileName);
    if (identity.finding == ContainerSniffing::Finding::Ps2Save) {
        warn(tr("Ce fichier PSV contient une sauvegarde PlayStation 2 : seules les sauvegardes PlayStation "
                "peuvent être ouvertes."));
        ok = false;
        return;
    }
    if (!identity.type) {
        warn(tr("Fichier de type inconnu"));
        ok = false;
        return;
    }
    // Set before the cut-save test below, because cutSingleSaveText builds its message from
    // fileType.
    fileType = *identity.type;
    if (identity.finding == ContainerSniffing::Finding::CutSingleSave) {
        warn(cutSingleSaveText(content.size()));
        ok = false;
        return;
    }
    headerDamaged = identity.finding == ContainerSniffing::Finding::DamagedHeader;
    // The readers below and the signature check measure from headerSize, so it has to be set
    // before the switch.
    headerSize = CardImage::headerSize(fileType);
    switch (fileType) {
    case PcFile:
        if (!readPcFile()) {
            warn(notRegularText());
            ok = false;
        }
        break;
    case PsvSave:
        ok = readPsv();
        break;
    case McsSave:
    case ArSave:
    case RawSave:
        ok = readSingleSave();
        break;
    case PsCard:
    case VgsCard:
    case GmeCard:
    case VmpCard:
        ok = readCard(content);
        break;
    case PcFolder:
        break;
    }

    // The remarks from here on wait for a successful read: after a failure the user has already
    // had an error, and a second message about the same file would only confuse.
    if (ok && identity.contradictsName)
        prompts.warning(tr("Type de fichier"),
            tr("Malgré son extension, ce fichier est %1 : il est ouvert et sera enregistré comme tel, sous "
               "son nom.")
                .arg(typeDescription(fileType)));
    if (ok && headerDamaged)
        prompts.warning(tr("En-tête endommagé"),
            tr("L'en-tête de %1 est endommagé : la carte qu'il contient est ouverte, et un en-tête sain "
               "sera écrit au prochain enregistrement.")
                .arg(typeDescription(fileType)));

    // Every VMP and PSV the program writes is signed; a file that is not would be refused by
    // the console until it is written again.
    if (ok && (fileType == PsvSave || fileType == VmpCard) && !signatureMatches()) {
        prompts.information(tr("Signature invalide"),
            tr("La signature de ce fichier %1 ne correspond pas à son contenu : une PSP, une PS Vita ou "
               "une PS3 le refuserait.\nElle sera recalculée au prochain enregistrement.")
                .arg(CardImage::extension(fileName).toUpper()));
    }
    if (ok && fileType == PcFile)
        checkLauncherSignatures();
}

// Opens a folder of the release whose save names carry a slot number. releaseSlot is set in the
// initializer list because openFolder, called in the body, already asks slotFileName for the
// names.
Savecard::Savecard(const QString &folderPath, FilePrompts &prompts, ReleaseSlot slot, QObject *parent)
    : QObject(parent)
    , prompts(prompts)
    , openedPath(folderPath)
    , releaseSlot(slot.slot)
    , watcher(MaxWatchedPaths)
{
    connect(&watcher, &FileWatch::changed, this, &Savecard::notifyFileChanged);
    openFolder(folderPath);
}

void Savecard::openFolder(const QString &path)
{
    // The slash is added when missing, because file names are appended straight to folder:
    // "/saves" becomes "/saves/".
    folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    fileType = PcFolder;
    readPcFolder();
    checkLauncherSignatures();
}

Savecard::~Savecard()
{
    // The slots are plain pointers owned by this list; showBytes is the other place that deletes
    // them.
    qDeleteAll(saves);
}

// Gives the new slot its position in the list as its id. Other methods look slots up with
// saves.value(id), so slots must be added in order and none may be skipped, not even an empty or
// broken one.
void Savecard::addSave(const QByteArray &data, const QByteArray &frame, SaveData::Source source)
{
    saves.append(new SaveData(int(saves.size()), data, frame, source));
}

bool Savecard::isSingleSaveFile(const QString &path)
{
    // Only the type is looked at: the file is not opened as a save, so a damaged single save can
    // still answer true here and fail later.
    const std::optional<Type> type = ContainerSniffing::identify(contentForSniffing(path), path).type;
    return type && SingleSave::isSingleSave(*type);
}

QByteArray Savecard::contentForSniffing(const QString &path)
{
    // A file that cannot be read, or is larger than any container, is named by its extension
    // alone; opening it then says what is wrong.
    QFile file;
    if (RegularFile::open(file, path) != RegularFile::Opened::Yes)
        return QByteArray();
    return RegularFile::readAtMost(file, CardImage::PcFileSizeLimit).value_or(QByteArray());
}

QString Savecard::typeDescription(Type type)
{
    // The texts carry their article, because they are put into sentences such as "ce fichier est
    // %1".
    switch (type) {
    case PcFile:
        return tr("une sauvegarde PC");
    case PsCard:
        return tr("une carte mémoire brute");
    case VgsCard:
        return tr("une carte mémoire VGS");
    case GmeCard:
        return tr("une carte mémoire GME (DexDrive)");
    case VmpCard:
        return tr("une carte mémoire VMP (PSP, PS Vita)");
    case PsvSave:
        return tr("une sauvegarde PSV (PS3)");
    case McsSave:
        return tr("une sauvegarde MCS (PSXGameEdit)");
    case ArSave:
        return tr("une sauvegarde Action Replay, GameShark, Xploder ou Caetla");
    case RawSave:
        return tr("une sauvegarde brute");
    case PcFolder:
        break;
    }
    return tr("un dossier de sauvegardes PC");
}

void Savecard::warn(const QString &text)
{
    prompts.warning(tr("Erreur"), text);
}

QString Savecard::notRegularText() const
{
    return tr("Ce n'est pas un fichier ordinaire (c'est un tube, un périphérique ou une socket) : il ne "
              "peut pas être ouvert.\n%1")
        .arg(filePath());
}

// Opens filePath() for reading and tells the user why when it cannot. protectedText serves for a
// refusal only; a missing file and one that is not regular have their own messages. A caller that
// gets false has nothing more to report.
bool Savecard::openSource(QFile &file, const QString &protectedText)
{
    switch (RegularFile::open(file, filePath())) {
    case RegularFile::Opened::Yes:
        return true;
    case RegularFile::Opened::Missing:
        warn(tr("Le fichier n'existe plus.\n%1").arg(filePath()));
        return false;
    case RegularFile::Opened::NotRegular:
        warn(notRegularText());
        return false;
    case RegularFile::Opened::Refused:
        break;
    }
    warn(protectedText);
    return false;
}

// The bytes read to tell the file's type hold the whole card, unless the file was too large
// to be read for that, or could not be read: then it is read here, and what is wrong said.
bool Savecard::readCard(const QByteArray &content)
{
    // Bytes behind the card image are left out, both from the content already read and from a
    // fresh read.
    const qsizetype cardEnd = qsizetype(headerSize) + CardImage::CardSize;
    std::optional<QByteArray> bytes;
    if (!content.isEmpty()) {
        bytes = withMissingBlocks(content.left(cardEnd));
    } else {
        QFile file;
        if (!openSource(file, tr("Le fichier est protégé en lecture.")))
            return false;
        bytes = withMissingBlocks(file.read(cardEnd));
    }
    // No bytes means a cut GME whose length does not fit its blocks. A short card of another type
    // comes back from withMissingBlocks as it was and is caught by the size test.
    if (!bytes || !CardImage::holdsImage(*bytes, headerSize)) {
        warn(tr("Fichier trop court"));
        return false;
    }
    readCardSlots(*bytes);
    if (!cut.isEmpty())
        prompts.warning(tr("Fichier tronqué"), cutText());
    watch(filePath());
    return true;
}

void Savecard::readCardSlots(const QByteArray &bytes)
{
    // Works out which slots lie in blocks the file does not hold. It relies on heldBlocks, which
    // withMissingBlocks sets when the file is opened, so that call must come first; showBytes
    // later reuses the same value.
    cut = CardImage::cutSlots(bytes.mid(headerSize), heldBlocks);
    const bool wholeImage = CardImage::holdsImage(bytes, headerSize);
    // One slot's copy at a time: each block's memory serves the next.
    for (int k = 0; wholeImage && k < CardImage::SlotCount; ++k) {
        const CardImage::Slot part = CardImage::cardSlot(bytes, headerSize, k);
        // A cut slot keeps its frame but gets an empty block: what stands in the image there is
        // padding, and must not be read as save data.
        addSave(cut.contains(k) ? QByteArray() : part.block, part.frame);
    }
    // Runs once after the loop, since a frame may link to a slot further on in the list.
    SaveData::linkBlocks(saves);
}

// Fills a GME file that stops early up to a whole card. Bytes of other types, and files already
// long enough, come back unchanged; none means that the length is not one a cut GME can have.
std::optional<QByteArray> Savecard::withMissingBlocks(const QByteArray &bytes)
{
    const qsizetype full = qsizetype(headerSize) + CardImage::CardSize;
    if (fileType != GmeCard || bytes.size() >= full)
        return bytes;
    const std::optional<int> held = CardImage::heldGmeBlocks(bytes.size());
    if (!held)
        return std::nullopt;
    // The blocks after the last the file holds read as free: zeros, as on a formatted card.
    heldBlocks = *held;
    return Bytes::fitted(bytes, full);
}

QString Savecard::cutText() const
{
    QStringList numbers;
    // Slots are counted from 0 in the code and from 1 in messages: slot 0 is told as "1".
    for (int k : cut)
        numbers.append(QString::number(k + 1));
    return tr("Le fichier s'arrête avant la fin des sauvegardes des blocs %1 : elles sont incomplètes et "
              "ne peuvent pas être enregistrées.")
        .arg(numbers.join(QStringLiteral(", ")));
}

bool Savecard::readPsv()
{
    QFile file;
    if (!openSource(file, tr("Le fichier est protégé en lecture.")))
        return false;
    // The slot shows a single block even when the save has more. The further blocks stay in the
    // file and are read from there when the save is written or copied.
    const std::optional<CardImage::Slot> slot = CardImage::psvSlot(file.read(CardImage::PsvFileSize));
    if (!slot) {
        warn(tr("Fichier invalide"));
        return false;
    }
    addSave(slot->block, slot->frame, SaveData::SingleSave);
    watch(filePath());
    return true;
}

bool Savecard::readSingleSave()
{
    QFile file;
    if (!openSource(file, tr("Le fichier est protégé en lecture.")))
        return false;
    // One byte more than the largest valid file is asked for, so that a file that is too long
    // shows itself without being read whole.
    const QByteArray bytes = file.read(SingleSave::largestFileSize(fileType) + 1);
    const SingleSave::Contents contents = SingleSave::read(bytes, fileType, fileName);
    switch (contents.fault) {
    case SingleSave::Fault::None:
        break;
    case SingleSave::Fault::CutHeader:
    case SingleSave::Fault::CutBlock:
        warn(cutSingleSaveText(bytes.size()));
        return false;
    case SingleSave::Fault::TooLong:
        warn(tr("Ce fichier, %1, a plus de 15 blocs : ce n'est pas une sauvegarde de carte mémoire.")
                 .arg(typeDescription(fileType)));
        return false;
    }
    // The first block alone becomes the slot. blocksForCard reads the others again when the save
    // is put on a card or exported.
    addSave(contents.blocks.constFirst(), contents.frame, SaveData::SingleSave);
    watch(filePath());
    return true;
}

// Explains the wrong length of a single save. A raw save has no header to speak of, so its text
// gives the size alone: 10000 bytes are one block of 8192 and 1808 left over. fileType must be set
// before the call.
QString Savecard::cutSingleSaveText(qsizetype fileSize) const
{
    if (fileType == RawSave)
        return tr(
            "Ce fichier, une sauvegarde brute, est tronqué : ses %1 octets ne sont pas des blocs entiers "
            "de 8192 octets.")
            .arg(fileSize);
    return tr(
        "Ce fichier, %1, est tronqué : ses %2 octets ne sont pas un en-tête de %3 octets suivi de blocs "
        "entiers de 8192 octets.")
        .arg(typeDescription(fileType))
        .arg(fileSize)
        .arg(SingleSave::headerSize(fileType));
}

// Adds one slot for filePath(), with an empty block when the file is missing, refused, too large
// or not a valid save. False is returned only for a pipe, a device or a socket, and then no slot
// is added: the caller has to add one or give up.
bool Savecard::readPcFile()
{
    QFile file;
    const RegularFile::Opened opened = RegularFile::open(file, filePath());
    if (opened == RegularFile::Opened::NotRegular)
        return false;
    std::optional<QByteArray> block;
    // A larger file is not read at all, and one that grows while it is read is not read whole.
    if (opened == RegularFile::Opened::Yes && file.size() <= CardImage::PcFileSizeLimit) {
        if (const std::optional<QByteArray> bytes = RegularFile::readAtMost(file, CardImage::PcFileSizeLimit))
            block = CardImage::pcSaveBlock(*bytes);
    }
    addSave(block.value_or(QByteArray()), QByteArray());
    return true;
}

void Savecard::readPcFolder()
{
    // Every pass adds exactly one slot, which keeps slot ids equal to file numbers. fileName
    // serves as the current name for filePath() and is left on the last slot, so savePCInFolder
    // sets it again before it writes.
    for (int id = 0; id < CardImage::PcFolderSlots; ++id) {
        fileName = slotFileName(id);
        // A missing file is an empty slot; a pipe or a device among the saves is an invalid
        // slot, as a broken save is.
        if (!QFileInfo::exists(filePath()))
            addSave(QByteArray(), QByteArray(), SaveData::MissingFile);
        else if (!readPcFile())
            addSave(QByteArray(), QByteArray());
    }
}

QString Savecard::slotFileName(int id) const
{
    // A releaseSlot of 0 stands for the naming without a release slot.
    return releaseSlot == 0 ? CardImage::pcSaveName(id) : PcSaveNames::fileName(releaseSlot, id);
}

namespace {

// Reads a file without telling the user anything: unreadable and too large both come back as none,
// for callers that can go on without it.
std::optional<QByteArray> boundedContent(const QString &path, qint64 limit)
{
    QFile file;
    if (RegularFile::open(file, path) != RegularFile::Opened::Yes)
        return std::nullopt;
    return RegularFile::readAtMost(file, limit);
}

} // namespace

// Compares the signatures in the folder's metadata.xml with the saves as they are on disk and
// gives one message for all that differ. It changes nothing, and ends quietly when the folder has
// no launcher id or no readable metadata.
void Savecard::checkLauncherSignatures()
{
    const QString launcherId = PcSaveNames::launcherId(folder);
    if (launcherId.isEmpty())
        return;
    const std::optional<QByteArray> metadata
        = boundedContent(folder + PcSaveNames::metadataFileName(), LauncherMetadata::MaxFileSize);
    if (!metadata)
        return;
    // A metadata.xml that cannot be read is told about when a save is written into the folder.
    const LauncherMetadata::Parsed parsed = LauncherMetadata::parse(*metadata);
    QStringList disowned;
    // A folder is checked slot by slot, a single PC file by its own name in one pass. Names that
    // do not parse and slots without a file are passed over.
    for (int k = 0; k < (fileType == PcFolder ? CardImage::PcFolderSlots : 1); ++k) {
        const QString name = fileType == PcFolder ? slotFileName(k) : fileName;
        const std::optional<PcSaveNames::SaveFile> save = PcSaveNames::parse(name);
        const std::optional<QByteArray> bytes = boundedContent(folder + name, CardImage::PcFileSizeLimit);
        if (!save || !bytes)
            continue;
        // The signature depends on the launcher id as well as on the bytes, so a save copied
        // unchanged from another player's folder can be told apart here.
        const QByteArray expected = LauncherMetadata::signature(*bytes, launcherId);
        for (const LauncherMetadata::SaveFileEntry &entry :
            LauncherMetadata::entriesFor(parsed, save->save, save->slot)) {
            // The stored text is lowered before the comparison, so the case of its digits does not
            // matter. The contains test keeps a file with several entries from being named twice.
            if (entry.signature.toLatin1().toLower() != expected && !disowned.contains(name))
                disowned.append(name);
        }
    }
    if (!disowned.isEmpty())
        prompts.information(tr("Signature invalide"),
            tr("La signature de metadata.xml ne correspond pas au contenu de %1 : le lanceur du jeu pourrait "
               "supprimer ces sauvegardes.\nLa signature d'une sauvegarde est recalculée quand elle est "
               "enregistrée.")
                .arg(disowned.join(QStringLiteral(", "))));
}

// Called once the save is on disk, with the very bytes that were written. A problem here is a
// warning and not a failure, because the save itself has been replaced already and the callers
// still report success.
void Savecard::signForLauncher(const QString &target, const QByteArray &contents)
{
    const std::optional<QString> problem = launcherSigningProblem(target, contents);
    if (problem)
        prompts.warning(tr("Signature du lanceur"),
            tr("La sauvegarde est écrite, mais sa signature n'a pas pu être mise à jour dans metadata.xml : "
               "le lanceur du jeu pourrait la supprimer.\n%1\n%2")
                .arg(*problem, target));
}

// Updates the signature of target in the metadata.xml beside it and returns what went wrong as a
// text for the user. None covers two cases: the signature was written, or the target needs none.
std::optional<QString> Savecard::launcherSigningProblem(const QString &target, const QByteArray &contents)
{
    const QFileInfo info(target);
    const std::optional<PcSaveNames::SaveFile> save = PcSaveNames::parse(info.fileName());
    const QString saveFolder = info.absolutePath();
    const QString metadataPath = saveFolder + QLatin1Char('/') + PcSaveNames::metadataFileName();
    // A Remastered folder has no signatures; a 2013 user folder always has them.
    if (!save || (!PcSaveNames::isUserFolderName(saveFolder) && !QFileInfo::exists(metadataPath)))
        return std::nullopt;
    // The id is taken from the folder of the target, not from the folder that is open: an export
    // may go to another player's folder.
    const QString id = PcSaveNames::launcherId(saveFolder);
    if (id.isEmpty())
        return tr("Le nom du dossier ne donne pas l'identifiant du joueur (le texte après le dernier « _ » "
                  "de « user_<identifiant> ») qui entre dans la signature.");
    QFile file;
    switch (RegularFile::open(file, metadataPath)) {
    case RegularFile::Opened::Yes:
        break;
    case RegularFile::Opened::Missing:
        return tr("Le dossier n'a pas de fichier metadata.xml.");
    case RegularFile::Opened::NotRegular:
    case RegularFile::Opened::Refused:
        return tr("Le fichier metadata.xml ne peut pas être lu.");
    }
    const std::optional<QByteArray> metadata = RegularFile::readAtMost(file, LauncherMetadata::MaxFileSize);
    // Metadata over the size limit is turned into a TooLarge result, so that the switch below
    // deals with it like the other faults. Past the switch metadata is known to hold bytes, which
    // withSignature relies on when it dereferences it.
    const LauncherMetadata::Parsed parsed = metadata
        ? LauncherMetadata::parse(*metadata)
        : LauncherMetadata::Parsed { LauncherMetadata::Problem::TooLarge, {} };
    switch (parsed.problem) {
    case LauncherMetadata::Problem::None:
        break;
    case LauncherMetadata::Problem::Empty:
        return tr("Le fichier metadata.xml est vide.");
    case LauncherMetadata::Problem::TooLarge:
        return tr("Le fichier metadata.xml est trop grand (plus de 1 Mo) pour être celui du lanceur : il "
                  "n'est pas lu.");
    case LauncherMetadata::Problem::DocumentType:
        return tr("Le fichier metadata.xml contient une déclaration de type de document (DTD), que le "
                  "lanceur n'écrit pas : il n'est pas lu.");
    case LauncherMetadata::Problem::NotXml:
        return tr("Le fichier metadata.xml n'est pas un document XML lisible.");
    }
    const QList<LauncherMetadata::SaveFileEntry> entries
        = LauncherMetadata::entriesFor(parsed, save->save, save->slot);
    // There must be exactly one entry to sign. With none there is nothing to update, and with
    // several it is not known which of them the launcher goes by.
    if (entries.isEmpty())
        return tr(
            "Le fichier metadata.xml n'a pas d'élément savefile pour ce fichier (num=\"%1\" slot=\"%2\").")
            .arg(save->save)
            .arg(save->slot);
    if (entries.size() > 1)
        return tr("Le fichier metadata.xml a plusieurs éléments savefile pour ce fichier (num=\"%1\" "
                  "slot=\"%2\").")
            .arg(save->save)
            .arg(save->slot);
    const std::optional<QByteArray> signedMetadata = LauncherMetadata::withSignature(*metadata,
        entries.first(), LauncherMetadata::signature(contents, id), QDateTime::currentMSecsSinceEpoch());
    if (!signedMetadata)
        return tr("L'élément savefile de ce fichier n'a pas de signature et d'horodatage en texte simple.");
    // The metadata file goes through the same backup and atomic write as a save. A user who
    // declines to write without a backup is counted here as a failed write, because an empty
    // result differs from Written.
    if (replaceTarget(metadataPath, *signedMetadata) != WriteResult::Written)
        return tr("Le fichier metadata.xml n'a pas pu être écrit.");
    return std::nullopt;
}

// Checks the signature against the file on disk, read again whole because the slots keep only
// parts of it. A file that cannot be read or is too long counts as not matching.
bool Savecard::signatureMatches()
{
    // A VMP has one fixed length, whereas a PSV may hold up to 15 blocks, so the limit for a PSV
    // is that of the longest save.
    const qint64 largest
        = fileType == VmpCard ? qint64(headerSize) + CardImage::CardSize : PsvFile::MaxFileSize;
    QFile file;
    if (RegularFile::open(file, filePath()) != RegularFile::Opened::Yes)
        return false;
    // A longer file is not one a console wrote; it is not read whole.
    const std::optional<QByteArray> bytes = RegularFile::readAtMost(file, largest);
    if (!bytes)
        return false;
    return fileType == VmpCard ? PsSignature::vmpSignatureValid(*bytes)
                               : PsSignature::psvSignatureValid(*bytes);
}

// Whoever supplies the prompts decides whether outside changes matter, so a card opened only for a
// short look need not be watched.
void Savecard::watch(const QString &path)
{
    if (prompts.watchesForOutsideChanges())
        watcher.add(path);
}

void Savecard::notifyFileChanged(const QString &path)
{
    // A file replaced by renaming another over it is no longer watched: its successor is.
    if (QFileInfo::exists(path) && !watcher.files().contains(path))
        watch(path);
    // Tested after the renewed watch above, so that a file replaced while a message is open does
    // not drop out of the watch.
    if (!notifyEnabled)
        return;
    // Off while the message is shown: a warning may run its own event loop, and a second change
    // arriving then would open another message on top of it. Changes in that time are not told
    // afterwards.
    notifyEnabled = false;
    if (QFile::exists(path)) {
        prompts.warning(
            tr("Fichier modifié"), tr("Le fichier '%1' a été modifié par un programme externe.").arg(path));
    } else {
        prompts.warning(tr("Fichier supprimé"),
            tr("Le fichier '%1' a été supprimé par un programme externe !").arg(path));
    }
    notifyEnabled = true;
}

// Asks for the comment and returns the whole comment area with the answer in it. None means that
// the user cancelled, which callers take as cancelling the write, not as an empty comment.
std::optional<QByteArray> Savecard::editComment(const QByteArray &ownHeader)
{
    // The dialog edits the first block's comment; the other blocks keep theirs.
    const std::optional<QString> edited = prompts.editComment(CardImage::gmeComment(ownHeader));
    if (!edited)
        return std::nullopt;
    // The old area behind the head goes in with the new text, since the comments of the other
    // blocks are taken from it.
    return CardImage::gmeCommentArea(*edited, ownHeader.mid(CardImage::GmeHeadSize));
}

// Gives the header to put before an image when it is written as target. None means only that the
// comment dialog was cancelled. An empty source asks for a header that owes nothing to the open
// file.
std::optional<QByteArray> Savecard::containerHeader(const QByteArray &source, Type target, bool askComment)
{
    // The source starts with a header of the target's format only when the open file has
    // that container; a damaged one is replaced by the template.
    const QByteArray ownHeader
        = target == fileType && !headerDamaged ? source.left(CardImage::headerSize(target)) : QByteArray();
    std::optional<QByteArray> comment;
    // A damaged GME keeps its comments behind the new head.
    if (target == GmeCard && target == fileType && headerDamaged)
        comment = source.mid(CardImage::GmeHeadSize, CardImage::GmeCommentSize);
    if (target == GmeCard && askComment) {
        comment = editComment(ownHeader);
        if (!comment)
            return std::nullopt;
    }
    // With an empty ownHeader and no comment the result is the plain template of the format.
    return CardImage::containerHeader(target, ownHeader, comment);
}

// Gives up to size bytes of the file as it stands with its unwritten operations. Once a change has
// been recorded, pending replaces the file as the source; reading the disk then would lose the
// steps made since the last write. An unreadable file is reported here, so callers just return.
std::optional<QByteArray> Savecard::sourceBytes(int size)
{
    if (pending)
        return pending->left(size);
    QFile file;
    if (!openSource(file, tr("Le fichier est protégé en lecture.\n%1").arg(filePath())))
        return std::nullopt;
    // heldBlocks counts the directory block too, so 16 stands for a whole card. For a smaller
    // number the length is compared with the one seen on opening before the zeros are added again:
    // a file cut further since then must not be filled up and written as if it were complete.
    const QByteArray bytes = file.read(size);
    // A GME cut after its last used block is written back whole; one that shrank since it
    // was read is not.
    if (heldBlocks < CardImage::SlotCount + 1 && CardImage::heldGmeBlocks(bytes.size()) == heldBlocks)
        return Bytes::fitted(bytes, size);
    return bytes;
}

// Answers true when writing has to be refused, and has told the user by then. Without this stop
// the padding in place of the missing blocks would be written out as their content.
bool Savecard::cutSlotsRefused()
{
    if (cut.isEmpty())
        return false;
    warn(cutText());
    return true;
}

bool Savecard::sauver()
{
    return sauver(QString());
}

// Writes the slots into the open file, or into saveAs when a path is given. The open file's bytes
// are the base, and the frames and blocks of the slots are laid over them. A successful write in
// place ends the unwritten state; a copy written elsewhere does not.
bool Savecard::sauver(const QString &saveAs)
{
    // PC saves are written one by one, by savePC.
    if (fileType == PcFile || fileType == PcFolder)
        return false;
    const QString target = saveAs.isEmpty() ? filePath() : saveAs;
    // A PSV may be written under a psv name, any other type may not. Cut slots stop a save under a
    // new name as well.
    if ((fileType != PsvSave && psvTargetRefused(target)) || cutSlotsRefused())
        return false;
    if (SingleSave::isSingleSave(fileType)) {
        const bool written = saveSingleSave(target);
        // Saving a copy leaves pending and the undo history alone, since the open file still lacks
        // those changes.
        if (written && saveAs.isEmpty())
            markWritten();
        return written;
    }
    const std::optional<QByteArray> source = sourceBytes(headerSize + CardImage::CardSize);
    if (!source)
        return false;

    // One entry per slot, in slot order. An empty entry stands for a part the slot has nothing to
    // say about, such as the block of another game's save, whose bytes then come from the source.
    QList<std::optional<QByteArray>> frames;
    QList<std::optional<QByteArray>> blocks;
    for (SaveData *save : std::as_const(saves)) {
        frames.append(save->hasMCHeader() ? std::optional(save->saveMCHeader()) : std::nullopt);
        blocks.append(save->isFF8() ? std::optional(save->save(frameRate)) : std::nullopt);
    }
    const std::optional<QByteArray> image = CardImage::rebuildCardImage(*source, headerSize, frames, blocks);
    if (!image) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    // In place, the file keeps the container its content is, whatever its name says.
    const Type container
        = saveAs.isEmpty() ? fileType : CardImage::cardTypeOfExtension(CardImage::extension(target));
    if (!saveAs.isEmpty()) {
        // Counts the saves about to be written, for the question about what would replace what.
        // Blocks that merely continue a save do not count.
        const int held = int(std::count_if(
            saves.cbegin(), saves.cend(), [](const SaveData *save) { return startsSaveInUse(*save); }));
        switch (askBeforeReplacing(target, held)) {
        case FilePrompts::CardReplacement::Replace:
            break;
        // The target card keeps its own saves and receives these in its free blocks. The header
        // and image prepared for a replacement are then not used.
        case FilePrompts::CardReplacement::Add: {
            const std::optional<QList<CardImage::NewCardSave>> added = cardSaves(*source);
            return added && addToCard(target, *added);
        }
        case FilePrompts::CardReplacement::Cancel:
            return false;
        }
    }
    // Asked after the question about replacing, so that a user who cancels there is not asked for
    // a comment first. A comment is asked for only when saving under another name.
    const std::optional<QByteArray> header = containerHeader(*source, container, !saveAs.isEmpty());
    if (!header)
        return false;
    const bool written = replaceContainer(target, container, *header + *image);
    if (written && saveAs.isEmpty()) {
        // The write put a sound header in the file, so from now on that header can be taken over
        // as it is.
        headerDamaged = false;
        markWritten();
    }
    return written;
}

// Writes a single save in its own format, whatever extension target has. The frame and the first
// block come from the slot, the rest from the file as read again.
bool Savecard::saveSingleSave(const QString &target)
{
    const int largest = SingleSave::largestFileSize(fileType);
    const std::optional<QByteArray> source = sourceBytes(largest + 1);
    if (!source)
        return false;
    // value(0) gives null for an empty list, and the tests below then leave frame and block unset.
    SaveData *save = saves.value(0);
    std::optional<QByteArray> frame;
    std::optional<QByteArray> block;
    if (save && save->hasMCHeader())
        frame = save->getMCHeader();
    if (save && save->isFF8())
        block = save->save(frameRate);
    // The file is rewritten whole, every block of a longer save of another game kept; one that
    // changed its length since it was read is not written over half.
    std::optional<QByteArray> contents;
    // The source was read with one byte to spare, so a size above largest means a file that has
    // grown too long; contents stays empty and the failure is told below.
    if (source->size() <= largest) {
        contents = fileType == PsvSave ? CardImage::rebuildPsv(*source, frame, block)
                                       : SingleSave::rebuild(fileType, *source, frame, block);
    }
    if (!contents) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    return replaceContainer(target, fileType, *contents);
}

// Writes one PC save to path, or to filePath() when path is empty. In a folder filePath() follows
// fileName, so go through savePCInFolder there: otherwise the save would land on whichever slot
// was named last.
bool Savecard::savePC(int id, const QString &path)
{
    // An id of -1 stands for the one save of a file that is not a folder.
    if (id == -1)
        id = 0;
    SaveData *save = saves.value(id);
    const QString target = path.isEmpty() ? filePath() : path;
    if (!save || psvTargetRefused(target))
        return false;
    // A slot that holds no save (an unreadable PC file) has no block to write.
    if (!save->isFF8()) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    const QByteArray contents = CardImage::pcSaveFile(save->save(frameRate));
    // The launcher's signature follows only a write that succeeded; signing first would leave
    // metadata.xml describing bytes that are not in the file.
    if (!reportWrite(replaceTarget(target, contents), target))
        return false;
    signForLauncher(target, contents);
    return true;
}

bool Savecard::savePCInFolder(int id)
{
    fileName = slotFileName(id);
    return savePC(id);
}

// Writes a slot as a PC save elsewhere. Unlike savePC it gives no message when the slot has no
// usable save or the write fails: the caller has to tell the user on false.
bool Savecard::exportPC(int id, const QString &path)
{
    SaveData *save = saves.value(id);
    if (!save || !save->isFF8())
        return false;
    const QByteArray contents = CardImage::pcSaveFile(save->save(frameRate));
    if (replaceTarget(path, contents) != WriteResult::Written)
        return false;
    signForLauncher(path, contents);
    return true;
}

// Makes an undoable step out of a change already made to the frames in the slots. It works because
// currentBytes leaves the slots' frames out: before still has the old frames, and withSlotFrames
// adds the new ones to make after. PC saves have no frames, so for them there is nothing to record
// and the answer is true.
bool Savecard::recordFrameChange(const QString &text)
{
    if (fileType == PcFile || fileType == PcFolder)
        return true;
    // The slots show the change already; a card that cannot be read keeps it in its slots
    // for the next write.
    const std::optional<QByteArray> before = currentBytes();
    const std::optional<QByteArray> after = before ? withSlotFrames(*before) : std::nullopt;
    if (after)
        pushStep(text, *before, *after, true);
    return after.has_value();
}

// Gives the whole file as the slots' game data stands now, but with the frames of the source.
// Operations use it as their starting point, so that edits not yet written are part of both sides
// of a step and survive an undo.
std::optional<QByteArray> Savecard::currentBytes()
{
    if (!SingleSave::isSingleSave(fileType)) {
        const std::optional<QByteArray> bytes = sourceBytes(headerSize + CardImage::CardSize);
        return bytes ? withSlotBlocks(*bytes) : std::nullopt;
    }
    const int largest = SingleSave::largestFileSize(fileType);
    // One byte beyond the largest file again: a longer file must not be taken for its first part
    // and written back shortened.
    const std::optional<QByteArray> bytes = sourceBytes(largest + 1);
    if (bytes && bytes->size() > largest) {
        warn(tr("Échec de la sauvegarde."));
        return std::nullopt;
    }
    return bytes ? withSlotBlocks(*bytes) : std::nullopt;
}

// Returns the slot's block only when it differs from stored. The stored bytes are parsed and the
// game data and preview compared, so a save that was merely opened keeps its bytes as they are and
// is not encoded anew.
std::optional<QByteArray> Savecard::unwrittenBlock(SaveData *save, const QByteArray &stored)
{
    if (!save || !save->isFF8())
        return std::nullopt;
    const SaveData storedSave(save->id(), stored, save->getMCHeader());
    if (storedSave.getGameData() == save->getGameData()
        && storedSave.getSavePreview() == save->getSavePreview())
        return std::nullopt;
    return save->save(frameRate);
}

// Lays the edited blocks over bytes and leaves the frames as they are there; withSlotFrames is its
// counterpart for the frames.
std::optional<QByteArray> Savecard::withSlotBlocks(const QByteArray &bytes)
{
    if (SingleSave::isSingleSave(fileType)) {
        const std::optional<QByteArray> block = unwrittenBlock(
            saves.value(0), bytes.mid(SingleSave::headerSize(fileType), CardImage::BlockSize));
        return fileType == PsvSave ? CardImage::rebuildPsv(bytes, std::nullopt, block)
                                   : SingleSave::rebuild(fileType, bytes, std::nullopt, block);
    }
    QList<std::optional<QByteArray>> blocks;
    for (int id = 0; id < saves.size(); ++id) {
        // The directory block comes first, so slot 2 starts at headerSize + 3 * 8192 = headerSize
        // + 24576.
        const qsizetype offset = headerSize + qsizetype(id + 1) * CardImage::BlockSize;
        blocks.append(unwrittenBlock(saves.at(id), bytes.mid(offset, CardImage::BlockSize)));
    }
    // The list of fifteen empty entries says that no frame is to be changed.
    const std::optional<QByteArray> image = CardImage::rebuildCardImage(
        bytes, headerSize, QList<std::optional<QByteArray>>(CardImage::SlotCount), blocks);
    if (!image)
        return std::nullopt;
    // The rebuilt image comes without its container header, which is put back unchanged; a
    // signature in it is computed anew when the file is written.
    return bytes.left(headerSize) + *image;
}

// Lays the slots' frames over bytes without touching a block. It reads the slots as they are at
// the time of the call, which deleteSave uses to get the frames of a state it shows for a moment
// only.
std::optional<QByteArray> Savecard::withSlotFrames(const QByteArray &bytes) const
{
    if (SingleSave::isSingleSave(fileType)) {
        const SaveData *save = saves.value(0);
        const std::optional<QByteArray> frame
            = save && save->hasMCHeader() ? std::optional(save->getMCHeader()) : std::nullopt;
        return fileType == PsvSave ? CardImage::rebuildPsv(bytes, frame, std::nullopt)
                                   : SingleSave::rebuild(fileType, bytes, frame, std::nullopt);
    }
    QList<std::optional<QByteArray>> frames;
    for (const SaveData *save : saves)
        frames.append(save->hasMCHeader() ? std::optional(save->saveMCHeader()) : std::nullopt);
    const std::optional<QByteArray> image = CardImage::rebuildCardImage(
        bytes, headerSize, frames, QList<std::optional<QByteArray>>(CardImage::SlotCount));
    if (!image)
        return std::nullopt;
    return bytes.left(headerSize) + *image;
}

void Savecard::pushStep(const QString &text, const QByteArray &before, const QByteArray &after, bool applied)
{
    // A step already applied skips its first redo and with it showBytes, which would have set
    // pending; so pending is set here. For other steps showBytes does it.
    if (applied)
        pending = after;
    steps.push(std::make_unique<CardStep>(*this, text, before, after, applied));
}

// Makes bytes the current content and reads the slots from them again. Undo, redo and new
// operations end here, so pointers to slots obtained earlier are no longer valid once it returns.
void Savecard::showBytes(const QByteArray &bytes)
{
    pending = bytes;
    QList<SaveData *> shown;
    // The old slots are set aside rather than deleted, and addSave numbers the new ones from 0
    // because the list is empty again.
    shown.swap(saves);
    if (fileType == PsvSave) {
        const std::optional<CardImage::Slot> slot = CardImage::psvSlot(bytes);
        // A slot is added even if the bytes do not parse, so that a single save keeps a slot 0.
        addSave(slot ? slot->block : QByteArray(), slot ? slot->frame : QByteArray(), SaveData::SingleSave);
    } else if (SingleSave::isSingleSave(fileType)) {
        const SingleSave::Contents contents = SingleSave::read(bytes, fileType, fileName);
        addSave(contents.blocks.value(0), contents.frame, SaveData::SingleSave);
    } else {
        readCardSlots(bytes);
    }
    emit slotsReplaced();
    // Deleted after the signal: receivers may still hold pointers to the old slots while they
    // switch to the new ones.
    qDeleteAll(shown);
}

// The file now holds everything, so later reads go back to the disk. The history goes too: its
// steps start from contents older than what was just written.
void Savecard::markWritten()
{
    pending.reset();
    steps.clear();
}

// Writes the recorded operations to the open file. With nothing recorded, or with the history back
// at its clean state after undoing, it reports success without touching the file.
bool Savecard::writeChanges()
{
    if (!pending || steps.isClean())
        return true;
    if (cutSlotsRefused())
        return false;
    // pending goes out in the container it already has; replaceContainer works on its own copy, so
    // a failed write leaves pending and the history as they were.
    const bool written = replaceContainer(filePath(), fileType, *pending);
    if (written)
        markWritten();
    return written;
}

// Gives the save that starts in slot id, for copying to another card. Game data edited in the
// slots but not yet written is included for a card, since currentBytes supplies the image.
std::optional<CardImage::NewCardSave> Savecard::takeSave(int id)
{
    if (SingleSave::isSingleSave(fileType))
        return cardSave();
    // A PC save has no memory-card blocks: it goes onto a card by an export.
    if (fileType == PcFile || fileType == PcFolder) {
        warn(tr("Seules les sauvegardes d'une carte mémoire ou d'un fichier de sauvegarde seule peuvent être "
                "copiées."));
        return std::nullopt;
    }
    // An id outside the list gives null and ends without a message; an unreadable file has been
    // reported by currentBytes.
    const std::optional<QByteArray> bytes = saves.value(id) ? currentBytes() : std::nullopt;
    if (!bytes)
        return std::nullopt;
    std::optional<CardImage::NewCardSave> taken;
    // A cut slot is not even tried: its links may be whole while its blocks are padding.
    if (!cut.contains(id))
        taken = SaveTransfer::takeSave(bytes->mid(headerSize), id);
    if (!taken)
        warn(tr("Le slot %1 ne contient pas de sauvegarde entière à copier.").arg(id + 1));
    return taken;
}

// Finds the slot a new save would clash with by directory name. A numbered save gets its name from
// its new place, so it has no name to clash yet.
std::optional<int> Savecard::sameNameSave(const CardImage::NewCardSave &save) const
{
    if (save.numbered || SingleSave::isSingleSave(fileType))
        return std::nullopt;
    for (const SaveData *slot : saves) {
        if (slot->hasDirectoryState()
            && Bytes::u8(slot->getMCHeader(), SaveData::FrameState) == SaveData::StateInUse
            && PsvFile::directoryName(slot->getMCHeader()) == PsvFile::directoryName(save.frame))
            return slot->id();
    }
    return std::nullopt;
}

// Deletes through the history: the new frames are worked out first, then shown by the step. Free
// slots and the later blocks of a longer save are refused, so deletion starts from a save's first
// block.
bool Savecard::deleteSave(int id)
{
    SaveData *slot = saves.value(id);
    if (!slot || !slot->hasDirectoryState() || slot->isFree() || slot->isContinuation())
        return false;
    const std::optional<QByteArray> before = currentBytes();
    if (!before)
        return false;
    // The slot is marked just long enough for withSlotFrames to read the frames of the deleted
    // state, then put back. The order matters: before has to be read earlier, and the mark has to
    // go before the early return on a failure.
    slot->setDeleted(true);
    const std::optional<QByteArray> after = withSlotFrames(*before);
    slot->setDeleted(false);
    if (!after)
        return false;
    // Read again, so that the slot list shows the deletion it did not make itself.
    pushStep(tr("Suppression du slot %1").arg(id + 1), *before, *after, false);
    return true;
}

// Builds a new card from the chosen slots and writes it to path, or adds them to the card already
// there. Everything that can fail or be cancelled is settled before the file is touched.
bool Savecard::exportCard(const QList<int> &ids, const QString &path)
{
    // At most the first 15 ids are used, as many as a card has blocks.
    const QList<int> chosen = ids.mid(0, CardImage::SlotCount);
    if (chosen.isEmpty() || psvTargetRefused(path))
        return false;
    // Checks the whole choice first, so the saves.at calls below stay within the list and no
    // dialog opens for an export that cannot succeed.
    for (int id : chosen) {
        const SaveData *save = saves.value(id);
        if (!save)
            return false;
        // A PC slot without a save would become a frame in use over an empty block.
        if ((fileType == PcFile || fileType == PcFolder) && !save->isFF8()) {
            warn(tr("Échec de la sauvegarde."));
            return false;
        }
    }
    // A single save goes on the card whole, every block of a longer save included.
    std::optional<QList<QByteArray>> singleSaveBlocks;
    if (SingleSave::isSingleSave(fileType)) {
        singleSaveBlocks = blocksForCard();
        if (!singleSaveBlocks)
            return false;
    }

    const Type container = CardImage::cardTypeOfExtension(CardImage::extension(path));
    // The source is empty, so the new card does not take over the comments or other header bytes
    // of the open file.
    const std::optional<QByteArray> header = containerHeader(QByteArray(), container, true);
    if (!header)
        return false;
    SaveData *first = saves.at(chosen.first());
    // The frame of the first chosen save serves for all the saves placed. PC saves have none, so
    // theirs is asked for once, in the dialog below.
    QByteArray frame = first->getMCHeader();
    if (fileType == PcFile || fileType == PcFolder) {
        // The dialog fills in a copy: the open saves keep having no frame.
        const std::unique_ptr<SaveData> asked = copyUnderFrame(*first, QByteArray());
        if (!prompts.exportHeader(*asked))
            return false;
        frame = asked->getMCHeader();
    }

    QList<CardImage::NewCardSave> placed;
    for (int id : chosen) {
        SaveData *save = saves.at(id);
        CardImage::NewCardSave entry { frame, {}, save->isFF8() };
        if (singleSaveBlocks) {
            entry.blocks = *singleSaveBlocks;
            // The first block comes from the slot, with its edits; the further blocks come from
            // the file.
            if (save->isFF8())
                entry.blocks[0] = save->save(frameRate);
        } else {
            // The card's frame gives the title its frame rate; the open save keeps its own.
            entry.blocks = { copyUnderFrame(*save, frame)->save(frameRate) };
        }
        placed.append(entry);
    }
    // None means that the blocks add up to more than the card has: two saves of eight blocks need
    // 16, one too many.
    const std::optional<QByteArray> image = CardImage::newCardImage(placed);
    if (!image) {
        warn(tooLargeForACard());
        return false;
    }
    // Both counts are known only now: what the target holds is counted by the method, what would
    // be written is passed in.
    switch (askBeforeReplacing(path, int(placed.size()))) {
    case FilePrompts::CardReplacement::Replace:
        break;
    case FilePrompts::CardReplacement::Add:
        return addToCard(path, placed);
    case FilePrompts::CardReplacement::Cancel:
        return false;
    }
    return replaceContainer(path, container, *header + *image);
}

// Exports one slot as a PSV of one block. It stays silent when the slot has no usable save; a
// write that fails is told by replaceContainer.
bool Savecard::exportPsv(int id, const QString &path)
{
    SaveData *save = saves.value(id);
    // The block is rebuilt from the save; a save the program does not understand is not exported.
    if (!save || !save->isFF8())
        return false;
    if (save->hasMCHeader())
        return replaceContainer(
            path, PsvSave, PsvFile::oneBlockHeader(save->getMCHeader()) + save->save(frameRate));
    // The PSV header needs the directory name a memory card would give the save; the dialog
    // gives it to a copy, so that the open save keeps having no frame.
    const std::unique_ptr<SaveData> asked = copyUnderFrame(*save, QByteArray());
    if (!prompts.exportHeader(*asked) || !asked->hasMCHeader())
        return false;
    return replaceContainer(
        path, PsvSave, PsvFile::oneBlockHeader(asked->getMCHeader()) + asked->save(frameRate));
}

bool Savecard::exportSingleSave(int id, const QString &path)
{
    // The extension of the chosen name decides the format; a name of another kind is refused below
    // instead of being written in some default format.
    const std::optional<Type> format = CardImage::typeOfFileName(path);
    if (format == PsvSave)
        return exportPsv(id, path);
    SaveData *save = saves.value(id);
    if (!format || !SingleSave::isSingleSave(*format) || !save || !save->isFF8()) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    // A single save is exported whole, every block of a longer save included.
    QList<QByteArray> blocks { save->save(frameRate) };
    if (SingleSave::isSingleSave(fileType)) {
        const std::optional<QList<QByteArray>> own = blocksForCard();
        if (!own)
            return false;
        // The first block is already in the list, rebuilt from the slot, so only the blocks after
        // it are added.
        blocks += own->mid(1);
    }
    QByteArray frame = save->getMCHeader();
    if (!save->hasMCHeader()) {
        // The dialog gives the directory name a card would hold to a copy: the open save keeps
        // having no frame.
        const std::unique_ptr<SaveData> asked = copyUnderFrame(*save, QByteArray());
        if (!prompts.exportHeader(*asked) || !asked->hasMCHeader())
            return false;
        frame = asked->getMCHeader();
        // The copy is saved again after the dialog, because the frame it was given can change the
        // title inside the block.
        blocks[0] = asked->save(frameRate);
    }
    const std::optional<QByteArray> contents = SingleSave::newFile(*format, frame, blocks);
    if (!contents) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    return replaceContainer(path, *format, *contents);
}

// Gives the whole open single save in the form a card takes. It has told the user the reason by
// the time it returns none.
std::optional<CardImage::NewCardSave> Savecard::cardSave()
{
    const SaveData *save = saves.value(0);
    if (!SingleSave::isSingleSave(fileType) || !save) {
        warn(tr("Ce fichier ne contient pas une sauvegarde seule : il ne peut pas être importé."));
        return std::nullopt;
    }
    const std::optional<QList<QByteArray>> blocks = blocksForCard();
    if (!blocks)
        return std::nullopt;
    return CardImage::NewCardSave { save->getMCHeader(), *blocks, save->isFF8() };
}

// Puts save at block first, or where it fits when first is negative. Like insertSaves and
// replaceSave it changes the slots and the history only: writeChanges brings it to disk.
bool Savecard::insertSave(const CardImage::NewCardSave &save, int first)
{
    return placeSaves({ save }, first, -1);
}

bool Savecard::insertSaves(const QList<CardImage::NewCardSave> &added)
{
    return placeSaves(added, -1, -1);
}

// The new save need not land where the old one was: it goes to the first free run once the old
// blocks are freed.
bool Savecard::replaceSave(int id, const CardImage::NewCardSave &save)
{
    return placeSaves({ save }, -1, id);
}

bool Savecard::isCard() const
{
    return fileType == PsCard || fileType == VgsCard || fileType == GmeCard || fileType == VmpCard;
}

// Places all the saves as one undoable step, or none. A negative first means that room is looked
// for, a negative replaced that nothing is taken off. The work is done on a copy of the image, so
// a return halfway leaves slots, pending and history as they were.
bool Savecard::placeSaves(const QList<CardImage::NewCardSave> &added, int first, int replaced)
{
    if (!isCard()) {
        warn(tr("Seule une carte mémoire peut recevoir une sauvegarde."));
        return false;
    }
    for (const CardImage::NewCardSave &save : added) {
        if (save.blocks.isEmpty() || save.blocks.size() > CardImage::SlotCount) {
            warn(tooLargeForACard());
            return false;
        }
    }
    if (added.isEmpty() || cutSlotsRefused())
        return false;
    const std::optional<QByteArray> before = currentBytes();
    if (!before)
        return false;
    QByteArray image = before->mid(headerSize);
    if (replaced >= 0) {
        image = SaveTransfer::withoutSave(image, replaced);
        // withoutSave gives back an unchanged image when the links are broken. Going on would put
        // the new save beside the old one instead of in its place.
        if (image == before->mid(headerSize)) {
            warn(tr("La sauvegarde du slot %1 ne peut pas être remplacée : ses blocs sont mal liés.")
                     .arg(replaced + 1));
            return false;
        }
    }
    int firstPlaced = -1;
    for (const CardImage::NewCardSave &save : added) {
        const int count = int(save.blocks.size());
        // The block asked for is where the first save goes; the others find their own.
        const int start
            = firstPlaced < 0 && first >= 0 ? first : SaveTransfer::freeRun(image, count).value_or(-1);
        // When no run was found start is -1, which blocksFree refuses, so one message covers a
        // full card and a taken block. Runs must be unbroken: with only blocks 3 and 5 free, a
        // save of two blocks does not fit.
        if (!SaveTransfer::blocksFree(image, start, count)) {
            warn(tr("La carte n'a pas %1 blocs libres à la suite pour cette sauvegarde.").arg(count));
            return false;
        }
        // The image grows with each save, so the search for the next one sees the blocks just
        // taken.
        image = SaveTransfer::withSave(image, save, start);
        if (firstPlaced < 0)
            firstPlaced = start;
    }
    const QString text = replaced >= 0 ? tr("Remplacement de la sauvegarde du slot %1").arg(replaced + 1)
        : added.size() == 1            ? tr("Ajout d'une sauvegarde au slot %1").arg(firstPlaced + 1)
                                       : tr("Ajout de %1 sauvegardes").arg(added.size());
    // Not yet applied: the step shows the new bytes itself. The header goes along unchanged, and
    // its signature or directory copy is brought up to date on writing.
    pushStep(text, *before, before->left(headerSize) + image, false);
    return true;
}

// Collects the saves in use on the open card as the slots show them. The links and further blocks
// come from source, the frame and an edited first block from the slot. One save that cannot be
// taken whole stops the lot, so that the target does not get a part of the card unnoticed.
std::optional<QList<CardImage::NewCardSave>> Savecard::cardSaves(const QByteArray &source)
{
    const QByteArray image = source.mid(headerSize, CardImage::CardSize);
    QList<CardImage::NewCardSave> found;
    for (SaveData *save : std::as_const(saves)) {
        if (!startsSaveInUse(*save))
            continue;
        // Taken as a copy takes it: a save whose links do not give its size is not carried in part.
        std::optional<CardImage::NewCardSave> taken;
        if (!cut.contains(save->id()))
            taken = SaveTransfer::takeSave(image, save->id());
        if (!taken) {
            warn(tr("Le slot %1 ne contient pas de sauvegarde entière à copier.").arg(save->id() + 1));
            return std::nullopt;
        }
        taken->frame = save->getMCHeader();
        if (save->isFF8())
            taken->blocks[0] = save->save(frameRate);
        found.append(*taken);
    }
    return found;
}

// Finds out what writing to target would destroy and asks the user only when it is a card that
// holds saves. Replace is also the answer for no file, for another kind of file, for an empty card
// and for the open card's own file.
FilePrompts::CardReplacement Savecard::askBeforeReplacing(const QString &target, int written)
{
    const QFileInfo info(target);
    if (!info.isFile() || (isCard() && info == QFileInfo(filePath())))
        return FilePrompts::CardReplacement::Replace;
    SilentPrompts silent;
    // Opens the target as a card of its own just to count; the silent prompts keep its messages
    // from the user. They are declared first because the card keeps a reference to them.
    const Savecard existing(target, silent);
    if (!existing.isOk() || !existing.isCard())
        return FilePrompts::CardReplacement::Replace;
    int held = 0;
    // Counts first blocks only, so a save of three blocks counts as one.
    for (const SaveData *save : existing.getSaves())
        held += startsSaveInUse(*save) ? 1 : 0;
    if (held == 0)
        return FilePrompts::CardReplacement::Replace;
    return prompts.replaceCard(replaceCardQuestion(info.fileName(), held, written));
}

// Words the question after both counts, with a singular of its own and an "only" when saves would
// be lost: 3 held and 2 written gives "n'en contient que 2", 2 held and 3 written gives "en
// contient 3".
QString Savecard::replaceCardQuestion(const QString &name, int held, int written)
{
    const QString lost = held == 1 ? tr("« %1 » contient une sauvegarde.").arg(name)
                                   : tr("« %1 » contient %2 sauvegardes.").arg(name).arg(held);
    QString question;
    if (held == 1)
        question = written == 1 ? tr("La remplacer par une carte qui en contient une autre ?")
                                : tr("La remplacer par une carte qui en contient %1 ?").arg(written);
    else if (written == 1)
        question = tr("Les remplacer par une carte qui n'en contient qu'une ?");
    else if (written < held)
        question = tr("Les remplacer par une carte qui n'en contient que %1 ?").arg(written);
    else
        question = tr("Les remplacer par une carte qui en contient %1 ?").arg(written);
    return lost + QLatin1Char(' ') + question;
}

// Opens the target as a second Savecard with the real prompts, so its errors reach the user, and
// hands on the backups so its old content is kept too. The three steps run in order and stop at
// the first failure; the file is touched only by the last.
bool Savecard::addToCard(const QString &target, const QList<CardImage::NewCardSave> &added)
{
    Savecard card(target, prompts);
    card.setBackups(backups);
    return card.isOk() && card.insertSaves(added) && card.writeChanges();
}

// Writes the bytes back exactly, with no new signature or directory copy. When backups are set,
// the file being replaced is itself kept first, so a restore can be taken back.
bool Savecard::restoreBackup(const QByteArray &bytes, const QString &target)
{
    return reportWrite(replaceTarget(target, bytes), target);
}

// Parses the save's current bytes again under another frame, possibly an empty one. The caller
// owns the copy and can let a dialog change it without touching the open slot.
std::unique_ptr<SaveData> Savecard::copyUnderFrame(SaveData &save, const QByteArray &frame) const
{
    return std::make_unique<SaveData>(save.id(), save.save(frameRate), frame);
}

// Reads all the blocks of the open single save, including those the slot does not show. It gives
// the user the reason when it returns none.
std::optional<QList<QByteArray>> Savecard::blocksForCard()
{
    const int largest = SingleSave::largestFileSize(fileType);
    const std::optional<QByteArray> source = sourceBytes(largest + 1);
    if (!source)
        return std::nullopt;
    // Longer than the largest file of this type means more than 15 blocks, which gets its own
    // message instead of the general failure.
    if (source->size() > largest) {
        warn(tooLargeForACard());
        return std::nullopt;
    }
    // A last block cut short is a block the card cannot be given whole.
    std::optional<QList<QByteArray>> blocks;
    if (fileType == PsvSave) {
        blocks = CardImage::psvBlocks(*source);
    } else {
        const SingleSave::Contents contents = SingleSave::read(*source, fileType, fileName);
        if (contents.fault == SingleSave::Fault::None)
            blocks = contents.blocks;
    }
    if (!blocks)
        warn(tr("Échec de la sauvegarde."));
    return blocks;
}

QString Savecard::tooLargeForACard()
{
    return tr("La sauvegarde occupe plus de 15 blocs : elle ne tient pas sur une carte mémoire et n'est pas "
              "exportée.");
}

// A PSV holds one save: a whole card or a PC save under that name would be neither.
bool Savecard::psvTargetRefused(const QString &target)
{
    if (CardImage::extension(target) != QLatin1String("psv"))
        return false;
    warn(tr("Un fichier PSV ne contient qu'une seule sauvegarde : exportez un seul slot."));
    return true;
}

// The consoles check the signature of a VMP card or a PSV save, so it is computed once
// every other byte of the file is in place; so is the copy of the directory in a GME head.
bool Savecard::replaceContainer(const QString &target, Type container, QByteArray contents)
{
    // contents is a copy, so the directory and the signature can be filled in without changing
    // what the caller holds, pending above all.
    if (container == GmeCard)
        CardImage::setGmeDirectory(contents);
    const bool complete = container == VmpCard ? PsSignature::signVmp(contents)
        : container == PsvSave                 ? PsSignature::signPsv(contents)
                                               : true;
    if (!complete) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    return reportWrite(replaceTarget(target, contents), target);
}

// Tells whether target may be overwritten. Without a backup store the answer is yes; when the copy
// fails the user decides.
bool Savecard::keepOldFile(const QString &target)
{
    if (!backups)
        return true;
    const BackupStore::Outcome outcome = backups->keep(target);
    return outcome.kept != BackupStore::Kept::Failed || prompts.writeWithoutBackup(target, outcome.reason);
}

// The one place where this class writes a file. An empty result means that the user declined to go
// on without a backup, which reportWrite tells apart from a write that failed.
std::optional<WriteResult> Savecard::replaceTarget(const QString &target, const QByteArray &contents)
{
    if (!keepOldFile(target))
        return std::nullopt;
    // Our own write must not come back as a change made by another program.
    const FileWatch::Suspended watched = watcher.suspend(target);
    const WriteResult result = writeAtomically(target, contents);
    // Reached whatever the result, so that a failed write does not leave the file unwatched.
    watcher.resume(watched);
    return result;
}

// Turns the outcome of replaceTarget into a plain success or failure, with a message where one is
// due; callers can return its answer as it is.
bool Savecard::reportWrite(std::optional<WriteResult> result, const QString &target)
{
    // The user chose not to write without a copy: nothing to tell.
    if (!result)
        return false;
    if (result == WriteResult::Written)
        return true;
    // The new file is complete beside the target before it takes the target's name, so the
    // old file is as it was whatever went wrong.
    const bool targetLocked = result != WriteResult::WriteFailed && QFileInfo::exists(target);
    // If the new content was written but could not take the name of a target that still exists,
    // the text points to another program holding the file. A failure while writing the content
    // gets the general message.
    warn(targetLocked ? tr("Impossible de supprimer le fichier !\n%1\nÉchec de la sauvegarde.\n"
                           "Vérifiez que le fichier n'est pas utilisé par un autre programme.")
                            .arg(target)
                      : tr("Échec de la sauvegarde."));
    return false;
}

#include "Savecard.h"

#include "AtomicWrite.h"

#include "Prompts.h"
#include "PsSignature.h"
#include "PsvFile.h"
#include "SaveData.h"
#include "SaveWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int MaxWatchedPaths = 30;

} // namespace

Savecard::Savecard(const QString &path, QWidget *parent, bool slotFolder)
    : QListWidget(parent)
{
    setPalette(QPalette(Qt::black));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &Savecard::notifyFileChanged);

    if (slotFolder) {
        folder = path + QLatin1Char('/');
        fileType = PcFolder;
        readPcFolder();
        return;
    }

    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    folder = path.left(slash + 1);
    fileName = path.mid(slash + 1);

    const std::optional<Type> recognised = CardImage::typeOfFileName(fileName);
    if (!recognised) {
        warn(tr("Fichier de type inconnu"));
        ok = false;
        return;
    }
    fileType = *recognised;
    headerSize = CardImage::headerSize(fileType);
    switch (fileType) {
    case PcFile:
        if (!readPcFile())
            addSave(QByteArray(), QByteArray());
        break;
    case PsvSave:
        ok = readPsv();
        break;
    case PsCard:
    case VgsCard:
    case GmeCard:
    case VmpCard:
        ok = readCard();
        break;
    case PcFolder:
        break;
    }

    // Every VMP and PSV the program writes is signed; a file that is not would be refused by
    // the console until it is written again.
    if (ok && (fileType == PsvSave || fileType == VmpCard) && !signatureMatches()) {
        Prompts::current().information(this, tr("Signature invalide"),
            tr("La signature de ce fichier %1 ne correspond pas à son contenu : une PSP, une PS Vita ou "
               "une PS3 le refuserait.\nElle sera recalculée au prochain enregistrement.")
                .arg(CardImage::extension(fileName).toUpper()));
    }
}

Savecard::~Savecard()
{
    qDeleteAll(saves);
}

void Savecard::addSave(const QByteArray &data, const QByteArray &frame, SaveData::Source source)
{
    auto *saveData = new SaveData(int(saves.size()), data, frame, source);
    saves.append(saveData);
    auto *item = new QListWidgetItem(this);
    item->setSizeHint(QSize(SaveWidget::Width, SaveWidget::Height));
    item->setFlags(Qt::NoItemFlags);

    auto *row = new SaveWidget(saveData, this);
    setItemWidget(item, row);
    connect(row, &SaveWidget::entered, this, qOverload<int>(&Savecard::moveCursor));
    connect(row, &SaveWidget::released, this, &Savecard::released);
    connect(row, &SaveWidget::changed, this, [this, saveData] { repaintSave(saveData); });
    // A PC save keeps a properties change in memory until the slot is next written.
    if (fileType != PcFile && fileType != PcFolder)
        connect(row, &SaveWidget::changed, this, qOverload<>(&Savecard::sauver));
}

void Savecard::repaintSave(const SaveData *save)
{
    for (int row = 0; row < count(); ++row) {
        const SaveData *shown = saves.at(row);
        if (shown == save || shown->owner() == save)
            saveWidget(row)->markDirty();
    }
}

SaveWidget *Savecard::saveWidget(int row) const
{
    return qobject_cast<SaveWidget *>(itemWidget(item(row)));
}

void Savecard::moveCursor(int id)
{
    for (int row = 0; row < count(); ++row) {
        if (row != id)
            saveWidget(row)->hideCursor();
    }
}

void Savecard::setSavedMark(int row, bool on)
{
    if (SaveWidget *widget = saveWidget(row)) {
        widget->setSavedMarker(on);
        widget->markDirty();
    }
}

void Savecard::clearSavedMarks()
{
    for (int row = 0; row < count(); ++row)
        setSavedMark(row, false);
}

void Savecard::warn(const QString &text)
{
    Prompts::current().warning(this, tr("Erreur"), text);
}

bool Savecard::openSource(QFile &file, const QString &protectedText)
{
    if (!file.exists()) {
        warn(tr("Le fichier n'existe plus.\n%1").arg(file.fileName()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        warn(protectedText);
        return false;
    }
    return true;
}

bool Savecard::readCard()
{
    QFile file(path());
    if (!openSource(file, tr("Le fichier est protégé en lecture.")))
        return false;
    const QList<CardImage::Slot> parts
        = CardImage::cardSlots(file.read(headerSize + CardImage::CardSize), headerSize);
    if (parts.isEmpty()) {
        warn(tr("Fichier trop court"));
        return false;
    }
    for (const CardImage::Slot &slot : parts)
        addSave(slot.block, slot.frame);
    SaveData::linkBlocks(saves);
    watch(path());
    return true;
}

bool Savecard::readPsv()
{
    QFile file(path());
    if (!openSource(file, tr("Le fichier est protégé en lecture.")))
        return false;
    const std::optional<CardImage::Slot> slot = CardImage::psvSlot(file.read(CardImage::PsvFileSize));
    if (!slot) {
        warn(tr("Fichier invalide"));
        return false;
    }
    addSave(slot->block, slot->frame, SaveData::SingleSave);
    watch(path());
    return true;
}

bool Savecard::readPcFile()
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly) || file.size() > CardImage::PcFileSizeLimit)
        return false;
    const std::optional<QByteArray> block = CardImage::pcSaveBlock(file.readAll());
    if (!block)
        return false;
    addSave(*block, QByteArray());
    return true;
}

void Savecard::readPcFolder()
{
    for (int id = 0; id < CardImage::PcFolderSlots; ++id) {
        fileName = CardImage::pcSaveName(id);
        if (!QFileInfo::exists(path()))
            addSave(QByteArray(), QByteArray(), SaveData::MissingFile);
        else if (!readPcFile())
            addSave(QByteArray(), QByteArray());
    }
}

bool Savecard::signatureMatches()
{
    const qint64 largest
        = fileType == VmpCard ? qint64(headerSize) + CardImage::CardSize : PsvFile::MaxFileSize;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A longer file is not one a console wrote; it is not read whole.
    const QByteArray bytes = file.read(largest + 1);
    if (bytes.size() > largest)
        return false;
    return fileType == VmpCard ? PsSignature::vmpSignatureValid(bytes)
                               : PsSignature::psvSignatureValid(bytes);
}

void Savecard::watch(const QString &path)
{
    if (watcher.files().size() < MaxWatchedPaths)
        watcher.addPath(path);
}

void Savecard::notifyFileChanged(const QString &path)
{
    if (!notifyEnabled)
        return;
    notifyEnabled = false;
    if (QFile::exists(path)) {
        Prompts::current().warning(parentWidget(), tr("Fichier modifié"),
            tr("Le fichier '%1' a été modifié par un programme externe.").arg(path));
    } else {
        Prompts::current().warning(parentWidget(), tr("Fichier supprimé"),
            tr("Le fichier '%1' a été supprimé par un programme externe !").arg(path));
    }
    notifyEnabled = true;
}

QByteArray Savecard::editComment(const QString &text, bool &cancelled)
{
    const QString edited = Prompts::current().editComment(this, text, cancelled);
    return cancelled ? QByteArray() : CardImage::gmeCommentArea(edited);
}

QByteArray Savecard::containerHeader(
    const QByteArray &source, const QString &ext, bool askComment, bool &cancelled)
{
    cancelled = false;
    const Type target = CardImage::cardTypeOfExtension(ext);
    // The source starts with a header of the target's format only when the open file has
    // that container.
    const QByteArray ownHeader
        = target == fileType ? source.left(CardImage::headerSize(target)) : QByteArray();
    std::optional<QByteArray> comment;
    if (target == GmeCard && askComment) {
        comment = editComment(ownHeader.isEmpty() ? QString() : CardImage::gmeComment(ownHeader), cancelled);
        if (cancelled)
            return QByteArray();
    }
    return CardImage::containerHeader(target, ownHeader, comment);
}

std::optional<QByteArray> Savecard::sourceBytes(int size)
{
    QFile file(path());
    if (!openSource(file, tr("Le fichier est protégé en lecture.\n%1").arg(path())))
        return std::nullopt;
    return file.read(size);
}

bool Savecard::sauver()
{
    return sauver(QString());
}

bool Savecard::sauver(const QString &saveAs)
{
    // PC saves are written one by one, by savePC.
    if (fileType == PcFile || fileType == PcFolder)
        return false;
    const QString target = saveAs.isEmpty() ? path() : saveAs;
    if (fileType != PsvSave && psvTargetRefused(target))
        return false;
    // A single save is rewritten whole, every block of a longer save of another game kept.
    const std::optional<QByteArray> source
        = sourceBytes(fileType == PsvSave ? PsvFile::MaxFileSize + 1 : headerSize + CardImage::CardSize);
    if (!source)
        return false;

    if (fileType == PsvSave) {
        if (source->size() > PsvFile::MaxFileSize) {
            warn(tr("Échec de la sauvegarde."));
            return false;
        }
        SaveData *save = saves.value(0);
        std::optional<QByteArray> frame;
        std::optional<QByteArray> block;
        if (save && save->hasMCHeader())
            frame = save->getMCHeader();
        if (save && save->isFF8())
            block = save->save();
        const std::optional<QByteArray> contents = CardImage::rebuildPsv(*source, frame, block);
        if (!contents) {
            warn(tr("Échec de la sauvegarde."));
            return false;
        }
        return replaceContainer(target, PsvSave, *contents);
    }

    QList<std::optional<QByteArray>> frames;
    QList<std::optional<QByteArray>> blocks;
    for (SaveData *save : std::as_const(saves)) {
        frames.append(save->hasMCHeader() ? std::optional(save->saveMCHeader()) : std::nullopt);
        blocks.append(save->isFF8() ? std::optional(save->save()) : std::nullopt);
    }
    const std::optional<QByteArray> image = CardImage::rebuildCardImage(*source, headerSize, frames, blocks);
    if (!image) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    bool cancelled = false;
    const QString ext = CardImage::extension(target);
    const QByteArray header = containerHeader(*source, ext, !saveAs.isEmpty(), cancelled);
    if (cancelled)
        return false;
    return replaceContainer(target, CardImage::cardTypeOfExtension(ext), header + *image);
}

bool Savecard::savePC(int id, const QString &path)
{
    if (id == -1)
        id = 0;
    SaveData *save = saves.value(id);
    const QString target = path.isEmpty() ? this->path() : path;
    if (!save || psvTargetRefused(target))
        return false;
    // A slot that holds no save (an unreadable PC file) has no block to write.
    if (!save->isFF8()) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    return replaceTarget(target, CardImage::pcSaveFile(save->save()));
}

bool Savecard::savePCInFolder(int id)
{
    fileName = CardImage::pcSaveName(id);
    return savePC(id);
}

bool Savecard::exportCard(const QList<int> &ids, const QString &path)
{
    const QList<int> chosen = ids.mid(0, CardImage::SlotCount);
    if (chosen.isEmpty() || psvTargetRefused(path))
        return false;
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

    bool cancelled = false;
    const QString ext = CardImage::extension(path);
    const QByteArray header = containerHeader(QByteArray(), ext, true, cancelled);
    if (cancelled)
        return false;
    SaveData *first = saves.at(chosen.first());
    if ((fileType == PcFile || fileType == PcFolder) && !Prompts::current().exportHeader(this, first))
        return false;

    // Another game's single save keeps its own block; the slot holds only its header and icon.
    std::optional<QByteArray> psvBlock;
    if (fileType == PsvSave && !first->isFF8()) {
        const std::optional<QByteArray> source = sourceBytes(CardImage::PsvFileSize);
        if (!source)
            return false;
        const std::optional<CardImage::Slot> slot = CardImage::psvSlot(*source);
        if (!slot) {
            warn(tr("Échec de la sauvegarde."));
            return false;
        }
        psvBlock = slot->block;
    }

    const QByteArray frameTemplate = first->saveMCHeader().left(CardImage::StoredFrameSize);
    // A single save lends its frame to the card but keeps its own, which is written back
    // into its file; exported PC saves keep the frame they were given.
    const QByteArray ownFrame = first->getMCHeader();
    const QByteArray freeFrame = SaveData(0, QByteArray(), QByteArray()).saveMCHeader();
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    for (int position = 0; position < CardImage::SlotCount; ++position) {
        if (position >= chosen.size()) {
            frames.append(freeFrame);
            blocks.append(QByteArray());
            continue;
        }
        SaveData *save = saves.at(chosen.at(position));
        QByteArray frame = frameTemplate;
        SaveData::setSlotNumber(frame, position);
        save->setMCHeader(frame);
        frames.append(save->saveMCHeader());
        if (save->isFF8())
            blocks.append(save->save());
        else
            blocks.append(psvBlock.value_or(QByteArray()));
    }
    if (fileType == PsvSave)
        first->setMCHeader(ownFrame);
    return replaceContainer(path, CardImage::cardTypeOfExtension(ext),
        header + CardImage::cardImage(frames, QByteArray(), blocks));
}

bool Savecard::exportPsv(int id, const QString &path)
{
    SaveData *save = saves.value(id);
    // The block is rebuilt from the save; a save the program does not understand is not exported.
    if (!save || !save->isFF8())
        return false;
    // The PSV header needs the directory name a memory card would give the save.
    if (!save->hasMCHeader() && (!Prompts::current().exportHeader(this, save) || !save->hasMCHeader()))
        return false;
    return replaceContainer(path, PsvSave, PsvFile::oneBlockHeader(save->getMCHeader()) + save->save());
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
// every other byte of the file is in place.
bool Savecard::replaceContainer(const QString &target, Type container, QByteArray contents)
{
    const bool complete = container == VmpCard ? PsSignature::signVmp(contents)
        : container == PsvSave                 ? PsSignature::signPsv(contents)
                                               : true;
    if (!complete) {
        warn(tr("Échec de la sauvegarde."));
        return false;
    }
    return replaceTarget(target, contents);
}

bool Savecard::replaceTarget(const QString &target, const QByteArray &contents)
{
    // Our own write must not come back as a change made by another program.
    QString watched;
    for (const QString &file : watcher.files()) {
        if (QDir::cleanPath(file) == QDir::cleanPath(target))
            watched = file;
    }
    if (!watched.isEmpty())
        watcher.removePath(watched);
    const bool written = writeTarget(target, contents);
    if (!watched.isEmpty())
        watcher.addPath(watched);
    return written;
}

bool Savecard::writeTarget(const QString &target, const QByteArray &contents)
{
    const WriteResult result = writeAtomically(target, contents);
    if (result == WriteResult::Written)
        return true;
    // The new file is complete beside the target before it takes the target's name, so the
    // old file is as it was whatever went wrong.
    const bool targetLocked = result != WriteResult::WriteFailed && QFileInfo::exists(target);
    warn(targetLocked ? tr("Impossible de supprimer le fichier !\n%1\nÉchec de la sauvegarde.\n"
                           "Vérifiez que le fichier n'est pas utilisé par un autre programme.")
                            .arg(target)
                      : tr("Échec de la sauvegarde."));
    return false;
}

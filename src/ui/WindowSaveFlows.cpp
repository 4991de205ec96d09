#include "Window.h"

#include "CardImage.h"
#include "Prompts.h"
#include "PsvFile.h"
#include "SaveData.h"
#include "Savecard.h"
#include "Settings.h"
#include "SingleSave.h"
#include "SlotList.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ExportFilters
{
    QString list;
    QString preselected;
};

ExportFilters exportFilters(Savecard::Type type)
{
    const QString ps
        = Window::tr("PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav)");
    const QString vgs = Window::tr("VGS memorycard (*.vgs *.mem)");
    const QString gme = Window::tr("GME memorycard (*.gme)");
    const QString vmp = Window::tr("PSN memorycard (*.vmp)");
    const QString pc = Window::tr("FF8 PC save (*)");
    const QString psv = Window::tr("PSN save (*.psv)");
    const QString mcs = Window::tr("Sauvegarde MCS (*.mcs)");
    const QString actionReplay
        = Window::tr("Sauvegarde Action Replay, GameShark, Xploder, Caetla (*.psx *.mcb *.mcx *.pda)");
    const QString raw = Window::tr("Sauvegarde brute (*.raw)");
    const QStringList cards = { ps, vgs, gme, vmp };
    // One save of a card or a PC save can go into a single save of its own.
    const QStringList singles = { psv, mcs, actionReplay, raw };
    const QStringList cardsAndSingles = cards + singles;
    const auto join = [](const QStringList &filters) { return filters.join(QStringLiteral(";;")); };
    // A single save proposes its own format first, then the cards, then the other formats.
    const auto ownFirst = [&](const QString &own) {
        QStringList others = singles;
        others.removeOne(own);
        return ExportFilters { join(QStringList { own } + cards + others), QString() };
    };
    switch (type) {
    case Savecard::PcFile:
    case Savecard::PcFolder:
        return { join(QStringList { pc } + cardsAndSingles), QString() };
    case Savecard::PsvSave:
        return ownFirst(psv);
    case Savecard::McsSave:
        return ownFirst(mcs);
    case Savecard::ArSave:
        return ownFirst(actionReplay);
    case Savecard::RawSave:
        return ownFirst(raw);
    case Savecard::PsCard:
        return { join(cardsAndSingles), ps };
    case Savecard::VgsCard:
        return { join(cardsAndSingles), vgs };
    case Savecard::GmeCard:
        return { join(cardsAndSingles), gme };
    case Savecard::VmpCard:
        return { join(cardsAndSingles), vmp };
    }
    return { join(cards), QString() };
}

// The name of the open file in the export dialog; a single save proposes the name under
// which a PS3 finds it.
QString proposedName(const Savecard &saves, Savecard::Type type)
{
    if (type == Savecard::PcFolder)
        return QString();
    if (type == Savecard::PsvSave && !saves.getSaves().isEmpty()) {
        const QString ps3Name = PsvFile::ps3FileName(saves.getSaves().first()->getMCHeader());
        if (!ps3Name.isEmpty())
            return ps3Name;
    }
    return saves.name();
}

bool isCardType(std::optional<Savecard::Type> type)
{
    return type == Savecard::PsCard || type == Savecard::VgsCard || type == Savecard::GmeCard
        || type == Savecard::VmpCard;
}

bool isCardFileName(const QString &path)
{
    return isCardType(CardImage::typeOfFileName(path));
}

bool isSingleSaveFileName(const QString &path)
{
    const std::optional<Savecard::Type> type = CardImage::typeOfFileName(path);
    return type && SingleSave::isSingleSave(*type);
}

} // namespace

bool Window::canImport() const
{
    return saves && !openedAsSlotFolder && isCardType(saves->type());
}

void Window::importSave()
{
    if (!canImport())
        return;
    const QString answer = Prompts::current().openFileName(this, tr("Importer une sauvegarde"),
        settings.stringValue(QStringLiteral("loadPath")),
        tr("Sauvegardes seules (*.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw *.srm);;Tous les fichiers (*)"));
    if (answer.isEmpty())
        return;
    settings.setValue(QStringLiteral("loadPath"), Settings::folderOf(answer));
    importSaveFile(answer);
}

void Window::importSaveFile(const QString &path)
{
    if (!canImport())
        return;
    // The single save tells its own faults, then the card whether it has room.
    Savecard single(QDir::cleanPath(path), filePrompts);
    if (!single.isOk())
        return;
    const std::optional<CardImage::NewCardSave> placed = single.cardSave();
    if (placed && saves->insertSave(*placed)) {
        reload();
        showStatus(tr("Sauvegarde importée : %1").arg(single.path()));
    } else {
        showStatus(tr("Échec de l'import : %1").arg(single.path()));
    }
}

void Window::save()
{
    if (!saves)
        return;
    bool written = false;
    switch (openedAsSlotFolder ? Savecard::PcFolder : saves->type()) {
    case Savecard::PcFolder:
        written = saves->savePCInFolder(editedSlot);
        reportSave(written, tr("Sauvegarde enregistrée : %1"));
        break;
    case Savecard::VmpCard:
    case Savecard::PsvSave: {
        // The protected formats are written under a new name; a cancelled export keeps the
        // edit view open, with the edit already held by the save.
        const Export exported = exportFile();
        if (exported == Export::Cancelled)
            return;
        written = exported == Export::Written;
        break;
    }
    case Savecard::PcFile:
        written = saves->savePC(0, QString());
        reportSave(written, tr("Sauvegarde enregistrée : %1"));
        break;
    case Savecard::PsCard:
    case Savecard::VgsCard:
    case Savecard::GmeCard:
        written = saves->sauver(QString());
        reportSave(written, tr("Carte enregistrée : %1"));
        break;
    case Savecard::McsSave:
    case Savecard::ArSave:
    case Savecard::RawSave:
        written = saves->sauver(QString());
        reportSave(written, tr("Sauvegarde enregistrée : %1"));
        break;
    }
    saveView();
    // The writer has told the user why it failed; the edit stays in memory for the next
    // write, and a mark from an earlier write no longer stands for what the slot holds.
    slotView->setSavedMark(editedSlot, written);
    const Savecard::Type type = openedAsSlotFolder ? Savecard::PcFolder : saves->type();
    if (!written)
        unwrittenSlots.insert(editedSlot);
    else if (type == Savecard::PsCard || type == Savecard::VgsCard || type == Savecard::GmeCard)
        unwrittenSlots.clear(); // the whole card was written, every slot's edit with it
    else
        unwrittenSlots.remove(editedSlot);
}

void Window::reportSave(bool written, const QString &writtenText)
{
    // The file just written: the open file, or the save file of a PC save folder.
    const QString target = saves->dirname() + saves->name();
    showStatus((written ? writtenText : tr("Échec de l'enregistrement : %1")).arg(target));
}

bool Window::saveAs()
{
    return exportFile() != Export::Cancelled;
}

Window::Export Window::exportFile()
{
    if (!saves)
        return Export::Cancelled;
    const Savecard::Type type = openedAsSlotFolder ? Savecard::PcFolder : saves->type();
    const ExportFilters filters = exportFilters(type);
    const QString savePath = settings.stringValue(QStringLiteral("savePath"));
    // A PC save folder proposes the folder itself: its file name is only the last one read
    // or written.
    const QString proposed
        = (savePath.isEmpty() ? saves->dirname() : savePath + QLatin1Char('/')) + proposedName(*saves, type);

    // VMP and PSV files are signed as the consoles expect: they need no warning of their own.
    const QString answer = Prompts::current().exportFileName(
        this, tr("Exporter"), proposed, filters.list, filters.preselected);
    if (answer.isEmpty())
        return Export::Cancelled;
    settings.setValue(QStringLiteral("savePath"), Settings::folderOf(answer));

    bool written = false;
    if (isCardFileName(answer)) {
        switch (type) {
        case Savecard::PcFolder: {
            const QList<int> chosen = selectSlots(true);
            if (chosen.isEmpty())
                return Export::Cancelled;
            written = saves->exportCard(chosen, answer);
            break;
        }
        case Savecard::PcFile:
        case Savecard::PsvSave:
        case Savecard::McsSave:
        case Savecard::ArSave:
        case Savecard::RawSave:
            written = saves->exportCard({ 0 }, answer);
            break;
        case Savecard::PsCard:
        case Savecard::VgsCard:
        case Savecard::GmeCard:
        case Savecard::VmpCard:
            written = saves->sauver(answer);
            break;
        }
    } else if (isSingleSaveFileName(answer) && CardImage::typeOfFileName(answer) != type) {
        // A single save holds one save: the chosen one of a card or folder, the one of a PC
        // save or of another single save.
        int slot = 0;
        if (type != Savecard::PcFile && !SingleSave::isSingleSave(type)) {
            const QList<int> chosen = selectSlots(false);
            if (chosen.isEmpty())
                return Export::Cancelled;
            slot = chosen.first();
        }
        written = saves->exportSingleSave(slot, answer);
    } else if (type == Savecard::PcFolder) {
        const QList<int> chosen = selectSlots(false);
        if (chosen.isEmpty())
            return Export::Cancelled;
        saves->setName(saves->slotFileName(chosen.first()));
        written = saves->savePC(chosen.first(), answer);
    } else if (type == Savecard::PcFile) {
        written = saves->savePC(0, answer);
    } else {
        written = saves->sauver(answer);
    }
    showStatus((written ? tr("Exportée vers : %1") : tr("Échec de l'export : %1")).arg(answer));
    return written ? Export::Written : Export::Failed;
}

QList<int> Window::selectSlots(bool multiple)
{
    if (!saves)
        return {};
    QDialog dialog(
        this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *label = new QLabel(multiple
            ? tr("Sélectionnez jusqu'à 15 slots à placer\n dans le nouveau fichier memory card :")
            : tr("Sélectionnez 1 slot à exporter :"),
        &dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("slots"));
    list->setSelectionMode(
        multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    const QList<SaveData *> all = saves->getSaves();
    for (int row = 0; row < all.size(); ++row) {
        auto *item = new QListWidgetItem(tr("Slot %1 (%2)").arg(row + 1).arg(all.at(row)->title()), list);
        // Only the game's own saves can go into a card: the others are shown greyed.
        if (!all.at(row)->isFF8())
            item->setFlags(Qt::NoItemFlags);
    }
    auto *ok = new QPushButton(tr("OK"), &dialog);
    connect(ok, &QPushButton::released, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    if (Prompts::current().exec(dialog) != QDialog::Accepted)
        return {};
    QList<int> chosen;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes()) {
        if (all.value(index.row()) && all.at(index.row())->isFF8())
            chosen.append(index.row());
    }
    return chosen;
}

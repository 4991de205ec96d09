#include "Window.h"

#include "CardImage.h"
#include "Prompts.h"
#include "PsvFile.h"
#include "SaveData.h"
#include "Savecard.h"
#include "Settings.h"
#include "SlotList.h"

#include <QDialog>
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
    const QStringList cards = { ps, vgs, gme, vmp };
    // One save of a card or a PC save can go into a PSV of its own.
    const QStringList cardsAndPsv = cards + QStringList { psv };
    const auto join = [](const QStringList &filters) { return filters.join(QStringLiteral(";;")); };
    switch (type) {
    case Savecard::PcFile:
    case Savecard::PcFolder:
        return { join(QStringList { pc } + cardsAndPsv), QString() };
    case Savecard::PsvSave:
        return { join(QStringList { psv } + cards), QString() };
    case Savecard::PsCard:
        return { join(cardsAndPsv), ps };
    case Savecard::VgsCard:
        return { join(cardsAndPsv), vgs };
    case Savecard::GmeCard:
        return { join(cardsAndPsv), gme };
    case Savecard::VmpCard:
        return { join(cardsAndPsv), vmp };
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

bool isCardFileName(const QString &path)
{
    const std::optional<Savecard::Type> type = CardImage::typeOfFileName(path);
    return type == Savecard::PsCard || type == Savecard::VgsCard || type == Savecard::GmeCard
        || type == Savecard::VmpCard;
}

} // namespace

void Window::save()
{
    if (!saves)
        return;
    bool written = false;
    switch (openedAsSlotFolder ? Savecard::PcFolder : saves->type()) {
    case Savecard::PcFolder:
        written = saves->savePCInFolder(editedSlot);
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
        break;
    case Savecard::PsCard:
    case Savecard::VgsCard:
    case Savecard::GmeCard:
        written = saves->sauver(QString());
        break;
    }
    saveView();
    // The writer has told the user why it failed; the edit stays in memory for the next
    // write, and a mark from an earlier write no longer stands for what the slot holds.
    slotView->setSavedMark(editedSlot, written);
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
            written = saves->exportCard({ 0 }, answer);
            break;
        case Savecard::PsCard:
        case Savecard::VgsCard:
        case Savecard::GmeCard:
        case Savecard::VmpCard:
            written = saves->sauver(answer);
            break;
        }
    } else if (CardImage::typeOfFileName(answer) == Savecard::PsvSave && type != Savecard::PsvSave) {
        // A PSV holds one save: the chosen one of a card or folder, the one of a PC save.
        int slot = 0;
        if (type != Savecard::PcFile) {
            const QList<int> chosen = selectSlots(false);
            if (chosen.isEmpty())
                return Export::Cancelled;
            slot = chosen.first();
        }
        written = saves->exportPsv(slot, answer);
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

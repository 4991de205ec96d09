/*
 * Shows the slots of a card as painted rows and carries what a row asks for to the card, a file,
 * the clipboard or a drag. Row numbers equal positions in the card's getSaves(), an order that
 * addRows() sets up and repaintSave() and the slot lookups rely on. When the card replaces its
 * slots, the rows are built anew and only their saved marks carry over. A row signals repaired()
 * before changed(), and repairPending joins the two into one report. Dragging and copying share
 * saveMimeData(), whose source entry sourceOf() reads back on the receiving side.
 */
#include "SlotList.h"

#include "AtomicWrite.h"
#include "IconAnimation.h"
#include "Prompts.h"
#include "PsSignature.h"
#include "PsvFile.h"
#include "SaveData.h"
#include "SaveTransfer.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "Settings.h"

#include <QDrag>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <utility>

namespace {

// The card's path and the slot a carried save comes from, "path\nslot", for a move.
constexpr char SourceMimeType[] = "application/x-orvane-slot";

} // namespace

SlotList::SlotList(Savecard &card, const SlotStyle &style, Settings *settings, QWidget *parent)
    : QListWidget(parent)
    , card(card)
    , style(style)
    , settings(settings)
{
    setPalette(QPalette(Qt::black));
    // The margins beside the rows of a wide list are black too.
    setAutoFillBackground(true);
    // Rows are 106 pixels tall, so scrolling by whole items would jump.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    addRows();
    connect(&card, &Savecard::slotsReplaced, this, &SlotList::replaceRows);
}

void SlotList::addRows()
{
    for (SaveData *save : card.getSaves())
        addRow(save);
}

void SlotList::replaceRows()
{
    // Marks are matched by row number and must be read before clear(). If the new list is shorter
    // the extra marks are dropped, and additional rows start unmarked. No markDirty() is needed
    // afterwards, since a new row starts dirty.
    QList<bool> marks;
    for (int row = 0; row < count(); ++row)
        marks.append(saveWidget(row)->hasSavedMarker());
    // The old rows go when the event loop deletes them: one of them may be dragging its save
    // away right now. Until then they show nothing and follow no animation.
    for (int row = 0; row < count(); ++row)
        QObject::disconnect(&IconAnimation::shared(), nullptr, saveWidget(row), nullptr);
    clear();
    addRows();
    for (int row = 0; row < count() && row < marks.size(); ++row)
        saveWidget(row)->setSavedMarker(marks.at(row));
}

int SlotList::cursorSlot() const
{
    // With a save that starts in slot 3 and continues in slot 4, the cursor on row 4 gives 3.
    for (int row = 0; row < count(); ++row) {
        const SaveWidget *widget = saveWidget(row);
        if (!widget->isCursorShown())
            continue;
        const SaveData *save = widget->save();
        return save->owner() ? save->owner()->id() : save->id();
    }
    return -1;
}

void SlotList::addRow(SaveData *save)
{
    // Constructing the item with the list as parent appends it, which setItemWidget() needs. The
    // item has no text to measure, so the size hint alone gives the row its height.
    auto *item = new QListWidgetItem(this);
    item->setSizeHint(QSize(SaveWidget::Width, SaveWidget::Height));
    item->setFlags(Qt::NoItemFlags);

    auto *row = new SaveWidget(save, style, settings, this);
    setItemWidget(item, row);
    connect(row, &SaveWidget::entered, this, qOverload<int>(&SlotList::moveCursor));
    connect(row, &SaveWidget::released, this, &SlotList::released);
    connect(row, &SaveWidget::exportRequested, this, [this, row] { exportPC(row); });
    connect(row, &SaveWidget::dragRequested, this, &SlotList::dragSave);
    connect(row, &SaveWidget::repaired, this, [this] { repairPending = true; });
    connect(row, &SaveWidget::changed, this, [this, save](const QString &step) { frameChanged(save, step); });
}

void SlotList::frameChanged(const SaveData *save, const QString &step)
{
    // Read and cleared in one step, before recording can fail, so that a failed repair does not
    // label the next change as a repair.
    const bool repair = std::exchange(repairPending, false);
    repaintSave(save);
    if (!card.recordFrameChange(step)) {
        emit reported(tr("Échec de l'enregistrement : %1").arg(card.path()));
        return;
    }
    // For these two types the message says the change is already stored with the save; for the
    // others it says the card still has to be saved.
    const bool kept = card.type() == Savecard::PcFile || card.type() == Savecard::PcFolder;
    if (repair)
        emit reported(tr("Sauvegarde réparée"));
    else if (kept)
        emit reported(tr("Propriétés modifiées : enregistrées avec la sauvegarde"));
    else
        emit reported(tr("Propriétés modifiées, à enregistrer : %1").arg(card.path()));
}

void SlotList::repaintSave(const SaveData *save)
{
    const QList<SaveData *> saves = card.getSaves();
    for (int row = 0; row < count(); ++row) {
        // Continuation rows paint the icon and number of their owner, so they are redrawn with it.
        const SaveData *shown = saves.at(row);
        if (shown == save || shown->owner() == save)
            saveWidget(row)->markDirty();
    }
}

void SlotList::resizeEvent(QResizeEvent *event)
{
    // The scroll bar's width is set aside even while the bar is hidden. MaxRowWidth is 672 + 88 =
    // 760: contents of 1001 with a bar of 16 leave 225, split into 112 on the left and 113 on the
    // right. A narrower list gets no margins.
    const int spare = qMax(0, contentsRect().width() - verticalScrollBar()->sizeHint().width() - MaxRowWidth);
    setViewportMargins(spare / 2, 0, spare - spare / 2, 0);
    QListWidget::resizeEvent(event);
}

SaveWidget *SlotList::saveWidget(int row) const
{
    return qobject_cast<SaveWidget *>(itemWidget(item(row)));
}

void SlotList::moveCursor(int id)
{
    for (int row = 0; row < count(); ++row) {
        if (row != id)
            saveWidget(row)->hideCursor();
    }
}

void SlotList::setSavedMark(int row, bool on)
{
    // The row is redrawn even if its mark does not change. The window relies on this: it calls
    // clearSavedMarks() to repaint the rows after a change of style or font.
    if (SaveWidget *widget = saveWidget(row)) {
        widget->setSavedMarker(on);
        widget->markDirty();
    }
}

void SlotList::clearSavedMarks()
{
    for (int row = 0; row < count(); ++row)
        setSavedMark(row, false);
}

void SlotList::setSlotStyle(const SlotStyle &newStyle)
{
    // Kept as well for the rows that replaceRows() builds later.
    style = newStyle;
    for (int row = 0; row < count(); ++row)
        saveWidget(row)->setStyle(style);
}

void SlotList::exportPC(SaveWidget *row)
{
    const int id = row->save()->id();
    QString folder = settings ? settings->stringValue(QStringLiteral("savePath")) : QString();
    if (folder.isEmpty()) {
        // The folder keeps its final slash: "/cards/a.mcr" gives "/cards/". Without a slash the
        // index is -1, the length 0, and the bare file name is proposed.
        const QString opened = card.path();
        folder = opened.left(opened.lastIndexOf(QLatin1Char('/')) + 1);
    } else {
        folder += QLatin1Char('/');
    }
    const QString proposed = folder + card.slotFileName(id);
    const QString answer
        = Prompts::current().saveFileName(row, tr("Enregistrer sous"), proposed, tr("FF8 PC save (*)"));
    if (answer.isEmpty())
        return;
    // Remembered before the write, so the folder is proposed again even after a failed export.
    if (settings)
        settings->setValue(QStringLiteral("savePath"), Settings::folderOf(answer));
    if (!card.exportPC(id, answer)) {
        Prompts::current().warning(
            row, tr("Échec"), tr("Enregistrement échoué, vérifiez que le fichier cible n'est pas utilisé."));
        emit reported(tr("Échec de l'export : %1").arg(answer));
        return;
    }
    emit reported(tr("Exportée vers : %1").arg(answer));
}

QMimeData *SlotList::saveMimeData(int slot)
{
    const std::optional<CardImage::NewCardSave> save = card.takeSave(slot);
    if (!save)
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QLatin1String(SaveTransfer::MimeType), SaveTransfer::payload(*save));
    data->setData(
        QLatin1String(SourceMimeType), (card.path() + QLatin1Char('\n') + QString::number(slot)).toUtf8());
    // The PSV form is an extra: when signing fails, the data still holds the program's own format
    // and the source.
    QByteArray psv = SaveTransfer::psvFile(*save);
    if (PsSignature::signPsv(psv)) {
        data->setData(QLatin1String(SaveTransfer::PsvMimeType), psv);
        const QString name = PsvFile::ps3FileName(save->frame);
        // Made on the first copy: most lists never copy a save.
        if (!psvFolder)
            psvFolder = std::make_unique<QTemporaryDir>();
        const QString file = psvFolder->filePath(name.isEmpty() ? QStringLiteral("save.psv") : name);
        // Other programs take the save from a file; without one they still have the bytes.
        if (psvFolder->isValid() && writeAtomically(file, psv) == WriteResult::Written)
            data->setUrls({ QUrl::fromLocalFile(file) });
    }
    return data;
}

std::pair<QString, int> SlotList::sourceOf(const QMimeData &data)
{
    // Splitting at the last newline leaves a path that contains one intact: "/cards/a.mcr\n3"
    // gives the path and 3. Data without this format reads as empty text, has no newline and ends
    // as slot -1.
    const QString source = QString::fromUtf8(data.data(QLatin1String(SourceMimeType)));
    const qsizetype split = source.lastIndexOf(QLatin1Char('\n'));
    bool number = false;
    const int slot = source.mid(split + 1).toInt(&number);
    if (split < 0 || !number || slot < 0)
        return { QString(), -1 };
    return { source.left(split), slot };
}

void SlotList::dragSave(const SaveData *save)
{
    // Dragging a continuation block carries the whole save, starting from its first block.
    const int slot = save->owner() ? save->owner()->id() : save->id();
    QMimeData *data = saveMimeData(slot);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (SaveWidget *row = saveWidget(slot))
        drag->setPixmap(row->grab().scaledToWidth(SaveWidget::Width / 2, Qt::SmoothTransformation));
    // The list that takes the save decides between a copy and a move (Shift).
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

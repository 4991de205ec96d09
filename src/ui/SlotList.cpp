#include "SlotList.h"

#include "Prompts.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "Settings.h"

#include <QScrollBar>

#include <utility>

SlotList::SlotList(Savecard &card, const SlotStyle &style, Settings *settings, QWidget *parent)
    : QListWidget(parent)
    , card(card)
    , style(style)
    , settings(settings)
{
    setPalette(QPalette(Qt::black));
    // The margins beside the rows of a wide list are black too.
    setAutoFillBackground(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    for (SaveData *save : card.getSaves())
        addRow(save);
}

void SlotList::addRow(SaveData *save)
{
    auto *item = new QListWidgetItem(this);
    item->setSizeHint(QSize(SaveWidget::Width, SaveWidget::Height));
    item->setFlags(Qt::NoItemFlags);

    auto *row = new SaveWidget(save, style, settings, this);
    setItemWidget(item, row);
    connect(row, &SaveWidget::entered, this, qOverload<int>(&SlotList::moveCursor));
    connect(row, &SaveWidget::released, this, &SlotList::released);
    connect(row, &SaveWidget::exportRequested, this, [this, row] { exportPC(row); });
    connect(row, &SaveWidget::repaired, this, [this] { repairPending = true; });
    connect(row, &SaveWidget::changed, this, [this, save] { frameChanged(save); });
}

void SlotList::frameChanged(const SaveData *save)
{
    const bool repair = std::exchange(repairPending, false);
    repaintSave(save);
    if (!card.writeFrameChange()) {
        emit reported(tr("Échec de l'enregistrement : %1").arg(card.path()));
        return;
    }
    const bool kept = card.type() == Savecard::PcFile || card.type() == Savecard::PcFolder;
    if (repair)
        emit reported(tr("Sauvegarde réparée"));
    else if (kept)
        emit reported(tr("Propriétés modifiées : enregistrées avec la sauvegarde"));
    else
        emit reported(tr("Propriétés enregistrées : %1").arg(card.path()));
}

void SlotList::repaintSave(const SaveData *save)
{
    const QList<SaveData *> saves = card.getSaves();
    for (int row = 0; row < count(); ++row) {
        const SaveData *shown = saves.at(row);
        if (shown == save || shown->owner() == save)
            saveWidget(row)->markDirty();
    }
}

void SlotList::resizeEvent(QResizeEvent *event)
{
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
    style = newStyle;
    for (int row = 0; row < count(); ++row)
        saveWidget(row)->setStyle(style);
}

void SlotList::exportPC(SaveWidget *row)
{
    const int id = row->save()->id();
    QString folder = settings ? settings->stringValue(QStringLiteral("savePath")) : QString();
    if (folder.isEmpty()) {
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

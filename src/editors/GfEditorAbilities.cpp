// The two ability lists of the GF editor. Every operation here writes into the shown GF
// record of the edit session at once.
#include "GfEditor.h"

#include "Abilities.h"
#include "AbilityHelpers.h"
#include "Data.h"
#include "EditSession.h"
#include "FieldBindings.h"
#include "ImageCache.h"
#include "PageWidgets.h"
#include "records/GfRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

enum Column { KeyColumn, NameColumn, ApColumn, LearnedColumn };

constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::WindowCloseButtonHint;

// The hidden sort key of a row: the identifier right-aligned on three characters.
QString rowKey(int id)
{
    // Padding makes text order match number order: "  9" sorts before " 10" and " 10" before
    // "100", where unpadded text would put "100" before "9". toggleLearning finds rows by this
    // exact text, so the padding must stay the same in both places.
    return QStringLiteral("%1").arg(id, 3);
}

int rowId(const QTreeWidgetItem *item)
{
    return item->text(KeyColumn).trimmed().toInt();
}

QIcon classIcon(int id)
{
    return ImageCache::icon(QStringLiteral("icons/capacity%1.png").arg(Abilities::type(id)));
}

QIcon learningIcon()
{
    return ImageCache::icon(QStringLiteral("icons/learning.png"));
}

void setRowColour(QTreeWidgetItem *item, const QColor &colour)
{
    item->setForeground(NameColumn, colour);
    item->setForeground(ApColumn, colour);
}

QTreeWidgetItem *firstSelected(const QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

QString apText(int ap, int cost)
{
    return QStringLiteral("%1/%2").arg(ap).arg(cost);
}

} // namespace

// The readers below dereference the session without testing it, so every user operation asks this
// first. It is also false while "Divers" is shown, because gf still names the last GF then and a
// write would land in a record that is not on screen.
bool GfEditor::gfShown() const
{
    return bindings->session() && !diversShown;
}

// A negative result means the shown GF has no slot for the ability. Such an ability can be
// learned, but it has neither AP nor a forgotten bit, so callers test the sign before they use ap,
// setAp or setForgotten.
int GfEditor::slotOf(int id) const
{
    return Abilities::slotOf(gf, id);
}

bool GfEditor::isLearned(int id) const
{
    return bindings->session()->bit(GfRecord(gf).learnedAbility(id));
}

void GfEditor::setAbilityLearned(int id, bool learned)
{
    bindings->edit([&](EditSession &session) { session.setBit(GfRecord(gf).learnedAbility(id), learned); });
}

int GfEditor::ap(int slot) const
{
    return bindings->session()->u8(GfRecord(gf).ap(slot));
}

// value must lie in 0 to 255: the cast keeps the low eight bits, so 256 would be stored as 0.
void GfEditor::setAp(int slot, int value)
{
    bindings->edit([&](EditSession &session) { session.setU8(GfRecord(gf).ap(slot), quint8(value)); });
}

bool GfEditor::isForgotten(int slot) const
{
    return bindings->session()->bit(GfRecord(gf).forgottenSlot(slot));
}

void GfEditor::setForgotten(int slot, bool on)
{
    bindings->edit([&](EditSession &session) { session.setBit(GfRecord(gf).forgottenSlot(slot), on); });
}

int GfEditor::learningId() const
{
    return bindings->session()->u8(GfRecord(gf).learning());
}

void GfEditor::setLearningId(int id)
{
    bindings->edit([&](EditSession &session) { session.setU8(GfRecord(gf).learning(), quint8(id)); });
}

// Works in two passes: first every identifier whose learned bit is set, whether or not the GF has
// a slot for it, then the slots of the GF's row that the first pass did not list. Both lists are
// sorted once at the end, since rows are appended in the order found.
void GfEditor::fillAbilityLists()
{
    abilities->clear();
    forgotten->clear();
    const QMap<int, QIcon> icons = abilityIcons();
    QList<int> learned;
    for (int id = 0; id < Abilities::Count; ++id) {
        if (isLearned(id)) {
            // The slot is passed as 0 because a learned row shows no AP count, so addAbilityItem
            // never reads it.
            addAbilityItem(id, Learned, 0, icons);
            learned.append(id);
        }
    }
    updateAbilityButtons();
    // A slot ability both learned and flagged forgotten is listed once, as learned.
    for (int slot = 0; slot < GfRecord::SlotCount; ++slot) {
        const int id = Abilities::gfRows[std::size_t(gf)][std::size_t(slot)];
        if (learned.contains(id))
            continue;
        addAbilityItem(id, isForgotten(slot) ? Forgotten : Learnable, slot, icons);
    }
    updateRestoreButton();
    abilities->sortItems(KeyColumn, Qt::AscendingOrder);
    forgotten->sortItems(KeyColumn, Qt::AscendingOrder);
}

// Appends the row to the list that state selects and leaves the sorting to the caller. Only
// Learnable uses slot, to read the AP. An empty icons map makes it fetch the one class icon it
// needs, which suits callers that add a single row; fillAbilityLists passes the full map instead.
QTreeWidgetItem *GfEditor::addAbilityItem(int id, AbilityState state, int slot, const QMap<int, QIcon> &icons)
{
    const QIcon icon = icons.isEmpty() ? classIcon(id) : icons.value(Abilities::type(id));
    const QString abilityName = Data::abilities.value(id);
    if (state == Forgotten) {
        // A forgotten row fills only the key and name columns: it gets no AP text and no check
        // box.
        auto *item = new QTreeWidgetItem(forgotten, { rowKey(id), abilityName });
        item->setForeground(NameColumn, QColor(Qt::red));
        item->setIcon(NameColumn, icon);
        return item;
    }
    const QString apColumn = state == Learned ? tr("Acquis!") : apText(ap(slot), Abilities::cost(id));
    auto *item = new QTreeWidgetItem(abilities, { rowKey(id), abilityName, apColumn });
    {
        // A row as filled shows the stored bit: it is no edit of it.
        const QSignalBlocker filling(abilities);
        item->setCheckState(LearnedColumn, state == Learned ? Qt::Checked : Qt::Unchecked);
    }
    // The first match wins: a learned ability without a slot is grey even if its identifier is
    // also the one being learned. The ability being learned comes next, in green with its own
    // icon, and the remaining rows keep the default colour.
    if (state == Learned && slotOf(id) < 0) {
        setRowColour(item, Qt::darkGray);
        item->setIcon(NameColumn, icon);
    } else if (id == learningId()) {
        setRowColour(item, Qt::darkGreen);
        item->setIcon(NameColumn, learningIcon());
    } else {
        item->setIcon(NameColumn, icon);
    }
    return item;
}

void GfEditor::makeCurrent(QTreeWidget *list, QTreeWidgetItem *item)
{
    list->scrollToItem(item);
    list->setCurrentItem(item);
}

void GfEditor::updateAbilityButtons()
{
    QTreeWidgetItem *item = firstSelected(abilities);
    forgetButton->setEnabled(item);
    learnButton->setEnabled(item);
    if (!item || !gfShown()) {
        editButton->setEnabled(false);
        return;
    }
    // Forgetting an ability with a slot moves it to the other list, from where it can be restored;
    // without a slot only its learned bit is cleared and the row goes, hence the two button texts.
    // Editing needs a slot because AP are stored per slot.
    const bool hasSlot = slotOf(rowId(item)) >= 0;
    editButton->setEnabled(hasSlot);
    forgetButton->setText(hasSlot ? tr("Oublier") : tr("Supprimer"));
}

void GfEditor::updateRestoreButton()
{
    restoreButton->setEnabled(firstSelected(forgotten));
}

void GfEditor::addAbility()
{
    if (!gfShown())
        return;
    QDialog dialog(this, DialogFlags);
    auto *grid = new QGridLayout(&dialog);
    abilityCombo = new QComboBox(&dialog);
    abilityCombo->setObjectName(QStringLiteral("abilityCombo"));
    fillAbilityCombo(abilityCombo, abilityIcons());
    addAbilityButton = new QPushButton(ImageCache::icon(QStringLiteral("plus.png")), tr("Ajouter"), &dialog);
    addAbilityButton->setObjectName(QStringLiteral("addAbility"));
    // Entry index + 1 is the identifier; the GF's own abilities are learned through AP.
    addAbilityButton->setEnabled(slotOf(1) < 0);
    grid->addWidget(abilityCombo, 0, 0);
    grid->addWidget(addAbilityButton, 1, 0, Qt::AlignHCenter);
    // Connected after the combo is filled, so filling it does not call abilityChosen; the button's
    // first state is therefore set by hand above, for identifier 1.
    connect(abilityCombo, &QComboBox::currentIndexChanged, this, &GfEditor::abilityChosen);
    connect(addAbilityButton, &QPushButton::released, this, &GfEditor::addChosenAbility);
    // Qt calls slots in the order of connection, so addChosenAbility reads the combo before the
    // dialog closes.
    connect(addAbilityButton, &QPushButton::released, &dialog, &QDialog::close);
    runDialog(dialog);
    // Both widgets die with the dialog when this method returns. The null pointers let
    // abilityChosen and addChosenAbility recognise that no dialog is open.
    abilityCombo = nullptr;
    addAbilityButton = nullptr;
}

void GfEditor::abilityChosen(int index)
{
    if (addAbilityButton)
        addAbilityButton->setEnabled(slotOf(index + 1) < 0);
}

void GfEditor::addChosenAbility()
{
    if (!abilityCombo || !gfShown())
        return;
    const int id = abilityCombo->currentIndex() + 1;
    // An empty combo has index -1, which gives 0 and stops here. The button is disabled only for
    // abilities with a slot, so one that is already learned gets this far; returning keeps it from
    // being listed twice.
    if (id < 1 || slotOf(id) >= 0 || isLearned(id))
        return;
    const EditSession::Step step(*bindings->session(), tr("Apprendre %1").arg(Data::abilities.value(id)));
    QTreeWidgetItem *item = addAbilityItem(id, Learned, 0, {});
    abilities->sortItems(KeyColumn, Qt::AscendingOrder);
    setAbilityLearned(id, true);
    makeCurrent(abilities, item);
}

// Removes the selected row and clears the learned bit. An ability with a slot also gets its
// forgotten bit and a row in the other list; one without a slot simply disappears.
void GfEditor::forgetAbility()
{
    QTreeWidgetItem *item = gfShown() ? firstSelected(abilities) : nullptr;
    if (!item)
        return;
    const int id = rowId(item);
    const EditSession::Step step(*bindings->session(), tr("Oublier %1").arg(Data::abilities.value(id)));
    // Deleting the item also takes it out of the tree, so its identifier has to be read before
    // this.
    delete item;
    // A forgotten ability must not remain the one being learned; 0 stands for none.
    if (id == learningId())
        setLearningId(0);
    const int slot = slotOf(id);
    if (slot < 0) {
        setAbilityLearned(id, false);
        return;
    }
    QTreeWidgetItem *row = addAbilityItem(id, Forgotten, slot, {});
    setForgotten(slot, true);
    forgotten->sortItems(KeyColumn, Qt::AscendingOrder);
    makeCurrent(forgotten, row);
    setAbilityLearned(id, false);
}

void GfEditor::restoreAbility()
{
    QTreeWidgetItem *item = gfShown() ? firstSelected(forgotten) : nullptr;
    if (!item)
        return;
    const int id = rowId(item);
    const int slot = slotOf(id);
    delete item;
    if (slot < 0)
        return;
    const EditSession::Step step(*bindings->session(), tr("Rétablir %1").arg(Data::abilities.value(id)));
    // The stored AP decide how the ability comes back. With a cost of 60, 60 AP make it learned
    // again, while 59 set it back to learnable with "59/60". The learned bit is written in both
    // cases.
    const bool enoughAp = ap(slot) >= Abilities::cost(id);
    setAbilityLearned(id, enoughAp);
    QTreeWidgetItem *row
        = enoughAp ? addAbilityItem(id, Learned, 0, {}) : addAbilityItem(id, Learnable, slot, {});
    abilities->sortItems(KeyColumn, Qt::AscendingOrder);
    makeCurrent(abilities, row);
    setForgotten(slot, false);
}

void GfEditor::editSelectedAps()
{
    if (QTreeWidgetItem *item = firstSelected(abilities))
        editAps(item);
}

// Opens the AP dialog for a row whose ability has a slot and does nothing for others. The dialog's
// widgets only hold values: applyAps, run by the "Fermer" button, is what writes them, so closing
// the window by its frame leaves the record unchanged.
void GfEditor::editAps(QTreeWidgetItem *item)
{
    if (!item || !gfShown() || slotOf(rowId(item)) < 0)
        return;
    apItem = item;
    apId = rowId(item);
    const int slot = slotOf(apId);
    const int cost = Abilities::cost(apId);

    QDialog dialog(this, DialogFlags);
    dialog.setWindowTitle(tr("Modifier PDC"));
    auto *grid = new QGridLayout(&dialog);
    apSpin = PageWidgets::spinBox(255, QStringLiteral("apSpin"), &dialog);
    apSpin->setValue(ap(slot));
    apLearned = new QCheckBox(tr("Acquis!"), &dialog);
    apLearned->setObjectName(QStringLiteral("apLearned"));
    apLearned->setChecked(isLearned(apId));
    auto *closeButton = new QPushButton(tr("Fermer"), &dialog);
    closeButton->setObjectName(QStringLiteral("apClose"));
    auto *fullButton = new QPushButton(apText(cost, cost), &dialog);
    fullButton->setObjectName(QStringLiteral("apFull"));
    grid->addWidget(apSpin, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("/%1").arg(cost), &dialog), 0, 1);
    grid->addWidget(apLearned, 1, 0, 1, 2);
    grid->addWidget(closeButton, 2, 0);
    grid->addWidget(fullButton, 2, 1);
    connect(closeButton, &QPushButton::released, this, &GfEditor::applyAps);
    connect(fullButton, &QPushButton::released, this, &GfEditor::fillAps);

    apDialog = &dialog;
    runDialog(dialog);
    // The dialog and its widgets end with this method, so the members must not outlive it; fillAps
    // and applyAps test them for null.
    apDialog = nullptr;
    apSpin = nullptr;
    apLearned = nullptr;
    apItem = nullptr;
}

// Changes only the number in the dialog. The learned box keeps its state, and nothing is stored
// until applyAps runs.
void GfEditor::fillAps()
{
    if (apSpin)
        apSpin->setValue(Abilities::cost(apId));
}

void GfEditor::applyAps()
{
    if (!apDialog)
        return;
    const int slot = slotOf(apId);
    if (slot >= 0) {
        const EditSession::Step step(*bindings->session(), tr("PDC de %1").arg(Data::abilities.value(apId)));
        setAp(slot, apSpin->value());
        // The learned bit follows the check box and not the AP: a full count with the box clear
        // stays unlearned, and a checked box with 0 AP counts as learned.
        const bool learned = apLearned->isChecked();
        setAbilityLearned(apId, learned);
        apItem->setText(ApColumn, learned ? tr("Acquis!") : apText(apSpin->value(), Abilities::cost(apId)));
        // Keeps the tree from reporting the new check state as a change made by the user. Only the
        // widget's signals are blocked, not its model's, so the row is still repainted.
        const QSignalBlocker shown(abilities);
        apItem->setCheckState(LearnedColumn, learned ? Qt::Checked : Qt::Unchecked);
    }
    apDialog->close();
}

// Compares the box with the stored bit and returns when they agree, so a change that merely
// repeats the record writes nothing. Changes in other columns, such as new AP text, are ignored.
void GfEditor::learnedChecked(QTreeWidgetItem *item, int column)
{
    if (column != LearnedColumn || !gfShown())
        return;
    const int id = rowId(item);
    const bool learned = item->checkState(LearnedColumn) == Qt::Checked;
    if (learned == isLearned(id))
        return;
    setAbilityLearned(id, learned);
    // An ability outside the GF's row has no AP to show once it is no longer learned.
    const int slot = slotOf(id);
    // Stays empty for an unchecked ability without a slot. Its row remains, so it can be checked
    // again, until the next fillAbilityLists, which no longer finds it.
    QString apColumn;
    if (learned)
        apColumn = tr("Acquis!");
    else if (slot >= 0)
        apColumn = apText(ap(slot), Abilities::cost(id));
    const QSignalBlocker shown(abilities);
    item->setText(ApColumn, apColumn);
}

// Makes the selected ability the one being learned, or sets none if it already was.
void GfEditor::toggleLearning()
{
    QTreeWidgetItem *selected = gfShown() ? firstSelected(abilities) : nullptr;
    if (!selected)
        return;
    const int old = learningId();
    const int id = rowId(selected);
    const EditSession::Step step(
        *bindings->session(), tr("En apprentissage : %1").arg(Data::abilities.value(id)));
    // The row of the previous ability is found by its key, as no pointer to it is kept, and gets
    // its class icon and plain colour back. Doing this before the comparison below means that
    // switching off the selected ability needs no further repainting.
    const QList<QTreeWidgetItem *> previous = abilities->findItems(rowKey(old), Qt::MatchExactly, KeyColumn);
    if (!previous.isEmpty()) {
        previous.first()->setIcon(NameColumn, classIcon(old));
        setRowColour(previous.first(), slotOf(old) >= 0 ? Qt::black : Qt::darkGray);
    }
    if (id == old) {
        setLearningId(0);
        return;
    }
    setLearningId(id);
    selected->setIcon(NameColumn, learningIcon());
    setRowColour(selected, slotOf(id) >= 0 ? Qt::darkGreen : Qt::darkGray);
    abilities->scrollToItem(selected);
}

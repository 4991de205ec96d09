/*
 * Edits a save's item slots and battle order through a table, a list sorted by dragging and three
 * buttons. The first call of fill builds the widgets and ties them to their bytes; the bindings
 * then call showSlot, showBattleOrder and markBattleItems to show what the session holds. Edits go
 * the other way, as bytes written into the session. The buttons put together a full list of slots
 * and hand it to writeSlots as one step.
 */
#include "ItemEditor.h"

#include "EditSession.h"
#include "FieldBindings.h"
#include "GameTables.h"
#include "PageWidgets.h"
#include "SpinBoxDelegate.h"
#include "records/ItemRecord.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

constexpr int PageFontSize = 10;
// One more than the largest identifier a byte can hold, so empty slots sort behind every item.
constexpr int EmptySlotTypeKey = 256;
// Sorts an empty name behind every name that begins with a plain letter.
const QString EmptySlotNameKey = QStringLiteral("zzzzzzzzzzzzzzzzzz");
const QColor NotOwnedColor(204, 204, 204);

// The battle items by their stored positions. Items sharing a position byte are listed
// with the higher number first.
QList<int> battleOrderOf(const EditSession &session)
{
    // Items are numbered from 1, as 0 marks an empty slot, while the positions they are sorted by
    // start at 0.
    QList<int> order(ItemRecord::BattleItemCount);
    std::iota(order.begin(), order.end(), 1);
    const auto position = [&session](int item) { return session.u8(ItemRecord::battlePosition(item)); };
    std::sort(order.begin(), order.end(),
        [&position](int a, int b) { return position(a) != position(b) ? position(a) < position(b) : a > b; });
    return order;
}

} // namespace

ItemEditor::ItemEditor(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
{
}

// Runs once, at the first fill, which takes a null model as the sign that nothing has been built.
void ItemEditor::build()
{
    QFont pageFont;
    pageFont.setPointSize(PageFontSize);

    auto *inventoryTab = new QWidget;
    inventoryTab->setFont(pageFont);
    model = new QStandardItemModel(this);
    model->setHorizontalHeaderLabels({ tr("Nom"), tr("Qté") });
    for (int row = 0; row < ItemRecord::SlotCount; ++row) {
        auto *nameCell = new QStandardItem;
        nameCell->setData(SpinBoxDelegate::ItemKind, SpinBoxDelegate::EditorKindRole);
        auto *quantityCell = new QStandardItem;
        quantityCell->setData(SpinBoxDelegate::QuantityKind, SpinBoxDelegate::EditorKindRole);
        model->appendRow({ nameCell, quantityCell });
        // Each row is a view of its own, tying the slot's two bytes to a redraw of that row.
        bindings->addView(
            [row] {
                return QList<ByteField> { ItemRecord::slotItem(row), ItemRecord::slotQuantity(row) };
            },
            [this, row] { showSlot(row); });
    }
    view = PageWidgets::cellView(model, QStringLiteral("inventory"), inventoryTab);
    PageWidgets::fitColumns(view);
    // Connected after the rows are made, so that setting up the cells does not reach storeCell.
    connect(model, &QStandardItemModel::itemChanged, this, &ItemEditor::storeCell);

    auto *allButton = new QPushButton(tr("Tous les objets"));
    auto *typeButton = new QPushButton(tr("Type"));
    auto *alphaButton = new QPushButton(tr("Ordre alphabétique"));
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(allButton);
    bar->addStretch();
    bar->addWidget(new QLabel(tr("Trier par :")));
    bar->addWidget(typeButton);
    bar->addWidget(alphaButton);
    connect(allButton, &QPushButton::released, this, &ItemEditor::allItems);
    connect(typeButton, &QPushButton::released, this, &ItemEditor::sortByType);
    connect(alphaButton, &QPushButton::released, this, &ItemEditor::sortByAlpha);

    auto *inventoryLayout = new QVBoxLayout(inventoryTab);
    inventoryLayout->addWidget(view);
    inventoryLayout->addLayout(bar);

    battleList = new QListWidget;
    battleList->setFont(pageFont);
    battleList->setDragDropMode(QAbstractItemView::InternalMove);
    // Refilling the list inserts and removes rows but moves none, so showBattleOrder does not set
    // off a store.
    connect(battleList->model(), &QAbstractItemModel::rowsMoved, this, &ItemEditor::storeBattleOrder);
    bindings->addView(
        [] { return QList<ByteField> { ItemRecord::battleOrder() }; }, [this] { showBattleOrder(); });
    // After the slots and the order, which it greys the battle items from.
    bindings->addView(
        [] {
            return QList<ByteField> { ItemRecord::inventory(), ItemRecord::battleOrder() };
        },
        [this] { markBattleItems(); });

    auto *tabs = new QTabWidget;
    tabs->addTab(inventoryTab, tr("Objets"));
    tabs->addTab(battleList, tr("Ordre en combat"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
}

void ItemEditor::fill(EditSession *session)
{
    if (!model)
        build();
    bindings->setSession(session);
    bindings->showAll();
}

void ItemEditor::showSlot(int row)
{
    const EditSession &session = *bindings->session();
    const int id = session.u8(ItemRecord::slotItem(row));
    QStandardItem *nameCell = model->item(row, NameColumn);
    nameCell->setText(GameTables::itemName(id));
    // storeCell reads the identifier from this role, not from the name in the cell.
    nameCell->setData(id, SpinBoxDelegate::IdRole);
    nameCell->setIcon(itemIcon(id));
    model->item(row, QuantityColumn)->setText(QString::number(session.u8(ItemRecord::slotQuantity(row))));
}

void ItemEditor::showBattleOrder()
{
    // Both are remembered for storeBattleOrder: the order to tell whether the list differs, the
    // raw bytes to put back when it does not.
    shownBattlePositions = bindings->session()->bytes(ItemRecord::battleOrder());
    shownBattleOrder = battleOrderOf(*bindings->session());
    // A list already in this order is not rebuilt, which keeps its selection and scroll position,
    // for instance after a drop has been stored.
    if (listedBattleOrder() == shownBattleOrder)
        return;
    battleList->clear();
    for (int item : std::as_const(shownBattleOrder)) {
        auto *entry = new QListWidgetItem(itemIcon(item), GameTables::itemName(item));
        entry->setData(Qt::UserRole, item);
        // Without the drop flag an entry cannot be dropped onto another, which would replace it;
        // drops land between entries and only change the order.
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        battleList->addItem(entry);
    }
}

// Greys the battle items that no slot holds. The identifier alone counts: an item with quantity 0
// in a slot is still owned.
void ItemEditor::markBattleItems()
{
    QSet<int> ownedIds;
    for (int row = 0; row < ItemRecord::SlotCount; ++row)
        ownedIds.insert(bindings->session()->u8(ItemRecord::slotItem(row)));
    // Empty slots put 0 in the set, which is no item.
    ownedIds.remove(0);
    for (int i = 0; i < battleList->count(); ++i) {
        QListWidgetItem *entry = battleList->item(i);
        const bool owned = ownedIds.contains(entry->data(Qt::UserRole).toInt());
        // An empty QVariant takes the colour away again, so the entry returns to the view's normal
        // text colour.
        entry->setData(Qt::ForegroundRole, owned ? QVariant() : QVariant(NotOwnedColor));
    }
}

// A cell the user edited through the delegate: its value goes into its slot's byte.
void ItemEditor::storeCell(QStandardItem *cell)
{
    // itemChanged also fires when showSlot fills the cells; without this test, showing a value
    // would store it again as an edit.
    if (bindings->isShowing() || !bindings->session())
        return;
    bindings->edit(PageWidgets::cellName(cell), [cell](EditSession &session) {
        bool isNumber = false;
        if (cell->column() == NameColumn) {
            const int id = cell->data(SpinBoxDelegate::IdRole).toInt(&isNumber);
            // Values outside a byte are dropped before the cast, which would turn 300 into 44.
            if (isNumber && id >= 0 && id <= 0xFF)
                session.setU8(ItemRecord::slotItem(cell->row()), quint8(id));
        } else {
            const uint quantity = cell->text().toUInt(&isNumber);
            if (isNumber && quantity <= 0xFF)
                session.setU8(ItemRecord::slotQuantity(cell->row()), quint8(quantity));
        }
    });
    // Another item in the slot can own or leave a battle item.
    markBattleItems();
}

// A dropped battle item: the list's order becomes the positions 0 to 31. A list back in
// the order last shown gets the bytes it was shown from, which need not be a ranking.
void ItemEditor::storeBattleOrder()
{
    bindings->edit(tr("Ordre en combat"), [this](EditSession &session) {
        const QList<int> order = listedBattleOrder();
        QByteArray positions = shownBattlePositions;
        if (order != shownBattleOrder) {
            // The positions are set in a copy of the game data and written back as one run of
            // bytes, not as one write per item.
            GameData block = session.gameData();
            // The place in the list becomes the stored position: if item 5 stands at the top, its
            // byte gets 0.
            for (int position = 0; position < order.size(); ++position)
                Fields::write(block, ItemRecord::battlePosition(order.at(position)), quint8(position));
            positions = Fields::bytes(block, ItemRecord::battleOrder());
        }
        session.setBytes(ItemRecord::battleOrder(), positions);
    });
}

// Reads the item numbers stored with the entries, so the result does not depend on the names
// shown.
QList<int> ItemEditor::listedBattleOrder() const
{
    QList<int> order;
    for (int i = 0; i < battleList->count(); ++i)
        order.append(battleList->item(i)->data(Qt::UserRole).toInt());
    return order;
}

// Takes a copy of the slots with their names for sorting. The row is kept as well, to settle ties.
QList<ItemEditor::Slot> ItemEditor::storedSlots() const
{
    const EditSession &session = *bindings->session();
    QList<Slot> entries;
    for (int row = 0; row < ItemRecord::SlotCount; ++row) {
        const quint8 id = session.u8(ItemRecord::slotItem(row));
        entries.append({ row, id, session.u8(ItemRecord::slotQuantity(row)), GameTables::itemName(id) });
    }
    return entries;
}

// The slots in the given order, written into the session as one change; the list shows them
// from there.
void ItemEditor::writeSlots(const QList<Slot> &entries, const QString &stepName)
{
    // Needs a session, which the callers test for. The list should have an entry for every slot,
    // since slots beyond its end keep their old bytes.
    EditSession &session = *bindings->session();
    // Lives until the function returns, so that the write at the end falls inside it.
    const EditSession::Step step(session, stepName);
    GameData block = session.gameData();
    for (int row = 0; row < entries.size(); ++row) {
        Fields::write(block, ItemRecord::slotItem(row), entries.at(row).id);
        Fields::write(block, ItemRecord::slotQuantity(row), entries.at(row).quantity);
    }
    session.setBytes(ItemRecord::inventory(), Fields::bytes(block, ItemRecord::inventory()));
}

void ItemEditor::allItems()
{
    if (!bindings->session())
        return;
    QList<Slot> entries;
    // Overwrites every slot: the first gets item 1, the second item 2 and so on, each with
    // quantity 100. The names stay empty because writeSlots does not use them.
    for (int row = 0; row < ItemRecord::SlotCount; ++row)
        entries.append({ row, quint8(row + 1), 100, QString() });
    writeSlots(entries, tr("Tous les objets"));
}

void ItemEditor::sortByType()
{
    if (!bindings->session())
        return;
    // std::sort does not keep equal elements in order, so the comparison has to settle ties by
    // row. Identifiers 7, 0, 3 come out as 3, 7, 0.
    QList<Slot> entries = storedSlots();
    const auto key = [](const Slot &slot) { return slot.id == 0 ? EmptySlotTypeKey : int(slot.id); };
    // Equal keys keep the later row first.
    std::sort(entries.begin(), entries.end(),
        [&key](const Slot &a, const Slot &b) { return key(a) != key(b) ? key(a) < key(b) : a.row > b.row; });
    writeSlots(entries, tr("Tri par type"));
}

void ItemEditor::sortByAlpha()
{
    if (!bindings->session())
        return;
    QList<Slot> entries = storedSlots();
    const auto key = [](const Slot &slot) { return slot.name.isEmpty() ? EmptySlotNameKey : slot.name; };
    // UTF-16 code unit order: case-sensitive, accented letters after the plain ones.
    std::sort(entries.begin(), entries.end(), [&key](const Slot &a, const Slot &b) {
        // Z (U+005A) comes before a (U+0061) in this order. Slots with the same name fall back to
        // their rows, the later one first.
        const int order = QString::compare(key(a), key(b), Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.row > b.row;
    });
    writeSlots(entries, tr("Tri alphabétique"));
}

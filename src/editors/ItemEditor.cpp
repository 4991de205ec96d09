#include "ItemEditor.h"

#include "Bytes.h"
#include "GameTables.h"
#include "SpinBoxDelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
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

// The position (0 = first) of battle item k + 1 in the battle item menu, one byte each.
constexpr int BattleOrderOffset = GameDataMap::Items;
constexpr int BattleItemCount = 32;
// 198 slots of two bytes: item identifier (0 = empty), then quantity.
constexpr int SlotsOffset = GameDataMap::ItemEntries;
constexpr int SlotCount = 198;
constexpr int SlotSize = 2;
static_assert(BattleOrderOffset + BattleItemCount == SlotsOffset);
static_assert(SlotsOffset + SlotCount * SlotSize == GameDataMap::Misc2);

constexpr int PageFontSize = 10;
constexpr int EmptySlotTypeKey = 256;
// Sorts an empty name behind every name that begins with a plain letter.
const QString EmptySlotNameKey = QStringLiteral("zzzzzzzzzzzzzzzzzz");
const QColor NotOwnedColor(204, 204, 204);

} // namespace

ItemEditor::ItemEditor(QWidget *parent)
    : QWidget(parent)
{
}

void ItemEditor::build()
{
    QFont pageFont;
    pageFont.setPointSize(PageFontSize);

    auto *inventoryTab = new QWidget;
    inventoryTab->setFont(pageFont);
    model = new QStandardItemModel(this);
    view = new QTreeView(inventoryTab);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::DoubleClicked);
    view->setFont(pageFont);
    view->setItemDelegate(new SpinBoxDelegate(this));
    view->setIndentation(0);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->header()->setStretchLastSection(false);
    view->setAllColumnsShowFocus(true);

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

    auto *tabs = new QTabWidget;
    tabs->addTab(inventoryTab, tr("Objets"));
    tabs->addTab(battleList, tr("Ordre en combat"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
}

void ItemEditor::fill(GameData *gameData)
{
    if (!model)
        build();
    data = gameData;
    const QSet<int> ownedIds = fillInventory();
    fillBattleOrder();
    markBattleItems(ownedIds);
}

void ItemEditor::setItemCell(int row, int id)
{
    QStandardItem *cell = model->item(row, NameColumn);
    cell->setText(GameTables::itemName(id));
    cell->setData(id, SpinBoxDelegate::IdRole);
    cell->setIcon(itemIcon(id));
}

QSet<int> ItemEditor::fillInventory()
{
    model->clear();
    model->setHorizontalHeaderLabels({ tr("Nom"), tr("Qté") });
    QSet<int> ownedIds;
    for (int row = 0; row < SlotCount; ++row) {
        const int id = data ? Bytes::u8(*data, SlotsOffset + SlotSize * row) : 0;
        const int quantity = data ? Bytes::u8(*data, SlotsOffset + SlotSize * row + 1) : 0;
        auto *nameCell = new QStandardItem;
        nameCell->setData(SpinBoxDelegate::ItemKind, SpinBoxDelegate::EditorKindRole);
        auto *quantityCell = new QStandardItem(QString::number(quantity));
        quantityCell->setData(SpinBoxDelegate::QuantityKind, SpinBoxDelegate::EditorKindRole);
        model->appendRow({ nameCell, quantityCell });
        setItemCell(row, id);
        if (id != 0)
            ownedIds.insert(id);
    }
    view->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    view->header()->setSectionResizeMode(QuantityColumn, QHeaderView::ResizeToContents);
    return ownedIds;
}

void ItemEditor::fillBattleOrder()
{
    QList<int> order(BattleItemCount);
    std::iota(order.begin(), order.end(), 1);
    const auto position
        = [this](int item) { return data ? Bytes::u8(*data, BattleOrderOffset + item - 1) : 0; };
    // Items sharing a position byte are listed with the higher number first.
    std::sort(order.begin(), order.end(),
        [&position](int a, int b) { return position(a) != position(b) ? position(a) < position(b) : a > b; });

    battleList->clear();
    for (int item : order) {
        auto *entry = new QListWidgetItem(itemIcon(item), GameTables::itemName(item));
        entry->setData(Qt::UserRole, item);
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        battleList->addItem(entry);
    }
    shownBattleOrder = order;
}

void ItemEditor::markBattleItems(const QSet<int> &ownedIds)
{
    for (int i = 0; i < battleList->count(); ++i) {
        QListWidgetItem *entry = battleList->item(i);
        const bool owned = ownedIds.contains(entry->data(Qt::UserRole).toInt());
        entry->setData(Qt::ForegroundRole, owned ? QVariant() : QVariant(NotOwnedColor));
    }
}

QList<ItemEditor::Slot> ItemEditor::slotsFromModel() const
{
    QList<Slot> entries;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex name = model->index(row, NameColumn);
        const uint quantity = model->index(row, QuantityColumn).data(Qt::DisplayRole).toString().toUInt();
        entries.append({ row, quint8(name.data(SpinBoxDelegate::IdRole).toInt() & 0xFF),
            quint8(quantity & 0xFF), name.data(Qt::DisplayRole).toString() });
    }
    return entries;
}

void ItemEditor::writeSlots(const QList<Slot> &entries)
{
    for (int i = 0; i < entries.size() && i < SlotCount; ++i) {
        Bytes::setU8(*data, SlotsOffset + SlotSize * i, entries.at(i).id);
        Bytes::setU8(*data, SlotsOffset + SlotSize * i + 1, entries.at(i).quantity);
    }
}

QList<int> ItemEditor::battleOrder() const
{
    QList<int> order;
    for (int i = 0; i < battleList->count(); ++i)
        order.append(battleList->item(i)->data(Qt::UserRole).toInt());
    return order;
}

void ItemEditor::save()
{
    if (!data || !model)
        return;
    writeSlots(slotsFromModel());

    // Positions are rewritten only after a reorder, so bytes that are not a plain
    // 0..31 ranking (all zero, repeated values) survive an untouched save.
    const QList<int> order = battleOrder();
    if (order == shownBattleOrder)
        return;
    for (int position = 0; position < order.size(); ++position) {
        const int item = order.at(position);
        if (item >= 1 && item <= BattleItemCount)
            Bytes::setU8(*data, BattleOrderOffset + item - 1, quint8(position));
    }
    shownBattleOrder = order;
}

void ItemEditor::allItems()
{
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        setItemCell(row, row + 1);
        model->item(row, QuantityColumn)->setText(QStringLiteral("100"));
    }
}

// The sorted slots go into the data at once; the battle list keeps its order, which may
// hold an unsaved reorder, and only its greying follows the new inventory.
void ItemEditor::writeSortedSlots(const QList<Slot> &sorted)
{
    if (!data)
        return;
    writeSlots(sorted);
    markBattleItems(fillInventory());
}

void ItemEditor::sortByType()
{
    if (!model)
        return;
    QList<Slot> entries = slotsFromModel();
    const auto key = [](const Slot &slot) { return slot.id == 0 ? EmptySlotTypeKey : int(slot.id); };
    // Equal keys keep the later row first.
    std::sort(entries.begin(), entries.end(),
        [&key](const Slot &a, const Slot &b) { return key(a) != key(b) ? key(a) < key(b) : a.row > b.row; });
    writeSortedSlots(entries);
}

void ItemEditor::sortByAlpha()
{
    if (!model)
        return;
    QList<Slot> entries = slotsFromModel();
    const auto key = [](const Slot &slot) { return slot.name.isEmpty() ? EmptySlotNameKey : slot.name; };
    // UTF-16 code unit order: case-sensitive, accented letters after the plain ones.
    std::sort(entries.begin(), entries.end(), [&key](const Slot &a, const Slot &b) {
        const int order = QString::compare(key(a), key(b), Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.row > b.row;
    });
    writeSortedSlots(entries);
}

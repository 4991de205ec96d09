#pragma once

#include "GameData.h"

#include <QList>
#include <QSet>
#include <QWidget>

class QListWidget;
class QStandardItemModel;
class QTreeView;

// The inventory page: the 198 item slots and the order of the 32 battle items.
class ItemEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ItemEditor(QWidget *parent = nullptr);

    // Builds the widgets on the first call, keeps the pointer and shows the data.
    void fill(GameData *data);
    // Writes the widgets back into the data given to the last fill.
    void save();

public slots:
    void allItems();
    void sortByType();
    void sortByAlpha();

private:
    enum Column { NameColumn, QuantityColumn };

    struct Slot
    {
        int row;
        quint8 id;
        quint8 quantity;
        QString name;
    };

    void build();
    QSet<int> fillInventory();
    void fillBattleOrder();
    void markBattleItems(const QSet<int> &ownedIds);
    QList<Slot> slotsFromModel() const;
    void writeSlots(const QList<Slot> &entries);
    void writeSortedSlots(const QList<Slot> &sorted);
    QList<int> battleOrder() const;
    void setItemCell(int row, int id);

    GameData *data = nullptr;
    QStandardItemModel *model = nullptr;
    QTreeView *view = nullptr;
    QListWidget *battleList = nullptr;
    // The battle order as shown by the last fill; positions are only rewritten once it changes.
    QList<int> shownBattleOrder;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class EditSession;
class FieldBindings;
class QListWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The inventory page: the 198 item slots and the order of the 32 battle items.
class ItemEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ItemEditor(QWidget *parent = nullptr);

    // Builds the widgets on the first call, shows the session's items and follows its
    // changes from then on. A user's edit is written into the session at once.
    void fill(EditSession *session);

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
    void showSlot(int row);
    void showBattleOrder();
    void markBattleItems();
    void storeCell(QStandardItem *cell);
    void storeBattleOrder();
    QList<Slot> storedSlots() const;
    void writeSlots(const QList<Slot> &entries, const QString &stepName);
    QList<int> listedBattleOrder() const;

    FieldBindings *bindings = nullptr;
    // The battle order as last shown from the session, and the bytes it came from.
    QList<int> shownBattleOrder;
    QByteArray shownBattlePositions;
    QStandardItemModel *model = nullptr;
    QTreeView *view = nullptr;
    QListWidget *battleList = nullptr;
};

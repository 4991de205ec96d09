#pragma once

#include <QIcon>
#include <QItemDelegate>

#include <array>

// Icon number 0 to 6 of an item identifier, for ":/images/icons/objet<number>.png".
int itemIconNumber(int id);

// The icon shown beside an item; a null icon for the empty slot (id 0).
QIcon itemIcon(int id);

// The name of an item identifier; identifiers beyond the name list show as their number.
QString itemName(int id);

// Card owner code (0 to 255) -> index into Data::locations, or one of the two codes below.
extern const std::array<qint16, 256> cardLocationTable;
constexpr qint16 CardLocationUsed = -1; // shown as "Utilisée"
constexpr qint16 CardLocationSquall = -2; // shown as "Squall", the player's own deck

// The cell editor shared by the pages' tree views. Each editable cell carries its editor
// kind in EditorKindRole; combo cells also carry their identifier in IdRole, which is the
// row of that identifier in the combo box.
class SpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    enum Role { EditorKindRole = Qt::UserRole, IdRole };
    // A cell without a kind, or with any other value, is a quantity.
    enum Kind { QuantityKind = 0, MagicKind = 1, ItemKind = 2, CardCountKind = 3, CardOwnerKind = 4 };

    explicit SpinBoxDelegate(QObject *parent = nullptr);

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

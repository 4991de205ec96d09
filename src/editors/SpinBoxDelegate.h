#pragma once

#include <QIcon>
#include <QItemDelegate>

// The icon shown beside an item; a null icon for the empty slot (id 0).
QIcon itemIcon(int id);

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

    // Where the owner of a rare card is, as the owner combo shows it: a place, "Utilisée"
    // or "Squall".
    static QString cardOwnerText(int code);

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

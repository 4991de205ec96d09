#pragma once

#include <QString>

class QAbstractItemModel;
class QDoubleSpinBox;
class QSpinBox;
class QStandardItem;
class QTreeView;
class QWidget;

// The set-up that the pages' spin boxes and cell lists share.
namespace PageWidgets {

// A spin box from 0 to maximum; the name is its object name.
QSpinBox *spinBox(int maximum, const QString &name = QString(), QWidget *parent = nullptr);

// A box of whole numbers from 0 to 4294967295, every value of a 32-bit field, which a QSpinBox
// cannot hold.
QDoubleSpinBox *u32Box(const QString &name = QString(), QWidget *parent = nullptr);

// The name of a field as its page labels it, for the undo steps: the widget's accessible
// name, else a button's own text or a group box's title, else the text of the label whose buddy it is or that
// stands just before it in its layout (or of the check box that heads its row), without
// mnemonic and colon. Empty if none.
QString fieldName(QWidget *widget);

// The name of a cell of a page's list for the undo steps: its column's header and its row,
// counted from 1.
QString cellName(const QStandardItem *cell);

// A tree view showing model as a flat table in a 10-point font, whose cells open the
// SpinBoxDelegate's editor on a double click.
QTreeView *cellView(QAbstractItemModel *model, const QString &name = QString(), QWidget *parent = nullptr);

// The first column takes the free width and the others fit their contents. The header
// forgets this when the model drops its columns (QStandardItemModel::clear()).
void fitColumns(QTreeView *view);

} // namespace PageWidgets

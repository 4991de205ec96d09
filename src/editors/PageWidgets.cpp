#include "PageWidgets.h"

#include "SpinBoxDelegate.h"

#include <QAbstractItemModel>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QTreeView>

#include <limits>

namespace {
constexpr int CellFontPointSize = 10;
} // namespace

QSpinBox *PageWidgets::spinBox(int maximum, const QString &name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, maximum);
    return box;
}

QDoubleSpinBox *PageWidgets::u32Box(const QString &name, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(0);
    box->setRange(0, std::numeric_limits<quint32>::max());
    return box;
}

QTreeView *PageWidgets::cellView(QAbstractItemModel *model, const QString &name, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setObjectName(name);
    QFont font = view->font();
    font.setPointSize(CellFontPointSize);
    view->setFont(font);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::DoubleClicked);
    view->setItemDelegate(new SpinBoxDelegate(view));
    view->setIndentation(0);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->header()->setStretchLastSection(false);
    return view;
}

void PageWidgets::fitColumns(QTreeView *view)
{
    QHeaderView *header = view->header();
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(
            column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

#include "PageWidgets.h"

#include "SpinBoxDelegate.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeView>

#include <algorithm>
#include <limits>

namespace {
constexpr int CellFontPointSize = 10;

QString cleanedLabel(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QLabel *labelIn(QLayoutItem *item)
{
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

QLayout *layoutHolding(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    const QList<QLayout *> layouts = parent->findChildren<QLayout *>();
    const auto holder = std::find_if(layouts.cbegin(), layouts.cend(),
        [widget](const QLayout *layout) { return layout->indexOf(widget) >= 0; });
    return holder == layouts.cend() ? nullptr : *holder;
}

QLabel *labelBefore(QWidget *widget)
{
    QLayout *layout = layoutHolding(widget);
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(widget);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return column > 0 ? labelIn(grid->itemAtPosition(row, column - 1)) : nullptr;
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        return qobject_cast<QLabel *>(form->labelForField(widget));
    return qobject_cast<QBoxLayout *>(layout) && index > 0 ? labelIn(layout->itemAt(index - 1)) : nullptr;
}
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

QString PageWidgets::fieldName(QWidget *widget)
{
    if (!widget)
        return QString();
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && !button->text().isEmpty())
        return cleanedLabel(button->text());
    const QList<QLabel *> labels = widget->window()->findChildren<QLabel *>();
    const auto buddy = std::find_if(
        labels.cbegin(), labels.cend(), [widget](const QLabel *label) { return label->buddy() == widget; });
    if (buddy != labels.cend())
        return cleanedLabel((*buddy)->text());
    const QLabel *before = labelBefore(widget);
    return before ? cleanedLabel(before->text()) : QString();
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

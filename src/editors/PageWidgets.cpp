/*
 * Creates spin boxes and flat cell lists with common settings, and works out a readable name for a
 * widget or list cell. The naming half reads what the page already displays, trying the widget's
 * own texts first, then a label tied to it, then its neighbour in the layout. It therefore depends
 * on how pages place their labels: a field with no text of its own needs one directly before it.
 */
#include "PageWidgets.h"

#include "SpinBoxDelegate.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <limits>

namespace {
constexpr int CellFontPointSize = 10;

// Turns "&Nom :" into "Nom". The second trim removes the space that stood before the colon.
QString cleanedLabel(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The text of a label, or of a check box that names the widgets of its row.
QString textIn(QLayoutItem *item)
{
    // An empty grid cell gives no item, and a spacer or nested layout gives an item without a
    // widget; both end as an empty text.
    QWidget *widget = item ? item->widget() : nullptr;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

QLayout *layoutHolding(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    // The search is recursive because a field may sit in a layout nested inside the parent's main
    // one, where the main layout's indexOf does not find it.
    const QList<QLayout *> layouts = parent->findChildren<QLayout *>();
    const auto holder = std::find_if(layouts.cbegin(), layouts.cend(),
        [widget](const QLayout *layout) { return layout->indexOf(widget) >= 0; });
    return holder == layouts.cend() ? nullptr : *holder;
}

QString textBefore(QWidget *widget)
{
    QLayout *layout = layoutHolding(widget);
    if (!layout)
        return QString();
    const int index = layout->indexOf(widget);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Column 0 has no left neighbour, hence the empty text there.
        return column > 0 ? textIn(grid->itemAtPosition(row, column - 1)) : QString();
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        const auto *label = qobject_cast<const QLabel *>(form->labelForField(widget));
        return label ? label->text() : QString();
    }
    return qobject_cast<QBoxLayout *>(layout) && index > 0 ? textIn(layout->itemAt(index - 1)) : QString();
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
    // A double holds each 32-bit whole number exactly, so no value is rounded.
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
    if (const auto *group = qobject_cast<const QGroupBox *>(widget); group && !group->title().isEmpty())
        return cleanedLabel(group->title());
    // The whole window is searched, as a label need not share a parent with its buddy.
    const QList<QLabel *> labels = widget->window()->findChildren<QLabel *>();
    const auto buddy = std::find_if(
        labels.cbegin(), labels.cend(), [widget](const QLabel *label) { return label->buddy() == widget; });
    if (buddy != labels.cend())
        return cleanedLabel((*buddy)->text());
    // Also reached by a check box without text, such as the one placed after the "Disponible"
    // label.
    return cleanedLabel(textBefore(widget));
}

QString PageWidgets::cellName(const QStandardItem *cell)
{
    const QStandardItemModel *model = cell->model();
    const QStandardItem *header = model ? model->horizontalHeaderItem(cell->column()) : nullptr;
    return QCoreApplication::translate("PageWidgets", "%1 n°%2")
        .arg(header ? header->text() : QString())
        .arg(cell->row() + 1);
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
    // A view does not own its delegate; making the view its parent ties their lifetimes.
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
    // Does nothing while the model has no columns, so the headers must be set before this is
    // called.
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(
            column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

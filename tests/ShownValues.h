#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QVariant>

// What a page's widget shows, for tests that compare it with the bytes under it: a spin box
// or slider its value, a button or checkable group its check, a combo box its entry's data,
// a label or line edit its text, a list of checkable entries its checks packed as bits,
// entry n as bit n % 8 of byte n / 8, as the save stores such lists, and a list of cells the
// value of row entry's value cell, its last column.
inline QVariant shownValue(const QObject *widget, int entry = 0)
{
    if (const auto *box = qobject_cast<const QSpinBox *>(widget))
        return box->value();
    if (const auto *box = qobject_cast<const QDoubleSpinBox *>(widget))
        return box->value();
    if (const auto *slider = qobject_cast<const QSlider *>(widget))
        return slider->value();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->isChecked();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentData();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (const auto *list = qobject_cast<const QTreeWidget *>(widget)) {
        QByteArray bits((list->topLevelItemCount() + 7) / 8, '\0');
        for (int n = 0; n < list->topLevelItemCount(); ++n) {
            if (list->topLevelItem(n)->checkState(0) == Qt::Checked)
                bits[n / 8] = char(bits.at(n / 8) | (1 << (n % 8)));
        }
        return bits;
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
        const QAbstractItemModel *model = view->model();
        return model->index(entry, model->columnCount() - 1).data();
    }
    return QVariant();
}

// Changes what the widget shows as a user would: one step of a spin box, slider or combo box
// from the keyboard (down at the top of its range), a click on a button (on the other button
// of a pair of radio buttons that is checked already), the check of a group box, the
// check of the entry of a list of checkable entries, and one step of the editor of row
// entry's value cell, closed with Enter.
inline void changeAsUser(QWidget *widget, int entry = 0)
{
    const auto stepKey = [](int value, int maximum) { return value < maximum ? Qt::Key_Up : Qt::Key_Down; };
    if (auto *box = qobject_cast<QSpinBox *>(widget)) {
        QTest::keyClick(box, stepKey(box->value(), box->maximum()));
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget)) {
        QTest::keyClick(box, box->value() < box->maximum() ? Qt::Key_Up : Qt::Key_Down);
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        QTest::keyClick(slider, stepKey(slider->value(), slider->maximum()));
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QTest::keyClick(combo, stepKey(combo->currentIndex(), combo->count() - 1));
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget); radio && radio->isChecked()) {
        for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>()) {
            if (other != radio)
                other->click();
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setChecked(!group->isChecked());
    } else if (auto *list = qobject_cast<QTreeWidget *>(widget)) {
        QTreeWidgetItem *item = list->topLevelItem(entry);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
        const QModelIndex cell = view->model()->index(entry, view->model()->columnCount() - 1);
        view->edit(cell);
        QWidget *editor = view->indexWidget(cell);
        QVERIFY2(editor, qPrintable(QStringLiteral("no editor in %1").arg(widget->objectName())));
        changeAsUser(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the value and closes its editor from the event loop.
        QCoreApplication::processEvents();
    } else {
        QFAIL(qPrintable(QStringLiteral("no way to change %1").arg(widget->objectName())));
    }
}

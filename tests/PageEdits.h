#pragma once

#include "EditSession.h"
#include "FieldFormatting.h"
#include "PageTestData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

// For the tests of the pages that edit the session: random blocks, edits made as a user
// makes them, and what the edits changed.

// Changes a widget the way a user would, to a value it does not show yet.
inline void editLikeAUser(QWidget *widget)
{
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        box->click();
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->minimum());
    } else if (auto *number = qobject_cast<QDoubleSpinBox *>(widget)) {
        number->setValue(number->value() < number->maximum() ? number->value() + 1 : number->minimum());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setText(line->text() == QLatin1String("Zz") ? QStringLiteral("Yy") : QStringLiteral("Zz"));
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->minimum());
    } else {
        QFAIL(qPrintable(QStringLiteral("no edit for %1").arg(widget->objectName())));
    }
}

// The value a widget shows, as text.
inline QString shownValue(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QCheckBox *>(widget))
        return QString::number(int(box->checkState()));
    if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
        return QString::number(spin->value());
    if (const auto *number = qobject_cast<const QDoubleSpinBox *>(widget))
        return QString::number(number->value(), 'f', 0);
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (const auto *slider = qobject_cast<const QSlider *>(widget))
        return QString::number(slider->value());
    return QStringLiteral("no value for %1").arg(widget->objectName());
}

// Some bytes of field, and no byte outside it, differ between the blocks from before and
// the session's blocks.
inline void verifyOnlyFieldChanged(
    const EditSession &session, const SavePreview &preview, const GameData &data, const ByteField &field)
{
    const bool inPreview = field.block == GameBlock::Preview;
    const QList<int> changed
        = differingOffsets(inPreview ? preview : data, inPreview ? session.preview() : session.gameData());
    QCOMPARE(differingOffsets(inPreview ? data : preview, inPreview ? session.gameData() : session.preview()),
        QList<int>());
    QVERIFY2(!changed.isEmpty(), describe(field).constData());
    for (int offset : changed)
        QVERIFY2(offset >= field.offset && offset < field.end(),
            (describe(field) + " changed at " + QByteArray::number(offset)).constData());
}

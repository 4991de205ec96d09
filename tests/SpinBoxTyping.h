#pragma once

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>

// How the user ends a value typed into a spin box: Enter, moving to another field, or
// not at all (the page is saved while the field still holds the typed text).
enum class Finish { Enter, FocusOut, None };

// Replaces the text of a spin box key by key, the way a user types it, then finishes.
inline void typeValue(QAbstractSpinBox *field, const QString &text, Finish finish)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    if (finish == Finish::Enter) {
        QTest::keyClick(field, Qt::Key_Return);
    } else if (finish == Finish::FocusOut) {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &focusOut);
    }
}

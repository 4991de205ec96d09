#pragma once

#include "ByteField.h"
#include "EditSession.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class IdComboBox;
class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

// Ties the widgets of a page to fields of the edit session: a widget shows its field, a
// user's change of the widget writes that field and nothing else, and a write by anyone
// else to the field's bytes shows the new value at once. Fields are given as functions so
// that they follow the entry the page shows. Every edit is one step of the session's undo
// stack, named as the page labels the widget, so that keystrokes in one field merge.
class FieldBindings : public QObject
{
    Q_OBJECT
public:
    using Fields = std::function<QList<ByteField>()>;
    using Show = std::function<void()>;
    using Write = std::function<void(EditSession &)>;

    explicit FieldBindings(QObject *parent);

    // Follows session from now on: every view is shown again on its reset(), the views of
    // the bytes a write changed on its changed(). The page's own edits show nothing again.
    void setSession(EditSession *session);
    EditSession *session() const { return current; }

    // Shows every view; meanwhile the widgets' signals write nothing.
    void showAll();
    // Shows one view in the same way, for a page that chose another entry to show.
    void show(const Show &view);
    bool isShowing() const { return showing; }
    // Writes a user's edit into the session as one undo step under name; nothing while the
    // views are being shown.
    void edit(const QString &name, const Write &write);
    // A step under no name, which reads as the bytes it changed.
    void edit(const Write &write);
    // A step named as the page names widget (PageWidgets::fieldName).
    void editField(QWidget *widget, const Write &write);

    // show runs again when a write touches one of the fields; a view without fields (an
    // empty function) is only shown by showAll().
    void addView(Fields fields, Show show);
    // Forgets every view and binding, for widgets that are about to be deleted.
    void clear();

    void bindU8(QSpinBox *box, std::function<U8Field()> field);
    void bindU16(QSpinBox *box, std::function<U16Field()> field);
    // A box of whole numbers that holds every 32-bit value (PageWidgets::u32Box).
    void bindU32(QDoubleSpinBox *box, std::function<U32Field()> field);
    // The field's bits as a number.
    void bindBits(QSpinBox *box, std::function<BitField()> field);
    void bindBit(QCheckBox *box, std::function<BitField()> field);
    // The stored identifier, kept when the combo box has no entry for it.
    void bindId(IdComboBox *combo, std::function<U8Field()> field);
    // The entry index; the combo box has an entry for every byte value.
    void bindIndex(QComboBox *combo, std::function<U8Field()> field);
    // A stored name. Text typed back to the name shown writes back the bytes it was shown
    // from, whatever followed their zero byte.
    void bindName(QLineEdit *line, std::function<ByteField()> field, std::function<bool()> japanese);

private:
    struct View
    {
        Fields fields;
        Show show;
    };

    void showChanged(GameBlock block, int offset, int length);
    // Typing in the box again after leaving it is a step of its own.
    void endStepOnFinish(QAbstractSpinBox *box);
    void keep(const QMetaObject::Connection &connection) { widgetConnections.append(connection); }

    QPointer<EditSession> current;
    QList<QMetaObject::Connection> sessionConnections;
    QList<QMetaObject::Connection> widgetConnections;
    std::vector<View> views;
    bool showing = false;
    bool writing = false;
};

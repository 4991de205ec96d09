/*
 * Moves values both ways between widgets and the session: each binding stores a view that reads a
 * field into its widget and connects a widget signal that writes it back. Two flags break the loop
 * between them. While showing is set, the signals of widgets being filled write nothing; while
 * writing is set, the session's changed() does not fill the widgets again. A user's change runs
 * through editField() and edit() into an undo step, and a change from elsewhere arrives in
 * showChanged(). setSession() shows nothing by itself, so showAll() has to follow it.
 */
#include "FieldBindings.h"

#include "EditSession.h"
#include "IdComboBox.h"
#include "NameField.h"
#include "PageWidgets.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

#include <algorithm>
#include <memory>

FieldBindings::FieldBindings(QObject *parent)
    : QObject(parent)
{
}

// current is a QPointer and turns null when the session is deleted, which the checks of current in
// the other methods rely on.
void FieldBindings::setSession(EditSession *session)
{
    if (session == current)
        return;
    // The views read from current, so a session left connected would go on refreshing the page
    // from the new session's bytes.
    for (const QMetaObject::Connection &connection : std::as_const(sessionConnections))
        disconnect(connection);
    sessionConnections.clear();
    current = session;
    if (!session)
        return;
    sessionConnections = { connect(session, &EditSession::changed, this, &FieldBindings::showChanged),
        connect(session, &EditSession::reset, this, &FieldBindings::showAll) };
}

void FieldBindings::showAll()
{
    show([this] {
        for (const View &view : views)
            view.show();
    });
}

// Without a session the view is not run, which is why views may use current unchecked. The
// rollback restores the earlier value of showing, not false, so a nested show() leaves the outer
// one guarded.
void FieldBindings::show(const Show &view)
{
    if (!current)
        return;
    const QScopedValueRollback<bool> guard(showing, true);
    view();
}

void FieldBindings::showChanged(GameBlock block, int offset, int length)
{
    // The page's own edit is already on its widgets.
    if (writing || !current)
        return;
    const QScopedValueRollback<bool> guard(showing, true);
    // A show function must not call addView() or clear(), which would change the vector under this
    // loop.
    for (const View &view : views) {
        if (!view.fields)
            continue;
        const QList<ByteField> fields = view.fields();
        if (std::any_of(fields.cbegin(), fields.cend(),
                [&](const ByteField &field) { return field.overlaps(block, offset, length); }))
            view.show();
    }
}

void FieldBindings::edit(const Write &write)
{
    edit(QString(), write);
}

void FieldBindings::edit(const QString &name, const Write &write)
{
    if (showing || !current)
        return;
    // Edits can nest, as when a write sets another widget whose signal edits too. The inner guard
    // then puts writing back to true, so the outer edit stays covered.
    const QScopedValueRollback<bool> guard(writing, true);
    // Declared after the guard and so destroyed before it: writing is still set while the step
    // ends.
    const EditSession::Step step(*current, name, EditSession::StepText::FieldEdit);
    write(*current);
}

void FieldBindings::editField(QWidget *widget, const Write &write)
{
    edit(PageWidgets::fieldName(widget), write);
}

void FieldBindings::endStepOnFinish(QAbstractSpinBox *box)
{
    keep(connect(box, &QAbstractSpinBox::editingFinished, this, [this] {
        if (current)
            current->closeStep();
    }));
}

void FieldBindings::addView(Fields fields, Show show)
{
    views.push_back({ std::move(fields), std::move(show) });
}

// The views and slots hold plain widget pointers, so this has to run before the widgets are
// deleted. The session connections stay, and new bindings work with the same session.
void FieldBindings::clear()
{
    views.clear();
    for (const QMetaObject::Connection &connection : std::as_const(widgetConnections))
        disconnect(connection);
    widgetConnections.clear();
}

// setValue() clamps to the box's range, and the showing flag keeps a clamped number from being
// written back. The cast keeps the low eight bits, so 256 would be stored as 0: the box's range
// must stay within 0 to 255.
void FieldBindings::bindU8(QSpinBox *box, std::function<U8Field()> field)
{
    addView([field] { return QList<ByteField> { field() }; },
        [this, box, field] { box->setValue(current->u8(field())); });
    keep(connect(box, &QSpinBox::valueChanged, this, [this, box, field](int value) {
        editField(box, [&](EditSession &session) { session.setU8(field(), quint8(value)); });
    }));
    endStepOnFinish(box);
}

void FieldBindings::bindU16(QSpinBox *box, std::function<U16Field()> field)
{
    addView([field] { return QList<ByteField> { field() }; },
        [this, box, field] { box->setValue(current->u16(field())); });
    keep(connect(box, &QSpinBox::valueChanged, this, [this, box, field](int value) {
        editField(box, [&](EditSession &session) { session.setU16(field(), quint16(value)); });
    }));
    endStepOnFinish(box);
}

// A double holds every 32-bit whole number exactly, so nothing is rounded in either direction.
void FieldBindings::bindU32(QDoubleSpinBox *box, std::function<U32Field()> field)
{
    addView([field] { return QList<ByteField> { field() }; },
        [this, box, field] { box->setValue(current->u32(field())); });
    keep(connect(box, &QDoubleSpinBox::valueChanged, this, [this, box, field](double value) {
        editField(box, [&](EditSession &session) { session.setU32(field(), quint32(value)); });
    }));
    endStepOnFinish(box);
}

void FieldBindings::bindBits(QSpinBox *box, std::function<BitField()> field)
{
    // Changes are reported by byte, so the view watches the whole byte; a write to its other bits
    // just shows the same number again.
    addView([field] { return QList<ByteField> { field().byte }; },
        [this, box, field] { box->setValue(current->bits(field())); });
    keep(connect(box, &QSpinBox::valueChanged, this, [this, box, field](int value) {
        editField(box, [&](EditSession &session) { session.setBits(field(), quint8(value)); });
    }));
    endStepOnFinish(box);
}

void FieldBindings::bindBit(QCheckBox *box, std::function<BitField()> field)
{
    addView([field] { return QList<ByteField> { field().byte }; },
        [this, box, field] { box->setChecked(current->bit(field())); });
    keep(connect(box, &QCheckBox::toggled, this, [this, box, field](bool on) {
        editField(box, [&](EditSession &session) { session.setBit(field(), on); });
    }));
}

void FieldBindings::bindId(IdComboBox *combo, std::function<U8Field()> field)
{
    addView([field] { return QList<ByteField> { field() }; },
        [this, combo, field] { combo->setId(current->u8(field())); });
    keep(connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, field](int index) {
        // Index -1 means that no entry is selected, which is not a value to store.
        if (index >= 0)
            editField(combo, [&](EditSession &session) { session.setU8(field(), quint8(combo->id())); });
    }));
}

void FieldBindings::bindIndex(QComboBox *combo, std::function<U8Field()> field)
{
    addView([field] { return QList<ByteField> { field() }; },
        [this, combo, field] { combo->setCurrentIndex(current->u8(field())); });
    keep(connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, field](int index) {
        if (index >= 0)
            editField(combo, [&](EditSession &session) { session.setU8(field(), quint8(index)); });
    }));
}

void FieldBindings::bindName(
    QLineEdit *line, std::function<ByteField()> field, std::function<bool()> japanese)
{
    struct Shown
    {
        QString text;
        QByteArray bytes;
    };
    // Shared by the view, which fills it, and the slot, which compares with it. The page's own
    // edits do not run the view, so it keeps the name as last shown while the user types.
    auto shown = std::make_shared<Shown>();
    addView([field] { return QList<ByteField> { field() }; },
        [this, line, field, japanese, shown] {
            shown->bytes = current->bytes(field());
            shown->text = field().isValid() ? NameField::read(shown->bytes, japanese()) : QString();
            line->setText(shown->text);
        });
    keep(connect(
        line, &QLineEdit::textChanged, this, [this, line, field, japanese, shown](const QString &text) {
            editField(line, [&](EditSession &session) {
                session.setBytes(
                    field(), text == shown->text ? shown->bytes : NameField::encoded(text, japanese()));
            });
        }));
    keep(connect(line, &QLineEdit::editingFinished, this, [this] {
        if (current)
            current->closeStep();
    }));
}

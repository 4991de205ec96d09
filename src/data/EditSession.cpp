/*
 * Holds two byte blocks of a save and turns the writes that change them into undoable steps. The
 * setters build the new bytes and hand them, like raw writes, to record(), which takes the old
 * bytes, lets replace() store the new ones, and then adds a change to the open step or pushes a
 * step of its own. An EditStep keeps old and new bytes and calls replace() directly, so undoing
 * records nothing new. The sealed and pushing flags decide whether mergeWith() may fold a new step
 * into the top one.
 */
#include "EditSession.h"

#include "Bytes.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace {
// The bytes a step's text shows of a raw write; longer runs end in an ellipsis.
constexpr int ShownStepBytes = 8;
// QUndoStack offers a pushed command to the top one only if both have the same id and it is not
// -1; the cast in mergeWith() relies on that.
constexpr int StepId = 1;

QString hexBytes(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes.left(ShownStepBytes).toHex(' ').toUpper());
    if (bytes.size() > ShownStepBytes)
        text += QStringLiteral(" …");
    return text;
}
} // namespace

// One step of the session's undo stack. It is pushed after its writes are done, so its first
// redo() does nothing.
class EditStep : public QUndoCommand
{
public:
    EditStep(EditSession &session, const EditSession::Description &description,
        const QList<EditSession::Change> &changes)
        : owner(session)
        , description(description)
        , changes(changes)
    {
        setText(EditSession::stepText(description, changes));
    }

    int id() const override { return StepId; }

    void undo() override
    {
        // Newest first, because the writes of one step may overlap: after 1 to 2 and 2 to 3 on one
        // byte, going back gives 2 and then 1, while the other order would end on 2.
        for (auto change = changes.crbegin(); change != changes.crend(); ++change)
            owner.replace(change->block, change->offset, change->before);
    }

    void redo() override
    {
        // QUndoStack::push() calls redo() at once, when the bytes are already in place. Clearing
        // the flag lets a redo after an undo write them.
        if (done) {
            done = false;
            return;
        }
        for (const EditSession::Change &change : std::as_const(changes))
            owner.replace(change.block, change.offset, change.after);
    }

    // Runs on the top step with the one being pushed; on true the stack deletes the pushed one, so
    // all that is needed from it must be taken over here.
    bool mergeWith(const QUndoCommand *command) override
    {
        const auto *next = static_cast<const EditStep *>(command);
        if (owner.sealed || changes.size() != 1 || next->changes.size() != 1)
            return false;
        if (!takeField(*next) && !takeRun(*next))
            return false;
        setText(EditSession::stepText(description, changes));
        const EditSession::Change &change = changes.constFirst();
        // A merge can end where it began, as 5 to 6 and then 6 to 5; the stack then drops the
        // step.
        setObsolete(change.before == change.after);
        return true;
    }

private:
    // Another write to the same field under the same name: the first old value, the last new one.
    bool takeField(const EditStep &next)
    {
        EditSession::Change &change = changes.first();
        const EditSession::Change &later = next.changes.constFirst();
        // The name has to match as well as the place, since two bit fields can share one byte.
        if (description.text != EditSession::StepText::FieldEdit || description.name.isEmpty()
            || description.name != next.description.name || next.description.text != description.text
            || description.kind != next.description.kind || change.block != later.block
            || change.offset != later.offset || change.after.size() != later.after.size())
            return false;
        // The old bytes and old number stay: 10 to 12 and 12 to 15 become 10 to 15.
        change.after = later.after;
        description.newValue = next.description.newValue;
        return true;
    }

    // A raw write that starts inside the run or just after it extends the run.
    bool takeRun(const EditStep &next)
    {
        EditSession::Change &change = changes.first();
        const EditSession::Change &later = next.changes.constFirst();
        const auto isRaw = [](const EditSession::Description &d) {
            return d.name.isEmpty() && d.kind == EditSession::Kind::Raw;
        };
        if (!isRaw(description) || !isRaw(next.description) || change.block != later.block
            || later.offset < change.offset || later.offset > change.offset + change.after.size())
            return false;
        // A run of 2 bytes at 0x10 met by 2 bytes at 0x11 gives start 1 and beyond 1 + 2 - 2 = 1.
        // Only that one byte is new to the run; for the other, before already holds the older
        // value.
        const qsizetype start = later.offset - change.offset;
        const qsizetype beyond = start + later.after.size() - change.after.size();
        if (beyond > 0) {
            change.before += later.before.right(beyond);
            change.after += QByteArray(beyond, '\0');
        }
        change.after.replace(start, later.after.size(), later.after);
        return true;
    }

    EditSession &owner;
    EditSession::Description description;
    QList<EditSession::Change> changes;
    bool done = true;
};

EditSession::EditSession(QObject *parent)
    : QObject(parent)
    , previewBytes(SavePreviewSize, '\0')
    , gameBytes(GameDataSize, '\0')
    , loadedPreview(previewBytes)
    , loadedGame(gameBytes)
    , stack(new QUndoStack(this))
{
    // Undo and redo end a run of keystrokes: what is typed next is a step of its own.
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        // push() moves the index too, and the flag keeps that from counting as an undo or redo.
        if (!pushing)
            sealed = true;
    });
}

void EditSession::load(const SavePreview &preview, const GameData &gameData)
{
    previewBytes = Bytes::fitted(preview, SavePreviewSize);
    gameBytes = Bytes::fitted(gameData, GameDataSize);
    loadedPreview = previewBytes;
    loadedGame = gameBytes;
    stack->clear();
    emit reset();
}

const QByteArray &EditSession::loadedBytes(GameBlock block) const
{
    return block == GameBlock::Preview ? loadedPreview : loadedGame;
}

bool EditSession::isBlock(GameBlock block)
{
    // blockBytes() takes whatever is not Preview for GameData, so read() and replace() ask here
    // first about a value outside the enumeration.
    return block == GameBlock::Preview || block == GameBlock::GameData;
}

const QByteArray &EditSession::blockBytes(GameBlock block) const
{
    return block == GameBlock::Preview ? previewBytes : gameBytes;
}

template <typename T> void EditSession::setInteger(IntField<T> field, T value)
{
    if (!field.isValid() || field.size != int(sizeof(T)))
        return;
    QByteArray bytes(field.size, '\0');
    Bytes::set<T>(bytes, 0, value);
    record(
        field.block, field.offset, bytes, Kind::Number, Fields::read(blockBytes(field.block), field), value);
}

void EditSession::setU8(U8Field field, quint8 value)
{
    setInteger(field, value);
}

void EditSession::setU16(U16Field field, quint16 value)
{
    setInteger(field, value);
}

void EditSession::setU32(U32Field field, quint32 value)
{
    setInteger(field, value);
}

void EditSession::setBytes(const ByteField &field, const QByteArray &bytes)
{
    if (field.isValid())
        record(field.block, field.offset, Bytes::fitted(bytes, field.size), Kind::Bytes);
}

void EditSession::setBit(const BitField &field, bool on)
{
    setBits(field, on ? quint8(0xFF) : quint8(0));
}

void EditSession::setBits(const BitField &field, quint8 value)
{
    if (!field.isValid())
        return;
    // With first 2, count 3 and value 5, an old byte 0xFF becomes 0xE3 | 0x14 = 0xF7. The step
    // records the field's own numbers, 7 and 5, not the whole byte's.
    const quint8 old = u8({ field.byte });
    record(field.byte.block, field.byte.offset, QByteArray(1, char(Fields::withBits(old, field, value))),
        Kind::Number, bits(field), quint8(value & field.maximum()));
}

QByteArray EditSession::read(GameBlock block, qsizetype offset, qsizetype length) const
{
    if (!isBlock(block))
        return QByteArray();
    const QByteArray &data = blockBytes(block);
    // Subtracting keeps a huge length from overflowing a sum; an offset past the end leaves a
    // negative rest, which no length passes.
    if (offset < 0 || length < 0 || length > data.size() - offset)
        return QByteArray();
    return data.mid(offset, length);
}

bool EditSession::write(GameBlock block, qsizetype offset, const QByteArray &bytes)
{
    return record(block, offset, bytes, Kind::Raw);
}

void EditSession::beginStep(const QString &name, StepText text)
{
    if (stepDepth++ > 0)
        return;
    openDescription = Description { name, text };
    openChanges.clear();
    openWrites = 0;
}

void EditSession::endStep()
{
    // The depth is lowered only when above 0, so an endStep() without its beginStep() does
    // nothing.
    if (stepDepth == 0 || --stepDepth > 0)
        return;
    // Old and new numbers describe one write only, so a step of several falls back to its name.
    if (openWrites > 1)
        openDescription.kind = Kind::Bytes;
    if (!openChanges.isEmpty())
        push(openDescription, openChanges);
    openChanges.clear();
}

EditSession::Step::Step(EditSession &session, const QString &name, StepText text)
    : session(session)
{
    session.beginStep(name, text);
}

EditSession::Step::~Step()
{
    session.endStep();
}

bool EditSession::record(
    GameBlock block, qsizetype offset, const QByteArray &bytes, Kind kind, quint32 oldValue, quint32 newValue)
{
    const QByteArray before = read(block, offset, bytes.size());
    if (!replace(block, offset, bytes))
        return false;
    if (before == bytes)
        return true;
    const Change change { block, offset, before, bytes };
    if (stepDepth == 0) {
        push(Description { QString(), StepText::Name, kind, oldValue, newValue }, { change });
        return true;
    }
    // Only writes that change bytes get here, so the count and the numbers pass over the others.
    if (openWrites++ == 0) {
        openDescription.kind = kind;
        openDescription.oldValue = oldValue;
        openDescription.newValue = newValue;
    }
    openChanges.append(change);
    return true;
}

void EditSession::push(const Description &description, const QList<Change> &changes)
{
    {
        const QScopedValueRollback<bool> guard(pushing, true);
        stack->push(new EditStep(*this, description, changes));
    }
    // Lifted only after the push, because mergeWith() reads the flag during it.
    sealed = false;
}

QString EditSession::stepText(const Description &description, const QList<Change> &changes)
{
    if (changes.size() == 1) {
        const Change &change = changes.constFirst();
        if (description.kind == Kind::Number && description.text == StepText::FieldEdit
            && !description.name.isEmpty())
            return QStringLiteral("%1 %2 → %3")
                .arg(description.name)
                .arg(description.oldValue)
                .arg(description.newValue);
        if (description.name.isEmpty())
            return QStringLiteral("Hex 0x%1: %2 → %3")
                .arg(QString::number(change.offset, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                    hexBytes(change.before), hexBytes(change.after));
    }
    return description.name.isEmpty() ? tr("Modification") : description.name;
}

bool EditSession::replace(GameBlock block, qsizetype offset, const QByteArray &bytes)
{
    if (!isBlock(block))
        return false;
    QByteArray &data = block == GameBlock::Preview ? previewBytes : gameBytes;
    if (offset < 0 || offset > data.size() || bytes.size() > data.size() - offset)
        return false;

    // Old 01 02 03 04 and new 01 09 03 05 differ first at 1 and last at 3, so 3 bytes are copied
    // and reported, the equal 03 between them included.
    const auto oldBegin = data.cbegin() + offset;
    const auto firstChange = std::mismatch(bytes.cbegin(), bytes.cend(), oldBegin).first;
    if (firstChange == bytes.cend())
        return true;
    const auto lastChange
        = std::mismatch(bytes.crbegin(), bytes.crend(), std::make_reverse_iterator(oldBegin + bytes.size()))
              .first;
    const qsizetype first = firstChange - bytes.cbegin();
    const qsizetype length = bytes.crend() - lastChange - first;
    std::copy_n(bytes.cbegin() + first, length, data.begin() + offset + first);
    // Sent once the bytes are in place, so receivers read the new ones; a step for this write is
    // pushed only afterwards.
    emit changed(block, int(offset + first), int(length));
    return true;
}

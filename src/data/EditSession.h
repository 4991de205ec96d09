#pragma once

#include "ByteField.h"
#include "GameData.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QUndoStack;

// The one editable copy of a save's preview and game-state blocks while the edit view is
// open. The pages and the hexadecimal view read and write the bytes through it and
// refresh what they show from its signals; the edit view hands the blocks back to the
// save when the user saves. Every write goes through one function, which finds the bytes
// that really change and reports them.
//
// Every write that changes bytes is also a step of the session's undo stack: a write on its
// own, or all the writes between beginStep() and endStep(). Undo and redo write the bytes
// back through the same function, so that every view shows them at once. Consecutive steps
// of one field under one name, and consecutive raw writes that extend one run of bytes,
// merge into one step.
class EditSession : public QObject
{
    Q_OBJECT
public:
    explicit EditSession(QObject *parent = nullptr);

    // Copies both blocks, each cut or padded with zero bytes to its size, empties the undo
    // stack and emits reset().
    void load(const SavePreview &preview, const GameData &gameData);
    const SavePreview &preview() const { return previewBytes; }
    const GameData &gameData() const { return gameBytes; }
    // A block as load() gave it, for the views that mark what changed since.
    const QByteArray &loadedBytes(GameBlock block) const;

    // A field that is not valid reads as 0 or as no bytes.
    quint8 u8(U8Field field) const { return Fields::read(blockBytes(field.block), field); }
    quint16 u16(U16Field field) const { return Fields::read(blockBytes(field.block), field); }
    quint32 u32(U32Field field) const { return Fields::read(blockBytes(field.block), field); }
    QByteArray bytes(const ByteField &field) const { return Fields::bytes(blockBytes(field.block), field); }
    // Whether any bit of the field is set.
    bool bit(const BitField &field) const { return Fields::bit(blockBytes(field.byte.block), field); }
    // The field's bits shifted down to bit 0.
    quint8 bits(const BitField &field) const { return Fields::bits(blockBytes(field.byte.block), field); }

    // A field that is not valid is never written.
    void setU8(U8Field field, quint8 value);
    void setU16(U16Field field, quint16 value);
    void setU32(U32Field field, quint32 value);
    // The bytes are cut or padded with zero bytes to the field's size.
    void setBytes(const ByteField &field, const QByteArray &bytes);
    // Sets or clears every bit of the field; the other bits of its byte stay.
    void setBit(const BitField &field, bool on);
    // The field's bits from the low bits of value; the other bits of its byte stay.
    void setBits(const BitField &field, quint8 value);

    // Raw access for the hexadecimal view. A range that does not lie wholly inside the
    // block reads as no bytes and is not written: write() then returns false.
    QByteArray read(GameBlock block, qsizetype offset, qsizetype length) const;
    bool write(GameBlock block, qsizetype offset, const QByteArray &bytes);

    QUndoStack *undoStack() const { return stack; }
    // How a named step reads: its name, or, for the edit of a field, "name old → new" when
    // it wrote one number. Only field edits merge.
    enum class StepText { Name, FieldEdit };
    // The writes until the matching endStep() make one step. Steps nest: the outermost one
    // names the step.
    void beginStep(const QString &name, StepText text = StepText::Name);
    void endStep();
    // The next write starts a step of its own, even one that would have merged.
    void closeStep() { sealed = true; }

    // A step for the life of the object.
    class Step
    {
    public:
        Step(EditSession &session, const QString &name, StepText text = StepText::Name);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        EditSession &session;
    };

signals:
    // The bytes offset to offset + length - 1 of block hold new values: the span from the
    // first to the last byte that a write changed. A write that changes nothing emits nothing.
    void changed(GameBlock block, int offset, int length);
    // Both blocks were replaced by load().
    void reset();

private:
    friend class EditStep;

    // What a step changed in one block, with the bytes before and after.
    struct Change
    {
        GameBlock block;
        qsizetype offset;
        QByteArray before;
        QByteArray after;
    };
    // How a step's one write reads: raw bytes, a number (old and new value shown), or a
    // string of bytes such as a name.
    enum class Kind { Raw, Number, Bytes };
    struct Description
    {
        QString name;
        StepText text = StepText::Name;
        Kind kind = Kind::Raw;
        quint32 oldValue = 0;
        quint32 newValue = 0;
    };
    // The text of a step: "name old → new" for a field edit of one number, "Hex 0x0ABC: 1B → 50"
    // for raw bytes written without a name, else the name.
    static QString stepText(const Description &description, const QList<Change> &changes);

    template <typename T> void setInteger(IntField<T> field, T value);
    static bool isBlock(GameBlock block);
    const QByteArray &blockBytes(GameBlock block) const;
    // Writes bytes and records the change in the open step, or as a step of its own.
    bool record(GameBlock block, qsizetype offset, const QByteArray &bytes, Kind kind, quint32 oldValue = 0,
        quint32 newValue = 0);
    void push(const Description &description, const QList<Change> &changes);
    // The only place the blocks change after load().
    bool replace(GameBlock block, qsizetype offset, const QByteArray &bytes);

    SavePreview previewBytes;
    GameData gameBytes;
    SavePreview loadedPreview;
    GameData loadedGame;
    QUndoStack *stack;
    // The step being gathered between beginStep() and endStep().
    int stepDepth = 0;
    Description openDescription;
    QList<Change> openChanges;
    int openWrites = 0;
    // Whether the top step may take the next one in.
    bool sealed = false;
    bool pushing = false;
};

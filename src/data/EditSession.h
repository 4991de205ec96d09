#pragma once

#include "ByteField.h"
#include "GameData.h"

#include <QByteArray>
#include <QObject>

// The one editable copy of a save's preview and game-state blocks while the edit view is
// open. The pages and the hexadecimal view read and write the bytes through it and
// refresh what they show from its signals; the edit view hands the blocks back to the
// save when the user saves. Every write goes through one function, which finds the bytes
// that really change and reports them.
class EditSession : public QObject
{
    Q_OBJECT
public:
    explicit EditSession(QObject *parent = nullptr);

    // Copies both blocks, each cut or padded with zero bytes to its size, and emits reset().
    void load(const SavePreview &preview, const GameData &gameData);
    const SavePreview &preview() const { return previewBytes; }
    const GameData &gameData() const { return gameBytes; }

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

signals:
    // The bytes offset to offset + length - 1 of block hold new values: the span from the
    // first to the last byte that a write changed. A write that changes nothing emits nothing.
    void changed(GameBlock block, int offset, int length);
    // Both blocks were replaced by load().
    void reset();

private:
    template <typename T> void setInteger(IntField<T> field, T value);
    static bool isBlock(GameBlock block);
    const QByteArray &blockBytes(GameBlock block) const;
    // The only place the blocks change after load().
    bool replace(GameBlock block, qsizetype offset, const QByteArray &bytes);

    SavePreview previewBytes;
    GameData gameBytes;
};

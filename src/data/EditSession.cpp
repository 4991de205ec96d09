#include "EditSession.h"

#include "Bytes.h"

#include <algorithm>

EditSession::EditSession(QObject *parent)
    : QObject(parent)
    , previewBytes(SavePreviewSize, '\0')
    , gameBytes(GameDataSize, '\0')
{
}

void EditSession::load(const SavePreview &preview, const GameData &gameData)
{
    previewBytes = Bytes::fitted(preview, SavePreviewSize);
    gameBytes = Bytes::fitted(gameData, GameDataSize);
    emit reset();
}

bool EditSession::isBlock(GameBlock block)
{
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
    replace(field.block, field.offset, bytes);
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
        replace(field.block, field.offset, Bytes::fitted(bytes, field.size));
}

void EditSession::setBit(const BitField &field, bool on)
{
    setBits(field, on ? quint8(0xFF) : quint8(0));
}

void EditSession::setBits(const BitField &field, quint8 value)
{
    if (!field.isValid())
        return;
    const quint8 old = u8({ field.byte });
    replace(field.byte.block, field.byte.offset, QByteArray(1, char(Fields::withBits(old, field, value))));
}

QByteArray EditSession::read(GameBlock block, qsizetype offset, qsizetype length) const
{
    if (!isBlock(block))
        return QByteArray();
    const QByteArray &data = blockBytes(block);
    if (offset < 0 || length < 0 || length > data.size() - offset)
        return QByteArray();
    return data.mid(offset, length);
}

bool EditSession::write(GameBlock block, qsizetype offset, const QByteArray &bytes)
{
    return replace(block, offset, bytes);
}

bool EditSession::replace(GameBlock block, qsizetype offset, const QByteArray &bytes)
{
    if (!isBlock(block))
        return false;
    QByteArray &data = block == GameBlock::Preview ? previewBytes : gameBytes;
    if (offset < 0 || offset > data.size() || bytes.size() > data.size() - offset)
        return false;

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
    emit changed(block, int(offset + first), int(length));
    return true;
}

#pragma once

#include <QByteArray>
#include <QtEndian>

// Bounds-checked little-endian access to byte strings. Reading past the end gives 0;
// writing past the end does nothing, so a short or hostile buffer never overflows.
namespace Bytes {

template <typename T> T get(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset + qsizetype(sizeof(T)) > data.size())
        return T(0);
    return qFromLittleEndian<T>(data.constData() + offset);
}

template <typename T> void set(QByteArray &data, qsizetype offset, T value)
{
    if (offset < 0 || offset + qsizetype(sizeof(T)) > data.size())
        return;
    qToLittleEndian<T>(value, data.data() + offset);
}

inline quint8 u8(const QByteArray &data, qsizetype offset)
{
    return get<quint8>(data, offset);
}
inline quint16 u16(const QByteArray &data, qsizetype offset)
{
    return get<quint16>(data, offset);
}
inline quint32 u32(const QByteArray &data, qsizetype offset)
{
    return get<quint32>(data, offset);
}
inline void setU8(QByteArray &data, qsizetype offset, quint8 v)
{
    set<quint8>(data, offset, v);
}
inline void setU16(QByteArray &data, qsizetype offset, quint16 v)
{
    set<quint16>(data, offset, v);
}
inline void setU32(QByteArray &data, qsizetype offset, quint32 v)
{
    set<quint32>(data, offset, v);
}

inline bool bit(const QByteArray &data, qsizetype offset, int bitIndex)
{
    return (u8(data, offset) >> bitIndex) & 1;
}

inline void setBit(QByteArray &data, qsizetype offset, int bitIndex, bool on)
{
    const quint8 mask = quint8(1u << bitIndex);
    const quint8 old = u8(data, offset);
    setU8(data, offset, on ? quint8(old | mask) : quint8(old & ~mask));
}

// The bytes of a zero-terminated field, without the terminator.
inline QByteArray untilZero(const QByteArray &field)
{
    const qsizetype zero = field.indexOf('\0');
    return zero >= 0 ? field.left(zero) : field;
}

// bytes cut or padded with zero bytes to exactly size bytes.
inline QByteArray fitted(QByteArray bytes, qsizetype size)
{
    bytes.resize(size, '\0');
    return bytes;
}

} // namespace Bytes

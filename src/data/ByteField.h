#pragma once

#include "Bytes.h"

#include <QByteArray>
#include <QtGlobal>

// The two game blocks of a Final Fantasy VIII save that the edit view works on.
enum class GameBlock : quint8 { Preview, GameData };

constexpr int SavePreviewSize = 76;
constexpr int GameDataSize = 4944;

constexpr int blockSize(GameBlock block)
{
    switch (block) {
    case GameBlock::Preview:
        return SavePreviewSize;
    case GameBlock::GameData:
        return GameDataSize;
    }
    return 0;
}

// A run of bytes inside one game block, as a record names it. A record asked for an
// index it does not have gives an invalid field: it reads as 0 and is never written.
struct ByteField
{
    GameBlock block = GameBlock::GameData;
    int offset = -1;
    int size = 0;

    constexpr int end() const { return offset + size; }
    constexpr bool isValid() const { return offset >= 0 && size > 0 && end() <= blockSize(block); }

    // Whether the field shares a byte with the length bytes of block from start. Written
    // without start + length, which a hostile range could overflow.
    constexpr bool overlaps(GameBlock otherBlock, qsizetype start, qsizetype length) const
    {
        return isValid() && otherBlock == block && length > 0 && start < end() && offset - length < start;
    }
    constexpr bool overlaps(const ByteField &other) const
    {
        return other.isValid() && overlaps(other.block, other.offset, other.size);
    }
    constexpr bool contains(const ByteField &other) const
    {
        return isValid() && other.isValid() && other.block == block && other.offset >= offset
            && other.end() <= end();
    }
};

constexpr bool operator==(const ByteField &a, const ByteField &b)
{
    return a.block == b.block && a.offset == b.offset && a.size == b.size;
}

// An unsigned little-endian integer of sizeof(T) bytes. The distinct types let the
// compiler refuse a 16-bit write into a 32-bit field.
template <typename T> struct IntField : ByteField
{
    using Value = T;
};
using U8Field = IntField<quint8>;
using U16Field = IntField<quint16>;
using U32Field = IntField<quint32>;

// count bits of one byte from bit first; a flag is a field of one bit.
struct BitField
{
    ByteField byte;
    int first = 0;
    int count = 1;

    constexpr bool isValid() const
    {
        return byte.isValid() && byte.size == 1 && first >= 0 && count > 0 && first + count <= 8;
    }
    // The largest value the bits hold.
    constexpr quint8 maximum() const { return isValid() ? quint8((1u << count) - 1u) : quint8(0); }
    constexpr quint8 mask() const { return quint8(maximum() << first); }
    constexpr bool overlaps(GameBlock block, qsizetype start, qsizetype length) const
    {
        return isValid() && byte.overlaps(block, start, length);
    }
};

// Building blocks of the records.
namespace FieldLayout {

constexpr int NoOffset = -1;

// Every name the save stores is this many bytes of game text, padded with zero bytes.
constexpr int NameSize = 12;

// The offset of entry index of a table of count entries of stride bytes at offset;
// NoOffset for an index outside the table or a table that has none.
constexpr int entry(int offset, int index, int count, int stride = 1)
{
    return offset >= 0 && index >= 0 && index < count ? offset + index * stride : NoOffset;
}

// The offset inner bytes into a record at base; NoOffset for a record that has none.
constexpr int inRecord(int base, int inner)
{
    return base >= 0 ? base + inner : NoOffset;
}

// The field makers of the records of one block.
template <GameBlock Block> struct BlockFields
{
    static constexpr U8Field u8(int offset) { return { { Block, offset, 1 } }; }
    static constexpr U16Field u16(int offset) { return { { Block, offset, 2 } }; }
    static constexpr U32Field u32(int offset) { return { { Block, offset, 4 } }; }
    static constexpr ByteField bytes(int offset, int size) { return { Block, offset, size }; }
    static constexpr BitField bits(ByteField byte, int first, int count) { return { byte, first, count }; }
    // Bit n of a little-endian run of bytes, bit n % 8 of its byte n / 8. Only bits 0 to
    // named - 1 have a meaning; any other n gives an invalid field.
    static constexpr BitField bitOfRun(ByteField run, int n, int named)
    {
        const bool valid = run.isValid() && n >= 0 && n < named && n < run.size * 8;
        return { bytes(valid ? run.offset + n / 8 : NoOffset, 1), valid ? n % 8 : 0, 1 };
    }
};

} // namespace FieldLayout

// Fields read from and written into the bytes of their block through the bounds-checked
// helpers. An invalid field, or bytes of another size than the field's block, read as 0
// and are left unchanged.
namespace Fields {

inline bool fits(const QByteArray &block, const ByteField &field)
{
    return field.isValid() && block.size() == blockSize(field.block);
}

template <typename T> T read(const QByteArray &block, IntField<T> field)
{
    return fits(block, field) && field.size == int(sizeof(T)) ? Bytes::get<T>(block, field.offset) : T(0);
}

template <typename T> void write(QByteArray &block, IntField<T> field, typename IntField<T>::Value value)
{
    if (fits(block, field) && field.size == int(sizeof(T)))
        Bytes::set<T>(block, field.offset, value);
}

inline QByteArray bytes(const QByteArray &block, const ByteField &field)
{
    return fits(block, field) ? block.mid(field.offset, field.size) : QByteArray();
}

// The field's bits, shifted down to bit 0.
inline quint8 bits(const QByteArray &block, const BitField &field)
{
    return fits(block, field.byte) && field.isValid()
        ? quint8((Bytes::u8(block, field.byte.offset) & field.mask()) >> field.first)
        : quint8(0);
}

inline bool bit(const QByteArray &block, const BitField &field)
{
    return bits(block, field) != 0;
}

// The byte of field with its bits replaced by the low bits of value.
inline quint8 withBits(quint8 byte, const BitField &field, quint8 value)
{
    return quint8((byte & ~field.mask()) | ((value << field.first) & field.mask()));
}

} // namespace Fields

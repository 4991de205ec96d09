#include "LZS.h"

#include <array>
#include <vector>

namespace {

constexpr int N = LZS::RingSize;
constexpr int F = LZS::LongestMatch;
constexpr int RingMask = N - 1;
// Index of "no node"; the tree roots, one per first byte value, follow it in `right`.
constexpr int Nil = N;
constexpr int FirstRoot = N + 1;
constexpr int ItemsPerGroup = 8;
constexpr int LiteralBit = 1;

// Binary search trees over ring positions, keyed by the 18 bytes from each position.
// The ring keeps F - 1 bytes past its end that mirror its start, so keys never wrap.
class Encoder
{
public:
    Encoder()
        : ring(N + F - 1, 0)
        , left(N + 1, Nil)
        , right(N + 257, Nil)
        , parent(N + 1, Nil)
    {
    }

    QByteArray encode(const QByteArray &data);

private:
    void insertNode(int r);
    void deleteNode(int p);
    void replaceNode(int p, int q);

    std::vector<quint8> ring;
    std::vector<int> left;
    std::vector<int> right;
    std::vector<int> parent;
    int matchPosition = 0;
    int matchLength = 0;
};

// Searches the longest match for the key at r while inserting r; a node whose 18 bytes
// all match is replaced by r, so the tree keeps the most recent copy of each string.
void Encoder::insertNode(int r)
{
    const quint8 *key = &ring[r];
    int p = FirstRoot + key[0];
    int cmp = 1;
    left[r] = right[r] = Nil;
    matchLength = 0;
    for (;;) {
        if (cmp >= 0) {
            if (right[p] == Nil) {
                right[p] = r;
                parent[r] = p;
                return;
            }
            p = right[p];
        } else {
            if (left[p] == Nil) {
                left[p] = r;
                parent[r] = p;
                return;
            }
            p = left[p];
        }
        int i = 1;
        for (; i < F; ++i) {
            cmp = int(key[i]) - int(ring[p + i]);
            if (cmp != 0)
                break;
        }
        if (i > matchLength) {
            matchPosition = p;
            matchLength = i;
            if (matchLength >= F)
                break;
        }
    }
    left[r] = left[p];
    right[r] = right[p];
    parent[left[p]] = r;
    parent[right[p]] = r;
    replaceNode(p, r);
}

void Encoder::deleteNode(int p)
{
    if (parent[p] == Nil)
        return;
    int q;
    if (right[p] == Nil) {
        q = left[p];
    } else if (left[p] == Nil) {
        q = right[p];
    } else {
        // Two children: the rightmost node of the left subtree takes p's place.
        q = left[p];
        if (right[q] != Nil) {
            do {
                q = right[q];
            } while (right[q] != Nil);
            right[parent[q]] = left[q];
            parent[left[q]] = parent[q];
            left[q] = left[p];
            parent[left[p]] = q;
        }
        right[q] = right[p];
        parent[right[p]] = q;
    }
    replaceNode(p, q);
}

// q, a node or Nil, takes the place of p under its parent; p leaves the tree.
void Encoder::replaceNode(int p, int q)
{
    const int up = parent[p];
    parent[q] = up;
    if (right[up] == p)
        right[up] = q;
    else
        left[up] = q;
    parent[p] = Nil;
}

QByteArray Encoder::encode(const QByteArray &data)
{
    QByteArray stream;
    const qsizetype size = data.size();
    if (size == 0)
        return stream;
    stream.reserve(size + size / ItemsPerGroup + 1);

    qsizetype next = 0;
    int s = 0;
    int r = LZS::FirstWritePosition;
    int pending = 0; // bytes in the look-ahead still to encode
    while (pending < F && next < size)
        ring[r + pending++] = quint8(data.at(next++));
    for (int i = 1; i <= F; ++i)
        insertNode(r - i);
    insertNode(r);

    std::array<char, 1 + 2 * ItemsPerGroup> group {};
    int groupSize = 1;
    int mask = LiteralBit;
    do {
        if (matchLength > pending)
            matchLength = pending;
        if (matchLength <= LZS::Threshold) {
            matchLength = 1;
            group[0] = char(quint8(group[0]) | mask);
            group[groupSize++] = char(ring[r]);
        } else {
            group[groupSize++] = char(matchPosition & 0xFF);
            group[groupSize++] = char(((matchPosition >> 4) & 0xF0) | (matchLength - (LZS::Threshold + 1)));
        }
        mask <<= 1;
        if (mask == 1 << ItemsPerGroup) {
            stream.append(group.data(), groupSize);
            group[0] = 0;
            groupSize = 1;
            mask = LiteralBit;
        }
        const int consumed = matchLength;
        for (int i = 0; i < consumed; ++i) {
            deleteNode(s);
            if (next < size) {
                const quint8 c = quint8(data.at(next++));
                ring[s] = c;
                if (s < F - 1)
                    ring[s + N] = c;
                s = (s + 1) & RingMask;
                r = (r + 1) & RingMask;
                insertNode(r);
            } else {
                s = (s + 1) & RingMask;
                r = (r + 1) & RingMask;
                if (--pending > 0)
                    insertNode(r);
            }
        }
    } while (pending > 0);
    if (groupSize > 1)
        stream.append(group.data(), groupSize);
    return stream;
}

} // namespace

QByteArray LZS::compress(const QByteArray &data)
{
    return Encoder().encode(data);
}

QByteArray LZS::decompress(const QByteArray &stream, int expectedSize)
{
    const qsizetype wanted = qMax(0, expectedSize);
    // Room for a last reference that starts just before the wanted size.
    QByteArray result(wanted + F - 1, '\0');
    char *out = result.data();
    std::array<quint8, N> ring {};
    int r = FirstWritePosition;
    const auto *in = reinterpret_cast<const quint8 *>(stream.constData());
    const qsizetype n = stream.size();
    qsizetype k = 0;
    qsizetype j = 0;
    unsigned flags = 0;
    for (;;) {
        // Bit 8 marks the flags still unread from the current flag byte.
        flags >>= 1;
        if ((flags & 0x100) == 0) {
            if (k >= n)
                break;
            flags = in[k++] | 0xFF00u;
        }
        if (k >= n || j >= wanted)
            break;
        if (flags & LiteralBit) {
            const quint8 c = in[k++];
            out[j++] = char(c);
            ring[r] = c;
            r = (r + 1) & RingMask;
        } else {
            if (n - k < 2)
                break;
            const int b0 = in[k];
            const int b1 = in[k + 1];
            k += 2;
            const int position = b0 | ((b1 & 0xF0) << 4);
            const int length = (b1 & 0x0F) + Threshold + 1;
            for (int l = 0; l < length; ++l) {
                const quint8 c = ring[(position + l) & RingMask];
                out[j++] = char(c);
                ring[r] = c;
                r = (r + 1) & RingMask;
            }
        }
    }
    result.truncate(qMax(wanted, j));
    return result;
}

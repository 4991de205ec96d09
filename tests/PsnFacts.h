#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include <openssl/evp.h>

// The facts of the VMP and PSV formats written out a second time, apart from the program's
// code: the signing steps with AES through libcrypto's encrypt and decrypt calls and
// HMAC-SHA1 built by hand from SHA-1, and the header of a one-block PSV, so that a mistake
// in one cannot hide behind the other.
namespace PsnFacts {

inline const QByteArray formatKey = QByteArray::fromHex("ab5abc9fc1f49de6a051dbaefa518859");
inline const QByteArray keyConstant = QByteArray::fromHex("b30ffeedb7dc5eb7133da60d1b6b2cdc");

inline QByteArray aesEcb(const QByteArray &block16, bool encrypt)
{
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    const auto *key = reinterpret_cast<const unsigned char *>(formatKey.constData());
    const int started = encrypt ? EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, key, nullptr)
                                : EVP_DecryptInit_ex(context, EVP_aes_128_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(context, 0);
    QByteArray out(32, '\0');
    int length = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(block16.constData());
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    const int updated = encrypt ? EVP_EncryptUpdate(context, o, &length, in, 16)
                                : EVP_DecryptUpdate(context, o, &length, in, 16);
    EVP_CIPHER_CTX_free(context);
    return started == 1 && updated == 1 && length == 16 ? out.left(16) : QByteArray();
}

// Step 3: bytes 0..15 = decrypted seed head XOR the constant, 16..19 = encrypted head XOR seed tail.
inline QByteArray key(const QByteArray &seed)
{
    const QByteArray a = aesEcb(seed.left(16), false);
    const QByteArray b = aesEcb(seed.left(16), true);
    if (a.isEmpty() || b.isEmpty() || seed.size() != 20)
        return QByteArray();
    QByteArray k(20, '\0');
    for (int i = 0; i < 16; ++i)
        k[i] = char(a[i] ^ keyConstant[i]);
    for (int i = 0; i < 4; ++i)
        k[16 + i] = char(b[i] ^ seed[16 + i]);
    return k;
}

inline QByteArray hmacSha1(const QByteArray &k, const QByteArray &message)
{
    QByteArray padded = k;
    padded.resize(64, '\0');
    QByteArray inner = padded;
    QByteArray outer = padded;
    for (int i = 0; i < 64; ++i) {
        inner[i] = char(inner[i] ^ 0x36);
        outer[i] = char(outer[i] ^ 0x5c);
    }
    const QByteArray innerHash = QCryptographicHash::hash(inner + message, QCryptographicHash::Sha1);
    return QCryptographicHash::hash(outer + innerHash, QCryptographicHash::Sha1);
}

// Step 4, over the file as it stands.
inline QByteArray signature(const QByteArray &file, int seedOffset, int signatureOffset)
{
    QByteArray zeroed = file;
    zeroed.replace(signatureOffset, 20, QByteArray(20, '\0'));
    return hmacSha1(key(file.mid(seedOffset, 20)), zeroed);
}

inline bool verifies(const QByteArray &file, int seedOffset, int signatureOffset)
{
    return file.size() >= signatureOffset + 20
        && signature(file, seedOffset, signatureOffset) == file.mid(signatureOffset, 20);
}

inline bool vmpVerifies(const QByteArray &file)
{
    return verifies(file, 0x0C, 0x20);
}

inline bool psvVerifies(const QByteArray &file)
{
    return verifies(file, 0x08, 0x1C);
}

// The header a PS3 writes for a one-block PlayStation save, seed and signature zero.
inline QByteArray oneBlockPsvHeader(const QByteArray &directoryName)
{
    QByteArray header(0x84, '\0');
    header.replace(0, 4, QByteArray("\0VSP", 4));
    const auto setU32 = [&header](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[offset + i] = char(value >> (8 * i));
    };
    setU32(0x38, 0x14);
    setU32(0x3C, 1);
    setU32(0x40, 0x2000);
    setU32(0x44, 0x84);
    setU32(0x48, 0x200);
    setU32(0x5C, 0x2000);
    header.replace(0x60, 4, QByteArray("\x03\x90\0\0", 4));
    header.replace(0x64, directoryName.size(), directoryName);
    return header;
}

// A VMP or PSV with its seed and signature zeroed: the bytes a writer was given to sign.
inline QByteArray withoutVmpSignature(QByteArray file)
{
    file.replace(0x0C, 40, QByteArray(40, '\0'));
    return file;
}

inline QByteArray withoutPsvSignature(QByteArray file)
{
    file.replace(0x08, 40, QByteArray(40, '\0'));
    return file;
}

} // namespace PsnFacts

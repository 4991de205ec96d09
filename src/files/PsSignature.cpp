/*
 * Computes, writes and checks the seed and signature fields of VMP and PSV files. hmacKey() turns
 * the seed into a key with two AES operations, and signature() uses that key for an HMAC-SHA1 over
 * the file. sign() first asks signatureValid() whether the present fields hold, and otherwise
 * stores a seed made from the contents, then the signature that depends on it. AES comes from
 * libcrypto, loaded on the first call that needs it. Failures travel up as empty arrays, which
 * each step checks before going on.
 */
#include "PsSignature.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <dlfcn.h>

#include <memory>

namespace PsSignature {

namespace {

// The AES-128 key and the constant of the key derivation are part of the published
// format: every tool that writes these files carries the same sixteen bytes of each.
constexpr unsigned char FormatKey[16]
    = { 0xAB, 0x5A, 0xBC, 0x9F, 0xC1, 0xF4, 0x9D, 0xE6, 0xA0, 0x51, 0xDB, 0xAE, 0xFA, 0x51, 0x88, 0x59 };
constexpr unsigned char KeyConstant[16]
    = { 0xB3, 0x0F, 0xFE, 0xED, 0xB7, 0xDC, 0x5E, 0xB7, 0x13, 0x3D, 0xA6, 0x0D, 0x1B, 0x6B, 0x2C, 0xDC };
constexpr int AesBlockSize = 16;
static_assert(sizeof(FormatKey) == AesBlockSize && sizeof(KeyConstant) == AesBlockSize);
// hmacKey() fills the key from two AES blocks: 16 bytes from the first and the remaining 4 from
// the second. These bounds keep its second loop inside that block.
static_assert(SeedSize > AesBlockSize && SeedSize - AesBlockSize <= AesBlockSize);

// The calls of libcrypto that signing makes, found in the library when first needed: bound at
// start-up, its relocations would cost every run of either program, which mostly signs nothing.
struct Cipher
{
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_aes_128_ecb) aes128Ecb = nullptr;
    decltype(&EVP_CipherInit_ex) init = nullptr;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding = nullptr;
    decltype(&EVP_CipherUpdate) update = nullptr;
    decltype(&EVP_CipherFinal_ex) finish = nullptr;

    // dlsym() gives null for a name it does not find, so one missing function makes the whole set
    // unusable and aesBlock() returns empty.
    bool complete() const
    {
        return newContext && freeContext && aes128Ecb && init && setPadding && update && finish;
    }
};

// The pointer type comes from the member passed in, while the name is plain text: the compiler
// cannot notice a name that does not belong to its member.
template <typename Function> void resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

Cipher loadCipher()
{
    // Never closed: libcrypto runs its own clean-up as the process ends.
    void *library = dlopen(cryptoLibraryName(), RTLD_NOW | RTLD_LOCAL);
    Cipher cipher;
    if (!library)
        return cipher;
    resolve(library, "EVP_CIPHER_CTX_new", cipher.newContext);
    resolve(library, "EVP_CIPHER_CTX_free", cipher.freeContext);
    resolve(library, "EVP_aes_128_ecb", cipher.aes128Ecb);
    resolve(library, "EVP_CipherInit_ex", cipher.init);
    resolve(library, "EVP_CIPHER_CTX_set_padding", cipher.setPadding);
    resolve(library, "EVP_CipherUpdate", cipher.update);
    resolve(library, "EVP_CipherFinal_ex", cipher.finish);
    return cipher;
}

const Cipher &cipher()
{
    // Loaded once, on the first call, and a failed load is kept too: it is not tried again while
    // the process runs.
    static const Cipher loaded = loadCipher();
    return loaded;
}

// One AES-128-ECB block through libcrypto, without padding; empty on failure, and when
// libcrypto cannot be loaded.
QByteArray aesBlock(const QByteArray &input, bool encrypt)
{
    const Cipher &aes = cipher();
    if (!aes.complete() || input.size() != AesBlockSize)
        return QByteArray();
    // The context is released through the loaded function on every return below.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(aes.freeContext)> context(
        aes.newContext(), aes.freeContext);
    if (!context
        || aes.init(context.get(), aes.aes128Ecb(), nullptr, FormatKey, nullptr, encrypt ? 1 : 0) != 1
        || aes.setPadding(context.get(), 0) != 1)
        return QByteArray();
    QByteArray output(AesBlockSize * 2, '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (aes.update(context.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
            AesBlockSize)
            != 1
        || aes.finish(context.get(), out + written, &finalWritten) != 1
        || written + finalWritten != AesBlockSize)
        return QByteArray();
    output.truncate(AesBlockSize);
    return output;
}

bool holdsFields(const QByteArray &file, Layout layout)
{
    // Both fields must lie wholly inside the file. For Vmp the signature starts at 32 and takes 20
    // bytes, so the file needs at least 52; for Psv, 28 and 20 make 48.
    return layout.seedOffset >= 0 && layout.signatureOffset >= 0
        && file.size() >= layout.seedOffset + SeedSize
        && file.size() >= layout.signatureOffset + SignatureSize;
}

} // namespace

#define ORVANE_TEXT(value) #value
// Two macros are needed because # does not expand its argument: passing through this one first
// turns OPENSSL_SHLIB_VERSION into its value, so a version of 3 gives "libcrypto.so.3".
#define ORVANE_CRYPTO_SONAME(version) "libcrypto.so." ORVANE_TEXT(version)

const char *cryptoLibraryName()
{
    return ORVANE_CRYPTO_SONAME(OPENSSL_SHLIB_VERSION);
}

#undef ORVANE_CRYPTO_SONAME
#undef ORVANE_TEXT

QByteArray hmacKey(const QByteArray &seed)
{
    if (seed.size() != SeedSize)
        return QByteArray();
    // Only the first 16 bytes of the seed go through AES; the last 4 enter the key by the XOR in
    // the second loop.
    const QByteArray head = seed.left(AesBlockSize);
    const QByteArray decrypted = aesBlock(head, false);
    const QByteArray encrypted = aesBlock(head, true);
    if (decrypted.isEmpty() || encrypted.isEmpty())
        return QByteArray();
    QByteArray key(SeedSize, '\0');
    for (int i = 0; i < AesBlockSize; ++i)
        key[i] = char(quint8(decrypted[i]) ^ KeyConstant[i]);
    // Key byte 16 is encrypted byte 0 XOR seed byte 16, and so on up to byte 19.
    for (int i = AesBlockSize; i < SeedSize; ++i)
        key[i] = char(quint8(encrypted[i - AesBlockSize]) ^ quint8(seed[i]));
    return key;
}

QByteArray signature(const QByteArray &file, Layout layout)
{
    if (!holdsFields(file, layout))
        return QByteArray();
    const QByteArray key = hmacKey(file.mid(layout.seedOffset, SeedSize));
    if (key.isEmpty())
        return QByteArray();
    QByteArray signedBytes = file;
    // The signature cannot cover itself, so its place is zeroed in a copy. The replacement has the
    // same length, which keeps every other offset.
    signedBytes.replace(layout.signatureOffset, SignatureSize, QByteArray(SignatureSize, '\0'));
    return QMessageAuthenticationCode::hash(signedBytes, key, QCryptographicHash::Sha1);
}

QByteArray deterministicSeed(const QByteArray &file, Layout layout)
{
    if (!holdsFields(file, layout))
        return QByteArray();
    // Both fields are zeroed before hashing, so that what an earlier signing left there does not
    // change the seed.
    QByteArray unsignedBytes = file;
    unsignedBytes.replace(layout.seedOffset, SeedSize, QByteArray(SeedSize, '\0'));
    unsignedBytes.replace(layout.signatureOffset, SignatureSize, QByteArray(SignatureSize, '\0'));
    // A SHA-1 digest is exactly one seed long.
    return QCryptographicHash::hash(unsignedBytes, QCryptographicHash::Sha1);
}

bool sign(QByteArray &file, Layout layout)
{
    // A file written again unchanged comes back byte for byte, whatever seed its tool chose.
    if (signatureValid(file, layout))
        return true;
    const QByteArray seed = deterministicSeed(file, layout);
    if (seed.isEmpty())
        return false;
    // The work is done on a copy, so that a failure below leaves the caller's file as it was.
    QByteArray seeded = file;
    // The seed goes in before signature() is called, which reads it from the file for the key and
    // also covers it with the HMAC.
    seeded.replace(layout.seedOffset, SeedSize, seed);
    const QByteArray mac = signature(seeded, layout);
    if (mac.size() != SignatureSize)
        return false;
    seeded.replace(layout.signatureOffset, SignatureSize, mac);
    file = seeded;
    return true;
}

bool signVmp(QByteArray &file)
{
    return sign(file, Vmp);
}

bool signPsv(QByteArray &file)
{
    return sign(file, Psv);
}

bool signatureValid(const QByteArray &file, Layout layout)
{
    const QByteArray expected = signature(file, layout);
    // The test for empty matters: for a file that ends before the signature, mid() is empty as
    // well, and the two would compare equal.
    return !expected.isEmpty() && expected == file.mid(layout.signatureOffset, SignatureSize);
}

bool vmpSignatureValid(const QByteArray &file)
{
    return signatureValid(file, Vmp);
}

bool psvSignatureValid(const QByteArray &file)
{
    return signatureValid(file, Psv);
}

} // namespace PsSignature

#pragma once

#include <QByteArray>

// The integrity fields of the PlayStation Network containers. A PSP, PS Vita or PS3
// refuses a card (VMP) or single save (PSV) whose HMAC-SHA1 signature does not match its
// bytes. The signing key comes from a 20-byte seed stored in the file itself.
namespace PsSignature {

constexpr int SeedSize = 20;
constexpr int SignatureSize = 20;

// Where a container keeps its seed and its signature.
struct Layout
{
    int seedOffset;
    int signatureOffset;
};
constexpr Layout Vmp { 0x0C, 0x20 };
constexpr Layout Psv { 0x08, 0x1C };

// The libcrypto that signing loads on first use, the one of the headers built against. When it
// cannot be loaded, nothing is signed and no signature is valid.
const char *cryptoLibraryName();

// The 20-byte HMAC key of a seed; empty unless the seed has 20 bytes.
QByteArray hmacKey(const QByteArray &seed);
// The signature of a file under the seed it holds: HMAC-SHA1 over the whole file with the
// signature bytes read as zeros. Empty when the file cannot hold both fields.
QByteArray signature(const QByteArray &file, Layout layout);
// A seed that depends only on the file's other bytes, so that signing the same contents
// twice gives the same file.
QByteArray deterministicSeed(const QByteArray &file, Layout layout);

// Keeps the seed and signature of a file they still hold for; otherwise writes the
// deterministic seed and the signature into the complete file. False, and the file
// unchanged, when it is too short to hold them.
bool sign(QByteArray &file, Layout layout);
bool signVmp(QByteArray &file);
bool signPsv(QByteArray &file);

bool signatureValid(const QByteArray &file, Layout layout);
bool vmpSignatureValid(const QByteArray &file);
bool psvSignatureValid(const QByteArray &file);

} // namespace PsSignature

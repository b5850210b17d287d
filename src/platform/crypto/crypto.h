#pragma once

// Audited primitives from OpenSSL only: secure random bytes and AES-256-GCM
// (random 96-bit nonce per message, stored in front of the ciphertext, with
// the 128-bit tag behind it).

#include <QByteArray>
#include <stdexcept>

namespace sarvel::platform::crypto {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws CryptoError when the system's random source fails.
QByteArray secureRandomBytes(int count);

constexpr int kAesKeyBytes = 32;
constexpr int kGcmNonceBytes = 12;
constexpr int kGcmTagBytes = 16;

// nonce || ciphertext || tag. Throws CryptoError on a key of the wrong size.
QByteArray aesGcmEncrypt(const QByteArray &key, const QByteArray &plaintext, const QByteArray &associatedData = {});
// Throws CryptoError when the message was altered, is too short or the key is wrong.
QByteArray aesGcmDecrypt(const QByteArray &key, const QByteArray &message, const QByteArray &associatedData = {});

constexpr int kCbcIvBytes = 16;
// iv || AES-256-CBC ciphertext with PKCS#7 padding (no integrity check: for
// stored files whose layout is fixed). Throws CryptoError on a key of the wrong size.
QByteArray aesCbcEncrypt(const QByteArray &key, const QByteArray &plaintext);
// The ciphertext alone, under a given initialisation vector (for containers
// that store it elsewhere). Throws CryptoError on a key or iv of the wrong size.
QByteArray aesCbcEncryptWithIv(const QByteArray &key, const QByteArray &iv, const QByteArray &plaintext);
// Throws CryptoError on a wrong key, bad padding or a length that is not iv + blocks.
QByteArray aesCbcDecrypt(const QByteArray &key, const QByteArray &message);

enum class HashAlgorithm { sha1, sha256 };
QByteArray hmac(HashAlgorithm algorithm, const QByteArray &key, const QByteArray &data);

// Whether signature is the Ed25519 signature of data under the raw 32-byte
// public key; false for a key or signature of the wrong size.
bool verifyEd25519(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature);

// Constant-time comparison of two byte strings of equal length.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

}  // namespace sarvel::platform::crypto

/*
 * Wraps OpenSSL for AES-256 in GCM and CBC mode, keyed hashes, Ed25519 checks and random bytes,
 * with Qt byte arrays in and out. aesGcmEncrypt and aesCbcEncrypt put a fresh nonce or iv in front
 * of the message and their decrypting partners cut it off again, so the two sides of a layout must
 * change together. The cipher functions each create a context of their own, so no state passes
 * between calls. Failures of ciphers, hashes and the random source are thrown as CryptoError,
 * while the signature check and the comparison answer with a bool.
 */
#include "platform/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace sarvel::platform::crypto {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The owning pointer frees the context when a later step throws, so callers need no cleanup of
// their own.
CipherCtx newContext() {
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw CryptoError("cipher context could not be created");
  return ctx;
}

const unsigned char *bytes(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }
// data() detaches an array that shares its buffer, so OpenSSL writes into this array alone. The
// pointer holds until the array is resized.
unsigned char *bytes(QByteArray &b) { return reinterpret_cast<unsigned char *>(b.data()); }

}  // namespace

QByteArray secureRandomBytes(int count) {
  QByteArray out(count, Qt::Uninitialized);
  // The array is uninitialised until this call fills it, so a failure has to throw rather than
  // return it. A count of zero gives an empty array without asking the source.
  if (count > 0 && RAND_bytes(bytes(out), count) != 1) throw CryptoError("secure random source failed");
  return out;
}

QByteArray aesGcmEncrypt(const QByteArray &key, const QByteArray &plaintext, const QByteArray &associatedData) {
  if (key.size() != kAesKeyBytes) throw CryptoError("AES-256 key must be 32 bytes");
  // GCM loses its protection when a nonce repeats under one key, so the nonce is drawn here and
  // not taken from the caller.
  const QByteArray nonce = secureRandomBytes(kGcmNonceBytes);
  auto ctx = newContext();
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1)
    throw CryptoError("encryption could not start");
  int len = 0;
  // A null output feeds the bytes to the tag without encrypting them. This has to come before the
  // plaintext, and decryption needs the same bytes again.
  if (!associatedData.isEmpty() &&
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(associatedData), associatedData.size()) != 1)
    throw CryptoError("encryption failed");
  // GCM does not pad, so the ciphertext is as long as the plaintext: 5 bytes give a message of 12
  // + 5 + 16 = 33.
  QByteArray cipher(plaintext.size(), Qt::Uninitialized);
  if (!plaintext.isEmpty() && EVP_EncryptUpdate(ctx.get(), bytes(cipher), &len, bytes(plaintext), plaintext.size()) != 1)
    throw CryptoError("encryption failed");
  int finalLen = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + len, &finalLen) != 1) throw CryptoError("encryption failed");
  QByteArray tag(kGcmTagBytes, Qt::Uninitialized);
  // The tag can be read only once the final step has run.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagBytes, tag.data()) != 1)
    throw CryptoError("encryption failed");
  return nonce + cipher + tag;
}

QByteArray aesCbcEncrypt(const QByteArray &key, const QByteArray &plaintext) {
  // A fresh iv makes equal plaintexts encrypt differently. It goes in front, where aesCbcDecrypt
  // looks for it.
  const QByteArray iv = secureRandomBytes(kCbcIvBytes);
  return iv + aesCbcEncryptWithIv(key, iv, plaintext);
}

QByteArray aesCbcEncryptWithIv(const QByteArray &key, const QByteArray &iv, const QByteArray &plaintext) {
  if (key.size() != kAesKeyBytes) throw CryptoError("AES-256 key must be 32 bytes");
  if (iv.size() != kCbcIvBytes) throw CryptoError("AES-CBC initialisation vector must be 16 bytes");
  auto ctx = newContext();
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1)
    throw CryptoError("encryption could not start");
  // Padding adds 1 to 16 bytes, so one block of extra room is enough.
  QByteArray cipher(plaintext.size() + kCbcIvBytes, Qt::Uninitialized);
  int len = 0;
  if (!plaintext.isEmpty() && EVP_EncryptUpdate(ctx.get(), bytes(cipher), &len, bytes(plaintext), plaintext.size()) != 1)
    throw CryptoError("encryption failed");
  int finalLen = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + len, &finalLen) != 1) throw CryptoError("encryption failed");
  // Cuts the spare room off. For 20 bytes the update writes 16 and the final step 16, so the
  // 36-byte buffer shrinks to 32.
  cipher.resize(len + finalLen);
  return cipher;
}

QByteArray aesCbcDecrypt(const QByteArray &key, const QByteArray &message) {
  if (key.size() != kAesKeyBytes) throw CryptoError("AES-256 key must be 32 bytes");
  // Padding turns even an empty plaintext into one block, so the shortest message is iv plus
  // block, 32 bytes.
  if (message.size() < 2 * kCbcIvBytes || message.size() % kCbcIvBytes != 0)
    throw CryptoError("encrypted message has a wrong length");
  const QByteArray iv = message.left(kCbcIvBytes);
  const QByteArray cipher = message.mid(kCbcIvBytes);
  auto ctx = newContext();
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1)
    throw CryptoError("decryption could not start");
  QByteArray plain(cipher.size() + kCbcIvBytes, Qt::Uninitialized);
  int len = 0;
  if (EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, bytes(cipher), cipher.size()) != 1)
    throw CryptoError("decryption failed");
  int finalLen = 0;
  // The last block is held back until here, where its padding is checked and removed.
  if (EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + len, &finalLen) != 1) throw CryptoError("decryption failed");
  plain.resize(len + finalLen);
  return plain;
}

QByteArray aesGcmDecrypt(const QByteArray &key, const QByteArray &message, const QByteArray &associatedData) {
  if (key.size() != kAesKeyBytes) throw CryptoError("AES-256 key must be 32 bytes");
  // 28 bytes, nonce and tag alone, is the message of an empty plaintext.
  if (message.size() < kGcmNonceBytes + kGcmTagBytes) throw CryptoError("encrypted message is too short");
  const QByteArray nonce = message.left(kGcmNonceBytes);
  QByteArray tag = message.right(kGcmTagBytes);
  const QByteArray cipher = message.mid(kGcmNonceBytes, message.size() - kGcmNonceBytes - kGcmTagBytes);
  auto ctx = newContext();
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1)
    throw CryptoError("decryption could not start");
  int len = 0;
  if (!associatedData.isEmpty() &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(associatedData), associatedData.size()) != 1)
    throw CryptoError("decryption failed");
  QByteArray plain(cipher.size(), Qt::Uninitialized);
  if (!cipher.isEmpty() && EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, bytes(cipher), cipher.size()) != 1)
    throw CryptoError("decryption failed");
  // The expected tag must be set before the final step, which compares it with the computed one.
  // Until then the decrypted bytes are unproven, and the throw below discards them.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagBytes, tag.data()) != 1)
    throw CryptoError("decryption failed");
  int finalLen = 0;
  if (EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + len, &finalLen) != 1)
    throw CryptoError("encrypted message failed authentication");
  return plain;
}

QByteArray hmac(HashAlgorithm algorithm, const QByteArray &key, const QByteArray &data) {
  // Every value but sha1 selects SHA-256, so a new algorithm needs its own case here. The result
  // is 20 or 32 bytes long.
  const EVP_MD *md = algorithm == HashAlgorithm::sha1 ? EVP_sha1() : EVP_sha256();
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (!HMAC(md, key.constData(), key.size(), bytes(data), static_cast<size_t>(data.size()), out, &len))
    throw CryptoError("HMAC failed");
  return QByteArray(reinterpret_cast<const char *>(out), static_cast<int>(len));
}

bool verifyEd25519(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature) {
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(publicKey), std::size_t(publicKey.size())),
      &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // The digest is null because Ed25519 does its own hashing. It also needs the one-shot verify
  // call below instead of piecewise updates.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Errors can come back as negative numbers, so only 1 counts as valid.
  return EVP_DigestVerify(ctx.get(), bytes(signature), std::size_t(signature.size()), bytes(data),
                          std::size_t(data.size())) == 1;
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b) {
  // Lengths are compared openly. Only the contents are kept out of the timing.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

}  // namespace sarvel::platform::crypto

/*
 * Derives bytes of a chosen length from a secret and a salt with OpenSSL's PBKDF2.
 */
#include "platform/crypto/kdf.h"

#include <openssl/evp.h>

#include "platform/crypto/crypto.h"

namespace sarvel::platform::crypto {

// A later check must repeat the same salt, iteration count and length to get equal bytes, so these
// have to be known then.
QByteArray pbkdf2Sha256(const QByteArray &secret, const QByteArray &salt, int iterations, int length) {
  if (iterations <= 0 || length <= 0) throw CryptoError("invalid key derivation parameters");
  QByteArray out(length, '\0');
  if (PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                        reinterpret_cast<const unsigned char *>(salt.constData()), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), length, reinterpret_cast<unsigned char *>(out.data())) != 1)
    throw CryptoError("key derivation failed");
  return out;
}

}  // namespace sarvel::platform::crypto

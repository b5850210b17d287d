#pragma once

// Password-based key derivation (PBKDF2-HMAC-SHA256, OpenSSL), for values that
// are kept only to be checked later, such as single-use backup codes.

#include <QByteArray>

namespace sarvel::platform::crypto {

// Throws CryptoError for a non-positive iteration count or length.
QByteArray pbkdf2Sha256(const QByteArray &secret, const QByteArray &salt, int iterations, int length = 32);

}  // namespace sarvel::platform::crypto

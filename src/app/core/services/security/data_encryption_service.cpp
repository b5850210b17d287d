/*
 * Provides the key that seals local data, and does the sealing. init() loads the key from secure
 * storage, creates and stores one when there is none, or falls back to a random key for this run.
 * Its outcome is held in two flags: initialized_ opens both operations, while persistent_
 * additionally decides whether encrypt() may run. Errors of the cryptographic calls reach callers
 * as SecurityFailure.
 */
#include "core/services/security/data_encryption_service.h"

#include "core/error/failures.h"
#include "core/services/security/secure_logger.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

using platform::crypto::kAesKeyBytes;
constexpr int kIvBytes = 16;

// Strict Base64 of exactly `size` bytes; throws otherwise.
QByteArray decodeEntry(const QString &text, int size, const char *what) {
  auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // The length is checked as well as the alphabet: an entry that decodes to 15 bytes is refused
  // where 16 are expected. The exception ends in init()'s fallback, which leaves the stored entry
  // as it was.
  if (!result || result.decoded.size() != size)
    throw std::runtime_error(std::string("stored ") + what + " is not valid Base64 of the expected length");
  return result.decoded;
}

}  // namespace

DataEncryptionServiceImpl::DataEncryptionServiceImpl(platform::storage::SecureStorage &storage) : storage_(storage) {}

QCoro::Task<> DataEncryptionServiceImpl::init() {
  // A repeated call must not replace the key that is already in use.
  if (initialized_) co_return;
  const QString keyEntry = QLatin1String(kKeyEntry);
  const QString ivEntry = QLatin1String(kIvEntry);
  try {
    std::optional<QString> storedKey;
    std::optional<QString> storedIv;
    bool keychainReadable = true;
    try {
      storedKey = co_await storage_.read(keyEntry);
      // If this read fails after the key was read, the key just read is not used either; the run
      // gets a session key.
      storedIv = co_await storage_.read(ivEntry);
    } catch (const std::exception &e) {
      // Not being able to read is not the same as having no key: writing a
      // new one now could replace a key that still protects stored data.
      keychainReadable = false;
      logWarning(QStringLiteral("Keychain unavailable; using a key for this session only"),
                 QString::fromUtf8(e.what()));
    }

    if (!keychainReadable) {
      key_ = platform::crypto::secureRandomBytes(kAesKeyBytes);
      iv_ = platform::crypto::secureRandomBytes(kIvBytes);
      persistent_ = false;
    } else if (storedKey && !storedKey->isEmpty()) {
      key_ = decodeEntry(*storedKey, kAesKeyBytes, "key");
      persistent_ = true;
      // Covers a start after the key was stored but the vector was not.
      if (storedIv && !storedIv->isEmpty()) {
        iv_ = decodeEntry(*storedIv, kIvBytes, "vector");
      } else {
        // The key stays; only the missing vector is made again.
        iv_ = platform::crypto::secureRandomBytes(kIvBytes);
        try {
          co_await storage_.write(ivEntry, QString::fromLatin1(iv_.toBase64()));
        } catch (const std::exception &e) {
          logWarning(QStringLiteral("Encryption vector could not be stored"), QString::fromUtf8(e.what()));
        }
      }
    } else {
      key_ = platform::crypto::secureRandomBytes(kAesKeyBytes);
      iv_ = platform::crypto::secureRandomBytes(kIvBytes);
      try {
        co_await storage_.write(keyEntry, QString::fromLatin1(key_.toBase64()));
        // Set between the two writes, because the key alone decides persistence. If the first
        // write fails, this stays false and the vector is not written; if the second fails, the
        // key still counts as stored. The handler picks its message by this flag.
        persistent_ = true;
        co_await storage_.write(ivEntry, QString::fromLatin1(iv_.toBase64()));
      } catch (const std::exception &e) {
        logWarning(persistent_ ? QStringLiteral("Encryption vector could not be stored")
                               : QStringLiteral("Encryption key could not be stored; using it for this session only"),
                   QString::fromUtf8(e.what()));
      }
    }
    initialized_ = true;
    co_return;
  } catch (const std::exception &e) {
    // Reached when a stored entry is malformed, or when random bytes could not be made above. A
    // damaged key is not overwritten here.
    platform::system::printLine(QStringLiteral("Encryption init warning: ") + QString::fromUtf8(e.what()) +
                                QStringLiteral(" - generating emergency session key"));
  }
  try {
    key_ = platform::crypto::secureRandomBytes(kAesKeyBytes);
    iv_ = platform::crypto::secureRandomBytes(kIvBytes);
    // Needs an explicit reset: with a good key but a malformed vector, the flag was already true
    // when decoding threw.
    persistent_ = false;
    initialized_ = true;
  } catch (const std::exception &e) {
    throw SecurityFailure(QStringLiteral("Failed to initialize encryption service: ") + QString::fromUtf8(e.what()));
  }
}

QByteArray DataEncryptionServiceImpl::encrypt(const QByteArray &plaintext) const {
  if (!initialized_) throw SecurityFailure(QStringLiteral("Encryption service is not initialized"));
  // Without this check, data would be written that no later run could open.
  if (!persistent_)
    throw SecurityFailure(QStringLiteral("Encryption key is held for this session only; nothing is stored with it"));
  try {
    return platform::crypto::aesGcmEncrypt(key_, plaintext);
  } catch (const std::exception &e) {
    throw SecurityFailure(QString::fromUtf8(e.what()));
  }
}

QByteArray DataEncryptionServiceImpl::decrypt(const QByteArray &sealed) const {
  // A session key is not refused here; opening data sealed under another key fails GCM
  // authentication and becomes a SecurityFailure below.
  if (!initialized_) throw SecurityFailure(QStringLiteral("Encryption service is not initialized"));
  try {
    return platform::crypto::aesGcmDecrypt(key_, sealed);
  } catch (const std::exception &e) {
    throw SecurityFailure(QString::fromUtf8(e.what()));
  }
}

}  // namespace sarvel

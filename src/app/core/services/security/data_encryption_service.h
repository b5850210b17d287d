#pragma once

// The local encryption key: a random AES-256 key kept in the system keychain.
// Messages are sealed with AES-256-GCM and a fresh nonce each. When the
// keychain cannot be used, a key for this run only serves, and nothing is
// sealed for storage with it (it would be unreadable after a restart).

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

namespace sarvel {
namespace platform::storage {
class SecureStorage;
}

class DataEncryptionService {
 public:
  virtual ~DataEncryptionService() = default;
  virtual QCoro::Task<> init() = 0;
};

class DataEncryptionServiceImpl : public DataEncryptionService {
 public:
  static constexpr const char *kKeyEntry = "sarvel_encryption_key_v1";
  static constexpr const char *kIvEntry = "sarvel_encryption_iv_v1";

  explicit DataEncryptionServiceImpl(platform::storage::SecureStorage &storage);

  // Throws SecurityFailure only when no key at all can be made.
  QCoro::Task<> init() override;

  bool isInitialized() const { return initialized_; }
  // True when the key is the stored one (data sealed with it survives a restart).
  bool isPersistent() const { return persistent_; }

  // Seals data for storage: nonce, ciphertext and tag. Throws SecurityFailure
  // before init or while only a key for this run exists.
  QByteArray encrypt(const QByteArray &plaintext) const;
  // Opens sealed data; throws SecurityFailure when it was altered or sealed with another key.
  QByteArray decrypt(const QByteArray &sealed) const;

 private:
  platform::storage::SecureStorage &storage_;
  QByteArray key_;
  QByteArray iv_;
  bool initialized_ = false;
  bool persistent_ = false;
};

}  // namespace sarvel

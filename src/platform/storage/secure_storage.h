#pragma once

// The system keychain behind an interface: secrets live here and nowhere
// else. Reads answer nullopt for a missing entry and throw SecureStorageError
// when the keychain itself cannot be used.

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace sarvel::platform::storage {

class SecureStorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SecureStorage {
 public:
  virtual ~SecureStorage() = default;
  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  virtual QCoro::Task<> write(QString key, QString value) = 0;
  virtual QCoro::Task<> remove(QString key) = 0;
};

// The platform keychain (Secret Service on Linux, Keychain on macOS) through
// QtKeychain, under one service name. Never falls back to plain files.
class KeychainSecureStorage : public SecureStorage {
 public:
  // service: the application's keychain service name.
  explicit KeychainSecureStorage(QString service);
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

 private:
  QString service_;
};

// Tests, and a store for one run.
class InMemorySecureStorage : public SecureStorage {
 public:
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

  // Direct access for tests.
  QHash<QString, QString> &entries() { return entries_; }
  int writeCount() const { return writes_; }
  int readCount() const { return reads_; }

 private:
  QHash<QString, QString> entries_;
  int writes_ = 0;
  int reads_ = 0;
};

// A keychain that refuses: reads, writes or both fail.
class FailingSecureStorage : public SecureStorage {
 public:
  explicit FailingSecureStorage(bool failReads = true, bool failWrites = true)
      : failReads_(failReads), failWrites_(failWrites) {}
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;
  InMemorySecureStorage &backing() { return backing_; }

 private:
  bool failReads_;
  bool failWrites_;
  InMemorySecureStorage backing_;
};

}  // namespace sarvel::platform::storage

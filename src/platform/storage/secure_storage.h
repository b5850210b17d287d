#pragma once

// The system keychain behind an interface: secrets live here and nowhere
// else. Reads answer nullopt for a missing entry and throw SecureStorageError
// when the keychain itself cannot be used.

#include <QHash>
#include <QString>
#include <functional>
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

// What one keychain call asks and what the keychain answered.
struct KeychainRequest {
  enum class Kind { read, write, remove };
  Kind kind = Kind::read;
  QString service;
  QString key;
  QString value;
};
struct KeychainAnswer {
  // unavailable: refused, locked, no keychain or no answer; failed: this entry only.
  enum class Outcome { done, notFound, unavailable, failed };
  Outcome outcome = Outcome::done;
  QString text;   // the value read
  QString error;  // why it failed
};
// Runs one request to its end on the keychain's own thread; it may block.
using KeychainBackend = std::function<KeychainAnswer(const KeychainRequest &)>;

// The platform keychain (Secret Service on Linux, Keychain on macOS) through
// QtKeychain, under one service name. Never falls back to plain files.
//
// Every call runs on a thread of its own: the first may start a session bus
// (D-Bus autolaunch) or wait behind a keyring's password prompt, and the
// caller waits for it at most kAnswerMs. A keychain that refused, was locked
// or did not answer in time is unavailable for the rest of the process: no
// later call asks it again (one prompt, not one per entry) and each fails at once.
class KeychainSecureStorage : public SecureStorage {
 public:
  static constexpr qint64 kAnswerMs = 2000;

  // service: the application's keychain service name.
  explicit KeychainSecureStorage(QString service);
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

  // Why the keychain counts as unavailable in this process; empty while it is usable.
  static QString unavailableReason();
  // Tests: the keychain a request reaches (empty restores QtKeychain), and a fresh
  // start of the availability.
  static void setBackendForTests(KeychainBackend backend);
  static void resetAvailabilityForTests();

 private:
  QCoro::Task<KeychainAnswer> ask(KeychainRequest request);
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

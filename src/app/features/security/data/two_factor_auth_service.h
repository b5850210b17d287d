#pragma once

// The second factor of one device: a TOTP secret (RFC 6238) and single-use
// backup codes per user, in the system keychain only (the codes as salted
// PBKDF2 hashes). Attempts are limited per user, a one-time code is accepted
// once within its window, and one user's keychain entries are changed one call
// at a time so that a backup code can be used only once. The back end holds
// the same factor (two_factor_backend_flag.h); this copy serves offline starts.

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "platform/state/provider_container.h"
#include "platform/system/async_mutex.h"

namespace sarvel {
namespace platform::storage {
class SecureStorage;
}

// Too many wrong codes: the next attempt is allowed after the wait.
class TwoFactorThrottledError : public std::runtime_error {
 public:
  explicit TwoFactorThrottledError(int secondsLeft);
  int secondsLeft() const { return secondsLeft_; }

 private:
  int secondsLeft_;
};

class TwoFactorAuthService {
 public:
  static constexpr const char *kSecretPrefix = "2fa_secret_";
  static constexpr const char *kBackupPrefix = "2fa_backup_codes_";
  static constexpr const char *kFallbackUserId = "default_user";
  static constexpr int kFreeAttempts = 5;
  static constexpr qint64 kFirstWaitMs = 30 * 1000;
  static constexpr int kBackupHashIterations = 100000;

  explicit TwoFactorAuthService(std::shared_ptr<platform::storage::SecureStorage> storage);

  static QString generateSecret();
  // otpauth URI; the label and issuer are percent-encoded.
  static QString generateQRCodeUrl(const QString &secret, const QString &accountName);
  static QStringList generateBackupCodes();
  // The 6-digit code of the moment (epoch milliseconds); throws on a bad secret.
  static QString generateTOTP(const QString &secret, qint64 epochMs);
  QString generateTOTP(const QString &secret) const;
  // Current, previous and next 30-second step; never throws.
  bool verifyTOTP(const QString &secret, const QString &code) const;

  // Refused for the fallback user id: a second factor needs a real account.
  QCoro::Task<> saveSecret(QString userId, QString secret);
  QCoro::Task<std::optional<QString>> getSecret(QString userId);
  QCoro::Task<bool> is2FAEnabled(QString userId);
  QCoro::Task<> deleteSecret(QString userId);
  // Stores the codes hashed; the plain codes are shown once and kept nowhere.
  QCoro::Task<> saveBackupCodes(QString userId, QStringList codes);
  QCoro::Task<int> remainingBackupCodes(QString userId);
  // Rewrites codes stored in plain text (older versions) as hashes.
  QCoro::Task<> migrateBackupCodes(QString userId);
  QCoro::Task<bool> verifyAndConsumeBackupCode(QString userId, QString code);
  // The check at sign-in: a one-time code, else a backup code. Throws
  // TwoFactorThrottledError while the user must wait.
  QCoro::Task<bool> verifyCodeForUser(QString userId, QString code);

  // Seconds until the user may try again (0 when free).
  int secondsUntilNextAttempt(const QString &userId) const;

 private:
  struct Attempts {
    int failures = 0;
    qint64 lockedUntilMs = 0;
  };
  // One user's stored codes: a salt and the hashes of the unused codes.
  struct BackupSet {
    QByteArray salt;
    int iterations = kBackupHashIterations;
    QList<QByteArray> hashes;
    bool wasPlain = false;
  };
  platform::system::AsyncMutex &mutexFor(const QString &userId);
  QCoro::Task<BackupSet> readBackupSet(const QString &userId);
  QCoro::Task<> writeBackupSet(const QString &userId, const BackupSet &set);
  QCoro::Task<bool> consumeBackupCode(const QString &userId, const QString &code);
  // The 30-second step that code matches (current, previous or next), if any.
  std::optional<qint64> matchingStep(const QString &secret, const QString &code) const;
  void recordResult(const QString &userId, bool accepted);

  std::shared_ptr<platform::storage::SecureStorage> storage_;
  QHash<QString, std::shared_ptr<platform::system::AsyncMutex>> mutexes_;
  QHash<QString, Attempts> attempts_;
  QHash<QString, qint64> lastUsedStep_;
};

// One service over the main keychain store.
extern const platform::state::Provider<std::shared_ptr<TwoFactorAuthService>> twoFactorAuthServiceProvider;

}  // namespace sarvel

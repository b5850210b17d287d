#pragma once

// Passkey records of a user on this device: a JSON list in the keychain,
// added after a biometric confirmation where the device has the hardware,
// with a notice mailed on every addition and removal.

#include <QList>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/security/data/passkey_model.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::storage {
class SecureStorage;
}
class BiometricAuthService;
class PasskeyMailer;

class PasskeyService {
 public:
  static inline const QString kDefaultName = QStringLiteral("Klucz zabezpieczeń");

  PasskeyService(std::shared_ptr<platform::storage::SecureStorage> store, std::shared_ptr<BiometricAuthService> biometrics,
                 std::shared_ptr<PasskeyMailer> mailer);

  // Never fails: an unreadable keychain or entry gives an empty list.
  QCoro::Task<QList<PasskeyModel>> getPasskeys(QString userId);
  // Fails when the biometric confirmation is refused and on keychain errors.
  QCoro::Task<PasskeyModel> registerPasskey(QString name, QString parishName, QString type, QString email,
                                            QString userId);
  QCoro::Task<> removePasskey(QString parishName, QString passkeyId, QString email, QString userId);

  static QString storageKey(const QString &userId);

 private:
  std::shared_ptr<platform::storage::SecureStorage> store_;
  std::shared_ptr<BiometricAuthService> biometrics_;
  std::shared_ptr<PasskeyMailer> mailer_;
};

// The keychain of the records (the main store on this desktop: the keychain
// offers no separate "only while unlocked" class here).
extern const platform::state::Provider<std::shared_ptr<platform::storage::SecureStorage>> passkeyStorageProvider;
extern const platform::state::Provider<std::shared_ptr<PasskeyService>> passkeyServiceProvider;
extern const platform::state::Family<platform::state::FutureProvider<QList<PasskeyModel>>, QString>
    userPasskeysProvider;

}  // namespace sarvel

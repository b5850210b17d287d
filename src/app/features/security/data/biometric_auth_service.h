#pragma once

// Biometric checks over the device's local authentication. Every platform
// failure answers false (or an empty list) and is logged; none reaches the caller.

#include <QList>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/system/local_authentication.h"

namespace sarvel {

class BiometricAuthService {
 public:
  explicit BiometricAuthService(std::shared_ptr<platform::system::LocalAuthentication> platform);

  QCoro::Task<bool> canCheckBiometrics();
  QCoro::Task<bool> isDeviceSupported();
  QCoro::Task<QList<platform::system::BiometricKind>> getAvailableBiometrics();
  QCoro::Task<bool> isBiometricAvailable();
  QCoro::Task<bool> authenticate(QString reason);
  QCoro::Task<bool> hasFaceID();
  QCoro::Task<QString> getBiometricTypeName();

 private:
  std::shared_ptr<platform::system::LocalAuthentication> platform_;
};

extern const platform::state::Provider<std::shared_ptr<platform::system::LocalAuthentication>>
    localAuthenticationProvider;
extern const platform::state::Provider<std::shared_ptr<BiometricAuthService>> biometricAuthServiceProvider;
extern const platform::state::FutureProvider<QString> biometricTypeProvider;
extern const platform::state::StateProvider<bool> isBiometricEnabledProvider;

}  // namespace sarvel

/*
 * Wraps the device's local authentication in coroutines that turn exceptions into plain answers
 * and log lines. The three simple queries each guard their own platform call; the composed checks
 * are built on them and so need no guard of their own. A prompt is shown only after the
 * availability check has passed, and some failures earn one second try. The providers at the end
 * build the service over the system implementation.
 */
#include "features/security/data/biometric_auth_service.h"

#include "platform/system/log.h"

namespace sarvel {

using platform::system::BiometricKind;
using platform::system::LocalAuthError;
using platform::system::printLine;

namespace {
const QString kTag = QStringLiteral("[BiometricAuthService] ");

// The exception must come in by reference: dynamic_cast then still sees its real type and can tell
// a platform error from any other.
void logFailure(const QString &operation, const std::exception &e) {
  if (dynamic_cast<const LocalAuthError *>(&e))
    printLine(kTag + operation + QStringLiteral(" PlatformException: ") + QString::fromUtf8(e.what()));
  else
    printLine(kTag + operation + QStringLiteral(" Error: ") + QString::fromUtf8(e.what()));
}
}  // namespace

BiometricAuthService::BiometricAuthService(std::shared_ptr<platform::system::LocalAuthentication> platform)
    : platform_(std::move(platform)) {}

QCoro::Task<bool> BiometricAuthService::canCheckBiometrics() {
  try {
    co_return co_await platform_->canCheckBiometrics();
  } catch (const std::exception &e) {
    logFailure(QStringLiteral("canCheckBiometrics"), e);
  }
  // Reached only after the catch above, so false here means either "no" or "could not be asked";
  // the log tells which.
  co_return false;
}

QCoro::Task<bool> BiometricAuthService::isDeviceSupported() {
  try {
    co_return co_await platform_->isDeviceSupported();
  } catch (const std::exception &e) {
    logFailure(QStringLiteral("isDeviceSupported"), e);
  }
  co_return false;
}

QCoro::Task<QList<BiometricKind>> BiometricAuthService::getAvailableBiometrics() {
  try {
    co_return co_await platform_->getAvailableBiometrics();
  } catch (const std::exception &e) {
    logFailure(QStringLiteral("getAvailableBiometrics"), e);
  }
  co_return QList<BiometricKind>{};
}

// Asks up to three questions and stops at the first yes. The list of enrolled kinds is fetched
// only when both earlier answers are false.
QCoro::Task<bool> BiometricAuthService::isBiometricAvailable() {
  if (co_await canCheckBiometrics() || co_await isDeviceSupported()) co_return true;
  co_return !(co_await getAvailableBiometrics()).isEmpty();
}

QCoro::Task<bool> BiometricAuthService::authenticate(QString reason) {
  if (!co_await isBiometricAvailable()) {
    printLine(kTag + QStringLiteral("Biometrics not available on this device"));
    co_return false;
  }
  // The second try is noted in a flag and made after the handlers, because C++ does not allow
  // co_await inside a catch block.
  bool retry = false;
  try {
    // A prompt that ends in false without throwing is returned at once and is not repeated.
    co_return co_await platform_->authenticate(reason);
  } catch (const LocalAuthError &e) {
    printLine(kTag + QStringLiteral("PlatformException: ") + e.code() + QStringLiteral(" - ") +
              QString::fromUtf8(e.what()));
    // With these codes asking again at once can't help, so they end the attempt. Another code, or
    // an empty one, leads to the second try.
    static const QStringList final{QStringLiteral("NotAvailable"), QStringLiteral("NotEnrolled"),
                                   QStringLiteral("LockedOut"), QStringLiteral("PermanentlyLockedOut")};
    retry = !final.contains(e.code());
  } catch (const std::exception &e) {
    printLine(kTag + QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  }
  // Errors other than LocalAuthError leave the flag false and end here as well.
  if (!retry) co_return false;
  try {
    co_return co_await platform_->authenticate(reason);
  } catch (const std::exception &e) {
    printLine(kTag + QStringLiteral("Fallback auth error: ") + QString::fromUtf8(e.what()));
  }
  co_return false;
}

// Goes through the guarded list, so a platform failure reads as no face recognition.
QCoro::Task<bool> BiometricAuthService::hasFaceID() {
  co_return (co_await getAvailableBiometrics()).contains(BiometricKind::face);
}

// Every answer other than a face gives "Touch ID", the empty list included. co_await binds tighter
// than the conditional, so it is the awaited bool that is tested.
QCoro::Task<QString> BiometricAuthService::getBiometricTypeName() {
  co_return co_await hasFaceID() ? QStringLiteral("Face ID") : QStringLiteral("Touch ID");
}

const platform::state::Provider<std::shared_ptr<platform::system::LocalAuthentication>> localAuthenticationProvider(
    "localAuthenticationProvider", [](const platform::state::Ref &) -> std::shared_ptr<platform::system::LocalAuthentication> {
      return std::make_shared<platform::system::SystemLocalAuthentication>();
    });

const platform::state::Provider<std::shared_ptr<BiometricAuthService>> biometricAuthServiceProvider(
    "biometricAuthServiceProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<BiometricAuthService>(ref.watch(localAuthenticationProvider));
    });

// Ref is taken by value, so the coroutine frame holds its own copy while it is suspended.
const platform::state::FutureProvider<QString> biometricTypeProvider(
    "biometricTypeProvider", [](platform::state::Ref ref) -> QCoro::Task<QString> {
      auto service = ref.watch(biometricAuthServiceProvider);
      co_return co_await service->getBiometricTypeName();
    });

const platform::state::StateProvider<bool> isBiometricEnabledProvider("isBiometricEnabledProvider", false);

}  // namespace sarvel

#pragma once

// Local user authentication of the device (fingerprint, face, or the
// device's own password). Linux desktops offer no such service to
// applications, so the system implementation reports that nothing is there.

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace sarvel::platform::system {

enum class BiometricKind { face, fingerprint, iris, strong, weak };

// A failure that carries the platform's error code.
class LocalAuthError : public std::runtime_error {
 public:
  LocalAuthError(QString code, const QString &message)
      : std::runtime_error(message.toStdString()), code_(std::move(code)) {}
  const QString &code() const { return code_; }

 private:
  QString code_;
};

class LocalAuthentication {
 public:
  virtual ~LocalAuthentication() = default;
  virtual QCoro::Task<bool> canCheckBiometrics() = 0;
  virtual QCoro::Task<bool> isDeviceSupported() = 0;
  virtual QCoro::Task<QList<BiometricKind>> getAvailableBiometrics() = 0;
  // A modal prompt with the reason; the device password is allowed as fallback.
  virtual QCoro::Task<bool> authenticate(QString reason) = 0;
};

class SystemLocalAuthentication : public LocalAuthentication {
 public:
  QCoro::Task<bool> canCheckBiometrics() override { co_return false; }
  QCoro::Task<bool> isDeviceSupported() override { co_return false; }
  QCoro::Task<QList<BiometricKind>> getAvailableBiometrics() override { co_return QList<BiometricKind>{}; }
  QCoro::Task<bool> authenticate(QString) override {
    throw LocalAuthError(QStringLiteral("NotAvailable"), QStringLiteral("No local authentication on this system"));
    co_return false;
  }
};

}  // namespace sarvel::platform::system

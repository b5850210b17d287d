/*
 * Declares the identifier lookup as an interface, with an implementation that works on storage and
 * device services owned elsewhere.
 */
#pragma once

// A stable identifier of this installation, sent with writes and broadcasts.

#include <QString>
#include <qcoro/qcorotask.h>

namespace sarvel {
namespace platform::storage {
class SecureStorage;
class Preferences;
}  // namespace platform::storage
namespace platform::system {
class DeviceInfo;
}

class DeviceIdService {
 public:
  virtual ~DeviceIdService() = default;
  // Asynchronous because the lookup may have to wait for secure storage.
  virtual QCoro::Task<QString> getDeviceId() = 0;
};

class DeviceIdServiceImpl : public DeviceIdService {
 public:
  static constexpr const char *kKey = "device_id";
  DeviceIdServiceImpl(platform::storage::SecureStorage &secureStorage, platform::storage::Preferences &preferences,
                      const platform::system::DeviceInfo &deviceInfo);
  QCoro::Task<QString> getDeviceId() override;

 private:
  // Held by reference, so the three services must outlive this object and a running lookup.
  platform::storage::SecureStorage &secureStorage_;
  platform::storage::Preferences &preferences_;
  const platform::system::DeviceInfo &deviceInfo_;
  // Empty until the first lookup completes.
  QString cached_;
};

}  // namespace sarvel

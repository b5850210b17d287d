/*
 * Finds or creates the device identifier. Sources are tried in order: the cached value, secure
 * storage, preferences, the system's identifier, a random UUID. Storage errors are swallowed, so a
 * caller gets an identifier even when it cannot be saved.
 */
#include "core/services/security/device_id_service.h"

#include <QUuid>

#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/device_info.h"

namespace sarvel {

DeviceIdServiceImpl::DeviceIdServiceImpl(platform::storage::SecureStorage &secureStorage,
                                         platform::storage::Preferences &preferences,
                                         const platform::system::DeviceInfo &deviceInfo)
    : secureStorage_(secureStorage), preferences_(preferences), deviceInfo_(deviceInfo) {}

QCoro::Task<QString> DeviceIdServiceImpl::getDeviceId() {
  if (!cached_.isEmpty()) co_return QString(cached_);
  const QString key = QLatin1String(kKey);

  std::optional<QString> id;
  try {
    id = co_await secureStorage_.read(key);
  } catch (...) {
    // A failed read counts as no entry, so the search goes on in the preferences.
    id.reset();
  }
  if (!id || id->isEmpty()) {
    try {
      id = preferences_.getString(key);
    } catch (...) {
      id.reset();
    }
  }
  if (!id || id->isEmpty()) {
    id = deviceInfo_.systemGuid();
    if (!id || id->isEmpty()) id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool stored = false;
    try {
      co_await secureStorage_.write(key, *id);
      stored = true;
    } catch (...) {
    }
    if (!stored) {
      try {
        // The fallback copy is found by the preferences lookup above on a later start, provided
        // secure storage still yields nothing.
        preferences_.setString(key, *id);
      } catch (...) {
      }
    }
  }
  cached_ = *id;
  // An explicit copy: g++ 12 moves a member named in co_return.
  co_return QString(cached_);
}

}  // namespace sarvel

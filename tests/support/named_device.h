#pragma once

// A device id service that answers the name it was given: one name per
// simulated device in the back-end tests.

#include <QString>
#include <utility>

#include "core/services/security/device_id_service.h"

namespace sarvel::test {

class NamedDeviceId : public DeviceIdService {
 public:
  explicit NamedDeviceId(QString name) : name_(std::move(name)) {}
  QCoro::Task<QString> getDeviceId() override { co_return QString(name_); }

 private:
  QString name_;
};

}  // namespace sarvel::test

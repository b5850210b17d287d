#pragma once

#include <QString>
#include <optional>

namespace sarvel::platform::system {

// What the computer tells about itself.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // The computer's stable hardware or system identifier, when it has one.
  virtual std::optional<QString> systemGuid() const = 0;
  virtual QString platformName() const = 0;
};

class SystemDeviceInfo : public DeviceInfo {
 public:
  std::optional<QString> systemGuid() const override;
  QString platformName() const override;
};

}  // namespace sarvel::platform::system

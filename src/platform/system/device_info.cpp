/*
 * Answers the questions about the computer from QSysInfo.
 */
#include "platform/system/device_info.h"

#include <QSysInfo>

namespace sarvel::platform::system {

std::optional<QString> SystemDeviceInfo::systemGuid() const {
  const QByteArray id = QSysInfo::machineUniqueId();
  // A blank id becomes nullopt, so callers never get an empty identifier.
  if (id.trimmed().isEmpty()) return std::nullopt;
  return QString::fromLatin1(id).trimmed();
}

QString SystemDeviceInfo::platformName() const { return QSysInfo::prettyProductName(); }

}  // namespace sarvel::platform::system

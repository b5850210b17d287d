#pragma once

// The current parish of the signed-in user as the frame shows it, read from
// the current parish's configuration.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

struct CurrentParishInfo {
  QString id;
  QString name;
  std::optional<QString> shortName;
  std::optional<QString> logoPath;
  bool operator==(const CurrentParishInfo &) const = default;
};

extern const platform::state::Provider<std::optional<CurrentParishInfo>> currentParishProvider;

}  // namespace sarvel

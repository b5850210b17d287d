#pragma once

// The one entry to the parish configuration: local first, the back end
// reconciled in the background or tried right after a local write. Reads
// give a record or none, writes fail only when the local write fails.

#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/entities/parish_configuration.h"

namespace sarvel {

class ParishConfigurationRepository {
 public:
  virtual ~ParishConfigurationRepository() = default;
  virtual QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(
      std::optional<QString> parishId = std::nullopt) = 0;
  // The same, but raises when there is no local record and the back end could
  // not be read: for callers that would otherwise take the parish for new.
  virtual QCoro::Task<std::optional<ParishConfiguration>> findParishConfiguration(
      std::optional<QString> parishId = std::nullopt) = 0;
  virtual QCoro::Task<> createParishConfiguration(ParishConfiguration configuration) = 0;
  virtual QCoro::Task<> updateParishConfiguration(ParishConfiguration configuration) = 0;
  // True when an unsynchronised configuration was sent; never fails.
  virtual QCoro::Task<bool> pushUnsyncedConfiguration() = 0;
};

}  // namespace sarvel

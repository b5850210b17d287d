#pragma once

// The back end's directory of Polish parishes, read in pages of 20; the
// built-in entries answer when the back end cannot or finds nothing.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/polish_parish_directory_entry.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

class ParishDirectoryRemoteDatasource {
 public:
  static constexpr int kPageSize = 20;
  explicit ParishDirectoryRemoteDatasource(std::shared_ptr<platform::backend::SupabaseClient> client)
      : client_(std::move(client)) {}
  virtual ~ParishDirectoryRemoteDatasource() = default;

  // Never fails.
  virtual QCoro::Task<std::vector<PolishParishDirectoryEntry>> searchParishes(std::optional<QString> diocese, int offset,
                                                                              QString query);
  static std::vector<PolishParishDirectoryEntry> searchLocalFallback(const std::optional<QString> &diocese, int offset,
                                                                     const QString &query);

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

extern const platform::state::Provider<std::shared_ptr<ParishDirectoryRemoteDatasource>>
    parishDirectoryRemoteDatasourceProvider;

}  // namespace sarvel

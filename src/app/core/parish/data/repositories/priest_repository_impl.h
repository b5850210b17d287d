#pragma once

#include <memory>
#include <optional>

#include "core/parish/domain/repositories/priest_repository.h"

namespace sarvel {

class PriestsLocalDataSource;
class PriestsRemoteDataSource;

class PriestRepositoryImpl : public PriestRepository {
 public:
  // How long a background remote write may take: 10 s, 1 s under the test runner.
  static int remoteLimitMs();

  // remoteLimitMs: the limit of this repository's background writes (remoteLimitMs() unless given).
  PriestRepositoryImpl(std::shared_ptr<PriestsLocalDataSource> local, std::shared_ptr<PriestsRemoteDataSource> remote,
                       std::optional<int> remoteLimitMs = std::nullopt);

  // Refreshes the local table from the back end (failures ignored), then
  // answers from the local table.
  QCoro::Task<std::vector<Priest>> listPriests(QString parishId) override;
  QCoro::Task<> addPriest(Priest priest) override;
  QCoro::Task<> updatePriest(Priest priest) override;
  QCoro::Task<> deletePriest(QString id) override;

 private:
  std::shared_ptr<PriestsLocalDataSource> local_;
  std::shared_ptr<PriestsRemoteDataSource> remote_;
  int limitMs_;
};

}  // namespace sarvel

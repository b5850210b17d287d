#pragma once

// Register statistics over the local database. The parish is the one the
// database itself holds (its newest live configuration, else its first
// parish), looked up once and remembered until clearCachedParishId.

#include <memory>

#include "features/sacraments/domain/repositories/sacrament_repository.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class SacramentRepositoryImpl : public SacramentRepository {
 public:
  explicit SacramentRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database);
  ~SacramentRepositoryImpl() override;

  QCoro::Task<Result<SacramentCounts>> getYearlySacramentCounts(int year) override;
  QCoro::Task<Result<int>> getMonthlySacramentCount(SacramentType type, int year, int month) override;
  QCoro::Task<Result<QList<SacramentInfo>>> getRecentSacraments(SacramentType type, int limit) override;

  // Forgets the remembered parish, so that the next query looks it up again.
  void clearCachedParishId();

  struct State;

 private:
  // Shared with the running queries, which may outlive the repository.
  std::shared_ptr<State> state_;
};

}  // namespace sarvel

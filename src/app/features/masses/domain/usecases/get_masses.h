#pragma once

#include <QDateTime>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/error/result.h"
#include "features/masses/domain/entities/mass.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}
class MassRepository;

class GetMasses {
 public:
  explicit GetMasses(std::shared_ptr<MassRepository> repository) : repository_(std::move(repository)) {}

  // Every stored mass; any error becomes ServerFailure("Server Failure").
  QCoro::Task<Result<std::vector<Mass>>> call() const;

  // The masses the live (enabled, undeleted) schedules of the parish give
  // from start to end (whole local days, both inclusive), one per day and
  // time, in the order first made. A schedule whose weekdays cannot be read
  // is skipped with a log line.
  static QCoro::Task<std::vector<Mass>> generateMassesFromSchedules(std::shared_ptr<data::local::AppDatabase> database,
                                                                    QString parishId, QDateTime start, QDateTime end);

 private:
  static QCoro::Task<std::vector<Mass>> expandSchedules(std::shared_ptr<data::local::AppDatabase> database,
                                                        QString parishId, QDateTime start, QDateTime end);
  std::shared_ptr<MassRepository> repository_;
};

}  // namespace sarvel

/*
 * Reads the rows of the masses table that are not marked deleted and copies them field by field
 * into domain Mass values.
 */
#include "features/masses/data/repositories/mass_repository_impl.h"

#include "data/local/app_database.h"
#include "data/local/tables/masses_table.h"
#include "platform/sql/database.h"

namespace sarvel {

MassRepositoryImpl::MassRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database, UuidGenerator uuid)
    : database_(std::move(database)), uuid_(std::move(uuid)) {}

QCoro::Task<std::vector<Mass>> MassRepositoryImpl::getAllMasses() {
  // The local copy of the shared pointer lives in the coroutine frame, so the database stays alive
  // while the read is suspended.
  auto database = database_;
  const auto &t = database->masses();
  auto reading = database->select(t, platform::sql::SelectQuery{t.isDeleted().eq(false), {}, {}, {}});
  const auto rows = co_await reading;
  std::vector<Mass> out;
  out.reserve(rows.size());
  for (const auto &r : rows)
    out.push_back(Mass{r.id, r.parishId, r.priestId, r.massDate, r.massTime, r.massType, r.notes, r.createdAt,
                       r.updatedAt, r.isSynced, r.isDeleted});
  co_return out;
}

}  // namespace sarvel

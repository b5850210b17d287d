/*
 * Reads the current parish's undeleted priests from the local database with a single query and
 * turns the rows into domain entities. The database and the parish id are both watched, so a
 * change of either loads the list again.
 */
#include "features/intentions/presentation/providers/priests_list_provider.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/priests_table.h"

namespace sarvel {

const platform::state::FutureProvider<std::vector<Priest>> priestsListProvider(
    "priestsListProvider",
    [](platform::state::Ref ref) -> QCoro::Task<std::vector<Priest>> {
      auto database = ref.watch(appDatabaseProvider);
      const auto parishId = ref.watch(activeParishIdProvider);
      // Without a parish, or with an empty id, the list is empty and no query runs.
      if (!parishId || parishId->isEmpty()) co_return std::vector<Priest>{};
      const auto &t = database->priests();
      // Raw rows, mapped here: no query coroutine of this table's own.
      auto reading = database->selectRaw(
          t, platform::sql::SelectQuery{t.parishId().eq(*parishId) && t.isDeleted().eq(false),
                                        t.lastName().asc() + QStringLiteral(", ") + t.firstName().asc(),
                                        {},
                                        {}});
      const platform::sql::QueryResult raw = co_await reading;
      const auto rows = data::local::PriestsTable::mapAll(raw, t.info());
      std::vector<Priest> out;
      out.reserve(rows.size());
      // Each row becomes an entity in turn, so the order given by the query is kept.
      for (const auto &row : rows) out.push_back(Priest::fromModel(row));
      co_return out;
    },
    /*autoDispose*/ true);

}  // namespace sarvel

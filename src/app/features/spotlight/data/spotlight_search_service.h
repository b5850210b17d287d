#pragma once

// The search palette's engine: the matching quick actions and navigation
// entries, then up to six live records of the parish from each of nine
// local tables. It only reads.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/spotlight/domain/models/spotlight_item.h"
#include "platform/sql/sql_value.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class SpotlightSearchService {
 public:
  explicit SpotlightSearchService(std::shared_ptr<data::local::AppDatabase> database);

  QCoro::Task<std::vector<SpotlightItem>> search(std::optional<SpotlightCategory> category, QString parishId,
                                                 QString query) const;

  // The condition on one column and its four bound patterns (as typed, lower
  // case, upper case, capitalised): SQLite's LIKE folds ASCII letters only.
  struct Match {
    QString sql;
    std::vector<platform::sql::SqlValue> args;
  };
  static Match matchCol(const QString &column, const QString &query);
  static std::vector<SpotlightItem> staticItems(const QString &parishId);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel

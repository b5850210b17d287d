#pragma once

// The kinds of intention of a parish (table intention_types): the three
// built-in kinds are always there, a kind typed by the user is added once,
// and an intention without a chosen kind gets the parish's default kind, so
// that its required reference always names a stored kind.

#include <QString>
#include <QStringList>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "data/local/tables/intention_types_table.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}

class IntentionTypes {
 public:
  // "Błagalna", "Dziękczynno-błagalna", "Dziękczynna"; the first is the default.
  static const QStringList &builtInNames();

  // The parish's kinds in table order, after adding the missing built-in ones
  // (compared with the stored names trimmed, case included).
  static QCoro::Task<std::vector<data::local::IntentionType>> listForParish(
      std::shared_ptr<data::local::AppDatabase> database, QString parishId);
  // The identifier of the parish's kind of that name (trimmed, exact), added
  // when missing; empty for a blank name or parish.
  static QCoro::Task<QString> createCustom(std::shared_ptr<data::local::AppDatabase> database, QString parishId,
                                           QString name);
  // The kind an intention without one gets: the first built-in kind of the parish.
  static QCoro::Task<QString> defaultTypeId(std::shared_ptr<data::local::AppDatabase> database, QString parishId);
};

}  // namespace sarvel

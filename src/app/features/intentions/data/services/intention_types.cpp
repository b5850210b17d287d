/*
 * Reads the intention kinds of a parish, seeds the built-in ones that are missing and adds kinds
 * typed by the user. Listing does the seeding, and the default is looked up through the listing,
 * so the built-in kinds are stored before one of them is chosen. Adding a typed kind neither needs
 * nor triggers that seeding. An empty parish id ends each public coroutine with an empty result
 * before any query.
 */
#include "features/intentions/data/services/intention_types.h"

#include <QUuid>

#include "data/local/app_database.h"
#include "platform/sql/database.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::IntentionType;
using data::local::IntentionTypesCompanion;

namespace {

// The pointer and the id are taken by value, so the coroutine frame holds its own copies while the
// query is suspended.
QCoro::Task<std::vector<IntentionType>> intentionTypesRead(std::shared_ptr<data::local::AppDatabase> database,
                                                           QString parishId) {
  const auto &t = database->intentionTypes();
  // Raw rows, mapped here: no query coroutine of this table's own.
  auto reading = database->selectRaw(t, sql::SelectQuery{t.parishId().eq(parishId), {}, {}, {}});
  const sql::QueryResult raw = co_await reading;
  co_return data::local::IntentionTypesTable::mapAll(raw, t.info());
}

// A built-in kind has the same id on every desk of a parish: each desk seeds
// the kinds itself, and an intention written on one desk must name a kind
// that the other desk holds too.
QString intentionTypesBuiltInId(const QString &parishId, const QString &name) {
  // Version 5 ids are computed from this namespace and the text, so the same input gives the same
  // id everywhere. Changing the namespace, the separator or a built-in name would change the ids
  // and break the match between desks.
  static const QUuid space(QStringLiteral("6f1d2c9e-3b7a-4e58-9a41-2c0d8e5b7f13"));
  return QUuid::createUuidV5(space, parishId + QLatin1Char('\n') + name).toString(QUuid::WithoutBraces);
}

}  // namespace

const QStringList &IntentionTypes::builtInNames() {
  // The order matters, because defaultTypeId takes the front entry as the default.
  static const QStringList names = {QStringLiteral("Błagalna"), QStringLiteral("Dziękczynno-błagalna"),
                                    QStringLiteral("Dziękczynna")};
  return names;
}

QCoro::Task<std::vector<IntentionType>> IntentionTypes::listForParish(std::shared_ptr<data::local::AppDatabase> database,
                                                                      QString parishId) {
  if (parishId.isEmpty()) co_return std::vector<IntentionType>{};
  auto reading = intentionTypesRead(database, parishId);
  const auto stored = co_await reading;
  QStringList missing;
  for (const QString &name : builtInNames()) {
    const bool present =
        std::any_of(stored.begin(), stored.end(), [&](const IntentionType &r) { return r.name.trimmed() == name; });
    if (!present) missing << name;
  }
  // With nothing to seed, the first read is the answer and no transaction is opened.
  if (missing.isEmpty()) co_return stored;
  const auto &t = database->intentionTypes();
  // A coroutine lambda reads its captures from the closure object, so that object must live until
  // its task ends; body stays in this frame past co_await writing.
  const std::function<QCoro::Task<>(sql::Transaction &)> body = [&t, missing, parishId](sql::Transaction &tx) -> QCoro::Task<> {
    for (const QString &name : missing) {
      IntentionTypesCompanion row = IntentionTypesCompanion::insert(parishId, name);
      row.id = intentionTypesBuiltInId(parishId, name);
      auto inserting = tx.insert(t, row);
      co_await inserting;
    }
  };
  auto writing = database->transaction(body);
  co_await writing;
  // Reading again returns the seeded rows as the table holds them, together with the older ones.
  auto again = intentionTypesRead(database, parishId);
  co_return co_await again;
}

QCoro::Task<QString> IntentionTypes::createCustom(std::shared_ptr<data::local::AppDatabase> database, QString parishId,
                                                  QString name) {
  const QString trimmed = name.trimmed();
  if (parishId.isEmpty() || trimmed.isEmpty()) co_return QString();
  const auto &t = database->intentionTypes();
  auto finding =
      database->selectRaw(t, sql::SelectQuery{t.parishId().eq(parishId) && t.name().eq(trimmed), {}, qint64(1), {}});
  const sql::QueryResult foundRows = co_await finding;
  const auto found = data::local::IntentionTypesTable::mapAll(foundRows, t.info());
  // Typing a stored name again gives the id of the existing kind and inserts nothing.
  if (!found.empty()) co_return QString(found.front().id);
  IntentionTypesCompanion row = IntentionTypesCompanion::insert(parishId, trimmed);
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  row.id = id;
  auto inserting = database->insert(t, row);
  co_await inserting;
  co_return id;
}

QCoro::Task<QString> IntentionTypes::defaultTypeId(std::shared_ptr<data::local::AppDatabase> database,
                                                   QString parishId) {
  auto listing = listForParish(database, parishId);
  const auto kinds = co_await listing;
  // The default is searched by name, since the listing need not put it first; the front kind is
  // only the fallback.
  for (const auto &k : kinds)
    if (k.name.trimmed() == builtInNames().front()) co_return QString(k.id);
  co_return kinds.empty() ? QString() : QString(kinds.front().id);
}

}  // namespace sarvel

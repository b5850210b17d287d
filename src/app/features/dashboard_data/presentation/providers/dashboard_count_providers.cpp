/*
 * Serves the live register counts as streams that a watch query on one table feeds. liveCount
 * fixes the database, parish and year at build time, pairs the text from dashboardCountSql with
 * its bound values, and hands both to the watch. The text and the values are assembled apart, so
 * both must follow the same order and the same conditions. The lookup functions at the end map a
 * register type to its provider.
 */
#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <optional>

#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/kind_roles.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"

namespace sarvel {

using platform::state::Ref;

namespace {

// The name is both spliced into the query text and given to the watch as the table to follow, so
// it has to be the exact table name.
const char *countTableOf(SacramentType type) {
  switch (type) {
    case SacramentType::baptism: return "baptisms";
    case SacramentType::firstCommunion: return "first_communions";
    case SacramentType::confirmation: return "confirmations";
    case SacramentType::marriage: return "marriages";
    case SacramentType::funeral: return "funerals";
  }
  // Reached only by a value outside the five cases.
  return "baptisms";
}

// One live count. The year's bounds are local midnights, both ends included.
platform::state::Stream<int> liveCount(const Ref &ref, SacramentType type, bool dated) {
  auto database = ref.watch(appDatabaseProvider);
  const QString parish = ref.watch(dashboardParishIdProvider);
  std::vector<platform::sql::SqlValue> args;
  // Only a dated count watches the selected year, so choosing another year leaves the totals
  // alone.
  if (dated) {
    const int year = ref.watch(selectedSacramentYearProvider);
    // For 2024 the window runs from 1 January 00:00:00.000 to 31 December 23:59:59.999 local time,
    // so an act stored with an hour on the last day still falls inside.
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::LocalTime);
    const QDateTime to(QDate(year, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime);
    args.emplace_back(platform::sql::toStoredSeconds(from));
    args.emplace_back(platform::sql::toStoredSeconds(to));
  }
  // The parish is bound last because its placeholder follows the two date placeholders in the
  // text. Without a parish neither the value nor the condition is added.
  if (!parish.isEmpty()) args.emplace_back(parish);
  const QString sql = dashboardCountSql(type, dated, !parish.isEmpty());
  const QString table = QString::fromLatin1(countTableOf(type));
  // The captures are copies: a running stream keeps its parish and year, and the watches above are
  // what lead to a new one.
  return platform::state::Stream<int>([database, table, sql, args](auto onData, auto onError) {
    // Only a moved count goes on: a write that leaves it redraws nothing.
    auto last = std::make_shared<std::optional<int>>();
    auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watch<int>(
        {table},
        [sql, args](platform::sql::Connection &c) {
          const auto rows = c.select(sql, args);
          return rows.empty() || rows.row(0).at(0).isNull() ? 0 : int(rows.row(0).at(0).integer());
        },
        [onData, last](const int &n) {
          // The optional starts empty and equals no number, so the first count goes on even when
          // it is 0. Counts of 0, 0, 1 pass on 0 and 1.
          if (*last == n) return;
          *last = n;
          onData(n);
        },
        [onError](std::exception_ptr e) { onError(e); }));
    // The cancel closure shares ownership of the watch and so keeps it alive as long as the
    // subscription holds the closure.
    return platform::state::Subscription([watching] { watching->cancel(); });
  });
}

platform::state::StreamProvider<int> yearCount(const char *name, SacramentType type) {
  return platform::state::StreamProvider<int>(name, [type](const Ref &ref) { return liveCount(ref, type, true); });
}

platform::state::StreamProvider<int> totalCount(const char *name, SacramentType type) {
  return platform::state::StreamProvider<int>(name, [type](const Ref &ref) { return liveCount(ref, type, false); });
}

}  // namespace

// The placeholders come in the order from, to, parish: three when dated with a parish, two when
// only dated, one with only a parish, none otherwise.
QString dashboardCountSql(SacramentType type, bool dated, bool parish) {
  const QString table = QString::fromLatin1(countTableOf(type));
  QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE is_deleted = 0");
  if (dated) {
    // The kind's main date: the day of the act the year counts.
    const QString date = data::local::kindRolesOf(table)->mainDate;
    sql += QStringLiteral(" AND ") + date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" <= ?");
  }
  // The parentheses are needed because AND binds tighter than OR. Without them, rows with no
  // parish would count even when deleted or outside the year.
  if (parish) sql += QStringLiteral(" AND (parish_id = ? OR parish_id = '' OR parish_id IS NULL)");
  return sql;
}

// An absent parish id becomes the empty string, which liveCount takes as no parish filter.
const platform::state::Provider<QString> dashboardParishIdProvider(
    "dashboardParishIdProvider", [](const Ref &ref) {
      return ref.watch(activeParishIdProvider).value_or(QString());
    });

const platform::state::StreamProvider<int> baptismsYearCountProvider =
    yearCount("baptismsYearCountProvider", SacramentType::baptism);
const platform::state::StreamProvider<int> firstCommunionsYearCountProvider =
    yearCount("firstCommunionsYearCountProvider", SacramentType::firstCommunion);
const platform::state::StreamProvider<int> confirmationsYearCountProvider =
    yearCount("confirmationsYearCountProvider", SacramentType::confirmation);
const platform::state::StreamProvider<int> marriagesYearCountProvider =
    yearCount("marriagesYearCountProvider", SacramentType::marriage);
const platform::state::StreamProvider<int> funeralsYearCountProvider =
    yearCount("funeralsYearCountProvider", SacramentType::funeral);

const platform::state::StreamProvider<int> baptismsTotalCountProvider =
    totalCount("baptismsTotalCountProvider", SacramentType::baptism);
const platform::state::StreamProvider<int> confirmationsTotalCountProvider =
    totalCount("confirmationsTotalCountProvider", SacramentType::confirmation);
const platform::state::StreamProvider<int> marriagesTotalCountProvider =
    totalCount("marriagesTotalCountProvider", SacramentType::marriage);
const platform::state::StreamProvider<int> funeralsTotalCountProvider =
    totalCount("funeralsTotalCountProvider", SacramentType::funeral);

const platform::state::StreamProvider<int> &yearCountProviderOf(SacramentType type) {
  switch (type) {
    case SacramentType::baptism: return baptismsYearCountProvider;
    case SacramentType::firstCommunion: return firstCommunionsYearCountProvider;
    case SacramentType::confirmation: return confirmationsYearCountProvider;
    case SacramentType::marriage: return marriagesYearCountProvider;
    case SacramentType::funeral: return funeralsYearCountProvider;
  }
  return baptismsYearCountProvider;
}

// Callers must test the pointer, since first communions have no total.
const platform::state::StreamProvider<int> *totalCountProviderOf(SacramentType type) {
  switch (type) {
    case SacramentType::baptism: return &baptismsTotalCountProvider;
    case SacramentType::confirmation: return &confirmationsTotalCountProvider;
    case SacramentType::marriage: return &marriagesTotalCountProvider;
    case SacramentType::funeral: return &funeralsTotalCountProvider;
    case SacramentType::firstCommunion: return nullptr;
  }
  return nullptr;
}

}  // namespace sarvel

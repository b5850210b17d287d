/*
 * Answers the dashboard's questions about the registers: counts for a year or a month, and the
 * latest entries. Each public operation first resolves the parish through the cache in State, then
 * builds its SQL from a register's table and column names plus bound values. First communions are
 * not counted from rows: their yearly and May figures are derived from baptisms. Exceptions raised
 * inside an operation end in its catch block and come back as failure values. The coroutines work
 * on a shared State, so parish and database stay alive while a query is waiting.
 */
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"

#include <QDate>
#include <cmath>
#include <exception>
#include <optional>
#include <functional>
#include <vector>

#include "core/error/exceptions.h"
#include "core/registers/current_parish.h"
#include "data/local/app_database.h"
#include "data/local/tables/kind_roles.h"
#include "platform/sql/codec.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

// Where a register keeps its entries (its table, main date and person, as
// its kind gives them); first communions have no table here.
struct RegisterTable {
  data::local::KindRoles roles;
  const char *titlePrefix;
  const char *place;  // nullptr: the title carries the person's names
};

// The table name has to be one that kindRolesOf knows, because its result is dereferenced at once.
// The prefix and the place are kept as bare pointers, so they must be literals or live as long as
// the returned value.
std::optional<RegisterTable> registerTableOf(const char *table, const char *titlePrefix, const char *place = nullptr) {
  return RegisterTable{*data::local::kindRolesOf(QString::fromLatin1(table)), titlePrefix, place};
}

std::optional<RegisterTable> registerTable(SacramentType type) {
  switch (type) {
    case SacramentType::baptism: return registerTableOf("baptisms", "Chrzest - ");
    case SacramentType::confirmation: return registerTableOf("confirmations", "Bierzmowanie - ");
    // Marriage is the one register with a place column here, so its titles show the place of the
    // wedding instead of a person's names.
    case SacramentType::marriage: return registerTableOf("marriages", "Ślub - ", "place_of_marriage");
    case SacramentType::funeral: return registerTableOf("funerals", "Pogrzeb - ");
    case SacramentType::firstCommunion:
      // An empty optional is a normal answer: monthlyCount turns it into 0 and getRecentSacraments
      // into an empty list. Code that dereferences the result directly must not pass this type.
      return std::nullopt;
  }
  return std::nullopt;
}

// A period of local date-times as the stored whole seconds it covers: a
// stored second s lies in it when s * 1000 is between the two instants.
struct Period {
  qint64 firstSecond;
  qint64 lastSecond;
};

// Integer division in C++ cuts towards zero, so one is taken off when there is a remainder and the
// signs differ. For -1500 and 1000 the quotient is -1 and the result -2; ceilDiv64 gives -1 for
// the same pair. This matters for dates before 1970, whose instants are negative.
qint64 floorDiv64(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
qint64 ceilDiv64(qint64 a, qint64 b) { return -floorDiv64(-a, b); }

Period periodOf(const QDate &firstDay, const QDate &lastDay) {
  const QDateTime start(firstDay, QTime(0, 0, 0, 0), Qt::LocalTime);
  const QDateTime end(lastDay, QTime(23, 59, 59, 999), Qt::LocalTime);
  // Rounding inwards keeps both bounds inside the period, so they can be compared with >= and <=.
  // In UTC the year 2023 ends at 1704067199999 ms, which floors to second 1704067199; rounding up
  // would give 1704067200, the first second of 2024.
  return {ceilDiv64(start.toMSecsSinceEpoch(), 1000), floorDiv64(end.toMSecsSinceEpoch(), 1000)};
}

Period yearPeriod(int year) { return periodOf(QDate(year, 1, 1), QDate(year, 12, 31)); }

// Months outside 1-12 roll over into the neighbouring years.
Period monthPeriod(int year, int month) {
  // Month 0 of 2024 adds -1 month and gives 1 December 2023; month 13 adds 12 and gives 1 January
  // 2025.
  const QDate first = QDate(year, 1, 1).addMonths(month - 1);
  // Day 0 of the next month: the last day of this one.
  return periodOf(first, first.addMonths(1).addDays(-1));
}

// Nine tenths, halves away from zero.
int firstCommunionsFromBaptisms(int baptisms) { return int(std::llround(baptisms * 0.9)); }

// Live rows of the parish: its own and those not yet given one. Without a
// parish every live row counts.
QString liveRowsOf(const std::optional<QString> &parishId, std::vector<sql::SqlValue> &args) {
  QString where = QStringLiteral("is_deleted = 0");
  // An empty parish id is treated like no parish at all, so it widens the query to all live rows
  // instead of matching rows without a parish.
  if (parishId && !parishId->isEmpty()) {
    where += QStringLiteral(" AND (parish_id = ? OR parish_id = '' OR parish_id IS NULL)");
    // Placeholders are filled by position. The parish goes in first, so a caller that adds
    // conditions must put them after this text and append their values after this call.
    args.emplace_back(*parishId);
  }
  return where;
}

// The database pointer is taken by value so that the coroutine itself keeps it alive across both
// queries.
QCoro::Task<std::optional<QString>> loadCurrentParishId(std::shared_ptr<data::local::AppDatabase> database) {
  auto configurations = database->customSelect(QStringLiteral(
      "SELECT id FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
  const auto configuration = co_await configurations;
  if (!configuration.empty() && !configuration.row(0).at(0).isNull())
    co_return std::optional<QString>(configuration.row(0).at(0).text());
  // Reached when there is no live configuration, or when the newest one has a NULL id.
  auto parishes = database->customSelect(QStringLiteral("SELECT id FROM parishes LIMIT 1"));
  const auto parish = co_await parishes;
  if (!parish.empty() && !parish.row(0).at(0).isNull()) co_return std::optional<QString>(parish.row(0).at(0).text());
  co_return std::nullopt;
}

QCoro::Task<int> countRegister(std::shared_ptr<data::local::AppDatabase> database, RegisterTable table,
                               std::optional<QString> parishId, Period period) {
  std::vector<sql::SqlValue> args;
  QString where = liveRowsOf(parishId, args);
  // Table and column names cannot be bound as parameters, so they are joined into the text; they
  // come from the register's roles, not from a caller's input. With a parish the bound values are
  // parish, first second, last second; without one, just the two seconds.
  const QString date = table.roles.mainDate;
  where += QStringLiteral(" AND ") + date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" <= ?");
  args.emplace_back(period.firstSecond);
  args.emplace_back(period.lastSecond);
  auto counting = database->customSelect(
      QStringLiteral("SELECT COUNT(*) FROM ") + table.roles.table + QStringLiteral(" WHERE ") + where,
      std::move(args));
  const auto rows = co_await counting;
  if (rows.empty() || rows.row(0).at(0).isNull()) co_return 0;
  co_return int(rows.row(0).at(0).integer());
}

QString textOrEmpty(const sql::SqlValue &v) { return v.isText() ? v.text() : QString(); }

}  // namespace

struct SacramentRepositoryImpl::State {
  explicit State(std::shared_ptr<data::local::AppDatabase> db)
      : database(std::move(db)), parish([database = this->database] { return loadCurrentParishId(database); }) {}

  // Must stay declared before parish: members are initialised in declaration order, and the loader
  // given to parish copies this pointer. The loader holds the database, not the State.
  std::shared_ptr<data::local::AppDatabase> database;
  registers::CurrentParish parish;
};

namespace {

using State = SacramentRepositoryImpl::State;

// Not a coroutine: it hands on the cache's task, and its own hold on the state ends at the return.
// Its callers therefore keep a State pointer of their own during the await.
QCoro::Task<std::optional<QString>> currentParishId(std::shared_ptr<State> state) { return state->parish.get(); }

QCoro::Task<int> monthlyCount(std::shared_ptr<State> state, SacramentType type, int year, int month) {
  const Period period = monthPeriod(year, month);
  auto resolving = currentParishId(state);
  const auto parishId = co_await resolving;
  const auto table = registerTable(type);
  if (!table) co_return 0;
  auto counting = countRegister(state->database, *table, parishId, period);
  co_return co_await counting;
}

}  // namespace

SacramentRepositoryImpl::SacramentRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database)
    : state_(std::make_shared<State>(std::move(database))) {}

SacramentRepositoryImpl::~SacramentRepositoryImpl() = default;

void SacramentRepositoryImpl::clearCachedParishId() { state_->parish.clear(); }

QCoro::Task<Result<SacramentCounts>> SacramentRepositoryImpl::getYearlySacramentCounts(int year) {
  // Copied into the coroutine before the first await, since the repository may be destroyed while
  // a query runs. The rest of the body uses this copy and not state_.
  auto state = state_;
  try {
    auto resolving = currentParishId(state);
    const auto parishId = co_await resolving;
    const Period period = yearPeriod(year);
    // A QCoro task starts when it is called, so the four counts are under way before the first is
    // awaited. The dereferences rely on each of these four types having a table.
    auto baptisms = countRegister(state->database, *registerTable(SacramentType::baptism), parishId, period);
    auto confirmations = countRegister(state->database, *registerTable(SacramentType::confirmation), parishId, period);
    auto marriages = countRegister(state->database, *registerTable(SacramentType::marriage), parishId, period);
    auto funerals = countRegister(state->database, *registerTable(SacramentType::funeral), parishId, period);
    // All four run together; each is awaited to its end before any error is passed on.
    int counts[4] = {0, 0, 0, 0};
    // The order here fixes the meaning of the indexes in counts: 0 baptisms, 1 confirmations, 2
    // marriages, 3 funerals.
    QCoro::Task<int> *running[4] = {&baptisms, &confirmations, &marriages, &funerals};
    std::optional<platform::state::Attempt<int>> firstFailure;
    for (int i = 0; i < 4; ++i) {
      auto counting = platform::state::attempt(std::move(*running[i]));
      auto outcome = co_await counting;
      if (outcome.ok())
        counts[i] = outcome.value();
      else if (!firstFailure)
        firstFailure = std::move(outcome);
    }
    if (firstFailure) firstFailure->rethrowIfFailed();
    SacramentCounts result;
    // The order of insertion is part of the result: SacramentCounts keeps it, and its comparison
    // depends on it.
    result.insert(SacramentType::baptism, counts[0]);
    result.insert(SacramentType::confirmation, counts[1]);
    result.insert(SacramentType::marriage, counts[2]);
    result.insert(SacramentType::funeral, counts[3]);
    // 12 baptisms give 10.8 and so 11; 5 give 4.5 and so 5.
    result.insert(SacramentType::firstCommunion, firstCommunionsFromBaptisms(counts[0]));
    co_return result;
  } catch (...) {
    // A yearly error is a ServerFailure, while the monthly and recent queries report a
    // DatabaseFailure; code that tells failures apart by type sees the difference.
    co_return ServerFailure(QStringLiteral("Failed to get yearly sacrament counts: ") +
                            describeError(std::current_exception()));
  }
}

QCoro::Task<Result<int>> SacramentRepositoryImpl::getMonthlySacramentCount(SacramentType type, int year,
                                                                           int month) {
  auto state = state_;
  try {
    if (type == SacramentType::firstCommunion) {
      auto resolving = currentParishId(state);
      // The parish itself is not used here. Waiting for it means that a failed lookup is reported
      // for every month, not just for May.
      co_await resolving;
      // The month is compared as given, so 17 yields 0 here, although monthPeriod would roll it
      // over to May of the next year.
      if (month != 5) co_return 0;
      // The May baptisms; their failure is the same failure of this operation.
      auto baptisms = monthlyCount(state, SacramentType::baptism, year, 5);
      const int counted = co_await baptisms;
      co_return firstCommunionsFromBaptisms(counted);
    }
    auto counting = monthlyCount(state, type, year, month);
    const int count = co_await counting;
    co_return count;
  } catch (...) {
    co_return DatabaseFailure(QStringLiteral("Failed to get monthly sacrament count: ") +
                              describeError(std::current_exception()));
  }
}

QCoro::Task<Result<QList<SacramentInfo>>> SacramentRepositoryImpl::getRecentSacraments(SacramentType type,
                                                                                      int limit) {
  // The dashboard shows three; the figure is fixed whatever the caller asks.
  Q_UNUSED(limit);
  auto state = state_;
  try {
    auto resolving = currentParishId(state);
    const auto parishId = co_await resolving;
    const auto table = registerTable(type);
    if (!table) co_return QList<SacramentInfo>();
    std::vector<sql::SqlValue> args;
    const QString where = liveRowsOf(parishId, args);
    const QString date = table->roles.mainDate;
    // Column 2 is the place or the first name, and column 3, the last name, exists only when there
    // is no place. The title code below has to branch on the same condition.
    const QString titleColumns = table->place ? QString::fromLatin1(table->place)
                                              : table->roles.firstName + QStringLiteral(", ") + table->roles.lastName;
    auto reading = state->database->customSelect(QStringLiteral("SELECT id, ") + date + QStringLiteral(", ") +
                                                     titleColumns + QStringLiteral(" FROM ") +
                                                     table->roles.table + QStringLiteral(" WHERE ") +
                                                     where + QStringLiteral(" ORDER BY ") + date +
                                                     QStringLiteral(" DESC LIMIT 3"),
                                                 std::move(args));
    const auto rows = co_await reading;
    QList<SacramentInfo> recent;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto row = rows.row(i);
      SacramentInfo info;
      info.id = textOrEmpty(row.at(0));
      info.type = type;
      // An entry whose stored date is not an integer stays in the list with a null date.
      if (row.at(1).isInteger()) info.date = sql::fromStoredSeconds(row.at(1).integer());
      // The prefixes are UTF-8 literals; reading them as Latin-1 would garble the first letter of
      // "Ślub".
      QString title = QString::fromUtf8(table->titlePrefix);
      if (table->place)
        title += textOrEmpty(row.at(2));
      else
        title += textOrEmpty(row.at(2)) + QLatin1Char(' ') + textOrEmpty(row.at(3));
      info.title = title;
      recent.push_back(info);
    }
    co_return recent;
  } catch (...) {
    co_return DatabaseFailure(QStringLiteral("Failed to get recent sacraments: ") +
                              describeError(std::current_exception()));
  }
}

}  // namespace sarvel

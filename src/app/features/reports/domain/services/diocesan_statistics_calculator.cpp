/*
 * Counts one parish's year from the local database: sacraments, funerals, households, faithful and
 * masses. calculateStatsForYear() runs its queries one after another, each waiting for the one
 * before, and fills a single result. The register queries share statsOfPeriod(), so they agree on
 * which acts belong to the year. Baptisms, marriages and funerals are fetched row by row because
 * they have to be sorted into groups; the rest are plain counts. The queries do not share a
 * transaction here.
 */
#include "features/reports/domain/services/diocesan_statistics_calculator.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <vector>

#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/kind_roles.h"
#include "core/registers/pastoral_rules.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

namespace sql = platform::sql;

// Dates are stored as seconds since 1970. Any other value, such as NULL, gives an invalid
// QDateTime, which the baptism loop tests for.
QDateTime statsMoment(const sql::SqlValue &value) {
  if (value.isInteger()) return QDateTime::fromSecsSinceEpoch(value.integer());
  if (value.isReal()) return QDateTime::fromSecsSinceEpoch(qint64(value.real()));
  return {};
}

QString statsText(const sql::SqlValue &value) { return value.isText() ? value.text() : QString(); }

// The parish's live acts of a kind dated by its main date within [?, ?].
QString statsOfPeriod(const QString &columns, const QString &table) {
  // The date column differs from register to register and comes from its roles. The table must be
  // a known kind, as the result is used at once. Names are joined into the text because SQL cannot
  // bind them; the three values are bound, in the order parish, from, to.
  const QString date = data::local::kindRolesOf(table)->mainDate;
  return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
         QStringLiteral(" WHERE parish_id = ? AND is_deleted = 0 AND ") + date + QStringLiteral(" >= ? AND ") + date +
         QStringLiteral(" <= ?");
}

const data::local::KindRoles &statsRolesOf(const QString &table) { return *data::local::kindRolesOf(table); }

// Reads the first cell of a COUNT query; no row or a value that is not an integer gives 0.
qint64 statsCount(const sql::QueryResult &rows) {
  if (rows.empty()) return 0;
  const sql::SqlValue &v = rows.row(0).at(0);
  return v.isInteger() ? v.integer() : 0;
}

}  // namespace

// Whole days of 24 hours, the rest cut off, divided by the mean length of a year: 300 days give
// about 0.82, 400 about 1.10.
double DiocesanStatisticsCalculator::ageInYears(const QDateTime &from, const QDateTime &to) {
  const qint64 days = from.msecsTo(to) / (24LL * 3600 * 1000);
  return double(days) / 365.25;
}

// The texts are taken by value because a coroutine runs on after its caller's arguments may have
// gone.
QCoro::Task<DiocesanAnnualStats> DiocesanStatisticsCalculator::calculateStatsForYear(QString parishId, int year,
                                                                                     QString diocese,
                                                                                     QString deanery) const {
  // A local copy, so that no member is read after the first wait.
  const auto database = database_;
  // Both limits are inclusive and in local time. For 2024 they run from 1 January 00:00:00 to 31
  // December 23:59:59, the last whole second of the year.
  const QDateTime start(QDate(year, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
  const QDateTime end(QDate(year, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
  const sql::SqlValue from(start.toSecsSinceEpoch());
  const sql::SqlValue to(end.toSecsSinceEpoch());
  const sql::SqlValue parish(parishId);

  DiocesanAnnualStats s;
  s.year = year;
  s.diocese = diocese;
  s.deanery = deanery;

  const auto &baptismRoles = statsRolesOf(QStringLiteral("baptisms"));
  auto baptisms = database->customSelect(
      statsOfPeriod(QStringLiteral("birth_date, ") + baptismRoles.mainDate, baptismRoles.table),
      {parish, from, to});
  const sql::QueryResult baptismRows = co_await baptisms;
  for (int i = 0; i < baptismRows.rowCount(); ++i) {
    // The cells follow the order of the SELECT: birth date first, then the main date. The age is
    // that at the date of the act, not today's.
    const auto r = baptismRows.row(i);
    ++s.baptismsTotal;
    // An act without a birth date gives no age: it joins no age group.
    const QDateTime birth = statsMoment(r.at(0));
    if (!birth.isValid()) {
      ++s.baptismsWithoutBirthDate;
      continue;
    }
    const double age = ageInYears(birth, statsMoment(r.at(1)));
    // The limits fall by days: 2556 days are just under 7 years and stay in the middle group, 2557
    // are just over and go to the last. Together with the undated acts the three groups add up to
    // the total.
    if (age < 1) ++s.baptismsUnderOne;
    else if (age <= 7) ++s.baptismsOneToSeven;
    else ++s.baptismsAdults;
  }

  auto confirmations = database->customSelect(
      statsOfPeriod(QStringLiteral("COUNT(*)"), QStringLiteral("confirmations")), {parish, from, to});
  s.confirmationsTotal = statsCount(co_await confirmations);

  auto communions = database->customSelect(
      statsOfPeriod(QStringLiteral("COUNT(*)"), QStringLiteral("first_communions")), {parish, from, to});
  s.firstCommunionsTotal = statsCount(co_await communions);

  // Only the religions are fields of the register; a note that mentions a
  // dispensation or a concordat in passing decides nothing.
  auto marriages = database->customSelect(
      statsOfPeriod(QStringLiteral("husband_religion, wife_religion"), QStringLiteral("marriages")), {parish, from, to});
  const sql::QueryResult marriageRows = co_await marriages;
  for (int i = 0; i < marriageRows.rowCount(); ++i) {
    const auto r = marriageRows.row(i);
    ++s.marriagesTotal;
    // Both religions must pass; every other couple goes to the second group, so the two always add
    // up to the total.
    if (registers::isCatholicReligion(statsText(r.at(0))) && registers::isCatholicReligion(statsText(r.at(1))))
      ++s.marriagesBothCatholic;
    else ++s.marriagesWithNonCatholic;
  }

  auto funerals =
      database->customSelect(statsOfPeriod(QStringLiteral("birth_date, death_date, notes, cause_of_death, priest_performing"),
                                           QStringLiteral("funerals")),
                             {parish, from, to});
  const sql::QueryResult funeralRows = co_await funerals;
  for (int i = 0; i < funeralRows.rowCount(); ++i) {
    const auto r = funeralRows.row(i);
    ++s.funeralsTotal;
    const double age = ageInYears(statsMoment(r.at(0)), statsMoment(r.at(1)));
    if (age < 18) ++s.funeralsChildren;
    else if (age <= 65) ++s.funeralsAdults;
    else ++s.funeralsSeniors;
    // Counted beside the age groups, not as one of them. Notes, cause of death and priest are
    // judged together by the shared pastoral rule.
    if (registers::recordsLastSacraments(statsText(r.at(2)), statsText(r.at(3)), statsText(r.at(4))))
      ++s.funeralsWithSacraments;
  }

  // No period is bound here or for the faithful: both are counted as the files stand at the time
  // of the call, whichever year was asked for.
  auto families = database->customSelect(
      QStringLiteral("SELECT COUNT(*) FROM families WHERE parish_id = ? AND is_deleted = 0"), {parish});
  s.familiesCount = statsCount(co_await families);

  // Living members of the parish's households that still stand: a deleted
  // household's members are no parishioners any more.
  auto faithful = database->customSelect(
      QStringLiteral("SELECT COUNT(*) FROM family_members m JOIN families f ON f.id = m.family_id "
                     "WHERE f.parish_id = ? AND f.is_deleted = 0 AND m.is_deleted = 0 AND m.is_deceased = 0"),
      {parish});
  s.faithfulCount = statsCount(co_await faithful);

  // Masses celebrated: none counted after today.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // A past year ends on 31 December, the current one today. For a future year today lies before 1
  // January, and the query is skipped for a known zero.
  const QDate last = std::min(QDate(year, 12, 31), today);
  std::optional<qint64> masses;
  if (last >= QDate(year, 1, 1)) {
    auto counting = massesInPeriod(database, parishId, QDate(year, 1, 1), last);
    masses = co_await counting;
  } else {
    masses = 0;
  }
  // An absent count is kept apart from zero by this flag. massesCount is 0 in both cases, so a
  // reader must look at the flag first.
  s.massesCounted = masses.has_value();
  s.massesCount = masses.value_or(0);
  co_return s;
}

const platform::state::Provider<std::shared_ptr<DiocesanStatisticsCalculator>> diocesanStatisticsCalculatorProvider(
    "diocesanStatisticsCalculatorProvider", [](const platform::state::Ref &ref) {
      // The calculator takes its database from the provider, so it works on whichever one the
      // container supplies.
      return std::make_shared<DiocesanStatisticsCalculator>(ref.watch(appDatabaseProvider));
    });

}  // namespace sarvel

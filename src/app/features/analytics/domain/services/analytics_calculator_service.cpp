/*
 * Computes a parish's figures for sacraments, intentions, offerings, households and campaigns, and
 * compares them across years. The database-backed methods turn the parish and the period into
 * plain values, capture them in a job and hand it to the database, which calls it with a
 * connection; the helpers in the anonymous namespace then read the live rows and sort them into
 * counts in memory. Campaign figures come from a list passed in and touch no database. The rules
 * at the end turn free text and numbers into Polish labels that double as map keys, so a label has
 * to change in both places together. Dates are stored as Unix seconds and fall into months and
 * years by local time.
 */
#include "features/analytics/domain/services/analytics_calculator_service.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

#include "core/registers/pastoral_rules.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "data/local/tables/kind_roles.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::sql::Connection;
using platform::sql::QueryResult;
using platform::sql::SqlValue;

namespace {

// Elapsed seconds, not a calendar day: wholeDays divides by it, so its results are numbers of
// 24-hour stretches.
constexpr qint64 kDaySecs = 86400;

// A period in stored seconds, both ends included.
struct SecRange {
  qint64 start = 0;
  qint64 end = 0;
};

// For a year ending at 23:59:59.999 the added millisecond gives midnight, and one second less
// gives 23:59:59, which BETWEEN still takes in.
SecRange secondsOf(const std::pair<QDateTime, QDateTime> &range) {
  // The end is the last millisecond of the period; the stored values are
  // whole seconds, so the last second that still lies inside counts.
  return {range.first.toSecsSinceEpoch(), range.second.addMSecs(1).toSecsSinceEpoch() - 1};
}

// The restriction to the parish: none for the placeholder parish, else its
// own rows and the rows of no parish.
struct ParishClause {
  // A bare condition to be joined with AND. Its alternatives stand in brackets, or the OR would
  // override the conditions around it.
  QString sql;
  // The values for the question marks in sql, in the same order; the two have to change together.
  std::vector<SqlValue> args;
};

// An empty id is treated like the placeholder. The condition 1 = 1 lets callers append AND in
// either case without asking whether there is a restriction.
ParishClause parishClause(const QString &parishId) {
  if (parishId.isEmpty() || parishId == QLatin1String("default_parish")) return {QStringLiteral("1 = 1"), {}};
  return {QStringLiteral("(parish_id = ? OR parish_id = '' OR parish_id IS NULL)"), {SqlValue(parishId)}};
}

// "... WHERE is_deleted = 0 AND <parish> AND <date> BETWEEN ? AND ?" and its arguments.
std::pair<QString, std::vector<SqlValue>> liveInRange(const QString &dateColumn, const ParishClause &parish,
                                                      const SecRange &range) {
  // The arguments follow the question marks from left to right: the parish first, then start and
  // end. A question mark placed in a query before this WHERE would shift them all.
  std::vector<SqlValue> args = parish.args;
  args.emplace_back(range.start);
  args.emplace_back(range.end);
  // A column name can't be bound as an argument, so dateColumn is spliced into the text; callers
  // pass a literal or a name from the register's roles. A row whose date is NULL fails BETWEEN and
  // is left out.
  return {QStringLiteral(" WHERE is_deleted = 0 AND ") + parish.sql + QStringLiteral(" AND ") + dateColumn +
              QStringLiteral(" BETWEEN ? AND ?"),
          std::move(args)};
}

// Null and non-text values become an empty string, so the text rules simply find no match in them.
QString textOf(const SqlValue *v) { return v && v->isText() ? v->text() : QString(); }
bool present(const SqlValue *v) { return v && !v->isNull(); }
// Takes a real too and cuts off its fraction. Null and text read as 0, which as a date would be
// the start of 1970, so a caller that must tell a missing value from 0 asks present first.
qint64 integerOf(const SqlValue *v) {
  if (!v) return 0;
  if (v->isInteger()) return v->integer();
  if (v->isReal()) return qint64(v->real());
  return 0;
}
// SQLite may hand back an amount such as 50 as an integer; without the second branch it would
// count as 0.
double realOf(const SqlValue *v) {
  if (!v) return 0;
  if (v->isReal()) return v->real();
  if (v->isInteger()) return double(v->integer());
  return 0;
}

struct LocalParts {
  int year = 0;
  int month = 1;
  int day = 1;
  int weekday = 1;  // Monday 1 .. Sunday 7
};

// The local calendar date of a stored instant. The C library's conversion
// is thread-safe and cheap; Qt's local-time conversion asks the zone
// database at every call.
LocalParts localParts(qint64 secs) {
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The C structure counts years from 1900, months from 0 and weekdays from Sunday as 0. Turning
  // Sunday into 7 lets weekday - 1 index a list that begins on Monday.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday == 0 ? 7 : tm.tm_wday};
}

// Whole days between two instants, truncated towards zero.
qint64 wholeDays(qint64 fromSecs, qint64 toSecs) { return (toSecs - fromSecs) / kDaySecs; }

// A register's table and the columns its kind gives a role (the main date
// counts an act in its month and year).
const data::local::KindRoles &analyticsRolesOf(const char *table) {
  // The result is dereferenced at once, so the table has to be a register that kindRolesOf can
  // resolve.
  return *data::local::kindRolesOf(QString::fromLatin1(table));
}

// Uses the same filter as the detailed queries, so a count for the previous period can be set
// against the number of rows in the current one.
qint64 countIn(Connection &c, const QString &table, const QString &dateColumn, const ParishClause &parish,
               const SecRange &range) {
  auto [where, args] = liveInRange(dateColumn, parish, range);
  const QueryResult r = c.select(QStringLiteral("SELECT COUNT(*) FROM ") + table + where, args);
  return r.empty() ? 0 : integerOf(&r.row(0).at(0));
}

// The parameter is a reference to an array of exactly twelve, so the compiler refuses any other
// size. Index 0 becomes month 1, and months without rows stay in the list with 0.
std::vector<MonthlyCount> monthlyCounts(const int (&counts)[12]) {
  std::vector<MonthlyCount> out;
  out.reserve(12);
  for (int m = 1; m <= 12; ++m) out.push_back({m, counts[m - 1]});
  return out;
}

// Tells "nothing to compare" from "grew from nothing": previous 0 and current 0 give no value,
// previous 0 and current 5 give 0, previous 8 gives 8 whatever the current count is.
std::optional<int> previousCount(qint64 previous, int current) {
  if (previous > 0) return int(previous);
  if (current == 0) return std::nullopt;
  return 0;
}

// The comparison is case-sensitive, so callers pass text already in lower case and the words are
// written in lower case. They hold Polish letters, hence the conversion from UTF-8.
bool containsAny(const QString &text, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (text.contains(QString::fromUtf8(w))) return true;
  return false;
}

// One block per register. The current period is read row by row, because months, ages and forms
// depend on the single act; the previous period is only counted.
SacramentAnalyticsData computeSacraments(Connection &c, const ParishClause &parish, int year, const SecRange &cur,
                                         const SecRange &prev) {
  SacramentAnalyticsData d;
  d.year = year;

  {  // Baptisms.
    int months[12] = {};
    const auto &k = analyticsRolesOf("baptisms");
    auto [where, args] = liveInRange(k.mainDate, parish, cur);
    // The where text is appended after arg has run, so nothing in it can be taken for a numbered
    // marker. Names go in through arg, while values stay bound as question marks.
    const QueryResult r =
        c.select(QStringLiteral("SELECT %1, %2, birth_date FROM %3").arg(k.mainDate, k.firstName, k.table) + where,
                 args);
    for (int i = 0; i < r.rowCount(); ++i) {
      const auto row = r.row(i);
      // The BETWEEN filter has already dropped rows without a date, so the month taken from this
      // value is a real one.
      const qint64 date = integerOf(&row.at(0));
      ++months[localParts(date).month - 1];
      // The sex is judged from the first name alone; a row with no name counts as a boy, because
      // an empty string doesn't end in "a".
      if (analytics_rules::isGirlName(textOf(&row.at(1)))) ++d.girlsCount;
      else ++d.boysCount;
      // Without a birth date no age can be worked out, and the baptism is put with the infants.
      // The check comes before integerOf, which would turn the missing date into 1970.
      if (!present(&row.at(2))) {
        ++d.infantBaptismsCount;
        continue;
      }
      const qint64 days = wholeDays(integerOf(&row.at(2)), date);
      // Both limits are inclusive and counted in days: 365 is still an infant, 366 to 2555 (seven
      // times 365) a child, and 2556 or more an adult.
      if (days <= 365) ++d.infantBaptismsCount;
      else if (days <= 2555) ++d.childBaptismsCount;
      else ++d.adultBaptismsCount;
    }
    d.baptismsCount = r.rowCount();
    d.baptismsByMonth = monthlyCounts(months);
    // baptismsCount has to be set before this call, since it decides between 0 and no value when
    // the previous period is empty.
    d.previousBaptismsCount =
        previousCount(countIn(c, k.table, k.mainDate, parish, prev), d.baptismsCount);
  }
  {  // Confirmations.
    int months[12] = {};
    const auto &k = analyticsRolesOf("confirmations");
    auto [where, args] = liveInRange(k.mainDate, parish, cur);
    const QueryResult r = c.select(QStringLiteral("SELECT %1 FROM %2").arg(k.mainDate, k.table) + where, args);
    // Only the month is needed here, so the query reads the date column alone.
    for (int i = 0; i < r.rowCount(); ++i) ++months[localParts(integerOf(&r.row(i).at(0))).month - 1];
    d.confirmationsCount = r.rowCount();
    d.confirmationsByMonth = monthlyCounts(months);
    d.previousConfirmationsCount = previousCount(countIn(c, k.table, k.mainDate, parish, prev), d.confirmationsCount);
  }
  {  // Marriages.
    int months[12] = {};
    // Sums and divisors are kept apart for the two spouses: a marriage where only one birth date
    // is usable still adds to that spouse's average.
    double groomSum = 0, brideSum = 0;
    int grooms = 0, brides = 0;
    const auto &k = analyticsRolesOf("marriages");
    auto [where, args] = liveInRange(k.mainDate, parish, cur);
    const QueryResult r = c.select(
        QStringLiteral("SELECT %1, notes, place_of_marriage, husband_birth_date, wife_birth_date, husband_religion, "
                       "wife_religion FROM %2")
                .arg(k.mainDate, k.table) +
            where,
        args);
    for (int i = 0; i < r.rowCount(); ++i) {
      const auto row = r.row(i);
      const qint64 date = integerOf(&row.at(0));
      ++months[localParts(date).month - 1];
      // A spouse of another church makes a marriage with a dispensation, whatever the notes say.
      const bool bothCatholic = registers::isCatholicReligion(textOf(&row.at(5))) &&
                                registers::isCatholicReligion(textOf(&row.at(6)));
      // The notes and the place are consulted only when both spouses pass the religion check.
      const QString form = bothCatholic ? analytics_rules::marriageForm(textOf(&row.at(1)), textOf(&row.at(2)))
                                        : QStringLiteral("dispensation");
      if (form == QLatin1String("dispensation")) ++d.dispensationMarriagesCount;
      else if (form == QLatin1String("canonical")) ++d.canonicalMarriagesCount;
      else ++d.concordatMarriagesCount;
      // Gives an age only if it is plausible, so that a mistyped date can't distort the average.
      // 10000 days divided by 365.25 give about 27.4 years, which counts; anything below 16, or
      // 110 and above, gives no value.
      const auto age = [date](const SqlValue &birth) -> std::optional<double> {
        if (birth.isNull()) return std::nullopt;
        const double a = double(wholeDays(integerOf(&birth), date)) / 365.25;
        if (a >= 16 && a < 110) return a;
        return std::nullopt;
      };
      if (const auto a = age(row.at(3))) {
        groomSum += *a;
        ++grooms;
      }
      if (const auto a = age(row.at(4))) {
        brideSum += *a;
        ++brides;
      }
    }
    d.marriagesCount = r.rowCount();
    // With no usable age the average is 0, which also avoids a division by zero; readers should
    // take 0 as "no data".
    d.averageGroomAge = grooms ? groomSum / grooms : 0;
    d.averageBrideAge = brides ? brideSum / brides : 0;
    d.marriagesByMonth = monthlyCounts(months);
    d.previousMarriagesCount = previousCount(countIn(c, k.table, k.mainDate, parish, prev), d.marriagesCount);
  }
  {  // Funerals.
    int months[12] = {};
    const auto &k = analyticsRolesOf("funerals");
    auto [where, args] = liveInRange(k.mainDate, parish, cur);
    // The loop reads columns by position: 3 is the notes, 4 the cause and 5 the minister. A column
    // added in the middle of this list would move them.
    const QueryResult r = c.select(
        QStringLiteral("SELECT %1, birth_date, death_date, notes, %2, %3 FROM %4")
                .arg(k.mainDate, k.cause, k.minister, k.table) +
            where,
        args);
    for (int i = 0; i < r.rowCount(); ++i) {
      const auto row = r.row(i);
      ++months[localParts(integerOf(&row.at(0))).month - 1];
      const double age = double(wholeDays(integerOf(&row.at(1)), integerOf(&row.at(2)))) / 365.25;
      // The upper limits are exclusive: a computed age of exactly 18.0 is an adult and 65.0 a
      // senior.
      if (age < 18) ++d.childFuneralsCount;
      else if (age < 65) ++d.adultFuneralsCount;
      else ++d.seniorFuneralsCount;
      // Three texts of the row are handed over, the notes, the cause and the minister, and the
      // shared register rule decides from them.
      if (registers::recordsLastSacraments(textOf(&row.at(3)), textOf(&row.at(4)), textOf(&row.at(5))))
        ++d.funeralsWithSacramentsCount;
    }
    d.funeralsCount = r.rowCount();
    d.funeralsByMonth = monthlyCounts(months);
    d.previousFuneralsCount = previousCount(countIn(c, k.table, k.mainDate, parish, prev), d.funeralsCount);
  }
  return d;
}

// Builds an id-to-name table. The sql has to select those two columns and carry no WHERE of its
// own, because one is appended here. Deleted entries are left out, so a row that refers to one
// finds no name and takes the caller's fallback.
QHash<QString, QString> lookup(Connection &c, const QString &sql, const ParishClause &parish) {
  QHash<QString, QString> out;
  const QueryResult r = c.select(sql + QStringLiteral(" WHERE is_deleted = 0 AND ") + parish.sql, parish.args);
  for (int i = 0; i < r.rowCount(); ++i) out.insert(textOf(&r.row(i).at(0)), textOf(&r.row(i).at(1)));
  return out;
}

IntentionAnalyticsData computeIntentions(Connection &c, const ParishClause &parish, int year, const SecRange &cur,
                                         qint64 nowMs) {
  IntentionAnalyticsData d;
  d.year = year;
  auto [where, args] = liveInRange(QStringLiteral("intention_date"), parish, cur);
  // Type and priest names are matched in memory from the two tables read below. An intention whose
  // type or priest is gone therefore still counts, where an inner join would drop it.
  const QueryResult r = c.select(
      QStringLiteral("SELECT intention_date, intention_type_id, priest_id, description, amount FROM intentions") +
          where,
      args);
  const QHash<QString, QString> priests = lookup(
      c, QStringLiteral("SELECT id, first_name || ' ' || last_name FROM priests"), parish);
  QHash<QString, QString> types = lookup(c, QStringLiteral("SELECT id, name FROM intention_types"), parish);
  for (auto it = types.begin(); it != types.end(); ++it) it.value() = it.value().toLower();

  // The labels are set up with 0 so that empty categories show as well. They have to match the
  // texts intentionCategory returns letter for letter, or a count won't land on its preset entry.
  d.byCategory = OrderedMap<QString, int>({QStringLiteral("Za zmarłych"), QStringLiteral("Dziękczynno-błagalna"),
                                           QStringLiteral("Jubileuszowa"), QStringLiteral("Gregoriańska"),
                                           QStringLiteral("O powołania"), QStringLiteral("Inne")},
                                          0);
  // Monday comes first to fit LocalParts, where Monday is 1 and index 0 here.
  static const QStringList weekdays = {QStringLiteral("Pon"), QStringLiteral("Wt"),  QStringLiteral("Śr"),
                                       QStringLiteral("Czw"), QStringLiteral("Pt"),  QStringLiteral("Sob"),
                                       QStringLiteral("Niedz")};
  d.byWeekday = OrderedMap<QString, int>({weekdays[0], weekdays[1], weekdays[2], weekdays[3], weekdays[4],
                                          weekdays[5], weekdays[6]},
                                         0);
  int months[12] = {};
  for (int i = 0; i < r.rowCount(); ++i) {
    const auto row = r.row(i);
    const qint64 date = integerOf(&row.at(0));
    const LocalParts local = localParts(date);
    ++months[local.month - 1];
    d.byWeekday.add(weekdays[local.weekday - 1], 1);
    // A missing or unknown type gives an empty name, and the description alone then decides the
    // category.
    d.byCategory.add(analytics_rules::intentionCategory(types.value(textOf(&row.at(1))),
                                                        textOf(&row.at(3)).toLower()),
                     1);
    const QString priestId = textOf(&row.at(2));
    // Intentions with no priest, or with one that the lookup didn't find, are gathered under one
    // shared label. This map has no preset entries; priests enter it as the rows name them.
    d.byPriest.add(priests.contains(priestId) && present(&row.at(2)) ? priests.value(priestId)
                                                                     : QStringLiteral("Duszpasterze"),
                   1);
    // The stored seconds are brought to milliseconds to match nowMs. An intention set for exactly
    // the present instant still counts as pending.
    if (date * 1000 < nowMs) ++d.celebratedCount;
    else ++d.pendingCount;
    d.totalStipends += realOf(&row.at(4));
  }
  d.intentionsCount = r.rowCount();
  // An intention without an amount enters the sum as 0 but still counts in the divisor, so it
  // lowers the average.
  d.averageStipend = d.intentionsCount ? d.totalStipends / d.intentionsCount : 0;
  d.byMonth = monthlyCounts(months);
  return d;
}

OfferingAnalyticsData computeOfferings(Connection &c, const ParishClause &parish, int year, const SecRange &cur,
                                       const SecRange &prev) {
  OfferingAnalyticsData d;
  d.year = year;
  auto [where, args] = liveInRange(QStringLiteral("offering_date"), parish, cur);
  const QueryResult r = c.select(QStringLiteral("SELECT offering_date, amount, category_id, description, "
                                                "intention_id, campaign_id, payment_method FROM offerings") +
                                     where,
                                 args);
  {
    // A scope of its own for the previous period, which needs only one row of totals.
    auto [pwhere, pargs] = liveInRange(QStringLiteral("offering_date"), parish, prev);
    const QueryResult p = c.select(QStringLiteral("SELECT COUNT(*), TOTAL(amount) FROM offerings") + pwhere, pargs);
    // TOTAL returns 0.0 when there are no rows, so the sum can't show whether any offering
    // existed. The count decides, and with none previousPeriodTotal keeps its initial state.
    if (!p.empty() && integerOf(&p.row(0).at(0)) > 0) d.previousPeriodTotal = realOf(&p.row(0).at(1));
  }
  QHash<QString, QString> categories = lookup(c, QStringLiteral("SELECT id, name FROM offering_categories"), parish);
  for (auto it = categories.begin(); it != categories.end(); ++it) it.value() = it.value().toLower();
  // These labels have to agree with those offeringCategory returns.
  d.byCategory = OrderedMap<QString, double>(
      {QStringLiteral("Taca niedzielna"), QStringLiteral("Kolęda duszpasterska"), QStringLiteral("Fundusz remontowy"),
       QStringLiteral("Intencje mszalne"), QStringLiteral("Zbiórki celowe / Charytatywne"),
       QStringLiteral("Inne ofiary")},
      0.0);
  d.byPaymentMethod = OrderedMap<QString, double>();
  // The labels come from PaymentMethods, as do those of analytics_rules::paymentMethod used in the
  // loop, so the keys agree without being spelled out here.
  for (const PaymentClass k : PaymentMethods::classes()) d.byPaymentMethod.set(PaymentMethods::classLabel(k), 0.0);
  double months[12] = {};
  for (int i = 0; i < r.rowCount(); ++i) {
    const auto row = r.row(i);
    const double amount = realOf(&row.at(1));
    months[localParts(integerOf(&row.at(0))).month - 1] += amount;
    const QString categoryId = textOf(&row.at(2));
    // Both a null id and an id without a live category give an empty name; the rule then goes by
    // the description and the links.
    const QString category = present(&row.at(2)) ? categories.value(categoryId) : QString();
    // Only whether the offering has an intention or a campaign matters to the rule, so the ids
    // themselves aren't passed.
    d.byCategory.add(analytics_rules::offeringCategory(category, textOf(&row.at(3)).toLower(), present(&row.at(4)),
                                                       present(&row.at(5))),
                     amount);
    d.byPaymentMethod.add(analytics_rules::paymentMethod(textOf(&row.at(6))), amount);
    d.totalAmount += amount;
  }
  d.offeringsCount = r.rowCount();
  d.averageAmount = d.offeringsCount ? d.totalAmount / d.offeringsCount : 0;
  d.byMonth.reserve(12);
  // Done by hand because monthlyCounts takes whole numbers, while these entries are sums of money.
  for (int m = 1; m <= 12; ++m) d.byMonth.push_back({m, months[m - 1]});
  return d;
}

FamilyDemographicAnalyticsData computeDemographics(Connection &c, const ParishClause &parish, const QDate &today) {
  FamilyDemographicAnalyticsData d;
  d.ageGroups = OrderedMap<QString, int>({QStringLiteral("0-18"), QStringLiteral("19-35"), QStringLiteral("36-60"),
                                          QStringLiteral("60+"), QStringLiteral("Nieznany")},
                                         0);
  d.householdSizes = OrderedMap<QString, int>(
      {QStringLiteral("1 osoba"), QStringLiteral("2 osoby"), QStringLiteral("3-4 osoby"), QStringLiteral("5+ osób")},
      0);
  d.familyRoles = OrderedMap<QString, int>({QStringLiteral("Głowa rodziny / Mąż"), QStringLiteral("Żona / Matka"),
                                            QStringLiteral("Dziecko"), QStringLiteral("Inny domownik")},
                                           0);
  // The shared tail of two queries: the families themselves, and the subselect that picks their
  // members. Members thus follow the parish of their family. Each query has the parish condition
  // once and so binds parish.args once.
  const QString liveFamilies = QStringLiteral(" FROM families WHERE is_deleted = 0 AND ") + parish.sql;
  const QueryResult families =
      c.select(QStringLiteral("SELECT id, address_street, attention_required") + liveFamilies, parish.args);
  d.familiesCount = families.rowCount();
  // With no families the member query is skipped; the result still carries its preset groups, all
  // at 0.
  if (d.familiesCount == 0) return d;

  QHash<QString, int> membersOf;
  const QueryResult members =
      c.select(QStringLiteral("SELECT family_id, function, member_role, date_of_birth, is_deceased "
                              "FROM family_members WHERE is_deleted = 0 AND family_id IN (SELECT id") +
                   liveFamilies + QStringLiteral(")"),
               parish.args);
  d.membersCount = members.rowCount();
  for (int i = 0; i < members.rowCount(); ++i) {
    const auto row = members.row(i);
    // Filled here and read in the family loop below, so the members have to be counted first.
    ++membersOf[textOf(&row.at(0))];
    // A null flag reads as 0, so a member with nothing recorded counts as living.
    if (integerOf(&row.at(4)) != 0) ++d.deceasedMembersCount;
    else ++d.livingMembersCount;
    // Checked before the conversion, since a null date would otherwise read as 0 and give a birth
    // in 1970.
    if (!present(&row.at(3))) {
      d.ageGroups.add(QStringLiteral("Nieznany"), 1);
    } else {
      // The birth date is stored as an instant; it is turned into a local calendar date first,
      // because ageOn compares year, month and day.
      const LocalParts birth = localParts(integerOf(&row.at(3)));
      d.ageGroups.add(analytics_rules::ageGroup(analytics_rules::ageOn(QDate(birth.year, birth.month, birth.day), today)),
                      1);
    }
    d.familyRoles.add(analytics_rules::familyRole(textOf(&row.at(1)), textOf(&row.at(2))), 1);
  }

  std::vector<StreetStat> streets;
  for (int i = 0; i < families.rowCount(); ++i) {
    const auto row = families.row(i);
    // A family without members gets 0, which householdSize puts in the smallest group.
    const int n = membersOf.value(textOf(&row.at(0)), 0);
    if (integerOf(&row.at(2)) != 0) ++d.attentionFamiliesCount;
    d.householdSizes.add(analytics_rules::householdSize(n), 1);
    const QString street = textOf(&row.at(1)).trimmed();
    if (street.isEmpty()) continue;
    // Streets match on the exact text after trimming, so two spellings make two entries. The
    // vector keeps the order in which streets were first met, which the sort below uses for ties.
    auto it = std::find_if(streets.begin(), streets.end(), [&](const StreetStat &s) { return s.street == street; });
    // The new entry starts with one family and its n members. Two families of 3 and 4 on the same
    // street end as 2 families and 7 residents.
    if (it == streets.end()) streets.push_back({street, 1, n});
    else {
      ++it->familiesCount;
      it->residentsCount += n;
    }
  }
  // Most residents first. The stable sort leaves streets with equal numbers in the order they were
  // met.
  std::stable_sort(streets.begin(), streets.end(),
                   [](const StreetStat &a, const StreetStat &b) { return a.residentsCount > b.residentsCount; });
  // The cut has to come after the sort, or the list would hold the first ten streets met instead
  // of the ten largest.
  if (streets.size() > 10) streets.resize(10);
  d.topStreets = std::move(streets);
  return d;
}

struct YearTable {
  const char *table;
  // nullptr: the register's main date.
  const char *dateColumn;
};
// The order is part of the contract: calculateMultiYearComparison picks its results by index, with
// 0 baptisms, 1 marriages, 2 funerals, 3 confirmations, 4 offerings and 5 intentions. Append new
// tables at the end, or adjust the indices there.
constexpr YearTable kYearTables[] = {{"baptisms", nullptr},         {"marriages", nullptr},
                                     {"funerals", nullptr},         {"confirmations", nullptr},
                                     {"offerings", "offering_date"}, {"intentions", "intention_date"}};

// Registers take the column from their roles, so the yearly counts use the same date as the
// detailed figures.
QString yearDateColumn(const YearTable &t) {
  return t.dateColumn ? QString::fromLatin1(t.dateColumn) : analyticsRolesOf(t.table).mainDate;
}

// Per local year: the live rows of a table and, for offerings, their sum.
std::map<int, std::pair<qint64, double>> perYear(Connection &c, const YearTable &t, const ParishClause &parish,
                                                 const SecRange &range, bool withAmount) {
  const QString column = yearDateColumn(t);
  auto [where, args] = liveInRange(column, parish, range);
  // SQLite works out the year in local time, matching the local bounds of the range: in a zone one
  // hour ahead, 23:30 UTC on 31 December belongs to the new year. The constant 0.0 keeps three
  // columns when no sum is wanted, so the reading below stays the same. Years without rows are
  // absent from the result.
  const QueryResult r = c.select(QStringLiteral("SELECT CAST(strftime('%Y', ") + column +
                                     QStringLiteral(", 'unixepoch', 'localtime') AS INTEGER) AS y, COUNT(*), ") +
                                     (withAmount ? QStringLiteral("TOTAL(amount)") : QStringLiteral("0.0")) +
                                     QStringLiteral(" FROM ") + QString::fromLatin1(t.table) + where +
                                     QStringLiteral(" GROUP BY y"),
                                 args);
  std::map<int, std::pair<qint64, double>> out;
  for (int i = 0; i < r.rowCount(); ++i)
    out[int(integerOf(&r.row(i).at(0)))] = {integerOf(&r.row(i).at(1)), realOf(&r.row(i).at(2))};
  return out;
}

}  // namespace

AnalyticsCalculatorService::AnalyticsCalculatorService(std::shared_ptr<platform::sql::Database> database)
    : database_(std::move(database)) {}

std::pair<QDateTime, QDateTime> AnalyticsCalculatorService::resolveDateRange(int year, AnalyticsPeriodType period) {
  // The defaults span the whole year, and a case changes only the end that differs: the first
  // quarter moves just the last month, the fourth just the first.
  int firstMonth = 1, lastMonth = 12;
  switch (period) {
    case AnalyticsPeriodType::fullYear: break;
    case AnalyticsPeriodType::q1: lastMonth = 3; break;
    case AnalyticsPeriodType::q2: firstMonth = 4, lastMonth = 6; break;
    case AnalyticsPeriodType::q3: firstMonth = 7, lastMonth = 9; break;
    case AnalyticsPeriodType::q4: firstMonth = 10; break;
    default:
      // The single months are worked out by their distance from january, so the enum has to list
      // them one after another in calendar order. The value right after january gives 1 + 1 = 2,
      // February.
      firstMonth = lastMonth = static_cast<int>(period) - static_cast<int>(AnalyticsPeriodType::january) + 1;
      break;
  }
  const QDateTime start(QDate(year, firstMonth, 1), QTime(0, 0), Qt::LocalTime);
  // The first of the next month less one day gives the right length for any month: 1 February 2024
  // leads to 1 March and back to 29 February.
  const QDate lastDay = QDate(year, lastMonth, 1).addMonths(1).addDays(-1);
  const QDateTime end(lastDay, QTime(23, 59, 59, 999), Qt::LocalTime);
  return {start, end};
}

std::pair<QDateTime, QDateTime> AnalyticsCalculatorService::resolvePreviousDateRange(int year,
                                                                                     AnalyticsPeriodType period) {
  // The previous period is the same part of the year before, not the period just before it: the
  // second quarter is compared with last year's second quarter.
  return resolveDateRange(year - 1, period);
}

QCoro::Task<SacramentAnalyticsData> AnalyticsCalculatorService::calculateSacramentStats(QString parishId, int year,
                                                                                        AnalyticsPeriodType period) {
  const ParishClause parish = parishClause(parishId);
  const SecRange cur = secondsOf(resolveDateRange(year, period));
  const SecRange prev = secondsOf(resolvePreviousDateRange(year, period));
  // The job captures copies and not this, so it depends neither on the service nor on the caller's
  // arguments when it runs later.
  std::function<SacramentAnalyticsData(Connection &)> work = [parish, year, cur, prev](Connection &c) {
    return computeSacraments(c, parish, year, cur, prev);
  };
  return database_->run<SacramentAnalyticsData>(std::move(work));
}

QCoro::Task<IntentionAnalyticsData> AnalyticsCalculatorService::calculateIntentionStats(QString parishId, int year,
                                                                                        AnalyticsPeriodType period) {
  const ParishClause parish = parishClause(parishId);
  const SecRange cur = secondsOf(resolveDateRange(year, period));
  // The clock is read once, before the job is queued, so that all rows are split into celebrated
  // and pending at the same instant.
  const qint64 nowMs = platform::system::nowUtc().toMSecsSinceEpoch();
  std::function<IntentionAnalyticsData(Connection &)> work = [parish, year, cur, nowMs](Connection &c) {
    return computeIntentions(c, parish, year, cur, nowMs);
  };
  return database_->run<IntentionAnalyticsData>(std::move(work));
}

QCoro::Task<OfferingAnalyticsData> AnalyticsCalculatorService::calculateOfferingStats(QString parishId, int year,
                                                                                      AnalyticsPeriodType period) {
  const ParishClause parish = parishClause(parishId);
  const SecRange cur = secondsOf(resolveDateRange(year, period));
  const SecRange prev = secondsOf(resolvePreviousDateRange(year, period));
  std::function<OfferingAnalyticsData(Connection &)> work = [parish, year, cur, prev](Connection &c) {
    return computeOfferings(c, parish, year, cur, prev);
  };
  return database_->run<OfferingAnalyticsData>(std::move(work));
}

// A single pass over the list; only campaigns with recipients enter the rates, and only
// fundraising with a goal enters the money totals.
CampaignAnalyticsData AnalyticsCalculatorService::calculateCampaignStats(const std::vector<MarketingCampaign> &campaigns) {
  CampaignAnalyticsData d;
  d.campaignsByType = OrderedMap<QString, int>(
      {QStringLiteral("Biuletyn / Newsletter"), QStringLiteral("Zbiórka celowa"), QStringLiteral("Wsparcie stałe"),
       QStringLiteral("Wydarzenie duszpasterskie"), QStringLiteral("Podziękowanie / Raport")},
      0);
  double openSum = 0, clickSum = 0;
  int delivered = 0;
  for (const MarketingCampaign &m : campaigns) {
    // A campaign that reached nobody would pull the averages down with its rates. The averages
    // count campaigns, not people: 40 percent among 10 recipients and 20 percent among 1000 give
    // 30.
    if (m.recipientsCount > 0) {
      d.totalRecipients += m.recipientsCount;
      openSum += m.openRatePercent;
      clickSum += m.clickRatePercent;
      ++delivered;
    }
    // Fundraising without a goal stays out of the list and the sums, but still counts by type and
    // status below. A missing goal name falls back to the title, missing amounts and donors to 0.
    if (m.type == MarketingCampaignType::fundraising && m.goalAmount) {
      d.fundraisingCampaigns.push_back({m.id, m.targetGoalName.value_or(m.title), *m.goalAmount,
                                        m.currentAmount.value_or(0), m.donorsCount.value_or(0),
                                        marketingCampaignStatusName(m.status), m.createdAt});
      d.totalGoal += *m.goalAmount;
      d.totalCollected += m.currentAmount.value_or(0);
      d.totalDonors += m.donorsCount.value_or(0);
    }
    // Campaigns of any other status appear in neither count, so the two need not add up to
    // campaignsCount.
    if (m.status == MarketingCampaignStatus::active) ++d.activeCount;
    if (m.status == MarketingCampaignStatus::completed) ++d.completedCount;
    // There is no default branch, so the compiler can warn when a new type has no label here.
    switch (m.type) {
      case MarketingCampaignType::newsletter: d.campaignsByType.add(QStringLiteral("Biuletyn / Newsletter"), 1); break;
      case MarketingCampaignType::fundraising: d.campaignsByType.add(QStringLiteral("Zbiórka celowa"), 1); break;
      case MarketingCampaignType::recurringSupport: d.campaignsByType.add(QStringLiteral("Wsparcie stałe"), 1); break;
      case MarketingCampaignType::pastoralEvent:
        d.campaignsByType.add(QStringLiteral("Wydarzenie duszpasterskie"), 1);
        break;
      case MarketingCampaignType::gratitudeReport:
        d.campaignsByType.add(QStringLiteral("Podziękowanie / Raport"), 1);
        break;
    }
  }
  d.campaignsCount = int(campaigns.size());
  d.averageOpenRatePercent = delivered ? openSum / delivered : 0;
  d.averageClickRatePercent = delivered ? clickSum / delivered : 0;
  return d;
}

QCoro::Task<FamilyDemographicAnalyticsData> AnalyticsCalculatorService::calculateDemographicStats(QString parishId) {
  const ParishClause parish = parishClause(parishId);
  // The local date, since the birth dates are read as local dates too; one value serves all
  // members.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  std::function<FamilyDemographicAnalyticsData(Connection &)> work = [parish, today](Connection &c) {
    return computeDemographics(c, parish, today);
  };
  return database_->run<FamilyDemographicAnalyticsData>(std::move(work));
}

QCoro::Task<std::vector<int>> AnalyticsCalculatorService::getAvailableYears(QString parishId) {
  const ParishClause parish = parishClause(parishId);
  std::function<QSet<int>(Connection &)> work = [parish](Connection &c) {
    QSet<int> years;
    try {
      for (const YearTable &t : kYearTables) {
        const QString column = yearDateColumn(t);
        const QueryResult r = c.select(QStringLiteral("SELECT DISTINCT CAST(strftime('%Y', ") + column +
                                           QStringLiteral(", 'unixepoch', 'localtime') AS INTEGER) FROM ") +
                                           QString::fromLatin1(t.table) +
                                           QStringLiteral(" WHERE is_deleted = 0 AND ") + parish.sql +
                                           QStringLiteral(" AND ") + column + QStringLiteral(" IS NOT NULL"),
                                       parish.args);
        // The set merges a year that occurs in several tables into one entry.
        for (int i = 0; i < r.rowCount(); ++i) years.insert(int(integerOf(&r.row(i).at(0))));
      }
    } catch (...) {
      // The years read so far stand.
    }
    return years;
  };
  QSet<int> years;
  try {
    auto running = database_->run<QSet<int>>(std::move(work));
    years = co_await running;
  } catch (...) {
  }
  // Callers get at least one year: when nothing was found or the reading failed, the current local
  // year stands in.
  if (years.isEmpty()) years.insert(platform::system::nowUtc().toLocalTime().date().year());
  std::vector<int> out(years.begin(), years.end());
  // A QSet has no defined order, so the years are sorted here, newest first.
  std::sort(out.begin(), out.end(), std::greater<int>());
  co_return out;
}

MetricComparisonRow AnalyticsCalculatorService::createComparisonRow(
    const std::function<double(const YearMetricSnapshot &)> &value, const QString &label,
    const std::vector<YearMetricSnapshot> &snapshots, const QString &unit, double base) {
  MetricComparisonRow row;
  row.label = label;
  row.unit = unit;
  for (const YearMetricSnapshot &s : snapshots) {
    const double v = value(s);
    row.valuesByYear.set(s.year, v);
    // The change is measured against the base value: base 40 and value 50 give 25 percent. With a
    // base of 0, or a negative one as baptisms less funerals can give, no percentage is stored.
    row.changePercentByYear.set(s.year, base > 0 ? std::optional<double>((v - base) / base * 100.0) : std::nullopt);
  }
  return row;
}

QCoro::Task<ComparativeAnalyticsData> AnalyticsCalculatorService::calculateMultiYearComparison(QString parishId,
                                                                                              std::vector<int> years) {
  // Later steps rely on this order: the first and last entries bound the query, and the first is
  // the base year.
  std::sort(years.begin(), years.end());
  ComparativeAnalyticsData d;
  d.years = years;
  // An empty list still gives a base year, the current one; the rows are then built with labels
  // but without values.
  d.baseYear = years.empty() ? platform::system::nowUtc().toLocalTime().date().year() : years.front();
  if (!years.empty()) {
    // Full calendar years only: one grouped count per table over the span
    // of the compared years, then the years asked for.
    const ParishClause parish = parishClause(parishId);
    // One span covers gaps as well: for 2020 and 2023 the two years between are also counted, then
    // passed over when the snapshots are built.
    const SecRange span{secondsOf(resolveDateRange(years.front(), AnalyticsPeriodType::fullYear)).start,
                        secondsOf(resolveDateRange(years.back(), AnalyticsPeriodType::fullYear)).end};
    using PerYear = std::map<int, std::pair<qint64, double>>;
    std::function<std::vector<PerYear>(Connection &)> work = [parish, span](Connection &c) {
      std::vector<PerYear> out;
      for (const YearTable &t : kYearTables)
        out.push_back(perYear(c, t, parish, span, QLatin1String(t.table) == QLatin1String("offerings")));
      return out;
    };
    auto running = database_->run<std::vector<PerYear>>(std::move(work));
    const std::vector<PerYear> counts = co_await running;
    const auto countOf = [&counts](int table, int year) -> std::pair<qint64, double> {
      // A year without rows has no entry in the map and counts as zeros, so each compared year
      // still gets a snapshot.
      const auto it = counts[table].find(year);
      return it == counts[table].end() ? std::pair<qint64, double>{0, 0.0} : it->second;
    };
    for (int y : years)
      d.snapshots.push_back({y, int(countOf(0, y).first), int(countOf(1, y).first), int(countOf(2, y).first),
                             int(countOf(3, y).first), int(countOf(5, y).first), countOf(4, y).second});
  }
  // These zeros remain the base when no years were given; otherwise the snapshot of the base year
  // replaces them.
  YearMetricSnapshot base{d.baseYear, 0, 0, 0, 0, 0, 0};
  const auto found = std::find_if(d.snapshots.begin(), d.snapshots.end(),
                                  [&](const YearMetricSnapshot &s) { return s.year == d.baseYear; });
  if (found != d.snapshots.end()) base = *found;
  else if (!d.snapshots.empty()) base = d.snapshots.front();

  // Ties a label and a unit to the function that reads the figure from a snapshot. The texts are
  // UTF-8 and are converted when the row is made.
  struct RowDef {
    const char *label;
    const char *unit;
    std::function<double(const YearMetricSnapshot &)> value;
  };
  // The rows appear in this order. The natural growth row is derived, baptisms less funerals, so
  // unlike the counts it can be negative.
  const std::vector<RowDef> defs = {
      {"Liczba Chrztów", "aktów", [](const YearMetricSnapshot &s) { return double(s.baptismsCount); }},
      {"Liczba Ślubów", "aktów", [](const YearMetricSnapshot &s) { return double(s.marriagesCount); }},
      {"Liczba Pogrzebów", "aktów", [](const YearMetricSnapshot &s) { return double(s.funeralsCount); }},
      {"Liczba Bierzmowań", "osób", [](const YearMetricSnapshot &s) { return double(s.confirmationsCount); }},
      {"Przyrost Naturalny Parafii", "bilans",
       [](const YearMetricSnapshot &s) { return double(s.baptismsCount - s.funeralsCount); }},
      {"Zamówione Intencje Mszalne", "intencji", [](const YearMetricSnapshot &s) { return double(s.intentionsCount); }},
      {"Suma Ofiar i Wpływów", "PLN", [](const YearMetricSnapshot &s) { return s.offeringsTotal; }},
  };
  // The same function reads the yearly values and the base, so the change in the base year is 0
  // percent whenever its figure is above 0.
  for (const RowDef &def : defs)
    d.rows.push_back(createComparisonRow(def.value, QString::fromUtf8(def.label), d.snapshots,
                                         QString::fromUtf8(def.unit), def.value(base)));
  co_return d;
}

namespace analytics_rules {

// Relies on Polish female first names usually ending in "a"; the list holds male names that do so
// too. "Anna" gives true, "Kuba" false. With two names in the field only the final letter of the
// whole text counts, and the list matches the whole text only.
bool isGirlName(const QString &firstName) {
  static const QStringList boys = {QStringLiteral("kuba"),  QStringLiteral("jakub"),      QStringLiteral("barnaba"),
                                   QStringLiteral("kosma"), QStringLiteral("bonawentura"), QStringLiteral("jarema")};
  const QString name = firstName.trimmed().toLower();
  return name.endsWith(QLatin1Char('a')) && !boys.contains(name);
}

QString marriageForm(const QString &notes, const QString &place) {
  const QString n = notes.toLower();
  const QString p = place.toLower();
  // Word stems catch the inflected forms, such as "dyspensa" and "dyspensy". This test comes
  // first, so notes that mention both a dispensation and a canonical form give a dispensation.
  if (n.contains(QLatin1String("dyspens")) || n.contains(QLatin1String("mieszan"))) return QStringLiteral("dispensation");
  if (n.contains(QLatin1String("kanoniczn"))) return QStringLiteral("canonical");
  // Uses a QStringLiteral because of the Polish letter, which QLatin1String can't represent. The
  // place is looked at only when the notes have settled nothing.
  if (p.contains(QStringLiteral("tylko kościelny"))) return QStringLiteral("canonical");
  // The fallback, which also covers empty notes and an empty place.
  return QStringLiteral("concordat");
}

// The first match wins, so the order of the tests is part of the rule: a description with both
// "śp." and "rocznic" counts for the dead, though the second word alone would make it a jubilee.
QString intentionCategory(const QString &typeName, const QString &description) {
  const QString t = typeName.toLower();
  const QString d = description.toLower();
  if (t.contains(QStringLiteral("zmarł")) || containsAny(d, {"śp.", "ś.p.", "za zmarł"})) return QStringLiteral("Za zmarłych");
  if (t.contains(QLatin1String("gregor")) || d.contains(QLatin1String("gregorian"))) return QStringLiteral("Gregoriańska");
  if (t.contains(QLatin1String("jubil")) || d.contains(QLatin1String("rocznic")) || d.contains(QLatin1String("urodzin")))
    return QStringLiteral("Jubileuszowa");
  // Only the description is searched here; the type name plays no part in this test.
  if (containsAny(d, {"dziękczyn", "błagal"})) return QStringLiteral("Dziękczynno-błagalna");
  return QStringLiteral("Inne");
}

// Wording about the collection, the pastoral visit or building work outranks the links: an
// offering described as "taca" stays there even when tied to an intention. Of the two links the
// intention is tested before the campaign.
QString offeringCategory(const QString &categoryName, const QString &description, bool hasIntention,
                         bool hasCampaign) {
  const QString c = categoryName.toLower();
  const QString d = description.toLower();
  if (c.contains(QLatin1String("taca")) || d.contains(QLatin1String("taca"))) return QStringLiteral("Taca niedzielna");
  if (c.contains(QStringLiteral("kolęd")) || d.contains(QStringLiteral("kolęd"))) return QStringLiteral("Kolęda duszpasterska");
  if (c.contains(QLatin1String("remont")) || d.contains(QLatin1String("remont")) || d.contains(QLatin1String("inwestycj")))
    return QStringLiteral("Fundusz remontowy");
  if (c.contains(QLatin1String("intencj")) || hasIntention) return QStringLiteral("Intencje mszalne");
  if (c.contains(QStringLiteral("zbiórk")) || c.contains(QLatin1String("caritas")) || hasCampaign)
    return QStringLiteral("Zbiórki celowe / Charytatywne");
  return QStringLiteral("Inne ofiary");
}

// Goes from the stored text to a payment class and from there to its label, so different stored
// methods of one class share one entry.
QString paymentMethod(const QString &method) { return PaymentMethods::classLabel(PaymentMethods::classOfStored(method)); }

QString familyRole(const QString &function, const QString &memberRole) {
  const QString f = function.toLower();
  const QString r = memberRole.toLower();
  // Has to run before the next test: "żonaty" (a married man) contains "żona" (wife) and would
  // otherwise be taken for a wife.
  if (containsAny(f, {"mąż", "ojciec", "głowa", "żonaty"})) return QStringLiteral("Głowa rodziny / Mąż");
  if (containsAny(f, {"żona", "matka", "zamężna"})) return QStringLiteral("Żona / Matka");
  // The member role has to equal "child" as a whole, while the function is searched for parts of
  // words. It is tried only after the spouse tests, so a function naming a parent outweighs this
  // role.
  if (r == QLatin1String("child") || containsAny(f, {"dziecko", "córka", "syn", "kawaler", "panna"}))
    return QStringLiteral("Dziecko");
  return QStringLiteral("Inny domownik");
}

QString ageGroup(int age) {
  if (age <= 18) return QStringLiteral("0-18");
  if (age <= 35) return QStringLiteral("19-35");
  // Exactly 60 falls through to 36-60 and 61 is the first age in "60+". The last return relies on
  // the tests above having taken the ages up to 35 and over 60.
  if (age > 60) return QStringLiteral("60+");
  return QStringLiteral("36-60");
}

QString householdSize(int members) {
  // Takes in 0 as well, so a family without recorded members is shown as one person.
  if (members <= 1) return QStringLiteral("1 osoba");
  if (members == 2) return QStringLiteral("2 osoby");
  // After this test only 3 and 4 are left for the final return.
  if (members >= 5) return QStringLiteral("5+ osób");
  return QStringLiteral("3-4 osoby");
}

int ageOn(const QDate &birth, const QDate &day) {
  int age = day.year() - birth.year();
  // Takes off the year whose birthday hasn't come yet: born on 15 June 2000, a person is 23 on 14
  // June 2024 and 24 the day after.
  if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day())) --age;
  // A birth date later than the given day would make the age negative; it is held at 0 and falls
  // into the youngest group.
  return std::max(age, 0);
}

}  // namespace analytics_rules

}  // namespace sarvel

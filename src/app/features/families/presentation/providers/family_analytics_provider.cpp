/*
 * Turns the live rows of a parish's households and their members into one set of figures, and
 * starts over when either table is written. The provider's body subscribes to both tables, waits
 * if need be for the parish set-up to load, and passes the parish id and the local time on. The
 * computing part works out the month boundaries first, then hands the database a work function
 * that runs both queries and fills the result. The subscription ends with the provider's disposal.
 */
#include "features/families/presentation/providers/family_analytics_provider.h"

#include <ctime>
#include <stdexcept>

#include "data/local/app_database_provider.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/state/provider_future.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::sql::Connection;
using platform::sql::QueryResult;
using platform::state::Ref;

namespace {

// Takes whole and real numbers alike, dropping a real's fraction; null or text reads as 0. So an
// empty flag counts as not set.
qint64 familyCell(const platform::sql::SqlValue &v) {
  return v.isInteger() ? v.integer() : v.isReal() ? qint64(v.real()) : 0;
}

// The year is taken in local time: a birth stored as local midnight of 1 January would fall into
// the year before if read in UTC east of Greenwich. localtime_r fills the caller's own tm, so
// threads share no buffer.
int familyLocalYear(qint64 secs) {
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_year + 1900;
}

QCoro::Task<FamilyAnalyticsData> buildFamilyAnalytics(Ref ref) {
  const auto database = ref.watch(appDatabaseProvider);
  const auto setup = ref.watch(parishSetupNotifierProvider);
  // Both tables recompute the figures; the watch's first delivery is no change.
  auto first = std::make_shared<bool>(true);
  const QStringList tables = {QStringLiteral("families"), QStringLiteral("family_members")};
  // The query returns a constant because only the fact of a change matters. Mounted is tested
  // again in the deferred call, as the provider can be disposed between the two.
  auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watch<int>(
      tables, [](Connection &) { return 0; },
      [first, ref](const int &) {
        if (std::exchange(*first, false) || !ref.mounted()) return;
        ref.defer([ref] {
          if (ref.mounted()) ref.invalidateSelf();
        });
      },
      [](std::exception_ptr) {}));
  // The callback owns a share of the subscription, which keeps it alive after this coroutine has
  // returned.
  ref.onDispose([watching] { watching->cancel(); });
  std::optional<ParishSetupState> state = setup.valueOrNull();
  if (!state && setup.isLoading()) {
    // The parish comes with the set-up state's first load.
    auto loaded = platform::state::firstValue(
        platform::state::detail::settledValuesOf<ParishSetupState>(ref.container(), parishSetupNotifierProvider));
    // The provider may be gone after this wait, so the mounted test comes before any further use
    // of its values.
    state = co_await loaded;
    if (!ref.mounted()) co_return FamilyAnalyticsData{};
  }
  // A set-up that failed to load ends here too, as does one without a parish: the provider then
  // holds an error, not zero figures.
  if (!state || !state->parishConfiguration || state->parishConfiguration->id().isEmpty())
    throw std::runtime_error("Parish ID not found");
  auto computing = computeFamilyAnalytics(database, state->parishConfiguration->id(), platform::system::nowUtc().toLocalTime());
  co_return co_await computing;
}

}  // namespace

// In 2024 a birth year of 2006 gives 18 and "0-18", 1964 gives 60 and "36-60", 1963 gives 61 and
// "60+". A birth year still to come gives a negative age and lands in "0-18".
QString familyAgeBucket(int birthYear, int currentYear) {
  const int age = currentYear - birthYear;
  if (age <= 18) return QStringLiteral("0-18");
  if (age <= 35) return QStringLiteral("19-35");
  if (age > 60) return QStringLiteral("60+");
  return QStringLiteral("36-60");
}

QCoro::Task<FamilyAnalyticsData> computeFamilyAnalytics(std::shared_ptr<platform::sql::Database> database,
                                                        QString parishId, QDateTime now) {
  // Month boundaries in local time, oldest first: the first of each of the
  // twelve months and, after each, the first of the next.
  const QDate current(now.date().year(), now.date().month(), 1);
  std::vector<QDateTime> months;
  std::vector<qint64> ends;
  // For a day in March 2024 this runs from April 2023 to March 2024, and the last end is 1 April
  // 2024. Counting from the first of the month keeps addMonths from shortening a day such as the
  // 31st.
  for (int i = 11; i >= 0; --i) {
    const QDate m = current.addMonths(-i);
    months.emplace_back(m, QTime(0, 0), Qt::LocalTime);
    ends.push_back(QDateTime(m.addMonths(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());
  }
  const int year = now.date().year();
  // Captures plain values only, so the work needs neither the provider nor its ref while it runs.
  std::function<FamilyAnalyticsData(Connection &)> work = [parishId, months, ends, year](Connection &c) {
    FamilyAnalyticsData d;
    // The buckets start at zero so that one without people still appears, and in this order.
    d.ageDistribution = OrderedMap<QString, int>(
        {QStringLiteral("0-18"), QStringLiteral("19-35"), QStringLiteral("36-60"), QStringLiteral("60+"),
         QStringLiteral("Nieznany")},
        0);
    const QueryResult families = c.select(
        QStringLiteral("SELECT attention_required, created_at FROM families WHERE parish_id = ? AND is_deleted = 0"),
        {parishId});
    d.totalFamilies = families.rowCount();
    std::vector<qint64> created;
    for (int i = 0; i < families.rowCount(); ++i) {
      if (familyCell(families.row(i).at(0)) != 0) ++d.familiesNeedingAttention;
      created.push_back(familyCell(families.row(i).at(1)));
    }
    const QueryResult members = c.select(
        QStringLiteral("SELECT function, date_of_birth, is_deceased FROM family_members WHERE is_deleted = 0 AND "
                       "family_id IN (SELECT id FROM families WHERE parish_id = ? AND is_deleted = 0)"),
        {parishId});
    d.totalMembers = members.rowCount();
    for (int i = 0; i < members.rowCount(); ++i) {
      const auto row = members.row(i);
      if (familyCell(row.at(2)) != 0) ++d.deceasedMembers;
      else ++d.livingMembers;
      // The deceased are counted here as well, by the current year, so the buckets add up to
      // totalMembers.
      if (row.at(1).isNull()) d.ageDistribution.add(QStringLiteral("Nieznany"), 1);
      else d.ageDistribution.add(familyAgeBucket(familyLocalYear(familyCell(row.at(1))), year), 1);
      d.functionDistribution.add(row.at(0).isText() ? row.at(0).text() : QString(), 1);
    }
    // A running total, not the month's newcomers: a household created in May counts in May and in
    // the months after it. One created exactly at midnight on the first belongs to the month that
    // begins then.
    for (std::size_t m = 0; m < months.size(); ++m) {
      int count = 0;
      for (qint64 t : created)
        if (t < ends[m]) ++count;
      d.monthlyGrowth.push_back({months[m], count});
    }
    return d;
  };
  auto running = database->run<FamilyAnalyticsData>(std::move(work));
  co_return co_await running;
}

const platform::state::FutureProvider<FamilyAnalyticsData> familyAnalyticsProvider(
    "familyAnalyticsProvider", [](Ref ref) { return buildFamilyAnalytics(std::move(ref)); });

}  // namespace sarvel

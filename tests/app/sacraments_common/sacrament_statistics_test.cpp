/*
 * Checks the counts and recent entries that the repository derives from the sacrament registers,
 * against a real guest database in a temporary folder. A test seeds rows through the fixture's
 * helpers, builds a repository on the same database and awaits its queries; the helpers that
 * unwrap a result also fail the test when it is a failure. The repository remembers the parish it
 * has looked up, so the order of seeding, querying and clearing matters. The expected numbers are
 * chosen so that picking the wrong parish usually changes the count.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <vector>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"
#include "local_time_zone.h"
#include "platform/sql/database.h"
#include "support/db_rows.h"
#include "support/test_support.h"

namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;
using sarvel::Result;
using sarvel::SacramentCounts;
using sarvel::SacramentInfo;
using sarvel::SacramentRepositoryImpl;
using sarvel::SacramentType;
using sarvel::test::await;

namespace {

// Built in local time, so the instant depends on the zone in force when it is called. The default
// of noon keeps a date on the same day in Warsaw time and in UTC.
QDateTime at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Googletest builds a new fixture for each test, so tests share neither rows nor a remembered
// parish. Members are destroyed in reverse order, which keeps the zone in place until the database
// and its folder are gone.
struct SacramentStatisticsTest : ::testing::Test {
  // Warsaw is an hour or two off UTC, so bounds taken in UTC miss the edges.
  sarvel::test::LocalTimeZone zone{"Europe/Warsaw"};
  // Declared before `db` so that the folder outlives the fixture's hold on the database.
  sarvel::test::TempDir documents;
  std::shared_ptr<local::AppDatabase> db;
  // One counter serves every prefix, so ids differ across tables as well: a baptism b-1 is
  // followed by a confirmation c-2.
  int serial = 0;

  // The override has to be set before the open, or the database would not be placed in this test's
  // folder.
  void SetUp() override {
    local::setDocumentsFolderOverride(documents.path());
    db = local::openAppDatabase(QString("guest"));
  }
  // The close is awaited first, so the database is done with its files before the folder override
  // is lifted and the members are destroyed.
  void TearDown() override {
    await(db->close());
    local::setDocumentsFolderOverride({});
  }

  // Waits for the statement to finish, so the next query sees its effect. A test that needs the
  // overlap calls customStatement itself.
  void exec(const QString &sqlText) { await(db->customStatement(sqlText)); }

  void insert(const QString &table, sarvel::test::RowValues values) {
    sarvel::test::insertRow(*db, table, std::move(values));
  }

  // Register rows refer to a parish, so this comes before them; the one test that seeds no parish
  // switches foreign keys off.
  void parish(const QString &id) { insert("parishes", {{"id", id}, {"name", "Parafia " + id}}); }
  // The id is matched against parish ids, and `updated` decides which configuration is the newest.
  // No parish row is needed for the insert itself.
  void configuration(const QString &id, const QDateTime &updated, bool deleted = false) {
    insert("parish_configurations", {{"id", id}, {"name", id}, {"updated_at", updated}, {"is_deleted", deleted}});
  }
  QString nextId(const char *prefix) { return QString("%1-%2").arg(prefix).arg(++serial); }

  void baptism(const QString &parishId, const QDateTime &date, bool deleted = false, const QString &first = "Jan",
               const QString &last = "Kowalski") {
    insert("baptisms", {{"id", nextId("b")}, {"parish_id", parishId}, {"baptism_date", date}, {"is_deleted", deleted},
                        {"baptized_first_name", first}, {"baptized_last_name", last}});
  }
  void confirmation(const QString &parishId, const QDateTime &date, bool deleted = false) {
    insert("confirmations", {{"id", nextId("c")}, {"parish_id", parishId}, {"date_of_confirmation", date},
                             {"is_deleted", deleted}, {"first_name", "Anna"}, {"last_name", "Nowak"}});
  }
  // An omitted place is passed on as a default SqlValue, which the recent entries show as a title
  // with nothing after the dash.
  void marriage(const QString &parishId, const QDateTime &date, sql::SqlValue place = {}, bool deleted = false) {
    insert("marriages", {{"id", nextId("m")}, {"parish_id", parishId}, {"date_of_marriage", date},
                         {"place_of_marriage", place}, {"is_deleted", deleted}});
  }
  void funeral(const QString &parishId, const QDateTime &date, bool deleted = false) {
    insert("funerals", {{"id", nextId("f")}, {"parish_id", parishId}, {"funeral_date", date}, {"is_deleted", deleted},
                        {"deceased_first_name", "Józef"}, {"deceased_last_name", "Wiśniewski"}});
  }

  // A failure is reported with its message and then becomes -1, a number no real count can equal,
  // so the caller's comparison fails too.
  static int count(const Result<int> &r) {
    EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.failure().message().toStdString() : "");
    return r.isSuccess() ? r.value() : -1;
  }
  int monthly(SacramentRepositoryImpl &repo, SacramentType type, int year, int month) {
    return count(await(repo.getMonthlySacramentCount(type, year, month)));
  }
  // On failure the caller gets default counts and goes on; the test has already been marked as
  // failed here.
  SacramentCounts yearly(SacramentRepositoryImpl &repo, int year) {
    auto r = await(repo.getYearlySacramentCounts(year));
    EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.failure().message().toStdString() : "");
    return r.isSuccess() ? r.value() : SacramentCounts();
  }
  // Asks for ten, more than the repository hands out, and keeps the order in which the entries
  // came back.
  QStringList recentTitles(SacramentRepositoryImpl &repo, SacramentType type) {
    auto r = await(repo.getRecentSacraments(type, 10));
    EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.failure().message().toStdString() : "");
    QStringList titles;
    if (r.isSuccess())
      for (const auto &info : r.value()) titles << info.title;
    return titles;
  }
};

}  // namespace

// Rows sit on the last second and the first instant around each boundary. Midnight of 1 January
// 2025 in Warsaw is 23:00 UTC on 31 December 2024, so bounds taken in UTC would put that row in
// the wrong year.
TEST_F(SacramentStatisticsTest, PeriodsAreLocalYearsAndMonthsWithBothEndsIncluded) {
  parish("p");
  baptism("p", at(2024, 12, 31, 23, 59, 59));
  baptism("p", at(2025, 1, 1, 0, 0, 0));
  baptism("p", at(2024, 12, 1, 0, 0, 0));
  baptism("p", at(2024, 11, 30, 23, 59, 59));
  baptism("p", at(2024, 1, 1, 0, 0, 0));
  baptism("p", at(2024, 6, 1), /*deleted=*/true);
  confirmation("p", at(2024, 5, 12));
  confirmation("p", at(2024, 5, 13), true);
  marriage("p", at(2024, 8, 3), QString("Kraków"));
  funeral("p", at(2024, 2, 2));
  funeral("p", at(2023, 12, 31, 23, 59, 59));

  SacramentRepositoryImpl repo(db);
  const auto counts = yearly(repo, 2024);
  // The comparison covers the order of the entries too. Five live baptisms less the one in 2025
  // leave 4, and the first communions are nine tenths of that, 3.6, rounded to 4.
  const std::vector<SacramentCounts::Entry> expected = {{SacramentType::baptism, 4},
                                                        {SacramentType::confirmation, 1},
                                                        {SacramentType::marriage, 1},
                                                        {SacramentType::funeral, 1},
                                                        {SacramentType::firstCommunion, 4}};
  EXPECT_EQ(counts.entries(), expected);
  EXPECT_EQ(yearly(repo, 2025).value(SacramentType::baptism), 1);

  // The first instant and the last second of December both count; the row one second before the
  // month belongs to November.
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 12), 2);
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 11), 1);
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2025, 1), 1);
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 1), 1);
  EXPECT_EQ(monthly(repo, SacramentType::confirmation, 2024, 5), 1);
  EXPECT_EQ(monthly(repo, SacramentType::marriage, 2024, 8), 1);
  EXPECT_EQ(monthly(repo, SacramentType::funeral, 2023, 12), 1);
  EXPECT_EQ(monthly(repo, SacramentType::funeral, 2024, 12), 0);
}

TEST_F(SacramentStatisticsTest, FirstCommunionsAreNineTenthsOfTheBaptismsAndOnlyInMay) {
  parish("p");
  struct Year {
    int year;
    int baptisms;
    int firstCommunions;
  };
  // Halves round up: 15 baptisms give 13.5 and so 14, and 5 give 4.5 and so 5, where rounding to
  // even would give 4. 7 give 6.3 and so 6.
  const std::vector<Year> years = {{2021, 10, 9}, {2022, 15, 14}, {2023, 7, 6}, {2024, 5, 5}, {2025, 0, 0}};
  for (const auto &y : years)
    for (int i = 0; i < y.baptisms; ++i) baptism("p", at(y.year, 5, 1 + i));
  baptism("p", at(2024, 4, 10));
  // Entries of the first-communion register itself are never read.
  for (int i = 0; i < 3; ++i)
    insert("first_communions", {{"id", nextId("fc")}, {"parish_id", "p"}, {"communion_date", at(2025, 5, 10)}});

  SacramentRepositoryImpl repo(db);
  for (const auto &y : years) {
    EXPECT_EQ(monthly(repo, SacramentType::firstCommunion, y.year, 5), y.firstCommunions) << y.year;
    // 2024 has an April baptism on top of its five in May, so its yearly figure has a different
    // base and is checked separately below.
    if (y.year != 2024) {
      EXPECT_EQ(yearly(repo, y.year).value(SacramentType::firstCommunion), y.firstCommunions) << y.year;
    }
  }
  EXPECT_EQ(yearly(repo, 2024).value(SacramentType::firstCommunion), 5);  // 6 baptisms give 5.4
  // April holds one baptism, and nine tenths of it would round to 1, so the zero comes from the
  // month and not from a lack of rows.
  EXPECT_EQ(monthly(repo, SacramentType::firstCommunion, 2024, 4), 0);
  EXPECT_EQ(monthly(repo, SacramentType::firstCommunion, 2024, 6), 0);
}

TEST_F(SacramentStatisticsTest, ParishIsTheNewestLiveConfigurationAndUnassignedRowsCountForIt) {
  for (const char *id : {"p1", "p2", "old", ""}) parish(id);
  configuration("old", at(2024, 1, 1));
  configuration("p1", at(2024, 6, 1));
  // The latest date of all, so this one would win if deleted configurations were not passed over.
  // That leaves p1, whose June date beats the January one of "old".
  configuration("gone", at(2025, 1, 1), /*deleted=*/true);
  baptism("p1", at(2024, 3, 1), false, "Adam", "Pierwszy");
  baptism("", at(2024, 3, 2), false, "Ewa", "Bez");
  baptism("p2", at(2024, 3, 3), false, "Obcy", "Inny");
  baptism("p1", at(2024, 3, 4), true, "Usunięty", "Wpis");

  SacramentRepositoryImpl repo(db);
  // Adam's row and the unassigned one count; the row of p2 and the deleted row of p1 do not.
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 3), 2);
  EXPECT_EQ(recentTitles(repo, SacramentType::baptism), QStringList({"Chrzest - Ewa Bez", "Chrzest - Adam Pierwszy"}));
}

// The parishes hold different numbers of rows, so the result tells them apart: 1 means a was
// chosen, 2 would mean b, and 3 no filter at all.
TEST_F(SacramentStatisticsTest, WithoutConfigurationTheFirstParishRowDecides) {
  parish("a");
  parish("b");
  baptism("a", at(2024, 3, 1));
  baptism("b", at(2024, 3, 2));
  baptism("b", at(2024, 3, 3));
  SacramentRepositoryImpl repo(db);
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 3), 1);
}

TEST_F(SacramentStatisticsTest, WithoutAnyParishEveryLiveRowCounts) {
  // The baptisms below name parishes that have no row, which enforced foreign keys would reject.
  // SQLite keeps this setting per connection, so it must be run on the database under test.
  exec("PRAGMA foreign_keys = OFF");
  baptism("a", at(2024, 3, 1));
  baptism("b", at(2024, 3, 2));
  baptism("b", at(2024, 3, 3), true);
  SacramentRepositoryImpl repo(db);
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 3), 2);
  EXPECT_EQ(yearly(repo, 2024).value(SacramentType::baptism), 2);
}

// The count reveals which parish a query used: 2 for p1, 1 for p2.
TEST_F(SacramentStatisticsTest, ConcurrentQueriesShareOneLookupThatIsRememberedUntilCleared) {
  parish("p1");
  parish("p2");
  configuration("p1", at(2024, 1, 1));
  configuration("p2", at(2023, 1, 1));
  baptism("p1", at(2024, 3, 1));
  baptism("p1", at(2024, 3, 2));
  baptism("p2", at(2024, 3, 3));
  SacramentRepositoryImpl repo(db);

  // The first query's lookup is queued before p2 becomes the newest
  // configuration; a second query started after that joins the same lookup.
  auto first = repo.getMonthlySacramentCount(SacramentType::baptism, 2024, 3);
  // Deliberately not awaited yet: waiting here could let the first lookup finish, and the second
  // query would then use the remembered parish instead of joining a lookup in progress.
  auto switching = db->customStatement("UPDATE parish_configurations SET updated_at = 2000000000 WHERE id = 'p2'");
  // A lookup of its own would be queued behind the update, find p2 and give 1, so the expected 2
  // shows that the first lookup was shared.
  auto second = repo.getMonthlySacramentCount(SacramentType::baptism, 2024, 3);
  EXPECT_EQ(count(await(std::move(first))), 2);
  EXPECT_EQ(count(await(std::move(second))), 2);
  await(std::move(switching));

  // Remembered: the switch is not seen until the cache is cleared.
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 3), 2);
  // The next query has to look the parish up again and now finds p2, with its single baptism.
  repo.clearCachedParishId();
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 3), 1);
}

TEST_F(SacramentStatisticsTest, ALookupOverlappingAClearingIsNotRemembered) {
  parish("p1");
  parish("p2");
  configuration("p1", at(2024, 1, 1));
  baptism("p1", at(2024, 3, 1));
  baptism("p2", at(2024, 3, 2));
  baptism("p2", at(2024, 3, 3));
  SacramentRepositoryImpl repo(db);

  // Left unawaited so that the clearing below falls while the lookup is still under way. The query
  // itself still finishes with the parish it found, p1.
  auto first = repo.getMonthlySacramentCount(SacramentType::baptism, 2024, 3);
  repo.clearCachedParishId();
  EXPECT_EQ(count(await(std::move(first))), 1);
  // Added only after the first query is done, so that one could find no other configuration than
  // p1. Had its parish been remembered, the next count would be 1 instead of 2.
  configuration("p2", at(2025, 1, 1));
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 3), 2);
}

TEST_F(SacramentStatisticsTest, RecentEntriesAreTheThreeNewestWithPolishTitles) {
  parish("p");
  configuration("p", at(2024, 1, 1));
  baptism("p", at(2024, 1, 5), false, "Adam", "A");
  baptism("p", at(2024, 4, 5), false, "Dawid", "D");
  baptism("p", at(2024, 2, 5), false, "Bartek", "B");
  baptism("p", at(2024, 3, 5), false, "Cezary", "C");
  baptism("p", at(2024, 5, 5), true, "Usunięty", "U");
  confirmation("p", at(2024, 5, 12));
  marriage("p", at(2024, 6, 1), QString("Kościół św. Anny"));
  marriage("p", at(2024, 7, 1));
  funeral("p", at(2024, 2, 2));

  SacramentRepositoryImpl repo(db);
  auto baptisms = await(repo.getRecentSacraments(SacramentType::baptism, 10));
  ASSERT_TRUE(baptisms.isSuccess());
  // Ten were asked for, yet three come back: January is the oldest live row and drops out, and the
  // deleted May row takes no place among them.
  ASSERT_EQ(baptisms.value().size(), 3);
  const SacramentInfo newest = baptisms.value().front();
  EXPECT_EQ(newest.type, SacramentType::baptism);
  EXPECT_EQ(newest.date, at(2024, 4, 5));
  EXPECT_TRUE(newest.id.startsWith("b-"));
  QStringList titles;
  for (const auto &info : baptisms.value()) titles << info.title;
  EXPECT_EQ(titles, QStringList({"Chrzest - Dawid D", "Chrzest - Cezary C", "Chrzest - Bartek B"}));

  EXPECT_EQ(recentTitles(repo, SacramentType::confirmation), QStringList({"Bierzmowanie - Anna Nowak"}));
  // The July marriage has no place and still comes first, since the date alone sets the order
  // here; its title keeps the dash and the space.
  EXPECT_EQ(recentTitles(repo, SacramentType::marriage), QStringList({"Ślub - ", "Ślub - Kościół św. Anny"}));
  EXPECT_EQ(recentTitles(repo, SacramentType::funeral), QStringList({"Pogrzeb - Józef Wiśniewski"}));
  // An empty list and still a success, as recentTitles also checks, even though there are live
  // baptisms from which counts are derived.
  EXPECT_EQ(recentTitles(repo, SacramentType::firstCommunion), QStringList());
}

// The parish is remembered before any table is renamed, so the first failures come from the
// register queries and not from the lookup.
TEST_F(SacramentStatisticsTest, ErrorsBecomeFailuresAndKeepTheRememberedParish) {
  parish("p");
  configuration("p", at(2024, 1, 1));
  baptism("p", at(2024, 5, 1));
  SacramentRepositoryImpl repo(db);
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 5), 1);  // the parish is now remembered

  // A table gone from under the queries (renamed: the connection ignores drops).
  exec("ALTER TABLE funerals RENAME TO funerals_gone");
  const auto yearlyResult = await(repo.getYearlySacramentCounts(2024));
  ASSERT_TRUE(yearlyResult.isFailure());
  // One missing register fails the whole yearly result, and as a ServerFailure, whereas the
  // monthly and recent queries below report a DatabaseFailure.
  EXPECT_TRUE(yearlyResult.failure().is<sarvel::ServerFailure>());
  EXPECT_TRUE(yearlyResult.failure().message().startsWith("Failed to get yearly sacrament counts: "));
  EXPECT_TRUE(yearlyResult.failure().message().contains("no such table: funerals"));
  const auto monthlyResult = await(repo.getMonthlySacramentCount(SacramentType::funeral, 2024, 5));
  ASSERT_TRUE(monthlyResult.isFailure());
  EXPECT_TRUE(monthlyResult.failure().is<sarvel::DatabaseFailure>());
  EXPECT_TRUE(monthlyResult.failure().message().startsWith("Failed to get monthly sacrament count: no such table"));
  const auto recentResult = await(repo.getRecentSacraments(SacramentType::funeral, 3));
  ASSERT_TRUE(recentResult.isFailure());
  EXPECT_TRUE(recentResult.failure().is<sarvel::DatabaseFailure>());
  EXPECT_TRUE(recentResult.failure().message().startsWith("Failed to get recent sacraments: no such table"));

  // The parish lookup is not needed again while it is remembered...
  exec("ALTER TABLE parish_configurations RENAME TO parish_configurations_gone");
  // Also shows that the failed funeral queries did not make the repository forget the parish: a
  // new lookup would hit the renamed table.
  EXPECT_EQ(monthly(repo, SacramentType::baptism, 2024, 5), 1);
  // ...and once forgotten, its failure is the operation's failure, also for
  // the first communions derived from the May baptisms.
  repo.clearCachedParishId();
  const auto lookupFailed = await(repo.getMonthlySacramentCount(SacramentType::firstCommunion, 2024, 5));
  ASSERT_TRUE(lookupFailed.isFailure());
  EXPECT_TRUE(lookupFailed.failure().is<sarvel::DatabaseFailure>());
  EXPECT_TRUE(lookupFailed.failure().message().startsWith(
      "Failed to get monthly sacrament count: no such table: parish_configurations"));
  // Recent entries depend on the lookup as well, so they fail although the baptisms table is
  // intact.
  EXPECT_TRUE(await(repo.getRecentSacraments(SacramentType::baptism, 3)).isFailure());
}

/*
 * Runs the audit log repository against a real local database and checks the labels that turn
 * stored keys, values, tables and actions into Polish. Repository tests write rows straight into
 * audit_logs through addLog, then read them back through getLogs, getTotalCount or
 * getRecordHistory, so the SQL itself is exercised. The custom event test goes the other way: it
 * writes through the repository and inspects the raw columns. The label tests at the end need no
 * database.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/audit_logs/domain/utils/audit_field_translator.h"
#include "support/db_rows.h"
#include "support/real_database.h"

namespace sarvel {
namespace {

using test::await;
using test::insertRow;

class AuditLogRepositoryTest : public ::testing::Test {
 protected:
  // Declared before repo because members are built in order and repo is constructed from real.db.
  // Swapping the two would hand the repository a database that does not exist yet.
  test::RealDatabase real;
  AuditLogRepositoryImpl repo{real.db};

  // The email is stored in mixed case so that a lower-case search has something to prove. An
  // absent old or new value becomes SQL NULL, not an empty text. With the default recordId every
  // row belongs to the same record.
  void addLog(const QString &id, const QString &parish, const QString &action, const QString &table,
              const QDateTime &at, std::optional<QString> oldValues = std::nullopt,
              std::optional<QString> newValues = std::nullopt, const QString &recordId = QStringLiteral("rec-1")) {
    insertRow(*real.db, QStringLiteral("audit_logs"),
              {{"id", id},
               {"parish_id", parish},
               {"user_id", QStringLiteral("u1")},
               {"user_email", QStringLiteral("Ks.Jan@Parafia.pl")},
               {"action", action},
               {"affected_table", table},
               {"record_id", recordId},
               {"old_values", oldValues ? platform::sql::SqlValue(*oldValues) : platform::sql::SqlValue(nullptr)},
               {"new_values", newValues ? platform::sql::SqlValue(*newValues) : platform::sql::SqlValue(nullptr)},
               {"created_at", at}});
  }
  // Keeps the order in which the repository returned the entries, so comparing the list checks
  // sorting as well as filtering.
  QStringList ids(const AuditLogQuery &q, int limit = 50, int offset = 0) {
    QStringList out;
    for (const auto &e : await(repo.getLogs(q, limit, offset))) out << e.id;
    return out;
  }
};

QDateTime localAt(int y, int m, int d, int h, int min, int s) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

TEST_F(AuditLogRepositoryTest, FiltersByParishTableActionDayAndSearch) {
  // The four rows sit on the edges of 10 March: a at its first second, b at its last, c one second
  // after and d one second before. An off-by-one in the day filter would let c or d in or push a
  // or b out.
  addLog("a", "p1", "create", "baptisms", localAt(2025, 3, 10, 0, 0, 0), std::nullopt, R"({"name":"Żak_Jan"})");
  addLog("b", "p2", "update", "baptisms", localAt(2025, 3, 10, 23, 59, 59));
  addLog("c", "", "delete", "funerals", localAt(2025, 3, 11, 0, 0, 0));
  addLog("d", "p1", "update", "marriages", localAt(2025, 3, 9, 23, 59, 59), R"({"note":"100% pewne"})");

  AuditLogQuery all;
  EXPECT_EQ(ids(all), QStringList({"c", "b", "a", "d"})) << "no parish: every parish, newest first";
  AuditLogQuery p1;
  p1.parishId = QStringLiteral("p1");
  EXPECT_EQ(ids(p1), QStringList({"c", "a", "d"})) << "a row without a parish shows under every parish";
  EXPECT_EQ(await(repo.getTotalCount(p1)), 3);

  AuditLogQuery emptyFilters;
  // The filters are set here but hold a null string, which has to act like no filter. Comparing
  // the column with an empty text would return no rows.
  emptyFilters.tableFilter = QString();
  emptyFilters.actionFilter = QString();
  EXPECT_EQ(ids(emptyFilters).size(), 4);

  AuditLogQuery table;
  table.tableFilter = QStringLiteral("baptisms");
  table.actionFilter = QStringLiteral("update");
  EXPECT_EQ(ids(table), QStringList({"b"}));

  AuditLogQuery day;
  day.startDate = QDate(2025, 3, 10);
  day.endDate = QDate(2025, 3, 10);
  EXPECT_EQ(ids(day), QStringList({"b", "a"})) << "the whole local day, 00:00:00 to 23:59:59";
  EXPECT_EQ(await(repo.getTotalCount(day)), 2);

  AuditLogQuery search;
  search.searchText = QStringLiteral("  ks.jan@  ");
  EXPECT_EQ(ids(search).size(), 4) << "trimmed, compared in lower case";
  // The emails do not match: "ks.jan" has two characters between k and jan, while the pattern
  // allows one. Row a matches through Żak_Jan in its new values.
  search.searchText = QStringLiteral("k_jan");
  EXPECT_EQ(ids(search), QStringList({"a"})) << "an underscore stays a wildcard";
  search.searchText = QStringLiteral("100%");
  EXPECT_EQ(ids(search), QStringList({"d"}));
  search.searchText = QStringLiteral("   ");
  EXPECT_EQ(ids(search).size(), 4) << "blanks apply no search";
}

TEST_F(AuditLogRepositoryTest, PagesInStableOrderAndBindsTheText) {
  const QDateTime same = localAt(2025, 1, 1, 12, 0, 0);
  // Inserted out of id order at one shared time, so neither the time nor the insertion order can
  // give the expected sequence. Without the id as a second sort key, rows could repeat or go
  // missing between pages.
  for (const char *id : {"e1", "e3", "e2", "e5", "e4"}) addLog(id, "p1", "update", "baptisms", same);
  EXPECT_EQ(ids({}, 2, 0), QStringList({"e5", "e4"})) << "equal times come by descending id";
  EXPECT_EQ(ids({}, 2, 2), QStringList({"e3", "e2"}));
  EXPECT_EQ(ids({}, 2, 4), QStringList({"e1"}));

  AuditLogQuery hostile;
  hostile.searchText = QStringLiteral("') OR 1=1; DROP TABLE audit_logs; --");
  hostile.tableFilter = QStringLiteral("x' OR '1'='1");
  // The quotes stay part of the searched text, so nothing matches; the count below shows the five
  // rows are still there.
  EXPECT_TRUE(ids(hostile).isEmpty());
  EXPECT_EQ(real.count(QStringLiteral("audit_logs")), 5);
}

TEST_F(AuditLogRepositoryTest, DecodesOnlyJsonObjectsAndKeepsTheStoredText) {
  addLog("x", "p1", "update", "baptisms", localAt(2025, 1, 1, 0, 0, 0), R"([1,2])", R"({"a":1})");
  addLog("y", "p1", "update", "baptisms", localAt(2025, 1, 2, 0, 0, 0), "null", "{broken");
  addLog("z", "p1", "update", "baptisms", localAt(2025, 1, 3, 0, 0, 0), "   ", std::nullopt);
  // Newest first, hence z, y, x in the bindings below.
  const auto entries = await(repo.getLogs({}, 10));
  ASSERT_EQ(entries.size(), 3u);
  const auto &z = entries[0], &y = entries[1], &x = entries[2];
  // An array is valid JSON but not an object, so the decoded value stays empty while the text is
  // kept for display.
  EXPECT_FALSE(x.oldValues);
  EXPECT_EQ(x.oldValuesJson, QStringLiteral("[1,2]"));
  ASSERT_TRUE(x.newValues);
  EXPECT_EQ((*x.newValues)["a"], 1);
  EXPECT_FALSE(y.oldValues);
  EXPECT_FALSE(y.newValues);
  EXPECT_EQ(y.newValuesJson, QStringLiteral("{broken"));
  EXPECT_FALSE(z.oldValues);
  EXPECT_EQ(x.createdAt, localAt(2025, 1, 1, 0, 0, 0));
}

TEST_F(AuditLogRepositoryTest, HistoryOfOneRecordIgnoresParishAndKeepsTen) {
  // Rows h00 to h11 lie a minute apart and alternate between p9 and p1. Ten are kept, so h11 comes
  // first, h02 last, and h01 and h00 fall away.
  for (int i = 0; i < 12; ++i)
    addLog(QStringLiteral("h%1").arg(i, 2, 10, QLatin1Char('0')), i % 2 ? "p1" : "p9", "update", "baptisms",
           localAt(2025, 1, 1, 0, i, 0));
  // Same record id, another table and the newest time: it would take the first place if the
  // history matched on the id alone.
  addLog("other", "p1", "update", "funerals", localAt(2025, 2, 1, 0, 0, 0));
  const auto history = await(repo.getRecordHistory(QStringLiteral("baptisms"), QStringLiteral("rec-1")));
  ASSERT_EQ(history.size(), 10u);
  EXPECT_EQ(history.front().id, QStringLiteral("h11"));
  EXPECT_EQ(history.back().id, QStringLiteral("h02"));
}

TEST_F(AuditLogRepositoryTest, CustomEventBeforeTheClientIsLocalUser) {
  Json metadata = Json::object();
  metadata["filename"] = "skan.png";
  Json values = Json::object();
  values["baptismNumber"] = "12/2024";
  await(repo.logCustomEvent(QStringLiteral("rollback"), QStringLiteral("baptisms"), metadata, QStringLiteral("p1"),
                            QStringLiteral("rec-7"), values));
  // The column order here fixes the indexes used below: 0 is user_id, 5 old_values, 7 metadata.
  const auto rows = await(real.db->customSelect(
      "SELECT user_id, user_email, action, affected_table, record_id, old_values, new_values, metadata FROM audit_logs"));
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.row(0).at(0).text(), QStringLiteral("local-user"));
  EXPECT_TRUE(rows.row(0).at(1).isNull());
  EXPECT_EQ(rows.row(0).at(4).text(), QStringLiteral("rec-7"));
  EXPECT_TRUE(rows.row(0).at(5).isNull());
  EXPECT_EQ(rows.row(0).at(6).text(), QStringLiteral(R"({"baptismNumber":"12/2024"})"));
  EXPECT_EQ(rows.row(0).at(7).text(), QStringLiteral(R"({"filename":"skan.png"})"));
}

TEST(AuditFieldTranslator, LabelsKeysAndValues) {
  // Both spellings of a known key share one label. Unknown keys are split at underscores or before
  // each capital, which is why HTML comes out as single letters. "Notes" shows that the lookup is
  // case-sensitive, and "___" that a key with no words left is returned unchanged.
  const std::vector<std::pair<QString, QString>> keys = {
      {"baptismNumber", "Nr aktu chrztu"},  {"baptism_number", "Nr aktu chrztu"},
      {"groomFirstName", "Imię męża"},      {"cemetery", "Nazwa cmentarza"},
      {"___", "___"},                       {"plebania", "Plebania"},
      {"some_new_field", "Some new field"}, {"extraHTMLKey", "Extra H T M L Key"},
      {"Notes", "Notes"},                   {"notes", "Uwagi / Notatki"}};
  for (const auto &[key, label] : keys) EXPECT_EQ(AuditFieldTranslator::translate(key), label) << key.toStdString();

  EXPECT_EQ(AuditFieldTranslator::formatValue(Json()), QStringLiteral("—"));
  EXPECT_EQ(AuditFieldTranslator::formatValue(Json("   ")), QStringLiteral("—"));
  // Blanks decide only whether a value counts as empty; a text with content keeps its spaces. Zero
  // and false are real values and must not turn into the dash.
  EXPECT_EQ(AuditFieldTranslator::formatValue(Json(" a ")), QStringLiteral(" a "));
  EXPECT_EQ(AuditFieldTranslator::formatValue(Json(0)), QStringLiteral("0"));
  EXPECT_EQ(AuditFieldTranslator::formatValue(Json(false)), QStringLiteral("Nie"));
  EXPECT_EQ(AuditFieldTranslator::formatValue(Json(true)), QStringLiteral("Tak"));
}

TEST(AuditLogEntryLabels, TablesAndActionsInPolishElseAsStored) {
  AuditLogEntry e;
  // Table and action are found whatever their case, unlike the field keys above.
  e.affectedTable = QStringLiteral("Baptisms");
  e.action = QStringLiteral("ROLLBACK");
  EXPECT_EQ(e.tableLabel(), QStringLiteral("Księga Chrztów"));
  EXPECT_EQ(e.actionLabel(), QStringLiteral("Przywrócono wersję (Cofnięto)"));
  e.affectedTable = QStringLiteral("uploaded_scans");
  e.action = QStringLiteral("scan_download_authenticated");
  EXPECT_EQ(e.tableLabel(), QStringLiteral("uploaded_scans"));
  EXPECT_EQ(e.actionLabel(), QStringLiteral("scan_download_authenticated"));
}

}  // namespace
}  // namespace sarvel

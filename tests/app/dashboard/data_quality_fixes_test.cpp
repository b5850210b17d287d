// Writing the review's corrections: each an ordinary local edit, queued and
// audited, committed with its entries or not at all.

#include <gtest/gtest.h>

#include "app/dashboard/data_quality_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The service is built from local.db, so local must stay declared before it. Each test gets a new
// fixture and thus a new database.
class DataQualityFixes : public ::testing::Test {
 protected:
  DataQualityDatabase local;
  DataQualityService service{local.db};

  // f1 carries two findings, the lower-case name and the city without its accent, and starts
  // synced at revision 3. f2 carries one finding and is given no revision, which counts as 0.
  void SetUp() override {
    local.add("families", {{"id", QStringLiteral("f1")},
                           {"family_name", QStringLiteral("kowalscy")},
                           {"address_city", QStringLiteral("Krakow")},
                           {"revision", qint64(3)},
                           {"is_synced", qint64(1)}});
    local.add("families", {{"id", QStringLiteral("f2")}, {"family_name", QStringLiteral("nowakowie")}});
  }
  // The column name is joined into the statement because SQL cannot bind identifiers; the id is
  // bound. The result is text, so numbers are compared as strings such as "5".
  QString family(const QString &id, const char *column) const {
    return local.value(QStringLiteral("SELECT ") + QString::fromLatin1(column) + QStringLiteral(" FROM families WHERE id = ?"),
                       {id});
  }
  int outbox(const QString &table) const {
    return local.count(QStringLiteral("sync_outbox"), QStringLiteral("table_name = '") + table + u'\'');
  }
};

TEST_F(DataQualityFixes, ABatchWritesWhatItSaysRaisesRevisionsAndQueuesAndAuditsEachRecord) {
  const auto report = local.scan();
  ASSERT_EQ(idsOf(report), QStringList({"family_city_f1", "family_name_f1", "family_name_f2"}));
  // The result counts fixes, not records: two for f1 and one for f2.
  EXPECT_EQ(await(service.applyAllAutoFixes(report.issues)), 3);
  EXPECT_EQ(family("f1", "address_city"), QStringLiteral("Kraków"));
  EXPECT_EQ(family("f1", "family_name"), QStringLiteral("Kowalscy"));
  EXPECT_EQ(family("f2", "family_name"), QStringLiteral("Nowakowie"));
  // Two fixes of f1, each a revision; one pending outbox entry per record.
  EXPECT_EQ(family("f1", "revision"), QStringLiteral("5"));
  // The record was stored as synced; the local edit takes that mark away.
  EXPECT_EQ(family("f1", "is_synced"), QStringLiteral("0"));
  EXPECT_EQ(family("f2", "revision"), QStringLiteral("1"));
  EXPECT_EQ(outbox("families"), 2);
  // The single entry for f1 holds the row after both fixes, which is why the new name and the new
  // city are both expected in it. Its keys are the column names, without SQLite's rowid.
  const QString payload = local.value(QStringLiteral("SELECT payload_json FROM sync_outbox WHERE record_id = 'f1'"));
  const Json json = Json::parse(payload.toStdString());
  EXPECT_EQ(json.value("family_name", ""), "Kowalscy");
  EXPECT_EQ(json.value("address_city", ""), "Kraków");
  EXPECT_EQ(json.value("parish_id", ""), "p1");
  EXPECT_FALSE(json.contains("rowid"));
  EXPECT_FALSE(json.contains("familyName"));
  // The audit log has one line per fix, so three here against two outbox entries.
  EXPECT_EQ(local.count(QStringLiteral("audit_logs"), QStringLiteral("affected_table = 'families' AND action = 'update'")), 3);
  EXPECT_TRUE(local.scan().issues.isEmpty());
}

// A fix is written only while its field still holds the value the scan saw. The comparison is made
// per field, so an edit of one field does not block the repair of another in the same record.
TEST_F(DataQualityFixes, ARepairWritesOnlyItsFieldAndNothingOverAnEditMadeSinceTheScan) {
  const auto report = local.scan();
  // Edited at the desk after the scan: f1's notes and its city, f2's name.
  local.exec(QStringLiteral("UPDATE families SET notes = 'po kolędzie', address_city = 'Kraków-Podgórze' WHERE id = 'f1'"));
  local.exec(QStringLiteral("UPDATE families SET family_name = 'Nowakowie-Kowalscy' WHERE id = 'f2'"));
  const auto city = findIssue(report, "family_city_f1");
  ASSERT_TRUE(city);
  // A single fix on a changed field throws, and the revision stays at 3, so nothing was written
  // before the refusal.
  EXPECT_THROW(await(service.applyManualFix(*city, QString::fromUtf8("Kraków"))), DataQualityFixRefused);
  EXPECT_EQ(family("f1", "address_city"), QStringLiteral("Kraków-Podgórze")) << "the newer edit stays";
  EXPECT_EQ(family("f1", "revision"), QStringLiteral("3"));

  // The batch repairs what is still as scanned and leaves the rest.
  await(service.applyAllAutoFixes(report.issues));
  // The batch passes over changed fields without throwing. f1's name is still repaired although
  // its city was edited, and f2's new name stays.
  EXPECT_EQ(family("f1", "family_name"), QStringLiteral("Kowalscy"));
  EXPECT_EQ(family("f1", "notes"), QString::fromUtf8("po kolędzie")) << "only the repaired field is written";
  EXPECT_EQ(family("f1", "address_city"), QStringLiteral("Kraków-Podgórze"));
  EXPECT_EQ(family("f2", "family_name"), QStringLiteral("Nowakowie-Kowalscy"));
}

TEST_F(DataQualityFixes, AFailingFixLeavesNothingOfItsBatch) {
  // The trigger aborts updates of f2 only, so f1's two fixes could succeed on their own and must
  // be undone with the batch.
  local.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON families WHEN NEW.id = 'f2' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const auto report = local.scan();
  EXPECT_ANY_THROW(await(service.applyAllAutoFixes(report.issues)));
  EXPECT_EQ(family("f1", "address_city"), QStringLiteral("Krakow"));
  EXPECT_EQ(family("f1", "revision"), QStringLiteral("3"));
  // Queue entries and audit lines belong to the same transaction as the rows; one that outlived
  // the rollback would report an edit that never happened.
  EXPECT_EQ(outbox("families"), 0);
  EXPECT_EQ(local.count(QStringLiteral("audit_logs")), 0);
}

TEST_F(DataQualityFixes, NothingToFixWritesNothingAndDuplicatesAndModelProposalsStayOut) {
  EXPECT_EQ(await(service.applyAllAutoFixes({})), 0);
  auto report = local.scan();
  // With the flag set on each finding, the batch has nothing it may apply from the scan itself.
  for (auto &issue : report.issues) issue.fromAssistant = true;
  DataQualityIssue dup = report.issues[0];
  // The flag is cleared on the copy, so its category alone is what keeps it out of the batch.
  dup.fromAssistant = false;
  dup.category = DataQualityIssueCategory::duplicateCandidate;
  report.issues << dup;
  EXPECT_EQ(await(service.applyAllAutoFixes(report.issues)), 0);
  EXPECT_EQ(family("f1", "revision"), QStringLiteral("3"));
  EXPECT_EQ(outbox("families"), 0);
}

// An empty value or a wording of deletion, in either letter case, deletes the act; "15/2024" is
// taken as its new number.
TEST_F(DataQualityFixes, ADuplicateActIsDeletedOrRenumberedByTheTypedValue) {
  for (const char *value : {"usuń", "USUNIĘCIE WPISU", "", "Usunięcie zduplikowanego aktu", "15/2024"}) {
    SCOPED_TRACE(value);
    // The passes share one database and only the baptisms are emptied, so each starts again with
    // b2 at revision 2.
    local.exec(QStringLiteral("DELETE FROM baptisms"));
    local.baptism("b1", "12/2024", "Jan", "Kowalski");
    local.baptism("b2", "12/2024", "Piotr", "Nowak", localSeconds(2024, 5, 5),
                  {{"revision", qint64(2)}, {"act_number_clash", qint64(1)}});
    const auto report = local.scan();
    // The pointer leads into report, which therefore has to stay alive and unchanged for the rest
    // of the pass.
    const auto *dup = findIssue(report, "baptism_dup_num_b2");
    ASSERT_TRUE(dup);
    // Never by itself: the card asks first.
    await(service.applyFix(*dup));
    // applyFix left the duplicate alone: the revision is still the 2 it was inserted with.
    EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = 'b2'"), "2");
    await(service.applyManualFix(*dup, QString::fromUtf8(value)));
    const bool deletes = QString::fromUtf8(value) != QLatin1String("15/2024");
    // Deletion only marks the row: it stays in the table with its old number, and deleted_at
    // remains null.
    EXPECT_EQ(local.value("SELECT is_deleted FROM baptisms WHERE id = 'b2'"), deletes ? "1" : "0");
    EXPECT_EQ(local.value("SELECT deleted_at FROM baptisms WHERE id = 'b2'"), "null");
    EXPECT_EQ(local.value("SELECT baptism_number FROM baptisms WHERE id = 'b2'"), deletes ? "12/2024" : "15/2024");
    // Both outcomes are one edit, from 2 to 3, and the other act with the same number is not
    // touched.
    EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = 'b2'"), "3");
    EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = 'b1'"), "0");
    // The outbox is not emptied between passes, yet b2 has one entry after each of them.
    EXPECT_EQ(local.value("SELECT COUNT(*) FROM sync_outbox WHERE table_name = 'baptisms' AND record_id = 'b2'"), "1");
  }
}

TEST_F(DataQualityFixes, TypedValuesGoToTheirColumnOrAreRefused) {
  // Three kinds of finding are prepared: a negative amount, a baptism on 5 May before the birth on
  // 1 June, and two members of one family whose surnames differ only in Ł and L.
  local.add("offerings", {{"id", QStringLiteral("o1")}, {"amount", -50.0}, {"currency", QStringLiteral("PLN")},
                          {"offering_date", localSeconds(2026, 6, 1)}});
  local.baptism("b1", "1/2024", "Jan", "Kowalski", localSeconds(2024, 5, 5), {{"birth_date", localSeconds(2024, 6, 1)}});
  local.add("family_members", {{"id", QStringLiteral("m1")}, {"family_id", QStringLiteral("f1")},
                               {"first_name", QStringLiteral("Jan")}, {"last_name", QStringLiteral("Łukasik")}});
  local.add("family_members", {{"id", QStringLiteral("m2")}, {"family_id", QStringLiteral("f1")},
                               {"first_name", QStringLiteral("Jan")}, {"last_name", QStringLiteral("Lukasik")}});
  const auto report = local.scan();
  const auto amount = *findIssue(report, "offering_amount_negative_o1");
  // Each typed value against the amount as scanned.
  const auto asScanned = [&] { local.exec(QStringLiteral("UPDATE offerings SET amount = -50.0 WHERE id = 'o1'")); };
  await(service.applyManualFix(amount, QStringLiteral("abc")));
  // Text that is not a number is written as zero, unlike a date, where such text is refused.
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE id = 'o1'"), "0.0");
  asScanned();
  await(service.applyManualFix(amount, QStringLiteral("12.5")));
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE id = 'o1'"), "12.5");
  asScanned();
  // A decimal comma is read like a point, so "12,75" is stored as 12.75.
  await(service.applyManualFix(amount, QStringLiteral("12,75")));
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE id = 'o1'"), "12.75");

  // A date finding takes a date and writes its column; anything else is refused.
  const auto date = *findIssue(report, "baptism_date_mismatch_b1");
  const QString revision = local.value("SELECT revision FROM baptisms WHERE id = 'b1'");
  EXPECT_THROW(await(service.applyManualFix(date, QStringLiteral("jutro"))), DataQualityFixRefused);
  EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = 'b1'"), revision);
  await(service.applyManualFix(date, QStringLiteral("24.06.2024")));
  // 24 June lies after the birth on 1 June, so a new scan no longer raises the finding.
  EXPECT_FALSE(findIssue(local.scan(), "baptism_date_mismatch_b1"));
  // The column holds seconds since the epoch; they are turned back into local time, as the date
  // was typed as a local day.
  EXPECT_EQ(QDateTime::fromSecsSinceEpoch(local.value("SELECT baptism_date FROM baptisms WHERE id = 'b1'").toLongLong())
                .date(),
            QDate(2024, 6, 24));

  // A suspected duplicate person names no column: refused, nothing written.
  const auto person = *findIssue(report, "dup_m1_m2");
  EXPECT_THROW(await(service.applyManualFix(person, QStringLiteral("Jan Łukasik"))), DataQualityFixRefused);
  EXPECT_EQ(local.value("SELECT revision FROM family_members WHERE id = 'm2'"), "0");
  EXPECT_EQ(local.value("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'm2'"), "0");
}

TEST_F(DataQualityFixes, ARecordDeletedAfterTheScanIsStillFixedAndAVanishedOneIsSkipped) {
  const auto report = local.scan();
  local.exec(QStringLiteral("UPDATE families SET is_deleted = 1 WHERE id = 'f1'"));
  local.exec(QStringLiteral("DELETE FROM families WHERE id = 'f2'"));
  // The count still includes the finding of the vanished f2, although only f1's two fixes reach a
  // row and only f1 is queued.
  EXPECT_EQ(await(service.applyAllAutoFixes(report.issues)), 3);
  EXPECT_EQ(family("f1", "family_name"), QStringLiteral("Kowalscy"));
  EXPECT_EQ(outbox("families"), 1);
}

}  // namespace

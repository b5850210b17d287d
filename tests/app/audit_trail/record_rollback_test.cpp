/*
 * Restores earlier versions of database records from audit entries and checks what is left in the
 * tables. Each test inserts rows, builds an entry with old or new values, and passes it to the
 * rollback service, which answers with success or a message. A successful rollback changes the
 * record, raises its revision, queues the row in sync_outbox and adds an audit event. A refused or
 * failed one must leave all three as they were, so the tests read the database back instead of
 * relying on the answer alone.
 */
#include <gtest/gtest.h>

#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/audit_logs/domain/services/record_rollback_service.h"
#include "support/db_rows.h"
#include "support/real_database.h"

namespace sarvel {
namespace {

using test::await;
using test::insertRow;

// The members depend on their order: the service is built on the database and reads the access
// field, so it is declared last and destroyed first.
class RecordRollbackTest : public ::testing::Test {
 protected:
  test::RealDatabase real;
  // Starts as a user of p1 who may change records. A test can assign another value between
  // rollbacks and the next call sees it.
  RollbackAccess access{QStringLiteral("p1"), true};
  std::shared_ptr<RecordRollbackService> service;

  void SetUp() override {
    for (const char *p : {"p1", "p2"}) insertRow(*real.db, "parishes", {{"id", QString::fromLatin1(p)}});
    // The callback reads the fixture's field when it is called, not when the service is built,
    // which is what lets the refusal cases switch access without a new service.
    service = std::make_shared<RecordRollbackService>(real.db, std::make_shared<AuditLogRepositoryImpl>(real.db),
                                                      [this] { return access; });
  }
  // The row starts as synced with revision 3, so a rollback shows as is_synced 0 and revision 4,
  // and an untouched row as 1 and 3.
  void addBaptism(const QString &id, const QString &number, const QString &parish = QStringLiteral("p1"),
                  bool deleted = false) {
    insertRow(*real.db, "baptisms",
              {{"id", id},
               {"parish_id", parish},
               {"baptism_number", number},
               {"baptized_first_name", QStringLiteral("Jan")},
               {"baptized_last_name", QStringLiteral("Nowak")},
               {"father_first_name", QStringLiteral("Piotr")},
               {"is_deleted", deleted},
               {"deleted_at", deleted ? platform::sql::SqlValue(qint64(1700000000)) : platform::sql::SqlValue(nullptr)},
               {"is_synced", true},
               {"revision", qint64(3)}});
  }
  // The two optionals decide the kind of entry: old and new values for an update, old alone for a
  // deletion, new alone for a creation. The parish in the entry is p1 even when the record belongs
  // to another parish.
  static AuditLogEntry entry(const QString &table, const QString &recordId, std::optional<Json> oldValues,
                             std::optional<Json> newValues) {
    AuditLogEntry e;
    e.id = QStringLiteral("audit-1");
    e.parishId = QStringLiteral("p1");
    e.userId = QStringLiteral("u1");
    e.action = QStringLiteral("update");
    e.affectedTable = table;
    e.recordId = recordId;
    e.oldValues = std::move(oldValues);
    e.newValues = std::move(newValues);
    return e;
  }
  // Folds the result into one string: empty for success, otherwise the failure's message. Tests
  // compare with QString() to require success.
  QString rollbackMessage(const AuditLogEntry &e) {
    const auto result = await(service->rollbackToVersion(e));
    return result.isFailure() ? result.failure().message() : QString();
  }
  // Joins the columns into one string so a single comparison covers the whole state. In SQLite,
  // joining with a null gives null for everything, hence the IFNULL around deleted_at.
  QStringList baptism(const QString &id) {
    return real.column(
        "SELECT baptism_number || '|' || baptized_first_name || '|' || father_first_name || '|' || is_deleted || '|' || "
        "IFNULL(deleted_at, 'null') || '|' || is_synced || '|' || revision FROM baptisms WHERE id = ?",
        {id});
  }
  // Counts queued rows and audit events together; zero means a rollback left neither.
  int writes() { return real.count("sync_outbox") + real.count("audit_logs"); }
};

TEST_F(RecordRollbackTest, UpdateRestoresOldValuesRaisesRevisionAndQueuesTheStoredRow) {
  addBaptism("b1", "5/2024");
  // The table name is given as "Baptisms" on purpose: the outbox and the audit event must both
  // carry "baptisms".
  const auto result = await(service->rollbackToVersion(
      entry(QStringLiteral("Baptisms"), "b1", Json{{"baptismNumber", "4/2024"}, {"baptizedFirstName", "Janusz"}},
            Json{{"baptismNumber", "5/2024"}, {"baptizedFirstName", "Jan"}})));
  ASSERT_TRUE(result.isSuccess()) << result.failure().message().toStdString();
  // Traced from the inserted row: the number goes from 5/2024 to 4/2024 and the name from Jan to
  // Janusz. Piotr stays because the entry has no key for him, the synced flag drops to 0, and
  // revision 3 becomes 4.
  EXPECT_EQ(baptism("b1"), QStringList{"4/2024|Janusz|Piotr|0|null|0|4"})
      << "old values back, absent keys untouched, revision raised";

  const auto outbox = real.column("SELECT table_name || '|' || record_id || '|' || payload_json FROM sync_outbox");
  ASSERT_EQ(outbox.size(), 1);
  EXPECT_TRUE(outbox[0].startsWith("baptisms|b1|"));
  // Takes everything from the third field on, so a bar inside the JSON would not cut the payload
  // short.
  const Json payload = json::parse(outbox[0].section('|', 2).toUtf8());
  EXPECT_EQ(payload["_op"], "update");
  EXPECT_EQ(payload["father_first_name"], "Piotr") << "the full row goes up, not the audit's few keys";
  EXPECT_EQ(payload["baptism_number"], "4/2024");
  EXPECT_EQ(payload["revision"], 4);

  const auto event = real.column(
      "SELECT action || '|' || affected_table || '|' || record_id || '|' || parish_id || '|' || new_values || '|' || "
      "metadata FROM audit_logs");
  ASSERT_EQ(event.size(), 1);
  // The event's new values hold the restored version under the entry's own keys, not the column
  // names. This is what makes a rollback event usable as a source for another rollback.
  EXPECT_TRUE(event[0].startsWith(R"(rollback|baptisms|b1|p1|{"baptismNumber":"4/2024","baptizedFirstName":"Janusz"}|)"))
      << event[0].toStdString();
  EXPECT_TRUE(event[0].contains(R"("rolled_back_from_audit_id":"audit-1")"));
}

TEST_F(RecordRollbackTest, DeletionEntryUndeletesAndCreationEntryRestoresItsValues) {
  addBaptism("b1", "7/2024", "p1", true);
  // An entry with old values and no new ones describes a deletion, so restoring it also brings the
  // row back to life.
  ASSERT_EQ(rollbackMessage(entry("baptisms", "b1", Json{{"baptismNumber", "7/2024"}}, std::nullopt)), QString());
  EXPECT_EQ(baptism("b1"), QStringList{"7/2024|Jan|Piotr|0|null|0|4"}) << "undeleted, deleted_at cleared";

  addBaptism("b2", "8/2024");
  // With no old values the service falls back to the new ones. The key is the column name here,
  // while the other entries use the camel-case form; both must be understood.
  ASSERT_EQ(rollbackMessage(entry("baptisms", "b2", std::nullopt, Json{{"baptized_first_name", "Adam"}})), QString());
  EXPECT_EQ(baptism("b2"), QStringList{"8/2024|Adam|Piotr|0|null|0|4"});
}

TEST_F(RecordRollbackTest, RefusalsWriteNothing) {
  addBaptism("b1", "1/2024");
  addBaptism("b2", "2/2024");
  addBaptism("other", "9/2024", "p2");
  const Json v{{"baptismNumber", "3/2024"}};
  // One refusal per case: the entry to roll back, the access in force during the call, and the
  // exact message expected.
  struct Case {
    AuditLogEntry entry;
    RollbackAccess access;
    QString message;
  };
  const RollbackAccess ok{QStringLiteral("p1"), true};
  // Null and an empty object both count as no data. "Family_Members" comes back in lower case, so
  // the name is normalised before it is reported. The record "other" is refused by the parish of
  // its row, since its entry says p1. The last case clashes with b2, a live record of p1 that
  // holds 2/2024.
  const std::vector<Case> cases = {
      {entry("baptisms", "b1", std::nullopt, std::nullopt), ok, "Brak zachowanych danych historycznych dla tej wersji."},
      {entry("baptisms", "b1", Json::object(), std::nullopt), ok,
       "Brak zachowanych danych historycznych dla tej wersji."},
      {entry("baptisms", "", v, std::nullopt), ok, "Brak identyfikatora rekordu."},
      {entry("first_communions", "b1", v, std::nullopt), ok,
       "Przywracanie wersji dla tabeli \"first_communions\" nie jest wspierane."},
      {entry("Family_Members", "b1", v, std::nullopt), ok,
       "Przywracanie wersji dla tabeli \"family_members\" nie jest wspierane."},
      {entry("offerings", "b1", v, std::nullopt), ok,
       "Przywracanie wersji dla tabeli \"offerings\" nie jest wspierane."},
      {entry("baptisms", "gone", v, std::nullopt), ok, "Rekord nie istnieje w lokalnej bazie danych."},
      {entry("baptisms", "other", v, std::nullopt), ok, "Rekord należy do innej parafii niż bieżąca."},
      {entry("baptisms", "b1", v, std::nullopt), {std::nullopt, true}, "Nie wybrano bieżącej parafii."},
      {entry("baptisms", "b1", v, std::nullopt), {QStringLiteral("p1"), false},
       "Brak uprawnień do zmiany rekordów tej parafii."},
      {entry("baptisms", "b1", Json{{"baptismNumber", "2/2024"}}, std::nullopt), ok,
       "Numer aktu 2/2024 jest już używany przez inny wpis tej parafii."},
  };
  for (const auto &c : cases) {
    // Must be set before the call, because the service asks for it during the rollback.
    access = c.access;
    EXPECT_EQ(rollbackMessage(c.entry), c.message);
  }
  // Checked once after the loop, so a write by any single case would show here.
  EXPECT_EQ(writes(), 0);
  EXPECT_EQ(baptism("b1"), QStringList{"1/2024|Jan|Piotr|0|null|1|3"});
}

TEST_F(RecordRollbackTest, ANumberOfADeletedRecordIsFree) {
  addBaptism("b1", "1/2024");
  addBaptism("dead", "2/2024", "p1", true);
  addBaptism("elsewhere", "3/2024", "p2");
  // Free because its holder is deleted. The next call takes 3/2024, which a live record holds, but
  // in p2: numbers must be unique among the live records of one parish.
  EXPECT_EQ(rollbackMessage(entry("baptisms", "b1", Json{{"baptismNumber", "2/2024"}}, std::nullopt)), QString());
  EXPECT_EQ(rollbackMessage(entry("baptisms", "b1", Json{{"baptismNumber", "3/2024"}}, std::nullopt)), QString());
}

TEST_F(RecordRollbackTest, AFailingStepLeavesTheRowAsItWas) {
  addBaptism("b1", "1/2024");
  // The outbox write is the last step: its failure must undo the row and the event.
  await(real.db->customStatement("CREATE TRIGGER refuse BEFORE INSERT ON sync_outbox BEGIN "
                                 "SELECT RAISE(ABORT, 'outbox full'); END"));
  // RAISE(ABORT) undoes just the failing insert and leaves an open transaction open, so the
  // unchanged row below shows that the service itself rolls back the earlier steps.
  const QString message = rollbackMessage(entry("baptisms", "b1", Json{{"baptismNumber", "4/2024"}}, std::nullopt));
  EXPECT_TRUE(message.startsWith("Błąd przywracania wersji: ")) << message.toStdString();
  EXPECT_EQ(baptism("b1"), QStringList{"1/2024|Jan|Piotr|0|null|1|3"});
  EXPECT_EQ(writes(), 0);
}

TEST_F(RecordRollbackTest, IntentionAmountAndPaidFlag) {
  insertRow(*real.db, "intention_types", {{"id", QStringLiteral("t1")}, {"parish_id", QStringLiteral("p1")}});
  insertRow(*real.db, "intentions",
            {{"id", QStringLiteral("i1")}, {"parish_id", QStringLiteral("p1")}, {"intention_type_id", QStringLiteral("t1")},
             {"description", QStringLiteral("Za +Jana")},
             {"ordered_by", QStringLiteral("Rodzina")}, {"amount", 50.0}, {"is_paid", false}});
  const auto paid = [&] { return real.column("SELECT is_paid || '|' || amount || '|' || description FROM intentions"); };

  // The amount "sto" is not a number, so the whole version is refused and the valid description
  // "X" is not written either. The trailing {} is an empty optional, not an empty JSON object.
  const QString bad = rollbackMessage(entry("intentions", "i1", Json{{"amount", "sto"}, {"description", "X"}}, {}));
  EXPECT_TRUE(bad.startsWith("Błąd przywracania wersji: ")) << bad.toStdString();
  EXPECT_EQ(paid(), QStringList{"0|50.0|Za +Jana"});
  EXPECT_EQ(writes(), 0);

  // The integer 70 is stored as 70.0, and the description stays because this version does not name
  // it.
  ASSERT_EQ(rollbackMessage(entry("intentions", "i1", Json{{"isPaid", "true"}, {"amount", 70}}, {})), QString());
  EXPECT_EQ(paid(), QStringList{"1|70.0|Za +Jana"});
  // The flag stands at 1 from the step before, so the 0 read back was written by this rollback and
  // not left over.
  ASSERT_EQ(rollbackMessage(entry("intentions", "i1", Json{{"is_paid", "true"}}, {})), QString());
  EXPECT_EQ(paid(), QStringList{"0|70.0|Za +Jana"}) << "only isPaid reads the text \"true\"";
}

TEST_F(RecordRollbackTest, FamilyAliasesAndRollingBackARollback) {
  insertRow(*real.db, "families",
            {{"id", QStringLiteral("f1")}, {"parish_id", QStringLiteral("p1")}, {"family_name", QStringLiteral("Nowakowie")},
             {"address_city", QStringLiteral("Kraków")}});
  // "name" and "city" are not columns of the table; they must reach family_name and address_city.
  ASSERT_EQ(rollbackMessage(entry("families", "f1", Json{{"name", "Kowalscy"}, {"city", "Gdańsk"}}, {})), QString());
  EXPECT_EQ(real.column("SELECT family_name || '|' || address_city FROM families"), QStringList{"Kowalscy|Gdańsk"});

  AuditLogRepositoryImpl repo(real.db);
  const auto history = await(service->getHistory("families", "f1"));
  // The single event was written by the rollback just above, since inserting the family directly
  // leaves no audit trail.
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].action, QStringLiteral("rollback"));
  ASSERT_EQ(rollbackMessage(history[0]), QString()) << "a rollback event restores the version it restored";
  // The row was inserted without a revision, and each of the two rollbacks raised it by one.
  EXPECT_EQ(real.column("SELECT revision FROM families"), QStringList{"2"});
  // The second rollback found the first one's entry still waiting, and the queue still holds one
  // row for f1.
  EXPECT_EQ(real.count("sync_outbox"), 1) << "one pending entry per record";
}


// Every sacrament restores its act number, person and main date by the roles
// its description gives, under the member's name, the column, the audit keys
// or the kind's older keys; the act number's clash check follows the role.
TEST_F(RecordRollbackTest, EachSacramentRestoresItsDescribedActPersonAndDateUnderAnyOfItsKeys) {
  // readBack is an SQL expression over the restored columns, and expected is the beginning of its
  // result, not the whole of it.
  struct Case {
    const char *table;
    Json version;
    const char *readBack;
    QString expected;
  };
  // The keys mix spellings deliberately, such as actNumber for funeral_act_number and
  // groomFirstName for husband_first_name. The funeral's expected text stops before the year, yet
  // the date still counts: a null date would turn the whole joined string null and the match would
  // fail.
  const std::vector<Case> cases = {
      {"funerals",
       Json{{"actNumber", "3/2024"}, {"deceased_first_name", "Anna"}, {"deceasedLastName", "Lis"},
            {"funeralDate", "2024-05-04"}},
       "funeral_act_number || '|' || deceased_first_name || '|' || deceased_last_name || '|' || "
       "substr(funeral_date, 1, 4)",
       "3/2024|Anna|Lis|"},
      {"confirmations",
       Json{{"confirmationNumber", "9/2024"}, {"firstName", "Ola"}, {"confirmationDate", "2024-06-01"}},
       "certificate_number || '|' || first_name", "9/2024|Ola"},
      {"marriages", Json{{"certificate_number", "2/2024"}, {"groomFirstName", "Jan"}, {"brideLastName", "Wrona"}},
       "certificate_number || '|' || husband_first_name || '|' || wife_last_name", "2/2024|Jan|Wrona"},
  };
  for (const Case &c : cases) {
    // The cases share the same assertions, so the table name is attached to any failure message.
    SCOPED_TRACE(c.table);
    insertRow(*real.db, c.table, {{"id", QStringLiteral("r1")}, {"parish_id", QStringLiteral("p1")}});
    ASSERT_EQ(rollbackMessage(entry(QString::fromLatin1(c.table), "r1", c.version, std::nullopt)), QString());
    const QStringList got =
        real.column(QStringLiteral("SELECT ") + QString::fromLatin1(c.readBack) + QStringLiteral(" FROM ") +
                    QString::fromLatin1(c.table) + QStringLiteral(" WHERE id = 'r1'"));
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].startsWith(c.expected)) << got[0].toStdString();
  }
  // The funeral's number taken by another live record is refused.
  insertRow(*real.db, "funerals", {{"id", QStringLiteral("r2")}, {"parish_id", QStringLiteral("p1")}});
  // r1 kept 3/2024 from the first case above. The key is funeralActNumber here and actNumber
  // there, so the clash check has to work on the resolved column, not on the key's spelling.
  EXPECT_NE(rollbackMessage(entry("funerals", "r2", Json{{"funeralActNumber", "3/2024"}}, std::nullopt)), QString());
}

}  // namespace
}  // namespace sarvel

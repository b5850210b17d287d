/*
 * Drives baptism imports through a real database and reads the outcome back with plain SQL. A test
 * seeds local rows, runs an import either with counts and an overwrite flag or as a plain batch,
 * then compares the baptisms, audit_logs, sync_outbox and parishes tables. GoogleTest builds a new
 * fixture for each test, so data is shared only between the steps of one test, and there the order
 * of the steps matters.
 */
#include <gtest/gtest.h>

#include "baptism_import_fixture.h"
#include "data/local/database_request_queue.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The member order is significant: the outbox writer and the mixins are built from real.db, and
// config from mixins. Members are initialised from top to bottom and destroyed in reverse, so the
// database has to stay first.
class SmartImportDbTest : public ::testing::Test {
 protected:
  RealDatabase real;
  std::shared_ptr<OutboxWriter> outbox = std::make_shared<OutboxWriter>(real.db);
  LocalDataSourceMixins mixins{real.db, QStringLiteral("baptisms"), outbox};
  BaptismImportConfig config{mixins};
  LogCapture logs;

  // Mirrors the parish and then inserts the row directly, bypassing the import. Seeding therefore
  // adds no audit row and no outbox entry, and the tests can count those from zero.
  void seed(const local::BaptismsCompanion &row) {
    auto ensuring = [&](sql::Session &s) -> QCoro::Task<> {
      auto mirror = mixins.ensureParishExists(s, row.parishId.value());
      co_await mirror;
      auto writing = s.insert(real.db->baptisms(), row);
      co_await writing;
    };
    await(ensuring(*real.db));
  }
  // Runs one import and packs the four counters into a string, so one comparison covers them all:
  // a single new record gives "i1 u0 e0 d0". A test may hand in its own environment to alter a
  // step; otherwise the one from mixins is used.
  QString stats(std::vector<local::BaptismsCompanion> records, bool overwrite,
                std::optional<SmartImportEnv<sql::Session>> env = std::nullopt) {
    // The lambda is a coroutine, and its captures live in the lambda object, not in the coroutine
    // frame. Keeping it in a named variable until await returns keeps those captures valid.
    auto run = [&]() -> QCoro::Task<QString> {
      auto importing = smartImportBatchWithStats(config, env ? *env : mixins.smartImportEnv(), records, overwrite);
      const auto s = co_await importing;
      co_return QString("i%1 u%2 e%3 d%4").arg(s.inserted).arg(s.updated).arg(s.errors).arg(s.duplicates);
    };
    return await(run());
  }
  // Gives an empty string when no row has the id, so it cannot tell a missing row from a blank
  // name. Where absence matters, the tests query the id itself.
  QString firstNameOf(const QString &id) const {
    return real.column("SELECT baptized_first_name FROM baptisms WHERE id = ?", {id}).value(0);
  }
  // Joins each audit row as action:record:old:new in insertion order. In SQL, concatenating NULL
  // makes the whole result NULL, so coalesce puts "-" in place of an absent value.
  QStringList audits() const {
    return real.column("SELECT action || ':' || record_id || ':' || coalesce(old_values, '-') || ':' || "
                       "coalesce(new_values, '-') FROM audit_logs ORDER BY rowid");
  }
  QStringList queued() const {
    return real.column("SELECT table_name || '/' || record_id FROM sync_outbox ORDER BY rowid");
  }
};

}  // namespace

TEST_F(SmartImportDbTest, MatrixWithCountsOnTheBaptismsTable) {
  const QString a = uuidFor("a"), gone = uuidFor("gone"), n = uuidFor("n"), x = uuidFor("x"), y = uuidFor("y"),
                z = uuidFor("z");
  seed(baptism(a, "p", "1/2024", "stary"));
  seed(baptism(gone, "p", "2/2024", "usunięty", true));
  // One import of a single record, with the counts and the local row expected right after it.
  struct Case {
    const char *what;
    local::BaptismsCompanion incoming;
    bool overwrite;
    const char *stats;
    QString matchedId;
    const char *nameAfter;  // first name of the matched local row afterwards; null: no row
  };
  // The cases run in order on the same database and build on each other. Record a goes from
  // "stary" to "z pliku" and then to "po numerze", which is why the later keep case expects "po
  // numerze". Rows whose counters are all zero are skipped because of a deleted record on either
  // side, and are reported neither as duplicates nor as errors.
  const Case cases[] = {
      {"new record", baptism(n, "p", "9/2024", "nowy"), false, "i1 u0 e0 d0", n, "nowy"},
      {"same id, keep", baptism(a, "p", "1/2024", "z pliku"), false, "i0 u0 e0 d1", a, "stary"},
      {"same id, overwrite", baptism(a, "p", "1/2024", "z pliku"), true, "i0 u1 e0 d0", a, "z pliku"},
      {"unknown id, same act, overwrite", baptism(x, "p", "1/2024", "po numerze"), true, "i0 u1 e0 d0", a, "po numerze"},
      {"unknown id, same act, keep", baptism(x, "p", "1/2024", "inny"), false, "i0 u0 e0 d1", a, "po numerze"},
      {"local deleted, incoming live", baptism(gone, "p", "2/2024", "ożywiony?"), true, "i0 u0 e0 d0", gone, "usunięty"},
      {"incoming deleted, no local", baptism(z, "p", "7/2024", "z", true), true, "i0 u0 e0 d0", z, nullptr},
      {"empty act matches by id only", baptism(y, "p", "", "bez numeru"), false, "i1 u0 e0 d0", y, "bez numeru"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(stats({c.incoming}, c.overwrite), c.stats) << c.what;
    if (c.nameAfter) {
      EXPECT_EQ(firstNameOf(c.matchedId), QString::fromUtf8(c.nameAfter)) << c.what;
    }
    else EXPECT_TRUE(real.column("SELECT id FROM baptisms WHERE id = ?", {c.matchedId}).isEmpty()) << c.what;
  }
  EXPECT_EQ(real.column("SELECT is_deleted FROM baptisms WHERE id = ?", {gone}), QStringList{"1"})
      << "the local record stays deleted";

  // Eight imports leave four audit rows: two inserts and two overwrites. The kept duplicates and
  // the cases with a deleted record write none.
  const QStringList rows = audits();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0], "create:" + n + ":-:{\"actNumber\":\"9/2024\"}");
  EXPECT_EQ(rows[1], "update_import:" + a + ":{\"actNumber\":\"1/2024\"}:{\"actNumber\":\"1/2024\"}");
  EXPECT_EQ(rows[2], "update_import:" + a + ":{\"actNumber\":\"1/2024\"}:{\"actNumber\":\"1/2024\"}")
      << "matched by act number, audited under the local record's id";
  EXPECT_EQ(rows[3], "create:" + y + ":-:{\"actNumber\":\"\"}");
  EXPECT_EQ(real.column("SELECT DISTINCT affected_table || '/' || parish_id || '/' || user_id FROM audit_logs"),
            QStringList{"baptisms/p/local-user"})
      << "no back-end client in this process";

  EXPECT_EQ(queued(), (QStringList{"baptisms/" + n, "baptisms/" + a, "baptisms/" + y}))
      << "only inserted and overwritten records are queued, under the id they are stored under, one pending entry each";
  EXPECT_TRUE(logs.contains("{\"local_insert\":\"baptisms\",\"id\":\"" + n + "\",\"parishId\":\"p\",\"actNumber\":\"9/2024\"}"));
  EXPECT_TRUE(logs.contains("{\"duplicate_skipped\":\"baptisms\",\"existingId\":\"" + a + "\""));
  EXPECT_EQ(real.column("SELECT name || '|' || city || '|' || postal_code FROM parishes"), QStringList{"Parafia|-|-"})
      << "the parish without a configuration got its placeholder row";
}

TEST_F(SmartImportDbTest, ItemErrorsCountAndTheRestOfTheBatchGoesOn) {
  // The faulty record sits between two good ones, so the second insert proves that the loop
  // continues past the error.
  auto broken = baptism(uuidFor("bad"), "p", "2");
  broken.baptizedFirstName = sql::Field<QString>::absent();  // the table refuses it
  EXPECT_EQ(stats({baptism(uuidFor("ok"), "p", "1"), broken, baptism(uuidFor("ok2"), "p", "3")}, false), "i2 u0 e1 d0");
  EXPECT_TRUE(logs.contains("smartImportBatchWithStats item error: "));
  EXPECT_EQ(real.count("baptisms"), 2);
  EXPECT_EQ(queued().size(), 2);
}

TEST_F(SmartImportDbTest, FailedTransactionLeavesNoRecordsAuditRowsMirrorOrOutboxEntries) {
  seed(baptism(uuidFor("a"), "p", "1", "stary"));
  // Taken after seeding, so parish p is already counted. The new records below belong to q, whose
  // mirror row would raise the number if it outlived the rollback.
  const int parishesBefore = real.count("parishes");
  // Only runTransaction is replaced. The saved original still opens the real transaction, and
  // auditing and queueing keep their real implementations.
  auto env = mixins.smartImportEnv();
  auto commit = env.runTransaction;
  // Everything is written inside the real transaction, which then fails to commit.
  env.runTransaction = [commit](std::function<QCoro::Task<>(sql::Session &)> block) -> QCoro::Task<> {
    std::function<QCoro::Task<>(sql::Session &)> failing = [block](sql::Session &tx) -> QCoro::Task<> {
      auto running = block(tx);
      co_await running;
      // Thrown after the block has finished its writes but before the original runner can commit,
      // so every one of them has to be undone.
      throw AppError("database or disk is full");
    };
    auto running = commit(failing);
    co_await running;
  };
  // Two inserts and one overwrite had gone through inside the block. Once the commit fails, none
  // of them may be reported as done, so all three records count as errors.
  EXPECT_EQ(stats({baptism(uuidFor("n1"), "q", "5"), baptism(uuidFor("n2"), "q", "6"),
                   baptism(uuidFor("a"), "p", "1", "nowy")},
                  true, env),
            "i0 u0 e3 d0");
  EXPECT_EQ(real.count("baptisms"), 1);
  EXPECT_EQ(firstNameOf(uuidFor("a")), "stary");
  EXPECT_EQ(real.count("audit_logs"), 0);
  EXPECT_EQ(real.count("parishes"), parishesBefore) << "the mirrored parish went with the rollback";
  EXPECT_EQ(real.count("sync_outbox"), 0);
}

TEST_F(SmartImportDbTest, IdsFromTheFileAreKeptOnlyAsUuidsOfTheImportingParish) {
  const QString theirs = uuidFor("theirs");
  seed(baptism(theirs, "other-parish", "1", "cudzy"));
  // The three ids are a UUID already held by another parish, a plain number, and an unused UUID.
  // All three records are inserted, but only the last keeps its id.
  EXPECT_EQ(stats({baptism(theirs, "p", "5", "nasz"), baptism("17", "p", "6", "liczba"),
                   baptism(uuidFor("mine"), "p", "7", "swój")},
                  true),
            "i3 u0 e0 d0");
  EXPECT_EQ(firstNameOf(theirs), "cudzy") << "another parish's record is never overwritten";
  // Sorting by number returns the rows in import order, 5, 6, 7, so each index below matches its
  // record above.
  const QStringList ours = real.column("SELECT id FROM baptisms WHERE parish_id = 'p' ORDER BY baptism_number");
  ASSERT_EQ(ours.size(), 3);
  EXPECT_NE(ours[0], theirs);
  EXPECT_FALSE(QUuid::fromString(ours[1]).isNull()) << "a non-UUID id gets a fresh UUID";
  EXPECT_EQ(ours[2], uuidFor("mine"));
}

TEST_F(SmartImportDbTest, BatchWithoutCountsRunsAsOneQueueJobAndQueuesEveryGivenRecord) {
  const QString a = uuidFor("a"), gone = uuidFor("gone"), x = uuidFor("x"), d = uuidFor("d"), n = uuidFor("n");
  seed(baptism(a, "p", "1", "stary"));
  seed(baptism(gone, "p", "2", "usunięty", true));
  local::DatabaseRequestQueue queue;
  // This variant takes no overwrite flag. Record x has an unknown id but shares number 1 with a,
  // so its values go into a and it is queued as a. The deleted local record keeps its name, yet is
  // queued as well.
  await(mixins.smartImportBatch<local::BaptismsCompanion>(
      config, {baptism(x, "p", "1", "po numerze"), baptism(gone, "p", "2", "ożywiony?"), baptism(d, "p", "3", "d", true),
               baptism(n, "p", "4", "nowy")},
      &queue));
  EXPECT_EQ(firstNameOf(a), "po numerze");
  EXPECT_EQ(firstNameOf(gone), QString::fromUtf8("usunięty"));
  EXPECT_EQ(queued(), (QStringList{"baptisms/" + a, "baptisms/" + gone, "baptisms/" + d, "baptisms/" + n}))
      << "every given record is queued, skipped ones too";
  // The overwrite is audited as "duplicate" here, while the import with counts writes
  // "update_import".
  EXPECT_TRUE(audits().contains("duplicate:" + a + ":{\"actNumber\":\"1\"}:{\"actNumber\":\"1\"}"));

  // An insert the table refuses with no existing record to explain it rolls the batch back.
  const int auditsBefore = real.count("audit_logs"), outboxBefore = real.count("sync_outbox");
  auto broken = baptism(uuidFor("bad"), "p", "9");
  broken.baptizedFirstName = sql::Field<QString>::absent();
  // Record m comes first and is valid, so its absence afterwards shows that the whole batch was
  // undone. The import with counts would have kept it and reported one error.
  EXPECT_FALSE(awaitError(mixins.smartImportBatch<local::BaptismsCompanion>(
                              config, {baptism(uuidFor("m"), "p", "8"), broken}))
                   .isEmpty());
  EXPECT_TRUE(real.column("SELECT id FROM baptisms WHERE id = ?", {uuidFor("m")}).isEmpty());
  EXPECT_EQ(real.count("audit_logs"), auditsBefore);
  EXPECT_EQ(real.count("sync_outbox"), outboxBefore);
}

TEST_F(SmartImportDbTest, EmptyListWritesAndQueuesNothing) {
  EXPECT_EQ(stats({}, true), "i0 u0 e0 d0");
  await(mixins.smartImportBatch<local::BaptismsCompanion>(config, {}));
  // Row counts cannot be negative, so a sum of zero means each of the three tables is empty.
  EXPECT_EQ(real.count("baptisms") + real.count("audit_logs") + real.count("sync_outbox"), 0);
}

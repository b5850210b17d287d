// What every register shares, run over each register kind on the register
// kit: the live act number, the row, audit and outbox entry of a write, the
// revision, the mark of a finished send, bulk deletion, restore, received
// copies and import counts.

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <atomic>

#include <QUuid>

#include "app/baptism_data/baptism_fixtures.h"
#include "app/baptism_data/local_database_fixture.h"
#include "app/confirmation_data/confirmation_fixture.h"
#include "app/first_communion_data/first_communion_fixture.h"
#include "app/funeral_data/funeral_test_data.h"
#include "app/marriage_data/marriage_fixture.h"
#include "support/db_rows.h"
#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"
#include "core/registers/register_repository.h"
#include "core/registers/register_repository_kit.h"
#include "core/utils/test_environment.h"
#include "data/local/tables/intention_types_table.h"
#include "data/local/tables/masses_table.h"
#include "core/sync/local_record_marks.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/families/data/datasources/family_register.h"
#include "features/intentions/data/datasources/intention_register.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/data/datasources/offering_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"

using namespace sarvel;
using namespace sarvel::test;
using registers::ImportMode;

namespace {

QString kitUuid(const QString &name) { return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces); }

// How a kind deletes and marks records synchronised: through the kit's
// store, unless the register has a data source of its own for them.
struct KitWrites {
  // A copy carries the revision of its record.
  static constexpr bool revisions = true;
  // A single write queues its outbox entry, audited as "create".
  static constexpr bool queued = true;
  static constexpr const char *createAction = "create";
  // The column that withNotes fills.
  static constexpr const char *notesColumn = "notes";
  template <typename Store>
  static QCoro::Task<bool> remove(const LocalDatabase &, const Store &store, QString id) {
    return store.softDelete(std::move(id));
  }
  template <typename Store>
  static QCoro::Task<int> mark(const LocalDatabase &, const Store &store, std::vector<registers::SyncedMark> marks) {
    return store.markSynced(std::move(marks));
  }
  // Copies received from the back end; the ids they are stored under.
  template <typename Store, typename Entity>
  static QCoro::Task<std::vector<QString>> receive(const LocalDatabase &, std::shared_ptr<Store> store,
                                                   std::vector<Entity> copies) {
    auto storing = store->import(std::move(copies), ImportMode::Received);
    const auto outcome = co_await storing;
    co_return outcome.storedIds;
  }
};

// One register kind: its traits and a record of it; what the kind has of
// the shared mechanics (act numbers, audit entries, the kit's import).
struct BaptismCase : KitWrites {
  using Traits = BaptismRegister;
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  static void prepare(const LocalDatabase &) {}
  static Baptism make(const QString &id, const QString &parish, const QString &number) {
    return baptism(id, parish, number);
  }
  static Baptism synced(Baptism b) { return b.copyWith({.isSynced = true}); }
  static Baptism withNotes(Baptism b, const QString &notes) { return b.copyWith({.notes = notes}); }
  static Baptism changedAt(const Baptism &b, const QDateTime &t) {
    BaptismFields f = b.fields();
    f.updatedAt = t;
    return Baptism(f);
  }
};

struct MarriageCase : KitWrites {
  using Traits = MarriageRegister;
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  static void prepare(const LocalDatabase &) {}
  static Marriage make(const QString &id, const QString &parish, const QString &number) {
    return fullMarriage(id, parish, number);
  }
  static Marriage synced(Marriage m) {
    m.isSynced = true;
    return m;
  }
  static Marriage withNotes(Marriage m, const QString &notes) {
    m.notes = notes;
    return m;
  }
  static Marriage changedAt(Marriage m, const QDateTime &t) {
    m.updatedAt = t;
    return m;
  }
};

struct FuneralCase : KitWrites {
  using Traits = FuneralRegister;
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  static void prepare(const LocalDatabase &) {}
  static Funeral make(const QString &id, const QString &parish, const QString &number) {
    return sampleFuneral(id, parish, number);
  }
  static Funeral synced(Funeral f) {
    f.isSynced = true;
    return f;
  }
  static Funeral withNotes(Funeral f, const QString &notes) {
    f.notes = notes;
    return f;
  }
  static Funeral changedAt(Funeral f, const QDateTime &t) {
    f.updatedAt = t;
    return f;
  }
};

// Intentions have no act number, write no audit entries and import files by
// their own duplicate rule; an unknown parish or type fails a write.
struct IntentionCase {
  using Traits = IntentionRegister;
  // A copy carries no revision: its change time decides.
  static constexpr bool revisions = false;
  static constexpr bool queued = true;
  static constexpr const char *createAction = "create";
  static constexpr const char *notesColumn = "notes";
  static constexpr bool actNumbers = false, audited = false, kitImport = false;
  static void prepare(const LocalDatabase &local) {
    for (const char *parish : {"p1", "p2", "p9"})
      insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
    insertRow(*local.db, "intention_types", {{"id", "t1"}, {"parish_id", "p1"}, {"name", "Za zmarłych"}});
  }
  static Intention make(const QString &id, const QString &parish, const QString &) {
    Intention i;
    i.id = id;
    i.parishId = parish;
    i.intentionTypeId = QStringLiteral("t1");
    i.intentionDate = QDateTime(QDate(2026, 2, 3), QTime(18, 0), Qt::LocalTime);
    i.description = QStringLiteral("Za śp. Jana");
    i.orderedBy = QStringLiteral("Rodzina");
    i.createdAt = i.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::LocalTime);
    return i;
  }
  static Intention synced(Intention i) { return i.copyWith({.isSynced = true}); }
  static Intention changedAt(Intention i, const QDateTime &t) { return i.copyWith({.updatedAt = t}); }
  static Intention withNotes(Intention i, const QString &notes) {
    i.notes = notes;
    return i;
  }
  template <typename Store>
  static QCoro::Task<> remove(const LocalDatabase &local, const Store &, QString id) {
    return IntentionLocalDatasource(local.db).softDelete(std::move(id));
  }
  template <typename Store>
  static QCoro::Task<int> mark(const LocalDatabase &local, const Store &, std::vector<registers::SyncedMark> marks) {
    return IntentionLocalDatasource(local.db).markSynced(std::move(marks));
  }
  // The live mirror of the parish "p1"; it tells no stored ids.
  template <typename Store>
  static QCoro::Task<std::vector<QString>> receive(const LocalDatabase &local, std::shared_ptr<Store>,
                                                   std::vector<Intention> copies) {
    auto storing = IntentionLocalDatasource(local.db).storeReceived(std::move(copies), QStringLiteral("p1"));
    co_await storing;
    co_return std::vector<QString>{};
  }
};

// Gifts have no act number, are audited as "upsert" and reach the back end
// by their repository's push or the backfill, never through the outbox; their
// import matches by payment reference; the live mirror serves one parish.
struct OfferingCase {
  using Traits = OfferingRegister;
  static constexpr bool revisions = true;
  static constexpr bool actNumbers = false, audited = true, kitImport = false, queued = false;
  static constexpr const char *createAction = "upsert";
  static constexpr const char *notesColumn = "description";
  static void prepare(const LocalDatabase &local) {
    for (const char *parish : {"p1", "p2", "p9"})
      insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
  }
  static OfferingEntity make(const QString &id, const QString &parish, const QString &) {
    OfferingEntity o;
    o.id = id;
    o.parishId = parish;
    o.amount = 50;
    o.currency = QStringLiteral("PLN");
    o.paymentMethod = QStringLiteral("cash");
    o.offeringDate = QDateTime(QDate(2026, 2, 3), QTime(11, 0), Qt::LocalTime);
    o.createdAt = o.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::LocalTime);
    return o;
  }
  static OfferingEntity synced(OfferingEntity o) { return o.copyWith({.isSynced = true}); }
  static OfferingEntity changedAt(OfferingEntity o, const QDateTime &t) { return o.copyWith({.updatedAt = t}); }
  static OfferingEntity withNotes(OfferingEntity o, const QString &notes) { return o.copyWith({.description = notes}); }
  template <typename Store>
  static QCoro::Task<> remove(const LocalDatabase &local, const Store &, QString id) {
    return OfferingLocalDatasourceImpl(local.db).deleteOffering(std::move(id));
  }
  template <typename Store>
  static QCoro::Task<int> mark(const LocalDatabase &local, const Store &, std::vector<registers::SyncedMark> marks) {
    return OfferingLocalDatasourceImpl(local.db).markSynced(std::move(marks));
  }
  template <typename Store>
  static QCoro::Task<std::vector<QString>> receive(const LocalDatabase &local, std::shared_ptr<Store>,
                                                   std::vector<OfferingEntity> copies) {
    auto storing = OfferingLocalDatasourceImpl(local.db).storeReceived(std::move(copies), QStringLiteral("p1"));
    co_await storing;
    co_return std::vector<QString>{};
  }
};

struct ConfirmationCase : KitWrites {
  using Traits = ConfirmationRegister;
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  static void prepare(const LocalDatabase &) {}
  static Confirmation make(const QString &id, const QString &parish, const QString &number) {
    return sampleConfirmation(id, number, parish);
  }
  static Confirmation synced(Confirmation e) {
    e.isSynced = true;
    return e;
  }
  static Confirmation withNotes(Confirmation e, const QString &notes) {
    e.notes = notes;
    return e;
  }
  static Confirmation changedAt(Confirmation e, const QDateTime &t) {
    e.updatedAt = t;
    return e;
  }
};

struct FirstCommunionCase : KitWrites {
  using Traits = FirstCommunionRegister;
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  static void prepare(const LocalDatabase &) {}
  static FirstCommunion make(const QString &id, const QString &parish, const QString &number) {
    return sampleFirstCommunion(id, number, parish);
  }
  static FirstCommunion synced(FirstCommunion e) {
    e.isSynced = true;
    return e;
  }
  static FirstCommunion withNotes(FirstCommunion e, const QString &notes) {
    e.notes = notes;
    return e;
  }
  static FirstCommunion changedAt(FirstCommunion e, const QDateTime &t) {
    e.updatedAt = t;
    return e;
  }
};

// Households have no act number, no general audit entry and an import of
// their own duplicate rule; their parish must exist.
struct FamilyCase : KitWrites {
  using Traits = FamilyRegister;
  static constexpr bool actNumbers = false, audited = false, kitImport = false;
  static void prepare(const LocalDatabase &local) {
    for (const char *parish : {"p1", "p2", "p9"}) insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
  }
  static Family make(const QString &id, const QString &parish, const QString &) {
    Family f;
    f.id = id;
    f.parishId = parish;
    f.familyName = QStringLiteral("Rizar");
    f.createdAt = f.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC);
    return f;
  }
  static Family synced(Family f) { return f.copyWith({.isSynced = true}); }
  static Family withNotes(Family f, const QString &notes) { return f.copyWith({.notes = notes}); }
  static Family changedAt(Family f, const QDateTime &t) { return f.copyWith({.updatedAt = t}); }
};

template <typename Kind>
class RegisterKitTest : public ::testing::Test {
 protected:
  VirtualTime time;
  LocalDatabase local;
  std::shared_ptr<registers::RegisterLocalStore<typename Kind::Traits>> store =
      std::make_shared<registers::RegisterLocalStore<typename Kind::Traits>>(local.db);

  RegisterKitTest() { Kind::prepare(local); }

  QString table() const { return Kind::Traits::description().table; }
  QString act() const { return Kind::Traits::description().actNumberColumn; }
  QString notes() const { return QString::fromLatin1(Kind::notesColumn); }
  int rows(const QString &where = QStringLiteral("1")) const { return local.count(table(), where); }
  QString of(const QString &id, const QString &columns) const {
    return local.value("SELECT " + columns + " FROM " + table() + " WHERE id = ?", {id});
  }
};

using RegisterKinds =
    ::testing::Types<BaptismCase, MarriageCase, ConfirmationCase, FirstCommunionCase, FuneralCase, IntentionCase,
                     OfferingCase, FamilyCase>;
TYPED_TEST_SUITE(RegisterKitTest, RegisterKinds);

}  // namespace

TYPED_TEST(RegisterKitTest, ALiveActNumberIsUniqueInTheParishAndTheEmptyNumberIsAlwaysAllowed) {
  if (!TypeParam::actNumbers) GTEST_SKIP() << "no act numbers";
  const QString a = kitUuid("a");
  await(this->store->add(TypeParam::make(a, "p1", "5/2024")));
  const QString refused = cacheError(this->store->add(TypeParam::make(kitUuid("b"), "p1", " 5/2024 ")));
  EXPECT_EQ(refused, TypeParam::Traits::description().texts.duplicateNumber("5/2024"));
  EXPECT_EQ(this->rows(), 1);
  EXPECT_EQ(cacheError(this->store->add(TypeParam::make(kitUuid("c"), "p2", "5/2024"))), "");
  EXPECT_EQ(cacheError(this->store->add(TypeParam::make(kitUuid("d"), "p1", ""))), "");
  EXPECT_EQ(cacheError(this->store->add(TypeParam::make(kitUuid("e"), "p1", ""))), "");
  EXPECT_EQ(cacheError(this->store->update(TypeParam::make(a, "p1", "5/2024"))), "") << "its own number";
  await(this->store->softDelete(a));
  EXPECT_EQ(cacheError(this->store->add(TypeParam::make(kitUuid("b"), "p1", "5/2024"))), "") << "freed by deletion";
}

TYPED_TEST(RegisterKitTest, AddWritesRowAuditAndOutboxAndUpdateRaisesTheRevision) {
  const QString id = kitUuid("a");
  await(this->store->add(TypeParam::synced(TypeParam::make(id, "p1", "1/2024"))));
  EXPECT_EQ(this->of(id, "is_synced || ',' || revision"), "0,0") << "a local change is never synchronised";
  if (TypeParam::audited) {
    EXPECT_EQ(this->local.value("SELECT action || '|' || affected_table FROM audit_logs WHERE record_id = ?", {id}),
              QString::fromLatin1(TypeParam::createAction) + "|" + this->table());
  }
  EXPECT_EQ(this->local.value("SELECT table_name || '|' || status FROM sync_outbox WHERE record_id = ?", {id}),
            TypeParam::queued ? this->table() + "|queued" : QString());

  await(this->store->update(TypeParam::make(id, "p1", "2/2024")));
  await(this->store->update(TypeParam::make(id, "p1", "3/2024")));
  EXPECT_EQ(this->of(id, "revision || ',' || is_synced"), "2,0");
  // Every queued payload carries the row's revision.
  EXPECT_EQ(this->local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE record_id = ?", {id}),
            TypeParam::queued ? QStringLiteral("2") : QString());
  if (TypeParam::actNumbers) {
    EXPECT_EQ(this->of(id, this->act()), "3/2024");
  }
  EXPECT_EQ(this->local.count("audit_logs", "record_id = '" + id + "'"), TypeParam::audited ? 3 : 0);
  EXPECT_EQ(this->local.count("sync_outbox", "record_id = '" + id + "'"), TypeParam::queued ? 1 : 0)
      << "the pending entry is refreshed";

  // The kind's own deletion is a change too: it raises the revision, which its payload carries.
  await(TypeParam::remove(this->local, *this->store, id));
  EXPECT_EQ(this->of(id, "revision || ',' || is_deleted || ',' || is_synced"), "3,1,0");
  EXPECT_EQ(this->local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE record_id = ?", {id}),
            TypeParam::queued ? QStringLiteral("3") : QString());
}

TYPED_TEST(RegisterKitTest, MarkingSynchronisedFlipsOnlyTheFlagOfRowsNobodyChangedSinceTheSend) {
  const QString kept = kitUuid("kept"), edited = kitUuid("edited"), deleted = kitUuid("deleted");
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{{kept, "1"}, {edited, "2"}, {deleted, "3"}})
    await(this->store->add(TypeParam::make(id, "p1", number)));
  const auto marks = await(this->store->syncMarks({kept, edited, deleted, kitUuid("never-stored")}));
  ASSERT_EQ(marks.size(), 3u);
  // Changed while the records were on their way to the back end.
  await(this->store->update(TypeParam::withNotes(TypeParam::make(edited, "p1", "2"), "w trakcie")));
  await(TypeParam::remove(this->local, *this->store, deleted));
  const QString before = this->of(kept, "revision || '|' || updated_at");
  const int audits = this->local.count("audit_logs");
  const int queued = this->local.count("sync_outbox");

  EXPECT_EQ(await(TypeParam::mark(this->local, *this->store, marks)), 1);
  EXPECT_EQ(this->of(kept, "is_synced"), "1");
  EXPECT_EQ(this->of(kept, "revision || '|' || updated_at"), before) << "the flag only";
  EXPECT_EQ(this->of(edited, "is_synced"), "0");
  EXPECT_EQ(this->of(deleted, "is_deleted || is_synced"), "10") << "a deletion after the read stays to be sent";
  EXPECT_EQ(this->local.count("audit_logs"), audits);
  EXPECT_EQ(this->local.count("sync_outbox"), queued);
  EXPECT_EQ(await(TypeParam::mark(this->local, *this->store, marks)), 0) << "a second mark changes nothing";
}

TYPED_TEST(RegisterKitTest, BulkDeleteMarksEveryRowAndRestoreBringsThemBack) {
  if (!TypeParam::actNumbers) GTEST_SKIP() << "intentions are deleted one by one, by their own rule";
  const QString a = kitUuid("a"), b = kitUuid("b"), c = kitUuid("c");
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{{a, "1"}, {b, "2"}, {c, "3"}})
    await(this->store->add(TypeParam::make(id, "p1", number)));
  await(this->store->bulkDelete("p1", {a, b}));
  EXPECT_EQ(this->rows("is_deleted = 1"), 2);
  // A deletion is a change: it raises the revision, which its payload carries.
  EXPECT_EQ(this->of(a, "revision"), "1");
  EXPECT_EQ(this->local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE record_id = ?", {a}),
            "1");
  EXPECT_EQ(this->local.count("sync_outbox", "status = 'queued' AND payload_json LIKE '%\"_op\":\"delete\"%'"), 2);

  EXPECT_EQ(await(this->store->restore("p1", {a, c})), 1) << "only a deleted record is restored";
  EXPECT_EQ(this->of(a, "is_deleted || ',' || is_synced || ',' || ifnull(deleted_at, 'null')"), "0,0,null");
  EXPECT_EQ(this->rows("is_deleted = 1"), 1);
  EXPECT_EQ(this->local.count("sync_outbox", "record_id = '" + a + "' AND payload_json LIKE '%\"_op\":\"upsert\"%'"), 1);
}

TYPED_TEST(RegisterKitTest, BulkDeleteAndRestoreTouchOnlyTheRecordsOfTheGivenParish) {
  if (!TypeParam::actNumbers) GTEST_SKIP() << "intentions are deleted one by one, by their own rule";
  const QString own = kitUuid("own"), other = kitUuid("other");
  await(this->store->add(TypeParam::make(own, "p1", "1/2024")));
  await(this->store->add(TypeParam::make(other, "p2", "1/2024")));
  this->local.exec("DELETE FROM sync_outbox");

  EXPECT_EQ(await(this->store->bulkDelete("p1", {own, other, kitUuid("nobody")})), QStringList{own});
  EXPECT_EQ(this->of(own, "is_deleted"), "1");
  EXPECT_EQ(this->of(other, "is_deleted || is_synced"), "00") << "another parish's record is left alone";
  EXPECT_EQ(this->local.column("SELECT record_id FROM sync_outbox"), QStringList{own}) << "and never queued";

  await(this->store->bulkDelete("p2", {other}));
  EXPECT_EQ(await(this->store->restore("p1", {own, other})), 1);
  EXPECT_EQ(this->of(own, "is_deleted"), "0");
  EXPECT_EQ(this->of(other, "is_deleted"), "1") << "a restore does not bring back another parish's record";
}

TYPED_TEST(RegisterKitTest, ImportReportsTheIdsItStoredAndCountsRecordsThatMeetADeletedOneAsSkipped) {
  if (!TypeParam::kitImport) GTEST_SKIP() << "the intentions' import has its own duplicate rule";
  using O = ImportedRecord::Outcome;
  const QString live = kitUuid("live"), gone = kitUuid("gone"), goneNumber = kitUuid("gone-number"),
                foreign = kitUuid("foreign");
  await(this->store->add(TypeParam::make(live, "p1", "1/2024")));
  await(this->store->add(TypeParam::make(gone, "p1", "4/2024")));
  await(this->store->add(TypeParam::make(goneNumber, "p1", "5/2024")));
  await(this->store->softDelete(gone));
  await(this->store->softDelete(goneNumber));
  await(this->store->add(TypeParam::make(foreign, "p2", "7/2024")));

  // A file exported elsewhere: ids that are no UUID or belong to another parish's records.
  const std::vector file{TypeParam::make(kitUuid("x"), "p1", "1/2024"), TypeParam::make("12", "p1", "2/2024"),
                         TypeParam::make(foreign, "p1", "3/2024"), TypeParam::make(gone, "p1", "9/2024"),
                         TypeParam::make(kitUuid("z"), "p1", "5/2024")};
  const auto first = await(this->store->import(file, ImportMode::CountSkipDuplicates));
  EXPECT_EQ(first.stats.counts(), (ImportStats{2, 0, 0, 1, 2}));
  std::vector<O> outcomes;
  for (const auto &r : first.stats.records) outcomes.push_back(r.outcome);
  EXPECT_EQ(outcomes, (std::vector<O>{O::duplicate, O::inserted, O::inserted, O::skippedDeletedId,
                                      O::skippedDeletedNumber}));
  ASSERT_EQ(first.stats.records.size(), 5u);
  EXPECT_EQ(first.stats.records[0].id, live);
  EXPECT_EQ(first.stats.records[3].id, gone);
  EXPECT_EQ(first.stats.records[4].id, goneNumber);
  EXPECT_EQ(first.stats.records[4].actNumber, "5/2024");

  // The ids reported are the ones stored, each a new record of the parish.
  const QStringList inserted = first.stats.idsOf(O::inserted);
  ASSERT_EQ(inserted.size(), 2);
  EXPECT_FALSE(inserted.contains("12"));
  EXPECT_FALSE(inserted.contains(foreign));
  for (const auto &id : inserted) EXPECT_EQ(this->of(id, "parish_id || is_deleted"), "p10") << id.toStdString();
  EXPECT_EQ(this->of(foreign, "parish_id || " + this->act()), "p27/2024");
  EXPECT_EQ(this->of(gone, "is_deleted"), "1") << "a deleted record is not brought back";
  EXPECT_EQ(this->of(goneNumber, "is_deleted"), "1");

  const auto second = await(this->store->import({file[0]}, ImportMode::CountOverwriteDuplicates));
  EXPECT_EQ(second.stats.idsOf(O::updated), QStringList{live});
  EXPECT_EQ(this->rows(), 6);
}

TYPED_TEST(RegisterKitTest, ReceivedCopiesAreStoredWithoutAuditOrOutboxAndNeverOverAnUnsentChange) {
  const QString unsent = kitUuid("unsent"), sent = kitUuid("sent");
  await(this->store->add(TypeParam::withNotes(TypeParam::make(unsent, "p1", "1/2024"), "lokalnie")));
  await(this->store->add(TypeParam::make(sent, "p1", "2/2024")));
  this->local.exec("UPDATE " + this->table() + " SET is_synced = 1 WHERE id = '" + sent + "'");
  const int audits = this->local.count("audit_logs");
  const int queued = this->local.count("sync_outbox");

  const QString fresh = kitUuid("fresh");
  // The kit mirrors a copy's parish, while the intentions' mirror serves one parish.
  const QString freshParish = TypeParam::kitImport ? QStringLiteral("p9") : QStringLiteral("p1");
  std::vector copies{TypeParam::synced(TypeParam::withNotes(TypeParam::make(unsent, "p1", "1/2024"), "z serwera")),
                     TypeParam::synced(TypeParam::withNotes(TypeParam::make(sent, "p1", "2/2024"), "z serwera")),
                     TypeParam::synced(TypeParam::make(fresh, freshParish, "7/2024"))};
  // Another device's record with the number of a stored one: matched by id
  // only, so it never overwrites the stored record.
  const QString other = kitUuid("other");
  if (TypeParam::actNumbers)
    copies.push_back(TypeParam::synced(TypeParam::withNotes(TypeParam::make(other, "p1", "1/2024"), "obcy")));
  LogCapture logs;
  const auto storedIds = await(TypeParam::receive(this->local, this->store, copies));

  if (TypeParam::kitImport) {
    EXPECT_EQ(storedIds, (std::vector<QString>{QString(), sent, fresh, other}));
    EXPECT_TRUE(logs.contains("\"received_act_number_clash\":\"" + this->table() + "\",\"id\":\"" + other + "\""));
  }
  EXPECT_EQ(this->of(unsent, this->notes() + " || is_synced"), "lokalnie0");
  EXPECT_EQ(this->of(sent, this->notes() + " || is_synced"), "z serwera1") << "met by its id, kept under its id";
  EXPECT_EQ(this->of(fresh, "is_synced"), "1");
  if (TypeParam::actNumbers) {
    EXPECT_EQ(this->of(other, "notes"), "obcy") << "stored beside the local record of its number";
    EXPECT_EQ(this->rows("act_number_clash = 1"), 1) << "one of the two is flagged";
  }
  EXPECT_EQ(this->local.count("audit_logs"), audits);
  EXPECT_EQ(this->local.count("sync_outbox"), queued);
}

TYPED_TEST(RegisterKitTest, AReceivedCopyKeepsTheBackEndsChangeTime) {
  using Entity = typename TypeParam::Traits::Entity;
  if (!TypeParam::kitImport) GTEST_SKIP() << "the intentions' mirror stores its copies by its own rule";
  if constexpr (!requires(Entity e) { e.updatedAt = QDateTime(); }) {
    GTEST_SKIP() << "a record whose change time is its own";
  } else {
  const QString stored = kitUuid("stored"), fresh = kitUuid("fresh");
  await(this->store->add(TypeParam::make(stored, "p1", "1/2024")));
  this->local.exec("UPDATE " + this->table() + " SET is_synced = 1, updated_at = 1000");
  const QDateTime changed(QDate(2026, 1, 15), QTime(10, 0, 7), Qt::UTC);
  const auto copyOf = [&](const QString &id, const QString &number) {
    auto e = TypeParam::synced(TypeParam::withNotes(TypeParam::make(id, "p1", number), "z serwera"));
    e.updatedAt = changed;
    return e;
  };
  await(TypeParam::receive(this->local, this->store, std::vector{copyOf(stored, "1/2024"), copyOf(fresh, "2/2024")}));
  const QString expected = QString::number(changed.toSecsSinceEpoch());
  EXPECT_EQ(this->of(stored, "notes || '|' || updated_at"), "z serwera|" + expected) << "over a stored record";
  EXPECT_EQ(this->of(fresh, "updated_at"), expected) << "a new record";
  }
}

TYPED_TEST(RegisterKitTest, AReceivedCopySharingALiveActNumberIsStoredAndTheLaterOfTheTwoIsFlagged) {
  if (!TypeParam::actNumbers) GTEST_SKIP() << "no act numbers";
  // Local records made long before and long after their copies.
  const QString before = kitUuid("before"), after = kitUuid("after");
  await(this->store->add(TypeParam::make(before, "p1", "1/2024")));
  await(this->store->add(TypeParam::make(after, "p1", "2/2024")));
  this->local.exec("UPDATE " + this->table() + " SET created_at = 0 WHERE id = '" + before + "'");
  this->local.exec("UPDATE " + this->table() + " SET created_at = 4102444800 WHERE id = '" + after + "'");
  const QString revisionsBefore = this->of(after, "revision || is_synced || updated_at");
  const QString laterCopy = kitUuid("later-copy"), earlierCopy = kitUuid("earlier-copy");
  await(TypeParam::receive(this->local, this->store,
                           std::vector{TypeParam::synced(TypeParam::make(laterCopy, "p1", "1/2024")),
                                       TypeParam::synced(TypeParam::make(earlierCopy, "p1", "2/2024"))}));
  const auto flagged = [this](const QString &id) { return this->of(id, "act_number_clash || is_deleted"); };
  EXPECT_EQ(flagged(before), "00");
  EXPECT_EQ(flagged(laterCopy), "10") << "the later one is flagged";
  EXPECT_EQ(flagged(earlierCopy), "00");
  EXPECT_EQ(flagged(after), "10") << "the local record is the later of its pair";
  EXPECT_EQ(this->of(after, "revision || is_synced || updated_at"), revisionsBefore) << "the flag changes nothing else";

  // The office's own writes keep the number check; a number of its own clears the flag.
  EXPECT_EQ(cacheError(this->store->add(TypeParam::make(kitUuid("third"), "p1", "1/2024"))),
            TypeParam::Traits::description().texts.duplicateNumber("1/2024"));
  EXPECT_NE(cacheError(this->store->update(TypeParam::withNotes(TypeParam::make(laterCopy, "p1", "1/2024"), "x"))), "");
  await(this->store->update(TypeParam::make(laterCopy, "p1", "3/2024")));
  EXPECT_EQ(flagged(laterCopy), "00");
}

TYPED_TEST(RegisterKitTest, AReceivedCopyKeepsItsOwnChangeTime) {
  const QDateTime changed(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC);
  const QString id = kitUuid("copy");
  const QString parish = TypeParam::kitImport ? QStringLiteral("p9") : QStringLiteral("p1");
  std::vector copies{TypeParam::changedAt(TypeParam::synced(TypeParam::make(id, parish, "8/2024")), changed)};
  await(TypeParam::receive(this->local, this->store, copies));
  EXPECT_EQ(this->of(id, "updated_at"), QString::number(changed.toSecsSinceEpoch())) << "not the moment it arrived";
}

TYPED_TEST(RegisterKitTest, AReceivedCopyNeverReplacesALaterLocalChangeNorBringsBackARemovedRecord) {
  // Synchronised rows the copies meet: one edited here since (a higher
  // revision), one changed in a later second, one older than its copy.
  const QString edited = kitUuid("edited"), later = kitUuid("later"), older = kitUuid("older");
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{{edited, "1"}, {later, "2"}, {older, "3"}})
    await(this->store->add(TypeParam::withNotes(TypeParam::make(id, "p1", number), "lokalnie")));
  this->local.exec("UPDATE " + this->table() + " SET is_synced = 1");
  this->local.exec("UPDATE " + this->table() + " SET revision = revision + 2 WHERE id = '" + edited + "'");
  this->local.exec("UPDATE " + this->table() + " SET updated_at = updated_at + 3600 WHERE id = '" + later + "'");
  this->local.exec("UPDATE " + this->table() + " SET updated_at = updated_at - 3600 WHERE id = '" + older + "'");
  // Removed here by a pull after the copies were read; another one never stored here.
  const QString removed = kitUuid("removed"), fresh = kitUuid("fresh");
  sync::noteRowRemoved(this->table(), removed);

  std::vector<typename TypeParam::Traits::Entity> copies;
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{
           {edited, "1"}, {later, "2"}, {older, "3"}, {removed, "4"}, {fresh, "5"}})
    copies.push_back(TypeParam::synced(TypeParam::withNotes(TypeParam::make(id, "p1", number), "z serwera")));
  await(TypeParam::receive(this->local, this->store, copies));

  if (TypeParam::revisions) {
    EXPECT_EQ(this->of(edited, this->notes()), "lokalnie") << "an older revision";
  } else {
    EXPECT_EQ(this->of(later, this->notes()), "lokalnie") << "an earlier change time, where no revision is carried";
  }
  EXPECT_EQ(this->of(older, this->notes() + " || is_synced"), "z serwera1");
  EXPECT_EQ(this->rows("id = '" + removed + "'"), 0) << "a removal after the copy was read";
  EXPECT_EQ(this->of(fresh, this->notes() + " || is_synced"), "z serwera1");
}

TYPED_TEST(RegisterKitTest, ImportCountsInsertsDuplicatesAndOverwrites) {
  if (!TypeParam::kitImport) GTEST_SKIP() << "the intentions' import has its own duplicate rule";
  await(this->store->add(TypeParam::make(kitUuid("a"), "p1", "1/2024")));
  const std::vector file{TypeParam::make(kitUuid("x"), "p1", "1/2024"), TypeParam::make(kitUuid("y"), "p1", "2/2024"),
                         TypeParam::make(QStringLiteral("not-a-uuid"), "p1", "3/2024")};
  const auto first = await(this->store->import(file, ImportMode::CountSkipDuplicates));
  EXPECT_EQ(first.stats.counts(), (ImportStats{2, 0, 0, 1}));
  EXPECT_EQ(this->rows("id = 'not-a-uuid'"), 0) << "an id not in UUID form gets a fresh one";
  const auto second = await(this->store->import(file, ImportMode::CountOverwriteDuplicates));
  EXPECT_EQ(second.stats.counts(), (ImportStats{0, 3, 0, 0}));
  EXPECT_EQ(this->rows(), 3);
  EXPECT_EQ(this->rows("is_synced = 1"), 0);
}

namespace {

// A register's traits that count how many rows are mapped to records.
template <typename Base>
struct CountingRows : Base {
  // Counted where the rows are mapped, which is the database worker.
  static inline std::atomic<int> mapped = 0;
  static inline std::atomic<int> mappedOnInterfaceThread = 0;
  static typename Base::Entity fromRow(const typename Base::Table::Row &row) {
    ++mapped;
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++mappedOnInterfaceThread;
    return Base::fromRow(row);
  }
};

}  // namespace

TYPED_TEST(RegisterKitTest, TheLocalWatchMapsOnlyTheRowsThatChangedSinceItsLastDelivery) {
  using Counting = CountingRows<typename TypeParam::Traits>;
  auto store = std::make_shared<registers::RegisterLocalStore<Counting>>(this->local.db);
  std::vector<QString> ids;
  for (int i = 0; i < 40; ++i) {
    ids.push_back(kitUuid("w" + QString::number(i)));
    await(store->add(TypeParam::make(ids.back(), "p1", QString::number(i + 1) + "/2024")));
  }
  Counting::mapped = 0;
  Counting::mappedOnInterfaceThread = 0;
  std::vector<std::size_t> delivered;
  std::vector<typename TypeParam::Traits::Entity> last;
  auto subscription = store->watch(QStringLiteral("p1")).listen(
      [&](const std::vector<typename TypeParam::Traits::Entity> &records) {
        delivered.push_back(records.size());
        last = records;
      });
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 1u; }));
  EXPECT_EQ(delivered[0], 40u);
  EXPECT_EQ(Counting::mapped.load(), 40);

  await(store->update(TypeParam::withNotes(TypeParam::make(ids[3], "p1", "4/2024"), "zmiana")));
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 2u; }));
  EXPECT_EQ(delivered[1], 40u);
  EXPECT_EQ(Counting::mapped.load(), 41) << "only the changed row is mapped again";
  EXPECT_EQ(this->of(ids[3], this->notes()), "zmiana");

  await(TypeParam::remove(this->local, *store, ids[5]));
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 3u; }));
  EXPECT_EQ(delivered[2], 39u);
  EXPECT_EQ(Counting::mapped.load(), 41) << "a removed row needs no mapping";
  subscription.cancel();

  // A search meets the watch's records: an unchanged row is the record the
  // watch made, its texts shared (a screen compares them by identity), and a
  // row changed since is mapped anew, on the worker too.
  const auto keyOf = [](const typename TypeParam::Traits::Entity &e) { return TypeParam::Traits::keys(e).id; };
  const auto watched = std::find_if(last.begin(), last.end(), [&](const auto &e) { return keyOf(e) == ids[7]; });
  ASSERT_NE(watched, last.end());
  Counting::mapped = 0;
  typename registers::RegisterLocalStore<Counting>::SearchOver over;
  over.columns = {QStringLiteral("id")};
  const auto found = await(store->searchWith(QStringLiteral("p1"), ids[7], over));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(Counting::mapped.load(), 0);
  EXPECT_EQ(keyOf(found[0]).constData(), keyOf(*watched).constData());
  await(store->update(TypeParam::withNotes(TypeParam::make(ids[8], "p1", "9/2024"), "po zmianie")));
  const auto changed = await(store->searchAnswer(QStringLiteral("p1"), ids[8], over));
  ASSERT_EQ(changed.records->size(), 1u);
  EXPECT_EQ(Counting::mapped.load(), 1);
  EXPECT_EQ(this->of(ids[8], this->notes()), "po zmianie");
  EXPECT_EQ(Counting::mappedOnInterfaceThread.load(), 0) << "rows become records on the database worker";
}

TEST(RegisterKit, WhatIsHandedToTheWorkerIsLetGoThereAfterTheWorkBeforeIt) {
  LocalDatabase local;
  // Notes the thread its last owner let it go on.
  struct Held {
    std::atomic<int> *where;
    ~Held() { *where = QThread::currentThread() == QCoreApplication::instance()->thread() ? 1 : 2; }
  };
  std::atomic<int> where = 0;
  std::atomic<bool> before = false;
  auto reading = local.db->runVoid([&before](platform::sql::Connection &) {
    QThread::msleep(20);
    before = true;
  });
  std::atomic<bool> goneAfter = false;
  auto held = std::shared_ptr<Held>(new Held{&where}, [&](Held *h) {
    goneAfter = before.load();
    delete h;
  });
  registers::releaseOnWorker(local.db, std::move(held));
  await(std::move(reading));
  ASSERT_TRUE(processEventsUntil([&] { return where != 0; }));
  EXPECT_EQ(where.load(), 2) << "let go on the database worker";
  EXPECT_TRUE(goneAfter.load());
}

// A delivery of a whole book prints a few of its lines and counts the rest.
TYPED_TEST(RegisterKitTest, AReceivedBookPrintsItsFirstLinesAndCountsTheRest) {
  if (!TypeParam::kitImport) GTEST_SKIP() << "the intentions' mirror stores its copies by its own rule";
  std::vector<typename TypeParam::Traits::Entity> copies;
  for (int i = 0; i < 26; ++i)
    copies.push_back(TypeParam::synced(TypeParam::make(kitUuid("book" + QString::number(i)), "p1",
                                                       QString::number(i + 1) + "/2023")));
  LogCapture logs;
  await(TypeParam::receive(this->local, this->store, copies));
  EXPECT_EQ(this->rows(), 26);
  EXPECT_EQ(logs.lines().filter(QStringLiteral("\"local_insert\"")).size(), 20);
  EXPECT_TRUE(logs.contains("\"import_lines_not_shown\":\"" + this->table() + "\",\"count\":\"6\""))
      << logs.lines().join('\n').toStdString();
}

namespace {

// A live feed over a stream the test drives, into a store that keeps what it is given.
struct FeedStore {
  std::vector<std::vector<Confirmation>> stored;
};
struct FeedRemote {
  platform::state::Stream<std::vector<Confirmation>>::DataFn deliver;
};

}  // namespace

TEST(RegisterLiveFeedTest, ADeliveryStoresOnlyTheRecordsWhoseCopyChangedSinceTheLastOne) {
  using Feed = registers::RegisterLiveFeed<FeedStore, FeedRemote, Confirmation>;
  auto local = std::make_shared<FeedStore>();
  auto remote = std::make_shared<FeedRemote>();
  Feed::Hooks hooks;
  hooks.watch = [](FeedRemote &r, QString) {
    using Rows = platform::state::Stream<std::vector<Confirmation>>;
    return Rows([&r](Rows::DataFn onData, Rows::ErrorFn) {
      r.deliver = std::move(onData);
      return platform::state::Subscription([] {});
    });
  };
  hooks.store = [](FeedStore &s, std::vector<Confirmation> copies) -> QCoro::Task<> {
    s.stored.push_back(std::move(copies));
    co_return;
  };
  Feed::follow(hooks, local, remote, QStringLiteral("p1"));
  ASSERT_TRUE(remote->deliver);
  std::vector<Confirmation> list;
  for (int i = 0; i < 1000; ++i) list.push_back(sampleConfirmation(kitUuid(QString::number(i)), QString::number(i), "p1"));
  remote->deliver(list);
  ASSERT_TRUE(processEventsUntil([&] { return local->stored.size() == 1u; }));
  EXPECT_EQ(local->stored[0].size(), 1000u) << "the first delivery is the whole list";

  // A change of one row delivers the whole list again; a copy read before a
  // pull removed a row here is in it too, unchanged, and must not be written back.
  list[7].notes = QStringLiteral("zmiana");
  remote->deliver(list);
  remote->deliver(list);
  ASSERT_TRUE(processEventsUntil([&] { return local->stored.size() >= 2u; }));
  processEventsUntil([] { return false; }, 100);
  ASSERT_EQ(local->stored.size(), 2u) << "a delivery without a change stores nothing";
  ASSERT_EQ(local->stored[1].size(), 1u);
  EXPECT_EQ(local->stored[1][0].id, list[7].id);
  Feed::close();
}

// ---- kinds unlike the registers: no act number, no back-end source, a child kind
namespace {

// A kind without act numbers and without a back-end source of its own, over
// the intention types' table (its rows as records).
struct UnnumberedKind {
  using Entity = data::local::IntentionType;
  using Table = data::local::IntentionTypesTable;
  static const registers::RegisterDescription &description() {
    static const registers::RegisterDescription d = [] {
      auto r = registers::describedRegister("intention_types", "[Types]", "", "created_at",
                                            registers::sacramentTexts("typu", "typów", "Numer"));
      registers::addColumnsNamedAlike(r.columns, {"parish_id", "name", "description"});
      r.policy.backendSource = false;
      return r;
    }();
    return d;
  }
  static const Table &table(const data::local::AppDatabase &db) { return db.intentionTypes(); }
  static platform::sql::ColumnMap columns(const Entity &e) { return e.toColumns(); }
  static Entity fromRow(const Table::Row &row) { return row; }
  static registers::RecordRow keys(const Entity &e) { return {{}, e.id, e.parishId, QString(), e.isDeleted}; }
  static Json outboxPayload(const Entity &e) { return e.toJson(); }
  static QString auditValues(const Entity &e) { return e.name; }
  static Entity withId(Entity e, const QString &id) {
    e.id = id;
    return e;
  }
  static Entity make(const QString &id, const QString &name) {
    Entity e;
    e.id = id;
    e.parishId = QStringLiteral("p1");
    e.name = name;
    e.createdAt = e.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC);
    return e;
  }
};

// The masses of a parish as the child kind of the types: written with them.
// A mass without its time cannot be stored.
struct ChildKind {
  using Entity = data::local::Mass;
  using Table = data::local::MassesTable;
  static const registers::RegisterDescription &description() {
    static const registers::RegisterDescription d = [] {
      auto r = registers::describedRegister("masses", "[Masses]", "", "mass_date",
                                            registers::sacramentTexts("mszy", "mszy", "Numer"));
      registers::addColumnsNamedAlike(r.columns, {"parish_id", "mass_date", "mass_time", "notes"});
      r.policy.backendSource = false;
      return r;
    }();
    return d;
  }
  static const Table &table(const data::local::AppDatabase &db) { return db.masses(); }
  static platform::sql::ColumnMap columns(const Entity &e) {
    auto c = e.toColumns();
    if (e.massTime.isEmpty()) c.remove(QStringLiteral("mass_time"));
    return c;
  }
  static Entity fromRow(const Table::Row &row) { return row; }
  static registers::RecordRow keys(const Entity &e) { return {{}, e.id, e.parishId, QString(), e.isDeleted}; }
  static Json outboxPayload(const Entity &e) { return e.toJson(); }
  static QString auditValues(const Entity &e) { return e.massTime; }
  static Entity withId(Entity e, const QString &id) {
    e.id = id;
    return e;
  }
  static Entity make(const QString &id, const QString &time) {
    Entity e;
    e.id = id;
    e.parishId = QStringLiteral("p1");
    e.massDate = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    e.massTime = time;
    e.createdAt = e.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC);
    return e;
  }
};

}  // namespace

TEST(RegisterKindShapes, AKindWithoutActNumbersRefusesNothingAndMeetsStoredRecordsByIdOnly) {
  VirtualTime time;
  LocalDatabase local;
  auto store = std::make_shared<registers::RegisterLocalStore<UnnumberedKind>>(local.db);
  const QString a = kitUuid("a"), b = kitUuid("b");
  await(store->add(UnnumberedKind::make(a, "Za zmarłych")));
  await(store->add(UnnumberedKind::make(b, "Za zmarłych")));
  await(store->update(UnnumberedKind::make(b, "Dziękczynna")));
  EXPECT_EQ(await(store->actNumbers("p1")), QStringList());
  EXPECT_EQ(local.value("SELECT revision || name FROM intention_types WHERE id = ?", {b}), "1Dziękczynna");

  // A file's record is met by its id; without a number nothing else matches.
  const auto first = await(store->import({UnnumberedKind::make(a, "Ogólna"), UnnumberedKind::make(kitUuid("c"), "Ogólna")},
                                         ImportMode::CountOverwriteDuplicates));
  EXPECT_EQ(first.stats.counts(), (ImportStats{1, 1, 0, 0}));
  EXPECT_EQ(local.value("SELECT name FROM intention_types WHERE id = ?", {a}), "Ogólna");
  EXPECT_EQ(local.count("intention_types"), 3);
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'intention_types'"), 3) << "the outbox still carries its changes";
}

namespace {

struct NoBackend {
  int sends = 0;
};

struct UnnumberedLocal {
  std::shared_ptr<registers::RegisterLocalStore<UnnumberedKind>> store;
  QCoro::Task<> add(data::local::IntentionType e) { return store->add(std::move(e)); }
  QCoro::Task<std::optional<data::local::IntentionType>> find(QString id) { return store->find(std::move(id)); }
  QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) { return store->syncMarks(std::move(ids)); }
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) { return store->markSynced(std::move(marks)); }
};

}  // namespace

TEST(RegisterKindShapes, ALocalOnlyKindIsNeverSentOutsideATestRunEither) {
  VirtualTime time;
  LocalDatabase local;
  using Kit = registers::RegisterRepositoryKit<UnnumberedLocal, NoBackend, data::local::IntentionType>;
  static Kit::Calls calls = [] {
    Kit::Calls c;
    c.description = &UnnumberedKind::description;
    c.keys = &UnnumberedKind::keys;
    c.add = &UnnumberedLocal::add;
    c.find = &UnnumberedLocal::find;
    c.send = [](std::shared_ptr<NoBackend> remote, std::vector<data::local::IntentionType>,
                registers::SendKind) -> QCoro::Task<QStringList> {
      ++remote->sends;
      co_return QStringList();
    };
    c.failures.add = registers::failingWith<DatabaseFailure>(QStringLiteral("add: "));
    return c;
  }();
  ScopedTestEnvironmentOverride outsideTests(false);
  auto remote = std::make_shared<NoBackend>();
  auto localSource = std::make_shared<UnnumberedLocal>(
      UnnumberedLocal{std::make_shared<registers::RegisterLocalStore<UnnumberedKind>>(local.db)});
  const Kit kit(calls, localSource, remote);
  EXPECT_FALSE(kit.usesBackend());
  EXPECT_FALSE(kit.feedInUse());
  const QString id = kitUuid("a");
  EXPECT_TRUE(await(kit.write(UnnumberedKind::make(id, "Za zmarłych"), false)).isSuccess());
  EXPECT_EQ(remote->sends, 0);
  EXPECT_EQ(local.count("intention_types", "id = '" + id + "'"), 1);
}

TEST(RegisterKindShapes, AChildKindIsWrittenWithItsParentInOneTransaction) {
  VirtualTime time;
  LocalDatabase local;
  auto parents = std::make_shared<registers::RegisterLocalStore<UnnumberedKind>>(local.db);
  auto children = std::make_shared<const registers::RegisterLocalStore<ChildKind>>(local.db);
  const QString parent = kitUuid("parent"), child = kitUuid("child");
  const auto [own, theirs] = await(parents->importWith<ChildKind>(
      {UnnumberedKind::make(parent, "Za zmarłych")}, children,
      {ChildKind::make(child, "18:00"), ChildKind::make(kitUuid("other"), "7:00")}, ImportMode::Overwrite));
  EXPECT_EQ(own.storedIds, std::vector<QString>{parent});
  EXPECT_EQ(theirs.storedIds.size(), 2u);
  EXPECT_EQ(local.count("masses"), 2);
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'masses'"), 2) << "each kind's records queued after the commit";
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'intention_types'"), 1);

  // One child that cannot be stored takes its parent and its siblings back with it.
  const QString second = kitUuid("second");
  EXPECT_ANY_THROW(await(parents->importWith<ChildKind>({UnnumberedKind::make(second, "Dziękczynna")}, children,
                                                        {ChildKind::make(kitUuid("fine"), "9:00"),
                                                         ChildKind::make(kitUuid("broken"), "")},
                                                        ImportMode::Overwrite)));
  EXPECT_EQ(local.count("intention_types", "id = '" + second + "'"), 0);
  EXPECT_EQ(local.count("masses"), 2);
  EXPECT_EQ(local.count("sync_outbox"), 3) << "nothing of the rolled-back call is queued";
}

TEST(RegisterKindShapes, ARecordAndItsChildrenAreWrittenWholeInOneTransaction) {
  VirtualTime time;
  LocalDatabase local;
  auto parents = std::make_shared<registers::RegisterLocalStore<UnnumberedKind>>(local.db);
  auto children = std::make_shared<const registers::RegisterLocalStore<ChildKind>>(local.db);
  const QString parent = kitUuid("parent"), child = kitUuid("child");
  await(parents->writeWith<ChildKind>({UnnumberedKind::make(parent, "Za zmarłych")}, children,
                                      {ChildKind::make(child, "18:00")}));
  // Written again: each stored record's revision is raised by one, never reset.
  await(parents->writeWith<ChildKind>({UnnumberedKind::make(parent, "Dziękczynna")}, children,
                                      {ChildKind::make(child, "19:00"), ChildKind::make(kitUuid("new"), "7:00")}));
  EXPECT_EQ(local.value("SELECT revision || name FROM intention_types WHERE id = ?", {parent}), "1Dziękczynna");
  EXPECT_EQ(local.value("SELECT revision || mass_time FROM masses WHERE id = ?", {child}), "119:00");
  EXPECT_EQ(local.count("sync_outbox"), 3) << "one pending entry per record";

  EXPECT_ANY_THROW(await(parents->writeWith<ChildKind>({UnnumberedKind::make(parent, "Ogólna")}, children,
                                                       {ChildKind::make(kitUuid("broken"), "")})));
  EXPECT_EQ(local.value("SELECT revision || name FROM intention_types WHERE id = ?", {parent}), "1Dziękczynna")
      << "a child that cannot be stored leaves its parent as it was";
  EXPECT_EQ(local.count("masses"), 2);
}

// ---- the repository kit's modes for a kind's own rules
namespace {

// A back end that counts its calls, and a local source that keeps what it is given.
struct ModeRemote {
  int fetches = 0;
  QStringList sent;
  QCoro::Task<std::vector<Confirmation>> fetch(QString) {
    ++fetches;
    co_return std::vector<Confirmation>{};
  }
  platform::state::Stream<std::vector<Confirmation>> watch(QString) { return {}; }
  QCoro::Task<> add(Confirmation c) {
    sent << "add " + c.id;
    co_return;
  }
  QCoro::Task<> update(Confirmation c) {
    sent << "update " + c.id;
    co_return;
  }
  QCoro::Task<> addMany(std::vector<Confirmation> records) {
    sent << "batch " + QString::number(records.size());
    co_return;
  }
};
struct ModeLocal {
  platform::state::Stream<std::vector<Confirmation>> watch(QString) {
    using Rows = platform::state::Stream<std::vector<Confirmation>>;
    return Rows([](Rows::DataFn onData, Rows::ErrorFn) {
      onData({});
      return platform::state::Subscription([] {});
    });
  }
  QCoro::Task<> store(std::vector<Confirmation>) { co_return; }
};

const registers::RegisterDescription &modeDescription() {
  static const registers::RegisterDescription d = registers::describedRegister(
      "confirmations", "[Modes]", "", "created_at", registers::sacramentTexts("wpisu", "wpisów", "Numer"));
  return d;
}

}  // namespace

TEST(RegisterRepositoryKitModes, ASingleUpdateGoesUpThroughTheKindsOwnCallWhereItNamesOne) {
  using registers::SendKind;
  const std::vector<Confirmation> one{sampleConfirmation(kitUuid("a"), "1", "p1")};
  const auto sent = [&](auto send, SendKind kind) {
    auto remote = std::make_shared<ModeRemote>();
    await(send(remote, one, kind));
    return remote->sent.join(',');
  };
  constexpr auto alone = &registers::sendAloneOrBatched<ModeRemote, Confirmation, &ModeRemote::add, &ModeRemote::addMany>;
  constexpr auto withUpdate = &registers::sendAloneOrBatched<ModeRemote, Confirmation, &ModeRemote::add,
                                                             &ModeRemote::addMany, &ModeRemote::update>;
  const QString id = one[0].id;
  EXPECT_EQ(sent(alone, SendKind::Add), "add " + id);
  EXPECT_EQ(sent(alone, SendKind::Update), "add " + id) << "without a call of its own an update is sent as the add";
  EXPECT_EQ(sent(withUpdate, SendKind::Add), "add " + id);
  EXPECT_EQ(sent(withUpdate, SendKind::Update), "update " + id);
  EXPECT_EQ(sent(withUpdate, SendKind::Many), "batch 1") << "an import of one record is still a batch";
}

TEST(RegisterRepositoryKitModes, AWatchFetchesAsEachListenerStartsOrWithFeedOnCallAsItIsAskedFor) {
  using Kit = registers::RegisterRepositoryKit<ModeLocal, ModeRemote, Confirmation>;
  const auto callsWith = [](bool onCall) {
    Kit::Calls c;
    c.description = &modeDescription;
    c.feed = Kit::feedHooks({}, {}, &ModeRemote::fetch, &ModeRemote::watch, &ModeLocal::store);
    c.watch = &ModeLocal::watch;
    c.feedOnCall = onCall;
    return c;
  };
  static const Kit::Calls onListen = callsWith(false), onCall = callsWith(true);
  for (const Kit::Calls *calls : {&onListen, &onCall}) {
    auto remote = std::make_shared<ModeRemote>();
    const Kit kit(*calls, std::make_shared<ModeLocal>(), remote);
    auto watch = kit.watch(QStringLiteral("p1"));
    processEventsUntil([] { return false; }, 20);
    EXPECT_EQ(remote->fetches, calls->feedOnCall ? 1 : 0) << "asked for, not yet listened to";
    int lists = 0;
    auto first = watch.listen([&](const Result<std::vector<Confirmation>> &r) { lists += r.isSuccess(); });
    auto second = watch.listen([&](const Result<std::vector<Confirmation>> &r) { lists += r.isSuccess(); });
    ASSERT_TRUE(processEventsUntil([&] { return remote->fetches == (calls->feedOnCall ? 1 : 2); }));
    processEventsUntil([] { return false; }, 20);
    EXPECT_EQ(remote->fetches, calls->feedOnCall ? 1 : 2) << "one fetch per call, or per listener";
    EXPECT_EQ(lists, 2);
    Kit::Feed::close();
  }
}

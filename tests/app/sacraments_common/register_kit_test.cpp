// What every register shares, run over each register kind on the register
// kit: the live act number, the row, audit and outbox entry of a write, the
// revision, the mark of a finished send, bulk deletion, restore, received
// copies and import counts. The shared cases are plain code over a small
// adapter of each kind (KindOf), so that each case is compiled once, not
// once per kind.

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include <QUuid>

#include "support/pushed_rows.h"
#include "app/baptism_data/baptism_fixtures.h"
#include "app/baptism_data/local_database_fixture.h"
#include "app/confirmation_data/confirmation_fixture.h"
#include "app/first_communion_data/first_communion_fixture.h"
#include "app/funeral_data/funeral_test_data.h"
#include "app/marriage_data/marriage_fixture.h"
#include "support/db_rows.h"
#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_source.h"
#include "core/registers/register_local_store_impl.h"
#include "core/registers/register_repository.h"
#include "core/registers/register_repository_kit.h"
#include "core/utils/test_environment.h"
#include "data/local/tables/intention_types_table.h"
#include "data/local/tables/masses_table.h"
#include "core/registers/register_audit.h"
#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/audit_logs/domain/services/record_rollback_service.h"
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

// A version 5 UUID is computed from its name, so a name gives the same id wherever it is used: a
// case can write kitUuid("b") in two places and mean one record. Without braces it is the plain
// 36-character form that the ids are stored and compared in.
QString kitUuid(const QString &name) { return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces); }

// What a mirror of received copies tells: the ids the kit stored them under,
// or none where the kind's own mirror stores them. One coroutine each for
// every kind.
QCoro::Task<std::vector<QString>> storedIdsOf(QCoro::Task<registers::ImportOutcome> storing) {
  // The task is a by-value parameter, so it lives in this coroutine's frame until the wait is
  // over. A failure of the import is thrown here and passes on to the caller.
  const auto outcome = co_await storing;
  // The ids stand in the order of the records given, with an empty string for a record that was
  // not written. A case can therefore compare by position, as with the expected {QString(), sent,
  // fresh, other} further down.
  co_return outcome.storedIds;
}
// The empty list means that the mirror tells no ids, not that it stored nothing, so the cases
// check the returned ids only for kinds with kitImport.
QCoro::Task<std::vector<QString>> noStoredIds(QCoro::Task<> storing) {
  co_await storing;
  co_return std::vector<QString>{};
}
// The two overloads let KindOf::remove wrap either kind of deletion: the kit's softDelete gives a
// bool, while the data sources of intentions and offerings give nothing. The bool is dropped once
// the deletion has finished.
QCoro::Task<> withoutResult(QCoro::Task<bool> running) { co_await running; }
// No coroutine of its own: a task without a result already has the wanted type and is handed back
// as it is.
QCoro::Task<> withoutResult(QCoro::Task<> running) { return running; }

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
  // The database is not used here. It is in the signature because intentions and offerings delete
  // through a data source opened on it, and KindOf calls each kind in the same way.
  template <typename Store>
  static QCoro::Task<bool> remove(const LocalDatabase &, const Store &store, QString id) {
    return store.softDelete(std::move(id));
  }
  template <typename Store>
  static QCoro::Task<qint64> mark(const LocalDatabase &, const Store &store, std::vector<sync::OutboxEntry> entries) {
    // The entries are copied and not moved: the second argument is built from them as well, and
    // the order in which arguments are evaluated is not fixed, so a move could leave deliveredAll
    // with an empty list.
    return store.markDelivered(entries, test::deliveredAll(entries));
  }
  // Copies received from the back end; the ids they are stored under.
  template <typename Store, typename Entity>
  static QCoro::Task<std::vector<QString>> receive(const LocalDatabase &, const Store &store,
                                                   std::vector<Entity> copies) {
    // In the Received mode the kit stores the copies as the back end's, with no audit or outbox
    // entry, and passes over a copy that meets an unsent local change. The list is given up by
    // move, as nothing here reads it afterwards.
    return storedIdsOf(store.import(std::move(copies), ImportMode::Received));
  }
};

// One register kind: its traits and a record of it; what the kind has of
// the shared mechanics (act numbers, audit entries, the kit's import).
struct BaptismCase : KitWrites {
  using Traits = BaptismRegister;
  // With the three flags true, none of the skips that depend on them applies to baptisms. A kind
  // with false here either skips a case or is held to other expected numbers in it.
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  // Nothing is put in first: the cases add baptisms to "p1" and "p2" without inserting a parish
  // row, unlike the kinds whose records refer to an existing parish.
  static void prepare(const LocalDatabase &) {}
  static Baptism make(const QString &id, const QString &parish, const QString &number) {
    return baptism(id, parish, number);
  }
  static Baptism synced(Baptism b) { return b.copyWith({.isSynced = true}); }
  static Baptism withNotes(Baptism b, const QString &notes) { return b.copyWith({.notes = notes}); }
  // The change time is set in the struct of fields and a new Baptism is built from it, so the
  // record passed in stays as it was.
  static Baptism changedAt(const Baptism &b, const QDateTime &t) {
    BaptismFields f = b.fields();
    f.updatedAt = t;
    return Baptism(f);
  }
};

// A Marriage is a plain struct here: each helper takes its record by value, sets one member and
// returns it. The assignment touches the helper's copy, never the caller's record.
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

// Follows the pattern of MarriageCase, with the notes and flags set on a by-value copy. The sample
// maker takes the parish before the number, unlike the makers for confirmations and first
// communions.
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
  // This kind does not derive from KitWrites, so the constants that the others inherit have to be
  // stated here: KindOf reads each of them by name and would not compile without one.
  static constexpr bool queued = true;
  static constexpr const char *createAction = "create";
  static constexpr const char *notesColumn = "notes";
  // The false flags make the cases on act numbers, bulk deletion and the kit's import skip this
  // kind, and turn the expected number of audit entries into 0 in the cases that do run.
  static constexpr bool actNumbers = false, audited = false, kitImport = false;
  // Runs before each case, on a fresh database. It covers the parishes that the shared cases name,
  // so that a write is not refused for an unknown one.
  static void prepare(const LocalDatabase &local) {
    for (const char *parish : {"p1", "p2", "p9"})
      insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
    // The one type that make() refers to. Without this row every intention of the cases would fail
    // on its unknown type.
    insertRow(*local.db, "intention_types", {{"id", "t1"}, {"parish_id", "p1"}, {"name", "Za zmarłych"}});
  }
  // The act number is accepted and ignored, so that the shared cases can call each kind alike. Two
  // intentions made here differ in id and parish only, and the cases tell them apart by id and
  // notes.
  static Intention make(const QString &id, const QString &parish, const QString &) {
    Intention i;
    i.id = id;
    i.parishId = parish;
    i.intentionTypeId = QStringLiteral("t1");
    i.intentionDate = QDateTime(QDate(2026, 2, 3), QTime(18, 0), Qt::LocalTime);
    i.description = QStringLiteral("Za śp. Jana");
    i.orderedBy = QStringLiteral("Rodzina");
    // Both times are fixed and equal, so a made record does not depend on the moment the test
    // runs. A case that needs another change time sets it through changedAt.
    i.createdAt = i.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::LocalTime);
    return i;
  }
  static Intention synced(Intention i) { return i.copyWith({.isSynced = true}); }
  static Intention changedAt(Intention i, const QDateTime &t) { return i.copyWith({.updatedAt = t}); }
  static Intention withNotes(Intention i, const QString &notes) {
    i.notes = notes;
    return i;
  }
  // Gives a task without a result where KitWrites gives a bool; withoutResult evens the two out.
  // The store is left unnamed because this kind's deletion goes through its own data source.
  template <typename Store>
  static QCoro::Task<> remove(const LocalDatabase &local, const Store &, QString id) {
    return IntentionLocalDatasource(local.db).softDelete(std::move(id));
  }
  template <typename Store>
  static QCoro::Task<qint64> mark(const LocalDatabase &local, const Store &, std::vector<sync::OutboxEntry> entries) {
    return IntentionLocalDatasource(local.db).markDelivered(entries, test::deliveredAll(entries));
  }
  // The live mirror of the parish "p1"; it tells no stored ids.
  template <typename Store>
  static QCoro::Task<std::vector<QString>> receive(const LocalDatabase &local, const Store &,
                                                   std::vector<Intention> copies) {
    // The parish is fixed to "p1", so the cases give this kind copies of that parish, where a kind
    // with the kit's import also gets one of "p9".
    return noStoredIds(IntentionLocalDatasource(local.db).storeReceived(std::move(copies), QStringLiteral("p1")));
  }
};

// Gifts have no act number, are audited as "upsert" and reach the back end
// by their repository's push or the backfill, never through the outbox; their
// import matches by payment reference; the live mirror serves one parish.
struct OfferingCase {
  using Traits = OfferingRegister;
  // Stated in full, as this kind takes nothing from KitWrites either. Its copies do carry a
  // revision, so a case expects an older revision to lose, as for the registers.
  static constexpr bool revisions = true;
  // With queued false the cases expect no outbox row at all: a count of 0, and an empty string
  // where the status or the revision of the payload is read.
  static constexpr bool actNumbers = false, audited = true, kitImport = false, queued = false;
  static constexpr const char *createAction = "upsert";
  // Has to name the column that withNotes below fills. The cases write through withNotes and read
  // back through this name, so changing one without the other would compare a column nobody wrote.
  static constexpr const char *notesColumn = "description";
  // Parishes only: make() refers to no other row, so unlike intentions this kind needs no type.
  static void prepare(const LocalDatabase &local) {
    for (const char *parish : {"p1", "p2", "p9"})
      insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
  }
  // The act number is ignored here too. Amount, currency and method are the same for each gift;
  // the description is left unset until withNotes fills it.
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
  // Gifts keep their free text in the description, which therefore plays the part of the notes in
  // the shared cases.
  static OfferingEntity withNotes(OfferingEntity o, const QString &notes) { return o.copyWith({.description = notes}); }
  template <typename Store>
  static QCoro::Task<> remove(const LocalDatabase &local, const Store &, QString id) {
    return OfferingLocalDatasourceImpl(local.db).deleteOffering(std::move(id));
  }
  template <typename Store>
  static QCoro::Task<qint64> mark(const LocalDatabase &local, const Store &, std::vector<sync::OutboxEntry> entries) {
    return OfferingLocalDatasourceImpl(local.db).markDelivered(entries, test::deliveredAll(entries));
  }
  template <typename Store>
  static QCoro::Task<std::vector<QString>> receive(const LocalDatabase &local, const Store &,
                                                   std::vector<OfferingEntity> copies) {
    // As for intentions, the mirror is opened for "p1" and reports no ids, so a case can check its
    // effect through the stored rows only.
    return noStoredIds(OfferingLocalDatasourceImpl(local.db).storeReceived(std::move(copies), QStringLiteral("p1")));
  }
};

struct ConfirmationCase : KitWrites {
  using Traits = ConfirmationRegister;
  static constexpr bool actNumbers = true, audited = true, kitImport = true;
  static void prepare(const LocalDatabase &) {}
  static Confirmation make(const QString &id, const QString &parish, const QString &number) {
    // The sample maker takes the number before the parish, the reverse of make(). All three
    // arguments are strings, so a swapped pair would compile and store the number as the parish.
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
    // Here too the number goes before the parish, and the compiler would not notice a swap.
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
  // Only the flags differ from the registers: deletion, marks and received copies still come from
  // KitWrites. A family is thus received through the kit's store although the cases on imported
  // files skip it.
  static constexpr bool actNumbers = false, audited = false, kitImport = false;
  static void prepare(const LocalDatabase &local) {
    for (const char *parish : {"p1", "p2", "p9"}) insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
  }
  // The number is ignored. The family name is the same for each record, which is allowed, as
  // nothing but the id tells two families apart in the cases.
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

// A record of any kind, as the shared rules vary it: made by the kind from
// its id, parish and act number, then given notes, marked synchronised and
// given a change time, in that order, where asked.
struct Rec {
  // The id is free text, not necessarily a UUID: cases on files from elsewhere use "12" or
  // "not-a-uuid" to see a fresh id given in its place.
  QString id, parish, number;
  // Unset leaves the kind's own sample notes in place, which is not the same as an empty text: an
  // empty string set here would overwrite them.
  std::optional<QString> notes;
  bool synced = false;
  std::optional<QDateTime> changedAt;
};
// Leaves notes, flag and change time as the kind's sample has them. The helpers below add to the
// result, as in synced(withNotes(make(id, "p1", "1"), "x")).
Rec make(const QString &id, const QString &parish, const QString &number) { return Rec{id, parish, number}; }
// Takes and returns the record by value, so calls can be nested over temporaries. The nesting
// order has no effect, since KindOf::entity applies the parts in an order of its own.
Rec withNotes(Rec r, const QString &notes) {
  r.notes = notes;
  return r;
}
Rec synced(Rec r) {
  r.synced = true;
  return r;
}
Rec changedAt(Rec r, const QDateTime &t) {
  r.changedAt = t;
  return r;
}

// A second store of a kind, over the same database, that counts the rows it
// maps to records (counted where they are mapped, which is the database
// worker); its records are told by their ids (a copy of the record's id
// shares its text, so identity still shows).
class CountingStore {
 public:
  // The cases hold the store through a std::unique_ptr to this base, so the derived object, with
  // its own store, is destroyed through this destructor.
  virtual ~CountingStore() = default;
  // The callback gets the ids of the whole list at each delivery, not of the changed rows: after
  // an edit of one record out of 40 it is given 40 ids again. Delivery goes on until the
  // subscription is cancelled.
  virtual platform::state::Subscription watch(QString parishId,
                                              std::function<void(const std::vector<QString> &ids)> onIds) const = 0;
  virtual std::vector<QString> searchWith(QString parishId, QString text, registers::RegisterSearchOver over) const = 0;
  // For a case that needs the size of the answer and not its records. It goes through the store's
  // searchAnswer, where searchWith above uses the call of its own name.
  virtual std::size_t searchAnswerSize(QString parishId, QString text, registers::RegisterSearchOver over) const = 0;
  // The counters are atomics because rows are mapped on the database worker while the test reads
  // the counts on its own thread.
  int mapped() const { return count_->mapped.load(); }
  int mappedOnInterfaceThread() const { return count_->onInterfaceThread.load(); }
  // Both counts, or the rows mapped only.
  void resetCounts() const {
    count_->mapped = 0;
    count_->onInterfaceThread = 0;
  }
  // Leaves the count of the interface thread alone, so a check of that count at the end of a case
  // still covers what was mapped before this reset.
  void resetMapped() const { count_->mapped = 0; }

 protected:
  // Shared with the store, which writes the counters that are read here. The pointer is const so
  // that a reset has to zero the same object: a new one would leave the store counting into the
  // old.
  const std::shared_ptr<registers::MappedRowsCount> count_ = std::make_shared<registers::MappedRowsCount>();
};

// One register kind as every shared rule sees it: what it has of the shared
// mechanics, its store's calls and the kind's own deletion, mark and mirror
// of received copies. The rules are compiled once, each kind's calls once.
class KindUnderTest {
 public:
  struct Shape {
    // A copy carries the revision of its record.
    bool revisions;
    // A single write queues its outbox entry.
    bool queued;
    // These choose what a case expects or whether it runs: no act numbers skips the number and
    // bulk deletion cases, no audit turns the expected entries into 0, and no kitImport skips the
    // cases on imported files.
    bool actNumbers, audited, kitImport;
    // The record's change time is a field a received copy sets.
    bool ownChangeTime;
    // The audit action of a single write; the column that withNotes fills.
    const char *createAction, *notesColumn;
  };
  explicit KindUnderTest(Shape shape) : shape_(shape) {}
  virtual ~KindUnderTest() = default;
  // The reference is to the adapter's own member and is good for as long as the adapter lives.
  const Shape &shape() const { return shape_; }

  // The table, the column names and the texts of the errors are taken from here, so one case can
  // build its SQL and its expected messages for each kind.
  virtual const registers::RegisterDescription &description() const = 0;
  virtual QCoro::Task<> add(const Rec &r) const = 0;
  virtual QCoro::Task<> update(const Rec &r) const = 0;
  // The kit's deletion, whatever the kind. A case that means the deletion the kind itself uses
  // calls remove() below, which goes elsewhere for intentions and offerings.
  virtual QCoro::Task<bool> softDelete(QString id) const = 0;
  // Gives the ids that were really deleted. Ids of another parish or of no record are left out
  // without an error: {own, other, nobody} for "p1" gives {own}.
  virtual QCoro::Task<QStringList> bulkDelete(QString parishId, QStringList ids) const = 0;
  // Gives the number of records brought back. A live record in the list is not counted, so {a, c}
  // with only a deleted gives 1.
  virtual QCoro::Task<int> restore(QString parishId, QStringList ids) const = 0;
  // Reads the records as they stand now, revision included. An id with no stored record gives no
  // entry, so the list can be shorter than the ids asked for.
  virtual QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const = 0;
  virtual QCoro::Task<registers::ImportOutcome> import(const std::vector<Rec> &file, ImportMode mode) const = 0;
  // The kind's own deletion, mark of a finished send and mirror of received copies.
  virtual QCoro::Task<> remove(QString id) const = 0;
  // Takes the entries that outgoingEntries read earlier and gives the number of rows it flagged. A
  // row changed in between is not counted and stays unsent.
  virtual QCoro::Task<qint64> mark(std::vector<sync::OutboxEntry> entries) const = 0;
  virtual QCoro::Task<std::vector<QString>> receive(const std::vector<Rec> &copies) const = 0;
  virtual std::unique_ptr<CountingStore> countingStore() const = 0;
  // A bulk add of the file through the kit's local source and repository
  // over a back end that takes every batch: the ids the local step gave
  // back and the ids of the records the repository sent.
  struct BulkAdd {
    // Both lists keep their order, so a case can compare them directly: the ids stored, and the
    // ids of the rows that the back end was given.
    QStringList stored, sent;
  };
  virtual BulkAdd bulkAdd(const std::vector<Rec> &file) const = 0;

 private:
  Shape shape_;
};

// The kit's local source and repository over a kind's store, for a kind the
// kit imports for.
template <typename Traits>
struct KitBulkAdd {
  using Entity = typename Traits::Entity;
  // Stands between the kit and the real local source. Each call goes on to the source, and addMany
  // also keeps its result, which the kit does not show to the test.
  struct Local {
    std::shared_ptr<registers::LocalSource<Traits>> source;
    // Filled while the kit's bulk add runs and read by run() after it has finished; before that it
    // is an empty list and not a null pointer.
    std::shared_ptr<QStringList> stored = std::make_shared<QStringList>();
    QCoro::Task<std::optional<Entity>> find(QString id) { return source->find(std::move(id)); }
    QCoro::Task<QStringList> addMany(std::vector<Entity> records) {
      auto adding = source->addMany(std::move(records));
      *stored = co_await adding;
      co_return QStringList(*stored);  // a copy: co_return moves from what it is given
    }
    // This call and the mark below go on to the real source, so the rows and outbox entries change
    // as in use. The bulk case relies on it when it expects is_synced 1 and the status "sent".
    QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) {
      return source->outgoingEntries(std::move(ids));
    }
    QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) {
      return source->markDelivered(std::move(entries), std::move(delivery));
    }
  };
  // Takes whatever it is sent and answers with a default report, after which the bulk case expects
  // the records to be marked as delivered.
  struct Remote {
    QStringList sent;
    QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) {
      // Ids are appended in the order of the rows, over one batch or several, so the list stays
      // comparable with the ids the local step stored.
      for (const auto &r : rows) sent << test::pushedId(r);
      co_return UpsertReport{};
    }
  };
  using Kit = registers::RegisterRepositoryKit<Local, Remote, Entity>;
  // The table of calls is built once for each kind and lives until the program ends. It holds
  // pointers to members, so the same table serves any pair of Local and Remote objects given to
  // the kit.
  static const typename Kit::Calls &calls() {
    static const typename Kit::Calls c = [] {
      typename Kit::Calls c;
      c.description = &Traits::description;
      c.keys = &Traits::keys;
      c.find = &Local::find;
      c.addMany = &Local::addMany;
      // Turns an exception of the local step into a failure result. run() below then sees
      // isSuccess() false instead of an exception passing through the test.
      c.failures.addMany = registers::failingWith<DatabaseFailure>(QStringLiteral("add many: "));
      return c;
    }();
    return c;
  }
  // The entities are written and sent by one kit call, and both lists are read after it has been
  // awaited. Read earlier, they could still be empty or half filled.
  static KindUnderTest::BulkAdd run(const LocalDatabase &local, std::vector<Entity> file) {
    auto localSource = std::make_shared<Local>(Local{std::make_shared<registers::LocalSource<Traits>>(local.db, nullptr)});
    auto remote = std::make_shared<Remote>();
    // As outside a test: some kinds keep their back end off under tests.
    ScopedTestEnvironmentOverride outsideTests(false);
    const Kit kit(calls(), localSource, remote);
    // ADD_FAILURE marks the case as failed and goes on. An ASSERT would not compile here, as it
    // returns without a value from a function that has to return one.
    if (!await(kit.addMany(std::move(file))).isSuccess()) ADD_FAILURE() << "the bulk add failed";
    return {*localSource->stored, remote->sent};
  }
};

// Turns each Rec into the kind's own entity and passes the call to the store or to the Kind's own
// functions. The wrappers are not coroutines: the entity is built before the task is returned, so
// a Rec made inside the call's argument list need not outlive it.
template <typename Kind>
class KindOf final : public KindUnderTest {
 public:
  using Traits = typename Kind::Traits;
  using Entity = typename Traits::Entity;
  using Store = registers::RegisterLocalStore<Traits>;

  // The values fill Shape by position, six bools in a row, so a swapped pair would compile and
  // quietly change what the cases expect. The requires expression is true where the entity has an
  // updatedAt that can be assigned; otherwise it gives false and no compile error.
  explicit KindOf(const LocalDatabase &local)
      : KindUnderTest(Shape{Kind::revisions, Kind::queued, Kind::actNumbers, Kind::audited, Kind::kitImport,
                            requires(Entity e) { e.updatedAt = QDateTime(); }, Kind::createAction, Kind::notesColumn}),
        local_(local),
        store_(std::make_shared<Store>(local.db)) {}

  static Entity entity(const Rec &r) {
    // The parts go in a fixed order, with the change time last, so that no earlier step can put
    // another time over it. A part that was not asked for leaves what the sample holds.
    Entity e = Kind::make(r.id, r.parish, r.number);
    if (r.notes) e = Kind::withNotes(std::move(e), *r.notes);
    // Can only turn the flag on: with synced false the record keeps the flag its sample maker gave
    // it.
    if (r.synced) e = Kind::synced(std::move(e));
    if (r.changedAt) e = Kind::changedAt(std::move(e), *r.changedAt);
    return e;
  }
  // Keeps the order of the file, which matters: import results are compared with the file by
  // position, and of two records with one id the later has to stay the later.
  static std::vector<Entity> entities(const std::vector<Rec> &rs) {
    std::vector<Entity> out;
    out.reserve(rs.size());
    for (const auto &r : rs) out.push_back(entity(r));
    return out;
  }

  const registers::RegisterDescription &description() const override { return Traits::description(); }
  QCoro::Task<> add(const Rec &r) const override { return store_->add(entity(r)); }
  QCoro::Task<> update(const Rec &r) const override { return store_->update(entity(r)); }
  QCoro::Task<bool> softDelete(QString id) const override { return store_->softDelete(std::move(id)); }
  QCoro::Task<QStringList> bulkDelete(QString parishId, QStringList ids) const override {
    return store_->bulkDelete(std::move(parishId), std::move(ids));
  }
  QCoro::Task<int> restore(QString parishId, QStringList ids) const override {
    return store_->restore(std::move(parishId), std::move(ids));
  }
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const override {
    return store_->outgoingEntries(std::move(ids));
  }
  QCoro::Task<registers::ImportOutcome> import(const std::vector<Rec> &file, ImportMode mode) const override {
    return store_->import(entities(file), mode);
  }
  // Kind::remove gives Task<bool> or Task<> by kind, and the overload of withoutResult is chosen
  // by that type.
  QCoro::Task<> remove(QString id) const override { return withoutResult(Kind::remove(local_, *store_, std::move(id))); }
  QCoro::Task<qint64> mark(std::vector<sync::OutboxEntry> entries) const override {
    return Kind::mark(local_, *store_, std::move(entries));
  }
  QCoro::Task<std::vector<QString>> receive(const std::vector<Rec> &copies) const override {
    return Kind::receive(local_, *store_, entities(copies));
  }

  // Has a store of its own over the same database, so writes made through the kind's first store
  // reach it as changes of the data and are not mapped into its count by the writer.
  class Counting final : public CountingStore {
   public:
    explicit Counting(const LocalDatabase &local) : store_(std::make_shared<Store>(local.db)) {
      // Set before the store is used for the first time. Rows mapped before this call would be
      // missing from the count, and the first delivery of 40 records would no longer count as 40.
      store_->countMappedRows(count_);
    }
    // Reads the id through the traits' keys, as the entities have no common base. The copied
    // QString shares the text of the record, which the identity check of the watch case depends
    // on.
    static std::vector<QString> idsOf(const std::vector<Entity> &records) {
      std::vector<QString> ids;
      ids.reserve(records.size());
      for (const auto &e : records) ids.push_back(Traits::keys(e).id);
      return ids;
    }
    platform::state::Subscription watch(QString parishId,
                                        std::function<void(const std::vector<QString> &)> onIds) const override {
      // The callback is captured by value, because deliveries come after this function has
      // returned and its parameter is gone.
      return store_->watch(std::move(parishId)).listen([onIds](const std::vector<Entity> &records) {
        onIds(idsOf(records));
      });
    }
    std::vector<QString> searchWith(QString parishId, QString text, registers::RegisterSearchOver over) const override {
      // Waits for the answer here, so the case gets a plain list. The records themselves are
      // dropped once their ids are copied; the ids keep their shared texts alive.
      return idsOf(await(store_->searchWith(std::move(parishId), std::move(text), std::move(over))));
    }
    std::size_t searchAnswerSize(QString parishId, QString text, registers::RegisterSearchOver over) const override {
      return await(store_->searchAnswer(std::move(parishId), std::move(text), std::move(over))).records->size();
    }

   private:
    std::shared_ptr<Store> store_;
  };
  std::unique_ptr<CountingStore> countingStore() const override { return std::make_unique<Counting>(local_); }
  BulkAdd bulkAdd(const std::vector<Rec> &file) const override {
    // Decided at compile time: KitBulkAdd is not instantiated for a kind without the kit's import,
    // which a plain if would require. Such a kind gives two empty lists, and its case is skipped
    // before it asks.
    if constexpr (Kind::kitImport)
      return KitBulkAdd<Traits>::run(local_, entities(file));
    else
      return {};
  }

 private:
  // A reference, so the database has to outlive the adapter. The fixture takes care of it by
  // declaring its database before the adapter.
  const LocalDatabase &local_;
  std::shared_ptr<Store> store_;
};

// A kind of the suite: its name in the cases' names, its store and what it
// needs in the database first.
struct RegisterKind {
  const char *name;
  // A plain function and no ready-made object, so the parameter can be copied freely and each case
  // opens a new store on its own database.
  std::unique_ptr<KindUnderTest> (*open)(const LocalDatabase &local);
  void (*prepare)(const LocalDatabase &local);
};
// GoogleTest finds this function by its argument and prints the kind's name in messages. Without
// it the struct would be shown as raw bytes, addresses of its pointers included.
void PrintTo(const RegisterKind &kind, std::ostream *os) { *os << kind.name; }

template <typename Kind>
RegisterKind registerKind(const char *name) {
  // The lambda captures nothing and so converts to the function pointer. Its return type is
  // written out because make_unique alone would give a pointer to KindOf<Kind>, a different type
  // from the one RegisterKind declares.
  return {name, [](const LocalDatabase &local) -> std::unique_ptr<KindUnderTest> { return std::make_unique<KindOf<Kind>>(local); },
          &Kind::prepare};
}

// Each case gets its own clock, database and adapter. The order of the members matters: the
// adapter is built from the database and, as members are destroyed in reverse, goes before it.
class RegisterKitTest : public ::testing::TestWithParam<RegisterKind> {
 protected:
  VirtualTime time;
  LocalDatabase local;
  std::unique_ptr<KindUnderTest> kind_ = GetParam().open(local);

  // The body runs after the members are built, so the kind's rows go into a database that is
  // already open and are there before the case begins.
  RegisterKitTest() { GetParam().prepare(local); }

  const KindUnderTest &kind() const { return *kind_; }
  const KindUnderTest::Shape &shape() const { return kind_->shape(); }
  QString table() const { return kind_->description().table; }
  // Used where the kind has act numbers or the kit's import, which here are the same five kinds.
  QString act() const { return kind_->description().actNumberColumn; }
  QString notes() const { return QString::fromLatin1(shape().notesColumn); }
  // The default condition "1" is true for each row in SQL, so rows() without an argument counts
  // the whole table, deleted records included.
  int rows(const QString &where = QStringLiteral("1")) const { return local.count(table(), where); }
  // The columns are pasted in as SQL, so a case can ask for a joined text such as "is_synced ||
  // ',' || revision". One NULL makes the whole joined value NULL, so a column that may be NULL
  // needs an ifnull around it.
  QString of(const QString &id, const QString &columns) const {
    return local.value("SELECT " + columns + " FROM " + table() + " WHERE id = ?", {id});
  }
};

// Each TEST_P below runs once for each of the eight kinds. The last argument turns the kind's name
// into the end of the case's name, which GoogleTest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RegisterKitTest,
    ::testing::Values(registerKind<BaptismCase>("Baptism"), registerKind<MarriageCase>("Marriage"),
                      registerKind<ConfirmationCase>("Confirmation"), registerKind<FirstCommunionCase>("FirstCommunion"),
                      registerKind<FuneralCase>("Funeral"), registerKind<IntentionCase>("Intention"),
                      registerKind<OfferingCase>("Offering"), registerKind<FamilyCase>("Family")),
    [](const ::testing::TestParamInfo<RegisterKind> &info) { return std::string(info.param.name); });

}  // namespace

// One record holds 5/2024 in "p1" and the attempts around it vary one thing at a time: spaces, the
// parish, an empty number, the record itself, and a deleted holder.
TEST_P(RegisterKitTest, ALiveActNumberIsUniqueInTheParishAndTheEmptyNumberIsAlwaysAllowed) {
  if (!shape().actNumbers) GTEST_SKIP() << "no act numbers";
  const QString a = kitUuid("a");
  await(kind().add(make(a, "p1", "5/2024")));
  // The spaces around the number make no difference: " 5/2024 " meets the stored 5/2024, and the
  // message names the number without them.
  const QString refused = cacheError(kind().add(make(kitUuid("b"), "p1", " 5/2024 ")));
  EXPECT_EQ(refused, kind().description().texts.duplicateNumber("5/2024"));
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(cacheError(kind().add(make(kitUuid("c"), "p2", "5/2024"))), "");
  EXPECT_EQ(cacheError(kind().add(make(kitUuid("d"), "p1", ""))), "");
  // A second empty number in the same parish. With one alone the case could not tell "no number"
  // from a number that nobody has taken yet.
  EXPECT_EQ(cacheError(kind().add(make(kitUuid("e"), "p1", ""))), "");
  // The check has to leave out the record being written, or no record with a number could ever be
  // saved again.
  EXPECT_EQ(cacheError(kind().update(make(a, "p1", "5/2024"))), "") << "its own number";
  await(kind().softDelete(a));
  // The id of "b" is free to be used again because the refused add above wrote no row.
  EXPECT_EQ(cacheError(kind().add(make(kitUuid("b"), "p1", "5/2024"))), "") << "freed by deletion";
}

// Follows one record through an add, two updates and a deletion. Its revision goes 0, 2, 3, the
// audit entries reach 3 before the deletion, and the outbox keeps a single entry that is rewritten
// each time.
TEST_P(RegisterKitTest, AddWritesRowAuditAndOutboxAndUpdateRaisesTheRevision) {
  const QString id = kitUuid("a");
  // Given as already synchronised on purpose: the store has to ignore the incoming flag and write
  // 0, or a record typed in here would never be sent.
  await(kind().add(synced(make(id, "p1", "1/2024"))));
  EXPECT_EQ(of(id, "is_synced || ',' || revision"), "0,0") << "a local change is never synchronised";
  if (shape().audited) {
    EXPECT_EQ(local.value("SELECT action || '|' || affected_table FROM audit_logs WHERE record_id = ?", {id}),
              QString::fromLatin1(shape().createAction) + "|" + table());
  }
  // For a kind that does not queue there is no row to read, and the expected value is the empty
  // string that a missing row gives.
  EXPECT_EQ(local.value("SELECT table_name || '|' || status FROM sync_outbox WHERE record_id = ?", {id}),
            shape().queued ? table() + "|queued" : QString());

  await(kind().update(make(id, "p1", "2/2024")));
  await(kind().update(make(id, "p1", "3/2024")));
  EXPECT_EQ(of(id, "revision || ',' || is_synced"), "2,0");
  // Every queued payload carries the row's revision.
  EXPECT_EQ(local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE record_id = ?", {id}),
            shape().queued ? QStringLiteral("2") : QString());
  if (shape().actNumbers) {
    EXPECT_EQ(of(id, act()), "3/2024");
  }
  // Three entries: one for the add and one for each of the two updates.
  EXPECT_EQ(local.count("audit_logs", "record_id = '" + id + "'"), shape().audited ? 3 : 0);
  EXPECT_EQ(local.count("sync_outbox", "record_id = '" + id + "'"), shape().queued ? 1 : 0)
      << "the pending entry is refreshed";

  // The kind's own deletion is a change too: it raises the revision, which its payload carries.
  await(kind().remove(id));
  // The third change after the add, so revision 3; the other two values say deleted and not yet
  // sent.
  EXPECT_EQ(of(id, "revision || ',' || is_deleted || ',' || is_synced"), "3,1,0");
  EXPECT_EQ(local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE record_id = ?", {id}),
            shape().queued ? QStringLiteral("3") : QString());
}

// The entries are read first and two of the three records are changed before the mark comes, as
// when somebody edits while a send is under way. A mark that went by id alone would lose the edit
// and the deletion, as both would count as sent.
TEST_P(RegisterKitTest, MarkingSynchronisedFlipsOnlyTheFlagOfRowsNobodyChangedSinceTheSend) {
  const QString kept = kitUuid("kept"), edited = kitUuid("edited"), deleted = kitUuid("deleted");
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{{kept, "1"}, {edited, "2"}, {deleted, "3"}})
    await(kind().add(make(id, "p1", number)));
  // Four ids give three entries, as the last belongs to no stored record. The entries hold the
  // revisions of this moment, 0 for each.
  const auto marks = await(kind().outgoingEntries({kept, edited, deleted, kitUuid("never-stored")}));
  ASSERT_EQ(marks.size(), 3u);
  // Changed while the records were on their way to the back end.
  await(kind().update(withNotes(make(edited, "p1", "2"), "w trakcie")));
  await(kind().remove(deleted));
  // Taken just before the mark, so an equal value afterwards shows that the mark raised no
  // revision and moved no change time.
  const QString before = of(kept, "revision || '|' || updated_at");
  const int audits = local.count("audit_logs");
  const int queued = local.count("sync_outbox");

  // "kept" still has the revision it was read with and is flagged. "edited" and "deleted" have
  // moved from 0 to 1 in the meantime, so the count is 1 and not 3.
  EXPECT_EQ(await(kind().mark(marks)), 1);
  EXPECT_EQ(of(kept, "is_synced"), "1");
  EXPECT_EQ(of(kept, "revision || '|' || updated_at"), before) << "the flag only";
  EXPECT_EQ(of(edited, "is_synced"), "0");
  EXPECT_EQ(of(deleted, "is_deleted || is_synced"), "10") << "a deletion after the read stays to be sent";
  EXPECT_EQ(local.count("audit_logs"), audits);
  EXPECT_EQ(local.count("sync_outbox"), queued);
  // The row is flagged already, so the same entries flag nothing more and the count is 0. A
  // confirmation that arrives twice does no harm.
  EXPECT_EQ(await(kind().mark(marks)), 0) << "a second mark changes nothing";
  // The delivered revision leaves the outbox's queue; what changed after the read stays in it.
  const auto entry = [this](const QString &id) {
    return local.value("SELECT status FROM sync_outbox WHERE record_id = ?", {id});
  };
  // Kinds that do not queue have no outbox row whose status could be read.
  if (shape().queued) {
    EXPECT_EQ(entry(kept), "sent") << "a delivered revision is never sent again";
    EXPECT_EQ(entry(edited), "queued");
    EXPECT_EQ(entry(deleted), "queued");
  }
}

// Deletes two of three records and then restores a list made of one deleted and one live record.
// Each step has to leave a fresh entry in the outbox, as both have to reach the back end.
TEST_P(RegisterKitTest, BulkDeleteMarksEveryRowAndRestoreBringsThemBack) {
  if (!shape().actNumbers) GTEST_SKIP() << "intentions are deleted one by one, by their own rule";
  const QString a = kitUuid("a"), b = kitUuid("b"), c = kitUuid("c");
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{{a, "1"}, {b, "2"}, {c, "3"}})
    await(kind().add(make(id, "p1", number)));
  await(kind().bulkDelete("p1", {a, b}));
  EXPECT_EQ(rows("is_deleted = 1"), 2);
  // A deletion is a change: it raises the revision, which its payload carries.
  EXPECT_EQ(of(a, "revision"), "1");
  EXPECT_EQ(local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE record_id = ?", {a}),
            "1");
  // The operation is found in the payload's text. Two entries match because the deletion replaced
  // the pending entries of the adds; the record c still has an entry of another kind.
  EXPECT_EQ(local.count("sync_outbox", "status = 'queued' AND payload_json LIKE '%\"_op\":\"delete\"%'"), 2);

  // The record c was never deleted, so it is not counted. Counting it would also mean a needless
  // new revision.
  EXPECT_EQ(await(kind().restore("p1", {a, c})), 1) << "only a deleted record is restored";
  // deleted_at has to be NULL again, and ifnull makes that visible: without it the whole joined
  // text would be NULL.
  EXPECT_EQ(of(a, "is_deleted || ',' || is_synced || ',' || ifnull(deleted_at, 'null')"), "0,0,null");
  EXPECT_EQ(rows("is_deleted = 1"), 1);
  // The pending deletion of a has turned into an upsert. Were the deletion still queued, the back
  // end would lose a record that is live here.
  EXPECT_EQ(local.count("sync_outbox", "record_id = '" + a + "' AND payload_json LIKE '%\"_op\":\"upsert\"%'"), 1);
}

// A bulk deletion is in the audit log as each record's deletion, as a single one is.
TEST_P(RegisterKitTest, ABulkDeletionLeavesADeletionEntryForEachRecordOfTheKindsThatAudit) {
  if (!shape().actNumbers) GTEST_SKIP() << "intentions are deleted one by one, by their own rule";
  const QString a = kitUuid("a"), b = kitUuid("b"), other = kitUuid("other");
  for (const auto &[id, parish] : std::vector<std::pair<QString, QString>>{{a, "p1"}, {b, "p1"}, {other, "p2"}})
    await(kind().add(make(id, parish, id.left(4))));
  // The third id belongs to "p2" while the call is for "p1", so it is neither deleted nor logged.
  await(kind().bulkDelete("p1", {a, b, other}));
  const QString deletions = "action = 'delete' AND affected_table = '" + table() + "'";
  // The condition names the parish and both ids, so an entry that was written for the whole
  // deletion at once, or under another parish, would not be counted.
  EXPECT_EQ(local.count("audit_logs", deletions + " AND parish_id = 'p1' AND record_id IN ('" + a + "', '" + b + "')"),
            shape().audited ? 2 : 0);
  EXPECT_EQ(local.count("audit_logs", deletions + " AND record_id = '" + other + "'"), 0) << "not deleted, not logged";
}

// An edit rolled back from the audit log: the version of the entry holds
// every field of the record, and the record is stored as it was, whole; a
// version the record cannot take leaves it as it is and says so.
TEST_P(RegisterKitTest, AnEditRolledBackFromTheAuditLogPutsBackEveryFieldOrReportsWhyNot) {
  // Two reasons to skip: a kind that writes no audit entries has no version to go back to, and a
  // table that the service does not support cannot be rolled back even with entries.
  if (!shape().audited || !RecordRollbackService::supportedTables().contains(table()))
    GTEST_SKIP() << "no audit entries to roll back from";
  const QString id = kitUuid("a");
  // The quotation marks are there to be carried through the stored version and back; a text of
  // plain letters would not show an error in their escaping.
  await(kind().add(withNotes(make(id, "p1", "1/2024"), QStringLiteral("Przed: rodzice \"Jan\" i Anna"))));
  // Reads the row anew at each call and lists its columns as name=value. The columns the kit
  // counts as bookkeeping are left out, so what is compared is the content of the record and not
  // the traces of the writes in between.
  const auto content = [&] {
    const auto stored = await(local.db->customSelect("SELECT * FROM " + table() + " WHERE id = ?", {id}));
    QStringList out;
    const QStringList &names = stored.columns().names();
    for (int c = 0; c < names.size(); ++c)
      if (!registers::isBookkeepingColumn(names[c])) out << names[c] + "=" + stored.row(0).at(c).debugText();
    return out;
  };
  const QStringList before = content();
  await(kind().update(withNotes(make(id, "p1", "2/2024"), QStringLiteral("Po zmianie"))));
  // Makes sure that the edit really changed something; otherwise the comparison after the rollback
  // would hold even if the rollback did nothing.
  ASSERT_NE(content(), before);

  auto audit = std::make_shared<AuditLogRepositoryImpl>(local.db);
  // The callback tells the service whose data it works for, and names "p1", the parish the record
  // was added to.
  RecordRollbackService service(local.db, audit, [] { return RollbackAccess{QStringLiteral("p1"), true}; });
  const auto history = await(service.getHistory(table(), id));
  // There has been one update, so the first match is the edit to be undone; its entry holds the
  // values from before it.
  const auto update = std::find_if(history.begin(), history.end(), [](const auto &e) { return e.action == "update"; });
  ASSERT_NE(update, history.end());
  const auto rolled = await(service.rollbackToVersion(*update));
  ASSERT_TRUE(rolled.isSuccess()) << rolled.failure().message().toStdString();
  EXPECT_EQ(content(), before) << "every field as it was before the edit";

  // A version the record cannot hold as it stands (a field renamed away) is refused, and nothing changes.
  AuditLogEntry odd = *update;
  // The version is there to be read, as the same entry has just been rolled back with success. One
  // unknown field is added, and the rest would be acceptable.
  Json version = *odd.restorableVersion();
  version["no_such_field"] = "x";
  odd.oldValues = version;
  const QStringList now = content();
  // Counted after the first rollback, so whatever that wrote to the log is already in the number
  // and only an entry for the refused one could change it.
  const int entries = local.count("audit_logs", "record_id = '" + id + "'");
  const auto refused = await(service.rollbackToVersion(odd));
  ASSERT_TRUE(refused.isFailure());
  EXPECT_TRUE(refused.failure().message().startsWith("Nie przywrócono tej wersji")) << refused.failure().message().toStdString();
  EXPECT_EQ(content(), now);
  EXPECT_EQ(local.count("audit_logs", "record_id = '" + id + "'"), entries) << "no rollback entry for a refusal";
}

// Both records have the same number in different parishes, so nothing but the parish keeps a
// deletion or a restore from reaching the wrong one.
TEST_P(RegisterKitTest, BulkDeleteAndRestoreTouchOnlyTheRecordsOfTheGivenParish) {
  if (!shape().actNumbers) GTEST_SKIP() << "intentions are deleted one by one, by their own rule";
  const QString own = kitUuid("own"), other = kitUuid("other");
  await(kind().add(make(own, "p1", "1/2024")));
  await(kind().add(make(other, "p2", "1/2024")));
  // Clears the entries of the two adds, so whatever is in the outbox afterwards comes from the
  // deletion.
  local.exec("DELETE FROM sync_outbox");

  // Of three ids one is the parish's own, one another parish's and one nobody's. The call does not
  // fail on the last two; it just leaves them out of its answer.
  EXPECT_EQ(await(kind().bulkDelete("p1", {own, other, kitUuid("nobody")})), QStringList{own});
  EXPECT_EQ(of(own, "is_deleted"), "1");
  EXPECT_EQ(of(other, "is_deleted || is_synced"), "00") << "another parish's record is left alone";
  EXPECT_EQ(local.column("SELECT record_id FROM sync_outbox"), QStringList{own}) << "and never queued";

  // Deletes the other record through its own parish first. A live record could not show whether
  // the restore below respects the parish.
  await(kind().bulkDelete("p2", {other}));
  EXPECT_EQ(await(kind().restore("p1", {own, other})), 1);
  EXPECT_EQ(of(own, "is_deleted"), "0");
  EXPECT_EQ(of(other, "is_deleted"), "1") << "a restore does not bring back another parish's record";
}

// Stores a live record, one deleted to be met by id, one deleted to be met by number and one of
// another parish, then imports five records that each meet a different rule.
TEST_P(RegisterKitTest, ImportReportsTheIdsItStoredAndCountsRecordsThatMeetADeletedOneAsSkipped) {
  if (!shape().kitImport) GTEST_SKIP() << "the intentions' import has its own duplicate rule";
  using O = ImportedRecord::Outcome;
  const QString live = kitUuid("live"), gone = kitUuid("gone"), goneNumber = kitUuid("gone-number"),
                foreign = kitUuid("foreign");
  // The four numbers stored are 1, 4, 5 and 7. The file uses 1 and 5 again on purpose, while 2, 3
  // and 9 are new, so the number alone does not explain what happens to those three.
  await(kind().add(make(live, "p1", "1/2024")));
  await(kind().add(make(gone, "p1", "4/2024")));
  await(kind().add(make(goneNumber, "p1", "5/2024")));
  await(kind().softDelete(gone));
  await(kind().softDelete(goneNumber));
  await(kind().add(make(foreign, "p2", "7/2024")));

  // A file exported elsewhere: ids that are no UUID or belong to another parish's records.
  const std::vector<Rec> file{make(kitUuid("x"), "p1", "1/2024"), make("12", "p1", "2/2024"),
                         make(foreign, "p1", "3/2024"), make(gone, "p1", "9/2024"),
                         make(kitUuid("z"), "p1", "5/2024")};
  const auto first = await(kind().import(file, ImportMode::CountSkipDuplicates));
  // In order: 2 inserted, 0 overwritten, 0 errors, 1 duplicate left alone and 2 that met a deleted
  // record. The five records of the file are thus each counted once.
  EXPECT_EQ(first.stats.counts(), (ImportStats{2, 0, 0, 1, 2}));
  std::vector<O> outcomes;
  for (const auto &r : first.stats.records) outcomes.push_back(r.outcome);
  // In the order of the file: 1/2024 is live already; "12" is no UUID and the foreign id is taken
  // by "p2", so both are stored under fresh ids; the deleted id stops its record although 9/2024
  // is free; and 5/2024 belongs to a deleted record.
  EXPECT_EQ(outcomes, (std::vector<O>{O::duplicate, O::inserted, O::inserted, O::skippedDeletedId,
                                      O::skippedDeletedNumber}));
  // Checked before the positions below are read: a shorter list would otherwise be read past its
  // end.
  ASSERT_EQ(first.stats.records.size(), 5u);
  // The report gives the id of the stored record that was met, not the one in the file, so whoever
  // reads it can open the record.
  EXPECT_EQ(first.stats.records[0].id, live);
  EXPECT_EQ(first.stats.records[3].id, gone);
  EXPECT_EQ(first.stats.records[4].id, goneNumber);
  EXPECT_EQ(first.stats.records[4].actNumber, "5/2024");

  // The ids reported are the ones stored, each a new record of the parish.
  const QStringList inserted = first.stats.idsOf(O::inserted);
  ASSERT_EQ(inserted.size(), 2);
  EXPECT_FALSE(inserted.contains("12"));
  EXPECT_FALSE(inserted.contains(foreign));
  // "p10" is the parish "p1" followed by 0 for not deleted.
  for (const auto &id : inserted) EXPECT_EQ(of(id, "parish_id || is_deleted"), "p10") << id.toStdString();
  // "p27/2024" is the parish "p2" followed by the number 7/2024: the record whose id the file
  // borrowed has kept both.
  EXPECT_EQ(of(foreign, "parish_id || " + act()), "p27/2024");
  EXPECT_EQ(of(gone, "is_deleted"), "1") << "a deleted record is not brought back";
  EXPECT_EQ(of(goneNumber, "is_deleted"), "1");

  // The first record of the file again, now allowed to overwrite. It still has another id than the
  // stored one and is written under the stored id.
  const auto second = await(kind().import({file[0]}, ImportMode::CountOverwriteDuplicates));
  EXPECT_EQ(second.stats.idsOf(O::updated), QStringList{live});
  // Four records from before and two inserted. The overwriting import adds none.
  EXPECT_EQ(rows(), 6);
}

// Runs the whole way of a bulk add, local step, send and mark, over a file whose ids mostly cannot
// be kept. If the rows were sent under the ids of the file, the back end would hold records that
// nobody here knows.
TEST_P(RegisterKitTest, ABulkAddGivesTheIdsItStoredAndSendsTheRecordsStoredUnderThem) {
  if (!shape().kitImport) GTEST_SKIP() << "the kind's bulk add is its own";
  const QString live = kitUuid("live"), gone = kitUuid("gone"), foreign = kitUuid("foreign"), own = kitUuid("own");
  await(kind().add(make(live, "p1", "1/2024")));
  await(kind().add(make(gone, "p1", "4/2024")));
  await(kind().softDelete(gone));
  await(kind().add(make(foreign, "p2", "7/2024")));

  // A file exported elsewhere: a stored act under another id, ids that are
  // no UUID or another parish's, a deleted record and one of its own id.
  const std::vector<Rec> file{withNotes(make(kitUuid("x"), "p1", "1/2024"), "z pliku"), make("12", "p1", "2/2024"),
                              make(foreign, "p1", "3/2024"), make(gone, "p1", "9/2024"), make(own, "p1", "6/2024")};
  const auto added = kind().bulkAdd(file);

  // Five records, four ids: the one that meets a deleted record is not stored and leaves no gap in
  // the list, so the last record of the file is at index 3.
  ASSERT_EQ(added.stored.size(), 4) << added.stored.join(',').toStdString();
  EXPECT_EQ(added.stored[0], live) << "the act the file met";
  EXPECT_EQ(added.stored[3], own);
  // None of the file's unusable ids is given back: no UUID, another parish's, a deleted record's,
  // and the one whose act is stored under another id.
  for (const QString &id : {QStringLiteral("12"), foreign, gone, kitUuid("x")})
    EXPECT_FALSE(added.stored.contains(id)) << id.toStdString();
  EXPECT_EQ(of(added.stored[1], act()), "2/2024") << "the record of the file's id \"12\"";
  // "p13/2024" is the parish "p1" followed by 3/2024: the record is new in the importing parish,
  // under an id of its own.
  EXPECT_EQ(of(added.stored[2], "parish_id || " + act()), "p13/2024");
  EXPECT_EQ(of(live, notes()), "z pliku");

  // What went up is what was stored, and all of it is marked delivered.
  EXPECT_EQ(added.sent, added.stored);
  for (const QString &id : added.stored) {
    EXPECT_EQ(of(id, "is_synced"), "1") << id.toStdString();
    EXPECT_EQ(local.value("SELECT status FROM sync_outbox WHERE record_id = ?", {id}), "sent") << id.toStdString();
  }
  // "p20" is the parish "p2" followed by 0: the other parish's record has not been marked as sent
  // by this parish's bulk add.
  EXPECT_EQ(of(foreign, "parish_id || is_synced"), "p20");
  EXPECT_EQ(of(gone, "is_deleted || is_synced"), "10");
}

// Gives the mirror a copy of a record with an unsent change, one of a record already sent and one
// of a new record. Received data came from the back end, so queuing it again would send it in
// circles.
TEST_P(RegisterKitTest, ReceivedCopiesAreStoredWithoutAuditOrOutboxAndNeverOverAnUnsentChange) {
  const QString unsent = kitUuid("unsent"), sent = kitUuid("sent");
  await(kind().add(withNotes(make(unsent, "p1", "1/2024"), "lokalnie")));
  await(kind().add(make(sent, "p1", "2/2024")));
  // Sets the flag by SQL, which leaves revision, audit log and outbox as they are. The record then
  // counts as sent and its copy may replace it.
  local.exec("UPDATE " + table() + " SET is_synced = 1 WHERE id = '" + sent + "'");
  const int audits = local.count("audit_logs");
  const int queued = local.count("sync_outbox");

  const QString fresh = kitUuid("fresh");
  // The kit mirrors a copy's parish, while the intentions' mirror serves one parish.
  const QString freshParish = shape().kitImport ? QStringLiteral("p9") : QStringLiteral("p1");
  std::vector<Rec> copies{synced(withNotes(make(unsent, "p1", "1/2024"), "z serwera")),
                     synced(withNotes(make(sent, "p1", "2/2024"), "z serwera")),
                     synced(make(fresh, freshParish, "7/2024"))};
  // Another device's record with the number of a stored one: matched by id
  // only, so it never overwrites the stored record.
  const QString other = kitUuid("other");
  if (shape().actNumbers)
    copies.push_back(synced(withNotes(make(other, "p1", "1/2024"), "obcy")));
  // Starts before the copies are received, as it is their storing that logs the clash checked
  // below.
  LogCapture logs;
  const auto storedIds = await(kind().receive(copies));

  if (shape().kitImport) {
    // The first place is empty because the copy met an unsent change and was not written; the
    // others keep the ids they came with, the clashing one included.
    EXPECT_EQ(storedIds, (std::vector<QString>{QString(), sent, fresh, other}));
    EXPECT_TRUE(logs.contains("\"received_act_number_clash\":\"" + table() + "\",\"id\":\"" + other + "\""));
  }
  // The notes and the flag in one text: the local words are still there and are still waiting to
  // be sent.
  EXPECT_EQ(of(unsent, notes() + " || is_synced"), "lokalnie0");
  EXPECT_EQ(of(sent, notes() + " || is_synced"), "z serwera1") << "met by its id, kept under its id";
  EXPECT_EQ(of(fresh, "is_synced"), "1");
  if (shape().actNumbers) {
    EXPECT_EQ(of(other, "notes"), "obcy") << "stored beside the local record of its number";
    // The stored record and the copy share 1/2024, and exactly one of them carries the mark, so
    // the clash shows without either being lost.
    EXPECT_EQ(rows("act_number_clash = 1"), 1) << "one of the two is flagged";
  }
  EXPECT_EQ(local.count("audit_logs"), audits);
  EXPECT_EQ(local.count("sync_outbox"), queued);
}

// Checks the change time for a copy written over a stored row and for one that makes a new row, as
// the two are different ways of writing.
TEST_P(RegisterKitTest, AReceivedCopyKeepsTheBackEndsChangeTime) {
  if (!shape().kitImport) GTEST_SKIP() << "the intentions' mirror stores its copies by its own rule";
  if (!shape().ownChangeTime) GTEST_SKIP() << "a record whose change time is its own";
  const QString stored = kitUuid("stored"), fresh = kitUuid("fresh");
  await(kind().add(make(stored, "p1", "1/2024")));
  // Changes the one stored row: it now counts as sent, and its change time is far earlier than the
  // copy's, so nothing stops the copy from replacing it.
  local.exec("UPDATE " + table() + " SET is_synced = 1, updated_at = 1000");
  const QDateTime changed(QDate(2026, 1, 15), QTime(10, 0, 7), Qt::UTC);
  const auto copyOf = [&](const QString &id, const QString &number) {
    return changedAt(synced(withNotes(make(id, "p1", number), "z serwera")), changed);
  };
  await(kind().receive(std::vector<Rec>{copyOf(stored, "1/2024"), copyOf(fresh, "2/2024")}));
  // The column holds whole seconds, so the expected value is made in seconds too.
  const QString expected = QString::number(changed.toSecsSinceEpoch());
  EXPECT_EQ(of(stored, "notes || '|' || updated_at"), "z serwera|" + expected) << "over a stored record";
  EXPECT_EQ(of(fresh, "updated_at"), expected) << "a new record";
}

// Makes two pairs that share a number, one with the local record as the earlier and one with it as
// the later. The flag therefore has to follow the time of creation and not which side the record
// came from.
TEST_P(RegisterKitTest, AReceivedCopySharingALiveActNumberIsStoredAndTheLaterOfTheTwoIsFlagged) {
  if (!shape().actNumbers) GTEST_SKIP() << "no act numbers";
  // Local records made long before and long after their copies.
  const QString before = kitUuid("before"), after = kitUuid("after");
  await(kind().add(make(before, "p1", "1/2024")));
  await(kind().add(make(after, "p1", "2/2024")));
  // The creation times are set by SQL far apart from those of the copies, so which record is the
  // later does not hang on the samples' own dates.
  local.exec("UPDATE " + table() + " SET created_at = 0 WHERE id = '" + before + "'");
  local.exec("UPDATE " + table() + " SET created_at = 4102444800 WHERE id = '" + after + "'");
  // Three values in one text, to be compared after the flag has been set on this record. A raised
  // revision or a cleared flag would send the record again although nobody edited it.
  const QString revisionsBefore = of(after, "revision || is_synced || updated_at");
  const QString laterCopy = kitUuid("later-copy"), earlierCopy = kitUuid("earlier-copy");
  await(kind().receive(
      std::vector<Rec>{synced(make(laterCopy, "p1", "1/2024")), synced(make(earlierCopy, "p1", "2/2024"))}));
  // Two digits: the clash flag, then whether the record is deleted. "10" is a live record that is
  // flagged.
  const auto flagged = [this](const QString &id) { return of(id, "act_number_clash || is_deleted"); };
  EXPECT_EQ(flagged(before), "00");
  EXPECT_EQ(flagged(laterCopy), "10") << "the later one is flagged";
  EXPECT_EQ(flagged(earlierCopy), "00");
  EXPECT_EQ(flagged(after), "10") << "the local record is the later of its pair";
  EXPECT_EQ(of(after, "revision || is_synced || updated_at"), revisionsBefore) << "the flag changes nothing else";

  // The office's own writes keep the number check for a number a record
  // did not hold; either record of a shared number stays open to edits and
  // keeps its flag, and a number of its own clears the flag.
  EXPECT_EQ(cacheError(kind().add(make(kitUuid("third"), "p1", "1/2024"))),
            kind().description().texts.duplicateNumber("1/2024"));
  // This record is allowed its own shared number, but 1/2024 would be new to it, so the usual
  // check applies.
  EXPECT_EQ(cacheError(kind().update(make(after, "p1", "1/2024"))),
            kind().description().texts.duplicateNumber("1/2024"))
      << "another record's number";
  // Both holders of 1/2024 can be saved with the number they already have. Refusing would lock the
  // records until one of them was given another number.
  EXPECT_EQ(cacheError(kind().update(withNotes(make(laterCopy, "p1", "1/2024"), "x"))), "");
  EXPECT_EQ(cacheError(kind().update(withNotes(make(before, "p1", "1/2024"), "y"))), "");
  EXPECT_EQ(flagged(laterCopy), "10");
  EXPECT_EQ(flagged(before), "00");
  // 3/2024 is free, so the record no longer shares a number and its flag goes.
  await(kind().update(make(laterCopy, "p1", "3/2024")));
  EXPECT_EQ(flagged(laterCopy), "00");
  EXPECT_EQ(cacheError(kind().update(withNotes(make(after, "p1", "2/2024"), "z"))), "");
  await(kind().remove(after));
  // The flag is still set after the deletion, and the second digit says deleted: sharing a number
  // does not stop the record from being removed.
  EXPECT_EQ(flagged(after), "11") << "a deletion of a record sharing its number";
}

// Runs for each kind, its own mirror included, with a record that was not stored before. The
// parish follows the mirror: one that serves a single parish gets "p1".
TEST_P(RegisterKitTest, AReceivedCopyKeepsItsOwnChangeTime) {
  const QDateTime changed(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC);
  const QString id = kitUuid("copy");
  const QString parish = shape().kitImport ? QStringLiteral("p9") : QStringLiteral("p1");
  std::vector<Rec> copies{changedAt(synced(make(id, parish, "8/2024")), changed)};
  await(kind().receive(copies));
  EXPECT_EQ(of(id, "updated_at"), QString::number(changed.toSecsSinceEpoch())) << "not the moment it arrived";
}

// Sets up one stored or missing record for each rule and sends a copy of each in one delivery, all
// with the notes "z serwera". The notes found afterwards tell which copies were let in.
TEST_P(RegisterKitTest, AReceivedCopyNeverReplacesALaterLocalChangeNorBringsBackARemovedRecord) {
  // Synchronised rows the copies meet: one edited here since (a higher
  // revision), one changed in a later second, one older than its copy.
  const QString edited = kitUuid("edited"), later = kitUuid("later"), older = kitUuid("older");
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{{edited, "1"}, {later, "2"}, {older, "3"}})
    await(kind().add(withNotes(make(id, "p1", number), "lokalnie")));
  // Marks the three rows as sent. Without it they would be kept as unsent changes, and the rules
  // on revision and time would not be reached.
  local.exec("UPDATE " + table() + " SET is_synced = 1");
  // Raises the revision by SQL and leaves the flag set, so it is the revision alone that can hold
  // the copy back.
  local.exec("UPDATE " + table() + " SET revision = revision + 2 WHERE id = '" + edited + "'");
  // An hour later than before, and below an hour earlier, so that the two rows fall on either side
  // of the time their copies carry.
  local.exec("UPDATE " + table() + " SET updated_at = updated_at + 3600 WHERE id = '" + later + "'");
  local.exec("UPDATE " + table() + " SET updated_at = updated_at - 3600 WHERE id = '" + older + "'");
  // Removed here by a pull after the copies were read; another one never stored here.
  const QString removed = kitUuid("removed"), fresh = kitUuid("fresh");
  // Tells the sync code of a removal without there having been a row. It has to come before the
  // copies arrive, as it is then that they are checked against it.
  sync::noteRowRemoved(table(), removed);
  // Deleted here, its deletion still queued, and its row gone without a note
  // of the removal (a device started again): the queued change outranks the copy.
  const QString queued = kitUuid("queued");
  await(kind().add(make(queued, "p1", "6")));
  // This record was added after the rows above were flagged, so it needs the flag on its own.
  local.exec("UPDATE " + table() + " SET is_synced = 1 WHERE id = '" + queued + "'");
  await(kind().remove(queued));
  // Removes the row but not its outbox entry, so the queued deletion is the one trace left of the
  // record.
  local.exec("DELETE FROM " + table() + " WHERE id = '" + queued + "'");

  std::vector<Rec> copies;
  for (const auto &[id, number] : std::vector<std::pair<QString, QString>>{
           {edited, "1"}, {later, "2"}, {older, "3"}, {removed, "4"}, {fresh, "5"}, {queued, "6"}})
    copies.push_back(synced(withNotes(make(id, "p1", number), "z serwera")));
  await(kind().receive(copies));

  // Kinds whose copies carry a revision are decided by it; intentions carry none and are decided
  // by the change time. Each kind is checked on the record made for its rule.
  if (shape().revisions) {
    EXPECT_EQ(of(edited, notes()), "lokalnie") << "an older revision";
  } else {
    EXPECT_EQ(of(later, notes()), "lokalnie") << "an earlier change time, where no revision is carried";
  }
  EXPECT_EQ(of(older, notes() + " || is_synced"), "z serwera1");
  EXPECT_EQ(rows("id = '" + removed + "'"), 0) << "a removal after the copy was read";
  EXPECT_EQ(of(fresh, notes() + " || is_synced"), "z serwera1");
  // Gifts never queue their deletion, so with the row gone there is nothing left that could
  // outrank the copy.
  if (shape().queued) {
    EXPECT_EQ(rows("id = '" + queued + "'"), 0) << "a copy older than a queued deletion";
  }
}

// Imports the same file twice, first leaving duplicates alone and then writing over them. The
// second run also shows that records given fresh ids in the first are found again.
TEST_P(RegisterKitTest, ImportCountsInsertsDuplicatesAndOverwrites) {
  if (!shape().kitImport) GTEST_SKIP() << "the intentions' import has its own duplicate rule";
  await(kind().add(make(kitUuid("a"), "p1", "1/2024")));
  const std::vector<Rec> file{make(kitUuid("x"), "p1", "1/2024"), make(kitUuid("y"), "p1", "2/2024"),
                         make(QStringLiteral("not-a-uuid"), "p1", "3/2024")};
  const auto first = await(kind().import(file, ImportMode::CountSkipDuplicates));
  // Two inserted and one duplicate: the first record of the file has a new id but the number of
  // the stored 1/2024.
  EXPECT_EQ(first.stats.counts(), (ImportStats{2, 0, 0, 1}));
  EXPECT_EQ(rows("id = 'not-a-uuid'"), 0) << "an id not in UUID form gets a fresh one";
  const auto second = await(kind().import(file, ImportMode::CountOverwriteDuplicates));
  // All three now meet a stored record. The second is found by its id; the other two are found by
  // number, as they are stored under ids the file does not have.
  EXPECT_EQ(second.stats.counts(), (ImportStats{0, 3, 0, 0}));
  EXPECT_EQ(rows(), 3);
  EXPECT_EQ(rows("is_synced = 1"), 0);
}

// An import may write a record more than once before its entry is queued. An entry with an older
// revision than its row would be taken for an earlier state, and its delivery could not be matched
// with the row.
TEST_P(RegisterKitTest, EachEntryAnImportQueuesCarriesTheRevisionItsRowWasCommittedWith) {
  if (!shape().kitImport) GTEST_SKIP() << "the intentions' import has its own duplicate rule";
  const QString a = kitUuid("a"), x = kitUuid("x"), y = kitUuid("y");
  await(kind().add(make(a, "p1", "1/2024")));
  // Brings this record to revision 1, so the overwrite by the import has to make it 2 and cannot
  // be mistaken for a first change.
  await(kind().update(make(a, "p1", "1/2024")));
  // A new record given twice (stored, then written over), another new one,
  // and one that meets the stored record by its act number.
  const std::vector<Rec> file{make(x, "p1", "2/2024"), make(y, "p1", "3/2024"), make(x, "p1", "4/2024"),
                              make(kitUuid("b"), "p1", "1/2024")};
  await(kind().import(file, ImportMode::CountOverwriteDuplicates));
  // The record x is stored at 0 and then met again by its id, with another number, in the same
  // file: one overwrite makes its revision 1. The record y is written once and stays at 0.
  EXPECT_EQ(of(x, "revision"), "1");
  EXPECT_EQ(of(y, "revision"), "0");
  QStringList ids{x, y};
  if (shape().actNumbers) {
    EXPECT_EQ(of(a, "revision"), "2");
    ids << a;
  }
  for (const QString &id : ids) {
    const QString pending = QStringLiteral("record_id = '") + id + QStringLiteral("' AND status = 'queued'");
    // One pending entry for each record, also for x, which the import wrote twice.
    EXPECT_EQ(local.count("sync_outbox", pending), 1) << id.toStdString();
    EXPECT_EQ(local.value("SELECT json_extract(payload_json, '$.revision') FROM sync_outbox WHERE " + pending),
              of(id, "revision"))
        << id.toStdString();
  }
}

// First an import that succeeds, seen through the commits it makes, then one whose outbox entry is
// refused. Rows without entries would never be sent, and entries without rows would send what is
// not stored.
TEST_P(RegisterKitTest, AnImportsRowsAndTheirOutboxEntriesAreCommittedTogetherOrNotAtAll) {
  if (!shape().kitImport) GTEST_SKIP() << "the intentions' import has its own duplicate rule";
  await(kind().add(make(kitUuid("a"), "p1", "1/2024")));
  const int entriesBefore = local.count("sync_outbox");
  int commits = 0;
  // Listens to both tables at once, so rows and entries written in two transactions would count 2.
  // The callback refers to a local variable, which is why the subscription is cancelled before the
  // case ends.
  auto subscription = local.db->onCommit({table(), QStringLiteral("sync_outbox")}, [&] { ++commits; });
  const std::vector<Rec> file{make(kitUuid("x"), "p1", "2/2024"), make(kitUuid("y"), "p1", "3/2024")};
  const auto stored = await(kind().import(file, ImportMode::CountSkipDuplicates));
  EXPECT_EQ(stored.stats.inserted, 2);
  EXPECT_EQ(commits, 1) << "the rows and their entries in one commit";
  EXPECT_EQ(local.count("sync_outbox"), entriesBefore + 2);
  for (const QString &id : stored.stats.idsOf(ImportedRecord::Outcome::inserted))
    EXPECT_EQ(local.value("SELECT status FROM sync_outbox WHERE record_id = ?", {id}), "queued") << id.toStdString();

  // The outbox refuses every entry (the test's own trigger): nothing of the file stays, its audit rows included.
  local.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_entries BEFORE INSERT ON sync_outbox "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const auto refused = await(kind().import({make(kitUuid("z"), "p1", "4/2024")}, ImportMode::CountSkipDuplicates));
  EXPECT_EQ(refused.stats.inserted, 0);
  EXPECT_EQ(refused.stats.errors, 1);
  // The first record and the two imported ones. The refused one was already written when its entry
  // failed, so its row and its audit entry have to be taken back.
  EXPECT_EQ(rows(), 3);
  EXPECT_EQ(rows("id = '" + kitUuid("z") + "'"), 0);
  EXPECT_EQ(local.count("audit_logs", "record_id = '" + kitUuid("z") + "'"), 0);
  EXPECT_EQ(local.count("sync_outbox"), entriesBefore + 2);
  subscription.cancel();
}


// Follows the number of mapped rows through a first delivery, an edit, a removal and two searches.
// Mapping the whole book for each change would give 40 more each time and slow down a large
// register.
TEST_P(RegisterKitTest, TheLocalWatchMapsOnlyTheRowsThatChangedSinceItsLastDelivery) {
  // Written through the kind's store, watched and searched through a second
  // one over the same database, which counts the rows it maps.
  const auto counting = kind().countingStore();
  std::vector<QString> ids;
  for (int i = 0; i < 40; ++i) {
    ids.push_back(kitUuid("w" + QString::number(i)));
    // The record at index i gets the number i + 1, so the later edits of the indexes 3 and 8 have
    // to say 4/2024 and 9/2024 to keep their numbers.
    await(kind().add(make(ids.back(), "p1", QString::number(i + 1) + "/2024")));
  }
  counting->resetCounts();
  std::vector<std::size_t> delivered;
  std::vector<QString> last;
  auto subscription = counting->watch(QStringLiteral("p1"), [&](const std::vector<QString> &records) {
    delivered.push_back(records.size());
    last = records;
  });
  // Deliveries come through the event loop, so each step waits for its own before the counts are
  // read.
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 1u; }));
  EXPECT_EQ(delivered[0], 40u);
  EXPECT_EQ(counting->mapped(), 40);

  await(kind().update(withNotes(make(ids[3], "p1", "4/2024"), "zmiana")));
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 2u; }));
  EXPECT_EQ(delivered[1], 40u);
  // 40 from the first delivery and 1 for the edited row; the other 39 records are used again as
  // they are.
  EXPECT_EQ(counting->mapped(), 41) << "only the changed row is mapped again";
  EXPECT_EQ(of(ids[3], notes()), "zmiana");

  await(kind().remove(ids[5]));
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 3u; }));
  EXPECT_EQ(delivered[2], 39u);
  // The list is one shorter and the count has not moved: the record is just left out.
  EXPECT_EQ(counting->mapped(), 41) << "a removed row needs no mapping";
  // Later edits are no longer delivered, so the list kept in "last" stays the one of the third
  // delivery and can be compared with what the search finds.
  subscription.cancel();

  // A search meets the watch's records: an unchanged row is the record the
  // watch made, its texts shared (a screen compares them by identity), and a
  // row changed since is mapped anew, on the worker too.
  const auto watched = std::find(last.begin(), last.end(), ids[7]);
  ASSERT_NE(watched, last.end());
  // Sets back the mapped rows only; the check at the end of the case still covers the thread used
  // from the first delivery on.
  counting->resetMapped();
  registers::RegisterSearchOver over;
  // Searches in the id column, so the id as the search text finds exactly the one record.
  over.columns = {QStringLiteral("id")};
  const auto found = counting->searchWith(QStringLiteral("p1"), ids[7], over);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(counting->mapped(), 0);
  // Compares addresses, not letters: two QStrings have the same data pointer when one is a copy of
  // the other. Equal texts mapped twice would have two addresses.
  EXPECT_EQ(found[0].constData(), watched->constData());
  await(kind().update(withNotes(make(ids[8], "p1", "9/2024"), "po zmianie")));
  ASSERT_EQ(counting->searchAnswerSize(QStringLiteral("p1"), ids[8], over), 1u);
  // The row was edited after the watch had made its record, so this one is mapped again, and no
  // other.
  EXPECT_EQ(counting->mapped(), 1);
  EXPECT_EQ(of(ids[8], notes()), "po zmianie");
  EXPECT_EQ(counting->mappedOnInterfaceThread(), 0) << "rows become records on the database worker";
}

// The worker is kept busy by a first job, then an object is handed over for release. Its
// destructor and its deleter note on which thread, and after what, it went.
TEST(RegisterKit, WhatIsHandedToTheWorkerIsLetGoThereAfterTheWorkBeforeIt) {
  LocalDatabase local;
  // Notes the thread its last owner let it go on.
  struct Held {
    std::atomic<int> *where;
    // 1 stands for the application's thread and 2 for another one; 0 means that the object is
    // still alive, which the wait below uses.
    ~Held() { *where = QThread::currentThread() == QCoreApplication::instance()->thread() ? 1 : 2; }
  };
  std::atomic<int> where = 0;
  std::atomic<bool> before = false;
  auto reading = local.db->runVoid([&before](platform::sql::Connection &) {
    // The pause gives a release that did not wait its turn the time to happen first; "before"
    // would then still be false when the deleter reads it.
    QThread::msleep(20);
    before = true;
  });
  std::atomic<bool> goneAfter = false;
  // Reads "before" and only then deletes the object, which sets "where". Once the test sees
  // "where" changed, "goneAfter" therefore has its final value.
  auto held = std::shared_ptr<Held>(new Held{&where}, [&](Held *h) {
    goneAfter = before.load();
    delete h;
  });
  // The test's own reference goes with the move. A copy kept here would make the test the last
  // owner, and the object would be let go on the wrong thread.
  registers::releaseOnWorker(local.db, std::move(held));
  await(std::move(reading));
  ASSERT_TRUE(processEventsUntil([&] { return where != 0; }));
  EXPECT_EQ(where.load(), 2) << "let go on the database worker";
  EXPECT_TRUE(goneAfter.load());
}

// A delivery of a whole book prints a few of its lines and counts the rest.
TEST_P(RegisterKitTest, AReceivedBookPrintsItsFirstLinesAndCountsTheRest) {
  if (!shape().kitImport) GTEST_SKIP() << "the intentions' mirror stores its copies by its own rule";
  std::vector<Rec> copies;
  for (int i = 0; i < 26; ++i)
    copies.push_back(synced(make(kitUuid("book" + QString::number(i)), "p1",
                                                       QString::number(i + 1) + "/2023")));
  LogCapture logs;
  await(kind().receive(copies));
  EXPECT_EQ(rows(), 26);
  // Of 26 copies 20 have a line of their own, and the remaining 26 - 20 = 6 are told in the
  // summary line checked next.
  EXPECT_EQ(logs.lines().filter(QStringLiteral("\"local_insert\"")).size(), 20);
  EXPECT_TRUE(logs.contains("\"import_lines_not_shown\":\"" + table() + "\",\"count\":\"6\""))
      << logs.lines().join('\n').toStdString();
}

namespace {

// A live feed over a stream the test drives, into a store that keeps what it is given.
struct FeedStore {
  // One inner list for each call of the store hook, so the test sees both how often the feed
  // stored and what.
  std::vector<std::vector<Confirmation>> stored;
};
struct FeedRemote {
  // Set when the feed starts to listen; calling it afterwards plays a delivery of the back end.
  platform::state::Stream<std::vector<Confirmation>>::DataFn deliver;
};

}  // namespace

// The back end sends the whole list at each change, and the feed has to cut it down to what is
// new. Here 1,000 records come three times: all are stored, then one, then none.
TEST(RegisterLiveFeedTest, ADeliveryStoresOnlyTheRecordsWhoseCopyChangedSinceTheLastOne) {
  using Feed = registers::RegisterLiveFeed<FeedStore, FeedRemote, Confirmation>;
  auto local = std::make_shared<FeedStore>();
  auto remote = std::make_shared<FeedRemote>();
  Feed::Hooks hooks;
  hooks.watch = [](FeedRemote &r, QString) {
    using Rows = platform::state::Stream<std::vector<Confirmation>>;
    return Rows([&r](Rows::DataFn onData, Rows::ErrorFn) {
      // Keeps the feed's callback in the remote object, which the test holds for the whole case.
      // The empty subscription that follows has nothing to stop.
      r.deliver = std::move(onData);
      return platform::state::Subscription([] {});
    });
  };
  hooks.store = [](FeedStore &s, std::vector<Confirmation> copies) -> QCoro::Task<> {
    s.stored.push_back(std::move(copies));
    co_return;
  };
  Feed::follow(hooks, local, remote, QStringLiteral("p1"));
  // Shows that the feed has subscribed; calling an empty function below would throw instead.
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
  // The same list once more, without waiting in between. It must not lead to a third store, nor
  // bring the edited record a second time.
  remote->deliver(list);
  ASSERT_TRUE(processEventsUntil([&] { return local->stored.size() >= 2u; }));
  // A condition that never holds makes this a plain wait, so an unwanted third store has time to
  // show before the number is checked.
  processEventsUntil([] { return false; }, 100);
  ASSERT_EQ(local->stored.size(), 2u) << "a delivery without a change stores nothing";
  ASSERT_EQ(local->stored[1].size(), 1u);
  EXPECT_EQ(local->stored[1][0].id, list[7].id);
  // follow() and close() are called on the type and not on an object, so the feed is not ended by
  // the test's own objects going away.
  Feed::close();
}

// ---- kinds unlike the registers: no act number, no back-end source, a child kind
namespace {

// A kind without act numbers and without a back-end source of its own, over
// the intention types' table (its rows as records).
struct UnnumberedKind {
  using Entity = data::local::IntentionType;
  using Table = data::local::IntentionTypesTable;
  // Built at the first call and kept, so each caller gets the same object. The kit is given the
  // address of this function.
  static const registers::RegisterDescription &description() {
    static const registers::RegisterDescription d = [] {
      // The empty third argument leaves the act number column without a name, which makes this a
      // kind without numbers.
      auto r = registers::describedRegister("intention_types", "[Types]", "", "created_at",
                                            registers::RegisterTexts{"Błąd pobierania", "Błąd dodawania", "Błąd aktualizacji", "Błąd usuwania", "Błąd masowego usuwania", "Błąd dodawania wielu", "Numer \"%1\" już istnieje"});
      registers::addColumnsNamedAlike(r.columns, {"parish_id", "name", "description"});
      // Turns the back end off for the kind itself, whatever the environment; a case below depends
      // on it.
      r.policy.backendSource = false;
      return r;
    }();
    return d;
  }
  static const Table &table(const data::local::AppDatabase &db) { return db.intentionTypes(); }
  static platform::sql::ColumnMap columns(const Entity &e) { return e.toColumns(); }
  static Entity fromRow(const Table::Row &row) { return row; }
  // The number is given as an empty string, so an import has nothing but the id to find a stored
  // record by.
  static registers::RecordRow keys(const Entity &e) { return {{}, e.id, e.parishId, QString(), e.isDeleted}; }
  static Json outboxPayload(const Entity &e) { return e.toJson(); }
  static QString auditValues(const Entity &e) { return e.name; }
  // Gives a copy under another id, needed when a record is stored under an id other than the one
  // it came with.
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
                                            registers::RegisterTexts{"Błąd pobierania", "Błąd dodawania", "Błąd aktualizacji", "Błąd usuwania", "Błąd masowego usuwania", "Błąd dodawania wielu", "Numer \"%1\" już istnieje"});
      registers::addColumnsNamedAlike(r.columns, {"parish_id", "mass_date", "mass_time", "notes"});
      r.policy.backendSource = false;
      return r;
    }();
    return d;
  }
  static const Table &table(const data::local::AppDatabase &db) { return db.masses(); }
  static platform::sql::ColumnMap columns(const Entity &e) {
    auto c = e.toColumns();
    // An empty time is left out of the columns altogether, so the insert has no value for it and
    // the database refuses the row. That is how the cases get a child that fails inside a
    // transaction.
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
  // Pass an empty time for a record that cannot be stored; any other text makes a valid one.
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

// Two types with the same name are accepted, as there is no number to compare, and an import finds
// a stored one by id alone.
TEST(RegisterKindShapes, AKindWithoutActNumbersRefusesNothingAndMeetsStoredRecordsByIdOnly) {
  VirtualTime time;
  LocalDatabase local;
  auto store = std::make_shared<registers::RegisterLocalStore<UnnumberedKind>>(local.db);
  const QString a = kitUuid("a"), b = kitUuid("b");
  await(store->add(UnnumberedKind::make(a, "Za zmarłych")));
  await(store->add(UnnumberedKind::make(b, "Za zmarłych")));
  await(store->update(UnnumberedKind::make(b, "Dziękczynna")));
  EXPECT_EQ(await(store->actNumbers("p1")), QStringList());
  // Revision and name in one text: one update has made the revision 1.
  EXPECT_EQ(local.value("SELECT revision || name FROM intention_types WHERE id = ?", {b}), "1Dziękczynna");

  // A file's record is met by its id; without a number nothing else matches.
  const auto first = await(store->import({UnnumberedKind::make(a, "Ogólna"), UnnumberedKind::make(kitUuid("c"), "Ogólna")},
                                         ImportMode::CountOverwriteDuplicates));
  // One inserted and one overwritten. The second record has the name that the first has just been
  // given, and that is no reason to treat it as a duplicate.
  EXPECT_EQ(first.stats.counts(), (ImportStats{1, 1, 0, 0}));
  EXPECT_EQ(local.value("SELECT name FROM intention_types WHERE id = ?", {a}), "Ogólna");
  EXPECT_EQ(local.count("intention_types"), 3);
  // One pending entry for each of a, b and c; the later writes of a and b went into the entry
  // already there.
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'intention_types'"), 3) << "the outbox still carries its changes";
}

namespace {

// Counts the sends it is asked for. It would accept one, so an unwanted send shows as a count and
// not as an error.
struct NoBackend {
  int sends = 0;
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json>) {
    ++sends;
    co_return UpsertReport{};
  }
};

// The local side that the kit asks for, passed on to a real store, so that the write under test
// really reaches the database.
struct UnnumberedLocal {
  std::shared_ptr<registers::RegisterLocalStore<UnnumberedKind>> store;
  QCoro::Task<> add(data::local::IntentionType e) { return store->add(std::move(e)); }
  QCoro::Task<std::optional<data::local::IntentionType>> find(QString id) { return store->find(std::move(id)); }
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) {
    return store->outgoingEntries(std::move(ids));
  }
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) {
    return store->markDelivered(std::move(entries), std::move(delivery));
  }
};

}  // namespace

// The kind is asked whether it uses a back end and is then written, with the kit set up as outside
// a test.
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
    c.failures.add = registers::failingWith<DatabaseFailure>(QStringLiteral("add: "));
    return c;
  }();
  // Under the usual test environment a kit may leave its back end alone anyway, and the case would
  // pass without the kind's own policy being looked at.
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
  // The record is stored although nothing was sent: leaving out the back end is no failure of the
  // write.
  EXPECT_EQ(local.count("intention_types", "id = '" + id + "'"), 1);
}

// One call writes a parent and two children, a second one fails on a child. The counts afterwards
// have to be those of the first call alone.
TEST(RegisterKindShapes, AChildKindIsWrittenWithItsParentInOneTransaction) {
  VirtualTime time;
  LocalDatabase local;
  auto parents = std::make_shared<registers::RegisterLocalStore<UnnumberedKind>>(local.db);
  auto children = std::make_shared<const registers::RegisterLocalStore<ChildKind>>(local.db);
  const QString parent = kitUuid("parent"), child = kitUuid("child");
  const auto [own, theirs] = await(parents->importWith<ChildKind>(
      {UnnumberedKind::make(parent, "Za zmarłych")}, children,
      {ChildKind::make(child, "18:00"), ChildKind::make(kitUuid("other"), "7:00")}, ImportMode::Overwrite));
  // The result has one part for the parents and one for the children, each with the ids in the
  // order given.
  EXPECT_EQ(own.storedIds, std::vector<QString>{parent});
  EXPECT_EQ(theirs.storedIds.size(), 2u);
  EXPECT_EQ(local.count("masses"), 2);
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'masses'"), 2) << "each kind's records queued after the commit";
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'intention_types'"), 1);

  // One child that cannot be stored takes its parent and its siblings back with it.
  const QString second = kitUuid("second");
  // The first child could be stored; the second has no time and makes the whole call throw.
  EXPECT_ANY_THROW(await(parents->importWith<ChildKind>({UnnumberedKind::make(second, "Dziękczynna")}, children,
                                                        {ChildKind::make(kitUuid("fine"), "9:00"),
                                                         ChildKind::make(kitUuid("broken"), "")},
                                                        ImportMode::Overwrite)));
  EXPECT_EQ(local.count("intention_types", "id = '" + second + "'"), 0);
  EXPECT_EQ(local.count("masses"), 2);
  // Two masses and one type from the first call.
  EXPECT_EQ(local.count("sync_outbox"), 3) << "nothing of the rolled-back call is queued";
}

// Writes a parent with its child twice and then once with a child that fails, following the
// revisions of both kinds.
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
  // "119:00" is the revision 1 followed by the time 19:00.
  EXPECT_EQ(local.value("SELECT revision || mass_time FROM masses WHERE id = ?", {child}), "119:00");
  // The parent, the child and the new sibling. The second write of the first two renewed their
  // entries and added none.
  EXPECT_EQ(local.count("sync_outbox"), 3) << "one pending entry per record";

  EXPECT_ANY_THROW(await(parents->writeWith<ChildKind>({UnnumberedKind::make(parent, "Ogólna")}, children,
                                                       {ChildKind::make(kitUuid("broken"), "")})));
  // Had the parent been written before its child failed and then kept, this would read "2Ogólna".
  EXPECT_EQ(local.value("SELECT revision || name FROM intention_types WHERE id = ?", {parent}), "1Dziękczynna")
      << "a child that cannot be stored leaves its parent as it was";
  EXPECT_EQ(local.count("masses"), 2);
}

// ---- the repository kit's modes for a kind's own rules
namespace {

// A back end that counts its calls, and a local source that keeps what it is given.
struct ModeRemote {
  // The number of fetches is what tells the two modes apart, so each mode gets a new object that
  // starts at 0.
  int fetches = 0;
  QCoro::Task<std::vector<Confirmation>> fetch(QString) {
    ++fetches;
    co_return std::vector<Confirmation>{};
  }
  platform::state::Stream<std::vector<Confirmation>> watch(QString) { return {}; }
};
struct ModeLocal {
  platform::state::Stream<std::vector<Confirmation>> watch(QString) {
    using Rows = platform::state::Stream<std::vector<Confirmation>>;
    // Gives each listener one empty list as soon as it starts, so a case can count the lists that
    // arrive.
    return Rows([](Rows::DataFn onData, Rows::ErrorFn) {
      onData({});
      return platform::state::Subscription([] {});
    });
  }
  QCoro::Task<> store(std::vector<Confirmation>) { co_return; }
};

const registers::RegisterDescription &modeDescription() {
  static const registers::RegisterDescription d = registers::describedRegister(
      "confirmations", "[Modes]", "", "created_at", registers::RegisterTexts{"Błąd pobierania", "Błąd dodawania", "Błąd aktualizacji", "Błąd usuwania", "Błąd masowego usuwania", "Błąd dodawania wielu", "Numer \"%1\" już istnieje"});
  return d;
}

}  // namespace

// Runs the same steps in both modes: ask for a watch, wait, then let two listeners start. With
// feedOnCall the fetch belongs to the call and happens once; without it, to each listener.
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
  // The two tables are static, so the pointers in the loop and the kits built from them refer to
  // objects that stay.
  static const Kit::Calls onListen = callsWith(false), onCall = callsWith(true);
  for (const Kit::Calls *calls : {&onListen, &onCall}) {
    auto remote = std::make_shared<ModeRemote>();
    const Kit kit(*calls, std::make_shared<ModeLocal>(), remote);
    auto watch = kit.watch(QStringLiteral("p1"));
    processEventsUntil([] { return false; }, 20);
    // After a short wait without a listener: 1 if the call itself fetches, 0 if nothing starts
    // before somebody listens.
    EXPECT_EQ(remote->fetches, calls->feedOnCall ? 1 : 0) << "asked for, not yet listened to";
    int lists = 0;
    auto first = watch.listen([&](const Result<std::vector<Confirmation>> &r) { lists += r.isSuccess(); });
    auto second = watch.listen([&](const Result<std::vector<Confirmation>> &r) { lists += r.isSuccess(); });
    ASSERT_TRUE(processEventsUntil([&] { return remote->fetches == (calls->feedOnCall ? 1 : 2); }));
    // The condition above is met as soon as the number is reached, so this wait leaves time for a
    // fetch too many to be counted.
    processEventsUntil([] { return false; }, 20);
    EXPECT_EQ(remote->fetches, calls->feedOnCall ? 1 : 2) << "one fetch per call, or per listener";
    EXPECT_EQ(lists, 2);
    // Ends the feed of this mode before the next one starts, as it is closed through the type that
    // both modes share.
    Kit::Feed::close();
  }
}

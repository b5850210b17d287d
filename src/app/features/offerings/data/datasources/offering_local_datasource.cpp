/*
 * Reads and writes a parish's gifts and gift categories through two local stores that share one
 * database. A single write looks up the stored row first and decides from it which write or audit
 * entry follows. The totals run aggregate statements over the gifts and then add what
 * paidIntentionsTotal finds, which leaves out the intentions that a live gift already names. File
 * imports and rows received from the back end both end in the store's import, but under different
 * modes and with opposite synchronised flags.
 */
#include "features/offerings/data/datasources/offering_local_datasource.h"

#include <algorithm>

#include <QUuid>

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/error/exceptions.h"
#include "core/registers/register_store.h"
#include "data/local/app_database.h"
#include "features/offerings/data/datasources/offering_register.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

double offeringRealOf(const sql::SqlValue *v) {
  if (!v || v->isNull()) return 0;
  if (v->isReal()) return v->real();
  if (v->isInteger()) return double(v->integer());
  return v->isText() ? v->text().toDouble() : 0;
}

// A missing column, NULL and a value of another type all come back as an empty string, so a caller
// that must tell NULL apart checks isNull first, as the grouped totals do.
QString offeringTextOf(const sql::SqlValue *v) { return v && v->isText() ? v->text() : QString(); }

// The order is fixed by the placeholders of the four totals statements: parish, then both ends of
// BETWEEN. BETWEEN includes both ends, and a start later than the end matches nothing, which gives
// a total of 0.
std::vector<sql::SqlValue> offeringRangeArgs(const QString &parishId, const QDateTime &start, const QDateTime &end) {
  return {sql::SqlValue(parishId), sql::SqlValue(start), sql::SqlValue(end)};
}

// The stipends of the parish's paid intentions booked within the range,
// counted as received when booked; an intention whose gift is in the book
// already (its offering names it) is not counted twice.
const QString kPaidIntentionsTotal = QStringLiteral(
    "SELECT COALESCE(SUM(i.amount), 0) AS total FROM intentions i WHERE i.parish_id = ? AND i.created_at BETWEEN ? AND "
    "? AND i.is_deleted = 0 AND i.is_paid = 1 AND i.amount > 0 AND NOT EXISTS (SELECT 1 FROM offerings o WHERE "
    "o.intention_id = i.id AND o.is_deleted = 0)");

}  // namespace

// Intentions are ranged by created_at, gifts by offering_date, and the NOT EXISTS test ignores the
// gift's date. An intention booked on 31 March whose gift is dated 2 April therefore adds nothing
// to March here and counts in April through the gift. Once that gift is marked deleted, the
// intention's stipend counts again in March.
QCoro::Task<double> OfferingLocalDatasourceImpl::paidIntentionsTotal(QString parishId, QDateTime start,
                                                                     QDateTime end) const {
  auto database = store_->engine().database();
  auto reading = database->customSelect(kPaidIntentionsTotal, offeringRangeArgs(parishId, start, end));
  const auto rows = co_await reading;
  co_return rows.empty() ? 0.0 : offeringRealOf(rows.row(0).value(QStringLiteral("total")));
}

// Members are initialised in the order the class declares them, store_ before categories_, so the
// first takes a copy of the pointer and the second may move it. Swapping the two declarations
// would hand store_ an already emptied pointer.
OfferingLocalDatasourceImpl::OfferingLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database)
    : store_(std::make_shared<OfferingLocalStore>(database)),
      categories_(std::make_shared<OfferingCategoryLocalStore>(std::move(database))) {}

OfferingLocalDatasourceImpl::~OfferingLocalDatasourceImpl() = default;

// The reference points into the store's engine. The methods here take it with plain auto, which
// copies the shared pointer, so the database stays alive while they are suspended.
const std::shared_ptr<data::local::AppDatabase> &OfferingLocalDatasourceImpl::database() const {
  return store_->engine().database();
}

QCoro::Task<std::vector<OfferingCategoryEntity>> OfferingLocalDatasourceImpl::getCategories(QString parishId) const {
  // The local copy keeps the store alive over the co_await, and with it the table that t refers
  // to. The empty braces in the query leave it without an ordering, so a caller that needs one
  // sorts the result.
  auto categories = categories_;
  const auto &t = categories->table();
  auto reading = categories->engine().database()->select(
      t, sql::SelectQuery{t.parishId().eq(parishId) && t.isDeleted().eq(false), {}, {}, {}});
  const auto rows = co_await reading;
  co_return OfferingCategoryLocalStore::entitiesOf(rows);
}

// A row that is stored but marked deleted takes the add path, not the update path: the register's
// policy lets an add bring a deleted row back under its id. The lookup has to finish first, since
// the offering is moved into whichever write is chosen.
QCoro::Task<> OfferingLocalDatasourceImpl::upsertOffering(OfferingEntity offering) {
  auto store = store_;
  auto finding = store->findRow(offering.id);
  const auto stored = co_await finding;
  // An update raises the revision, so that a send of an older state never marks it.
  auto writing = stored && !stored->isDeleted ? store->update(std::move(offering)) : store->add(std::move(offering));
  co_await writing;
}

// Deleted rows are returned too, with isDeleted set; callers that want live gifts only use
// findLive.
QCoro::Task<std::optional<OfferingEntity>> OfferingLocalDatasourceImpl::getOfferingById(QString id) const {
  auto store = store_;
  auto finding = store->find(id);
  co_return co_await finding;
}

// Turns a deleted row into nullopt, so the caller cannot tell a deleted gift from an unknown id.
QCoro::Task<std::optional<OfferingEntity>> OfferingLocalDatasourceImpl::findLive(QString id) {
  auto finding = getOfferingById(std::move(id));
  auto found = co_await finding;
  if (found && found->isDeleted) found.reset();
  co_return found;
}

QCoro::Task<> OfferingLocalDatasourceImpl::deleteOffering(QString id) {
  auto store = store_;
  // Read before the update because the audit entry needs the parish, which the caller does not
  // pass in.
  auto finding = store->findRow(id);
  const auto stored = co_await finding;
  // Clearing is_synced makes the deletion itself a change still to be sent, and the raised
  // revision sets it apart from an older state on its way: a row sent at revision 4 is at 5 after
  // this. Deleting the same gift again raises the revision once more.
  auto marking = store->engine().database()->customStatement(
      QStringLiteral("UPDATE offerings SET is_deleted = 1, is_synced = 0, revision = revision + 1 WHERE id = ?"), {id});
  co_await marking;
  // For an unknown id the update matched no row, so there is no deletion to audit.
  if (!stored) co_return;
  auto auditing = store->engine().mixins().logAudit(*store->engine().database(), QStringLiteral("delete"),
                                                    stored->parishId, id);
  co_await auditing;
}

QCoro::Task<OfferingImportResult> OfferingLocalDatasourceImpl::importOfferings(std::vector<OfferingEntity> offerings,
                                                                               bool overwriteDuplicates) {
  auto store = store_;
  // The flags a file carries are not taken over: an imported gift starts out live and unsent. This
  // happens before the copy below, so the returned gifts show the same flags as those handed to
  // the store.
  for (auto &o : offerings) {
    o.isSynced = false;
    o.isDeleted = false;
  }
  // The import consumes the vector, while the result still needs the gifts' contents, so a copy is
  // taken before the move.
  const std::vector<OfferingEntity> given = offerings;
  auto importing = store->import(std::move(offerings), overwriteDuplicates ? registers::ImportMode::CountOverwriteDuplicates
                                                                           : registers::ImportMode::CountSkipDuplicates);
  const registers::ImportOutcome outcome = co_await importing;
  OfferingImportResult result;
  result.stats = outcome.stats;
  // The new rows as stored: a file's id that is no UUID got a fresh one.
  for (std::size_t i = 0; i < given.size() && i < outcome.stats.records.size(); ++i) {
    const ImportedRecord &r = outcome.stats.records[i];
    // Records are matched to the given gifts by position, so the store must report them in input
    // order. With the outcomes inserted, skipped, inserted, the result holds gifts 0 and 2 under
    // the ids from their records, and the ids and gifts lists stay parallel.
    if (r.outcome != ImportedRecord::Outcome::inserted) continue;
    result.inserted.push_back(OfferingRegister::withId(given[i], r.id));
    result.insertedIds << r.id;
  }
  co_return result;
}

// Matching is by exact name among the parish's system rows. Renaming an entry in
// systemOfferingCategories() therefore inserts a further row beside the old one in each parish
// this runs for. With two of the five names present it inserts three and returns 3; a second run
// returns 0.
QCoro::Task<int> OfferingLocalDatasourceImpl::ensureSystemCategories(QString parishId) const {
  auto categories = categories_;
  auto database = categories->engine().database();
  auto inserted = std::make_shared<int>(0);
  // A coroutine lambda reads its captures from the closure object, not from its own frame, so body
  // stays a named local until the transaction has been awaited. The lookup and the inserts share
  // the transaction, so a failing insert leaves no partial set behind. The counter is shared
  // between the closure and this method.
  std::function<QCoro::Task<>(sql::Transaction &)> body = [categories, parishId,
                                                           inserted](sql::Transaction &tx) -> QCoro::Task<> {
    // There is no is_deleted condition, so a system category the parish has deleted counts as
    // present and is not brought back.
    auto reading = tx.customSelect(
        QStringLiteral("SELECT name FROM offering_categories WHERE parish_id = ? AND is_system = 1"), {parishId});
    const auto rows = co_await reading;
    QStringList present;
    for (int i = 0; i < rows.rowCount(); ++i) present << offeringTextOf(&rows.row(i).at(0));
    const QDateTime now = platform::system::nowUtc().toUTC();
    for (const auto &system : systemOfferingCategories()) {
      if (present.contains(system.name)) continue;
      OfferingCategoryEntity c;
      c.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      c.parishId = parishId;
      c.name = system.name;
      c.icon = system.icon;
      c.isSystem = true;
      c.sortOrder = system.sortOrder;
      c.isActive = true;
      c.createdAt = c.updatedAt = now;
      registers::ColumnsValue value{OfferingCategoryRegister::columns(c), c.id};
      auto writing = tx.insert(categories->table(), value);
      co_await writing;
      ++*inserted;
    }
  };
  auto running = database->transaction(body);
  co_await running;
  co_return *inserted;
}

platform::state::Stream<std::vector<OfferingEntity>> OfferingLocalDatasourceImpl::watchInRange(QString parishId,
                                                                                             QDateTime start,
                                                                                             QDateTime end) const {
  using Out = platform::state::Stream<std::vector<OfferingEntity>>;
  auto store = store_;
  // The query is set up when the stream's lambda runs, not when watchInRange is called. The lambda
  // holds the store, so the stream does not depend on this datasource staying alive.
  return Out([store, parishId, start, end](Out::DataFn onData, Out::ErrorFn onError) {
    const auto &t = store->table();
    const sql::Where where = t.parishId().eq(parishId) && t.isDeleted().eq(false) && t.offeringDate().ge(start) &&
                             t.offeringDate().le(end);
    using TableType = std::decay_t<decltype(t)>;
    // The rows become gifts on the worker, so a large month never holds up the interface.
    const QString selecting = t.selectSql(sql::SelectQuery{where, t.offeringDate().desc(), {}, {}});
    // The query closure takes the finished statement, a copy of its arguments and a pointer to the
    // table's info, and turns the rows into entities itself; onData gets the finished list. The
    // subscription sits behind a shared pointer so that the cancel function returned below can
    // hold it.
    auto watching = std::make_shared<sql::WatchSubscription>(store->engine().database()->watch<std::vector<OfferingEntity>>(
        {t.actualTableName()},
        [selecting, args = where.args, info = &t.info()](sql::Connection &c) {
          return OfferingLocalStore::entitiesOf(TableType::mapAll(c.select(selecting, args), *info));
        },
        [onData](const std::vector<OfferingEntity> &offerings) { onData(offerings); },
        [onError](std::exception_ptr error) {
          if (onError) onError(error);
        }));
    return platform::state::Subscription([watching] { watching->cancel(); });
  });
}

// With gifts of 300 and an unlinked paid stipend of 50 the total is 350. Once a gift of 50 naming
// that intention is booked in the same range, the gifts come to 350, the stipend drops out, and
// the total is still 350.
QCoro::Task<double> OfferingLocalDatasourceImpl::totalForRange(QString parishId, QDateTime start, QDateTime end) const {
  auto database = store_->engine().database();
  auto reading = database->customSelect(
      QStringLiteral("SELECT COALESCE(SUM(amount), 0) as total FROM offerings WHERE parish_id = ? AND offering_date "
                     "BETWEEN ? AND ? AND is_deleted = 0"),
      offeringRangeArgs(parishId, start, end));
  const auto rows = co_await reading;
  const double gifts = rows.empty() ? 0.0 : offeringRealOf(rows.row(0).value(QStringLiteral("total")));
  auto intentions = paidIntentionsTotal(parishId, start, end);
  co_return gifts + co_await intentions;
}

// The left join keeps gifts whose category is NULL or unknown, under a NULL name. Grouping is by
// name, not id, so two categories of one name form a single total, and a gift in a deleted
// category still counts under that category's name.
QCoro::Task<OfferingTotals> OfferingLocalDatasourceImpl::totalsByCategory(QString parishId, QDateTime start,
                                                                          QDateTime end) const {
  auto database = store_->engine().database();
  auto reading = database->customSelect(
      QStringLiteral("SELECT oc.name as category_name, COALESCE(SUM(o.amount), 0) as total FROM offerings o LEFT JOIN "
                     "offering_categories oc ON o.category_id = oc.id WHERE o.parish_id = ? AND o.offering_date "
                     "BETWEEN ? AND ? AND o.is_deleted = 0 GROUP BY oc.name ORDER BY total DESC"),
      offeringRangeArgs(parishId, start, end));
  const auto rows = co_await reading;
  OfferingTotals out;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto *name = rows.row(i).value(QStringLiteral("category_name"));
    out.emplace_back(name && !name->isNull() ? offeringTextOf(name) : QStringLiteral("Bez kategorii"),
                     offeringRealOf(rows.row(i).value(QStringLiteral("total"))));
  }
  // The paid intentions' stipends are the book's mass stipends.
  auto intentions = paidIntentionsTotal(parishId, start, end);
  if (const double stipends = co_await intentions; stipends > 0) {
    // The stipends go to the first system category, so the order of systemOfferingCategories()
    // matters: another entry at the front would receive them.
    const QString stipendName = systemOfferingCategories().front().name;
    auto it = std::find_if(out.begin(), out.end(), [&](const auto &t) { return t.first == stipendName; });
    if (it != out.end()) it->second += stipends;
    else out.emplace_back(stipendName, stipends);
    // The statement's order no longer holds once stipends are added, so the list is sorted again.
    // Totals of 200 for flowers and 150 for the stipend category, plus 100 in stipends, become 250
    // and 200 with the stipend category first; equal totals keep their order.
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
  }
  co_return out;
}

// Groups by the column as stored, without the normalising that OfferingRegister::fromRow applies.
// Neither the statement nor the code sorts, so the order of the methods is not fixed; the
// intentions' entry, present only when above 0, comes last.
QCoro::Task<OfferingTotals> OfferingLocalDatasourceImpl::totalsByPaymentMethod(QString parishId, QDateTime start,
                                                                               QDateTime end) const {
  auto database = store_->engine().database();
  auto reading = database->customSelect(
      QStringLiteral("SELECT payment_method, COALESCE(SUM(amount), 0) as total FROM offerings WHERE parish_id = ? AND "
                     "offering_date BETWEEN ? AND ? AND is_deleted = 0 GROUP BY payment_method"),
      offeringRangeArgs(parishId, start, end));
  const auto rows = co_await reading;
  OfferingTotals out;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto *method = rows.row(i).value(QStringLiteral("payment_method"));
    out.emplace_back(method && !method->isNull() ? offeringTextOf(method) : QStringLiteral("other"),
                     offeringRealOf(rows.row(i).value(QStringLiteral("total"))));
  }
  auto intentions = paidIntentionsTotal(parishId, start, end);
  if (const double stipends = co_await intentions; stipends > 0) out.emplace_back(paidIntentionsChannel(), stipends);
  co_return out;
}

QCoro::Task<std::vector<sync::OutboxEntry>> OfferingLocalDatasourceImpl::outgoingEntries(QStringList ids) const {
  return store_->outgoingEntries(std::move(ids));
}

QCoro::Task<qint64> OfferingLocalDatasourceImpl::markDelivered(std::vector<sync::OutboxEntry> entries,
                                                               sync::Delivery delivery) const {
  return store_->markDelivered(std::move(entries), std::move(delivery));
}

// The parish is checked before a row is moved, so foreign rows never reach the store. The
// synchronised flag is set whatever the row said, because a copy of the back end's state has
// nothing to send back. If no row is left, the import is not started.
QCoro::Task<> OfferingLocalDatasourceImpl::storeReceived(std::vector<OfferingEntity> received, QString parishId) const {
  auto store = store_;
  std::vector<OfferingEntity> offerings;
  offerings.reserve(received.size());
  for (auto &o : received) {
    if (o.parishId != parishId) continue;
    o.isSynced = true;
    o.isDeleted = false;
    o.paymentMethod = PaymentMethods::normalised(o.paymentMethod);
    offerings.push_back(std::move(o));
  }
  if (offerings.empty()) co_return;
  auto storing = store->import(std::move(offerings), registers::ImportMode::Received);
  co_await storing;
}

// Follows the same steps as storeReceived but on the category store, so the two imports run in
// separate transactions. A caller that needs the names for new gifts stores the categories as
// well.
QCoro::Task<> OfferingLocalDatasourceImpl::storeReceivedCategories(std::vector<OfferingCategoryEntity> received,
                                                                   QString parishId) const {
  auto categories = categories_;
  std::vector<OfferingCategoryEntity> kept;
  for (auto &c : received) {
    if (c.parishId != parishId) continue;
    c.isSynced = true;
    c.isDeleted = false;
    kept.push_back(std::move(c));
  }
  if (kept.empty()) co_return;
  auto storing = categories->import(std::move(kept), registers::ImportMode::Received);
  co_await storing;
}

}  // namespace sarvel

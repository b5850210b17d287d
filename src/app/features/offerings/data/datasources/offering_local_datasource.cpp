#include "features/offerings/data/datasources/offering_local_datasource.h"

#include <QUuid>

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/data/mixins/smart_import.h"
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

QString offeringTextOf(const sql::SqlValue *v) { return v && v->isText() ? v->text() : QString(); }

std::vector<sql::SqlValue> offeringRangeArgs(const QString &parishId, const QDateTime &start, const QDateTime &end) {
  return {sql::SqlValue(parishId), sql::SqlValue(start), sql::SqlValue(end)};
}

// The offerings binding of the shared smart import: gifts are matched by
// their payment reference within the parish, never by id; a merge changes
// amount, description, donor and date only. It notes what it inserted.
class OfferingImportConfig : public SmartImportConfig<OfferingEntity, sql::Session> {
 public:
  explicit OfferingImportConfig(const data::local::OfferingsTable &table) : table_(table) {}

  std::vector<OfferingEntity> inserted;

  ImportRecord toImportRecord(const OfferingEntity &o) const override {
    return ImportRecord{o.id, o.parishId, o.paymentReference.value_or(QString()), false};
  }

  QCoro::Task<std::optional<ImportRecord>> findByActNumber(sql::Session &tx, QString parishId,
                                                           QString reference) override {
    if (reference.isEmpty()) co_return std::nullopt;
    auto reading = tx.customSelect(
        QStringLiteral("SELECT id, parish_id, payment_reference FROM offerings WHERE parish_id = ? AND "
                       "payment_reference = ? AND is_deleted = 0 LIMIT 2"),
        {parishId, reference});
    const auto rows = co_await reading;
    if (rows.empty()) co_return std::nullopt;
    // Two stored gifts under one reference: which one a merge meant is unknown.
    if (rows.rowCount() > 1)
      throw CacheException(QStringLiteral("Two offerings of the parish have the reference ") + reference);
    co_return ImportRecord{rows.row(0).at(0).text(), rows.row(0).at(1).text(), rows.row(0).at(2).text(), false};
  }

  QCoro::Task<> insertRecord(sql::Session &tx, OfferingEntity record) override {
    registers::ColumnsValue value{OfferingRegister::columns(record), record.id};
    value.columns.set(QStringLiteral("is_synced"), false);
    auto writing = tx.insert(table_, value);
    co_await writing;
    inserted.push_back(record);
  }

  QCoro::Task<> updateExisting(sql::Session &tx, OfferingEntity record, ImportRecord existing) override {
    auto reading = tx.customSelect(
        QStringLiteral("SELECT amount, description, donor_name, offering_date FROM offerings WHERE id = ?"),
        {existing.id});
    const auto rows = co_await reading;
    if (rows.empty()) co_return;
    const auto row = rows.row(0);
    sql::ColumnMap changes;
    if (offeringRealOf(row.value(QStringLiteral("amount"))) != record.amount)
      changes.set(QStringLiteral("amount"), record.amount);
    const auto *description = row.value(QStringLiteral("description"));
    if (!record.description ? !description->isNull() : (description->isNull() || description->text() != *record.description))
      changes.set(QStringLiteral("description"), sql::toSql(record.description));
    const auto *donor = row.value(QStringLiteral("donor_name"));
    if (!record.donorName ? !donor->isNull() : (donor->isNull() || donor->text() != *record.donorName))
      changes.set(QStringLiteral("donor_name"), sql::toSql(record.donorName));
    const sql::SqlValue date(record.offeringDate);
    if (!(*row.value(QStringLiteral("offering_date")) == date)) changes.set(QStringLiteral("offering_date"), date);
    changes.set(QStringLiteral("updated_at"), sql::SqlValue(platform::system::nowUtc().toUTC()));
    changes.set(QStringLiteral("is_synced"), false);
    // The change counter that decides whether a send in flight may mark the row.
    changes.set(QStringLiteral("revision"), sql::SqlValue::expression(QStringLiteral("revision + 1")));
    registers::ColumnsValue value{changes, existing.id};
    auto writing = tx.update(table_, value, table_.id().eq(existing.id));
    co_await writing;
  }

  Json toOutboxPayload(const OfferingEntity &record) const override { return OfferingRegister::outboxPayload(record); }

  OfferingEntity withId(const OfferingEntity &record, const QString &id) const override {
    return OfferingRegister::withId(record, id);
  }

 private:
  const data::local::OfferingsTable &table_;
};

}  // namespace

OfferingLocalDatasourceImpl::OfferingLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database)
    : store_(std::make_shared<OfferingLocalStore>(database)),
      categories_(std::make_shared<OfferingCategoryLocalStore>(std::move(database))) {}

OfferingLocalDatasourceImpl::~OfferingLocalDatasourceImpl() = default;

const std::shared_ptr<data::local::AppDatabase> &OfferingLocalDatasourceImpl::database() const {
  return store_->engine().database();
}

QCoro::Task<std::vector<OfferingCategoryEntity>> OfferingLocalDatasourceImpl::getCategories(QString parishId) const {
  auto categories = categories_;
  const auto &t = categories->table();
  auto reading = categories->engine().database()->select(
      t, sql::SelectQuery{t.parishId().eq(parishId) && t.isDeleted().eq(false), {}, {}, {}});
  const auto rows = co_await reading;
  co_return OfferingCategoryLocalStore::entitiesOf(rows);
}

QCoro::Task<> OfferingLocalDatasourceImpl::upsertOffering(OfferingEntity offering) {
  auto store = store_;
  auto finding = store->findRow(offering.id);
  const auto stored = co_await finding;
  // An update raises the revision, so that a send of an older state never marks it.
  auto writing = stored && !stored->isDeleted ? store->update(std::move(offering)) : store->add(std::move(offering));
  co_await writing;
}

QCoro::Task<std::optional<OfferingEntity>> OfferingLocalDatasourceImpl::getOfferingById(QString id) const {
  auto store = store_;
  auto finding = store->find(id);
  co_return co_await finding;
}

QCoro::Task<std::optional<OfferingEntity>> OfferingLocalDatasourceImpl::findLive(QString id) {
  auto finding = getOfferingById(std::move(id));
  auto found = co_await finding;
  if (found && found->isDeleted) found.reset();
  co_return found;
}

QCoro::Task<> OfferingLocalDatasourceImpl::deleteOffering(QString id) {
  auto store = store_;
  auto finding = store->findRow(id);
  const auto stored = co_await finding;
  auto marking = store->engine().database()->customStatement(
      QStringLiteral("UPDATE offerings SET is_deleted = 1, is_synced = 0, revision = revision + 1 WHERE id = ?"), {id});
  co_await marking;
  if (!stored) co_return;
  auto auditing = store->engine().mixins().logAudit(*store->engine().database(), QStringLiteral("delete"),
                                                    stored->parishId, id);
  co_await auditing;
}

QCoro::Task<OfferingImportResult> OfferingLocalDatasourceImpl::importOfferings(std::vector<OfferingEntity> offerings,
                                                                               bool overwriteDuplicates) {
  auto store = store_;
  OfferingImportConfig config(store->table());
  for (auto &o : offerings) {
    o.isSynced = false;
    o.isDeleted = false;
  }
  auto importing = store->engine().mixins().smartImportBatchWithStats(config, std::move(offerings), overwriteDuplicates);
  OfferingImportResult result;
  result.stats = co_await importing;
  // A rolled-back transaction took every insert with it.
  if (result.stats.inserted > 0) {
    result.inserted = std::move(config.inserted);
    for (const auto &o : result.inserted) result.insertedIds << o.id;
  }
  co_return result;
}

QCoro::Task<int> OfferingLocalDatasourceImpl::ensureSystemCategories(QString parishId) const {
  auto categories = categories_;
  auto database = categories->engine().database();
  auto inserted = std::make_shared<int>(0);
  std::function<QCoro::Task<>(sql::Transaction &)> body = [categories, parishId,
                                                           inserted](sql::Transaction &tx) -> QCoro::Task<> {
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
  return Out([store, parishId, start, end](Out::DataFn onData, Out::ErrorFn onError) {
    const auto &t = store->table();
    const sql::Where where = t.parishId().eq(parishId) && t.isDeleted().eq(false) && t.offeringDate().ge(start) &&
                             t.offeringDate().le(end);
    using TableType = std::decay_t<decltype(t)>;
    // The rows become gifts on the worker, so a large month never holds up the interface.
    const QString selecting = t.selectSql(sql::SelectQuery{where, t.offeringDate().desc(), {}, {}});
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

QCoro::Task<double> OfferingLocalDatasourceImpl::totalForRange(QString parishId, QDateTime start, QDateTime end) const {
  auto database = store_->engine().database();
  auto reading = database->customSelect(
      QStringLiteral("SELECT COALESCE(SUM(amount), 0) as total FROM offerings WHERE parish_id = ? AND offering_date "
                     "BETWEEN ? AND ? AND is_deleted = 0"),
      offeringRangeArgs(parishId, start, end));
  const auto rows = co_await reading;
  co_return rows.empty() ? 0.0 : offeringRealOf(rows.row(0).value(QStringLiteral("total")));
}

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
  co_return out;
}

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
  co_return out;
}

QCoro::Task<std::vector<registers::SyncedMark>> OfferingLocalDatasourceImpl::syncMarks(QStringList ids) const {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> OfferingLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) const {
  return store_->markSynced(std::move(marks));
}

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

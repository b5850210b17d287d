#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_local_calls.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;
using platform::system::printLine;
using registers::ImportMode;
using registers::registerErrorText;

namespace {

const QString kMarriageLocalTag = QStringLiteral("[MarriageLocalDebug] ");

// A failed step as the register's CacheException: prefix, ": ", the error's text.
template <typename T>
void marriageLocalFailed(const platform::state::Attempt<T> &outcome, const QString &prefix) {
  if (outcome.ok()) return;
  printLine(kMarriageLocalTag + QStringLiteral("Error: ") + registerErrorText(outcome.error()));
  throw CacheException(prefix + QStringLiteral(": ") + registerErrorText(outcome.error()));
}

}  // namespace

MarriageLocalDatasourceImpl::MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                         std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                                         UuidGenerator)
    : store_(std::make_shared<MarriageLocalStore>(std::move(database), std::move(queue))) {}

MarriageLocalDatasourceImpl::~MarriageLocalDatasourceImpl() = default;

Json MarriageLocalDatasourceImpl::outboxPayload(const Marriage &m) { return MarriageRegister::outboxPayload(m); }

QCoro::Task<> MarriageLocalDatasourceImpl::addMarriage(Marriage marriage) {
  auto store = store_;
  printLine(kMarriageLocalTag + QStringLiteral("addMarriage: Adding marriage with ID: ") + marriage.id);
  auto adding = attempt(store->add(marriage));
  const auto added = co_await adding;
  if (!added.ok()) {
    printLine(kMarriageLocalTag + QStringLiteral("addMarriage: Error: ") + registerErrorText(added.error()));
    registers::rethrowAsRegisterCacheError(added.error(), store->description().texts.addFailed);
  }
  printLine(kMarriageLocalTag + QStringLiteral("addMarriage: Successfully added marriage with ID: ") + marriage.id);
}

QCoro::Task<> MarriageLocalDatasourceImpl::updateMarriage(Marriage marriage) {
  auto store = store_;
  printLine(kMarriageLocalTag + QStringLiteral("updateMarriage: Updating marriage with ID: ") + marriage.id);
  auto updating = attempt(store->update(marriage));
  const auto updated = co_await updating;
  if (!updated.ok()) {
    printLine(kMarriageLocalTag + QStringLiteral("updateMarriage: Error: ") + registerErrorText(updated.error()));
    registers::rethrowAsRegisterCacheError(updated.error(), store->description().texts.updateFailed);
  }
  printLine(kMarriageLocalTag + QStringLiteral("updateMarriage: Successfully updated marriage with ID: ") + marriage.id);
}

QCoro::Task<> MarriageLocalDatasourceImpl::deleteMarriage(QString id) {
  auto store = store_;
  printLine(kMarriageLocalTag + QStringLiteral("deleteMarriage: Deleting marriage with ID: ") + id);
  auto deleting = attempt(store->softDelete(id));
  const auto deleted = co_await deleting;
  if (!deleted.ok())
    throw CacheException(store->description().texts.deleteFailed + QStringLiteral(": ") +
                         registerErrorText(deleted.error()));
}

QCoro::Task<QStringList> MarriageLocalDatasourceImpl::deleteMultipleMarriages(QString parishId, QStringList ids) {
  auto store = store_;
  auto deleting = attempt(store->bulkDelete(std::move(parishId), std::move(ids)));
  auto deleted = co_await deleting;
  marriageLocalFailed(deleted, store->description().texts.bulkDeleteFailed);
  co_return std::move(deleted).value();
}

QCoro::Task<std::optional<Marriage>> MarriageLocalDatasourceImpl::getMarriageById(QString id) {
  return registers::findOrThrow(store_, std::move(id));
}

QCoro::Task<std::vector<Marriage>> MarriageLocalDatasourceImpl::getMarriages(QString parishId) {
  auto store = store_;
  auto reading = attempt(platform::state::firstValue(store->watch(parishId)));
  auto rows = co_await reading;
  if (!rows.ok())
    throw CacheException(QStringLiteral("Błąd pobierania małżeństw: ") + registerErrorText(rows.error()));
  co_return std::move(rows).value();
}

platform::state::Stream<std::vector<Marriage>> MarriageLocalDatasourceImpl::watchMarriages(QString parishId) {
  return store_->watch(parishId);
}

QCoro::Task<std::vector<Marriage>> MarriageLocalDatasourceImpl::fetchMarriagesBefore(QString parishId, QDateTime before,
                                                                                   int limit) {
  return store_->before(parishId, before, limit);
}

QCoro::Task<QStringList> MarriageLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<> MarriageLocalDatasourceImpl::addMultipleMarriages(std::vector<Marriage> marriages) {
  auto store = store_;
  const QString count = QString::number(marriages.size());
  printLine(kMarriageLocalTag + QStringLiteral("addMultipleMarriages: Adding ") + count + QStringLiteral(" marriages."));
  auto importing = attempt(store->import(std::move(marriages), ImportMode::Overwrite));
  const auto imported = co_await importing;
  if (!imported.ok()) {
    printLine(kMarriageLocalTag + QStringLiteral("addMultipleMarriages: Error: ") + registerErrorText(imported.error()));
    registers::rethrowAsRegisterCacheError(imported.error(), store->description().texts.importFailed);
  }
}

QCoro::Task<ImportStats> MarriageLocalDatasourceImpl::addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                                                   bool overwriteDuplicates) {
  return registers::importCounted(store_, std::move(marriages), overwriteDuplicates);
}

QCoro::Task<> MarriageLocalDatasourceImpl::storeRemoteMarriages(std::vector<Marriage> marriages) {
  // A copy of the back end is no local change: no audit and no outbox
  // entry, never over an unsent local change, the local banns kept.
  return registers::receiveOrThrow(store_, std::move(marriages), registers::LocalErrors::Friendly);
}

QCoro::Task<std::vector<registers::SyncedMark>> MarriageLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> MarriageLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel

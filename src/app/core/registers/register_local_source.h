#pragma once

// A register's local data source written once, over its typed store: the
// facade named for the register (FuneralLocalDatasourceImpl, ...) includes
// its generated named calls and their forwards to this (register_facades.table);
// how a failed step reaches the caller is the
// register's LocalSourceRules. The facades' coroutines hold the store, never
// the facade.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/registers/register_local_calls.h"
#include "core/sync/outbox_writer.h"
#include "platform/system/log.h"
#include "core/data/mixins/local_data_source_mixins.h"

namespace sarvel::registers {

// The diagnostic lines of a register that logs its local steps:
// "<tag>add<One>: Adding <one> with ID: <id>", "... Successfully added ...",
// "<tag>add<One>: Error: <error>", the same for updates,
// "<tag>delete<One>: Deleting <one> with ID: <id>",
// "<tag>addMultiple<Many>: Adding <n> <many>." and "<tag>Error: <error>" of a
// failed bulk deletion.
struct LocalStepLines {
  QString tag, one, One, many, Many;
};

struct LocalSourceRules {
  // A failed read of one record: the read text and the error's (else as it is).
  bool findPrefixed = true;
  LocalErrors bulkDelete = LocalErrors::Prefixed;
  // A failed import of a file or of the back end's copies; none passes the error on as it is.
  std::optional<LocalErrors> imports = LocalErrors::Friendly;
  // A deletion writes the record once more as deleted (its check, revision
  // and audit "update"), then audits "delete" and queues the deletion in
  // place of the pending upsert; otherwise it is the store's soft deletion.
  bool deletionRewritesRecord = false;
  std::optional<LocalStepLines> lines;
};

// The steps of LocalSource that are the same for every kind (register_local_store.cpp).
namespace local_source {
void line(const LocalStepLines &l, const QString &text);
// The step between its lines: "<step><One>: <doing> <one> with ID: <id>"
// before, "Successfully <done> ..." after, "<step><One>: Error: ..." when it fails.
QCoro::Task<> logged(QCoro::Task<> step, LocalStepLines l, const char *name, const char *doing, const char *done,
                     QString id);
// The step's error logged as "<lead>Error: <text>", then passed on.
QCoro::Task<> loggedError(QCoro::Task<> step, QString lead);
QCoro::Task<QStringList> loggedError(QCoro::Task<QStringList> step, QString lead);
// "<tag>delete<One>: Deleting <one> with ID: <id>".
void deleting(const LocalStepLines &l, const QString &id);
// "<tag>addMultiple<Many>: Adding <n> <many>."; gives the lead of its error line.
QString addingMany(const LocalStepLines &l, std::size_t count);
// An import's step, its error logged under lead, failing as errors of prefix
// where given; gives the ids it stored records under, each once, in order.
QCoro::Task<QStringList> importedLogged(QCoro::Task<ImportOutcome> importing, QString lead,
                                        std::optional<LocalErrors> errors, QString prefix);
// The same without the log line.
QCoro::Task<QStringList> imported(QCoro::Task<ImportOutcome> importing, std::optional<LocalErrors> errors,
                                  QString prefix);
QCoro::Task<> withoutIds(QCoro::Task<QStringList> importing);
// After a record is written once more as deleted: its audit "delete" and the
// deletion queued in place of the pending upsert.
QCoro::Task<> auditQueueDeletion(std::shared_ptr<const RegisterStore> engine, QString id, QString parishId);
}  // namespace local_source

template <typename Traits>
class LocalSource {
 public:
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;

  // Without a request queue the bulk storing runs directly on the database.
  LocalSource(std::shared_ptr<data::local::AppDatabase> database,
              std::shared_ptr<data::local::DatabaseRequestQueue> queue, LocalSourceRules rules = {})
      : store_(std::make_shared<RegisterLocalStore<Traits>>(std::move(database), std::move(queue))), rules_(rules) {}

  const LocalStorePtr<Traits> &store() const { return store_; }

  platform::state::Stream<Entities> watch(QString parishId) const { return store_->watch(std::move(parishId)); }
  QCoro::Task<Entities> before(QString parishId, QDateTime before, int limit) const {
    return store_->before(std::move(parishId), std::move(before), limit);
  }
  QCoro::Task<std::optional<Entity>> find(QString id) const {
    if (rules_.findPrefixed) return findOrThrow(store_, std::move(id));
    return store_->find(std::move(id));
  }
  QCoro::Task<QStringList> actNumbers(QString parishId) const { return store_->actNumbers(std::move(parishId)); }
  QCoro::Task<> add(Entity record) const {
    if (!rules_.lines) return addOrThrow(store_, std::move(record));
    const QString id = Traits::keys(record).id;
    auto adding = local_source::logged(store_->add(std::move(record)), *rules_.lines, "add", "Adding", "added", id);
    return failingAs(std::move(adding), store_->description().texts.addFailed, LocalErrors::Friendly);
  }
  QCoro::Task<> update(Entity record) const {
    if (!rules_.lines) return updateOrThrow(store_, std::move(record));
    const QString id = Traits::keys(record).id;
    auto updating =
        local_source::logged(store_->update(std::move(record)), *rules_.lines, "update", "Updating", "updated", id);
    return failingAs(std::move(updating), store_->description().texts.updateFailed, LocalErrors::Friendly);
  }
  QCoro::Task<> remove(QString id) const {
    if (const auto &l = rules_.lines) local_source::deleting(*l, id);
    if constexpr (requires(Entity e) { e.isDeleted = true; }) {
      if (rules_.deletionRewritesRecord) return rewriteAsDeleted(store_, std::move(id));
    }
    return softDeleteOrThrow(store_, std::move(id));
  }
  QCoro::Task<QStringList> removeMany(QString parishId, QStringList ids) const {
    if (!rules_.lines) return bulkDeleteOrThrow(store_, std::move(parishId), std::move(ids), rules_.bulkDelete);
    auto deleting = local_source::loggedError(store_->bulkDelete(std::move(parishId), std::move(ids)), rules_.lines->tag);
    return failingAs(std::move(deleting), store_->description().texts.bulkDeleteFailed, rules_.bulkDelete);
  }
  // Gives the ids the records were stored under: a file's id that is no
  // UUID, or a record met by its act number, is stored under another one.
  QCoro::Task<QStringList> addMany(Entities records) const {
    if (!rules_.lines) return stored(store_, std::move(records), ImportMode::Overwrite, rules_);
    const QString lead = local_source::addingMany(*rules_.lines, records.size());
    auto importing = store_->import(std::move(records), ImportMode::Overwrite);
    return local_source::importedLogged(std::move(importing), rules_.lines->tag + lead, rules_.imports,
                                        store_->description().texts.importFailed);
  }
  QCoro::Task<ImportStats> importCounted(Entities records, bool overwriteDuplicates) const {
    return registers::importCounted(store_, std::move(records), overwriteDuplicates);
  }
  // Copies of the back end: no audit, no outbox, never over an unsent local change.
  QCoro::Task<> receive(Entities records) const {
    return local_source::withoutIds(stored(store_, std::move(records), ImportMode::Received, rules_));
  }
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const {
    return store_->outgoingEntries(std::move(ids));
  }
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) const {
    return store_->markDelivered(std::move(entries), std::move(delivery));
  }

 private:
  static QCoro::Task<QStringList> stored(const LocalStorePtr<Traits> &store, Entities records, ImportMode mode,
                                         const LocalSourceRules &rules) {
    return local_source::imported(store->import(std::move(records), mode), rules.imports,
                                  store->description().texts.importFailed);
  }

  // The stored record once more as deleted (marked so now), its audit
  // "delete" and the deletion queued in place of the pending upsert.
  static QCoro::Task<> rewriteAsDeleted(LocalStorePtr<Traits> store, QString id) {
    auto reading = store->find(id);
    const std::optional<Entity> existing = co_await reading;
    if (!existing) co_return;
    const RecordRow keys = Traits::keys(*existing);
    Entity marked = *existing;
    marked.isDeleted = true;
    marked.updatedAt = platform::system::nowUtc();
    auto updating = platform::state::attempt(store->update(std::move(marked)));
    const auto updated = co_await updating;
    if (!updated.ok()) rethrowAsRegisterCacheError(updated.error(), store->description().texts.updateFailed);
    auto queuing = local_source::auditQueueDeletion(store->core()->store(), std::move(id), keys.parishId);
    co_await queuing;
  }

  LocalStorePtr<Traits> store_;
  LocalSourceRules rules_;
};

}  // namespace sarvel::registers

#pragma once

// A register's local data source written once, over its typed store: the
// facade named for the register (FuneralLocalDatasourceImpl, ...) declares
// its named calls with SARVEL_LOCAL_SOURCE_CALLS and forwards them here with
// SARVEL_LOCAL_SOURCE_FORWARDS; how a failed step reaches the caller is the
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
    auto adding = logged(store_->add(record), *rules_.lines, "add", "Adding", "added", Traits::keys(record).id);
    return failingAs(std::move(adding), store_->description().texts.addFailed, LocalErrors::Friendly);
  }
  QCoro::Task<> update(Entity record) const {
    if (!rules_.lines) return updateOrThrow(store_, std::move(record));
    auto updating = logged(store_->update(record), *rules_.lines, "update", "Updating", "updated",
                           Traits::keys(record).id);
    return failingAs(std::move(updating), store_->description().texts.updateFailed, LocalErrors::Friendly);
  }
  QCoro::Task<> remove(QString id) const {
    if (const auto &l = rules_.lines)
      line(*l, QStringLiteral("delete") + l->One + QStringLiteral(": Deleting ") + l->one +
                   QStringLiteral(" with ID: ") + id);
    if constexpr (requires(Entity e) { e.isDeleted = true; }) {
      if (rules_.deletionRewritesRecord) return rewriteAsDeleted(store_, std::move(id));
    }
    return softDeleteOrThrow(store_, std::move(id));
  }
  QCoro::Task<QStringList> removeMany(QString parishId, QStringList ids) const {
    if (!rules_.lines) return bulkDeleteOrThrow(store_, std::move(parishId), std::move(ids), rules_.bulkDelete);
    auto deleting = loggedError(store_->bulkDelete(std::move(parishId), std::move(ids)), rules_.lines->tag);
    return failingAs(std::move(deleting), store_->description().texts.bulkDeleteFailed, rules_.bulkDelete);
  }
  QCoro::Task<> addMany(Entities records) const {
    if (!rules_.lines) return stored(store_, std::move(records), ImportMode::Overwrite, rules_);
    const LocalStepLines &l = *rules_.lines;
    const QString lead = QStringLiteral("addMultiple") + l.Many + QStringLiteral(": ");
    line(l, lead + QStringLiteral("Adding ") + QString::number(records.size()) + QLatin1Char(' ') + l.many +
                QLatin1Char('.'));
    auto importing = loggedError(importOnly(store_, std::move(records)), l.tag + lead);
    if (!rules_.imports) return importing;
    return failingAs(std::move(importing), store_->description().texts.importFailed, *rules_.imports);
  }
  QCoro::Task<ImportStats> importCounted(Entities records, bool overwriteDuplicates) const {
    return registers::importCounted(store_, std::move(records), overwriteDuplicates);
  }
  // Copies of the back end: no audit, no outbox, never over an unsent local change.
  QCoro::Task<> receive(Entities records) const { return stored(store_, std::move(records), ImportMode::Received, rules_); }
  QCoro::Task<std::vector<SyncedMark>> syncMarks(QStringList ids) const { return store_->syncMarks(std::move(ids)); }
  QCoro::Task<int> markSynced(std::vector<SyncedMark> marks) const { return store_->markSynced(std::move(marks)); }

 private:
  static void line(const LocalStepLines &l, const QString &text) { platform::system::printLine(l.tag + text); }

  // The step between its lines: "<step><One>: <doing> <one> with ID: <id>"
  // before, "Successfully <done> ..." after, "<step><One>: Error: ..." when it fails.
  static QCoro::Task<> logged(QCoro::Task<> step, LocalStepLines l, const char *name, const char *doing,
                              const char *done, QString id) {
    const QString lead = QLatin1String(name) + l.One + QStringLiteral(": ");
    line(l, lead + QLatin1String(doing) + QLatin1Char(' ') + l.one + QStringLiteral(" with ID: ") + id);
    auto running = loggedError(std::move(step), l.tag + lead);
    co_await running;
    line(l, lead + QStringLiteral("Successfully ") + QLatin1String(done) + QLatin1Char(' ') + l.one +
                QStringLiteral(" with ID: ") + id);
  }

  // The step's error logged as "<lead>Error: <text>", then passed on.
  template <typename T>
  static QCoro::Task<T> loggedError(QCoro::Task<T> step, QString lead) {
    auto running = platform::state::attempt(std::move(step));
    auto outcome = co_await running;
    if (!outcome.ok()) {
      platform::system::printLine(lead + QStringLiteral("Error: ") + registerErrorText(outcome.error()));
      std::rethrow_exception(outcome.error());
    }
    if constexpr (!std::is_void_v<T>) co_return std::move(outcome).value();
  }

  static QCoro::Task<> importOnly(LocalStorePtr<Traits> store, Entities records) {
    auto importing = store->import(std::move(records), ImportMode::Overwrite);
    co_await importing;
  }

  static QCoro::Task<> stored(LocalStorePtr<Traits> store, Entities records, ImportMode mode, LocalSourceRules rules) {
    if (rules.imports) {
      auto importing = failingAs(store->import(std::move(records), mode), store->description().texts.importFailed,
                                 *rules.imports);
      co_await importing;
    } else {
      auto importing = store->import(std::move(records), mode);
      co_await importing;
    }
  }

  static QCoro::Task<> rewriteAsDeleted(LocalStorePtr<Traits> store, QString id) {
    auto reading = store->find(id);
    const std::optional<Entity> existing = co_await reading;
    if (!existing) co_return;
    const RecordRow keys = Traits::keys(*existing);
    Entity deleted = *existing;
    deleted.isDeleted = true;
    deleted.updatedAt = platform::system::nowUtc();
    const RegisterTexts &texts = store->description().texts;
    auto updating = platform::state::attempt(store->update(deleted));
    const auto updated = co_await updating;
    if (!updated.ok()) rethrowAsRegisterCacheError(updated.error(), texts.updateFailed);
    const RegisterStore &engine = store->engine();
    auto auditing = platform::state::attempt(
        engine.mixins().logAudit(*engine.database(), QStringLiteral("delete"), keys.parishId, id));
    const auto audited = co_await auditing;
    if (!audited.ok()) rethrowAsRegisterCacheError(audited.error(), texts.deleteFailed);
    auto queuing = platform::state::attempt(engine.outbox().enqueueOutbox(
        RegisterStore::deletePayload(id, keys.parishId), id, store->description().table, QStringLiteral("delete")));
    const auto queued = co_await queuing;
    if (!queued.ok()) rethrowAsRegisterCacheError(queued.error(), texts.deleteFailed);
  }

  LocalStorePtr<Traits> store_;
  LocalSourceRules rules_;
};

}  // namespace sarvel::registers

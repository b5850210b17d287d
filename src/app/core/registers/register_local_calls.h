#pragma once

// The calls of a register's local data source over its typed store, each
// failing as the register's CacheException with the description's text.
// A facade passes its store; where a register fails in its own way it keeps
// its own code.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/registers/register_local_store.h"
#include "platform/state/tasks.h"

namespace sarvel::registers {

// How a failed local step reaches the caller.
enum class LocalErrors {
  // A CacheException of prefix, ": " and the error's text.
  Prefixed,
  // A CacheException unchanged, anything else as the friendly error of prefix.
  Friendly,
};

template <typename T>
QCoro::Task<T> failingAs(QCoro::Task<T> task, QString prefix, LocalErrors errors) {
  auto running = platform::state::attempt(std::move(task));
  auto outcome = co_await running;
  if (!outcome.ok()) {
    if (errors == LocalErrors::Friendly) rethrowAsRegisterCacheError(outcome.error(), prefix);
    throw CacheException(prefix + QStringLiteral(": ") + registerErrorText(outcome.error()));
  }
  if constexpr (!std::is_void_v<T>) co_return std::move(outcome).value();
}

// The steps of every kind give one of these: compiled once, in register_local_store.cpp.
extern template QCoro::Task<> failingAs<void>(QCoro::Task<>, QString, LocalErrors);
extern template QCoro::Task<bool> failingAs<bool>(QCoro::Task<bool>, QString, LocalErrors);
extern template QCoro::Task<QStringList> failingAs<QStringList>(QCoro::Task<QStringList>, QString, LocalErrors);
extern template QCoro::Task<ImportOutcome> failingAs<ImportOutcome>(QCoro::Task<ImportOutcome>, QString, LocalErrors);

template <typename Traits>
using LocalStorePtr = std::shared_ptr<RegisterLocalStore<Traits>>;

template <typename Traits>
QCoro::Task<std::optional<typename Traits::Entity>> findOrThrow(const LocalStorePtr<Traits> &store, QString id) {
  return failingAs(store->find(std::move(id)), store->description().texts.readFailed, LocalErrors::Prefixed);
}

template <typename Traits>
QCoro::Task<> addOrThrow(const LocalStorePtr<Traits> &store, typename Traits::Entity record) {
  return failingAs(store->add(std::move(record)), store->description().texts.addFailed, LocalErrors::Friendly);
}

template <typename Traits>
QCoro::Task<> updateOrThrow(const LocalStorePtr<Traits> &store, typename Traits::Entity record) {
  return failingAs(store->update(std::move(record)), store->description().texts.updateFailed, LocalErrors::Friendly);
}

template <typename Traits>
QCoro::Task<> softDeleteOrThrow(LocalStorePtr<Traits> store, QString id) {
  auto deleting = failingAs(store->softDelete(std::move(id)), store->description().texts.deleteFailed,
                            LocalErrors::Prefixed);
  co_await deleting;
}

template <typename Traits>
QCoro::Task<QStringList> bulkDeleteOrThrow(const LocalStorePtr<Traits> &store, QString parishId, QStringList ids,
                                           LocalErrors errors) {
  return failingAs(store->bulkDelete(std::move(parishId), std::move(ids)), store->description().texts.bulkDeleteFailed,
                   errors);
}

// A file's records over the stored ones, uncounted.
template <typename Traits>
QCoro::Task<> importOrThrow(LocalStorePtr<Traits> store, std::vector<typename Traits::Entity> records,
                            LocalErrors errors) {
  auto importing = failingAs(store->import(std::move(records), ImportMode::Overwrite),
                             store->description().texts.importFailed, errors);
  co_await importing;
}

template <typename Traits>
QCoro::Task<ImportStats> importCounted(LocalStorePtr<Traits> store, std::vector<typename Traits::Entity> records,
                                       bool overwriteDuplicates) {
  auto importing = store->import(std::move(records), overwriteDuplicates ? ImportMode::CountOverwriteDuplicates
                                                                         : ImportMode::CountSkipDuplicates);
  const ImportOutcome outcome = co_await importing;
  co_return outcome.stats;
}

// Copies of back-end rows: no audit, no outbox, never over an unsent local
// change or a local deletion.
template <typename Traits>
QCoro::Task<> receiveOrThrow(LocalStorePtr<Traits> store, std::vector<typename Traits::Entity> records,
                             LocalErrors errors) {
  auto storing = failingAs(store->import(std::move(records), ImportMode::Received),
                           store->description().texts.importFailed, errors);
  co_await storing;
}

}  // namespace sarvel::registers

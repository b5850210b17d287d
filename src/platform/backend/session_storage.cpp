/*
 * Keeps values in a hash for the life of the object. No operation suspends, and reading an absent
 * key gives nullopt, while a stored empty string is returned.
 */
#include "platform/backend/session_storage.h"

namespace sarvel::platform::backend {

QCoro::Task<std::optional<QString>> InMemorySessionStorage::read(const QString &key) {
  auto it = values_.constFind(key);
  if (it == values_.constEnd()) co_return std::nullopt;
  co_return *it;
}

QCoro::Task<> InMemorySessionStorage::write(const QString &key, const QString &value) {
  values_.insert(key, value);
  co_return;
}

QCoro::Task<> InMemorySessionStorage::remove(const QString &key) {
  values_.remove(key);
  co_return;
}

}  // namespace sarvel::platform::backend

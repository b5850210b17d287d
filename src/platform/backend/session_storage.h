#pragma once

// Where the client keeps its session between runs. The application backs it
// with the system keychain; tests use the in-memory store.

#include <QHash>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel::platform::backend {

class SessionStorage {
 public:
  virtual ~SessionStorage() = default;
  virtual QCoro::Task<std::optional<QString>> read(const QString &key) = 0;
  virtual QCoro::Task<> write(const QString &key, const QString &value) = 0;
  virtual QCoro::Task<> remove(const QString &key) = 0;
};

class InMemorySessionStorage : public SessionStorage {
 public:
  QCoro::Task<std::optional<QString>> read(const QString &key) override;
  QCoro::Task<> write(const QString &key, const QString &value) override;
  QCoro::Task<> remove(const QString &key) override;

  bool contains(const QString &key) const { return values_.contains(key); }
  QString value(const QString &key) const { return values_.value(key); }

 private:
  QHash<QString, QString> values_;
};

}  // namespace sarvel::platform::backend

#pragma once

// The local back end's one database connection. Every request runs in one
// transaction under the caller's role and claims, so row-level security
// decides; row changes captured in it are handed on after the commit.

#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "http_types.h"
#include "pg_connection.h"
#include "schema_cache.h"

namespace sarvel::local_backend {

struct RowChange {
  QString table;
  QString op;  // INSERT, UPDATE, DELETE
  Json newRow;
  Json oldRow;
};

class Database {
 public:
  explicit Database(const QString &conninfo);

  bool isOpen() const { return db_.isOpen(); }
  QString lastError() const { return db_.lastError(); }
  PgConnection &connection() { return db_; }
  SchemaCache &schema() { return schema_; }

  // Applies the platform bootstrap and every migration not applied yet, then
  // installs the change capture on every table and reloads the schema.
  void migrate(const QString &bootstrapDir, const QString &migrationsDir);

  // Runs fn in one transaction as the caller. Throws PgError; rolls back on any error.
  template <typename Fn>
  auto asCaller(const Caller &caller, Fn &&fn) -> decltype(fn(std::declval<PgConnection &>())) {
    begin(caller);
    try {
      if constexpr (std::is_void_v<decltype(fn(std::declval<PgConnection &>()))>) {
        fn(db_);
        commit();
      } else {
        auto result = fn(db_);
        commit();
        return result;
      }
    } catch (...) {
      rollback();
      throw;
    }
  }

  // Called with the changes of each committed transaction.
  void setChangeListener(std::function<void(const std::vector<RowChange> &)> listener) {
    listener_ = std::move(listener);
  }
  void setCaptureChanges(bool on) { capture_ = on; }

  // Whether the caller may read the row (its JSON form) of the table.
  bool canRead(const Caller &caller, const QString &table, const Json &row);

 private:
  void begin(const Caller &caller);
  void commit();
  void rollback();

  PgConnection db_;
  SchemaCache schema_;
  std::function<void(const std::vector<RowChange> &)> listener_;
  bool capture_ = false;
  bool inTransaction_ = false;
};

}  // namespace sarvel::local_backend

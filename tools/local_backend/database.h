#pragma once

// The local back end's database connections: one of its own for the server's
// thread (realtime, start-up) and a small pool that request workers lease.
// Every request runs in one transaction under the caller's role and claims,
// so row-level security decides; row changes captured in it are handed on
// after the commit, in commit order.

#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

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
  struct Slot;

  // poolSize: the connections that request workers lease (at least one).
  explicit Database(const QString &conninfo, int poolSize = 4);
  ~Database();
  Database(const Database &) = delete;
  Database &operator=(const Database &) = delete;

  bool isOpen() const;
  QString lastError() const;
  int poolSize() const { return int(pool_.size()); }
  // The connection of the calling thread: its lease, else the server's own.
  PgConnection &connection();
  SchemaCache &schema() { return schema_; }

  // One pooled connection for the calling thread while it lives; waits for a
  // free one, and while an exclusive lease is wanted or held.
  class Lease {
   public:
    explicit Lease(Database &db);
    ~Lease();
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;

   private:
    Database &db_;
    Slot *slot_;
  };
  // The whole pool: waits until no request holds a connection, and keeps new
  // ones waiting while it lives (test controls, resets).
  class ExclusiveLease {
   public:
    explicit ExclusiveLease(Database &db);
    ~ExclusiveLease();
    ExclusiveLease(const ExclusiveLease &) = delete;
    ExclusiveLease &operator=(const ExclusiveLease &) = delete;

   private:
    Database &db_;
  };

  // Applies the platform bootstrap and every migration not applied yet, then
  // installs the change capture on every table and reloads the schema.
  void migrate(const QString &bootstrapDir, const QString &migrationsDir);

  // Runs fn in one transaction as the caller. Throws PgError; rolls back on any error.
  template <typename Fn>
  auto asCaller(const Caller &caller, Fn &&fn) -> decltype(fn(std::declval<PgConnection &>())) {
    begin(caller);
    try {
      if constexpr (std::is_void_v<decltype(fn(std::declval<PgConnection &>()))>) {
        fn(connection());
        commit();
      } else {
        auto result = fn(connection());
        commit();
        return result;
      }
    } catch (...) {
      rollback();
      throw;
    }
  }

  // Called with the changes of each committed transaction, in commit order,
  // on the committing thread and under the commit lock: it must only hand
  // them on (queue them), never wait.
  void setChangeListener(std::function<void(const std::vector<RowChange> &)> listener);
  // Turning capture on waits until the transactions that began without it
  // have ended, so a subscription confirmed afterwards misses none of their
  // changes: either they capture or a read made after the confirmation sees them.
  void setCaptureChanges(bool on);

  // Whether the caller may read the row (its JSON form) of the table.
  bool canRead(const Caller &caller, const QString &table, const Json &row);

 private:
  Slot &current();
  void begin(const Caller &caller);
  void commit();
  void rollback();
  void endUncaptured(Slot &slot);

  std::unique_ptr<Slot> own_;
  std::vector<std::unique_ptr<Slot>> pool_;
  SchemaCache schema_;

  std::mutex poolMutex_;
  std::condition_variable poolChanged_;
  std::vector<Slot *> free_;
  int exclusiveWanted_ = 0;
  bool exclusiveHeld_ = false;

  // Commit and hand-over happen under one lock, so that two transactions'
  // changes never reach the listener swapped.
  std::mutex commitMutex_;
  std::function<void(const std::vector<RowChange> &)> listener_;
  std::atomic<bool> capture_ = false;
  std::mutex uncapturedMutex_;
  std::condition_variable uncapturedEnded_;
  int uncaptured_ = 0;  // open transactions that began without capture
};

}  // namespace sarvel::local_backend

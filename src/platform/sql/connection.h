#pragma once

// The SQLite connection of one open database. Lives on, and is used only by,
// the database's worker thread. Keeps a cache of prepared statements and
// collects the tables that writes touch, so watchers can be told at commit.

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/result.h"
#include "platform/sql/sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sarvel::platform::sql {

class Connection {
 public:
  // Opens (creating when missing) the file; throws SqlError.
  static std::unique_ptr<Connection> open(const QString &path);
  ~Connection();
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;

  // Runs one statement; returns the number of rows it changed.
  qint64 execute(const QString &sql, const std::vector<SqlValue> &args = {});
  // The same with a column map's values, in its order, as the parameters.
  qint64 execute(const QString &sql, const ColumnMap &values);
  // Runs one statement and returns its rows.
  QueryResult select(const QString &sql, const std::vector<SqlValue> &args = {});

  int userVersion();
  void setUserVersion(int version);
  qint64 lastInsertRowId() const;
  bool inTransaction() const;

  // Tables changed since the last call, once no transaction is open; empty
  // while a transaction is still running.
  QSet<QString> takeCommittedTables();
  void discardPendingTables() { pending_.clear(); }

  // Empties a table in one step: SQLite's truncation, where no trigger or
  // enforced foreign key needs its rows one at a time (the usual deletion
  // goes row by row so that the update hook sees each). The table counts as
  // changed all the same.
  void clearTable(const QString &table);

  // Once on, every DROP TABLE fails with an error instead of running: the
  // application's open database keeps its tables.
  void refuseTableDrops(bool on) { refuseDrops_ = on; }

  sqlite3 *handle() const { return db_; }
  const QString &path() const { return path_; }

 private:
  struct Cached {
    sqlite3_stmt *stmt = nullptr;
    std::vector<std::string> ddlTables;
  };
  Connection(sqlite3 *db, QString path);
  Cached &prepare(const QString &sql);
  // Binds count values, the i-th given by valueAt(i).
  template <typename ValueAt>
  void bind(sqlite3_stmt *stmt, std::size_t count, const ValueAt &valueAt, const QString &sql);
  qint64 run(Cached &c, const QString &sql);
  [[noreturn]] void throwError(int rc, const QString &sql);
  void noteTable(const char *name);

  static void updateHook(void *self, int op, const char *dbName, const char *table, long long rowid);
  static void rollbackHook(void *self);
  static int authorizer(void *self, int action, const char *a, const char *b, const char *c, const char *d);

  sqlite3 *db_;
  QString path_;
  QHash<QString, Cached> cache_;
  // The texts of the statements used last and their entries: rows written
  // in a run share a few statement texts, whose characters need no hashing
  // then. Emptied whenever the cache changes.
  struct Recent {
    QString sql;
    Cached *entry = nullptr;
  };
  Recent recent_[4];
  int nextRecent_ = 0;
  std::vector<std::string> pending_;
  std::vector<std::string> *ddlSink_ = nullptr;
  bool dropping_ = false;  // the statement being prepared drops a table
  bool clearing_ = false;  // the statement being prepared is clearTable's
  bool refuseDrops_ = false;
  QString refusedDrop_;     // the table a refused statement named
};

}  // namespace sarvel::platform::sql

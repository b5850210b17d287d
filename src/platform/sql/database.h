#pragma once

// An open database: one worker thread owns its SQLite connection and runs
// every statement, in the order they arrive; callers co_await the results on
// their own (UI) thread. The file is opened lazily by the first statement,
// with the open steps of the owner; a failed open is kept and fails every
// later statement. Transactions hold back statements from outside until they
// end; watch queries run again after every committed write to their tables.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/sql/result.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/table.h"

namespace sarvel::platform::sql {

class Connection;
class Database;
class Transaction;
class Batch;

// What a database does when its file opens, on the worker, before anything else.
struct OpenSteps {
  // Returns the file path; may create folders. Throwing fails the open.
  std::function<QString()> resolvePath;
  // Runs on the fresh connection; throwing fails the open.
  std::function<void(Connection &)> setup;
  int schemaVersion = 1;
  // user_version 0: build the schema.
  std::function<void(Connection &)> onCreate;
  // user_version other than 0 and schemaVersion.
  std::function<void(Connection &, int from, int to)> onUpgrade;
  // Every open, after create or upgrade, before the version is stamped.
  std::function<void(Connection &)> beforeOpen;
};

namespace detail {
class ExecutorCore;
struct JobState;
}  // namespace detail

// Lets every database worker finish the work it was given and stops it; work
// handed over afterwards fails. Called at the end of main: a worker still
// opening or writing while the process tears down its libraries crashes it.
void finishAllWorkers();

enum class InsertMode { Insert, InsertOrReplace, InsertOrIgnore };

// Where-clause: SQL of the program with its bound values.
struct SelectQuery {
  Where where;
  QString orderBy;  // e.g. "created_at" DESC, written by the program
  std::optional<qint64> limit;
  std::optional<qint64> offset;
};

// Cancels a watch when cancel() is called or the last copy goes.
class WatchSubscription {
 public:
  WatchSubscription() = default;
  explicit WatchSubscription(std::shared_ptr<void> state) : state_(std::move(state)) {}
  void cancel();
  bool active() const { return bool(state_); }

 private:
  std::shared_ptr<void> state_;
};

// The operations shared by a database and a transaction running on it.
class Session {
 public:
  virtual ~Session() = default;

  // Runs work on the worker and returns its value.
  template <typename R>
  QCoro::Task<R> run(std::function<R(Connection &)> work) {
    // Temporaries inside co_await expressions are mishandled by g++ 12: every
    // awaited task is made as a named local first.
    auto out = std::make_shared<std::optional<R>>();
    std::function<void(Connection &)> job = [out, work](Connection &c) { out->emplace(work(c)); };
    auto pending = runErased(std::move(job));
    co_await pending;
    co_return std::move(**out);
  }
  QCoro::Task<void> runVoid(std::function<void(Connection &)> work) { return runErased(std::move(work)); }

  // Plain statements of the program (values always bound).
  QCoro::Task<qint64> customStatement(const QString &sql, std::vector<SqlValue> args = {});
  QCoro::Task<QueryResult> customSelect(const QString &sql, std::vector<SqlValue> args = {});

  // Writes of a row or a companion (anything with toColumns() and toString()).
  template <typename V>
  QCoro::Task<qint64> insert(const Table &table, const V &value, InsertMode mode = InsertMode::Insert) {
    return insertColumns(table, table.checkedForInsert(value.toColumns(), [&] { return value.toString(); }), mode);
  }
  // Inserts, or on a key conflict applies the value's columns to the stored
  // row through the alias "excluded".
  template <typename V>
  QCoro::Task<qint64> insertOnConflictUpdate(const Table &table, const V &value) {
    const auto cols = table.checkedForInsert(value.toColumns(), [&] { return value.toString(); });
    return upsertColumns(table, cols, std::nullopt);
  }
  // Inserts, or on a key conflict writes the update value's present fields.
  template <typename V, typename U>
  QCoro::Task<qint64> insertOnConflictUpdate(const Table &table, const V &value, const U &onConflict) {
    const auto cols = table.checkedForInsert(value.toColumns(), [&] { return value.toString(); });
    auto update = table.checkedForUpdate(onConflict.toColumns(), [&] { return onConflict.toString(); });
    return upsertColumns(table, cols, std::move(update));
  }
  // Writes the present fields to every row matching where; returns the count.
  template <typename V>
  QCoro::Task<qint64> update(const Table &table, const V &value, Where where) {
    return updateColumns(table, table.checkedForUpdate(value.toColumns(), [&] { return value.toString(); }),
                         std::move(where));
  }
  QCoro::Task<qint64> deleteWhere(const Table &table, Where where);
  QCoro::Task<qint64> deleteAll(const Table &table) { return deleteWhere(table, Where()); }

  // Column maps that come from outside data (pulled rows, restored archives):
  // every name is checked against the table's own columns first.
  QCoro::Task<qint64> insertData(const Table &table, const ColumnMap &data, InsertMode mode = InsertMode::Insert);
  QCoro::Task<qint64> upsertData(const Table &table, const ColumnMap &data);

  // Deletes the row of that id; when foreign keys refuse, marks it deleted
  // (is_deleted 1, deleted_at now) instead. True when it was deleted outright.
  QCoro::Task<bool> deleteOrMarkDeleted(const Table &table, const QString &id);

  QCoro::Task<QueryResult> selectRaw(const Table &table, SelectQuery query = {});
  template <typename T>
  QCoro::Task<std::vector<typename T::Row>> select(const T &table, SelectQuery query = {}) {
    const QString sql = table.selectSql(query);
    return run<std::vector<typename T::Row>>(
        [sql, args = query.where.args, info = &table.info()](Connection &c) {
          return T::mapAll(runSelect(c, sql, args), *info);
        });
  }
  template <typename T>
  QCoro::Task<std::optional<typename T::Row>> selectOne(const T &table, SelectQuery query) {
    query.limit = 1;
    auto pending = select(table, std::move(query));
    auto rows = co_await pending;
    if (rows.empty()) co_return std::nullopt;
    co_return std::move(rows.front());
  }

  // Runs the statements of a batch one after another; inside a database they
  // form one transaction of their own.
  QCoro::Task<void> batch(const std::function<void(Batch &)> &build);

 protected:
  virtual QCoro::Task<void> runErased(std::function<void(Connection &)> work) = 0;
  // One row's write: inside a transaction it may run on the caller's thread.
  virtual QCoro::Task<void> runRowWrite(std::function<void(Connection &)> work) { return runErased(std::move(work)); }
  virtual bool insideTransaction() const = 0;
  static QueryResult runSelect(Connection &c, const QString &sql, const std::vector<SqlValue> &args);

  QCoro::Task<qint64> insertColumns(const Table &table, ColumnMap columns, InsertMode mode);
  QCoro::Task<qint64> upsertColumns(const Table &table, ColumnMap columns, std::optional<ColumnMap> update);
  QCoro::Task<qint64> updateColumns(const Table &table, ColumnMap columns, Where where);
};

// Statements collected on the caller's side and run in one worker job.
class Batch {
 public:
  template <typename V>
  void insert(const Table &table, const V &value, InsertMode mode = InsertMode::Insert) {
    add(table.insertStatement(
        table.checkedWithDefaults(value.toColumns(), [&] { return value.toString(); }),
        int(mode)));
  }
  template <typename V>
  void insertOnConflictUpdate(const Table &table, const V &value) {
    add(table.upsertStatement(
        table.checkedWithDefaults(value.toColumns(), [&] { return value.toString(); }),
        std::nullopt));
  }
  template <typename V>
  void update(const Table &table, const V &value, Where where) {
    auto cols = table.checkedForUpdate(value.toColumns(), [&] { return value.toString(); });
    if (!cols.empty()) add(table.updateStatement(cols, std::move(where)));
  }
  void deleteWhere(const Table &table, Where where) { add(table.deleteStatement(std::move(where))); }
  void customStatement(const QString &sql, std::vector<SqlValue> args = {}) { add({sql, std::move(args)}); }
  void add(Statement statement) { statements_.push_back(std::move(statement)); }
  const std::vector<Statement> &statements() const { return statements_; }

 private:
  std::vector<Statement> statements_;
};

class Transaction : public Session {
 public:
  // Work handed to a transaction of a transaction joins it.
  template <typename R>
  QCoro::Task<R> transaction(std::function<QCoro::Task<R>(Transaction &)> body) {
    auto pending = body(*this);
    co_return co_await pending;
  }
  QCoro::Task<void> transaction(std::function<QCoro::Task<void>(Transaction &)> body) { return body(*this); }

 protected:
  QCoro::Task<void> runErased(std::function<void(Connection &)> work) override;
  QCoro::Task<void> runRowWrite(std::function<void(Connection &)> work) override;
  bool insideTransaction() const override { return true; }

 private:
  friend class Database;
  Transaction(std::shared_ptr<detail::ExecutorCore> core, quint64 token) : core_(std::move(core)), token_(token) {}
  std::shared_ptr<detail::ExecutorCore> core_;
  quint64 token_;
};

class Database : public Session {
 public:
  explicit Database(OpenSteps steps);
  ~Database() override;
  Database(const Database &) = delete;
  Database &operator=(const Database &) = delete;

  // Runs body in one transaction: commit when it returns, roll back when it
  // throws (the error is passed on). Statements from outside wait for it.
  template <typename R>
  QCoro::Task<R> transaction(std::function<QCoro::Task<R>(Transaction &)> body) {
    auto starting = begin();
    auto tx = co_await starting;
    std::exception_ptr failure;
    std::optional<R> value;
    try {
      auto running = body(*tx);
      value.emplace(co_await running);
    } catch (...) {
      failure = std::current_exception();
    }
    auto ending = end(*tx, failure);
    co_await ending;
    co_return std::move(*value);
  }
  QCoro::Task<void> transaction(std::function<QCoro::Task<void>(Transaction &)> body);

  // Runs query now and after every committed write to one of tables; results
  // (or errors) are delivered on the caller's thread.
  template <typename R>
  WatchSubscription watch(const QStringList &tables, std::function<R(Connection &)> query,
                          std::function<void(const R &)> onData,
                          std::function<void(std::exception_ptr)> onError = {}) {
    auto value = std::make_shared<std::optional<R>>();
    return watchErased(
        tables, [value, query = std::move(query)](Connection &c) { value->emplace(query(c)); },
        [value, onData = std::move(onData)] { onData(**value); }, std::move(onError));
  }
  // Calls committed on the caller's thread once per commit that wrote one of
  // tables (a rolled-back transaction calls nothing); nothing at the start.
  WatchSubscription onCommit(const QStringList &tables, std::function<void()> committed);

  template <typename T>
  WatchSubscription watchSelect(const T &table, SelectQuery query,
                                std::function<void(const std::vector<typename T::Row> &)> onData,
                                std::function<void(std::exception_ptr)> onError = {}) {
    const QString sql = table.selectSql(query);
    return watch<std::vector<typename T::Row>>(
        {table.actualTableName()},
        [sql, args = query.where.args, info = &table.info()](Connection &c) {
          return T::mapAll(runSelect(c, sql, args), *info);
        },
        std::move(onData), std::move(onError));
  }

  // Ends the worker and closes the file; every later statement fails.
  QCoro::Task<void> close();
  bool isClosed() const;

 protected:
  QCoro::Task<void> runErased(std::function<void(Connection &)> work) override;
  bool insideTransaction() const override { return false; }

 private:
  QCoro::Task<std::shared_ptr<Transaction>> begin();
  QCoro::Task<void> end(Transaction &tx, std::exception_ptr failure);
  WatchSubscription watchErased(const QStringList &tables, std::function<void(Connection &)> query,
                                std::function<void()> deliver, std::function<void(std::exception_ptr)> onError);

  std::shared_ptr<detail::ExecutorCore> core_;
};

}  // namespace sarvel::platform::sql

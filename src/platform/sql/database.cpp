#include "platform/sql/database.h"

#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/inline_wait.h"
#include "platform/sql/sql_error.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::platform::sql {

namespace detail {

// A caller that waits a moment on its own thread for its statement instead of
// through its event loop. A statement of a few microseconds otherwise costs
// two thread wake-ups (the worker's and the caller's event loop), several
// times the statement itself when a transaction awaits one row after another.
struct InlineWait {
  enum : int { Waiting, Done, Abandoned };
  InlineWait() = default;
  // The awaiter holding it may be copied before it is awaited, never after.
  InlineWait(const InlineWait &) {}
  InlineWait &operator=(const InlineWait &) = delete;
  std::atomic<int> state{Waiting};
  // Written by the worker before it sets Done.
  std::exception_ptr error;
  QSet<QString> touched;
};

struct Job {
  enum class Kind { Normal, Begin, End, Close };
  std::function<void(Connection &)> work;
  std::function<void(std::exception_ptr)> done;  // on the caller's thread
  quint64 token = 0;
  Kind kind = Kind::Normal;
  InlineWait *inlineWait = nullptr;  // the caller is waiting on its thread
  // One row's write of a transaction: it may run on the caller's thread.
  bool brief = false;
};

namespace {

// Real time, never the program's time source: a frozen virtual clock must not
// turn a bounded wait into an endless one.
qint64 monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// How long a caller waits on its thread, how long the worker looks for the
// next statement of such a caller before it sleeps, and how long a chain of
// statements may keep the caller's event loop from running.
constexpr qint64 kInlineWaitNs = 50'000;
std::atomic<qint64> inlineWaitNs{kInlineWaitNs};
constexpr qint64 kWorkerLookNs = 50'000;
constexpr qint64 kLoopBudgetNs = 4'000'000;

}  // namespace

struct WatchState {
  QSet<QString> tables;
  std::function<void(Connection &)> query;
  std::function<void()> deliver;
  std::function<void(std::exception_ptr)> onError;
  bool running = false;
  bool dirty = false;
  bool cancelled = false;
  // Told of each commit at once, with no query: one call per committed
  // transaction (or autocommitted statement) that touched its tables.
  bool perCommit = false;
};

class ExecutorCore;

// Every core alive in the process, for finishAllWorkers. Never destroyed: it
// is used while the process exits.
struct LiveCores {
  std::mutex mutex;
  std::set<ExecutorCore *> cores;
  bool finished = false;
};
LiveCores &liveCores() {
  static auto *live = new LiveCores;
  return *live;
}

class ExecutorCore : public std::enable_shared_from_this<ExecutorCore> {
 public:
  explicit ExecutorCore(OpenSteps steps) : steps_(std::move(steps)), notifier_(new QObject) {
    std::lock_guard lock(liveCores().mutex);
    liveCores().cores.insert(this);
    stop_ = liveCores().finished;
  }

  ~ExecutorCore() {
    {
      std::lock_guard lock(liveCores().mutex);
      liveCores().cores.erase(this);
    }
    stopWorker();
    delete notifier_;
  }

  // The worker runs what is queued, then ends.
  void stopWorker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  quint64 newToken() { return ++lastToken_; }
  bool closed() const { return closed_; }

  // Caller's thread only. Runs the job and, where it is the only one in
  // flight, waits a moment for it here; true when it finished meanwhile, its
  // outcome in wait (done is then never called).
  bool submitAndWaitBriefly(Job job, InlineWait &wait) {
    if (job.brief && mayRunHere(job)) {
      // Nothing is in flight and only this thread hands the worker work, so
      // the worker, idle, does not touch the connection meanwhile (which is
      // used by one thread at a time, not by the worker alone): a row's write
      // of the open transaction runs here, without two thread hand-offs that
      // cost more than the write (and many times more on a busy machine). It
      // commits nothing, so no watcher is told.
      std::exception_ptr error;
      try {
        job.work(*connection_);
      } catch (...) {
        error = std::current_exception();
      }
      if (loopRanLately()) {
        wait.error = error;
        return true;
      }
      // The caller's event loop is due: the answer goes through it.
      ++undelivered_;
      auto done = std::move(job.done);
      ExecutorCore *self = this;
      QMetaObject::invokeMethod(
          notifier_,
          [self, done, error] {
            self->delivered();
            if (done) done(error);
          },
          Qt::QueuedConnection);
      return false;
    }
    if (!mayWaitInline(job)) {
      submit(std::move(job));
      return false;
    }
    job.inlineWait = &wait;
    dispatch(std::move(job));
    const qint64 deadline = monotonicNs() + inlineWaitNs.load(std::memory_order_relaxed);
    while (wait.state.load(std::memory_order_acquire) == InlineWait::Waiting) {
      if (monotonicNs() > deadline) {
        int expected = InlineWait::Waiting;
        if (wait.state.compare_exchange_strong(expected, InlineWait::Abandoned, std::memory_order_acq_rel))
          return false;
        break;  // it finished meanwhile
      }
      cpuRelax();
    }
    --undelivered_;
    notifyWatchers(wait.touched);
    return true;
  }

  // Caller's thread only.
  void submit(Job job) {
    // The transaction in progress when the close came finishes first: the
    // close waits for its end, and refusing that end would hold it for ever.
    const bool ofOpenTransaction = activeTx_ != 0 && job.token == activeTx_;
    if (closed_ && job.kind != Job::Kind::Close && !ofOpenTransaction) {
      fail(std::move(job), std::make_exception_ptr(DatabaseError(QStringLiteral("The database is closed"))));
      return;
    }
    if (job.kind == Job::Kind::Close) closed_ = true;
    if (activeTx_ != 0 && job.token != activeTx_) {
      held_.push_back(std::move(job));
      return;
    }
    dispatch(std::move(job));
  }

  void addWatch(const std::shared_ptr<WatchState> &w) {
    std::erase_if(watches_, [](const std::weak_ptr<WatchState> &p) { return p.expired(); });
    watches_.push_back(w);
    if (!w->perCommit) trigger(w);
  }

 private:
  // Only a statement of the open transaction, after its begin, may finish on
  // the caller's thread. A begin and every statement outside a transaction go
  // through the event loop, so whoever starts a task gets control back at its
  // first statement, as code that starts several tasks side by side expects;
  // statements from outside are held while a transaction runs anyway. It must
  // be alone in flight (an earlier completion reaches its caller first,
  // through the event loop), and that loop must have run within the budget.
  bool mayWaitInline(const Job &job) const {
    if (activeTx_ == 0 || job.token != activeTx_ || closed_) return false;
    if (undelivered_ != 0 || !thread_.joinable()) return false;
    return loopRanLately();
  }
  bool loopRanLately() const { return monotonicNs() - lastLoopPassNs_ < kLoopBudgetNs; }
  // The same, the loop's budget aside, and the connection open (by the transaction's begin).
  bool mayRunHere(const Job &job) const {
    return activeTx_ != 0 && job.token == activeTx_ && !closed_ && undelivered_ == 0 && thread_.joinable() &&
           connection_;
  }

  // A completion delivered through the caller's event loop.
  void delivered() {
    --undelivered_;
    lastLoopPassNs_ = monotonicNs();
  }

  // counted: the job was dispatched already (the worker failing what is
  // queued behind a close).
  void fail(Job job, std::exception_ptr error, bool counted = false) {
    if (!counted) ++undelivered_;
    auto done = std::move(job.done);
    ExecutorCore *self = this;
    QMetaObject::invokeMethod(
        notifier_,
        [self, done, error] {
          self->delivered();
          if (done) done(error);
        },
        Qt::QueuedConnection);
  }

  void dispatch(Job job) {
    const Job::Kind kind = job.kind;
    if (kind == Job::Kind::Begin) activeTx_ = job.token;
    if (kind == Job::Kind::End) activeTx_ = 0;
    if (job.token != 0 && kind == Job::Kind::Normal && activeTx_ != job.token) {
      // A statement of a transaction that has already ended.
      fail(std::move(job), std::make_exception_ptr(DatabaseError(QStringLiteral("The transaction has ended"))));
      return;
    }
    {
      std::lock_guard lock(mutex_);
      if (stop_) {
        fail(std::move(job), std::make_exception_ptr(DatabaseError(QStringLiteral("The database is closed"))));
        return;
      }
      queue_.push_back(std::move(job));
      queued_.fetch_add(1, std::memory_order_release);
      if (!thread_.joinable()) thread_ = std::thread([this] { workerLoop(); });
    }
    ++undelivered_;
    cv_.notify_one();
    if (kind == Job::Kind::End) {
      while (activeTx_ == 0 && !held_.empty()) {
        Job next = std::move(held_.front());
        held_.pop_front();
        dispatch(std::move(next));
      }
    }
  }

  void trigger(const std::shared_ptr<WatchState> &w) {
    if (w->cancelled) return;
    if (w->running) {
      w->dirty = true;
      return;
    }
    w->running = true;
    std::weak_ptr<WatchState> weak = w;
    std::weak_ptr<ExecutorCore> self = weak_from_this();
    Job job;
    job.work = w->query;
    job.done = [weak, self](std::exception_ptr error) {
      auto s = weak.lock();
      if (!s || s->cancelled) return;
      s->running = false;
      if (error) {
        if (s->onError) s->onError(error);
        else {
          try {
            std::rethrow_exception(error);
          } catch (const std::exception &e) {
            system::printLine(QStringLiteral("[DB] Watch query failed: ") + QString::fromUtf8(e.what()));
          }
        }
      } else {
        s->deliver();
      }
      if (s->dirty && !s->cancelled) {
        s->dirty = false;
        if (auto core = self.lock(); core && !core->closed_) core->trigger(s);
      }
    };
    submit(std::move(job));
  }

  void notifyWatchers(const QSet<QString> &touched) {
    if (touched.isEmpty()) return;
    const auto snapshot = watches_;
    for (const auto &weak : snapshot) {
      auto w = weak.lock();
      if (!w || w->cancelled) continue;
      if (!w->tables.intersects(touched)) continue;
      if (w->perCommit) w->deliver();
      else trigger(w);
    }
  }

  // --- worker thread ---

  void workerLoop() {
    bool callerChains = false;
    while (true) {
      if (callerChains) {
        // A caller waiting on its thread usually sends its next statement
        // within microseconds: look for it before going to sleep.
        const qint64 deadline = monotonicNs() + kWorkerLookNs;
        while (queued_.load(std::memory_order_acquire) == 0 && monotonicNs() < deadline) cpuRelax();
      }
      Job job;
      {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
        queued_.fetch_sub(1, std::memory_order_relaxed);
      }
      std::exception_ptr error;
      QSet<QString> touched;
      const bool closing = job.kind == Job::Kind::Close;
      try {
        if (closing) {
          connection_.reset();
          workerClosed_ = true;
        } else {
          ensureOpen();
          job.work(*connection_);
        }
      } catch (...) {
        error = std::current_exception();
      }
      if (connection_) {
        touched = connection_->takeCommittedTables();
        // Names in the hook are as written in the schema; watchers use lower case.
        QSet<QString> lowered;
        for (const auto &t : touched) lowered.insert(t.toLower());
        touched = std::move(lowered);
      }
      callerChains = false;
      if (InlineWait *wait = job.inlineWait) {
        wait->error = error;
        wait->touched = touched;
        int expected = InlineWait::Waiting;
        if (wait->state.compare_exchange_strong(expected, InlineWait::Done, std::memory_order_acq_rel)) {
          callerChains = true;
          continue;
        }
        // The caller stopped waiting: its completion goes through its loop.
      }
      auto done = std::move(job.done);
      ExecutorCore *self = this;
      QMetaObject::invokeMethod(
          notifier_,
          [self, done, error, touched] {
            self->delivered();
            self->notifyWatchers(touched);
            if (done) done(error);
          },
          Qt::QueuedConnection);
      if (closing) {
        // Anything still queued behind the close fails.
        std::deque<Job> rest;
        {
          std::lock_guard lock(mutex_);
          rest.swap(queue_);
        }
        for (auto &j : rest)
          fail(std::move(j), std::make_exception_ptr(DatabaseError(QStringLiteral("The database is closed"))), true);
        return;
      }
    }
  }

  void ensureOpen() {
    if (workerClosed_) throw DatabaseError(QStringLiteral("The database is closed"));
    if (openError_) std::rethrow_exception(openError_);
    if (connection_) return;
    try {
      const QString path = steps_.resolvePath ? steps_.resolvePath() : QStringLiteral(":memory:");
      auto conn = Connection::open(path);
      if (steps_.setup) steps_.setup(*conn);
      const int version = conn->userVersion();
      if (version == 0) {
        if (steps_.onCreate) steps_.onCreate(*conn);
      } else if (version != steps_.schemaVersion) {
        if (steps_.onUpgrade) steps_.onUpgrade(*conn, version, steps_.schemaVersion);
      }
      if (steps_.beforeOpen) {
        try {
          steps_.beforeOpen(*conn);
        } catch (...) {
          // Open-time steps never fail the open.
        }
      }
      if (version != steps_.schemaVersion) conn->setUserVersion(steps_.schemaVersion);
      conn->discardPendingTables();
      connection_ = std::move(conn);
    } catch (...) {
      openError_ = std::current_exception();
      throw;
    }
  }

  OpenSteps steps_;
  QObject *notifier_;

  // Caller's thread.
  quint64 lastToken_ = 0;
  quint64 activeTx_ = 0;
  bool closed_ = false;
  int undelivered_ = 0;         // dispatched or failed, completion not yet delivered
  qint64 lastLoopPassNs_ = 0;   // the last completion delivered through the event loop
  std::deque<Job> held_;
  std::vector<std::weak_ptr<WatchState>> watches_;

  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Job> queue_;
  std::atomic<int> queued_{0};  // queue_'s size, for the worker's look without the lock
  bool stop_ = false;
  std::thread thread_;

  // Worker only.
  std::unique_ptr<Connection> connection_;
  std::exception_ptr openError_;
  bool workerClosed_ = false;
};

namespace {

// Kept as a named local of the awaiting coroutine (never a braced
// temporary, which this compiler mishandles in co_await).
struct JobAwaiter {
  JobAwaiter(std::shared_ptr<ExecutorCore> c, Job j) : core(std::move(c)), job(std::move(j)) {}
  std::shared_ptr<ExecutorCore> core;
  Job job;
  std::exception_ptr error;
  InlineWait wait;

  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> handle) {
    job.done = [this, handle](std::exception_ptr e) {
      error = e;
      handle.resume();
    };
    if (core->submitAndWaitBriefly(std::move(job), wait)) {
      error = wait.error;
      return false;
    }
    return true;
  }
  void await_resume() {
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace
}  // namespace detail

void finishAllWorkers() {
  auto &live = detail::liveCores();
  // Joined under the lock, so no core is destroyed meanwhile; a worker never takes it.
  std::lock_guard lock(live.mutex);
  live.finished = true;
  for (detail::ExecutorCore *core : live.cores) core->stopWorker();
}

void setInlineWaitNs(qint64 nanoseconds) {
  detail::inlineWaitNs.store(nanoseconds > 0 ? nanoseconds : detail::kInlineWaitNs, std::memory_order_relaxed);
}

using detail::ExecutorCore;
using detail::Job;
using detail::JobAwaiter;

void WatchSubscription::cancel() {
  if (state_) std::static_pointer_cast<detail::WatchState>(state_)->cancelled = true;
  state_.reset();
}

// --- Session ---------------------------------------------------------------

QueryResult Session::runSelect(Connection &c, const QString &sql, const std::vector<SqlValue> &args) {
  return c.select(sql, args);
}

QCoro::Task<qint64> Session::customStatement(const QString &sql, std::vector<SqlValue> args) {
  return run<qint64>([sql, args = std::move(args)](Connection &c) { return c.execute(sql, args); });
}

QCoro::Task<QueryResult> Session::customSelect(const QString &sql, std::vector<SqlValue> args) {
  return run<QueryResult>([sql, args = std::move(args)](Connection &c) { return c.select(sql, args); });
}

QCoro::Task<qint64> Session::insertColumns(const Table &table, ColumnMap columns, InsertMode mode) {
  // The statement goes into the job once, not through a copy of a second function.
  auto out = std::make_shared<qint64>(0);
  std::function<void(Connection &)> job =
      [s = table.insertStatement(table.withClientDefaults(std::move(columns)), int(mode)), out](Connection &c) {
        *out = c.execute(s.sql, s.args) > 0 ? c.lastInsertRowId() : qint64(0);
      };
  auto pending = runRowWrite(std::move(job));
  co_await pending;
  co_return *out;
}

QCoro::Task<qint64> Session::upsertColumns(const Table &table, ColumnMap columns, std::optional<ColumnMap> update) {
  auto out = std::make_shared<qint64>(0);
  std::function<void(Connection &)> job = [s = table.upsertStatement(table.withClientDefaults(std::move(columns)), update),
                                           out](Connection &c) { *out = c.execute(s.sql, s.args); };
  auto pending = runRowWrite(std::move(job));
  co_await pending;
  co_return *out;
}

QCoro::Task<qint64> Session::updateColumns(const Table &table, ColumnMap columns, Where where) {
  if (columns.empty() || (columns.size() == 1 && columns.contains(QStringLiteral("rowid")))) {
    // Nothing present: nothing to write, and no statement runs.
    return []() -> QCoro::Task<qint64> { co_return 0; }();
  }
  Statement s = table.updateStatement(columns, where);
  return run<qint64>([s = std::move(s)](Connection &c) { return c.execute(s.sql, s.args); });
}

QCoro::Task<qint64> Session::deleteWhere(const Table &table, Where where) {
  Statement s = table.deleteStatement(where);
  return run<qint64>([s = std::move(s)](Connection &c) { return c.execute(s.sql, s.args); });
}

static ColumnMap checkedData(const Table &table, const ColumnMap &data, bool isInserting) {
  ColumnMap out;
  QString text = table.actualTableName() + QLatin1Char('(');
  bool first = true;
  for (const auto &[name, value] : data) {
    const ColumnInfo *c = table.info().column(name);
    if (!c)
      throw InvalidDataError(
          QStringLiteral("The table %1 has no column named \"%2\"").arg(table.actualTableName(), name));
    if (value.isExpression())
      throw InvalidDataError(QStringLiteral("Outside data cannot carry SQL for column %1").arg(name));
    text += (first ? QString() : QStringLiteral(", ")) + name + QStringLiteral(": ") + value.debugText();
    first = false;
    if (c->neverImported) continue;
    if (c->converter == Converter::ModulesMap && value.isText())
      out.append(name, normalizeBooleanMap(value.text()));
    else
      out.append(name, value);
  }
  text += QLatin1Char(')');
  const auto failures = table.validateIntegrity(out, isInserting);
  if (!failures.empty()) throw InvalidDataError(Table::failureMessage(text, failures));
  return out;
}

QCoro::Task<qint64> Session::insertData(const Table &table, const ColumnMap &data, InsertMode mode) {
  return insertColumns(table, checkedData(table, data, true), mode);
}

QCoro::Task<qint64> Session::upsertData(const Table &table, const ColumnMap &data) {
  return upsertColumns(table, checkedData(table, data, true), std::nullopt);
}

QCoro::Task<bool> Session::deleteOrMarkDeleted(const Table &table, const QString &id) {
  const auto idColumn = table.columnNamed(QStringLiteral("id"));
  if (!idColumn) throw DatabaseError(QStringLiteral("The table %1 has no id").arg(table.actualTableName()));
  const Statement del = table.deleteStatement(idColumn->eq(id));
  const bool soft = table.info().column(QStringLiteral("is_deleted")) && table.info().column(QStringLiteral("deleted_at"));
  const Statement mark = soft ? table.updateStatement(
                                    ColumnMap{{QStringLiteral("is_deleted"), SqlValue(true)},
                                              {QStringLiteral("deleted_at"), SqlValue(system::nowUtc())}},
                                    idColumn->eq(id))
                              : Statement{};
  return run<bool>([del, mark, soft](Connection &c) {
    try {
      c.execute(del.sql, del.args);
      return true;
    } catch (const SqlError &e) {
      if (!e.isForeignKey() || !soft) throw;
    }
    c.execute(mark.sql, mark.args);
    return false;
  });
}

QCoro::Task<QueryResult> Session::selectRaw(const Table &table, SelectQuery query) {
  return customSelect(table.selectSql(query), query.where.args);
}

QCoro::Task<void> Session::batch(const std::function<void(Batch &)> &build) {
  Batch b;
  build(b);
  if (b.statements().empty()) co_return;
  const bool own = !insideTransaction();
  // Moved, not copied: a large batch holds every row's values.
  std::function<void(Connection &)> job = [b = std::move(b), own](Connection &c) {
    if (own) c.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
      for (const auto &s : b.statements()) c.execute(s.sql, s.args);
      if (own) c.execute(QStringLiteral("COMMIT"));
    } catch (...) {
      if (own && c.inTransaction()) c.execute(QStringLiteral("ROLLBACK"));
      throw;
    }
  };
  auto pending = runErased(std::move(job));
  co_await pending;
}

// --- Transaction -----------------------------------------------------------

QCoro::Task<void> Transaction::runErased(std::function<void(Connection &)> work) {
  Job job;
  job.work = std::move(work);
  job.token = token_;
  JobAwaiter awaiter1(core_, std::move(job));
    co_await awaiter1;
}

QCoro::Task<void> Transaction::runRowWrite(std::function<void(Connection &)> work) {
  Job job;
  job.work = std::move(work);
  job.token = token_;
  job.brief = true;
  JobAwaiter awaiter1(core_, std::move(job));
    co_await awaiter1;
}

// --- Database ---------------------------------------------------------------

Database::Database(OpenSteps steps) : core_(std::make_shared<ExecutorCore>(std::move(steps))) {}

Database::~Database() = default;

bool Database::isClosed() const { return core_->closed(); }

QCoro::Task<void> Database::runErased(std::function<void(Connection &)> work) {
  Job job;
  job.work = std::move(work);
  JobAwaiter awaiter2(core_, std::move(job));
    co_await awaiter2;
}

QCoro::Task<std::shared_ptr<Transaction>> Database::begin() {
  auto core = core_;
  const quint64 token = core->newToken();
  Job job;
  job.kind = Job::Kind::Begin;
  job.token = token;
  job.work = [](Connection &c) { c.execute(QStringLiteral("BEGIN IMMEDIATE")); };
  std::exception_ptr failure;
  try {
    JobAwaiter awaiter3(core, std::move(job));
    co_await awaiter3;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Release the statements held back for this transaction.
    Job release;
    release.kind = Job::Kind::End;
    release.token = token;
    release.work = [](Connection &c) {
      if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK"));
    };
    try {
      JobAwaiter awaiter4(core, std::move(release));
    co_await awaiter4;
    } catch (...) {
    }
    std::rethrow_exception(failure);
  }
  co_return std::shared_ptr<Transaction>(new Transaction(core, token));
}

QCoro::Task<void> Database::end(Transaction &tx, std::exception_ptr failure) {
  Job job;
  job.kind = Job::Kind::End;
  job.token = tx.token_;
  const bool commit = !failure;
  job.work = [commit](Connection &c) {
    if (!c.inTransaction()) return;
    if (!commit) {
      c.execute(QStringLiteral("ROLLBACK"));
      return;
    }
    try {
      c.execute(QStringLiteral("COMMIT"));
    } catch (...) {
      if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK"));
      throw;
    }
  };
  JobAwaiter awaiter5(tx.core_, std::move(job));
    co_await awaiter5;
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> Database::transaction(std::function<QCoro::Task<void>(Transaction &)> body) {
  auto starting = begin();
  auto tx = co_await starting;
  std::exception_ptr failure;
  try {
    auto running = body(*tx);
    co_await running;
  } catch (...) {
    failure = std::current_exception();
  }
  auto ending = end(*tx, failure);
  co_await ending;
}

WatchSubscription Database::watchErased(const QStringList &tables, std::function<void(Connection &)> query,
                                        std::function<void()> deliver,
                                        std::function<void(std::exception_ptr)> onError) {
  auto state = std::make_shared<detail::WatchState>();
  for (const auto &t : tables) state->tables.insert(t.toLower());
  state->query = std::move(query);
  state->deliver = std::move(deliver);
  state->onError = std::move(onError);
  core_->addWatch(state);
  return WatchSubscription(state);
}

WatchSubscription Database::onCommit(const QStringList &tables, std::function<void()> committed) {
  auto state = std::make_shared<detail::WatchState>();
  for (const auto &t : tables) state->tables.insert(t.toLower());
  state->deliver = std::move(committed);
  state->perCommit = true;
  core_->addWatch(state);
  return WatchSubscription(state);
}

QCoro::Task<void> Database::close() {
  if (core_->closed()) co_return;
  auto core = core_;
  Job job;
  job.kind = Job::Kind::Close;
  JobAwaiter awaiter6(core, std::move(job));
    co_await awaiter6;
}

}  // namespace sarvel::platform::sql

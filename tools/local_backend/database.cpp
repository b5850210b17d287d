/*
 * Gives each thread a PostgreSQL connection, runs a caller's work on it in one transaction under
 * that caller's role and claims, and passes captured row changes to the listener. A Lease or
 * ExclusiveLease points a thread-local at a pooled slot; current() follows it or falls back to the
 * server's own slot, and begin, commit and rollback work on whatever it returns. Separate mutexes
 * guard the pool, the order of commits, and the count of transactions begun without capture.
 */
#include "database.h"

#include <QDir>
#include <QFile>

#include "request_limits.h"

namespace sarvel::local_backend {

namespace {
QByteArray readFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw PgError(QStringLiteral("58P01"), QStringLiteral("cannot read ") + path);
  return f.readAll();
}
}  // namespace

struct Database::Slot {
  Database *owner = nullptr;
  std::unique_ptr<PgConnection> conn;
  bool inTransaction = false;
  bool noCapture = false;  // the visibility checks capture nothing
  bool capturing = false;  // the open transaction captures its row changes
  bool uncounted = false;  // the open transaction counts among those that began without capture
};

namespace {
// The pooled connection that the current thread holds, if any.
thread_local Database::Slot *databaseLeased = nullptr;
}  // namespace

// When the server's own connection fails, the pool stays empty, so check isOpen() before taking a
// lease: it would wait for a slot that never comes. A poolSize of 0 still gives one slot.
Database::Database(const QString &conninfo, int poolSize) : own_(std::make_unique<Slot>()) {
  own_->owner = this;
  own_->conn = std::make_unique<PgConnection>(conninfo);
  if (!own_->conn->isOpen()) return;
  for (int i = 0; i < std::max(1, poolSize); ++i) {
    auto slot = std::make_unique<Slot>();
    slot->owner = this;
    slot->conn = std::make_unique<PgConnection>(conninfo);
    free_.push_back(slot.get());
    pool_.push_back(std::move(slot));
  }
}

Database::~Database() = default;

bool Database::isOpen() const {
  if (!own_->conn->isOpen()) return false;
  for (const auto &slot : pool_)
    if (!slot->conn->isOpen()) return false;
  return true;
}

QString Database::lastError() const {
  if (!own_->conn->isOpen()) return own_->conn->lastError();
  for (const auto &slot : pool_)
    if (!slot->conn->isOpen()) return slot->conn->lastError();
  return {};
}

Database::Slot &Database::current() {
  if (databaseLeased && databaseLeased->owner == this) return *databaseLeased;
  return *own_;
}

PgConnection &Database::connection() { return *current().conn; }

Database::Lease::Lease(Database &db) : db_(db) {
  std::unique_lock lock(db_.poolMutex_);
  // Yielding to waiting exclusive leases lets the pool drain; otherwise new requests could keep
  // taking slots and it might never be wholly free.
  db_.poolChanged_.wait(lock, [this] { return !db_.exclusiveHeld_ && db_.exclusiveWanted_ == 0 && !db_.free_.empty(); });
  slot_ = db_.free_.back();
  db_.free_.pop_back();
  databaseLeased = slot_;
}

Database::Lease::~Lease() {
  // Cleared before the slot is free again, since another thread may take it at once.
  databaseLeased = nullptr;
  {
    std::lock_guard lock(db_.poolMutex_);
    db_.free_.push_back(slot_);
  }
  // All waiters wake because they wait for different things, one free slot or the whole pool; a
  // single wake-up could reach a thread that still cannot go on.
  db_.poolChanged_.notify_all();
}

Database::ExclusiveLease::ExclusiveLease(Database &db) : db_(db) {
  std::unique_lock lock(db_.poolMutex_);
  ++db_.exclusiveWanted_;
  // The slots stay in free_ during an exclusive lease, so a full free_ alone does not prove the
  // pool is unused. With a pool of 4 and one request running, free_ has 3 and this waits.
  db_.poolChanged_.wait(lock, [this] { return !db_.exclusiveHeld_ && db_.free_.size() == db_.pool_.size(); });
  --db_.exclusiveWanted_;
  db_.exclusiveHeld_ = true;
  databaseLeased = db_.pool_.front().get();
}

Database::ExclusiveLease::~ExclusiveLease() {
  databaseLeased = nullptr;
  {
    std::lock_guard lock(db_.poolMutex_);
    db_.exclusiveHeld_ = false;
  }
  db_.poolChanged_.notify_all();
}

void Database::setChangeListener(std::function<void(const std::vector<RowChange> &)> listener) {
  std::lock_guard lock(commitMutex_);
  listener_ = std::move(listener);
}

void Database::migrate(const QString &bootstrapDir, const QString &migrationsDir) {
  PgConnection &db = connection();
  db.execScript(readFile(bootstrapDir + QStringLiteral("/bootstrap.sql")));
  QDir dir(migrationsDir);
  // Names sort as text, so 10_x.sql would run before 9_x.sql; numbers need leading zeros.
  const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString &file : files) {
    const Json done = db.query(QStringLiteral("SELECT 1 FROM _local_backend.migrations WHERE name = $1"),
                                {file.toUtf8()});
    if (!done.empty()) continue;
    // The newline keeps a file that ends in a -- comment from swallowing COMMIT, and the semicolon
    // ends a last statement that lacks one.
    db.execScript("BEGIN;\n" + readFile(dir.filePath(file)) + "\n;COMMIT;");
    db.exec(QStringLiteral("INSERT INTO _local_backend.migrations (name) VALUES ($1)"), {file.toUtf8()});
  }
  db.execScript(R"SQL(
DO $$
DECLARE t text;
BEGIN
  -- Only the tables of the realtime publication report changes, as on the service.
  FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' LOOP
    IF EXISTS (SELECT 1 FROM pg_publication_tables
               WHERE pubname = 'supabase_realtime' AND schemaname = 'public' AND tablename = t) THEN
      EXECUTE format('CREATE OR REPLACE TRIGGER _realtime_capture AFTER INSERT OR UPDATE OR DELETE ON public.%I '
                     'FOR EACH ROW EXECUTE FUNCTION _realtime.capture()', t);
    ELSE
      EXECUTE format('DROP TRIGGER IF EXISTS _realtime_capture ON public.%I', t);
    END IF;
  END LOOP;
END
$$;)SQL");
  schema_.load(db);
}

void Database::begin(const Caller &caller) {
  Slot &slot = current();
  // A transaction still open on this connection is abandoned here, so asCaller must not be nested
  // on one thread: the inner call would undo the outer one's work.
  if (slot.inTransaction) rollback();
  PgConnection &db = *slot.conn;
  db.exec(QStringLiteral("BEGIN"));
  slot.inTransaction = true;
  // Counted before the flag is read: turning capture on then waits for it.
  if (!slot.noCapture) {
    std::lock_guard lock(uncapturedMutex_);
    ++uncaptured_;
    slot.uncounted = true;
  }
  const bool capture = capture_.load() && !slot.noCapture;
  slot.capturing = capture;
  if (capture) endUncaptured(slot);
  // Every request has a time limit, as the hosted roles have.
  const int timeoutMs = caller.role == QLatin1String("service_role")    ? limits::kServiceStatementMs
                        : caller.role == QLatin1String("authenticated") ? limits::kAuthenticatedStatementMs
                                                                        : limits::kAnonStatementMs;
  // The last argument, true, makes each setting end with the transaction, so a pooled connection
  // carries no role or claims over to the next caller.
  db.exec(QStringLiteral("SELECT set_config('role', $1, true), set_config('request.jwt.claims', $2, true), "
                          "set_config('request.jwt.claim.sub', $3, true), set_config('realtime.capture', $4, true), "
                          "set_config('statement_timeout', $5, true)"),
           {caller.role.toUtf8(), json::dumpUtf8(caller.claims), caller.userId().toUtf8(),
            QByteArray(capture ? "on" : "off"), QByteArray::number(timeoutMs)});
}

void Database::commit() {
  Slot &slot = current();
  PgConnection &db = *slot.conn;
  std::vector<RowChange> changes;
  // Whether it captured was decided when it began, whatever the flag is now.
  if (slot.capturing) {
    // The caller's role is dropped before the change table is touched. The DELETE takes just this
    // transaction's rows and is part of it, so a failure here undoes the caller's work as well.
    db.exec(QStringLiteral("RESET ROLE"));
    const Json rows = db.queryJson(QStringLiteral(
        "WITH d AS (DELETE FROM _realtime.changes WHERE txid = txid_current() RETURNING *) "
        "SELECT coalesce(json_agg(d ORDER BY seq), '[]')::text FROM d"));
    for (const auto &r : rows)
      changes.push_back({QString::fromStdString(r["table_name"].get<std::string>()),
                         QString::fromStdString(r["op"].get<std::string>()), r["new_row"], r["old_row"]});
  }
  if (changes.empty()) {
    db.exec(QStringLiteral("COMMIT"));
    slot.inTransaction = false;
    endUncaptured(slot);
    return;
  }
  std::lock_guard lock(commitMutex_);
  db.exec(QStringLiteral("COMMIT"));
  slot.inTransaction = false;
  if (listener_) listener_(changes);
}

void Database::rollback() {
  Slot &slot = current();
  // A failed ROLLBACK is ignored: asCaller calls this while another exception is on its way, and
  // the count below must drop regardless, or setCaptureChanges would wait out its limit.
  try {
    slot.conn->exec(QStringLiteral("ROLLBACK"));
  } catch (const PgError &) {
  }
  slot.inTransaction = false;
  endUncaptured(slot);
}

void Database::endUncaptured(Slot &slot) {
  if (!slot.uncounted) return;
  slot.uncounted = false;
  {
    std::lock_guard lock(uncapturedMutex_);
    --uncaptured_;
  }
  uncapturedEnded_.notify_all();
}

void Database::setCaptureChanges(bool on) {
  const bool was = capture_.exchange(on);
  if (!on || was) return;
  // Bounded by the statement time of a signed-in request.
  std::unique_lock lock(uncapturedMutex_);
  uncapturedEnded_.wait_for(lock, std::chrono::milliseconds(limits::kAuthenticatedStatementMs),
                            [this] { return uncaptured_ == 0; });
}

// Tests the table's read policy against the JSON row itself rather than the stored one, so a
// deleted row can be judged too. Unknown tables, tables without a policy and SQL errors give
// false.
bool Database::canRead(const Caller &caller, const QString &table, const Json &row) {
  if (caller.role == QLatin1String("service_role")) return true;
  const TableInfo *info = schema_.table(table);
  if (!info || info->readPolicy.isEmpty() || caller.role != QLatin1String("authenticated")) return false;
  Slot &slot = current();
  const bool wasCapturing = slot.noCapture;
  slot.noCapture = true;
  bool visible = false;
  try {
    visible = asCaller(caller, [&](PgConnection &db) {
      // The record takes the table's name as its alias, so a policy that qualifies columns with
      // the table still resolves. Both values go through one arg() call, which leaves a %1 inside
      // the policy text alone.
      const Json r = db.query(QStringLiteral("SELECT 1 AS ok FROM jsonb_populate_record(NULL::public.%1, $1::jsonb) AS %1 WHERE %2")
                                  .arg(quoteIdent(table), info->readPolicy),
                              {json::dumpUtf8(row)});
      return !r.empty();
    });
  } catch (const PgError &) {
    visible = false;
  }
  slot.noCapture = wasCapturing;
  return visible;
}

}  // namespace sarvel::local_backend

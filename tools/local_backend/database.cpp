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

Database::Database(const QString &conninfo) : db_(conninfo) {}

void Database::migrate(const QString &bootstrapDir, const QString &migrationsDir) {
  db_.execScript(readFile(bootstrapDir + QStringLiteral("/bootstrap.sql")));
  QDir dir(migrationsDir);
  const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString &file : files) {
    const Json done = db_.query(QStringLiteral("SELECT 1 FROM _local_backend.migrations WHERE name = $1"),
                                {file.toUtf8()});
    if (!done.empty()) continue;
    db_.execScript("BEGIN;\n" + readFile(dir.filePath(file)) + "\n;COMMIT;");
    db_.exec(QStringLiteral("INSERT INTO _local_backend.migrations (name) VALUES ($1)"), {file.toUtf8()});
  }
  db_.execScript(R"SQL(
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
  schema_.load(db_);
}

void Database::begin(const Caller &caller) {
  if (inTransaction_) rollback();
  db_.exec(QStringLiteral("BEGIN"));
  inTransaction_ = true;
  // Every request has a time limit, as the hosted roles have.
  const int timeoutMs = caller.role == QLatin1String("service_role")    ? limits::kServiceStatementMs
                        : caller.role == QLatin1String("authenticated") ? limits::kAuthenticatedStatementMs
                                                                        : limits::kAnonStatementMs;
  db_.exec(QStringLiteral("SELECT set_config('role', $1, true), set_config('request.jwt.claims', $2, true), "
                          "set_config('request.jwt.claim.sub', $3, true), set_config('realtime.capture', $4, true), "
                          "set_config('statement_timeout', $5, true)"),
           {caller.role.toUtf8(), json::dumpUtf8(caller.claims), caller.userId().toUtf8(),
            QByteArray(capture_ ? "on" : "off"), QByteArray::number(timeoutMs)});
}

void Database::commit() {
  std::vector<RowChange> changes;
  if (capture_) {
    db_.exec(QStringLiteral("RESET ROLE"));
    const Json rows = db_.queryJson(QStringLiteral(
        "WITH d AS (DELETE FROM _realtime.changes WHERE txid = txid_current() RETURNING *) "
        "SELECT coalesce(json_agg(d ORDER BY seq), '[]')::text FROM d"));
    for (const auto &r : rows)
      changes.push_back({QString::fromStdString(r["table_name"].get<std::string>()),
                         QString::fromStdString(r["op"].get<std::string>()), r["new_row"], r["old_row"]});
  }
  db_.exec(QStringLiteral("COMMIT"));
  inTransaction_ = false;
  if (!changes.empty() && listener_) listener_(changes);
}

void Database::rollback() {
  try {
    db_.exec(QStringLiteral("ROLLBACK"));
  } catch (const PgError &) {
  }
  inTransaction_ = false;
}

bool Database::canRead(const Caller &caller, const QString &table, const Json &row) {
  if (caller.role == QLatin1String("service_role")) return true;
  const TableInfo *info = schema_.table(table);
  if (!info || info->readPolicy.isEmpty() || caller.role != QLatin1String("authenticated")) return false;
  const bool wasCapturing = capture_;
  capture_ = false;
  bool visible = false;
  try {
    visible = asCaller(caller, [&](PgConnection &db) {
      const Json r = db.query(QStringLiteral("SELECT 1 AS ok FROM jsonb_populate_record(NULL::public.%1, $1::jsonb) AS %1 WHERE %2")
                                  .arg(quoteIdent(table), info->readPolicy),
                              {json::dumpUtf8(row)});
      return !r.empty();
    });
  } catch (const PgError &) {
    visible = false;
  }
  capture_ = wasCapturing;
  return visible;
}

}  // namespace sarvel::local_backend

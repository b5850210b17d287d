/*
 * Wraps one libpq connection and turns its results into JSON and its failures into PgError.
 * query(), queryJson() and exec() go through run(), which binds parameters and revives a broken
 * connection; execRows() and execScript() send plain text that may hold several statements. The
 * constructor does not throw: a failed connect leaves conn_ null, and later statements then fail
 * with SQLSTATE 08003.
 */
#include "pg_connection.h"

#include <libpq-fe.h>

#include <cstring>

namespace sarvel::local_backend {

// Owns one PGresult and clears it at the end of the scope, also when throwFrom() leaves the method
// early.
struct PgConnection::Result {
  PGresult *res = nullptr;
  ~Result() {
    if (res) PQclear(res);
  }
};

namespace {

// Copies the texts out of res, since its owner clears it while the exception travels. Without a
// result, or without a SQLSTATE in it, the connection's own message and the code 08006 (connection
// failure) stand in.
[[noreturn]] void throwFrom(PGresult *res, pg_conn *conn) {
  auto field = [res](int code) {
    const char *v = res ? PQresultErrorField(res, code) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
  };
  QString code = field(PG_DIAG_SQLSTATE);
  QString message = field(PG_DIAG_MESSAGE_PRIMARY);
  if (message.isEmpty()) message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
  if (code.isEmpty()) code = QStringLiteral("08006");
  throw PgError(code, message, field(PG_DIAG_MESSAGE_DETAIL), field(PG_DIAG_MESSAGE_HINT));
}

}  // namespace

PgConnection::PgConnection(const QString &conninfo) : conninfo_(conninfo) {
  conn_ = PQconnectdb(conninfo.toUtf8().constData());
  if (PQstatus(conn_) != CONNECTION_OK) {
    error_ = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    PQfinish(conn_);
    conn_ = nullptr;
    return;
  }
  PQsetClientEncoding(conn_, "UTF8");
  PQclear(PQexec(conn_, "SET TimeZone = 'UTC'"));
  // Drops notices, which libpq would otherwise print to stderr.
  PQsetNoticeProcessor(conn_, [](void *, const char *) {}, nullptr);
}

PgConnection::~PgConnection() {
  if (conn_) PQfinish(conn_);
}

bool PgConnection::isOpen() const { return conn_ != nullptr; }

PgConnection::Result PgConnection::run(const QString &sql, const std::vector<PgParam> &params) {
  if (!conn_) throw PgError(QStringLiteral("08003"), QStringLiteral("no database connection"));
  // A lost connection shows only after a statement has failed on it: that statement throws, and
  // the next one reconnects here. A reset starts a new session, so the time zone has to be set
  // again.
  if (PQstatus(conn_) != CONNECTION_OK) {
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) throwFrom(nullptr, conn_);
    PQclear(PQexec(conn_, "SET TimeZone = 'UTC'"));
  }
  std::vector<const char *> values;
  values.reserve(params.size());
  for (const auto &p : params) {
    // A text parameter ends at its first NUL byte: refuse it instead of
    // comparing with a shortened value, as the database refuses NUL in text.
    if (p && p->contains('\0'))
      throw PgError(QStringLiteral("22021"), QStringLiteral("invalid byte sequence for encoding \"UTF8\": 0x00"));
    // The pointers lead into params, which must outlive the call; a null pointer is bound as SQL
    // NULL.
    values.push_back(p ? p->constData() : nullptr);
  }
  Result r;
  const QByteArray text = sql.toUtf8();
  r.res = PQexecParams(conn_, text.constData(), int(params.size()), nullptr, values.data(), nullptr,
                       nullptr, 0);
  const auto status = PQresultStatus(r.res);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throwFrom(r.res, conn_);
  return r;
}

Json PgConnection::query(const QString &sql, const std::vector<PgParam> &params) {
  const QString head = sql.trimmed().left(6).toLower();
  // Only a SELECT can stand as a subquery in FROM; INSERT, UPDATE and DELETE must be wrapped as a
  // CTE. json_agg gives NULL for no rows, which coalesce turns into an empty array.
  if (head == QLatin1String("select"))
    return queryJson(QStringLiteral("SELECT coalesce(json_agg(_q), '[]')::text FROM (%1) _q").arg(sql), params);
  // A write with RETURNING: its rows through a CTE.
  return queryJson(QStringLiteral("WITH _q AS (%1) SELECT coalesce(json_agg(_q), '[]')::text FROM _q").arg(sql), params);
}

Json PgConnection::queryJson(const QString &sql, const std::vector<PgParam> &params) {
  Result r = run(sql, params);
  if (PQntuples(r.res) < 1 || PQgetisnull(r.res, 0, 0)) return nullptr;
  const char *v = PQgetvalue(r.res, 0, 0);
  return json::parse(v, v + PQgetlength(r.res, 0, 0));
}

long PgConnection::exec(const QString &sql, const std::vector<PgParam> &params) {
  Result r = run(sql, params);
  const char *n = PQcmdTuples(r.res);
  // The count is an empty string for commands that touch no rows, such as SET, and gives 0.
  return n && *n ? std::atol(n) : 0;
}

Json PgConnection::execRows(const QByteArray &script) {
  if (!conn_) throw PgError(QStringLiteral("08003"), QStringLiteral("no database connection"));
  if (!PQsendQuery(conn_, script.constData())) throwFrom(nullptr, conn_);
  Json rows = Json::array();
  std::optional<PgError> error;
  // Results are read until null even after an error, because libpq takes no new command before
  // that. The first error is kept and thrown at the end.
  while (PGresult *res = PQgetResult(conn_)) {
    Result r;
    r.res = res;
    const auto status = PQresultStatus(res);
    if (status == PGRES_FATAL_ERROR) {
      try {
        throwFrom(res, conn_);
      } catch (const PgError &e) {
        if (!error) error = e;
      }
      continue;
    }
    if (status != PGRES_TUPLES_OK) continue;
    // Each row set replaces the one before, while commands without rows leave it: a SELECT
    // followed by SET still returns the SELECT's rows.
    rows = Json::array();
    const int n = PQntuples(res);
    const int cols = PQnfields(res);
    for (int i = 0; i < n; ++i) {
      Json row = Json::object();
      for (int c = 0; c < cols; ++c) {
        const std::string name = PQfname(res, c);
        if (PQgetisnull(res, i, c)) {
          row[name] = nullptr;
          continue;
        }
        const char *v = PQgetvalue(res, i, c);
        // The cases are PostgreSQL's type OIDs: bool, then int8, int2 and int4, then float4,
        // float8 and numeric, then json and jsonb. Other types stay text.
        switch (PQftype(res, c)) {
          case 16: row[name] = v[0] == 't'; break;
          case 20: case 21: case 23: row[name] = std::stoll(v); break;
          case 700: case 701: case 1700: row[name] = std::stod(v); break;
          case 114: case 3802: row[name] = json::parse(v, v + std::strlen(v)); break;
          default: row[name] = std::string(v); break;
        }
      }
      rows.push_back(row);
    }
  }
  if (error) throw *error;
  return rows;
}

void PgConnection::execScript(const QByteArray &script) {
  if (!conn_) throw PgError(QStringLiteral("08003"), QStringLiteral("no database connection"));
  // PQexec runs the statements as one transaction unless the script has its own BEGIN or COMMIT,
  // and stops at the first error.
  PGresult *res = PQexec(conn_, script.constData());
  Result r;
  r.res = res;
  const auto status = PQresultStatus(res);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throwFrom(res, conn_);
}

}  // namespace sarvel::local_backend

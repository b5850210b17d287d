#pragma once

// One libpq connection with parameterised statements. Every result comes back
// as JSON built by PostgreSQL itself, so types (numbers, booleans, times) keep
// the server's own JSON form.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "platform/json/json.h"

struct pg_conn;

namespace sarvel::local_backend {

// An error raised by PostgreSQL, with its SQLSTATE and texts.
struct PgError : std::runtime_error {
  PgError(QString code, QString message, QString detail = {}, QString hint = {})
      : std::runtime_error(message.toStdString()), code(std::move(code)), message(std::move(message)),
        detail(std::move(detail)), hint(std::move(hint)) {}
  QString code;
  QString message;
  QString detail;
  QString hint;
};

// A bound parameter: text, or SQL NULL.
using PgParam = std::optional<QByteArray>;

class PgConnection {
 public:
  explicit PgConnection(const QString &conninfo);
  ~PgConnection();
  PgConnection(const PgConnection &) = delete;
  PgConnection &operator=(const PgConnection &) = delete;

  bool isOpen() const;
  QString lastError() const { return error_; }

  // Runs a statement; returns the rows as a JSON array of objects.
  Json query(const QString &sql, const std::vector<PgParam> &params = {});
  // Runs a statement whose single result column is JSON text (or NULL).
  Json queryJson(const QString &sql, const std::vector<PgParam> &params = {});
  // Runs a statement, no result wanted; returns the affected row count.
  long exec(const QString &sql, const std::vector<PgParam> &params = {});
  // Runs one or several statements (no parameters); the rows of the last one
  // as JSON objects, values typed by their column types.
  Json execRows(const QByteArray &script);
  // Runs a script of several statements (no parameters).
  void execScript(const QByteArray &script);

 private:
  struct Result;
  Result run(const QString &sql, const std::vector<PgParam> &params);

  pg_conn *conn_ = nullptr;
  QString conninfo_;
  QString error_;
};

}  // namespace sarvel::local_backend

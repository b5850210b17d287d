#pragma once

// Builder of one REST request on a table (or a remote procedure): verb,
// filters, ordering, range, count and conflict target. A top-level filter value
// travels as it is (percent-encoded): the server reads everything after the
// operator as the value. Inside in.(...) lists and or/and groups a value that
// holds a reserved character is quoted with backslash escapes, so no value can
// change the filter syntax.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/backend/http_client.h"
#include "platform/json/json.h"

namespace sarvel::platform::backend {

class PostgrestClient;

enum class CountOption { None, Exact };
enum class IsValue { Null, True, False, Unknown };

struct OrderOptions {
  bool ascending = true;
  // nullopt: the server's default (nulls last ascending, first descending).
  std::optional<bool> nullsFirst;
};

struct UpsertOptions {
  QString onConflict;           // comma-separated columns; empty: the primary key
  bool ignoreDuplicates = false;
  bool returnRows = false;
  CountOption count = CountOption::None;
  // A row of a list that lacks a column of another row: false writes null,
  // true the column's default (Prefer: missing=default).
  bool missingDefault = false;
};

struct PostgrestResponse {
  int status = 0;
  Json data;                    // the rows (an array), an object, or null
  std::optional<qint64> count;  // with CountOption::Exact
};

// A condition of a logic tree (or=(...), and(...)), built with quoted values.
class Condition {
 public:
  static Condition eq(const QString &column, const Json &value);
  static Condition neq(const QString &column, const Json &value);
  static Condition gt(const QString &column, const Json &value);
  static Condition gte(const QString &column, const Json &value);
  static Condition lt(const QString &column, const Json &value);
  static Condition lte(const QString &column, const Json &value);
  static Condition like(const QString &column, const QString &pattern);
  static Condition ilike(const QString &column, const QString &pattern);
  // POSIX regular expression, case-insensitive (the service's "imatch").
  static Condition imatch(const QString &column, const QString &pattern);
  static Condition in(const QString &column, const Json &values);
  static Condition is(const QString &column, IsValue value);
  static Condition allOf(const QList<Condition> &conditions);
  static Condition anyOf(const QList<Condition> &conditions);
  const QString &text() const { return text_; }

 private:
  explicit Condition(QString text) : text_(std::move(text)) {}
  QString text_;
};

class PostgrestQuery {
 public:
  // client may be null when the request is only built (tests).
  PostgrestQuery(PostgrestClient *client, QString table, bool rpc = false);

  PostgrestQuery &select(const QString &columns = QStringLiteral("*"), CountOption count = CountOption::None,
                         bool head = false);
  // A list of rows names the union of their keys in columns=, as the server
  // refuses a list whose rows have different keys without it.
  PostgrestQuery &insert(Json rows, bool returnRows = false, bool missingDefault = false);
  PostgrestQuery &upsert(Json rows, const UpsertOptions &options = {});
  PostgrestQuery &update(Json values, bool returnRows = false);
  PostgrestQuery &remove(bool returnRows = false);
  // Remote procedure arguments (only for rpc queries).
  PostgrestQuery &args(Json arguments);

  PostgrestQuery &eq(const QString &column, const Json &value);
  PostgrestQuery &neq(const QString &column, const Json &value);
  PostgrestQuery &gt(const QString &column, const Json &value);
  PostgrestQuery &gte(const QString &column, const Json &value);
  PostgrestQuery &lt(const QString &column, const Json &value);
  PostgrestQuery &lte(const QString &column, const Json &value);
  // Patterns use "*" as the wildcard; pass literal parts through escapeLike.
  PostgrestQuery &like(const QString &column, const QString &pattern);
  PostgrestQuery &ilike(const QString &column, const QString &pattern);
  // POSIX regular expressions ("~" and "~*"); literal text goes through escapeRegex.
  PostgrestQuery &match(const QString &column, const QString &pattern);
  PostgrestQuery &imatch(const QString &column, const QString &pattern);
  PostgrestQuery &in(const QString &column, const Json &values);
  PostgrestQuery &in(const QString &column, const QStringList &values);
  PostgrestQuery &is(const QString &column, IsValue value);
  PostgrestQuery &where(const Condition &condition);   // added as an and-ed condition
  PostgrestQuery &orWhere(const QList<Condition> &anyOf);

  PostgrestQuery &order(const QString &column, const OrderOptions &options = {});
  PostgrestQuery &limit(qint64 count);
  PostgrestQuery &offset(qint64 count);
  // Rows from..to inclusive, as offset and limit.
  PostgrestQuery &range(qint64 from, qint64 to);
  PostgrestQuery &timeout(int ms);

  // The request as it goes on the wire (path and query relative to baseUrl).
  HttpRequest buildRequest(const QString &baseUrl) const;
  QCoro::Task<PostgrestResponse> execute() const;

  // A top-level filter value: its plain text, unquoted.
  static QString rawValue(const Json &value);
  // A value inside a list or a logic group: plain, or "text" with backslash
  // and double quote escaped when it holds a reserved character.
  static QString nestedValue(const Json &value);
  // Makes "%", "_" and "\\" match themselves inside a like pattern. The
  // service reads every "*" of a like pattern as "%", escaped or not, so a
  // "*" cannot stand for itself there: it becomes "_" (one character). Text
  // that must match exactly, "*" included, goes through escapeRegex and match.
  static QString escapeLike(const QString &text);
  // Makes text match itself inside a regular expression (metacharacters escaped).
  static QString escapeRegex(const QString &text);
  // Throws std::invalid_argument for a name that is not a plain identifier.
  static const QString &checkIdentifier(const QString &name);

 private:
  PostgrestQuery &addFilter(const QString &column, const QString &opAndValue);
  void setBodyRows(Json rows, bool missingDefault);

  PostgrestClient *client_;
  QString table_;
  bool rpc_;
  QByteArray method_ = "GET";
  QString select_;
  Json body_;
  bool hasBody_ = false;
  QStringList prefer_;
  QList<QPair<QString, QString>> params_;
  QStringList order_;
  std::optional<qint64> limit_, offset_;
  std::optional<int> timeoutMs_;
};

}  // namespace sarvel::platform::backend

/*
 * Gathers the parts of one REST request in members and turns them into a URL, headers and a JSON
 * body when buildRequest runs. Builder calls return the query itself, so they can be chained;
 * filters pile up in the order they are added, while limits and the verb are overwritten by the
 * latest call. Column names pass through checkIdentifier before they become part of the filter
 * syntax. Values take one of two routes: rawValue for a filter of its own, nestedValue inside
 * lists and logic groups, where commas and brackets have a meaning.
 */
#include "platform/backend/postgrest_query.h"

#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include "platform/backend/postgrest_client.h"

namespace sarvel::platform::backend {
namespace {

// Strings are taken without the JSON quotes that dump() would add: the string abc gives abc, the
// number 7 gives 7.
QString plainText(const Json &value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
  if (value.is_null()) return QStringLiteral("null");
  return QString::fromStdString(value.dump());
}

QString isText(IsValue v) {
  switch (v) {
    case IsValue::Null: return QStringLiteral("null");
    case IsValue::True: return QStringLiteral("true");
    case IsValue::False: return QStringLiteral("false");
    case IsValue::Unknown: return QStringLiteral("unknown");
  }
  return QStringLiteral("null");
}

// A single value is treated as a list of one. The array [1, "a,b"] becomes (1,"a,b"), with the
// quotes keeping the inner comma from splitting the second item.
QString listText(const Json &values) {
  QStringList parts;
  if (values.is_array())
    for (const auto &v : values) parts << PostgrestQuery::nestedValue(v);
  else
    parts << PostgrestQuery::nestedValue(values);
  return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// "&", "=", "+" and "#" are among the characters encoded, so a value such as a&b travels as a%26b
// and cannot start a new parameter.
QByteArray encode(const QString &text) {
  // Keep the filter punctuation readable; everything else is percent-encoded.
  return QUrl::toPercentEncoding(text, QByteArrayLiteral(".,()*:"));
}

}  // namespace

// Hands back its argument so that the check can sit inside an expression. The result is a
// reference to that argument and must not outlive it. An empty name throws too.
const QString &PostgrestQuery::checkIdentifier(const QString &name) {
  static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!ident.match(name).hasMatch())
    throw std::invalid_argument("not a plain identifier: " + name.toStdString());
  return name;
}

QString PostgrestQuery::rawValue(const Json &value) { return plainText(value); }

// Empty text and text with a blank at either end are quoted as well, since they would be lost or
// trimmed when bare. The dot is reserved, so the number 1.5 becomes "1.5" in quotes.
QString PostgrestQuery::nestedValue(const Json &value) {
  QString text = plainText(value);
  static const QRegularExpression reserved(QStringLiteral("[,.:()\"\\\\]|^\\s|\\s$|^$"));
  if (!reserved.match(text).hasMatch()) return text;
  // Backslashes are doubled before the quotes are escaped; the other way round, the backslash put
  // before a quote would itself be doubled and the quote would end the value early.
  text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// Each special character gets a backslash in front. The text 50%_* becomes 50\%\__ : the first two
// specials are escaped, and the star turns into a bare one-character wildcard.
QString PostgrestQuery::escapeLike(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    // An escaped "*" would reach the database as "\%", a literal percent sign.
    if (c == QLatin1Char('*')) {
      out += QLatin1Char('_');
      continue;
    }
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

// Example: a.b(1) becomes a\.b\(1\). Room for twice the length is reserved, which covers text made
// up wholly of metacharacters.
QString PostgrestQuery::escapeRegex(const QString &text) {
  static const QString special = QStringLiteral("\\.^$*+?()[]{}|");
  QString out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    if (special.contains(c)) out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

// SQL equality with null matches no row, so a null value is turned into an "is.null" test.
Condition Condition::eq(const QString &c, const Json &v) {
  return v.is_null() ? is(c, IsValue::Null)
                     : Condition(PostgrestQuery::checkIdentifier(c) + ".eq." + PostgrestQuery::nestedValue(v));
}
Condition Condition::neq(const QString &c, const Json &v) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".neq." + PostgrestQuery::nestedValue(v));
}
Condition Condition::gt(const QString &c, const Json &v) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".gt." + PostgrestQuery::nestedValue(v));
}
Condition Condition::gte(const QString &c, const Json &v) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".gte." + PostgrestQuery::nestedValue(v));
}
Condition Condition::lt(const QString &c, const Json &v) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".lt." + PostgrestQuery::nestedValue(v));
}
Condition Condition::lte(const QString &c, const Json &v) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".lte." + PostgrestQuery::nestedValue(v));
}
// The pattern goes through nestedValue like any other value, so backslashes from escapeLike are
// doubled inside the quotes: 50\% is sent as "50\\%" and is read back as 50\% by the server.
Condition Condition::like(const QString &c, const QString &p) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".like." + PostgrestQuery::nestedValue(Json(p.toStdString())));
}
Condition Condition::ilike(const QString &c, const QString &p) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".ilike." +
                   PostgrestQuery::nestedValue(Json(p.toStdString())));
}
Condition Condition::imatch(const QString &c, const QString &p) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".imatch." +
                   PostgrestQuery::nestedValue(Json(p.toStdString())));
}
Condition Condition::in(const QString &c, const Json &values) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".in." + listText(values));
}
Condition Condition::is(const QString &c, IsValue v) {
  return Condition(PostgrestQuery::checkIdentifier(c) + ".is." + isText(v));
}
// The result is a condition itself, so groups nest: two parts a.eq.1 and b.gt.2 give
// and(a.eq.1,b.gt.2), which can in turn be a part of anyOf.
Condition Condition::allOf(const QList<Condition> &conditions) {
  QStringList parts;
  for (const auto &c : conditions) parts << c.text();
  return Condition(QStringLiteral("and(") + parts.join(QLatin1Char(',')) + QLatin1Char(')'));
}
Condition Condition::anyOf(const QList<Condition> &conditions) {
  QStringList parts;
  for (const auto &c : conditions) parts << c.text();
  return Condition(QStringLiteral("or(") + parts.join(QLatin1Char(',')) + QLatin1Char(')'));
}

// The table or procedure name goes into the URL path without percent-encoding, so it is checked
// here, before anything else is built on it. Procedures are sent as POST from the start.
PostgrestQuery::PostgrestQuery(PostgrestClient *client, QString table, bool rpc)
    : client_(client), table_(std::move(table)), rpc_(rpc) {
  checkIdentifier(table_);
  if (rpc_) method_ = "POST";
}

// On a table query this also sets the verb. Called after insert, update or remove it would turn
// the write back into a read, so it has to come before them when a written row's columns are to be
// chosen. On a procedure the verb stays POST and only the returned columns are narrowed.
PostgrestQuery &PostgrestQuery::select(const QString &columns, CountOption count, bool head) {
  // Plain columns, or a related table embedded with "*" or its own columns
  // ("*,campaign_milestones(*)"); blanks are dropped as the service drops them.
  static const QString item = QStringLiteral("(\\*|[A-Za-z_][A-Za-z0-9_]*(\\((\\*|[A-Za-z_][A-Za-z0-9_]*(,[A-Za-z_][A-Za-z0-9_]*)*)\\))?)");
  static const QRegularExpression list(QStringLiteral("^") + item + QStringLiteral("(,") + item + QStringLiteral(")*$"));
  QString compact = columns;
  compact.remove(QLatin1Char(' '));
  // Embedding goes one level deep: "id, notes(id,title)" passes and is stored without the blank,
  // while "a(b(c))" throws.
  if (!list.match(compact).hasMatch())
    throw std::invalid_argument("bad column list: " + columns.toStdString());
  if (!rpc_) method_ = head ? "HEAD" : "GET";
  select_ = compact;
  if (count == CountOption::Exact) prefer_ << QStringLiteral("count=exact");
  return *this;
}

// Shared by insert and upsert. For a list, the keys of all object rows are collected in the order
// they first appear: [{"a":1},{"a":2,"b":3}] yields columns="a","b". A single object, or a list
// without keys, sends no columns parameter.
void PostgrestQuery::setBodyRows(Json rows, bool missingDefault) {
  if (rows.is_array()) {
    QStringList columns;
    for (const auto &row : rows) {
      if (!row.is_object()) continue;
      for (auto it = row.begin(); it != row.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        if (!columns.contains(key)) columns << key;
      }
    }
    if (!columns.isEmpty()) {
      for (QString &c : columns) c = QLatin1Char('"') + checkIdentifier(c) + QLatin1Char('"');
      params_.append({QStringLiteral("columns"), columns.join(QLatin1Char(','))});
    }
  }
  if (missingDefault) prefer_ << QStringLiteral("missing=default");
  method_ = "POST";
  body_ = std::move(rows);
  hasBody_ = true;
}

PostgrestQuery &PostgrestQuery::insert(Json rows, bool returnRows, bool missingDefault) {
  setBodyRows(std::move(rows), missingDefault);
  prefer_ << (returnRows ? QStringLiteral("return=representation") : QStringLiteral("return=minimal"));
  return *this;
}

// The resolution preference decides what happens to a row that already exists: merged into the
// stored one, or skipped.
PostgrestQuery &PostgrestQuery::upsert(Json rows, const UpsertOptions &options) {
  setBodyRows(std::move(rows), options.missingDefault);
  prefer_ << (options.ignoreDuplicates ? QStringLiteral("resolution=ignore-duplicates")
                                       : QStringLiteral("resolution=merge-duplicates"));
  prefer_ << (options.returnRows ? QStringLiteral("return=representation") : QStringLiteral("return=minimal"));
  if (options.count == CountOption::Exact) prefer_ << QStringLiteral("count=exact");
  if (!options.onConflict.isEmpty()) {
    // Each name is checked on its own, so an empty one, as in "a,,b", throws. The list is then
    // sent without blanks: "a, b" goes out as a,b.
    for (const auto &col : options.onConflict.split(QLatin1Char(','))) checkIdentifier(col.trimmed());
    QString target = options.onConflict;
    target.remove(QLatin1Char(' '));
    params_.append({QStringLiteral("on_conflict"), target});
  }
  return *this;
}

// The values carry no row selection. The filters added to the query decide which rows change, so a
// caller has to add them to confine the update.
PostgrestQuery &PostgrestQuery::update(Json values, bool returnRows) {
  method_ = "PATCH";
  body_ = std::move(values);
  hasBody_ = true;
  prefer_ << (returnRows ? QStringLiteral("return=representation") : QStringLiteral("return=minimal"));
  return *this;
}

// As with update, the filters alone pick the rows, and no body is sent unless an earlier call set
// one.
PostgrestQuery &PostgrestQuery::remove(bool returnRows) {
  method_ = "DELETE";
  prefer_ << (returnRows ? QStringLiteral("return=representation") : QStringLiteral("return=minimal"));
  return *this;
}

PostgrestQuery &PostgrestQuery::args(Json arguments) {
  body_ = std::move(arguments);
  hasBody_ = true;
  return *this;
}

// Parameters are kept as a list, not a map, so two filters on one column both survive: gte("n", 1)
// and lt("n", 5) give n=gte.1&n=lt.5, and the server requires both.
PostgrestQuery &PostgrestQuery::addFilter(const QString &column, const QString &opAndValue) {
  params_.append({checkIdentifier(column), opAndValue});
  return *this;
}

// A null becomes "is.null", as in Condition::eq. Other values stay unquoted here: the text a,b is
// sent as eq.a,b because a filter of its own has no list to split.
PostgrestQuery &PostgrestQuery::eq(const QString &c, const Json &v) {
  return v.is_null() ? is(c, IsValue::Null) : addFilter(c, QStringLiteral("eq.") + rawValue(v));
}
PostgrestQuery &PostgrestQuery::neq(const QString &c, const Json &v) {
  return addFilter(c, QStringLiteral("neq.") + rawValue(v));
}
PostgrestQuery &PostgrestQuery::gt(const QString &c, const Json &v) {
  return addFilter(c, QStringLiteral("gt.") + rawValue(v));
}
PostgrestQuery &PostgrestQuery::gte(const QString &c, const Json &v) {
  return addFilter(c, QStringLiteral("gte.") + rawValue(v));
}
PostgrestQuery &PostgrestQuery::lt(const QString &c, const Json &v) {
  return addFilter(c, QStringLiteral("lt.") + rawValue(v));
}
PostgrestQuery &PostgrestQuery::lte(const QString &c, const Json &v) {
  return addFilter(c, QStringLiteral("lte.") + rawValue(v));
}
// The pattern is passed on untouched, so a "*" in it works as a wildcard and text typed by a user
// needs escapeLike first.
PostgrestQuery &PostgrestQuery::like(const QString &c, const QString &p) {
  return addFilter(c, QStringLiteral("like.") + p);
}
PostgrestQuery &PostgrestQuery::ilike(const QString &c, const QString &p) {
  return addFilter(c, QStringLiteral("ilike.") + p);
}
PostgrestQuery &PostgrestQuery::match(const QString &c, const QString &p) {
  return addFilter(c, QStringLiteral("match.") + p);
}
PostgrestQuery &PostgrestQuery::imatch(const QString &c, const QString &p) {
  return addFilter(c, QStringLiteral("imatch.") + p);
}
PostgrestQuery &PostgrestQuery::in(const QString &c, const Json &values) {
  return addFilter(c, QStringLiteral("in.") + listText(values));
}
PostgrestQuery &PostgrestQuery::in(const QString &c, const QStringList &values) {
  return in(c, Json(values));
}
PostgrestQuery &PostgrestQuery::is(const QString &c, IsValue v) {
  return addFilter(c, QStringLiteral("is.") + isText(v));
}
PostgrestQuery &PostgrestQuery::where(const Condition &condition) {
  // A lone condition travels as and=(...) so that it keeps its own syntax.
  params_.append({QStringLiteral("and"), QLatin1Char('(') + condition.text() + QLatin1Char(')')});
  return *this;
}
// The alternatives share one parameter, such as or=(a.eq.1,b.is.null). The server joins that group
// to the other filters with "and".
PostgrestQuery &PostgrestQuery::orWhere(const QList<Condition> &anyOf) {
  QStringList parts;
  for (const auto &c : anyOf) parts << c.text();
  params_.append({QStringLiteral("or"), QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')')});
  return *this;
}

// Repeated calls add sort keys, the first being the most significant. Descending with nullsFirst
// set to false gives "due.desc.nullslast"; with nullsFirst unset, the suffix is left out.
PostgrestQuery &PostgrestQuery::order(const QString &column, const OrderOptions &options) {
  QString term = checkIdentifier(column) + (options.ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
  if (options.nullsFirst) term += *options.nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
  order_ << term;
  return *this;
}
PostgrestQuery &PostgrestQuery::limit(qint64 count) {
  limit_ = count;
  return *this;
}
PostgrestQuery &PostgrestQuery::offset(qint64 count) {
  offset_ = count;
  return *this;
}
// Both ends count, hence the added one: range(25, 49) sets offset 25 and limit 49 - 25 + 1 = 25.
// It replaces earlier limit and offset values.
PostgrestQuery &PostgrestQuery::range(qint64 from, qint64 to) {
  offset_ = from;
  limit_ = to - from + 1;
  return *this;
}
PostgrestQuery &PostgrestQuery::timeout(int ms) {
  timeoutMs_ = ms;
  return *this;
}

// Leaves the query unchanged, so it can be called again. For table notes with select("*"),
// eq("id", 7) and limit(1), the URL ends in /notes?select=*&id=eq.7&limit=1.
HttpRequest PostgrestQuery::buildRequest(const QString &baseUrl) const {
  HttpRequest request;
  request.method = method_;
  QList<QPair<QString, QString>> params;
  if (!select_.isEmpty()) params.append({QStringLiteral("select"), select_});
  params += params_;
  if (!order_.isEmpty()) params.append({QStringLiteral("order"), order_.join(QLatin1Char(','))});
  // The optional tells "not set" from zero, so limit(0) is still sent.
  if (limit_) params.append({QStringLiteral("limit"), QString::number(*limit_)});
  if (offset_) params.append({QStringLiteral("offset"), QString::number(*offset_)});

  QByteArray query;
  for (const auto &p : params) {
    if (!query.isEmpty()) query += '&';
    // Names and values are encoded separately, and the "=" and "&" between them are added
    // afterwards; encoding the joined text would destroy the separators.
    query += encode(p.first) + '=' + encode(p.second);
  }
  QByteArray url = baseUrl.toUtf8() + (rpc_ ? "/rpc/" : "/") + table_.toUtf8();
  if (!query.isEmpty()) url += '?' + query;
  request.url = QUrl::fromEncoded(url, QUrl::StrictMode);
  if (!prefer_.isEmpty()) request.setHeader("Prefer", prefer_.join(QLatin1Char(',')).toUtf8());
  // The flag, not the content, decides: a body that was set to null or to an empty object is sent
  // as such.
  if (hasBody_) {
    request.body = QByteArray::fromStdString(body_.dump());
    request.setHeader("Content-Type", "application/json");
  }
  if (timeoutMs_) request.timeoutMs = *timeoutMs_;
  else request.timeoutMs = -1;  // the client's default
  return request;
}

// This is a plain function, not a coroutine. A missing client throws at the call, and the finished
// request is handed over by value, so the task does not refer to this query and a chained
// temporary may end before the answer comes.
QCoro::Task<PostgrestResponse> PostgrestQuery::execute() const {
  if (!client_) throw std::logic_error("query has no client");
  return client_->execute(buildRequest(client_->baseUrl()));
}

}  // namespace sarvel::platform::backend

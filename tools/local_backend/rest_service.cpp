/*
 * Answers REST calls on tables and functions by turning the request into SQL and the result into
 * an HTTP reply. handle picks the operation from the path and verb and turns the request, database
 * and JSON errors thrown below it into error replies. The table operations build their SQL with a
 * SqlBuilder, whose placeholder numbers only make sense with its own parameter list, so text and
 * parameters have to travel together to Database::asCaller. update and remove both finish in
 * changeRows, while patchRow is a separate entry that returns JSON and lets its errors reach its
 * caller.
 */
#include "rest_service.h"

#include <QRegularExpression>
#include <QSet>

#include "rest_query.h"

namespace sarvel::local_backend {

namespace {

// Query keys that steer a table request. whereClause skips them; every other key is taken as a
// filter, so a new control parameter has to be listed here or it would be looked up as a column.
const QSet<QString> kReserved = {QStringLiteral("select"), QStringLiteral("order"), QStringLiteral("limit"),
                                 QStringLiteral("offset"), QStringLiteral("on_conflict"), QStringLiteral("columns")};

// The wishes from the Prefer header. The initial values apply when the header is absent or does
// not mention the point.
struct Prefer {
  QString returning = QStringLiteral("minimal");
  // Also set for planned and estimated counts, which are answered with an exact one.
  bool countExact = false;
  QString resolution;  // merge-duplicates, ignore-duplicates
  // Matters only for inserts that name their columns with columns=; groupByKeys ignores it
  // otherwise.
  bool missingDefault = false;
};

Prefer parsePrefer(const HttpRequest &request) {
  Prefer p;
  const QString header = QString::fromUtf8(request.header("prefer"));
  for (const QString &part : header.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString t = part.trimmed();
    // mid(7) drops "return=", so "return=representation" leaves "representation". Parts that match
    // nothing are ignored, and a later part overrides an earlier one.
    if (t.startsWith(QLatin1String("return="))) p.returning = t.mid(7);
    else if (t == QLatin1String("count=exact") || t == QLatin1String("count=planned") ||
             t == QLatin1String("count=estimated"))
      p.countExact = true;
    else if (t.startsWith(QLatin1String("resolution="))) p.resolution = t.mid(11);
    else if (t == QLatin1String("missing=default")) p.missingDefault = true;
  }
  return p;
}

// Joins the filters with AND. The values are bound in b as a side effect, so the text is valid
// only with that builder's parameters. Without a filter the result is empty, which update and
// remove rely on to refuse a table-wide change.
QString whereClause(SqlBuilder &b, const HttpRequest &request) {
  QStringList conds;
  for (const auto &kv : request.query) {
    if (kReserved.contains(kv.first)) continue;
    conds.append(b.filter(kv.first, kv.second));
  }
  return conds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
}

bool wantsObject(const HttpRequest &request) {
  return request.header("accept").contains("application/vnd.pgrst.object+json");
}

// A client that accepts the single-object type gets the bare row, and that works for exactly one
// row: zero or two rows give a 406 instead. Other clients get the array as it is, even when it is
// empty.
HttpReply rowsReply(int status, const Json &rows, const HttpRequest &request) {
  if (wantsObject(request)) {
    if (!rows.is_array() || rows.size() != 1)
      return RestService::errorReply(406, QStringLiteral("PGRST116"),
                                     QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                                     QStringLiteral("The result contains %1 rows").arg(rows.size()));
    return HttpReply::json(status, rows[0]);
  }
  return HttpReply::json(status, rows);
}

// Maps an SQLSTATE to an HTTP status. The order matters: full codes are tested before the
// two-character classes, so 57014 gives 504 although class 57 gives 503, and 25006 gives 405
// although class 25 gives 500. Codes that match nothing are blamed on the request with 400.
int statusFor(const QString &code, const Caller &caller) {
  if (const int own = RestService::customStatus(code)) return own;
  // Insufficient privilege: an anonymous caller may succeed after signing in (401), a signed-in
  // one is refused (403).
  if (code == QLatin1String("42501")) return caller.role == QLatin1String("anon") ? 401 : 403;
  if (code == QLatin1String("23503") || code == QLatin1String("23505")) return 409;
  if (code == QLatin1String("42P01") || code == QLatin1String("42883")) return 404;
  if (code == QLatin1String("25006")) return 405;
  if (code == QLatin1String("57014")) return 504;
  if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("53")) ||
      code.startsWith(QLatin1String("54")) || code.startsWith(QLatin1String("55")) ||
      code.startsWith(QLatin1String("57")) || code.startsWith(QLatin1String("58")))
    return 503;
  if (code.startsWith(QLatin1String("XX")) || code.startsWith(QLatin1String("40")) ||
      code.startsWith(QLatin1String("25")) || code.startsWith(QLatin1String("39")))
    return 500;
  return 400;
}

}  // namespace

// "PT404" passes the pattern and mid(2) leaves 404. The pattern admits 100 to 599 only, so 0 is
// free to mean that no status was chosen, and statusFor can test the result as a condition.
int RestService::customStatus(const QString &code) {
  static const QRegularExpression custom(QStringLiteral("^PT[1-5][0-9]{2}$"));
  return custom.match(code).hasMatch() ? code.mid(2).toInt() : 0;
}

namespace {

// Empty text is sent as JSON null, so error bodies keep the same four keys whether or not there is
// a detail or hint.
Json nullIfEmpty(const QString &s) { return s.isEmpty() ? Json(nullptr) : Json(s); }

// The body of a write as a list of objects.
Json bodyRows(const HttpRequest &request, bool allowArray) {
  // An array is accepted only for inserts; update passes allowArray as false because it applies
  // one object to the rows it matches.
  auto parsed = json::tryParse(request.body);
  if (!parsed || !(parsed->is_object() || (allowArray && parsed->is_array())))
    throw RestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
  // One object becomes a list of one, so callers handle a single shape. An empty array passes
  // through, and insert deals with it itself.
  if (parsed->is_object()) return Json::array({*parsed});
  for (const auto &row : *parsed)
    if (!row.is_object()) throw RestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
  return *parsed;
}

QStringList keysOf(const Json &row) {
  QStringList keys;
  for (auto it = row.begin(); it != row.end(); ++it) keys.append(QString::fromStdString(it.key()));
  return keys;
}

// Refuses the first key that is not a column of the cached table, before the name gets into any
// SQL.
void checkColumns(const QStringList &keys, const TableInfo &table) {
  for (const QString &k : keys)
    if (!table.types.contains(k))
      throw RestError(400, QStringLiteral("PGRST204"),
                      QStringLiteral("Could not find the '%1' column of '%2' in the schema cache").arg(k, table.name));
}

// The keys of a single-object body, checked against the table.
QStringList checkedKeys(const Json &rows, const TableInfo &table) {
  // Looks at the first row only, which is enough because both callers pass a list of exactly one
  // object.
  const QStringList keys = rows.empty() ? QStringList() : keysOf(rows[0]);
  checkColumns(keys, table);
  return keys;
}

// The rows of a write grouped by the columns each one sets, in order. Without
// columns= every row must have the same keys, as the service refuses a list
// that mixes them. With columns= a row that lacks one of them writes null, or
// under missing=default leaves it out so that the column gets its default.
struct RowGroup {
  // The columns the statement will name, shared by all rows of the group. Empty means that no
  // column is named and each one takes its default.
  QStringList keys;
  Json rows = Json::array();
};
std::vector<RowGroup> groupByKeys(const Json &rows, const TableInfo &table, const QStringList &columns,
                                  bool missingDefault) {
  std::vector<RowGroup> groups;
  QStringList first;
  for (const auto &row : rows) {
    QStringList keys = keysOf(row);
    if (columns.isEmpty()) {
      // Sorted copies are compared, so {"a":1,"b":2} and {"b":3,"a":4} count as the same keys.
      QStringList sorted = keys;
      sorted.sort();
      if (groups.empty()) {
        // Checking the first row covers the rest, since later rows must have the same keys. With
        // columns= the names were already checked in insert.
        checkColumns(keys, table);
        first = sorted;
      } else if (sorted != first) {
        throw RestError(400, QStringLiteral("PGRST102"), QStringLiteral("All object keys must match"));
      } else {
        // Takes the first row's key order, so a row that lists its keys differently still joins
        // the same group.
        keys = groups.back().keys;
      }
    } else if (missingDefault) {
      // Collected in the order of columns=, so two rows with the same columns present give equal
      // lists. Keys of the row that columns= does not name are dropped.
      QStringList present;
      for (const QString &c : columns)
        if (row.contains(c.toStdString())) present.append(c);
      keys = present;
    } else {
      keys = columns;
    }
    // Only neighbouring rows are merged, which keeps the order of the body. With columns a and b
    // under missing=default, the rows {a,b}, {a}, {a,b} make three groups, not two. The empty test
    // has to come first because back() needs an element.
    if (groups.empty() || groups.back().keys != keys) groups.push_back({keys, Json::array()});
    groups.back().rows.push_back(row);
  }
  return groups;
}

}  // namespace

HttpReply RestService::errorReply(int status, const QString &code, const QString &message, const QString &details,
                                  const QString &hint) {
  Json body = Json::object();
  body["code"] = code;
  body["details"] = nullIfEmpty(details);
  body["hint"] = nullIfEmpty(hint);
  body["message"] = message;
  return HttpReply::json(status, body);
}

// Passes the database's own code, message, detail and hint on to the client; only the HTTP status
// is worked out here, and it can depend on the caller's role.
HttpReply RestService::fromPgError(const PgError &error, const Caller &caller) {
  return errorReply(statusFor(error.code, caller), error.code, error.message, error.detail, error.hint);
}

HttpReply RestService::handle(const HttpRequest &request, const QString &path, const Caller &caller) {
  try {
    // Tested before the table lookup, since "rpc/name" would otherwise be looked up as a table.
    // mid(4) leaves the function name.
    if (path.startsWith(QLatin1String("rpc/"))) {
      if (request.method != "POST" && request.method != "GET" && request.method != "HEAD")
        return errorReply(405, QStringLiteral("PGRST101"), QStringLiteral("Cannot use the %1 method on RPC").arg(QString::fromUtf8(request.method)));
      return rpc(request, path.mid(4), caller);
    }
    const TableInfo *table = db_.schema().table(path);
    if (!table || path.contains(QLatin1Char('/')))
      return errorReply(404, QStringLiteral("PGRST205"),
                        QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(path));
    if (request.method == "GET") return read(request, *table, caller, false);
    // HEAD runs the same queries as GET, so its status and Content-Range agree with it; only the
    // body is dropped.
    if (request.method == "HEAD") return read(request, *table, caller, true);
    if (request.method == "POST") return insert(request, *table, caller);
    if (request.method == "PATCH") return update(request, *table, caller);
    if (request.method == "DELETE") return remove(request, *table, caller);
    return errorReply(405, QStringLiteral("PGRST117"), QStringLiteral("Unsupported HTTP method: ") + QString::fromUtf8(request.method));
  } catch (const RestError &e) {
    return errorReply(e.status, e.code, e.message, e.details, e.hint);
  } catch (const PgError &e) {
    return fromPgError(e, caller);
  } catch (const Json::exception &e) {
    return errorReply(400, QStringLiteral("PGRST102"), QString::fromUtf8(e.what()));
  }
}

HttpReply RestService::read(const HttpRequest &request, const TableInfo &table, const Caller &caller, bool head) {
  // Projection, filters and order share one builder, so their placeholders are numbered in one
  // sequence.
  SqlBuilder b(db_.schema(), table);
  const QString projection = b.projection(request.queryValue(QStringLiteral("select")));
  const QString where = whereClause(b, request);
  const QString order = request.hasQuery(QStringLiteral("order")) ? b.orderBy(request.queryValue(QStringLiteral("order"))) : QString();
  qint64 offset = 0;
  // -1 stands for no limit. A limit of 0 is a real one and returns no rows.
  qint64 limit = -1;
  bool ok = false;
  const QByteArray range = request.header("range");
  if (!range.isEmpty()) {
    // "0-9" gives offset 0 and limit 10, as both ends are included. "5-" has no readable end and
    // leaves the limit open, and an end before the start is ignored too.
    const QList<QByteArray> parts = range.split('-');
    offset = parts.value(0).trimmed().toLongLong(&ok);
    if (!ok) offset = 0;
    const qint64 last = parts.value(1).trimmed().toLongLong(&ok);
    if (ok && last >= offset) limit = last - offset + 1;
  }
  // The offset parameter replaces the start taken from the Range header, but the limit worked out
  // from that header stays.
  if (request.hasQuery(QStringLiteral("offset"))) offset = request.queryValue(QStringLiteral("offset")).toLongLong();
  if (request.hasQuery(QStringLiteral("limit"))) {
    const qint64 l = request.queryValue(QStringLiteral("limit")).toLongLong(&ok);
    // When both the header and the parameter give a limit, the smaller wins: "0-9" with limit=5
    // reads five rows.
    if (ok && l >= 0) limit = limit < 0 ? l : std::min(limit, l);
  }
  const Prefer prefer = parsePrefer(request);
  QString sql = QStringLiteral("SELECT %1 FROM %2%3").arg(projection, b.tableRef(), where);
  if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order;
  if (limit >= 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
  if (offset > 0) sql += QStringLiteral(" OFFSET %1").arg(offset);
  // Same filters but no limit or offset, so this counts every match and not just the page. It
  // reuses the placeholders inside where and therefore runs with the same parameters as the main
  // query.
  const QString countSql = QStringLiteral("SELECT count(*) AS n FROM %1%2").arg(b.tableRef(), where);
  // Copied after the last call that can bind a value; a copy taken earlier would lack parameters
  // the SQL refers to.
  auto params = b.params();
  struct Out {
    Json rows;
    qint64 total = -1;
  };
  const Out out = db_.asCaller(caller, [&](PgConnection &db) {
    Out o;
    o.rows = db.query(sql, params);
    if (prefer.countExact) o.total = db.query(countSql, params)[0]["n"].get<qint64>();
    return o;
  });
  const qint64 n = qint64(out.rows.size());
  const QByteArray totalText = out.total >= 0 ? QByteArray::number(out.total) : QByteArray("*");
  const QByteArray contentRange = n == 0 ? "*/" + totalText
                                         : QByteArray::number(offset) + '-' + QByteArray::number(offset + n - 1) + '/' + totalText;
  int status = 200;
  // 206 needs a known total, a page that does not cover it, and a limit or offset that explains
  // the gap. Ten of 25 rows under limit=10 give 206; the same page without a requested count gives
  // 200.
  if (out.total >= 0 && (offset > 0 || n < out.total) && (limit >= 0 || offset > 0)) status = 206;
  HttpReply reply = rowsReply(status, out.rows, request);
  reply.setHeader("Content-Range", contentRange);
  if (head) reply.body.clear();
  return reply;
}

HttpReply RestService::insert(const HttpRequest &request, const TableInfo &table, const Caller &caller) {
  const Json rows = bodyRows(request, true);
  const Prefer prefer = parsePrefer(request);
  const bool representation = prefer.returning == QLatin1String("representation");
  // An empty list is a successful insert of nothing and is answered without touching the database.
  if (rows.empty()) {
    HttpReply r = representation ? HttpReply::json(201, Json::array()) : HttpReply::empty(201);
    if (prefer.countExact) r.setHeader("Content-Range", "*/0");
    return r;
  }
  QStringList columns;
  if (request.hasQuery(QStringLiteral("columns"))) {
    for (const QString &c : request.queryValue(QStringLiteral("columns")).split(QLatin1Char(','), Qt::SkipEmptyParts))
      columns.append(c.trimmed().remove(QLatin1Char('"')));
    checkColumns(columns, table);
  }
  const std::vector<RowGroup> groups = groupByKeys(rows, table, columns, prefer.missingDefault);
  // The columns that decide whether a row already exists: those of on_conflict, or else the
  // primary key. It stays empty for a table without a key, and then no ON CONFLICT clause is
  // written.
  QStringList conflict;
  {
    SqlBuilder b(db_.schema(), table);
    if (request.hasQuery(QStringLiteral("on_conflict"))) {
      for (const QString &c : request.queryValue(QStringLiteral("on_conflict")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        conflict.append(b.column(c.trimmed()));
    } else {
      for (const QString &c : table.primaryKey) conflict.append(quoteIdent(c));
    }
  }
  // Each group names different columns and so needs its own SQL. All statements are built before
  // the first one runs, so a bad column or select is refused before anything is written.
  struct Statement {
    QString sql;
    std::vector<PgParam> params;
  };
  std::vector<Statement> statements;
  QString projection;
  for (const RowGroup &group : groups) {
    // A new builder per group starts an empty parameter list, so the placeholders of one statement
    // never refer to values of another.
    SqlBuilder b(db_.schema(), table);
    QStringList cols;
    for (const QString &k : group.keys) cols.append(b.column(k));
    QString sql;
    if (cols.isEmpty()) {
      // SELECT with no columns yields one empty row per array element, so two {} objects insert
      // two rows made of defaults.
      sql = QStringLiteral("INSERT INTO %1 SELECT FROM jsonb_array_elements(%2::jsonb)").arg(b.tableRef(), b.bind(json::dump(group.rows)));
    } else {
      // The whole group travels as one JSON parameter, and the NULL::table argument gives
      // PostgreSQL the column types to convert to. A key missing from a row reads as null there,
      // which is why a column that should get its default has to be left out of the column list.
      sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM jsonb_populate_recordset(NULL::%1, %3::jsonb)")
                .arg(b.tableRef(), cols.join(QStringLiteral(", ")), b.bind(json::dump(group.rows)));
    }
    // Without a resolution the insert stays plain, so a duplicate raises 23505 and is answered
    // with 409.
    if (!prefer.resolution.isEmpty() && !conflict.isEmpty()) {
      // A merge sets every named column; one left out under missing=default
      // takes its default from the proposed row.
      QStringList setCols = cols;
      if (!columns.isEmpty())
        for (const QString &c : columns)
          if (!setCols.contains(b.column(c))) setCols.append(b.column(c));
      // The conflict columns are equal on both sides already and are not assigned: with
      // on_conflict=id and the keys id and name, only name is set.
      QStringList sets;
      for (const QString &c : setCols)
        if (!conflict.contains(c)) sets.append(QStringLiteral("%1 = EXCLUDED.%1").arg(c));
      // When nothing is left to set, a merge also becomes DO NOTHING, since DO UPDATE needs at
      // least one assignment. Rows skipped this way are neither returned nor counted.
      if (prefer.resolution == QLatin1String("ignore-duplicates") || sets.isEmpty())
        sql += QStringLiteral(" ON CONFLICT (%1) DO NOTHING").arg(conflict.join(QStringLiteral(", ")));
      else if (prefer.resolution == QLatin1String("merge-duplicates"))
        sql += QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2").arg(conflict.join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")));
    }
    // Goes through the group's builder and before its parameters are copied, so anything the
    // projection binds is in the list.
    projection = b.projection(request.queryValue(QStringLiteral("select")));
    statements.push_back({sql, b.params()});
  }
  struct Out {
    Json rows = Json::array();
    long count = 0;
  };
  const Out out = db_.asCaller(caller, [&](PgConnection &db) {
    Out o;
    for (const Statement &st : statements) {
      if (representation) {
        // The CTE carries the table's name, so a projection written for the table reads the rows
        // just written. json_agg over no rows is null, hence the coalesce to an empty list. The
        // single arg call with three values fills all markers at once, so a "%1" inside the SQL
        // text is not replaced again.
        const Json part = db.queryJson(
            QStringLiteral("WITH %1 AS (%2 RETURNING *) SELECT coalesce(json_agg(_r), '[]')::text FROM (SELECT %3 FROM %1) _r")
                .arg(quoteIdent(table.name), st.sql, projection),
            st.params);
        for (const auto &r : part) o.rows.push_back(r);
        o.count += long(part.size());
      } else {
        o.count += db.exec(st.sql, st.params);
      }
    }
    return o;
  });
  HttpReply reply = representation ? rowsReply(201, out.rows, request) : HttpReply::empty(201);
  if (prefer.countExact) reply.setHeader("Content-Range", "*/" + QByteArray::number(qint64(out.count)));
  return reply;
}

HttpReply RestService::update(const HttpRequest &request, const TableInfo &table, const Caller &caller) {
  const Json rows = bodyRows(request, false);
  const Prefer prefer = parsePrefer(request);
  const bool representation = prefer.returning == QLatin1String("representation");
  const QStringList keys = checkedKeys(rows, table);
  SqlBuilder b(db_.schema(), table);
  // A patch of {} changes nothing and is answered before the filter check, so it succeeds even
  // without a filter.
  if (keys.isEmpty()) {
    HttpReply r = representation ? HttpReply::json(200, Json::array()) : HttpReply::empty(204);
    return r;
  }
  QStringList sets;
  // The values stay in one JSON parameter that is unpacked as the record _p, where PostgreSQL
  // gives them the column types. Only the keys that were sent are assigned, because the absent
  // ones are null in _p and would erase data.
  const QString payload = b.bind(json::dump(rows[0]));
  for (const QString &k : keys) sets.append(QStringLiteral("%1 = _p.%1").arg(b.column(k)));
  const QString where = whereClause(b, request);
  if (where.isEmpty()) throw RestError(400, QStringLiteral("21000"), QStringLiteral("UPDATE requires a WHERE clause"));
  const QString sql = QStringLiteral("UPDATE %1 SET %2 FROM jsonb_populate_record(NULL::%1, %3::jsonb) AS _p%4")
                          .arg(b.tableRef(), sets.join(QStringLiteral(", ")), payload, where);
  long count = 0;
  // RETURNING * in an UPDATE with FROM would add the columns of _p and make the names ambiguous,
  // so only the table's own columns are returned.
  HttpReply reply = changeRows(request, table, caller, sql, QStringLiteral("%1.*").arg(quoteIdent(table.name)), b,
                               representation, &count);
  if (prefer.countExact)
    reply.setHeader("Content-Range", count == 0 ? QByteArray("*/0")
                                                : "0-" + QByteArray::number(qint64(count) - 1) + "/" +
                                                      QByteArray::number(qint64(count)));
  return reply;
}

HttpReply RestService::remove(const HttpRequest &request, const TableInfo &table, const Caller &caller) {
  const Prefer prefer = parsePrefer(request);
  const bool representation = prefer.returning == QLatin1String("representation");
  SqlBuilder b(db_.schema(), table);
  const QString where = whereClause(b, request);
  // The service runs its REST interface with safe updates: no table-wide writes.
  if (where.isEmpty()) throw RestError(400, QStringLiteral("21000"), QStringLiteral("DELETE requires a WHERE clause"));
  const QString sql = QStringLiteral("DELETE FROM %1%2").arg(b.tableRef(), where);
  long count = 0;
  // A DELETE without USING has only the table's columns to return, so a plain * is enough here.
  HttpReply reply = changeRows(request, table, caller, sql, QStringLiteral("*"), b, representation, &count);
  if (prefer.countExact) reply.setHeader("Content-Range", "*/" + QByteArray::number(qint64(count)));
  return reply;
}

HttpReply RestService::changeRows(const HttpRequest &request, const TableInfo &table, const Caller &caller,
                                  const QString &sql, const QString &returning, SqlBuilder &b, bool representation,
                                  long *count) {
  // b must be the builder that produced sql. The projection is added to it first and the
  // parameters are copied afterwards, so both parts of the final statement find their values.
  const QString projection = b.projection(request.queryValue(QStringLiteral("select")));
  auto params = b.params();
  struct Out {
    Json rows;
    long count = 0;
  };
  const Out out = db_.asCaller(caller, [&](PgConnection &db) {
    Out o;
    if (representation) {
      o.rows = db.queryJson(QStringLiteral("WITH %1 AS (%2 RETURNING %4) SELECT coalesce(json_agg(_r), '[]')::text FROM (SELECT %3 FROM %1) _r")
                                .arg(quoteIdent(table.name), sql, projection, returning),
                            params);
      // With RETURNING the number of rows sent back is the number changed; otherwise exec reports
      // it.
      o.count = long(o.rows.size());
    } else {
      o.count = db.exec(sql, params);
    }
    return o;
  });
  *count = out.count;
  return representation ? rowsReply(200, out.rows, request) : HttpReply::empty(204);
}

Json RestService::patchRow(const Caller &caller, const QString &tableName, const QString &id, const Json &patch) {
  // Called directly and not through handle, so an unknown table, an unknown column or a database
  // error leaves as an exception.
  const TableInfo *table = db_.schema().table(tableName);
  if (!table) throw RestError(404, QStringLiteral("PGRST205"), QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(tableName));
  const QStringList keys = checkedKeys(Json::array({patch}), *table);
  SqlBuilder b(db_.schema(), *table);
  const QString payload = b.bind(json::dump(patch));
  QStringList sets;
  for (const QString &k : keys) sets.append(QStringLiteral("%1 = _p.%1").arg(b.column(k)));
  // SET may not be empty, so an empty patch assigns id to itself. The row is still updated and
  // returned, unlike in update, which skips the database for an empty object.
  if (sets.isEmpty()) sets.append(QStringLiteral("%1 = %2.%1").arg(b.column(QStringLiteral("id")), quoteIdent(tableName)));
  // id is qualified because _p has a column of that name too. The answer is a list, empty when no
  // row with this id could be updated by the caller.
  const QString sql = QStringLiteral("UPDATE %1 SET %2 FROM jsonb_populate_record(NULL::%1, %3::jsonb) AS _p WHERE %4 = %5 RETURNING %6.*")
                          .arg(b.tableRef(), sets.join(QStringLiteral(", ")), payload, b.qualified(QStringLiteral("id")),
                               b.bind(id), quoteIdent(tableName));
  auto params = b.params();
  return db_.asCaller(caller, [&](PgConnection &db) {
    return db.queryJson(QStringLiteral("WITH _u AS (%1) SELECT coalesce(json_agg(_u), '[]')::text FROM _u").arg(sql), params);
  });
}

HttpReply RestService::rpc(const HttpRequest &request, const QString &name, const Caller &caller) {
  const ProcedureInfo *proc = db_.schema().procedure(name);
  if (!proc)
    return errorReply(404, QStringLiteral("PGRST202"),
                      QStringLiteral("Could not find the function public.%1 without parameters in the schema cache").arg(name));
  Json args = Json::object();
  if (request.method == "POST") {
    // An empty body means a call without arguments; a body that is present has to be a JSON
    // object.
    if (!request.body.trimmed().isEmpty()) {
      auto parsed = json::tryParse(request.body);
      if (!parsed || !parsed->is_object()) throw RestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
      args = *parsed;
    }
  } else {
    // Arguments from the query string arrive as text and get their type from the cast below. The
    // reserved table keys have no special meaning here.
    for (const auto &kv : request.query) args[kv.first.toStdString()] = kv.second;
  }
  std::vector<PgParam> params;
  QStringList named;
  for (auto it = args.begin(); it != args.end(); ++it) {
    const QString key = QString::fromStdString(it.key());
    const int index = proc->argNames.indexOf(key);
    if (index < 0)
      return errorReply(404, QStringLiteral("PGRST202"),
                        QStringLiteral("Could not find the function public.%1(%2) in the schema cache").arg(name, key));
    // Null is bound as SQL null, a string as its bare text without JSON quotes, and anything else
    // as JSON text: 5 becomes 5 and {"a":1} stays readable for a jsonb argument.
    if (it.value().is_null()) params.push_back(std::nullopt);
    else if (it.value().is_string()) params.push_back(QString::fromStdString(it.value().get<std::string>()).toUtf8());
    else params.push_back(json::dumpUtf8(it.value()));
    // The value was pushed just before, so size() is its one-based placeholder number. A first
    // argument n of type integer becomes "n" := $1::integer. Named arguments make the order
    // irrelevant and let PostgreSQL fill in defaults for those left out.
    named.append(QStringLiteral("%1 := $%2::%3").arg(quoteIdent(key)).arg(params.size()).arg(proc->argTypes.value(index)));
  }
  const QString call = QStringLiteral("public.%1(%2)").arg(quoteIdent(name), named.join(QStringLiteral(", ")));
  // Each form returns a single text value for queryJson: null for a void function, an array for a
  // set (empty if it has no rows), and the JSON of the value itself otherwise.
  const QString sql = proc->returnsVoid ? QStringLiteral("SELECT (SELECT NULL::text FROM (SELECT %1) _v)").arg(call)
                      : proc->returnsSet
                          ? QStringLiteral("SELECT coalesce(json_agg(_r), '[]')::text FROM %1 _r").arg(call)
                          : QStringLiteral("SELECT to_json(%1)::text").arg(call);
  const Json result = db_.asCaller(caller, [&](PgConnection &db) { return db.queryJson(sql, params); });
  if (proc->returnsVoid) return HttpReply::empty(204);
  return HttpReply::json(200, result);
}

}  // namespace sarvel::local_backend

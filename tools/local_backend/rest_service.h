#pragma once

// "/rest/v1/<table>" and "/rest/v1/rpc/<name>" in the REST dialect the client
// sends: filters, select, order, ranges, counts, upserts, patches, deletes.

#include "database.h"
#include "http_types.h"

namespace sarvel::local_backend {

class SqlBuilder;

class RestService {
 public:
  explicit RestService(Database &db) : db_(db) {}

  // path: the part after "/rest/v1/".
  HttpReply handle(const HttpRequest &request, const QString &path, const Caller &caller);

  // A PATCH of one row by id as the caller (used by the applyPatch function).
  Json patchRow(const Caller &caller, const QString &table, const QString &id, const Json &patch);

  static HttpReply errorReply(int status, const QString &code, const QString &message,
                              const QString &details = {}, const QString &hint = {});
  static HttpReply fromPgError(const struct PgError &error, const Caller &caller);
  // The status a procedure chose with SQLSTATE "PTnnn" (as the service's REST
  // API answers it), or 0.
  static int customStatus(const QString &code);

 private:
  HttpReply read(const HttpRequest &request, const TableInfo &table, const Caller &caller, bool head);
  HttpReply insert(const HttpRequest &request, const TableInfo &table, const Caller &caller);
  HttpReply update(const HttpRequest &request, const TableInfo &table, const Caller &caller);
  HttpReply remove(const HttpRequest &request, const TableInfo &table, const Caller &caller);
  HttpReply rpc(const HttpRequest &request, const QString &name, const Caller &caller);
  // Runs an UPDATE or DELETE as the caller: the changed rows in the asked
  // projection (representation) or no content; count: rows changed.
  HttpReply changeRows(const HttpRequest &request, const TableInfo &table, const Caller &caller, const QString &sql,
                       const QString &returning, SqlBuilder &b, bool representation, long *count);

  Database &db_;
};

}  // namespace sarvel::local_backend

#pragma once

// "/functions/v1/<name>": the server functions the application calls. Each
// runs as the calling user, so row-level security applies as for REST.

#include "database.h"
#include "http_types.h"
#include "rest_service.h"

namespace sarvel::local_backend {

class FunctionsService {
 public:
  FunctionsService(Database &db, RestService &rest) : db_(db), rest_(rest) {}

  HttpReply handle(const HttpRequest &request, const QString &name, const Caller &caller);

 private:
  HttpReply callProcedure(const Caller &caller, const QString &sql, const std::vector<PgParam> &params);
  HttpReply applyPatch(const Caller &caller, const Json &body);
  HttpReply mfaRecover(const Caller &caller, const Json &body);

  Database &db_;
  RestService &rest_;
};

}  // namespace sarvel::local_backend

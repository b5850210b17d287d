#pragma once

// "/functions/v1/<name>": the server functions the application calls. Each
// runs as the calling user, so row-level security applies as for REST.

#include "auth_service.h"
#include "database.h"
#include "http_types.h"
#include "rest_service.h"

namespace sarvel::local_backend {

class FunctionsService {
 public:
  FunctionsService(Database &db, RestService &rest, AuthService &auth) : db_(db), rest_(rest), auth_(auth) {}

  HttpReply handle(const HttpRequest &request, const QString &name, const Caller &caller);

 private:
  HttpReply callProcedure(const Caller &caller, const QString &sql, const std::vector<PgParam> &params);
  HttpReply applyPatch(const Caller &caller, const Json &body);
  HttpReply mfaRecover(const Caller &caller, const Json &body);
  HttpReply adminTenantBackup(const Caller &caller, const Json &body);
  HttpReply createAccount(const Caller &caller, const Json &body);

  Database &db_;
  RestService &rest_;
  AuthService &auth_;
};

}  // namespace sarvel::local_backend

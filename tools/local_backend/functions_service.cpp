#include "functions_service.h"

#include "rest_query.h"

namespace sarvel::local_backend {

namespace {
HttpReply functionError(int status, const QString &message) {
  return HttpReply::json(status, Json{{"error", message.toStdString()}});
}

// Typed reads of a body's members, as the function sources read them: a text
// member of another type counts as empty text, an object member of another
// type as an empty object. Nothing indexes a member that may be missing.
QString text(const Json &object, const char *key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}
QByteArray textUtf8(const Json &object, const char *key) { return text(object, key).toUtf8(); }
Json objectMember(const Json &object, const char *key) {
  if (!object.is_object()) return Json::object();
  const auto it = object.find(key);
  return it != object.end() && it->is_object() ? *it : Json::object();
}
}  // namespace

HttpReply FunctionsService::handle(const HttpRequest &request, const QString &name, const Caller &caller) {
  if (request.method != "POST") return functionError(405, QStringLiteral("Method not allowed"));
  static const QStringList known = {QStringLiteral("acquireLock"), QStringLiteral("refreshLock"), QStringLiteral("releaseLock"),
                                    QStringLiteral("applyPatch"), QStringLiteral("provision_user_db"),
                                    QStringLiteral("sendIntentionConfirmation"), QStringLiteral("mfaRecover"),
                                    QStringLiteral("admin-tenant-backup"),
                                    QStringLiteral("send_support_email"), QStringLiteral("outgoingEmailStatus"),
                                    QStringLiteral("agent-session-start"), QStringLiteral("agent-message"),
                                    QStringLiteral("agent-clear-history")};
  if (!known.contains(name)) return functionError(404, QStringLiteral("Function not found"));
  if (caller.role == QLatin1String("anon")) return functionError(401, QStringLiteral("Missing authorization header"));
  const auto parsed = json::tryParse(request.body.isEmpty() ? QByteArray("{}") : request.body);
  if (!parsed || !parsed->is_object()) return functionError(400, QStringLiteral("The body must be a JSON object"));
  const Json &body = *parsed;
  const QByteArray table = textUtf8(body, "table");
  const QByteArray recordId = textUtf8(body, "recordId");
  if (name == QLatin1String("acquireLock"))
    return callProcedure(caller, QStringLiteral("SELECT public.acquire_lock($1, $2)::text"), {table, recordId});
  if (name == QLatin1String("refreshLock"))
    return callProcedure(caller, QStringLiteral("SELECT public.refresh_lock($1, $2)::text"), {table, recordId});
  if (name == QLatin1String("releaseLock"))
    return callProcedure(caller, QStringLiteral("SELECT public.release_lock($1, $2)::text"), {table, recordId});
  if (name == QLatin1String("provision_user_db"))
    return callProcedure(caller, QStringLiteral("SELECT public.provision_user_db($1)::text"),
                         {textUtf8(body, "user_id")});
  if (name == QLatin1String("sendIntentionConfirmation"))
    return callProcedure(caller,
                         QStringLiteral("SELECT public.send_intention_confirmation($1, $2, $3, $4, $5)::text"),
                         {textUtf8(body, "parishId"), textUtf8(body, "intentionId"), textUtf8(body, "to"),
                          textUtf8(body, "subject"), textUtf8(body, "body")});
  if (name == QLatin1String("mfaRecover")) return mfaRecover(caller, body);
  if (name == QLatin1String("admin-tenant-backup")) return adminTenantBackup(caller, body);
  if (name == QLatin1String("send_support_email"))
    return callProcedure(caller, QStringLiteral("SELECT public.send_support_email($1, $2)::text"),
                         {textUtf8(body, "subject"), textUtf8(body, "createdAt")});
  if (name == QLatin1String("outgoingEmailStatus"))
    return callProcedure(caller, QStringLiteral("SELECT public.outgoing_email_status($1)::text"),
                         {textUtf8(body, "id")});
  if (name == QLatin1String("agent-clear-history"))
    return callProcedure(caller, QStringLiteral("SELECT public.agent_clear_history()::text"), {});
  if (name == QLatin1String("agent-session-start"))
    return callProcedure(caller, QStringLiteral("SELECT public.agent_session_start()::text"), {});
  if (name == QLatin1String("agent-message"))
    return callProcedure(caller, QStringLiteral("SELECT public.agent_message($1, $2, $3)::text"),
                         {textUtf8(body, "session_id"), textUtf8(body, "content"),
                          textUtf8(body, "language")});
  return applyPatch(caller, body);
}

// A recovery code of the second factor: checked with the service's rights,
// and when it matches the user's factors go, as the hosted function does
// through the auth service's admin routes. The user sets the factor up again.
HttpReply FunctionsService::mfaRecover(const Caller &caller, const Json &body) {
  if (caller.role != QLatin1String("authenticated") || caller.userId().isEmpty())
    return functionError(401, QStringLiteral("Missing authorization header"));
  const QByteArray userId = caller.userId().toUtf8();
  Caller service;
  service.role = QStringLiteral("service_role");
  try {
    const Json matched = db_.asCaller(service, [&](PgConnection &db) {
      return db.queryJson(QStringLiteral("SELECT public.consume_mfa_recovery_code($1::uuid, $2)::text"),
                          {userId, textUtf8(body, "code")});
    });
    if (matched != Json(true)) return HttpReply::json(200, Json{{"recovered", false}});
    db_.connection().exec(QStringLiteral("DELETE FROM auth.mfa_factors WHERE user_id = $1::uuid"), {userId});
    db_.connection().exec(QStringLiteral("UPDATE auth.sessions SET aal = 'aal1', factor_id = NULL, amr = '[]'::jsonb "
                                         "WHERE user_id = $1::uuid"),
                          {userId});
    return HttpReply::json(200, Json{{"recovered", true}});
  } catch (const PgError &e) {
    if (e.code == QLatin1String("54000")) return functionError(429, e.message);
    return functionError(400, e.message);
  }
}

// The operators' function: the caller's operator role is checked before any
// member of the body is read; every action but account creation is then the
// database function admin_tenant_backup, run as the caller (which checks the
// role again).
HttpReply FunctionsService::adminTenantBackup(const Caller &caller, const Json &body) {
  if (caller.role != QLatin1String("authenticated") || caller.userId().isEmpty())
    return functionError(401, QStringLiteral("Missing authorization header"));
  try {
    const Json isOperator = db_.asCaller(caller, [](PgConnection &db) {
      return db.queryJson(QStringLiteral("SELECT to_jsonb(public.is_operator())::text"));
    });
    if (isOperator != Json(true)) return functionError(403, QStringLiteral("Brak uprawnień operatora usługi"));
  } catch (const PgError &e) {
    return functionError(e.code == QLatin1String("42501") ? 403 : 400, e.message);
  }
  if (text(body, "action") == QLatin1String("create-account")) return createAccount(caller, body);
  Json forwarded = body;
  forwarded.erase("password");  // no action takes one; it never reaches SQL
  return callProcedure(caller, QStringLiteral("SELECT public.admin_tenant_backup($1::jsonb)::text"),
                       {json::dumpUtf8(forwarded)});
}

// A new account, as the hosted function makes it: the operator's request is
// checked by the database as the caller, the account is made through the
// auth service's admin side (the service key stays on the server), and its
// parish place is recorded as the caller again. The password goes only to the
// auth service, never into an SQL call.
HttpReply FunctionsService::createAccount(const Caller &caller, const Json &body) {
  if (caller.role != QLatin1String("authenticated") || caller.userId().isEmpty())
    return functionError(401, QStringLiteral("Missing authorization header"));
  const QString email = text(body, "email").trimmed().toLower();
  const QString password = text(body, "password");
  const QString role = text(body, "role");
  const QString name = text(body, "name").trimmed();
  const Json metadata = objectMember(body, "metadata");
  auto pgReply = [](const PgError &e) {
    if (e.code == QLatin1String("42501")) return functionError(403, e.message);
    if (e.code == QLatin1String("23505")) return functionError(409, e.message);
    return functionError(400, e.message);
  };
  try {
    db_.asCaller(caller, [&](PgConnection &db) {
      return db.queryJson(QStringLiteral("SELECT public.admin_validate_new_account($1, $2, $3, $4::jsonb)::text"),
                          {email.toUtf8(), role.toUtf8(), name.toUtf8(), json::dumpUtf8(metadata)});
    });
  } catch (const PgError &e) {
    return pgReply(e);
  }
  if (const auto refusal = AuthService::adminPasswordRefusal(password)) return functionError(422, *refusal);
  // The password change at first sign-in is marked where the account cannot
  // edit it; a change of its password lifts it.
  const Json appMetadata{{"provider", "email"},
                         {"providers", Json::array({"email"})},
                         {"role", role.toStdString()},
                         {"diocese", text(metadata, "diocese").toStdString()},
                         {"must_change_password", true}};
  Json userMetadata = metadata;
  userMetadata["name"] = name.toStdString();
  QString userId;
  try {
    userId = auth_.createUser(email, password, userMetadata, {});
    auth_.setAppMetadata(userId, appMetadata);
    const Json answer = db_.asCaller(caller, [&](PgConnection &db) {
      return db.queryJson(QStringLiteral("SELECT public.admin_create_account($1, $2, $3, $4, $5::jsonb)::text"),
                          {userId.toUtf8(), email.toUtf8(), role.toUtf8(), name.toUtf8(), json::dumpUtf8(metadata)});
    });
    return HttpReply::json(200, answer);
  } catch (const PgError &e) {
    // The account goes again when its place could not be recorded.
    if (!userId.isEmpty()) auth_.deleteUser(userId);
    return pgReply(e);
  }
}

HttpReply FunctionsService::callProcedure(const Caller &caller, const QString &sql, const std::vector<PgParam> &params) {
  try {
    const Json result = db_.asCaller(caller, [&](PgConnection &db) { return db.queryJson(sql, params); });
    return HttpReply::json(200, result);
  } catch (const PgError &e) {
    if (e.code == QLatin1String("54000")) return functionError(429, e.message);
    if (const int status = RestService::customStatus(e.code)) return functionError(status, e.message);
    return functionError(e.code == QLatin1String("42501") ? 403 : 400, e.message);
  }
}

HttpReply FunctionsService::applyPatch(const Caller &caller, const Json &body) {
  const QString table = text(body, "table");
  const QString recordId = text(body, "recordId");
  const auto given = body.find("patch");
  const Json patch = given != body.end() ? *given : Json(nullptr);
  if (table.isEmpty() || recordId.isEmpty() || !patch.is_object())
    return functionError(400, QStringLiteral("table, recordId and patch are required"));
  // The same database function that the hosted function source calls.
  try {
    const Json row = db_.asCaller(caller, [&](PgConnection &db) {
      return db.queryJson(QStringLiteral("SELECT public.apply_patch($1, $2, $3::jsonb)::text"),
                          {table.toUtf8(), recordId.toUtf8(), json::dumpUtf8(patch)});
    });
    if (!row.is_object()) return functionError(404, QStringLiteral("Record not found"));
    return HttpReply::json(200, Json{{"ok", true}, {"record", row}});
  } catch (const PgError &e) {
    if (e.code == QLatin1String("42P01")) return functionError(404, e.message);
    return functionError(e.code == QLatin1String("42501") ? 403 : 400, e.message);
  }
}

}  // namespace sarvel::local_backend

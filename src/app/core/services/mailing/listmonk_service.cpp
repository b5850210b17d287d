/*
 * Talks to a listmonk server over HTTP with basic authentication. Each named notice gathers its
 * texts into a JSON object and passes it with its template id to sendTransactionalEmail, which
 * does the sending and turns the outcome, exceptions included, into a result map. That method is
 * virtual, so an override receives the named notices too. The settings are the only state kept
 * between calls; each request sequence creates its own HttpClient.
 */
#include "core/services/mailing/listmonk_service.h"

#include "core/config/environment.h"
#include "platform/backend/http_client.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::HttpClient;
using platform::backend::HttpRequest;
using platform::backend::HttpResponse;

namespace {

// A null body means a request without content or content type, as the health check needs. The path
// is appended as plain text and brings its own leading slash, so the base URL should end without
// one: a base ending in /api and the path /tx give /api/tx.
HttpRequest listmonkRequest(const ListmonkService::Config &config, const QByteArray &method, const QString &path,
                            const Json &body, int timeoutMs) {
  HttpRequest r;
  r.method = method;
  r.url = QUrl(config.baseUrl + path);
  r.timeoutMs = timeoutMs;
  // Basic authentication splits the decoded pair at its first colon, so the user name must not
  // contain one; the password may.
  r.setHeader("Authorization", "Basic " + (config.username + QLatin1Char(':') + config.password).toUtf8().toBase64());
  if (!body.is_null()) {
    r.setHeader("Content-Type", "application/json");
    r.body = json::dumpUtf8(body);
  }
  return r;
}

}  // namespace

std::optional<ListmonkService::Config> ListmonkService::configFromSettings() {
  const auto user = Environment::listmonkUsername();
  const auto password = Environment::listmonkPassword();
  if (!user || !password) return std::nullopt;
  return Config{Environment::listmonkApiUrl(), *user, *password, Environment::listmonkListId()};
}

ListmonkService::ListmonkService(std::optional<Config> config) : config_(std::move(config)) {}

QString ListmonkService::timestamp() {
  return platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs);
}

// Makes at most three requests: the send, and for an unknown recipient a subscription and one more
// send. There is no loop, so a second refusal is returned as the result.
QCoro::Task<Json> ListmonkService::sendTransactionalEmail(Json data, QString email, int templateId) {
  if (!config_) {
    co_return Json{{"success", false}, {"error", "System mailingowy Sarvel nie został skonfigurowany"}};
  }
  // A copy in the coroutine frame stays valid across the waits below, whatever happens to the
  // service.
  const Config config = *config_;
  try {
    HttpClient http;
    const Json tx = {{"subscriber_email", email}, {"template_id", templateId}, {"data", data.is_null() ? Json::object() : data}};
    auto first = http.send(listmonkRequest(config, "POST", QStringLiteral("/tx"), tx, kTimeoutMs));
    HttpResponse response = co_await first;
    // Only a 400 whose body contains "not found", in this exact case, counts as an unknown
    // recipient. Any other refusal goes straight to the error result.
    if (response.status == 400 && response.body.contains("not found")) {
      const Json subscriber = {{"email", email},
                               {"name", email.section(QLatin1Char('@'), 0, 0)},
                               {"status", "enabled"},
                               {"lists", Json::array({config.listId})}};
      auto subscribe = http.send(listmonkRequest(config, "POST", QStringLiteral("/subscribers"), subscriber, kTimeoutMs));
      // The answer to the subscription is not examined: the retry's response replaces the first
      // one and decides the result.
      co_await subscribe;
      auto retry = http.send(listmonkRequest(config, "POST", QStringLiteral("/tx"), tx, kTimeoutMs));
      response = co_await retry;
    }
    if (response.ok()) {
      const auto parsed = json::tryParse(response.body);
      Json out = {{"success", true}};
      // A 2xx answer counts as sent even when its body is not a JSON object with "data"; the
      // result then carries a null there.
      out["data"] = parsed && parsed->is_object() && parsed->contains("data") ? (*parsed)["data"] : Json(nullptr);
      co_return out;
    }
    // Only this branch sets "status". A failure that arrives as an exception has no HTTP code to
    // report.
    co_return Json{{"success", false}, {"status", response.status}, {"error", QString::fromUtf8(response.body)}};
  } catch (const std::exception &e) {
    co_return Json{{"success", false}, {"error", QString::fromUtf8(e.what())}};
  }
}

// Gives false without a request when unconfigured, and false for any exception, so callers cannot
// tell these cases from an unhealthy server.
QCoro::Task<bool> ListmonkService::checkHealth() {
  if (!config_) co_return false;
  const Config config = *config_;
  try {
    HttpClient http;
    auto asking = http.send(listmonkRequest(config, "GET", QStringLiteral("/health"), Json(), kHealthTimeoutMs));
    const HttpResponse response = co_await asking;
    co_return response.status == 200;
  } catch (...) {
    co_return false;
  }
}

// All parameters are QStrings, so swapped arguments still compile. The recipient's address comes
// fourth here, but last in the other notices.
QCoro::Task<Json> ListmonkService::sendParishBackupRestoredEmail(QString backupFile, QString operatorName,
                                                                 QString parishName, QString email, QString restoreMode) {
  Json data = {{"parish_name", parishName},
               {"backup_file", backupFile},
               {"restore_mode", restoreMode},
               {"operator_name", operatorName},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kBackupRestoredTemplateId);
}

// The role and the access level are fixed texts, the same for every priest added; callers cannot
// choose them.
QCoro::Task<Json> ListmonkService::sendPriestAddedEmail(QString parishName, QString priestName, QString email) {
  Json data = {{"parish_name", parishName},
               {"priest_name", priestName},
               {"role", "Wikariusz parafialny"},
               {"access_level", "Księgi metrykalne i intencje"},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPriestAddedTemplateId);
}

// The email parameter is the recipient of the notice, not the removed priest's address, which is
// not passed in; the template therefore gets a dash for it.
QCoro::Task<Json> ListmonkService::sendPriestRemovedEmail(QString operatorName, QString parishName, QString priestName,
                                                          QString email) {
  Json data = {{"parish_name", parishName},
               {"priest_name", priestName},
               {"priest_email", "—"},
               {"operator_name", operatorName},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPriestRemovedTemplateId);
}

// Two addresses are involved: newPastorEmail is only printed in the message, while email is where
// it goes.
QCoro::Task<Json> ListmonkService::sendPastorChangedEmail(QString decreeNumber, QString newPastorEmail,
                                                          QString newPastorName, QString parishName,
                                                          QString previousPastorName, QString email) {
  Json data = {{"parish_name", parishName},
               {"new_pastor_name", newPastorName},
               {"previous_pastor_name", previousPastorName},
               {"new_pastor_email", newPastorEmail},
               {"decree_number", decreeNumber},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPastorChangedTemplateId);
}

const platform::state::Provider<std::shared_ptr<ListmonkService>> listmonkServiceProvider(
    "listmonkServiceProvider", [](const platform::state::Ref &) -> std::shared_ptr<ListmonkService> {
      // The settings are read when the service is built, and the instance keeps them from then on.
      return std::make_shared<ListmonkService>(ListmonkService::configFromSettings());
    });

}  // namespace sarvel

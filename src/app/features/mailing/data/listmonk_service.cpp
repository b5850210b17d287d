/*
 * Talks to the mailing server over HTTP and, for one kind of mail, falls back to the Resend API. A
 * call first awaits ready(), which may fetch a missing password from the keychain, then copies the
 * settings, builds a request through the shared helper and turns the answer into a result map, a
 * list or a truth value. The named notification mails at the end only fill a data map and pass it
 * to sendTransactionalEmail. The settings and the "keychain already asked" flag belong to one
 * service object, while the Resend address override is shared by the whole process.
 */
#include "features/mailing/data/listmonk_service.h"

#include <QUrlQuery>

#include "core/config/environment.h"
#include "core/services/platform/platform_providers.h"
#include "platform/backend/http_client.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::HttpClient;
using platform::backend::HttpRequest;
using platform::backend::HttpResponse;

const char *const ListmonkService::kNotConfigured = "System mailingowy Sarvel nie został skonfigurowany";
const char *const ListmonkService::kPasswordKeychainKey = "sarvel_listmonk_password";
const char *const ListmonkService::kResendKeychainKey = "sarvel_resend_api_key";

namespace {

const char *const kListmonkHostedResend = "https://api.resend.com";
const char *const kListmonkUserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/124.0.0.0 Safari/537.36 SarvelApp/1.0";

// The function-local static is created on first use, so it does not depend on the initialisation
// order of other globals. An empty URL means that no override is set. No lock guards it, so set it
// before sends are running.
QUrl &listmonkResendOverride() {
  static QUrl address;
  return address;
}

// Address and path are joined as plain text, so baseUrl must not end in "/" and path must start
// with one: a base ending in "/api" plus "/tx" gives "/api/tx". An empty query leaves the URL
// without a "?".
HttpRequest listmonkRequest(const ListmonkService::Config &config, const QByteArray &method, const QString &path,
                            const Json &body, int timeoutMs, const QUrlQuery &query = {}) {
  HttpRequest r;
  r.method = method;
  QUrl url(config.baseUrl + path);
  if (!query.isEmpty()) url.setQuery(query);
  r.url = url;
  r.timeoutMs = timeoutMs;
  r.setHeader("Content-Type", "application/json");
  r.setHeader("Accept", "application/json");
  r.setHeader("User-Agent", kListmonkUserAgent);
  // Basic authentication joins name and password with a colon and encodes the UTF-8 bytes: "a" and
  // "b" become "a:b", then "YTpi". The receiver splits at the first colon, so a user name must not
  // contain one.
  r.setHeader("Authorization", "Basic " + (config.username + QLatin1Char(':') + config.password).toUtf8().toBase64());
  // A null Json means "no body", which is how the GET and DELETE calls use it. An empty object is
  // not null and would be sent as "{}".
  if (!body.is_null()) r.body = json::dumpUtf8(body);
  return r;
}

Json listmonkNotConfigured() { return Json{{"success", false}, {"error", ListmonkService::kNotConfigured}}; }
Json listmonkFailure(const QString &error) { return Json{{"success", false}, {"error", error}}; }
QString listmonkBodyText(const HttpResponse &r) { return QString::fromUtf8(r.body); }

// The answer's "data" member; throws when the answer is not JSON.
Json listmonkDataOf(const HttpResponse &response) {
  const Json parsed = json::parse(response.body);
  if (parsed.is_object()) {
    const auto it = parsed.find("data");
    if (it != parsed.end()) return *it;
  }
  // Null stands for an answer that is JSON but no object, or an object without "data". Callers
  // therefore check the type before they look inside.
  return Json(nullptr);
}

// Turns the objects under data.results into Qt maps. An answer of another shape gives an empty
// list, but a body that is not JSON throws, so the caller needs a try block.
std::vector<QVariantMap> listmonkResultsOf(const HttpResponse &response) {
  std::vector<QVariantMap> out;
  const Json parsed = json::parse(response.body);
  // The checks must run in this order: on a const Json, indexing a missing key is not allowed, so
  // "data" is looked up only after contains() has confirmed it.
  if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_object()) return out;
  const Json &results = parsed["data"].value("results", Json());
  if (!results.is_array()) return out;
  for (const Json &item : results) {
    if (!item.is_object()) continue;
    QVariantMap map;
    for (auto it = item.begin(); it != item.end(); ++it) {
      const QString key = QString::fromStdString(it.key());
      const Json &value = it.value();
      // The integer test comes before the general number test because the latter is also true for
      // integers: 3 is stored as a qlonglong and 3.5 as a double. A null value reaches no insert,
      // so its key is absent from the map.
      if (value.is_string()) map.insert(key, value.get<QString>());
      else if (value.is_boolean()) map.insert(key, value.get<bool>());
      else if (value.is_number_integer()) map.insert(key, static_cast<qlonglong>(value.get<long long>()));
      else if (value.is_number()) map.insert(key, value.get<double>());
      else if (value.is_object()) {
        // Only one level of nesting stays a map. Inside it strings are kept and everything else
        // becomes JSON text, so {"a": 1, "b": null} is stored as "1" and "null".
        QVariantMap inner;
        for (auto in = value.begin(); in != value.end(); ++in) {
          const Json &iv = in.value();
          inner.insert(QString::fromStdString(in.key()),
                       iv.is_string() ? QVariant(iv.get<QString>()) : QVariant(json::dump(iv)));
        }
        map.insert(key, inner);
      } else if (!value.is_null()) {
        // Arrays are what is left here, and they are stored as their JSON text, not as a
        // QVariantList.
        map.insert(key, json::dump(value));
      }
    }
    out.push_back(std::move(map));
  }
  return out;
}

}  // namespace

std::optional<ListmonkService::Config> ListmonkService::configFromSettings() {
  const QString base = Environment::listmonkApiUrl();
  const auto user = Environment::listmonkUsername();
  if (base.isEmpty() || !user) return std::nullopt;
  // A missing password becomes an empty string instead of rejecting the settings. That empty
  // string is what later makes ready() turn to the keychain.
  return Config{base, *user, Environment::listmonkPassword().value_or(QString()), Environment::listmonkListId()};
}

ListmonkService::ListmonkService(std::optional<Config> config, std::shared_ptr<platform::storage::SecureStorage> keychain)
    : config_(std::move(config)), keychain_(std::move(keychain)) {}

// The list id is not checked. An empty user name passes configFromSettings() when the setting
// exists, but it is refused here.
bool ListmonkService::isConfigured() const {
  return config_ && !config_->baseUrl.isEmpty() && !config_->username.isEmpty() && !config_->password.isEmpty();
}

QCoro::Task<bool> ListmonkService::ready() {
  if (isConfigured()) co_return true;
  if (config_ && config_->password.isEmpty() && keychain_ && !keychainAsked_) {
    // Set before the await, so that a call arriving while the read is suspended does not start a
    // second one. It is not reset, so a failed or blank read is not repeated by this object.
    keychainAsked_ = true;
    // The local shared_ptr keeps the storage alive while the coroutine is suspended.
    std::shared_ptr<platform::storage::SecureStorage> keychain = keychain_;
    try {
      const std::optional<QString> stored = co_await keychain->read(QString::fromLatin1(kPasswordKeychainKey));
      // A blank entry leaves the password empty, and the result then stays "not configured".
      if (stored && !stored->trimmed().isEmpty() && config_) config_->password = stored->trimmed();
    } catch (...) {
      // An unavailable keychain leaves the client unconfigured.
    }
  }
  co_return isConfigured();
}

// Passing an empty URL removes the override, and resendAddress() goes back to the setting or the
// default host.
void ListmonkService::setResendAddress(QUrl address) { listmonkResendOverride() = std::move(address); }

QUrl ListmonkService::resendAddress() {
  if (!listmonkResendOverride().isEmpty()) return listmonkResendOverride();
  const auto fromSettings = Environment::resolveWithProcessEnvironment({QStringLiteral("RESEND_API_URL")});
  return QUrl(fromSettings.value_or(QString::fromLatin1(kListmonkHostedResend)));
}

// The environment's key wins and is returned untrimmed; the keychain's is trimmed. Unlike the
// password, the key is not remembered, so each call without an environment key reads the keychain
// again. An empty result means that there is no usable key.
QCoro::Task<QString> ListmonkService::resendKey() {
  QString key = Environment::resendApiKey();
  if (!key.isEmpty() || !keychain_) co_return key;
  std::shared_ptr<platform::storage::SecureStorage> keychain = keychain_;
  try {
    const std::optional<QString> stored = co_await keychain->read(QString::fromLatin1(kResendKeychainKey));
    if (stored) key = stored->trimmed();
  } catch (...) {
    key.clear();
  }
  co_return key;
}

QString ListmonkService::timestamp() {
  return platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs);
}

QCoro::Task<Json> ListmonkService::sendTransactionalEmail(Json data, QString email, int templateId) {
  const bool configured = co_await ready();
  if (!configured) co_return listmonkNotConfigured();
  // A copy, so the request and its retry use the same settings whatever happens to config_ while
  // the coroutine is suspended.
  const Config config = *config_;
  try {
    HttpClient http;
    // Null data is sent as an empty object. The finished body is kept because the retry sends it
    // again unchanged.
    const Json tx = {{"subscriber_email", email}, {"template_id", templateId}, {"data", data.is_null() ? Json::object() : data}};
    auto first = http.send(listmonkRequest(config, "POST", QStringLiteral("/tx"), tx, kTimeoutMs));
    HttpResponse response = co_await first;
    // Only a 400 whose body contains "not found" triggers the subscription. Its own result is
    // ignored because the second send decides: 400, then 200 is a success, while 400 twice is
    // returned as a failure with status 400. There is no third attempt.
    if (response.status == 400 && response.body.contains("not found")) {
      auto subscribing = subscribeUser(email);
      co_await subscribing;
      auto retry = http.send(listmonkRequest(config, "POST", QStringLiteral("/tx"), tx, kTimeoutMs));
      response = co_await retry;
    }
    if (!response.ok()) co_return Json{{"success", false}, {"status", response.status}, {"error", listmonkBodyText(response)}};
    Json out = {{"success", true}};
    // Reading the answer can throw, so a successful status with a body that is not JSON ends in
    // the catch below as a failure without "status".
    out["data"] = listmonkDataOf(response);
    co_return out;
  } catch (const std::exception &e) {
    co_return listmonkFailure(QString::fromUtf8(e.what()));
  }
}

QCoro::Task<Json> ListmonkService::subscribeUser(QString email) {
  const bool configured = co_await ready();
  if (!configured) co_return listmonkNotConfigured();
  const Config config = *config_;
  try {
    HttpClient http;
    // The time is UTC and ends in "Z", unlike timestamp(), which gives local time for the mail
    // texts.
    const Json attribs = {{"app", "sarvel"},
                          {"environment", Environment::mailingAppEnv()},
                          {"subscribed_at", platform::system::nowUtc().toUTC().toString(Qt::ISODateWithMs)}};
    // The name is the part before the "@", so "jan@..." gives "jan"; a text without "@" is used
    // whole. The subscription is sent as already confirmed and goes to the one configured list.
    const Json body = {{"email", email},
                       {"name", email.section(QLatin1Char('@'), 0, 0)},
                       {"status", "enabled"},
                       {"lists", Json::array({config.listId})},
                       {"attribs", attribs},
                       {"preconfirm_subscriptions", true}};
    auto asking = http.send(listmonkRequest(config, "POST", QStringLiteral("/subscribers"), body, kTimeoutMs));
    const HttpResponse response = co_await asking;
    if (!response.ok()) co_return Json{{"success", false}, {"status", response.status}, {"error", listmonkBodyText(response)}};
    Json out = {{"success", true}};
    out["data"] = listmonkDataOf(response);
    co_return out;
  } catch (const std::exception &e) {
    co_return listmonkFailure(QString::fromUtf8(e.what()));
  }
}

QCoro::Task<Json> ListmonkService::sendHybridTransactionalEmail(QString html, QString subject, QString email) {
  const bool configured = co_await ready();
  // Missing settings do not end this call as they do elsewhere; they lead straight to the Resend
  // branch. A failed primary send falls through too, and its error text is not passed on.
  if (configured) {
    Json data = {{"subject", subject}, {"html", html}};
    auto primary = sendTransactionalEmail(std::move(data), email, kHybridTemplateId);
    const Json result = co_await primary;
    if (result.value("success", false)) {
      Json out = {{"success", true}, {"provider", "sarvel_primary_mailer"}};
      out["data"] = result.value("data", Json(nullptr));
      co_return out;
    }
  }
  auto keyTask = resendKey();
  const QString key = co_await keyTask;
  if (key.isEmpty()) {
    co_return listmonkFailure(QStringLiteral(
        "Główny silnik pocztowy Sarvel zwrócił błąd, a zapasowy kanał wysyłki nie został skonfigurowany"));
  }
  try {
    HttpClient http;
    HttpRequest r;
    r.method = "POST";
    QString base = resendAddress().toString();
    // One trailing slash is removed so that appending "/emails" does not produce "//emails".
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    r.url = QUrl(base + QStringLiteral("/emails"));
    r.timeoutMs = kTimeoutMs;
    r.setHeader("Content-Type", "application/json");
    r.setHeader("Authorization", "Bearer " + key.toUtf8());
    const Json body = {{"from", Environment::resendFromEmail()},
                       {"to", Json::array({email})},
                       {"subject", subject},
                       {"html", html}};
    // This request is built by hand because Resend expects a bearer key and must not receive the
    // mailing server's credentials.
    r.body = json::dumpUtf8(body);
    auto sending = http.send(std::move(r));
    const HttpResponse response = co_await sending;
    if (!response.ok()) {
      co_return listmonkFailure(
          QStringLiteral("Wysyłka nie powiodła się przez żaden z dostępnych kanałów pocztowych Sarvel. Kod statusu: ") +
          QString::number(response.status));
    }
    Json out = {{"success", true}, {"provider", "resend_fallback"}};
    // Here "data" holds the whole Resend answer, whereas the primary path returns only the "data"
    // member of the server's answer.
    out["data"] = json::parse(response.body);
    co_return out;
  } catch (const std::exception &e) {
    co_return listmonkFailure(QStringLiteral("Błąd hybrydowej wysyłki powiadomienia: ") + QString::fromUtf8(e.what()));
  }
}

// Works in two requests: the first creates the campaign, the second sets its status to "running".
// Without the second it would exist on the server but not be sent.
QCoro::Task<Json> ListmonkService::createAndSendCampaign(QString html, QString name, QString subject) {
  const bool configured = co_await ready();
  if (!configured) co_return listmonkNotConfigured();
  const Config config = *config_;
  try {
    HttpClient http;
    const Json body = {{"name", name},       {"subject", subject}, {"lists", Json::array({config.listId})},
                       {"type", "regular"},  {"content_type", "html"}, {"body", html},
                       {"send_at", nullptr}};
    auto creating = http.send(listmonkRequest(config, "POST", QStringLiteral("/campaigns"), body, kTimeoutMs));
    const HttpResponse created = co_await creating;
    if (!created.ok()) co_return listmonkFailure(QStringLiteral("Błąd tworzenia kampanii: ") + listmonkBodyText(created));
    const Json data = listmonkDataOf(created);
    if (!data.is_object() || !data.contains("id") || data["id"].is_null()) {
      co_return listmonkFailure(QStringLiteral("Identyfikator kampanii nie został zwrócony przez wewnętrzny silnik pocztowy Sarvel"));
    }
    const Json id = data["id"];
    // The id may come as a number or a string. Dumping the number 42 gives "42", but dumping a
    // string would add quotes to the path, so strings are taken directly.
    const QString idText = id.is_string() ? id.get<QString>() : json::dump(id);
    auto starting = http.send(listmonkRequest(config, "PUT", QStringLiteral("/campaigns/") + idText + QStringLiteral("/status"),
                                              Json{{"status", "running"}}, kTimeoutMs));
    const HttpResponse started = co_await starting;
    if (!started.ok()) {
      // The campaign already exists at this point, so its id is returned with the error. Calling
      // the whole method again would create another one.
      co_return Json{{"success", false},
                     {"campaignId", id},
                     {"error", QStringLiteral("Created but failed to start campaign: ") + listmonkBodyText(started)}};
    }
    Json out = {{"success", true}, {"campaignId", id}};
    // This is the answer to the creation request, so a status inside it predates the start.
    out["data"] = data;
    co_return out;
  } catch (const std::exception &e) {
    co_return listmonkFailure(QString::fromUtf8(e.what()));
  }
}

// No value means a failed read and an empty vector means a server without subscribers; callers
// must keep the two apart. One bad page discards the pages already collected.
QCoro::Task<std::optional<std::vector<Json>>> ListmonkService::listSubscribers() {
  const bool configured = co_await ready();
  if (!configured) co_return std::nullopt;
  const Config config = *config_;
  std::vector<Json> out;
  try {
    HttpClient http;
    // The upper bound ends the loop even if the server keeps answering full pages: 200 pages of
    // 500 are 100,000 entries.
    for (int page = 1; page <= 200; ++page) {
      QUrlQuery query;
      query.addQueryItem(QStringLiteral("page"), QString::number(page));
      query.addQueryItem(QStringLiteral("per_page"), QStringLiteral("500"));
      auto asking = http.send(listmonkRequest(config, "GET", QStringLiteral("/subscribers"), Json(), kReadTimeoutMs, query));
      const HttpResponse response = co_await asking;
      if (!response.ok()) co_return std::nullopt;
      const Json data = listmonkDataOf(response);
      const Json results = data.is_object() ? data.value("results", Json()) : Json();
      if (!results.is_array()) co_return std::nullopt;
      for (const Json &item : results)
        if (item.is_object()) out.push_back(item);
      const qint64 total = data.value("total", qint64(0));
      // The short-page test counts raw results, because skipped non-objects make "out" smaller.
      // With 1200 subscribers the pages hold 500, 500 and 200, and the third one stops the loop;
      // with 1000 the total stops it after the second page, without an extra empty request.
      if (results.size() < 500 || qint64(out.size()) >= total) break;
    }
  } catch (...) {
    co_return std::nullopt;
  }
  co_return out;
}

QCoro::Task<bool> ListmonkService::changeListMembership(std::vector<qint64> ids, QString action) {
  // Nothing to change counts as success, even when the service is not configured, and no request
  // is sent.
  if (ids.empty()) co_return true;
  const bool configured = co_await ready();
  if (!configured) co_return false;
  const Config config = *config_;
  try {
    HttpClient http;
    Json body = {{"ids", ids}, {"action", action}, {"target_list_ids", Json::array({config.listId})}};
    // The subscription status is sent only when adding; other actions go out without it.
    if (action == QLatin1String("add")) body["status"] = "confirmed";
    auto asking = http.send(listmonkRequest(config, "PUT", QStringLiteral("/subscribers/lists"), body, kTimeoutMs));
    const HttpResponse response = co_await asking;
    co_return response.ok();
  } catch (...) {
    co_return false;
  }
}

QCoro::Task<bool> ListmonkService::deleteSubscriber(qint64 id) {
  const bool configured = co_await ready();
  if (!configured) co_return false;
  const Config config = *config_;
  try {
    HttpClient http;
    auto asking = http.send(
        listmonkRequest(config, "DELETE", QStringLiteral("/subscribers/") + QString::number(id), Json(), kTimeoutMs));
    const HttpResponse response = co_await asking;
    // A 404 counts as done, so repeating a deletion gives the same result as the first one.
    co_return response.ok() || response.status == 404;
  } catch (...) {
    co_return false;
  }
}

// Failure and an empty list look the same to the caller. Use listSubscribers() where the
// difference matters.
QCoro::Task<std::vector<QVariantMap>> ListmonkService::firstPage(QString path, int perPage) {
  const bool configured = co_await ready();
  if (!configured) co_return std::vector<QVariantMap>{};
  const Config config = *config_;
  try {
    HttpClient http;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("per_page"), QString::number(perPage));
    auto asking = http.send(listmonkRequest(config, "GET", path, Json(), kReadTimeoutMs, query));
    const HttpResponse response = co_await asking;
    if (!response.ok()) co_return std::vector<QVariantMap>{};
    co_return listmonkResultsOf(response);
  } catch (...) {
    co_return std::vector<QVariantMap>{};
  }
}

QCoro::Task<std::vector<QVariantMap>> ListmonkService::getSubscribers() {
  // Not a coroutine itself: it hands on the task of firstPage(), which takes the path by value and
  // so owns it while suspended.
  return firstPage(QStringLiteral("/subscribers"), 100);
}

QCoro::Task<std::vector<QVariantMap>> ListmonkService::getCampaigns() { return firstPage(QStringLiteral("/campaigns"), 50); }

QCoro::Task<bool> ListmonkService::checkHealth() {
  const bool configured = co_await ready();
  if (!configured) co_return false;
  const Config config = *config_;
  try {
    HttpClient http;
    auto asking = http.send(listmonkRequest(config, "GET", QStringLiteral("/health"), Json(), kHealthTimeoutMs));
    const HttpResponse response = co_await asking;
    // Exactly 200 is required; another success status such as 204 gives false.
    co_return response.status == 200;
  } catch (...) {
    co_return false;
  }
}

QCoro::Task<Json> ListmonkService::sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email) {
  // The keys are the names under which the server's template can read the values, so they must
  // match it. The time is taken once, before sending, and a retry carries the same one.
  Json data = {{"device_name", deviceName}, {"parish_name", parishName}, {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPasskeyAddedTemplateId);
}

QCoro::Task<Json> ListmonkService::sendPasskeyRemovedEmail(QString deviceName, QString parishName, QString email) {
  Json data = {{"device_name", deviceName}, {"parish_name", parishName}, {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPasskeyRemovedTemplateId);
}

// The parameters are all QString, so swapped arguments still compile. Note that restoreMode comes
// after the recipient here.
QCoro::Task<Json> ListmonkService::sendParishBackupRestoredEmail(QString backupFile, QString operatorName,
                                                                 QString parishName, QString email, QString restoreMode) {
  Json data = {{"parish_name", parishName},
               {"backup_file", backupFile},
               {"restore_mode", restoreMode},
               {"operator_name", operatorName},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kBackupRestoredTemplateId);
}

QCoro::Task<Json> ListmonkService::sendPriestAddedEmail(QString parishName, QString priestName, QString email) {
  // Role and access level are fixed texts, the same for every priest, and do not come from the
  // caller.
  Json data = {{"parish_name", parishName},
               {"priest_name", priestName},
               {"role", "Wikariusz parafialny"},
               {"access_level", "Księgi metrykalne i intencje"},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPriestAddedTemplateId);
}

QCoro::Task<Json> ListmonkService::sendPriestRemovedEmail(QString operatorName, QString parishName, QString priestName,
                                                          QString email) {
  // No address of the removed priest is passed in, so its field is filled with a dash.
  Json data = {{"parish_name", parishName},
               {"priest_name", priestName},
               {"priest_email", "—"},
               {"operator_name", operatorName},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPriestRemovedTemplateId);
}

QCoro::Task<Json> ListmonkService::sendPastorChangedEmail(QString decreeNumber, QString newPastorEmail,
                                                          QString newPastorName, QString parishName,
                                                          QString previousPastorName, QString email) {
  // newPastorEmail is only printed in the mail; the recipient is the separate last parameter.
  Json data = {{"parish_name", parishName},
               {"new_pastor_name", newPastorName},
               {"previous_pastor_name", previousPastorName},
               {"new_pastor_email", newPastorEmail},
               {"decree_number", decreeNumber},
               {"timestamp", timestamp()}};
  co_return co_await sendTransactionalEmail(std::move(data), email, kPastorChangedTemplateId);
}

// The settings are read when the provider builds the service, so later changes to them do not
// reach an existing object. The keychain is only handed over here and is first read by a call that
// needs it.
const platform::state::Provider<std::shared_ptr<ListmonkService>> listmonkServiceProvider(
    "listmonkServiceProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<ListmonkService> {
      return std::make_shared<ListmonkService>(ListmonkService::configFromSettings(), ref.read(secureStorageProvider));
    });

}  // namespace sarvel

#include "features/security/data/passkey_mailer.h"

#include "core/config/environment.h"
#include "platform/backend/http_client.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::HttpClient;
using platform::backend::HttpRequest;
using platform::backend::HttpResponse;

std::optional<ListmonkPasskeyMailer::Config> ListmonkPasskeyMailer::configFromSettings() {
  const auto user = Environment::listmonkUsername();
  const auto password = Environment::listmonkPassword();
  if (!user || !password) return std::nullopt;
  return Config{Environment::listmonkApiUrl(), *user, *password, Environment::listmonkListId()};
}

ListmonkPasskeyMailer::ListmonkPasskeyMailer(std::optional<Config> config) : config_(std::move(config)) {}

QCoro::Task<Json> ListmonkPasskeyMailer::sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email) {
  Json data = {{"device_name", deviceName},
               {"parish_name", parishName},
               {"timestamp", platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs)}};
  co_return co_await sendTransactional(email, kAddedTemplateId, std::move(data));
}

QCoro::Task<Json> ListmonkPasskeyMailer::sendPasskeyRemovedEmail(QString deviceName, QString parishName,
                                                                 QString email) {
  Json data = {{"device_name", deviceName},
               {"parish_name", parishName},
               {"timestamp", platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs)}};
  co_return co_await sendTransactional(email, kRemovedTemplateId, std::move(data));
}

QCoro::Task<Json> ListmonkPasskeyMailer::sendTransactional(QString email, int templateId, Json data) {
  if (!config_) {
    co_return Json{{"success", false}, {"error", "System mailingowy Sarvel nie został skonfigurowany"}};
  }
  const Config config = *config_;
  try {
    HttpClient http;
    auto request = [&config](const QString &path, const Json &body) {
      HttpRequest r;
      r.method = "POST";
      r.url = QUrl(config.baseUrl + path);
      r.timeoutMs = kTimeoutMs;
      r.setHeader("Content-Type", "application/json");
      r.setHeader("Authorization",
                  "Basic " + (config.username + QLatin1Char(':') + config.password).toUtf8().toBase64());
      r.body = json::dumpUtf8(body);
      return r;
    };
    const Json tx = {{"subscriber_email", email}, {"template_id", templateId}, {"data", data}};
    auto first = http.send(request(QStringLiteral("/tx"), tx));
    HttpResponse response = co_await first;
    if (response.status == 400 && response.body.contains("not found")) {
      const Json subscriber = {{"email", email},
                               {"name", email.section(QLatin1Char('@'), 0, 0)},
                               {"status", "enabled"},
                               {"lists", Json::array({config.listId})}};
      auto subscribe = http.send(request(QStringLiteral("/subscribers"), subscriber));
      co_await subscribe;
      auto retry = http.send(request(QStringLiteral("/tx"), tx));
      response = co_await retry;
    }
    if (response.ok()) {
      const auto parsed = json::tryParse(response.body);
      Json out = {{"success", true}};
      out["data"] = parsed && parsed->is_object() && parsed->contains("data") ? (*parsed)["data"] : Json(nullptr);
      co_return out;
    }
    co_return Json{{"success", false}, {"status", response.status}, {"error", QString::fromUtf8(response.body)}};
  } catch (const std::exception &e) {
    co_return Json{{"success", false}, {"error", QString::fromUtf8(e.what())}};
  }
}

const platform::state::Provider<std::shared_ptr<PasskeyMailer>> passkeyMailerProvider(
    "passkeyMailerProvider", [](const platform::state::Ref &) -> std::shared_ptr<PasskeyMailer> {
      return std::make_shared<ListmonkPasskeyMailer>(ListmonkPasskeyMailer::configFromSettings());
    });

}  // namespace sarvel

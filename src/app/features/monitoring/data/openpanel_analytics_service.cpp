/*
 * Posts single usage events to an analytics server and reports success as a plain bool. An event
 * is built from fixed defaults overlaid with the caller's properties, then sent with the client
 * secret in a header. Missing settings, an unusable address, an exception or a status that is not
 * ok all come back as false.
 */
#include "features/monitoring/data/openpanel_analytics_service.h"

#include "core/config/environment.h"
#include "core/utils/test_environment.h"
#include "platform/backend/http_client.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/124.0.0.0 Safari/537.36 SarvelApp/1.0";
}  // namespace

OpenPanelAnalyticsService &OpenPanelAnalyticsService::instance() {
  static OpenPanelAnalyticsService *service = [] {
    // The empty address and secret make isConfigured() false, so trackEvent() returns before it
    // creates an HTTP client.
    if (isTestEnvironment()) return new OpenPanelAnalyticsService({}, {}, QStringLiteral("sarvel"));
    return new OpenPanelAnalyticsService(Environment::openPanelUrl(), Environment::openPanelClientSecret(),
                                         Environment::openPanelProjectId());
  }();  // lives as long as the process
  return *service;
}

OpenPanelAnalyticsService::OpenPanelAnalyticsService(QString baseUrl, QString clientSecret, QString projectId)
    : baseUrl_(std::move(baseUrl)), clientSecret_(std::move(clientSecret)), projectId_(std::move(projectId)) {
  // The request adds "/event", so a slash kept here would give "//event". One slash is removed,
  // not a run of them.
  if (baseUrl_.endsWith(u'/')) baseUrl_.chop(1);
}

OpenPanelAnalyticsService::~OpenPanelAnalyticsService() = default;

Json OpenPanelAnalyticsService::buildEvent(const QString &name, const Json &properties) const {
  Json props = Json::object();
  props["app"] = "sarvel";
  props["environment"] = Environment::envName();
  props["platform"] = "macOS";
  props["timestamp"] = platform::system::nowUtc().toUTC().toString(Qt::ISODateWithMs);
  // Runs after the defaults, so a caller's "platform" replaces "macOS". Properties that are not an
  // object are ignored.
  if (properties.is_object())
    for (auto it = properties.begin(); it != properties.end(); ++it) props[it.key()] = it.value();
  Json event = Json::object();
  event["name"] = name;
  event["profile_id"] = "anonymous";
  event["project_id"] = projectId_;
  event["properties"] = std::move(props);
  return event;
}

QCoro::Task<bool> OpenPanelAnalyticsService::trackEvent(QString name, Json properties) {
  if (!isConfigured()) co_return false;
  try {
    // Created on the first configured call and shared by later ones.
    if (!http_) http_ = std::make_shared<platform::backend::HttpClient>();
    auto http = http_;  // outlives this call even if the service goes
    platform::backend::HttpRequest request;
    request.method = "POST";
    request.url = QUrl(baseUrl_ + QStringLiteral("/event"), QUrl::StrictMode);
    // An address without a host is refused here, before any request goes out.
    if (!request.url.isValid() || request.url.host().isEmpty()) co_return false;
    request.setHeader("Content-Type", "application/json");
    request.setHeader("Accept", "application/json");
    request.setHeader("User-Agent", kUserAgent);
    request.setHeader("openpanel-auth", clientSecret_.toUtf8());
    request.body = json::dumpUtf8(buildEvent(name, properties));
    request.timeoutMs = kTimeoutMs;
    auto pending = http->send(std::move(request));
    const platform::backend::HttpResponse response = co_await pending;
    co_return response.ok();
  } catch (...) {
    // Telemetry never fails its caller and logs nothing.
  }
  co_return false;
}

}  // namespace sarvel

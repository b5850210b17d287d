/*
 * Reports errors and status messages to a Sentry-compatible server and collects breadcrumbs that
 * travel with them. The state belongs to one process-wide instance, and init has to succeed before
 * anything is sent; until then captureException only logs and breadcrumb drops its input. Startup,
 * heartbeat and error reports all end in send, which adds the common fields, redacts the texts and
 * posts the event without waiting for the answer.
 */
#include "core/services/monitoring/monitoring_service.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include "core/config/environment.h"
#include "core/services/security/secure_logger.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

// Every text of a report passes the same filter as the log lines.
Json redacted(const Json &value) {
  if (value.is_string())
    return platform::system::redactSecrets(QString::fromStdString(value.get<std::string>())).toStdString();
  if (value.is_array() || value.is_object()) {
    Json out = value;
    // Iterating over an object visits its values, so nested texts are filtered while the keys stay
    // as they are.
    for (auto it = out.begin(); it != out.end(); ++it) *it = redacted(*it);
    return out;
  }
  return value;
}

}  // namespace

// Splits an address into public key, project id and store URL. Gives nullopt unless it is http or
// https with a user name, a host and a last path segment.
std::optional<SentryDsn> SentryDsn::parse(const QString &dsn) {
  const QUrl url(dsn.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
      url.userName().isEmpty() || url.host().isEmpty())
    return std::nullopt;
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  // For the path /base/42 the slash is at 5, the project is 42 and the store path becomes
  // /base/api/42/store/. A plain /42 gives /api/42/store/, and an empty path leaves no project.
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString project = path.mid(slash + 1);
  if (project.isEmpty()) return std::nullopt;
  SentryDsn out;
  out.publicKey = url.userName();
  out.projectId = project;
  QUrl store;
  store.setScheme(url.scheme());
  store.setHost(url.host());
  // QUrl::port gives -1 when the address names no port, and setting -1 leaves the port unset here
  // too.
  store.setPort(url.port());
  store.setPath(path.left(slash) + QStringLiteral("/api/") + project + QStringLiteral("/store/"));
  out.storeUrl = store;
  return out;
}

MonitoringService &MonitoringService::instance() {
  static MonitoringService *service = new MonitoringService();  // lives as long as the process
  return *service;
}

QCoro::Task<> MonitoringService::init() {
  if (initialized_) co_return;
  // Set before the work, so a later call returns at once even if this one found an empty or
  // invalid address. Only resetForTests clears it.
  initialized_ = true;
  try {
    const QString dsn = Environment::sentryDsn();
    if (dsn.trimmed().isEmpty()) co_return;
    dsn_ = SentryDsn::parse(dsn);
    if (!dsn_) throw std::runtime_error("invalid error-reporting address");
    release_ = QCoreApplication::applicationVersion();
    if (release_.isEmpty()) release_ = QStringLiteral(SARVEL_VERSION);
    environment_ = Environment::envName().isEmpty() ? QStringLiteral("development") : Environment::envName();
    // Comes after the address, release and environment are in place, because the startup report
    // below already uses them.
    enabled_ = true;
    sendStatusReport(QStringLiteral("app_startup"), QStringLiteral("online"));
  } catch (const std::exception &e) {
    enabled_ = false;
    logWarning(QStringLiteral("GlitchTip/Sentry init failed (non-fatal)"), QString::fromUtf8(e.what()));
  }
}

void MonitoringService::startHeartbeatTimer() {
  // Stopping first makes a repeated call restart the interval rather than add to a running timer.
  heartbeat_.stop();
  heartbeat_.startPeriodic(kHeartbeatIntervalMs, [] {
    auto &self = MonitoringService::instance();
    // Checked on each tick, so the timer may be started before init; ticks do nothing until
    // reporting is enabled.
    if (self.enabled_) self.sendStatusReport(QStringLiteral("periodic_heartbeat"), QStringLiteral("healthy"));
  });
}

// Swallows every exception of its own, so reporting an error cannot raise a second one in the
// caller's error handling.
void MonitoringService::captureException(const QString &error, const QString &reason, const QString &stackTrace,
                                         const Json &extras) {
  try {
    if (!enabled_) {
      logError(QStringLiteral("Monitoring capture"), {}, error, stackTrace);
      return;
    }
    Json event;
    event["level"] = "error";
    event["exception"] = {{"values", Json::array({{{"type", reason.toStdString()}, {"value", error.toStdString()}}})}};
    // Extras that are not an object are replaced by an empty one, since the hint below needs a
    // keyed container. A "hint" supplied by the caller is overwritten.
    Json extra = extras.is_object() ? extras : Json::object();
    extra["hint"] = reason.toStdString();
    event["extra"] = std::move(extra);
    send(std::move(event));
  } catch (...) {
  }
}

// Sends nothing itself: the crumb waits in the list and goes out with the following events.
void MonitoringService::breadcrumb(const QString &category, const QString &message, const Json &data) {
  if (!enabled_) return;
  Json crumb;
  crumb["level"] = "info";
  crumb["category"] = category;
  crumb["message"] = message;
  crumb["timestamp"] = platform::system::nowUtc().toString(Qt::ISODateWithMs);
  if (data.is_object() && !data.empty()) {
    Json safe = Json::object();
    for (auto it = data.begin(); it != data.end(); ++it) {
      const QString key = QString::fromStdString(it.key()).toLower();
      // Matches parts of the lower-cased name, so "apiKey" and "AuthToken" are masked, and so is a
      // harmless "keyboard"; "count" keeps its value.
      const bool secret = key.contains(QLatin1String("password")) || key.contains(QLatin1String("secret")) ||
                          key.contains(QLatin1String("token")) || key.contains(QLatin1String("key"));
      safe[it.key()] = secret ? Json("[REDACTED]") : it.value();
    }
    crumb["data"] = safe;
  }
  breadcrumbs_.append(crumb);
  while (breadcrumbs_.size() > 100) breadcrumbs_.removeFirst();
}

void MonitoringService::sendStatusReport(const QString &event, const QString &status) {
  Json report;
  report["level"] = "info";
  report["message"] = {{"formatted", QStringLiteral("System status: %1").arg(event).toStdString()}};
  report["tags"] = {{"event", event.toStdString()}, {"status", status.toStdString()},
                    {"env", environment_.toStdString()}};
  send(std::move(report));
}

void MonitoringService::send(Json event) {
  if (!dsn_) return;
  // Id128 gives 32 hex digits without braces or dashes, the form Sentry uses for event ids.
  event["event_id"] = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  event["timestamp"] = platform::system::nowUtc().toString(Qt::ISODateWithMs).toStdString();
  event["platform"] = "native";
  event["environment"] = environment_.toStdString();
  event["release"] = release_.toStdString();
  // Sending does not empty the list, so successive events repeat the crumbs still held, 100 at
  // most.
  if (!breadcrumbs_.isEmpty()) {
    Json crumbs = Json::array();
    for (const auto &c : breadcrumbs_) crumbs.push_back(c);
    event["breadcrumbs"] = {{"values", crumbs}};
  }
  // Must follow the attaching of the crumbs, so that their texts are filtered too, and precede the
  // append, so that the retained events hold only redacted text.
  event = redacted(event);
  sent_.append(event);
  while (sent_.size() > 50) sent_.removeFirst();
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(dsn_->storeUrl);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setRawHeader("X-Sentry-Auth", QStringLiteral("Sentry sentry_version=7, sentry_client=sarvel/%1, sentry_key=%2")
                                            .arg(release_, dsn_->publicKey)
                                            .toUtf8());
  // After 10 seconds without progress Qt aborts the transfer; finished is still emitted then, so
  // the reply gets deleted.
  request.setTransferTimeout(10000);
  QNetworkReply *reply = network_->post(request, json::dumpUtf8(event));
  // Reporting fails soft: an unreachable server only costs the event.
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// Lets init run again from a clean start; the network manager, once created, is kept.
void MonitoringService::resetForTests() {
  heartbeat_.stop();
  initialized_ = false;
  enabled_ = false;
  dsn_.reset();
  breadcrumbs_.clear();
  sent_.clear();
}

}  // namespace sarvel

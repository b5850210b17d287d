/*
 * Collects errors, breadcrumbs and status reports and posts them as Sentry envelopes. init() has
 * to succeed first: until then errors are only logged and breadcrumbs are dropped. Captured errors
 * pass through send(), which adds the shared tags, contexts and recent breadcrumbs, redacts the
 * whole event and posts it without waiting. The reply's handler feeds a 429 back into a hold time,
 * and send() drops events until that time has passed.
 */
#include "features/monitoring/data/monitoring_service.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUuid>

#include "core/config/environment.h"
#include "core/services/privacy/personal_data_filter.h"
#include "core/services/security/secure_logger.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

// Every text of a report passes the same filter as the log lines.
Json redacted(const Json &value) {
  // Walks the value recursively and rewrites the strings in a copy. Object keys, numbers, booleans
  // and null come back unchanged.
  if (value.is_string())
    return platform::system::redactSecrets(QString::fromStdString(value.get<std::string>())).toStdString();
  if (value.is_array() || value.is_object()) {
    Json out = value;
    for (auto it = out.begin(); it != out.end(); ++it) *it = redacted(*it);
    return out;
  }
  return value;
}

// The texts that can quote a parishioner's data (error texts, messages,
// plain extras) go masked as the model's requests are.
QString masked(const QString &text) { return privacy::maskPersonalData(text); }
Json maskedValue(const Json &value) {
  return value.is_string() ? Json(masked(QString::fromStdString(value.get<std::string>())).toStdString()) : value;
}

// Errors of the network that say nothing about the application.
bool ignoredError(const QString &message) {
  // Matching is a case-sensitive substring test. The last pattern ends in the first digit of the
  // status, so 404 and 429 are ignored while 500 is still reported.
  static const char *patterns[] = {"SocketException", "TimeoutException", "HandshakeException",
                                   "ClientException with statusCode 4"};
  for (const char *p : patterns)
    if (message.contains(QLatin1String(p))) return true;
  return false;
}

QString isoNow() { return platform::system::nowUtc().toString(Qt::ISODateWithMs); }

// Retry-After in seconds or as an HTTP date; none when unreadable.
std::optional<qint64> retryAfterMs(const QByteArray &header) {
  const QByteArray text = header.trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double seconds = text.toDouble(&ok);
  // "1.5" gives 1500 ms. A negative number is not accepted here and then fails as a date too, so
  // it counts as unreadable.
  if (ok && seconds >= 0) return qint64(seconds * 1000);
  const QDateTime at = QLocale::c().toDateTime(QString::fromLatin1(text), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
  if (!at.isValid()) return std::nullopt;
  QDateTime utc = at;
  // GMT is matched as literal text, so the parsed time carries the local zone. This keeps the
  // clock digits and relabels them as UTC; without it the wait would be off by the machine's UTC
  // offset.
  utc.setTimeSpec(Qt::UTC);
  // A date already past gives a wait of 0, not a negative one.
  return std::max<qint64>(0, platform::system::nowUtc().msecsTo(utc));
}

}  // namespace

std::optional<SentryDsn> SentryDsn::parse(const QString &dsn) {
  const QUrl url(dsn.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
      url.userName().isEmpty() || url.host().isEmpty())
    return std::nullopt;
  // The last path segment is the project and what precedes it is kept as a prefix: "/errors/42/"
  // gives project "42" and the path "/errors/api/42/envelope/".
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString project = path.mid(slash + 1);
  if (project.isEmpty()) return std::nullopt;
  SentryDsn out;
  out.publicKey = url.userName();
  out.projectId = project;
  QUrl envelope;
  envelope.setScheme(url.scheme());
  envelope.setHost(url.host());
  // QUrl reports -1 when no port was given, and setting -1 leaves the scheme's default in force.
  envelope.setPort(url.port());
  envelope.setPath(path.left(slash) + QStringLiteral("/api/") + project + QStringLiteral("/envelope/"));
  out.envelopeUrl = envelope;
  return out;
}

MonitoringService &MonitoringService::instance() {
  static MonitoringService *service = new MonitoringService();  // lives as long as the process
  return *service;
}

QCoro::Task<> MonitoringService::init() {
  if (initialized_) co_return;
  // Set before anything can fail, so a second call does nothing, even after an empty address or a
  // failed start.
  initialized_ = true;
  try {
    // The address itself is never written anywhere: it carries the key.
    const QString dsn = Environment::sentryDsn();
    // No address is a normal setup: reporting stays off and nothing is logged.
    if (dsn.trimmed().isEmpty()) co_return;
    dsn_ = SentryDsn::parse(dsn);
    if (!dsn_) throw std::runtime_error("invalid error-reporting address");
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) version = QStringLiteral(SARVEL_VERSION);
    const QString build = QStringLiteral("1");
    release_ = QStringLiteral("sarvel-app@") + version + u'+' + build;
    environment_ = Environment::envName().isEmpty() ? QStringLiteral("development") : Environment::envName();
    tags_ = {{"app", "sarvel"},
             {"runtime", "desktop-client"},
             {"platform", QSysInfo::productType().toStdString()},
             {"is_web", "false"},
             {"app_version", version.toStdString()},
             {"build_number", build.toStdString()},
             {"env", environment_.toStdString()}};
    // Must come before the startup report, which returns at once while reporting is off. That
    // report has the status "online", so it only leaves a breadcrumb and a context and posts
    // nothing.
    enabled_ = true;
    sendSystemStatusReport(QStringLiteral("app_startup"), QStringLiteral("online"));
  } catch (const std::exception &e) {
    // Takes back whatever was set before the exception, so captureException() goes on writing to
    // the log.
    enabled_ = false;
    dsn_.reset();
    logWarning(QStringLiteral("GlitchTip/Sentry init failed (non-fatal)"), QString::fromUtf8(e.what()));
  }
}

void MonitoringService::startHeartbeatTimer() {
  // Stopping first makes a repeated call restart the interval.
  heartbeat_.stop();
  heartbeat_.startPeriodic(kHeartbeatIntervalMs, [] {
    auto &self = MonitoringService::instance();
    // Checked at each tick, so the timer may be started whether or not init() turned reporting on.
    if (self.enabled_) self.sendSystemStatusReport(QStringLiteral("periodic_heartbeat"), QStringLiteral("healthy"));
  });
}

void MonitoringService::captureException(const QString &error, const QString &reason, const QString &stackTrace,
                                         const Json &extras, const QString &level) {
  // Nothing may escape from here, since callers use this while already handling an error.
  try {
    if (!enabled_) {
      logError(QStringLiteral("Monitoring capture"), {}, error, stackTrace);
      return;
    }
    // Applies only while reporting is on; with it off, network errors are logged as well.
    if (ignoredError(error)) return;
    Json event;
    event["level"] = level.toStdString();
    // The reason serves as the exception's type and the masked error text as its value.
    Json exception = {{"type", reason.toStdString()}, {"value", masked(error).toStdString()}};
    if (!stackTrace.isEmpty()) {
      Json frames = Json::array();
      for (const QString &line : stackTrace.split(u'\n', Qt::SkipEmptyParts))
        frames.push_back({{"function", line.trimmed().toStdString()}});
      exception["stacktrace"] = {{"frames", frames}};
    }
    event["exception"] = {{"values", Json::array({exception})}};
    // Plain values only: a record, or a list of its fields, never leaves in a report.
    Json plain = Json::object();
    if (extras.is_object())
      for (auto it = extras.begin(); it != extras.end(); ++it)
        if (!it.value().is_object() && !it.value().is_array()) plain[it.key()] = maskedValue(it.value());
    Json extra = plain;
    // Written after the copy, so the reason replaces a caller's own "hint" here, while the
    // "extras" context below keeps the caller's value.
    extra["hint"] = reason.toStdString();
    event["extra"] = std::move(extra);
    if (!plain.empty()) event["contexts"] = {{"extras", plain}};
    send(std::move(event));
  } catch (...) {
  }
}

void MonitoringService::breadcrumb(const QString &category, const QString &message, const Json &data) {
  if (!enabled_) return;
  Json crumb;
  crumb["level"] = "info";
  crumb["category"] = category;
  crumb["message"] = masked(message);
  crumb["timestamp"] = isoNow().toStdString();
  if (data.is_object() && !data.empty()) {
    Json safe = Json::object();
    for (auto it = data.begin(); it != data.end(); ++it) {
      const QString key = QString::fromStdString(it.key()).toLower();
      // Compared in lower case and as a substring, so "apiKey" and "accessToken" both match. The
      // key's name stays and its value is replaced whatever its type.
      const bool secret = key.contains(QLatin1String("password")) || key.contains(QLatin1String("secret")) ||
                          key.contains(QLatin1String("token")) || key.contains(QLatin1String("key"));
      safe[it.key()] = secret ? Json("[REDACTED]") : maskedValue(it.value());
    }
    crumb["data"] = safe;
  }
  breadcrumbs_.append(crumb);
  while (breadcrumbs_.size() > kKeptBreadcrumbs) breadcrumbs_.removeFirst();
}

void MonitoringService::sendSystemStatusReport(const QString &event, const QString &status) {
  if (!enabled_) return;
  const Json data = {{"status", status.toStdString()},
                     {"event", event.toStdString()},
                     {"timestamp", platform::system::nowUtc().toLocalTime().toString(Qt::ISODate).toStdString()},
                     {"platform", QSysInfo::productType().toStdString()},
                     {"is_web", false},
                     {"parish_id", "anonymous"}};
  // The breadcrumb and the context are stored before the status is judged, so a healthy report
  // still travels with the next event that is sent.
  breadcrumb(QStringLiteral("system.health"), QStringLiteral("System Status: %1 (%2)").arg(status, event), data);
  contexts_["system_status"] = data;
  if (status == QLatin1String("healthy") || status == QLatin1String("online")) return;
  // Goes through the normal capture path; send() then adds the "system_status" context stored just
  // above.
  captureException(QStringLiteral("System Status Alert: %1 (%2)").arg(status, event),
                   QStringLiteral("SystemStatusReport"), {}, data, QStringLiteral("warning"));
}

void MonitoringService::noteReply(int status, const QByteArray &retryAfter, const QByteArray &rateLimits) {
  // Other statuses leave the hold alone. A later success does not shorten it; it simply runs out.
  if (status != 429) return;
  std::optional<qint64> wait = retryAfterMs(retryAfter);
  // The rate-limit header is consulted only when Retry-After gave nothing readable.
  if (!wait && !rateLimits.isEmpty()) {
    // "<seconds>:<categories>:<scope>, ..." — the longest wait holds.
    qint64 longest = -1;
    for (const QByteArray &limit : rateLimits.split(',')) {
      bool ok = false;
      // Only the seconds before the first colon count: "60:error:org, 2700:default:org" gives 60
      // and 2700, so the wait is 2,700,000 ms. An entry without a number is skipped.
      const qint64 seconds = limit.trimmed().split(':').value(0).toLongLong(&ok);
      if (ok) longest = std::max(longest, seconds * 1000);
    }
    if (longest >= 0) wait = longest;
  }
  holdUntilMs_ = platform::system::nowUtc().toMSecsSinceEpoch() + wait.value_or(kDefaultRetryAfterMs);
}

void MonitoringService::send(Json event) {
  if (!dsn_) return;
  // Compared with the wall clock in epoch milliseconds, the same unit noteReply() stores.
  if (platform::system::nowUtc().toMSecsSinceEpoch() < holdUntilMs_) {
    // The server asked for a pause: the event is dropped, not queued.
    ++heldBack_;
    return;
  }
  // Id128 gives 32 hex digits without braces or hyphens. The same id goes into the event and the
  // envelope header.
  const std::string eventId = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  event["event_id"] = eventId;
  event["timestamp"] = isoNow().toStdString();
  event["platform"] = "native";
  event["environment"] = environment_.toStdString();
  event["release"] = release_.toStdString();
  // Merged into a copy: on an equal key the event's own tag wins, and the service's tags stay as
  // they are for the next event. Contexts are merged the same way below.
  Json tags = tags_;
  if (event.contains("tags"))
    for (auto it = event["tags"].begin(); it != event["tags"].end(); ++it) tags[it.key()] = it.value();
  event["tags"] = tags;
  if (!contexts_.empty()) {
    Json contexts = contexts_;
    if (event.contains("contexts"))
      for (auto it = event["contexts"].begin(); it != event["contexts"].end(); ++it) contexts[it.key()] = it.value();
    event["contexts"] = contexts;
  }
  if (!breadcrumbs_.isEmpty()) {
    Json crumbs = Json::array();
    for (const auto &c : breadcrumbs_) crumbs.push_back(c);
    event["breadcrumbs"] = {{"values", crumbs}};
  }
  // Runs last, over the assembled event, so tags, contexts and breadcrumbs are filtered too. A
  // field added after this line would go out unfiltered.
  event = redacted(event);
  // Recorded before posting, so the list also holds events whose request later fails. The oldest
  // go first once there are more than 50.
  sent_.append(event);
  while (sent_.size() > 50) sent_.removeFirst();

  // One envelope per event: its header, the item's header, the event.
  const QByteArray payload = json::dumpUtf8(event);
  const Json header = {{"event_id", eventId},
                       {"sent_at", isoNow().toStdString()},
                       {"sdk", {{"name", "sarvel.native"}, {"version", release_.toStdString()}}}};
  // The length counts the payload's UTF-8 bytes, so it has to come from the same serialized bytes
  // that are appended below.
  const Json item = {{"type", "event"}, {"length", payload.size()}, {"content_type", "application/json"}};
  const QByteArray body = json::dumpUtf8(header) + '\n' + json::dumpUtf8(item) + '\n' + payload + '\n';

  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(dsn_->envelopeUrl);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-sentry-envelope"));
  request.setRawHeader("X-Sentry-Auth", QStringLiteral("Sentry sentry_version=7, sentry_client=sarvel/%1, sentry_key=%2")
                                            .arg(release_, dsn_->publicKey)
                                            .toUtf8());
  request.setTransferTimeout(10000);
  QNetworkReply *reply = network_->post(request, body);
  // Reporting fails soft: an unreachable server only costs the event.
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
    // A request that got no HTTP answer has no status attribute, which reads as 0 and leaves the
    // hold unchanged.
    noteReply(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Retry-After"),
              reply->rawHeader("X-Sentry-Rate-Limits"));
    reply->deleteLater();
  });
}

void MonitoringService::resetForTests() {
  // The network manager and the environment and release texts are kept; a successful init() sets
  // the two texts again.
  heartbeat_.stop();
  initialized_ = false;
  enabled_ = false;
  dsn_.reset();
  tags_ = Json::object();
  contexts_ = Json::object();
  holdUntilMs_ = 0;
  heldBack_ = 0;
  breadcrumbs_.clear();
  sent_.clear();
}

}  // namespace sarvel

#pragma once

// The process-wide error monitor. Reporting goes to a Sentry-protocol server
// only when an address is configured; otherwise errors go to the console.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/system/time_source.h"

class QNetworkAccessManager;

namespace sarvel {

// The parts of a Sentry DSN: "<scheme>://<public key>@<host>[:port]/<project>".
struct SentryDsn {
  QUrl envelopeUrl;
  QString publicKey;
  QString projectId;
  static std::optional<SentryDsn> parse(const QString &dsn);
};

class MonitoringService : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kHeartbeatIntervalMs = 900 * 1000;
  static constexpr int kKeptBreadcrumbs = 50;
  // A 429 without a usable Retry-After holds the client back this long.
  static constexpr qint64 kDefaultRetryAfterMs = 60 * 1000;

  static MonitoringService &instance();

  // Starts reporting once, when an address is configured. Never fails.
  QCoro::Task<> init();
  // (Re)starts the periodic heartbeat; it reports only while reporting is on.
  void startHeartbeatTimer();
  bool isHeartbeatRunning() const { return heartbeat_.isActive(); }
  // Sends the error, or prints it when reporting is off. Never fails.
  // extras: further keys of the report (what the reporter knows of the case);
  // level: "error", "warning" or "info".
  // (Empty objects as Json(value_t::object): Json::object() would instantiate the JSON library's
  // initializer-list constructor in every unit that includes this header.)
  void captureException(const QString &error, const QString &reason, const QString &stackTrace = {},
                        const Json &extras = Json(Json::value_t::object),
                        const QString &level = QStringLiteral("error"));
  // The status report: a "system.health" breadcrumb, the "system_status"
  // context, and a warning unless the status is "healthy" or "online".
  void sendSystemStatusReport(const QString &event, const QString &status);
  // Records a breadcrumb while reporting is on; secret-looking data is redacted.
  void breadcrumb(const QString &category, const QString &message, const Json &data = Json(Json::value_t::object));

  bool isReportingEnabled() const { return enabled_; }
  const Json &scopeTags() const { return tags_; }
  // Until when a 429 holds sending back (epoch ms; 0 when not held).
  qint64 heldBackUntilMs() const { return holdUntilMs_; }
  // Events not sent because the server asked to wait.
  int heldBackEvents() const { return heldBack_; }
  const QList<Json> &breadcrumbs() const { return breadcrumbs_; }
  // Events handed to the transport (kept for diagnostics and tests).
  const QList<Json> &sentEvents() const { return sent_; }

  // Tests start from a clean service.
  void resetForTests();

 private:
  MonitoringService() = default;
  void send(Json event);
  void noteReply(int status, const QByteArray &retryAfter, const QByteArray &rateLimits);

  bool initialized_ = false;
  bool enabled_ = false;
  std::optional<SentryDsn> dsn_;
  QString environment_;
  QString release_;
  platform::system::Timer heartbeat_;
  Json tags_ = Json(Json::value_t::object);
  Json contexts_ = Json(Json::value_t::object);
  qint64 holdUntilMs_ = 0;
  int heldBack_ = 0;
  QList<Json> breadcrumbs_;
  QList<Json> sent_;
  QNetworkAccessManager *network_ = nullptr;
};

}  // namespace sarvel

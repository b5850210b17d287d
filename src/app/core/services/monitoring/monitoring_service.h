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
  QUrl storeUrl;
  QString publicKey;
  QString projectId;
  static std::optional<SentryDsn> parse(const QString &dsn);
};

class MonitoringService : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kHeartbeatIntervalMs = 900 * 1000;

  static MonitoringService &instance();

  // Starts reporting once, when an address is configured. Never fails.
  QCoro::Task<> init();
  // (Re)starts the periodic heartbeat; it reports only while reporting is on.
  void startHeartbeatTimer();
  bool isHeartbeatRunning() const { return heartbeat_.isActive(); }
  // Sends the error, or prints it when reporting is off. Never fails.
  // extras: further keys of the report (what the reporter knows of the case).
  void captureException(const QString &error, const QString &reason, const QString &stackTrace = {},
                        const Json &extras = Json::object());
  // Records a breadcrumb while reporting is on; secret-looking data is redacted.
  void breadcrumb(const QString &category, const QString &message, const Json &data = Json::object());

  bool isReportingEnabled() const { return enabled_; }
  const QList<Json> &breadcrumbs() const { return breadcrumbs_; }
  // Events handed to the transport (kept for diagnostics and tests).
  const QList<Json> &sentEvents() const { return sent_; }

  // Tests start from a clean service.
  void resetForTests();

 private:
  MonitoringService() = default;
  void sendStatusReport(const QString &event, const QString &status);
  void send(Json event);

  bool initialized_ = false;
  bool enabled_ = false;
  std::optional<SentryDsn> dsn_;
  QString environment_;
  QString release_;
  platform::system::Timer heartbeat_;
  QList<Json> breadcrumbs_;
  QList<Json> sent_;
  QNetworkAccessManager *network_ = nullptr;
};

}  // namespace sarvel

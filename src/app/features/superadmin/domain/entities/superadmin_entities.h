#pragma once

// The records the operators' console reads from the back end's answers: one
// parish's overview, one diocese's figures, an incident, a daily snapshot,
// the finance figures, the back-end probe and one account of the directory,
// with the fixed list of Polish dioceses.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

// The address shown for a parish whose account has none.
inline constexpr const char *kNoAccountEmail = "(brak konta)";

struct SuperadminParishOverview {
  QString parishId;
  QString name;
  std::optional<QString> shortName, parishCode, diocese, deanery;
  QString email;
  std::optional<QString> city, street, postalCode, phone, priestName, accountNumber;
  int totalRecords = 0, baptismsCount = 0, confirmationsCount = 0, marriagesCount = 0, funeralsCount = 0,
      intentionsCount = 0, offeringsCount = 0, familiesCount = 0;
  std::optional<QDateTime> lastActivityAt, latestBackupDate;
  int backupCount7d = 0, openIncidentsCount = 0;
  QString healthStatus = QStringLiteral("healthy");
  QString registrationStatus = QStringLiteral("active");
  double onboardingProgress = 0.0;
  int syncPendingCount = 0, canon535Score = 0;

  static SuperadminParishOverview fromJson(const Json &json);
  bool isHealthy() const { return healthStatus == QLatin1String("healthy") && openIncidentsCount == 0; }
  bool isOnboarding() const { return registrationStatus == QLatin1String("onboarding"); }
  bool isActive() const { return registrationStatus == QLatin1String("active"); }
  bool operator==(const SuperadminParishOverview &) const = default;
};

struct SuperadminDioceseOverview {
  QString dioceseName;
  int registeredParishesCount = 0, activeParishesCount = 0, onboardingParishesCount = 0, totalSacramentsCount = 0,
      baptismsCount = 0, confirmationsCount = 0, marriagesCount = 0, funeralsCount = 0, intentionsCount = 0,
      offeringsCount = 0, familiesCount = 0, curiaAccountsCount = 0, healthyBackupsCount = 0, totalIncidentsCount = 0;
  bool isArchdiocese = false;

  Json toJson() const;
  double backupHealthRate() const;
  bool operator==(const SuperadminDioceseOverview &) const = default;
};

struct SystemIncidentEntry {
  QString id;
  std::optional<QString> parishId;
  QString severity = QStringLiteral("info");
  QString incidentType = QStringLiteral("security_alert");
  QString title = QStringLiteral("Incydent systemowy");
  // An empty object made by its kind, not Json::object(): that one compiles the
  // initializer-list constructor in every unit that includes this header.
  Json details = Json(Json::value_t::object);
  bool resolved = false;
  std::optional<QDateTime> resolvedAt;
  std::optional<QString> resolvedBy;
  QDateTime createdAt;

  static SystemIncidentEntry fromJson(const Json &json);
  bool isCritical() const { return severity == QLatin1String("critical"); }
  bool isWarning() const { return severity == QLatin1String("warning"); }
  bool operator==(const SystemIncidentEntry &) const = default;
};

struct ParishBackupSnapshot {
  QString id, parishId;
  QDateTime backupDate, createdAt;
  QString storagePath;
  qint64 sizeBytes = 0;
  QList<QPair<QString, int>> recordCounts;  // in the answer's order
  QString status = QStringLiteral("completed");
  QString createdBy = QStringLiteral("system_cron");
  QDateTime expiresAt;
  std::optional<QString> checksum;

  static ParishBackupSnapshot fromJson(const Json &json);
  bool isPreRestoreSafety() const { return createdBy.contains(QLatin1String("pre_restore")); }
  QString formattedSize() const;
  int totalRecordsSum() const;
  int countOf(const QString &table) const;
  bool operator==(const ParishBackupSnapshot &) const = default;
};

struct SuperadminFinancialSummary {
  double totalAmount = 0.0, averageAmount = 0.0;
  int connectedPaymentAccounts = 0;
};

struct SystemTelemetry {
  int latencyMs = 1;
  QString status = QStringLiteral("offline");
  bool isHealthy = false;
};

struct UserAccountEntry {
  QString id;
  QString name = QStringLiteral("Użytkownik");
  QString email;
  QString role = QStringLiteral("Parafianin");
  QString parishName = QStringLiteral("Wszystkie instancje");
  QString diocese = QStringLiteral("Archidiecezja");
  std::optional<QString> parishId;
  bool isTwoFactorEnabled = false;

  // Throws std::invalid_argument when a value that must be a text is not.
  static UserAccountEntry fromJson(const Json &json);
};

// The 41 dioceses of Poland in their fixed order.
const QStringList &polishDioceseNames();

namespace superadmin_json {
// The reading rules of the console's answers (a missing key and null alike).
std::optional<QString> text(const Json &json, const char *key, const char *alternative = nullptr);
int integer(const Json &value);
double real(const Json &value);
std::optional<QDateTime> dateTime(const Json &value);
const Json &member(const Json &json, const char *key, const char *alternative = nullptr);
}  // namespace superadmin_json

}  // namespace sarvel

#pragma once

// The console's one gateway to the hosted back end. Every back-end operation
// first runs the operator test against the live session and sends nothing
// for anyone else; the server checks the role again on every call. The
// parish overview is kept for an hour.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/json/json.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

// A failure the console raises itself; its text reads "Exception: " and the message.
class SuperadminException : public std::runtime_error {
 public:
  explicit SuperadminException(const QString &message)
      : std::runtime_error(("Exception: " + message).toStdString()), message_(message) {}
  const QString &message() const { return message_; }

 private:
  QString message_;
};

// The refusal shown when the signed-in account is not the operator, in the chosen language.
QString superadminGuardMessage();

// The values an operator may change in a parish's details. A value left
// unset stays as stored; an empty text clears it.
struct ParishDetailsUpdate {
  QString name;
  std::optional<QString> parishCode, diocese, deanery, city, street, postalCode, phone, email, priestName, accountNumber;
};

struct SuperadminParishList;

class SuperadminService {
 public:
  struct Options {
    qint64 cacheSeconds = 3600;
    // The setting SUPERADMIN_EMAILS; by default read from the settings file.
    std::function<std::optional<QString>()> operatorEmails;
    std::function<QDateTime()> now;  // local time; by default the clock
  };

  explicit SuperadminService(std::shared_ptr<platform::backend::SupabaseClient> client);
  SuperadminService(std::shared_ptr<platform::backend::SupabaseClient> client, Options options);

  // Local operations. The operator test holds only in a session that passed
  // the second factor; besides the configured addresses and the role it
  // takes the back end's last answer for this account (askServer).
  bool isSuperadmin() const;
  // Asks the back end whether the signed-in account is an operator (the
  // server's list of operators or role, in a session at aal2) and keeps the
  // answer for this account and assurance level; false without a session or
  // when the question fails.
  QCoro::Task<bool> askServer();
  void clearParishesCache();
  Json getStatsVerificationStatus() const;

  // Reads.
  QCoro::Task<QList<SuperadminParishOverview>> getParishesOverview();
  QCoro::Task<QList<SuperadminDioceseOverview>> getDiocesesOverview();
  QCoro::Task<QList<UserAccountEntry>> getUsersDirectory();
  QCoro::Task<SuperadminFinancialSummary> getFinancialSummary();
  QCoro::Task<SystemTelemetry> getSystemTelemetry();
  QCoro::Task<QList<SystemIncidentEntry>> getParishIncidents(std::optional<QString> parishId);
  QCoro::Task<QList<Json>> getParishAuditLogs(QString parishId);
  QCoro::Task<QList<ParishBackupSnapshot>> getParishBackups(QString parishId);
  QCoro::Task<std::optional<Json>> getParishConfiguration(QString parishId);

  // Writes.
  QCoro::Task<> resolveIncident(QString incidentId);
  QCoro::Task<ParishBackupSnapshot> createParishSnapshot(QString parishId);
  QCoro::Task<Json> createAllSnapshots();
  QCoro::Task<int> purgeExpiredBackups();
  QCoro::Task<Json> restoreParishSnapshot(QString snapshotId, QString parishId);
  QCoro::Task<Json> cleanupEmptyParishes();
  QCoro::Task<Json> unlockParishClaim(QString directoryId);
  QCoro::Task<Json> transferParishOwnership(QString newEmail, QString parishId);
  QCoro::Task<Json> updateParishDetails(QString parishId, ParishDetailsUpdate details);
  QCoro::Task<Json> assignParishesToDiocese(QString diocese, QStringList parishIds);
  QCoro::Task<Json> createManualAccount(QString email, QString name, QString password, QString role, Json metadata);
  // scopes: the parts of the dump ("registers", "parishioners", "families",
  // "intentions", "offerings"); empty: all.
  QCoro::Task<Json> exportParishData(QString parishId, QStringList scopes = {});
  QCoro::Task<Json> importParishData(Json dump, QString targetParishId);

  // The operator identity sent where the back end asks for one.
  QString operatorIdentity() const;

 private:
  void ensureAuthorized() const;
  QDateTime now() const;
  QCoro::Task<Json> callFunction(Json body);
  QCoro::Task<Json> callRpc(QString name, Json args);
  QCoro::Task<QList<SuperadminParishOverview>> reconstructOverview();
  QCoro::Task<QList<UserAccountEntry>> reconstructDirectory();
  QCoro::Task<Json> objectCall(QString rpc, Json args, const char *logPhrase, const char *notObject);
  QCoro::Task<QList<Json>> parishList(const SuperadminParishList &shape, std::optional<QString> parishId);

  std::shared_ptr<platform::backend::SupabaseClient> client_;
  Options options_;
  std::optional<QList<SuperadminParishOverview>> cached_;
  std::optional<QDateTime> loadedAt_;
  struct ServerAnswer {
    QString userId;
    QString aal;
    bool isOperator = false;
  };
  std::optional<ServerAnswer> serverAnswer_;
};

// The diocese statistics of a parish list and a directory (pure).
QList<SuperadminDioceseOverview> dioceseStatistics(const QList<SuperadminParishOverview> &parishes,
                                                   const QList<UserAccountEntry> &directory);

}  // namespace sarvel

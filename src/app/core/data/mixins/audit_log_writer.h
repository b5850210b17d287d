#pragma once

// Writes one row of the local audit trail for each change a data source
// makes, inside the caller's transaction. It never fails: a missing session,
// a missing client or a failing insert leaves no row and no message.

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/system/time_source.h"

namespace sarvel {

struct AuditLogRow {
  QString id;
  QString parishId;
  QString userId;
  std::optional<QString> userEmail;
  QString action;
  QString affectedTable;
  QString recordId;
  std::optional<QString> oldValues;
  std::optional<QString> newValues;
  QDateTime createdAt;
};

// The back-end client's current session as far as the audit needs it.
struct AuditSessionUser {
  QString id;
  std::optional<QString> email;
};

// Thrown by a session reader when the back-end client does not exist yet.
class ClientNotInitialized : public std::exception {
 public:
  const char *what() const noexcept override { return "back-end client not initialized"; }
};

template <typename Tx>
class AuditLogWriter {
 public:
  using Insert = std::function<QCoro::Task<>(Tx &, AuditLogRow)>;
  // Returns the session's user, none without a session; throws ClientNotInitialized without a client.
  using SessionReader = std::function<std::optional<AuditSessionUser>()>;

  AuditLogWriter(QString auditTableName, Insert insert, SessionReader session)
      : table_(std::move(auditTableName)), insert_(std::move(insert)), session_(std::move(session)) {}

  QCoro::Task<> logAudit(Tx &tx, QString action, QString parishId, QString recordId,
                         std::optional<QString> oldValuesJson = std::nullopt,
                         std::optional<QString> newValuesJson = std::nullopt) const {
    AuditLogRow row;
    row.userId = QStringLiteral("unknown");
    try {
      if (session_) {
        if (auto user = session_()) {
          row.userId = user->id;
          row.userEmail = user->email;
        }
      }
    } catch (...) {
      row.userId = QStringLiteral("local-user");
      row.userEmail.reset();
    }
    row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row.parishId = parishId;
    row.action = action;
    row.affectedTable = table_;
    row.recordId = recordId;
    row.oldValues = oldValuesJson;
    row.newValues = newValuesJson;
    row.createdAt = platform::system::nowUtc();
    try {
      co_await insert_(tx, std::move(row));
    } catch (...) {
      // The audit trail never stops the change it records.
    }
  }

  const QString &tableName() const { return table_; }

 private:
  QString table_;
  Insert insert_;
  SessionReader session_;
};

}  // namespace sarvel

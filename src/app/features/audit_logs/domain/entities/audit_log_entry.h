#pragma once

// One row of the local audit trail as the audit pages show it.

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

struct AuditLogEntry {
  QString id;
  QString parishId;
  QString userId;
  std::optional<QString> userEmail;
  QString action;
  QString affectedTable;
  std::optional<QString> recordId;
  std::optional<Json> oldValues;
  std::optional<Json> newValues;
  std::optional<QString> oldValuesJson;
  std::optional<QString> newValuesJson;
  QDateTime createdAt;

  // The stored texts take no part: two rows that decode alike are equal. Out of line: comparing the
  // JSON values instantiates much of the JSON library in every unit that includes this.
  bool operator==(const AuditLogEntry &o) const;

  static AuditLogEntry fromDb(QString id, QString parishId, QString userId, std::optional<QString> userEmail,
                              QString action, QString affectedTable, std::optional<QString> recordId,
                              std::optional<QString> oldValues, std::optional<QString> newValues,
                              std::optional<QString> metadata, QDateTime createdAt);

  QString tableLabel() const;
  QString actionLabel() const;
  // The shown user: the e-mail, else the identifier.
  QString userLabel() const { return userEmail && !userEmail->isEmpty() ? *userEmail : userId; }
  // Old values, else new values: the state a rollback restores.
  std::optional<Json> restorableVersion() const;
};

// A JSON object text as a map; none for null, blank, broken or non-object text.
std::optional<Json> tryParseAuditJson(const std::optional<QString> &text);

}  // namespace sarvel

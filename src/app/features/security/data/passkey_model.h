#pragma once

// One passkey record of a user on this device, as kept in the keychain.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

struct PasskeyModel {
  QString id;
  QString name;
  QDateTime createdAt;  // local time
  std::optional<QDateTime> lastUsedAt;
  QString credentialId;
  QString type = QStringLiteral("platform");  // "platform" or "security_key"
  std::optional<QString> aaguid;

  Json toJson() const;
  // Throws when "id", "name" or "created_at" is missing or not a valid text.
  static PasskeyModel fromJson(const Json &object);
  static QString encodeList(const QList<PasskeyModel> &records);
  // An empty list when the text is not a JSON array or any element is unreadable.
  static QList<PasskeyModel> decodeList(const QString &text);
  // Local ISO 8601 with milliseconds, no zone designator.
  static QString formatTime(const QDateTime &time);

  bool operator==(const PasskeyModel &) const = default;
};

}  // namespace sarvel

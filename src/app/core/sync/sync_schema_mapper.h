#pragma once

// The mapping of row keys and values between the local tables and the back
// end's tables, both ways. Rows are JSON objects; nothing here touches a
// database.

#include <QDateTime>
#include <QString>

#include "platform/json/json.h"

namespace sarvel {

class SyncSchemaMapper {
 public:
  // Local row (snake_case payload) -> the remote row shape. The given row is not changed.
  static Json mapLocalToRemote(const QString &table, const Json &row);
  // Remote row as the back end sends it -> local column names. The given row is not changed.
  static Json mapRemoteToLocal(const QString &table, const Json &row);
  // Splits a "data:" address under pathKey (else dataKey) into Base64 data and media type.
  static void processDataUriField(Json &row, const char *pathKey, const char *dataKey, const char *mimeKey);

  // The current time in UTC as ISO 8601 text ("2024-05-12T18:30:00.000Z").
  static QString nowIsoUtc();
  static QString isoUtc(const QDateTime &instant);
  // A value's text form: texts as they are, numbers and booleans as written.
  static QString textForm(const Json &value);
};

}  // namespace sarvel

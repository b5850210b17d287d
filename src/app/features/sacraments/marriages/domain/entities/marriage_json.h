#pragma once

// The value forms shared by the JSON of a marriage and of its rows: texts as
// they are, absent values as null, date-times as ISO 8601 texts.

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/utils/iso8601_text.h"
#include "platform/json/json.h"

namespace sarvel::marriage_json {

inline Json text(const QString &value) { return value.toStdString(); }
inline Json text(const std::optional<QString> &value) {
  return value ? Json(value->toStdString()) : Json(nullptr);
}
inline Json date(const std::optional<QDateTime> &value) {
  return value ? Json(toIso8601Text(*value).toStdString()) : Json(nullptr);
}

}  // namespace sarvel::marriage_json

#pragma once

// Columns stored as text but read as structured values: the enabled-modules
// map of a parish configuration and the banns dates of a marriage.

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace sarvel::data::local {

// Module name to switched on, in the order written.
using ModulesEnabledMap = std::vector<std::pair<QString, bool>>;

class ModulesEnabledConverter {
 public:
  // {"baptisms":true,"intentions":false}; an empty map is {}.
  static QString toSql(const ModulesEnabledMap &map);
  // The empty text is an empty map; anything but a JSON object of booleans
  // throws platform::sql::ReadError.
  static ModulesEnabledMap fromSql(const QString &text);
  static Json toJson(const ModulesEnabledMap &map);
  static QString toText(const ModulesEnabledMap &map);
  static bool same(const std::optional<ModulesEnabledMap> &a, const std::optional<ModulesEnabledMap> &b) {
    return a == b;
  }
  static std::size_t hash(const std::optional<ModulesEnabledMap> &map);
};

class DateTimeListConverter {
 public:
  // A compact JSON array of ISO 8601 texts, each in its own zone ("Z" for UTC).
  static QString toSql(const QList<QDateTime> &list);
  // The empty text is an empty list; anything but a JSON array of ISO 8601
  // texts throws platform::sql::ReadError.
  static QList<QDateTime> fromSql(const QString &text);
  // Row JSON carries the dates as their stored ISO texts.
  static Json toJson(const QList<QDateTime> &list);
  static QString toText(const QList<QDateTime> &list);
  static bool same(const std::optional<QList<QDateTime>> &a, const std::optional<QList<QDateTime>> &b);
  static std::size_t hash(const std::optional<QList<QDateTime>> &list);
};

}  // namespace sarvel::data::local

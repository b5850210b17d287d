/*
 * Converts two structured columns to JSON text and back, and gives their values a display text, an
 * equality and a hash. Writing goes through toJson, so the stored text and the row JSON have the
 * same content. Reading is strict: one bad element throws a ReadError for the whole column, and no
 * partial value is returned.
 */
#include "data/local/tables/converters.h"

#include "platform/sql/codec.h"
#include "platform/sql/sql_error.h"

namespace sarvel::data::local {

namespace sql = platform::sql;

QString ModulesEnabledConverter::toSql(const ModulesEnabledMap &map) { return json::dump(toJson(map)); }

ModulesEnabledMap ModulesEnabledConverter::fromSql(const QString &text) {
  // Checked before parsing, because an empty text is not valid JSON and would throw below.
  if (text.isEmpty()) return {};
  const auto parsed = json::tryParse(text);
  if (!parsed) throw sql::ReadError(QStringLiteral("modules_enabled_json is not JSON: ") + text);
  if (!parsed->is_object()) throw sql::ReadError(QStringLiteral("modules_enabled_json is not a JSON object: ") + text);
  ModulesEnabledMap out;
  for (const auto &[key, value] : parsed->items()) {
    if (!value.is_boolean())
      throw sql::ReadError(QStringLiteral("modules_enabled_json member %1 is not true or false")
                               .arg(QString::fromStdString(key)));
    out.emplace_back(QString::fromStdString(key), value.get<bool>());
  }
  return out;
}

// A name that occurs twice in the map is written once with its last value: a true, then a false
// gives {"a":false}. toText and hash still see both entries.
Json ModulesEnabledConverter::toJson(const ModulesEnabledMap &map) {
  Json j = Json::object();
  for (const auto &[name, on] : map) j[name.toStdString()] = on;
  return j;
}

QString ModulesEnabledConverter::toText(const ModulesEnabledMap &map) {
  QString out = QStringLiteral("{");
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (i) out += QStringLiteral(", ");
    out += map[i].first + QStringLiteral(": ") + (map[i].second ? QStringLiteral("true") : QStringLiteral("false"));
  }
  return out + QLatin1Char('}');
}

// An absent map has a fixed hash, while an empty one gives its size, 0. Entries are mixed in list
// order, as equality compares them in order too.
std::size_t ModulesEnabledConverter::hash(const std::optional<ModulesEnabledMap> &map) {
  if (!map) return 0x9e3779b9;
  std::size_t seed = map->size();
  for (const auto &[name, on] : *map) {
    sql::hashCombine(seed, sql::hashOf(name));
    sql::hashCombine(seed, sql::hashOf(on));
  }
  return seed;
}

QString DateTimeListConverter::toSql(const QList<QDateTime> &list) { return json::dump(toJson(list)); }

QList<QDateTime> DateTimeListConverter::fromSql(const QString &text) {
  if (text.isEmpty()) return {};
  const auto parsed = json::tryParse(text);
  if (!parsed) throw sql::ReadError(QStringLiteral("banns_published_dates is not JSON: ") + text);
  if (!parsed->is_array()) throw sql::ReadError(QStringLiteral("banns_published_dates is not a JSON array: ") + text);
  QList<QDateTime> out;
  for (const auto &item : *parsed) {
    if (!item.is_string()) throw sql::ReadError(QStringLiteral("banns_published_dates holds a value that is not a text"));
    const QString s = QString::fromStdString(item.get<std::string>());
    // The parsed value is kept as it is, with no change to local time, so that writing it again
    // can keep its zone.
    const QDateTime dt = sql::parseIso(s);
    if (!dt.isValid()) throw sql::ReadError(QStringLiteral("banns_published_dates holds a text that is not a date-time: ") + s);
    out.append(dt);
  }
  return out;
}

Json DateTimeListConverter::toJson(const QList<QDateTime> &list) {
  Json j = Json::array();
  for (const auto &dt : list) j.push_back(sql::isoText(dt).toStdString());
  return j;
}

QString DateTimeListConverter::toText(const QList<QDateTime> &list) {
  QString out = QStringLiteral("[");
  for (int i = 0; i < list.size(); ++i) {
    if (i) out += QStringLiteral(", ");
    out += sql::dateTimeText(list[i]);
  }
  return out + QLatin1Char(']');
}

// Two absent lists are equal, but an absent and an empty one are not. Elements are compared with
// sql::same, not with QDateTime's own operator, and hash relies on sql::hashOf: these two have to
// agree, or equal lists could get different hashes.
bool DateTimeListConverter::same(const std::optional<QList<QDateTime>> &a, const std::optional<QList<QDateTime>> &b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->size() != b->size()) return false;
  // The sizes are known to be equal here, so indexing b by a's size stays in range.
  for (int i = 0; i < a->size(); ++i)
    if (!sql::same((*a)[i], (*b)[i])) return false;
  return true;
}

std::size_t DateTimeListConverter::hash(const std::optional<QList<QDateTime>> &list) {
  if (!list) return 0x9e3779b9;
  std::size_t seed = list->size();
  for (const auto &dt : *list) sql::hashCombine(seed, sql::hashOf(dt));
  return seed;
}

}  // namespace sarvel::data::local

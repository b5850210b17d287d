#pragma once

// The application's one JSON type. Member order matters (row JSON, stored
// maps and payloads keep the order in which members were written), so this is
// the ordered flavour, never QJsonObject.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace sarvel {

using Json = nlohmann::ordered_json;

namespace json {

// Parses UTF-8 text; nullopt when it is not JSON.
std::optional<Json> tryParse(const QByteArray &utf8);
std::optional<Json> tryParse(const QString &text);
// Parses or throws Json::parse_error.
Json parse(const QByteArray &utf8);

QByteArray dumpUtf8(const Json &value, int indent = -1);
QString dump(const Json &value, int indent = -1);

// A member as text: strings as they are, numbers and booleans in JSON form,
// null or missing as the fallback.
QString stringOr(const Json &object, const char *key, const QString &fallback = {});

}  // namespace json
}  // namespace sarvel

namespace nlohmann {
template <>
struct adl_serializer<QString> {
  static void to_json(ordered_json &j, const QString &s) { j = s.toStdString(); }
  static void to_json(json &j, const QString &s) { j = s.toStdString(); }
  static void from_json(const ordered_json &j, QString &s) {
    s = QString::fromStdString(j.get<std::string>());
  }
  static void from_json(const json &j, QString &s) {
    s = QString::fromStdString(j.get<std::string>());
  }
};
template <>
struct adl_serializer<QStringList> {
  static void to_json(ordered_json &j, const QStringList &list) {
    j = ordered_json::array();
    for (const auto &s : list) j.push_back(s.toStdString());
  }
  static void from_json(const ordered_json &j, QStringList &list) {
    list.clear();
    for (const auto &item : j) list.append(QString::fromStdString(item.get<std::string>()));
  }
};
}  // namespace nlohmann

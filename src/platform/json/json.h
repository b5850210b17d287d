#pragma once

// The application's one JSON type. Member order matters (row JSON, stored
// maps and payloads keep the order in which members were written), so this is
// the ordered flavour, never QJsonObject.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The library's two string literals ("..."_json, "..."_json_pointer) are
// inline functions whose bodies instantiate the whole parser of the map-based
// nlohmann::json, which the application never uses, at the end of every
// translation unit that includes the library (or the precompiled header):
// about half of what a unit costs before its first line. While the library is
// included, these macros turn each literal into a deleted declaration and its
// body into a template that is never instantiated. The names occur nowhere
// else in the library; a version that used them elsewhere would fail to
// compile here rather than build wrongly.
#define _json(...) \
  _json(__VA_ARGS__) = delete; \
  template <class SarvelJsonUnused> \
  nlohmann::json sarvelUnusedJsonLiteral(SarvelJsonUnused s, std::size_t n)
#define _json_pointer(...) \
  _json_pointer(__VA_ARGS__) = delete; \
  template <class SarvelJsonUnused> \
  nlohmann::json::json_pointer sarvelUnusedJsonPointerLiteral(SarvelJsonUnused s, std::size_t n)
#include <nlohmann/json.hpp>
#undef _json
#undef _json_pointer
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

// Defined in json.cpp: inline, their bodies would instantiate the JSON
// library's conversions in every translation unit, used or not.
namespace nlohmann {
template <>
struct adl_serializer<QString> {
  static void to_json(ordered_json &j, const QString &s);
  static void to_json(json &j, const QString &s);
  static void from_json(const ordered_json &j, QString &s);
  static void from_json(const json &j, QString &s);
};
template <>
struct adl_serializer<QStringList> {
  static void to_json(ordered_json &j, const QStringList &list);
  static void from_json(const ordered_json &j, QStringList &list);
};
}  // namespace nlohmann

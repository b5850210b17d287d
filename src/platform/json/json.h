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
// Parses or throws Json::parse_error. Call these rather than Json::parse:
// the library's parser is instantiated here once, not in every caller.
Json parse(const QByteArray &utf8);
Json parse(const char *begin, const char *end);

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

// String literals: for a literal the library weighs every conversion it
// knows, once for each length of literal that a unit writes (char[1],
// char[2], ...); this one conversion serves them all. The tests of the
// registers' data layers compiled in 46.5 s of CPU against 51.3 s without it.
namespace nlohmann {
template <std::size_t N>
struct adl_serializer<char[N], void> {
  template <class BasicJson>
  static void to_json(BasicJson &j, const char *s) {
    j = typename BasicJson::string_t(s);
  }
};
}  // namespace nlohmann

// The library's class templates for our one JSON type are instantiated once,
// in json.cpp. Without this every translation unit that used a member emitted
// its own copy of it (the destructor, copies, dump, the errors' texts...).
// GCC still reads the bodies to inline them, so the parser and the dump cost
// each caller that names them: prefer json::parse and json::dump. The non-const
// iterator cannot be instantiated whole (its conversion from the const one
// does not compile), so it stays implicit.
namespace nlohmann::detail {
extern template class serializer<ordered_json>;
extern template class iter_impl<const ordered_json>;
extern template class json_ref<ordered_json>;
extern template class lexer<ordered_json, iterator_input_adapter<const char *>>;
extern template class parser<ordered_json, iterator_input_adapter<const char *>>;
extern template class lexer<ordered_json, iterator_input_adapter<std::string::const_iterator>>;
extern template class parser<ordered_json, iterator_input_adapter<std::string::const_iterator>>;
extern template class json_sax_dom_parser<ordered_json>;
extern template class json_sax_dom_callback_parser<ordered_json>;
extern template type_error type_error::create<const ordered_json *, 0>(int, const std::string &, const ordered_json *);
extern template type_error type_error::create<ordered_json *, 0>(int, const std::string &, ordered_json *);
extern template type_error type_error::create<std::nullptr_t, 0>(int, const std::string &, std::nullptr_t);
extern template invalid_iterator invalid_iterator::create<const ordered_json *, 0>(int, const std::string &, const ordered_json *);
extern template invalid_iterator invalid_iterator::create<ordered_json *, 0>(int, const std::string &, ordered_json *);
extern template out_of_range out_of_range::create<const ordered_json *, 0>(int, const std::string &, const ordered_json *);
extern template out_of_range out_of_range::create<ordered_json *, 0>(int, const std::string &, ordered_json *);
extern template out_of_range out_of_range::create<std::nullptr_t, 0>(int, const std::string &, std::nullptr_t);
extern template other_error other_error::create<std::nullptr_t, 0>(int, const std::string &, std::nullptr_t);
extern template parse_error parse_error::create<std::nullptr_t, 0>(int, const position_t &, const std::string &, std::nullptr_t);
}  // namespace nlohmann::detail
// The object map exactly as the value type names it (its comparator is the
// transparent one, not the map's default), or the line names another type.
static_assert(std::is_same_v<nlohmann::ordered_json::object_t,
                             nlohmann::ordered_map<std::string, nlohmann::ordered_json, std::less<>>>);
extern template struct nlohmann::ordered_map<std::string, nlohmann::ordered_json, std::less<>>;
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
extern template class std::vector<nlohmann::ordered_json>;

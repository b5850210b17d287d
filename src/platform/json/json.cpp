/*
 * Converts between Qt's strings and byte arrays and the ordered JSON type, and holds the single
 * instantiation of the library's templates for that type. Text is passed to the parser and back as
 * UTF-8. The tryParse functions report malformed text as nullopt, whereas parse and the
 * serializers' from_json functions throw the library's exceptions.
 */
#include "platform/json/json.h"

namespace sarvel::json {

std::optional<Json> tryParse(const QByteArray &utf8) {
  // With exceptions off, malformed text yields a discarded value. That differs from JSON null: the
  // text null parses to a value.
  Json value = Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> tryParse(const QString &text) { return tryParse(text.toUtf8()); }

Json parse(const QByteArray &utf8) { return Json::parse(utf8.constBegin(), utf8.constEnd()); }

Json parse(const char *begin, const char *end) { return Json::parse(begin, end); }

QByteArray dumpUtf8(const Json &value, int indent) {
  // Invalid UTF-8 inside a string is written as the replacement character instead of throwing.
  // Other non-ASCII characters stay unescaped, and a negative indent gives a single line.
  const std::string text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString dump(const Json &value, int indent) { return QString::fromUtf8(dumpUtf8(value, indent)); }

QString stringOr(const Json &object, const char *key, const QString &fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  // An empty string counts as present, so it is returned and not the fallback.
  if (it == object.end() || it->is_null()) return fallback;
  // Strings are taken directly because dump would put quotes round them: "5" and 5 both come out
  // as 5. Arrays and objects come out as JSON text.
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return QString::fromStdString(it->dump());
}

}  // namespace sarvel::json

namespace nlohmann {

void adl_serializer<QString>::to_json(ordered_json &j, const QString &s) { j = s.toStdString(); }
void adl_serializer<QString>::to_json(json &j, const QString &s) { j = s.toStdString(); }
// A value that is not a string throws here, unlike in stringOr, which turns it into text.
void adl_serializer<QString>::from_json(const ordered_json &j, QString &s) {
  s = QString::fromStdString(j.get<std::string>());
}
void adl_serializer<QString>::from_json(const json &j, QString &s) {
  s = QString::fromStdString(j.get<std::string>());
}

void adl_serializer<QStringList>::to_json(ordered_json &j, const QStringList &list) {
  // Set first, so that an empty list becomes [] and not null.
  j = ordered_json::array();
  for (const auto &s : list) j.push_back(s.toStdString());
}
void adl_serializer<QStringList>::from_json(const ordered_json &j, QStringList &list) {
  // The list is replaced, not extended. An item that is not a string throws and leaves the items
  // before it in the list.
  list.clear();
  for (const auto &item : j) list.append(QString::fromStdString(item.get<std::string>()));
}

}  // namespace nlohmann

namespace nlohmann::detail {
// These definitions match the extern declarations in json.h one for one. A declaration without its
// definition here can leave callers with unresolved symbols at link time.
template class serializer<ordered_json>;
template class iter_impl<const ordered_json>;
template class json_ref<ordered_json>;
template class lexer<ordered_json, iterator_input_adapter<const char *>>;
template class parser<ordered_json, iterator_input_adapter<const char *>>;
template class lexer<ordered_json, iterator_input_adapter<std::string::const_iterator>>;
template class parser<ordered_json, iterator_input_adapter<std::string::const_iterator>>;
template class json_sax_dom_parser<ordered_json>;
template class json_sax_dom_callback_parser<ordered_json>;
template type_error type_error::create<const ordered_json *, 0>(int, const std::string &, const ordered_json *);
template type_error type_error::create<ordered_json *, 0>(int, const std::string &, ordered_json *);
template type_error type_error::create<std::nullptr_t, 0>(int, const std::string &, std::nullptr_t);
template invalid_iterator invalid_iterator::create<const ordered_json *, 0>(int, const std::string &, const ordered_json *);
template invalid_iterator invalid_iterator::create<ordered_json *, 0>(int, const std::string &, ordered_json *);
template out_of_range out_of_range::create<const ordered_json *, 0>(int, const std::string &, const ordered_json *);
template out_of_range out_of_range::create<ordered_json *, 0>(int, const std::string &, ordered_json *);
template out_of_range out_of_range::create<std::nullptr_t, 0>(int, const std::string &, std::nullptr_t);
template other_error other_error::create<std::nullptr_t, 0>(int, const std::string &, std::nullptr_t);
template parse_error parse_error::create<std::nullptr_t, 0>(int, const position_t &, const std::string &, std::nullptr_t);
}  // namespace nlohmann::detail
// These stand outside the namespace above because an explicit instantiation must be written in a
// namespace that encloses its template.
template struct nlohmann::ordered_map<std::string, nlohmann::ordered_json, std::less<>>;
template class nlohmann::basic_json<nlohmann::ordered_map>;
template class std::vector<nlohmann::ordered_json>;

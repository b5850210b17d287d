#include "platform/json/json.h"

namespace sarvel::json {

std::optional<Json> tryParse(const QByteArray &utf8) {
  Json value = Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> tryParse(const QString &text) { return tryParse(text.toUtf8()); }

Json parse(const QByteArray &utf8) { return Json::parse(utf8.constBegin(), utf8.constEnd()); }

QByteArray dumpUtf8(const Json &value, int indent) {
  const std::string text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString dump(const Json &value, int indent) { return QString::fromUtf8(dumpUtf8(value, indent)); }

QString stringOr(const Json &object, const char *key, const QString &fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return QString::fromStdString(it->dump());
}

}  // namespace sarvel::json

namespace nlohmann {

void adl_serializer<QString>::to_json(ordered_json &j, const QString &s) { j = s.toStdString(); }
void adl_serializer<QString>::to_json(json &j, const QString &s) { j = s.toStdString(); }
void adl_serializer<QString>::from_json(const ordered_json &j, QString &s) {
  s = QString::fromStdString(j.get<std::string>());
}
void adl_serializer<QString>::from_json(const json &j, QString &s) {
  s = QString::fromStdString(j.get<std::string>());
}

void adl_serializer<QStringList>::to_json(ordered_json &j, const QStringList &list) {
  j = ordered_json::array();
  for (const auto &s : list) j.push_back(s.toStdString());
}
void adl_serializer<QStringList>::from_json(const ordered_json &j, QStringList &list) {
  list.clear();
  for (const auto &item : j) list.append(QString::fromStdString(item.get<std::string>()));
}

}  // namespace nlohmann

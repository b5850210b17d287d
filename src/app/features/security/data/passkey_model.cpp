/*
 * Converts passkey records to and from the JSON text kept in storage. Writing puts out every
 * field; reading insists on three of them and lets the others fall back to their defaults. A list
 * is read as a whole or not at all.
 */
#include "features/security/data/passkey_model.h"

#include <stdexcept>

namespace sarvel {
namespace {

QString requiredPasskeyText(const Json &object, const char *key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) throw std::invalid_argument(std::string("passkey record lacks ") + key);
  return QString::fromStdString(it->get<std::string>());
}

// Tries the form with milliseconds first, then plain ISO 8601. Text without a zone, as formatTime
// writes it, is taken as local time.
QDateTime parseTime(const QString &text) {
  QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
  if (!t.isValid()) throw std::invalid_argument("passkey record has an unreadable time");
  return t;
}

}  // namespace

// Converts to local time first, since the text carries no zone: 10:15:30.250 UTC on a machine two
// hours ahead is written as 12:15:30.250.
QString PasskeyModel::formatTime(const QDateTime &time) {
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

Json PasskeyModel::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["name"] = name;
  j["created_at"] = formatTime(createdAt);
  // An absent value is stored as null, so the key is present in every record; fromJson reads null
  // and a missing key alike.
  j["last_used_at"] = lastUsedAt ? Json(formatTime(*lastUsedAt)) : Json(nullptr);
  j["credential_id"] = credentialId;
  j["type"] = type;
  j["aaguid"] = aaguid ? Json(*aaguid) : Json(nullptr);
  return j;
}

PasskeyModel PasskeyModel::fromJson(const Json &object) {
  if (!object.is_object()) throw std::invalid_argument("passkey record is not an object");
  PasskeyModel m;
  m.id = requiredPasskeyText(object, "id");
  m.name = requiredPasskeyText(object, "name");
  m.createdAt = parseTime(requiredPasskeyText(object, "created_at"));
  if (const auto it = object.find("last_used_at"); it != object.end() && !it->is_null())
    m.lastUsedAt = parseTime(QString::fromStdString(it->get<std::string>()));
  if (const auto it = object.find("credential_id"); it != object.end() && !it->is_null())
    m.credentialId = QString::fromStdString(it->get<std::string>());
  // Without a stored type the member keeps its initial "platform".
  if (const auto it = object.find("type"); it != object.end() && !it->is_null())
    m.type = QString::fromStdString(it->get<std::string>());
  // Checks for text and not just for null, so an aaguid of another type is ignored.
  if (const auto it = object.find("aaguid"); it != object.end() && it->is_string())
    m.aaguid = QString::fromStdString(it->get<std::string>());
  return m;
}

QString PasskeyModel::encodeList(const QList<PasskeyModel> &records) {
  Json array = Json::array();
  for (const auto &r : records) array.push_back(r.toJson());
  return json::dump(array);
}

QList<PasskeyModel> PasskeyModel::decodeList(const QString &text) {
  const auto parsed = json::tryParse(text);
  if (!parsed || !parsed->is_array()) return {};
  QList<PasskeyModel> out;
  // The try encloses the whole loop: of three records with the second unreadable, none is
  // returned.
  try {
    for (const auto &element : *parsed) out.append(fromJson(element));
  } catch (const std::exception &) {
    return {};
  }
  return out;
}

}  // namespace sarvel

/*
 * Turns JSON rows of parishes, incidents, backups and accounts into plain values, and writes a
 * diocese's totals back as JSON. Keys are looked up through member(), which treats absent and null
 * alike, and the value is then converted by text(), integer(), real() or dateTime(). Parish,
 * incident and backup rows fill gaps with defaults, while account rows of the wrong shape are
 * refused with an exception.
 */
#include "features/superadmin/domain/entities/superadmin_entities.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sarvel {
namespace superadmin_json {

namespace {
// A null that lives as long as the program, so member() can return a reference even when it finds
// nothing.
const Json &nullJson() {
  static const Json none;
  return none;
}
QString textForm(const Json &value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_number_integer()) return QString::number(value.get<qint64>());
  if (value.is_number_unsigned()) return QString::number(value.get<quint64>());
  if (value.is_number_float()) return QString::number(value.get<double>(), 'g', 17);
  if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
  return QString::fromStdString(value.dump());
}
}  // namespace

// The alternative is tried when the first key is absent or null: {"parish_id": null, "id": "7"}
// gives "7". An empty text counts as found and wins. The reference may point into json and must
// not outlive it.
const Json &member(const Json &json, const char *key, const char *alternative) {
  if (!json.is_object()) return nullJson();
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) return *it;
  if (alternative) {
    it = json.find(alternative);
    if (it != json.end() && !it->is_null()) return *it;
  }
  return nullJson();
}

// A number under the key becomes text, 12 giving "12". An empty text is still a value, so a
// caller's value_or() default doesn't replace it.
std::optional<QString> text(const Json &json, const char *key, const char *alternative) {
  const Json &v = member(json, key, alternative);
  if (v.is_null()) return std::nullopt;
  return textForm(v);
}

// Fractions are cut towards zero, 3.9 to 3 and -3.9 to -3. Texts must be whole numbers: " 42 "
// gives 42, but "4.5" and "abc" give 0, as does a boolean.
int integer(const Json &value) {
  if (value.is_number_integer()) return int(value.get<qint64>());
  if (value.is_number_unsigned()) return int(value.get<quint64>());
  if (value.is_number_float()) return int(std::trunc(value.get<double>()));
  if (value.is_null()) return 0;
  bool ok = false;
  const int n = textForm(value).trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Texts are read with a decimal point whatever the locale: "0.75" gives 0.75, "0,75" gives 0.
double real(const Json &value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_null()) return 0.0;
  bool ok = false;
  const double d = textForm(value).trimmed().toDouble(&ok);
  return ok ? d : 0.0;
}

// An unreadable date counts as none, like a missing one. A text without an offset is taken as
// local time.
std::optional<QDateTime> dateTime(const Json &value) {
  if (value.is_null()) return std::nullopt;
  QDateTime parsed = QDateTime::fromString(textForm(value), Qt::ISODateWithMs);
  if (!parsed.isValid()) parsed = QDateTime::fromString(textForm(value), Qt::ISODate);
  if (!parsed.isValid()) return std::nullopt;
  return parsed;
}

}  // namespace superadmin_json

namespace {
using namespace superadmin_json;

int intOf(const Json &json, const char *key) { return integer(member(json, key)); }
}  // namespace

// A value that is not an object yields the defaults throughout, since member() returns null for
// it.
SuperadminParishOverview SuperadminParishOverview::fromJson(const Json &json) {
  SuperadminParishOverview p;
  p.parishId = text(json, "parish_id", "id").value_or(QString());
  p.name = text(json, "parish_name", "name").value_or(QStringLiteral("Nieznana Parafia"));
  p.shortName = text(json, "short_name");
  p.parishCode = text(json, "parish_code");
  p.diocese = text(json, "diocese");
  p.deanery = text(json, "deanery");
  p.email = text(json, "user_email", "email").value_or(QString::fromUtf8(kNoAccountEmail));
  p.city = text(json, "city", "address_city");
  p.street = text(json, "street", "address_street");
  p.postalCode = text(json, "postal_code", "address_postal_code");
  p.phone = text(json, "phone", "phone_number");
  p.priestName = text(json, "priest_name", "parish_priest_name");
  p.accountNumber = text(json, "account_number");
  p.totalRecords = intOf(json, "total_records");
  p.baptismsCount = intOf(json, "baptisms_count");
  p.confirmationsCount = intOf(json, "confirmations_count");
  p.marriagesCount = intOf(json, "marriages_count");
  p.funeralsCount = intOf(json, "funerals_count");
  p.intentionsCount = intOf(json, "intentions_count");
  p.offeringsCount = intOf(json, "offerings_count");
  p.familiesCount = intOf(json, "families_count");
  p.lastActivityAt = dateTime(member(json, "last_activity_at"));
  p.latestBackupDate = dateTime(member(json, "latest_backup_date"));
  p.backupCount7d = intOf(json, "backup_count_7d");
  p.openIncidentsCount = intOf(json, "open_incidents_count");
  // A missing status reads as healthy or active, so the result doesn't tell it from a reported
  // one.
  p.healthStatus = text(json, "health_status").value_or(QStringLiteral("healthy"));
  p.registrationStatus = text(json, "registration_status").value_or(QStringLiteral("active"));
  p.onboardingProgress = real(member(json, "onboarding_progress"));
  p.syncPendingCount = intOf(json, "sync_pending_count");
  p.canon535Score = intOf(json, "canon_535_score");
  return p;
}

// The backup rate is not written; backupHealthRate() derives it again from two of these counts.
Json SuperadminDioceseOverview::toJson() const {
  Json j = Json::object();
  j["diocese_name"] = dioceseName.toStdString();
  j["registered_parishes_count"] = registeredParishesCount;
  j["active_parishes_count"] = activeParishesCount;
  j["onboarding_parishes_count"] = onboardingParishesCount;
  j["total_sacraments_count"] = totalSacramentsCount;
  j["baptisms_count"] = baptismsCount;
  j["confirmations_count"] = confirmationsCount;
  j["marriages_count"] = marriagesCount;
  j["funerals_count"] = funeralsCount;
  j["intentions_count"] = intentionsCount;
  j["offerings_count"] = offeringsCount;
  j["families_count"] = familiesCount;
  j["curia_accounts_count"] = curiaAccountsCount;
  j["healthy_backups_count"] = healthyBackupsCount;
  j["total_incidents_count"] = totalIncidentsCount;
  j["is_archdiocese"] = isArchdiocese;
  return j;
}

// No parishes gives 1.0 and avoids dividing by zero. 9 healthy backups for 12 parishes give 0.75,
// and 14 for 12 are held at 1.0.
double SuperadminDioceseOverview::backupHealthRate() const {
  if (registeredParishesCount == 0) return 1.0;
  return std::clamp(double(healthyBackupsCount) / double(registeredParishesCount), 0.0, 1.0);
}

SystemIncidentEntry SystemIncidentEntry::fromJson(const Json &json) {
  SystemIncidentEntry e;
  e.id = text(json, "id").value_or(QString());
  e.parishId = text(json, "parish_id");
  e.severity = text(json, "severity").value_or(QStringLiteral("info"));
  e.incidentType = text(json, "incident_type").value_or(QStringLiteral("security_alert"));
  e.title = text(json, "title").value_or(QStringLiteral("Incydent systemowy"));
  const Json &details = member(json, "details");
  e.details = details.is_object() ? details : Json::object();
  // Only a JSON true counts; 1 or "true" reads as unresolved. The type is tested first because
  // get<bool>() throws on other types.
  e.resolved = member(json, "resolved").is_boolean() && member(json, "resolved").get<bool>();
  e.resolvedAt = dateTime(member(json, "resolved_at"));
  e.resolvedBy = text(json, "resolved_by");
  e.createdAt = dateTime(member(json, "created_at")).value_or(QDateTime::currentDateTime());
  return e;
}

ParishBackupSnapshot ParishBackupSnapshot::fromJson(const Json &json) {
  // Taken once, so that all dates missing from a row fall back to the same moment.
  const QDateTime now = QDateTime::currentDateTime();
  ParishBackupSnapshot s;
  s.id = text(json, "id").value_or(QString());
  s.parishId = text(json, "parish_id").value_or(QString());
  s.backupDate = dateTime(member(json, "backup_date")).value_or(now);
  s.createdAt = dateTime(member(json, "created_at")).value_or(now);
  s.storagePath = text(json, "storage_path").value_or(QString());
  s.sizeBytes = intOf(json, "size_bytes");
  const Json &counts = member(json, "record_counts");
  // Counts that are not an object leave the list empty, and totalRecordsSum() then gives 0.
  if (counts.is_object())
    for (const auto &[key, value] : counts.items()) s.recordCounts.append({QString::fromStdString(key), integer(value)});
  s.status = text(json, "status").value_or(QStringLiteral("completed"));
  s.createdBy = text(json, "created_by").value_or(QStringLiteral("system_cron"));
  s.expiresAt = dateTime(member(json, "expires_at")).value_or(now);
  s.checksum = text(json, "checksum");
  return s;
}

// 1023 gives "1023 B", 1536 gives "1.5 KB" and 1048576 gives "1.00 MB".
QString ParishBackupSnapshot::formattedSize() const {
  if (sizeBytes < 1024) return QString::number(sizeBytes) + QStringLiteral(" B");
  if (sizeBytes >= 1048576) return QString::number(double(sizeBytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
  return QString::number(double(sizeBytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
}

int ParishBackupSnapshot::totalRecordsSum() const {
  int sum = 0;
  for (const auto &c : recordCounts) sum += c.second;
  return sum;
}

// 0 means either a recorded zero or a table the backup doesn't list.
int ParishBackupSnapshot::countOf(const QString &table) const {
  for (const auto &c : recordCounts)
    if (c.first == table) return c.second;
  return 0;
}

UserAccountEntry UserAccountEntry::fromJson(const Json &json) {
  if (!json.is_object()) throw std::invalid_argument("directory entry is not an object");
  // Checked before anything is filled in: text() would quietly turn a numeric id 12 into "12",
  // whereas here it throws, naming the key. Absent and null values pass and get their defaults
  // below.
  for (const char *key : {"id", "name", "email", "role", "parish_name", "diocese", "parish_id", "status", "phone"}) {
    const Json &v = member(json, key);
    if (!v.is_null() && !v.is_string()) throw std::invalid_argument(std::string("directory value is not a text: ") + key);
  }
  UserAccountEntry u;
  u.id = text(json, "id").value_or(QString());
  u.name = text(json, "name").value_or(QStringLiteral("Użytkownik"));
  u.email = text(json, "email").value_or(QString());
  u.role = text(json, "role").value_or(QStringLiteral("Parafianin"));
  u.parishName = text(json, "parish_name").value_or(QStringLiteral("Wszystkie instancje"));
  u.diocese = text(json, "diocese").value_or(QStringLiteral("Archidiecezja"));
  u.parishId = text(json, "parish_id");
  u.isTwoFactorEnabled = member(json, "is_2fa").is_boolean() && member(json, "is_2fa").get<bool>();
  return u;
}

const QStringList &polishDioceseNames() {
  // Plain texts walked once: one loop instead of a constructed text per entry.
  static const QStringList names = [] {
    // Archdioceses, then dioceses, then the military ordinariate, each group in Polish
    // alphabetical order (Ł after L, Ś after S); sorting by code point would move those names.
    static const char *const kTexts[] = {
        "Archidiecezja Białostocka", "Archidiecezja Częstochowska", "Archidiecezja Gdańska",
        "Archidiecezja Gnieźnieńska", "Archidiecezja Katowicka", "Archidiecezja Krakowska", "Archidiecezja Lubelska",
        "Archidiecezja Łódzka", "Archidiecezja Poznańska", "Archidiecezja Przemyska",
        "Archidiecezja Szczecińsko-Kamieńska", "Archidiecezja Warmińska", "Archidiecezja Warszawska",
        "Archidiecezja Wrocławska", "Diecezja Bydgoska", "Diecezja Drohiczyńska", "Diecezja Elbląska",
        "Diecezja Ełcka", "Diecezja Gliwicka", "Diecezja Kaliska", "Diecezja Kielecka",
        "Diecezja Koszalińsko-Kołobrzeska", "Diecezja Legnicka", "Diecezja Łomżyńska", "Diecezja Łowicka",
        "Diecezja Opolska", "Diecezja Pelplińska", "Diecezja Płocka", "Diecezja Radomska", "Diecezja Rzeszowska",
        "Diecezja Sandomierska", "Diecezja Siedlecka", "Diecezja Sosnowiecka", "Diecezja Świdnicka",
        "Diecezja Tarnowska", "Diecezja Toruńska", "Diecezja Warszawsko-Praska", "Diecezja Włocławska",
        "Diecezja Zamojsko-Lubaczowska", "Diecezja Zielonogórsko-Gorzowska", "Ordynariat Polowy Wojska Polskiego"};
    QStringList out;
    out.reserve(qsizetype(std::size(kTexts)));
    for (const char *text : kTexts) out.append(QString::fromUtf8(text));
    return out;
  }();
  return names;
}

}  // namespace sarvel

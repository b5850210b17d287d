#include "features/sacraments/marriages/data/models/marriage_model.h"

#include "core/error/exceptions.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

const Json &valueOf(const Json &row, const char *key) {
  static const Json null;
  if (!row.is_object()) return null;
  const auto it = row.find(key);
  return it == row.end() ? null : *it;
}

// The first key's value unless it is null or absent, then the second's.
const Json &valueOr(const Json &row, const char *key, const char *alias) {
  const Json &v = valueOf(row, key);
  return v.is_null() ? valueOf(row, alias) : v;
}

std::optional<QString> stringOrNull(const Json &value) {
  if (value.is_null()) return std::nullopt;
  const QString text = SyncSchemaMapper::textForm(value);
  if (text.isEmpty()) return std::nullopt;
  return text;
}

QString stringOrEmpty(const Json &value) {
  if (value.is_null()) return {};
  return SyncSchemaMapper::textForm(value);
}

std::optional<QDateTime> dateTimeOrNull(const Json &value) {
  if (value.is_null()) return std::nullopt;
  return parseIso8601Text(SyncSchemaMapper::textForm(value));
}

QDateTime requiredDateTime(const Json &row, const char *key, const char *alias,
                           const std::optional<QDateTime> &fallback = std::nullopt) {
  if (auto d = dateTimeOrNull(valueOf(row, key))) return *d;
  if (auto d = dateTimeOrNull(valueOf(row, alias))) return *d;
  if (fallback) return *fallback;
  return platform::system::nowUtc().toUTC();
}

// A text-or-null that falls back to a second key when it gives null.
std::optional<QString> stringOrNull(const Json &row, const char *key, const char *alias) {
  if (auto text = stringOrNull(valueOf(row, key))) return text;
  return stringOrNull(valueOf(row, alias));
}

bool flag(const Json &row, const char *key) {
  const Json &v = valueOf(row, key);
  if (v.is_null()) return false;
  if (!v.is_boolean())
    throw FormatException(QStringLiteral("\"%1\" is not a boolean: %2")
                              .arg(QLatin1String(key), SyncSchemaMapper::textForm(v)));
  return v.get<bool>();
}

std::optional<QList<QDateTime>> bannsDates(const Json &row) {
  const Json &v = valueOf(row, "banns_published_dates");
  if (v.is_null()) return std::nullopt;
  if (!v.is_array())
    throw FormatException(QStringLiteral("\"banns_published_dates\" is not a list: ") + SyncSchemaMapper::textForm(v));
  QList<QDateTime> dates;
  for (const auto &item : v) {
    if (!item.is_string())
      throw FormatException(QStringLiteral("\"banns_published_dates\" holds a value that is not a text: ") +
                            SyncSchemaMapper::textForm(item));
    const QString text = QString::fromStdString(item.get<std::string>());
    const auto parsed = parseIso8601Text(text);
    if (!parsed) throw FormatException(QStringLiteral("\"banns_published_dates\" holds an invalid date: ") + text);
    dates.append(*parsed);
  }
  return dates;
}

}  // namespace

MarriageModel MarriageModel::fromEntity(const Marriage &marriage) {
  MarriageModel model;
  static_cast<Marriage &>(model) = marriage;
  return model;
}

MarriageModel MarriageModel::fromJson(const Json &row) {
  MarriageModel m;
  m.createdAt = requiredDateTime(row, "created_at", "createdAt");
  m.updatedAt = requiredDateTime(row, "updated_at", "updatedAt", m.createdAt);
  m.marriageDate = requiredDateTime(row, "marriage_date", "date_of_marriage", m.createdAt);
  m.marriagePlace = stringOrNull(row, "marriage_place", "place_of_marriage");
  m.certificateNumber = stringOrNull(row, "certificate_number", "document_number")
                            .value_or(stringOrEmpty(valueOf(row, "series_number")));
  m.priestPerforming = stringOrNull(row, "priest_performing", "given_by");
  m.id = stringOrEmpty(valueOf(row, "id"));
  m.parishId = stringOrEmpty(valueOr(row, "parish_id", "parishId"));
  m.husbandFirstName = stringOrEmpty(valueOr(row, "husband_first_name", "groom_first_name"));
  m.husbandLastName = stringOrEmpty(valueOr(row, "husband_last_name", "groom_last_name"));
  m.husbandReligion = stringOrNull(valueOf(row, "husband_religion"));
  m.husbandBirthDate = dateTimeOrNull(valueOf(row, "husband_birth_date"));
  m.husbandBirthPlace = stringOrNull(valueOf(row, "husband_birth_place"));
  m.wifeFirstName = stringOrEmpty(valueOr(row, "wife_first_name", "bride_first_name"));
  m.wifeLastName = stringOrEmpty(valueOr(row, "wife_last_name", "bride_last_name"));
  m.wifeReligion = stringOrNull(valueOf(row, "wife_religion"));
  m.wifeBirthDate = dateTimeOrNull(valueOf(row, "wife_birth_date"));
  m.wifeBirthPlace = stringOrNull(valueOf(row, "wife_birth_place"));
  m.husbandWitnessName = stringOrNull(row, "husband_witness_name", "groom_witness");
  m.wifeWitnessName = stringOrNull(row, "wife_witness_name", "bride_witness");
  m.bannsPublishedDates = bannsDates(row);
  m.notes = stringOrNull(valueOf(row, "notes"));
  m.isSynced = flag(row, "is_synced");
  m.isDeleted = flag(row, "is_deleted");
  return m;
}

}  // namespace sarvel

/*
 * Turns a JSON row into a marriage model, and a marriage into a model of the same fields. Each
 * field is looked up under one or more key names through the lenient row helpers, while the flag
 * and banns readers add strict type checks of their own. A bad flag or banns value throws out of
 * fromJson, so no half-read model is returned. The creation time has to be read first, because the
 * other times fall back to it.
 */
#include "features/sacraments/marriages/data/models/marriage_model.h"

#include "core/error/exceptions.h"
#include "core/registers/lenient_row.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// A flag that is not a boolean fails the row; none is false.
bool flag(const Json &row, const char *key) {
  const Json &v = registers::lenient::value(row, {key});
  if (v.is_null()) return false;
  // Only a JSON boolean passes: the text "true" and the number 1 both throw.
  if (!v.is_boolean())
    throw FormatException(QStringLiteral("\"%1\" is not a boolean: %2")
                              .arg(QLatin1String(key), SyncSchemaMapper::textForm(v)));
  return v.get<bool>();
}

// Null gives no list, while [] gives an empty one, and the two stay apart. One bad item fails the
// whole list; the order of the dates and any duplicates are kept.
std::optional<QList<QDateTime>> bannsDates(const Json &row) {
  const Json &v = registers::lenient::value(row, {"banns_published_dates"});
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
  // The cast picks the base class assignment, which copies every field of the marriage, revision
  // included.
  static_cast<Marriage &>(model) = marriage;
  return model;
}

// A missing time is the creation time, else now; a missing text is none
// where the marriage may lack it, else the empty text.
MarriageModel MarriageModel::fromJson(const Json &row) {
  using namespace registers::lenient;
  MarriageModel m;
  m.createdAt = date(row, {"created_at", "createdAt"}).value_or(platform::system::nowUtc().toUTC());
  // With a created_at of 1 May 2024 and no other time in the row, all three times become 1 May
  // 2024.
  m.updatedAt = date(row, {"updated_at", "updatedAt"}).value_or(m.createdAt);
  m.marriageDate = date(row, {"marriage_date", "date_of_marriage"}).value_or(m.createdAt);
  m.marriagePlace = filled(row, {"marriage_place", "place_of_marriage"});
  m.certificateNumber =
      filled(row, {"certificate_number", "document_number"}).value_or(text(row, {"series_number"}).value_or(QString()));
  m.priestPerforming = filled(row, {"priest_performing", "given_by"});
  m.id = text(row, {"id"}).value_or(QString());
  m.parishId = text(row, {"parish_id", "parishId"}).value_or(QString());
  m.husbandFirstName = text(row, {"husband_first_name", "groom_first_name"}).value_or(QString());
  m.husbandLastName = text(row, {"husband_last_name", "groom_last_name"}).value_or(QString());
  m.husbandReligion = filled(row, {"husband_religion"});
  m.husbandBirthDate = date(row, {"husband_birth_date"});
  m.husbandBirthPlace = filled(row, {"husband_birth_place"});
  m.wifeFirstName = text(row, {"wife_first_name", "bride_first_name"}).value_or(QString());
  m.wifeLastName = text(row, {"wife_last_name", "bride_last_name"}).value_or(QString());
  m.wifeReligion = filled(row, {"wife_religion"});
  m.wifeBirthDate = date(row, {"wife_birth_date"});
  m.wifeBirthPlace = filled(row, {"wife_birth_place"});
  m.husbandWitnessName = filled(row, {"husband_witness_name", "groom_witness"});
  m.wifeWitnessName = filled(row, {"wife_witness_name", "bride_witness"});
  m.bannsPublishedDates = bannsDates(row);
  m.notes = filled(row, {"notes"});
  m.isSynced = flag(row, "is_synced");
  m.isDeleted = flag(row, "is_deleted");
  // The revision is not read from the row and keeps its default of 0.
  return m;
}

}  // namespace sarvel

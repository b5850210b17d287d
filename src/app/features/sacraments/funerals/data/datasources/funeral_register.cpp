#include "features/sacraments/funerals/data/datasources/funeral_register.h"

#include "core/registers/register_description_kit.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/funerals/data/mappers/funeral_mapper.h"
#include "platform/system/time_source.h"

namespace sarvel {

const registers::RegisterDescription &FuneralRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r = registers::describedRegister(
        "funerals", "[Funerals]", "funeral_act_number", "funeral_date",
        registers::sacramentTexts(QStringLiteral("pogrzebu"), QStringLiteral("pogrzebów"),
                                  QStringLiteral("Numer aktu zgonu / pogrzebu")));
    r.texts.deleteFailed = QStringLiteral("Błąd aktualizacji pogrzebu");
    // The REST layer renames a few of these on the way up and the remote
    // source reads them back, so locally every column keeps one name.
    // The REST layer never sends the title up, so the back end's copy has
    // none: storing that copy keeps the local title.
    registers::addColumnsNamedAlike(
        r.columns,
        {"parish_id", "funeral_act_number", "deceased_first_name", "deceased_last_name", "birth_date", "birth_place",
         "death_place", "cause_of_death", "priest_title", "diocese", "death_date", "funeral_date", "burial_place",
         "priest_performing", "notes", "rosary_date_time", "church_ceremony_date_time", "cemetery_name",
         "cemetery_plot", "allow_online_intentions", "is_published_on_web"},
        {}, {QStringLiteral("priest_title")});
    // An add of a stored id overwrites it in place, its revision kept.
    r.policy.reviveDeletedOnAdd = false;
    r.policy.upsertOnAdd = true;
    r.policy.sendAfterWrite = true;
    r.policy.backendOffUnderTests = true;
    return r;
  }();
  return d;
}

platform::sql::ColumnMap FuneralRegister::columns(const Funeral &f) { return FuneralMapper::toCompanion(f).toColumns(); }

Funeral FuneralRegister::fromRow(const Table::Row &row) { return FuneralMapper::toDomain(row); }

registers::RecordRow FuneralRegister::keys(const Funeral &f) {
  return {{}, f.id, f.parishId, f.funeralActNumber, f.isDeleted};
}

Json FuneralRegister::outboxPayload(const Funeral &f) {
  Json j = f.toJsonPicking({"id", "parish_id", "funeral_act_number", "deceased_first_name", "deceased_last_name",
                            "birth_date", "birth_place", "death_place", "cause_of_death", "priest_title", "diocese",
                            "death_date", "funeral_date", "burial_place", "priest_performing", "notes",
                            "rosary_date_time", "church_ceremony_date_time", "cemetery_name", "cemetery_plot",
                            "allow_online_intentions", "is_published_on_web", "is_deleted"});
  j["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC());
  return j;
}

namespace {
QString funeralAuditJson(const QDateTime &funeralDate, const QString &first, const QString &last) {
  Json j = Json::object();
  j["funeralDate"] = toIso8601Text(funeralDate);
  j["deceased"] = first + QLatin1Char(' ') + last;
  return json::dump(j);
}
}  // namespace

QString FuneralRegister::auditValues(const Funeral &f) {
  return funeralAuditJson(f.funeralDate, f.deceasedFirstName, f.deceasedLastName);
}

QString FuneralRegister::auditValues(const Table::Row &row) {
  return funeralAuditJson(row.funeralDate, row.deceasedFirstName, row.deceasedLastName);
}

}  // namespace sarvel

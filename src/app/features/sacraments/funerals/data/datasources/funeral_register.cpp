#include "features/sacraments/funerals/data/datasources/funeral_register.h"

#include "core/utils/iso8601_text.h"
#include "features/sacraments/funerals/data/mappers/funeral_mapper.h"
#include "platform/system/time_source.h"

namespace sarvel {

using registers::InEverything;
using registers::RegisterColumn;

const registers::RegisterDescription &FuneralRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("funerals");
    r.logTag = QStringLiteral("[Funerals]");
    r.actNumberColumn = QStringLiteral("funeral_act_number");
    r.dateColumn = QStringLiteral("funeral_date");
    r.texts.readFailed = QStringLiteral("Błąd pobierania pogrzebu");
    r.texts.addFailed = QStringLiteral("Błąd dodawania pogrzebu");
    r.texts.updateFailed = QStringLiteral("Błąd aktualizacji pogrzebu");
    r.texts.deleteFailed = QStringLiteral("Błąd aktualizacji pogrzebu");
    r.texts.bulkDeleteFailed = QStringLiteral("Błąd masowego usuwania pogrzebów");
    r.texts.importFailed = QStringLiteral("Błąd dodawania wielu pogrzebów");
    r.texts.duplicateNumberBefore = QStringLiteral("Numer aktu zgonu / pogrzebu \"");
    r.texts.duplicateNumberAfter =
        QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.");
    // The REST layer renames a few of these on the way up and the remote
    // source reads them back, so locally every column keeps one name.
    const char *const own[] = {"parish_id",       "funeral_act_number", "deceased_first_name", "deceased_last_name",
                               "birth_date",      "birth_place",        "death_place",         "cause_of_death",
                               "priest_title",    "diocese",            "death_date",          "funeral_date",
                               "burial_place",    "priest_performing",  "notes",               "rosary_date_time",
                               "church_ceremony_date_time",             "cemetery_name",       "cemetery_plot",
                               "allow_online_intentions",               "is_published_on_web"};
    for (const char *name : own) {
      const QString column = QString::fromLatin1(name);
      // The REST layer never sends the title up, so the back end's copy has
      // none: storing that copy keeps the local title.
      const unsigned carries = column == QLatin1String("priest_title") ? unsigned(InEverything & ~registers::InBackendRow)
                                                                       : unsigned(InEverything);
      r.columns.push_back(RegisterColumn{column, column, column, {}, carries});
    }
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
  registers::RecordRow r;
  r.id = f.id;
  r.parishId = f.parishId;
  r.actNumber = f.funeralActNumber;
  r.isDeleted = f.isDeleted;
  return r;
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

#include "features/sacraments/funerals/data/datasources/funeral_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"
#include "core/utils/iso8601_text.h"

namespace sarvel {

// The REST layer renames a few columns on the way up and the remote source
// reads them back, so locally every column keeps one name. An add of a
// stored id overwrites it in place, its revision kept.
const registers::RegisterDescription &FuneralRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::WritePolicy policy;
    policy.reviveDeletedOnAdd = false;
    policy.upsertOnAdd = true;
    policy.sendAfterWrite = true;
    policy.backendOffUnderTests = true;
    auto r = registers::sacramentRegister<FuneralKind>("funerals", "[Funerals]", "funeral_act_number", "funeral_date",
                                                       QStringLiteral("pogrzebu"), QStringLiteral("pogrzebów"),
                                                       QStringLiteral("Numer aktu zgonu / pogrzebu"), policy);
    r.texts.deleteFailed = QStringLiteral("Błąd aktualizacji pogrzebu");
    return r;
  }();
  return d;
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

SARVEL_LOCAL_STORE_INSTANCE(sarvel::FuneralRegister);

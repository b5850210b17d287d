#include "features/sacraments/marriages/data/datasources/marriage_register.h"

#include "core/registers/register_description_kit.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_rows.h"
#include "features/sacraments/marriages/domain/entities/marriage_json.h"

namespace sarvel {

using registers::InEverything;
using registers::RegisterColumn;

const registers::RegisterDescription &MarriageRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r = registers::describedRegister(
        "marriages", "[MarriageLocalDebug]", "certificate_number", "date_of_marriage",
        registers::sacramentTexts(QStringLiteral("małżeństwa"), QStringLiteral("małżeństw"),
                                  QStringLiteral("Numer aktu małżeństwa")));
    registers::addColumnsNamedAlike(
        r.columns,
        {"parish_id", "date_of_marriage", "place_of_marriage", "given_by", "husband_witness_name", "wife_witness_name",
         "notes", "husband_first_name", "husband_last_name", "husband_religion", "husband_birth_date",
         "husband_birth_place", "wife_first_name", "wife_last_name", "wife_religion", "wife_birth_date",
         "wife_birth_place", "certificate_number"},
        {QStringLiteral("certificate_number")});
    // A deletion stamps updated_at and leaves deleted_at as it was.
    r.policy.deletionTimeColumn = QStringLiteral("updated_at");
    // Every add or change goes to the back end right after the local write.
    r.policy.sendAfterWrite = true;
    // The banns travel both ways; a copy that does not carry them leaves the stored list alone (importColumns).
    r.columns.push_back(RegisterColumn{QStringLiteral("bannsPublishedDates"), QStringLiteral("banns_published_dates"),
                                       QStringLiteral("banns_published_dates"), {}, InEverything});
    return r;
  }();
  return d;
}

platform::sql::ColumnMap MarriageRegister::columns(const Marriage &m) { return marriage_rows::fullRow(m).toColumns(); }

platform::sql::ColumnMap MarriageRegister::importColumns(const Marriage &m) {
  platform::sql::ColumnMap cols = columns(m);
  // No list at all (a file, an older back-end row) is not an empty list: the stored dates stay.
  if (!m.bannsPublishedDates) cols.remove(QStringLiteral("banns_published_dates"));
  return cols;
}

Marriage MarriageRegister::fromRow(const Table::Row &row) { return marriage_rows::toEntity(row); }

registers::RecordRow MarriageRegister::keys(const Marriage &m) {
  return {{}, m.id, m.parishId, m.certificateNumber, m.isDeleted};
}

Json MarriageRegister::outboxPayload(const Marriage &m) { return MarriageLocalDatasourceImpl::outboxPayload(m); }

Json MarriageRegister::importPayload(const Marriage &m) {
  using namespace marriage_json;
  Json j = Json::object();
  j["id"] = text(m.id);
  j["parish_id"] = text(m.parishId);
  j["certificate_number"] = text(m.certificateNumber);
  j["date_of_marriage"] = date(m.marriageDate);
  j["place_of_marriage"] = text(m.marriagePlace);
  j["given_by"] = text(m.priestPerforming);
  j["husband_first_name"] = text(m.husbandFirstName);
  j["husband_last_name"] = text(m.husbandLastName);
  j["husband_religion"] = text(m.husbandReligion);
  j["husband_birth_date"] = date(m.husbandBirthDate);
  j["husband_birth_place"] = text(m.husbandBirthPlace);
  j["wife_first_name"] = text(m.wifeFirstName);
  j["wife_last_name"] = text(m.wifeLastName);
  j["wife_religion"] = text(m.wifeReligion);
  j["wife_birth_date"] = date(m.wifeBirthDate);
  j["wife_birth_place"] = text(m.wifeBirthPlace);
  j["husband_witness_name"] = text(m.husbandWitnessName);
  j["wife_witness_name"] = text(m.wifeWitnessName);
  j["notes"] = text(m.notes);
  j["is_deleted"] = m.isDeleted;
  j["is_synced"] = false;
  return j;
}

namespace {
QString marriageAuditJson(const QString &certificateNumber) {
  Json j = Json::object();
  j["certificateNumber"] = certificateNumber.toStdString();
  return json::dump(j);
}
}  // namespace

QString MarriageRegister::auditValues(const Marriage &m) { return marriageAuditJson(m.certificateNumber); }
QString MarriageRegister::auditValues(const Table::Row &row) { return marriageAuditJson(row.certificateNumber); }

}  // namespace sarvel

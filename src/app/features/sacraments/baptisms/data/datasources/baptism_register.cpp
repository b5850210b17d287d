#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

#include "core/registers/register_description_kit.h"
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"

namespace sarvel {

using registers::RegisterColumn;

const registers::RegisterDescription &BaptismRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r = registers::describedRegister(
        "baptisms", "[Baptisms]", "baptism_number", "baptism_date",
        registers::sacramentTexts(QStringLiteral("chrztu"), QStringLiteral("chrztów"),
                                  QStringLiteral("Numer aktu chrztu")));
    // The back end names every column as the local table does.
    registers::addColumnsNamedAlike(
        r.columns,
        {"parish_id", "baptism_number", "baptized_first_name", "baptized_last_name", "baptism_date", "birth_date",
         "birth_certificate_number", "birth_place", "priest_title", "priest_first_name", "priest_last_name",
         "father_first_name", "father_last_name", "father_age", "father_religion", "father_address",
         "mother_first_name", "mother_last_name", "mother_maiden_name", "mother_age", "mother_religion",
         "mother_address", "parents_connection_type", "godfather_first_name", "godfather_last_name", "godfather_age",
         "godfather_religion", "godfather_address", "godmother_first_name", "godmother_last_name", "godmother_age",
         "godmother_religion", "godmother_address", "priest_entries", "notes"},
        {QStringLiteral("baptism_number"), QStringLiteral("baptized_first_name"), QStringLiteral("baptized_last_name"),
         QStringLiteral("baptism_date")});
    // Kept locally, never sent.
    for (const char *name : {"father_occupation", "mother_occupation", "godfather_occupation", "godmother_occupation"})
      r.columns.push_back(RegisterColumn{QString::fromLatin1(name), QString::fromLatin1(name), {}, {}, 0});
    return r;
  }();
  return d;
}

platform::sql::ColumnMap BaptismRegister::columns(const Baptism &b) { return baptismToCompanion(b).toColumns(); }

Baptism BaptismRegister::fromRow(const Table::Row &row) { return baptismFromRow(row); }

registers::RecordRow BaptismRegister::keys(const Baptism &b) {
  return {{}, b.id(), b.parishId(), b.baptismNumber(), b.isDeleted()};
}

Json BaptismRegister::outboxPayload(const Baptism &b) { return baptismToOutboxPayload(b); }

void BaptismRegister::outboxPayloadText(const Baptism &b, QString &out) { appendBaptismOutboxPayloadText(b, out); }

QString BaptismRegister::auditValues(const Baptism &b) { return baptismAuditValues(b); }

QString BaptismRegister::auditValues(const Table::Row &s) {
  return baptismAuditValues(s.baptismNumber, s.baptizedFirstName, s.baptizedLastName, s.baptismDate);
}

}  // namespace sarvel

#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"

namespace sarvel {

using registers::InAudit;
using registers::InEverything;
using registers::RegisterColumn;

const registers::RegisterDescription &BaptismRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("baptisms");
    r.logTag = QStringLiteral("[Baptisms]");
    r.actNumberColumn = QStringLiteral("baptism_number");
    r.dateColumn = QStringLiteral("baptism_date");
    r.texts.readFailed = QStringLiteral("Błąd pobierania chrztu");
    r.texts.addFailed = QStringLiteral("Błąd dodawania chrztu");
    r.texts.updateFailed = QStringLiteral("Błąd aktualizacji chrztu");
    r.texts.deleteFailed = QStringLiteral("Błąd usuwania chrztu");
    r.texts.bulkDeleteFailed = QStringLiteral("Błąd masowego usuwania chrztów");
    r.texts.importFailed = QStringLiteral("Błąd dodawania wielu chrztów");
    r.texts.duplicateNumberBefore = QStringLiteral("Numer aktu chrztu \"");
    r.texts.duplicateNumberAfter =
        QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.");
    // The back end names every column as the local table does.
    const char *const own[] = {
        "parish_id", "baptism_number", "baptized_first_name", "baptized_last_name", "baptism_date", "birth_date",
        "birth_certificate_number", "birth_place", "priest_title", "priest_first_name", "priest_last_name",
        "father_first_name", "father_last_name", "father_age", "father_religion", "father_address",
        "mother_first_name", "mother_last_name", "mother_maiden_name", "mother_age", "mother_religion",
        "mother_address", "parents_connection_type", "godfather_first_name", "godfather_last_name", "godfather_age",
        "godfather_religion", "godfather_address", "godmother_first_name", "godmother_last_name", "godmother_age",
        "godmother_religion", "godmother_address", "priest_entries", "notes"};
    for (const char *name : own) {
      const QString column = QString::fromLatin1(name);
      unsigned carries = InEverything;
      if (column == QLatin1String("baptism_number") || column == QLatin1String("baptized_first_name") ||
          column == QLatin1String("baptized_last_name") || column == QLatin1String("baptism_date"))
        carries |= InAudit;
      r.columns.push_back(RegisterColumn{column, column, column, {}, carries});
    }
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
  registers::RecordRow r;
  r.id = b.id();
  r.parishId = b.parishId();
  r.actNumber = b.baptismNumber();
  r.isDeleted = b.isDeleted();
  return r;
}

Json BaptismRegister::outboxPayload(const Baptism &b) { return baptismToOutboxPayload(b); }

QString BaptismRegister::auditValues(const Baptism &b) { return baptismAuditValues(b); }

QString BaptismRegister::auditValues(const Table::Row &s) {
  return baptismAuditValues(s.baptismNumber, s.baptizedFirstName, s.baptizedLastName, s.baptismDate);
}

}  // namespace sarvel

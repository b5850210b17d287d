#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"

namespace sarvel {

using registers::InAudit;
using registers::InBackendRow;
using registers::InEverything;
using registers::RegisterColumn;

const registers::RegisterDescription &ConfirmationRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("confirmations");
    r.logTag = QStringLiteral("[Confirmations]");
    r.actNumberColumn = QStringLiteral("certificate_number");
    r.dateColumn = QStringLiteral("date_of_confirmation");
    r.texts.readFailed = QStringLiteral("Błąd pobierania bierzmowania");
    r.texts.addFailed = QStringLiteral("Błąd dodawania bierzmowania");
    r.texts.updateFailed = QStringLiteral("Błąd aktualizacji bierzmowania");
    r.texts.deleteFailed = QStringLiteral("Błąd usuwania bierzmowania");
    r.texts.bulkDeleteFailed = QStringLiteral("Błąd masowego usuwania bierzmowań");
    r.texts.importFailed = QStringLiteral("Błąd dodawania wielu bierzmowań");
    r.texts.duplicateNumberBefore = QStringLiteral("Numer świadectwa bierzmowania \"");
    r.texts.duplicateNumberAfter =
        QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.");
    const char *const own[] = {"parish_id",   "first_name",           "last_name",          "confirmation_name",
                               "date_of_confirmation", "birth_date", "birth_place",        "place_of_confirmation",
                               "certificate_number", "given_by",     "witness",            "witness_origin_parish",
                               "notes"};
    for (const char *name : own) {
      const QString column = QString::fromLatin1(name);
      r.columns.push_back(RegisterColumn{column, column, column, {},
                                         column == QLatin1String("certificate_number") ? InEverything | InAudit
                                                                                       : unsigned(InEverything)});
    }
    // The back end keeps no book places: its copy says nothing about them.
    for (const char *name : {"book_number", "page_number", "entry_number_in_book"})
      r.columns.push_back(RegisterColumn{QString::fromLatin1(name), QString::fromLatin1(name),
                                         QString::fromLatin1(name), {}, (InEverything & ~InBackendRow) | InAudit});
    // An id already stored, deleted or not, is refused by the add.
    r.policy.reviveDeletedOnAdd = false;
    r.policy.sendAfterWrite = true;
    r.policy.backendOffUnderTests = true;
    // A deletion leaves deleted_at as it was.
    r.policy.deletionTimeColumn = QStringLiteral("updated_at");
    return r;
  }();
  return d;
}

platform::sql::ColumnMap ConfirmationRegister::columns(const Confirmation &e) {
  // Cleared optional fields are written as NULL.
  return ConfirmationMapper::toCompanion(e).toColumns(false);
}

Confirmation ConfirmationRegister::fromRow(const Table::Row &row) { return ConfirmationMapper::fromLocalRow(row); }

registers::RecordRow ConfirmationRegister::keys(const Confirmation &e) {
  registers::RecordRow r;
  r.id = e.id;
  r.parishId = e.parishId;
  r.actNumber = e.certificateNumber;
  r.isDeleted = e.isDeleted;
  return r;
}

Json ConfirmationRegister::outboxPayload(const Confirmation &e) { return ConfirmationMapper::toOutboxPayload(e); }

QString ConfirmationRegister::auditValues(const Confirmation &e) { return ConfirmationMapper::auditValuesJson(e); }

QString ConfirmationRegister::auditValues(const Table::Row &row) {
  return ConfirmationMapper::auditValuesJson(row.certificateNumber, row.bookNumber, row.pageNumber,
                                             row.entryNumberInBook);
}

}  // namespace sarvel

#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

#include "core/registers/register_description_kit.h"
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"

namespace sarvel {

const registers::RegisterDescription &ConfirmationRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r = registers::describedRegister(
        "confirmations", "[Confirmations]", "certificate_number", "date_of_confirmation",
        registers::sacramentTexts(QStringLiteral("bierzmowania"), QStringLiteral("bierzmowań"),
                                  QStringLiteral("Numer świadectwa bierzmowania")));
    registers::addColumnsNamedAlike(r.columns,
                                    {"parish_id", "first_name", "last_name", "confirmation_name",
                                     "date_of_confirmation", "birth_date", "birth_place", "place_of_confirmation",
                                     "certificate_number", "given_by", "witness", "witness_origin_parish", "notes"},
                                    {QStringLiteral("certificate_number")});
    // The book places are sent, but rows sent before the back end took them hold
    // none there: a received copy keeps the numbers stored on the device.
    const QStringList bookPlaces = {QStringLiteral("book_number"), QStringLiteral("page_number"),
                                    QStringLiteral("entry_number_in_book")};
    registers::addColumnsNamedAlike(r.columns, {"book_number", "page_number", "entry_number_in_book"}, bookPlaces,
                                    bookPlaces);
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
  return {{}, e.id, e.parishId, e.certificateNumber, e.isDeleted};
}

Json ConfirmationRegister::outboxPayload(const Confirmation &e) { return ConfirmationMapper::toOutboxPayload(e); }

QString ConfirmationRegister::auditValues(const Confirmation &e) { return ConfirmationMapper::auditValuesJson(e); }

QString ConfirmationRegister::auditValues(const Table::Row &row) {
  return ConfirmationMapper::auditValuesJson(row.certificateNumber, row.bookNumber, row.pageNumber,
                                             row.entryNumberInBook);
}

}  // namespace sarvel

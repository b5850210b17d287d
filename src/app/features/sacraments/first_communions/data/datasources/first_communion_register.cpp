#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

#include "core/registers/register_description_kit.h"
#include "features/sacraments/first_communions/data/models/first_communion_mapper.h"

namespace sarvel {

const registers::RegisterDescription &FirstCommunionRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r = registers::describedRegister(
        "first_communions", "[FirstCommunions]", "certificate_number", "communion_date",
        registers::sacramentTexts(QStringLiteral("wpisu I Komunii"), QStringLiteral("wpisów I Komunii"),
                                  QStringLiteral("Numer zaświadczenia / aktu I Komunii")));
    registers::addColumnsNamedAlike(
        r.columns,
        {"parish_id", "first_name", "last_name", "birth_date", "birth_place", "communion_date", "place_of_communion",
         "celebrant_name", "certificate_number", "book_number", "page_number", "entry_number_in_book", "father_name",
         "mother_name", "mother_maiden_name", "baptism_date", "baptism_parish", "baptism_act_number", "school_name",
         "class_name", "notes"},
        {QStringLiteral("certificate_number"), QStringLiteral("book_number"), QStringLiteral("page_number"),
         QStringLiteral("entry_number_in_book")});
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

platform::sql::ColumnMap FirstCommunionRegister::columns(const FirstCommunion &e) {
  return FirstCommunionMapper::toCompanion(e).toColumns(false);
}

FirstCommunion FirstCommunionRegister::fromRow(const Table::Row &row) { return FirstCommunionMapper::fromLocalRow(row); }

registers::RecordRow FirstCommunionRegister::keys(const FirstCommunion &e) {
  return {{}, e.id, e.parishId, e.certificateNumber, e.isDeleted};
}

Json FirstCommunionRegister::outboxPayload(const FirstCommunion &e) { return FirstCommunionMapper::toOutboxPayload(e); }

Json FirstCommunionRegister::importPayload(const FirstCommunion &e) { return FirstCommunionMapper::toImportPayload(e); }

QString FirstCommunionRegister::auditValues(const FirstCommunion &e) { return FirstCommunionMapper::auditValuesJson(e); }

QString FirstCommunionRegister::auditValues(const Table::Row &row) {
  return FirstCommunionMapper::auditValuesJson(row.certificateNumber, row.bookNumber, row.pageNumber,
                                               row.entryNumberInBook);
}

}  // namespace sarvel

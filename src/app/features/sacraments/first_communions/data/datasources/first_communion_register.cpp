#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

#include "features/sacraments/first_communions/data/models/first_communion_mapper.h"

namespace sarvel {

using registers::InAudit;
using registers::InEverything;
using registers::RegisterColumn;

const registers::RegisterDescription &FirstCommunionRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("first_communions");
    r.logTag = QStringLiteral("[FirstCommunions]");
    r.actNumberColumn = QStringLiteral("certificate_number");
    r.dateColumn = QStringLiteral("communion_date");
    r.texts.readFailed = QStringLiteral("Błąd pobierania wpisu I Komunii");
    r.texts.addFailed = QStringLiteral("Błąd dodawania wpisu I Komunii");
    r.texts.updateFailed = QStringLiteral("Błąd aktualizacji wpisu I Komunii");
    r.texts.deleteFailed = QStringLiteral("Błąd usuwania wpisu I Komunii");
    r.texts.bulkDeleteFailed = QStringLiteral("Błąd masowego usuwania wpisów I Komunii");
    r.texts.importFailed = QStringLiteral("Błąd dodawania wielu wpisów I Komunii");
    r.texts.duplicateNumberBefore = QStringLiteral("Numer zaświadczenia / aktu I Komunii \"");
    r.texts.duplicateNumberAfter =
        QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.");
    const char *const own[] = {"parish_id",          "first_name",         "last_name",        "birth_date",
                               "birth_place",        "communion_date",     "place_of_communion", "celebrant_name",
                               "certificate_number", "book_number",        "page_number",      "entry_number_in_book",
                               "father_name",        "mother_name",        "mother_maiden_name", "baptism_date",
                               "baptism_parish",     "baptism_act_number", "school_name",      "class_name",
                               "notes"};
    const QStringList audited = {QStringLiteral("certificate_number"), QStringLiteral("book_number"),
                                 QStringLiteral("page_number"), QStringLiteral("entry_number_in_book")};
    for (const char *name : own) {
      const QString column = QString::fromLatin1(name);
      r.columns.push_back(RegisterColumn{column, column, column, {},
                                         audited.contains(column) ? InEverything | InAudit : unsigned(InEverything)});
    }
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
  registers::RecordRow r;
  r.id = e.id;
  r.parishId = e.parishId;
  r.actNumber = e.certificateNumber;
  r.isDeleted = e.isDeleted;
  return r;
}

Json FirstCommunionRegister::outboxPayload(const FirstCommunion &e) { return FirstCommunionMapper::toOutboxPayload(e); }

Json FirstCommunionRegister::importPayload(const FirstCommunion &e) { return FirstCommunionMapper::toImportPayload(e); }

QString FirstCommunionRegister::auditValues(const FirstCommunion &e) { return FirstCommunionMapper::auditValuesJson(e); }

QString FirstCommunionRegister::auditValues(const Table::Row &row) {
  return FirstCommunionMapper::auditValuesJson(row.certificateNumber, row.bookNumber, row.pageNumber,
                                               row.entryNumberInBook);
}

}  // namespace sarvel

/*
 * Describes the register's CSV file in one object, which the calls included at the end work on.
 * The fields come from the table of ConfirmationKind, and confirmationCsvRule settles the values
 * that depend on the parish or on another cell. The rule reads the entry number from the entry, so
 * that field must be filled before it runs.
 */
#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"

#include "core/registers/register_csv_fields.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/presentation/register_list/register_csv_ids.h"

namespace sarvel {

namespace {

// A missing or unreadable date of the sacrament is an error of the row, never
// today; a missing certificate number is the entry number in the book.
void confirmationCsvRule(Confirmation &e, const CsvRow &row, const QString &parishId) {
  using registers::csvCell;
  const auto identity = registerCsvIdentity(csvCell(row, "ID"), csvCell(row, "ID Parafii"), parishId);
  e.id = identity.id;
  e.parishId = identity.parishId;
  const auto number = CsvParserUtils::extractString(row, QStringLiteral("Numer Świadectwa"));
  // With no number in the row and entry number "12" the certificate number becomes "12"; with
  // neither it is an empty text.
  e.certificateNumber = number.value_or(e.entryNumberInBook.value_or(QString()));
}

// Built on the first call and shared afterwards. The second, shorter list names exactly the fields
// that confirmationCsvRule assigns, so the two must change together.
const registers::RegisterCsvFile<Confirmation> &confirmationCsv() {
  static const registers::RegisterCsvFile<Confirmation> file({
      &ConfirmationKind::fields(),
      "id parishId firstName lastName confirmationName birthDate birthPlace dateOfConfirmation placeOfConfirmation "
      "certificateNumber bookNumber pageNumber entryNumberInBook givenBy witness witnessOriginParish notes isSynced",
      "id parishId certificateNumber",
      {QStringLiteral("Imię"), QStringLiteral("Nazwisko"), QStringLiteral("Data Bierzmowania")},
      {},
      QStringLiteral("bierzmowania"),
      registers::csvTexts(QStringLiteral("Błąd parsowania wiersza bierzmowania ")),
      confirmationCsvRule,
  });
  return file;
}

}  // namespace

#include "core/registers/facades/confirmations/csv_file_forwards.h"

}  // namespace sarvel

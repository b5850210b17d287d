/*
 * Describes to the register kit how a marriage maps to a CSV row. One shared RegisterCsvFile holds
 * the columns and messages and takes two hooks from here: marriageCsvRule settles the id and
 * parish of a record from its row, and marriageCsvCheck turns missing spouse names into one error
 * text. The forwards included at the end supply the data source's own methods.
 */
#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"

#include <QUuid>

#include "core/registers/register_csv_fields.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

namespace sarvel {

namespace {

// The file's id and parish where it gives them. The synchronised flag is read
// as written; the store marks every imported record as a local change all the same.
void marriageCsvRule(Marriage &m, const CsvRow &row, const QString &parishId) {
  m.id = registers::csvCell(row, "ID");
  // A blank ID cell gets a fresh random UUID, so reading the same file twice gives such a row a
  // different id each time.
  if (m.id.isEmpty()) m.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString parish = registers::csvCell(row, "ID Parafii");
  m.parishId = parish.isEmpty() ? parishId : parish;
}

// The form asks for both spouses' names.
std::optional<QString> marriageCsvCheck(const Marriage &m) {
  QStringList problems;
  const std::pair<const char *, const QString *> names[] = {{"Imię Męża", &m.husbandFirstName},
                                                              {"Nazwisko Męża", &m.husbandLastName},
                                                              {"Imię Żony", &m.wifeFirstName},
                                                              {"Nazwisko Żony", &m.wifeLastName}};
  for (const auto &[header, value] : names) {
    const QString label = QString::fromUtf8(header);
    // The loop goes on after a failure, so a row without the husband's first name and the wife's
    // last name reports both, joined as "Imię Męża: …; Nazwisko Żony: …".
    if (const auto problem = FormValidators::required(label)(*value)) problems << label + QStringLiteral(": ") + *problem;
  }
  if (problems.isEmpty()) return std::nullopt;
  return problems.join(QStringLiteral("; "));
}

const registers::RegisterCsvFile<Marriage> &marriageCsv() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for its callers.
  static const registers::RegisterCsvFile<Marriage> file({
      &MarriageKind::fields(),
      "id parishId husbandFirstName husbandLastName husbandReligion husbandBirthDate husbandBirthPlace wifeFirstName "
      "wifeLastName wifeReligion wifeBirthDate wifeBirthPlace marriageDate marriagePlace certificateNumber "
      "priestPerforming husbandWitnessName wifeWitnessName notes isSynced",
      "id parishId",
      {QStringLiteral("Imię Męża"), QStringLiteral("Nazwisko Męża"), QStringLiteral("Imię Żony"),
       QStringLiteral("Nazwisko Żony"), QStringLiteral("Data Ślubu"), QStringLiteral("Numer Aktu")},
      {},
      QStringLiteral("malzenstwa"),
      registers::csvTexts(QStringLiteral("Error parsing CSV row for Marriage: "),
                          QStringLiteral("Nieprawidłowe nagłówki w pliku CSV. Brakujące kolumny: ")),
      marriageCsvRule,
      nullptr,
      nullptr,
      false,
      false,
      marriageCsvCheck,
  });
  return file;
}

}  // namespace

#include "core/registers/facades/marriages/csv_file_forwards.h"

}  // namespace sarvel

/*
 * Describes the first communion CSV file to the register kit: its fields, the headers that may be
 * absent, its texts, and the rule that completes an entry from its row. The description is built
 * once, on first use, and then shared.
 */
#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"

#include "core/registers/register_csv_fields.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/presentation/register_list/register_csv_ids.h"

namespace sarvel {

namespace {

// A missing or unreadable communion date is an error of the row, never today.
void firstCommunionCsvRule(FirstCommunion &e, const CsvRow &row, const QString &parishId) {
  using registers::csvCell;
  // Both ids of the entry come from this one call, which weighs the file's two id cells against
  // the parish passed in; set them together.
  const auto identity = registerCsvIdentity(csvCell(row, "ID"), csvCell(row, "ID Parafii"), parishId);
  e.id = identity.id;
  e.parishId = identity.parishId;
  e.isSynced = false;
}

const registers::RegisterCsvFile<FirstCommunion> &firstCommunionCsv() {
  static const registers::RegisterCsvFile<FirstCommunion> file({
      &FirstCommunionKind::fields(),
      "id parishId firstName lastName birthDate birthPlace communionDate placeOfCommunion celebrantName "
      "certificateNumber bookNumber pageNumber entryNumberInBook fatherName motherName motherMaidenName baptismDate "
      "baptismParish baptismActNumber schoolName className notes isSynced",
      "id parishId isSynced",
      {},
      [] {
        // Aliases of the columns too.
        QSet<QString> s;
        // A QSet tells upper from lower case, so spellings such as "Numer Świadectwa" and "Numer
        // świadectwa" need an entry each. The communion date has no header in this list, in line
        // with the rule that a row without that date is an error. The names hold Polish letters,
        // hence fromUtf8 below.
        for (const char *name :
             {"ID", "id", "Id", "ID Parafii", "ID parafii", "Id parafii", "parish_id", "parishId", "Data Urodzenia",
              "Miejsce Urodzenia", "Miejsce I Komunii", "Szafarz / Celebrans", "Numer Księgi", "Numer Strony",
              "Numer Wpisu w Księdze", "Ojciec", "Matka", "Nazwisko Panieńskie Matki", "Data Chrztu", "Parafia Chrztu",
              "Numer Świadectwa", "Numer świadectwa", "Nr świadectwa", "Numer aktu", "Nr aktu", "Szkoła", "Klasa",
              "Notatki", "Zesynchronizowane"})
          s.insert(QString::fromUtf8(name));
        return s;
      }(),
      QStringLiteral("pierwsze_komunie"),
      registers::csvTexts(QStringLiteral("Błąd parsowania wiersza I Komunii ")),
      firstCommunionCsvRule,
  });
  return file;
}

}  // namespace

#include "core/registers/facades/first_communions/csv_file_forwards.h"

const QSet<QString> &FirstCommunionCsvDataSource::optionalHeaders() { return firstCommunionCsv().optional(); }

}  // namespace sarvel

#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"

#include <QSet>

#include "core/registers/register_csv_fields.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/presentation/register_list/register_csv_ids.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

// The file's columns in order; a row reads all but the identity and the
// certificate number by the description.
const char *const kConfirmationCsvColumns =
    "id parishId firstName lastName confirmationName birthDate birthPlace dateOfConfirmation placeOfConfirmation "
    "certificateNumber bookNumber pageNumber entryNumberInBook givenBy witness witnessOriginParish notes isSynced";
const char *const kConfirmationCsvRead =
    "firstName lastName confirmationName birthDate birthPlace dateOfConfirmation placeOfConfirmation bookNumber "
    "pageNumber entryNumberInBook givenBy witness witnessOriginParish notes isSynced";

const std::vector<RegisterCsvColumn<Confirmation>> &confirmationCsvColumns() {
  static const auto columns = registers::csvColumnsOf(ConfirmationKind::fields(), kConfirmationCsvColumns);
  return columns;
}

// A missing or unreadable date of the sacrament is an error of the row, never
// today; a missing certificate number is the entry number in the book.
Confirmation confirmationCsvFromRow(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Confirmation e;
  const auto cell = [&row](const char *header) { return CsvParserUtils::extractString(row, QString::fromUtf8(header)); };
  const auto identity =
      registerCsvIdentity(cell("ID").value_or(QString()), cell("ID Parafii").value_or(QString()), parishId);
  e.id = identity.id;
  e.parishId = identity.parishId;
  registers::readCsvFields(ConfirmationKind::fields(), kConfirmationCsvRead, row, e);
  e.certificateNumber = cell("Numer Świadectwa").value_or(e.entryNumberInBook.value_or(QString()));
  e.createdAt = now;
  e.updatedAt = now;
  e.isDeleted = false;
  return e;
}

}  // namespace

const QStringList &ConfirmationCsvDataSource::headers() {
  static const QStringList h = RegisterCsvCodec::headers(confirmationCsvColumns());
  return h;
}

const QStringList &ConfirmationCsvDataSource::requiredHeaders() {
  static const QStringList h = {QStringLiteral("Imię"), QStringLiteral("Nazwisko"), QStringLiteral("Data Bierzmowania")};
  return h;
}

QString ConfirmationCsvDataSource::buildCsv(const std::vector<Confirmation> &entries) {
  return RegisterCsvCodec::buildCsvString(confirmationCsvColumns(), entries);
}

QString ConfirmationCsvDataSource::generateEmptyTemplate() {
  const QList<QStringList> rows = {
      {QString(), QString(), QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("Stanisław"),
       QStringLiteral("2008-05-14"), QStringLiteral("Warszawa"), QStringLiteral("2024-06-15"),
       QStringLiteral("Warszawa"), QStringLiteral("1/2024"), QStringLiteral("I"), QStringLiteral("12"),
       QStringLiteral("1"), QStringLiteral("ks. bp Adam Nowak"), QStringLiteral("Piotr Kowalski"),
       QStringLiteral("Parafia św. Jana, Warszawa"), QStringLiteral("Świadek posiada stosowne zaświadczenie"),
       QStringLiteral("1")},
      {QString(), QString(), QStringLiteral("Zuzanna"), QStringLiteral("Wiśniewska"), QStringLiteral("Anna"),
       QStringLiteral("2008-11-20"), QStringLiteral("Kraków"), QStringLiteral("2024-06-15"), QStringLiteral("Kraków"),
       QStringLiteral("2/2024"), QStringLiteral("I"), QStringLiteral("12"), QStringLiteral("2"),
       QStringLiteral("ks. bp Tomasz Kamiński"), QStringLiteral("Agnieszka Wójcik"),
       QStringLiteral("Parafia MB Częstochowskiej, Kraków"), QStringLiteral("Brak uwag"), QStringLiteral("1")},
  };
  return RegisterCsvCodec::templateText(headers(), rows);
}

QCoro::Task<QString> ConfirmationCsvDataSource::exportConfirmationsToCsv(std::vector<Confirmation> entries,
                                                                         std::optional<QString> parishLabel) {
  return registers::saveCsvFile(buildCsv(entries), QStringLiteral("bierzmowania"), std::move(parishLabel));
}

QCoro::Task<std::vector<Confirmation>> ConfirmationCsvDataSource::importConfirmationsFromCsv(QString parishId,
                                                                                            QString text) {
  const QString mapped =
      CsvDynamicMapper::mapIfNeeded(text, headers(), registers::optionalHeadersOf(headers(), requiredHeaders()));
  if (mapped.isEmpty()) co_return std::vector<Confirmation>{};
  co_return parseCsvString(mapped, parishId);
}

std::vector<Confirmation> ConfirmationCsvDataSource::parseCsvString(const QString &text, const QString &parishId) {
  const RegisterCsvCodec::Texts texts{QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"),
                                      QStringLiteral("Brakujące wymagane nagłówki w pliku CSV: "),
                                      QStringLiteral("Błąd parsowania wiersza bierzmowania ")};
  const std::function<Confirmation(const CsvRow &)> convert = [parishId](const CsvRow &row) {
    return confirmationCsvFromRow(row, parishId);
  };
  return RegisterCsvCodec::parse<Confirmation>(text, requiredHeaders(), texts, convert);
}

}  // namespace sarvel

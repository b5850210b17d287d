#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"

#include <QSet>

#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/file_name_utils.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/presentation/register_list/register_csv_ids.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

QString confirmationCsvOpt(const std::optional<QString> &v) { return v.value_or(QString()); }

const std::vector<RegisterCsvColumn<Confirmation>> &confirmationCsvColumns() {
  using C = Confirmation;
  static const std::vector<RegisterCsvColumn<Confirmation>> columns = {
      {QStringLiteral("ID"), [](const C &e) { return e.id; }},
      {QStringLiteral("ID Parafii"), [](const C &e) { return e.parishId; }},
      {QStringLiteral("Imię"), [](const C &e) { return e.firstName; }},
      {QStringLiteral("Nazwisko"), [](const C &e) { return e.lastName; }},
      {QStringLiteral("Imię Bierzmowania"), [](const C &e) { return confirmationCsvOpt(e.confirmationName); }},
      {QStringLiteral("Data Urodzenia"),
       [](const C &e) { return e.birthDate ? toIso8601Text(*e.birthDate) : QString(); }},
      {QStringLiteral("Miejsce Urodzenia"), [](const C &e) { return confirmationCsvOpt(e.birthPlace); }},
      {QStringLiteral("Data Bierzmowania"), [](const C &e) { return toIso8601Text(e.dateOfConfirmation); }},
      {QStringLiteral("Miejsce Bierzmowania"), [](const C &e) { return confirmationCsvOpt(e.placeOfConfirmation); }},
      {QStringLiteral("Numer Świadectwa"), [](const C &e) { return e.certificateNumber; }},
      {QStringLiteral("Numer Księgi"), [](const C &e) { return confirmationCsvOpt(e.bookNumber); }},
      {QStringLiteral("Numer Strony"), [](const C &e) { return confirmationCsvOpt(e.pageNumber); }},
      {QStringLiteral("Numer Wpisu w Księdze"), [](const C &e) { return confirmationCsvOpt(e.entryNumberInBook); }},
      {QStringLiteral("Biskup Udzielający"), [](const C &e) { return confirmationCsvOpt(e.givenBy); }},
      {QStringLiteral("Świadek"), [](const C &e) { return confirmationCsvOpt(e.witness); }},
      {QStringLiteral("Parafia Świadka"), [](const C &e) { return confirmationCsvOpt(e.witnessOriginParish); }},
      {QStringLiteral("Notatki"), [](const C &e) { return confirmationCsvOpt(e.notes); }},
      {QStringLiteral("Zesynchronizowane"),
       [](const C &e) { return e.isSynced ? QStringLiteral("1") : QStringLiteral("0"); }},
  };
  return columns;
}

std::optional<QString> confirmationCsvCell(const CsvRow &row, const char *header) {
  return CsvParserUtils::extractString(row, QString::fromUtf8(header));
}

Confirmation confirmationCsvFromRow(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Confirmation e;
  const auto identity = registerCsvIdentity(confirmationCsvCell(row, "ID").value_or(QString()),
                                            confirmationCsvCell(row, "ID Parafii").value_or(QString()), parishId);
  e.id = identity.id;
  e.parishId = identity.parishId;
  e.firstName = confirmationCsvCell(row, "Imię").value_or(QString());
  e.lastName = confirmationCsvCell(row, "Nazwisko").value_or(QString());
  e.confirmationName = confirmationCsvCell(row, "Imię Bierzmowania");
  e.birthDate = CsvParserUtils::optionalDate(row, QStringLiteral("Data Urodzenia"));
  e.birthPlace = confirmationCsvCell(row, "Miejsce Urodzenia");
  // A missing or unreadable date of the sacrament is an error of the row, never today.
  e.dateOfConfirmation = CsvParserUtils::requireDate(row, QStringLiteral("Data Bierzmowania"));
  e.placeOfConfirmation = confirmationCsvCell(row, "Miejsce Bierzmowania");
  e.entryNumberInBook = confirmationCsvCell(row, "Numer Wpisu w Księdze");
  e.certificateNumber = confirmationCsvCell(row, "Numer Świadectwa").value_or(e.entryNumberInBook.value_or(QString()));
  e.bookNumber = confirmationCsvCell(row, "Numer Księgi");
  e.pageNumber = confirmationCsvCell(row, "Numer Strony");
  e.givenBy = confirmationCsvCell(row, "Biskup Udzielający");
  e.witness = confirmationCsvCell(row, "Świadek");
  e.witnessOriginParish = confirmationCsvCell(row, "Parafia Świadka");
  e.notes = confirmationCsvCell(row, "Notatki");
  const QString synced = confirmationCsvCell(row, "Zesynchronizowane").value_or(QString()).toLower();
  e.isSynced = synced == QLatin1String("true") || synced == QLatin1String("1") || synced == QLatin1String("yes") ||
               synced == QLatin1String("tak");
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
  const QString text = buildCsv(entries);
  const QString name = FileNameUtils::csvSuggestedName(QStringLiteral("bierzmowania"), parishLabel.value_or(QString()));
  auto saving = CrossPlatformFileSaver::saveCsv(text, name);
  const std::optional<QString> path = co_await saving;
  co_return path.value_or(QString());
}

QCoro::Task<std::vector<Confirmation>> ConfirmationCsvDataSource::importConfirmationsFromCsv(QString parishId,
                                                                                            QString text) {
  QSet<QString> optional;
  for (const auto &h : headers())
    if (!requiredHeaders().contains(h)) optional.insert(h);
  const QString mapped = CsvDynamicMapper::mapIfNeeded(text, headers(), optional);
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

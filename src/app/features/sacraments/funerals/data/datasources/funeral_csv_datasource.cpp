#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"

#include <QRegularExpression>
#include <QUuid>

#include "core/error/exceptions.h"
#include "core/registers/register_csv_fields.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace {

// A required date of the row: none when the cell is empty; a cell that does
// not read as a date makes the row an error (it would be stored as today).
std::optional<QDateTime> funeralCsvStrictDate(const CsvRow &row, const QString &header) {
  const auto cell = CsvParserUtils::extractString(row, header);
  if (!cell) return std::nullopt;
  const auto date = CsvParserUtils::parseDate(*cell);
  if (!date || !date->isValid())
    throw FormatException(QStringLiteral("Nieprawidłowa data w kolumnie \"") + header + QStringLiteral("\": ") + *cell);
  return date;
}

// The dates fall back on one another (and on today, the record's creation);
// the rest reads by the description. An imported entry is published and open
// for intentions.
void funeralCsvRule(Funeral &f, const CsvRow &row, const QString &parishId) {
  const QString parish = registers::csvCell(row, "ID Parafii");
  f.parishId = parish.isEmpty() ? parishId : parish;
  f.id = registers::csvCell(row, "ID");
  if (f.id.isEmpty()) f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const auto death = funeralCsvStrictDate(row, QStringLiteral("Data Śmierci"));
  const auto funeral = funeralCsvStrictDate(row, QStringLiteral("Data Pogrzebu"));
  f.deathDate = death ? *death : funeral ? *funeral : f.createdAt;
  f.funeralDate = funeral ? *funeral : f.deathDate;
  const auto birth = CsvParserUtils::optionalDate(row, QStringLiteral("Data Urodzenia"));
  f.birthDate = birth && birth->isValid() ? *birth : QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
  f.rosaryDateTime = FuneralCsvDataSource::parseDateTimeOrTime(row, QStringLiteral("Różaniec"), f.funeralDate);
  f.churchCeremonyDateTime =
      FuneralCsvDataSource::parseDateTimeOrTime(row, QStringLiteral("Msza w Kościele"), f.funeralDate);
  f.allowOnlineIntentions = true;
  f.isPublishedOnWeb = true;
}

const registers::RegisterCsvFile<Funeral> &funeralCsv() {
  static const registers::RegisterCsvFile<Funeral> file({
      .fields = &FuneralKind::fields(),
      .own = "id parishId birthDate deathDate funeralDate rosaryDateTime churchCeremonyDateTime",
      .required = {QStringLiteral("Numer Aktu"), QStringLiteral("Imię Zmarłego"), QStringLiteral("Nazwisko Zmarłego"),
                   QStringLiteral("Data Śmierci"), QStringLiteral("Data Pogrzebu")},
      // The header mapper's further names of the columns.
      .optional = [] {
        QSet<QString> s;
        for (const char *name :
             {"ID", "ID Parafii", "Data Urodzenia", "Miejsce Urodzenia", "Miejsce Śmierci", "Przyczyna Śmierci",
              "Tytuł Kapłana", "Diecezja", "Miejsce Pochówku", "Cmentarz", "Kwatera", "Różaniec", "Msza w Kościele",
              "Kapłan Odprawiający", "Zaopatrzony Sakramentami", "Sakramenty", "PESEL", "Publikacja WWW",
              "Publikacja na Stronie", "Intencje Online", "Zezwól na Intencje", "Notatki", "Zesynchronizowane"})
          s.insert(QString::fromUtf8(name));
        return s;
      }(),
      .stem = QStringLiteral("pogrzeby"),
      .texts = registers::csvTexts(QStringLiteral("Error parsing CSV row for Funeral: row "),
                                   QStringLiteral("Brakujące wymagane nagłówki: ")),
      .rule = funeralCsvRule,
  });
  return file;
}

}  // namespace

SARVEL_CSV_FILE_FORWARDS_LISTING_ROWS(FuneralCsvDataSource, Funeral, buildCsvString, exportFuneralsToCsv,
                                      importFuneralsFromCsv, funeralCsv())

const QSet<QString> &FuneralCsvDataSource::optionalHeaders() { return funeralCsv().optional(); }
Funeral FuneralCsvDataSource::entryOf(const CsvRow &row, const QString &parishId) {
  return funeralCsv().record(row, parishId);
}

std::optional<QDateTime> FuneralCsvDataSource::parseDateTimeOrTime(const CsvRow &row, const QString &header,
                                                                   const QDateTime &base) {
  if (const auto date = CsvParserUtils::optionalDate(row, header)) return date;
  const QString cell = CsvParserUtils::extractString(row, header).value_or(QString()).trimmed();
  static const QRegularExpression timeOfDay(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  const auto m = timeOfDay.match(cell);
  if (!m.hasMatch()) return std::nullopt;
  const qint64 seconds = m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 +
                         (m.capturedLength(3) > 0 ? m.captured(3).toInt() : 0);
  return QDateTime(base.date(), QTime(0, 0), Qt::LocalTime).addSecs(seconds);
}

}  // namespace sarvel

#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"

#include <QRegularExpression>

#include "core/registers/register_csv_fields.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace {

// An empty birth date falls back on 1 January 1900 (the death and funeral dates on
// each other, by the description), the rosary and the Mass may be a time of
// the funeral's day. An imported entry is published and open for intentions,
// as every new one.
void funeralCsvRule(Funeral &f, const CsvRow &row, const QString &) {
  // An empty cell takes the stand-in; a filled one that is no day is an error of the row.
  const auto birth = registers::csvDateOrNone(row, QStringLiteral("Data Urodzenia"));
  f.birthDate = birth ? *birth : QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
  f.rosaryDateTime = FuneralCsvDataSource::parseDateTimeOrTime(row, QStringLiteral("Różaniec"), f.funeralDate);
  f.churchCeremonyDateTime =
      FuneralCsvDataSource::parseDateTimeOrTime(row, QStringLiteral("Msza w Kościele"), f.funeralDate);
}

const registers::RegisterCsvFile<Funeral> &funeralCsv() {
  static const registers::RegisterCsvFile<Funeral> file({
      .fields = &FuneralKind::fields(),
      .own = "birthDate rosaryDateTime churchCeremonyDateTime",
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

#include "core/registers/facades/funerals/csv_file_forwards.h"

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

#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include "core/error/exceptions.h"
#include "core/registers/register_csv_fields.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

// The file's columns in their places (the description's csv_at=).
const std::vector<RegisterCsvColumn<Funeral>> &funeralCsvColumns() {
  static const auto columns = registers::csvColumnsOf(FuneralKind::fields());
  return columns;
}

// What the rule below reads itself: the fresh id, the parish and the dates.
const char *const kFuneralCsvOwnRule =
    "id parishId birthDate deathDate funeralDate rosaryDateTime churchCeremonyDateTime";

QString funeralCsvCell(const CsvRow &row, const QString &header) {
  return CsvParserUtils::extractString(row, header).value_or(QString());
}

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

}  // namespace

const QStringList &FuneralCsvDataSource::headers() {
  static const QStringList h = RegisterCsvCodec::headers(funeralCsvColumns());
  return h;
}

const QStringList &FuneralCsvDataSource::requiredHeaders() {
  static const QStringList h = {QStringLiteral("Numer Aktu"), QStringLiteral("Imię Zmarłego"),
                                QStringLiteral("Nazwisko Zmarłego"), QStringLiteral("Data Śmierci"),
                                QStringLiteral("Data Pogrzebu")};
  return h;
}

const QStringList &FuneralCsvDataSource::optionalHeaders() {
  static const QStringList h = {
      QStringLiteral("ID"),           QStringLiteral("ID Parafii"),          QStringLiteral("Data Urodzenia"),
      QStringLiteral("Miejsce Urodzenia"), QStringLiteral("Miejsce Śmierci"), QStringLiteral("Przyczyna Śmierci"),
      QStringLiteral("Tytuł Kapłana"), QStringLiteral("Diecezja"),           QStringLiteral("Miejsce Pochówku"),
      QStringLiteral("Cmentarz"),     QStringLiteral("Kwatera"),             QStringLiteral("Różaniec"),
      QStringLiteral("Msza w Kościele"), QStringLiteral("Kapłan Odprawiający"), QStringLiteral("Zaopatrzony Sakramentami"),
      QStringLiteral("Sakramenty"),   QStringLiteral("PESEL"),               QStringLiteral("Publikacja WWW"),
      QStringLiteral("Publikacja na Stronie"), QStringLiteral("Intencje Online"), QStringLiteral("Zezwól na Intencje"),
      QStringLiteral("Notatki"),      QStringLiteral("Zesynchronizowane")};
  return h;
}

QString FuneralCsvDataSource::buildCsvString(const std::vector<Funeral> &entries) {
  return RegisterCsvCodec::buildCsvString(funeralCsvColumns(), entries);
}

QString FuneralCsvDataSource::generateEmptyTemplate() {
  const QList<QStringList> rows = {
      {QString(), QString(), QStringLiteral("2024/F/1"), QStringLiteral("Jan"), QStringLiteral("Kowalski"),
       QStringLiteral("1950-03-10"), QStringLiteral("Warszawa"), QStringLiteral("Szpital Kliniczny w Warszawie"),
       QStringLiteral("Niewydolność serca"), QStringLiteral("ks."), QStringLiteral("Warszawska"),
       QStringLiteral("2024-09-01"), QStringLiteral("2024-09-05"), QStringLiteral("Cmentarz Bródnowski"),
       QStringLiteral("Cmentarz Bródnowski"), QStringLiteral("Kwatera 45N, rząd 1, grób 12"), QStringLiteral("18:00"),
       QStringLiteral("10:00"), QStringLiteral("ks. Adam Nowak"), QStringLiteral("Zaopatrzony sakramentami świętymi"),
       QStringLiteral("1")},
      {QString(), QString(), QStringLiteral("2024/F/2"), QStringLiteral("Zuzanna"), QStringLiteral("Wiśniewska"),
       QStringLiteral("1960-07-20"), QStringLiteral("Poznań"), QStringLiteral("Dom Opieki w Poznaniu"),
       QStringLiteral("Choroba nowotworowa"), QStringLiteral("ks."), QStringLiteral("Poznańska"),
       QStringLiteral("2024-09-02"), QStringLiteral("2024-09-06"), QStringLiteral("Cmentarz Junikowo"),
       QStringLiteral("Cmentarz Junikowo"), QStringLiteral("Kwatera 12, rząd 8, grób 24"), QStringLiteral("18:30"),
       QStringLiteral("11:00"), QStringLiteral("ks. Piotr Wiśniewski"), QStringLiteral("Różaniec przed mszą w kościele"),
       QStringLiteral("1")},
  };
  return RegisterCsvCodec::templateText(headers(), rows);
}

QCoro::Task<QString> FuneralCsvDataSource::exportFuneralsToCsv(std::vector<Funeral> entries,
                                                               std::optional<QString> label) {
  return registers::saveCsvFile(buildCsvString(entries), QStringLiteral("pogrzeby"), std::move(label));
}

QCoro::Task<std::vector<Funeral>> FuneralCsvDataSource::importFuneralsFromCsv(QString parishId, QString text,
                                                                              std::shared_ptr<QStringList> rowErrors) {
  const QSet<QString> optional(optionalHeaders().begin(), optionalHeaders().end());
  const QString mapped = CsvDynamicMapper::mapIfNeeded(text, headers(), optional);
  if (mapped.isEmpty()) co_return std::vector<Funeral>{};
  co_return parseCsvString(mapped, parishId, rowErrors.get());
}

std::vector<Funeral> FuneralCsvDataSource::parseCsvString(const QString &text, const QString &parishId,
                                                          QStringList *rowErrors) {
  const RegisterCsvCodec::Texts texts{QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"),
                                      QStringLiteral("Brakujące wymagane nagłówki: "),
                                      QStringLiteral("Error parsing CSV row for Funeral: row ")};
  const std::function<Funeral(const CsvRow &)> convert = [parishId](const CsvRow &row) {
    return entryOf(row, parishId);
  };
  return RegisterCsvCodec::parse<Funeral>(text, requiredHeaders(), texts, convert, rowErrors);
}

std::optional<QDateTime> FuneralCsvDataSource::parseDateTimeOrTime(const CsvRow &row, const QString &header,
                                                                   const QDateTime &base) {
  if (const auto date = CsvParserUtils::optionalDate(row, header)) return date;
  const QString cell = funeralCsvCell(row, header).trimmed();
  static const QRegularExpression timeOfDay(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  const auto m = timeOfDay.match(cell);
  if (!m.hasMatch()) return std::nullopt;
  const qint64 seconds = m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 +
                         (m.capturedLength(3) > 0 ? m.captured(3).toInt() : 0);
  return QDateTime(base.date(), QTime(0, 0), Qt::LocalTime).addSecs(seconds);
}

// The dates fall back on one another (and on today); the rest reads by the
// description. An imported entry is published and open for intentions.
Funeral FuneralCsvDataSource::entryOf(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Funeral f;
  static const QByteArray read = registers::csvMembersBut(FuneralKind::fields(), kFuneralCsvOwnRule);
  registers::readCsvFields(FuneralKind::fields(), read.constData(), row, f);
  const QString parish = funeralCsvCell(row, QStringLiteral("ID Parafii"));
  f.parishId = parish.isEmpty() ? parishId : parish;
  f.id = funeralCsvCell(row, QStringLiteral("ID"));
  if (f.id.isEmpty()) f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const auto death = funeralCsvStrictDate(row, QStringLiteral("Data Śmierci"));
  const auto funeral = funeralCsvStrictDate(row, QStringLiteral("Data Pogrzebu"));
  f.deathDate = death ? *death : funeral ? *funeral : now;
  f.funeralDate = funeral ? *funeral : f.deathDate;
  const auto birth = CsvParserUtils::optionalDate(row, QStringLiteral("Data Urodzenia"));
  f.birthDate = birth && birth->isValid() ? *birth : QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
  f.rosaryDateTime = parseDateTimeOrTime(row, QStringLiteral("Różaniec"), f.funeralDate);
  f.churchCeremonyDateTime = parseDateTimeOrTime(row, QStringLiteral("Msza w Kościele"), f.funeralDate);
  f.allowOnlineIntentions = true;
  f.isPublishedOnWeb = true;
  f.createdAt = now;
  f.updatedAt = now;
  f.isDeleted = false;
  return f;
}

}  // namespace sarvel

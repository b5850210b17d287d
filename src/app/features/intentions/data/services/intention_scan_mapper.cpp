// An intention recognised on a scanned page of the intention book.

#include <QRegularExpression>
#include <QUuid>

#include "features/intentions/domain/entities/intention.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Tries yyyy-MM-dd first, then day.month.year with one or two digits for day and month, then a
// full ISO date-time. Text in none of these forms gives no date, as does a missing value.
std::optional<QDate> intentionScanDate(const std::optional<QString> &value) {
  if (!value) return std::nullopt;
  const QString t = value->trimmed();
  static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
  if (iso.match(t).hasMatch()) {
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) return d;
    // Text shaped like an ISO date but naming no real day, such as 2024-02-31, ends here without a
    // date; only the dotted form below rolls over.
    return std::nullopt;
  }
  if (const auto m = dotted.match(t); m.hasMatch()) {
    // Days and months out of range roll over as calendar arithmetic does (31.02 is 3 March).
    return QDate(m.captured(3).toInt(), 1, 1).addMonths(m.captured(2).toInt() - 1).addDays(m.captured(1).toInt() - 1);
  }
  const QDateTime parsed = QDateTime::fromString(t, Qt::ISODateWithMs);
  // The instant is turned into local time before its day is taken, so 2024-05-01T23:30:00Z gives 2
  // May on a desk two hours ahead of UTC.
  if (parsed.isValid()) return parsed.toLocalTime().date();
  return std::nullopt;
}

// Needs the word godz before the digits: "godz. 18:00" gives "18:00", while a bare "18:00" gives
// nothing.
std::optional<QString> intentionScanTime(const std::optional<QString> &notes) {
  if (!notes) return std::nullopt;
  static const QRegularExpression time(QStringLiteral("(?:godz(?:ina|\\.)?|o\\s+godz\\.?)\\s*([0-2]?[0-9]:[0-5][0-9])"));
  const auto m = time.match(*notes);
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1).trimmed();
}

std::optional<double> intentionScanAmount(const std::optional<QString> &notes) {
  if (!notes) return std::nullopt;
  static const QRegularExpression amount(QStringLiteral("(\\d+(?:[.,]\\d{1,2})?)\\s*(?:zł|pln|PLN)?"));
  const auto m = amount.match(*notes);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const double v = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

QString intentionScanText(const std::optional<QString> &v) { return v ? v->trimmed() : QString(); }

}  // namespace

Intention ParishRecordMapper::toIntention(const ParishRecordDto &record, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Intention i;
  // The id is random, so mapping the same page twice gives two separate intentions.
  i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  i.parishId = parishId;
  const auto day = intentionScanDate(record.dateOfSacrament);
  // What the scan does not give stays empty for the reviewer: no date, hour or amount is made up.
  i.intentionDate = day ? QDateTime(*day, QTime(0, 0), Qt::LocalTime) : QDateTime();
  i.time = intentionScanTime(record.notes);
  // The outer trim drops the joining space when one or both names are missing, so the emptiness
  // test below sees a truly empty name.
  const QString name = (intentionScanText(record.firstName) + QLatin1Char(' ') + intentionScanText(record.lastName)).trimmed();
  const QString notes = intentionScanText(record.notes);
  if (name.isEmpty()) i.description = notes.isEmpty() ? QStringLiteral("Intencja ze zdjęcia") : notes;
  else i.description = notes.isEmpty() ? name : name + QStringLiteral(" (") + notes + QLatin1Char(')');
  // The father's name wins over the place; with neither, orderedBy stays empty.
  if (!intentionScanText(record.fatherName).isEmpty()) i.orderedBy = intentionScanText(record.fatherName);
  else if (!intentionScanText(record.placeOrParish).isEmpty()) i.orderedBy = intentionScanText(record.placeOrParish);
  const std::optional<double> amount = intentionScanAmount(record.notes);
  i.amount = amount.value_or(0.0);
  i.isPaid = amount.has_value();
  i.isRecorded = true;
  i.notes = QStringLiteral("Zeskanowano automatycznie z księgi parafialnej");
  i.createdAt = now;
  i.updatedAt = now;
  i.isSynced = false;
  i.isDeleted = false;
  return i;
}

}  // namespace sarvel

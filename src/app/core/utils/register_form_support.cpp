/*
 * Turns typed or dictated form values into a date plus the text to show for it. The QVariant
 * readers pass a valid date-time through and read the rest as text, with parseFlexibleDate as the
 * last step. When no date can be read, the date is none and the display keeps the cleaned input,
 * so the form can still show it. readDateTime is a separate path with its own formats and no
 * display text.
 */
#include "core/utils/register_form_support.h"

#include <QRegularExpression>

#include "core/utils/typed_date.h"

namespace sarvel::registers {

namespace {

// None when there is no such day: a typed 31.02 is never 3 March.
std::optional<QDateTime> formSupportDay(int year, int month, int day) {
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

}  // namespace

FlexibleDate RegisterFormSupport::parseFlexibleDate(const QString &value) {
  const QString text = value.trimmed();
  if (text.isEmpty()) return {};
  std::optional<QDateTime> date;
  static const QRegularExpression isoPrefix(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})[T\\s]"));
  if (const TypedDate typed = readTypedDate(text); typed.ok()) {
    date = QDateTime(*typed.day, QTime(0, 0), Qt::LocalTime);
  } else if (typed.status != TypedDate::Status::unreadable) {
    // A date that was understood but refused stops here: 31.02.2026 is impossible and 03.1980
    // partial, so both come back as text instead of being tried against the looser formats below.
    return {std::nullopt, text};
  } else if (auto m = isoPrefix.match(text); m.hasMatch()) {
    // Takes a date followed by more text, which readTypedDate finds unreadable: 2026-03-05T10:30
    // gives 5 March at midnight, its time dropped.
    date = formSupportDay(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  } else {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Eight digits without separators, such as 19800315, get this far because readTypedDate takes
    // at most six digits per number.
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (parsed.isValid()) date = parsed;
  }
  if (!date || !date->isValid()) return {std::nullopt, text};
  return {date, displayDate(*date)};
}

// An invalid date-time value gives an empty text, which the readers then treat as an empty field.
QString RegisterFormSupport::dictatedText(const QVariant &v) {
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(Qt::ISODate);
  return v.toString();
}

FlexibleDate RegisterFormSupport::parseFlexibleDateValue(const QVariant &value) {
  if (value.metaType().id() == QMetaType::QDateTime && value.toDateTime().isValid())
    return {value.toDateTime(), displayDate(value.toDateTime())};
  return parseFlexibleDate(dictatedText(value));
}

FlexibleDate RegisterFormSupport::parseFlexibleDateTimeValue(const QVariant &value) {
  const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
  if (value.metaType().id() == QMetaType::QDateTime && value.toDateTime().isValid())
    return {value.toDateTime(), value.toDateTime().toString(format)};
  QString text = dictatedText(value).trimmed();
  if (text.isEmpty()) return {std::nullopt, QString()};
  static const QRegularExpression hourWord(QStringLiteral("\\s+o\\s+godz(?:in[a-z\\.]*)?\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression atWordPl(QStringLiteral("\\s+o\\s+"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression atWordEn(QStringLiteral("\\s+at\\s+"), QRegularExpression::CaseInsensitiveOption);
  // The longer phrase must go first: "15.03.2026 o godzinie 10:30" becomes "15.03.2026 10:30",
  // whereas dropping "o" first would leave "godzinie" behind and neither pattern below would
  // match.
  text.replace(hourWord, QStringLiteral(" "));
  text.replace(atWordPl, QStringLiteral(" "));
  text.replace(atWordEn, QStringLiteral(" "));
  static const QRegularExpression dotted(
      QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s+(\\d{1,2})[:\\.](\\d{2})$"));
  // Open at the end, so seconds are ignored: 2026-03-15T10:30:45 reads as 10:30.
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})[\\sT](\\d{1,2})[:\\.](\\d{2})"));
  const auto at = [&format, &text](int year, int month, int day, int hour, int minute) -> FlexibleDate {
    const auto start = formSupportDay(year, month, day);
    const QTime time(hour, minute);
    // Once a pattern has matched, a bad day or hour ends the reading: 15.03.2026 25:10 gives no
    // date, not the day alone.
    if (!start || !time.isValid()) return {std::nullopt, text};
    const QDateTime moment = start->addSecs(hour * 3600 + minute * 60);
    return {moment, moment.toString(format)};
  };
  if (const auto m = dotted.match(text); m.hasMatch())
    return at(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), m.captured(4).toInt(),
              m.captured(5).toInt());
  if (const auto m = iso.match(text); m.hasMatch())
    return at(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
              m.captured(5).toInt());
  const FlexibleDate day = parseFlexibleDateValue(text);
  if (day.date) return day;
  return {std::nullopt, text};
}

std::optional<QDateTime> RegisterFormSupport::readDateTime(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
  if (!iso.isValid()) iso = QDateTime::fromString(t, Qt::ISODate);
  if (!iso.isValid()) {
    const QDate day = QDate::fromString(t, Qt::ISODate);
    if (day.isValid()) iso = QDateTime(day, QTime(0, 0), Qt::LocalTime);
  }
  // A text ending in "Z" stays in UTC here; it is not converted to local time.
  if (iso.isValid()) return iso;
  for (const char *pattern : {"dd.MM.yyyy HH:mm", "dd.MM.yyyy", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
    QDateTime d = QDateTime::fromString(t, QString::fromLatin1(pattern));
    if (d.isValid()) {
      d.setTimeSpec(Qt::LocalTime);
      return d;
    }
  }
  return std::nullopt;
}

// The order of `keys` sets the priority, not the map's own sorting.
std::optional<QString> RegisterFormSupport::firstPresent(const QMap<QString, QString> &fields, const QStringList &keys) {
  for (const auto &k : keys) {
    const auto it = fields.constFind(k);
    if (it != fields.constEnd()) return it.value();
  }
  return std::nullopt;
}

QString RegisterFormSupport::joinName(const QStringList &parts) {
  QStringList kept;
  for (const auto &p : parts)
    if (!p.trimmed().isEmpty()) kept << p.trimmed();
  return kept.join(QLatin1Char(' '));
}

}  // namespace sarvel::registers

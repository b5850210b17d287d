#pragma once

// Small shared steps of the register forms: the flexible date reading of a
// typed or dictated date, and the look-up of the first present alias key of
// a dictated field map.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace sarvel::registers {

struct FlexibleDate {
  std::optional<QDateTime> date;
  QString display;
};

class RegisterFormSupport {
 public:
  static QString displayDate(const QDateTime &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }
  // d.m.yyyy, yyyy-m-d (prefix), d/m/yyyy, d-m-yyyy (days and months beyond the
  // calendar carry over), then any ISO 8601 date or date-time; else the trimmed text.
  static FlexibleDate parseFlexibleDate(const QString &value);
  // A dictated date (a date-time value or a text) as "dd.MM.yyyy", else the trimmed text.
  static FlexibleDate parseFlexibleDateValue(const QVariant &value);
  // A dictated date and time ("o godzinie", "o", "at" dropped) as
  // "dd.MM.yyyy HH:mm", a day alone as "dd.MM.yyyy", else the cleaned text.
  static FlexibleDate parseFlexibleDateTimeValue(const QVariant &value);
  // A typed date or date-time: trimmed text as ISO 8601, then "dd.MM.yyyy HH:mm",
  // "dd.MM.yyyy", "yyyy-MM-dd HH:mm", "yyyy-MM-dd" (local time).
  static std::optional<QDateTime> readDateTime(const QString &text);
  // A dictated value as text (date-times in ISO 8601).
  static QString dictatedText(const QVariant &value);
  // The value of the first key of `keys` present in the map (even an empty one), or none.
  static std::optional<QString> firstPresent(const QMap<QString, QString> &fields, const QStringList &keys);
  // Title, first name and last name, each trimmed, empty ones left out, joined by one space.
  static QString joinName(const QStringList &parts);
};

}  // namespace sarvel::registers

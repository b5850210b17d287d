#pragma once

// Makes exported cells safe to open in a spreadsheet: a text cell that begins,
// directly or after white space, with "=", "+", "-", "@", a tab or a carriage
// return gets a leading "'" so that it is never run as a formula.

#include <QList>
#include <QString>
#include <QVariant>

namespace sarvel {

class CsvSanitizer {
 public:
  // A missing value gives ""; numbers, booleans and date-times stay as they
  // are; anything else becomes guarded text.
  static QVariant sanitize(const QVariant &value);
  static QString guardText(const QString &text);
  // The first row (headers) unchanged, every later cell through sanitize.
  static QList<QVariantList> sanitizeRows(const QList<QVariantList> &rows);
  // The text a cell is written as.
  static QString cellText(const QVariant &value);
  // Sanitises and writes rows: CR LF between rows, the given separator.
  static QString toCsv(const QList<QVariantList> &rows, QChar separator = QLatin1Char(','));
};

}  // namespace sarvel

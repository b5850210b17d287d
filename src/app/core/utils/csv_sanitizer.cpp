/*
 * Turns rows of variants into CSV text: sanitizeRows guards the cells, cellText writes each one
 * out and CsvCodec::encode joins them. Guarding must come before writing, while the type still
 * tells a number from text: the integer -5 stays "-5", but the string "-5" becomes "'-5".
 */
#include "core/utils/csv_sanitizer.h"

#include <QDateTime>

#include "core/utils/csv_codec.h"

namespace sarvel {
namespace {

bool isGuardChar(QChar c) {
  return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
         c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Types not listed, a bare QDate among them, are turned into text and guarded like any other.
bool isPlainValue(const QVariant &v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::QDateTime:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString CsvSanitizer::guardText(const QString &text) {
  if (text.isEmpty()) return text;
  // The first character needs its own test: a tab or carriage return is also white space, so the
  // loop below would step over it.
  if (isGuardChar(text.front())) return QLatin1Char('\'') + text;
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  // The mark goes before the white space, which is kept: "  =A1" becomes "'  =A1".
  if (i < text.size() && isGuardChar(text[i])) return QLatin1Char('\'') + text;
  return text;
}

QVariant CsvSanitizer::sanitize(const QVariant &value) {
  if (!value.isValid() || value.isNull()) return QString();
  if (isPlainValue(value)) return value;
  return guardText(value.toString());
}

QList<QVariantList> CsvSanitizer::sanitizeRows(const QList<QVariantList> &rows) {
  QList<QVariantList> out;
  out.reserve(rows.size());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (r == 0) {
      out.append(rows[r]);
      continue;
    }
    QVariantList row;
    row.reserve(rows[r].size());
    for (const auto &cell : rows[r]) row.append(sanitize(cell));
    out.append(row);
  }
  return out;
}

// Adds no guard of its own; toCsv hands it cells that sanitizeRows has already been through.
QString CsvSanitizer::cellText(const QVariant &value) {
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(Qt::ISODateWithMs);
  return value.toString();
}

QString CsvSanitizer::toCsv(const QList<QVariantList> &rows, QChar separator) {
  CsvRows text;
  const auto safe = sanitizeRows(rows);
  text.reserve(safe.size());
  for (const auto &row : safe) {
    QStringList cells;
    cells.reserve(row.size());
    for (const auto &cell : row) cells << cellText(cell);
    text.append(cells);
  }
  return CsvCodec::encode(text, separator);
}

}  // namespace sarvel

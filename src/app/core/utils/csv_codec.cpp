#include "core/utils/csv_codec.h"

namespace sarvel {

QChar CsvCodec::detectSeparator(const QString &text) {
  qsizetype end = 0;
  while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) ++end;
  return QStringView(text).left(end).contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
}

CsvRows CsvCodec::parse(const QString &text) { return parse(text, detectSeparator(text)); }

CsvRows CsvCodec::parse(const QString &text, QChar separator) {
  CsvRows rows;
  QStringList row;
  QString field;
  bool inQuotes = false;
  bool fieldStarted = false;  // anything seen on this line, quotes included
  const QChar quote = QLatin1Char('"');
  const qsizetype n = text.size();

  auto endField = [&] {
    row.append(field);
    field.clear();
  };
  auto endRow = [&] {
    if (fieldStarted || !row.isEmpty()) {
      endField();
      rows.append(row);
    }
    row.clear();
    field.clear();
    fieldStarted = false;
  };

  for (qsizetype i = 0; i < n; ++i) {
    QChar c = text[i];
    // CR LF and lone CR are line ends like LF.
    const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
    if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
    if (inQuotes) {
      if (c == quote) {
        if (i + 1 < n && text[i + 1] == quote) {
          field.append(quote);
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        field.append(lineEnd ? QChar(QLatin1Char('\n')) : c);
      }
      continue;
    }
    if (lineEnd) {
      endRow();
    } else if (c == separator) {
      fieldStarted = true;
      endField();
    } else if (c == quote && field.isEmpty()) {
      // An opening quote; a quote later in an unquoted field is kept as it is.
      fieldStarted = true;
      inQuotes = true;
    } else {
      // Take the whole run of ordinary characters at once.
      fieldStarted = true;
      qsizetype j = i + 1;
      while (j < n) {
        const QChar d = text[j];
        if (d == separator || d == quote || d == QLatin1Char('\n') || d == QLatin1Char('\r')) break;
        ++j;
      }
      field.append(QStringView(text).mid(i, j - i));
      i = j - 1;
    }
  }
  endRow();
  return rows;
}

QString CsvCodec::encodeCell(const QString &cell, QChar separator) {
  const bool needsQuotes = cell.contains(separator) || cell.contains(QLatin1Char('"')) ||
                           cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
  if (!needsQuotes) return cell;
  QString quoted = cell;
  quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvCodec::encode(const CsvRows &rows, QChar separator) {
  QString out;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (r > 0) out += QLatin1String("\r\n");
    const auto &row = rows[r];
    for (qsizetype c = 0; c < row.size(); ++c) {
      if (c > 0) out += separator;
      out += encodeCell(row[c], separator);
    }
  }
  return out;
}

}  // namespace sarvel

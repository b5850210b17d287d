#pragma once

// Tolerant readers of one parsed CSV row: headers match loosely, several date
// notations are accepted, yes/no cells understand Polish and English words.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace sarvel {

// One data row: each header of the file with this row's cell, in header order.
using CsvRow = QList<QPair<QString, QString>>;

class CsvParserUtils {
 public:
  // The loose header key: lower case, runs of white space, "_", "-", ".",
  // "(" and ")" deleted, Polish letters replaced by plain ones.
  static QString normalizeHeader(const QString &header);

  // Builds the rows of a parsed file (first row the headers); short rows get empty cells.
  static QList<CsvRow> rowsOf(const QList<QStringList> &parsed);

  static std::optional<QString> extractString(const CsvRow &row, const QString &key,
                                              const QStringList &aliasHeaders = {});
  static std::optional<QDateTime> optionalDate(const CsvRow &row, const QString &key,
                                               const QStringList &aliasHeaders = {});
  // Throws FormatException when the date is missing or unreadable and no fallback is given.
  static QDateTime requireDate(const CsvRow &row, const QString &key, const QStringList &aliasHeaders = {},
                               const std::optional<QDateTime> &fallback = std::nullopt);
  // Missing or empty cells read as true.
  static bool extractBool(const CsvRow &row, const QString &key, const QStringList &aliasHeaders = {});
  // Dates as local midnight; ISO date-times as the moment they denote.
  static std::optional<QDateTime> parseDate(const QString &text);
};

}  // namespace sarvel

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
  // The same of the text found under the key (none: no cell, or an empty one).
  static QDateTime requireDateOfText(const std::optional<QString> &text, const QString &key,
                                     const std::optional<QDateTime> &fallback = std::nullopt);
  // Missing or empty cells read as true.
  static bool extractBool(const CsvRow &row, const QString &key, const QStringList &aliasHeaders = {});
  // Dates as local midnight; ISO date-times as the moment they denote.
  static std::optional<QDateTime> parseDate(const QString &text);
  // The one wording of a cell that is no date, whichever import reads it:
  // the column, the cell, and a day that does not exist named as such.
  static QString invalidDateMessage(const QString &key, const QString &text);

  // One file being read on this thread, while it lives: the loose keys of
  // its headers, where each looked-up key sits among them, and each day's
  // local midnight are worked out once for the whole file instead of once
  // per row (asking the time-zone database is the slow part of a date). A
  // file is read in one time zone. Scopes nest; the innermost one counts.
  class FileScope {
   public:
    // `headers` are the ones the file's rows are built with (rowsOf, the
    // register codec); rows with other headers are read the slow way.
    explicit FileScope(const QStringList &headers = {});
    ~FileScope();
    FileScope(const FileScope &) = delete;
    FileScope &operator=(const FileScope &) = delete;

    // `row` keeps the scope's headers, in order, while the scope lives (only
    // its cells change): its look-ups skip comparing its headers again.
    void keepsHeaders(const CsvRow &row);

    struct State;

   private:
    State *state_;
    State *outer_;
  };
};

}  // namespace sarvel

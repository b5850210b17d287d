#pragma once

// Our own CSV reader and writer.
//
// Reading: CR LF and CR become LF; a first line "sep=X" (a spreadsheet's
// hint) names the separator and is no row; else the separator is ";" when
// the first line contains one, else a tab when it holds one, else ",";
// fields may be double-quoted with "" for a quote;
// badly quoted fields are taken as they come; cells stay text. Lines with no
// characters at all are not rows.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace sarvel {

using CsvRows = QList<QStringList>;

class CsvCodec {
 public:
  // The one a first line "sep=X" names, else ";" when the first line of the
  // text contains one, else a tab when it contains one, else ",".
  static QChar detectSeparator(const QString &text);
  // Where the rows begin: after a first line "sep=X", else at 0.
  static qsizetype dataStart(const QString &text);
  // Parses with the detected separator.
  static CsvRows parse(const QString &text);
  static CsvRows parse(const QString &text, QChar separator);

  // The rows of parse() one at a time, into a list the caller reuses: a
  // large file is then never held as rows all at once.
  class Reader {
   public:
    Reader(const QString &text, QChar separator);
    // The next row into `row` (its cells replaced); false after the last.
    bool next(QStringList &row);

   private:
    QString text_;
    const char16_t *p_;
    qsizetype n_;
    qsizetype at_ = 0;
    char16_t separator_;
    // The ASCII units that end a run of plain characters (the separator, the
    // quote, the line ends), one bit each: one test per character.
    quint64 stops_[2] = {0, 0};
    // Rows of a file have the same width, so each row is made that big at once.
    qsizetype width_ = 0;
    bool done_ = false;
  };

  // One cell, enclosed in double quotes (inner ones doubled) when it holds
  // the separator, a double quote or a line break.
  static QString encodeCell(const QString &cell, QChar separator);
  // Rows joined by CR LF, no line end after the last row.
  static QString encode(const CsvRows &rows, QChar separator = QLatin1Char(','));
};

}  // namespace sarvel

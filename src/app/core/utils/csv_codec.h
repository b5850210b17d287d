#pragma once

// Our own CSV reader and writer.
//
// Reading: CR LF and CR become LF; a first line "sep=X" (a spreadsheet's
// hint) names the separator and is no row; else the separator is ";" when
// the first line contains one, else a tab when it holds one, else ",";
// fields may be double-quoted with "" for a quote;
// badly quoted fields are taken as they come, but a quote still open at the
// end of the file ends the rows before the row it opened in: that row and the
// lines it took are no rows (unclosedQuote says where). Cells stay text.
// Lines with no characters at all are not rows.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sarvel {

using CsvRows = QList<QStringList>;

// A quoted field still open at the end of the file: it took every line
// after its opening quote, so neither its row nor those lines are rows.
struct CsvUnclosedQuote {
  // Where the row of the quote begins in the text (the rows before it end there).
  qsizetype rowStart = 0;
  // Lines of the text, from 1: the row's first, the opening quote's and the
  // text's lines from the row's first on that hold characters.
  qsizetype rowLine = 0;
  qsizetype quoteLine = 0;
  QList<qsizetype> lines;
};

class CsvCodec {
 public:
  // The one a first line "sep=X" names, else ";" when the first line of the
  // text contains one, else a tab when it contains one, else ",".
  static QChar detectSeparator(const QString &text);
  // Where the rows begin: after a first line "sep=X", else at 0.
  static qsizetype dataStart(const QString &text);
  // Parses with the detected separator.
  static CsvRows parse(const QString &text);
  static CsvRows parse(const QString &text, QChar separator, std::optional<CsvUnclosedQuote> *unclosed = nullptr);

  // The quote still open at the end of the text, if any (the separator detected).
  static std::optional<CsvUnclosedQuote> unclosedQuote(const QString &text);
  static std::optional<CsvUnclosedQuote> unclosedQuote(const QString &text, QChar separator);
  // The text ended before the row of such a quote; where it was, if it was.
  static std::optional<CsvUnclosedQuote> cutUnclosedQuote(QString &text);
  // The reason each of those lines was not read, for the user: "Wiersz N: ...".
  static QStringList unclosedQuoteRowErrors(const CsvUnclosedQuote &unclosed);
  // The reason alone (the opening quote's line in it).
  static QString unclosedQuoteReason(const CsvUnclosedQuote &unclosed);
  // The error of a file whose every data row such a quote took.
  static QString unclosedQuoteFileError(const CsvUnclosedQuote &unclosed);

  // The rows of parse() one at a time, into a list the caller reuses: a
  // large file is then never held as rows all at once.
  class Reader {
   public:
    Reader(const QString &text, QChar separator);
    // The next row into `row` (its cells replaced); false after the last.
    bool next(QStringList &row);
    // A quote left open at the end: the rows end before its row.
    const std::optional<CsvUnclosedQuote> &unclosedQuote() const { return unclosed_; }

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
    std::optional<CsvUnclosedQuote> unclosed_;
  };

  // One cell, enclosed in double quotes (inner ones doubled) when it holds
  // the separator, a double quote or a line break.
  static QString encodeCell(const QString &cell, QChar separator);
  // Rows joined by CR LF, no line end after the last row.
  static QString encode(const CsvRows &rows, QChar separator = QLatin1Char(','));
};

}  // namespace sarvel

#pragma once

// Sits between the file reader and a register's CSV parser: recognises the
// register's columns under many names and, when the file does not follow the
// template, rewrites it into the template's column layout.

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/utils/csv_codec.h"

namespace sarvel {

class CsvDynamicMapper {
 public:
  // The text the register's parser reads: the input unchanged when its
  // header row already is the template, else the translated CSV. Throws
  // AppError when the file has no data row or a required column is missing.
  static QString mapIfNeeded(const QString &csvText, const QStringList &expectedHeaders,
                             const QSet<QString> &optionalHeaders = {});
  // The rows the register's parser reads, parsed once: what parsing the text
  // of mapIfNeeded gives, header row first (the template's when the file's
  // columns were translated), without writing and reading the file again.
  static QList<QStringList> mapRows(const QString &csvText, const QStringList &expectedHeaders,
                                    const QSet<QString> &optionalHeaders = {});

  // The rows of mapRows without their copy: the file's rows as parsed, with
  // the template's columns laid over them.
  struct MappedRows {
    QList<QStringList> file;
    // The header row the parser sees: the file's own, or the template's.
    QStringList headers;
    // Per header, its column in the file (-1: none); empty when the file
    // already follows the template.
    std::vector<qsizetype> source;

    qsizetype size() const { return file.size(); }
    // The cell that row `row` of mapRows holds at `column`.
    QString cell(qsizetype row, qsizetype column) const {
      const QStringList &cells = file[row];
      if (source.empty()) return cells.value(column);
      const qsizetype at = column < qsizetype(source.size()) ? source[std::size_t(column)] : -1;
      return at >= 0 && at < cells.size() ? cells[at] : QString();
    }
    // Whether every cell of row `row` of mapRows is blank.
    bool blank(qsizetype row) const;
  };
  static MappedRows mapRowsInPlace(const QString &csvText, const QStringList &expectedHeaders,
                                   const QSet<QString> &optionalHeaders = {});

  // The rows of mapRowsInPlace read one at a time: the file's header row and
  // first data row are read (and checked, with the same errors) at once,
  // every further row when asked, into a list the caller reuses.
  class RowReader {
   public:
    RowReader(const QString &csvText, const QStringList &expectedHeaders, const QSet<QString> &optionalHeaders = {});
    // The header row the parser sees: the file's own, or the template's.
    const QStringList &headers() const { return headers_; }
    // The next data row as the file has it; false after the last.
    bool next(QStringList &cells);
    // The cell of a row given by next() at the parser's `column`.
    QString cell(const QStringList &cells, qsizetype column) const;
    bool blank(const QStringList &cells) const;
    // The parser's columns a row can fill, each with the file's column it
    // comes from; the others are empty in every row.
    struct Filled {
      qsizetype column;
      qsizetype at;
      // The last parser column that file column feeds: its cell may be moved.
      bool last;
    };
    const std::vector<Filled> &filled() const { return filled_; }
    // No fewer than the data rows left (the line ends counted), for reserving room.
    qsizetype rowsAtMost() const { return rowsAtMost_; }
    // A quote the file leaves open: the rows end before its row.
    const std::optional<CsvUnclosedQuote> &unclosedQuote() const { return reader_.unclosedQuote(); }

   private:
    CsvCodec::Reader reader_;
    QStringList headers_;
    QStringList first_;
    bool firstTaken_ = false;
    // As MappedRows::source.
    std::vector<qsizetype> source_;
    std::vector<Filled> filled_;
    qsizetype rowsAtMost_ = 0;
  };

  // The comparison key of a header (byte-order marks dropped, trimmed, loose key).
  static QString headerKey(const QString &header);
  // The other names of an expected header (empty when it has none).
  static const QStringList &synonymsOf(const QString &expectedHeader);
  static int synonymEntryCount();
};

}  // namespace sarvel

#pragma once

// The CSV file of a register from its list of columns: the export text (every
// data cell through the formula guard), the template, and the reading of a
// file into rows after its headers were checked. Headers are compared after
// the loose normalisation, so "numer chrztu" finds "Numer Chrztu".

#include "platform/system/log.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/error/exceptions.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/csv_sanitizer.h"

namespace sarvel::registers {

template <typename T>
struct RegisterCsvColumn {
  QString header;
  std::function<QString(const T &)> write;
};

class RegisterCsvCodec {
 public:
  template <typename T>
  static QStringList headers(const std::vector<RegisterCsvColumn<T>> &columns) {
    QStringList out;
    for (const auto &c : columns) out << c.header;
    return out;
  }

  template <typename T>
  static QString buildCsvString(const std::vector<RegisterCsvColumn<T>> &columns, const std::vector<T> &records) {
    CsvRows rows;
    rows << headers(columns);
    for (const auto &record : records) {
      QStringList cells;
      for (const auto &c : columns) cells << CsvSanitizer::guardText(c.write(record));
      rows << cells;
    }
    return CsvCodec::encode(rows, QLatin1Char(','));
  }

  // The header row and the example rows, as written (no guard).
  static QString templateText(const QStringList &headers, const QList<QStringList> &examples) {
    CsvRows rows;
    rows << headers;
    for (const auto &e : examples) rows << e;
    return CsvCodec::encode(rows, QLatin1Char(','));
  }

  // The required headers the file's headers do not hold, in the required order.
  static QStringList missingHeaders(const QStringList &fileHeaders, const QStringList &required) {
    QStringList keys;
    for (const auto &h : fileHeaders) keys << CsvParserUtils::normalizeHeader(h.trimmed());
    QStringList out;
    for (const auto &r : required)
      if (!keys.contains(CsvParserUtils::normalizeHeader(r))) out << r;
    return out;
  }

  struct Texts {
    QString empty;          // fewer than two rows
    QString missingPrefix;  // followed by the missing names joined with ", "
    QString rowErrorPrefix; // debug line of a skipped row, then the row position
  };

  // The data rows of a file, paired with its trimmed headers; a row that
  // fails to convert is skipped with a debug line, the others are read.
  // `rowErrors`, when given, receives "Wiersz " + the file line + ": " + the reason of each skipped row.
  template <typename T>
  static std::vector<T> parse(QString text, const QStringList &required, const Texts &texts,
                              const std::function<T(const CsvRow &)> &convert, QStringList *rowErrors = nullptr) {
    text.remove(QChar(0xFEFF));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::optional<CsvUnclosedQuote> unclosed;
    const CsvRows rows = CsvCodec::parse(text, CsvCodec::detectSeparator(text), &unclosed);
    if (unclosed && rows.size() < 2) throw FormatException(CsvCodec::unclosedQuoteFileError(*unclosed));
    std::vector<T> out = parseRows<T>(rows, required, texts, convert, rowErrors);
    skipUnclosed(texts, unclosed, rowErrors);
    return out;
  }

  // The lines a quote left open at the end of the file took: each a row not read.
  static void skipUnclosed(const Texts &texts, const std::optional<CsvUnclosedQuote> &unclosed,
                           QStringList *rowErrors) {
    if (!unclosed) return;
    platform::system::printLine(texts.rowErrorPrefix + QString::number(unclosed->rowLine) +
                                QStringLiteral(": unclosed quote from line ") + QString::number(unclosed->quoteLine));
    if (rowErrors) *rowErrors << CsvCodec::unclosedQuoteRowErrors(*unclosed);
  }

  // The same from rows already parsed (header row first), as the column
  // mapper gives them: the file is not written out and parsed again.
  template <typename T>
  static std::vector<T> parseRows(const CsvRows &parsed, const QStringList &required, const Texts &texts,
                                  const std::function<T(const CsvRow &)> &convert, QStringList *rowErrors = nullptr) {
    if (parsed.size() < 2) throw FormatException(texts.empty);
    const auto blank = [&parsed](qsizetype i) {
      for (const auto &c : parsed[i])
        if (!c.trimmed().isEmpty()) return false;
      return true;
    };
    const auto cell = [&parsed](qsizetype i, qsizetype h) { return parsed[i].value(h); };
    return readRows<T>(parsed.front(), parsed.size() - 1, byIndex(parsed.size(), blank, cell), required, texts,
                       convert, rowErrors);
  }

  // The same from the mapper's rows, through its column layout: the rows
  // are not copied into the template's layout first.
  template <typename T>
  static std::vector<T> parseRows(const CsvDynamicMapper::MappedRows &mapped, const QStringList &required,
                                  const Texts &texts, const std::function<T(const CsvRow &)> &convert,
                                  QStringList *rowErrors = nullptr) {
    if (mapped.size() < 2) throw FormatException(texts.empty);
    const auto blank = [&mapped](qsizetype i) { return mapped.blank(i); };
    const auto cell = [&mapped](qsizetype i, qsizetype h) { return mapped.cell(i, h); };
    return readRows<T>(mapped.headers, mapped.size() - 1, byIndex(mapped.size(), blank, cell), required, texts,
                       convert, rowErrors);
  }

  // The same from the mapper's rows read one at a time: no row of the file
  // is kept once its record is made.
  template <typename T>
  static std::vector<T> parseRows(CsvDynamicMapper::RowReader &reader, const QStringList &required,
                                  const Texts &texts, const std::function<T(const CsvRow &)> &convert,
                                  QStringList *rowErrors = nullptr) {
    QStringList cells;
    const auto next = [&reader, &cells](CsvRow &row) -> std::optional<bool> {
      if (!reader.next(cells)) return std::nullopt;
      if (reader.blank(cells)) return false;
      // Only the columns the file has change; a cell is moved where no other column takes it.
      auto *pairs = row.data();
      QString *file = cells.data();
      for (const auto &f : reader.filled()) {
        if (f.at >= cells.size())
          pairs[f.column].second = QString();
        else if (f.last)
          pairs[f.column].second = std::move(file[f.at]);
        else
          pairs[f.column].second = file[f.at];
      }
      return true;
    };
    std::vector<T> out = readRows<T>(reader.headers(), reader.rowsAtMost(), next, required, texts, convert, rowErrors);
    skipUnclosed(texts, reader.unclosedQuote(), rowErrors);
    return out;
  }

  // The debug line of a skipped row and, when wanted, its line for the user.
  static void skipRow(const Texts &texts, qsizetype line, const QString &error, const QString &reason,
                      QStringList *rowErrors) {
    platform::system::printLine(texts.rowErrorPrefix + QString::number(line) + QStringLiteral(": ") + error);
    if (rowErrors) *rowErrors << QStringLiteral("Wiersz ") + QString::number(line) + QStringLiteral(": ") + reason;
  }

  // A file that is not text: NUL characters or many control characters,
  // counted in 16-bit units after a UTF-16 byte-order mark.
  static bool looksBinary(const QByteArray &bytes) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const bool utf16 =
        bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF));
    if (!utf16 && bytes.contains('\0')) return true;
    const bool littleEndian = utf16 && byte(0) == 0xFF;
    const qsizetype width = utf16 ? 2 : 1;
    const qsizetype count = utf16 ? (bytes.size() - 2) / 2 : bytes.size();
    int control = 0;
    const int n = int(std::min<qsizetype>(count, 4096));
    for (int i = 0; i < n; ++i) {
      const qsizetype at = (utf16 ? 2 : 0) + i * width;
      const unsigned c = !utf16         ? byte(at)
                         : littleEndian ? byte(at) | (byte(at + 1) << 8)
                                        : (byte(at) << 8) | byte(at + 1);
      if (c == 0) return true;
      if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') ++control;
    }
    return n > 0 && control * 20 > n;
  }
 private:
  // Rows 1..count-1 of rows held by index: the next one's cells into `row`,
  // false for a blank one, none after the last.
  template <typename Blank, typename Cell>
  static auto byIndex(qsizetype count, const Blank &blank, const Cell &cell) {
    return [count, &blank, &cell, i = qsizetype(0)](CsvRow &row) mutable -> std::optional<bool> {
      if (++i >= count) return std::nullopt;
      if (blank(i)) return false;
      for (qsizetype h = 0; h < row.size(); ++h) row[h].second = cell(i, h);
      return true;
    };
  }

  // The data rows read one by one into a single row of pairs, whose headers
  // stay and whose cells are replaced: no list is made per row. `next` fills
  // the row (false: a blank one, none: no more rows); `expected` is room to
  // reserve for the records.
  template <typename T, typename Next>
  static std::vector<T> readRows(const QStringList &headerRow, qsizetype expected, Next next,
                                 const QStringList &required, const Texts &texts,
                                 const std::function<T(const CsvRow &)> &convert, QStringList *rowErrors) {
    QStringList fileHeaders;
    for (const auto &h : headerRow) fileHeaders << h.trimmed();
    const QStringList missing = missingHeaders(fileHeaders, required);
    if (!missing.isEmpty()) throw FormatException(texts.missingPrefix + missing.join(QStringLiteral(", ")));
    CsvParserUtils::FileScope file(fileHeaders);
    std::vector<T> out;
    out.reserve(std::size_t(std::max<qsizetype>(expected, 0)));
    CsvRow row;
    row.reserve(fileHeaders.size());
    for (const auto &h : fileHeaders) row.append({h, QString()});
    // Only the cells of `row` change below.
    file.keepsHeaders(row);
    // The position of the row among the file's rows, the header row being 0.
    qsizetype i = 0;
    for (;;) {
      const std::optional<bool> filled = next(row);
      if (!filled) break;
      ++i;
      if (!*filled) continue;
      try {
        out.push_back(convert(row));
      } catch (const FormatException &e) {
        skipRow(texts, i + 1, QString::fromUtf8(e.what()), e.message(), rowErrors);
      } catch (const std::exception &e) {
        skipRow(texts, i + 1, QString::fromUtf8(e.what()), QString::fromUtf8(e.what()), rowErrors);
      }
    }
    return out;
  }
};

}  // namespace sarvel::registers

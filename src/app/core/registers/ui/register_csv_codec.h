#pragma once

// The CSV file of a register from its list of columns: the export text (every
// data cell through the formula guard), the template, and the reading of a
// file into rows after its headers were checked. Headers are compared after
// the loose normalisation, so "numer chrztu" finds "Numer Chrztu".

#include "platform/system/log.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/error/exceptions.h"
#include "core/utils/csv_codec.h"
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
    return parseRows<T>(CsvCodec::parse(text), required, texts, convert, rowErrors);
  }

  // The same from rows already parsed (header row first), as the column
  // mapper gives them: the file is not written out and parsed again.
  template <typename T>
  static std::vector<T> parseRows(const CsvRows &parsed, const QStringList &required, const Texts &texts,
                                  const std::function<T(const CsvRow &)> &convert, QStringList *rowErrors = nullptr) {
    if (parsed.size() < 2) throw FormatException(texts.empty);
    QStringList fileHeaders;
    for (const auto &h : parsed.front()) fileHeaders << h.trimmed();
    const QStringList missing = missingHeaders(fileHeaders, required);
    if (!missing.isEmpty()) throw FormatException(texts.missingPrefix + missing.join(QStringLiteral(", ")));
    const CsvParserUtils::FileScope file(fileHeaders);
    std::vector<T> out;
    out.reserve(std::size_t(parsed.size() - 1));
    for (qsizetype i = 1; i < parsed.size(); ++i) {
      const QStringList &cells = parsed[i];
      bool blank = true;
      for (const auto &c : cells)
        if (!c.trimmed().isEmpty()) {
          blank = false;
          break;
        }
      if (blank) continue;
      CsvRow row;
      row.reserve(fileHeaders.size());
      for (qsizetype h = 0; h < fileHeaders.size(); ++h) row.append({fileHeaders[h], cells.value(h)});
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

  // The debug line of a skipped row and, when wanted, its line for the user.
  static void skipRow(const Texts &texts, qsizetype line, const QString &error, const QString &reason,
                      QStringList *rowErrors) {
    platform::system::printLine(texts.rowErrorPrefix + QString::number(line) + QStringLiteral(": ") + error);
    if (rowErrors) *rowErrors << QStringLiteral("Wiersz ") + QString::number(line) + QStringLiteral(": ") + reason;
  }

  // A file that is not text: NUL bytes or many control characters.
  static bool looksBinary(const QByteArray &bytes) {
    if (bytes.contains('\0')) return true;
    int control = 0;
    const int n = int(std::min<qsizetype>(bytes.size(), 4096));
    for (int i = 0; i < n; ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') ++control;
    }
    return n > 0 && control * 20 > n;
  }
};

}  // namespace sarvel::registers

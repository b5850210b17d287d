#include "core/utils/csv_codec.h"

#include <algorithm>
#include <bit>
#include <optional>

#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sarvel {

namespace {

// The first line of the text, without its line end.
QStringView csvFirstLine(const QString &text) {
  qsizetype end = 0;
  while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) ++end;
  return QStringView(text).left(end);
}

// The separator a spreadsheet names on a first line "sep=;"; none without one.
std::optional<QChar> csvDeclaredSeparator(QStringView line) {
  if (line.size() != 5 || !line.startsWith(QLatin1String("sep="), Qt::CaseInsensitive)) return std::nullopt;
  return line[4];
}

// Where the run of plain characters from `i` ends: at the first separator,
// quote or line end (`stops` marks the ASCII ones), else at `n`. Eight units
// are looked at at once where the processor can: most of a file is such runs.
qsizetype csvRunEnd(const char16_t *p, qsizetype i, qsizetype n, char16_t separator, const quint64 *stops) {
#if defined(__SSE2__)
  const __m128i sep = _mm_set1_epi16(short(separator));
  const __m128i quote = _mm_set1_epi16(short(u'"'));
  const __m128i feed = _mm_set1_epi16(short(u'\n'));
  const __m128i ret = _mm_set1_epi16(short(u'\r'));
  for (; i + 8 <= n; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, sep), _mm_cmpeq_epi16(units, quote)),
                                      _mm_or_si128(_mm_cmpeq_epi16(units, feed), _mm_cmpeq_epi16(units, ret)));
    if (const int mask = _mm_movemask_epi8(hits)) return i + std::countr_zero(unsigned(mask)) / 2;
  }
#endif
  for (; i < n; ++i) {
    const char16_t c = p[i];
    if (c < 128 ? (stops[c >> 6] >> (c & 63)) & 1 : c == separator) break;
  }
  return i;
}

}  // namespace

QChar CsvCodec::detectSeparator(const QString &text) {
  const QStringView line = csvFirstLine(text);
  if (const auto declared = csvDeclaredSeparator(line)) return *declared;
  if (line.contains(QLatin1Char(';'))) return QLatin1Char(';');
  // A spreadsheet's "Unicode text" separates its cells by tabs.
  if (line.contains(QLatin1Char('\t'))) return QLatin1Char('\t');
  return QLatin1Char(',');
}

qsizetype CsvCodec::dataStart(const QString &text) {
  const QStringView line = csvFirstLine(text);
  if (!csvDeclaredSeparator(line)) return 0;
  qsizetype at = line.size();
  if (at < text.size() && text[at] == QLatin1Char('\r')) ++at;
  if (at < text.size() && text[at] == QLatin1Char('\n')) ++at;
  return at;
}

CsvRows CsvCodec::parse(const QString &text) { return parse(text, detectSeparator(text)); }

CsvRows CsvCodec::parse(const QString &text, QChar separator, std::optional<CsvUnclosedQuote> *unclosed) {
  CsvRows rows;
  Reader reader(text, separator);
  QStringList row;
  while (reader.next(row)) {
    rows.append(std::move(row));
    row = QStringList();
  }
  if (unclosed) *unclosed = reader.unclosedQuote();
  return rows;
}

std::optional<CsvUnclosedQuote> CsvCodec::unclosedQuote(const QString &text) {
  return unclosedQuote(text, detectSeparator(text));
}

// The reader's quoting walked without making cells: where each row begins,
// and whether the end of the text finds a quoted field still open.
std::optional<CsvUnclosedQuote> CsvCodec::unclosedQuote(const QString &text, QChar separator) {
  const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
  const qsizetype n = text.size();
  const char16_t sep = separator.unicode();
  qsizetype i = dataStart(text);
  qsizetype line = i > 0 ? 2 : 1;
  qsizetype rowStart = i, rowLine = line, quoteLine = 0;
  bool inQuotes = false, fieldEmpty = true;
  for (; i < n; ++i) {
    const char16_t c = p[i];
    const bool lineEnd = c == u'\n' || c == u'\r';
    if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
    if (inQuotes) {
      if (c == u'"') {
        if (i + 1 < n && p[i + 1] == u'"') {
          fieldEmpty = false;
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        fieldEmpty = false;
        if (lineEnd) ++line;
      }
      continue;
    }
    if (lineEnd) {
      ++line;
      rowStart = i + 1;
      rowLine = line;
      fieldEmpty = true;
    } else if (c == sep) {
      fieldEmpty = true;
    } else if (c == u'"' && fieldEmpty) {
      inQuotes = true;
      quoteLine = line;
    } else {
      fieldEmpty = false;
    }
  }
  if (!inQuotes) return std::nullopt;
  CsvUnclosedQuote out{rowStart, rowLine, quoteLine, {}};
  qsizetype at = rowStart, number = rowLine;
  while (at < n) {
    qsizetype end = at;
    while (end < n && p[end] != u'\n' && p[end] != u'\r') ++end;
    if (end > at) out.lines << number;
    if (end < n && p[end] == u'\r' && end + 1 < n && p[end + 1] == u'\n') ++end;
    at = end + 1;
    ++number;
  }
  return out;
}

std::optional<CsvUnclosedQuote> CsvCodec::cutUnclosedQuote(QString &text) {
  auto unclosed = unclosedQuote(text);
  if (unclosed) text.truncate(unclosed->rowStart);
  return unclosed;
}

QString CsvCodec::unclosedQuoteReason(const CsvUnclosedQuote &unclosed) {
  return QCoreApplication::translate("CsvCodec",
                                     "nie wczytano: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku")
      .arg(unclosed.quoteLine);
}

QString CsvCodec::unclosedQuoteFileError(const CsvUnclosedQuote &unclosed) {
  return QCoreApplication::translate(
             "CsvCodec", "Nie wczytano żadnego wiersza: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku.")
      .arg(unclosed.quoteLine);
}

QStringList CsvCodec::unclosedQuoteRowErrors(const CsvUnclosedQuote &unclosed) {
  QStringList out;
  const QString reason = unclosedQuoteReason(unclosed);
  for (const qsizetype line : unclosed.lines)
    out << QCoreApplication::translate("CsvCodec", "Wiersz %1: %2").arg(line).arg(reason);
  return out;
}

CsvCodec::Reader::Reader(const QString &text, QChar separator)
    : text_(text),
      p_(reinterpret_cast<const char16_t *>(text_.constData())),
      n_(text_.size()),
      at_(dataStart(text_)),
      separator_(separator.unicode()) {
  // Rows end before the row of a quote the file never closes: none of it is read.
  unclosed_ = CsvCodec::unclosedQuote(text_, separator);
  if (unclosed_) n_ = unclosed_->rowStart;
  for (const char16_t c : {separator_, u'"', u'\n', u'\r'})
    if (c < 128) stops_[c >> 6] |= quint64(1) << (c & 63);
}

bool CsvCodec::Reader::next(QStringList &row) {
  row.clear();
  if (done_) return false;
  row.reserve(width_);
  QString field;
  bool inQuotes = false;
  bool fieldStarted = false;  // anything seen on this line, quotes included
  const char16_t quote = u'"';
  const char16_t sep = separator_;
  const char16_t *p = p_;
  const qsizetype n = n_;

  auto endField = [&] {
    row.append(std::move(field));
    field = QString();
  };

  for (qsizetype i = at_; i < n; ++i) {
    const char16_t c = p[i];
    // CR LF and lone CR are line ends like LF.
    const bool lineEnd = c == u'\n' || c == u'\r';
    if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
    if (inQuotes) {
      if (c == quote) {
        if (i + 1 < n && p[i + 1] == quote) {
          field.append(QChar(quote));
          ++i;
        } else {
          inQuotes = false;
        }
      } else if (lineEnd) {
        field.append(QChar(u'\n'));
      } else {
        // Take the whole run up to the next quote or line end at once.
        qsizetype j = i + 1;
        while (j < n && p[j] != quote && p[j] != u'\n' && p[j] != u'\r') ++j;
        field.append(QStringView(p + i, j - i));
        i = j - 1;
      }
      continue;
    }
    if (lineEnd) {
      if (fieldStarted || !row.isEmpty()) {
        endField();
        width_ = std::max(width_, row.size());
        at_ = i + 1;
        return true;
      }
      // A line without characters is no row.
      field = QString();
      fieldStarted = false;
    } else if (c == sep) {
      fieldStarted = true;
      endField();
    } else if (c == quote && field.isEmpty()) {
      // An opening quote; a quote later in an unquoted field is kept as it is.
      fieldStarted = true;
      inQuotes = true;
    } else {
      // Take the whole run of ordinary characters at once.
      fieldStarted = true;
      const qsizetype j = csvRunEnd(p, i + 1, n, sep, stops_);
      if (field.isEmpty()) field = QString(reinterpret_cast<const QChar *>(p + i), j - i);
      else field.append(QStringView(p + i, j - i));
      i = j - 1;
    }
  }
  done_ = true;
  at_ = n;
  if (fieldStarted || !row.isEmpty()) {
    endField();
    width_ = std::max(width_, row.size());
    return true;
  }
  return false;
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

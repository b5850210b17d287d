/*
 * Finds a cell of a CSV row by a loosely matched header and turns it into text, a date or a
 * yes/no. The readers go through extractString to lookup, which gives trimmed, non-blank text or
 * none; date cells then pass to parseDate. A FileScope puts its state behind a thread-local
 * pointer, and lookup and localMidnight then use its tables; without a scope they work everything
 * out afresh. Scopes must end in the reverse order of their making, on the thread that made them.
 */
#include "core/utils/csv_parser_utils.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <vector>

#include "core/error/exceptions.h"
#include "core/utils/typed_date.h"

namespace sarvel {

struct CsvParserUtils::FileScope::State {
  // Where a looked-up key is among the headers: the first equal one, and
  // every one with the same loose key, in file order.
  struct Place {
    QString key;
    qsizetype exact = -1;
    std::vector<qsizetype> loose;
  };
  QStringList headers;
  QStringList headerKeys;
  // Keyed by the key's characters: a register reads with the same literal
  // keys row after row; the text is compared before a place is used.
  QHash<const QChar *, Place> places;
  QHash<qint64, QDateTime> midnights;
  // The row given to keepsHeaders, known by its address alone; null until then.
  const CsvRow *kept = nullptr;

  bool describes(const CsvRow &row) const {
    if (&row == kept) return true;
    if (headers.isEmpty() || row.size() != headers.size()) return false;
    // Strings sharing one buffer are equal, so the text is compared only where the buffers differ.
    for (qsizetype i = 0; i < row.size(); ++i)
      if (row[i].first.constData() != headers[i].constData() && row[i].first != headers[i]) return false;
    return true;
  }

  // The returned reference holds only until the next call, which may clear or regrow the table.
  const Place &placeOf(const QString &key) {
    auto it = places.find(key.constData());
    // The same literal again: the same characters, no need to compare them.
    if (it != places.end() && it->key.size() == key.size() &&
        (it->key.constData() == key.constData() || it->key == key))
      return *it;
    // Keys made afresh for every row would only fill the table.
    if (places.size() > 1024) places.clear();
    Place p;
    // This copy shares the key's characters and keeps a heap buffer alive, so no later string can
    // turn up at the same address while the entry stays.
    p.key = key;
    const QString wanted = CsvParserUtils::normalizeHeader(key);
    for (qsizetype i = 0; i < headers.size(); ++i) {
      // A repeated header keeps its first place here; its later copies are still reached through
      // loose, since equal headers have equal loose keys.
      if (p.exact < 0 && headers[i] == key) p.exact = i;
      if (headerKeys[i] == wanted) p.loose.push_back(i);
    }
    return *places.insert(key.constData(), std::move(p));
  }
};

namespace {

thread_local CsvParserUtils::FileScope::State *csvFileState = nullptr;

std::optional<QString> csvNonEmpty(const QString &cell) {
  // Most cells have nothing to trim.
  if (!cell.isEmpty() && !cell.front().isSpace() && !cell.back().isSpace()) return cell;
  QString t = cell.trimmed();
  if (t.isEmpty()) return std::nullopt;
  return t;
}

// The first column named exactly like the key wins if its cell is not blank; after it come the
// loosely equal columns in file order. With "Data urodzenia" blank and "data_urodzenia" filled,
// the key "Data urodzenia" gives the second cell. Both branches below must keep this order, or a
// scope would change what is read.
std::optional<QString> lookup(const CsvRow &row, const QString &key) {
  if (csvFileState && csvFileState->describes(row)) {
    const auto &place = csvFileState->placeOf(key);
    if (place.exact >= 0)
      if (auto v = csvNonEmpty(row[place.exact].second)) return v;
    for (const qsizetype i : place.loose)
      if (auto v = csvNonEmpty(row[i].second)) return v;
    return std::nullopt;
  }
  for (const auto &[header, cell] : row) {
    if (header == key) {
      const QString t = cell.trimmed();
      if (!t.isEmpty()) return t;
      // Only the first exact header counts in this pass; a second column of the same name gets its
      // turn in the loose pass.
      break;
    }
  }
  const QString wanted = CsvParserUtils::normalizeHeader(key);
  for (const auto &[header, cell] : row) {
    if (CsvParserUtils::normalizeHeader(header) != wanted) continue;
    const QString t = cell.trimmed();
    if (!t.isEmpty()) return t;
  }
  return std::nullopt;
}

QDateTime localMidnight(QDate date) {
  // An invalid date has no day number to file it under, so it stays out of the table.
  if (!csvFileState || !date.isValid()) return QDateTime(date, QTime(0, 0), Qt::LocalTime);
  auto &known = csvFileState->midnights;
  const qint64 day = date.toJulianDay();
  auto it = known.constFind(day);
  if (it != known.constEnd()) return *it;
  if (known.size() > 100000) known.clear();
  return *known.insert(day, QDateTime(date, QTime(0, 0), Qt::LocalTime));
}

std::optional<QDateTime> csvIsoDateTime(const QString &text) {
  // Only text that starts with a four-digit year can be one; most dates in
  // files are not, and the expression below costs far more than this look.
  if (text.size() < 8) return std::nullopt;
  for (qsizetype i = 0; i < 4; ++i)
    if (!text[i].isDigit()) return std::nullopt;
  // The \2 repeats the first separator, so "2024-01-31" and "20240131" match but "2024-0131" does
  // not. Groups 5 to 8 are the time and its fraction, 9 is the Z, 10 to 12 the offset.
  static const QRegularExpression re(QStringLiteral(
      "^(\\d{4})(-?)(\\d\\d)\\2(\\d\\d)"
      "(?:T(\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
      "(?:\\s?([zZ])|\\s?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?$"));
  const auto m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
  if (!date.isValid()) return std::nullopt;
  int ms = 0;
  // The fraction is rounded to milliseconds: ".9996" comes to 1000, which QTime would reject,
  // hence the cap at 999 below.
  if (m.hasCaptured(8)) ms = static_cast<int>(QStringLiteral("0.%1").arg(m.captured(8)).toDouble() * 1000 + 0.5);
  const QTime time(m.hasCaptured(5) ? m.captured(5).toInt() : 0, m.hasCaptured(6) ? m.captured(6).toInt() : 0,
                   m.hasCaptured(7) ? m.captured(7).toInt() : 0, std::min(ms, 999));
  if (!time.isValid()) return std::nullopt;
  if (!m.hasCaptured(5)) return localMidnight(date);
  if (m.hasCaptured(9)) return QDateTime(date, time, Qt::UTC);
  if (m.hasCaptured(10)) {
    const int sign = m.captured(10) == QLatin1String("-") ? -1 : 1;
    // Seconds east of UTC: "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
    const int offset = sign * (m.captured(11).toInt() * 3600 + (m.hasCaptured(12) ? m.captured(12).toInt() * 60 : 0));
    return QDateTime(date, time, QTimeZone(offset));
  }
  return QDateTime(date, time, Qt::LocalTime);
}

}  // namespace

// Lower-casing comes first, so the switch needs only the small Polish letters: "Imię (ojca)"
// becomes "imieojca".
QString CsvParserUtils::normalizeHeader(const QString &header) {
  const QString lower = header.toLower();
  QString out;
  out.reserve(lower.size());
  for (const QChar c : lower) {
    if (c.isSpace() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
        c == QLatin1Char('(') || c == QLatin1Char(')'))
      continue;
    switch (c.unicode()) {
      case u'ą': out += QLatin1Char('a'); break;
      case u'ć': out += QLatin1Char('c'); break;
      case u'ę': out += QLatin1Char('e'); break;
      case u'ł': out += QLatin1Char('l'); break;
      case u'ń': out += QLatin1Char('n'); break;
      case u'ó': out += QLatin1Char('o'); break;
      case u'ś': out += QLatin1Char('s'); break;
      case u'ź':
      case u'ż': out += QLatin1Char('z'); break;
      default: out += c;
    }
  }
  return out;
}

QList<CsvRow> CsvParserUtils::rowsOf(const QList<QStringList> &parsed) {
  QList<CsvRow> rows;
  if (parsed.isEmpty()) return rows;
  QStringList headers;
  for (const auto &h : parsed.first()) headers << h.trimmed();
  rows.reserve(parsed.size() - 1);
  for (qsizetype r = 1; r < parsed.size(); ++r) {
    CsvRow row;
    row.reserve(headers.size());
    // The header row sets the width: cells beyond it are dropped.
    for (qsizetype c = 0; c < headers.size(); ++c)
      row.append({headers[c], c < parsed[r].size() ? parsed[r][c] : QString()});
    rows.append(std::move(row));
  }
  return rows;
}

// An alias is tried only when the key finds no filled cell, even loosely, so a blank main column
// gives way to a filled alias. Aliases count in the order given.
std::optional<QString> CsvParserUtils::extractString(const CsvRow &row, const QString &key,
                                                     const QStringList &aliasHeaders) {
  if (auto v = lookup(row, key)) return v;
  for (const auto &alias : aliasHeaders)
    if (auto v = lookup(row, alias)) return v;
  return std::nullopt;
}

std::optional<QDateTime> CsvParserUtils::parseDate(const QString &input) {
  // Read through a view: a file's dates mostly need no trimmed copy.
  QStringView text = QStringView(input).trimmed();
  if (text.isEmpty()) return std::nullopt;
  // Drops a time of day after a space: "12.03.1987 00:00" is read as "12.03.1987". Text with a "T"
  // stays whole, because the ISO form may have a space before its zone.
  if (text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('T')))
    text = text.left(text.indexOf(QLatin1Char(' '))).trimmed();

  // Day, month and year are read as typed; a day that does not exist is none, never the next month's.
  const TypedDate typed = readTypedDate(text, {.twoDigitYears = false});
  if (typed.ok()) return localMidnight(*typed.day);
  if (typed.status == TypedDate::Status::impossible) return std::nullopt;
  if (auto iso = csvIsoDateTime(text.toString())) return iso;

  // A year alone means its first of January. This must come before the serial number, as 1950
  // would also pass for one.
  if (typed.status == TypedDate::Status::partial && typed.month == 0 && typed.year >= 1800 && typed.year <= 2100)
    return localMidnight(QDate(typed.year, 1, 1));

  bool ok = false;
  // Day 0 is 1899-12-30, so 45000 is 2023-03-15; a fraction, the time of day, is cut off. The
  // limits keep small numbers and long digit strings from becoming dates.
  const double serial = text.toDouble(&ok);
  if (ok && serial > 1000 && serial < 100000) {
    // A spreadsheet's serial day number.
    return localMidnight(QDate(1899, 12, 30).addDays(static_cast<qint64>(serial)));
  }
  return std::nullopt;
}

CsvParserUtils::FileScope::FileScope(const QStringList &headers) : state_(new State), outer_(csvFileState) {
  state_->headers = headers;
  // Kept index for index with headers, as placeOf walks both lists together.
  for (const auto &h : headers) state_->headerKeys << normalizeHeader(h);
  csvFileState = state_;
}

void CsvParserUtils::FileScope::keepsHeaders(const CsvRow &row) {
  // Only the count is checked; that the names and their order agree is the caller's promise.
  if (state_->headers.size() == row.size()) state_->kept = &row;
}

CsvParserUtils::FileScope::~FileScope() {
  csvFileState = outer_;
  delete state_;
}

// A missing cell and an unreadable one both give none; requireDate is the reader that tells them
// apart.
std::optional<QDateTime> CsvParserUtils::optionalDate(const CsvRow &row, const QString &key,
                                                      const QStringList &aliasHeaders) {
  const auto text = extractString(row, key, aliasHeaders);
  if (!text || text->isEmpty()) return std::nullopt;
  return parseDate(*text);
}

QDateTime CsvParserUtils::requireDate(const CsvRow &row, const QString &key, const QStringList &aliasHeaders,
                                      const std::optional<QDateTime> &fallback) {
  return requireDateOfText(extractString(row, key, aliasHeaders), key, fallback);
}

QString CsvParserUtils::invalidDateMessage(const QString &key, const QString &text) {
  // The text is read again only to choose the ending of the message.
  const bool impossible = readTypedDate(text, {.twoDigitYears = false}).status == TypedDate::Status::impossible;
  return QStringLiteral("Nieprawidłowy format daty w kolumnie \"") + key + QStringLiteral("\": \"") + text +
         (impossible ? QStringLiteral("\" (taka data nie istnieje).")
                     : QStringLiteral("\". Oczekiwano np. DD.MM.YYYY lub RRRR-MM-DD."));
}

// The fallback stands in for a missing or unreadable date, but a cell that readTypedDate calls
// impossible throws even when there is one.
QDateTime CsvParserUtils::requireDateOfText(const std::optional<QString> &text, const QString &key,
                                            const std::optional<QDateTime> &fallback) {
  if (text && !text->isEmpty()) {
    if (auto date = parseDate(*text)) return *date;
    // A day that does not exist is a mistake of the file, not a missing date.
    const bool impossible = readTypedDate(*text, {.twoDigitYears = false}).status == TypedDate::Status::impossible;
    if (fallback && !impossible) return *fallback;
    throw FormatException(invalidDateMessage(key, *text));
  }
  if (fallback) return *fallback;
  throw FormatException(QStringLiteral("Brak wymaganej daty w kolumnie \"") + key + QStringLiteral("\"."));
}

bool CsvParserUtils::extractBool(const CsvRow &row, const QString &key, const QStringList &aliasHeaders) {
  const auto text = extractString(row, key, aliasHeaders);
  if (!text) return true;
  static const QStringList yes = {QStringLiteral("true"), QStringLiteral("1"),   QStringLiteral("tak"),
                                  QStringLiteral("t"),    QStringLiteral("yes"), QStringLiteral("y"),
                                  QStringLiteral("prawda")};
  // The text comes trimmed from lookup, so "TAK" is true; any filled cell outside the list is
  // false.
  return yes.contains(text->toLower());
}

}  // namespace sarvel

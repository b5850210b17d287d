#include "core/utils/act_number_sort_utils.h"

#include <limits>

namespace sarvel {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Letters, digits and underscore of ASCII: what a word boundary separates.
bool isWordChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// Start of the first year word at or after from, -1 when there is none.
// A year word is 18dd, 19dd or 20dd standing as a whole word.
qsizetype findYearWord(const QString &text, qsizetype from) {
  const qsizetype n = text.size();
  for (qsizetype i = from; i + 4 <= n; ++i) {
    if (i > 0 && isWordChar(text[i - 1])) continue;
    if (i + 4 < n && isWordChar(text[i + 4])) continue;
    if (!isAsciiDigit(text[i]) || !isAsciiDigit(text[i + 1]) || !isAsciiDigit(text[i + 2]) ||
        !isAsciiDigit(text[i + 3]))
      continue;
    const char16_t a = text[i].unicode(), b = text[i + 1].unicode();
    if ((a == '1' && (b == '8' || b == '9')) || (a == '2' && b == '0')) return i;
  }
  return -1;
}

int yearWordValue(const QString &text, qsizetype at) { return QStringView(text).mid(at, 4).toInt(); }

// The first digit run as a number; nullopt when there is no digit, 0 when
// the run does not fit in 64 bits.
std::optional<qint64> firstDigitRun(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && !isAsciiDigit(text[i])) ++i;
  if (i == text.size()) return std::nullopt;
  constexpr qint64 max = std::numeric_limits<qint64>::max();
  qint64 value = 0;
  bool overflow = false;
  for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
    const int d = text[i].unicode() - '0';
    if (overflow) continue;
    if (value > (max - d) / 10) {
      overflow = true;
      continue;
    }
    value = value * 10 + d;
  }
  return overflow ? 0 : value;
}

}  // namespace

int ActNumberSortUtils::extractYear(const std::optional<QString> &act, const std::optional<QDateTime> &date) {
  return yearOf(act ? *act : QString(), date ? *date : QDateTime());
}

int ActNumberSortUtils::yearOf(const QString &act, const QDateTime &date) {
  // A blank text holds no year word.
  const qsizetype at = findYearWord(act, 0);
  if (at >= 0) {
    const int year = yearWordValue(act, at);
    if (year > 1800) return year;
  }
  if (date.isValid()) {
    const int year = date.date().year();
    if (year > 1800) return year;
  }
  return 0;
}

qint64 ActNumberSortUtils::extractNumber(const std::optional<QString> &act) { return act ? numberOf(*act) : 0; }

qint64 ActNumberSortUtils::numberOf(const QString &text) {
  // A year word stands as a whole word, so taking it out never joins two
  // digit runs: the first run left is the first run that is not a year word.
  const qsizetype n = text.size();
  std::optional<qint64> first;
  for (qsizetype i = 0; i < n;) {
    if (!isAsciiDigit(text[i])) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < n && isAsciiDigit(text[end])) ++end;
    const qint64 value = firstDigitRun(QStringView(text).mid(i, end - i)).value_or(0);
    if (!first) first = value;
    const bool yearWord = end - i == 4 && findYearWord(text, i) == i;
    if (!yearWord) return value;
    i = end;
  }
  return first.value_or(0);
}

ActNumberSortUtils::Key ActNumberSortUtils::keyOf(const std::optional<QString> &act,
                                                  const std::optional<QDateTime> &date) {
  Key key;
  key.year = extractYear(act, date);
  key.number = extractNumber(act);
  if (date && date->isValid()) key.dateMs = date->toMSecsSinceEpoch();
  key.act = act.value_or(QString());
  return key;
}

ActNumberSortUtils::Key ActNumberSortUtils::listKey(const QString &act, const QDateTime &date) {
  Key key;
  key.act = act;
  key.year = yearOf(act, date);
  key.number = numberOf(act);
  if (date.isValid())
    key.dateMs = date.timeSpec() == Qt::LocalTime
                     ? (date.date().toJulianDay() - 2440588) * qint64(86400000) + date.time().msecsSinceStartOfDay()
                     : date.toMSecsSinceEpoch();
  return key;
}

int ActNumberSortUtils::compareKeys(const Key &a, const Key &b) {
  if (a.year != b.year) return a.year > b.year ? -1 : 1;
  if (a.number != b.number) {
    if (a.number == 0) return 1;
    if (b.number == 0) return -1;
    return a.number > b.number ? -1 : 1;
  }
  if (a.dateMs && b.dateMs && *a.dateMs != *b.dateMs) return *a.dateMs > *b.dateMs ? -1 : 1;
  int texts = compareNatural(a.act, b.act);
  if (texts == 0) texts = QString::compare(a.act, b.act, Qt::CaseSensitive);
  if (texts == 0) return 0;
  return texts > 0 ? -1 : 1;
}

int ActNumberSortUtils::compareNatural(const QString &a, const QString &b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype ei = i;
      qsizetype ej = j;
      while (ei < a.size() && a[ei].isDigit()) ++ei;
      while (ej < b.size() && b[ej].isDigit()) ++ej;
      // Leading zeros do not count; a longer run is the larger number.
      qsizetype si = i;
      qsizetype sj = j;
      while (si + 1 < ei && a[si] == QLatin1Char('0')) ++si;
      while (sj + 1 < ej && b[sj] == QLatin1Char('0')) ++sj;
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      for (; si < ei; ++si, ++sj)
        if (a[si] != b[sj]) return a[si] < b[sj] ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    const QChar ca = a[i].toCaseFolded();
    const QChar cb = b[j].toCaseFolded();
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

int ActNumberSortUtils::compareRecords(const std::optional<QString> &actA, const std::optional<QString> &actB,
                                       const std::optional<QDateTime> &dateA,
                                       const std::optional<QDateTime> &dateB) {
  return compareKeys(keyOf(actA, dateA), keyOf(actB, dateB));
}

}  // namespace sarvel

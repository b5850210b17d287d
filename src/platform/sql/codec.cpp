/*
 * Converts between Qt values and what an SQL column holds. For writing, date-times become whole
 * seconds since the epoch in toStoredSeconds, which takes the local offset from the thread's
 * LocalOffsetCache while one is alive. For reading, resolveColumns finds where each table column
 * sits in a result, and RowReader uses those indices to fetch a cell, convert it between storage
 * types and throw ReadError when it does not fit. The text functions give dates and numbers a
 * fixed form, and same and hashOf compare date-times with UTC and local values kept apart.
 */
#include "platform/sql/codec.h"

#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

#include "platform/sql/sql_error.h"

namespace sarvel::platform::sql {

// An invalid date-time stores no seconds and leaves v_ at its default.
SqlValue::SqlValue(const QDateTime &v) {
  if (v.isValid()) v_ = toStoredSeconds(v);
}

QString SqlValue::debugText() const {
  if (isNull()) return QStringLiteral("NULL");
  if (isInteger()) return QString::number(integer());
  if (isReal()) return realText(real());
  if (isText()) return text();
  if (isBlob()) return QStringLiteral("<blob %1 bytes>").arg(blob().size());
  return expressionSql();
}

// Keeps one entry per name. A replaced value stays at its position and a new name goes to the end,
// which matters to hasNames.
void ColumnMap::set(const QString &name, SqlValue value) {
  for (auto &e : entries_) {
    if (e.first == name) {
      e.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(name, std::move(value));
}

const SqlValue *ColumnMap::find(const QString &name) const {
  for (const auto &e : entries_)
    if (e.first == name) return &e.second;
  return nullptr;
}

// Compares position by position, so the same names in another order do not match.
bool ColumnMap::hasNames(const std::vector<QString> &names) const {
  if (names.size() != entries_.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!sameName(names[i], entries_[i].first)) return false;
  return true;
}

bool ColumnMap::remove(const QString &name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == name) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

namespace {

// The innermost cache alive on this thread; null makes each conversion ask Qt.
thread_local LocalOffsetCache *tCache = nullptr;

constexpr qint64 kDayMs = 86400000;
constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01

}  // namespace

// Caches nest like a stack: each remembers the one before it and puts it back when destroyed. They
// must therefore end in reverse order and on the thread that made them, as local variables do.
LocalOffsetCache::LocalOffsetCache() : outer_(tCache) { tCache = this; }
LocalOffsetCache::~LocalOffsetCache() { tCache = outer_; }

// Lists the offset changes around a year once and keeps the result, even when it is not usable, so
// that the costly check is not repeated. For a year that is not usable, epochMs leaves the
// conversion to Qt.
const LocalOffsetCache::Year &LocalOffsetCache::year(int y) {
  for (const auto &[known, entry] : years_)
    if (known == y) return entry;
  Year entry;
  // Offsets stay under a day, so a local date of the year falls in this window.
  const qint64 from = QDateTime(QDate(y, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() - 2 * kDayMs;
  const qint64 to = QDateTime(QDate(y + 1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() + 2 * kDayMs;
  const QTimeZone zone = QTimeZone::systemTimeZone();
  // Only years 1 to 9998 in a valid zone get a list.
  if (y >= 1 && y < 9999 && zone.isValid()) {
    entry.usable = true;
    // The offset in force before the first change of the window; each entry of changes then holds
    // the offset that applies after it.
    entry.startOffsetMs = qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(from, Qt::UTC))) * 1000;
    if (zone.hasTransitions()) {
      for (const auto &t : zone.transitions(QDateTime::fromMSecsSinceEpoch(from, Qt::UTC),
                                            QDateTime::fromMSecsSinceEpoch(to, Qt::UTC)))
        entry.changes.emplace_back(t.atUtc.toMSecsSinceEpoch(), qint64(t.offsetFromUtc) * 1000);
    } else if (zone.hasDaylightTime()) {
      // The zone has daylight saving but offers no list of its changes, so there is nothing to
      // calculate from.
      entry.usable = false;
    }
    // The list must say what the system's own conversion says, once a week
    // of the window: a change the list lacks shows by the next sample.
    std::size_t next = 0;
    qint64 offset = entry.startOffsetMs;
    // The last step is cut to land exactly on the end of the window, and after that sample at
    // becomes to + 1, which ends the loop. A first mismatch ends it too.
    for (qint64 at = from; entry.usable && at <= to; at = at == to ? to + 1 : std::min(to, at + 7 * kDayMs)) {
      while (next < entry.changes.size() && entry.changes[next].first <= at) offset = entry.changes[next++].second;
      if (qint64(QDateTime::fromMSecsSinceEpoch(at, Qt::LocalTime).offsetFromUtc()) * 1000 != offset)
        entry.usable = false;
    }
  }
  years_.emplace_back(y, std::move(entry));
  return years_.back().second;
}

// Gives the same instant as toMSecsSinceEpoch for a valid local time, but without a zone look-up
// when the year is usable and no change is near.
qint64 LocalOffsetCache::epochMs(const QDateTime &value) {
  const QDate date = value.date();
  const Year &y = year(date.year());
  if (!y.usable) return value.toMSecsSinceEpoch();
  // Reads the clock fields as if they were UTC. 1970-01-02 01:00 gives 1 * 86400000 + 3600000 =
  // 90000000; with an offset of one hour the result is 86400000.
  const qint64 local = (date.toJulianDay() - kEpochJulianDay) * kDayMs + value.time().msecsSinceStartOfDay();
  qint64 offset = y.startOffsetMs;
  for (const auto &[at, after] : y.changes) {
    // Near a change a local time may be missing or twice; the system decides.
    if (std::abs(local - at) < 2 * kDayMs) return value.toMSecsSinceEpoch();
    // Here local is clock time and at is UTC, but they differ by less than a day, and times within
    // two days of a change have already returned. The comparison therefore cannot pick the wrong
    // side.
    if (local < at) break;
    offset = after;
  }
  return local - offset;
}

// Milliseconds are lost: 1999 ms is stored as 1, and -1500 ms as -1, not -2.
qint64 toStoredSeconds(const QDateTime &value) {
  LocalOffsetCache *cache = tCache;
  // The cache knows only the system zone, so values of any other time spec go straight to Qt.
  const qint64 ms = cache && value.timeSpec() == Qt::LocalTime && value.isValid() ? cache->epochMs(value)
                                                                                  : value.toMSecsSinceEpoch();
  // Integer division drops the fraction toward zero, as the file format wants.
  return ms / 1000;
}

// The stored number carries no zone. A value written as UTC comes back as a local time, at the
// same instant up to the lost fraction, and same() tells it from the original.
QDateTime fromStoredSeconds(qint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

static bool isUtc(const QDateTime &v) {
  return v.timeSpec() == Qt::UTC || (v.timeSpec() == Qt::OffsetFromUTC && v.offsetFromUtc() == 0);
}

// Pads to four digits, and beyond that to six with a sign: 33 gives 0033, -44 gives -0044 and
// 12345 gives +012345.
static QString yearText(int year) {
  if (year >= 0 && year <= 9999) return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
  if (year < 0 && year >= -9999) return QStringLiteral("-%1").arg(-year, 4, 10, QLatin1Char('0'));
  return (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
         QStringLiteral("%1").arg(std::abs(year), 6, 10, QLatin1Char('0'));
}

static QString fieldsText(const QDateTime &v, QChar separator) {
  const QDate d = v.date();
  const QTime t = v.time();
  QString out = yearText(d.year());
  out += QStringLiteral("-%1-%2").arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
  out += separator;
  out += QStringLiteral("%1:%2:%3.%4")
             .arg(t.hour(), 2, 10, QLatin1Char('0'))
             .arg(t.minute(), 2, 10, QLatin1Char('0'))
             .arg(t.second(), 2, 10, QLatin1Char('0'))
             .arg(t.msec(), 3, 10, QLatin1Char('0'));
  // Only UTC is marked. A local time is written without an offset, and parseIso reads such text as
  // local again.
  if (isUtc(v)) out += QLatin1Char('Z');
  return out;
}

static QDateTime ownFields(const QDateTime &v) {
  // A fixed non-zero offset has no place in the two-zone model: show it in UTC.
  if (v.timeSpec() == Qt::OffsetFromUTC && v.offsetFromUtc() != 0) return v.toUTC();
  return v;
}

QString dateTimeText(const QDateTime &value) {
  if (!value.isValid()) return QStringLiteral("null");
  return fieldsText(ownFields(value), QLatin1Char(' '));
}

// Expects a valid value; unlike dateTimeText it has no text of its own for an invalid one.
QString isoText(const QDateTime &value) { return fieldsText(ownFields(value), QLatin1Char('T')); }

// The fraction cut to milliseconds: Qt rounds it, so 10:30:00.9996 would
// read as 10:30:01, a second that a whole-second column then keeps.
static QString isoWithMsFraction(const QString &text) {
  const qsizetype time = text.indexOf(QLatin1Char('T')) >= 0 ? text.indexOf(QLatin1Char('T')) : text.indexOf(u' ');
  if (time < 0) return text;
  qsizetype dot = -1;
  // The search starts at the separator between date and time, so a dot in the date is not taken
  // for the start of a fraction.
  for (qsizetype i = time; i < text.size(); ++i)
    if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) {
      dot = i;
      break;
    }
  if (dot < 0) return text;
  qsizetype end = dot + 1;
  while (end < text.size() && text[end].isDigit()) ++end;
  if (end - dot - 1 <= 3) return text;
  // Keeps the dot and three digits and then whatever follows the fraction, so 10:30:00.9996Z
  // becomes 10:30:00.999Z.
  return text.left(dot + 4) + text.mid(end);
}

QDateTime parseIso(const QString &text) {
  const QString t = text.trimmed();
  // Text with white space around it is refused rather than trimmed.
  if (t.isEmpty() || t != text) return {};
  QDateTime dt = QDateTime::fromString(isoWithMsFraction(t), Qt::ISODateWithMs);
  if (!dt.isValid()) return {};
  // Text with an offset is turned into UTC, so 12:00+02:00 becomes 10:00 UTC and callers get only
  // UTC or local times.
  if (dt.timeSpec() == Qt::OffsetFromUTC || dt.timeSpec() == Qt::TimeZone) dt = dt.toUTC();
  return dt;
}

// Whole numbers get ".0" so that they still read as reals: 3 gives 3.0. The bound of 1e15 also
// keeps the cast to qint64 in range. Other values get the shortest digits that read back as the
// same double.
QString realText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return QString::number(qint64(value)) + QStringLiteral(".0");
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Rewrites a JSON object so that its values are plain booleans: {"a": 1, "b": " Yes ", "c": null}
// becomes true, true and false. Empty text is kept as it is, and text that is not a JSON object
// gives a default SqlValue.
SqlValue normalizeBooleanMap(const QString &text) {
  if (text.isEmpty()) return text;
  const auto parsed = json::tryParse(text);
  if (!parsed || !parsed->is_object()) return SqlValue();
  Json out = Json::object();
  for (const auto &[key, value] : parsed->items()) {
    bool on = false;
    if (value.is_boolean()) on = value.get<bool>();
    else if (value.is_number()) on = value.get<double>() != 0;
    else if (value.is_string()) {
      const QString s = QString::fromStdString(value.get<std::string>()).trimmed().toLower();
      on = s == QLatin1String("true") || s == QLatin1String("1") || s == QLatin1String("yes") || s == QLatin1String("on");
    }
    out[key] = on;
  }
  return json::dump(out);
}

// Gives one result index per table column, in table order, so a RowReader can be asked by column
// number. With the prefix "f" a column "id" is looked up as "f.id", which keeps joined tables
// apart.
std::vector<int> resolveColumns(const ResultColumns &columns, const TableInfo &info, const QString &prefix) {
  std::vector<int> out;
  out.reserve(info.columns().size());
  const QString lead = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
  for (const auto &c : info.columns()) out.push_back(columns.indexOf(lead + c.sqlName));
  return out;
}

// Null stands both for a column that the result lacks and for a stored NULL, so the readers treat
// the two alike.
const SqlValue *RowReader::cell(int col) const {
  const int i = indices_[col];
  if (i < 0) return nullptr;
  const SqlValue &v = row_.at(i);
  return v.isNull() ? nullptr : &v;
}

// Always throws, which is why real can end with a call to it and the others can use the value
// right after their check.
void RowReader::fail(int col, const QString &why) const {
  throw ReadError(QStringLiteral("Cannot read %1.%2: %3").arg(info_.sqlName(), info_.columns()[col].sqlName, why));
}

const SqlValue &RowReader::required(int col) const {
  const SqlValue *v = cell(col);
  if (!v) fail(col, QStringLiteral("the column is not nullable but the result holds NULL"));
  return *v;
}

// Reals are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Text must be a whole number
// throughout: "12" gives 12, "2.9" gives none.
static std::optional<qint64> asInteger(const SqlValue &v) {
  if (v.isInteger()) return v.integer();
  if (v.isReal()) {
    const double d = v.real();
    if (!std::isfinite(d)) return std::nullopt;
    return qint64(std::trunc(d));
  }
  if (v.isText()) {
    bool ok = false;
    const qint64 n = v.text().toLongLong(&ok);
    if (ok) return n;
  }
  return std::nullopt;
}

// Converts what is not stored as text: a blob is read as UTF-8, the integer 5 gives "5" and the
// real 5 gives "5.0".
QString RowReader::text(int col) const {
  const SqlValue &v = required(col);
  if (v.isText()) return v.text();
  if (v.isBlob()) return QString::fromUtf8(v.blob());
  if (v.isInteger()) return QString::number(v.integer());
  return realText(v.real());
}

std::optional<QString> RowReader::textOpt(int col) const {
  // Tested first because required would throw on NULL; the other optional readers do the same.
  if (!cell(col)) return std::nullopt;
  return text(col);
}

qint64 RowReader::integer(int col) const {
  const auto n = asInteger(required(col));
  if (!n) fail(col, QStringLiteral("the stored value is not a whole number"));
  return *n;
}

std::optional<qint64> RowReader::integerOpt(int col) const {
  if (!cell(col)) return std::nullopt;
  return integer(col);
}

double RowReader::real(int col) const {
  const SqlValue &v = required(col);
  if (v.isReal()) return v.real();
  if (v.isInteger()) return double(v.integer());
  if (v.isText()) {
    bool ok = false;
    const double d = v.text().toDouble(&ok);
    if (ok) return d;
  }
  fail(col, QStringLiteral("the stored value is not a number"));
}

std::optional<double> RowReader::realOpt(int col) const {
  if (!cell(col)) return std::nullopt;
  return real(col);
}

// Any fraction is dropped before the test against zero, so 0.5 reads as false. -1 and the text "1"
// read as true, while the text "true" throws.
bool RowReader::boolean(int col) const {
  const SqlValue &v = required(col);
  const auto n = asInteger(v);
  if (!n) fail(col, QStringLiteral("the stored value is not a number"));
  return *n != 0;
}

std::optional<bool> RowReader::booleanOpt(int col) const {
  if (!cell(col)) return std::nullopt;
  return boolean(col);
}

// Takes the seconds written by toStoredSeconds, also when held as text: "60" is one minute past
// the epoch, given in local time. ISO text is not a whole number and throws.
QDateTime RowReader::dateTime(int col) const {
  const SqlValue &v = required(col);
  std::optional<qint64> n;
  if (v.isInteger()) n = v.integer();
  else if (v.isText()) {
    bool ok = false;
    const qint64 parsed = v.text().toLongLong(&ok);
    if (ok) n = parsed;
  } else if (v.isReal() && std::isfinite(v.real())) {
    n = qint64(std::trunc(v.real()));
  }
  if (!n) fail(col, QStringLiteral("the stored date-time is not a whole number of seconds"));
  return fromStoredSeconds(*n);
}

std::optional<QDateTime> RowReader::dateTimeOpt(int col) const {
  if (!cell(col)) return std::nullopt;
  return dateTime(col);
}

// Two invalid values are the same. A UTC and a local value differ even when they name one instant.
bool same(const QDateTime &a, const QDateTime &b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  // Two local times of one daylight-saving state compare as they are held;
  // their instants need a time-zone look-up each (a file's status read),
  // which made comparing thousands of rows cost tens of milliseconds.
  return isUtc(a) == isUtc(b) && a == b;
}

std::size_t hashOf(const QString &v) { return qHash(v); }

// Follows same: the UTC flag is mixed in because same tells those values apart, and invalid values
// share the hash 0 because same treats them as equal.
std::size_t hashOf(const QDateTime &v) {
  return v.isValid() ? std::hash<qint64>{}(v.toMSecsSinceEpoch()) ^ (isUtc(v) ? 0x5bd1e995u : 0u) : 0;
}

}  // namespace sarvel::platform::sql

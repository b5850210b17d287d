#include "platform/sql/codec.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

#include "platform/sql/sql_error.h"

namespace sarvel::platform::sql {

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

bool ColumnMap::remove(const QString &name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == name) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

qint64 toStoredSeconds(const QDateTime &value) {
  // Integer division drops the fraction toward zero, as the file format wants.
  return value.toMSecsSinceEpoch() / 1000;
}

QDateTime fromStoredSeconds(qint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

static bool isUtc(const QDateTime &v) {
  return v.timeSpec() == Qt::UTC || (v.timeSpec() == Qt::OffsetFromUTC && v.offsetFromUtc() == 0);
}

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

QString isoText(const QDateTime &value) { return fieldsText(ownFields(value), QLatin1Char('T')); }

// The fraction cut to milliseconds: Qt rounds it, so 10:30:00.9996 would
// read as 10:30:01, a second that a whole-second column then keeps.
static QString isoWithMsFraction(const QString &text) {
  const qsizetype time = text.indexOf(QLatin1Char('T')) >= 0 ? text.indexOf(QLatin1Char('T')) : text.indexOf(u' ');
  if (time < 0) return text;
  qsizetype dot = -1;
  for (qsizetype i = time; i < text.size(); ++i)
    if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) {
      dot = i;
      break;
    }
  if (dot < 0) return text;
  qsizetype end = dot + 1;
  while (end < text.size() && text[end].isDigit()) ++end;
  if (end - dot - 1 <= 3) return text;
  return text.left(dot + 4) + text.mid(end);
}

QDateTime parseIso(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t != text) return {};
  QDateTime dt = QDateTime::fromString(isoWithMsFraction(t), Qt::ISODateWithMs);
  if (!dt.isValid()) return {};
  if (dt.timeSpec() == Qt::OffsetFromUTC || dt.timeSpec() == Qt::TimeZone) dt = dt.toUTC();
  return dt;
}

QString realText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return QString::number(qint64(value)) + QStringLiteral(".0");
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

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

std::vector<int> resolveColumns(const ResultColumns &columns, const TableInfo &info, const QString &prefix) {
  std::vector<int> out;
  out.reserve(info.columns().size());
  const QString lead = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
  for (const auto &c : info.columns()) out.push_back(columns.indexOf(lead + c.sqlName));
  return out;
}

const SqlValue *RowReader::cell(int col) const {
  const int i = indices_[col];
  if (i < 0) return nullptr;
  const SqlValue &v = row_.at(i);
  return v.isNull() ? nullptr : &v;
}

void RowReader::fail(int col, const QString &why) const {
  throw ReadError(QStringLiteral("Cannot read %1.%2: %3").arg(info_.sqlName(), info_.columns()[col].sqlName, why));
}

const SqlValue &RowReader::required(int col) const {
  const SqlValue *v = cell(col);
  if (!v) fail(col, QStringLiteral("the column is not nullable but the result holds NULL"));
  return *v;
}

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

QString RowReader::text(int col) const {
  const SqlValue &v = required(col);
  if (v.isText()) return v.text();
  if (v.isBlob()) return QString::fromUtf8(v.blob());
  if (v.isInteger()) return QString::number(v.integer());
  return realText(v.real());
}

std::optional<QString> RowReader::textOpt(int col) const {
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

bool same(const QDateTime &a, const QDateTime &b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  // Two local times of one daylight-saving state compare as they are held;
  // their instants need a time-zone look-up each (a file's status read),
  // which made comparing thousands of rows cost tens of milliseconds.
  return isUtc(a) == isUtc(b) && a == b;
}

std::size_t hashOf(const QString &v) { return qHash(v); }

std::size_t hashOf(const QDateTime &v) {
  return v.isValid() ? std::hash<qint64>{}(v.toMSecsSinceEpoch()) ^ (isUtc(v) ? 0x5bd1e995u : 0u) : 0;
}

}  // namespace sarvel::platform::sql

#pragma once

// What every register list does in memory with the rows of one watch event:
// narrow by the search text, order by act number and fingerprint the result so
// that an event bringing the same rows keeps the shown list.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/utils/act_number_sort_utils.h"

namespace sarvel::registers {

// The register's description as the list screens read it.
template <typename T>
struct RegisterListDescription {
  std::function<QString(const T &)> id;
  std::function<QString(const T &)> actNumber;
  std::function<QDateTime(const T &)> date;
  std::function<bool(const T &)> isSynced;
  std::function<QDateTime(const T &)> updatedAt;
  // The texts the search looks in.
  std::function<QStringList(const T &)> searchTexts;
};

class RegisterListQuery {
 public:
  // A date-time's wall clock in milliseconds, without the time-zone look-up
  // that turning a local time into an instant costs (about 4 µs a row). Two
  // values of the same kind order the same way as their instants, but for
  // the repeated hour when the clocks go back.
  static qint64 wallClockMs(const QDateTime &d) {
    return (d.date().toJulianDay() - 2440588) * qint64(86400000) + d.time().msecsSinceStartOfDay();
  }
  static bool sameKind(const QDateTime &a, const QDateTime &b) { return a.timeSpec() == b.timeSpec() && a.timeSpec() != Qt::OffsetFromUTC; }

  // The search text as the list compares it: trimmed, lower-cased.
  static QString normalisedSearch(const QString &text) { return text.trimmed().toLower(); }

  // A plain substring test after full lower-casing; diacritics are not folded.
  template <typename T>
  static bool matchesSearch(const RegisterListDescription<T> &d, const T &row, const QString &normalised) {
    if (normalised.isEmpty()) return true;
    for (const auto &text : d.searchTexts(row))
      if (text.contains(normalised, Qt::CaseInsensitive)) return true;
    return false;
  }

  template <typename T>
  static std::vector<T> narrow(const RegisterListDescription<T> &d, const std::vector<T> &rows,
                               const std::function<bool(const T &)> &filter, const QString &search) {
    const QString normalised = normalisedSearch(search);
    std::vector<T> out;
    out.reserve(rows.size());
    for (const auto &row : rows) {
      if (filter && !filter(row)) continue;
      if (!matchesSearch(d, row, normalised)) continue;
      out.push_back(row);
    }
    return out;
  }

  template <typename T>
  static std::vector<T> sort(const RegisterListDescription<T> &d, const std::vector<T> &rows) {
    return ActNumberSortUtils::sortList(rows, d.actNumber, d.date);
  }

  // id ":" synced ":" update time in epoch milliseconds, rows joined by "|".
  template <typename T>
  static QString fingerprint(const RegisterListDescription<T> &d, const std::vector<T> &rows) {
    QString out;
    out.reserve(qsizetype(rows.size()) * 56);
    bool first = true;
    for (const auto &row : rows) {
      if (!first) out += QLatin1Char('|');
      first = false;
      out += d.id(row);
      out += d.isSynced(row) ? QLatin1String(":true:") : QLatin1String(":false:");
      out += QString::number(d.updatedAt(row).toMSecsSinceEpoch());
    }
    return out;
  }

  // The rows shown after one event, and its fingerprint.
  template <typename T>
  struct Shown {
    std::vector<T> rows;
    QString fingerprint;
  };
  template <typename T>
  static Shown<T> apply(const RegisterListDescription<T> &d, const std::vector<T> &rows,
                        const std::function<bool(const T &)> &filter, const QString &search) {
    // Entries are narrowed and ordered by address and copied once at the end:
    // a record is a heavy value, a pointer and its sort key are not.
    const QString normalised = normalisedSearch(search);
    std::vector<const T *> kept;
    kept.reserve(rows.size());
    for (const auto &row : rows)
      if ((!filter || filter(row)) && matchesSearch(d, row, normalised)) kept.push_back(&row);
    std::vector<std::pair<ActNumberSortUtils::Key, const T *>> keyed;
    keyed.reserve(kept.size());
    for (const T *row : kept) {
      const QString act = d.actNumber(*row);
      const QDateTime date = d.date(*row);
      const std::optional<QString> actOpt = act.isNull() ? std::nullopt : std::optional<QString>(act);
      ActNumberSortUtils::Key key;
      key.year = ActNumberSortUtils::extractYear(actOpt, date.isValid() ? std::optional<QDateTime>(date) : std::nullopt);
      key.number = ActNumberSortUtils::extractNumber(actOpt);
      // The tie-break by date on the wall clock: the rows of one register hold one kind of date-time.
      if (date.isValid()) key.dateMs = date.timeSpec() == Qt::LocalTime ? wallClockMs(date) : date.toMSecsSinceEpoch();
      key.act = act;
      keyed.emplace_back(std::move(key), row);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
      return ActNumberSortUtils::compareKeys(a.first, b.first) < 0;
    });
    Shown<T> out;
    out.rows.reserve(keyed.size());
    for (const auto &k : keyed) out.rows.push_back(*k.second);
    out.fingerprint = fingerprint(d, out.rows);
    return out;
  }
};

}  // namespace sarvel::registers

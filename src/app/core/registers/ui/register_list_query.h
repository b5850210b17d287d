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
  // The search text as the list compares it: trimmed, lower-cased.
  static QString normalisedSearch(const QString &text) { return text.trimmed().toLower(); }

  // A plain substring test after full lower-casing; diacritics are not folded.
  template <typename T>
  static bool matchesSearch(const RegisterListDescription<T> &d, const T &row, const QString &normalised) {
    if (normalised.isEmpty()) return true;
    for (const auto &text : d.searchTexts(row))
      if (text.toLower().contains(normalised)) return true;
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
    Shown<T> out;
    out.rows = sort(d, narrow(d, rows, filter, search));
    out.fingerprint = fingerprint(d, out.rows);
    return out;
  }
};

}  // namespace sarvel::registers

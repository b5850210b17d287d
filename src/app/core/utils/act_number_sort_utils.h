#pragma once

// The one order of register lists: newest year first, then the highest act
// number first, whatever shape the act number text has.

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <numeric>
#include <optional>
#include <type_traits>
#include <vector>

namespace sarvel {

class ActNumberSortUtils {
 public:
  // What the comparison reads of one entry, computed once per entry.
  struct Key {
    int year = 0;
    qint64 number = 0;
    std::optional<qint64> dateMs;
    QString act;
  };

  // Negative when A comes first, positive when B does, zero on a full tie.
  static int compareRecords(const std::optional<QString> &actA, const std::optional<QString> &actB,
                            const std::optional<QDateTime> &dateA, const std::optional<QDateTime> &dateB);
  // The first year word of the act (1801-2099), else the date's year, else 0.
  static int extractYear(const std::optional<QString> &act, const std::optional<QDateTime> &date);
  // The first digit run once the year words are gone, else the first of the
  // whole text, else 0; too large for 64 bits reads as 0.
  static qint64 extractNumber(const std::optional<QString> &act);

  // The same over a text (a null or blank one counting as none) and a date
  // (an invalid one counting as none), without copies.
  static int yearOf(const QString &act, const QDateTime &date);
  static qint64 numberOf(const QString &act);

  // The key of a register list row: as keyOf, with the date's tie-break read
  // on the wall clock for a local time (no time-zone look-up; the rows of
  // one register hold one kind of date-time).
  static Key listKey(const QString &act, const QDateTime &date);

  static Key keyOf(const std::optional<QString> &act, const std::optional<QDateTime> &date);
  // Two act numbers in their natural order, the one comparison of act texts
  // of the lists, books and pickers: runs of digits compare by their value
  // ("2/2024" before "10/2024"), the rest letter by letter ignoring case.
  // Negative when A comes first.
  static int compareNatural(const QString &a, const QString &b);

  // The order of a printed register book: the year of the sacrament's date,
  // the latest year first, then the act number in its natural order, rising.
  template <typename List, typename ActOf, typename YearOf>
  static List sortForBook(const List &entries, ActOf actOf, YearOf yearOf) {
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::vector<int> years;
    years.reserve(entries.size());
    for (const auto &entry : entries) years.push_back(yearOf(entry));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      if (years[a] != years[b]) return years[a] > years[b];
      return compareNatural(actOf(entries[a]), actOf(entries[b])) < 0;
    });
    List out;
    out.reserve(entries.size());
    for (std::size_t i : order) out.push_back(entries[i]);
    return out;
  }
  static int compareKeys(const Key &a, const Key &b);

  // A sorted copy. The accessors give an entry's act number (QString or
  // optional, a null text counting as none) and its date (QDateTime or
  // optional, an invalid one counting as none).
  template <typename List, typename ActOf, typename DateOf>
  static List sortList(const List &entries, ActOf actOf, DateOf dateOf) {
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (const auto &entry : entries) keys.push_back(keyOf(optionalText(actOf(entry)), optionalDate(dateOf(entry))));
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The comparison is not a strict weak order when dates are missing on one
    // side only; a merge sort stays within bounds whatever the comparator says.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return compareKeys(keys[a], keys[b]) < 0; });
    List out;
    out.reserve(entries.size());
    for (std::size_t i : order) out.push_back(entries[i]);
    return out;
  }

 private:
  static std::optional<QString> optionalText(const std::optional<QString> &v) { return v; }
  static std::optional<QString> optionalText(const QString &v) {
    if (v.isNull()) return std::nullopt;
    return v;
  }
  static std::optional<QDateTime> optionalDate(const std::optional<QDateTime> &v) { return v; }
  static std::optional<QDateTime> optionalDate(const QDateTime &v) {
    if (!v.isValid()) return std::nullopt;
    return v;
  }
};

}  // namespace sarvel

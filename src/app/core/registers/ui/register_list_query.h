#pragma once

// What every register list does in memory with the rows of one watch event:
// narrow by the search text, order by act number and fingerprint the result so
// that an event bringing the same rows keeps the shown list.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/registers/ui/register_record.h"
#include "core/utils/act_number_sort_utils.h"
#include "platform/sql/search_fold.h"

namespace sarvel::registers {

// The register's description as the list screens read it. The registers give
// their calls without captures as function pointers (`+[]`), so that one
// std::function wrapper serves each signature.
template <typename T>
struct RegisterListDescription {
  std::function<QString(const T &)> id;
  std::function<QString(const T &)> actNumber;
  std::function<QDateTime(const T &)> date;
  std::function<bool(const T &)> isSynced;
  std::function<QDateTime(const T &)> updatedAt;
  // The texts the search looks in.
  std::function<QStringList(const T &)> searchTexts;
  // Optional: whether the row holds the normalised search text in one of
  // those texts, without building the list (large registers); when absent
  // the search reads searchTexts.
  std::function<bool(const T &, const QString &normalised)> matches;
  // Optional, for entries that keep them precomputed: the row's list key
  // (ActNumberSortUtils::listKey of its act number and date) and its part of
  // the fingerprint (id ":" synced ":" update milliseconds ":" revision).
  std::function<const ActNumberSortUtils::Key &(const T &)> listKey;
  std::function<const QString &(const T &)> fingerprintPart;
  // The stored revision: the stored update time keeps whole seconds, so two
  // changes within one second differ by it alone.
  std::function<qint64(const T &)> revision;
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

  // A text as the search compares it: lower-cased, accents dropped ("Wójcik"
  // and "WOJCIK" are both "wojcik"; "ł" is "l").
  static QString fold(const QString &text) { return platform::sql::foldForSearch(text); }
  // The search text as the list compares it: folded, its words one space apart.
  static QString normalisedSearch(const QString &text) { return fold(text.simplified()); }
  // Every word of the normalised search occurs in the folded text (in any field, any order).
  static bool containsAllWords(QStringView folded, QStringView normalised) {
    qsizetype start = 0;
    while (start < normalised.size()) {
      qsizetype end = normalised.indexOf(u' ', start);
      if (end < 0) end = normalised.size();
      if (!folded.contains(normalised.mid(start, end - start))) return false;
      start = end + 1;
    }
    return true;
  }

  template <typename T>
  static bool matchesSearch(const RegisterListDescription<T> &d, const T &row, const QString &normalised) {
    if (normalised.isEmpty()) return true;
    if (d.matches) return d.matches(row, normalised);
    return containsAllWords(fold(d.searchTexts(row).join(QLatin1Char('\n'))), normalised);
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

  // id ":" synced ":" update time in epoch milliseconds ":" revision, rows
  // joined by "|".
  template <typename T>
  static void appendFingerprintPart(QString &out, const RegisterListDescription<T> &d, const T &row) {
    if (d.fingerprintPart) {
      out += d.fingerprintPart(row);
      return;
    }
    char digits[24];
    out += d.id(row);
    out += d.isSynced(row) ? QLatin1String(":true:") : QLatin1String(":false:");
    const auto written = std::to_chars(digits, digits + sizeof digits, d.updatedAt(row).toMSecsSinceEpoch());
    out += QLatin1String(digits, written.ptr - digits);
    if (d.revision) {
      const auto rev = std::to_chars(digits, digits + sizeof digits, d.revision(row));
      out += QLatin1Char(':');
      out += QLatin1String(digits, rev.ptr - digits);
    }
  }
  template <typename T>
  static QString fingerprint(const RegisterListDescription<T> &d, const std::vector<T> &rows) {
    QString out;
    out.reserve(qsizetype(rows.size()) * 56);
    bool first = true;
    for (const auto &row : rows) {
      if (!first) out += QLatin1Char('|');
      first = false;
      appendFingerprintPart(out, d, row);
    }
    return out;
  }

  // ActNumberSortUtils::compareKeys over the sort's compact entries: a row's
  // key and its place among the narrowed rows.
  struct SortEntry {
    int year;
    qint64 number;
    qint64 dateMs;
    bool hasDate;
    const QString *act;
    std::size_t at;
  };
  static int compareEntries(const SortEntry &a, const SortEntry &b);
  // Stable: equal keys keep their order. Compiled once (register_list_query.cpp),
  // whatever the register's entity.
  static void orderEntries(std::vector<SortEntry> &entries);

  // The rows shown after one event, and its fingerprint.
  template <typename T>
  struct Shown {
    std::vector<T> rows;
    QString fingerprint;
  };
  // What a filter predicate was made of, so that an event narrowed by an
  // equal one keeps the last order too: equal values make equal predicates.
  struct FilterKey {
    std::shared_ptr<const void> value;
    bool (*same)(const void *, const void *) = nullptr;
    template <typename V>
    static FilterKey of(V value) {
      return {std::make_shared<const V>(std::move(value)),
              +[](const void *a, const void *b) { return *static_cast<const V *>(a) == *static_cast<const V *>(b); }};
    }
    bool equals(const FilterKey &o) const {
      if (!value || !o.value) return !value && !o.value;
      return same == o.same && same(value.get(), o.value.get());
    }
  };
  template <typename T>
  static Shown<T> apply(const RegisterListDescription<T> &d, const std::vector<T> &rows,
                        const std::function<bool(const T &)> &filter, const QString &search,
                        const FilterKey &filterKey = {}) {
    const QString normalised = normalisedSearch(search);
    LastOrder<T> &last = lastOrder<T>();
    // Without a key a filter's predicate cannot be told from another one.
    const bool remembers = d.fingerprintPart && d.listKey && (!filter || filterKey.value);
    const FilterKey key = filter ? filterKey : FilterKey();
    if (remembers) {
      if (auto shown = reorderedAsLast(d, rows, filter, normalised, key, last)) return std::move(*shown);
    } else {
      last = LastOrder<T>();
    }
    // Entries are narrowed and ordered by address and copied once at the end:
    // a record is a heavy value, a pointer and its sort key are not.
    std::vector<const T *> kept;
    kept.reserve(rows.size());
    for (const auto &row : rows)
      if ((!filter || filter(row)) && matchesSearch(d, row, normalised)) kept.push_back(&row);
    // The keys' numbers travel with the entry through the sort; the act text
    // (read on a full tie only) stays where it is.
    std::vector<ActNumberSortUtils::Key> computed;
    if (!d.listKey) {
      computed.reserve(kept.size());
      for (const T *row : kept) computed.push_back(ActNumberSortUtils::listKey(d.actNumber(*row), d.date(*row)));
    }
    std::vector<SortEntry> keyed;
    keyed.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const ActNumberSortUtils::Key &k = d.listKey ? d.listKey(*kept[i]) : computed[i];
      keyed.push_back(SortEntry{k.year, k.number, k.dateMs.value_or(0), k.dateMs.has_value(), &k.act, i});
    }
    orderEntries(keyed);
    Shown<T> out;
    out.rows.reserve(keyed.size());
    for (const auto &k : keyed) out.rows.push_back(*kept[k.at]);
    if (remembers) {
      last.description = &d;
      last.search = normalised;
      last.filter = key;
      last.input = rows;
      last.placeOf.assign(rows.size(), -1);
      last.order.clear();
      last.order.reserve(keyed.size());
      last.starts.clear();
      last.starts.reserve(keyed.size() + 1);
      QString built;
      built.reserve(qsizetype(keyed.size()) * 56);
      for (const auto &k : keyed) {
        const std::size_t at = std::size_t(kept[k.at] - rows.data());
        last.placeOf[at] = qsizetype(last.order.size());
        last.order.push_back(at);
        if (!built.isEmpty() || !last.starts.empty()) built += QLatin1Char('|');
        last.starts.push_back(built.size());
        built += d.fingerprintPart(rows[at]);
      }
      last.starts.push_back(built.size() + 1);
      out.fingerprint = built;
      last.fingerprint = std::move(built);
    } else {
      out.fingerprint = fingerprint(d, out.rows);
    }
    return out;
  }

 private:
  // The last event of a register on this thread (filtered by a keyed
  // filter or none). A saved edit
  // brings the same rows in the same places with one of them changed: when
  // no changed row moves in the order or in or out of the list, the list
  // keeps the last order without sorting again, and its fingerprint is the
  // last one with the changed rows' parts put in.
  template <typename T>
  struct LastOrder {
    const void *description = nullptr;
    QString search;
    FilterKey filter;
    // The event's rows, held so that their records stay where they are (see sharesHandle).
    std::vector<T> input;
    // The shown rows' places in the input, in the shown order, and each input
    // row's place among the shown ones (-1: not shown).
    std::vector<std::size_t> order;
    std::vector<qsizetype> placeOf;
    // The last fingerprint and where each shown row's part starts in it (one
    // more: its length + 1, as if a separator followed the last part).
    QString fingerprint;
    std::vector<qsizetype> starts;
  };
  template <typename T>
  static LastOrder<T> &lastOrder() {
    thread_local LastOrder<T> last;
    return last;
  }
  static bool sameKey(const ActNumberSortUtils::Key &a, const ActNumberSortUtils::Key &b) {
    return a.year == b.year && a.number == b.number && a.dateMs == b.dateMs && a.act == b.act;
  }
  // More changed rows than this are sorted again.
  static constexpr std::size_t kReorderedChanges = 64;

  template <typename T>
  static std::optional<Shown<T>> reorderedAsLast(const RegisterListDescription<T> &d, const std::vector<T> &rows,
                                                 const std::function<bool(const T &)> &filter,
                                                 const QString &normalised, const FilterKey &key, LastOrder<T> &last) {
    if (last.description != &d || last.search != normalised || last.input.size() != rows.size() ||
        !last.filter.equals(key))
      return std::nullopt;
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (sharesHandle(rows[i], last.input[i])) continue;
      const T &was = last.input[i];
      if (changed.size() >= kReorderedChanges || d.id(rows[i]) != d.id(was) ||
          ((!filter || filter(rows[i])) && matchesSearch(d, rows[i], normalised)) != (last.placeOf[i] >= 0) ||
          !sameKey(d.listKey(rows[i]), d.listKey(was)))
        return std::nullopt;
      changed.push_back(i);
    }
    Shown<T> out;
    out.rows.reserve(last.order.size());
    for (const std::size_t at : last.order) out.rows.push_back(rows[at]);
    // The changed shown rows in the shown order, their parts put into the last fingerprint.
    std::vector<std::pair<qsizetype, std::size_t>> edits;
    for (const std::size_t at : changed)
      if (last.placeOf[at] >= 0) edits.emplace_back(last.placeOf[at], at);
    std::sort(edits.begin(), edits.end());
    if (!edits.empty()) {
      const QString &was = last.fingerprint;
      QString fp;
      fp.reserve(was.size() + qsizetype(edits.size()) * 8);
      std::vector<qsizetype> grown;
      grown.reserve(edits.size());
      qsizetype from = 0;
      for (const auto &[place, at] : edits) {
        const qsizetype start = last.starts[std::size_t(place)], end = last.starts[std::size_t(place) + 1] - 1;
        fp += QStringView(was).mid(from, start - from);
        const QString &part = d.fingerprintPart(rows[at]);
        fp += part;
        grown.push_back(part.size() - (end - start));
        from = end;
      }
      fp += QStringView(was).mid(from);
      // A part of another length moves the starts after it.
      if (std::any_of(grown.begin(), grown.end(), [](qsizetype g) { return g != 0; })) {
        qsizetype shift = 0;
        std::size_t next = 0;
        for (std::size_t p = 0; p < last.starts.size(); ++p) {
          while (next < edits.size() && std::size_t(edits[next].first) < p) shift += grown[next++];
          last.starts[p] += shift;
        }
      }
      last.fingerprint = std::move(fp);
    }
    out.fingerprint = last.fingerprint;
    for (const std::size_t at : changed) last.input[at] = rows[at];
    return out;
  }

 public:
};

}  // namespace sarvel::registers

/*
 * Works out which households the families list shows, in what order and with which cell texts.
 * FamiliesListBody holds the stateless rules for addresses, presets and comparison;
 * FamiliesListIndex keeps a slot per household between answers, so that take() rebuilds only the
 * rows that changed. take() has to run first, since shown() and presets() read what it left.
 * shown() gives positions in the vector last taken, not slot numbers. Although const, shown() and
 * rank() write cached orders and ranks, so one index must not be used from two threads at once.
 */
#include "features/families/presentation/pages/families_list_body.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// A missing text and a blank one give the same empty key, which sorts before any name.
QString familySortKey(const std::optional<QString> &v) { return v.value_or(QString()).trimmed().toLower(); }
bool familyBlank(const std::optional<QString> &v) { return v.value_or(QString()).trimmed().isEmpty(); }

// The bar's presets, in its order, with their labels' Polish sources.
struct FamilyPreset {
  // The id is what admits() tests and callers pass in; the label is only a translation source,
  // looked up when it is shown.
  const char *id;
  const char *pl;
};
// A preset's position here is also its bit in a slot's admitted mask and its place in the counts,
// and "all" has to stay first because presets() labels the unloaded list with entry 0.
const FamilyPreset kFamilyPresets[] = {{"all", QT_TRANSLATE_NOOP("FamiliesListBody", "Wszystkie")},
                                       {"hasNotes", QT_TRANSLATE_NOOP("FamiliesListBody", "Z notatkami")},
                                       {"noNotes", QT_TRANSLATE_NOOP("FamiliesListBody", "Bez notatek")},
                                       {"attention", QT_TRANSLATE_NOOP("FamiliesListBody", "Wymagają uwagi")},
                                       {"noStreet", QT_TRANSLATE_NOOP("FamiliesListBody", "Brak adresu")}};

QString presetLabel(std::size_t i) {
  const FamilyPreset &p = kFamilyPresets[i];
  return QCoreApplication::translate("FamiliesListBody", p.pl);
}

QString familyCell(const std::optional<QString> &v) {
  const QString t = v.value_or(QString());
  // Trimming only decides whether the dash is shown; other texts keep their outer spaces.
  return t.trimmed().isEmpty() ? QStringLiteral("—") : t;
}

// The text of a household's data column: name, address, notes.
QString familyRowCell(const Family &f, int column) {
  if (column == 0) return familyCell(f.familyName);
  if (column == 1) {
    const QString a = FamiliesListBody::formatAddress(f);
    return a.isEmpty() ? QStringLiteral("—") : a;
  }
  return familyCell(f.notes);
}

// Copies of a QString share one buffer until one is written to, so equal addresses settle the
// matter without reading the characters.
bool familySameText(const QString &a, const QString &b) { return a.constData() == b.constData() || a == b; }
bool familySameText(const std::optional<QString> &a, const std::optional<QString> &b) {
  // A missing text and an empty one count as different here, unlike in the sort keys.
  return a.has_value() == b.has_value() && (!a || familySameText(*a, *b));
}

// The same instant on the same clock, read without a time-zone look-up: a
// local time's date and time are held as they stand.
bool familySameTime(const QDateTime &a, const QDateTime &b) {
  if (a.isValid() != b.isValid()) return false;
  // Two invalid times count as the same, so a household without an update time is not rebuilt at
  // each answer.
  if (!a.isValid()) return true;
  if (a.timeSpec() != b.timeSpec() || a.date() != b.date() || a.time() != b.time()) return false;
  return a.timeSpec() != Qt::OffsetFromUTC || a.offsetFromUtc() == b.offsetFromUtc();
}

// Whatever the list shows, filters or sorts by is the same (the revision too).
bool familySameShown(const Family &a, const Family &b) {
  // A field that the cells, presets or sorts come to use has to be added here and to markShown, or
  // its changes would go unnoticed and the old row would stay.
  return a.revision == b.revision && a.attentionRequired == b.attentionRequired && familySameText(a.id, b.id) &&
         familySameText(a.familyName, b.familyName) && familySameText(a.addressStreet, b.addressStreet) &&
         familySameText(a.addressHouseNumber, b.addressHouseNumber) &&
         familySameText(a.addressApartmentNumber, b.addressApartmentNumber) &&
         familySameText(a.addressPostalCode, b.addressPostalCode) && familySameText(a.addressCity, b.addressCity) &&
         familySameText(a.notes, b.notes) && familySameTime(a.updatedAt, b.updatedAt);
}

}  // namespace

QString FamiliesListBody::sortLabel(FamiliesSort sort) {
  switch (sort) {
    case FamiliesSort::surnameAsc:
      return QCoreApplication::translate("FamiliesListBody", "Nazwisko (A → Z)");
    case FamiliesSort::surnameDesc:
      return QCoreApplication::translate("FamiliesListBody", "Nazwisko (Z → A)");
    case FamiliesSort::cityAsc:
      return QCoreApplication::translate("FamiliesListBody", "Miasto (A → Z)");
    case FamiliesSort::cityDesc:
      return QCoreApplication::translate("FamiliesListBody", "Miasto (Z → A)");
    case FamiliesSort::updatedDesc:
      return QCoreApplication::translate("FamiliesListBody", "Ostatnio aktualizowane");
  }
  return {};
}

std::vector<FamiliesSort> FamiliesListBody::sorts() {
  return {FamiliesSort::surnameAsc, FamiliesSort::surnameDesc, FamiliesSort::cityAsc, FamiliesSort::cityDesc,
          FamiliesSort::updatedDesc};
}

QString FamiliesListBody::formatAddress(const Family &f) {
  QStringList parts;
  const QString street = f.addressStreet.value_or(QString()).trimmed();
  if (!street.isEmpty()) parts << street;
  QStringList house;
  for (const auto &v : {f.addressHouseNumber, f.addressApartmentNumber})
    if (!familyBlank(v)) house << *v;
  // House "5" with apartment "3" joins to "5/3"; with street "Długa", code "00-000" and city
  // "Miasto" the whole reads "Długa, 5/3, 00-000 Miasto".
  if (!house.isEmpty()) parts << house.join(QLatin1Char('/'));
  QStringList town;
  for (const auto &v : {f.addressPostalCode, f.addressCity})
    if (!familyBlank(v)) town << *v;
  if (!town.isEmpty()) parts << town.join(QLatin1Char(' '));
  return parts.join(QStringLiteral(", "));
}

// Descending orders swap the operands rather than reverse a list, so ties still give 0.
// FamiliesListIndex sorts by ranks instead of calling this, so a change of order has to be made in
// both places.
int FamiliesListBody::compare(const Family &a, const Family &b, FamiliesSort sort) {
  switch (sort) {
    case FamiliesSort::surnameAsc:
      return familySortKey(a.familyName).compare(familySortKey(b.familyName));
    case FamiliesSort::surnameDesc:
      return familySortKey(b.familyName).compare(familySortKey(a.familyName));
    case FamiliesSort::cityAsc:
      return familySortKey(a.addressCity).compare(familySortKey(b.addressCity));
    case FamiliesSort::cityDesc:
      return familySortKey(b.addressCity).compare(familySortKey(a.addressCity));
    case FamiliesSort::updatedDesc:
      return b.updatedAt < a.updatedAt ? -1 : a.updatedAt < b.updatedAt ? 1 : 0;
  }
  return 0;
}

bool FamiliesListBody::admits(const QString &presetId, const Family &f) {
  if (presetId == QLatin1String("hasNotes")) return !familyBlank(f.notes);
  if (presetId == QLatin1String("noNotes")) return familyBlank(f.notes);
  if (presetId == QLatin1String("attention")) return f.attentionRequired;
  if (presetId == QLatin1String("noStreet")) return familyBlank(f.addressStreet);
  // "all" ends here, and so does an unknown id, which hides nothing.
  return true;
}

std::vector<Family> FamiliesListBody::shown(const std::vector<Family> &families, const QString &presetId,
                                            FamiliesSort sort) {
  // A throwaway index does the work, so both ways of listing follow the same rules; its positions
  // refer to the vector just taken.
  FamiliesListIndex index;
  index.take(families);
  std::vector<Family> out;
  for (const int at : index.shown(presetId, sort)) out.push_back(families[std::size_t(at)]);
  return out;
}

std::vector<SavedViewPreset> FamiliesListBody::presets(const std::vector<Family> &families, bool loaded) {
  FamiliesListIndex index;
  if (loaded) index.take(families);
  return index.presets(loaded);
}

// Notes where each text lies and how long it is, so that two households can be compared without
// reading their characters. A mark can be trusted only while the marked buffer is alive, since a
// freed address may be used again for other text.
void FamiliesListIndex::markShown(const Family &f, TextMark (&marks)[kMarks]) {
  const auto mark = [](const std::optional<QString> &v) {
    return v ? TextMark{v->constData(), v->size()} : TextMark{};
  };
  marks[0] = TextMark{f.id.constData(), f.id.size()};
  marks[1] = mark(f.familyName);
  marks[2] = mark(f.addressStreet);
  marks[3] = mark(f.addressHouseNumber);
  marks[4] = mark(f.addressApartmentNumber);
  marks[5] = mark(f.addressPostalCode);
  marks[6] = mark(f.addressCity);
  marks[7] = mark(f.notes);
}

// Matches the new answer against the slots, first by text addresses, then by id and content, and
// rebuilds what differs. Returns true if a row was rebuilt or the households or their order in the
// answer differ from last time.
bool FamiliesListIndex::take(const std::vector<Family> &families) {
  bool changed = families.size() != at_.size();
  std::vector<int> at;
  at.reserve(families.size());
  std::vector<int> counts(std::size(kFamilyPresets), 0);
  // The slots are looked up first, and checked after: each step's reads are
  // apart in memory but independent, so they overlap instead of waiting in turn.
  std::vector<int> found(families.size());
  // The key is the address of the id's characters, not the id itself, so a hit is only a hint that
  // the marks have to confirm.
  for (std::size_t i = 0; i < families.size(); ++i) found[i] = byIdData_.value(families[i].id.constData(), -1);
  // Then the households held as they are, by their marks alone.
  std::vector<char> held(families.size(), 0);
  TextMark marks[kMarks];
  for (std::size_t i = 0; i < families.size(); ++i) {
    const Family &f = families[i];
    const int k = found[i];
    if (k < 0) continue;
    const Slot &slot = slots_[std::size_t(k)];
    markShown(f, marks);
    held[i] = std::equal(std::begin(marks), std::end(marks), std::begin(slot.marks)) &&
              slot.revision == f.revision && slot.attention == f.attentionRequired &&
              familySameTime(slot.updatedAt, f.updatedAt);
  }
  for (std::size_t i = 0; i < families.size(); ++i) {
    const Family &f = families[i];
    int k = found[i];
    // By id when its marks did not find it (or it was made earlier in this answer).
    if (!held[i] && (k < 0 || !(slots_[std::size_t(k)].marks[0] == TextMark{f.id.constData(), f.id.size()})))
      k = byId_.value(f.id, -1);
    // Equal addresses are enough; otherwise the content decides, so an answer loaded afresh with
    // unchanged data keeps its rows.
    const bool same = held[i] || (k >= 0 && [&] {
      // Texts at other places may still be the same: those are read.
      const Slot &slot = slots_[std::size_t(k)];
      return slot.revision == f.revision && slot.attention == f.attentionRequired &&
             familySameTime(slot.updatedAt, f.updatedAt) && familySameShown(slot.row->family, f);
    }());
    if (!same) {
      // A new Row replaces the old one instead of being edited, so whoever still shares the old
      // pointer keeps its texts unchanged.
      auto made = std::make_shared<Row>();
      made->family = f;
      made->nameKey = familySortKey(f.familyName);
      made->cityKey = familySortKey(f.addressCity);
      for (int c = 0; c < 3; ++c) made->cells[c] = familyRowCell(f, c);
      // The separator keeps the cell borders in the fingerprint: without it "ab" and "c" would
      // read the same as "a" and "bc".
      const QChar sep(0x1f);
      made->fingerprint = made->cells[0] + sep + made->cells[1] + sep + made->cells[2];
      // A known household keeps its slot number when its row is rebuilt, so at_ and byId_ go on
      // pointing at it.
      if (k < 0) {
        k = int(slots_.size());
        slots_.emplace_back();
      }
      Slot &slot = slots_[std::size_t(k)];
      // Cleared first because the preset bits below are only ever added, and the cached
      // milliseconds belong to the old time.
      slot = Slot{};
      // The marks of the row's own copy: its texts are the ones kept alive.
      markShown(made->family, slot.marks);
      slot.revision = f.revision;
      slot.attention = f.attentionRequired;
      slot.updatedAt = f.updatedAt;
      for (std::size_t p = 0; p < std::size(kFamilyPresets); ++p)
        if (FamiliesListBody::admits(QString::fromLatin1(kFamilyPresets[p].id), f)) slot.admitted |= 1u << p;
      slot.serial = ++serials_;
      slot.row = std::move(made);
      byId_.insert(slot.row->family.id, k);
      // The address of an earlier copy may remain in this table, which is why the id's mark is
      // checked after a look-up.
      byIdData_.insert(slot.row->family.id.constData(), k);
      ranked_ = false;
      changed = true;
    }
    // at_[i] is read only if changed is still false, which implies equal sizes, so the index stays
    // in range.
    changed = changed || at_[i] != k;
    const quint32 admitted = slots_[std::size_t(k)].admitted;
    for (std::size_t p = 0; p < counts.size(); ++p) counts[p] += (admitted >> p) & 1u;
    at.push_back(k);
  }
  at_ = std::move(at);
  admittedCounts_ = std::move(counts);
  if (changed) orderFor_.reset();
  // Households gone from every answer are let go once they far outnumber the shown ones.
  if (slots_.size() > 4 * at_.size() + 20000) forget();
  return changed;
}

// Keeps only the slots of the current answer and renumbers them. For at_ 7, 2, 7 slot 7 becomes 0
// and slot 2 becomes 1, leaving 0, 1, 0; the moved table ensures that a slot named twice is moved
// out once.
void FamiliesListIndex::forget() {
  std::vector<Slot> kept;
  kept.reserve(at_.size());
  QHash<int, int> moved;
  for (int &k : at_) {
    auto it = moved.constFind(k);
    if (it == moved.constEnd()) {
      it = moved.insert(k, int(kept.size()));
      kept.push_back(std::move(slots_[std::size_t(k)]));
    }
    k = *it;
  }
  slots_ = std::move(kept);
  byId_.clear();
  byIdData_.clear();
  for (int k = 0; k < int(slots_.size()); ++k) {
    byId_.insert(slots_[std::size_t(k)].row->family.id, k);
    byIdData_.insert(slots_[std::size_t(k)].row->family.id.constData(), k);
  }
  // Ranks stay below the number of households they were made among.
  ranked_ = false;
  orderFor_.reset();
}

// Gives equal keys the same rank, with no gaps: "adamska", "adamska", "nowak" get 0, 0, 1. All
// slots are ranked, not just the shown ones, so switching presets needs no new sort.
void FamiliesListIndex::rank() const {
  if (ranked_) return;
  std::vector<const Slot *> all;
  all.reserve(slots_.size());
  for (const auto &slot : slots_) all.push_back(&slot);
  const auto place = [&all](auto key, auto assign) {
    std::sort(all.begin(), all.end(), [&key](const Slot *a, const Slot *b) { return key(*a).compare(key(*b)) < 0; });
    int rank = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (i > 0 && key(*all[i - 1]) != key(*all[i])) ++rank;
      assign(*all[i], rank);
    }
  };
  place([](const Slot &s) -> const QString & { return s.row->nameKey; }, [](const Slot &s, int v) { s.nameRank = v; });
  place([](const Slot &s) -> const QString & { return s.row->cityKey; }, [](const Slot &s, int v) { s.cityRank = v; });
  ranked_ = true;
}

std::vector<int> FamiliesListIndex::shown(const QString &presetId, FamiliesSort sort) const {
  // The cached order holds for one preset and sort; take() drops it when the answer changes.
  if (orderFor_ && orderFor_->first == presetId && orderFor_->second == sort) return order_;
  int preset = -1;
  for (int i = 0; i < int(std::size(kFamilyPresets)); ++i)
    if (presetId == QLatin1String(kFamilyPresets[i].id)) preset = i;
  std::vector<int> kept;
  kept.reserve(at_.size());
  for (int i = 0; i < int(at_.size()); ++i)
    if (preset < 0 || (slots_[std::size_t(at_[std::size_t(i)])].admitted >> preset) & 1u) kept.push_back(i);
  const auto slotAt = [this](int i) -> const Slot & { return slots_[std::size_t(at_[std::size_t(i)])]; };
  const auto updated = [](const Slot &s) {
    // Converted on first use, since a local time needs a time-zone look-up here. An invalid time
    // gets the lowest value and so comes last in the newest-first order.
    if (!s.updatedMs)
      s.updatedMs = s.updatedAt.isValid() ? s.updatedAt.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    return *s.updatedMs;
  };
  if (sort == FamiliesSort::updatedDesc) {
    std::stable_sort(kept.begin(), kept.end(),
                     [&slotAt, &updated](int i, int j) { return updated(slotAt(j)) < updated(slotAt(i)); });
  } else {
    // Ranks compare as the folded keys do: the households are counted into
    // their ranks' places, in the answer's order where ranks are equal, as a
    // stable sort would leave them, without comparing thousands of pairs.
    rank();
    const bool byName = sort == FamiliesSort::surnameAsc || sort == FamiliesSort::surnameDesc;
    const bool descending = sort == FamiliesSort::surnameDesc || sort == FamiliesSort::cityDesc;
    const int top = int(slots_.size());
    const auto place = [&](int i) {
      const Slot &s = slotAt(i);
      const int rank = byName ? s.nameRank : s.cityRank;
      // Ranks are mirrored instead of reversing the result, which would also turn round the
      // households of equal rank. As ranks stay below top, places run from 0 to top.
      return descending ? top - rank : rank;
    };
    // Ranks 1, 0, 1 count up to starts 0, 1, 3, so position 1 goes first and positions 0 and 2
    // follow in their own order. The two extra entries make room for place top, counted one
    // further on.
    std::vector<int> starts(std::size_t(top) + 2, 0);
    for (const int i : kept) ++starts[std::size_t(place(i)) + 1];
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    std::vector<int> sorted(kept.size());
    for (const int i : kept) sorted[std::size_t(starts[std::size_t(place(i))]++)] = i;
    kept = std::move(sorted);
  }
  orderFor_ = std::make_pair(presetId, sort);
  order_ = kept;
  return kept;
}

std::vector<SavedViewPreset> FamiliesListIndex::presets(bool loaded) const {
  // Before loading only "all" is offered, with a count of 0.
  if (!loaded) return {SavedViewPreset{QStringLiteral("all"), presetLabel(0), QString(), 0}};
  std::vector<SavedViewPreset> out;
  for (std::size_t i = 0; i < std::size(kFamilyPresets); ++i)
    out.push_back(SavedViewPreset{QString::fromLatin1(kFamilyPresets[i].id), presetLabel(i), QString(),
                                  i < admittedCounts_.size() ? admittedCounts_[i] : 0});
  return out;
}

}  // namespace sarvel

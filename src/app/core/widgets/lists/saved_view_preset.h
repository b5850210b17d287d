/*
 * Builds the ready-made views of a list and applies the chosen one. buildPresets counts the
 * records that fit each built-in or custom view, and filterItems later picks the records for one
 * view by its id. Both must test a view in the same way, or a count would not match the rows
 * shown. What is tested comes from the caller, as selectors that draw a text from a record and as
 * predicates of custom presets.
 */
#pragma once

// Ready-made views of a register list: named filters with their counts.

#include <QLocale>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/utils/ui_language.h"
#include "l10n/catalogues.h"

namespace sarvel {

struct SavedViewPreset {
  QString id;
  QString label;
  // Icon name, carried from the custom preset; the bar does not draw it.
  QString icon;
  // Unset means no count is shown at all, while 0 is shown as a count of zero.
  std::optional<int> count;

  // Compares all fields, the count included, so a moved count alone makes two presets unequal.
  friend bool operator==(const SavedViewPreset &, const SavedViewPreset &) = default;
};

template <typename T>
struct CustomPresetSpec {
  QString label;
  QString icon;
  // Must be set: buildPresets calls it unchecked, and calling an empty std::function throws.
  std::function<bool(const T &)> predicate;
};

// Insertion-ordered: the order of the bar.
template <typename T>
using CustomPresets = std::vector<std::pair<QString, CustomPresetSpec<T>>>;

// A register's presets with their labels in the interface language: made once
// per language (the language can change while the application runs).
template <typename T, typename Make>
const CustomPresets<T> &customPresetsFor(const QLocale &locale, Make make) {
  // There is one map for each pair of T and Make. A lambda has a type of its own and so gets its
  // own map, but two makers of the same function pointer type would share one, and the first
  // result for a locale would serve both.
  static std::map<QString, CustomPresets<T>> made;
  const QString key = locale.name();
  auto it = made.find(key);
  // make runs only when the locale is not yet in the map. Later insertions into a std::map do not
  // move its entries, so the returned reference stays valid.
  if (it == made.end()) it = made.emplace(key, make(locale)).first;
  return it->second;
}

// Labels of the saved-view presets, chosen by the language code ("en", "it", "fr", else Polish).
struct PresetLabels {
  // The Polish text passed here is what the catalogue is asked for, so rewording it changes the
  // lookup as well as the label.
  static QString all(const QString &code) { return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Wszystkie"); }
  static QString missingActNo(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Brak nr aktu");
  }
  static QString hasNotes(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Z notatkami");
  }
  static QString noNotes(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Bez notatek");
  }
  static QString noBirthPlace(const QString &code) {
    // The register keeps the place of baptism under this name.
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Bez miejsca chrztu");
  }
  static QString hasPatronName(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Z imieniem patrona");
  }
  static QString hasWitness(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Ze świadkiem");
  }
  static QString thisYear(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Bieżący rok");
  }
  static QString hasSchool(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Ze szkołą");
  }
  static QString noBurialPlace(const QString &code) {
    return catalogueOf(byLanguageCode(code)).translate("SavedViewPreset", "Brak cmentarza");
  }
};

// Unset, empty and whitespace-only texts all count as blank, so a note of two spaces is no note.
inline bool isBlankText(const std::optional<QString> &text) { return !text || text->trimmed().isEmpty(); }

class SacramentPresetFiltersFactory {
 public:
  template <typename T>
  using Selector = std::function<std::optional<QString>(const T &)>;

  // One pass over the records; every built preset carries a count.
  template <typename T>
  static std::vector<SavedViewPreset> buildPresets(const QString &languageCode,
                                                   const std::vector<SavedViewPreset> &extraPresets, bool isLoaded,
                                                   const std::vector<T> &items, const Selector<T> &notesSelector,
                                                   const Selector<T> &actNumberSelector = {},
                                                   const CustomPresets<T> &customPresets = {}) {
    // Before loading there is nothing to count, so the custom and extra presets are left out too
    // and "all" stands alone with 0.
    if (!isLoaded) return {SavedViewPreset{QStringLiteral("all"), PresetLabels::all(languageCode), {}, 0}};
    // Runs parallel to customPresets: the same index means the same preset in both loops below.
    std::vector<int> customCounts(customPresets.size(), 0);
    int missingAct = 0, withNotes = 0, withoutNotes = 0;
    for (const auto &item : items) {
      if (actNumberSelector && isBlankText(actNumberSelector(item))) ++missingAct;
      // notesSelector is called unchecked and must be set. Each record lands in exactly one of the
      // two counts, so they add up to the number of records.
      if (isBlankText(notesSelector(item))) ++withoutNotes;
      else ++withNotes;
      // A record may fit several custom presets and is then counted in each: 10 records can give
      // counts of 7 and 6.
      for (std::size_t i = 0; i < customPresets.size(); ++i)
        if (customPresets[i].second.predicate(item)) ++customCounts[i];
    }
    std::vector<SavedViewPreset> out;
    out.push_back({QStringLiteral("all"), PresetLabels::all(languageCode), {}, static_cast<int>(items.size())});
    if (actNumberSelector)
      out.push_back({QStringLiteral("missingActNo"), PresetLabels::missingActNo(languageCode), {}, missingAct});
    out.push_back({QStringLiteral("hasNotes"), PresetLabels::hasNotes(languageCode), {}, withNotes});
    out.push_back({QStringLiteral("noNotes"), PresetLabels::noNotes(languageCode), {}, withoutNotes});
    for (std::size_t i = 0; i < customPresets.size(); ++i)
      out.push_back({customPresets[i].first, customPresets[i].second.label, customPresets[i].second.icon,
                     customCounts[i]});
    // Extra presets go last and unchanged, with whatever count they brought along.
    out.insert(out.end(), extraPresets.begin(), extraPresets.end());
    return out;
  }

  // The records the chosen preset shows, in their order; the whole list for an unknown id.
  template <typename T>
  static std::vector<T> filterItems(const std::vector<T> &items, const Selector<T> &notesSelector,
                                    const QString &presetId, const Selector<T> &actNumberSelector = {},
                                    const CustomPresets<T> &customPresets = {}) {
    // Stays empty when no view matches, which is how the unknown id is recognised below.
    std::function<bool(const T &)> keep;
    if (presetId == QLatin1String("all")) return items;
    // Without a selector this id is not built in, and the search goes on among the custom presets.
    if (presetId == QLatin1String("missingActNo") && actNumberSelector) {
      keep = [&](const T &t) { return isBlankText(actNumberSelector(t)); };
    } else if (presetId == QLatin1String("hasNotes")) {
      keep = [&](const T &t) { return !isBlankText(notesSelector(t)); };
    } else if (presetId == QLatin1String("noNotes")) {
      keep = [&](const T &t) { return isBlankText(notesSelector(t)); };
    } else {
      // The first entry with the id wins. A custom preset named "hasNotes" would not be reached,
      // since the built-in ids are tested before.
      for (const auto &[id, entry] : customPresets)
        if (id == presetId) {
          keep = entry.predicate;
          break;
        }
    }
    if (!keep) return items;
    std::vector<T> out;
    for (const auto &item : items)
      if (keep(item)) out.push_back(item);
    return out;
  }
};

}  // namespace sarvel

/*
 * Looks up short Polish source texts in the catalogue of a language and returns them as ready
 * strings, with no state kept between calls. Most functions are given the language by the caller.
 * The two that build list lines take no language and go by the default QLocale instead, so their
 * wording follows that locale and not the language a page passes elsewhere. Where a text has place
 * markers, they are filled after the lookup, so the catalogue sees the bare pattern.
 */
#pragma once

// The fixed texts of the register list pages that are the same for every
// register, from the catalogues.

#include <QString>

#include "core/utils/ui_language.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "l10n/catalogues.h"

namespace sarvel::register_page_texts {

inline QString waitingForParishTitle(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Oczekiwanie na parafię");
}
inline QString waitingForParishMessage(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Trwa ładowanie danych Twojej parafii...");
}
inline QString loadFailed(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Wystąpił błąd pobierania danych");
}
inline QString noParishToAddTo(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Wybierz lub skonfiguruj parafię przed dodaniem wpisu.");
}
inline QString noParishConfiguration(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.");
}
// A narrow list's second line: the act number.
inline QString actLine(const QString &number) {
  // The language is worked out anew at each call. In Polish the number 12/2024 gives "Akt:
  // 12/2024"; an empty number leaves just the label.
  return catalogueOf(byLocalizationClass(languageCodeOf(QLocale()))).translate("RegisterPageTexts", "Akt: %1").arg(number);
}
// Two names of one entry (spouses, parents).
inline QString bothNames(const QString &one, const QString &other) {
  // Both names go into one arg call, which fills the markers in a single pass. With two chained
  // calls, a first name that contained "%2" would be overwritten by the second.
  return catalogueOf(byLocalizationClass(languageCodeOf(QLocale()))).translate("RegisterPageTexts", "%1 i %2").arg(one, other);
}
inline QString noResultsForPreset(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Brak wyników dla wybranego filtra");
}
inline QString changePresetToSeeMore(UiLang l) {
  return catalogueOf(l).translate("RegisterPageTexts", "Zmień aktywny filtr widoku, aby zobaczyć pozostałe wpisy.");
}
inline QString noResultsForQuery(UiLang l, const QString &query) {
  // The query is put in as typed, after the lookup. A translation must keep %1, or the query is
  // missing from the message.
  return catalogueOf(l).translate("RegisterPageTexts", "Brak wyników odpowiadających zapytaniu \"%1\".")
      .arg(query);
}
// The title of the loading view of a register.
inline QString loadingRegister(UiLang l, ZizovoruzI18n::SacramentType type) {
  using T = ZizovoruzI18n::SacramentType;
  // No default branch, so a compiler that checks enum switches can point here when a register kind
  // is added.
  switch (type) {
    case T::baptisms:
      return catalogueOf(l).translate("RegisterPageTexts", "Wczytywanie kartoteki chrztów...");
    case T::confirmations:
      return catalogueOf(l).translate("RegisterPageTexts", "Wczytywanie kartoteki bierzmowań...");
    case T::firstCommunions:
      return catalogueOf(l).translate("RegisterPageTexts", "Wczytywanie kartoteki I Komunii...");
    case T::marriages:
      return catalogueOf(l).translate("RegisterPageTexts", "Wczytywanie kartoteki ślubów...");
    case T::funerals:
      return catalogueOf(l).translate("RegisterPageTexts", "Wczytywanie kartoteki pogrzebów...");
    case T::families:
      return catalogueOf(l).translate("RegisterPageTexts", "Wczytywanie kartoteki rodzin...");
  }
  // Reached only by a value outside the six kinds; the title is then a null string.
  return {};
}
// The badge of a missing place (baptisms, funerals) and of a missing bishop (confirmations).
inline QString noPlace(UiLang l) { return catalogueOf(l).translate("RegisterPageTexts", "Brak miejsca"); }
inline QString noBishop(UiLang l) { return catalogueOf(l).translate("RegisterPageTexts", "Brak biskupa"); }

}  // namespace sarvel::register_page_texts

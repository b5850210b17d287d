#pragma once

// The fixed texts of the register list pages that are the same for every
// register, in the four interface languages.

#include <QString>

#include "core/utils/ui_language.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"

namespace sarvel::register_page_texts {

inline QString waitingForParishTitle(UiLang l) {
  return tr4(l, "Oczekiwanie na parafię", "Waiting for the parish", "In attesa della parrocchia",
             "En attente de la paroisse");
}
inline QString waitingForParishMessage(UiLang l) {
  return tr4(l, "Trwa ładowanie danych Twojej parafii...", "Loading your parish data...",
             "Caricamento dei dati della tua parrocchia...", "Chargement des données de votre paroisse...");
}
inline QString loadFailed(UiLang l) {
  return tr4(l, "Wystąpił błąd pobierania danych", "An error occurred while loading the data",
             "Si è verificato un errore durante il caricamento dei dati",
             "Une erreur s'est produite lors du chargement des données");
}
inline QString noParishToAddTo(UiLang l) {
  return tr4(l, "Wybierz lub skonfiguruj parafię przed dodaniem wpisu.", "Select or set up a parish before adding a record.",
             "Seleziona o configura una parrocchia prima di aggiungere un atto.",
             "Sélectionnez ou configurez une paroisse avant d'ajouter un acte.");
}
inline QString noParishConfiguration(UiLang l) {
  return tr4(l, "Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.",
             "No parish configuration. Complete the details in the settings.",
             "Nessuna configurazione della parrocchia. Completa i dati nelle impostazioni.",
             "Aucune configuration de la paroisse. Complétez les données dans les paramètres.");
}
// Before the act number in a narrow list's second line.
inline QString actPrefix() {
  return tr4(byLocalizationClass(languageCodeOf(QLocale())), "Akt: ", "Act: ", "Atto: ", "Acte : ");
}
// Between two names of one entry (spouses, parents).
inline QString andWord() {
  return tr4(byLocalizationClass(languageCodeOf(QLocale())), " i ", " and ", " e ", " et ");
}
inline QString noResultsForPreset(UiLang l) {
  return tr4(l, "Brak wyników dla wybranego filtra", "No results for the selected filter",
             "Nessun risultato per il filtro selezionato", "Aucun résultat pour le filtre sélectionné");
}
inline QString changePresetToSeeMore(UiLang l) {
  return tr4(l, "Zmień aktywny filtr widoku, aby zobaczyć pozostałe wpisy.",
             "Change the active view filter to see the other records.",
             "Cambia il filtro attivo della vista per vedere gli altri atti.",
             "Changez le filtre actif de la vue pour voir les autres actes.");
}
inline QString noResultsForQuery(UiLang l, const QString &query) {
  return tr4(l, "Brak wyników odpowiadających zapytaniu \"%1\".", "No results match the query \"%1\".",
             "Nessun risultato corrisponde alla ricerca \"%1\".", "Aucun résultat ne correspond à la recherche \"%1\".")
      .arg(query);
}
// The title of the loading view of a register.
inline QString loadingRegister(UiLang l, ZizovoruzI18n::SacramentType type) {
  using T = ZizovoruzI18n::SacramentType;
  switch (type) {
    case T::baptisms:
      return tr4(l, "Wczytywanie kartoteki chrztów...", "Loading the baptism register...",
                 "Caricamento del registro dei battesimi...", "Chargement du registre des baptêmes...");
    case T::confirmations:
      return tr4(l, "Wczytywanie kartoteki bierzmowań...", "Loading the confirmation register...",
                 "Caricamento del registro delle cresime...", "Chargement du registre des confirmations...");
    case T::firstCommunions:
      return tr4(l, "Wczytywanie kartoteki I Komunii...", "Loading the First Communion register...",
                 "Caricamento del registro delle Prime Comunioni...",
                 "Chargement du registre des Premières Communions...");
    case T::marriages:
      return tr4(l, "Wczytywanie kartoteki ślubów...", "Loading the marriage register...",
                 "Caricamento del registro dei matrimoni...", "Chargement du registre des mariages...");
    case T::funerals:
      return tr4(l, "Wczytywanie kartoteki pogrzebów...", "Loading the funeral register...",
                 "Caricamento del registro dei funerali...", "Chargement du registre des obsèques...");
    case T::families:
      return tr4(l, "Wczytywanie kartoteki rodzin...", "Loading the family register...",
                 "Caricamento del registro delle famiglie...", "Chargement du registre des familles...");
  }
  return {};
}
// The badge of a missing place (baptisms, funerals) and of a missing bishop (confirmations).
inline QString noPlace(UiLang l) { return tr4(l, "Brak miejsca", "No place", "Nessun luogo", "Aucun lieu"); }
inline QString noBishop(UiLang l) { return tr4(l, "Brak biskupa", "No bishop", "Nessun vescovo", "Aucun évêque"); }

}  // namespace sarvel::register_page_texts

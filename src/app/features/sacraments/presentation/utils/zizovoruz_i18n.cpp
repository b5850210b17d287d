#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"

#include "core/widgets/saved_view_preset.h"
#include "core/utils/ui_language.h"

namespace sarvel {

namespace {

using ZizoType = ZizovoruzI18n::SacramentType;

UiLang zizoLang(const QLocale &locale) { return byLanguageCode(ZizovoruzI18n::langOf(locale)); }

QStringList zizoList(UiLang lang, const QStringList &pl, const QStringList &en, const QStringList &it,
                     const QStringList &fr) {
  switch (lang) {
    case UiLang::En: return en;
    case UiLang::It: return it;
    case UiLang::Fr: return fr;
    case UiLang::Pl: break;
  }
  return pl;
}

QStringList zizoUtf8(std::initializer_list<const char *> texts) {
  QStringList out;
  for (const char *t : texts) out << QString::fromUtf8(t);
  return out;
}

}  // namespace

QString ZizovoruzI18n::langOf(const QLocale &locale) { return languageCodeOf(locale); }

QString ZizovoruzI18n::title(const QLocale &l, SacramentType t) {
  const UiLang g = zizoLang(l);
  switch (t) {
    case ZizoType::baptisms: return tr4(g, "Chrzty", "Baptisms", "Battesimi", "Baptêmes");
    case ZizoType::confirmations: return tr4(g, "Bierzmowania", "Confirmations", "Cresime", "Confirmations");
    case ZizoType::marriages: return tr4(g, "Śluby", "Marriages", "Matrimoni", "Mariages");
    case ZizoType::funerals: return tr4(g, "Pogrzeby", "Funerals", "Funerali", "Obsèques");
    case ZizoType::firstCommunions:
      return tr4(g, "I Komunie", "First Communions", "Prime Comunioni", "Premières Communions");
    case ZizoType::families:
      return tr4(g, "Rodziny", "Parish Families", "Famiglie della Parrocchia", "Familles de la paroisse");
  }
  return {};
}

QString ZizovoruzI18n::subtitle(const QLocale &l, SacramentType t) {
  const UiLang g = zizoLang(l);
  switch (t) {
    case ZizoType::baptisms:
      return tr4(g, "Księga Ochrzczonych • Ewidencja chrztów", "Book of Baptisms • Registry of the Baptized",
                 "Libro dei Battezzati • Registro parrocchiale", "Livre des baptêmes • Registre des baptisés");
    case ZizoType::confirmations:
      return tr4(g, "Księga Bierzmowanych • Ewidencja bierzmowań", "Book of Confirmations • Registry of the Confirmed",
                 "Libro dei Cresimati • Registro delle cresime", "Livre des confirmés • Registre des confirmations");
    case ZizoType::marriages:
      return tr4(g, "Księga Małżeństw • Ewidencja ślubów", "Book of Marriages • Registry of Marriages",
                 "Libro dei Matrimoni • Registro dei matrimoni", "Livre des mariages • Registre des mariages");
    case ZizoType::funerals:
      return tr4(g, "Księga Zmarłych • Ewidencja odprawionych pogrzebów", "Book of Deaths • Registry of Funerals",
                 "Libro dei Defunti • Registro delle esequie", "Livre des défunts • Registre des obsèques");
    case ZizoType::firstCommunions:
      return tr4(g, "Księga I Komunii Świętej • Ewidencja komunikantów",
                 "Book of First Communions • Registry of Communicants",
                 "Libro delle Prime Comunioni • Registro dei comunicandi",
                 "Livre des Premières Communions • Registre des communiants");
    case ZizoType::families:
      return tr4(g, "Kartoteka parafian i rodzin", "Parishioners and Family Directory",
                 "Anagrafe dei parrocchiani e delle famiglie", "Annuaire des paroissiens et des familles");
  }
  return {};
}

QString ZizovoruzI18n::addLabel(const QLocale &l, SacramentType t) {
  const UiLang g = zizoLang(l);
  switch (t) {
    case ZizoType::baptisms: return tr4(g, "Dodaj chrzest", "Add baptism", "Aggiungi battesimo", "Ajouter un baptême");
    case ZizoType::confirmations:
      return tr4(g, "Dodaj bierzmowanie", "Add confirmation", "Aggiungi cresima", "Ajouter une confirmation");
    case ZizoType::marriages: return tr4(g, "Dodaj ślub", "Add marriage", "Aggiungi matrimonio", "Ajouter un mariage");
    case ZizoType::funerals: return tr4(g, "Dodaj pogrzeb", "Add funeral", "Aggiungi funerale", "Ajouter des obsèques");
    case ZizoType::firstCommunions:
      return tr4(g, "Dodaj I Komunię", "Add 1st Communion", "Aggiungi 1ª Comunione", "Ajouter 1ère Communion");
    case ZizoType::families: return tr4(g, "Dodaj rodzinę", "Add family", "Aggiungi famiglia", "Ajouter une famille");
  }
  return {};
}

QString ZizovoruzI18n::filterLabel(const QLocale &l) { return tr4(zizoLang(l), "Filtruj", "Filter", "Filtra", "Filtrer"); }
QString ZizovoruzI18n::searchHint(const QLocale &l) {
  return tr4(zizoLang(l), "Szukaj wpisu...", "Search records...", "Cerca atti...", "Rechercher des actes...");
}
QString ZizovoruzI18n::dictateLabel(const QLocale &l) {
  return tr4(zizoLang(l), "Dyktuj akt", "Dictate act", "Detta atto", "Dicter l'acte");
}
QString ZizovoruzI18n::dictateTooltip(const QLocale &l) {
  return tr4(zizoLang(l), "Podyktuj głosowo treść nowego aktu", "Dictate the contents of a new record",
             "Detta vocalmente il nuovo atto", "Dictez vocalement le contenu du nouvel acte");
}
QString ZizovoruzI18n::printLabel(const QLocale &l) { return tr4(zizoLang(l), "Drukuj", "Print", "Stampa", "Imprimer"); }
QString ZizovoruzI18n::showAllLabel(const QLocale &l) {
  return tr4(zizoLang(l), "Pokaż wszystkie", "Show all", "Mostra tutti", "Afficher tout");
}
QString ZizovoruzI18n::sortLabel(const QLocale &l) { return tr4(zizoLang(l), "Sortuj", "Sort", "Ordina", "Trier"); }
QString ZizovoruzI18n::sortTooltip(const QLocale &l) {
  return tr4(zizoLang(l), "Sortowanie", "Sort records", "Ordina atti", "Trier les actes");
}
QString ZizovoruzI18n::presetAll(const QLocale &l) { return PresetLabels::all(langOf(l)); }
QString ZizovoruzI18n::presetMissingActNo(const QLocale &l) { return PresetLabels::missingActNo(langOf(l)); }
QString ZizovoruzI18n::presetHasNotes(const QLocale &l) { return PresetLabels::hasNotes(langOf(l)); }
QString ZizovoruzI18n::presetNoNotes(const QLocale &l) { return PresetLabels::noNotes(langOf(l)); }
QString ZizovoruzI18n::presetNoBirthPlace(const QLocale &l) { return PresetLabels::noBirthPlace(langOf(l)); }
QString ZizovoruzI18n::presetHasWitness(const QLocale &l) { return PresetLabels::hasWitness(langOf(l)); }
QString ZizovoruzI18n::presetHasPatronName(const QLocale &l) { return PresetLabels::hasPatronName(langOf(l)); }
QString ZizovoruzI18n::presetHasSchool(const QLocale &l) { return PresetLabels::hasSchool(langOf(l)); }
QString ZizovoruzI18n::presetThisYear(const QLocale &l) { return PresetLabels::thisYear(langOf(l)); }
QString ZizovoruzI18n::presetNoBurialPlace(const QLocale &l) { return PresetLabels::noBurialPlace(langOf(l)); }

QString ZizovoruzI18n::emptyTitle(const QLocale &l, SacramentType t, bool filtered) {
  const UiLang g = zizoLang(l);
  if (filtered)
    return tr4(g, "Nie znaleziono pasujących wpisów", "No matching records found",
               "Nessun atto corrispondente trovato", "Aucun acte correspondant trouvé");
  if (t == ZizoType::families)
    return tr4(g, "Brak rodzin w kartotece", "No families in parish records", "Nessuna famiglia nel registro",
               "Aucune famille dans le registre");
  return tr4(g, "Brak wpisów w kartotece", "No records in the register", "Nessun atto nel registro",
             "Aucun acte dans le registre");
}

QString ZizovoruzI18n::emptyMessage(const QLocale &l, bool filtered) {
  const UiLang g = zizoLang(l);
  if (filtered)
    return tr4(g, "Spróbuj zmienić kryteria wyszukiwania.", "Try modifying your search criteria or filters.",
               "Prova a modificare i criteri di ricerca o i filtri.",
               "Essayez de modifier vos critères de recherche ou vos filtres.");
  return tr4(g, "Zmień kartotekę lub dodaj nowy wpis.", "Switch the filter view or add a new record.",
             "Cambia vista o aggiungi un nuovo atto.", "Changez de filtre ou ajoutez un nouvel acte.");
}

QStringList ZizovoruzI18n::tableHeaders(const QLocale &l, SacramentType t, bool compact) {
  const UiLang g = zizoLang(l);
  if (compact) {
    switch (t) {
      case ZizoType::marriages:
        return zizoList(g, zizoUtf8({"Akt / Małżonkowie", "Data Ślubu", "Akcje"}), {"Act / Spouses", "Wedding Date", "Actions"},
                        {"Atto / Sposi", "Data Matrimonio", "Azioni"}, zizoUtf8({"Acte / Époux", "Date du mariage", "Actions"}));
      case ZizoType::funerals:
        return zizoList(g, zizoUtf8({"Akt / Zmarły", "Data pogrzebu", "Akcje"}), {"Act / Deceased", "Funeral Date", "Actions"},
                        {"Atto / Defunto", "Data Funerale", "Azioni"},
                        zizoUtf8({"Acte / Défunt", "Date des obsèques", "Actions"}));
      case ZizoType::families:
        return zizoList(g, {"Nazwisko", "Adres", "Akcje"}, {"Family Name", "Address", "Actions"},
                        {"Cognome", "Indirizzo", "Azioni"}, {"Famille", "Adresse", "Actions"});
      default:
        return zizoList(g, {"Akt / Osoba", "Data", "Akcje"}, {"Act / Person", "Date", "Actions"},
                        {"Atto / Persona", "Data", "Azioni"}, {"Acte / Personne", "Date", "Actions"});
    }
  }
  switch (t) {
    case ZizoType::baptisms:
      // The place column is the place of baptism (the form's "Miejsce chrztu").
      return zizoList(g, {"Numer Aktu", "Ochrzczony", "Data chrztu", "Miejsce chrztu", "Szafarz", "Akcje"},
                      {"Act Number", "Baptized", "Date of Baptism", "Place of Baptism", "Minister", "Actions"},
                      {"Numero Atto", "Battezzato", "Data del Battesimo", "Luogo del Battesimo", "Ministro", "Azioni"},
                      zizoUtf8({"Numéro d'acte", "Baptisé", "Date du baptême", "Lieu du baptême", "Célébrant", "Actions"}));
    case ZizoType::confirmations:
      return zizoList(g, zizoUtf8({"Numer Aktu", "Bierzmowany", "Data bierzmowania", "Święty Patron", "Szafarz", "Akcje"}),
                      {"Act Number", "Candidate", "Confirmation Date", "Patron Saint", "Bishop / Minister", "Actions"},
                      {"Numero Atto", "Cresimando", "Data della Cresima", "Santo Patrono", "Vescovo / Ministro", "Azioni"},
                      zizoUtf8({"Numéro d'acte", "Confirmé", "Date de confirmation", "Saint Patron", "Évêque / Célébrant",
                                "Actions"}));
    case ZizoType::marriages:
      return zizoList(g, zizoUtf8({"Numer Aktu", "Mąż", "Żona", "Data Ślubu", "Miejsce", "Kapłan", "Akcje"}),
                      {"Act Number", "Groom", "Bride", "Wedding Date", "Place", "Priest", "Actions"},
                      {"Numero Atto", "Sposo", "Sposa", "Data del Matrimonio", "Luogo", "Sacerdote", "Azioni"},
                      zizoUtf8({"Numéro d'acte", "Époux", "Épouse", "Date du mariage", "Lieu", "Prêtre", "Actions"}));
    case ZizoType::funerals:
      return zizoList(g, zizoUtf8({"Numer Aktu", "Zmarły", "Data pogrzebu", "Miejsce pogrzebu", "Kapłan", "Akcje"}),
                      {"Act Number", "Deceased", "Funeral Date", "Place of Funeral", "Priest", "Actions"},
                      {"Numero Atto", "Defunto", "Data del Funerale", "Luogo del funerale", "Sacerdote", "Azioni"},
                      zizoUtf8({"Numéro d'acte", "Défunt", "Date des obsèques", "Lieu des obsèques", "Prêtre", "Actions"}));
    case ZizoType::firstCommunions:
      return zizoList(g, zizoUtf8({"Numer Aktu", "Dziecko", "Data I Komunii", "Szkoła / Klasa", "Rodzice", "Miejsce", "Akcje"}),
                      {"Act Number", "Child", "Communion Date", "School / Class", "Parents", "Place", "Actions"},
                      {"Numero Atto", "Bambino", "Data della Comunione", "Scuola / Classe", "Genitori", "Luogo", "Azioni"},
                      zizoUtf8({"Numéro d'acte", "Enfant", "Date de la Communion", "École / Classe", "Parents", "Lieu",
                                "Actions"}));
    case ZizoType::families:
      return zizoList(g, {"Nazwisko", "Adres", "Uwagi", "Akcje"}, {"Family Name", "Address", "Notes", "Actions"},
                      {"Cognome / Famiglia", "Indirizzo", "Note", "Azioni"},
                      {"Nom de famille", "Adresse", "Remarques", "Actions"});
  }
  return {};
}

}  // namespace sarvel

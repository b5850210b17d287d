#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"

#include "core/presentation/widgets/saved_view_preset.h"
#include "core/utils/ui_language.h"
#include "l10n/catalogues.h"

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
    case ZizoType::baptisms: return catalogueOf(g).translate("ZizovoruzI18n", "Chrzty");
    case ZizoType::confirmations: return catalogueOf(g).translate("ZizovoruzI18n", "Bierzmowania");
    case ZizoType::marriages: return catalogueOf(g).translate("ZizovoruzI18n", "Śluby");
    case ZizoType::funerals: return catalogueOf(g).translate("ZizovoruzI18n", "Pogrzeby");
    case ZizoType::firstCommunions:
      return catalogueOf(g).translate("ZizovoruzI18n", "I Komunie");
    case ZizoType::families:
      return catalogueOf(g).translate("ZizovoruzI18n", "Rodziny");
  }
  return {};
}

QString ZizovoruzI18n::subtitle(const QLocale &l, SacramentType t) {
  const UiLang g = zizoLang(l);
  switch (t) {
    case ZizoType::baptisms:
      return catalogueOf(g).translate("ZizovoruzI18n", "Księga Ochrzczonych • Ewidencja chrztów");
    case ZizoType::confirmations:
      return catalogueOf(g).translate("ZizovoruzI18n", "Księga Bierzmowanych • Ewidencja bierzmowań");
    case ZizoType::marriages:
      return catalogueOf(g).translate("ZizovoruzI18n", "Księga Małżeństw • Ewidencja ślubów");
    case ZizoType::funerals:
      return catalogueOf(g).translate("ZizovoruzI18n", "Księga Zmarłych • Ewidencja odprawionych pogrzebów");
    case ZizoType::firstCommunions:
      return catalogueOf(g).translate("ZizovoruzI18n", "Księga I Komunii Świętej • Ewidencja komunikantów");
    case ZizoType::families:
      return catalogueOf(g).translate("ZizovoruzI18n", "Kartoteka parafian i rodzin");
  }
  return {};
}

QString ZizovoruzI18n::addLabel(const QLocale &l, SacramentType t) {
  const UiLang g = zizoLang(l);
  switch (t) {
    case ZizoType::baptisms: return catalogueOf(g).translate("ZizovoruzI18n", "Dodaj chrzest");
    case ZizoType::confirmations:
      return catalogueOf(g).translate("ZizovoruzI18n", "Dodaj bierzmowanie");
    case ZizoType::marriages: return catalogueOf(g).translate("ZizovoruzI18n", "Dodaj ślub");
    case ZizoType::funerals: return catalogueOf(g).translate("ZizovoruzI18n", "Dodaj pogrzeb");
    case ZizoType::firstCommunions:
      return catalogueOf(g).translate("ZizovoruzI18n", "Dodaj I Komunię");
    case ZizoType::families: return catalogueOf(g).translate("ZizovoruzI18n", "Dodaj rodzinę");
  }
  return {};
}

QString ZizovoruzI18n::filterLabel(const QLocale &l) { return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Filtruj"); }
QString ZizovoruzI18n::searchHint(const QLocale &l) {
  return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Szukaj wpisu...");
}
QString ZizovoruzI18n::dictateLabel(const QLocale &l) {
  return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Dyktuj akt");
}
QString ZizovoruzI18n::dictateTooltip(const QLocale &l) {
  return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Podyktuj głosowo treść nowego aktu");
}
QString ZizovoruzI18n::printLabel(const QLocale &l) { return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Drukuj"); }
QString ZizovoruzI18n::showAllLabel(const QLocale &l) {
  return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Pokaż wszystkie");
}
QString ZizovoruzI18n::sortLabel(const QLocale &l) { return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Sortuj"); }
QString ZizovoruzI18n::sortTooltip(const QLocale &l) {
  return catalogueOf(zizoLang(l)).translate("ZizovoruzI18n", "Sortowanie");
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
    return catalogueOf(g).translate("ZizovoruzI18n", "Nie znaleziono pasujących wpisów");
  if (t == ZizoType::families)
    return catalogueOf(g).translate("ZizovoruzI18n", "Brak rodzin w kartotece");
  return catalogueOf(g).translate("ZizovoruzI18n", "Brak wpisów w kartotece");
}

QString ZizovoruzI18n::emptyMessage(const QLocale &l, bool filtered) {
  const UiLang g = zizoLang(l);
  if (filtered)
    return catalogueOf(g).translate("ZizovoruzI18n", "Spróbuj zmienić kryteria wyszukiwania.");
  return catalogueOf(g).translate("ZizovoruzI18n", "Zmień kartotekę lub dodaj nowy wpis.");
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

/*
 * Turns a locale and a page kind into the titles, button labels, empty-list texts and column
 * headings of the register pages. The locale is first reduced to a language code; the page texts
 * use it to pick a catalogue, while the preset names hand the same code to PresetLabels. Both
 * routes start at langOf, so a change there moves the two together. Nothing is cached: a call
 * works from its arguments alone, and a text follows a new locale only when it is asked for again.
 */
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"

#include "core/widgets/lists/saved_view_preset.h"
#include "core/utils/ui_language.h"
#include "l10n/catalogues.h"
#include <QtGlobal>

namespace sarvel {

namespace {

using ZizoType = ZizovoruzI18n::SacramentType;

// The one step from locale to catalogue language for the texts below. It goes through langOf and
// not straight to languageCodeOf, which keeps it in line with the preset names.
UiLang zizoLang(const QLocale &locale) { return byLanguageCode(ZizovoruzI18n::langOf(locale)); }

// Translates a row of texts with one catalogue, keeping their order, so the position of a text in
// the braces is its position in the result. The texts arrive as variables, which Qt's extraction
// tool can't read; that is why the callers wrap the literals in QT_TRANSLATE_NOOP. The context
// named in those macros must match the one used here, or the lookup asks for a different entry
// than the one extracted.
QStringList zizoList(const UiLang &lang, std::initializer_list<const char *> texts) {
  const Catalogue catalogue = catalogueOf(lang);
  QStringList out;
  for (const char *t : texts) out << catalogue.translate("ZizovoruzI18n", t);
  return out;
}

}  // namespace

// Public because the preset labels need the code itself and not a UiLang.
QString ZizovoruzI18n::langOf(const QLocale &locale) { return languageCodeOf(locale); }

// Each page kind has its own branch with a literal text, so the extraction tool finds it next to
// its translate call.
QString ZizovoruzI18n::title(const QLocale &l, SacramentType t) {
  const UiLang g = zizoLang(l);
  // The six kinds are listed without a default; a new kind that is not added here falls through to
  // the empty string below.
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

// The longer line that goes with title. For five kinds it joins the name of the book and what is
// recorded with a bullet; families has a single phrase, so don't split the text at the bullet and
// expect two parts.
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

// The verb and noun are one text per kind and are not put together from title, because the noun
// changes its form: "Chrzty" as a title, but "Dodaj chrzest" here.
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
  // As in title and subtitle, a value outside the enum gives a null string and not an error.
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
// The ten preset names are not in the catalogue context used above. They are asked of PresetLabels
// with the language code, so a change of their wording belongs there.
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

// Two questions decide the title, in this order: whether a filter is on, then whether the page is
// families. An empty families page with a filter therefore says that nothing matched, not that the
// card index has no families.
QString ZizovoruzI18n::emptyTitle(const QLocale &l, SacramentType t, bool filtered) {
  const UiLang g = zizoLang(l);
  if (filtered)
    return catalogueOf(g).translate("ZizovoruzI18n", "Nie znaleziono pasujących wpisów");
  // Families get their own words because their rows are households and not entries of a register.
  if (t == ZizoType::families)
    return catalogueOf(g).translate("ZizovoruzI18n", "Brak rodzin w kartotece");
  return catalogueOf(g).translate("ZizovoruzI18n", "Brak wpisów w kartotece");
}

// Takes no page kind: the advice is the same for all pages and differs only by whether a filter
// may be hiding rows. Pass the same filtered value as to emptyTitle, or the title and the advice
// contradict each other.
QString ZizovoruzI18n::emptyMessage(const QLocale &l, bool filtered) {
  const UiLang g = zizoLang(l);
  if (filtered)
    return catalogueOf(g).translate("ZizovoruzI18n", "Spróbuj zmienić kryteria wyszukiwania.");
  return catalogueOf(g).translate("ZizovoruzI18n", "Zmień kartotekę lub dodaj nowy wpis.");
}

// The headings for a table, left to right. The compact form has three columns for every kind; the
// full form has four to seven, depending on the kind. Code that fills the rows must follow the
// same count and order for the same type and compact value. The actions column comes last in both
// forms.
QStringList ZizovoruzI18n::tableHeaders(const QLocale &l, SacramentType t, bool compact) {
  const UiLang g = zizoLang(l);
  // Every branch of this inner switch returns, the default included, so the full headings below
  // are reached only when compact is false.
  if (compact) {
    switch (t) {
      // The act number and both spouses share the first column here, where the full table spreads
      // them over three.
      case ZizoType::marriages:
        return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akt / Małżonkowie"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data Ślubu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
      case ZizoType::funerals:
        return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akt / Zmarły"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data pogrzebu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
      case ZizoType::families:
        return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Nazwisko"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Adres"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
      // Serves baptisms, confirmations and first communions, whose narrow tables have the same
      // headings. A new page kind would also land here without a compiler warning.
      default:
        return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akt / Osoba"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
    }
  }
  // The full form names each kind and has no default. Baptisms, confirmations and funerals have
  // six columns, marriages and first communions seven, families four.
  switch (t) {
    case ZizoType::baptisms:
      // The place column is the place of baptism (the form's "Miejsce chrztu").
      return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Numer Aktu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Ochrzczony"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data chrztu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Miejsce chrztu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Szafarz"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
    case ZizoType::confirmations:
      return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Numer Aktu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Bierzmowany"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data bierzmowania"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Święty Patron"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Szafarz"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
    // Husband and wife have a column each, which makes this one wider than the baptism table.
    case ZizoType::marriages:
      return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Numer Aktu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Mąż"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Żona"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data Ślubu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Miejsce"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Kapłan"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
    case ZizoType::funerals:
      return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Numer Aktu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Zmarły"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data pogrzebu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Miejsce pogrzebu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Kapłan"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
    case ZizoType::firstCommunions:
      return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Numer Aktu"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Dziecko"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Data I Komunii"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Szkoła / Klasa"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Rodzice"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Miejsce"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
    // Families have no act number and no date, so the surname leads the row.
    case ZizoType::families:
      return zizoList(g, {QT_TRANSLATE_NOOP("ZizovoruzI18n", "Nazwisko"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Adres"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Uwagi"), QT_TRANSLATE_NOOP("ZizovoruzI18n", "Akcje")});
  }
  // An empty list, meaning no columns, for a value outside the enum.
  return {};
}

}  // namespace sarvel

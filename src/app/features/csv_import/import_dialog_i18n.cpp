/*
 * Produces the import's wording for a language code handed in with each call, so no language is
 * remembered in between. The text methods look up a Polish source string under one shared context
 * and then fill in numbers or names. Texts that name a register first pass the name through
 * localizeEntityLang, so the name and the sentence around it come out in the same language.
 */
#include "features/csv_import/import_dialog_i18n.h"

#include "l10n/language_texts.h"

namespace sarvel {
namespace {

// German too, which the interface has no catalogue of; Polish for a code without one.
LocaleTexts importTexts(const QString &code) { return LocaleTexts{code}; }

// The several-argument arg used below takes strings. Two ints passed straight to it would be read
// as a value and a field width, which leaves %2 unfilled.
QString n(int v) { return QString::number(v); }

}  // namespace

QString ImportDialogI18n::langOf(const QLocale &locale) {
  const QString name = locale.name();  // "pl_PL"; obsolete codes are already replaced
  // The part before the first underscore: "pl_PL" gives "pl". A name without one is taken whole,
  // so the C locale's "C" becomes "c".
  return name.section(QLatin1Char('_'), 0, 0).toLower();
}

// Recognises the register by a fragment of its name, ignoring case, so Polish and English names
// both match: "Chrzty" holds "chrz" and gives "chrztów". The Polish results are in the genitive,
// to fit after "Importowanie".
QString ImportDialogI18n::localizeEntityLang(const QString &lang, const QString &entity) {
  const QString lower = entity.toLower();
  // The fragments must be written in lower case, since they are sought in the lowered name.
  auto has = [&](std::initializer_list<const char *> fragments) {
    for (const char *f : fragments)
      if (lower.contains(QString::fromUtf8(f))) return true;
    return false;
  };
  const LocaleTexts c = importTexts(lang);
  // The first match wins, so the order of these tests matters: a name such as "ślub rodzin" gives
  // "małżeństw", not "rodzin".
  if (has({"chrz", "bapt"})) return c.translate("ImportDialogI18n", "chrztów", "register name");
  if (has({"bierzm", "confirm"})) return c.translate("ImportDialogI18n", "bierzmowań", "register name");
  if (has({"komuni", "commun"})) return c.translate("ImportDialogI18n", "I Komunii", "register name");
  if (has({"małż", "ślub", "marr"})) return c.translate("ImportDialogI18n", "małżeństw", "register name");
  if (has({"pogrzeb", "zgon", "funer"})) return c.translate("ImportDialogI18n", "pogrzebów", "register name");
  if (has({"rodzin", "fam"})) return c.translate("ImportDialogI18n", "rodzin", "register name");
  // An unknown or empty name comes back as given, with its own letter case.
  return entity;
}

QString ImportDialogI18n::summaryTitle(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Podsumowanie importu");
}
QString ImportDialogI18n::registerLabel(const QString &l, const QString &entity) {
  return importTexts(l).translate("ImportDialogI18n", "Rejestr: %1").arg(localizeEntityLang(l, entity));
}
QString ImportDialogI18n::importedLabel(const QString &l) { return importTexts(l).translate("ImportDialogI18n", "Zaimportowano"); }
QString ImportDialogI18n::duplicatesLabel(const QString &l) { return importTexts(l).translate("ImportDialogI18n", "Powtórzenia"); }
QString ImportDialogI18n::errorsLabel(const QString &l) { return importTexts(l).translate("ImportDialogI18n", "Błędy"); }
QString ImportDialogI18n::skippedLabel(const QString &l) { return importTexts(l).translate("ImportDialogI18n", "Pominięte"); }
QString ImportDialogI18n::skippedReason(const QString &l, const ImportedRecord &r) {
  using O = ImportedRecord::Outcome;
  const LocaleTexts c = importTexts(l);
  QString why;
  switch (r.outcome) {
    case O::skippedDeletedId:
      why = c.translate("ImportDialogI18n", "odpowiada usuniętemu wpisowi (ten sam identyfikator)");
      break;
    case O::skippedDeletedNumber:
      why = c.translate("ImportDialogI18n", "odpowiada usuniętemu wpisowi (ten sam numer aktu)");
      break;
    case O::skippedMarkedDeleted:
      why = c.translate("ImportDialogI18n", "oznaczony w pliku jako usunięty");
      break;
    default: return {};
  }
  // A number made of spaces alone counts as missing, while " 12/1999 " is shown as "Akt 12/1999:
  // ...".
  const QString number = r.actNumber.trimmed();
  if (number.isEmpty()) return c.translate("ImportDialogI18n", "Wpis bez numeru aktu: %1").arg(why);
  // Both values go in with one arg call; with two chained calls, a "%2" inside the act number
  // would be replaced by the reason.
  return c.translate("ImportDialogI18n", "Akt %1: %2").arg(number, why);
}
QString ImportDialogI18n::errorRowsTitle(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Pominięte wiersze pliku:");
}
// The text reads "and %1 more", so count is the number of rows left off the list, not the total.
QString ImportDialogI18n::moreErrorRows(const QString &l, int count) {
  return importTexts(l).translate("ImportDialogI18n", "… i jeszcze %1").arg(n(count));
}
QString ImportDialogI18n::duplicatesDetected(const QString &l, int d) {
  return importTexts(l).translate("ImportDialogI18n", "Wykryto powtórzenia (%1)").arg(n(d));
}
// a is the number of inserted records and b the number of duplicates; swapping them still compiles
// but reverses the message.
QString ImportDialogI18n::duplicatesDesc1(const QString &l, int a, int b) {
  return importTexts(l)
      .translate("ImportDialogI18n",
                 "Nowe rekordy (%1) zostały dodane. Rekordy o istniejących numerach aktów (%2) pozostawiono bez zmian.")
      .arg(n(a), n(b));
}
// Quotes the labels of keepExistingButton and overwriteButton word for word, so a change to either
// label must be made here too.
QString ImportDialogI18n::duplicatesDesc2(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n",
                         "Wybierz „Zostaw obecne dane”, aby zachować dotychczasowe wpisy, lub „Nadpisz powtórzenia”, "
                         "aby zaktualizować je danymi z pliku.");
}
QString ImportDialogI18n::keepExistingButton(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Zostaw obecne dane");
}
QString ImportDialogI18n::overwriteButton(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Nadpisz powtórzenia");
}
// The number only picks the sentence and is not shown: 0, as when the file held nothing but
// duplicates, gives the neutral text.
QString ImportDialogI18n::successAll(const QString &l, int inserted) {
  if (inserted < 1) return importTexts(l).translate("ImportDialogI18n", "Operacja importu zakończona.");
  return importTexts(l).translate("ImportDialogI18n",
                         "Wszystkie pozycje o unikalnych numerach aktów zostały pomyślnie zaimportowane.");
}
// Points to reasons "above", so it has to stand below the list of skipped rows.
QString ImportDialogI18n::notAllImported(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n",
                                  "Nie wszystkie wiersze pliku zostały zaimportowane: powody są wymienione powyżej.");
}
QString ImportDialogI18n::closeButton(const QString &l) { return importTexts(l).translate("ImportDialogI18n", "Zamknij"); }
QString ImportDialogI18n::importProgressTitle(const QString &l, const QString &entity) {
  return importTexts(l).translate("ImportDialogI18n", "Importowanie %1").arg(localizeEntityLang(l, entity));
}
QString ImportDialogI18n::readingFile(const QString &l) { return importTexts(l).translate("ImportDialogI18n", "Odczyt pliku..."); }
QString ImportDialogI18n::analyzing(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Wczytywanie i analiza pliku...");
}
QString ImportDialogI18n::inserting(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Trwa bezpieczne wprowadzanie i weryfikacja danych.");
}
QString ImportDialogI18n::finalizing(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Trwa finalizacja i synchronizacja...");
}
QString ImportDialogI18n::recordCounter(const QString &l, int a, int b) {
  return importTexts(l).translate("ImportDialogI18n", "%1 / %2 rek.").arg(n(a), n(b));
}
QString ImportDialogI18n::doNotClose(const QString &l) {
  return importTexts(l).translate("ImportDialogI18n", "Proszę nie zamykać aplikacji podczas importu.");
}
// The total is passed as the count for %n, which leaves %1 for the saved records and %2 for the
// percentage: 50, 200 and 25 give "Zapisano 50 z 200 rekordów (25%)...".
QString ImportDialogI18n::savingProgress(const QString &l, int s, int total, int p) {
  // The noun follows the total: "z 1 rekordu", "z 31 rekordów".
  return importTexts(l).translate("ImportDialogI18n", "Zapisano %1 z %n rekordów (%2%)...", nullptr, total).arg(n(s), n(p));
}
QString ImportDialogI18n::processingComplete(const QString &l, int p) {
  return importTexts(l).translate("ImportDialogI18n", "Pomyślnie przetworzono wszystkie rekordy (%1%).").arg(n(p));
}
QString ImportDialogI18n::updatedDuplicatesSuccess(const QString &l, int updated) {
  return importTexts(l).translate("ImportDialogI18n", "Pomyślnie zaktualizowano %n istniejących rekordów.", nullptr, updated);
}
QString ImportDialogI18n::duplicatesUpdateError(const QString &l, const QString &error) {
  return importTexts(l).translate("ImportDialogI18n", "Błąd podczas aktualizacji powtórzeń: %1").arg(error);
}

}  // namespace sarvel

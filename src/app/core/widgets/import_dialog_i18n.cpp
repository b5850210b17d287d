/*
 * Builds the wording of an import dialog in Polish, English, Italian, French and German. The
 * language code is passed in on each call, in the short form that langOf derives from a locale, so
 * no language setting is kept here. Plain texts, and those with a value joined on, go through
 * pick, which chooses one of five literals; sentences with numbers in the middle switch on
 * langFrom and fill placeholders. Both routes end in Polish when the code is not recognised.
 * Register names pass through localizeEntityLang before they are joined to a prefix.
 */
#include "core/widgets/import_dialog_i18n.h"

namespace sarvel {
namespace {

// Pl doubles as the fallback, so there is no value for an unknown language. A new language needs
// an entry here, a test in langFrom, a parameter and a case in pick, and a case in the functions
// that switch on langFrom themselves.
enum class Lang { Pl, En, It, Fr, De };

// The comparison is exact and case-sensitive: "en" gives En, but "EN", "en_US" and an empty code
// all fall through to Pl. A locale therefore has to go through langOf first.
Lang langFrom(const QString &code) {
  if (code == QLatin1String("en")) return Lang::En;
  if (code == QLatin1String("it")) return Lang::It;
  if (code == QLatin1String("fr")) return Lang::Fr;
  if (code == QLatin1String("de")) return Lang::De;
  return Lang::Pl;
}

// Texts in the order pl, en, it, fr, de.
QString pick(const QString &code, const char *pl, const char *en, const char *it, const char *fr, const char *de) {
  // Preset to Polish, so the Pl case only has to break and the pointer is set on every path.
  const char *chosen = pl;
  switch (langFrom(code)) {
    case Lang::En: chosen = en; break;
    case Lang::It: chosen = it; break;
    case Lang::Fr: chosen = fr; break;
    case Lang::De: chosen = de; break;
    case Lang::Pl: break;
  }
  // The literals hold accented letters, so their bytes are decoded as UTF-8. Only the chosen text
  // is turned into a QString.
  return QString::fromUtf8(chosen);
}

// Plain digits without group separators: 1500 gives "1500". The result is a string because the
// multi-argument form of arg() takes strings.
QString n(int v) { return QString::number(v); }

}  // namespace

// Keeps the part before the first underscore: "de_AT" gives "de". The C locale is named "C", which
// becomes "c" and so ends in Polish in langFrom.
QString ImportDialogI18n::langOf(const QLocale &locale) {
  const QString name = locale.name();  // "pl_PL"; obsolete codes are already replaced
  return name.section(QLatin1Char('_'), 0, 0).toLower();
}

// Recognises a register by word fragments, Polish or English, so singular, plural and inflected
// names lead to the same entry. "Chrzty" is lowered to "chrzty", contains "chrz" and becomes
// "Baptisms" for "en".
QString ImportDialogI18n::localizeEntityLang(const QString &lang, const QString &entity) {
  const QString lower = entity.toLower();
  // The fragments must be written in lower case, since they are searched in the lowered copy. They
  // are decoded as UTF-8 because some, such as "małż", are not plain ASCII.
  auto has = [&](std::initializer_list<const char *> fragments) {
    for (const char *f : fragments)
      if (lower.contains(QString::fromUtf8(f))) return true;
    return false;
  };
  // The tests run from top to bottom and the first match wins, so a new fragment must not also
  // occur in names meant for a later line. The Polish forms are in the genitive, as "Importowanie
  // chrztów" in importProgressTitle needs.
  if (has({"chrz", "bapt"})) return pick(lang, "chrztów", "Baptisms", "Battesimi", "Baptêmes", "Taufen");
  if (has({"bierzm", "confirm"}))
    return pick(lang, "bierzmowań", "Confirmations", "Cresime", "Confirmations", "Firmungen");
  if (has({"komuni", "commun"}))
    return pick(lang, "I Komunii", "First Communions", "Prime Comunioni", "Premières Communions", "Erstkommunionen");
  if (has({"małż", "ślub", "marr"})) return pick(lang, "małżeństw", "Marriages", "Matrimoni", "Mariages", "Trauungen");
  if (has({"pogrzeb", "zgon", "funer"}))
    return pick(lang, "pogrzebów", "Funerals", "Funerali", "Obsèques", "Beerdigungen");
  if (has({"rodzin", "fam"})) return pick(lang, "rodzin", "Families", "Famiglie", "Familles", "Familien");
  // An unknown name is returned as it came, with its own capitals and not in the lowered form.
  return entity;
}

QString ImportDialogI18n::summaryTitle(const QString &l) {
  return pick(l, "Podsumowanie importu", "Import Summary", "Riepilogo importazione", "Résumé de l'importation",
              "Zusammenfassung des Imports");
}
// The prefixes carry their own trailing space, as the name is joined on directly: "Register: " and
// "Baptisms" give "Register: Baptisms".
QString ImportDialogI18n::registerLabel(const QString &l, const QString &entity) {
  return pick(l, "Rejestr: ", "Register: ", "Registro: ", "Registre: ", "Register: ") + localizeEntityLang(l, entity);
}
QString ImportDialogI18n::importedLabel(const QString &l) {
  return pick(l, "Zaimportowano", "Imported", "Importati", "Importés", "Importiert");
}
QString ImportDialogI18n::duplicatesLabel(const QString &l) {
  return pick(l, "Powtórzenia", "Duplicates", "Duplicati", "Doublons", "Duplikate");
}
QString ImportDialogI18n::errorsLabel(const QString &l) {
  return pick(l, "Błędy", "Errors", "Errori", "Erreurs", "Fehler");
}
QString ImportDialogI18n::skippedLabel(const QString &l) {
  return pick(l, "Pominięte", "Skipped", "Saltati", "Ignorés", "Übersprungen");
}
// Joins two parts, which record it was and why it was left out. An act number of " 12 " with
// skippedDeletedNumber gives "Act 12: matches a deleted record (same act number)".
QString ImportDialogI18n::skippedReason(const QString &l, const ImportedRecord &r) {
  using O = ImportedRecord::Outcome;
  QString why;
  switch (r.outcome) {
    case O::skippedDeletedId:
      why = pick(l, "odpowiada usuniętemu wpisowi (ten sam identyfikator)", "matches a deleted record (same id)",
                 "corrisponde a un atto eliminato (stesso identificativo)",
                 "correspond à un acte supprimé (même identifiant)",
                 "entspricht einem gelöschten Eintrag (gleiche ID)");
      break;
    case O::skippedDeletedNumber:
      why = pick(l, "odpowiada usuniętemu wpisowi (ten sam numer aktu)", "matches a deleted record (same act number)",
                 "corrisponde a un atto eliminato (stesso numero)", "correspond à un acte supprimé (même numéro)",
                 "entspricht einem gelöschten Eintrag (gleiche Aktennummer)");
      break;
    case O::skippedMarkedDeleted:
      why = pick(l, "oznaczony w pliku jako usunięty", "marked deleted in the file",
                 "contrassegnato come eliminato nel file", "marqué comme supprimé dans le fichier",
                 "in der Datei als gelöscht markiert");
      break;
    // Other outcomes have no reason to show here, so the result is an empty string and a caller
    // can test it with isEmpty().
    default: return {};
  }
  // A number made only of spaces counts as missing; otherwise the line would read "Act : ..." with
  // nothing to find the record by.
  const QString which = r.actNumber.trimmed().isEmpty()
                            ? pick(l, "Wpis bez numeru aktu", "A record without an act number",
                                   "Un atto senza numero", "Un acte sans numéro", "Ein Eintrag ohne Aktennummer")
                            : pick(l, "Akt ", "Act ", "Atto ", "Acte ", "Akt ") + r.actNumber.trimmed();
  // The part before the colon is never empty, as both branches above supply text.
  return which + QStringLiteral(": ") + why;
}
QString ImportDialogI18n::errorRowsTitle(const QString &l) {
  return pick(l, "Pominięte wiersze pliku:", "Skipped file rows:", "Righe del file saltate:", "Lignes du fichier ignorées :",
              "Übersprungene Dateizeilen:");
}
// The number ends the line in all five languages, so it can simply be appended: a count of 7 gives
// "… and 7".
QString ImportDialogI18n::moreErrorRows(const QString &l, int count) {
  // This local hides the helper n() for the rest of the function, which is why the conversion is
  // spelled out.
  const QString n = QString::number(count);
  return pick(l, "… i jeszcze ", "… and ", "… e altre ", "… et encore ", "… und weitere ") + n;
}
// The opening bracket belongs to the translated text and the closing one is added after the
// number: 4 gives "Duplicates detected (4)".
QString ImportDialogI18n::duplicatesDetected(const QString &l, int d) {
  return pick(l, "Wykryto powtórzenia (", "Duplicates detected (", "Duplicati rilevati (", "Doublons détectés (",
              "Duplikate erkannt (") +
         n(d) + QStringLiteral(")");
}
// The numbers stand in mid-sentence, so whole sentences with placeholders are used and each
// translation can place them where its grammar wants. The first number is the records added, the
// second those left unchanged.
QString ImportDialogI18n::duplicatesDesc1(const QString &l, int a, int b) {
  switch (langFrom(l)) {
    case Lang::En:
      // Both values go in as strings. With plain integers, arg(a, b) would read the second one as
      // a field width and leave %2 unfilled.
      return QStringLiteral("New records (%1) were added. Records with existing certificate numbers (%2) were left "
                            "unchanged.").arg(n(a), n(b));
    case Lang::It:
      return QStringLiteral("I nuovi atti (%1) sono stati aggiunti. Gli atti con numeri già esistenti (%2) sono "
                            "rimasti invariati.").arg(n(a), n(b));
    case Lang::Fr:
      return QStringLiteral("Les nouveaux actes (%1) ont été ajoutés. Les actes avec des numéros existants (%2) sont "
                            "restés inchangés.").arg(n(a), n(b));
    case Lang::De:
      return QStringLiteral("Neue Einträge (%1) wurden hinzugefügt. Bereits vorhandene Urkundennummern (%2) blieben "
                            "unverändert.").arg(n(a), n(b));
    case Lang::Pl: break;
  }
  // Reached by breaking out of the Pl case, which keeps a return at the end of the function for
  // every path.
  return QStringLiteral("Nowe rekordy (%1) zostały dodane. Rekordy o istniejących numerach aktów (%2) pozostawiono "
                        "bez zmian.").arg(n(a), n(b));
}
// The text quotes button captions, so a change to keepExistingButton or overwriteButton has to be
// carried over here by hand; nothing links them.
QString ImportDialogI18n::duplicatesDesc2(const QString &l) {
  return pick(l,
              "Wybierz „Zostaw obecne dane”, aby zachować dotychczasowe wpisy, lub „Nadpisz powtórzenia”, aby "
              "zaktualizować je danymi z pliku.",
              "Choose \"Keep existing data\" to preserve current entries, or \"Overwrite duplicates\" to update them "
              "with file data.",
              "Scegli \"Mantieni dati esistenti\" per conservare gli atti attuali, o \"Sovrascrivi duplicati\" per "
              "aggiornarli dal file.",
              "Choisissez \"Conserver données existantes\" pour garder les entrées actuelles, ou \"Écraser les "
              "doublons\" pour les actualiser.",
              "Wählen Sie „Bestehende Daten behalten“ oder „Duplikate überschreiben“, um diese zu aktualisieren.");
}
QString ImportDialogI18n::keepExistingButton(const QString &l) {
  return pick(l, "Zostaw obecne dane", "Keep existing data", "Mantieni dati esistenti", "Garder données existantes",
              "Bestehende Daten behalten");
}
QString ImportDialogI18n::overwriteButton(const QString &l) {
  return pick(l, "Nadpisz powtórzenia", "Overwrite duplicates", "Sovrascrivi duplicati", "Écraser les doublons",
              "Duplikate überschreiben");
}
// With nothing inserted, a sentence about imported records would mislead, so zero or a negative
// count gives only the neutral "completed" message. The count itself is not shown.
QString ImportDialogI18n::successAll(const QString &l, int inserted) {
  if (inserted < 1)
    return pick(l, "Operacja importu zakończona.", "Import operation completed.",
                "Operazione di importazione completata.", "Opération d'importation terminée.",
                "Importvorgang abgeschlossen.");
  return pick(l, "Wszystkie pozycje o unikalnych numerach aktów zostały pomyślnie zaimportowane.",
              "All records with unique certificate numbers have been imported successfully.",
              "Tutti gli atti con numeri univoci sono stati importati con successo.",
              "Tous les actes avec des numéros uniques ont été importés avec succès.",
              "Alle Datensätze mit eindeutigen Urkundennummern wurden erfolgreich importiert.");
}
QString ImportDialogI18n::closeButton(const QString &l) {
  return pick(l, "Zamknij", "Close", "Chiudi", "Fermer", "Schließen");
}
// The register name follows the verb directly, so "en" with "Chrzty" gives "Importing Baptisms".
// An unrecognised name is appended unchanged.
QString ImportDialogI18n::importProgressTitle(const QString &l, const QString &entity) {
  return pick(l, "Importowanie ", "Importing ", "Importazione ", "Importation ", "Importiere ") +
         localizeEntityLang(l, entity);
}
QString ImportDialogI18n::readingFile(const QString &l) {
  return pick(l, "Odczyt pliku...", "Reading file...", "Lettura file...", "Lecture du fichier...",
              "Datei wird gelesen...");
}
QString ImportDialogI18n::analyzing(const QString &l) {
  return pick(l, "Wczytywanie i analiza pliku...", "Reading and analyzing file...", "Caricamento e analisi del file...",
              "Lecture et analyse du fichier...", "Datei wird eingelesen und analysiert...");
}
QString ImportDialogI18n::inserting(const QString &l) {
  return pick(l, "Trwa bezpieczne wprowadzanie i weryfikacja danych.", "Safely importing and verifying data.",
              "Inserimento e verifica sicura dei dati.", "Importation et vérification sécurisées des données.",
              "Sicheres Importieren und Prüfen der Daten.");
}
QString ImportDialogI18n::finalizing(const QString &l) {
  return pick(l, "Trwa finalizacja i synchronizacja...", "Finalizing and synchronizing...",
              "Finalizzazione e sincronizzazione...", "Finalisation et synchronisation...",
              "Abschluss und Synchronisierung...");
}
// Only the unit is translated, and its text starts with a space: 3 and 10 give "3 / 10 rec." in
// English.
QString ImportDialogI18n::recordCounter(const QString &l, int a, int b) {
  return n(a) + QStringLiteral(" / ") + n(b) + pick(l, " rek.", " rec.", " rec.", " enreg.", " Datensätze");
}
QString ImportDialogI18n::doNotClose(const QString &l) {
  return pick(l, "Proszę nie zamykać aplikacji podczas importu.", "Please do not close the application during import.",
              "Si prega di non chiudere l'applicazione durante l'importazione.",
              "Veuillez ne pas fermer l'application pendant l'importation.",
              "Bitte schließen Sie die Anwendung während des Imports nicht.");
}
// The percentage is passed in and not worked out from the other two, so the caller must keep the
// three consistent. Values of 50, 200 and 25 give "Saved 50 of 200 records (25%)...".
QString ImportDialogI18n::savingProgress(const QString &l, int s, int t, int p) {
  switch (langFrom(l)) {
    // In "%3%" the first two characters are the placeholder and the last percent sign stays as
    // text.
    case Lang::En: return QStringLiteral("Saved %1 of %2 records (%3%)...").arg(n(s), n(t), n(p));
    case Lang::It: return QStringLiteral("Salvati %1 di %2 record (%3%)...").arg(n(s), n(t), n(p));
    case Lang::Fr: return QStringLiteral("Enregistré %1 sur %2 entrées (%3%)...").arg(n(s), n(t), n(p));
    case Lang::De: return QStringLiteral("%1 von %2 Datensätzen gespeichert (%3%)...").arg(n(s), n(t), n(p));
    case Lang::Pl: break;
  }
  return QStringLiteral("Zapisano %1 z %2 rekordów (%3%)...").arg(n(s), n(t), n(p));
}
// The number is followed by a fixed "%).", which closes the bracket opened in the translated text:
// 100 ends the line with "(100%).".
QString ImportDialogI18n::processingComplete(const QString &l, int p) {
  return pick(l, "Pomyślnie przetworzono wszystkie rekordy (", "All records successfully processed (",
              "Tutti i record sono stati elaborati con successo (",
              "Tous les enregistrements ont été traités avec succès (", "Alle Datensätze erfolgreich verarbeitet (") +
         n(p) + QStringLiteral("%).");
}
// A single value can go to arg() as an integer, unlike in the sentences with two or three.
// Placeholders are needed because French and German begin with the number.
QString ImportDialogI18n::updatedDuplicatesSuccess(const QString &l, int u) {
  switch (langFrom(l)) {
    case Lang::En: return QStringLiteral("Successfully updated %1 existing records.").arg(u);
    case Lang::It: return QStringLiteral("Aggiornati con successo %1 record esistenti.").arg(u);
    case Lang::Fr: return QStringLiteral("%1 enregistrements existants mis à jour avec succès.").arg(u);
    case Lang::De: return QStringLiteral("%1 bestehende Datensätze erfolgreich aktualisiert.").arg(u);
    case Lang::Pl: break;
  }
  return QStringLiteral("Pomyślnie zaktualizowano %1 istniejących rekordów.").arg(u);
}
// The error text is appended as received and is not translated, so its language may differ from
// that of the prefix.
QString ImportDialogI18n::duplicatesUpdateError(const QString &l, const QString &error) {
  return pick(l, "Błąd podczas aktualizacji powtórzeń: ", "Error updating duplicates: ",
              "Errore durante l'aggiornamento dei duplicati: ", "Erreur lors de la mise à jour des doublons : ",
              "Fehler beim Aktualisieren der Duplikate: ") +
         error;
}

}  // namespace sarvel

/*
 * Supplies the wording, icons and colours in which data-quality findings are shown, and the help
 * for typing a repair value. The first five functions are stateless lookups that send an enum
 * value through a switch. The two manual-entry functions work from a finding's field key, so they
 * have to agree on its spelling. dataQualityShown turns the scan's Polish text into the interface
 * language, first as a whole text and then phrase by phrase, from two lookup tables built at its
 * first call and kept afterwards. Translation happens during the call, so a string already
 * returned does not follow a later change of language.
 */
#include "features/data_quality/presentation/widgets/data_quality_texts.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "core/registers/register_field_roles.h"
#include "core/widgets/visuals/app_icons.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

// The label is looked up in the translation context DataQualityTexts at the moment of the call.
// When the installed catalogues have no entry, translate returns the Polish source text, so a gap
// in a catalogue shows Polish and not an empty label.
QString categoryLabel(DataQualityIssueCategory category) {
  using C = DataQualityIssueCategory;
  // There is no default case, so a compiler with switch warnings on can point out a category added
  // to the enum but not here.
  switch (category) {
    case C::textFormatting: return QCoreApplication::translate("DataQualityTexts", "Format tekstu i literówki");
    case C::addressAndPostal: return QCoreApplication::translate("DataQualityTexts", "Adresy i kody pocztowe");
    case C::contactAndPhone: return QCoreApplication::translate("DataQualityTexts", "Numery kontaktowe");
    case C::missingRequired: return QCoreApplication::translate("DataQualityTexts", "Brakujące dane w księgach");
    case C::duplicateCandidate: return QCoreApplication::translate("DataQualityTexts", "Podejrzenia duplikatów");
    case C::chronologicalMismatch: return QCoreApplication::translate("DataQualityTexts", "Niezgodności chronologiczne dat");
    case C::financialAnomaly: return QCoreApplication::translate("DataQualityTexts", "Stypendia i finanse");
    case C::canonicalAnnotations: return QCoreApplication::translate("DataQualityTexts", "Adnotacje kanoniczne i metrykalne");
  }
  // Reached for a value outside the listed categories, such as one cast from a number. The result
  // is then a null string, which a widget shows as no text.
  return {};
}

// The names come from two icon sets, WidgetIcon and AppIcon, and both convert to the UiIcon that
// is returned.
UiIcon categoryIcon(DataQualityIssueCategory category) {
  using C = DataQualityIssueCategory;
  switch (category) {
    case C::textFormatting: return WidgetIcon::edit;
    case C::addressAndPostal: return AppIcon::home;
    case C::contactAndPhone: return WidgetIcon::account;
    case C::missingRequired: return WidgetIcon::warning;
    case C::duplicateCandidate: return AppIcon::people;
    case C::chronologicalMismatch: return WidgetIcon::timer;
    case C::financialAnomaly: return AppIcon::wallet;
    // menuBook also stands for the intention register in targetTypeIcon, and account and people
    // are shared between the two functions as well. An icon therefore does not identify a category
    // by itself; the label has to accompany it.
    case C::canonicalAnnotations: return AppIcon::menuBook;
  }
  // Unlike the label, the icon has a visible fallback: an unlisted category gets the neutral info
  // icon, so the caller has something to draw.
  return WidgetIcon::info;
}

// Names the register or card file that holds the record, where categoryLabel names the kind of
// problem. The two are independent: a finding on a baptism may be a formatting matter or a
// duplicate.
QString targetTypeName(DataQualityTargetType type) {
  using T = DataQualityTargetType;
  switch (type) {
    case T::family: return QCoreApplication::translate("DataQualityTexts", "Kartoteka Rodziny");
    case T::familyMember: return QCoreApplication::translate("DataQualityTexts", "Kartoteka Parafianina");
    case T::baptism: return QCoreApplication::translate("DataQualityTexts", "Księga Chrztów");
    case T::marriage: return QCoreApplication::translate("DataQualityTexts", "Księga Małżeństw");
    case T::funeral: return QCoreApplication::translate("DataQualityTexts", "Księga Zmarłych");
    case T::confirmation: return QCoreApplication::translate("DataQualityTexts", "Księga Bierzmowanych");
    case T::firstCommunion: return QCoreApplication::translate("DataQualityTexts", "Księga I Komunii Świętej");
    case T::intention: return QCoreApplication::translate("DataQualityTexts", "Księga Intencji Mszalnych");
    case T::offering: return QCoreApplication::translate("DataQualityTexts", "Kasa i Ofiary");
  }
  // An unlisted type gives a null string, as in categoryLabel, so text composed around the name
  // should allow for an empty part.
  return {};
}

// Has the same shape as categoryIcon but is keyed by the record's type. A new target type needs a
// case here, in targetTypeName and in targetTypeColor, or the three answers fall back separately.
UiIcon targetTypeIcon(DataQualityTargetType type) {
  using T = DataQualityTargetType;
  switch (type) {
    case T::family: return AppIcon::familyRestroom;
    case T::familyMember: return WidgetIcon::account;
    case T::baptism: return AppIcon::waterDrop;
    case T::marriage: return AppIcon::favoriteBorder;
    case T::funeral: return AppIcon::church;
    case T::confirmation: return AppIcon::fireDepartment;
    case T::firstCommunion: return AppIcon::people;
    case T::intention: return AppIcon::menuBook;
    case T::offering: return AppIcon::volunteerActivism;
  }
  return WidgetIcon::info;
}

// The literals are read as 0xRRGGBB. The QColor constructor taking an RGB number ignores the alpha
// byte and makes the colour opaque, which is why six digits are enough. For example, 0x3B82F6
// gives red 59, green 130 and blue 246.
QColor targetTypeColor(DataQualityTargetType type) {
  using T = DataQualityTargetType;
  switch (type) {
    case T::family: return QColor(0x3B82F6);
    case T::familyMember: return QColor(0x8B5CF6);
    // The leading 00 is the red byte, so this is red 0, green 188 and blue 212. Dropping the zeros
    // would not change the number, but keeping six digits makes the channels readable.
    case T::baptism: return QColor(0x00BCD4);
    case T::marriage: return QColor(0xFF4081);
    case T::funeral: return QColor(0x607D8B);
    case T::confirmation: return QColor(0xFF5722);
    case T::firstCommunion: return QColor(0xFF8F00);
    case T::intention: return QColor(0x3F51B5);
    case T::offering: return QColor(0x009688);
  }
  // A dark grey-blue that none of the cases above uses, so an unlisted type does not pass for one
  // of the known registers.
  return QColor(0x334155);
}

// Gives a hint and a list of ready example texts for a field key. The branches are tried from top
// to bottom and the first match wins, so a funeral column that shared its name with a literal key
// tested earlier would get the earlier help. The hints are translated, while the examples are
// plain literals and stay Polish in every interface language.
ManualEntryHelp manualEntryHelp(const QString &key) {
  // The funeral's columns by their roles in its description.
  const auto funeralColumn = [](registers::FieldRole role) { return registers::roleColumn(FuneralKind::fields(), role); };
  // The examples contain Polish letters, so they are decoded explicitly as UTF-8. Reading them as
  // Latin-1 would turn a letter such as ś into two wrong characters.
  auto list = [](std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *i : items) out << QString::fromUtf8(i);
    return out;
  };
  // The examples are whole annotations of parish, date and person, and may run long.
  // manualEntryIsMultiline recognises this key by the part "entries", so renaming the key affects
  // both functions.
  if (key == QLatin1String("priest_entries"))
    return {QCoreApplication::translate("DataQualityTexts", "Wpisz adnotację kanoniczną (bierzmowanie, ślub, święcenia, śluby zakonne)"),
            list({"Bierzmowanie: Parafia Św. Krzyża, data 15.05.2023, świadek Jan Nowak",
                  "Ślub: Parafia Wniebowzięcia NMP, data 20.08.2022, współmałżonek Anna Kowalska",
                  "Święcenia kapłańskie: Diecezja Warszawska, data 28.05.2022",
                  "Śluby wieczyste: Zgromadzenie Księży Marianów, data 08.09.2021",
                  "Wystąpienie z Kościoła: Akt notarialny Kurii Metropolitalnej"})};
  // Recognised as multi-line through the part "notes" in its name, independently of the finding's
  // category.
  if (key == QLatin1String("priest_notes"))
    return {QCoreApplication::translate("DataQualityTexts", "Wpisz zawiadomienie do parafii chrztu lub dyspensę kurii"),
            list({"Wysłano zawiadomienie do parafii chrztu", "Potwierdzono odbiór przez parafię chrztu",
                  "Zawiadomienie doręczono osobiście do kancelarii",
                  "Dyspensa Kurii Diecezjalnej od zapowiedzi przedślubnych"})};
  // manualEntryIsMultiline tests this key by its full name, because it contains neither "notes"
  // nor "entries". The two literals must stay the same.
  if (key == QLatin1String("sacraments_received"))
    return {QCoreApplication::translate("DataQualityTexts", "Wpisz zaopatrzenie sakramentami świętymi"),
            list({"Zaopatrzony św. Sakramentami (Spowiedź, Wiatyk, Namaszczenie Chorych)",
                  "Zaopatrzony Sakramentem Chorych", "Nie zaopatrzony (zgon nagły)",
                  "Nie zaopatrzony z przyczyn niezależnych"})};
  // The comparison is for the whole key, so birth_certificate_number and certificate_number do not
  // catch each other although one ends with the other. The example "USC/" is just the beginning of
  // a number, to be completed by hand.
  if (key == QLatin1String("birth_certificate_number"))
    return {QCoreApplication::translate("DataQualityTexts", "np. 142/2024 lub USC/WAR/01/2024"), list({"Brak adnotacji USC", "W toku uzupełniania", "USC/"})};
  // The funeral register's act number column is taken from its field description by role and not
  // written as a literal, so this branch follows a renamed column. The empty list means there is a
  // hint but no ready text to offer: an act number is particular to its record.
  if (key == QLatin1String("certificate_number") || key == funeralColumn(registers::FieldRole::ActNumber))
    return {QCoreApplication::translate("DataQualityTexts", "np. 15/2024"), {}};
  // Tests the place column of the funeral register specifically. Place fields of other registers
  // with different keys go on to the later branches, and the examples here are accordingly
  // cemeteries and graves.
  if (key == funeralColumn(registers::FieldRole::Place))
    return {QCoreApplication::translate("DataQualityTexts", "np. Cmentarz Parafialny, sektor B, grób 12"),
            list({"Cmentarz Parafialny", "Cmentarz Komunalny", "Grobowiec Rodzinny", "Kolumbarium"})};
  // Two literal keys for the priest's names and the funeral's minister column share one help. The
  // examples are titles, which matches the hint's offer of a surname or an office.
  if (key == QLatin1String("priest_last_name") || key == QLatin1String("priest_first_name") ||
      key == funeralColumn(registers::FieldRole::Minister))
    return {QCoreApplication::translate("DataQualityTexts", "Wpisz nazwisko lub godność szafarza"), list({"ks. Proboszcz", "ks. Wikariusz", "ks. Dziekan"})};
  // Both godparents share this help, so the hint and the examples are worded to suit either of
  // them.
  if (key == QLatin1String("godfather_first_name") || key == QLatin1String("godmother_first_name"))
    return {QCoreApplication::translate("DataQualityTexts", "Wpisz dane chrzestnego / chrzestnej"), list({"Brak (dyspensa biskupa)", "Zastępca chrzestnego"})};
  // "+48" is a prefix to type the number after, while the other example records that there is no
  // telephone.
  if (key == QLatin1String("contact_info")) return {QCoreApplication::translate("DataQualityTexts", "np. +48501234567"), list({"+48", "Brak telefonu"})};
  // The amounts are written with a dot and two decimals in the hint and in the examples alike, so
  // a typed value has one form to follow.
  if (key == QLatin1String("stipend"))
    return {QCoreApplication::translate("DataQualityTexts", "np. 100.00"), list({"50.00", "100.00", "150.00", "200.00"})};
  // The prefix covers the whole group of duplicate keys, whatever register follows the underscore.
  // The one example is spelled exactly like the entry in the whole-text table of dataQualityShown,
  // so that marker can also be shown translated. Change the two together.
  if (key.startsWith(QLatin1String("duplicate_")))
    return {QCoreApplication::translate("DataQualityTexts", "np. 15/2024 (nowy unikalny numer) lub potwierdź usunięcie"),
            list({"Usunięcie zduplikowanego aktu"})};
  // Date findings take a date; the service refuses anything else.
  if (key == QLatin1String("baptism_date") || key == QLatin1String("date_of_marriage") ||
      key == funeralColumn(registers::FieldRole::MainDate) || key == QLatin1String("communion_date"))
    return {QCoreApplication::translate("DataQualityTexts", "np. 24.12.2024"), {}};
  // A key without a branch of its own still gets a general hint, so the caller need not handle a
  // missing answer.
  return {QCoreApplication::translate("DataQualityTexts", "Wprowadź poprawną wartość"), {}};
}

// One matching condition is enough. A canonical annotation counts as multi-line whatever its key;
// otherwise the key decides. The tests for "notes" and "entries" match a part of the key and are
// case-sensitive, so a new key containing either word, such as one ending in "_notes", becomes
// multi-line without a change here.
bool manualEntryIsMultiline(const DataQualityIssue &issue) {
  return issue.category == DataQualityIssueCategory::canonicalAnnotations || issue.fieldKey.contains(QLatin1String("notes")) ||
         issue.fieldKey.contains(QLatin1String("entries")) || issue.fieldKey == QLatin1String("sacraments_received");
}

// A finding's text must match the tables character for character, including spaces and
// punctuation. When the scan gains a new wording, it needs an entry here and in the catalogues, or
// it stays Polish in the other languages. QT_TRANSLATE_NOOP only marks the literal for extraction
// and yields it unchanged, so the tables hold Polish sources and not translations.
QString dataQualityShown(const QString &text) {
  // The scan runs on the database worker and writes its findings in Polish;
  // they are put in the interface language here, on the interface thread.
  // Whole texts (labels, markers) first, then the fixed phrases around names
  // and numbers, longest first. Each value is a Polish source of DescribedTexts.
  // UTF-8 tables made into strings by one loop each, not an object per literal.
  static constexpr std::pair<const char *, const char *> wholeTexts[] = {
      {"Miejscowość", QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość")},
      {"Kod pocztowy", QT_TRANSLATE_NOOP("DescribedTexts", "Kod pocztowy")},
      {"Ulica", QT_TRANSLATE_NOOP("DescribedTexts", "Ulica")},
      {"Nazwisko rodziny", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko rodziny")},
      {"Imię parafianina", QT_TRANSLATE_NOOP("DescribedTexts", "Imię parafianina")},
      {"Nazwisko parafianina", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko parafianina")},
      {"Numer telefonu", QT_TRANSLATE_NOOP("DescribedTexts", "Numer telefonu")},
      {"Duplikat kartoteki", QT_TRANSLATE_NOOP("DescribedTexts", "Duplikat kartoteki")},
      {"Duplikat aktu chrztu", QT_TRANSLATE_NOOP("DescribedTexts", "Duplikat aktu chrztu")},
      {"Numer aktu USC", QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu USC")},
      {"Miejsce urodzenia", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia")},
      {"Imię ochrzczonego", QT_TRANSLATE_NOOP("DescribedTexts", "Imię ochrzczonego")},
      {"Nazwisko ochrzczonego", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko ochrzczonego")},
      {"Data chrztu", QT_TRANSLATE_NOOP("DescribedTexts", "Data chrztu")},
      {"Nazwisko szafarza", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko szafarza")},
      {"Adnotacja kanoniczna chrztu", QT_TRANSLATE_NOOP("DescribedTexts", "Adnotacja kanoniczna chrztu")},
      {"Duplikat aktu ślubu", QT_TRANSLATE_NOOP("DescribedTexts", "Duplikat aktu ślubu")},
      {"Numer aktu ślubu", QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu ślubu")},
      {"Nazwisko męża", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko męża")},
      {"Nazwisko żony", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko żony")},
      {"Data ślubu", QT_TRANSLATE_NOOP("DescribedTexts", "Data ślubu")},
      {"Duplikat aktu zgonu", QT_TRANSLATE_NOOP("DescribedTexts", "Duplikat aktu zgonu")},
      {"Miejsce pochówku", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce pochówku")},
      {"Imię zmarłego", QT_TRANSLATE_NOOP("DescribedTexts", "Imię zmarłego")},
      {"Nazwisko zmarłego", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko zmarłego")},
      {"Data pogrzebu", QT_TRANSLATE_NOOP("DescribedTexts", "Data pogrzebu")},
      {"Duplikat aktu bierzmowania", QT_TRANSLATE_NOOP("DescribedTexts", "Duplikat aktu bierzmowania")},
      {"Imię z bierzmowania", QT_TRANSLATE_NOOP("DescribedTexts", "Imię z bierzmowania")},
      {"Imię bierzmowanego", QT_TRANSLATE_NOOP("DescribedTexts", "Imię bierzmowanego")},
      {"Nazwisko bierzmowanego", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko bierzmowanego")},
      {"Duplikat aktu I Komunii", QT_TRANSLATE_NOOP("DescribedTexts", "Duplikat aktu I Komunii")},
      {"Imię dziecka", QT_TRANSLATE_NOOP("DescribedTexts", "Imię dziecka")},
      {"Nazwisko dziecka", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko dziecka")},
      {"Szafarz sakramentu", QT_TRANSLATE_NOOP("DescribedTexts", "Szafarz sakramentu")},
      {"Nazwa szkoły", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwa szkoły")},
      {"Imię ojca", QT_TRANSLATE_NOOP("DescribedTexts", "Imię ojca")},
      {"Imię matki", QT_TRANSLATE_NOOP("DescribedTexts", "Imię matki")},
      {"Data I Komunii", QT_TRANSLATE_NOOP("DescribedTexts", "Data I Komunii")},
      {"Treść intencji", QT_TRANSLATE_NOOP("DescribedTexts", "Treść intencji")},
      {"Zamawiający", QT_TRANSLATE_NOOP("DescribedTexts", "Zamawiający")},
      {"Kwota stypendium", QT_TRANSLATE_NOOP("DescribedTexts", "Kwota stypendium")},
      {"Godzina mszy", QT_TRANSLATE_NOOP("DescribedTexts", "Godzina mszy")},
      {"Kwota ofiary", QT_TRANSLATE_NOOP("DescribedTexts", "Kwota ofiary")},
      {"Darczyńca", QT_TRANSLATE_NOOP("DescribedTexts", "Darczyńca")},
      {"[Wymaga uzupełnienia]", QT_TRANSLATE_NOOP("DescribedTexts", "[Wymaga uzupełnienia]")},
      {"[Weryfikacja daty]", QT_TRANSLATE_NOOP("DescribedTexts", "[Weryfikacja daty]")},
      {"[Wymaga poprawy]", QT_TRANSLATE_NOOP("DescribedTexts", "[Wymaga poprawy]")},
      {"[Wymaga weryfikacji]", QT_TRANSLATE_NOOP("DescribedTexts", "[Wymaga weryfikacji]")},
      {"Usunięcie zduplikowanego aktu", QT_TRANSLATE_NOOP("DescribedTexts", "Usunięcie zduplikowanego aktu")},
      {"Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.", QT_TRANSLATE_NOOP("DescribedTexts", "Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.")},
      {"Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.", QT_TRANSLATE_NOOP("DescribedTexts", "Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.")},
  };
  // Built once, at the first call, and then reused. Because it stores sources and pickDescribed
  // runs on every lookup, the table remains valid when the interface language changes later.
  static const QHash<QString, QString> whole = [] {
    QHash<QString, QString> out;
    for (const auto &[key, described] : wholeTexts) out.insert(QString::fromUtf8(key), QString::fromUtf8(described));
    return out;
  }();
  static constexpr std::pair<const char *, const char *> phraseTexts[] = {
      {"Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta")},
      {"Standaryzacja formatu kodu pocztowego do formatu XX-XXX", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja formatu kodu pocztowego do formatu XX-XXX")},
      {"Standaryzacja wielkości liter i prefiksu nazwy ulicy", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja wielkości liter i prefiksu nazwy ulicy")},
      {"Korekta wielkości liter w nazwisku rodziny", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta wielkości liter w nazwisku rodziny")},
      {"Korekta wielkości liter w imieniu dziecka", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta wielkości liter w imieniu dziecka")},
      {"Korekta wielkości liter w nazwisku dziecka", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta wielkości liter w nazwisku dziecka")},
      {"Korekta wielkości liter w imieniu", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta wielkości liter w imieniu")},
      {"Korekta wielkości liter w nazwisku", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta wielkości liter w nazwisku")},
      {"Normalizacja numeru komórkowego do formatu +48XXXXXXXXX", QT_TRANSLATE_NOOP("DescribedTexts", "Normalizacja numeru komórkowego do formatu +48XXXXXXXXX")},
      {"Weryfikacja scalenia z: ", QT_TRANSLATE_NOOP("DescribedTexts", "Weryfikacja scalenia z:")},
      {"Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece")},
      {" (powiązany z wcześniejszym wpisem dla: ", QT_TRANSLATE_NOOP("DescribedTexts", "(powiązany z wcześniejszym wpisem dla:")},
      {" (powiązany z wcześniejszym aktem dla: ", QT_TRANSLATE_NOOP("DescribedTexts", "(powiązany z wcześniejszym aktem dla:")},
      {", powiązany z wpisem #", QT_TRANSLATE_NOOP("DescribedTexts", ", powiązany z wpisem #")},
      {", powiązany z aktem #", QT_TRANSLATE_NOOP("DescribedTexts", ", powiązany z aktem #")},
      {"Wykryto zduplikowany numer aktu #", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zduplikowany numer aktu #")},
      {"Wykryto zduplikowany akt dla tej samej osoby zmarłej (", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zduplikowany akt dla tej samej osoby zmarłej (")},
      {"Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (")},
      {"Wykryto zduplikowany akt dla tej samej osoby (", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zduplikowany akt dla tej samej osoby (")},
      {"Wykryto zduplikowany akt dla tych samych małżonków (", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zduplikowany akt dla tych samych małżonków (")},
      {"Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (", QT_TRANSLATE_NOOP("DescribedTexts", "Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (")},
      {"Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego", QT_TRANSLATE_NOOP("DescribedTexts", "Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego")},
      {"Standaryzacja pisowni i polskich znaków w nazwie miasta", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja pisowni i polskich znaków w nazwie miasta")},
      {"Data chrztu jest wcześniejsza niż data urodzenia dziecka (", QT_TRANSLATE_NOOP("DescribedTexts", "Data chrztu jest wcześniejsza niż data urodzenia dziecka (")},
      {"Wpisana data chrztu znajduje się w przyszłości", QT_TRANSLATE_NOOP("DescribedTexts", "Wpisana data chrztu znajduje się w przyszłości")},
      {"Korekta pisowni nazwiska kapłana udzielającego chrztu", QT_TRANSLATE_NOOP("DescribedTexts", "Korekta pisowni nazwiska kapłana udzielającego chrztu")},
      {"Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)", QT_TRANSLATE_NOOP("DescribedTexts", "Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)")},
      {"Brakujący numer aktu ślubu w księdze metrykalnej", QT_TRANSLATE_NOOP("DescribedTexts", "Brakujący numer aktu ślubu w księdze metrykalnej")},
      {"Data zawarcia małżeństwa znajduje się w przyszłości", QT_TRANSLATE_NOOP("DescribedTexts", "Data zawarcia małżeństwa znajduje się w przyszłości")},
      {"Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych", QT_TRANSLATE_NOOP("DescribedTexts", "Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych")},
      {"Data pogrzebu jest wcześniejsza niż data zgonu (", QT_TRANSLATE_NOOP("DescribedTexts", "Data pogrzebu jest wcześniejsza niż data zgonu (")},
      {"Brak wpisanego imienia patrona bierzmowania", QT_TRANSLATE_NOOP("DescribedTexts", "Brak wpisanego imienia patrona bierzmowania")},
      {"Standaryzacja imienia i nazwiska szafarza", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja imienia i nazwiska szafarza")},
      {"Standaryzacja wielkości liter w nazwie szkoły", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja wielkości liter w nazwie szkoły")},
      {"Standaryzacja imienia ojca", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja imienia ojca")},
      {"Standaryzacja imienia matki", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja imienia matki")},
      {"Data I Komunii jest wcześniejsza niż data urodzenia (", QT_TRANSLATE_NOOP("DescribedTexts", "Data I Komunii jest wcześniejsza niż data urodzenia (")},
      {"Brakująca lub zbyt krótka treść intencji mszalnej", QT_TRANSLATE_NOOP("DescribedTexts", "Brakująca lub zbyt krótka treść intencji mszalnej")},
      {"Standaryzacja wielkości liter w danych zamawiającego", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja wielkości liter w danych zamawiającego")},
      {"Ujemna wartość stypendium mszalnego", QT_TRANSLATE_NOOP("DescribedTexts", "Ujemna wartość stypendium mszalnego")},
      {"Standaryzacja formatu godziny do formatu GG:MM", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja formatu godziny do formatu GG:MM")},
      {"Ujemna wartość ofiary", QT_TRANSLATE_NOOP("DescribedTexts", "Ujemna wartość ofiary")},
      {"Standaryzacja wielkości liter w nazwisku darczyńcy", QT_TRANSLATE_NOOP("DescribedTexts", "Standaryzacja wielkości liter w nazwisku darczyńcy")},
      {"Akt Chrztu #", QT_TRANSLATE_NOOP("DescribedTexts", "Akt Chrztu #")},
      {"Akt Ślubu #", QT_TRANSLATE_NOOP("DescribedTexts", "Akt Ślubu #")},
      {"Akt Zgonu #", QT_TRANSLATE_NOOP("DescribedTexts", "Akt Zgonu #")},
      {"Akt Bierzmowania #", QT_TRANSLATE_NOOP("DescribedTexts", "Akt Bierzmowania #")},
      {"I Komunia Święta (", QT_TRANSLATE_NOOP("DescribedTexts", "I Komunia Święta (")},
      {"Intencja mszalna (", QT_TRANSLATE_NOOP("DescribedTexts", "Intencja mszalna (")},
      {"Rodzina (ID: ", QT_TRANSLATE_NOOP("DescribedTexts", "Rodzina (ID:")},
  };
  // Filled and sorted once like the hash above, but kept as a vector, because the replacement loop
  // depends on the order and a hash has none.
  static const std::vector<std::pair<QString, QString>> phrases = [] {
    std::vector<std::pair<QString, QString>> out;
    out.reserve(std::size(phraseTexts));
    // Decoding comes before sorting, so the lengths compared are in UTF-16 units and not in UTF-8
    // bytes: ą counts as one, not two.
    for (const auto &[phrase, described] : phraseTexts) out.emplace_back(QString::fromUtf8(phrase), QString::fromUtf8(described));
    // Longest first matters where one phrase begins another. If "Korekta wielkości liter w
    // nazwisku" were replaced before "Korekta wielkości liter w nazwisku dziecka", the longer one
    // would no longer be found and "dziecka" would stay Polish. Phrases of equal length may end up
    // in either order, which does no harm, since neither can contain the other. The comparison
    // must remain strict, as std::sort requires.
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return out;
  }();
  // This needs the entire text to be equal to a key, and it comes before the language test, so
  // whole texts go through pickDescribed in Polish too. "Data chrztu" ends here, while a sentence
  // starting with those words goes on to the phrases.
  if (const auto it = whole.constFind(text); it != whole.cend()) return pickDescribed(*it);
  // The phrases are already Polish sources, so in Polish the text is returned as it came and the
  // loop is saved.
  if (l10n().localeName() == QLatin1String("pl")) return text;
  // The replacements accumulate in this copy, so one text can hold several phrases. In "Wykryto
  // zduplikowany numer aktu #15/2024 (powiązany z wcześniejszym aktem dla: ", the second phrase
  // has 39 characters and is replaced first, the opening one with 33 later, and the number between
  // them is untouched.
  QString shown = text;
  // A phrase's text in the catalogues has no spaces at its ends: the phrase's own stay around it.
  for (const auto &[phrase, described] : phrases) {
    // Replacing an absent phrase would change nothing, but this skips the trimming and the
    // translation for the phrases that do not occur.
    if (!shown.contains(phrase)) continue;
    // Counts the spaces before the phrase's first visible character. The subtraction is evaluated
    // before the comparison: a phrase that trimming does not shorten has lead 0, otherwise the
    // position of the trimmed part is the number of leading spaces.
    const qsizetype lead = phrase.size() - QStringView(phrase).trimmed().size() == 0
                               ? 0
                               : phrase.indexOf(QStringView(phrase).trimmed());
    // What is left after the leading spaces and the visible part is the trailing space. "Rodzina
    // (ID: " has 13 characters, 12 when trimmed, so lead is 0 and trail is 1. The phrase about an
    // earlier act, with a space at both ends, has 39 and 37, so both are 1.
    const qsizetype trail = phrase.size() - lead - QStringView(phrase).trimmed().size();
    // Replaces each occurrence of the phrase and puts its own outer spaces back around the
    // translation. Without them the translated words would run into the name or number beside
    // them.
    shown.replace(phrase, phrase.left(lead) + pickDescribed(described) + phrase.right(trail));
  }
  // Names, numbers and wording not in the tables come through as they were, so a text with no
  // known phrase is returned unchanged.
  return shown;
}

}  // namespace sarvel

#include "features/data_quality/presentation/widgets/data_quality_texts.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "core/registers/register_field_roles.h"
#include "core/widgets/app_icons.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

QString categoryLabel(DataQualityIssueCategory category) {
  using C = DataQualityIssueCategory;
  switch (category) {
    case C::textFormatting: return tr4("Format tekstu i literówki", "Text format and typos", "Format du texte et coquilles", "Formato del testo e refusi");
    case C::addressAndPostal: return tr4("Adresy i kody pocztowe", "Addresses and postal codes", "Adresses et codes postaux", "Indirizzi e codici postali");
    case C::contactAndPhone: return tr4("Numery kontaktowe", "Contact numbers", "Numéros de contact", "Numeri di contatto");
    case C::missingRequired: return tr4("Brakujące dane w księgach", "Missing register data", "Données manquantes des registres", "Dati mancanti nei registri");
    case C::duplicateCandidate: return tr4("Podejrzenia duplikatów", "Suspected duplicates", "Doublons présumés", "Sospetti duplicati");
    case C::chronologicalMismatch: return tr4("Niezgodności chronologiczne dat", "Date inconsistencies", "Incohérences de dates", "Incoerenze cronologiche delle date");
    case C::financialAnomaly: return tr4("Stypendia i finanse", "Stipends and finances", "Honoraires et finances", "Offerte e finanze");
    case C::canonicalAnnotations: return tr4("Adnotacje kanoniczne i metrykalne", "Canonical and register annotations", "Annotations canoniques et de registre", "Annotazioni canoniche e di registro");
  }
  return {};
}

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
    case C::canonicalAnnotations: return AppIcon::menuBook;
  }
  return WidgetIcon::info;
}

QString targetTypeName(DataQualityTargetType type) {
  using T = DataQualityTargetType;
  switch (type) {
    case T::family: return tr4("Kartoteka Rodziny", "Family record", "Fiche de la famille", "Scheda della famiglia");
    case T::familyMember: return tr4("Kartoteka Parafianina", "Parishioner record", "Fiche du paroissien", "Scheda del parrocchiano");
    case T::baptism: return tr4("Księga Chrztów", "Baptism register", "Registre des baptêmes", "Registro dei battesimi");
    case T::marriage: return tr4("Księga Małżeństw", "Marriage register", "Registre des mariages", "Registro dei matrimoni");
    case T::funeral: return tr4("Księga Zmarłych", "Register of the deceased", "Registre des défunts", "Registro dei defunti");
    case T::confirmation: return tr4("Księga Bierzmowanych", "Confirmation register", "Registre des confirmations", "Registro delle cresime");
    case T::firstCommunion: return tr4("Księga I Komunii Świętej", "First Communion register", "Registre de la première communion", "Registro della Prima Comunione");
    case T::intention: return tr4("Księga Intencji Mszalnych", "Mass intentions book", "Livre des intentions de messe", "Libro delle intenzioni");
    case T::offering: return tr4("Kasa i Ofiary", "Cash and offerings", "Caisse et offrandes", "Cassa e offerte");
  }
  return {};
}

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

QColor targetTypeColor(DataQualityTargetType type) {
  using T = DataQualityTargetType;
  switch (type) {
    case T::family: return QColor(0x3B82F6);
    case T::familyMember: return QColor(0x8B5CF6);
    case T::baptism: return QColor(0x00BCD4);
    case T::marriage: return QColor(0xFF4081);
    case T::funeral: return QColor(0x607D8B);
    case T::confirmation: return QColor(0xFF5722);
    case T::firstCommunion: return QColor(0xFF8F00);
    case T::intention: return QColor(0x3F51B5);
    case T::offering: return QColor(0x009688);
  }
  return QColor(0x334155);
}

ManualEntryHelp manualEntryHelp(const QString &key) {
  // The funeral's columns by their roles in its description.
  const auto funeralColumn = [](registers::FieldRole role) { return registers::roleColumn(FuneralKind::fields(), role); };
  auto list = [](std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *i : items) out << QString::fromUtf8(i);
    return out;
  };
  if (key == QLatin1String("priest_entries"))
    return {tr4("Wpisz adnotację kanoniczną (bierzmowanie, ślub, święcenia, śluby zakonne)", "Enter the canonical annotation (confirmation, marriage, ordination, religious vows)", "Saisissez l'annotation canonique (confirmation, mariage, ordination, vœux religieux)", "Inserisci l'annotazione canonica (cresima, matrimonio, ordinazione, voti religiosi)"),
            list({"Bierzmowanie: Parafia Św. Krzyża, data 15.05.2023, świadek Jan Nowak",
                  "Ślub: Parafia Wniebowzięcia NMP, data 20.08.2022, współmałżonek Anna Kowalska",
                  "Święcenia kapłańskie: Diecezja Warszawska, data 28.05.2022",
                  "Śluby wieczyste: Zgromadzenie Księży Marianów, data 08.09.2021",
                  "Wystąpienie z Kościoła: Akt notarialny Kurii Metropolitalnej"})};
  if (key == QLatin1String("priest_notes"))
    return {tr4("Wpisz zawiadomienie do parafii chrztu lub dyspensę kurii", "Enter the notice to the parish of baptism or the curia's dispensation", "Saisissez l'avis à la paroisse du baptême ou la dispense de la curie", "Inserisci l'avviso alla parrocchia di battesimo o la dispensa della curia"),
            list({"Wysłano zawiadomienie do parafii chrztu", "Potwierdzono odbiór przez parafię chrztu",
                  "Zawiadomienie doręczono osobiście do kancelarii",
                  "Dyspensa Kurii Diecezjalnej od zapowiedzi przedślubnych"})};
  if (key == QLatin1String("sacraments_received"))
    return {tr4("Wpisz zaopatrzenie sakramentami świętymi", "Enter the sacraments received", "Saisissez les sacrements reçus", "Inserisci i sacramenti ricevuti"),
            list({"Zaopatrzony św. Sakramentami (Spowiedź, Wiatyk, Namaszczenie Chorych)",
                  "Zaopatrzony Sakramentem Chorych", "Nie zaopatrzony (zgon nagły)",
                  "Nie zaopatrzony z przyczyn niezależnych"})};
  if (key == QLatin1String("birth_certificate_number"))
    return {tr4("np. 142/2024 lub USC/WAR/01/2024", "e.g. 142/2024 or USC/WAR/01/2024", "p. ex. 142/2024 ou USC/WAR/01/2024", "ad es. 142/2024 o USC/WAR/01/2024"), list({"Brak adnotacji USC", "W toku uzupełniania", "USC/"})};
  if (key == QLatin1String("certificate_number") || key == funeralColumn(registers::FieldRole::ActNumber))
    return {tr4("np. 15/2024", "e.g. 15/2024", "p. ex. 15/2024", "ad es. 15/2024"), {}};
  if (key == funeralColumn(registers::FieldRole::Place))
    return {tr4("np. Cmentarz Parafialny, sektor B, grób 12", "e.g. parish cemetery, section B, grave 12", "p. ex. cimetière paroissial, secteur B, tombe 12", "ad es. cimitero parrocchiale, settore B, tomba 12"),
            list({"Cmentarz Parafialny", "Cmentarz Komunalny", "Grobowiec Rodzinny", "Kolumbarium"})};
  if (key == QLatin1String("priest_last_name") || key == QLatin1String("priest_first_name") ||
      key == funeralColumn(registers::FieldRole::Minister))
    return {tr4("Wpisz nazwisko lub godność szafarza", "Enter the minister's name or title", "Saisissez le nom ou le titre du ministre", "Inserisci il nome o il titolo del ministro"), list({"ks. Proboszcz", "ks. Wikariusz", "ks. Dziekan"})};
  if (key == QLatin1String("godfather_first_name") || key == QLatin1String("godmother_first_name"))
    return {tr4("Wpisz dane chrzestnego / chrzestnej", "Enter the godparent's details", "Saisissez les données du parrain / de la marraine", "Inserisci i dati del padrino / della madrina"), list({"Brak (dyspensa biskupa)", "Zastępca chrzestnego"})};
  if (key == QLatin1String("contact_info")) return {tr4("np. +48501234567", "e.g. +48501234567", "p. ex. +48501234567", "ad es. +48501234567"), list({"+48", "Brak telefonu"})};
  if (key == QLatin1String("stipend"))
    return {tr4("np. 100.00", "e.g. 100.00", "p. ex. 100.00", "ad es. 100.00"), list({"50.00", "100.00", "150.00", "200.00"})};
  if (key.startsWith(QLatin1String("duplicate_")))
    return {tr4("np. 15/2024 (nowy unikalny numer) lub potwierdź usunięcie", "e.g. 15/2024 (a new unique number) or confirm the deletion", "p. ex. 15/2024 (nouveau numéro unique) ou confirmez la suppression", "ad es. 15/2024 (nuovo numero univoco) o conferma l'eliminazione"),
            list({"Usunięcie zduplikowanego aktu"})};
  // Date findings take a date; the service refuses anything else.
  if (key == QLatin1String("baptism_date") || key == QLatin1String("date_of_marriage") ||
      key == funeralColumn(registers::FieldRole::MainDate) || key == QLatin1String("communion_date"))
    return {tr4("np. 24.12.2024", "e.g. 24.12.2024", "p. ex. 24.12.2024", "ad es. 24.12.2024"), {}};
  return {tr4("Wprowadź poprawną wartość", "Enter a valid value", "Saisissez une valeur valide", "Inserisci un valore valido"), {}};
}

bool manualEntryIsMultiline(const DataQualityIssue &issue) {
  return issue.category == DataQualityIssueCategory::canonicalAnnotations || issue.fieldKey.contains(QLatin1String("notes")) ||
         issue.fieldKey.contains(QLatin1String("entries")) || issue.fieldKey == QLatin1String("sacraments_received");
}

QString dataQualityShown(const QString &text) {
  // The scan runs on the database worker and writes its findings in Polish;
  // they are put in the interface language here, on the interface thread.
  // Whole texts (labels, markers) first, then the fixed phrases around names
  // and numbers, longest first. Each value is "pl|en|fr|it".
  // UTF-8 tables made into strings by one loop each, not an object per literal.
  static constexpr std::pair<const char *, const char *> wholeTexts[] = {
      {"Miejscowość", "Miejscowość|Town|Localité|Località"},
      {"Kod pocztowy", "Kod pocztowy|Postcode|Code postal|CAP"},
      {"Ulica", "Ulica|Street|Rue|Via"},
      {"Nazwisko rodziny", "Nazwisko rodziny|Family surname|Nom de la famille|Cognome della famiglia"},
      {"Imię parafianina", "Imię parafianina|Parishioner's first name|Prénom du paroissien|Nome del parrocchiano"},
      {"Nazwisko parafianina", "Nazwisko parafianina|Parishioner's surname|Nom du paroissien|Cognome del parrocchiano"},
      {"Numer telefonu", "Numer telefonu|Phone number|Numéro de téléphone|Numero di telefono"},
      {"Duplikat kartoteki", "Duplikat kartoteki|Duplicate record|Fiche en double|Scheda duplicata"},
      {"Duplikat aktu chrztu", "Duplikat aktu chrztu|Duplicate baptism act|Acte de baptême en double|Atto di battesimo duplicato"},
      {"Numer aktu USC", "Numer aktu USC|Civil registry act number|Numéro d'acte d'état civil|Numero di atto dello stato civile"},
      {"Miejsce urodzenia", "Miejsce urodzenia|Place of birth|Lieu de naissance|Luogo di nascita"},
      {"Imię ochrzczonego", "Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato"},
      {"Nazwisko ochrzczonego", "Nazwisko ochrzczonego|Surname of the baptised|Nom du baptisé|Cognome del battezzato"},
      {"Data chrztu", "Data chrztu|Baptism date|Date du baptême|Data del battesimo"},
      {"Nazwisko szafarza", "Nazwisko szafarza|Minister's surname|Nom du ministre|Cognome del ministro"},
      {"Adnotacja kanoniczna chrztu", "Adnotacja kanoniczna chrztu|Canonical annotation of the baptism|Annotation canonique du baptême|Annotazione canonica del battesimo"},
      {"Duplikat aktu ślubu", "Duplikat aktu ślubu|Duplicate marriage act|Acte de mariage en double|Atto di matrimonio duplicato"},
      {"Numer aktu ślubu", "Numer aktu ślubu|Marriage act number|Numéro d'acte de mariage|Numero di atto di matrimonio"},
      {"Nazwisko męża", "Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo"},
      {"Nazwisko żony", "Nazwisko żony|Wife's surname|Nom de l'épouse|Cognome della sposa"},
      {"Data ślubu", "Data ślubu|Wedding date|Date du mariage|Data del matrimonio"},
      {"Duplikat aktu zgonu", "Duplikat aktu zgonu|Duplicate death act|Acte de décès en double|Atto di morte duplicato"},
      {"Miejsce pochówku", "Miejsce pochówku|Place of burial|Lieu d'inhumation|Luogo di sepoltura"},
      {"Imię zmarłego", "Imię zmarłego|First name of the deceased|Prénom du défunt|Nome del defunto"},
      {"Nazwisko zmarłego", "Nazwisko zmarłego|Surname of the deceased|Nom du défunt|Cognome del defunto"},
      {"Data pogrzebu", "Data pogrzebu|Funeral date|Date des obsèques|Data del funerale"},
      {"Duplikat aktu bierzmowania", "Duplikat aktu bierzmowania|Duplicate confirmation act|Acte de confirmation en double|Atto di cresima duplicato"},
      {"Imię z bierzmowania", "Imię z bierzmowania|Confirmation name|Nom de confirmation|Nome di cresima"},
      {"Imię bierzmowanego", "Imię bierzmowanego|First name of the confirmed|Prénom du confirmé|Nome del cresimato"},
      {"Nazwisko bierzmowanego", "Nazwisko bierzmowanego|Surname of the confirmed|Nom du confirmé|Cognome del cresimato"},
      {"Duplikat aktu I Komunii", "Duplikat aktu I Komunii|Duplicate First Communion entry|Inscription de première communion en double|Iscrizione di Prima Comunione duplicata"},
      {"Imię dziecka", "Imię dziecka|Child's first name|Prénom de l'enfant|Nome del bambino"},
      {"Nazwisko dziecka", "Nazwisko dziecka|Child's surname|Nom de l'enfant|Cognome del bambino"},
      {"Szafarz sakramentu", "Szafarz sakramentu|Minister of the sacrament|Ministre du sacrement|Ministro del sacramento"},
      {"Nazwa szkoły", "Nazwa szkoły|School name|Nom de l'école|Nome della scuola"},
      {"Imię ojca", "Imię ojca|Father's first name|Prénom du père|Nome del padre"},
      {"Imię matki", "Imię matki|Mother's first name|Prénom de la mère|Nome della madre"},
      {"Data I Komunii", "Data I Komunii|First Communion date|Date de la première communion|Data della Prima Comunione"},
      {"Treść intencji", "Treść intencji|Intention text|Texte de l'intention|Testo dell'intenzione"},
      {"Zamawiający", "Zamawiający|Requested by|Demandeur|Richiedente"},
      {"Kwota stypendium", "Kwota stypendium|Stipend amount|Montant des honoraires|Importo dell'offerta"},
      {"Godzina mszy", "Godzina mszy|Mass time|Heure de la messe|Ora della messa"},
      {"Kwota ofiary", "Kwota ofiary|Offering amount|Montant de l'offrande|Importo dell'offerta"},
      {"Darczyńca", "Darczyńca|Donor|Donateur|Donatore"},
      {"[Wymaga uzupełnienia]", "[Wymaga uzupełnienia]|[Needs completing]|[À compléter]|[Da completare]"},
      {"[Weryfikacja daty]", "[Weryfikacja daty]|[Check the date]|[Vérifier la date]|[Verifica la data]"},
      {"[Wymaga poprawy]", "[Wymaga poprawy]|[Needs correcting]|[À corriger]|[Da correggere]"},
      {"[Wymaga weryfikacji]", "[Wymaga weryfikacji]|[Needs checking]|[À vérifier]|[Da verificare]"},
      {"Usunięcie zduplikowanego aktu", "Usunięcie zduplikowanego aktu|Delete the duplicate act|Suppression de l'acte en double|Eliminazione dell'atto duplicato"},
      {"Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.", "Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.|Enter the date as DD.MM.YYYY, e.g. 24.12.2024.|Saisissez la date au format JJ.MM.AAAA, p. ex. 24.12.2024.|Inserisci la data come GG.MM.AAAA, ad es. 24.12.2024."},
      {"Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.", "Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.|This item cannot be fixed with a typed value; correct the entry directly in the register or the records.|Cet élément ne peut pas être corrigé par une valeur saisie ; corrigez l'inscription directement dans le registre ou le fichier.|Questa voce non si può correggere con un valore digitato; correggi l'iscrizione direttamente nel registro o nell'archivio."},
  };
  static const QHash<QString, QString> whole = [] {
    QHash<QString, QString> out;
    for (const auto &[key, described] : wholeTexts) out.insert(QString::fromUtf8(key), QString::fromUtf8(described));
    return out;
  }();
  static constexpr std::pair<const char *, const char *> phraseTexts[] = {
      {"Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta", "Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta|Correct the spelling, capitals or Polish letters of the town name|Corriger l'orthographe, les majuscules ou les lettres polonaises du nom de la ville|Correggi grafia, maiuscole o lettere polacche del nome della città"},
      {"Standaryzacja formatu kodu pocztowego do formatu XX-XXX", "Standaryzacja formatu kodu pocztowego do formatu XX-XXX|Put the postcode in the XX-XXX form|Normaliser le code postal au format XX-XXX|Uniforma il CAP al formato XX-XXX"},
      {"Standaryzacja wielkości liter i prefiksu nazwy ulicy", "Standaryzacja wielkości liter i prefiksu nazwy ulicy|Standardise the capitals and prefix of the street name|Normaliser les majuscules et le préfixe du nom de rue|Uniforma maiuscole e prefisso del nome della via"},
      {"Korekta wielkości liter w nazwisku rodziny", "Korekta wielkości liter w nazwisku rodziny|Correct the capitals of the family surname|Corriger les majuscules du nom de la famille|Correggi le maiuscole del cognome della famiglia"},
      {"Korekta wielkości liter w imieniu dziecka", "Korekta wielkości liter w imieniu dziecka|Correct the capitals of the child's first name|Corriger les majuscules du prénom de l'enfant|Correggi le maiuscole del nome del bambino"},
      {"Korekta wielkości liter w nazwisku dziecka", "Korekta wielkości liter w nazwisku dziecka|Correct the capitals of the child's surname|Corriger les majuscules du nom de l'enfant|Correggi le maiuscole del cognome del bambino"},
      {"Korekta wielkości liter w imieniu", "Korekta wielkości liter w imieniu|Correct the capitals of the first name|Corriger les majuscules du prénom|Correggi le maiuscole del nome"},
      {"Korekta wielkości liter w nazwisku", "Korekta wielkości liter w nazwisku|Correct the capitals of the surname|Corriger les majuscules du nom|Correggi le maiuscole del cognome"},
      {"Normalizacja numeru komórkowego do formatu +48XXXXXXXXX", "Normalizacja numeru komórkowego do formatu +48XXXXXXXXX|Put the mobile number in the +48XXXXXXXXX form|Normaliser le numéro de portable au format +48XXXXXXXXX|Uniforma il numero di cellulare al formato +48XXXXXXXXX"},
      {"Weryfikacja scalenia z: ", "Weryfikacja scalenia z: |Check merging with: |Vérifier la fusion avec : |Verifica l'unione con: "},
      {"Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece", "Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece|A surname that sounds alike and the same first name were found in the records|Un nom à la prononciation proche et un prénom identique ont été trouvés dans le fichier|Trovati nell'archivio un cognome dal suono simile e lo stesso nome"},
      {" (powiązany z wcześniejszym wpisem dla: ", " (powiązany z wcześniejszym wpisem dla: | (linked to an earlier entry for: | (lié à une inscription antérieure pour : | (collegato a un'iscrizione precedente per: "},
      {" (powiązany z wcześniejszym aktem dla: ", " (powiązany z wcześniejszym aktem dla: | (linked to an earlier act for: | (lié à un acte antérieur pour : | (collegato a un atto precedente per: "},
      {", powiązany z wpisem #", ", powiązany z wpisem #|, linked to entry #|, lié à l'inscription n° |, collegato all'iscrizione n. "},
      {", powiązany z aktem #", ", powiązany z aktem #|, linked to act #|, lié à l'acte n° |, collegato all'atto n. "},
      {"Wykryto zduplikowany numer aktu #", "Wykryto zduplikowany numer aktu #|Duplicate act number #|Numéro d'acte en double n° |Numero di atto duplicato n. "},
      {"Wykryto zduplikowany akt dla tej samej osoby zmarłej (", "Wykryto zduplikowany akt dla tej samej osoby zmarłej (|A duplicate act for the same deceased person was found (|Un acte en double pour le même défunt a été trouvé (|Trovato un atto duplicato per lo stesso defunto ("},
      {"Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (", "Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (|A duplicate act for the same confirmed person was found (|Un acte en double pour la même personne confirmée a été trouvé (|Trovato un atto duplicato per la stessa persona cresimata ("},
      {"Wykryto zduplikowany akt dla tej samej osoby (", "Wykryto zduplikowany akt dla tej samej osoby (|A duplicate act for the same person was found (|Un acte en double pour la même personne a été trouvé (|Trovato un atto duplicato per la stessa persona ("},
      {"Wykryto zduplikowany akt dla tych samych małżonków (", "Wykryto zduplikowany akt dla tych samych małżonków (|A duplicate act for the same spouses was found (|Un acte en double pour les mêmes époux a été trouvé (|Trovato un atto duplicato per gli stessi coniugi ("},
      {"Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (", "Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (|A duplicate First Communion entry for the same child was found (|Une inscription de première communion en double pour le même enfant a été trouvée (|Trovata un'iscrizione di Prima Comunione duplicata per lo stesso bambino ("},
      {"Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego", "Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego|The civil registry birth act number is missing|Le numéro d'acte de naissance de l'état civil manque|Manca il numero dell'atto di nascita dello stato civile"},
      {"Standaryzacja pisowni i polskich znaków w nazwie miasta", "Standaryzacja pisowni i polskich znaków w nazwie miasta|Standardise the spelling and Polish letters of the town name|Normaliser l'orthographe et les lettres polonaises du nom de la ville|Uniforma grafia e lettere polacche del nome della città"},
      {"Data chrztu jest wcześniejsza niż data urodzenia dziecka (", "Data chrztu jest wcześniejsza niż data urodzenia dziecka (|The baptism date is before the child's date of birth (|La date du baptême précède la date de naissance de l'enfant (|La data del battesimo è precedente alla data di nascita del bambino ("},
      {"Wpisana data chrztu znajduje się w przyszłości", "Wpisana data chrztu znajduje się w przyszłości|The baptism date is in the future|La date du baptême est dans le futur|La data del battesimo è nel futuro"},
      {"Korekta pisowni nazwiska kapłana udzielającego chrztu", "Korekta pisowni nazwiska kapłana udzielającego chrztu|Correct the spelling of the baptising priest's surname|Corriger l'orthographe du nom du prêtre qui a baptisé|Correggi la grafia del cognome del sacerdote che ha battezzato"},
      {"Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)", "Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)|Check the margin annotation (confirmation, marriage or single state for a person over 14)|Vérifier l'annotation marginale (confirmation, mariage ou célibat pour une personne de plus de 14 ans)|Verifica l'annotazione a margine (cresima, matrimonio o stato libero per una persona oltre i 14 anni)"},
      {"Brakujący numer aktu ślubu w księdze metrykalnej", "Brakujący numer aktu ślubu w księdze metrykalnej|The marriage act number is missing in the register|Le numéro d'acte de mariage manque dans le registre|Manca il numero dell'atto di matrimonio nel registro"},
      {"Data zawarcia małżeństwa znajduje się w przyszłości", "Data zawarcia małżeństwa znajduje się w przyszłości|The wedding date is in the future|La date du mariage est dans le futur|La data del matrimonio è nel futuro"},
      {"Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych", "Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych|No cemetery or place of burial in the register of the deceased|Aucun cimetière ni lieu d'inhumation dans le registre des défunts|Nessun cimitero o luogo di sepoltura nel registro dei defunti"},
      {"Data pogrzebu jest wcześniejsza niż data zgonu (", "Data pogrzebu jest wcześniejsza niż data zgonu (|The funeral date is before the date of death (|La date des obsèques précède la date du décès (|La data del funerale è precedente alla data della morte ("},
      {"Brak wpisanego imienia patrona bierzmowania", "Brak wpisanego imienia patrona bierzmowania|The confirmation name is missing|Le nom de confirmation manque|Manca il nome di cresima"},
      {"Standaryzacja imienia i nazwiska szafarza", "Standaryzacja imienia i nazwiska szafarza|Standardise the minister's name|Normaliser le nom du ministre|Uniforma il nome del ministro"},
      {"Standaryzacja wielkości liter w nazwie szkoły", "Standaryzacja wielkości liter w nazwie szkoły|Standardise the capitals of the school name|Normaliser les majuscules du nom de l'école|Uniforma le maiuscole del nome della scuola"},
      {"Standaryzacja imienia ojca", "Standaryzacja imienia ojca|Standardise the father's first name|Normaliser le prénom du père|Uniforma il nome del padre"},
      {"Standaryzacja imienia matki", "Standaryzacja imienia matki|Standardise the mother's first name|Normaliser le prénom de la mère|Uniforma il nome della madre"},
      {"Data I Komunii jest wcześniejsza niż data urodzenia (", "Data I Komunii jest wcześniejsza niż data urodzenia (|The First Communion date is before the date of birth (|La date de la première communion précède la date de naissance (|La data della Prima Comunione è precedente alla data di nascita ("},
      {"Brakująca lub zbyt krótka treść intencji mszalnej", "Brakująca lub zbyt krótka treść intencji mszalnej|The Mass intention text is missing or too short|Le texte de l'intention de messe manque ou est trop court|Il testo dell'intenzione di messa manca o è troppo breve"},
      {"Standaryzacja wielkości liter w danych zamawiającego", "Standaryzacja wielkości liter w danych zamawiającego|Standardise the capitals of the requester's details|Normaliser les majuscules des données du demandeur|Uniforma le maiuscole dei dati del richiedente"},
      {"Ujemna wartość stypendium mszalnego", "Ujemna wartość stypendium mszalnego|Negative Mass stipend|Honoraires de messe négatifs|Offerta per la messa negativa"},
      {"Standaryzacja formatu godziny do formatu GG:MM", "Standaryzacja formatu godziny do formatu GG:MM|Put the time in the HH:MM form|Normaliser l'heure au format HH:MM|Uniforma l'ora al formato HH:MM"},
      {"Ujemna wartość ofiary", "Ujemna wartość ofiary|Negative offering|Offrande négative|Offerta negativa"},
      {"Standaryzacja wielkości liter w nazwisku darczyńcy", "Standaryzacja wielkości liter w nazwisku darczyńcy|Standardise the capitals of the donor's surname|Normaliser les majuscules du nom du donateur|Uniforma le maiuscole del cognome del donatore"},
      {"Akt Chrztu #", "Akt Chrztu #|Baptism act #|Acte de baptême n° |Atto di battesimo n. "},
      {"Akt Ślubu #", "Akt Ślubu #|Marriage act #|Acte de mariage n° |Atto di matrimonio n. "},
      {"Akt Zgonu #", "Akt Zgonu #|Death act #|Acte de décès n° |Atto di morte n. "},
      {"Akt Bierzmowania #", "Akt Bierzmowania #|Confirmation act #|Acte de confirmation n° |Atto di cresima n. "},
      {"I Komunia Święta (", "I Komunia Święta (|First Communion (|Première communion (|Prima Comunione ("},
      {"Intencja mszalna (", "Intencja mszalna (|Mass intention (|Intention de messe (|Intenzione di messa ("},
      {"Rodzina (ID: ", "Rodzina (ID: |Family (ID: |Famille (ID : |Famiglia (ID: "},
  };
  static const std::vector<std::pair<QString, QString>> phrases = [] {
    std::vector<std::pair<QString, QString>> out;
    out.reserve(std::size(phraseTexts));
    for (const auto &[phrase, described] : phraseTexts) out.emplace_back(QString::fromUtf8(phrase), QString::fromUtf8(described));
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return out;
  }();
  if (const auto it = whole.constFind(text); it != whole.cend()) return pickDescribed(*it);
  if (l10n().localeName() == QLatin1String("pl")) return text;
  QString shown = text;
  for (const auto &[phrase, described] : phrases)
    if (shown.contains(phrase)) shown.replace(phrase, pickDescribed(described));
  return shown;
}

}  // namespace sarvel

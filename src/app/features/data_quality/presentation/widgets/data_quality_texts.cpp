#include "features/data_quality/presentation/widgets/data_quality_texts.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "core/registers/register_field_roles.h"
#include "core/ui/app_icons.h"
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
  static const QHash<QString, QString> whole = {
      {QStringLiteral("Miejscowość"), QStringLiteral("Miejscowość|Town|Localité|Località")},
      {QStringLiteral("Kod pocztowy"), QStringLiteral("Kod pocztowy|Postcode|Code postal|CAP")},
      {QStringLiteral("Ulica"), QStringLiteral("Ulica|Street|Rue|Via")},
      {QStringLiteral("Nazwisko rodziny"), QStringLiteral("Nazwisko rodziny|Family surname|Nom de la famille|Cognome della famiglia")},
      {QStringLiteral("Imię parafianina"), QStringLiteral("Imię parafianina|Parishioner's first name|Prénom du paroissien|Nome del parrocchiano")},
      {QStringLiteral("Nazwisko parafianina"), QStringLiteral("Nazwisko parafianina|Parishioner's surname|Nom du paroissien|Cognome del parrocchiano")},
      {QStringLiteral("Numer telefonu"), QStringLiteral("Numer telefonu|Phone number|Numéro de téléphone|Numero di telefono")},
      {QStringLiteral("Duplikat kartoteki"), QStringLiteral("Duplikat kartoteki|Duplicate record|Fiche en double|Scheda duplicata")},
      {QStringLiteral("Duplikat aktu chrztu"), QStringLiteral("Duplikat aktu chrztu|Duplicate baptism act|Acte de baptême en double|Atto di battesimo duplicato")},
      {QStringLiteral("Numer aktu USC"), QStringLiteral("Numer aktu USC|Civil registry act number|Numéro d'acte d'état civil|Numero di atto dello stato civile")},
      {QStringLiteral("Miejsce urodzenia"), QStringLiteral("Miejsce urodzenia|Place of birth|Lieu de naissance|Luogo di nascita")},
      {QStringLiteral("Imię ochrzczonego"), QStringLiteral("Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato")},
      {QStringLiteral("Nazwisko ochrzczonego"), QStringLiteral("Nazwisko ochrzczonego|Surname of the baptised|Nom du baptisé|Cognome del battezzato")},
      {QStringLiteral("Data chrztu"), QStringLiteral("Data chrztu|Baptism date|Date du baptême|Data del battesimo")},
      {QStringLiteral("Nazwisko szafarza"), QStringLiteral("Nazwisko szafarza|Minister's surname|Nom du ministre|Cognome del ministro")},
      {QStringLiteral("Adnotacja kanoniczna chrztu"), QStringLiteral("Adnotacja kanoniczna chrztu|Canonical annotation of the baptism|Annotation canonique du baptême|Annotazione canonica del battesimo")},
      {QStringLiteral("Duplikat aktu ślubu"), QStringLiteral("Duplikat aktu ślubu|Duplicate marriage act|Acte de mariage en double|Atto di matrimonio duplicato")},
      {QStringLiteral("Numer aktu ślubu"), QStringLiteral("Numer aktu ślubu|Marriage act number|Numéro d'acte de mariage|Numero di atto di matrimonio")},
      {QStringLiteral("Nazwisko męża"), QStringLiteral("Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo")},
      {QStringLiteral("Nazwisko żony"), QStringLiteral("Nazwisko żony|Wife's surname|Nom de l'épouse|Cognome della sposa")},
      {QStringLiteral("Data ślubu"), QStringLiteral("Data ślubu|Wedding date|Date du mariage|Data del matrimonio")},
      {QStringLiteral("Duplikat aktu zgonu"), QStringLiteral("Duplikat aktu zgonu|Duplicate death act|Acte de décès en double|Atto di morte duplicato")},
      {QStringLiteral("Miejsce pochówku"), QStringLiteral("Miejsce pochówku|Place of burial|Lieu d'inhumation|Luogo di sepoltura")},
      {QStringLiteral("Imię zmarłego"), QStringLiteral("Imię zmarłego|First name of the deceased|Prénom du défunt|Nome del defunto")},
      {QStringLiteral("Nazwisko zmarłego"), QStringLiteral("Nazwisko zmarłego|Surname of the deceased|Nom du défunt|Cognome del defunto")},
      {QStringLiteral("Data pogrzebu"), QStringLiteral("Data pogrzebu|Funeral date|Date des obsèques|Data del funerale")},
      {QStringLiteral("Duplikat aktu bierzmowania"), QStringLiteral("Duplikat aktu bierzmowania|Duplicate confirmation act|Acte de confirmation en double|Atto di cresima duplicato")},
      {QStringLiteral("Imię z bierzmowania"), QStringLiteral("Imię z bierzmowania|Confirmation name|Nom de confirmation|Nome di cresima")},
      {QStringLiteral("Imię bierzmowanego"), QStringLiteral("Imię bierzmowanego|First name of the confirmed|Prénom du confirmé|Nome del cresimato")},
      {QStringLiteral("Nazwisko bierzmowanego"), QStringLiteral("Nazwisko bierzmowanego|Surname of the confirmed|Nom du confirmé|Cognome del cresimato")},
      {QStringLiteral("Duplikat aktu I Komunii"), QStringLiteral("Duplikat aktu I Komunii|Duplicate First Communion entry|Inscription de première communion en double|Iscrizione di Prima Comunione duplicata")},
      {QStringLiteral("Imię dziecka"), QStringLiteral("Imię dziecka|Child's first name|Prénom de l'enfant|Nome del bambino")},
      {QStringLiteral("Nazwisko dziecka"), QStringLiteral("Nazwisko dziecka|Child's surname|Nom de l'enfant|Cognome del bambino")},
      {QStringLiteral("Szafarz sakramentu"), QStringLiteral("Szafarz sakramentu|Minister of the sacrament|Ministre du sacrement|Ministro del sacramento")},
      {QStringLiteral("Nazwa szkoły"), QStringLiteral("Nazwa szkoły|School name|Nom de l'école|Nome della scuola")},
      {QStringLiteral("Imię ojca"), QStringLiteral("Imię ojca|Father's first name|Prénom du père|Nome del padre")},
      {QStringLiteral("Imię matki"), QStringLiteral("Imię matki|Mother's first name|Prénom de la mère|Nome della madre")},
      {QStringLiteral("Data I Komunii"), QStringLiteral("Data I Komunii|First Communion date|Date de la première communion|Data della Prima Comunione")},
      {QStringLiteral("Treść intencji"), QStringLiteral("Treść intencji|Intention text|Texte de l'intention|Testo dell'intenzione")},
      {QStringLiteral("Zamawiający"), QStringLiteral("Zamawiający|Requested by|Demandeur|Richiedente")},
      {QStringLiteral("Kwota stypendium"), QStringLiteral("Kwota stypendium|Stipend amount|Montant des honoraires|Importo dell'offerta")},
      {QStringLiteral("Godzina mszy"), QStringLiteral("Godzina mszy|Mass time|Heure de la messe|Ora della messa")},
      {QStringLiteral("Kwota ofiary"), QStringLiteral("Kwota ofiary|Offering amount|Montant de l'offrande|Importo dell'offerta")},
      {QStringLiteral("Darczyńca"), QStringLiteral("Darczyńca|Donor|Donateur|Donatore")},
      {QStringLiteral("[Wymaga uzupełnienia]"), QStringLiteral("[Wymaga uzupełnienia]|[Needs completing]|[À compléter]|[Da completare]")},
      {QStringLiteral("[Weryfikacja daty]"), QStringLiteral("[Weryfikacja daty]|[Check the date]|[Vérifier la date]|[Verifica la data]")},
      {QStringLiteral("[Wymaga poprawy]"), QStringLiteral("[Wymaga poprawy]|[Needs correcting]|[À corriger]|[Da correggere]")},
      {QStringLiteral("[Wymaga weryfikacji]"), QStringLiteral("[Wymaga weryfikacji]|[Needs checking]|[À vérifier]|[Da verificare]")},
      {QStringLiteral("Usunięcie zduplikowanego aktu"), QStringLiteral("Usunięcie zduplikowanego aktu|Delete the duplicate act|Suppression de l'acte en double|Eliminazione dell'atto duplicato")},
      {QStringLiteral("Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024."), QStringLiteral("Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.|Enter the date as DD.MM.YYYY, e.g. 24.12.2024.|Saisissez la date au format JJ.MM.AAAA, p. ex. 24.12.2024.|Inserisci la data come GG.MM.AAAA, ad es. 24.12.2024.")},
      {QStringLiteral("Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece."), QStringLiteral("Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.|This item cannot be fixed with a typed value; correct the entry directly in the register or the records.|Cet élément ne peut pas être corrigé par une valeur saisie ; corrigez l'inscription directement dans le registre ou le fichier.|Questa voce non si può correggere con un valore digitato; correggi l'iscrizione direttamente nel registro o nell'archivio.")},
  };
  static const std::vector<std::pair<QString, QString>> phrases = [] {
    std::vector<std::pair<QString, QString>> out = {
        {QStringLiteral("Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta"), QStringLiteral("Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta|Correct the spelling, capitals or Polish letters of the town name|Corriger l'orthographe, les majuscules ou les lettres polonaises du nom de la ville|Correggi grafia, maiuscole o lettere polacche del nome della città")},
        {QStringLiteral("Standaryzacja formatu kodu pocztowego do formatu XX-XXX"), QStringLiteral("Standaryzacja formatu kodu pocztowego do formatu XX-XXX|Put the postcode in the XX-XXX form|Normaliser le code postal au format XX-XXX|Uniforma il CAP al formato XX-XXX")},
        {QStringLiteral("Standaryzacja wielkości liter i prefiksu nazwy ulicy"), QStringLiteral("Standaryzacja wielkości liter i prefiksu nazwy ulicy|Standardise the capitals and prefix of the street name|Normaliser les majuscules et le préfixe du nom de rue|Uniforma maiuscole e prefisso del nome della via")},
        {QStringLiteral("Korekta wielkości liter w nazwisku rodziny"), QStringLiteral("Korekta wielkości liter w nazwisku rodziny|Correct the capitals of the family surname|Corriger les majuscules du nom de la famille|Correggi le maiuscole del cognome della famiglia")},
        {QStringLiteral("Korekta wielkości liter w imieniu dziecka"), QStringLiteral("Korekta wielkości liter w imieniu dziecka|Correct the capitals of the child's first name|Corriger les majuscules du prénom de l'enfant|Correggi le maiuscole del nome del bambino")},
        {QStringLiteral("Korekta wielkości liter w nazwisku dziecka"), QStringLiteral("Korekta wielkości liter w nazwisku dziecka|Correct the capitals of the child's surname|Corriger les majuscules du nom de l'enfant|Correggi le maiuscole del cognome del bambino")},
        {QStringLiteral("Korekta wielkości liter w imieniu"), QStringLiteral("Korekta wielkości liter w imieniu|Correct the capitals of the first name|Corriger les majuscules du prénom|Correggi le maiuscole del nome")},
        {QStringLiteral("Korekta wielkości liter w nazwisku"), QStringLiteral("Korekta wielkości liter w nazwisku|Correct the capitals of the surname|Corriger les majuscules du nom|Correggi le maiuscole del cognome")},
        {QStringLiteral("Normalizacja numeru komórkowego do formatu +48XXXXXXXXX"), QStringLiteral("Normalizacja numeru komórkowego do formatu +48XXXXXXXXX|Put the mobile number in the +48XXXXXXXXX form|Normaliser le numéro de portable au format +48XXXXXXXXX|Uniforma il numero di cellulare al formato +48XXXXXXXXX")},
        {QStringLiteral("Weryfikacja scalenia z: "), QStringLiteral("Weryfikacja scalenia z: |Check merging with: |Vérifier la fusion avec : |Verifica l'unione con: ")},
        {QStringLiteral("Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece"), QStringLiteral("Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece|A surname that sounds alike and the same first name were found in the records|Un nom à la prononciation proche et un prénom identique ont été trouvés dans le fichier|Trovati nell'archivio un cognome dal suono simile e lo stesso nome")},
        {QStringLiteral(" (powiązany z wcześniejszym wpisem dla: "), QStringLiteral(" (powiązany z wcześniejszym wpisem dla: | (linked to an earlier entry for: | (lié à une inscription antérieure pour : | (collegato a un'iscrizione precedente per: ")},
        {QStringLiteral(" (powiązany z wcześniejszym aktem dla: "), QStringLiteral(" (powiązany z wcześniejszym aktem dla: | (linked to an earlier act for: | (lié à un acte antérieur pour : | (collegato a un atto precedente per: ")},
        {QStringLiteral(", powiązany z wpisem #"), QStringLiteral(", powiązany z wpisem #|, linked to entry #|, lié à l'inscription n° |, collegato all'iscrizione n. ")},
        {QStringLiteral(", powiązany z aktem #"), QStringLiteral(", powiązany z aktem #|, linked to act #|, lié à l'acte n° |, collegato all'atto n. ")},
        {QStringLiteral("Wykryto zduplikowany numer aktu #"), QStringLiteral("Wykryto zduplikowany numer aktu #|Duplicate act number #|Numéro d'acte en double n° |Numero di atto duplicato n. ")},
        {QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby zmarłej ("), QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby zmarłej (|A duplicate act for the same deceased person was found (|Un acte en double pour le même défunt a été trouvé (|Trovato un atto duplicato per lo stesso defunto (")},
        {QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby bierzmowanej ("), QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (|A duplicate act for the same confirmed person was found (|Un acte en double pour la même personne confirmée a été trouvé (|Trovato un atto duplicato per la stessa persona cresimata (")},
        {QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby ("), QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby (|A duplicate act for the same person was found (|Un acte en double pour la même personne a été trouvé (|Trovato un atto duplicato per la stessa persona (")},
        {QStringLiteral("Wykryto zduplikowany akt dla tych samych małżonków ("), QStringLiteral("Wykryto zduplikowany akt dla tych samych małżonków (|A duplicate act for the same spouses was found (|Un acte en double pour les mêmes époux a été trouvé (|Trovato un atto duplicato per gli stessi coniugi (")},
        {QStringLiteral("Wykryto zduplikowany wpis I Komunii dla tego samego dziecka ("), QStringLiteral("Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (|A duplicate First Communion entry for the same child was found (|Une inscription de première communion en double pour le même enfant a été trouvée (|Trovata un'iscrizione di Prima Comunione duplicata per lo stesso bambino (")},
        {QStringLiteral("Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego"), QStringLiteral("Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego|The civil registry birth act number is missing|Le numéro d'acte de naissance de l'état civil manque|Manca il numero dell'atto di nascita dello stato civile")},
        {QStringLiteral("Standaryzacja pisowni i polskich znaków w nazwie miasta"), QStringLiteral("Standaryzacja pisowni i polskich znaków w nazwie miasta|Standardise the spelling and Polish letters of the town name|Normaliser l'orthographe et les lettres polonaises du nom de la ville|Uniforma grafia e lettere polacche del nome della città")},
        {QStringLiteral("Data chrztu jest wcześniejsza niż data urodzenia dziecka ("), QStringLiteral("Data chrztu jest wcześniejsza niż data urodzenia dziecka (|The baptism date is before the child's date of birth (|La date du baptême précède la date de naissance de l'enfant (|La data del battesimo è precedente alla data di nascita del bambino (")},
        {QStringLiteral("Wpisana data chrztu znajduje się w przyszłości"), QStringLiteral("Wpisana data chrztu znajduje się w przyszłości|The baptism date is in the future|La date du baptême est dans le futur|La data del battesimo è nel futuro")},
        {QStringLiteral("Korekta pisowni nazwiska kapłana udzielającego chrztu"), QStringLiteral("Korekta pisowni nazwiska kapłana udzielającego chrztu|Correct the spelling of the baptising priest's surname|Corriger l'orthographe du nom du prêtre qui a baptisé|Correggi la grafia del cognome del sacerdote che ha battezzato")},
        {QStringLiteral("Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)"), QStringLiteral("Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)|Check the margin annotation (confirmation, marriage or single state for a person over 14)|Vérifier l'annotation marginale (confirmation, mariage ou célibat pour une personne de plus de 14 ans)|Verifica l'annotazione a margine (cresima, matrimonio o stato libero per una persona oltre i 14 anni)")},
        {QStringLiteral("Brakujący numer aktu ślubu w księdze metrykalnej"), QStringLiteral("Brakujący numer aktu ślubu w księdze metrykalnej|The marriage act number is missing in the register|Le numéro d'acte de mariage manque dans le registre|Manca il numero dell'atto di matrimonio nel registro")},
        {QStringLiteral("Data zawarcia małżeństwa znajduje się w przyszłości"), QStringLiteral("Data zawarcia małżeństwa znajduje się w przyszłości|The wedding date is in the future|La date du mariage est dans le futur|La data del matrimonio è nel futuro")},
        {QStringLiteral("Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych"), QStringLiteral("Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych|No cemetery or place of burial in the register of the deceased|Aucun cimetière ni lieu d'inhumation dans le registre des défunts|Nessun cimitero o luogo di sepoltura nel registro dei defunti")},
        {QStringLiteral("Data pogrzebu jest wcześniejsza niż data zgonu ("), QStringLiteral("Data pogrzebu jest wcześniejsza niż data zgonu (|The funeral date is before the date of death (|La date des obsèques précède la date du décès (|La data del funerale è precedente alla data della morte (")},
        {QStringLiteral("Brak wpisanego imienia patrona bierzmowania"), QStringLiteral("Brak wpisanego imienia patrona bierzmowania|The confirmation name is missing|Le nom de confirmation manque|Manca il nome di cresima")},
        {QStringLiteral("Standaryzacja imienia i nazwiska szafarza"), QStringLiteral("Standaryzacja imienia i nazwiska szafarza|Standardise the minister's name|Normaliser le nom du ministre|Uniforma il nome del ministro")},
        {QStringLiteral("Standaryzacja wielkości liter w nazwie szkoły"), QStringLiteral("Standaryzacja wielkości liter w nazwie szkoły|Standardise the capitals of the school name|Normaliser les majuscules du nom de l'école|Uniforma le maiuscole del nome della scuola")},
        {QStringLiteral("Standaryzacja imienia ojca"), QStringLiteral("Standaryzacja imienia ojca|Standardise the father's first name|Normaliser le prénom du père|Uniforma il nome del padre")},
        {QStringLiteral("Standaryzacja imienia matki"), QStringLiteral("Standaryzacja imienia matki|Standardise the mother's first name|Normaliser le prénom de la mère|Uniforma il nome della madre")},
        {QStringLiteral("Data I Komunii jest wcześniejsza niż data urodzenia ("), QStringLiteral("Data I Komunii jest wcześniejsza niż data urodzenia (|The First Communion date is before the date of birth (|La date de la première communion précède la date de naissance (|La data della Prima Comunione è precedente alla data di nascita (")},
        {QStringLiteral("Brakująca lub zbyt krótka treść intencji mszalnej"), QStringLiteral("Brakująca lub zbyt krótka treść intencji mszalnej|The Mass intention text is missing or too short|Le texte de l'intention de messe manque ou est trop court|Il testo dell'intenzione di messa manca o è troppo breve")},
        {QStringLiteral("Standaryzacja wielkości liter w danych zamawiającego"), QStringLiteral("Standaryzacja wielkości liter w danych zamawiającego|Standardise the capitals of the requester's details|Normaliser les majuscules des données du demandeur|Uniforma le maiuscole dei dati del richiedente")},
        {QStringLiteral("Ujemna wartość stypendium mszalnego"), QStringLiteral("Ujemna wartość stypendium mszalnego|Negative Mass stipend|Honoraires de messe négatifs|Offerta per la messa negativa")},
        {QStringLiteral("Standaryzacja formatu godziny do formatu GG:MM"), QStringLiteral("Standaryzacja formatu godziny do formatu GG:MM|Put the time in the HH:MM form|Normaliser l'heure au format HH:MM|Uniforma l'ora al formato HH:MM")},
        {QStringLiteral("Ujemna wartość ofiary"), QStringLiteral("Ujemna wartość ofiary|Negative offering|Offrande négative|Offerta negativa")},
        {QStringLiteral("Standaryzacja wielkości liter w nazwisku darczyńcy"), QStringLiteral("Standaryzacja wielkości liter w nazwisku darczyńcy|Standardise the capitals of the donor's surname|Normaliser les majuscules du nom du donateur|Uniforma le maiuscole del cognome del donatore")},
        {QStringLiteral("Akt Chrztu #"), QStringLiteral("Akt Chrztu #|Baptism act #|Acte de baptême n° |Atto di battesimo n. ")},
        {QStringLiteral("Akt Ślubu #"), QStringLiteral("Akt Ślubu #|Marriage act #|Acte de mariage n° |Atto di matrimonio n. ")},
        {QStringLiteral("Akt Zgonu #"), QStringLiteral("Akt Zgonu #|Death act #|Acte de décès n° |Atto di morte n. ")},
        {QStringLiteral("Akt Bierzmowania #"), QStringLiteral("Akt Bierzmowania #|Confirmation act #|Acte de confirmation n° |Atto di cresima n. ")},
        {QStringLiteral("I Komunia Święta ("), QStringLiteral("I Komunia Święta (|First Communion (|Première communion (|Prima Comunione (")},
        {QStringLiteral("Intencja mszalna ("), QStringLiteral("Intencja mszalna (|Mass intention (|Intention de messe (|Intenzione di messa (")},
        {QStringLiteral("Rodzina (ID: "), QStringLiteral("Rodzina (ID: |Family (ID: |Famille (ID : |Famiglia (ID: ")},
    };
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

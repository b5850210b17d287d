#include "features/data_quality/presentation/widgets/data_quality_texts.h"

#include "core/ui/app_icons.h"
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
  if (key == QLatin1String("certificate_number") || key == QLatin1String("funeral_act_number"))
    return {tr4("np. 15/2024", "e.g. 15/2024", "p. ex. 15/2024", "ad es. 15/2024"), {}};
  if (key == QLatin1String("burial_place"))
    return {tr4("np. Cmentarz Parafialny, sektor B, grób 12", "e.g. parish cemetery, section B, grave 12", "p. ex. cimetière paroissial, secteur B, tombe 12", "ad es. cimitero parrocchiale, settore B, tomba 12"),
            list({"Cmentarz Parafialny", "Cmentarz Komunalny", "Grobowiec Rodzinny", "Kolumbarium"})};
  if (key == QLatin1String("priest_last_name") || key == QLatin1String("priest_first_name") ||
      key == QLatin1String("priest_performing"))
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
      key == QLatin1String("funeral_date") || key == QLatin1String("communion_date"))
    return {tr4("np. 24.12.2024", "e.g. 24.12.2024", "p. ex. 24.12.2024", "ad es. 24.12.2024"), {}};
  return {tr4("Wprowadź poprawną wartość", "Enter a valid value", "Saisissez une valeur valide", "Inserisci un valore valido"), {}};
}

bool manualEntryIsMultiline(const DataQualityIssue &issue) {
  return issue.category == DataQualityIssueCategory::canonicalAnnotations || issue.fieldKey.contains(QLatin1String("notes")) ||
         issue.fieldKey.contains(QLatin1String("entries")) || issue.fieldKey == QLatin1String("sacraments_received");
}

}  // namespace sarvel

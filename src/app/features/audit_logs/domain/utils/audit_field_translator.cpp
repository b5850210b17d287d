#include "features/audit_logs/domain/utils/audit_field_translator.h"

#include <QHash>

#include "core/registers/described_fields.h"
#include "features/families/domain/entities/family_kind.h"
#include "features/families/domain/entities/family_member_kind.h"
#include "features/intentions/domain/entities/intention_kind.h"
#include "features/offerings/domain/entities/offering_category_kind.h"
#include "features/offerings/domain/entities/offering_kind.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

// The labels the record kinds' descriptions give (audit=), under the member,
// the column and the other keys named (audit_keys=); the first kind to label
// a key keeps it.
QHash<QString, QString> describedLabels() {
  std::vector<registers::DescribedField> fields;
  registers::appendDescribedFields(fields, BaptismColumnsKind::fields());
  registers::appendDescribedFields(fields, ConfirmationKind::fields());
  registers::appendDescribedFields(fields, FirstCommunionKind::fields());
  registers::appendDescribedFields(fields, MarriageKind::fields());
  registers::appendDescribedFields(fields, FuneralKind::fields());
  registers::appendDescribedFields(fields, IntentionKind::fields());
  registers::appendDescribedFields(fields, FamilyKind::fields());
  registers::appendDescribedFields(fields, FamilyMemberKind::fields());
  registers::appendDescribedFields(fields, OfferingEntityKind::fields());
  registers::appendDescribedFields(fields, OfferingCategoryEntityKind::fields());
  QHash<QString, QString> out;
  for (const auto &f : fields) {
    const QString &label = f.presentation->auditLabel;
    if (label.isEmpty()) continue;
    QStringList keys = {QLatin1String(f.name), QLatin1String(f.column)};
    keys += f.presentation->auditKeys;
    for (const QString &k : keys)
      if (!k.isEmpty() && !out.contains(k)) out.insert(k, label);
  }
  return out;
}

const QHash<QString, QString> &fieldLabels() {
  // Each label in the four interface languages, "pl|en|fr|it"; the keys no
  // kind's description labels.
  static const QHash<QString, QString> labels = [] {
    QHash<QString, QString> out = describedLabels();
    const QHash<QString, QString> others = {
      {QStringLiteral("baptismNumber"), QStringLiteral("Nr aktu chrztu|Baptism act no.|N° d'acte de baptême|N. atto di battesimo")},
      {QStringLiteral("baptism_number"), QStringLiteral("Nr aktu chrztu|Baptism act no.|N° d'acte de baptême|N. atto di battesimo")},
      {QStringLiteral("baptizedFirstName"), QStringLiteral("Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato")},
      {QStringLiteral("baptized_first_name"), QStringLiteral("Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato")},
      {QStringLiteral("baptizedLastName"), QStringLiteral("Nazwisko ochrzczonego|Surname of the baptised|Nom du baptisé|Cognome del battezzato")},
      {QStringLiteral("baptized_last_name"), QStringLiteral("Nazwisko ochrzczonego|Surname of the baptised|Nom du baptisé|Cognome del battezzato")},
      {QStringLiteral("baptismDate"), QStringLiteral("Data chrztu|Baptism date|Date du baptême|Data del battesimo")},
      {QStringLiteral("baptism_date"), QStringLiteral("Data chrztu|Baptism date|Date du baptême|Data del battesimo")},
      {QStringLiteral("birthCertificateNumber"), QStringLiteral("Nr aktu urodzenia (USC)|Birth certificate no. (civil registry)|N° d'acte de naissance (état civil)|N. atto di nascita (stato civile)")},
      {QStringLiteral("birth_certificate_number"), QStringLiteral("Nr aktu urodzenia (USC)|Birth certificate no. (civil registry)|N° d'acte de naissance (état civil)|N. atto di nascita (stato civile)")},
      {QStringLiteral("birthPlace"), QStringLiteral("Miejsce urodzenia|Place of birth|Lieu de naissance|Luogo di nascita")},
      {QStringLiteral("birth_place"), QStringLiteral("Miejsce urodzenia|Place of birth|Lieu de naissance|Luogo di nascita")},
      {QStringLiteral("birthDate"), QStringLiteral("Data urodzenia|Date of birth|Date de naissance|Data di nascita")},
      {QStringLiteral("birth_date"), QStringLiteral("Data urodzenia|Date of birth|Date de naissance|Data di nascita")},
      {QStringLiteral("priestFirstName"), QStringLiteral("Imię szafarza|Minister's first name|Prénom du ministre|Nome del ministro")},
      {QStringLiteral("priest_first_name"), QStringLiteral("Imię szafarza|Minister's first name|Prénom du ministre|Nome del ministro")},
      {QStringLiteral("priestLastName"), QStringLiteral("Nazwisko szafarza|Minister's surname|Nom du ministre|Cognome del ministro")},
      {QStringLiteral("priest_last_name"), QStringLiteral("Nazwisko szafarza|Minister's surname|Nom du ministre|Cognome del ministro")},
      {QStringLiteral("fatherFirstName"), QStringLiteral("Imię ojca|Father's first name|Prénom du père|Nome del padre")},
      {QStringLiteral("father_first_name"), QStringLiteral("Imię ojca|Father's first name|Prénom du père|Nome del padre")},
      {QStringLiteral("fatherLastName"), QStringLiteral("Nazwisko ojca|Father's surname|Nom du père|Cognome del padre")},
      {QStringLiteral("father_last_name"), QStringLiteral("Nazwisko ojca|Father's surname|Nom du père|Cognome del padre")},
      {QStringLiteral("fatherReligion"), QStringLiteral("Wyznanie ojca|Father's religion|Religion du père|Religione del padre")},
      {QStringLiteral("father_religion"), QStringLiteral("Wyznanie ojca|Father's religion|Religion du père|Religione del padre")},
      {QStringLiteral("fatherAddress"), QStringLiteral("Adres ojca|Father's address|Adresse du père|Indirizzo del padre")},
      {QStringLiteral("father_address"), QStringLiteral("Adres ojca|Father's address|Adresse du père|Indirizzo del padre")},
      {QStringLiteral("motherFirstName"), QStringLiteral("Imię matki|Mother's first name|Prénom de la mère|Nome della madre")},
      {QStringLiteral("mother_first_name"), QStringLiteral("Imię matki|Mother's first name|Prénom de la mère|Nome della madre")},
      {QStringLiteral("motherLastName"), QStringLiteral("Nazwisko matki (panieńskie)|Mother's maiden name|Nom de jeune fille de la mère|Cognome da nubile della madre")},
      {QStringLiteral("mother_last_name"), QStringLiteral("Nazwisko matki (panieńskie)|Mother's maiden name|Nom de jeune fille de la mère|Cognome da nubile della madre")},
      {QStringLiteral("motherReligion"), QStringLiteral("Wyznanie matki|Mother's religion|Religion de la mère|Religione della madre")},
      {QStringLiteral("mother_religion"), QStringLiteral("Wyznanie matki|Mother's religion|Religion de la mère|Religione della madre")},
      {QStringLiteral("motherAddress"), QStringLiteral("Adres matki|Mother's address|Adresse de la mère|Indirizzo della madre")},
      {QStringLiteral("mother_address"), QStringLiteral("Adres matki|Mother's address|Adresse de la mère|Indirizzo della madre")},
      {QStringLiteral("parentsConnectionType"), QStringLiteral("Związek rodziców|Parents' union|Union des parents|Unione dei genitori")},
      {QStringLiteral("parents_connection_type"), QStringLiteral("Związek rodziców|Parents' union|Union des parents|Unione dei genitori")},
      {QStringLiteral("godfatherFirstName"), QStringLiteral("Imię chrzestnego|Godfather's first name|Prénom du parrain|Nome del padrino")},
      {QStringLiteral("godfather_first_name"), QStringLiteral("Imię chrzestnego|Godfather's first name|Prénom du parrain|Nome del padrino")},
      {QStringLiteral("godfatherLastName"), QStringLiteral("Nazwisko chrzestnego|Godfather's surname|Nom du parrain|Cognome del padrino")},
      {QStringLiteral("godfather_last_name"), QStringLiteral("Nazwisko chrzestnego|Godfather's surname|Nom du parrain|Cognome del padrino")},
      {QStringLiteral("godfatherReligion"), QStringLiteral("Wyznanie chrzestnego|Godfather's religion|Religion du parrain|Religione del padrino")},
      {QStringLiteral("godfather_religion"), QStringLiteral("Wyznanie chrzestnego|Godfather's religion|Religion du parrain|Religione del padrino")},
      {QStringLiteral("godfatherAddress"), QStringLiteral("Adres chrzestnego|Godfather's address|Adresse du parrain|Indirizzo del padrino")},
      {QStringLiteral("godfather_address"), QStringLiteral("Adres chrzestnego|Godfather's address|Adresse du parrain|Indirizzo del padrino")},
      {QStringLiteral("godmotherFirstName"), QStringLiteral("Imię chrzestnej|Godmother's first name|Prénom de la marraine|Nome della madrina")},
      {QStringLiteral("godmother_first_name"), QStringLiteral("Imię chrzestnej|Godmother's first name|Prénom de la marraine|Nome della madrina")},
      {QStringLiteral("godmotherLastName"), QStringLiteral("Nazwisko chrzestnej|Godmother's surname|Nom de la marraine|Cognome della madrina")},
      {QStringLiteral("godmother_last_name"), QStringLiteral("Nazwisko chrzestnej|Godmother's surname|Nom de la marraine|Cognome della madrina")},
      {QStringLiteral("godmotherReligion"), QStringLiteral("Wyznanie chrzestnej|Godmother's religion|Religion de la marraine|Religione della madrina")},
      {QStringLiteral("godmother_religion"), QStringLiteral("Wyznanie chrzestnej|Godmother's religion|Religion de la marraine|Religione della madrina")},
      {QStringLiteral("godmotherAddress"), QStringLiteral("Adres chrzestnej|Godmother's address|Adresse de la marraine|Indirizzo della madrina")},
      {QStringLiteral("godmother_address"), QStringLiteral("Adres chrzestnej|Godmother's address|Adresse de la marraine|Indirizzo della madrina")},
      {QStringLiteral("certificateNumber"), QStringLiteral("Numer aktu / zaświadczenia|Act / certificate number|Numéro d'acte / de certificat|Numero di atto / certificato")},
      {QStringLiteral("certificate_number"), QStringLiteral("Numer aktu / zaświadczenia|Act / certificate number|Numéro d'acte / de certificat|Numero di atto / certificato")},
      {QStringLiteral("confirmationNumber"), QStringLiteral("Numer aktu bierzmowania|Confirmation act number|Numéro d'acte de confirmation|Numero di atto di cresima")},
      {QStringLiteral("confirmation_number"), QStringLiteral("Numer aktu bierzmowania|Confirmation act number|Numéro d'acte de confirmation|Numero di atto di cresima")},
      {QStringLiteral("firstName"), QStringLiteral("Imię|First name|Prénom|Nome")},
      {QStringLiteral("first_name"), QStringLiteral("Imię|First name|Prénom|Nome")},
      {QStringLiteral("lastName"), QStringLiteral("Nazwisko|Surname|Nom|Cognome")},
      {QStringLiteral("last_name"), QStringLiteral("Nazwisko|Surname|Nom|Cognome")},
      {QStringLiteral("candidate"), QStringLiteral("Kandydat|Candidate|Candidat|Candidato")},
      {QStringLiteral("confirmationName"), QStringLiteral("Imię patrona (bierzmowania)|Confirmation name|Nom de confirmation|Nome di cresima")},
      {QStringLiteral("confirmation_name"), QStringLiteral("Imię patrona (bierzmowania)|Confirmation name|Nom de confirmation|Nome di cresima")},
      {QStringLiteral("patron"), QStringLiteral("Imię patrona (bierzmowania)|Confirmation name|Nom de confirmation|Nome di cresima")},
      {QStringLiteral("dateOfConfirmation"), QStringLiteral("Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima")},
      {QStringLiteral("date_of_confirmation"), QStringLiteral("Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima")},
      {QStringLiteral("confirmationDate"), QStringLiteral("Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima")},
      {QStringLiteral("confirmation_date"), QStringLiteral("Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima")},
      {QStringLiteral("confirmationPlace"), QStringLiteral("Miejsce bierzmowania|Place of confirmation|Lieu de la confirmation|Luogo della cresima")},
      {QStringLiteral("placeOfConfirmation"), QStringLiteral("Miejsce bierzmowania|Place of confirmation|Lieu de la confirmation|Luogo della cresima")},
      {QStringLiteral("place_of_confirmation"), QStringLiteral("Miejsce bierzmowania|Place of confirmation|Lieu de la confirmation|Luogo della cresima")},
      {QStringLiteral("bookNumber"), QStringLiteral("Numer księgi (Tom)|Book number (volume)|Numéro du registre (tome)|Numero del registro (volume)")},
      {QStringLiteral("book_number"), QStringLiteral("Numer księgi (Tom)|Book number (volume)|Numéro du registre (tome)|Numero del registro (volume)")},
      {QStringLiteral("pageNumber"), QStringLiteral("Numer strony (Folium)|Page number (folio)|Numéro de page (folio)|Numero di pagina (foglio)")},
      {QStringLiteral("page_number"), QStringLiteral("Numer strony (Folium)|Page number (folio)|Numéro de page (folio)|Numero di pagina (foglio)")},
      {QStringLiteral("entryNumber"), QStringLiteral("Numer wpisu (Pozycja)|Entry number (item)|Numéro d'inscription (position)|Numero di iscrizione (posizione)")},
      {QStringLiteral("entry_number"), QStringLiteral("Numer wpisu (Pozycja)|Entry number (item)|Numéro d'inscription (position)|Numero di iscrizione (posizione)")},
      {QStringLiteral("entryNumberInBook"), QStringLiteral("Numer wpisu w księdze|Entry number in the book|Numéro d'inscription au registre|Numero di iscrizione nel registro")},
      {QStringLiteral("entry_number_in_book"), QStringLiteral("Numer wpisu w księdze|Entry number in the book|Numéro d'inscription au registre|Numero di iscrizione nel registro")},
      {QStringLiteral("bishop"), QStringLiteral("Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante")},
      {QStringLiteral("bishopPerforming"), QStringLiteral("Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante")},
      {QStringLiteral("bishop_performing"), QStringLiteral("Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante")},
      {QStringLiteral("givenBy"), QStringLiteral("Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante")},
      {QStringLiteral("given_by"), QStringLiteral("Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante")},
      {QStringLiteral("witness"), QStringLiteral("Świadek|Sponsor|Parrain / marraine|Padrino / madrina")},
      {QStringLiteral("witnessName"), QStringLiteral("Świadek|Sponsor|Parrain / marraine|Padrino / madrina")},
      {QStringLiteral("witness_name"), QStringLiteral("Świadek|Sponsor|Parrain / marraine|Padrino / madrina")},
      {QStringLiteral("witnessOriginParish"), QStringLiteral("Parafia świadka|Sponsor's parish|Paroisse du parrain / de la marraine|Parrocchia del padrino / della madrina")},
      {QStringLiteral("witness_origin_parish"), QStringLiteral("Parafia świadka|Sponsor's parish|Paroisse du parrain / de la marraine|Parrocchia del padrino / della madrina")},
      {QStringLiteral("husbandFirstName"), QStringLiteral("Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo")},
      {QStringLiteral("husband_first_name"), QStringLiteral("Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo")},
      {QStringLiteral("groomFirstName"), QStringLiteral("Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo")},
      {QStringLiteral("groom_first_name"), QStringLiteral("Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo")},
      {QStringLiteral("husbandLastName"), QStringLiteral("Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo")},
      {QStringLiteral("husband_last_name"), QStringLiteral("Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo")},
      {QStringLiteral("groomLastName"), QStringLiteral("Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo")},
      {QStringLiteral("groom_last_name"), QStringLiteral("Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo")},
      {QStringLiteral("husbandReligion"), QStringLiteral("Wyznanie męża|Husband's religion|Religion de l'époux|Religione dello sposo")},
      {QStringLiteral("husband_religion"), QStringLiteral("Wyznanie męża|Husband's religion|Religion de l'époux|Religione dello sposo")},
      {QStringLiteral("husbandBirthDate"), QStringLiteral("Data urodzenia męża|Husband's date of birth|Date de naissance de l'époux|Data di nascita dello sposo")},
      {QStringLiteral("husband_birth_date"), QStringLiteral("Data urodzenia męża|Husband's date of birth|Date de naissance de l'époux|Data di nascita dello sposo")},
      {QStringLiteral("husbandBirthPlace"), QStringLiteral("Miejsce urodzenia męża|Husband's place of birth|Lieu de naissance de l'époux|Luogo di nascita dello sposo")},
      {QStringLiteral("husband_birth_place"), QStringLiteral("Miejsce urodzenia męża|Husband's place of birth|Lieu de naissance de l'époux|Luogo di nascita dello sposo")},
      {QStringLiteral("wifeFirstName"), QStringLiteral("Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa")},
      {QStringLiteral("wife_first_name"), QStringLiteral("Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa")},
      {QStringLiteral("brideFirstName"), QStringLiteral("Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa")},
      {QStringLiteral("bride_first_name"), QStringLiteral("Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa")},
      {QStringLiteral("wifeLastName"), QStringLiteral("Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa")},
      {QStringLiteral("wife_last_name"), QStringLiteral("Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa")},
      {QStringLiteral("brideLastName"), QStringLiteral("Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa")},
      {QStringLiteral("bride_last_name"), QStringLiteral("Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa")},
      {QStringLiteral("wifeReligion"), QStringLiteral("Wyznanie żony|Wife's religion|Religion de l'épouse|Religione della sposa")},
      {QStringLiteral("wife_religion"), QStringLiteral("Wyznanie żony|Wife's religion|Religion de l'épouse|Religione della sposa")},
      {QStringLiteral("wifeBirthDate"), QStringLiteral("Data urodzenia żony|Wife's date of birth|Date de naissance de l'épouse|Data di nascita della sposa")},
      {QStringLiteral("wife_birth_date"), QStringLiteral("Data urodzenia żony|Wife's date of birth|Date de naissance de l'épouse|Data di nascita della sposa")},
      {QStringLiteral("wifeBirthPlace"), QStringLiteral("Miejsce urodzenia żony|Wife's place of birth|Lieu de naissance de l'épouse|Luogo di nascita della sposa")},
      {QStringLiteral("wife_birth_place"), QStringLiteral("Miejsce urodzenia żony|Wife's place of birth|Lieu de naissance de l'épouse|Luogo di nascita della sposa")},
      {QStringLiteral("dateOfMarriage"), QStringLiteral("Data ślubu|Wedding date|Date du mariage|Data del matrimonio")},
      {QStringLiteral("date_of_marriage"), QStringLiteral("Data ślubu|Wedding date|Date du mariage|Data del matrimonio")},
      {QStringLiteral("marriageDate"), QStringLiteral("Data ślubu|Wedding date|Date du mariage|Data del matrimonio")},
      {QStringLiteral("marriage_date"), QStringLiteral("Data ślubu|Wedding date|Date du mariage|Data del matrimonio")},
      {QStringLiteral("marriagePlace"), QStringLiteral("Miejsce ślubu|Place of the wedding|Lieu du mariage|Luogo del matrimonio")},
      {QStringLiteral("marriage_place"), QStringLiteral("Miejsce ślubu|Place of the wedding|Lieu du mariage|Luogo del matrimonio")},
      {QStringLiteral("husbandWitnessName"), QStringLiteral("Świadek męża|Husband's witness|Témoin de l'époux|Testimone dello sposo")},
      {QStringLiteral("husband_witness_name"), QStringLiteral("Świadek męża|Husband's witness|Témoin de l'époux|Testimone dello sposo")},
      {QStringLiteral("wifeWitnessName"), QStringLiteral("Świadek żony|Wife's witness|Témoin de l'épouse|Testimone della sposa")},
      {QStringLiteral("wife_witness_name"), QStringLiteral("Świadek żony|Wife's witness|Témoin de l'épouse|Testimone della sposa")},
      {QStringLiteral("sacramentsReceived"), QStringLiteral("Zaopatrzenie sakramentami|Last sacraments received|Derniers sacrements reçus|Ultimi sacramenti ricevuti")},
      {QStringLiteral("sacraments_received"), QStringLiteral("Zaopatrzenie sakramentami|Last sacraments received|Derniers sacrements reçus|Ultimi sacramenti ricevuti")},
      {QStringLiteral("description"), QStringLiteral("Treść intencji|Intention text|Texte de l'intention|Testo dell'intenzione")},
      {QStringLiteral("orderedBy"), QStringLiteral("Zamawiający|Requested by|Demandeur|Richiedente")},
      {QStringLiteral("ordered_by"), QStringLiteral("Zamawiający|Requested by|Demandeur|Richiedente")},
      {QStringLiteral("amount"), QStringLiteral("Ofiara (PLN)|Offering (PLN)|Offrande (PLN)|Offerta (PLN)")},
      {QStringLiteral("isPaid"), QStringLiteral("Opłacono|Paid|Payé|Pagato")},
      {QStringLiteral("is_paid"), QStringLiteral("Opłacono|Paid|Payé|Pagato")},
      {QStringLiteral("date"), QStringLiteral("Data|Date|Date|Data")},
      {QStringLiteral("time"), QStringLiteral("Godzina|Time|Heure|Ora")},
      {QStringLiteral("familyName"), QStringLiteral("Nazwa rodziny|Family name|Nom de la famille|Nome della famiglia")},
      {QStringLiteral("family_name"), QStringLiteral("Nazwa rodziny|Family name|Nom de la famille|Nome della famiglia")},
      {QStringLiteral("addressStreet"), QStringLiteral("Ulica|Street|Rue|Via")},
      {QStringLiteral("address_street"), QStringLiteral("Ulica|Street|Rue|Via")},
      {QStringLiteral("addressHouseNumber"), QStringLiteral("Nr domu|House no.|N° de maison|N. civico")},
      {QStringLiteral("address_house_number"), QStringLiteral("Nr domu|House no.|N° de maison|N. civico")},
      {QStringLiteral("addressApartmentNumber"), QStringLiteral("Nr mieszkania|Flat no.|N° d'appartement|N. interno")},
      {QStringLiteral("address_apartment_number"), QStringLiteral("Nr mieszkania|Flat no.|N° d'appartement|N. interno")},
      {QStringLiteral("addressPostalCode"), QStringLiteral("Kod pocztowy|Postcode|Code postal|CAP")},
      {QStringLiteral("address_postal_code"), QStringLiteral("Kod pocztowy|Postcode|Code postal|CAP")},
      {QStringLiteral("addressCity"), QStringLiteral("Miejscowość|Town|Localité|Località")},
      {QStringLiteral("address_city"), QStringLiteral("Miejscowość|Town|Localité|Località")},
      {QStringLiteral("attentionRequired"), QStringLiteral("Wymaga uwagi|Needs attention|Demande de l'attention|Richiede attenzione")},
      {QStringLiteral("attention_required"), QStringLiteral("Wymaga uwagi|Needs attention|Demande de l'attention|Richiede attenzione")},
      {QStringLiteral("attentionNotes"), QStringLiteral("Uwagi duszpasterskie|Pastoral notes|Notes pastorales|Note pastorali")},
      {QStringLiteral("attention_notes"), QStringLiteral("Uwagi duszpasterskie|Pastoral notes|Notes pastorales|Note pastorali")},
      {QStringLiteral("financialNotes"), QStringLiteral("Informacje finansowe|Financial information|Informations financières|Informazioni finanziarie")},
      {QStringLiteral("financial_notes"), QStringLiteral("Informacje finansowe|Financial information|Informations financières|Informazioni finanziarie")},
      {QStringLiteral("notes"), QStringLiteral("Uwagi / Notatki|Remarks / notes|Remarques / notes|Osservazioni / note")},
      {QStringLiteral("id"), QStringLiteral("ID rekordu|Record ID|ID de l'enregistrement|ID del record")},
      {QStringLiteral("parishId"), QStringLiteral("ID Parafii|Parish ID|ID de la paroisse|ID della parrocchia")},
      {QStringLiteral("parish_id"), QStringLiteral("ID Parafii|Parish ID|ID de la paroisse|ID della parrocchia")},
      {QStringLiteral("isDeleted"), QStringLiteral("Usunięty (soft-delete)|Deleted (soft delete)|Supprimé (suppression logique)|Eliminato (eliminazione logica)")},
      {QStringLiteral("is_deleted"), QStringLiteral("Usunięty (soft-delete)|Deleted (soft delete)|Supprimé (suppression logique)|Eliminato (eliminazione logica)")},
      {QStringLiteral("isSynced"), QStringLiteral("Zsynchronizowany|Synchronised|Synchronisé|Sincronizzato")},
      {QStringLiteral("is_synced"), QStringLiteral("Zsynchronizowany|Synchronised|Synchronisé|Sincronizzato")},
      {QStringLiteral("createdAt"), QStringLiteral("Data utworzenia|Created on|Date de création|Data di creazione")},
      {QStringLiteral("created_at"), QStringLiteral("Data utworzenia|Created on|Date de création|Data di creazione")},
      {QStringLiteral("updatedAt"), QStringLiteral("Data modyfikacji|Modified on|Date de modification|Data di modifica")},
      {QStringLiteral("updated_at"), QStringLiteral("Data modyfikacji|Modified on|Date de modification|Data di modifica")},
    };
    for (auto it = others.cbegin(); it != others.cend(); ++it)
      if (!out.contains(it.key())) out.insert(it.key(), it.value());
    return out;
  }();
  return labels;
}

}  // namespace

QString AuditFieldTranslator::translate(const QString &key) {
  if (const auto it = fieldLabels().constFind(key); it != fieldLabels().cend()) return pickDescribed(*it);
  QString spaced = key;
  spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
  QString out;
  out.reserve(spaced.size() * 2);
  for (qsizetype i = 0; i < spaced.size(); ++i) {
    const QChar ch = spaced.at(i);
    const bool upper = ch != ch.toLower() && ch == ch.toUpper();
    if (i > 0 && upper && ch != QLatin1Char(' ') && spaced.at(i - 1) != QLatin1Char(' ')) out.append(QLatin1Char(' '));
    out.append(ch);
  }
  out = out.trimmed();
  if (out.isEmpty()) return key;
  return out.left(1).toUpper() + out.mid(1);
}

QString AuditFieldTranslator::formatValue(const Json &value) {
  if (value.is_null()) return QStringLiteral("—");
  if (value.is_boolean()) return value.get<bool>() ? tr4("Tak", "Yes", "Oui", "Sì") : tr4("Nie", "No", "Non", "No");
  if (value.is_string()) {
    const QString text = QString::fromStdString(value.get<std::string>());
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text;
  }
  return QString::fromStdString(value.dump());
}

}  // namespace sarvel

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
    // A table of UTF-8 texts walked once: one loop, not a hash built from 167 string objects.
    static constexpr struct { const char *key; const char *label; } others[] = {
      {"baptismNumber", "Nr aktu chrztu|Baptism act no.|N° d'acte de baptême|N. atto di battesimo"},
      {"baptism_number", "Nr aktu chrztu|Baptism act no.|N° d'acte de baptême|N. atto di battesimo"},
      {"baptizedFirstName", "Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato"},
      {"baptized_first_name", "Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato"},
      {"baptizedLastName", "Nazwisko ochrzczonego|Surname of the baptised|Nom du baptisé|Cognome del battezzato"},
      {"baptized_last_name", "Nazwisko ochrzczonego|Surname of the baptised|Nom du baptisé|Cognome del battezzato"},
      {"baptismDate", "Data chrztu|Baptism date|Date du baptême|Data del battesimo"},
      {"baptism_date", "Data chrztu|Baptism date|Date du baptême|Data del battesimo"},
      {"birthCertificateNumber", "Nr aktu urodzenia (USC)|Birth certificate no. (civil registry)|N° d'acte de naissance (état civil)|N. atto di nascita (stato civile)"},
      {"birth_certificate_number", "Nr aktu urodzenia (USC)|Birth certificate no. (civil registry)|N° d'acte de naissance (état civil)|N. atto di nascita (stato civile)"},
      {"birthPlace", "Miejsce urodzenia|Place of birth|Lieu de naissance|Luogo di nascita"},
      {"birth_place", "Miejsce urodzenia|Place of birth|Lieu de naissance|Luogo di nascita"},
      {"birthDate", "Data urodzenia|Date of birth|Date de naissance|Data di nascita"},
      {"birth_date", "Data urodzenia|Date of birth|Date de naissance|Data di nascita"},
      {"priestFirstName", "Imię szafarza|Minister's first name|Prénom du ministre|Nome del ministro"},
      {"priest_first_name", "Imię szafarza|Minister's first name|Prénom du ministre|Nome del ministro"},
      {"priestLastName", "Nazwisko szafarza|Minister's surname|Nom du ministre|Cognome del ministro"},
      {"priest_last_name", "Nazwisko szafarza|Minister's surname|Nom du ministre|Cognome del ministro"},
      {"fatherFirstName", "Imię ojca|Father's first name|Prénom du père|Nome del padre"},
      {"father_first_name", "Imię ojca|Father's first name|Prénom du père|Nome del padre"},
      {"fatherLastName", "Nazwisko ojca|Father's surname|Nom du père|Cognome del padre"},
      {"father_last_name", "Nazwisko ojca|Father's surname|Nom du père|Cognome del padre"},
      {"fatherReligion", "Wyznanie ojca|Father's religion|Religion du père|Religione del padre"},
      {"father_religion", "Wyznanie ojca|Father's religion|Religion du père|Religione del padre"},
      {"fatherAddress", "Adres ojca|Father's address|Adresse du père|Indirizzo del padre"},
      {"father_address", "Adres ojca|Father's address|Adresse du père|Indirizzo del padre"},
      {"motherFirstName", "Imię matki|Mother's first name|Prénom de la mère|Nome della madre"},
      {"mother_first_name", "Imię matki|Mother's first name|Prénom de la mère|Nome della madre"},
      {"motherLastName", "Nazwisko matki (panieńskie)|Mother's maiden name|Nom de jeune fille de la mère|Cognome da nubile della madre"},
      {"mother_last_name", "Nazwisko matki (panieńskie)|Mother's maiden name|Nom de jeune fille de la mère|Cognome da nubile della madre"},
      {"motherReligion", "Wyznanie matki|Mother's religion|Religion de la mère|Religione della madre"},
      {"mother_religion", "Wyznanie matki|Mother's religion|Religion de la mère|Religione della madre"},
      {"motherAddress", "Adres matki|Mother's address|Adresse de la mère|Indirizzo della madre"},
      {"mother_address", "Adres matki|Mother's address|Adresse de la mère|Indirizzo della madre"},
      {"parentsConnectionType", "Związek rodziców|Parents' union|Union des parents|Unione dei genitori"},
      {"parents_connection_type", "Związek rodziców|Parents' union|Union des parents|Unione dei genitori"},
      {"godfatherFirstName", "Imię chrzestnego|Godfather's first name|Prénom du parrain|Nome del padrino"},
      {"godfather_first_name", "Imię chrzestnego|Godfather's first name|Prénom du parrain|Nome del padrino"},
      {"godfatherLastName", "Nazwisko chrzestnego|Godfather's surname|Nom du parrain|Cognome del padrino"},
      {"godfather_last_name", "Nazwisko chrzestnego|Godfather's surname|Nom du parrain|Cognome del padrino"},
      {"godfatherReligion", "Wyznanie chrzestnego|Godfather's religion|Religion du parrain|Religione del padrino"},
      {"godfather_religion", "Wyznanie chrzestnego|Godfather's religion|Religion du parrain|Religione del padrino"},
      {"godfatherAddress", "Adres chrzestnego|Godfather's address|Adresse du parrain|Indirizzo del padrino"},
      {"godfather_address", "Adres chrzestnego|Godfather's address|Adresse du parrain|Indirizzo del padrino"},
      {"godmotherFirstName", "Imię chrzestnej|Godmother's first name|Prénom de la marraine|Nome della madrina"},
      {"godmother_first_name", "Imię chrzestnej|Godmother's first name|Prénom de la marraine|Nome della madrina"},
      {"godmotherLastName", "Nazwisko chrzestnej|Godmother's surname|Nom de la marraine|Cognome della madrina"},
      {"godmother_last_name", "Nazwisko chrzestnej|Godmother's surname|Nom de la marraine|Cognome della madrina"},
      {"godmotherReligion", "Wyznanie chrzestnej|Godmother's religion|Religion de la marraine|Religione della madrina"},
      {"godmother_religion", "Wyznanie chrzestnej|Godmother's religion|Religion de la marraine|Religione della madrina"},
      {"godmotherAddress", "Adres chrzestnej|Godmother's address|Adresse de la marraine|Indirizzo della madrina"},
      {"godmother_address", "Adres chrzestnej|Godmother's address|Adresse de la marraine|Indirizzo della madrina"},
      {"certificateNumber", "Numer aktu / zaświadczenia|Act / certificate number|Numéro d'acte / de certificat|Numero di atto / certificato"},
      {"certificate_number", "Numer aktu / zaświadczenia|Act / certificate number|Numéro d'acte / de certificat|Numero di atto / certificato"},
      {"confirmationNumber", "Numer aktu bierzmowania|Confirmation act number|Numéro d'acte de confirmation|Numero di atto di cresima"},
      {"confirmation_number", "Numer aktu bierzmowania|Confirmation act number|Numéro d'acte de confirmation|Numero di atto di cresima"},
      {"firstName", "Imię|First name|Prénom|Nome"},
      {"first_name", "Imię|First name|Prénom|Nome"},
      {"lastName", "Nazwisko|Surname|Nom|Cognome"},
      {"last_name", "Nazwisko|Surname|Nom|Cognome"},
      {"candidate", "Kandydat|Candidate|Candidat|Candidato"},
      {"confirmationName", "Imię patrona (bierzmowania)|Confirmation name|Nom de confirmation|Nome di cresima"},
      {"confirmation_name", "Imię patrona (bierzmowania)|Confirmation name|Nom de confirmation|Nome di cresima"},
      {"patron", "Imię patrona (bierzmowania)|Confirmation name|Nom de confirmation|Nome di cresima"},
      {"dateOfConfirmation", "Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima"},
      {"date_of_confirmation", "Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima"},
      {"confirmationDate", "Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima"},
      {"confirmation_date", "Data bierzmowania|Confirmation date|Date de la confirmation|Data della cresima"},
      {"confirmationPlace", "Miejsce bierzmowania|Place of confirmation|Lieu de la confirmation|Luogo della cresima"},
      {"placeOfConfirmation", "Miejsce bierzmowania|Place of confirmation|Lieu de la confirmation|Luogo della cresima"},
      {"place_of_confirmation", "Miejsce bierzmowania|Place of confirmation|Lieu de la confirmation|Luogo della cresima"},
      {"bookNumber", "Numer księgi (Tom)|Book number (volume)|Numéro du registre (tome)|Numero del registro (volume)"},
      {"book_number", "Numer księgi (Tom)|Book number (volume)|Numéro du registre (tome)|Numero del registro (volume)"},
      {"pageNumber", "Numer strony (Folium)|Page number (folio)|Numéro de page (folio)|Numero di pagina (foglio)"},
      {"page_number", "Numer strony (Folium)|Page number (folio)|Numéro de page (folio)|Numero di pagina (foglio)"},
      {"entryNumber", "Numer wpisu (Pozycja)|Entry number (item)|Numéro d'inscription (position)|Numero di iscrizione (posizione)"},
      {"entry_number", "Numer wpisu (Pozycja)|Entry number (item)|Numéro d'inscription (position)|Numero di iscrizione (posizione)"},
      {"entryNumberInBook", "Numer wpisu w księdze|Entry number in the book|Numéro d'inscription au registre|Numero di iscrizione nel registro"},
      {"entry_number_in_book", "Numer wpisu w księdze|Entry number in the book|Numéro d'inscription au registre|Numero di iscrizione nel registro"},
      {"bishop", "Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante"},
      {"bishopPerforming", "Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante"},
      {"bishop_performing", "Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante"},
      {"givenBy", "Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante"},
      {"given_by", "Biskup udzielający|Confirming bishop|Évêque célébrant|Vescovo celebrante"},
      {"witness", "Świadek|Sponsor|Parrain / marraine|Padrino / madrina"},
      {"witnessName", "Świadek|Sponsor|Parrain / marraine|Padrino / madrina"},
      {"witness_name", "Świadek|Sponsor|Parrain / marraine|Padrino / madrina"},
      {"witnessOriginParish", "Parafia świadka|Sponsor's parish|Paroisse du parrain / de la marraine|Parrocchia del padrino / della madrina"},
      {"witness_origin_parish", "Parafia świadka|Sponsor's parish|Paroisse du parrain / de la marraine|Parrocchia del padrino / della madrina"},
      {"husbandFirstName", "Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo"},
      {"husband_first_name", "Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo"},
      {"groomFirstName", "Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo"},
      {"groom_first_name", "Imię męża|Husband's first name|Prénom de l'époux|Nome dello sposo"},
      {"husbandLastName", "Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo"},
      {"husband_last_name", "Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo"},
      {"groomLastName", "Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo"},
      {"groom_last_name", "Nazwisko męża|Husband's surname|Nom de l'époux|Cognome dello sposo"},
      {"husbandReligion", "Wyznanie męża|Husband's religion|Religion de l'époux|Religione dello sposo"},
      {"husband_religion", "Wyznanie męża|Husband's religion|Religion de l'époux|Religione dello sposo"},
      {"husbandBirthDate", "Data urodzenia męża|Husband's date of birth|Date de naissance de l'époux|Data di nascita dello sposo"},
      {"husband_birth_date", "Data urodzenia męża|Husband's date of birth|Date de naissance de l'époux|Data di nascita dello sposo"},
      {"husbandBirthPlace", "Miejsce urodzenia męża|Husband's place of birth|Lieu de naissance de l'époux|Luogo di nascita dello sposo"},
      {"husband_birth_place", "Miejsce urodzenia męża|Husband's place of birth|Lieu de naissance de l'époux|Luogo di nascita dello sposo"},
      {"wifeFirstName", "Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa"},
      {"wife_first_name", "Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa"},
      {"brideFirstName", "Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa"},
      {"bride_first_name", "Imię żony|Wife's first name|Prénom de l'épouse|Nome della sposa"},
      {"wifeLastName", "Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa"},
      {"wife_last_name", "Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa"},
      {"brideLastName", "Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa"},
      {"bride_last_name", "Nazwisko żony (panieńskie)|Wife's maiden name|Nom de jeune fille de l'épouse|Cognome da nubile della sposa"},
      {"wifeReligion", "Wyznanie żony|Wife's religion|Religion de l'épouse|Religione della sposa"},
      {"wife_religion", "Wyznanie żony|Wife's religion|Religion de l'épouse|Religione della sposa"},
      {"wifeBirthDate", "Data urodzenia żony|Wife's date of birth|Date de naissance de l'épouse|Data di nascita della sposa"},
      {"wife_birth_date", "Data urodzenia żony|Wife's date of birth|Date de naissance de l'épouse|Data di nascita della sposa"},
      {"wifeBirthPlace", "Miejsce urodzenia żony|Wife's place of birth|Lieu de naissance de l'épouse|Luogo di nascita della sposa"},
      {"wife_birth_place", "Miejsce urodzenia żony|Wife's place of birth|Lieu de naissance de l'épouse|Luogo di nascita della sposa"},
      {"dateOfMarriage", "Data ślubu|Wedding date|Date du mariage|Data del matrimonio"},
      {"date_of_marriage", "Data ślubu|Wedding date|Date du mariage|Data del matrimonio"},
      {"marriageDate", "Data ślubu|Wedding date|Date du mariage|Data del matrimonio"},
      {"marriage_date", "Data ślubu|Wedding date|Date du mariage|Data del matrimonio"},
      {"marriagePlace", "Miejsce ślubu|Place of the wedding|Lieu du mariage|Luogo del matrimonio"},
      {"marriage_place", "Miejsce ślubu|Place of the wedding|Lieu du mariage|Luogo del matrimonio"},
      {"husbandWitnessName", "Świadek męża|Husband's witness|Témoin de l'époux|Testimone dello sposo"},
      {"husband_witness_name", "Świadek męża|Husband's witness|Témoin de l'époux|Testimone dello sposo"},
      {"wifeWitnessName", "Świadek żony|Wife's witness|Témoin de l'épouse|Testimone della sposa"},
      {"wife_witness_name", "Świadek żony|Wife's witness|Témoin de l'épouse|Testimone della sposa"},
      {"sacramentsReceived", "Zaopatrzenie sakramentami|Last sacraments received|Derniers sacrements reçus|Ultimi sacramenti ricevuti"},
      {"sacraments_received", "Zaopatrzenie sakramentami|Last sacraments received|Derniers sacrements reçus|Ultimi sacramenti ricevuti"},
      {"description", "Treść intencji|Intention text|Texte de l'intention|Testo dell'intenzione"},
      {"orderedBy", "Zamawiający|Requested by|Demandeur|Richiedente"},
      {"ordered_by", "Zamawiający|Requested by|Demandeur|Richiedente"},
      {"amount", "Ofiara (PLN)|Offering (PLN)|Offrande (PLN)|Offerta (PLN)"},
      {"isPaid", "Opłacono|Paid|Payé|Pagato"},
      {"is_paid", "Opłacono|Paid|Payé|Pagato"},
      {"date", "Data|Date|Date|Data"},
      {"time", "Godzina|Time|Heure|Ora"},
      {"familyName", "Nazwa rodziny|Family name|Nom de la famille|Nome della famiglia"},
      {"family_name", "Nazwa rodziny|Family name|Nom de la famille|Nome della famiglia"},
      {"addressStreet", "Ulica|Street|Rue|Via"},
      {"address_street", "Ulica|Street|Rue|Via"},
      {"addressHouseNumber", "Nr domu|House no.|N° de maison|N. civico"},
      {"address_house_number", "Nr domu|House no.|N° de maison|N. civico"},
      {"addressApartmentNumber", "Nr mieszkania|Flat no.|N° d'appartement|N. interno"},
      {"address_apartment_number", "Nr mieszkania|Flat no.|N° d'appartement|N. interno"},
      {"addressPostalCode", "Kod pocztowy|Postcode|Code postal|CAP"},
      {"address_postal_code", "Kod pocztowy|Postcode|Code postal|CAP"},
      {"addressCity", "Miejscowość|Town|Localité|Località"},
      {"address_city", "Miejscowość|Town|Localité|Località"},
      {"attentionRequired", "Wymaga uwagi|Needs attention|Demande de l'attention|Richiede attenzione"},
      {"attention_required", "Wymaga uwagi|Needs attention|Demande de l'attention|Richiede attenzione"},
      {"attentionNotes", "Uwagi duszpasterskie|Pastoral notes|Notes pastorales|Note pastorali"},
      {"attention_notes", "Uwagi duszpasterskie|Pastoral notes|Notes pastorales|Note pastorali"},
      {"financialNotes", "Informacje finansowe|Financial information|Informations financières|Informazioni finanziarie"},
      {"financial_notes", "Informacje finansowe|Financial information|Informations financières|Informazioni finanziarie"},
      {"notes", "Uwagi / Notatki|Remarks / notes|Remarques / notes|Osservazioni / note"},
      {"id", "ID rekordu|Record ID|ID de l'enregistrement|ID del record"},
      {"parishId", "ID Parafii|Parish ID|ID de la paroisse|ID della parrocchia"},
      {"parish_id", "ID Parafii|Parish ID|ID de la paroisse|ID della parrocchia"},
      {"isDeleted", "Usunięty (soft-delete)|Deleted (soft delete)|Supprimé (suppression logique)|Eliminato (eliminazione logica)"},
      {"is_deleted", "Usunięty (soft-delete)|Deleted (soft delete)|Supprimé (suppression logique)|Eliminato (eliminazione logica)"},
      {"isSynced", "Zsynchronizowany|Synchronised|Synchronisé|Sincronizzato"},
      {"is_synced", "Zsynchronizowany|Synchronised|Synchronisé|Sincronizzato"},
      {"createdAt", "Data utworzenia|Created on|Date de création|Data di creazione"},
      {"created_at", "Data utworzenia|Created on|Date de création|Data di creazione"},
      {"updatedAt", "Data modyfikacji|Modified on|Date de modification|Data di modifica"},
      {"updated_at", "Data modyfikacji|Modified on|Date de modification|Data di modifica"},
    };
    for (const auto &other : others) {
      const QString key = QString::fromUtf8(other.key);
      if (!out.contains(key)) out.insert(key, QString::fromUtf8(other.label));
    }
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

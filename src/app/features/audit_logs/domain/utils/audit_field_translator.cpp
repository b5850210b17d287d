/*
 * Turns the raw field keys and JSON values of audit entries into text for display. A key is looked
 * up in one table, built on the first lookup: the labels from the record kinds' own descriptions
 * go in first, then a fixed list fills the keys they leave open. A key found in neither is split
 * into words, so a new column still reads tolerably before it gets a label. Values are formatted
 * apart from their keys, by JSON type alone. The label table is the only lasting state, and
 * nothing changes it once it is built.
 */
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
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// The labels the record kinds' descriptions give (audit=), under the member,
// the column and the other keys named (audit_keys=); the first kind to label
// a key keeps it.
QHash<QString, QString> describedLabels() {
  // One flat list for all kinds, in which a field no longer tells which register it came from. The
  // lookup gets a key and no table name, so a key has one label everywhere: "notes" reads the same
  // for a family as for a marriage.
  std::vector<registers::DescribedField> fields;
  // The order of these calls is a ranking, since the loop below keeps the label it meets first.
  // Baptism fields win a shared key over every kind that follows, and offering categories win only
  // what no one else has labelled. Moving a line can therefore change the label shown for another
  // register's records. A new kind is least disruptive at the end.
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
    // The presentation is followed without a null check, so each described field must carry one.
    const QString &label = f.presentation->auditLabel;
    // A field without an audit label claims none of its keys. They stay open for a later field,
    // then for the fixed list in fieldLabels(), and at last for the word splitting in translate().
    if (label.isEmpty()) continue;
    // Audit values may name a field by its member or by its column, so both lead to the same
    // label: a field birthDate with the column birth_date gives two entries. Both names are read
    // as Latin-1, which suits plain identifiers but would garble other UTF-8 text.
    QStringList keys = {QLatin1String(f.name), QLatin1String(f.column)};
    keys += f.presentation->auditKeys;
    // Where member and column are spelt alike, as "notes" would be, the second try finds the key
    // taken and changes nothing. The same test settles clashes between two fields of one kind: the
    // earlier field keeps the key, even if the later one has it as its real column.
    for (const QString &k : keys)
      if (!k.isEmpty() && !out.contains(k)) out.insert(k, label);
  }
  return out;
}

// The table is a function-local static: the first call fills it, C++ makes other threads wait
// until that is done, and later calls only read. Callers get a const reference that holds until
// the program ends. Labels are stored as source texts, and translate() passes them through
// pickDescribed() on each lookup, so no finished wording is frozen in here.
const QHash<QString, QString> &fieldLabels() {
  // Each label a Polish source of DescribedTexts; the keys no
  // kind's description labels.
  static const QHash<QString, QString> labels = [] {
    // Starting from the described labels is what gives them precedence over the fixed list. Built
    // the other way round, with the same test for taken keys, the fixed list would hide any label
    // changed in a kind's description.
    QHash<QString, QString> out = describedLabels();
    // A table of UTF-8 texts walked once: one loop, not a hash built from 167 string objects.
    static constexpr struct { const char *key; const char *label; } others[] = {
      {"baptismNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Nr aktu chrztu")},
      {"baptism_number", QT_TRANSLATE_NOOP("DescribedTexts", "Nr aktu chrztu")},
      {"baptizedFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię ochrzczonego")},
      {"baptized_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię ochrzczonego")},
      {"baptizedLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko ochrzczonego")},
      {"baptized_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko ochrzczonego")},
      {"baptismDate", QT_TRANSLATE_NOOP("DescribedTexts", "Data chrztu")},
      {"baptism_date", QT_TRANSLATE_NOOP("DescribedTexts", "Data chrztu")},
      {"birthCertificateNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Nr aktu urodzenia (USC)")},
      {"birth_certificate_number", QT_TRANSLATE_NOOP("DescribedTexts", "Nr aktu urodzenia (USC)")},
      {"birthPlace", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia")},
      {"birth_place", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia")},
      {"birthDate", QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia")},
      {"birth_date", QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia")},
      {"priestFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię szafarza")},
      {"priest_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię szafarza")},
      {"priestLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko szafarza")},
      {"priest_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko szafarza")},
      {"fatherFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię ojca")},
      {"father_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię ojca")},
      {"fatherLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko ojca")},
      {"father_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko ojca")},
      {"fatherReligion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie ojca")},
      {"father_religion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie ojca")},
      {"fatherAddress", QT_TRANSLATE_NOOP("DescribedTexts", "Adres ojca")},
      {"father_address", QT_TRANSLATE_NOOP("DescribedTexts", "Adres ojca")},
      {"motherFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię matki")},
      {"mother_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię matki")},
      {"motherLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko matki (panieńskie)")},
      {"mother_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko matki (panieńskie)")},
      {"motherReligion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie matki")},
      {"mother_religion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie matki")},
      {"motherAddress", QT_TRANSLATE_NOOP("DescribedTexts", "Adres matki")},
      {"mother_address", QT_TRANSLATE_NOOP("DescribedTexts", "Adres matki")},
      {"parentsConnectionType", QT_TRANSLATE_NOOP("DescribedTexts", "Związek rodziców")},
      {"parents_connection_type", QT_TRANSLATE_NOOP("DescribedTexts", "Związek rodziców")},
      {"godfatherFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię chrzestnego")},
      {"godfather_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię chrzestnego")},
      {"godfatherLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko chrzestnego")},
      {"godfather_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko chrzestnego")},
      {"godfatherReligion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie chrzestnego")},
      {"godfather_religion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie chrzestnego")},
      {"godfatherAddress", QT_TRANSLATE_NOOP("DescribedTexts", "Adres chrzestnego")},
      {"godfather_address", QT_TRANSLATE_NOOP("DescribedTexts", "Adres chrzestnego")},
      {"godmotherFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię chrzestnej")},
      {"godmother_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię chrzestnej")},
      {"godmotherLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko chrzestnej")},
      {"godmother_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko chrzestnej")},
      {"godmotherReligion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie chrzestnej")},
      {"godmother_religion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie chrzestnej")},
      {"godmotherAddress", QT_TRANSLATE_NOOP("DescribedTexts", "Adres chrzestnej")},
      {"godmother_address", QT_TRANSLATE_NOOP("DescribedTexts", "Adres chrzestnej")},
      {"certificateNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu / zaświadczenia")},
      {"certificate_number", QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu / zaświadczenia")},
      {"confirmationNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu bierzmowania")},
      {"confirmation_number", QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu bierzmowania")},
      {"firstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię")},
      {"first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię")},
      {"lastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko")},
      {"last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko")},
      {"candidate", QT_TRANSLATE_NOOP("DescribedTexts", "Kandydat")},
      {"confirmationName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię patrona (bierzmowania)")},
      {"confirmation_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię patrona (bierzmowania)")},
      {"patron", QT_TRANSLATE_NOOP("DescribedTexts", "Imię patrona (bierzmowania)")},
      {"dateOfConfirmation", QT_TRANSLATE_NOOP("DescribedTexts", "Data bierzmowania")},
      {"date_of_confirmation", QT_TRANSLATE_NOOP("DescribedTexts", "Data bierzmowania")},
      {"confirmationDate", QT_TRANSLATE_NOOP("DescribedTexts", "Data bierzmowania")},
      {"confirmation_date", QT_TRANSLATE_NOOP("DescribedTexts", "Data bierzmowania")},
      {"confirmationPlace", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce bierzmowania")},
      {"placeOfConfirmation", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce bierzmowania")},
      {"place_of_confirmation", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce bierzmowania")},
      {"bookNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Numer księgi (Tom)")},
      {"book_number", QT_TRANSLATE_NOOP("DescribedTexts", "Numer księgi (Tom)")},
      {"pageNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Numer strony (Folium)")},
      {"page_number", QT_TRANSLATE_NOOP("DescribedTexts", "Numer strony (Folium)")},
      {"entryNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Numer wpisu (Pozycja)")},
      {"entry_number", QT_TRANSLATE_NOOP("DescribedTexts", "Numer wpisu (Pozycja)")},
      {"entryNumberInBook", QT_TRANSLATE_NOOP("DescribedTexts", "Numer wpisu w księdze")},
      {"entry_number_in_book", QT_TRANSLATE_NOOP("DescribedTexts", "Numer wpisu w księdze")},
      {"bishop", QT_TRANSLATE_NOOP("DescribedTexts", "Biskup udzielający")},
      {"bishopPerforming", QT_TRANSLATE_NOOP("DescribedTexts", "Biskup udzielający")},
      {"bishop_performing", QT_TRANSLATE_NOOP("DescribedTexts", "Biskup udzielający")},
      {"givenBy", QT_TRANSLATE_NOOP("DescribedTexts", "Biskup udzielający")},
      {"given_by", QT_TRANSLATE_NOOP("DescribedTexts", "Biskup udzielający")},
      {"witness", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek")},
      {"witnessName", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek")},
      {"witness_name", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek")},
      {"witnessOriginParish", QT_TRANSLATE_NOOP("DescribedTexts", "Parafia świadka")},
      {"witness_origin_parish", QT_TRANSLATE_NOOP("DescribedTexts", "Parafia świadka")},
      {"husbandFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię męża")},
      {"husband_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię męża")},
      {"groomFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię męża")},
      {"groom_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię męża")},
      {"husbandLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko męża")},
      {"husband_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko męża")},
      {"groomLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko męża")},
      {"groom_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko męża")},
      {"husbandReligion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie męża")},
      {"husband_religion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie męża")},
      {"husbandBirthDate", QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia męża")},
      {"husband_birth_date", QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia męża")},
      {"husbandBirthPlace", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia męża")},
      {"husband_birth_place", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia męża")},
      {"wifeFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię żony")},
      {"wife_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię żony")},
      {"brideFirstName", QT_TRANSLATE_NOOP("DescribedTexts", "Imię żony")},
      {"bride_first_name", QT_TRANSLATE_NOOP("DescribedTexts", "Imię żony")},
      {"wifeLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko żony (panieńskie)")},
      {"wife_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko żony (panieńskie)")},
      {"brideLastName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko żony (panieńskie)")},
      {"bride_last_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko żony (panieńskie)")},
      {"wifeReligion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie żony")},
      {"wife_religion", QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie żony")},
      {"wifeBirthDate", QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia żony")},
      {"wife_birth_date", QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia żony")},
      {"wifeBirthPlace", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia żony")},
      {"wife_birth_place", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce urodzenia żony")},
      {"dateOfMarriage", QT_TRANSLATE_NOOP("DescribedTexts", "Data ślubu")},
      {"date_of_marriage", QT_TRANSLATE_NOOP("DescribedTexts", "Data ślubu")},
      {"marriageDate", QT_TRANSLATE_NOOP("DescribedTexts", "Data ślubu")},
      {"marriage_date", QT_TRANSLATE_NOOP("DescribedTexts", "Data ślubu")},
      {"marriagePlace", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce ślubu")},
      {"marriage_place", QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce ślubu")},
      {"husbandWitnessName", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek męża")},
      {"husband_witness_name", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek męża")},
      {"wifeWitnessName", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek żony")},
      {"wife_witness_name", QT_TRANSLATE_NOOP("DescribedTexts", "Świadek żony")},
      {"sacramentsReceived", QT_TRANSLATE_NOOP("DescribedTexts", "Zaopatrzenie sakramentami")},
      {"sacraments_received", QT_TRANSLATE_NOOP("DescribedTexts", "Zaopatrzenie sakramentami")},
      {"description", QT_TRANSLATE_NOOP("DescribedTexts", "Treść intencji")},
      {"orderedBy", QT_TRANSLATE_NOOP("DescribedTexts", "Zamawiający")},
      {"ordered_by", QT_TRANSLATE_NOOP("DescribedTexts", "Zamawiający")},
      {"amount", QT_TRANSLATE_NOOP("DescribedTexts", "Ofiara (PLN)")},
      {"isPaid", QT_TRANSLATE_NOOP("DescribedTexts", "Opłacono")},
      {"is_paid", QT_TRANSLATE_NOOP("DescribedTexts", "Opłacono")},
      {"date", QT_TRANSLATE_NOOP("DescribedTexts", "Data")},
      {"time", QT_TRANSLATE_NOOP("DescribedTexts", "Godzina")},
      {"familyName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwa rodziny")},
      {"family_name", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwa rodziny")},
      {"addressStreet", QT_TRANSLATE_NOOP("DescribedTexts", "Ulica")},
      {"address_street", QT_TRANSLATE_NOOP("DescribedTexts", "Ulica")},
      {"addressHouseNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Nr domu")},
      {"address_house_number", QT_TRANSLATE_NOOP("DescribedTexts", "Nr domu")},
      {"addressApartmentNumber", QT_TRANSLATE_NOOP("DescribedTexts", "Nr mieszkania")},
      {"address_apartment_number", QT_TRANSLATE_NOOP("DescribedTexts", "Nr mieszkania")},
      {"addressPostalCode", QT_TRANSLATE_NOOP("DescribedTexts", "Kod pocztowy")},
      {"address_postal_code", QT_TRANSLATE_NOOP("DescribedTexts", "Kod pocztowy")},
      {"addressCity", QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość")},
      {"address_city", QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość")},
      {"attentionRequired", QT_TRANSLATE_NOOP("DescribedTexts", "Wymaga uwagi")},
      {"attention_required", QT_TRANSLATE_NOOP("DescribedTexts", "Wymaga uwagi")},
      {"attentionNotes", QT_TRANSLATE_NOOP("DescribedTexts", "Uwagi duszpasterskie")},
      {"attention_notes", QT_TRANSLATE_NOOP("DescribedTexts", "Uwagi duszpasterskie")},
      {"financialNotes", QT_TRANSLATE_NOOP("DescribedTexts", "Informacje finansowe")},
      {"financial_notes", QT_TRANSLATE_NOOP("DescribedTexts", "Informacje finansowe")},
      {"notes", QT_TRANSLATE_NOOP("DescribedTexts", "Uwagi / Notatki")},
      {"id", QT_TRANSLATE_NOOP("DescribedTexts", "ID rekordu")},
      {"parishId", QT_TRANSLATE_NOOP("DescribedTexts", "ID Parafii")},
      {"parish_id", QT_TRANSLATE_NOOP("DescribedTexts", "ID Parafii")},
      {"isDeleted", QT_TRANSLATE_NOOP("DescribedTexts", "Usunięty (soft-delete)")},
      {"is_deleted", QT_TRANSLATE_NOOP("DescribedTexts", "Usunięty (soft-delete)")},
      {"isSynced", QT_TRANSLATE_NOOP("DescribedTexts", "Zsynchronizowany")},
      {"is_synced", QT_TRANSLATE_NOOP("DescribedTexts", "Zsynchronizowany")},
      {"createdAt", QT_TRANSLATE_NOOP("DescribedTexts", "Data utworzenia")},
      {"created_at", QT_TRANSLATE_NOOP("DescribedTexts", "Data utworzenia")},
      {"updatedAt", QT_TRANSLATE_NOOP("DescribedTexts", "Data modyfikacji")},
      {"updated_at", QT_TRANSLATE_NOOP("DescribedTexts", "Data modyfikacji")},
    };
    // QT_TRANSLATE_NOOP only marks a literal for Qt's translation tools and leaves it as it is, so
    // the source text is what goes into the hash. Lookups are exact and case-sensitive, which is
    // why the list spells out both camelCase and snake_case forms. A new field needs a row for
    // each form that can occur.
    for (const auto &other : others) {
      // The labels hold Polish letters that take two bytes in UTF-8, such as the last one of
      // "Imię". Read as Latin-1, each would turn into two wrong characters.
      const QString key = QString::fromUtf8(other.key);
      // If a kind's description already labels "baptismNumber", the row here is passed over; if
      // not, the key gets "Nr aktu chrztu". The test is made for each spelling on its own, so
      // "baptism_number" can still come from this list when only the camelCase key was taken.
      if (!out.contains(key)) out.insert(key, QString::fromUtf8(other.label));
    }
    return out;
  }();
  // Handing out a reference avoids a copy per lookup and lets translate() compare iterators from
  // two separate calls, as both belong to the same hash.
  return labels;
}

}  // namespace

// A known key gives its label. Any other key is broken at underscores and before capitals, and
// only the first letter of the whole is raised. With no label for them, "sourceBookId" becomes
// "Source Book Id", while "source_book_id" becomes "Source book id", since the later words keep
// the case they had.
QString AuditFieldTranslator::translate(const QString &key) {
  // constFind() tells a missing key from a present one in a single search and adds nothing to the
  // shared table.
  if (const auto it = fieldLabels().constFind(key); it != fieldLabels().cend()) return pickDescribed(*it);
  // The work is done on a copy because the untouched key is still needed as the last resort below.
  QString spaced = key;
  // Underscores become spaces before the scan, so that the scan can see them as word breaks and
  // not add a second space.
  spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
  QString out;
  // At worst each character gets a space before it, so twice the length is enough: "ABC" grows
  // from 3 to 5 characters, within the 6 reserved.
  out.reserve(spaced.size() * 2);
  for (qsizetype i = 0; i < spaced.size(); ++i) {
    const QChar ch = spaced.at(i);
    // A capital is a character that lowercasing changes and uppercasing does not. Digits and
    // spaces are the same in both cases and so fail the first half: "address2" stays one word.
    const bool upper = ch != ch.toLower() && ch == ch.toUpper();
    // No space goes before the first character or after an existing space, so "source_Id" gives
    // "source Id" with a single space. Each capital is judged alone, so a run of them is pulled
    // apart: "scanURL" ends as "Scan U R L".
    if (i > 0 && upper && ch != QLatin1Char(' ') && spaced.at(i - 1) != QLatin1Char(' ')) out.append(QLatin1Char(' '));
    out.append(ch);
  }
  // Leading and trailing underscores have become spaces by now and would otherwise leave the first
  // "letter" blank: "_source" is " source" here and must lose the space before its s can be
  // raised.
  out = out.trimmed();
  // Reached for an empty key or one made of underscores or blanks alone. "__" comes back as "__",
  // so the row in the dialog still shows which key it belongs to.
  if (out.isEmpty()) return key;
  // Raises one character and leaves the rest alone, so capitals inside the key survive.
  return out.left(1).toUpper() + out.mid(1);
}

// Chooses by the JSON type of the value and knows nothing of the field it belongs to. A date
// stored as text is therefore shown just as it was stored, and an amount gets no currency.
QString AuditFieldTranslator::formatValue(const Json &value) {
  // Null and blank text share the dash, so a reader sees that the field was recorded but held
  // nothing.
  if (value.is_null()) return QStringLiteral("—");
  // Translated at each call, so the answer follows the translators installed at that moment. Only
  // a real JSON boolean gets here; a flag stored as the number 1 is shown as "1".
  if (value.is_boolean()) return value.get<bool>() ? QCoreApplication::translate("AuditFieldTranslator", "Tak") : QCoreApplication::translate("AuditFieldTranslator", "Nie");
  // Strings need their own branch because dump() would put quotes around them and escape
  // characters inside.
  if (value.is_string()) {
    const QString text = QString::fromStdString(value.get<std::string>());
    // Trimming serves the test alone. Text of spaces becomes the dash, while " Jan " keeps its
    // spaces, so the display does not hide what was stored.
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text;
  }
  // What is left, numbers, arrays and objects, is shown as compact JSON text: the number 12 as 12,
  // a list of two numbers as [1,2].
  return QString::fromStdString(value.dump());
}

}  // namespace sarvel

// What the screens and files read from the kinds' field tables: a kind's CSV
// file in the places its description gives, a recognised act's texts taken
// by the fields that name them, and the audit log's labels; and that every
// kind's description names only places and texts that exist.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/composition/feature_registry.h"
#include "core/registers/described_fields.h"
#include "core/registers/register_csv_fields.h"
#include "core/registers/register_field_roles.h"
#include "core/registers/register_scan_fields.h"
#include "features/audit_logs/domain/utils/audit_field_translator.h"
#include "features/families/domain/entities/family_kind.h"
#include "features/families/domain/entities/family_member_kind.h"
#include "features/intentions/domain/entities/intention_kind.h"
#include "features/offerings/domain/entities/offering_category_kind.h"
#include "features/offerings/domain/entities/offering_kind.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "l10n/catalogues.h"
#include "l10n/generated/app_localizations.h"
#include "support/interface_language.h"

using namespace sarvel;
using namespace sarvel::registers;

namespace {

// One field of each storage form the tables deal with here: a plain text, an optional text and a
// date.
struct Sample {
  QString name;
  std::optional<QString> place;
  QDateTime day;
};

// Place 0 means that the field has no CSV column, and an empty scan key that it takes no
// recognised text. Headers are read as UTF-8 because they hold Polish letters.
FieldPresentation samplePresentation(const char *csv, int csvPlace, const char *scan = "") {
  FieldPresentation p;
  p.csvHeader = QString::fromUtf8(csv);
  p.csvPlace = csvPlace;
  p.scanKey = QString::fromLatin1(scan);
  return p;
}

// The fields are declared as name, place, day but placed 2, 0 and 1, so a test can tell file order
// from declaration order. The argument lets a case give the date field a scan key, which is not
// allowed.
FieldTable<Sample> sampleTable(const char *daysScan = "") {
  return {{
      {"name", "name", "name", FieldType::Text, false, 0, &Sample::name, samplePresentation("Imię", 2, "firstName")},
      {"place", "place", "place", FieldType::Text, true, 0, &Sample::place,
       samplePresentation("Miejsce", 0, "placeOrParish")},
      {"day", "day", "day", FieldType::DateTime, false, 0, &Sample::day, samplePresentation("Dzień", 1, daysScan)},
  }};
}

// Flattens tables of different record types into one list, so that one loop can check them all. A
// new kind has to be added here by hand, or its description goes unchecked.
std::vector<DescribedField> everyKindsFields() {
  std::vector<DescribedField> out;
  appendDescribedFields(out, BaptismColumnsKind::fields());
  appendDescribedFields(out, ConfirmationKind::fields());
  appendDescribedFields(out, FirstCommunionKind::fields());
  appendDescribedFields(out, MarriageKind::fields());
  appendDescribedFields(out, FuneralKind::fields());
  appendDescribedFields(out, IntentionKind::fields());
  appendDescribedFields(out, FamilyKind::fields());
  appendDescribedFields(out, FamilyMemberKind::fields());
  appendDescribedFields(out, OfferingEntityKind::fields());
  appendDescribedFields(out, OfferingCategoryEntityKind::fields());
  return out;
}

// Checks one kind by itself, since places only have to differ within a file. Fields with no place
// are passed over, because many may share the 0.
template <typename E>
void expectDistinctCsvPlaces(const FieldTable<E> &table) {
  std::set<int> places;
  for (const auto &f : table.fields)
    if (f.presentation.csvPlace > 0) {
      // insert reports false for a place already taken, and the message then names the second of
      // the two fields.
      EXPECT_TRUE(places.insert(f.presentation.csvPlace).second) << f.name;
    }
  // The real column builder must accept the table too, not only the check above.
  EXPECT_NO_THROW(csvFieldsOf(table));
}

}  // namespace

TEST(FieldTableCsv, TheFileHoldsThePlacedFieldsInTheirPlacesAndReadsTheRestButTheKindsOwn) {
  const auto table = sampleTable();
  // Day has place 1 and name place 2, so day comes first although it is declared last.
  const auto columns = csvColumnsOf(table);
  ASSERT_EQ(columns.size(), 2u) << "a field without a place is no column";
  EXPECT_EQ(columns[0].header, QStringLiteral("Dzień"));
  EXPECT_EQ(columns[1].header, QStringLiteral("Imię"));
  // The members come in file order with spaces between them, less the one the kind reads by its
  // own rule. The field called place appears in neither result, as it has no column.
  EXPECT_EQ(csvMembersBut(table, "day"), QByteArray("name"));
  EXPECT_EQ(csvMembersBut(table, ""), QByteArray("day name"));

  auto headerless = sampleTable();
  // The field keeps its place 2 and loses only its header, so the refusal can come from nothing
  // else.
  headerless.fields[0].presentation.csvHeader.clear();
  EXPECT_THROW(csvColumnsOf(headerless), std::logic_error) << "a placed field needs its header";
}

namespace {

// Name and alias are there to share a column, place is left to the rule, and day is the date that
// must not be missing.
struct Pair {
  QString name;
  QString alias;
  std::optional<QString> place;
  QDateTime day;
};

// Two fields read one column (the alias's header is the name's loose key);
// the rule reads its own field's cell.
const FieldTable<Pair> &pairTable() {
  // Static because pairFile hands out the table's address, which has to stay valid as long as any
  // file object uses it.
  static const FieldTable<Pair> table{{
      {"name", "name", "name", FieldType::Text, false, 0, &Pair::name, samplePresentation("Imię", 1)},
      {"alias", "alias", "alias", FieldType::Text, false, 0, &Pair::alias, samplePresentation("IMIE", 2)},
      {"place", "place", "place", FieldType::Text, true, 0, &Pair::place, samplePresentation("Miejsce", 3)},
      {"day", "day", "day", FieldType::DateTime, false, 0, &Pair::day, samplePresentation("Dzień", 4)},
  }};
  return table;
}

// Builds the same file description for either way of importing. Place is named as the kind's own,
// so the general reading leaves it to the rule, and the added "!" shows in the result that the
// rule ran.
RegisterCsvFile<Pair> pairFile(bool streams) {
  return RegisterCsvFile<Pair>({
      .fields = &pairTable(),
      .own = "place",
      .required = {QStringLiteral("Imię")},
      .texts = csvTexts(QStringLiteral("pair row ")),
      .rule = [](Pair &p, const CsvRow &row, const QString &) { p.place = csvCell(row, "Miejsce") + QStringLiteral("!"); },
      .streamsImport = streams,
  });
}

}  // namespace

TEST(FieldTableCsv, ACellReadByTwoFieldsOrByTheRuleReachesEachAndAMissingDateFailsEveryRow) {
  // Both ways of importing must give the same records and the same errors, so each check runs
  // twice and its message tells which way failed.
  for (const bool streams : {false, true}) {
    const auto file = pairFile(streams);
    QStringList errors;
    // The columns stand in another order than the table's places, the lines end in CRLF and "Ewa"
    // has spaces around it, so matching by header and trimming are tried as well. There is no IMIE
    // column: alias finds its cell under "Imię".
    const auto read = file.import(QString::fromUtf8("Miejsce;Dzień;Imię\r\nKraków;02.01.2024;Jan\r\n;03.01.2024; Ewa \r\n"),
                                  "p1", &errors);
    // Stops the test on a wrong count, because the lines below index both records.
    ASSERT_EQ(read.size(), 2u) << streams;
    EXPECT_TRUE(errors.isEmpty()) << streams;
    EXPECT_EQ(read[0].name, "Jan");
    EXPECT_EQ(read[0].alias, "Jan") << "both fields of the column have its cell";
    EXPECT_EQ(read[0].place, "Kraków!") << "the rule still reads its own cell";
    EXPECT_EQ(read[0].day.date(), QDate(2024, 1, 2));
    EXPECT_EQ(read[1].name, "Ewa");
    EXPECT_EQ(read[1].alias, "Ewa");
    // The second row's cell is empty, and the rule still runs and adds its mark to nothing.
    EXPECT_EQ(read[1].place, "!");

    // Read as it stands (no columns laid out by the mapper): one column for both fields.
    const auto own = file.parse(QString::fromUtf8("Imię;Dzień;Miejsce\nJan;02.01.2024;Kraków\n"), "p1");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].name, "Jan");
    EXPECT_EQ(own[0].alias, "Jan") << "a cell two fields read reaches both";
    EXPECT_EQ(own[0].place, "Kraków!");

    // No date column: the required date is an error of every row, each for its own line.
    errors.clear();
    // The only header listed as required, "Imię", is present, so the file is not turned down as a
    // whole. The date is missed row by row, and no record comes out.
    EXPECT_TRUE(file.import(QString::fromUtf8("Imię;Miejsce\nJan;A\nEwa;B\n"), "p1", &errors).empty()) << streams;
    EXPECT_EQ(errors, QStringList({QString::fromUtf8("Wiersz 2: Brak wymaganej daty w kolumnie \"Dzień\"."),
                                   QString::fromUtf8("Wiersz 3: Brak wymaganej daty w kolumnie \"Dzień\".")}))
        << streams;
  }
}

TEST(FieldTableCsv, TheFuneralFileKeepsItsTwentyOneColumnsInOrder) {
  // The full list is compared, so a column renamed, moved, added or dropped fails here even when
  // all places remain distinct.
  const QStringList expected = {
      "ID", "ID Parafii", "Numer Aktu", "Imię Zmarłego", "Nazwisko Zmarłego", "Data Urodzenia", "Miejsce Urodzenia",
      "Miejsce Śmierci", "Przyczyna Śmierci", "Tytuł Kapłana", "Diecezja", "Data Śmierci", "Data Pogrzebu",
      "Miejsce Pochówku", "Cmentarz", "Kwatera", "Różaniec", "Msza w Kościele", "Kapłan Odprawiający", "Notatki",
      "Zesynchronizowane"};
  EXPECT_EQ(FuneralCsvDataSource::headers(), expected);
}

TEST(FieldTableScan, FieldsTakeTheRecognisedTextsTheyNameTrimmedAndEmptyAsNone) {
  ParishRecordDto record;
  record.firstName = QStringLiteral("  Vod ");
  record.placeOrParish = QStringLiteral("   ");
  Sample s;
  // An old value is set first, so the empty result proves that reading clears the field and does
  // not merely skip a blank text.
  s.place = QStringLiteral("stare");
  readScannedFields(sampleTable(), record, s);
  EXPECT_EQ(s.name, QStringLiteral("Vod"));
  EXPECT_EQ(s.place, std::nullopt) << "a blank text leaves an optional field empty";

  // The name still holds "Vod" from the first reading, and a missing text must wipe it as well.
  record.firstName.reset();
  readScannedFields(sampleTable(), record, s);
  EXPECT_EQ(s.name, QString()) << "a missing text leaves a required one blank";

  // The first key is refused because the field is a date, the second because no recognised text
  // has that name. Both are slips in a description and so throw rather than leave the field
  // unread.
  EXPECT_THROW(readScannedFields(sampleTable("dateOfDeath"), record, s), std::logic_error) << "texts only";
  EXPECT_THROW(readScannedFields(sampleTable("noSuchText"), record, s), std::logic_error);
}

// A slip in a description (a scan= naming no text, two fields in one CSV
// place, an audit key labelled twice over) shows here for every kind.
TEST(FieldTableDescriptions, EveryKindNamesExistingTextsDistinctPlacesAndOneLabelPerKey) {
  // Shared by all kinds on purpose: the audit log looks a label up by key alone, so one key cannot
  // mean two things in two registers.
  std::map<QString, QString> labelOf;
  for (const DescribedField &f : everyKindsFields()) {
    const FieldPresentation &p = *f.presentation;
    if (!p.scanKey.isEmpty()) {
      EXPECT_TRUE(ParishRecordDto::textField(p.scanKey).has_value()) << f.name << " scan=" << p.scanKey.toStdString();
    }
    // A field without a label has nothing to translate and claims no keys.
    if (p.auditLabel.isEmpty()) continue;
    // Polish in the description, translated by every other catalogue.
    EXPECT_FALSE(p.auditLabel.contains(QLatin1Char('|'))) << f.name;
    for (const QString &code : catalogueLanguages()) {
      // The label itself is the Polish text, so only the other catalogues need an entry for it.
      if (code == QLatin1String("pl")) continue;
      EXPECT_FALSE(catalogueOf(code).find("RecordKinds", p.auditLabel.toUtf8().constData()).isNull())
          << f.name << " in " << code.toStdString();
    }
    // A field answers to its member name and its column name besides the extra keys its
    // description lists.
    QStringList keys = p.auditKeys;
    keys << QLatin1String(f.name) << QLatin1String(f.column);
    for (const QString &k : keys) {
      // emplace keeps the first label when the key is known. Two kinds may therefore share a key
      // such as "diocese", provided that both give it the same label.
      const auto [it, fresh] = labelOf.emplace(k, p.auditLabel);
      EXPECT_TRUE(fresh || it->second == p.auditLabel) << k.toStdString() << " labelled twice, differently";
    }
  }
  // Labels are compared across kinds but places within one, so each table is checked by a call of
  // its own, and a new kind needs its line here too.
  expectDistinctCsvPlaces(BaptismColumnsKind::fields());
  expectDistinctCsvPlaces(ConfirmationKind::fields());
  expectDistinctCsvPlaces(FirstCommunionKind::fields());
  expectDistinctCsvPlaces(MarriageKind::fields());
  expectDistinctCsvPlaces(FuneralKind::fields());
  expectDistinctCsvPlaces(IntentionKind::fields());
  expectDistinctCsvPlaces(FamilyKind::fields());
  expectDistinctCsvPlaces(FamilyMemberKind::fields());
  expectDistinctCsvPlaces(OfferingEntityKind::fields());
  expectDistinctCsvPlaces(OfferingCategoryEntityKind::fields());
}

TEST(FieldTableAudit, TheLogNamesADescribedFieldByItsLabelUnderEveryKeyInEveryLanguage) {
  struct Case {
    const char *locale;
    std::vector<std::pair<const char *, const char *>> keys;
  };
  // The Polish cases reach one label by member name and by column name, as causeOfDeath and
  // cause_of_death do. The English and Italian ones show that the label is translated and not
  // returned as it stands.
  const Case cases[] = {
      {"pl",
       {{"causeOfDeath", "Przyczyna zgonu"}, {"cause_of_death", "Przyczyna zgonu"}, {"act_number", "Nr aktu zgonu"},
        {"church_ceremony", "Msza św. w kościele"}, {"diocese", "Diecezja / Parafia"},
        {"birthDate", "Data urodzenia"}}},
      {"en", {{"priest_title", "Priest's title"}, {"plot", "Section / row / grave"}}},
      {"it", {{"isPublishedOnWeb", "Pubblicazione sul sito web"}}},
  };
  for (const Case &c : cases) {
    // Lives for one round of the loop, so the language is put back before the next case sets its
    // own.
    const test::InterfaceLanguage language(QString::fromLatin1(c.locale));
    for (const auto &[key, label] : c.keys)
      EXPECT_EQ(AuditFieldTranslator::translate(QString::fromLatin1(key)), QString::fromUtf8(label))
          << c.locale << " " << key;
  }
}

// Each role names one field of its type; a kind without one, or a record
// without the value, gives the empty value rather than another field's.
template <typename E>
void expectRolesOfTheirType(const FieldTable<E> &table, bool person) {
  // Indexing a map with a role not met yet gives 0, so the counts below catch a missing role as
  // well as a doubled one.
  std::map<FieldRole, int> seen;
  for (const auto &f : table.fields) {
    const FieldRole role = f.presentation.role;
    if (role == FieldRole::None) continue;
    ++seen[role];
    // The main date is the only role held by a date field; all the others must be texts.
    EXPECT_EQ(f.type, role == FieldRole::MainDate ? FieldType::DateTime : FieldType::Text) << f.name;
  }
  EXPECT_EQ(seen[FieldRole::ActNumber], 1);
  EXPECT_EQ(seen[FieldRole::MainDate], 1);
  // Without a person the count must be exactly 0, so a kind with two people fails if it names one
  // of them as the person.
  EXPECT_EQ(seen[FieldRole::FirstName], person ? 1 : 0);
  EXPECT_EQ(seen[FieldRole::LastName], person ? 1 : 0);
}

TEST(FieldTableRoles, EverySacramentNamesItsActNumberMainDateAndPersonOnce) {
  expectRolesOfTheirType(BaptismColumnsKind::fields(), true);
  expectRolesOfTheirType(ConfirmationKind::fields(), true);
  expectRolesOfTheirType(FirstCommunionKind::fields(), true);
  expectRolesOfTheirType(FuneralKind::fields(), true);
  // Two people: the marriage shows its spouses by its own rule.
  expectRolesOfTheirType(MarriageKind::fields(), false);
  EXPECT_EQ(roleColumn(FuneralKind::fields(), FieldRole::ActNumber), QStringLiteral("funeral_act_number"));
  EXPECT_EQ(roleColumn(ConfirmationKind::fields(), FieldRole::MainDate), QStringLiteral("date_of_confirmation"));
  // An intention has no act number, and the answer is an empty column name rather than an error.
  EXPECT_EQ(roleColumn(IntentionKind::fields(), FieldRole::ActNumber), QString());
}

// The screens read a kind's minister, place, cemetery and the death by these roles.
TEST(FieldTableRoles, TheKindsNameTheFieldsTheScreensReadByMeaning) {
  struct Case {
    QString column;
    QString expected;
  };
  // Each row pairs a looked-up database column with the expected one. The two empty results at the
  // end stand for roles the kind does not name: first communion has no minister, and baptism no
  // place of death.
  const Case cases[] = {
      {roleColumn(FuneralKind::fields(), FieldRole::Minister), QStringLiteral("priest_performing")},
      {roleColumn(FuneralKind::fields(), FieldRole::Place), QStringLiteral("burial_place")},
      {roleColumn(FuneralKind::fields(), FieldRole::Cemetery), QStringLiteral("cemetery_name")},
      {roleColumn(FuneralKind::fields(), FieldRole::DeathPlace), QStringLiteral("death_place")},
      {roleColumn(FuneralKind::fields(), FieldRole::DeathCause), QStringLiteral("cause_of_death")},
      {roleColumn(MarriageKind::fields(), FieldRole::Minister), QStringLiteral("given_by")},
      {roleColumn(MarriageKind::fields(), FieldRole::Place), QStringLiteral("place_of_marriage")},
      {roleColumn(ConfirmationKind::fields(), FieldRole::Minister), QStringLiteral("bishop_performing")},
      {roleColumn(ConfirmationKind::fields(), FieldRole::Place), QStringLiteral("place_of_confirmation")},
      {roleColumn(FirstCommunionKind::fields(), FieldRole::Place), QStringLiteral("place_of_communion")},
      {roleColumn(FirstCommunionKind::fields(), FieldRole::Minister), QString()},
      {roleColumn(BaptismColumnsKind::fields(), FieldRole::DeathPlace), QString()},
  };
  for (const auto &c : cases) EXPECT_EQ(c.column, c.expected);
  // The form's key where it differs from the member, else the member.
  EXPECT_EQ(roleFormKey(ConfirmationKind::fields(), FieldRole::Place), QStringLiteral("confirmationPlace"));
  // Here the form key is the member name, not the column priest_performing.
  EXPECT_EQ(roleFormKey(FuneralKind::fields(), FieldRole::Minister), QStringLiteral("priestPerforming"));
  EXPECT_EQ(roleFormKey(BaptismColumnsKind::fields(), FieldRole::Place), QString());
}

TEST(FieldTableRoles, AnOptionalRoleTellsUnsetFromEmpty) {
  const auto &table = FuneralKind::fields();
  Funeral f;
  // One field is unset and the other set to an empty text. Read as plain text both would look the
  // same, so this lookup has to keep them apart.
  f.burialPlace.reset();
  f.priestPerforming = QString();
  EXPECT_EQ(roleOptional(table, f, FieldRole::Place), std::nullopt);
  EXPECT_EQ(roleOptional(table, f, FieldRole::Minister), std::optional<QString>(QString()));
  f.deathPlace = QStringLiteral("Gdańsk");
  EXPECT_EQ(roleOptional(table, f, FieldRole::DeathPlace), std::optional<QString>(QStringLiteral("Gdańsk")));
  // A date is no text.
  EXPECT_EQ(roleOptional(table, f, FieldRole::MainDate), std::nullopt);
}

TEST(FieldTableRoles, ARecordGivesItsRolesValuesAndEmptyWhereItHasNone) {
  Funeral f;
  f.funeralActNumber = QStringLiteral("12/2024");
  f.deceasedFirstName = QStringLiteral("Anna");
  f.deceasedLastName = QStringLiteral("Nowak");
  f.deathDate = QDateTime(QDate(2024, 5, 1), QTime(8, 0));
  // The two dates differ, so the main date is shown to be the funeral's and not the day of death.
  f.funeralDate = QDateTime(QDate(2024, 5, 4), QTime(11, 0));
  const auto &table = FuneralKind::fields();
  EXPECT_EQ(roleText(table, f, FieldRole::ActNumber), QStringLiteral("12/2024"));
  // First name, a space, then last name.
  EXPECT_EQ(personName(table, f), QStringLiteral("Anna Nowak"));
  EXPECT_EQ(roleDate(table, f), f.funeralDate);
  // A date asked as text, or a text as a date, is no value.
  EXPECT_EQ(roleText(table, f, FieldRole::MainDate), QString());
  // Asking for the wrong type gives an invalid date, so a caller has to test isValid before using
  // the result.
  EXPECT_FALSE(roleDate(table, f, FieldRole::ActNumber).isValid());

  // The sample is filled with a name and a day, but its table gives no field a role. The empty
  // answers below show that no other field steps in.
  Sample s{QStringLiteral("x"), std::nullopt, QDateTime(QDate(2024, 1, 1), QTime(0, 0))};
  const FieldTable<Sample> plain = sampleTable();
  // The lookup of the field itself answers with a null pointer, which callers must check for; the
  // value lookups turn it into an empty text or an invalid date.
  EXPECT_EQ(fieldWithRole(plain, FieldRole::ActNumber), nullptr);
  EXPECT_EQ(roleText(plain, s, FieldRole::ActNumber), QString());
  EXPECT_FALSE(roleDate(plain, s).isValid());
}

// The core's dictation reaches every register's role columns through the hook
// the registers fill, in their registration order.
TEST(FieldTableRoles, TheRegistersHandTheDictationTheirRoleColumns) {
  QStringList acts, firsts;
  for (const RoleColumns &k : appFeatures().hooks().dictatedKinds) {
    acts << k.actNumber;
    firsts << k.firstName;
  }
  // Three registers share the column name certificate_number, so only a register's position in the
  // list tells them apart.
  EXPECT_EQ(acts, QStringList({"baptism_number", "certificate_number", "certificate_number", "certificate_number",
                               "funeral_act_number"}));
  // The fourth entry is empty because marriage names no single person. It keeps its place in the
  // list, so both lists stay in step.
  EXPECT_EQ(firsts, QStringList({"baptized_first_name", "first_name", "first_name", "", "deceased_first_name"}));
}

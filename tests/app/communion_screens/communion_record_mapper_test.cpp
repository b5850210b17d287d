// Register entries made of recognised scans: what each field takes from the
// record, the notes' mark, the placeholder act number and the dates.

#include <gtest/gtest.h>

#include "features/sacraments/data/parish_record_mapper.h"
#include "platform/system/time_source.h"

using namespace sarvel;

// Covers two readings of the same record. Dates come in two forms: "2024-05-12" and the day-first
// "03.02.2009", which is 3 February. From the notes, "Biskup: Jan Nowak; patron - Franciszek" must
// yield both names, so a colon and a dash both separate a word from its value and the semicolon
// ends the first name.
TEST(CommunionRecordMapper, AConfirmationTakesThePlaceTwiceAndFindsMissingNamesInTheNotes) {
  ParishRecordDto r;
  r.firstName = "  Zofia ";
  r.lastName = "Lis";
  r.dateOfSacrament = "2024-05-12";
  r.dateOfBirth = "03.02.2009";
  r.placeOrParish = "Katedra";
  r.notes = "Biskup: Jan Nowak; patron - Franciszek";
  r.godparentsOrWitnesses = {" Maria Lis ", "Adam Lis"};
  r.witnessOriginParish = "Parafia św. Jana";
  const Confirmation c = ParishRecordMapper::toConfirmation(r, "p1");
  EXPECT_EQ(c.parishId, "p1");
  EXPECT_EQ(c.id.size(), 36);
  EXPECT_EQ(c.firstName, "Zofia");
  EXPECT_EQ(c.dateOfConfirmation.date(), QDate(2024, 5, 12));
  EXPECT_EQ(c.birthDate->date(), QDate(2009, 2, 3));
  EXPECT_EQ(c.birthPlace, std::optional<QString>("Katedra"));
  EXPECT_EQ(c.placeOfConfirmation, std::optional<QString>("Katedra"));
  EXPECT_EQ(c.givenBy, std::optional<QString>("Jan Nowak"));
  EXPECT_EQ(c.confirmationName, std::optional<QString>("Franciszek"));
  EXPECT_EQ(c.witness, std::optional<QString>("Maria Lis")) << "the first witness";
  EXPECT_EQ(c.witnessOriginParish, std::optional<QString>("Parafia św. Jana"));
  // Existing notes are kept whole and the mark follows in brackets; without notes the mark stands
  // alone, with no brackets.
  EXPECT_EQ(c.notes, std::optional<QString>("Biskup: Jan Nowak; patron - Franciszek (Wczytano ze zdjęcia)"));
  EXPECT_FALSE(c.isSynced);

  // The record's own values win over the notes; what is missing stays missing.
  r.priestOrBishop = "bp Piotr Wójcik";
  r.confirmationName = "Paweł";
  // With the notes gone, the bishop and the patron can come only from the record's own fields.
  r.notes.reset();
  r.dateOfSacrament = "wiosna";
  r.placeOrParish.reset();
  const Confirmation d = ParishRecordMapper::toConfirmation(r, "p1");
  EXPECT_EQ(d.givenBy, std::optional<QString>("bp Piotr Wójcik"));
  EXPECT_EQ(d.confirmationName, std::optional<QString>("Paweł"));
  EXPECT_EQ(d.notes, std::optional<QString>("Wczytano ze zdjęcia"));
  EXPECT_FALSE(d.placeOfConfirmation.has_value());
  // The clock is read after the mapping, so an exact match is impossible; five seconds cover the
  // time between the two.
  EXPECT_LE(qAbs(d.dateOfConfirmation.secsTo(platform::system::nowUtc().toLocalTime())), 5) << "an unreadable date is now";
}

// Five rounds of two mappings make ten numbers. The set drops duplicates, so a size of 10 shows
// that no number repeats, neither between rounds of the same record nor between the two registers.
TEST(CommunionRecordMapper, RecordsWithoutActNumbersGetDistinctPlaceholders) {
  ParishRecordDto r;
  r.firstName = "Ola";
  QSet<QString> numbers;
  for (int i = 0; i < 5; ++i) {
    numbers << ParishRecordMapper::toFirstCommunion(r, "p1").certificateNumber;
    numbers << ParishRecordMapper::toConfirmation(r, "p1").certificateNumber;
  }
  EXPECT_EQ(numbers.size(), 10);
  for (const QString &n : numbers) EXPECT_TRUE(n.startsWith("SKAN-")) << n.toStdString();
  // A number on the record replaces the placeholder and loses its surrounding spaces.
  r.actNumber = " 4/2024 ";
  EXPECT_EQ(ParishRecordMapper::toFirstCommunion(r, "p1").certificateNumber, "4/2024");
}

// The mother's maiden name stays in its own field instead of joining her name, and the single
// place fills the place of communion.
TEST(CommunionRecordMapper, AFirstCommunionTakesTheChildsSchoolParentsAndCelebrant) {
  ParishRecordDto r;
  r.firstName = "Ola";
  r.lastName = "Kos";
  r.dateOfSacrament = "2025-05-18";
  r.placeOrParish = "Kościół parafialny";
  r.priestOrBishop = "ks. Jan";
  r.fatherName = "Adam Kos";
  r.motherName = "Ewa";
  r.motherMaidenName = "Lis";
  r.schoolName = "SP 3";
  r.className = " ";
  r.bookNumber = "II";
  const FirstCommunion f = ParishRecordMapper::toFirstCommunion(r, "p1");
  EXPECT_EQ(f.fullName(), "Ola Kos");
  EXPECT_EQ(f.communionDate.date(), QDate(2025, 5, 18));
  EXPECT_EQ(f.placeOfCommunion, std::optional<QString>("Kościół parafialny"));
  EXPECT_EQ(f.celebrantName, std::optional<QString>("ks. Jan"));
  EXPECT_EQ(f.fatherName, std::optional<QString>("Adam Kos"));
  EXPECT_EQ(f.motherMaidenName, std::optional<QString>("Lis"));
  EXPECT_EQ(f.schoolName, std::optional<QString>("SP 3"));
  EXPECT_FALSE(f.className.has_value()) << "a blank value is none";
  EXPECT_EQ(f.bookNumber, std::optional<QString>("II"));
  EXPECT_EQ(f.notes, std::optional<QString>("Wczytano ze zdjęcia"));
}

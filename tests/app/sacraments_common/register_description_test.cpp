// The sacrament registers' descriptions as the parish office sees them: the
// failure texts and the refusal of a number in use word for word, and which
// columns the back end's copy, the audit and the payloads carry.

#include <gtest/gtest.h>

#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"

using namespace sarvel;
using registers::RegisterDescription;

namespace {

// What one register is expected to say. The texts are UTF-8 and are turned into QStrings where
// they are compared.
struct DescriptionTexts {
  const char *name;
  // A pointer to the function and not the description itself, so filling the table calls nothing;
  // each description is fetched when a test reaches its row.
  const RegisterDescription &(*description)();
  // The rows fill these by position and all have one type, so two texts in the wrong order still
  // compile and show up as a failed comparison. The last holds just the opening of the refusal, up
  // to the quoted number.
  const char *read, *add, *update, *remove, *bulkDelete, *import, *duplicate;
};

// The number 12/2024 inside the refusals is the one the test passes to duplicateNumber(), so the
// two must change together.
const DescriptionTexts kDescriptionTexts[] = {
    {"baptisms", &BaptismRegister::description, "Błąd pobierania chrztu", "Błąd dodawania chrztu",
     "Błąd aktualizacji chrztu", "Błąd usuwania chrztu", "Błąd masowego usuwania chrztów",
     "Błąd dodawania wielu chrztów", "Numer aktu chrztu \"12/2024\""},
    {"confirmations", &ConfirmationRegister::description, "Błąd pobierania bierzmowania",
     "Błąd dodawania bierzmowania", "Błąd aktualizacji bierzmowania", "Błąd usuwania bierzmowania",
     "Błąd masowego usuwania bierzmowań", "Błąd dodawania wielu bierzmowań",
     "Numer świadectwa bierzmowania \"12/2024\""},
    {"first communions", &FirstCommunionRegister::description, "Błąd pobierania wpisu I Komunii",
     "Błąd dodawania wpisu I Komunii", "Błąd aktualizacji wpisu I Komunii", "Błąd usuwania wpisu I Komunii",
     "Błąd masowego usuwania wpisów I Komunii", "Błąd dodawania wielu wpisów I Komunii",
     "Numer zaświadczenia / aktu I Komunii \"12/2024\""},
    // A funeral's deletion is written as an update and fails as one.
    {"funerals", &FuneralRegister::description, "Błąd pobierania pogrzebu", "Błąd dodawania pogrzebu",
     "Błąd aktualizacji pogrzebu", "Błąd aktualizacji pogrzebu", "Błąd masowego usuwania pogrzebów",
     "Błąd dodawania wielu pogrzebów", "Numer aktu zgonu / pogrzebu \"12/2024\""},
    {"marriages", &MarriageRegister::description, "Błąd pobierania małżeństwa", "Błąd dodawania małżeństwa",
     "Błąd aktualizacji małżeństwa", "Błąd usuwania małżeństwa", "Błąd masowego usuwania małżeństw",
     "Błąd dodawania wielu małżeństw", "Numer aktu małżeństwa \"12/2024\""},
};

TEST(RegisterDescriptionTest, EveryRegisterWordsItsFailuresAndTheRefusedNumberAsBefore) {
  // The ending shared by all five refusals, kept out of the table. Its leading space joins it to
  // the opening: Numer aktu chrztu "12/2024" + " już istnieje…".
  const QString unique =
      QString::fromUtf8(" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.");
  for (const auto &c : kDescriptionTexts) {
    // Adds the register's name to any failure below, since the comparisons themselves do not say
    // which row they belong to.
    SCOPED_TRACE(c.name);
    const auto &t = c.description().texts;
    EXPECT_EQ(t.readFailed, QString::fromUtf8(c.read));
    EXPECT_EQ(t.addFailed, QString::fromUtf8(c.add));
    EXPECT_EQ(t.updateFailed, QString::fromUtf8(c.update));
    EXPECT_EQ(t.deleteFailed, QString::fromUtf8(c.remove));
    EXPECT_EQ(t.bulkDeleteFailed, QString::fromUtf8(c.bulkDelete));
    EXPECT_EQ(t.importFailed, QString::fromUtf8(c.import));
    // The one text that is made by a call: the number has to come out in quotes between the
    // register's own opening and the shared ending.
    EXPECT_EQ(t.duplicateNumber(QStringLiteral("12/2024")), QString::fromUtf8(c.duplicate) + unique);
  }
}

// One column of one register and whether it is expected in the back end's row and in the audit.
// The two flags vary independently: a confirmation's page_number is audited but not in the row,
// its witness_name the reverse, and a funeral's priest_title is in neither.
struct CarriedColumn {
  const char *name;
  const RegisterDescription &(*description)();
  const char *column;
  bool inBackendRow;
  bool inAudit;
};

// The columns whose carriage differs from the rest, and a plain one beside each.
const CarriedColumn kCarriedColumns[] = {
    {"confirmation number", &ConfirmationRegister::description, "certificate_number", true, true},
    {"confirmation book place", &ConfirmationRegister::description, "page_number", false, true},
    {"confirmation witness", &ConfirmationRegister::description, "witness_name", true, false},
    {"first communion book place", &FirstCommunionRegister::description, "entry_number_in_book", true, true},
    {"first communion school", &FirstCommunionRegister::description, "school_name", true, false},
    {"funeral priest title", &FuneralRegister::description, "priest_title", false, false},
    {"funeral place", &FuneralRegister::description, "burial_place", true, false},
    {"marriage number", &MarriageRegister::description, "certificate_number", true, true},
    {"marriage banns", &MarriageRegister::description, "banns_published_dates", true, false},
    {"baptism date", &BaptismRegister::description, "baptism_date", true, true},
    {"baptism godmother", &BaptismRegister::description, "godmother_age", true, false},
};

TEST(RegisterDescriptionTest, ColumnsCarryWhatTheRegisterSendsReceivesAndAudits) {
  using namespace registers;
  for (const auto &c : kCarriedColumns) {
    SCOPED_TRACE(c.name);
    // Looked up by the column's name, so renaming a column in a description means renaming it in
    // the table too.
    const RegisterColumn *column = c.description().column(QString::fromLatin1(c.column));
    // ASSERT, because the pointer is read right below. It ends the whole test, so the rows after a
    // missing column are not checked in that run.
    ASSERT_NE(column, nullptr);
    // The mask leaves the flag's own bit value, which need not be 1; the conversion to bool makes
    // it comparable with the expected true or false.
    EXPECT_EQ(bool(column->carries & InBackendRow), c.inBackendRow);
    EXPECT_EQ(bool(column->carries & InAudit), c.inAudit);
    // Three flags at once: the masked value equals the full combination only when all three are
    // set. This holds for every row, so even priest_title, in neither the row nor the audit, must
    // still go through the outbox, the bulk upload and the import.
    EXPECT_EQ(column->carries & (InOutbox | InBulkUpload | InImport), unsigned(InOutbox | InBulkUpload | InImport));
  }
}

}  // namespace

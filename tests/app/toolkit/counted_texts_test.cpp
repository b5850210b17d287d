// Texts that once glued a number to a noun of one form: one catalogue text
// each, with the Polish forms (1 / 2-4 / 5+, 12-14 like 5, 22-24 like 2)
// and the English ones.

#include <gtest/gtest.h>

#include "l10n/catalogues.h"

using namespace sarvel;

namespace {

// Checks every row of the table through the catalogues themselves, so a wrong plural form or a
// missing translation shows up as a different text. The context and the source text must match the
// catalogue entry exactly for the lookup to find it.
TEST(CountedTexts, PolishAndEnglishFormsOfTheScreensCounts) {
  const struct {
    const char *context, *source;
    // The position in this array is tied to the counts array below: polish[3] is the text for 12.
    // Where a text also has %1, it stays in the expected result, because only the count is filled
    // in here.
    const char *polish[5];   // 1, 2, 5, 12, 22
    const char *english[2];  // 1, 22
  } cases[] = {
      {"ParishionerDashboardPage", "%n osób modli się",
       {"1 osoba modli się", "2 osoby modlą się", "5 osób modli się", "12 osób modli się", "22 osoby modlą się"},
       {"1 person praying", "22 people praying"}},
      {"ScanCard", "Odczytano %n pozycji z tego skanu.",
       {"Odczytano 1 pozycję z tego skanu.", "Odczytano 2 pozycje z tego skanu.", "Odczytano 5 pozycji z tego skanu.",
        "Odczytano 12 pozycji z tego skanu.", "Odczytano 22 pozycje z tego skanu."},
       {"Read 1 entry from this scan.", "Read 22 entries from this scan."}},
      {"BulkFormulaDialog", "Zastosuj do %n zaznaczonych pozycji",
       {"Zastosuj do 1 zaznaczonej pozycji", "Zastosuj do 2 zaznaczonych pozycji", "Zastosuj do 5 zaznaczonych pozycji",
        "Zastosuj do 12 zaznaczonych pozycji", "Zastosuj do 22 zaznaczonych pozycji"},
       {"Apply to 1 selected entry", "Apply to 22 selected entries"}},
      {"AnalyticsComponents", "%n chłopców",
       {"1 chłopiec", "2 chłopców", "5 chłopców", "12 chłopców", "22 chłopców"}, {"1 boy", "22 boys"}},
      {"AnalyticsComponents", "%n dziewczynek",
       {"1 dziewczynka", "2 dziewczynki", "5 dziewczynek", "12 dziewczynek", "22 dziewczynki"}, {"1 girl", "22 girls"}},
      {"AnalyticsTabs", "Suma: %n chrztów w %1 roku",
       {"Suma: 1 chrzest w %1 roku", "Suma: 2 chrzty w %1 roku", "Suma: 5 chrztów w %1 roku", "Suma: 12 chrztów w %1 roku",
        "Suma: 22 chrzty w %1 roku"},
       {"Total: 1 baptism in %1", "Total: 22 baptisms in %1"}},
      {"AnalyticsTabs", "Suma: %n ślubów",
       {"Suma: 1 ślub", "Suma: 2 śluby", "Suma: 5 ślubów", "Suma: 12 ślubów", "Suma: 22 śluby"},
       {"Total: 1 marriage", "Total: 22 marriages"}},
      {"LocalAssistantEngine", "Zapisz %n intencji w księdze",
       {"Zapisz 1 intencję w księdze", "Zapisz 2 intencje w księdze", "Zapisz 5 intencji w księdze",
        "Zapisz 12 intencji w księdze", "Zapisz 22 intencje w księdze"},
       {"Save 1 intention to the book", "Save 22 intentions to the book"}},
  };
  // 12 and 22 both end in 2 but take different forms, "12 osób" and "22 osoby", so a rule that
  // looked only at the last digit would fail on one of them.
  const int counts[] = {1, 2, 5, 12, 22};
  const Catalogue polish = catalogueOf(UiLang::Pl), english = catalogueOf(UiLang::En);
  for (const auto &c : cases) {
    // Each source is looked up with five counts; for "Suma: %n ślubów" the count 2 must give
    // "Suma: 2 śluby" and 5 "Suma: 5 ślubów".
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(polish.translate(c.context, c.source, nullptr, counts[i]), QString::fromUtf8(c.polish[i])) << c.source;
    // English needs only the singular and one plural, so 1 and 22 are enough.
    EXPECT_EQ(english.translate(c.context, c.source, nullptr, 1), QString::fromUtf8(c.english[0])) << c.source;
    EXPECT_EQ(english.translate(c.context, c.source, nullptr, 22), QString::fromUtf8(c.english[1])) << c.source;
  }
  // Only the start of this longer text is compared, up to the noun that changes with the count;
  // the trailing space makes sure the noun ends there.
  const char *people = "Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.";
  EXPECT_TRUE(polish.translate("BatchOcrReviewDialog", people, nullptr, 1).startsWith(QString::fromUtf8("Odczytano 1 osobę ")));
  EXPECT_TRUE(polish.translate("BatchOcrReviewDialog", people, nullptr, 22).startsWith(QString::fromUtf8("Odczytano 22 osoby ")));
  EXPECT_TRUE(english.translate("BatchOcrReviewDialog", people, nullptr, 1).startsWith(QStringLiteral("Read 1 person ")));
}

}  // namespace

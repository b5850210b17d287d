// The dictation services: the field binder's rules, the merge report in four
// languages with Polish plurals, and the highlight.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/registers/ui/ai_field_highlight.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "core/registers/ui/field_merge_report.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Drives the field binder and the merge report with literal inputs and compares exact texts and
// counts. A binder is built from a map of dictated values and a set, held by the caller, of keys
// dictated before. Its bind calls write to a text controller or a callback, may add a key to that
// set, and add to counts that finish() returns as a report. A report's three numbers are, in
// order, fields filled, corrected and left as they were; the message tests turn such triples into
// sentences. The last test stands apart: it switches a field's highlight on and off and watches
// its badge.
struct BindTextCase {
  const char *name;
  QString current;
  // Besides the values, the map can carry _explicit_corrections, a list of keys that are allowed
  // to overwrite text already in a field.
  QVariantMap fields;
  QSet<QString> previouslyDictated;
  QString expected;
  FieldMergeReport report;
  // Whether the key firstName must be in the dictated set after the bind. An equal value under a
  // correction leaves it out, just as a skipped value does.
  bool highlighted;
};

}  // namespace

TEST(DictationFormBinder, BindTextFollowsEmptyRetainedAndCorrectionRules) {
  // The start text decides the path. With "Jan" in the field and "Adam" dictated, the field stays
  // and the report is {0, 0, 1}; once first_name is listed as a correction or was dictated before,
  // "Adam" replaces it and the report is {0, 1, 0}. A blank or null value touches nothing and
  // counts nowhere.
  const std::vector<BindTextCase> cases = {
      {"empty field takes the trimmed value", "", {{"first_name", "  Adam "}}, {}, "Adam", {1, 0, 0}, true},
      {"a blank value is skipped", "", {{"first_name", "   "}}, {}, "", {0, 0, 0}, false},
      {"null value is no value", "", {{"first_name", QVariant()}}, {}, "", {0, 0, 0}, false},
      {"alternative key after a null", "", {{"first_name", QVariant()}, {"name", "Ewa"}}, {}, "Ewa", {1, 0, 0}, true},
      {"typed text is retained", "Jan", {{"first_name", "Adam"}}, {}, "Jan", {0, 0, 1}, false},
      {"explicit correction replaces", "Jan", {{"first_name", "Adam"}, {"_explicit_corrections", QStringList{"first_name"}}}, {}, "Adam", {0, 1, 0}, true},
      {"a key matches its lower-cased listing", "Jan",
       {{"First_Name", "Adam"}, {"_explicit_corrections", QStringList{"first_name"}}}, {}, "Adam", {0, 1, 0}, true},
      {"previously dictated key is a correction", "Jan", {{"first_name", "Adam"}}, {"first_name"}, "Adam", {0, 1, 0}, true},
      {"equal value under correction changes nothing", "Adam", {{"first_name", " Adam"}}, {"first_name"}, "Adam", {0, 0, 0}, false},
  };
  for (const auto &c : cases) {
    TextEditingController controller(c.current);
    // A copy, because the binder adds keys to the set it is given and the case itself is const.
    QSet<QString> dictated = c.previouslyDictated;
    auto binder = DictationFormBinder::fromMap(dictated, c.fields);
    // The one row spelled First_Name is bound under that spelling, so its match with the listed
    // first_name can only come from lower-casing the key.
    const QString key = c.fields.contains("First_Name") ? "First_Name" : "first_name";
    // The value is looked up as first_name, then under the alternative name, while firstName is
    // the key put into the dictated set.
    binder.bindText(&controller, key, "firstName", {"name"});
    EXPECT_EQ(controller.text(), c.expected) << c.name;
    EXPECT_EQ(binder.finish(), c.report) << c.name;
    // No case starts with firstName in its set, so finding it there means that this bind added it.
    EXPECT_EQ(dictated.contains("firstName"), c.highlighted) << c.name;
  }
}

TEST(DictationFormBinder, CorrectionIntentChecksKeysAlternativesAndThePreviousSetOnly) {
  // Neither entry equals marriage_date. The first check below therefore passes only through its
  // alternative date, and the second fails because marriageDate is not treated as the same key.
  QSet<QString> dictated{"marriageDate", "date"};
  // Place is listed with a capital and notes without, so one matches only as written and the other
  // only after lower-casing.
  auto binder = DictationFormBinder::fromMap(dictated, {{"_explicit_corrections", QStringList{"Place", "notes"}}});
  EXPECT_TRUE(binder.isCorrectionIntended("marriage_date", {"date"})) << "an alternative in the dictated set";
  EXPECT_FALSE(binder.isCorrectionIntended("marriage_date", {"wedding_date"}));
  EXPECT_TRUE(binder.isCorrectionIntended("Place")) << "exactly as listed";
  EXPECT_TRUE(binder.isCorrectionIntended("NOTES")) << "lower-cased";
  EXPECT_FALSE(binder.isCorrectionIntended("priest"));
  // A key added by this merge does not make a later bind of it a correction.
  TextEditingController a;
  TextEditingController b("stare");
  auto second = DictationFormBinder::fromMap(dictated, {{"priest", "ks. Jan"}});
  // This fills the empty field and adds priest to the set that the binder shares with the test.
  second.bindText(&a, "priest", "priest");
  // The same key again, now on a field with text. The binder goes by the keys known before its own
  // binds, so "stare" is kept and the report ends at one filled and one retained.
  second.bindText(&b, "priest", "priest");
  EXPECT_EQ(b.text(), "stare");
  EXPECT_EQ(second.finish(), (FieldMergeReport{1, 0, 1}));
}

TEST(DictationFormBinder, ParseFlexibleDateReadsTheFiveShapesAndKeepsOtherText) {
  // In the shapes that start with the day, the month comes second: 05/03/2024 is 5 March, not 3
  // May. A time after the date is dropped. Text that is no date comes back trimmed with no date
  // beside it, and a null gives an empty text.
  const std::vector<std::pair<QVariant, DictationDate>> cases = {
      {QString("5.3.2024"), {QDate(2024, 3, 5), "05.03.2024"}},
      {QString(" 2024-03-05 "), {QDate(2024, 3, 5), "05.03.2024"}},
      {QString("05/03/2024"), {QDate(2024, 3, 5), "05.03.2024"}},
      {QString("5-3-2024"), {QDate(2024, 3, 5), "05.03.2024"}},
      {QString("2024-03-05T10:30:00.000Z"), {QDate(2024, 3, 5), "05.03.2024"}},
      {QDate(1999, 12, 31), {QDate(1999, 12, 31), "31.12.1999"}},
      {QString("  piątego marca  "), {std::nullopt, "piątego marca"}},
      {QVariant(), {std::nullopt, ""}},
  };
  for (const auto &[in, want] : cases) EXPECT_EQ(DictationFormBinder::parseFlexibleDate(in), want) << in.toString().toStdString();
}

TEST(DictationFormBinder, BindDateNotesAndCustom) {
  // The set starts empty and the map lists no corrections, so none of the binds on this binder can
  // count as a correction.
  QSet<QString> dictated;
  TextEditingController date;
  TextEditingController words;
  TextEditingController notes("Pierwsza uwaga");
  TextEditingController notesSame("Zawiera TEKST uwagi");
  auto binder = DictationFormBinder::fromMap(
      dictated, {{"date", "5.3.2024"}, {"other", "w marcu"}, {"notes", " tekst uwagi "}});
  binder.bindDate({}, &date, "date", "marriageDate");
  // Words that cannot be read as a date still go into the field as spoken, and count as filled.
  binder.bindDate({}, &words, "other", "other");
  EXPECT_EQ(date.text(), "05.03.2024");
  EXPECT_EQ(words.text(), "w marcu");
  // The comparison ignores case: "tekst uwagi" is found in "Zawiera TEKST uwagi", so nothing is
  // appended and the field counts as retained.
  binder.bindNotes({}, &notesSame);
  EXPECT_EQ(notesSame.text(), "Zawiera TEKST uwagi") << "already contained";
  // New notes are trimmed and put on a line of their own below the existing text. This counts as
  // filled, although the field was not empty.
  binder.bindNotes({}, &notes);
  EXPECT_EQ(notes.text(), "Pierwsza uwaga\ntekst uwagi");
  QString applied;
  // A custom field has no controller to inspect, so the caller states whether it is empty; false
  // means it holds text. The value is passed in directly here, since the map has neither of the
  // two keys.
  binder.bindCustom({"place"}, "wedding_place", [&](const QString &v) { applied = v; }, false, QString("Kraków"));
  EXPECT_TRUE(applied.isEmpty()) << "a field with text is retained";
  // The last argument is the key that goes into the dictated set.
  binder.bindCustom({"place"}, "wedding_place", [&](const QString &v) { applied = v; }, true, QString("Kraków"), "place");
  EXPECT_EQ(applied, "Kraków");
  EXPECT_TRUE(dictated.contains("place"));
  // Filled are the date, the words, the appended notes and the place; retained are the notes that
  // already held the text and the first try at the place.
  EXPECT_EQ(binder.finish(), (FieldMergeReport{4, 0, 2}));

  // Notes under a correction are replaced.
  QSet<QString> again{"notes"};
  auto corrector = DictationFormBinder::fromMap(again, {{"notes", "nowe"}});
  // The controller still holds the two lines from above. A correction replaces them whole instead
  // of appending a third.
  corrector.bindNotes({}, &notes);
  EXPECT_EQ(notes.text(), "nowe");
  EXPECT_EQ(corrector.finish(), (FieldMergeReport{0, 1, 0}));
}

TEST(FieldMergeReport, MessagesInFourLanguagesWithPolishPlurals) {
  struct Case {
    FieldMergeReport r;
    const char *lang;
    QString text;
  };
  // Polish uses "pole" for 1, "pola" for 2 to 4 and for 22, and "pól" for 5 and 12: the last digit
  // decides except in the teens. The filled count carries no noun in Polish. German has no texts
  // of its own here and gets the Polish ones, and the ⚡ appears only when something was changed.
  const std::vector<Case> cases = {
      {{3, 0, 0}, "pl", QStringLiteral("⚡ Uzupełniono 3 z dyktowania.")},
      {{0, 1, 0}, "pl", QStringLiteral("⚡ Poprawiono 1 pole z dyktowania.")},
      {{0, 3, 0}, "pl", QStringLiteral("⚡ Poprawiono 3 pola z dyktowania.")},
      {{0, 5, 0}, "pl", QStringLiteral("⚡ Poprawiono 5 pól z dyktowania.")},
      {{0, 12, 0}, "pl", QStringLiteral("⚡ Poprawiono 12 pól z dyktowania.")},
      {{0, 22, 0}, "pl", QStringLiteral("⚡ Poprawiono 22 pola z dyktowania.")},
      {{2, 1, 4}, "pl", QStringLiteral("⚡ Uzupełniono 2, poprawiono 1 pole z dyktowania. Pozostawiono bez zmian: 4 pola.")},
      {{0, 0, 1}, "pl", QStringLiteral("Nie zmieniono żadnego pola. Pozostawiono bez zmian: 1 pole.")},
      {{0, 0, 0}, "de", QStringLiteral("Nie rozpoznano danych do uzupełnienia.")},
      {{1, 0, 0}, "en", QStringLiteral("⚡ Filled 1 field from dictation.")},
      {{2, 1, 3}, "en", QStringLiteral("⚡ Filled 2 fields, corrected 1 field from dictation. 3 fields kept as typed.")},
      {{1, 0, 0}, "it", QStringLiteral("⚡ Compilati 1 campo dalla dettatura.")},
      {{0, 2, 0}, "it", QStringLiteral("⚡ Corretti 2 campi dalla dettatura.")},
      {{2, 0, 0}, "fr", QStringLiteral("⚡ Rempli 2 champs depuis la dictée.")},
  };
  for (const auto &c : cases) EXPECT_EQ(c.r.generateUserMessage(c.lang), c.text) << c.lang;
}

TEST(FieldMergeReport, EachCountTakesItsPluralForm) {
  const struct {
    int count;
    const char *plCorrected, *plBoth, *enCorrected, *enBoth;
  } cases[] = {
      {1, "⚡ Poprawiono 1 pole z dyktowania.", "⚡ Uzupełniono 1, poprawiono 1 pole z dyktowania. Pozostawiono bez zmian: 1 pole.",
       "⚡ Corrected 1 field from dictation.", "⚡ Filled 1 field, corrected 1 field from dictation. 1 field kept as typed."},
      {2, "⚡ Poprawiono 2 pola z dyktowania.", "⚡ Uzupełniono 2, poprawiono 2 pola z dyktowania. Pozostawiono bez zmian: 2 pola.",
       "⚡ Corrected 2 fields from dictation.", "⚡ Filled 2 fields, corrected 2 fields from dictation. 2 fields kept as typed."},
      {5, "⚡ Poprawiono 5 pól z dyktowania.", "⚡ Uzupełniono 5, poprawiono 5 pól z dyktowania. Pozostawiono bez zmian: 5 pól.",
       "⚡ Corrected 5 fields from dictation.", "⚡ Filled 5 fields, corrected 5 fields from dictation. 5 fields kept as typed."},
      {12, "⚡ Poprawiono 12 pól z dyktowania.",
       "⚡ Uzupełniono 12, poprawiono 12 pól z dyktowania. Pozostawiono bez zmian: 12 pól.",
       "⚡ Corrected 12 fields from dictation.",
       "⚡ Filled 12 fields, corrected 12 fields from dictation. 12 fields kept as typed."},
      {22, "⚡ Poprawiono 22 pola z dyktowania.",
       "⚡ Uzupełniono 22, poprawiono 22 pola z dyktowania. Pozostawiono bez zmian: 22 pola.",
       "⚡ Corrected 22 fields from dictation.",
       "⚡ Filled 22 fields, corrected 22 fields from dictation. 22 fields kept as typed."},
  };
  for (const auto &c : cases) {
    // One number feeds every clause, so each row checks the noun after the corrected count and
    // after the retained count in the same form.
    const FieldMergeReport corrected{0, c.count, 0}, all{c.count, c.count, c.count};
    EXPECT_EQ(corrected.generateUserMessage("pl"), QString::fromUtf8(c.plCorrected)) << c.count;
    EXPECT_EQ(all.generateUserMessage("pl"), QString::fromUtf8(c.plBoth)) << c.count;
    // The upper-case code must select the same texts as "en".
    EXPECT_EQ(corrected.generateUserMessage("EN"), QString::fromUtf8(c.enCorrected)) << c.count;
    EXPECT_EQ(all.generateUserMessage("en"), QString::fromUtf8(c.enBoth)) << c.count;
  }
  // With nothing filled or corrected, the retained count gets a sentence of its own, which follows
  // the same plural rule.
  EXPECT_EQ((FieldMergeReport{0, 0, 22}.generateUserMessage("pl")),
            QString::fromUtf8("Nie zmieniono żadnego pola. Pozostawiono bez zmian: 22 pola."));
  EXPECT_EQ((FieldMergeReport{0, 0, 1}.generateUserMessage("fr")),
            QString::fromUtf8("Aucun champ modifié ; 1 champ conservé tel quel."));
}

TEST(AiFieldHighlight, ShowsTheBadgeOnlyWhileLit) {
  QWidget window;
  auto *h = new AiFieldHighlight(new QLineEdit, AiFieldHighlight::defaultBadge(), &window);
  window.show();
  // isVisibleTo asks whether the badge would show whenever the window does, so the result depends
  // on the badge being hidden or not, and not on the screen.
  EXPECT_FALSE(h->badge()->isVisibleTo(&window));
  h->setLit(true);
  EXPECT_TRUE(h->isLit());
  EXPECT_TRUE(h->badge()->isVisibleTo(&window));
  EXPECT_TRUE(h->badge()->text().contains(QStringLiteral("Uzupełniono z dyktowania")));
  h->setLit(false);
  EXPECT_FALSE(h->badge()->isVisibleTo(&window));
}

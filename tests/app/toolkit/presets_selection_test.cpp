/*
 * Checks the quick filters above a record list and the tick boxes beside its rows. One small
 * record set goes through both buildPresets, which yields chips with labels and counts, and
 * filterItems, which yields the matching rows, so the counts can be compared with the rows. The
 * selection tests drive a RecordsSelection through ticks and toggles and read its header state
 * after each step. The last test switches the process-wide default locale and reads the chip
 * labels of four registers again under each language.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "toolkit_test_util.h"
#include "core/widgets/lists/records_selection.h"
#include "core/widgets/lists/saved_view_preset.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"

using namespace sarvel;

namespace {

struct PresetRec {
  QString id;
  std::optional<QString> act;
  std::optional<QString> notes;
  std::optional<QString> witness;
};

using F = SacramentPresetFiltersFactory;
const F::Selector<PresetRec> notesOf = [](const PresetRec &r) { return r.notes; };
const F::Selector<PresetRec> actOf = [](const PresetRec &r) { return r.act; };

// Entries are expected back in the order written here, hasWitness before hasNotes. The second
// entry reuses a built-in key with a predicate that rejects every record, so a result of no rows
// would reveal that it had replaced the built-in filter.
const CustomPresets<PresetRec> confirmationPresets = {
    {"hasWitness", {PresetLabels::hasWitness("pl"), {}, [](const PresetRec &r) { return !isBlankText(r.witness); }}},
    {"hasNotes", {"shadowed", {}, [](const PresetRec &) { return false; }}},
};

// Each optional field appears filled, absent and blank across the rows. Record 2 has spaces for
// act and notes, record 3 has neither, and record 4 has an empty witness. Expected matches are
// therefore 2 and 3 for a missing act number, 1 and 4 for notes, 1 and 3 for a witness.
const std::vector<PresetRec> records = {
    {"1", "1/2024", "uwagi", "Jan"},
    {"2", " ", "   ", std::nullopt},
    {"3", std::nullopt, std::nullopt, "Ewa"},
    {"4", "4/2024", "x", ""},
};

QStringList idsOf(const std::vector<PresetRec> &rs) {
  QStringList out;
  for (const auto &r : rs) out << r.id;
  return out;
}

}  // namespace

TEST(SavedViewPresets, WhileLoadingOnlyAllWithZero) {
  // All four records are passed, but the false flag keeps them from being counted: the result is
  // one chip with 0, not 4. The custom presets are left out as well.
  const auto presets = F::buildPresets<PresetRec>("pl", {}, false, records, notesOf, actOf, confirmationPresets);
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(presets[0], (SavedViewPreset{"all", "Wszystkie", {}, 0}));
}

TEST(SavedViewPresets, CountsInOnePassInBarOrder) {
  const auto presets = F::buildPresets<PresetRec>("en", {{"extra", "Extra", {}, std::nullopt}}, true, records, notesOf,
                                            actOf, confirmationPresets);
  QStringList order;
  for (const auto &p : presets) order << p.id;
  // The key hasNotes appears twice: the built-in chip at index 2 and the custom one at index 5.
  // Building the bar does not merge equal keys, so code that looks a chip up by id has to expect
  // duplicates.
  EXPECT_EQ(order, (QStringList{"all", "missingActNo", "hasNotes", "noNotes", "hasWitness", "hasNotes", "extra"}));
  EXPECT_EQ(presets[0].count, 4);
  EXPECT_EQ(presets[0].label, "All");
  EXPECT_EQ(presets[1].count, 2) << "blank and absent act numbers";
  EXPECT_EQ(presets[2].count, 2);
  EXPECT_EQ(presets[3].count, 2) << "notes of spaces count as none";
  // A record either has notes or has none, so the two counts must add up to the total: 2 + 2 = 4.
  EXPECT_EQ(*presets[2].count + *presets[3].count, *presets[0].count);
  // Records 1 and 3 count. The empty string of record 4 is treated like the absent witness of
  // record 2, because the predicate uses isBlankText.
  EXPECT_EQ(presets[4].count, 2);
  EXPECT_EQ(presets[6].count, std::nullopt) << "extras are appended unchanged";

  const auto empty = F::buildPresets<PresetRec>("fr", {}, true, {}, notesOf, {}, {});
  ASSERT_EQ(empty.size(), 3u) << "no act-number selector: no missingActNo preset";
  // The counts are optional, and an empty optional does not equal 0. This therefore also proves
  // that an empty but loaded list gives a real zero on each chip.
  for (const auto &p : empty) EXPECT_EQ(p.count, 0);
  EXPECT_EQ(empty[1].label, "Avec notes");
}

TEST(SavedViewPresets, FilterItems) {
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "all", actOf, confirmationPresets)),
            (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "missingActNo", actOf)), (QStringList{"2", "3"}));
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "missingActNo", {})), (QStringList{"1", "2", "3", "4"}))
      << "families: no act numbers, the whole list";
  // The built-in filter returns 1 and 4. The custom predicate would have returned no rows at all.
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "hasNotes", actOf, confirmationPresets)),
            (QStringList{"1", "4"})) << "built-ins win over a custom preset of the same key";
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "noNotes", actOf)), (QStringList{"2", "3"}));
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "hasWitness", actOf, confirmationPresets)),
            (QStringList{"1", "3"}));
  // This key is neither among the custom presets passed in nor a built-in filter for these
  // records, and an unmatched key leaves the list whole instead of emptying it.
  EXPECT_EQ(idsOf(F::filterItems<PresetRec>(records, notesOf, "noBurialPlace", actOf, confirmationPresets)),
            (QStringList{"1", "2", "3", "4"}));
}

TEST(SavedViewPresets, LabelsByLanguageCode) {
  EXPECT_EQ(PresetLabels::missingActNo("it"), "N. atto mancante");
  EXPECT_EQ(PresetLabels::missingActNo("de"), "Brak nr aktu") << "other codes get Polish";
  EXPECT_EQ(PresetLabels::noBurialPlace("fr"), QString::fromUtf8("Sans cimetière"));
  EXPECT_EQ(PresetLabels::thisYear("en"), "Current year");
}

TEST(RecordsSelection, HeaderBoxAndToggleAll) {
  RecordsSelection s;
  const QStringList shown = {"a", "b", "c"};
  EXPECT_EQ(s.headerState(3), RecordsSelection::HeaderState::None);
  // With no rows displayed, zero selected equals zero displayed, yet the header must read None and
  // not All.
  EXPECT_EQ(s.headerState(0), RecordsSelection::HeaderState::None);
  EXPECT_FALSE(s.showsBulkBar());
  s.setSelected("a", true);
  s.setSelected("b", true);
  EXPECT_EQ(s.headerState(3), RecordsSelection::HeaderState::Partial);
  EXPECT_EQ(s.headerTooltip(3), "Zaznacz wszystkie");
  s.setSelected("c", true);
  EXPECT_EQ(s.headerState(3), RecordsSelection::HeaderState::All);
  EXPECT_EQ(s.headerTooltip(3), "Odznacz wszystkie");
  s.setSelected("b", false);
  EXPECT_EQ(s.headerState(3), RecordsSelection::HeaderState::Partial);
  // Two of three rows are ticked here, so the counts differ and the toggle selects all rows. The
  // next call finds three against three and clears.
  s.toggleAll(shown);
  EXPECT_EQ(s.ids(), (QSet<QString>{"a", "b", "c"}));
  s.toggleAll(shown);
  EXPECT_TRUE(s.isEmpty()) << "as many selected as displayed: cleared";
  s.setSelected("z", true);
  // One id is selected and one row is displayed, so 1 equals 1 and the selection is cleared,
  // although z is not the displayed row.
  s.toggleAll({"a"});
  EXPECT_TRUE(s.isEmpty()) << "the rule compares counts only";
  s.setSelected("z", true);
  // One selected against two displayed is unequal, so the set is replaced, not extended: z drops
  // out.
  s.toggleAll({"a", "b"});
  EXPECT_EQ(s.ids(), (QSet<QString>{"a", "b"})) << "otherwise exactly the displayed rows";
}

TEST(RecordsSelection, TooltipsAndBounce) {
  EXPECT_EQ(RecordsSelection::bulkTooltip(RecordsSelection::BulkAction::Print, UiLang::Pl, 1),
            "Drukuj zaznaczone rekordy (1)");
  // An unsupported code falls back to English here, whereas the preset labels fall back to Polish
  // for the same "de".
  EXPECT_EQ(RecordsSelection::bulkTooltip(RecordsSelection::BulkAction::Delete, byLocalizationClass("de"), 12),
            "Delete selected records (12)");
  EXPECT_EQ(RecordsSelection::bulkTooltip(RecordsSelection::BulkAction::Export, UiLang::Fr, 2),
            QString::fromUtf8("Exporter les enregistrements sélectionnés (2)"));
  EXPECT_EQ(RecordsSelection::rowTooltip(true), "Odznacz wpis");
  EXPECT_EQ(RecordsSelection::rowTooltip(false), "Zaznacz wpis");
  // Of the pairs tried, only the change from unticked to ticked bounces. Staying ticked and
  // becoming unticked do not.
  EXPECT_TRUE(RecordsSelection::shouldBounce(false, true));
  EXPECT_FALSE(RecordsSelection::shouldBounce(true, true)) << "a row ticked when first shown does not bounce";
  EXPECT_FALSE(RecordsSelection::shouldBounce(true, false));
}

namespace {

// Calls Traits::presets() anew each time, so the labels reflect the locale in force at the moment
// of the call. They come out in the container's own order, on which the expected lists below
// depend.
template <typename Traits>
QStringList customPresetLabels() {
  QStringList labels;
  for (const auto &[id, preset] : Traits::presets()) labels << preset.label;
  return labels;
}

}  // namespace

// The registers' own chips follow a change of the interface language while
// the application runs: a set made in the first language must not stay.
TEST(RegisterPresets, CustomChipsFollowTheInterfaceLanguage) {
  // Holds a function and not a finished list of labels, because the labels must be read after each
  // locale change.
  struct Case {
    const char *registerName;
    std::function<QStringList()> labels;
    QStringList english, polish, french;
  };
  const Case cases[] = {
      {"baptisms", customPresetLabels<BaptismPageTraits>, {"No place of baptism"}, {"Bez miejsca chrztu"},
       {"Sans lieu du baptême"}},
      {"confirmations", customPresetLabels<ConfirmationPageTraits>, {"With patron name", "With witness"},
       {"Z imieniem patrona", "Ze świadkiem"}, {"Avec nom de saint", "Avec témoin"}},
      {"first communions", customPresetLabels<FirstCommunionPageTraits>, {"Current year", "With school"},
       {"Bieżący rok", "Ze szkołą"}, {"Année en cours", "Avec école"}},
      {"funerals", customPresetLabels<FuneralPageTraits>, {"No cemetery"}, {"Brak cmentarza"}, {"Sans cimetière"}},
  };
  // A default-constructed QLocale copies the current default. It is put back after the loop, since
  // setDefault affects the whole process and would otherwise leak into later tests. The checks
  // inside the loop are EXPECTs, which do not return early on a mismatch and so let the restore
  // run.
  const QLocale before;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.registerName);
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(c.labels(), c.english);
    QLocale::setDefault(QLocale(QLocale::Polish));
    EXPECT_EQ(c.labels(), c.polish);
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(c.labels(), c.french);
  }
  QLocale::setDefault(before);
}

// The kinds of intention of a parish: the built-in kinds are added once,
// a stored name with blanks counts, a typed kind is added once and found again.

#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/services/intention_types.h"
#include "features/intentions/presentation/providers/intention_providers.h"
#include "intention_fixture.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::insertRow;

namespace {

using IntentionTypesTest = sarvel::test::IntentionDatabase;

// Keeps the order of the kinds, so a comparison of the result checks their order as well as their
// names.
QStringList intentionTypeNames(const std::vector<data::local::IntentionType> &kinds) {
  QStringList out;
  for (const auto &k : kinds) out << k.name;
  return out;
}

// The last three names are the built-in ones. "Za zmarłych" is not among them and stands first
// because stored kinds come before the built-in kinds.
TEST_F(IntentionTypesTest, TheBuiltInKindsAreAddedOnceInTheirOrder) {
  const auto first = await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(intentionTypeNames(first),
            (QStringList{QStringLiteral("Za zmarłych"), QStringLiteral("Błagalna"), QStringLiteral("Dziękczynno-błagalna"),
                         QStringLiteral("Dziękczynna")}));
  // Listing also writes the built-in kinds, so a second call must recognise the rows of the first.
  // If it did not, the size would grow from four to seven.
  const auto second = await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(second.size(), first.size()) << "the second listing adds nothing";
  EXPECT_TRUE(await(IntentionTypes::listForParish(db, "")).empty()) << "no parish, no kinds";
}

TEST_F(IntentionTypesTest, EveryDeskSeedsTheBuiltInKindsOfAParishUnderTheSameIds) {
  // ORDER BY name returns the ids in a fixed order, so lists from two seedings can be compared
  // position by position. The query binds exactly three built-in names.
  const auto builtInIds = [&](const QString &parish) {
    const QStringList names = IntentionTypes::builtInNames();
    return column("SELECT id FROM intention_types WHERE parish_id = ? AND name IN (?, ?, ?) ORDER BY name",
                  {parish, names[0], names[1], names[2]});
  };
  // Called only for its side effect of seeding the rows that builtInIds reads.
  await(IntentionTypes::listForParish(db, "p1"));
  const QStringList firstDesk = builtInIds("p1");
  // Stops the test when no ids came back, since two empty lists would also compare equal further
  // down.
  ASSERT_EQ(firstDesk.size(), 3);
  // Another desk starts with no kinds and seeds them itself.
  sql("DELETE FROM intention_types");
  // The table is empty now, so the ids cannot be read back from old rows. Equal ids mean that they
  // follow from stable input and are not random, which lets two desks create the same rows
  // independently.
  await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(builtInIds("p1"), firstDesk);
  addParish("p2");
  await(IntentionTypes::listForParish(db, "p2"));
  for (const QString &id : builtInIds("p2")) EXPECT_FALSE(firstDesk.contains(id)) << "another parish, other ids";
}

TEST_F(IntentionTypesTest, AStoredNameWithBlanksCountsAndACustomKindIsFoundAgain) {
  // The blanks around the name are stored on purpose: seeding has to compare trimmed names, or it
  // would add a second "Dziękczynna" beside this one.
  insertRow(*db, "intention_types", {{"id", "d"}, {"parish_id", "p1"}, {"name", "  Dziękczynna "}});
  const auto kinds = await(IntentionTypes::listForParish(db, "p1"));
  // The filter matches substrings, so it finds the padded row and would also find a freshly seeded
  // one. "Dziękczynno-błagalna" does not match, because its first word ends in o.
  EXPECT_EQ(intentionTypeNames(kinds).filter(QStringLiteral("Dziękczynna")).size(), 1);
  const QString made = await(IntentionTypes::createCustom(db, "p1", "  O zdrowie "));
  ASSERT_FALSE(made.isEmpty());
  // The name is trimmed before the lookup, so both spellings lead to one row and the first id
  // comes back. A name of blanks only yields an empty id.
  EXPECT_EQ(await(IntentionTypes::createCustom(db, "p1", "O zdrowie")), made);
  EXPECT_TRUE(await(IntentionTypes::createCustom(db, "p1", "   ")).isEmpty());
  EXPECT_EQ(column("SELECT name FROM intention_types WHERE id = ?", {made}), QStringList{"O zdrowie"});
  // The default is chosen by kind and not by position: "Za zmarłych" heads the list in the first
  // test, yet "Błagalna" is the default.
  const QString def = await(IntentionTypes::defaultTypeId(db, "p1"));
  EXPECT_EQ(column("SELECT name FROM intention_types WHERE id = ?", {def}), QStringList{QStringLiteral("Błagalna")});
}

}  // namespace

TEST_F(IntentionTypesTest, TheProvidersListTheCurrentParishsKindsAndAnAddedKindRefreshesTheList) {
  using platform::state::ProviderContainer;
  // Passing nullopt builds a container in which no parish is selected. Both branches spell out the
  // optional type because the conditional needs one common type.
  const auto containerFor = [&](std::optional<QString> parish) {
    return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db),
        currentParishProvider.overrideWithValue(
            parish ? std::optional<CurrentParishInfo>(CurrentParishInfo{*parish, "Parafia", std::nullopt, std::nullopt})
                   : std::optional<CurrentParishInfo>{}),
    });
  };
  // The members go when nobody listens; the read listens while it waits.
  const auto readIn = [](ProviderContainer &c, const auto &provider) {
    // The subscription lives until the function returns, and the result is copied out before it
    // ends. Without it the provider could be dropped between two polls and never reach its data
    // state.
    auto held = c.listen(provider, [](const auto &, const auto &) {});
    EXPECT_TRUE(sarvel::test::processEventsUntil([&] { return c.read(provider).isData(); }, 3000));
    return c.read(provider).requireValue();
  };
  auto c = containerFor(QStringLiteral("p1"));
  // Stays subscribed to the end of the test, so the later check sees this open list refresh and
  // not a newly built one.
  auto list = c->listen(intentionTypesListProvider, [](const auto &, const auto &) {});
  const QStringList before = intentionTypeNames(readIn(*c, intentionTypesListProvider));
  EXPECT_EQ(before.mid(before.size() - 3), IntentionTypes::builtInNames()) << "the built-in kinds follow the stored ones";
  const QString id = readIn(*c, createCustomIntentionTypeProvider(QStringLiteral("  Za parafian ")));
  EXPECT_FALSE(id.isEmpty());
  // The list may be loading again while it refreshes, so isData is tested before requireValue. The
  // wait ends once there is exactly one kind more than before.
  ASSERT_TRUE(sarvel::test::processEventsUntil(
      [&] { return c->read(intentionTypesListProvider).isData() && c->read(intentionTypesListProvider).requireValue().size() == std::size_t(before.size() + 1); },
      3000))
      << "the open list shows the new kind";
  EXPECT_EQ(c->read(intentionTypesListProvider).requireValue().back().name, "Za parafian");
  // A blank name gives an empty id through the provider too. In Qt a null QString equals an empty
  // one, so the comparison accepts either.
  EXPECT_EQ(readIn(*c, createCustomIntentionTypeProvider(QStringLiteral("   "))), QString());

  // With no parish the list settles on an empty value, and creating a kind settles on an empty id.
  // Neither stays loading nor ends in an error.
  auto none = containerFor(std::nullopt);
  EXPECT_TRUE(readIn(*none, intentionTypesListProvider).empty());
  EXPECT_EQ(readIn(*none, createCustomIntentionTypeProvider(QStringLiteral("Za parafian"))), QString());
}

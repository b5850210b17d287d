// The kinds of intention of a parish: the built-in kinds are added once,
// a stored name with blanks counts, a typed kind is added once and found again.

#include "features/intentions/data/services/intention_types.h"
#include "intention_fixture.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::insertRow;

namespace {

using IntentionTypesTest = sarvel::test::IntentionDatabase;

QStringList intentionTypeNames(const std::vector<data::local::IntentionType> &kinds) {
  QStringList out;
  for (const auto &k : kinds) out << k.name;
  return out;
}

TEST_F(IntentionTypesTest, TheBuiltInKindsAreAddedOnceInTheirOrder) {
  const auto first = await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(intentionTypeNames(first),
            (QStringList{QStringLiteral("Za zmarłych"), QStringLiteral("Błagalna"), QStringLiteral("Dziękczynno-błagalna"),
                         QStringLiteral("Dziękczynna")}));
  const auto second = await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(second.size(), first.size()) << "the second listing adds nothing";
  EXPECT_TRUE(await(IntentionTypes::listForParish(db, "")).empty()) << "no parish, no kinds";
}

TEST_F(IntentionTypesTest, EveryDeskSeedsTheBuiltInKindsOfAParishUnderTheSameIds) {
  const auto builtInIds = [&](const QString &parish) {
    const QStringList names = IntentionTypes::builtInNames();
    return column("SELECT id FROM intention_types WHERE parish_id = ? AND name IN (?, ?, ?) ORDER BY name",
                  {parish, names[0], names[1], names[2]});
  };
  await(IntentionTypes::listForParish(db, "p1"));
  const QStringList firstDesk = builtInIds("p1");
  ASSERT_EQ(firstDesk.size(), 3);
  // Another desk starts with no kinds and seeds them itself.
  sql("DELETE FROM intention_types");
  await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(builtInIds("p1"), firstDesk);
  addParish("p2");
  await(IntentionTypes::listForParish(db, "p2"));
  for (const QString &id : builtInIds("p2")) EXPECT_FALSE(firstDesk.contains(id)) << "another parish, other ids";
}

TEST_F(IntentionTypesTest, AStoredNameWithBlanksCountsAndACustomKindIsFoundAgain) {
  insertRow(*db, "intention_types", {{"id", "d"}, {"parish_id", "p1"}, {"name", "  Dziękczynna "}});
  const auto kinds = await(IntentionTypes::listForParish(db, "p1"));
  EXPECT_EQ(intentionTypeNames(kinds).filter(QStringLiteral("Dziękczynna")).size(), 1);
  const QString made = await(IntentionTypes::createCustom(db, "p1", "  O zdrowie "));
  ASSERT_FALSE(made.isEmpty());
  EXPECT_EQ(await(IntentionTypes::createCustom(db, "p1", "O zdrowie")), made);
  EXPECT_TRUE(await(IntentionTypes::createCustom(db, "p1", "   ")).isEmpty());
  EXPECT_EQ(column("SELECT name FROM intention_types WHERE id = ?", {made}), QStringList{"O zdrowie"});
  const QString def = await(IntentionTypes::defaultTypeId(db, "p1"));
  EXPECT_EQ(column("SELECT name FROM intention_types WHERE id = ?", {def}), QStringList{QStringLiteral("Błagalna")});
}

}  // namespace

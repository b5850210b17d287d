/*
 * Tests the priest list notifier over an in-memory repository. The fixture puts use cases sharing
 * that repository in place of the provided ones, so a call on the notifier changes the
 * repository's rows and its log of updates, while the tests read the outcome from the notifier's
 * state. Most tests set up rows or the saved order first and then fetch, because the fetch is what
 * brings them into the state.
 */
#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/memory_priests.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/parish/providers/parish_usecase_providers.h"
#include "core/parish/providers/priest_list_notifier.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct PriestListTest : ParishLogicFixture {
  std::shared_ptr<MemoryPriests> repo = std::make_shared<MemoryPriests>();
  // The base set-up runs before start. The use cases must share one repository, otherwise a priest
  // added through one would be unknown to the others.
  void SetUp() override {
    ParishLogicFixture::SetUp();
    start(std::nullopt, {listPriestsProvider.overrideWithValue(std::make_shared<ListPriests>(repo)),
                         addPriestProvider.overrideWithValue(std::make_shared<AddPriest>(repo)),
                         updatePriestProvider.overrideWithValue(std::make_shared<UpdatePriest>(repo)),
                         deletePriestProvider.overrideWithValue(std::make_shared<DeletePriest>(repo))});
  }
  PriestListNotifier &list() { return container->notifier(priestListNotifierProvider); }
  // Returns a copy, so the state has to be read again after each operation.
  PriestListState state() { return container->read(priestListNotifierProvider); }
  QStringList ids() {
    QStringList out;
    for (const auto &p : state().priests) out << p.id();
    return out;
  }
};

}  // namespace

TEST_F(PriestListTest, MakingAPriestMainClearsEveryOtherMainFirst) {
  // Two main priests at once is a state the notifier should not produce; it shows that all of them
  // are cleared, not just the first one found.
  repo->rows = {test::priest("A", "p1", "Nowak", true), test::priest("B", "p1", "Kowal", true),
                test::priest("C", "p1", "Lis")};
  await(list().fetchPriests("p1"));
  await(list().updatePriest(repo->rows[2].copyWith({.isMain = true})));
  // The order matters: both old main priests are written as plain before C is written as main.
  EXPECT_EQ(repo->updates, (QStringList{"A=plain", "B=plain", "C=main"}));
  int mains = 0;
  for (const auto &p : state().priests) mains += p.isMain() ? 1 : 0;
  EXPECT_EQ(mains, 1);

  // Already the only main priest: no other update.
  repo->updates.clear();
  await(list().updatePriest(state().priests[2].copyWith({.lastName = QString("Lisowski")})));
  EXPECT_EQ(repo->updates, QStringList{"C=main"});
}

TEST_F(PriestListTest, AFailingUpdateKeepsTheListWithTheErrorText) {
  repo->rows = {test::priest("A", "p1"), test::priest("B", "p1")};
  await(list().fetchPriests("p1"));
  // Makes the repository refuse the write for B, whose message must reach the state as the error
  // while the list stays filled and loading ends.
  repo->failUpdateOf = "B";
  await(list().updatePriest(repo->rows[1].copyWith({.lastName = QString("Zmieniony")})));
  EXPECT_EQ(ids(), (QStringList{"A", "B"}));
  EXPECT_EQ(state().error, "zapis nieudany");
  EXPECT_FALSE(state().isLoading);
  // A later success clears it.
  await(list().fetchPriests("p1"));
  EXPECT_FALSE(state().error);
}

TEST_F(PriestListTest, TheSavedOrderIsReadAndReorderingWritesIt) {
  repo->rows = {test::priest("A", "p1"), test::priest("B", "p1"), test::priest("C", "p1")};
  // The saved order names only C and A. B is missing from it, so it goes after the ordered ones
  // instead of being dropped.
  prefs->setValue("priest_order_p1", QStringList{"C", "A"});
  await(list().fetchPriests("p1"));
  EXPECT_EQ(ids(), (QStringList{"C", "A", "B"}));
  // Moves the priest at index 2 to index 0: C, A, B becomes B, C, A. The new order is written in
  // full, so B is now part of it.
  list().reorderPriests(2, 0);
  EXPECT_EQ(ids(), (QStringList{"B", "C", "A"}));
  EXPECT_EQ(prefs->value("priest_order_p1")->toStringList(), (QStringList{"B", "C", "A"}));
}

TEST_F(PriestListTest, UpsertMainUpdatesTheMainPriestOrAddsOne) {
  await(list().fetchPriests("p1"));
  // The priest is passed without the main flag; upserting sets it.
  await(list().upsertMainPriest(test::priest("new", "p1", "Proboszcz")));
  ASSERT_EQ(state().priests.size(), 1u);
  EXPECT_TRUE(state().priests[0].isMain());
  // The argument carries another id, yet no second row appears: its data goes into the existing
  // main priest.
  await(list().upsertMainPriest(test::priest("other", "p1", "Nowy Proboszcz")));
  ASSERT_EQ(state().priests.size(), 1u);
  EXPECT_EQ(state().priests[0].id(), "new") << "the main priest keeps its id";
  EXPECT_EQ(state().priests[0].lastName(), "Nowy Proboszcz");
}

// The registers' shared providers: the printouts' snapshot of all baptisms of
// the parish (act-number order, the parish from the current one or the
// configuration, nothing without one or on a failure) and the use cases built
// over the repository the screens use.

#include <gtest/gtest.h>

#include "core/parish/current_parish_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "marriage_screens_fixture.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Checks the register providers by overriding the repository and parish providers in a
// ProviderContainer and reading the results through it. The snapshot tests build a new container
// for each combination of current and configured parish, wait for the provider to hold data and
// compare the entries in order. The use-case tests write through the container and then look into
// the fake repository to see where the write landed. The repositories are shared pointers held by
// the test, so their contents outlive any one container and can be inspected directly.
class FailingReadsBaptismRepository : public st::FakeBaptismRepository {
 public:
  QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString) override {
    co_return Result<std::vector<Baptism>>(ServerFailure(QStringLiteral("offline")));
  }
};

// Fills in just the id and a name; the tests tell configured parishes apart by the id.
ParishConfiguration configurationOf(const QString &id) {
  ParishConfiguration::Fields f;
  f.id = id;
  f.name = QStringLiteral("Parafia");
  return ParishConfiguration(f);
}

// Returns the act numbers in the order the provider gives them, without sorting, so callers can
// check the order too. A repository of a derived type may be passed, as its overridden reads still
// apply through the base pointer.
QStringList allBaptismNumbers(std::shared_ptr<st::FakeBaptismRepository> repo, std::optional<QString> current,
                              std::optional<QString> configured) {
  // A container per call keeps a snapshot loaded for one parish from being reused for the next.
  ProviderContainer c(std::vector<platform::state::Override>{
      baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(repo)),
      currentParishProvider.overrideWithValue(
          current ? std::optional<CurrentParishInfo>(CurrentParishInfo{*current, "Parafia", std::nullopt, std::nullopt})
                  : std::optional<CurrentParishInfo>{}),
      parishConfigurationProvider.overrideWithValue(
          configured ? std::optional<ParishConfiguration>(configurationOf(*configured))
                     : std::optional<ParishConfiguration>{}),
  });
  // The snapshot loads asynchronously, so events are processed for up to 3000 ms until data is
  // there. EXPECT is used since the fatal ASSERT forms need a function returning void. A failed
  // read must also end as data, or this check fails.
  EXPECT_TRUE(st::processEventsUntil([&] { return c.read(allBaptismsProvider).isData(); }, 3000));
  QStringList out;
  const std::vector<Baptism> all = c.read(allBaptismsProvider).requireValue();
  for (const auto &b : all) out << b.baptismNumber();
  return out;
}

}  // namespace

TEST(RegisterProviders, AllBaptismsAreTheParishsInActNumberOrderAndNothingWithoutAParishOrOnAFailure) {
  auto repo = std::make_shared<st::FakeBaptismRepository>();
  // Three acts belong to p1 and one to p2, stored out of the expected order.
  for (const auto &[id, parish, act] : std::vector<std::tuple<QString, QString, QString>>{
           {"a", "p1", "1/2023"}, {"b", "p1", "3/2024"}, {"c", "p2", "9/2024"}, {"d", "p1", "12/2024"}}) {
    BaptismFields f = st::screenBaptismFields(id, parish, act);
    // Moves the baptism date into 2023 so that it agrees with the year in the act number.
    if (act.endsWith("2023")) f.baptismDate = QDateTime(QDate(2023, 5, 12), QTime(10, 0), Qt::LocalTime);
    repo->put(f);
  }
  // The later year comes first, and within 2024 the numbers compare as numbers: 12 precedes 3,
  // whereas descending text order would put "3/2024" first. The configured p2 is ignored because a
  // current parish is set.
  EXPECT_EQ(allBaptismNumbers(repo, "p1", "p2"), QStringList({"12/2024", "3/2024", "1/2023"}));
  EXPECT_EQ(allBaptismNumbers(repo, std::nullopt, "p2"), QStringList({"9/2024"})) << "the configuration's parish";
  // Here the optional does hold a parish, but its id is empty, which is a different path from the
  // nullopt above.
  EXPECT_EQ(allBaptismNumbers(repo, QString(), "p2"), QStringList({"9/2024"})) << "an empty current parish counts as none";
  EXPECT_TRUE(allBaptismNumbers(repo, std::nullopt, std::nullopt).isEmpty());
  auto failing = std::make_shared<FailingReadsBaptismRepository>();
  // The stored act would be listed if the read succeeded, so the empty result below comes from the
  // failure and not from an empty repository.
  failing->put(st::screenBaptismFields("a", "p1", "1/2024"));
  EXPECT_TRUE(allBaptismNumbers(failing, "p1", std::nullopt).isEmpty());
}

TEST(RegisterProviders, TheBaptismUseCasesWriteThroughTheScreensRepository) {
  auto repo = std::make_shared<st::FakeBaptismRepository>();
  ProviderContainer c(std::vector<platform::state::Override>{
      baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(repo)),
  });
  BaptismFields f = st::screenBaptismFields("a", "p1", "1/2024");
  EXPECT_TRUE(st::await(c.read(addBaptismProvider)->call(Baptism(f))).isSuccess());
  EXPECT_TRUE(st::await(c.read(updateBaptismProvider)->call(Baptism(f))).isSuccess());
  // A different id with an act number already taken by entry a, so the refusal is about the number
  // and not the id.
  const auto again = st::await(c.read(addBaptismProvider)->call(Baptism(st::screenBaptismFields("b", "p1", "1/2024"))));
  // Ends the test on an unexpected success, before the failure is read from the result.
  ASSERT_TRUE(again.isFailure()) << "the repository's refusal comes back unchanged";
  EXPECT_EQ(again.failure().message(), QString::fromUtf8("Numer aktu chrztu już istnieje"));
  EXPECT_TRUE(st::await(c.read(addMultipleBaptismsProvider)->call({Baptism(st::screenBaptismFields("c", "p1", "2/2024"))}))
                  .isSuccess());
  // The log names adds by act number and updates by id. The refused add is logged as well, so the
  // third entry does not mean that b was stored. The bulk add leaves no entry, which is why c is
  // checked through isLive.
  EXPECT_EQ(repo->log, QStringList({"add 1/2024", "update a", "add 1/2024"}));
  EXPECT_TRUE(repo->isLive("c"));
}

TEST(RegisterProviders, AllMarriagesFallBackToTheConfiguredParish) {
  auto repo = std::make_shared<st::FakeMarriageRepository>();
  repo->put(st::screenMarriage("a", "p1", "1/2024"));
  repo->put(st::screenMarriage("b", "p2", "2/2024"));
  // Lists marriage ids for one combination of parishes, again with a container of its own. The
  // current parish is taken as a whole optional and handed to the override as it is.
  const auto idsFor = [&](std::optional<CurrentParishInfo> current, std::optional<QString> configured) {
    ProviderContainer c(std::vector<platform::state::Override>{
        marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(repo)),
        currentParishProvider.overrideWithValue(current),
        parishConfigurationProvider.overrideWithValue(
            configured ? std::optional<ParishConfiguration>(configurationOf(*configured))
                       : std::optional<ParishConfiguration>{}),
    });
    EXPECT_TRUE(st::processEventsUntil([&] { return c.read(allMarriagesProvider).isData(); }, 3000));
    const std::vector<Marriage> all = c.read(allMarriagesProvider).requireValue();
    QStringList out;
    for (const auto &m : all) out << m.id;
    return out;
  };
  // With both parishes set, the current p1 wins and yields a; without a current one, the
  // configured p2 yields b; with neither, the list is empty.
  EXPECT_EQ(idsFor(CurrentParishInfo{"p1", "Parafia", std::nullopt, std::nullopt}, "p2"), QStringList({"a"}));
  EXPECT_EQ(idsFor(std::nullopt, "p2"), QStringList({"b"}));
  EXPECT_TRUE(idsFor(std::nullopt, std::nullopt).isEmpty());
}

// The marriage list's bulk add and import reach the repository through their
// use-case providers (an override of a provider takes them elsewhere).
TEST(RegisterProviders, TheMarriageListStoresManyThroughItsUseCases) {
  // Two separate repositories make the route visible: one backs the screens, the other sits
  // beneath the two overridden use cases, so the place where a marriage turns up tells which way
  // it went.
  auto screens = std::make_shared<st::FakeMarriageRepository>();
  auto useCases = std::make_shared<st::FakeMarriageRepository>();
  const auto viaUseCases = std::static_pointer_cast<MarriageRepository>(useCases);
  ProviderContainer c(std::vector<platform::state::Override>{
      marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(screens)),
      addMultipleMarriagesProvider.overrideWithValue(std::make_shared<AddMultipleMarriages>(viaUseCases)),
      addMultipleMarriagesWithStatsProvider.overrideWithValue(
          std::make_shared<AddMultipleMarriagesWithStats>(viaUseCases)),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>{}),
  });
  auto &notifier = c.notifier(marriageNotifierProvider);
  const ImportStats stats =
      st::await(notifier.addMultipleWithStats({MarriageWithSpouses(st::screenMarriage("a", "p1", "1/2024"))}, false));
  // One marriage was handed in and the repository was empty, so exactly one insertion is reported.
  EXPECT_EQ(stats.inserted, 1);
  st::await(notifier.addMultiple({MarriageWithSpouses(st::screenMarriage("b", "p1", "2/2024"))}));
  EXPECT_TRUE(useCases->isLive("a"));
  EXPECT_TRUE(useCases->isLive("b"));
  // Without this check, a notifier that wrote to both repositories would still pass.
  EXPECT_FALSE(screens->isLive("a") || screens->isLive("b"));
}

// The parish directory explorer: paging, search and the diocese filter over
// a directory in the test's hand, and the built-in entries when offline.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "features/parish_setup/data/datasources/parish_directory_remote_datasource.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "features/parish_setup/presentation/pages/explore_parishes_page.h"
#include "support/render_file.h"
#include "support/widget_input.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Stands in for the remote directory and records each request as diocese|offset|query, with "-"
// for no diocese. The filters are recorded but not applied, so the tests judge what the page asks
// for, not what matches. The base gets no client because the override does not use one.
class ExplorerDirectory : public ParishDirectoryRemoteDatasource {
 public:
  ExplorerDirectory() : ParishDirectoryRemoteDatasource(nullptr) {}
  QCoro::Task<std::vector<PolishParishDirectoryEntry>> searchParishes(std::optional<QString> diocese, int offset,
                                                                      QString query) override {
    asked << QStringLiteral("%1|%2|%3").arg(diocese.value_or("-")).arg(offset).arg(query);
    std::vector<PolishParishDirectoryEntry> out;
    // Serves pages of 20 cut off at total: with 25 entries, offset 0 gives e0 to e19 and offset 20
    // gives e20 to e24. A total of 0 gives an empty page.
    for (int i = offset; i < std::min(total, offset + 20); ++i) {
      PolishParishDirectoryEntry e;
      e.id = QStringLiteral("e%1").arg(i);
      e.name = QStringLiteral("Parafia %1").arg(i, 2, 10, QLatin1Char('0'));
      e.shortName = e.name;
      e.city = QStringLiteral("Kraków");
      e.street = QStringLiteral("ul. Długa %1").arg(i);
      e.postalCode = QStringLiteral("30-001");
      e.diocese = QStringLiteral("Archidiecezja Krakowska");
      out.push_back(e);
    }
    co_return out;
  }
  // One full page and a partial one, so that "load more" is offered once and then disappears.
  int total = 25;
  QStringList asked;
};

struct ExplorerTest : ParishWizardFixture {
  std::shared_ptr<ExplorerDirectory> directory = std::make_shared<ExplorerDirectory>();
  // Called by each test rather than from SetUp, so that a test can change the directory before the
  // page sends its first request.
  void startExplorer() {
    start(kWizardUser, {parishDirectoryRemoteDatasourceProvider.overrideWithValue(
                           std::static_pointer_cast<ParishDirectoryRemoteDatasource>(directory))});
  }
  ExploreParishesState state() { return container->read(exploreParishesNotifierProvider); }
};

}  // namespace

TEST(ExplorerLocalFallback, FiltersTheBuiltInEntriesLikeTheBackEnd) {
  const auto all = ParishDirectoryRemoteDatasource::searchLocalFallback(std::nullopt, 0, "  ");
  EXPECT_EQ(all.size(), 20u);
  EXPECT_EQ(all.front().id, "pl-test-01");
  // Together with the size of 20 above, an empty page at offset 20 shows that the built-in entries
  // fit exactly on one page. The blank query "  " filters nothing.
  EXPECT_TRUE(ParishDirectoryRemoteDatasource::searchLocalFallback(std::nullopt, 20, "").empty());
  const auto testowa = ParishDirectoryRemoteDatasource::searchLocalFallback(std::nullopt, 0, "DIECEZJA TESTOWA");
  ASSERT_EQ(testowa.size(), 1u) << "offline the diocese text matches too";
  EXPECT_EQ(testowa.front().id, "pl-test-01");
  EXPECT_EQ(ParishDirectoryRemoteDatasource::searchLocalFallback(QString("Diecezja Testowa"), 0, "").size(), 1u);
  EXPECT_TRUE(ParishDirectoryRemoteDatasource::searchLocalFallback(std::nullopt, 0, "(a,b)").empty());
}

TEST(ExplorerRemote, UnreachableBackEndAnswersFromTheBuiltInEntries) {
  // The capture must exist before the search, since the log line is written while the search falls
  // back to the built-in entries.
  LogCapture log;
  ParishDirectoryRemoteDatasource source(offlineClient());
  const auto found = await(source.searchParishes(std::nullopt, 0, "Testowa"));
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().id, "pl-test-01");
  EXPECT_TRUE(log.lines().join("\n").contains(QString::fromUtf8("[ParishDirectory] Baza w chmurze niedostępna (")));
}

TEST_F(ExplorerTest, PagesSearchAndDioceseFilter) {
  startExplorer();
  ExploreParishesPage page(*container);
  page.resize(1280, 900);
  page.show();
  ASSERT_TRUE(processEventsUntil([&] { return !state().isLoading; }, 3000));
  EXPECT_EQ(state().parishes.size(), 20u);
  EXPECT_TRUE(state().hasMore);
  // Until the user chooses a home parish, the page shows the first built-in entry.
  EXPECT_EQ(page.findChild<QLabel *>("exploreHomeName")->text(), ParishPolishDirectory::builtInEntries().front().name);
  EXPECT_EQ(page.findChild<QLabel *>("exploreResultsLine")->text(), "Wyniki (20)");
  saveWidgetRender(&page, "/tmp/parish_wizard_explorer_1280.png");
  page.resize(800, 900);
  // A condition that stays false makes this a plain wait of 80 ms, giving the layout time to
  // follow the new width before it is rendered.
  processEventsUntil([] { return false; }, 80);
  saveWidgetRender(&page, "/tmp/parish_wizard_explorer_800.png");

  page.findChild<QPushButton *>("exploreLoadMore")->click();
  ASSERT_TRUE(processEventsUntil([&] { return state().parishes.size() == 25; }, 3000));
  EXPECT_FALSE(state().hasMore);
  // The state changes before the widgets do; the short wait lets the page drop the button, which
  // is expected to be gone rather than hidden.
  processEventsUntil([] { return false; }, 50);
  EXPECT_EQ(page.findChild<QPushButton *>("exploreLoadMore"), nullptr);

  // Several keystrokes within 300 ms: one search, for the final text.
  directory->asked.clear();
  TestInput::keyClicks(page.findChild<QLineEdit *>("exploreSearch"), "Kra");
  // The first wait ends at the first search. The second lasts 400 ms, longer than the 300 ms
  // typing delay, so a search wrongly started by an earlier keystroke would also be recorded.
  processEventsUntil([&] { return !directory->asked.isEmpty(); }, 2000);
  processEventsUntil([] { return false; }, 400);
  EXPECT_EQ(directory->asked, QStringList{"-|0|Kra"});

  directory->asked.clear();
  page.findChild<QPushButton *>("exploreDiocese5")->click();
  ASSERT_TRUE(processEventsUntil([&] { return !directory->asked.isEmpty(); }, 2000));
  EXPECT_EQ(state().selectedDiocese, QString("Archidiecezja Krakowska"));
  // The first filtered search is allowed to finish before the chip is clicked again, so the second
  // click is tested on a settled page.
  processEventsUntil([&] { return !state().isLoading; }, 2000);
  page.findChild<QPushButton *>("exploreDiocese5")->click();
  ASSERT_TRUE(processEventsUntil([&] { return !state().selectedDiocese; }, 2000)) << "the chosen chip again clears it";
  directory->asked.clear();
  page.findChild<QPushButton *>("exploreDioceseAll")->click();
  processEventsUntil([] { return false; }, 100);
  EXPECT_TRUE(directory->asked.isEmpty()) << "no diocese set: nothing to do";

  // The visit button is looked up inside the card because the cards share its object name. Card e3
  // is present since the directory ignores the filters.
  auto *visit = page.findChild<QWidget *>("exploreCard_e3")->findChild<QPushButton *>("exploreCardVisit");
  visit->click();
  EXPECT_EQ(page.homeParish().id, "e3");
  processEventsUntil([] { return false; }, 50);
  // The card is looked up afresh, as the one found before the click may have been replaced when
  // the page was redrawn.
  EXPECT_NE(page.findChild<QWidget *>("exploreCard_e3")->findChild<QLabel *>("exploreCardHome"), nullptr);
}

TEST_F(ExplorerTest, NothingFoundOffersToClearTheFilters) {
  // Set before the explorer starts, so that the very first search comes back empty.
  directory->total = 0;
  startExplorer();
  ExploreParishesPage page(*container);
  page.show();
  ASSERT_TRUE(processEventsUntil([&] { return !state().isLoading; }, 3000));
  auto *clear = page.findChild<QPushButton *>("exploreClearFilters");
  ASSERT_NE(clear, nullptr);
  directory->asked.clear();
  clear->click();
  ASSERT_TRUE(processEventsUntil([&] { return !directory->asked.isEmpty(); }, 2000));
  // Clearing searches again from offset 0 without diocese or text, even though no filter was set.
  // The "all dioceses" chip, in contrast, does nothing in that case.
  EXPECT_EQ(directory->asked, QStringList{"-|0|"});
}

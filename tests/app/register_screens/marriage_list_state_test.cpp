// The marriage list state and the page's parish gate: the no-parish error
// that clears itself, the delivery that brings the same rows, the 500-row
// "more" mark, the placeholder without a parish, the disabled add of an empty
// parish and the page's test-mode message line.

#include <gtest/gtest.h>

#include "core/widgets/lists/records_data_menu_button.h"

#include <QLabel>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/registers/ui/record_sync_badge.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"
#include "core/providers/test_mode_provider.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/test_environment.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "marriage_screens_fixture.h"
#include "platform/state/tasks.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The case picks the parish gate with the second argument: nullopt stands for no parish chosen, an
// empty string for a parish without an id, other text for a usable id. Hydration is off and the
// parish details are empty, so what varies between the cases is that id, the repository's rows and
// the test-mode flag. The caller owns the container.
std::unique_ptr<ProviderContainer> marriageStateContainer(std::shared_ptr<st::FakeMarriageRepository> repo,
                                                          std::optional<QString> parish, bool testMode) {
  return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
      marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(repo)),
      activeParishIdProvider.overrideWithValue(parish),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>{}),
      isZizovoruzHydratingProvider.overrideWithValue(false),
      testModeProvider.overrideWithValue(testMode),
  });
}

}  // namespace

// An empty parish id fetches nothing, so the state stays initial until reload is called, and that
// call ends in the no-parish error. Of what the error sets, the error field runs out with time,
// while the status and errorMessage stay.
TEST(MarriageListState, TheNoParishErrorClearsItselfAfterFiveSecondsWhileTheStatusStays) {
  ScopedTestEnvironmentOverride real{false};
  // The clock is replaced before the notifier can start its timer, so the five seconds pass
  // through advance and not by waiting.
  st::VirtualTime time;
  auto repo = std::make_shared<st::FakeMarriageRepository>();
  auto container = marriageStateContainer(repo, QString(), false);
  EXPECT_EQ(container->read(marriageNotifierProvider).status, RegisterListStatus::initial) << "no fetch for an empty parish";
  st::await(container->notifier(marriageNotifierProvider).reload());
  MarriageState state = container->read(marriageNotifierProvider);
  EXPECT_EQ(state.status, RegisterListStatus::error);
  EXPECT_EQ(state.error, MarriageListTraits::noParishText());
  EXPECT_EQ(state.errorMessage, MarriageListTraits::noParishText());
  // 4999 ms leaves the error just short of its five seconds and two more bring the clock to 5001,
  // so the two checks enclose the limit from both sides.
  time.advance(4999);
  st::settleEvents();
  EXPECT_TRUE(container->read(marriageNotifierProvider).error.has_value());
  time.advance(2);
  st::settleEvents();
  state = container->read(marriageNotifierProvider);
  EXPECT_FALSE(state.error.has_value());
  EXPECT_EQ(state.status, RegisterListStatus::error);
  EXPECT_EQ(state.errorMessage, MarriageListTraits::noParishText());
}

TEST(MarriageListState, TheSameRowsKeepTheListAnd500RowsSetMore) {
  ScopedTestEnvironmentOverride real{false};
  auto repo = std::make_shared<st::FakeMarriageRepository>();
  // The act numbers run from 1/2024 to 499/2024, one row short of the 500 that set the "more"
  // mark.
  for (int i = 0; i < 499; ++i)
    repo->put(st::screenMarriage(QStringLiteral("m%1").arg(i), "p1", QStringLiteral("%1/2024").arg(i + 1)));
  auto container = marriageStateContainer(repo, QStringLiteral("p1"), false);
  container->read(marriageNotifierProvider);
  // The repository answers a new watch on a later turn of the event loop, so the rows are not
  // there right after the first read.
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(marriageNotifierProvider).rows().size() == 499; }));
  const MarriageState first = container->read(marriageNotifierProvider);
  EXPECT_FALSE(first.hasMore);
  EXPECT_EQ(first.rows().front().marriage.certificateNumber, "499/2024") << "act-number order, newest first";
  // live() copies the rows into a new vector for each delivery, so unchanged entries are the
  // notifier's doing and not the repository handing back the list it sent before.
  repo->emitChange();
  st::settleEvents();
  EXPECT_EQ(container->read(marriageNotifierProvider).entries, first.entries) << "the same rows: the same list";
  // put stores without telling the watchers; the emitChange after it is what brings the 500th row
  // to the list.
  repo->put(st::screenMarriage("m499", "p1", "500/2024"));
  repo->emitChange();
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(marriageNotifierProvider).rows().size() == 500; }));
  EXPECT_TRUE(container->read(marriageNotifierProvider).hasMore);
  // The search looks for each word, whatever the blanks around them.
  container->notifier(marriageSearchQueryProvider).set(QStringLiteral(" anna  NOWAK"));
  st::settleEvents();
  // Both words stand in the wife's name on each of the 500 rows, in another letter case, so no row
  // drops out.
  EXPECT_EQ(container->read(marriageNotifierProvider).rows().size(), 500u);
  // A single word that no row holds empties the list although the other still matches: a row must
  // hold both.
  container->notifier(marriageSearchQueryProvider).set(QStringLiteral(" anna zzz"));
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(marriageNotifierProvider).rows().empty(); }, 3000));
}

TEST(MarriagesPageGate, NoParishShowsThePlaceholderAndAnEmptyOneDisablesTheAdd) {
  ScopedTestEnvironmentOverride real{false};
  auto repo = std::make_shared<st::FakeMarriageRepository>();
  {
    // The page refers to the container, so both live in one block, where the page, declared later,
    // is destroyed first.
    auto container = marriageStateContainer(repo, std::nullopt, false);
    MarriagesListPage page(*container);
    page.resize(1280, 800);
    auto *placeholder = page.findChild<QWidget *>("parishPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    // isVisibleTo asks whether the widget would show if the page did. isVisible would be false
    // here, since the page is never shown.
    EXPECT_TRUE(placeholder->isVisibleTo(&page));
  }
  {
    auto container = marriageStateContainer(repo, QString(), false);
    MarriagesListPage page(*container);
    page.resize(1280, 800);
    EXPECT_FALSE(page.findChild<QWidget *>("parishPlaceholder")->isVisibleTo(&page));
    auto *add = page.findChild<QWidget *>("marriageAddButton");
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled());
  }
}

TEST(MarriagesPageGate, InTestModeTheImportMessageIsPrintedAtThePagesFoot) {
  ScopedTestEnvironmentOverride real{false};
  auto repo = std::make_shared<st::FakeMarriageRepository>();
  repo->put(st::screenMarriage("a", "test-parish-id", "1/2024"));
  auto container = marriageStateContainer(repo, QStringLiteral("p1"), true);
  // The global pointer does not own the container, so it is set before the page is built and
  // cleared at the end, while the container still exists.
  ProviderContainer::setGlobal(container.get());
  QWidget window;
  auto *page = new MarriagesListPage(*container, &window);
  window.resize(1280, 800);
  page->resize(window.size());
  window.show();
  st::await(page->importCsv());
  st::settleEvents();
  auto *line = page->findChild<QLabel *>("feedbackLine");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), QStringLiteral("Brak danych do zaimportowania w pliku CSV."));
  EXPECT_TRUE(repo->log.isEmpty()) << "nothing imported";
  // The printing's messages go the same way: nothing of the page's test parish to print.
  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  st::settleEvents();
  EXPECT_EQ(line->text(), QStringLiteral("Brak małżeństw do wydruku."));
  // The page goes before the window and the container, and the events it leaves behind run while
  // the global pointer is still set.
  delete page;
  st::settleEvents();
  ProviderContainer::setGlobal(nullptr);
}

// A badge counts as synchronised either because the list state holds the record so or because its
// own send succeeded. The first card checks the one way, the second card the other.
TEST(MarriagePreviewSync, AFailedSendLeavesTheBadgeClickableAndASuccessfulOneMarksIt) {
  ScopedTestEnvironmentOverride real{false};
  auto repo = std::make_shared<st::FakeMarriageRepository>();
  Marriage synced = st::screenMarriage("s", "p1", "1/2024");
  synced.isSynced = true;
  repo->put(synced);
  repo->put(st::screenMarriage("l", "p1", "2/2024"));
  // The answers are used up in order: the first send fails, the second succeeds. After that the
  // list is empty and has no front() to read, so the third triggerSync must end before it reaches
  // the callback.
  auto answers = std::make_shared<std::vector<bool>>(std::vector<bool>{false, true});
  auto sent = std::make_shared<QStringList>();
  ProviderContainer container(std::vector<platform::state::Override>{
      marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(repo)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>{}),
      testModeProvider.overrideWithValue(false),
      marriageSyncNowProvider.overrideWithValue(MarriageSyncNow([answers, sent](QString id) -> QCoro::Task<bool> {
        *sent << id;
        const bool ok = answers->front();
        answers->erase(answers->begin());
        co_return ok;
      })),
  });
  ProviderContainer::setGlobal(&container);
  container.read(marriageNotifierProvider);
  ASSERT_TRUE(st::processEventsUntil([&] { return container.read(marriageNotifierProvider).rows().size() == 2; }));
  QWidget window;
  window.resize(1280, 860);
  window.show();
  // Shown as local, but the list state already holds it synchronised.
  Marriage stale = synced;
  stale.isSynced = false;
  // The card's task is detached, not awaited, so that the case can look at the card while it is
  // open.
  platform::state::detach(MarriagePreviewDialog::show(&window, container, stale, {}));
  ASSERT_TRUE(st::processEventsUntil([&] { return window.findChild<RecordSyncBadge *>("previewSyncBadge") != nullptr; }));
  EXPECT_TRUE(window.findChild<RecordSyncBadge *>("previewSyncBadge")->countsAsSynced());
  // The first card stays open underneath; the next look-up finds the new badge only.
  for (auto *b : window.findChildren<RecordSyncBadge *>()) b->setObjectName(QString());

  platform::state::detach(MarriagePreviewDialog::show(&window, container, repo->rows.at("l").record, {}));
  RecordSyncBadge *badge = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (badge = window.findChild<RecordSyncBadge *>("previewSyncBadge")); }));
  EXPECT_FALSE(badge->countsAsSynced());
  // triggerSync is awaited, so the badge has its answer when the checks run. A refused send ends
  // the syncing state without marking the record, which leaves the next try open.
  st::await(badge->triggerSync());
  EXPECT_FALSE(badge->countsAsSynced()) << "the send failed";
  EXPECT_FALSE(badge->isSyncing());
  st::await(badge->triggerSync());
  EXPECT_TRUE(badge->countsAsSynced());
  st::await(badge->triggerSync());
  EXPECT_EQ(*sent, QStringList({"l", "l"})) << "a synchronised badge sends nothing";
  // Both cards closed before the window and the container go.
  for (int i = 0; i < 2; ++i) {
    // The last close button found belongs to the card to close next. The wait ends when one button
    // fewer is left, that is, when the card has been destroyed and not merely hidden.
    auto closes = window.findChildren<QAbstractButton *>("recordPreviewCloseIcon");
    if (!closes.isEmpty()) closes.back()->click();
    st::processDeletionsUntil([&] {
      return window.findChildren<QAbstractButton *>("recordPreviewCloseIcon").size() == closes.size() - 1;
    }, 3000);
  }
  st::settleEvents();
  EXPECT_EQ(window.findChild<QWidget *>("recordPreviewModal"), nullptr);
  ProviderContainer::setGlobal(nullptr);
}

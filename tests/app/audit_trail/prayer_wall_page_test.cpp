// The prayer wall page driven offscreen by object name over an in-memory
// preference store; PNGs at desktop and narrow widths go to the temporary folder.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "support/widget_input.h"
#include <QToolButton>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/services/platform/platform_providers.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/parishioner/presentation/pages/community_prayer_wall_page.h"
#include "features/parishioner/presentation/providers/community_prayer_notifier.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using platform::state::ProviderContainer;
using test::processEventsUntil;

// Every test gets its own store, container, window and page. Widgets are looked up from the window
// rather than the page, so the add dialog is found wherever it hangs below that window.
class PrayerWallPage : public ::testing::Test {
 protected:
  // Shared with the container through the provider override, so a test can read back what the page
  // stored.
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  CommunityPrayerWallPage *page = nullptr;

  void SetUp() override {
    const ParishionerHomeParishInfo home{"p1", "Parafia św. Anny", "Kraków", "Archidiecezja Krakowska"};
    // Home and visited parish are the same p1, so the wall has one parish to choose and its
    // changes land under the storage key of p1.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
        parishionerHomeParishProvider.overrideWithValue(home), activeVisitedParishProvider.overrideWithValue(home)});
    ProviderContainer::setGlobal(container.get());
    window.resize(1100, 800);
    page = new CommunityPrayerWallPage(*container, &window);
    page->resize(window.size());
    // isVisible() is true for a child just when its ancestors are shown too, so the lookups below
    // depend on the window being shown.
    window.show();
    page->show();
  }
  // The page goes first because it was built on the container. Deleting it by hand also takes it
  // out of the window's children, so the window does not delete it again.
  void TearDown() override {
    delete page;
    // A plain processEvents() may leave deleteLater() objects waiting, so they are flushed by
    // name. One deletion can post another, hence several rounds while the container still exists.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    // The global pointer does not own the container, so it is cleared before the container is
    // destroyed.
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    container.reset();
  }
  // Polls for up to five seconds until the named widget exists and is visible. After a timeout the
  // result is the last lookup: null, or a widget that is still hidden.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr && found->isVisible(); }, 5000);
    return found;
  }
  // Hidden cards are skipped, so the counts in the tests are of cards on screen, not of every card
  // object in the window.
  QList<QWidget *> cards() {
    QList<QWidget *> live;
    for (QWidget *w : window.findChildren<QWidget *>(QStringLiteral("prayerRequestCard")))
      if (w->isVisible()) live.append(w);
    return live;
  }
  QToolButton *chipOf(QWidget *card) { return card->findChild<QToolButton *>(QStringLiteral("prayChip")); }
  // A dialog that is hidden and one already destroyed both count as closed.
  bool dialogOpen() {
    QWidget *d = window.findChild<QWidget *>(QStringLiteral("prayerAddDialog"));
    return d && d->isVisible();
  }
  void shot(const QString &name) {
    const QString dir = QDir::temp().filePath(QStringLiteral("parishioner_portal"));
    QDir().mkpath(dir);
    sarvel::test::saveWidgetRender(&window, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
};

TEST_F(PrayerWallPage, PostsAnonymouslyAndTogglesThePrayerMark) {
  // The store starts empty, so these four requests are what the wall shows without any saved
  // state.
  ASSERT_TRUE(processEventsUntil([&] { return cards().size() == 4; }));
  EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("prayerWallHeading"))->text(), QStringLiteral("Aktualne intencje parafian (4)"));
  EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("prayerWallParish"))->text().contains(QStringLiteral("Parafia św. Anny")));
  shot(QStringLiteral("prayer_wall_desktop"));

  TestInput::mouseClick(waitFor<LiquidHoverExpandButton>(QStringLiteral("addPrayerButton")), Qt::LeftButton);
  auto *content = waitFor<QPlainTextEdit>(QStringLiteral("prayerContentField"));
  ASSERT_NE(content, nullptr);
  auto *submit = waitFor<LiquidHoverExpandButton>(QStringLiteral("submitPrayerButton"));
  // Spaces only: refused, the dialog stays.
  TestInput::keyClicks(content, QStringLiteral("   "));
  TestInput::mouseClick(submit, Qt::LeftButton);
  // A refusal changes nothing that could be waited for, so the test gives the page a fixed time to
  // react before checking that the dialog is still there.
  TestInput::qWait(100);
  EXPECT_TRUE(dialogOpen());
  EXPECT_TRUE(page->lastNotice().isEmpty());

  TestInput::keyClicks(waitFor<QLineEdit>(QStringLiteral("prayerNameField")), QStringLiteral("Ewa"));
  auto *anonymous = waitFor<QCheckBox>(QStringLiteral("prayerAnonymousBox"));
  anonymous->setChecked(true);
  // Looked up directly, since waitFor() would spend its whole timeout waiting for a field that is
  // meant to be hidden.
  EXPECT_FALSE(window.findChild<QLineEdit *>(QStringLiteral("prayerNameField"))->isVisible()) << "ticking hides the name at once";
  anonymous->setChecked(false);
  // Unticking brings the field back with its text, so hiding it does not clear the name.
  EXPECT_EQ(waitFor<QLineEdit>(QStringLiteral("prayerNameField"))->text(), QStringLiteral("Ewa"));
  anonymous->setChecked(true);
  // Replaces the three spaces typed earlier. The outer spaces are there to be trimmed: the wall
  // must hold "O zdrowie dla mamy".
  content->setPlainText(QStringLiteral("  O zdrowie dla mamy  "));
  TestInput::mouseClick(submit, Qt::LeftButton);
  // The new card and the closing of the dialog may come in different turns of the event loop, so
  // both are awaited together.
  ASSERT_TRUE(processEventsUntil([&] { return cards().size() == 5 && !dialogOpen(); }))
      << cards().size() << " cards, dialog open " << dialogOpen() << ", wall " << container->read(communityPrayerNotifierProvider).size();
  EXPECT_EQ(page->lastNotice(), QStringLiteral("Intencja została dodana do modlitwy wspólnoty."));
  const auto wall = container->read(communityPrayerNotifierProvider);
  EXPECT_EQ(wall.front().authorName, QStringLiteral("Anonimowo")) << "even with a name typed before ticking";
  EXPECT_EQ(wall.front().content, QStringLiteral("O zdrowie dla mamy"));
  EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("prayerWallHeading"))->text(), QStringLiteral("Aktualne intencje parafian (5)"));

  // The new request is on top, prayed for by its author; tapping drops the mark.
  // A rebuild shows its new cards on the next turn of the event loop.
  const auto topChip = [&] { return cards().isEmpty() ? QString() : chipOf(cards().front())->text(); };
  // The id ties the first card to the first request in the notifier's state, so the chip checks
  // below cannot run on an older card.
  ASSERT_TRUE(processEventsUntil([&] { return !cards().isEmpty() && cards().front()->property("requestId") == wall.front().id; }));
  EXPECT_TRUE(topChip().contains(QStringLiteral("Modlę się"))) << topChip().toStdString();
  EXPECT_TRUE(topChip().endsWith(QStringLiteral("1")));
  // The chip is looked up anew for each click, because a toggle can rebuild the cards and leave an
  // earlier pointer dangling. The count goes 1, 0, 1 over the two clicks.
  TestInput::mouseClick(chipOf(cards().front()), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return topChip().contains(QStringLiteral("Pomódl się")); }));
  ASSERT_TRUE(processEventsUntil([&] { return cards().size() == 5; }));
  EXPECT_TRUE(topChip().endsWith(QStringLiteral("0")));
  TestInput::mouseClick(chipOf(cards().front()), Qt::LeftButton);
  EXPECT_TRUE(processEventsUntil([&] { return topChip().contains(QStringLiteral("Modlę się")) && topChip().endsWith(QStringLiteral("1")); }));
  EXPECT_TRUE(prefs->value(CommunityPrayerNotifier::storageKey(QStringLiteral("p1")))) << "changes are stored";
  window.resize(420, 800);
  page->resize(window.size());
  TestInput::qWait(100);  // the new width laid out before the picture
  shot(QStringLiteral("prayer_wall_narrow"));
}

}  // namespace
}  // namespace sarvel

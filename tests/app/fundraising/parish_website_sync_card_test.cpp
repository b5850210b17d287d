// The web-site card driven offscreen: the check at first showing, the badge
// and the time of the last check, the wide button that ignores a press
// while a check runs and the narrow icon that does not, this month's online
// offerings, and the integration dialog with its codes; rendered to PNG.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "app/fundraising/site_server.h"
#include "app/offerings/offering_test_support.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/motion/motion.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/fundraising/presentation/widgets/parish_website_sync_card.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/system/time_source.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

const QString kParish = QStringLiteral("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f00aa");

// Runs the card on a real offering repository over a local database, with a fake remote and the
// loopback server as the parish's site. A test calls build with an address and a layout, then
// shows the card, which starts the first check.
class ParishWebsiteSyncCardTest : public ::testing::Test {
 protected:
  // Inserts the parish row under a fixed id, so a second call in one test needs that row removed
  // first.
  void build(const QString &website, bool wide) {
    insertRow(*local.db, "parishes", {{"id", kParish}});
    OfferingRepositoryImpl::Options options;
    options.followBackend = false;
    repository = std::make_shared<OfferingRepositoryImpl>(
        local.db, remote, [] { return std::optional<QString>(kParish); }, options);
    ParishConfiguration::Fields fields;
    fields.id = kParish;
    fields.name = QStringLiteral("Parafia");
    fields.website = website;
    // The card gets its parish, configuration and offerings from these overrides; the site address
    // it checks is the website field set above.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{kParish, QStringLiteral("Parafia"), {}, {}})),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(ParishConfiguration(fields))),
        offeringRepositoryProvider.overrideWithValue(repository)});
    card = std::make_unique<ParishWebsiteSyncCard>(*container, wide, nullptr, 1000);
    card->resize(wide ? 1100 : 420, 200);
  }
  // The card was built on the container, so it goes first; the repository, the database and the
  // server outlive both.
  ~ParishWebsiteSyncCardTest() override {
    card.reset();
    container.reset();
  }
  // Saves through the repository the card reads, stamped with the current time so that the gift
  // falls in this month. A failed ASSERT_TRUE leaves only this helper: the test is marked as
  // failed but runs on.
  void gift(const QString &id, double amount, const QString &method, std::optional<QString> reference) {
    auto o = offering(id, amount, platform::system::nowUtc(), kParish);
    o.categoryId.reset();
    o.paymentMethod = method;
    o.paymentReference = reference;
    ASSERT_TRUE(await(repository->addOffering(o)).isSuccess());
  }
  QString text(const char *name) const { return card->findChild<QLabel *>(QLatin1String(name))->text(); }

  // Declared first, so the server is already listening when a test asks for an address and closes
  // only after the card is gone.
  SiteServer site;
  LocalDatabase local;
  std::shared_ptr<FakeOfferingRemote> remote = std::make_shared<FakeOfferingRemote>();
  std::shared_ptr<OfferingRepositoryImpl> repository;
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<ParishWebsiteSyncCard> card;
};

}  // namespace

TEST_F(ParishWebsiteSyncCardTest, TheFirstShowingChecksTheSiteAndTheBadgeFollows) {
  build(site.url("/status/500"), true);
  // Before any check the badge already reads as no answer, so the text alone cannot tell an
  // unchecked site from a failed one; online() can, being empty until a check ends.
  EXPECT_TRUE(text("websiteStatusBadge").contains("Brak odpowiedzi"));
  EXPECT_FALSE(text("websiteSiteLine").contains("Ostatni test"));
  card->show();
  ASSERT_TRUE(processEventsUntil([&] { return card->online().has_value(); }));
  EXPECT_EQ(card->online(), false);
  // Comparing the whole list also proves that showing the card sends one request and no more.
  EXPECT_EQ(site.requests, QStringList{"HEAD /status/500"});
  EXPECT_TRUE(text("websiteSiteLine").contains(" · Ostatni test: "));
  EXPECT_TRUE(text("websiteSiteLine").startsWith("Witryna: " + site.url("/status/500")));
}

TEST_F(ParishWebsiteSyncCardTest, TheWideButtonIgnoresAPressWhileACheckRunsAndTheNarrowIconDoesNot) {
  // This path never answers, so the check is still running when the button is pressed.
  build(site.url("/silent"), true);
  card->show();
  // No event has been processed since show(), so the check must start within the showing itself.
  ASSERT_TRUE(card->checking());
  card->findChild<LiquidHoverExpandButton *>("websiteCheckButton")->click();
  EXPECT_EQ(card->checksStarted(), 1);
  ASSERT_TRUE(processEventsUntil([&] { return !card->checking(); }));
  // A check that ends without an answer leaves online() at false, not empty.
  EXPECT_EQ(card->online(), false);

  // The second card starts over on the same database: card before container, as in the destructor,
  // and the parish row removed because build inserts the same id again.
  card.reset();
  container.reset();
  local.exec("DELETE FROM parishes");
  build(site.url("/silent"), false);
  card->show();
  card->findChild<QToolButton *>("websiteCheckIcon")->click();
  // One check comes from the showing and one from the press, although the first had not ended.
  EXPECT_EQ(card->checksStarted(), 2);
  ASSERT_TRUE(processEventsUntil([&] { return !card->checking(); }));
}

// Three of the five gifts count: 100 by stripe, 50.5 by blik and the 1000 transfer whose reference
// is set, together 1150.5. The transfer of 7 has no reference at all, and cash stays out even with
// one.
TEST_F(ParishWebsiteSyncCardTest, OnlineOfferingsAreCardsBlikAndTransfersWithAReference) {
  build(site.url("/"), true);
  gift("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0101", 100, "stripe", std::nullopt);
  gift("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0102", 50.5, "blik", std::nullopt);
  gift("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0103", 1000, "transfer", QString(""));
  gift("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0104", 7, "transfer", std::nullopt);
  gift("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0105", 9, "cash", QString("R1"));
  card->show();
  // The offerings reach the card through the event loop, so the count is awaited before the sum is
  // read.
  ASSERT_TRUE(processEventsUntil([&] { return text("onlineOfferingsCount") == "3 transakcje"; }));
  // Built with the Polish locale rather than typed out, so that separators and spaces match what
  // Qt produces.
  EXPECT_EQ(text("onlineOfferingsSum"), QLocale(QLocale::Polish, QLocale::Poland).toCurrencyString(1150.5, "PLN", 2));
  ASSERT_TRUE(processEventsUntil([&] { return card->online() == true; }));
  EXPECT_TRUE(text("websiteStatusBadge").contains("Połączono"));
  saveWidgetRender(card.get(), QStringLiteral("/tmp/campaigns-card-wide.png"));
}

TEST_F(ParishWebsiteSyncCardTest, TheIntegrationDialogShowsTheParishCodes) {
  build(site.url("/"), false);
  card->resize(700, 620);
  card->show();
  // Drawn at rest for the look.
  motion::setReduceMotion(true);
  card->findChild<QToolButton *>("websiteIntegrationIcon")->click();
  QLabel *code = nullptr;
  // The dialog is not looked up under the card but by its label in every top-level window, polled
  // until it appears.
  ASSERT_TRUE(processEventsUntil([&] {
    for (auto *w : QApplication::topLevelWidgets())
      if ((code = w->findChild<QLabel *>("parishShortCode"))) return true;
    return false;
  }));
  EXPECT_EQ(code->text(), QStringLiteral("[sarvel_ofiary parish_id=\"%1\" tytul=\"Ofiara na parafię\"]").arg(kParish));
  QWidget *dialog = code->window();
  EXPECT_TRUE(dialog->findChild<QLabel *>("integrationTarget")->text().startsWith("Witryna docelowa: " + site.url("/")));
  // Climbs from the label to the enclosing AppDialog, so the picture holds the dialog alone and
  // not the whole window around it.
  QWidget *frame = code;
  while (frame && !qobject_cast<AppDialog *>(frame)) frame = frame->parentWidget();
  ASSERT_TRUE(frame);
  saveWidgetRender(frame, QStringLiteral("/tmp/campaigns-integration.png"));
  saveWidgetRender(card.get(), QStringLiteral("/tmp/campaigns-card-narrow.png"));
  motion::setReduceMotion(std::nullopt);
  // Closing may hide the label or delete it. The QPointer turns null on deletion, so the wait
  // accepts either end without touching a freed widget.
  QPointer<QLabel> shown(code);
  dialog->findChild<QPushButton *>("integrationClose")->click();
  EXPECT_TRUE(processEventsUntil([&] { return !shown || !shown->isVisible(); }));
}

// "/fundraising" driven as the office uses it: the cards and the two totals,
// the empty state and the notice without a parish, a collection created
// through the wizard (published, kept on this computer, or refused), and a
// collection's own page with its progress, codes, announcement and donor
// wall; the pages are rendered at desktop and narrow widths.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "app/fundraising/fundraising_screen_support.h"
#include "app/fundraising/fundraising_test_support.h"
#include "core/config/settings.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "features/fundraising/presentation/pages/fundraising_campaigns_page.h"
#include "features/fundraising/presentation/pages/fundraising_detail_page.h"
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

const QString kCampaignId = QStringLiteral("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0a01");

// A completed collection at 12000 of 10000, which tests the cap on progress. Its three gifts cover
// the ways a donor can be shown: anonymous with a stored name, without a name, and named.
FundraisingCampaign overfunded() {
  auto c = campaign(kCampaignId, "Remont dachu kościoła parafialnego pod wezwaniem św. Józefa", day(5));
  c.description = QStringLiteral("Wymiana pokrycia dachowego i rynien przed zimą.");
  c.goalAmount = 10000;
  c.currentAmount = 12000;
  c.status = CampaignStatus::completed;
  c.visualStyle = QStringLiteral("classic_meter");
  c.announcementScript = QStringLiteral("Drodzy Parafianie, dziękujemy za ofiary na dach.");
  DonorWallEntry anonymous;
  anonymous.displayName = QStringLiteral("Jan Kowalski");
  anonymous.isAnonymous = true;
  anonymous.amount = 250.4;
  anonymous.messageOrIntention = QStringLiteral("Za zmarłych z rodziny");
  DonorWallEntry unnamed;
  unnamed.amount = 100;
  unnamed.messageOrIntention = QString();
  DonorWallEntry named;
  named.displayName = QStringLiteral("Anna");
  named.amount = 50;
  c.donorWallEntries = {anonymous, unnamed, named};
  return c;
}

// Drives the real page on an in-memory repository. A test first sets what the repository holds or
// how it fails, then calls build(), because the page asks for its list while it is being built and
// shown.
class FundraisingPagesTest : public ::testing::Test {
 protected:
  FundraisingPagesTest() {
    // The default locale and the reduced motion apply to the whole process, so the destructor puts
    // both back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    motion::setReduceMotion(true);
    // The reader passed in returns fixed bytes, so no settings file is needed. The dashboard host
    // given here turns up in the address of the widget script that the detail page shows.
    LoadedSettings::instance().load(".env", [](const QString &) {
      return std::optional<QByteArray>("PRODUCT_WEB_HOST=parafie.example\nPRODUCT_DASHBOARD_HOST=panel.example\n");
    });
  }
  // The order matters: the page was built on *container and goes before it. The test owns the
  // detail page it was handed; if that page is already gone, the QPointer is null and the delete
  // does nothing.
  ~FundraisingPagesTest() override {
    LoadedSettings::instance().clear();
    delete detail.data();
    page.reset();
    container.reset();
    QLocale::setDefault(QLocale::c());
    motion::setReduceMotion(std::nullopt);
  }
  // Passing std::nullopt builds the page with no parish selected.
  void build(std::optional<QString> parish = QStringLiteral("p1"), int width = 1280) {
    container = campaignsContainer(repository, parish);
    // The page hands over the detail page and leaves showing it to the receiver. Here it is kept
    // for the test to size and show.
    page = std::make_unique<FundraisingCampaignsPage>(*container, nullptr, [this](FundraisingDetailPage *d) {
      detail = d;
    });
    page->resize(width, 900);
    page->show();
    // Index 0 is shown until the outcome is known; then the page moves to 1, the empty state, or
    // 2, the cards. The wait does not assert, so tests check the index themselves.
    processEventsUntil([this] { return content()->currentIndex() != 0; });
  }
  QStackedWidget *content() const { return page->findChild<QStackedWidget *>("campaignsContent"); }
  QString text(const char *name) const { return page->findChild<QLabel *>(QLatin1String(name))->text(); }
  // Looks the cards up anew on each call, so a waiting condition sees those present at that moment
  // and not the ones from before a reload.
  QList<QWidget *> cards() const { return page->findChildren<QWidget *>("campaignCard"); }
  FundraisingWizardDialog *openWizardByButton(const char *button = "newCampaignButton") {
    page->findChild<LiquidHoverExpandButton *>(QLatin1String(button))->click();
    return waitShown<FundraisingWizardDialog>("fundraisingWizardDialog");
  }
  // Returns void because gtest's ASSERT macros need it. A failed ASSERT leaves just this helper,
  // and the calling test continues.
  void saveThroughWizard(const QString &title, const QString &goal) {
    auto *wizard = openWizardByButton();
    ASSERT_TRUE(wizard);
    wizard->findChild<QLineEdit *>("wizardTitle")->setText(title);
    wizard->findChild<QLineEdit *>("wizardGoal")->setText(goal);
    // The dialog may be deleted as it closes, so it is watched through a QPointer. The wait
    // accepts either outcome, gone or hidden, without touching a dead object.
    QPointer<FundraisingWizardDialog> closing(wizard);
    wizard->findChild<LiquidHoverExpandButton *>("wizardSave")->click();
    ASSERT_TRUE(processEventsUntil([&] { return !closing || !closing->isVisible(); }));
  }

  std::shared_ptr<MemoryFundraisingRepository> repository = std::make_shared<MemoryFundraisingRepository>();
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<FundraisingCampaignsPage> page;
  QPointer<FundraisingDetailPage> detail;
};

TEST_F(FundraisingPagesTest, CardsShowProgressAndTheTotalsCountOnlyActiveCampaigns) {
  auto zeroGoal = campaign("c-zero", "Kaplica", day(7));
  zeroGoal.goalAmount = 0;
  zeroGoal.currentAmount = 300;
  auto cancelled = campaign("c-cancelled", "Festyn", day(3));
  cancelled.status = CampaignStatus::cancelled;
  cancelled.currentAmount = 99.6;
  auto theirs = campaign("c-theirs", "Nie nasza", day(8), "p2");
  repository->campaigns = {zeroGoal, overfunded(), cancelled, theirs};
  build();

  EXPECT_EQ(content()->currentIndex(), 2);
  // Of the three p1 collections one is completed and one cancelled, which leaves the zero-goal one
  // as active.
  EXPECT_EQ(text("activeCampaignsCount"), "1");
  // The sum is not limited to active collections: 300 + 12000 + 99.6 = 12399.6, rounded to 12400.
  EXPECT_EQ(text("campaignsCollectedSum"), "12400 PLN");
  // The p2 collection is in the repository too, but gets no card.
  ASSERT_EQ(cards().size(), 3);
  const auto percents = page->findChildren<QLabel *>("campaignCardPercent");
  // Index 0 is the collection without a goal, where 300 collected still reads as 0.0%. Index 1 is
  // the overfunded one, held at 100.0% instead of 120.0%.
  EXPECT_EQ(percents[0]->text(), "0.0%");
  EXPECT_EQ(percents[1]->text(), "100.0%");
  const auto bars = page->findChildren<QProgressBar *>("campaignCardProgress");
  EXPECT_EQ(bars[0]->value(), 0);
  EXPECT_EQ(bars[1]->value(), bars[1]->maximum());
  // The real amount stays on the card of an overfunded collection.
  EXPECT_TRUE(page->findChildren<QLabel *>("campaignCardAmounts")[1]->text().contains("<b>12000</b> PLN z <b>10000</b> PLN"));
  EXPECT_EQ(cards()[0]->height(), 240);
  EXPECT_EQ(cards()[0]->y(), cards()[1]->y()) << "two columns on a desktop";
  saveWidgetRender(page.get(), QStringLiteral("/tmp/campaigns-page-wide.png"));

  page->resize(420, 900);
  // The grid rearranges only when events are processed, so the test waits for the second card to
  // leave the first row. The column check below then decides the result.
  processEventsUntil([this] { return cards()[0]->y() != cards()[1]->y(); }, 500);
  EXPECT_EQ(cards()[0]->x(), cards()[1]->x()) << "one column when narrow";
  // The scroll area takes the new width on its next layout pass.
  processEventsUntil([] { return false; }, 200);
  saveWidgetRender(page.get(), QStringLiteral("/tmp/campaigns-page-narrow.png"));
}

TEST_F(FundraisingPagesTest, WithoutAParishTheEmptyStateShowsAndNoWizardOpens) {
  // A collection is there to be listed, so the empty state can come only from the missing parish.
  repository->campaigns = {overfunded()};
  build(std::nullopt);
  EXPECT_EQ(content()->currentIndex(), 1);
  // Without a parish the repository is not even asked.
  EXPECT_EQ(repository->listings, 0);
  EXPECT_EQ(text("activeCampaignsCount"), "0");
  EXPECT_EQ(text("campaignsCollectedSum"), "0 PLN");
  for (const char *button : {"newCampaignButton", "createFirstCampaignButton"}) {
    // Clears the message left by the previous button; both show the same text, so an old one would
    // otherwise pass for the second button's.
    SarvelToast::dismiss();
    page->findChild<LiquidHoverExpandButton *>(QLatin1String(button))->click();
    EXPECT_EQ(lastToast(), "Najpierw wybierz lub skonfiguruj parafię.") << button;
    EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::error);
  }
  EXPECT_FALSE(findShown<FundraisingWizardDialog>("fundraisingWizardDialog"));
  saveWidgetRender(page.get(), QStringLiteral("/tmp/campaigns-page-empty.png"));
}

// A parish chosen in the frame that has no configuration on this computer
// leaves the current parish as it was; the page still lists the chosen one's
// collections, as the registers do.
TEST_F(FundraisingPagesTest, TheListFollowsTheParishChosenInTheFrame) {
  // One collection for each parish, so the list has a single card before and after the change and
  // nothing but the title tells them apart.
  repository->campaigns = {campaign("c-ours", "Nowe organy", day(4)),
                           campaign("c-filial", "Dach kaplicy filialnej", day(6), "p2")};
  build();
  ASSERT_EQ(cards().size(), 1);
  EXPECT_TRUE(cards()[0]->findChild<QLabel *>("campaignCardTitle")->text().contains("Nowe organy"));

  container->notifier(selectedParishIdProvider).set(QStringLiteral("p2"));
  // Waiting for the count alone would succeed at once with the old card, so the condition also
  // looks for the new title.
  ASSERT_TRUE(processEventsUntil([this] {
    const auto shown = cards();
    return shown.size() == 1 && shown[0]->findChild<QLabel *>("campaignCardTitle")->text().contains("Dach kaplicy");
  }));
  EXPECT_EQ(container->read(currentParishProvider)->id, "p1");
  EXPECT_EQ(text("activeCampaignsCount"), "1");
  saveWidgetRender(page.get(), QStringLiteral("/tmp/campaigns-page-chosen-parish.png"));
}

TEST_F(FundraisingPagesTest, ACampaignFromTheWizardIsStoredAndTheListLoadsAgain) {
  build();
  EXPECT_EQ(content()->currentIndex(), 1);
  // Taken before saving, so that the later comparison proves a fresh listing and not a card added
  // from the form.
  const int listings = repository->listings;
  saveThroughWizard("Nowe organy", "35 000");
  ASSERT_TRUE(processEventsUntil([&] { return cards().size() == 1; }));
  ASSERT_EQ(repository->created.size(), 1u);
  // The goal typed as "35 000", with a space between the thousands, is stored as 35000.
  EXPECT_EQ(repository->created[0].goalAmount, 35000);
  EXPECT_GT(repository->listings, listings);
  EXPECT_EQ(lastToast(), "Pomyślnie utworzono i opublikowano nową zbiórkę celową!");
  EXPECT_EQ(text("activeCampaignsCount"), "1");
}

TEST_F(FundraisingPagesTest, OnlyACampaignTheBackEndTookIsCalledPublished) {
  repository->backendDown = true;
  build();
  saveThroughWizard("Dach", "1000");
  // The card appears although the back end is down, because the campaign was kept locally. The
  // difference lies in the toast: a warning that promises later publication.
  ASSERT_TRUE(processEventsUntil([&] { return cards().size() == 1; }));
  EXPECT_EQ(lastToast(), "Zbiórka zapisana na tym komputerze. Zostanie opublikowana po połączeniu z serwerem.");
  EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::warning);

  // Now the local write fails as well, so there is nothing to keep and the outcome is an error
  // instead of a warning.
  repository->localFails = true;
  saveThroughWizard("Ogrzewanie", "1000");
  // Just the start of the message is compared, since the text of the error follows it. The wizard
  // has closed by then even though the save failed.
  ASSERT_TRUE(processEventsUntil([&] { return lastToast().startsWith("Błąd zapisu zbiórki w bazie: "); }));
  EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::error);
  // The one card is still "Dach" from the first save.
  EXPECT_EQ(cards().size(), 1);
}

TEST_F(FundraisingPagesTest, TheDetailPageShowsProgressCodesAnnouncementAndDonorWall) {
  repository->campaigns = {overfunded()};
  build();
  page->findChild<QPushButton *>("campaignDetailsButton")->click();
  // The click calls the page's callback directly, so the detail page is there without waiting.
  ASSERT_TRUE(detail);
  detail->resize(1280, 1100);
  detail->show();
  const auto label = [this](const char *name) { return detail->findChild<QLabel *>(QLatin1String(name))->text(); };
  EXPECT_EQ(label("fundraisingDetailTitle"), overfunded().title);
  // The collected amount keeps two decimals and is not capped, while the percentage beside it
  // stops at 100.0%. The goal is written without decimals.
  EXPECT_EQ(label("fundraisingCollected"), "12000.00 PLN");
  EXPECT_EQ(label("fundraisingPercentBadge"), "100.0% celu");
  EXPECT_EQ(label("fundraisingGoal"), "Cel: 10000 PLN");
  EXPECT_EQ(label("fundraisingStyle"), "Styl: classic_meter");
  EXPECT_EQ(label("fundraisingShortCode"), QStringLiteral("[sarvel_zbiorka id=\"%1\"]").arg(kCampaignId));
  EXPECT_EQ(label("fundraisingComponent"),
            QStringLiteral("<!-- Sarvel Fundraising Widget Embed -->\n<div id=\"sarvel-fundraising-widget\" "
                           "data-campaign-id=\"%1\"></div>\n<script src=\"https://panel.example/plugins/"
                           "sarvel-fundraising-widget.js\" async></script>\n")
                .arg(kCampaignId));
  EXPECT_EQ(label("fundraisingAnnouncement"), "Drodzy Parafianie, dziękujemy za ofiary na dach.");
  EXPECT_EQ(label("fundraisingWallHeading"), "Ściana Darczyńców i Intencji (3)");

  QStringList names, amounts;
  for (auto *n : detail->findChildren<QLabel *>("donorName")) names << n->text();
  for (auto *a : detail->findChildren<QLabel *>("donorAmount")) amounts << a->text();
  // The first gift has a stored name, but being anonymous it must show the general label. A gift
  // with no name falls back to "Parafianin".
  EXPECT_EQ(names, QStringList({"Anonimowy Darczyńca", "Parafianin", "Anna"}));
  // Amounts on the wall are rounded to whole units, so 250.4 is shown as +250.
  EXPECT_EQ(amounts, QStringList({"+250 PLN", "+100 PLN", "+50 PLN"}));
  const auto intentions = detail->findChildren<QLabel *>("donorIntention");
  // Three gifts give one intention line: the second has an empty message and the third was given
  // none.
  ASSERT_EQ(intentions.size(), 1) << "an empty message has no subtitle";
  EXPECT_EQ(intentions[0]->text(), "Intencja: \"Za zmarłych z rodziny\"");

  detail->findChild<QPushButton *>("fundraisingCopyShortCode")->click();
  // Compared with the label's own text, so what is copied and what is shown cannot drift apart.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), label("fundraisingShortCode"));
  EXPECT_EQ(lastToast(), "Skopiowano kod zbiórki!");
  detail->findChild<QPushButton *>("fundraisingCopyComponent")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), label("fundraisingComponent"));
  EXPECT_EQ(lastToast(), "Skopiowano kod modułu!");
  detail->findChild<QPushButton *>("fundraisingCopyAnnouncement")->click();
  EXPECT_EQ(lastToast(), "Skopiowano treść apelu!");
  saveWidgetRender(detail, QStringLiteral("/tmp/campaigns-detail-wide.png"));
  detail->resize(420, 1500);
  saveWidgetRender(detail, QStringLiteral("/tmp/campaigns-detail-narrow.png"));

  detail->findChild<QToolButton *>("fundraisingShare")->click();
  auto *shortCode = waitShown<QLabel>("embedShortCode");
  ASSERT_TRUE(shortCode);
  EXPECT_EQ(shortCode->text(), label("fundraisingShortCode"));
  // The route is found from a label inside the dialog, and gives access to the dialog for the
  // rendering and the close button.
  QPointer<ModalRoute> route(ModalRoute::of(shortCode));
  saveWidgetRender(route->dialog(), QStringLiteral("/tmp/campaigns-embed.png"));
  shortCode->window()->findChild<QToolButton *>("embedCopyShortCode")->click();
  EXPECT_EQ(lastToast(), "Skopiowano kod do schowka");
  route->dialog()->findChild<LiquidHoverExpandButton *>("embedClose")->click();
  // The route is asked whether it is closing, which does not depend on the dialog having
  // disappeared by the time click() returns.
  EXPECT_TRUE(route->isClosing());
}

TEST_F(FundraisingPagesTest, ACampaignWithoutAnnouncementOrGiftsAndWithAProvisionalId) {
  // A provisional id is accepted in the short code like any other, so the code can be shown before
  // the back end has the campaign.
  auto c = campaign("camp-1765962000000", "Organy", day(2));
  c.announcementScript = QString();
  FundraisingDetailPage page(c);
  // Neither the heading nor the text is created when there is no announcement. Both are checked,
  // since a heading alone would stand over nothing.
  EXPECT_FALSE(page.findChild<QLabel *>("fundraisingAppealHeading"));
  EXPECT_FALSE(page.findChild<QLabel *>("fundraisingAnnouncement"));
  EXPECT_EQ(page.findChild<QLabel *>("fundraisingWallEmpty")->text(),
            "Brak wpłat online. Pierwsza wpłata pojawi się tutaj natychmiast po jej dokonaniu!");
  EXPECT_EQ(page.findChild<QLabel *>("fundraisingShortCode")->text(), "[sarvel_zbiorka id=\"camp-1765962000000\"]");
  EXPECT_EQ(page.findChild<QLabel *>("fundraisingPercentBadge")->text(), "0.0% celu");
}

// Without the panel's address there is no widget code: the copy button says why instead of doing nothing.
TEST_F(FundraisingPagesTest, WithoutThePanelsAddressTheWidgetCodesButtonSaysWhy) {
  // Removes the hosts loaded by the fixture before the page is built, which leaves no address to
  // make the widget code from.
  LoadedSettings::instance().clear();
  FundraisingDetailPage page(campaign(kCampaignId, "Dach", day(2)));
  // A known text is placed on the clipboard so the test can tell that the click left it alone.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  auto *copy = page.findChild<QPushButton *>("fundraisingCopyComponent");
  ASSERT_TRUE(copy);
  // The button has to stay enabled, because the click is what brings up the explanation.
  EXPECT_TRUE(copy->isEnabled());
  copy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_EQ(lastToast(), "Nie można utworzyć kodu modułu: w ustawieniach programu brak adresu panelu parafii "
                         "(PRODUCT_DASHBOARD_HOST).");
}

}  // namespace

// The campaign repository against the local back end: listed from the back
// end with their milestones and donor walls and kept in the cache, listed
// from the cache while the back end is down, and created once, under the
// back end's identifier, or kept locally under the provisional one.

#include <gtest/gtest.h>

#include "app/fundraising/fundraising_test_support.h"
#include "core/error/exceptions.h"
#include "features/fundraising/data/datasources/fundraising_local_datasource.h"
#include "features/fundraising/data/repositories/fundraising_repository_impl.h"
#include "features/fundraising/domain/services/embed_codes.h"
#include "platform/backend/client_fixture.h"
#include "platform/backend/supabase_client.h"
#include "app/fundraising/fundraising_screen_support.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/motion/motion.h"
#include "features/fundraising/presentation/pages/fundraising_campaigns_page.h"
#include "features/fundraising/presentation/pages/fundraising_detail_page.h"
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"
#include <QLineEdit>
#include <QStackedWidget>

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Wires the repository to a running back end through the client of one member of p1, and to a
// local database through the real data source. Tests put rows on either side and compare both
// sides afterwards. What the repository reads or sends goes out as that member, while rows() also
// sees what belongs to p2.
class FundraisingBackendTest : public BackendClientTest {
 protected:
  // Both sides need the parishes before a campaign can refer to them: makeParish adds them on the
  // back end, prepareCampaignParishes in the local database. The member is created after p1, the
  // parish it joins.
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    prepareCampaignParishes(local_);
    auto anna = member("anna", "p1");
    // The client is moved out of the local anna, so it outlives SetUp. It is shared because the
    // tests also send requests of their own through it, under the same membership.
    client_ = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
    source_ = std::make_shared<FundraisingLocalDatasourceImpl>(local_.db);
    repository_ = std::make_shared<FundraisingRepositoryImpl>(client_, source_);
  }
  Json rows(const QString &sql) { return backend().sql(sql); }
  // Both %1 marks take the id, so "c-new" gets the title "Zbiórka c-new". The creation time is
  // passed in because the order of a listing depends on it.
  void serverCampaign(const QString &id, const QString &parish, const QString &created) {
    rows(QStringLiteral("INSERT INTO public.fundraising_campaigns (id, parish_id, title, goal_amount, status, created_at) "
                        "VALUES ('%1', '%2', 'Zbiórka %1', 10000, 'active', '%3')")
             .arg(id, parish, created));
  }
  static QStringList idsOf(const std::vector<FundraisingCampaign> &list) {
    QStringList out;
    for (const auto &c : list) out << c.id;
    return out;
  }

  // Declared before the data source built on its db, so it is destroyed after the source and the
  // repository.
  LocalDatabase local_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  std::shared_ptr<FundraisingLocalDatasourceImpl> source_;
  std::shared_ptr<FundraisingRepositoryImpl> repository_;
};

}  // namespace

TEST_F(FundraisingBackendTest, CampaignsAreListedFromTheBackEndWithTheirListsAndCached) {
  serverCampaign("c-old", "p1", "2026-01-01T10:00:00Z");
  serverCampaign("c-new", "p1", "2026-01-05T10:00:00Z");
  serverCampaign("c-theirs", "p2", "2026-01-06T10:00:00Z");
  rows("INSERT INTO public.campaign_milestones (campaign_id, parish_id, title, target_amount) VALUES "
       "('c-new', 'p1', 'Połowa', 5000)");
  rows("INSERT INTO public.donor_wall_entries (campaign_id, parish_id, display_name, amount) VALUES "
       "('c-new', 'p1', 'Anna', 120)");
  // A stale cached row of a campaign is replaced by the back end's.
  await(source_->upsertCampaign(campaign("c-new", "Stary tytuł", day(1)), false));

  const auto listed = await(repository_->getCampaigns("p1"));
  // The later creation time comes first, 5 January before 1 January, although c-old was inserted
  // first. The p2 campaign is the newest of the three and must not appear.
  EXPECT_EQ(idsOf(listed), QStringList({"c-new", "c-old"}));
  ASSERT_EQ(listed[0].milestones.size(), 1);
  EXPECT_EQ(listed[0].milestones[0].title, "Połowa");
  ASSERT_EQ(listed[0].donorWallEntries.size(), 1);
  EXPECT_EQ(listed[0].donorWallEntries[0].displayName, "Anna");

  // Each row is packed into one string as id/title/is_synced. The stale title was cached with the
  // flag false, so the 1 on c-new shows that the listing overwrote the flag as well as the title.
  EXPECT_EQ(local_.column("SELECT id || '/' || title || '/' || is_synced FROM fundraising_campaigns ORDER BY id"),
            QStringList({"c-new/Zbiórka c-new/1", "c-old/Zbiórka c-old/1"}));
  // The donor wall has to reach the cache too, otherwise it would vanish from the campaign as soon
  // as the list came from there.
  EXPECT_EQ(await(source_->getCampaignById("c-new"))->donorWallEntries.size(), 1);
}

TEST_F(FundraisingBackendTest, WhileTheBackEndIsDownTheCacheIsListedAndAnEmptyCacheIsTheError) {
  backend().failNext("/rest/v1/fundraising_campaigns", 503);
  // With nothing cached, the failure itself reaches the caller. An empty list here would look like
  // a parish that has no campaigns.
  EXPECT_THROW(await(repository_->getCampaigns("p1")), std::exception);

  await(source_->upsertCampaign(campaign("cached", "Dach", day(3)), true));
  // The failure is set up again for the second listing. This time the cache holds a row, so the
  // same 503 ends in a list and a log line.
  backend().failNext("/rest/v1/fundraising_campaigns", 503);
  LogCapture log;
  EXPECT_EQ(idsOf(await(repository_->getCampaigns("p1"))), QStringList{"cached"});
  EXPECT_TRUE(log.lines().join('\n').contains("[Fundraising] Baza zdalna niedostępna ("));

  // A back-end row that does not read falls back the same way.
  rows("INSERT INTO public.fundraising_campaigns (id, parish_id, title) VALUES ('no-goal', 'p1', 'Bez celu')");
  // The insert above leaves out goal_amount, which the model requires. No 503 is set up here: one
  // unreadable row is enough to discard the whole answer in favour of the cache.
  EXPECT_EQ(idsOf(await(repository_->getCampaigns("p1"))), QStringList{"cached"});
}

TEST_F(FundraisingBackendTest, ACreatedCampaignIsHeldOnceUnderTheBackEndsIdWithItsMilestones) {
  // A provisional id is built from the clock, for example camp-1767225600123. Its form lets
  // isProvisionalCampaignId tell it from an id the back end gave.
  auto c = campaign(provisionalCampaignId(QDateTime::currentDateTime()), "Organy", day(4));
  c.currentAmount = 9000;  // not the client's to say
  // The milestone is given neither an id nor a campaignId. The repository has to fill in the
  // latter once the back end's id is known, which the check on stored.milestones proves.
  FundraisingMilestone m;
  m.title = "Piszczałki";
  m.targetAmount = 3000;
  c.milestones = {m};

  const auto stored = await(repository_->createCampaign(c));
  EXPECT_FALSE(isProvisionalCampaignId(stored.id));
  EXPECT_TRUE(isEmbeddableIdentifier(stored.id));
  EXPECT_EQ(stored.currentAmount, 0);
  ASSERT_EQ(stored.milestones.size(), 1);
  EXPECT_EQ(stored.milestones[0].campaignId, stored.id);

  const auto server = rows("SELECT id, title FROM public.fundraising_campaigns");
  ASSERT_EQ(server.size(), 1u);
  EXPECT_EQ(QString::fromStdString(server[0]["id"].get<std::string>()), stored.id);
  EXPECT_EQ(rows("SELECT campaign_id FROM public.campaign_milestones")[0]["campaign_id"], stored.id.toStdString());
  // A single row flagged 1 means that no copy is left under the provisional id. A second row would
  // show the same campaign twice when the cache is listed.
  EXPECT_EQ(local_.column("SELECT id || '/' || is_synced FROM fundraising_campaigns"), QStringList{stored.id + "/1"});
}

TEST_F(FundraisingBackendTest, ACampaignTheBackEndRefusedStaysLocalUnderItsProvisionalId) {
  const auto c = campaign(provisionalCampaignId(QDateTime::currentDateTime()), "Organy", day(4));
  backend().failNext("/rest/v1/fundraising_campaigns", 503);
  LogCapture log;
  const auto kept = await(repository_->createCampaign(c));
  // The whole entity is compared, so a failed send may not alter any compared field of the
  // campaign, its id included.
  EXPECT_EQ(kept, c);
  EXPECT_TRUE(isProvisionalCampaignId(kept.id));
  EXPECT_TRUE(log.lines().join('\n').contains("). Zbiórka zachowana lokalnie offline."));
  // The trailing 0 is is_synced: the row is kept but marked as not yet on the back end.
  EXPECT_EQ(local_.column("SELECT id || '/' || is_synced FROM fundraising_campaigns"), QStringList{c.id + "/0"});
  EXPECT_TRUE(rows("SELECT id FROM public.fundraising_campaigns").empty());

  // Sent later as it is, the provisional id is one the back end takes, and
  // its codes stay valid.
  auto sending = client_->from("fundraising_campaigns");
  sending.upsert(Json::array({{{"id", c.id.toStdString()}, {"parish_id", "p1"}, {"title", "Organy"}, {"goal_amount", 10000}}}));
  await(sending.execute());
  EXPECT_EQ(idsOf(await(repository_->getCampaigns("p1"))), QStringList{c.id});
  EXPECT_TRUE(campaignShortCode(c.id));
}

TEST_F(FundraisingBackendTest, ALocalWriteFailureReachesTheCallerAndNothingIsSent) {
  // "nowhere" is not a parish the local database knows, so the cache write breaks the reference.
  // Unlike a back-end failure, which createCampaign absorbs, this one is thrown to the caller.
  EXPECT_ANY_THROW(await(repository_->createCampaign(campaign("camp-1", "Dach", day(2), "nowhere"))));
  EXPECT_TRUE(rows("SELECT id FROM public.fundraising_campaigns").empty());
}

TEST_F(FundraisingBackendTest, AnotherParishsCampaignsAreRefusedByTheRowRules) {
  serverCampaign("c-theirs", "p2", "2026-01-06T10:00:00Z");
  // Neither listed nor read one by one by a member of the first parish...
  EXPECT_TRUE(await(repository_->getCampaigns("p2")).empty());
  // A listing the row rules filter out is simply empty, but a read by id has no campaign to return
  // and throws.
  EXPECT_ANY_THROW(await(repository_->getCampaignById("c-theirs")));
  // ...nor changed by one.
  auto patch = client_->from("fundraising_campaigns");
  patch.update(Json{{"title", "Przejęta"}}).eq("id", "c-theirs");
  // The update matches no row the member may change and completes without an error. That is why
  // the title is read back through rows() instead of expecting a throw.
  await(patch.execute());
  EXPECT_EQ(rows("SELECT title FROM public.fundraising_campaigns WHERE id = 'c-theirs'")[0]["title"], "Zbiórka c-theirs");

  // A campaign set up under the other parish is refused there and stays here only.
  const auto kept = await(repository_->createCampaign(
      campaign(provisionalCampaignId(QDateTime::currentDateTime()), "Obca", day(4), "p2")));
  EXPECT_TRUE(isProvisionalCampaignId(kept.id));
  // The one row is c-theirs, inserted at the start. The refusal is handled like an outage: the new
  // campaign stays in the cache under its provisional id with is_synced 0.
  EXPECT_EQ(rows("SELECT id FROM public.fundraising_campaigns").size(), 1u);
  EXPECT_EQ(local_.column("SELECT id || '/' || is_synced FROM fundraising_campaigns"), QStringList{kept.id + "/0"});
}

TEST_F(FundraisingBackendTest, TheWizardPublishesACampaignTheBackEndThenLists) {
  motion::setReduceMotion(true);
  serverCampaign("c-old", "p1", "2026-01-01T10:00:00Z");
  auto container = campaignsContainer(repository_, QStringLiteral("p1"));
  {
    // The callback receives any detail page the list opens, and its receiver is responsible for
    // it, so this one deletes it at once.
    FundraisingCampaignsPage page(*container, nullptr, [](FundraisingDetailPage *d) { delete d; });
    page.resize(1280, 900);
    page.show();
    auto cards = [&] { return page.findChildren<QWidget *>("campaignCard").size(); };
    // The first listing must be on screen before the wizard opens. Otherwise the later wait for
    // two cards could not be tied to the new campaign.
    ASSERT_TRUE(processEventsUntil([&] { return cards() == 1; }));
    page.findChild<LiquidHoverExpandButton *>("newCampaignButton")->click();
    auto *wizard = waitShown<FundraisingWizardDialog>("fundraisingWizardDialog");
    ASSERT_TRUE(wizard);
    wizard->findChild<QLineEdit *>("wizardTitle")->setText("Nowe organy");
    wizard->findChild<QLineEdit *>("wizardGoal")->setText("50 000");
    wizard->findChild<LiquidHoverExpandButton *>("wizardSave")->click();
    ASSERT_TRUE(processEventsUntil([&] { return cards() == 2; }));
    EXPECT_EQ(lastToast(), "Pomyślnie utworzono i opublikowano nową zbiórkę celową!");
    const auto server = rows("SELECT id, goal_amount FROM public.fundraising_campaigns WHERE title = 'Nowe organy'");
    ASSERT_EQ(server.size(), 1u);
    EXPECT_EQ(server[0]["goal_amount"], 50000);
    // The new campaign stands ahead of c-old and carries the id read from the server, so the page
    // was filled from the back end's answer and not from the form.
    EXPECT_EQ(page.shown()[0].id, QString::fromStdString(server[0]["id"].get<std::string>()));
  }
  // The page was built on *container and is already gone with the inner block, so the container
  // can now be released.
  container.reset();
  motion::setReduceMotion(std::nullopt);
}

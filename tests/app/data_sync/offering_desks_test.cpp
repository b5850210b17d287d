// Two desks of one parish keeping their books of offerings through their own
// repositories and engines against the local back end, where the second
// desk's account is joined to the parish only after that desk has started:
// what it wrote meanwhile reaches the other desk without a new sign-in, and
// a desk's new parish takes its categories up in the same outbox run.

#include "app/data_sync/sync_fixture.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/offerings/data/datasources/offering_remote_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class OfferingDesksTest : public BackendClientTest {
 protected:
  SyncFolder folder;
  SkippedRetryWaits waits;
  std::unique_ptr<SyncDevice> a, b;
  QString bartekId;

  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
    auto anna = member("anna", "p1");
    a = device("deskA", std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client)), "p1");
    // The colleague's account exists and is signed in; the office joins it to the parish later.
    auto bartek = member("bartek", QString());
    bartekId = bartek.userId;
    b = device("deskB", std::shared_ptr<platform::backend::SupabaseClient>(std::move(bartek.client)), "p1");
  }
  void TearDown() override {
    OutboxWriter::onEnqueued() = {};
    a.reset();
    b.reset();
    BackendClientTest::TearDown();
  }
  // A desk whose parish is chosen and stored, as its set-up leaves it.
  static std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client,
                                            const QString &parish, bool configurationSent = true) {
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, 3000);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    const QDateTime now = platform::system::nowUtc();
    d->exec(QStringLiteral("INSERT INTO parishes (id, name, city, postal_code, is_synced, created_at, updated_at) "
                           "VALUES (?, ?, '', '', 1, ?, ?)"),
            {parish, QStringLiteral("Parafia ") + parish, now, now});
    d->exec(QStringLiteral("INSERT INTO parish_configurations (id, name, is_synced, created_at, updated_at) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {parish, QStringLiteral("Parafia ") + parish, configurationSent, now, now});
    d->selectParish(parish);
    return d;
  }
  static std::shared_ptr<OfferingRepositoryImpl> book(SyncDevice &d, const QString &parish = QStringLiteral("p1")) {
    auto remote = std::make_shared<OfferingRemoteDatasourceImpl>(d.api, d.client, std::make_shared<NamedDeviceId>(d.scope));
    return std::make_shared<OfferingRepositoryImpl>(d.db, remote, [parish] { return std::optional<QString>(parish); });
  }
  // The offerings page's first look at its categories: the system ones laid out.
  static void openBook(OfferingRepositoryImpl &repository) {
    ASSERT_TRUE(await(repository.ensureSystemCategories()).isSuccess());
    ASSERT_EQ(await(repository.getCategories()).value().size(), 5u);
  }
  static QString category(SyncDevice &d, const QString &name) {
    return d.text(QStringLiteral("SELECT id FROM offering_categories WHERE name = ?"), {name});
  }
  static OfferingEntity gift(const QString &id, const QString &categoryId, double amount) {
    OfferingEntity o;
    o.id = id;
    o.parishId = QStringLiteral("p1");
    o.categoryId = categoryId;
    o.amount = amount;
    o.currency = QStringLiteral("PLN");
    o.paymentMethod = QStringLiteral("cash");
    o.offeringDate = QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC);
    o.createdAt = o.updatedAt = platform::system::nowUtc();
    return o;
  }
  static void sync(SyncDevice &d) { await(d.engineRef()->synchronizeAll(), 60000); }
  qint64 remoteCount(const QString &sql) { return backend().sql(sql)[0]["n"].get<qint64>(); }
};

// The gift's category as the desk names it ("null" when the gift or its category is missing).
QString giftCategory(SyncDevice &d, const QString &giftId) {
  return d.text(QStringLiteral("SELECT oc.name FROM offerings o JOIN offering_categories oc ON oc.id = o.category_id "
                               "WHERE o.id = ? AND o.is_deleted = 0"),
                {giftId});
}

}  // namespace

TEST_F(OfferingDesksTest, ADeskJoinedToTheParishAfterItStartedBringsItsCategoriesAndGiftsWithoutANewSignIn) {
  auto bookA = book(*a);
  openBook(*bookA);
  const QString giftA = QStringLiteral("0f1e2d3c-0000-4000-8000-00000000a001");
  ASSERT_TRUE(await(bookA->addOffering(gift(giftA, category(*a, "Ofiara niedzielna"), 50))).isSuccess());
  sync(*a);
  ASSERT_EQ(remoteCount("SELECT count(*)::int AS n FROM public.offering_categories WHERE parish_id = 'p1'"), 5);

  // Desk B lays out its book and, a while later, takes a stipend, all before the office joins its
  // account to the parish; its timer runs round after round meanwhile.
  auto bookB = book(*b);
  openBook(*bookB);
  for (int round = 0; round < 6; ++round) sync(*b);
  const QString giftB = QStringLiteral("0f1e2d3c-0000-4000-8000-00000000b001");
  ASSERT_TRUE(await(bookB->addOffering(gift(giftB, category(*b, "Stypendium mszalne"), 120))).isSuccess());
  for (int round = 0; round < 6; ++round) sync(*b);
  EXPECT_EQ(remoteCount("SELECT count(*)::int AS n FROM public.offering_categories WHERE parish_id = 'p1'"), 5)
      << "nothing of a desk that does not belong to the parish yet";

  backend().grantParish(bartekId, "p1");
  // Joined, desk B's next gift goes up on its own at once, ahead of the categories its engine
  // holds: desk A cannot store it yet.
  const QString collectionB = QStringLiteral("0f1e2d3c-0000-4000-8000-00000000b002");
  ASSERT_TRUE(await(bookB->addOffering(gift(collectionB, category(*b, "Zbiórka celowa"), 30))).isSuccess());
  ASSERT_TRUE(processEventsUntil([&] {
    return remoteCount(QStringLiteral("SELECT count(*)::int AS n FROM public.offerings WHERE id = '%1'").arg(collectionB)) == 1;
  }));
  sync(*a);
  EXPECT_EQ(giftCategory(*a, collectionB), "null");

  // The desks' next rounds, in the same sessions, bring the two books together.
  bool together = false;
  for (int round = 0; round < 6 && !together; ++round) {
    sync(*b);
    sync(*a);
    together = giftCategory(*a, giftB) == "Stypendium mszalne" && giftCategory(*a, collectionB) == "Zbiórka celowa" &&
               giftCategory(*b, giftA) == "Ofiara niedzielna";
  }
  EXPECT_TRUE(together) << "desk A: " << giftCategory(*a, giftB).toStdString() << ", "
                        << giftCategory(*a, collectionB).toStdString()
                        << "; desk B: " << giftCategory(*b, giftA).toStdString();
  EXPECT_EQ(remoteCount("SELECT count(*)::int AS n FROM public.offering_categories WHERE parish_id = 'p1'"), 10);
  for (SyncDevice *d : {a.get(), b.get()}) {
    SCOPED_TRACE(d->scope.toStdString());
    EXPECT_EQ(d->number("SELECT COUNT(*) FROM offering_categories WHERE is_deleted = 0"), 10);
    EXPECT_EQ(d->number("SELECT COUNT(*) FROM offerings WHERE is_deleted = 0"), 3);
  }
  // Nothing of desk B was parked on the way: every row delivered, no failed entry left.
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'error'"), 0);
  EXPECT_EQ(b->number("SELECT (SELECT COUNT(*) FROM offering_categories WHERE is_synced = 0) + "
                      "(SELECT COUNT(*) FROM offerings WHERE is_synced = 0)"),
            0);
}

TEST_F(OfferingDesksTest, ANewParishsConfigurationMakesTheDeskItsOwnerAndItsCategoriesFollowInTheSameRun) {
  auto carol = member("carol", QString());
  auto desk = device("deskC", std::shared_ptr<platform::backend::SupabaseClient>(std::move(carol.client)), "nowa",
                     /*configurationSent=*/false);
  openBook(*book(*desk, QStringLiteral("nowa")));
  await(desk->engineRef()->processOutbox(true), 60000);
  EXPECT_EQ(remoteCount(QStringLiteral("SELECT count(*)::int AS n FROM public.user_parish_permissions WHERE user_id = '%1' "
                                       "AND parish_id = 'nowa' AND permission_level = 'owner'")
                            .arg(carol.userId)),
            1);
  EXPECT_EQ(remoteCount("SELECT count(*)::int AS n FROM public.offering_categories WHERE parish_id = 'nowa'"), 5);
  EXPECT_EQ(desk->number("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error')"), 0);
  EXPECT_EQ(desk->number("SELECT COUNT(*) FROM offering_categories WHERE is_synced = 0"), 0);
}

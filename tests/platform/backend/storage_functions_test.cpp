// Storage round trip and signed addresses, server functions, and every
// injected fault: error status, delay beyond the time limit, dropped
// connection and the failing n-th request.

#include "client_fixture.h"

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;
using sarvel::test::processEventsUntil;

namespace {

class StorageFunctionsTest : public sarvel::test::BackendClientTest {};

}  // namespace

TEST_F(StorageFunctionsTest, UploadDownloadAndSignedUrlsThatExpire) {
  makeParish("p1");
  auto a = member("anna", "p1");
  const QByteArray png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
  UploadOptions options;
  options.contentType = "image/png";
  await(a.client->storage().from("parish-assets").upload("logos/p1/logo zażółć.png", png, options));
  EXPECT_EQ(await(a.client->storage().from("parish-assets").download("logos/p1/logo zażółć.png")), png);
  // A second upload needs upsert.
  EXPECT_THROW(await(a.client->storage().from("parish-assets").upload("logos/p1/logo zażółć.png", "x", options)),
               StorageError);
  options.upsert = true;
  await(a.client->storage().from("parish-assets").upload("logos/p1/logo zażółć.png", "new", options));
  EXPECT_EQ(await(a.client->storage().from("parish-assets").download("logos/p1/logo zażółć.png")), "new");
  // An upsert creates a missing object too (the service's PUT would not).
  await(a.client->storage().from("parish-assets").upload("logos/p1/fresh.png", "f", options));
  EXPECT_EQ(await(a.client->storage().from("parish-assets").download("logos/p1/fresh.png")), "f");

  auto bucket = a.client->storage().from("parish-assets");
  const QUrl shortLived = await(bucket.createSignedUrl("logos/p1/logo zażółć.png", 1));
  const QUrl signedUrl = await(bucket.createSignedUrl("logos/p1/logo zażółć.png", 60));
  // Encoded once: the service answers the path as it is.
  EXPECT_TRUE(signedUrl.toEncoded().contains("/object/sign/parish-assets/logos/p1/logo%20za%C5%BC%C3%B3%C5%82%C4%87.png?token="))
      << signedUrl.toEncoded().toStdString();
  HttpClient anonymous;
  HttpRequest get;
  get.url = signedUrl;
  const HttpResponse fresh = await(anonymous.send(get));
  EXPECT_EQ(fresh.status, 200);
  EXPECT_EQ(fresh.body, "new");
  // A tampered token is refused.
  HttpRequest forged;
  forged.url = QUrl(signedUrl.toString().replace(QStringLiteral("token="), QStringLiteral("token=x")));
  EXPECT_GE(await(anonymous.send(forged)).status, 400);
  // Expiry is whole seconds on the server's clock.
  processEventsUntil([] { return false; }, 2100);
  HttpRequest late;
  late.url = shortLived;
  EXPECT_GE(await(anonymous.send(late)).status, 400);
  EXPECT_EQ(await(anonymous.send(get)).status, 200);

  EXPECT_THROW(await(a.client->storage().from("parish-assets").download("missing.png")), StorageError);
  EXPECT_THROW(StorageBucket::encodePath("logos/../../etc/passwd"), StorageError);
  EXPECT_THROW(StorageBucket::encodePath("/abs"), StorageError);
}

TEST_F(StorageFunctionsTest, ServerFunctionsAnswerOrFailWithTheirStatus) {
  makeParish("p1");
  backend().sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id) VALUES ('b1', 'p1')"));
  auto a = member("anna", "p1");
  const auto granted = await(a.client->functions().invoke("acquireLock", Json{{"table", "baptisms"}, {"recordId", "b1"}}));
  EXPECT_EQ(granted.data.value("ok", Json()), true);
  await(a.client->functions().invoke("releaseLock", Json{{"table", "baptisms"}, {"recordId", "b1"}}));
  try {
    await(a.client->functions().invoke("noSuchFunction"));
    FAIL() << "unknown function answered";
  } catch (const FunctionsError &e) {
    EXPECT_EQ(e.status(), 404);
  }
}

TEST_F(StorageFunctionsTest, InjectedFaultsReachTheCallerAsTheirKind) {
  makeParish("p1");
  auto a = member("anna", "p1");
  auto selectFrom = [&](const char *table) {
    PostgrestQuery q = a.client->from(table);
    q.select("id");
    return q.execute();
  };
  auto select = [&] { return selectFrom("priests"); };
  backend().failNext("/rest/v1/priests", 503, Json{{"code", "XX503"}, {"message", "maintenance"}});
  try {
    await(select());
    FAIL();
  } catch (const PostgrestError &e) {
    EXPECT_EQ(e.status(), 503);
    EXPECT_EQ(e.code(), "XX503");
    EXPECT_EQ(e.message(), "maintenance");
  }
  await(select());  // the fault was spent

  // The HTTP stack resends a request whose connection closed early; every
  // try of this one is dropped.
  backend().dropNext("/rest/v1/priests", 4);
  EXPECT_THROW(await(select()), NetworkError);
  backend().clearFaults();

  // Counted on another table: a resend of the dropped request that the HTTP
  // stack still had under way would count as one of these.
  auto selectParishes = [&] { return selectFrom("parishes"); };
  backend().failNth("/rest/v1/parishes", 2, 500);
  await(selectParishes());
  EXPECT_THROW(await(selectParishes()), PostgrestError);
  await(selectParishes());

  backend().failNext("/auth/v1/token", 500, Json{{"msg", "down"}});
  EXPECT_THROW(await(a.client->auth().refreshSession()), AuthError);
  EXPECT_TRUE(a.client->auth().currentSession().has_value());  // a server fault keeps the session

  backend().failNext("/functions/v1/acquireLock", 500);
  EXPECT_THROW(await(a.client->functions().invoke("acquireLock", Json::object())), FunctionsError);
}

TEST_F(StorageFunctionsTest, DelayBeyondTheTimeLimitIsATimeout) {
  makeParish("p1");
  auto a = member("anna", "p1");
  sarvel::test::VirtualTime time;
  backend().delayNext("/rest/v1/priests", 3000);
  PostgrestQuery q = a.client->from("priests");
  q.select().timeout(1000);
  auto task = q.execute();
  processEventsUntil([] { return false; }, 50);
  time.advance(1000);
  EXPECT_THROW(await(std::move(task)), TimeoutError);
}

// The parish configuration in the back end: reading a back-end row into the
// record, the row an upsert sends, and both calls against the local back end.

#include "core/parish/data/datasources/parish_configuration_remote_datasource.h"
#include "parish_data_fixture.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

using Remote = ParishConfigurationRemoteDataSourceImpl;

TEST(ConfigurationRemoteRow, BackEndRowToRecord) {
  // Holds the clock still, so that the creation time filled in for a row without one can be
  // compared exactly.
  VirtualTime time;
  // Dereferences without a check, which relies on fromRemoteRow giving a map, if need be an empty
  // one, for the values tried here.
  const auto modules = [](Json value) { return *Remote::fromRemoteRow(Json{{"id", "p"}, {"modules_enabled_json", value}}).modulesEnabled(); };
  // The column may hold the map as JSON text. A list or text that is not JSON gives an empty map
  // instead of an error.
  EXPECT_TRUE(modules("{}").isEmpty());
  EXPECT_TRUE(modules("[1,2]").isEmpty());
  EXPECT_TRUE(modules("not json").isEmpty());
  // Only a boolean true switches a module on: the text "true" for funerals is read as false.
  EXPECT_EQ(modules("{\"baptisms\":true,\"funerals\":\"true\"}"),
            (ParishConfiguration::Modules{{"baptisms", true}, {"funerals", false}}));
  // The map is also accepted as a JSON object, without the detour through text.
  EXPECT_EQ(modules(Json{{"intentions", true}}), (ParishConfiguration::Modules{{"intentions", true}}));
  // Without modules_enabled_json the map is taken from modules_enabled.
  EXPECT_EQ(*Remote::fromRemoteRow(Json{{"modules_enabled", Json{{"documents", true}}}}).modulesEnabled(),
            (ParishConfiguration::Modules{{"documents", true}}));
  // With neither key the result is an empty map and not an absent one, unlike a local row whose
  // column is null.
  EXPECT_TRUE(Remote::fromRemoteRow(Json::object()).modulesEnabled()->isEmpty());

  const auto logo = [](Json row) { return Remote::fromRemoteRow(row).logoPath(); };
  // Inline data wins over a path, and without a stored media type it is taken as PNG.
  EXPECT_EQ(logo({{"logo_data", "QUJD"}, {"logo_path", "logos/x.png"}}), QString("data:image/png;base64,QUJD"));
  EXPECT_EQ(logo({{"logo_data", "QUJD"}, {"logo_mime", "image/webp"}}), QString("data:image/webp;base64,QUJD"));
  // Empty data counts as none, so the path is used, with its outer spaces removed.
  EXPECT_EQ(logo({{"logo_data", ""}, {"logo_path", " logos/x.png "}}), QString("logos/x.png"));
  // A path of nothing but spaces is no path.
  EXPECT_EQ(logo({{"logo_path", "   "}}), std::nullopt);
  EXPECT_EQ(logo(Json::object()), std::nullopt);
  EXPECT_EQ(Remote::fromRemoteRow({{"signature_data", "QUJD"}, {"signature_mime", "image/jpeg"}}).signaturePath(),
            QString("data:image/jpeg;base64,QUJD"));

  // The row mixes types and holds columns the record must not take over, to show which values are
  // converted, ignored or fixed.
  const auto r = Remote::fromRemoteRow({{"id", "p1"}, {"name", "Parafia"}, {"phone_number", 126000000},
                                        {"address_country", nullptr}, {"short_name", "krótka"},
                                        {"stripe_secret_key", "sk"}, {"finance_access_level", "all"},
                                        {"updated_at", "2025-04-01T10:00:00Z"}, {"is_deleted", "true"}});
  // A number in a text column is turned into its digits.
  EXPECT_EQ(r.phoneNumber(), QString("126000000"));
  EXPECT_EQ(r.addressCountry(), std::nullopt);
  // The short name is left out even when the row has one, as are the secret key and the row's
  // finance level.
  EXPECT_EQ(r.shortName(), std::nullopt);
  EXPECT_EQ(r.stripeSecretKey(), std::nullopt);
  EXPECT_EQ(r.financeAccessLevel(), "pastor_only");
  EXPECT_TRUE(r.isSynced());
  EXPECT_FALSE(r.isDeleted());  // only the boolean true counts
  EXPECT_EQ(r.updatedAt(), QDateTime(QDate(2025, 4, 1), QTime(10, 0), Qt::UTC));
  // No creation time: created now (in local time).
  EXPECT_EQ(r.createdAt(), time.source().now());
  // QDateTime compares by instant, so the comparison above would also pass for a UTC time; the
  // time spec needs its own check.
  EXPECT_EQ(r.createdAt().timeSpec(), Qt::LocalTime);
  EXPECT_EQ(Remote::fromRemoteRow(Json::object()).id(), "");
}

// Covers the three ways an image leaves the device: a shared path goes as it is, a local path is
// withheld, and an inline image is split into data and media type.
TEST(ConfigurationRemoteRow, RowAsSentKeepsLocalFilesAndSplitsInlineImages) {
  LogCapture log;
  const auto sent = [](std::optional<QString> logo) {
    return Remote::remoteRow(configuration("p1").copyWith({.logoPath = logo}));
  };
  for (const char *shared : {"logos/p1.png", "parish-assets/logos/p1.png", "https://cdn.example.org/l.png"}) {
    const Json row = sent(QString(shared));
    EXPECT_EQ(row["logo_path"], shared);
    // Without inline data the column is sent as an empty text; it is not left out.
    EXPECT_EQ(row["logo_data"], "");
  }
  EXPECT_TRUE(log.lines().isEmpty());

  const Json local = sent(QString("/Users/kancelaria/logo.png"));
  // A path on this computer is of no use to another device, so an empty text goes out in its place
  // and the log says so.
  EXPECT_EQ(local["logo_path"], "");
  // The whole log is compared, so a second line would fail the test too.
  EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(
                             "[ParishConfigRemoteDS] Pomijam lokalną ścieżkę logo w chmurze: /Users/kancelaria/logo.png")});

  const Json inline_ = sent(QString("data:image/png;base64,QUJD"));
  // The reverse of what fromRemoteRow does: the data goes without its prefix and the type goes
  // apart, from which a read builds the same data URL again.
  EXPECT_EQ(inline_["logo_path"], "");
  EXPECT_EQ(inline_["logo_data"], "QUJD");
  EXPECT_EQ(inline_["logo_mime"], "image/png");
  const Json broken = sent(QString("data:nonsense"));
  // There is no media type or base64 part to split off, so the text is passed on as a path and
  // nothing is lost.
  EXPECT_EQ(broken["logo_path"], "data:nonsense");
  EXPECT_EQ(broken["logo_data"], "");

  // Local times go out as the UTC instant.
  const Json localTimes = Remote::remoteRow(configuration("p1").copyWith({.createdAt = kCreated.toLocalTime()}));
  EXPECT_EQ(localTimes["created_at"], "2025-03-01T08:00:00.000Z");

  const Json plain = sent(std::nullopt);
  // No logo is null, whereas a logo that was withheld or moved to the data column leaves an empty
  // text.
  EXPECT_TRUE(plain["logo_path"].is_null());
  EXPECT_EQ(plain["modules_enabled_json"], Json::object());
  EXPECT_EQ(plain["created_at"], "2025-03-01T08:00:00.000Z");
  // Unlike the payload of the local outbox, this row has no revision. The short name, the payment
  // fields and the finance level are missing as well.
  EXPECT_EQ(keysOf(plain), (QStringList{"id", "user_id", "name", "diocese", "deanery", "address_street", "address_city",
                                        "address_postal_code", "address_country", "phone_number", "email", "website",
                                        "account_number", "modules_enabled_json", "pdf_style_preference", "parish_code",
                                        "logo_path", "signature_path", "logo_data", "logo_mime", "signature_data",
                                        "signature_mime", "created_at", "updated_at", "is_deleted"}));
}

namespace {

// Anna is the signed-in user unless a test passes another client.
class ConfigurationRemoteTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    auto anna = member("anna", {});
    annaId_ = anna.userId;
    // The client moves out of the Member, which ends with SetUp(), so that the fixture keeps it
    // for the whole test.
    client_ = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
  }
  // Both arguments come from one client, so requests are made as the same user the data source
  // takes for the signed-in one.
  std::unique_ptr<Remote> remote(std::shared_ptr<platform::backend::SupabaseClient> client = {}) {
    if (!client) client = client_;
    return std::make_unique<Remote>(restOver(client.get()), client);
  }
  // Takes the first row without a check, so the record must have been stored before.
  Json stored(const QString &id) {
    return backend().sql(QStringLiteral("SELECT * FROM public.parish_configurations WHERE id = '%1'").arg(id))[0];
  }

  QString annaId_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

TEST_F(ConfigurationRemoteTest, UpsertSendsTheSignedInOwnerAndTheImageColumns) {
  LogCapture log;
  // The record names another owner, uses an inline logo and a local signature path, and fills two
  // fields that must not be sent.
  const auto record = configuration("p1", "Parafia św. Anny", QString("someone-else"))
                          .copyWith({.shortName = QString("Anny"),
                                     .modulesEnabled = ParishConfiguration::Modules{{"baptisms", true}},
                                     .logoPath = QString("data:image/png;base64,QUJD"),
                                     .signaturePath = QString("C:/podpis.png"),
                                     .stripeSecretKey = QString("sk_live_x")});
  await(remote()->upsertParishConfiguration(record));
  const Json row = stored("p1");
  // The signed-in user replaces the owner named in the record.
  EXPECT_EQ(row["user_id"], annaId_.toStdString());
  EXPECT_EQ(row["name"], "Parafia św. Anny");
  EXPECT_TRUE(row["short_name"].is_null());
  EXPECT_TRUE(row["stripe_secret_key"].is_null());
  // In the table the map is JSON text, one of the forms fromRemoteRow reads.
  EXPECT_EQ(row["modules_enabled_json"], "{\"baptisms\":true}");
  EXPECT_EQ(row["logo_data"], "QUJD");
  EXPECT_EQ(row["logo_mime"], "image/png");
  EXPECT_EQ(row["logo_path"], "");
  // A path with a drive letter counts as local, just like one that starts with a slash.
  EXPECT_EQ(row["signature_path"], "");
  // This column is not among the keys of remoteRow; it is filled in after the row is built.
  EXPECT_EQ(row["updated_by"], "device-T");
  EXPECT_TRUE(log.contains(QString::fromUtf8("Pomijam lokalną ścieżkę podpisu w chmurze: C:/podpis.png")));
}

TEST_F(ConfigurationRemoteTest, ReadFindsTheUsersLatestDirectlyOrThroughTheFallback) {
  auto anna = remote();
  // The order of these writes decides which row is the latest, because the back end stamps its own
  // update time. The deleted row comes last, so a read that forgot the deletion mark would return
  // it.
  await(anna->upsertParishConfiguration(configuration("older", "Starsza")));
  await(anna->upsertParishConfiguration(configuration("newer", "Nowsza")));
  await(anna->upsertParishConfiguration(configuration("gone", "Usunięta").copyWith({.isDeleted = true})));
  auto bartek = member("bartek", {});
  auto bartekClient = std::shared_ptr<platform::backend::SupabaseClient>(std::move(bartek.client));
  // Written after Anna's rows, so a search that ignored the owner would return this one.
  await(remote(bartekClient)->upsertParishConfiguration(configuration("other", "Cudza")));

  LogCapture log;
  auto found = await(anna->getParishConfiguration());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id(), "newer");
  EXPECT_EQ(found->userId(), annaId_);
  EXPECT_TRUE(found->isSynced());
  EXPECT_TRUE(found->modulesEnabled().has_value());
  // A silent log shows that the direct query answered and the fallback was not needed.
  EXPECT_TRUE(log.lines().isEmpty());

  // One request fails, so the fallback, which asks again, can still find the same row.
  backend().failNext("/rest/v1/parish_configurations", 500, Json{{"code", "XX000"}, {"message", "boom"}});
  found = await(anna->getParishConfiguration());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id(), "newer");
  EXPECT_TRUE(log.contains("[ParishConfigRemoteDS] Direct user query failed, falling back to _api: boom"));

  // Nothing readable of one's own, and nobody signed in: none.
  auto carol = member("carol", {});
  // Carol has no row and no request fails, so none is a true answer here and no error is raised.
  EXPECT_EQ(await(remote(std::shared_ptr<platform::backend::SupabaseClient>(std::move(carol.client)))
                      ->getParishConfiguration()),
            std::nullopt);
  log.clear();
  EXPECT_EQ(await(remote(offlineClient())->getParishConfiguration()), std::nullopt);
  EXPECT_TRUE(log.lines().isEmpty());
}

// A read that did not reach the rows raises: the caller must not take the
// user for one without a configuration.
TEST_F(ConfigurationRemoteTest, AReadThatFailsRaisesInsteadOfAnsweringNone) {
  auto anna = remote();
  await(anna->upsertParishConfiguration(configuration("p1", "Parafia")));
  // Anna's row is there, so an answer of none would be wrong; the failed look-up of permissions
  // has to raise.
  backend().failNext("/rest/v1/user_parish_permissions", 503, Json{{"message", "unavailable"}});
  EXPECT_FALSE(awaitError(anna->getParishConfiguration()).isEmpty());

  // The direct query fails and the fallback, which hides its own failure, finds nothing.
  makeParish("without-configuration");
  auto carol = member("carol", "without-configuration");
  auto carolRemote = remote(std::shared_ptr<platform::backend::SupabaseClient>(std::move(carol.client)));
  backend().failNext("/rest/v1/parish_configurations", 500, Json{{"message", "boom"}});
  // Carol has no configuration in the test above either, but there the requests succeeded. After a
  // failure an empty fallback proves nothing, so the error is passed on.
  EXPECT_FALSE(awaitError(carolRemote->getParishConfiguration()).isEmpty());
}

TEST_F(ConfigurationRemoteTest, RefusalsAndSkippedUpserts) {
  makeParish("taken");
  // Ties the parish to another account, so that Anna has no right to write its configuration.
  auto bartek = member("bartek", "taken");
  const QString refused = awaitError(remote()->upsertParishConfiguration(configuration("taken")));
  EXPECT_EQ(refused, QString::fromUtf8("Błąd uprawnień: Użytkownik nie ma prawa do modyfikacji konfiguracji."));

  backend().dropNext("/rest/v1/parish_configurations");
  const QString dropped = awaitError(remote()->upsertParishConfiguration(configuration("p1")));
  EXPECT_FALSE(dropped.isEmpty());
  // A lost connection must not read as a refusal, since the caller may try again after the one but
  // not after the other.
  EXPECT_NE(dropped, refused);

  // No one signed in and no owner in the record: nothing is sent, and the
  // caller hears that it was not, so the record stays unsynchronised.
  LogCapture log;
  // Has to outlive the data source below, because restOver gets a bare pointer to it.
  auto signedOut = newClient();
  auto anonymous = std::make_shared<Remote>(restOver(signedOut.get()), std::shared_ptr<platform::backend::SupabaseClient>());
  EXPECT_FALSE(awaitError(anonymous->upsertParishConfiguration(configuration("p2"))).isEmpty());
  EXPECT_TRUE(log.contains("ParishConfigRemoteDS: user_id is null/empty during upsert; skipping remote upsert."));
  // The error alone would not prove that nothing was sent, so the table itself is asked.
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.parish_configurations WHERE id = 'p2'")[0]["n"], 0);
}

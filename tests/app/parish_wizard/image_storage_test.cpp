// The logo and signature references of the configuration: how they are
// stored, which forms the application follows, and the back-end row they
// may come from.

#include <QCoreApplication>
#include <QDir>

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "core/parish/providers/logo_notifier.h"
#include "platform/storage/app_folders.h"

using namespace sarvel;
using namespace sarvel::test;

using Local = ParishConfigurationLocalDataSourceImpl;

namespace {

// Reads the configuration table and the outbox with plain SQL, so the tests check what was really
// stored, including the MIME columns and the sync flag, and not only what the data source reports.
struct ImageStorageTest : ParishWizardFixture {
  std::shared_ptr<Local> local() { return container->read(parishConfigurationLocalDataSourceProvider); }
  struct Stored {
    std::optional<QString> logoPath, logoMime, signaturePath, signatureMime;
    bool synced = true;
  };
  // Each payload must be valid JSON, because the parse result is dereferenced directly. The query
  // sets no order, so tests should rely on the count or on a single entry.
  std::vector<Json> outbox(const QString &table) {
    const auto r = await(db()->customSelect("SELECT payload_json FROM sync_outbox WHERE table_name = ?", {table}));
    std::vector<Json> out;
    for (int i = 0; i < r.rowCount(); ++i) out.push_back(*json::tryParse(r.row(i).value("payload_json")->text()));
    return out;
  }
  // The row must exist: row 0 is read without checking the count.
  Stored stored(const QString &id) {
    const auto r = await(db()->customSelect(
        "SELECT logo_path, logo_mime, signature_path, signature_mime, is_synced FROM parish_configurations WHERE id = ?",
        {id}));
    // Keeps NULL apart from empty text, which lets the tests tell a removed logo from a blank
    // path.
    const auto text = [&](const char *c) -> std::optional<QString> {
      const auto *v = r.row(0).value(QString::fromLatin1(c));
      if (!v || v->isNull()) return std::nullopt;
      return v->text();
    };
    return {text("logo_path"), text("logo_mime"), text("signature_path"), text("signature_mime"),
            r.row(0).value("is_synced")->integer() != 0};
  }
};

}  // namespace

// The extension is compared without regard to case, and an unknown or missing one falls back to
// PNG. For a data URL the declared type wins over the ending, so "data:image/webp;base64,AAAA.jpg"
// is WebP. An empty type gives text/plain, the default for data URLs, and one without a comma
// falls back to PNG.
TEST(ParishImageMime, ByDataUrlOrExtension) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"/x/HERB.JPEG", "image/jpeg"},
      {"logos/p/a.jpg", "image/jpeg"},
      {"logos/p/a.webp", "image/webp"},
      {"logos/p/a.svg", "image/svg+xml"},
      {"logos/p/a.png", "image/png"},
      {"logos/p/a.gif", "image/png"},
      {"logos/p/plik", "image/png"},
      {"data:image/webp;base64,AAAA.jpg", "image/webp"},
      {"data:;base64,AAAA", "text/plain"},
      {"data:broken", "image/png"},
  };
  for (const auto &[path, mime] : cases) EXPECT_EQ(Local::imageMimeType(path), mime) << path.toStdString();
}

TEST(ParishImageRemoteRow, MapsEveryColumnByItsRule) {
  // Holds the clock still, so the fallback for an unreadable date can be compared exactly with the
  // current time.
  VirtualTime time;
  // Adds the id that mapping requires, so each case names only the column it is about. The last
  // check calls the mapper directly to leave the id out.
  const auto map = [](Json row) {
    row["id"] = "p1";
    return Local::mapRemoteRowToConfig(row);
  };
  // A number is read as seconds since the epoch, and 0 is a real date, not a missing one.
  EXPECT_EQ(map({{"created_at", 0}}).createdAt(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
  EXPECT_EQ(map({{"created_at", "nie data"}}).createdAt(), time.source().now());
  // The offset is applied: 10:00 at +02:00 is stored as 08:00 UTC.
  EXPECT_EQ(map({{"updated_at", "2025-04-01T10:00:00+02:00"}}).updatedAt(), QDateTime(QDate(2025, 4, 1), QTime(8, 0), Qt::UTC));
  EXPECT_EQ(map({{"modules_enabled_json", "[1,2]"}}).modulesEnabled(), std::nullopt);
  // Only a JSON true enables a module; the string "true" gives false. The modules may come as JSON
  // text in one column or, as in the next case, as an object in the other.
  EXPECT_EQ(map({{"modules_enabled_json", "{\"baptisms\":\"true\",\"intentions\":true}"}}).modulesEnabled(),
            (ParishConfiguration::Modules{{"baptisms", false}, {"intentions", true}}));
  EXPECT_EQ(map({{"modules_enabled", Json{{"funerals", true}}}}).modulesEnabled(),
            (ParishConfiguration::Modules{{"funerals", true}}));
  EXPECT_EQ(map(Json::object()).addressCountry(), QString("Polska"));
  EXPECT_EQ(map(Json::object()).name(), "");
  EXPECT_TRUE(map(Json::object()).isSynced());
  // Paths are kept exactly as received, with their surrounding spaces.
  EXPECT_EQ(map({{"logo_path", " logos/p1/a.png "}}).logoPath(), QString(" logos/p1/a.png "));
  EXPECT_THROW(map({{"name", 12}}), std::exception) << "a text column of another type";
  EXPECT_THROW(Local::mapRemoteRowToConfig(Json{{"name", "x"}}), std::exception) << "no id";
}

TEST(ParishImageReferences, OnlyTheApplicationsOwnSourcesAreFollowed) {
  using Kind = ParishAssetService::ReferenceKind;
  // The client is global and decides which addresses count as the back end, so it is set before
  // anything is classified and cleared again at the end.
  setSupabaseClient(offlineClient());  // the configured back end: http://127.0.0.1:9
  const QString ownFile = platform::storage::AppFolders::supportPath() + QStringLiteral("/parish_assets/logos/own.png");
  QDir().mkpath(QFileInfo(ownFile).path());
  QFile f(ownFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("png");
  f.close();
  // This file really exists and can be read, so its refusal comes from its location and not from a
  // failed open.
  TempDir elsewhere;
  const QString foreign = elsewhere.path() + QStringLiteral("/secret.png");
  QFile g(foreign);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write("png");
  g.close();

  // Storage paths must lie under logos or signatures, with or without the bucket name in front,
  // and may not climb with "..", plain or percent-encoded. An address needs the back end's host
  // and port: https passes although the client uses http, but port 8080, a user name in the
  // address or ftp is refused. Local files count only inside the application's own asset folder.
  const std::vector<std::pair<QString, Kind>> cases = {
      {"logos/p1/herb.png", Kind::storagePath},
      {"signatures/p1/podpis.png", Kind::storagePath},
      {"parish-assets/logos/p1/herb.png", Kind::storagePath},
      {"logos/../../etc/passwd", Kind::refused},
      {"logos/p1/%2e%2e/x", Kind::refused},
      {"documents/p1/x.png", Kind::refused},
      {"data:image/png;base64,iVBORw0KGgo=", Kind::inlineData},
      {"https://127.0.0.1:9/storage/v1/object/x.png", Kind::backendAddress},
      {"http://127.0.0.1:9/storage/v1/object/x.png", Kind::backendAddress},
      {"https://evil.example/x.png", Kind::refused},
      {"http://127.0.0.1:8080/x.png", Kind::refused},
      {"https://user@127.0.0.1:9/x.png", Kind::refused},
      {"ftp://127.0.0.1:9/x.png", Kind::refused},
      {ownFile, Kind::localFile},
      {foreign, Kind::refused},
      {"/etc/passwd", Kind::refused},
      {"", Kind::refused},
  };
  for (const auto &[reference, kind] : cases)
    EXPECT_EQ(ParishAssetService::classify(reference), kind) << reference.toStdString();
  // A refused file is never read, whatever asks for it.
  EXPECT_EQ(await(ParishAssetService::resolveAssetBytes(foreign)), std::nullopt);
  EXPECT_EQ(await(ParishAssetService::resolveAssetBytes(ownFile)), QByteArray("png"));
  // This file lies in the application's support folder, which TempDir does not clean up. The cache
  // is emptied too, so its bytes cannot be served to a later test.
  QFile::remove(ownFile);
  ParishAssetService::clearMemoryCache();
  setSupabaseClient(nullptr);
}

TEST_F(ImageStorageTest, SavingALogoTouchesOnlyTheLogoAndQueuesTheChange) {
  startWizardAccount();
  seedConfiguration("p-img", "Parafia św. Anny", kWizardUser.id, 1000);
  // The signature is saved first, so that the logo save which follows could overwrite it if it
  // wrote more than its own columns.
  await(local()->saveSignaturePath("signatures/p-img/podpis.webp"));
  await(local()->saveLogoPath("logos/p-img/HERB.JPG"));
  const auto s = stored("p-img");
  EXPECT_EQ(s.logoPath, QString("logos/p-img/HERB.JPG"));
  EXPECT_EQ(s.logoMime, QString("image/jpeg"));
  EXPECT_EQ(s.signaturePath, QString("signatures/p-img/podpis.webp"));
  EXPECT_EQ(s.signatureMime, QString("image/webp"));
  EXPECT_FALSE(s.synced);
  const auto read = *await(local()->getParishConfiguration(QString("p-img")));
  EXPECT_EQ(read.name(), QString::fromUtf8("Parafia św. Anny"));
  // The row was seeded with 1000 as its time, so a larger value shows that saving moved it
  // forward.
  EXPECT_GT(read.updatedAt().toSecsSinceEpoch(), 1000);
  // Two saves have happened, yet one entry is waiting: the later change joins the pending one.
  EXPECT_EQ(outbox("parish_configurations").size(), 1u) << "one pending entry per record";

  // Path and MIME type must go together; a type left without a path would describe an image that
  // is no longer there.
  await(local()->removeLogo());
  const auto after = stored("p-img");
  EXPECT_EQ(after.logoPath, std::nullopt);
  EXPECT_EQ(after.logoMime, std::nullopt);
  EXPECT_EQ(after.signatureMime, QString("image/webp"));
}

TEST_F(ImageStorageTest, WithoutAnyConfigurationAndOutOfReachOfTheBackEndNothingIsMadeInItsPlace) {
  LogCapture log;
  startWizardAccount();
  // The back end may hold the account's configuration under the id a new one would take.
  EXPECT_THROW(await(local()->saveLogoPath("data:image/png;base64,iVBORw0KGgo=")), AppError);
  EXPECT_TRUE(log.lines().join("\n").contains("ensure_fetch_error")) << "the back end was out of reach";
  // The lookup uses the same generated id that a new configuration would get, so a blank row
  // written there would be found. The empty outbox shows that nothing is waiting to be sent
  // either.
  EXPECT_EQ(await(local()->getParishConfiguration(ParishUtils::generateParishId(kWizardUser.id))), std::nullopt);
  EXPECT_TRUE(outbox("parish_configurations").empty());
}

TEST_F(ImageStorageTest, OutOfReachOfTheBackEndTheLogoGoesIntoTheConfigurationBeingSetUp) {
  startWizardAccount();
  const QString id = ParishUtils::generateParishId(kWizardUser.id);
  // No user id is given here; the check further down expects the signed-in account's id, so saving
  // has to fill it in.
  const ParishConfiguration typed({.id = id, .name = QString::fromUtf8("Parafia św. Anny"),
                                   .addressCity = QStringLiteral("Gdańsk"), .addressCountry = QStringLiteral("Polska"),
                                   .createdAt = platform::system::nowUtc(), .updatedAt = platform::system::nowUtc()});
  // The second argument supplies the configuration to create when none is stored. Without it, the
  // same call fails, as the test above shows.
  await(local()->saveLogoPath("data:image/png;base64,iVBORw0KGgo=", typed));
  const auto made = await(local()->getParishConfiguration(id));
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->name(), QString::fromUtf8("Parafia św. Anny")) << "the office's own configuration, no blank one";
  EXPECT_EQ(made->addressCity(), QString("Gdańsk"));
  EXPECT_EQ(made->userId(), kWizardUser.id);
  EXPECT_EQ(stored(id).logoMime, QString("image/png"));
  const auto entries = outbox("parish_configurations");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["name"], "Parafia św. Anny");
  // An inline image travels in the queued payload as logo_data, in full.
  EXPECT_EQ(entries[0]["logo_data"], "data:image/png;base64,iVBORw0KGgo=");
}

TEST_F(ImageStorageTest, PickedLogosAreCheckedBeforeStoring) {
  startWizardAccount();
  seedConfiguration("p-pick", "Parafia", kWizardUser.id, 1000);
  // Waits until the configuration has reached its provider, so that the logo notifier has a parish
  // to work with.
  processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 3000);
  auto &logo = container->notifier(logoNotifierProvider);
  // Only the width exceeds the limit of 800, which shows that one side is enough for a refusal.
  const QString big = imageFile("duze.png", 900, 300);
  setParishImagePicker([big](ParishImageKind) { return std::optional<QString>(big); });
  await(logo.pickAndSaveLogo());
  EXPECT_EQ(container->read(logoNotifierProvider).error, QString::fromUtf8("Logo jest zbyt duże (900×300). Maksymalnie 800×800 px."));
  EXPECT_EQ(stored("p-pick").logoPath, std::nullopt);
  const QString gif = files.path() + "/herb.gif";
  // Creates an empty file; the temporary QFile closes it at the end of the statement. The refusal
  // names the GIF type although there is no content to inspect, so the name alone decides it.
  QFile(gif).open(QIODevice::WriteOnly);
  setParishImagePicker([gif](ParishImageKind) { return std::optional<QString>(gif); });
  await(logo.pickAndSaveLogo());
  EXPECT_EQ(container->read(logoNotifierProvider).error,
            QString::fromUtf8("Nieobsługiwany format logo: application/gif. Dozwolone: PNG/JPEG/WebP/SVG."));
  // Choosing nothing must leave the state alone. The check below relies on the error from the GIF
  // step still being there, so these steps cannot be reordered.
  setParishImagePicker([](ParishImageKind) { return std::nullopt; });
  await(logo.pickAndSaveLogo());
  EXPECT_TRUE(container->read(logoNotifierProvider).error.has_value()) << "a cancelled choice changes nothing";
}

// The parish configuration in the local table: which row a read picks, what
// a write stores and queues, and how reads and writes fail.

#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "parish_data_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Works over one real database for the length of a test. A new data source is made for most calls,
// so a read does not lean on state kept in the object that wrote.
class ConfigurationLocalTest : public ::testing::Test {
 protected:
  // An empty user name stands for nobody signed in. The sources share real_.db, so two of them in
  // one test work on the same rows.
  ParishConfigurationLocalDataSourceImpl source(const QString &signedInUser = {}) {
    return ParishConfigurationLocalDataSourceImpl(real_.db, offlineClient(signedInUser));
  }
  // The temporary source lives until the end of the whole expression, so it is still there while
  // await runs the task to its end.
  void save(const ParishConfiguration &c) { await(source().saveParishConfiguration(c)); }
  // Without parishId the data source chooses the row itself, depending on the user; no row found
  // gives no value.
  std::optional<QString> readId(const QString &user, std::optional<QString> parishId = std::nullopt) {
    const auto found = await(source(user).getParishConfiguration(parishId));
    return found ? std::optional(found->id()) : std::nullopt;
  }
  // A column name cannot be bound, so it is put into the text, while the id is bound. SQL null
  // reads as "null" and thus differs from an empty text. A missing row also gives an empty text,
  // because value(0) falls back to one.
  QString cell(const QString &column, const QString &id) {
    return real_.column(QStringLiteral("SELECT coalesce(%1, 'null') FROM parish_configurations WHERE id = ?").arg(column),
                        {id}).value(0);
  }

  RealDatabase real_;
};

}  // namespace

TEST_F(ConfigurationLocalTest, WriteAndReadBackKeepEveryField) {
  const ParishConfiguration written({.id = "p1",
                                     .userId = QString("u1"),
                                     .name = "Parafia św. Anny",
                                     .shortName = QString("św. Anny"),
                                     .parishCode = QString("KRK-01"),
                                     .diocese = QString("krakowska"),
                                     .deanery = QString("Kraków-Śródmieście"),
                                     .addressStreet = QString("ul. Szewska 1"),
                                     .addressCity = QString("Kraków"),
                                     .addressPostalCode = QString("31-009"),
                                     .addressCountry = QString(""),
                                     .phoneNumber = QString("+48 12 000 00 00"),
                                     .email = QString("kancelaria@anna.pl"),
                                     .website = QString("https://anna.pl"),
                                     .accountNumber = QString("PL61109010140000071219812874"),
                                     .pdfStylePreference = QString("modern"),
                                     .modulesEnabled = ParishConfiguration::Modules{{"baptisms", true}, {"funerals", false}},
                                     .logoPath = QString("logos/p1.png"),
                                     .signaturePath = QString("https://cdn.example.org/sig.png"),
                                     .stripePublishableKey = QString("pk_test"),
                                     .createdAt = QDateTime(QDate(2025, 3, 1), QTime(8, 0, 5), Qt::UTC),
                                     .updatedAt = QDateTime(QDate(2025, 3, 2), QTime(9, 30), Qt::UTC),
                                     .isSynced = true,
                                     .isDeleted = false,
                                     .financeAccessLevel = "all"});
  save(written);
  const auto read = await(source().getParishConfiguration(QString("p1")));
  ASSERT_TRUE(read);
  // Local date-times come back as local time of the same instant; the
  // payment fields are never stored and the finance level is fixed.
  const auto expected = written.copyWith({.stripePublishableKey = std::nullopt,
                                          .createdAt = written.createdAt().toLocalTime(),
                                          .updatedAt = written.updatedAt().toLocalTime(),
                                          .financeAccessLevel = QString("pastor_only")});
  EXPECT_EQ(*read, expected) << read->toString().toStdString();
  // An empty country is kept as it is; an absent one gets a default, as the next test shows.
  EXPECT_EQ(cell("address_country", "p1"), "");
  // The written "all" is replaced in the table already, not just when the row is read back.
  EXPECT_EQ(cell("finance_access_level", "p1"), "pastor_only");
  EXPECT_EQ(cell("stripe_publishable_key", "p1"), "null");
}

TEST_F(ConfigurationLocalTest, MissingCountryAndModulesAndTheOutboxPayload) {
  save(configuration("p1", "Parafia", QString("u1")));
  EXPECT_EQ(cell("address_country", "p1"), "Polska");
  EXPECT_EQ(cell("modules_enabled_json", "p1"), "null");
  const auto read = await(source().getParishConfiguration(QString("p1")));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->addressCountry(), QString("Polska"));
  EXPECT_FALSE(read->modulesEnabled().has_value());

  const auto outbox = outboxOf(real_, "parish_configurations");
  // Asserted because the lines below index the first entry.
  ASSERT_EQ(outbox.size(), 1u);
  EXPECT_EQ(outbox[0].recordId, "p1");
  EXPECT_EQ(outbox[0].payload["_op"], "upsert");
  const Json &p = outbox[0].payload;
  // The list of keys is pinned as a whole. The short name has a column in the local table but is
  // not among the keys that are queued.
  EXPECT_EQ(keysOf(p), (QStringList{"id", "user_id", "name", "diocese", "deanery", "address_street", "address_city",
                                    "address_postal_code", "address_country", "phone_number", "email", "website",
                                    "account_number", "modules_enabled_json", "pdf_style_preference", "parish_code",
                                    "logo_path", "signature_path", "logo_data", "signature_data", "logo_mime",
                                    "signature_mime", "created_at", "updated_at", "is_deleted", "revision"}));
  // The payload follows the record, not the stored row: the country is null here though the table
  // says "Polska", and missing modules become an empty object though their column is null.
  EXPECT_TRUE(p["address_country"].is_null());
  EXPECT_EQ(p["modules_enabled_json"], Json::object());
  EXPECT_EQ(p["created_at"], "2025-03-01T08:00:00.000Z");

  // A second write refreshes the pending entry instead of adding one.
  save(configuration("p1", "Parafia NMP", QString("u1")).copyWith({.createdAt = kCreated.toLocalTime()}));
  const auto again = outboxOf(real_, "parish_configurations");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].payload["name"], "Parafia NMP");
  // The second record gave the same instant in local time, and the payload still carries it as UTC
  // with milliseconds.
  EXPECT_EQ(again[0].payload["created_at"], "2025-03-01T08:00:00.000Z");
}

TEST_F(ConfigurationLocalTest, InlineLogoAndTheStoredMediaType) {
  const QString dataUrl = "data:image/png;base64,iVBORw0KGgo=";
  save(configuration("p1").copyWith({.logoPath = dataUrl}));
  EXPECT_EQ(cell("logo_path", "p1"), dataUrl);
  const Json payload = outboxOf(real_, "parish_configurations")[0].payload;
  EXPECT_EQ(payload["logo_path"], dataUrl.toStdString());
  // The whole data URL goes into both keys, prefix included; it is not split into data and media
  // type here.
  EXPECT_EQ(payload["logo_data"], dataUrl.toStdString());
  EXPECT_TRUE(payload["signature_data"].is_null());

  // The types are written straight into the table, to see which of them the next save keeps.
  await(real_.db->customStatement("UPDATE parish_configurations SET logo_mime = 'image/png', signature_mime = 'image/jpeg'"));
  // A save with a logo path keeps the stored type; a save without a signature path clears the
  // signature's type.
  save(configuration("p1").copyWith({.logoPath = QString("logos/p1.png"), .signaturePath = std::nullopt}));
  EXPECT_EQ(cell("logo_mime", "p1"), "image/png");
  EXPECT_EQ(cell("signature_mime", "p1"), "null");
  // Without a logo its type goes too, so no type is left behind for an image that is no longer
  // there.
  save(configuration("p1"));
  EXPECT_EQ(cell("logo_mime", "p1"), "null");
}

TEST_F(ConfigurationLocalTest, WhichConfigurationAReadFinds) {
  // The times grow from row to row and the deleted row is the latest, so a choice by time alone
  // would return "gone".
  save(configuration("anna-old", "A", QString("anna"), kCreated.addDays(1)));
  save(configuration("anna-new", "B", QString("anna"), kCreated.addDays(2)));
  save(configuration("jan", "C", QString("jan"), kCreated.addDays(3)));
  save(configuration("gone", "D", QString("anna"), kCreated.addDays(9)).copyWith({.isDeleted = true}));

  // Day 2 wins over day 1. The row of day 3 belongs to jan and the one of day 9 is deleted, so
  // neither counts.
  EXPECT_EQ(readId("anna"), QString("anna-new"));
  // An empty id is treated as no id.
  EXPECT_EQ(readId("anna", QString("")), QString("anna-new"));
  EXPECT_EQ(readId("anna", QString("jan")), QString("jan"));  // an id is taken whoever owns it
  EXPECT_EQ(readId({}), QString("jan"));                      // nobody signed in: any account's latest
  // A deleted row is not found even when it is asked for by its id.
  EXPECT_EQ(readId("anna", QString("gone")), std::nullopt);
  // A signed-in user without a row gets none, not the latest of another account as a signed-out
  // read does.
  EXPECT_EQ(readId("nobody-here"), std::nullopt);

  EXPECT_EQ(await(source().getLogoPath()), std::nullopt);
  // Saving under the same id replaces the row. With its time unchanged it stays the latest, which
  // is the one a signed-out source takes the paths from.
  save(configuration("jan", "C", QString("jan"), kCreated.addDays(3))
           .copyWith({.logoPath = QString("logos/jan.png"), .signaturePath = QString("signatures/jan.png")}));
  EXPECT_EQ(await(source().getLogoPath()), QString("logos/jan.png"));
  EXPECT_EQ(await(source().getSignaturePath()), QString("signatures/jan.png"));
}

TEST_F(ConfigurationLocalTest, UnreadableRowGivesNoneAndWriteFailureNamesTheCause) {
  save(configuration("p1"));
  // This is valid JSON, but a list where a map of modules is expected, which is enough to make the
  // row unreadable.
  await(real_.db->customStatement("UPDATE parish_configurations SET modules_enabled_json = '[1,2]'"));
  LogCapture log;
  EXPECT_EQ(await(source().getParishConfiguration(QString("p1"))), std::nullopt);
  EXPECT_EQ(await(source().getLogoPath()), std::nullopt);
  ASSERT_FALSE(log.lines().isEmpty());
  // The start of the line is compared as text, so the order of the keys matters as well as their
  // values.
  EXPECT_TRUE(log.lines()[0].startsWith("{\"parish_config\":\"read_error\",\"message\":\"")) << log.lines()[0].toStdString();
  EXPECT_TRUE(log.lines()[0].contains("\",\"stack\":\""));

  // A closed database makes the next write fail for certain.
  await(real_.db->close());
  const QString error = awaitError(source().saveParishConfiguration(configuration("p2")));
  EXPECT_TRUE(error.startsWith(QString::fromUtf8("Błąd zapisu konfiguracji do bazy danych: "))) << error.toStdString();
  // The fixed beginning is 41 characters long, so a length above 45 means that at least 5
  // characters of the cause follow it.
  EXPECT_GT(error.size(), 45);
  // Puts an open database back in place of the closed one, so that real_ does not end the test
  // with a closed one.
  real_.db = data::local::openAppDatabase("guest");
}

// Marking a version synchronised checks the stored row and writes in one
// step: an edit started right after it (through another data source over the
// same database) lands afterwards and stays, unsynchronised.
TEST_F(ConfigurationLocalTest, MarkingSynchronisedNeverOverwritesAnEditMadeMeanwhile) {
  save(configuration("p1", "Pierwsza"));
  const auto stored = await(source().getParishConfiguration(QString("p1")));
  ASSERT_TRUE(stored);
  // Both sources have names because the tasks started from them run on after the statement that
  // starts them.
  auto marker = source();
  auto editor = source();
  // A QCoro task runs at once up to its first suspension, so the marking is under way before the
  // edit starts.
  auto marking = marker.saveSyncedUnlessChanged(*stored, *stored);
  auto editing = editor.saveParishConfiguration(configuration("p1", "Poprawiona"));
  // True, because the check still met the stored version; the edit then replaced the marked row
  // and its flag.
  EXPECT_TRUE(await(std::move(marking)));
  await(std::move(editing));
  EXPECT_EQ(cell("name", "p1"), "Poprawiona");
  EXPECT_EQ(cell("is_synced", "p1"), "0");

  // The row is no longer the version started from: nothing is stored.
  EXPECT_FALSE(await(marker.saveSyncedUnlessChanged(*stored, *stored)));
  EXPECT_EQ(cell("name", "p1"), "Poprawiona");
  EXPECT_EQ(cell("is_synced", "p1"), "0");
  // Reading again gives the version that is now stored, so the same call that was refused above
  // succeeds.
  const auto edited = await(source().getParishConfiguration(QString("p1")));
  EXPECT_TRUE(await(marker.saveSyncedUnlessChanged(*edited, *edited)));
  EXPECT_EQ(cell("is_synced", "p1"), "1");
}

TEST_F(ConfigurationLocalTest, AStoredImageNeverOverwritesAnEditMadeMeanwhile) {
  save(configuration("p1", "Pierwsza"));
  auto imager = source();
  auto editor = source();
  // The image's store reads the record first; the edit lands between that read and its write.
  auto storing = imager.saveSignaturePath(QStringLiteral("/tmp/podpis.png"));
  auto editing = editor.saveParishConfiguration(configuration("p1", "Poprawiona"));
  await(std::move(storing));
  await(std::move(editing));
  // The image's write comes last and must not put back "Pierwsza", the name it had read.
  EXPECT_EQ(cell("name", "p1"), "Poprawiona");
  // The edit carries no signature, so the path is here only because the image's write lands after
  // it and touches its own columns.
  EXPECT_EQ(cell("signature_path", "p1"), "/tmp/podpis.png");
  // The caller gave just a path, so the media type is worked out on the way.
  EXPECT_EQ(cell("signature_mime", "p1"), "image/png");
}

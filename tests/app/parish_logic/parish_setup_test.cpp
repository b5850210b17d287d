/*
 * Runs the parish setup notifier against a real local database and checks what loading, editing
 * and saving leave in its state, in the tables, in the sync outbox and in the preferences. Tests
 * start a container for kOwner, wait in loaded() for the first state, act through setup(), then
 * read the state with value() and the tables with column(). The back end is either unreachable,
 * which is what SetUp() arranges, or replaced by one that answers with nothing; the two lead to
 * different first loads. A last test covers the priest order, which needs no container.
 */
#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/data/datasources/parish_configuration_remote_datasource.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "core/parish/providers/selected_parish_provider.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

const User kOwner{"owner-1", "kancelaria@parafia.example", ""};

// A back end that answers and holds no configuration for the user.
class ParishEmptyBackEnd : public ParishConfigurationRemoteDataSourceImpl {
 public:
  // Null dependencies are enough here, since the two overridden calls use neither of them.
  ParishEmptyBackEnd() : ParishConfigurationRemoteDataSourceImpl(nullptr, nullptr) {}
  QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration() override { co_return std::nullopt; }
  QCoro::Task<> upsertParishConfiguration(ParishConfiguration) override { co_return; }
};

struct ParishSetupTest : ParishLogicFixture {
  void SetUp() override {
    ParishLogicFixture::SetUp();
    // Signed in to a back end that cannot be reached: every remote step fails quietly.
    client_ = offlineClient(kOwner.id);
    setSupabaseClient(client_);
  }
  // The base drops the container and waits for the database to close; the shared client goes after
  // that, so work still finishing in the container finds it in place.
  void TearDown() override {
    ParishLogicFixture::TearDown();
    setSupabaseClient(nullptr);
  }
  // Signed in to a back end that answers but holds nothing of the user's.
  void startOverEmptyBackEnd() {
    start(kOwner, {parishConfigurationRemoteDataSourceProvider.overrideWithValue(
                      std::shared_ptr<ParishConfigurationRemoteDataSourceImpl>(std::make_shared<ParishEmptyBackEnd>()))});
  }
  ParishSetupNotifier &setup() { return container->notifier(parishSetupNotifierProvider); }
  std::optional<ParishSetupState> value() { return container->read(parishSetupNotifierProvider).valueOrNull(); }
  void loaded() {
    ASSERT_TRUE(processEventsUntil([&] { return value().has_value(); }, 5000));
  }
  // Gives the first column of the first row as text, so one comparison covers all outcomes: "none"
  // when no row matches, "null" for an SQL NULL, and integers in decimal, such as "1" for a count.
  QString column(const QString &sql) {
    const auto rows = await(db()->customSelect(sql));
    if (rows.rowCount() == 0) return QStringLiteral("none");
    const auto &v = rows.row(0).at(0);
    return v.isNull() ? QStringLiteral("null") : v.isText() ? v.text() : QString::number(v.integer());
  }
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

TEST_F(ParishSetupTest, ANewAccountGetsASavedMirroredDefaultAtStepZero) {
  startOverEmptyBackEnd();
  loaded();
  const auto state = *value();
  ASSERT_TRUE(state.parishConfiguration);
  const auto &c = *state.parishConfiguration;
  EXPECT_EQ(c.id(), ParishUtils::generateParishId(kOwner.id));
  EXPECT_EQ(c.name(), "");
  EXPECT_EQ(c.pdfStylePreference(), "classic");
  EXPECT_EQ(c.modulesEnabled()->keys().size(), 6);
  EXPECT_EQ(state.currentStep, 0);
  EXPECT_EQ(column("SELECT count(*) FROM parish_configurations WHERE id = '" + c.id() + "'"), "1");
  // In SQL a NULL in any part makes the whole joined text NULL, so this also shows that the
  // mirrored row has a city, a postal code and a name. The configuration's own name is empty,
  // while the mirror carries Parafia.
  EXPECT_EQ(column("SELECT city || ',' || postal_code || ',' || name FROM parishes WHERE id = '" + c.id() + "'"),
            "-,-,Parafia");
}

// The first load cannot read the back end: the parish may well have a
// configuration there, so the placeholder is shown with the error and neither
// stored nor queued, where it would overwrite the real one.
TEST_F(ParishSetupTest, AnUnreachableBackEndIsNotTakenForAnEmptyOne) {
  start(kOwner);
  loaded();
  const auto state = *value();
  ASSERT_TRUE(state.parishConfiguration);
  EXPECT_EQ(state.parishConfiguration->id(), ParishUtils::generateParishId(kOwner.id));
  EXPECT_TRUE(state.error && !state.error->isEmpty());
  EXPECT_EQ(state.currentStep, 0);
  EXPECT_EQ(column("SELECT count(*) FROM parish_configurations"), "0");
  EXPECT_EQ(column("SELECT count(*) FROM sync_outbox WHERE table_name = 'parish_configurations'"), "0");
}

TEST_F(ParishSetupTest, TheStartingStepFollowsTheNameAndReloadsKeepTheStep) {
  const std::pair<const char *, int> cases[] = {{"Moja Parafia", 0}, {"Parafia św. Anny", 1}};
  for (const auto &[name, step] : cases) {
    start(kOwner);
    // The passes share one documents folder. The second row gets updated_at 101 against the first
    // one's 100, so it is the newer of the two.
    insertRow(*db(), "parish_configurations",
              {{"id", QStringLiteral("p%1").arg(step)}, {"name", QString::fromUtf8(name)}, {"user_id", kOwner.id},
               {"updated_at", qint64(100 + step)}});
    // Drops any state built before the row was there, so that the step is worked out from the
    // seeded name.
    container->invalidate(parishSetupNotifierProvider);
    loaded();
    EXPECT_EQ(value()->currentStep, step) << name;
    // Steps out of range are ignored, not clamped: clamping -1 would leave the wizard at 0 instead
    // of 4. Working the step out again on reload would give 0 or 1, so 4 also proves that the
    // reload kept it.
    setup().setStep(4);
    setup().setStep(7);
    setup().setStep(-1);
    EXPECT_EQ(value()->currentStep, 4);
    await(setup().reload());
    EXPECT_EQ(value()->currentStep, 4) << "a reload keeps the wizard's step";
    container.reset();
    processEventsUntil([] { return false; }, 300);  // the database closes behind the container
  }
}

TEST_F(ParishSetupTest, EditsKeepTheIdAndSavingValidatesAndSelects) {
  start(kOwner);
  loaded();
  const QString id = value()->parishConfiguration->id();
  setup().updateParishConfiguration(configuration("other-id", ""));
  EXPECT_EQ(value()->parishConfiguration->id(), id);
  EXPECT_EQ(value()->parishConfiguration->pdfStylePreference(), "classic");
  // An empty name is reported in the error field of a state that still holds its data, so the
  // office can go on editing.
  await(setup().saveParishConfiguration());
  EXPECT_EQ(value()->error, "Nazwa parafii jest wymagana");

  setup().updateParishConfiguration(value()->parishConfiguration->copyWith({.name = QString(" ")}));
  EXPECT_FALSE(value()->error) << "an edit clears the error";
  await(setup().saveParishConfiguration());
  ASSERT_TRUE(value().has_value());
  EXPECT_FALSE(value()->error) << "a name of one blank passes";

  setup().updateParishConfiguration(value()->parishConfiguration->copyWith({.name = QString("Parafia Nowa")}));
  // The back end is unreachable, yet the save succeeds locally. There is no wait after it: the
  // row, both preference keys, the selected id and the current parish must be in place when the
  // awaited task ends.
  await(setup().saveParishConfiguration());
  EXPECT_EQ(column("SELECT name FROM parish_configurations WHERE id = '" + id + "'"), "Parafia Nowa");
  EXPECT_EQ(prefs->getBool("parish_setup_completed_owner-1"), true);
  EXPECT_EQ(prefs->getString("selected_parish_id_owner-1"), id);
  EXPECT_EQ(container->read(selectedParishIdProvider), id);
  EXPECT_EQ(container->read(currentParishNotifierProvider)->name(), "Parafia Nowa");
}

// The logo and signature steps save in the background while the office goes
// on: the saved state keeps the step reached meanwhile.
TEST_F(ParishSetupTest, ASaveFinishingLaterKeepsTheStepReachedMeanwhile) {
  start(kOwner);
  loaded();
  setup().updateParishConfiguration(value()->parishConfiguration->copyWith({.name = QString("Parafia Nowa")}));
  setup().setStep(3);
  auto saving = setup().saveParishConfiguration();
  // The save is already under way from step 3 when the wizard moves to 4. A save that put back the
  // state it started from would end at 3.
  setup().nextStep();
  await(std::move(saving));
  ASSERT_TRUE(value().has_value());
  EXPECT_FALSE(value()->error);
  EXPECT_EQ(value()->parishConfiguration->name(), "Parafia Nowa");
  EXPECT_EQ(value()->currentStep, 4);
}

// An image picked while an earlier save runs: that save's end keeps it, or
// the next save and the wizard's last one would store the parish without it.
TEST_F(ParishSetupTest, ASaveFinishingLaterKeepsAnImagePickedMeanwhile) {
  start(kOwner);
  loaded();
  setup().updateParishConfiguration(value()->parishConfiguration->copyWith({.name = QString("Parafia Nowa")}));
  const QString id = value()->parishConfiguration->id();
  setup().updateLogoPath(QString("logos/herb.png"));
  auto saving = setup().saveParishConfiguration();
  // The logo is set before the save starts and the signature after it, so the running save cannot
  // know the signature. Its end has to merge with the current state, and the row receives the
  // signature from a later save, which is why the row is polled below.
  setup().updateSignaturePath(QString("signatures/podpis.png"));
  await(std::move(saving));
  ASSERT_TRUE(value().has_value());
  EXPECT_EQ(value()->parishConfiguration->logoPath(), "logos/herb.png");
  EXPECT_EQ(value()->parishConfiguration->signaturePath(), "signatures/podpis.png");
  const QString stored = "SELECT coalesce(signature_path, 'null') FROM parish_configurations WHERE id = '" + id + "'";
  EXPECT_TRUE(processEventsUntil([&] { return column(stored) == "signatures/podpis.png"; }, 5000))
      << "the signature's own save stores it: " << column(stored).toStdString();
}

TEST_F(ParishSetupTest, SavingSignedOutEndsInTheErrorState) {
  start(kOwner);
  loaded();
  // The name gets the save past the check for an empty one, so that it reaches the missing
  // sign-in. That failure turns the whole provider value into an error, unlike a missing name,
  // which sets the state's error field.
  setup().updateParishConfiguration(value()->parishConfiguration->copyWith({.name = QString("X")}));
  setSupabaseClient(offlineClient());
  await(setup().saveParishConfiguration());
  const auto state = container->read(parishSetupNotifierProvider);
  ASSERT_TRUE(state.hasError());
}

TEST_F(ParishSetupTest, LogoChangesWithin400MsLeadToOneSave) {
  startOverEmptyBackEnd();
  loaded();
  setup().updateParishConfiguration(value()->parishConfiguration->copyWith({.name = QString("Parafia Logo")}));
  const QString id = value()->parishConfiguration->id();
  // Created after loading, so that the load runs on real time and just the delays below follow the
  // virtual clock.
  VirtualTime time;
  setup().updateLogoPath(QString("logos/a.png"));
  time.advance(200);
  setup().updateLogoPath(QString("logos/b.png"));
  time.advance(200);
  setup().updateLogoPath(QString("logos/c.png"));
  // Each change restarts the delay. The last comes at 400 ms, so the save is due at 800 and
  // nothing may be stored at 799; a delay counted from the first change would have saved at 400.
  // The row exists from the load, hence "null" and not "none".
  time.advance(399);
  EXPECT_EQ(column("SELECT coalesce(logo_path, 'null') FROM parish_configurations WHERE id = '" + id + "'"), "null");
  time.advance(1);
  // The delay has ended, but the write still has to pass through the event loop, so the row is
  // polled.
  processEventsUntil([&] { return column("SELECT logo_path FROM parish_configurations WHERE id = '" + id + "'") != "null"; });
  EXPECT_EQ(column("SELECT logo_path FROM parish_configurations WHERE id = '" + id + "'"), "logos/c.png");
  EXPECT_EQ(column("SELECT count(*) FROM sync_outbox WHERE record_id = '" + id + "' AND payload_json LIKE '%logos/a%'"), "0");
}

// Saved ids that are no longer in the list are passed over, and priests without a saved place
// follow in list order. For A, B, C with "gone" and C saved, C comes first, then A and B.
TEST(PriestOrder, SavedOrderThenTheRestInListOrder) {
  const auto make = [](const char *id) { return test::priest(QString::fromLatin1(id), "p1"); };
  const auto ids = [](const std::vector<Priest> &list) {
    QStringList out;
    for (const auto &p : list) out << p.id();
    return out;
  };
  const std::vector<Priest> list{make("A"), make("B"), make("C")};
  struct Case {
    QStringList saved, expected;
  } cases[] = {
      {{}, {"A", "B", "C"}},
      {{"B", "A"}, {"B", "A", "C"}},
      {{"gone", "C"}, {"C", "A", "B"}},
  };
  for (const auto &c : cases) EXPECT_EQ(ids(PriestListNotifier::ordered(list, c.saved)), c.expected) << c.saved.join(',').toStdString();
}

// A new account against the local back end, as the office meets it: signing
// up gives it the placeholder parish, the guard opens the wizard once, the
// wizard is walked through and saved, and the back end holds the result, so
// that a second desk of the same account starts with the parish set up.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/parish_e2e/parish_e2e_fixture.h"
#include "core/composition/feature_registry.h"
#include "features/auth/data/repositories/auth_repository_impl.h"
#include "core/parish/domain/services/parish_service.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"
#include "features/parish_setup/presentation/widgets/steps/masses_step.h"
#include "features/parish_setup/presentation/widgets/steps/parish_image_preview.h"
#include "features/parish_setup/presentation/wizard/parish_setup_wizard_dialog.h"
#include "core/parish/providers/logo_notifier.h"
#include "support/db_rows.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Lives outside the fixture because the presenter is a free function; SetUp puts it back to zero.
int e2eWizardOpened = 0;
// The guard's wait before the wizard here (its default is the logic tests').
constexpr qint64 kParishSetupE2eWizardDelayMs = 200;

// Counts before showing, so an offer counts even if its dialog is never finished. Awaiting the
// dialog's task keeps this one unfinished until then, so the guard can tell when the showing is
// over.
QCoro::Task<> e2eCountingPresenter(platform::state::ProviderContainer &container, QWidget *window) {
  ++e2eWizardOpened;
  auto showing = ParishSetupWizardDialog::present(container, window);
  co_await showing;
}

// Drives the real wizard through object names: wizard() finds the visible dialog, in() a child of
// it, press() and type() act on that child. state() reads what the application holds, and
// backendRow() what has reached the back end.
struct ParishSetupE2eTest : ParishE2eFixture {
  // A second documents folder gives the second desk an empty database, so the parish it shows has
  // to come from the back end.
  TempDir secondDesk;

  void SetUp() override {
    ParishE2eFixture::SetUp();
    e2eWizardOpened = 0;
    // The features, put together on their first use, install the application's
    // own presenter: first them, then the counting one.
    (void)appFeatures();
    ParishGuard::setWizardPresenter(e2eCountingPresenter);
  }
  // A failed ASSERT leaves the test body early, so the hooks are dropped and open windows closed
  // here. This comes before the base TearDown, which destroys the container the presenter passed
  // to the wizard.
  void TearDown() override {
    ParishGuard::setWizardPresenter(nullptr);
    MassesStep::setMassFormOpener(nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    settle(50);
    ParishE2eFixture::TearDown();
  }

  // Searches every widget of the application and skips hidden dialogs, so a wizard that has closed
  // but is not yet deleted does not count. Null when none is showing.
  static ParishSetupWizardDialog *wizard() {
    for (QWidget *w : QApplication::allWidgets())
      if (auto *d = dynamic_cast<ParishSetupWizardDialog *>(w); d && d->isVisible()) return d;
    return nullptr;
  }
  // Null both when no wizard is showing and when it has no such child. The default type serves
  // checks of mere existence, as for "massTile_ms-1".
  template <typename T = QWidget>
  static T *in(const QString &name) {
    auto *w = wizard();
    return w ? w->findChild<T *>(name) : nullptr;
  }
  // Waits up to three seconds for the button to be visible and enabled, then gives the click 80 ms
  // of events. A failed ASSERT ends only this helper, not the test, which is why the test checks
  // the current step after moving on.
  static void press(const QString &name) {
    processEventsUntil([&] {
      auto *b = in<QAbstractButton>(name);
      return b && b->isVisible() && b->isEnabled();
    }, 3000);
    // Looked up again rather than kept from the wait, because processing events may have rebuilt
    // the step's widgets.
    auto *b = in<QAbstractButton>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
    settle(80);
  }
  // insert() adds at the cursor, so the field is cleared first; a prefilled name would otherwise
  // be joined to the new one.
  static void type(const QString &name, const QString &text) {
    auto *e = in<QLineEdit>(name);
    ASSERT_NE(e, nullptr) << name.toStdString();
    e->clear();
    e->setFocus();
    e->insert(text);
  }
  // Empty while the provider has no value yet, so the waits test it before reading the
  // configuration.
  std::optional<ParishSetupState> state() { return container->read(parishSetupNotifierProvider).valueOrNull(); }
  // Gives the first row, or a null Json when there is none; callers that poll check is_object()
  // before looking at a column.
  Json backendRow(const QString &sql) {
    const Json rows = backend().sql(sql);
    return rows.empty() ? Json() : rows[0];
  }
};

}  // namespace

TEST_F(ParishSetupE2eTest, NewAccountSetsUpItsParishAndASecondDeskOfTheAccountSeesIt) {
  // Signing up makes the placeholder parish on the back end.
  std::shared_ptr<platform::backend::SupabaseClient> deskA = newClient();
  AuthRepositoryImpl accounts(deskA, std::make_shared<ParishServiceImpl>(deskA), nullptr);
  const QString email = QStringLiteral("nowa.kancelaria@example.org");
  ASSERT_TRUE(await(accounts.signUp(email, kPassword, std::nullopt, Json::object())).isSuccess());
  ASSERT_TRUE(deskA->auth().currentUser());
  const User user{deskA->auth().currentUser()->id, email, ""};
  // Derived from the account's id alone, so the same value can be expected on the back end and on
  // both desks.
  const QString parishId = ParishUtils::generateParishId(user.id);
  EXPECT_EQ(backendRow(QStringLiteral("SELECT name FROM public.parishes WHERE id = '%1'").arg(parishId))["name"],
            "Moja Parafia");

  // Signing up has already signed this client in, so it is used as it is; only the second desk
  // calls signIn.
  startDevice(user, deskA);
  QWidget window;
  window.resize(1280, 800);
  auto *layout = new QVBoxLayout(&window);
  auto *page = new QLabel(QStringLiteral("Pulpit"));
  auto *guard = new ParishGuard(*container, page, &window, kParishSetupE2eWizardDelayMs);
  layout->addWidget(guard);
  window.show();

  // The placeholder is not a parish yet: the wizard opens, once, at the welcome step.
  ASSERT_TRUE(processEventsUntil([&] { return wizard() != nullptr; }, 10000));
  ASSERT_TRUE(processEventsUntil([&] { return state() && state()->parishConfiguration; }, 10000));
  EXPECT_EQ(state()->parishConfiguration->id(), parishId);
  EXPECT_EQ(state()->parishConfiguration->name(), "Moja Parafia");
  EXPECT_EQ(wizard()->currentStep(), 0);
  EXPECT_FALSE(container->read(parishConfigurationProvider)) << "a placeholder is never the current parish";
  settle(1500);  // the wizard's own reload on opening replaces the configuration it edits

  press("wizardNext");
  // The steps as walked here: 0 welcome, 1 details, 2 logo, 3 signature, 4 masses, 5 priests, 6
  // summary. Step 3 has no check of its own; the one for 4 after the signature covers it.
  ASSERT_EQ(wizard()->currentStep(), 1);
  type("detailsName", QString::fromUtf8("Parafia św. Wojciecha"));
  type("detailsCity", QString::fromUtf8("Gdańsk"));
  type("detailsPostalCode", "80-001");
  type("detailsStreet", "ul. Długa 1");
  press("wizardNext");
  ASSERT_EQ(wizard()->currentStep(), 2);

  const QString logoFile = imageFile("herb.png", 96, 96, Qt::darkRed);
  const QString signatureFile = imageFile("podpis.png", 180, 60, Qt::black);
  setParishImagePicker([&](ParishImageKind kind) -> std::optional<QString> {
    return kind == ParishImageKind::logo ? logoFile : signatureFile;
  });
  press("logoPick");
  // The pick finishes after the click has returned; the preview showing an image is the sign that
  // the step has taken it, so the wizard moves on only then.
  ASSERT_TRUE(processEventsUntil([&] {
    auto *p = in<ParishImagePreview>("logoPreview");
    return p && p->showsImage();
  }, 10000));
  press("wizardNext");
  press("signaturePick");
  ASSERT_TRUE(processEventsUntil([&] {
    auto *p = in<ParishImagePreview>("signaturePreview");
    return p && p->showsImage();
  }, 10000));
  press("wizardNext");
  ASSERT_EQ(wizard()->currentStep(), 4);

  // The masses subsystem's form stands in as the row it writes.
  auto *self = this;
  MassesStep::setMassFormOpener([self](QWidget *, std::optional<QString>) -> QCoro::Task<bool> {
    // A placeholder is not offered as the current parish, so while the provider is empty the id
    // comes from the configuration the wizard is editing. The mass needs the right id to appear in
    // this parish's list.
    const QString parish = self->container->read(parishConfigurationProvider)
                               ? self->container->read(parishConfigurationProvider)->id()
                               : self->state()->parishConfiguration->id();
    insertRow(*self->db(), "mass_schedules",
              {{"id", "ms-1"}, {"parish_id", parish}, {"time", "08:00"}, {"days_of_week", "[6]"},
               {"valid_from", qint64(1767225600)}, {"is_enabled", qint64(1)},
               {"created_at", qint64(1767225600)}, {"updated_at", qint64(1767225600)}});
    co_return true;
  });
  press("massesAdd");
  // The tile is named after the row's id, so finding it shows that the step read the table again
  // once the opener had returned.
  ASSERT_TRUE(processEventsUntil([&] { return in("massTile_ms-1") != nullptr; }, 10000));
  press("wizardNext");
  ASSERT_EQ(wizard()->currentStep(), 5);
  type("mainPriestTitle", "ks. kan.");
  type("mainPriestFirstName", "Jan");
  type("mainPriestLastName", "Kowalski");
  press("priestsSaveMain");
  // The priest is saved asynchronously; the list has to hold him before the wizard moves on to the
  // summary.
  ASSERT_TRUE(processEventsUntil([&] { return container->read(activePriestsProvider).size() == 1; }, 10000));
  press("wizardNext");
  ASSERT_EQ(wizard()->currentStep(), 6);
  ASSERT_TRUE(processEventsUntil([&] { return in<QLabel>("summaryMass0") != nullptr; }, 10000));
  EXPECT_EQ(in<QLabel>("summaryName")->text(), QString::fromUtf8("Parafia św. Wojciecha"));
  // Finishing may hide the dialog or delete it. A QPointer turns null on deletion, so the wait
  // below can ask about either without touching a destroyed widget.
  QPointer<ParishSetupWizardDialog> open(wizard());
  press("wizardFinish");
  ASSERT_TRUE(processEventsUntil([&] { return !open || !open->isVisible(); }, 10000));

  // Saved here and on the back end, and now the current parish.
  ASSERT_TRUE(processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 10000));
  EXPECT_EQ(container->read(parishConfigurationProvider)->id(), parishId);
  const auto local = await(db()->customSelect(
      "SELECT name, address_city, logo_path, signature_path FROM parish_configurations WHERE id = ?", {parishId}));
  ASSERT_EQ(local.rowCount(), 1);
  EXPECT_EQ(local.row(0).value("name")->text(), QString::fromUtf8("Parafia św. Wojciecha"));
  ASSERT_TRUE(local.row(0).value("signature_path")->isText()) << "the signature picked in the wizard is kept";
  const QString remoteQuery =
      QStringLiteral("SELECT name, address_city, address_postal_code, logo_path, signature_path "
                     "FROM public.parish_configurations WHERE id = '%1'").arg(parishId);
  // The back end is written later than the local database. Waiting for the name and the signature
  // together keeps a row that has only one of them from being taken for the final one.
  ASSERT_TRUE(processEventsUntil([&] {
    const Json row = backendRow(remoteQuery);
    return row.is_object() && row["name"] == "Parafia św. Wojciecha" && row["signature_path"].is_string();
  }, 10000)) << backendRow(remoteQuery).dump();
  const Json remote = backendRow(remoteQuery);
  EXPECT_EQ(remote["address_city"], "Gdańsk");
  EXPECT_EQ(remote["address_postal_code"], "80-001");
  const QString logoPath = QString::fromStdString(remote["logo_path"].get<std::string>());
  EXPECT_TRUE(logoPath.startsWith("logos/" + parishId + "/")) << logoPath.toStdString();
  // Equal paths on both sides, under the parish's folder, mean that the logo was uploaded and not
  // just kept as a file on this computer.
  EXPECT_EQ(local.row(0).value("logo_path")->text(), logoPath);
  // Priests are rows of a table of their own, so the arrival of the configuration says nothing
  // about them and they get a separate wait.
  ASSERT_TRUE(processEventsUntil([&] {
    const Json row =
        backendRow(QStringLiteral("SELECT last_name FROM public.priests WHERE parish_id = '%1'").arg(parishId));
    return row.is_object() && row["last_name"] == "Kowalski";
  }, 10000));
  // The key ends in the user's id, so completion is remembered per account within this store.
  EXPECT_TRUE(prefs->getBool(QStringLiteral("parish_setup_completed_") + user.id).value_or(false));
  ASSERT_TRUE(processEventsUntil([&] { return !guard->logic().wizardOpen(); }, 6000));
  // Long enough for a second offer to have opened.
  settle(int(2 * kParishSetupE2eWizardDelayMs + ParishGuardLogic::kNavigatorRetryMs));
  EXPECT_EQ(e2eWizardOpened, 1) << "the wizard opens once";
  EXPECT_TRUE(page->isVisible());
  window.close();
  // Stops the first desk before the folder override changes, so its database closes before the
  // second one opens elsewhere.
  stopDevice();

  // A second desk of the account, with a local database of its own, starts with the parish.
  data::local::setDocumentsFolderOverride(secondDesk.path());
  // New preferences leave the completion flag of the first desk behind. They are replaced before
  // startDevice, which hands the current store to the container.
  prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  startDevice(user, signIn(email));
  // Waits for the name, not just for some configuration, so that an earlier state of the provider
  // does not end the wait.
  ASSERT_TRUE(processEventsUntil([&] {
    return state() && state()->parishConfiguration && state()->parishConfiguration->name() == "Parafia św. Wojciecha";
  }, 10000));
  EXPECT_EQ(state()->parishConfiguration->id(), parishId);
  // The first desk, holding only the placeholder, began at step 0; the saved name moves the start
  // to 1.
  EXPECT_EQ(state()->currentStep, 1) << "a named parish starts at its details";
  EXPECT_EQ(state()->parishConfiguration->logoPath(), logoPath);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 10000));
  EXPECT_EQ(container->read(parishConfigurationProvider)->name(), QString::fromUtf8("Parafia św. Wojciecha"));
  // Both desks share the memory cache of this process; bytes left there by the first one would
  // answer without a download.
  ParishAssetService::clearMemoryCache();
  EXPECT_EQ(await(ParishAssetService::resolveAssetBytes(logoPath)).value_or(QByteArray()), bytesOf(logoFile))
      << "the stored logo is fetched from the back end";
}

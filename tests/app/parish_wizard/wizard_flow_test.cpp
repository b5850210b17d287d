// The setup wizard driven as the office uses it: a new account from the
// welcome step to a saved parish, with the guard opening it once and
// letting the pages through afterwards.

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QScrollArea>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "core/composition/feature_registry.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"
#include "features/parish_setup/presentation/widgets/steps/parish_details_step.h"
#include "features/parish_setup/presentation/widgets/steps/parish_image_preview.h"
#include "features/parish_setup/presentation/widgets/steps/priests_step.h"
#include "features/parish_setup/presentation/wizard/parish_setup_wizard_dialog.h"
#include "support/widget_input.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The presenter is a free function without access to the fixture, so the expected container and
// the number of openings pass through these two variables. SetUp zeroes the count, a test that
// opens the wizard through the guard stores its container before it builds the guard, and TearDown
// clears the pointer.
platform::state::ProviderContainer *wizardFlowContainer = nullptr;
int wizardFlowOpened = 0;
// The guard's wait before the wizard here (its default is the logic tests').
constexpr qint64 kWizardFlowDelayMs = 200;

// Counts the opening before the dialog is presented, so the count already holds when a test first
// sees the wizard. The task then awaits the dialog's own task and ends no earlier than that one,
// which is how the guard can tell that the wizard is still open.
QCoro::Task<> wizardFlowPresent(platform::state::ProviderContainer &container, QWidget *window) {
  ++wizardFlowOpened;
  EXPECT_EQ(&container, wizardFlowContainer) << "the guard's own container";
  auto showing = ParishSetupWizardDialog::present(container, window);
  co_await showing;
}

// Drives the wizard from outside by object name. The helpers look the dialog and its children up
// anew on each call, because steps and rows can be replaced while the event loop runs. The tests
// act with `press` and `type`, wait with `processEventsUntil` for asynchronous work, and then read
// either the widgets, the `state` snapshot or the database row.
struct WizardFlowTest : ParishWizardFixture {
  void SetUp() override {
    ParishWizardFixture::SetUp();
    wizardFlowOpened = 0;
    // The features, put together on their first use, install the application's
    // own presenter: first them, then the counting one.
    (void)appFeatures();
    ParishGuard::setWizardPresenter(wizardFlowPresent);
  }
  void TearDown() override {
    // The counting presenter goes first, while the container it compares with is still set; the
    // container itself is left to the base fixture.
    ParishGuard::setWizardPresenter(nullptr);
    wizardFlowContainer = nullptr;
    ParishWizardFixture::TearDown();
  }

  ParishSetupWizardDialog *wizard() { return anyWidget<ParishSetupWizardDialog>(QStringLiteral("parishSetupWizard")); }
  // Gives null both when no wizard is up and when the wizard has no child of that name and type.
  // It searches below the wizard only, so dialogs elsewhere are fetched with `anyWidget`.
  template <typename T = QWidget>
  T *in(const QString &name) {
    auto *w = wizard();
    return w ? w->findChild<T *>(name) : nullptr;
  }
  // A missing widget and a hidden one both count as not shown, so a negative check does not prove
  // that the widget exists. A widget on a hidden parent is not visible either.
  bool shown(const QString &name) {
    auto *w = in(name);
    return w && w->isVisible();
  }
  void press(const QString &name) {
    // New rows show once the event loop has run.
    processEventsUntil([&] {
      auto *w = in<QAbstractButton>(name);
      return w && w->isVisible();
    }, 1000);
    // The result of the wait is not used; the button is looked up again, and a missing, hidden or
    // disabled one is reported here by name. ASSERT leaves only this helper, so the calling test
    // goes on after a failed press. The final settle gives the click's follow-up work a turn of
    // the event loop.
    auto *b = in<QAbstractButton>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name.toStdString();
    b->click();
    settle(60);
  }
  void type(const QString &name, const QString &text) {
    auto *e = in<QLineEdit>(name);
    ASSERT_NE(e, nullptr) << name.toStdString();
    // The old text is cleared first, so the new text replaces it instead of being added. It goes
    // in as one piece through the field's own limits, and what stands there afterwards can be
    // shorter than `text`.
    e->clear();
    e->setFocus();
    // Typed as the keyboard would enter it (keyClicks takes only ASCII).
    e->insert(text);
  }
  // Returns a snapshot by value, empty while the provider has no value. Read it again after each
  // action, and check that it is filled before dereferencing it.
  std::optional<ParishSetupState> state() { return container->read(parishSetupNotifierProvider).valueOrNull(); }
  // Each step at both window widths.
  void lookBoth(const QString &name) {
    auto *w = wizard();
    // The size from before is put back at the end, so the steps after a picture do not go on at
    // the narrow width. A name such as "1_details" gives the pictures "1_details_1280" at 1280 x
    // 800 and "1_details_800" at 800 x 700.
    const QSize size = w->size();
    for (int width : {1280, 800}) {
      w->resize(width, width == 1280 ? 800 : 700);
      settle(80);
      look(w, name + u'_' + QString::number(width));
    }
    w->resize(size);
    settle(30);
  }
};

}  // namespace

// One long pass through all seven steps, in which later checks depend on earlier input: the parish
// chosen in the details returns in the summary and in the stored row, the emptied account is the
// "-" of the summary, and the mass and the priest added on the way are listed there. Moving a step
// or changing its input therefore changes what the end expects.
TEST_F(WizardFlowTest, NewAccountGoesFromWelcomeToAConfiguredParish) {
  startWizardAccount();
  wizardFlowContainer = container.get();
  QWidget window;
  window.resize(1280, 800);
  auto *layout = new QVBoxLayout(&window);
  auto *page = new QLabel(QStringLiteral("Pulpit"));
  page->setObjectName(QStringLiteral("shellPage"));
  // The guard wraps the page and watches the container. The short delay passed here is also the
  // base of the wait at the end, which checks that no second wizard comes.
  auto *guard = new ParishGuard(*container, page, &window, kWizardFlowDelayMs);
  layout->addWidget(guard);
  window.show();

  // The guard opens the wizard once for the new account.
  ASSERT_TRUE(processEventsUntil([&] { return wizard() != nullptr; }, 6000));
  EXPECT_EQ(wizardFlowOpened, 1);
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value(); }, 6000));
  EXPECT_EQ(wizard()->currentStep(), 0);
  EXPECT_EQ(in<QLabel>("wizardTitle")->text(), "Witaj w Sarvel");
  EXPECT_EQ(in<QLabel>("wizardStepPill")->text(), "Krok 1 z 7");
  for (const char *hidden : {"wizardCloseIcon", "wizardClose", "wizardSave", "wizardBack", "wizardFinish"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  EXPECT_TRUE(shown("wizardNext"));
  lookBoth("0_welcome");

  // An unnamed parish asks before the wizard goes.
  wizard()->reject();
  // The call to reject does not close the wizard at this point, it brings up a question; the
  // settle gives that question time to appear before its button is looked for.
  settle(200);
  auto *stay = buttonWithText(QStringLiteral("Wróć do konfiguratora"));
  ASSERT_NE(stay, nullptr) << "the interruption question";
  stay->click();
  settle(300);
  ASSERT_NE(wizard(), nullptr);

  // Details: the empty name is refused, a claimed parish blocks, a free one fills the form.
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 1);
  EXPECT_EQ(in<QLabel>("wizardTitle")->text(), "Dane Parafii");
  EXPECT_EQ(in<QLabel>("wizardStepPill")->text(), "Krok 2 z 7");
  // A second press with the name still empty: the step index must stay at 1 and the error must
  // appear under the field.
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 1);
  EXPECT_EQ(in<QLabel>("detailsNameError")->text(), "Nazwa parafii jest wymagana");

  // The directory has to be loaded before it is searched. The name of its first entry is then
  // searched for in turn, and the first hit of that search is `chosen`, the entry expected behind
  // "detailsSuggestion0". `typed` is what goes into the field and `chosen.name` is what the choice
  // should put there, so the two are kept apart.
  await(ParishPolishDirectory::load10kDatabase());
  const QString typed = ParishPolishDirectory::searchAdvanced("").front().name;
  const PolishParishDirectoryEntry chosen = ParishPolishDirectory::searchAdvanced(typed).front();
  // Sets the answer the claim check will give, and must come before the suggestion is pressed,
  // since the press starts the check.
  claims->next = ParishClaimStatus::claimed(chosen.city, chosen.name);
  type("detailsName", typed);
  ASSERT_TRUE(processEventsUntil([&] { return shown("detailsSuggestions"); }, 6000));
  press("detailsSuggestion0");
  auto *details = in<ParishDetailsStep>("parishDetailsStep");
  // The check runs asynchronously after the choice. Until it has ended, neither the warning nor
  // the untouched fields would say anything about its result.
  ASSERT_TRUE(processEventsUntil([&] { return !details->claimRunning(); }, 6000));
  EXPECT_TRUE(shown("detailsClaimWarning"));
  EXPECT_EQ(in<QLineEdit>("detailsName")->text(), typed) << "a claimed parish leaves the fields";
  EXPECT_EQ(in<QLineEdit>("detailsCity")->text(), "");
  // The name field is filled now, so it is the claim alone that holds the wizard on this step; the
  // error text differs from the one for an empty name.
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 1);
  EXPECT_EQ(in<QLabel>("detailsNameError")->text(), "Ta parafia jest już zarejestrowana w Sarvel.");
  lookBoth("1_details_claimed");

  // The claim's contact dialog passes nothing on while no mail program takes the request.
  QStringList mailed;
  bool mailOpens = false;
  // The launcher takes the place of the mail program: it records each address and returns
  // `mailOpens`, so the same button can be made to fail and then to succeed. It captures two
  // locals by reference, which is why it is replaced by an empty function further down, before
  // they go out of scope.
  ParishDetailsStep::setMailLauncher([&](const QUrl &url) {
    mailed << url.toString();
    return mailOpens;
  });
  press("detailsClaimReport");
  ASSERT_TRUE(processEventsUntil([&] { return shown("verificationSend"); }));
  // Only what the send says counts: an earlier step's toast can still be up on a slow machine.
  SarvelToast::dismiss();
  press("verificationSend");
  ASSERT_EQ(mailed.size(), 1);
  EXPECT_TRUE(mailed[0].startsWith("mailto:"));
  EXPECT_TRUE(shown("parishVerificationDialog")) << "the dialog stays";
  // The launcher returned false, so the dialog has to stay open with its failure text and no toast
  // may claim that the request was passed on.
  EXPECT_TRUE(shown("verificationMailFailed"));
  EXPECT_TRUE(in<QLabel>("verificationMailFailed")->text().contains("nie zostało wysłane"));
  EXPECT_FALSE(SarvelToast::activeNotification().value().has_value())
      << "no word of a request passed on: " << SarvelToast::activeNotification().value()->message.toStdString();
  look(in("parishVerificationDialog"), "1_details_claim_no_mail_program");
  // The captured flag changes the launcher's answer without installing it again. The same press
  // now closes the dialog and brings the toast.
  mailOpens = true;
  press("verificationSend");
  EXPECT_TRUE(processEventsUntil([&] { return !shown("parishVerificationDialog"); }));
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Zgłoszenie weryfikacji zostało przekazane do Superadmina."));
  ParishDetailsStep::setMailLauncher({});
  SarvelToast::dismiss();
  press("detailsClaimChange");
  EXPECT_FALSE(shown("detailsClaimWarning"));

  // The same name is typed again after the answer is switched, so the only difference from the
  // first choice is that the parish is free.
  claims->next = ParishClaimStatus::available();
  type("detailsName", typed);
  ASSERT_TRUE(processEventsUntil([&] { return shown("detailsSuggestions"); }, 6000));
  press("detailsSuggestion0");
  // The claimed choice left the city empty, so the city's arrival is the sign that the form has
  // been filled. Reading the other fields before that could catch them with their old contents.
  ASSERT_TRUE(processEventsUntil([&] { return in<QLineEdit>("detailsCity")->text() == chosen.city; }, 6000));
  EXPECT_EQ(in<QLineEdit>("detailsName")->text(), chosen.name);
  // An entry without a short name falls back to its full name, so the field is not left empty.
  EXPECT_EQ(in<QLineEdit>("detailsShortName")->text(), chosen.shortName.isEmpty() ? chosen.name : chosen.shortName);
  EXPECT_EQ(in<QLineEdit>("detailsStreet")->text(), chosen.street);
  EXPECT_EQ(in<QLineEdit>("detailsCountry")->text(), "Polska") << "a choice never touches the country";
  // Two choices gave two claim checks, both asking for the directory's name. A check per typed
  // letter would make this list longer.
  EXPECT_EQ(claims->asked, (QStringList{chosen.name, chosen.name}));
  // Of the nine characters typed only the first six stay: "80-123" is kept and "4x5" is dropped.
  type("detailsPostalCode", "80-1234x5");
  EXPECT_EQ(in<QLineEdit>("detailsPostalCode")->text(), "80-123");
  // The domain has no dot after the @, which is enough for the address to be refused. The valid
  // address that follows is needed to leave the step later.
  type("detailsEmail", "kancelaria@parafia");
  press("wizardNext");
  EXPECT_EQ(in<QLabel>("detailsEmailError")->text(), "Wprowadź poprawny adres e-mail");
  type("detailsEmail", "kancelaria@testowa.pl");
  type("detailsPhone", "+48 58 123 45 67");
  // This text is 41 characters long with its spaces, and the spaces count towards the limit, so
  // the last seven characters do not get in. The field is emptied right afterwards, and the
  // summary later shows "-" for the account.
  type("detailsAccount", "PL 61 1090 1014 0000 0712 1981 2874 99 99");
  EXPECT_EQ(in<QLineEdit>("detailsAccount")->text().size(), 34) << "at most 34 characters are typed";
  type("detailsAccount", "");
  ASSERT_TRUE(state()->parishConfiguration);
  EXPECT_EQ(state()->parishConfiguration->name(), chosen.name) << "typing reaches the setup state";
  // The code has no part in what was typed: it comes from the chosen directory entry and shows
  // that the choice carried more into the setup state than the visible fields.
  EXPECT_EQ(state()->parishConfiguration->parishCode(), chosen.effectiveCode());
  EXPECT_EQ(state()->parishConfiguration->addressPostalCode(), QString("80-123"));
  EXPECT_TRUE(in<QLabel>("detailsCompletenessText")->text().endsWith("/10)"));
  EXPECT_TRUE(shown("wizardCloseIcon")) << "a named parish may be closed";
  EXPECT_TRUE(shown("wizardSave"));
  lookBoth("1_details");

  // Logo and signature from files.
  const QString logo = imageFile("herb.png", 120, 120);
  const QString signature = imageFile("podpis.png", 200, 60, Qt::black);
  // Answers in place of a file dialog, with the logo or the signature file according to the kind
  // asked for. The paths are captured by value, so the picker does not depend on this function's
  // locals.
  setParishImagePicker([logo, signature](ParishImageKind kind) -> std::optional<QString> {
    return kind == ParishImageKind::logo ? logo : signature;
  });
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 2);
  EXPECT_TRUE(shown("logoEmptyCard"));
  lookBoth("2_logo_empty");
  press("logoPick");
  ASSERT_TRUE(processEventsUntil([&] {
    auto *p = in<ParishImagePreview>("logoPreview");
    return p && p->showsImage();
  }, 6000));
  // Kept as a copy, because later steps replace the state. The database check after the signature
  // compares the stored logo path with this one.
  const QString storedLogo = *state()->parishConfiguration->logoPath();
  EXPECT_TRUE(storedLogo.endsWith(".png"));
  lookBoth("2_logo");
  // A person picks the next file after the logo's delayed save (400 ms) has
  // run; a pick within it races that save, which writes the row from before.
  processEventsUntil([] { return false; }, 600);
  // The wait before this gives the delayed save time to start, and this one waits until the state
  // is no longer loading. Only then is the next step opened.
  ASSERT_TRUE(processEventsUntil([&] { return state() && !state()->isLoading; }, 6000));
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 3);
  press("signaturePick");
  ASSERT_TRUE(processEventsUntil([&] {
    auto *p = in<ParishImagePreview>("signaturePreview");
    return p && p->showsImage();
  }, 6000));
  lookBoth("3_signature");
  const QString configId = state()->parishConfiguration->id();
  // The preview shows the picked file at once; its row is written after it.
  ASSERT_TRUE(processEventsUntil([&] {
    const auto stored = await(db()->customSelect(
        "SELECT signature_mime FROM parish_configurations WHERE id = ?", {configId}));
    // The column holds no text until the signature has been written, so `isText` tells a finished
    // write from a row that is there already because of the logo.
    return stored.rowCount() == 1 && stored.row(0).value("signature_mime")->isText();
  }, 6000)) << "the signature's row";
  {
    // Logo and signature share one row. Reading both after the signature's write shows that this
    // write kept the logo's columns and did not put back the row from before the logo.
    const auto row = await(db()->customSelect(
        "SELECT logo_path, logo_mime, signature_path, signature_mime FROM parish_configurations WHERE id = ?", {configId}));
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.row(0).value("logo_path")->text(), storedLogo);
    EXPECT_EQ(row.row(0).value("logo_mime")->text(), "image/png");
    EXPECT_EQ(row.row(0).value("signature_mime")->text(), "image/png");
  }

  // Masses: the mass form adds a time, the menu switches it off and on.
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 4);
  EXPECT_TRUE(processEventsUntil([&] { return shown("massesEmptyState"); }, 6000));
  lookBoth("4_masses_empty");
  // The weekday list is untidy on purpose of the check below: 0, 2 and 6 stand for Pn, Śr and Nd,
  // the second 0 must not repeat Pn, 9 is no weekday and must vanish, and the order must be that
  // of the week. So "[6,0,2,0,9]" becomes "Pn, Śr, Nd".
  massFormAdds("ms-1", "07:30", "[6,0,2,0,9]");
  press("massesAdd");
  ASSERT_TRUE(processEventsUntil([&] { return shown("massTile_ms-1"); }, 6000));
  EXPECT_EQ(massFormsOpened, 1);
  auto *tile = in<MassScheduleTile>("massTile_ms-1");
  EXPECT_EQ(tile->findChild<QLabel *>("massTileTitle")->text(), QString::fromUtf8("07:30  •  Pn, Śr, Nd"));
  // After a toggle the tile is looked up by name again and the old pointer is not used, so the
  // test also holds when the list builds new tiles for the changed schedule. The "dimmed" property
  // marks a mass that is switched off.
  tile->toggle();
  ASSERT_TRUE(processEventsUntil([&] {
    auto *t = in<MassScheduleTile>("massTile_ms-1");
    return t && t->property("dimmed").toBool();
  }, 6000));
  in<MassScheduleTile>("massTile_ms-1")->toggle();
  ASSERT_TRUE(processEventsUntil([&] {
    auto *t = in<MassScheduleTile>("massTile_ms-1");
    return t && !t->property("dimmed").toBool();
  }, 6000));
  lookBoth("4_masses");

  // Priests: the parish priest from the three fields, another priest from the form.
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 5);
  // The list shows "…" until the priests are read.
  EXPECT_TRUE(processEventsUntil([&] { return shown("priestsNoOthers"); }, 6000));
  type("mainPriestFirstName", "Jan");
  type("mainPriestLastName", "Kowalski");
  press("priestsSaveMain");
  // First name and surname alone must store nothing. The provider is read rather than the screen,
  // so a priest saved without any visible sign would be noticed as well.
  EXPECT_TRUE(container->read(activePriestsProvider).empty()) << "a parish priest needs a title";
  type("mainPriestTitle", "ks. kan.");
  press("priestsSaveMain");
  ASSERT_TRUE(processEventsUntil([&] { return container->read(activePriestsProvider).size() == 1; }, 6000));
  const Priest main = container->read(activePriestsProvider).front();
  EXPECT_TRUE(main.isMain());
  EXPECT_EQ(main.title(), QString("ks. kan."));
  press("priestsAdd");
  auto *form = anyWidget<PriestFormDialog>("priestFormDialog");
  ASSERT_NE(form, nullptr);
  // Saving the untouched form must bring the general message and the one under the first name, and
  // leave the form open: the same pointer is used for typing just below.
  form->findChild<QPushButton *>("priestFormSave")->click();
  EXPECT_EQ(form->findChild<QLabel *>("priestFormError")->text(), QString::fromUtf8("Proszę poprawić błędy w formularzu."));
  EXPECT_EQ(form->findChild<QLabel *>("priestFormFirstNameError")->text(), QString::fromUtf8("Imię jest wymagane"));
  TestInput::keyClicks(form->findChild<QLineEdit *>("priestFormFirstName"), "Piotr");
  TestInput::keyClicks(form->findChild<QLineEdit *>("priestFormLastName"), "Nowak");
  look(form, "5_priest_form");
  form->findChild<QPushButton *>("priestFormSave")->click();
  ASSERT_TRUE(processEventsUntil([&] { return container->read(activePriestsProvider).size() == 2; }, 6000));
  // Relies on the order of the list: the parish priest, stored first, is at the front and the new
  // priest at the back. The copy keeps the id, by which the tile and the renamed priest are found
  // later.
  Priest vicar = container->read(activePriestsProvider).back();
  EXPECT_EQ(vicar.title(), std::nullopt) << "the form stores no empty title";
  ASSERT_TRUE(processEventsUntil([&] { return shown(QStringLiteral("priestTile_") + vicar.id()); }, 6000));
  in<QWidget>(QStringLiteral("priestTile_") + vicar.id())->findChild<QPushButton *>("priestTileEdit")->click();
  settle();
  // Editing opens a form again, so the pointer from adding the priest must not be reused; the
  // surname already in the field shows that this form was filled from the stored priest.
  form = anyWidget<PriestFormDialog>("priestFormDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->findChild<QLineEdit *>("priestFormLastName")->text(), "Nowak");
  form->findChild<QLineEdit *>("priestFormLastName")->setText("Nowakowski");
  form->findChild<QPushButton *>("priestFormSave")->click();
  // The priest is matched by id, because a new surname could change the place in the list. While
  // the id is not in the list the predicate gives false and the wait goes on.
  ASSERT_TRUE(processEventsUntil([&] {
    for (const auto &p : container->read(activePriestsProvider))
      if (p.id() == vicar.id()) return p.lastName() == "Nowakowski";
    return false;
  }, 6000));
  lookBoth("5_priests");

  // Summary, then finish.
  press("wizardNext");
  EXPECT_EQ(wizard()->currentStep(), 6);
  EXPECT_FALSE(shown("wizardNext"));
  EXPECT_TRUE(shown("wizardFinish"));
  EXPECT_TRUE(shown("wizardBack"));
  // The masses reach the summary asynchronously, so the first mass label is awaited before the
  // other labels are read.
  ASSERT_TRUE(processEventsUntil([&] { return in<QLabel>("summaryMass0") != nullptr; }, 6000));
  EXPECT_EQ(in<QLabel>("summaryName")->text(), chosen.name);
  EXPECT_EQ(in<QLabel>("summaryAccount")->text(), "-");
  EXPECT_TRUE(in<QLabel>("summaryPriest0")->text().contains("PROBOSZCZ"));
  EXPECT_TRUE(in<QLabel>("summaryMass0")->text().contains("07:30"));
  EXPECT_EQ(in<QLabel>("summaryValidation"), nullptr) << "the setup state gives a PDF style";
  lookBoth("6_summary");
  // Finishing may hide the dialog or destroy it. The QPointer turns null in the second case, so
  // the wait below accepts both without touching a deleted object.
  QPointer<ParishSetupWizardDialog> open(wizard());
  press("wizardFinish");
  ASSERT_TRUE(processEventsUntil([&] { return !open || !open->isVisible(); }, 6000));

  const auto saved = container->read(parishConfigurationProvider);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->name(), chosen.name);
  EXPECT_EQ(saved->userId(), kWizardUser.id);
  // The completion mark carries the user's id in its key, so one account's finished set-up does
  // not count for another on the same machine.
  EXPECT_TRUE(prefs->getBool(QStringLiteral("parish_setup_completed_") + kWizardUser.id).value_or(false));
  const auto stored = await(db()->customSelect("SELECT name, address_city FROM parish_configurations WHERE id = ?", {saved->id()}));
  ASSERT_EQ(stored.rowCount(), 1);
  EXPECT_EQ(stored.row(0).value("address_city")->text(), chosen.city);
  // The guard now lets the pages through and does not offer the wizard again.
  ASSERT_TRUE(processEventsUntil([&] { return !guard->logic().wizardOpen(); }, 6000));
  EXPECT_FALSE(guard->logic().needsParishSetup(state()));
  // Long enough for a second offer to have opened.
  settle(int(2 * kWizardFlowDelayMs + ParishGuardLogic::kNavigatorRetryMs));
  // The same count as at the start, read after the delay has passed twice with the retry time
  // added, so the guard has had its chance to open another wizard.
  EXPECT_EQ(wizardFlowOpened, 1);
  EXPECT_TRUE(page->isVisible());
}

// Typed at 30 ms a key, each key an event of the queue as the keyboard sends
// it, while the saved configuration comes back: every letter stays, and the
// directory's suggestions move no field.
TEST_F(WizardFlowTest, TheParishNameKeepsEveryLetterTypedAtNormalSpeed) {
  startWizardAccount();
  wizardFlowContainer = container.get();
  QWidget window;
  window.resize(1280, 800);
  auto *layout = new QVBoxLayout(&window);
  auto *page = new QLabel(QStringLiteral("Pulpit"));
  layout->addWidget(new ParishGuard(*container, page, &window, kWizardFlowDelayMs));
  window.show();
  ASSERT_TRUE(processEventsUntil([&] { return wizard() != nullptr && state().has_value(); }, 6000));
  press("wizardNext");
  ASSERT_EQ(wizard()->currentStep(), 1);
  // Loaded before the first key, so that suggestions can appear during the typing. Without them
  // the checks for covered fields would pass without having tested anything, which `suggested`
  // guards against at the end.
  await(ParishPolishDirectory::load10kDatabase());
  auto *name = in<QLineEdit>("detailsName");
  auto *street = in<QLineEdit>("detailsStreet");
  ASSERT_TRUE(name && street);
  wizard()->activateWindow();
  name->setFocus();
  // The suggestions never lie over another field: what is typed or clicked there reaches it.
  const auto covered = [&](QWidget *field) {
    // Panel and field can have different parents, so both rectangles are mapped to the wizard
    // before they are compared. A panel that is missing or hidden covers nothing.
    auto *panel = in<QWidget>("detailsSuggestions");
    if (!panel || !panel->isVisible()) return false;
    const QRect over(panel->mapTo(wizard(), QPoint(0, 0)), panel->size());
    return over.intersects(QRect(field->mapTo(wizard(), QPoint(0, 0)), field->size()));
  };
  bool suggested = false;
  const QString typed = QStringLiteral("Parafia św. Józefa");
  for (const QChar c : typed) {
    // The key code is 0 and the character travels in the event's text, which lets letters such as
    // "ś" and "ó" through. The queue takes ownership of the posted events and delivers them only
    // when the loop below runs, in order with whatever else is waiting there.
    QCoreApplication::postEvent(name, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
    QCoreApplication::postEvent(name, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c)));
    QElapsedTimer key;
    key.start();
    while (key.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Collected over all keys, since the panel may be gone again by the last one. The 18 letters
    // take at least 540 ms, so state updates have time to arrive in the middle of the name.
    if (auto *panel = in<QWidget>("detailsSuggestions")) suggested |= panel->isVisible();
    for (const char *other : {"detailsShortName", "detailsDiocese", "detailsStreet", "detailsCity"})
      EXPECT_FALSE(covered(in<QLineEdit>(other))) << other << " covered at " << QString(c).toStdString();
  }
  settle(300);
  EXPECT_TRUE(suggested) << "the directory offered nothing to check against";
  EXPECT_EQ(name->text(), typed);
  ASSERT_TRUE(state().has_value() && state()->parishConfiguration);
  EXPECT_EQ(state()->parishConfiguration->name(), typed) << "the setup holds every letter too";
}

TEST_F(WizardFlowTest, NamedParishStartsAtDetailsAndClosesWithoutSaving) {
  startWizardAccount();
  seedConfiguration("named-1", "Parafia św. Jakuba", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 6000));
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value(); }, 6000));
  // The step is set to 0 first, so that finding the dialog on step 1 shows that opening it moved a
  // named parish past the welcome.
  container->notifier(parishSetupNotifierProvider).setStep(0);
  ParishSetupWizardDialog dialog(*container);
  dialog.show();
  settle(300);
  EXPECT_EQ(dialog.currentStep(), 1);
  EXPECT_EQ(dialog.findChild<QLabel *>("wizardStepPill")->text(), "Krok 2 z 7");
  // Back at step 0 the bar offers "Zamknij"; a chip jumps without checking the form.
  dialog.findChild<QAbstractButton *>("wizardBack")->click();
  settle();
  EXPECT_EQ(dialog.currentStep(), 0);
  EXPECT_TRUE(dialog.findChild<QWidget *>("wizardClose")->isVisible());
  dialog.findChild<QAbstractButton *>("wizardChip6")->click();
  settle();
  EXPECT_EQ(dialog.currentStep(), 6);
  dialog.findChild<QAbstractButton *>("wizardChip1")->click();
  settle();
  // Three spaces make the name blank, yet the chip still leads to the last step. The real name is
  // typed back before the dialog is closed, because a parish without a name brings up the question
  // instead of closing at once.
  dialog.findChild<QLineEdit *>("detailsName")->setText("   ");
  dialog.findChild<QAbstractButton *>("wizardChip6")->click();
  settle();
  EXPECT_EQ(dialog.currentStep(), 6);
  dialog.findChild<QAbstractButton *>("wizardChip1")->click();
  settle();
  dialog.findChild<QLineEdit *>("detailsName")->setText(QString::fromUtf8("Parafia św. Jakuba"));
  // Escape closes a named parish at once, and closing saves nothing.
  dialog.reject();
  EXPECT_FALSE(dialog.isVisible());
  const auto row = await(db()->customSelect("SELECT name FROM parish_configurations WHERE id = 'named-1'"));
  EXPECT_EQ(row.row(0).value("name")->text(), QString::fromUtf8("Parafia św. Jakuba"));
}

// A new account's configuration is stored without a name. The name is typed a
// key at a time while the directory's suggestions come and go under it; a
// stray Escape then neither stores the half-typed name nor closes: it asks.
// Going back keeps every key, and "Zapisz" stores the whole name.
TEST_F(WizardFlowTest, EscapeNeverStoresANameTypedForAParishStoredWithoutOne) {
  startWizardAccount();
  seedConfiguration("blank-1", "", kWizardUser.id, 1000);
  // The blank configuration has to be in the setup state before the dialog is built, so that the
  // typing changes this stored row's parish and not a new one.
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value() && state()->parishConfiguration.has_value(); }, 6000));
  await(ParishPolishDirectory::load10kDatabase());
  // Queries the row on each call, so every check compares with what is in the database at that
  // moment and not with the state in memory.
  const auto storedName = [&] {
    const auto row = await(db()->customSelect("SELECT name FROM parish_configurations WHERE id = 'blank-1'"));
    return row.row(0).value("name")->text();
  };
  // Searches all widgets of the application, as the question need not be a child of the wizard.
  // Only a visible button counts, so one left over from an answered question is passed over.
  const auto confirmButton = [](const char *name) -> QPushButton * {
    for (QWidget *w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String(name) && w->isVisible()) return qobject_cast<QPushButton *>(w);
    return nullptr;
  };
  container->notifier(parishSetupNotifierProvider).setStep(1);
  // The dialog deletes itself when it closes, so it has to live on the heap, and the QPointer
  // shows whether it is still there.
  QPointer<ParishSetupWizardDialog> dialog(new ParishSetupWizardDialog(*container));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  settle(300);
  auto *name = dialog->findChild<QLineEdit *>("detailsName");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  // Plain ASCII, because the simulated key clicks take nothing else.
  const QString typed = QStringLiteral("Parafia Anny");
  bool suggested = false;
  for (const QChar c : typed) {
    TestInput::keyClicks(name, QString(c));
    settle(5);
    suggested = suggested || dialog->findChild<QWidget *>("detailsSuggestions")->isVisible();
  }
  ASSERT_TRUE(suggested) << "the directory offered parishes while the name was typed";
  EXPECT_EQ(name->text(), typed);

  // The order matters: cancelling keeps the dialog and its name field for the second round,
  // whereas confirming closes them. Each round sends Escape afresh and checks that the stored name
  // is still empty while the question is up.
  for (const char *answer : {"confirmDialogCancel", "confirmDialogConfirm"}) {
    SCOPED_TRACE(answer);
    TestInput::keyClick(name, Qt::Key_Escape);
    ASSERT_TRUE(processEventsUntil([&] { return confirmButton(answer) != nullptr; }, 3000)) << "Escape asks first";
    EXPECT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(storedName(), QString()) << "nothing is stored by Escape";
    TestInput::mouseClick(confirmButton(answer), Qt::LeftButton);
    settle(300);
    if (QLatin1String(answer) == QLatin1String("confirmDialogCancel")) {
      ASSERT_TRUE(dialog && dialog->isVisible());
      EXPECT_EQ(name->text(), typed) << "going back keeps every key";
    }
  }
  ASSERT_TRUE(processEventsUntil([&] { return !dialog || !dialog->isVisible(); }, 3000)) << "stopping closes";
  EXPECT_EQ(storedName(), QString()) << "stopping stores nothing";
  // The setup state belongs to the container and outlives the dialog, so a dropped name must
  // disappear from there too. Otherwise the next wizard would open with a name the user had given
  // up.
  ASSERT_TRUE(processEventsUntil([&] { return state() && state()->parishConfiguration &&
                                              state()->parishConfiguration->name().isEmpty(); }, 3000))
      << "the typed name is dropped with the wizard";
  settle(100);
  const auto shownParish = container->read(parishConfigurationProvider);
  EXPECT_TRUE(!shownParish || shownParish->name() != typed) << "the menu shows no name that was never stored";

  // Typed again and saved, the whole name is stored.
  QPointer<ParishSetupWizardDialog> again(new ParishSetupWizardDialog(*container));
  again->setAttribute(Qt::WA_DeleteOnClose);
  again->show();
  settle(300);
  // The earlier pointer belonged to the closed dialog and may dangle; the field has to be taken
  // from the new one before the name is typed again.
  name = again->findChild<QLineEdit *>("detailsName");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  for (const QChar c : typed) {
    TestInput::keyClicks(name, QString(c));
    settle(5);
  }
  again->findChild<QAbstractButton *>("wizardSave")->click();
  ASSERT_TRUE(processEventsUntil([&] { return !again || !again->isVisible(); }, 6000));
  EXPECT_EQ(storedName(), typed);
}

// The seven tabs are wider than the dialog (at 720 px in a real window's font; narrower
// here, where the font is smaller): the current one shows whole.
TEST_F(WizardFlowTest, TheCurrentStepsTabIsShownWhole) {
  startWizardAccount();
  seedConfiguration("named-3", "Parafia św. Jakuba", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value(); }, 6000));
  ParishSetupWizardDialog dialog(*container);
  dialog.resize(520, 700);
  dialog.show();
  settle(300);
  auto *strip = dialog.findChild<QScrollArea *>("wizardChips");
  ASSERT_NE(strip, nullptr);
  // A precondition of the test: if all tabs fitted into the strip, each would be whole without any
  // scrolling.
  ASSERT_GT(strip->widget()->width(), strip->viewport()->width()) << "the tabs overflow";
  // The last tab, the first and the last again, so the strip has to scroll to both ends and must
  // do so again after a return.
  for (const int step : {6, 0, 6}) {
    SCOPED_TRACE(step);
    container->notifier(parishSetupNotifierProvider).setStep(step);
    settle(300);
    auto *chip = dialog.findChild<QWidget *>(QStringLiteral("wizardChip%1").arg(step));
    // Measured in the viewport's coordinates, where a tab cut off on the left has a negative x and
    // one cut off on the right reaches past the viewport's width. Either makes `contains` false.
    const QRect shown(chip->mapTo(strip->viewport(), QPoint(0, 0)), chip->size());
    EXPECT_TRUE(strip->viewport()->rect().contains(shown)) << shown.x() << "+" << shown.width() << " in "
                                                           << strip->viewport()->width();
  }
}

TEST(WizardChips, CompletionFollowsTheConfiguration) {
  // The steps run from 0 to 6; an index just outside on either side gets the general title.
  EXPECT_EQ(ParishSetupWizardDialog::headerTitle(7), "Konfiguracja");
  EXPECT_EQ(ParishSetupWizardDialog::headerTitle(-1), "Konfiguracja");
  // Without a configuration every chip counts as completed, whatever its step.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(ParishSetupWizardDialog::chipCompleted(i, std::nullopt, false)) << i;
  // Starts with a name and a city only. Each check below adds one field to a copy, so `c` itself
  // keeps lacking the postal code, the logo, the signature and the priest.
  const auto c = configuration("p", "Parafia").copyWith({.addressCity = QString("Gdańsk")});
  EXPECT_FALSE(ParishSetupWizardDialog::chipCompleted(1, c, false)) << "no postal code";
  EXPECT_TRUE(ParishSetupWizardDialog::chipCompleted(1, c.copyWith({.addressPostalCode = QString("80-001")}), false));
  // An empty path is a value that is set, but it does not count as a logo.
  EXPECT_FALSE(ParishSetupWizardDialog::chipCompleted(2, c.copyWith({.logoPath = QString()}), false));
  EXPECT_TRUE(ParishSetupWizardDialog::chipCompleted(3, c.copyWith({.signaturePath = QString("signatures/p/a.png")}), false));
  // The configuration is the same in this check and the next, so for this step the last argument
  // decides.
  EXPECT_FALSE(ParishSetupWizardDialog::chipCompleted(5, c, false));
  EXPECT_TRUE(ParishSetupWizardDialog::chipCompleted(5, c, true));
}

// A step change slides the new step in from the right over the fading old one,
// the same way forward and back, and the chips' colours follow over 200 ms.
TEST_F(WizardFlowTest, StepChangesSlideAndChipsFadeToTheirNewColours) {
  startWizardAccount();
  seedConfiguration("named-2", "Parafia św. Jakuba", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value(); }, 6000));
  ParishSetupWizardDialog dialog(*container);
  dialog.resize(720, 640);
  dialog.show();
  // Opening has to be over first: a transition still running from it would be mistaken for the one
  // under test.
  settle(400);
  ASSERT_EQ(dialog.currentStep(), 1);
  ASSERT_FALSE(dialog.stepTransition() && dialog.stepTransition()->state() == QAbstractAnimation::Running);
  auto *chip3 = dialog.findChild<QAbstractButton *>("wizardChip3");
  // The colour is searched for as text in the chip's style sheet. It must be absent now, or
  // finding it after the fade would prove nothing.
  const QString highlight = dialog.palette().color(QPalette::Highlight).name(QColor::HexArgb);
  EXPECT_FALSE(chip3->styleSheet().contains(highlight));

  // From step 1 the chip leads forward to 3 and the back button then to 2. Both rounds expect the
  // same movement, the old step out to the left and the new one in from the right.
  for (const char *move : {"wizardChip3", "wizardBack"}) {
    const int from = dialog.currentStep();
    dialog.findChild<QAbstractButton *>(move)->click();
    // Waits only until the step changes, not for a fixed time, because the slide lasts 300 ms and
    // has to be caught while it runs.
    processEventsUntil([&] { return dialog.currentStep() != from; }, 1000);
    auto *slide = dialog.stepTransition();
    ASSERT_NE(slide, nullptr) << move;
    EXPECT_EQ(slide->state(), QAbstractAnimation::Running) << move;
    EXPECT_EQ(slide->duration(), 300);
    auto *leaving = dialog.findChild<QLabel *>("wizardStepLeaving");
    ASSERT_NE(leaving, nullptr) << "the old step stays as a picture while it leaves";
    auto *entering = dialog.findChild<QLabel *>("wizardStepEntering");
    ASSERT_NE(entering, nullptr);
    EXPECT_GT(entering->x(), 0) << "the new step comes from the right";
    // 150 ms is half of the slide, when the old step must have left its place and the new one must
    // have begun to show.
    processEventsUntil([&] { return slide->currentTime() >= 150; }, 1000);
    EXPECT_LT(leaving->x(), 0) << move << ": out to the left in both directions";
    EXPECT_GT(static_cast<QGraphicsOpacityEffect *>(entering->graphicsEffect())->opacity(), 0.0);
    look(&dialog, QStringLiteral("slide_") + QString::fromLatin1(move));
    ASSERT_TRUE(processEventsUntil([&] { return slide->state() == QAbstractAnimation::Stopped; }, 2000));
    settle(30);
    // The pictures lie on a cover above the real step. It has to be gone after the slide, or it
    // would go on hiding the live fields beneath it.
    EXPECT_EQ(dialog.findChild<QWidget *>("wizardStepCover"), nullptr) << "the settled step is drawn as it is";
    EXPECT_TRUE(dialog.stepWidget()->isVisible());
  }
  EXPECT_EQ(dialog.currentStep(), 2);

  // A resize during the slide shows the new step at once: the pictures have the old size.
  dialog.findChild<QAbstractButton *>("wizardChip4")->click();
  processEventsUntil([&] { return dialog.currentStep() == 4; }, 1000);
  // The slide must still be running here, otherwise the resize would not interrupt anything and
  // the checks after it would pass by themselves.
  ASSERT_EQ(dialog.stepTransition()->state(), QAbstractAnimation::Running);
  dialog.resize(700, 600);
  settle(30);
  EXPECT_EQ(dialog.stepTransition()->state(), QAbstractAnimation::Stopped);
  EXPECT_EQ(dialog.findChild<QWidget *>("wizardStepCover"), nullptr);
  // Goes to step 2 and lets the slide end, so that the next click has one known chip to leave and
  // one to reach.
  dialog.findChild<QAbstractButton *>("wizardChip2")->click();
  processEventsUntil([&] { return dialog.currentStep() == 2; }, 1000);
  processEventsUntil([&] { return dialog.stepTransition()->state() == QAbstractAnimation::Stopped; }, 2000);

  // The chip left behind and the one reached change colour over 200 ms, ease-out.
  dialog.findChild<QAbstractButton *>("wizardChip3")->click();
  processEventsUntil([&] { return dialog.currentStep() == 3; }, 1000);
  auto *reached = dialog.chipAnimation(3);
  ASSERT_NE(reached, nullptr);
  EXPECT_EQ(reached->duration(), 200);
  EXPECT_EQ(reached->easingCurve().type(), QEasingCurve::OutCubic);
  EXPECT_EQ(reached->state(), QAbstractAnimation::Running);
  ASSERT_NE(dialog.chipAnimation(2), nullptr);
  EXPECT_EQ(dialog.chipAnimation(2)->state(), QAbstractAnimation::Running);
  // During the fade the chip carries colours in between, so the exact highlight value is found
  // only once the animation has stopped.
  EXPECT_FALSE(chip3->styleSheet().contains(highlight)) << "not there at once";
  ASSERT_TRUE(processEventsUntil([&] { return reached->state() == QAbstractAnimation::Stopped; }, 2000));
  EXPECT_TRUE(chip3->styleSheet().contains(highlight));
  EXPECT_TRUE(chip3->styleSheet().contains("font-weight: 700"));
  look(&dialog, QStringLiteral("chips_settled"));
}

// In English every step of the wizard, its bar and its chips read in English;
// only the parish's own name stays as stored. Each step is drawn at an office
// screen's size.
TEST_F(WizardFlowTest, EveryStepSpeaksEnglishInTheEnglishInterface) {
  startWizardAccount();
  seedConfiguration("named-en", "Parafia św. Jakuba", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 6000));
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value(); }, 6000));
  // Set before the dialog is built, so its texts are made in English from the start. Declared
  // before the dialog, it is also destroyed after it, and the language holds for the dialog's
  // whole life.
  InterfaceLanguage english("en");
  ParishSetupWizardDialog dialog(*container);
  dialog.resize(1366, 768);
  dialog.show();
  settle(300);
  EXPECT_EQ(dialog.windowTitle(), "Parish set-up");
  for (int step = 0; step < ParishSetupWizardDialog::kStepCount; ++step) {
    SCOPED_TRACE(step);
    dialog.findChild<QAbstractButton *>(QStringLiteral("wizardChip%1").arg(step))->click();
    settle(300);
    ASSERT_EQ(dialog.currentStep(), step);
    // The summary's labels and the days of its masses, which the common words miss.
    const QStringList polish = polishTextsIn(&dialog, {QStringLiteral("Parafia św. Jakuba"), QStringLiteral("@")},
                                             {QStringLiteral("Nazwa"), QStringLiteral("Diecezja"), QStringLiteral("Dekanat"),
                                              QStringLiteral("Telefon"), QStringLiteral("Podano"), QStringLiteral("Pn"),
                                              QStringLiteral("Nd")});
    EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
    look(&dialog, QStringLiteral("en_%1_1366").arg(step));
  }
  // The loop ended on index 6; the label counts from 1 and therefore says 7.
  EXPECT_EQ(dialog.findChild<QLabel *>("wizardStepPill")->text(), "Step 7 of 7");
  dialog.reject();
}

// Typed a key at a time with the event loop running between keys, as a fast
// typist does, while the wizard still reads the stored parish it opened with:
// the details step stays and keeps every key.
TEST_F(WizardFlowTest, TypingRightAfterOpeningKeepsEveryKey) {
  startWizardAccount();
  wizardFlowContainer = container.get();
  QWidget window;
  window.resize(1280, 800);
  auto *layout = new QVBoxLayout(&window);
  auto *page = new QLabel(QStringLiteral("Pulpit"));
  page->setObjectName(QStringLiteral("shellPage"));
  layout->addWidget(new ParishGuard(*container, page, &window, kWizardFlowDelayMs));
  window.show();
  ASSERT_TRUE(processEventsUntil([&] { return wizard() != nullptr; }, 6000));
  ASSERT_TRUE(processEventsUntil([&] { return state().has_value(); }, 6000));
  press("wizardNext");
  // If the details step were rebuilt when the stored parish arrives, this field would be deleted.
  // The QPointer then turns null and the loop reports it, where a plain pointer would dangle.
  QPointer<QLineEdit> name = in<QLineEdit>("detailsName");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  // Spelt without Polish letters because each key is sent as one Latin-1 character, and "ś" has no
  // place in that set.
  const QString typed = QStringLiteral("Parafia Swietego Jozefa");
  for (const QChar c : typed) {
    ASSERT_FALSE(name.isNull()) << "the field stays while it is typed in";
    TestInput::keyClick(name, c.toLatin1());
    // At 12 ms a key the 23 characters take at least 276 ms, which leaves room for a late read to
    // land between two keys.
    settle(12);
  }
  // Gives a read that is still under way time to finish, so that a late overwrite of the field or
  // of the setup state would show in the checks below.
  settle(500);
  ASSERT_FALSE(name.isNull());
  EXPECT_EQ(name->text(), typed);
  EXPECT_EQ(wizard()->currentStep(), 1);
  ASSERT_TRUE(state().has_value());
  ASSERT_TRUE(state()->parishConfiguration.has_value());
  EXPECT_EQ(state()->parishConfiguration->name(), typed);
}

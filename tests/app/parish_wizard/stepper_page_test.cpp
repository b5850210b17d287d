// The parish settings page: three tabs over the setup state, one save.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "features/parish_setup/presentation/pages/parish_setup_stepper_page.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Runs the settings page against the real setup state and local database, following one name field
// through three saves: blank on the details tab, empty on the masses tab, valid on the details
// tab. The first is stopped by the form, the second by the save itself, and the third reaches the
// table. Each stage relies on the state left by the one before.
struct StepperPageTest : ParishWizardFixture {
  std::optional<ParishSetupState> state() { return container->read(parishSetupNotifierProvider).valueOrNull(); }
};

}  // namespace

TEST_F(StepperPageTest, SavesFromAnyTabAndValidatesTheFormOnlyOnTheDetailsTab) {
  startWizardAccount();
  seedConfiguration("p-page", QString::fromUtf8("Parafia św. Marka"), kWizardUser.id, 1000);
  // The later checks dereference state() without testing it, so the configuration has to be loaded
  // first.
  ASSERT_TRUE(processEventsUntil([&] {
    return state() && state()->parishConfiguration && state()->parishConfiguration->id() == "p-page";
  }, 3000));
  ParishSetupStepperPage page(*container);
  page.resize(1000, 800);
  page.show();
  processEventsUntil([] { return false; }, 150);
  auto *name = page.findChild<QLineEdit *>("detailsName");
  ASSERT_TRUE(processEventsUntil([&] { return name->text() == QString::fromUtf8("Parafia św. Marka"); }, 2000));
  EXPECT_EQ(page.findChild<QPushButton *>("stepperSave")->text(), "Zapisz zmiany");
  saveWidgetRender(&page, "/tmp/parish_wizard_stepper_page.png");

  // On the details tab a blank name stops the save at the form.
  name->setText("  ");
  page.findChild<QPushButton *>("stepperSave")->click();
  // A save that must not happen gives no signal to wait for, so a fixed time is allowed for an
  // error to appear.
  processEventsUntil([] { return false; }, 200);
  EXPECT_TRUE(page.findChild<QLabel *>("detailsNameError")->isVisible());
  EXPECT_FALSE(state()->error.has_value()) << "nothing was saved";

  // On the masses tab the form is not asked: the save itself refuses the name.
  page.findChild<QTabBar *>("stepperTabs")->setCurrentIndex(1);
  name->setText("");
  page.findChild<QPushButton *>("stepperSave")->click();
  ASSERT_TRUE(processEventsUntil([&] { return state()->error.has_value(); }, 2000));
  EXPECT_EQ(*state()->error, "Nazwa parafii jest wymagana");
  // The state carries the error first; the banner gets a further round of events to follow it.
  processEventsUntil([] { return false; }, 50);
  EXPECT_TRUE(page.findChild<QLabel *>("stepperBanner")->isVisible());
  EXPECT_EQ(page.findChild<QLabel *>("stepperBanner")->text(), "Nazwa parafii jest wymagana");

  page.findChild<QTabBar *>("stepperTabs")->setCurrentIndex(0);
  name->setText(QString::fromUtf8("Parafia św. Marka Ewangelisty"));
  page.findChild<QPushButton *>("stepperSave")->click();
  // Read from the table, since the name in the field alone would not prove a save.
  ASSERT_TRUE(processEventsUntil([&] {
    const auto row = await(db()->customSelect("SELECT name FROM parish_configurations WHERE id = 'p-page'"));
    return row.row(0).value("name")->text() == QString::fromUtf8("Parafia św. Marka Ewangelisty");
  }, 4000));
}

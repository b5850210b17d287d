// The collection wizard: its field rules, the ready purposes, the campaign
// it builds and hands over, and the assistant's texts it takes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "app/fundraising/fundraising_screen_support.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "features/fundraising/data/repositories/fundraising_repository_impl.h"
#include "features/fundraising/presentation/widgets/fundraising_assistant_dialog.h"
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// A title of spaces counts as missing, while outer spaces around real text are accepted.
TEST(FundraisingWizardRules, TheTitleAndGoalMessages) {
  EXPECT_EQ(fundraisingTitleError("   "), QStringLiteral("Wpisz cel zbiórki"));
  EXPECT_EQ(fundraisingTitleError(" Dach "), std::nullopt);
  // Inner spaces are allowed as thousands separators and a dot as the decimal mark, but a comma is
  // refused. Zero, negative amounts and words share one message; a field of spaces gets the
  // message for a missing amount.
  const std::vector<std::pair<QString, std::optional<QString>>> goals{
      {"", QStringLiteral("Podaj kwotę")},           {"  ", QStringLiteral("Podaj kwotę")},
      {"35 000", std::nullopt},                      {"35000.50", std::nullopt},
      {"35000,50", QStringLiteral("Nieprawidłowa kwota")}, {"0", QStringLiteral("Nieprawidłowa kwota")},
      {"-100", QStringLiteral("Nieprawidłowa kwota")},     {"sto", QStringLiteral("Nieprawidłowa kwota")}};
  for (const auto &[goal, error] : goals) EXPECT_EQ(fundraisingGoalError(goal), error) << goal.toStdString();
  EXPECT_EQ(fundraisingGoalValue("35 000"), 35000);
}

// The label is the title's first four words plus three dots. The dots come even when nothing was
// cut, as the two-word title shows.
TEST(FundraisingWizardRules, APresetChipShowsTheFirstFourWords) {
  EXPECT_EQ(fundraisingPresetChipLabel(fundraisingPresets()[0].title), "Konserwacja i Renowacja Zabytkowego...");
  EXPECT_EQ(fundraisingPresetChipLabel("Dach kościoła"), "Dach kościoła...");
}

// Each test starts with the wizard already open over a shown window for parish p1. The campaigns
// it hands over collect in created, so a test can check both what was saved and how often.
class FundraisingWizardTest : public ::testing::Test {
 protected:
  FundraisingWizardTest() {
    // The default locale and the motion setting are global to the process, so the destructor puts
    // both back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    motion::setReduceMotion(true);
    window.resize(1000, 900);
    window.show();
    // The callback captures this and writes to created, so the route must not outlive the fixture.
    route = FundraisingWizardDialog::open(&window, "p1", [this](const FundraisingCampaign &c) { created.push_back(c); });
    wizard = qobject_cast<FundraisingWizardDialog *>(route->dialog());
  }
  // The assistant lies over the wizard and goes first. Both routes are deleted here, while the
  // window and created still exist; a route that has already deleted itself reads as null through
  // its QPointer and is skipped.
  ~FundraisingWizardTest() override {
    if (assistantRoute) delete assistantRoute.data();
    if (route) delete route.data();
    QLocale::setDefault(QLocale::c());
    motion::setReduceMotion(std::nullopt);
  }
  template <typename T>
  T *in(const char *name) {
    // Gives null for an unknown name or a wrong type, and the tests use the result unchecked, so
    // renaming a widget in the dialog means renaming it here too.
    return wizard->findChild<T *>(QLatin1String(name));
  }

  // Declared first, so it is in place before the window and the wizard are built and is destroyed
  // after them.
  VirtualTime time;
  QWidget window;
  QPointer<ModalRoute> route;
  QPointer<ModalRoute> assistantRoute;
  FundraisingWizardDialog *wizard = nullptr;
  std::vector<FundraisingCampaign> created;
};

TEST_F(FundraisingWizardTest, APresetReplacesTheTextsAndLeavesTheStyleAndSwitch) {
  in<QLineEdit>("wizardTitle")->setText("Mój tytuł");
  // Style and switch are moved before the preset is pressed; otherwise the test could not tell a
  // kept value from one the preset had set.
  in<QComboBox>("wizardStyle")->setCurrentIndex(2);
  in<QCheckBox>("wizardBlik")->setChecked(false);
  in<QPushButton>("wizardPreset2")->click();
  EXPECT_EQ(in<QLineEdit>("wizardTitle")->text(), "Modernizacja Ogrzewania i Termomodernizacja Kościoła");
  EXPECT_EQ(in<QLineEdit>("wizardGoal")->text(), "28000");
  EXPECT_TRUE(in<QPlainTextEdit>("wizardAnnouncement")->toPlainText().startsWith("Dziękujemy za wsparcie zbiórki"));
  EXPECT_EQ(in<QComboBox>("wizardStyle")->currentData().toString(), "clean_minimal");
  EXPECT_FALSE(in<QCheckBox>("wizardBlik")->isChecked());
  // Chip names count from one while the presets count from zero: wizardPreset1 carries
  // fundraisingPresets()[0].
  EXPECT_EQ(in<QPushButton>("wizardPreset1")->text(), "Konserwacja i Renowacja Zabytkowego...");
  saveWidgetRender(wizard, QStringLiteral("/tmp/campaigns-wizard.png"));
}

TEST_F(FundraisingWizardTest, SavingRefusesBadFieldsThenHandsOverTheNewCampaignOnce) {
  in<QLineEdit>("wizardTitle")->setText("   ");
  // Both fields are wrong at once, so one press must show both messages rather than stop at the
  // first.
  in<QLineEdit>("wizardGoal")->setText("35000,50");
  in<LiquidHoverExpandButton>("wizardSave")->click();
  EXPECT_TRUE(created.empty());
  EXPECT_FALSE(route->isClosing());
  EXPECT_EQ(in<QLabel>("wizardTitleError")->text(), "Wpisz cel zbiórki");
  EXPECT_EQ(in<QLabel>("wizardGoalError")->text(), "Nieprawidłowa kwota");
  // isVisibleTo asks whether the label would show if the wizard did, so the answer does not depend
  // on the state of the window.
  EXPECT_TRUE(in<QLabel>("wizardGoalError")->isVisibleTo(wizard));

  in<QLineEdit>("wizardTitle")->setText("  Nowe organy ");
  in<QLineEdit>("wizardGoal")->setText("35 000");
  in<QPlainTextEdit>("wizardAnnouncement")->setPlainText(" Bóg zapłać ");
  in<QComboBox>("wizardStyle")->setCurrentIndex(1);
  // The new id is expected to carry exactly this millisecond, so the fixture's time must not be
  // advanced between here and the save.
  const qint64 before = platform::system::nowUtc().toMSecsSinceEpoch();
  in<LiquidHoverExpandButton>("wizardSave")->click();
  // The second press comes before any event is processed, while the route is closing, and must not
  // hand over another campaign.
  in<LiquidHoverExpandButton>("wizardSave")->click();
  ASSERT_EQ(created.size(), 1u);
  const FundraisingCampaign &c = created[0];
  EXPECT_EQ(c.id, QStringLiteral("camp-%1").arg(before));
  EXPECT_TRUE(isProvisionalCampaignId(c.id));
  EXPECT_EQ(c.parishId, "p1");
  EXPECT_EQ(c.title, "Nowe organy");
  EXPECT_EQ(c.goalAmount, 35000);
  EXPECT_EQ(c.description, QString());  // empty, not absent
  EXPECT_EQ(c.announcementScript, "Bóg zapłać");
  EXPECT_EQ(c.status, CampaignStatus::active);
  EXPECT_EQ(c.visualStyle, "classic_meter");
  EXPECT_TRUE(c.enableBlik);
  EXPECT_EQ(c.currentAmount, 0);
  EXPECT_TRUE(c.milestones.isEmpty() && c.donorWallEntries.isEmpty());
  EXPECT_FALSE(c.endDate || c.publicSlug || c.paymentLink);
  EXPECT_TRUE(route->isClosing());
}

TEST_F(FundraisingWizardTest, TheAssistantTakesTheDescriptionAsPurposeAndItsTextsComeBack) {
  // The title stays empty, so the word the assistant receives as its purpose can only come from
  // the description.
  in<QPlainTextEdit>("wizardDescription")->setPlainText("organy");
  in<QLineEdit>("wizardGoal")->setText("8000");
  in<LiquidHoverExpandButton>("wizardAssistant")->click();
  auto *assistant = waitShown<FundraisingAssistantDialog>("fundraisingAssistantDialog");
  ASSERT_TRUE(assistant);
  // Kept so that the destructor can remove the assistant even when an assertion below ends the
  // test early.
  assistantRoute = ModalRoute::of(assistant);
  EXPECT_EQ(assistant->findChild<QLineEdit *>("assistantPurpose")->text(), "organy");
  EXPECT_EQ(assistant->findChild<QLineEdit *>("assistantGoal")->text(), "8000");
  assistant->compose();
  // The proposal comes after a delay on the virtual clock; advancing by exactly that delay is
  // enough, with no real waiting.
  time.advance(FundraisingAssistantDialog::kComposeDelayMs);
  ASSERT_TRUE(assistant->proposal());
  // Copied before Apply is pressed, so the comparisons below do not need the assistant dialog to
  // be still alive.
  const FundraisingProposal proposal = *assistant->proposal();
  assistant->findChild<LiquidHoverExpandButton *>("assistantApply")->click();
  EXPECT_EQ(in<QLineEdit>("wizardTitle")->text(), "Zbiórka parafialna na organy");
  EXPECT_EQ(in<QPlainTextEdit>("wizardDescription")->toPlainText(), proposal.description);
  EXPECT_EQ(in<QPlainTextEdit>("wizardAnnouncement")->toPlainText(), proposal.announcementScript);
  EXPECT_EQ(in<QLineEdit>("wizardGoal")->text(), "8000");
}

}  // namespace

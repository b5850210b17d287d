/*
 * Shows the parish switch dialog, the new parish dialog and the side menu's parish chip over a
 * real local database, and checks both what they display and what a choice changes. seed() writes
 * configurations for the signed-in user, the providers pick them up, and openDialog() returns once
 * the assigned list is there. Choices are then checked through the current parish provider.
 * Because the back end is unreachable, what appears comes from local rows.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include "support/widget_input.h"

#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/providers/supabase_provider.h"
#include "core/composition/shell_hooks.h"
#include "features/parish_setup/presentation/dialogs/parish_switch_dialog.h"
#include "features/parish_setup/presentation/widgets/liquid_parish_selector.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Yields an empty setup state at once, so the real notifier's loading and its default
// configuration stay out of the way and the parishes shown are the seeded ones.
class SwitchQuietSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

const User kSwitchUser{"user-s", "s@parafia.example", ""};

struct ParishSwitchDialogTest : ParishLogicFixture {
  void SetUp() override {
    ParishLogicFixture::SetUp();
    client_ = offlineClient(kSwitchUser.id);
    setSupabaseClient(client_);
    start(kSwitchUser, {parishSetupNotifierProvider.overrideWith([] { return std::make_shared<SwitchQuietSetup>(); })});
  }
  void TearDown() override {
    ParishLogicFixture::TearDown();
    setSupabaseClient(nullptr);
  }
  void seed(const QString &id, const QString &name, const QString &city, qint64 at) {
    insertRow(*db(), "parish_configurations",
              {{"id", id}, {"name", name}, {"short_name", name}, {"user_id", kSwitchUser.id}, {"address_city", city},
               {"created_at", at}, {"updated_at", at}});
  }
  // Waits for the provider to hold the list, then runs the event loop 100 ms more so that the
  // dialog can take it in and lay itself out.
  std::unique_ptr<ParishSwitchDialog> openDialog() {
    auto dialog = std::make_unique<ParishSwitchDialog>(*container);
    dialog->show();
    until([&] { return container->read(userAssignedParishesProvider).valueOrNull().has_value(); });
    processEventsUntil([] { return false; }, 100);
    return dialog;
  }
  void look(QWidget *w, const QString &name) { saveWidgetRender(w, QStringLiteral("/tmp/parish_") + name + QStringLiteral(".png")); }
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

TEST_F(ParishSwitchDialogTest, SeveralParishesAreSearchedAndTheChosenOneBecomesCurrent) {
  seed("p1", "Parafia Anny", "Kraków", 100);
  seed("p2", "Parafia Jana", "Gdańsk", 200);
  seed("p3", "Parafia Floriana", "Kraków", 300);
  seed("p4", "Parafia Józefa", "Łódź", 400);
  // The current parish has to be known before the dialog opens, since the first row is expected to
  // carry the active mark.
  ASSERT_TRUE(until([&] { return container->read(currentParishNotifierProvider).has_value(); }));
  auto dialog = openDialog();
  auto *list = dialog->findChild<QListWidget *>("parishSwitchList");
  auto *search = dialog->findChild<QLineEdit *>("parishSwitchSearch");
  ASSERT_TRUE(list && search);
  EXPECT_EQ(list->count(), 4);
  EXPECT_TRUE(search->isVisible()) << "four parishes bring the search field";
  EXPECT_TRUE(list->item(0)->text().contains("AKTYWNA"));
  look(dialog.get(), "switch_dialog");

  // The search ignores case and looks at the city too: KRAK finds the two parishes in Kraków,
  // though neither has it in its name. Further down, floriana matches by name and leaves p3 alone.
  TestInput::keyClicks(search, "KRAK");
  EXPECT_EQ(list->count(), 2);
  search->setText("nic takiego");
  EXPECT_EQ(list->count(), 0);
  search->setText("floriana");
  ASSERT_EQ(list->count(), 1);
  // Emitting the signal stands in for a mouse click. The new current parish and the closed dialog
  // are checked with no event loop in between, so both must happen within the click handler.
  emit list->itemClicked(list->item(0));
  EXPECT_EQ(container->read(currentParishNotifierProvider)->id(), "p3");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ParishSwitchDialogTest, OneParishIsShownWithoutAChoice) {
  seed("only", "Parafia Jedyna", "Opole", 100);
  ASSERT_TRUE(until([&] { return container->read(currentParishNotifierProvider).has_value(); }));
  auto dialog = openDialog();
  EXPECT_FALSE(dialog->findChild<QListWidget *>("parishSwitchList")->isVisible());
  auto *badge = dialog->findChild<QLabel *>("parishSwitchSingleBadge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->text(), QString::fromUtf8("GŁÓWNA PARAFIA"));
  // The seeded row has a city but no street or diocese, so the location is the city alone.
  EXPECT_EQ(dialog->findChild<QLabel *>("parishSwitchSingleLocation")->text(), "Opole");
  look(dialog.get(), "switch_single");
}

TEST_F(ParishSwitchDialogTest, NoParishSaysSo) {
  auto dialog = openDialog();
  EXPECT_EQ(dialog->findChild<QLabel *>("parishSwitchMessage")->text(), "Brak skonfigurowanej parafii");
}

// A name of blanks counts as missing and keeps the dialog open with the error shown. The second
// try is trimmed, so "  Parafia Filialna  " is stored without its outer blanks, and so is the
// e-mail. One row at the end shows that the refused try stored nothing.
TEST_F(ParishSwitchDialogTest, ANewParishNeedsANameAndIsCreatedLocallyAndSelected) {
  NewParishDialog dialog(*container);
  dialog.show();
  dialog.findChild<QLineEdit *>("newParishName")->setText("   ");
  dialog.findChild<QPushButton *>("newParishCreate")->click();
  EXPECT_TRUE(dialog.findChild<QLabel *>("newParishNameError")->isVisible());
  look(&dialog, "new_parish_dialog");

  dialog.findChild<QLineEdit *>("newParishName")->setText("  Parafia Filialna  ");
  dialog.findChild<QLineEdit *>("newParishCity")->setText("Radom");
  dialog.findChild<QLineEdit *>("newParishEmail")->setText(" filia@parafia.example ");
  dialog.findChild<QPushButton *>("newParishCreate")->click();
  // Creation goes on after the click, and the dialog hides once it is done, which makes that the
  // point to wait for.
  ASSERT_TRUE(until([&] { return !dialog.isVisible(); }));
  const auto current = container->read(currentParishNotifierProvider);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->name(), "Parafia Filialna");
  EXPECT_EQ(current->email(), "filia@parafia.example");
  EXPECT_EQ(current->pdfStylePreference(), "classic");
  EXPECT_EQ(current->modulesEnabled()->size(), 6);
  EXPECT_FALSE(current->shortName().has_value()) << "empty optional texts stay absent";
  EXPECT_EQ(current->addressCity(), "Radom");
  const auto rows = await(db()->customSelect("SELECT name, is_synced FROM parish_configurations"));
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.row(0).at(0).text(), "Parafia Filialna");
}

// Parts that are absent or blank are left out and the rest joined with a bullet: a street of one
// blank, Opole and the diocese give two parts. With no part at all the text is Polska.
TEST(ParishSwitchLocation, StreetCityDioceseOrPolska) {
  const auto base = test::configuration("x", "X");
  EXPECT_EQ(ParishSwitchDialog::formatParishLocation(base), "Polska");
  EXPECT_EQ(ParishSwitchDialog::formatParishLocation(base.copyWith(
                {.diocese = QString("Diecezja Testowa"), .addressStreet = QString(" "), .addressCity = QString("Opole")})),
            QString::fromUtf8("Opole • Diecezja Testowa"));
}

// The side menu's chip: the current parish's name, a swap once a second
// assigned parish arrives, and the same chip following the list as it changes.
TEST_F(ParishSwitchDialogTest, TheChipOffersASwapOnlyWithASecondAssignedParish) {
  // The hooks are shared by the whole process, so the empty one set here is taken out again at the
  // end of the test.
  shellHooks().showParishSwitchDialog = [](QWidget *) {};
  seed("p1", "Parafia Anny", "Kraków", 100);
  ASSERT_TRUE(until([&] { return container->read(currentParishNotifierProvider).has_value(); }));
  QWidget menu;
  menu.resize(260, 60);
  // The menu owns the chip as its Qt parent. Both go at the end of the test body, before
  // TearDown() drops the container the chip was given.
  auto *chip = new LiquidParishSelector(*container, &menu);
  chip->setGeometry(10, 10, 240, 40);
  menu.show();
  // Without this wait the check for no swap could pass merely because the list had not arrived
  // yet.
  ASSERT_TRUE(until([&] { return container->read(userAssignedParishesProvider).hasValue(); }));
  auto *trailing = chip->findChild<QLabel *>("parishChipTrailingIcon");
  ASSERT_TRUE(trailing);
  EXPECT_EQ(chip->toolTip(), "Parafia Anny");
  EXPECT_FALSE(chip->offersSwap());
  EXPECT_EQ(trailing->property("icon").toString(), "arrowDown");
  EXPECT_FALSE(chip->text().isEmpty());
  EXPECT_LT(trailing->geometry().left() + 1, chip->width());
  saveWidgetRender(&menu, QStringLiteral("/tmp/parish_chip_single.png"));

  // Nothing is invalidated here: the new row alone has to reach the assigned list and then the
  // chip that already exists.
  seed("p2", "Parafia Jana", "Gdańsk", 200);
  ASSERT_TRUE(until([&] { return chip->offersSwap(); })) << "the chip follows the assigned parishes";
  EXPECT_EQ(trailing->property("icon").toString(), "swap");
  saveWidgetRender(&menu, QStringLiteral("/tmp/parish_chip_swap.png"));
  shellHooks().showParishSwitchDialog = nullptr;
}

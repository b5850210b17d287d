// The mass schedule editor, the masses list and its management dialog,
// driven as a user would.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "core/widgets/app_dialog.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "features/masses/presentation/dialogs/masses_management_dialog.h"
#include "features/masses/presentation/pages/mass_form_page.h"
#include "features/masses/presentation/pages/masses_list_page.h"
#include "platform/state/tasks.h"
#include "schedule_screens_fixture.h"
#include "support/applied_theme.h"
#include "support/contrast.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::insertRow;
using sarvel::test::processEventsUntil;

namespace {

// The tests act on real widgets, found by object name, and then read the database to see what was
// written. A dialog runs in a detached coroutine, so opening one returns at once, and each effect
// has to be waited for with processEventsUntil before it is checked.
class ScheduleScreensTest : public sarvel::test::ScheduleScreens {
 protected:
  // The outer optional tells whether the dialog has answered at all, the inner one is the answer
  // itself. A finished save gives true and a cancel gives false, so tests wait on has_value()
  // first and only then compare the inner value.
  std::optional<std::optional<bool>> result;
  MassFormDialog *openForm(std::optional<QString> id = std::nullopt) {
    // An earlier form must be gone first, or the lookup by name below could hand back the old
    // dialog.
    EXPECT_TRUE(gone("massFormDialog"));
    // Cleared for tests that open two forms in a row: otherwise a wait on has_value() would be met
    // at once by the answer of the first form.
    result.reset();
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would live in the lambda object, a temporary that
    // is gone before the dialog answers.
    platform::state::detach([](ScheduleScreensTest *self, std::optional<QString> id) -> QCoro::Task<> {
      auto opening = MassFormDialog::open(&self->window, *self->container, id);
      const auto r = co_await opening;
      self->result = r;
    }(this, id));
    auto *form = waitFor<MassFormDialog>("massFormDialog");
    // The form loads its row asynchronously, so tests touch the fields only after that. A form
    // that did not appear is returned as null, which most callers assert on.
    if (form) processEventsUntil([&] { return !form->isLoading(); });
    return form;
  }
  // Puts a row straight into the table, without the form or its checks. It starts as synced, so an
  // is_synced of 0 found later proves that the screen wrote the row. The weekdays are raw list
  // text, 0 for Monday to 6 for Sunday, which lets a test store odd values such as [7].
  void schedule(const QString &id, const QString &time, const QString &days, bool enabled = true,
                const QString &name = QString()) {
    // An empty name is stored as a default SqlValue and not as an empty text.
    insertRow(*db, "mass_schedules",
              {{"id", id}, {"parish_id", "p1"}, {"time", time}, {"days_of_week", days},
               {"valid_from", day(2026, 1, 1)}, {"is_enabled", enabled}, {"is_synced", true},
               {"name", name.isEmpty() ? platform::sql::SqlValue() : platform::sql::SqlValue(name)}});
  }
  QStringList stored(const QString &sqlText) { return column(sqlText); }
  // Shows the dialog in a detached coroutine and returns it once it is found. No answer is
  // recorded: what the dialog does is checked through its rows and the table, and the test closes
  // it itself.
  MassesManagementDialog *openManagement() {
    platform::state::detach([](ScheduleScreensTest *self) -> QCoro::Task<> {
      auto showing = showMassesManagementDialog(&self->window, *self->container);
      co_await showing;
    }(this));
    return waitFor<MassesManagementDialog>("massesManagementDialog");
  }
};

// Save is pressed three times: with nothing filled in it asks for the time, with a time but no
// weekday it asks for a weekday, and the third time it stores the row.
TEST_F(ScheduleScreensTest, AddingChecksTimeThenWeekdaysAndStoresTheSortedList) {
  auto *form = openForm();
  ASSERT_NE(form, nullptr);
  click("massFormSave");
  EXPECT_EQ(form->errorText(), std::optional<QString>("Godzina jest wymagana"));
  // The answer is queued before the click that asks for it; the same holds for the dates further
  // down.
  times.push_back(QTime(7, 5));
  click("massFormTime");
  EXPECT_EQ(waitFor<QAbstractButton>("massFormTime")->text(), "07:05");
  click("massFormSave");
  EXPECT_EQ(form->errorText(), std::optional<QString>("Wybierz co najmniej jeden dzień tygodnia"));
  click("massFormDay4");  // Pt
  click("massFormDay0");  // Pon
  type("massFormName", "  Msza dla dzieci ");
  // The end is set to 1 May first, then the start to 1 June. The end may not lie before the start,
  // so it moves to 1 June too, which the query below sees as valid_to = valid_from.
  dates.push_back(QDate(2026, 5, 1));
  click("massFormValidTo");
  dates.push_back(QDate(2026, 6, 1));  // after the end: the end follows
  click("massFormValidFrom");
  look("mass_form_dialog.png");
  click("massFormSave");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::optional<bool>(true));
  // Friday was clicked before Monday, yet the list is stored as [0,4], and the name has lost its
  // outer blanks. The last 1 is the comparison of the two dates; a null in one of the parts would
  // make the whole text null and fail the check.
  EXPECT_EQ(stored("SELECT time || '|' || name || '|' || days_of_week || '|' || is_synced || '|' || "
                   "(valid_to = valid_from) FROM mass_schedules"),
            QStringList{"07:05|Msza dla dzieci|[0,4]|0|1"});
}

// Saving with "add next" stores the row and keeps the dialog open for another one. Cancelling
// afterwards gives false although two rows were written, so a caller cannot read false as "nothing
// changed".
TEST_F(ScheduleScreensTest, SaveAndAddNextThenCancelGivesFalseWithTwoRows) {
  openForm();
  for (int i = 0; i < 2; ++i) {
    times.push_back(QTime(8 + i, 0));
    click("massFormTime");
    click("massFormDay6");
    click("massFormSaveNext");
    // The row count is the sign that the save is over, as `result` stays empty while the dialog is
    // open.
    processEventsUntil([&] { return column("SELECT COUNT(*) FROM mass_schedules") == QStringList{QString::number(i + 1)}; });
    // The cleared fields matter for the next round: with the weekday still on, the second click on
    // it would switch it off and the save would be refused.
    EXPECT_EQ(waitFor<QAbstractButton>("massFormTime")->text(), "Wybierz godzinę *");
    EXPECT_FALSE(waitFor<QAbstractButton>("massFormDay6")->isChecked());
  }
  click("massFormCancel");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::optional<bool>(false));
  EXPECT_EQ(stored("SELECT time || days_of_week FROM mass_schedules ORDER BY time"),
            (QStringList{"08:00[6]", "09:00[6]"}));
}

// The stored list [7,-1,2,2] holds two values outside 0 to 6 and a duplicate; the form reads it as
// the three days 0, 2 and 6. Saving without touching a field writes the list back in that form.
TEST_F(ScheduleScreensTest, EditingLoadsTheReadingRuleAndMarksTheRowUnsynced) {
  schedule("s1", "18:00", "[7,-1,2,2]", true, "Wieczorna");
  // A low, known time stamp, so that the one written by the save is certain to be greater than 5.
  sql("UPDATE mass_schedules SET updated_at = 5 WHERE id = 's1'");
  auto *form = openForm(QStringLiteral("s1"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->selectedWeekdays(), (QSet<int>{0, 2, 6}));
  EXPECT_EQ(waitFor<QLineEdit>("massFormName")->text(), "Wieczorna");
  // When a row is edited there is no "add next" button, so finding nothing is the expected outcome
  // here.
  EXPECT_EQ(waitFor<QAbstractButton>("massFormSaveNext"), nullptr);
  click("massFormSave");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(stored("SELECT days_of_week || '|' || is_synced || '|' || (updated_at > 5) FROM mass_schedules"),
            QStringList{"[0,2,6]|0|1"});

  // A row that is gone loads an empty form and saving changes nothing.
  auto *empty = openForm(QStringLiteral("missing"));
  EXPECT_TRUE(empty->selectedWeekdays().isEmpty());
  times.push_back(QTime(6, 0));
  click("massFormTime");
  click("massFormDay1");
  click("massFormSave");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  // The answer is true although no row has this id: it says that the save ran through, not that a
  // row was changed. The one row counted below is still s1.
  EXPECT_EQ(*result, std::optional<bool>(true));
  EXPECT_EQ(column("SELECT COUNT(*) FROM mass_schedules"), QStringList{"1"});
}

// The container is rebuilt with an empty parish before the form is opened, because the form is
// given the container when it opens. The time and the weekday are filled in so that neither of
// their messages can appear in place of the parish one.
TEST_F(ScheduleScreensTest, WithoutAParishNothingIsWritten) {
  makeContainer(QString());
  openForm();
  times.push_back(QTime(6, 0));
  click("massFormTime");
  click("massFormDay1");
  click("massFormSave");
  EXPECT_EQ(waitFor<MassFormDialog>("massFormDialog")->errorText(), std::optional<QString>("Brak wybranej parafii"));
  EXPECT_EQ(column("SELECT COUNT(*) FROM mass_schedules"), QStringList{"0"});
  // The refused save left the dialog open, so the test has to close it.
  click("massFormCancel");
}

// Of the three rows the suspended s3 is not listed, hence the count of two. Tiles are then taken
// away through their menu actions, which are triggered directly without opening the menu.
TEST_F(ScheduleScreensTest, TheListShowsActiveRowsAndItsMenuWrites) {
  schedule("s1", "07:00", "[0,2,4]");
  schedule("s2", "18:00", "[6]");
  schedule("s3", "12:00", "[5]", false);
  auto *page = new MassesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }));
  settle();
  auto *tile = waitFor<QWidget>("massTile_s1");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(label("massTileTitle", tile), "07:00  •  pon., śr., pt.");
  EXPECT_TRUE(label("massTileSubtitle", tile).startsWith("Od 1 sty 2026"));
  look("masses_list_page.png");

  // "Wyłącz" removes the tile, the row stays, unsynced.
  tile->findChild<QAction *>("massTileDisable")->trigger();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }));
  // The two flags are joined into one text: is_enabled 0 and is_synced 0 give "00".
  EXPECT_EQ(column("SELECT is_enabled || is_synced FROM mass_schedules WHERE id = 's1'"), QStringList{"00"});
  // "Usuń" deletes at once, softly, so the deletion reaches the back end.
  waitFor<QWidget>("massTile_s2")->findChild<QAction *>("massTileDelete")->trigger();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().empty(); }));
  // "10" stands for is_deleted 1 and is_synced 0: the row is still in the table, marked as deleted
  // and waiting for the synchronisation.
  EXPECT_EQ(column("SELECT is_deleted || is_synced FROM mass_schedules WHERE id = 's2'"), QStringList{"10"});
  EXPECT_NE(waitFor<QWidget>("massesEmpty"), nullptr);
  // With a parish an empty list still lets the user add; compare the test without a parish below.
  EXPECT_TRUE(waitFor<QAbstractButton>("massesAddButton")->isEnabled());
  // The page is destroyed here, and not left to its parent window, while the container it was
  // built on still exists.
  delete page;
}

TEST_F(ScheduleScreensTest, TheListOpensTheManagementDialogWhereASwitchedOffRowComesBack) {
  schedule("s1", "07:00", "[0,2,4]");
  schedule("s3", "12:00", "[5]", false);
  auto *page = new MassesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }));
  click("massesManageButton");
  auto *dialog = waitFor<MassesManagementDialog>("massesManagementDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownRows().size() == 2; })) << "suspended rows too";
  // Each card has a switch of the same name, so the search is limited to the card of s3.
  waitFor<QCheckBox>("massCardEnabled", waitFor<QWidget>("massCard_s3"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; })) << "the list under it follows";
  // Closing may destroy the dialog. The guarded pointer then turns null, so the wait below can ask
  // about it either way; a plain pointer could be left dangling.
  QPointer<MassesManagementDialog> open(dialog);
  click("massesManagementClose");
  ASSERT_TRUE(processEventsUntil([&] { return !open || !open->isVisible(); }));
  delete page;
}

TEST_F(ScheduleScreensTest, WithoutAParishTheListWaitsAndCannotAdd) {
  makeContainer(QString());
  auto *page = new MassesListPage(*container, &window);
  page->show();
  // There is no row to wait for, so the events are run down before checking that no list was
  // built.
  settle();
  EXPECT_FALSE(waitFor<QAbstractButton>("massesAddButton")->isEnabled());
  EXPECT_EQ(page->findChild<QWidget *>("massesList"), nullptr);
  delete page;
}

// The four rows are a daily Mass, one on Sunday alone, a suspended one from Monday to Saturday,
// and one with the out-of-range day 7.
TEST_F(ScheduleScreensTest, ManagementFiltersSuspendsReactivatesAndDeletesAfterAsking) {
  schedule("a", "18:00", "[0,1,2,3,4,5,6]");
  schedule("b", "07:00", "[6]");
  schedule("c", "09:30", "[0,1,2,3,4,5]", false);
  schedule("d", "12:00", "[7]");
  auto *dialog = openManagement();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownRows().size() == 4; }));
  // Reads the shown rows anew at each call and keeps their order, so the comparisons check the
  // sorting as well as the filter.
  auto ids = [&] {
    QStringList out;
    for (const auto &r : dialog->shownRows()) out << r.id;
    return out;
  };
  EXPECT_EQ(ids(), (QStringList{"b", "c", "d", "a"}));  // ordered by time
  // The daily 18:00 is a weekday Mass that also falls on Sunday: the Sunday
  // title is for the Mass held on Sunday alone.
  EXPECT_EQ(label("massCardTitle", waitFor<QWidget>("massCard_a")), "Msza św. powszednia");
  EXPECT_NE(waitFor<QWidget>("massCard_a")->findChild<QLabel *>("massCardSundayBadge"), nullptr);
  EXPECT_EQ(label("massCardTitle", waitFor<QWidget>("massCard_b")), "Msza niedzielna");
  EXPECT_EQ(label("massCardTitle", waitFor<QWidget>("massCard_c")), "Msza św. powszednia");
  EXPECT_EQ(label("massCardDays", waitFor<QWidget>("massCard_a")), "Codziennie");
  EXPECT_EQ(label("massCardDays", waitFor<QWidget>("massCard_c")), "Dni powszednie (Pon–Sob)");
  EXPECT_EQ(label("massCardTitle", waitFor<QWidget>("massCard_d")), "Msza św. powszednia");
  look("masses_management_dialog.png");
  click("massFilterSundays");
  EXPECT_EQ(ids(), (QStringList{"b", "a"}));
  click("massFilterWeekdays");
  // The daily row passes both filters. Row d passes neither, since its day 7 counts here as no
  // weekday and no Sunday, even though its card carries the weekday title.
  EXPECT_EQ(ids(), (QStringList{"c", "a"}));

  // Reactivating the suspended row.
  waitFor<QCheckBox>("massCardEnabled", waitFor<QWidget>("massCard_c"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return column("SELECT is_enabled FROM mass_schedules WHERE id = 'c'") == QStringList{"1"}; }));
  EXPECT_EQ(column("SELECT is_synced FROM mass_schedules WHERE id = 'c'"), QStringList{"0"});

  // Deleting asks first; a cancel keeps the row.
  settle();
  click("massCardDelete", waitFor<QWidget>("massCard_a"));
  processEventsUntil([&] { return !window.findChildren<ConfirmDialogCard *>().empty(); });
  auto cards = window.findChildren<ConfirmDialogCard *>();
  ASSERT_FALSE(cards.empty());
  cards.front()->confirmButton()->click();
  ASSERT_TRUE(processEventsUntil([&] { return column("SELECT is_deleted FROM mass_schedules WHERE id = 'a'") == QStringList{"1"}; }));
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownRows().size() == 1; }));
  // The weekday filter is still on: b and d exist in the table but stay hidden, so only c is left.
  EXPECT_EQ(ids(), QStringList{"c"});
  click("massesManagementClose");
}

// Under the application's style sheet, whose buttons are white on blue, each
// filter chip stays readable, chosen or not.
TEST_F(ScheduleScreensTest, TheFilterChipsAreReadableChosenOrNot) {
  // The theme object is named so that it lives until the end of the test; a temporary would be
  // gone before the dialog is opened and drawn.
  const sarvel::test::ScopedAppTheme theme(lightTheme());
  schedule("a", "18:00", "[0,1,2,3,4,5,6]");
  auto *dialog = openManagement();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownRows().size() == 1; }));
  routesDone();
  const QImage shot = dialog->grab().toImage();
  for (const char *name : {"massFilterAll", "massFilterSundays", "massFilterWeekdays"}) {
    auto *chip = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_NE(chip, nullptr) << name;
    // The picture shows the whole dialog, so the chip's rectangle is first moved from its own
    // coordinates into those of the dialog.
    EXPECT_GT(sarvel::test::contrastInside(shot, QRect(chip->mapTo(dialog, QPoint(0, 0)), chip->size())), 3.0) << name;
  }
  look("masses_management_chips.png");
  click("massesManagementClose");
}

// The row has the single weekday 1. Clicking it switches it off and the save is refused; with day
// 3 and a new time the save goes through, and the stored name is still the one the row started
// with.
TEST_F(ScheduleScreensTest, ThePageChecksWeekdaysFirstAndNeverWritesTheName) {
  schedule("s1", "18:00", "[1]", true, "Wieczorna");
  auto *page = new MassFormPage(*container, QStringLiteral("s1"), &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return !page->isLoading(); }));
  // The hint is hidden because the row brought its time along; on the page for a new Mass below it
  // is visible.
  EXPECT_FALSE(waitFor<QLabel>("massFormPageTimeRequired")->isVisible());
  EXPECT_EQ(label("massFormPageTitle"), "Edytuj godzinę Mszy");
  click("massFormPageDay1");  // off: no weekday left
  click("massFormPageSave");
  // A page gives no dialog answer, so closedWithTrue() is how the test sees whether a save went
  // through.
  EXPECT_FALSE(page->closedWithTrue());
  click("massFormPageDay3");
  times.push_back(QTime(19, 30));
  click("massFormPagePickTime");
  look("mass_form_page.png");
  // The page has a second save button. The refusal was tried with the first one, the successful
  // save goes through this one.
  click("massFormPageBarSave");
  ASSERT_TRUE(processEventsUntil([&] { return page->closedWithTrue(); }));
  EXPECT_EQ(column("SELECT time || '|' || name || '|' || days_of_week || '|' || is_synced FROM mass_schedules"),
            QStringList{"19:30|Wieczorna|[3]|0"});
  // Removed before the next page is built, as both use the same object names.
  delete page;

  auto *adding = new MassFormPage(*container, std::nullopt, &window);
  adding->show();
  settle();
  EXPECT_TRUE(waitFor<QLabel>("massFormPageTimeRequired", adding)->isVisible());
  click("massFormPageDay0", adding);
  // A weekday is chosen, so the missing time alone stops this save. The one row counted below is
  // s1.
  click("massFormPageSave", adding);  // no time: nothing written
  EXPECT_EQ(column("SELECT COUNT(*) FROM mass_schedules"), QStringList{"1"});
  delete adding;
}

}  // namespace

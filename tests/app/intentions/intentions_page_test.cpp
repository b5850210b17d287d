// The intentions page driven as a user would, offscreen, by object name: the
// month with its generated masses and count badges, the day with its mass
// slots, adding at a free time and the refusal of a taken one, a failed save,
// series of 7 and 30, edit, paid toggle, delete with undo, CSV round trip,
// and PNGs of the page, the day view and the form.

#include "intentions_page_fixture.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include "features/intentions/notices/daily_reminders_batch_dialog.h"
#include "platform/system/time_source.h"
#include "core/error/failures.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "features/csv_import/import_export_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "l10n/generated/app_localizations.h"
#include "core/parish/current_parish_provider.h"
#include "features/intentions/presentation/providers/intention_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/intentions/presentation/state/intention_form_state.h"
#include "features/intentions/presentation/widgets/intention_day_view.h"
#include "features/intentions/presentation/widgets/intention_day_view.h"
#include "support/render_file.h"
#include "support/widget_input.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Adds nothing to the fixture; it gives these tests their own suite, beside the one further down
// that swaps the repository before set-up.
class IntentionsPage : public IntentionsPageTest {};

// Clicks the add button of the slot at the given hour and waits for the dialog. A fatal assertion
// cannot be used in a function that returns a value, so a missing button is reported and null
// comes back; callers must assert on the result before using it.
IntentionFormDialog *openAt(IntentionsPageTest &t, QWidget *dayView, const QString &time) {
  auto *add = dayView->findChild<QAbstractButton *>(QStringLiteral("massSlotAdd_") + time);
  EXPECT_NE(add, nullptr) << time.toStdString();
  if (!add) return nullptr;
  add->click();
  return t.waitForForm();
}

// The seeds behind the numbers: today holds seed-paid at 18:00 and seed-untimed without an hour,
// the other day holds only the unpaid seed-other at 08:00. Changing a seed changes the badges
// expected throughout the suite.
TEST_F(IntentionsPage, TheMonthShowsGeneratedMassesCountBadgesAndTheDaysSlots) {
  const auto state = container->read(intentionCalendarStateProvider);
  const QDate first(today().year(), today().month(), 1);
  EXPECT_EQ(int(state.masses.size()), 2 * first.daysInMonth()) << "two schedule masses every day of the month";
  EXPECT_EQ(badge(today()), "2");
  EXPECT_EQ(badge(otherDay()), "1");
  // Ten days forward or back stays inside the shown month: the 14th gives the 24th, the 15th gives
  // the 5th and the 31st the 21st. The empty badge therefore belongs to a day of this month.
  EXPECT_TRUE(badge(today().addDays(today().day() < 15 ? 10 : -10)).isEmpty()) << "a day without intentions has no badge";

  // The schedule's hours arrive after the page is up. The day view is looked up again on each pass
  // and checked for null, so no pointer to an earlier view is kept across events.
  ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("dayViewScheduleTimes"); }))
      << "the schedule's times of the day";
  QWidget *day = dayView();
  ASSERT_NE(day, nullptr);
  // The card is searched inside the slot and not in the whole day, which proves it was matched to
  // the 18:00 mass.
  auto *evening = in<QWidget>(day, "massSlot_18:00");
  ASSERT_NE(evening, nullptr);
  EXPECT_NE(evening->findChild<QWidget *>("intentionCard_seed-paid"), nullptr);
  auto *morning = in<QWidget>(day, "massSlot_08:00");
  EXPECT_EQ(in<QLabel>(morning, "massSlotEmpty")->text(), QStringLiteral("Brak intencji dla tej mszy."));
  EXPECT_NE(in<QWidget>(day, "dayViewUnmatchedHeading"), nullptr) << "an intention without a time matches no mass";
  EXPECT_NE(day->findChild<QWidget *>("intentionCard_seed-untimed"), nullptr);
  auto *order = in<QWidget>(day, "intentionCard_seed-paid")->findChild<QLabel *>("intentionOrderLine");
  // The card prints the amount with two decimals and the currency, whereas the edit form shows the
  // same value as plain 100.
  EXPECT_EQ(order->text(), QStringLiteral("Zamówiona przez: Rodzina · 100.00 PLN"));

  // The unpaid filter counts only unpaid intentions; the search looks into the time too.
  choosePaidFilter("paidFilterUnpaid");
  // Of today's two intentions seed-paid is filtered out and seed-untimed stays, so 2 becomes 1.
  EXPECT_EQ(badge(today()), "1");
  choosePaidFilter("paidFilterAll");
  // The filter is back on all first, so the counts below come from the text alone. Only seed-paid
  // is at 18:00: today keeps 1 and the other day, whose intention is at 08:00, loses its badge.
  typeText(in<QLineEdit>(page, "intentionsSearchField"), "18:00");
  settleEvents();
  EXPECT_EQ(badge(today()), "1");
  EXPECT_TRUE(badge(otherDay()).isEmpty());
  // The text has to go before the next step, because it would hide the 08:00 card that is waited
  // for there.
  in<QAbstractButton>(page, "liquidSearchClear")->click();
  settleEvents();

  // Another day: its slots, and the grid follows the selection.
  in<QAbstractButton>(page, QStringLiteral("calendarDay_") + otherDay().toString(Qt::ISODate))->click();
  // Both days have an 08:00 slot, so the slot alone could still be the old day's. The seed-other
  // card inside it shows that the view has really moved to the other day.
  ASSERT_TRUE(processEventsUntil([&] {
    return container->read(intentionCalendarStateProvider).selectedDay.date() == otherDay() && dayView() &&
           dayView()->findChild<QWidget *>("massSlot_08:00") &&
           dayView()->findChild<QWidget *>("massSlot_08:00")->findChild<QWidget *>("intentionCard_seed-other");
  }));
}

TEST_F(IntentionsPage, TheMonthNavigationLoadsAnotherMonthAndComesBack) {
  const QString shown = page->monthTitle();
  in<QAbstractButton>(page, "intentionsNextMonth")->click();
  ASSERT_TRUE(processEventsUntil([&] {
    const auto s = container->read(intentionCalendarStateProvider);
    // Being loaded is also true of the old month before the click takes effect, so the month is
    // compared as well. From December the expected month is 1; from 31 January addMonths gives the
    // end of February, still month 2.
    return s.isLoaded() && s.focusedDay.date().month() == today().addMonths(1).month();
  }));
  EXPECT_NE(page->monthTitle(), shown);
  EXPECT_EQ(container->read(intentionCalendarStateProvider).selectedDay.date().day(), 1) << "the first day is selected";
  // The badge has to be gone here for the wait after the today button to mean anything: its return
  // to 2 then shows the month was brought back.
  EXPECT_TRUE(badge(today()).isEmpty());
  in<QAbstractButton>(page, "intentionsToday")->click();
  ASSERT_TRUE(processEventsUntil([&] { return badge(today()) == "2"; }));
  EXPECT_EQ(page->monthTitle(), shown);
}

// The two halves depend on each other: the intention saved at 08:00 first is what makes both hours
// taken when the second form opens at 18:00.
TEST_F(IntentionsPage, AddAtAFreeTimeStoresItAndATakenTimeIsRefused) {
  auto *form = openAt(*this, dayView(), "08:00");
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->saveButton()->isEnabled()) << "description and orderer are required";
  auto *banner = in<QWidget>(form, "collisionBanner");
  // The collision check answers later than the dialog opens, so the banner is kept and its title
  // label awaited inside it.
  ASSERT_TRUE(processEventsUntil([&] { return banner->findChild<QLabel *>("collisionTitle") != nullptr; }));
  EXPECT_EQ(banner->findChild<QLabel *>("collisionTitle")->text(),
            QStringLiteral("✔ Termin wolny — zgodny z porządkiem nabożeństw parafii."));
  auto *times = in<QComboBox>(form, "massTimeField");
  EXPECT_EQ(times->currentText(), "08:00");
  // The list marks a taken hour only in the item's text; its data stays the bare hour, which is
  // why other tests look hours up with findData.
  EXPECT_EQ(times->itemText(1), QStringLiteral("18:00 (zajęta)"));
  fill(form, QStringLiteral("Za śp. Stanisława"), QStringLiteral("Żona"));
  // Typed with a decimal comma; the row read back after the save holds 50.5.
  typeText(in<QLineEdit>(form, "amountField"), "50,5");
  ASSERT_TRUE(form->saveButton()->isEnabled());
  // A view of the day's taken hours held open reads the day again after the save.
  const QDateTime day = container->read(intentionFormStateNotifierProvider).intentionDate;
  // Returns nullopt while the provider has no data, which keeps "not read yet" apart from "read,
  // and 08:00 is not in it".
  const auto takenHours = [&] {
    const auto v = container->read(occupiedMassTimesForDateProvider(day));
    return v.isData() ? std::optional<QSet<QString>>(v.requireValue()) : std::nullopt;
  };
  // The callback does nothing; the subscription itself is the point, and it has to last until the
  // cancel after the second read.
  auto held = container->listen(occupiedMassTimesForDateProvider(day), [](const auto &, const auto &) {});
  ASSERT_TRUE(processEventsUntil([&] { return takenHours().has_value(); }));
  // Checked before the save, so that finding 08:00 afterwards can only come from a new read.
  EXPECT_FALSE(takenHours()->contains("08:00"));
  form->saveButton()->click();
  ASSERT_TRUE(formClosed());
  ASSERT_TRUE(processEventsUntil([&] { return takenHours() && takenHours()->contains("08:00"); }));
  held.cancel();
  // In SQLite joining with a NULL gives NULL, so this one string also proves that none of the four
  // columns was left NULL.
  EXPECT_EQ(column("SELECT description || '|' || ordered_by || '|' || amount || '|' || time FROM intentions WHERE "
                   "description LIKE 'Za śp. Stan%'"),
            QStringList{QStringLiteral("Za śp. Stanisława|Żona|50.5|08:00")});
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Intencja została zapisana."));
  ASSERT_TRUE(processEventsUntil([&] {
    auto *slot = dayView() ? dayView()->findChild<QWidget *>("massSlot_08:00") : nullptr;
    // The new intention's id is generated, so the card is found by its name's prefix. Exactly one
    // card means it was neither missed nor shown twice.
    return slot && slot->findChildren<QWidget *>(QRegularExpression("^intentionCard_")).size() == 1;
  }));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), std::optional<QString>(QStringLiteral("Dodano intencję")));

  // 18:00 is taken by another intention: the banner says so and the save is refused.
  auto *second = openAt(*this, dayView(), "18:00");
  ASSERT_NE(second, nullptr);
  // Waiting for the collision result first makes the banner's text below the final one and not
  // that of a check still running.
  ASSERT_TRUE(processEventsUntil([&] { return second->lastCollision().hasCollision; }));
  EXPECT_EQ(in<QLabel>(second, "collisionText")->text(),
            QStringLiteral("Na 18:00 przyjęto już intencję: \"Za śp. Jana Kowalskiego\". Możesz zapisać intencję jako "
                           "zbiorczą lub wybrać inną godzinę."));
  EXPECT_EQ(second->findChild<QWidget *>("freeTime_08:00"), nullptr) << "08:00 is taken now too";
  fill(second, QStringLiteral("Za parafian"), QStringLiteral("Rada"));
  // A collision does not disable the save button; the refusal comes from the save itself and
  // appears as the form's error.
  second->saveButton()->click();
  ASSERT_TRUE(processEventsUntil([&] { return in<QLabel>(second, "formError")->isVisible(); }));
  EXPECT_EQ(in<QLabel>(second, "formError")->text(), QStringLiteral("Exception: Na wybraną godzinę istnieje już intencja."));
  // The error text alone would not prove that nothing was written, so the table is counted too.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE description = 'Za parafian'"), QStringList{"0"});
  // A refused save leaves the dialog open, so it has to be closed by hand before the history is
  // tested.
  second->cancelButton()->click();
  ASSERT_TRUE(formClosed());

  // Undo removes the new one softly; redo brings it back under its id.
  const QString id = column("SELECT id FROM intentions WHERE ordered_by = 'Żona'").value(0);
  // Undo and redo are awaited, so each query runs only after the command has finished.
  await(container->notifier(commandHistoryProvider).undo());
  EXPECT_EQ(column("SELECT is_deleted FROM intentions WHERE id = ?", {id}), QStringList{"1"});
  await(container->notifier(commandHistoryProvider).redo());
  EXPECT_EQ(column("SELECT is_deleted FROM intentions WHERE id = ?", {id}), QStringList{"0"});
}

// The repository's answer decides: a failed add records nothing and keeps the dialog open.
class RefusingRepository : public IntentionRepositoryImpl {
 public:
  using IntentionRepositoryImpl::IntentionRepositoryImpl;
  // Starts refusing. The fixture switches it off while the seeds are stored and on again
  // afterwards.
  bool refuse = true;
  // Refuses before the base class is reached, so a refused intention never touches the table. The
  // parameter is taken by value, which lets the coroutine own it while suspended; with the flag
  // off the real repository does the work.
  QCoro::Task<Result<Unit>> addIntention(Intention intention) override {
    if (refuse) co_return DatabaseFailure(QStringLiteral("Failed to add intention: disk full"));
    auto adding = IntentionRepositoryImpl::addIntention(std::move(intention));
    co_return co_await adding;
  }
  // Same pattern for deletion. The page puts its own prefix before this message, so the tests
  // expect both parts together.
  QCoro::Task<Result<Unit>> deleteIntention(QString id) override {
    if (refuse) co_return DatabaseFailure(QStringLiteral("Failed to delete intention: disk full"));
    auto deleting = IntentionRepositoryImpl::deleteIntention(std::move(id));
    co_return co_await deleting;
  }
  // The message differs from the one for a single add, so the test can tell which of the two calls
  // failed although both end in the same error label.
  QCoro::Task<Result<Unit>> createCustomSeries(IntentionList intentions) override {
    if (refuse) co_return DatabaseFailure(QStringLiteral("Błąd tworzenia serii intencji: disk full"));
    auto adding = IntentionRepositoryImpl::createCustomSeries(std::move(intentions));
    co_return co_await adding;
  }
};

// Runs the page on a repository that fails on demand. The database underneath is real, so the
// tests can also check that a refusal left the rows unchanged.
class IntentionsPageFailingSave : public IntentionsPageTest {
 protected:
  // The repository is replaced before the base set-up runs, so whatever that set-up builds from it
  // gets the refusing one. The override of seed also dereferences this pointer and would crash if
  // it were still null.
  void SetUp() override {
    refusing = std::make_shared<RefusingRepository>(db, remote);
    repository = refusing;
    IntentionsPageTest::SetUp();
  }
  // The seeds must be stored although the tests want refusals, so the flag is lifted for the base
  // seeding only. Without the last line every later save would succeed.
  void seed() override {
    refusing->refuse = false;
    IntentionsPageTest::seed();
    refusing->refuse = true;
  }
  // Points to the same object as the fixture's repository, but with the derived type, so the flag
  // can be reached.
  std::shared_ptr<RefusingRepository> refusing;
};

TEST_F(IntentionsPageFailingSave, AFailedSaveShowsItsErrorKeepsTheDialogAndRecordsNoCommand) {
  auto *form = openAt(*this, dayView(), "08:00");
  ASSERT_NE(form, nullptr);
  fill(form, QStringLiteral("Za parafian"), QStringLiteral("Rada"));
  // The single add is saved without a question; the series further down needs a confirmation
  // first.
  form->saveButton()->click();
  ASSERT_TRUE(processEventsUntil([&] { return in<QLabel>(form, "formError")->isVisible(); }));
  EXPECT_EQ(in<QLabel>(form, "formError")->text(), QStringLiteral("Failed to add intention: disk full"));
  // The command must not be recorded when its work failed, or undo would offer to take back an
  // intention that was never stored.
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());
  EXPECT_FALSE(container->read(lastSavedIntentionIdProvider).has_value());
  EXPECT_TRUE(form->saveButton()->isEnabled()) << "the user can try again";

  // A failed series keeps the dialog open with its error too.
  in<QAbstractButton>(form, "seriesSupplicatory")->click();
  form->saveButton()->click();
  confirm();
  // Waits for the text and not for visibility, because the label is already visible with the first
  // failure's message.
  ASSERT_TRUE(processEventsUntil([&] {
    return in<QLabel>(form, "formError")->text() == QStringLiteral("Błąd tworzenia serii intencji: disk full");
  }));
  EXPECT_NE(window.findChild<IntentionFormDialog *>("intentionFormDialog"), nullptr);
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());

  // A deletion the repository refused is reported as such, with no undo entry.
  in<QAbstractButton>(dayView(), "intentionDelete_seed-paid")->click();
  // Only the end of the question is compared: description, date and hour, with the date written
  // like 05.03.2026. The wording before it is free to change.
  EXPECT_TRUE(waitFor<QLabel>(QStringLiteral("confirmDialogBody"))->text().endsWith(
      QStringLiteral("„Za śp. Jana Kowalskiego” (") + today().toString(QStringLiteral("dd.MM.yyyy")) +
      QStringLiteral(", 18:00)")))
      << "the question names the intention";
  confirm();
  ASSERT_TRUE(processEventsUntil([&] { return page->feedbackLine().startsWith(QStringLiteral("Błąd usuwania: ")); }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Błąd usuwania: Failed to delete intention: disk full"));
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());
  EXPECT_EQ(column("SELECT is_deleted FROM intentions WHERE id = 'seed-paid'"), QStringList{"0"});

  // Refused after a swipe to the left: said the same way, and the card comes back.
  closeDialogs();
  auto *card = dayView()->findChild<IntentionCard *>(QStringLiteral("intentionCard_seed-untimed"));
  ASSERT_NE(card, nullptr);
  // The drag runs from the card's middle to two pixels from its left edge, so its length follows
  // the width: a card 300 wide is pulled 148 pixels.
  const QPoint from(card->width() / 2, card->height() / 2), to(2, card->height() / 2);
  TestInput::mousePress(card, Qt::LeftButton, Qt::NoModifier, from);
  TestInput::mouseMove(card, to);
  TestInput::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, to);
  // A negative offset means the card is pulled to the left. It stays there until the question is
  // answered and the deletion has ended.
  EXPECT_LT(card->swipeOffset(), 0) << "held aside while the question is open";
  confirm();
  // The repository's refusal arrives after the confirmation, so the card's return to offset 0 is
  // awaited.
  ASSERT_TRUE(processEventsUntil([&] { return card->swipeOffset() == 0; }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Błąd usuwania: Failed to delete intention: disk full"));
  EXPECT_EQ(column("SELECT is_deleted FROM intentions WHERE id = 'seed-untimed'"), QStringList{"0"});
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());
}

TEST_F(IntentionsPage, SeriesOfSevenAndThirtyWithTheirNumberedTexts) {
  auto *form = openAt(*this, dayView(), "08:00");
  ASSERT_NE(form, nullptr);
  fill(form, QStringLiteral("Za śp. Jana"), QStringLiteral("Syn"));
  in<QAbstractButton>(form, "seriesSupplicatory")->click();
  in<QAbstractButton>(form, "frequencyWeekly")->click();
  const QDate start = today();
  // Builds the text expected for n masses, step days apart. The last one falls step times n minus
  // 1 days after the first: 7 weekly masses from 1 June end 42 days later on 13 July, 30 daily
  // ones end 29 days later on 30 June.
  const auto summary = [&](int n, int step) {
    // The first arg fills %1; the one with two strings then fills %2 and %3 in a single pass. The
    // last arg belongs only to the second literal, which numbers its places from %1 again.
    return QStringLiteral("Harmonogram %1 Mszy: od %2 do %3")
               .arg(n)
               .arg(start.toString("dd.MM.yyyy"), start.addDays(qint64(step) * (n - 1)).toString("dd.MM.yyyy")) +
           QStringLiteral("\nKwota ofiary to ofiara za cały cykl: dzieli się ją na %1 Mszy.").arg(n);
  };
  EXPECT_EQ(in<QLabel>(form, "seriesSummary")->text(), summary(7, 7));
  form->saveButton()->click();
  confirm();
  ASSERT_TRUE(formClosed());
  // The pattern leaves the running number open and fixes the total, so it counts all parts of this
  // series and no other intention.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE description LIKE 'Za śp. Jana (%/7 Msza Suplikacyjna)'"),
            QStringList{"7"});
  // Ordered by date, the earliest mass must carry number 1, so the numbering follows the calendar.
  EXPECT_EQ(column("SELECT description FROM intentions WHERE description LIKE 'Za śp. Jana (%' ORDER BY intention_date LIMIT 1"),
            QStringList{QStringLiteral("Za śp. Jana (1/7 Msza Suplikacyjna)")});
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo()) << "a series is not a command";

  // Opened at the hour the first series has just booked for today. A single add would be refused
  // there; the 30 distinct days counted below show that the series is stored all the same.
  auto *gregorian = openAt(*this, dayView(), "08:00");
  ASSERT_NE(gregorian, nullptr);
  fill(gregorian, QStringLiteral("Za śp. Annę"), QStringLiteral("Mąż"));
  in<QAbstractButton>(gregorian, "seriesGregorian")->click();
  EXPECT_EQ(in<QLabel>(gregorian, "seriesSummary")->text(), summary(30, 1));
  EXPECT_TRUE(in<QWidget>(gregorian, "gregorianWizardButton")->isVisible());
  in<QAbstractButton>(gregorian, "gregorianWizardButton")->click();
  EXPECT_EQ(gregorian->lastServiceRequest(), "gregorianWizard");
  // The button opens the Gregorian wizard; closed, the form goes on.
  auto *wizardClose = waitFor<QAbstractButton>(QStringLiteral("gregorianClose"));
  ASSERT_NE(wizardClose, nullptr);
  wizardClose->click();
  // Waits until the wizard object is deleted and not merely hidden, so the form is used again only
  // once the wizard is gone.
  ASSERT_TRUE(processDeletionsUntil([&] {
    return window.findChild<QWidget *>(QStringLiteral("gregorianWizardDialog")) == nullptr;
  }));
  // The offering typed is the whole series': every total counts it once.
  typeText(in<QLineEdit>(gregorian, "amountField"), QStringLiteral("3000"));
  gregorian->saveButton()->click();
  confirm();
  ASSERT_TRUE(formClosed());
  // Counting distinct local days also catches two masses of the series falling on one day, which a
  // plain row count of 30 would miss.
  EXPECT_EQ(column("SELECT COUNT(DISTINCT date(intention_date, 'unixepoch', 'localtime')) FROM intentions WHERE "
                   "description LIKE 'Za śp. Annę (%/30 Msza Gregoriańska)'"),
            QStringList{"30"});
  EXPECT_EQ(column("SELECT printf('%.2f|%.2f|%d', SUM(amount), MAX(amount), COUNT(DISTINCT amount)) FROM intentions "
                   "WHERE description LIKE 'Za śp. Annę (%/30 Msza Gregoriańska)'"),
            QStringList{QStringLiteral("3000.00|100.00|1")});
}

// A series the wizard saved is booked: the form it came from closes with it.
TEST_F(IntentionsPage, AGregorianSeriesSavedInTheWizardClosesTheForm) {
  auto *form = openAt(*this, dayView(), "08:00");
  ASSERT_NE(form, nullptr);
  // The form's description and orderer stay empty here: the wizard asks for its own names and
  // saves the series itself.
  in<QAbstractButton>(form, "seriesGregorian")->click();
  in<QAbstractButton>(form, "gregorianWizardButton")->click();
  ASSERT_NE(waitFor<QWidget>(QStringLiteral("gregorianWizardDialog")), nullptr);
  typeText(waitFor<QLineEdit>(QStringLiteral("gregorianDeceased")), QStringLiteral("Jan Kowalski"));
  typeText(waitFor<QLineEdit>(QStringLiteral("gregorianOrderedBy")), QStringLiteral("Żona"));
  // One button serves both steps: the first click generates the days, the second saves the series.
  // The pointer therefore stays in use across the step change.
  auto *forward = waitFor<QAbstractButton>(QStringLiteral("gregorianForward"));
  forward->click();  // "Generuj 30 dni"
  ASSERT_TRUE(processEventsUntil([&] { return waitFor<QWidget>(QStringLiteral("gregorianDays")) != nullptr; }));
  // Clicking a disabled button does nothing in Qt, so the second click has to wait until the
  // button is enabled again.
  ASSERT_TRUE(processEventsUntil([&] { return forward->isEnabled() && forward->isVisible(); }));
  forward->click();  // "Zapisz serię"
  ASSERT_TRUE(processEventsUntil([&] { return waitFor<QAbstractButton>(QStringLiteral("gregorianNewSeries")) &&
                                              waitFor<QAbstractButton>(QStringLiteral("gregorianNewSeries"))->isVisible(); }));
  EXPECT_NE(window.findChild<IntentionFormDialog *>(QStringLiteral("intentionFormDialog")), nullptr)
      << "the form waits for the wizard to close";
  // Only the wizard is closed here. The form must then go by itself, since nothing in this test
  // cancels it.
  waitFor<QAbstractButton>(QStringLiteral("gregorianClose"))->click();
  ASSERT_TRUE(formClosed());
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE notes LIKE 'Seria gregoria%'"), QStringList{"30"});
}

TEST_F(IntentionsPage, TheRemindersButtonOpensTomorrowsReminders) {
  auto *button = waitFor<QAbstractButton>(QStringLiteral("intentionsRemindersButton"));
  ASSERT_NE(button, nullptr);
  button->click();
  auto *dialog = qobject_cast<DailyRemindersBatchDialog *>(waitFor<QWidget>(QStringLiteral("dailyRemindersBatchDialog")));
  ASSERT_NE(dialog, nullptr);
  // The current time is converted to local time before the date is taken; near midnight the UTC
  // date can differ from the local one, and tomorrow would be off by a day.
  EXPECT_EQ(dialog->selectedDate().date(), platform::system::nowUtc().toLocalTime().date().addDays(1));
}

TEST_F(IntentionsPage, EditPaidToggleAndDeleteWithUndo) {
  auto *card = in<QWidget>(dayView(), "intentionCard_seed-paid");
  in<QAbstractButton>(card, "intentionEdit_seed-paid")->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isEditMode());
  EXPECT_EQ(in<QLineEdit>(form, "amountField")->text(), "100");
  // The edited intention itself occupies 18:00. The plain text, without the taken mark, shows that
  // the check leaves it out of its own collisions.
  EXPECT_EQ(in<QComboBox>(form, "massTimeField")->currentText(), "18:00") << "its own time is choosable";
  fill(form, QStringLiteral("Za śp. Jana Kowalskiego w rocznicę"), QStringLiteral("Córka"));
  form->saveButton()->click();
  ASSERT_TRUE(formClosed());
  EXPECT_EQ(column("SELECT description || '|' || ordered_by || '|' || time FROM intentions WHERE id = 'seed-paid'"),
            QStringList{QStringLiteral("Za śp. Jana Kowalskiego w rocznicę|Córka|18:00")});

  // The cards can be rebuilt after a change, so the button is waited for and looked up again in
  // the current view before each action.
  ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("intentionPaid_seed-paid"); }));
  in<QAbstractButton>(dayView(), "intentionPaid_seed-paid")->click();
  // The stored value and the message are awaited separately, because either could become visible
  // before the other.
  ASSERT_TRUE(processEventsUntil([&] { return column("SELECT is_paid FROM intentions WHERE id = 'seed-paid'") == QStringList{"0"}; }));
  ASSERT_TRUE(processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Stypendium oznaczone jako NIEOPŁACONE."); }));

  ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("intentionDelete_seed-paid"); }));
  in<QAbstractButton>(dayView(), "intentionDelete_seed-paid")->click();
  confirm();
  ASSERT_TRUE(processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Intencja usunięta."); }));
  // The row stays with is_deleted set to 1. The coalesce is needed because deleted_at is NULL
  // here, and joining with NULL would blank the whole string.
  EXPECT_EQ(column("SELECT is_deleted || '|' || coalesce(deleted_at, 'null') FROM intentions WHERE id = 'seed-paid'"),
            QStringList{"1|null"});
  ASSERT_TRUE(processEventsUntil([&] { return badge(today()) == "1"; }));
  await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(processEventsUntil([&] { return badge(today()) == "2"; }));
  // Undo brings back the row as it was when deleted, with the edited description, not the text it
  // was seeded with.
  EXPECT_EQ(column("SELECT is_deleted || '|' || description FROM intentions WHERE id = 'seed-paid'"),
            QStringList{QStringLiteral("0|Za śp. Jana Kowalskiego w rocznicę")});
}

// A form opened without an hour at the laptop's size: choosing one moves no
// field (the banner's room is there from the start), and the taken hour is
// refused with its reason while the field keeps the hour it had.
TEST_F(IntentionsPage, ChoosingAnHourMovesNothingAndATakenHourIsRefusedWithItsReason) {
  // The page is given the window's new size directly and events are settled, so the positions
  // measured later belong to the final layout.
  window.resize(1366, 768);
  page->resize(window.size());
  settleEvents();
  // The coroutine waits until the dialog is closed, so it is started detached and the test goes on
  // to drive the form. The input lives in the coroutine's frame for that whole time.
  platform::state::detach([this]() -> QCoro::Task<> {
    IntentionFormDialog::Input input;
    input.selectedDay = QDateTime(today(), QTime(0, 0), Qt::LocalTime);
    auto showing = IntentionFormDialog::show(page, *container, input);
    co_await showing;
  });
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  auto *times = in<QComboBox>(form, "massTimeField");
  auto *description = in<QLineEdit>(form, "descriptionField");
  // The hours are loaded after the form opens; findData returns -1 until the hour is in the list.
  ASSERT_TRUE(processEventsUntil([&] { return times->findData(QStringLiteral("08:00")) >= 0; }));
  settleEvents();
  // Measured in window coordinates, so a shift of any container around the field counts as well as
  // one of the field itself.
  const QPoint before = description->mapTo(&window, QPoint(0, 0));
  const int evening = times->findData(QStringLiteral("18:00"));
  ASSERT_GE(evening, 0);
  EXPECT_EQ(times->itemText(evening), QStringLiteral("18:00 (zajęta)"));
  auto *banner = in<QWidget>(form, "collisionBanner");
  // Used twice, before and after a free hour was chosen, against the same starting position. An
  // ASSERT in a lambda leaves only the lambda, so a failure here does not stop the test.
  const auto chooseTaken = [&] {
    times->setCurrentIndex(evening);
    // Setting the index in code does not send activated, which Qt sends for a user's choice. It is
    // emitted by hand so that the form treats this as a pick.
    emit times->activated(evening);
    settleEvents();
    auto *refusal = banner->findChild<QLabel *>("massTimeRefusal");
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_TRUE(refusal->text().startsWith(QStringLiteral("Godzina 18:00 ma już intencję"))) << refusal->text().toStdString();
    EXPECT_EQ(description->mapTo(&window, QPoint(0, 0)), before) << "the refusal moves no field";
  };
  // The taken hour as the first choice: refused, nothing chosen, nothing moved.
  chooseTaken();
  // The form's state is checked, not only the widget: a refused hour must not reach what would be
  // saved.
  EXPECT_EQ(container->read(intentionFormStateNotifierProvider).massTime, "");

  const int morning = times->findData(QStringLiteral("08:00"));
  times->setCurrentIndex(morning);
  emit times->activated(morning);
  // A free hour goes through the collision check, so its title is awaited before the refusal is
  // expected to be gone.
  ASSERT_TRUE(processEventsUntil([&] { return banner->findChild<QLabel *>("collisionTitle") != nullptr; }));
  settleEvents();
  EXPECT_EQ(banner->findChild<QLabel *>("massTimeRefusal"), nullptr) << "a free hour replaces the refusal";
  EXPECT_EQ(description->mapTo(&window, QPoint(0, 0)), before) << "the fields stay under the pointer";

  // Then the taken one again: the field keeps the free hour.
  chooseTaken();
  // This time the form already had an hour. The refusal puts both the state and the combo box back
  // to 08:00 instead of clearing them.
  EXPECT_EQ(container->read(intentionFormStateNotifierProvider).massTime, "08:00");
  EXPECT_EQ(times->currentText(), "08:00");
  TestInput::keyClicks(description, QStringLiteral("Za Jana"));
  EXPECT_EQ(description->text(), QStringLiteral("Za Jana")) << "typing lands where it was aimed";
  settleEvents();
  // Looked up again after the typing, since the banner may have replaced its label in the
  // meantime.
  auto *kept = banner->findChild<QLabel *>("massTimeRefusal");
  ASSERT_NE(kept, nullptr) << "the reason stays while the description is typed";
  EXPECT_TRUE(kept->isVisible());
  // A label can count as visible and still be squeezed to no height by the layout, so the height
  // is checked on its own.
  EXPECT_GT(kept->height(), 0) << kept->geometry().height() << " " << banner->geometry().height();
  // Makes the folder for the picture; mkpath also succeeds when it is already there.
  QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/png"));
  EXPECT_TRUE(saveWidgetRender(&window, QCoreApplication::applicationDirPath() + QStringLiteral("/png/intention_taken_hour_1366x768.png")));
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());
}

TEST_F(IntentionsPage, AnEditIsComparedWithTheDayItKeeps) {
  // The form's date moved to another day (as dictation does) must not decide
  // the collision: the edit stays on its own day, where 08:00 is free.
  in<QAbstractButton>(in<QWidget>(dayView(), "intentionCard_seed-paid"), "intentionEdit_seed-paid")->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  auto &state = container->notifier(intentionFormStateNotifierProvider);
  // If the collision were checked on the form's moved date, 08:00 would be taken by seed-other and
  // the save refused. The intention's own day has only 18:00 taken.
  state.updateDate(QDateTime(otherDay(), QTime(0, 0), Qt::LocalTime));  // seed-other holds 08:00 there
  auto *times = in<QComboBox>(form, "massTimeField");
  ASSERT_TRUE(processEventsUntil([&] { return times->findData(QStringLiteral("08:00")) >= 0; }));
  const int morning = times->findData(QStringLiteral("08:00"));
  ASSERT_GE(morning, 0);
  times->setCurrentIndex(morning);
  emit times->activated(morning);
  form->saveButton()->click();
  // GoogleTest evaluates the streamed part only when the assertion fails. That matters here: the
  // form is still open then, while after a success the pointer may no longer be valid.
  ASSERT_TRUE(formClosed()) << in<QLabel>(form, "formError")->text().toStdString();
  EXPECT_EQ(column("SELECT time FROM intentions WHERE id = 'seed-paid'"), QStringList{"08:00"});
  // The date is stored as seconds since the epoch, so it is converted to local time before its day
  // is compared. Local midnight in Polish summer time is 22:00 UTC of the day before, and without
  // the conversion the day would be one too early.
  EXPECT_EQ(column("SELECT date(intention_date, 'unixepoch', 'localtime') FROM intentions WHERE id = 'seed-paid'"),
            QStringList{today().toString(Qt::ISODate)});
}

TEST_F(IntentionsPage, CsvExportAndImportRoundTripWithUndo) {
  // The header's import and export menu is the register lists' shared one.
  auto *io = qobject_cast<ImportExportMenuButton *>(in<QWidget>(page, "intentionsDataMenuButton"));
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(io->text(), QStringLiteral("Import"));
  EXPECT_EQ(io->toolTip(), QStringLiteral("Wczytaj ze zdjęcia lub pliku"));
  // Opens the menu anew for each choice and checks its full order first; the empty keys are the
  // separators. The list stands in parentheses because the macro would otherwise split it at its
  // commas.
  const auto choose = [&](const char *key) {
    RecordsMenuPopup *menu = io->openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->layoutKeys(), (QStringList{"scan_ocr", "", "import_csv", "export_csv", "", "download_template"}));
    menu->choose(QString::fromLatin1(key));
  };
  // The path has to be set before the choice, because it is the answer the file dialog gives when
  // the action asks for one.
  dialogs.savePath = files.path() + QStringLiteral("/szablon.csv");
  choose("download_template");
  ASSERT_TRUE(processEventsUntil([&] { return QFile::exists(dialogs.savePath); }));

  dialogs.savePath = files.path() + QStringLiteral("/intencje.csv");
  choose("export_csv");
  // Waits for the message naming the file and not just for the file to exist, so the contents are
  // read after the export has reported its end.
  ASSERT_TRUE(processEventsUntil([&] { return page->feedbackLine().contains(dialogs.savePath); }));
  QFile file(dialogs.savePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("Za śp. Jana Kowalskiego")));
  EXPECT_TRUE(page->feedbackLine().contains(dialogs.savePath)) << page->feedbackLine().toStdString();

  // Gone from the book, then imported back with their ids.
  sql("UPDATE intentions SET is_deleted = 1");
  // The rows are removed outright, so the import has to insert them from the file; it cannot
  // succeed by clearing a deletion mark.
  sql("DELETE FROM intentions");
  // The empty badge is awaited first. Otherwise the wait for 2 after the import could be met by
  // the display from before the deletion.
  ASSERT_TRUE(processEventsUntil([&] { return badge(today()).isEmpty(); }));
  dialogs.openPath = dialogs.savePath;
  choose("import_csv");
  ASSERT_TRUE(processEventsUntil([&] { return badge(today()) == "2" && badge(otherDay()) == "1"; }));
  // The same ids come back from the file, which is what lets a second import recognise the records
  // as already stored.
  EXPECT_EQ(column("SELECT id FROM intentions ORDER BY id"),
            (QStringList{"seed-other", "seed-paid", "seed-untimed"}));
  // The menu only starts the import: its undo is recorded once it has ended.
  ASSERT_TRUE(processEventsUntil([&] { return container->read(commandHistoryProvider).undoLabel().has_value(); }));
  EXPECT_EQ(*container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import intencji (3 rekordy)"));

  // The same file again: nothing new is stored and only what this import stored could be undone.
  await(page->importCsv());
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions"), QStringList{"3"});
  EXPECT_EQ(container->read(commandHistoryProvider).undoStack.size(), 1u)
      << "an import that stored nothing records no undo, which would delete the records already there";
  // The stack holds only the first import's entry, so one undo takes away all three records it had
  // stored.
  await(container->notifier(commandHistoryProvider).undo());
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE is_deleted = 0"), QStringList{"0"});
  ASSERT_TRUE(processEventsUntil([&] { return badge(today()).isEmpty(); }));
}

TEST_F(IntentionsPage, TheKindPickerListsTheBuiltInKindsAndAddsATypedOne) {
  auto *form = openAt(*this, dayView(), "08:00");
  ASSERT_NE(form, nullptr);
  auto *kinds = in<QComboBox>(form, "intentionTypeField");
  // No kind plus the five built-in ones make six entries. They are loaded after the form opens,
  // hence the wait.
  ASSERT_TRUE(processEventsUntil([&] { return kinds->count() == 6; })) << kinds->count();
  QStringList names;
  for (int i = 0; i < kinds->count(); ++i) names << kinds->itemText(i);
  EXPECT_EQ(names, (QStringList{QStringLiteral("Brak typu"), QStringLiteral("Za zmarłych"), QStringLiteral("Błagalna"),
                                QStringLiteral("Dziękczynno-błagalna"), QStringLiteral("Dziękczynna"), QStringLiteral("Inne")}));
  // Index 5 is "Inne", the entry that reveals the field for a typed kind. As with the hours,
  // activated has to be emitted by hand.
  kinds->setCurrentIndex(5);
  emit kinds->activated(5);
  settleEvents();
  auto *custom = in<QLineEdit>(form, "customTypeField");
  ASSERT_TRUE(custom->isVisible());
  // Differs from the built-in "Błagalna" only in its first letter's case, so the refusal shows
  // that names are compared without regard to case.
  typeText(custom, QStringLiteral("błagalna"));
  in<QAbstractButton>(form, "saveCustomTypeButton")->click();
  ASSERT_TRUE(processEventsUntil([&] { return !in<QLabel>(form, "customTypeError")->text().isEmpty(); }));
  EXPECT_EQ(in<QLabel>(form, "customTypeError")->text(), QStringLiteral("Taki rodzaj już istnieje"));
  custom->clear();
  typeText(custom, QStringLiteral("O zdrowie"));
  in<QAbstractButton>(form, "saveCustomTypeButton")->click();
  ASSERT_TRUE(processEventsUntil([&] { return in<QComboBox>(form, "intentionTypeField")->currentText() == "O zdrowie"; }));
  EXPECT_FALSE(in<QLineEdit>(form, "customTypeField")->isVisible());
  fill(form, QStringLiteral("Za rodzinę"), QStringLiteral("Matka"));
  form->saveButton()->click();
  ASSERT_TRUE(formClosed());
  // The join proves two things at once: the typed kind has its own row, and the intention points
  // to that row's id.
  EXPECT_EQ(column("SELECT t.name FROM intentions i JOIN intention_types t ON t.id = i.intention_type_id WHERE "
                   "i.ordered_by = 'Matka'"),
            QStringList{QStringLiteral("O zdrowie")});
}

TEST_F(IntentionsPage, AFailedLoadShowsItsTextAndAMonthChangeLeavesIt) {
  // Renaming the table makes the schedule query fail while its rows are kept, so the same data can
  // be put back below.
  sql("ALTER TABLE mass_schedules RENAME TO mass_schedules_away");
  await(container->notifier(intentionCalendarStateProvider).refreshData());
  ASSERT_TRUE(processEventsUntil([&] { return in<QLabel>(page, "intentionsError")->isVisible(); }));
  EXPECT_TRUE(in<QLabel>(page, "intentionsError")->text().startsWith(QStringLiteral("Błąd ładowania danych: ")));
  // Put back before the month changes, so the next load can succeed and clear the error.
  sql("ALTER TABLE mass_schedules_away RENAME TO mass_schedules");
  in<QAbstractButton>(page, "intentionsNextMonth")->click();
  ASSERT_TRUE(processEventsUntil([&] { return container->read(intentionCalendarStateProvider).isLoaded(); }));
  EXPECT_FALSE(in<QLabel>(page, "intentionsError")->isVisible());
}

TEST_F(IntentionsPage, ThePaidFilterIsAMenuOnAPillThatNamesTheChoice) {
  auto *pill = in<LiquidHoverExpandButton>(page, "intentionsPaidFilter");
  ASSERT_NE(pill, nullptr);
  EXPECT_EQ(pill->text(), "Filtruj");
  EXPECT_EQ(pill->subtitle(), std::optional<QString>("Status ofiary"));
  EXPECT_EQ(pill->toolTip(), "Filtruj intencje");
  auto *menu = in<QMenu>(page, "intentionsPaidFilterMenu");
  EXPECT_EQ(menu->toolTip(), "Filtruj intencje");
  QStringList items;
  for (QAction *a : menu->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Wszystkie", "Tylko opłacone", "Tylko nieopłacone"}));

  choosePaidFilter("paidFilterPaid");
  EXPECT_EQ(container->read(paidFilterProvider), PaidFilter::paid);
  EXPECT_EQ(pill->text(), "Tylko opłacone");
  // Only seed-paid is left of today's two intentions.
  EXPECT_EQ(badge(today()), "1");
  EXPECT_TRUE(badge(otherDay()).isEmpty()) << "the other day's only intention is unpaid";
  // The bar of saved views follows the filter although it was chosen in the menu; both show the
  // same choice.
  EXPECT_EQ(in<SavedViewsFilterBar>(page, "intentionsPresets")->selectedPresetId(), "paid");
  render(page, "intentions/paid_filter_1280.png");
  choosePaidFilter("paidFilterAll");
  EXPECT_EQ(pill->text(), "Filtruj") << "no filter: the menu's own name again";
  EXPECT_EQ(badge(otherDay()), "1");
}

// Needs no page: the filter's names are static functions that read the installed translations, so
// each language is installed and asked in turn.
TEST(IntentionsPaidFilterTexts, TheFourLanguages) {
  struct Case {
    const char *lang;
    QLocale::Language locale;
    QStringList names;  // all, paid, unpaid
    QString label, subtitle;
  };
  const Case cases[] = {
      {"pl", QLocale::Polish, {"Wszystkie", "Tylko opłacone", "Tylko nieopłacone"}, "Filtruj", "Status ofiary"},
      {"en", QLocale::English, {"All", "Paid only", "Unpaid only"}, "Filter", "Stipend status"},
      {"it", QLocale::Italian, {"Tutti", "Solo pagati", "Solo non pagati"}, "Filtra", "Stato offerta"},
      {"fr", QLocale::French, {"Tous", "Offrandes acquittées uniquement", "En attente d'offrande"}, "Filtrer",
       "Statut de l'offrande"},
  };
  for (const auto &c : cases) {
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(c.lang)));
    QLocale::setDefault(QLocale(c.locale));
    const QStringList names{IntentionsCalendarPage::paidFilterName(PaidFilter::all),
                            IntentionsCalendarPage::paidFilterName(PaidFilter::paid),
                            IntentionsCalendarPage::paidFilterName(PaidFilter::unpaid)};
    EXPECT_EQ(names, c.names) << c.lang;
    // Without a filter the label is the control's general name; with one it is the choice itself,
    // here the third name, for unpaid.
    EXPECT_EQ(IntentionsCalendarPage::paidFilterLabel(PaidFilter::all), c.label) << c.lang;
    EXPECT_EQ(IntentionsCalendarPage::paidFilterLabel(PaidFilter::unpaid), c.names[2]) << c.lang;
    EXPECT_EQ(IntentionsCalendarPage::paidFilterSubtitle(), c.subtitle) << c.lang;
  }
  // Translations and default locale are shared by the whole process. They are put back so that
  // later tests do not run with the last case's French texts.
  AppLocalizations::install(nullptr);
  QLocale::setDefault(QLocale(QLocale::Polish));
}

TEST_F(IntentionsPage, NarrowWindowsGetTheirOwnHeaderRows) {
  // Tests the limit from both sides: 600 still has the wide header, 420 the narrow one, and the
  // return to 1280 at the end shows that the switch works in both directions.
  window.resize(600, 1000);
  page->resize(window.size());
  settleEvents();
  EXPECT_TRUE(in<QWidget>(page, "intentionsHeader")->isVisible()) << "exactly 600 is still the desktop layout";
  EXPECT_FALSE(in<QWidget>(page, "intentionsMobileHeader")->isVisible());
  window.resize(420, 1000);
  page->resize(window.size());
  settleEvents();
  ASSERT_TRUE(in<QWidget>(page, "intentionsMobileHeader")->isVisible());
  EXPECT_FALSE(in<QWidget>(page, "intentionsHeader")->isVisible());
  EXPECT_TRUE(in<QWidget>(page, "intentionsPresets")->isVisible());
  EXPECT_EQ(in<QAbstractButton>(page, "intentionsMobileToday")->text(), "Dzisiaj");
  // The clock's text depends on when the test runs, so only its presence is checked.
  EXPECT_FALSE(in<QLabel>(page, "intentionsMobileClock")->text().isEmpty());
  auto *title = in<QWidget>(page, "intentionsMobileTitle");
  // QRect's right is the last pixel inside, left plus width minus 1. Geometry is relative to the
  // parent, so the comparison needs both widgets to share one.
  EXPECT_LE(title->geometry().right(), in<QWidget>(page, "intentionsMobileClock")->geometry().left())
      << "the title gives way to the clock";

  // The more menu holds every other action, grouped.
  QStringList items;
  // Separators have no text, so they are written as a dash to make the grouping part of the
  // comparison.
  for (QAction *a : in<QMenu>(page, "intentionsMoreMenu")->actions()) items << (a->isSeparator() ? "—" : a->text());
  EXPECT_EQ(items, (QStringList{"Wczytaj ze zdjęcia lub skanu", "—", "Grafik intencji (PDF)", "Potwierdzenie intencji",
                                "—", "Importuj z CSV", "Eksportuj do CSV", "Pobierz szablon CSV", "—",
                                "Powiadomienia i przypomnienia"}));
  EXPECT_EQ(in<QWidget>(page, "intentionsMoreButton")->toolTip(), "Więcej opcji (Import/Eksport/Wydruki)");

  // The search across the row filters as the desktop one does, and both show the text.
  auto *search = in<QLineEdit>(page, "intentionsMobileSearchField");
  typeText(search, "18:00");
  settleEvents();
  EXPECT_EQ(container->read(intentionsSearchQueryProvider), "18:00");
  EXPECT_EQ(badge(today()), "1");
  EXPECT_TRUE(badge(otherDay()).isEmpty());
  // The wide header's field is hidden but must hold the same text, or widening the window would
  // show an empty search over a filtered month.
  EXPECT_EQ(in<QLineEdit>(page, "intentionsSearchField")->text(), "18:00");
  render(page, "intentions/header_420.png");
  search->clear();
  settleEvents();
  EXPECT_EQ(badge(otherDay()), "1");

  // Month navigation of the narrow rows.
  const QString month = in<QLabel>(page, "intentionsMobileMonthTitle")->text();
  in<QAbstractButton>(page, "intentionsMobileNextMonth")->click();
  // Loaded alone is already true before the click is handled, so the changed title is required
  // too. The way back waits for the original title in the same way.
  ASSERT_TRUE(processEventsUntil([&] {
    return container->read(intentionCalendarStateProvider).isLoaded() &&
           in<QLabel>(page, "intentionsMobileMonthTitle")->text() != month;
  }));
  in<QAbstractButton>(page, "intentionsMobileToday")->click();
  ASSERT_TRUE(processEventsUntil([&] {
    return container->read(intentionCalendarStateProvider).isLoaded() &&
           in<QLabel>(page, "intentionsMobileMonthTitle")->text() == month;
  }));

  // The filled add button opens the form for the selected day.
  in<QAbstractButton>(page, "intentionsMobileAddButton")->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());
  window.resize(1280, 900);
  page->resize(window.size());
  settleEvents();
  EXPECT_TRUE(in<QWidget>(page, "intentionsHeader")->isVisible());
  EXPECT_FALSE(in<QWidget>(page, "intentionsMobileHeader")->isVisible());
}

TEST_F(IntentionsPage, RendersThePageTheDayViewAndTheForm) {
  render(page, "intentions/calendar_1280.png");
  render(dayView(), "intentions/day_view.png");
  auto *form = openAt(*this, dayView(), "18:00");
  ASSERT_NE(form, nullptr);
  // The picture is meant to show the collision, so its result has to be there before the form is
  // rendered.
  ASSERT_TRUE(processEventsUntil([&] { return form->lastCollision().hasCollision; }));
  fill(form, QStringLiteral("Za śp. Annę"), QStringLiteral("Mąż"));
  render(window.findChild<QWidget *>("intentionFormFrame"), "intentions/form_collision.png");
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());
  window.resize(500, 1000);
  page->resize(window.size());
  settleEvents();
  render(page, "intentions/calendar_500.png");
  // Narrow: the day also as a list in its own tab, an untimed intention under "Intencje bez mszy".
  auto *tabs = in<QTabWidget>(page, "intentionsMobileTabs");
  ASSERT_TRUE(tabs->isVisible());
  // The second tab holds the day as a list; it is a different widget from the day view of the wide
  // layout.
  tabs->setCurrentIndex(1);
  settleEvents();
  auto *list = in<QWidget>(page, "intentionDayList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(in<QLabel>(list, "dayViewUnmatchedHeading")->text(), QStringLiteral("Intencje bez mszy"));
  EXPECT_NE(list->findChild<QWidget *>("intentionCard_seed-untimed"), nullptr);
  render(page, "intentions/list_500.png");
  window.resize(1280, 900);
  page->resize(window.size());
  settleEvents();
  EXPECT_FALSE(tabs->isVisible()) << "back to the desktop row";
  EXPECT_NE(dayView(), nullptr);
}

}  // namespace

namespace {

// With European summer time, 29 March 2026 has 23 hours and 25 October 25. Stepping through the
// month by 24 hours would land at 23:00 of the same day in October, repeating a day and losing the
// 31st; whole calendar days avoid this.
TEST_F(IntentionsPage, MonthsWithAChangeOfSummerTimeHaveTheirMassesOnEveryDay) {
  auto &calendar = container->notifier(intentionCalendarStateProvider);
  for (const int month : {3, 10}) {
    // Adds the month to every failure message of this pass, since both months run through the same
    // checks.
    SCOPED_TRACE(month);
    calendar.onPageChanged(QDateTime(QDate(2026, month, 1), QTime(0, 0), Qt::LocalTime));
    ASSERT_TRUE(processEventsUntil([&] {
      const auto s = container->read(intentionCalendarStateProvider);
      return s.isLoaded() && s.focusedDay.date().month() == month;
    }));
    const auto s = container->read(intentionCalendarStateProvider);
    QSet<QDate> days;
    for (const auto &m : s.masses) days.insert(m.massDate.date());
    // Two masses on each of 31 days make 62. The distinct days are counted as well, because 62
    // masses with one day doubled and another missing would pass this line.
    EXPECT_EQ(s.masses.size(), 62u);
    EXPECT_EQ(days.size(), 31);
    EXPECT_TRUE(days.contains(QDate(2026, month, 31))) << "the last day too";
    EXPECT_EQ(page->monthTitle(), month == 3 ? QStringLiteral("Marzec 2026") : QStringLiteral("Październik 2026"));
  }
}

}  // namespace

// A changed schedule shows in the open month at once, and the next change of
// the month's intentions keeps it instead of the masses the month opened with.
TEST_F(IntentionsPage, AScheduleChangeShowsAtOnceAndOutlastsTheNextIntentionChange) {
  // Reads the state anew on each call and looks only at today's masses, so it can be used as a
  // condition to wait on.
  const auto hasMassAt = [&](const char *time) {
    const auto state = container->read(intentionCalendarStateProvider);
    return std::any_of(state.masses.begin(), state.masses.end(),
                       [&](const Mass &m) { return m.massTime == QLatin1String(time) && m.massDate.date() == today(); });
  };
  ASSERT_FALSE(hasMassAt("19:30"));
  // Written straight into the table, without telling the page: the change has to reach it from the
  // database. All seven weekdays and a start in 2020 make the schedule apply today whatever day
  // the test runs.
  insertRow(*db, "mass_schedules", {{"id", "s3"}, {"parish_id", "p1"}, {"time", "19:30"}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                                    {"valid_from", QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime)}});
  ASSERT_TRUE(processEventsUntil([&] { return hasMassAt("19:30"); })) << "the new schedule's mass is shown";

  ASSERT_TRUE(await(repository->addIntention(intention("later", QDateTime(today(), QTime(0, 0), Qt::LocalTime), "08:00")))
                  .isSuccess());
  // The masses are checked only after the new intention is in the state; earlier, 19:30 would
  // still be there from the step before and prove nothing.
  ASSERT_TRUE(processEventsUntil([&] {
    const auto state = container->read(intentionCalendarStateProvider);
    return std::any_of(state.intentions.begin(), state.intentions.end(), [](const Intention &i) { return i.id == "later"; });
  }));
  EXPECT_TRUE(hasMassAt("19:30")) << "the intention change keeps the current masses";

  // The schedule's row stays and is only switched off, so the masses must follow the flag and not
  // just the row's existence.
  await(db->customStatement("UPDATE mass_schedules SET is_enabled = 0 WHERE id = 's3'"));
  EXPECT_TRUE(processEventsUntil([&] { return !hasMassAt("19:30"); })) << "a disabled schedule's masses go";
}

// An hour chip of the day opens the new-intention form at its hour; a day
// without masses lists its hours once.
TEST_F(IntentionsPage, AnHourChipOpensTheFormAtItsHourAndAnEmptyDayListsTheHoursOnce) {
  auto *hours = dayView()->findChild<QWidget *>("dayViewScheduleTimes");
  ASSERT_NE(hours, nullptr);
  QAbstractButton *evening = nullptr;
  // All chips share one object name; the hour is in their time property, so the right one is
  // picked by that.
  for (auto *chip : hours->findChildren<QAbstractButton *>("timeChip"))
    if (chip->property("time").toString() == "18:00") evening = chip;
  ASSERT_NE(evening, nullptr);
  evening->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(in<QComboBox>(form, "massTimeField")->currentText(), "18:00");
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());

  // A day without masses or intentions: its hours once, under the empty notice.
  IntentionDayView::Input empty;
  empty.selectedDay = QDateTime(today(), QTime(0, 0), Qt::LocalTime);
  empty.scheduleTimes = QStringList{"08:00", "18:00"};
  // Built directly from its input, with callbacks that do nothing, so the day has hours but no
  // masses or intentions whatever the seeds are.
  IntentionDayView view(empty, IntentionCardActions{}, [](QDateTime, QString) {});
  EXPECT_NE(view.findChild<QWidget *>("dayViewAvailableTimes"), nullptr);
  EXPECT_EQ(view.findChild<QWidget *>("dayViewScheduleTimes"), nullptr) << "the hours are listed once";
  EXPECT_EQ(view.findChildren<QAbstractButton *>("timeChip").size(), 2);
}

// Before a series is saved, its confirmation names the days with no mass at its hour.
TEST_F(IntentionsPage, ASeriesAtAnHourWithoutMassesSaysSoBeforeSaving) {
  auto *form = openAt(*this, dayView(), "08:00");
  ASSERT_NE(form, nullptr);
  fill(form, QStringLiteral("Za śp. Piotra"), QStringLiteral("Córka"));
  // Set through the form's state because 07:00 is not one of the schedule's two hours. The series
  // is then at an hour at which no mass is said on any of its days.
  container->notifier(intentionFormStateNotifierProvider).updateMassTime(QStringLiteral("07:00"));
  in<QAbstractButton>(form, "seriesSupplicatory")->click();
  form->saveButton()->click();
  auto *body = waitFor<QLabel>(QStringLiteral("confirmDialogBody"));
  ASSERT_NE(body, nullptr);
  // All 7 masses of the series are without a mass at this hour, so the count in the brackets
  // equals the series' length.
  EXPECT_TRUE(body->text().contains(QStringLiteral("Bez Mszy o 07:00 w porządku nabożeństw (7 dni): ")))
      << body->text().toStdString();
  render(window.findChild<QWidget *>("confirmDialogBody")->window(), "intentions/series_without_masses.png");
  in<QAbstractButton>(&window, "confirmDialogCancel")->click();
  settleEvents();
  // The question is asked before anything is written, so cancelling it leaves no part of the
  // series behind.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE description LIKE 'Za śp. Piotra%'"), QStringList{"0"});
}

namespace {

// Answers with an empty state, which stands for a set-up that has no parish yet.
class NoParishSetUp : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

class SetUpParish : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override {
    const QDateTime now = platform::system::nowUtc();
    ParishSetupState state;
    // Its id p9 differs from the current parish's p1, so the result tells which of the two sources
    // was used.
    state.parishConfiguration = ParishConfiguration({.id = "p9", .name = "Parafia", .createdAt = now, .updatedAt = now});
    co_return state;
  }
};

}  // namespace

// Before a current parish is known the form books for the parish being set up.
TEST(IntentionFormParish, TheCurrentParishElseTheOneBeingSetUpElseNone) {
  // Each call builds its own container, so no state passes from one case to the next. Only the
  // parish id is asked for, which is why a null repository is enough.
  const auto parishOfForm = [](std::optional<CurrentParishInfo> current, bool setUp) {
    std::vector<platform::state::Override> overrides{
        intentionScreenRepositoryProvider.overrideWithValue(std::shared_ptr<IntentionRepository>{}),
        currentParishProvider.overrideWithValue(current),
    };
    if (setUp) overrides.push_back(parishSetupNotifierProvider.overrideWith([] { return std::make_shared<SetUpParish>(); }));
    else overrides.push_back(parishSetupNotifierProvider.overrideWith([] { return std::make_shared<NoParishSetUp>(); }));
    platform::state::ProviderContainer c(std::move(overrides));
    // The set-up is built asynchronously. Asking before it has a value would look like the case
    // with no parish at all.
    EXPECT_TRUE(processEventsUntil([&] { return c.read(parishSetupNotifierProvider).hasValue(); }));
    // Keeps the form's state listened to while its parish is read. Declared after the container,
    // it is released before the container is destroyed.
    auto held = c.listen(intentionFormStateNotifierProvider, [](const auto &, const auto &) {});
    return c.notifier(intentionFormStateNotifierProvider).parishId();
  };
  // Both sources are known here and the current parish wins; the next two cases drop the current
  // one and then both, ending with an empty id.
  EXPECT_EQ(parishOfForm(CurrentParishInfo{"p1", "Parafia", std::nullopt, std::nullopt}, true), "p1");
  EXPECT_EQ(parishOfForm(std::nullopt, true), "p9");
  EXPECT_EQ(parishOfForm(std::nullopt, false), "");
}

// The Gregorian wizard driven as a user would: the form, the plan with a
// collision repaired automatically, a day's hour and priest, the save and a
// new series.

#include <QComboBox>
#include <QCoreApplication>

#include "support/interface_language.h"
#include "support/polish_texts.h"

#include "features/intentions/gregorian/gregorian_series_wizard_dialog.h"
#include "platform/state/tasks.h"
#include "schedule_screens_fixture.h"

using namespace sarvel;
using sarvel::test::insertRow;
using sarvel::test::processEventsUntil;

namespace {

// Drives the real dialog through the object names of its widgets. open() leaves the wizard's
// coroutine waiting, the test clicks and processes events, and the answer arrives in result once
// the dialog closes.
class GregorianWizardTest : public sarvel::test::ScheduleScreens {
 protected:
  // Empty while the wizard is open, so has_value() tells a closed dialog from one that answered
  // false.
  std::optional<bool> result;
  GregorianSeriesWizardDialog *open(std::optional<QDateTime> start) {
    result.reset();
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps
    // copies of its parameters across co_await, whereas captures would vanish with the temporary
    // lambda object.
    platform::state::detach([](GregorianWizardTest *self, std::optional<QDateTime> start) -> QCoro::Task<> {
      auto opening = openGregorianSeriesWizard(&self->window, *self->container, start);
      const bool r = co_await opening;
      self->result = r;
    }(this, start));
    return waitFor<GregorianSeriesWizardDialog>("gregorianWizardDialog");
  }
  // The counter is static, so identifiers stay distinct for every call in the process, not only
  // within one test.
  void book(const QDateTime &date, const QString &time) {
    static int n = 0;
    insertRow(*db, "intentions",
              {{"id", QStringLiteral("w%1").arg(++n)}, {"parish_id", "p1"}, {"intention_type_id", "t1"},
               {"intention_date", date}, {"time", time}, {"description", "zajęte"}, {"ordered_by", "x"},
               {"amount", 0.0}});
  }
  // Fills the deceased and the person ordering, the two texts the tests give before they go on to
  // the plan.
  void fillForm() {
    type("gregorianDeceased", "Jan Kowalski");
    type("gregorianOrderedBy", "Żona z dziećmi");
  }
};

TEST_F(GregorianWizardTest, PlansRepairsAndSavesThirtyMasses) {
  insertRow(*db, "priests", {{"id", "pr1"}, {"parish_id", "p1"}, {"first_name", "Piotr"}, {"last_name", "Nowak"}});
  book(day(2026, 3, 9), "07:00");   // Monday of day 3: repaired to 06:30
  book(day(2026, 3, 10), "07:00");  // Tuesday of day 4: repaired to 06:30
  auto *wizard = open(day(2026, 3, 7));
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->seriesId().startsWith("GREG-"));
  EXPECT_EQ(label("gregorianStartLabel"), "07.03.2026 (sobota)");
  EXPECT_EQ(label("gregorianEndLabel"), "Zakończenie (Dzień 30/30): 05.04.2026 (niedziela)");

  // The form is checked before planning.
  click("gregorianForward");
  // The empty form keeps the wizard on its first step and shows the error beside the field.
  EXPECT_EQ(wizard->step(), 0);
  EXPECT_EQ(label("gregorianDeceasedError"), "Wprowadź imię i nazwisko zmarłego");
  fillForm();
  // A comma is accepted as the decimal mark: 1000.50 / 30 = 33.35.
  type("gregorianStipend", "1000,50");
  EXPECT_EQ(label("gregorianStipendHint"), "Średnie stypendium: 33.35 PLN / Msza Św. (30 intencji)");
  type("gregorianStipend", "1500");
  // The weekday hour must be 07:00 for the two rows booked above to collide.
  click("gregorianWeekdayChip_07:00");
  click("gregorianPaid");
  look("gregorian_wizard_step1.png");
  click("gregorianForward");
  // Planning runs asynchronously, so the step changes only after events have been processed;
  // reading it straight after the click would be too early.
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 1; }));
  EXPECT_EQ(label("gregorianCollisionSummary"), "2 kolizje");
  look("gregorian_wizard_step2.png");

  click("gregorianResolve");
  ASSERT_TRUE(processEventsUntil([&] { return !wizard->isWorking(); }));
  // Days 3 and 4 sit at indexes 2 and 3. Both fall on different dates, so both can take the same
  // free 06:30.
  EXPECT_EQ(wizard->plannedDays()[2].time, "06:30");
  EXPECT_EQ(wizard->plannedDays()[3].time, "06:30");
  EXPECT_EQ(label("gregorianCollisionSummary"), "✔ Wszystkie 30 terminów wolne");

  // One day at another hour; a day's priest, then back to any priest.
  times.push_back(QTime(7, 0));
  // The hour pushed to times beforehand is the one the day receives on this click. Widget names
  // use the day number, so gregorianDayTime_3 belongs to plannedDays()[2].
  click("gregorianDayTime_3");
  // Going back to 07:00 on 9 March meets the booked row again, which shows that a change of one
  // day's hour is checked against the database.
  ASSERT_TRUE(processEventsUntil([&] { return wizard->plannedDays()[2].hasCollision; }));
  times.push_back(QTime(18, 30));
  click("gregorianDayTime_3");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->plannedDays()[2].time == "18:30"; }));
  // 18:30 is free on that date, so the flag raised a moment ago must be taken down again.
  EXPECT_FALSE(wizard->plannedDays()[2].hasCollision);
  click("gregorianDayPriest_5");
  click("gregorianPriestChoice_pr1");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->plannedDays()[4].priestId == std::optional<QString>("pr1"); }));
  EXPECT_EQ(label("gregorianDayLine_5"), "Godzina: 07:00 · ks. Piotr Nowak");
  // A closing dialog still holds buttons of the same names: wait until it is gone.
  ASSERT_TRUE(gone("gregorianPriestDialog"));
  click("gregorianDayPriest_6");
  click("gregorianPriestChoice_pr1");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->plannedDays()[5].priestId.has_value(); }));
  ASSERT_TRUE(gone("gregorianPriestDialog"));
  // Day 6 was given a priest only to have it taken away: the "any" choice must empty the field,
  // and the row saved below must hold no priest.
  click("gregorianDayPriest_6");
  click("gregorianPriestChoice_any");
  ASSERT_TRUE(processEventsUntil([&] { return !wizard->plannedDays()[5].priestId.has_value(); }));
  EXPECT_EQ(label("gregorianDayLine_6"), "Godzina: 07:00 · Dowolny kapłan");

  click("gregorianForward");  // "Zapisz serię"
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 2; }));
  EXPECT_TRUE(wizard->isSaved());
  // The series is recognised by its note, which joins the fixed prefix with the wizard's
  // identifier.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE notes = ?",
                   {QStringLiteral("Seria gregoriańska: ") + wizard->seriesId()}),
            QStringList{"30"});
  // The filter on the note leaves out the two rows booked at the start, which have another amount
  // and no such note.
  EXPECT_EQ(column("SELECT DISTINCT amount || '|' || is_paid FROM intentions WHERE notes LIKE 'Seria%'"),
            QStringList{"50.0|1"});
  // The slash in the pattern matters: 'Dzień 3/30%' does not match day 30. IFNULL turns a missing
  // priest into '-', since joining with NULL would make the whole line NULL.
  EXPECT_EQ(column("SELECT time || '|' || IFNULL(priest_id, '-') FROM intentions WHERE description LIKE 'Dzień 3/30%' "
                   "OR description LIKE 'Dzień 5/30%' OR description LIKE 'Dzień 6/30%' ORDER BY intention_date"),
            (QStringList{"18:30|-", "07:00|pr1", "07:00|-"}));
  EXPECT_TRUE(label("gregorianSummary").contains("Okres: 07.03.2026 – 05.04.2026"));
  // Once the series is saved this button reads "Zamknij", and after a new series is begun it reads
  // "Anuluj" again.
  EXPECT_EQ(waitFor<QAbstractButton>("gregorianCancel")->text(), "Zamknij");
  look("gregorian_wizard_step3.png");

  // A new series keeps the date and the times but gets a new identifier.
  const QString first = wizard->seriesId();
  click("gregorianNewSeries");
  EXPECT_EQ(wizard->step(), 0);
  EXPECT_FALSE(wizard->isSaved());
  EXPECT_NE(wizard->seriesId(), first);
  EXPECT_EQ(waitFor<QLineEdit>("gregorianDeceased")->text(), "");
  // The stipend survives the reset and is written back with two decimals, while the name of the
  // deceased is cleared.
  EXPECT_EQ(waitFor<QLineEdit>("gregorianStipend")->text(), "1500.00");
  EXPECT_EQ(label("gregorianStartLabel"), "07.03.2026 (sobota)");
  EXPECT_EQ(waitFor<QAbstractButton>("gregorianCancel")->text(), "Anuluj");
  click("gregorianCancel");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  // The answer is false although a series was stored earlier, because the new one was begun and
  // then cancelled.
  EXPECT_FALSE(*result);
}

// The hour chips are the parish's own: its weekday and its Sunday times
// (eight on Sundays), each chip whole, the preset hours moved to the
// nearest the parish says.
TEST_F(GregorianWizardTest, TheHourChipsAreTheParishsScheduleAndNoneIsCut) {
  const QDateTime from = day(2020, 1, 1);
  insertRow(*db, "mass_schedules", {{"id", "w1"}, {"parish_id", "p1"}, {"time", "06:00"}, {"days_of_week", "[0,1,2,3,4,5]"},
                                    {"valid_from", from}, {"is_enabled", true}});
  // This Mass is on all seven days, so it must appear in both lists: with w1 it makes two weekday
  // chips, and with the seven Sunday rows below it makes eight.
  insertRow(*db, "mass_schedules", {{"id", "w2"}, {"parish_id", "p1"}, {"time", "18:30"}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                                    {"valid_from", from}, {"is_enabled", true}});
  int n = 0;
  for (const char *time : {"07:30", "09:00", "10:30", "12:00", "13:30", "16:00", "20:00"})
    insertRow(*db, "mass_schedules", {{"id", QStringLiteral("s%1").arg(++n)}, {"parish_id", "p1"}, {"time", time},
                                      {"days_of_week", "[6]"}, {"valid_from", from}, {"is_enabled", true}});
  auto *wizard = open(day(2026, 3, 2));
  ASSERT_NE(wizard, nullptr);
  const auto chipsOf = [&](const char *box) {
    QStringList out;
    // Buttons without an object name are passed over, so only the named hour chips are counted.
    for (auto *chip : waitFor<QWidget>(box)->findChildren<QPushButton *>())
      if (!chip->objectName().isEmpty()) out << chip->text();
    return out;
  };
  // The chips may not be there yet when the dialog appears, so the test waits for the full Sunday
  // count before comparing the texts.
  ASSERT_TRUE(processEventsUntil([&] { return chipsOf("gregorianSundayChips").size() == 8; }));
  EXPECT_EQ(chipsOf("gregorianWeekdayChips"), (QStringList{"06:00", "18:30"}));
  EXPECT_EQ(chipsOf("gregorianSundayChips"),
            (QStringList{"07:30", "09:00", "10:30", "12:00", "13:30", "16:00", "18:30", "20:00"}));
  EXPECT_EQ(waitFor<QAbstractButton>("gregorianWeekdayTime")->text(), "06:00");
  EXPECT_EQ(waitFor<QAbstractButton>("gregorianSundayTime")->text(), "07:30");
  routesDone();
  for (auto *chip : waitFor<QWidget>("gregorianSundayChips")->findChildren<QPushButton *>()) {
    // A chip narrower than its size hint would have its text cut, and one reaching outside the box
    // would be clipped; both are checked for each chip.
    EXPECT_GE(chip->width(), chip->sizeHint().width()) << chip->text().toStdString();
    EXPECT_TRUE(waitFor<QWidget>("gregorianSundayChips")->rect().contains(chip->geometry())) << chip->text().toStdString();
  }
  look("gregorian_wizard_schedule_chips.png");
  click("gregorianSundayChip_10:30");
  // Clicking a chip must also change the time shown on the Sunday button.
  EXPECT_EQ(waitFor<QAbstractButton>("gregorianSundayTime")->text(), "10:30");
}

TEST_F(GregorianWizardTest, BackAndGenerateAgainDropsTheDaysChanges) {
  auto *wizard = open(std::nullopt);
  ASSERT_NE(wizard, nullptr);
  // Without a date the series starts tomorrow.
  EXPECT_EQ(wizard->startDate().date(), platform::system::nowUtc().toLocalTime().date().addDays(1));
  fillForm();
  click("gregorianForward");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 1; }));
  // A quarter past nine is set by hand on day 1, so that the change can be told apart from a newly
  // generated plan.
  times.push_back(QTime(9, 15));
  click("gregorianDayTime_1");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->plannedDays()[0].time == "09:15"; }));
  click("gregorianBack");
  EXPECT_EQ(wizard->step(), 0);
  click("gregorianForward");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 1; }));
  // Going forward again plans from the form anew, so the hour set by hand on day 1 is not carried
  // over.
  EXPECT_NE(wizard->plannedDays()[0].time, "09:15");
}

TEST_F(GregorianWizardTest, AFailedSaveStaysOnTheScheduleAndStoresNothing) {
  // A day's priest that no longer exists: the database refuses the whole series.
  insertRow(*db, "priests", {{"id", "pr9"}, {"parish_id", "p1"}, {"first_name", "A"}, {"last_name", "B"}});
  auto *wizard = open(day(2026, 3, 7));
  fillForm();
  click("gregorianForward");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 1; }));
  click("gregorianDayPriest_2");
  click("gregorianPriestChoice_pr9");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->plannedDays()[1].priestId.has_value(); }));
  // The priest is removed after being chosen, so the planned day 2 still holds an identifier with
  // no row behind it. No intention refers to pr9 yet, so the delete itself goes through.
  sql("DELETE FROM priests WHERE id = 'pr9'");
  click("gregorianForward");
  // Here the step stays the same when the save fails, so the end of the work is the thing to wait
  // for.
  ASSERT_TRUE(processEventsUntil([&] { return !wizard->isWorking(); }));
  EXPECT_EQ(wizard->step(), 1);
  EXPECT_FALSE(wizard->isSaved());
  // Day 1 has no priest and would be accepted by itself; a count of 0 shows that the rows are
  // stored together or not at all.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions"), QStringList{"0"});
  EXPECT_TRUE(SarvelToast::activeNotification().value() &&
              SarvelToast::activeNotification().value()->message.startsWith("Błąd zapisu serii: "));
  click("gregorianClose");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  // Closing after a failed save answers false, so the caller doesn't take the series for stored.
  EXPECT_FALSE(*result);
}

TEST_F(GregorianWizardTest, InEnglishNoFixedTextIsPolish) {
  insertRow(*db, "priests", {{"id", "pr1"}, {"parish_id", "p1"}, {"first_name", "Piotr"}, {"last_name", "Nowak"}});
  book(day(2026, 3, 9), "07:00");
  // Set before the wizard is opened, so its texts are built in English from the start, and kept
  // alive to the end of the test so that all three steps are covered.
  const sarvel::test::InterfaceLanguage english(QStringLiteral("en"));
  // Names and the text typed by the user are data and stay Polish in an English interface, so the
  // search must leave them out.
  const QStringList recordWords = {QStringLiteral("Kowalski"), QStringLiteral("Żona z dziećmi"), QStringLiteral("Nowak")};
  auto *wizard = open(day(2026, 3, 7));
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(label("gregorianStartLabel"), "07.03.2026 (Saturday)");
  EXPECT_EQ(label("gregorianEndLabel"), "End (Day 30/30): 05.04.2026 (Sunday)");
  click("gregorianForward");
  EXPECT_EQ(label("gregorianDeceasedError"), "Enter the full name of the deceased");
  // The search runs after the failed check of the form, so the error text is on screen and is
  // covered too. A failure prints the texts found.
  QStringList polish = sarvel::test::polishTextsIn(wizard, recordWords);
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  look("gregorian_wizard_en_step1.png");

  fillForm();
  click("gregorianWeekdayChip_07:00");
  click("gregorianForward");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 1; }));
  // One booked row makes one conflict, which also shows the singular in the dialog itself.
  EXPECT_EQ(label("gregorianCollisionSummary"), "1 conflict");
  EXPECT_EQ(label("gregorianDayLine_1"), "Time: 07:00 · Any priest");
  polish = sarvel::test::polishTextsIn(wizard, recordWords);
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  look("gregorian_wizard_en_step2.png");

  // The conflict on day 3 is left as it is: it does not keep the series from being saved.
  click("gregorianForward");
  ASSERT_TRUE(processEventsUntil([&] { return wizard->step() == 2; }));
  // The fixed words are translated while the deceased and the person ordering stand exactly as
  // typed.
  EXPECT_TRUE(label("gregorianSummary").startsWith("Intention: the late Jan Kowalski\nRequested by: Żona z dziećmi"));
  polish = sarvel::test::polishTextsIn(wizard, recordWords);
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  look("gregorian_wizard_en_step3.png");
  click("gregorianCancel");
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
}

// The wizard's counts in Polish (1 / 2-4 / 5+, 12-14 in the third form, 22-24
// in the second) and in English, from the compiled catalogues.
TEST(GregorianWizardCounts, PolishAndEnglishForms) {
  struct Case {
    int n;
    // The first pair is the short count; the second is the beginning of the longer sentence about
    // what remains.
    const char *pl, *en, *plLeft, *enLeft;
  };
  const Case cases[] = {
      {1, "1 kolizja", "1 conflict", "Pozostała 1 kolizja wymagająca", "1 conflict remains"},
      {2, "2 kolizje", "2 conflicts", "Pozostały 2 kolizje wymagające", "2 conflicts remain"},
      {5, "5 kolizji", "5 conflicts", "Pozostało 5 kolizji wymagających", "5 conflicts remain"},
      {12, "12 kolizji", "12 conflicts", "Pozostało 12 kolizji wymagających", "12 conflicts remain"},
      {22, "22 kolizje", "22 conflicts", "Pozostały 22 kolizje wymagające", "22 conflicts remain"},
  };
  auto shown = [](const char *source, int n) {
    // The context has to be the dialog's class name, under which the catalogue files these texts.
    // The number both fills %n and selects the plural form.
    return QCoreApplication::translate("GregorianSeriesWizardDialog", source, nullptr, n);
  };
  // Each language is held by an object inside the loop body, so the first is gone before the
  // second is set.
  for (const char *lang : {"pl", "en"}) {
    const sarvel::test::InterfaceLanguage language(QString::fromLatin1(lang));
    const bool polish = QString::fromLatin1(lang) == "pl";
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(lang) + " " + std::to_string(c.n));
      // The Polish source text is itself in the third form, so without a catalogue 1 would give "1
      // kolizji"; expecting "1 kolizja" shows that the Polish catalogue is really used.
      EXPECT_EQ(shown("%n kolizji", c.n), QString::fromUtf8(polish ? c.pl : c.en));
      // Only the beginning is compared, because that is where the verb, the noun and the adjective
      // change with the number.
      EXPECT_TRUE(shown("Pozostało %n kolizji wymagających ręcznej zmiany godziny", c.n)
                      .startsWith(QString::fromUtf8(polish ? c.plLeft : c.enLeft)));
    }
  }
}

}  // namespace

/*
 * Exercises the form fields with real key presses and clicks, along with the error, loading and
 * success state they share. That state lives in a container which the fixture makes global, and
 * the fields look it up there: setting an error shows it under the field of the same key, and
 * editing the field removes it again. Messages from a field's own validation are separate and
 * appear in a label of their own when the form is validated. Texts live in controllers owned by
 * the tests, which have to outlive the fields using them. Tests that change the font, the language
 * or the default locale put them back, because those belong to the whole process.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/error/form_error_state.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/widgets/forms/form_status_widgets.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/date_pickers.h"
#include "l10n/generated/app_localizations.h"
#include "core/widgets/forms/validated_dropdown_field.h"
#include "core/widgets/forms/validated_religion_select_field.h"
#include "core/widgets/forms/validated_text_field.h"
#include "features/masses/presentation/widgets/mass_time_picker.h"
#include "platform/state/tasks.h"
#include "core/theme/app_theme.h"
#include "support/applied_theme.h"
#include "support/contrast.h"
#include "widgets_test_util.h"
#include "support/render_file.h"
#include "support/widget_input.h"

namespace sarvel {
namespace {

// The widgets are locals of the tests, so they are gone before the fixture is destroyed and its
// container stops being the global one.
class FormFieldsTest : public ::testing::Test {
 protected:
  // Must happen before a field is created, since fields are given no container and find the shared
  // error state through the global one.
  FormFieldsTest() { platform::state::ProviderContainer::setGlobal(&container_); }
  ~FormFieldsTest() override { platform::state::ProviderContainer::setGlobal(nullptr); }
  FormErrorNotifier &errors() { return container_.notifier(formErrorProvider); }
  // Lets the posted first-frame corrections run.
  static void settle() { QCoreApplication::processEvents(); }
  // Handling one event may post another, so a single pass can leave work behind; five passes cover
  // short chains of them.
  static void settleAll() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  platform::state::ProviderContainer container_;
};

TEST_F(FormFieldsTest, EditingRemovesOnlyThatFieldsError) {
  QWidget form;
  auto *column = new QVBoxLayout(&form);
  // Declared after the form but never owned by it; the fields get only pointers to these.
  TextEditingController first, notes;
  QStringList changes;
  column->addWidget(new FormErrorDisplay());
  column->addWidget(new ValidatedNameField("firstName", "Imię", &first, [&](const QString &t) { changes << t; }));
  column->addWidget(new ValidatedNotesField("notes", "Notatki", &notes));
  // isVisible() is true only when all parents are shown too, so the form must be shown before the
  // labels are checked.
  form.show();
  errors().setGeneralError("Nie udało się zapisać");
  errors().setFieldError("firstName", "Imię zajęte");
  errors().setFieldError("notes", "Za długie");
  EXPECT_EQ(test::child<QLabel>(&form, "formGeneralError")->text(), "Nie udało się zapisać");
  EXPECT_TRUE(test::child<QLabel>(&form, "formGeneralError")->isVisible());
  EXPECT_TRUE(test::child<QLabel>(&form, "firstNameError")->isVisible());
  EXPECT_EQ(test::child<QLabel>(&form, "firstNameError")->text(), "Imię zajęte");
  // One key is enough. It must update the controller, call the change callback once and remove the
  // error of this field alone; the error of the notes and the general one stay.
  TestInput::keyClicks(test::child<QLineEdit>(&form, "firstName"), "J");
  EXPECT_EQ(changes, QStringList({"J"}));
  EXPECT_EQ(first.text(), "J");
  EXPECT_FALSE(container_.read(formErrorProvider).getFieldError("firstName"));
  EXPECT_FALSE(test::child<QLabel>(&form, "firstNameError")->isVisible());
  EXPECT_EQ(container_.read(formErrorProvider).getFieldError("notes"), QString("Za długie"));
  EXPECT_TRUE(test::child<QLabel>(&form, "formGeneralError")->isVisible());
  // The notes are a multi-line field built on another Qt class, so the same behaviour is checked
  // again for it.
  TestInput::keyClicks(test::child<QPlainTextEdit>(&form, "notes"), "x");
  EXPECT_FALSE(container_.read(formErrorProvider).getFieldError("notes"));
  EXPECT_EQ(notes.text(), "x");
}

TEST_F(FormFieldsTest, SubmitValidatesEveryField) {
  QWidget form;
  auto *column = new QVBoxLayout(&form);
  TextEditingController name, number, optionalNumber, age, address, document;
  column->addWidget(new ValidatedNameField("firstName", "Imię", &name));
  column->addWidget(new ValidatedSacramentNumberField("baptismNumber", "chrztu", &number));
  // The last argument makes this number optional. That drops the " *" from its label, and the "#?"
  // entered below produces no message.
  column->addWidget(new ValidatedSacramentNumberField("certificateNumber", "świadectwa", &optionalNumber, {}, false));
  column->addWidget(new ValidatedAgeField("age", "Wiek", &age));
  column->addWidget(new ValidatedAddressField("address", "Adres", &address));
  column->addWidget(new ValidatedDocumentNumberField("birthCertificateNumber", "Numer aktu urodzenia", &document));
  form.show();
  name.setText("J");
  // The inner space is not allowed, whereas the outer spaces of " 12/2024 " further down are
  // accepted, so the value is trimmed before it is checked.
  number.setText("12 3");
  optionalNumber.setText("#?");
  // One above the upper limit of 150.
  age.setText("151");
  // Five characters with its spaces but only three without them. The message about at least 5
  // characters therefore shows that the length is taken after trimming.
  address.setText(" ul. ");
  document.setText("A#1");
  // Validation must not stop at the first bad field: the messages of all of them are read
  // afterwards.
  EXPECT_FALSE(validateFields(&form));
  auto message = [&](const char *key) {
    // Validation messages have their own label, named with "ValidationError" after the key. Errors
    // from the shared state use "Error" after the same key.
    return test::child<QLabel>(&form, QString::fromLatin1(key) + "ValidationError")->text();
  };
  EXPECT_EQ(message("firstName"), QStringLiteral("Imię musi mieć co najmniej 2 znaki"));
  EXPECT_EQ(message("baptismNumber"), QStringLiteral("Numer chrztu może zawierać tylko cyfry, litery, myślniki i ukośniki"));
  EXPECT_EQ(message("certificateNumber"), "");
  EXPECT_EQ(message("age"), QStringLiteral("Wiek musi być między 0 a 150"));
  EXPECT_EQ(message("address"), QStringLiteral("Adres musi mieć co najmniej 5 znaków"));
  EXPECT_TRUE(message("birthCertificateNumber").startsWith("Numer aktu urodzenia może"));
  EXPECT_EQ(test::child<QLabel>(form.findChild<QWidget *>("baptismNumberField"), "fieldLabel")->text(), "Numer chrztu *");
  EXPECT_EQ(test::child<QLabel>(form.findChild<QWidget *>("certificateNumberField"), "fieldLabel")->text(),
            QStringLiteral("Numer świadectwa")) << "an optional field has no mark";
  EXPECT_EQ(test::child<QLabel>(form.findChild<QWidget *>("ageField"), "fieldLabel")->text(), "Wiek");
  // A corrected field loses its message at once, before the next save.
  TestInput::keyClicks(test::child<QLineEdit>(&form, "age"), "5");
  // Adding a digit to 151 does not bring it into the range from 0 to 150, so it is the edit itself
  // and not a fresh check that hides the message.
  EXPECT_FALSE(test::child<QLabel>(&form, "ageValidationError")->isVisible());
  EXPECT_TRUE(test::child<QLabel>(&form, "addressValidationError")->isVisible()) << "the others keep theirs";
  age.setText("151");
  name.setText("Jan");
  number.setText(" 12/2024 ");
  // An empty age is valid, since the field is optional.
  age.setText("");
  address.setText("ul. Polna 1");
  document.setText("USC 12/3.4-5");
  EXPECT_TRUE(validateFields(&form));
  EXPECT_FALSE(test::child<QLabel>(&form, "firstNameValidationError")->isVisible());
}

TEST_F(FormFieldsTest, DateFieldOpensOnItsOwnDateTakesTypingAndKeepsATime) {
  test::VirtualTime time;
  // Fixes "today" for the calendar. At noon UTC the date is the same in nearly every time zone, so
  // the expected day does not depend on the machine.
  time.source().setNow(QDateTime(QDate(2026, 5, 20), QTime(12, 0), Qt::UTC));
  QWidget window;
  window.resize(900, 700);
  TextEditingController date;
  date.setText("01.01.1999");
  std::optional<QDate> selected;
  auto *field = new ValidatedDateField("baptismDate", "Data chrztu", &date, FormValidators::required("Data chrztu"),
                                       [&](const QDate &d) { selected = d; }, &window);
  window.show();
  EXPECT_EQ(test::child<QLabel>(field, "fieldLabel")->text(), "Data chrztu *") << "a required field says so";
  EXPECT_FALSE(field->input()->isReadOnly());
  // Set before the picker opens, to show later that choosing a day removes the shared error just
  // as typing does.
  errors().setFieldError("baptismDate", "Zła data");
  field->calendarAction()->trigger();
  auto *calendar = window.findChild<QCalendarWidget *>("datePickerCalendar");
  ASSERT_NE(calendar, nullptr);
  // Proves that the field's text was read as a date, since the clock says 2026.
  EXPECT_EQ(calendar->selectedDate(), QDate(1999, 1, 1)) << "the field's own date, not today";
  EXPECT_EQ(calendar->minimumDate(), QDate(1900, 1, 1));
  EXPECT_EQ(calendar->maximumDate(), QDate(2100, 1, 1));
  calendar->setSelectedDate(QDate(2024, 3, 5));
  TestInput::mouseClick(window.findChild<QPushButton *>("datePickerOk"), Qt::LeftButton);
  // The picker answers asynchronously, so the callback's value is awaited before the text is read.
  ASSERT_TRUE(test::processEventsUntil([&] { return selected.has_value(); }));
  EXPECT_EQ(date.text(), "05.03.2024");
  EXPECT_EQ(field->input()->text(), "05.03.2024");
  EXPECT_FALSE(container_.read(formErrorProvider).getFieldError("baptismDate"));

  // An empty field opens the calendar at today (the closed one goes once its animation ends).
  date.clear();
  // Also shows the message in the field's label, which the typing part below relies on.
  EXPECT_EQ(field->validate(), QString("Data chrztu jest wymagane"));
  // Alt+Down is the keyboard's way to the same calendar.
  TestInput::keyClick(field->input(), Qt::Key_Down, Qt::AltModifier);
  // The virtual clock has not moved, so the first calendar is still closing and exists beside the
  // new one. The loop below picks the one that is not the first.
  ASSERT_TRUE(test::processEventsUntil([&] { return window.findChildren<QCalendarWidget *>().size() == 2; }));
  QCalendarWidget *second = nullptr;
  for (auto *c : window.findChildren<QCalendarWidget *>())
    if (c != calendar) second = c;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->selectedDate(), QDate(2026, 5, 20));
  // Children are listed in the order they were added, so the last Cancel button belongs to the
  // calendar opened last.
  TestInput::mouseClick(window.findChildren<QPushButton *>("datePickerCancel").back(), Qt::LeftButton);
  settleAll();

  // Typing: the error of the empty field goes with the first key; a typed day is taken.
  auto *message = test::child<QLabel>(&window, "baptismDateValidationError");
  EXPECT_TRUE(message->isVisible());
  // Cleared so that the day checked below can only come from typing, not from the calendar.
  selected.reset();
  TestInput::keyClicks(field->input(), "7.11.2023");
  EXPECT_FALSE(message->isVisible());
  // The typed text is kept as it is and not rewritten to "07.11.2023", while the callback still
  // receives the day it names.
  EXPECT_EQ(date.text(), "7.11.2023");
  EXPECT_EQ(selected, QDate(2023, 11, 7));
  EXPECT_EQ(field->validate(), std::nullopt);
  field->input()->clear();
  TestInput::keyClicks(field->input(), "wiosna 2024");
  EXPECT_EQ(field->validate(), QString("Nieprawidłowa data: wpisz dzień, miesiąc i rok (dd.mm.rrrr)"))
      << "a text that names no day";
  // A day that does not exist says so and stays as typed.
  field->input()->clear();
  TestInput::keyClicks(field->input(), "31.02.2024");
  // February 2024 has 29 days. The text has the form of a date, so it gets a message different
  // from that for a text that cannot be read as one.
  EXPECT_EQ(field->validate(), QString("Taka data nie istnieje"));
  EXPECT_EQ(date.text(), "31.02.2024");

  // A date with a time keeps the time when another day is chosen.
  date.setText("20.05.2024 12:30");
  // Only the day part is exchanged: "20.05.2024 12:30" becomes "21.05.2024 12:30". Reading the day
  // back ignores the time.
  field->applyDate(QDate(2024, 5, 21));
  EXPECT_EQ(date.text(), "21.05.2024 12:30");
  EXPECT_EQ(ValidatedDateField::readDay("21.05.2024 12:30"), QDate(2024, 5, 21));
}

TEST_F(FormFieldsTest, TheDatePickersMonthBarAndDayNamesAreReadableUnderTheApplicationsLook) {
  // The application's palette, style sheet and font: its dark text once stood black on the dark blue month
  // bar, and the week numbers' column left Sunday as "ni...".
  const test::ScopedAppTheme look(lightTheme());
  // Kept for restoring at the end, as the font applies to the whole process.
  const QFont plainFont = QApplication::font();
  QApplication::setFont(appFont(lightTheme().bodyMedium));
  QWidget window;
  window.resize(1366, 768);
  TextEditingController date;
  date.setText("03.11.2026");
  auto *field = new ValidatedDateField("birthDate", "Data urodzenia", &date, {}, [](const QDate &) {}, &window);
  window.show();
  field->calendarAction()->trigger();
  auto *calendar = window.findChild<QCalendarWidget *>("datePickerCalendar");
  ASSERT_NE(calendar, nullptr);
  // The bar is grabbed as an image below, which makes sense only once the calendar is visible and
  // has been given a width.
  ASSERT_TRUE(test::processEventsUntil([&] { return calendar->isVisible() && calendar->width() > 0; }));
  settleAll();
  // These names are the ones Qt gives to the inner parts of its calendar. They are not public API,
  // so each result is checked for null before use.
  auto *bar = calendar->findChild<QWidget *>("qt_calendar_navigationbar");
  auto *month = calendar->findChild<QWidget *>("qt_calendar_monthbutton");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(month, nullptr);
  const QImage shot = bar->grab().toImage();
  // The button's rectangle is mapped into the bar's coordinates, because the image shows the bar
  // and not the button. A contrast of 3.0 is the least accepted.
  EXPECT_GE(test::contrastInside(shot, QRect(month->mapTo(bar, QPoint(0, 0)), month->size())), 3.0)
      << "the month on its bar";
  auto *days = calendar->findChild<QTableView *>("qt_calendar_calendarview");
  ASSERT_NE(days, nullptr);
  // Row 0 of the calendar's model holds the day names, so its cells stand for the header.
  for (int column = 0; column < days->model()->columnCount(); ++column) {
    const QString name = days->model()->index(0, column).data().toString();
    QStyleOptionViewItem option;
    option.initFrom(days);
    const QModelIndex cell = days->model()->index(0, column);
    // The model may give the header a font of its own. The width has to be measured in that font,
    // with the view's font as the fallback.
    option.font = cell.data(Qt::FontRole).isValid() ? cell.data(Qt::FontRole).value<QFont>() : days->font();
    option.fontMetrics = QFontMetrics(option.font);
    // Compares with the delegate's size hint, which includes its margins; the text width alone
    // would let a name pass that is still cut.
    EXPECT_GE(days->columnWidth(column), days->itemDelegate()->sizeHint(option, cell).width())
        << "cut: " << name.toStdString();
  }
  // Week numbers would add an eighth column and leave less room for the names.
  EXPECT_EQ(days->model()->columnCount(), 7) << "no week numbers";
  TestInput::mouseClick(window.findChild<QPushButton *>("datePickerCancel"), Qt::LeftButton);
  settleAll();
  QApplication::setFont(plainFont);
}

TEST_F(FormFieldsTest, DatePickersSpeakTheInterfaceLanguageWhateverTheWindowTookFromTheSystem) {
  // The office's computer is English; the window is made before the interface language is applied.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  auto window = std::make_unique<QWidget>();
  window->resize(900, 700);
  window->show();
  // Runs on every way out of the test, including a failed ASSERT, which returns early.
  const auto back = qScopeGuard([] {
    AppLocalizations::install(nullptr);
    QLocale::setDefault(QLocale(QLocale::Polish));
  });
  // Opens a date field's picker in the given language and returns the shown month, followed by the
  // day names from left to right.
  const auto pickerIn = [&](const char *code) {
    // As the application switches the language: the localisation and the default locale.
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(code)));
    QLocale::setDefault(QLocale(QString::fromLatin1(code)));
    TextEditingController date;
    date.setText("03.11.2026");
    auto *field = new ValidatedDateField("visitDate", "Data", &date, {}, [](const QDate &) {}, window.get());
    field->show();
    field->calendarAction()->trigger();
    QCalendarWidget *calendar = nullptr;
    // EXPECT and not ASSERT: the latter returns without a value and would not compile in a lambda
    // that returns a list.
    EXPECT_TRUE(test::processEventsUntil([&] {
      calendar = window->findChild<QCalendarWidget *>("datePickerCalendar");
      return calendar && calendar->isVisible();
    }));
    if (!calendar) return QStringList();
    // Once the dialog has faded in, for the look.
    test::processEventsUntil([] { return false; }, 350);
    // The month comes first in the list, so the day names start at index 1.
    QStringList shown{calendar->findChild<QWidget *>("qt_calendar_monthbutton")->property("text").toString()};
    auto *days = calendar->findChild<QTableView *>("qt_calendar_calendarview");
    for (int column = 0; column < days->model()->columnCount(); ++column)
      shown << days->model()->index(0, column).data().toString();
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/png/widgets");
    QDir().mkpath(shots);
    // Saves a picture of the window, one for each language, in a folder next to the test program;
    // no check depends on it.
    test::saveWidgetRender(window.get(), shots + QStringLiteral("/date_picker_") + QString::fromLatin1(code) + ".png");
    TestInput::mouseClick(window->findChild<QPushButton *>("datePickerCancel"), Qt::LeftButton);
    // Waits until the calendar is really gone. Otherwise the next call, which looks for the same
    // name, could find this one.
    EXPECT_TRUE(test::processEventsUntil([&] { return !window->findChild<QCalendarWidget *>("datePickerCalendar"); }, 3000));
    // The field uses the controller above, which ends with this call, so the field has to go first
    // although the window would delete it later.
    delete field;
    return shown;
  };
  const QStringList polish = pickerIn("pl");
  ASSERT_FALSE(polish.isEmpty());
  EXPECT_EQ(polish.first(), "listopad") << polish.join(", ").toStdString();
  EXPECT_TRUE(polish.contains(QLocale(QLocale::Polish).dayName(1, QLocale::ShortFormat))) << polish.join(", ").toStdString();
  // In Qt day 1 is Monday, and index 1 is the leftmost column.
  EXPECT_EQ(polish.value(1), QLocale(QLocale::Polish).dayName(1, QLocale::ShortFormat)) << "the week starts on Monday";
  const QStringList english = pickerIn("en");
  ASSERT_FALSE(english.isEmpty());
  EXPECT_EQ(english.first(), "November");

  // A date edit with its popup, made by the shared factory.
  AppLocalizations::install(lookupAppLocalizations(QStringLiteral("pl")));
  // The default locale is still English from the last picker and only the localisation is back to
  // Polish. A Polish date edit therefore shows that the factory follows the interface language.
  QDateEdit *edit = makeDateEdit(QDate(2026, 11, 3), window.get());
  EXPECT_EQ(edit->locale().language(), QLocale::Polish);
  ASSERT_NE(edit->calendarWidget(), nullptr);
  // The popup is a widget with a locale of its own, so it is checked separately.
  EXPECT_EQ(edit->calendarWidget()->locale().language(), QLocale::Polish);
}

TEST_F(FormFieldsTest, TheTimePickerTakesTypedDigitsAndStartsEmptyOrAtTheGivenTime) {
  QWidget window;
  window.resize(900, 700);
  window.show();
  // The outer optional says that the picker has answered, the inner one whether it gave a time; an
  // empty inner value means that it was cancelled.
  std::optional<std::optional<QTime>> result;
  const auto pick = [&](QTime initial) {
    result.reset();
    // Everything is passed as a parameter, since parameters are copied into the coroutine while
    // captures would end with this temporary lambda. The result is reached through a pointer and
    // must outlive the picker.
    platform::state::detach([](QWidget *w, QTime t, std::optional<std::optional<QTime>> *out) -> QCoro::Task<> {
      auto picking = massTimePicker()(w, t);
      *out = co_await picking;
    }(&window, initial, &result));
  };
  // A default QTime is invalid and stands for "no time given".
  pick(QTime());
  QLineEdit *edit = nullptr;
  ASSERT_TRUE(test::processEventsUntil([&] { return (edit = window.findChild<QLineEdit *>("massTimePickerEdit")); }));
  EXPECT_EQ(edit->text(), ":") << "empty, not the time of day";
  // Clicked where the minutes are, as a user does: the digits still start at the hour.
  TestInput::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 8, edit->height() / 2));
  TestInput::keyClicks(edit, "18");
  EXPECT_EQ(edit->text(), "18:");
  TestInput::mouseClick(window.findChild<QPushButton *>("massTimePickerOk"), Qt::LeftButton);
  EXPECT_TRUE(window.findChild<QLabel *>("massTimePickerInvalid")->isVisibleTo(&window)) << "18:__ is no time";
  // The first OK shows the message and keeps the picker open with the hour in place, so typing can
  // go on.
  EXPECT_FALSE(result.has_value());
  // Continues where the hour ended: "18:" becomes "18:30", and Return then confirms like OK.
  TestInput::keyClicks(edit, "30");
  TestInput::keyClick(edit, Qt::Key_Return);
  ASSERT_TRUE(test::processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, QTime(18, 30));
  settleAll();
  pick(QTime(9, 15));
  ASSERT_TRUE(test::processEventsUntil([&] {
    // The picker confirmed before may still exist while it closes, so its edit is skipped and the
    // new one is recognised by its text.
    for (auto *e : window.findChildren<QLineEdit *>("massTimePickerEdit"))
      if (e != edit && e->text() == "09:15") return true;
    return false;
  })) << "the mass's own time";
  // Presses every Cancel button found, because the test does not tell the old picker's button from
  // the new one's.
  for (auto *b : window.findChildren<QPushButton *>("massTimePickerCancel")) b->click();
  ASSERT_TRUE(test::processEventsUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(result->has_value());
}

// When it is built, the field matches the given text to one of its choices and may correct the
// text. Each case gives the initial text, the choice, the text after the correction and what the
// callback reported.
TEST_F(FormFieldsTest, ReligionFieldSettlesItsInitialChoice) {
  struct Case {
    QString initial;
    QString choice;
    QString textAfter;
    QStringList reported;
  };
  // Empty text takes the default and "katolickie" becomes the full name, both reported.
  // "rzymskokatolickie" finds its choice but keeps its small letter and reports nothing, whereas
  // "prawosławne" is rewritten with a capital. An unknown name is kept and goes to the free-text
  // choice.
  const Case cases[] = {
      {"", "Rzymskokatolickie", "Rzymskokatolickie", {"Rzymskokatolickie"}},
      {"katolickie", "Rzymskokatolickie", "Rzymskokatolickie", {"Rzymskokatolickie"}},
      {"rzymskokatolickie", "Rzymskokatolickie", "rzymskokatolickie", {}},
      {QStringLiteral("prawosławne"), QStringLiteral("Prawosławne"), QStringLiteral("Prawosławne"), {QStringLiteral("Prawosławne")}},
      {"Grekokatolickie", "Grekokatolickie", "Grekokatolickie", {}},
      {"Ewangelickie", "__other__", "Ewangelickie", {}},
  };
  for (const Case &c : cases) {
    TextEditingController religion;
    religion.setText(c.initial);
    QStringList reported;
    ValidatedReligionSelectField field("fatherReligion", "Wyznanie ojca", &religion,
                                       [&](const QString &t) { reported << t; });
    EXPECT_EQ(field.choice(), c.choice) << c.initial.toStdString();
    // The choice is right immediately, but the corrected text and the callback come with a posted
    // event, so they can be checked only after this call.
    settle();
    EXPECT_EQ(religion.text(), c.textAfter) << c.initial.toStdString();
    EXPECT_EQ(reported, c.reported) << c.initial.toStdString();
    // The field is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // tells whether it would show together with its parent.
    EXPECT_EQ(field.otherInput()->isVisibleTo(&field), c.choice == "__other__");
  }
}

TEST_F(FormFieldsTest, PickingInneClearsOnlyNamedReligions) {
  TextEditingController religion;
  religion.setText("Grekokatolickie");
  ValidatedReligionSelectField field("motherReligion", "Wyznanie matki", &religion);
  settle();
  errors().setFieldError("motherReligion", "Błąd");
  field.combo()->setCurrentIndex(3);
  // setCurrentIndex() changes the combo without emitting activated, the signal of a user's choice,
  // so it is emitted by hand.
  emit field.combo()->activated(3);
  // The old text was one of the named religions and would be wrong as free text, so it is cleared.
  // The field then counts as empty and fails its validation.
  EXPECT_EQ(religion.text(), "");
  EXPECT_FALSE(container_.read(formErrorProvider).getFieldError("motherReligion"));
  EXPECT_EQ(field.validate(), QString("Wyznanie matki jest wymagane"));
  TestInput::keyClicks(field.otherInput(), "Baptyst");
  EXPECT_EQ(religion.text(), "Baptyst");
  // Choosing the free-text entry again must not wipe what the user typed, since "Baptyst" is not a
  // named religion.
  field.pick(ValidatedReligionSelectField::kOtherValue);
  EXPECT_EQ(religion.text(), "Baptyst");
  field.pick("Rzymskokatolickie");
  EXPECT_EQ(religion.text(), "Rzymskokatolickie");
  EXPECT_FALSE(field.validate());
}

TEST_F(FormFieldsTest, DropdownFieldReportsThenClearsItsError) {
  enum class Connection { catholic, civil, informal, none, other };
  const std::vector<Connection> items{Connection::catholic, Connection::civil, Connection::informal, Connection::none,
                                      Connection::other};
  auto label = [](const Connection &c) {
    switch (c) {
      case Connection::catholic: return QStringLiteral("Małżeństwo katolickie");
      case Connection::civil: return QStringLiteral("Małżeństwo");
      case Connection::informal: return QStringLiteral("Związek niesakramentalny");
      case Connection::none: return QStringLiteral("Bez ślubu");
      // Leaves the switch for the common return below, so this value is labelled "Inne".
      case Connection::other: break;
    }
    return QStringLiteral("Inne");
  };
  std::vector<QString> order;
  errors().setFieldError("parentsConnection", "Wybierz");
  // Starts without a value. The callback notes whether the shared error exists at the moment it is
  // called: 1 while it is still set, 0 once it is gone.
  ValidatedDropdownField<Connection> field(
      "parentsConnection", "Małżeństwo rodziców", std::nullopt, items, label,
      [&](const Connection &) { order.push_back("changed:" + QString::number(bool(container_.read(formErrorProvider).getFieldError("parentsConnection")))); },
      [](const std::optional<Connection> &v) -> std::optional<QString> {
        if (!v) return QStringLiteral("Małżeństwo rodziców jest wymagane");
        return std::nullopt;
      });
  EXPECT_EQ(field.validate(), QString("Małżeństwo rodziców jest wymagane"));
  // Index 2 is the third item, so the combo lists the items in the given order with no extra entry
  // before them.
  EXPECT_EQ(field.combo()->itemText(2), "Związek niesakramentalny");
  emit field.combo()->activated(1);
  EXPECT_EQ(order, std::vector<QString>{"changed:1"});  // the callback runs before the error is removed
  EXPECT_FALSE(container_.read(formErrorProvider).getFieldError("parentsConnection"));
  EXPECT_EQ(field.value(), Connection::civil);
  EXPECT_FALSE(field.validate());
}

TEST_F(FormFieldsTest, LoadingAndSuccessFollowTheSharedState) {
  QWidget form;
  auto *column = new QVBoxLayout(&form);
  int dismissed = 0;
  auto *loading = new FormLoadingIndicator(new QLabel("Formularz"), QString("Zapisywanie..."));
  column->addWidget(loading);
  column->addWidget(new FormSuccessMessage("Zapisano pomyślnie!", [&] { ++dismissed; }));
  form.show();
  EXPECT_FALSE(loading->overlayShown());
  EXPECT_FALSE(form.findChild<QWidget *>("formSuccessMessage")->isVisible());
  errors().setLoading(true);
  // The state change reaches the widgets within the call itself; no events are processed in
  // between.
  EXPECT_TRUE(loading->overlayShown());
  errors().setLoading(false);
  errors().setSuccess();
  EXPECT_FALSE(loading->overlayShown());
  ASSERT_TRUE(form.findChild<QWidget *>("formSuccessMessage")->isVisible());
  TestInput::mouseClick(form.findChild<QWidget *>("formSuccessDismiss"), Qt::LeftButton);
  EXPECT_EQ(dismissed, 1);
  // The dismiss button is checked only for calling back once. The message is expected to vanish
  // when the shared success state is cleared.
  errors().clearSuccess();
  EXPECT_FALSE(form.findChild<QWidget *>("formSuccessMessage")->isVisible());
}

}  // namespace
}  // namespace sarvel

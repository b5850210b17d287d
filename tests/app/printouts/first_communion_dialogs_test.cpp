// The two first communion forms: the consent (filled from a first communion
// or a baptism record, its residence left empty, the name required, empty
// optional fields given as none) and the memorial certificate (the parish's
// defaults, the register mode, the required fields, where the date pickers open).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/widgets/forms/validated_date_field.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/dialogs/first_communion_dialogs.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Shows the consent and certificate dialogs inside one window, works them through their named
// child widgets and checks what their result callback receives. The fixture supplies a provider
// container with a fixed parish and one record in each of the two registers, and replaces the
// shared date picker with one that logs its range and answers from pickerAnswer. Generating either
// leaves the dialog open with error labels or passes the data to the callback; the close button
// passes none. The last test takes the same result by awaiting open() instead of through a
// callback.
QDateTime communionTestDay(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::LocalTime); }

// The place is a parameter because the tests need a record with one and a record without.
Baptism communionTestBaptism(const QString &place) {
  BaptismFields f;
  f.id = "b1";
  f.parishId = "p1";
  f.baptismNumber = QStringLiteral("14/2016");
  f.baptizedFirstName = QStringLiteral("Zofia");
  f.baptizedLastName = QStringLiteral("Kowalska");
  f.baptismDate = communionTestDay(2016, 6, 5);
  f.birthDate = communionTestDay(2016, 3, 1);
  // The value is stored as birthPlace, yet the dialogs treat it as the place of the baptism: it
  // ends up in consentBaptismParish or communionBaptismPlace and leaves consentBirthPlace empty.
  f.birthPlace = place;
  f.father = Parent(QStringLiteral("Adam"), QStringLiteral("Kowalski"), std::nullopt, std::nullopt, QString(), QString());
  // Only the mother has a third argument, the maiden name, which the consent form shows as "Ewa
  // Kowalska (z d. Zając)".
  f.mother = Parent(QStringLiteral("Ewa"), QStringLiteral("Kowalska"), QStringLiteral("Zając"), std::nullopt, QString(),
                    QString());
  return Baptism(f);
}

FirstCommunion communionTestRecord() {
  FirstCommunion c;
  c.id = "fc1";
  // The stray spaces here and in the last name are deliberate input: the form's name field trims
  // them to "Jan Nowak", while the chooser's entry keeps them.
  c.firstName = QStringLiteral(" Jan");
  c.lastName = QStringLiteral("Nowak ");
  c.birthDate = communionTestDay(2016, 4, 2);
  c.birthPlace = QStringLiteral("Gdańsk");
  c.communionDate = communionTestDay(2025, 5, 18);
  c.certificateNumber = QStringLiteral("5/2025");
  c.fatherName = QStringLiteral("Piotr Nowak");
  c.motherName = QStringLiteral("Maria Nowak");
  // Present so that a test can show that the consent form does not add it to the mother's name.
  c.motherMaidenName = QStringLiteral("Lis");
  c.baptismDate = communionTestDay(2016, 7, 10);
  c.baptismParish = QStringLiteral("Parafia Mariacka");
  c.baptismActNumber = QStringLiteral("77/2016");
  return c;
}

class CommunionDialogsTest : public ::testing::Test {
 protected:
  // Declared before the window, so it is destroyed after it. The dialogs are children of the
  // window and were given this container, which must still exist when they are deleted.
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // One entry for each opened picker: the day it starts on, then the first and last day it allows.
  std::vector<std::pair<QDate, std::pair<QDate, QDate>>> pickerCalls;
  // Empty stands for a picker that was cancelled.
  std::optional<QDate> pickerAnswer;
  ValidatedDateField::Picker savedPicker;

  void SetUp() override {
    // The expected texts depend on the default locale, which is global to the process; two tests
    // switch it to English.
    QLocale::setDefault(QLocale(QLocale::Polish));
    makeContainer(true);
    // picker() gives access to one shared picker, so the previous one has to be kept before it is
    // replaced.
    savedPicker = ValidatedDateField::picker();
    // The replacement captures this fixture and would point to a destroyed object if it stayed
    // installed after the test. It reads pickerAnswer when it is called, so a test sets the answer
    // before it clicks.
    ValidatedDateField::picker() = [this](QWidget *, QDate initial, QDate first, QDate last)
        -> QCoro::Task<std::optional<QDate>> {
      pickerCalls.push_back({initial, {first, last}});
      co_return std::optional<QDate>(pickerAnswer);
    };
    window.resize(1000, 900);
    window.show();
  }
  void TearDown() override {
    // Runs after failed assertions too, so a test that stops early does not leave its picker or
    // its locale to the next one.
    ValidatedDateField::picker() = savedPicker;
    QLocale::setDefault(QLocale(QLocale::Polish));
  }
  // With false, the provider holds an empty optional, which is how the dialogs see an office
  // without a configured parish. A test may call this again, but only before it builds a dialog on
  // the container.
  void makeContainer(bool configured) {
    std::optional<ParishConfiguration> configuration;
    if (configured)
      configuration = ParishConfiguration({.id = "p1", .name = QStringLiteral("Parafia św. Józefa"),
                                           .addressStreet = QStringLiteral("ul. Długa 1"),
                                           .addressCity = QStringLiteral("Kraków")});
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        parishConfigurationProvider.overrideWithValue(configuration),
        allBaptismsProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<std::vector<Baptism>> {
          co_return std::vector<Baptism>{communionTestBaptism(QStringLiteral("Parafia NMP, Kraków"))};
        }),
        allFirstCommunionsProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<std::vector<FirstCommunion>> {
          co_return std::vector<FirstCommunion>{communionTestRecord()};
        })});
  }
  // Looks through all descendants by object name and type. Both have to match, otherwise the
  // result is null.
  template <typename T>
  T *child(QWidget *dialog, const char *name) {
    return dialog->findChild<T *>(QString::fromLatin1(name));
  }
  QString text(QWidget *dialog, const char *name) { return child<QLineEdit>(dialog, name)->text(); }
  void save(QWidget *dialog, const char *file) {
    const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath(QStringLiteral("printouts/") + file);
    QDir().mkpath(QFileInfo(out).path());
    // The condition is never true, so this spends its whole timeout processing events, which lets
    // layout and painting settle before the picture is taken.
    st::processEventsUntil([] { return false; }, 50);
    EXPECT_TRUE(sarvel::test::saveWidgetRender(dialog, out));
  }
};

}  // namespace

TEST_F(CommunionDialogsTest, TheConsentOpensFilledFromTheRecordWithAnEmptyResidence) {
  // The outer optional tells whether the callback ran at all, the inner one whether it brought
  // data.
  std::optional<std::optional<FirstCommunionConsentData>> result;
  auto *dialog = new FirstCommunionConsentDialog(*container, communionTestRecord(),
                                                 [&](std::optional<FirstCommunionConsentData> d) { result = d; }, &window);
  dialog->show();
  st::processEventsUntil([] { return false; }, 50);
  // The source numbers are 1 for the first communion register, 2 for the baptism register and 0
  // for neither. A dialog opened with a communion record starts on 1.
  EXPECT_EQ(dialog->source(), 1);
  EXPECT_TRUE(child<QAbstractButton>(dialog, "consentSource1")->isChecked());
  EXPECT_TRUE(child<QWidget>(dialog, "consentCommunionChooser")->isVisible());
  EXPECT_EQ(text(dialog, "consentChildName"), "Jan Nowak");
  EXPECT_EQ(dialog->birthDate(), QDate(2016, 4, 2));
  EXPECT_EQ(text(dialog, "consentBirthPlace"), QStringLiteral("Gdańsk"));
  EXPECT_EQ(text(dialog, "consentMother"), QStringLiteral("Maria Nowak")) << "the record's maiden name is not used";
  EXPECT_EQ(dialog->baptismDate(), QDate(2016, 7, 10));
  EXPECT_EQ(text(dialog, "consentBaptismParish"), QStringLiteral("Parafia Mariacka"));
  EXPECT_EQ(text(dialog, "consentActNumber"), "77/2016");
  EXPECT_EQ(text(dialog, "consentAddress"), QString()) << "the parish's address is not the family's";
  EXPECT_EQ(child<QComboBox>(child<QWidget>(dialog, "consentCommunionChooser"), "recordChooserCombo")->currentText(),
            QStringLiteral(" Jan Nowak  (akt: 5/2025)"))
      << "the entry joins the names as stored";
  save(dialog, "first_communion_consent.png");

  // A baptism whose mother has a maiden name; switching sources keeps what is filled.
  dialog->selectSource(2);
  auto *combo = child<QComboBox>(child<QWidget>(dialog, "consentBaptismChooser"), "recordChooserCombo");
  // The checks below use entry 0, so the list must hold the container's single baptism.
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Zofia Kowalska (05.06.2016)"));
  // Typed before a record is chosen, to show that choosing one leaves the destination alone. The
  // surrounding spaces are gone from the result.
  child<QLineEdit>(dialog, "consentDestination")->setText(QStringLiteral("  Parafia pw. św. Wojciecha "));
  // Choosing the entry refills the form from the baptism record, replacing what the communion
  // record had put there.
  static_cast<RecordChooserField *>(child<QWidget>(dialog, "consentBaptismChooser"))->chooseEntry(0);
  EXPECT_EQ(text(dialog, "consentMother"), QStringLiteral("Ewa Kowalska (z d. Zając)"));
  EXPECT_EQ(text(dialog, "consentFather"), QStringLiteral("Adam Kowalski"));
  // The record's place is the place of baptism: it fills the baptism's parish, never the place of birth.
  EXPECT_EQ(text(dialog, "consentBaptismParish"), QStringLiteral("Parafia NMP, Kraków"));
  // This field held "Gdańsk" from the communion record. It is cleared, so no place from the
  // earlier child stays beside the new name.
  EXPECT_EQ(text(dialog, "consentBirthPlace"), QString());
  EXPECT_EQ(text(dialog, "consentActNumber"), "14/2016");
  // Source 0 hides the choosers but clears nothing, so the baptism's data can still be generated.
  dialog->selectSource(0);
  EXPECT_EQ(text(dialog, "consentChildName"), QStringLiteral("Zofia Kowalska"));
  EXPECT_FALSE(child<QWidget>(dialog, "consentBaptismChooser")->isVisible());

  child<QLineEdit>(dialog, "consentBirthPlace")->setText(QStringLiteral("   "));
  // click() runs the connected code before it returns, so the result can be read on the next line
  // without waiting for events.
  child<QAbstractButton>(dialog, "consentGenerate")->click();
  // Both levels are checked because the line below dereferences both.
  ASSERT_TRUE(result.has_value() && result->has_value());
  const FirstCommunionConsentData &d = **result;
  EXPECT_EQ(d.childFullName, QStringLiteral("Zofia Kowalska"));
  EXPECT_EQ(d.birthDate, QDate(2016, 3, 1));
  EXPECT_FALSE(d.birthPlace.has_value()) << "spaces only come back as none";
  EXPECT_FALSE(d.residenceAddress.has_value());
  EXPECT_EQ(d.destinationParish.value_or(""), QStringLiteral("Parafia pw. św. Wojciecha"));
  EXPECT_EQ(d.baptismDate, QDate(2016, 6, 5));
}

TEST_F(CommunionDialogsTest, TheConsentRefusesANameOfSpacesAndItsPickersOpenWithinTheirRange) {
  QLocale::setDefault(QLocale(QLocale::English));
  // A counter instead of a flag, so a callback that runs more than once would show as well.
  int closed = 0;
  std::optional<FirstCommunionConsentData> got;
  // Without a record the dialog starts on source 0.
  auto *dialog = new FirstCommunionConsentDialog(*container, std::nullopt,
                                                 [&](std::optional<FirstCommunionConsentData> d) {
                                                   ++closed;
                                                   got = d;
                                                 },
                                                 &window);
  dialog->show();
  EXPECT_EQ(dialog->source(), 0);
  EXPECT_EQ(text(dialog, "consentAddress"), QString());
  EXPECT_EQ(child<QPushButton>(dialog, "consentBirthDate")->text(), "Select date");
  // A name of spaces counts as empty: generating shows the error label and the callback does not
  // run.
  child<QLineEdit>(dialog, "consentChildName")->setText(QStringLiteral("   "));
  child<QAbstractButton>(dialog, "consentGenerate")->click();
  EXPECT_EQ(closed, 0) << "the dialog stays open";
  EXPECT_TRUE(child<QLabel>(dialog, "consentNameError")->isVisible());
  EXPECT_EQ(child<QLabel>(dialog, "consentNameError")->text(), "Enter child full name");

  // The latest day that the baptism picker may offer, in local time.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // The same answer serves both pickers below.
  pickerAnswer = QDate(2016, 2, 29);
  child<QAbstractButton>(dialog, "consentBaptismDate")->click();
  // The logged call is awaited by processing events, because the picker is a coroutine started by
  // the click.
  ASSERT_TRUE(st::processEventsUntil([&] { return pickerCalls.size() == 1; }));
  // With no date held, the picker starts on this fixed day.
  EXPECT_EQ(pickerCalls[0].first, QDate(2015, 6, 1));
  EXPECT_EQ(pickerCalls[0].second, std::make_pair(QDate(1990, 1, 1), today));
  child<QAbstractButton>(dialog, "consentBirthDate")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return pickerCalls.size() == 2; }));
  // The birth date has a starting day of its own, and the baptism date picked just before does not
  // move it.
  EXPECT_EQ(pickerCalls[1].first, QDate(2015, 1, 1));
  EXPECT_EQ(child<QPushButton>(dialog, "consentBirthDate")->text(), "29.02.2016");
  child<QAbstractButton>(dialog, "communionDialogClose")->click();
  // Closing also runs the callback, once and with an empty optional, so the caller learns that the
  // dialog ended without data.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(got.has_value());
}

TEST_F(CommunionDialogsTest, TheCertificateStartsFromTheParishAndTakesABaptism) {
  // Taken before the dialog is built, as the reference for the communion date that the dialog sets
  // itself.
  const QDateTime opened = platform::system::nowUtc().toLocalTime();
  std::optional<FirstCommunionData> got;
  int closed = 0;
  auto *dialog = new FirstCommunionDialog(*container,
                                          [&](std::optional<FirstCommunionData> d) {
                                            ++closed;
                                            got = d;
                                          },
                                          &window);
  dialog->show();
  EXPECT_EQ(text(dialog, "communionParish"), QStringLiteral("Parafia św. Józefa"));
  // This text stands in the field only when a parish is configured; the test without one finds the
  // field empty.
  EXPECT_EQ(text(dialog, "communionCelebrant"), QStringLiteral("Proboszcz Parafii"));
  EXPECT_FALSE(child<QWidget>(dialog, "communionBaptismChooser")->isVisible());
  // The chooser is tied to this switch and stays hidden until the register mode is on.
  child<QCheckBox>(dialog, "communionRegisterSwitch")->setChecked(true);
  EXPECT_TRUE(child<QWidget>(dialog, "communionBaptismChooser")->isVisible());
  save(dialog, "first_communion_certificate.png");

  // An empty place of baptism takes what the parish field holds then.
  child<QLineEdit>(dialog, "communionParish")->setText(QStringLiteral("Parafia Bożego Ciała"));
  // Called directly, since the container's own baptism has a place and would not reach this case.
  dialog->onBaptismSelected(communionTestBaptism(QString()));
  EXPECT_EQ(text(dialog, "communionChildName"), QStringLiteral("Zofia Kowalska"));
  EXPECT_EQ(text(dialog, "communionBaptismPlace"), QStringLiteral("Parafia Bożego Ciała"));
  child<QLineEdit>(dialog, "communionParish")->setText(QStringLiteral("Parafia św. Józefa"));
  // The parish name was copied when the record was chosen, so a later edit of the parish field
  // does not reach the place of baptism.
  EXPECT_EQ(text(dialog, "communionBaptismPlace"), QStringLiteral("Parafia Bożego Ciała"));
  // Off keeps the fields, on again shows no entry chosen.
  dialog->setRegisterMode(false);
  dialog->setRegisterMode(true);
  // -1 is the combo box's index for no current item.
  EXPECT_EQ(child<QComboBox>(child<QWidget>(dialog, "communionBaptismChooser"), "recordChooserCombo")->currentIndex(), -1);
  EXPECT_EQ(dialog->baptismDate(), QDate(2016, 6, 5));
  EXPECT_TRUE(child<QWidget>(dialog, "communionBaptismDateClear")->isVisible());

  // The celebrant is optional: an emptied field does not stop the dialog and comes back as none.
  child<QLineEdit>(dialog, "communionCelebrant")->clear();
  child<QAbstractButton>(dialog, "communionGenerate")->click();
  ASSERT_EQ(closed, 1);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->childFullName, QStringLiteral("Zofia Kowalska"));
  EXPECT_FALSE(got->celebrant.has_value());
  EXPECT_EQ(got->baptismPlace.value_or(""), QStringLiteral("Parafia Bożego Ciała"));
  EXPECT_LE(qAbs(got->communionDate.secsTo(opened)), 5) << "the moment the dialog opened";
  // A communion date that nobody picked keeps its time of day; a picked one is set to midnight.
  EXPECT_NE(got->communionDate.time(), QTime(0, 0));
}

TEST_F(CommunionDialogsTest, TheCertificateWithoutAParishAsksForItAndItsDatePickers) {
  QLocale::setDefault(QLocale(QLocale::English));
  // Replaces the container from SetUp before the dialog is created, so the dialog only ever sees
  // the one without a parish.
  makeContainer(false);
  int closed = 0;
  std::optional<FirstCommunionData> got;
  auto *dialog = new FirstCommunionDialog(*container,
                                          [&](std::optional<FirstCommunionData> d) {
                                            ++closed;
                                            got = d;
                                          },
                                          &window);
  dialog->show();
  EXPECT_EQ(text(dialog, "communionParish"), QString());
  EXPECT_EQ(text(dialog, "communionCelebrant"), QString());
  child<QLineEdit>(dialog, "communionChildName")->setText(QStringLiteral("  "));
  child<QAbstractButton>(dialog, "communionGenerate")->click();
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(child<QLabel>(dialog, "communionNameError")->text(), "Enter full name");
  // Both required fields are reported by the same click, not one after the other.
  EXPECT_TRUE(child<QLabel>(dialog, "communionNameError")->isVisible());
  EXPECT_TRUE(child<QLabel>(dialog, "communionParishError")->isVisible());

  pickerAnswer = QDate(2025, 5, 18);
  child<QAbstractButton>(dialog, "communionDate")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return pickerCalls.size() == 1; }));
  // Unlike the baptism picker, which stops at today, this one also allows days to come, up to a
  // fixed limit.
  EXPECT_EQ(pickerCalls[0].second, std::make_pair(QDate(2000, 1, 1), QDate(2100, 1, 1)));
  EXPECT_EQ(dialog->communionDate(), QDateTime(QDate(2025, 5, 18), QTime(0, 0), Qt::LocalTime));
  // From here on the picker answers as if it had been cancelled.
  pickerAnswer.reset();
  child<QAbstractButton>(dialog, "communionBaptismDate")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return pickerCalls.size() == 2; }));
  EXPECT_EQ(pickerCalls[1].first, QDate(2016, 5, 1)) << "1 May nine years before the communion";
  EXPECT_FALSE(dialog->baptismDate().has_value()) << "a cancelled picker changes nothing";

  // A fixed day, passed as an argument, so the three results below do not depend on the clock.
  const QDate today(2026, 12, 17);
  struct Case {
    std::optional<QDate> held;
    QDateTime communion;
    QDate expected;
  };
  // Without a held date, a communion in 2040 proposes 1 May 2031, which lies after today and is
  // cut back to 17 December 2026. A held date of 1985 is raised to the lower limit of 1 January
  // 1990. A held date within the range, 3 March 2017, is kept, whatever the communion date says.
  for (const auto &c : {Case{std::nullopt, communionTestDay(2040, 5, 1), today},
                        Case{QDate(1985, 3, 3), communionTestDay(2025, 5, 1), QDate(1990, 1, 1)},
                        Case{QDate(2017, 3, 3), communionTestDay(2025, 5, 1), QDate(2017, 3, 3)}})
    EXPECT_EQ(FirstCommunionDialog::baptismDateProposal(c.held, c.communion, today), c.expected);

  // With both required fields given, the same dialog now accepts the click that it refused before.
  child<QLineEdit>(dialog, "communionChildName")->setText(QStringLiteral("Jan Nowak"));
  child<QLineEdit>(dialog, "communionParish")->setText(QStringLiteral(" Parafia NMP "));
  child<QAbstractButton>(dialog, "communionGenerate")->click();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->parishName, QStringLiteral("Parafia NMP"));
  EXPECT_EQ(got->communionDate.time(), QTime(0, 0)) << "midnight of the picked day";
}

// Through the modal route, as the print actions open it.
TEST_F(CommunionDialogsTest, TheConsentDialogGivesItsDataThroughItsRoute) {
  // Separate from the data, because a dialog closed without data would also leave got empty.
  bool done = false;
  std::optional<FirstCommunionConsentData> got;
  // The lambda captures nothing and takes everything as parameters. The closure is a temporary
  // that is gone after this statement, while the coroutine is still waiting for the dialog;
  // parameters live in the coroutine's own frame.
  platform::state::detach([](QWidget *w, ProviderContainer *c, std::optional<FirstCommunionConsentData> *out,
                             bool *flag) -> QCoro::Task<> {
    auto showing = FirstCommunionConsentDialog::open(w, *c, communionTestRecord());
    *out = co_await showing;
    *flag = true;
  }(&window, container.get(), &got, &done));
  // Set inside the condition below: open() creates the dialog itself, so the test has to find it
  // by name in the window.
  FirstCommunionConsentDialog *dialog = nullptr;
  ASSERT_TRUE(st::processEventsUntil(
      [&] { return (dialog = window.findChild<FirstCommunionConsentDialog *>("firstCommunionConsentDialog")) != nullptr; }));
  // Submits without the button. The awaiting coroutine then resumes, stores the data and sets the
  // flag.
  dialog->submit();
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->childFullName, "Jan Nowak");
  EXPECT_EQ(got->baptismActNumber.value_or(""), "77/2016");
}

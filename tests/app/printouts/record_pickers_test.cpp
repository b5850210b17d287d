// The record pickers of the printouts: loading, error, empty and no-match
// views, the search (trimmed, lower-cased, one contiguous piece of one key),
// the rows' texts in the pickers' languages, and what a tap or a close gives.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include "support/widget_input.h"
#include <stdexcept>

#include "core/theme/app_theme.h"
#include "features/printouts/presentation/dialogs/select_record_dialogs.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Local midnight, so the calendar day given here is the day the expected texts carry: (2024, 5,
// 12) is what the rows print as 12.05.2024.
QDateTime pickerTestDay(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::LocalTime); }

// Builds a record from the few values a picker test varies. The act number may be empty, which
// leaves the row without a badge. Both parents take the child's last name, and their first names
// can be passed as empty text to test the parents' line.
Baptism pickerTestBaptism(const QString &id, const QString &first, const QString &last, const QString &act,
                          const QString &father = QStringLiteral("Adam"), const QString &mother = QStringLiteral("Ewa")) {
  BaptismFields f;
  f.id = id;
  f.parishId = "p1";
  f.baptismNumber = act;
  f.baptizedFirstName = first;
  f.baptizedLastName = last;
  // Date and birth place are the same on each record, so the queries "12.05" and "kraków" finding
  // nothing shows that these values are not searched, and not that the data lacked them.
  f.baptismDate = pickerTestDay(2024, 5, 12);
  f.birthPlace = QStringLiteral("Kraków");
  f.father = Parent(father, last, std::nullopt, std::nullopt, QString(), QString());
  f.mother = Parent(mother, last, QStringLiteral("Zając"), std::nullopt, QString(), QString());
  return Baptism(f);
}

// An empty name drops the bracketed part of the first line, and a null minister makes the second
// line fall back to a fixed text, so both are left to the caller.
Confirmation pickerTestConfirmation(const QString &name, std::optional<QString> minister) {
  Confirmation c;
  c.id = "c1";
  c.firstName = QStringLiteral("Anna");
  c.lastName = QStringLiteral("Nowak");
  c.confirmationName = name;
  c.dateOfConfirmation = pickerTestDay(2024, 5, 20);
  c.certificateNumber = QStringLiteral("7/2024");
  c.givenBy = minister;
  return c;
}

// Both places are optional because null and empty text differ here: a null cemetery lets the
// burial place stand in, an empty one does not.
Funeral pickerTestFuneral(std::optional<QString> cemetery, std::optional<QString> burial) {
  Funeral f;
  f.id = "f1";
  f.deceasedFirstName = QStringLiteral("Józef");
  f.deceasedLastName = QStringLiteral("Wiśniewski");
  f.funeralActNumber = QStringLiteral("3/2024");
  f.deathDate = pickerTestDay(2024, 2, 1);
  f.funeralDate = pickerTestDay(2024, 2, 5);
  f.cemeteryName = cemetery;
  f.burialPlace = burial;
  return f;
}

// The husband's names vary so that a blank husband can be tried; the wife stays Anna Nowak, and
// the act number 12/2024 is what the marriage search looks for.
MarriageWithSpouses pickerTestMarriage(const QString &husbandFirst, const QString &husbandLast) {
  Marriage m;
  m.id = "m1";
  m.certificateNumber = QStringLiteral("12/2024");
  m.husbandFirstName = husbandFirst;
  m.husbandLastName = husbandLast;
  m.wifeFirstName = QStringLiteral("Anna");
  m.wifeLastName = QStringLiteral("Nowak");
  m.marriageDate = pickerTestDay(2024, 6, 15);
  m.marriagePlace = QStringLiteral("Kościół św. Anny");
  return MarriageWithSpouses(m);
}

// Runs the real dialogs over providers replaced by in-memory data. The provider for baptisms reads
// the fixture's members at each load, so a test changes them before showing the dialog or before
// invalidating. The declaration order matters: members are destroyed in reverse, so the window
// with its picker goes first, then the container, and last the data that the provider reaches
// through the fixture.
class RecordPickersTest : public ::testing::Test {
 protected:
  // Chosen for the search cases: b2 starts with a Polish capital and is the sole Nowak, while b3
  // has no act number.
  std::vector<Baptism> baptisms = {pickerTestBaptism("b1", "Jan", "Kowalski", "1/2024"),
                                   pickerTestBaptism("b2", QStringLiteral("Łukasz"), "Nowak", "2/2024"),
                                   pickerTestBaptism("b3", "Maria", QStringLiteral("Wójcik"), "")};
  // When set, the next load of the baptisms throws with this text; when null, the load gives the
  // list.
  std::optional<QString> failure;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;

  void SetUp() override {
    // The pickers take their language from the default locale, so it is set before a dialog is
    // shown; the Polish texts expected below depend on it.
    QLocale::setDefault(QLocale(QLocale::Polish));
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        allBaptismsProvider.overrideWith([this](platform::state::Ref) -> QCoro::Task<std::vector<Baptism>> {
          // Keeps the load pending for 50 ms, so a test that has just found the picker can still
          // see its loading view. With an immediate answer that view could be gone before the
          // check.
          co_await platform::system::delay(50);
          // Read after the delay, so what counts is the value at that moment and not at the time
          // the load began.
          if (failure) throw std::runtime_error(failure->toStdString());
          co_return std::vector<Baptism>(baptisms);
        }),
        allMarriagesWithSpousesProvider.overrideWith(
            [](platform::state::Ref) -> QCoro::Task<std::vector<MarriageWithSpouses>> {
              // No delay here: the marriage test does not look at the loading view.
              co_return std::vector<MarriageWithSpouses>{pickerTestMarriage("Jan", "Kowalski")};
            })});
    window.resize(1000, 800);
    // A child widget counts as visible only when its window is shown too, so without this call
    // shows() would give false for all views.
    window.show();
  }
  // The default locale belongs to the whole process; a test that switches to English must not
  // leave it to the tests after it.
  void TearDown() override { QLocale::setDefault(QLocale(QLocale::Polish)); }
  // Null until a dialog has put its picker into the window. The helpers below use the result
  // unchecked, so a test first waits for it to be non-null.
  RecordPickerView *picker() { return window.findChild<RecordPickerView *>("recordPicker"); }
  // A view that exists but is hidden gives false, and so does a name that is not found; this lets
  // one helper tell the loading, list, empty and error views apart.
  bool shows(const char *name) {
    auto *w = picker()->findChild<QWidget *>(name);
    return w && w->isVisible();
  }
  // Replaces the whole query instead of adding to it, so successive calls do not depend on each
  // other.
  void type(const QString &text) { picker()->findChild<QLineEdit *>("recordPickerSearch")->setText(text); }
  QString label(const char *name) { return picker()->findChild<QLabel *>(name)->text(); }
};

}  // namespace

TEST_F(RecordPickersTest, TheBaptismPickerLoadsSearchesAndGivesTheTappedRecord) {
  std::optional<Baptism> chosen;
  bool done = false;
  // Runs the dialog while the test goes on to drive it. The pointers are passed as parameters, not
  // captured: parameters are copied into the coroutine's frame, while captures live in the lambda
  // object, a temporary that is gone once this statement ends. The locals they point to must last
  // until the flag is set.
  platform::state::detach([](QWidget *w, ProviderContainer *c, std::optional<Baptism> *out, bool *flag) -> QCoro::Task<> {
    auto showing = SelectBaptismDialog::show(w, *c);
    *out = co_await showing;
    *flag = true;
  }(&window, container.get(), &chosen, &done));
  ASSERT_TRUE(st::processEventsUntil([&] { return picker() != nullptr; }));
  // Checked right after the picker appears, while the provider's delay is still running.
  EXPECT_TRUE(shows("recordPickerLoading"));
  ASSERT_TRUE(st::processEventsUntil([&] { return shows("recordPickerList"); }));
  EXPECT_EQ(label("recordPickerTitle"), QStringLiteral("Wybierz chrzest"));
  EXPECT_EQ(picker()->shownCount(), 3);
  // Opening the picker must not put the cursor into the search field.
  EXPECT_FALSE(picker()->findChild<QLineEdit *>("recordPickerSearch")->hasFocus());
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/select_baptism.png");
  // The folder for the picture may not exist on a first run; mkpath also succeeds when it is
  // already there.
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveWidgetRender(&window, out));

  // A query and how many of the three records it should leave.
  struct Case {
    QString query;
    int shown;
  };
  // Matching is by one contiguous piece. "jan kow" lies within "jan kowalski" and finds b1, while
  // "kowalski jan" lies in no key. "2/2024" is found in b2's number but not in "1/2024", so the
  // count is 1.
  const std::vector<Case> cases = {
      {QStringLiteral("   "), 3},              // trims to the empty query
      {QStringLiteral("  KOWAL "), 1},         // trimmed and lower-cased
      {QStringLiteral("jan kow"), 1},          // one piece of the name
      {QStringLiteral("kowalski jan"), 0},     // not split into words
      {QStringLiteral("lukasz"), 0},           // diacritics stay
      {QStringLiteral("ŁUKASZ"), 1},           // Polish letters lower-cased
      {QStringLiteral("2/2024"), 1},           // the act number
      {QStringLiteral("kraków"), 0},           // not the place
      {QStringLiteral("12.05"), 0},            // not the date
  };
  for (const auto &c : cases) {
    type(c.query);
    EXPECT_EQ(picker()->shownCount(), c.shown) << c.query.toStdString();
    // The clear button follows the trimmed query: three spaces filter nothing and leave it hidden.
    EXPECT_EQ(picker()->findChild<QAbstractButton *>("recordPickerClear")->isVisible(), !c.query.trimmed().isEmpty())
        << c.query.toStdString();
  }
  // The register has records but none match, so the texts differ from those for an empty register.
  type(QStringLiteral("nikt"));
  EXPECT_TRUE(shows("recordPickerEmpty"));
  EXPECT_EQ(label("recordPickerEmptyTitle"), QStringLiteral("Nie znaleziono pasujących aktów chrztu"));
  EXPECT_EQ(label("recordPickerEmptyHint"), QStringLiteral("Spróbuj zmienić zapytanie wyszukiwania"));
  picker()->findChild<QAbstractButton *>("recordPickerClear")->click();
  EXPECT_EQ(picker()->shownCount(), 3);

  // Leaves b2 alone in the list, so shown row 0 is the second record loaded. Getting b2 back shows
  // that a tap is resolved against the filtered rows and not against the loaded order.
  type(QStringLiteral("nowak"));
  auto *list = picker()->findChild<QListView *>("recordPickerList");
  // visualRect gives viewport coordinates, hence the click goes to the viewport and not to the
  // list itself.
  const QRect row = list->visualRect(list->model()->index(0, 0));
  TestInput::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->id(), "b2");
}

// The application's font is sized in pixels; the rows once took its point
// size (-1) and painted with a size below zero, a warning for each row at each
// paint.
TEST_F(RecordPickersTest, TheRowsPaintInTheApplicationsPixelSizedFontWithoutFontWarnings) {
  // Kept to be put back, since the font applies to the whole application and would reach later
  // tests.
  const QFont before = QApplication::font();
  QApplication::setFont(appFont(currentTheme().bodyMedium));
  platform::state::detach([](QWidget *w, ProviderContainer *c) -> QCoro::Task<> {
    auto showing = SelectBaptismDialog::show(w, *c);
    co_await showing;
  }(&window, container.get()));
  // The null check comes first because shows() uses the picker unchecked.
  ASSERT_TRUE(st::processEventsUntil([&] { return picker() != nullptr && shows("recordPickerList"); }));
  // Static because the message handler is a plain function pointer, so its lambda can capture
  // nothing. The reset on the next line is for a test repeated in the same process, where a static
  // keeps its last count.
  static int fontWarnings = 0;
  fontWarnings = 0;
  // Installed just around the render, so the count covers this painting. Other messages are
  // dropped while it is in place.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
    if (m.contains(QStringLiteral("Point size <= 0"))) ++fontWarnings;
  });
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/select_baptism_app_font.png");
  QDir().mkpath(QFileInfo(out).path());
  // The result is held back so that the handler and the font are restored before anything is
  // checked.
  const bool saved = sarvel::test::saveWidgetRender(&window, out);
  qInstallMessageHandler(previous);
  QApplication::setFont(before);
  EXPECT_TRUE(saved);
  EXPECT_EQ(fontWarnings, 0);
  picker()->findChild<QAbstractButton *>("recordPickerClose")->click();
}

TEST_F(RecordPickersTest, AnEmptyRegisterAFailedOneAndAClose) {
  // Emptied before the dialog is shown, since the provider copies the list when it loads.
  baptisms.clear();
  bool done = false;
  std::optional<Baptism> chosen;
  platform::state::detach([](QWidget *w, ProviderContainer *c, std::optional<Baptism> *out, bool *flag) -> QCoro::Task<> {
    auto showing = SelectBaptismDialog::show(w, *c);
    *out = co_await showing;
    *flag = true;
  }(&window, container.get(), &chosen, &done));
  ASSERT_TRUE(st::processEventsUntil([&] { return picker() && shows("recordPickerEmpty"); }));
  EXPECT_EQ(label("recordPickerEmptyTitle"), QStringLiteral("Brak aktów chrztu w księdze"));
  EXPECT_EQ(label("recordPickerEmptyHint"), QStringLiteral("Wprowadź nowy akt chrztu w module Chrztów"));

  // Set before the invalidation, which makes the open picker load again; this second load then
  // throws, and the error view shows the exception's text after its own prefix.
  failure = QStringLiteral("baza zamknięta");
  container->invalidate(allBaptismsProvider);
  ASSERT_TRUE(st::processEventsUntil([&] { return shows("recordPickerError"); }));
  EXPECT_EQ(label("recordPickerError"), QStringLiteral("Błąd ładowania danych: baza zamknięta"));
  EXPECT_TRUE(picker()->findChild<QLineEdit *>("recordPickerSearch")->isEnabled()) << "the search stays usable";
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/select_error.png");
  EXPECT_TRUE(sarvel::test::saveWidgetRender(&window, out));

  picker()->findChild<QAbstractButton *>("recordPickerClose")->click();
  // The choice is empty from the start, so it proves nothing by itself. The flag shows that the
  // close ended the wait, and only then does an empty choice mean "nothing chosen".
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_FALSE(chosen.has_value());
}

TEST_F(RecordPickersTest, TheMarriagePickerGivesTheMarriageItselfUnderTheInterfaceLanguage) {
  // Set before the dialog is shown; TearDown puts Polish back.
  QLocale::setDefault(QLocale(QLocale::English));
  bool done = false;
  std::optional<Marriage> chosen;
  platform::state::detach([](QWidget *w, ProviderContainer *c, std::optional<Marriage> *out, bool *flag) -> QCoro::Task<> {
    auto showing = SelectMarriageDialog::show(w, *c);
    *out = co_await showing;
    *flag = true;
  }(&window, container.get(), &chosen, &done));
  ASSERT_TRUE(st::processEventsUntil([&] { return picker() && shows("recordPickerList"); }));
  EXPECT_EQ(label("recordPickerTitle"), QStringLiteral("Select Marriage"));
  type(QStringLiteral("kowalski i anna"));
  EXPECT_EQ(picker()->shownCount(), 0) << "the two names are never joined";
  EXPECT_EQ(label("recordPickerEmptyTitle"), QStringLiteral("No matching marriage records found"));
  // A piece of the act number 12/2024 is enough, as with the names.
  type(QStringLiteral("12/20"));
  ASSERT_EQ(picker()->shownCount(), 1);
  // Takes a position among the rows shown now, and ends the dialog as a tap would. The provider
  // holds marriages with their spouses, yet the result is the plain marriage.
  picker()->chooseShown(0);
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->id, "m1");
}

// The row and text functions are static and take the language code as an argument, so no window,
// container or default locale is involved.
TEST(RecordPickerRows, TheRowsAndTheirLanguages) {
  // Baptism: parents' empty first names keep both separators.
  const RecordPickerRow b = SelectBaptismDialog::row(pickerTestBaptism("b", "Jan", "Kowalski", "1/2024", "", ""), "pl");
  EXPECT_EQ(b.firstLine, "Jan Kowalski");
  EXPECT_EQ(b.badge, "Akt nr 1/2024");
  EXPECT_EQ(b.secondLine, QStringLiteral("Data chrztu: 12.05.2024 • Rodzice:  i "));
  // Without an act number the badge is empty text, not a bare "Akt nr".
  EXPECT_TRUE(SelectBaptismDialog::row(pickerTestBaptism("b", "Jan", "K", ""), "pl").badge.isEmpty());
  EXPECT_EQ(SelectBaptismDialog::row(pickerTestBaptism("b", "Jan", "Kowalski", "1/2024", "Adam", "Ewa"), "en").secondLine,
            QStringLiteral("Baptism date: 12.05.2024 • Parents: Adam and Ewa"));

  // With no minister given, the second line ends in a fixed text in place of the minister's name.
  const RecordPickerRow c = SelectConfirmationDialog::row(pickerTestConfirmation(QStringLiteral("Teresa"), std::nullopt), "pl");
  EXPECT_EQ(c.firstLine, QStringLiteral("Anna Nowak (imię: Teresa)"));
  EXPECT_EQ(c.secondLine, QStringLiteral("Data: 20.05.2024 • Parafia bierzmowania"));
  EXPECT_EQ(RecordPickerView::filter({c}, QStringLiteral("teresa")).size(), 1u) << "found by the confirmation name";
  const RecordPickerRow cFr =
      SelectConfirmationDialog::row(pickerTestConfirmation(QString(), QStringLiteral("bp Jan")), "fr");
  // An empty confirmation name drops the brackets altogether.
  EXPECT_EQ(cFr.firstLine, "Anna Nowak");
  EXPECT_EQ(cFr.badge, QStringLiteral("Acte n° 7/2024"));
  EXPECT_EQ(cFr.secondLine, QStringLiteral("Date : 20.05.2024 • Ministre : bp Jan"));

  // The husband's names are a space and an empty text, which count as no name, so a placeholder
  // takes his place. The filter below shows that the placeholder can be searched like a name.
  const RecordPickerRow m = SelectMarriageDialog::row(pickerTestMarriage(" ", ""), "it");
  EXPECT_EQ(m.firstLine, QStringLiteral("Brak danych e Anna Nowak"));
  EXPECT_EQ(m.secondLine, QStringLiteral("Data del matrimonio: 15.06.2024 • Luogo: Kościół św. Anny"));
  EXPECT_EQ(RecordPickerView::filter({m}, QStringLiteral("brak")).size(), 1u);

  // The two places as stored, and how the second line should end for them.
  struct FuneralCase {
    std::optional<QString> cemetery;
    std::optional<QString> burial;
    const char *ending;
  };
  // Null cemetery: the burial place is printed. Empty cemetery: nothing is added, even though a
  // burial place exists. Both given: the cemetery wins.
  for (const auto &fc : {FuneralCase{std::nullopt, QStringLiteral("Grób rodzinny"), " • Cmentarz: Grób rodzinny"},
                         FuneralCase{QString(), QStringLiteral("Grób rodzinny"), ""},
                         FuneralCase{QStringLiteral("Rakowicki"), QStringLiteral("x"), " • Cmentarz: Rakowicki"}}) {
    const RecordPickerRow f = SelectFuneralDialog::row(pickerTestFuneral(fc.cemetery, fc.burial), "pl");
    EXPECT_EQ(f.secondLine, QStringLiteral("Zgon: 01.02.2024 • Pogrzeb: 05.02.2024") + QString::fromUtf8(fc.ending));
  }
  // English header, rows and empty views.
  const RecordPickerTexts en = SelectFuneralDialog::texts("en");
  EXPECT_EQ(en.title, "Select Funeral");
  EXPECT_EQ(en.emptyTitle, QStringLiteral("No death records in registry"));
  EXPECT_EQ(SelectBaptismDialog::texts("fr").emptyTitle, QStringLiteral("Aucun acte de baptême dans le registre"));
  // Looks for texts left in Polish under the other interface languages; the message names the
  // language and the text at fault.
  for (const char *lang : sarvel::test::kOtherInterfaceLanguages)
    for (const RecordPickerTexts &t : {SelectBaptismDialog::texts(lang), SelectFuneralDialog::texts(lang)})
      for (const QString &text : {t.title, t.subtitle, t.searchHint, t.noMatchTitle, t.noMatchHint, t.emptyTitle, t.emptyHint})
        EXPECT_FALSE(sarvel::test::looksPolish(text)) << lang << ": " << text.toStdString();
  // With both places null the line ends after the funeral's date, with no separator left hanging.
  EXPECT_EQ(SelectFuneralDialog::row(pickerTestFuneral(std::nullopt, std::nullopt), "en").secondLine,
            QStringLiteral("Death: 01.02.2024 • Funeral: 05.02.2024"));
  EXPECT_EQ(SelectConfirmationDialog::texts("it").emptyHint, QStringLiteral("Inserisci un nuovo atto nel modulo Cresime"));
}

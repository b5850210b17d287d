// The marriage register page driven as a user would, offscreen, by object
// name: add with the parish's defaults, validation, edit with banns dates and
// witnesses, preview, filter, search, presets, bulk delete with undo, CSV
// export, template and import with its summary and undo, load more, printing
// (documents, the list PDF with its scope choice, the selection, Ctrl+P), the
// batch scan, the dialog's dictation and scan filling with undo; the spouse
// name splitting and the merge rules as tables; and PNGs of the page and its dialogs.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QListWidget>
#include <QPdfDocument>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "core/commands/command_history.h"
#include "l10n/catalogues.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "marriage_screens_fixture.h"
#include "register_screens_fixture.h"
#include "support/render_file.h"
#include "support/scan_files.h"
#include "support/widget_input.h"
#include "../printouts/certificates_fixture.h"
#include "../register_screens/fake_recognition.h"
#include "features/printouts/presentation/services/marriage_certificate_generator.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Answers the page's file questions from fields that a case sets beforehand. An empty path means
// the user cancelled, which the page receives as nullopt; for several files it is an empty list.
class MarriageFakeDialogs : public FileDialogs {
 public:
  QString openPath;
  QStringList openPaths;
  QString savePath;
  QStringList saved;
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(openPaths); }
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    // The proposed name is noted before the cancel check, so a case can look at it even when no
    // path is given back.
    saved << name;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

// The year comes from the application's time source in local time. The rows numbered 1/ to 3/ of
// this year are what makes the add form propose 4/ of the same year.
int marriageYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

// Each case gets a real page over the in-memory repository, with the network, file, scan and
// collaboration ends replaced. The order of the members matters: the window is declared after the
// container and the fakes, so it is destroyed before them. The page belongs to the window but is
// deleted by hand in TearDown, while the container is still the global one.
class MarriagesPageTest : public ::testing::Test {
 protected:
  ScopedTestEnvironmentOverride realPage{false};
  std::shared_ptr<st::FakeMarriageRepository> repo = std::make_shared<st::FakeMarriageRepository>();
  std::shared_ptr<st::RecordingCollaboration> collab = std::make_shared<st::RecordingCollaboration>();
  std::shared_ptr<st::FakeRecognition> scans = std::make_shared<st::FakeRecognition>();
  MarriageFakeDialogs dialogs;
  st::TempDir dir;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  MarriagesListPage *page = nullptr;

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    // picker() gives access to the function that asks for a date. This one answers with the date
    // the field already has, so no calendar opens and holds up a case.
    ValidatedDateField::picker() = [](QWidget *, QDate initial, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return initial;
    };
    // The three rows are numbered 3/, 2/ and 1/ of this year, so the table shows them as a, b, c.
    // The husbands' surnames differ, which lets the cases tell the rows apart by surname alone.
    Marriage a = st::screenMarriage("a", "p1", QStringLiteral("3/%1").arg(marriageYear()));
    a.husbandLastName = QStringLiteral("Adamski");
    Marriage b = st::screenMarriage("b", "p1", QStringLiteral("2/%1").arg(marriageYear()));
    b.husbandLastName = QStringLiteral("Borowski");
    b.wifeLastName = QStringLiteral("Wrona");
    // Row b carries the gaps: no notes, no banns and a priest made of blanks. The "noNotes" preset
    // and the dash in the priest column rely on it.
    b.notes.reset();
    b.bannsPublishedDates.reset();
    b.priestPerforming = QStringLiteral("   ");
    Marriage c = st::screenMarriage("c", "p1", QStringLiteral("1/%1").arg(marriageYear()));
    c.husbandLastName = QStringLiteral("Cieślak");
    // Row c has the oldest wedding and one in the afternoon. The date filter case needs the hour,
    // the list printout needs the age.
    c.marriageDate = QDateTime(QDate(2023, 2, 1), QTime(15, 0), Qt::LocalTime);
    c.marriagePlace = QStringLiteral("Kaplica w Tyńcu");
    for (const auto &m : {a, b, c}) repo->put(m);
    // The lambdas below capture this copy of the shared pointer, so they keep the repository alive
    // themselves and do not reach through the fixture.
    auto r = repo;
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishText = QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków");
      // The flag at the end marks the main priest. It is set on pr2, not on the first in the list,
      // so a form that merely took the first priest would fail the add case.
      ctx.priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), false},
                     {"pr2", "Piotr", "Nowak", QStringLiteral("ks."), true}};
      co_return ctx;
    };
    // The restore and "load more" providers lead back to the same repository, so an undo and an
    // older page work on the rows the watch delivers. The parish's configured name and city carry
    // blanks around them, while the list printout is expected to show the address without them.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(r)),
        marriageRestoreProvider.overrideWithValue(MarriageRestore([r](QString, QStringList ids) { return r->restore(ids); })),
        marriagesBeforeProvider.overrideWithValue(
            MarriagesBefore([r](QString p, QDateTime at, int limit) { return r->before(p, at, limit); })),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(ParishConfiguration(
            {.id = QStringLiteral("p1"),
             .name = QStringLiteral("  Parafia św. Anny "),
             .addressStreet = QStringLiteral("ul. Długa 1"),
             .addressCity = QStringLiteral(" Kraków "),
             .addressPostalCode = QStringLiteral("30-001"),
             .addressCountry = QStringLiteral("Polska")}))),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          co_return PrintParish{"p1", QStringLiteral("Parafia św. Anny"), QStringLiteral("ul. Długa 1, 30-001 Kraków"),
                                std::nullopt, std::nullopt};
        })),
        recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(scans)),
    });
    // The global container is set before the page is built and is cleared in TearDown before the
    // container itself goes.
    ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
    page = new MarriagesListPage(*container, &window);
    page->resize(window.size());
    window.show();
    // Key presses and the focus checks need an active window, which is not a given offscreen, so
    // the window is activated by hand and the events are run once.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    // The repository delivers its rows through the event loop. Waiting here lets each case start
    // from the same three rows, and their counts build on that: one added record gives 4.
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  }
  // The page goes first and its pending events run while the container and the file dialogs are
  // still in place; only then are the global pointers cleared. The toast is shared by the whole
  // process and would otherwise be seen by the next case.
  void TearDown() override {
    delete page;
    st::settleEvents();
    ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }

  QStringList shownHusbands() {
    QStringList out;
    for (const auto &m : page->shownRows()) out << m.marriage.husbandLastName;
    return out;
  }
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    // Looks for up to three seconds and gives back null if nothing came, which callers that go on
    // to use the widget check first. The first match under the window wins, so a closing dialog of
    // the same name must be gone before the next one is looked for.
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  bool dialogGone() {
    // Waits until the dialog object is destroyed, since a dialog that is closed but not yet
    // deleted would still be found by name.
    return st::processDeletionsUntil([&] {
      return window.findChild<MarriageEditDialog *>("marriageEditDialog") == nullptr;
    });
  }
  bool dialogGoneNamed(const char *name) {
    return st::processDeletionsUntil([&] {
      return window.findChild<QWidget *>(QString::fromLatin1(name)) == nullptr;
    });
  }
  MarriageEditDialog *waitForDialog() {
    auto *form = waitFor<MarriageEditDialog>("marriageEditDialog");
    // The form fills in the parish's defaults after it appears. Typing before that is complete
    // could be overwritten by them, so the form is handed out once it says it is completed.
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  MarriageEditDialog *openAdd() {
    // A dialog left from an earlier step must be destroyed first; otherwise waitForDialog would
    // return the old form in place of the new one.
    dialogGone();
    st::find<QAbstractButton>(page, "marriageAddButton")->click();
    return waitForDialog();
  }
  void type(QWidget *root, const QString &name, const QString &text) {
    // Multi-line fields such as the notes are a different widget class, so they are tried first.
    // The old text is erased in both cases, which makes the typed text replace it and not join it.
    if (auto *lines = root->findChild<QPlainTextEdit *>(name)) {
      st::eraseField(lines);
      st::typeInto(lines, text);
      return;
    }
    auto *line = root->findChild<QLineEdit *>(name);
    ASSERT_NE(line, nullptr) << name.toStdString();
    st::eraseField(line);
    st::typeInto(line, text);
  }
  // Compares the whole text of labels that are visible inside the root. An error line that exists
  // but is hidden does not count as shown.
  static bool showsText(QWidget *root, const QString &text) {
    for (auto *label : root->findChildren<QLabel *>())
      if (label->isVisibleTo(root) && label->text() == text) return true;
    return false;
  }
  // The certificates ask whether to print the record's notes.
  void answerNotes() {
    // The button dies with its dialog. The QPointer turns null at that moment, which is what the
    // wait below looks for; a plain pointer would dangle.
    QPointer<QAbstractButton> yes = waitFor<QAbstractButton>("printNotesAccept");
    ASSERT_NE(yes, nullptr);
    yes->click();
    // Gone before a later question is looked for.
    ASSERT_TRUE(st::processDeletionsUntil([&] {
      return yes.isNull();
    }));
  }
  void confirm() {
    auto *yes = waitFor<QAbstractButton>("confirmDialogConfirm");
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    // A widget inside a modal route is drawn with the whole window, backdrop included, once its
    // opening animation has reached 1.0. Drawn earlier, the picture would catch the dialog half
    // open. Other widgets are drawn by themselves.
    if (ModalRoute *route = ModalRoute::of(w)) {
      st::processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      st::settleEvents();
      w = &window;
    }
    // Pictures go to a png folder beside the test program, so they do not depend on the directory
    // the tests are started from.
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(sarvel::test::saveWidgetRender(w, out)) << out.toStdString();
  }
  // Gives a reference into the repository's map. It follows later changes of that record, so a
  // case that wants the old values has to copy them; an id that is not there throws.
  const Marriage &stored(const QString &id) { return repo->rows.at(id).record; }
};

}  // namespace

// The first word becomes the first name and the rest, joined by single blanks, the last name.
// Three words therefore give a last name of two, and one word gives an empty last name.
TEST(MarriageSpouseNames, SplitAtRunsOfWhitespace) {
  struct Case {
    const char *typed;
    const char *first;
    const char *last;
  };
  const Case cases[] = {
      {"Jan Kowalski", "Jan", "Kowalski"},
      {"  Jan   Maria \t Kowalski-Nowak  ", "Jan", "Maria Kowalski-Nowak"},
      {"Jan", "Jan", ""},
      {"   ", "", ""},
      {"", "", ""},
  };
  for (const auto &c : cases) {
    const auto split = MarriageEditDialog::splitName(QString::fromUtf8(c.typed));
    EXPECT_EQ(split.firstName, QString::fromUtf8(c.first)) << c.typed;
    EXPECT_EQ(split.lastName, QString::fromUtf8(c.last)) << c.typed;
  }
}

// A text matches when it equals the priest's formatted name or the two names in either order,
// whatever the letter case and the blanks around it. The title counts only as part of the
// formatted name, so a priest stored without one is not found by a text that has one.
TEST(MarriagePriestMatch, MatchesTheFormattedNameOrEitherOrderOfTheNames) {
  const std::vector<registers::MinisterOption> priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), false},
                                                          {"pr2", "Piotr", "Nowak", std::nullopt, true}};
  // No match is turned into "-", which is no priest's id, so each line below compares plain text.
  const auto id = [&](const QString &text) {
    const auto m = MarriageEditDialog::matchPriestByFullName(priests, text);
    return m ? m->id : QStringLiteral("-");
  };
  EXPECT_EQ(id("ks. jan kowalski"), "pr1");
  EXPECT_EQ(id("  KOWALSKI JAN "), "pr1");
  EXPECT_EQ(id("NOWAK PIOTR"), "pr2");
  EXPECT_EQ(id("ks. Piotr Nowak"), "-") << "a title the priest does not carry";
  EXPECT_EQ(id(""), "-");
}

TEST_F(MarriagesPageTest, AddProposesTheParishDefaultsAndStoresTheEntryWithItsWitnesses) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // The highest number of this year is 3/, so the form proposes 4/.
  EXPECT_EQ(form->controller("certificateNumber")->text(), QStringLiteral("4/%1").arg(marriageYear()));
  EXPECT_EQ(form->controller("placeOfMarriage")->text(), QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków"));
  // With the parish chosen as the place, the typed field is hidden but its text is still filled,
  // and that text is what the entry would store.
  EXPECT_FALSE(form->findChild<QWidget *>("placeOfMarriageField")->isVisibleTo(form)) << "the parish as place";
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "the main priest";
  EXPECT_EQ(form->priestList()->currentText(), QStringLiteral("ks. Piotr Nowak"));
  EXPECT_FALSE(form->findChild<QWidget *>("priestField")->isVisibleTo(form));
  EXPECT_EQ(form->controller("marriageDate")->text(),
            platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
  // The blanks around and between the words must not reach the stored names.
  type(form, "husbandName", "  Marek   Zając ");
  type(form, "wifeName", "Zofia Maria Lis");
  type(form, "husbandWitness", "Adam Nowicki");
  type(form, "wifeWitness", "Ewa Lis");
  form->saveButton()->click();
  // The dialog closes only after the store took the entry, so its end is awaited before the new
  // row is.
  ASSERT_TRUE(dialogGone());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The new number is the highest of the year, which puts the entry at the top of the table.
  const Marriage added = page->shownRows().front().marriage;
  EXPECT_EQ(added.certificateNumber, QStringLiteral("4/%1").arg(marriageYear()));
  EXPECT_EQ(added.husbandFirstName, "Marek");
  EXPECT_EQ(added.husbandLastName, "Zając");
  EXPECT_EQ(added.wifeFirstName, "Zofia");
  EXPECT_EQ(added.wifeLastName, "Maria Lis");
  EXPECT_EQ(added.husbandWitnessName, QString("Adam Nowicki"));
  EXPECT_EQ(added.wifeWitnessName, QString("Ewa Lis"));
  EXPECT_EQ(added.priestPerforming, QString("ks. Piotr Nowak"));
  EXPECT_EQ(added.husbandReligion, QString("Rzymskokatolickie"));
  EXPECT_EQ(added.parishId, "p1");
  EXPECT_FALSE(added.notes.has_value());
  EXPECT_FALSE(added.bannsPublishedDates.has_value()) << "a new entry has no banns";
  // The id is made by the form, not by the repository: a random UUID, so the act number plays no
  // part in it.
  EXPECT_EQ(QUuid::fromString(added.id).version(), QUuid::Random);
  EXPECT_TRUE(collab->calls.isEmpty()) << "a new entry neither joins nor locks";
}

TEST_F(MarriagesPageTest, ValidationRefusesEmptyNamesAnUnreadableDateAndKeepsTheDialogOnAFailedStore) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // The form came with a proposed number. It has to be erased, or the rule that the number is
  // required would have nothing to refuse.
  st::eraseField(form->findChild<QLineEdit *>("certificateNumber"));
  // One letter breaks the rule on length and the digit in the other name breaks the rule on
  // characters, so the single save brings up three different messages together.
  type(form, "husbandName", "J");
  type(form, "wifeName", "Anna 2");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_TRUE(showsText(form, "Numer aktu jest wymagane"));
  EXPECT_TRUE(showsText(form, "Pan Młody (Imię i nazwisko) musi mieć co najmniej 2 znaki"));
  EXPECT_TRUE(showsText(form, "Panna Młoda (Imię i nazwisko) może zawierać tylko litery, spacje, myślniki i kropki"));
  EXPECT_TRUE(repo->log.isEmpty());

  type(form, "certificateNumber", "9/2024");
  type(form, "husbandName", "Jan Kos");
  type(form, "wifeName", "Anna Kos");
  // The other fields are valid by now, so the date alone stops the save. It is set through the
  // controller, which puts the text into the field without any key presses.
  form->controller("marriageDate")->setText("31.31.abcd");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_TRUE(showsText(form, QStringLiteral("Data ślubu ma nieprawidłowy format (dd.MM.rrrr)")));
  EXPECT_TRUE(repo->log.isEmpty()) << "an unreadable date is never stored as another day";

  form->controller("marriageDate")->setText("20.07.2024");
  // The form's own checks now pass and the repository refuses the add, so the message comes from
  // the store and is shown as the form's general error.
  repo->failAdds = true;
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = form->findChild<QLabel *>("formGeneralError");
    return e && e->text() == QStringLiteral("Zapis odrzucony");
  }));
  EXPECT_NE(window.findChild<MarriageEditDialog *>("marriageEditDialog"), nullptr);
  EXPECT_EQ(form->controller("husbandName")->text(), "Jan Kos");
  // The same dialog, with its values untouched, can save once the store accepts again. No second
  // form is needed and nothing has to be retyped.
  repo->failAdds = false;
  form->saveButton()->click();
  ASSERT_TRUE(dialogGone());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  EXPECT_EQ(page->shownRows().back().marriage.marriageDate.date(), QDate(2024, 7, 20)) << "oldest year last";
}

TEST_F(MarriagesPageTest, EditKeepsTheBannsClearsEmptiedFieldsAndSendsThePatchBeforeTheLocalSave) {
  // The optional keeps two outcomes apart: no value means the patch was never sent, an empty list
  // means it was sent while the repository had logged nothing yet.
  std::optional<QStringList> storedAtPatch;
  collab->onPatch = [&] { storedAtPatch = repo->log; };
  platform::state::detach(page->editEntry(stored("a")));
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  // Joining and locking happen after the dialog has opened, so the two calls are awaited before
  // their order is compared: the record is joined first and locked second.
  ASSERT_TRUE(st::processEventsUntil([&] { return collab->calls.size() >= 2; }));
  EXPECT_EQ(collab->calls, QStringList({"join doc:marriages:a", "acquireLock marriages a"}));
  EXPECT_EQ(collab->payloads.front().dump(), R"({"record_id":"a","editing":true})") << "no user id";
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "the stored priest is the formatted name of a parish priest";
  EXPECT_EQ(form->controller("priest")->text(), "ks. Piotr Nowak");
  // The stored place is not the parish's own text, so the form opens with the other-place choice
  // and keeps the stored words.
  EXPECT_EQ(form->placeMode()->currentData().toString(), MarriageEditDialog::kOtherPlace);
  EXPECT_EQ(form->controller("husbandWitness")->text(), "Tomasz Zieliński");
  EXPECT_EQ(form->controller("husbandName")->text(), "Jan Adamski");
  type(form, "wifeWitness", "Maria Wójcik");
  st::eraseField(form->findChild<QPlainTextEdit *>("notes"));
  // This field was empty all along. Erasing it again must leave the record without a birthplace
  // and not store an empty text.
  st::eraseField(form->findChild<QLineEdit *>("husbandBirthPlace"));
  type(form, "wifeName", "Anna");
  form->saveButton()->click();
  ASSERT_TRUE(dialogGone());
  st::settleEvents();
  ASSERT_GE(repo->log.size(), 1);
  // The update is the first thing logged, so no other write to the repository came before it.
  EXPECT_EQ(repo->log.front(), "update a");
  // The reference points at the row in the map, which the update replaced in place, so it shows
  // the new values.
  const Marriage &after = stored("a");
  EXPECT_EQ(after.wifeWitnessName, QString("Maria Wójcik"));
  EXPECT_EQ(after.husbandWitnessName, QString("Tomasz Zieliński"));
  EXPECT_FALSE(after.notes.has_value()) << "clearing a field clears it";
  EXPECT_FALSE(after.husbandBirthPlace.has_value());
  EXPECT_EQ(after.wifeFirstName, "Anna");
  EXPECT_EQ(after.wifeLastName, "") << "one word: the last name is emptied";
  ASSERT_TRUE(after.bannsPublishedDates.has_value()) << "the form has no banns field; they stay";
  EXPECT_EQ(after.bannsPublishedDates->size(), 2);
  EXPECT_EQ(after.createdAt, st::screenMarriage("a", "p1", "").createdAt);
  // The patch, in the back end's column names, before the local save.
  const int patchAt = int(collab->calls.indexOf("applyPatch marriages a"));
  ASSERT_GE(patchAt, 0);
  EXPECT_EQ(storedAtPatch, QStringList()) << "the back end has the patch before the local save";
  // The join's payload came first and the patch's is the last one kept, as leaving and unlocking
  // add none after it.
  const Json patch = collab->payloads.back();
  EXPECT_EQ(patch["bride_witness"], "Maria Wójcik");
  // A field that was emptied is sent as null, while what the form does not edit is left out of the
  // patch altogether, such as the banns. Null clears the value on the back end; a missing key
  // leaves it alone.
  EXPECT_TRUE(patch["notes"].is_null());
  EXPECT_EQ(patch["document_number"], QStringLiteral("3/%1").arg(marriageYear()).toStdString());
  EXPECT_FALSE(patch.contains("banns_published_dates"));
  EXPECT_FALSE(patch.contains("updated_at"));
  // Closing the dialog after a save gives back both what opening it took: the place in the
  // document and the lock.
  EXPECT_TRUE(collab->calls.contains("leave doc:marriages:a"));
  EXPECT_TRUE(collab->calls.contains("releaseLock marriages a"));
}

TEST_F(MarriagesPageTest, EditMatchesTheStoredPriestAndThePlaceOfTheParish) {
  // The changes go into a copy that is never stored, as the editor works on the record it is
  // given.
  Marriage m = stored("c");
  // Surname first and in capitals still finds the first priest. The blanks around the place below
  // are ignored in the same way when it is compared with the parish's text.
  m.priestPerforming = QStringLiteral("KOWALSKI JAN");
  m.marriagePlace = QStringLiteral("  Parafia św. Anny, ul. Długa 1, 30-001 Kraków ");
  platform::state::detach(page->editEntry(m));
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->selectedPriestId(), "pr1");
  EXPECT_EQ(form->controller("priest")->text(), "ks. Jan Kowalski") << "rewritten as the formatted name";
  EXPECT_EQ(form->placeMode()->currentData().toString(), MarriageEditDialog::kParishPlace);
  // Choosing "Inny" keeps the last name in the typed field; "Inne" clears the parish text.
  form->priestList()->setCurrentIndex(form->priestList()->count() - 1);
  // Qt sends activated when a user picks an entry, not when code sets the index, so the signal is
  // sent by hand to run the form's handler.
  emit form->priestList()->activated(form->priestList()->count() - 1);
  EXPECT_TRUE(form->findChild<QWidget *>("priestField")->isVisibleTo(form));
  EXPECT_EQ(form->controller("priest")->text(), "ks. Jan Kowalski");
  // Index 1 is the other-place choice. The parish's text is cleared, since it would be wrong as
  // the start of another place.
  emit form->placeMode()->activated(1);
  EXPECT_TRUE(form->controller("placeOfMarriage")->text().isEmpty());
  // A changed form asks before it closes: keeping it leaves everything as it was.
  form->cancelButton()->click();
  auto *keep = waitFor<QAbstractButton>("confirmDialogCancel");
  ASSERT_NE(keep, nullptr);
  keep->click();
  st::settleEvents();
  EXPECT_NE(window.findChild<MarriageEditDialog *>("marriageEditDialog"), nullptr);
  EXPECT_TRUE(form->controller("placeOfMarriage")->text().isEmpty());
  // The second cancel asks again and is confirmed this time. The empty log afterwards shows that
  // neither answer stored anything.
  form->cancelButton()->click();
  confirm();
  ASSERT_TRUE(dialogGone());
  EXPECT_EQ(repo->log, QStringList()) << "cancel stores nothing";
}

TEST_F(MarriagesPageTest, PreviewShowsTheBannsAndTheWitnessesAndItsEditRequestOpensTheDialog) {
  // The preview runs detached: it stays open while the case reads it, and its edit button is what
  // leads on to the form.
  platform::state::detach(page->openPreview(page->shownRows().front()));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Jan Adamski i Anna Nowak"));
  auto *modal = window.findChild<QWidget *>("recordPreviewModal");
  // The two banns dates appear on one line, parted by a semicolon, in the order in which the
  // record holds them.
  EXPECT_TRUE(showsText(modal, "26.05.2024; 02.06.2024")) << "the banns dates";
  EXPECT_TRUE(showsText(modal, "Tomasz Zieliński"));
  EXPECT_TRUE(showsText(modal, "Lokalny")) << "not synchronised";
  render(modal, "marriages/preview_1280.png");
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("husbandName")->text(), "Jan Adamski");
  form->cancelButton()->click();

  // Titles and the banns line of the edge cases.
  Marriage nobody;
  // Without any names the title falls back to the general one. With one spouse only, the joining
  // word stays, so the title begins with a blank.
  EXPECT_EQ(MarriagePreviewDialog::title(nobody), "Akt Małżeństwa");
  nobody.wifeFirstName = "Ala";
  EXPECT_EQ(MarriagePreviewDialog::title(nobody), " i Ala");
  EXPECT_EQ(MarriagePreviewDialog::bannsText(nobody), "Brak odnotowanych dat zapowiedzi");
}

TEST_F(MarriagesPageTest, SearchPresetsAndFilterNarrowTheTableAndEmptyTheSelection) {
  // A priest of blanks shows a dash while the screen reader hears the blanks.
  const int rowB = int(std::find_if(page->shownRows().begin(), page->shownRows().end(),
                                    [](const auto &m) { return m.marriage.id == "b"; }) -
                       page->shownRows().begin());
  // Column 6 holds the priest. The stored value is three blanks, and the table shows a dash for it
  // as it would for a missing one.
  auto *model = page->table()->model();
  EXPECT_EQ(model->data(model->index(rowB, 6), Qt::DisplayRole).toString(), "—");
  // A row is selected first, so that the typing below has a selection to empty.
  page->toggleSelected("a");
  QLineEdit *search = st::find<LiquidSearchField>(page, "marriageSearch")->input();
  // The lower-case fragment is part of the place of row c and of no other row, so one hit shows
  // that the search also covers the place.
  st::typeInto(search, "tyńc");
  EXPECT_TRUE(page->selection().isEmpty()) << "typing empties the selection";
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; })) << "the place is searched";
  EXPECT_EQ(shownHusbands(), QStringList({"Cieślak"}));
  st::eraseField(search);
  // Nothing holds this text, so the empty view says that no entry matches. The preset further down
  // leaves the table empty too, but there the view says that the register has no entries.
  st::typeInto(search, "zzz");
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("emptyStateView") != nullptr; }));
  EXPECT_TRUE(showsText(page, "Nie znaleziono pasujących wpisów"));
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  auto *bar = st::find<SavedViewsFilterBar>(page, "savedViewsFilterBar");
  ASSERT_NE(bar, nullptr);
  // The preset narrows the table at once, so no wait follows. Row b is the one without notes.
  bar->chip("noNotes")->click();
  EXPECT_EQ(shownHusbands(), QStringList({"Borowski"}));
  // All three rows have an act number, so this preset leaves none.
  bar->chip("missingActNo")->click();
  ASSERT_NE(page->findChild<QWidget *>("emptyStateView"), nullptr);
  EXPECT_TRUE(showsText(page, "Brak wpisów w kartotece"));
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(window.findChild<QPushButton *>("filterDateFrom")->text(), "Data od");
  render(window.findChild<QWidget *>("filterDialogFrame"), "marriages/filter_1280.png");
  // The blanks are trimmed and the letters match the beginning of the wife's surname on row b. The
  // second field takes a part of the act number, so "2/" finds the number 2/ of this year.
  type(filter, "filterText", "  WRO ");
  type(filter, "filterText1", "2/");
  // Return in a filter field applies the filter, just as the apply button does.
  TestInput::keyClick(window.findChild<QLineEdit *>("filterText1"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownHusbands(), QStringList({"Borowski"})) << "the wife's surname and the act number";
  EXPECT_EQ(container->read(marriageFilterProvider)->surname, QStringLiteral("WRO"));
  EXPECT_EQ(container->read(marriageFilterProvider)->actNumber, QStringLiteral("2/"));
  // The filter is opened again below under the same name, so the first dialog must be destroyed
  // before that.
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    return window.findChild<QWidget *>("registerFilterDialog") == nullptr;
  }));
  // An end date at midnight leaves out the afternoon wedding of that day.
  MarriageFilterParams until;
  // Row c was married at 15:00 that day, after the midnight the filter ends at, and the other two
  // later still, so no row is left.
  until.dateTo = QDateTime(QDate(2023, 2, 1), QTime(0, 0), Qt::LocalTime);
  container->notifier(marriageFilterProvider).set(until);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("emptyStateView") != nullptr; }));
  platform::state::detach(page->openFilter());
  waitFor<QPushButton>("filterClearAll")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  // Clearing leaves a filter without conditions and not a missing one. Both show the three rows,
  // but the provider's value tells them apart.
  EXPECT_EQ(container->read(marriageFilterProvider), std::optional<MarriageFilterParams>(MarriageFilterParams{}));
}

TEST_F(MarriagesPageTest, BulkDeleteAsksWithTheCountAndItsUndoBringsTheRecordsBack) {
  // The first call selects the three rows, the second finds them all selected and empties the
  // selection.
  page->toggleAll();
  EXPECT_EQ(page->selection().size(), 3);
  page->toggleAll();
  EXPECT_TRUE(page->selection().isEmpty());
  // Two of three are chosen, so row b must still be there after the delete and the count in the
  // question differs from the size of the list.
  page->toggleSelected("a");
  page->toggleSelected("c");
  ASSERT_NE(page->findChild<QWidget *>("recordsBulkActionsBar"), nullptr);
  render(page, "marriages/list_selected_1280.png");
  platform::state::detach(page->bulkDeleteSelected());
  auto *body = waitFor<QLabel>("confirmDialogBody");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->text(), QStringLiteral("Czy na pewno chcesz usunąć 2 rekordy?"));
  // The question has to be answered before anything is deleted, so the rows are counted after the
  // confirm and not after the call.
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  // The message follows the store, which the rows can show before it answers.
  EXPECT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Usunięto 2 rekordy."); }))
      << page->feedbackLine().toStdString();
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Usunięto 2 rekordów"));
  st::settleEvents();
  EXPECT_EQ(page->findChild<QWidget *>("recordsBulkActionsBar"), nullptr);

  // The undo goes through the restore provider, which clears the deleted flag. The record comes
  // back with what it held, banns included, and is not entered anew.
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_TRUE(repo->isLive("a"));
  EXPECT_EQ(stored("a").bannsPublishedDates->size(), 2) << "restored with its values";

  // A single delete from the row is undoable too.
  ASSERT_FALSE(stored("b").certificateNumber.isEmpty());
  platform::state::detach(page->deleteRow(stored("b")));
  // For a single record the question names the act number where the bulk delete gives a count.
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(),
            QStringLiteral("Czy na pewno chcesz usunąć wpis nr „") + stored("b").certificateNumber + QStringLiteral("”?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wpis został usunięty."));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(MarriagesPageTest, CsvExportTemplateAndImportWithSummary) {
  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  QFile out(dialogs.savePath);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray bytes = out.readAll();
  // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding of the Polish letters.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // Line ends stand between the lines and not after the last, so four lines hold three of them.
  EXPECT_EQ(bytes.count("\r\n"), 3) << "header and three rows";
  // The proposed name carries the parish's name in lower case, without Polish letters and with
  // underscores for blanks and dots, so it suits any file system.
  EXPECT_TRUE(dialogs.saved.back().startsWith("malzenstwa_parafia_sw_anny_")) << dialogs.saved.back().toStdString();
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Pomyślnie wyeksportowano 3 małżeństwa do: ") + dialogs.savePath);
  out.close();

  // Without a path the dialog counts as cancelled. The proposed name is still noted, and the
  // second call, with a path, writes the template.
  dialogs.savePath.clear();
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_malzenstwa");
  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wyeksportowano szablon małżeństw do: ") + dialogs.savePath);

  // One new entry, one that matches "3/<year>" by number, one without a readable date.
  const QString file = dir.path() + "/import.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  // The first line is a new entry, the second has the number of row a, the third lacks its date.
  // Overwriting gives one insert and one update, the "2 rekordy" of the undo label below, and the
  // third line adds nothing.
  in.write(QStringLiteral("Imię Męża;Nazwisko Męża;Imię Żony;Nazwisko Żony;Data Ślubu;Numer Aktu;Świadek Męża\r\n"
                          "Łukasz;Żak;Iga;Żak;2024-09-01;9/%1;Piotr Żak\r\n"
                          "Nowe;Imię;Ala;Kot;2024-09-02;3/%1;\r\n"
                          "Bez;Daty;Ola;Lis;;10/%1;\r\n")
               .arg(marriageYear())
               .toUtf8());
  // Closing writes out what is still buffered, so the import reads the complete file.
  in.close();
  dialogs.openPath = file;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // The summary stops the import until the user decides what happens to the entry that is already
  // there. Choosing to overwrite lets the imported values win over row a.
  auto *overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the import summary";
  overwrite->click();
  // Three rows and one new entry make four: the overwritten row keeps its place and the line
  // without a date is left out.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The new row and the overwritten one are awaited separately, so the checks below do not depend
  // on which of them shows first.
  ASSERT_TRUE(st::processEventsUntil([&] { return stored("a").husbandLastName == "Imię"; }));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import małżeństw (2 rekordy)"));
  bool found = false;
  for (const auto &m : page->shownRows())
    if (m.marriage.husbandLastName == "Żak") {
      found = true;
      EXPECT_EQ(m.marriage.husbandWitnessName, QString("Piotr Żak"));
    }
  EXPECT_TRUE(found);
  // Its undo and redo run over the real store: register_import_pages_test.cpp.
}

TEST_F(MarriagesPageTest, LoadMoreAppendsOnlyRowsNotAlreadyShown) {
  // 500 rows set "more"; the older page repeats rows the watch already delivered.
  for (int i = 0; i < 500; ++i) {
    // The numbers run from 10/2020 to 509/2020 and the weddings fall on 500 days in a row, all
    // before those of the three rows of SetUp.
    Marriage m = st::screenMarriage(QStringLiteral("x%1").arg(i), "p1", QStringLiteral("%1/2020").arg(i + 10));
    m.marriageDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime).addDays(i);
    repo->put(m);
  }
  repo->emitChange();
  // 500 and the three rows of SetUp make 503, which is past the mark, so the state offers more.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 503; }));
  EXPECT_TRUE(container->read(marriageNotifierProvider).hasMore);
  st::await(container->notifier(marriageNotifierProvider).loadMore());
  st::settleEvents();
  // Equal ids collapse in the set, so its size falls below the number of rows as soon as one row
  // is held twice.
  QSet<QString> ids;
  for (const auto &m : container->read(marriageNotifierProvider).rows()) ids.insert(m.marriage.id);
  EXPECT_EQ(ids.size(), qsizetype(container->read(marriageNotifierProvider).rows().size())) << "no row twice";
  EXPECT_EQ(container->read(marriageNotifierProvider).rows().size(), 503u);
}

namespace {

// The preview opened by the printing: a real preview page over the window.
struct MarriagePreviewCatcher {
  QWidget *window;
  // Counts the previews opened so far. PDFs are made in the background, so the cases wait for this
  // number to rise before they read the result.
  int opened = 0;
  PdfPreviewPage *page = nullptr;
  explicit MarriagePreviewCatcher(QWidget *w) : window(w) {
    // The opener is one function for the whole process and holds this object's address, so the
    // catcher must stay where it is for as long as the opener is installed.
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &ctr) {
      ++opened;
      // A new preview replaces the former one, so the pointer stands for the latest PDF. A case
      // must not keep the old page across a print.
      delete page;
      page = new PdfPreviewPage(ctr, window);
      page->resize(window->size());
      page->show();
      page->raise();
    };
  }
  ~MarriagePreviewCatcher() {
    // The opener is taken away before the page, so no later print can reach a catcher that is
    // gone. As a local of the case, the catcher ends before TearDown, while the window and the
    // container still exist.
    pdfPreviewOpener() = {};
    delete page;
  }
};

QString marriagePdfText(ProviderContainer &c) {
  QBuffer buffer;
  // The bytes come from the PDF state, so this is the text of the last document generated, whether
  // a preview shows it or not.
  buffer.setData(c.read(pdfGeneratorNotifierProvider).pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  // The document reads from the buffer, which is therefore declared first and destroyed last.
  QPdfDocument doc;
  doc.load(&buffer);
  QString text;
  for (int i = 0; i < doc.pageCount(); ++i) text += doc.getAllText(i).text();
  return text;
}

QString marriageToast() {
  // Without a notification the text is empty, so a case can compare it without a null check.
  const auto n = SarvelToast::activeNotification().value();
  return n ? n->message : QString();
}

}  // namespace

TEST_F(MarriagesPageTest, TheListPdfReachesThePreviewNewestFirstWithTheParishAndPolishLetters) {
  MarriagePreviewCatcher preview(&window);
  // Without place and priest a row prints "-"; the table's act-number order is not the printout's.
  Marriage d = st::screenMarriage("d", "p1", QStringLiteral("0/%1").arg(marriageYear()));
  d.husbandLastName = QStringLiteral("Dąbrowski");
  // This wedding is the newest of the four, while its number 0/ would put it last by act number.
  // The two orders therefore differ, and the printout's can be told from the table's.
  d.marriageDate = QDateTime(QDate(2025, 9, 6), QTime(0, 0), Qt::LocalTime);
  d.marriagePlace.reset();
  d.priestPerforming.reset();
  repo->put(d);
  repo->emitChange();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  page->setPreset(QStringLiteral("noNotes"));  // a preset narrows the table, not the printout
  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  ASSERT_EQ(preview.opened, 1);
  EXPECT_EQ(window.findChild<QWidget *>("printScopeDialog"), nullptr) << "no filter, no scope question";
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Lista małżeństw"));
  // The preset leaves row b alone in the table, yet the printout counts four entries.
  EXPECT_EQ(s.subtitle, QStringLiteral("Lista małżeństw (4 wpisy)"));
  EXPECT_FALSE(s.isSacramentDocument);
  const QString text = marriagePdfText(*container).simplified();  // cells wrap
  for (const char *t : {"Numer Aktu", "Mąż", "Żona", "Data Ślubu", "Miejsce", "Kapłan", "Jan Dąbrowski", "Jan Cieślak",
                        "Kaplica w Tyńcu", "Parafia św. Anny", "ul. Długa 1, 30-001 Kraków, Polska", "06.09.2025"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
  // The dash must stand alone between blanks or at an end of the text. A plain search for it would
  // also be met by the one in the postal code.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)-(\\s|$)")))) << "a missing place or priest";
  // Positions in the text give the order of the rows: the earlier a name is found, the higher its
  // row stands on the page.
  EXPECT_LT(text.indexOf(QStringLiteral("Jan Dąbrowski")), text.indexOf(QStringLiteral("Jan Adamski")));
  EXPECT_LT(text.indexOf(QStringLiteral("Jan Adamski")), text.indexOf(QStringLiteral("Jan Cieślak"))) << "newest first";
  EXPECT_EQ(marriageToast(), QStringLiteral("PDF został wygenerowany pomyślnie")) << "the PDF state's success";
  ASSERT_NE(preview.page, nullptr);
  EXPECT_EQ(preview.page->pageCount(), 1);
  // The document's first page itself, for the look.
  QBuffer buffer;
  buffer.setData(s.pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/png/marriages/list_pdf_page1.png");
  QDir().mkpath(QFileInfo(out).path());
  // The page size is in points; one and a half pixels for each makes the small print of the table
  // readable in the picture.
  EXPECT_TRUE(sarvel::test::saveRenderPng(doc.render(0, (doc.pagePointSize(0) * 1.5).toSize()), out));
}

// The scope dialog's counts in the Polish forms (1 / 2-4 / 5+, 12-14 like
// 5, 22-24 like 2) and the English ones.
TEST(MarriagesPrintScope, CountsTakeTheirPluralForms) {
  // Polish takes one form for 1, a second for 2 and 22, a third for 5 and 12. A rule that looked
  // at the last digit alone would give 12 the form of 2.
  const std::pair<int, const char *> polish[] = {
      {1, "(1 rekord)"}, {2, "(2 rekordy)"}, {5, "(5 rekordów)"}, {12, "(12 rekordów)"}, {22, "(22 rekordy)"}};
  const std::pair<int, const char *> english[] = {
      {1, "(1 record)"}, {2, "(2 records)"}, {5, "(5 records)"}, {12, "(12 records)"}, {22, "(22 records)"}};
  // The source text is the key of the entry in both catalogues. The number given to translate
  // picks the form and takes the place of %n.
  const char *line = "Tylko aktualnie widoczne pozycje (%n rekordów)";
  for (const auto &[n, text] : polish)
    EXPECT_EQ(catalogueOf(UiLang::Pl).translate("MarriagesPrintScope", line, nullptr, n),
              QStringLiteral("Tylko aktualnie widoczne pozycje ") + QString::fromUtf8(text));
  for (const auto &[n, text] : english)
    EXPECT_EQ(catalogueOf(UiLang::En).translate("MarriagesPrintScope", line, nullptr, n),
              QStringLiteral("Only the entries now shown ") + QString::fromUtf8(text));
}

TEST_F(MarriagesPageTest, TheScopeDialogOpensOnlyWhenFiltersHideRecordsAndItsChoicesSetTheRows) {
  MarriagePreviewCatcher preview(&window);
  const auto subtitle = [&] { return container->read(pdfGeneratorNotifierProvider).subtitle; };
  // Sets the search, waits for its result and then starts the print. The wait matters because the
  // print compares the rows held at that moment with the whole register to decide whether to ask.
  const auto printWithSearch = [&](const QString &search) {
    container->notifier(marriageSearchQueryProvider).set(search);
    // The expected number of rows: 3 without a search, none for "zzz" and 1 for a surname.
    const std::size_t held = search.isEmpty() ? 3 : search == "zzz" ? 0 : 1;
    ASSERT_TRUE(st::processEventsUntil([&] { return container->read(marriageNotifierProvider).rows().size() == held; }));
    // The print may stop at the scope question, so it is detached and the case goes on to answer
    // it.
    platform::state::detach(page->onDataMenu(RecordsDataMenuAction::printList));
  };
  // A search that leaves 1 of 3 held rows: the question, with both counts.
  printWithSearch(QStringLiteral("Adamski"));
  ASSERT_NE(waitFor<QWidget>("printScopeDialog"), nullptr);
  EXPECT_EQ(waitFor<QLabel>("printScopeAllLine")->text(), QStringLiteral("Wszystkie akty małżeństwa (3 rekordy)"));
  EXPECT_EQ(waitFor<QLabel>("printScopeFilteredLine")->text(), QStringLiteral("Tylko aktualnie widoczne pozycje (1 rekord)"));
  render(window.findChild<QWidget *>("printScopeDialog"), "marriages/print_scope_1280.png");
  waitFor<QAbstractButton>("printScopeFiltered")->click();
  // Making a PDF takes longer than a change on the page, so these waits allow fifteen seconds.
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }, 15000));
  // The next print opens a dialog with the same names, so the buttons of this one must be gone
  // before they are looked for again.
  ASSERT_TRUE(dialogGoneNamed("printScopeDialog"));
  EXPECT_EQ(subtitle(), QStringLiteral("Lista małżeństw (1 wpis)"));
  EXPECT_FALSE(marriagePdfText(*container).contains(QStringLiteral("Jan Cieślak")));

  // The search still hides two rows. The choice of the whole register prints them too, so the
  // subtitle counts 3 where the run before counted 1.
  printWithSearch(QStringLiteral("Adamski"));
  waitFor<QAbstractButton>("printScopeAll")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }, 15000));
  ASSERT_TRUE(dialogGoneNamed("printScopeDialog"));
  EXPECT_EQ(subtitle(), QStringLiteral("Lista małżeństw (3 wpisy)"));

  printWithSearch(QStringLiteral("Adamski"));
  waitFor<QAbstractButton>("printScopeCancel")->click();
  ASSERT_TRUE(dialogGoneNamed("printScopeDialog"));
  // A print that went on despite the cancel would get its chance here, before the number of
  // previews is compared.
  st::settleEvents();
  EXPECT_EQ(preview.opened, 2) << "cancelled: no PDF";

  // Filters active but no row held: the whole register without asking.
  printWithSearch(QStringLiteral("zzz"));
  // With no row held there is nothing to offer as the visible part, so the print goes on at once
  // with all three records.
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 3; }, 15000));
  EXPECT_EQ(subtitle(), QStringLiteral("Lista małżeństw (3 wpisy)"));
  // An empty filter counts as active, but with every record held nothing is asked.
  container->notifier(marriageSearchQueryProvider).set(QString());
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(marriageNotifierProvider).rows().size() == 3; }));
  // The filter object is there but has no conditions. Three held rows against three in the
  // register hide nothing, and that comparison decides, so the PDF comes without a question.
  container->notifier(marriageFilterProvider).set(MarriageFilterParams{});
  st::settleEvents();
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::printList));
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 4; }, 15000));
  EXPECT_EQ(window.findChild<QWidget *>("printScopeDialog"), nullptr);
}

TEST_F(MarriagesPageTest, NothingToPrintWarnsAndThePdfStatesErrorsReachTheToast) {
  // The flags are set in the rows directly, which tells nobody, so emitChange has to follow before
  // the page can become empty.
  for (auto &[id, r] : repo->rows) r.deleted = true;
  repo->emitChange();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().empty(); }));
  MarriagePreviewCatcher preview(&window);
  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  EXPECT_EQ(preview.opened, 0);
  EXPECT_EQ(marriageToast(), QStringLiteral("Brak małżeństw do wydruku."));
  // An empty register is a warning and not an error, and no preview opens for it.
  EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::warning);
  // The error is put straight into the PDF state, without a print, to show that the page listens
  // to that state. The blanks and the line break around the text are removed before it joins the
  // message.
  container->notifier(pdfGeneratorNotifierProvider).setError(QStringLiteral("  brak czcionki \n"));
  EXPECT_EQ(marriageToast(), QStringLiteral("Błąd generowania: brak czcionki"));
  EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::error);
}

TEST_F(MarriagesPageTest, SelectedRowsPrintInHeldOrderAndCtrlPPrintsTheCertificateOfTheFirstSelected) {
  MarriagePreviewCatcher preview(&window);
  // Row c is chosen before row a, against their order in the table, so the printout shows which of
  // the two orders counts.
  page->toggleSelected("c");
  page->toggleSelected("a");
  waitFor<QAbstractButton>("bulkPrintButton")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }, 15000));
  PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Księga Małżeństw"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Zaznaczone wpisy: 2"));
  const QString text = marriagePdfText(*container);
  // The unselected row must be missing, as the document is made from the selection and not from
  // the table.
  EXPECT_FALSE(text.contains(QStringLiteral("Jan Borowski")));
  EXPECT_LT(text.indexOf(QStringLiteral("Jan Adamski")), text.indexOf(QStringLiteral("Jan Cieślak"))) << "held order";

  // Ctrl+P: the first selected record in held order (b before c), not the first clicked.
  page->clearSelection();
  // Again the lower row is chosen first. The certificate is made for b, which stands above c.
  page->toggleSelected("c");
  page->toggleSelected("b");
  // Back on the list: the preview takes the keys while it is shown.
  preview.page->hide();
  page->setFocus();
  // The shortcut prints one certificate and not the list, and a certificate first asks about the
  // notes, so that question is answered before the PDF can come.
  TestInput::keyClick(page, Qt::Key_P, Qt::ControlModifier);
  answerNotes();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }, 15000));
  s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Świadectwo Ślubu"));
  // The subtitle ends with the two spouses' names, which tells the record without reading the
  // document.
  EXPECT_TRUE(s.subtitle.endsWith(QStringLiteral("Jan Borowski i Anna Wrona"))) << s.subtitle.toStdString();
  EXPECT_TRUE(s.isSacramentDocument);
  // Nothing selected: the first held row, with its notes.
  page->clearSelection();
  preview.page->hide();
  page->setFocus();
  // The Meta key works in place of Ctrl for the same shortcut.
  TestInput::keyClick(page, Qt::Key_P, Qt::MetaModifier);
  answerNotes();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 3; }, 15000));
  EXPECT_TRUE(container->read(pdfGeneratorNotifierProvider).subtitle.endsWith(QStringLiteral("Jan Adamski i Anna Nowak")));
  EXPECT_TRUE(marriagePdfText(*container).contains(QStringLiteral("Ślub w sobotę")));
  // The row's print button: the certificate of that row.
  ASSERT_TRUE(dialogGoneNamed("printNotesAccept"));
  // Here the record is handed over directly, so neither the selection nor the first row decides
  // which certificate is printed.
  platform::state::detach(page->printRecord(stored("c")));
  answerNotes();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 4; }, 15000));
  EXPECT_TRUE(container->read(pdfGeneratorNotifierProvider).subtitle.endsWith(QStringLiteral("Jan Cieślak i Anna Nowak")));
}

TEST_F(MarriagesPageTest, ThePrintMenuListsTheListPdfAndBothDocumentsAndLetsTheUserChooseTheRecord) {
  MarriagePreviewCatcher preview(&window);
  auto *print = st::find<SacramentPrintMenuButton>(page, "marriagePrintMenu");
  ASSERT_NE(print, nullptr);
  QStringList titles;
  // The order of the actions matters below, where they are triggered by position: 0 is the list, 2
  // the notice of the marriage.
  for (QAction *a : print->documentActions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"Lista małżeństw (PDF)", "Świadectwo ślubu", "Zawiadomienie o zawarciu małżeństwa"}));
  EXPECT_EQ(print->documentActions().front()->toolTip(), QStringLiteral("Zestawienie całej kartoteki (A4)"));
  EXPECT_EQ(print->text(), QStringLiteral("Drukuj"));
  // The notice is about one record, so the menu asks for it with a picker before it prints. The
  // list, triggered at the end, needs no choice and opens its preview directly.
  print->documentActions()[2]->trigger();
  auto *picker = waitFor<RecordPickerView>("recordPicker");
  ASSERT_NE(picker, nullptr);
  // The picker gets its records after it has appeared, so a choice made earlier would find no
  // rows.
  ASSERT_TRUE(st::processEventsUntil([&] { return picker->shownCount() == 3; }));
  picker->chooseShown(1);
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }, 15000));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).title, QStringLiteral("Zawiadomienie o zawarciu małżeństwa"));
  print->documentActions()[0]->trigger();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }, 15000));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).title, QStringLiteral("Lista małżeństw"));
}

TEST_F(MarriagesPageTest, ABatchScanAddsTheAcceptedRecordsAsMarriagesOfTheParish) {
  ParishRecordDto record;
  record.sacramentType = QStringLiteral("slub");
  record.actNumber = QStringLiteral("21/2024");
  record.dateOfSacrament = QStringLiteral("2024-08-10");
  record.firstName = QStringLiteral("Michał");
  record.lastName = QStringLiteral("Żak");
  // A scanned marriage brings the bride in the field for the mother's name and the groom in the
  // record's own name fields.
  record.motherName = QStringLiteral("Ewa Łęcka");
  scans->records = {record};
  // The page takes several files for a batch, so the path goes into openPaths; openPath, which the
  // form's single scan uses, stays empty.
  dialogs.openPaths = {st::writeScanFile(dir.file("strona.png"))};
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  // The recognised records are stored only after the review is saved, so the case accepts them
  // there unchanged.
  auto *save = waitFor<QAbstractButton>("scanReviewSave");
  ASSERT_NE(save, nullptr);
  save->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The fake notes the file together with the kind of record asked for, here "slub", so a page
  // that asked for another register's records would show up.
  EXPECT_EQ(scans->seen, QStringList({dir.file("strona.png") + "|slub"}));
  bool found = false;
  for (const auto &m : page->shownRows())
    if (m.marriage.certificateNumber == "21/2024") {
      found = true;
      // The scan gives no parish id, so the active parish's must have been filled in.
      EXPECT_EQ(m.marriage.parishId, "p1");
      EXPECT_EQ(m.marriage.marriageDate.date(), QDate(2024, 8, 10));
    }
  EXPECT_TRUE(found);
  // The message comes after the store has answered, which can be later than the new row, so it is
  // awaited.
  ASSERT_TRUE(st::processEventsUntil(
      [&] { return marriageToast() == QStringLiteral("Pomyślnie dodano 1 akt małżeństwa do księgi."); }));
}

TEST_F(MarriagesPageTest, DictationFillsTheDialogWithHighlightsAndOneUndoRestoresIt) {
  // The interface speaks Polish, for which no speech model exists here: the dictation is typed.
  st::find<QAbstractButton>(page, "marriageDictateButton")->click();
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return form->dictationControl()->isListening(); })) << "listening at once";
  // The proposed number is kept so that the undo can be checked against it at the end.
  const QString suggested = form->controller("certificateNumber")->text();
  // The whole dictation is one sentence. Its keywords say where the words between them belong, and
  // the two witnesses are parted at the "i".
  form->dictationControl()->transcript()->setText(QStringLiteral(
      "pan młody Michał Żak panna młoda Ewa Łęcka data ślubu 5.3.2024 świadkowie Adam Nowicki i Zofia Lis"));
  // Stopping is what turns the transcript into field values, so the fields can be read right after
  // the click.
  form->dictationControl()->stopButton()->click();
  EXPECT_EQ(form->controller("husbandName")->text(), QStringLiteral("Michał Żak")) << "the whole dictated name";
  EXPECT_EQ(form->controller("wifeName")->text(), QStringLiteral("Ewa Łęcka"));
  EXPECT_EQ(form->controller("marriageDate")->text(), "05.03.2024")
      << "a dictated date replaces the date the new entry proposed";
  EXPECT_EQ(form->controller("husbandWitness")->text(), "Adam Nowicki");
  EXPECT_EQ(form->controller("wifeWitness")->text(), "Zofia Lis");
  // Highlights go by their own keys, "date" for the wedding date. Only fields the dictation filled
  // are lit; the rest keep what the form proposed and stay dark.
  for (const char *lit : {"husbandName", "wifeName", "husbandWitness", "wifeWitness", "date"})
    EXPECT_TRUE(form->highlight(lit)->isLit()) << lit;
  for (const char *dark : {"certificateNumber", "place", "priest", "notes"})
    EXPECT_FALSE(form->highlight(dark)->isLit()) << dark;
  // The lit spouses' fields in view for the look.
  for (QWidget *w = form->highlight("husbandName"); w; w = w->parentWidget())
    if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
      // The walk up from the field ends at the scroll area that holds it, which then moves so that
      // the picture shows the lit fields.
      scroll->ensureWidgetVisible(form->highlight("wifeName"), 0, 0);
      break;
    }
  render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/edit_dictated_1280.png");
  // A second dictation, then one undo: the form as before the first.
  form->dictationControl()->startListening();
  // The keyword is dropped and the words after it become the notes. The first dictation's values
  // are still in the form at this point.
  form->dictationControl()->transcript()->setText(QStringLiteral("uwagi dyspensa od przeszkody"));
  form->dictationControl()->stopListening();
  EXPECT_EQ(form->controller("notes")->text(), QStringLiteral("dyspensa od przeszkody"));
  // The undo goes back to the form before the first dictation and not by one step, so the proposed
  // number, date and priest return together with the empty names.
  form->dictationControl()->undoButton()->click();
  EXPECT_EQ(form->controller("certificateNumber")->text(), suggested);
  EXPECT_EQ(form->controller("husbandName")->text(), "");
  EXPECT_EQ(form->controller("notes")->text(), "");
  EXPECT_EQ(form->controller("marriageDate")->text(),
            platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(form->selectedPriestId(), "pr2");
  // The form also forgets which fields were dictated, so a later change to them is not taken for a
  // correction of dictated text.
  EXPECT_TRUE(form->dictatedFields().isEmpty());
  EXPECT_FALSE(form->highlight("husbandName")->isLit());
  form->cancelButton()->click();
}

TEST_F(MarriagesPageTest, DictatedMapsFollowTheMergeCorrectionRules) {
  using Fields = DictationFields;
  // One case is a fresh add form, an optional preparation, the dictated maps in the order they
  // arrive, and the texts expected afterwards. An empty place or priest means that the choice is
  // not checked.
  struct Case {
    const char *what;
    std::function<void(MarriageEditDialog *)> before;
    std::vector<Fields> merges;
    std::vector<std::pair<const char *, QString>> expected;  // controller key, text
    QString place;                                             // selected place option, when checked
    QString priest;                                            // selected priest id, when checked
  };
  const QString parish = QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków");
  // The index is set first and the signal sent after it, because Qt does not send activated for a
  // change made in code and the form's handler would not run.
  const auto otherPlace = [](MarriageEditDialog *f) {
    QComboBox *mode = f->placeMode();
    mode->setCurrentIndex(mode->findData(MarriageEditDialog::kOtherPlace));
    emit mode->activated(mode->currentIndex());
  };
  // Builds a preparation that types into one field. The closure keeps bare pointers to the name
  // and the text, so both must outlive it, as the literals in the table do.
  const auto typed = [this](const char *name, const char *text) {
    return [this, name, text](MarriageEditDialog *f) { type(f, name, QString::fromUtf8(text)); };
  };
  // An empty field takes the dictated value and a filled one keeps its own, unless
  // "_explicit_corrections" names it. A correction may use another key for the same field:
  // "priest" corrects what "celebrant" brought. The proposed wedding date gives way without a
  // correction, the proposed priest and place do not. Notes are joined to typed ones. Of several
  // keys for one field the first present counts, even when its value is empty:
  // "certificate_number" with no text hides "act_number" with 9/2024.
  const std::vector<Case> cases = {
      {"a place naming this parish on an empty place", otherPlace, {{{"place", "w tutejszej parafii"}}},
       {{"placeOfMarriage", parish}}, MarriageEditDialog::kParishPlace, {}},
      {"another place over the parish's is retained", {}, {{{"wedding_place", "Kraków, Mariacki"}}},
       {{"placeOfMarriage", parish}}, MarriageEditDialog::kParishPlace, {}},
      {"unless explicitly corrected", {},
       {{{"wedding_place", "Kraków, Mariacki"}, {"_explicit_corrections", QStringList{"wedding_place"}}}},
       {{"placeOfMarriage", "Kraków, Mariacki"}}, MarriageEditDialog::kOtherPlace, {}},
      {"a title and a last name match the priest", {},
       {{{"celebrant", "ks. kowalski"}, {"_explicit_corrections", QStringList{"priest"}}}},
       {{"priest", "ks. Jan Kowalski"}}, {}, "pr1"},
      {"an unknown priest ends under Inny", {},
       {{{"szafarz", "o. Anzelm Gąbka"}, {"_explicit_corrections", QStringList{"szafarz"}}}},
       {{"priest", QStringLiteral("o. Anzelm Gąbka")}}, {}, "__other__"},
      {"a dictated priest over the default is retained", {}, {{{"priest", "o. Anzelm Gąbka"}}},
       {{"priest", "ks. Piotr Nowak"}}, {}, "pr2"},
      {"first and last name on an empty field", {}, {{{"groom_first_name", "Marek"}, {"groom_last_name", "Zając"}}},
       {{"husbandName", QStringLiteral("Marek Zając")}}, {}, {}},
      {"a typed name is retained", typed("husbandName", "Jan Kos"), {{{"husband_name", "Marek Zając"}}},
       {{"husbandName", "Jan Kos"}}, {}, {}},
      {"a corrected name replaces it", typed("wifeName", "Anna Kos"),
       {{{"bride_first_name", "Ewa"}, {"bride_last_name", "Lis"}, {"_explicit_corrections", QStringList{"bride_first_name"}}}},
       {{"wifeName", "Ewa Lis"}}, {}, {}},
      {"witnesses split at i, oraz and commas", {}, {{{"witnesses", "Adam Nowicki oraz Ewa Lis, Jan Kos"}}},
       {{"husbandWitness", "Adam Nowicki"}, {"wifeWitness", "Ewa Lis"}}, {}, {}},
      {"witnesses are not split over a typed witness", typed("wifeWitness", "Ewa Lis"),
       {{{"witnesses", "Adam Nowicki i Zofia Kos"}}}, {{"husbandWitness", ""}, {"wifeWitness", "Ewa Lis"}}, {}, {}},
      {"the word i inside a name does not split", {}, {{{"witnesses", "Iwona Kiliańska i Jan Kos"}}},
       {{"husbandWitness", QStringLiteral("Iwona Kiliańska")}, {"wifeWitness", "Jan Kos"}}, {}, {}},
      {"dates read flexibly, words stay as dictated; a dictated date replaces the proposed one",
       {},
       {{{"wedding_date", "5.3.2024"}, {"husband_dob", "1990-07-01"}, {"wife_birth_date", " trzeci maja "}}},
       {{"husbandBirthDate", "01.07.1990"}, {"wifeBirthDate", "trzeci maja"}, {"marriageDate", "05.03.2024"}},
       {},
       {}},
      {"a date into an emptied date field", [](MarriageEditDialog *f) { f->controller("marriageDate")->setText(QString()); },
       {{{"wedding_date", "5.3.2024"}}}, {{"marriageDate", "05.03.2024"}}, {}, {}},
      {"the refined phase corrects the date but keeps a name",
       [](MarriageEditDialog *f) { f->controller("marriageDate")->setText(QString()); },
       {{{"date", "1.2.2024"}, {"husband_name", "Jan Kos"}}, {{"date", "2.2.2024"}, {"husband_name", "Jan Kot"}}},
       {{"marriageDate", "02.02.2024"}, {"husbandName", "Jan Kos"}}, {}, {}},
      {"the refined notes replace the quick ones, once", {}, {{{"uwagi", "dyspensa"}}, {{"uwagi", "Dyspensa"}}},
       {{"notes", "Dyspensa"}}, {}, {}},
      {"new notes join typed ones", typed("notes", "zapowiedzi wygłoszone"), {{{"comments", "dyspensa"}}},
       {{"notes", QStringLiteral("zapowiedzi wygłoszone\ndyspensa")}}, {}, {}},
      {"an empty first value fills nothing", {}, {{{"certificate_number", ""}, {"act_number", "9/2024"}}},
       {{"certificateNumber", QStringLiteral("4/%1").arg(marriageYear())}}, {}, {}},
  };
  // The merges are what the table checks: its eighteen dialogs open and close
  // without the blurred backdrop and the animation (the other cases draw them).
  struct ReducedMotion {
    ReducedMotion() { motion::setReduceMotion(true); }
    // Clearing the override in the destructor also covers a case that an ASSERT ends early, so no
    // later test runs without its animations.
    ~ReducedMotion() { motion::setReduceMotion(std::nullopt); }
  } reducedMotion;
  for (const Case &c : cases) {
    auto *form = openAdd();
    ASSERT_NE(form, nullptr) << c.what;
    if (c.before) c.before(form);
    // A second map stands for the refined phase of one dictation. It may correct a date or the
    // notes that the first map brought, so "dyspensa" becomes "Dyspensa" and is not added twice,
    // but a name once filled stays.
    for (const Fields &f : c.merges) form->applyDictatedFields(f);
    for (const auto &[key, text] : c.expected)
      EXPECT_EQ(form->controller(QString::fromLatin1(key))->text(), text) << c.what << " / " << key;
    if (!c.place.isEmpty()) {
      EXPECT_EQ(form->selectedPlaceOption(), c.place) << c.what;
    }
    if (!c.priest.isEmpty()) {
      EXPECT_EQ(form->selectedPriestId(), c.priest) << c.what;
    }
    form->cancelButton()->click();
    // A merge that changed the form asks before it closes.
    QAbstractButton *discard = nullptr;
    // Cancel leads to one of two ends: the form closes at once if nothing changed, or a question
    // appears. The wait takes whichever comes first, and the question is then answered with the
    // discard.
    st::processDeletionsUntil([&] {
      discard = window.findChild<QAbstractButton *>("confirmDialogConfirm");
      return discard || !window.findChild<MarriageEditDialog *>("marriageEditDialog");
    });
    if (discard) discard->click();
    // The next round looks for a form of the same name, so this one has to be destroyed, whatever
    // way it closed.
    ASSERT_TRUE(dialogGone()) << c.what;
  }
}

TEST_F(MarriagesPageTest, AScanFillsTheDialogAndTheUndoRemovesIt) {
  ParishRecordDto record;
  record.sacramentType = QStringLiteral("slub");
  record.actNumber = QStringLiteral("77/2024");
  record.firstName = QStringLiteral("Michał");
  record.lastName = QStringLiteral("Żak");
  record.motherName = QStringLiteral("Ewa Łęcka");
  record.dateOfSacrament = QStringLiteral("2024-06-02");
  // The list has no roles, so its order decides: the first name goes to the husband's witness, the
  // second to the wife's.
  record.godparentsOrWitnesses = {QStringLiteral("Adam Nowicki"), QStringLiteral("Zofia Lis")};
  // The scan names the parish without its address. That is enough for the form to choose the
  // parish as the place.
  record.placeOrParish = QStringLiteral("Parafia św. Anny");
  scans->records = {record};
  dialogs.openPath = dir.file("skan.jpg");
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  const QString suggested = form->controller("certificateNumber")->text();
  // The date is emptied by hand, so the scanned one finds a free field, and the undo must later
  // bring back this empty text and not today's date.
  form->controller("marriageDate")->setText(QString());
  st::find<QAbstractButton>(form, "formScan")->click();
  // The recognition answers later, so the case waits for the date before it looks at the other
  // fields.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("marriageDate")->text() == "02.06.2024"; }));
  EXPECT_EQ(scans->seen, QStringList({dir.file("skan.jpg") + "|slub"}));
  EXPECT_EQ(form->controller("certificateNumber")->text(), "77/2024") << "the scanned number replaces the proposed one";
  EXPECT_NE(suggested, "77/2024");
  EXPECT_EQ(form->controller("husbandName")->text(), QStringLiteral("Michał Żak"));
  EXPECT_EQ(form->controller("wifeName")->text(), QStringLiteral("Ewa Łęcka"));
  EXPECT_EQ(form->controller("husbandWitness")->text(), "Adam Nowicki");
  EXPECT_EQ(form->controller("wifeWitness")->text(), "Zofia Lis");
  EXPECT_EQ(form->selectedPlaceOption(), MarriageEditDialog::kParishPlace) << "the parish's own name";
  EXPECT_TRUE(form->highlight("date")->isLit());
  // A scan uses the same memory as a dictation, so one undo takes back its values and highlights,
  // and the proposed act number returns.
  form->undoDictation();
  EXPECT_EQ(form->controller("marriageDate")->text(), "");
  EXPECT_EQ(form->controller("husbandName")->text(), "");
  EXPECT_EQ(form->controller("husbandWitness")->text(), "");
  EXPECT_EQ(form->controller("certificateNumber")->text(), suggested);
  EXPECT_FALSE(form->highlight("date")->isLit());
  form->cancelButton()->click();
}

TEST_F(MarriagesPageTest, AtOfficeScreenSizesTheFormSpeaksTheInterfaceLanguageAndScrollsToTheFirstError) {
  struct Look {
    QSize size;
    const char *language;
  };
  const Look looks[] = {{QSize(1366, 768), "pl"}, {QSize(1366, 768), "en"}, {QSize(1440, 900), "pl"}, {QSize(1440, 900), "en"}};
  for (const Look &look : looks) {
    // The name tells the round in a failure message and keeps the pictures apart, for example
    // "1366x768_pl".
    const QString name = QStringLiteral("%1x%2_%3").arg(look.size.width()).arg(look.size.height()).arg(look.language);
    SCOPED_TRACE(name.toStdString());
    // The language is set before the form is built and lasts for this round, so the next one
    // starts from its own.
    st::LanguageScope language(look.language);
    window.resize(look.size);
    page->resize(look.size);
    st::settleEvents();
    auto *form = openAdd();
    ASSERT_NE(form, nullptr);
    const bool english = QString::fromLatin1(look.language) == QLatin1String("en");
    EXPECT_TRUE(showsText(form, english ? QStringLiteral("Groom") : QStringLiteral("Pan Młody")));
    EXPECT_TRUE(showsText(form, english ? QStringLiteral("Witnesses") : QStringLiteral("Świadkowie")));
    render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/form_add_" + name + ".png");
    // From the foot of the form, the save brings the first empty name into view with the cursor in it.
    form->scrollArea()->verticalScrollBar()->setValue(form->scrollArea()->verticalScrollBar()->maximum());
    // Nothing has been typed, so the save is refused. The act number and the date are proposed and
    // valid, which makes the husband's name the first field in error.
    form->saveButton()->click();
    st::settleEvents();
    auto *first = form->findChild<QLineEdit *>("husbandName");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasFocus());
    // The field's corner is translated into the viewport's coordinates, so the check asks for the
    // whole field to be in view and not just a part of it.
    const QRect inView(first->mapTo(form->scrollArea()->viewport(), QPoint(0, 0)), first->size());
    EXPECT_TRUE(form->scrollArea()->viewport()->rect().contains(inView));
    render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/form_error_" + name + ".png");
    form->cancelButton()->click();
    // The failed save changed no value, so the cancel closes the form without a question.
    ASSERT_TRUE(dialogGone());
  }
}

TEST_F(MarriagesPageTest, RendersTheListPageAndTheDialogAtDesktopAndNarrowWidths) {
  render(page, "marriages/list_1280.png");
  // The pictures of the wide layout come first. The form is closed before the window shrinks, so
  // the narrow form is laid out afresh and not squeezed.
  platform::state::detach(page->editEntry(stored("a")));
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/edit_1280.png");
  form->cancelButton()->click();
  ASSERT_TRUE(dialogGone());
  window.resize(800, 900);
  // The page does not follow its window by itself here, so it is given the new size by hand.
  page->resize(window.size());
  st::settleEvents();
  render(page, "marriages/list_800.png");
  auto *narrow = openAdd();
  ASSERT_NE(narrow, nullptr);
  render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/edit_800.png");
  narrow->cancelButton()->click();
  ASSERT_TRUE(dialogGone());
  platform::state::detach(page->openFilter());
  ASSERT_NE(waitFor<RegisterFilterDialog>("registerFilterDialog"), nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "marriages/filter_800.png");
  // Applying the untouched filter hides no row, so the preview opened next still has a first row
  // to show.
  waitFor<QPushButton>("filterApply")->click();
  platform::state::detach(page->openPreview(page->shownRows().front()));
  ASSERT_NE(waitFor<QLabel>("recordPreviewTitle"), nullptr);
  render(window.findChild<QWidget *>("recordPreviewModal"), "marriages/preview_800.png");
}

// The certificate the system prints, scanned back through the form's
// "Wczytaj ze skanu" with the local OCR server: its values land in their fields.
TEST_F(MarriagesPageTest, APrintedCertificateScannedBackFillsTheFormWithItsValues) {
  // From here on the recognition fake passes the file on to a real reading, where the other cases
  // get prepared records. Without the server the case stops here.
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  const Marriage printed = st::certificateMarriage();
  // The certificate is generated as a PDF and saved, and its path becomes the answer to the form's
  // file question.
  dialogs.openPath = st::savePrinted(
      dir, "slub.pdf",
      MarriageCertificateGenerator::generate(printed, st::certificateParish(), st::certificateContext("pl")).bytes);
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // The form's proposals (the date, the parish's priest) are kept over a scan: the user clears them first.
  form->controller("marriageDate")->setText(QString());
  form->controller("priest")->setText(QString());
  st::find<QAbstractButton>(form, "formScan")->click();
  // Real recognition takes far longer than the fake, so the wait allows a minute. The husband's
  // name was empty before, so any text in it means the values have arrived.
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->controller("husbandName")->text().isEmpty(); }, 60000));
  // The expected texts come from the record that was printed and not from fixed words, so the
  // table holds for whatever the sample marriage contains. A value the record lacks is expected as
  // an empty field.
  const std::vector<std::pair<const char *, QString>> expected = {
      {"certificateNumber", printed.certificateNumber},
      {"husbandName", printed.husbandFirstName + ' ' + printed.husbandLastName},
      {"wifeName", printed.wifeFirstName + ' ' + printed.wifeLastName},
      {"husbandBirthDate", printed.husbandBirthDate->toString(QStringLiteral("dd.MM.yyyy"))},
      // A scanned record names one place, the wedding's: the birthplaces are left to the user, not
      // filled with the church.
      {"husbandBirthPlace", QString()},
      {"wifeBirthDate", QString()},
      {"wifeBirthPlace", QString()},
      {"marriageDate", printed.marriageDate.toString(QStringLiteral("dd.MM.yyyy"))},
      {"priest", printed.priestPerforming.value_or(QString())},
      {"husbandWitness", printed.husbandWitnessName.value_or(QString())},
      {"wifeWitness", printed.wifeWitnessName.value_or(QString())},
      {"notes", printed.notes.value_or(QString())},
  };
  for (const auto &[field, value] : expected) {
    // An unknown key stops the case here, before the text of a missing controller would be read.
    ASSERT_NE(form->controller(field), nullptr) << field;
    EXPECT_EQ(form->controller(field)->text(), value) << field;
  }
  render(window.findChild<QWidget *>("marriageEditFrame"), "scan/marriage_from_certificate.png");
  // The reading is detached from the fake again before the form is closed.
  scans->delegate.reset();
  form->cancelButton()->click();
  // The scan changed the form, so the cancel asks and has to be confirmed.
  confirm();
  SarvelToast::dismiss();
}

// The household's own screens driven as a user would, offscreen, by object
// name: the details page with its card sheet (a recorded visit, the header,
// members added and deleted, each with its audit entry), the history with
// its filters, the tree, the parish card print read back, the sacrament
// link dialog, the pastoral visits page and the list's print; and PNGs.

#include <gtest/gtest.h>
#include "support/shown_texts.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTabWidget>
#include "support/widget_input.h"

#include "app/family_data/family_fixture.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/data/services/koleda_storage_service.h"
#include "features/families/presentation/pages/families_list_page.h"
#include "features/families/presentation/pages/family_details_page.h"
#include "features/families/presentation/pages/pastoral_visits_page.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_card_history_dialog.h"
#include "features/families/presentation/widgets/family_card_sheet_view.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/families/presentation/widgets/sacrament_link_dialog.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/printouts/presentation/services/family_parish_card_generator.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Renders and PDFs both go here under the name the caller gives, so a second use of a name
// replaces the earlier file. mkpath makes missing parents and is content with a folder that
// exists.
QString cardShotDir() {
  // Beside the test binary, kept after the run for a look.
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/png/family_screens");
  QDir().mkpath(dir);
  return dir;
}

// After the replaced widgets are gone and the dialogs have faded in.
void cardShot(QWidget *w, const QString &name) {
  // The condition is never true, so this runs events and deletions for the full 400 ms: a fixed
  // pause, not a wait for something.
  processDeletionsUntil([] {
    return false;
  }, 400);
  saveWidgetRender(w, cardShotDir() + QLatin1Char('/') + name + ".png");
}

// Reads the text of one page, counted from zero. The document reads from the buffer rather than
// from a copy, so the buffer is declared first and destroyed last.
QString pdfText(const QByteArray &bytes, int page = 0) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  return doc.getAllText(page).text();
}

// Loads in the same order as pdfText, for the number of pages. Bytes that do not load as a PDF
// give 0, which fails the callers' checks.
int pdfPages(const QByteArray &bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  return doc.pageCount();
}

// A file that cannot be opened is passed over in silence, as these PDFs are kept for looking at.
// popplerCardText does need the file: where it is missing, pdftotext fails and the text comes back
// empty.
void savePdfPage(const QByteArray &bytes, const QString &name) {
  const QString path = cardShotDir() + QLatin1Char('/') + name + ".pdf";
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The card as poppler reads it: pdftotext's text of the first page, words
// joined by single spaces; pdftoppm's rendering kept beside it for a look.
QString popplerCardText(const QByteArray &bytes, const QString &name) {
  // Both tools read from disk, so the PDF is saved first, under the same path they are given.
  savePdfPage(bytes, name);
  const QString dir = cardShotDir();
  const QString path = dir + QLatin1Char('/') + name + ".pdf";
  QProcess render;
  render.start(QStringLiteral("pdftoppm"), {"-r", "90", "-png", "-singlefile", "-f", "1", path, dir + QLatin1Char('/') + name});
  render.waitForFinished(60000);
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "-f", "1", "-l", "1", path, "-"});
  // The dash among the arguments sends the text to standard output. A timeout or an error code
  // gives an empty string, which then fails the caller's checks. The rendering before it is not
  // checked, as no test reads the picture.
  if (!text.waitForFinished(60000) || text.exitCode() != 0) return {};
  return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// Stands in for the file dialogs. answer is the path the user would pick, absent for a cancelled
// dialog, and suggested keeps the file name the page offered, so a test can steer the one and
// check the other.
struct CsvSaves : FileDialogs {
  std::optional<QString> answer;
  QString suggested;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    suggested = name;
    co_return std::optional<QString>(answer);
  }
};

// Each test gets a fresh database, preferences and provider container around one shown window.
// Pages and dialogs become children of that window, and the helpers find their widgets by object
// name while the event loop runs. Hooks that the whole process shares are replaced in SetUp and
// let go or put back in TearDown, so a test leaves none of its fakes to the next.
class FamilyCardScreens : public ::testing::Test {
 protected:
  static ParishConfiguration cardParish() {
    ParishConfiguration::Fields f;
    f.id = QStringLiteral("test_parish");
    f.name = QStringLiteral("Parafia św. Marcina");
    f.addressStreet = QStringLiteral("ul. Kościelna 2");
    f.addressCity = QStringLiteral("Wadowice");
    f.diocese = QStringLiteral("Bielsko-Żywiecka");
    return ParishConfiguration(f);
  }
  // Declared before the container, whose overrides hand this database out, so it is still there
  // when the container goes.
  FamilyDatabase local;
  std::unique_ptr<ProviderContainer> container;
  std::shared_ptr<platform::storage::Preferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  QWidget window;
  int previews = 0;
  // Read when the replaced picker runs, so a test sets it before it asks for a day; left absent,
  // the picker answers with no day.
  std::optional<QDate> pickedDate;
  CsvSaves saves;
  ValidatedDateField::Picker savedPicker;

  void SetUp() override {
    insertRow(*local.db, "parishes", {{"id", QStringLiteral("test_parish")}});
    // The overrides fix what the application would otherwise find out for itself: the open parish,
    // its settings and the stored preferences. The current parish and the active parish id must
    // name the same test_parish, under which the tests store their rows.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        preferencesProvider.overrideWithValue(prefs),
        currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(CurrentParishInfo{"test_parish", "Parafia"})),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("test_parish"))),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(cardParish()))});
    ProviderContainer::setGlobal(container.get());
    // No preview window opens; the call is counted, and tests read the finished PDF from the
    // notifier's state.
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &) { ++previews; };
    // The picker in place is kept before it is replaced, so TearDown can give it back.
    savedPicker = ValidatedDateField::picker();
    ValidatedDateField::picker() = [this](QWidget *, QDate, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return pickedDate;
    };
    FileDialogs::setInstance(&saves);
    window.resize(1280, 900);
    window.show();
  }
  void TearDown() override {
    // Direct children are enough, since deleting one also deletes its own children, and a deeper
    // list would be left with pointers to them. The widgets go first because they were built on
    // the container.
    for (auto *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    // One deletion may queue another, so deferred deletes and events are run for several rounds.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    // From here on nothing outside may still point at this fixture: the file dialogs, the picker
    // and the preview opener all lead back to it, and the global pointer is cleared before the
    // container itself goes.
    FileDialogs::setInstance(nullptr);
    // The application's calendar again for the cases after these.
    ValidatedDateField::picker() = savedPicker;
    pdfPreviewOpener() = {};
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    container.reset();
  }
  // Looks for a widget by name while events run, for up to 3000 ms, and returns null if it never
  // comes, so a caller that uses the result must assert first. With an empty name the type alone
  // decides, which is how the confirmation card is found.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  // A closed dialog may still wait for its deferred delete and be found by name, so deletions are
  // run until the search fails.
  bool gone(const QString &name) {
    return processDeletionsUntil([&] {
      return window.findChild<QWidget *>(name) == nullptr;
    });
  }
  // ASSERT in a helper leaves just the helper: a missing button marks the test as failed, yet the
  // test runs on after click().
  void click(const QString &name) {
    auto *b = waitFor<QPushButton>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    TestInput::mouseClick(b, Qt::LeftButton);
  }
  int rows(const QString &table, const QString &where = "1") { return local.count(table, where); }
  // The labels a widget holds once the replaced ones are gone.
  int labelsNow(QWidget *w, const QString &name) {
    // Labels replaced by a reload stay among the children until their deferred delete runs, and
    // would be counted together with the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(w->findChildren<QLabel *>(name).size());
  }
  // Gives an empty string when no toast is up, so a comparison fails plainly instead of reading
  // through a null.
  QString toast() {
    const auto &n = SarvelToast::activeNotification().value();
    return n ? n->message : QString();
  }
  // A household of two parents and a child in the test parish.
  Family storedHousehold() {
    // The ids follow from the arguments of person(), so a test finds Kuba's row or widget by
    // calling it again with the same family id and names. Jan is the one given a wedding date, and
    // Kuba names both parents, which gives the card and the tree something to show.
    auto repo = container->read(familyRepositoryProvider);
    Family f = household("Rizar", "test_parish", "Polna", "4");
    f.addressCity = "Wadowice";
    f.notes = "Prosi o wizytę po 17";
    await(repo->addFamily(f));
    FamilyMember jan = person(f.id, "Jan", "Rizar");
    jan.function = "Ojciec";
    jan.memberRole = "parent";
    jan.weddingDate = QDateTime(QDate(2004, 6, 12), QTime(12, 0), Qt::UTC);
    FamilyMember anna = person(f.id, "Anna", "Rizar");
    anna.function = "Matka";
    anna.memberRole = "parent";
    FamilyMember kuba = person(f.id, "Kuba", "Rizar");
    kuba.function = "Syn";
    kuba.memberRole = "child";
    kuba.fatherMemberId = jan.id;
    kuba.motherMemberId = anna.id;
    kuba.dateOfBirth = QDateTime(QDate(2010, 5, 17), QTime(12, 0), Qt::UTC);
    // The parents are stored before Kuba, whose row refers to both of them.
    for (const auto &m : {jan, anna, kuba}) await(repo->addMember(m));
    return f;
  }
  // The window owns the page, so a test need not delete it, and waitFor can search inside it.
  FamilyDetailsPage *openDetails(const QString &id) {
    auto *page = new FamilyDetailsPage(*container, id, &window);
    page->resize(window.size());
    page->show();
    return page;
  }
};

TEST_F(FamilyCardScreens, TheDetailsPageShowsTheCardAndRecordsAVisitWithItsAuditEntry) {
  const Family f = storedHousehold();
  auto *page = openDetails(f.id);
  // The page fills itself after it opens. Once the card of the member stored last is there, the
  // rest is read without waiting.
  ASSERT_NE(waitFor<QWidget>("cardMember_" + person(f.id, "Kuba", "Rizar").id), nullptr);
  EXPECT_TRUE(page->findChild<QLabel *>("detailsTitle")->text().contains("Karta Rodziny: Rizar"));
  EXPECT_TRUE(page->findChild<QPushButton *>("detailsPrint")->isVisible());
  EXPECT_EQ(page->findChild<QWidget *>("cardAddHusband"), nullptr) << "both spouses are known";
  EXPECT_TRUE(page->findChild<QLabel *>("cardAddress")->text().contains("Polna, 4, Wadowice"));
  EXPECT_TRUE(page->findChild<QLabel *>("cardWedding")->text().contains("12.06.2004"));
  EXPECT_NE(waitFor<QWidget>("cardNoVisits"), nullptr);

  // One saved visit has to leave two rows, a version of the card and an audit entry in words, and
  // both are counted once the dialog is gone. No note was typed, so the version keeps the status
  // alone, in brackets: [Odmowa].
  click("cardRecordVisit");
  ASSERT_NE(waitFor<QWidget>("koledaVisitDialog"), nullptr);
  waitFor<QLineEdit>("visitYear")->setText("dwa tysiące");  // not a number: the current year
  click("visitStatus_2");
  cardShot(waitFor<QWidget>("koledaVisitDialog"), "family_card_visit_dialog");
  click("visitSave");
  ASSERT_TRUE(gone("koledaVisitDialog"));
  const QString year = QString::number(QDate::currentDate().year());
  EXPECT_EQ(rows("family_card_versions", "notes = '[Odmowa]' AND year = " + year), 1);
  EXPECT_EQ(rows("family_audit_logs", "action = 'create' AND description = 'Odnotowano wizytę duszpasterską (kolędę) "
                                      "za rok " + year + ": Odmowa'"),
            1);
  // The page shows the new version after a reload, so the badge is waited for; the notes beside it
  // are then read at once.
  auto *badge = waitFor<QLabel>("cardVisitBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->text().contains("Odmowa"));
  EXPECT_EQ(page->findChild<QLabel *>("cardVisitNotes")->text(), "Wizyta duszpasterska odnotowana w kartotece.");
  cardShot(&window, "family_details_desktop");
  window.resize(560, 900);
  page->resize(window.size());
  // Another condition that stays false, here a pause of 50 ms for the narrow layout to settle
  // before the picture.
  processEventsUntil([] { return false; }, 50);
  cardShot(&window, "family_details_narrow");
}

TEST_F(FamilyCardScreens, AWrongOrUnknownIdShowsNoFamilyAndNoActions) {
  // This is not an id at all, just text with a quote in it, and the page treats it as a household
  // that is not there. The history button is hidden too, since there is nothing to show a history
  // of.
  auto *page = openDetails("'; DROP TABLE families; --");
  EXPECT_NE(waitFor<QWidget>("detailsNotFound"), nullptr);
  EXPECT_FALSE(page->findChild<QPushButton *>("detailsHistory")->isVisible());
  // The first page is deleted before the second opens, as both carry the same object names.
  delete page;
  // A well-formed id this time, but with no row behind it; the title falls back to its general
  // form.
  page = openDetails(familyUuid("nobody"));
  ASSERT_TRUE(processEventsUntil([&] { return page->findChild<QWidget *>("detailsNotFound") != nullptr; }));
  EXPECT_FALSE(page->findChild<QPushButton *>("detailsPrint")->isVisible());
  EXPECT_EQ(page->findChild<QLabel *>("detailsTitle")->text(), "Szczegóły rodziny");
}

TEST_F(FamilyCardScreens, TheHeaderAndTheMembersAreEditedFromTheSheet) {
  const Family f = storedHousehold();
  auto *page = openDetails(f.id);
  ASSERT_NE(waitFor<QWidget>("cardEditHeader"), nullptr);
  click("cardEditHeader");
  ASSERT_NE(waitFor<QWidget>("familyHeaderDialog"), nullptr);
  // Three fields show three rules of saving: the name loses its outer spaces, a cleared street
  // becomes NULL rather than an empty string, and the ticked box is stored as 1. The query below
  // checks them in one row.
  waitFor<QLineEdit>("headerName")->setText(" Rizarowie ");
  waitFor<QLineEdit>("headerStreet")->clear();
  waitFor<QCheckBox>("headerAttention")->setChecked(true);
  cardShot(waitFor<QWidget>("familyHeaderDialog"), "family_header_dialog");
  click("headerSave");
  ASSERT_TRUE(gone("familyHeaderDialog"));
  EXPECT_EQ(rows("families", "family_name = 'Rizarowie' AND address_street IS NULL AND attention_required = 1"), 1);
  EXPECT_EQ(rows("family_audit_logs", "action = 'update' AND description = 'Zaktualizowano dane nagłówka/adresu rodziny: "
                                      "Rizarowie'"),
            1);
  ASSERT_TRUE(processEventsUntil([&] { return page->findChild<QWidget *>("cardAttention") != nullptr; }));

  // A child added from the children's section starts with the household's name and the child's function.
  click("cardAddChild");
  auto *dialog = waitFor<FamilyMemberEditDialog>("familyMemberEditDialog");
  ASSERT_NE(dialog, nullptr);
  // The surname offered is the household's new name, though the members stored earlier are still
  // called Rizar.
  EXPECT_EQ(dialog->findChild<QLineEdit *>("memberLastName")->text(), "Rizarowie");
  EXPECT_EQ(dialog->findChild<QLineEdit *>("memberFunction")->text(), "Dziecko");
  dialog->findChild<QLineEdit *>("memberFirstName")->setText("Ola");
  TestInput::mouseClick(dialog->findChild<QPushButton *>("memberSave"), Qt::LeftButton);
  // The member, the audit entry and the redrawn sheet come one after another once the button is
  // pressed, so each has its own wait. The heading then counts Kuba and Ola.
  ASSERT_TRUE(processEventsUntil([&] { return rows("family_members", "first_name = 'Ola'") == 1; }));
  ASSERT_TRUE(processEventsUntil([&] {
    return rows("family_audit_logs", "description = 'Dodano członka rodziny: Ola Rizarowie (Dziecko)'") == 1;
  }));
  ASSERT_TRUE(processEventsUntil([&] {
    auto *heading = page->findChild<QLabel *>("cardAddChildHeading");
    return heading && heading->text().contains("DZIECI (2)");
  }));

  const FamilyMember kuba = person(f.id, "Kuba", "Rizar");
  click("cardDeleteMember_" + kuba.id);
  // The confirmation is looked up by its type, with an empty name. The deletion starts from its
  // button and ends as a mark: the row stays with is_deleted set, while the member's card leaves
  // the sheet.
  auto *confirm = waitFor<ConfirmDialogCard>(QString());
  ASSERT_NE(confirm, nullptr);
  TestInput::mouseClick(confirm->confirmButton(), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return rows("family_members", "is_deleted = 1") == 1; }));
  ASSERT_TRUE(processEventsUntil(
      [&] { return rows("family_audit_logs", "action = 'delete' AND description = 'Usunięto członka rodziny: Kuba Rizar'") == 1; }));
  EXPECT_TRUE(gone("cardMember_" + kuba.id));
}

TEST_F(FamilyCardScreens, TheHistoryFiltersTheAuditLogAndMarksTheCurrentVersion) {
  const Family f = storedHousehold();
  auto cards = container->read(familyCardRepositoryProvider);
  // Two versions are made, 2025 with a note and 2026 without a new one, and the second is taken as
  // the current. The two audit entries are then written by hand; the count of two further down
  // also shows that storing the household and making versions through the repositories adds none.
  await(cards->createVersionCopyPrevious(f.id, QStringLiteral("[Przyjęto]"), QDateTime::currentDateTimeUtc(), 2025));
  const auto current = await(cards->createVersionCopyPrevious(f.id, std::nullopt, QDateTime::currentDateTimeUtc(), 2026));
  await(logFamilyAction(*container, "create", "Dodano", f.id, f.parishId));
  await(logFamilyAction(*container, "update", "Zmieniono", f.id, f.parishId));
  auto *dialog = new FamilyCardHistoryDialog(*container, f.id, nullptr, &window);
  dialog->resize(900, 640);
  // The qualified call reaches QWidget's own show(), whatever the dialog class may declare under
  // that name.
  dialog->QWidget::show();
  ASSERT_TRUE(processEventsUntil([&] { return dialog->findChild<QWidget *>("historyVersion_" + current.id) != nullptr; }));
  EXPECT_NE(dialog->findChild<QWidget *>("historyCurrentChip"), nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return labelsNow(dialog, "historyEntryText") == 2; }));
  EXPECT_FALSE(dialog->findChild<QPushButton *>("historyClearFilters")->isVisible());

  auto *action = dialog->findChild<QComboBox *>("historyAction");
  action->setCurrentIndex(action->findText("Aktualizacja"));
  // Setting the index in code does not emit activated, which a combo box sends when a user picks
  // an entry, so the test emits it.
  emit action->activated(action->currentIndex());
  ASSERT_TRUE(processEventsUntil([&] { return labelsNow(dialog, "historyEntryText") == 1; }));
  EXPECT_TRUE(dialog->findChild<QLabel *>("historyEntryText")->text().contains("Aktualizacja — Rodzina"));
  EXPECT_TRUE(dialog->findChild<QPushButton *>("historyClearFilters")->isVisibleTo(dialog));
  cardShot(dialog, "family_history_dialog");

  // A from-day after the to-day leaves nothing.
  FamilyAuditFilters f2;
  // The range is turned round on purpose, from tomorrow to today. The dialog must then say that
  // there is nothing, not drop the filter and show both entries.
  f2.from = QDate::currentDate().addDays(1);
  f2.to = QDate::currentDate();
  dialog->setFilters(f2);
  ASSERT_TRUE(processEventsUntil([&] { return dialog->findChild<QWidget *>("historyNoEntries") != nullptr; }));
  TestInput::mouseClick(dialog->findChild<QPushButton *>("historyClearFilters"), Qt::LeftButton);
  // The filters are empty as soon as the button is pressed, while the list is given time to fill
  // again.
  EXPECT_FALSE(dialog->filters().any());
  ASSERT_TRUE(processEventsUntil([&] { return labelsNow(dialog, "historyEntryText") == 2; }));
  delete dialog;
}

// Both bounds name the same day, so the range is that one day in local time. Of the four entries
// 00:00:00 is out, 00:00:01 and 23:59:59 are in, and the next midnight is out, which leaves two.
// The action filter works on top of the days: the entries are all updates, so asking for create
// leaves none.
TEST(FamilyCardHistoryFilters, DaysAreWholeAndTheStartingMidnightIsLeftOut) {
  const QDate day(2026, 1, 7);
  const auto at = [](QDate d, QTime t) {
    FamilyAuditLog e;
    e.timestamp = QDateTime(d, t, Qt::LocalTime);
    e.action = AuditAction::update;
    return e;
  };
  const std::vector<FamilyAuditLog> entries{at(day, QTime(0, 0)), at(day, QTime(0, 0, 1)), at(day, QTime(23, 59, 59)),
                                            at(day.addDays(1), QTime(0, 0))};
  FamilyAuditFilters f;
  f.from = day;
  f.to = day;
  EXPECT_EQ(FamilyCardHistoryDialog::filtered(entries, f).size(), 2u);
  f.action = AuditAction::create;
  EXPECT_TRUE(FamilyCardHistoryDialog::filtered(entries, f).empty());
}

TEST_F(FamilyCardScreens, TheTreeOpensTheTappedMembersDialog) {
  const Family f = storedHousehold();
  auto *page = openDetails(f.id);
  ASSERT_NE(waitFor<QWidget>("cardTree"), nullptr);
  click("cardTree");
  auto *child = waitFor<QPushButton>("treeNode_" + person(f.id, "Kuba", "Rizar").id);
  ASSERT_NE(child, nullptr);
  // Generations are counted upwards from the youngest, so the child is 1 and his father 2.
  EXPECT_EQ(child->property("generation").toInt(), 1);
  EXPECT_EQ(window.findChild<QPushButton *>("treeNode_" + person(f.id, "Jan", "Rizar").id)->property("generation").toInt(), 2);
  ASSERT_NE(child->findChild<QLabel *>("treeNodeBirth"), nullptr);
  EXPECT_EQ(child->findChild<QLabel *>("treeNodeBirth")->text(), "*2010");
  EXPECT_EQ(child->findChild<QLabel *>("treeNodeName")->text(), "Kuba Rizar");
  // The names are read whole, in the node's box, not cut at both ends.
  const QStringList cut = cutTextsIn(waitFor<QWidget>("familyTreeDialog"));
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
  cardShot(waitFor<QWidget>("familyTreeDialog"), "family_tree_dialog");
  // A tap on a node leads to the same edit dialog that the sheet uses, filled with the member
  // tapped.
  TestInput::mouseClick(child, Qt::LeftButton);
  auto *dialog = waitFor<FamilyMemberEditDialog>("familyMemberEditDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QLineEdit *>("memberFirstName")->text(), "Kuba");
  (void)page;
}

TEST_F(FamilyCardScreens, ThePrintedCardReadsBackAndGoesToThePreview) {
  const Family f = storedHousehold();
  auto *page = openDetails(f.id);
  // knownFamily() is dereferenced further down, so the household must have loaded before the card
  // is printed.
  ASSERT_NE(waitFor<QWidget>("cardMember_" + person(f.id, "Kuba", "Rizar").id), nullptr);
  // Kuba's baptism and first communion stand in their registers under his name; Anna's in another parish's.
  insertRow(*local.db, "baptisms",
            {{"id", QStringLiteral("b-kuba")}, {"parish_id", QStringLiteral("test_parish")},
             {"baptism_number", QStringLiteral("7/2011")}, {"baptized_first_name", QStringLiteral("Kuba")},
             {"baptized_last_name", QStringLiteral("Rizar")},
             {"baptism_date", QDateTime(QDate(2011, 6, 1), QTime(10, 0), Qt::UTC)},
             {"birth_certificate_number", QString()}, {"birth_place", QStringLiteral("Wadowice")}});
  // No link is set here from Kuba to either entry, so his two years can reach the card only
  // through the matching name.
  insertRow(*local.db, "first_communions",
            {{"id", QStringLiteral("fc-kuba")}, {"parish_id", QStringLiteral("test_parish")},
             {"first_name", QStringLiteral("Kuba")}, {"last_name", QStringLiteral("Rizar")},
             {"communion_date", QDateTime(QDate(2019, 5, 12), QTime(10, 0), Qt::UTC)}});
  // Anna's contact holds the household's telephone among her remarks.
  FamilyMember anna = person(f.id, "Anna", "Rizar");
  // person() gives the same id as before, so this replaces the stored Anna. The member is written
  // whole, which is why the function and the role are set again; left out, they would be lost with
  // the update.
  anna.function = "Matka";
  anna.memberRole = "parent";
  anna.contactInfo = QStringLiteral("tel. 600 100 200, dzwonić po 17");
  await(container->read(familyRepositoryProvider)->updateMember(anna));
  // The printing is awaited to its end, so the notifier's state holds the finished bytes when it
  // is read below.
  await(page->printFamilyCard(*page->knownFamily()));
  EXPECT_EQ(previews, 1);
  const PdfGeneratorState &state = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(state.title, "Karta rodziny");
  EXPECT_EQ(state.subtitle, "Rizar");
  EXPECT_TRUE(state.isPreviewMode);
  const QString text = pdfText(state.pdfBytes);
  for (const char *expected : {"KARTA PARAFIALNA", "Rizar", "Polna, 4, Wadowice", "2004", "Jan Rizar", "Anna Rizar",
                               "Kuba Rizar", "2010", "ADNOTACJE", "Prosi o wizytę po 17", "Data wizyty:", "Dzieci (imiona)",
                               "Inni mieszkańcy", "Dokument wygenerowany w systemie Sarvel"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // The parish's header, and the years of Kuba's sacraments in his row of the children's table.
  for (const char *expected : {"PARAFIA ŚW. MARCINA", "ul. Kościelna 2, Wadowice", "Diecezja Bielsko-Żywiecka"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // Forty characters from his name on are taken as his row of the table. Finding the years
  // anywhere in the text would prove less, as they could stand elsewhere. 2010 is his birth; 2011
  // and 2019 are the baptism and the first communion.
  const QString kuba = text.mid(text.indexOf(QStringLiteral("Kuba Rizar")), 40).simplified();
  EXPECT_TRUE(kuba.contains(QStringLiteral("2011")) && kuba.contains(QStringLiteral("2019"))) << kuba.toStdString();
  // GTEST_SKIP leaves the test here, so what Qt can check by itself stands above and what needs
  // the other programs below.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
  // Read by another program: the telephone stands in its cell, each header whole.
  const QString read = popplerCardText(state.pdfBytes, "family_card");
  EXPECT_TRUE(read.contains(QStringLiteral("600 100 200"))) << read.toStdString();
  for (const char *header : {"telefon", "ślub (rok)", "Dzieci (imiona)", "Rok urdz.", "chrztu", "I Komunii", "Inni mieszkańcy"})
    EXPECT_TRUE(read.contains(QString::fromUtf8(header))) << header << " in " << read.toStdString();
}

TEST(FamilyParishCard, CouplesMakePagesAndLongNotesAreCutWithAMark) {
  // The data holds what the generator has to put up with: a first name with spaces around it, and
  // further down a wedding date that is no date and a wife that is a null value.
  QVariantMap person1{{"firstName", " Jan "}, {"lastName", "Rizar"}, {"dateOfBirth", "2001-05-17T10:00:00"}};
  QVariantList children;
  for (int i = 1; i <= 7; ++i) children << QVariantMap{{"firstName", QStringLiteral("Dziecko%1").arg(i)}, {"lastName", "R"}};
  QVariantMap couple{{"husband", person1}, {"wife", QVariant()}, {"weddingDate", "nie data"}, {"children", children}};
  QVariantList others{QVariantMap{{"firstName", "Ina"}}, QVariantMap{{"firstName", "Ewa"}}, QVariantMap{{"firstName", "Iza"}}};
  QString longNotes;
  for (int i = 0; i < 80; ++i) longNotes += QStringLiteral("Linia uwag numer %1. ").arg(i);
  QVariantMap card{{"familyName", "Zapasowa"}, {"couples", QVariantList{couple, couple}}, {"otherResidents", others},
                   {"notes", longNotes}};
  const auto doc = FamilyParishCardGenerator::generate(card, PdfStyle::classic());
  // A couple fills a page, so two couples make two. The text is then read from index 1, the second
  // page, to show that it is as complete as a first one.
  EXPECT_EQ(pdfPages(doc.bytes), 2);
  const QString text = pdfText(doc.bytes, 1);
  EXPECT_TRUE(text.contains("Zapasowa")) << "the family name stands in for a missing surname";
  EXPECT_TRUE(text.contains("Jan Rizar"));
  EXPECT_TRUE(text.contains("2001"));
  EXPECT_TRUE(text.contains("Dziecko6"));
  EXPECT_FALSE(text.contains("Dziecko7")) << "six rows of children";
  EXPECT_TRUE(text.contains("Ewa"));
  EXPECT_FALSE(text.contains("Iza")) << "two rows of other residents";
  // The first twenty characters of the mark are enough to know it, as a longer text could be
  // broken over lines when read back.
  EXPECT_TRUE(text.contains(FamilyParishCardGenerator::notesCutMark().left(20)));
  EXPECT_FALSE(text.contains("numer 79"));
  // The layout model is asked for the box itself, because the text of the page cannot show whether
  // long notes made it grow.
  const auto *box = doc.model.find("familyCardNotesBox");
  ASSERT_NE(box, nullptr);
  EXPECT_LE(box->rect.height(), 240.5) << "the box keeps its height";
  savePdfPage(doc.bytes, "family_card_two_couples");

  // An empty map still gives one page, a blank form without any sign of cut notes.
  const auto empty = FamilyParishCardGenerator::generate({}, PdfStyle::modern());
  EXPECT_EQ(pdfPages(empty.bytes), 1);
  EXPECT_FALSE(pdfText(empty.bytes).contains("[…]"));
  // Both # signs are taken out, leaving 123456, which is read as three bytes. #123 leaves too few
  // digits and falls back to black, while zzzzzz has the right length but no hex digits and
  // throws.
  EXPECT_EQ(FamilyParishCardGenerator::titleColour("#12#3456"), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(FamilyParishCardGenerator::titleColour("#123"), QColor(Qt::black));
  EXPECT_THROW(FamilyParishCardGenerator::titleColour("zzzzzz"), std::runtime_error);
  // A value of the wrong kind is an error, unlike a missing one, which the empty card above
  // allows.
  EXPECT_THROW(FamilyParishCardGenerator::generate({{"couples", "nie lista"}}, PdfStyle::modern()), std::runtime_error);
}

TEST_F(FamilyCardScreens, TheLinkDialogFindsRegisterEntriesByTheMembersName) {
  insertRow(*local.db, "baptisms",
            {{"id", QStringLiteral("b1")}, {"parish_id", QStringLiteral("test_parish")}, {"baptism_number", QStringLiteral("12/2010")},
             {"baptized_first_name", QStringLiteral("Kuba")}, {"baptized_last_name", QStringLiteral("Rizar")},
             {"baptism_date", QDateTime(QDate(2010, 6, 1), QTime(10, 0), Qt::UTC)}, {"birth_certificate_number", QString()},
             {"birth_place", QStringLiteral("Wadowice")}});
  // The husband is written with spaces around a lower-case first name and a surname in capitals,
  // so he matches Kuba Rizar only if the spaces are trimmed and letter case is ignored.
  insertRow(*local.db, "marriages",
            {{"id", QStringLiteral("m1")}, {"parish_id", QStringLiteral("test_parish")}, {"certificate_number", QStringLiteral("3/2004")},
             {"husband_first_name", QStringLiteral("  kuba ")}, {"husband_last_name", QStringLiteral("RIZAR")},
             {"wife_first_name", QStringLiteral("Ala")}, {"wife_last_name", QStringLiteral("Nowak")},
             {"date_of_marriage", QDateTime(QDate(2004, 6, 12), QTime(10, 0), Qt::UTC)}});
  FamilyMember kuba = person(familyUuid("f"), "Kuba", "Rizar");
  auto *dialog = new SacramentLinkDialog(*container, SacramentLinkType::funeral, kuba, nullptr, &window);
  dialog->resize(650, 480);
  dialog->QWidget::show();
  ASSERT_TRUE(processEventsUntil([&] { return dialog->findChild<QWidget *>("linkCard_marriage_m1") != nullptr; }));
  ASSERT_NE(dialog->findChild<QWidget *>("linkCard_baptism_b1"), nullptr);
  EXPECT_NE(dialog->findChild<QWidget *>("linkCard_marriage_m1"), nullptr) << "spouses match trimmed and in any case";
  EXPECT_TRUE(dialog->findChild<QPushButton *>("linkCard_baptism_b1")->text().contains("Akt chrztu nr: 12/2010"));
  EXPECT_NE(dialog->findChild<QWidget *>("linkEmpty_confirmation"), nullptr);
  // The dialog opens on the tab of the sacrament it was asked for: the funeral is index 4 here,
  // and the confirmation is index 2 in the badge test.
  EXPECT_EQ(dialog->findChild<QTabWidget *>("sacramentLinkTabs")->currentIndex(), 4);
  EXPECT_EQ(dialog->findChild<QPushButton *>("linkMarkDeceased")->text(), "Oznacz jako zmarłą / podaj datę zgonu");
  cardShot(dialog, "sacrament_link_dialog");
  // A card opens its entry's preview from its register.
  const auto shownPreviewText = [] {
    // The preview is searched among the widgets of the whole application, not under the test's
    // window. Visible ones alone count, so a closed preview that has not been deleted yet adds no
    // text.
    QStringList texts;
    for (QWidget *w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String("recordPreviewModal") && w->isVisible())
        for (auto *label : w->findChildren<QLabel *>()) texts << label->text();
    return texts.join(QLatin1Char('\n'));
  };
  for (const auto &[card, expected] : {std::pair{"linkCard_baptism_b1", "12/2010"}, std::pair{"linkCard_marriage_m1", "3/2004"}}) {
    SCOPED_TRACE(card);
    dialog->findChild<QPushButton *>(QString::fromLatin1(card))->click();
    ASSERT_TRUE(processEventsUntil([&] { return shownPreviewText().contains(QLatin1String(expected)); }, 3000))
        << shownPreviewText().toStdString();
    for (QWidget *w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String("recordPreviewModal") && w->isVisible()) w->close();
    // The next round starts once the closed preview's text is gone; otherwise the old preview
    // could still be up while the next one is checked.
    processEventsUntil([&] { return shownPreviewText().isEmpty(); }, 2000);
  }
  delete dialog;

  // A trailing space in the member's name finds nothing in the exact tabs.
  kuba.firstName = "Kuba ";
  dialog = new SacramentLinkDialog(*container, SacramentLinkType::baptism, kuba, nullptr, &window);
  dialog->QWidget::show();
  ASSERT_TRUE(processEventsUntil([&] { return dialog->findChild<QWidget *>("linkEmpty_baptism") != nullptr; }));
  // The marriage search trims the name, so the member who finds no baptism still finds his
  // marriage.
  EXPECT_NE(dialog->findChild<QWidget *>("linkCard_marriage_m1"), nullptr);
  delete dialog;
}

TEST_F(FamilyCardScreens, ASacramentBadgeOfTheSheetOpensTheLinkDialogOnItsTab) {
  const Family f = storedHousehold();
  openDetails(f.id);
  // The badge's object name is made of the sacrament and the member's id. click() waits for it, so
  // no other wait for the page is needed.
  click("cardBadge_confirmation_" + person(f.id, "Kuba", "Rizar").id);
  auto *link = waitFor<SacramentLinkDialog>("sacramentLinkDialog");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->findChild<QTabWidget *>("sacramentLinkTabs")->currentIndex(), 2);
  // Kuba's role is child and Jan's is parent, and the marriage badge follows from that.
  EXPECT_EQ(window.findChild<QWidget *>("cardBadge_marriage_" + person(f.id, "Kuba", "Rizar").id), nullptr)
      << "a child has no marriage badge";
  EXPECT_NE(window.findChild<QWidget *>("cardBadge_marriage_" + person(f.id, "Jan", "Rizar").id), nullptr);
}

TEST_F(FamilyCardScreens, MarkingAMemberDeceasedStoresTheChosenDay) {
  const Family f = storedHousehold();
  const FamilyMember kuba = person(f.id, "Kuba", "Rizar");
  // markDeceased() asks for the day through the replaced picker, which answers with this one. The
  // method is called directly and awaited, so the row can be checked right after it.
  pickedDate = QDate(2025, 12, 24);
  auto *dialog = new SacramentLinkDialog(*container, SacramentLinkType::funeral, kuba, nullptr, &window);
  dialog->QWidget::show();
  ASSERT_NE(waitFor<QPushButton>("linkMarkDeceased"), nullptr);
  await(dialog->markDeceased());
  EXPECT_EQ(rows("family_members", "first_name = 'Kuba' AND is_deceased = 1 AND date_of_death IS NOT NULL"), 1);
  delete dialog;
}

TEST_F(FamilyCardScreens, ThePastoralVisitsPagePlansAStreetRecordsVisitsAndExportsTheRoute) {
  auto repo = container->read(familyRepositoryProvider);
  std::vector<Family> families;
  // The houses go in out of order, so the route has to sort them. Index 1, house 1, becomes the
  // first stop and is the household used for the note and the status below.
  for (const char *house : {"2", "1", "10", "3"}) families.push_back(household(QStringLiteral("R") + house, "test_parish", "Polna", house));
  // This household has no family name, and its street is in lower case with spaces around it. It
  // must still join the route of Polna and get a label in the export.
  Family noName = household("", "test_parish", " polna ", "7");
  noName.familyName.reset();
  families.push_back(noName);
  Family other = household("Inna", "test_parish", "Długa", "5");
  other.attentionNotes = "=HYPERLINK(\"x\");chory";
  families.push_back(other);
  for (const auto &f : families) await(repo->addFamily(f));
  // The page takes its households from this notifier, so the list is loaded before the page is
  // made.
  await(container->notifier(familyNotifierProvider).getFamilies("test_parish"));
  auto *page = new PastoralVisitsPage(*container, &window);
  page->resize(window.size());
  page->show();
  // The page opens on the first street in the list, Długa, with its single household.
  ASSERT_TRUE(processEventsUntil([&] { return page->plan().stops.size() == 1; }));
  // Streets sort by their lower-case forms; letter case alone makes two entries.
  auto *street = page->findChild<QComboBox *>("koledaStreet");
  ASSERT_EQ(street->count(), 3);
  EXPECT_EQ(street->itemText(0), "Długa");
  page->chooseStreet("Polna");
  QStringList order;
  for (const auto &s : page->plan().stops) order << s.houseNumber;
  EXPECT_EQ(order.join(','), "1,3,7,2,10") << "odd side, then even; both spellings of the street";
  // The other two orders, picked in the strategy box as the office does.
  auto *strategy = page->findChild<QComboBox *>("koledaStrategy");
  ASSERT_EQ(strategy->count(), 3);
  const auto stopsInOrder = [page] {
    QStringList houses;
    for (const auto &s : page->plan().stops) houses << s.houseNumber;
    return houses.join(',');
  };
  // Index 1 is ascending, 2 descending and 0 the odd side first. 0 comes last so that the later
  // checks meet the order the page started with. activated is emitted by hand, as setCurrentIndex
  // does not send it.
  for (const auto &[index, expected] : {std::pair{1, "1,2,3,7,10"}, std::pair{2, "10,7,3,2,1"}, std::pair{0, "1,3,7,2,10"}}) {
    strategy->setCurrentIndex(index);
    emit strategy->activated(index);
    EXPECT_EQ(stopsInOrder(), expected) << strategy->itemText(index).toStdString();
  }
  EXPECT_TRUE(page->plan().announcementText.contains(": ul. Polna od nr 1 do nr 10 (ks. Duszpasterz)."));
  // A field holding spaces alone counts as empty, and the placeholder signs the announcement.
  page->findChild<QLineEdit *>("koledaPriest")->setText("  ");
  EXPECT_TRUE(page->findChild<QLabel *>("koledaAnnouncement")->text().endsWith("(ks. Duszpasterz)."));
  // Five stops of 15 minutes make 75 minutes, shown as one hour and a quarter.
  EXPECT_EQ(page->findChild<QLabel *>("koledaDuration")->text(), "1h 15m");

  const QString first = families[1].id;
  // The note is saved before the status because accepting the visit puts it on the household's
  // card. It is stored without its outer spaces, but with the semicolon and the line break inside
  // it.
  await(page->saveNote(first, "  Błogosławieństwo; modlitwa\nza chorych "));
  await(page->setStatus(first, KoledaVisitStatus::accepted));
  const int year = QDate::currentDate().year();
  auto storage = container->read(koledaStorageServiceProvider);
  EXPECT_EQ(storage->loadStatuses("test_parish", year).value(first), KoledaVisitStatus::accepted);
  EXPECT_EQ(storage->loadNotes("test_parish", year).value(first), "Błogosławieństwo; modlitwa\nza chorych");
  EXPECT_EQ(rows("family_card_versions", "family_id = '" + first + "' AND notes = 'Błogosławieństwo; modlitwa\nza chorych'"), 1)
      << "the accepted visit is on the household's card";
  EXPECT_EQ(page->findChild<QLabel *>("koledaAccepted")->text(), "1");

  page->setStatusFilter(KoledaVisitStatus::accepted);
  ASSERT_EQ(page->filteredStops().size(), 1u);
  EXPECT_EQ(page->findChild<QLabel *>("koledaFamilies")->text(), "5") << "the cards count the whole route";
  EXPECT_EQ(page->findChild<QLabel *>("koledaPosition")->text(), "1");
  cardShot(page, "pastoral_visits_desktop");
  page->setStatusFilter(std::nullopt);

  saves.answer = QDir::temp().filePath("koleda_export.csv");
  await(page->exportCsv());
  EXPECT_TRUE(saves.suggested.startsWith("koleda_Polna_"));
  QFile csv(*saves.answer);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(csv.readAll());
  EXPECT_TRUE(text.contains("Lp;Numer domu;Lokal;Rodzina;Status;Notatka duszpasterska;ID Kartoteki"));
  // The note holds the separator and a line break, so it is wrapped in quotes; the empty field
  // before the label is the flat. The household without a name is labelled by its address, with
  // the spaces of its street as they were stored.
  EXPECT_TRUE(text.contains("1;1;;Rodzina R1;Przyjęto kolędę;\"Błogosławieństwo; modlitwa\nza chorych\";" + first));
  EXPECT_TRUE(text.contains("Mieszkańcy ( polna  7)"));
  EXPECT_TRUE(toast().startsWith("Wyeksportowano plan trasy do: "));

  page->chooseStreet("Długa");
  // With no path chosen, as after a cancelled dialog, the export goes to the clipboard instead.
  // The one stop of Długa brings along the attention note that begins with an equals sign.
  saves.answer.reset();
  await(page->exportCsv());
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains("'=HYPERLINK")) << "a formula in a note is kept as text";
  EXPECT_EQ(toast(), "Skopiowano plan kolędy do schowka.");
  window.resize(600, 900);
  page->resize(window.size());
  processEventsUntil([] { return false; }, 50);
  cardShot(page, "pastoral_visits_narrow");
}

TEST_F(FamilyCardScreens, ThePlanIsSignedByTheParishPriest) {
  // The parish's priests as the settings record them: a vicar and the parish priest.
  insertRow(*local.db, "parish_configurations", {{"id", QStringLiteral("test_parish")}, {"name", QStringLiteral("Parafia")}});
  // The vicar is stored first, so the parish priest has to be picked by is_main and not by his
  // place in the table.
  insertRow(*local.db, "priests", {{"id", "v"}, {"parish_id", "test_parish"}, {"first_name", "Adam"}, {"last_name", "Wikary"}});
  insertRow(*local.db, "priests", {{"id", "m"}, {"parish_id", "test_parish"}, {"first_name", "Jan"}, {"last_name", "Zedor"},
                                   {"title", "ks. kan."}, {"is_main", true}});
  await(container->read(familyRepositoryProvider)->addFamily(household("R1", "test_parish", "Polna", "1")));
  await(container->notifier(familyNotifierProvider).getFamilies("test_parish"));
  auto *page = new PastoralVisitsPage(*container, &window);
  page->resize(window.size());
  page->show();
  auto *priest = page->findChild<QLineEdit *>("koledaPriest");
  // The priests are read after the page opens, so the test waits for the field to take the name.
  ASSERT_TRUE(processEventsUntil([&] { return priest->text() == "ks. kan. Jan Zedor"; })) << priest->text().toStdString();
  EXPECT_TRUE(page->findChild<QLabel *>("koledaAnnouncement")->text().endsWith("(ks. kan. Jan Zedor)."));
  cardShot(page, "pastoral_visits_signed");
  priest->setText(" ");
  EXPECT_TRUE(page->plan().announcementText.endsWith("(ks. kan. Jan Zedor).")) << "an emptied field signs with him too";

  using registers::MinisterOption;
  const MinisterOption vicar{"v", "Adam", "Wikary", std::nullopt, false};
  const MinisterOption pastor{"m", "Jan", "Zedor", QStringLiteral("ks. kan."), true};
  // The rule is tried here by itself, without a page or a database. The vicar has no title, so ks.
  // is put before his name, while the parish priest keeps his own. A name made of spaces counts as
  // none, even when the priest is marked as the main one.
  const struct {
    std::vector<MinisterOption> priests;
    const char *signature;
  } cases[] = {
      {{}, "ks. Duszpasterz"},                      // none recorded: the placeholder
      {{vicar}, "ks. Adam Wikary"},                 // no parish priest marked: the one priest, titled "ks."
      {{vicar, pastor}, "ks. kan. Jan Zedor"},      // the parish priest before a vicar
      {{{"x", " ", " ", std::nullopt, true}}, "ks. Duszpasterz"},  // a priest without a name
  };
  for (const auto &c : cases) EXPECT_EQ(PastoralVisitsPage::priestSignature(c.priests), c.signature);
}

TEST_F(FamilyCardScreens, TheNextYearStartsPendingAndAnEmptyRegisterPlansNothing) {
  auto *page = new PastoralVisitsPage(*container, &window);
  page->show();
  EXPECT_TRUE(page->plan().stops.empty());
  // Without households there are no streets to choose from: the box shows a notice, while the plan
  // takes the name that stands for all streets.
  EXPECT_EQ(page->findChild<QComboBox *>("koledaStreet")->itemText(0), "Brak zdefiniowanych ulic");
  EXPECT_NE(waitFor<QWidget>("koledaEmpty"), nullptr);
  EXPECT_EQ(page->plan().streetName, "Wszystkie ulice");
  EXPECT_EQ(page->findChild<QLabel *>("koledaDuration")->text(), "0h 0m");
  await(page->setStatus("fam-1", KoledaVisitStatus::declined));
  // Statuses belong to the year of the chosen day. The last of December still shows the visit
  // declined a moment ago, while the second of January of the next year starts with an empty map,
  // loaded after the day changes.
  page->setDay(QDate(QDate::currentDate().year(), 12, 31));
  EXPECT_EQ(page->statuses().value("fam-1"), KoledaVisitStatus::declined);
  page->setDay(QDate(QDate::currentDate().year() + 1, 1, 2));
  ASSERT_TRUE(processEventsUntil([&] { return page->statuses().isEmpty(); }));
}

TEST_F(FamilyCardScreens, TheListPrintsItsHouseholdsWithNotesMarked) {
  auto repo = container->read(familyRepositoryProvider);
  Family a = household("Rizar", "test_parish", "Polna", "4");
  a.notes = "   ";
  await(repo->addFamily(a));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  // The list loads by itself after the page opens, so the test waits for its one household before
  // anything is printed.
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  EXPECT_EQ(FamiliesListPage::printedRow(a), (QStringList{"Rizar", "Polna", "4", "", "Tak"}));
  await(page->printList());
  EXPECT_EQ(previews, 1);
  const QString text = pdfText(container->read(pdfGeneratorNotifierProvider).pdfBytes);
  EXPECT_TRUE(text.contains("Rizar"));
  EXPECT_TRUE(text.contains("Uwagi"));
  // Selection goes by id. The second print replaces the first in the notifier's state, so its
  // subtitle, with the number chosen, shows that the bulk print was the last to run.
  page->toggleSelected(a.id);
  await(page->bulkPrintSelected());
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).subtitle, "Wybrano 1 rodzin");
}

}  // namespace

// The printouts page as the office uses it, offscreen: the catalogue of 26
// cards in six sections, the search and the chips together, the card layout
// by width, the placeholder without a parish, and every card run to what it
// produces (a book or booklet in the PDF state with the preview opened, a
// picker or a form, the year dialog of the curia report, the wizard).

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QKeyEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <set>
#include "support/widget_input.h"

#include "certificates_fixture.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "core/composition/feature_registry.h"
#include "core/parish/print_parish.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_dialog.h"
#include "core/printouts/sacrament_print_definition.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/test_environment.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/pages/printouts_page.h"
#include "features/reports/domain/services/diocesan_statistics_calculator.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "look_output.h"
#include "support/applied_theme.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/contrast.h"
#include "support/real_database.h"
#include "support/file_dialog_driver.h"

using namespace sarvel;
namespace st = sarvel::test;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The configured parish most tests pass to open(). Passing std::nullopt in its place makes the
// page show its placeholder instead of the catalogue.
ParishConfiguration pageParish() {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia św. Anny");
  f.addressCity = QStringLiteral("Kraków");
  return ParishConfiguration(f);
}

// Each test calls open() before anything else, because page and container are null until then.
// After that it drives the page with clicks and reads the outcome from three places: previews,
// toasts and the PDF notifier held by the container. The helpers search below the page, so dialogs
// count only as ModalRoute children of it.
class PrintoutsPageTest : public ::testing::Test {
 protected:
  // Optional so that the database comes up in open() and not with the fixture. The statistics
  // calculator is built on its db, so it has to outlive the container.
  std::optional<st::RealDatabase> database;
  // The messages reach the shell's toast, as they do outside tests.
  std::optional<ScopedTestEnvironmentOverride> toastsShown;
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<PrintoutsPage> page;
  // Messages caught by the replaced shell hook. The waits below also end on the first message, so
  // a card that fails reports its text at once instead of running into the timeout.
  std::vector<QString> toasts;
  // Calls of the replaced preview page opener. Books that wait in the preview dialog do not raise
  // it, which is how the tests tell the two ways apart.
  int previews = 0;
  // pdfPreviewOpener() hands out a reference to one shared function, so the one found at the start
  // is kept here and put back in TearDown().
  PdfPreviewOpener previousOpener;

  // Builds everything in dependency order: database, container with its overrides, hooks, then the
  // page. With withRecords false every overridden register list is empty, while the parish stays
  // as given.
  void open(std::optional<ParishConfiguration> configuration, bool withRecords = true) {
    // QLocale::setDefault() reaches only locale objects made by default afterwards, so it runs
    // before the container and the page exist.
    QLocale::setDefault(QLocale(QLocale::Polish));
    database.emplace();
    toastsShown.emplace(false);
    // The overrides can run after open() has returned, when a card asks for its records, so they
    // capture this copy by value and not a reference to the parameter.
    const bool records = withRecords;
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        parishConfigurationProvider.overrideWithValue(configuration),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          // The parish for the printed pages comes from a provider of its own and is the same
          // whatever configuration open() gets. The name matches pageParish(), and the classic
          // style test looks for it in the PDF text.
          PrintParish p;
          p.id = QStringLiteral("p1");
          p.name = QStringLiteral("Parafia św. Anny");
          co_return p;
        })),
        diocesanStatisticsCalculatorProvider.overrideWithValue(std::make_shared<DiocesanStatisticsCalculator>(database->db)),
        allBaptismsProvider.overrideWith([records](platform::state::Ref) -> QCoro::Task<std::vector<Baptism>> {
          co_return records ? std::vector<Baptism>{certificateBaptism()} : std::vector<Baptism>{};
        }),
        allMarriagesProvider.overrideWith([records](platform::state::Ref) -> QCoro::Task<std::vector<Marriage>> {
          co_return records ? std::vector<Marriage>{certificateMarriage()} : std::vector<Marriage>{};
        }),
        allMarriagesWithSpousesProvider.overrideWith(
            [records](platform::state::Ref) -> QCoro::Task<std::vector<MarriageWithSpouses>> {
              // The same marriage as in the plain list above, wrapped with its spouses, so a card
              // that reads either list names the same couple.
              co_return records ? std::vector<MarriageWithSpouses>{MarriageWithSpouses(certificateMarriage())}
                                : std::vector<MarriageWithSpouses>{};
            }),
        allFuneralsProvider.overrideWith([records](platform::state::Ref) -> QCoro::Task<std::vector<Funeral>> {
          co_return records ? std::vector<Funeral>{certificateFuneral()} : std::vector<Funeral>{};
        }),
        allConfirmationsProvider.overrideWith([records](platform::state::Ref) -> QCoro::Task<std::vector<Confirmation>> {
          co_return records ? std::vector<Confirmation>{certificateConfirmation()} : std::vector<Confirmation>{};
        }),
        allFirstCommunionsProvider.overrideWith(
            [records](platform::state::Ref) -> QCoro::Task<std::vector<FirstCommunion>> {
              // Built here with just a first name and a date, while the other registers take ready
              // records from the certificate helpers. With records false it is still built but
              // left out of the result.
              FirstCommunion e;
              e.firstName = QStringLiteral("Ola");
              e.communionDate = certificateDay(2024, 5, 12);
              co_return records ? std::vector<FirstCommunion>{e} : std::vector<FirstCommunion>{};
            })});
    // Only the text is kept; the kind is dropped. A success message therefore counts as well, and
    // an empty list means that no message of any kind was shown.
    shellHooks().showToast = [this](ToastKind, const QString &message, int) { toasts.push_back(message); };
    // Read before the next line overwrites it; the other way round TearDown() would restore the
    // counting function, which captures this fixture.
    previousOpener = pdfPreviewOpener();
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &) { ++previews; };
    page = std::make_unique<PrintoutsPage>(*container);
    // The page has to be shown, even offscreen: isVisible() is false for each child of a hidden
    // parent, and most of the checks and waits rely on it.
    page->resize(1280, 900);
    page->show();
    QApplication::processEvents();
  }
  // Takes things down against the order of open(). The page goes first because it was built on the
  // container, the hooks are reset because they capture this fixture, and the database goes last
  // because the calculator uses it. GoogleTest runs this after a failed ASSERT too, so the hooks
  // do not reach the next test.
  void TearDown() override {
    page.reset();
    pdfPreviewOpener() = previousOpener;
    resetShellHooks();
    container.reset();
    toastsShown.reset();
    database.reset();
  }
  // Card ids without the object name prefix: "printoutCard_baptismBook" gives "baptismBook". The
  // result is a list of strings and not of widgets, so a loop over it does not depend on the cards
  // staying the same objects.
  QStringList cardIds() {
    QStringList ids;
    for (auto *card : page->findChildren<PrintoutCard *>()) ids << card->objectName().mid(QStringLiteral("printoutCard_").size());
    return ids;
  }
  // Reads the number the section itself shows, not the number of card widgets in it. A section
  // that is not on the page gives 0, and so would a label whose text is no number.
  int sectionCount(const char *section) {
    auto *s = page->findChild<QWidget *>(QStringLiteral("printoutsSection_") + section);
    return s ? s->findChild<QLabel *>(QStringLiteral("printoutsSectionCount"))->text().toInt() : 0;
  }
  // Returns void because ASSERT_NE needs it. A missing card ends only this helper, not the calling
  // test, which then fails at its next wait.
  void click(const QString &card) {
    auto *w = page->findChild<PrintoutCard *>(QStringLiteral("printoutCard_") + card);
    ASSERT_NE(w, nullptr) << card.toStdString();
    // Laid out first: the grid places its cards when it gets its width.
    st::processEventsUntil([w] { return w->isVisible() && w->width() > 0; });
    TestInput::mouseClick(w, Qt::LeftButton);
  }
  // The dialog on screen; a closed one may linger until its deletion.
  ModalRoute *route() {
    // A route counts as open while it is visible and still takes mouse events. Null means no such
    // route, so the waits for closing compare with null and need not wait for the deletion of the
    // widget.
    for (auto *r : page->findChildren<ModalRoute *>())
      if (r->isVisible() && !r->testAttribute(Qt::WA_TransparentForMouseEvents)) return r;
    return nullptr;
  }
  // Finds a button by name, but only inside an open route. A button of that name on the page
  // itself, or in a route that no longer takes mouse events, is passed over, so a click cannot
  // land in a dialog on its way out.
  QPushButton *visibleButton(const QString &name) {
    for (auto *b : page->findChildren<QPushButton *>(name))
      if (b->isVisible() && !b->window()->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        auto *r = qobject_cast<ModalRoute *>(b->parentWidget());
        // Climbs from the button to its nearest ModalRoute and stops there. If the parents run out
        // first, r stays null and the button is skipped.
        for (QWidget *w = b->parentWidget(); w && !r; w = w->parentWidget()) r = qobject_cast<ModalRoute *>(w);
        if (r && !r->testAttribute(Qt::WA_TransparentForMouseEvents)) return b;
      }
    return nullptr;
  }
  // The preview dialog on screen, once it shows its document or its error frame.
  PdfPreviewDialog *previewDialog() {
    // Null covers two cases: no route is open, or the open one holds some other dialog. Waits can
    // therefore poll this directly after a click.
    ModalRoute *r = route();
    return r ? r->findChild<PdfPreviewDialog *>(QStringLiteral("pdfPreviewDialog")) : nullptr;
  }
  // Pops one route per round, waiting up to 2000 ms for none to be left. With two open, the first
  // wait runs out and the next round pops the second. The limit of five keeps a route that will
  // not close from hanging the test, and with nothing open the loop does nothing.
  void closeRoutes() {
    for (int i = 0; i < 5 && route(); ++i) {
      route()->pop();
      st::processEventsUntil([this] { return route() == nullptr; }, 2000);
    }
  }
};

}  // namespace

TEST_F(PrintoutsPageTest, CatalogueSearchAndChipsTogether) {
  open(pageParish());
  EXPECT_EQ(page->findChildren<PrintoutCard *>().size(), 26);
  st::saveLook(QStringLiteral("printouts_desktop.png"), page.get());
  EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("printoutsTitle"))->text(), QStringLiteral("Wydruki"));
  // With no query and no chip chosen there is nothing to reset, so the button is hidden. It is
  // shown further down, once there is a query.
  EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("printoutsReset"))->isVisible());
  // "a5" finds three by format, one by description only and the memorials ("A4 / A5").
  page->setQuery(QStringLiteral("a5"));
  EXPECT_EQ(sectionCount("baptisms"), 3);
  EXPECT_EQ(sectionCount("confirmations"), 1);
  EXPECT_EQ(sectionCount("officeBooks"), 1);
  page->setQuery(QStringLiteral("bierzmowanych"));
  EXPECT_EQ(sectionCount("confirmations"), 1);
  EXPECT_EQ(sectionCount("officeBooks"), 1);
  page->setQuery(QStringLiteral("poziom"));
  EXPECT_EQ(sectionCount("officeBooks"), 5);
  page->setQuery(QStringLiteral("zapowiedzi"));
  // Query and chip must both match. The query stays while the marriages chip is pressed, and no
  // card of that category has the word, so the empty notice appears.
  page->findChild<QPushButton *>(QStringLiteral("printoutsChip_marriages"))->click();
  EXPECT_NE(page->findChild<QWidget *>(QStringLiteral("printoutsEmpty")), nullptr);
  EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("printoutsReset"))->isVisible());
  page->reset();
  // Both filters have to go: the category is checked directly, and the full 26 cards show that the
  // query no longer narrows them.
  EXPECT_EQ(page->category(), PrintoutCategory::all);
  EXPECT_EQ(page->findChildren<PrintoutCard *>().size(), 26);
  // Spaces alone filter nothing, so all 26 cards stay. The field is still not empty, and for that
  // the reset button is shown.
  page->setQuery(QStringLiteral("   "));
  EXPECT_EQ(page->findChildren<PrintoutCard *>().size(), 26);
  EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("printoutsReset"))->isVisible());
}

// Runs without the fixture, since texts and layout are worked out from arguments alone: the
// language, the query and the widths. No page or container is involved.
TEST(PrintoutsCatalogueTexts, LanguagesAndCardLayout) {
  const auto italian = PrintoutsCatalogue::items(UiLang::It, {});
  EXPECT_EQ(PrintoutsCatalogue::categoryLabel(PrintoutCategory::confirmations, UiLang::It), QStringLiteral("Cresime"));
  // The indexes are positions in the flat list over all sections. A card added or moved ahead of
  // them shifts the entries and these two checks fail.
  EXPECT_EQ(italian[17].title, QStringLiteral("Sintesi pastorale per la Curia"));
  EXPECT_EQ(italian[21].description, QStringLiteral("Registro dei Battezzati (Liber Baptizatorum) - A4 Landscape"));
  int landscape = 0;
  // The query is in lower case while the descriptions write "Landscape", so this also covers
  // matching without regard to case. It finds five cards, as many as "poziom" finds among the
  // office books in Polish.
  for (const auto &item : PrintoutsCatalogue::items(UiLang::En, {}))
    landscape += PrintoutsCatalogue::filterList(item, QStringLiteral("landscape")) ? 1 : 0;
  EXPECT_EQ(landscape, 5);
  // One layout example: the window width and the width available to the cards go in, the number of
  // columns and the width of one card come out.
  struct Case {
    double window, available;
    int columns;
    double width;
  };
  // The widths follow from a gap of 12 between cards: (700 - 12) / 2 = 344, (640 - 12) / 2 = 314
  // and (1000 - 24) / 3 = 325.333. For 959 an even share would be 473.5, but the card stops at
  // 360. The single column takes the whole 480. The repeating fraction is why the comparison has a
  // tolerance.
  for (const Case &c : {Case{500, 480, 1, 480}, Case{1200, 700, 2, 344}, Case{1200, 959, 2, 360},
                        Case{1400, 1000, 3, 325.333}, Case{1200, 640, 2, 314}}) {
    const auto layout = PrintoutsCatalogue::cardLayout(c.window, c.available);
    EXPECT_EQ(layout.columns, c.columns) << c.available;
    EXPECT_NEAR(layout.cardWidth, c.width, 0.01) << c.available;
  }
  // A fixed identifier with the enum's name in it, not a label for the user; categoryLabel() above
  // gives the translated one.
  EXPECT_EQ(printoutCategoryText(PrintoutCategory::officeBooks), QStringLiteral("PrintoutCategory.officeBooks"));
}

TEST_F(PrintoutsPageTest, WithoutAParishThePlaceholder) {
  open(std::nullopt);
  // Placeholder and catalogue both exist in the page and only their visibility changes, so both
  // are checked: one shown, the other hidden.
  EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("printoutsPlaceholder"))->isVisible());
  EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("printoutsCatalogue"))->isVisible());
}

// Goes through all the cards on one page and one container, so each round has to leave no open
// route and no old message behind. The ids fall into groups: documents made at once, documents
// made from a picked record, the two reports handled by id, and the rest, which only have to open
// a dialog.
TEST_F(PrintoutsPageTest, EveryCardProducesItsDocumentOrDialog) {
  open(pageParish());
  // Card id to the title the notifier holds after the click. Two pairs of cards share a title, so
  // the title alone does not prove that a new document was made; the revision check does that.
  const std::map<QString, QString> documents{
      {"baptismBook", "Księga ochrzczonych"},
      {"marriageBook", "Księga małżeństw"},
      {"funeralBook", "Księga zmarłych"},
      {"confirmationBook", "Księga bierzmowanych"},
      {"confirmationBookOffice", "Księga bierzmowanych"},
      {"firstCommunionBook", "Księga I Komunii Świętej"},
      {"firstCommunionBookOffice", "Księga I Komunii Świętej"},
      {"marriageAnnouncementsBooklet", "Zapowiedzi przedślubne"},
      {"memorialsBooklet", "Księga wypominkowa"},
  };
  // A subset of the keys of documents. A book moved between dialog and preview page has to be
  // added or removed here, since this set decides which of the two the loop waits for.
  const std::set<QString> restyledBooks{"baptismBook", "marriageBook", "funeralBook", "confirmationBook",
                                         "confirmationBookOffice"};
  // A record chosen in the picker: the preview names the document shortly, the subtitle names the person.
  const QString baptised = QStringLiteral("Zofia Łucja Wróblewska");
  const QString couple = QStringLiteral("Marek Dąbrowski i Joanna Kołodziej");
  // Card id to title and subtitle. The subtitle is not the same for each card of one record: some
  // baptism papers put "Chrzest: " before the name, and the witness certificate names the witness,
  // Łukasz Gąsior, instead of the confirmed Kacper Gąsior.
  const std::map<QString, std::pair<QString, QString>> picked{
      {"baptismCertificate", {"Świadectwo chrztu", baptised}},
      {"baptismOfficeCard", {"Karta chrztu", baptised}},
      {"baptismAdSacra", {"Ad Sacra", baptised}},
      {"godparentCertificate", {"Świadectwo chrzestnego", "Chrzest: " + baptised}},
      {"baptismPreparation", {"Przygotowanie chrztu", "Chrzest: " + baptised}},
      {"baptismConsent", {"Zgoda na chrzest", "Chrzest: " + baptised}},
      {"confirmationCertificate", {"Świadectwo bierzmowania", "Kacper Gąsior"}},
      {"confirmationWitnessCertificate", {"Świadek bierzmowania", "Świadek: Łukasz Gąsior"}},
      {"marriageCertificate", {"Świadectwo ślubu", couple}},
      {"marriageNotification", {"Zawiadomienie o zawarciu małżeństwa", couple}},
      {"funeralCertificate", {"Świadectwo pogrzebu", "Stanisław Żuraw"}},
      {"funeralConsent", {"Zgoda pogrzebowa", "Stanisław Żuraw"}},
  };
  // One notifier serves all the cards and keeps its last document between them, so the checks read
  // pdf.state() anew each time and compare with values taken before the click.
  auto &pdf = container->notifier(pdfGeneratorNotifierProvider);
  for (const QString &id : cardIds()) {
    SCOPED_TRACE(id.toStdString());
    QElapsedTimer took;
    took.start();
    // The counter runs on over the whole loop, so each card is judged by its growth and not by its
    // absolute value.
    const int previewsBefore = previews;
    const int revision = pdf.state().revision;
    // A message left from the card before would end the next wait at once and fail this card for
    // it.
    toasts.clear();
    click(id);
    if (documents.count(id)) {
      // The books whose style can change wait in the preview dialog; the others open the preview page.
      const bool inDialog = restyledBooks.count(id) > 0;
      // Waits for the result or for a message, whichever comes first. The failure stops the whole
      // test, because the cards after it would start with an unfinished one behind them.
      ASSERT_TRUE(st::processEventsUntil(
          [&] { return (inDialog ? previewDialog() != nullptr : previews > previewsBefore) || !toasts.empty(); }, 20000));
      ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
      EXPECT_EQ(pdf.state().title, documents.at(id));
      EXPECT_GT(pdf.state().revision, revision);
      EXPECT_FALSE(pdf.state().pdfBytes.isEmpty());
      // Exactly one opening for the preview page and none for the dialog, so a book that went both
      // ways would fail.
      EXPECT_EQ(previews, inDialog ? previewsBefore : previewsBefore + 1);
      EXPECT_EQ(pdf.state().isPreviewMode, inDialog);
      closeRoutes();
      // Preview mode lives in the shared notifier. It is switched off here because the check above
      // expects it off for the next book that opens the preview page.
      pdf.disablePreviewMode();
      continue;
    }
    // Every other card opens a dialog: a picker, a form, the year, the wizard.
    ASSERT_TRUE(st::processEventsUntil([&] { return route() != nullptr || !toasts.empty(); }, 5000));
    ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
    if (picked.count(id)) {
      // Looked up again on each poll, since the picker can appear before its list and the list
      // before its rows. A row is needed before going on: visualRect() of an index that does not
      // exist is empty and gives no point to click.
      QListView *list = nullptr;
      ASSERT_TRUE(st::processEventsUntil([&] {
        auto *picker = route() ? route()->findChild<RecordPickerView *>(QStringLiteral("recordPicker")) : nullptr;
        list = picker ? picker->findChild<QListView *>(QStringLiteral("recordPickerList")) : nullptr;
        return list && list->isVisible() && list->model()->rowCount() > 0;
      }));
      // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
      // list widget around it.
      const QRect first = list->visualRect(list->model()->index(0, 0));
      TestInput::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
      // The certificates ask about the record's notes first.
      ASSERT_TRUE(st::processEventsUntil([&] { return previews > previewsBefore || visibleButton(QStringLiteral("printNotesAccept")); }));
      // Null when the preview came without the question about notes; then there is nothing to
      // accept and the next wait ends at once.
      if (QPushButton *accept = visibleButton(QStringLiteral("printNotesAccept"))) accept->click();
      ASSERT_TRUE(st::processEventsUntil([&] { return previews > previewsBefore || !toasts.empty(); }, 20000));
      ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
      EXPECT_EQ(pdf.state().title, picked.at(id).first);
      EXPECT_EQ(pdf.state().subtitle, picked.at(id).second);
      closeRoutes();
      continue;
    }
    if (id == QLatin1String("diocesanAnnualReport")) {
      // The button's name holds the year, so the current one is worked out here and the test needs
      // no change from year to year.
      const QString year = QString::number(QDate::currentDate().year());
      QPushButton *choice = nullptr;
      // The result of the wait is ignored because choice tells the same: it is set by the poll
      // that finds the button and stays null on a timeout, which the next line reports.
      st::processEventsUntil([&] {
        return (choice = visibleButton(QStringLiteral("reportYear_") + year)) != nullptr;
      });
      ASSERT_NE(choice, nullptr);
      choice->click();
      ASSERT_TRUE(st::processEventsUntil([&] { return previews > previewsBefore || !toasts.empty(); }, 20000));
      ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
      EXPECT_EQ(pdf.state().title, QStringLiteral("Sprawozdanie kurialne"));
      EXPECT_EQ(pdf.state().subtitle, QStringLiteral("Rok ") + year + QStringLiteral(" · Formularz KEP"));
      continue;
    }
    // Asks for the year first, like the annual report, but then opens a second dialog with the
    // narrative text instead of a PDF preview. The heading is compared without the year that
    // follows it.
    if (id == QLatin1String("pastoralSynthesis")) {
      QPushButton *choice = nullptr;
      st::processEventsUntil([&] {
        return (choice = visibleButton(QStringLiteral("reportYear_") + QString::number(QDate::currentDate().year()))) !=
               nullptr;
      });
      ASSERT_NE(choice, nullptr);
      choice->click();
      ASSERT_TRUE(st::processEventsUntil(
          [&] { return page->findChild<QWidget *>(QStringLiteral("pastoralSynthesisDialog")) != nullptr || !toasts.empty(); },
          10000));
      ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
      EXPECT_TRUE(page->findChild<QLabel *>(QStringLiteral("synthesisNarrative"))
                      ->text()
                      .contains(QStringLiteral("SPRAWOZDANIE DUSZPASTERSKIE ZA ROK")));
    }
    closeRoutes();
    // Reached by the pastoral synthesis and the cards that only open a dialog; the others leave
    // through continue. The time runs from before the click until the dialogs are closed.
    EXPECT_LT(took.elapsed(), 15000);
  }
}

TEST_F(PrintoutsPageTest, BooksAndReportsStopWithTheirMessages) {
  open(pageParish(), false);
  // The register is empty, so the card stops with a message before any document is made.
  click(QStringLiteral("funeralBook"));
  ASSERT_TRUE(st::processEventsUntil([&] { return !toasts.empty(); }));
  EXPECT_EQ(toasts.front(), QStringLiteral("Brak rekordów do wygenerowania księgi"));
  EXPECT_EQ(previews, 0);
  // Cancel in the year dialog makes no report.
  click(QStringLiteral("diocesanAnnualReport"));
  ASSERT_TRUE(st::processEventsUntil([&] { return route() != nullptr; }));
  // Looked up as a QWidget and cast to QAbstractButton, so the test relies on the name and on
  // click(), not on the exact button class.
  qobject_cast<QAbstractButton *>(route()->findChild<QWidget *>(QStringLiteral("reportYearCancel")))->click();
  st::processEventsUntil([&] { return route() == nullptr; });
  // There is no event to wait for when nothing should happen. The pause gives a report started by
  // mistake time to show itself before the two checks.
  TestInput::qWait(100);
  EXPECT_EQ(previews, 0);
  // Idle means that neither the empty book nor the cancelled report ever started the generator,
  // since this container served both.
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).status, PdfGenerationStatus::idle);
}

TEST_F(PrintoutsPageTest, TheReportYearDialogInEnglishShowsNoPolish) {
  open(pageParish(), false);
  // Comes after open(), which sets the Polish locale, and before the click, so that the dialog is
  // built with English on. It stays in scope until the dialog has been searched.
  const sarvel::test::InterfaceLanguage english(QStringLiteral("en"));
  click(QStringLiteral("diocesanAnnualReport"));
  ASSERT_TRUE(st::processEventsUntil([&] { return route() != nullptr; }));
  const QString year = QString::number(QDate::currentDate().year());
  QPushButton *choice = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (choice = visibleButton(QStringLiteral("reportYear_") + year)) != nullptr; }));
  EXPECT_EQ(choice->text(), QStringLiteral("Year %1   ›").arg(year));
  auto *dialog = route()->findChild<QWidget *>(QStringLiteral("reportYearDialog"));
  ASSERT_NE(dialog, nullptr);
  // Only the dialog is searched, because the page around it was built before the language changed.
  // A failure lists each Polish text found on its own line.
  const QStringList polish = sarvel::test::polishTextsIn(dialog);
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  qobject_cast<QAbstractButton *>(route()->findChild<QWidget *>(QStringLiteral("reportYearCancel")))->click();
  st::processEventsUntil([&] { return route() == nullptr; });
}

TEST_F(PrintoutsPageTest, NarrowWindowGivesOneColumnOfFullWidthCards) {
  open(pageParish());
  page->resize(480, 900);
  QApplication::processEvents();
  QApplication::processEvents();
  st::saveLook(QStringLiteral("printouts_narrow.png"), page.get());
  auto *first = page->findChild<PrintoutCard *>(QStringLiteral("printoutCard_baptismCertificate"));
  auto *second = page->findChild<PrintoutCard *>(QStringLiteral("printoutCard_baptismOfficeCard"));
  ASSERT_NE(first, nullptr);
  // The same x and a larger y mean that the second card lies below the first and not beside it.
  EXPECT_EQ(first->x(), second->x());
  EXPECT_GT(second->y(), first->y());
  // Two columns in 480 would leave at most (480 - 12) / 2 = 234 per card, and 400 is also above
  // the 360 at which a card stops in the two-column layout. Only a full-width card passes.
  EXPECT_GT(first->width(), 400);
}

TEST_F(PrintoutsPageTest, HoveringACardTurnsItGoldOverTimeAndSlidesItsArrow) {
  open(pageParish());
  page->resize(1200, 900);
  auto *card = page->findChild<PrintoutCard *>(QStringLiteral("printoutCard_baptismCertificate"));
  ASSERT_NE(card, nullptr);
  st::processEventsUntil([card] { return card->isVisible() && card->width() > 0; });
  auto *title = card->findChild<QLabel *>(QStringLiteral("printoutCardTitle"));
  EXPECT_EQ(card->hoverLevel(), 0.0);
  EXPECT_EQ(card->arrowShift(), 0);
  // The event is sent straight to the card, as no real pointer moves offscreen. The three points
  // are its local, window and global positions.
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
  QApplication::sendEvent(card, &enter);
  EXPECT_TRUE(card->isHovered());
  // Holds only while animations run. The tests that call setReduceMotion(true) put it back through
  // a scope guard for this reason.
  EXPECT_LT(card->hoverLevel(), 1.0) << "the look changes over time, not at once";
  // An exact comparison: the animation has to land on its end value, not merely come near it. The
  // way back is checked against 0.0 in the same manner.
  ASSERT_TRUE(st::processEventsUntil([card] { return card->hoverLevel() == 1.0; }, 2000));
  EXPECT_GT(card->arrowShift(), 0);
  EXPECT_TRUE(title->styleSheet().contains(QStringLiteral("#c5a059"), Qt::CaseInsensitive));
  // Compares the style sheet as text, so the border width has to be written with two decimals,
  // "1.40px", to match.
  EXPECT_TRUE(card->styleSheet().contains(QStringLiteral("1.40px solid #c5a059"), Qt::CaseInsensitive));
  st::saveLook(QStringLiteral("printouts_card_hovered.png"), card);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(card, &leave);
  // The hover flag drops at once, while the level runs back over time; hence a plain check here
  // and a wait on the next line.
  EXPECT_FALSE(card->isHovered());
  ASSERT_TRUE(st::processEventsUntil([card] { return card->hoverLevel() == 0.0; }, 2000));
  EXPECT_EQ(card->arrowShift(), 0);
  EXPECT_FALSE(title->styleSheet().contains(QStringLiteral("#c5a059"), Qt::CaseInsensitive));
}

// The catalogue follows the theme: dark cards with light titles on a dark
// page, and the light look again once the application switches back.
TEST_F(PrintoutsPageTest, CardsAreDrawnInTheThemeOnShow) {
  // Set before open(), so the page is built dark from the start, and kept in scope through the
  // switch to light below.
  const ScopedAppTheme dark(darkTheme());
  open(pageParish());
  page->resize(1200, 900);
  auto *card = page->findChild<PrintoutCard *>(QStringLiteral("printoutCard_baptismBook"));
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(st::processEventsUntil([card] { return card->isVisible() && card->width() > 0; }));
  st::saveLook(QStringLiteral("printouts_dark.png"), page.get());
  // Captures card by reference on purpose: card is looked up again after the theme change, and the
  // same lambda then measures the new one. It returns the brightness of the card near its top edge
  // and the contrast found within the title's rectangle.
  const auto cardLook = [&] {
    const QImage shot = card->grab().toImage();
    auto *title = card->findChild<QLabel *>(QStringLiteral("printoutCardTitle"));
    return std::make_pair(relativeLuminance(shot.pixel(shot.width() / 2, 4)),
                          st::contrastInside(shot, title->geometry()));
  };
  // Luminance runs from 0 for black to 1 for white. The limits, below 0.1 for dark and above 0.8
  // for light, lie far apart, so a card left halfway between the themes fails both.
  const auto [darkFill, darkTitle] = cardLook();
  EXPECT_LT(darkFill, 0.1) << "a dark card";
  EXPECT_GE(darkTitle, 3.0) << "its title reads on it";
  EXPECT_LT(relativeLuminance(page->grab().toImage().pixel(5, page->height() - 5)), 0.1) << "on a dark page";

  applyAppTheme(lightTheme());
  // The provider holds a plain number. Adding one makes it differ from before, which tells those
  // watching it that the theme has changed.
  container->notifier(appliedAppearanceProvider).update([](const int &n) { return n + 1; });
  // Looked up again because a card from before the change may have been replaced, and the old
  // pointer would then be left dangling.
  card = page->findChild<PrintoutCard *>(QStringLiteral("printoutCard_baptismBook"));
  ASSERT_TRUE(st::processEventsUntil([card] { return card->isVisible() && card->width() > 0; }));
  const auto [lightFill, lightTitle] = cardLook();
  EXPECT_GT(lightFill, 0.8) << "the light card again";
  EXPECT_GE(lightTitle, 3.0);
}

namespace {

// A PDF as another program reads it: pdftotext's text of every page, and
// pdftoppm's rendering of the first page kept beside the test for a look.
QString printoutsBookToolPath(const char *name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// Runs a tool to its end and returns its standard output. An empty result stands for a tool that
// did not start in 10 s, did not finish in 60 s or ended with an error, but also for one that
// simply printed nothing, as pdftoppm does when it writes a file.
QByteArray printoutsBookToolRun(const char *tool, const QStringList &args) {
  QProcess p;
  p.start(printoutsBookToolPath(tool), args);
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) return {};
  return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

struct PrintoutsBookRead {
  // One entry per page, with runs of spaces and line breaks made into single spaces, so a name
  // broken over two lines is still found.
  QStringList pages;
  QSize firstPage;  // as pdftoppm rendered it
};

// Writes the PDF to disk, then reads it back with both tools. The files stay beside the test
// program and a later run overwrites them, so each book needs its own name.
PrintoutsBookRead printoutsBookRead(const QByteArray &pdf, const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/png/printouts");
  QDir().mkpath(dir);
  const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".pdf");
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(pdf);
  // Closed before the tools run: data still in the buffer would be missing from the file they
  // read.
  f.close();
  PrintoutsBookRead read;
  const QString text =
      QString::fromUtf8(printoutsBookToolRun("pdftotext", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
  // pdftotext ends each page with a form feed, so two pages split into three parts with the last
  // one empty, and the next line removes it. Empty output splits into one empty part, which goes
  // too and leaves no pages; the tests assert against that.
  read.pages = text.split(QLatin1Char('\f'));
  if (!read.pages.isEmpty() && read.pages.last().trimmed().isEmpty()) read.pages.removeLast();
  // The fi ligature comes out as its own code point; a reader's search folds it.
  for (QString &page : read.pages) page = page.normalized(QString::NormalizationForm_KC).simplified();
  // Without an extension, since pdftoppm adds ".png" itself, and with -singlefile it adds no page
  // number. At 60 dots per inch a landscape A5 page comes out at about 496 by 350 pixels.
  const QString prefix = dir + QLatin1Char('/') + name;
  printoutsBookToolRun("pdftoppm", {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                    QStringLiteral("-f"), QStringLiteral("1"), path, prefix});
  // Each book is rendered at the same resolution, so comparing these pixel sizes compares the
  // paper formats.
  read.firstPage = QImage(prefix + QStringLiteral(".png")).size();
  return read;
}

// The pane has drawn a page with text on it (it renders pages as they come into view).
bool printoutsBookPaneShowsText(QWidget *view) {
  // grab() would draw a hidden widget as well, so visibility is asked first.
  if (!view->isVisible()) return false;
  const QImage shot = view->grab().toImage();
  int dark = 0;
  // Samples every second pixel both ways, a quarter of them all. More than 200 dark samples thus
  // stand for roughly 800 dark pixels, which a blank page does not have.
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2)
      if (qGray(shot.pixel(x, y)) < 80) ++dark;
  return dark > 200;
}

}  // namespace

// The office prints a register book from the printouts page: it waits in the
// preview dialog, and "Styl" lays the book out again in the chosen print style,
// read back from the PDF the dialog then holds.
TEST_F(PrintoutsPageTest, ABookWaitsInThePreviewDialogAndItsStyleChangesThePages) {
  // Both tools are needed: one gives the text of the pages, the other their size. Without them the
  // test is skipped and not failed.
  if (printoutsBookToolPath("pdftotext").isEmpty() || printoutsBookToolPath("pdftoppm").isEmpty())
    GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
  (void)appFeatures();  // the printouts feature lets the dialog lay books out again
  // Applies to the whole program, so the guard on the next line switches it back even when an
  // ASSERT leaves the test early.
  motion::setReduceMotion(true);
  const auto motionBack = qScopeGuard([] { motion::setReduceMotion(false); });
  open(pageParish());
  auto &pdf = container->notifier(pdfGeneratorNotifierProvider);
  click(QStringLiteral("funeralBook"));
  ASSERT_TRUE(st::processEventsUntil([&] { return previewDialog() != nullptr || !toasts.empty(); }, 20000));
  ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
  // The same dialog object is used to the end of the test: each style change happens inside it,
  // and the close button is found in it.
  PdfPreviewDialog *dialog = previewDialog();
  EXPECT_EQ(previews, 0) << "not the preview page";
  EXPECT_TRUE(pdf.state().isPreviewMode);
  auto *view = dialog->findChild<QWidget *>(QStringLiteral("pdfPreviewDialogView"));
  ASSERT_TRUE(st::processEventsUntil([&] { return printoutsBookPaneShowsText(view); }, 5000)) << "the book is shown";
  EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("pdfPreviewDialogTitle"))->text(), QStringLiteral("Księga zmarłych"));
  st::saveLook(QStringLiteral("printouts_book_dialog.png"), page.get());
  // Read from the bytes the notifier holds, that is, from the document the dialog offers and not
  // from a saved copy.
  const PrintoutsBookRead full = printoutsBookRead(pdf.state().pdfBytes, QStringLiteral("book_full"));
  ASSERT_FALSE(full.pages.isEmpty());
  EXPECT_TRUE(full.pages.join(' ').contains(QStringLiteral("Żuraw")));

  // "Styl", then a style in the selector: the funerals book in that style.
  const auto restyle = [&](const char *key, const QString &look) -> PrintoutsBookRead {
    auto *style = dialog->findChild<QAbstractButton *>(QStringLiteral("pdfPreviewDialogStyle"));
    EXPECT_TRUE(style && style->isVisible());
    if (!style) return {};
    TestInput::mouseClick(style, Qt::LeftButton);
    QPushButton *choice = nullptr;
    EXPECT_TRUE(st::processEventsUntil(
        [&] { return (choice = visibleButton(QStringLiteral("pdfStyle_") + QLatin1String(key))) != nullptr; }));
    if (!choice) return {};
    st::saveLook(QStringLiteral("printouts_style_selector.png"), page.get());
    // Taken before the click, because the status is still that of the book before. Waiting only
    // for "not generating" could end before the new layout has begun; the higher revision proves
    // that a new document is there.
    const int revision = pdf.state().revision;
    TestInput::mouseClick(choice, Qt::LeftButton);
    EXPECT_TRUE(st::processEventsUntil(
        [&] { return pdf.state().status != PdfGenerationStatus::generating && pdf.state().revision > revision; }, 20000));
    EXPECT_EQ(pdf.state().status, PdfGenerationStatus::success) << pdf.state().errorMessage.value_or("").toStdString();
    EXPECT_EQ(pdfStyleTypeName(pdf.state().selectedStyle.type), QLatin1String(key));
    EXPECT_TRUE(st::processEventsUntil([&] { return printoutsBookPaneShowsText(view); }, 5000));
    st::saveLook(QStringLiteral("printouts_book_dialog_%1.png").arg(QLatin1String(key)), page.get());
    return printoutsBookRead(pdf.state().pdfBytes, look);
  };
  const PrintoutsBookRead minimalist = restyle("minimalist", QStringLiteral("book_minimalist"));
  ASSERT_FALSE(minimalist.pages.isEmpty());
  // The office book was called "Księga zmarłych". The book in a chosen style has its own title,
  // and the dialog has to follow it.
  EXPECT_EQ(pdf.state().title, QStringLiteral("Księga Pogrzebów"));
  EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("pdfPreviewDialogTitle"))->text(), QStringLiteral("Księga Pogrzebów"));
  EXPECT_TRUE(minimalist.pages[0].contains(QStringLiteral("Stanisław Żuraw"))) << minimalist.pages[0].toStdString();
  EXPECT_TRUE(minimalist.pages[0].contains(QStringLiteral("Strona 1")));
  EXPECT_FALSE(minimalist.pages[0].contains(QStringLiteral("KSIĘGA POGRZEBÓW"))) << "no page header in this style";
  EXPECT_NE(minimalist.firstPage, full.firstPage) << "landscape A5 in place of the office book's page";

  const PrintoutsBookRead classic = restyle("classic", QStringLiteral("book_classic"));
  ASSERT_FALSE(classic.pages.isEmpty());
  EXPECT_TRUE(classic.pages[0].contains(QStringLiteral("KSIĘGA POGRZEBÓW")));
  EXPECT_TRUE(classic.pages[0].contains(QStringLiteral("Parafia św. Anny")));
  EXPECT_TRUE(classic.pages[0].contains(QStringLiteral("Stanisław Żuraw")));
  // The two styles share one paper format and differ in their header; the next line shows that the
  // format is landscape.
  EXPECT_EQ(classic.firstPage, minimalist.firstPage);
  EXPECT_GT(classic.firstPage.width(), classic.firstPage.height());

  // "Zamknij": the dialog goes and the document is no longer waiting for confirmation.
  TestInput::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("pdfPreviewDialogClose")), Qt::LeftButton);
  EXPECT_TRUE(st::processEventsUntil([&] { return route() == nullptr; }, 3000));
  // Closing does more than hide the dialog: it also takes the notifier out of preview mode.
  EXPECT_FALSE(pdf.state().isPreviewMode);
}

// Each register book of the page lays out again as its own register's book;
// Escape closes the dialog as "Zamknij" does.
TEST_F(PrintoutsPageTest, EachBooksStyleSwitchKeepsItsRegister) {
  (void)appFeatures();
  motion::setReduceMotion(true);
  const auto motionBack = qScopeGuard([] { motion::setReduceMotion(false); });
  open(pageParish());
  auto &pdf = container->notifier(pdfGeneratorNotifierProvider);
  // Card id and the title its book gets in a chosen style. The four titles all differ, so a book
  // laid out from the wrong register would show up in its title.
  const std::pair<const char *, const char *> books[] = {{"baptismBook", "Lista Chrztów"},
                                                         {"marriageBook", "Księga Małżeństw"},
                                                         {"confirmationBook", "Księga Bierzmowania"},
                                                         {"funeralBook", "Księga Pogrzebów"}};
  for (const auto &[card, restyled] : books) {
    SCOPED_TRACE(card);
    click(QString::fromLatin1(card));
    ASSERT_TRUE(st::processEventsUntil([&] { return previewDialog() != nullptr || !toasts.empty(); }, 20000));
    ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
    // Taken once the book is in the dialog, so only the change of style can raise it further.
    const int revision = pdf.state().revision;
    // Calls the dialog directly instead of clicking through the selector, which the test before
    // this one covers.
    previewDialog()->chooseStyle(QStringLiteral("modern"));
    ASSERT_TRUE(st::processEventsUntil(
        [&] { return pdf.state().status != PdfGenerationStatus::generating && pdf.state().revision > revision; }, 20000));
    EXPECT_EQ(pdf.state().status, PdfGenerationStatus::success) << pdf.state().errorMessage.value_or("").toStdString();
    EXPECT_EQ(pdf.state().title, QString::fromUtf8(restyled));
    // Sent straight to the route, so the test does not depend on which widget has the keyboard
    // focus offscreen.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(route(), &escape);
    // The next round needs the route gone: a dialog still open would satisfy its first wait before
    // the new book is there.
    EXPECT_TRUE(st::processEventsUntil([&] { return route() == nullptr; }, 3000));
    EXPECT_FALSE(pdf.state().isPreviewMode) << "no document left waiting after Escape";
  }
  // The first communions book has no preview in another style: the preview page, as before.
  click(QStringLiteral("firstCommunionBook"));
  // Exactly one: the four books before it stayed in the dialog and left the counter at zero.
  ASSERT_TRUE(st::processEventsUntil([&] { return previews == 1 || !toasts.empty(); }, 20000));
  EXPECT_EQ(previewDialog(), nullptr);
}

// Closing the dialog while the book is laid out in its new style: the finished
// book goes to the save dialog under the book's name instead of the preview.
TEST_F(PrintoutsPageTest, ABookFinishedAfterTheDialogClosedGoesToTheSaveDialog) {
  (void)appFeatures();
  motion::setReduceMotion(true);
  const auto motionBack = qScopeGuard([] { motion::setReduceMotion(false); });
  open(pageParish());
  auto &pdf = container->notifier(pdfGeneratorNotifierProvider);
  click(QStringLiteral("funeralBook"));
  ASSERT_TRUE(st::processEventsUntil([&] { return previewDialog() != nullptr || !toasts.empty(); }, 20000));
  PdfPreviewDialog *dialog = previewDialog();
  TestInput::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("pdfPreviewDialogStyle")), Qt::LeftButton);
  QPushButton *classic = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (classic = visibleButton(QStringLiteral("pdfStyle_classic"))) != nullptr; }));
  TestInput::mouseClick(classic, Qt::LeftButton);
  // Asserted with no wait in between, because the close click below only tests this case while the
  // book is still being laid out.
  ASSERT_EQ(pdf.state().status, PdfGenerationStatus::generating);
  TestInput::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("pdfPreviewDialogClose")), Qt::LeftButton);
  EXPECT_FALSE(pdf.state().isPreviewMode);
  st::TempDir folder;
  const QString path = folder.file(QStringLiteral("pogrzeby.pdf"));
  // The long limit covers the rest of the layout too, as the save dialog comes only when the book
  // is finished.
  const st::AnsweredFileDialog answered = st::answerFileDialog(path, 20000);
  ASSERT_TRUE(answered.shown) << "the save dialog";
  // Just the start of the suggested name is compared; what follows it is left open.
  EXPECT_TRUE(answered.suggestedName.startsWith(QStringLiteral("ksiega_pogrzebow_"))) << answered.suggestedName.toStdString();
  ASSERT_TRUE(st::processEventsUntil([&] { return pdf.state().status == PdfGenerationStatus::success; }, 10000));
  EXPECT_EQ(pdf.state().generatedFilePath.value_or(QString()), path);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The file has to hold the same bytes as the notifier, so what was saved is the very document
  // that was laid out.
  EXPECT_EQ(bytes, pdf.state().pdfBytes);
  EXPECT_EQ(route(), nullptr);
}

// "Pobierz" saves the book waiting in the dialog where the save dialog is
// answered, closes the dialog and names the file.
TEST_F(PrintoutsPageTest, TheDialogsDownloadSavesTheBookAndCloses) {
  (void)appFeatures();
  motion::setReduceMotion(true);
  const auto motionBack = qScopeGuard([] { motion::setReduceMotion(false); });
  open(pageParish());
  auto &pdf = container->notifier(pdfGeneratorNotifierProvider);
  click(QStringLiteral("marriageBook"));
  ASSERT_TRUE(st::processEventsUntil([&] { return previewDialog() != nullptr || !toasts.empty(); }, 20000));
  ASSERT_TRUE(toasts.empty()) << toasts.front().toStdString();
  auto *download = previewDialog()->findChild<QAbstractButton *>(QStringLiteral("pdfPreviewDialogDownload"));
  ASSERT_TRUE(download && download->isEnabled());
  // The click returns while the save dialog still waits for its answer; answerFileDialog() below
  // then finds it and enters the path.
  TestInput::mouseClick(download, Qt::LeftButton);
  st::TempDir folder;
  const QString path = folder.file(QStringLiteral("malzenstwa.pdf"));
  const st::AnsweredFileDialog answered = st::answerFileDialog(path, 10000);
  ASSERT_TRUE(answered.shown);
  ASSERT_TRUE(st::processEventsUntil([&] { return route() == nullptr; }, 5000)) << "the dialog closes";
  EXPECT_FALSE(pdf.state().isPreviewMode);
  EXPECT_EQ(pdf.state().generatedFilePath.value_or(QString()), path);
  ASSERT_FALSE(toasts.empty());
  // The last message is compared, and it has to name the full path that was chosen.
  EXPECT_EQ(toasts.back(), QStringLiteral("PDF pobrany: ") + path);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), pdf.state().pdfBytes);
}

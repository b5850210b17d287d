// "/offerings" driven as the office uses it: the form adds a gift, the
// dashboard and the book follow, the search, the source chips and the purpose
// filter narrow the book, the empty states lead back; the page is rendered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/offerings/offering_test_support.h"
#include "core/commands/command_history.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include <QScrollArea>
#include <QMouseEvent>
#include <QToolButton>
#include "features/offerings/domain/entities/payment_method.h"
#include "platform/system/time_source.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/pages/offerings_page.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "features/offerings/presentation/widgets/offering_form_dialog.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/render_file.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include <QAbstractButton>
#include <QDir>
#include "spreadsheet_files_dir.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Google Test builds a new fixture for each test, so every test starts with its own database, back
// end, container and command history. Members are destroyed in reverse order of declaration, which
// keeps the database, declared first, alive until the objects built on it are gone.
class OfferingsPageTest : public ::testing::Test {
 protected:
  // Tests read stored rows straight from here with count() and value(), so what the page shows can
  // be checked against what was really written.
  LocalDatabase local;
  // Accepts everything by default: refuse and hold start false and acceptAtMost is unset, so
  // pushes of added gifts succeed unless a test changes them.
  std::shared_ptr<FakeOfferingRemote> remote = std::make_shared<FakeOfferingRemote>();
  // Shared with the container's override, so a gift that a test adds here is a gift in the page's
  // own book.
  std::shared_ptr<OfferingRepositoryImpl> repository;
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<OfferingsPage> page;

  // Builds from the bottom up: parishes and category, then the repository, the container whose
  // providers are overridden with them, and last the page, which takes the container by reference
  // and so needs the overrides in place.
  OfferingsPageTest() {
    prepareOfferingParishes(local);
    OfferingRepositoryImpl::Options options;
    options.followBackend = false;
    repository = std::make_shared<OfferingRepositoryImpl>(
        local.db, remote, [] { return std::optional<QString>(QStringLiteral("p1")); }, options);
    // The parish given here must be the one the repository's callback returns, "p1", which also
    // owns the category "c1". With different parishes the page and the repository would work on
    // different books.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        currentParishProvider.overrideWithValue(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}}),
        offeringRepositoryProvider.overrideWithValue(repository)});
    page = std::make_unique<OfferingsPage>(*container);
    // Wide enough for the book to start as a table; tests shrink the page to 420 to get the narrow
    // layout.
    page->resize(1280, 800);
    // Qt reports isVisible() as false for any child of a window that is not shown, so the
    // visibility checks in the tests depend on this call.
    page->show();
    // The system categories are in place before the form is opened.
    processEventsUntil([this] { return find<QComboBox>("offeringsCategoryFilter")->count() > 5; });
  }
  // The page goes before the container because it was built on a reference to it. Resetting both
  // here, rather than relying on member order alone, makes that order explicit.
  ~OfferingsPageTest() override {
    page.reset();
    container.reset();
  }
  // Searches the page's whole widget tree by object name and type. It gives nullptr if either does
  // not match, and most callers use the result directly, so a renamed widget shows up as a crash
  // rather than a failed expectation.
  template <typename T>
  T *find(const char *name) const {
    return page->findChild<T *>(QLatin1String(name));
  }
  // The line over the book, such as "Wpisy: 2 · Razem: …". It counts and sums the gifts left by
  // the filters, which makes it the quickest check of what a filter did.
  QString counter() const { return find<QLabel>("offeringsCounter")->text(); }
  // Clicks the add button and runs the event loop until a form exists under the page. If none
  // appears in time the result is nullptr, so callers check it first. A form still closing would
  // be found as well, so the previous one must be gone before the next call.
  OfferingFormDialog *openForm() {
    QTest_click(find<QPushButton>("addOfferingButton"));
    OfferingFormDialog *dialog = nullptr;
    processEventsUntil([&] { return (dialog = page->findChild<OfferingFormDialog *>()) != nullptr; });
    return dialog;
  }
  // click() emits the button's signal without any mouse event, so it does not depend on position
  // or focus; a disabled button ignores it.
  static void QTest_click(QPushButton *b) { b->click(); }
  // Adds one gift the way a user would and returns once the form is gone. The date is left as the
  // form sets it. A failed ASSERT here ends only this helper, not the test that called it, so the
  // test goes on to its next line.
  void addThroughForm(const QString &amount, int method, const QString &donor) {
    auto *dialog = openForm();
    ASSERT_TRUE(dialog);
    auto *category = dialog->findChild<QComboBox *>("offeringCategory");
    // The categories may arrive after the form opens. The second look at the count also accepts a
    // list that filled just as the wait ran out.
    ASSERT_TRUE(processEventsUntil([&] { return category->count() > 1; }) || category->count() > 1);
    // findText() gives -1 for a missing name, and setCurrentIndex(-1) would leave no category
    // selected, hence the wait for the list above.
    category->setCurrentIndex(category->findText("Ofiara niedzielna"));
    dialog->findChild<QLineEdit *>("offeringAmount")->setText(amount);
    // A position in the form's list, not a method's name: 2 is the entry whose gift later appears
    // in the "blik" row of the dashboard. Reordering the list changes what the callers add.
    dialog->findChild<QComboBox *>("offeringMethod")->setCurrentIndex(method);
    dialog->findChild<QLineEdit *>("offeringDonor")->setText(donor);
    dialog->findChild<QPushButton *>("offeringSave")->click();
    // Waiting until the form is deleted, not merely hidden, lets the next openForm() find the new
    // form instead of this one.
    ASSERT_TRUE(processEventsUntil([&] { return page->findChild<OfferingFormDialog *>() == nullptr; }));
  }
  // The picture is for people to look at: the result of saving is ignored, so a failed write does
  // not fail the test.
  void grab(const QString &name) {
    saveWidgetRender(page.get(), QStringLiteral("/tmp/") + name + QStringLiteral(".png"));
  }
};

// Checks the parsing rule alone first, then the two messages it leads to in an open form.
TEST_F(OfferingsPageTest, TheFormValidatesTheAmount) {
  const std::vector<std::pair<QString, std::optional<double>>> cases{
      {"12,50", 12.5}, {" 7 ", 7.0}, {"0", std::nullopt}, {"-5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}};
  // A decimal comma is accepted and spaces around the number are dropped, so "12,50" gives 12.5
  // and " 7 " gives 7. Zero, negative numbers, words and empty text all give no amount.
  for (const auto &[text, expected] : cases) EXPECT_EQ(OfferingFormDialog::amountOf(text), expected) << text.toStdString();
  auto *dialog = openForm();
  ASSERT_TRUE(dialog);
  // The amount is still empty here, which has its own message, different from the one for a number
  // that is not above zero.
  dialog->findChild<QPushButton *>("offeringSave")->click();
  EXPECT_EQ(dialog->findChild<QLabel *>("offeringAmountError")->text(), "Podaj kwotę");
  dialog->findChild<QLineEdit *>("offeringAmount")->setText("0");
  dialog->save();
  EXPECT_EQ(dialog->findChild<QLabel *>("offeringAmountError")->text(), "Kwota musi być > 0");
  // Both attempts to save were refused before anything was written.
  EXPECT_EQ(local.count("offerings"), 0);
  dialog->reject();
}

// "Dyktuj ofiarę" opens the new offering's form already listening; "Dodaj ofiarę" opens it quiet.
TEST_F(OfferingsPageTest, TheDictateButtonOpensTheFormListening) {
  auto *dictate = find<QPushButton>("dictateOfferingButton");
  ASSERT_NE(dictate, nullptr);
  EXPECT_EQ(dictate->text(), "Dyktuj ofiarę");
  dictate->click();
  OfferingFormDialog *dialog = nullptr;
  ASSERT_TRUE(processEventsUntil([&] { return (dialog = page->findChild<OfferingFormDialog *>()) != nullptr; }));
  EXPECT_TRUE(processEventsUntil([&] { return dialog->dictationControl()->isListening(); }));
  // Listening is ended before the form is closed, so the dictation is not left running while its
  // dialog goes away.
  dialog->dictationControl()->cancelListening();
  dialog->reject();
  // Without this wait openForm() could pick up the first form, and the check for a quiet one would
  // look at the wrong dialog.
  ASSERT_TRUE(processEventsUntil([&] { return page->findChild<OfferingFormDialog *>() == nullptr; }));
  auto *quiet = openForm();
  ASSERT_TRUE(quiet);
  // The condition is never true, so this simply runs the event loop for the whole time. That
  // something does not start cannot be waited for; a late start of listening gets its chance to
  // show here.
  processEventsUntil([] { return false; }, 200);
  EXPECT_FALSE(quiet->dictationControl()->isListening());
  quiet->reject();
}

// A dictation typed into the form and stopped: the form fills and, with the
// result shown, is as tall as its content again, its buttons inside it (the
// listening and processing panels it grew for are gone).
TEST_F(OfferingsPageTest, AfterADictationTheFormShrinksBackAroundItsFields) {
  find<QPushButton>("dictateOfferingButton")->click();
  OfferingFormDialog *dialog = nullptr;
  ASSERT_TRUE(processEventsUntil([&] { return (dialog = page->findChild<OfferingFormDialog *>()) != nullptr; }));
  InlineDictationButton *dictation = dialog->dictationControl();
  ASSERT_TRUE(processEventsUntil([&] { return dictation->isListening(); }));
  processEventsUntil([] { return false; }, 100);
  // Measured while the dictation is already listening, after a short run of the event loop for the
  // layout to settle. It serves below as the base of the upper limit on the final height.
  const int quietHeight = dialog->minimumSizeHint().height();
  // The transcript is set as text, so the test needs no speech; stopping then processes it like a
  // spoken one.
  dictation->transcript()->setText(QStringLiteral("Ofiara 50 zł od Jana Kowalskiego gotówką"));
  dictation->stopButton()->click();
  // Both conditions are needed: right after the click processing may not have begun, and
  // isProcessing() alone would already be false.
  ASSERT_TRUE(processEventsUntil([&] { return !dictation->isProcessing() && dictation->resultText()->isVisible(); }, 5000));
  // The dialog may resize only after later layout events, so its height is read after a further
  // pause.
  processEventsUntil([] { return false; }, 200);
  // The amount is taken from "50 zł" in the sentence and written with two decimals.
  EXPECT_EQ(dialog->findChild<QLineEdit *>("offeringAmount")->text(), "50.00");
  auto *save = dialog->findChild<QPushButton *>("offeringSave");
  ASSERT_NE(save, nullptr);
  // mapTo() brings the button's corner into the dialog's coordinates; contains() then requires the
  // whole button, not just its corner, to lie inside.
  EXPECT_TRUE(dialog->rect().contains(QRect(save->mapTo(dialog, QPoint(0, 0)), save->size())));
  EXPECT_LE(dialog->height(), dialog->sizeHint().height()) << "no slack left from the listening panel";
  EXPECT_LT(dialog->height(), quietHeight + 3 * dictation->resultText()->height()) << "the result is one short row";
  // Unlike grab(), this picture must be written for the test to pass.
  EXPECT_TRUE(saveWidgetRender(dialog, QCoreApplication::applicationDirPath() + QStringLiteral("/png/offering_form_after_dictation.png")));
  dialog->reject();
}

// Follows two gifts, 12.50 and 40, from the form to the database, the dashboard and the book, then
// narrows the book by one filter after another. The steps build on each other: a filter that is
// not cleared stays in force for the next check.
TEST_F(OfferingsPageTest, AddedGiftsReachTheDashboardAndTheBookAndTheFiltersNarrowIt) {
  ASSERT_TRUE(processEventsUntil([&] { return find<QLabel>("offeringsEmptyTitle")->text() == "Księga ofiar jest pusta"; }));
  addThroughForm("12,50", 0, "Jan Nowak");
  addThroughForm("40", 2, "Anna");
  ASSERT_TRUE(processEventsUntil([&] { return local.count("offerings") == 2; }));
  // The comma typed in the form must reach the database as a plain number; the cast makes the
  // comparison one of text.
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE donor_name = 'Jan Nowak'"), "12.5");
  // 12.50 + 40 = 52.50. The figures are refreshed after the form closes, so the dashboard is
  // waited for rather than read at once.
  ASSERT_TRUE(processEventsUntil([&] { return find<QLabel>("tileMonth")->text() == offeringMoney(52.5); }));
  ASSERT_TRUE(processEventsUntil([&] { return counter().startsWith("Wpisy: 2"); }));
  ASSERT_TRUE(processEventsUntil([&] { return page->findChild<QLabel *>("methodRow_blik") != nullptr; }));
  // The share is by money, not by number of gifts: 40 / 52.5 = 0.7619, shown as 76.2%, while by
  // count it would be 50%.
  EXPECT_TRUE(page->findChild<QLabel *>("methodRow_blik")->text().contains("76.2% całego wolumenu"));
  grab("offerings_dashboard_desktop");

  find<QTabWidget>("offeringsTabs")->setCurrentIndex(1);
  // The spaces around the word and its lower case must not matter: the donor is stored with a
  // capital letter.
  find<QLineEdit>("offeringsSearch")->setText("  nowak ");
  // The counter is read with no wait, so the search has to take effect as the text changes. The
  // sum follows the filter too: 12.50, not 52.50.
  EXPECT_EQ(counter(), "Wpisy: 1 · Razem: " + offeringMoney(12.5));
  // The search also looks at amounts, here written with a point.
  find<QLineEdit>("offeringsSearch")->setText("12.5");
  EXPECT_TRUE(counter().startsWith("Wpisy: 1"));
  // Cleared before the table is read, as otherwise only the 12.50 gift would have a row and the
  // BLIK one could not be found.
  find<QLineEdit>("offeringsSearch")->clear();
  // BLIK taken in the office through the form is no gift from the website: it shows its label, not "WWW".
  QStringList channels;
  for (int row = 0; row < find<QTableWidget>("offeringsTable")->rowCount(); ++row)
    channels << find<QTableWidget>("offeringsTable")->item(row, 2)->text();
  EXPECT_TRUE(channels.contains("BLIK")) << channels.join(", ").toStdString();
  find<QPushButton>("offeringsChip1")->click();  // online: none
  EXPECT_TRUE(counter().startsWith("Wpisy: 0"));
  // The back end took both: the synchronised chip shows them.
  ASSERT_TRUE(processEventsUntil([&] { return local.count("offerings", "is_synced = 1") == 2; }));
  // Choosing this chip replaces the online one, which had left the book empty. The wait covers the
  // time in which the sync marks reach the page.
  find<QPushButton>("offeringsChip4")->click();
  ASSERT_TRUE(processEventsUntil([&] { return counter().startsWith("Wpisy: 2"); }));
  find<QPushButton>("offeringsChip3")->click();  // cash
  // The chip and the category apply together: cash leaves the 12.50 gift, and this category
  // removes it because both gifts were entered under "Ofiara niedzielna".
  find<QComboBox>("offeringsCategoryFilter")->setCurrentIndex(find<QComboBox>("offeringsCategoryFilter")->findText("Zbiórka celowa"));
  EXPECT_EQ(counter(), "Wpisy: 0 · Razem: " + offeringMoney(0));
  // An empty result of filtering has a different title from an empty book, which the start of this
  // test saw.
  EXPECT_EQ(find<QLabel>("offeringsEmptyTitle")->text(), "Brak wyników wyszukiwania");
  grab("offerings_book_filtered_desktop");
  // One click lifts the chip and the category together: both gifts return, where lifting only one
  // of them would still leave some hidden.
  find<QPushButton>("offeringsEmptyAction")->click();
  EXPECT_TRUE(counter().startsWith("Wpisy: 2")) << counter().toStdString();
  page->resize(420, 800);
  grab("offerings_book_narrow");

  // Undo of the last add soft-deletes it; the book follows.
  await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(processEventsUntil([&] { return counter().startsWith("Wpisy: 1"); }));
}

}  // namespace

namespace {

// A delivery of the book that changes one gift rewrites that row alone; one
// that brings another gift lays the rows out again in the book's order.
// The subtitle promises the offerings of intentions: the stipend of an
// intention paid today is among the day's figures, once.
TEST_F(OfferingsPageTest, TheStipendsOfPaidIntentionsReachTheDashboard) {
  // The intention is written straight into the database, not through any form, so the dashboard
  // has to find it there by itself.
  insertRow(*local.db, "intention_types", {{"id", "t1"}, {"parish_id", "p1"}, {"name", "Za zmarłych"}});
  // The mass is three days ahead while the row was created and updated now, so the stipend can
  // count for today only if the date of the mass is not what decides.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  insertRow(*local.db, "intentions",
            {{"id", "paid"}, {"parish_id", "p1"}, {"intention_type_id", "t1"}, {"intention_date", now.addDays(3)},
             {"time", "18:00"}, {"description", "Za śp. Jana"}, {"ordered_by", "Żona"}, {"amount", 150.0},
             {"is_paid", true}, {"created_at", now}, {"updated_at", now}});
  addThroughForm("20", 0, "Jan");
  // The gift of 20 and the stipend of 150 make 170. A stipend counted twice would give 320, and
  // one left out 20.
  ASSERT_TRUE(processEventsUntil([&] { return find<QLabel>("tileToday")->text() == offeringMoney(170); }))
      << find<QLabel>("tileToday")->text().toStdString();
  // The row's object name is built from the same channel key that the code uses, so the test does
  // not repeat that key as text.
  auto *row = page->findChild<QLabel *>(QStringLiteral("methodRow_") + paidIntentionsChannel());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->text().startsWith(QStringLiteral("Intencja mszalna — ") + offeringMoney(150))) << row->text().toStdString();
  grab(QStringLiteral("offerings_page_paid_intentions"));
}

// Writes deliveries straight into the local store and watches the table's cell objects. Keeping
// them matters beyond speed: a table that is rebuilt loses what is tied to its items, such as the
// selection.
TEST_F(OfferingsPageTest, ADeliveryRewritesOnlyTheRowsOfTheGiftsItChanged) {
  const QDateTime now = platform::system::nowUtc();
  std::vector<OfferingEntity> book;
  // Each gift is a minute older than the one before, so the newest-first book lists them as 0, 1,
  // 2. The amounts are 10, 11 and 12, together 33.
  for (int i = 0; i < 3; ++i) {
    auto gift = offering(QStringLiteral("00000000-0000-4000-8000-00000000000%1").arg(i), 10 + i, now.addSecs(-60 * i));
    gift.donorName = QStringLiteral("Darczyńca %1").arg(i);
    gift.isSynced = true;
    book.push_back(gift);
  }
  auto datasource = repository->local();
  // storeReceived() takes the gifts as a delivery, past addOffering() and the fake back end, so no
  // command or push is involved.
  await(datasource->storeReceived(book, QStringLiteral("p1")));
  find<QTabWidget>("offeringsTabs")->setCurrentIndex(1);
  auto *table = find<QTableWidget>("offeringsTable");
  // A row can exist before its cells are filled, so a missing item reads as empty text instead of
  // being dereferenced.
  const auto donorAt = [table](int row) { return table->item(row, 1) ? table->item(row, 1)->text() : QString(); };
  // Waiting for the last donor as well as the row count makes sure the whole table is filled
  // before its items are remembered.
  ASSERT_TRUE(processEventsUntil([&] { return table->rowCount() == 3 && donorAt(2) == "Darczyńca 2"; }));
  // Pointers to the items, not their texts: replacing a cell with an equal one would keep the text
  // but change the pointer. They come from the first and last rows, on either side of the gift
  // about to change.
  QTableWidgetItem *first = table->item(0, 1);
  QTableWidgetItem *last = table->item(2, 5);

  book[1].donorName = QStringLiteral("Nowy darczyńca");
  // The changed gift gets a later update time than its stored copy; the other two are delivered
  // exactly as before.
  book[1].updatedAt = book[1].updatedAt.addSecs(5);
  await(datasource->storeReceived(book, QStringLiteral("p1")));
  ASSERT_TRUE(processEventsUntil([&] { return donorAt(1) == "Nowy darczyńca"; }));
  EXPECT_EQ(table->item(0, 1), first) << "an unchanged row keeps its cells";
  EXPECT_EQ(table->item(2, 5), last);
  // Only a name changed, so the count and the sum of 33 stay.
  EXPECT_EQ(counter(), "Wpisy: 3 · Razem: " + offeringMoney(33));

  // Dated 30 seconds after the newest gift but appended at the end of the delivery: it has to land
  // in row 0, which shows that the table goes by date and not by order of arrival.
  auto newest = offering(QStringLiteral("00000000-0000-4000-8000-000000000009"), 100, now.addSecs(30));
  newest.donorName = QStringLiteral("Najnowszy");
  newest.isSynced = true;
  book.push_back(newest);
  await(datasource->storeReceived(book, QStringLiteral("p1")));
  ASSERT_TRUE(processEventsUntil([&] { return table->rowCount() == 4; }));
  EXPECT_EQ((QStringList{donorAt(0), donorAt(1), donorAt(2), donorAt(3)}),
            (QStringList{"Najnowszy", "Darczyńca 0", "Nowy darczyńca", "Darczyńca 2"}));
  EXPECT_EQ(table->item(0, 5)->text(), offeringMoney(100));
}

// Two gifts chosen to differ in everything a card can show: one with donor, description and online
// payment, the other in cash with none of these and no category.
TEST_F(OfferingsPageTest, TheBookShowsCardsWhenNarrowOrAskedAndACardOpensItsGift) {
  auto gift = offering("card-1", 75, platform::system::nowUtc());
  // BLIK through the payment service, with its reference: a gift from the website.
  gift.paymentMethod = QStringLiteral("blik");
  gift.paymentReference = QStringLiteral("pi_3PqR");
  gift.donorName = QStringLiteral("Maria");
  gift.description = QStringLiteral("Na intencję za rodziców");
  ASSERT_TRUE(await(repository->addOffering(gift)).isSuccess());
  auto plain = offering("card-2", 20, platform::system::nowUtc());
  plain.categoryId.reset();
  plain.description.reset();
  ASSERT_TRUE(await(repository->addOffering(plain)).isSuccess());
  // The gifts were stored through the repository and not through the form, so the test itself has
  // the page's figures read again.
  invalidateOfferingFigures(*container);
  find<QTabWidget>("offeringsTabs")->setCurrentIndex(1);
  ASSERT_TRUE(processEventsUntil([&] { return counter().startsWith("Wpisy: 2"); }));
  EXPECT_TRUE(find<QTableWidget>("offeringsTable")->isVisible());
  EXPECT_FALSE(find<QScrollArea>("offeringsCards")->isVisible());

  find<QToolButton>("offeringsCardsMode")->click();
  EXPECT_TRUE(page->showsCards());
  EXPECT_TRUE(find<QScrollArea>("offeringsCards")->isVisible());
  QStringList donors;
  for (auto *d : page->findChildren<QLabel *>("offeringCardDonor")) donors << d->text();
  // One card for each gift; the one without a donor is shown as "Ofiara anonimowa" instead of a
  // blank line.
  EXPECT_EQ(donors.size(), 2);
  EXPECT_TRUE(donors.contains("Maria") && donors.contains("Ofiara anonimowa"));
  // The online and intention marks, and the category "Ogólna" for one not in the list.
  EXPECT_EQ(page->findChildren<QLabel *>("offeringCardOnline").size(), 1);
  EXPECT_EQ(page->findChildren<QLabel *>("offeringCardIntention").size(), 1);
  QStringList descriptions;
  for (auto *d : page->findChildren<QLabel *>("offeringCardDescription")) descriptions << d->text();
  EXPECT_TRUE(descriptions.contains("Ogólna")) << descriptions.join('|').toStdString();
  grab("offerings_book_cards_desktop");
  // Back to the table before the window shrinks, so the cards seen next come from the width alone
  // and not from the mode chosen earlier.
  find<QToolButton>("offeringsTableMode")->click();
  EXPECT_TRUE(find<QTableWidget>("offeringsTable")->isVisible());

  // Narrow windows have cards only, without the switch.
  page->resize(420, 800);
  // The layout switches while resize events are handled, hence the wait.
  ASSERT_TRUE(processEventsUntil([&] { return page->showsCards(); }));
  EXPECT_FALSE(find<QToolButton>("offeringsCardsMode")->isVisible());
  EXPECT_TRUE(find<QScrollArea>("offeringsCards")->isVisible());
  grab("offerings_book_cards_narrow");

  QWidget *card = page->findChildren<QWidget *>("offeringCard").front();
  // Only the release is sent, with no press before it, so the card has to open its gift on
  // release. The point (5, 5) lies inside the card and is given in global coordinates too; no
  // button is held any more, which is why the fifth argument is NoButton.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), card->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(card, &release);
  OfferingFormDialog *dialog = nullptr;
  ASSERT_TRUE(processEventsUntil([&] { return (dialog = page->findChild<OfferingFormDialog *>()) != nullptr; }));
  // Which gift comes first is not fixed here, as both were dated within moments of each other, so
  // any amount in the form will do.
  EXPECT_FALSE(dialog->findChild<QLineEdit *>("offeringAmount")->text().isEmpty());
  dialog->reject();
}

// Long texts in one row test the column widths: none may be cut at 1280, and the status must not
// take room from the text columns.
TEST_F(OfferingsPageTest, TheBookTableGivesItsTextsTheWidthAndTheStatusANarrowColumn) {
  auto gift = offering("wide-1", 1250.5, platform::system::nowUtc());
  gift.donorName = QStringLiteral("Wspólnota Żywego Różańca");
  gift.description = QStringLiteral("Na remont dachu kościoła");
  gift.paymentMethod = QStringLiteral("transfer");
  ASSERT_TRUE(await(repository->addOffering(gift)).isSuccess());
  invalidateOfferingFigures(*container);
  find<QTabWidget>("offeringsTabs")->setCurrentIndex(1);
  ASSERT_TRUE(processEventsUntil([&] { return counter().startsWith("Wpisy: 1"); }));
  auto *table = find<QTableWidget>("offeringsTable");
  ASSERT_TRUE(table->isVisible());
  // Columns get their final widths during layout, so the event loop runs briefly before they are
  // measured.
  processEventsUntil([] { return false; }, 50);
  const QFontMetrics metrics = table->fontMetrics();
  QStringList cut;
  // Only row 0 is measured, the single gift of this book; every column must have an item there.
  for (int c = 0; c < table->columnCount(); ++c) {
    const QString text = table->item(0, c)->text();
    // The cell's text and the view's margins around it.
    if (table->columnWidth(c) < metrics.horizontalAdvance(text) + 12) cut << text;
  }
  EXPECT_TRUE(cut.isEmpty()) << "cut: " << cut.join(" | ").toStdString();
  const int status = table->columnWidth(6);
  EXPECT_LE(status, 160) << "the status is a narrow column";
  // Columns 1 to 4 must each be wider than the status in column 6. The first column and the amount
  // in column 5 are left out of this comparison but not of the check for cut text.
  for (int c = 1; c <= 4; ++c) EXPECT_GT(table->columnWidth(c), status) << "text column " << c;
  grab("offerings_book_table_desktop");
}

TEST_F(OfferingsPageTest, TheDataMenuOffersTheRegistersFiveActions) {
  auto *menu = find<RecordsDataMenuButton>("offeringsDataMenu");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->subtitle(), QStringLiteral("Wczytaj ze zdjęcia lub pliku"));
  auto *popup = menu->openMenu();
  // The list is compared in order, so moving an action fails the test just as removing one does.
  EXPECT_EQ(popup->layoutKeys(),
            QStringList({"scan_ocr", "", "print_list", "", "export_csv", "import_csv", "", "download_template"}));
  popup->close();
}

// Stands in for the system's file dialogs, which would wait for a user. Opening answers at once
// with the path the test has set, and saving answers with no path, as when the user cancels.
class OfferingImportDialogs : public FileDialogs {
 public:
  // Read at each call, so a test can change it between two imports and keep the same object.
  QString openPath;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::optional<QString>(openPath); }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override { co_return std::nullopt; }
};

// The bank's or a spreadsheet's file goes through the registers' import: the
// summary counts the gift of 31.02 as an error with its line and asks about
// the gift the book already holds; the undo takes back only the new gifts and
// its redo brings them back into the book.
TEST_F(OfferingsPageTest, AnImportGoesThroughTheSharedImportAndItsUndoAndRedoActOnTheNewGiftsOnly) {
  const ScopedTestEnvironmentOverride realPage(false);
  // The gift that one row of the file repeats. Its donor name marks the stored copy, so a later
  // check can tell whether the import wrote over it.
  OfferingEntity stored = offering(QStringLiteral("stored-gift"), 80.0, QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::LocalTime));
  stored.paymentReference = QStringLiteral("PRZ-0999");
  stored.donorName = QStringLiteral("Przed importem");
  ASSERT_TRUE(await(repository->addOffering(stored)).isSuccess());
  OfferingImportDialogs dialogs;
  dialogs.openPath = QDir(QString::fromUtf8(offeringSpreadsheetFilesDir())).filePath(QStringLiteral("ofiary.csv"));
  // Set before importCsv(), which asks the current instance for its file.
  FileDialogs::setInstance(&dialogs);
  page->importCsv();
  QAbstractButton *keep = nullptr;
  // The import runs on in the event loop after importCsv() returns. The button that keeps existing
  // gifts appears only with the duplicate question, so finding it means that the summary is ready.
  ASSERT_TRUE(processEventsUntil([&] { return (keep = page->findChild<QAbstractButton *>("importKeepExisting")) != nullptr; }, 5000))
      << "the import's summary with the duplicate question";
  // Two new gifts, one duplicate and one error: the counts are separate, so the duplicate is not
  // among the imported.
  EXPECT_EQ(page->findChild<QLabel *>("statImportedValue")->text(), "2");
  EXPECT_EQ(page->findChild<QLabel *>("statDuplicatesValue")->text(), "1");
  EXPECT_EQ(page->findChild<QLabel *>("statErrorsValue")->text(), "1");
  auto *rowsText = page->findChild<QLabel *>("importErrorRowsText");
  ASSERT_NE(rowsText, nullptr);
  EXPECT_TRUE(rowsText->text().startsWith(QStringLiteral("Wiersz 3: "))) << rowsText->text().toStdString();
  EXPECT_TRUE(rowsText->text().contains(QStringLiteral("31.02.2026"))) << rowsText->text().toStdString();
  grab(QStringLiteral("offerings_import_summary"));
  keep->click();
  // The gift stored before and the two new ones make 3; the duplicate kept as it was adds none.
  ASSERT_TRUE(processEventsUntil([&] { return local.count("offerings", "is_deleted = 0") == 3; }, 5000));
  EXPECT_EQ(local.count("offerings", "donor_name = 'Łucja Ćwik' AND CAST(amount AS TEXT) = '120.5'"), 1);
  EXPECT_EQ(local.count("offerings", "CAST(amount AS TEXT) = '1234.56'"), 1);
  EXPECT_EQ(local.value("SELECT donor_name FROM offerings WHERE id = 'stored-gift'"), "Przed importem");
  auto &history = container->notifier(commandHistoryProvider);
  // The label speaks of 2 records, so the kept duplicate is not part of the command that undo will
  // reverse.
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import ofiar (2 rekordy)"));

  await(history.undo());
  // Undo marks the gifts as deleted rather than removing their rows, so live gifts are counted by
  // is_deleted.
  EXPECT_EQ(local.count("offerings", "is_deleted = 0"), 1);
  EXPECT_EQ(local.value("SELECT is_deleted FROM offerings WHERE id = 'stored-gift'"), "0") << "the gift stored before stays";
  await(history.redo());
  EXPECT_EQ(local.count("offerings", "is_deleted = 0"), 3) << "the redo brings the new gifts back";
  // The range covers November and December up to the last minute, which takes in the stored gift
  // of 1 December and both imported ones: 80 + 120.50 + 1234.56 = 1435.06.
  const auto total = await(repository->getTotalForDateRange(QDateTime(QDate(2026, 11, 1), QTime(0, 0), Qt::LocalTime),
                                                            QDateTime(QDate(2026, 12, 31), QTime(23, 59), Qt::LocalTime)));
  ASSERT_TRUE(total.isSuccess());
  EXPECT_DOUBLE_EQ(total.value(), 80.0 + 120.5 + 1234.56) << "and into the book's totals";

  // A file of gifts on days that do not exist: told row by row, nothing stored.
  dialogs.openPath = QDir(QString::fromUtf8(offeringSpreadsheetFilesDir())).filePath(QStringLiteral("ofiary_bledne.csv"));
  page->importCsv();
  QLabel *message = nullptr;
  // With no row to import there is no summary; a separate message appears, and it lists each
  // refused row with its date as written.
  ASSERT_TRUE(processEventsUntil([&] { return (message = page->findChild<QLabel *>("importErrorMessage")) != nullptr; }, 5000))
      << "an all-broken file is reported";
  EXPECT_TRUE(message->text().startsWith(QStringLiteral("Nie wczytano żadnego wiersza pliku.\nWiersz 2: "))) << message->text().toStdString();
  EXPECT_TRUE(message->text().contains(QStringLiteral("30.02.2026"))) << message->text().toStdString();
  EXPECT_TRUE(message->text().contains(QStringLiteral("Wiersz 3: "))) << message->text().toStdString();
  // Still the 3 gifts from the import above.
  EXPECT_EQ(local.count("offerings", "is_deleted = 0"), 3) << "nothing changes";
  FileDialogs::setInstance(nullptr);
}

// In English the refused row of the summary says why in English, the cell as it was in the file.
TEST_F(OfferingsPageTest, AnImportsRefusedRowReadsInTheInterfaceLanguage) {
  const ScopedTestEnvironmentOverride realPage(false);
  // The language is held by this object, so it is created before the import writes its messages
  // and stays until the test ends.
  const InterfaceLanguage english(QStringLiteral("en"));
  OfferingImportDialogs dialogs;
  dialogs.openPath = QDir(QString::fromUtf8(offeringSpreadsheetFilesDir())).filePath(QStringLiteral("ofiary.csv"));
  FileDialogs::setInstance(&dialogs);
  page->importCsv();
  QLabel *rowsText = nullptr;
  // The book is empty in this test, so nothing in the same file is a duplicate; the test waits for
  // the refused rows instead of the button for keeping gifts.
  ASSERT_TRUE(processEventsUntil([&] { return (rowsText = page->findChild<QLabel *>("importErrorRowsText")) != nullptr; }, 5000));
  // The whole text is compared, so there is exactly one refused row, and its date keeps the form
  // it had in the file.
  EXPECT_EQ(rowsText->text(), QStringLiteral("Row 3: Unreadable date: 31.02.2026"));
  // Looks through the texts around the label for Polish left in the English summary. The donor's
  // name is excepted because it is data from the file, not a text of the interface.
  const QStringList polish = polishTextsIn(rowsText->parentWidget(), {QStringLiteral("Łucja Ćwik")});
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  FileDialogs::setInstance(nullptr);
}

}  // namespace

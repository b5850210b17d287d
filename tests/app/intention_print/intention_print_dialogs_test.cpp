// The intention print dialogs driven as a user would, offscreen and by
// object name, up to the shared PDF preview: the period list, the series
// confirmation and the receipt buttons of the notice dialog; and the print
// menu of the calendar page opening the first two.

#include "app/intentions/intentions_page_fixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include "core/widgets/validated_date_field.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/printouts/pdf_system_print.h"
#include "core/services/parish/print_parish.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/error/failures.h"
#include "features/intentions/notices/intention_notification_dialog.h"
#include "features/intentions/printouts/intention_print_actions.h"
#include "features/intentions/printouts/print_intention_receipt_dialog.h"
#include "features/intentions/printouts/print_intentions_dialog.h"
#include "features/intentions/printouts/zakrystia_intentions_pdf_generator.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "intention_print_support.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/render_file.h"
#include "support/shown_texts.h"
#include "support/widget_bounds.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The same parish is spelled out again in SetUp as the current parish and as the print parish,
// with the id "p1", this name and this address in one line. The three must stay in step, because
// the tests search the finished PDFs for the name in either spelling, "Parafia św. Anny" or
// "PARAFIA ŚW. ANNY".
ParishConfiguration printDialogParish() {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia św. Anny");
  f.diocese = QStringLiteral("Archidiecezja Krakowska");
  f.addressStreet = QStringLiteral("ul. Łąkowa 2");
  f.addressPostalCode = QStringLiteral("31-000");
  f.addressCity = QStringLiteral("Kraków");
  f.createdAt = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime);
  f.updatedAt = f.createdAt;
  return ParishConfiguration(std::move(f));
}

// A repository on the real database in which just the range read fails. Every other call is
// inherited, so rows could still be written through it; the list dialog meets the error when it
// asks for its period.
class FailingRangeRepository : public IntentionRepositoryImpl {
 public:
  using IntentionRepositoryImpl::IntentionRepositoryImpl;
  // The failure comes back as a value of the Result, not as an exception. The end of its text,
  // "dysk odłączony", is what the failing-read test looks for in the toast, so the two must change
  // together.
  QCoro::Task<Result<IntentionList>> getIntentionsInRange(QDateTime, QDateTime) override {
    co_return Result<IntentionList>(DatabaseFailure(QStringLiteral("Failed to get intentions in range: dysk odłączony")));
  }
};

// Ties the dialogs to a test database, a container of overridden providers and one host window,
// and catches both ways out: the preview opener stores its page in `preview`, the system print
// handler appends to `printed`. `parish`, `currentParish` and `failingRange` are read once, in
// SetUp, so a derived fixture has to set them before it calls the base SetUp.
class PrintDialogs : public IntentionDatabase {
 protected:
  std::shared_ptr<IntentionRemoteDatasource> remote = std::make_shared<ScriptedRemote>();
  std::shared_ptr<IntentionRepository> repository;
  std::unique_ptr<platform::state::ProviderContainer> container;
  // Parent of the dialogs and of the preview. `waitFor` and `gone` search below this widget, so a
  // dialog opened over another parent would not be found.
  QWidget window;
  std::optional<ParishConfiguration> parish = printDialogParish();
  bool currentParish = true;
  bool failingRange = false;
  // The opener is one object shared by the whole process, reached by reference. SetUp keeps the
  // former one here before it puts in a lambda that captures this fixture, and TearDown has to put
  // it back before the fixture is destroyed.
  PdfPreviewOpener savedOpener;
  // Null means that no preview has been opened, which is what the tests wait on or check. Whoever
  // deletes the page must also set this to null, since the opener and TearDown both delete
  // whatever it points to.
  PdfPreviewPage *preview = nullptr;
  // Holds the PDF bytes and the job name of each direct print, in the order they were sent.
  QList<QPair<QByteArray, QString>> printed;

  // The conversion to local time comes before the date is taken, because the two days differ
  // around midnight: 23:30 UTC on 4 March is already 00:30 on 5 March in Poland, and a week
  // counted from the UTC day could be the wrong one.
  static QDate today() { return platform::system::nowUtc().toLocalTime().date(); }

  // The order matters: the base makes the database, the repository is built on it, the container
  // then takes both as overrides, and the window is shown last, when the providers and the hooks
  // are in place.
  void SetUp() override {
    IntentionDatabase::SetUp();
    // Every QLocale made without arguments from here on is Polish, whatever the machine's own
    // setting, so texts formatted through it do not vary with the computer that runs the tests.
    QLocale::setDefault(QLocale(QLocale::Polish));
    repository = failingRange ? std::make_shared<FailingRangeRepository>(db, remote)
                              : std::make_shared<IntentionRepositoryImpl>(db, remote);
    // Without a parish the provider is still overridden, with an empty optional. The dialogs then
    // read a definite "none" and the provider's own lookup does not run.
    std::optional<CurrentParishInfo> current;
    if (currentParish) current = CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt};
    // The loader answers with this parish in each fixture, also in the one without a parish. There
    // it is the current parish and the configuration that are missing, not this answer.
    PrintParishLoader loader = []() -> QCoro::Task<std::optional<PrintParish>> {
      co_return PrintParish{"p1", QStringLiteral("Parafia św. Anny"), QStringLiteral("ul. Łąkowa 2, 31-000 Kraków"),
                            std::nullopt, std::nullopt};
    };
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db),
        intentionScreenRepositoryProvider.overrideWithValue(repository),
        currentParishProvider.overrideWithValue(current),
        parishConfigurationProvider.overrideWithValue(parish),
        printParishProvider.overrideWithValue(loader),
    });
    // Code that looks up the global container must reach the same overrides as code that is handed
    // `*container`; otherwise the two would read different providers within one dialog.
    platform::state::ProviderContainer::setGlobal(container.get());
    savedOpener = pdfPreviewOpener();
    // Replaces the opening of the real preview. A second preview deletes the first, so at most one
    // exists and `preview` points to the latest; on the first call the pointer is null and the
    // delete does nothing. The page lies over the whole window, so a picture of the window shows
    // it.
    pdfPreviewOpener() = [this](QWidget *, platform::state::ProviderContainer &c) {
      delete preview;
      preview = new PdfPreviewPage(c, &window);
      preview->setGeometry(window.rect());
      preview->show();
    };
    // Stands in for the printer. The handler only stores what it is given, so a test can read the
    // sent PDF back and check its job name.
    setPdfSystemPrintHandler([this](const QByteArray &bytes, const QString &job) { printed.append({bytes, job}); });
    window.resize(1100, 860);
    window.show();
    QCoreApplication::processEvents();
  }
  // Takes things down in the reverse of their dependence: dialogs and preview go while the
  // container they were built with still exists, then the hooks are restored, then the container
  // goes, and the database closes last. Events are run in between so that deletions and tasks
  // still waiting are handled before the next layer disappears.
  void TearDown() override {
    // The list of routes is complete before the first pop, so closing one does not disturb the
    // walk through the others.
    for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
    settleEvents();
    // The window is a member and lives until the fixture is destroyed, which is after the
    // container is reset. Left to the window, the preview would outlive the container it was
    // constructed with.
    delete preview;
    preview = nullptr;
    pdfPreviewOpener() = savedOpener;
    setPdfSystemPrintHandler({});
    PrintIntentionsDialog::rangePicker() = savedPicker;
    ValidatedDateField::picker() = savedDatePicker;
    settleEvents();
    container.reset();
    platform::state::ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    // The stream is stopped before the base TearDown, so that it does not write into a database
    // that is being closed.
    IntentionRepositoryImpl::stopRemoteStream();
    settleEvents();
    IntentionDatabase::TearDown();
  }
  // Both pickers are read when the fixture object is constructed. GoogleTest makes a new object
  // for each test, so these hold the pickers from before the test body puts in its own, and
  // TearDown can restore them even if the body left early.
  PrintIntentionsDialog::RangePicker savedPicker = PrintIntentionsDialog::rangePicker();
  ValidatedDateField::Picker savedDatePicker = ValidatedDateField::picker();

  // The day is stored as local midnight and the hour as separate text, so "21:30" does not show in
  // the date itself. The ASSERT leaves only this helper: the calling test records the failure but
  // runs on.
  void add(const QString &id, const QDate &day, const QString &time, const QString &text) {
    Intention i = intention(id, QDateTime(day, QTime(0, 0), Qt::LocalTime), time);
    i.description = text;
    ASSERT_TRUE(await(repository->addIntention(i)).isSuccess());
  }
  // Dialogs are opened by detached tasks and may not exist yet when the opening call returns, so
  // this runs the event loop until a child with that name and type appears. It gives null after
  // `ms` milliseconds; callers check that before they use the pointer.
  template <typename W = QWidget>
  W *waitFor(const QString &name, int ms = 3000) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, ms);
    return found;
  }
  // Waits until the widget has left the object tree, not just the screen: findChild also returns
  // hidden widgets, so a closed dialog counts as present until it is really deleted. Once this has
  // returned true, pointers to that dialog must not be used.
  bool gone(const QString &name) {
    return processDeletionsUntil([&] {
      return window.findChild<QWidget *>(name) == nullptr;
    });
  }
  // An empty string stands for no toast at all, which lets the tests compare the text directly and
  // print it when a wait runs out.
  QString toast() {
    const auto &n = SarvelToast::activeNotification().value();
    return n ? n->message : QString();
  }
  // Returns a copy of the state at this moment. A test that keeps it in a variable does not see
  // later changes and has to call again for them.
  PdfGeneratorState pdf() { return container->read(pdfGeneratorNotifierProvider); }
  // Saves a picture of the whole window, not of `w` alone; `w` is there to find its modal route,
  // whose opening animation must reach 1.0 so that the picture is not half faded in. Only the
  // saving is checked, the picture is compared with nothing. A widget outside a route is rendered
  // after the events have settled.
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (ModalRoute *route = ModalRoute::of(w)) processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
    settleEvents();
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(saveWidgetRender(&window, out)) << out.toStdString();
  }
  // The task is detached, not awaited, so that the test can go on to press the dialog's buttons
  // while it is open.
  PrintIntentionsDialog *openList() {
    platform::state::detach(showPrintIntentionsDialog(&window, *container));
    return waitFor<PrintIntentionsDialog>(QStringLiteral("printIntentionsDialog"));
  }
  // Opens the receipt without an intention, so its fields start with the dialog's defaults. The
  // test of the stored series passes one as a third argument instead.
  PrintIntentionReceiptDialog *openReceipt() {
    platform::state::detach(showPrintIntentionReceiptDialog(&window, *container));
    return waitFor<PrintIntentionReceiptDialog>(QStringLiteral("printIntentionReceiptDialog"));
  }
};

// The line shown under the period buttons, with an en dash between the days: 4 and 10 March 2024
// give "Wybrany okres: 04.03.2024 – 10.03.2024". The preview's subtitle joins its days with a
// plain hyphen, so this helper does not fit there.
QString rangeText(const QDate &a, const QDate &b) {
  return QStringLiteral("Wybrany okres: ") + a.toString("dd.MM.yyyy") + QStringLiteral(" – ") + b.toString("dd.MM.yyyy");
}

TEST_F(PrintDialogs, TheListDialogSelectsPeriodsAndPrintsTheWeekIntoThePreview) {
  // Qt counts Monday as 1 and Sunday as 7. A Wednesday goes back 3 - 1 = 2 days, a Sunday 6 and a
  // Monday none, so the result is the Monday of the week that holds today.
  const QDate monday = today().addDays(-(today().dayOfWeek() - 1));
  add("week-1", today(), "18:00", QStringLiteral("Za śp. Zdzisława Łęckiego"));
  add("week-2", monday, "07:00", QStringLiteral("O zdrowie dla Józefy"));
  // Fourteen days after Monday is past both the current week (days 0 to 6) and the next one (7 to
  // 13), so this text may not appear in the printed list.
  add("later", monday.addDays(14), "08:00", QStringLiteral("Poza tygodniem"));
  auto *dialog = openList();
  ASSERT_NE(dialog, nullptr);
  auto *range = dialog->findChild<QLabel *>(QStringLiteral("printIntentionsRange"));
  auto *change = dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsChangeDates"));
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->text(), rangeText(monday, monday.addDays(6))) << "the current week at once";
  EXPECT_FALSE(change->isVisible());
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsPeriod_next_week"))->click();
  EXPECT_EQ(range->text(), rangeText(monday.addDays(7), monday.addDays(13)));
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsPeriod_current_month"))->click();
  // The last day of the month is found as the day before the next month's first, which follows the
  // length of the month: 1 February 2024 becomes 1 March, then 29 February.
  const QDate first(today().year(), today().month(), 1);
  EXPECT_EQ(range->text(), rangeText(first, first.addMonths(1).addDays(-1)));
  // Back to the week before the custom period is chosen, because custom takes over the range that
  // was selected last; from the month it would start with the month's days.
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsPeriod_current_week"))->click();
  // Custom keeps the week until the dates are changed.
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsPeriod_custom"))->click();
  EXPECT_EQ(dialog->period(), QStringLiteral("custom"));
  EXPECT_EQ(range->text(), rangeText(monday, monday.addDays(6)));
  EXPECT_TRUE(change->isVisible());
  render(dialog, QStringLiteral("print_intentions_dialog.png"));

  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->click();
  // The PDF is made asynchronously, so the wait is longer than for a dialog. If it runs out, the
  // current toast is printed, which usually names the reason.
  ASSERT_TRUE(processEventsUntil([&] { return preview != nullptr; }, 8000)) << toast().toStdString();
  EXPECT_TRUE(gone(QStringLiteral("printIntentionsDialog")));
  const PdfGeneratorState s = pdf();
  EXPECT_EQ(s.status, PdfGenerationStatus::success);
  EXPECT_EQ(s.title, QStringLiteral("Lista Intencji"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Podgląd Okres: ") + monday.toString("dd.MM.yyyy") + QStringLiteral(" - ") +
                            monday.addDays(6).toString("dd.MM.yyyy"));
  EXPECT_FALSE(container->notifier(pdfGeneratorNotifierProvider).regenerateCallback()) << "no language switch";
  PrintedPdf read(s.pdfBytes);
  const QString text = read.all();
  EXPECT_TRUE(text.contains(QStringLiteral("Za śp. Zdzisława Łęckiego")));
  EXPECT_TRUE(text.contains(QStringLiteral("O zdrowie dla Józefy")));
  // The text lies in the database but outside the period, so its absence shows that the range was
  // applied and not that the row was missing.
  EXPECT_FALSE(text.contains(QStringLiteral("Poza tygodniem")));
  EXPECT_TRUE(text.contains(QStringLiteral("Parafia św. Anny")));
  // An open preview may not have its pages yet; without this wait the picture could show an empty
  // page view.
  ASSERT_TRUE(processEventsUntil([&] { return preview->pageCount() >= 1; }));
  render(preview, QStringLiteral("print_intentions_preview.png"));
}

TEST_F(PrintDialogs, ACustomDayPrintsThatWholeDayAndAnEmptyPeriodSaysSo) {
  // Forty days ahead can never fall in the current week, so the first attempt to print finds
  // nothing and the same row serves for the custom day later.
  const QDate day = today().addDays(40);
  add("late-evening", day, "21:30", QStringLiteral("Wieczorna intencja"));
  // The picker below refers to this variable, so the test decides each answer just before its
  // click: an empty optional is a cancelled picker, a pair is a chosen range.
  std::optional<std::pair<QDate, QDate>> answer = std::make_pair(day, day);
  PrintIntentionsDialog::rangePicker() = [&answer](QWidget *, QDate, QDate) -> QCoro::Task<std::optional<std::pair<QDate, QDate>>> {
    co_return answer;
  };
  auto *dialog = openList();
  ASSERT_NE(dialog, nullptr);
  // Without intentions in the week: the message, and the dialog stays.
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return toast() == QStringLiteral("Brak intencji w wybranym okresie"); }));
  // The end of the generation is waited for separately, since the toast may appear before the
  // dialog has cleared its flag.
  ASSERT_TRUE(processEventsUntil([&] { return !dialog->isGenerating(); }));
  EXPECT_EQ(preview, nullptr);
  EXPECT_NE(window.findChild<PrintIntentionsDialog *>(), nullptr);
  // A cancelled picker changes nothing; a one-day range prints the whole day.
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsPeriod_custom"))->click();
  answer.reset();
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsChangeDates"))->click();
  settleEvents();
  // The cancelled picker must leave the current week in place. The chosen day is forty days off,
  // so the two cannot be equal by chance.
  EXPECT_NE(dialog->selectedRange()->first.date(), day);
  answer = std::make_pair(day, day);
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsChangeDates"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return dialog->selectedRange()->first.date() == day; }));
  // The picker gives bare dates, and the dialog extends the last one to 23:59:59. One day chosen
  // as both ends thus covers the whole day instead of an empty span from midnight to midnight.
  EXPECT_EQ(dialog->selectedRange()->second, QDateTime(day, QTime(23, 59, 59), Qt::LocalTime));
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return preview != nullptr; }, 8000)) << toast().toStdString();
  EXPECT_TRUE(PrintedPdf(pdf().pdfBytes).all().contains(QStringLiteral("Wieczorna intencja")));
}

// Takes away the current parish and the parish configuration. Both are changed before the base
// SetUp, which copies them into the container's overrides; changed afterwards they would have no
// effect.
class PrintDialogsWithoutParish : public PrintDialogs {
 protected:
  void SetUp() override {
    currentParish = false;
    parish.reset();
    PrintDialogs::SetUp();
  }
};

TEST_F(PrintDialogsWithoutParish, TheListHasNothingToPrintAndTheReceiptNoParish) {
  // Today's intention would match the default period. The message about an empty period therefore
  // comes from the missing parish and not from an empty table.
  add("seen", today(), "18:00", QStringLiteral("Nie do druku"));
  auto *list = openList();
  ASSERT_NE(list, nullptr);
  list->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return toast() == QStringLiteral("Brak intencji w wybranym okresie"); }));
  list->findChild<QPushButton *>(QStringLiteral("printIntentionsCancel"))->click();
  ASSERT_TRUE(gone(QStringLiteral("printIntentionsDialog")));
  auto *receipt = openReceipt();
  ASSERT_NE(receipt, nullptr);
  // Donor and content are filled in first, since an empty form stops at its own field errors and
  // would never come to the question of the parish.
  typeText(receipt->findChild<QLineEdit *>(QStringLiteral("receiptDonor")), QStringLiteral("Jan"));
  receipt->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))->setPlainText(QStringLiteral("Za zmarłych"));
  receipt->findChild<QPushButton *>(QStringLiteral("receiptGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return toast() == QStringLiteral("Brak skonfigurowanej parafii."); }));
  EXPECT_FALSE(receipt->isGenerating());
  // Idle means that the generator was not started, as opposed to started and failed, which would
  // leave the error status.
  EXPECT_EQ(pdf().status, PdfGenerationStatus::idle);
}

// In English the receipt's labels, choices, hints, errors and its toast are English.
TEST_F(PrintDialogsWithoutParish, TheReceiptSpeaksTheInterfaceLanguage) {
  // Set before the receipt opens, so that its labels are built in English, and held in a named
  // variable to the end of the test, because the toast checked last must be English too.
  const sarvel::test::InterfaceLanguage english(QStringLiteral("en"));
  auto *receipt = openReceipt();
  ASSERT_NE(receipt, nullptr);
  // Sending the empty form brings up the field errors, so the search for Polish texts below covers
  // them as well as the labels.
  receipt->findChild<QPushButton *>(QStringLiteral("receiptGenerate"))->click();
  settleEvents();
  EXPECT_EQ(receipt->findChild<QLabel *>(QStringLiteral("receiptDonorError"))->text(), QStringLiteral("Enter who requested it"));
  const QStringList polish = sarvel::test::polishTextsIn(receipt);
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  render(receipt, QStringLiteral("receipt_dialog_en.png"));
  typeText(receipt->findChild<QLineEdit *>(QStringLiteral("receiptDonor")), QStringLiteral("Jan"));
  receipt->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))->setPlainText(QStringLiteral("Za zmarłych"));
  receipt->findChild<QPushButton *>(QStringLiteral("receiptGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return toast() == QStringLiteral("No parish is set up."); })) << toast().toStdString();
}

// The receipt form at its own size over an office screen, in Polish and in
// English, with its messages shown: every part lies inside the dialog and the
// panels it sits in, the right edge included.
TEST_F(PrintDialogs, EveryPartOfTheReceiptLiesInsideItsDialog) {
  window.resize(1366, 768);
  for (const char *code : sarvel::test::kTestedLanguages) {
    // Names the language in every failure message of this round; without it a failed check would
    // not tell which of the two forms it was.
    SCOPED_TRACE(code);
    const sarvel::test::InterfaceLanguage shown(QString::fromLatin1(code));
    auto *receipt = openReceipt();
    ASSERT_NE(receipt, nullptr);
    // The geometry is measured only once the opening animation has ended, so that a position in
    // the middle of it is not taken for an overflow.
    if (ModalRoute *route = ModalRoute::of(receipt)) processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
    // The error lines need room of their own, so the form is measured with them shown, which is
    // its fullest state.
    receipt->findChild<QPushButton *>(QStringLiteral("receiptGenerate"))->click();
    settleEvents();
    const QStringList out = sarvel::test::widgetsOutOf(receipt);
    EXPECT_TRUE(out.isEmpty()) << out.join(QLatin1Char('\n')).toStdString();
    const QStringList cut = sarvel::test::cutTextsIn(receipt);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(receipt->width(), window.width());
    render(receipt, QStringLiteral("receipt_bounds_%1.png").arg(QLatin1String(code)));
    for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
    settleEvents();
    // The next round finds its dialog by the same name. If this one were still in the tree,
    // `waitFor` could return it and the check would measure the former language again.
    ASSERT_TRUE(processDeletionsUntil([&] { return window.findChild<PrintIntentionReceiptDialog *>() == nullptr; }));
  }
}

// The flag has to be set before the base SetUp, because that is where the repository is chosen and
// given to the container.
class PrintDialogsFailingRead : public PrintDialogs {
 protected:
  void SetUp() override {
    failingRange = true;
    PrintDialogs::SetUp();
  }
};

TEST_F(PrintDialogsFailingRead, AFailedReadIsReportedAndNothingIsGenerated) {
  auto *dialog = openList();
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->click();
  // The toast is made of two parts: the dialog's own opening words, checked here, and the text of
  // the repository's failure, checked on the next line.
  ASSERT_TRUE(processEventsUntil([&] { return toast().startsWith(QStringLiteral("Błąd pobierania intencji: ")); }));
  EXPECT_TRUE(toast().contains(QStringLiteral("dysk odłączony")));
  ASSERT_TRUE(processEventsUntil([&] { return !dialog->isGenerating(); }));
  // After a failed read the user must be able to try again in the same dialog, so the button has
  // to be back in use.
  EXPECT_TRUE(dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->isEnabled());
  EXPECT_EQ(pdf().status, PdfGenerationStatus::idle);
}

TEST_F(PrintDialogs, TheSeriesReceiptValidatesThenPreviewsWithALatinRedraw) {
  auto *dialog = openReceipt();
  ASSERT_NE(dialog, nullptr);
  auto *generate = dialog->findChild<QPushButton *>(QStringLiteral("receiptGenerate"));
  generate->click();
  settleEvents();
  EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("receiptDonorError"))->text(), QStringLiteral("Wpisz zamawiającego"));
  EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("receiptContentError"))->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("receiptContentError"))->text(), QStringLiteral("Wpisz treść intencji"));
  // The two field errors stop the form before the generator; had it been started, the status would
  // no longer be idle.
  EXPECT_EQ(pdf().status, PdfGenerationStatus::idle);

  // Collective hides the frequency; supplicatory shows it again.
  auto *frequencies = dialog->findChild<QPushButton *>(QStringLiteral("receiptFrequency_weekdays"));
  dialog->findChild<QPushButton *>(QStringLiteral("receiptSeries_collective"))->click();
  EXPECT_FALSE(frequencies->isVisible());
  dialog->findChild<QPushButton *>(QStringLiteral("receiptSeries_supplicatory"))->click();
  EXPECT_TRUE(frequencies->isVisible());
  // The choice of weekdays decides the dates checked further down, where a Sunday is left out of
  // the series.
  frequencies->click();
  // The spaces around the name are deliberate: the receipt data and the preview's subtitle are
  // both expected without them.
  typeText(dialog->findChild<QLineEdit *>(QStringLiteral("receiptDonor")), QStringLiteral("  Janina Kowalska z rodziną "));
  dialog->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))
      ->setPlainText(QStringLiteral(" O Boże błogosławieństwo dla Łucji "));
  // The start day from the picker: a Saturday.
  ValidatedDateField::picker() = [](QWidget *, QDate, QDate first, QDate last) -> QCoro::Task<std::optional<QDate>> {
    // The first and last day that the field offers are checked inside the picker, at the moment
    // the dialog asks for a date.
    EXPECT_EQ(first, QDate(2020, 1, 1));
    EXPECT_EQ(last, QDate(2035, 1, 1));
    co_return QDate(2024, 3, 9);
  };
  auto *start = dialog->findChild<QPushButton *>(QStringLiteral("receiptStartDate"));
  start->click();
  ASSERT_TRUE(processEventsUntil([&] { return start->text() == QStringLiteral("09.03.2024"); }));
  auto *time = dialog->findChild<QLineEdit *>(QStringLiteral("receiptTime"));
  EXPECT_EQ(time->text(), QStringLiteral("07:00"));
  // The field opens with 07:00, so it is emptied first and then holds just the typed hour.
  time->clear();
  typeText(time, QStringLiteral("18:30"));
  // A decimal comma is accepted here and read as 150.5; the printed receipt then shows it with a
  // point and two decimals, "150.50 PLN".
  typeText(dialog->findChild<QLineEdit *>(QStringLiteral("receiptStipend")), QStringLiteral("150,50"));
  const auto data = dialog->receiptData();
  EXPECT_EQ(data.donor, QStringLiteral("Janina Kowalska z rodziną"));
  EXPECT_EQ(data.stipend, std::optional<double>(150.5));
  // Seven masses from Saturday 9 March on weekdays only: the 9th, then past Sunday the 10th, the
  // 11th to the 15th and Saturday the 16th. The hour typed above is part of each date.
  ASSERT_EQ(data.dates.size(), 7u);
  EXPECT_EQ(data.dates.front(), QDateTime(QDate(2024, 3, 9), QTime(18, 30), Qt::LocalTime));
  EXPECT_EQ(data.dates[1].date(), QDate(2024, 3, 11)) << "the Sunday skipped";
  EXPECT_EQ(data.dates.back().date(), QDate(2024, 3, 16));
  render(dialog, QStringLiteral("print_receipt_dialog.png"));
  render(&window, QStringLiteral("print_receipt_dialog_window.png"));

  generate->click();
  ASSERT_TRUE(processEventsUntil([&] { return preview != nullptr; }, 8000)) << toast().toStdString();
  EXPECT_TRUE(gone(QStringLiteral("printIntentionReceiptDialog")));
  const PdfGeneratorState s = pdf();
  EXPECT_EQ(s.title, QStringLiteral("Potwierdzenie Mszy Suplikacyjnych"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Janina Kowalska z rodziną"));
  EXPECT_TRUE(s.isSacramentDocument);
  PrintedPdf polish(s.pdfBytes);
  EXPECT_TRUE(polish.page(0).contains(QStringLiteral("Złożona ofiara: 150.50 PLN")));
  EXPECT_TRUE(polish.page(0).contains(QStringLiteral("7. ") + data.dates.back().toString("dd.MM.yyyy") + QStringLiteral(" (18:30)")));
  EXPECT_TRUE(polish.page(0).contains(QStringLiteral("PARAFIA ŚW. ANNY")));
  // The callback left with the generator draws the same receipt in another language and returns
  // the new bytes through its task. The Latin text is therefore read from the awaited result,
  // while `s` still holds the Polish document.
  const auto &regenerate = container->notifier(pdfGeneratorNotifierProvider).regenerateCallback();
  ASSERT_TRUE(regenerate);
  PrintedPdf latin(await(regenerate(QStringLiteral("la"))));
  EXPECT_TRUE(latin.page(0).contains(QStringLiteral("Offerens: Janina Kowalska z rodziną")));
}

TEST_F(PrintDialogs, TheNoticeDialogsReceiptButtonsPreviewTheCardAndPrintTheStrip) {
  // The printed number is the first eight characters of this id in capitals: "a1b2c3d4-..."
  // becomes A1B2C3D4. The card writes "NR:" before it and the strip "Nr:", so the two searches
  // below differ.
  Intention booked = intention("a1b2c3d4-0000-4000-8000-000000000009", QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime),
                               "18:00");
  booked.orderedBy = QStringLiteral("Żona z dziećmi");
  // Built directly instead of through its show function, so the test owns it and deletes it at the
  // end. Left to the window it would go only after TearDown has reset the container it refers to.
  auto *dialog = new IntentionNotificationDialog(*container, booked, &window);
  dialog->resize(700, 600);
  dialog->show();
  settleEvents();
  // The tabs are addressed by position; a tab put in before the receipt's would shift this index.
  dialog->findChild<QTabWidget *>()->setCurrentIndex(2);
  dialog->findChild<QPushButton *>(QStringLiteral("noticePdfPreview"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return preview != nullptr; }));
  EXPECT_EQ(pdf().title, QStringLiteral("Potwierdzenie Przyjęcia Intencji Mszalnej"));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Żona z dziećmi · 05.03.2024"));
  PrintedPdf card(pdf().pdfBytes);
  // PDF sizes are in points, 72 to the inch: A6 is 105 mm wide, and 105 / 25.4 * 72 = 297.64. The
  // 80 mm strip below comes to 226.77 in the same way. One point of tolerance allows for rounding.
  EXPECT_NEAR(card.document.pagePointSize(0).width(), 297.64, 1) << "A6 by default";
  EXPECT_TRUE(card.page(0).contains(QStringLiteral("NR: A1B2C3D4")));

  dialog->findChild<QRadioButton *>(QStringLiteral("noticeFormat80"))->click();
  dialog->findChild<QPushButton *>(QStringLiteral("noticePrintDirect"))->click();
  // The direct print reaches the handler within the click itself, so there is nothing to wait for.
  // The preview opened before must not have added an entry.
  ASSERT_EQ(printed.size(), 1);
  EXPECT_TRUE(printed[0].second.endsWith(QStringLiteral(".pdf")));
  PrintedPdf strip(printed[0].first);
  EXPECT_NEAR(strip.document.pagePointSize(0).width(), 226.77, 1) << "the 80 mm strip";
  EXPECT_TRUE(strip.page(0).contains(QStringLiteral("Nr: A1B2C3D4")));
  delete dialog;
}

// Runs on the fixture of the calendar page, not on PrintDialogs: `page`, `window`, `closeDialogs`
// and the seeded intentions used below come from there.
class PrintFromCalendar : public IntentionsPageTest {};

TEST_F(PrintFromCalendar, ThePrintMenuOpensTheListAndTheReceiptDialogs) {
  auto *menu = page->findChild<QMenu *>(QStringLiteral("intentionsPrintMenu"));
  ASSERT_NE(menu, nullptr);
  // Finds the entry by its visible text. If no entry has that text nothing is triggered, and the
  // following `waitFor` gives null and fails the test.
  const auto trigger = [&](const QString &text) {
    for (QAction *a : menu->actions())
      if (a->text() == text) a->trigger();
  };
  trigger(QStringLiteral("Grafik intencji (PDF)"));
  auto *list = waitFor<PrintIntentionsDialog>(QStringLiteral("printIntentionsDialog"));
  ASSERT_NE(list, nullptr);
  list->findChild<QPushButton *>(QStringLiteral("printIntentionsClose"))->click();
  closeDialogs();
  trigger(QStringLiteral("Potwierdzenie intencji (Gregoriańskie / Suplikacyjne)"));
  EXPECT_NE(waitFor<PrintIntentionReceiptDialog>(QStringLiteral("printIntentionReceiptDialog")), nullptr);
}

// The receipt starts from the intention chosen on the calendar: the selected
// day's only intention, or the one just saved; with two and none chosen it
// starts empty. It fits its dialog on a 1366x768 screen, where the form
// scrolls down: nothing to scroll sideways.
TEST_F(PrintFromCalendar, TheReceiptStartsFromTheChosenIntentionAndFitsItsDialog) {
  window.resize(1366, 768);
  page->resize(window.size());
  // What the receipt must show when it opens. `png` may stay empty, and then no picture is saved
  // for that case.
  struct Expected {
    QString donor, content, time, stipend;
    QDate start;
    QString png = {};
  };
  // Enters through the page's handler for shared services with the key "printReceipt"; the menu
  // entry itself is covered by the test before.
  const auto openFromMenu = [&]() -> PrintIntentionReceiptDialog * {
    page->onSharedServiceRequested(QStringLiteral("printReceipt"));
    return waitFor<PrintIntentionReceiptDialog>(QStringLiteral("printIntentionReceiptDialog"));
  };
  // Opens the receipt, compares its fields and its fit, and closes it again, so the cases can
  // follow one another. An ASSERT in here leaves only this lambda, not the whole test.
  const auto check = [&](const Expected &e) {
    auto *dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("receiptDonor"))->text(), e.donor);
    EXPECT_EQ(dialog->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))->toPlainText(), e.content);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("receiptTime"))->text(), e.time);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("receiptStipend"))->text(), e.stipend);
    EXPECT_EQ(dialog->startDate().date(), e.start);
    if (ModalRoute *route = ModalRoute::of(dialog)) processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
    settleEvents();
    auto *scroll = dialog->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << "nothing cut at the right";
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // A hidden scroll bar alone proves little, since it can be switched off while the content is
    // still too wide. A maximum of 0 means that the content really has no hidden part to the side.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
    // Content can also be made to fit by pressing its fields together, so the smallest width it
    // asks for is compared with the viewport too.
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width()) << "no field squeezed below its size";
    EXPECT_LE(dialog->width(), window.width());
    if (!e.png.isEmpty()) render(dialog, e.png);
    closeDialogs();
    // Waits for the deletion, because the next case searches by the same name and must not be
    // given this dialog with its old values.
    ASSERT_TRUE(processDeletionsUntil([&] {
      return window.findChild<PrintIntentionReceiptDialog *>() == nullptr;
    }));
  };
  // Today holds two intentions and none is chosen yet.
  check({QString(), QString(), QStringLiteral("07:00"), QString(), platform::system::nowUtc().toLocalTime().date()});
  // The other day holds one.
  container->notifier(intentionCalendarStateProvider)
      .onDaySelected(QDateTime(otherDay(), QTime(0, 0), Qt::LocalTime), QDateTime(otherDay(), QTime(0, 0), Qt::LocalTime));
  // Choosing a day loads its intentions asynchronously; opened at once, the receipt could still
  // find nothing chosen.
  ASSERT_TRUE(processEventsUntil([&] { return page->chosenIntention().has_value(); }));
  check({QStringLiteral("Rodzina"), QStringLiteral("Za śp. Jana seed-other"), QStringLiteral("08:00"),
         QStringLiteral("100"), otherDay()});
  // Back on today, the intention just saved is the chosen one.
  container->notifier(intentionCalendarStateProvider)
      .onDaySelected(QDateTime(today(), QTime(0, 0), Qt::LocalTime), QDateTime(today(), QTime(0, 0), Qt::LocalTime));
  // Today holds two intentions, so the day alone does not settle which one is meant. The id of the
  // last saved one decides, and its hour and text are expected in the receipt.
  container->notifier(lastSavedIntentionIdProvider).set(std::optional<QString>(QStringLiteral("seed-paid")));
  ASSERT_TRUE(processEventsUntil([&] { return page->chosenIntention().has_value(); }));
  check({QStringLiteral("Rodzina"), QStringLiteral("Za śp. Jana Kowalskiego"), QStringLiteral("18:00"),
         QStringLiteral("100"), today(), QStringLiteral("receipt_prefilled.png")});
}

}  // namespace

namespace {

// A day of a Gregorian series chosen in the calendar prefills the receipt of
// the whole series, not of that one day's Mass.
TEST_F(PrintDialogs, AGregorianDayPrefillsTheReceiptOfItsSeries) {
  auto *dialog = openReceipt();
  ASSERT_NE(dialog, nullptr);
  Intention day7;
  day7.id = QStringLiteral("g7");
  day7.orderedBy = QStringLiteral(" Żona ");
  // The position in the series stands in the text. Nothing is stored in the database for this
  // intention, so the receipt has to work out the whole series from this text, the date and the
  // amount.
  day7.description = QStringLiteral("Dzień 7/30: Msza gregoriańska za śp. Wincenty Nowak");
  day7.intentionDate = QDateTime(QDate(2024, 3, 10), QTime(0, 0), Qt::LocalTime);
  day7.time = QStringLiteral("07:00");
  day7.amount = 50;
  dialog->prefill(day7);
  EXPECT_EQ(dialog->seriesType(), IntentionSeriesType::gregorian);
  // Day 7 lies six days after the first, so 10 March leads back to 4 March.
  EXPECT_EQ(dialog->startDate().date(), QDate(2024, 3, 4)) << "the series' first day";
  EXPECT_EQ(dialog->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))->toPlainText(),
            QStringLiteral("Msza gregoriańska za śp. Wincenty Nowak"));
  // The amount is that of one day, and the receipt asks for the series: 30 * 50 = 1500.
  EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("receiptStipend"))->text(), QStringLiteral("1500"));
  EXPECT_EQ(dialog->receiptData().dates.size(), 30u);
  // A single intention keeps its own day and text.
  Intention single = day7;
  single.description = QStringLiteral("Za śp. Jana");
  // The first prefill left the dialog on the Gregorian series. It is set back, so that the single
  // intention is not read as part of one.
  dialog->setSeriesType(IntentionSeriesType::collective);
  dialog->prefill(single);
  EXPECT_EQ(dialog->startDate().date(), QDate(2024, 3, 10));
  EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("receiptStipend"))->text(), QStringLiteral("50"));
}

// The parish says 07:00 on weekdays and 09:30 and 18:00 on Sundays (and on
// the weekday feasts, which keep the Sunday order).
void morningAndSundaySchedule(data::local::AppDatabase &db) {
  // Lies long before the dates of the series below, so the schedule is in force on each of them.
  const QDateTime from(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
  // The days are counted from 0 for Monday to 6 for Sunday, so 0 to 5 is Monday to Saturday. Qt's
  // own dayOfWeek runs from 1 to 7, and the two must not be mixed.
  insertRow(db, "mass_schedules", {{"id", "s-week"}, {"parish_id", "p1"}, {"time", "07:00"}, {"days_of_week", "[0,1,2,3,4,5]"},
                                   {"valid_from", from}, {"is_enabled", true}});
  for (const char *time : {"09:30", "18:00"})
    insertRow(db, "mass_schedules", {{"id", QStringLiteral("s-sun-") + QString::fromLatin1(time)}, {"parish_id", "p1"},
                                     {"time", time}, {"days_of_week", "[6]"}, {"valid_from", from}, {"is_enabled", true}});
}

// A Gregorian series booked from the intention form, opened on its fifth
// day: the receipt names the series, lists its own thirty masses at their
// stored hours and counts its offering once; a typed receipt promises the
// same days only at Masses the parish says.
TEST_F(PrintDialogs, TheReceiptOfAStoredSeriesListsItsOwnMassesAndATypedOneOnlyHeldMasses) {
  morningAndSundaySchedule(*db);
  // As the form's series stores its rows: one moment of saving for all.
  const auto storeRow = [this](const Intention &i) {
    // Written straight into the table, so the row carries exactly the `created_at` given, by which
    // the series is told apart from the other booking. The hour is dereferenced, so the intention
    // must have one.
    insertRow(*db, "intentions",
              {{"id", i.id}, {"parish_id", "p1"}, {"intention_type_id", "t1"}, {"intention_date", i.intentionDate},
               {"time", *i.time}, {"description", i.description}, {"ordered_by", i.orderedBy}, {"amount", i.amount},
               {"created_at", i.createdAt}, {"updated_at", i.updatedAt}});
  };
  // A Monday. Thirty days from here run to 26 January 2027 and take in four Sundays, 3, 10, 17 and
  // 24 January, and two weekday feasts, 1 and 6 January.
  const QDate first(2026, 12, 28);
  const QDateTime saved(QDate(2026, 12, 20), QTime(10, 15), Qt::LocalTime);
  Intention fifth;
  for (int i = 0; i < 30; ++i) {
    const QDate day = first.addDays(i);
    // The days with the Sunday order of masses: the Sundays themselves and the two feasts, where
    // the schedule has no mass at 07:00.
    const bool sundayOrder = day.dayOfWeek() == Qt::Sunday || day == QDate(2027, 1, 1) || day == QDate(2027, 1, 6);
    Intention one = intention(QStringLiteral("f%1").arg(i + 1), QDateTime(day, QTime(0, 0), Qt::LocalTime),
                              sundayOrder ? QStringLiteral("09:30") : QStringLiteral("07:00"));
    one.description = QStringLiteral("Za śp. Annę (%1/30 Msza Gregoriańska)").arg(i + 1);
    one.orderedBy = QStringLiteral("Mąż");
    one.amount = 100;
    one.createdAt = one.updatedAt = saved;
    storeRow(one);
    // The fifth day is 1 January 2027, a Friday with the Sunday order. The receipt is thus opened
    // from a day in the middle whose hour is not the usual one.
    if (i == 4) fifth = one;
  }
  // Another series of the same text, booked another time, is no part of it.
  Intention other = intention(QStringLiteral("x1"), QDateTime(first, QTime(0, 0), Qt::LocalTime), QStringLiteral("07:00"));
  other.description = QStringLiteral("Za śp. Annę (1/30 Msza Gregoriańska)");
  other.orderedBy = QStringLiteral("Mąż");
  other.amount = 100;
  // Text, orderer, amount, day and hour are those of the first row of the series; besides the id
  // only the time of saving differs. Taken into the series, this row would make 31 masses and an
  // offering of 3100.
  other.createdAt = other.updatedAt = saved.addDays(-3);
  storeRow(other);

  platform::state::detach(showPrintIntentionReceiptDialog(&window, *container, fifth));
  auto *dialog = waitFor<PrintIntentionReceiptDialog>(QStringLiteral("printIntentionReceiptDialog"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->seriesType(), IntentionSeriesType::gregorian);
  // The addition "(5/30 Msza Gregoriańska)" belongs to the one day and is left out of the text for
  // the whole series.
  EXPECT_EQ(dialog->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))->toPlainText(), QStringLiteral("Za śp. Annę"));
  EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("receiptStipend"))->text(), QStringLiteral("3000"));
  EXPECT_EQ(dialog->startDate().date(), first);
  const auto data = dialog->receiptData();
  ASSERT_EQ(data.dates.size(), 30u);
  EXPECT_EQ(data.dates[4], QDateTime(QDate(2027, 1, 1), QTime(9, 30), Qt::LocalTime));
  dialog->findChild<QPushButton *>(QStringLiteral("receiptGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return preview != nullptr; }, 8000)) << toast().toStdString();
  PrintedPdf stored(pdf().pdfBytes);
  EXPECT_TRUE(stored.savePng(QStringLiteral("series_receipt_stored.png"), 1.0));
  EXPECT_TRUE(stored.page(0).contains(QStringLiteral("Złożona ofiara: 3000.00 PLN")));
  // The numbers follow from the first day: 1 January is the 5th mass, 3 January the 7th and 6
  // January the 10th. The 6th, on Saturday 2 January, keeps the weekday hour.
  for (const char *mass : {"5. 01.01.2027 (09:30)", "7. 03.01.2027 (09:30)", "10. 06.01.2027 (09:30)", "6. 02.01.2027 (07:00)"})
    EXPECT_TRUE(stored.page(0).contains(QString::fromUtf8(mass))) << mass;
  // Checked on its own, since a sheet that listed both hours for such a day would still pass the
  // search above.
  for (const char *none : {"01.01.2027 (07:00)", "03.01.2027 (07:00)", "06.01.2027 (07:00)"})
    EXPECT_FALSE(stored.page(0).contains(QString::fromUtf8(none))) << none;

  // Typed by the office at 07:00 from the same day.
  delete preview;
  // Without this the next wait would end at once on the old page, and the opener would delete it a
  // second time.
  preview = nullptr;
  ASSERT_TRUE(gone(QStringLiteral("printIntentionReceiptDialog")));
  auto *typed = openReceipt();
  ASSERT_NE(typed, nullptr);
  typeText(typed->findChild<QLineEdit *>(QStringLiteral("receiptDonor")), QStringLiteral("Mąż"));
  typed->findChild<QPlainTextEdit *>(QStringLiteral("receiptContent"))->setPlainText(QStringLiteral("Za śp. Annę"));
  // The day is captured by value, and the picker gives it back whatever bounds the field passes
  // in.
  ValidatedDateField::picker() = [first](QWidget *, QDate, QDate, QDate) -> QCoro::Task<std::optional<QDate>> { co_return first; };
  typed->findChild<QPushButton *>(QStringLiteral("receiptStartDate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return typed->startDate().date() == first; }));
  // The hour is left at its default, 07:00. The schedule has no such mass on the feasts and
  // Sundays, so the sheet must name 09:30 for them and keep 07:00 for the other days.
  typed->findChild<QPushButton *>(QStringLiteral("receiptGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return preview != nullptr; }, 8000)) << toast().toStdString();
  PrintedPdf placed(pdf().pdfBytes);
  for (const char *mass : {"5. 01.01.2027 (09:30)", "7. 03.01.2027 (09:30)", "10. 06.01.2027 (09:30)", "1. 28.12.2026 (07:00)"})
    EXPECT_TRUE(placed.page(0).contains(QString::fromUtf8(mass))) << mass;
  EXPECT_FALSE(placed.page(0).contains(QStringLiteral("01.01.2027 (07:00)")));
}

TEST_F(PrintDialogs, TheGregorianCardGoesToThePreviewAndRedrawsInLatin) {
  std::vector<GregorianDayEntry> days;
  for (int i = 0; i < 30; ++i) {
    GregorianDayEntry d;
    d.dayNumber = i + 1;
    // Thirty days in a row from 4 March: 28 of them fall in March, so the last is 2 April, the
    // line looked for on the card.
    d.date = QDateTime(QDate(2024, 3, 4).addDays(i), QTime(0, 0), Qt::LocalTime);
    d.time = QStringLiteral("07:00");
    days.push_back(d);
  }
  showGregorianSchedulePreview(&window, *container, QStringLiteral("Wincenty"), QStringLiteral("Żona"), std::nullopt, days,
                               QStringLiteral("GREG-2024-0A1B2C"));
  // The card is generated and shown within the call, so the preview is there at once. The case
  // without a parish relies on this too when it checks for no preview without waiting.
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(pdf().title, QStringLiteral("Karta Mszy Gregoriańskich"));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Seria: GREG-2024-0A1B2C"));
  EXPECT_TRUE(pdf().isSacramentDocument);
  EXPECT_TRUE(PrintedPdf(pdf().pdfBytes).page(0).contains(QStringLiteral("30. 02.04.2024")));
  const auto &regenerate = container->notifier(pdfGeneratorNotifierProvider).regenerateCallback();
  ASSERT_TRUE(regenerate);
  EXPECT_TRUE(PrintedPdf(await(regenerate(QStringLiteral("la")))).page(0).contains(QStringLiteral("Pro defuncto(a): śp. Wincenty")));
}

TEST_F(PrintDialogsWithoutParish, TheGregorianCardNeedsAParish) {
  showGregorianSchedulePreview(&window, *container, QStringLiteral("Wincenty"), QStringLiteral("Żona"), std::nullopt, {},
                               QStringLiteral("GREG-1"));
  EXPECT_EQ(preview, nullptr);
  EXPECT_EQ(pdf().status, PdfGenerationStatus::idle);
}

}  // namespace

namespace {

TEST_F(PrintDialogs, TheSacristySheetGoesToThePrinterAsItsJobAndAPrinterErrorIsShown) {
  // 5 March 2024 is a Tuesday, which the sheet writes out as its heading in capitals.
  std::vector<Intention> upcoming{intention("z1", QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime), "07:00")};
  ZakrystiaIntentionsPdfGenerator::printZakrystiaSheet(&window, upcoming, QStringLiteral("Parafia św. Anny"));
  ASSERT_EQ(printed.size(), 1);
  EXPECT_EQ(printed[0].second, QStringLiteral("Intencje_Zakrystia.pdf"));
  EXPECT_TRUE(PrintedPdf(printed[0].first).page(0).contains(QStringLiteral("WTOREK, 5 MARCA 2024")));

  // A failing printer behind the notice dialog's direct print is reported, not thrown out of the button.
  setPdfSystemPrintHandler([](const QByteArray &, const QString &) { throw std::runtime_error("drukarka wyłączona"); });
  auto *dialog = new IntentionNotificationDialog(*container, upcoming.front(), &window);
  dialog->show();
  settleEvents();
  dialog->findChild<QPushButton *>(QStringLiteral("noticePrintDirect"))->click();
  // The toast joins the dialog's words with the text of the exception, so the user reads the cause
  // the printer gave.
  EXPECT_EQ(toast(), QStringLiteral("Błąd generowania PDF: drukarka wyłączona"));
  EXPECT_NE(window.findChild<IntentionNotificationDialog *>(), nullptr) << "the dialog stays";
  delete dialog;
}

}  // namespace

namespace {

TEST_F(PrintDialogs, AFailedSaveOfTheListIsAnErrorAndTheDialogStaysUsable) {
  add("week", today(), "18:00", QStringLiteral("Za parafian"));
  // Outside the preview mode the list is also saved to the downloads; a folder in its place makes that fail.
  container->notifier(pdfGeneratorNotifierProvider).setPreviewMode(false);
  const QString blocker = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath("intencje.pdf");
  // A list saved there by an earlier case or run would stand in the folder's way.
  QFile::remove(blocker);
  // A file cannot be opened for writing where a directory of that name stands, so the save fails
  // on any system without a change of permissions. mkpath also succeeds if the directory is
  // already there.
  ASSERT_TRUE(QDir().mkpath(blocker));
  auto *dialog = openList();
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return toast().startsWith(QStringLiteral("Błąd generowania: ")); }, 8000)) << toast().toStdString();
  EXPECT_TRUE(toast().contains(QStringLiteral("Nie udało się zapisać pliku")));
  // Unlike the failed read, this error comes after the generator has started, so its status is
  // error and not idle.
  EXPECT_EQ(pdf().status, PdfGenerationStatus::error);
  EXPECT_TRUE(pdf().errorMessage.value_or(QString()).startsWith(QStringLiteral("Błąd generowania PDF: ")));
  // No bytes are kept with the error, so nothing could be previewed or printed from a document
  // whose saving failed.
  EXPECT_TRUE(pdf().pdfBytes.isEmpty());
  ASSERT_TRUE(processEventsUntil([&] { return !dialog->isGenerating(); }));
  EXPECT_TRUE(dialog->findChild<QPushButton *>(QStringLiteral("printIntentionsGenerate"))->isEnabled());
  EXPECT_EQ(preview, nullptr);
  // The folder is taken away again, so that a later list can be saved under this name.
  QDir(blocker).removeRecursively();
}

}  // namespace

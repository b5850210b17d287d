/*
 * Drives the import progress, summary and error dialogs as a user would and checks their texts,
 * colours and answers. The summary and error dialogs are awaited in a local coroutine that stores
 * the answer when the dialog closes, while the test body presses buttons and pumps events. The
 * fixture finds widgets by object name under one window, so a closed dialog has to be gone before
 * the next opens. Animations and label timers run on virtual time.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QApplication>
#include <QPushButton>

#include "core/widgets/dialogs/modal_route.h"
#include "features/csv_import/import_dialog_i18n.h"
#include "features/csv_import/import_error_dialog.h"
#include "features/csv_import/import_summary_dialog.h"
#include "core/widgets/visuals/ui_icon.h"
#include "features/csv_import/unified_import_dialog.h"
#include "toolkit_ui_util.h"
#include "support/applied_theme.h"
#include "support/render_file.h"
#include "support/widget_input.h"

using namespace sarvel;

namespace {

// The clock is declared before the window, so it is there before any dialog's animation starts and
// outlives the window.
struct ImportDialogTest : ::testing::Test {
  test::VirtualTime time;
  QWidget window;
  void SetUp() override {
    // The expected texts are Polish, so the default locale must be too, whatever the machine uses.
    QLocale::setDefault(QLocale(QStringLiteral("pl")));
    window.resize(900, 700);
    test::activate(window);
  }
  // Null when no dialog is open. Deferred deletes are flushed first, so a route that has closed
  // but still awaits deletion is not taken for an open one.
  ModalRoute *route() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChild<ModalRoute *>();
  }
  template <typename T = QWidget>
  T *find(const char *name) {
    return window.findChild<T *>(name);
  }
  QString text(const char *name) {
    auto *l = find<QLabel>(name);
    return l ? l->text() : QStringLiteral("<none>");
  }
  void tapOutside() {
    // The point is in the route's own coordinates, in its corner and so clear of the dialog's
    // card. The wait that follows gives a closing dialog time to go.
    TestInput::mouseClick(route(), Qt::LeftButton, {}, QPoint(3, 3));
    time.advance(300);
    test::settle();
  }
};

}  // namespace

TEST_F(ImportDialogTest, ProgressPhasesPercentAndCounter) {
  const QString pl = "pl";
  UnifiedImportDialog d({0, 0, 0, "chrztów", std::nullopt}, &window);
  d.show();
  // With a total of 0 there is no percentage to show, hence the dots and the indeterminate bar.
  EXPECT_EQ(d.phase(), ImportProgressView::Phase::reading);
  EXPECT_TRUE(d.bar()->indeterminate());
  EXPECT_EQ(d.findChild<QLabel *>("importProgressPercent")->text(), "...");
  EXPECT_EQ(d.findChild<QLabel *>("importProgressCounter")->text(), ImportDialogI18n::readingFile(pl));
  EXPECT_EQ(d.findChild<QLabel *>("importProgressSubtitle")->text(), ImportDialogI18n::analyzing(pl));
  EXPECT_EQ(d.findChild<QLabel *>("importProgressTitle")->text(), ImportDialogI18n::importProgressTitle(pl, "chrztów"));
  // A given message takes the place of the phase's standard subtitle.
  d.setParams({0, 0, 0, "chrztów", QString("Wczytywanie pliku…")});
  EXPECT_EQ(d.findChild<QLabel *>("importProgressSubtitle")->text(), "Wczytywanie pliku…");

  d.setParams({0.3333, 1, 3, "chrztów", std::nullopt});
  EXPECT_EQ(d.findChild<QLabel *>("importProgressPercent")->text(), "33%");
  EXPECT_EQ(d.findChild<QLabel *>("importProgressSubtitle")->text(), ImportDialogI18n::inserting(pl));
  EXPECT_EQ(d.findChild<QLabel *>("importProgressCounter")->text(), ImportDialogI18n::recordCounter(pl, 1, 3));
  EXPECT_FALSE(d.bar()->indeterminate());
  // Halfway through the 200 ms the bar must lie strictly between its ends; 120 ms more makes 220,
  // past the end, so it has to rest on the target.
  time.advance(100);
  EXPECT_GT(d.bar()->value(), 0.0);
  EXPECT_LT(d.bar()->value(), 0.3333) << "the bar moves over 200 ms";
  time.advance(120);
  EXPECT_NEAR(d.bar()->value(), 0.3333, 1e-9);
  EXPECT_DOUBLE_EQ(d.noticeOpacity(), 1.0);

  // Reaching 1.0 switches to the done phase: the bar turns green and the warning line fades, which
  // is over by 310 ms.
  d.setParams({1.0, 250, 250, "chrztów", std::nullopt});
  EXPECT_EQ(d.phase(), ImportProgressView::Phase::done);
  EXPECT_EQ(d.findChild<QLabel *>("importProgressPercent")->text(), "100%");
  EXPECT_EQ(d.findChild<QLabel *>("importProgressSubtitle")->text(), ImportDialogI18n::finalizing(pl));
  EXPECT_EQ(d.bar()->colour(), QColor(0x10, 0xB9, 0x81));
  time.advance(310);
  EXPECT_DOUBLE_EQ(d.noticeOpacity(), 0.0) << "the do-not-close line has faded out";

  // A fraction of 1.2 is clamped, so neither the text nor the bar goes beyond 100%.
  d.setParams({1.2, 300, 250, "chrztów", std::nullopt});
  time.advance(220);
  EXPECT_EQ(d.findChild<QLabel *>("importProgressPercent")->text(), "100%");
  EXPECT_DOUBLE_EQ(d.bar()->value(), 1.0);
}

TEST_F(ImportDialogTest, SummaryWithoutDuplicatesClosesOutsideAsKeepExisting) {
  std::optional<ImportSummaryAction> answer;
  // The lambda stays a named local because the suspended coroutine still reaches its captures
  // through it; called as a temporary, it would be gone before the answer is stored.
  auto run = [&]() -> QCoro::Task<> {
    const ImportStats stats{12, 0, 3, 0};
    answer = co_await ImportSummaryDialog::show(&window, "chrztów", stats);
  };
  auto running = run();
  test::settle();
  ASSERT_TRUE(find("importSummaryDialog"));
  auto *status = find("importSummaryStatus");
  // The 3 failed rows set the warning icon and the red, although 12 rows were imported. The
  // duplicates' count is zero and keeps its grey.
  EXPECT_EQ(status->property("icon").toInt(), int(WidgetIcon::warning));
  EXPECT_EQ(status->property("colour").toString(), "#ef4444");
  EXPECT_EQ(find("statErrors")->property("colour").toString(), "#ef4444");
  EXPECT_EQ(find("statDuplicates")->property("colour").toString(), "#94a3b8");
  EXPECT_EQ(text("statImportedValue"), "12");
  EXPECT_EQ(text("importSuccessText"), ImportDialogI18n::notAllImported("pl")) << "3 rows were not read";
  EXPECT_TRUE(find("importSummaryClose"));
  EXPECT_FALSE(find("importOverwrite"));
  tapOutside();
  ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
  // A click outside counts as keeping the existing records, not as the close answer that the
  // button gives when there is nothing to decide.
  EXPECT_EQ(*answer, ImportSummaryAction::keepExisting);
}

TEST_F(ImportDialogTest, SummaryListsTheSkippedRowsAndCountsTheRestOfALongList) {
  EXPECT_EQ(find("importErrorRows"), nullptr);
  QStringList rows;
  // Rows 2 to 11 are ten entries. The dialog lists the first eight and sums up the rest in a ninth
  // line, so 10 - 8 leaves the "2" expected below.
  for (int i = 2; i <= 11; ++i) rows << QStringLiteral("Wiersz %1: zła data").arg(i);
  std::optional<ImportSummaryAction> answer;
  const ImportStats stats{1, 0, 10, 0};
  auto run = [&]() -> QCoro::Task<> { answer = co_await ImportSummaryDialog::show(&window, "pogrzebów", stats, rows); };
  auto running = run();
  test::settle();
  ASSERT_TRUE(find("importErrorRows"));
  const QStringList shown = text("importErrorRowsText").split(QLatin1Char('\n'));
  ASSERT_EQ(shown.size(), 9);
  EXPECT_EQ(shown.front(), rows.front());
  EXPECT_EQ(shown[7], rows[7]);
  EXPECT_EQ(shown.back(), QString::fromUtf8("… i jeszcze 2"));
  find<QPushButton>("importSummaryClose")->click();
  ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
}

TEST_F(ImportDialogTest, SummaryAnswersAndTheNothingImportedText) {
  // Covers the three buttons. The close button belongs to a summary without duplicates, the other
  // two to one with five of them.
  struct Case {
    ImportStats stats;
    const char *button;  // null: tap outside
    ImportSummaryAction expected;
  } cases[] = {
      {{0, 0, 0, 0}, "importSummaryClose", ImportSummaryAction::close},
      {{3, 0, 0, 5}, "importOverwrite", ImportSummaryAction::overwriteDuplicates},
      {{3, 0, 0, 5}, "importKeepExisting", ImportSummaryAction::keepExisting},
  };
  for (const Case &c : cases) {
    std::optional<ImportSummaryAction> answer;
    auto run = [&]() -> QCoro::Task<> { answer = co_await ImportSummaryDialog::show(&window, "chrztów", c.stats); };
    auto running = run();
    test::settle();
    if (c.stats.duplicates == 0) {
      EXPECT_EQ(text("importSuccessText"), ImportDialogI18n::successAll("pl", 0));
    } else {
      EXPECT_EQ(find("importSummaryStatus")->property("icon").toInt(), int(WidgetIcon::copy));
      EXPECT_EQ(find("statDuplicates")->property("colour").toString(), "#f59e0b");
      // Unlike a summary without duplicates, this one must survive a click outside: the answer
      // stays unset and the route stays open.
      tapOutside();
      EXPECT_FALSE(answer) << "with duplicates only the buttons answer";
      EXPECT_TRUE(route());
    }
    auto *button = find<QPushButton>(c.button);
    ASSERT_TRUE(button) << c.button;
    button->click();
    ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.expected) << c.button;
    // Lets the closing finish, so that the next pass finds its own dialog's widgets and not these.
    time.advance(300);
    test::settle();
    EXPECT_FALSE(route());
  }
}

TEST_F(ImportDialogTest, ErrorDialogSuggestionsDetailsAndCopiedFlag) {
  // In order: the title, the message, the suggested steps and the technical text that stays folded
  // until asked for.
  UserFriendlyDatabaseError e{"Nieprawidłowy plik", "Plik nie ma kolumn.", {"Sprawdź nagłówki", "Użyj szablonu"},
                              "FormatException: no header"};
  int downloads = 0;
  bool closed = false;
  // Two tasks are nested here: the download callback counts its calls, while the flag is set after
  // the dialog itself has closed. That lets the test tell a download from a closing.
  auto run = [&]() -> QCoro::Task<> {
    auto downloadTemplate = [&]() -> QCoro::Task<> {
      ++downloads;
      co_return;
    };
    auto showing = ImportErrorDialog::show(&window, "chrztów", e, downloadTemplate);
    co_await showing;
    closed = true;
  };
  auto running = run();
  test::settle();
  auto *d = find<ImportErrorDialog>("importErrorDialog");
  ASSERT_TRUE(d);
  EXPECT_EQ(text("importErrorTitle"), "Nieprawidłowy plik");
  EXPECT_EQ(text("importErrorMessage"), "Plik nie ma kolumn.");
  EXPECT_EQ(text("importSuggestionsHeading"), "Zalecane kroki postępowania:");
  EXPECT_EQ(text("importSuggestion0"), "Sprawdź nagłówki");
  EXPECT_EQ(text("importSuggestion1"), "Użyj szablonu");
  EXPECT_EQ(find<QPushButton>("importErrorCloseIcon")->toolTip(), "Zamknij");
  EXPECT_EQ(text("importErrorFooter"), "Sarvel • https://sarvel.pl");

  auto *toggle = find<QPushButton>("importDetailsToggle");
  EXPECT_EQ(toggle->text(), "Pokaż szczegóły diagnostyczne dla wsparcia IT");
  EXPECT_FALSE(find("importErrorDetails")->isVisible());
  toggle->click();
  EXPECT_EQ(toggle->text(), "Ukryj szczegóły diagnostyczne");
  EXPECT_TRUE(find("importErrorDetails")->isVisible());
  EXPECT_EQ(text("importTechnicalDetails"), "FormatException: no header");

  auto *copy = find<QPushButton>("importCopyLog");
  EXPECT_EQ(copy->text(), "Kopiuj log");
  copy->click();
  // The log is put together from the register's name, the title, the message and the technical
  // details, one to a line after the heading.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Sarvel Import Assistant Diagnostic Log\nRejestr: chrztów\nBłąd: Nieprawidłowy plik\n"
            "Komunikat: Plik nie ma kolumn.\nSzczegóły: FormatException: no header");
  EXPECT_EQ(copy->text(), "Skopiowano");
  time.advance(2000);
  // The second press comes 2000 ms after the first and must not restart the countdown: 2000 + 999
  // is still within the 3000 ms, and one more millisecond restores the label. A restarted timer
  // would hold it until 5000.
  copy->click();
  time.advance(999);
  EXPECT_EQ(copy->text(), "Skopiowano");
  time.advance(1);
  EXPECT_EQ(copy->text(), "Kopiuj log") << "3 seconds after the first press";

  find<QPushButton>("importDownloadTemplate")->click();
  test::settle();
  EXPECT_EQ(downloads, 1);
  EXPECT_FALSE(closed) << "the template leaves the dialog open";
  find<QPushButton>("importErrorClose")->click();
  ASSERT_TRUE(test::processEventsUntil([&] { return closed; }));
}

TEST_F(ImportDialogTest, AnUntranslatedErrorIsTranslatedAndNoSuggestionsShowNoHeading) {
  // An ordinary exception goes through the database error handler, with the register's name also
  // worked into the context text. An exception that already carries a user-friendly error comes
  // back unchanged, so its wording is not translated twice.
  const auto error = std::make_exception_ptr(std::runtime_error("something odd"));
  const UserFriendlyDatabaseError expected =
      DatabaseErrorHandler::parse(error, QString("chrztów"), QString("Asystent importu: chrztów"));
  EXPECT_EQ(ImportErrorDialog::translate("chrztów", error), expected);
  const UserFriendlyDatabaseError already{"T", "M", {}, "D"};
  EXPECT_EQ(ImportErrorDialog::translate("chrztów", std::make_exception_ptr(UserFriendlyError(already))), already);

  ImportErrorDialog::open(&window, "chrztów", already);
  test::settle();
  EXPECT_FALSE(find("importSuggestionsHeading"));
  EXPECT_FALSE(find("importDownloadTemplate")) << "no template callback, no button";
}

// Under the application's look the English and French answers to duplicates
// are longer than half the card: each button still shows its whole text.
TEST_F(ImportDialogTest, TheDuplicateAnswersShowTheirWholeTextInEveryLanguage) {
  const test::ScopedAppTheme look(lightTheme());
  // Kept to be put back at the end; the application's own font decides how wide the button texts
  // are, so the check needs it in force.
  const QFont plainFont = QApplication::font();
  QApplication::setFont(appFont(lightTheme().bodyMedium));
  for (const char *lang : {"pl", "en", "fr", "it"}) {
    SCOPED_TRACE(lang);
    QLocale::setDefault(QLocale(QString::fromLatin1(lang)));
    std::optional<ImportSummaryAction> answer;
    // Duplicates are what bring up the two answer buttons being measured.
    const ImportStats twoDuplicates{0, 0, 0, 2};
    auto run = [&]() -> QCoro::Task<> { answer = co_await ImportSummaryDialog::show(&window, "chrztów", twoDuplicates); };
    auto running = run();
    test::settle();
    for (const char *name : {"importKeepExisting", "importOverwrite"}) {
      auto *button = find<QPushButton>(name);
      ASSERT_TRUE(button) << name;
      // The size hint is the room a button asks for to show its full text, so a smaller width
      // would mean the label is cut.
      EXPECT_GE(button->width(), button->sizeHint().width()) << name << " cut: " << button->text().toStdString();
    }
    const QString renders = QCoreApplication::applicationDirPath() + QStringLiteral("/../toolkit_ui_renders");
    QDir().mkpath(renders);
    time.advance(500);  // the dialog's fade-in
    test::settle();
    test::saveWidgetRender(&window, renders + QStringLiteral("/import_summary_duplicates_") + lang + ".png");
    find<QPushButton>("importKeepExisting")->click();
    ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
    time.advance(300);
    test::settle();
    // Stops the test here, because a leftover dialog would answer the lookups by name and the next
    // language's widths would be those of this one.
    ASSERT_FALSE(route()) << "the next language's dialog would be found behind this one";
  }
  // Font and locale belong to the whole process, so both are restored for the tests that follow.
  QApplication::setFont(plainFont);
  QLocale::setDefault(QLocale(QStringLiteral("pl")));
}

// The audit page, the record history with its rollback and the search
// palette driven offscreen by object name over a real local database; PNGs
// of each at desktop and narrow widths go to the temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include "support/widget_input.h"
#include <QToolButton>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/parish/current_parish_provider.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/audit_logs/presentation/pages/audit_logs_page.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/spotlight/presentation/providers/spotlight_providers.h"
#include "features/spotlight/presentation/widgets/spotlight_dialog.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "support/db_rows.h"
#include "support/real_database.h"
#include "support/render_file.h"

namespace sarvel {
namespace {

using platform::state::ProviderContainer;
using test::await;
using test::insertRow;
using test::processDeletionsUntil;
using test::processEventsUntil;

void auditShot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("audit_screens"));
  QDir().mkpath(dir);
  sarvel::test::saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Each test builds a page or dialog under one window and finds its parts by object name. The
// container ties the widgets to the test's own database, so rows inserted by a test are the ones
// the screen loads. Loading is asynchronous, so tests poll through waitFor or tableShows before
// they touch a widget.
class AuditScreens : public ::testing::Test {
 protected:
  // Declared first and so destroyed last, after the window and the container that were given its
  // database.
  test::RealDatabase real;
  std::unique_ptr<ProviderContainer> container;
  std::shared_ptr<platform::router::Router> router;
  QWidget window;

  void SetUp() override {
    insertRow(*real.db, "parishes", {{"id", QStringLiteral("p1")}});
    platform::router::RouterConfig cfg;
    auto blank = [](const platform::router::RouteState &) -> QWidget * { return new QWidget; };
    // The route name is the path without its slash: "/baptisms" gives "baptisms", while "/" leaves
    // nothing and becomes "dashboard". The pages are blank because the tests look only at the
    // router's location.
    for (const char *path : {"/", "/baptisms", "/printouts"})
      cfg.routes.push_back(platform::router::TopRoute::plain(
          {QString::fromLatin1(path), QString::fromLatin1(path).mid(1).isEmpty() ? QStringLiteral("dashboard")
                                                                                 : QString::fromLatin1(path).mid(1),
           blank, {}}));
    router = std::make_shared<platform::router::Router>(std::move(cfg));
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(real.db),
        routerProvider.overrideWithValue(router),
        currentUserRoleProvider.overrideWithValue(QStringLiteral("parish")),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia p1", std::nullopt, std::nullopt})),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(
            ParishConfiguration({.id = QStringLiteral("p1"), .name = QStringLiteral("Parafia p1")})))});
    // The global is a raw pointer to a container this fixture owns, so TearDown has to clear it
    // before the container is freed.
    ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
    window.show();
  }
  // Widgets go first, then their pending deletions, then the global pointer, and the container
  // last. Freeing the container earlier would leave live widgets reading from a destroyed one.
  void TearDown() override {
    // Direct children only: deleting a widget deletes its descendants too, so a recursive list
    // would hold pointers that are already dangling by the time the loop reaches them.
    for (auto *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    // processEvents alone does not deliver deleteLater requests outside a running event loop, so
    // they are sent explicitly. Several rounds are run because destroying one object can queue the
    // deletion of another.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    container.reset();
  }
  // Polls for up to five seconds until the widget exists and is visible. After a timeout it
  // returns the last lookup, which is null or a widget that is still hidden, so callers assert on
  // the result before using it.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr && found->isVisible(); }, 5000);
    return found;
  }
  // Row i is stamped 08:00 plus i minutes, so a higher i is newer and stands higher in the table;
  // i = 2 gives log-002 at 08:02. An empty recordId, oldJson or newJson is stored as NULL.
  void addLog(int i, const QString &action, const QString &recordId, const QString &oldJson, const QString &newJson) {
    insertRow(*real.db, "audit_logs",
              {{"id", QStringLiteral("log-%1").arg(i, 3, 10, QLatin1Char('0'))},
               {"parish_id", QStringLiteral("p1")},
               {"user_id", QStringLiteral("u1")},
               {"user_email", QStringLiteral("kancelaria@parafia.pl")},
               {"action", action},
               {"affected_table", QStringLiteral("baptisms")},
               {"record_id", recordId.isEmpty() ? platform::sql::SqlValue(nullptr) : platform::sql::SqlValue(recordId)},
               {"old_values", oldJson.isEmpty() ? platform::sql::SqlValue(nullptr) : platform::sql::SqlValue(oldJson)},
               {"new_values", newJson.isEmpty() ? platform::sql::SqlValue(nullptr) : platform::sql::SqlValue(newJson)},
               {"created_at", QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::LocalTime).addSecs(60 * i)}});
  }
  bool tableShows(int rows) {
    return processEventsUntil(
        [&] {
          // Looked up afresh on every poll, so the call may come before the page has created its
          // table.
          auto *t = window.findChild<QTableWidget *>("auditTable");
          return t && t->isVisible() && t->rowCount() == rows;
        },
        5000);
  }
};

TEST_F(AuditScreens, PagesFiltersAndShowsIds) {
  // Sixty rows in all: one full page of 50 and a second of 10. Logs 59 and 58 are the newest, so
  // they are table rows 0 and 1, where the id column is checked.
  for (int i = 0; i < 58; ++i) addLog(i, "update", QStringLiteral("rec-%1").arg(i), "", "");
  addLog(58, "create", "", R"({"a":1})", "");
  addLog(59, "delete", "abcdefghijklm", "", "");
  auto *page = new AuditLogsPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(tableShows(50));
  auto *table = window.findChild<QTableWidget *>("auditTable");
  // The first eight characters are kept and three dots added. The row below has no record id and
  // shows a dash.
  EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("abcdefgh...")) << "13 characters are cut";
  EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("-"));
  EXPECT_FALSE(window.findChild<QToolButton *>("auditHistory_1")) << "no history without a record id";
  EXPECT_TRUE(window.findChild<QToolButton *>("auditHistory_0"));
  // The total is polled separately because it need not arrive together with the rows.
  EXPECT_TRUE(processEventsUntil(
      [&] { return window.findChild<QLabel *>("auditCount")->text() == QStringLiteral("Łącznie znaleziono: 60 zdarzeń"); },
      3000));
  auto *previous = window.findChild<QPushButton *>("auditPrevious");
  auto *next = window.findChild<QPushButton *>("auditNext");
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  EXPECT_FALSE(window.findChild<QPushButton *>("auditResetFilters")->isVisible());
  auditShot(page, "audit_logs_desktop");

  TestInput::mouseClick(next, Qt::LeftButton);
  ASSERT_TRUE(tableShows(10));
  // The upper bound is the offset plus the page size, not the number of rows present: this page
  // holds 10 rows, 51 to 60, and still reads 100.
  EXPECT_EQ(window.findChild<QLabel *>("auditRange")->text(), QStringLiteral("Wyświetlanie wpisów 51 - 100"));
  EXPECT_FALSE(next->isEnabled());
  EXPECT_TRUE(previous->isEnabled());

  auto *search = window.findChild<QLineEdit *>("auditSearch");
  // The search starts from the second page on purpose. If the offset stayed at 50, eleven matches
  // would leave the table empty.
  TestInput::keyClicks(search, "rec-1");
  TestInput::keyClick(search, Qt::Key_Return);
  ASSERT_TRUE(tableShows(11)) << "rec-1 and rec-10..rec-19, back on the first page";
  EXPECT_EQ(container->read(auditPageOffsetProvider), 0);
  EXPECT_TRUE(window.findChild<QPushButton *>("auditResetFilters")->isVisible());
  // A narrow window holds the whole page: nothing asks for more width than it has.
  page->resize(420, 860);
  // Gives the resize time to reach the layout before its size hint and the button texts are read.
  TestInput::qWait(20);
  EXPECT_LE(page->minimumSizeHint().width(), 420);
  EXPECT_TRUE(window.findChild<QPushButton *>("auditExport")->text().isEmpty()) << "icons only, the tooltip names it";
  auditShot(page, "audit_logs_narrow");
  page->resize(1100, 860);
  TestInput::qWait(20);
  EXPECT_EQ(window.findChild<QPushButton *>("auditExport")->text(), QStringLiteral("Eksportuj do CSV"));
  TestInput::mouseClick(window.findChild<QPushButton *>("auditResetFilters"), Qt::LeftButton);
  // Back to the first 50 of 60 rows, which shows that the reset drops the search from the query as
  // well as from the field.
  ASSERT_TRUE(tableShows(50));
  EXPECT_TRUE(search->text().isEmpty());
}

TEST_F(AuditScreens, DiffMarksChangedKeysAndExportWritesTheNewestMatches) {
  // Three keys are compared: baptismNumber differs, notes is equal and baptizedFirstName exists
  // only on the new side. That makes two changed rows and one plain row.
  addLog(1, "update", "rec-1", R"({"baptismNumber":"1/2024","notes":"x"})",
         R"({"baptismNumber":"2/2024","notes":"x","baptizedFirstName":"Jan"})");
  addLog(2, "update", "rec-2", R"([1,2])", "");
  auto *page = new AuditLogsPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(tableShows(2));
  // Log 1 is the older of the two, so it is table row 1 and its button is auditDiff_1.
  TestInput::mouseClick(window.findChild<QToolButton *>("auditDiff_1"), Qt::LeftButton);
  auto *dialog = waitFor<AppDialog>("auditDiffDialog");
  ASSERT_TRUE(dialog);
  const auto changed = dialog->findChildren<QWidget *>("diffRowChanged");
  const auto same = dialog->findChildren<QWidget *>("diffRow");
  EXPECT_EQ(changed.size(), 2) << "the act number and the key only in the new values";
  EXPECT_EQ(same.size(), 1);
  // The key that exists only in the new values has nothing to show on the old side, where a dash
  // has to stand in.
  bool dashForMissing = false;
  for (auto *row : changed)
    for (auto *l : row->findChildren<QLabel *>()) dashForMissing = dashForMissing || l->text() == QStringLiteral("—");
  EXPECT_TRUE(dashForMissing);
  auditShot(dialog, "audit_diff");
  TestInput::mouseClick(dialog->findChild<QPushButton *>("diffClose"), Qt::LeftButton);
  // Waits until the first dialog is no longer under the window, so the next click meets the page
  // without it.
  processDeletionsUntil([&] {
    return !window.findChild<AppDialog *>("auditDiffDialog");
  }, 3000);

  // The old values of log 2 are an array, which cannot be compared key by key, so the dialog falls
  // back to the stored texts.
  TestInput::mouseClick(window.findChild<QToolButton *>("auditDiff_0"), Qt::LeftButton);
  auto *raw = waitFor<QLabel>("diffRaw");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->text(), QStringLiteral("Stare wartości: [1,2]\n\nNowe wartości: -"));

  const QString csv = AuditLogsPage::exportCsvText(await(std::make_shared<AuditLogRepositoryImpl>(real.db)->getLogs({}, 5000)));
  EXPECT_TRUE(csv.startsWith(QStringLiteral("ID Zdarzenia;Data i Czas;Użytkownik;Akcja;")));
  // The leading line break proves that the record starts its own line. Columns are split by
  // semicolons and lines end in CRLF. The missing new values leave an empty field, hence the
  // semicolon right before the line end.
  EXPECT_TRUE(csv.contains(QStringLiteral("\r\nlog-002;01.03.2025 08:02:00;kancelaria@parafia.pl;Zmodyfikowano;Księga Chrztów;rec-2;[1,2];\r\n")))
      << csv.toStdString();
  EXPECT_EQ(AuditLogsPage::exportFileName(QDateTime(QDate(2025, 3, 4), QTime(9, 5))),
            QStringLiteral("dziennik_zdarzen_audit_log_20250304_0905.csv"));
}

TEST_F(AuditScreens, HistoryDialogRollsBackAfterConfirmation) {
  // The record already holds 2/2024, the state after the second log, so a restore has a visible
  // effect on the baptisms row.
  insertRow(*real.db, "baptisms", {{"id", QStringLiteral("b1")}, {"parish_id", QStringLiteral("p1")},
                                    {"baptism_number", QStringLiteral("2/2024")},
                                    {"baptized_first_name", QStringLiteral("Jan")}});
  addLog(1, "create", "b1", "", R"({"baptismNumber":"1/2024"})");
  addLog(2, "update", "b1", R"({"baptismNumber":"1/2024"})", R"({"baptismNumber":"2/2024"})");
  auto *page = new AuditLogsPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(tableShows(2));
  TestInput::mouseClick(window.findChild<QToolButton *>("auditHistory_0"), Qt::LeftButton);
  auto *timeline = waitFor<QListWidget>("historyTimeline");
  ASSERT_TRUE(timeline);
  ASSERT_TRUE(processEventsUntil([&] { return timeline->count() == 2; }, 3000));
  // The newest entry is on top with the highest number and is the one marked as current.
  EXPECT_TRUE(timeline->item(0)->text().startsWith(QStringLiteral("Wersja #2   Bieżąca")));
  EXPECT_TRUE(timeline->item(1)->text().startsWith(QStringLiteral("Wersja #1\n")));
  auditShot(window.findChild<QWidget *>("recordHistoryDialog"), "record_history");

  // No timeline row is clicked first, so the button acts on what the dialog selects when it opens.
  // The number then goes from 2/2024 back to 1/2024.
  TestInput::mouseClick(waitFor<QPushButton>("historyRestore"), Qt::LeftButton);
  ConfirmDialogCard *card = nullptr;
  processEventsUntil([&] { return (card = window.findChild<ConfirmDialogCard *>()) != nullptr; }, 3000);
  ASSERT_TRUE(card);
  TestInput::mouseClick(card->confirmButton(), Qt::LeftButton);
  // Read from the table itself, so the check does not depend on what any widget shows.
  ASSERT_TRUE(processEventsUntil([&] { return real.column("SELECT baptism_number FROM baptisms") == QStringList{"1/2024"}; }, 5000));
  EXPECT_TRUE(processEventsUntil([&] { return !window.findChild<QWidget *>("recordHistoryDialog"); }, 3000));
  // Two seeded logs plus the one written by the rollback.
  EXPECT_TRUE(tableShows(3)) << "the list reloads with the rollback event";
}

TEST_F(AuditScreens, PaletteDrivenByKeys) {
  insertRow(*real.db, "baptisms", {{"id", QStringLiteral("b1")}, {"parish_id", QStringLiteral("p1")},
                                    {"baptized_first_name", QStringLiteral("Łucja")},
                                    {"baptized_last_name", QStringLiteral("Żak")}});
  container->notifier(spotlightQueryProvider).set(QString());
  container->notifier(spotlightCategoryFilterProvider).set(std::nullopt);
  // Detached rather than awaited, because the test has to press keys while the palette is open.
  platform::state::detach(showSarvelSpotlight(&window, *container));
  auto *field = waitFor<QLineEdit>("spotlightSearchField");
  ASSERT_TRUE(field);
  auto *dialog = window.findChild<SpotlightDialog *>();
  // An empty query still offers entries to choose from, 21 of them with no category set.
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownResults().size() == 21; }, 3000));
  EXPECT_TRUE(window.findChild<QPushButton *>("spotlightChip_0")->isChecked());
  auditShot(dialog, "spotlight_desktop");

  TestInput::keyClick(field, Qt::Key_Up);
  EXPECT_EQ(dialog->selectedIndex(), 0) << "no wrap-around";
  // Tab moves the category filter one step on, from no category at chip 0 to actions at chip 1.
  TestInput::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(container->read(spotlightCategoryFilterProvider), std::optional(SpotlightCategory::actions));
  EXPECT_TRUE(window.findChild<QPushButton *>("spotlightChip_1")->isChecked());
  // Ten more presses reach navigation, which has no chip of its own, so no chip may stay checked.
  // The press after that returns to no category: twelve presses make the full circle.
  for (int i = 0; i < 10; ++i) TestInput::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(container->read(spotlightCategoryFilterProvider), std::optional(SpotlightCategory::navigation));
  for (auto *chip : window.findChildren<QPushButton *>()) {
    if (chip->objectName().startsWith("spotlightChip_")) {
      EXPECT_FALSE(chip->isChecked()) << chip->objectName().toStdString();
    }
  }
  TestInput::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(container->read(spotlightCategoryFilterProvider), std::nullopt);

  field->insert(QStringLiteral("żak"));  // typed: QTest types ASCII keys only
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownResults().size() == 1; }, 3000));
  EXPECT_TRUE(window.findChild<QToolButton *>("spotlightClear")->isVisible());
  EXPECT_EQ(dialog->shownResults()[0].title, QStringLiteral("Łucja Żak"));
  auditShot(dialog, "spotlight_results");
  TestInput::keyClick(field, Qt::Key_Down);
  EXPECT_EQ(dialog->selectedIndex(), 0) << "no row below the last";
  // A QPointer turns null when the dialog is deleted, so the check below can accept either a
  // hidden or a destroyed palette without touching freed memory.
  QPointer<SpotlightDialog> first(dialog);
  // Return opens the selected result: the router moves to the register of the found baptism and
  // the palette closes.
  TestInput::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(processEventsUntil([&] { return router->location() == QStringLiteral("/baptisms"); }, 3000));
  EXPECT_TRUE(processEventsUntil([&] { return !first || !first->isVisible(); }, 3000));

  window.resize(420, 700);
  platform::state::detach(showSarvelSpotlight(&window, *container));
  field = nullptr;
  // The first palette may still be in the widget tree, hidden. waitFor could keep finding its
  // field under the same name, so this loop goes through every match and takes a visible one.
  processEventsUntil([&] {
    for (auto *f : window.findChildren<QLineEdit *>("spotlightSearchField"))
      if (f->isVisible()) field = f;
    return field != nullptr;
  });
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->text().isEmpty()) << "a reopened palette starts empty";
  dialog = nullptr;
  for (auto *d : window.findChildren<SpotlightDialog *>())
    if (d->isVisible()) dialog = d;
  ASSERT_TRUE(dialog);
  // The query provider still holds "żak" from the first palette, so the single match returns
  // although the new field is blank.
  ASSERT_TRUE(processEventsUntil([&] { return dialog->shownResults().size() == 1; }, 3000))
      << "but searches with the last query";
  // At least 32 pixels of the window stay free: 388 is the widest the dialog may be here.
  EXPECT_LE(dialog->width(), 420 - 32);
  auditShot(dialog, "spotlight_narrow");
  QPointer<SpotlightDialog> second(dialog);
  TestInput::keyClick(field, Qt::Key_Escape);
  EXPECT_TRUE(processEventsUntil([&] { return !second || !second->isVisible(); }, 3000));
}

TEST_F(AuditScreens, ARegisterPreviewOpensTheRecordsHistory) {
  QStringList asked;
  const auto saved = shellHooks().showRecordHistory;
  // Replaces the real history dialog with a recorder, so the test sees exactly which table, id and
  // title the preview passes on.
  shellHooks().showRecordHistory = [&asked](QWidget *, const QString &table, const QString &id, const QString &title) {
    asked << table << id << title;
  };
  RecordPreviewModal::Params p;
  p.title = QStringLiteral("Jan Kowalski");
  p.primaryLabel = QStringLiteral("Edytuj");
  p.history = std::make_pair(QStringLiteral("baptisms"), QStringLiteral("b1"));
  QPointer<ModalRoute> route(RecordPreviewModal::open(&window, p));
  auto *button = waitFor<QPushButton>("recordPreviewHistory");
  ASSERT_TRUE(button);
  TestInput::mouseClick(button, Qt::LeftButton);
  // Checked with no polling after the click: by the time it returns, the hook must have been
  // called and the route must be closing, yet not deleted.
  EXPECT_EQ(asked, QStringList({"baptisms", "b1", "Jan Kowalski"}));
  EXPECT_TRUE(route && route->isClosing()) << "the preview closes first";
  shellHooks().showRecordHistory = saved;
}

}  // namespace
}  // namespace sarvel

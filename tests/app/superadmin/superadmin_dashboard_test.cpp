// The console dashboard over the local back end: an operator sees the six
// tabs filled from the cloud, anyone else only the access-denied card, and
// for them nothing is requested.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include "core/widgets/dialogs/modal_route.h"
#include "core/theme/app_theme.h"
#include "core/widgets/motion/motion.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/dialogs/assign_parishes_to_diocese_dialog.h"
#include "features/superadmin/presentation/dialogs/confirm_restore_tenant_dialog.h"
#include "features/superadmin/presentation/dialogs/edit_parish_details_dialog.h"
#include "features/superadmin/presentation/dialogs/manual_account_creation_dialog.h"
#include "features/superadmin/presentation/dialogs/parish_data_transfer_dialog.h"
#include "features/superadmin/presentation/pages/superadmin_dashboard_page.h"
#include "features/superadmin/presentation/pages/superadmin_parish_detail_page.h"
#include "platform/state/tasks.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "platform/backend/client_fixture.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"
#include "support/local_backend_fixture.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Gives each test a freshly reset local back end with two parishes, one baptism, one critical
// incident and one parish account. Tests then build a signed-in service with serviceFor, wrap it
// in a container with containerFor and hand that container to the widgets.
class SuperadminDashboard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The back end is one shared instance, so faults and rows left by an earlier test have to go
    // before the new rows are inserted.
    auto &b = LocalBackend::shared();
    b.clearFaults();
    b.resetData();
    // The second parish has neither diocese nor city, so the screens also have to cope with
    // missing values.
    b.sql(QStringLiteral(
        "INSERT INTO public.parish_configurations (id, name, diocese, address_city) VALUES "
        "('pa', 'Parafia św. Anny', 'Diecezja Kielecka', 'Kielce'), ('pb', 'Parafia św. Bartłomieja', NULL, NULL)"));
    b.sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id, baptized_first_name) VALUES ('b1', 'pa', 'Jan')"));
    b.sql(QStringLiteral("INSERT INTO public.system_incidents (id, parish_id, title, severity) "
                         "VALUES ('i1', 'pa', 'Nieudana kopia', 'critical')"));
    b.grantParish(b.createUser(QStringLiteral("biuro@anna.pl"), QStringLiteral("Haslo-123")), QStringLiteral("pa"));
  }

  // Creates the account, signs it in through a new client and returns a service on that client.
  // The operator role is written before the sign-in because the access token carries the app
  // metadata as it stood when the token was issued; a role added afterwards would be absent from
  // this session.
  std::shared_ptr<SuperadminService> serviceFor(const QString &email, bool isOperator) {
    auto &b = LocalBackend::shared();
    const QString id = b.createUser(email, QStringLiteral("Haslo-123"));
    if (isOperator)
      b.sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || '{\"role\":\"superadmin\"}' "
                           "WHERE id = '%1'")
                .arg(id));
    platform::backend::SupabaseClientOptions options;
    options.requestTimeoutMs = 5000;
    // Without automatic refresh the session lives on the token from this one sign-in, and no
    // refresh runs in the middle of a test.
    options.autoRefreshToken = false;
    options.realtimeTimeoutMs = 3000;
    client = std::make_shared<platform::backend::SupabaseClient>(b.url(), b.anonKey(), options);
    await(client->auth().signInWithPassword(email, QStringLiteral("Haslo-123")));
    // Must follow the sign-in, since the second factor is added to an existing session. Ordinary
    // accounts stay at password level.
    if (isOperator) passSecondFactor(*client);
    SuperadminService::Options so;
    // Returns an empty optional, so no operator address list is supplied and the account's own
    // role has to carry the test.
    so.operatorEmails = [] { return std::optional<QString>(); };
    return std::make_shared<SuperadminService>(client, so);
  }

  // Overrides both the service and the operator flag. The flag is set by hand, not worked out from
  // the signed-in account, so callers pass the same value here as to serviceFor.
  std::unique_ptr<ProviderContainer> containerFor(std::shared_ptr<SuperadminService> service, bool isOperator) {
    return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        superadminServiceProvider.overrideWithValue(service), isSuperadminUserProvider.overrideWithValue(isOperator)});
  }

  // mkpath also succeeds when the directory already exists, so each caller can use this without
  // checking first.
  static QString shots() {
    const QString dir = QDir::tempPath() + QStringLiteral("/superadmin_console");
    QDir().mkpath(dir);
    return dir;
  }

  // Collects the text of labels that would show if root itself were shown. Labels on a tab that is
  // not current are skipped, so a test must switch to a tab before it looks for that tab's text.
  static QStringList texts(QWidget *root) {
    QStringList out;
    for (auto *l : root->findChildren<QLabel *>())
      if (l->isVisibleTo(root)) out << l->text();
    return out;
  }

  // Kept in the fixture so that tests can reach the signed-in client; another call to serviceFor
  // replaces it.
  std::shared_ptr<platform::backend::SupabaseClient> client;
};

TEST_F(SuperadminDashboard, AnOperatorSeesTheParishesAndEveryTabRenders) {
  auto service = serviceFor(QStringLiteral("op@sarvel.example"), true);
  auto container = containerFor(service, true);
  SuperadminDashboardPage page(*container, 0);
  page.resize(1280, 860);
  page.show();
  auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("superadmin_tabs"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return texts(&page).join('\n').contains(QStringLiteral("Nieudana kopia")) ||
                                              tabs->isVisible(); }, 8000));
  EXPECT_FALSE(page.findChild<QWidget *>(QStringLiteral("superadmin_access_denied"))->isVisibleTo(&page));
  ASSERT_EQ(tabs->count(), 6);
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    // The condition is never true, so this simply runs the event loop for the full 600 ms, letting
    // replies and layout settle before the tab is rendered.
    processEventsUntil([] { return false; }, 600);
    EXPECT_EQ(page.currentTab(), i);
    saveWidgetRender(&page, shots() + QStringLiteral("/tab_%1.png").arg(i));
  }
  // The loop ended on the last tab. The parish list has to be current again, because texts()
  // leaves out labels on hidden pages.
  tabs->setCurrentIndex(2);
  ASSERT_TRUE(processEventsUntil([&] {
    const QString all = texts(&page).join('\n');
    return all.contains(QStringLiteral("Parafia św. Anny")) && all.contains(QStringLiteral("Parafia św. Bartłomieja"));
  }, 8000)) << texts(&page).join(" | ").toStdString();
}

TEST_F(SuperadminDashboard, AnyoneElseSeesOnlyTheDeniedCardAndNothingIsLoaded) {
  // A different address from the account made in SetUp, which already exists in the back end.
  auto service = serviceFor(QStringLiteral("biuro2@anna.pl"), false);
  auto container = containerFor(service, false);
  SuperadminDashboardPage page(*container, 0);
  page.resize(1000, 700);
  page.show();
  // Gives a wrongly started request time to finish; without the wait, the cache check below could
  // pass merely because nothing had come back yet.
  processEventsUntil([] { return false; }, 500);
  auto *denied = page.findChild<QWidget *>(QStringLiteral("superadmin_access_denied"));
  ASSERT_NE(denied, nullptr);
  EXPECT_TRUE(denied->isVisible());
  EXPECT_EQ(service->getStatsVerificationStatus()["isCacheValid"], false) << "no overview was loaded";
  saveWidgetRender(&page, shots() + QStringLiteral("/denied.png"));
}

TEST_F(SuperadminDashboard, TheRestoreDialogOpensOnlyForTheTypedName) {
  ParishBackupSnapshot snapshot = ParishBackupSnapshot::fromJson(
      Json{{"id", "s1"}, {"parish_id", "pa"}, {"backup_date", "2026-05-01T02:00:00Z"}, {"size_bytes", 20480},
           {"record_counts", Json{{"baptisms", 12}, {"marriages", 3}}}});
  // The restore callback finishes at once and does nothing, since this test only looks at when the
  // dialog counts as confirmed.
  ConfirmRestoreTenantDialog dialog(nullptr, QStringLiteral("Parafia św. Anny"), snapshot,
                                    []() -> QCoro::Task<> { co_return; });
  dialog.resize(560, 520);
  // The class has its own static show() with other parameters, which hides the inherited one, so
  // the base class must be named.
  dialog.QWidget::show();
  auto *typed = dialog.findChild<QLineEdit *>();
  ASSERT_NE(typed, nullptr);
  EXPECT_FALSE(dialog.isConfirmed());
  // Differs from the parish name in the case of its first letters and in a trailing space, and
  // must still be accepted.
  typed->setText(QStringLiteral("parafia św. anny "));
  EXPECT_TRUE(dialog.isConfirmed());
  saveWidgetRender(&dialog, shots() + QStringLiteral("/restore_dialog.png"));
}

// The console's six tabs, a parish's page with its four tabs and the five
// dialogs, at a desktop and a narrow width; each dialog fits in the window.
TEST_F(SuperadminDashboard, TheConsoleScreensAndDialogsRenderAtADesktopAndANarrowWidth) {
  // Keeps the renders from catching widgets halfway through an animation. Like the style sheet
  // below, this setting is global and is put back at the end of the test.
  motion::setReduceMotion(true);
  // The application's own style sheet, as the root object installs it.
  qApp->setStyleSheet(styleSheetFor(currentTheme()));
  auto &b = LocalBackend::shared();
  // Gives the pages a stored backup to draw. The snapshot built by hand below has the same id but
  // other counts, and goes only to the restore dialog.
  b.sql(QStringLiteral("INSERT INTO public.parish_daily_backups (id, parish_id, record_counts) "
                       "VALUES ('s1', 'pa', '{\"baptisms\": 1}'::jsonb)"));
  auto service = serviceFor(QStringLiteral("op@sarvel.example"), true);
  auto container = containerFor(service, true);
  const QList<SuperadminParishOverview> overview = await(service->getParishesOverview());
  ASSERT_FALSE(overview.isEmpty());
  // Starts from the first entry so that anna always holds a real overview, then picks 'pa' by id,
  // which makes the order of the list irrelevant.
  SuperadminParishOverview anna = overview.first();
  for (const auto &p : overview)
    if (p.parishId == QLatin1String("pa")) anna = p;
  const ParishBackupSnapshot snapshot = ParishBackupSnapshot::fromJson(
      Json{{"id", "s1"}, {"parish_id", "pa"}, {"backup_date", "2026-05-01T02:00:00Z"}, {"size_bytes", 20480},
           {"record_counts", Json{{"baptisms", 12}, {"marriages", 3}}}});

  for (const QSize size : {QSize(1280, 860), QSize(720, 860)}) {
    const QString w = QString::number(size.width());
    SCOPED_TRACE(w.toStdString());
    {
      // The inner block destroys the dashboard before the parish page is built, so the two are
      // never alive together.
      SuperadminDashboardPage page(*container, 0);
      page.resize(size);
      page.show();
      auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("superadmin_tabs"));
      ASSERT_NE(tabs, nullptr);
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        processEventsUntil([] { return false; }, 700);
        saveWidgetRender(&page, shots() + QStringLiteral("/console_%1_tab_%2.png").arg(w).arg(i));
      }
    }
    {
      SuperadminParishDetailPage page(*container, QStringLiteral("pa"));
      page.resize(size);
      page.show();
      // This is a list lookup, so one label must consist of exactly this name; a longer text
      // containing it does not count. Waiting for it shows that the parish has loaded before the
      // tabs are rendered.
      ASSERT_TRUE(processEventsUntil([&] { return texts(&page).contains(QStringLiteral("Parafia św. Anny")); }, 8000));
      auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("parish_page_tabs"));
      ASSERT_NE(tabs, nullptr);
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        processEventsUntil([] { return false; }, 700);
        saveWidgetRender(&page, shots() + QStringLiteral("/parish_%1_tab_%2.png").arg(w).arg(i));
      }
    }
    // Plays the application window: the dialogs open inside it, so their routes can be found among
    // its children and their bounds measured against it.
    QWidget host;
    host.setObjectName(QStringLiteral("console_host"));
    host.resize(size);
    host.show();
    using Opener = std::function<QCoro::Task<std::optional<bool>>()>;
    // Each entry only opens its dialog when called, so the loop has one dialog open at a time. The
    // captures are references to locals that outlive the loop.
    const std::vector<std::pair<QString, Opener>> dialogs = {
        {"assign", [&] { return AssignParishesToDioceseDialog::show(&host, *container, overview, QStringLiteral("Diecezja Kielecka")); }},
        {"restore", [&] { return ConfirmRestoreTenantDialog::show(&host, anna.name, snapshot, []() -> QCoro::Task<> { co_return; }); }},
        {"edit", [&] { return EditParishDetailsDialog::show(&host, *container, anna); }},
        {"account", [&] { return ManualAccountCreationDialog::show(&host, *container); }},
        {"transfer", [&] { return ParishDataTransferDialog::show(&host, *container, anna); }},
    };
    for (const auto &[name, open] : dialogs) {
      SCOPED_TRACE(name.toStdString());
      // The task ends with the dialog's answer, so waiting for it here would block; it is
      // detached, and the test goes on to render and close the dialog itself.
      platform::state::detach([open]() -> QCoro::Task<> { co_await open(); });
      ModalRoute *route = nullptr;
      // The route can exist before it has a dialog, so both are awaited before the dialog is used.
      ASSERT_TRUE(processEventsUntil([&] {
        route = host.findChild<ModalRoute *>();
        return route && route->dialog();
      }, 5000));
      processEventsUntil([] { return false; }, 500);
      QWidget *dialog = route->dialog();
      // The dialog may be nested several widgets deep, so its corner is first mapped to host
      // coordinates. In the narrow window, its x plus its width may not exceed 720.
      EXPECT_TRUE(host.rect().contains(QRect(dialog->mapTo(&host, QPoint(0, 0)), dialog->size())))
          << "the dialog fits the window";
      saveWidgetRender(&host, shots() + QStringLiteral("/dialog_%1_%2.png").arg(name, w));
      // A QPointer turns null when its object is destroyed. Waiting for that matters because the
      // next findChild could otherwise return the old route instead of the new dialog's.
      QPointer<ModalRoute> closing(route);
      route->pop();
      ASSERT_TRUE(processDeletionsUntil([&] {
        return closing.isNull();
      }, 3000));
    }
  }
  // Later tests in the same process would inherit both settings. The motion override gets no value
  // at all, which is not the same as passing false.
  qApp->setStyleSheet(QString());
  motion::setReduceMotion(std::nullopt);
}

}  // namespace

/*
 * Builds two desks in one process, each with its own provider container, so a test can write on
 * one and read the result on the other. Set-up creates the parish and the shared account, then the
 * two desks. Opening a page makes that desk's container the global one, so the last desk opened is
 * the one global lookups reach. The page helpers drive widgets by object name and poll while
 * events run. The remote helpers ask the back end's tables directly with SQL, which lets a test
 * tell a local change from one that has arrived.
 */
#pragma once

// Two desks of one parish against the local back end, each with its own local
// database, a client signed in to the same account and the real repositories
// behind a register page opened through the application's page registry.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "app/baptism_data/local_database_fixture.h"  // also gives the texts their test printer
#include "app/register_screens/screen_drivers.h"
#include "core/composition/feature_registry.h"
#include "core/parish/print_parish.h"
#include "core/providers/supabase_provider.h"
#include "core/providers/test_mode_provider.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/security/device_id_service.h"
#include "core/services/security/security_providers.h"
#include "core/utils/test_environment.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/backend/client_fixture.h"
#include "platform/router/route_match.h"
#include "platform/state/tasks.h"
#include "support/render_file.h"

namespace sarvel::test {

// Answers with a fixed id instead of a machine's own, so a test can compare the back end's
// updated_by column with a known text such as "desk-A".
class RegisterE2eDeviceId : public DeviceIdService {
 public:
  explicit RegisterE2eDeviceId(QString id) : id_(std::move(id)) {}
  QCoro::Task<QString> getDeviceId() override { co_return QString(id_); }

 private:
  QString id_;
};

// Starts with parish p1 already selected, so a page opens without anyone choosing one.
class RegisterE2eSelectedParish : public SelectedParishIdNotifier {
 public:
  std::optional<QString> build() override { return QStringLiteral("p1"); }
};

// One desk: its database, its signed-in client, the providers the
// application reads, and the register page in a window of its own.
struct RegisterE2eDevice {
  // Serves both as the name the local database is opened under and as the desk's device id.
  QString scope;
  std::shared_ptr<data::local::AppDatabase> db;
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::shared_ptr<RecordingCollaboration> collab = std::make_shared<RecordingCollaboration>();
  std::unique_ptr<platform::state::ProviderContainer> container;
  std::unique_ptr<QWidget> window;
  // Owned through its parent window once opened; null while no page is open.
  QWidget *page = nullptr;

  // Everything is wired here, before a page exists. The documents folder override must be in place
  // by now, because the database is opened in this body.
  RegisterE2eDevice(QString scopeName, std::shared_ptr<platform::backend::SupabaseClient> signedIn)
      : scope(std::move(scopeName)), client(std::move(signedIn)) {
    db = data::local::openAppDatabase(scope);
    const QString deviceId = scope;
    // The api gets a bare pointer to the client, so the client member has to live as long as the
    // api can be called.
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [deviceId]() -> QCoro::Task<QString> { co_return QString(deviceId); }, 5000);
    // Gives the forms their parish text and one priest without loading either from the back end.
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishText = QStringLiteral("Parafia p1, ul. Długa 1, 87-100 Toruń");
      ctx.priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), true}};
      co_return ctx;
    };
    // Both client providers get the same object, so the screens and the synchronisation work in
    // one signed-in session. The parish is p1 in every override that names one; a different id in
    // one of them would split the page from its data.
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db),
        supabaseProvider.overrideWithValue(client),
        sync::supabaseProvider.overrideWithValue(client),
        postgrestApiProvider.overrideWithValue(std::static_pointer_cast<PostgrestApi>(api)),
        deviceIdServiceProvider.overrideWithValue(
            std::static_pointer_cast<DeviceIdService>(std::make_shared<RegisterE2eDeviceId>(deviceId))),
        selectedParishIdProvider.overrideWith([] { return std::make_shared<RegisterE2eSelectedParish>(); }),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia p1", std::nullopt, std::nullopt})),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(
            ParishConfiguration({.id = QStringLiteral("p1"),
                                 .name = QStringLiteral("Parafia p1"),
                                 .addressStreet = QStringLiteral("ul. Długa 1"),
                                 .addressCity = QStringLiteral("Toruń"),
                                 .addressPostalCode = QStringLiteral("87-100"),
                                 .addressCountry = QStringLiteral("Polska")}))),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          co_return PrintParish{"p1", QStringLiteral("Parafia p1"), QStringLiteral("ul. Długa 1, 87-100 Toruń"),
                                std::nullopt, std::nullopt};
        })),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
    });
  }
  // The order matters: the page goes while its providers still exist, the global pointer is
  // cleared before the container it may point to is destroyed, and the database is closed last,
  // after the container that hands it out.
  ~RegisterE2eDevice() {
    closePage();
    platform::state::ProviderContainer::setGlobal(nullptr);
    container.reset();
    if (db && !db->isClosed()) await(db->close());
  }

  // The page of a route, as the router builds it.
  template <typename Page>
  Page *openPage(const QString &pageClass, const QString &path) {
    // Set before the builder runs, so code that looks up the global container while the page is
    // built finds this desk. It stays set until another desk opens a page or a desk is destroyed.
    platform::state::ProviderContainer::setGlobal(container.get());
    // An unknown page class gives an empty builder, and the caller gets null to assert on.
    const AppPageBuilder build = appFeatures().page(pageClass);
    if (!build) return nullptr;
    platform::router::RouteState state;
    state.matchedLocation = path;
    state.fullPath = path;
    window = std::make_unique<QWidget>();
    window->resize(1280, 860);
    page = build(*container, state);
    // Parented before the window is shown, so showing the window shows the page with it.
    page->setParent(window.get());
    page->resize(window->size());
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    // Null when the registry built a page of another type; the window still owns that page and
    // closePage removes it.
    return dynamic_cast<Page *>(page);
  }
  // The undo banner is one per process: the desk that leaves takes its message along.
  void closePage() {
    SarvelToast::dismiss();
    // Deleting the page first takes it out of the window's children, so the window does not delete
    // it again. With no page open this does nothing, so the destructor may follow an explicit
    // close.
    delete page;
    page = nullptr;
    window.reset();
    settleEvents();
  }

  // The shown widget of that name (a bar or dialog on its way out may linger hidden).
  template <typename W = QWidget>
  W *waitFor(const QString &name, int ms = 5000) {
    // Searches again on each round, because the widget may not be built yet. Of several visible
    // matches the last is taken, and null comes back when the time runs out.
    W *found = nullptr;
    processEventsUntil([&] {
      if (!window) return false;
      for (W *w : window->findChildren<W *>(name))
        if (w->isVisible()) found = w;
      return found != nullptr;
    }, ms);
    return found;
  }
  // Stricter than being hidden: a closed dialog counts as present until it is destroyed. Waiting
  // for that keeps a later search by the same name from meeting the old dialog. True as well when
  // the desk has no window.
  bool gone(const QString &name) {
    return processDeletionsUntil([&] {
      return !window || window->findChild<QWidget *>(name) == nullptr;
    });
  }
  // The assertion leaves only this method; the caller carries on and has to notice the failure
  // through its own checks.
  void confirm() {
    auto *yes = waitFor<QAbstractButton>(QStringLiteral("confirmDialogConfirm"));
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  // Ticks the record's row and presses the bulk bar's delete, then confirms.
  template <typename Page>
  void bulkDelete(Page *page, const QString &id) {
    // This flips the tick, so the row must be unticked beforehand.
    page->toggleSelected(id);
    pressBulkDelete();
  }
  // The bulk bar's delete for the ticked rows, confirmed.
  void pressBulkDelete() {
    auto *button = waitFor<QAbstractButton>(QStringLiteral("bulkDeleteButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    confirm();
  }
  // One run of the synchronisation, as the application's timer starts it.
  void synchronise() {
    // Read from this desk's container, so the run uses this desk's database and client whichever
    // desk is global.
    auto engine = container->read(improvedSyncServiceProvider);
    await(engine->synchronizeAll(false), 60000);
  }
  // "Cofnij" on the page's undo banner.
  void undo() {
    auto *action = waitFor<QAbstractButton>(QStringLiteral("toastBannerAction"));
    ASSERT_NE(action, nullptr);
    // A wrong label is reported, but the click still follows so the rest of the test can run.
    EXPECT_EQ(action->text(), QStringLiteral("Cofnij"));
    action->click();
  }
  void render(const QString &name) {
    settleEvents();
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    // The name may hold a subfolder: "register_e2e/marriages_desk_b.png" lands in png/register_e2e
    // beside the test program, and that folder is created when absent.
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(saveWidgetRender(window.get(), out)) << out.toStdString();
  }
};

// The back end with one parish, one account on it and its two desks.
class RegisterE2eTest : public BackendClientTest {
 protected:
  ScopedTestEnvironmentOverride realPage{false};
  TempDir documents;
  std::unique_ptr<RegisterE2eDevice> a, b;

  // The back end comes first, then the documents folder, then the desks that open their databases.
  void SetUp() override {
    BackendClientTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::Polish));
    data::local::setDocumentsFolderOverride(documents.path());
    makeParish("p1");
    auto anna = member("anna", "p1");
    auto second = newClient();
    // The same account signs in a second time on its own client, so only the device id tells the
    // two desks' writes apart. The email is read before the client is moved out of the member
    // below.
    await(second->auth().signInWithPassword(anna.email, kPassword));
    a = std::make_unique<RegisterE2eDevice>(QStringLiteral("desk-A"),
                                            std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client)));
    b = std::make_unique<RegisterE2eDevice>(QStringLiteral("desk-B"),
                                            std::shared_ptr<platform::backend::SupabaseClient>(std::move(second)));
  }
  void TearDown() override {
    SarvelToast::dismiss();
    // The desks go while the folder override and the back end still stand, since closing them runs
    // events and closes their databases.
    a.reset();
    b.reset();
    data::local::setDocumentsFolderOverride({});
    BackendClientTest::TearDown();
  }

  // One column of the back end's copy of a record ("null" when absent).
  std::string remote(const QString &table, const QString &id, const QString &column) {
    // The cast to text makes a boolean column read "true" or "false". A missing row and a column
    // holding NULL both give "null".
    const auto rows = backend().sql(QStringLiteral("SELECT %1::text AS v FROM public.%2 WHERE id = '%3'").arg(column, table, id));
    if (rows.empty() || rows[0]["v"].is_null()) return "null";
    return rows[0]["v"].get<std::string>();
  }
  // The whole back-end row as JSON text ("" when absent).
  std::string remoteRow(const QString &table, const QString &id) {
    const auto rows = backend().sql(QStringLiteral("SELECT to_jsonb(t)::text AS r FROM public.%1 t WHERE id = '%2'").arg(table, id));
    return rows.empty() ? std::string() : rows[0]["r"].get<std::string>();
  }
  // Looks for the text anywhere in the row, so it must not already occur in another column. Polish
  // letters match as they are; a text with quotes would not, as JSON escapes them.
  bool waitRemoteHas(const QString &table, const QString &id, const QString &text, int ms = 10000) {
    const std::string wanted = text.toStdString();
    return processEventsUntil([&] { return remoteRow(table, id).find(wanted) != std::string::npos; }, ms);
  }
  // Waiting for is_deleted to be "false" also waits for the row to arrive, because an absent row
  // reads "null".
  bool waitRemote(const QString &table, const QString &id, const QString &column, const std::string &value,
                  int ms = 10000) {
    return processEventsUntil([&] { return remote(table, id, column) == value; }, ms);
  }
};

}  // namespace sarvel::test

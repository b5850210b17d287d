/*
 * Runs the program's startup with its dependencies replaced and checks the screen, log lines and
 * shared state that each outcome leaves. The fixture swaps the keychain, settings, application and
 * window preferences for in-memory ones, and run() drives the startup coroutine to its end.
 * Startup::current() then gives access to the window, container and encryption of that run until a
 * reset or shutdown. Several services belong to the whole process, so the fixture resets them
 * before and after a test, and tests with several runs reset Startup in between. Two tests work
 * without the fixture: one reads a provider, one draws the error screens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QHash>

#include "core/error/failures.h"
#include "features/monitoring/data/monitoring_service.h"
#include "core/services/security/data_encryption_service.h"
#include "core/services/security/security_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "features/updates/data/auto_update_service.h"
#include "core/startup/startup.h"
#include "core/widgets/pages/startup_message_panel.h"
#include "core/theme/theme_providers.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/window/app_window.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "l10n/generated/app_localizations.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

struct Run {
  StartupOutcome outcome;
  QStringList log;
  int appRuns = 0;
};

// Answers for one name, so the other places where settings are looked for count as missing. The
// text is captured by value and stays valid for as long as the reader does.
ResourceReader settingsFile(const QByteArray &text) {
  return [text](const QString &name) -> std::optional<QByteArray> {
    if (name == QLatin1String("assets/.env")) return text;
    return std::nullopt;
  };
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MonitoringService::instance().resetForTests();
    AutoUpdateService::instance().resetForTests();
    UserScopeController::instance().updateUserId(std::nullopt);
    // Must come before the assignments below, which overwrite single fields; the fields not named
    // keep the program's own behaviour.
    deps = Startup::defaults();
    // A new, empty keychain per call, so a run starts without a stored key.
    deps.secureStorage = [] { return std::make_shared<platform::storage::InMemorySecureStorage>(); };
    deps.resources = settingsFile("SUPABASE_URL=https://parish.example\nSUPABASE_ANON_KEY=anon-key\n");
    // Takes the place of building the real application. The label gives the window some content,
    // and the counter shows whether startup got this far.
    deps.runApp = [this](platform::state::ProviderContainer &, AppWindow &window) {
      ++appRuns;
      window.setContent(new QLabel("app"));
    };
    // Hands out the same object each time, so a test can store values before a run and read
    // afterwards what the run wrote.
    deps.windowPreferences = [this] { return windowPreferences; };
    // The screen texts expected below are Polish unless a test stores another language.
    windowPreferences->setString(LocaleStore::kKey, QStringLiteral("pl"));
  }
  void TearDown() override {
    // The run ends before the services and settings it used are reset.
    Startup::resetForTests();
    MonitoringService::instance().resetForTests();
    AutoUpdateService::instance().resetForTests();
    UserScopeController::instance().updateUserId(std::nullopt);
    LoadedSettings::instance().clear();
    AppLocalizations::install(nullptr);
  }
  StartupOutcome run() { return st::await(Startup::run(deps)); }
  // Needs a current run. Gives null when the window shows something else, such as the label of the
  // replaced application, so tests assert on it before reading texts.
  StartupMessagePanel *panel() const {
    return qobject_cast<StartupMessagePanel *>(Startup::current()->window()->content());
  }

  StartupDependencies deps;
  int appRuns = 0;
  std::shared_ptr<platform::storage::InMemoryPreferences> windowPreferences =
      std::make_shared<platform::storage::InMemoryPreferences>();
};

}  // namespace

TEST_F(StartupTest, MissingConfigurationScreens) {
  // Three ways of having no usable key: no settings at all, an empty pair of quotes, and blanks.
  // The quotes survive parsing as two characters, so a plain check for an empty text would miss
  // the second.
  const QByteArray files[] = {"", "SUPABASE_URL=https://p.example\nSUPABASE_ANON_KEY=\"\"\n",
                              "SUPABASE_URL=https://p.example\nSUPABASE_ANON_KEY=   \n"};
  for (const auto &file : files) {
    st::LogCapture log;
    deps.resources = settingsFile(file);
    EXPECT_EQ(run(), StartupOutcome::missingConfiguration) << file.toStdString();
    EXPECT_TRUE(log.contains("[ERROR] Supabase credentials not configured!"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->title(), "Brak konfiguracji");
    EXPECT_EQ(panel()->message(),
              "Nie znaleziono zmiennych środowiskowych SUPABASE_URL lub SUPABASE_ANON_KEY.\n"
              "Utwórz plik .env lub skonfiguruj zmienne systemowe.");
    EXPECT_EQ(panel()->iconKind(), StartupIcon::Kind::warning);
    EXPECT_EQ(Startup::current()->container(), nullptr) << "no provider container on an error screen";
    EXPECT_TRUE(Startup::current()->window()->isVisible());
    // Monitoring and the periodic update check run on the error screen too, although the
    // application itself is not started.
    EXPECT_TRUE(MonitoringService::instance().isHeartbeatRunning());
    EXPECT_TRUE(AutoUpdateService::instance().hasPeriodicTimer());
    EXPECT_EQ(appRuns, 0);
    // The next pass needs a fresh start; without this the window and timers of the pass before
    // would still be there to satisfy the checks.
    Startup::resetForTests();
  }
}

TEST_F(StartupTest, EncryptionFailureShowsSecurityScreen) {
  st::LogCapture log;
  // The co_return after the throw is not reached, but it makes the lambda a coroutine. The
  // exception is therefore kept in the task and comes out where startup awaits it, not at the
  // call.
  deps.initializeEncryption = [](DataEncryptionServiceImpl &) -> QCoro::Task<> {
    throw SecurityFailure("Failed to initialize encryption service: no entropy");
    co_return;
  };
  EXPECT_EQ(run(), StartupOutcome::securityError);
  EXPECT_TRUE(log.contains("[ERROR] Encryption Service initialization failed"));
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->title(), "Błąd zabezpieczeń");
  // The second line is the text of the exception, carried to the screen unchanged.
  EXPECT_EQ(panel()->message(),
            "Nie udało się zainicjować modułu szyfrowania.\nFailed to initialize encryption service: no entropy");
  EXPECT_EQ(panel()->iconKind(), StartupIcon::Kind::security);
}

TEST_F(StartupTest, BackendFailureShowsConfigurationErrorScreen) {
  st::LogCapture log;
  // The address is filled in, so it passes the check for missing settings and fails later, when
  // the backend is initialized. That step is the program's own here, not a replaced one.
  deps.resources = settingsFile("SUPABASE_URL=not a url\nSUPABASE_ANON_KEY=k\n");
  EXPECT_EQ(run(), StartupOutcome::backendError);
  EXPECT_TRUE(log.contains("[ERROR] Supabase initialization failed"));
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->title(), "Błąd konfiguracji Supabase");
  EXPECT_TRUE(panel()->message().startsWith("Nie udało się połączyć z bazą danych.\nInvalid Supabase URL"));
  EXPECT_EQ(panel()->iconKind(), StartupIcon::Kind::cloudOff);
  EXPECT_EQ(appRuns, 0);
}

// An error screen comes before the application applies its appearance; the
// stored language still holds there, and at 1024 px its texts stay apart.
TEST_F(StartupTest, ErrorScreensSpeakTheStoredLanguage) {
  // backendMessage holds just the beginning of the text, since the details of the error follow it.
  struct Case {
    const char *code;
    const char *missing, *security, *backend, *backendMessage;
  };
  const Case cases[] = {
      {"pl", "Brak konfiguracji", "Błąd zabezpieczeń", "Błąd konfiguracji Supabase", "Nie udało się połączyć"},
      {"en", "Configuration missing", "Security error", "Supabase configuration error", "Could not connect"},
      {"fr", "Configuration manquante", "Erreur de sécurité", "Erreur de configuration Supabase",
       "Impossible de se connecter"},
      {"it", "Configurazione mancante", "Errore di sicurezza", "Errore di configurazione Supabase",
       "Impossibile connettersi"},
  };
  const auto failingEncryption = [](DataEncryptionServiceImpl &) -> QCoro::Task<> {
    throw SecurityFailure("no entropy");
    co_return;
  };
  // Pictures are written when this variable is set; the checks run either way.
  const QString dir = qEnvironmentVariable("SARVEL_SCREENSHOT_DIR");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    windowPreferences->setString(LocaleStore::kKey, QString::fromLatin1(c.code));
    struct Screen {
      const char *settings;
      bool encryptionFails;
      const char *title;
      const char *file;
    };
    // Each row gets exactly as far as the step that should fail: no settings, good settings with
    // failing encryption, then working encryption with a bad address.
    const Screen screens[] = {
        {"", false, c.missing, "missing"},
        {"SUPABASE_URL=https://p.example\nSUPABASE_ANON_KEY=k\n", true, c.security, "security"},
        {"SUPABASE_URL=not a url\nSUPABASE_ANON_KEY=k\n", false, c.backend, "backend"},
    };
    for (const Screen &screen : screens) {
      // Takes away the language of the pass before, so the right texts can appear only if this run
      // reads the stored code itself.
      AppLocalizations::install(nullptr);
      // Changed on a copy, so the failing encryption of one row does not carry over to the next.
      StartupDependencies d = deps;
      d.resources = settingsFile(screen.settings);
      if (screen.encryptionFails) d.initializeEncryption = failingEncryption;
      st::await(Startup::run(d));
      ASSERT_NE(panel(), nullptr);
      EXPECT_EQ(panel()->title(), QString::fromUtf8(screen.title));
      if (QLatin1String(screen.file) == QLatin1String("backend")) {
        EXPECT_TRUE(panel()->message().startsWith(QString::fromUtf8(c.backendMessage))) << panel()->message().toStdString();
      }
      AppWindow *window = Startup::current()->window();
      window->resize(1024, 720);
      // Lets the layout follow the new size before positions are read.
      QCoreApplication::processEvents();
      const auto *title = panel()->findChild<QLabel *>(QStringLiteral("startupTitle"));
      const auto *message = panel()->findChild<QLabel *>(QStringLiteral("startupMessage"));
      const auto *icon = panel()->findChild<QWidget *>(QStringLiteral("startupIcon"));
      ASSERT_TRUE(title && message && icon);
      // Brings the widgets into the panel's coordinates. Their own positions are relative to their
      // parents and could not be compared if those differ.
      const auto at = [&](const QWidget *w) { return QRect(w->mapTo(panel(), QPoint(0, 0)), w->size()); };
      EXPECT_FALSE(at(title).intersects(at(message)));
      EXPECT_FALSE(at(icon).intersects(at(title)));
      // Measures the title wrapped to its actual width; a height above the label's would mean that
      // lines are cut off.
      EXPECT_LE(title->fontMetrics().boundingRect(at(title), Qt::TextWordWrap, title->text()).height(), title->height());
      if (!dir.isEmpty())
        sarvel::test::saveWidgetRender(panel(), dir + QStringLiteral("/startup_%1_%2.png").arg(QLatin1String(screen.file), QLatin1String(c.code)));
      Startup::resetForTests();
    }
  }
}

TEST_F(StartupTest, RunsAppWithOverrideAndRestoredScope) {
  st::LogCapture log;
  // Stands in for the backend and checks that address and key arrive as the settings give them.
  // The id it returns plays a session restored from an earlier run.
  deps.initializeBackend = [](QString url, QString key) -> QCoro::Task<BackendStart> {
    EXPECT_EQ(url, "https://parish.example");
    EXPECT_EQ(key, "anon-key");
    co_return BackendStart{QString("0b9e2f1a-1111-4222-8333-444455556666")};
  };
  EXPECT_EQ(run(), StartupOutcome::running);
  EXPECT_EQ(appRuns, 1);
  auto *container = Startup::current()->container();
  ASSERT_NE(container, nullptr);
  // The container must hand out the very object that startup initialized; a second one would not
  // have its key.
  EXPECT_EQ(container->read(dataEncryptionServiceProvider), Startup::current()->encryption());
  EXPECT_TRUE(Startup::current()->encryption()->isInitialized());
  // The scope is already set when startup returns, so the application opens the restored user's
  // data and not the guest's.
  EXPECT_EQ(UserScopeController::instance().databaseScope(), "user_0b9e2f1a-1111-4222-8333-444455556666");
  int bypassLines = 0;
  // The comparison adds 0 or 1 per line, which counts the matching lines; one is expected, not
  // merely some.
  for (const auto &l : log.lines()) bypassLines += l.startsWith("[DEBUG] ") && l.contains("bypassed");
  EXPECT_EQ(bypassLines, 1);
  EXPECT_FALSE(log.contains("Initializing Firebase"));
}

// Closing ends the run while Qt still exists: the container (whose OAuth
// browser unhooks from Qt's URL handlers) and the window go before the
// process's globals, and the window's size and state are kept.
static bool shutdownProbeDisposed = false;
// Its dispose callback runs only if the provider was created, and that happens at the first read.
// This is why the test reads it from inside runApp.
const platform::state::Provider<int> shutdownProbe("shutdownProbe", [](const platform::state::Ref &ref) {
  ref.onDispose([] { shutdownProbeDisposed = true; });
  return 1;
});

TEST_F(StartupTest, ShutdownEndsTheRunAndRemembersTheWindow) {
  // The flag is static and may still be set when the test is repeated in one process.
  shutdownProbeDisposed = false;
  deps.runApp = [](platform::state::ProviderContainer &container, AppWindow &window) {
    window.setContent(new QLabel("app"));
    container.read(shutdownProbe);
  };
  EXPECT_EQ(run(), StartupOutcome::running);
  // Valid until shutdown, which destroys the window; the checks after it use the preferences
  // instead.
  AppWindow *window = Startup::current()->window();
  window->resize(1111, 777);
  // Establishes that the container is the global one now, so the null after shutdown is a real
  // change.
  ASSERT_EQ(platform::state::ProviderContainer::global(), Startup::current()->container());

  Startup::shutdown();
  EXPECT_EQ(Startup::current(), nullptr);
  EXPECT_EQ(platform::state::ProviderContainer::global(), nullptr);
  EXPECT_EQ(AppWindow::instance(), nullptr);
  EXPECT_TRUE(shutdownProbeDisposed);
  // The preferences belong to the fixture and outlive the run, so they can be read after the
  // window is gone.
  EXPECT_EQ(windowPreferences->getInt(AppWindow::kWidthKey), 1111);
  EXPECT_EQ(windowPreferences->getInt(AppWindow::kHeightKey), 777);
  EXPECT_EQ(windowPreferences->getBool(AppWindow::kMaximizedKey), false);
  Startup::shutdown();  // nothing left to end
}

TEST_F(StartupTest, EmptyRestoredUserKeepsGuestScope) {
  // An id that is present but empty must count as signed out, not lead to a scope named "user_"
  // with nothing after it.
  deps.initializeBackend = [](QString, QString) -> QCoro::Task<BackendStart> { co_return BackendStart{QString()}; };
  EXPECT_EQ(run(), StartupOutcome::running);
  EXPECT_EQ(UserScopeController::instance().databaseScope(), "guest");
}

TEST(StartupProviders, EncryptionProviderWithoutOverrideFails) {
  platform::state::ProviderContainer container;
  try {
    container.read(dataEncryptionServiceProvider);
    // Reached when the read does not throw. FAIL() returns from the test, so the handler below
    // sees nothing but the container's exception.
    FAIL();
  } catch (const std::exception &e) {
    EXPECT_STREQ(e.what(), "DataEncryptionService must be initialized in main");
  }
}

TEST(StartupScreens, RenderEachErrorScreen) {
  struct Screen {
    StartupIcon::Kind icon;
    QColor color;
    const char *title;
    const char *message;
    const char *file;
  };
  const Screen screens[] = {
      {StartupIcon::Kind::warning, QColor(0xf5, 0x7c, 0x00), "Brak konfiguracji",
       "Nie znaleziono zmiennych środowiskowych SUPABASE_URL lub SUPABASE_ANON_KEY.\nUtwórz plik .env lub "
       "skonfiguruj zmienne systemowe.",
       "startup_missing_configuration.png"},
      {StartupIcon::Kind::security, QColor(0xd3, 0x2f, 0x2f), "Błąd zabezpieczeń",
       "Nie udało się zainicjować modułu szyfrowania.\nkeychain locked", "startup_security_error.png"},
      {StartupIcon::Kind::cloudOff, QColor(0xd3, 0x2f, 0x2f), "Błąd konfiguracji Supabase",
       "Nie udało się połączyć z bazą danych.\nInvalid Supabase URL", "startup_backend_error.png"},
  };
  const QString dir = qEnvironmentVariable("SARVEL_SCREENSHOT_DIR");
  for (const auto &s : screens) {
    // Built directly, without Startup or a window, so a failure here points at the drawing and not
    // at the startup steps.
    StartupMessagePanel panel(s.icon, s.color, QString::fromUtf8(s.title), QString::fromUtf8(s.message));
    panel.resize(900, 600);
    // grab() renders the widget without showing it.
    const QImage image = panel.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The centre column is drawn: the icon's colour appears somewhere on the white page.
    bool colored = false;
    // Looks at every second pixel in both directions and stops at the first hit. The colours must
    // be equal, so blended edge pixels do not count and a solid part of the icon has to be there.
    for (int y = 0; y < image.height() && !colored; y += 2)
      for (int x = 0; x < image.width() && !colored; x += 2) colored = image.pixelColor(x, y) == s.color;
    EXPECT_TRUE(colored) << s.file;
    if (!dir.isEmpty()) sarvel::test::saveRenderPng(image, dir + "/" + s.file);
  }
}

// A keychain that refuses: the run goes on with a key for this session and
// says so once, when the first page is up; a usable keychain says nothing.
TEST_F(StartupTest, WithoutAKeychainTheSessionKeyIsAnnouncedOnce) {
  struct Shown {
    ToastKind kind;
    QString text;
  };
  std::vector<Shown> shown;
  // The refusing keychain comes first, so the second pass also shows that its notice does not
  // return once the keychain works.
  for (const bool keychainRefuses : {true, false}) {
    SCOPED_TRACE(keychainRefuses);
    shown.clear();
    // Set before the run, so a notice given too early would be recorded as well. It writes to the
    // local list, which must outlive the hook.
    shellHooks().showToast = [&](ToastKind kind, const QString &text, int) { shown.push_back({kind, text}); };
    if (keychainRefuses)
      deps.secureStorage = [] { return std::make_shared<platform::storage::FailingSecureStorage>(); };
    else
      deps.secureStorage = [] { return std::make_shared<platform::storage::InMemorySecureStorage>(); };
    {
      // Exists before the run so that delays set during startup follow the virtual clock. The
      // block ends before the toast below is built, and that part runs on real time.
      st::VirtualTime time;
      EXPECT_EQ(run(), StartupOutcome::running);
      EXPECT_EQ(Startup::current()->encryption()->isPersistent(), !keychainRefuses);
      EXPECT_TRUE(shown.empty()) << "before the first page is up";
      // A minute is enough for the delayed notice to appear and would also bring out a repeat,
      // which the size check below would catch.
      time.advance(60000);
    }
    if (keychainRefuses) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].kind, ToastKind::warning);
      EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Pęk kluczy systemu jest niedostępny."))) << shown[0].text.toStdString();
      // Read whole on the toast, not cut after its third line.
      QWidget host;
      // The width decides how the text wraps, so whether it is cut short is judged at this size.
      host.resize(1366, 768);
      host.show();
      // The hook above replaced the real toast, so the recorded text is shown once more through
      // the real one.
      SarvelToast::warning(&host, shown[0].text);
      ElidedLabel *message = nullptr;
      ASSERT_TRUE(st::processEventsUntil([&] {
        // Cleared on each attempt, so a label found earlier and destroyed since is not used.
        message = nullptr;
        // Searches the widgets of the whole application, so the test does not depend on where the
        // toast places its label.
        for (QWidget *w : QApplication::allWidgets())
          if (auto *l = dynamic_cast<ElidedLabel *>(w); l && l->objectName() == QLatin1String("sarvelToastMessage")) message = l;
        return message != nullptr;
      }));
      EXPECT_FALSE(message->isElided()) << message->visibleLines().join('|').toStdString();
      // Taken down while host still exists, as the toast was shown over it.
      SarvelToast::dismiss();
    } else {
      EXPECT_TRUE(shown.empty());
    }
    // Ends this pass's run, so the next one starts up with its own keychain.
    Startup::resetForTests();
  }
  // The hook refers to the local list, which ends with this test.
  resetShellHooks();
}

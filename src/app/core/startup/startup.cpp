#include "core/startup/startup.h"
#include "core/utils/qt_catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/composition/feature_registry.h"
#include "core/config/firebase_options.h"
#include "core/utils/product_info.h"
#include "core/error/failures.h"
#include "core/services/security/data_encryption_service.h"
#include "core/services/security/secure_logger.h"
#include "core/services/security/security_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/widgets/pages/startup_message_panel.h"
#include "core/composition/shell_hooks.h"
#include "core/window/app_window.h"
#include "l10n/generated/app_localizations.h"
#include "core/theme/theme_providers.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace {


// Before the application applies its appearance, the stored choice or the
// system language decides, so an early error screen is not always Polish.
void installEarlyLanguage(const platform::storage::Preferences *prefs) {
  if (AppLocalizations::of()) return;
  std::optional<QString> chosen;
  try {
    if (prefs) chosen = prefs->getString(LocaleStore::kKey);
  } catch (...) {
    // An unreadable store leaves the system's language.
  }
  if (chosen && chosen->isEmpty()) chosen.reset();
  const QString language = resolveInterfaceLanguage(chosen, QLocale::system().uiLanguages());
  AppLocalizations::install(lookupAppLocalizations(language));
  installQtCatalogue(language);
}

std::unique_ptr<Startup> &currentStartup() {
  static std::unique_ptr<Startup> value;
  return value;
}

const QColor kRed(0xd3, 0x2f, 0x2f);
const QColor kOrange(0xf5, 0x7c, 0x00);

QCoro::Task<BackendStart> initializeSupabase(QString url, QString anonKey) {
  // Initialising needs no network; only an unusable address is an error here.
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || (parsed.scheme() != QLatin1String("https") && parsed.scheme() != QLatin1String("http")) ||
      parsed.host().isEmpty())
    throw std::invalid_argument("Invalid Supabase URL: " + url.toStdString());
  platform::backend::SupabaseClientOptions options;
  options.storageKey = sessionStorageKey();
  options.sessionStorage = std::make_shared<KeychainSessionStorage>(
      std::make_shared<platform::storage::KeychainSecureStorage>(keychainServiceName()));
  auto client = std::make_shared<platform::backend::SupabaseClient>(url, anonKey, options);
  auto init = client->initialize();
  co_await init;
  setSupabaseClient(client);
  BackendStart start;
  if (const auto user = client->auth().currentUser()) start.restoredUserId = user->id;
  co_return start;
}

constexpr qint64 kSessionOnlyNoticeDelayMs = 1500;

QString sessionOnlyKeyNotice() {
  // Short enough for the three lines of a toast.
  return QCoreApplication::translate("Startup", "Pęk kluczy systemu jest niedostępny. Zalogowanie obowiązuje do zamknięcia aplikacji.");
}

QCoro::Task<> noPushMessaging() {
  throw std::runtime_error("push messaging is not available on this platform");
  co_return;
}

}  // namespace

StartupDependencies Startup::defaults() {
  StartupDependencies deps;
  deps.secureStorage = [] { return std::make_shared<platform::storage::KeychainSecureStorage>(keychainServiceName()); };
  deps.initializeBackend = initializeSupabase;
  // The application itself is the composition's, above core.
  deps.runApp = [](platform::state::ProviderContainer &container, AppWindow &window) {
    const auto &run = appFeatures().hooks().runApp;
    if (!run) throw std::logic_error("no application to run: its composition is not loaded");
    run(container, window);
  };
  deps.initializePushMessaging = noPushMessaging;
  deps.initializeEncryption = [](DataEncryptionServiceImpl &service) { return service.init(); };
  deps.windowPreferences = [] { return std::make_shared<platform::storage::SettingsPreferences>(); };
  return deps;
}

Startup *Startup::current() { return currentStartup().get(); }

Startup::~Startup() {
  // Dependents first: the container's objects may refer to the window.
  container_.reset();
  window_.reset();
}

void Startup::resetForTests() {
  currentStartup().reset();
}

void Startup::shutdown() {
  Startup *self = currentStartup().get();
  if (!self) return;
  if (self->window_ && self->windowPreferences_) self->window_->rememberGeometry(*self->windowPreferences_);
  currentStartup().reset();
}

void Startup::showMessage(int icon, const QString &color, const QString &title, const QString &message) {
  window_->setWindowTitle(QString());
  window_->setContent(
      new StartupMessagePanel(static_cast<StartupIcon::Kind>(icon), QColor(color), title, message));
}

QCoro::Task<StartupOutcome> Startup::run(StartupDependencies deps) {
  currentStartup().reset(new Startup());
  Startup *self = currentStartup().get();
  auto &settings = LoadedSettings::instance();

  // 2. First settings load.
  settings.loadByCandidateRule(deps.resources);

  // 3. Monitoring and its heartbeat (the heartbeat runs whether or not reporting started).
  // (The monitoring and update features hand these in; a build without them starts without.)
  const LayerHooks &hooks = appFeatures().hooks();
  if (hooks.startMonitoring) {
    auto starting = hooks.startMonitoring();
    co_await starting;
  }

  // 4. Background update checks, not awaited.
  if (hooks.startUpdateChecks) hooks.startUpdateChecks();

  // 5. Error handlers.
  ErrorHandlers::install();

  // 6. The window: options first, then show and focus. Nothing here is fatal.
  try {
    self->window_ = std::make_unique<AppWindow>();
    if (deps.windowPreferences) self->windowPreferences_ = deps.windowPreferences();
    self->window_->applyStartupOptions(self->windowPreferences_.get());
    self->window_->showAndFocus();
  } catch (...) {
    if (!self->window_) self->window_ = std::make_unique<AppWindow>();
  }

  installEarlyLanguage(self->windowPreferences_.get());

  // 7. Second settings load.
  settings.loadByCandidateRule(deps.resources);

  // 8. Date-formatting data of every locale is built into the toolkit (QLocale); nothing to load.

  // 9. The local encryption key.
  self->storage_ = deps.secureStorage();
  self->encryption_ = std::make_shared<DataEncryptionServiceImpl>(*self->storage_);
  try {
    co_await deps.initializeEncryption(*self->encryption_);
  } catch (const std::exception &e) {
    const QString text = QString::fromUtf8(e.what());
    logError(QStringLiteral("Encryption Service initialization failed"), {}, text);
    self->outcome_ = StartupOutcome::securityError;
    self->showMessage(static_cast<int>(StartupIcon::Kind::security), kRed.name(), QCoreApplication::translate("Startup", "Błąd zabezpieczeń"),
                      QCoreApplication::translate("Startup", "Nie udało się zainicjować modułu szyfrowania.\n") + text);
    co_return self->outcome_;
  }

  // 10-11. Back-end address and anonymous key.
  const QString url = resolve(QStringLiteral("SUPABASE_URL")).value_or(QStringLiteral(SARVEL_DEFAULT_SUPABASE_URL));
  const QString anonKey = resolve(QStringLiteral("SUPABASE_ANON_KEY")).value_or(QString());
  if (url.isEmpty() || anonKey.isEmpty()) {
    logError(QStringLiteral("Supabase credentials not configured!"));
    self->outcome_ = StartupOutcome::missingConfiguration;
    self->showMessage(static_cast<int>(StartupIcon::Kind::warning), kOrange.name(), QCoreApplication::translate("Startup", "Brak konfiguracji"),
                      QCoreApplication::translate("Startup", "Nie znaleziono zmiennych środowiskowych SUPABASE_URL lub SUPABASE_ANON_KEY.\n"
                                     "Utwórz plik .env lub skonfiguruj zmienne systemowe."));
    co_return self->outcome_;
  }

  // 12. The back-end client; a surviving session sets the database scope before any screen opens.
  try {
    const BackendStart backend = co_await deps.initializeBackend(url, anonKey);
    if (backend.restoredUserId && !backend.restoredUserId->isEmpty())
      UserScopeController::instance().updateUserId(backend.restoredUserId);
  } catch (const std::exception &e) {
    const QString text = QString::fromUtf8(e.what());
    logError(QStringLiteral("Supabase initialization failed"), {}, text);
    self->outcome_ = StartupOutcome::backendError;
    self->showMessage(static_cast<int>(StartupIcon::Kind::cloudOff), kRed.name(),
                      QCoreApplication::translate("Startup", "Błąd konfiguracji Supabase"),
                      QCoreApplication::translate("Startup", "Nie udało się połączyć z bazą danych.\n") + text);
    co_return self->outcome_;
  }

  // 13. Push messaging only with configured options.
  if (DefaultFirebaseOptions::isConfigured()) {
    platform::system::printLine(QStringLiteral("[DEBUG] Initializing Firebase Notifications..."));
    try {
      co_await deps.initializePushMessaging();
      platform::system::printLine(QStringLiteral("[DEBUG] Firebase initialized successfully"));
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[WARNING] Firebase initialization bypassed or not configured: ") +
                                  QString::fromUtf8(e.what()));
      platform::system::printLine(QStringLiteral("[WARNING] App will run smoothly WITHOUT push notifications"));
    }
  } else {
    platform::system::printLine(
        QStringLiteral("[DEBUG] Firebase options contain placeholders or are unconfigured; "
                       "push notification initialization bypassed"));
  }

  // 14. The provider container with its one override, and the root application object.
  self->container_ = std::make_unique<platform::state::ProviderContainer>(
      std::vector<platform::state::Override>{dataEncryptionServiceProvider.overrideWithValue(self->encryption_)});
  platform::state::ProviderContainer::setGlobal(self->container_.get());
  deps.runApp(*self->container_, *self->window_);
  self->outcome_ = StartupOutcome::running;
  // Without a keychain the key, and with it a sign-in, lasts for this run only:
  // said once, when the first page is up.
  if (!self->encryption_->isPersistent())
    platform::system::timeSource().start(kSessionOnlyNoticeDelayMs, false, [] {
      if (const auto &show = shellHooks().showToast) show(ToastKind::warning, sessionOnlyKeyNotice(), 12000);
    });
  co_return self->outcome_;
}

}  // namespace sarvel

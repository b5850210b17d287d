#pragma once

// A signed-in (or not) application over a fresh provider container, with
// stand-in hooks that record what the frame asked for.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "app.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/theme/theme_providers.h"
#include "core/composition/feature_registry.h"
#include "core/widgets/list_states.h"
#include "core/widgets/placeholder_page.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/application/app_health.h"
#include "features/parish_setup/parish_setup_feature.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel::test {

using platform::state::ProviderContainer;
using platform::state::StateController;

// Notes the guard's offer of the set-up wizard instead of opening it.
inline QCoro::Task<> shellWizardOffered(int *offers) {
  ++*offers;
  co_return;
}

// An auth state under the test's control.
class FakeAuthNotifier : public AuthNotifier {
 public:
  explicit FakeAuthNotifier(std::optional<User> initial, bool startLoading = false)
      : initial_(std::move(initial)), startLoading_(startLoading) {}
  QCoro::Task<std::optional<User>> build() override {
    if (startLoading_) {
      // Stays loading until the test sets a state.
      co_await platform::system::delay(24 * 3600 * 1000);
    }
    co_return initial_;
  }
  void setUser(std::optional<User> user) { setData(std::move(user)); }
  void setLoading() { setState(AuthState::loading()); }

 private:
  std::optional<User> initial_;
  bool startLoading_;
};

class MemoryLocaleStore : public LocaleStore {
 public:
  std::optional<QString> value;
  bool failing = false;
  std::optional<QString> read() override {
    if (failing) throw std::runtime_error("store down");
    return value;
  }
  void write(const QString &code) override {
    if (failing) throw std::runtime_error("store down");
    value = code;
  }
  void remove() override { value.reset(); }
};

struct ShellOptions {
  std::optional<User> user = User{QStringLiteral("u1"), QStringLiteral("biuro@parafia.pl"), QStringLiteral("parish_office")};
  bool startLoading = false;
  TwoFactorState twoFactor = TwoFactorState::off;
  std::optional<CurrentParishInfo> parish =
      CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"),
                        QStringLiteral("Św. Jan"), std::nullopt};
  std::optional<QString> storedLanguage = QStringLiteral("pl");
  // The account metadata of the signed-in user (its "role" picks the portal).
  Json metadata = Json::object();
  // The synchronisation health the menu shows; the live one when none.
  std::optional<AppHealth> health;
  // See ShellHarness::settle; for cases that read and draw what a page shows.
  bool drawOnceSettled = false;
  // Further stand-ins of the case, after the harness's own.
  std::vector<platform::state::Override> overrides;
};

class ShellHarness {
 public:
  static constexpr qint64 kSettleLimitMs = 3000;
  explicit ShellHarness(ShellOptions o = {}) : options_(std::move(o)) {
    // The stand-ins and what the features install when they are composed:
    // that happens once a process, so an earlier case's reset would lose it.
    // Composed first, or a case run alone would see its stand-ins replaced.
    (void)appFeatures();
    resetShellHooks();
    installParishSetupShellHooks();
    // The harness's account has no parish configuration in its database, so the guard
    // offers it the set-up wizard 1.5 s in: the real dialog would open over whatever a
    // case on a busy machine is still doing and take its keys.
    ParishGuard::setWizardPresenter(
        [this](ProviderContainer &, QWidget *) { return shellWizardOffered(&wizardOffers); });
    auto &h = shellHooks();
    h.showSpotlight = [this](QWidget *) { calls << QStringLiteral("spotlight"); };
    h.showAgentSheet = [this](QWidget *) { calls << QStringLiteral("agentSheet"); };
    h.showSupportContactDialog = [this](QWidget *) { calls << QStringLiteral("support"); };
    h.openNewIntentionForm = [this](QWidget *) { calls << QStringLiteral("intentionForm"); };
    store_ = std::make_shared<MemoryLocaleStore>();
    store_->value = options_.storedLanguage;
    auto user = options_.user;
    const bool loading = options_.startLoading;
    const TwoFactorState tf = options_.twoFactor;
    const auto parish = options_.parish;
    const Json metadata = options_.metadata;
    auto store = store_;
    std::vector<platform::state::Override> overrides{
        authNotifierProvider.overrideWith([this, user, loading] {
          auto n = std::make_shared<FakeAuthNotifier>(user, loading);
          auth_ = n.get();
          return n;
        }),
        is2FAEnabledProvider.overrideWith([tf] {
          return std::make_shared<StateController<TwoFactorState>>([tf](const platform::state::Ref &) { return tf; });
        }),
        currentParishProvider.overrideWithValue(parish),
        accountMetadataProvider.overrideWithValue(metadata),
        localeStoreProvider.overrideWithValue(store),
    };
    if (options_.health) overrides.push_back(appHealthProvider.overrideWithValue(*options_.health));
    for (auto &o : options_.overrides) overrides.push_back(std::move(o));
    options_.overrides.clear();
    // There is no back end here to ask: an account with the operators' role
    // stands for one that the back end confirmed in a session at aal2.
    if (user && user->role == QLatin1String("superadmin"))
      overrides.push_back(isSuperadminUserProvider.overrideWithValue(true));
    container_ = std::make_unique<ProviderContainer>(std::move(overrides));
    ProviderContainer::setGlobal(container_.get());
  }
  ~ShellHarness() {
    app_.reset();
    // The application installed its language; the next case, of this room or
    // another, starts without one, as a process does.
    AppLocalizations::install(nullptr);
    ProviderContainer::setGlobal(nullptr);
    resetShellHooks();
    ParishGuard::setWizardPresenter(nullptr);
  }

  SarvelApp &start(QSize size = QSize(1380, 920)) {
    app_ = std::make_unique<SarvelApp>(*container_);
    app_->resize(size);
    app_->show();
    app_->router().start();
    settle();
    return *app_;
  }
  // Runs what the last step set off. With drawOnceSettled the window's
  // painting is held until the shown page has its data and its entrance has
  // played, and the window is drawn once at the end: each frame of a loading
  // spinner or an entrance otherwise draws the whole page again (most of a
  // case's CPU), and how far a page got would depend on how fast those
  // frames were drawn.
  void settle() {
    const bool hold = options_.drawOnceSettled && app_ && app_->isVisible() && app_->updatesEnabled();
    if (hold) app_->setUpdatesEnabled(false);
    for (int i = 0; i < 5; ++i) {
      container_->drainDeferred();
      QCoreApplication::processEvents();
    }
    if (hold) {
      QElapsedTimer waited;
      waited.start();
      // Woken by the database's answers and the frames' timers, not polled;
      // the slow timer only bounds the wait.
      QTimer bound;
      bound.start(100);
      while (pageStillComing() && waited.elapsed() < kSettleLimitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        container_->drainDeferred();
      }
    }
    if (app_) app_->finishTransitions();
    if (hold) app_->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
  }
  platform::router::Router &router() { return app_->router(); }
  ProviderContainer &container() { return *container_; }
  FakeAuthNotifier &auth() {
    container_->read(authNotifierProvider);
    return *auth_;
  }
  MemoryLocaleStore &store() { return *store_; }
  template <typename T = QWidget>
  T *find(const QString &name) {
    return app_->findChild<T *>(name);
  }
  // Renders the application to build/shell_renders/<name>.png.
  QString render(const QString &name) {
    settle();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../shell_renders");
    QDir().mkpath(dir);
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    // Written whole, then renamed: copies of a case run side by side read no half-written file.
    saveWidgetRender(app_.get(), file);
    return file;
  }

  // A shown loading view, or an empty or loading column still fading in.
  bool pageStillComing() const {
    for (const QWidget *w : app_->findChildren<ZizovoruzLoadingView *>())
      if (w->isVisible()) return true;
    for (const EnteringColumn *c : app_->findChildren<EnteringColumn *>())
      if (c->isVisible() && c->entranceProgress() < 1.0) return true;
    return false;
  }

  QStringList calls;
  // Kept apart from `calls`: the offer comes on the guard's timer, at any point of a case.
  int wizardOffers = 0;

 private:
  ShellOptions options_;
  std::unique_ptr<ProviderContainer> container_;
  std::unique_ptr<SarvelApp> app_;
  std::shared_ptr<MemoryLocaleStore> store_;
  FakeAuthNotifier *auth_ = nullptr;
};

// Puts another builder in place of a registered page class for the test's
// lifetime; the registry is built once per process, so it is handed back after.
class ScopedPageStandIn {
 public:
  ScopedPageStandIn(const QString &pageClass, AppPageBuilder builder) {
    auto &features = const_cast<std::vector<FeatureRegistry::Contribution> &>(appFeatures().features());
    for (auto &f : features)
      for (auto &[name, b] : f.pages)
        if (name == pageClass && !slot_) {
          slot_ = &b;
          saved_ = std::exchange(b, std::move(builder));
        }
  }
  ~ScopedPageStandIn() {
    if (slot_) *slot_ = std::move(saved_);
  }
  bool installed() const { return slot_ != nullptr; }
  ScopedPageStandIn(const ScopedPageStandIn &) = delete;
  ScopedPageStandIn &operator=(const ScopedPageStandIn &) = delete;

  // The plain page the router shows for a class that has none.
  static AppPageBuilder placeholder(const QString &pageClass, const QString &routeName) {
    return [pageClass, routeName](platform::state::ProviderContainer &, const platform::router::RouteState &) -> QWidget * {
      return new PlaceholderPage(pageClass, routeName, QString());
    };
  }

 private:
  AppPageBuilder *slot_ = nullptr;
  AppPageBuilder saved_;
};

}  // namespace sarvel::test

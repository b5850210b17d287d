#include "app.h"
#include "core/utils/qt_catalogue.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QStackedLayout>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/theme/theme_providers.h"
#include "core/widgets/responsive.h"
#include "core/widgets/scroll_behavior.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/global_undo_redo_shortcuts.h"
#include "core/widgets/import_feedback.h"
#include "core/window/app_window.h"
#include "features/agent/presentation/providers/agent_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/security/presentation/providers/session_timeout_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

// Set once when the first-frame window show has been scheduled; never reset.
bool firstFrameShowScheduled = false;

bool paletteIsDark(const QPalette &p) { return p.color(QPalette::Window).lightness() < 128; }

// The platform's own palette, taken before the first theme replaces it.
const QPalette &systemPalette() {
  static const QPalette palette = QGuiApplication::palette();
  return palette;
}

// Keeps the sign-in and sign-out reactions alive; draws nothing.
class AuthInitHook : public QWidget {
 public:
  AuthInitHook(platform::state::ProviderContainer &container, QWidget *parent)
      : QWidget(parent), ref_(container, {}) {
    setObjectName(QStringLiteral("authInitHook"));
    setFixedSize(0, 0);
    ref_.watch(authChangeInitializerProvider);
  }

 private:
  platform::state::WidgetRef ref_;
};

}  // namespace

SarvelApp::SarvelApp(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { scheduleApply(); }) {
  setObjectName(QStringLiteral("sarvelApp"));
  setWindowTitle(QStringLiteral("Sarvel"));
  systemPalette_ = systemPalette();
  SarvelCrossPlatformScrollBehavior::install();

  ref_.watch(authChangeInitializerProvider);
  ref_.watch(sessionIdleMonitorProvider);  // automatic sign-out after inactivity
  router_ = ref_.watch(routerProvider);
  ref_.watch(themeNotifierProvider);
  ref_.watch(localeNotifierProvider);
  ref_.watch(fontScaleNotifierProvider);
  // The stored language is read a step after the first read; taken now, the
  // first pages are built in it once instead of in the system's and again.
  container_.drainDeferred();

  auto *stack = new QStackedLayout(this);
  stack->setStackingMode(QStackedLayout::StackAll);
  stack->setContentsMargins(0, 0, 0, 0);
  new AuthInitHook(container, this);
  // The undo bindings sit below the root's own shortcuts, around every page.
  stack->addWidget(new GlobalUndoRedoShortcuts(container, router_->view(), this));

  // Cmd and Ctrl: Qt maps Cmd to Ctrl on macOS, so both modifiers are bound.
  for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::META | Qt::Key_K)}) {
    auto *s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, &SarvelApp::onSpotlightShortcut);
  }
  for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_J), QKeySequence(Qt::META | Qt::Key_J)}) {
    auto *s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, &SarvelApp::onAssistantShortcut);
  }
  applyAppearance();
}

SarvelApp::~SarvelApp() {
  ref_.unwatchAll();
  // The router outlives this widget; its view and pages go with the window. Handed back as a
  // window of its own, every widget under it would be styled again only to be deleted.
  if (router_ && router_->view() && isAncestorOf(router_->view())) delete router_->view();
}

void SarvelApp::scheduleApply() {
  if (applyPending_) return;
  applyPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        applyPending_ = false;
        applyAppearance();
      },
      Qt::QueuedConnection);
}

void SarvelApp::applyAppearance() {
  const ThemeMode mode = container_.read(themeNotifierProvider);
  const bool dark = mode == ThemeMode::dark || (mode == ThemeMode::system && paletteIsDark(systemPalette_));
  const std::optional<QString> chosen = container_.read(localeNotifierProvider);
  container_.read(fontScaleNotifierProvider);  // watched; the text scale stays 1.0
  const QString language = resolveInterfaceLanguage(chosen, QLocale::system().uiLanguages());

  const bool themeChanged = !applied_ || dark != dark_;
  const bool languageChanged = !applied_ || language != language_;
  QPixmap before;
  if (applied_ && themeChanged && isVisible()) before = grab();
  if (languageChanged) {
    AppLocalizations::install(lookupAppLocalizations(language));
    QLocale::setDefault(QLocale(language));
    installQtCatalogue(language);
    language_ = language;
    // Pages take their texts when built: the open ones are built again in the new language.
    if (applied_ && router_) router_->rebuildPages();
  }
  if (themeChanged) {
    const AppTheme theme = dark ? darkTheme() : lightTheme();
    setCurrentTheme(theme);
    qApp->setPalette(paletteFor(theme));
    qApp->setStyleSheet(styleSheetFor(theme));
    qApp->setFont(appFont(theme.bodyMedium));
    dark_ = dark;
  }
  applied_ = true;
  if (themeChanged || languageChanged) container_.notifier(appliedAppearanceProvider).update([](const int &n) { return n + 1; });
  platform::system::printLine(QStringLiteral("[App] builder: router & themes ready"));
  if (!before.isNull()) crossFade(before);
  scheduleFirstFrameShow();
}

void SarvelApp::crossFade(const QPixmap &before) {
  // The old look fades out over the new one.
  if (!fadeOverlay_) {
    fadeOverlay_ = new QLabel(this);
    fadeOverlay_->setObjectName(QStringLiteral("themeCrossFade"));
    fadeOverlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  fadeOverlay_->setPixmap(before);
  fadeOverlay_->setGeometry(rect());
  fadeOverlay_->show();
  fadeOverlay_->raise();
  auto *effect = new QGraphicsOpacityEffect(fadeOverlay_);
  fadeOverlay_->setGraphicsEffect(effect);
  fadeStart_ = platform::system::timeSource().monotonicMs();
  fadeTimer_.startPeriodic(16, [this, effect] {
    const double t = double(platform::system::timeSource().monotonicMs() - fadeStart_) / shell_metrics::kThemeChangeMs;
    if (t >= 1.0 || !fadeOverlay_) {
      fadeTimer_.stop();
      if (fadeOverlay_) fadeOverlay_->hide();
      return;
    }
    effect->setOpacity(1.0 - t);
  });
}

void SarvelApp::finishTransitions() {
  fadeTimer_.stop();
  if (fadeOverlay_) fadeOverlay_->hide();
  if (router_) router_->finishTransitions();
}

void SarvelApp::scheduleFirstFrameShow() {
  if (firstFrameShowScheduled) return;
  firstFrameShowScheduled = true;
  QPointer<SarvelApp> self(this);
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (!self) return;
        if (auto *window = AppWindow::instance(); window && !window->isVisible()) window->showAndFocus();
      },
      Qt::QueuedConnection);
}

void SarvelApp::onSpotlightShortcut() {
  if (const auto &show = shellHooks().showSpotlight) show(this);
}

void SarvelApp::onAssistantShortcut() {
  if (isDesktop(this)) container_.notifier(agentProvider).toggleSheet();
  else if (const auto &show = shellHooks().showAgentSheet) show(this);
}

void SarvelApp::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (fadeOverlay_) fadeOverlay_->setGeometry(rect());
}

void runSarvelApp(platform::state::ProviderContainer &container, AppWindow &window) {
  installToolkitFeedback();
  auto *app = new SarvelApp(container);
  window.setWindowTitle(QStringLiteral("Sarvel"));
  window.setContent(app);
  app->router().start();
}

}  // namespace sarvel

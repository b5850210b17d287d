/*
 * Lays out the application shell around the navigator and rearranges it as the width, the theme,
 * the language or the agent state changes. On a narrow screen the side menu lives in a drawer and
 * the bottom bar shows; on a wider one the menu stands in the row, and from the desktop width an
 * open agent sheet is docked beside the content. Provider changes go through scheduleRefresh,
 * which rebuilds the bottom bar and calls relayout; resizing and showing call relayout directly.
 * The router's location arrives through setCurrentLocation and decides which bottom item is
 * marked.
 */
#include "features/home/presentation/scaffold_with_navigation.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/theme/theme_providers.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/layout/responsive.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "features/agent/presentation/providers/agent_provider.h"
#include "features/agent/presentation/widgets/agent_widgets.h"
#include "features/home/presentation/side_menu.h"
#include "features/data_sync/presentation/realtime_activator.h"
#include "features/data_sync/presentation/widgets/sync_overlay.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {
namespace shell_m = shell_metrics;

namespace {
// The scaffold registered last. QPointer turns null by itself when that widget is destroyed, so
// current() can return null but not a dangling pointer.
QPointer<ScaffoldWithNavigation> &scaffoldKey() {
  static QPointer<ScaffoldWithNavigation> key;
  return key;
}

// One item of the bottom bar. `pl` is both the Polish text and the translation key, looked up when
// the bar is built.
struct Destination {
  const char *id;
  const char *pl;
  AppIcon icon;
  const char *route;
};
// The order is shared with selectedBottomIndex: an item's position here is the number returned
// there.
const Destination kDestinations[] = {
    {"dashboard", QT_TRANSLATE_NOOP("ScaffoldWithNavigation", "Pulpit"), AppIcon::dashboard, "dashboard"},
    {"families", QT_TRANSLATE_NOOP("ScaffoldWithNavigation", "Rodziny"), AppIcon::familyRestroom, "families"},
    {"intentions", QT_TRANSLATE_NOOP("ScaffoldWithNavigation", "Intencje"), AppIcon::calendarMonth, "intentions"},
    {"printouts", QT_TRANSLATE_NOOP("ScaffoldWithNavigation", "Wydruki"), AppIcon::print, "printouts"},
    {"settings", QT_TRANSLATE_NOOP("ScaffoldWithNavigation", "Ustawienia"), AppIcon::settings, "settings"},
};

// The dimmed area beside an open drawer; a tap closes it.
class Barrier : public QWidget {
 public:
  Barrier(std::function<void()> onTap, QWidget *parent) : QWidget(parent), onTap_(std::move(onTap)) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("background: %1;").arg(cssColor(withOpacity(Qt::black, 0.3))));
  }

 protected:
  // Acts on release; the base handler is not called, so the tap is not passed on to the widgets
  // behind.
  void mouseReleaseEvent(QMouseEvent *) override {
    if (onTap_) onTap_();
  }

 private:
  std::function<void()> onTap_;
};
}  // namespace

ScaffoldWithNavigation *ScaffoldWithNavigation::current() { return scaffoldKey().data(); }

// Matches by prefix, so a page below a section keeps its item marked: "/families/12" gives 1. Any
// other location, the empty one included, gives 0, the dashboard.
int ScaffoldWithNavigation::selectedBottomIndex(const QString &location) {
  if (location.startsWith(QStringLiteral("/settings"))) return 4;
  if (location.startsWith(QStringLiteral("/printouts"))) return 3;
  if (location.startsWith(QStringLiteral("/intentions"))) return 2;
  if (location.startsWith(QStringLiteral("/families"))) return 1;
  return 0;
}

ScaffoldWithNavigation::ScaffoldWithNavigation(platform::state::ProviderContainer &container, QWidget *navigator,
                                               QWidget *parent)
    : ShellFrame(parent), container_(container), ref_(container, [this] { scheduleRefresh(); }), navigator_(navigator) {
  scaffoldKey() = this;
  setObjectName(QStringLiteral("scaffoldWithNavigation"));
  setProperty("role", QStringLiteral("scaffold"));
  setAttribute(Qt::WA_StyledBackground, true);
  // Needed for the setFocus call in showEvent to have a widget that accepts focus.
  setFocusPolicy(Qt::StrongFocus);

  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  body_ = new QWidget(this);
  row_ = new QHBoxLayout(body_);
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
  sideMenu_ = new SideMenu(container, body_);
  sideMenu_->setCloseDrawer([this] { closeDrawer(); });
  row_->addWidget(sideMenu_);
  // The guard keeps the signed-in services alive; inside it the overlay keeps
  // the initial synchronisation wait watched, around the content and the
  // invisible activator (realtime and the outbox-count trigger).
  auto *overlay = new SyncOverlay(container, navigator_);
  new RealtimeActivator(container, overlay);
  row_->addWidget(new ParishGuard(container, overlay, body_), 1);
  col->addWidget(body_, 1);

  bottomBar_ = new QWidget(this);
  bottomBar_->setObjectName(QStringLiteral("bottomNavigationBar"));
  bottomBar_->setProperty("role", QStringLiteral("bottomBar"));
  bottomBar_->setAttribute(Qt::WA_StyledBackground, true);
  bottomBar_->setFixedHeight(shell_m::kBottomBarHeight);
  // rebuildBottomBar casts this layout to QHBoxLayout without a check, so the type must stay the
  // same.
  new QHBoxLayout(bottomBar_);
  bottomBar_->layout()->setContentsMargins(0, 0, 0, 0);
  col->addWidget(bottomBar_);

  drawer_ = new QWidget(this);
  drawer_->setObjectName(QStringLiteral("navigationDrawer"));
  drawer_->hide();
  // Not kept in a field: relayout recognises the barrier as the drawer's direct child that is not
  // drawerPanel_.
  new Barrier([this] { closeDrawer(); }, drawer_);
  drawerPanel_ = new QWidget(drawer_);
  drawerPanel_->setObjectName(QStringLiteral("navigationDrawerPanel"));
  drawerPanel_->setProperty("role", QStringLiteral("scaffold"));
  drawerPanel_->setAttribute(Qt::WA_StyledBackground, true);
  auto *dl = new QVBoxLayout(drawerPanel_);
  dl->setContentsMargins(0, 0, 0, 0);

  menuButton_ = new QToolButton(this);
  menuButton_->setObjectName(QStringLiteral("shellMenuButton"));
  menuButton_->setProperty("role", QStringLiteral("menuButton"));
  menuButton_->setAccessibleName(QStringLiteral("Menu"));
  menuButton_->setCursor(Qt::PointingHandCursor);
  const int buttonSize = shell_m::kMenuButtonIcon + 2 * shell_m::kMenuButtonPad;
  menuButton_->setFixedSize(buttonSize, buttonSize);
  menuButton_->setIconSize(QSize(shell_m::kMenuButtonIcon, shell_m::kMenuButtonIcon));
  auto *shadow = new QGraphicsDropShadowEffect(menuButton_);
  shadow->setBlurRadius(6);
  shadow->setOffset(0, 2);
  // A theme without a valid shadow colour falls back to black.
  shadow->setColor(withOpacity(currentTheme().scheme.shadow.isValid() ? currentTheme().scheme.shadow : Qt::black,
                               shell_m::kMenuButtonShadow));
  menuButton_->setGraphicsEffect(shadow);
  connect(menuButton_, &QToolButton::clicked, this, [this] {
    if (current()) current()->openDrawer();
  });

  fab_ = new FloatingAIFab(this);
  connect(fab_, &QPushButton::clicked, this, &ScaffoldWithNavigation::onFab);

  // The values are read elsewhere; watching only makes a change call scheduleRefresh. The agent
  // state decides the docked panel, the locale the item texts, and the appearance the icon
  // colours.
  ref_.watch(agentProvider);
  ref_.watch(localeNotifierProvider);
  ref_.watch(appliedAppearanceProvider);
  rebuildBottomBar();
  relayout();
}

// The watch callback captures `this`, so the subscriptions end before the members and child
// widgets are torn down.
ScaffoldWithNavigation::~ScaffoldWithNavigation() {
  ref_.unwatchAll();
}

// Joins a burst of changes into one refresh: if the locale and the appearance change before the
// event loop runs, the second call returns at once. With `this` as the context, a queued call is
// dropped when the scaffold is destroyed first.
void ScaffoldWithNavigation::scheduleRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the work, so a change raised during the rebuild queues another refresh
        // instead of being lost.
        refreshPending_ = false;
        rebuildBottomBar();
        relayout();
      },
      Qt::QueuedConnection);
}

// Keeps the location because a later bar rebuild needs it to mark the item again. It also makes
// this scaffold the current one, in case another was constructed since.
void ScaffoldWithNavigation::setCurrentLocation(const QString &location) {
  location_ = location;
  scaffoldKey() = this;
  sideMenu_->setCurrentLocation(location);
  updateBottomSelection();
}

bool ScaffoldWithNavigation::isDrawerOpen() const { return drawer_->isVisible(); }

// Does nothing on a wide screen, where the side menu sits in the row and the drawer panel is
// empty. The drawer is raised to cover the content and the menu button.
void ScaffoldWithNavigation::openDrawer() {
  if (!narrow_) return;
  drawer_->setGeometry(rect());
  drawer_->show();
  drawer_->raise();
  fab_->hide();
}

void ScaffoldWithNavigation::closeDrawer() {
  if (!drawer_->isVisible()) return;
  drawer_->hide();
  // The floating button comes back only if no docked agent panel takes its place.
  fab_->setVisible(!agentPanel_);
}

// Buttons are made anew so that their texts follow the language. takeAt gives up the layout item
// but not its widget, so the two are freed separately; the old buttons go later, from the event
// loop.
void ScaffoldWithNavigation::rebuildBottomBar() {
  auto *layout = static_cast<QHBoxLayout *>(bottomBar_->layout());
  while (QLayoutItem *it = layout->takeAt(0)) {
    if (it->widget()) it->widget()->deleteLater();
    delete it;
  }
  // The bound equals the number of entries in kDestinations and must change with it.
  for (int i = 0; i < 5; ++i) {
    const Destination &d = kDestinations[i];
    auto *b = new QToolButton(bottomBar_);
    b->setObjectName(QStringLiteral("bottom_nav_") + QString::fromLatin1(d.id));
    b->setProperty("role", QStringLiteral("bottomItem"));
    // updateBottomSelection reads this back to find the button's icon and to compare it with the
    // selected item.
    b->setProperty("index", i);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setText(QCoreApplication::translate("ScaffoldWithNavigation", d.pl));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setCursor(Qt::PointingHandCursor);
    const QString route = QString::fromLatin1(d.route);
    auto *container = &container_;
    connect(b, &QToolButton::clicked, this, [container, route] { container->read(routerProvider)->goNamed(route); });
    layout->addWidget(b, 1);
  }
  updateBottomSelection();
}

void ScaffoldWithNavigation::updateBottomSelection() {
  const int selected = selectedBottomIndex(location_);
  const AppTheme &t = currentTheme();
  // Buttons awaiting deletion are still children here and get restyled too, which works because
  // they keep their index.
  for (QToolButton *b : bottomBar_->findChildren<QToolButton *>()) {
    const int i = b->property("index").toInt();
    const bool on = i == selected;
    b->setProperty("selected", on);
    b->setIcon(QIcon(iconPixmap(kDestinations[i].icon, int(tokens().sizeMd),
                                on ? t.scheme.primary : withOpacity(t.scheme.onSurface, 0.7), devicePixelRatioF())));
    // Qt does not re-evaluate style sheet rules when a dynamic property changes; without this pair
    // the "selected" look would stay as it was.
    b->style()->unpolish(b);
    b->style()->polish(b);
  }
}

// Applies the whole layout for the current width and may be called repeatedly: the menu moves only
// if its parent is wrong, and the agent panel is made or removed only when its state differs.
// Widths from kMobileBelow up to kDesktopFrom get the menu in the row but no docked panel.
void ScaffoldWithNavigation::relayout() {
  const double w = screenWidth(this);
  const bool narrow = w < shell_m::kMobileBelow;
  const bool docked = w >= shell_m::kDesktopFrom;
  const bool open = container_.read(agentProvider).isOpen;
  const AppTheme &t = currentTheme();
  narrow_ = narrow;
  sideMenu_->setNarrow(narrow);
  if (narrow) {
    if (sideMenu_->parentWidget() != drawerPanel_) {
      row_->removeWidget(sideMenu_);
      sideMenu_->setParent(drawerPanel_);
      drawerPanel_->layout()->addWidget(sideMenu_);
    }
    // Lifts the fixed width set by the wide layout, so the menu can fill the drawer panel.
    sideMenu_->setMinimumWidth(0);
    sideMenu_->setMaximumWidth(QWIDGETSIZE_MAX);
    // setParent hides a widget, so it must be shown again after the move; the same holds in the
    // other branch.
    sideMenu_->show();
  } else {
    // Closed before the menu leaves it, otherwise an empty drawer would keep covering the content.
    closeDrawer();
    if (sideMenu_->parentWidget() != body_) {
      drawerPanel_->layout()->removeWidget(sideMenu_);
      sideMenu_->setParent(body_);
      // Position 0 keeps the menu to the left of the content.
      row_->insertWidget(0, sideMenu_);
    }
    sideMenu_->setFixedWidth(shell_m::kSideMenuWidth);
    sideMenu_->show();
  }
  bottomBar_->setVisible(narrow);
  menuButton_->setVisible(narrow);
  menuButton_->setIcon(QIcon(iconPixmap(AppIcon::menu, shell_m::kMenuButtonIcon, t.scheme.primary, devicePixelRatioF())));

  const bool showDocked = docked && open;
  if (showDocked && !agentPanel_) {
    auto *container = &container_;
    auto close = [container] { container->notifier(agentProvider).closeSheet(); };
    const auto &make = shellHooks().makeDockedAgentSheet;
    // A hook, when set, supplies the panel; otherwise the built-in sheet is used. Both get the
    // same `close`, which only changes the agent state; the panel itself goes in the refresh that
    // follows.
    agentPanel_ = make ? make(body_, close) : new AgentSheet(true, close, body_);
    agentPanel_->setFixedWidth(shell_m::kAgentPanelWidth);
    row_->addWidget(agentPanel_);
  } else if (!showDocked && agentPanel_) {
    row_->removeWidget(agentPanel_);
    agentPanel_->deleteLater();
    // Cleared at once, so reopening before the deferred deletion makes a new panel instead of
    // reusing the dying one.
    agentPanel_ = nullptr;
  }
  fab_->setVisible(!showDocked && !drawer_->isVisible());

  // Overlays.
  menuButton_->move(shell_m::kMenuButtonLeft, shell_m::kMenuButtonTop);
  menuButton_->raise();
  const int fabMargin = int(tokens().space16);
  const int bottom = narrow ? shell_m::kBottomBarHeight : 0;
  // Bottom right corner, above the bottom bar when it shows. With a width of 400, a button 56 wide
  // and a margin of 16, x is 400 - 56 - 16 = 328.
  fab_->move(width() - fab_->width() - fabMargin, height() - bottom - fab_->height() - fabMargin);
  fab_->raise();
  drawer_->setGeometry(rect());
  for (QWidget *c : drawer_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
    // The panel takes a share of the width from the left edge; the barrier fills the whole drawer
    // beneath it.
    if (c == drawerPanel_) c->setGeometry(0, 0, int(w * shell_m::kDrawerWidthFactor), height());
    else c->setGeometry(drawer_->rect());
  }
  drawerPanel_->raise();
  // Comes last because the menu button and the floating button were raised above; an open drawer
  // must cover both.
  if (drawer_->isVisible()) drawer_->raise();
}

// On a desktop this only flips the agent state, and the watch on it leads to relayout, which docks
// or removes the panel. Elsewhere the hook shows the sheet, and without a hook the tap does
// nothing.
void ScaffoldWithNavigation::onFab() {
  if (isDesktop(this)) {
    container_.notifier(agentProvider).toggleSheet();
  } else if (const auto &show = shellHooks().showAgentSheet) {
    show(this);
  }
}

void ScaffoldWithNavigation::resizeEvent(QResizeEvent *event) {
  ShellFrame::resizeEvent(event);
  // The overlays are placed by hand from width() and height(), outside any layout, so each resize
  // must place them again.
  relayout();
}

void ScaffoldWithNavigation::showEvent(QShowEvent *event) {
  ShellFrame::showEvent(event);
  // Takes the focus only the first time, so showing the shell again leaves it where the user had
  // it.
  if (firstShow_) {
    firstShow_ = false;
    setFocus(Qt::OtherFocusReason);
  }
  relayout();
}

}  // namespace sarvel

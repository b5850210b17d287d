/*
 * Chooses one view for the whole page from the user's role, the state of the warm-up and the
 * width, and rebuilds that view when the choice or the parish name changes. Provider changes and
 * resizes both lead to refresh(), which asks wantedKey() for a key and calls show() if a new view
 * is due. The key in force is remembered, since it also decides what stays on screen during a
 * reload. Views are built in one pass with fixed texts, while the figures inside them follow their
 * own providers.
 */
#include "features/dashboard_home/presentation/pages/dashboard_home_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/composition/feature_registry.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/pages/placeholder_page.h"
#include "core/widgets/layout/responsive.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "features/dashboard_home/presentation/widgets/app_health_status_dialog.h"
#include "features/dashboard_home/presentation/widgets/dashboard_sections.h"
#include "features/dashboard_home/presentation/widgets/dashboard_ui.h"
#include "features/data_sync/presentation/realtime_activator.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

using platform::state::ProviderContainer;

// No value means that there is no parish, which differs from a parish whose name is empty;
// greeting() relies on that difference.
const platform::state::Provider<std::optional<QString>> dashboardParishNameProvider(
    "dashboardParishNameProvider", [](const platform::state::Ref &ref) -> std::optional<QString> {
      const auto parish = ref.watch(currentParishProvider);
      if (!parish) return std::nullopt;
      return parish->name;
    });

namespace {

constexpr int kHubGap = 8;
constexpr int kSectionGap = 14;
// Compared with the width of the lower section itself, which is smaller than the window by the
// margins around it.
constexpr int kWideLowerSection = 980;

// Plain text format keeps markup characters in a parish name or an error message as typed. The
// transparent background lets the gradient or card behind the label show through.
QLabel *pageText(const QString &text, double size, int weight, const QColor &color) {
  auto *l = new QLabel(text);
  l->setTextFormat(Qt::PlainText);
  l->setFont(appFont(size, weight));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

// The header dates and the year in the statistics title come from this one clock, converted to
// local time so that the day changes at local midnight.
QDateTime dashboardLocalNow() { return platform::system::nowUtc().toLocalTime(); }

QString headerLine(const std::optional<QString> &name) {
  return dashboard::placeLabel(name) + QStringLiteral(" • ") + dashboard::formatHeaderDate(dashboardLocalNow(), QLocale());
}

// The style is tied to the object name because QLabel is itself a QFrame: a bare QFrame rule would
// draw the border and gradient around the labels inside as well. The radius is cut to whole
// pixels.
QWidget *heroPanel(QWidget *content, double radius) {
  auto *panel = new QFrame;
  panel->setObjectName(QStringLiteral("dashboardHero"));
  const QColor p = currentTheme().scheme.primary;
  panel->setStyleSheet(QStringLiteral("QFrame#dashboardHero { border-radius: %1px; border: 1px solid %2;"
                                      " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %3, stop:1 %4); }")
                           .arg(QString::number(int(radius)), cssColor(withOpacity(p, 0.12)), cssColor(withOpacity(p, 0.10)),
                                cssColor(withOpacity(p, 0.02))));
  auto *l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(content);
  return panel;
}

// The quick action card of the desktop hub.
QWidget *actionCard(const UiIcon &icon, const QString &title, const QString &subtitle, std::function<void()> tap,
                    const QString &name) {
  const ColorScheme &s = currentTheme().scheme;
  DashboardHoverTile::Look look;
  look.restFill = withOpacity(s.surface, 0.9);
  look.hoverFill = withOpacity(s.primary, 0.06);
  look.restBorder = withOpacity(s.outline, 0.25);
  look.hoverBorder = dashboard::gold();
  // The tile takes over the action, so tap is empty after this line.
  auto *card = new DashboardHoverTile(look, std::move(tap));
  card->setObjectName(name);
  auto *row = new QHBoxLayout(card);
  row->setContentsMargins(12, 6, 12, 6);
  row->setSpacing(10);
  auto *badge = new QLabel;
  badge->setFixedSize(40, 40);
  badge->setAlignment(Qt::AlignCenter);
  badge->setPixmap(icon.pixmap(20, dashboard::gold(), 2.0));
  badge->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 10px;")
                           .arg(cssColor(withOpacity(s.primary, 0.10)), cssColor(withOpacity(dashboard::gold(), 0.55))));
  row->addWidget(badge);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  // Two lines each: the longer French and Italian titles wrap before they are cut with an ellipsis.
  auto *t = new ElidedLabel(title, 2);
  t->setObjectName(QStringLiteral("actionTitle"));
  t->setFont(appFont(13, 700));
  t->setTextColour(brandInk());
  // An explicit minimum replaces the one the layout would derive from the text, so a narrow grid
  // cell can shrink the card and the title is shortened instead of forcing the width.
  t->setMinimumWidth(10);
  auto *sub = new ElidedLabel(subtitle, 2);
  sub->setObjectName(QStringLiteral("actionSubtitle"));
  sub->setFont(appFont(11, 500));
  sub->setTextColour(s.onSurfaceVariant);
  sub->setMinimumWidth(10);
  // Equal stretches above and below keep the two texts centred upright, whether they take two
  // lines or four.
  texts->addStretch(1);
  texts->addWidget(t);
  texts->addWidget(sub);
  texts->addStretch(1);
  row->addLayout(texts, 1);
  auto *arrow = new QLabel;
  arrow->setPixmap(UiIcon(WidgetIcon::chevronRight).pixmap(16, s.onSurfaceVariant, 2.0));
  row->addWidget(arrow);
  // Both captured widgets are children of this card, so they last as long as it does. The colours
  // are fetched again at each hover change rather than taken from the reference above, so they
  // follow the theme in force at that moment.
  card->onHoverChanged([t, arrow](bool hovered) {
    t->setTextColour(hovered ? dashboard::gold() : brandInk());
    arrow->setPixmap(UiIcon(WidgetIcon::chevronRight)
                         .pixmap(16, hovered ? dashboard::gold() : currentTheme().scheme.onSurfaceVariant, 2.0));
  });
  // The tooltips carry the full texts, which the card may show shortened.
  t->setToolTip(title);
  sub->setToolTip(subtitle);
  return card;
}

// The two-by-two arrangement of the lower section from 980 pixels, one column below.
class LowerSection : public QWidget {
 public:
  // The order of the arguments is the layout: the first two form the upper row when wide, the last
  // two the lower one, and narrow they run from top to bottom. The section starts narrow and
  // widens at the first resize that allows it.
  LowerSection(QWidget *chart, QWidget *upcoming, QWidget *health, QWidget *recent)
      : cells_{chart, upcoming, health, recent} {
    setObjectName(QStringLiteral("dashboardLowerSection"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(kSectionGap);
    arrange(false);
  }
  bool wide() const { return wide_; }
  // Wide, each row enters as one; narrow, each section on its own. The
  // timing follows the arrangement in force at each frame.
  void playEntrance() {
    using dashboard::EntranceMotion;
    // The motion is passed as a function, not as a value, because the arrangement can still change
    // after the entrance has been set up. The captured index picks the timing of that cell.
    for (int i = 0; i < 4; ++i)
      dashboard::enter(cells_[size_t(i)], [this, i] {
        // Cells 0 and 1 share a delay of 150 and cells 2 and 3 one of 200, so the two halves of a
        // row move together.
        if (wide_) return i < 2 ? EntranceMotion{500, 150, 0.02, 450} : EntranceMotion{550, 200, 0.02, 450};
        // One column: the delays grow from 150 to 250, so the sections follow one another down the
        // page.
        static constexpr int fades[] = {500, 500, 500, 550};
        static constexpr int delays[] = {150, 180, 200, 250};
        return EntranceMotion{fades[i], delays[i]};
      });
  }

 protected:
  // The grid is rebuilt only when the limit is crossed: from 979 to 980 it becomes wide, from 980
  // to 1200 nothing is rearranged.
  void resizeEvent(QResizeEvent *event) override {
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= kWideLowerSection;
    if (wide != wide_) arrange(wide);
  }

 private:
  // Works for the first call and for later switches. The cells are taken out of the grid first, as
  // adding a widget again would not clear its old place; removal leaves the widgets themselves
  // alive. In the first call there is nothing to remove.
  void arrange(bool wide) {
    wide_ = wide;
    for (QWidget *w : cells_) grid_->removeWidget(w);
    for (int i = 0; i < 4; ++i) {
      QWidget *w = cells_[size_t(i)];
      if (wide) {
        // A fixed height sets both the minimum and the maximum, so cells side by side end level.
        w->setFixedHeight(i < 2 ? 315 : 410);
        // Index 2, for example, lands in row 1, column 0.
        grid_->addWidget(w, i / 2, i % 2);
      } else {
        // Both limits left by the fixed height of the wide arrangement are undone; with one of
        // them kept, a section could not take its natural height.
        w->setMinimumHeight(0);
        w->setMaximumHeight(QWIDGETSIZE_MAX);
        // Spans both columns, because their equal stretch stays in force and a single column would
        // give the section half the width.
        grid_->addWidget(w, i, 0, 1, 2);
      }
    }
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
  }
  // Plain pointers without ownership: the grid makes the cells children of this widget, and Qt
  // deletes them with it.
  std::array<QWidget *, 4> cells_;
  QGridLayout *grid_ = nullptr;
  bool wide_ = true;
};

// The content is resized to the width of the viewport and there is no horizontal bar, so whatever
// is wider than the page would be cut off. That is why many labels in the views get a very small
// minimum width. The scroll area owns the content.
QScrollArea *scrollOf(QWidget *content) {
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("dashboardScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The second selector reaches the content widget inside the viewport, so that the background of
  // the page shows behind the sections.
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"));
  scroll->setWidget(content);
  return scroll;
}

}  // namespace

namespace {
bool &realtimeActivatorEnabled() {
  static bool enabled = true;
  return enabled;
}
}  // namespace

// One switch for all pages. It is read while a dashboard view is being built, so a change takes
// effect with the next view and leaves the present one as it is.
void DashboardHomePage::setRealtimeActivatorEnabled(bool enabled) { realtimeActivatorEnabled() = enabled; }

// Depends on whether there is a parish, not on its name: a parish with an empty name still gets
// the parish priest's greeting, and no parish gives the administrator's.
QString DashboardHomePage::greeting(const std::optional<QString> &parishName) {
  if (parishName)
    return QCoreApplication::translate("DashboardHomePage", "Szczęść Boże, Księże Proboszczu!");
  return QCoreApplication::translate("DashboardHomePage", "Szczęść Boże, Administratorze!");
}

// ref_ calls refresh() when a watched provider changes, but nothing is watched until refresh() has
// run once, hence the call at the end. The layout must exist by then, because show() puts the view
// into it.
DashboardHomePage::DashboardHomePage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("DashboardHomePage"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, currentTheme().scheme.surface);
  setPalette(pal);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  refresh();
}

// Decides which view is due and has side effects: it watches the providers it depends on and
// stores the new parish name. The caller must use changedName at once, as a second call would
// compare the name with itself and report no change.
QString DashboardHomePage::wantedKey(bool &changedName) {
  changedName = false;
  // The role comes first: for a parishioner neither the parish name nor the warm-up is consulted,
  // and changedName stays false.
  if (ref_.watch(isParishionerUserProvider)) return QStringLiteral("portal");
  const auto name = ref_.watch(dashboardParishNameProvider);
  // The comparison has to precede the assignment below, or a new name would go unnoticed.
  changedName = name != parishName_;
  parishName_ = name;
  const auto init = ref_.watch(dashboardInitProvider);
  const bool mobile = isMobile(this);
  // A refreshed warm-up keeps the view of its last result until the next one.
  if (init.hasValue() && !init.hasError()) return mobile ? QStringLiteral("mobile") : QStringLiteral("desktop");
  // An error counts once loading has stopped. While a retry is running, the choice falls through
  // to the view already on screen.
  if (init.hasError() && !init.isLoading()) return QStringLiteral("error");
  // Still loading, with an earlier view present. After a retry the key "error" is returned again,
  // so the message stays until the outcome is known. From "desktop" or "mobile" the width is
  // applied afresh, so a resize during the reload still switches the layout. With no such view the
  // loading card follows.
  if (viewKey_ == QLatin1String("error") || viewKey_ == QLatin1String("desktop") || viewKey_ == QLatin1String("mobile")) {
    if (viewKey_ != QLatin1String("error")) return mobile ? QStringLiteral("mobile") : QStringLiteral("desktop");
    return viewKey_;
  }
  return QStringLiteral("loading");
}

// The flag turns away a nested call, which could otherwise replace current_ while show() is still
// building it. It has to be cleared at the end, or no later change would reach the page.
void DashboardHomePage::refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  bool changedName = false;
  const QString key = wantedKey(changedName);
  // The greeting and the place line are fixed when a view is built. A new parish name therefore
  // rebuilds the view even if the key is the same, as when "desktop" stays "desktop".
  if (key != viewKey_ || (changedName && key != QLatin1String("portal"))) show(key);
  refreshing_ = false;
}

// Just the two dashboard layouts depend on the width, so other views ignore a resize. Between
// them, refresh() runs only when the width calls for the layout that is not showing.
void DashboardHomePage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (viewKey_ == QLatin1String("desktop") || viewKey_ == QLatin1String("mobile")) {
    const bool mobile = isMobile(this);
    if (mobile != (viewKey_ == QLatin1String("mobile"))) refresh();
  }
}

// Swaps the view. The old one is deleted later rather than at once, because the change can start
// from a widget inside it, such as the retry button, whose handler must be able to finish. Until
// then both views exist, but the old one is hidden and out of the layout.
void DashboardHomePage::show(const QString &key) {
  if (current_) {
    layout_->removeWidget(current_);
    current_->hide();
    current_->deleteLater();
    current_ = nullptr;
  }
  viewKey_ = key;
  if (key == QLatin1String("portal")) {
    // The page is found by its registered name, which spares a dependency on the feature that
    // provides it. If none is registered, a placeholder takes its place, so current_ is set in
    // either case.
    if (const AppPageBuilder b = appFeatures().page(QStringLiteral("ParishionerDashboardPage")))
      current_ = b(container_, platform::router::RouteState{});
    else
      current_ = new PlaceholderPage(QStringLiteral("ParishionerDashboardPage"), QStringLiteral("dashboard"), QString());
  } else if (key == QLatin1String("loading")) {
    current_ = loadingView();
  } else if (key == QLatin1String("error")) {
    // A plain read is enough here, since wantedKey() already watches this provider.
    current_ = errorView(container_.read(dashboardInitProvider).errorText());
  } else {
    current_ = dashboardView(key == QLatin1String("mobile"));
  }
  layout_->addWidget(current_);
}

QWidget *DashboardHomePage::loadingView() {
  auto *view = new QWidget;
  view->setObjectName(QStringLiteral("dashboardLoading"));
  auto *outer = new QVBoxLayout(view);
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setSpacing(12);
  // Centred upright only: the wrapped line below takes the card's width and the height that width needs.
  column->setAlignment(Qt::AlignVCenter);
  column->addWidget(new DashboardLoadingSpinner, 0, Qt::AlignHCenter);
  column->addWidget(pageText(QCoreApplication::translate("DashboardHomePage", "Wczytywanie pulpitu..."),
                             16, 700, brandInk()),
                    0, Qt::AlignHCenter);
  QLabel *sub = pageText(QCoreApplication::translate("DashboardHomePage", "Przygotowujemy statystyki i intencje parafialne"),
                         12.5, 500, currentTheme().scheme.onSurfaceVariant);
  sub->setAlignment(Qt::AlignCenter);
  sub->setWordWrap(true);
  // The card around it does not pass on the height a width needs: room for the lines of its narrowest width.
  sub->setMinimumHeight(sub->heightForWidth(240));
  column->addWidget(sub);
  auto *glass = new GlassContainer(content, 20, 0, 0.9, QMargins(24, 24, 24, 24), QMargins());
  glass->setMaximumWidth(380);
  // The stretches above and below hold the card in the middle of the page at any height.
  outer->addStretch(1);
  outer->addWidget(glass, 0, Qt::AlignHCenter);
  outer->addStretch(1);
  return view;
}

// The error is inserted into a plain text label, so tags in it are displayed and not interpreted.
QWidget *DashboardHomePage::errorView(const QString &error) {
  auto *view = new QWidget;
  view->setObjectName(QStringLiteral("dashboardError"));
  auto *column = new QVBoxLayout(view);
  column->setAlignment(Qt::AlignCenter);
  auto *icon = new QLabel;
  icon->setPixmap(UiIcon(WidgetIcon::errorOutline).pixmap(40, QColor::fromRgba(0xFFEF4444), 2.0));
  column->addWidget(icon, 0, Qt::AlignHCenter);
  QLabel *message = pageText(QCoreApplication::translate("DashboardHomePage", "Błąd ładowania pulpitu: %1").arg(error),
                             13, 500, brandInk());
  message->setObjectName(QStringLiteral("dashboardErrorText"));
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignCenter);
  column->addWidget(message);
  auto *retry = new QPushButton(QCoreApplication::translate("DashboardHomePage", "Spróbuj ponownie"));
  retry->setObjectName(QStringLiteral("dashboardRetry"));
  retry->setProperty("role", QStringLiteral("filled"));
  ProviderContainer *c = &container_;
  // Invalidating makes the warm-up run again. This view stays in place meanwhile, because
  // wantedKey() keeps the error key while the new attempt loads.
  connect(retry, &QPushButton::clicked, this, [c] { c->invalidate(dashboardInitProvider); });
  column->addWidget(retry, 0, Qt::AlignHCenter);
  return view;
}

// Builds the complete dashboard for one layout and returns it without a parent; show() adds it to
// the page. The desktop branch returns early and the rest of the method is the mobile layout.
// Nothing is reused when the layout changes: the other view is built from scratch.
QWidget *DashboardHomePage::dashboardView(bool mobile) {
  auto *view = new QWidget;
  view->setObjectName(mobile ? QStringLiteral("mobileDashboard") : QStringLiteral("desktopDashboard"));
  // The grid has a single cell in which layers lie on top of one another, the later ones above.
  auto *stack = new QGridLayout(view);
  stack->setContentsMargins(0, 0, 0, 0);
  // Draws nothing; keeps the realtime subscriptions while the dashboard shows.
  if (realtimeActivatorEnabled()) {
    auto *activator = new RealtimeActivator(container_);
    // Without a size it takes no room and catches no clicks. As a child of the view it goes when
    // the view is replaced.
    activator->setFixedSize(0, 0);
    stack->addWidget(activator, 0, 0, Qt::AlignTop | Qt::AlignLeft);
  }
  ProviderContainer *c = &container_;
  // Turns null when the view is deleted. The actions below test it first, so one that runs late
  // opens nothing over a view that no longer exists.
  QPointer<QWidget> ctx(view);
  const std::optional<QString> name = parishName_;
  auto newIntention = [c, ctx] {
    if (ctx) openNewIntentionForm(ctx, *c);
  };
  auto newAct = [c, ctx] {
    if (ctx) showAddSacramentModal(ctx, *c);
  };
  // The hook is looked up at the tap, so one installed after this view was built still works, and
  // an empty one makes the tap do nothing.
  auto spotlight = [ctx] {
    if (ctx && shellHooks().showSpotlight) shellHooks().showSpotlight(ctx);
  };
  auto scans = [ctx] {
    if (ctx && shellHooks().showUploadedScansArchive) shellHooks().showUploadedScansArchive(ctx);
  };
  // Makes a tap action from a route name. The action keeps the bare character pointer and converts
  // it when tapped, so the argument must outlive the view; the callers pass string literals.
  auto go = [c](const char *route) { return [c, route] { dashboard::goNamed(*c, QString::fromLatin1(route)); }; };
  const ColorScheme &s = currentTheme().scheme;

  if (!mobile) {
    auto *content = new QWidget;
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget;
    // On wider windows the column stops growing at this width, and Qt centres it in the space of
    // its layout.
    inner->setMaximumWidth(1480);
    centre->addWidget(inner);
    auto *list = new QVBoxLayout(inner);
    list->setContentsMargins(14, 14, 14, 14);
    list->setSpacing(kSectionGap);

    // Hero header.
    auto *heroContent = new QWidget;
    auto *heroRow = new QHBoxLayout(heroContent);
    heroRow->setContentsMargins(22, 18, 22, 18);
    heroRow->setSpacing(14);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Two lines on a narrower screen: the Italian greeting is longer than the room the search and the button leave.
    auto *greet = new ElidedLabel(greeting(name), 2);
    greet->setFont(appFont(24, 800));
    greet->setTextColour(brandInk());
    greet->setObjectName(QStringLiteral("dashboardGreeting"));
    greet->setMinimumWidth(20);
    texts->addWidget(greet);
    // Two lines as well: a long parish name and a long weekday and month ("domenica, 20 dicembre") do not fit on one.
    auto *place = new ElidedLabel(headerLine(name), 2);
    place->setFont(appFont(13, 500));
    place->setTextColour(s.onSurfaceVariant);
    place->setObjectName(QStringLiteral("dashboardPlaceLine"));
    place->setMinimumWidth(20);
    texts->addWidget(place);
    // The stretch gives the texts whatever width the search bar and the button leave over.
    heroRow->addLayout(texts, 1);
    DashboardHoverTile::Look searchLook;
    searchLook.radius = 12;
    searchLook.restFill = withOpacity(s.surface, 0.7);
    searchLook.hoverFill = withOpacity(s.surface, 0.95);
    searchLook.restBorder = withOpacity(s.outline, 0.3);
    searchLook.hoverBorder = s.primary;
    searchLook.hoverBorderWidth = 1;
    searchLook.durationMs = 180;
    auto *search = new DashboardHoverTile(searchLook, spotlight);
    search->setObjectName(QStringLiteral("dashboardSearchBar"));
    search->setFixedSize(280, 38);
    auto *searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(12, 0, 10, 0);
    auto *searchIcon = new QLabel;
    searchIcon->setPixmap(UiIcon(WidgetIcon::search).pixmap(16, s.onSurfaceVariant, 2.0));
    searchRow->addWidget(searchIcon);
    auto *searchText = new ElidedLabel(QCoreApplication::translate("DashboardHomePage", "Szukaj w parafii..."),
                                       1);
    searchText->setFont(appFont(12.5, 500));
    searchText->setTextColour(s.onSurfaceVariant);
    searchText->setMinimumWidth(10);
    searchText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // one line, centred in the bar
    searchRow->setSpacing(6);
    searchRow->addWidget(searchText, 1);
    QLabel *hint = pageText(QStringLiteral("⌘K"), 10.5, 700, s.onSurfaceVariant);
    // A style sheet replaces the one set by pageText(), so the text colour has to be given again
    // beside the new background.
    hint->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 5px; padding: 1px 5px;")
                            .arg(cssColor(s.onSurfaceVariant), cssColor(withOpacity(s.outline, 0.15))));
    searchRow->addWidget(hint);
    // The scheme is fetched at the time of the hover; the reference s belongs to the building of
    // the view and is not captured.
    search->onHoverChanged([searchIcon](bool hovered) {
      const ColorScheme &sc = currentTheme().scheme;
      searchIcon->setPixmap(UiIcon(WidgetIcon::search).pixmap(16, hovered ? sc.primary : sc.onSurfaceVariant, 2.0));
    });
    heroRow->addWidget(search);
    auto *intentionButton =
        new QPushButton(QStringLiteral("+  ") + QCoreApplication::translate("DashboardHomePage", "Nowa intencja"));
    intentionButton->setObjectName(QStringLiteral("dashboardNewIntention"));
    intentionButton->setProperty("role", QStringLiteral("filled"));
    intentionButton->setCursor(Qt::PointingHandCursor);
    intentionButton->setMinimumHeight(38);
    // With the view as context the connection ends when the view is deleted.
    connect(intentionButton, &QPushButton::clicked, view, newIntention);
    heroRow->addWidget(intentionButton);
    QWidget *hero = heroPanel(heroContent, 22);
    list->addWidget(hero);

    // Quick actions hub.
    auto *hubContent = new QWidget;
    auto *hubColumn = new QVBoxLayout(hubContent);
    hubColumn->setContentsMargins(0, 0, 0, 0);
    hubColumn->setSpacing(10);
    hubColumn->addWidget(pageText(QCoreApplication::translate("DashboardHomePage", "Szybkie akcje"), 15, 700, brandInk()));
    // The hub's cards as data, made into widgets by one loop.
    enum class HubTap { newIntention, newAct, route, scans, health };
    // One card as constant data. The route is null unless the tap is HubTap::route, and title and
    // subtitle hold the source texts, not translations.
    struct HubCard {
      UiIcon icon;
      HubTap tap;
      const char *route;
      const char *title;
      const char *subtitle;
      const char *objectName;
    };
    // Built once and kept for the life of the program. QT_TRANSLATE_NOOP merely marks the texts
    // for the translation tools; the loop below translates them, so a view built after a change of
    // language gets the new texts.
    static const HubCard hubCards[] = {
        {WidgetIcon::add, HubTap::newIntention, nullptr,
         QT_TRANSLATE_NOOP("DashboardHomePage", "Nowa intencja"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Wpisz intencję mszalną"),
         "action_newIntention"},
        {WidgetIcon::document, HubTap::newAct, nullptr, QT_TRANSLATE_NOOP("DashboardHomePage", "Nowy akt"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Chrzest, ślub, zgon, bierzmowanie"),
         "action_newAct"},
        {AppIcon::print, HubTap::route, "printouts", QT_TRANSLATE_NOOP("DashboardHomePage", "Wydruki"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Zaświadczenia i formularze"),
         "action_printouts"},
        {AppIcon::people, HubTap::route, "families", QT_TRANSLATE_NOOP("DashboardHomePage", "Rodziny"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Ewidencja parafian i domów"),
         "action_families"},
        {AppIcon::wallet, HubTap::route, "offerings", QT_TRANSLATE_NOOP("DashboardHomePage", "Ofiary"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Wpłaty, intencje i finanse"),
         "action_offerings"},
        {AppIcon::folder, HubTap::scans, nullptr,
         QT_TRANSLATE_NOOP("DashboardHomePage", "Wgrane skany ksiąg"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Archiwum i podgląd skanów ksiąg parafialnych"),
         "action_scans"},
        {WidgetIcon::checkCircle, HubTap::health, nullptr, QT_TRANSLATE_NOOP("DashboardHomePage", "Diagnostyka"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Stan bazy i spójność danych"),
         "action_health"},
        {AppIcon::settings, HubTap::route, "settings", QT_TRANSLATE_NOOP("DashboardHomePage", "Ustawienia"),
         QT_TRANSLATE_NOOP("DashboardHomePage", "Konfiguracja i preferencje"),
         "action_settings"}};
    std::vector<QWidget *> cards;
    for (const HubCard &card : hubCards) {
      std::function<void()> tap;
      // The route is read in its own case only, where it is not null. A new kind of tap needs a
      // case here, or its card gets an empty action.
      switch (card.tap) {
        case HubTap::newIntention: tap = newIntention; break;
        case HubTap::newAct: tap = newAct; break;
        case HubTap::route: tap = go(card.route); break;
        case HubTap::scans: tap = scans; break;
        case HubTap::health:
          tap = [c, ctx] {
            if (ctx) showAppHealthStatusDialog(ctx, *c);
          };
          break;
      }
      // The cards enter the grid in the order of the table, so moving an entry there moves its
      // card.
      cards.push_back(actionCard(card.icon, QCoreApplication::translate("DashboardHomePage", card.title),
                                 QCoreApplication::translate("DashboardHomePage", card.subtitle),
                                 std::move(tap), QString::fromLatin1(card.objectName)));
    }
    auto *grid = new DashboardResponsiveGrid(cards, kHubGap);
    grid->setObjectName(QStringLiteral("dashboardHubGrid"));
    hubColumn->addWidget(grid);
    auto *hub = new GlassContainer(hubContent, 20, 0, 0.92, QMargins(14, 14, 14, 14), QMargins());
    hub->setObjectName(QStringLiteral("dashboardHub"));
    list->addWidget(hub);

    auto *stats = new DashboardStatsGrid(container_);
    list->addWidget(stats);
    auto *chart = new SacramentsAnalyticsLiveChart(container_);
    auto *upcoming = new UpcomingIntentionsList(container_);
    auto *health = new DatabaseHealthCard(container_);
    auto *recent = new RecentActivityTabs(container_);
    // The order counts: chart and upcoming intentions share the upper row when the section is
    // wide, health and recent activity the lower one.
    auto *lower = new LowerSection(chart, upcoming, health, recent);
    list->addWidget(lower);
    list->addStretch(1);
    // The second number is the delay: the header starts at 0, the hub at 50, the statistics at 100
    // and the lower section from 150, so the page fills from top to bottom.
    dashboard::enter(hero, {300, 0, -0.03, 300, QEasingCurve::OutCubic});
    dashboard::enter(hub, {350, 50, 0.02, 350});
    dashboard::enter(stats, {450, 100, 0.04, 450, QEasingCurve::OutCubic});
    lower->playEntrance();
    auto *panel = new GlassContainer(scrollOf(content), 24, 0, 0.35, QMargins(0, 0, 0, 0), QMargins(8, 8, 8, 8));
    stack->addWidget(panel, 0, 0);
    return view;
  }

  // Mobile: one column under the floating top bar.
  auto *content = new QWidget;
  auto *list = new QVBoxLayout(content);
  // The floating bar is 56 pixels high and lies over the top of this list; the other 6 keep the
  // header clear of it. A change to the bar's height must be made here too.
  list->setContentsMargins(8, 56 + 6, 8, 24);
  list->setSpacing(12);
  auto *heroContent = new QWidget;
  auto *heroColumn = new QVBoxLayout(heroContent);
  heroColumn->setContentsMargins(16, 14, 16, 14);
  heroColumn->setSpacing(3);
  QLabel *greet = pageText(QCoreApplication::translate("DashboardHomePage", "Szczęść Boże!"), 20, 800, s.primary);
  greet->setObjectName(QStringLiteral("dashboardGreeting"));
  heroColumn->addWidget(greet);
  QLabel *place = pageText(dashboard::placeLabel(name), 13, 600, brandInk());
  place->setObjectName(QStringLiteral("dashboardPlaceLine"));
  place->setMinimumWidth(10);
  heroColumn->addWidget(place);
  QLabel *date = pageText(QStringLiteral("📅 ") + dashboard::formatHeaderDate(dashboardLocalNow(), QLocale()), 11.5, 500,
                          s.onSurfaceVariant);
  date->setMinimumWidth(10);
  heroColumn->addWidget(date);
  QWidget *hero = heroPanel(heroContent, 18);
  list->addWidget(hero);
  list->addSpacing(-2);

  // Makes one tile and leaves adding it to the caller. It captures the locals by reference, so it
  // may be used during this method only and must not be stored. The resting and hover colours are
  // equal, so the tile looks the same under the pointer.
  auto quickButton = [&](const UiIcon &icon, const QString &label, std::function<void()> tap, const QString &objectName) {
    DashboardHoverTile::Look look;
    look.radius = 12;
    look.restFill = withOpacity(s.primary, 0.06);
    look.hoverFill = withOpacity(s.primary, 0.06);
    look.restBorder = withOpacity(dashboard::gold(), 0.6);
    look.hoverBorder = withOpacity(dashboard::gold(), 0.6);
    look.shadowOnHover = false;
    auto *tile = new DashboardHoverTile(look, std::move(tap));
    tile->setObjectName(objectName);
    tile->setMinimumHeight(62);
    auto *col = new QVBoxLayout(tile);
    col->setContentsMargins(4, 8, 4, 8);
    col->setSpacing(3);
    auto *i = new QLabel;
    i->setPixmap(icon.pixmap(20, dashboard::gold(), 2.0));
    col->addWidget(i, 0, Qt::AlignHCenter);
    QLabel *l = pageText(label, 11, 700, brandInk());
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(10);
    col->addWidget(l);
    return tile;
  };
  QString searchLabel = QCoreApplication::translate("DashboardHomePage", "Szukaj...");
  // Reuses the translated search placeholder without its dots: "Szukaj..." becomes "Szukaj". Three
  // separate full stops are what is removed.
  searchLabel.remove(QStringLiteral("..."));
  auto *quick = new QWidget;
  quick->setObjectName(QStringLiteral("dashboardQuickButtons"));
  auto *quickRow = new QHBoxLayout(quick);
  quickRow->setContentsMargins(0, 0, 0, 0);
  quickRow->setSpacing(6);
  quickRow->addWidget(quickButton(WidgetIcon::add, QCoreApplication::translate("DashboardHomePage", "Intencje"),
                                  newIntention, QStringLiteral("quick_intention")), 1);
  quickRow->addWidget(quickButton(WidgetIcon::document, QCoreApplication::translate("DashboardHomePage", "Nowy akt"), newAct,
                                  QStringLiteral("quick_newAct")), 1);
  quickRow->addWidget(quickButton(WidgetIcon::search, searchLabel, spotlight, QStringLiteral("quick_search")), 1);
  quickRow->addWidget(quickButton(AppIcon::print, QCoreApplication::translate("DashboardHomePage", "Wydruki"),
                                  go("printouts"), QStringLiteral("quick_printouts")), 1);
  list->addWidget(quick);

  // The four counts of the selected year as pills.
  auto *statsContent = new QWidget;
  statsContent->setObjectName(QStringLiteral("dashboardYearCounts"));
  auto *statsColumn = new QVBoxLayout(statsContent);
  statsColumn->setContentsMargins(0, 0, 0, 0);
  statsColumn->setSpacing(6);
  auto *statsHeader = new QHBoxLayout;
  QLabel *statsTitle = pageText(QCoreApplication::translate("DashboardHomePage", "Statystyki sakramentów (") +
                                    QString::number(dashboardLocalNow().date().year()) + u')',
                                14, 700, brandInk());
  statsTitle->setMinimumWidth(10);
  statsHeader->addWidget(statsTitle, 1);
  statsHeader->addWidget(pageText(QCoreApplication::translate("DashboardHomePage", "4 księgi"), 10.5, 600, s.onSurfaceVariant));
  statsColumn->addLayout(statsHeader);
  // Unlike the desktop hub's table, this one is local to the call, so its labels can be translated
  // where they are written.
  struct Pill {
    SacramentType type;
    UiIcon icon;
    QString label;
    const char *route;
  };
  const std::vector<Pill> pills = {
      {SacramentType::baptism, AppIcon::waterDrop, QCoreApplication::translate("DashboardHomePage", "Chrzty"), "baptisms"},
      {SacramentType::confirmation, AppIcon::fireDepartment, QCoreApplication::translate("DashboardHomePage", "Bierzmowania"),
       "confirmations"},
      {SacramentType::marriage, AppIcon::favoriteBorder, QCoreApplication::translate("DashboardHomePage", "Śluby"), "marriages"},
      {SacramentType::funeral, AppIcon::church, QCoreApplication::translate("DashboardHomePage", "Pogrzeby"), "funerals"}};
  auto *pillGrid = new QGridLayout;
  pillGrid->setSpacing(6);
  for (size_t i = 0; i < pills.size(); ++i) {
    const Pill &pill = pills[i];
    DashboardHoverTile::Look look;
    look.radius = 14;
    look.restFill = withOpacity(s.surface, 0.9);
    look.hoverFill = withOpacity(s.primary, 0.05);
    look.restBorder = withOpacity(dashboard::gold(), 0.55);
    look.hoverBorder = dashboard::gold();
    look.shadowOnHover = false;
    auto *tile = new DashboardHoverTile(look, go(pill.route));
    // The name is built from the type, so the pills can be told apart although their count labels
    // all have the same object name.
    tile->setObjectName(QStringLiteral("pill_") + sacramentTypeName(pill.type));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(10, 6, 10, 6);
    auto *badge = new QLabel;
    badge->setFixedSize(30, 30);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(pill.icon.pixmap(16, dashboard::gold(), 2.0));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 15px;").arg(cssColor(withOpacity(s.primary, 0.10))));
    row->addWidget(badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    // A first text that is replaced by the current count a few lines below.
    QLabel *count = pageText(QStringLiteral("0"), 17, 800, brandInk());
    count->setObjectName(QStringLiteral("pillCount"));
    texts->addWidget(count);
    QLabel *label = pageText(pill.label, 11, 600, s.onSurfaceVariant);
    label->setMinimumWidth(10);
    texts->addWidget(label);
    row->addLayout(texts, 1);
    auto *chevron = new QLabel;
    chevron->setPixmap(UiIcon(WidgetIcon::chevronRight).pixmap(14, s.onSurfaceVariant, 2.0));
    row->addWidget(chevron);
    // Loading or failed counts read 0; the real number follows the provider.
    const auto &provider = yearCountProviderOf(pill.type);
    // An error outweighs a value: a count of 12 that comes with an error is shown as 0.
    auto show = [count](const platform::state::AsyncValue<int> &v) {
      count->setText(QString::number(v.valueOrNull() && !v.hasError() ? *v.valueOrNull() : 0));
    };
    show(container_.read(provider));
    // The listener can be called independently of the widgets, so it reaches the label through a
    // guarded pointer and does nothing once the label is gone.
    QPointer<QLabel> guard(count);
    // Held through a shared pointer, so that the lambda connected below can own the subscription
    // beyond this loop pass.
    auto subscription = std::make_shared<platform::state::ProviderSubscription>(
        container_.listen(provider, [guard](const auto &, const platform::state::AsyncValue<int> &v) {
          if (guard) guard->setText(QString::number(v.valueOrNull() && !v.hasError() ? *v.valueOrNull() : 0));
        }));
    // The empty handler exists for what it captures: the connection keeps the subscription alive
    // as long as the label. When the label is destroyed, the connection goes, the last reference
    // with it, and the listening ends. Without this line it would stop at the end of the loop
    // pass.
    connect(count, &QObject::destroyed, count, [subscription] {});
    // Two pills in a row: index 3 goes to row 1, column 1.
    pillGrid->addWidget(tile, int(i) / 2, int(i) % 2);
  }
  statsColumn->addLayout(pillGrid);
  list->addWidget(statsContent);
  auto *upcoming = new UpcomingIntentionsList(container_);
  list->addWidget(upcoming);
  auto *health = new DatabaseHealthCard(container_);
  list->addWidget(health);

  auto *shortcutsContent = new QWidget;
  auto *shortcutsColumn = new QVBoxLayout(shortcutsContent);
  shortcutsColumn->setContentsMargins(0, 0, 0, 0);
  shortcutsColumn->addWidget(pageText(QCoreApplication::translate("DashboardHomePage", "Kartoteki"), 14, 700, brandInk()));
  auto *shortcutRow = new QHBoxLayout;
  shortcutRow->setSpacing(6);
  // Adds its tile to the row itself, unlike quickButton above, so the order of the calls is the
  // order on screen, from left to right. It too captures by reference and is valid during this
  // method only.
  auto shortcut = [&](const UiIcon &icon, const QString &label, std::function<void()> tap, const QString &objectName) {
    DashboardHoverTile::Look look;
    look.radius = 12;
    // Opacity 0 leaves the resting tile without a fill, so the card around it shows through.
    look.restFill = withOpacity(s.surface, 0.0);
    look.hoverFill = withOpacity(s.primary, 0.05);
    look.restBorder = withOpacity(s.outline, 0.3);
    look.hoverBorder = withOpacity(s.outline, 0.5);
    look.shadowOnHover = false;
    auto *tile = new DashboardHoverTile(look, std::move(tap));
    tile->setObjectName(objectName);
    tile->setMinimumHeight(58);
    auto *col = new QVBoxLayout(tile);
    col->setContentsMargins(4, 8, 4, 8);
    auto *i = new QLabel;
    i->setPixmap(icon.pixmap(20, dashboard::gold(), 2.0));
    col->addWidget(i, 0, Qt::AlignHCenter);
    QLabel *l = pageText(label, 10.5, 600, brandInk());
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(10);
    col->addWidget(l);
    shortcutRow->addWidget(tile, 1);
  };
  shortcut(AppIcon::people, QCoreApplication::translate("DashboardHomePage", "Rodziny"), go("families"),
           QStringLiteral("shortcut_families"));
  shortcut(AppIcon::wallet, QCoreApplication::translate("DashboardHomePage", "Ofiary"), go("offerings"),
           QStringLiteral("shortcut_offerings"));
  shortcut(AppIcon::folder, QCoreApplication::translate("DashboardHomePage", "Skany ksiąg"), scans, QStringLiteral("shortcut_scans"));
  shortcut(AppIcon::settings, QCoreApplication::translate("DashboardHomePage", "Ustawienia"), go("settings"),
           QStringLiteral("shortcut_settings"));
  shortcutsColumn->addLayout(shortcutRow);
  auto *shortcuts = new GlassContainer(shortcutsContent, 18, 0, 0.92, QMargins(12, 12, 12, 12), QMargins());
  shortcuts->setObjectName(QStringLiteral("dashboardShortcuts"));
  list->addWidget(shortcuts);
  auto *recent = new RecentActivityTabs(container_);
  list->addWidget(recent);
  // Takes up the spare height on a tall screen, so the sections stay at the top instead of being
  // spread out.
  list->addStretch(1);
  dashboard::enter(hero, {250, 0, -0.02, 250});
  // The quick buttons also grow, from 97 % of their size. Their delay of 60 falls between the
  // header at 0 and the counts at 100; the sections after those follow at steps of 40, up to 260.
  dashboard::EntranceMotion growing{300, 60};
  growing.scaleFrom = 0.97;
  dashboard::enter(quick, growing);
  dashboard::enter(statsContent, {350, 100});
  dashboard::enter(upcoming, {400, 140});
  dashboard::enter(health, {450, 180});
  dashboard::enter(shortcuts, {500, 220});
  dashboard::enter(recent, {550, 260});
  // Added before the top bar, which shares the cell and has to lie above the list.
  stack->addWidget(scrollOf(content), 0, 0);

  // The floating top bar over the list.
  auto *barContent = new QWidget;
  auto *barRow = new QHBoxLayout(barContent);
  barRow->setContentsMargins(12, 0, 12, 0);
  barRow->setSpacing(8);
  barRow->addStretch(1);
  auto *logo = new QLabel;
  logo->setFixedSize(26, 26);
  const QPixmap image(QStringLiteral(":/assets/images/sarvel.png"));
  // If the image cannot be loaded, the pixmap is null and a church icon stands in for the logo.
  if (!image.isNull()) logo->setPixmap(image.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else logo->setPixmap(UiIcon(AppIcon::church).pixmap(22, s.primary, 2.0));
  barRow->addWidget(logo);
  barRow->addWidget(pageText(QStringLiteral("Sarvel"), 15, 800, s.primary));
  // The name is optional, so it is dereferenced only after this check. Without a real parish name
  // the bar shows the logo and the title alone.
  if (dashboard::hasRealParishName(name)) {
    QLabel *parish = pageText(QStringLiteral("• ") + *name, 12.5, 600, brandInk());
    parish->setObjectName(QStringLiteral("topBarParish"));
    parish->setMinimumWidth(10);
    // Limits how much of the bar a long name can take; the stretches at both ends keep the group
    // centred.
    parish->setMaximumWidth(260);
    barRow->addWidget(parish);
  }
  barRow->addStretch(1);
  auto *bar = new GlassContainer(barContent, 16, 0, 0.92, QMargins(), QMargins(8, 4, 8, 0));
  bar->setObjectName(QStringLiteral("mobileTopBar"));
  bar->setFixedHeight(56);
  // Aligned to the top, the bar keeps its own height instead of filling the cell, and the list
  // below it stays visible and can be scrolled.
  stack->addWidget(bar, 0, 0, Qt::AlignTop);
  return view;
}

}  // namespace sarvel

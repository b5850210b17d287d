/*
 * Draws the statistics page of the parish office: a scrolling page with header, filter bar, quick
 * figures, optional insights, a row of tabs and the view of the active tab. The filter notifier is
 * the shared state. Controls write the year, period, tab and comparison years to it, and the page
 * and the bar watch it and rebuild themselves when it changes. Rebuilds caused by a change are
 * queued, so several changes in one turn of the event loop cost one pass. The page chooses between
 * placeholder, error and content, and replaces the whole scrolled widget when what is on screen
 * would differ. Choices that live only in a view, such as chart kinds, sorting and search, are
 * kept by the page and handed to each newly built view.
 */
#include "features/analytics/presentation/pages/analytics_dashboard_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/motion/entrance.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/lists/pull_to_refresh.h"
#include "core/widgets/feedback/shimmer_loading.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/layout/responsive.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/analytics/domain/services/analytics_export_service.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "features/analytics/presentation/widgets/analytics_charts.h"
#include "features/analytics/presentation/widgets/analytics_components.h"
#include "features/analytics/presentation/widgets/analytics_export_dialog.h"
#include "features/analytics/presentation/widgets/analytics_tabs.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

const AnalyticsTab kTabs[] = {AnalyticsTab::overview,  AnalyticsTab::sacraments, AnalyticsTab::families,
                              AnalyticsTab::intentions, AnalyticsTab::offerings, AnalyticsTab::campaigns,
                              AnalyticsTab::multiYear};
// Parallel to kTabs by index and used for object names: index 4 gives "analyticsTab_offerings" for
// AnalyticsTab::offerings. A tab added or moved in one array must be added or moved in the other,
// and the loop in buildTabsBar counts to 7 on its own.
const char *const kTabNames[] = {"overview", "sacraments", "families", "intentions", "offerings", "campaigns", "multiYear"};
// The choices of the period box, in their order. Single months exist as period types but are not
// offered here, which is why the bar needs a fallback when the filter holds one.
const AnalyticsPeriodType kPeriods[] = {AnalyticsPeriodType::fullYear, AnalyticsPeriodType::q1, AnalyticsPeriodType::q2,
                                        AnalyticsPeriodType::q3, AnalyticsPeriodType::q4};

// The year follows the local calendar, not UTC: at 23:30 UTC on 31 December 2024 a machine one
// hour ahead already gets 2025.
int thisYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

QLabel *pageLabel(const QString &text, const QString &style, const QString &name = {}) {
  auto *l = new QLabel(text);
  l->setStyleSheet(style);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// A missing configuration and a name of blanks alone both give the general word for a parish.
// Trimming serves the test only; a real name is returned as it was entered.
QString nameOf(const std::optional<ParishConfiguration> &configuration) {
  return configuration && !configuration->name().trimmed().isEmpty() ? configuration->name() : QCoreApplication::translate("AnalyticsDashboardPage", "Parafia");
}

// One pass of a queued rebuild per turn of the event loop.
void queueOnce(QObject *owner, bool &queued, std::function<void()> run) {
  // The flag is captured by reference, so it must live as long as the owner; both callers pass a
  // member of the owner itself. Requests made while a pass is waiting are dropped, because that
  // pass reads the state as it is when it runs.
  if (queued) return;
  queued = true;
  QPointer<QObject> guard(owner);
  QTimer::singleShot(0, owner, [guard, &queued, run] {
    // Tested before the flag is touched, since the flag is a member of the owner and goes with it.
    if (!guard) return;
    // Lowered before the run, not after it: a change that arrives during the rebuild can then
    // queue another pass instead of being lost.
    queued = false;
    run();
  });
}

// The moment of the computation is not on screen: a result that differs only
// in it (the computation after a change of tab) leaves the page as it is.
bool sameOnScreen(ComprehensiveAnalyticsData shown, const ComprehensiveAnalyticsData &next) {
  // The first argument is a copy, so its time stamp can be levelled here without touching the
  // record the page holds. The comparison that follows then covers the rest of the record, the
  // filter included.
  shown.generatedAt = next.generatedAt;
  return shown == next;
}

}  // namespace

// --- Top bar -----------------------------------------------------------------

QString AnalyticsTopBar::periodLabel(AnalyticsPeriodType period) {
  // The full year and the quarters have their own texts; the default branch takes the months. It
  // counts from january, so january gives 1 and the enumerator two places later gives 3. This
  // relies on the month enumerators standing in calendar order without gaps.
  switch (period) {
    case AnalyticsPeriodType::fullYear: return QCoreApplication::translate("AnalyticsDashboardPage", "Cały rok");
    case AnalyticsPeriodType::q1: return QCoreApplication::translate("AnalyticsDashboardPage", "I kwartał (sty–mar)");
    case AnalyticsPeriodType::q2: return QCoreApplication::translate("AnalyticsDashboardPage", "II kwartał (kwi–cze)");
    case AnalyticsPeriodType::q3: return QCoreApplication::translate("AnalyticsDashboardPage", "III kwartał (lip–wrz)");
    case AnalyticsPeriodType::q4: return QCoreApplication::translate("AnalyticsDashboardPage", "IV kwartał (paź–gru)");
    default: return monthShortName(int(period) - int(AnalyticsPeriodType::january) + 1);
  }
}

// A change in a watched provider does not rebuild at once but goes through queueOnce. The layout
// must be installed before the first rebuild, which empties and refills whatever layout() returns.
AnalyticsTopBar::AnalyticsTopBar(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { queueOnce(this, rebuildQueued_, [this] { rebuild(); }); }) {
  setObjectName(QStringLiteral("analyticsTopBar"));
  new QVBoxLayout(this);
  layout()->setContentsMargins(0, 0, 0, 0);
  rebuild();
}

// Remembers the last list that was not empty, so the year box keeps its entries while the years
// are loading or when they fail to load. Before any list has arrived it offers the current year
// alone, so callers can count on at least one entry.
std::vector<int> AnalyticsTopBar::offeredYears() {
  const auto years = ref_.watch(availableAnalyticsYearsProvider);
  if (years.valueOrNull() && !years.valueOrNull()->empty()) lastYears_ = *years.valueOrNull();
  if (lastYears_.empty()) return {thisYear()};
  return lastYears_;
}

// Builds the whole row anew from the filter instead of updating single controls, so the handlers
// below may capture values of this pass. The providers watched here are the ones whose changes
// bring the next pass.
void AnalyticsTopBar::rebuild() {
  // takeAt returns null once the layout is empty, which ends the loop. The layout item belongs to
  // the caller after that and is deleted by hand, while its widget waits for the event loop, in
  // case one of its own handlers is still running.
  while (QLayoutItem *item = layout()->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  const AnalyticsFilter filter = ref_.watch(analyticsFilterNotifierProvider);
  ref_.watch(parishConfigurationProvider);
  const std::vector<int> years = offeredYears();
  const bool mobile = isMobile(this);
  platform::state::ProviderContainer *c = &ref_.container();
  QPointer<AnalyticsTopBar> self(this);

  auto *content = new QWidget;
  auto *row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  auto *year = new QComboBox;
  year->setObjectName(QStringLiteral("analyticsYear"));
  for (int y : years)
    year->addItem(QCoreApplication::translate("AnalyticsDashboardPage", "Rok %1").arg(QString::number(y)) + (y == thisYear() ? QStringLiteral("  • ") + QCoreApplication::translate("AnalyticsDashboardPage", "Bieżący") : QString()), y);
  // With the years 2025, 2024, 2023 and 2024 selected the index is 1. A selected year that is not
  // in the list shows the first entry, and the filter itself stays unchanged.
  const auto held = std::find(years.begin(), years.end(), filter.selectedYear);
  year->setCurrentIndex(held != years.end() ? int(held - years.begin()) : 0);
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so a
  // rebuild never writes back to the filter.
  connect(year, &QComboBox::activated, this, [c, year](int index) {
    c->notifier(analyticsFilterNotifierProvider).setYear(year->itemData(index).toInt());
  });
  row->addWidget(year);
  // One year alone compares with nothing, so the button is marked from two years on.
  const bool highlighted = filter.comparisonYears.size() >= 2;
  // The conditional binds more weakly than the plus signs, so the count and the closing bracket
  // belong to the wide label only; the mobile label stays a single word.
  auto *compare = new QPushButton(mobile ? QCoreApplication::translate("AnalyticsDashboardPage", "Porównaj")
                                         : QCoreApplication::translate("AnalyticsDashboardPage", "Porównaj (") + QString::number(filter.comparisonYears.size()) +
                                               QStringLiteral(")"));
  compare->setObjectName(QStringLiteral("analyticsCompare"));
  compare->setProperty("highlighted", highlighted);
  compare->setStyleSheet(highlighted ? QStringLiteral("QPushButton{border:1px solid #102C57;background:rgba(16,44,87,0.08);"
                                                      "color:#102C57;border-radius:10px;padding:4px 10px;}")
                                     : QStringLiteral("QPushButton{border:1px solid #CBD5E1;border-radius:10px;padding:4px 10px;}"));
  connect(compare, &QPushButton::clicked, this, [self, c] {
    if (self) showMultiYearSelectionDialog(self, *c, self->offeredYears());
  });
  row->addWidget(compare);
  row->addStretch(1);
  auto *period = new QComboBox;
  period->setObjectName(QStringLiteral("analyticsPeriod"));
  for (AnalyticsPeriodType p : kPeriods) period->addItem(periodLabel(p), int(p));
  // findData gives -1 for a period that is not in the box, such as a month, and max turns that
  // into 0, the entry for the full year.
  period->setCurrentIndex(std::max(0, period->findData(int(filter.periodType))));
  connect(period, &QComboBox::activated, this, [c, period](int index) {
    c->notifier(analyticsFilterNotifierProvider).setPeriod(static_cast<AnalyticsPeriodType>(period->itemData(index).toInt()));
  });
  row->addWidget(period);
  auto *insights = new QPushButton(mobile ? QStringLiteral("✦") : QCoreApplication::translate("AnalyticsDashboardPage", "✦ Wskazówki"));
  insights->setObjectName(QStringLiteral("analyticsInsightsToggle"));
  insights->setCheckable(true);
  insights->setChecked(filter.showAiInsights);
  insights->setStyleSheet(filter.showAiInsights
                              ? QStringLiteral("QPushButton{border:1px solid #C5A059;color:#C5A059;background:rgba(197,160,89,0.1);"
                                               "border-radius:10px;padding:4px 10px;}")
                              : QStringLiteral("QPushButton{border:1px solid #CBD5E1;color:#64748B;border-radius:10px;padding:4px 10px;}"));
  // The handler asks for the opposite of the state this button was built with. The button's own
  // checked state plays no part in it, and the change in the filter brings a new button with the
  // new value.
  const bool shown = filter.showAiInsights;
  connect(insights, &QPushButton::clicked, this, [c, shown] { c->notifier(analyticsFilterNotifierProvider).setShowAiInsights(!shown); });
  row->addWidget(insights);
  auto *exportButton = new QPushButton(mobile ? QCoreApplication::translate("AnalyticsDashboardPage", "Eksport") : QCoreApplication::translate("AnalyticsDashboardPage", "Raport PDF"));
  exportButton->setObjectName(QStringLiteral("analyticsExport"));
  exportButton->setIcon(UiIcon(WidgetIcon::download).icon(16, Qt::white));
  exportButton->setStyleSheet(QStringLiteral("QPushButton{background:#102C57;color:white;border-radius:10px;padding:5px 12px;font-weight:700;}"));
  connect(exportButton, &QPushButton::clicked, this, [self, c] { if (self) showAnalyticsExportDialog(self, *c); });
  row->addWidget(exportButton);
  auto *more = new QToolButton;
  more->setObjectName(QStringLiteral("analyticsMenu"));
  more->setToolTip(QCoreApplication::translate("AnalyticsDashboardPage", "Więcej opcji"));
  more->setIcon(UiIcon(WidgetIcon::moreVert).icon(18, QColor(0x64, 0x74, 0x8B)));
  more->setPopupMode(QToolButton::InstantPopup);
  auto *menu = new QMenu(more);
  menu->setObjectName(QStringLiteral("analyticsMenuPopup"));
  QAction *pdf = menu->addAction(QCoreApplication::translate("AnalyticsDashboardPage", "Generuj raport PDF"));
  pdf->setObjectName(QStringLiteral("pdf"));
  connect(pdf, &QAction::triggered, this, [self, c] { if (self) showAnalyticsExportDialog(self, *c); });
  QAction *copy = menu->addAction(QCoreApplication::translate("AnalyticsDashboardPage", "Kopiuj podsumowanie"));
  copy->setObjectName(QStringLiteral("copy_summary"));
  connect(copy, &QAction::triggered, this, [self] { if (self) self->copySummary(); });
  QAction *refresh = menu->addAction(QCoreApplication::translate("AnalyticsDashboardPage", "Odśwież dane"));
  refresh->setObjectName(QStringLiteral("refresh"));
  connect(refresh, &QAction::triggered, this, [c] { c->invalidate(comprehensiveAnalyticsProvider); });
  more->setMenu(menu);
  row->addWidget(more);
  layout()->addWidget(new GlassContainer(content, 16, 0, 0.7, QMargins(12, 8, 12, 8), QMargins()));
}

// Puts a Markdown summary of the figures on the clipboard and confirms it with a toast. Both
// values are read at the moment of the click instead of being watched, as the bar itself shows
// none of the figures. Without figures it ends silently: the clipboard keeps its content and no
// toast appears.
void AnalyticsTopBar::copySummary() {
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!value.valueOrNull()) return;
  const QString text =
      AnalyticsExportService::generateMarkdownSummary(*value.valueOrNull(), nameOf(ref_.read(parishConfigurationProvider)));
  QApplication::clipboard()->setText(text);
  SarvelToast::success(this, QCoreApplication::translate("AnalyticsDashboardPage", "Skopiowano podsumowanie duszpasterskie do schowka"));
}

// Opens the choice of comparison years and returns its route without waiting for an answer. There
// is no result to collect, since the handlers write straight to the filter notifier. The container
// is kept as a pointer and must outlive the dialog, while the years are copied, so a later change
// of the list does not reach an open dialog.
QWidget *AnalyticsTopBar::showMultiYearSelectionDialog(QWidget *context, platform::state::ProviderContainer &container,
                                                        std::vector<int> years) {
  platform::state::ProviderContainer *c = &container;
  ModalRoute *route = openPremiumDialog(
      context,
      [c, years](ModalRoute *route) -> QWidget * {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("multiYearDialogContent"));
        auto *v = new QVBoxLayout(content);
        auto *intro = pageLabel(QCoreApplication::translate("AnalyticsDashboardPage", "Zaznacz lata, które mają być zestawione na wykresach i w tabeli porównawczej:"),
                                QStringLiteral("font-size:12px;color:#334155;"));
        intro->setWordWrap(true);
        v->addWidget(intro);
        auto *chips = new QHBoxLayout;
        std::vector<QPushButton *> buttons;
        for (int y : years) {
          auto *chip = new QPushButton(QCoreApplication::translate("AnalyticsDashboardPage", "Rok %1").arg(QString::number(y)));
          chip->setObjectName(QStringLiteral("dialogYearChip_%1").arg(y));
          chips->addWidget(chip);
          buttons.push_back(chip);
        }
        chips->addStretch(1);
        v->addLayout(chips);
        // The chips show the notifier's selection anew after every tap.
        auto refresh = [c, buttons, years] {
          const AnalyticsFilter f = c->read(analyticsFilterNotifierProvider);
          for (std::size_t i = 0; i < buttons.size(); ++i) {
            const bool on = std::find(f.comparisonYears.begin(), f.comparisonYears.end(), years[i]) != f.comparisonYears.end();
            buttons[i]->setProperty("selected", on);
            buttons[i]->setStyleSheet(on ? QStringLiteral("QPushButton{font-weight:bold;background:#102C57;color:white;border-radius:12px;padding:4px 10px;}")
                                         : QStringLiteral("QPushButton{color:#102C57;border:1px solid #CBD5E1;border-radius:12px;padding:4px 10px;}"));
          }
        };
        refresh();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
          const int y = years[i];
          // The button is its own context object, so the connection ends with the dialog. The
          // toggle comes first, as refresh reads the selection back from the notifier.
          QObject::connect(buttons[i], &QPushButton::clicked, buttons[i], [c, y, refresh] {
            c->notifier(analyticsFilterNotifierProvider).toggleComparisonYear(y);
            refresh();
          });
        }
        auto *lastThree = new QPushButton(QCoreApplication::translate("AnalyticsDashboardPage", "Ostatnie 3 lata"));
        lastThree->setObjectName(QStringLiteral("dialogLastThree"));
        lastThree->setFlat(true);
        QObject::connect(lastThree, &QPushButton::clicked, lastThree, [c, years, route] {
          // Replaces the selection with the first three years of the list, so it relies on the
          // list starting with the latest year. With 2025, 2024, 2023, 2022 it sets 2025, 2024,
          // 2023; with two years it sets both, as min keeps the end iterator inside the list.
          c->notifier(analyticsFilterNotifierProvider)
              .setComparisonYears(std::vector<int>(years.begin(), years.begin() + std::min<std::size_t>(3, years.size())));
          route->pop();
        });
        auto *apply = new QPushButton(QCoreApplication::translate("AnalyticsDashboardPage", "✔ Zastosuj"));
        apply->setObjectName(QStringLiteral("dialogApply"));
        apply->setToolTip(QCoreApplication::translate("AnalyticsDashboardPage", "Zastosuj wybrane roczniki"));
        apply->setStyleSheet(QStringLiteral("QPushButton{background:#102C57;color:white;border-radius:10px;padding:5px 12px;}"));
        // Each tap on a chip has already changed the filter, so this button has nothing left to
        // store and only closes the dialog. Closing it another way does not undo the taps.
        QObject::connect(apply, &QPushButton::clicked, apply, [route] { route->pop(); });
        AppDialog::Params params;
        params.title = QCoreApplication::translate("AnalyticsDashboardPage", "Roczniki do zestawienia");
        params.subtitle = QCoreApplication::translate("AnalyticsDashboardPage", "Wybierz lata porównawcze na wykresach");
        params.icon = WidgetIcon::calendar;
        params.content = content;
        params.actions = std::vector<QWidget *>{lastThree, apply};
        params.width = 440;
        auto *dialog = new AppDialog(params);
        dialog->setObjectName(QStringLiteral("multiYearSelectionDialog"));
        return dialog;
      },
      QStringLiteral("multiYearSelection"));
  return route;
}

// --- Page --------------------------------------------------------------------

QString AnalyticsDashboardPage::tabLabel(AnalyticsTab tab) {
  // Each tab is listed and there is no default branch, which lets a compiler warn when a new tab
  // has no label. The empty string after the switch covers a value outside the enumeration.
  switch (tab) {
    case AnalyticsTab::overview: return QCoreApplication::translate("AnalyticsDashboardPage", "Przegląd");
    case AnalyticsTab::sacraments: return QCoreApplication::translate("AnalyticsDashboardPage", "Sakramenty");
    case AnalyticsTab::families: return QCoreApplication::translate("AnalyticsDashboardPage", "Rodziny");
    case AnalyticsTab::intentions: return QCoreApplication::translate("AnalyticsDashboardPage", "Intencje");
    case AnalyticsTab::offerings: return QCoreApplication::translate("AnalyticsDashboardPage", "Ofiary");
    case AnalyticsTab::campaigns: return QCoreApplication::translate("AnalyticsDashboardPage", "Komunikacja");
    case AnalyticsTab::multiYear: return QCoreApplication::translate("AnalyticsDashboardPage", "Wieloletnie");
  }
  return QString();
}

// The pull frame has to exist before the first rebuild, which calls endRefresh on it. That first
// pass runs directly, so the page has a view as soon as it is constructed; later ones come through
// scheduleRebuild.
AnalyticsDashboardPage::AnalyticsDashboardPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), ref_(container, [this] { scheduleRebuild(); }), scroll_(new QScrollArea(this)) {
  setObjectName(QStringLiteral("analyticsDashboardPage"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  platform::state::ProviderContainer *c = container_;
  pull_ = new PullToRefreshFrame(scroll_, [c] { c->invalidate(comprehensiveAnalyticsProvider); }, this);
  v->addWidget(pull_);
  rebuild();
}

void AnalyticsDashboardPage::scheduleRebuild() { queueOnce(this, rebuildQueued_, [this] { rebuild(); }); }

// Rebuilds only when the width crosses into another layout class; resizing within one class is
// left to the Qt layouts. The value -1 stands for a class not yet known and never causes a
// rebuild. The remembered figures must be dropped first, otherwise rebuild would find nothing
// changed and return early.
void AnalyticsDashboardPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const int layoutClass = int(layoutClassFor(screenWidth(this)));
  if (layoutClass != layoutClass_ && layoutClass_ != -1) {
    shownData_.reset();  // the same figures, laid out for the new width
    scheduleRebuild();
  }
  layoutClass_ = layoutClass;
}

QString AnalyticsDashboardPage::parishName() { return nameOf(ref_.watch(parishConfigurationProvider)); }

// Decides which of three states to show (skeleton, error or content), leaves early if the screen
// would stay the same, and otherwise swaps the scrolled widget. The members starting with "shown"
// describe the previous pass until the very end, because most decisions here compare the old state
// with the new one.
void AnalyticsDashboardPage::rebuild() {
  const AnalyticsFilter filter = ref_.watch(analyticsFilterNotifierProvider);
  const auto value = ref_.watch(comprehensiveAnalyticsProvider);
  layoutClass_ = int(layoutClassFor(screenWidth(this)));
  // This is a copy, so the tab can be overwritten without touching the provider's value. If the
  // figures were computed under the overview and the filter now says families, the copy says
  // families too, and the comparison with the filter below no longer fails because of the tab.
  std::optional<ComprehensiveAnalyticsData> data = value.valueOrNull();
  // The tab is a view of the same figures: another tab keeps them on screen.
  if (data) data->filter.activeTab = filter.activeTab;
  // Ends the pull indicator after a failure as well as after a success, since both mean that
  // loading is over.
  if (!value.isLoading()) pull_->endRefresh();
  QString state;
  if (value.isLoading()) {
    // A refresh keeps the figures of the same selection; a new selection waits on the placeholder.
    state = data && data->filter == filter ? QStringLiteral("content") : QStringLiteral("skeleton");
    // While a retry is loading, the error view stays even if older figures of the same selection
    // are at hand, so they do not flash up between two failures.
    if (state == QLatin1String("content") && shownState_ == QLatin1String("error")) state = QStringLiteral("error");
  } else if (value.hasError()) {
    state = QStringLiteral("error");
  } else {
    state = QStringLiteral("content");
  }
  // Covers a value that is neither loading nor failed and yet holds no data. From here on the
  // content state guarantees data, which the dereferences below depend on.
  if (state == QLatin1String("content") && !data) state = QStringLiteral("skeleton");
  // Returning here spares the user a rebuilt page after a refresh that brought the same figures:
  // the widgets, their scroll position and any running animation are left alone.
  if (state == QLatin1String("content") && shownState_ == state && shownData_ && sameOnScreen(*shownData_, *data) &&
      shownTab_ == filter.activeTab)
    return;  // nothing on screen would change
  if (state != QLatin1String("content")) {
    // Leaving the content forgets the chart kinds, sorting, search and the opened banner. With the
    // tab forgotten too, buildContent will play the tab's entrance when the figures return.
    view_ = ViewState{};
    shownTab_.reset();
    shownData_.reset();
  } else if (shownTab_ && shownTab_ != filter.activeTab) {
    // Another tab also starts from the default view state, while a refresh under the same tab
    // falls through both branches and keeps it.
    view_ = ViewState{};
  }
  // Must be set before buildContent, which reads it, and before shownState_ takes the new value.
  // It is true when content follows a skeleton, an error or an empty page, and false from content
  // to content.
  entering_ = state == QLatin1String("content") && shownState_ != state;
  QWidget *next = state == QLatin1String("skeleton") ? buildSkeleton(isMobile(this))
                  : state == QLatin1String("error")  ? buildError(value.errorText())
                                                     : buildContent(*data);
  // Read before the old widget is taken out, because the scroll bar loses its range together with
  // the widget.
  const int position = scroll_->verticalScrollBar() ? scroll_->verticalScrollBar()->value() : 0;
  // setWidget would delete a widget still in place at once. Taking it out first passes it to this
  // method, which leaves the deletion to the event loop.
  if (QWidget *old = scroll_->takeWidget()) old->deleteLater();
  scroll_->setWidget(next);
  // The position can be set only after the new widget is in place, as the scroll bar limits it to
  // the current range. It is kept from content to content, a change of tab included; after a
  // skeleton or an error the page starts at the top.
  if (state == QLatin1String("content") && shownState_ == state) scroll_->verticalScrollBar()->setValue(position);
  shownState_ = state;
  if (state == QLatin1String("content")) shownData_ = *data;
}

// The colours are chosen for the light or dark look in force while the header is built, and stay
// so until the next build.
QWidget *AnalyticsDashboardPage::buildHeader(const QString &name, int year) {
  auto *header = new QWidget;
  auto *h = new QHBoxLayout(header);
  h->setContentsMargins(0, 0, 0, 0);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(pageLabel(QCoreApplication::translate("AnalyticsDashboardPage", "Kancelaria  /  Statystyki"), QStringLiteral("font-size:11px;color:#94A3B8;"),
                             QStringLiteral("analyticsBreadcrumb")));
  const bool dark = analyticsDark();
  texts->addWidget(pageLabel(QCoreApplication::translate("AnalyticsDashboardPage", "Statystyki"),
                             QStringLiteral("font-size:26px;font-weight:900;color:%1;").arg(dark ? QLatin1String("#F1F5F9") : QLatin1String("#102C57")),
                             QStringLiteral("analyticsTitle")));
  // The form of arg with two strings fills both markers in one pass, so a parish name that itself
  // contains "%2" is not filled in with the year.
  texts->addWidget(pageLabel(QCoreApplication::translate("AnalyticsDashboardPage", "%1 • Rok %2 • Zestawienie posług duszpasterskich i kartotek").arg(name, QString::number(year)),
                             QStringLiteral("font-size:12px;color:%1;").arg(dark ? QLatin1String("#94A3B8") : QLatin1String("#64748B")),
                             QStringLiteral("analyticsHeaderLine")));
  h->addLayout(texts, 1);
  auto *refresh = new QToolButton;
  refresh->setObjectName(QStringLiteral("analyticsRefresh"));
  refresh->setIcon(UiIcon(WidgetIcon::refresh).icon(18, dark ? QColor(0xF1, 0xF5, 0xF9) : QColor(0x10, 0x2C, 0x57)));
  refresh->setFixedSize(40, 40);
  refresh->setStyleSheet(QStringLiteral("QToolButton{border:1px solid #CBD5E1;border-radius:10px;}"));
  platform::state::ProviderContainer *c = container_;
  connect(refresh, &QToolButton::clicked, this, [c] { c->invalidate(comprehensiveAnalyticsProvider); });
  h->addWidget(refresh, 0, Qt::AlignTop);
  return header;
}

// The chips sit in a scroll area of their own so that a narrow window does not squeeze them. A
// click only sets the tab in the filter; the checked chip and its colours come with the rebuild
// that follows.
QWidget *AnalyticsDashboardPage::buildTabsBar(AnalyticsTab active) {
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("analyticsTabs"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFixedHeight(40);
  auto *row = new QWidget;
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);
  platform::state::ProviderContainer *c = container_;
  const QString idle = analyticsDark() ? QStringLiteral("#E2E8F0") : QStringLiteral("#102C57");
  for (int i = 0; i < 7; ++i) {
    const AnalyticsTab tab = kTabs[i];
    auto *chip = new QPushButton(tabLabel(tab));
    chip->setObjectName(QStringLiteral("analyticsTab_") + QString::fromLatin1(kTabNames[i]));
    chip->setCheckable(true);
    chip->setChecked(tab == active);
    chip->setStyleSheet(tab == active ? QStringLiteral("QPushButton{background:#102C57;color:white;border-radius:14px;padding:6px 14px;font-weight:700;}")
                                      : QStringLiteral("QPushButton{background:transparent;color:%1;border:1px solid #CBD5E1;border-radius:14px;padding:6px 14px;}").arg(idle));
    connect(chip, &QPushButton::clicked, this, [c, tab] { c->notifier(analyticsFilterNotifierProvider).setTab(tab); });
    h->addWidget(chip);
  }
  h->addStretch(1);
  scroll->setWidget(row);
  return scroll;
}

// The input carries a bare pointer to the figures, so the caller must keep the record alive as
// long as the tab; buildContent does so. Two tabs hold choices of the user, which are put in from
// view_ and reported back to it, because the tab widget itself does not survive a rebuild.
QWidget *AnalyticsDashboardPage::buildActiveTabView(const ComprehensiveAnalyticsData &data, AnalyticsTab tab) {
  const AnalyticsTabInput in{&data, container_, isDesktop(this)};
  QPointer<AnalyticsDashboardPage> self(this);
  switch (tab) {
    case AnalyticsTab::overview: {
      auto *view = new AnalyticsOverviewTab(in);
      // The stored choice is put in before the callback is attached, so restoring it is not
      // reported as a change. The multi-year tab below follows the same order.
      view->setTypes(view_.sacramentsType, view_.offeringsType);
      view->onTypesChanged = [self](AnalyticsChartVisualType s, AnalyticsChartVisualType o) {
        if (!self) return;
        self->view_.sacramentsType = s;
        self->view_.offeringsType = o;
      };
      return view;
    }
    case AnalyticsTab::sacraments: return new AnalyticsSacramentsTab(in);
    case AnalyticsTab::families: return new AnalyticsFamiliesTab(in);
    case AnalyticsTab::intentions: return new AnalyticsIntentionsTab(in);
    case AnalyticsTab::offerings: return new AnalyticsOfferingsTab(in);
    case AnalyticsTab::campaigns: return new AnalyticsCampaignsTab(in);
    case AnalyticsTab::multiYear: {
      auto *view = new AnalyticsMultiYearTab(in);
      view->setSortAndSearch(view_.sortKey, view_.search);
      view->onViewChanged = [self](const QString &key, const QString &search) {
        if (!self) return;
        self->view_.sortKey = key;
        self->view_.search = search;
      };
      return view;
    }
  }
  // An empty widget instead of null, as the caller asks the result for its object name straight
  // away.
  return new QWidget;
}

QWidget *AnalyticsDashboardPage::buildContent(const ComprehensiveAnalyticsData &source) {
  // The views read the record for as long as they stay on screen.
  auto data = std::make_shared<const ComprehensiveAnalyticsData>(source);
  auto *content = new QWidget;
  content->setObjectName(QStringLiteral("analyticsContent"));
  // The slot does nothing; it exists for its capture. The connection holds a share of the record
  // and so keeps it alive until the content widget is destroyed, however long that is after this
  // method returns.
  QObject::connect(content, &QObject::destroyed, [data] {});
  auto *v = new QVBoxLayout(content);
  const QMarginsF pad = responsivePagePadding(this);
  v->setContentsMargins(int(pad.left()), int(pad.top()), int(pad.right()), int(pad.bottom()));
  v->setSpacing(16);
  v->addWidget(buildHeader(parishName(), data->filter.selectedYear));
  v->addWidget(new AnalyticsTopBar(*container_));
  auto *grid = new AnalyticsQuickStatsGrid(*data);
  v->addWidget(grid);
  // The strips enter when the figures first come on screen, not at every refresh.
  if (entering_) grid->playEntrance();
  // The banner needs both the switch in the filter and at least one insight. When it is left out,
  // its opened state is cleared below, so it does not come back already expanded.
  if (data->filter.showAiInsights && !data->insights.empty()) {
    auto *banner = new AnalyticsAiInsightsBanner(data->insights);
    banner->setExpanded(view_.bannerExpanded);
    QPointer<AnalyticsDashboardPage> self(this);
    banner->onExpandedChanged = [self](bool expanded) {
      if (self) self->view_.bannerExpanded = expanded;
    };
    v->addWidget(banner);
  } else {
    view_.bannerExpanded = false;
  }
  v->addWidget(buildTabsBar(data->filter.activeTab));
  QWidget *tabView = buildActiveTabView(*data, data->filter.activeTab);
  // A name set by the tab itself is kept; the general one is only for views without a name.
  tabView->setObjectName(tabView->objectName().isEmpty() ? QStringLiteral("analyticsTabView") : tabView->objectName());
  v->addWidget(tabView);
  // Every change of tab plays the entrance again.
  if (shownTab_ != data->filter.activeTab) sarvel::playEntrance(tabView, 260, 14);
  shownTab_ = data->filter.activeTab;
  v->addSpacing(32);
  v->addStretch(1);
  return content;
}

// Grey blocks in the rough outline of the page, with the same padding as the content so that the
// margins do not jump when the figures arrive.
QWidget *AnalyticsDashboardPage::buildSkeleton(bool mobile) {
  auto *blocks = new QWidget;
  auto *v = new QVBoxLayout(blocks);
  const QMarginsF pad = responsivePagePadding(this);
  v->setContentsMargins(int(pad.left()), int(pad.top()), int(pad.right()), int(pad.bottom()));
  v->setSpacing(14);
  // A width of 0 leaves the block free to fill the row: block(180, 28) is a short bar of fixed
  // width, while block(0, 52) spans the page.
  const auto block = [](int w, int h) {
    auto *b = new QFrame;
    b->setFixedHeight(h);
    if (w > 0) b->setFixedWidth(w);
    b->setStyleSheet(QStringLiteral("background:rgba(148,163,184,0.25);border-radius:10px;"));
    return b;
  };
  v->addWidget(block(180, 28));
  v->addWidget(block(mobile ? 220 : 420, 14));
  v->addWidget(block(0, 52));
  v->addWidget(block(0, 96));
  v->addWidget(block(0, 96));
  v->addWidget(block(0, 280));
  v->addStretch(1);
  auto *shimmer = new ShimmerLoading(blocks);
  shimmer->setObjectName(QStringLiteral("analyticsSkeleton"));
  return shimmer;
}

// Shows the provider's error text under a general heading, wrapped because its length is not known
// beforehand.
QWidget *AnalyticsDashboardPage::buildError(const QString &error) {
  auto *view = new QWidget;
  view->setObjectName(QStringLiteral("analyticsError"));
  auto *v = new QVBoxLayout(view);
  v->addStretch(1);
  auto *badge = pageLabel(QStringLiteral("!"), QStringLiteral("background:#DC2626;color:white;font-size:22px;font-weight:900;"
                                                             "border-radius:28px;min-width:56px;min-height:56px;"));
  badge->setAlignment(Qt::AlignCenter);
  v->addWidget(badge, 0, Qt::AlignHCenter);
  v->addWidget(pageLabel(QCoreApplication::translate("AnalyticsDashboardPage", "Problem z wczytaniem danych analitycznych"),
                         QStringLiteral("font-size:16px;font-weight:800;color:%1;").arg(analyticsDark() ? QLatin1String("#F1F5F9") : QLatin1String("#102C57"))),
               0, Qt::AlignHCenter);
  auto *details = pageLabel(error, QStringLiteral("font-size:11px;color:#94A3B8;"), QStringLiteral("analyticsErrorText"));
  details->setWordWrap(true);
  v->addWidget(details, 0, Qt::AlignHCenter);
  auto *retry = new QPushButton(QCoreApplication::translate("AnalyticsDashboardPage", "Spróbuj ponownie"));
  retry->setObjectName(QStringLiteral("analyticsRetry"));
  retry->setIcon(UiIcon(WidgetIcon::refresh).icon(16, Qt::white));
  retry->setStyleSheet(QStringLiteral("QPushButton{background:#102C57;color:white;border-radius:10px;padding:6px 14px;}"));
  platform::state::ProviderContainer *c = container_;
  // The invalidation discards the failed result and the read asks for a new one straight away,
  // without leaving that to the next rebuild. The outcome reaches the page through its watch, so
  // the value returned here is not used.
  connect(retry, &QPushButton::clicked, this, [c] {
    c->invalidate(comprehensiveAnalyticsProvider);
    c->read(comprehensiveAnalyticsProvider);
  });
  v->addWidget(retry, 0, Qt::AlignHCenter);
  v->addStretch(1);
  return view;
}

}  // namespace sarvel

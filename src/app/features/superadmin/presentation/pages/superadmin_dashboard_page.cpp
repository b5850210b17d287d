/*
 * Shows the central administrators' console: a stack with an access-denied card and, once the
 * operator flag is true, a header above six tabs. rebuild() is the one path to the screen. It
 * checks access, builds the lasting frame once, then lets fillTabs() discard and recreate what
 * each tab shows from the current provider values. Provider changes queue one rebuild, while
 * search fields and filters store their choice in a member and rebuild at once. The action
 * handlers are coroutines that call the service, invalidate the affected providers so that the
 * figures load again, and test a QPointer before showing a toast after a wait.
 */
#include "features/superadmin/presentation/pages/superadmin_dashboard_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/config/product_hosts.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/dialogs/assign_parishes_to_diocese_dialog.h"
#include "features/superadmin/presentation/dialogs/manual_account_creation_dialog.h"
#include "features/superadmin/presentation/dialogs/parish_data_transfer_dialog.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {
using namespace console;
using platform::state::AsyncValue;

// Lays widgets out left to right in a new parentless widget, which belongs to whoever adds it to a
// layout. A null entry stands for a stretch, not for an absent widget: {a, b, nullptr} keeps a and
// b at the left, while {a, nullptr, b} pushes them to opposite ends.
QWidget *row(std::initializer_list<QWidget *> widgets, int spacing = 8) {
  auto *w = new QWidget;
  auto *l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(spacing);
  for (QWidget *x : widgets) {
    if (x) l->addWidget(x);
    else l->addStretch(1);
  }
  return w;
}

// A filter button whose look is fixed when it is created. A click toggles the checked state but
// does not swap the style sheet, so each click handler has to store the new filter and call
// rebuild(), which makes a new set of chips with the right one highlighted.
QPushButton *chip(const QString &text, bool selected, const QString &objectName) {
  auto *b = new QPushButton(text);
  b->setObjectName(objectName);
  b->setCheckable(true);
  b->setChecked(selected);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(selected ? QStringLiteral("QPushButton { background: #102C57; color: white; border-radius: 12px; padding: 4px 12px; font-weight: 600; }")
                            : QStringLiteral("QPushButton { background: #F1F5F9; color: #1E293B; border-radius: 12px; padding: 4px 12px; }"));
  return b;
}

// Badge text and its two colours for one registration status, kept together so that the badge and
// the coloured bar of a parish row cannot drift apart.
struct StatusLook {
  QString badge;
  QColor text, fill;
};
// Maps the stored status to its display form. The comparison is exact and case-sensitive; a status
// other than the two known ones is shown as its raw text in grey, so a new value still appears in
// the list before it gets its own entry here.
StatusLook statusLook(const QString &status) {
  if (status == QLatin1String("active")) return {QCoreApplication::translate("SuperadminDashboardPage", "Aktywna"), QColor(0x16, 0x65, 0x34), QColor(0xDC, 0xFC, 0xE7)};
  if (status == QLatin1String("onboarding")) return {QCoreApplication::translate("SuperadminDashboardPage", "Wdrażanie"), QColor(0x1E, 0x40, 0xAF), QColor(0xDB, 0xEA, 0xFE)};
  return {status, QColor(0x47, 0x55, 0x69), QColor(0xF1, 0xF5, 0xF9)};
}

// The label gets an object name only when one is passed; the name is what style sheets and
// findChild can address it by.
QLabel *statusBadge(const QString &status, const QString &objectName = {}) {
  const StatusLook look = statusLook(status);
  auto *b = new QLabel(look.badge);
  if (!objectName.isEmpty()) b->setObjectName(objectName);
  // QColor::name() gives the #rrggbb form that style sheets accept, for example #166534 on #dcfce7
  // for an active parish.
  b->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 9px; padding: 2px 8px; }")
                       .arg(look.text.name(), look.fill.name()));
  return b;
}

// Folds "no value" and "empty text" into one case. Callers test orEmpty(x).isEmpty() and
// dereference x only when that is false, which implies that the optional holds a value.
QString orEmpty(const std::optional<QString> &v) { return v.value_or(QString()); }

// Unknown severities fall through to navy, so an incident with an unexpected severity is still
// drawn, only without an alarm colour.
QColor severityColor(const QString &severity) {
  if (severity == QLatin1String("critical")) return kRed;
  if (severity == QLatin1String("warning")) return kAmber;
  return kNavy;
}
}  // namespace

// Builds just the access-denied card; the console frame is left to the first rebuild() that finds
// an operator. The closing direct rebuild() picks the visible page before the constructor returns,
// without waiting for the queued path.
SuperadminDashboardPage::SuperadminDashboardPage(platform::state::ProviderContainer &container, int initialTab, QWidget *parent)
    : QWidget(parent),
      container_(container),
      ref_(container, [this] {
        // Several providers may change in one go, and each change calls this. The first call sets
        // the flag and posts a zero timer; further calls return until it has fired, so five
        // changes in one event loop turn cost one rebuild. The flag is cleared before rebuild() so
        // that a change reported during the rebuild can queue the next one. With the page as the
        // timer's context, a page that is destroyed first gets no call.
        if (rebuildQueued_) return;
        rebuildQueued_ = true;
        QTimer::singleShot(0, this, [this] {
          rebuildQueued_ = false;
          rebuild();
        });
      }),
      initialTab_(initialTab) {
  setObjectName(QStringLiteral("SuperadminDashboardPage"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget(this);
  layout->addWidget(stack_);

  // Access denied.
  denied_ = new QWidget;
  auto *deniedLayout = new QVBoxLayout(denied_);
  auto *deniedBody = new QWidget;
  auto *db = new QVBoxLayout(deniedBody);
  auto *shield = new QLabel;
  shield->setPixmap(UiIcon(AppIcon::security).pixmap(56, kRed));
  shield->setAlignment(Qt::AlignCenter);
  db->addWidget(shield);
  QLabel *deniedTitle = label(QCoreApplication::translate("SuperadminDashboardPage", "Strefa Centralna Superadministratora"), 16, true);
  deniedTitle->setAlignment(Qt::AlignCenter);
  db->addWidget(deniedTitle);
  QLabel *deniedText = label(QCoreApplication::translate("SuperadminDashboardPage", "Ten moduł analityczno-zarządczy jest zarezerwowany wyłącznie dla zweryfikowanych administratorów centralnych platformy Sarvel."),
                             11);
  deniedText->setAlignment(Qt::AlignCenter);
  db->addWidget(deniedText);
  auto *back = new LiquidHoverExpandButton(WidgetIcon::undo, QCoreApplication::translate("SuperadminDashboardPage", "Wróć do aplikacji"),
                                           [this] { container_.read(routerProvider)->go(QStringLiteral("/")); },
                                           LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
  back->setObjectName(QStringLiteral("superadmin_denied_back"));
  db->addWidget(back, 0, Qt::AlignCenter);
  QFrame *deniedCard = glassCard(deniedBody, 32);
  deniedCard->setObjectName(QStringLiteral("superadmin_access_denied"));
  deniedCard->setStyleSheet(QStringLiteral("QFrame#superadmin_access_denied { background: white; border: 1px solid #FCA5A5; border-radius: 14px; }"));
  // A fixed width: centred by alignment the card would get its wrapped texts'
  // guessed height, which cuts them off at a narrower width.
  deniedCard->setFixedWidth(480);
  // The height is asked for at the same 480 pixels that were just fixed as the width, and only
  // after the body has all its texts. Changing one of the two numbers without the other brings
  // back a height that does not fit the wrapped lines.
  deniedCard->setMinimumHeight(deniedCard->heightForWidth(480));
  deniedLayout->addStretch(1);
  deniedLayout->addWidget(deniedCard, 0, Qt::AlignCenter);
  deniedLayout->addStretch(1);
  stack_->addWidget(denied_);
  rebuild();
}

SuperadminDashboardPage::~SuperadminDashboardPage() { *alive_ = false; }

// Reads the service without watching it: an action needs the current instance, and a change of
// that provider should not redraw the page. The handlers keep the returned shared_ptr in a local,
// so the service stays alive for as long as their call is awaited.
std::shared_ptr<SuperadminService> SuperadminDashboardPage::service() { return container_.read(superadminServiceProvider); }

// Before the frame exists there is no tab widget to ask, so the tab that buildFrame() would open
// is reported. The clamp matches the one used there: an initial tab of 9 reads as 5, and -1 reads
// as 0.
int SuperadminDashboardPage::currentTab() const { return tabs_ ? tabs_->currentIndex() : std::clamp(initialTab_, 0, 5); }

// Compares with the last value passed in, not with the tab on screen. If the page was opened with
// 2 and the user moved on to 4, another call with 2 changes nothing, while a call with 3 switches.
// Without a frame the value is just remembered, and buildFrame() applies it.
void SuperadminDashboardPage::setInitialTab(int tab) {
  if (tab == initialTab_) return;  // the user's own choice stays
  initialTab_ = tab;
  if (tabs_) tabs_->setCurrentIndex(std::clamp(tab, 0, 5));
}

// Creates the parts that live as long as the page: header, message page, tab widget and filter
// fields. rebuild() calls it once, guarded by frameBuilt_, and only for an operator. A second run
// would replace the member pointers and add another console to the stack.
void SuperadminDashboardPage::buildFrame() {
  frameBuilt_ = true;
  console_ = new QWidget;
  auto *layout = new QVBoxLayout(console_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto *header = new QFrame;
  header->setObjectName(QStringLiteral("superadmin_header"));
  header->setStyleSheet(QStringLiteral("QFrame#superadmin_header { background: white; border-bottom: 1px solid #E2E8F0; }"));
  auto *h = new QHBoxLayout(header);
  h->setContentsMargins(16, 10, 16, 10);
  auto *back = new LiquidHoverExpandButton(WidgetIcon::undo, QString(), [this] { container_.read(routerProvider)->go(QStringLiteral("/")); },
                                           LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Powrót do Sarvel")});
  back->setObjectName(QStringLiteral("superadmin_back"));
  h->addWidget(back);
  auto *titles = new QVBoxLayout;
  titles->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Administracja Sarvel"), 14, true));
  titles->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Zarządzanie Parafiami, Diecezjami & Wdrożenia"), 9, false, kMuted));
  h->addLayout(titles, 1);
  // The actions wrap to a second row on a narrow window.
  auto *actions = new QWidget;
  actions->setObjectName(QStringLiteral("superadmin_header_actions"));
  auto *a = new WrapLayout(8, 6, actions);
  a->setContentsMargins(0, 0, 0, 0);
  auto *newAccount = new LiquidHoverExpandButton(
      WidgetIcon::account, QCoreApplication::translate("SuperadminDashboardPage", "Nowe konto"),
      [this] { ErrorHandlers::runDetached(handleNewAccount(true, QString(), QString())); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Utwórz nowe konto"), .isPrimary = true, .alwaysExpanded = true});
  newAccount->setObjectName(QStringLiteral("superadmin_new_account"));
  a->addWidget(newAccount);
  // Left without text here; refreshHeader() fills in wording and colours on each rebuild, which is
  // why it must not run before this frame exists.
  cachePill_ = new QLabel;
  cachePill_->setObjectName(QStringLiteral("superadmin_cache_pill"));
  cachePill_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  a->addWidget(cachePill_);
  a->addWidget(pill(QCoreApplication::translate("SuperadminDashboardPage", "Superadministrator"), kGreen, QStringLiteral("superadmin_role_pill")));
  auto *refresh = new LiquidHoverExpandButton(
      WidgetIcon::sync, QCoreApplication::translate("SuperadminDashboardPage", "Wymuś odświeżenie"), [this] { forceRefresh(); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Wymuś natychmiastowe przeliczenie statystyk z bazy"), .alwaysExpanded = true});
  refresh->setObjectName(QStringLiteral("superadmin_refresh"));
  a->addWidget(refresh);
  h->addWidget(actions, 2);
  layout->addWidget(header);

  // Holds two pages: a centred message for loading and errors, and the tabs. rebuild() switches
  // between them, so the tabs and the text typed into their filters outlive a failed or pending
  // load.
  body_ = new QStackedWidget;
  bodyMessage_ = label(QString(), 12);
  bodyMessage_->setObjectName(QStringLiteral("superadmin_body_message"));
  bodyMessage_->setAlignment(Qt::AlignCenter);
  body_->addWidget(bodyMessage_);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("superadmin_tabs"));
  tabs_->tabBar()->setUsesScrollButtons(true);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab:selected { border-bottom: 3px solid #C5A059; font-weight: 600; } QTabBar::tab { padding: 8px 14px; }"));
  // The order here fixes the tab numbers used elsewhere: the branches for 1, 2 and 3 below, the
  // builders array in fillTabs(), and the jump to tab 2 from a diocese row. A tab that is moved or
  // inserted has to be changed in all of them. QT_TRANSLATE_NOOP only marks the titles for
  // extraction; the text to show is looked up when the tab is added.
  const struct {
    const char *title;
    AppIcon icon;
  } tabs[] = {{QT_TRANSLATE_NOOP("DescribedTexts", "Przegląd"), AppIcon::dashboard},  {QT_TRANSLATE_NOOP("DescribedTexts", "Diecezje"), AppIcon::accountBalance}, {QT_TRANSLATE_NOOP("DescribedTexts", "Parafie"), AppIcon::church},
              {QT_TRANSLATE_NOOP("DescribedTexts", "Konta"), AppIcon::people},        {QT_TRANSLATE_NOOP("DescribedTexts", "Finanse"), AppIcon::creditCard},     {QT_TRANSLATE_NOOP("DescribedTexts", "Kopie zapasowe"), AppIcon::security}};
  for (int i = 0; i < 6; ++i) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("superadmin_tab_%1").arg(i));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(24, 20, 24, 20);
    pageLayout->setSpacing(14);
    // Filters that keep their text (and focus) across redraws.
    if (i == 1) {
      dioceseSearch_ = new QLineEdit;
      dioceseSearch_->setObjectName(QStringLiteral("diocese_search"));
      dioceseSearch_->setPlaceholderText(QCoreApplication::translate("SuperadminDashboardPage", "Szukaj diecezji po nazwie..."));
      // Runs on every keystroke, and rebuild() recreates the contents of all six tabs. The field
      // itself sits outside the part that is recreated, so the cursor and the focus stay put while
      // the list below changes.
      connect(dioceseSearch_, &QLineEdit::textChanged, this, [this](const QString &t) {
        dioceseSearchQuery_ = t;
        rebuild();
      });
      onlyWithParishes_ = new QCheckBox(QCoreApplication::translate("SuperadminDashboardPage", "Tylko diecezje z parafiami w Sarvel"));
      onlyWithParishes_->setObjectName(QStringLiteral("diocese_only_with_parishes"));
      connect(onlyWithParishes_, &QCheckBox::toggled, this, [this](bool on) {
        onlyDiocesesWithParishes_ = on;
        rebuild();
      });
      pageLayout->addWidget(glassCard(row({dioceseSearch_, onlyWithParishes_}), 14));
    } else if (i == 2) {
      parishSearch_ = new QLineEdit;
      parishSearch_->setObjectName(QStringLiteral("parish_search"));
      parishSearch_->setPlaceholderText(
          QCoreApplication::translate("SuperadminDashboardPage", "Szukaj parafii po nazwie, proboszczu, mieście, ulicy, telefonie lub e-mailu..."));
      connect(parishSearch_, &QLineEdit::textChanged, this, [this](const QString &t) {
        parishSearchQuery_ = t;
        rebuild();
      });
      dioceseFilter_ = new QComboBox;
      dioceseFilter_->setObjectName(QStringLiteral("parish_diocese_filter"));
      // The item data, not the visible text, is the filter value. "all" is the mark for no filter
      // and is compared literally in buildParishesTab(). The diocese names are stored as their own
      // data, so findData(name) can find an entry from a name.
      dioceseFilter_->addItem(QCoreApplication::translate("SuperadminDashboardPage", "Wszystkie diecezje (41)"), QStringLiteral("all"));
      for (const QString &d : polishDioceseNames()) dioceseFilter_->addItem(d, d);
      // activated is emitted for a choice by the user, not for setCurrentIndex(). That matters
      // because buildParishesTab() sets the index on each rebuild; a signal that also fired for
      // changes made in code could lead from rebuild() back into rebuild().
      connect(dioceseFilter_, &QComboBox::activated, this, [this](int index) {
        parishDioceseFilter_ = dioceseFilter_->itemData(index).toString();
        rebuild();
      });
      pageLayout->addWidget(glassCard(row({parishSearch_, dioceseFilter_}), 16));
    } else if (i == 3) {
      accountSearch_ = new QLineEdit;
      accountSearch_->setObjectName(QStringLiteral("account_search"));
      accountSearch_->setPlaceholderText(QCoreApplication::translate("SuperadminDashboardPage", "Szukaj konta po nazwisku, e-mailu lub parafii..."));
      connect(accountSearch_, &QLineEdit::textChanged, this, [this](const QString &t) {
        accountSearchQuery_ = t;
        rebuild();
      });
      pageLayout->addWidget(glassCard(accountSearch_, 12));
    }
    // Only this inner widget's layout is emptied and refilled by fillTabs(). Whatever must survive
    // a redraw belongs in pageLayout above it, and whatever depends on provider data belongs in
    // here. The stretch after it keeps short contents at the top.
    auto *dynamic = new QWidget;
    tabContent_[i] = new QVBoxLayout(dynamic);
    tabContent_[i]->setContentsMargins(0, 0, 0, 0);
    tabContent_[i]->setSpacing(12);
    pageLayout->addWidget(dynamic);
    pageLayout->addStretch(1);
    // The page gets its layouts before it is handed to the scroll area, as QScrollArea requires
    // for the contents to be sized and shown. With a resizable widget the page then follows the
    // width of the view and scrolls when it is too tall.
    scroll->setWidget(page);
    tabs_->addTab(scroll, UiIcon(tabs[i].icon).icon(16, kNavy), pickDescribed(QString::fromUtf8(tabs[i].title)));
  }
  // Applies the number remembered from the constructor or from a setInitialTab() call made before
  // the frame existed. It comes after the loop because an index can be selected only once its tab
  // has been added.
  tabs_->setCurrentIndex(std::clamp(initialTab_, 0, 5));
  body_->addWidget(tabs_);
  layout->addWidget(body_, 1);
  stack_->addWidget(console_);
}

// Draws the cache pill from the verification result. It reads the provider with ref_.watch, so a
// new result brings the page back here through the queued rebuild. It uses cachePill_ and
// therefore needs buildFrame() to have run.
void SuperadminDashboardPage::refreshHeader() {
  const Json stats = ref_.watch(superadminStatsVerificationProvider);
  // Green needs an object that contains isCacheValid with the boolean value true. Null, another
  // type, an absent key or false give the amber text, so a result that has not arrived yet is not
  // presented as current. The contains() test precedes the lookup because a const lookup must not
  // be made for an absent key.
  const bool valid = stats.is_object() && stats.contains("isCacheValid") && stats["isCacheValid"] == true;
  const QColor c = valid ? kGreen : kAmber;
  cachePill_->setText(valid ? QCoreApplication::translate("SuperadminDashboardPage", "Status: Aktualne") : QCoreApplication::translate("SuperadminDashboardPage", "Status: Bufor / Cron"));
  QColor tint = c;
  tint.setAlphaF(0.14);
  cachePill_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2,%3,%4,0.14); border-radius: 9px; padding: 2px 8px; }")
                                .arg(c.darker(130).name()).arg(c.red()).arg(c.green()).arg(c.blue()));
}

// Redraws everything from current state and can be called at any time after construction. The
// order is deliberate: access first, then the frame, then the header, then the data. Each early
// return leaves the stack on a page that explains the state, and the providers watched up to that
// point can trigger the next attempt.
void SuperadminDashboardPage::rebuild() {
  bool isOperator = false;
  try {
    // An exception while the flag is read counts as "not an operator", so the page ends on the
    // denied card rather than passing the exception into the event loop.
    isOperator = ref_.watch(isSuperadminUserProvider);
  } catch (...) {
    isOperator = false;
  }
  // Returns before the overview is read, so for a user without the flag neither the frame is built
  // nor the parish data requested by this page. If the flag is lost later, the finished console
  // stays in the stack and is merely no longer the current page.
  if (!isOperator) {
    stack_->setCurrentWidget(denied_);
    return;
  }
  if (!frameBuilt_) buildFrame();
  stack_->setCurrentWidget(console_);
  refreshHeader();
  const AsyncValue<QList<SuperadminParishOverview>> overview = ref_.watch(superadminParishesOverviewProvider);
  // An error is shown only once it has settled. While a retry is running the code goes on: if an
  // earlier value is still held, the tabs stay visible, otherwise the loading message appears. The
  // retry button in the header remains usable in each case, since only body_ changes its page.
  if (overview.hasError() && !overview.isLoading()) {
    bodyMessage_->setText(QCoreApplication::translate("SuperadminDashboardPage", "Błąd ładowania danych administratora: %1").arg(overview.errorText()));
    bodyMessage_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    body_->setCurrentWidget(bodyMessage_);
    return;
  }
  // Tests for a value rather than for isLoading(), so a refresh that still carries the previous
  // list does not blank the tabs; the loading text is for the time when there is nothing to show
  // at all.
  if (!overview.valueOrNull()) {
    bodyMessage_->setText(QCoreApplication::translate("SuperadminDashboardPage", "Ładowanie danych..."));
    bodyMessage_->setStyleSheet(QStringLiteral("color: #64748B;"));
    body_->setCurrentWidget(bodyMessage_);
    return;
  }
  body_->setCurrentWidget(tabs_);
  fillTabs(*overview.valueOrNull());
}

// Replaces the contents of all six tabs, visible or not. Every provider used by a builder is
// therefore watched after one pass, and a change to any of them redraws the page. Widgets made by
// the builders live only until the next call, so no pointer to them may be kept in a member.
void SuperadminDashboardPage::fillTabs(const QList<SuperadminParishOverview> &parishes) {
  // Five builders share one signature and are picked by tab number. The sixth tab takes no parish
  // list, so it is called by name; the test i < 5 comes before the array access and keeps index 5
  // from reading past the end.
  QWidget *(SuperadminDashboardPage::*builders[])(const QList<SuperadminParishOverview> &) = {
      &SuperadminDashboardPage::buildOverviewTab, &SuperadminDashboardPage::buildDiocesesTab,
      &SuperadminDashboardPage::buildParishesTab, &SuperadminDashboardPage::buildAccountsTab,
      &SuperadminDashboardPage::buildFinancesTab};
  for (int i = 0; i < 6; ++i) {
    clearLayout(tabContent_[i]);
    tabContent_[i]->addWidget(i < 5 ? (this->*builders[i])(parishes) : buildBackupsTab());
  }
}

// --- Overview ------------------------------------------------------------------

QWidget *SuperadminDashboardPage::buildOverviewTab(const QList<SuperadminParishOverview> &parishes) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(14);
  const int n = int(parishes.size());
  const AsyncValue<SystemTelemetry> telemetry = ref_.watch(systemTelemetryProvider);
  QString subtitle;
  bool amber = false;
  // Three states: a measurement, a failure, and still waiting. Only an arrived measurement that is
  // not healthy turns the dot amber. In the other two states the subtitle falls back to the number
  // of parishes, which is known from the list passed in.
  if (telemetry.isData()) {
    const SystemTelemetry &t = *telemetry.valueOrNull();
    amber = !t.isHealthy;
    subtitle = QCoreApplication::translate("SuperadminDashboardPage", "Opóźnienie bazy danych: %1ms • Status klastra: %2 • Pula połączeń PostgreSQL: Optymalna")
                   .arg(t.latencyMs).arg(t.status.toUpper());
  } else if (telemetry.hasError()) {
    subtitle = QCoreApplication::translate("SuperadminDashboardPage", "Baza danych podłączona • Aktywne bazy parafii: %1").arg(QString::number(n));
  } else {
    subtitle = QCoreApplication::translate("SuperadminDashboardPage", "Weryfikacja telemetrii klastra PostgreSQL... • Bazy parafii: %1").arg(QString::number(n));
  }
  auto *status = new QWidget;
  auto *sl = new QHBoxLayout(status);
  sl->setContentsMargins(0, 0, 0, 0);
  auto *dot = new QLabel;
  dot->setObjectName(QStringLiteral("overview_status_dot"));
  dot->setProperty("amber", amber);
  dot->setPixmap(UiIcon(AppIcon::dns).pixmap(18, Qt::white));
  dot->setFixedSize(34, 34);
  dot->setAlignment(Qt::AlignCenter);
  // A radius of 17 is half of the fixed 34 pixel side, which turns the square label into a circle.
  // The two numbers have to change together.
  dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 17px;").arg((amber ? kAmber : kGreen).name()));
  sl->addWidget(dot);
  auto *texts = new QVBoxLayout;
  QLabel *title = label(QCoreApplication::translate("SuperadminDashboardPage", "Klastry platformy Sarvel aktywne (%1 zarejestrowanych parafii w chmurze)").arg(n), 12, true);
  title->setObjectName(QStringLiteral("overview_status_title"));
  texts->addWidget(title);
  QLabel *sub = label(subtitle, 9, false, kMuted);
  sub->setObjectName(QStringLiteral("overview_status_subtitle"));
  texts->addWidget(sub);
  sl->addLayout(texts, 1);
  // The choice between run and an empty callback is made when the button is built. While a bulk
  // action is running the button holds no action at all; setBulkRunning() rebuilds the page at
  // both ends of a run, and that is what takes the callbacks away and brings them back.
  auto bulkButton = [this](WidgetIcon icon, const QString &text, const QString &tip, const char *name, bool primary,
                           std::function<void()> run) {
    auto *b = new LiquidHoverExpandButton(icon, text, bulkRunning_ ? std::function<void()>() : run,
                                          LiquidHoverExpandButton::Options{.tooltip = tip, .isPrimary = primary, .alwaysExpanded = true});
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  // The three actions wrap under each other when the card is narrow.
  auto *bulkBox = new QWidget;
  auto *bulk = new WrapLayout(8, 6, bulkBox);
  bulk->setContentsMargins(0, 0, 0, 0);
  bulk->addWidget(bulkButton(WidgetIcon::cloudUpload, QCoreApplication::translate("SuperadminDashboardPage", "Kopia zapasowa"), QCoreApplication::translate("SuperadminDashboardPage", "Wykonaj kopię zapasową"),
                           "overview_snapshot_all", true, [this] { ErrorHandlers::runDetached(handleCreateAllSnapshots()); }));
  bulk->addWidget(bulkButton(WidgetIcon::deleteBin, QCoreApplication::translate("SuperadminDashboardPage", "Porządki"), QCoreApplication::translate("SuperadminDashboardPage", "Porządki na parafiach (usuń puste instancje)"),
                           "overview_cleanup", false, [this] { ErrorHandlers::runDetached(handleCleanupEmptyParishes()); }));
  bulk->addWidget(bulkButton(WidgetIcon::history, QCoreApplication::translate("SuperadminDashboardPage", "Oczyszczanie"), QCoreApplication::translate("SuperadminDashboardPage", "Oczyszczanie wygasłych kopii"),
                           "overview_purge", false, [this] { ErrorHandlers::runDetached(handlePurgeExpired()); }));
  sl->addWidget(bulkBox, 1);
  col->addWidget(glassCard(status, 18));

  // One pass collects all the totals for the four cards. The boolean tests add 1 or 0. The record
  // volume is summed in 64 bits because it runs over all parishes, whereas the other totals are
  // small counts.
  int onboarding = 0, active = 0, healthy = 0, incidents = 0;
  qint64 volume = 0;
  for (const auto &p : parishes) {
    onboarding += p.isOnboarding();
    active += p.isActive();
    healthy += p.isHealthy();
    incidents += p.openIncidentsCount;
    volume += p.totalRecords;
  }
  auto *kpis = new QWidget;
  auto *kl = new QHBoxLayout(kpis);
  kl->setContentsMargins(0, 0, 0, 0);
  kl->setSpacing(12);
  kl->addWidget(kpiCard(AppIcon::church, kNavy, QCoreApplication::translate("SuperadminDashboardPage", "%1 wdrożenia • %2 aktywnych").arg(onboarding).arg(active),
                        QCoreApplication::translate("SuperadminDashboardPage", "Zarejestrowane parafie"), polishNumber(n), QStringLiteral("kpi_parishes")), 1);
  // Shows healthy parishes against all of them, for example "7 / 12". With no parishes it reads "0
  // / 0"; as no percentage is computed there is nothing to divide.
  kl->addWidget(kpiCard(WidgetIcon::shield, kGreen, QCoreApplication::translate("SuperadminDashboardPage", "Parafie ze świeżą migawką (<24h)"), QCoreApplication::translate("SuperadminDashboardPage", "Kopie zapasowe 7D"),
                        QStringLiteral("%1 / %2").arg(healthy).arg(n), QStringLiteral("kpi_backups")), 1);
  kl->addWidget(kpiCard(WidgetIcon::warning, incidents >= 1 ? kRed : kMuted,
                        incidents == 0 ? QCoreApplication::translate("SuperadminDashboardPage", "Stan optymalny") : QCoreApplication::translate("SuperadminDashboardPage", "Wymaga uwagi"), QCoreApplication::translate("SuperadminDashboardPage", "Incydenty"),
                        QString::number(incidents), QStringLiteral("kpi_incidents")), 1);
  kl->addWidget(kpiCard(AppIcon::folder, kGold, QCoreApplication::translate("SuperadminDashboardPage", "Księgi, rodziny, intencje"), QCoreApplication::translate("SuperadminDashboardPage", "Łączny wolumen"),
                        polishNumber(volume), QStringLiteral("kpi_volume")), 1);
  col->addWidget(kpis);
  col->addWidget(buildIncidentsSection());
  return w;
}

// --- Dioceses ----------------------------------------------------------------------

QString SuperadminDashboardPage::episcopateReport(const QList<SuperadminParishOverview> &parishes, const QDateTime &generatedAt,
                                                  const QString &portal) {
  // Builds the whole report from its arguments alone and reads neither the clock nor the page, so
  // equal input gives equal text. The result has three title lines, an empty line, a header row,
  // then one semicolon-separated row for each name in polishDioceseNames(), including dioceses
  // without parishes, whose counts are all 0.
  QString out;
  out += QStringLiteral("Raport Statystyczny Diecezji i Parafii Sarvel\n");
  out += QStringLiteral("Data wygenerowania: ") + generatedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char('\n');
  out += QStringLiteral("Portal: ") + portal + QLatin1Char('\n');
  out += QLatin1Char('\n');
  // The nine count columns after the first one match v[0] to v[8] below in this order. A column
  // that is added, removed or moved here needs the same change in the array size and in the sums,
  // or the figures end up under the wrong heading.
  out += QStringLiteral("Diecezja;Liczba Zarejestrowanych Parafii;Aktywne;Wdrażanie;Chrzty;Bierzmowania;Śluby;Zgony;Intencje;Rodziny\n");
  for (const QString &d : polishDioceseNames()) {
    // Example: two parishes in the diocese, one active with 10 baptisms and one onboarding with 5,
    // and zeros elsewhere, give ";2;1;1;15;0;0;0;0;0" after the name.
    qint64 v[9] = {};
    for (const auto &p : parishes) {
      // The group must equal the diocese name exactly. A parish without a diocese takes the group
      // "Nieprzypisana" and follows the same rule: it is counted only in a row of that very name.
      const QString group = p.diocese ? *p.diocese : QStringLiteral("Nieprzypisana");
      if (group != d) continue;
      ++v[0];
      // A parish in some other status raises the total in v[0] but neither of these two, so active
      // plus onboarding may be less than the number of registered parishes.
      v[1] += p.registrationStatus == QLatin1String("active");
      v[2] += p.registrationStatus == QLatin1String("onboarding");
      v[3] += p.baptismsCount;
      v[4] += p.confirmationsCount;
      v[5] += p.marriagesCount;
      v[6] += p.funeralsCount;
      v[7] += p.intentionsCount;
      v[8] += p.familiesCount;
    }
    out += d;
    for (qint64 x : v) out += QLatin1Char(';') + QString::number(x);
    out += QLatin1Char('\n');
  }
  return out;
}

// Draws the heading with the report button, then one of three results: a loading line, a card
// saying nothing matches, or the list of dioceses. The parish list is not displayed here; it is
// passed on to the report and to the assignment dialog.
QWidget *SuperadminDashboardPage::buildDiocesesTab(const QList<SuperadminParishOverview> &parishes) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  auto *titles = new QVBoxLayout;
  titles->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Rejestr diecezji w Polsce (41)"), 13, true));
  titles->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Rzeczywista agregacja wdrożeń, kont kurialnych i statystyk sakramentalnych KPK."), 9, false, kMuted));
  auto *head = new QWidget;
  auto *hl = new QHBoxLayout(head);
  hl->setContentsMargins(0, 0, 0, 0);
  hl->addLayout(titles, 1);
  // The click comes long after this call has returned, so the callback holds its own copy of the
  // list rather than the reference. QList shares its data between copies, which keeps this cheap.
  // The report covers all parishes, whatever the filters on this tab say.
  auto *report = new LiquidHoverExpandButton(
      WidgetIcon::download, QCoreApplication::translate("SuperadminDashboardPage", "Eksport raportu"),
      [this, parishes] { ErrorHandlers::runDetached(handleExportEpiscopateReport(parishes)); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Eksportuj rzeczywisty raport diecezjalny do CSV"), .isPrimary = true, .alwaysExpanded = true});
  report->setObjectName(QStringLiteral("diocese_report"));
  hl->addWidget(report);
  col->addWidget(head);

  const AsyncValue<QList<SuperadminDioceseOverview>> value = ref_.watch(superadminDiocesesOverviewProvider);
  // Unlike rebuild(), this goes by isLoading() alone, so the loading line takes the place of the
  // list whenever the provider says it is loading. The report button above is already in place by
  // then.
  if (value.isLoading()) {
    col->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Ładowanie diecezji..."), 10, false, kMuted));
    return w;
  }
  QList<SuperadminDioceseOverview> shown;
  if (value.isData()) {
    for (const auto &d : *value.valueOrNull()) {
      // Both filters must pass. The name search is a substring match with both sides in lower
      // case, so "war" finds "Warszawska"; an empty search lets every name through.
      if (onlyDiocesesWithParishes_ && d.registeredParishesCount == 0) continue;
      if (!dioceseSearchQuery_.isEmpty() && !d.dioceseName.toLower().contains(dioceseSearchQuery_.toLower())) continue;
      shown.append(d);
    }
  }
  if (shown.isEmpty()) {
    QLabel *none = label(QCoreApplication::translate("SuperadminDashboardPage", "Nie znaleziono diecezji spełniających kryteria."), 11);
    none->setObjectName(QStringLiteral("diocese_none"));
    none->setAlignment(Qt::AlignCenter);
    col->addWidget(glassCard(none, 36));
    return w;
  }
  auto *list = new QWidget;
  auto *ll = new QVBoxLayout(list);
  ll->setSpacing(0);
  for (const auto &d : shown) {
    auto *r = new QWidget;
    r->setObjectName(QStringLiteral("diocese_row"));
    r->setProperty("diocese", d.dioceseName);
    auto *rl = new QHBoxLayout(r);
    auto *icon = new QLabel;
    icon->setPixmap(UiIcon(AppIcon::accountBalance).pixmap(20, d.isArchdiocese ? QColor(0x9A, 0x7B, 0x38) : kNavy));
    rl->addWidget(icon);
    auto *texts = new QVBoxLayout;
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(nameLabel(d.dioceseName, 11));
    if (d.curiaAccountsCount > 0) titleRow->addWidget(pill(QCoreApplication::translate("SuperadminDashboardPage", "Kuria: %1").arg(d.curiaAccountsCount), kMagenta));
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    texts->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "%1 parafii w Sarvel (%2 aktywnych, %3 wdrożenie) • Sakramenty: %4 • Rodziny: %5")
                               .arg(d.registeredParishesCount).arg(d.activeParishesCount).arg(d.onboardingParishesCount)
                               .arg(d.totalSacramentsCount).arg(d.familiesCount),
                           9, false, kMuted));
    // The rate is shown only for a diocese with at least one registered parish, as a share of none
    // would mean nothing. The fraction is rounded to a whole percentage: 0.667 appears as 67%.
    if (d.registeredParishesCount >= 1) {
      QLabel *rate = label(QCoreApplication::translate("SuperadminDashboardPage", "Kopie 7D: %1% parafii zabezpieczonych").arg(qRound(d.backupHealthRate() * 100.0)), 9, false, kGreen);
      rate->setObjectName(QStringLiteral("diocese_backup_rate"));
      texts->addWidget(rate);
    }
    rl->addLayout(texts, 1);
    rl->addWidget(pill(QCoreApplication::translate("SuperadminDashboardPage", "%1 parafii").arg(d.registeredParishesCount), d.registeredParishesCount >= 1 ? kGreen : kMuted));
    // d refers to an entry of the local list shown, which is gone when this method returns. The
    // callbacks below therefore capture this copy of the name.
    const QString name = d.dioceseName;
    auto *assign = new LiquidHoverExpandButton(
        WidgetIcon::list, QCoreApplication::translate("SuperadminDashboardPage", "Przypisz"),
        [this, parishes, name] {
          auto open = [this, parishes, name]() -> QCoro::Task<> {
            co_await AssignParishesToDioceseDialog::show(this, container_, parishes, name);
          };
          ErrorHandlers::runDetached(open());
        },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Przypisywanie parafii do diecezji")});
    assign->setObjectName(QStringLiteral("diocese_assign"));
    rl->addWidget(assign);
    auto *curia = new LiquidHoverExpandButton(
        WidgetIcon::account, QCoreApplication::translate("SuperadminDashboardPage", "Nowe konto"),
        [this, name] {
          auto open = [this, name]() -> QCoro::Task<> {
            co_await ManualAccountCreationDialog::show(this, container_, QStringLiteral("curia"), name);
          };
          ErrorHandlers::runDetached(open());
        },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Nowe konto dla Kurii"), .accentColor = kMagenta});
    rl->addWidget(curia);
    auto *toParishes = new LiquidHoverExpandButton(
        AppIcon::church, QCoreApplication::translate("SuperadminDashboardPage", "Parafie"),
        [this, name] {
          // Moves to the parish tab with its filter set to this diocese. The member is the real
          // filter; the drop-down only mirrors it. findData() returns -1 for a name that is not
          // listed, which leaves the box without a selection while the filter still applies.
          // Setting the index in code does not emit activated, so rebuild() has to be called here.
          parishDioceseFilter_ = name;
          const int idx = dioceseFilter_->findData(name);
          dioceseFilter_->setCurrentIndex(idx);
          tabs_->setCurrentIndex(2);
          rebuild();
        },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Pokaż parafie z tej diecezji")});
    toParishes->setObjectName(QStringLiteral("diocese_show_parishes"));
    rl->addWidget(toParishes);
    ll->addWidget(r);
  }
  col->addWidget(glassCard(list, 0));
  return w;
}

// Puts the report on the clipboard; no file is written. An empty web host is written as "-" so
// that the portal line is never left without a value.
QCoro::Task<> SuperadminDashboardPage::handleExportEpiscopateReport(QList<SuperadminParishOverview> parishes) {
  const QString portal = productWebHost().isEmpty() ? QStringLiteral("-") : productWebHost();
  QApplication::clipboard()->setText(episcopateReport(parishes, QDateTime::currentDateTime(), portal));
  SarvelToast::success(this, QCoreApplication::translate("SuperadminDashboardPage", "Rzeczywisty raport diecezjalny wygenerowany w formacie CSV i skopiowany do schowka."), 4000);
  // Nothing is awaited here, so this statement is what makes the function a coroutine. Without it
  // the body would be an ordinary function that has to return a task.
  co_return;
}

// --- Parishes ----------------------------------------------------------------------

QWidget *SuperadminDashboardPage::buildParishesTab(const QList<SuperadminParishOverview> &parishes) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(10);
  // Counted over all parishes before any filter, so the numbers on the chips stay the same while
  // the user searches. Only the heading further down reports how many parishes pass the filters.
  int active = 0, onboarding = 0;
  for (const auto &p : parishes) {
    active += p.registrationStatus == QLatin1String("active");
    onboarding += p.registrationStatus == QLatin1String("onboarding");
  }
  // The drop-down follows the filter; a name outside the list selects nothing.
  if (dioceseFilter_) dioceseFilter_->setCurrentIndex(dioceseFilter_->findData(parishDioceseFilter_));
  auto *chips = new QWidget;
  auto *cl = new QHBoxLayout(chips);
  cl->setContentsMargins(0, 0, 0, 0);
  // The second entry is both the value stored in parishStatusFilter_ and the ending of the chip's
  // object name, for example parish_status_active. "all" must stay the same text as in the tests
  // below and in the reset.
  const std::pair<QString, QString> chipDefs[] = {{QCoreApplication::translate("SuperadminDashboardPage", "Wszystkie (%1)").arg(parishes.size()), QStringLiteral("all")},
                                                  {QCoreApplication::translate("SuperadminDashboardPage", "Aktywne (%1)").arg(active), QStringLiteral("active")},
                                                  {QCoreApplication::translate("SuperadminDashboardPage", "Wdrażanie (%1)").arg(onboarding), QStringLiteral("onboarding")}};
  for (const auto &[text, value] : chipDefs) {
    QPushButton *c = chip(text, parishStatusFilter_ == value, QStringLiteral("parish_status_") + value);
    const QString v = value;
    connect(c, &QPushButton::clicked, this, [this, v] {
      parishStatusFilter_ = v;
      rebuild();
    });
    cl->addWidget(c);
  }
  cl->addStretch(1);
  // The button is offered only while at least one of the three filters differs from its neutral
  // state; the search is neutral when empty, the other two when they are "all".
  if (parishDioceseFilter_ != QLatin1String("all") || !parishSearchQuery_.isEmpty() || parishStatusFilter_ != QLatin1String("all")) {
    auto *clear = new QPushButton(QCoreApplication::translate("SuperadminDashboardPage", "Wyczyść filtry"));
    clear->setObjectName(QStringLiteral("parish_clear_filters"));
    connect(clear, &QPushButton::clicked, this, [this] {
      // Clearing a field that has text emits textChanged, which already stores an empty query and
      // rebuilds while the other two filters still hold their old values. The rebuild() at the end
      // is the one that draws with all three reset, and it is also needed when the field was empty
      // and no signal came.
      parishSearch_->clear();
      parishSearchQuery_.clear();
      parishDioceseFilter_ = QStringLiteral("all");
      parishStatusFilter_ = QStringLiteral("all");
      rebuild();
    });
    cl->addWidget(clear);
  }
  col->addWidget(chips);

  // Holds pointers into the parishes argument to avoid copying large records. They are used only
  // until this method returns; whatever a button needs later is copied in buildParishRow().
  QList<const SuperadminParishOverview *> shown;
  const QString query = parishSearchQuery_.toLower();
  for (const auto &p : parishes) {
    // A parish without a diocese compares as empty text, so it disappears as soon as a particular
    // diocese is selected and is visible again under "all".
    if (parishDioceseFilter_ != QLatin1String("all") && orEmpty(p.diocese) != parishDioceseFilter_) continue;
    // Only the two known statuses narrow the list. "all", like any other value, lets each parish
    // through, so parishes with an unlisted status can be found only with the status filter off.
    if ((parishStatusFilter_ == QLatin1String("active") || parishStatusFilter_ == QLatin1String("onboarding")) &&
        p.registrationStatus != parishStatusFilter_)
      continue;
    if (!query.isEmpty()) {
      // The query is looked for in each field separately, not in the joined text. "krak" finds a
      // parish through its city "Kraków", but a city and a street typed together find nothing
      // unless one single field contains both.
      const QString fields[] = {p.name, orEmpty(p.city), orEmpty(p.street), orEmpty(p.postalCode), orEmpty(p.phone),
                                orEmpty(p.priestName), p.email, orEmpty(p.diocese)};
      bool hit = false;
      for (const QString &f : fields) hit = hit || f.toLower().contains(query);
      if (!hit) continue;
    }
    shown.append(&p);
  }
  auto *head = new QWidget;
  auto *hl = new QHBoxLayout(head);
  hl->setContentsMargins(0, 0, 0, 0);
  QLabel *count = label(QCoreApplication::translate("SuperadminDashboardPage", "Zarejestrowane parafie: %1 z %2").arg(shown.size()).arg(parishes.size()), 12, true);
  count->setObjectName(QStringLiteral("parish_count"));
  hl->addWidget(count, 1);
  // As on the overview tab, the callback is empty while a bulk action runs. The handler tests
  // bulkRunning_ again after its confirmation, because a run may begin while that question is
  // open.
  auto *cleanup = new LiquidHoverExpandButton(
      WidgetIcon::deleteBin, QCoreApplication::translate("SuperadminDashboardPage", "Porządki"),
      bulkRunning_ ? std::function<void()>() : [this] { ErrorHandlers::runDetached(handleCleanupEmptyParishes()); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Porządki na parafiach (usuń puste instancje)"), .alwaysExpanded = true});
  cleanup->setObjectName(QStringLiteral("parish_cleanup"));
  hl->addWidget(cleanup);
  auto *account = new LiquidHoverExpandButton(
      WidgetIcon::account, QCoreApplication::translate("SuperadminDashboardPage", "Nowe konto"),
      [this] { ErrorHandlers::runDetached(handleNewAccount(false, QString(), QString())); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Utwórz konto w systemie"), .isPrimary = true, .alwaysExpanded = true});
  hl->addWidget(account);
  col->addWidget(head);
  if (shown.isEmpty()) {
    QLabel *none = label(QCoreApplication::translate("SuperadminDashboardPage", "Nie znaleziono zarejestrowanych parafii spełniających podane kryteria."), 11);
    none->setObjectName(QStringLiteral("parish_none"));
    none->setAlignment(Qt::AlignCenter);
    col->addWidget(glassCard(none, 36));
  }
  for (const auto *p : shown) col->addWidget(buildParishRow(*p));
  return w;
}

// Makes one card: status bar, name and address, progress, then three buttons. Each button captures
// its own copy of the parish, so a card does not depend on the list it was drawn from.
QWidget *SuperadminDashboardPage::buildParishRow(const SuperadminParishOverview &p) {
  auto *body = new QWidget;
  auto *rl = new QHBoxLayout(body);
  rl->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QFrame;
  bar->setFixedSize(6, 52);
  // Takes the text colour of the badge, so the bar and the badge always show the same status
  // colour.
  bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(statusLook(p.registrationStatus).text.name()));
  rl->addWidget(bar);
  auto *identity = new QVBoxLayout;
  auto *nameRow = new QHBoxLayout;
  nameRow->addWidget(nameLabel(p.name, 11));
  nameRow->addWidget(statusBadge(p.registrationStatus, QStringLiteral("parish_status_badge")));
  nameRow->addStretch(1);
  identity->addLayout(nameRow);
  // Builds the address from optional parts. Postal code and city are joined even when one is
  // absent; street and deanery bring their own separators and are appended only when present, so
  // no dangling ", ul." or empty brackets appear.
  QString address = orEmpty(p.postalCode) + QLatin1Char(' ') + orEmpty(p.city);
  if (!orEmpty(p.street).isEmpty()) address += QCoreApplication::translate("SuperadminDashboardPage", ", ul. %1").arg(*p.street);
  address += QStringLiteral(" • ") + (p.diocese ? *p.diocese : QCoreApplication::translate("SuperadminDashboardPage", "Brak diecezji"));
  if (p.deanery) address += QLatin1Char(' ') + QCoreApplication::translate("SuperadminDashboardPage", "(dekanat %1)").arg(*p.deanery);
  identity->addWidget(label(address, 9, false, kMuted));
  QString contact;
  if (!orEmpty(p.priestName).isEmpty()) contact += QStringLiteral("👤 ") + *p.priestName + QStringLiteral("   ");
  if (!orEmpty(p.phone).isEmpty()) contact += QStringLiteral("☎ ") + *p.phone + QStringLiteral("   ");
  contact += QStringLiteral("@ ") + p.email;
  identity->addWidget(label(contact, 9, false, kMuted));
  rl->addLayout(identity, 4);
  auto *progress = new QVBoxLayout;
  // The conversion cuts off the decimals instead of rounding, so 99.9 reads as 99% and the label
  // says 100% only when that value has been reached.
  const int percent = int(p.onboardingProgress);
  auto *pr = new QHBoxLayout;
  pr->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Wdrożenie: %1%").arg(percent), 9));
  pr->addStretch(1);
  // The score turns from amber to green at 80: 79 is amber, 80 is green.
  QLabel *canon = label(QStringLiteral("KPK 535: %1%").arg(p.canon535Score), 9, true,
                        p.canon535Score < 80 ? QColor(0xD9, 0x77, 0x06) : QColor(0x05, 0x96, 0x69));
  canon->setObjectName(QStringLiteral("parish_canon"));
  pr->addWidget(canon);
  progress->addLayout(pr);
  auto *barProgress = new QProgressBar;
  barProgress->setObjectName(QStringLiteral("parish_progress"));
  // A progress bar takes whole numbers, so the range counts tenths of a percent: 45.6 fills 456 of
  // 1000. The clamp keeps values below 0 or above 100 within the range; QProgressBar ignores a
  // value outside it.
  barProgress->setRange(0, 1000);
  barProgress->setValue(int(std::clamp(p.onboardingProgress, 0.0, 100.0) * 10));
  barProgress->setTextVisible(false);
  barProgress->setFixedHeight(4);
  // Tests the unclamped, uncut number, as does the colour of the bar, so both change at exactly
  // 100 and not when the bar merely looks full.
  barProgress->setProperty("complete", p.onboardingProgress >= 100.0);
  barProgress->setStyleSheet(QStringLiteral("QProgressBar { background: #E2E8F0; border: none; } QProgressBar::chunk { background: %1; }")
                                 .arg(p.onboardingProgress >= 100.0 ? kGreen.name() : QStringLiteral("#3B82F6")));
  progress->addWidget(barProgress);
  progress->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "%1 rekordów • Kopie: %2/7 dni").arg(polishNumber(p.totalRecords)).arg(p.backupCount7d), 9, false, kMuted));
  rl->addLayout(progress, 3);
  // The copy that all three callbacks capture. p is a reference into a list that may have been
  // replaced by the time of the click.
  const SuperadminParishOverview parish = p;
  auto *details = new LiquidHoverExpandButton(WidgetIcon::info, QCoreApplication::translate("SuperadminDashboardPage", "Szczegóły"),
                                              [this, parish] { ErrorHandlers::runDetached(showParishDetails(parish)); },
                                              LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Szczegóły parafii")});
  details->setObjectName(QStringLiteral("parish_details"));
  rl->addWidget(details);
  auto *transfer = new LiquidHoverExpandButton(
      WidgetIcon::download, QCoreApplication::translate("SuperadminDashboardPage", "Transfer"),
      [this, parish] {
        // A QCoro task starts at once, so this, container_ and parish are read, and the parish
        // copied into show()'s parameter, before the first wait. The closure open itself ends with
        // the click handler. Code that needs the captures must therefore not be put after the
        // co_await; pass such values as coroutine parameters instead.
        auto open = [this, parish]() -> QCoro::Task<> { co_await ParishDataTransferDialog::show(this, container_, parish); };
        ErrorHandlers::runDetached(open());
      },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Eksport / import danych")});
  transfer->setObjectName(QStringLiteral("parish_transfer"));
  rl->addWidget(transfer);
  auto *backups = new LiquidHoverExpandButton(
      WidgetIcon::history, QCoreApplication::translate("SuperadminDashboardPage", "Kopie 7D"),
      [this, parish] { container_.read(routerProvider)->go(QStringLiteral("/admin/core/parish/") + parish.parishId); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Kopie zapasowe i przywracanie"), .isPrimary = true});
  backups->setObjectName(QStringLiteral("parish_open"));
  rl->addWidget(backups);
  QFrame *card = glassCard(body, 14);
  // The id travels as a dynamic property so that a card can be matched to its parish without
  // reading its labels. The accessible name is the same for all cards.
  card->setProperty("parishId", p.parishId);
  card->setAccessibleName(QStringLiteral("parish_row"));
  return card;
}

// Shows the parish record as text and then acts on the button that closed the dialog. The parish
// is taken by value because the coroutine is suspended while the dialog is open and a reference
// could end in the meantime.
QCoro::Task<> SuperadminDashboardPage::showParishDetails(SuperadminParishOverview p) {
  QString text;
  // Captures text by reference and appends one "label: value" line to it. It is used only in this
  // stretch, before the first wait, and the order of the calls is the order of the lines.
  auto line = [&text](const QString &l, const QString &v) { text += l + QStringLiteral(": ") + v + QLatin1Char('\n'); };
  QString address = orEmpty(p.postalCode) + QLatin1Char(' ') + orEmpty(p.city);
  if (!orEmpty(p.street).isEmpty()) address += QCoreApplication::translate("SuperadminDashboardPage", ", ul. %1").arg(*p.street);
  line(QCoreApplication::translate("SuperadminDashboardPage", "Adres"), address);
  line(QCoreApplication::translate("SuperadminDashboardPage", "Jurysdykcja"), (p.diocese ? *p.diocese : QCoreApplication::translate("SuperadminDashboardPage", "Brak diecezji")) +
                                          (p.deanery ? QCoreApplication::translate("SuperadminDashboardPage", ", Dekanat %1").arg(*p.deanery) : QString()));
  // Absent optional fields get an explicit wording instead of an empty line. The dereference is
  // reached only when orEmpty() has found text, which means that the optional is set.
  line(QCoreApplication::translate("SuperadminDashboardPage", "Proboszcz"), orEmpty(p.priestName).isEmpty() ? QCoreApplication::translate("SuperadminDashboardPage", "Brak przypisanego proboszcza") : *p.priestName);
  line(QCoreApplication::translate("SuperadminDashboardPage", "Telefon"), orEmpty(p.phone).isEmpty() ? QCoreApplication::translate("SuperadminDashboardPage", "Brak telefonu") : *p.phone);
  line(QCoreApplication::translate("SuperadminDashboardPage", "Konto administratora"), p.email);
  line(QCoreApplication::translate("SuperadminDashboardPage", "Konto bankowe"), orEmpty(p.accountNumber).isEmpty() ? QCoreApplication::translate("SuperadminDashboardPage", "Nie skonfigurowano") : *p.accountNumber);
  text += QLatin1Char('\n');
  text += QCoreApplication::translate("SuperadminDashboardPage", "Postęp wdrożenia systemu: %1% • Zgodność KPK Kan. 535: %2%\n").arg(int(p.onboardingProgress)).arg(p.canon535Score);
  text += QCoreApplication::translate("SuperadminDashboardPage", "Łącznie rekordów w bazie: %1").arg(polishNumber(p.totalRecords)) + QLatin1Char('\n');
  text += QCoreApplication::translate("SuperadminDashboardPage", "Księgi: Chrzty (%1), Bierzmowania (%2), Śluby (%3), Zgony (%4)\n")
              .arg(p.baptismsCount).arg(p.confirmationsCount).arg(p.marriagesCount).arg(p.funeralsCount);
  text += QCoreApplication::translate("SuperadminDashboardPage", "Kartoteki rodzin: %1 • Rezerwacje intencji: %2\n").arg(p.familiesCount).arg(p.intentionsCount);
  text += QCoreApplication::translate("SuperadminDashboardPage", "Dostępne punkty przywracania 7D: %1/7 dni • Ostatni snapshot: %2")
              .arg(p.backupCount7d)
              .arg(p.latestBackupDate ? p.latestBackupDate->toString(QStringLiteral("dd.MM.yyyy"))
                                      : QCoreApplication::translate("SuperadminDashboardPage", "Brak"));
  // The page can be destroyed while the dialog is open, for instance by navigation. The pointer
  // then becomes null, which is tested before the page is used again.
  QPointer<SuperadminDashboardPage> self(this);
  // The builder owns copies of p and text. Each button closes the route with its own number: 0 for
  // close, 1 for the data transfer, 2 for the backups page. The route is the context of the
  // connections, so they end together with it.
  auto shown = showPremiumDialog<int>(this, [p, text](ModalRoute *route) -> QWidget * {
    auto *content = label(text, 10);
    content->setObjectName(QStringLiteral("parish_details_text"));
    content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *close = new QPushButton(QCoreApplication::translate("SuperadminDashboardPage", "Zamknij"));
    QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(0); });
    auto *transfer = new QPushButton(QCoreApplication::translate("SuperadminDashboardPage", "Transfer"));
    transfer->setToolTip(QCoreApplication::translate("SuperadminDashboardPage", "Eksportuj lub importuj dane"));
    QObject::connect(transfer, &QPushButton::clicked, route, [route] { route->pop(1); });
    auto *open = new QPushButton(QCoreApplication::translate("SuperadminDashboardPage", "Kopie 7D"));
    open->setToolTip(QCoreApplication::translate("SuperadminDashboardPage", "Zarządzaj kopiami zapasowymi"));
    QObject::connect(open, &QPushButton::clicked, route, [route] { route->pop(2); });
    AppDialog::Params params;
    params.title = p.name;
    params.subtitle = orEmpty(p.city).isEmpty() ? QCoreApplication::translate("SuperadminDashboardPage", "Miejscowość") : *p.city;
    params.icon = AppIcon::church;
    params.content = content;
    params.actions = std::vector<QWidget *>{close, transfer, open};
    params.width = 680;
    return new AppDialog(params);
  });
  const std::optional<int> choice = co_await std::move(shown);
  // An empty choice means that the dialog was left without a result. A choice of 0 passes this
  // test but matches neither branch below, so closing does nothing further.
  if (!self || !choice) co_return;
  // The follow-up starts only after the details dialog has returned its result, so the transfer
  // dialog does not open on top of it. The numbers must agree with the pop() calls in the builder
  // above.
  if (*choice == 1) {
    auto open = ParishDataTransferDialog::show(this, container_, p);
    co_await std::move(open);
  } else if (*choice == 2) {
    container_.read(routerProvider)->go(QStringLiteral("/admin/core/parish/") + p.parishId);
  }
}

// --- Accounts ----------------------------------------------------------------------

QWidget *SuperadminDashboardPage::buildAccountsTab(const QList<SuperadminParishOverview> &parishes) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(10);
  const AsyncValue<QList<UserAccountEntry>> value = ref_.watch(superadminUsersDirectoryProvider);
  // A failure that is being retried does not count as failed, which lets the loading line appear
  // below instead of the error card.
  const bool failed = value.hasError() && !value.isLoading();
  // Without data the directory is an empty list, so everything below can run without further
  // tests; the cards and the message then have to tell "none" from "failed" with the flag above.
  const QList<UserAccountEntry> all = value.isData() ? *value.valueOrNull() : QList<UserAccountEntry>();
  qint64 families = 0;
  for (const auto &p : parishes) families += p.familiesCount;
  // Counts over the whole directory, like the staff card, so neither figure moves when the user
  // types a search or picks a role.
  int withMfa = 0;
  for (const auto &u : all) withMfa += u.isTwoFactorEnabled;
  auto *kpis = new QWidget;
  auto *kl = new QHBoxLayout(kpis);
  kl->setContentsMargins(0, 0, 0, 0);
  kl->setSpacing(16);
  kl->addWidget(kpiCard(AppIcon::people, kNavy, QCoreApplication::translate("SuperadminDashboardPage", "Aktywne kartoteki parafialne"), QCoreApplication::translate("SuperadminDashboardPage", "Zarejestrowane rodziny"),
                        polishNumber(families), QStringLiteral("kpi_families")), 1);
  // A directory that failed to load shows as failed, never as a perfect score.
  const QString staff = failed ? QStringLiteral("—") : QString::number(all.size());
  kl->addWidget(kpiCard(WidgetIcon::account, kGreen, QCoreApplication::translate("SuperadminDashboardPage", "Kurie, proboszczowie, wikariusze"), QCoreApplication::translate("SuperadminDashboardPage", "Personel kancelarii"),
                        staff, QStringLiteral("kpi_staff")), 1);
  QString mfaValue, mfaSubtitle;
  if (failed) {
    mfaValue = QStringLiteral("—");
    mfaSubtitle = QCoreApplication::translate("SuperadminDashboardPage", "Nie udało się wczytać katalogu kont");
  } else {
    // The test for an empty directory avoids dividing zero by zero. Otherwise the share is given
    // with one decimal: 3 of 8 accounts gives 37.5%.
    mfaValue = all.isEmpty() ? QStringLiteral("100%") : QString::number(100.0 * withMfa / all.size(), 'f', 1) + QLatin1Char('%');
    mfaSubtitle = QCoreApplication::translate("SuperadminDashboardPage", "%1 z %2 z aktywnym 2FA").arg(withMfa).arg(all.size());
  }
  kl->addWidget(kpiCard(WidgetIcon::lock, kGold, mfaSubtitle, QCoreApplication::translate("SuperadminDashboardPage", "Uwierzytelnienie 2FA"), mfaValue, QStringLiteral("kpi_mfa")), 1);
  col->addWidget(kpis);

  auto *chips = new QWidget;
  auto *cl = new QHBoxLayout(chips);
  cl->setContentsMargins(0, 0, 0, 0);
  // Pairs a visible text with the filter value. The value is matched as part of an account's role,
  // so it need not be the full role name, and it also completes the chip's object name.
  const std::pair<const char *, const char *> roleChips[] = {
      {QT_TRANSLATE_NOOP("DescribedTexts", "Wszystkie"), "all"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Kuria"), "kuria"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Proboszcz"), "proboszcz"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Wikariusz"), "wikariusz"}, {"Admin", "superadmin"}};
  for (const auto &[text, v] : roleChips) {
    const QString value = QString::fromLatin1(v);
    QPushButton *c = chip(pickDescribed(QString::fromUtf8(text)), accountRoleFilter_ == value, QStringLiteral("account_role_") + value);
    connect(c, &QPushButton::clicked, this, [this, value] {
      accountRoleFilter_ = value;
      rebuild();
    });
    cl->addWidget(c);
  }
  cl->addStretch(1);
  auto *add = new LiquidHoverExpandButton(
      WidgetIcon::account, QCoreApplication::translate("SuperadminDashboardPage", "Nowe konto"), [this] { ErrorHandlers::runDetached(handleNewAccount(true, QString(), QString())); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Utwórz nowe konto kancelaryjne"), .isPrimary = true, .alwaysExpanded = true});
  cl->addWidget(add);
  col->addWidget(chips);

  // Points into the local list all, which lives to the end of this method. The rows copy what they
  // need later.
  QList<const UserAccountEntry *> shown;
  const QString query = accountSearchQuery_.toLower();
  for (const auto &u : all) {
    // Beyond name, e-mail and parish, the search covers role and diocese. One field containing the
    // text is enough, and search and role filter must both pass for the account to be listed.
    const bool search = query.isEmpty() || u.name.toLower().contains(query) || u.email.toLower().contains(query) ||
                        u.parishName.toLower().contains(query) || u.role.toLower().contains(query) || u.diocese.toLower().contains(query);
    const bool role = accountRoleFilter_ == QLatin1String("all") || u.role.toLower().contains(accountRoleFilter_.toLower());
    if (search && role) shown.append(&u);
  }
  QLabel *heading = label(QCoreApplication::translate("SuperadminDashboardPage", "Zarządzanie kontami (%1)").arg(shown.size()), 12, true);
  heading->setObjectName(QStringLiteral("account_heading"));
  col->addWidget(heading);
  // At most one message is added, with loading before failure and failure before "nothing found",
  // so an empty list caused by a failed load is not reported as a search without hits.
  if (value.isLoading()) {
    col->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Ładowanie kont..."), 10, false, kMuted));
  } else if (failed) {
    QLabel *error = label(QCoreApplication::translate("SuperadminDashboardPage", "Błąd ładowania kont: %1").arg(value.errorText()), 10, false, kRed);
    error->setObjectName(QStringLiteral("account_error"));
    col->addWidget(glassCard(error, 20));
  } else if (shown.isEmpty()) {
    QLabel *none = label(QCoreApplication::translate("SuperadminDashboardPage", "Nie znaleziono kont spełniających kryteria wyszukiwania."), 11);
    none->setObjectName(QStringLiteral("account_none"));
    none->setAlignment(Qt::AlignCenter);
    col->addWidget(glassCard(none, 24));
  }
  for (const auto *u : shown) {
    const QString role = u->role.toLower();
    // The first match wins, so the order matters. A role such as "Proboszcz (Administrator
    // Parafii)" contains both "proboszcz" and "admin" and gets navy; with the admin test first it
    // would turn gold.
    const QColor accent = role.contains(QLatin1String("kuria"))       ? kMagenta
                          : role.contains(QLatin1String("proboszcz")) ? kNavy
                          : role.contains(QLatin1String("wikariusz")) ? kGreen
                          : role.contains(QLatin1String("admin"))     ? kGold
                                                                      : QColor(0x47, 0x55, 0x69);
    auto *r = new QWidget;
    auto *rl = new QHBoxLayout(r);
    rl->setContentsMargins(0, 0, 0, 0);
    // The avatar is the first letter of the name in upper case, or "U" for an account without a
    // name. As with the status dot, the radius of 18 is half of the 36 pixel side.
    auto *avatar = new QLabel(u->name.isEmpty() ? QStringLiteral("U") : u->name.left(1).toUpper());
    avatar->setObjectName(QStringLiteral("account_avatar"));
    avatar->setFixedSize(36, 36);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 18px; font-weight: 700;").arg(accent.name(), accent.lighter(185).name()));
    rl->addWidget(avatar);
    auto *who = new QVBoxLayout;
    who->addWidget(label(u->name, 10, true));
    who->addWidget(label(u->email, 9, false, kMuted));
    rl->addLayout(who, 3);
    rl->addWidget(pill(u->role, accent));
    auto *where = new QVBoxLayout;
    where->addWidget(label(u->parishName, 10));
    where->addWidget(label(u->diocese, 9, false, kMuted));
    rl->addLayout(where, 3);
    rl->addWidget(u->isTwoFactorEnabled ? pill(QCoreApplication::translate("SuperadminDashboardPage", "2FA włączone"), QColor(0x16, 0x65, 0x34))
                                        : pill(QCoreApplication::translate("SuperadminDashboardPage", "Brak 2FA"), QColor(0x92, 0x40, 0x0E)));
    // Links the account to a parish in the overview list. An account without a parish id, or with
    // an id that is not in that list, reaches end() and gets no transfer button, since the dialog
    // needs the full parish record.
    const auto parish = std::find_if(parishes.begin(), parishes.end(), [u](const auto &p) { return u->parishId && p.parishId == *u->parishId; });
    if (parish != parishes.end()) {
      // Copied because the iterator points into the caller's list, which the click may outlive.
      const SuperadminParishOverview target = *parish;
      auto *transfer = new LiquidHoverExpandButton(
          AppIcon::swapHoriz, QCoreApplication::translate("SuperadminDashboardPage", "Transfer"),
          [this, target] {
            auto open = [this, target]() -> QCoro::Task<> { co_await ParishDataTransferDialog::show(this, container_, target); };
            ErrorHandlers::runDetached(open());
          },
          LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Eksport / Import danych"), .accentColor = kNavy});
      transfer->setObjectName(QStringLiteral("account_transfer"));
      rl->addWidget(transfer);
    }
    col->addWidget(glassCard(r, 12));
  }
  auto *model = new QWidget;
  auto *ml = new QVBoxLayout(model);
  ml->setContentsMargins(0, 0, 0, 0);
  ml->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Model uprawnień kancelaryjnych Sarvel"), 12, true));
  ml->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Struktura ról w Sarvel została dostosowana do Kodeksu Prawa Kanonicznego (KPK) i wytycznych KEP w zakresie ochrony danych w Kościele (Dekret KEP o ochronie danych osób fizycznych):"),
                      9, false, kMuted));
  // Fixed explanatory texts with one colour for each role. The first three colours repeat the
  // accents of the account rows above, so a change there should be made here as well.
  const std::tuple<const char *, const char *, QColor> roles[] = {
      {QT_TRANSLATE_NOOP("DescribedTexts", "Kuria Diecezjalna / Biskup"), QT_TRANSLATE_NOOP("DescribedTexts", "Wgląd w statystyki sakramentalne diecezji, nadzór nad wizytacjami dziekańskimi, powiadomienia kurialne."), kMagenta},
      {QT_TRANSLATE_NOOP("DescribedTexts", "Proboszcz (Administrator Parafii)"), QT_TRANSLATE_NOOP("DescribedTexts", "Zarządca dóbr i ksiąg metrykalnych, dysponent subkonta Stripe Connect, pełny eksport/import i zatwierdzanie intencji."), kNavy},
      {QT_TRANSLATE_NOOP("DescribedTexts", "Wikariusz / Duszpasterz"), QT_TRANSLATE_NOOP("DescribedTexts", "Prowadzenie ksiąg metrykalnych (chrzty, śluby, pogrzeby), wprowadzanie intencji i kartoteki rodzin bez uprawnień finansowych Stripe."), kGreen},
      {QT_TRANSLATE_NOOP("DescribedTexts", "Wierny / Parafianin"), QT_TRANSLATE_NOOP("DescribedTexts", "Aplikacja mobilna i portal wiernego: rezerwacja intencji, ofiary online, podgląd ogłoszeń i transmisji parafii domowej."), QColor(0xD9, 0x77, 0x06)}};
  for (const auto &[title, text, colour] : roles) {
    // The label receives HTML, so both translated texts are escaped and a "<" or "&" in a
    // translation stays visible text. Passing all three strings to one arg() call fills the
    // markers in a single pass, so a "%1" inside a translated text is not replaced by accident.
    auto *l = new QLabel(QStringLiteral("<span style='color:%1'>● <b>%2: </b></span><span style='color:#475569'>%3</span>")
                             .arg(colour.name(), pickDescribed(QString::fromUtf8(title)).toHtmlEscaped(), pickDescribed(QString::fromUtf8(text)).toHtmlEscaped()));
    l->setWordWrap(true);
    ml->addWidget(l);
  }
  col->addWidget(glassCard(model, 18));
  return w;
}

// --- Finances ------------------------------------------------------------------------

QWidget *SuperadminDashboardPage::buildFinancesTab(const QList<SuperadminParishOverview> &parishes) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(24);
  const AsyncValue<SuperadminFinancialSummary> value = ref_.watch(superadminFinancialsProvider);
  auto *kpis = new QWidget;
  auto *kl = new QHBoxLayout(kpis);
  kl->setContentsMargins(0, 0, 0, 0);
  kl->setSpacing(16);
  // Again a settled failure only: while a retry runs, the cards with the pending sign are shown
  // instead of the error.
  if (value.hasError() && !value.isLoading()) {
    // Failed figures are shown as failed, never as zero money.
    QLabel *error = label(QCoreApplication::translate("SuperadminDashboardPage", "Błąd ładowania danych finansowych: %1").arg(value.errorText()), 10, false, kRed);
    error->setObjectName(QStringLiteral("finance_error"));
    col->addWidget(glassCard(error, 20));
  } else {
    // Before the data arrives s is a default object, and ready keeps its figures off the screen:
    // each card shows "…" until then. A new card that uses s has to make the same test.
    const bool ready = value.isData();
    const SuperadminFinancialSummary s = ready ? *value.valueOrNull() : SuperadminFinancialSummary();
    const QString pending = QStringLiteral("…");
    kl->addWidget(kpiCard(AppIcon::wallet, kGreen, QCoreApplication::translate("SuperadminDashboardPage", "Ofiary na intencje mszalne i tace online"), QCoreApplication::translate("SuperadminDashboardPage", "Wolumen Stripe"),
                          ready ? polishAmount(s.totalAmount) : pending, QStringLiteral("kpi_volume_money")), 1);
    kl->addWidget(kpiCard(AppIcon::creditCard, kNavy, QCoreApplication::translate("SuperadminDashboardPage", "Płatności kartą, BLIK, Apple Pay"), QCoreApplication::translate("SuperadminDashboardPage", "Średnia ofiara"),
                          ready ? polishAmount(s.averageAmount) : pending, QStringLiteral("kpi_average")), 1);
    // The number of parishes comes from the list passed in and is known at once, so this card can
    // read "… / 12" while the other half is still loading.
    kl->addWidget(kpiCard(AppIcon::accountBalance, kGold, QCoreApplication::translate("SuperadminDashboardPage", "Aktywne subkonta wypłat bankowych"), QStringLiteral("Stripe Connect"),
                          (ready ? QString::number(s.connectedPaymentAccounts) : pending) + QStringLiteral(" / ") + QString::number(parishes.size()),
                          QStringLiteral("kpi_connect")), 1);
    col->addWidget(kpis);
  }
  auto *note = new QWidget;
  auto *nl = new QVBoxLayout(note);
  nl->setContentsMargins(0, 0, 0, 0);
  nl->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Rozliczenia i bezpieczeństwo płatności"), 12, true));
  nl->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Wszystkie ofiary wiernych trafiają bezpośrednio na subkonta Stripe Connect poszczególnych parafii z zachowaniem zgodności z prawem kanonicznym i polskim prawem skarbowym. Platforma nie przetrzymuje środków ofiarodawców."),
                      10, false, kMuted));
  col->addWidget(glassCard(note, 18));
  return w;
}

// --- Backups, security and incidents --------------------------------------------------

QWidget *SuperadminDashboardPage::buildBackupsTab() {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(24);
  // Starts the same handler as the button on the overview tab. Both read bulkRunning_ when they
  // are built, so a run started on either tab empties the callbacks on both.
  auto *snapshot = new LiquidHoverExpandButton(
      WidgetIcon::cloudUpload, QCoreApplication::translate("SuperadminDashboardPage", "Kopia zapasowa"),
      bulkRunning_ ? std::function<void()>() : [this] { ErrorHandlers::runDetached(handleCreateAllSnapshots()); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Wykonaj zrzuty dla wszystkich instancji"), .isPrimary = true, .alwaysExpanded = true});
  snapshot->setObjectName(QStringLiteral("backups_snapshot_all"));
  auto *purge = new LiquidHoverExpandButton(
      WidgetIcon::deleteBin, QCoreApplication::translate("SuperadminDashboardPage", "Oczyszczanie"),
      bulkRunning_ ? std::function<void()>() : [this] { ErrorHandlers::runDetached(handlePurgeExpired()); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Oczyść wygasłe zrzuty starsze niż 7 dni"), .accentColor = kNavy, .alwaysExpanded = true});
  purge->setObjectName(QStringLiteral("backups_purge"));
  // The null entry becomes the stretch of row() and keeps the two buttons at the left edge.
  col->addWidget(row({snapshot, purge, nullptr}));
  col->addWidget(buildIncidentsSection());
  return w;
}

// Used by both the overview and the backups tab. Each call makes its own widgets, since a widget
// can have only one parent, but both read the same provider entry and so show the same incidents.
// Object names such as incident_row therefore occur twice in the page.
QWidget *SuperadminDashboardPage::buildIncidentsSection() {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(8);
  auto *head = new QWidget;
  auto *hl = new QHBoxLayout(head);
  hl->setContentsMargins(0, 0, 0, 0);
  hl->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Ostatnie zdarzenia"), 12, true), 1);
  hl->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Rejestr anomalii, operacji restore i bezpieczeństwa"), 9, false, kMuted));
  col->addWidget(head);
  const AsyncValue<QList<SystemIncidentEntry>> value = ref_.watch(parishIncidentsProvider(std::nullopt));
  // The order of the tests matters: the value is dereferenced in the third one, after loading and
  // failure have been ruled out.
  if (value.isLoading()) {
    auto *bar = new QProgressBar;
    // Equal minimum and maximum of 0 switch a progress bar to its busy display, as the remaining
    // time is not known.
    bar->setRange(0, 0);
    bar->setFixedHeight(4);
    col->addWidget(bar);
  } else if (value.hasError()) {
    QLabel *error = label(QCoreApplication::translate("SuperadminDashboardPage", "Błąd incydentów: %1").arg(value.errorText()), 10, false, kRed);
    error->setObjectName(QStringLiteral("incidents_error"));
    col->addWidget(error);
  } else if (value.valueOrNull()->isEmpty()) {
    QLabel *ok = label(QCoreApplication::translate("SuperadminDashboardPage", "✔ Wszystkie systemy działają stabilnie. Brak zarejestrowanych incydentów."), 10, false, kGreen);
    ok->setObjectName(QStringLiteral("incidents_none"));
    col->addWidget(glassCard(ok, 16));
  } else {
    const QList<SystemIncidentEntry> &list = *value.valueOrNull();
    // Shows the first five entries in the order in which the provider delivers them; nothing is
    // sorted here. Of eight incidents the last three do not appear, while the number on the
    // overview card is summed from the parishes and is not limited to five.
    for (int i = 0; i < std::min<int>(5, int(list.size())); ++i) {
      const SystemIncidentEntry &e = list[i];
      auto *r = new QWidget;
      r->setObjectName(QStringLiteral("incident_row"));
      auto *rl = new QHBoxLayout(r);
      rl->setContentsMargins(0, 0, 0, 0);
      auto *dot = new QLabel;
      dot->setFixedSize(10, 10);
      dot->setObjectName(QStringLiteral("incident_dot"));
      // Keeps the colour readable as a property, in the same #rrggbb form that goes into the style
      // sheet.
      dot->setProperty("colour", severityColor(e.severity).name());
      dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(severityColor(e.severity).name()));
      rl->addWidget(dot);
      rl->addWidget(label(QStringLiteral("[") + e.createdAt.toString(QStringLiteral("dd.MM HH:mm")) + QLatin1Char(']'), 9, false, kMuted));
      rl->addWidget(label(e.title, 10), 1);
      if (e.resolved) {
        rl->addWidget(label(QCoreApplication::translate("SuperadminDashboardPage", "Rozwiązany"), 9, false, kMuted));
      } else {
        // Copied for the callback, because e refers to an entry of a list that the provider may
        // replace before the click.
        const QString id = e.id;
        auto *resolve = new LiquidHoverExpandButton(
            WidgetIcon::check, QCoreApplication::translate("SuperadminDashboardPage", "Rozwiąż"), [this, id] { ErrorHandlers::runDetached(handleResolveIncident(id)); },
            LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminDashboardPage", "Oznacz jako rozwiązany"), .accentColor = kGreen, .isPrimary = true});
        resolve->setObjectName(QStringLiteral("incident_resolve"));
        rl->addWidget(resolve);
      }
      col->addWidget(glassCard(r, 10));
    }
  }
  return w;
}

// --- Actions -------------------------------------------------------------------------

void SuperadminDashboardPage::setBulkRunning(bool running) {
  // The flag is changed before the redraw because the builders read it while they create the
  // buttons. The call goes straight to rebuild() instead of the queue, so the buttons have lost or
  // regained their callbacks by the time this returns.
  bulkRunning_ = running;
  rebuild();
}

// Asks first, then archives empty parishes through the service and reports how many there were. It
// shares bulkRunning_ with the snapshot and purge handlers, so at most one of the three runs at a
// time on this page.
QCoro::Task<> SuperadminDashboardPage::handleCleanupEmptyParishes() {
  QPointer<SuperadminDashboardPage> self(this);
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("SuperadminDashboardPage", "Czy na pewno chcesz uporządkować instancje parafii?\n\nWszystkie puste, nieaktywne lub porzucone instancje testowe, które nie posiadają żadnych wpisów metrykalnych, zostaną bezpiecznie zarchiwizowane (soft-delete).");
  options.confirmText = QCoreApplication::translate("SuperadminDashboardPage", "Uporządkuj");
  options.cancelText = QCoreApplication::translate("SuperadminDashboardPage", "Anuluj");
  options.isDestructive = true;
  auto ask = showCustomConfirmDialog(this, QCoreApplication::translate("SuperadminDashboardPage", "Porządki na parafiach"), options);
  const std::optional<bool> confirmed = co_await std::move(ask);
  // Goes on only with an explicit yes: a dismissed dialog gives no value and stops here just like
  // a no. bulkRunning_ is tested after the wait, as another bulk action may have started while the
  // question was open. No wait lies between this test and setting the flag, so two runs cannot
  // both pass.
  if (!self || confirmed != true || bulkRunning_) co_return;
  setBulkRunning(true);
  auto svc = service();
  try {
    auto call = svc->cleanupEmptyParishes();
    const Json result = co_await std::move(call);
    // count refers into result, so result has to stay in scope while it is used.
    const Json &count = superadmin_json::member(result, "purged_count");
    // Null is accepted and counts as 0. A value of another type, such as a text, is raised as an
    // exception, so the user sees an error from the catch block and not a made-up number.
    if (!count.is_null() && !count.is_number()) throw SuperadminException(QCoreApplication::translate("SuperadminDashboardPage", "Nieoczekiwana liczba zarchiwizowanych parafii"));
    const int purged = count.is_number() ? int(count.get<double>()) : 0;
    // Archiving changes both the parish list and the sums by diocese, so both are marked for
    // reloading. The page watches them and redraws itself when they change.
    container_.invalidate(superadminParishesOverviewProvider);
    container_.invalidate(superadminDiocesesOverviewProvider);
    if (self)
      SarvelToast::success(self, purged <= 0 ? QCoreApplication::translate("SuperadminDashboardPage", "Wszystkie bazy są w idealnym porządku — brak pustych instancji do usunięcia.")
                                             : QCoreApplication::translate("SuperadminDashboardPage", "Pomyślnie uporządkowano parafie: zarchiwizowano %1 pustych instancji.").arg(purged));
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminDashboardPage", "Błąd podczas porządkowania: %1").arg(console::errorText(std::current_exception())));
  }
  // Stands after the try block so that it runs on success and on failure alike. Without it an
  // error would leave the bulk buttons without callbacks and block the next run.
  if (self) self->setBulkRunning(false);
}

// Follows the same steps as the cleanup: ask, test again, set the flag, call, invalidate, report,
// release the flag. The question is not marked as destructive.
QCoro::Task<> SuperadminDashboardPage::handleCreateAllSnapshots() {
  QPointer<SuperadminDashboardPage> self(this);
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("SuperadminDashboardPage", "Czy na pewno chcesz wykonać natychmiastowy snapshot baz wszystkich aktywnych parafii do 7-dniowego rejestru przywracania?");
  options.confirmText = QCoreApplication::translate("SuperadminDashboardPage", "Wykonaj snapshot");
  options.cancelText = QCoreApplication::translate("SuperadminDashboardPage", "Anuluj");
  options.isDestructive = false;
  auto ask = showCustomConfirmDialog(this, QCoreApplication::translate("SuperadminDashboardPage", "Kopia zapasowa"), options);
  const std::optional<bool> confirmed = co_await std::move(ask);
  if (!self || confirmed != true || bulkRunning_) co_return;
  setBulkRunning(true);
  auto svc = service();
  try {
    auto call = svc->createAllSnapshots();
    const Json result = co_await std::move(call);
    // The overviews carry the number of backups and the date of the latest one for each parish, so
    // they have to be loaded again after the snapshots.
    container_.invalidate(superadminParishesOverviewProvider);
    container_.invalidate(superadminDiocesesOverviewProvider);
    if (self)
      SarvelToast::success(self, QCoreApplication::translate("SuperadminDashboardPage", "Wygenerowano zrzuty dla %1 parafii. Oczyszczono starszych niż 7d: %2.")
                                     .arg(superadmin_json::integer(superadmin_json::member(result, "total_processed")))
                                     .arg(superadmin_json::integer(superadmin_json::member(result, "purged_expired_count"))));
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminDashboardPage", "Błąd podczas tworzenia kopii: %1").arg(console::errorText(std::current_exception())));
  }
  if (self) self->setBulkRunning(false);
}

// The only one of the three bulk actions without a confirmation. With no dialog to wait for, the
// flag is tested and set in one go before the first suspension.
QCoro::Task<> SuperadminDashboardPage::handlePurgeExpired() {
  QPointer<SuperadminDashboardPage> self(this);
  if (bulkRunning_) co_return;
  setBulkRunning(true);
  auto svc = service();
  try {
    auto call = svc->purgeExpiredBackups();
    const int removed = co_await std::move(call);
    container_.invalidate(superadminParishesOverviewProvider);
    container_.invalidate(superadminDiocesesOverviewProvider);
    if (self) SarvelToast::success(self, QCoreApplication::translate("SuperadminDashboardPage", "Pomyślnie usunięto %1 przedawnionych punktów przywracania (>7 dni).").arg(removed));
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminDashboardPage", "Błąd podczas czyszczenia: %1").arg(console::errorText(std::current_exception())));
  }
  if (self) self->setBulkRunning(false);
}

// Marks one incident as resolved. It neither tests nor sets bulkRunning_, so it also works during
// a bulk action, and several incidents can be handled at the same time.
QCoro::Task<> SuperadminDashboardPage::handleResolveIncident(QString id) {
  QPointer<SuperadminDashboardPage> self(this);
  auto svc = service();
  try {
    auto call = svc->resolveIncident(id);
    co_await std::move(call);
    // The argument nullopt must match the one watched in buildIncidentsSection(), since it selects
    // the provider entry to reload. The parish overview is invalidated too, because the incidents
    // card adds up the open incidents of each parish.
    container_.invalidate(parishIncidentsProvider(std::nullopt));
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) SarvelToast::success(self, QCoreApplication::translate("SuperadminDashboardPage", "Incydent został oznaczony jako rozwiązany."), 4000);
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminDashboardPage", "Błąd: %1").arg(console::errorText(std::current_exception())));
  }
}

// Opens the account dialog and reloads what a new account may change. Role and diocese are handed
// on to the dialog as they are. withMessage decides on the toast alone: the header and the
// accounts tab ask for it, the parish tab does not. The reload takes place in both cases.
QCoro::Task<> SuperadminDashboardPage::handleNewAccount(bool withMessage, QString initialRole, QString initialDiocese) {
  QPointer<SuperadminDashboardPage> self(this);
  auto open = ManualAccountCreationDialog::show(this, container_, initialRole, initialDiocese);
  const std::optional<bool> created = co_await std::move(open);
  // Only a result of true leads to a reload; cancelling or closing the dialog leaves all providers
  // as they are.
  if (!self || created != true) co_return;
  container_.invalidate(superadminUsersDirectoryProvider);
  container_.invalidate(superadminParishesOverviewProvider);
  container_.invalidate(superadminDiocesesOverviewProvider);
  if (withMessage) SarvelToast::success(self, QCoreApplication::translate("SuperadminDashboardPage", "Pomyślnie utworzono nowe konto w systemie."), 4000);
}

// The service's cache is cleared before the providers are invalidated, so that a reload set off by
// them does not begin while the old entries are still there. Providers whose figures the tabs
// display are listed one by one; a new one has to be added here to take part in the refresh. The
// toast confirms the request and does not wait for the new data.
void SuperadminDashboardPage::forceRefresh() {
  service()->clearParishesCache();
  container_.invalidate(superadminParishesOverviewProvider);
  container_.invalidate(superadminDiocesesOverviewProvider);
  container_.invalidate(parishIncidentsProvider(std::nullopt));
  container_.invalidate(systemTelemetryProvider);
  container_.invalidate(superadminUsersDirectoryProvider);
  container_.invalidate(superadminFinancialsProvider);
  SarvelToast::success(this, QCoreApplication::translate("SuperadminDashboardPage", "Wymuszono odświeżenie danych i zresetowano pamięć podręczną statystyk."), 4000);
}

}  // namespace sarvel

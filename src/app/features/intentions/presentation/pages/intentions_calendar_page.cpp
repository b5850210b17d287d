/*
 * Shows the Mass intentions as a month grid beside the chosen day, or as tabs in a narrow window,
 * and carries out the actions on them: adding, editing, marking as paid, deleting, printing,
 * reminders, scanning and CSV files. The controls write to the calendar notifier or to the filter
 * and search providers; a change in a watched provider calls rebuild(), which draws the page from
 * the container's state again. The grid and the day view each keep a key of what they last drew
 * and stay untouched while it is equal. Longer actions are coroutines holding a QPointer to the
 * page, which they test after waiting, because the page may be destroyed meanwhile. Scans and
 * imports can finish without the page, so they use the container together with its lifetime token.
 */
#include "features/intentions/presentation/pages/intentions_calendar_page.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/commands/undo_redo_service.h"
#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/widgets/layout/wrap_layout.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/buttons/outlined_tool_button.h"
#include "core/theme/sarvel_tokens.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/file_name_utils.h"
#include "features/csv_import/import_handler_ui_env.h"
#include "features/csv_import/import_summary_dialog.h"
#include "core/utils/csv_codec.h"
#include "core/utils/test_environment.h"
#include "core/utils/universal_file_reader.h"
#include "features/csv_import/universal_import_handler.h"
#include "features/csv_import/import_export_menu_button.h"
#include "core/composition/feedback.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/buttons/undo_redo_bar.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/intentions/data/services/intention_csv.h"
#include "features/intentions/domain/repositories/intention_repository.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/router/app_router.h"
#include "features/intentions/presentation/widgets/intention_day_view.h"
#include "features/intentions/presentation/widgets/intention_form_dialog.h"
#include "features/intentions/notices/daily_reminders_batch_dialog.h"
#include "features/intentions/notices/intention_notification_dialog.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "features/intentions/printouts/print_intention_receipt_dialog.h"
#include "features/intentions/printouts/print_intentions_dialog.h"
#include "features/csv_import/import_handler_data_env.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/registers/new_record_parish.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::attempt;
using platform::state::detach;
using Kind = IntentionCalendarState::Kind;

namespace {

// The filled add buttons: navy with white text, the scheme's primary on the dark theme.
QString calendarPageFilledStyle(const char *widget, const char *padding) {
  const AppTheme &theme = currentTheme();
  const QColor fill = theme.isDark() ? theme.scheme.primary : tokens().navy;
  const QColor text = theme.isDark() ? theme.scheme.onPrimary : QColor(Qt::white);
  // The padding comes last in the rule, so a caller can append further declarations to it: the
  // mobile add button passes "4px 10px; font-size: 16px; font-weight: 700", and these later values
  // override the 13px and 400 given earlier.
  return QStringLiteral("%1 { background: %2; color: %3; border: none; border-radius: 8px; font-size: 13px;"
                        " font-weight: 400; padding: %4; }")
      .arg(QString::fromLatin1(widget), cssColor(fill), cssColor(text), QString::fromLatin1(padding));
}

QToolButton *calendarPageButton(const QString &text, const QString &tooltip, const QString &name, QWidget *parent) {
  auto *b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(tooltip);
  b->setObjectName(name);
  b->setCursor(Qt::PointingHandCursor);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setStyleSheet(outlinedToolButtonSheet());
  return b;
}

// The clock's size fixed to its widest time: a new second then repaints the
// label alone instead of laying out the whole header again.
void calendarPageFixClockSize(QLabel *clock) {
  // The style sheet's font applies only once the label is polished; measured earlier, the size
  // would belong to the default font. The caller must therefore set the style sheet before calling
  // this.
  clock->ensurePolished();
  const QString shown = clock->text();
  QSize size = clock->sizeHint();
  // Which digit is widest depends on the font, so each is tried. Eight copies of a digit get
  // colons at positions 2 and 5, so 8 gives "88:88:88", and the largest hint wins.
  for (const QChar digit : QStringLiteral("0123456789")) {
    clock->setText(QString(8, digit).replace(2, 1, QLatin1Char(':')).replace(5, 1, QLatin1Char(':')));
    size = size.expandedTo(clock->sizeHint());
  }
  // The measuring overwrote the text, so the time shown before is put back.
  clock->setText(shown);
  clock->setFixedSize(size);
}

// The scan goes through the page's shared services, as from the mobile menu.
QCoro::Task<> calendarPageScan(QPointer<IntentionsCalendarPage> page) {
  // The menu expects a task from its callback, although the scan is only started here and not
  // waited for. With the page gone the task ends at once.
  if (page) page->onSharedServiceRequested(QStringLiteral("scan"));
  co_return;
}

// One step of the page, run while the page lives.
QCoro::Task<> calendarPageRunStep(QPointer<IntentionsCalendarPage> page, QCoro::Task<> (IntentionsCalendarPage::*run)()) {
  // The pointer is a parameter taken by value, so the coroutine's frame has its own copy and does
  // not depend on the closure that started it.
  if (page) co_await (page.data()->*run)();
}

// Only the first character changes. Polish month names are written in lower case, so "marzec"
// becomes "Marzec" for the title.
QString calendarPageCapitalise(const QString &text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); }

// The column names an imported file is mapped to; importCsv passes them to the mapper.
const QStringList kIntentionsExpectedHeaders = IntentionCsv::headers();

QString calendarPageTitle() {
  return QCoreApplication::translate("IntentionsCalendarPage", "Intencje Mszalne");
}

// One line, cut with an ellipsis when the row is narrower than the text.
class CalendarPageElidedLabel : public QLabel {
 public:
  // With the Ignored policy the layout does not regard the text's width, and the zero minimum
  // below lets the label shrink under it. Without both, a long title would set the least width of
  // the whole mobile header.
  CalendarPageElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  // The text is cut anew at every paint to the width of that moment, while text() still returns it
  // in full. Widening the window thus brings the missing letters back.
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    p.drawText(contentsRect(), Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
  }
};

// A day of the month grid; its count badge keeps to the bottom right corner at any cell size.
class CalendarPageDayCell : public QToolButton {
 public:
  using QToolButton::QToolButton;
  // Null on a day without intentions to show. The badge is a child of the cell and is deleted with
  // it.
  QLabel *badge = nullptr;

 protected:
  void resizeEvent(QResizeEvent *event) override {
    QToolButton::resizeEvent(event);
    // An 18 by 16 badge, 4 pixels from the right and bottom edges: in a 52 by 64 cell it starts at
    // 30, 44. rebuildGrid() uses the same figures for the first placing, so the two have to change
    // together.
    if (badge) badge->setGeometry(width() - 22, height() - 20, 18, 16);
  }
};

}  // namespace

// The callback given to ref_ runs for a change in any watched provider. rebuild() uses the
// header's and the body's widgets without null checks, so all of them are created before the first
// watch is registered.
IntentionsCalendarPage::IntentionsCalendarPage(platform::state::ProviderContainer &providers, QWidget *parent)
    : QWidget(parent), ref_(providers, [this] { rebuild(); }) {
  setObjectName(QLatin1StringView("intentionsCalendarPage"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 12, 16, 12);
  outer->addWidget(buildHeader());
  // The stack holds four pages: loading, error, the desktop row and the mobile tabs. rebuild()
  // chooses the one on show.
  body_ = new QStackedWidget(this);
  loading_ = new ZizovoruzLoadingView(QCoreApplication::translate("IntentionsCalendarPage", "Wczytywanie intencji mszalnych..."),
                                      QCoreApplication::translate("IntentionsCalendarPage", "Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane..."),
                                      body_);
  loading_->setObjectName(QLatin1StringView("intentionsLoading"));
  error_ = new QLabel(body_);
  error_->setObjectName(QLatin1StringView("intentionsError"));
  error_->setAlignment(Qt::AlignCenter);
  error_->setWordWrap(true);
  loaded_ = new QWidget(body_);
  auto *row = new QBoxLayout(QBoxLayout::LeftToRight, loaded_);
  row->setContentsMargins(0, 0, 0, 0);
  // The grid and the day holder exist once and start in the desktop row; placeForWidth() moves
  // them between this row and the calendar tab.
  grid_ = new QWidget(loaded_);
  grid_->setObjectName(QLatin1StringView("intentionsMonthGrid"));
  grid_->setFixedWidth(400);
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setSpacing(4);
  row->addWidget(grid_, 0, Qt::AlignTop);
  auto *divider = new QFrame(loaded_);
  divider->setFrameShape(QFrame::VLine);
  row->addWidget(divider);
  dayHolder_ = new QWidget(loaded_);
  auto *dv = new QVBoxLayout(dayHolder_);
  dv->setContentsMargins(0, 0, 0, 0);
  row->addWidget(dayHolder_, 1);
  mobileTabs_ = new QTabWidget(body_);
  mobileTabs_->setObjectName(QLatin1StringView("intentionsMobileTabs"));
  calendarTab_ = new QWidget(mobileTabs_);
  auto *calendarColumn = new QVBoxLayout(calendarTab_);
  calendarColumn->setContentsMargins(0, 0, 0, 0);
  // The bar has a parent here but no place in the tab's column yet. placeForWidth() adds it
  // between the grid and the day view when the window becomes narrow.
  mobileDayBar_ = new QWidget(calendarTab_);
  mobileDayBar_->setObjectName(QLatin1StringView("intentionsMobileDayBar"));
  {
    auto *bar = new QHBoxLayout(mobileDayBar_);
    bar->setContentsMargins(16, 8, 12, 4);
    mobileDayTitle_ = new ElidedLabel(QString(), 1, mobileDayBar_);
    mobileDayTitle_->setObjectName(QLatin1StringView("intentionsMobileDayTitle"));
    mobileDayTitle_->setStyleSheet(QStringLiteral("font-weight: 700;"));
    bar->addWidget(mobileDayTitle_, 1);
    auto *dayAdd = new QToolButton(mobileDayBar_);
    dayAdd->setObjectName(QLatin1StringView("intentionsMobileDayAdd"));
    dayAdd->setText(QStringLiteral("+"));
    dayAdd->setToolTip(QCoreApplication::translate("IntentionsCalendarPage", "Dodaj intencję"));
    dayAdd->setCursor(Qt::PointingHandCursor);
    dayAdd->setAutoRaise(true);
    connect(dayAdd, &QToolButton::clicked, this, [this] { addAction(); });
    bar->addWidget(dayAdd);
  }
  listHolder_ = new QWidget(mobileTabs_);
  auto *listColumn = new QVBoxLayout(listHolder_);
  listColumn->setContentsMargins(0, 0, 0, 0);
  mobileTabs_->addTab(calendarTab_, QCoreApplication::translate("IntentionsCalendarPage", "Kalendarz"));
  mobileTabs_->addTab(listHolder_, QCoreApplication::translate("IntentionsCalendarPage", "Lista"));
  body_->addWidget(loading_);
  body_->addWidget(error_);
  body_->addWidget(loaded_);
  body_->addWidget(mobileTabs_);
  outer->addWidget(body_, 1);
  // Stands in for the toast in tests: showFeedback() puts its message into a provider, and
  // rebuild() shows it here only in the test environment.
  testMessage_ = new QLabel(this);
  testMessage_->setObjectName(QLatin1StringView("intentionsTestMessage"));
  testMessage_->setAlignment(Qt::AlignCenter);
  testMessage_->hide();
  outer->addWidget(testMessage_);

  // Each provider that rebuild() or the methods it calls draw from must be watched here, otherwise
  // its change would not reach the screen until something else caused a rebuild.
  ref_.watch(intentionCalendarStateProvider);
  ref_.watch(paidFilterProvider);
  ref_.watch(intentionsSearchQueryProvider);
  ref_.watch(intentionsTestMessageProvider);
  ref_.watch(isZizovoruzHydratingProvider);
  ref_.watch(lastSavedIntentionIdProvider);
  QPointer<IntentionsCalendarPage> self(this);
  // The intention form reports a save through this provider rather than by a return value. The
  // listener also runs when the value is cleared, and the test for an empty value keeps that from
  // being announced as another save.
  ref_.listen(lastSavedIntentionIdProvider,
              [self](const std::optional<std::optional<QString>> &, const std::optional<QString> &now) {
                if (!self || !now) return;
                self->chosenIntentionId_ = *now;
                self->showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Intencja została zapisana."));
                // The saved card stays highlighted for 1.6 seconds. Clearing the provider triggers
                // a rebuild, and the day view is then given no highlighted id.
                self->highlightEnd_.startSingleShot(1600, [self] {
                  if (self) self->container().notifier(lastSavedIntentionIdProvider).set(std::nullopt);
                });
              });
  // The clock writes straight to the two labels instead of through a provider, so the page is not
  // rebuilt every second. Both headers are kept up to date, the hidden one too, so the time is
  // right at once when they change places.
  clock_.startPeriodic(1000, [self] {
    if (!self) return;
    const QString now = platform::system::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss"));
    if (self->clockLabel_) self->clockLabel_->setText(now);
    if (self->mobileClock_) self->mobileClock_->setText(now);
  });
  // The watches report later changes only, so the state that already exists is drawn by hand.
  rebuild();
}

// The destructor's body runs before the members are destroyed. Ending the watches here keeps a
// late change from calling rebuild() on a page that is partly gone.
IntentionsCalendarPage::~IntentionsCalendarPage() { ref_.unwatchAll(); }

// Both headers are built at once and the desktop one shows first; resizeEvent() swaps them. The
// presets stand below and serve both widths.
QWidget *IntentionsCalendarPage::buildHeader() {
  auto *header = new QWidget(this);
  header->setObjectName(QLatin1StringView("intentionsHeaderFrame"));
  auto *v = new QVBoxLayout(header);
  v->setContentsMargins(0, 0, 0, 0);
  desktopHeader_ = buildDesktopHeader(header);
  mobileHeader_ = buildMobileHeader(header);
  mobileHeader_->hide();
  v->addWidget(desktopHeader_);
  v->addWidget(mobileHeader_);
  presets_ = new SavedViewsFilterBar(
      QStringLiteral("all"), paidPresets(false),
      [this](const SavedViewPreset &p) {
        // An id other than the two named ones falls back to showing everything. The choice goes to
        // the provider only; the pill, the menu and the presets then follow through rebuild(), so
        // they cannot disagree.
        const PaidFilter f = p.id == QLatin1String("paid")     ? PaidFilter::paid
                             : p.id == QLatin1String("unpaid") ? PaidFilter::unpaid
                                                               : PaidFilter::all;
        container().notifier(paidFilterProvider).set(f);
      },
      header);
  presets_->setObjectName(QLatin1StringView("intentionsPresets"));
  v->addWidget(presets_);
  return header;
}

QString IntentionsCalendarPage::paidFilterName(PaidFilter filter) {
  switch (filter) {
    case PaidFilter::paid:
      return QCoreApplication::translate("IntentionsCalendarPage", "Tylko opłacone");
    case PaidFilter::unpaid:
      return QCoreApplication::translate("IntentionsCalendarPage", "Tylko nieopłacone");
    case PaidFilter::all:
      break;
  }
  return ZizovoruzI18n::presetAll(QLocale());
}

// With no filter in force the pill carries the general word for filtering instead of the name for
// everything, so a named status means that the list is narrowed.
QString IntentionsCalendarPage::paidFilterLabel(PaidFilter filter) {
  return filter == PaidFilter::all ? ZizovoruzI18n::filterLabel(QLocale()) : paidFilterName(filter);
}

QString IntentionsCalendarPage::paidFilterSubtitle() {
  return QCoreApplication::translate("IntentionsCalendarPage", "Status ofiary");
}

// Builds the title lines and one row with the actions, the clock and the month controls. The
// labels and fields that change later are kept as members for rebuild() and the clock timer; the
// rest belongs to its Qt parent and is not touched again.
QWidget *IntentionsCalendarPage::buildDesktopHeader(QWidget *parent) {
  auto *header = new QWidget(parent);
  header->setObjectName(QLatin1StringView("intentionsHeader"));
  auto *v = new QVBoxLayout(header);
  v->setContentsMargins(0, 0, 0, 0);
  auto *title = new QLabel(calendarPageTitle(), header);
  title->setObjectName(QLatin1StringView("intentionsTitle"));
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700; color: %1;").arg(cssColor(brandInk())));
  title->setMinimumWidth(0);
  auto *subtitle = new QLabel(QCoreApplication::translate("IntentionsCalendarPage", "Harmonogram i rezerwacja intencji mszalnych"), header);
  subtitle->setObjectName(QLatin1StringView("intentionsSubtitle"));
  subtitle->setAlignment(Qt::AlignCenter);
  v->addWidget(title);
  v->addWidget(subtitle);

  // One row: the actions wrap on the left, the clock in the middle, the month on the right.
  auto *row = new QHBoxLayout();
  // Tight enough that the whole row fits a 600 wide window with the actions on two columns' width.
  row->setSpacing(4);
  auto *actionsBox = new QWidget(header);
  actionsBox->setObjectName(QLatin1StringView("intentionsHeaderActions"));
  auto *actions = new WrapLayout(8, 6, actionsBox);
  // The wrapped rows begin at the left edge, so the buttons stay in line when the window forces
  // them onto several rows.
  actions->setRowsAtStart(true);
  search_ = new LiquidSearchField(
      [this](const QString &t) { container().notifier(intentionsSearchQueryProvider).set(t); },
      QCoreApplication::translate("IntentionsCalendarPage", "Szukaj intencji..."), nullptr, header);
  search_->setObjectName(QLatin1StringView("intentionsSearch"));
  search_->input()->setObjectName(QLatin1StringView("intentionsSearchField"));
  search_->setMaximumExpandedWidth(200);
  // The query lives in the container, not in the page. Starting from it shows a search that was
  // already in force when the page was built.
  search_->input()->setText(container().read(intentionsSearchQueryProvider));
  actions->addWidget(search_);

  // The paid filter: a menu on a pill that names the chosen filter.
  filterMenu_ = new QMenu(header);
  filterMenu_->setObjectName(QLatin1StringView("intentionsPaidFilterMenu"));
  filterMenu_->setToolTip(QCoreApplication::translate("IntentionsCalendarPage", "Filtruj intencje"));
  filterMenu_->setToolTipsVisible(true);
  auto *filterGroup = new QActionGroup(filterMenu_);
  // The order matters: rebuild() finds the entry to tick by using the enum's number as an index
  // into the menu's actions. A reordered entry, or a separator between them, would put the tick on
  // the wrong filter.
  const std::pair<PaidFilter, const char *> filterItems[] = {
      {PaidFilter::all, "paidFilterAll"}, {PaidFilter::paid, "paidFilterPaid"}, {PaidFilter::unpaid, "paidFilterUnpaid"}};
  for (const auto &[value, name] : filterItems) {
    QAction *action = filterMenu_->addAction(paidFilterName(value));
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setActionGroup(filterGroup);
    const PaidFilter chosen = value;
    connect(action, &QAction::triggered, this, [this, chosen] { container().notifier(paidFilterProvider).set(chosen); });
  }
  const PaidFilter current = container().read(paidFilterProvider);
  // The menu opens under the lower left corner of the pill. The callback reads filter_ when it is
  // clicked, by which time the member has been assigned.
  filter_ = new LiquidHoverExpandButton(
      WidgetIcon::list, paidFilterLabel(current),
      [this] { filterMenu_->popup(filter_->mapToGlobal(QPoint(0, filter_->height()))); },
      LiquidHoverExpandButton::Options{
          .tooltip = QCoreApplication::translate("IntentionsCalendarPage", "Filtruj intencje"),
          .alwaysExpanded = true,
          .subtitle = paidFilterSubtitle()},
      header);
  filter_->setObjectName(QLatin1StringView("intentionsPaidFilter"));
  actions->addWidget(filter_);

  auto *print = calendarPageButton(QCoreApplication::translate("IntentionsCalendarPage", "Wydruki"), QCoreApplication::translate("IntentionsCalendarPage", "Wydruki intencji"),
                                   QStringLiteral("intentionsPrintButton"), header);
  auto *printMenu = new QMenu(print);
  printMenu->setObjectName(QLatin1StringView("intentionsPrintMenu"));
  printMenu->setToolTip(QCoreApplication::translate("IntentionsCalendarPage", "Wydruki intencji mszalnych"));
  // The entries pass the same service names as the mobile menu, so both headers end up in
  // onSharedServiceRequested() and open the same dialogs.
  printMenu->addAction(QCoreApplication::translate("IntentionsCalendarPage", "Grafik intencji (PDF)"), this,
                       [this] { onSharedServiceRequested(QStringLiteral("printIntentions")); });
  printMenu->addAction(QCoreApplication::translate("IntentionsCalendarPage", "Potwierdzenie intencji (Gregoriańskie / Suplikacyjne)"), this,
                       [this] { onSharedServiceRequested(QStringLiteral("printReceipt")); });
  print->setMenu(printMenu);
  print->setPopupMode(QToolButton::InstantPopup);
  actions->addWidget(print);

  // The register lists' import and export menu, without printing.
  QPointer<IntentionsCalendarPage> self(this);
  // The menu's callbacks only start the step: a coroutine's frame, not the
  // callback's closure, must hold the page pointer while the step runs.
  using PageStep = QCoro::Task<> (IntentionsCalendarPage::*)();
  // Turns one of the page's coroutine methods into a menu callback. The method is named by a
  // member pointer and started only when the entry is chosen; if the page is gone by then, nothing
  // runs.
  const auto step = [self](PageStep run) -> ImportExportMenuButton::Action {
    return [self, run] { return calendarPageRunStep(self, run); };
  };
  // The callbacks are filled in by position: import, export, template, scan. Exchanging two of
  // them would still compile and wire an entry to the wrong action.
  ImportExportMenuButton::Callbacks dataActions{step(&IntentionsCalendarPage::importCsv),
                                                step(&IntentionsCalendarPage::exportCsv),
                                                step(&IntentionsCalendarPage::downloadTemplate),
                                                [self] { return calendarPageScan(self); }};
  auto *data = new ImportExportMenuButton(std::move(dataActions),
                                          QCoreApplication::translate("IntentionsCalendarPage", "Wczytaj ze zdjęcia lub pliku"),
                                          header);
  data->setObjectName(QLatin1StringView("intentionsDataMenuButton"));
  actions->addWidget(data);

  auto *reminders = calendarPageButton(QCoreApplication::translate("IntentionsCalendarPage", "Przypomnienia"),
                                       QCoreApplication::translate("IntentionsCalendarPage", "Powiadomienia i przypomnienia na dzień"),
                                       QStringLiteral("intentionsRemindersButton"), header);
  connect(reminders, &QToolButton::clicked, this, [this] { onSharedServiceRequested(QStringLiteral("reminders")); });
  actions->addWidget(reminders);
  // What parishioners asked for through the portal.
  auto *requests = calendarPageButton(QCoreApplication::translate("IntentionsCalendarPage", "Wnioski parafian"),
                                      QCoreApplication::translate("IntentionsCalendarPage", "Intencje i zaświadczenia zamówione przez parafian"),
                                      QStringLiteral("intentionsRequestsButton"), header);
  connect(requests, &QToolButton::clicked, this, [this] {
    // The router may be absent from the container; the click then does nothing.
    if (auto router = container().read(routerProvider)) router->go(QStringLiteral("/parish/requests"));
  });
  actions->addWidget(requests);
  auto *dictate = calendarPageButton(QCoreApplication::translate("IntentionsCalendarPage", "Dyktuj intencję"),
                                     QCoreApplication::translate("IntentionsCalendarPage", "Podyktuj głosowo treść nowej intencji"),
                                     QStringLiteral("intentionsDictateButton"), header);
  connect(dictate, &QToolButton::clicked, this, [this] {
    // The form opens for the selected day, or for today while the calendar is not loaded. The hour
    // is left open, no existing intention is passed, and the last argument makes dictation start
    // at once.
    const auto s = container().read(intentionCalendarStateProvider);
    openForm(s.isLoaded() ? s.selectedDay : platform::system::nowUtc().toLocalTime(), QString(), std::nullopt, true);
  });
  actions->addWidget(dictate);
  auto *add = new QPushButton(QCoreApplication::translate("IntentionsCalendarPage", "+ Nowa intencja"), header);
  add->setObjectName(QLatin1StringView("intentionsAddButton"));
  add->setToolTip(QCoreApplication::translate("IntentionsCalendarPage", "Dodaj nową intencję mszalną"));
  add->setStyleSheet(calendarPageFilledStyle("QPushButton", "6px 12px"));
  connect(add, &QPushButton::clicked, this, [this] { addAction(); });
  actions->addWidget(add);
  row->addWidget(actionsBox, 0);
  // This stretch and the one after the clock have equal weight, so the free width is shared and
  // the clock floats between the actions and the month controls.
  row->addStretch(1);
  auto *clockBox = new QWidget(header);
  auto *clockRow = new QHBoxLayout(clockBox);
  clockRow->setContentsMargins(0, 0, 0, 0);
  clockRow->setSpacing(4);
  auto *clockIcon = new QLabel(clockBox);
  clockIcon->setObjectName(QLatin1StringView("intentionsClockIcon"));
  clockIcon->setPixmap(UiIcon(WidgetIcon::timer).pixmap(18, brandInk(), devicePixelRatioF()));
  clockRow->addWidget(clockIcon);
  clockLabel_ = new QLabel(clockBox);
  clockLabel_->setObjectName(QLatin1StringView("intentionsClock"));
  clockLabel_->setText(platform::system::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss")));
  // The figures of the bundled sans face are of equal width: the seconds do not shake the row.
  clockLabel_->setStyleSheet(
      QStringLiteral("font-size: 18px; font-weight: 600; color: %1;").arg(cssColor(brandInk())));
  // Called after both the style and the text are set, since it measures with the styled font and
  // puts the present text back.
  calendarPageFixClockSize(clockLabel_);
  clockRow->addWidget(clockLabel_);
  row->addWidget(clockBox, 0, Qt::AlignVCenter);
  row->addStretch(1);
  // The month controls, centred on the row however many lines the actions take.
  const auto nav = [row](QWidget *w) { row->addWidget(w, 0, Qt::AlignVCenter); };

  auto *prev = calendarPageButton(QStringLiteral("‹"), QCoreApplication::translate("IntentionsCalendarPage", "Poprzedni miesiąc"),
                                  QStringLiteral("intentionsPreviousMonth"), header);
  monthTitle_ = new QLabel(header);
  monthTitle_->setObjectName(QLatin1StringView("intentionsMonthTitle"));
  monthTitle_->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
  auto *next = calendarPageButton(QStringLiteral("›"), QCoreApplication::translate("IntentionsCalendarPage", "Następny miesiąc"),
                                  QStringLiteral("intentionsNextMonth"), header);
  auto *today = calendarPageButton(QCoreApplication::translate("IntentionsCalendarPage", "Dziś"), QString(), QStringLiteral("intentionsToday"), header);
  connect(prev, &QToolButton::clicked, this, [this] { stepMonth(-1); });
  connect(next, &QToolButton::clicked, this, [this] { stepMonth(1); });
  connect(today, &QToolButton::clicked, this, [this] { goToToday(); });
  nav(prev);
  nav(monthTitle_);
  nav(next);
  nav(today);
  // Undo and redo change the stored data behind the calendar's back, so the bar is given a
  // callback that loads the calendar again. Both headers have such a bar, set to the same page
  // name.
  auto *navUndo = new UndoRedoBar(container(), [self] { if (self) self->refreshAfterUndo(); }, header);
  navUndo->setPage(QStringLiteral("intentions"));
  nav(navUndo);
  v->addLayout(row);
  return header;
}

// The narrow counterpart of the desktop header, in three rows: title and clock, month, search and
// menus. It keeps no state of its own: its controls write to the same providers, and rebuild()
// fills both headers, so a search or month survives a change of width.
QWidget *IntentionsCalendarPage::buildMobileHeader(QWidget *parent) {
  auto *header = new QWidget(parent);
  header->setObjectName(QLatin1StringView("intentionsMobileHeader"));
  auto *v = new QVBoxLayout(header);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(6);
  QPointer<IntentionsCalendarPage> self(this);

  // Title (one line, cut to fit), compact clock, undo and redo.
  auto *top = new QHBoxLayout();
  auto *title = new CalendarPageElidedLabel(calendarPageTitle(), header);
  title->setObjectName(QLatin1StringView("intentionsMobileTitle"));
  title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700; color: %1;").arg(cssColor(brandInk())));
  top->addWidget(title, 1);
  mobileClock_ = new QLabel(header);
  mobileClock_->setObjectName(QLatin1StringView("intentionsMobileClock"));
  mobileClock_->setStyleSheet(QStringLiteral("font-size: 11px;"));
  mobileClock_->setText(platform::system::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss")));
  // Fixed only after the smaller font has been set, as in the desktop header.
  calendarPageFixClockSize(mobileClock_);
  top->addWidget(mobileClock_);
  auto *topUndo = new UndoRedoBar(container(), [self] { if (self) self->refreshAfterUndo(); }, header);
  topUndo->setPage(QStringLiteral("intentions"));
  top->addWidget(topUndo);
  v->addLayout(top);

  // Month navigation.
  auto *nav = new QHBoxLayout();
  auto *prev = calendarPageButton(QStringLiteral("‹"), QCoreApplication::translate("IntentionsCalendarPage", "Poprzedni miesiąc"),
                                  QStringLiteral("intentionsMobilePreviousMonth"), header);
  mobileMonthTitle_ = new QLabel(header);
  mobileMonthTitle_->setObjectName(QLatin1StringView("intentionsMobileMonthTitle"));
  mobileMonthTitle_->setAlignment(Qt::AlignCenter);
  mobileMonthTitle_->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
  auto *next = calendarPageButton(QStringLiteral("›"), QCoreApplication::translate("IntentionsCalendarPage", "Następny miesiąc"),
                                  QStringLiteral("intentionsMobileNextMonth"), header);
  auto *today = calendarPageButton(QCoreApplication::translate("IntentionsCalendarPage", "Dzisiaj"), QString(),
                                   QStringLiteral("intentionsMobileToday"), header);
  connect(prev, &QToolButton::clicked, this, [this] { stepMonth(-1); });
  connect(next, &QToolButton::clicked, this, [this] { stepMonth(1); });
  connect(today, &QToolButton::clicked, this, [this] { goToToday(); });
  nav->addWidget(prev);
  nav->addWidget(mobileMonthTitle_, 1);
  nav->addWidget(next);
  nav->addWidget(today);
  v->addLayout(nav);

  // Search across the width, the menu of everything else, the add button.
  auto *actions = new QHBoxLayout();
  mobileSearch_ = new QLineEdit(header);
  mobileSearch_->setObjectName(QLatin1StringView("intentionsMobileSearchField"));
  mobileSearch_->setPlaceholderText(QCoreApplication::translate("IntentionsCalendarPage", "Szukaj intencji..."));
  mobileSearch_->setClearButtonEnabled(true);
  mobileSearch_->setText(container().read(intentionsSearchQueryProvider));
  // The signal also fires when rebuild() sets the text. It then writes the query that rebuild()
  // has just read from the provider, so the value does not change.
  connect(mobileSearch_, &QLineEdit::textChanged, this,
          [this](const QString &t) { container().notifier(intentionsSearchQueryProvider).set(t); });
  actions->addWidget(mobileSearch_, 1);
  auto *more = new QToolButton(header);
  more->setObjectName(QLatin1StringView("intentionsMoreButton"));
  more->setToolTip(QCoreApplication::translate("IntentionsCalendarPage", "Więcej opcji (Import/Eksport/Wydruki)"));
  more->setIcon(UiIcon(WidgetIcon::upload).icon(20, brandInk()));
  more->setCursor(Qt::PointingHandCursor);
  auto *menu = new QMenu(more);
  menu->setObjectName(QLatin1StringView("intentionsMoreMenu"));
  // Adds one named entry to the menu. The page is the context of the connection, so the action
  // ends with the page even if the signal could still come.
  const auto item = [this, menu](const QString &text, const char *name, std::function<void()> run) {
    QAction *a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
  };
  item(QCoreApplication::translate("IntentionsCalendarPage", "Wczytaj ze zdjęcia lub skanu"), "intentionsMoreScan",
       [this] { onSharedServiceRequested(QStringLiteral("scan")); });
  menu->addSeparator();
  item(QCoreApplication::translate("IntentionsCalendarPage", "Grafik intencji (PDF)"), "intentionsMorePrintList",
       [this] { onSharedServiceRequested(QStringLiteral("printIntentions")); });
  item(QCoreApplication::translate("IntentionsCalendarPage", "Potwierdzenie intencji"), "intentionsMoreReceipt",
       [this] { onSharedServiceRequested(QStringLiteral("printReceipt")); });
  menu->addSeparator();
  // Import, export and template start their coroutines directly, as they have no service name in
  // onSharedServiceRequested(). The task is detached because a signal handler cannot wait for it.
  item(QCoreApplication::translate("IntentionsCalendarPage", "Importuj z CSV"), "intentionsMoreImport", [self] {
    if (self) detach(self->importCsv());
  });
  item(QCoreApplication::translate("IntentionsCalendarPage", "Eksportuj do CSV"), "intentionsMoreExport", [self] {
    if (self) detach(self->exportCsv());
  });
  item(QCoreApplication::translate("IntentionsCalendarPage", "Pobierz szablon CSV"), "intentionsMoreTemplate", [self] {
    if (self) detach(self->downloadTemplate());
  });
  menu->addSeparator();
  item(QCoreApplication::translate("IntentionsCalendarPage", "Powiadomienia i przypomnienia"), "intentionsMoreReminders",
       [this] { onSharedServiceRequested(QStringLiteral("reminders")); });
  more->setMenu(menu);
  more->setPopupMode(QToolButton::InstantPopup);
  actions->addWidget(more);
  auto *add = new QToolButton(header);
  add->setObjectName(QLatin1StringView("intentionsMobileAddButton"));
  add->setText(QStringLiteral("+"));
  add->setToolTip(QCoreApplication::translate("IntentionsCalendarPage", "Dodaj intencję"));
  add->setCursor(Qt::PointingHandCursor);
  add->setStyleSheet(calendarPageFilledStyle("QToolButton", "4px 10px; font-size: 16px; font-weight: 700"));
  connect(add, &QToolButton::clicked, this, [this] { addAction(); });
  actions->addWidget(add);
  v->addLayout(actions);
  return header;
}

// Moves the grid by whole months. A click during loading is ignored; after an error it still
// works, counting from the present month, and so can lead out of the error.
void IntentionsCalendarPage::stepMonth(int months) {
  const auto s = container().read(intentionCalendarStateProvider);
  if (!s.isLoaded() && s.kind != Kind::error) return;
  const QDate base = (s.isLoaded() ? s.focusedDay : platform::system::nowUtc().toLocalTime()).toLocalTime().date();
  // Counting starts from the first of the month, so a late day cannot be clipped on the way: from
  // 31 January 2025, one step forward gives 1 February and one back 1 December 2024.
  const QDate first = QDate(base.year(), base.month(), 1).addMonths(months);
  container().notifier(intentionCalendarStateProvider).onPageChanged(QDateTime(first, QTime(0, 0), Qt::LocalTime));
}

// Goes through the same request as a change of month, but without the state test of stepMonth().
void IntentionsCalendarPage::goToToday() {
  container().notifier(intentionCalendarStateProvider).onPageChanged(platform::system::nowUtc().toLocalTime());
}

// The new intention gets the selected day, not the month on show, and an empty hour for the user
// to fill in.
void IntentionsCalendarPage::addAction() {
  const auto s = container().read(intentionCalendarStateProvider);
  openForm(s.isLoaded() ? s.selectedDay : platform::system::nowUtc().toLocalTime(), QString());
}

// Only a loaded calendar is refreshed; in the other states there are no shown rows that the undo
// could have made stale.
void IntentionsCalendarPage::refreshAfterUndo() {
  if (container().read(intentionCalendarStateProvider).isLoaded())
    detach(container().notifier(intentionCalendarStateProvider).refreshData());
}

// The two widths differ only in wording. The ids must stay the same in both, because the presets'
// callback and rebuild() translate between them and the filter.
std::vector<SavedViewPreset> IntentionsCalendarPage::paidPresets(bool mobile) {
  if (!mobile)
    return {SavedViewPreset{QStringLiteral("all"), QCoreApplication::translate("IntentionsCalendarPage", "Wszystkie"), {}, std::nullopt},
            SavedViewPreset{QStringLiteral("paid"), QCoreApplication::translate("IntentionsCalendarPage", "Opłacone"), {}, std::nullopt},
            SavedViewPreset{QStringLiteral("unpaid"), QCoreApplication::translate("IntentionsCalendarPage", "Nieopłacone"), {}, std::nullopt}};
  return {SavedViewPreset{QStringLiteral("all"), QCoreApplication::translate("IntentionsCalendarPage", "Wszystkie"), {}, std::nullopt},
          SavedViewPreset{QStringLiteral("paid"),
                          QCoreApplication::translate("IntentionsCalendarPage", "Tylko opłacone"), {},
                          std::nullopt},
          SavedViewPreset{QStringLiteral("unpaid"),
                          QCoreApplication::translate("IntentionsCalendarPage", "Tylko nieopłacone"), {},
                          std::nullopt}};
}

QString IntentionsCalendarPage::monthTitle() const { return monthTitle_ ? monthTitle_->text() : QString(); }

void IntentionsCalendarPage::onSharedServiceRequested(const QString &service) {
  // Every request is recorded first, including a name without a branch below. "notices" is such a
  // name: the card action records it here and opens the dialog itself, since only it knows the
  // intention.
  lastServiceRequest_ = service;
  if (service == QStringLiteral("scan")) detach(scanIntentionsOcr());
  if (service == QStringLiteral("reminders")) {
    // The reminders go out the day before: the batch is tomorrow's, by calendar day.
    const QDate tomorrow = platform::system::nowUtc().toLocalTime().date().addDays(1);
    detach(showDailyRemindersBatchDialog(this, container(), QDateTime(tomorrow, QTime(0, 0))));
  } else if (service == QStringLiteral("printIntentions")) {
    detach(showPrintIntentionsDialog(this, container()));
  } else if (service == QStringLiteral("printReceipt")) {
    detach(showPrintIntentionReceiptDialog(this, container(), chosenIntention()));
  }
}

// Picks the intention for the receipt: the one last acted on if it belongs to the selected day,
// otherwise the day's only one. With none or several to choose from the result is empty, and the
// receipt dialog opens without a preset intention.
std::optional<Intention> IntentionsCalendarPage::chosenIntention() const {
  const auto s = container().read(intentionCalendarStateProvider);
  if (!s.isLoaded()) return std::nullopt;
  const QDate day = s.selectedDay.toLocalTime().date();
  std::vector<Intention> ofDay;
  for (const auto &i : s.intentions)
    if (i.intentionDate.toLocalTime().date() == day) ofDay.push_back(i);
  // The remembered id is not cleared when another day is chosen. Searching among this day's rows
  // alone keeps an intention of another day from being offered.
  for (const auto &i : ofDay)
    if (chosenIntentionId_ && i.id == *chosenIntentionId_) return i;
  if (ofDay.size() == 1) return ofDay.front();
  return std::nullopt;
}

void IntentionsCalendarPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // Below 600 pixels the page is narrow: 599 gives the tabs, 600 the desktop row.
  const bool mobile = event->size().width() < 600;
  // The work is done only when the limit is crossed, not for every pixel of a drag. The widgets
  // are moved before rebuild(), which shows the body page that belongs to mobile_ and so expects
  // the grid to be there already.
  if (mobile != mobile_) {
    mobile_ = mobile;
    placeForWidth();
    desktopHeader_->setVisible(!mobile);
    mobileHeader_->setVisible(mobile);
    rebuild();
  }
}

void IntentionsCalendarPage::placeForWidth() {
  // The grid and the day view move between the desktop row and the calendar tab.
  auto *row = qobject_cast<QBoxLayout *>(loaded_->layout());
  auto *column = qobject_cast<QBoxLayout *>(calendarTab_->layout());
  if (mobile_) {
    // setFixedWidth(400) had set both the least and the greatest width, so both are released for
    // the grid to fill the tab.
    grid_->setMinimumWidth(0);
    grid_->setMaximumWidth(QWIDGETSIZE_MAX);
    column->addWidget(grid_);
    column->addWidget(mobileDayBar_);
    column->addWidget(dayHolder_, 1);
  } else {
    grid_->setFixedWidth(400);
    // The grid goes to position 0, before the divider that stays in the row, and the day view is
    // appended after it. The day bar remains in the calendar tab, which is not on show at this
    // width.
    row->insertWidget(0, grid_, 0, Qt::AlignTop);
    row->addWidget(dayHolder_, 1);
  }
}

// Draws the whole page from the container's state, and may be called at any time after the widgets
// exist. The header part runs in every state; the grid and the day are reached only when the
// calendar is loaded, because the other states leave the method at the switch below.
void IntentionsCalendarPage::rebuild() {
  const auto s = container().read(intentionCalendarStateProvider);
  // Without a loaded calendar the title names the present month.
  const QDateTime focused = s.isLoaded() ? s.focusedDay : platform::system::nowUtc().toLocalTime();
  const QDate month = focused.toLocalTime().date();
  // The month's own name ("Marzec"), not its form after a day ("marca").
  monthTitle_->setText(calendarPageCapitalise(QLocale().standaloneMonthName(month.month(), QLocale::LongFormat)) +
                       QLatin1Char(' ') + QString::number(month.year()));
  mobileMonthTitle_->setText(monthTitle_->text());
  const PaidFilter paidFilter = container().read(paidFilterProvider);
  filter_->setLabel(paidFilterLabel(paidFilter));
  // setChecked() does not emit triggered, so ticking the entry does not write the filter again. An
  // index outside the menu gives a null action and no tick.
  if (QAction *chosen = filterMenu_->actions().value(int(paidFilter))) chosen->setChecked(true);
  // The two search fields show the same text; only a different one is written back.
  const QString query = container().read(intentionsSearchQueryProvider);
  if (search_->input()->text() != query) search_->input()->setText(query);
  if (mobileSearch_->text() != query) mobileSearch_->setText(query);
  const QString presetId = paidFilter == PaidFilter::paid     ? QStringLiteral("paid")
                           : paidFilter == PaidFilter::unpaid ? QStringLiteral("unpaid")
                                                              : QStringLiteral("all");
  // The wording depends on the width, so crossing the 600 pixel limit replaces the presets even
  // when the same one stays selected.
  if (presets_->selectedPresetId() != presetId || presets_->presets() != paidPresets(mobile_))
    presets_->setPresets(presetId, paidPresets(mobile_));
  const auto message = container().read(intentionsTestMessageProvider);
  testMessage_->setVisible(isTestEnvironment() && message.has_value());
  testMessage_->setText(message.value_or(QString()));
  switch (s.kind) {
    case Kind::error:
      error_->setText(s.message);
      body_->setCurrentWidget(error_);
      return;
    case Kind::initial:
    case Kind::loading:
      body_->setCurrentWidget(loading_);
      return;
    case Kind::loaded:
      break;
  }
  // While the parish's data is still arriving, an empty list does not yet mean an empty month. The
  // loading view stays until the first rows come or the hydration ends.
  if (container().read(isZizovoruzHydratingProvider) && s.intentions.empty()) {
    body_->setCurrentWidget(loading_);
    return;
  }
  body_->setCurrentWidget(mobile_ ? static_cast<QWidget *>(mobileTabs_) : loaded_);
  mobileDayTitle_->setFullText(intentionDayHeading(s.selectedDay));
  rebuildGrid();
  rebuildDay();
}

// Draws the month's cells with the number of intentions on each day. The numbers follow the paid
// filter and the search, so a badge counts what the day view would show and not everything that is
// stored.
void IntentionsCalendarPage::rebuildGrid() {
  const auto tokens = SarvelTokens::light();
  const QColor ink = brandInk();
  const auto s = container().read(intentionCalendarStateProvider);
  const auto shown = filteredIntentions(container().read(paidFilterProvider), s.intentions,
                                        container().read(intentionsSearchQueryProvider));
  const QDate focus = s.focusedDay.toLocalTime().date();
  const QDate first(focus.year(), focus.month(), 1);
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QDate selected = s.selectedDay.toLocalTime().date();
  QHash<QDate, int> counts;
  // The days are counted in local time, like the cells' dates. Counted in UTC, an intention stored
  // at local midnight would fall on the day before in Poland.
  for (const auto &i : shown) counts[i.intentionDate.toLocalTime().date()]++;
  // The key names what the cells depend on: month, selected day, today, counts, layout and
  // language. Anything new that a cell shows must be added here, or the grid would keep its old
  // look. Because today is part of it, the first rebuild after midnight moves the border.
  GridShown key{first, selected, today, counts, mobile_, QLocale().name()};
  // Most changes (a reload, another month's row, a paid mark elsewhere) leave the 42 cells as they are.
  if (gridShown_ == key) return;
  gridShown_ = std::move(key);
  // A cell may be the sender of the click that got here: it goes later.
  while (QLayoutItem *item = gridLayout_->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Hidden and detached at once, so that the old cells do not show under the new ones until
      // the event loop deletes them.
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
    // takeAt() hands the item over to the caller. Deleting it frees the layout's entry, not the
    // widget, which was dealt with above.
    delete item;
  }
  // Qt counts the weekdays from Monday as 1 to Sunday as 7, so Monday takes the first column, in
  // step with the start date computed below.
  for (int d = 1; d <= 7; ++d) {
    auto *label = new QLabel(QLocale().dayName(d, QLocale::ShortFormat), grid_);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(mobile_ ? 32 : 38);
    label->setMinimumWidth(0);
    gridLayout_->addWidget(label, 0, d - 1);
  }
  // The Monday on or before the first of the month. March 2025 begins on a Saturday, day 6, so the
  // grid goes back five days and starts on 24 February.
  const QDate start = first.addDays(-(first.dayOfWeek() - 1));
  // The number of rows that reach the last day. March 2025: 30 days from the first to the last,
  // plus 5 leading days, is 35; divided by 7 that is 5, plus 1 gives 6 rows. February 2021, which
  // begins on a Monday, gives 27 / 7 + 1 = 4.
  const int weeks = (first.daysTo(first.addMonths(1).addDays(-1)) + first.dayOfWeek() - 1) / 7 + 1;
  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < 7; ++d) {
      const QDate day = start.addDays(w * 7 + d);
      const QString key = day.toString(Qt::ISODate);
      auto *cell = new CalendarPageDayCell(grid_);
      cell->setObjectName(QStringLiteral("calendarDay_") + key);
      cell->setText(QString::number(day.day()));
      // Narrow windows share the width among the seven days; wide ones keep the grid at 400.
      if (mobile_) {
        cell->setMinimumWidth(0);
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        cell->setFixedHeight(54);
      } else {
        cell->setFixedSize(52, 64);
      }
      cell->setCursor(Qt::PointingHandCursor);
      // Comparing the month number without the year is enough, since the grid spans six weeks at
      // most and cannot contain the same month of another year.
      const bool inMonth = day.month() == focus.month();
      QString style = QStringLiteral("QToolButton { border-radius: 10px; color: %1; ").arg(
          inMonth ? cssColor(ink) : cssColor(withOpacity(ink, 0.4)));
      if (day == selected) style += QStringLiteral("background: %1; color: white; ").arg(cssColor(tokens.gold));
      if (day == today) style += QStringLiteral("border: 2px solid %1; ").arg(cssColor(ink));
      cell->setStyleSheet(style + QStringLiteral("}"));
      // A count of zero skips the block, so such a day has no badge. value() reads the count
      // without adding an entry for the missing day.
      if (const int n = counts.value(day)) {
        auto *badge = new QLabel(QString::number(n), cell);
        badge->setObjectName(QStringLiteral("calendarBadge_") + key);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; font-size: 10px;")
                                 .arg(cssColor(tokens.burgundy)));
        cell->badge = badge;
        // The cell got its size before it had a badge, so no resize event is sure to follow. The
        // badge is placed here once, and resizeEvent() keeps it in its corner afterwards.
        badge->setGeometry(cell->width() - 22, cell->height() - 20, 18, 16);
      }
      const QDate firstDay = first;
      connect(cell, &QToolButton::clicked, this, [this, day, firstDay] {
        // A day of the neighbouring month leaves the grid on its month.
        QDate focusDay = day;
        // With March 2025 on show, a click on 24 February selects that day but focuses 1 March,
        // and a click on 2 April focuses 31 March.
        if (day < firstDay) focusDay = firstDay;
        else if (day > firstDay.addMonths(1).addDays(-1)) focusDay = firstDay.addMonths(1).addDays(-1);
        container().notifier(intentionCalendarStateProvider)
            .onDaySelected(QDateTime(day, QTime(0, 0), Qt::LocalTime), QDateTime(focusDay, QTime(0, 0), Qt::LocalTime));
      });
      // Row 0 holds the names of the weekdays, so the weeks begin in row 1.
      gridLayout_->addWidget(cell, w + 1, d);
    }
  }
}

// Brings the right-hand pane up to date by the cheapest way that works: nothing when the day's key
// is unchanged, then an exchange of single cards, and only then a new view. It also starts the
// reading of the day's Mass times when another day was chosen.
void IntentionsCalendarPage::rebuildDay() {
  const auto s = container().read(intentionCalendarStateProvider);
  if (!s.isLoaded()) return;
  const QDate day = s.selectedDay.toLocalTime().date();
  // The fields are set before the reading starts. A read that finishes without suspending calls
  // rebuildDay() from inside detach(), and it must find the new day there, or it would start
  // another read. Clearing the times keeps the former day's hours off the new day.
  if (day != scheduleDay_) {
    scheduleDay_ = day;
    scheduleTimes_.reset();
    scheduleLoading_ = true;
    detach(loadScheduleTimes(s.selectedDay));
  }
  IntentionDayView::Input input;
  input.selectedDay = s.selectedDay;
  // The list is filtered in the same way as in rebuildGrid(), so the cards agree with the badges.
  input.intentions = filteredIntentions(container().read(paidFilterProvider), s.intentions,
                                        container().read(intentionsSearchQueryProvider));
  input.masses = s.masses;
  {
    // The day's own rows, whole: a card's actions carry its row, so any changed field redraws it.
    DayShown key{day, {}, {}, scheduleTimes_, scheduleLoading_, container().read(lastSavedIntentionIdProvider), mobile_,
                 QLocale().name()};
    for (const auto &i : input.intentions)
      if (i.intentionDate.toLocalTime().date() == day) key.intentions.push_back(i);
    // Of a Mass only the date and the hour enter the key, so a change in its other fields alone
    // does not redraw the day.
    for (const auto &m : input.masses)
      if (m.massDate.toLocalTime().date() == day) key.masses.append({m.massDate, m.massTime});
    // An equal key is not enough by itself: the first call has no view yet and must go on to
    // create one.
    if (dayShown_ == key && dayView_) return;
    dayShown_ = std::move(key);
  }
  input.scheduleTimes = scheduleTimes_;
  input.scheduleLoading = scheduleLoading_;
  input.highlightedId = container().read(lastSavedIntentionIdProvider);
  input.mobile = mobile_;
  QPointer<IntentionsCalendarPage> self(this);
  IntentionCardActions actions;
  // Marking as paid, editing and opening the notices also remember the intention, so that a
  // receipt printed afterwards is offered for it. The two ways of removing do not.
  actions.togglePaid = [self](const Intention &i) {
    if (!self) return;
    self->chosenIntentionId_ = i.id;
    detach(self->togglePaid(i));
  };
  actions.edit = [self](const Intention &i) {
    if (self) self->chosenIntentionId_ = i.id;
    if (self) self->openForm(i.intentionDate, i.time.value_or(QString()), i);
  };
  actions.remove = [self](const Intention &i) {
    if (self) detach(self->deleteIntention(i));
  };
  // The callback tells the card how the swipe ended: true when the intention was deleted, false
  // when the user declined or the deletion was refused.
  actions.swipeRemove = [self](const Intention &i, std::function<void(bool)> settled) {
    if (!self) return;
    // The lambda captures nothing and takes everything as parameters, because parameters are
    // copied into the coroutine's frame. Captures would stay in the closure, a temporary that is
    // destroyed at the end of this statement while the dialog is still open.
    detach([](QPointer<IntentionsCalendarPage> page, Intention intention,
              std::function<void(bool)> done) -> QCoro::Task<> {
      if (!page) co_return;
      auto deleting = page->deleteBySwipe(intention);
      const bool removed = co_await deleting;
      if (done) done(removed);
    }(self, i, std::move(settled)));
  };
  actions.notices = [self](const Intention &i) {
    if (!self) return;
    self->chosenIntentionId_ = i.id;
    // This call only records the request; the dialog is opened by the next statement, for exactly
    // this card's intention.
    self->onSharedServiceRequested(QStringLiteral("notices"));
    detach(showIntentionNotificationDialog(self, self->container(), i));
  };
  IntentionDayView::Input list;
  if (mobile_) {
    list.selectedDay = s.selectedDay;
    // Copied while input is still whole, since it is moved into the new view further down.
    list.intentions = input.intentions;
    list.masses = s.masses;
    list.highlightedId = input.highlightedId;
    list.mobile = true;
    list.listMode = true;
    const QDateTime shownDay = s.selectedDay;
    // The day is captured by value, so the list's add button opens the form for the day that this
    // list shows.
    list.addAction = [self, shownDay] {
      if (self) self->openForm(shownDay, QString());
    };
  }
  // The same day laid out the same way: only the changed cards are replaced.
  if (dayView_ && dayView_->updateCards(input) &&
      (!mobile_ || (dayList_ && dayList_->updateCards(list))))
    return;
  // Reached when there is no view yet or the cards could not be exchanged in place. The new view
  // is complete before the old one is taken away.
  auto *view = new IntentionDayView(std::move(input), actions,
                                    [self](QDateTime date, QString time) {
                                      if (self) self->openForm(date, time);
                                    },
                                    dayHolder_);
  if (dayView_) {
    // The call may come from a click on a card of this very view, so it is hidden and detached now
    // but deleted only after the event has been handled.
    dayView_->hide();
    dayView_->setParent(nullptr);
    dayView_->deleteLater();
  }
  dayView_ = view;
  dayHolder_->layout()->addWidget(view);
  // Shown now, not on the layout's queued show, so the new day never leaves the pane empty for a frame.
  view->show();
  // The old list goes on every full redraw, also when the page has just become wide. Setting the
  // pointer to null is what tells the next call that there is no list whose cards could be
  // updated.
  if (dayList_) {
    dayList_->hide();
    dayList_->setParent(nullptr);
    dayList_->deleteLater();
    dayList_ = nullptr;
  }
  if (mobile_) {
    dayList_ = new IntentionDayView(std::move(list), actions,
                                    [self](QDateTime date, QString time) {
                                      if (self) self->openForm(date, time);
                                    },
                                    listHolder_);
    listHolder_->layout()->addWidget(dayList_);
  }
}

// Reads the Mass hours for one day and draws the day again with them. The day is taken by value
// because the calendar's state may change while the read is waiting.
QCoro::Task<> IntentionsCalendarPage::loadScheduleTimes(QDateTime day) {
  QPointer<IntentionsCalendarPage> self(this);
  auto database = container().read(appDatabaseProvider);
  auto reading = massTimesForDate(database, container().read(activeParishIdProvider), day);
  // A failed read keeps the times shown (caught here, not through attempt()).
  std::optional<QStringList> read;
  try {
    read = co_await reading;
  } catch (...) {
    read.reset();
  }
  // The answer may come after the user has moved on. If 9 March was asked for and 10 March is
  // selected by now, the result is dropped, and the later read remains responsible for the loading
  // flag.
  if (!self || self->scheduleDay_ != day.toLocalTime().date()) co_return;
  // Loading ends whether or not the read succeeded, so a failure does not leave the pane waiting
  // for ever.
  self->scheduleLoading_ = false;
  if (read) self->scheduleTimes_ = *read;
  // The times and the loading flag are part of the day's key, so this call sees a difference and
  // redraws.
  self->rebuildDay();
}

// The single way for the page's messages. In tests they go to a provider, in which a later message
// replaces the earlier one; otherwise an undoable action gets the bar with the undo button, and
// the rest get a toast, marked as an error if asked.
void IntentionsCalendarPage::showFeedback(const QString &message, bool undo, bool error) {
  feedback_ = message;
  if (isTestEnvironment()) {
    container().notifier(intentionsTestMessageProvider).set(message);
    return;
  }
  if (undo) {
    // If the undo service cannot be had or fails to show its bar, the message is not lost: control
    // falls through to the ordinary toast below.
    try {
      container().read(undoRedoServiceProvider)->showUndoSnackBar(this, message);
      return;
    } catch (...) {
    }
  }
  if (error) SarvelToast::error(this, message);
  else SarvelToast::info(this, message);
}

// New, edited and dictated intentions all pass through here; an empty optional means a new one.
// Nothing is returned to the caller: a save is announced through the last saved id that the
// constructor listens to.
void IntentionsCalendarPage::openForm(QDateTime day, QString time, std::optional<Intention> intention,
                                      bool autoStartDictation) {
  IntentionFormDialog::Input input{day, time, intention, autoStartDictation};
  QPointer<IntentionsCalendarPage> self(this);
  // Again a lambda without captures, so the page pointer and the input live in the coroutine's
  // frame for as long as the form is open.
  detach([](QPointer<IntentionsCalendarPage> page, IntentionFormDialog::Input in) -> QCoro::Task<> {
    if (!page) co_return;
    auto showing = IntentionFormDialog::show(page, page->container(), in);
    co_await showing;
  }(self, input));
}

// Stores a copy of the intention with the paid flag reversed, then loads the calendar again so
// that the card and the filtered lists follow. The screen is not changed in advance: until the
// save succeeds it shows the old status.
QCoro::Task<> IntentionsCalendarPage::togglePaid(Intention intention) {
  QPointer<IntentionsCalendarPage> self(this);
  auto repository = container().read(intentionScreenRepositoryProvider);
  auto &calendar = container().notifier(intentionCalendarStateProvider);
  // Shared ownership of the notifier is taken before the first wait, so it outlives the waits even
  // if the container lets go of it meanwhile.
  auto calendarPtr = calendar.shared_from_this();
  const bool paid = !intention.isPaid;
  auto saving = attempt(UpdateIntention(repository).call(intention.copyWith({.isPaid = paid})));
  const auto saved = co_await saving;
  if (!self) co_return;
  // After a refused save nothing was changed, so the error is shown and the refresh is left out.
  if (!saved.ok()) {
    showFeedback(describeError(saved.error()), false, true);
    co_return;
  }
  auto refreshing = calendarPtr->refreshData();
  co_await refreshing;
  if (!self) co_return;
  showFeedback(paid ? QCoreApplication::translate("IntentionsCalendarPage", "Stypendium oznaczone jako OPŁACONE.")
                    : QCoreApplication::translate("IntentionsCalendarPage", "Stypendium oznaczone jako NIEOPŁACONE."));
}

// Composes the confirmation text: the question, a blank line and then which intention is meant,
// with its local date and, if known, its hour. The flag chooses between the wording of the delete
// button and that of the swipe.
QString IntentionsCalendarPage::deletionQuestion(const Intention &intention, bool fromButton) {
  QString question = fromButton
                         ? QCoreApplication::translate("IntentionsCalendarPage", "Czy na pewno chcesz usunąć tę intencję? Tego nie można cofnąć.")
                         : QCoreApplication::translate("IntentionsCalendarPage", "Czy na pewno chcesz usunąć tę intencję?");
  QString when = intention.intentionDate.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
  const QString time = intention.time.value_or(QString()).trimmed();
  if (!time.isEmpty()) when += QStringLiteral(", ") + time;
  // simplified() also turns line breaks into blanks, so a description of several lines reads as
  // one. Up to 120 characters it is kept whole; a longer one is cut to 119 and an ellipsis, so it
  // does not exceed 120 either.
  const QString text = intention.description.simplified();
  // A long text is named by its beginning; the day and hour tell it apart.
  const QString named = text.size() > 120 ? text.left(119).trimmed() + QStringLiteral("…") : text;
  // Without a description the date alone names the intention, "09.03.2025, 18:00"; otherwise it
  // follows the quoted text in brackets.
  const QString which =
      named.isEmpty() ? when : QStringLiteral("„") + named + QStringLiteral("” (") + when + QLatin1Char(')');
  return question + QStringLiteral("\n\n") + which;
}

// The path of the card's delete button: confirm, start a synchronisation in the background,
// delete, refresh, and offer the undo. Each stage returns early if the page is gone or the stage
// failed.
QCoro::Task<> IntentionsCalendarPage::deleteIntention(Intention intention) {
  QPointer<IntentionsCalendarPage> self(this);
  ConfirmDialogOptions options;
  options.content = deletionQuestion(intention, true);
  options.confirmText = QCoreApplication::translate("IntentionsCalendarPage", "Usuń");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("IntentionsCalendarPage", "Usuń intencję"), options);
  const auto answer = co_await asking;
  // Only an explicit yes goes on. A refusal and a dialog closed without an answer, which gives an
  // empty optional, both leave the intention alone.
  if (!self || answer != std::optional<bool>(true)) co_return;
  if (!isTestEnvironment()) {
    try {
      auto sync = container().read(improvedSyncServiceProvider);
      // The service is passed as a shared pointer parameter, so the frame keeps it alive until the
      // synchronisation ends, even after the page and this method are done.
      detach([](std::shared_ptr<ImprovedSyncService> s) -> QCoro::Task<> {
        // Its outcome is not waited for by anyone: a failure is dropped.
        auto running = s->synchronizeAll();
        try {
          co_await running;
        } catch (...) {
        }
      }(sync));
    } catch (...) {
      // No synchronisation service here (signed out): the deletion goes on.
    }
  }
  auto calendarPtr = container().notifier(intentionCalendarStateProvider).shared_from_this();
  auto deleting = attempt(calendarPtr->undoableDeleteIntention(intention.id));
  const auto deleted = co_await deleting;
  // If the page went away during the deletion, the deletion stands; only the refresh and the
  // message are left out.
  if (!self) co_return;
  if (!deleted.ok()) {
    showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Błąd usuwania: %1").arg(describeError(deleted.error())), false, true);
    co_return;
  }
  auto refreshing = calendarPtr->refreshData();
  co_await refreshing;
  if (!self) co_return;
  showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Intencja usunięta."), true);
}

// The swipe's counterpart of deleteIntention(). It starts no synchronisation and returns whether
// the intention is really gone, because the swiped card has to know whether to stay away or come
// back.
QCoro::Task<bool> IntentionsCalendarPage::deleteBySwipe(Intention intention) {
  QPointer<IntentionsCalendarPage> self(this);
  ConfirmDialogOptions options;
  options.content = deletionQuestion(intention, false);
  options.confirmText = QCoreApplication::translate("IntentionsCalendarPage", "Usuń");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("IntentionsCalendarPage", "Usuń intencję"), options);
  const auto answer = co_await asking;
  if (!self || answer != std::optional<bool>(true)) co_return false;
  auto calendarPtr = container().notifier(intentionCalendarStateProvider).shared_from_this();
  auto deleting = attempt(calendarPtr->undoableDeleteIntention(intention.id));
  const auto deleted = co_await deleting;
  // Without the page no message can be shown, but the true outcome is still handed back.
  if (!self) co_return deleted.ok();
  // A refused deletion is said, not passed over: the card comes back.
  if (!deleted.ok()) {
    showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Błąd usuwania: %1").arg(describeError(deleted.error())), false, true);
    co_return false;
  }
  auto refreshing = calendarPtr->refreshData();
  co_await refreshing;
  if (self) showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Intencja usunięta."), true);
  // The refresh does not affect the answer: the intention was deleted before it, so the result is
  // true even if the page vanished meanwhile.
  co_return true;
}

// Writes all loaded intentions, not only those that the paid filter and the search leave visible.
// A calendar that is not loaded is treated like an empty one and gives a message instead of a
// file.
QCoro::Task<> IntentionsCalendarPage::exportCsv() {
  QPointer<IntentionsCalendarPage> self(this);
  const auto s = container().read(intentionCalendarStateProvider);
  if (!s.isLoaded() || s.intentions.empty()) {
    showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Brak intencji do wyeksportowania."));
    co_return;
  }
  const auto parish = container().read(currentParishProvider);
  const QString name = FileNameUtils::csvSuggestedName(QStringLiteral("intencje"), parish ? parish->name : QString());
  std::optional<QString> path;
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(IntentionCsv::buildCsvString(s.intentions), name);
    path = co_await saving;
  } catch (...) {
    // The failure is kept as text so that the page can be tested before anything is shown; from
    // here on an empty text means that no exception came.
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  const auto message = error.isEmpty()
                           ? exportSuccessMessage(QStringLiteral("intencji"), path.value_or(QString()), int(s.intentions.size()))
                           : exportErrorMessage(QStringLiteral("intencji"), error);
  // No error and no path means that the user closed the save dialog, which passes without a
  // message.
  if (error.isEmpty() && (!path || path->isEmpty())) co_return;
  if (message) showFeedback(message->text, false, !error.isEmpty());
}

// Hands the scanned records to storeScanned() through a callback. That may happen long after this
// method was called, so the callback carries what it needs itself: the page pointer, the container
// with its lifetime token, and the parish id fixed at the start.
QCoro::Task<> IntentionsCalendarPage::scanIntentionsOcr() {
  QPointer<IntentionsCalendarPage> self(this);
  auto *containerPtr = &container();
  // The container is held by a plain pointer, which cannot tell whether its object still exists.
  // The weak token can: once it has expired, the pointer must not be used.
  const std::weak_ptr<bool> alive = containerPtr->lifetime();
  const auto parish = registers::newRecordParishId(container());
  const QString parishId = parish && !parish->isEmpty() ? *parish : QStringLiteral("default_parish");
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
      [self, containerPtr, alive, parishId](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    // The callback is no coroutine itself but returns the task of a static method, whose frame
    // holds copies of the arguments. The closure may therefore be destroyed while the records are
    // still being stored.
    return storeScanned(self, containerPtr, alive, parishId, std::move(records));
  };
  auto scanning = pickAndProcessBatchOcr(this, container(), onRecords, parishId, QStringLiteral("intencja"));
  co_await scanning;
}

// Converts the scanned records and adds them in one batch, without overwriting existing
// intentions. It works without the page: self is needed only for the closing message, while the
// container is essential, hence the test at the start.
QCoro::Task<> IntentionsCalendarPage::storeScanned(QPointer<IntentionsCalendarPage> self,
                                                  platform::state::ProviderContainer *containerPtr,
                                                  std::weak_ptr<bool> alive, QString parishId,
                                                  std::vector<ParishRecordDto> records) {
  if (alive.expired()) co_return;
  std::vector<Intention> intentions;
  for (const auto &r : records) intentions.push_back(ParishRecordMapper::toIntention(r, parishId));
  // Held as a shared pointer so that the notifier lasts until the batch has been stored.
  auto calendar = containerPtr->notifier(intentionCalendarStateProvider).shared_from_this();
  auto adding = calendar->addMultiple(std::move(intentions), false);
  const ImportStats stats = co_await adding;
  // The review stays open for what was refused; what was stored leaves it.
  throwOnRefusedScans(stats);
  // Reached only if no refused record raised an exception above. The number lets the translation
  // choose the right Polish plural form.
  if (self)
    self->showFeedback(QCoreApplication::translate("IntentionsCalendarPage", "Pomyślnie dodano %n intencji mszalnych ze skanu.",
                                                   nullptr, stats.inserted));
}

// Saves an empty CSV file with the expected columns. It is reached from the menus and also from
// within an import, where importCsv() passes it on as the way to get a template.
QCoro::Task<> IntentionsCalendarPage::downloadTemplate() {
  QPointer<IntentionsCalendarPage> self(this);
  std::optional<QString> path;
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(IntentionCsv::generateEmptyTemplate(),
                                                  QStringLiteral("szablon_importu_intencje"));
    path = co_await saving;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  if (!error.isEmpty()) {
    if (const auto m = exportErrorMessage(QStringLiteral("szablonu intencji"), error)) showFeedback(m->text, false, true);
    co_return;
  }
  // A missing or empty path means that the dialog was cancelled, and nothing is said.
  if (path && !path->isEmpty())
    if (const auto m = exportSuccessMessage(QStringLiteral("szablonu intencji"), *path)) showFeedback(m->text);
}

// Puts together the parts that the general import handler needs: load reads and parses the file,
// assign sets the parish on a record, batch stores the records and notes which are new, and after
// registers the undo. They share rowErrors and undoable through shared pointers, since they are
// separate function objects that run at different times.
QCoro::Task<> IntentionsCalendarPage::importCsv() {
  QPointer<IntentionsCalendarPage> self(this);
  auto *containerPtr = &container();
  const std::weak_ptr<bool> alive = containerPtr->lifetime();
  ImportHandlerEnv env;
  // Gives the handler a way to ask whether the page still exists, without holding the page itself.
  env.mounted = [self] { return !self.isNull(); };
  env = withImportHandlerData(env, *containerPtr);
  env = withImportHandlerUi(env, this, *containerPtr, QStringLiteral("intencji"), [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  });
  // The rows that did not read reach the summary with their lines and reasons.
  auto rowErrors = std::make_shared<QStringList>();
  env = withListedRowErrors(env, this, rowErrors);
  std::function<QCoro::Task<std::vector<Intention>>()> load = [rowErrors]() -> QCoro::Task<std::vector<Intention>> {
    // Each load starts with an empty list, so the rows refused in an earlier file are not reported
    // again.
    rowErrors->clear();
    QStringList extensions;
    extensions << QStringLiteral("csv") << QStringLiteral("txt");
    auto picking = FileDialogs::instance().pickOpenFile(extensions);
    const std::optional<QString> path = co_await picking;
    // A cancelled dialog and, below, a blank file both give an empty list instead of an error.
    if (!path || path->isEmpty()) co_return std::vector<Intention>{};
    const QString text = UniversalFileReader::decodeText(UniversalFileReader::readBytes(PickedFile{{}, *path}));
    if (text.trimmed().isEmpty()) co_return std::vector<Intention>{};
    const QSet<QString> optional = {QStringLiteral("ID"), QStringLiteral("id"), QStringLiteral("ID Parafii"),
                                    QStringLiteral("parishId"), QStringLiteral("parish_id"),
                                    QStringLiteral("ID Typu Intencji"), QStringLiteral("Typ intencji (ID)"),
                                    QStringLiteral("ID Kapłana"), QStringLiteral("Kapłan (ID)"),
                                    QStringLiteral("Godzina"), QStringLiteral("Kwota"), QStringLiteral("Opłacona"),
                                    QStringLiteral("Wpisana"), QStringLiteral("Zamówiona Przez"),
                                    QStringLiteral("Notatki"), QStringLiteral("Zesynchronizowane")};
    // The mapper writes the file out again: the rows a quote left open took are cut off first.
    QString file = text;
    // The cut changes the text in place and reports what was removed. If fewer than two rows are
    // left, that is at most the header, the file is refused as a whole; otherwise the rows before
    // the open quote are still imported.
    const auto unclosed = CsvCodec::cutUnclosedQuote(file);
    if (unclosed && CsvCodec::parse(file).size() < 2) throw FormatException(CsvCodec::unclosedQuoteFileError(*unclosed));
    const QString mapped = CsvDynamicMapper::mapIfNeeded(file, kIntentionsExpectedHeaders, optional);
    if (mapped.isEmpty()) co_return std::vector<Intention>{};
    std::vector<Intention> read = IntentionCsv::importFromCsv(mapped, rowErrors.get());
    // The rows cut off above never reached the parser, so they are added to the list of unread
    // rows here.
    if (unclosed) *rowErrors << CsvCodec::unclosedQuoteRowErrors(*unclosed);
    co_return read;
  };
  std::function<Intention(const Intention &, const QString &)> assign = [](const Intention &i, const QString &parish) {
    return i.copyWith({.parishId = parish});
  };
  // Only what this import stored can be undone: an id that was already
  // there (even a deleted one) belongs to another record.
  auto undoable = std::make_shared<std::vector<Intention>>();
  std::function<QCoro::Task<ImportStats>(std::vector<Intention>, bool)> batch =
      [containerPtr, alive, undoable](std::vector<Intention> records, bool overwrite) -> QCoro::Task<ImportStats> {
    if (alive.expired()) co_return ImportStats{0, 0, int(records.size()), 0};
    auto database = containerPtr->read(appDatabaseProvider);
    auto calendar = containerPtr->notifier(intentionCalendarStateProvider).shared_from_this();
    // The ids that exist before storing. The query reads the table directly and asks for the id
    // alone, so a row marked as deleted counts as present too.
    QSet<QString> before;
    for (const auto &r : records) {
      auto finding = database->customSelect(QStringLiteral("SELECT id FROM intentions WHERE id = ?"), {r.id});
      const auto found = co_await finding;
      if (!found.empty()) before.insert(r.id);
    }
    auto storing = calendar->addMultiple(records, overwrite);
    const ImportStats stats = co_await storing;
    // Compares with the table after storing. With ids a, b and c, where a was there before, b was
    // stored and c was refused, a is skipped, c is not found, and only b can be undone.
    for (const auto &r : records) {
      if (before.contains(r.id)) continue;
      auto finding = database->customSelect(QStringLiteral("SELECT id FROM intentions WHERE id = ?"), {r.id});
      const auto found = co_await finding;
      if (!found.empty()) undoable->push_back(r);
    }
    co_return stats;
  };
  // The lists passed in are ignored in favour of undoable, which holds only what was confirmed in
  // the table. An expired container means that there is no calendar left to register the undo
  // with.
  std::function<void(const std::vector<Intention> &, const std::vector<Intention> &)> after =
      [containerPtr, alive, undoable](const std::vector<Intention> &, const std::vector<Intention> &) {
    if (alive.expired()) return;
    auto &calendar = containerPtr->notifier(intentionCalendarStateProvider);
    // A failed import stored nothing and records no undo.
    calendar.registerUndoableImportIntentions(*undoable);
    detach(calendar.refreshData());
  };
  auto importing =
      UniversalImportHandler::importData<Intention>(env, QStringLiteral("intencji"), load, assign, batch, after);
  co_await importing;
  // Both have to be tested, as the page and the container end independently. The closing refresh
  // is waited for and also runs when the import stored nothing.
  if (self && !alive.expired()) {
    auto refreshing = containerPtr->notifier(intentionCalendarStateProvider).refreshData();
    co_await refreshing;
  }
}

}  // namespace sarvel

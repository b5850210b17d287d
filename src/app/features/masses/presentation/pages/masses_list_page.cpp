/*
 * Shows the current parish's active masses and keeps them up to date. follow() reacts to changes
 * of parish and hydration state, and starts a new database watch when the parish id changes. The
 * watch hands its rows to showRows(), which stores them and calls rebuild(); rebuild() then
 * replaces the whole content area with a placeholder, a loading view, an empty view or the tiles.
 * Tile menus start coroutines that open the edit dialog or write through MassScheduleStore. Those
 * coroutines leave rows_ alone, so a change reaches the list through the watch.
 */
#include "features/masses/presentation/pages/masses_list_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/pages/parish_placeholder.h"
#include "core/providers/test_mode_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/feedback/zizovoruz_toast_banner.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "features/masses/data/services/mass_schedule_store.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "features/masses/presentation/dialogs/masses_management_dialog.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace sql = platform::sql;
using data::local::MassSchedule;

namespace {

// Converts to local time before taking the day, so the tile shows the calendar day of the user's
// zone. In an English locale 5 March 2024 gives "5 Mar 2024".
QString massesListDate(const QDateTime &date) {
  // The locale's medium date ("yMMMd"): day, abbreviated month, year.
  return QLocale().toString(date.toLocalTime().date(), QStringLiteral("d MMM yyyy"));
}

// Empties the layout for the next rebuild. takeAt() passes ownership of the item to the caller,
// and deleting an item does not delete its widget, so each needs its own step.
void massesListClear(QLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    // Deletion waits for the event loop because a rebuild may be running while a handler of one of
    // these widgets is still on the call stack.
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
}

}  // namespace

// add_ and contentLayout_ must exist before follow() runs, since it enables the button and
// rebuilds the content. The closing call to follow() takes in the present state; the listeners
// handle later changes.
MassesListPage::MassesListPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("massesListPage"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 16, 24, 16);
  outer->setSpacing(12);

  auto *bar = new QHBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("MassesListPage", "Godziny mszy świętych"));
  title->setObjectName(QStringLiteral("massesListTitle"));
  title->setStyleSheet(QStringLiteral("font-size:20px;font-weight:700;"));
  bar->addWidget(title);
  bar->addStretch();
  add_ = new LiquidHoverExpandButton(
      WidgetIcon::add, QCoreApplication::translate("MassesListPage", "Dodaj mszę"),
      [this] { platform::state::detach(openAddMassDialog()); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("MassesListPage", "Dodaj nową godzinę mszy świętej"),
                                       .isPrimary = true,
                                       .alwaysExpanded = true});
  add_->setObjectName(QStringLiteral("massesAddButton"));
  // The whole schedule, suspended rows included: the only way to reactivate a switched-off mass.
  auto *manage = new LiquidHoverExpandButton(
      WidgetIcon::timer, QCoreApplication::translate("MassesListPage", "Zarządzaj grafikiem"),
      [this] { platform::state::detach(showMassesManagementDialog(this, container_)); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("MassesListPage", "Godziny i grafik Mszy Świętych"),
                                       .alwaysExpanded = true});
  manage->setObjectName(QStringLiteral("massesManageButton"));
  bar->addWidget(manage);
  bar->addWidget(add_);
  outer->addLayout(bar);

  outer->addWidget(new ZizovoruzToastBanner(this));
  content_ = new QWidget;
  contentLayout_ = new QVBoxLayout(content_);
  contentLayout_->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(content_, 1);

  listens_.push_back(container_.listen(
      parishConfigurationProvider,
      [this](const auto &, const std::optional<ParishConfiguration> &) { follow(); }));
  listens_.push_back(
      container_.listen(isZizovoruzHydratingProvider, [this](const auto &, const bool &) { follow(); }));
  follow();
}

MassesListPage::~MassesListPage() { watch_.cancel(); }

// Reads both providers afresh, so either listener can call it without passing a value. A change of
// hydration alone keeps the running watch and its rows and only redraws.
void MassesListPage::follow() {
  const auto parish = container_.read(parishConfigurationProvider);
  const QString parishId = parish ? parish->id() : QString();
  hydrating_ = container_.read(isZizovoruzHydratingProvider);
  add_->setEnabled(!parishId.isEmpty());
  if (parishId != parishId_) {
    parishId_ = parishId;
    // The old watch ends and the old rows go before the new watch starts, so masses of the
    // previous parish are not shown under the new one. Resetting loaded_ first also means that a
    // result delivered during watchSelect() would not be wiped afterwards.
    watch_.cancel();
    loaded_ = false;
    rows_.clear();
    if (!parishId_.isEmpty()) {
      auto database = container_.read(appDatabaseProvider);
      const auto &t = database->massSchedules();
      QPointer<MassesListPage> self(this);
      // Only enabled rows that are not deleted match, so a mass that is switched off drops out of
      // this page's result although its row still exists.
      watch_ = database->watchSelect(
          t, sql::SelectQuery{t.parishId().eq(parishId_) && t.isEnabled().eq(true) && t.isDeleted().eq(false), {}, {}, {}},
          [self](const std::vector<MassSchedule> &rows) {
            if (self) self->showRows(rows);
          });
    }
  }
  rebuild();
}

void MassesListPage::showRows(const std::vector<MassSchedule> &rows) {
  rows_ = rows;
  loaded_ = true;
  rebuild();
}

// Picks one of four views, and the order of the tests matters: without a parish no watch runs, so
// loaded_ stays false and the loading view would otherwise appear.
void MassesListPage::rebuild() {
  massesListClear(contentLayout_);
  if (parishId_.isEmpty()) {
    contentLayout_->addWidget(new ParishPlaceholder(
        QCoreApplication::translate("MassesListPage", "Oczekiwanie na parafię"),
        QCoreApplication::translate("MassesListPage", "Trwa ładowanie danych Twojej parafii..."),
        WidgetIcon::sync));
    return;
  }
  // An empty result during hydration may only mean that the rows have not arrived yet. No rows
  // while hydrating shows loading, no rows afterwards shows the empty view, and two rows while
  // hydrating already show as tiles.
  if (!loaded_ || (rows_.empty() && hydrating_)) {
    auto *loading = new ZizovoruzLoadingView(
        QCoreApplication::translate("MassesListPage", "Wczytywanie godzin mszy..."),
        QCoreApplication::translate("MassesListPage", "Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane..."));
    loading->setObjectName(QStringLiteral("massesLoading"));
    contentLayout_->addWidget(loading);
    return;
  }
  if (rows_.empty()) {
    auto *empty = new EmptyStateView(
        WidgetIcon::timer, QCoreApplication::translate("MassesListPage", "Brak mszy w grafiku"),
        QCoreApplication::translate("MassesListPage", "Zdefiniuj stały grafik nabożeństw i mszy świętych."),
        QCoreApplication::translate("MassesListPage", "Dodaj mszę"),
        [this] { platform::state::detach(openAddMassDialog()); });
    empty->setObjectName(QStringLiteral("massesEmpty"));
    contentLayout_->addWidget(empty);
    return;
  }
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("massesList"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *list = new QWidget;
  auto *column = new QVBoxLayout(list);
  column->setSpacing(10);
  for (const auto &row : rows_) column->addWidget(tileFor(row));
  // The stretch takes up spare height, so a short list keeps its tiles together at the top.
  column->addStretch();
  scroll->setWidget(list);
  contentLayout_->addWidget(scroll);
}

QWidget *MassesListPage::tileFor(const MassSchedule &row) {
  const auto &scheme = currentTheme().scheme;
  auto *tile = new QFrame;
  tile->setObjectName(QStringLiteral("massTile_") + row.id);
  // The selector names this one frame, for example QFrame#massTile_a1 for the id a1. QLabel
  // derives from QFrame, so a plain QFrame rule would draw the border and background around the
  // labels as well.
  tile->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border:1px solid %3;border-radius:12px;}")
                          .arg(tile->objectName(), scheme.surface.name(), scheme.outline.name()));
  auto *layout = new QHBoxLayout(tile);
  layout->setContentsMargins(16, 10, 8, 10);
  auto *texts = new QVBoxLayout;
  auto *title = new QLabel(row.time + QStringLiteral("  •  ") + formatScheduleDays(row.daysOfWeek));
  title->setObjectName(QStringLiteral("massTileTitle"));
  title->setStyleSheet(QStringLiteral("font-weight:700;font-size:15px;"));
  QString subtitle = QCoreApplication::translate("MassesListPage", "Od") + QLatin1Char(' ') + massesListDate(row.validFrom);
  if (row.validTo)
    subtitle += QStringLiteral("  ") + QCoreApplication::translate("MassesListPage", "do") + QLatin1Char(' ') + massesListDate(*row.validTo);
  auto *sub = new QLabel(subtitle);
  sub->setObjectName(QStringLiteral("massTileSubtitle"));
  sub->setStyleSheet(QStringLiteral("color:%1;").arg(scheme.onSurfaceVariant.name()));
  texts->addWidget(title);
  texts->addWidget(sub);
  layout->addLayout(texts, 1);

  auto *menuButton = new QToolButton;
  menuButton->setObjectName(QStringLiteral("massTileMenu"));
  menuButton->setIcon(QIcon(UiIcon(WidgetIcon::moreVert).pixmap(20, scheme.onSurface)));
  menuButton->setPopupMode(QToolButton::InstantPopup);
  menuButton->setAutoRaise(true);
  // setMenu() does not take ownership, so the menu is made a child of the button and is destroyed
  // with the tile.
  auto *menu = new QMenu(menuButton);
  // row refers to an element of rows_, which the next watch result replaces. The handlers run
  // later and therefore capture their own copy of the id.
  const QString id = row.id;
  auto *edit = menu->addAction(QCoreApplication::translate("MassesListPage", "Edytuj"));
  edit->setObjectName(QStringLiteral("massTileEdit"));
  edit->setData(QStringLiteral("edit"));
  auto *disable = menu->addAction(QCoreApplication::translate("MassesListPage", "Wyłącz"));
  disable->setObjectName(QStringLiteral("massTileDisable"));
  disable->setData(QStringLiteral("disable"));
  auto *remove = menu->addAction(QCoreApplication::translate("MassesListPage", "Usuń"));
  remove->setObjectName(QStringLiteral("massTileDelete"));
  remove->setData(QStringLiteral("delete"));
  connect(edit, &QAction::triggered, this, [this, id] { platform::state::detach(openEditMassDialog(id)); });
  connect(disable, &QAction::triggered, this, [this, id] { platform::state::detach(disableRow(id)); });
  connect(remove, &QAction::triggered, this, [this, id] { platform::state::detach(deleteRow(id)); });
  menuButton->setMenu(menu);
  layout->addWidget(menuButton);
  return tile;
}

// Completes after the dialog closes. The parish is checked first because a mass cannot be added
// without one.
QCoro::Task<> MassesListPage::openAddMassDialog() {
  if (parishId_.isEmpty()) co_return;
  QPointer<MassesListPage> self(this);
  auto opening = MassFormDialog::open(this, container_, std::nullopt);
  const auto result = co_await opening;
  // Only an explicit true counts as saved; both an empty result and false end here without a
  // toast.
  if (!self || result != std::optional<bool>(true)) co_return;
  if (!container_.read(testModeProvider))
    SarvelToast::success(this, QCoreApplication::translate("MassesListPage", "Pomyślnie zapisano godzinę mszy świętej."));
}

QCoro::Task<> MassesListPage::openEditMassDialog(QString id) {
  QPointer<MassesListPage> self(this);
  auto opening = MassFormDialog::open(this, container_, id);
  const auto result = co_await opening;
  // Same rule as for adding: the success toast needs a result of true and a page that still
  // exists.
  if (!self || result != std::optional<bool>(true)) co_return;
  if (!container_.read(testModeProvider))
    SarvelToast::success(this, QCoreApplication::translate("MassesListPage", "Ustawienia zostały pomyślnie zapisane"));
}

// Nothing of the page is used after the await, so no QPointer is needed. The store lives in the
// coroutine frame and so outlasts the write, even if the page is closed meanwhile.
QCoro::Task<> MassesListPage::disableRow(QString id) {
  auto store = std::make_shared<MassScheduleStore>(container_.read(appDatabaseProvider));
  auto writing = store->setEnabled(id, false);
  co_await writing;
}

// Takes the id by value, since the tile that started the deletion may be gone before the write
// ends.
QCoro::Task<> MassesListPage::deleteRow(QString id) {
  auto store = std::make_shared<MassScheduleStore>(container_.read(appDatabaseProvider));
  auto writing = store->remove(id);
  co_await writing;
}

}  // namespace sarvel

/*
 * Shows the current parish's standing mass schedule as a filterable list of cards, with actions to
 * add, edit, suspend and delete. A database watch feeds the list: it hands over the rows,
 * showRows() stores them, and rebuild() draws those that pass the filter. The actions write to the
 * database or open the form and do not touch the list themselves, so a change appears when the
 * watch delivers new rows. The waiting coroutines and the watch hold a QPointer to the dialog, as
 * it may close before they finish.
 */
#include "features/masses/presentation/dialogs/masses_management_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/lists/list_states.h"
#include "core/providers/test_mode_provider.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "features/masses/data/services/mass_schedule_store.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace sql = platform::sql;
using data::local::MassSchedule;

namespace {

// takeAt() hands the item over, so it is deleted here, while its widget goes through
// deleteLater(): a rebuild can come while a button in the list is still handling its click.
// Stretches have no widget and just lose their item.
void massesDialogClear(QLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
}

}  // namespace

// The parish is read once, so a dialog already open stays with it even if the current parish
// changes. The container is held by reference and must outlive the dialog.
MassesManagementDialog::MassesManagementDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("massesManagementDialog"));
  // None while no parish is current (the set-up before its save), as in the masses step.
  const auto parish = container_.read(currentParishProvider);
  parishId_ = parish ? parish->id : QString();

  auto *body = new QWidget;
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  // Without a parish there is no filter, list or watch; setFilter() and rebuild() test for the
  // missing widgets.
  if (parishId_.isEmpty()) {
    auto *none = new QLabel(QCoreApplication::translate("MassesManagementDialog", "Wybierz lub skonfiguruj parafię, aby zarządzać Mszami."));
    none->setObjectName(QStringLiteral("massesManagementNoParish"));
    none->setAlignment(Qt::AlignCenter);
    column->addWidget(none);
  } else {
    auto *header = new QHBoxLayout;
    segments_ = new QButtonGroup(this);
    segments_->setExclusive(true);
    const QStringList labels = {QCoreApplication::translate("MassesManagementDialog", "Wszystkie"), QCoreApplication::translate("MassesManagementDialog", "Niedziele"),
                                QCoreApplication::translate("MassesManagementDialog", "Dni powszednie")};
    const QStringList names = {"massFilterAll", "massFilterSundays", "massFilterWeekdays"};
    const auto &scheme = currentTheme().scheme;
    // The index becomes the button's id and is later cast to MassFilter, so labels and names must
    // keep the order of that enum.
    for (int i = 0; i < 3; ++i) {
      auto *segment = new QPushButton(labels[i]);
      segment->setObjectName(names[i]);
      segment->setCheckable(true);
      segment->setChecked(i == 0);
      segment->setStyleSheet(
          // The unselected chip names its text colour: the application's buttons draw theirs white.
          QStringLiteral("QPushButton{border:1px solid %1;padding:6px 14px;background:transparent;color:%4;}"
                         "QPushButton:checked{background:%2;color:%3;}")
              .arg(scheme.outline.name(), scheme.primary.name(), scheme.onPrimary.name(), scheme.onSurface.name()));
      segments_->addButton(segment, i);
      header->addWidget(segment);
    }
    // idClicked comes from user clicks alone, so the setChecked() in setFilter() does not lead
    // back here.
    connect(segments_, &QButtonGroup::idClicked, this, [this](int id) { setFilter(MassFilter(id)); });
    header->addStretch();
    auto *add = new LiquidHoverExpandButton(WidgetIcon::add, QCoreApplication::translate("MassesManagementDialog", "Nowa Msza"),
                                            [this] { platform::state::detach(openAddMassDialog()); },
                                            LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
    add->setObjectName(QStringLiteral("massesManagementAdd"));
    header->addWidget(add);
    column->addLayout(header);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(360);
    auto *list = new QWidget;
    listLayout_ = new QVBoxLayout(list);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(8);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    auto database = container_.read(appDatabaseProvider);
    const auto &t = database->massSchedules();
    // The callback outlives this constructor, so it checks a QPointer before using the dialog.
    QPointer<MassesManagementDialog> self(this);
    // Suspended rows are included, unlike in the expansion of GetMasses, so that they can be
    // switched on again. The time is sorted as text, which puts padded times in clock order:
    // "09:00" before "10:30".
    watch_ = database->watchSelect(
        t, sql::SelectQuery{t.parishId().eq(parishId_) && t.isDeleted().eq(false), t.time().asc(), {}, {}},
        [self](const std::vector<MassSchedule> &rows) {
          if (self) self->showRows(rows);
        });
  }

  auto *close = new LiquidHoverExpandButton(
      AppIcon::close, QCoreApplication::translate("MassesManagementDialog", "Zamknij"),
      [this] {
        // Popped without a value, since this dialog has no result to report.
        if (auto *route = ModalRoute::of(this)) route->pop();
      },
      LiquidHoverExpandButton::Options{.alwaysExpanded = true});
  close->setObjectName(QStringLiteral("massesManagementClose"));
  AppDialog::Params params;
  params.title = QCoreApplication::translate("MassesManagementDialog", "Godziny i grafik Mszy Świętych");
  params.subtitle = QCoreApplication::translate("MassesManagementDialog", "Harmonogram stałych nabożeństw parafialnych dla kancelarii i wiernych");
  params.icon = WidgetIcon::timer;
  params.content = body;
  params.actions = std::vector<QWidget *>{close};
  params.width = 720;
  auto *frame = new AppDialog(std::move(params), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  // Shows the loading view until the first rows arrive, or the rows if the watch has already
  // delivered them.
  rebuild();
}

// Ends the watch with the dialog, so that no further rows are read for a list that is gone.
MassesManagementDialog::~MassesManagementDialog() { watch_.cancel(); }

// Checks the matching button too, for calls that do not come from a click. The rows in memory are
// filtered again, without a new query.
void MassesManagementDialog::setFilter(MassFilter filter) {
  filter_ = filter;
  if (segments_)
    if (auto *b = segments_->button(int(filter))) b->setChecked(true);
  rebuild();
}

// The two tests are independent, so a mass held daily is listed under Sundays and under weekdays;
// neither filter hides it.
std::vector<MassSchedule> MassesManagementDialog::shownRows() const {
  std::vector<MassSchedule> out;
  for (const auto &row : rows_) {
    if (filter_ == MassFilter::sundays && !isSundayMass(row.daysOfWeek)) continue;
    if (filter_ == MassFilter::weekdays && !isWeekdayMass(row.daysOfWeek)) continue;
    out.push_back(row);
  }
  return out;
}

// Each delivery is the full result and replaces the previous rows. The loaded flag is what tells
// an empty schedule from one that has not been read yet.
void MassesManagementDialog::showRows(const std::vector<MassSchedule> &rows) {
  rows_ = rows;
  loaded_ = true;
  rebuild();
}

// Draws one of three states: loading, empty, or one card per shown row. The layout is cleared
// first in each case, so views never pile up. Without a parish there is no layout and nothing to
// draw.
void MassesManagementDialog::rebuild() {
  if (!listLayout_) return;
  massesDialogClear(listLayout_);
  if (!loaded_) {
    listLayout_->addWidget(
        new ZizovoruzLoadingView(QCoreApplication::translate("MassesManagementDialog", "Wczytywanie godzin Mszy..."), QCoreApplication::translate("MassesManagementDialog", "Pobieranie harmonogramu parafialnego")));
    return;
  }
  const auto rows = shownRows();
  if (rows.empty()) {
    auto *empty = new EmptyStateView(WidgetIcon::timer, QCoreApplication::translate("MassesManagementDialog", "Brak godzin Mszy Świętych"),
                                     filter_ == MassFilter::all
                                         ? QCoreApplication::translate("MassesManagementDialog", "W parafii nie skonfigurowano jeszcze stałego grafiku nabożeństw.")
                                         : QCoreApplication::translate("MassesManagementDialog", "Brak Mszy spełniających wybrane kryterium filtra."),
                                     QCoreApplication::translate("MassesManagementDialog", "Dodaj pierwszą Mszę"),
                                     [this] { platform::state::detach(openAddMassDialog()); });
    empty->setObjectName(QStringLiteral("massesManagementEmpty"));
    listLayout_->addWidget(empty);
    return;
  }
  for (const auto &row : rows) listLayout_->addWidget(cardFor(row));
  // Takes up the spare height, so a few cards stay at the top instead of spreading over the area.
  listLayout_->addStretch();
}

// Builds the card from the row as it is now and never updates it; a changed row gets a new card at
// the next rebuild.
QWidget *MassesManagementDialog::cardFor(const MassSchedule &row) {
  const auto &scheme = currentTheme().scheme;
  const bool sunday = isSundayMass(row.daysOfWeek);
  auto *card = new QFrame;
  // The id makes the name unique to the card, and the style sheet selects by it. A plain QFrame
  // rule would also give the border to the labels inside, because QLabel derives from QFrame.
  card->setObjectName(QStringLiteral("massCard_") + row.id);
  // An active Sunday mass stands out with a 2 px border in the primary colour; a suspended one
  // gets the same 1 px outline as the rest.
  const QColor border = row.isEnabled && sunday ? scheme.primary : scheme.outline;
  card->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border:%3px solid %4;border-radius:12px;}")
                          .arg(card->objectName(), scheme.surface.name())
                          .arg(row.isEnabled && sunday ? 2 : 1)
                          .arg(border.name()));
  auto *layout = new QHBoxLayout(card);
  layout->setContentsMargins(12, 8, 8, 8);
  auto *badge = new QLabel(row.time);
  badge->setObjectName(QStringLiteral("massCardTime"));
  badge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:8px;padding:6px 10px;font-weight:700;")
                           .arg(scheme.primary.name(), scheme.onPrimary.name()));
  layout->addWidget(badge);
  auto *texts = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  const QString name = row.name.value_or(QString()).trimmed();
  // A Mass held on weekdays too (the daily one) is a weekday Mass, though it also falls on Sunday.
  const bool sundayOnly = sunday && !isWeekdayMass(row.daysOfWeek);
  // The row's own name wins, and one made of spaces counts as none. An unnamed daily mass gets the
  // weekday title yet still carries the Sunday tag below.
  auto *title = new QLabel(!name.isEmpty() ? name
                           : sundayOnly    ? QCoreApplication::translate("MassesManagementDialog", "Msza niedzielna")
                                           : QCoreApplication::translate("MassesManagementDialog", "Msza św. powszednia"));
  title->setObjectName(QStringLiteral("massCardTitle"));
  title->setStyleSheet(QStringLiteral("font-weight:700;"));
  titleRow->addWidget(title);
  if (sunday) {
    auto *tag = new QLabel(QCoreApplication::translate("MassesManagementDialog", "Niedziela"));
    tag->setObjectName(QStringLiteral("massCardSundayBadge"));
    tag->setStyleSheet(QStringLiteral("color:%1;border:1px solid %1;border-radius:6px;padding:1px 6px;font-size:11px;")
                           .arg(scheme.primary.name()));
    titleRow->addWidget(tag);
  }
  titleRow->addStretch();
  texts->addLayout(titleRow);
  QString days = formatScheduleDaysSummary(row.daysOfWeek);
  // The end date is shown as a local day, matching the form; a row without one gets no suffix.
  if (row.validTo) days += QStringLiteral("   ") + QCoreApplication::translate("MassesManagementDialog", "Do %1").arg(row.validTo->toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
  auto *daysLabel = new QLabel(days);
  daysLabel->setObjectName(QStringLiteral("massCardDays"));
  texts->addWidget(daysLabel);
  layout->addLayout(texts, 1);

  // Copied for the handlers below, because the row belongs to a vector local to rebuild() that is
  // gone when a button is clicked.
  const QString id = row.id;
  const bool enabled = row.isEnabled;
  auto *toggle = new QCheckBox;
  toggle->setObjectName(QStringLiteral("massCardEnabled"));
  toggle->setChecked(enabled);
  toggle->setToolTip(enabled ? QCoreApplication::translate("MassesManagementDialog", "Kliknij, aby zawiesić tę Mszę") : QCoreApplication::translate("MassesManagementDialog", "Kliknij, aby aktywować"));
  // Uses clicked, so setting the box in code writes nothing. The state is the one the card was
  // drawn with: two quick clicks before a redraw both ask for the same new value.
  connect(toggle, &QCheckBox::clicked, this, [this, id, enabled] { platform::state::detach(toggleEnabled(id, enabled)); });
  layout->addWidget(toggle);
  auto *edit = new QToolButton;
  edit->setObjectName(QStringLiteral("massCardEdit"));
  edit->setToolTip(QCoreApplication::translate("MassesManagementDialog", "Edytuj parametry Mszy"));
  edit->setIcon(QIcon(UiIcon(WidgetIcon::edit).pixmap(18, scheme.primary)));
  edit->setAutoRaise(true);
  connect(edit, &QToolButton::clicked, this, [this, id] { platform::state::detach(openEditMassDialog(id)); });
  layout->addWidget(edit);
  auto *remove = new QToolButton;
  remove->setObjectName(QStringLiteral("massCardDelete"));
  remove->setToolTip(QCoreApplication::translate("MassesManagementDialog", "Usuń z grafiku"));
  remove->setIcon(QIcon(UiIcon(WidgetIcon::deleteBin).pixmap(18, scheme.error)));
  remove->setAutoRaise(true);
  const QString time = row.time;
  connect(remove, &QToolButton::clicked, this, [this, id, time] { platform::state::detach(confirmDelete(id, time)); });
  layout->addWidget(remove);
  if (!enabled) {
    // Suspended rows are drawn dimmed (in colour: the dialog's route already
    // paints it through an effect of its own).
    card->setStyleSheet(card->styleSheet() +
                        QStringLiteral("QFrame#%1 QLabel{color:#9CA3AF;border-color:#D1D5DB;}"
                                       "QFrame#%1 QLabel#massCardTime{background:#D1D5DB;color:#6B7280;}")
                            .arg(card->objectName()));
  }
  return card;
}

// Writes the opposite of the state passed in. The id is taken by value and the store is held by
// the coroutine, so both last until the write is done, even if the card is replaced meanwhile.
QCoro::Task<> MassesManagementDialog::toggleEnabled(QString id, bool current) {
  auto store = std::make_shared<MassScheduleStore>(container_.read(appDatabaseProvider));
  auto writing = store->setEnabled(id, !current);
  co_await writing;
}

// Asks first and then removes the row. The time serves only to name the mass in the question; the
// id selects the row.
QCoro::Task<> MassesManagementDialog::confirmDelete(QString id, QString time) {
  QPointer<MassesManagementDialog> self(this);
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("MassesManagementDialog", "Czy na pewno chcesz usunąć Mszę Świętą o godz. %1?\nTa operacja usunie ją z harmonogramu parafii.")
                        .arg(time);
  options.confirmText = QCoreApplication::translate("MassesManagementDialog", "Usuń");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("MassesManagementDialog", "Usunięcie godziny Mszy"), options);
  const auto answer = co_await asking;
  // Dismissing the question gives no value, which is not true either, so nothing is deleted
  // without an explicit yes.
  if (!self || answer != std::optional<bool>(true)) co_return;
  auto store = std::make_shared<MassScheduleStore>(container_.read(appDatabaseProvider));
  auto writing = store->remove(id);
  co_await writing;
  // Tested again because the dialog can close during the write too. The order matters: container_
  // is a member and may be read only once self is known to be set.
  if (self && !container_.read(testModeProvider))
    SarvelToast::success(this, QCoreApplication::translate("MassesManagementDialog", "Godzina Mszy została usunięta"));
}

// The form gives true after a save, false when cancelled and nothing when dismissed, so the
// message appears for a save alone. In test mode it is left out.
QCoro::Task<> MassesManagementDialog::openEditMassDialog(QString id) {
  QPointer<MassesManagementDialog> self(this);
  auto opening = MassFormDialog::open(this, container_, id);
  const auto result = co_await opening;
  if (self && result == std::optional<bool>(true) && !container_.read(testModeProvider))
    SarvelToast::success(this, QCoreApplication::translate("MassesManagementDialog", "Zaktualizowano harmonogram Mszy Świętej"));
}

// Passing no id opens the form for a new row. If the user saves one mass, goes on to the next and
// then cancels, the result is false and no message appears here, though the saved mass is stored.
QCoro::Task<> MassesManagementDialog::openAddMassDialog() {
  QPointer<MassesManagementDialog> self(this);
  auto opening = MassFormDialog::open(this, container_, std::nullopt);
  const auto result = co_await opening;
  if (self && result == std::optional<bool>(true) && !container_.read(testModeProvider))
    SarvelToast::success(this, QCoreApplication::translate("MassesManagementDialog", "Pomyślnie dodano godzinę Mszy Świętej"));
}

// Finishes when the dialog closes and drops its result. The container is passed on by pointer, so
// it must outlive the dialog.
QCoro::Task<> showMassesManagementDialog(QWidget *context, platform::state::ProviderContainer &container) {
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *) -> QWidget * {
    return new MassesManagementDialog(*c);
  };
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_await waiting;
}

}  // namespace sarvel

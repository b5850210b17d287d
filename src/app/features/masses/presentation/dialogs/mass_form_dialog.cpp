/*
 * Builds the form for one schedule row and keeps its input in a draft. Handlers change the draft
 * and refresh() copies it back to the widgets, except for the name, which lives in its text field
 * until saved. With an id the row is loaded first, behind a progress page; without one the form
 * starts blank. save() checks the input, writes the row and then closes the route or clears the
 * form for the next entry. The coroutines watch the dialog through a QPointer, since it can be
 * destroyed while they wait.
 */
#include "features/masses/presentation/dialogs/mass_form_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/masses/presentation/state/mass_schedule_draft.h"
#include "features/masses/presentation/widgets/mass_time_picker.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// These bounds limit the picker for both the start and the end date.
const QDate kMassFormFirstDate(2020, 1, 1);
const QDate kMassFormLastDate(2100, 12, 31);

}  // namespace

// The colours are read from the theme at the time of the call; a chip keeps them until it is
// styled again.
QString massWeekdayChipStyle() {
  const auto &s = currentTheme().scheme;
  return QStringLiteral(
             "QPushButton{border:1px solid %1;border-radius:14px;padding:5px 12px;background:transparent;color:%2}"
             "QPushButton:checked{background:%3;color:%4;border-color:%3}")
      .arg(s.outline.name(), s.onSurface.name(), s.primary.name(), s.onPrimary.name());
}

// The position in the list is the weekday number the draft stores: 0 for Monday, 6 for Sunday.
// Reordering the labels would therefore change which day a chip selects.
QStringList massWeekdayChipLabels() {
  return {QCoreApplication::translate("MassFormDialog", "Pon"), QCoreApplication::translate("MassFormDialog", "Wt"), QCoreApplication::translate("MassFormDialog", "Śr"),
          QCoreApplication::translate("MassFormDialog", "Czw"), QCoreApplication::translate("MassFormDialog", "Pt"),  QCoreApplication::translate("MassFormDialog", "Sob"),
          QCoreApplication::translate("MassFormDialog", "Nd")};
}

// The container is kept by reference and must outlive the dialog. Whether an id is given decides
// the title, the buttons and whether a row is loaded.
MassFormDialog::MassFormDialog(platform::state::ProviderContainer &container, std::optional<QString> scheduleId,
                               QWidget *parent)
    : QWidget(parent), container_(container), id_(std::move(scheduleId)) {
  setObjectName(QStringLiteral("massFormDialog"));
  const auto &scheme = currentTheme().scheme;

  body_ = new QStackedWidget;
  auto *form = new QWidget;
  auto *column = new QVBoxLayout(form);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  timeButton_ = new QPushButton;
  timeButton_->setObjectName(QStringLiteral("massFormTime"));
  timeButton_->setIcon(QIcon(UiIcon(WidgetIcon::timer).pixmap(18, scheme.primary)));
  timeButton_->setStyleSheet(QStringLiteral("text-align:left;padding:8px;"));
  // A click handler cannot await, so the coroutine is handed to detach() and runs on by itself.
  connect(timeButton_, &QPushButton::clicked, this, [this] { platform::state::detach(pickTime()); });
  column->addWidget(timeButton_);

  name_ = new QLineEdit;
  name_->setObjectName(QStringLiteral("massFormName"));
  name_->setPlaceholderText(QCoreApplication::translate("MassFormDialog", "Nazwa / opis (np. Msza dla dzieci)"));
  column->addWidget(name_);

  auto *daysHeading = new QLabel(QCoreApplication::translate("MassFormDialog", "Dni tygodnia *"));
  daysHeading->setStyleSheet(QStringLiteral("font-weight:600;"));
  column->addWidget(daysHeading);
  auto *chips = new QHBoxLayout;
  chips->setSpacing(6);
  for (int i = 0; i < 7; ++i) {
    auto *chip = new QPushButton(massWeekdayChipLabels()[i]);
    chip->setObjectName(QStringLiteral("massFormDay%1").arg(i));
    chip->setCheckable(true);
    chip->setStyleSheet(massWeekdayChipStyle());
    // The index is captured by value, because the loop variable is gone by the time a chip is
    // toggled.
    connect(chip, &QPushButton::toggled, this, [this, i](bool on) {
      if (on) draft_.weekdays.insert(i);
      else draft_.weekdays.remove(i);
    });
    chips->addWidget(chip);
    dayChips_.append(chip);
  }
  chips->addStretch();
  column->addLayout(chips);

  // One above the other: side by side the French and Italian labels are cut.
  auto *dates = new QVBoxLayout;
  fromButton_ = new QPushButton;
  fromButton_->setObjectName(QStringLiteral("massFormValidFrom"));
  toButton_ = new QPushButton;
  toButton_->setObjectName(QStringLiteral("massFormValidTo"));
  for (auto *b : {fromButton_, toButton_}) {
    b->setIcon(QIcon(UiIcon(WidgetIcon::calendar).pixmap(18, scheme.primary)));
    dates->addWidget(b);
  }
  connect(fromButton_, &QPushButton::clicked, this, [this] { platform::state::detach(pickDate(true)); });
  connect(toButton_, &QPushButton::clicked, this, [this] { platform::state::detach(pickDate(false)); });
  column->addLayout(dates);

  enabledSwitch_ = new QCheckBox(QCoreApplication::translate("MassFormDialog", "Aktywna"));
  enabledSwitch_->setObjectName(QStringLiteral("massFormEnabled"));
  enabledSwitch_->setChecked(true);
  connect(enabledSwitch_, &QCheckBox::toggled, this, [this](bool on) { draft_.enabled = on; });
  column->addWidget(enabledSwitch_);

  errorLabel_ = new QLabel;
  errorLabel_->setObjectName(QStringLiteral("massFormError"));
  errorLabel_->setWordWrap(true);
  errorLabel_->setStyleSheet(QStringLiteral("color:%1;").arg(scheme.error.name()));
  column->addWidget(errorLabel_);

  auto *loadingPage = new QWidget;
  auto *loadingColumn = new QVBoxLayout(loadingPage);
  auto *bar = new QProgressBar;
  bar->setObjectName(QStringLiteral("massFormLoading"));
  // An empty range makes Qt show a busy indicator instead of a percentage.
  bar->setRange(0, 0);
  loadingColumn->addStretch();
  loadingColumn->addWidget(bar);
  loadingColumn->addStretch();
  // The order matters: refresh() picks page 0 for the form and page 1 for loading.
  body_->addWidget(form);
  body_->addWidget(loadingPage);

  std::vector<QWidget *> actions;
  auto *cancel = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("MassFormDialog", "Anuluj"), [this] { close(false); },
                                             LiquidHoverExpandButton::Options{.alwaysExpanded = true});
  cancel->setObjectName(QStringLiteral("massFormCancel"));
  actions.push_back(cancel);
  // Offered for new rows only: save() passes the same id each time, so when editing, a second
  // entry would be written to the row just saved.
  if (!id_) {
    auto *next = new LiquidHoverExpandButton(
        WidgetIcon::add, QCoreApplication::translate("MassFormDialog", "Zapisz i dodaj kolejną"), [this] { platform::state::detach(save(true)); },
        LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    next->setObjectName(QStringLiteral("massFormSaveNext"));
    actions.push_back(next);
  }
  auto *saveButton = new LiquidHoverExpandButton(
      WidgetIcon::check, QCoreApplication::translate("MassFormDialog", "Zapisz mszę"), [this] { platform::state::detach(save(false)); },
      LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
  saveButton->setObjectName(QStringLiteral("massFormSave"));
  actions.push_back(saveButton);

  AppDialog::Params params;
  params.title = id_ ? QCoreApplication::translate("MassFormDialog", "Edytuj mszę świętą") : QCoreApplication::translate("MassFormDialog", "Dodaj mszę świętą");
  params.subtitle = QCoreApplication::translate("MassFormDialog", "Harmonogram stałych i okresowych nabożeństw");
  params.icon = WidgetIcon::timer;
  params.content = body_;
  params.actions = actions;
  params.width = 520;
  auto *frame = new AppDialog(std::move(params), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  // Must come after all widgets are made, since refresh() uses them without null checks. The
  // loading starts last for the same reason, as it calls refresh() at once.
  refresh();
  if (id_) platform::state::detach(loadForEdit());
}

// Brings the widgets in line with the draft, the error and the loading flag, so it is called after
// each change made in code. The name field is left alone; whoever replaces the draft must set it
// too.
void MassFormDialog::refresh() {
  body_->setCurrentIndex(loading_ ? 1 : 0);
  timeButton_->setText(draft_.time && !draft_.time->isEmpty() ? *draft_.time : QCoreApplication::translate("MassFormDialog", "Wybierz godzinę *"));
  for (int i = 0; i < dayChips_.size(); ++i) {
    // Blocking the signal keeps the copying one-way, from draft to chip, without the toggled
    // handler editing the set in the middle of the loop.
    const QSignalBlocker block(dayChips_[i]);
    dayChips_[i]->setChecked(draft_.weekdays.contains(i));
  }
  // Converted to local time before the day is shown: 22:00 UTC on 30 June is already 1 July in
  // Polish summer time.
  fromButton_->setText(draft_.validFrom ? draft_.validFrom->toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                                  : QCoreApplication::translate("MassFormDialog", "Data od"));
  toButton_->setText(draft_.validTo ? draft_.validTo->toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                              : QCoreApplication::translate("MassFormDialog", "Data do (opcjonalnie)"));
  {
    const QSignalBlocker block(enabledSwitch_);
    enabledSwitch_->setChecked(draft_.enabled);
  }
  errorLabel_->setText(error_.value_or(QString()));
  errorLabel_->setVisible(error_.has_value());
}

// Requires an id. While loading_ is set the form is hidden and save() returns at once, so a
// half-filled draft cannot overwrite the row. If no row is found the draft stays as it was.
QCoro::Task<> MassFormDialog::loadForEdit() {
  QPointer<MassFormDialog> self(this);
  loading_ = true;
  refresh();
  auto loading = loadMassSchedule(container_, *id_);
  const auto row = co_await loading;
  // The dialog may have been closed during the wait; no member may be touched before this check.
  if (!self) co_return;
  if (row) {
    draft_.take(*row);
    name_->setText(row->name.value_or(QString()));
  }
  loading_ = false;
  refresh();
}

// Dismissing the picker leaves the draft's time unchanged.
QCoro::Task<> MassFormDialog::pickTime() {
  QPointer<MassFormDialog> self(this);
  // The mass's own time, else an empty field: never the time of day it is now.
  auto picking = massTimePicker()(this, draft_.time ? massTimeInitial(*draft_.time) : QTime());
  const auto chosen = co_await picking;
  if (!self || !chosen) co_return;
  draft_.time = massTimeText(*chosen);
  refresh();
}

QCoro::Task<> MassFormDialog::pickDate(bool start) {
  QPointer<MassFormDialog> self(this);
  const QDate initial = draft_.validFrom ? draft_.validFrom->toLocalTime().date() : QDate::currentDate();
  auto picking = ValidatedDateField::picker()(this, initial, kMassFormFirstDate, kMassFormLastDate);
  const auto chosen = co_await picking;
  // A dismissed picker or an invalid date changes nothing, so a date once set cannot be lost by
  // accident.
  if (!self || !chosen || !chosen->isValid()) co_return;
  draft_.setDay(start, *chosen);
  refresh();
}

// Checks the parish, the time and the weekdays in that order and stops at the first that is
// missing, showing its message in the form. A failed write leaves the dialog open with the draft
// intact, so the user can try again.
QCoro::Task<> MassFormDialog::save(bool addNext) {
  // A second click during a write would otherwise store the mass twice.
  if (saving_ || loading_) co_return;
  QPointer<MassFormDialog> self(this);
  // None while no parish is current (the set-up before its save): the masses step then lists none.
  const auto parish = container_.read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) {
    error_ = QCoreApplication::translate("MassFormDialog", "Brak wybranej parafii");
    refresh();
    co_return;
  }
  // Blank text counts as no time, so "  " is refused here although refresh() would show it on the
  // button.
  if (!draft_.time || draft_.time->trimmed().isEmpty()) {
    error_ = QCoreApplication::translate("MassFormDialog", "Godzina jest wymagana");
    refresh();
    co_return;
  }
  // A schedule without weekdays would never produce a mass when GetMasses expands it.
  if (draft_.weekdays.isEmpty()) {
    error_ = QCoreApplication::translate("MassFormDialog", "Wybierz co najmniej jeden dzień tygodnia");
    refresh();
    co_return;
  }
  saving_ = true;
  // The error is only noted in the handlers; showing it has to wait until the dialog is known to
  // exist still.
  std::optional<QString> failure;
  try {
    auto writing = writeMassSchedule(container_, id_, draft_.fields(parish->id, name_->text()));
    co_await writing;
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  } catch (...) {
    failure = QCoreApplication::translate("MassFormDialog", "nieznany błąd");
  }
  if (!self) co_return;
  // Cleared on success and on failure alike, or the form could not be saved again.
  saving_ = false;
  if (failure) {
    error_ = QCoreApplication::translate("MassFormDialog", "Błąd zapisu: %1").arg(*failure);
    refresh();
    co_return;
  }
  if (addNext) {
    // Only the active flag carries over to the next entry; the other draft fields return to their
    // defaults. The name is cleared separately because it is not refreshed from the draft, and an
    // error left by an earlier attempt is dropped.
    draft_ = MassScheduleDraft{.enabled = draft_.enabled};
    name_->clear();
    error_.reset();
    refresh();
    SarvelToast::success(this, QCoreApplication::translate("MassFormDialog", "Zapisano. Dodaj kolejną."));
    co_return;
  }
  close(true);
}

// Pops the enclosing route with a bool, the type open() waits for. Outside a route the call does
// nothing.
void MassFormDialog::close(bool value) {
  if (auto *route = ModalRoute::of(this)) route->pop(std::any(value));
}

QCoro::Task<std::optional<bool>> MassFormDialog::open(QWidget *context, platform::state::ProviderContainer &container,
                                                      std::optional<QString> scheduleId) {
  // The builder holds the container by pointer and its own copy of the id; the container must live
  // until the dialog closes.
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, scheduleId](ModalRoute *) -> QWidget * {
    return new MassFormDialog(*c, scheduleId);
  };
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_return co_await waiting;
}

}  // namespace sarvel

/*
 * Edits one mass schedule row through a single draft: the day chips and the switch write into
 * draft_, and refresh() copies the draft back to the widgets. With an id, loadForEdit() fills the
 * draft first while a busy page covers the form. The time and date pickers are coroutines that
 * change the draft only after a choice. save() checks the draft, writes it with
 * writeMassSchedule() and leaves through the router. After an await, a QPointer tells whether the
 * page still exists before its members are touched again.
 */
#include "features/masses/presentation/pages/mass_form_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/widgets/forms/validated_date_field.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "features/masses/presentation/state/mass_schedule_draft.h"
#include "features/masses/presentation/widgets/mass_time_picker.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

// The widget pointers have no initial value in the class, so the widgets that refresh() writes to
// must all be created before its first call near the end of the constructor.
MassFormPage::MassFormPage(platform::state::ProviderContainer &container, std::optional<QString> scheduleId,
                           QWidget *parent)
    : QWidget(parent), container_(container), id_(std::move(scheduleId)) {
  setObjectName(QStringLiteral("massFormPage"));
  const auto &scheme = currentTheme().scheme;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 16, 24, 16);
  auto *bar = new QHBoxLayout;
  auto *title = new QLabel(id_ ? QCoreApplication::translate("MassFormPage", "Edytuj godzinę Mszy") : QCoreApplication::translate("MassFormPage", "Dodaj godzinę Mszy"));
  title->setObjectName(QStringLiteral("massFormPageTitle"));
  title->setStyleSheet(QStringLiteral("font-size:20px;font-weight:700;"));
  bar->addWidget(title);
  bar->addStretch();
  auto *barSave = new QPushButton(QIcon(UiIcon(WidgetIcon::check).pixmap(18, scheme.primary)), QCoreApplication::translate("MassFormPage", "Zapisz"));
  barSave->setObjectName(QStringLiteral("massFormPageBarSave"));
  connect(barSave, &QPushButton::clicked, this, [this] { platform::state::detach(save()); });
  bar->addWidget(barSave);
  outer->addLayout(bar);

  body_ = new QStackedWidget;
  auto *form = new QWidget;
  auto *column = new QVBoxLayout(form);
  auto *timeRow = new QHBoxLayout;
  timeRow->addWidget(new QLabel(QCoreApplication::translate("MassFormPage", "Godzina mszy *")));
  timeLabel_ = new QLabel;
  timeLabel_->setObjectName(QStringLiteral("massFormPageTime"));
  timeLabel_->setStyleSheet(QStringLiteral("font-weight:700;"));
  timeRow->addWidget(timeLabel_);
  timeRow->addStretch();
  auto *pick = new QPushButton(QIcon(UiIcon(WidgetIcon::timer).pixmap(18, scheme.primary)), QCoreApplication::translate("MassFormPage", "Wybierz"));
  pick->setObjectName(QStringLiteral("massFormPagePickTime"));
  connect(pick, &QPushButton::clicked, this, [this] { platform::state::detach(pickTime()); });
  timeRow->addWidget(pick);
  column->addLayout(timeRow);
  timeRequired_ = new QLabel(QCoreApplication::translate("MassFormPage", "Godzina jest wymagana"));
  timeRequired_->setObjectName(QStringLiteral("massFormPageTimeRequired"));
  timeRequired_->setStyleSheet(QStringLiteral("color:%1;").arg(scheme.error.name()));
  column->addWidget(timeRequired_);

  auto *daysHeading = new QLabel(QCoreApplication::translate("MassFormPage", "Dni tygodnia *"));
  daysHeading->setStyleSheet(QStringLiteral("font-weight:600;"));
  column->addWidget(daysHeading);
  auto *chips = new QHBoxLayout;
  for (int i = 0; i < 7; ++i) {
    auto *chip = new QPushButton(massWeekdayChipLabels()[i]);
    chip->setObjectName(QStringLiteral("massFormPageDay%1").arg(i));
    chip->setCheckable(true);
    chip->setStyleSheet(massWeekdayChipStyle());
    // The loop index serves as the weekday number in the draft and as the chip's index in
    // dayChips_, so the two must stay in step. Checking the third chip, for instance, inserts 2
    // and unchecking it removes 2.
    connect(chip, &QPushButton::toggled, this, [this, i](bool on) {
      if (on) draft_.weekdays.insert(i);
      else draft_.weekdays.remove(i);
    });
    chips->addWidget(chip);
    dayChips_.append(chip);
  }
  chips->addStretch();
  column->addLayout(chips);
  auto *periodHeading = new QLabel(QCoreApplication::translate("MassFormPage", "Okres obowiązywania"));
  periodHeading->setStyleSheet(QStringLiteral("font-weight:600;"));
  column->addWidget(periodHeading);
  auto *dates = new QHBoxLayout;
  fromButton_ = new QPushButton;
  fromButton_->setObjectName(QStringLiteral("massFormPageValidFrom"));
  toButton_ = new QPushButton;
  toButton_->setObjectName(QStringLiteral("massFormPageValidTo"));
  dates->addWidget(fromButton_);
  dates->addWidget(toButton_);
  connect(fromButton_, &QPushButton::clicked, this, [this] { platform::state::detach(pickDate(true)); });
  connect(toButton_, &QPushButton::clicked, this, [this] { platform::state::detach(pickDate(false)); });
  column->addLayout(dates);
  enabledSwitch_ = new QCheckBox(QCoreApplication::translate("MassFormPage", "Aktywna"));
  enabledSwitch_->setObjectName(QStringLiteral("massFormPageEnabled"));
  connect(enabledSwitch_, &QCheckBox::toggled, this, [this](bool on) { draft_.enabled = on; });
  column->addWidget(enabledSwitch_);
  auto *save = new QPushButton(QIcon(UiIcon(WidgetIcon::save).pixmap(18, scheme.primary)), QCoreApplication::translate("MassFormPage", "Zapisz"));
  save->setObjectName(QStringLiteral("massFormPageSave"));
  connect(save, &QPushButton::clicked, this, [this] { platform::state::detach(this->save()); });
  column->addWidget(save);
  column->addStretch();
  auto *loading = new QProgressBar;
  loading->setRange(0, 0);
  // The order of insertion fixes the indexes refresh() uses: 0 shows the form, 1 the busy bar.
  body_->addWidget(form);
  body_->addWidget(loading);
  outer->addWidget(body_, 1);
  refresh();
  // A QCoro task runs at once up to its first suspension, so this already calls refresh() from
  // inside the constructor and the busy page is in place before the page is first shown.
  if (id_) platform::state::detach(loadForEdit());
}

void MassFormPage::refresh() {
  body_->setCurrentIndex(loading_ ? 1 : 0);
  timeLabel_->setText(draft_.time ? *draft_.time : QCoreApplication::translate("MassFormPage", "Wybierz godzinę"));
  timeRequired_->setVisible(!draft_.time);
  for (int i = 0; i < dayChips_.size(); ++i) {
    // setChecked() emits toggled on a change, and the chip's handler would then modify
    // draft_.weekdays while this loop is reading it. Blocking the signal keeps the flow one way,
    // from draft to widget.
    const QSignalBlocker block(dayChips_[i]);
    dayChips_[i]->setChecked(draft_.weekdays.contains(i));
  }
  // The day is taken after conversion to local time, because the same instant can fall on
  // different days: 22:00 UTC on 31 May reads as 1 June in a UTC+2 zone.
  fromButton_->setText(draft_.validFrom ? draft_.validFrom->toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QCoreApplication::translate("MassFormPage", "Data od"));
  toButton_->setText(draft_.validTo ? draft_.validTo->toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                              : QCoreApplication::translate("MassFormPage", "Data do (opcjonalnie)"));
  const QSignalBlocker block(enabledSwitch_);
  enabledSwitch_->setChecked(draft_.enabled);
}

// Needs id_ to hold a value, which the constructor checks before starting it. loading_ stays true
// across the await, which keeps the form covered and makes save() return early.
QCoro::Task<> MassFormPage::loadForEdit() {
  QPointer<MassFormPage> self(this);
  loading_ = true;
  refresh();
  auto loading = loadMassSchedule(container_, *id_);
  const auto row = co_await loading;
  if (!self) co_return;
  if (row) draft_.take(*row);
  loading_ = false;
  refresh();
}

QCoro::Task<> MassFormPage::pickTime() {
  QPointer<MassFormPage> self(this);
  // The mass's own time, else an empty field: never the time of day it is now.
  auto picking = massTimePicker()(this, draft_.time ? massTimeInitial(*draft_.time) : QTime());
  const auto chosen = co_await picking;
  // A dismissed picker gives no value, and the draft then keeps the time it had.
  if (!self || !chosen) co_return;
  draft_.time = massTimeText(*chosen);
  refresh();
}

// Serves both date buttons: start is true for the first day of the period and false for the last,
// and setDay() receives it to pick the side.
QCoro::Task<> MassFormPage::pickDate(bool start) {
  QPointer<MassFormPage> self(this);
  auto picking = ValidatedDateField::picker()(this, QDate::currentDate(), QDate(2020, 1, 1), QDate(2100, 12, 31));
  const auto chosen = co_await picking;
  if (!self || !chosen || !chosen->isValid()) co_return;
  draft_.setDay(start, *chosen);
  refresh();
}

QCoro::Task<> MassFormPage::save() {
  // The save button in the top bar lies outside body_ and can be clicked while the busy page is
  // showing. Without this check the draft could be written before the stored row had been copied
  // into it.
  if (loading_) co_return;
  QPointer<MassFormPage> self(this);
  // None while no parish is current (the set-up before its save): the masses step then lists none.
  const auto parish = container_.read(currentParishProvider);
  // The checks run in a fixed order and stop at the first miss, so a draft with neither day nor
  // time warns about the day only.
  if (!parish || parish->id.isEmpty()) {
    SarvelToast::warning(this, QCoreApplication::translate("MassFormPage", "Brak wybranej parafii"));
    co_return;
  }
  if (draft_.weekdays.isEmpty()) {
    SarvelToast::warning(this, QCoreApplication::translate("MassFormPage", "Wybierz co najmniej jeden dzień tygodnia"));
    co_return;
  }
  if (!draft_.time) {
    SarvelToast::warning(this, QCoreApplication::translate("MassFormPage", "Godzina jest wymagana"));
    co_return;
  }
  // The error text is kept outside the try block so that one check of self covers both outcomes
  // before a toast uses the page.
  std::optional<QString> failure;
  try {
    auto writing = writeMassSchedule(container_, id_, draft_.fields(parish->id, std::nullopt));
    co_await writing;
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  if (!self) co_return;
  if (failure) {
    SarvelToast::error(this, QCoreApplication::translate("MassFormPage", "Błąd zapisu: %1").arg(*failure));
    co_return;
  }
  // Set before the router is touched, so the page counts as closed even when reading the router
  // throws or there is no route to pop.
  closed_ = true;
  try {
    if (auto router = container_.read(routerProvider); router && router->canPop()) router->pop();
  } catch (...) {
    // Without a router (a page shown on its own) there is nothing to leave.
  }
}

}  // namespace sarvel

#include "features/masses/presentation/dialogs/mass_form_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/validated_date_field.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/mass_schedules_table.h"
#include "features/masses/data/services/mass_schedule_store.h"
#include "features/masses/presentation/widgets/mass_time_picker.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

const QDate kMassFormFirstDate(2020, 1, 1);
const QDate kMassFormLastDate(2100, 12, 31);

}  // namespace

QString massWeekdayChipStyle() {
  const auto &s = currentTheme().scheme;
  return QStringLiteral(
             "QPushButton{border:1px solid %1;border-radius:14px;padding:5px 12px;background:transparent;color:%2}"
             "QPushButton:checked{background:%3;color:%4;border-color:%3}")
      .arg(s.outline.name(), s.onSurface.name(), s.primary.name(), s.onPrimary.name());
}

QStringList massWeekdayChipLabels() {
  return {tr4("Pon", "Mon", "Lun", "Lun"), tr4("Wt", "Tue", "Mar", "Mar"), tr4("Śr", "Wed", "Mer", "Mer"),
          tr4("Czw", "Thu", "Jeu", "Gio"), tr4("Pt", "Fri", "Ven", "Ven"),  tr4("Sob", "Sat", "Sam", "Sab"),
          tr4("Nd", "Sun", "Dim", "Dom")};
}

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
  connect(timeButton_, &QPushButton::clicked, this, [this] { platform::state::detach(pickTime()); });
  column->addWidget(timeButton_);

  name_ = new QLineEdit;
  name_->setObjectName(QStringLiteral("massFormName"));
  name_->setPlaceholderText(tr4("Nazwa / opis (np. Msza dla dzieci)", "Name / description (e.g. Mass for children)", "Nom / description (p. ex. messe des enfants)", "Nome / descrizione (ad es. messa per i bambini)"));
  column->addWidget(name_);

  auto *daysHeading = new QLabel(tr4("Dni tygodnia *", "Days of the week *", "Jours de la semaine *", "Giorni della settimana *"));
  daysHeading->setStyleSheet(QStringLiteral("font-weight:600;"));
  column->addWidget(daysHeading);
  auto *chips = new QHBoxLayout;
  chips->setSpacing(6);
  for (int i = 0; i < 7; ++i) {
    auto *chip = new QPushButton(massWeekdayChipLabels()[i]);
    chip->setObjectName(QStringLiteral("massFormDay%1").arg(i));
    chip->setCheckable(true);
    chip->setStyleSheet(massWeekdayChipStyle());
    connect(chip, &QPushButton::toggled, this, [this, i](bool on) {
      if (on) weekdays_.insert(i);
      else weekdays_.remove(i);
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

  enabledSwitch_ = new QCheckBox(tr4("Aktywna", "Active", "Active", "Attiva"));
  enabledSwitch_->setObjectName(QStringLiteral("massFormEnabled"));
  enabledSwitch_->setChecked(true);
  connect(enabledSwitch_, &QCheckBox::toggled, this, [this](bool on) { enabled_ = on; });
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
  bar->setRange(0, 0);
  loadingColumn->addStretch();
  loadingColumn->addWidget(bar);
  loadingColumn->addStretch();
  body_->addWidget(form);
  body_->addWidget(loadingPage);

  std::vector<QWidget *> actions;
  auto *cancel = new LiquidHoverExpandButton(AppIcon::close, tr4("Anuluj", "Cancel", "Annuler", "Annulla"), [this] { close(false); },
                                             LiquidHoverExpandButton::Options{.alwaysExpanded = true});
  cancel->setObjectName(QStringLiteral("massFormCancel"));
  actions.push_back(cancel);
  if (!id_) {
    auto *next = new LiquidHoverExpandButton(
        WidgetIcon::add, tr4("Zapisz i dodaj kolejną", "Save and add another", "Enregistrer et en ajouter une autre", "Salva e aggiungine un'altra"), [this] { platform::state::detach(save(true)); },
        LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    next->setObjectName(QStringLiteral("massFormSaveNext"));
    actions.push_back(next);
  }
  auto *saveButton = new LiquidHoverExpandButton(
      WidgetIcon::check, tr4("Zapisz mszę", "Save the Mass", "Enregistrer la messe", "Salva la messa"), [this] { platform::state::detach(save(false)); },
      LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
  saveButton->setObjectName(QStringLiteral("massFormSave"));
  actions.push_back(saveButton);

  AppDialog::Params params;
  params.title = id_ ? tr4("Edytuj mszę świętą", "Edit the Holy Mass", "Modifier la messe", "Modifica la santa messa") : tr4("Dodaj mszę świętą", "Add a Holy Mass", "Ajouter une messe", "Aggiungi una santa messa");
  params.subtitle = tr4("Harmonogram stałych i okresowych nabożeństw", "Schedule of regular and seasonal services", "Horaire des offices réguliers et saisonniers", "Orario delle funzioni regolari e stagionali");
  params.icon = WidgetIcon::timer;
  params.content = body_;
  params.actions = actions;
  params.width = 520;
  auto *frame = new AppDialog(std::move(params), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  refresh();
  if (id_) platform::state::detach(loadForEdit());
}

void MassFormDialog::refresh() {
  body_->setCurrentIndex(loading_ ? 1 : 0);
  timeButton_->setText(time_ && !time_->isEmpty() ? *time_ : tr4("Wybierz godzinę *", "Choose the time *", "Choisir l'heure *", "Scegli l'ora *"));
  for (int i = 0; i < dayChips_.size(); ++i) {
    const QSignalBlocker block(dayChips_[i]);
    dayChips_[i]->setChecked(weekdays_.contains(i));
  }
  fromButton_->setText(validFrom_ ? validFrom_->toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                                  : tr4("Data od", "Date from", "Date de début", "Data di inizio"));
  toButton_->setText(validTo_ ? validTo_->toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                              : tr4("Data do (opcjonalnie)", "Date to (optional)", "Date de fin (facultative)", "Data di fine (facoltativa)"));
  {
    const QSignalBlocker block(enabledSwitch_);
    enabledSwitch_->setChecked(enabled_);
  }
  errorLabel_->setText(error_.value_or(QString()));
  errorLabel_->setVisible(error_.has_value());
}

QCoro::Task<> MassFormDialog::loadForEdit() {
  QPointer<MassFormDialog> self(this);
  loading_ = true;
  refresh();
  std::optional<data::local::MassSchedule> row;
  try {
    auto store = std::make_shared<MassScheduleStore>(container_.read(appDatabaseProvider));
    auto loading = store->load(*id_);
    row = co_await loading;
  } catch (...) {
    // An unreadable row leaves the form empty, as a missing one does.
  }
  if (!self) co_return;
  if (row) {
    if (const auto days = readStoredWeekdays(row->daysOfWeek)) weekdays_ = *days;
    time_ = row->time;
    name_->setText(row->name.value_or(QString()));
    validFrom_ = row->validFrom;
    validTo_ = row->validTo;
    enabled_ = row->isEnabled;
  }
  loading_ = false;
  refresh();
}

QCoro::Task<> MassFormDialog::pickTime() {
  QPointer<MassFormDialog> self(this);
  // The mass's own time, else an empty field: never the time of day it is now.
  auto picking = massTimePicker()(this, time_ ? massTimeInitial(*time_) : QTime());
  const auto chosen = co_await picking;
  if (!self || !chosen) co_return;
  time_ = massTimeText(*chosen);
  refresh();
}

QCoro::Task<> MassFormDialog::pickDate(bool start) {
  QPointer<MassFormDialog> self(this);
  const QDate initial = validFrom_ ? validFrom_->toLocalTime().date() : QDate::currentDate();
  auto picking = ValidatedDateField::picker()(this, initial, kMassFormFirstDate, kMassFormLastDate);
  const auto chosen = co_await picking;
  if (!self || !chosen || !chosen->isValid()) co_return;
  const QDateTime midnight(*chosen, QTime(0, 0), Qt::LocalTime);
  if (start) {
    validFrom_ = midnight;
    if (validTo_ && *validTo_ < midnight) validTo_ = midnight;
  } else {
    validTo_ = midnight;
  }
  refresh();
}

QCoro::Task<> MassFormDialog::save(bool addNext) {
  if (saving_ || loading_) co_return;
  QPointer<MassFormDialog> self(this);
  const auto parish = container_.read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) {
    error_ = tr4("Brak wybranej parafii", "No parish chosen", "Aucune paroisse choisie", "Nessuna parrocchia scelta");
    refresh();
    co_return;
  }
  if (!time_ || time_->trimmed().isEmpty()) {
    error_ = tr4("Godzina jest wymagana", "The time is required", "L'heure est obligatoire", "L'ora è obbligatoria");
    refresh();
    co_return;
  }
  if (weekdays_.isEmpty()) {
    error_ = tr4("Wybierz co najmniej jeden dzień tygodnia", "Choose at least one day of the week", "Choisissez au moins un jour de la semaine", "Scegli almeno un giorno della settimana");
    refresh();
    co_return;
  }
  MassScheduleFields fields;
  fields.parishId = parish->id;
  fields.time = *time_;
  fields.name = name_->text();
  fields.weekdays = weekdays_;
  fields.validFrom = validFrom_.value_or(QDateTime());
  fields.validTo = validTo_;
  fields.isEnabled = enabled_;
  saving_ = true;
  std::optional<QString> failure;
  try {
    auto store = std::make_shared<MassScheduleStore>(container_.read(appDatabaseProvider));
    if (id_) {
      auto writing = store->update(*id_, fields);
      co_await writing;
    } else {
      auto writing = store->insert(fields);
      co_await writing;
    }
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  } catch (...) {
    failure = tr4("nieznany błąd", "unknown error", "erreur inconnue", "errore sconosciuto");
  }
  if (!self) co_return;
  saving_ = false;
  if (failure) {
    error_ = tr4("Błąd zapisu: ", "Saving failed: ", "Échec de l'enregistrement : ", "Salvataggio non riuscito: ") + *failure;
    refresh();
    co_return;
  }
  if (addNext) {
    time_.reset();
    name_->clear();
    weekdays_.clear();
    validFrom_.reset();
    validTo_.reset();
    error_.reset();
    refresh();
    SarvelToast::success(this, tr4("Zapisano. Dodaj kolejną.", "Saved. Add the next one.", "Enregistré. Ajoutez la suivante.", "Salvato. Aggiungi la successiva."));
    co_return;
  }
  close(true);
}

void MassFormDialog::close(bool value) {
  if (auto *route = ModalRoute::of(this)) route->pop(std::any(value));
}

QCoro::Task<std::optional<bool>> MassFormDialog::open(QWidget *context, platform::state::ProviderContainer &container,
                                                      std::optional<QString> scheduleId) {
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, scheduleId](ModalRoute *) -> QWidget * {
    return new MassFormDialog(*c, scheduleId);
  };
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_return co_await waiting;
}

}  // namespace sarvel

/*
 * Shows the standing mass times of the selected parish and lets the user add, edit, switch off or
 * delete them. The step watches the local table, and new rows make it rebuild its tiles, so data
 * flows one way: a tile's menu writes to the database, and the watch brings the result back to the
 * screen. Such a write updates the row, reads it again and queues that reading for
 * synchronisation, in that order. Adding and editing go through a mass form, which can be replaced
 * by one process-wide opener.
 */
#include "features/parish_setup/presentation/widgets/steps/masses_step.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/sync/outbox_writer.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include "features/parish_setup/presentation/widgets/steps/summary_step.h"
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace local = data::local;

namespace {

// The function-local static gives the whole process one slot, created on first use. It starts
// empty, and an empty std::function tests false, which is how openMassForm knows to show the
// feature's own form.
MassesStep::MassFormOpener &massesFormOpenerSlot() {
  static MassesStep::MassFormOpener opener;
  return opener;
}

// Applies one change to a schedule and queues the changed row. The placeholders in assignments are
// bound first, then the time, then the id: switching off runs "is_enabled = ?, is_synced = 0, ...,
// updated_at = ? WHERE id = ?" with [false, now, id]. The assignments text becomes part of the
// SQL, so pass fixed fragments and put data into values. The parameters are taken by value because
// the coroutine uses them after it has suspended.
QCoro::Task<> massesWrite(std::shared_ptr<local::AppDatabase> database, QString id, QString assignments,
                          std::vector<platform::sql::SqlValue> values) {
  const qint64 now = platform::system::nowUtc().toSecsSinceEpoch();
  values.emplace_back(now);
  values.emplace_back(id);
  auto updating = database->customStatement(
      QStringLiteral("UPDATE mass_schedules SET ") + assignments +
          QStringLiteral(", is_synced = 0, revision = revision + 1, updated_at = ? WHERE id = ?"),
      std::move(values));
  const qint64 changed = co_await updating;
  // No row has this id, so there is no change to announce and nothing goes to the outbox.
  if (changed <= 0) co_return;
  platform::sql::SelectQuery query;
  query.where = database->massSchedules().id().eq(id);
  // The row is read after the update, so the payload carries the raised revision and the new
  // updated_at rather than the values from before the write.
  auto reading = database->selectOne(database->massSchedules(), std::move(query));
  const auto row = co_await reading;
  if (!row) co_return;
  // The whole row is sent, not just the changed column. The local rowid is left out, and the id is
  // set from the argument that also names the outbox entry, so the two agree.
  Json payload = row->toJson();
  payload.erase("rowid");
  payload["id"] = id.toStdString();
  const OutboxWriter outbox(database);
  auto queuing = outbox.enqueueOutbox(std::move(payload), id, QStringLiteral("mass_schedules"));
  co_await queuing;
}

// Wraps a write that is started and left alone. An exception thrown inside the write surfaces at
// the co_await here and becomes a log line, since no caller waits for the detached task to handle
// it.
QCoro::Task<> massesQuietly(QCoro::Task<> task) {
  try {
    co_await task;
  } catch (const std::exception &e) {
    // The list keeps showing the row as it is.
    platform::system::printLine(QStringLiteral("[MassesStep] write failed: ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace

QCoro::Task<> MassScheduleWrites::setEnabled(std::shared_ptr<local::AppDatabase> database, QString id, bool enabled) {
  return massesWrite(std::move(database), std::move(id), QStringLiteral("is_enabled = ?"), {platform::sql::SqlValue(enabled)});
}

// The row stays in the table with is_deleted set, so the deletion can be queued like another
// change. The fragment's own placeholder comes first, which makes the bound values [deleted_at,
// updated_at, id]. The step's query skips deleted rows, and that takes the tile away.
QCoro::Task<> MassScheduleWrites::remove(std::shared_ptr<local::AppDatabase> database, QString id) {
  const qint64 now = platform::system::nowUtc().toSecsSinceEpoch();
  return massesWrite(std::move(database), std::move(id), QStringLiteral("is_deleted = 1, deleted_at = ?"),
                     {platform::sql::SqlValue(now)});
}

// ---- row ------------------------------------------------------------------

QString MassScheduleTile::title(const local::MassSchedule &s) {
  // A time of 18:00 with the name Nowenna gives "18:00 (Nowenna)  •  " followed by the formatted
  // days. Without a name the brackets are left out.
  QString t = s.time;
  if (s.name) t += QStringLiteral(" (") + *s.name + u')';
  return t + QStringLiteral("  •  ") + formatMassDays(s.daysOfWeek);
}

QString MassScheduleTile::subtitle(const local::MassSchedule &s) {
  // The locale's own name is a translatable text, so a translation decides the language of the
  // month names; untranslated it stays "pl".
  const QLocale shown(QCoreApplication::translate("MassesStep", "pl"));
  // The date is taken after conversion to local time, because the day can differ: 23:00 UTC on 9
  // March is already 10 March in Warsaw.
  const auto date = [&shown](const QDateTime &d) { return shown.toString(d.toLocalTime().date(), QStringLiteral("d MMM yyyy")); };
  QString t = QCoreApplication::translate("MassesStep", "Od %1").arg(date(s.validFrom));
  if (s.validTo) t += QLatin1Char(' ') + QCoreApplication::translate("MassesStep", "do %1").arg(date(*s.validTo));
  return t;
}

// The tile holds a snapshot of its schedule and never refreshes itself; the step replaces it when
// the rows change. The argument has been moved from, so the body has to read schedule_. The
// container is kept by reference and must outlive the tile.
MassScheduleTile::MassScheduleTile(platform::state::ProviderContainer &container, local::MassSchedule schedule,
                                   QWidget *parent)
    : QWidget(parent), container_(container), schedule_(std::move(schedule)) {
  // The id makes the object name distinct for each schedule, and the style sheet below selects by
  // that name. This keeps the border on the tile and off its child widgets.
  setObjectName(QStringLiteral("massTile_") + schedule_.id);
  auto *h = new QHBoxLayout(this);
  auto *badge = new QLabel(this);
  badge->setPixmap(UiIcon(WidgetIcon::timer).pixmap(22, palette().color(QPalette::Highlight)));
  h->addWidget(badge);
  auto *v = new QVBoxLayout;
  v->addWidget(setup_ui::label(title(schedule_), this, QStringLiteral("massTileTitle"), QStringLiteral("font-weight: 700;")));
  v->addWidget(setup_ui::label(subtitle(schedule_), this, QStringLiteral("massTileSubtitle")));
  h->addLayout(v, 1);
  auto *menuButton = new QToolButton(this);
  menuButton->setObjectName(QStringLiteral("massTileMenu"));
  menuButton->setText(QStringLiteral("⋮"));
  menuButton->setPopupMode(QToolButton::InstantPopup);
  auto *menu = new QMenu(menuButton);
  menu->setObjectName(QStringLiteral("massTileMenuList"));
  menu->addAction(QCoreApplication::translate("MassesStep", "Edytuj"), this, [this] { edit(); })->setObjectName(QStringLiteral("massTileEdit"));
  // The entry names what a click will do, so an enabled schedule offers switching off.
  menu->addAction(schedule_.isEnabled ? QCoreApplication::translate("MassesStep", "Wyłącz") : QCoreApplication::translate("MassesStep", "Włącz"), this, [this] { toggle(); })
      ->setObjectName(QStringLiteral("massTileToggle"));
  menu->addAction(QCoreApplication::translate("MassesStep", "Usuń"), this, [this] { remove(); })->setObjectName(QStringLiteral("massTileDelete"));
  menuButton->setMenu(menu);
  h->addWidget(menuButton);
  // The effect fades the tile with everything in it, yet the menu keeps working, so a disabled
  // schedule can be switched on again.
  if (!schedule_.isEnabled) {
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.55);
    setGraphicsEffect(effect);
  }
  setProperty("dimmed", !schedule_.isEnabled);
  // A QWidget subclass does not paint a style sheet's background or border without this attribute.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("QWidget#%1 { border: 1px solid #d9dce3; border-radius: 12px; background: palette(base); }")
                    .arg(objectName()));
}

// The coroutine lambda captures nothing and gets its state as parameters: the lambda object is
// gone once this statement ends, while the parameters live in the coroutine frame. The list may be
// rebuilt while the form is open, so the toast is shown only if this tile still exists.
void MassScheduleTile::edit() {
  QPointer<QWidget> self(this);
  platform::state::detach([](QPointer<QWidget> context, platform::state::ProviderContainer *container,
                              QString id) -> QCoro::Task<> {
    auto opening = MassesStep::openMassForm(context, *container, id);
    const bool saved = co_await opening;
    if (saved && context) SarvelToast::success(context, QCoreApplication::translate("MassesStep", "Zapisano zmiany"), SarvelToast::kLongMs);
  }(self, &container_, schedule_.id));
}

// Writes the opposite of the snapshot's state and changes nothing on screen; the new look arrives
// with the rebuilt tile once the watch reports the row.
void MassScheduleTile::toggle() {
  platform::state::detach(
      massesQuietly(MassScheduleWrites::setEnabled(container_.read(appDatabaseProvider), schedule_.id, !schedule_.isEnabled)));
}

void MassScheduleTile::remove() {
  platform::state::detach(massesQuietly(MassScheduleWrites::remove(container_.read(appDatabaseProvider), schedule_.id)));
}

// ---- step -----------------------------------------------------------------

void MassesStep::setMassFormOpener(MassFormOpener opener) { massesFormOpenerSlot() = std::move(opener); }

// Resolves to true only when the form reported a save.
QCoro::Task<bool> MassesStep::openMassForm(QWidget *context, platform::state::ProviderContainer &container,
                                           std::optional<QString> scheduleId) {
  // A copy is called, so replacing the opener while a form is open does not destroy the callable
  // in use.
  auto opener = massesFormOpenerSlot();
  if (!opener) {
    auto showing = MassFormDialog::open(context, container, std::move(scheduleId));
    // A dialog closed without a result counts as not saved.
    const std::optional<bool> closed = co_await showing;
    co_return closed.value_or(false);
  }
  auto opening = opener(context, std::move(scheduleId));
  const bool saved = co_await opening;
  co_return saved;
}

MassesStep::MassesStep(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("massesStep"));
  auto *outer = new QVBoxLayout(this);
  QVBoxLayout *header = nullptr;
  outer->addWidget(setup_ui::card(this, QCoreApplication::translate("MassesStep", "Godziny Mszy Świętych"), &header, QStringLiteral("massesHeader")));
  header->addWidget(setup_ui::label(
      QCoreApplication::translate("MassesStep", "Skonfiguruj stały porządek nabożeństw i mszy św. w parafii. Godziny posłużą jako baza do rezerwacji intencji mszalnych."),
      this));
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  list_ = new QVBoxLayout(inner);
  list_->setSpacing(8);
  scroll->setWidget(inner);
  outer->addWidget(scroll, 1);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(setup_ui::button(
      WidgetIcon::add, QCoreApplication::translate("MassesStep", "Dodaj mszę"), QCoreApplication::translate("MassesStep", "Dodaj nową stałą godzinę mszy św."),
      QStringLiteral("massesAdd"),
      [this] {
        QPointer<QWidget> self(this);
        platform::state::detach([](QPointer<QWidget> context, platform::state::ProviderContainer *container) -> QCoro::Task<> {
          auto opening = openMassForm(context, *container, std::nullopt);
          const bool saved = co_await opening;
          if (saved && context) SarvelToast::success(context, QCoreApplication::translate("MassesStep", "Zapisano godzinę mszy"), SarvelToast::kLongMs);
        }(self, &container_));
      },
      this, true));
  outer->addLayout(row);
  // The first rebuild comes last because it fills list_. It also registers the watches through
  // which later rebuilds are triggered.
  rebuild();
}

// Both sources of callbacks are stopped while the members still exist. The QPointer in the row
// callback is not enough here, as it is cleared only in the base class destructor, after rows_ and
// the other members are gone.
MassesStep::~MassesStep() {
  watch_.cancel();
  ref_.unwatchAll();
}

// Runs on every rebuild, so it must leave a subscription that is still right untouched.
void MassesStep::watchRows() {
  const auto current = ref_.watch(currentParishNotifierProvider);
  const QString parishId = current ? current->id() : QString();
  // New rows call rebuild, which comes back here with the same parish and an active watch and
  // stops. Without this return each delivery would drop the rows just received and subscribe
  // again.
  if (parishId == watchedParish_ && (watch_.active() || parishId.isEmpty())) return;
  watchedParish_ = parishId;
  watch_.cancel();
  // The former parish's rows go at once, and loaded_ falls back to false so that the list shows
  // loading until the new parish's first result.
  rows_.clear();
  loaded_ = false;
  if (parishId.isEmpty()) return;
  auto database = ref_.watch(appDatabaseProvider);
  const auto &table = database->massSchedules();
  platform::sql::SelectQuery query;
  // A deleted time goes from the list at once.
  query.where = table.parishId().eq(parishId) && table.isDeleted().eq(false);
  query.orderBy = QStringLiteral("time ASC, is_enabled DESC");
  QPointer<MassesStep> self(this);
  watch_ = database->watchSelect(table, query, [self](const std::vector<local::MassSchedule> &rows) {
    if (!self) return;
    self->rows_ = rows;
    self->loaded_ = true;
    self->rebuild();
  });
}

// Replaces the list's whole content. The loading test stands before the empty test, so the "no
// masses" view appears only after a result has really come back empty.
void MassesStep::rebuild() {
  watchRows();
  setup_ui::clear(list_);
  QWidget *inner = list_->parentWidget();
  if (watchedParish_.isEmpty()) {
    auto *none = setup_ui::label(QCoreApplication::translate("MassesStep", "Brak wybranej parafii"), inner, QStringLiteral("massesNoParish"));
    none->setAlignment(Qt::AlignCenter);
    list_->addWidget(none);
  } else if (!loaded_) {
    list_->addWidget(setup_ui::label(QStringLiteral("…"), inner, QStringLiteral("massesLoading")));
  } else if (rows_.empty()) {
    list_->addWidget(new MassesEmptyState(inner));
  } else {
    for (const auto &r : rows_) list_->addWidget(new MassScheduleTile(container_, r, inner));
  }
  list_->addStretch(1);
}

}  // namespace sarvel

/*
 * Holds the fields of the intention form and turns them into an undoable command when saved.
 * initialize() fills the form, the update methods each replace one field through a copy of the
 * state, and save() compares the mass time with the day's other intentions before the history runs
 * an add or update command. A save can outlast the form, so it works on copies taken before its
 * first wait and checks afterwards what still exists.
 */
#include "features/intentions/presentation/state/intention_form_state.h"

#include <QUuid>

#include "core/commands/command_history.h"
#include "core/error/exceptions.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/intentions/domain/repositories/intention_repository.h"
#include "features/intentions/presentation/providers/intention_providers.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::Ref;

const platform::state::NotifierProvider<IntentionFormStateNotifier> intentionFormStateNotifierProvider(
    "intentionFormStateNotifierProvider", [] { return std::make_shared<IntentionFormStateNotifier>(); }, true);

namespace {

QDateTime formNow() { return platform::system::nowUtc().toLocalTime(); }

// The refusals of a save, shown as the form's error text.
struct IntentionFormRefusal {
  // Already translated, as it is shown to the user.
  QString text;
};

}  // namespace

IntentionFormState IntentionFormState::initial() {
  IntentionFormState s;
  s.intentionDate = formNow();
  return s;
}

// Text of spaces alone counts as empty. The mass time is not covered here; save() checks it.
bool IntentionFormState::isValid() const { return !description.trimmed().isEmpty() && !orderedBy.trimmed().isEmpty(); }

Intention IntentionFormState::toEntity(const QString &parishId) const {
  Intention i;
  // Without an id each call makes a new one, so two entities built from the same unsaved form
  // differ in id.
  i.id = id.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
  i.parishId = parishId;
  i.intentionTypeId = intentionTypeId;
  i.priestId = priestId;
  i.intentionDate = intentionDate;
  i.description = description;
  i.orderedBy = orderedBy;
  i.amount = amount;
  i.isPaid = isPaid;
  i.isRecorded = isRecorded;
  if (!massTime.isEmpty()) i.time = massTime;
  // Both times are set to now, which suits a new intention only. For an edit, save() starts from
  // the opened one and so keeps its creation time.
  i.createdAt = i.updatedAt = formNow();
  return i;
}

IntentionFormState IntentionFormStateNotifier::build() {
  // These values are watched, so a change of one, such as another parish, builds the notifier
  // again and returns the form to its initial fields.
  create_ = ref().watch(createIntentionProvider);
  update_ = ref().watch(updateIntentionProvider);
  repository_ = ref().watch(intentionScreenRepositoryProvider);
  // Before a current parish is known, the parish being set up is the office's.
  parishId_ = ref().watch(activeParishIdProvider).value_or(QString());
  return IntentionFormState::initial();
}

void IntentionFormStateNotifier::initialize(std::optional<Intention> intention, std::optional<QDateTime> date,
                                            std::optional<QString> time) {
  IntentionFormState s = IntentionFormState::initial();
  // The given date and time serve only a new intention. When one is opened, its own values are
  // used and both are ignored.
  if (!intention) {
    if (date) s.intentionDate = *date;
    if (time) s.massTime = *time;
  } else {
    s.id = intention->id;
    s.intentionDate = intention->intentionDate;
    s.description = intention->description;
    s.orderedBy = intention->orderedBy;
    s.amount = intention->amount;
    s.isPaid = intention->isPaid;
    s.isRecorded = intention->isRecorded;
    s.intentionTypeId = intention->intentionTypeId;
    s.priestId = intention->priestId;
    s.massTime = intention->time.value_or(QString());
  }
  setState(s);
}

void IntentionFormStateNotifier::updateDate(QDateTime date) {
  auto s = state();
  s.intentionDate = date;
  setState(s);
}
void IntentionFormStateNotifier::updateMassTime(std::optional<QString> time) {
  auto s = state();
  // No time is held as an empty text, which save() refuses.
  s.massTime = time.value_or(QString()).trimmed();
  setState(s);
}
void IntentionFormStateNotifier::updatePriest(std::optional<QString> priestId) {
  auto s = state();
  s.priestId = priestId;
  setState(s);
}
void IntentionFormStateNotifier::updateIntentionType(std::optional<QString> typeId) {
  auto s = state();
  s.intentionTypeId = typeId;
  setState(s);
}
void IntentionFormStateNotifier::updateDescription(QString text) {
  auto s = state();
  s.description = text;
  setState(s);
}
void IntentionFormStateNotifier::updateOrderedBy(QString text) {
  auto s = state();
  s.orderedBy = text;
  setState(s);
}
void IntentionFormStateNotifier::updateAmount(QString text) {
  auto s = state();
  bool ok = false;
  // The conversion accepts only a decimal point, hence the replacement: "12,50" becomes 12.5.
  // Empty text, or text that is not a number such as "1.000,50", gives 0.
  const double v = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  s.amount = ok ? v : 0;
  setState(s);
}
void IntentionFormStateNotifier::updateIsPaid(bool value) {
  auto s = state();
  s.isPaid = value;
  setState(s);
}
void IntentionFormStateNotifier::updateIsRecorded(std::optional<bool> value) {
  auto s = state();
  s.isRecorded = value.value_or(false);
  setState(s);
}

Intention IntentionFormStateNotifier::buildEntity() const { return state().toEntity(parishId_); }

// No opened intention means an addition; with one, save() makes an update that can go back to it.
QCoro::Task<bool> IntentionFormStateNotifier::undoableSave() { return save(std::nullopt); }
QCoro::Task<bool> IntentionFormStateNotifier::undoableUpdate(Intention opened) { return save(std::move(opened)); }

QCoro::Task<bool> IntentionFormStateNotifier::save(std::optional<Intention> opened) {
  std::weak_ptr<IntentionFormStateNotifier> weak = weak_from_this();
  {
    auto s = state();
    s.isSaving = true;
    s.errorMessage.reset();
    setState(s);
  }
  // Copied before the first wait, so whatever is typed while saving does not alter what is saved.
  const IntentionFormState form = state();
  const QString parishId = parishId_;
  auto &container = ref().container();
  auto repository = repository_;
  auto create = create_;
  auto update = update_;
  auto historyPtr = container.notifier(commandHistoryProvider).shared_from_this();
  // The container is held by plain reference. This handle tells after the waits whether it still
  // exists.
  std::weak_ptr<bool> alive = container.lifetime();
  // An edit keeps its day, so it is compared with the intentions of that day.
  const QDateTime day = opened ? opened->intentionDate : form.intentionDate;
  std::optional<QString> failure;
  QString savedId;
  try {
    auto reading = repository->getIntentionsForDate(day);
    const auto read = co_await reading;
    const std::vector<Intention> dayIntentions = read.isSuccess() ? read.value() : std::vector<Intention>{};
    const QString wanted = form.massTime.trimmed();
    // A refusal is thrown so that it takes the same way out as a failure, where the saving mark is
    // cleared.
    if (wanted.isEmpty()) throw IntentionFormRefusal{QCoreApplication::translate("IntentionFormState", "Wybierz godzinę Mszy Świętej")};
    for (const auto &other : dayIntentions) {
      // The edited intention is among those of its day and must not clash with itself.
      if (opened && other.id == opened->id) continue;
      // Only spaces at the ends are ignored: " 18:00" clashes with "18:00", but "8:00" and "08:00"
      // are different times.
      if (other.parishId == parishId && other.time.value_or(QString()).trimmed() == wanted)
        throw IntentionFormRefusal{QCoreApplication::translate("IntentionFormState", "Na wybraną godzinę istnieje już intencja.")};
    }
    CommandPtr command;
    if (!opened) {
      Intention added = form.toEntity(parishId);
      // The id is settled before the command is made, so that adding, undoing and adding again all
      // concern the same record.
      added.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      added.time = form.massTime;
      savedId = added.id;
      AsyncAction act = [create, added]() -> QCoro::Task<> {
        auto adding = create->call(added);
        co_await adding;
      };
      AsyncAction undo = [repository, id = added.id]() -> QCoro::Task<> {
        auto deleting = repository->deleteIntention(id);
        const auto result = co_await deleting;
        if (result.isFailure()) throw AppError(result.failure().message());
      };
      command = std::make_shared<AddCommand<Intention>>(QCoreApplication::translate("IntentionFormState", "Dodano intencję"), act, undo);
    } else {
      // Fields not named here, such as the id, the parish and the date, come from the opened
      // intention.
      const Intention updated = opened->copyWith({.intentionTypeId = form.intentionTypeId,
                                                  .priestId = form.priestId,
                                                  .time = wanted,
                                                  .description = form.description,
                                                  .orderedBy = form.orderedBy,
                                                  .amount = form.amount,
                                                  .isPaid = form.isPaid,
                                                  .isRecorded = form.isRecorded,
                                                  .updatedAt = formNow()});
      Intention next = updated;
      // copyWith cannot clear: a kind or priest removed in the form is cleared here.
      next.intentionTypeId = form.intentionTypeId;
      next.priestId = form.priestId;
      savedId = next.id;
      // The command gets both versions of the intention and this one function to write either of
      // them.
      UpdateCommand<Intention>::Apply apply = [update](const Intention &value) -> QCoro::Task<> {
        auto updating = update->call(value);
        co_await updating;
      };
      command = std::make_shared<UpdateCommand<Intention>>(QCoreApplication::translate("IntentionFormState", "Zaktualizowano intencję"), *opened, next, apply);
    }
    auto executing = historyPtr->execute(command);
    co_await executing;
  } catch (const IntentionFormRefusal &refusal) {
    failure = QStringLiteral("Exception: ") + refusal.text;
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  auto self = weak.lock();
  // Once the container is gone, nothing below may touch it; only the outcome is returned.
  if (alive.expired()) co_return !failure;
  if (!failure) {
    container.notifier(lastSavedIntentionIdProvider).set(std::optional<QString>(savedId));
    // The day's booking views read the tables once: they read them again now.
    container.invalidate(getMonthlyIntentionsProvider);
    container.invalidate(occupiedMassTimesForDateProvider(form.intentionDate));
    container.invalidate(storedMassTimesForDateProvider(form.intentionDate));
    container.invalidate(combinedMassTimesForDateProvider(form.intentionDate));
    // The refresh is forced because the day may already be the selected one, and an unchanged day
    // would otherwise fetch nothing.
    container.notifier(intentionCalendarStateProvider).onDaySelected(day, day, true);
  }
  if (self && self->mounted()) {
    // The state is read afresh, so fields changed during the save are kept and only the mark and
    // the error are replaced.
    auto s = self->state();
    s.isSaving = false;
    s.errorMessage = failure;
    self->setState(s);
  }
  co_return !failure;
}

}  // namespace sarvel

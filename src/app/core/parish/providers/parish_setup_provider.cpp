/*
 * Loads, edits and saves the state of the parish set-up wizard: its step, the configuration and
 * the priests. build() and reload() both go through loadInitialData(), which saves a default
 * configuration when none is stored and, after a failure, shows an unsaved one together with the
 * error. The setters publish a changed copy of the state, and those for the images also schedule a
 * save. saveParishConfiguration() writes the configuration, reads it back and makes it the current
 * parish. reload() and the save both suspend, so before publishing they test that the container
 * still lives and merge in what was edited meanwhile.
 */
#include "core/parish/providers/parish_setup_provider.h"

#include "core/error/exceptions.h"
#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/parishes_table.h"
#include "core/parish/parish_change_announcer.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_usecase_providers.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// A missing client, a missing user, an empty id and an exception all give the same answer, so
// callers have a single signed-out case to handle.
std::optional<platform::backend::AuthUser> parishSetupBackendUser() {
  try {
    const auto client = currentSupabaseClient();
    if (!client) return std::nullopt;
    auto user = client->auth().currentUser();
    if (!user || user->id.isEmpty()) return std::nullopt;
    return user;
  } catch (...) {
    return std::nullopt;
  }
}

// Edits start from this copy, so an earlier error message disappears with the next change.
ParishSetupState parishSetupCopy(const ParishSetupState &from) {
  ParishSetupState next = from;
  next.error.reset();
  return next;
}

}  // namespace

// Only builds the object; loadInitialData() saves it when nothing is stored yet. The empty name
// counts as a placeholder, which keeps a new account's default from becoming the current parish.
ParishConfiguration ParishSetupNotifier::createDefaultParishConfiguration() {
  const auto user = parishSetupBackendUser();
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  ParishConfiguration::Modules modules;
  for (const char *key : {"baptisms", "confirmations", "marriages", "funerals", "intentions", "documents"})
    modules.insert(QLatin1String(key), true);
  return ParishConfiguration({.id = ParishUtils::generateParishId(user ? user->id : QString()),
                              .userId = user ? std::optional<QString>(user->id) : std::nullopt,
                              .name = QString(),
                              .addressCountry = QStringLiteral("Polska"),
                              .email = user && !user->email.isEmpty() ? std::optional<QString>(user->email)
                                                                      : std::nullopt,
                              .pdfStylePreference = QStringLiteral("classic"),
                              .modulesEnabled = modules,
                              .createdAt = now,
                              .updatedAt = now,
                              .isSynced = false,
                              .isDeleted = false});
}

QCoro::Task<ParishSetupState> ParishSetupNotifier::build() {
  // Both members are set before loading starts, because the helpers called from loadInitialData()
  // ask live() and go through container_.
  container_ = &ref().container();
  alive_ = container_->lifetime();
  // The result is not needed here; the watch makes the wizard load again when the database
  // provider changes.
  ref().watch(appDatabaseProvider);
  auto pending = loadInitialData();
  co_return co_await pending;
}

void ParishSetupNotifier::initUseCases() {
  const auto &r = ref();
  if (!r.mounted()) {
    // A reload outside the build reads the use cases of the moment.
    if (!live()) return;
    get_ = container_->read(getParishConfigurationProvider);
    save_ = container_->read(saveParishConfigurationProvider);
    listPriests_ = container_->read(listPriestsProvider);
    return;
  }
  get_ = r.watch(getParishConfigurationProvider);
  save_ = r.watch(saveParishConfigurationProvider);
  listPriests_ = r.watch(listPriestsProvider);
  // Watched for the rebuild alone: these three are not kept in members, but a change in one of
  // them loads the state again.
  r.watch(addPriestProvider);
  r.watch(updatePriestProvider);
  r.watch(deletePriestProvider);
}

// A container that has gone, a state without a value and a throwing state() all become nullopt, so
// the setters can simply return.
std::optional<ParishSetupState> ParishSetupNotifier::currentValue() const {
  if (!live()) return std::nullopt;
  try {
    return state().valueOrNull();
  } catch (...) {
    return std::nullopt;
  }
}

// A state that already has a value keeps its step across a reload. Only without one is the step
// derived: 0 for an unnamed or placeholder configuration, 1 for a named one.
int ParishSetupNotifier::stepFor(const ParishConfiguration &configuration) const {
  if (const auto value = currentValue()) return value->currentStep;
  return isPlaceholderParishName(configuration.name()) ? 0 : 1;
}

QCoro::Task<ParishSetupState> ParishSetupNotifier::loadInitialData() {
  // Keeps the notifier alive until the coroutine ends, even if its last owner lets go during a
  // suspension.
  auto self = shared_from_this();
  initUseCases();
  // A caller that arrives while another load is suspended gets the present state, or a bare
  // loading one. It starts no second read and cannot save a second default.
  if (loading_) {
    if (auto value = currentValue()) co_return ParishSetupState(*value);
    co_return ParishSetupState{.isLoading = true};
  }
  loading_ = true;
  // Local copies, because another call of initUseCases() can replace the members while this
  // coroutine is suspended.
  auto get = get_;
  auto listPriests = listPriests_;
  auto save = save_;
  std::exception_ptr failure;
  try {
    co_await platform::system::delay(100);
    auto reading = get->call();
    const auto configuration = co_await reading;
    if (!configuration) {
      const ParishConfiguration fresh = createDefaultParishConfiguration();
      try {
        auto saving = save->call(SaveParishConfigurationParams{fresh});
        co_await saving;
      } catch (...) {
        // The default is made again at the next load.
      }
      // Unlike a failed save, an exception from this step is not swallowed: it reaches the outer
      // handler and ends in the fallback shown with an error.
      auto mirroring = ensureParishMirror(fresh);
      co_await mirroring;
      // If the flag stayed raised, later calls would take the early return above and never read
      // the database again.
      loading_ = false;
      co_return ParishSetupState{.parishConfiguration = fresh, .currentStep = 0};
    }
    auto listing = listPriests->call(ListPriestsParams{configuration->id()});
    auto priests = co_await listing;
    ParishSetupState loaded{.parishConfiguration = *configuration, .priests = std::move(priests),
                            .currentStep = stepFor(*configuration)};
    auto mirroring = ensureParishMirror(*configuration);
    co_await mirroring;
    loading_ = false;
    co_return loaded;
  } catch (...) {
    // C++ does not allow co_await inside a handler, so the exception is kept and the retry runs
    // after the block.
    failure = std::current_exception();
  }

  const QString firstError = describeError(failure);
  try {
    // Only this message earns a retry, and only one; other failures go straight to the fallback.
    // The match is on text, so it depends on describeError() keeping these words.
    if (firstError.contains(QLatin1String("Channel was closed"))) {
      try {
        co_await platform::system::delay(500);
        auto reading = get->call();
        const auto configuration = co_await reading;
        // When the retry finds no configuration, control falls to the unsaved fallback; the
        // default is saved only on the first attempt.
        if (configuration) {
          auto listing = listPriests->call(ListPriestsParams{configuration->id()});
          auto priests = co_await listing;
          auto mirroring = ensureParishMirror(*configuration);
          co_await mirroring;
          loading_ = false;
          co_return ParishSetupState{.parishConfiguration = *configuration, .priests = std::move(priests),
                                     .currentStep = stepFor(*configuration)};
        }
      } catch (...) {
        // Falls through to the default below.
      }
    }
    // Shown with the error; never saved, so it cannot replace a stored configuration.
    const ParishConfiguration fallback = createDefaultParishConfiguration();
    // An exception here is dropped so that the state can still be returned with firstError, the
    // failure that led to this point.
    try {
      auto mirroring = ensureParishMirror(fallback);
      co_await mirroring;
    } catch (...) {
    }
    loading_ = false;
    co_return ParishSetupState{.parishConfiguration = fallback, .error = firstError, .currentStep = 0};
  } catch (...) {
    loading_ = false;
    throw;
  }
}

// Adds a row to the parishes table when none has this id. An existing row is left untouched, so
// later changes to the configuration do not reach it through this method.
QCoro::Task<> ParishSetupNotifier::ensureParishMirror(ParishConfiguration configuration) {
  if (!live()) co_return;
  auto database = container_->read(appDatabaseProvider);
  const auto &table = database->parishes();
  platform::sql::SelectQuery query;
  query.where = table.id().eq(configuration.id());
  query.limit = 1;
  auto reading = database->selectOne(table, std::move(query));
  const auto existing = co_await reading;
  if (existing) co_return;
  // Name, city and postal code are required arguments, so gaps are filled: an unnamed parish is
  // written as "Parafia" and an unset city as "-". value_or() replaces only an unset value, so an
  // empty city string is written as it is.
  auto row = data::local::ParishesCompanion::insert(
      configuration.name().isEmpty() ? QStringLiteral("Parafia") : configuration.name(),
      configuration.addressCity().value_or(QStringLiteral("-")),
      configuration.addressPostalCode().value_or(QStringLiteral("-")));
  row.id = configuration.id();
  row.phoneNumber = configuration.phoneNumber();
  row.email = configuration.email();
  row.website = configuration.website();
  row.officeHours = std::optional<QString>(QString());
  auto writing = database->insert(table, row, platform::sql::InsertMode::InsertOrReplace);
  co_await writing;
}

QCoro::Task<> ParishSetupNotifier::reload() {
  auto self = shared_from_this();
  if (!live()) co_return;
  // Compared with the state after the read, this snapshot shows whether anything was edited in
  // between.
  const std::optional<ParishSetupState> before = currentValue();
  std::exception_ptr failure;
  ParishSetupState loaded;
  try {
    auto pending = loadInitialData();
    loaded = co_await pending;
  } catch (...) {
    failure = std::current_exception();
  }
  // The container may have gone during the load, so this is tested again before anything is
  // published.
  if (!live()) co_return;
  if (failure) {
    setState(platform::state::AsyncValue<ParishSetupState>::error(failure));
    co_return;
  }
  // The office may have stepped on or typed while the stored copy was read:
  // that copy must not take back the step or the letters typed meanwhile.
  const std::optional<ParishSetupState> now = currentValue();
  if (before && now && !(*now == *before)) {
    // If the office went from step 2 to step 3 during the read, the result carries step 3 and the
    // configuration on screen, while the priests come from the fresh read.
    loaded.currentStep = now->currentStep;
    if (now->parishConfiguration) loaded.parishConfiguration = now->parishConfiguration;
  }
  setData(std::move(loaded));
}

void ParishSetupNotifier::nextStep() {
  const auto value = currentValue();
  if (!value) return;
  ParishSetupState next = parishSetupCopy(*value);
  ++next.currentStep;
  setData(next);
}

void ParishSetupNotifier::previousStep() {
  const auto value = currentValue();
  // At step 0 nothing is published, so an error shown there stays visible.
  if (!value || value->currentStep <= 0) return;
  ParishSetupState next = parishSetupCopy(*value);
  --next.currentStep;
  setData(next);
}

void ParishSetupNotifier::setStep(int step) {
  const auto value = currentValue();
  // Steps 0 to 6 are accepted; -1 or 7 leaves the whole state as it was, including its error.
  if (!value || step < 0 || step > 6) return;
  ParishSetupState next = parishSetupCopy(*value);
  next.currentStep = step;
  setData(next);
}

// The id already held wins over the one passed in, so an edit cannot turn the configuration into
// another parish; the passed id is used only while none is held. The change stays in the state
// until a save is asked for.
void ParishSetupNotifier::updateParishConfiguration(const ParishConfiguration &configuration) {
  const auto value = currentValue();
  if (!value) return;
  ParishConfiguration next = configuration;
  if (value->parishConfiguration && !value->parishConfiguration->id().isEmpty())
    next = next.copyWith({.id = value->parishConfiguration->id()});
  if (!next.pdfStylePreference()) next = next.copyWith({.pdfStylePreference = std::optional(QStringLiteral("classic"))});
  ParishSetupState state = parishSetupCopy(*value);
  state.parishConfiguration = next;
  setData(state);
}

// Publishes the path at once and saves it later. A new call restarts the wait: two paths set 300
// ms apart lead to one save, 400 ms after the second.
void ParishSetupNotifier::updateLogoPath(std::optional<QString> path) {
  const auto value = currentValue();
  if (!value || !value->parishConfiguration) return;
  ParishSetupState state = parishSetupCopy(*value);
  state.parishConfiguration = value->parishConfiguration->copyWith({.logoPath = path});
  setData(state);
  // A weak pointer, so a waiting timer neither keeps the notifier alive nor calls one that is
  // gone.
  std::weak_ptr<ParishSetupNotifier> weak = weak_from_this();
  logoTimer_.stop();
  logoTimer_.startSingleShot(400, [weak] {
    if (auto self = weak.lock()) platform::state::detach(self->saveParishConfiguration());
  });
}

void ParishSetupNotifier::updateSignaturePath(std::optional<QString> path) {
  const auto value = currentValue();
  if (!value || !value->parishConfiguration) return;
  ParishSetupState state = parishSetupCopy(*value);
  state.parishConfiguration = value->parishConfiguration->copyWith({.signaturePath = path});
  setData(state);
  std::weak_ptr<ParishSetupNotifier> weak = weak_from_this();
  // Separate from the logo's timer, so picking a logo during the wait does not cancel this save.
  signatureTimer_.stop();
  signatureTimer_.startSingleShot(400, [weak] {
    // The save reads the state when it starts, so it also takes in other edits made during the
    // wait.
    if (auto self = weak.lock()) platform::state::detach(self->saveParishConfiguration());
  });
}

// Not a pure test: a missing name is also published as the error of the state.
bool ParishSetupNotifier::validateConfigurationBeforeSave(const ParishConfiguration &configuration) {
  const auto value = currentValue();
  if (!value) return false;
  if (configuration.name().isEmpty()) {
    ParishSetupState state = *value;
    state.error = QCoreApplication::translate("ParishSetupProvider", "Nazwa parafii jest wymagana");
    setData(state);
    return false;
  }
  return true;
}

QCoro::Task<> ParishSetupNotifier::saveParishConfiguration() {
  auto self = shared_from_this();
  // This snapshot is both what gets saved and the measure by which edits made during the save are
  // recognised at the end.
  const auto start = currentValue();
  if (!start) co_return;
  if (!start->parishConfiguration) {
    ParishSetupState state = *start;
    state.error = QCoreApplication::translate("ParishSetupProvider", "Brak danych konfiguracji do zapisu");
    setData(state);
    co_return;
  }
  if (!validateConfigurationBeforeSave(*start->parishConfiguration)) co_return;
  {
    ParishSetupState busy = parishSetupCopy(*start);
    busy.isLoading = true;
    setData(busy);
  }
  auto save = save_;
  auto get = get_;
  auto listPriests = listPriests_;
  if (!live()) co_return;
  auto &container = *container_;
  // A separate token, so that the tests after each suspension do not have to touch a container
  // that may be gone.
  std::weak_ptr<bool> alive = container.lifetime();
  std::exception_ptr failure;
  ParishSetupState done;
  try {
    const auto user = parishSetupBackendUser();
    // Thrown inside the try, so a save without a signed-in user ends in the same error state as a
    // failed write.
    if (!user) throw AppError(QCoreApplication::translate("ParishSetupProvider", "Użytkownik nie jest zalogowany"));
    // The owner is set at this point because a default made while signed out has none, and
    // CurrentParishNotifier accepts only configurations of the signed-in user.
    const ParishConfiguration toSave = start->parishConfiguration->copyWith(
        {.userId = std::optional<QString>(user->id), .updatedAt = platform::system::nowUtc()});
    auto saving = save->call(SaveParishConfigurationParams{toSave});
    co_await saving;
    auto reading = get->call();
    const auto reread = co_await reading;
    const ParishConfiguration saved = reread.value_or(toSave);
    if (alive.expired()) co_return;
    if (auto prefs = container.read(preferencesProvider)) {
      prefs->setBool(QLatin1String(kParishSetupCompletedPrefix) + user->id, true);
      prefs->setString(QLatin1String(kSelectedParishPrefix) + user->id, saved.id());
      const QString primaryKey = QLatin1String(kPrimaryParishPrefix) + user->id;
      // Written only when the user has no primary parish yet, so later saves keep it, whereas the
      // selected parish follows the last save.
      if (!prefs->contains(primaryKey)) prefs->setString(primaryKey, saved.id());
    }
    container.notifier(selectedParishIdProvider).set(saved.id());
    // Hands over the configuration after it was stored, so it is remembered there as a stored
    // parish and not as a typed one.
    container.notifier(currentParishNotifierProvider).selectParish(saved);
    auto listing = listPriests->call(ListPriestsParams{saved.id()});
    auto priests = co_await listing;
    if (alive.expired()) co_return;
    // Placed after the last awaited step, so a save that ends in the error state makes no
    // announcement.
    announceParishConfigurationSaved(&container);
    done = *start;
    done.parishConfiguration = saved;
    done.priests = std::move(priests);
    done.isLoading = false;
    done.error.reset();
  } catch (...) {
    failure = std::current_exception();
  }
  if (alive.expired() || !live()) co_return;
  if (failure) {
    setState(platform::state::AsyncValue<ParishSetupState>::error(failure));
    co_return;
  }
  // The wizard may have moved on while the save ran, and an edit made meanwhile
  // (an image picked) is newer than the copy saved: it stays for its own save.
  if (const auto now = currentValue()) {
    // If logo A was being saved while logo B was picked, B stays in the state and the timer
    // started by updateLogoPath() saves it. Without such an edit the configuration read back is
    // published.
    done.currentStep = now->currentStep;
    if (now->parishConfiguration && !(*now->parishConfiguration == *start->parishConfiguration))
      done.parishConfiguration = now->parishConfiguration;
  }
  setData(std::move(done));
}

const platform::state::AsyncNotifierProvider<ParishSetupNotifier> parishSetupNotifierProvider(
    "parishSetupNotifierProvider");

}  // namespace sarvel

/*
 * Decides which parish configuration counts as current for the signed-in user and publishes it,
 * along with the watched database queries behind it. build() tries the row streamed from the local
 * table, then the configuration held by the set-up state, then the one it last remembered, and
 * turns down from each a configuration of another user or with a placeholder name. selectParish()
 * and update() change the remembered parish, the selection, the hydration flag and the state
 * together. The list of assigned parishes falls back to the current parish when its own query
 * finds nothing.
 */
#include "core/parish/providers/parish_context_providers.h"

#include "core/composition/feature_registry.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/parish_configurations_table.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Ref;
using platform::state::Stream;
using platform::state::Subscription;
namespace local = data::local;

namespace {

// An unset hook and a missing user both give an empty string, so callers test isEmpty() and need
// no separate case for a hook that was not installed.
QString parishContextUserId(const Ref &ref) {
  const auto &userOf = appFeatures().hooks().signedInUserId;
  return userOf ? userOf(ref).value_or(QString()) : QString();
}

// Serves the deferred callback in build(), which has a container but no Ref to ask.
std::optional<QString> parishContextReadUserId(platform::state::ProviderContainer &container) {
  const auto &userOf = appFeatures().hooks().readSignedInUserId;
  return userOf ? userOf(container) : std::nullopt;
}

// An empty user id matches nothing, so a configuration stored without an owner is not taken as
// belonging to a signed-out session.
bool parishContextBelongs(const ParishConfiguration &c, const QString &userId) {
  return !userId.isEmpty() && c.userId().value_or(QString()) == userId;
}

// The names are compared as stored, without trimming. build() applies isPlaceholderParishName() to
// the streamed row again, which also catches a name made only of spaces.
platform::sql::Where parishContextNamed(const local::ParishConfigurationsTable &table) {
  return table.isDeleted().eq(false) && table.name().ne(QString()) &&
         table.name().ne(QString::fromUtf8(kPlaceholderParishName));
}

// The assigned-parishes view leaves the country and the modules out.
ParishConfiguration parishContextListed(const local::ParishConfigurationRow &row) {
  return ParishConfigurationLocalDataSourceImpl::fromRow(row).copyWith(
      {.addressCountry = std::optional<QString>(), .modulesEnabled = std::optional<ParishConfiguration::Modules>()});
}

}  // namespace

// Letter case matters: " Moja Parafia " is a placeholder after trimming, while "moja parafia"
// counts as a real name.
bool isPlaceholderParishName(const QString &name) {
  const QString trimmed = name.trimmed();
  return trimmed.isEmpty() || trimmed == QLatin1String(kPlaceholderParishName);
}

// Returns at the first usable source. The set-up state is watched only after the stream has given
// nothing usable, so a build that ends with a stored parish does not subscribe to the letters
// typed in the wizard.
std::optional<ParishConfiguration> CurrentParishNotifier::build() {
  const Ref &r = ref();
  container_ = &r.container();
  auto *container = container_;
  // Brought up to date first: a source that rebuilds while this build
  // watches it would end this build.
  container->read(selectedParishIdProvider);
  container->read(parishConfigStreamProvider);
  container->read(parishSetupNotifierProvider);
  const auto selected = r.watch(selectedParishIdProvider);
  const QString userId = parishContextUserId(r);
  // A remembered parish must not outlive a sign-out or a change of user, so it is dropped before
  // any return below could hand it out.
  if (lastKnown_ && (userId.isEmpty() || !parishContextBelongs(*lastKnown_, userId))) lastKnown_.reset();
  if (userId.isEmpty()) return std::nullopt;

  const auto streamed = r.watch(parishConfigStreamProvider);
  const auto &value = streamed.valueOrNull();
  // Until the stream answers for a new selection it still holds the previous
  // parish; the one chosen by selectParish stays meanwhile.
  // After a change of user it may still hold the previous user's parish.
  const bool stale = value && *value &&
                     ((selected && !selected->isEmpty() && (*value)->id() != *selected) ||
                      !parishContextBelongs(**value, userId));
  // With parish A still streamed and B just selected, the ids differ and A is passed over;
  // lastKnown_, which selectParish() set to B, can then still be returned at the end.
  if (value && *value && !stale && !isPlaceholderParishName((*value)->name())) {
    const ParishConfiguration configuration = **value;
    lastKnown_ = configuration;
    // Marks the copy as read from storage, so the set-up branch below will not drop it as a name
    // that was only typed.
    lastKnownTyped_ = false;
    if (!selected || selected->isEmpty()) {
      // The first or only parish becomes the selection, after this build.
      const QString id = configuration.id();
      std::weak_ptr<bool> alive = container->lifetime();
      // Setting the selection here would change a provider this very build watches. The deferred
      // task works on copies of the id and the user, and tests the lifetime token before it
      // touches the raw container pointer.
      container->defer([container, alive, id, userId] {
        if (alive.expired()) return;
        // Only while the same user is signed in and nothing was chosen meanwhile.
        const auto user = parishContextReadUserId(*container);
        if (!user || *user != userId) return;
        if (const auto chosen = container->read(selectedParishIdProvider); chosen && !chosen->isEmpty()) return;
        container->notifier(selectedParishIdProvider).set(id);
        container->notifier(parishHydrationProvider).beginHydration();
      });
    }
    return configuration;
  }
  const auto setup = r.watch(parishSetupNotifierProvider);
  if (const auto &state = setup.valueOrNull(); state && state->parishConfiguration) {
    const auto &c = *state->parishConfiguration;
    // A new account's placeholder is no parish yet, wherever it comes from.
    if (parishContextBelongs(c, userId) && !isPlaceholderParishName(c.name())) {
      // Lets a parish named in the wizard count as current before the stream delivers a row for
      // it.
      lastKnown_ = c;
      lastKnownTyped_ = true;
      return c;
    }
    // A name only typed in the set-up and then dropped is no parish name.
    if (lastKnown_ && lastKnownTyped_ && lastKnown_->id() == c.id()) lastKnown_.reset();
  }
  // Owner and name are tested again because selectParish() stores whatever it is given in
  // lastKnown_ without testing either.
  if (lastKnown_ && parishContextBelongs(*lastKnown_, userId) && !isPlaceholderParishName(lastKnown_->name()))
    return lastKnown_;
  return std::nullopt;
}

// lastKnown_ is cleared before the selection changes; otherwise a rebuild caused by set() could
// find it and bring the cleared parish back. Before the first build container_ is null and there
// is no state to clear.
void CurrentParishNotifier::update() {
  lastKnown_.reset();
  if (!container_) return;
  auto &container = *container_;
  container.notifier(selectedParishIdProvider).set(std::nullopt);
  container.notifier(parishHydrationProvider).reset();
  setState(std::nullopt);
}

// Fills lastKnown_ before changing the selection, so a rebuild caused by set() can return the
// chosen parish while the stream still answers for the previous one. Before the first build only
// the memory is filled, and build() picks it up from there.
void CurrentParishNotifier::selectParish(const ParishConfiguration &configuration) {
  lastKnown_ = configuration;
  lastKnownTyped_ = false;
  if (!container_) return;
  auto &container = *container_;
  container.notifier(selectedParishIdProvider).set(configuration.id());
  container.notifier(parishHydrationProvider).beginHydration();
  setState(configuration);
  try {
    if (const auto &start = appFeatures().hooks().startFullSynchronisation) start(container);
  } catch (...) {
    // A synchronisation that cannot start is left to the next trigger.
  }
}

const platform::state::NotifierProvider<CurrentParishNotifier> currentParishNotifierProvider(
    "currentParishNotifierProvider");

const platform::state::Provider<std::optional<ParishConfiguration>> parishConfigurationProvider(
    "parishConfigurationProvider", [](const Ref &ref) { return ref.watch(currentParishNotifierProvider); });

const platform::state::StreamProvider<std::optional<ParishConfiguration>> parishConfigStreamProvider(
    "parishConfigStreamProvider", [](const Ref &ref) -> Stream<std::optional<ParishConfiguration>> {
      auto database = ref.watch(appDatabaseProvider);
      // Watching the selection rebuilds this provider, and with it the query, when another parish
      // is chosen.
      const auto selected = ref.watch(selectedParishIdProvider);
      const QString userId = parishContextUserId(ref);
      return Stream<std::optional<ParishConfiguration>>(
          [database, selected, userId](auto onData, auto onError) -> Subscription {
            const auto &table = database->parishConfigurations();
            platform::sql::SelectQuery query;
            query.where = parishContextNamed(table);
            if (!userId.isEmpty()) query.where = query.where && table.userId().eq(userId);
            if (selected && !selected->isEmpty()) {
              query.where = query.where && table.id().eq(*selected);
            } else {
              // Without a selection the ascending order and the limit of 1 pick the oldest row: of
              // two parishes created in 2021 and 2023, the one from 2021.
              query.orderBy = table.createdAt().asc();
            }
            query.limit = 1;
            auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watchSelect(
                table, std::move(query),
                [onData](const std::vector<local::ParishConfigurationRow> &rows) {
                  // No matching row is reported as an empty value and not as an error, so build()
                  // can move on to its other sources.
                  if (rows.empty()) onData(std::nullopt);
                  else onData(ParishConfigurationLocalDataSourceImpl::fromRow(rows.front()));
                },
                [onError](std::exception_ptr e) { onError(e); }));
            // The captured pointer keeps the watch object alive for as long as the subscription
            // holds this callback.
            return Subscription([watching] { watching->cancel(); });
          });
    });

const platform::state::StreamProvider<std::vector<ParishConfiguration>> userAssignedParishesProvider(
    "userAssignedParishesProvider", [](const Ref &ref) -> Stream<std::vector<ParishConfiguration>> {
      const QString userId = parishContextUserId(ref);
      auto database = ref.watch(appDatabaseProvider);
      auto *container = &ref.container();
      std::weak_ptr<bool> alive = container->lifetime();
      return Stream<std::vector<ParishConfiguration>>(
          [database, userId, container, alive](auto onData, auto onError) -> Subscription {
            // Signed out, a single empty list is delivered and the table is not watched, so the
            // returned subscription has nothing to cancel.
            if (userId.isEmpty()) {
              onData({});
              return Subscription([] {});
            }
            const auto &table = database->parishConfigurations();
            platform::sql::SelectQuery query;
            query.where = parishContextNamed(table) && table.userId().eq(userId);
            query.orderBy = table.createdAt().asc();
            auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watchSelect(
                table, std::move(query),
                [onData, container, alive](const std::vector<local::ParishConfigurationRow> &rows) {
                  std::vector<ParishConfiguration> out;
                  for (const auto &row : rows) out.push_back(parishContextListed(row));
                  // Rows can arrive after the container has gone, so its lifetime is tested before
                  // the raw pointer is used.
                  if (out.empty() && !alive.expired()) {
                    // A parish published before its row was written still shows.
                    const auto current = container->read(currentParishNotifierProvider);
                    if (current && !isPlaceholderParishName(current->name())) out.push_back(*current);
                  }
                  onData(out);
                },
                [onError](std::exception_ptr e) { onError(e); }));
            return Subscription([watching] { watching->cancel(); });
          });
    });

}  // namespace sarvel

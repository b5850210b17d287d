/*
 * Keeps the selected parish id of the signed-in user. build() returns what is held in memory and
 * defers the read of the stored preference, which then arrives through set(); set() changes the
 * state but writes nothing to the store.
 */
#include "features/parish_setup/presentation/providers/selected_parish_provider.h"

#include <memory>

#include "core/services/platform/platform_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace sarvel {

std::optional<QString> SelectedParishIdNotifier::build() {
  const auto &r = ref();
  const auto user = signedInUser(r.watch(authNotifierProvider));
  const QString userId = user ? user->id : QString();
  // Another user must not inherit the selection, so a change of id drops it; a rebuild for the
  // same user keeps it.
  if (userId != owner_) {
    owner_ = userId;
    current_.reset();
  }
  if (!user) {
    current_.reset();
    return std::nullopt;
  }
  // Restored after this build, so that the first read does not wait on the store.
  std::weak_ptr<bool> alive = r.container().lifetime();
  platform::state::Ref build = r;
  r.defer([this, alive, build, userId] {
    // Drops a late restore when the container or the build is gone or the user has changed.
    if (alive.expired() || !build.mounted() || owner_ != userId) return;
    try {
      auto prefs = build.read(preferencesProvider);
      std::optional<QString> stored = prefs->getString(QLatin1String(kSelectedParishPrefix) + userId);
      // The primary parish stands in when no selection is stored.
      if (!stored || stored->isEmpty()) stored = prefs->getString(QLatin1String(kPrimaryParishPrefix) + userId);
      if (stored && !stored->isEmpty() && stored != current_) set(stored);
    } catch (...) {
      // An unreadable store leaves the selection empty.
    }
  });
  return current_;
}

void SelectedParishIdNotifier::set(std::optional<QString> parishId) {
  if (parishId && parishId->isEmpty()) parishId.reset();
  current_ = parishId;
  setState(std::move(parishId));
}

const platform::state::NotifierProvider<SelectedParishIdNotifier> selectedParishIdProvider("selectedParishIdProvider");

}  // namespace sarvel

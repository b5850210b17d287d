#include "core/parish/providers/selected_parish_provider.h"

#include "core/services/platform/platform_providers.h"
#include "core/composition/feature_registry.h"

namespace sarvel {

std::optional<QString> SelectedParishIdNotifier::build() {
  const auto &r = ref();
  container_ = &r.container();
  const auto &userOf = appFeatures().hooks().signedInUserId;
  const QString userId = userOf ? userOf(r).value_or(QString()) : QString();
  if (userId != owner_) {
    owner_ = userId;
    current_.reset();
  }
  if (userId.isEmpty()) {
    current_.reset();
    return std::nullopt;
  }
  // Restored within the build, so that the adoption of the oldest parish by
  // the current-parish build can never run before the saved choice is known.
  if (!current_) current_ = restoreSavedParishId(userId);
  return current_;
}

std::optional<QString> SelectedParishIdNotifier::restoreSavedParishId(const QString &userId) {
  try {
    auto prefs = container_->read(preferencesProvider);
    if (!prefs || owner_ != userId) return std::nullopt;
    const QString selectedKey = QLatin1String(kSelectedParishPrefix) + userId;
    // A stored empty selection does not fall back to the primary parish.
    std::optional<QString> stored = prefs->contains(selectedKey)
                                        ? prefs->getString(selectedKey)
                                        : prefs->getString(QLatin1String(kPrimaryParishPrefix) + userId);
    if (stored && !stored->isEmpty()) return stored;
  } catch (...) {
    // An unreadable store leaves the selection empty.
  }
  return std::nullopt;
}

void SelectedParishIdNotifier::set(std::optional<QString> parishId) {
  current_ = parishId;
  setState(parishId);
  if (!container_) return;
  const auto &userOf = appFeatures().hooks().readSignedInUserId;
  const QString userId = userOf ? userOf(*container_).value_or(QString()) : QString();
  if (userId.isEmpty() || !parishId || parishId->isEmpty()) return;
  try {
    auto prefs = container_->read(preferencesProvider);
    if (!prefs) return;
    prefs->setString(QLatin1String(kSelectedParishPrefix) + userId, *parishId);
    const QString primaryKey = QLatin1String(kPrimaryParishPrefix) + userId;
    if (!prefs->contains(primaryKey)) prefs->setString(primaryKey, *parishId);
  } catch (...) {
    // The choice stays in memory; the next one is stored again.
  }
}

const platform::state::NotifierProvider<SelectedParishIdNotifier> selectedParishIdProvider("selectedParishIdProvider");

}  // namespace sarvel

/*
 * Derives two values from other providers: the frame's short view of the current parish and the
 * path of the stored logo. Both use watch, so they follow changes of their source, and a missing
 * configuration gives nullopt rather than an empty record.
 */
#include "core/parish/current_parish_provider.h"

#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/stored_logo_provider.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::optional<CurrentParishInfo>> currentParishProvider(
    "currentParishProvider", [](const Ref &ref) -> std::optional<CurrentParishInfo> {
      const auto c = ref.watch(currentParishNotifierProvider);
      if (!c) return std::nullopt;
      return CurrentParishInfo{c->id(), c->name(), c->shortName(), c->logoPath()};
    });

const platform::state::Provider<std::optional<QString>> storedLogoPathProvider(
    "storedLogoPathProvider", [](const Ref &ref) { return ref.watch(logoNotifierProvider).logoPath; });

}  // namespace sarvel

/*
 * Builds the message for a saved configuration, a new or removed logo, or a new or removed
 * signature, and hands it to the broadcast hook that a feature has registered. The image functions
 * pass their texts and action names to announcerImageChange, which decides between update and
 * removal and whether the path goes along; announcerSend is the one way out for all three. Nothing
 * is returned, so a caller does not learn whether a message went out.
 */
#include "core/parish/parish_change_announcer.h"

#include "core/composition/feature_registry.h"
#include "core/parish/parish_asset_service.h"
#include "platform/state/provider_container.h"

namespace sarvel {

namespace {

// Does nothing for a null container, an expired lifetime or an empty hook, so callers need not
// check whether the synchronisation is there.
void announcerSend(platform::state::ProviderContainer *container, ParishChangeBroadcast change) {
  if (!container || container->lifetime().expired()) return;
  // The synchronisation owns the parish's broadcast channel.
  if (const auto &broadcast = appFeatures().hooks().broadcastParishChange) broadcast(*container, change);
}

// Other devices can follow only a stored object; a copy kept on this device
// (the upload failed) is announced without its path.
ParishChangeBroadcast announcerImageChange(QString title, QString message, const char *update, const char *remove,
                                           const char *key, const std::optional<QString> &path) {
  ParishChangeBroadcast change{std::move(title), std::move(message), QString(), QString(), QString()};
  if (!path || path->isEmpty()) {
    change.action = QLatin1String(remove);
    return change;
  }
  change.action = QLatin1String(update);
  // A storage path such as "logos/a.png" is sent under the given key. For a local file or inline
  // data the action still says update, but pathKey and path stay empty.
  if (ParishAssetService::classify(*path) == ParishAssetService::ReferenceKind::storagePath) {
    change.pathKey = QLatin1String(key);
    change.path = *path;
  }
  return change;
}

}  // namespace

void announceParishConfigurationSaved(platform::state::ProviderContainer *container) {
  announcerSend(container, ParishChangeBroadcast{QStringLiteral("Konfiguracja Parafii"),
                                                 QStringLiteral("Zaktualizowano dane parafii"), QString(), QString(),
                                                 QString()});
}

void announceParishLogoChange(platform::state::ProviderContainer *container, const std::optional<QString> &path) {
  // The same test as in announcerImageChange, where an empty path also counts as removed; the two
  // must agree, or the text would contradict the action.
  const bool removed = !path || path->isEmpty();
  announcerSend(container, announcerImageChange(QStringLiteral("Logo Parafii"),
                                                removed ? QStringLiteral("Usunięto logo parafii")
                                                        : QStringLiteral("Zaktualizowano logo parafii"),
                                                "update_logo", "remove_logo", "logo_path", path));
}

void announceParishSignatureChange(platform::state::ProviderContainer *container, const std::optional<QString> &path) {
  const bool removed = !path || path->isEmpty();
  announcerSend(container, announcerImageChange(QStringLiteral("Podpis Parafii"),
                                                removed ? QStringLiteral("Usunięto podpis cyfrowy")
                                                        : QStringLiteral("Zaktualizowano podpis proboszcza"),
                                                "update_signature", "remove_signature", "signature_path", path));
}

}  // namespace sarvel

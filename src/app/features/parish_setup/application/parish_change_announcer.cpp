/*
 * Tells the parish's other devices that its record, logo or signature has changed. Each public
 * function picks a Polish title and message, the two for images add a small JSON object naming the
 * action, and all of them hand over to one send helper. Sending is best effort: with no broadcast
 * service already running nothing is sent, and callers get no result to act on.
 */
#include "features/parish_setup/application/parish_change_announcer.h"

#include "core/services/parish/parish_asset_service.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/realtime_providers.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

const QString kAnnouncerTable = QStringLiteral("parish_configurations");

void announcerSend(platform::state::ProviderContainer *container, const QString &title, const QString &message,
                   const std::optional<Json> &extra) {
  // Only the channel the shell opened; reading the provider here would start one.
  if (!container || container->lifetime().expired() || !container->exists(crossDeviceSyncBroadcastServiceProvider))
    return;
  // A standard exception is printed and anything else is dropped, so a failed announcement does
  // not reach the caller whose change it reports.
  try {
    if (auto service = container->read(crossDeviceSyncBroadcastServiceProvider))
      service->broadcastChange(kAnnouncerTable, 1, message, title, extra);
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[CrossDeviceBroadcast] Błąd wysyłania rozgłoszenia: ") +
                                QString::fromUtf8(e.what()));
  } catch (...) {
  }
}

// Other devices can follow only a stored object; a copy kept on this device
// (the upload failed) is announced without its path.
Json announcerImageExtra(const char *update, const char *remove, const char *key, const std::optional<QString> &path) {
  // No path and an empty path both count as removal; for a logo the whole result is
  // {"action":"remove_logo"}.
  if (!path || path->isEmpty()) return Json{{"action", remove}};
  // With a reference classified as storagePath the object also gets the path under the given key,
  // for example "logo_path"; with any other kind it holds the action alone.
  Json extra{{"action", update}};
  if (ParishAssetService::classify(*path) == ParishAssetService::ReferenceKind::storagePath)
    extra[key] = path->toStdString();
  return extra;
}

}  // namespace

void announceParishConfigurationSaved(platform::state::ProviderContainer *container) {
  announcerSend(container, QStringLiteral("Konfiguracja Parafii"), QStringLiteral("Zaktualizowano dane parafii"),
                std::nullopt);
}

void announceParishLogoChange(platform::state::ProviderContainer *container, const std::optional<QString> &path) {
  // This is the same test announcerImageExtra makes, so the message people read and the action in
  // the extra data agree. Change both together.
  const bool removed = !path || path->isEmpty();
  announcerSend(container, QStringLiteral("Logo Parafii"),
                removed ? QStringLiteral("Usunięto logo parafii") : QStringLiteral("Zaktualizowano logo parafii"),
                announcerImageExtra("update_logo", "remove_logo", "logo_path", path));
}

void announceParishSignatureChange(platform::state::ProviderContainer *container, const std::optional<QString> &path) {
  const bool removed = !path || path->isEmpty();
  announcerSend(container, QStringLiteral("Podpis Parafii"),
                removed ? QStringLiteral("Usunięto podpis cyfrowy") : QStringLiteral("Zaktualizowano podpis proboszcza"),
                announcerImageExtra("update_signature", "remove_signature", "signature_path", path));
}

}  // namespace sarvel

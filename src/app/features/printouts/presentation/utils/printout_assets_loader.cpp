/*
 * Fetches and decodes a document's logo and signature, keeping decoded images for the next
 * document. A request goes from the decoded cache to the asset service's cached bytes and only
 * then to its asynchronous lookup; failures end as a null image. The caches are function statics
 * without a lock, so they are to be used from one thread.
 */
#include "features/printouts/presentation/utils/printout_assets_loader.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <exception>

#include "core/parish/parish_asset_service.h"

namespace sarvel {

namespace {

// Decoded images by reference, as given. A logo replaced under the same
// reference is dropped through the asset service's invalidation hook.
QHash<QString, QImage> &printoutImageCache() {
  static QHash<QString, QImage> cache;
  return cache;
}

std::optional<QImage> &printoutDefaultLogoCache() {
  // Empty means not loaded yet; defaultLogo fills it only with an image that decoded.
  static std::optional<QImage> logo;
  return logo;
}

// A logo or signature changed in the settings or on another device reaches
// the next document: the asset service tells us what it dropped.
void printoutEnsureInvalidationHook() {
  // The hook is global to the asset service, so it is set once, by whichever load comes first.
  static bool installed = false;
  if (installed) return;
  installed = true;
  ParishAssetService::setInvalidationHook([](const std::optional<QString> &reference) {
    if (reference) PrintoutAssetsLoader::invalidate(*reference);
    else PrintoutAssetsLoader::clearCache();
  });
}

}  // namespace

QImage PrintoutAssetsLoader::decode(const QByteArray &bytes) {
  // Exactly 8388608 bytes still pass; one more gives a null image.
  if (bytes.isEmpty() || bytes.size() > kMaxImageBytes) return {};
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // This setting is static in Qt: it holds for every QImageReader in the process. A larger image
  // makes read() return null.
  reader.setAllocationLimit(kAllocationLimitMb);
  QImage image = reader.read();
  return image;
}

QImage PrintoutAssetsLoader::defaultLogo() {
  auto &slot = printoutDefaultLogoCache();
  if (slot) return *slot;
  QFile file(QStringLiteral(":/images/sarvel.png"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImage image = decode(file.readAll());
  if (!image.isNull()) slot = image;
  return image;
}

void PrintoutAssetsLoader::invalidate(const QString &reference) {
  if (reference.isEmpty()) return;
  printoutImageCache().remove(reference);
}

void PrintoutAssetsLoader::clearCache() {
  printoutImageCache().clear();
  printoutDefaultLogoCache().reset();
}

// The reference is taken by value because the coroutine still needs it after co_await, when a
// caller's string may be gone.
QCoro::Task<QImage> PrintoutAssetsLoader::loadImage(QString reference) {
  printoutEnsureInvalidationHook();
  if (reference.trimmed().isEmpty()) co_return QImage();
  if (const auto hit = printoutImageCache().constFind(reference); hit != printoutImageCache().constEnd())
    co_return QImage(*hit);
  std::optional<QByteArray> bytes;
  // An image that cannot be had is absent; it never stops the document.
  try {
    bytes = ParishAssetService::getCachedBytes(reference);
    // The lookup is awaited only when the cached bytes are missing or empty.
    if (!bytes || bytes->isEmpty()) {
      auto resolving = ParishAssetService::resolveAssetBytes(reference);
      bytes = co_await resolving;
    }
  } catch (const std::exception &e) {
    qWarning().noquote() << "[PrintoutAssets] image not loaded:" << e.what();
    bytes.reset();
  }
  if (!bytes || bytes->isEmpty()) co_return QImage();
  QImage image = decode(*bytes);
  // Only a decoded image is kept, so a failed one is tried again for the next document.
  if (!image.isNull()) printoutImageCache().insert(reference, image);
  co_return image;
}

QCoro::Task<PrintoutAssets> PrintoutAssetsLoader::load(std::optional<QString> logoPath,
                                                       std::optional<QString> signaturePath) {
  printoutEnsureInvalidationHook();
  PrintoutAssets out;
  // An absent path becomes an empty string, which loadImage answers with a null image.
  auto logo = loadImage(logoPath.value_or(QString()));
  out.logo = co_await logo;
  out.watermark = out.logo.isNull() ? defaultLogo() : out.logo;
  auto signature = loadImage(signaturePath.value_or(QString()));
  out.signature = co_await signature;
  co_return out;
}

}  // namespace sarvel

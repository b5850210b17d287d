#include "features/printouts/presentation/utils/printout_assets_loader.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <exception>

#include "core/services/parish/parish_asset_service.h"

namespace sarvel {

namespace {

// Decoded images by reference, and the bytes each was decoded from, so that
// a logo replaced under the same reference is decoded again.
struct PrintoutDecoded {
  QByteArray digest;
  QImage image;
};

QHash<QString, PrintoutDecoded> &printoutImageCache() {
  static QHash<QString, PrintoutDecoded> cache;
  return cache;
}

std::optional<QImage> &printoutDefaultLogoCache() {
  static std::optional<QImage> logo;
  return logo;
}

}  // namespace

QImage PrintoutAssetsLoader::decode(const QByteArray &bytes) {
  if (bytes.isEmpty() || bytes.size() > kMaxImageBytes) return {};
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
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

QCoro::Task<QImage> PrintoutAssetsLoader::loadImage(QString reference) {
  if (reference.trimmed().isEmpty()) co_return QImage();
  std::optional<QByteArray> bytes;
  // An image that cannot be had is absent; it never stops the document.
  try {
    bytes = ParishAssetService::getCachedBytes(reference);
    if (!bytes || bytes->isEmpty()) {
      auto resolving = ParishAssetService::resolveAssetBytes(reference);
      bytes = co_await resolving;
    }
  } catch (const std::exception &e) {
    qWarning().noquote() << "[PrintoutAssets] image not loaded:" << e.what();
    bytes.reset();
  }
  if (!bytes || bytes->isEmpty()) co_return QImage();
  const QByteArray digest = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1);
  auto &cache = printoutImageCache();
  const auto hit = cache.constFind(reference);
  if (hit != cache.constEnd() && hit->digest == digest) co_return QImage(hit->image);
  QImage image = decode(*bytes);
  if (!image.isNull()) cache.insert(reference, PrintoutDecoded{digest, image});
  co_return image;
}

QCoro::Task<PrintoutAssets> PrintoutAssetsLoader::load(std::optional<QString> logoPath,
                                                       std::optional<QString> signaturePath) {
  PrintoutAssets out;
  auto logo = loadImage(logoPath.value_or(QString()));
  out.logo = co_await logo;
  out.watermark = out.logo.isNull() ? defaultLogo() : out.logo;
  auto signature = loadImage(signaturePath.value_or(QString()));
  out.signature = co_await signature;
  co_return out;
}

}  // namespace sarvel

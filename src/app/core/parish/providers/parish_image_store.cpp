/*
 * Takes a parish logo or signature from a picked file to a reference in the configuration, and
 * handles its reading, removal and later synchronisation. storeParishImage() makes sure a
 * configuration exists, writes a cached copy, tries the upload and saves whichever reference came
 * out of it. syncParishImageWithRemote() later makes up for what is missing: it fetches the bytes
 * behind a storage path, or uploads a file that so far is kept only locally. A failed upload is
 * logged and not passed on, whereas ending up with no reference at all makes storing throw.
 */
#include "core/parish/providers/parish_image_store.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUuid>

#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/parish_asset_service.h"
#include "core/services/security/user_scope_controller.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"
#include "platform/storage/app_folders.h"
#include "platform/system/log.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// A function-local static is created on first use, so a picker can be set whatever the
// initialisation order of other files. An empty function stands for the real dialog.
ParishImagePicker &parishImagePickerSlot() {
  static ParishImagePicker picker;
  return picker;
}

// The name serves both as the cache folder and as the first segment of the bucket path, so
// changing it affects where existing images are looked for in both places.
QString parishImageFolderName(ParishImageKind kind) {
  return kind == ParishImageKind::logo ? QStringLiteral("logos") : QStringLiteral("signatures");
}

// The named configuration the set-up wizard holds, not yet stored perhaps:
// an image picked meanwhile goes into it. Never starts the wizard's load.
std::optional<ParishConfiguration> parishImageConfigurationInProgress(platform::state::ProviderContainer *container) {
  // Reading a provider that does not exist yet would build it, and that build loads data; hence
  // the test before the read.
  if (!container->exists(parishSetupNotifierProvider)) return std::nullopt;
  std::optional<ParishSetupState> setup;
  try {
    setup = container->read(parishSetupNotifierProvider).valueOrNull();
  } catch (...) {
    return std::nullopt;
  }
  if (!setup || !setup->parishConfiguration || isPlaceholderParishName(setup->parishConfiguration->name()))
    return std::nullopt;
  return setup->parishConfiguration;
}

}  // namespace

void setParishImagePicker(ParishImagePicker picker) { parishImagePickerSlot() = std::move(picker); }

std::optional<QString> pickParishImageFile(ParishImageKind kind) {
  // A picker that was set answers alone: when it returns none, the dialog does not open after it.
  if (parishImagePickerSlot()) return parishImagePickerSlot()(kind);
  const QString title = kind == ParishImageKind::logo ? QCoreApplication::translate("ParishImageStore", "Wybierz logo") : QCoreApplication::translate("ParishImageStore", "Wybierz podpis");
  // The call returns only when the dialog is closed and runs its own event loop meanwhile, so
  // timers and other callbacks can run before the next line.
  const QString file = QFileDialog::getOpenFileName(nullptr, title, QString(),
                                                    QCoreApplication::translate("ParishImageStore", "Obrazy (*.png *.jpg *.jpeg *.webp *.svg)"));
  if (file.isEmpty()) return std::nullopt;
  return file;
}

// Only the last suffix counts, in any letter case: "crest.v2.JPG" gives image/jpeg, and
// "notes.pdf" gives application/pdf.
QString parishImageMimeOf(const QString &fileName) {
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
  if (ext == QLatin1String("webp")) return QStringLiteral("image/webp");
  if (ext == QLatin1String("svg")) return QStringLiteral("image/svg+xml");
  if (ext.isEmpty() || ext == QLatin1String("png")) return QStringLiteral("image/png");
  return QStringLiteral("application/") + ext;
}

QCoro::Task<QString> storeParishImage(platform::state::ProviderContainer *container, ParishImageKind kind,
                                      PickedParishImage image) {
  // The image is a by-value parameter and so lives in the coroutine across its suspensions. The
  // container is a raw pointer, which the caller has to keep valid until the task ends.
  auto local = container->read(parishConfigurationLocalDataSourceProvider);
  // Taken once, before the first suspension, so that creating the configuration and saving the
  // path below work from the same snapshot.
  const auto inProgress = parishImageConfigurationInProgress(container);
  auto ensuring = local->ensureConfigExists(inProgress);
  const ParishConfiguration config = co_await ensuring;

  const QString folderName = parishImageFolderName(kind);
  const QString ext = QFileInfo(image.fileName).suffix().toLower();
  // A new UUID keeps two images with the same file name apart. Only the extension survives, in
  // lower case: "Crest.PNG" becomes a UUID followed by ".png".
  const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + (ext.isEmpty() ? QString() : u'.' + ext);
  const QString folder = ParishAssetService::cacheFolder(folderName, UserScopeController::instance().databaseScope());
  QString reference;
  if (platform::storage::AppFolders::ensurePrivateFolder(folder)) {
    QFile out(folder + u'/' + name);
    // A file that cannot be opened or is written only in part leaves the reference empty. That is
    // no failure yet, since the upload may still supply one.
    if (out.open(QIODevice::WriteOnly) && out.write(image.bytes) == image.bytes.size()) reference = out.fileName();
  }

  // Storage paths are what other devices can follow.
  const QString objectPath = folderName + u'/' + config.id() + u'/' + name;
  std::exception_ptr uploadFailure;
  try {
    auto client = currentSupabaseClient();
    // Without a client or a signed-in user the upload is skipped without an error, and the cached
    // file remains the reference.
    if (client && client->auth().currentUser()) {
      platform::backend::UploadOptions options;
      options.contentType = parishImageMimeOf(image.fileName);
      options.upsert = true;
      auto uploading = client->storage().from(ParishAssetService::kBucket).upload(objectPath, image.bytes, options);
      co_await uploading;
      // Set only once the awaited upload has returned; if it throws, the path of the cached file
      // stays in place.
      reference = objectPath;
    }
  } catch (...) {
    uploadFailure = std::current_exception();
  }
  if (uploadFailure)
    platform::system::printLine(QStringLiteral("[ParishImage] upload failed, kept on this device: ") +
                                describeError(uploadFailure));
  // Empty here means that there is neither a cached copy nor an uploaded one. The throw comes
  // before the saving step, so the reference stored earlier is kept.
  if (reference.isEmpty()) throw std::runtime_error("Nie udało się zapisać pliku");
  // An upload may replace the image under the same path.
  ParishAssetService::invalidateCache(reference);
  // Has to follow the invalidation, which would otherwise discard the bytes just put in.
  ParishAssetService::setMemoryCache(reference, image.bytes);

  if (kind == ParishImageKind::logo) {
    auto saving = local->saveLogoPath(reference, inProgress);
    co_await saving;
  } else {
    auto saving = local->saveSignaturePath(reference, inProgress);
    co_await saving;
  }
  co_return reference;
}

QCoro::Task<> removeParishImage(platform::state::ProviderContainer *container, ParishImageKind kind,
                                std::optional<QString> current) {
  auto local = container->read(parishConfigurationLocalDataSourceProvider);
  if (current && ParishAssetService::classify(*current) == ParishAssetService::ReferenceKind::localFile) {
    // Only our own cached copies are deleted, never another file.
    const QString folder = ParishAssetService::cacheFolder(parishImageFolderName(kind),
                                                           UserScopeController::instance().databaseScope());
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(*current).canonicalFilePath();
    // Canonical paths resolve ".." and symbolic links, so the file is judged by where it really
    // lies. The added slash keeps a sibling folder such as "logos-old" from passing as "logos". A
    // folder that does not exist gives an empty root, which without the first test would become
    // the prefix "/" and match every absolute path.
    if (!root.isEmpty() && file.startsWith(root + u'/')) QFile::remove(file);
  }
  if (current) ParishAssetService::invalidateCache(*current);
  const auto inProgress = parishImageConfigurationInProgress(container);
  if (kind == ParishImageKind::logo) {
    auto removing = local->removeLogo(inProgress);
    co_await removing;
  } else {
    auto removing = local->removeSignature(inProgress);
    co_await removing;
  }
}

QCoro::Task<std::optional<QString>> readParishImage(platform::state::ProviderContainer *container,
                                                    ParishImageKind kind) {
  auto local = container->read(parishConfigurationLocalDataSourceProvider);
  if (kind == ParishImageKind::logo) {
    auto reading = local->getLogoPath();
    co_return co_await reading;
  }
  auto reading = local->getSignaturePath();
  co_return co_await reading;
}

namespace {

// Counted in characters: a reference of exactly 500 still goes on to be classified, one of 501 is
// taken for an inline image.
constexpr int kInlineImageMinLength = 500;

// Uploads a picked image that never reached the bucket; the storage path
// replaces the local one. A failed upload leaves the reference as it was.
QCoro::Task<> uploadKeptImage(platform::state::ProviderContainer *container, ParishImageKind kind,
                              ParishConfiguration config, QString file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) co_return;
  const QByteArray bytes = in.readAll();
  // An empty file is not uploaded, because with upsert it could replace an existing object with
  // nothing.
  if (bytes.isEmpty()) co_return;
  auto client = currentSupabaseClient();
  if (!client || !client->auth().currentUser()) co_return;
  // Keeps the name of the cached file, so a copy made by storeParishImage() lands on the path its
  // first upload would have used, and a repeated run overwrites it instead of adding another.
  const QString objectPath = parishImageFolderName(kind) + u'/' + config.id() + u'/' + QFileInfo(file).fileName();
  platform::backend::UploadOptions options;
  options.contentType = parishImageMimeOf(file);
  options.upsert = true;
  auto uploading = client->storage().from(ParishAssetService::kBucket).upload(objectPath, bytes, options);
  co_await uploading;
  ParishAssetService::invalidateCache(objectPath);
  ParishAssetService::setMemoryCache(objectPath, bytes);
  // A throwing upload does not get this far; the exception goes to syncParishImageWithRemote(),
  // which logs it.
  auto local = container->read(parishConfigurationLocalDataSourceProvider);
  if (kind == ParishImageKind::logo) {
    auto saving = local->saveLogoPath(objectPath);
    co_await saving;
  } else {
    auto saving = local->saveSignaturePath(objectPath);
    co_await saving;
  }
}

}  // namespace

QCoro::Task<> syncParishImageWithRemote(platform::state::ProviderContainer *container, ParishImageKind kind,
                                        std::optional<QString> reference) {
  try {
    auto local = container->read(parishConfigurationLocalDataSourceProvider);
    auto reading = local->getParishConfiguration();
    const std::optional<ParishConfiguration> config = co_await reading;
    if (!config) co_return;
    // A reference passed in wins over the stored one. The configuration is needed even then,
    // because its id is part of the bucket path in uploadKeptImage().
    if (!reference) reference = kind == ParishImageKind::logo ? config->logoPath() : config->signaturePath();
    if (!reference) co_return;
    const QString r = reference->trimmed();
    // Inline images travel inside the configuration itself.
    if (r.isEmpty() || r.startsWith(QLatin1String("data:")) || r.size() > kInlineImageMinLength) co_return;
    // Only storage paths and files of the application's own folders: the
    // reference is a synchronised value another device may have written.
    switch (ParishAssetService::classify(r)) {
      case ParishAssetService::ReferenceKind::storagePath: {
        // The returned bytes are not used; the call is made for the copy it leaves in the cache.
        auto resolving = ParishAssetService::resolveAssetBytes(r);
        co_await resolving;
        break;
      }
      case ParishAssetService::ReferenceKind::localFile: {
        auto uploading = uploadKeptImage(container, kind, *config, r);
        co_await uploading;
        break;
      }
      default:
        break;
    }
  } catch (...) {
    platform::system::printLine(QStringLiteral("[ParishImage] sync with the back end skipped: ") +
                                describeError(std::current_exception()));
  }
}

QCoro::Task<> syncLogoWithRemote(platform::state::ProviderContainer *container, std::optional<QString> reference) {
  auto syncing = syncParishImageWithRemote(container, ParishImageKind::logo, std::move(reference));
  co_await syncing;
}

QCoro::Task<> syncSignatureWithRemote(platform::state::ProviderContainer *container,
                                      std::optional<QString> reference) {
  auto syncing = syncParishImageWithRemote(container, ParishImageKind::signature, std::move(reference));
  co_await syncing;
}

}  // namespace sarvel

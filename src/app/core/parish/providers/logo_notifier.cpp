/*
 * Keeps the state of the parish's logo and signature for the interface: the stored path, a loading
 * flag and a message. Loading, choosing and removing share one course: mark as loading, await the
 * image store, stop if the notifier is no longer live, then set the result or the error. After a
 * successful save or removal the parish set-up state is updated and the other devices are told.
 * Logos are also checked for format, dimensions and size before they are stored.
 */
#include "core/parish/providers/logo_notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "core/error/exceptions.h"
#include "core/parish/current_parish_provider.h"
#include "core/parish/parish_asset_service.h"
#include "core/parish/parish_change_announcer.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/parish_image_store.h"
#include "core/parish/providers/signature_notifier.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// None means only that the file could not be opened; an empty file yields empty bytes. The name is
// kept without its folder, since the logo check derives the type from it.
std::optional<PickedParishImage> logoReadPicked(const QString &file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return PickedParishImage{QFileInfo(file).fileName(), in.readAll()};
}

}  // namespace

// A refusal shown for a while: it goes after kAutoClearMs unless another
// message replaced it.
struct ParishImageErrors {
  static constexpr qint64 kAutoClearMs = 5000;
  template <typename N>
  static void setWithAutoClear(N &notifier, const QString &message) {
    // Changes a copy of the state, so the path shown so far survives the message.
    auto s = notifier.state();
    s.error = message;
    s.isLoading = false;
    notifier.setState(s);
    notifier.errorTimer_.stop();
    notifier.errorTimer_.startSingleShot(kAutoClearMs, [&notifier, message] {
      // Compares the text before clearing, because other code sets messages without touching this
      // timer. If refusal A appears at 0 ms and a failed load puts B there at 2000 ms, the
      // callback at 5000 ms finds B and leaves it.
      if (notifier.state().error == std::optional<QString>(message)) notifier.clearError();
    });
  }
  template <typename N>
  static void clear(N &notifier) {
    notifier.errorTimer_.stop();
    // Leaves without setState when there is no message, so listeners are not notified for nothing.
    if (!notifier.state().error) return;
    auto s = notifier.state();
    s.error.reset();
    notifier.setState(s);
  }
};

void LogoNotifier::clearError() { ParishImageErrors::clear(*this); }
void SignatureNotifier::clearError() { ParishImageErrors::clear(*this); }

LogoState LogoNotifier::build() {
  // The container and its lifetime are taken here because the coroutines below need them outside
  // of build.
  container_ = &ref().container();
  alive_ = container_->lifetime();
  LogoState s;
  // A path of spaces only counts as no logo, but an accepted path is kept untrimmed, as stored.
  // The returned state starts without a message or loading mark.
  if (const auto parish = ref().watch(currentParishProvider); parish && parish->logoPath &&
                                                              !parish->logoPath->trimmed().isEmpty())
    s.logoPath = parish->logoPath;
  return s;
}

QCoro::Task<std::optional<QString>> LogoNotifier::signedUrlForLogoPath(QString path) {
  return signedLogoUrl(std::move(path));
}

// Returns the refusal to show, or none when the file is acceptable. The type follows from the file
// name; raster images must then also decode. The order decides which message appears: an image
// that is too large in both pixels and bytes is reported for its pixels.
std::optional<QString> LogoNotifier::checkLogoFile(const QString &fileName, const QByteArray &bytes) {
  const QString mime = parishImageMimeOf(fileName);
  static const QStringList allowed{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/webp"), QStringLiteral("image/svg+xml")};
  if (!allowed.contains(mime))
    return QCoreApplication::translate("LogoNotifier", "Nieobsługiwany format logo: %1. Dozwolone: PNG/JPEG/WebP/SVG.").arg(mime);
  // QImage is not asked to decode an SVG, so neither the pixel limit nor the readability check
  // applies to it, only the byte limit.
  if (mime != QLatin1String("image/svg+xml")) {
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) return QCoreApplication::translate("LogoNotifier", "Nie udało się zweryfikować logo: nie można odczytać obrazu.");
    // Exactly kMaxPixels on a side still passes, and one over on either side is enough to refuse.
    if (image.width() > kMaxPixels || image.height() > kMaxPixels)
      return QCoreApplication::translate("LogoNotifier", "Logo jest zbyt duże (%1×%2). Maksymalnie 800×800 px.")
        .arg(image.width())
        .arg(image.height());
  }
  if (bytes.size() > kMaxBytes) return QCoreApplication::translate("LogoNotifier", "Plik logo przekracza 2MB. Zmniejsz rozmiar i spróbuj ponownie.");
  return std::nullopt;
}

QCoro::Task<> LogoNotifier::loadLogo() {
  // Holds the notifier alive until the coroutine ends, even if its provider drops it during the
  // wait.
  auto self = shared_from_this();
  auto *container = container_;
  // Members not named here return to their defaults, so an earlier message disappears while the
  // path stays visible during loading.
  setState({.logoPath = state().logoPath, .isLoading = true});
  std::exception_ptr failure;
  std::optional<QString> path;
  try {
    auto reading = readParishImage(container, ParishImageKind::logo);
    path = co_await reading;
  } catch (...) {
    // The exception is only kept here, so that success and failure both pass the live() check
    // before the state is touched.
    failure = std::current_exception();
  }
  // The container may have gone during the wait; neither the state nor the container may be used
  // after that.
  if (!live()) co_return;
  // A failure keeps the path known before. A successful read replaces it even with none, which
  // clears a logo that no longer exists.
  if (failure)
    setState({.logoPath = state().logoPath, .isLoading = false, .error = describeError(failure)});
  else
    setState({.logoPath = path, .isLoading = false});
}

QCoro::Task<> LogoNotifier::pickAndSaveLogo() {
  auto self = shared_from_this();
  auto *container = container_;
  const auto file = pickParishImageFile(ParishImageKind::logo);
  // A cancelled choice leaves the message of the previous one.
  if (!file) co_return;
  clearError();
  // Reading and checking happen before the loading mark is set, so a refused file never shows as
  // loading.
  const auto picked = logoReadPicked(*file);
  if (!picked) {
    ParishImageErrors::setWithAutoClear(*this, QCoreApplication::translate("LogoNotifier", "Nie udało się zweryfikować logo: %1")
                                                   .arg(QCoreApplication::translate("LogoNotifier", "nie można odczytać pliku.")));
    co_return;
  }
  if (const auto refusal = checkLogoFile(picked->fileName, picked->bytes)) {
    ParishImageErrors::setWithAutoClear(*this, *refusal);
    co_return;
  }
  setState({.logoPath = state().logoPath, .isLoading = true});
  std::exception_ptr failure;
  QString stored;
  try {
    auto storing = storeParishImage(container, ParishImageKind::logo, *picked);
    stored = co_await storing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!live()) co_return;
  if (failure) {
    // Set without the timer: unlike a refusal, a failed save stays visible until a later action
    // replaces or clears it.
    setState({.logoPath = state().logoPath,
              .error = QCoreApplication::translate("LogoNotifier", "Nie udało się zapisać logo: %1").arg(describeError(failure))});
    co_return;
  }
  // Reached only once the image is stored. This notifier comes first, then the set-up state, and
  // the other devices last, so nobody is told of a logo that was not saved.
  setState({.logoPath = stored});
  container->notifier(parishSetupNotifierProvider).updateLogoPath(stored);
  announceParishLogoChange(container, stored);
}

QCoro::Task<> LogoNotifier::removeLogo() {
  auto self = shared_from_this();
  auto *container = container_;
  clearError();
  // Remembered before the state changes: the store needs it to know what to remove, and a failure
  // puts it back.
  const auto current = state().logoPath;
  setState({.logoPath = current, .isLoading = true});
  std::exception_ptr failure;
  try {
    auto removing = removeParishImage(container, ParishImageKind::logo, current);
    co_await removing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!live()) co_return;
  if (failure) {
    setState({.logoPath = current, .error = QCoreApplication::translate("LogoNotifier", "Nie udało się usunąć logo: %1").arg(describeError(failure))});
    co_return;
  }
  // Empty braces reset the whole state: no path, no message, no loading mark.
  setState({});
  container->notifier(parishSetupNotifierProvider).updateLogoPath(std::nullopt);
  announceParishLogoChange(container, std::nullopt);
}

const platform::state::NotifierProvider<LogoNotifier> logoNotifierProvider("logoNotifierProvider");

// ---- signature ------------------------------------------------------------

SignatureState SignatureNotifier::build() {
  container_ = &ref().container();
  alive_ = container_->lifetime();
  SignatureState s;
  // The signature comes from the parish configuration, whereas the logo comes from the current
  // parish, so the two notifiers follow different providers.
  if (const auto parish = ref().watch(parishConfigurationProvider); parish && parish->signaturePath() &&
                                                                    !parish->signaturePath()->trimmed().isEmpty())
    s.signaturePath = parish->signaturePath();
  return s;
}

// Follows the same steps as loadLogo, including the kept path on failure.
QCoro::Task<> SignatureNotifier::loadSignature() {
  auto self = shared_from_this();
  auto *container = container_;
  setState({.signaturePath = state().signaturePath, .isLoading = true});
  std::exception_ptr failure;
  std::optional<QString> path;
  try {
    auto reading = readParishImage(container, ParishImageKind::signature);
    path = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!live()) co_return;
  if (failure)
    setState({.signaturePath = state().signaturePath, .isLoading = false, .error = describeError(failure)});
  else
    setState({.signaturePath = path, .isLoading = false});
}

QCoro::Task<> SignatureNotifier::pickAndSaveSignature() {
  auto self = shared_from_this();
  auto *container = container_;
  // Clears before the choice, so here a cancelled choice also removes the earlier message, unlike
  // with the logo.
  clearError();
  const auto file = pickParishImageFile(ParishImageKind::signature);
  if (!file) co_return;
  const auto picked = logoReadPicked(*file);
  if (!picked) {
    // The signature's texts are looked up in the "LogoNotifier" context too. Translations belong
    // to a context, so changing it here alone would leave the untranslated text.
    ParishImageErrors::setWithAutoClear(*this, QCoreApplication::translate("LogoNotifier", "Nie udało się zapisać podpisu: %1")
                                                   .arg(QCoreApplication::translate("LogoNotifier", "nie można odczytać pliku.")));
    co_return;
  }
  setState({.signaturePath = state().signaturePath, .isLoading = true});
  std::exception_ptr failure;
  QString stored;
  try {
    auto storing = storeParishImage(container, ParishImageKind::signature, *picked);
    stored = co_await storing;
  } catch (...) {
    failure = std::current_exception();
  }
  // Checked before the container pointer is used again; a signature stored by then stays stored,
  // but is neither shown nor announced from here.
  if (!live()) co_return;
  if (failure) {
    setState({.signaturePath = state().signaturePath,
              .error = QCoreApplication::translate("LogoNotifier", "Nie udało się zapisać podpisu: %1").arg(describeError(failure))});
    co_return;
  }
  // The path may name a copy kept on this device; the announcement then goes out without it.
  setState({.signaturePath = stored});
  container->notifier(parishSetupNotifierProvider).updateSignaturePath(stored);
  announceParishSignatureChange(container, stored);
}

QCoro::Task<> SignatureNotifier::removeSignature() {
  auto self = shared_from_this();
  auto *container = container_;
  clearError();
  const auto current = state().signaturePath;
  setState({.signaturePath = current, .isLoading = true});
  std::exception_ptr failure;
  try {
    auto removing = removeParishImage(container, ParishImageKind::signature, current);
    co_await removing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!live()) co_return;
  if (failure) {
    // The image store reported a failure, so the old path returns and neither the set-up state nor
    // the other devices hear of a removal.
    setState({.signaturePath = current,
              .error = QCoreApplication::translate("LogoNotifier", "Nie udało się usunąć podpisu: %1").arg(describeError(failure))});
    co_return;
  }
  setState({});
  container->notifier(parishSetupNotifierProvider).updateSignaturePath(std::nullopt);
  announceParishSignatureChange(container, std::nullopt);
}

const platform::state::NotifierProvider<SignatureNotifier> signatureNotifierProvider("signatureNotifierProvider");

}  // namespace sarvel

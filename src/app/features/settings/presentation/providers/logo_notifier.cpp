/*
 * Keeps the parish's logo and signature references as provider state and carries out their
 * loading, picking, saving and removal. Both notifiers take the same path: build() seeds the state
 * from a parish provider, an action marks it as loading, awaits the image store, then writes
 * either the result or an error text. After a successful save or removal the new reference also
 * goes to the parish setup notifier and is announced. Picked logos pass checkLogoFile first. Since
 * an await can outlast the provider container, live() is asked after it, before state or container
 * is touched.
 */
#include "features/settings/presentation/providers/logo_notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "core/error/exceptions.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/parish/parish_asset_service.h"
#include "features/parish_setup/application/parish_change_announcer.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/settings/presentation/providers/parish_image_store.h"
#include "features/settings/presentation/providers/signature_notifier.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

// Reads the whole file into memory. nullopt means it could not be opened; an empty file comes back
// as an image without bytes. Only the last part of the path is kept as the name, so
// "/tmp/logo.png" gives "logo.png", whose ending checkLogoFile later judges.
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
  // A template because the two notifiers have different state types; it relies on their error and
  // isLoading fields and on errorTimer_. The path in the state is left as it was, so a refused
  // file does not hide the image in use.
  template <typename N>
  static void setWithAutoClear(N &notifier, const QString &message) {
    auto s = notifier.state();
    s.error = message;
    s.isLoading = false;
    notifier.setState(s);
    // Stopping first gives a new refusal its full time: with one shown at 0 s and another at 3 s,
    // the second stays until 8 s.
    notifier.errorTimer_.stop();
    notifier.errorTimer_.startSingleShot(kAutoClearMs, [&notifier, message] {
      // The text is compared because an error can also be set by a plain setState, which leaves
      // the timer running; such a later message must stay.
      if (notifier.state().error == std::optional<QString>(message)) notifier.clearError();
    });
  }
  template <typename N>
  static void clear(N &notifier) {
    notifier.errorTimer_.stop();
    // Without an error there is nothing to change, so the state is not written again.
    if (!notifier.state().error) return;
    auto s = notifier.state();
    s.error.reset();
    notifier.setState(s);
  }
};

void LogoNotifier::clearError() { ParishImageErrors::clear(*this); }
void SignatureNotifier::clearError() { ParishImageErrors::clear(*this); }

// Starts from a fresh state at each run, so an earlier loading mark or error is dropped. Trimming
// only decides that a path of blanks counts as no logo; the path itself is taken over untrimmed.
LogoState LogoNotifier::build() {
  container_ = &ref().container();
  alive_ = container_->lifetime();
  LogoState s;
  if (const auto parish = ref().watch(currentParishProvider); parish && parish->logoPath &&
                                                              !parish->logoPath->trimmed().isEmpty())
    s.logoPath = parish->logoPath;
  return s;
}

QCoro::Task<std::optional<QString>> LogoNotifier::signedUrlForLogoPath(QString path) {
  return signedLogoUrl(std::move(path));
}

// Returns the refusal to show, or nullopt when the logo may be stored. The first test that fails
// decides, so a picture both too large and too heavy is refused for its dimensions.
std::optional<QString> LogoNotifier::checkLogoFile(const QString &fileName, const QByteArray &bytes) {
  // The type comes from the file name, not from the bytes; for the raster formats the decoding
  // below then shows whether the bytes hold a picture.
  const QString mime = parishImageMimeOf(fileName);
  static const QStringList allowed{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/webp"), QStringLiteral("image/svg+xml")};
  if (!allowed.contains(mime))
    return tr4("Nieobsługiwany format logo: %1. Dozwolone: PNG/JPEG/WebP/SVG.", "Unsupported logo format: %1. Allowed: PNG/JPEG/WebP/SVG.", "Format de logo non pris en charge : %1. Autorisés : PNG/JPEG/WebP/SVG.", "Formato del logo non supportato: %1. Consentiti: PNG/JPEG/WebP/SVG.").arg(mime);
  // An SVG is not decoded here, so the pixel limit does not apply to it, only the limit on bytes.
  if (mime != QLatin1String("image/svg+xml")) {
    const QImage image = QImage::fromData(bytes);
    // A null image has width and height 0 and would pass the pixel test, so it is refused first.
    // Qt reads JPEG and WebP through image plugins; a missing plugin ends here too.
    if (image.isNull()) return tr4("Nie udało się zweryfikować logo: nie można odczytać obrazu.", "Could not check the logo: the image cannot be read.", "Impossible de vérifier le logo : l'image est illisible.", "Impossibile verificare il logo: l'immagine non è leggibile.");
    // One side beyond the limit is enough: with a limit of 800, a logo of 1200×600 is refused
    // although its height fits.
    if (image.width() > kMaxPixels || image.height() > kMaxPixels)
      return tr4("Logo jest zbyt duże (%1×%2). Maksymalnie 800×800 px.", "The logo is too large (%1×%2). At most 800×800 px.", "Le logo est trop grand (%1×%2). Maximum 800×800 px.", "Il logo è troppo grande (%1×%2). Massimo 800×800 px.")
        .arg(image.width())
        .arg(image.height());
  }
  if (bytes.size() > kMaxBytes) return tr4("Plik logo przekracza 2MB. Zmniejsz rozmiar i spróbuj ponownie.", "The logo file exceeds 2MB. Reduce its size and try again.", "Le fichier du logo dépasse 2 Mo. Réduisez sa taille et réessayez.", "Il file del logo supera 2MB. Riduci le dimensioni e riprova.");
  return std::nullopt;
}

QCoro::Task<> LogoNotifier::loadLogo() {
  // self holds a share of the notifier in the coroutine frame, so the object survives the
  // suspension even if its provider lets go of it. It does not keep the container alive, hence the
  // live() test below.
  auto self = shared_from_this();
  auto *container = container_;
  // Fields left out of the braces take their defaults: an old error goes, while the known path
  // stays visible during loading.
  setState({.logoPath = state().logoPath, .isLoading = true});
  std::exception_ptr failure;
  std::optional<QString> path;
  try {
    auto reading = readParishImage(container, ParishImageKind::logo);
    path = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!live()) co_return;
  // A failed read keeps the known path; a successful one replaces it, by nullopt as well.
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
  const auto picked = logoReadPicked(*file);
  if (!picked) {
    ParishImageErrors::setWithAutoClear(*this, tr4("Nie udało się zweryfikować logo: ", "Could not check the logo: ", "Impossible de vérifier le logo : ", "Impossibile verificare il logo: ") +
                                                   tr4("nie można odczytać pliku.", "the file cannot be read.", "le fichier est illisible.", "il file non è leggibile."));
    co_return;
  }
  if (const auto refusal = checkLogoFile(picked->fileName, picked->bytes)) {
    ParishImageErrors::setWithAutoClear(*this, *refusal);
    co_return;
  }
  // Set only after the checks, so a refused file does not pass through a loading state.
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
    // isLoading is left out and so returns to false. Unlike the refusals above, this text has no
    // timer: it stays until clearError, a later action or a rebuild replaces it.
    setState({.logoPath = state().logoPath,
              .error = tr4("Nie udało się zapisać logo: ", "Could not save the logo: ", "Impossible d'enregistrer le logo : ", "Impossibile salvare il logo: ") + describeError(failure)});
    co_return;
  }
  // Reached only once the store has accepted the image. Nothing suspends from here on, so the one
  // live() test covers the state, the setup notifier and the announcement.
  setState({.logoPath = stored});
  container->notifier(parishSetupNotifierProvider).updateLogoPath(stored);
  announceParishLogoChange(container, stored);
}

QCoro::Task<> LogoNotifier::removeLogo() {
  auto self = shared_from_this();
  auto *container = container_;
  clearError();
  // Taken before the state changes: the store is given the old reference, and a failure puts it
  // back.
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
    setState({.logoPath = current, .error = tr4("Nie udało się usunąć logo: ", "Could not remove the logo: ", "Impossible de supprimer le logo : ", "Impossibile rimuovere il logo: ") + describeError(failure)});
    co_return;
  }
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
  // The signature follows the parish configuration, not the current parish provider that the logo
  // watches; a blank path again counts as none.
  if (const auto parish = ref().watch(parishConfigurationProvider); parish && parish->signaturePath() &&
                                                                    !parish->signaturePath()->trimmed().isEmpty())
    s.signaturePath = parish->signaturePath();
  return s;
}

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
  // Runs before the file dialog, so here a cancelled choice removes the previous message as well.
  clearError();
  const auto file = pickParishImageFile(ParishImageKind::signature);
  if (!file) co_return;
  const auto picked = logoReadPicked(*file);
  if (!picked) {
    ParishImageErrors::setWithAutoClear(*this, tr4("Nie udało się zapisać podpisu: ", "Could not save the signature: ", "Impossible d'enregistrer la signature : ", "Impossibile salvare la firma: ") +
                                                   tr4("nie można odczytać pliku.", "the file cannot be read.", "le fichier est illisible.", "il file non è leggibile."));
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
  if (!live()) co_return;
  if (failure) {
    setState({.signaturePath = state().signaturePath,
              .error = tr4("Nie udało się zapisać podpisu: ", "Could not save the signature: ", "Impossible d'enregistrer la signature : ", "Impossibile salvare la firma: ") + describeError(failure)});
    co_return;
  }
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
    setState({.signaturePath = current,
              .error = tr4("Nie udało się usunąć podpisu: ", "Could not remove the signature: ", "Impossible de supprimer la signature : ", "Impossibile rimuovere la firma: ") + describeError(failure)});
    co_return;
  }
  // The empty state stands for no signature, no loading and no error; the setup notifier and the
  // announcement get nullopt to match.
  setState({});
  container->notifier(parishSetupNotifierProvider).updateSignaturePath(std::nullopt);
  announceParishSignatureChange(container, std::nullopt);
}

const platform::state::NotifierProvider<SignatureNotifier> signatureNotifierProvider("signatureNotifierProvider");

}  // namespace sarvel

/*
 * Shows a parish logo from a reference that may be inline data, a storage path, an address or a
 * file, with an initial in a circle as the fallback. rebuild chooses the reference and the size,
 * buildImage tries the immediate sources and otherwise starts a coroutine, and showBytes stores
 * the result for paintEvent. Each rebuild raises serial_, and a coroutine drops its result if that
 * number has moved on or the widget is gone.
 */
#include "core/widgets/visuals/parish_logo_widget.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <cmath>
#include <qcoro/qcoronetworkreply.h>

#include "core/widgets/visuals/widget_colors.h"
#include "core/parish/current_parish_provider.h"
#include "core/parish/parish_asset_service.h"
#include "core/parish/parish_asset_url_cache.h"
#include "core/parish/stored_logo_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/binding/widget_watch.h"
#include "platform/state/widget_ref.h"
#include "platform/system/log.h"

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

// Text of spaces alone counts as absent, so the next source gets its turn.
bool blank(const std::optional<QString> &s) { return !s || s->trimmed().isEmpty(); }

bool isStoragePath(const QString &r) {
  return r.startsWith(QLatin1String("logos/")) || r.startsWith(QLatin1String("parish-assets/logos/"));
}

// One manager is created at first use and shared by the logo widgets. It has no parent, so a
// widget's end does not take it away from a running request.
QNetworkAccessManager &network() {
  static auto *nam = new QNetworkAccessManager();
  return *nam;
}

// A counter that ends a wait when it goes out of scope, if the widget lives.
struct PendingScope {
  // The counter is a member of the widget and a coroutine can outlast it, so the pointer is
  // checked before the counter is touched.
  QPointer<QWidget> owner;
  int *counter;
  PendingScope(QWidget *w, int *c) : owner(w), counter(c) { ++*counter; }
  ~PendingScope() {
    if (owner) --*counter;
  }
};

}  // namespace

ParishLogoWidget::ParishLogoWidget(double width, double height, std::optional<QString> parishName,
                                   std::optional<QString> logoReference, bool showPlaceholder, QWidget *parent)
    : QWidget(parent),
      width_(width),
      height_(height),
      parishName_(std::move(parishName)),
      logoReference_(std::move(logoReference)),
      showPlaceholder_(showPlaceholder) {
  setObjectName(QStringLiteral("parishLogo"));
  setAttribute(Qt::WA_TranslucentBackground);
  // The reference has to be in place before the first rebuild, which reads the providers through
  // it.
  ref_ = globalWidgetRef(this, [this] { rebuild(); });
  rebuild();
}

ParishLogoWidget::~ParishLogoWidget() = default;

// The loading and error texts are treated as no name, so they do not supply a letter of their own.
// "święta" gives "Ś".
QString ParishLogoWidget::getInitials(const std::optional<QString> &name) {
  if (!name || name->isEmpty() || *name == QStringLiteral("Ładowanie...") || *name == QStringLiteral("Błąd"))
    return QStringLiteral("P");
  return name->left(1).toUpper();
}

void ParishLogoWidget::rebuild() {
  // Makes results of loads already under way stale: a request begun under 3 is ignored once this
  // is 4.
  ++serial_;
  std::optional<QString> chosen = logoReference_;
  // A reference given to the constructor wins, and the providers are then not read. The stored
  // path is asked for only if the parish has none.
  if (blank(chosen) && ref_) {
    const auto parish = ref_->watch(currentParishProvider);
    chosen = parish ? parish->logoPath : std::nullopt;
    if (blank(chosen)) chosen = ref_->watch(storedLogoPathProvider);
  }
  raster_ = QImage();
  svg_.clear();
  if (blank(chosen)) {
    reference_.clear();
    if (showPlaceholder_) {
      setFixedSize(int(std::ceil(width_)), int(std::ceil(height_)));
      shown_ = Shown::placeholder;
    } else {
      // Without a placeholder the widget shrinks to nothing; a later rebuild that finds a
      // reference restores the size.
      setFixedSize(0, 0);
      shown_ = Shown::empty;
    }
    update();
    return;
  }
  setFixedSize(int(std::ceil(width_)), int(std::ceil(height_)));
  QString r = chosen->trimmed();
  // A long text with no known prefix is taken for bare base64. The PNG label is only nominal,
  // since the image loader detects the raster format from the bytes.
  if (!r.startsWith(QLatin1String("http")) && !isStoragePath(r) && !r.startsWith(QLatin1String("data:")) &&
      r.size() > widget_m::kBase64LogoMinLength)
    r = QStringLiteral("data:image/png;base64,") + r;
  reference_ = r;
  buildImage(r);
}

void ParishLogoWidget::showPlaceholder() {
  shown_ = Shown::placeholder;
  raster_ = QImage();
  svg_.clear();
  update();
}

// Checks the bytes before keeping them, so shown_ becomes svg or raster only with data that can be
// parsed. For SVG the source bytes are kept rather than a bitmap.
void ParishLogoWidget::showBytes(const QByteArray &bytes, bool svg) {
  if (svg) {
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) return showPlaceholder();
    svg_ = bytes;
    shown_ = Shown::svg;
  } else {
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) return showPlaceholder();
    raster_ = image;
    shown_ = Shown::raster;
  }
  update();
}

// The order matters: sources that need no waiting come first and return at once; the rest start
// from a placeholder. The reference itself is the cache key, so it must be the same text for
// storing and looking up.
void ParishLogoWidget::buildImage(const QString &r) {
  const QString lower = r.toLower();
  // 1. Cached bytes.
  if (auto cached = ParishAssetService::getCachedBytes(r); cached && !cached->isEmpty()) {
    showBytes(*cached, lower.contains(QLatin1String(".svg")) || r.startsWith(QLatin1String("data:image/svg+xml")));
    return;
  }
  // 2. An inline picture.
  const int comma = r.indexOf(QLatin1Char(','));
  if (r.startsWith(QLatin1String("data:image")) && comma > 0) {
    const QString header = r.left(comma);
    // The abort option turns a stray character into a failure; by default the decoder would skip
    // it and yield damaged bytes.
    auto decoded = QByteArray::fromBase64Encoding(r.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
      platform::system::printLine(QStringLiteral("Logo decode error (data URI): invalid base64"));
      return showPlaceholder();
    }
    ParishAssetService::setMemoryCache(r, *decoded);
    const bool svg = header.contains(QLatin1String("svg+xml"));
    // This decoding only serves the log; showBytes makes its own check and falls back to the
    // placeholder.
    if (!svg && QImage::fromData(*decoded).isNull())
      platform::system::printLine(QStringLiteral("Logo decode error (data URI): not a picture"));
    showBytes(*decoded, svg);
    return;
  }
  // Shown while a load runs, and left in place if the reference is refused, the file cannot be
  // opened or nothing is resolved.
  showPlaceholder();
  // The value is synchronised: only the forms the application issues are followed.
  const auto kind = ParishAssetService::classify(r);
  if (kind == ParishAssetService::ReferenceKind::refused) {
    platform::system::printLine(QStringLiteral("Logo reference not followed"));
    return;
  }
  // 3. A storage path.
  if (isStoragePath(r) && kind == ParishAssetService::ReferenceKind::storagePath) {
    // The task is not awaited: a QCoro task starts at once and goes on after its handle is
    // dropped. For this reason the coroutines take their strings by value, as r may be gone by the
    // time they resume.
    loadStoragePath(r, serial_);
    return;
  }
  // 4. An address of the back end.
  if (kind == ParishAssetService::ReferenceKind::backendAddress) {
    loadNetwork(r, serial_);
    return;
  }
  // 5. A file of the application's own.
  if (kind == ParishAssetService::ReferenceKind::localFile) {
    QFile f(r);
    if (f.open(QIODevice::ReadOnly)) showBytes(f.readAll(), lower.endsWith(QLatin1String(".svg")));
    return;
  }
  loadResolved(r, serial_, false);
}

// Asks for a signed address and downloads from it, or lets the asset service resolve the path when
// there is none. While the inner load runs, pending_ counts 2, one for each coroutine.
QCoro::Task<> ParishLogoWidget::loadStoragePath(QString reference, quint64 serial) {
  QPointer<ParishLogoWidget> self(this);
  PendingScope pending(this, &pending_);
  std::optional<QString> url;
  try {
    auto signing = signedLogoUrl(reference);
    url = co_await signing;
  } catch (...) {
    // A failed signing is treated like a missing address, which leads to the resolver below.
    url.reset();
  }
  // The widget may have been deleted during the wait, so self is tested before any member is read.
  if (!self || self->serial_ != serial) co_return;
  // Once there is an address, the download's outcome is final: a failure there ends in the
  // placeholder and the resolver is not tried.
  if (url && !url->isEmpty()) {
    auto load = self->loadNetwork(*url, serial);
    co_await load;
    co_return;
  }
  auto resolved = self->loadResolved(reference, serial, reference.toLower().endsWith(QLatin1String(".svg")));
  co_await resolved;
}

QCoro::Task<> ParishLogoWidget::loadNetwork(QString url, quint64 serial) {
  QPointer<ParishLogoWidget> self(this);
  PendingScope pending(this, &pending_);
  QNetworkRequest request{QUrl(url)};
  // In milliseconds: a transfer that stalls for 30 seconds is aborted and arrives below as an
  // error.
  request.setTransferTimeout(30000);
  QNetworkReply *reply = network().get(request);
  co_await reply;
  // Everything needed is copied out and the reply released before the widget is checked, so an
  // early return does not leak the reply.
  const auto error = reply->error();
  const QString errorText = reply->errorString();
  const QByteArray bytes = reply->readAll();
  reply->deleteLater();
  if (!self || self->serial_ != serial) co_return;
  // Only the address decides the kind, not a signed address's query.
  const bool svg = QUrl(url).path().toLower().endsWith(QLatin1String(".svg"));
  if (error != QNetworkReply::NoError) {
    platform::system::printLine(QStringLiteral("Logo load error (network): ") + errorText);
    self->showPlaceholder();
    co_return;
  }
  // Tested here to log the cause; SVG data is left to the check in showBytes.
  if (!svg && QImage::fromData(bytes).isNull()) {
    platform::system::printLine(QStringLiteral("Logo load error (network): not a picture"));
    self->showPlaceholder();
    co_return;
  }
  self->showBytes(bytes, svg);
}

QCoro::Task<> ParishLogoWidget::loadResolved(QString reference, quint64 serial, bool svg) {
  QPointer<ParishLogoWidget> self(this);
  PendingScope pending(this, &pending_);
  std::optional<QByteArray> bytes;
  try {
    auto resolving = ParishAssetService::resolveAssetBytes(reference);
    bytes = co_await resolving;
  } catch (...) {
    bytes.reset();
  }
  if (!self || self->serial_ != serial) co_return;
  // With no bytes nothing is changed, so the placeholder from buildImage stays.
  if (bytes && !bytes->isEmpty()) self->showBytes(*bytes, svg);
}

void ParishLogoWidget::paintPlaceholder(QPainter &p) {
  const ColorScheme &s = currentTheme().scheme;
  // The circle fits the shorter side: 60 x 40 gives a radius of 20 around (30, 20).
  const double radius = std::min(width_, height_) / 2;
  const QPointF centre(width_ / 2, height_ / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(widget_colors::secondaryContainer(s));
  p.drawEllipse(centre, radius, radius);
  // The lower limit of 1 keeps a tiny widget from asking for a font of size zero.
  QFont font = appFont(std::max(1.0, radius * widget_m::kLogoInitialFactor), 700);
  p.setFont(font);
  p.setPen(widget_colors::onSecondaryContainer(s));
  p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, initial());
}

void ParishLogoWidget::paintEvent(QPaintEvent *) {
  if (shown_ == Shown::empty) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF box(0, 0, width_, height_);
  // Fits a picture into the box at its own proportions and centres it: 200 x 200 in a box of 100 x
  // 50 becomes 50 x 50 at (25, 0). A picture without a natural size fills the box.
  auto fitted = [&](QSizeF natural) {
    const QSizeF s = natural.isEmpty() ? box.size() : natural.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
  };
  switch (shown_) {
    case Shown::raster:
      p.drawImage(fitted(raster_.size()), raster_);
      break;
    case Shown::svg: {
      // Rendering from the source on each paint keeps the drawing sharp at the current size and
      // pixel ratio, at the cost of parsing it again.
      QSvgRenderer renderer(svg_);
      renderer.render(&p, fitted(renderer.defaultSize()));
      break;
    }
    case Shown::placeholder:
      paintPlaceholder(p);
      break;
    case Shown::empty:
      break;
  }
}

}  // namespace sarvel

/*
 * Draws a logo or signature in a label and records the outcome in the previewState property as
 * empty, loading, image or failed. The constructor sizes the frame and hands a non-empty path to
 * resolve(), which tries cached signature bytes, then an inline data URL, then an asynchronous
 * load. Bytes from any of these go to showBytes(), and failures end in fail(). The asynchronous
 * load holds a weak reference to alive_, so a result that arrives after the widget is gone is
 * dropped.
 */
#include "features/parish_setup/presentation/widgets/steps/parish_image_preview.h"

#include <QPixmap>

#include "l10n/generated/app_localizations.h"
#include "core/parish/parish_asset_service.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

int previewHeight(ParishImagePreview::Kind kind) {
  switch (kind) {
    case ParishImagePreview::Kind::summary: return 72;
    case ParishImagePreview::Kind::logo: return 150;
    case ParishImagePreview::Kind::signature: return 130;
  }
  return 72;
}

// Decodes what follows the last comma: in "data:image/png;base64,AAAA" the comma is at index 21,
// so decoding starts at 22. Without a comma the index is -1 and the whole string is tried, which
// fails at the colon after "data". Damaged or empty data gives nullopt.
std::optional<QByteArray> previewDecodeDataUrl(const QString &path) {
  const int comma = path.lastIndexOf(QLatin1Char(','));
  auto decoded = QByteArray::fromBase64Encoding(path.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || (*decoded).isEmpty()) return std::nullopt;
  return *decoded;
}

// The path and callback are taken by value so that they live in the coroutine's frame across the
// wait.
QCoro::Task<> previewResolve(std::weak_ptr<bool> alive, ParishImagePreview *self, QString path,
                             std::function<void(std::optional<QByteArray>)> done) {
  auto resolving = ParishAssetService::resolveAssetBytes(path);
  auto bytes = co_await resolving;
  // self is a raw pointer and done captures the same widget, so the token has to be tested after
  // the wait and before done runs.
  if (alive.expired() || !self) co_return;
  done(bytes);
}

}  // namespace

ParishImagePreview::ParishImagePreview(Kind kind, std::optional<QString> path, QWidget *parent)
    : QLabel(parent), kind_(kind), path_(path.value_or(QString())) {
  setObjectName(QStringLiteral("parishImagePreview"));
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  const int h = previewHeight(kind);
  if (kind == Kind::summary)
    setFixedSize(72, 72);
  else
    setFixedHeight(h);
  setStyleSheet(QStringLiteral("background: white; border: 1px solid #d9dce3; border-radius: 10px;"));
  if (path_.isEmpty()) {
    setText(QStringLiteral("⊘"));
    setProperty("previewState", QStringLiteral("empty"));
    setStyleSheet(QStringLiteral("background: #eceff1; color: #78909c; border-radius: 10px; font-size: 26px;"));
    return;
  }
  resolve();
}

ParishImagePreview::~ParishImagePreview() { alive_.reset(); }

void ParishImagePreview::fail(const QString &text) {
  failed_ = true;
  resolving_ = false;
  setPixmap(QPixmap());
  setProperty("previewState", QStringLiteral("failed"));
  if (kind_ == Kind::summary) {
    setText(QStringLiteral("✖"));
  } else {
    setText(text);
    // Lowers only the minimum: a logo fixed at 150 may now shrink to 130, while a signature stays
    // at 130.
    setMinimumHeight(130);
    setStyleSheet(QStringLiteral("background: #fde7e9; color: #8c1d18; border-radius: 10px;"));
  }
}

void ParishImagePreview::showBytes(const QByteArray &bytes, const QString &undisplayable) {
  resolving_ = false;
  QPixmap image;
  if (!image.loadFromData(bytes)) {
    fail(undisplayable);
    return;
  }
  const int h = previewHeight(kind_);
  // Before layout the width may still be small, hence the floor of 200. A logo then gets a box of
  // 192 by 142, and a 1000×500 picture becomes 192×96.
  const int w = kind_ == Kind::summary ? 72 : qMax(width(), 200);
  setPixmap(image.scaled(w - 8, h - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  setProperty("previewState", QStringLiteral("image"));
}

void ParishImagePreview::resolve() {
  const bool logo = kind_ == Kind::logo;
  const bool signature = kind_ == Kind::signature;
  const QString diskFailure = signature ? QCoreApplication::translate("ParishImagePreview", "Brak możliwości wczytania podpisu.")
                                        : QCoreApplication::translate("ParishImagePreview", "Nie udało się wczytać pliku logo z dysku.");
  const QString undisplayable = signature ? QCoreApplication::translate("ParishImagePreview", "Nie udało się wyświetlić podpisu.") : diskFailure;
  if (signature) {
    // Looked up ahead of the data URL branch, which fills this cache, so an inline signature need
    // not be decoded again.
    if (auto cached = ParishAssetService::getCachedBytes(path_); cached && !cached->isEmpty()) {
      showBytes(*cached, undisplayable);
      return;
    }
  }
  if (path_.startsWith(QLatin1String("data:image"))) {
    const auto bytes = previewDecodeDataUrl(path_);
    if (!bytes) {
      fail(signature ? QCoreApplication::translate("ParishImagePreview", "Nie udało się wczytać podpisu (format Base64).")
                     : QCoreApplication::translate("ParishImagePreview", "Nie udało się wczytać logo (format Base64)."));
      return;
    }
    if (signature) ParishAssetService::setMemoryCache(path_, *bytes);
    showBytes(*bytes, undisplayable);
    return;
  }
  const QString failure = path_.startsWith(QLatin1String("http")) && logo
                              ? QCoreApplication::translate("ParishImagePreview", "Nie udało się pobrać logo z podanego adresu sieciowego.")
                              : diskFailure;
  // Set before the load starts, because the coroutine runs at once up to its first suspension and
  // done may already clear it.
  resolving_ = true;
  setText(QStringLiteral("…"));
  setProperty("previewState", QStringLiteral("loading"));
  auto done = [this, failure, undisplayable](std::optional<QByteArray> bytes) {
    if (!bytes || bytes->isEmpty())
      fail(failure);
    else
      showBytes(*bytes, undisplayable);
  };
  platform::state::detach(previewResolve(alive_, this, path_, done));
}

}  // namespace sarvel

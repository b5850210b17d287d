/*
 * Shows the logo or signature of a parish in a dialog and lets the user pick, change or remove it.
 * The management frame keeps no image state of its own: it watches the logo or signature notifier,
 * redraws from scratch on a change, and its buttons only start notifier tasks whose outcome comes
 * back as new state. A loaded signature is drawn by a separate widget that finds the bytes itself,
 * first from the cache and then in a coroutine that may outlive it. An alive flag shared with that
 * coroutine therefore has to be checked after each wait.
 */
#include "features/settings/presentation/widgets/parish_logo_management_tile.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/binding/coalesced_rebuild.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/visuals/parish_logo_widget.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/parish/parish_asset_service.h"
#include "core/parish/parish_asset_url_cache.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/parish_image_store.h"
#include "core/parish/providers/signature_notifier.h"
#include "platform/backend/http_client.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

const QColor kBurgundy(0x7f, 0x1d, 0x1d);
const QColor kPrimary(0x1e, 0x40, 0xaf);

// The common shape of the two notifier states, so that the drawing code need not know which image
// it handles. Both returns in imageStateOf fill it by position, so the order of the fields must
// stay reference, loading, error.
struct ImageState {
  std::optional<QString> reference;
  bool isLoading = false;
  std::optional<QString> error;
};

// Reads through watch rather than once, which ties the caller's ref to the one notifier that
// matches the kind. A logo frame is thus not redrawn for a change of the signature, and the other
// way round.
ImageState imageStateOf(platform::state::WidgetRef &ref, ParishImageKind kind) {
  if (kind == ParishImageKind::logo) {
    const LogoState s = ref.watch(logoNotifierProvider);
    return {s.logoPath, s.isLoading, s.error};
  }
  const SignatureState s = ref.watch(signatureNotifierProvider);
  return {s.signaturePath, s.isLoading, s.error};
}

// Without a name the label gets no object name. The new label belongs to the parent passed in, but
// the caller still has to put it in a layout.
QLabel *imageLabel(const QString &text, const QString &style, QWidget *parent, const char *name = nullptr) {
  auto *label = new QLabel(text, parent);
  label->setStyleSheet(style);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  if (name) label->setObjectName(QLatin1String(name));
  return label;
}

// Tells a storage path from a path on disk by its start alone: "signatures/a.png" matches, and so
// does the bucket name followed by "/signatures/a.png", while "C:/signatures/a.png" does not.
// SignatureImageWidget::load opens a reference as a local file only when this answers false.
bool isSignatureStoragePath(const QString &reference) {
  return reference.startsWith(QLatin1String("signatures/")) ||
         reference.startsWith(ParishAssetService::kBucket + QStringLiteral("/signatures/"));
}

}  // namespace

// ---- management panel ------------------------------------------------------

ParishImageManagementContent::ParishImageManagementContent(platform::state::ProviderContainer &container,
                                                           ParishImageKind kind, QWidget *parent)
    : QFrame(parent), container_(container), kind_(kind), ref_(container, coalescedRebuild(this, &rebuildPending_, [this] { rebuild(); })) {
  setObjectName(kind == ParishImageKind::logo ? QStringLiteral("parishLogoManagement")
                                              : QStringLiteral("parishSignatureManagement"));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(12);
  // The first drawing is called by hand, and only once layout_ exists, because rebuild works on it
  // directly. This call also makes the first watch; later ones come through the coalesced callback
  // given to ref_.
  rebuild();
}

ParishImageManagementContent::~ParishImageManagementContent() = default;

// Starts the pick and returns at once. The task is detached, so nothing here sees its result: a
// new reference, the loading flag or an error reaches the frame through the watched state.
void ParishImageManagementContent::pickAndSave() {
  if (kind_ == ParishImageKind::logo) platform::state::detach(container_.notifier(logoNotifierProvider).pickAndSaveLogo());
  else platform::state::detach(container_.notifier(signatureNotifierProvider).pickAndSaveSignature());
}

void ParishImageManagementContent::remove() {
  if (kind_ == ParishImageKind::logo) platform::state::detach(container_.notifier(logoNotifierProvider).removeLogo());
  else platform::state::detach(container_.notifier(signatureNotifierProvider).removeSignature());
}

void ParishImageManagementContent::reload() {
  if (kind_ == ParishImageKind::logo) platform::state::detach(container_.notifier(logoNotifierProvider).loadLogo());
  else platform::state::detach(container_.notifier(signatureNotifierProvider).loadSignature());
}

void ParishImageManagementContent::dismissError() {
  if (kind_ == ParishImageKind::logo) container_.notifier(logoNotifierProvider).clearError();
  else container_.notifier(signatureNotifierProvider).clearError();
}

// Empties the layout and fills it again from the current state. Loading wins over a reference, so
// an old image gives way to the working panel while a change runs, and an error banner can stand
// above whichever panel is chosen.
void ParishImageManagementContent::rebuild() {
  while (QLayoutItem *item = layout_->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // deleteLater removes the widget only when control is back in the event loop. Until then it
      // would still be painted beside its replacement, hence the hide first.
      w->hide();
      w->deleteLater();
    }
    // takeAt hands the layout item over to the caller, and deleting the item does not delete its
    // widget, so the two are released separately.
    delete item;
  }
  const ImageState state = imageStateOf(ref_, kind_);
  if (state.error) layout_->addWidget(errorBanner(*state.error));
  if (state.isLoading) {
    // The three words set in these branches are what panel() returns, so callers compare against
    // exactly these spellings.
    panel_ = QStringLiteral("working");
    layout_->addWidget(workingPanel());
  } else if (!state.reference || state.reference->trimmed().isEmpty()) {
    panel_ = QStringLiteral("empty");
    layout_->addWidget(emptyPanel());
  } else {
    panel_ = QStringLiteral("loaded");
    layout_->addWidget(loadedPanel(*state.reference));
  }
}

// Returns the banner without a parent; adding it to layout_ in rebuild gives it one. The retry
// button runs the notifier's load again, not the pick or the removal, and the hide button only
// clears the error without loading anything.
QWidget *ParishImageManagementContent::errorBanner(const QString &error) {
  auto *banner = new QFrame();
  banner->setObjectName(QStringLiteral("parishImageErrorBanner"));
  banner->setStyleSheet(QStringLiteral("#parishImageErrorBanner{background:#fef2f2;border:1px solid #fecaca;border-radius:12px;}"));
  auto *h = new QHBoxLayout(banner);
  h->setContentsMargins(12, 8, 8, 8);
  auto *icon = new QLabel(banner);
  icon->setPixmap(UiIcon(WidgetIcon::errorOutline).pixmap(18, QColor(0xb9, 0x1c, 0x1c)));
  auto *text = new QLabel(error, banner);
  text->setObjectName(QStringLiteral("parishImageErrorText"));
  text->setWordWrap(true);
  text->setStyleSheet(QStringLiteral("color:#991b1b;"));
  auto *retry = new QPushButton(UiIcon(WidgetIcon::refresh).icon(14, QColor(0x99, 0x1b, 0x1b)),
                                QCoreApplication::translate("ParishLogoManagementTile", "Spróbuj ponownie"), banner);
  retry->setObjectName(QStringLiteral("parishImageRetry"));
  retry->setFlat(true);
  auto *hide = new QPushButton(UiIcon(AppIcon::close).icon(12, QColor(0x99, 0x1b, 0x1b)), QString(), banner);
  hide->setObjectName(QStringLiteral("parishImageHideError"));
  hide->setToolTip(QCoreApplication::translate("ParishLogoManagementTile", "Ukryj błąd"));
  hide->setFlat(true);
  hide->setFixedSize(26, 26);
  connect(retry, &QPushButton::clicked, this, [this] { reload(); });
  connect(hide, &QPushButton::clicked, this, [this] { dismissError(); });
  h->addWidget(icon);
  h->addWidget(text, 1);
  h->addWidget(retry);
  h->addWidget(hide);
  return banner;
}

QWidget *ParishImageManagementContent::workingPanel() {
  auto *panel = new QFrame();
  panel->setObjectName(QStringLiteral("parishImageWorking"));
  panel->setMinimumHeight(180);
  auto *v = new QVBoxLayout(panel);
  v->addStretch(1);
  v->addWidget(imageLabel(QStringLiteral("⟳"), QStringLiteral("font-size:28px;color:#1e40af;"), panel));
  v->addWidget(imageLabel(QCoreApplication::translate("ParishLogoManagementTile", "Przetwarzanie pliku..."), QStringLiteral("color:#475569;"), panel));
  v->addStretch(1);
  return panel;
}

// The two kinds differ in what can be clicked. For a logo the panel is a plain frame with its own
// upload button, for a signature the whole panel is one large button.
QWidget *ParishImageManagementContent::emptyPanel() {
  const bool logo = kind_ == ParishImageKind::logo;
  // The casts are needed because the two branches of the conditional have different pointer types,
  // and neither converts to the other.
  auto *panel = logo ? static_cast<QWidget *>(new QFrame()) : static_cast<QWidget *>(new QPushButton());
  panel->setObjectName(QStringLiteral("parishImageEmpty"));
  panel->setStyleSheet(QStringLiteral("#parishImageEmpty{border:1.5px dashed rgba(30,64,175,0.35);border-radius:14px;"
                                      "background:rgba(30,64,175,0.03);}"));
  panel->setMinimumHeight(logo ? 180 : 160);
  auto *v = new QVBoxLayout(panel);
  v->setContentsMargins(16, 16, 16, 16);
  v->setSpacing(6);
  auto *icon = new QLabel(panel);
  icon->setPixmap((logo ? UiIcon(AppIcon::folder) : UiIcon(WidgetIcon::edit)).pixmap(34, kPrimary));
  icon->setAlignment(Qt::AlignCenter);
  v->addWidget(icon);
  v->addWidget(imageLabel(logo ? QCoreApplication::translate("ParishLogoManagementTile", "Herb lub logo parafii") : QCoreApplication::translate("ParishLogoManagementTile", "Wgraj podpis cyfrowy"),
                          QStringLiteral("font-weight:800;color:#0f172a;"), panel));
  v->addWidget(imageLabel(logo ? QCoreApplication::translate("ParishLogoManagementTile", "Wybierz oficjalny plik graficzny z dysku")
                               : QCoreApplication::translate("ParishLogoManagementTile", "Kliknij tutaj, aby wybrać plik podpisu lub pieczęci"),
                          QStringLiteral("color:#475569;"), panel));
  if (logo) {
    auto *upload = new LiquidHoverExpandButton(WidgetIcon::upload, QCoreApplication::translate("ParishLogoManagementTile", "Wgraj logo"), [this] { pickAndSave(); },
                                               LiquidHoverExpandButton::Options{.isPrimary = true});
    upload->setObjectName(QStringLiteral("parishLogoUpload"));
    v->addWidget(upload, 0, Qt::AlignHCenter);
  }
  v->addWidget(imageLabel(logo ? QCoreApplication::translate("ParishLogoManagementTile", "PNG, JPG, WebP, SVG • max 2MB • do 800×800 px")
                               : QCoreApplication::translate("ParishLogoManagementTile", "PNG, JPG, WebP • przezroczyste tło zalecane • max 2MB"),
                          QStringLiteral("color:#94a3b8;font-size:11px;"), panel));
  if (!logo) {
    // The icon and texts lie on top of the button, so they are made transparent to the mouse and
    // the button gets press and hover over its whole area. This has to come after the last label
    // is added, since findChildren sees only those that exist by then.
    for (auto *child : panel->findChildren<QLabel *>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The cast back holds because a panel that is not for a logo was created as a QPushButton
    // above.
    connect(static_cast<QPushButton *>(panel), &QPushButton::clicked, this, [this] { pickAndSave(); });
  }
  return panel;
}

// Draws the status chip, the framed preview and the change and remove buttons. The panel is made
// anew at each rebuild, so the signature preview also starts again and relies on the cache to
// appear without a wait.
QWidget *ParishImageManagementContent::loadedPanel(const QString &reference) {
  const bool logo = kind_ == ParishImageKind::logo;
  auto *panel = new QFrame();
  panel->setObjectName(QStringLiteral("parishImageLoaded"));
  auto *v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(10);
  auto *chip = new QLabel(QStringLiteral("● ") + (logo ? QCoreApplication::translate("ParishLogoManagementTile", "Aktywne logo parafii")
                                                        : QCoreApplication::translate("ParishLogoManagementTile", "Aktywny podpis cyfrowy")),
                          panel);
  chip->setObjectName(QStringLiteral("parishImageStatus"));
  chip->setStyleSheet(QStringLiteral("background:#ecfdf5;color:#047857;border-radius:10px;padding:3px 10px;font-weight:700;"));
  v->addWidget(chip, 0, Qt::AlignLeft);
  auto *frame = new QFrame(panel);
  frame->setObjectName(QStringLiteral("parishImageFrame"));
  // With the 8 px margins above and below, 130 leaves 114 for the content, which is the height
  // handed to the logo widget.
  frame->setFixedHeight(130);
  frame->setStyleSheet(QStringLiteral("#parishImageFrame{border:1px solid rgba(148,163,184,0.45);border-radius:12px;background:white;}"));
  auto *fv = new QVBoxLayout(frame);
  fv->setContentsMargins(8, 8, 8, 8);
  if (logo)
    fv->addWidget(new ParishLogoWidget(460, 114, std::nullopt, reference, false, frame));
  else
    fv->addWidget(new SignatureImageWidget(container_, reference, frame));
  v->addWidget(frame);
  auto *buttons = new QHBoxLayout();
  buttons->setSpacing(10);
  if (logo) {
    auto *change = new LiquidHoverExpandButton(WidgetIcon::sync, QCoreApplication::translate("ParishLogoManagementTile", "Zmień logo"), [this] { pickAndSave(); },
                                               LiquidHoverExpandButton::Options{.isPrimary = true});
    change->setObjectName(QStringLiteral("parishLogoChange"));
    auto *removing = new LiquidHoverExpandButton(WidgetIcon::deleteBin, QCoreApplication::translate("ParishLogoManagementTile", "Usuń"), [this] { remove(); },
                                                 LiquidHoverExpandButton::Options{.accentColor = QColor(0xb9, 0x1c, 0x1c)});
    removing->setObjectName(QStringLiteral("parishLogoRemove"));
    buttons->addStretch(1);
    buttons->addWidget(change);
    buttons->addWidget(removing);
  } else {
    auto *change = new QPushButton(UiIcon(WidgetIcon::sync).icon(16, kPrimary), QCoreApplication::translate("ParishLogoManagementTile", "Zmień podpis"), panel);
    change->setObjectName(QStringLiteral("parishSignatureChange"));
    auto *removing = new QPushButton(UiIcon(WidgetIcon::deleteBin).icon(16, kBurgundy), QCoreApplication::translate("ParishLogoManagementTile", "Usuń"), panel);
    removing->setObjectName(QStringLiteral("parishSignatureRemove"));
    change->setStyleSheet(QStringLiteral("QPushButton{border:1px solid #1e40af;color:#1e40af;border-radius:10px;padding:8px;}"));
    // One arg call fills both %1 markers, and name() gives the colour as "#7f1d1d", so border and
    // text take the same shade as the icon.
    removing->setStyleSheet(
        QStringLiteral("QPushButton{border:1px solid %1;color:%1;border-radius:10px;padding:8px;}").arg(kBurgundy.name()));
    connect(change, &QPushButton::clicked, this, [this] { pickAndSave(); });
    connect(removing, &QPushButton::clicked, this, [this] { remove(); });
    buttons->addWidget(change, 1);
    buttons->addWidget(removing, 1);
  }
  // The logo buttons were created without a parent. They get the panel as parent here, when their
  // row joins the panel's layout.
  v->addLayout(buttons);
  return panel;
}

ParishLogoManagementContent::ParishLogoManagementContent(platform::state::ProviderContainer &container, QWidget *parent)
    : ParishImageManagementContent(container, ParishImageKind::logo, parent) {}

ParishSignatureManagementContent::ParishSignatureManagementContent(platform::state::ProviderContainer &container,
                                                                   QWidget *parent)
    : ParishImageManagementContent(container, ParishImageKind::signature, parent) {}

// ---- signature preview -----------------------------------------------------

SignatureImageWidget::SignatureImageWidget(platform::state::ProviderContainer &container, QString reference,
                                           QWidget *parent)
    : QFrame(parent), container_(container), reference_(std::move(reference)) {
  setObjectName(QStringLiteral("signatureImage"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(8, 8, 8, 8);
  // The layout must be in place before this, as showBytes ends in setContent, which uses layout().
  // On a cache hit the image is there when the constructor returns, and load never runs.
  if (const auto cached = ParishAssetService::getCachedBytes(reference_)) {
    showBytes(*cached);
    return;
  }
  setContent(imageLabel(QStringLiteral("⟳"), QStringLiteral("font-size:18px;color:#1e40af;"), this));
  // A QCoro task runs at once up to its first wait, so for an embedded data image the waiting sign
  // is already replaced before the constructor returns. That is why the sign is set before this
  // call and not after it.
  platform::state::detach(load());
}

// The detached load may still be waiting when the widget goes. It holds its own copy of the shared
// pointer, so the flag can still be read after the widget is gone.
SignatureImageWidget::~SignatureImageWidget() { *alive_ = false; }

// Keeps one content widget at a time: the old one is hidden and released before the new one goes
// in. The new one must not be in the layout already, or it would be removed with the rest.
void SignatureImageWidget::setContent(QWidget *content) {
  while (QLayoutItem *item = layout()->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  layout()->addWidget(content);
}

void SignatureImageWidget::showBytes(const QByteArray &bytes) {
  QPixmap pixmap;
  // Bytes that arrived but are no image Qt can read end in the same failure box as bytes that did
  // not arrive.
  if (!pixmap.loadFromData(bytes)) {
    showFailed();
    return;
  }
  auto *image = new QLabel(this);
  image->setObjectName(QStringLiteral("signaturePixmap"));
  image->setAlignment(Qt::AlignCenter);
  // Fits the picture into 440 by 114 with its proportions kept, enlarging small ones too: 1000 by
  // 500 becomes 228 by 114, and 44 by 19 becomes 264 by 114.
  image->setPixmap(pixmap.scaled(QSize(440, 114), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  setContent(image);
  shown_ = Shown::image;
}

void SignatureImageWidget::showFailed() {
  auto *box = new QWidget(this);
  auto *h = new QHBoxLayout(box);
  auto *icon = new QLabel(box);
  icon->setPixmap(UiIcon(WidgetIcon::warning).pixmap(18, QColor(0x94, 0xa3, 0xb8)));
  auto *text = new QLabel(QCoreApplication::translate("ParishLogoManagementTile", "Błąd ładowania podpisu"), box);
  text->setObjectName(QStringLiteral("signatureLoadError"));
  auto *retry = new QPushButton(QCoreApplication::translate("ParishLogoManagementTile", "Ponów"), box);
  retry->setObjectName(QStringLiteral("signatureRetry"));
  retry->setFlat(true);
  // The handler takes the container and a copy of the reference instead of this widget, so it
  // doesn't depend on the widget while the reload redraws the frame around it.
  auto *c = &container_;
  const QString reference = reference_;
  connect(retry, &QPushButton::clicked, retry, [c, reference] {
    // The cache entry goes first, because the constructor of the next preview asks the cache
    // before anything else and would otherwise be handed the same bytes again.
    ParishAssetService::invalidateCache(reference);
    platform::state::detach(c->notifier(signatureNotifierProvider).loadSignature());
  });
  h->addStretch(1);
  h->addWidget(icon);
  h->addWidget(text);
  h->addWidget(retry);
  h->addStretch(1);
  setContent(box);
  shown_ = Shown::failed;
}

// Tries the sources in order and stops at the first that decides: embedded data, the asset
// service, then either a file on disk or a download from a signed address. The flag and the
// reference are copied into locals, since members must not be touched after a wait until the flag
// has been checked.
QCoro::Task<> SignatureImageWidget::load() {
  auto alive = alive_;
  const QString reference = reference_;
  if (reference.startsWith(QLatin1String("data:image"))) {
    const int comma = reference.indexOf(u',');
    // Takes what follows the first comma: in "data:image/png;base64,iVBO" the comma is at index
    // 21, so decoding starts at 22. With no comma, or nothing after it, the result is empty and
    // counts as undecodable.
    const QByteArray bytes = comma < 0 ? QByteArray() : QByteArray::fromBase64(reference.mid(comma + 1).toLatin1());
    if (bytes.isEmpty()) {
      setContent(imageLabel(QCoreApplication::translate("ParishLogoManagementTile", "Błąd dekodowania obrazu"), QStringLiteral("color:#b91c1c;"), this,
                            "signatureDecodeError"));
      // This state has no retry button, unlike showFailed: the data sits in the reference itself,
      // so another try would read the same text.
      shown_ = Shown::undecodable;
      co_return;
    }
    // Stored under the whole data text, the same key the constructor looks up.
    ParishAssetService::setMemoryCache(reference, bytes);
    showBytes(bytes);
    co_return;
  }
  auto resolving = ParishAssetService::resolveAssetBytes(reference);
  const auto resolved = co_await resolving;
  if (!*alive) co_return;
  if (resolved && !resolved->isEmpty()) {
    showBytes(*resolved);
    co_return;
  }
  // A reference outside the signature storage can only be a local file here, so this branch ends
  // the search either way and no address is requested for it.
  if (!isSignatureStoragePath(reference)) {
    QFile file(reference);
    if (file.exists() && file.open(QIODevice::ReadOnly)) showBytes(file.readAll());
    else showFailed();
    co_return;
  }
  auto signing = signedSignatureUrl(reference);
  const auto address = co_await signing;
  if (!*alive) co_return;
  if (!address || address->isEmpty()) {
    showFailed();
    co_return;
  }
  QByteArray bytes;
  try {
    platform::backend::HttpClient http;
    platform::backend::HttpRequest request;
    request.url = QUrl(*address);
    request.timeoutMs = 15000;
    auto fetching = http.send(request);
    const auto response = co_await fetching;
    // A refused answer leaves bytes empty, just as an exception or the 15 second timeout does, so
    // the one check for empty bytes below covers every kind of failed download.
    if (response.ok()) bytes = response.body;
  } catch (...) {
  }
  // Stands after the try block because the wait inside it can end by an exception as well, and
  // both ways need the check before the widget is used.
  if (!*alive) co_return;
  if (bytes.isEmpty()) showFailed();
  else showBytes(bytes);
}

// ---- dialogs ---------------------------------------------------------------

ParishImageDialog::ParishImageDialog(platform::state::ProviderContainer &container, ParishImageKind kind,
                                     ModalRoute *route, QWidget *parent)
    : QFrame(parent) {
  const bool logo = kind == ParishImageKind::logo;
  setObjectName(logo ? QStringLiteral("parishLogoDialog") : QStringLiteral("parishSignatureDialog"));
  // The selector is built from the object name, giving "#parishLogoDialog{...}" for the logo, so
  // the name must be set first. It also keeps the border and background off the child widgets.
  setStyleSheet(QStringLiteral("#%1{background:white;border-radius:20px;border:1px solid rgba(15,23,42,0.1);}")
                    .arg(objectName()));
  setMaximumWidth(540);
  resize(540, 520);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(24, 20, 24, 20);
  v->setSpacing(16);
  auto *header = new QHBoxLayout();
  header->setSpacing(12);
  header->addWidget(new SarvelCircleLogo(38, std::nullopt, 1.2, this));
  auto *tile = new QLabel(this);
  tile->setPixmap((logo ? UiIcon(AppIcon::folder) : UiIcon(WidgetIcon::edit)).pixmap(20, kPrimary));
  tile->setStyleSheet(QStringLiteral("background:rgba(30,64,175,0.1);border-radius:10px;padding:8px;"));
  header->addWidget(tile);
  auto *titles = new QVBoxLayout();
  auto *title = new QLabel(logo ? QCoreApplication::translate("ParishLogoManagementTile", "Logo Parafii") : QCoreApplication::translate("ParishLogoManagementTile", "Podpis Cyfrowy"), this);
  title->setObjectName(QStringLiteral("parishImageDialogTitle"));
  title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:800;color:#0f172a;"));
  auto *subtitle = new QLabel(logo ? QCoreApplication::translate("ParishLogoManagementTile", "Wyświetlane w nagłówkach generowanych dokumentów")
                                   : QCoreApplication::translate("ParishLogoManagementTile", "Wyświetlany na dole generowanych zaświadczeń i dokumentów"),
                              this);
  subtitle->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QPushButton(UiIcon(AppIcon::close).icon(16, QColor(0x33, 0x41, 0x55)), QString(), this);
  close->setObjectName(QStringLiteral("parishImageDialogClose"));
  close->setToolTip(QCoreApplication::translate("ParishLogoManagementTile", "Zamknij"));
  close->setFlat(true);
  // Closing and "Gotowe" do the same thing: both pop the route with true. The dialog can be built
  // with a null route, and then neither button does anything.
  connect(close, &QPushButton::clicked, this, [route] {
    if (route) route->pop(true);
  });
  header->addWidget(close, 0, Qt::AlignTop);
  v->addLayout(header);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the content, which is why none is given a parent here.
  if (logo) scroll->setWidget(new ParishLogoManagementContent(container));
  else scroll->setWidget(new ParishSignatureManagementContent(container));
  v->addWidget(scroll, 1);
  auto *done = new LiquidHoverExpandButton(WidgetIcon::check, QCoreApplication::translate("ParishLogoManagementTile", "Gotowe"),
                                           [route] {
                                             if (route) route->pop(true);
                                           },
                                           LiquidHoverExpandButton::Options{.isPrimary = true});
  done->setObjectName(QStringLiteral("parishImageDialogDone"));
  v->addWidget(done, 0, Qt::AlignRight);
}

namespace {

QCoro::Task<> showParishImageDialog(QWidget *context, platform::state::ProviderContainer &container,
                                    ParishImageKind kind) {
  // The builder captures the container by pointer, so the container has to outlive the dialog. The
  // bool the dialog yields is dropped, and the task ends when the dialog has closed.
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, kind](ModalRoute *route) -> QWidget * {
    return new ParishImageDialog(*c, kind, route);
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_await showing;
}

}  // namespace

QCoro::Task<> showParishLogoDialog(QWidget *context, platform::state::ProviderContainer &container) {
  return showParishImageDialog(context, container, ParishImageKind::logo);
}

QCoro::Task<> showParishSignatureDialog(QWidget *context, platform::state::ProviderContainer &container) {
  return showParishImageDialog(context, container, ParishImageKind::signature);
}

}  // namespace sarvel

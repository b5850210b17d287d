#include "features/ocr/presentation/widgets/scan_card.h"

#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/visuals/ui_icon.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The format is a Qt date pattern, and the time is converted to the local zone first, so a stored
// UTC time shows as the user's clock time.
QString cardTime(const QDateTime &t, const char *format) { return t.toLocalTime().toString(QLatin1String(format)); }

// The image the data holds, whatever the MIME type claims.
QImage cardImage(const std::optional<QByteArray> &bytes) { return bytes ? QImage::fromData(*bytes) : QImage(); }

// The single argument fills both places marked %1, so the text and the border share one colour.
// The mode badge is created without a colour or text and gets both in setRecord.
QLabel *cardBadge(const QString &text, const QString &colour, QWidget *parent) {
  auto *badge = new QLabel(text, parent);
  badge->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %1; border-radius: 8px; padding: 1px 7px; "
                                      "font-size: 11px; font-weight: 600; }")
                           .arg(colour));
  return badge;
}

// Wheel zoom between half size and eight times, dragging pans.
class ZoomView : public QGraphicsView {
 public:
  using QGraphicsView::QGraphicsView;

 protected:
  // The limits are relative to the fitted scale and not to the picture's own size. A step that
  // would cross a limit is refused rather than shortened: from the fitted scale 14 steps in are
  // possible (about 7.08 times), as the 15th would reach about 8.14. The base class is not called,
  // so the wheel does not scroll the picture.
  void wheelEvent(QWheelEvent *event) override {
    const double factor = event->angleDelta().y() > 0 ? 1.15 : 1 / 1.15;
    const double next = transform().m11() * factor;
    if (next < 0.5 * fitted_ || next > 8 * fitted_) return;
    scale(factor, factor);
  }
  void resizeEvent(QResizeEvent *event) override {
    QGraphicsView::resizeEvent(event);
    // There is nothing to fit without a picture, and fitted_ then keeps its last value.
    if (!scene() || scene()->items().isEmpty()) return;
    fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
    // The fitted scale becomes the new unit for the wheel limits. A picture 2000 pixels wide that
    // fills a view of 1000 gives about 0.5, so the zoom can then run from about 0.25 to 4.
    fitted_ = transform().m11();
  }

 private:
  // Horizontal scale at the last fit, and 1 until the first one. The aspect ratio is kept, so one
  // number stands for both directions.
  double fitted_ = 1;
};

}  // namespace

// Builds the empty widgets once and leaves the content that depends on the record to setRecord, so
// a card can be given another record later. onOpen is stored because the preview click uses it
// too, while the other two callbacks live in their buttons' handlers.
ScanCard::ScanCard(UploadedScanRecord record, ScanBytesLoader loader, std::function<void()> onOpen,
                   std::function<void()> onDownload, std::function<void()> onDelete, QWidget *parent)
    : QFrame(parent), record_(std::move(record)), loader_(std::move(loader)), onOpen_(std::move(onOpen)),
      generation_(std::make_shared<int>(0)) {
  setObjectName(QStringLiteral("scanCard"));
  setAttribute(Qt::WA_Hover);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(6);
  auto *head = new QHBoxLayout;
  registerBadge_ = cardBadge(QString(), QStringLiteral("#3f51b5"), this);
  registerBadge_->setObjectName(QStringLiteral("scanCardRegister"));
  head->addWidget(registerBadge_);
  head->addStretch(1);
  head->addWidget(cardBadge(QStringLiteral("🔒 AES"), QStringLiteral("#047857"), this));
  mode_ = cardBadge(QString(), QString(), this);
  mode_->setObjectName(QStringLiteral("scanCardMode"));
  head->addWidget(mode_);
  column->addLayout(head);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("scanCardPreview"));
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setMinimumHeight(120);
  preview_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  preview_->setStyleSheet(QStringLiteral("QLabel { background: rgba(127,127,127,0.10); border-radius: 8px; }"));
  preview_->setCursor(Qt::PointingHandCursor);
  // A label has no clicked signal, so its mouse and resize events are caught in eventFilter.
  preview_->installEventFilter(this);
  column->addWidget(preview_, 1);
  // The veil is a child of the preview and in no layout, so its size has to be set by hand, which
  // setHovered and eventFilter do. It ignores mouse clicks as a plain label does, so they pass on
  // to the preview beneath it.
  veil_ = new QLabel(QCoreApplication::translate("ScanCard", "🔍 Powiększ"), preview_);
  veil_->setObjectName(QStringLiteral("scanCardVeil"));
  veil_->setAlignment(Qt::AlignCenter);
  veil_->setStyleSheet(QStringLiteral("QLabel { background: rgba(0,0,0,0.45); color: white; font-weight: 600; border-radius: 8px; }"));
  veil_->hide();
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("scanCardName"));
  name_->setStyleSheet(QStringLiteral("font-weight: 700;"));
  column->addWidget(name_);
  meta_ = new QLabel(this);
  meta_->setObjectName(QStringLiteral("scanCardMeta"));
  meta_->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
  column->addWidget(meta_);
  auto *actions = new QHBoxLayout;
  // A drawn eye: the fonts of this platform have no glyph for the expand sign.
  auto *open = new QPushButton(QCoreApplication::translate("ScanCard", "Podgląd"), this);
  open->setIcon(UiIcon(WidgetIcon::eye).icon(16, palette().color(QPalette::ButtonText)));
  open->setObjectName(QStringLiteral("scanCardOpen"));
  connect(open, &QPushButton::clicked, this, [this] { if (onOpen_) onOpen_(); });
  actions->addWidget(open, 1);
  auto *download = new QToolButton(this);
  download->setObjectName(QStringLiteral("scanCardDownload"));
  download->setText(QStringLiteral("⬇"));
  download->setToolTip(QCoreApplication::translate("ScanCard", "Pobierz kopię"));
  connect(download, &QToolButton::clicked, this, [onDownload] { if (onDownload) onDownload(); });
  actions->addWidget(download);
  auto *remove = new QToolButton(this);
  remove->setObjectName(QStringLiteral("scanCardDelete"));
  remove->setText(QStringLiteral("🗑"));
  remove->setToolTip(QCoreApplication::translate("ScanCard", "Usuń z archiwum"));
  remove->setStyleSheet(QStringLiteral("color: #c62828;"));
  connect(remove, &QToolButton::clicked, this, [onDelete] { if (onDelete) onDelete(); });
  actions->addWidget(remove);
  column->addLayout(actions);
  // These two calls come last because they use the badges, the labels, the preview and the veil
  // made above. No load starts here, since requested_ is still false.
  setRecord(record_);
  setHovered(false);
}

// Moves the generation on, so a load that is still running no longer matches the card.
ScanCard::~ScanCard() { ++*generation_; }

// Switches the card to another record. The generation goes up before anything else can load, so an
// answer still on its way for the old record is dropped: a load started at generation 1 finds 2
// and gives up.
void ScanCard::setRecord(UploadedScanRecord record) {
  record_ = std::move(record);
  ++*generation_;
  // The old bytes are dropped at once, or the previous scan's picture could appear under the new
  // name.
  bytes_.reset();
  loading_ = true;
  registerBadge_->setText(scanSacramentLabel(record_.sacramentType));
  const bool batch = record_.uploadMode == ScanUploadMode::batch;
  mode_->setText(batch ? QCoreApplication::translate("ScanCard", "Masowe (%1)").arg(record_.recordsCount)
                       : QCoreApplication::translate("ScanCard", "Pojedynczy"));
  mode_->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %1; border-radius: 8px; padding: 1px 7px; "
                                      "font-size: 11px; font-weight: 600; }")
                           .arg(batch ? QStringLiteral("#b45309") : QStringLiteral("#4338ca")));
  // Long names are cut at 220 pixels with an ellipsis, and the tooltip carries the full name.
  name_->setText(name_->fontMetrics().elidedText(record_.filename, Qt::ElideRight, 220));
  name_->setToolTip(record_.filename);
  meta_->setText(cardTime(record_.timestamp, "dd.MM.yyyy, HH:mm") + QStringLiteral("   ·   ") +
                 formattedScanFileSize(record_.fileSizeBytes));
  showPreview();
  // A card that has been shown before loads at once, because showEvent starts just one load. A
  // card not yet shown waits for that event.
  if (requested_) load();
}

// An image needs both a MIME type that starts with "image/" and bytes that decode. A picture whose
// bytes are missing or damaged therefore counts as a placeholder, while a PDF is known by its type
// alone, with or without bytes. Each call with image bytes decodes them again.
QString ScanCard::previewKind() const {
  if (bytes_ && record_.mimeType.startsWith(QLatin1String("image/")) && !cardImage(bytes_).isNull())
    return QStringLiteral("image");
  return record_.mimeType.contains(QLatin1String("pdf")) ? QStringLiteral("pdf") : QStringLiteral("placeholder");
}

// Loading waits for the first show, so cards that are created but not displayed fetch nothing.
// Hiding the card and showing it again does not repeat the load.
void ScanCard::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  if (!requested_) {
    requested_ = true;
    load();
  }
}

void ScanCard::load() {
  if (!loader_) {
    loading_ = false;
    showPreview();
    return;
  }
  // The number is copied now and compared when the answer arrives. The counter is held weakly, so
  // the running load does not keep it alive after the card is gone.
  const int generation = *generation_;
  std::weak_ptr<int> current = generation_;
  QPointer<ScanCard> self(this);
  // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
  // coroutine's frame, whereas captures would belong to the lambda object, which is gone before
  // the awaited answer arrives.
  platform::state::detach([](QPointer<ScanCard> card, std::weak_ptr<int> current, int generation, ScanBytesLoader loader,
                             UploadedScanRecord record) -> QCoro::Task<> {
    std::optional<QByteArray> bytes;
    try {
      auto loading = loader(record);
      bytes = co_await loading;
    } catch (...) {
    }
    // An answer for a record the card no longer shows is dropped.
    const auto live = current.lock();
    // Gives up when the card or its counter is gone, or when setRecord has moved the counter on.
    // No member may be touched before this test, as the card can be destroyed during the await.
    if (!card || !live || *live != generation) co_return;
    card->bytes_ = bytes;
    card->loading_ = false;
    card->showPreview();
  }(self, current, generation, loader_, record_));
}

// Draws the preview from loading_, bytes_ and the record, without starting a load, so it can be
// called again after a resize.
void ScanCard::showPreview() {
  if (loading_) {
    preview_->setPixmap(QPixmap());
    preview_->setText(QCoreApplication::translate("ScanCard", "Wczytywanie..."));
    return;
  }
  const QString kind = previewKind();
  if (kind == QLatin1String("image")) {
    const QImage image = cardImage(bytes_);
    // Before the first layout the label may have no size, and scaling to an empty area would give
    // no picture, so a fixed size is used until a resize brings the real one.
    const QSize area = preview_->size().isEmpty() ? QSize(220, 140) : preview_->size();
    // Fills the whole area and cuts what sticks out evenly on both sides. A 1000 × 500 image in a
    // 200 × 200 area is scaled to 400 × 200, and the copy starts at x = (400 - 200) / 2 = 100.
    const QImage cover = image.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // A label holds either text or a picture, and setting one clears the other. The text has to be
    // cleared first, or the new picture would go with it.
    preview_->setText(QString());
    preview_->setPixmap(QPixmap::fromImage(cover.copy((cover.width() - area.width()) / 2,
                                                      (cover.height() - area.height()) / 2, area.width(), area.height())));
    return;
  }
  // The opposite order to the image case: the picture is removed first and then the text is set,
  // which would otherwise be cleared.
  preview_->setPixmap(QPixmap());
  preview_->setText(kind == QLatin1String("pdf") ? QCoreApplication::translate("ScanCard", "<span style='color:#c62828;font-size:28px'>PDF</span><br>Dokument PDF")
                                                 : QCoreApplication::translate("ScanCard", "<span style='font-size:28px'>🖼</span><br>Podgląd skanu"));
}

// The style names the card by its object name, so the border does not spread to the labels inside
// it, which are frames as well.
void ScanCard::setHovered(bool on) {
  hovered_ = on;
  setStyleSheet(QStringLiteral("QFrame#scanCard { border: %1; border-radius: 12px; background: palette(base); }")
                    .arg(on ? QStringLiteral("2px solid #D4AF37") : QStringLiteral("1px solid palette(mid)")));
  // Brings the veil up to the preview's present size before it may be shown.
  veil_->setGeometry(preview_->rect());
  veil_->setVisible(on);
}

void ScanCard::enterEvent(QEnterEvent *event) {
  QFrame::enterEvent(event);
  setHovered(true);
}

// Moving the pointer onto a child does not count as leaving the card, so the veil that appears
// under the pointer does not make the hover flicker.
void ScanCard::leaveEvent(QEvent *event) {
  QFrame::leaveEvent(event);
  setHovered(false);
}

// Releasing any mouse button over the preview opens the scan, and returning true keeps that event
// from the label. Without an onOpen handler it passes through unchanged.
bool ScanCard::eventFilter(QObject *watched, QEvent *event) {
  if (watched == preview_ && event->type() == QEvent::MouseButtonRelease && onOpen_) {
    onOpen_();
    return true;
  }
  // A new size needs a new crop, except while the loading text is shown. The event is not
  // consumed, so the label still handles its own resize.
  if (watched == preview_ && event->type() == QEvent::Resize) {
    veil_->setGeometry(preview_->rect());
    if (!loading_) showPreview();
  }
  return QFrame::eventFilter(watched, event);
}

// Builds the header, the loading page and the footer from the record alone, so they can be read
// before the bytes arrive. onDownload is stored because the file panel made later in showBody
// needs it too, while onClose lives in the close button's handler.
ScanLightbox::ScanLightbox(UploadedScanRecord record, ScanBytesLoader loader, std::function<void()> onDownload,
                           std::function<void()> onClose, QWidget *parent)
    : QFrame(parent), record_(std::move(record)), loader_(std::move(loader)), onDownload_(std::move(onDownload)),
      alive_(std::make_shared<bool>(true)) {
  setObjectName(QStringLiteral("scanLightbox"));
  setFixedSize(1080, 760);
  setStyleSheet(QStringLiteral("QFrame#scanLightbox { background: palette(base); border-radius: 16px; }"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto *header = new QFrame(this);
  header->setObjectName(QStringLiteral("scanLightboxHeader"));
  header->setStyleSheet(QStringLiteral("QFrame#scanLightboxHeader { background: #1e2235; border-top-left-radius: 16px; "
                                       "border-top-right-radius: 16px; } QLabel { color: white; }"));
  auto *bar = new QHBoxLayout(header);
  bar->setContentsMargins(14, 10, 14, 10);
  bar->addWidget(new SarvelCircleLogo(30, std::nullopt, 1.2, header));
  auto *titles = new QVBoxLayout;
  auto *name = new QLabel(record_.filename, header);
  name->setObjectName(QStringLiteral("scanLightboxName"));
  name->setStyleSheet(QStringLiteral("font-weight: 700;"));
  titles->addWidget(name);
  auto *line = new QLabel(scanSacramentLabel(record_.sacramentType) + QStringLiteral(" • ") +
                              scanUploadModeLabel(record_.uploadMode) + QStringLiteral(" • ") +
                              cardTime(record_.timestamp, "dd.MM.yyyy, HH:mm:ss") + QStringLiteral(" • ") +
                              QCoreApplication::translate("ScanCard", "%1 • Zaszyfrowano AES-256").arg(formattedScanFileSize(record_.fileSizeBytes)),
                          header);
  line->setObjectName(QStringLiteral("scanLightboxLine"));
  line->setStyleSheet(QStringLiteral("font-size: 11px; color: #cfd3e6;"));
  titles->addWidget(line);
  bar->addLayout(titles, 1);
  std::function<void()> download = onDownload_;
  auto *original = new LiquidHoverExpandButton(WidgetIcon::download, QCoreApplication::translate("ScanCard", "Pobierz oryginał"),
                                               [download] { if (download) download(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true}, header);
  original->setObjectName(QStringLiteral("scanLightboxDownload"));
  bar->addWidget(original);
  auto *close = new QToolButton(header);
  close->setObjectName(QStringLiteral("scanLightboxClose"));
  close->setText(QStringLiteral("✕"));
  close->setToolTip(QCoreApplication::translate("ScanCard", "Zamknij"));
  close->setStyleSheet(QStringLiteral("color: white;"));
  connect(close, &QToolButton::clicked, this, [onClose] { if (onClose) onClose(); });
  bar->addWidget(close);
  column->addWidget(header);
  body_ = new QStackedWidget(this);
  auto *loadingLabel = new QLabel(QCoreApplication::translate("ScanCard", "Wczytywanie..."), body_);
  loadingLabel->setAlignment(Qt::AlignCenter);
  // The loading text is the first page and so the current one until showBody adds another and
  // switches to it.
  body_->addWidget(loadingLabel);
  column->addWidget(body_, 1);
  footer_ = new QLabel(this);
  footer_->setObjectName(QStringLiteral("scanLightboxFooter"));
  footer_->setWordWrap(true);
  footer_->setContentsMargins(14, 8, 14, 10);
  const int recordsCount = record_.recordsCount;
  // The record's own summary comes first. Without one, a sentence with the number of records is
  // used, where %n lets the translation pick the right plural form.
  QString footer = record_.summary.isEmpty()
                       ? QCoreApplication::translate("ScanCard", "Odczytano %n pozycji z tego skanu.", nullptr, recordsCount)
                       : record_.summary;
  if (record_.storagePath)
    footer += QStringLiteral("   ") + QCoreApplication::translate("ScanCard", "Bezpieczny kontener: %1").arg(*record_.storagePath) + QStringLiteral(" (AES-256)");
  footer_->setText(QStringLiteral("ℹ ") + footer);
  column->addWidget(footer_);
}

ScanLightbox::~ScanLightbox() { *alive_ = false; }

QString ScanLightbox::footerText() const { return footer_->text(); }

// Starts the load on the first show and not again. Without a loader it goes straight to the file
// panel, so the viewer does not stay on the loading page.
void ScanLightbox::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  if (requested_) return;
  requested_ = true;
  if (!loader_) {
    showBody(std::nullopt);
    return;
  }
  QPointer<ScanLightbox> self(this);
  std::weak_ptr<bool> alive = alive_;
  // The arguments are passed as parameters for the same reason as in ScanCard::load. The record
  // does not change during the viewer's life, so no generation number is needed here.
  platform::state::detach([](QPointer<ScanLightbox> box, std::weak_ptr<bool> alive, ScanBytesLoader loader,
                             UploadedScanRecord record) -> QCoro::Task<> {
    std::optional<QByteArray> bytes;
    try {
      auto loading = loader(record);
      bytes = co_await loading;
    } catch (...) {
    }
    // alive expires together with the viewer, whose destruction drops the one lasting reference. A
    // failed load arrives here as empty bytes and leads to the file panel.
    if (!alive.expired() && box) box->showBody(bytes);
  }(self, alive, loader_, record_));
}

// Adds the page that fits the answer and records its kind. Taking image/png as an example: no
// bytes give "file", bytes that do not decode give "error", and the rest give "image". It adds a
// page at each call, and showEvent lets it run once.
void ScanLightbox::showBody(const std::optional<QByteArray> &bytes) {
  loading_ = false;
  // Other types go to the file panel even when their bytes have arrived, since it needs just the
  // record and offers the download.
  if (!bytes || !record_.mimeType.startsWith(QLatin1String("image/"))) {
    kind_ = QStringLiteral("file");
    auto *panel = new QWidget(body_);
    panel->setObjectName(QStringLiteral("scanLightboxFile"));
    auto *column = new QVBoxLayout(panel);
    column->addStretch(1);
    const bool pdf = record_.mimeType.contains(QLatin1String("pdf"));
    auto *icon = new QLabel(pdf ? QStringLiteral("PDF") : QStringLiteral("📄"), panel);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("color: #c62828; font-size: 56px; font-weight: 800;"));
    column->addWidget(icon);
    auto *name = new QLabel(record_.filename, panel);
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
    column->addWidget(name);
    auto *type = new QLabel(QCoreApplication::translate("ScanCard", "Plik typu %1").arg(record_.mimeType) + QStringLiteral(" (") +
                                formattedScanFileSize(record_.fileSizeBytes) + QStringLiteral(")."),
                            panel);
    type->setObjectName(QStringLiteral("scanLightboxType"));
    type->setAlignment(Qt::AlignCenter);
    column->addWidget(type);
    auto *download = new QPushButton(QCoreApplication::translate("ScanCard", "⬇ Pobierz plik na dysk"), panel);
    download->setObjectName(QStringLiteral("scanLightboxSave"));
    std::function<void()> onDownload = onDownload_;
    connect(download, &QPushButton::clicked, panel, [onDownload] { if (onDownload) onDownload(); });
    column->addWidget(download, 0, Qt::AlignCenter);
    column->addStretch(1);
    body_->addWidget(panel);
    // Adding a page does not turn to it, as the loading text remains the current one, so each
    // branch selects its own page.
    body_->setCurrentWidget(panel);
    return;
  }
  const QImage image = QImage::fromData(*bytes);
  if (image.isNull()) {
    kind_ = QStringLiteral("error");
    auto *error = new QLabel(QCoreApplication::translate("ScanCard", "Błąd wyświetlania obrazu"), body_);
    error->setObjectName(QStringLiteral("scanLightboxError"));
    error->setAlignment(Qt::AlignCenter);
    body_->addWidget(error);
    body_->setCurrentWidget(error);
    return;
  }
  kind_ = QStringLiteral("image");
  // A view does not take ownership of its scene, so the viewer is made its parent and deletes it.
  auto *scene = new QGraphicsScene(this);
  scene->addPixmap(QPixmap::fromImage(image));
  // No scale is set here. The picture is fitted by the view's resizeEvent when the layout gives
  // the view its size.
  view_ = new ZoomView(scene, body_);
  view_->setObjectName(QStringLiteral("scanLightboxImage"));
  view_->setDragMode(QGraphicsView::ScrollHandDrag);
  view_->setRenderHint(QPainter::SmoothPixmapTransform);
  body_->addWidget(view_);
  body_->setCurrentWidget(view_);
}

// Opens the viewer as a dialog and completes when the dialog's task does. The builder holds its
// own copies of the record and the callbacks, so it does not depend on the caller's variables. The
// close button ends the dialog through the route's pop.
QCoro::Task<> ScanLightbox::show(QWidget *context, UploadedScanRecord record, ScanBytesLoader loader,
                                 std::function<void()> onDownload) {
  std::function<QWidget *(ModalRoute *)> builder = [record, loader, onDownload](ModalRoute *route) -> QWidget * {
    return new ScanLightbox(record, loader, onDownload, [route] { route->pop(); });
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_await showing;
}

}  // namespace sarvel

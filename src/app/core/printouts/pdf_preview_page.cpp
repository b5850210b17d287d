#include "core/printouts/pdf_preview_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/printouts/pdf_generator_notifier.h"
#include "core/ui/feedback.h"
#include "core/ui/router/app_router.h"
#include "core/utils/cross_platform_file_saver.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

PdfPreviewPage::PrintHandler &pdfPreviewPrintHandler() {
  static PdfPreviewPage::PrintHandler handler;
  return handler;
}

// The system's print dialog, then every page drawn at the printer's resolution.
void pdfPreviewSystemPrint(QWidget *parent, QPdfDocument &document, const QString &title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, document.pageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
  const int last = printer.toPage() > 0 ? printer.toPage() - 1 : document.pageCount() - 1;
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    const QRect target = painter.viewport();
    const QSizeF points = document.pagePointSize(page);
    const QSize size = points.scaled(target.size(), Qt::KeepAspectRatio).toSize();
    painter.drawImage(QRect(target.topLeft(), size), document.render(page, size));
  }
  painter.end();
}

QCoro::Task<> pdfPreviewSave(QPointer<QWidget> context, QByteArray bytes, QString title) {
  const QString name = CrossPlatformFileSaver::sanitizeFileName(title.isEmpty() ? QStringLiteral("dokument") : title) +
                       QStringLiteral(".pdf");
  try {
    auto saving = CrossPlatformFileSaver::saveBytes(bytes, name, {QStringLiteral("pdf")}, QStringLiteral("application/pdf"));
    const std::optional<QString> path = co_await saving;
    if (path && context) showInfoSuccess(context, QStringLiteral("Zapisano plik: ") + *path);
  } catch (const std::exception &e) {
    if (context) showInfoError(context, QString::fromUtf8(e.what()));
  }
}

}  // namespace

void PdfPreviewPage::setPrintHandler(PrintHandler handler) { pdfPreviewPrintHandler() = std::move(handler); }

PdfPreviewPage::PdfPreviewPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("PdfPreviewPage"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 16);
  auto *bar = new QHBoxLayout;
  auto *back = new QPushButton(QStringLiteral("Wstecz"), this);
  back->setObjectName(QStringLiteral("pdfPreviewBack"));
  platform::state::ProviderContainer *c = &container;
  connect(back, &QPushButton::clicked, this, [c] {
    if (const auto router = c->read(routerProvider)) router->pop();
  });
  auto *texts = new QVBoxLayout;
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("pdfPreviewTitle"));
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  title_->setFont(big);
  subtitle_ = new QLabel(this);
  subtitle_->setObjectName(QStringLiteral("pdfPreviewSubtitle"));
  texts->addWidget(title_);
  texts->addWidget(subtitle_);
  download_ = new QPushButton(QStringLiteral("Pobierz PDF"), this);
  download_->setObjectName(QStringLiteral("pdfPreviewDownload"));
  print_ = new QPushButton(QStringLiteral("Drukuj"), this);
  print_->setObjectName(QStringLiteral("pdfPreviewPrint"));
  connect(download_, &QPushButton::clicked, this, &PdfPreviewPage::download);
  connect(print_, &QPushButton::clicked, this, &PdfPreviewPage::print);
  bar->addWidget(back);
  bar->addSpacing(12);
  bar->addLayout(texts, 1);
  bar->addWidget(download_);
  bar->addWidget(print_);
  column->addLayout(bar);

  stack_ = new QStackedLayout;
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("pdfPreviewMessage"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  document_ = new QPdfDocument(this);
  buffer_ = new QBuffer(this);
  view_ = new QPdfView(this);
  view_->setObjectName(QStringLiteral("pdfPreviewView"));
  view_->setDocument(document_);
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  stack_->addWidget(message_);
  stack_->addWidget(view_);
  column->addLayout(stack_, 1);
  refresh();
}

PdfPreviewPage::~PdfPreviewPage() { document_->close(); }

int PdfPreviewPage::pageCount() const { return document_->pageCount(); }

void PdfPreviewPage::refresh() {
  const PdfGeneratorState s = ref_.watch(pdfGeneratorNotifierProvider);
  title_->setText(s.title);
  subtitle_->setText(s.subtitle);
  subtitle_->setVisible(!s.subtitle.isEmpty());
  const bool ready = s.status == PdfGenerationStatus::success && !s.pdfBytes.isEmpty();
  download_->setEnabled(ready);
  print_->setEnabled(ready);
  if (!ready) {
    if (s.status == PdfGenerationStatus::generating) message_->setText(QStringLiteral("Generowanie dokumentu..."));
    else if (s.status == PdfGenerationStatus::error) message_->setText(QStringLiteral("Błąd generowania: ") + s.errorMessage.value_or(QString()));
    else message_->setText(QStringLiteral("Brak dokumentu do podglądu."));
    stack_->setCurrentWidget(message_);
    return;
  }
  if (s.revision != shownRevision_) {
    shownRevision_ = s.revision;
    document_->close();
    buffer_->close();
    buffer_->setData(s.pdfBytes);
    buffer_->open(QIODevice::ReadOnly);
    document_->load(buffer_);
  }
  if (document_->status() == QPdfDocument::Status::Ready) {
    stack_->setCurrentWidget(view_);
  } else {
    message_->setText(QStringLiteral("Nie można wyświetlić dokumentu."));
    stack_->setCurrentWidget(message_);
  }
}

void PdfPreviewPage::download() {
  const PdfGeneratorState s = ref_.read(pdfGeneratorNotifierProvider);
  if (s.pdfBytes.isEmpty()) return;
  platform::state::detach(pdfPreviewSave(QPointer<QWidget>(this), s.pdfBytes, s.title));
}

void PdfPreviewPage::print() {
  if (document_->status() != QPdfDocument::Status::Ready) return;
  const QString title = ref_.read(pdfGeneratorNotifierProvider).title;
  if (pdfPreviewPrintHandler()) {
    pdfPreviewPrintHandler()(*document_, title);
    return;
  }
  pdfPreviewSystemPrint(this, *document_, title);
}

}  // namespace sarvel

#include "core/printouts/generate_sacrament_list_use_case.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <exception>
#include <stdexcept>

#include "core/printouts/pdf_worker.h"
#include "platform/pdf/pdf_layout.h"

namespace sarvel {

namespace {

using platform::pdf::BandContext;
using platform::pdf::PdfLayout;

QFont listPdfFont(const QString &family, qreal size, bool bold) {
  QFont f(family);
  f.setPointSizeF(size);
  f.setBold(bold);
  return f;
}

QImage listPdfImage(const std::optional<QByteArray> &bytes, const std::optional<QString> &path) {
  QImage image;
  if (bytes && !bytes->isEmpty() && image.loadFromData(*bytes)) return image;
  if (path && !path->isEmpty() && QFileInfo::exists(*path)) image.load(*path);
  return image;
}

}  // namespace

QString SacramentListPdfGenerator::fontFamily() {
  static const QString family = [] {
    const QString regular = PdfLayout::registerFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    PdfLayout::registerFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
    return regular.isEmpty() ? QStringLiteral("DejaVu Sans") : regular;
  }();
  return family;
}

QByteArray SacramentListPdfGenerator::generate(const GenerateSacramentListParams &params) {
  const QString family = fontFamily();
  PdfLayout layout;
  layout.setFontFamily(family);
  layout.setDocumentTitle(params.title);
  const QString name = params.parishName.value_or(QString());
  const QString address = params.parishAddress.value_or(QString());
  const QImage logo = listPdfImage(params.logoBytes, params.logoPath);
  layout.setHeader(
      [name, address, logo](const BandContext &b) {
        QPainter &p = *b.painter;
        const QRectF area = b.area.adjusted(0, 0, 0, -3 * b.mm);
        qreal textRight = area.right();
        if (!logo.isNull()) {
          const qreal h = area.height();
          const qreal w = h * logo.width() / qMax(1, logo.height());
          p.drawImage(QRectF(area.right() - w, area.top(), w, h), logo);
          textRight -= w + 3 * b.mm;
        }
        const QRectF textArea(area.left(), area.top(), textRight - area.left(), area.height());
        p.setPen(Qt::black);
        p.setFont(listPdfFont(b.fontFamily, 10, true));
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name);
        p.setFont(listPdfFont(b.fontFamily, 8, false));
        p.setPen(QColor(0x55, 0x5B, 0x66));
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, address);
        QPen line(QColor(0xB0, 0xB7, 0xC3));
        line.setWidthF(2);
        p.setPen(line);
        p.drawLine(QPointF(b.area.left(), b.area.bottom() - 1.5 * b.mm), QPointF(b.area.right(), b.area.bottom() - 1.5 * b.mm));
      },
      20);
  layout.setFooter(
      [](const BandContext &b) {
        QPainter &p = *b.painter;
        p.setFont(listPdfFont(b.fontFamily, 8, false));
        p.setPen(QColor(0x55, 0x5B, 0x66));
        p.drawText(b.area, Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(b.page) + QStringLiteral(" / ") + QString::number(b.pageCount));
      },
      10);
  layout.addText(params.title, {.pointSize = 16, .bold = true, .align = Qt::AlignHCenter});
  if (!params.subtitle.isEmpty())
    layout.addText(params.subtitle, {.pointSize = 10, .align = Qt::AlignHCenter, .colour = QColor(0x55, 0x5B, 0x66)});
  layout.addSpacing(5);
  platform::pdf::PdfTable table;
  table.headers = params.columnHeaders;
  table.rows = params.rows;
  layout.addTable(std::move(table));
  const QImage signature = listPdfImage(params.signatureBytes, params.signaturePath);
  if (!signature.isNull()) {
    layout.addSpacing(10);
    layout.addImage(signature, 25, Qt::AlignRight);
  }
  return layout.render();
}

QCoro::Task<QByteArray> PrintoutsRepositoryImpl::generateSacramentList(GenerateSacramentListParams params) {
  SacramentListPdfGenerator::fontFamily();  // the font database is filled on this thread
  auto laying = layOutOnWorker([params] { return SacramentListPdfGenerator::generate(params); });
  co_return co_await laying;
}

QCoro::Task<Result<QByteArray>> GenerateSacramentListUseCase::call(GenerateSacramentListParams params) const {
  if (!params.parishName) params.parishName = QString();
  if (!params.parishAddress) params.parishAddress = QString();
  auto repository = repository_;
  try {
    auto generating = repository->generateSacramentList(std::move(params));
    QByteArray bytes = co_await generating;
    co_return Result<QByteArray>(std::move(bytes));
  } catch (const std::exception &e) {
    co_return Result<QByteArray>(ServerFailure(QString::fromUtf8(e.what())));
  } catch (...) {
    co_return Result<QByteArray>(ServerFailure(QStringLiteral("Unknown error")));
  }
}

const platform::state::Provider<std::shared_ptr<PrintoutsRepository>> printoutsRepositoryProvider(
    "printoutsRepositoryProvider",
    [](const platform::state::Ref &) -> std::shared_ptr<PrintoutsRepository> { return std::make_shared<PrintoutsRepositoryImpl>(); });

const platform::state::Provider<std::shared_ptr<GenerateSacramentListUseCase>> generateSacramentListUseCaseProvider(
    "generateSacramentListUseCaseProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<GenerateSacramentListUseCase>(ref.watch(printoutsRepositoryProvider));
    });

}  // namespace sarvel

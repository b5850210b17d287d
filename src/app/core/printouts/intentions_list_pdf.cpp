#include "core/printouts/intentions_list_pdf.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <array>
#include <map>
#include <qcoro/qcorothread.h>
#include <stdexcept>

#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/print_parish.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/utils/cross_platform_file_saver.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using platform::pdf::BandContext;
using platform::pdf::BlockContext;

const QColor kIntentionsListGrey(0x61, 0x61, 0x61);
const QColor kIntentionsListLine(0xE0, 0xE0, 0xE0);

QString intentionsListDay(const QDate &day) {
  return QLocale(QLocale::Polish, QLocale::Poland).toString(day, QStringLiteral("dddd, dd.MM.yyyy")).toUpper();
}

QImage intentionsListImage(const std::optional<QByteArray> &bytes) {
  QImage image;
  if (bytes && !bytes->isEmpty()) image.loadFromData(*bytes);
  return image;
}

}  // namespace

QString IntentionsListPdfGenerator::subtitle(const IntentionsListData &data) {
  return QStringLiteral("Okres: ") + data.startDate.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
         data.endDate.toString(QStringLiteral("dd.MM.yyyy"));
}

QByteArray IntentionsListPdfGenerator::generate(const IntentionsListPdfInput &input) {
  const QString family = SafePdfFontHelper::family();
  platform::pdf::PdfLayout layout;
  layout.setFontFamily(family);
  layout.setDocumentTitle(QStringLiteral("Lista Intencji"));
  const QString name = input.parishName.trimmed().isEmpty() ? QStringLiteral("PARAFIA") : input.parishName;
  const QString address = input.parishAddress;
  const QImage logo = intentionsListImage(input.logo);
  layout.setHeader(
      [name, address, logo](const BandContext &b) {
        QPainter &p = *b.painter;
        const qreal pt = b.mm * 25.4 / 72;
        QRectF area = b.area.adjusted(0, 0, 0, -4 * b.mm);
        if (!logo.isNull()) {
          const qreal h = 12 * b.mm;
          const qreal w = h * logo.width() / qMax(1, logo.height());
          p.drawImage(QRectF(area.center().x() - w / 2, area.top(), w, h), logo);
          area.setTop(area.top() + h + 1 * b.mm);
        }
        p.setPen(Qt::black);
        p.setFont(SafePdfFontHelper::loadBoldFont(11));
        const QFontMetricsF big(p.font(), p.device());
        p.drawText(QRectF(area.left(), area.top(), area.width(), big.height()), Qt::AlignHCenter, name.toUpper());
        qreal y = area.top() + big.height();
        if (!address.isEmpty()) {
          p.setFont(SafePdfFontHelper::loadRegularFont(8));
          p.setPen(kIntentionsListGrey);
          const QFontMetricsF small(p.font(), p.device());
          p.drawText(QRectF(area.left(), y, area.width(), small.height()), Qt::AlignHCenter, address);
          y += small.height();
        }
        y += 10 * pt;
        p.setPen(Qt::black);
        p.setFont(SafePdfFontHelper::loadBoldFont(14));
        const QFontMetricsF title(p.font(), p.device());
        p.drawText(QRectF(area.left(), y, area.width(), title.height()), Qt::AlignHCenter,
                   QStringLiteral("LISTA INTENCJI MSZALNYCH"));
        QPen rule(Qt::black);
        rule.setWidthF(2 * pt);
        p.setPen(rule);
        p.drawLine(QPointF(b.area.left(), b.area.bottom() - 2 * b.mm), QPointF(b.area.right(), b.area.bottom() - 2 * b.mm));
      },
      logo.isNull() ? 30 : 43);
  const QString printed = input.printedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  layout.setFooter(
      [printed](const BandContext &b) {
        QPainter &p = *b.painter;
        p.setFont(SafePdfFontHelper::loadRegularFont(8));
        p.setPen(kIntentionsListGrey);
        p.drawText(b.area, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Wygenerowano: ") + printed);
        p.drawText(b.area, Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Strona ") + QString::number(b.page) + QStringLiteral(" z ") + QString::number(b.pageCount));
      },
      10);

  const IntentionsListData &data = input.data;
  layout.addText(QStringLiteral("Intencje mszalne w dniach ") + data.startDate.toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral(" - ") + data.endDate.toString(QStringLiteral("dd.MM.yyyy")),
                 {.pointSize = 12, .bold = true, .align = Qt::AlignHCenter});
  layout.addSpacing(16 * 25.4 / 72);

  // Days in date order; a day's intentions sorted by their time text.
  std::map<QDate, std::vector<IntentionItemData>> days;
  for (const auto &item : data.intentions) days[item.date.toLocalTime().date()].push_back(item);
  for (auto &[day, items] : days) {
    std::stable_sort(items.begin(), items.end(),
                     [](const IntentionItemData &a, const IntentionItemData &b) { return a.time < b.time; });
    const QString label = intentionsListDay(day);
    layout.addBlock(
        [](const BlockContext &b) { return QFontMetricsF(SafePdfFontHelper::loadBoldFont(10), b.device).height() + 8 * b.pt; },
        [label](QPainter &p, const QRectF &area, const BlockContext &b) {
          QPen border(kIntentionsListLine);
          border.setWidthF(b.pt);
          p.setPen(border);
          p.setBrush(QColor(0xEE, 0xEE, 0xEE));
          p.drawRect(area);
          p.setPen(Qt::black);
          p.setFont(SafePdfFontHelper::loadBoldFont(10));
          p.drawText(area.adjusted(8 * b.pt, 0, -8 * b.pt, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
        },
        true);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const QStringList cells{items[i].time, items[i].description, items[i].orderedBy};
      const auto columns = [](const BlockContext &b) {
        const qreal first = 50 * b.pt, last = 100 * b.pt;
        return std::array<qreal, 4>{0, first, b.width - last, b.width};
      };
      const int flags = int(Qt::TextWordWrap) | int(Qt::AlignVCenter);
      const auto height = [cells, columns, flags](const BlockContext &b) {
        const auto xs = columns(b);
        const QFontMetricsF fm(SafePdfFontHelper::loadRegularFont(10), b.device);
        qreal h = fm.height();
        for (int c = 0; c < 3; ++c)
          h = qMax(h, fm.boundingRect(QRectF(0, 0, qMax<qreal>(1, xs[c + 1] - xs[c] - 16 * b.pt), 1e7), flags, cells[c]).height());
        return h + 16 * b.pt;
      };
      layout.addBlock(height, [cells, columns, flags](QPainter &p, const QRectF &area, const BlockContext &b) {
        const auto xs = columns(b);
        QPen grid(kIntentionsListLine);
        grid.setWidthF(b.pt);
        p.setFont(SafePdfFontHelper::loadRegularFont(10));
        for (int c = 0; c < 3; ++c) {
          const QRectF cell(area.left() + xs[c], area.top(), xs[c + 1] - xs[c], area.height());
          p.setPen(grid);
          p.setBrush(Qt::NoBrush);
          p.drawRect(cell);
          p.setPen(Qt::black);
          p.drawText(cell.adjusted(8 * b.pt, 8 * b.pt, -8 * b.pt, -8 * b.pt),
                     flags | (c == 0 ? int(Qt::AlignHCenter) : int(Qt::AlignLeft)), cells[c]);
        }
      });
    }
    layout.addSpacing(12 * 25.4 / 72);
  }
  const QImage signature = intentionsListImage(input.signature);
  if (!signature.isNull()) {
    layout.addSpacing(16 * 25.4 / 72);
    layout.addImage(signature, 25, Qt::AlignRight);
  }
  return layout.render();
}

QCoro::Task<> PdfGeneratorNotifier::generateIntentionsListPdf(IntentionsListData data) {
  platform::state::ProviderContainer *container = &ref().container();
  const std::weak_ptr<bool> life = container->lifetime();
  const QString title = QStringLiteral("Lista Intencji");
  const QString subtitle = IntentionsListPdfGenerator::subtitle(data);
  {
    PdfGeneratorState next;
    next.status = PdfGenerationStatus::generating;
    next.title = title;
    next.subtitle = subtitle;
    next.revision = state().revision;
    regenerate_ = {};
    setState(std::move(next));
  }
  IntentionsListPdfInput input;
  input.data = std::move(data);
  input.printedAt = platform::system::nowUtc().toLocalTime();
  const PrintParishLoader loader = container->read(printParishProvider);
  std::optional<PrintParish> parish;
  try {
    if (loader) {
      auto loading = loader();
      parish = co_await loading;
    }
  } catch (...) {
    parish.reset();  // the list prints under "PARAFIA"
  }
  if (life.expired()) co_return;
  if (parish) {
    input.parishName = parish->name;
    input.parishAddress = parish->address;
    auto reading = loadPrintParishImages(*parish);
    const PrintParishImages images = co_await reading;
    if (life.expired()) co_return;
    input.logo = images.logo;
    input.signature = images.signature;
  }
  SafePdfFontHelper::family();  // the font database is filled on this thread
  struct Outcome {
    QByteArray bytes;
    QString error;
  };
  auto outcome = std::make_shared<Outcome>();
  std::unique_ptr<QThread> worker(QThread::create([outcome, input] {
    try {
      outcome->bytes = IntentionsListPdfGenerator::generate(input);
    } catch (const std::exception &e) {
      outcome->error = QString::fromUtf8(e.what());
    } catch (...) {
      outcome->error = QStringLiteral("nieznany błąd");
    }
  }));
  worker->start();
  auto waiting = qCoro(worker.get()).waitForFinished();
  co_await waiting;
  if (life.expired()) co_return;
  auto &self = container->notifier(pdfGeneratorNotifierProvider);
  if (!outcome->error.isEmpty()) {
    self.setError(QStringLiteral("Błąd generowania PDF: ") + outcome->error);
    PdfGeneratorState failed = self.state();
    failed.pdfBytes.clear();
    self.setState(std::move(failed));
    throw std::runtime_error(outcome->error.toStdString());
  }
  if (self.previewMode()) {
    self.setPdfBytes(outcome->bytes, QStringLiteral("Podgląd ") + subtitle, title);
    co_return;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  const QString path = QDir(folder).filePath(QStringLiteral("intencje.pdf"));
  try {
    QDir().mkpath(folder);
    CrossPlatformFileSaver::writeFile(path, outcome->bytes);
  } catch (const std::exception &e) {
    const QString why = QString::fromUtf8(e.what());
    self.setError(QStringLiteral("Błąd generowania PDF: ") + why);
    throw;
  }
  self.setPdfBytes(outcome->bytes, subtitle, title);
}

}  // namespace sarvel

#include "features/intentions/printouts/zakrystia_intentions_pdf_generator.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "core/config/environment.h"
#include "core/printouts/pdf_system_print.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using platform::pdf::BandContext;
using platform::pdf::BlockContext;

const QColor kZakrystiaBlue(0x10, 0x2C, 0x57);
const QColor kZakrystiaAmber(0xD9, 0x77, 0x06);
const QColor kZakrystiaSlate(0xCB, 0xD5, 0xE1);
const QColor kZakrystiaGrey(0x61, 0x61, 0x61);
constexpr qreal kZakrystiaPtToMm = 25.4 / 72;

struct ZakrystiaGroup {
  QString date;
  std::vector<Intention> items;
};

QString zakrystiaTimeText(const Intention &intention) {
  if (intention.time && !intention.time->trimmed().isEmpty()) return *intention.time;
  return intention.intentionDate.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// Column edges: 60 points, then the rest split 3 : 1.5.
std::array<qreal, 4> zakrystiaColumns(const BlockContext &b) {
  const qreal first = 60 * b.pt;
  const qreal rest = b.width - first;
  return {0, first, first + rest * 3 / 4.5, b.width};
}

struct ZakrystiaCells {
  QString time, description, orderedBy;
};

std::array<QFont, 3> zakrystiaCellFonts() {
  return {SafePdfFontHelper::loadBoldFont(10), SafePdfFontHelper::loadRegularFont(9),
          SafePdfFontHelper::loadRegularFont(8)};
}

qreal zakrystiaRowHeight(const ZakrystiaCells &cells, const BlockContext &b) {
  const auto xs = zakrystiaColumns(b);
  const auto fonts = zakrystiaCellFonts();
  const QString texts[3] = {cells.time, cells.description, cells.orderedBy};
  qreal h = 0;
  for (int c = 0; c < 3; ++c) {
    const QFontMetricsF fm(fonts[std::size_t(c)], b.device);
    const qreal w = qMax<qreal>(1, xs[std::size_t(c) + 1] - xs[std::size_t(c)] - 12 * b.pt);
    h = qMax(h, fm.boundingRect(QRectF(0, 0, w, 1e7), Qt::TextWordWrap, texts[c]).height());
  }
  return h + 12 * b.pt;
}

void zakrystiaPaintRow(QPainter &p, const QRectF &area, const ZakrystiaCells &cells, const BlockContext &b) {
  const auto xs = zakrystiaColumns(b);
  const auto fonts = zakrystiaCellFonts();
  const QString texts[3] = {cells.time, cells.description, cells.orderedBy};
  const QColor colours[3] = {kZakrystiaBlue, Qt::black, QColor(0x42, 0x42, 0x42)};
  QPen line(kZakrystiaSlate);
  line.setWidthF(0.5 * b.pt);
  for (int c = 0; c < 3; ++c) {
    const QRectF cell(area.left() + xs[std::size_t(c)], area.top(), xs[std::size_t(c) + 1] - xs[std::size_t(c)],
                      area.height());
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell);
    p.setFont(fonts[std::size_t(c)]);
    p.setPen(colours[c]);
    p.drawText(cell.adjusted(6 * b.pt, 6 * b.pt, -6 * b.pt, -6 * b.pt), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               texts[c]);
  }
}

qreal zakrystiaBandHeight(const BlockContext &b) {
  return QFontMetricsF(SafePdfFontHelper::loadBoldFont(10), b.device).height() + 12 * b.pt;
}

}  // namespace

// The product's web address is the application address setting.
QString ZakrystiaIntentionsPdfGenerator::productAddress() { return Environment::appUrl(); }

QString ZakrystiaIntentionsPdfGenerator::dateText(const QDateTime &date) {
  return QLocale(QLocale::Polish, QLocale::Poland).toString(date.toLocalTime().date(), QStringLiteral("dddd, d MMMM yyyy"));
}

QByteArray ZakrystiaIntentionsPdfGenerator::generatePdf(const std::vector<Intention> &intentions,
                                                        const QString &parishName) {
  platform::pdf::PageSetup page;
  page.size = QPageSize::A4;
  const qreal margin = 32 * kZakrystiaPtToMm;
  page.marginsMm = QMarginsF(margin, margin, margin, margin);
  platform::pdf::PdfLayout layout(page);
  layout.setFontFamily(SafePdfFontHelper::family());
  layout.setDocumentTitle(QStringLiteral("Intencje_Zakrystia"));

  const QString parish = parishName.trimmed().isEmpty() ? QStringLiteral("Parafia") : parishName;
  const QString printed = QStringLiteral("Wydrukowano: ") +
                          platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  layout.setHeader(
      [parish, printed](const BandContext &b) {
        QPainter &p = *b.painter;
        const qreal pt = b.mm * kZakrystiaPtToMm;
        p.setFont(SafePdfFontHelper::loadBoldFont(14));
        p.setPen(kZakrystiaBlue);
        const QFontMetricsF title(p.font(), p.device());
        const QRectF titleRect(b.area.left(), b.area.top(), b.area.width() * 0.72, title.height());
        p.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("GRAFIK INTENCJI MSZALNYCH — ZAKRYSTIA"));
        p.setFont(SafePdfFontHelper::loadBoldFont(10));
        p.setPen(kZakrystiaAmber);
        const QFontMetricsF sub(p.font(), p.device());
        const qreal subTop = titleRect.bottom() + 2 * pt;
        p.drawText(QRectF(b.area.left(), subTop, b.area.width() * 0.72, sub.height()), Qt::AlignLeft | Qt::AlignTop, parish);
        p.setFont(SafePdfFontHelper::loadRegularFont(8));
        p.setPen(kZakrystiaGrey);
        p.drawText(QRectF(b.area.left(), b.area.top(), b.area.width(), title.height()), Qt::AlignRight | Qt::AlignVCenter,
                   printed);
        const qreal lineY = subTop + sub.height() + 4 * pt;
        QPen rule(kZakrystiaBlue);
        rule.setWidthF(1.5 * pt);
        p.setPen(rule);
        p.drawLine(QPointF(b.area.left(), lineY), QPointF(b.area.right(), lineY));
      },
      54 * kZakrystiaPtToMm);
  layout.setFooter(
      [](const BandContext &b) {
        QPainter &p = *b.painter;
        const qreal pt = b.mm * kZakrystiaPtToMm;
        const qreal lineY = b.area.top() + 4 * pt;
        QPen rule(QColor(0xE0, 0xE0, 0xE0));
        rule.setWidthF(0.5 * pt);
        p.setPen(rule);
        p.drawLine(QPointF(b.area.left(), lineY), QPointF(b.area.right(), lineY));
        const QRectF row(b.area.left(), lineY + 8 * pt, b.area.width(), b.area.bottom() - lineY - 8 * pt);
        p.setFont(SafePdfFontHelper::loadRegularFont(7.5));
        p.setPen(QColor(0x75, 0x75, 0x75));
        p.drawText(row, Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Grafik kancelaryjny • System Kancelaryjny Sarvel (") + productAddress() +
                       QLatin1Char(')'));
        p.setFont(SafePdfFontHelper::loadRegularFont(8));
        p.setPen(kZakrystiaGrey);
        p.drawText(row, Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("Strona ") + QString::number(b.page) + QStringLiteral(" z ") + QString::number(b.pageCount));
      },
      26 * kZakrystiaPtToMm);

  layout.addSpacing(12 * kZakrystiaPtToMm);
  if (intentions.empty()) {
    layout.addSpacing(32 * kZakrystiaPtToMm);
    layout.addText(QStringLiteral("Brak zaplanowanych intencji mszalnych na ten okres."),
                   {.pointSize = 12, .align = Qt::AlignHCenter, .colour = kZakrystiaGrey});
    layout.addSpacing(32 * kZakrystiaPtToMm);
    return layout.render();
  }

  std::vector<ZakrystiaGroup> groups;
  for (const Intention &intention : intentions) {
    const QString key = dateText(intention.intentionDate);
    auto found = std::find_if(groups.begin(), groups.end(), [&](const ZakrystiaGroup &g) { return g.date == key; });
    if (found == groups.end()) {
      groups.push_back({key, {}});
      found = groups.end() - 1;
    }
    found->items.push_back(intention);
  }

  for (const ZakrystiaGroup &group : groups) {
    const QString label = group.date.toUpper();
    // The band carries 6 points of space under it and stays with the day's first row.
    layout.addBlock([](const BlockContext &b) { return zakrystiaBandHeight(b) + 6 * b.pt; },
                    [label](QPainter &p, const QRectF &area, const BlockContext &b) {
                      const QRectF band(area.left(), area.top(), area.width(), area.height() - 6 * b.pt);
                      QPainterPath path;
                      path.addRoundedRect(band, 4 * b.pt, 4 * b.pt);
                      p.setRenderHint(QPainter::Antialiasing);
                      p.fillPath(path, kZakrystiaBlue);
                      p.setFont(SafePdfFontHelper::loadBoldFont(10));
                      p.setPen(Qt::white);
                      p.drawText(band.adjusted(10 * b.pt, 6 * b.pt, -10 * b.pt, -6 * b.pt), Qt::AlignLeft | Qt::AlignVCenter,
                                 label);
                    },
                    true);
    for (const Intention &intention : group.items) {
      const ZakrystiaCells cells{zakrystiaTimeText(intention), intention.description, intention.orderedBy};
      layout.addBlock([cells](const BlockContext &b) { return zakrystiaRowHeight(cells, b); },
                      [cells](QPainter &p, const QRectF &area, const BlockContext &b) { zakrystiaPaintRow(p, area, cells, b); });
    }
    layout.addSpacing(16 * kZakrystiaPtToMm);
  }
  return layout.render();
}

void ZakrystiaIntentionsPdfGenerator::printZakrystiaSheet(QWidget *parent, const std::vector<Intention> &intentions,
                                                          const QString &parishName) {
  const QByteArray bytes = generatePdf(intentions, parishName);
  printPdfBytes(parent, bytes, QStringLiteral("Intencje_Zakrystia.pdf"));
}

}  // namespace sarvel

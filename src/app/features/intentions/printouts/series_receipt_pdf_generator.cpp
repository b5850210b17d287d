#include "features/intentions/printouts/series_receipt_pdf_generator.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "core/printouts/safe_pdf_font_helper.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/system/time_source.h"

namespace sarvel {

QString toString(IntentionSeriesType type) {
  switch (type) {
    case IntentionSeriesType::gregorian: return QStringLiteral("IntentionSeriesType.gregorian");
    case IntentionSeriesType::supplicatory: return QStringLiteral("IntentionSeriesType.supplicatory");
    case IntentionSeriesType::collective: return QStringLiteral("IntentionSeriesType.collective");
  }
  return {};
}

}  // namespace sarvel

namespace sarvel::printouts {

namespace {

using platform::pdf::BlockContext;

struct SeriesReceiptTexts {
  QString title, subtitle, badge, donorLabel, contentLabel, stipendLabel, gridHeading, noteHeading, note, priestRole,
      issued;
};

SeriesReceiptTexts seriesReceiptTexts(IntentionSeriesType type, bool latin) {
  SeriesReceiptTexts t;
  t.title = latin ? QStringLiteral("RECEPTUM INTENTIONIS MISSAE") : QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ");
  t.subtitle = latin ? QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ") : QStringLiteral("Receptum Intentionis Missae");
  t.badge = IntentionReceiptPdfGenerator::badgeText(type, latin ? QStringLiteral("la") : QStringLiteral("pl"));
  t.donorLabel = latin ? QStringLiteral("Offerens: ") : QStringLiteral("Ofiarodawca: ");
  t.contentLabel = latin ? QStringLiteral("Intentio: ") : QStringLiteral("Treść intencji: ");
  t.stipendLabel = latin ? QStringLiteral("Stipendium: ") : QStringLiteral("Złożona ofiara: ");
  t.gridHeading = latin ? QStringLiteral("Tabula celebrationis Missarum:") : QStringLiteral("Harmonogram odprawiania Mszy Świętych:");
  t.priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis duszpasterza");
  t.issued = latin ? QStringLiteral("Datum: ") : QStringLiteral("Wystawiono: ");
  switch (type) {
    case IntentionSeriesType::gregorian:
      t.noteHeading = latin ? QStringLiteral("De Missis Gregorianis (can. 904 CIC):")
                            : QStringLiteral("Wskazania duszpasterskie – Msze Gregoriańskie:");
      t.note = latin ? QStringLiteral("Triginta Missae pro uno eodemque defuncto per triginta dies continuos celebrantur. Fidelis "
                                      "oratione et Sacrificio Christi animam defuncti misericordiae Divinae commendat.")
                     : QStringLiteral("Trzydzieści Mszy Świętych odprawianych jest w intencji jednego zmarłego przez kolejne 30 "
                                      "dni. Praktyka ta ma wielowiekową tradycję w Kościele i wyprasza łaskę darowania kar "
                                      "czyśćcowych.");
      break;
    case IntentionSeriesType::supplicatory:
      t.noteHeading = latin ? QStringLiteral("De Missis Supplicatoriis:")
                            : QStringLiteral("Wskazania duszpasterskie – Msze Suplikacyjne:");
      t.note = latin ? QStringLiteral("Septem Missae pro speciali intentione vel gratiarum actione celebrantur.")
                     : QStringLiteral("Cykl 7 Mszy Świętych odprawianych dzień po dniu w szczególnej intencji błagalnej lub "
                                      "dziękczynnej.");
      break;
    case IntentionSeriesType::collective:
      t.noteHeading = latin ? QStringLiteral("De Missis Collectivis:")
                            : QStringLiteral("Wskazania duszpasterskie – Intencje Zbiorcze:");
      t.note = latin ? QStringLiteral("Missa collectiva cum pluribus intentionibus fidelium celebratur.")
                     : QStringLiteral("Intencja zbiorcza łączona jest ze wspólnymi modlitwami wiernych podczas uroczystych "
                                      "nabożeństw.");
      break;
  }
  return t;
}

QColor seriesReceiptBadgeFill(IntentionSeriesType type) {
  switch (type) {
    case IntentionSeriesType::gregorian: return QColor(0x1E, 0x29, 0x3B);
    case IntentionSeriesType::supplicatory: return QColor(0x43, 0x38, 0xCA);
    case IntentionSeriesType::collective: return QColor(0x0F, 0x76, 0x6E);
  }
  return Qt::black;
}

qreal seriesReceiptTextHeight(const QFont &font, const QString &text, qreal width, QPaintDevice *device) {
  return QFontMetricsF(font, device).boundingRect(QRectF(0, 0, qMax<qreal>(1, width), 1e7), Qt::TextWordWrap, text).height();
}

QString seriesReceiptAddress(const ParishConfiguration &parish) {
  QStringList parts;
  if (parish.addressStreet() && !parish.addressStreet()->isEmpty()) parts << *parish.addressStreet();
  QString city = parish.addressPostalCode().value_or(QString());
  if (parish.addressCity() && !parish.addressCity()->isEmpty())
    city = (city.isEmpty() ? QString() : city + QLatin1Char(' ')) + *parish.addressCity();
  if (!city.isEmpty()) parts << city;
  return parts.join(QStringLiteral(", "));
}

}  // namespace

QString IntentionReceiptPdfGenerator::badgeText(IntentionSeriesType type, const QString &documentLanguage) {
  const bool latin = documentLanguage == QStringLiteral("la");
  switch (type) {
    case IntentionSeriesType::gregorian:
      return latin ? QStringLiteral("MISSAE GREGORIANAE (30 dies continui)")
                   : QStringLiteral("CYKL MSZY ŚWIĘTYCH GREGORIAŃSKICH (30 Mszy ciągłych)");
    case IntentionSeriesType::supplicatory:
      return latin ? QStringLiteral("MISSAE SUPPLICATORIAE (7 dies)")
                   : QStringLiteral("CYKL MSZY ŚWIĘTYCH SUPLIKACYJNYCH (7 Mszy ciągłych)");
    case IntentionSeriesType::collective:
      return latin ? QStringLiteral("INTENTIO COLLECTIVA / PERPETUA") : QStringLiteral("INTENCJA MSZALNA ZBIORCZA / WIECZYSTA");
  }
  return {};
}

QByteArray IntentionReceiptPdfGenerator::generate(const ParishConfiguration &parish, const IntentionReceiptData &data,
                                                  const QString &documentLanguage) {
  const bool latin = documentLanguage == QStringLiteral("la");
  const SeriesReceiptTexts t = seriesReceiptTexts(data.seriesType, latin);
  platform::pdf::PageSetup page;
  const qreal margin = 16 * 25.4 / 72;
  page.marginsMm = QMarginsF(margin, margin, margin, margin);
  platform::pdf::PdfLayout layout(page);
  layout.setFontFamily(SafePdfFontHelper::family());
  layout.setDocumentTitle(t.title);
  const QString parishName = parish.name().toUpper();
  const QString address = seriesReceiptAddress(parish);
  const QString issued = t.issued + platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));

  // Header: the parish, a rule, the title and the other language's title under it.
  layout.addBlock(
      [parishName, address, t](const BlockContext &b) {
        qreal h = 18 * b.pt;
        h += QFontMetricsF(SafePdfFontHelper::loadBoldFont(12), b.device).height();
        if (!address.isEmpty()) h += QFontMetricsF(SafePdfFontHelper::loadRegularFont(8.5), b.device).height();
        h += 10 * b.pt + seriesReceiptTextHeight(SafePdfFontHelper::loadBoldFont(15), t.title, b.width, b.device);
        h += QFontMetricsF(SafePdfFontHelper::loadItalicFont(9), b.device).height();
        return h;
      },
      [parishName, address, t](QPainter &p, const QRectF &area, const BlockContext &b) {
        QRectF rest = area.adjusted(0, 12 * b.pt, 0, 0);
        const auto line = [&](const QFont &font, const QColor &colour, const QString &text) {
          p.setFont(font);
          p.setPen(colour);
          const qreal h = seriesReceiptTextHeight(font, text, rest.width(), b.device);
          p.drawText(QRectF(rest.left(), rest.top(), rest.width(), h), Qt::AlignHCenter | Qt::TextWordWrap, text);
          rest.setTop(rest.top() + h);
        };
        line(SafePdfFontHelper::loadBoldFont(12), QColor(0x1E, 0x29, 0x3B), parishName);
        if (!address.isEmpty()) line(SafePdfFontHelper::loadRegularFont(8.5), QColor(0x61, 0x61, 0x61), address);
        QPen rule(QColor(0xCB, 0xD5, 0xE1));
        rule.setWidthF(b.pt);
        p.setPen(rule);
        p.drawLine(QPointF(area.left(), rest.top() + 5 * b.pt), QPointF(area.right(), rest.top() + 5 * b.pt));
        rest.setTop(rest.top() + 10 * b.pt);
        line(SafePdfFontHelper::loadBoldFont(15), Qt::black, t.title);
        line(SafePdfFontHelper::loadItalicFont(9), QColor(0x47, 0x55, 0x69), t.subtitle);
      });
  layout.addSpacing(10 * 25.4 / 72);

  // The badge of the kind of series.
  const QColor badgeFill = seriesReceiptBadgeFill(data.seriesType);
  layout.addBlock(
      [](const BlockContext &b) { return QFontMetricsF(SafePdfFontHelper::loadBoldFont(9.5), b.device).height() + 8 * b.pt; },
      [t, badgeFill](QPainter &p, const QRectF &area, const BlockContext &b) {
        QFont font = SafePdfFontHelper::loadBoldFont(9.5);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        const qreal w = QFontMetricsF(font, b.device).horizontalAdvance(t.badge) + 28 * b.pt;
        const QRectF box(area.center().x() - w / 2, area.top(), w, area.height());
        QPainterPath path;
        path.addRoundedRect(box, 6 * b.pt, 6 * b.pt);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, badgeFill);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, t.badge);
      });
  layout.addSpacing(12 * 25.4 / 72);

  // The details panel: offerer, intention, offering.
  const QString donor = data.donor;
  const QString content = data.content;
  const bool withStipend = data.stipend && *data.stipend > 0;
  const QString stipend = withStipend ? QString::number(*data.stipend, 'f', 2) + QStringLiteral(" PLN") : QString();
  const auto detailRows = [t, donor, content, withStipend, stipend](const BlockContext &b) {
    struct Row {
      QString label, value;
      QFont labelFont, valueFont;
      QColor labelColour;
    };
    std::vector<Row> rows{{t.donorLabel, donor, SafePdfFontHelper::loadBoldFont(9.5), SafePdfFontHelper::loadRegularFont(9.5),
                           QColor(0x1E, 0x29, 0x3B)},
                          {t.contentLabel, content, SafePdfFontHelper::loadBoldFont(9.5), SafePdfFontHelper::loadBoldFont(9.5),
                           QColor(0x1E, 0x29, 0x3B)}};
    if (withStipend)
      rows.push_back({t.stipendLabel, stipend, SafePdfFontHelper::loadBoldFont(9), SafePdfFontHelper::loadRegularFont(9),
                      QColor(0x47, 0x55, 0x69)});
    (void)b;
    return rows;
  };
  layout.addBlock(
      [detailRows](const BlockContext &b) {
        qreal h = 20 * b.pt;
        const auto rows = detailRows(b);
        for (std::size_t i = 0; i < rows.size(); ++i) {
          const qreal labelW = QFontMetricsF(rows[i].labelFont, b.device).horizontalAdvance(rows[i].label);
          h += qMax(QFontMetricsF(rows[i].labelFont, b.device).height(),
                    seriesReceiptTextHeight(rows[i].valueFont, rows[i].value, b.width - 20 * b.pt - labelW, b.device));
          if (i > 0) h += 4 * b.pt;
        }
        return h;
      },
      [detailRows](QPainter &p, const QRectF &area, const BlockContext &b) {
        QPainterPath path;
        path.addRoundedRect(area, 6 * b.pt, 6 * b.pt);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, QColor(0xF8, 0xFA, 0xFC));
        QPen border(QColor(0xCB, 0xD5, 0xE1));
        border.setWidthF(0.8 * b.pt);
        p.strokePath(path, border);
        qreal y = area.top() + 10 * b.pt;
        const auto rows = detailRows(b);
        for (std::size_t i = 0; i < rows.size(); ++i) {
          if (i > 0) y += 4 * b.pt;
          const qreal x = area.left() + 10 * b.pt;
          const qreal labelW = QFontMetricsF(rows[i].labelFont, b.device).horizontalAdvance(rows[i].label);
          const qreal valueW = area.width() - 20 * b.pt - labelW;
          const qreal h = qMax(QFontMetricsF(rows[i].labelFont, b.device).height(),
                               seriesReceiptTextHeight(rows[i].valueFont, rows[i].value, valueW, b.device));
          p.setFont(rows[i].labelFont);
          p.setPen(rows[i].labelColour);
          p.drawText(QRectF(x, y, labelW + 1, h), Qt::AlignLeft | Qt::AlignTop, rows[i].label);
          p.setFont(rows[i].valueFont);
          p.setPen(QColor(0x0F, 0x17, 0x2A));
          p.drawText(QRectF(x + labelW, y, valueW, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, rows[i].value);
          y += h;
        }
      });
  layout.addSpacing(10 * 25.4 / 72);
  layout.addText(t.gridHeading, {.pointSize = 9.5, .bold = true, .colour = QColor(0x1E, 0x29, 0x3B)});
  layout.addSpacing(4 * 25.4 / 72);

  // The grid of masses, three to a row, numbered row by row.
  if (data.dates.empty()) {
    layout.addText(QStringLiteral("Harmonogram ustalany indywidualnie w zakrystii."),
                   {.pointSize = 8.5, .colour = QColor(0x61, 0x61, 0x61)});
  } else {
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QStringList cells;
    for (std::size_t i = 0; i < data.dates.size() && i < 30; ++i)
      cells << polish.toString(data.dates[i].toLocalTime(), QStringLiteral("dd.MM.yyyy (HH:mm)"));
    const int rows = int((cells.size() + 2) / 3);
    for (int r = 0; r < rows; ++r) {
      layout.addBlock(
          [](const BlockContext &b) { return QFontMetricsF(SafePdfFontHelper::loadBoldFont(7.5), b.device).height() + 4 * b.pt; },
          [cells, r](QPainter &p, const QRectF &area, const BlockContext &b) {
            QPen grid(QColor(0xE2, 0xE8, 0xF0));
            grid.setWidthF(0.5 * b.pt);
            const qreal w = area.width() / 3;
            for (int c = 0; c < 3; ++c) {
              const QRectF cell(area.left() + c * w, area.top(), w, area.height());
              p.setPen(grid);
              p.setBrush(Qt::NoBrush);
              p.drawRect(cell);
              const int k = 3 * r + c;
              if (k >= cells.size()) continue;
              const QString number = QString::number(k + 1) + QStringLiteral(". ");
              const QFont bold = SafePdfFontHelper::loadBoldFont(7.5);
              const qreal nw = QFontMetricsF(bold, b.device).horizontalAdvance(number);
              const QRectF inner = cell.adjusted(4 * b.pt, 2 * b.pt, -4 * b.pt, -2 * b.pt);
              p.setFont(bold);
              p.setPen(QColor(0x1E, 0x29, 0x3B));
              p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, number);
              p.setFont(SafePdfFontHelper::loadRegularFont(7.5));
              p.setPen(QColor(0x33, 0x41, 0x55));
              p.drawText(inner.adjusted(nw, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cells[k]);
            }
          });
    }
  }
  layout.addSpacing(10 * 25.4 / 72);

  // The pastoral note.
  layout.addBlock(
      [t](const BlockContext &b) {
        return 16 * b.pt + QFontMetricsF(SafePdfFontHelper::loadBoldFont(8.5), b.device).height() + 2 * b.pt +
               seriesReceiptTextHeight(SafePdfFontHelper::loadRegularFont(7.2), t.note, b.width - 16 * b.pt, b.device) * 1.2;
      },
      [t](QPainter &p, const QRectF &area, const BlockContext &b) {
        QPainterPath path;
        path.addRoundedRect(area, 6 * b.pt, 6 * b.pt);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, QColor(0xFE, 0xF3, 0xC7));
        QPen border(QColor(0xFD, 0xE6, 0x8A));
        border.setWidthF(0.6 * b.pt);
        p.strokePath(path, border);
        const QRectF inner = area.adjusted(8 * b.pt, 8 * b.pt, -8 * b.pt, -8 * b.pt);
        const QFont heading = SafePdfFontHelper::loadBoldFont(8.5);
        p.setFont(heading);
        p.setPen(QColor(0x92, 0x40, 0x0E));
        p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, t.noteHeading);
        p.setFont(SafePdfFontHelper::loadRegularFont(7.2));
        p.setPen(QColor(0x78, 0x35, 0x0F));
        p.drawText(inner.adjusted(0, QFontMetricsF(heading, b.device).height() + 2 * b.pt, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t.note);
      });

  // The rest of the page: the signature at its foot, then the footer.
  const QString footer = parish.name() + (address.isEmpty() ? QString() : QStringLiteral(" · ") + address);
  layout.addBlock(
      [](const BlockContext &b) { return qMax(b.remaining, 70 * b.pt); },
      [t, footer, issued](QPainter &p, const QRectF &area, const BlockContext &b) {
        const QFont small = SafePdfFontHelper::loadRegularFont(7.5);
        const qreal lineH = QFontMetricsF(small, b.device).height();
        const qreal footerTop = area.bottom() - lineH - 6 * b.pt;
        const qreal signatureY = footerTop - 14 * b.pt - lineH;
        const qreal w = area.width() * 0.35;
        QPen pen(QColor(0x94, 0xA3, 0xB8));
        pen.setWidthF(0.6 * b.pt);
        p.setPen(pen);
        p.drawLine(QPointF(area.right() - w, signatureY), QPointF(area.right(), signatureY));
        p.setFont(SafePdfFontHelper::loadItalicFont(8));
        p.setPen(QColor(0x47, 0x55, 0x69));
        p.drawText(QRectF(area.right() - w, signatureY + 2 * b.pt, w, lineH * 1.3), Qt::AlignHCenter | Qt::AlignTop, t.priestRole);
        p.setFont(small);
        p.drawText(QRectF(area.left(), signatureY - lineH, w, lineH), Qt::AlignLeft | Qt::AlignBottom, issued);
        p.setPen(pen);
        p.drawLine(QPointF(area.left(), footerTop), QPointF(area.right(), footerTop));
        p.setPen(QColor(0x75, 0x75, 0x75));
        p.drawText(QRectF(area.left(), footerTop + 4 * b.pt, area.width(), lineH), Qt::AlignHCenter, footer);
      });
  return layout.render();
}

}  // namespace sarvel::printouts

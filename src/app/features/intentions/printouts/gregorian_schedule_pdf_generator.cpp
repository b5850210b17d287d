#include "features/intentions/printouts/gregorian_schedule_pdf_generator.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "core/printouts/safe_pdf_font_helper.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/system/time_source.h"

namespace sarvel::printouts {

namespace {

using platform::pdf::BlockContext;

const QColor kGregorianCardSlate(0x1E, 0x29, 0x3B);
const QColor kGregorianCardGrey(0x61, 0x61, 0x61);

qreal gregorianCardTextHeight(const QFont &font, const QString &text, qreal width, QPaintDevice *device) {
  return QFontMetricsF(font, device).boundingRect(QRectF(0, 0, qMax<qreal>(1, width), 1e7), Qt::TextWordWrap, text).height();
}

struct GregorianCardRow {
  QString number, date, time;
  bool sunday = false;
};

// One table of days: "Lp.", date and weekday, hour, a tick column.
void gregorianCardTable(QPainter &p, const QRectF &area, const std::vector<GregorianCardRow> &rows, const QStringList &headers,
                    const BlockContext &b) {
  const qreal fixedLeft = 20 * b.pt, fixedRight = 22 * b.pt;
  const qreal flex = area.width() - fixedLeft - fixedRight;
  const qreal xs[5] = {area.left(), area.left() + fixedLeft, area.left() + fixedLeft + flex * 2.2 / 3.4,
                       area.right() - fixedRight, area.right()};
  const QFont regular = SafePdfFontHelper::loadRegularFont(7);
  const QFont bold = SafePdfFontHelper::loadBoldFont(7);
  const qreal rowH = QFontMetricsF(bold, b.device).height() + 4 * b.pt;
  QPen grid(QColor(0xE2, 0xE8, 0xF0));
  grid.setWidthF(0.5 * b.pt);
  const auto row = [&](qreal y, const QStringList &cells, bool header, bool sunday) {
    const QRectF whole(area.left(), y, area.width(), header ? rowH + b.pt : rowH);
    if (header) p.fillRect(whole, QColor(0xF1, 0xF5, 0xF9));
    else if (sunday) p.fillRect(whole, QColor(0xFF, 0xFB, 0xEB));
    for (int c = 0; c < 4; ++c) {
      const QRectF cell(xs[c], whole.top(), xs[c + 1] - xs[c], whole.height());
      p.setPen(grid);
      p.setBrush(Qt::NoBrush);
      p.drawRect(cell);
      const bool strong = header || c == 3 || (sunday && c < 2);
      p.setFont(strong ? bold : regular);
      QColor colour = kGregorianCardSlate;
      if (!header && c == 3) colour = QColor(0x9E, 0x9E, 0x9E);
      if (!header && sunday && c == 1) colour = QColor(0x92, 0x40, 0x0E);
      p.setPen(colour);
      const Qt::Alignment align = (c == 0 || c == 3) ? Qt::AlignHCenter : Qt::AlignLeft;
      p.drawText(cell.adjusted(2 * b.pt, 0, -2 * b.pt, 0), int(align) | int(Qt::AlignVCenter), cells.value(c));
    }
    return whole.height();
  };
  qreal y = area.top();
  y += row(y, headers, true, false);
  for (const GregorianCardRow &r : rows) y += row(y, {r.number, r.date, r.time, QStringLiteral("✓")}, false, r.sunday);
}

}  // namespace

QByteArray GregorianSchedulePdfGenerator::generate(const QString &deceased, const QString &orderedBy,
                                                   const ParishConfiguration &parish, const std::optional<QString> &celebrant,
                                                   const std::vector<GregorianDayEntry> &days, const QString &seriesId,
                                                   const QString &documentLanguage) {
  const bool latin = documentLanguage == QStringLiteral("la");
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  const QDateTime first = days.empty() ? platform::system::nowUtc().toLocalTime() : days.front().date.toLocalTime();
  const QDateTime last = days.empty() ? first.addSecs(2505600) : days.back().date.toLocalTime();
  std::vector<GregorianCardRow> left, right;
  for (std::size_t i = 0; i < days.size() && i < 30; ++i) {
    const QDate d = days[i].date.toLocalTime().date();
    GregorianCardRow r{QString::number(days[i].dayNumber) + QLatin1Char('.'),
                   d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
                       polish.dayName(d.dayOfWeek(), QLocale::LongFormat).left(2) + QLatin1Char(')'),
                   days[i].time, days[i].isSunday};
    (i < 15 ? left : right).push_back(r);
  }
  const QString title = latin ? QStringLiteral("TABULA MISSARUM GREGORIANARUM (30 DIES)")
                              : QStringLiteral("HARMONOGRAM 30 MSZY GREGORIAŃSKICH");
  const QString subtitle = latin ? QStringLiteral("HARMONOGRAM 30 MSZY GREGORIAŃSKICH")
                                 : QStringLiteral("Tabula Missarum Gregorianarum (30 dies)");
  const QString intentionLabel = latin ? QStringLiteral("Pro defuncto(a): ") : QStringLiteral("Intencja za: ");
  const QString ordererLabel = latin ? QStringLiteral("Offerens: ") : QStringLiteral("Zamawiający: ");
  const QStringList headers = latin ? QStringList{"Lp.", "Dies", "Hora", "Act."} : QStringList{"Lp.", "Data i dzień", "Godz.", "Odp."};
  const QString note =
      latin ? QStringLiteral("Fundamentum canonicum: Declaratio de Missis Gregorianis (S. Congr. Concilii 1967), Catechismus "
                             "Catholicae Ecclesiae n. 1032 atque can. 945-958 CIC.")
            : QStringLiteral("Podstawa kanoniczna: Deklaracja Kongregacji Soboru z 24.02.1967 r. (Declaratio de missis "
                             "gregorianis), Katechizm Kościoła Katolickiego (KKK 1032) oraz Kodeks Prawa Kanonicznego (kan. "
                             "945-958 KPK).");
  const QString role = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis duszpasterza");
  const QString period = first.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" – ") + last.toString(QStringLiteral("dd.MM.yyyy"));
  const QString celebrantLine =
      celebrant && !celebrant->trimmed().isEmpty() ? QStringLiteral("Celebrans: ") + *celebrant : QString();
  const QString parishName = parish.name().toUpper();
  QStringList addressParts;
  if (parish.addressStreet() && !parish.addressStreet()->isEmpty()) addressParts << *parish.addressStreet();
  const QString city = (parish.addressPostalCode().value_or(QString()) + QLatin1Char(' ') + parish.addressCity().value_or(QString())).trimmed();
  if (!city.isEmpty()) addressParts << city;
  const QString address = addressParts.join(QStringLiteral(", "));

  platform::pdf::PageSetup page;
  const qreal margin = 16 * 25.4 / 72;
  page.marginsMm = QMarginsF(margin, margin, margin, margin);
  platform::pdf::PdfLayout layout(page);
  layout.setFontFamily(SafePdfFontHelper::family());
  layout.setDocumentTitle(title);
  layout.addBlock([](const BlockContext &b) { return b.remaining; },
                  [=](QPainter &p, const QRectF &area, const BlockContext &b) {
                    p.setRenderHint(QPainter::Antialiasing);
                    qreal y = area.top() + 8 * b.pt;
                    const auto centred = [&](const QFont &font, const QColor &colour, const QString &text) {
                      const qreal h = gregorianCardTextHeight(font, text, area.width(), b.device);
                      p.setFont(font);
                      p.setPen(colour);
                      p.drawText(QRectF(area.left(), y, area.width(), h), Qt::AlignHCenter | Qt::TextWordWrap, text);
                      y += h;
                    };
                    centred(SafePdfFontHelper::loadBoldFont(12), kGregorianCardSlate, parishName);
                    if (!address.isEmpty()) centred(SafePdfFontHelper::loadRegularFont(8.5), kGregorianCardGrey, address);
                    if (!seriesId.isEmpty()) {
                      const QFont chip = SafePdfFontHelper::loadBoldFont(8);
                      const QString text = QStringLiteral("Nr: ") + seriesId;
                      const qreal w = QFontMetricsF(chip, b.device).horizontalAdvance(text) + 10 * b.pt;
                      const QRectF box(area.right() - w, area.top(), w, QFontMetricsF(chip, b.device).height() + 4 * b.pt);
                      QPainterPath path;
                      path.addRoundedRect(box, 4 * b.pt, 4 * b.pt);
                      p.fillPath(path, QColor(0xF1, 0xF5, 0xF9));
                      p.setFont(chip);
                      p.setPen(kGregorianCardSlate);
                      p.drawText(box, Qt::AlignCenter, text);
                    }
                    QPen rule(QColor(0xCB, 0xD5, 0xE1));
                    rule.setWidthF(b.pt);
                    p.setPen(rule);
                    p.drawLine(QPointF(area.left(), y + 5 * b.pt), QPointF(area.right(), y + 5 * b.pt));
                    y += 10 * b.pt;
                    centred(SafePdfFontHelper::loadBoldFont(15), Qt::black, title);
                    centred(SafePdfFontHelper::loadItalicFont(9), QColor(0x47, 0x55, 0x69), subtitle);
                    y += 8 * b.pt;

                    // The information panel.
                    const QFont small = SafePdfFontHelper::loadRegularFont(9);
                    const qreal lineH = QFontMetricsF(SafePdfFontHelper::loadBoldFont(10.5), b.device).height();
                    const qreal panelH = 12 * b.pt + lineH * 2 + 3 * b.pt;
                    const QRectF panel(area.left(), y, area.width(), panelH);
                    QPainterPath panelPath;
                    panelPath.addRoundedRect(panel, 6 * b.pt, 6 * b.pt);
                    p.fillPath(panelPath, QColor(0xF8, 0xFA, 0xFC));
                    QPen border(QColor(0xCB, 0xD5, 0xE1));
                    border.setWidthF(0.8 * b.pt);
                    p.strokePath(panelPath, border);
                    const QRectF inner = panel.adjusted(10 * b.pt, 6 * b.pt, -10 * b.pt, -6 * b.pt);
                    const qreal leftW = inner.width() * 3 / 5;
                    const auto labelled = [&](qreal top, const QFont &lf, const QString &label, const QFont &vf,
                                              const QString &value, const QColor &valueColour) {
                      const qreal lw = QFontMetricsF(lf, b.device).horizontalAdvance(label);
                      p.setFont(lf);
                      p.setPen(kGregorianCardGrey);
                      p.drawText(QRectF(inner.left(), top, lw + 1, lineH), Qt::AlignLeft | Qt::AlignVCenter, label);
                      p.setFont(vf);
                      p.setPen(valueColour);
                      p.drawText(QRectF(inner.left() + lw, top, leftW - lw, lineH), Qt::AlignLeft | Qt::AlignVCenter, value);
                    };
                    labelled(inner.top(), small, intentionLabel, SafePdfFontHelper::loadBoldFont(10.5),
                             QStringLiteral("śp. ") + deceased, kGregorianCardSlate);
                    labelled(inner.top() + lineH + 3 * b.pt, SafePdfFontHelper::loadRegularFont(8.5), ordererLabel,
                             SafePdfFontHelper::loadBoldFont(9), orderedBy, QColor(0x33, 0x41, 0x55));
                    const QRectF rightColumn(inner.left() + leftW, inner.top(), inner.width() - leftW, inner.height());
                    p.setFont(SafePdfFontHelper::loadBoldFont(9));
                    p.setPen(kGregorianCardSlate);
                    p.drawText(QRectF(rightColumn.left(), rightColumn.top(), rightColumn.width(), lineH),
                               Qt::AlignRight | Qt::AlignVCenter, period);
                    if (!celebrantLine.isEmpty()) {
                      p.setFont(SafePdfFontHelper::loadRegularFont(8));
                      p.setPen(kGregorianCardGrey);
                      p.drawText(QRectF(rightColumn.left(), rightColumn.top() + lineH + 2 * b.pt, rightColumn.width(), lineH),
                                 Qt::AlignRight | Qt::AlignVCenter, celebrantLine);
                    }
                    y = panel.bottom() + 8 * b.pt;

                    // The two tables of fifteen days.
                    const qreal half = (area.width() - 10 * b.pt) / 2;
                    gregorianCardTable(p, QRectF(area.left(), y, half, 0), left, headers, b);
                    gregorianCardTable(p, QRectF(area.left() + half + 10 * b.pt, y, half, 0), right, headers, b);

                    // From the bottom: footer, signature, canonical note.
                    const QFont footFont = SafePdfFontHelper::loadRegularFont(7.5);
                    const qreal footH = QFontMetricsF(footFont, b.device).height();
                    const qreal footerTop = area.bottom() - footH - 4 * b.pt;
                    QPen thin(QColor(0x94, 0xA3, 0xB8));
                    thin.setWidthF(0.6 * b.pt);
                    p.setPen(thin);
                    p.drawLine(QPointF(area.left(), footerTop), QPointF(area.right(), footerTop));
                    p.setFont(footFont);
                    p.setPen(QColor(0x75, 0x75, 0x75));
                    p.drawText(QRectF(area.left(), footerTop + 3 * b.pt, area.width(), footH), Qt::AlignHCenter,
                               parish.name() + (address.isEmpty() ? QString() : QStringLiteral(" · ") + address));
                    const qreal signatureY = footerTop - 6 * b.pt - footH * 1.4;
                    const qreal sw = area.width() * 0.35;
                    p.setPen(thin);
                    p.drawLine(QPointF(area.right() - sw, signatureY), QPointF(area.right(), signatureY));
                    p.setFont(SafePdfFontHelper::loadItalicFont(8));
                    p.setPen(QColor(0x47, 0x55, 0x69));
                    p.drawText(QRectF(area.right() - sw, signatureY + 2 * b.pt, sw, footH * 1.3), Qt::AlignHCenter, role);
                    const QFont noteFont = SafePdfFontHelper::loadItalicFont(6.5);
                    const qreal noteH = gregorianCardTextHeight(noteFont, note, area.width() - 12 * b.pt, b.device) + 8 * b.pt;
                    const qreal noteTop = signatureY - 24 * b.pt - noteH;
                    QPen noteRule(QColor(0xE0, 0xE0, 0xE0));
                    noteRule.setWidthF(0.5 * b.pt);
                    p.setPen(noteRule);
                    p.drawLine(QPointF(area.left(), noteTop), QPointF(area.right(), noteTop));
                    p.setFont(noteFont);
                    p.setPen(QColor(0x75, 0x75, 0x75));
                    p.drawText(QRectF(area.left() + 6 * b.pt, noteTop + 4 * b.pt, area.width() - 12 * b.pt, noteH),
                               Qt::AlignJustify | Qt::TextWordWrap, note);
                  });
  return layout.render();
}

}  // namespace sarvel::printouts

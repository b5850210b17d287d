/*
 * Builds a one-page PDF receipt for a single booked intention, as a framed card or as a narrow
 * strip. generate turns the intention and the parish into finished strings and a QR code, chooses
 * the page, and gives the layout one block whose callback draws the card or the strip. Both
 * drawing routines move a pen down the page, so the measured height of one text decides where the
 * next begins. Sizes are written in points and multiplied by the block's pt factor before they
 * reach the painter.
 */
#include "features/intentions/printouts/intention_receipt_pdf_generator.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "core/printouts/safe_pdf_font_helper.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/pdf/qr_code.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using platform::pdf::BlockContext;

const QColor kSmallReceiptBlue(0x0D, 0x47, 0xA1);

// The strings arrive ready for print, so the drawing routines do no date, time zone or number
// formatting. An empty address drops its line, and an empty time drops the "godz." part.
struct SmallReceiptTexts {
  QString parish, address, number, longDate, shortDate, time, orderer, description, stamp, amount;
  // When this is false the stipend line is left out, and paid and amount are not read.
  bool withStipend = false;
  bool paid = false;
};

// Draws left, centred or right aligned wrapped text from y and moves y under it.
struct SmallReceiptPen {
  QPainter &p;
  const BlockContext &b;
  // These are device units of the painter, not points. y is the top of the next item, and a
  // changed width affects the wrapping of the texts that follow.
  qreal left, width, y;

  // Measures against the output device, so the lines break as they will when drawn. The height of
  // 1e7 is practically unlimited, and the width is kept at 1 or more in case padding or a label
  // has used up the room.
  qreal height(const QFont &font, const QString &text, qreal w) const {
    return QFontMetricsF(font, b.device).boundingRect(QRectF(0, 0, qMax<qreal>(1, w), 1e7), Qt::TextWordWrap, text).height();
  }
  void text(const QFont &font, const QColor &colour, const QString &t, Qt::Alignment align = Qt::AlignLeft) {
    // Measured with the same font, width and wrapping as the drawing below, so the rectangle is as
    // tall as the wrapped lines.
    const qreal h = height(font, t, width);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(left, y, width, h), int(align) | int(Qt::AlignTop) | int(Qt::TextWordWrap), t);
    y += h;
  }
  void gap(qreal points) { y += points * b.pt; }
  // The line is centred on y, and y then moves by the line's thickness only, so callers add their
  // own gap.
  void rule(qreal points, const QColor &colour) {
    QPen pen(colour);
    pen.setWidthF(points * b.pt);
    p.setPen(pen);
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
    y += points * b.pt;
  }
};

// The border is stroked along the edge of the box, so half its thickness falls outside the box.
// Fill and border are passed explicitly, which is why callers set the painter's pen for their text
// themselves.
void smallReceiptBox(QPainter &p, const QRectF &box, const QColor &fill, const QColor &border, qreal borderPt, qreal radiusPt,
                     const BlockContext &b) {
  QPainterPath path;
  path.addRoundedRect(box, radiusPt * b.pt, radiusPt * b.pt);
  p.fillPath(path, fill);
  QPen pen(border);
  pen.setWidthF(borderPt * b.pt);
  p.strokePath(path, pen);
}

void smallReceiptCard(QPainter &p, const QRectF &area, const BlockContext &b, const SmallReceiptTexts &t,
                      const platform::pdf::QrCode &qr) {
  p.setRenderHint(QPainter::Antialiasing);
  // The border is 1.2 points thick, so an inset of half of that, 0.6, keeps its outer edge within
  // the area.
  smallReceiptBox(p, area.adjusted(0.6 * b.pt, 0.6 * b.pt, -0.6 * b.pt, -0.6 * b.pt), Qt::white, kSmallReceiptBlue, 1.2, 6, b);
  // The border takes the first 1.2 points, which leaves 10 points of padding inside it.
  const QRectF inner = area.adjusted(11.2 * b.pt, 11.2 * b.pt, -11.2 * b.pt, -11.2 * b.pt);
  const QColor grey(0x61, 0x61, 0x61);
  const QColor line(0xE0, 0xE0, 0xE0);

  // 1. The parish and the number chip.
  const QFont chipFont = SafePdfFontHelper::loadBoldFont(8);
  const QString chip = QStringLiteral("NR: ") + t.number;
  const QFontMetricsF chipFm(chipFont, b.device);
  // The chip hangs from the right edge. The text is centred in it, so the extra 10 and 4 points
  // become 5 at each side and 2 above and below.
  const QRectF chipBox(inner.right() - chipFm.horizontalAdvance(chip) - 10 * b.pt, inner.top(),
                       chipFm.horizontalAdvance(chip) + 10 * b.pt, chipFm.height() + 4 * b.pt);
  // The parish column ends 6 points before the chip, so a long name wraps instead of running under
  // it.
  SmallReceiptPen pen{p, b, inner.left(), inner.width() - chipBox.width() - 6 * b.pt, inner.top()};
  pen.text(SafePdfFontHelper::loadBoldFont(9.5), kSmallReceiptBlue, t.parish);
  if (!t.address.isEmpty()) pen.text(SafePdfFontHelper::loadRegularFont(7.5), grey, t.address);
  smallReceiptBox(p, chipBox, QColor(0xE3, 0xF2, 0xFD), QColor(0x64, 0xB5, 0xF6), 0.5, 4, b);
  p.setFont(chipFont);
  p.setPen(kSmallReceiptBlue);
  p.drawText(chipBox, Qt::AlignCenter, chip);
  // Either column may be the taller one, so the card goes on below the lower of the two, again at
  // full width.
  pen.y = qMax(pen.y, chipBox.bottom());
  pen.width = inner.width();

  // 2. and 3. The rule and the title.
  pen.gap(4);
  pen.rule(0.8, kSmallReceiptBlue);
  pen.gap(4);
  pen.text(SafePdfFontHelper::loadBoldFont(8.5), kSmallReceiptBlue, QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ"),
           Qt::AlignHCenter);
  pen.gap(6);

  // 4. The day and the orderer in a grey box, label and value on one line.
  const QFont label = SafePdfFontHelper::loadRegularFont(8);
  const QFont value = SafePdfFontHelper::loadBoldFont(8);
  // With an hour this reads like "niedziela, 5 maja 2024 · godz. 18:00".
  const QString dayValue = t.longDate + QLatin1Char(' ') + (t.time.isEmpty() ? QString() : QStringLiteral("· godz. ") + t.time);
  const std::pair<QString, QString> lines[] = {{QStringLiteral("Dzień i godzina: "), dayValue},
                                               {QStringLiteral("Zamawiający: "), t.orderer}};
  const qreal boxPad = 6 * b.pt;
  // The box is painted before its texts, because its fill would cover them, so its height has to
  // be summed in a pass of its own. The second loop must measure in the same way, or the texts
  // would no longer fit the box.
  qreal boxH = 2 * boxPad;
  for (const auto &[l, v] : lines) {
    const qreal lw = QFontMetricsF(label, b.device).horizontalAdvance(l);
    boxH += qMax(pen.height(label, l, inner.width()), pen.height(value, v, inner.width() - 2 * boxPad - lw));
  }
  const QRectF dayBox(inner.left(), pen.y, inner.width(), boxH);
  smallReceiptBox(p, dayBox, QColor(0xFA, 0xFA, 0xFA), line, 0.5, 4, b);
  qreal y = dayBox.top() + boxPad;
  for (const auto &[l, v] : lines) {
    const qreal lw = QFontMetricsF(label, b.device).horizontalAdvance(l);
    const qreal vw = inner.width() - 2 * boxPad - lw;
    const qreal h = qMax(pen.height(label, l, inner.width()), pen.height(value, v, vw));
    p.setFont(label);
    p.setPen(grey);
    // The label has no wrap flag and stays on one line; the extra unit of width leaves room for
    // rounding.
    p.drawText(QRectF(dayBox.left() + boxPad, y, lw + 1, h), Qt::AlignLeft | Qt::AlignTop, l);
    p.setFont(value);
    p.setPen(Qt::black);
    // The value starts after the label, so its further lines line up under its own first word and
    // not under the label.
    p.drawText(QRectF(dayBox.left() + boxPad + lw, y, vw, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, v);
    y += h;
  }
  pen.y = dayBox.bottom();
  pen.gap(6);

  // 5. The text of the intention.
  pen.text(SafePdfFontHelper::loadBoldFont(8), kSmallReceiptBlue, QStringLiteral("TREŚĆ INTENCJI:"));
  pen.gap(3);
  const QFont italic = SafePdfFontHelper::loadItalicFont(8.5);
  const QString quoted = QStringLiteral("„") + t.description + QStringLiteral("”");
  // This width must equal that of the padded rectangle used for drawing below, or the lines would
  // break differently from the measured ones.
  const qreal textH = pen.height(italic, quoted, inner.width() - 2 * boxPad);
  const QRectF textBox(inner.left(), pen.y, inner.width(), textH + 2 * boxPad);
  smallReceiptBox(p, textBox, Qt::white, line, 0.5, 4, b);
  p.setFont(italic);
  p.setPen(Qt::black);
  p.drawText(textBox.adjusted(boxPad, boxPad, -boxPad, -boxPad), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, quoted);
  pen.y = textBox.bottom();
  pen.gap(6);

  // 6. The stipend and the issue stamp beside the QR code.
  const qreal qrSide = 38 * b.pt;
  const qreal rowTop = pen.y;
  // The left column stops 8 points before the QR code, and both start at rowTop.
  SmallReceiptPen left{p, b, inner.left(), inner.width() - qrSide - 8 * b.pt, rowTop};
  if (t.withStipend)
    left.text(SafePdfFontHelper::loadBoldFont(7.5), Qt::black,
              QStringLiteral("Stypendium: ") + t.amount + QStringLiteral(" PLN (") +
                  (t.paid ? QStringLiteral("Opłacone") : QStringLiteral("Do uregulowania")) + QLatin1Char(')'));
  left.text(SafePdfFontHelper::loadRegularFont(6.5), QColor(0x9E, 0x9E, 0x9E), QStringLiteral("Wydano: ") + t.stamp);
  qr.paint(p, QRectF(inner.right() - qrSide, rowTop, qrSide, qrSide), Qt::black);

  // 7. The footer at the bottom of the card.
  const QFont footLeft = SafePdfFontHelper::loadRegularFont(6);
  const QFont footRight = SafePdfFontHelper::loadItalicFont(6);
  const qreal footH = QFontMetricsF(footLeft, b.device).height();
  // The rule and the gap below it take 0.5 + 3.5 = 4 points, so the footer text ends exactly at
  // the inner bottom edge. When the content reaches further down, the footer instead starts 4
  // points under the QR code.
  SmallReceiptPen foot{p, b, inner.left(), inner.width(), qMax(inner.bottom() - footH - 4 * b.pt, rowTop + qrSide + 4 * b.pt)};
  foot.rule(0.5, QColor(0xBD, 0xBD, 0xBD));
  foot.gap(3.5);
  p.setFont(footLeft);
  p.setPen(QColor(0x9E, 0x9E, 0x9E));
  // Both footer texts use the same rectangle, one aligned left and the other right, so they share
  // a row.
  p.drawText(QRectF(inner.left(), foot.y, inner.width(), footH), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Sarvel · System Kancelarii Parafialnej"));
  p.setFont(footRight);
  p.setPen(QColor(0x75, 0x75, 0x75));
  p.drawText(QRectF(inner.left(), foot.y, inner.width(), footH), Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("Podpis Duszpasterza / Pieczęć"));
}

// A single column without frame or boxes, in black and greys only. The page margins supply the
// white space at the sides.
void smallReceiptStrip(QPainter &p, const QRectF &area, const BlockContext &b, const SmallReceiptTexts &t,
                       const platform::pdf::QrCode &qr) {
  const QColor grey(0x61, 0x61, 0x61);
  SmallReceiptPen pen{p, b, area.left(), area.width(), area.top()};
  pen.text(SafePdfFontHelper::loadBoldFont(9), Qt::black, t.parish, Qt::AlignHCenter);
  if (!t.address.isEmpty()) pen.text(SafePdfFontHelper::loadRegularFont(7), grey, t.address, Qt::AlignHCenter);
  pen.gap(4);
  pen.rule(0.5, Qt::black);
  pen.gap(2);
  pen.text(SafePdfFontHelper::loadBoldFont(8), Qt::black, QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI"), Qt::AlignHCenter);
  pen.text(SafePdfFontHelper::loadBoldFont(7.5), QColor(0x42, 0x42, 0x42), QStringLiteral("Nr: ") + t.number, Qt::AlignHCenter);
  pen.gap(4);
  pen.rule(0.5, Qt::black);
  pen.gap(4);
  pen.text(SafePdfFontHelper::loadBoldFont(8), Qt::black,
           QStringLiteral("Termin: ") + t.shortDate + QLatin1Char(' ') +
               (t.time.isEmpty() ? QString() : QStringLiteral("godz. ") + t.time));
  pen.text(SafePdfFontHelper::loadRegularFont(7.5), Qt::black, QStringLiteral("Zamawiający: ") + t.orderer);
  pen.text(SafePdfFontHelper::loadBoldFont(7.5), Qt::black, QStringLiteral("TREŚĆ INTENCJI:"));
  pen.text(SafePdfFontHelper::loadItalicFont(8), Qt::black, t.description);
  if (t.withStipend)
    pen.text(SafePdfFontHelper::loadBoldFont(7.5), Qt::black,
             QStringLiteral("Stypendium: ") + t.amount + QStringLiteral(" PLN (") +
                 (t.paid ? QStringLiteral("OPŁACONE") : QStringLiteral("NIEOPŁACONE")) + QLatin1Char(')'));
  pen.gap(6);
  const qreal side = 45 * b.pt;
  // Painting the code does not move the pen, so y is advanced by its side afterwards; otherwise
  // the closing lines would be drawn over it.
  qr.paint(p, QRectF(area.center().x() - side / 2, pen.y, side, side), Qt::black);
  pen.y += side;
  pen.gap(4);
  pen.text(SafePdfFontHelper::loadItalicFont(6.5), grey, QStringLiteral("Dziękujemy za wspólną modlitwę."), Qt::AlignHCenter);
  pen.text(SafePdfFontHelper::loadRegularFont(6), QColor(0x75, 0x75, 0x75), QStringLiteral("Wystawiono: ") + t.stamp,
           Qt::AlignHCenter);
}

}  // namespace

// The printed number and the one in the QR code both come from here, so they agree.
QString IntentionReceiptPdfGenerator::shortNumber(const Intention &intention) { return intention.id.left(8).toUpper(); }

// The day is taken in local time, as on the printed receipt. In Polish summer time, for example,
// 22:30 UTC on 4 May counts as 5 May.
QString IntentionReceiptPdfGenerator::qrPayload(const Intention &intention, const ParishConfiguration &parish) {
  return QStringLiteral("INTENCJA:") + shortNumber(intention) + QStringLiteral("|DATA:") +
         intention.intentionDate.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("|PARAFIA:") +
         parish.id();
}

QByteArray IntentionReceiptPdfGenerator::generate(const Intention &intention, bool thermal, const ParishConfiguration &parish) {
  SafePdfFontHelper::family();
  // Fixes the names of weekdays and months to Polish, whatever the locale of the computer.
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  const QDateTime when = intention.intentionDate.toLocalTime();
  SmallReceiptTexts t;
  t.parish = parish.name().toUpper();
  const QString city = parish.addressCity().value_or(QString());
  // The address depends on the city: without one it stays empty, even if a street is known. The
  // strip leaves the street out to save width.
  if (!city.isEmpty()) {
    const QString cityLine = parish.addressPostalCode().value_or(QString()) + QLatin1Char(' ') + city;
    t.address = thermal ? cityLine : cityLine + QStringLiteral(", ") + parish.addressStreet().value_or(QString());
  }
  t.number = shortNumber(intention);
  t.longDate = polish.toString(when.date(), QStringLiteral("dddd, d MMMM yyyy"));
  t.shortDate = when.toString(QStringLiteral("dd.MM.yyyy"));
  // The hour comes from the intention's own time text, not from the clock part of intentionDate.
  t.time = intention.time.value_or(QString()).trimmed();
  t.orderer = intention.orderedBy.isEmpty() ? QStringLiteral("Parafianin") : intention.orderedBy;
  t.description = intention.description.trimmed();
  t.stamp = platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  // An amount of zero or less counts as no stipend.
  t.withStipend = intention.amount > 0;
  t.amount = QString::number(intention.amount, 'f', 2);
  t.paid = intention.isPaid;
  // Low error correction needs fewer modules, so they come out larger at the small printed size.
  const platform::pdf::QrCode qr = platform::pdf::QrCode::encode(qrPayload(intention, parish), platform::pdf::QrCode::Level::low);

  platform::pdf::PageSetup page;
  if (thermal) {
    // With 4 mm margins, 72 by 162 mm remain for drawing.
    page.customSizeMm = QSizeF(80, 170);
    page.marginsMm = QMarginsF(4, 4, 4, 4);
  } else {
    page.size = QPageSize::A6;
    // Converts 12 points to millimetres, about 4.23 mm.
    const qreal margin = 12 * 25.4 / 72;
    page.marginsMm = QMarginsF(margin, margin, margin, margin);
  }
  platform::pdf::PdfLayout layout(page);
  layout.setFontFamily(SafePdfFontHelper::family());
  layout.setDocumentTitle(QStringLiteral("Potwierdzenie Przyjęcia Intencji Mszalnej"));
  // The block claims all the remaining height, because the card places its footer from the bottom
  // edge of its area.
  layout.addBlock([](const BlockContext &b) { return b.remaining; },
                  [t, qr, thermal](QPainter &p, const QRectF &area, const BlockContext &b) {
                    if (thermal) smallReceiptStrip(p, area, b, t, qr);
                    else smallReceiptCard(p, area, b, t, qr);
                  });
  return layout.render();
}

}  // namespace sarvel

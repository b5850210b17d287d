/*
 * Turns trees of boxes into pages of fixed size: widths are handed down the tree, heights come
 * back up, and the boxes are then placed in rectangles from the page's area inwards. The builder
 * functions near the end make the trees, and layPage measures and places the content of one page.
 * FixedPageDocument runs that pass either without a painter, to fill a PageModel, or with one, to
 * write the PDF, so both go through the same code. A FixedPageContext carries the device, painter,
 * model and page index through the recursion. Content too tall for its page is reported in the
 * model and is not moved to another page.
 */
#include "platform/pdf/pdf_page.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <stdexcept>

namespace sarvel::platform::pdf {

namespace {

BoxPtr fixedPageBox(Box::Kind kind, QString id) {
  auto b = std::make_shared<Box>();
  b->kind = kind;
  b->id = std::move(id);
  return b;
}

// The look's own family comes first, so the fallback serves glyphs it lacks. With both names empty
// the application's default font stays. The point size must be above 0, because Qt rejects other
// values.
QFont fixedPageFont(const TextLook &look) {
  QFont font;
  QStringList families;
  if (!look.family.isEmpty()) families << look.family;
  if (!look.fallbackFamily.isEmpty()) families << look.fallbackFamily;
  if (!families.isEmpty()) font.setFamilies(families);
  font.setPointSizeF(look.pointSize);
  font.setBold(look.bold);
  font.setItalic(look.italic);
  if (look.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, look.letterSpacing);
  return font;
}

// A text after line breaking. `lines` and `height` cover the lines that are kept; `dropped` counts
// those beyond the look's maxLines.
struct LaidText {
  std::unique_ptr<QTextLayout> layout;
  qreal height = 0;
  int lines = 0;
  int dropped = 0;
};

LaidText layTextAt(const Box &box, const TextLook &look, qreal width, QPaintDevice *device);

LaidText layText(const Box &box, qreal width, QPaintDevice *device) {
  LaidText out = layTextAt(box, box.text, width, device);
  if (out.dropped == 0 || box.text.minPointSize <= 0) return out;
  TextLook smaller = box.text;
  // The small tolerance lets a step that lands exactly on the minimum count despite rounding in
  // the subtraction.
  while (out.dropped > 0 && smaller.pointSize - 0.5 >= box.text.minPointSize - 1e-6) {
    smaller.pointSize -= 0.5;
    out = layTextAt(box, smaller, width, device);
  }
  return out;
}

// Joins the runs into one string, so that lines break across run borders as in a single paragraph,
// and keeps the differences between runs as format ranges over it.
LaidText layTextAt(const Box &box, const TextLook &look, qreal width, QPaintDevice *device) {
  LaidText out;
  QString whole;
  QList<QTextLayout::FormatRange> formats;
  for (const auto &run : box.runs) {
    QTextLayout::FormatRange range;
    // The offset is taken before the run is appended. It stays valid after the line breaks are
    // replaced below, because that swaps one character for one.
    range.start = int(whole.size());
    range.length = int(run.text.size());
    if (run.bold) range.format.setFontWeight(*run.bold ? QFont::Bold : QFont::Normal);
    if (run.italic) range.format.setFontItalic(*run.italic);
    range.format.setForeground(run.colour.value_or(look.colour));
    formats << range;
    whole += run.text;
  }
  // Record texts are plain text: a line break is the only structure they carry.
  whole.replace(QLatin1Char('\n'), QChar::LineSeparator);
  out.layout = std::make_unique<QTextLayout>(whole, fixedPageFont(look), device);
  QTextOption option;
  option.setAlignment(look.align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  out.layout->setTextOption(option);
  out.layout->setFormats(formats);
  // The step comes from the box's base font, so a run with its own weight or slant does not change
  // the line spacing.
  const qreal lineStep = QFontMetricsF(fixedPageFont(look), device).height() * look.lineHeight;
  out.layout->beginLayout();
  qreal y = 0;
  while (true) {
    QTextLine line = out.layout->createLine();
    if (!line.isValid()) break;
    // A frame with wide padding can pass down a zero or negative width; the lower bound keeps the
    // line breaking valid.
    line.setLineWidth(std::max<qreal>(width, 1));
    if (look.maxLines > 0 && out.lines >= look.maxLines) {
      ++out.dropped;
      line.setPosition(QPointF(0, -100000));  // laid out only to count
      continue;
    }
    line.setPosition(QPointF(0, y + (lineStep - line.height()) / 2));
    y += lineStep;
    ++out.lines;
  }
  out.layout->endLayout();
  out.height = y;
  return out;
}

// State of one pass; the pointers are not owned. Without a painter nothing is drawn, and without a
// model nothing is recorded. The page index counts from 0.
struct FixedPageContext {
  QPaintDevice *device = nullptr;
  QPainter *painter = nullptr;
  PageModel *model = nullptr;
  int page = 0;
};

// These three recurse through the children. Heights are not cached: place measures children again
// before it places them, so measure and place must derive widths by the same rules, or boxes get
// rectangles that do not match their content.
qreal naturalWidth(const Box &box, FixedPageContext &ctx);
qreal measure(const Box &box, qreal width, FixedPageContext &ctx);
void place(const Box &box, const QRectF &rect, FixedPageContext &ctx);

// A child's fixed width wins over its weight, a weight over the natural width. In a row of 400
// with gap 10, one child fixed at 80 and two with weights 1 and 2, 300 is left and the two get 100
// and 200. When the others already use up the row, weighted children get 0.
std::vector<qreal> rowWidths(const Box &box, qreal width, FixedPageContext &ctx) {
  const size_t n = box.children.size();
  std::vector<qreal> widths(n, 0);
  qreal used = box.gap * (n > 1 ? qreal(n - 1) : 0);
  qreal weightSum = 0;
  for (size_t i = 0; i < n; ++i) {
    const qreal w = i < box.weights.size() ? box.weights[i] : 0;
    if (box.children[i]->width > 0) {
      widths[i] = box.children[i]->width;
      used += widths[i];
    } else if (w > 0) {
      weightSum += w;
    } else {
      widths[i] = naturalWidth(*box.children[i], ctx);
      used += widths[i];
    }
  }
  const qreal left = std::max<qreal>(0, width - used);
  for (size_t i = 0; i < n; ++i) {
    const qreal w = i < box.weights.size() ? box.weights[i] : 0;
    // weightSum cannot be 0 here: a child that passes this test has already added its positive
    // weight in the first loop.
    if (box.children[i]->width <= 0 && w > 0) widths[i] = left * w / weightSum;
  }
  return widths;
}

// The width a box takes when nothing imposes one. Text answers with its longest line between
// explicit breaks, without wrapping; rows add up their children, columns and stacks take the
// widest.
qreal naturalWidth(const Box &box, FixedPageContext &ctx) {
  if (box.width > 0) return box.width;
  switch (box.kind) {
    case Box::Kind::Text: {
      qreal widest = 0;
      QString whole;
      for (const auto &r : box.runs) whole += r.text;
      const QFontMetricsF metrics(fixedPageFont(box.text), ctx.device);
      for (const auto &line : whole.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line) + box.text.letterSpacing * qreal(line.size()));
      // Rounding up and adding one point leaves slack, so that a small difference in metrics does
      // not wrap a line that should fit.
      return std::ceil(widest) + 1;
    }
    case Box::Kind::Image:
      if (box.image.isNull() || box.image.height() == 0) return 0;
      // The width follows from the set height: a picture of 300 by 200 pixels at height 40 is 60
      // wide.
      return box.imageHeight * qreal(box.image.width()) / qreal(box.image.height());
    case Box::Kind::Circle:
      return box.height;
    case Box::Kind::Frame:
      return (box.children.empty() ? 0 : naturalWidth(*box.children.front(), ctx)) + box.padding.left() +
             box.padding.right() + 2 * box.borderWidth;
    case Box::Kind::Row: {
      qreal sum = box.gap * (box.children.size() > 1 ? qreal(box.children.size() - 1) : 0);
      for (const auto &c : box.children) sum += naturalWidth(*c, ctx);
      return sum;
    }
    case Box::Kind::Column:
    case Box::Kind::Stack: {
      qreal widest = 0;
      for (const auto &c : box.children) widest = std::max(widest, naturalWidth(*c, ctx));
      return widest;
    }
    case Box::Kind::Spacer:
      return 0;
  }
  return 0;
}

// Height of a box at a given width. For frames, rows, columns and stacks `height` is a minimum
// that content can exceed; for spacers and circles it is the exact height. Flex is left out, since
// it only shares out space that is known when placing.
qreal measure(const Box &box, qreal width, FixedPageContext &ctx) {
  switch (box.kind) {
    case Box::Kind::Text:
      return layText(box, width, ctx.device).height;
    case Box::Kind::Image:
      if (box.imageHeight > 0) return box.imageHeight;
      if (box.image.isNull() || box.image.width() == 0) return 0;
      // Without a set height the picture fills the width: 400 by 100 pixels in a width of 200
      // gives 50.
      return width * qreal(box.image.height()) / qreal(box.image.width());
    case Box::Kind::Spacer:
      return box.height;
    case Box::Kind::Circle:
      return box.height;
    case Box::Kind::Frame: {
      // Padding and border are taken off the width before the child is measured. With padding 10
      // and border 1, a frame 200 wide measures its child at 178 and adds 22 to the height.
      const qreal across = box.padding.left() + box.padding.right() + 2 * box.borderWidth;
      const qreal down = box.padding.top() + box.padding.bottom() + 2 * box.borderWidth;
      const qreal inner = box.children.empty() ? 0 : measure(*box.children.front(), width - across, ctx);
      return std::max(box.height, inner + down);
    }
    case Box::Kind::Row: {
      const auto widths = rowWidths(box, width, ctx);
      qreal tallest = 0;
      for (size_t i = 0; i < box.children.size(); ++i)
        tallest = std::max(tallest, measure(*box.children[i], widths[i], ctx));
      return std::max(box.height, tallest);
    }
    case Box::Kind::Column: {
      qreal sum = box.gap * (box.children.size() > 1 ? qreal(box.children.size() - 1) : 0);
      for (const auto &c : box.children) sum += measure(*c, c->width > 0 ? std::min(c->width, width) : width, ctx);
      return std::max(box.height, sum);
    }
    case Box::Kind::Stack: {
      qreal tallest = 0;
      for (const auto &c : box.children) tallest = std::max(tallest, measure(*c, width, ctx));
      return std::max(box.height, tallest);
    }
  }
  return 0;
}

// Called before the children are placed, so a parent stands ahead of them in the list. Boxes
// without an id leave no trace, and a repeated id is recorded again.
void record(const Box &box, const QRectF &rect, FixedPageContext &ctx) {
  if (!box.id.isEmpty() && ctx.model) ctx.model->placed.push_back(PlacedBox{box.id, ctx.page, rect});
}

QPen fixedPagePen(const Box &box) {
  QPen pen(box.borderColour, box.borderWidth);
  if (box.dashed) pen.setStyle(Qt::DashLine);
  return pen;
}

// Without a painter the recursion still runs in full, because ids and dropped lines are recorded
// on the way.
void place(const Box &box, const QRectF &rect, FixedPageContext &ctx) {
  record(box, rect, ctx);
  QPainter *p = ctx.painter;
  switch (box.kind) {
    case Box::Kind::Text: {
      // Only the width of the rectangle matters here: lines are not clipped to its height and may
      // run past its bottom.
      LaidText laid = layText(box, rect.width(), ctx.device);
      if (laid.dropped > 0 && ctx.model) ctx.model->dropped.push_back(DroppedText{box.id, ctx.page, laid.dropped});
      if (p) {
        p->setPen(box.text.colour);
        // Stops at the kept lines; the dropped ones follow them in the same layout.
        for (int i = 0; i < laid.lines; ++i) laid.layout->lineAt(i).draw(p, rect.topLeft());
      }
      return;
    }
    case Box::Kind::Image: {
      if (!p || box.image.isNull() || box.image.width() == 0 || box.image.height() == 0) return;
      const qreal aspect = qreal(box.image.width()) / qreal(box.image.height());
      // Fits the picture into the rectangle without distortion. A square picture in 100 by 50
      // starts as 100 by 100, is too tall, and becomes 50 by 50, centred.
      QSizeF size(rect.width(), rect.width() / aspect);
      if (size.height() > rect.height()) size = QSizeF(rect.height() * aspect, rect.height());
      const QRectF target(rect.center().x() - size.width() / 2, rect.top() + (rect.height() - size.height()) / 2,
                          size.width(), size.height());
      p->drawImage(target, box.image);
      return;
    }
    case Box::Kind::Spacer:
      return;
    case Box::Kind::Circle: {
      const qreal d = box.height;
      const QRectF circleRect(rect.center().x() - d / 2, rect.top(), d, d);
      if (p) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(fixedPagePen(box));
        p->setBrush(box.fill);
        // The pen is centred on the outline, so the ellipse shrinks by half the border on each
        // side to keep the stroke within the diameter.
        p->drawEllipse(circleRect.adjusted(box.borderWidth / 2, box.borderWidth / 2, -box.borderWidth / 2,
                                           -box.borderWidth / 2));
        p->restore();
      }
      if (!box.children.empty()) {
        const Box &inside = *box.children.front();
        // The content gets at most 80% of the diameter, 40 in a circle of 50, which keeps it away
        // from the curve; it is then centred both ways.
        const qreal w = std::min(d * 0.8, naturalWidth(inside, ctx));
        const qreal h = measure(inside, w, ctx);
        place(inside, QRectF(circleRect.center().x() - w / 2, circleRect.center().y() - h / 2, w, h), ctx);
      }
      return;
    }
    case Box::Kind::Frame: {
      if (p) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const qreal half = box.borderWidth / 2;
        const QRectF edge = rect.adjusted(half, half, -half, -half);
        if (box.fill.alpha() > 0) {
          QPainterPath path;
          path.addRoundedRect(edge, box.radius, box.radius);
          p->fillPath(path, box.fill);
        }
        if (box.borderWidth > 0) {
          p->setPen(fixedPagePen(box));
          p->setBrush(Qt::NoBrush);
          // `sides` of 0 means a full outline with rounded corners. Otherwise it is a set of
          // Qt::Edge flags drawn as straight lines, and the radius then shapes only the fill.
          if (box.sides == 0) {
            p->drawRoundedRect(edge, box.radius, box.radius);
          } else {
            if (box.sides & Qt::TopEdge) p->drawLine(edge.topLeft(), edge.topRight());
            if (box.sides & Qt::BottomEdge) p->drawLine(edge.bottomLeft(), edge.bottomRight());
            if (box.sides & Qt::LeftEdge) p->drawLine(edge.topLeft(), edge.bottomLeft());
            if (box.sides & Qt::RightEdge) p->drawLine(edge.topRight(), edge.bottomRight());
          }
        }
        p->restore();
      }
      if (!box.children.empty()) {
        const qreal b = box.borderWidth;
        const QRectF inner = rect.adjusted(box.padding.left() + b, box.padding.top() + b, -box.padding.right() - b,
                                           -box.padding.bottom() - b);
        // The child gets the whole inner height, so that a column in a tall frame can share out
        // the space; a taller child keeps its own height and runs past the frame.
        const qreal h = std::max(inner.height(), measure(*box.children.front(), inner.width(), ctx));
        place(*box.children.front(), QRectF(inner.topLeft(), QSizeF(inner.width(), h)), ctx);
      }
      return;
    }
    case Box::Kind::Row: {
      const auto widths = rowWidths(box, rect.width(), ctx);
      qreal used = 0;
      for (qreal w : widths) used += w;
      const size_t n = box.children.size();
      qreal gap = box.gap;
      qreal x = rect.left();
      // Weighted children have already taken the free width, so mainAxis shows its effect in rows
      // without weights. Three children of 60 with gap 10 in a row of 300 leave 100 spare, and
      // SpaceBetween widens the gap to 60.
      const qreal spare = rect.width() - used - gap * (n > 1 ? qreal(n - 1) : 0);
      if (spare > 0) {
        if (box.mainAxis == MainAxis::Center) x += spare / 2;
        if (box.mainAxis == MainAxis::End) x += spare;
        if (box.mainAxis == MainAxis::SpaceBetween && n > 1) gap += spare / qreal(n - 1);
      }
      for (size_t i = 0; i < n; ++i) {
        // Stretched children take the row's height (cells of one table row).
        const qreal h = box.crossAxis == CrossAxis::Stretch ? std::max(rect.height(), measure(*box.children[i], widths[i], ctx))
                                                             : measure(*box.children[i], widths[i], ctx);
        qreal y = rect.top();
        if (box.crossAxis == CrossAxis::Center) y += (rect.height() - h) / 2;
        if (box.crossAxis == CrossAxis::End) y += rect.height() - h;
        place(*box.children[i], QRectF(x, y, widths[i], h), ctx);
        x += widths[i] + gap;
      }
      return;
    }
    case Box::Kind::Column: {
      const size_t n = box.children.size();
      std::vector<qreal> heights(n, 0);
      std::vector<qreal> widths(n, 0);
      qreal natural = box.gap * (n > 1 ? qreal(n - 1) : 0);
      qreal flexSum = 0;
      for (size_t i = 0; i < n; ++i) {
        const Box &c = *box.children[i];
        // A fixed width is cut to the column's. Without one, a stretched child takes the full
        // width, and any other its natural width, which gives Center and End room to shift it.
        qreal w = rect.width();
        if (c.width > 0) w = std::min(c.width, rect.width());
        else if (box.crossAxis != CrossAxis::Stretch) w = std::min(naturalWidth(c, ctx), rect.width());
        widths[i] = w;
        heights[i] = measure(c, w, ctx);
        natural += heights[i];
        flexSum += std::max<qreal>(0, c.flex);
      }
      // Free height goes to the flexible children by share: with 200 left and flex 1 and 3 they
      // grow by 50 and 150. When the content is too tall nothing shrinks, and the column runs past
      // its rectangle.
      const qreal extra = std::max<qreal>(0, rect.height() - natural);
      qreal y = rect.top();
      for (size_t i = 0; i < n; ++i) {
        const Box &c = *box.children[i];
        qreal h = heights[i];
        if (c.flex > 0 && flexSum > 0) h += extra * c.flex / flexSum;
        qreal x = rect.left();
        if (box.crossAxis == CrossAxis::Center) x += (rect.width() - widths[i]) / 2;
        if (box.crossAxis == CrossAxis::End) x += rect.width() - widths[i];
        place(c, QRectF(x, y, widths[i], h), ctx);
        y += h + box.gap;
      }
      return;
    }
    case Box::Kind::Stack: {
      // Layers are painted in order, later ones on top. A layer beyond the end of `opacities` is
      // opaque, and save and restore keep one layer's opacity from reaching the next.
      for (size_t i = 0; i < box.children.size(); ++i) {
        const qreal opacity = i < box.opacities.size() ? box.opacities[i] : 1.0;
        if (p) {
          p->save();
          p->setOpacity(opacity);
        }
        const Box &layer = *box.children[i];
        if (layer.width > 0) {
          // A layer of its own size (a watermark) sits in the middle.
          const qreal w = std::min(layer.width, rect.width());
          const qreal h = std::min(std::max(layer.height, measure(layer, w, ctx)), rect.height());
          place(layer, QRectF(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h), ctx);
        } else {
          // A layer without its own width covers the whole stack and takes at least its height, so
          // flexible space inside it works.
          const qreal h = measure(layer, rect.width(), ctx);
          place(layer, QRectF(rect.left(), rect.top(), rect.width(), std::max(h, rect.height())), ctx);
        }
        if (p) p->restore();
      }
      return;
    }
  }
}

// The page margins are zero because layPage applies the margin itself. A5HalvesOnA4 is a landscape
// A4 sheet: its width of about 842 points splits into two halves as wide as a portrait A5.
QPageLayout fixedPageLayout(PageFormat format) {
  const bool a5 = format == PageFormat::A5Portrait || format == PageFormat::A5Landscape;
  const bool landscape = format == PageFormat::A4Landscape || format == PageFormat::A5Landscape ||
                         format == PageFormat::A5HalvesOnA4;
  return QPageLayout(QPageSize(a5 ? QPageSize::A5 : QPageSize::A4),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point);
}

// Lays out (and with a painter paints) one page of the document.
void layPage(const FixedPage &page, FixedPageContext &ctx) {
  const QSizeF sheet = sheetSize(page.format);
  // One sheet is added per call, also for a page without content, so the index in `sheets` matches
  // the page index.
  if (ctx.model) ctx.model->sheets.push_back(sheet);
  std::vector<std::pair<BoxPtr, QRectF>> areas;
  if (page.format == PageFormat::A5HalvesOnA4) {
    // Each half keeps the margin on all its sides. On a sheet 842 wide with margin 20, both areas
    // are 381 wide, starting at 20 and at 441.
    const qreal half = sheet.width() / 2;
    areas.emplace_back(page.content, QRectF(page.margin, page.margin, half - 2 * page.margin,
                                            sheet.height() - 2 * page.margin));
    areas.emplace_back(page.secondHalf, QRectF(half + page.margin, page.margin, half - 2 * page.margin,
                                               sheet.height() - 2 * page.margin));
  } else {
    areas.emplace_back(page.content, QRectF(page.margin, page.margin, sheet.width() - 2 * page.margin,
                                            sheet.height() - 2 * page.margin));
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    const auto &[content, area] = areas[i];
    // A missing half is skipped but keeps its place, so area index 1 in an overflow still means
    // the right half.
    if (!content) continue;
    // The 0.01 absorbs rounding in the sums. An overflow is only reported: the content is still
    // placed at its full height and painted past the area.
    const qreal h = measure(*content, area.width(), ctx);
    if (h > area.height() + 0.01 && ctx.model)
      ctx.model->overflows.push_back(PageOverflow{ctx.page, int(i), h - area.height()});
    // A container fills the area, so that a flexible space can push its foot down.
    const bool fills = content->kind != Box::Kind::Text && content->kind != Box::Kind::Image;
    // Text and pictures keep the measured height; in a taller rectangle a picture would be centred
    // down the page instead of starting at the top.
    place(*content, QRectF(area.topLeft(), QSizeF(area.width(), fills ? std::max(h, area.height()) : h)), ctx);
  }
}

}  // namespace

BoxPtr text(const QString &content, TextLook look, QString id) { return runs({TextRun{content, {}, {}, {}}}, look, id); }

BoxPtr runs(std::vector<TextRun> pieces, TextLook look, QString id) {
  auto b = fixedPageBox(Box::Kind::Text, std::move(id));
  b->runs = std::move(pieces);
  b->text = std::move(look);
  return b;
}

// With a height of 0 the picture takes its height from the width it is given.
BoxPtr image(const QImage &picture, qreal height, QString id) {
  auto b = fixedPageBox(Box::Kind::Image, std::move(id));
  b->image = picture;
  b->imageHeight = height;
  return b;
}

BoxPtr spacer(qreal height) {
  auto b = fixedPageBox(Box::Kind::Spacer, {});
  b->height = height;
  return b;
}

// Takes effect in a column, which is where flex is read; in a row, a weight on an empty spacer
// does the same across.
BoxPtr flexSpace(qreal flex) {
  auto b = fixedPageBox(Box::Kind::Spacer, {});
  b->flex = flex;
  return b;
}

// Weights pair with children by position; a missing or zero weight leaves the child at its fixed
// or natural width.
BoxPtr row(std::vector<BoxPtr> children, std::vector<qreal> weights, qreal gap, MainAxis axis, QString id) {
  auto b = fixedPageBox(Box::Kind::Row, std::move(id));
  b->children = std::move(children);
  b->weights = std::move(weights);
  b->gap = gap;
  b->mainAxis = axis;
  return b;
}

BoxPtr column(std::vector<BoxPtr> children, qreal gap, QString id, CrossAxis cross) {
  auto b = fixedPageBox(Box::Kind::Column, std::move(id));
  b->crossAxis = cross;
  b->children = std::move(children);
  b->gap = gap;
  return b;
}

BoxPtr stack(std::vector<BoxPtr> layers, std::vector<qreal> opacities, QString id) {
  auto b = fixedPageBox(Box::Kind::Stack, std::move(id));
  b->children = std::move(layers);
  b->opacities = std::move(opacities);
  return b;
}

BoxPtr frame(BoxPtr child, qreal padding, qreal borderWidth, QColor colour, qreal radius, int sides, QString id) {
  return frame(std::move(child), QMarginsF(padding, padding, padding, padding), borderWidth, colour, radius, sides,
               std::move(id));
}

// A null child is allowed and gives an empty frame. The fill is not a parameter; it is set on the
// returned box.
BoxPtr frame(BoxPtr child, QMarginsF padding, qreal borderWidth, QColor colour, qreal radius, int sides, QString id) {
  auto b = fixedPageBox(Box::Kind::Frame, std::move(id));
  if (child) b->children.push_back(std::move(child));
  b->padding = padding;
  b->borderWidth = borderWidth;
  b->borderColour = colour;
  b->radius = radius;
  b->sides = sides;
  return b;
}

// The diameter is kept in `height`, which the width, measuring and placing code all read for a
// circle.
BoxPtr circle(qreal diameter, QColor colour, bool dashed, BoxPtr inside, QString id) {
  auto b = fixedPageBox(Box::Kind::Circle, std::move(id));
  b->height = diameter;
  b->borderWidth = 1;
  b->borderColour = colour;
  b->dashed = dashed;
  if (inside) b->children.push_back(std::move(inside));
  return b;
}

QSizeF sheetSize(PageFormat format) {
  return fixedPageLayout(format).fullRect(QPageLayout::Point).size();
}

// Returns the first match in placing order, so an id used on two pages gives the earlier page, and
// null when it was not placed. The pointer leads into `placed` and must not outlive the model or a
// change to that list.
const PlacedBox *PageModel::find(const QString &id) const {
  for (const auto &p : placed)
    if (p.id == id) return &p;
  return nullptr;
}

qreal lineWidth(const QString &text, const TextLook &look) {
  // A 72-dpi probe: one device unit is one point, as on the pages.
  QImage probe(1, 1, QImage::Format_ARGB32);
  // 72 dots per inch over 0.0254 metres is 2834.6, rounded to 2835.
  probe.setDotsPerMeterX(2835);
  probe.setDotsPerMeterY(2835);
  QTextLayout layout(text, fixedPageFont(look), &probe);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // Asking for as many columns as the text has characters keeps it on one line, whatever its
  // width.
  if (line.isValid()) line.setNumColumns(int(text.size()));
  layout.endLayout();
  return line.isValid() ? line.naturalTextWidth() : 0;
}

// For boxes used outside a FixedPageDocument. There is no model, so ids and dropped lines are not
// reported.
qreal measureBox(const Box &box, qreal width, QPaintDevice *device) {
  FixedPageContext ctx{device, nullptr, nullptr, 0};
  return measure(box, width, ctx);
}

// The rectangle should have the height from measureBox at the same width, and the same device
// should be used, so that lines break alike in both calls.
void paintBox(const Box &box, const QRectF &rect, QPainter &painter, QPaintDevice *device) {
  FixedPageContext ctx{device, &painter, nullptr, 0};
  place(box, rect, ctx);
}

PageModel FixedPageDocument::layout() const {
  PageModel model;
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  // This writer only supplies font metrics and is never painted on. Its resolution must equal the
  // one in render, or the model would differ from the printed pages.
  QPdfWriter metrics(&sink);
  metrics.setResolution(72);
  FixedPageContext ctx{&metrics, nullptr, &model, 0};
  for (size_t i = 0; i < pages_.size(); ++i) {
    ctx.page = int(i);
    layPage(pages_[i], ctx);
  }
  return model;
}

// Throws std::runtime_error when the buffer, the painter or a new page fails; a model passed in
// may then be partly filled.
QByteArray FixedPageDocument::render(PageModel *model) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) throw std::runtime_error("The PDF buffer cannot be opened");
  QPdfWriter writer(&buffer);
  writer.setResolution(72);
  writer.setTitle(title_);
  writer.setCreator(QStringLiteral("Sarvel"));
  PageModel local;
  PageModel &out = model ? *model : local;
  // Clears a model that is used again, so that results of an earlier run do not mix with this one.
  out = PageModel{};
  // The format must be set before the painter begins, because begin starts the first page. For the
  // same reason later pages set theirs before newPage.
  if (!pages_.empty()) writer.setPageLayout(fixedPageLayout(pages_.front().format));
  QPainter painter;
  if (!painter.begin(&writer)) throw std::runtime_error("The PDF cannot be written");
  FixedPageContext ctx{&writer, &painter, &out, 0};
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (i > 0) {
      writer.setPageLayout(fixedPageLayout(pages_[i].format));
      if (!writer.newPage()) throw std::runtime_error("A PDF page cannot be added");
    }
    ctx.page = int(i);
    layPage(pages_[i], ctx);
  }
  // Ending the painter writes the closing part of the PDF into the buffer, so it must come before
  // the bytes are returned.
  painter.end();
  return bytes;
}

}  // namespace sarvel::platform::pdf

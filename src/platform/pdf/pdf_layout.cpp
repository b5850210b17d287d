/*
 * Collects content blocks in order and turns them into a PDF in two passes. The first pass
 * measures the blocks with the writer's own font metrics, moves a y position down the page and
 * records drawing operations per page. The second pass plays those operations on one painter, with
 * the header before and the footer after them. Because drawing starts after the layout is
 * finished, the bands can be told the total page count. Positions are in pixels at the set
 * resolution, counted from the corner inside the margins.
 */
#include "platform/pdf/pdf_layout.h"

#include "platform/pdf/pdf_page.h"
#include "platform/pdf/qr_code.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <optional>
#include <stdexcept>
#include <variant>

namespace sarvel::platform::pdf {

namespace {

struct PdfTextBlock {
  QString text;
  TextStyle style;
};
struct PdfSpacingBlock {
  qreal mm = 0;
};
struct PdfImageBlock {
  QImage image;
  qreal maxHeightMm = 0;
  Qt::Alignment align;
};

// Without a measure the block has height 0; without a painter it still takes up its height but
// draws nothing.
struct PdfCustomBlock {
  BlockMeasure measure;
  BlockPainter painter;
  bool keepWithNext = false;
};

using PdfOp = std::function<void(QPainter &)>;

QFont pdfLayoutFont(const QString &family, qreal pointSize, bool bold) {
  QFont f(family.isEmpty() ? QStringLiteral("DejaVu Sans") : family);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace

// render tries the kinds one after another, so a new alternative needs a branch there or it is
// passed over without an error.
struct PdfLayout::Block {
  std::variant<PdfTextBlock, PdfSpacingBlock, PdfImageBlock, PdfTable, PdfCustomBlock> content;
};

PdfLayout::PdfLayout(PageSetup setup) : setup_(setup) {}
PdfLayout::~PdfLayout() = default;

void PdfLayout::setFontFamily(const QString &family) { family_ = family; }
void PdfLayout::setDocumentTitle(const QString &title) { title_ = title; }
// A height of zero or less reserves no room, but a painter that is set still runs, with an empty
// area. The same holds for the footer.
void PdfLayout::setHeader(BandPainter painter, qreal heightMm) {
  header_ = std::move(painter);
  headerMm_ = heightMm;
}
void PdfLayout::setFooter(BandPainter painter, qreal heightMm) {
  footer_ = std::move(painter);
  footerMm_ = heightMm;
}

void PdfLayout::addText(const QString &text, TextStyle style) {
  blocks_.push_back(std::make_shared<Block>(Block{PdfTextBlock{text, style}}));
}
void PdfLayout::addSpacing(qreal mm) { blocks_.push_back(std::make_shared<Block>(Block{PdfSpacingBlock{mm}})); }
void PdfLayout::addImage(const QImage &image, qreal maxHeightMm, Qt::Alignment align) {
  // A null image adds no block, and so no empty space either.
  if (image.isNull()) return;
  blocks_.push_back(std::make_shared<Block>(Block{PdfImageBlock{image, maxHeightMm, align}}));
}
void PdfLayout::addTable(PdfTable table) { blocks_.push_back(std::make_shared<Block>(Block{std::move(table)})); }
void PdfLayout::addBlock(BlockMeasure measure, BlockPainter painter, bool keepWithNext) {
  blocks_.push_back(std::make_shared<Block>(Block{PdfCustomBlock{std::move(measure), std::move(painter), keepWithNext}}));
}
// Measuring and painting use the same box at the same width, so the area painted has the height
// that was measured. A null box adds nothing.
void PdfLayout::addBox(BoxPtr box, bool keepWithNext) {
  if (!box) return;
  addBlock([box](const BlockContext &b) { return measureBox(*box, b.width, b.device); },
           [box](QPainter &p, const QRectF &area, const BlockContext &b) { paintBox(*box, area, p, b.device); },
           keepWithNext);
}
void PdfLayout::addQrCode(const QString &text, qreal sizeMm, Qt::Alignment align) {
  // Encoded once, here, so a text that gives no code adds no block and rendering only has to
  // paint.
  const QrCode code = QrCode::encode(text);
  if (code.isNull()) return;
  addBlock([sizeMm](const BlockContext &b) { return sizeMm * b.mm; },
           [code, sizeMm, align](QPainter &p, const QRectF &area, const BlockContext &b) {
             // At 300 dpi a size of 20 mm gives a side of about 236 pixels.
             const qreal side = sizeMm * b.mm;
             qreal x = area.left();
             if (align & Qt::AlignRight) x = area.right() - side;
             else if (align & Qt::AlignHCenter) x = area.left() + (area.width() - side) / 2;
             code.paint(p, QRectF(x, area.top(), side, side));
           });
}

// Returns the first family the file provides, for use with setFontFamily. On failure it is empty,
// and an empty family selects the default font.
QString PdfLayout::registerFont(const QString &path) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.front();
}

// Reads the blocks without changing them, so it can be called again. The page count is set once
// the layout pass is done.
QByteArray PdfLayout::render() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) throw std::runtime_error("PDF buffer cannot be opened");
  QPdfWriter writer(&buffer);
  // The writer is also the device that fonts are measured on, so its resolution must be set before
  // the first measurement.
  writer.setResolution(setup_.resolution);
  // A custom size wins over the named one. Exact matching keeps it from being replaced by a
  // standard size close to it.
  const QPageSize pageSize = setup_.customSizeMm ? QPageSize(*setup_.customSizeMm, QPageSize::Millimeter, QString(),
                                                             QPageSize::ExactMatch)
                                                 : QPageSize(setup_.size);
  writer.setPageLayout(QPageLayout(pageSize,
                                   setup_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   setup_.marginsMm, QPageLayout::Millimeter));
  writer.setTitle(title_);
  writer.setCreator(QStringLiteral("Sarvel"));

  const qreal mm = setup_.resolution / 25.4;
  // The rectangle inside the margins. Only its width and height are used, as the painter's origin
  // is already at its corner.
  const QRectF paint = writer.pageLayout().paintRectPixels(setup_.resolution);
  const qreal width = paint.width();
  const qreal height = paint.height();
  const qreal top = headerMm_ > 0 ? headerMm_ * mm : 0;
  // Both bands are taken out of the area inside the margins, not out of the margins.
  const qreal bottom = height - (footerMm_ > 0 ? footerMm_ * mm : 0);

  // Starting with one page means that a layout without blocks still gives a page with its bands.
  std::vector<std::vector<PdfOp>> pages(1);
  qreal y = top;
  const auto newPage = [&] {
    pages.emplace_back();
    y = top;
  };
  // At the top of a page everything fits, since a new page would give no more room. With a bottom
  // of 1000 and y at 900, a height of 100 fits and 101 does not.
  const auto fits = [&](qreal h) { return y + h <= bottom || y <= top; };

  const auto measureOf = [&](const PdfCustomBlock &custom, qreal remaining) {
    const BlockContext context{&writer, width, remaining, mm, setup_.resolution / 72.0, family_};
    // A negative height counts as zero, so y never moves back up.
    return custom.measure ? qMax<qreal>(0, custom.measure(context)) : 0;
  };
  for (std::size_t index = 0; index < blocks_.size(); ++index) {
    const auto &block = blocks_[index];
    if (const auto *custom = std::get_if<PdfCustomBlock>(&block->content)) {
      qreal h = measureOf(*custom, bottom - y);
      qreal needed = h;
      // Looks one block ahead, and only at a custom block; a text, table or image that follows is
      // not counted.
      if (custom->keepWithNext && index + 1 < blocks_.size())
        if (const auto *next = std::get_if<PdfCustomBlock>(&blocks_[index + 1]->content))
          needed += measureOf(*next, bottom - y - h);
      if (!fits(needed)) {
        newPage();
        // The measure is told the height that remains, which has changed on the new page, so the
        // earlier result may no longer hold.
        h = measureOf(*custom, bottom - y);
      }
      const QRectF rect(0, y, width, h);
      const BlockContext context{&writer, width, bottom - y, mm, setup_.resolution / 72.0, family_};
      const BlockPainter painter = custom->painter;
      // The operation runs later in this same call, while the writer still exists, so the context
      // may keep its address.
      if (painter) pages.back().push_back([painter, rect, context](QPainter &p) { painter(p, rect, context); });
      y += h;
    } else if (const auto *t = std::get_if<PdfTextBlock>(&block->content)) {
      const QFont font = pdfLayoutFont(family_, t->style.pointSize, t->style.bold);
      const QFontMetricsF fm(font, &writer);
      const int flags = int(Qt::TextWordWrap) | int(t->style.align);
      // The very tall rectangle lets the text wrap at the width without limiting its height. The
      // block is then placed whole, never split over pages.
      const qreal h = fm.boundingRect(QRectF(0, 0, width, 1e7), flags, t->text).height();
      if (!fits(h)) newPage();
      const QRectF rect(0, y, width, h);
      const QString text = t->text;
      const QColor colour = t->style.colour;
      pages.back().push_back([font, rect, flags, text, colour](QPainter &p) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(rect, flags, text);
      });
      y += h;
    } else if (const auto *s = std::get_if<PdfSpacingBlock>(&block->content)) {
      // Spacing does not start a page itself. If it runs past the bottom, the next block that
      // needs room moves to a new page and the gap is not carried over.
      y += s->mm * mm;
    } else if (const auto *img = std::get_if<PdfImageBlock>(&block->content)) {
      // The image is scaled to the maximum height, enlarged if need be, then shrunk if too wide. A
      // 400 by 200 image at height 300 is 600 wide; on a width of 500 it becomes 500 by 250.
      qreal h = img->maxHeightMm * mm;
      qreal w = h * img->image.width() / qMax(1, img->image.height());
      if (w > width) {
        // The height must be reduced first, as it needs the old width.
        h = h * width / w;
        w = width;
      }
      if (!fits(h)) newPage();
      qreal x = 0;
      if (img->align & Qt::AlignRight) x = width - w;
      else if (img->align & Qt::AlignHCenter) x = (width - w) / 2;
      const QRectF rect(x, y, w, h);
      const QImage image = img->image;
      pages.back().push_back([rect, image](QPainter &p) { p.drawImage(rect, image); });
      y += h;
    } else if (const auto *table = std::get_if<PdfTable>(&block->content)) {
      // A table without header labels takes its column count from the weights.
      const bool withHeader = !table->headers.isEmpty();
      const int columns = withHeader ? int(table->headers.size()) : int(table->columnWeights.size());
      // With neither header labels nor weights there are no columns, and the table is left out.
      if (columns == 0) continue;
      const qreal pt = setup_.resolution / 72.0;
      const qreal pad = table->cellPaddingPt > 0 ? table->cellPaddingPt * pt : 1.2 * mm;
      // The default line is 1.5 pixels at 300 dpi and grows with the resolution, so it looks
      // equally thick at any setting.
      const qreal gridWidth = table->gridWidthPt > 0 ? table->gridWidthPt * pt : 1.5 * setup_.resolution / 300.0;
      const QFont bodyFont = pdfLayoutFont(family_, table->pointSize, false);
      const QFont boldFont = pdfLayoutFont(family_, table->pointSize, true);
      const QFont headFont =
          pdfLayoutFont(family_, table->headerPointSize > 0 ? table->headerPointSize : table->pointSize, true);
      const QFontMetricsF bodyFm(bodyFont, &writer);
      const QFontMetricsF boldFm(boldFont, &writer);
      const QFontMetricsF headFm(headFont, &writer);
      std::vector<qreal> weights = table->columnWeights;
      // A list of weights of the wrong length is dropped as a whole in favour of equal shares.
      if (int(weights.size()) != columns) weights.assign(std::size_t(columns), 1.0);
      std::vector<qreal> widths(std::size_t(columns), 0);
      qreal fixedTotal = 0;
      qreal shareTotal = 0;
      // Fixed widths are set aside first and the weights share the rest. On a width of 1000, one
      // column fixed at 200 pixels and two with weights 1 and 3 become 200, 200 and 600.
      for (int c = 0; c < columns; ++c) {
        const qreal fixed = std::size_t(c) < table->fixedWidthsPt.size() ? table->fixedWidthsPt[std::size_t(c)] : 0;
        if (fixed > 0) {
          widths[std::size_t(c)] = fixed * pt;
          fixedTotal += fixed * pt;
        } else {
          shareTotal += weights[std::size_t(c)];
        }
      }
      const auto keepsWords = [table](int c) {
        return std::size_t(c) < table->wholeWordColumns.size() && table->wholeWordColumns[std::size_t(c)];
      };
      static const QRegularExpression wordBlanks(QStringLiteral("\\s+"));
      for (int c = 0; c < columns; ++c) {
        // A width of zero marks a column that shares the rest and is not sized yet, so only fixed
        // columns are widened here.
        if (!keepsWords(c) || widths[std::size_t(c)] == 0) continue;
        const bool strong = std::size_t(c) < table->boldColumns.size() && table->boldColumns[std::size_t(c)];
        const QFontMetricsF &fm = strong ? boldFm : bodyFm;
        qreal widest = 0;
        if (withHeader)
          for (const QString &word : table->headers[c].split(wordBlanks, Qt::SkipEmptyParts))
            widest = qMax(widest, headFm.horizontalAdvance(word));
        for (const QStringList &row : table->rows)
          if (c < row.size())
            for (const QString &word : row[c].split(wordBlanks, Qt::SkipEmptyParts))
              widest = qMax(widest, fm.horizontalAdvance(word));
        // Room for the widest word, the padding on both sides and one spare pixel, up to a tenth
        // of the page width. With padding 10 and a word of 60 a column needs 81; one of 70 grows
        // to that, one of 90 stays.
        const qreal wanted = qMin(widest + 2 * pad + 1, width / 10);
        if (wanted > widths[std::size_t(c)]) {
          fixedTotal += wanted - widths[std::size_t(c)];
          widths[std::size_t(c)] = wanted;
        }
      }
      // Nothing is left for the other columns when the fixed ones already fill the width.
      const qreal flexible = qMax<qreal>(0, width - fixedTotal);
      for (int c = 0; c < columns; ++c)
        if (widths[std::size_t(c)] == 0 && shareTotal > 0)
          widths[std::size_t(c)] = flexible * weights[std::size_t(c)] / shareTotal;
      // One more edge than columns: column c runs from xs[c] to xs[c + 1]. The edges must be
      // computed anew whenever a width changes.
      std::vector<qreal> xs(std::size_t(columns) + 1, 0);
      for (int c = 0; c < columns; ++c) xs[std::size_t(c) + 1] = xs[std::size_t(c)] + widths[std::size_t(c)];
      // Equal columns by default, yet a header word is not split while the
      // other columns can give up room they do not need for their own words.
      const bool equalColumns = int(table->columnWeights.size()) != columns && table->fixedWidthsPt.empty();
      if (equalColumns && withHeader) {
        static const QRegularExpression headBlanks(QStringLiteral("\\s+"));
        std::vector<qreal> need(std::size_t(columns), 0);
        qreal needTotal = 0;
        for (int c = 0; c < columns; ++c) {
          for (const QString &word : table->headers[c].split(headBlanks, Qt::SkipEmptyParts))
            need[std::size_t(c)] = qMax(need[std::size_t(c)], headFm.horizontalAdvance(word));
          need[std::size_t(c)] += 2 * pad + 1;
          needTotal += need[std::size_t(c)];
        }
        // If the header words cannot all fit, the columns stay equal and wrapOf breaks the long
        // words instead.
        if (needTotal <= width) {
          qreal deficit = 0, surplus = 0;
          for (int c = 0; c < columns; ++c) {
            const qreal d = need[std::size_t(c)] - widths[std::size_t(c)];
            if (d > 0) deficit += d;
            else surplus -= d;
          }
          if (deficit > 0 && surplus > 0) {
            for (int c = 0; c < columns; ++c) {
              const qreal d = need[std::size_t(c)] - widths[std::size_t(c)];
              // Widths of 100 each with needs of 140, 60 and 80 have a deficit of 40 and a surplus
              // of 60, and become 140, 73.3 and 86.7. The sum stays 300, and as the needs fit the
              // width no column falls below its own.
              widths[std::size_t(c)] = d > 0 ? need[std::size_t(c)] : widths[std::size_t(c)] + d * deficit / surplus;
            }
            for (int c = 0; c < columns; ++c) xs[std::size_t(c) + 1] = xs[std::size_t(c)] + widths[std::size_t(c)];
          }
        }
      }
      // Per column of a body row: its font and its alignment; the header row has its own.
      std::vector<bool> bold(std::size_t(columns), false);
      std::vector<int> bodyFlags(std::size_t(columns), int(Qt::TextWordWrap) | int(Qt::AlignLeft) | int(Qt::AlignVCenter));
      // Lists shorter than the column count are allowed: the remaining columns stay regular and
      // left-aligned. Only the horizontal part of an alignment is used, as cells are centred
      // vertically.
      for (int c = 0; c < columns; ++c) {
        if (std::size_t(c) < table->boldColumns.size()) bold[std::size_t(c)] = table->boldColumns[std::size_t(c)];
        if (std::size_t(c) < table->columnAlign.size())
          bodyFlags[std::size_t(c)] = int(Qt::TextWordWrap) | int(table->columnAlign[std::size_t(c)] & Qt::AlignHorizontal_Mask) |
                                      int(Qt::AlignVCenter);
      }
      const std::vector<int> headFlags(std::size_t(columns), int(Qt::TextWordWrap) |
                                                                 int(table->headerAlign & Qt::AlignHorizontal_Mask) |
                                                                 int(Qt::AlignVCenter));
      const std::vector<bool> allBold(std::size_t(columns), true);
      // A word wider than its cell is broken inside, so that no letter is cut off.
      static const QRegularExpression blanks(QStringLiteral("\\s+"));
      // One word that is too wide switches the wrapping of the whole cell. The same flags must be
      // used for measuring and drawing, or the text would not match its row height.
      const auto wrapOf = [](const QString &text, const QFontMetricsF &fm, qreal cellWidth, int f) {
        for (const QString &word : text.split(blanks, Qt::SkipEmptyParts))
          if (fm.horizontalAdvance(word) > cellWidth) return (f & ~int(Qt::TextWordWrap)) | int(Qt::TextWrapAnywhere);
        return f;
      };
      // Per row: each cell's flags (with its wrap) and the row's height.
      const auto measureRow = [&](const QStringList &cells, bool isHeader, std::vector<int> &flagsOut) {
        // A row whose cells are all empty is still one line high.
        qreal h = isHeader ? headFm.height() : bodyFm.height();
        flagsOut.assign(std::size_t(columns), 0);
        for (int c = 0; c < columns; ++c) {
          // The floor of one pixel keeps the width positive when the padding takes up the whole
          // column.
          const qreal cw = qMax<qreal>(xs[std::size_t(c) + 1] - xs[std::size_t(c)] - 2 * pad, 1);
          // Cells missing at the end of a row count as empty, and cells beyond the last column are
          // ignored.
          const QString text = c < cells.size() ? cells[c] : QString();
          const QFontMetricsF &fm = isHeader ? headFm : (bold[std::size_t(c)] ? boldFm : bodyFm);
          const int f = wrapOf(text, fm, cw, isHeader ? headFlags[std::size_t(c)] : bodyFlags[std::size_t(c)]);
          flagsOut[std::size_t(c)] = f;
          if (text.isEmpty()) continue;
          h = qMax(h, fm.boundingRect(QRectF(0, 0, cw, 1e7), f, text).height());
        }
        return h + 2 * pad;
      };
      const QColor grid = table->gridColour;
      const QColor ink = table->textColour;
      const auto rowOp = [xs, columns, pad, grid, ink, gridWidth](QStringList cells, qreal ry, qreal rh, QFont font,
                                                                  QFont strong, std::vector<bool> strongColumns,
                                                                  std::vector<int> flags,
                                                                  std::optional<QColor> fill) -> PdfOp {
        // Everything is copied into the operation, because the caller reuses its flags for the
        // next row before this one is drawn.
        return [=](QPainter &p) {
          const QRectF whole(xs.front(), ry, xs.back() - xs.front(), rh);
          // The fill comes first so that grid lines and text lie on top of it.
          if (fill) p.fillRect(whole, *fill);
          QPen pen(grid);
          pen.setWidthF(gridWidth);
          for (int c = 0; c < columns; ++c) {
            const QRectF cell(xs[std::size_t(c)], ry, xs[std::size_t(c) + 1] - xs[std::size_t(c)], rh);
            // Set again for every cell, since drawing text changes the pen to the ink colour.
            p.setPen(pen);
            p.drawRect(cell);
            if (c >= cells.size() || cells[c].isEmpty()) continue;
            p.setFont(strongColumns[std::size_t(c)] ? strong : font);
            p.setPen(ink);
            p.drawText(cell.adjusted(pad, pad, -pad, -pad), flags[std::size_t(c)], cells[c]);
          }
        };
      };
      std::vector<int> headRowFlags;
      // Measured once, as the header row has the same height on each page it is repeated on.
      const qreal headH = withHeader ? measureRow(table->headers, true, headRowFlags) : 0;
      // Draws at the current y on the current page, so after a page break it has to be called
      // after newPage.
      const auto header = [&] {
        if (!withHeader) return;
        pages.back().push_back(
            rowOp(table->headers, y, headH, headFont, headFont, allBold, headRowFlags, table->headerFill));
        y += headH;
      };
      std::vector<int> rowFlags;
      const qreal firstH = table->rows.empty() ? 0 : measureRow(table->rows.front(), false, rowFlags);
      // The header and the first row are tested together, so that the header is not left alone at
      // the foot of a page.
      if (!fits(headH + firstH)) newPage();
      header();
      const qreal pageTop = top + headH;
      for (std::size_t r = 0; r < table->rows.size(); ++r) {
        const qreal rh = measureRow(table->rows[r], false, rowFlags);
        // A row directly below a repeated header stays there even if it is too tall, because the
        // next page would offer the same room and the header would stand alone on this one.
        if (y + rh > bottom && y > top && (y > pageTop || !table->repeatHeader)) {
          newPage();
          if (table->repeatHeader) header();
        }
        // Counts rows of the whole table, so the pattern runs on over page breaks. The second,
        // fourth and further even rows are filled.
        const std::optional<QColor> fill =
            table->stripes && r % 2 == 1 ? std::optional<QColor>(table->stripeFill) : std::nullopt;
        pages.back().push_back(rowOp(table->rows[r], y, rh, bodyFont, boldFont, bold, rowFlags, fill));
        y += rh;
      }
    }
  }

  pageCount_ = int(pages.size());
  QPainter painter;
  if (!painter.begin(&writer)) throw std::runtime_error("PDF painter cannot start");
  for (int i = 0; i < pageCount_; ++i) {
    // The writer begins with its first page open, so a page is added from the second one on.
    if (i > 0 && !writer.newPage()) throw std::runtime_error("PDF page cannot be added");
    BandContext band{&painter, QRectF(0, 0, width, top), i + 1, pageCount_, mm, family_};
    // Saving and restoring round each step keeps fonts, pens and transforms set by one painter
    // from reaching the next.
    if (header_) {
      painter.save();
      header_(band);
      painter.restore();
    }
    for (const auto &op : pages[std::size_t(i)]) {
      painter.save();
      op(painter);
      painter.restore();
    }
    if (footer_) {
      // The same band context is used again with its area moved to the foot of the page.
      band.area = QRectF(0, bottom, width, height - bottom);
      painter.save();
      footer_(band);
      painter.restore();
    }
  }
  // Ending the painter writes the closing part of the PDF into the buffer, so this must come
  // before the buffer is closed and its bytes are returned.
  if (!painter.end()) throw std::runtime_error("PDF cannot be finished");
  buffer.close();
  return bytes;
}

}  // namespace sarvel::platform::pdf

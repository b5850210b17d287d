#pragma once

// A small layout layer over QPdfWriter and QPainter: a document is a column
// of blocks (paragraphs, spacing, images, tables) that flows over as many
// pages as it needs. Every page gets the header and footer painters with its
// number and the page count, and a table that continues on the next page
// repeats its header row there. Fonts are given by family; the caller
// registers the TrueType files (registerFont) so that the glyphs are embedded.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace sarvel::platform::pdf {

struct Box;

struct PageSetup {
  QPageSize::PageSizeId size = QPageSize::A4;
  // A paper of its own (a receipt strip); wins over `size` when set.
  std::optional<QSizeF> customSizeMm;
  bool landscape = false;
  QMarginsF marginsMm{15, 15, 15, 15};
  int resolution = 300;
};

struct TextStyle {
  qreal pointSize = 10;
  bool bold = false;
  Qt::Alignment align = Qt::AlignLeft;
  QColor colour = Qt::black;
};

struct PdfTable {
  // Repeated on every page unless `repeatHeader` is off; none when empty
  // (the weights then give the columns).
  QStringList headers;
  std::vector<QStringList> rows;
  // Relative widths; empty or mismatched gives equal columns.
  std::vector<qreal> columnWeights;
  // Fixed widths in points, column by column; a column of 0 (or beyond the
  // list) shares by its weight what the fixed columns leave.
  std::vector<qreal> fixedWidthsPt;
  qreal pointSize = 9;
  // 0: the body's size.
  qreal headerPointSize = 0;
  Qt::Alignment headerAlign = Qt::AlignLeft;
  // Per column (missing: left); the header row keeps headerAlign.
  std::vector<Qt::Alignment> columnAlign;
  // Per column: body cells in bold.
  std::vector<bool> boldColumns;
  // Per column: its words are not broken. The column grows from its fixed
  // width to its widest word (header or body), up to a tenth of the table's
  // width, taking the room from the flexible columns; only a word wider
  // still is broken inside.
  std::vector<bool> wholeWordColumns;
  // Inner space of a cell in points; 0 gives 1.2 mm.
  qreal cellPaddingPt = 0;
  // Grid line width in points; 0 gives the thin default.
  qreal gridWidthPt = 0;
  bool repeatHeader = true;
  bool stripes = true;
  QColor headerFill = QColor(0xE8, 0xEC, 0xF1);
  QColor stripeFill = QColor(0xF7, 0xF8, 0xFA);
  QColor gridColour = QColor(0xB0, 0xB7, 0xC3);
  QColor textColour = Qt::black;
};

// What a header or footer painter is given: the painter, its band on the page
// (device units), the page number (from 1) and the page count, and the scale
// of one millimetre in device units.
struct BandContext {
  QPainter *painter = nullptr;
  QRectF area;
  int page = 1;
  int pageCount = 1;
  qreal mm = 1;
  QString fontFamily;
};
using BandPainter = std::function<void(const BandContext &)>;

// What a block of the caller's own is measured and painted with: the device
// (for font metrics), the width of the column, the height left on the
// current page, and the scale of a millimetre and of a point in device units.
struct BlockContext {
  QPaintDevice *device = nullptr;
  qreal width = 0;
  qreal remaining = 0;
  qreal mm = 1;
  qreal pt = 1;
  QString fontFamily;
};
// The block's height in device units.
using BlockMeasure = std::function<qreal(const BlockContext &)>;
// Paints into `area` (device units), which has the measured height.
using BlockPainter = std::function<void(QPainter &, const QRectF &area, const BlockContext &)>;

class PdfLayout {
 public:
  explicit PdfLayout(PageSetup setup = {});
  ~PdfLayout();
  PdfLayout(const PdfLayout &) = delete;
  PdfLayout &operator=(const PdfLayout &) = delete;

  void setFontFamily(const QString &family);
  void setDocumentTitle(const QString &title);
  void setHeader(BandPainter painter, qreal heightMm);
  void setFooter(BandPainter painter, qreal heightMm);

  void addText(const QString &text, TextStyle style = {});
  void addSpacing(qreal mm);
  // Scaled down to fit the height and the width, never up.
  void addImage(const QImage &image, qreal maxHeightMm, Qt::Alignment align = Qt::AlignLeft);
  void addTable(PdfTable table);
  // A block drawn by the caller; it moves whole to the next page when it does
  // not fit, and with `keepWithNext` it moves together with the next block.
  void addBlock(BlockMeasure measure, BlockPainter painter, bool keepWithNext = false);
  // A box tree of the fixed-page layer (pdf_page.h) as one block, in points
  // (the setup's resolution should then be 72); it moves whole to the next page.
  void addBox(std::shared_ptr<Box> box, bool keepWithNext = false);
  // A QR code of the text, `sizeMm` square; nothing when the text cannot be encoded.
  void addQrCode(const QString &text, qreal sizeMm, Qt::Alignment align = Qt::AlignLeft);

  // Lays the blocks out and paints them; throws std::runtime_error when the
  // PDF cannot be written.
  QByteArray render();
  // Pages of the last render.
  int pageCount() const { return pageCount_; }

  // Registers a TrueType file with the font database; its family, or empty.
  static QString registerFont(const QString &path);

 private:
  struct Block;
  PageSetup setup_;
  QString family_;
  QString title_;
  BandPainter header_;
  BandPainter footer_;
  qreal headerMm_ = 0;
  qreal footerMm_ = 0;
  std::vector<std::shared_ptr<Block>> blocks_;
  int pageCount_ = 0;
};

}  // namespace sarvel::platform::pdf

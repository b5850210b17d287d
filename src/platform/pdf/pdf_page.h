#pragma once

// Fixed pages for documents that fill one sheet each (certificates, consents,
// cards): a tree of boxes (text, image, rows and columns with weights and
// gaps, layered stacks with opacity, frames, circles, spacers) laid out on a
// page of its own size and orientation, or as two A5 halves of one A4 sheet.
// What does not fit is reported, never cut: the page model tells where each
// named box landed, on which page, and by how much a page overflowed, so that
// a generator can shrink its content or say so, and tests can check geometry.
// Units are PDF points (1/72 inch) throughout.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace sarvel::platform::pdf {

struct TextLook {
  QString family;
  // Tried for glyphs the family lacks.
  QString fallbackFamily;
  qreal pointSize = 10;
  bool bold = false;
  bool italic = false;
  QColor colour = Qt::black;
  // Qt::AlignJustify justifies every line but the last.
  Qt::Alignment align = Qt::AlignLeft;
  // A multiple of the font's line height.
  qreal lineHeight = 1.2;
  // 0: as many lines as the text needs; else the lines beyond are dropped (and reported).
  int maxLines = 0;
  // Above 0: a text longer than maxLines is set smaller, down to this size, before lines are dropped.
  qreal minPointSize = 0;
  // Added between letters, in points.
  qreal letterSpacing = 0;
};

// A piece of a text with a look of its own (a bold name inside a sentence).
struct TextRun {
  QString text;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<QColor> colour;
};

enum class MainAxis { Start, Center, End, SpaceBetween };
// Across a row: where each child sits vertically (Stretch: at the top, as tall as the row).
// Across a column: Stretch gives every child the column's width, the others
// give each child its own width, placed at the start, centre or end.
enum class CrossAxis { Stretch, Start, Center, End };

struct Box;
using BoxPtr = std::shared_ptr<Box>;

struct Box {
  enum class Kind { Text, Image, Spacer, Row, Column, Stack, Frame, Circle };
  Kind kind = Kind::Spacer;
  // Named boxes are reported in the page model.
  QString id;

  // Text
  std::vector<TextRun> runs;
  TextLook text;
  // Image: drawn inside width x height (a fixed height, or the image's
  // aspect over the width), scaled down, never up.
  QImage image;
  qreal imageHeight = 0;
  // Spacer, Circle and any box: a fixed height or width (0: from the content).
  qreal height = 0;
  qreal width = 0;
  // Row: the share of each child of the width left after fixed widths; 0 takes the child's own width.
  std::vector<qreal> weights;
  qreal gap = 0;
  MainAxis mainAxis = MainAxis::Start;
  CrossAxis crossAxis = CrossAxis::Stretch;
  // In a column: the share of the height left over that this child takes
  // (a flexible space, or two halves of one sheet); 0 keeps its own height.
  qreal flex = 0;
  std::vector<BoxPtr> children;
  // Stack: each layer's opacity (1 when absent).
  std::vector<qreal> opacities;
  // Frame: the space inside the border on each side.
  QMarginsF padding;
  qreal borderWidth = 0;
  QColor borderColour = Qt::black;
  QColor fill = Qt::transparent;
  qreal radius = 0;
  // Which sides a frame draws: the bits of Qt::Edges (all four when 0).
  int sides = 0;
  bool dashed = false;
};

// Shorthands for building trees.
BoxPtr text(const QString &content, TextLook look = {}, QString id = {});
BoxPtr runs(std::vector<TextRun> runs, TextLook look = {}, QString id = {});
BoxPtr image(const QImage &image, qreal height, QString id = {});
BoxPtr spacer(qreal height);
// Takes its share of the height a column has left over.
BoxPtr flexSpace(qreal flex = 1);
BoxPtr row(std::vector<BoxPtr> children, std::vector<qreal> weights = {}, qreal gap = 0,
           MainAxis axis = MainAxis::Start, QString id = {});
BoxPtr column(std::vector<BoxPtr> children, qreal gap = 0, QString id = {}, CrossAxis cross = CrossAxis::Stretch);
BoxPtr stack(std::vector<BoxPtr> layers, std::vector<qreal> opacities = {}, QString id = {});
BoxPtr frame(BoxPtr child, qreal padding, qreal borderWidth, QColor colour, qreal radius = 0, int sides = 0,
             QString id = {});
BoxPtr frame(BoxPtr child, QMarginsF padding, qreal borderWidth, QColor colour, qreal radius = 0, int sides = 0,
             QString id = {});
BoxPtr circle(qreal diameter, QColor colour, bool dashed, BoxPtr inside = {}, QString id = {});

enum class PageFormat { A4Portrait, A4Landscape, A5Portrait, A5Landscape, A5HalvesOnA4 };

struct FixedPage {
  PageFormat format = PageFormat::A4Portrait;
  qreal margin = 16;
  // A5HalvesOnA4: the left and the right half; other formats use `content` only.
  BoxPtr content;
  BoxPtr secondHalf;
};

struct PlacedBox {
  QString id;
  int page = 0;  // from 0
  QRectF rect;   // on the sheet, in points
};

struct PageOverflow {
  int page = 0;
  int half = 0;  // 0, or 1 for the right half of two A5 halves
  qreal by = 0;  // points beyond the bottom margin
};

struct DroppedText {
  QString id;
  int page = 0;
  int linesDropped = 0;
};

struct PageModel {
  std::vector<QSizeF> sheets;
  std::vector<PlacedBox> placed;
  std::vector<PageOverflow> overflows;
  std::vector<DroppedText> dropped;

  const PlacedBox *find(const QString &id) const;
  bool overflowed() const { return !overflows.empty(); }
};

class FixedPageDocument {
 public:
  void setTitle(const QString &title) { title_ = title; }
  void addPage(FixedPage page) { pages_.push_back(std::move(page)); }

  // Lays every page out without painting.
  PageModel layout() const;
  // Lays out and paints the PDF; the model of the same layout goes to `model`.
  // Throws std::runtime_error when the PDF cannot be written.
  QByteArray render(PageModel *model = nullptr) const;

 private:
  QString title_;
  std::vector<FixedPage> pages_;
};

// A box outside a fixed page (a block of a flowing layout): its height at
// `width`, and its painting into `rect`; points of a 72-dpi device.
qreal measureBox(const Box &box, qreal width, QPaintDevice *device);
// The width of the text set on one line in the look, in points: what a
// column needs so that its text is never broken.
qreal lineWidth(const QString &text, const TextLook &look);
void paintBox(const Box &box, const QRectF &rect, QPainter &painter, QPaintDevice *device);

// The sheet size of a format, in points.
QSizeF sheetSize(PageFormat format);

}  // namespace sarvel::platform::pdf

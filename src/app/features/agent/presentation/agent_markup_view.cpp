/*
 * Shows marked-up text in a single widget, with its own wrapping, selection, copying and
 * accessible text. The content is turned into blocks and runs on first use, arrange places them
 * for a width, and draw paints them into a pixmap that paintEvent copies from. Each stage runs
 * again only when its guard says so (built_, arrangedWidth_, stale_), so a change has to reset the
 * guard of the earliest stage it affects. A run is one piece of text with its own layout; the
 * selection lies between anchor_ and cursor_, each a run and a position in it, in either order.
 */
#include "features/agent/presentation/agent_markup_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "features/agent/presentation/agent_markup.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

const QColor kMarkupGold(0xC5, 0xA0, 0x59);
// The blocks' spacing, the badge's and the rows' measures: those the
// bubble's labels had, which the conversation's estimates count on.
constexpr int kMarkupBlockSpacing = 2;
constexpr int kMarkupBadge = 18;
constexpr int kMarkupBadgeGap = 6;
constexpr int kMarkupQuoteInset = 9;
constexpr int kMarkupQuoteBar = 3;
constexpr int kMarkupRowPadX = 6;
constexpr int kMarkupRowPadY = 3;
constexpr int kMarkupRowBorder = 1;
constexpr int kMarkupCellGapX = 8;
constexpr int kMarkupCellGapY = 4;

// Lays the text out in lines of the width, as a wrapped label does, and
// gives its height.
qreal layOutMarkup(QTextLayout &layout, qreal width, qreal leading) {
  // Leading goes between lines but not after the last: three lines of 15 with a leading of 2 make
  // 49. The layout keeps the lines, so the latest call decides what is drawn and hit.
  qreal y = 0;
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max<qreal>(0, width));
    if (lines++ > 0) y += leading;
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return y;
}

// Gives assistive tools the whole text as the widget's name, unless an accessible name was set on
// the widget, which then wins.
class AgentMarkupAccessible : public QAccessibleWidget {
 public:
  explicit AgentMarkupAccessible(AgentMarkupView *view) : QAccessibleWidget(view, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const AgentMarkupView *>(widget())->plainText();
    return QAccessibleWidget::text(t);
  }
};

// Qt asks the installed factories about other objects as well; null leaves those to the rest.
QAccessibleInterface *markupAccessible(const QString &, QObject *object) {
  auto *view = qobject_cast<AgentMarkupView *>(object);
  return view ? new AgentMarkupAccessible(view) : nullptr;
}

}  // namespace

// One separately laid out text: a table cell, or the whole text of another block. Runs are held by
// pointer because a QTextLayout cannot be copied, and their order in runs_ is the reading order
// that selection and copying follow.
struct AgentMarkupView::Run {
  QTextLayout layout;
  int block = 0;
  qreal leading = 0;
  // Cells: the width of their one line and of their longest word.
  qreal natural = 0, narrowest = 0;
  // Where its lines lie at the present width.
  QPointF at;
  // The area used for hit testing and parts; its top has to follow `at` whenever the text is
  // shifted.
  QRectF box;
};

// One line of the content. Its runs are the `runs` entries of runs_ from firstRun on; a separator
// or gap has none and is known by a space above zero.
struct AgentMarkupView::Block {
  MarkupBlock::Kind kind = MarkupBlock::Kind::paragraph;
  bool header = false;
  QString number;
  QFont badgeFont;
  int firstRun = 0, runs = 0;
  int space = 0;  // separators and gaps: their height
  // At the present width.
  QRect box, badge;
};

AgentMarkupView::AgentMarkupView(const QString &content, QWidget *parent) : QWidget(parent), content_(content) {
  // The static's initializer installs the factory once for the process, however many views are
  // made.
  static const bool accessible = (QAccessible::installFactory(markupAccessible), true);
  Q_UNUSED(accessible);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Without this flag a layout would not ask heightForWidth, and wrapped text would get the height
  // of the size hint.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

AgentMarkupView::~AgentMarkupView() = default;

void AgentMarkupView::ensureBuilt() const {
  // Built on first use rather than when made: a style sheet's font reaches
  // the widget when it is polished, and the runs are laid out in that font.
  if (!built_) const_cast<AgentMarkupView *>(this)->build();
}

void AgentMarkupView::build() {
  built_ = true;
  blocks_.clear();
  runs_.clear();
  // Positions from an earlier build are void, so the next arrange must not return early for an
  // equal width.
  arrangedWidth_ = -1;
  const QFont base = font();
  // The flags only add: without `bold` the copy keeps whatever weight the widget's font has.
  const auto sized = [&base](qreal points, bool bold = false, bool italic = false) {
    QFont f = base;
    f.setPointSizeF(points);
    if (bold) f.setBold(true);
    if (italic) f.setItalic(true);
    return f;
  };
  const auto addRun = [this](int block, const std::vector<MarkupSpan> &spans, QFont f, const QString &prefix = {}) {
    auto run = std::make_unique<Run>();
    run->block = block;
    QString text = prefix;
    QList<QTextLayout::FormatRange> formats;
    if (!prefix.isEmpty()) {
      QTextLayout::FormatRange r{0, int(prefix.size()), {}};
      r.format.setForeground(kMarkupGold);
      formats << r;
    }
    // When the spans share one style it goes into the font itself, so that the leading read below
    // comes from the font really used. Mixed styles become format ranges over the plain font.
    const bool uniform = !spans.empty() && std::all_of(spans.begin(), spans.end(), [&](const MarkupSpan &s) {
      return s.bold == spans.front().bold && s.italic == spans.front().italic;
    });
    if (uniform) {
      if (spans.front().bold) f.setBold(true);
      if (spans.front().italic) f.setItalic(true);
    }
    for (const MarkupSpan &s : spans) {
      if (!uniform && (s.bold || s.italic)) {
        // Ranges count from the start of the whole text, prefix included: in the bullet "a **b**"
        // the mark takes 0 and 1, "a " takes 2 and 3, and the bold range starts at 4.
        QTextLayout::FormatRange r{int(text.size()), int(s.text.size()), {}};
        if (s.bold) r.format.setFontWeight(QFont::Bold);
        if (s.italic) r.format.setFontItalic(true);
        formats << r;
      }
      text += s.text;
    }
    run->layout.setText(text);
    run->layout.setFont(f);
    run->layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    run->layout.setTextOption(option);
    run->layout.setCacheEnabled(true);
    run->leading = QFontMetricsF(f).leading();
    runs_.push_back(std::move(run));
    // The pointer stays good while runs_ grows, since the vector moves the owning pointers and not
    // the runs.
    return runs_.back().get();
  };

  // Empty content would parse to a single gap and show nothing; dots stand in for it, in the
  // widget's own font size.
  if (content_.isEmpty()) {
    blocks_.push_back(Block{});
    blocks_.back().runs = 1;
    addRun(0, {{QStringLiteral("..."), false, false}}, base);
    return;
  }
  for (const MarkupBlock &b : parseMarkupBlocks(content_)) {
    Block block;
    block.kind = b.kind;
    block.firstRun = int(runs_.size());
    // Taken before the block is added, so it is the index the block will have, and its runs can
    // point back to it.
    const int index = int(blocks_.size());
    switch (b.kind) {
      case MarkupBlock::Kind::heading:
      case MarkupBlock::Kind::smallHeading:
        // Headings and quotes skip parseSpans: the whole text has one style, and asterisks in it
        // are shown as they are.
        addRun(index, {{b.text, true, false}}, sized(b.kind == MarkupBlock::Kind::heading ? 13 : 11.5));
        break;
      case MarkupBlock::Kind::quote:
        addRun(index, {{b.text, false, true}}, sized(10));
        break;
      case MarkupBlock::Kind::tableSeparator:
        // Must stay above zero: arrange skips blocks by this value, and would otherwise use
        // firstRun of a block that has no run.
        block.space = 2;
        break;
      case MarkupBlock::Kind::gap:
        block.space = 4;
        break;
      case MarkupBlock::Kind::tableRow:
        block.header = b.headerRow;
        for (const QString &cell : b.cells) {
          Run *run = addRun(index, parseSpans(cell, b.headerRow), sized(9));
          // A cell keeps its one line while the row has room, and is never
          // narrower than its longest word.
          run->layout.beginLayout();
          QTextLine line = run->layout.createLine();
          // 2147483647 / 256 is 8388607, wide enough to keep the cell on one line so that its
          // natural width can be read.
          line.setLineWidth(std::numeric_limits<int>::max() / 256);
          run->natural = line.naturalTextWidth();
          run->layout.endLayout();
          // At width 0 the text breaks after each word, so the widest line is the longest word.
          // This replaces the one-line layout, which is why `natural` is read first; the leading
          // does not affect widths.
          layOutMarkup(run->layout, 0, 0);
          for (int i = 0; i < run->layout.lineCount(); ++i)
            run->narrowest = std::max(run->narrowest, run->layout.lineAt(i).naturalTextWidth());
        }
        break;
      case MarkupBlock::Kind::numbered:
        // The number is kept out of the run, so text positions do not count it; textBetween puts
        // it back when copying.
        block.number = b.number;
        block.badgeFont = sized(8, true);
        addRun(index, parseSpans(b.text), sized(10));
        break;
      case MarkupBlock::Kind::bullet:
        addRun(index, parseSpans(b.text), sized(10), QStringLiteral("• "));
        break;
      case MarkupBlock::Kind::paragraph:
        addRun(index, parseSpans(b.text), sized(10));
        break;
    }
    block.runs = int(runs_.size()) - block.firstRun;
    blocks_.push_back(std::move(block));
  }
}

void AgentMarkupView::arrange(int width) const {
  // Has to precede the width test, as a build resets arrangedWidth_; the other way round, a call
  // for the old width could return with the runs not built.
  ensureBuilt();
  if (width == arrangedWidth_) return;
  arrangedWidth_ = width;
  stale_ = true;
  const auto lay = [](Run &run, qreal x, qreal y, qreal w) {
    // Rounded up so that blocks start on whole pixels: a text of 15.2 takes 16.
    const qreal h = std::ceil(layOutMarkup(run.layout, w, run.leading));
    run.at = QPointF(x, y);
    run.box = QRectF(x, y, w, h);
    return int(h);
  };
  int y = 0;
  bool first = true;
  for (Block &b : const_cast<std::vector<Block> &>(blocks_)) {
    if (b.space > 0) {
      // Spacing goes only between blocks with text, as in a column of labels.
      b.box = QRect(0, y, width, b.space);
      y += b.space;
      continue;
    }
    // With texts of 15, a paragraph, a gap and a paragraph give 0 to 15, then 4 for the gap, then
    // 2 of spacing, so the second text starts at 21.
    if (!first) y += kMarkupBlockSpacing;
    first = false;
    int h = 0;
    switch (b.kind) {
      case MarkupBlock::Kind::quote:
        h = lay(*runs_[b.firstRun], kMarkupQuoteInset, y, width - kMarkupQuoteInset);
        break;
      case MarkupBlock::Kind::numbered: {
        // A long number widens the badge and pushes the text along: an advance of 23.4 gives a
        // badge of 24 and text from 30, where a short number gives 18 and 24.
        const int badge = std::max(kMarkupBadge, int(std::ceil(QFontMetricsF(b.badgeFont).horizontalAdvance(b.number))));
        Run &run = *runs_[b.firstRun];
        const int text = lay(run, badge + kMarkupBadgeGap, y, width - badge - kMarkupBadgeGap);
        // A text of 14 beside the badge of 18 gives a height of 18 and moves down by 2. A taller
        // text sets the height itself, and the badge stays at its first line.
        h = std::max(kMarkupBadge, text);
        // The text stands in the middle of the line when the badge is taller.
        run.at.ry() += (h - text) / 2;
        run.box.moveTop(run.at.y());
        b.badge = QRect(0, y, badge, kMarkupBadge);
        break;
      }
      case MarkupBlock::Kind::tableRow: {
        // Padding and border on both sides take 2 * (6 + 1) = 14 from the width.
        const int inner = width - 2 * (kMarkupRowPadX + kMarkupRowBorder);
        const int left = kMarkupRowPadX + kMarkupRowBorder;
        int lineTop = y + kMarkupRowPadY + kMarkupRowBorder, x = 0, lineHeight = 0;
        for (int i = b.firstRun; i < b.firstRun + b.runs; ++i) {
          Run &run = *runs_[i];
          // With an inner width of 200, a natural width of 80.3 gives 81 and one of 350 gives 200
          // and wraps. A longest word of 230 gives 230, so the cell reaches past the row rather
          // than breaking the word.
          const int w = std::max(int(std::ceil(std::min<qreal>(run.natural, inner))), int(std::ceil(run.narrowest)));
          // Cells flow like words: in 200, after a cell of 81, one of 110 fits (81 + 8 + 110 =
          // 199) and one of 120 starts a new line. The test of x lets the first cell of a line
          // stay even when it is too wide.
          if (x > 0 && x + kMarkupCellGapX + w > inner) {
            lineTop += lineHeight + kMarkupCellGapY;
            x = 0;
            lineHeight = 0;
          }
          if (x > 0) x += kMarkupCellGapX;
          // The cell is laid out once its line is settled, and the tallest cell decides where the
          // next line starts.
          lineHeight = std::max(lineHeight, lay(run, left + x, lineTop, w));
          x += w;
        }
        // lineTop already holds the upper padding and border, so a single line of 15 gives 4 + 15
        // + 4 = 23.
        h = lineTop + lineHeight + kMarkupRowPadY + kMarkupRowBorder - y;
        break;
      }
      default:
        h = lay(*runs_[b.firstRun], 0, y, width);
        break;
    }
    b.box = QRect(0, y, width, h);
    y += h;
  }
  arrangedHeight_ = y;
}

int AgentMarkupView::heightForWidth(int width) const {
  // A question about another width really moves the runs and marks the picture stale. Code that
  // needs positions on screen therefore calls arrange(width()) first.
  arrange(width);
  return arrangedHeight_;
}

QSize AgentMarkupView::sizeHint() const {
  // The bubble's column gives the text its whole width; the hint's own width
  // only has to be modest.
  const int w = arrangedWidth_ > 0 ? arrangedWidth_ : 200;
  return {w, heightForWidth(w)};
}

// Lets a layout make the view narrower than its text, which then wraps.
QSize AgentMarkupView::minimumSizeHint() const { return {0, 0}; }

void AgentMarkupView::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The runs are laid out in the widget's font: made again in the new one.
    built_ = false;
    arrangedWidth_ = -1;
    // Spots point into runs that are about to be replaced, so the selection is dropped with them.
    anchor_ = cursor_ = Spot{};
    updateGeometry();
    redraw();
  } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
    // The colours are part of the cached picture, so a plain repaint would show the old ones.
    redraw();
  }
}

bool AgentMarkupView::event(QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride && selectable_) {
    // Copy and select all belong to the text while it has the focus.
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
      // Accepting makes Qt send the keys on as an ordinary key press, which keyPressEvent handles,
      // instead of setting off a shortcut elsewhere in the window.
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void AgentMarkupView::prepare() {
  // Comes first, as it may change the size compared below and set stale_.
  arrange(width());
  // Text is slow to draw and a scrolling list repaints it over and over:
  // it is drawn once into a picture, again only when it changes.
  const qreal dpr = devicePixelRatioF();
  const QSize size(std::max(1, arrangedWidth_), std::max(1, arrangedHeight_));
  // The size is compared after rounding, because a fractional ratio does not divide evenly: 301 at
  // 1.25 makes 376 device pixels, which is 300.8 back and rounds to 301. An exact comparison would
  // make a new pixmap at each paint.
  if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != size || drawn_.devicePixelRatio() != dpr) {
    drawn_ = QPixmap(size * dpr);
    drawn_.setDevicePixelRatio(dpr);
    stale_ = true;
  }
  if (!stale_) return;
  // A new pixmap has undefined content and a kept one holds the last drawing; transparency lets
  // the parent's background show through.
  drawn_.fill(Qt::transparent);
  QPainter p(&drawn_);
  draw(p);
  stale_ = false;
}

void AgentMarkupView::paintEvent(QPaintEvent *event) {
  prepare();
  QPainter p(this);
  const qreal dpr = drawn_.devicePixelRatio();
  const QRect exposed = event->rect() & QRect(QPoint(0, 0), drawn_.deviceIndependentSize().toSize());
  if (exposed.isEmpty()) return;
  // The source rectangle is in the pixmap's device pixels: at a ratio of 2, the exposed strip from
  // 10 to 30 is read from 20 to 60.
  p.drawPixmap(exposed, drawn_, QRectF(QPointF(exposed.topLeft()) * dpr, QSizeF(exposed.size()) * dpr));
}

void AgentMarkupView::draw(QPainter &p) const {
  p.setRenderHint(QPainter::Antialiasing);
  // Frames, bars and badges go first so that the text lies on top of them.
  for (const Block &b : blocks_) {
    switch (b.kind) {
      case MarkupBlock::Kind::tableRow:
        if (b.header) {
          // The same colour as kMarkupGold (0xC5 is 197, 0xA0 is 160, 0x59 is 89), with an alpha
          // of its own.
          p.setPen(QPen(QColor(197, 160, 89, int(0.7 * 255)), kMarkupRowBorder));
          p.setBrush(QColor(197, 160, 89, int(0.18 * 255)));
        } else {
          p.setPen(QPen(QColor(120, 120, 120, int(0.35 * 255)), kMarkupRowBorder));
          p.setBrush(Qt::NoBrush);
        }
        // Half a pixel inwards puts the centre of the border on pixel centres; on the edge itself
        // it would blur over two pixels and be cut at the widget's sides.
        p.drawRoundedRect(QRectF(b.box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        break;
      case MarkupBlock::Kind::quote:
        p.fillRect(QRect(b.box.left(), b.box.top(), kMarkupQuoteBar, b.box.height()), kMarkupGold);
        break;
      case MarkupBlock::Kind::numbered:
        p.setPen(Qt::NoPen);
        p.setBrush(kMarkupGold);
        // A radius of 9 makes the usual badge of 18 a circle and a wider one a pill.
        p.drawRoundedRect(QRectF(b.badge), kMarkupBadge / 2.0, kMarkupBadge / 2.0);
        p.setPen(Qt::white);
        p.setFont(b.badgeFont);
        p.drawText(b.badge, Qt::AlignCenter, b.number);
        break;
      default:
        break;
    }
  }
  p.setPen(palette().color(foregroundRole()));
  p.setBrush(Qt::NoBrush);
  // Dragging backwards leaves the cursor before the anchor, so the two are put in order here.
  const Spot from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
  for (int i = 0; i < int(runs_.size()); ++i) {
    Run &run = *runs_[i];
    QList<QTextLayout::FormatRange> selection;
    // From run 1 position 3 to run 3 position 2, this marks run 1 from 3 to its end, the whole of
    // run 2 and the first two characters of run 3.
    if (from != to && i >= from.run && i <= to.run) {
      const int start = i == from.run ? from.pos : 0;
      const int end = i == to.run ? to.pos : int(run.layout.text().size());
      if (end > start) {
        QTextLayout::FormatRange r{start, end - start, {}};
        r.format.setBackground(palette().brush(QPalette::Highlight));
        r.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection << r;
      }
    }
    run.layout.draw(&p, run.at, selection);
  }
}

void AgentMarkupView::redraw() {
  // update() alone would copy the old picture again.
  stale_ = true;
  update();
}

// Gives the rectangles of the painted parts, in the view's coordinates, by the names tested below;
// another name gives an empty list.
QList<QRect> AgentMarkupView::parts(const QString &name) const {
  arrange(width());
  QList<QRect> out;
  for (const Block &b : blocks_) {
    if (name == QLatin1String("agentTableRow") && b.kind == MarkupBlock::Kind::tableRow) out << b.box;
    if (name == QLatin1String("agentNumberBadge") && b.kind == MarkupBlock::Kind::numbered) out << b.badge;
    if (name == QLatin1String("agentQuote") && b.kind == MarkupBlock::Kind::quote) out << b.box;
    if (name == QLatin1String("agentTableCell") && b.kind == MarkupBlock::Kind::tableRow)
      for (int i = b.firstRun; i < b.firstRun + b.runs; ++i) out << runs_[i]->box.toAlignedRect();
  }
  return out;
}

AgentMarkupView::Spot AgentMarkupView::spotAt(QPointF point) const {
  arrange(width());
  // Content made of gaps and separators alone has no runs.
  if (runs_.empty()) return {};
  // The nearest run, above all by height, then along the line.
  int best = 0;
  qreal bestDistance = std::numeric_limits<qreal>::max();
  for (int i = 0; i < int(runs_.size()); ++i) {
    const QRectF &r = runs_[i]->box;
    const qreal dx = std::max({r.left() - point.x(), 0.0, point.x() - r.right()});
    const qreal dy = std::max({r.top() - point.y(), 0.0, point.y() - r.bottom()});
    // The weight makes height decide first: a run 300 to the side at the same height scores 300,
    // one a single pixel above or below scores 100000. Equal scores keep the earlier run.
    const qreal distance = dy * 100000 + dx;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  const Run &run = *runs_[best];
  const QPointF local = point - run.at;
  for (int i = 0; i < run.layout.lineCount(); ++i) {
    const QTextLine line = run.layout.lineAt(i);
    // A point above the text falls to the first line and one below it to the last, so a drag
    // outside the view still gives a position.
    if (local.y() < line.y() + line.height() || i + 1 == run.layout.lineCount())
      return {best, line.xToCursor(local.x())};
  }
  return {best, 0};
}

// Expects `from` not to lie after `to`; equal spots give an empty text. Gaps and separators have
// no runs, so blank lines are not copied.
QString AgentMarkupView::textBetween(Spot from, Spot to) const {
  QString out;
  for (int i = from.run; i <= to.run && i < int(runs_.size()); ++i) {
    const Run &run = *runs_[i];
    const QString text = run.layout.text();
    const int start = i == from.run ? from.pos : 0;
    const int end = i == to.run ? to.pos : int(text.size());
    // Cells of one row are parted by tabs and blocks by line breaks: a row of "a" and "b" before a
    // paragraph "c" gives "a\tb\nc".
    if (i > from.run) out += runs_[i - 1]->block == run.block ? QLatin1Char('\t') : QLatin1Char('\n');
    const Block &b = blocks_[run.block];
    // A whole numbered item keeps its number.
    if (start == 0 && end > 0 && b.kind == MarkupBlock::Kind::numbered) out += b.number + QStringLiteral(". ");
    out += text.mid(start, end - start);
  }
  return out;
}

QString AgentMarkupView::plainText() const {
  ensureBuilt();
  if (runs_.empty()) return {};
  return textBetween({0, 0}, {int(runs_.size()) - 1, int(runs_.back()->layout.text().size())});
}

QString AgentMarkupView::selectedText() const { return textBetween(std::min(anchor_, cursor_), std::max(anchor_, cursor_)); }

void AgentMarkupView::selectAll() {
  ensureBuilt();
  if (runs_.empty()) return;
  anchor_ = {0, 0};
  cursor_ = {int(runs_.size()) - 1, int(runs_.back()->layout.text().size())};
  redraw();
}

void AgentMarkupView::setSelectable(bool on) {
  selectable_ = on;
  setCursor(on ? Qt::IBeamCursor : Qt::ArrowCursor);
  // Copy and select all need the focus to reach the view, and losing it is what clears the
  // selection, so a selectable view takes it on a click.
  setFocusPolicy(on ? Qt::ClickFocus : Qt::NoFocus);
  if (!on) {
    anchor_ = cursor_ = Spot{};
    redraw();
  }
}

void AgentMarkupView::copySelection(bool toPrimary) const {
  // Without a selection the clipboard keeps what it had.
  if (anchor_ == cursor_) return;
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (!toPrimary) clipboard->setText(selectedText());
  else if (clipboard->supportsSelection()) clipboard->setText(selectedText(), QClipboard::Selection);
}

void AgentMarkupView::mousePressEvent(QMouseEvent *event) {
  // Before the build runs_ is empty whatever the content, so the test below would mean nothing.
  ensureBuilt();
  if (!selectable_ || runs_.empty() || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const Spot at = spotAt(event->position());
  // With Shift the old anchor stays, and the click extends the selection from it.
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = at;
  cursor_ = at;
  selecting_ = true;
  redraw();
}

void AgentMarkupView::mouseMoveEvent(QMouseEvent *event) {
  if (!selecting_) return QWidget::mouseMoveEvent(event);
  cursor_ = spotAt(event->position());
  redraw();
}

void AgentMarkupView::mouseReleaseEvent(QMouseEvent *event) {
  if (!selecting_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  selecting_ = false;
  // Copies to the primary selection where the platform has one; a plain click left both ends
  // equal, so nothing is copied.
  copySelection(true);
}

void AgentMarkupView::mouseDoubleClickEvent(QMouseEvent *event) {
  ensureBuilt();
  if (!selectable_ || runs_.empty() || event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // The word under the pointer.
  const Spot at = spotAt(event->position());
  const QString text = runs_[at.run]->layout.text();
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(at.pos);
  // In "one two", position 5 goes back to 4 and the word ends at 7; position 4 is a word's start
  // already and stays. At the start of the text there is no earlier boundary and the finder gives
  // -1, which becomes 0.
  const int start = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                        ? at.pos
                        : std::max<qsizetype>(0, words.toPreviousBoundary());
  // A failed search leaves the finder without a valid position, so it is set again before looking
  // for the end.
  words.setPosition(start);
  const int end = std::max<qsizetype>(start, words.toNextBoundary());
  anchor_ = {at.run, start};
  cursor_ = {at.run, end};
  // The button's second release still follows; with this cleared it does not copy again, and
  // moving the pointer does not change the word.
  selecting_ = false;
  copySelection(true);
  redraw();
}

void AgentMarkupView::keyPressEvent(QKeyEvent *event) {
  if (selectable_ && event->matches(QKeySequence::Copy)) {
    copySelection(false);
    return;
  }
  if (selectable_ && event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  QWidget::keyPressEvent(event);
}

void AgentMarkupView::contextMenuEvent(QContextMenuEvent *event) {
  if (!selectable_) return QWidget::contextMenuEvent(event);
  auto *menu = new QMenu(this);
  // popup() returns at once, so the menu has to outlive this call and deletes itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction *copy = menu->addAction(QCoreApplication::translate("AgentMarkupView", "Kopiuj"), this, [this] { copySelection(false); });
  copy->setObjectName(QStringLiteral("agentMarkupCopy"));
  // Set once, for the selection at the time of opening; focusOutEvent keeps that selection while
  // the menu has the focus.
  copy->setEnabled(anchor_ != cursor_);
  menu->addAction(QCoreApplication::translate("AgentMarkupView", "Zaznacz wszystko"), this, [this] { selectAll(); })
      ->setObjectName(QStringLiteral("agentMarkupSelectAll"));
  menu->popup(event->globalPos());
}

void AgentMarkupView::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  // As a label's: the selection goes when another widget takes the focus,
  // not for a menu or another window.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason && anchor_ != cursor_) {
    anchor_ = cursor_ = Spot{};
    redraw();
  }
}

}  // namespace sarvel

#include "features/agent/presentation/agent_conversation_view.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "features/agent/presentation/agent_markup.h"

namespace sarvel {

namespace {

constexpr int kSpacing = 4;
// What the passes of one frame may spend making bubbles before they yield to
// the next; the rest of the frame goes to their first paint.
constexpr qint64 kBudgetNs = 4'000'000;
// What a pass may spend reading the shapes of messages for their estimates.
constexpr qint64 kShapeBudgetNs = 3'000'000;
// A frame at most: the passes within one share the budget.
constexpr int kFrameMs = 16;
// What a fresh process pays once before its first bubble, each in a pass of
// its own rather than all in one frame: its font database, then the fonts
// the estimates read (with the first shapes), then the marks and the emblem
// every bubble shows.
bool fontDatabaseLoaded = false;
bool marksDrawn = false;
constexpr qint64 kMarkCostNs = 2'000'000;

// What wrapping takes: a text's advance over the width, in lines. Wrapping
// breaks at words, so a line holds a little less than its width.
int linesOf(int advance, int width) {
  if (width <= 0) return 1;
  return std::max(1, int(std::ceil(advance * 1.08 / width)));
}

QFontMetrics metricsAt(double pointSize, bool bold = false) {
  QFont f = QApplication::font();
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return QFontMetrics(f);
}

// Items side by side, wrapping onto further runs within the width: how many runs.
int runsOf(const std::vector<int> &widths, int cap, int gap, int width) {
  int runs = 1, run = 0;
  for (const int natural : widths) {
    const int w = std::min(cap, natural);
    if (run > 0 && run + gap + w > width) {
      ++runs;
      run = 0;
    }
    run += (run > 0 ? gap : 0) + w;
  }
  return runs;
}

}  // namespace

AgentConversationView::AgentConversationView(QScrollArea *scroll, QWidget *parent)
    : QWidget(parent), scroll_(scroll), slice_(new QTimer(this)) {
  setObjectName(QStringLiteral("agentConversation"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  slice_->setSingleShot(true);
  slice_->setInterval(0);
  connect(slice_, &QTimer::timeout, this, [this] {
    if (!fontDatabaseLoaded) {
      QFontDatabase::families();
      fontDatabaseLoaded = true;
      schedule();
      return;
    }
    sliced_ = true;
    pass();
    sliced_ = false;
  });
  QScrollBar *bar = scroll_->verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, &AgentConversationView::onScrolled);
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
    if (!stickToEnd_ || bar->value() == max) return;
    adjusting_ = true;
    bar->setValue(max);
    adjusting_ = false;
    schedule();
  });
}

AgentConversationView::~AgentConversationView() = default;

void AgentConversationView::setMessages(const std::vector<AgentMessage> &messages, AgentBubbleCallbacks callbacks,
                                        bool showEnd) {
  callbacks_ = std::move(callbacks);
  std::size_t same = 0;
  while (same < items_.size() && same < messages.size() && items_[same].message == messages[same]) ++same;
  for (std::size_t i = same; i < items_.size(); ++i) drop(i);
  items_.resize(same);
  for (std::size_t i = same; i < messages.size(); ++i) items_.push_back(Item{messages[i], 0, false, -1, nullptr, nullptr});
  setVisible(!items_.empty());
  if (showEnd) scrollToEnd();
  else pass();
}

void AgentConversationView::scrollToEnd() {
  stickToEnd_ = true;
  pass();
  QScrollBar *bar = scroll_->verticalScrollBar();
  adjusting_ = true;
  bar->setValue(bar->maximum());
  adjusting_ = false;
}

bool AgentConversationView::settled() const {
  if (slice_->isActive()) return false;
  const QRect view = viewportRect();
  return missingIn(view.adjusted(0, -view.height(), 0, view.height())) == items_.size();
}

std::size_t AgentConversationView::missingIn(const QRect &band) const {
  if (tops_.size() != items_.size()) return items_.size();
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!items_[i].shown() && tops_[i] < band.bottom() && tops_[i] + items_[i].height > band.top()) return i;
  return items_.size();
}

int AgentConversationView::bubbleCount() const {
  return int(std::count_if(items_.begin(), items_.end(), [](const Item &i) { return i.shown(); }));
}

// The parts of a message's height: text advances and fixed heights, read
// from the fonts once, so that a height at any width is arithmetic.
struct AgentConversationView::Shape {
  struct Piece {
    enum class Kind { wrap, cells, chips } kind = Kind::wrap;
    int advance = 0;      // wrap: the text's advance
    int inset = 0;        // wrap: taken off the text width
    int lineSpacing = 0;
    int minimum = 0;      // wrap: at least this high
    std::vector<int> widths;  // cells, chips: each one's natural width
    int extra = 0;        // added after the piece
  };
  bool user = false;
  int fixed = 0;
  int textFixed = 0;  // separators and gaps among the blocks
  int bodyLineSpacing = 0;
  std::vector<Piece> text, actions;

  static Shape of(const AgentMessage &m);
  int heightAt(int width, int windowWidth) const;
};

AgentConversationView::Shape AgentConversationView::Shape::of(const AgentMessage &m) {
  const QFontMetrics body = metricsAt(10), small = metricsAt(9), tiny = metricsAt(8), heading = metricsAt(13, true),
                     smallHeading = metricsAt(11.5, true);
  Shape s;
  s.bodyLineSpacing = body.lineSpacing();
  const auto wrap = [](const QFontMetrics &fm, const QString &text, int inset = 0, int minimum = 0, int extra = 0) {
    Piece p;
    p.advance = fm.horizontalAdvance(text);
    p.inset = inset;
    p.lineSpacing = fm.lineSpacing();
    p.minimum = minimum;
    p.extra = extra;
    return p;
  };
  if (m.role == AgentMessageRole::user) {
    s.user = true;
    s.fixed = 6 + 14 + 6 + small.height();
    for (const QString &para : m.content.split(QLatin1Char('\n'))) s.text.push_back(wrap(body, para));
    return s;
  }
  s.fixed = 6 + 14;  // the row's and the bubble's margins
  if (m.reasoning && !m.reasoning->trimmed().isEmpty()) s.fixed += 26 + 4;
  if (!m.toolCalls.empty()) s.fixed += body.lineSpacing() + 4;
  for (const MarkupBlock &b : parseMarkupBlocks(m.content)) {
    switch (b.kind) {
      case MarkupBlock::Kind::heading:
        s.text.push_back(wrap(heading, b.text, 0, 0, 2));
        break;
      case MarkupBlock::Kind::smallHeading:
        s.text.push_back(wrap(smallHeading, b.text, 0, 0, 2));
        break;
      case MarkupBlock::Kind::tableSeparator:
        s.textFixed += 2 + 2;
        break;
      case MarkupBlock::Kind::tableRow: {
        // Cells side by side, wrapping onto further runs.
        Piece p;
        p.kind = Piece::Kind::cells;
        p.lineSpacing = small.lineSpacing();
        for (const QString &cell : b.cells) p.widths.push_back(small.horizontalAdvance(cell) + 2);
        p.extra = 8 + 2;
        s.text.push_back(std::move(p));
        break;
      }
      case MarkupBlock::Kind::numbered:
        s.text.push_back(wrap(body, b.text, 24, 18, 2));
        break;
      case MarkupBlock::Kind::gap:
        s.textFixed += 4 + 2;
        break;
      case MarkupBlock::Kind::quote:
        s.text.push_back(wrap(body, b.text, 9, 0, 2));
        break;
      case MarkupBlock::Kind::bullet:
      case MarkupBlock::Kind::paragraph:
        s.text.push_back(wrap(body, b.text, 0, 0, 2));
        break;
    }
  }
  Piece *chips = nullptr;
  for (const AgentAction &a : m.actions) {
    if (a.isWriting()) {
      if (chips) chips->extra = 5;
      chips = nullptr;
      int entries = 1;
      if (a.params && a.params->is_object())
        for (const auto &value : *a.params)
          if (value.is_array()) entries = std::max(entries, int(value.size()));
      s.actions.push_back(wrap(body, a.label, 20, 0,
                               16 + 4 + entries * small.lineSpacing() * 2 +
                                   (a.state == AgentActionState::proposed ? 4 + small.lineSpacing() : 0) + 4 + 30 + 5));
      continue;
    }
    if (!chips) {
      Piece p;
      p.kind = Piece::Kind::chips;
      p.extra = 4;
      s.actions.push_back(std::move(p));
      chips = &s.actions.back();
    }
    chips->widths.push_back(small.horizontalAdvance(a.label) + 44);
  }
  s.fixed += std::max(24, tiny.height());  // the metadata row with the copy button
  return s;
}

int AgentConversationView::Shape::heightAt(int width, int windowWidth) const {
  const int limit = windowWidth > 0 ? std::max(1, int(windowWidth * 0.82)) : width;
  const int textWidth = std::min(limit, width - 40) - (user ? 24 : 26);
  const auto height = [textWidth](const Piece &p) {
    switch (p.kind) {
      case Piece::Kind::wrap:
        return std::max(p.minimum, p.lineSpacing * linesOf(p.advance, textWidth - p.inset)) + p.extra;
      case Piece::Kind::cells: {
        const int runs = runsOf(p.widths, textWidth - 12, 8, textWidth - 12);
        return runs * p.lineSpacing + (runs - 1) * 4 + p.extra;
      }
      case Piece::Kind::chips:
        return runsOf(p.widths, textWidth, 5, textWidth) * 29 + p.extra;
    }
    return 0;
  };
  int text = textFixed;
  for (const Piece &p : this->text) text += height(p);
  int h = fixed;
  if (user) return h + text;
  h += std::max(text, bodyLineSpacing) + 4;  // the text takes at least a line
  for (const Piece &p : actions) h += height(p);
  return h;
}

int AgentConversationView::estimateHeight(const AgentMessage &m, int width, int windowWidth) {
  return Shape::of(m).heightAt(width, windowWidth);
}

int AgentConversationView::heightForWidth(int) const { return reportedHeight_; }

QSize AgentConversationView::sizeHint() const { return {200, reportedHeight_}; }

QSize AgentConversationView::minimumSizeHint() const { return {0, 0}; }

bool AgentConversationView::event(QEvent *event) {
  // A bubble that changed its own height (reasoning shown, a chip wrapped),
  // or one just made or placed: measured again in the next frame, so that
  // making bubbles does not start another pass in the frame it ran in.
  if (event->type() == QEvent::LayoutRequest) schedule(nextFrameMs());
  if (event->type() == QEvent::Paint) painted_ = true;
  return QWidget::event(event);
}

void AgentConversationView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (width() != laidOutWidth_) schedule();
}

int AgentConversationView::nextFrameMs() const {
  return frame_.isValid() ? int(std::max<qint64>(0, kFrameMs - frame_.elapsed())) : 0;
}

void AgentConversationView::schedule(int waitMs) {
  if (slice_->isActive() && slice_->remainingTime() <= waitMs) return;
  slice_->start(waitMs);
}

int AgentConversationView::contentWidth() const { return width(); }

int AgentConversationView::windowWidth() const {
  // A dialog counts by the window it was opened over, as the bubbles do.
  const QWidget *host = window();
  if (const auto *dialog = qobject_cast<const QDialog *>(host); dialog && dialog->parentWidget())
    host = dialog->parentWidget()->window();
  return host == this ? -1 : host->width();
}

QRect AgentConversationView::viewportRect() const {
  QWidget *viewport = scroll_->viewport();
  return {mapFrom(viewport, QPoint(0, 0)), viewport->size()};
}

int AgentConversationView::totalHeight() const {
  if (items_.empty()) return 0;
  return tops_.back() + items_.back().height;
}

std::pair<std::size_t, int> AgentConversationView::anchor() const {
  if (tops_.size() != items_.size() || items_.empty()) return {0, 0};
  const int top = viewportRect().top();
  auto it = std::upper_bound(tops_.begin(), tops_.end(), top);
  const std::size_t i = it == tops_.begin() ? 0 : std::size_t(it - tops_.begin()) - 1;
  return {i, top - tops_[i]};
}

void AgentConversationView::restore(std::pair<std::size_t, int> at) {
  QScrollBar *bar = scroll_->verticalScrollBar();
  int target = bar->maximum();
  if (!stickToEnd_) {
    if (at.first >= tops_.size()) return;
    const int delta = tops_[at.first] + at.second - viewportRect().top();
    if (delta == 0) return;
    target = bar->value() + delta;
  }
  if (bar->value() == target) return;
  adjusting_ = true;
  bar->setValue(target);
  adjusting_ = false;
}

void AgentConversationView::onScrolled() {
  if (adjusting_) return;
  QScrollBar *bar = scroll_->verticalScrollBar();
  stickToEnd_ = stickToEnd_ && bar->value() >= bar->maximum();
  pass();
}

void AgentConversationView::make(std::size_t i) {
  Item &item = items_[i];
  if (!item.bubble) {
    if (const QString sheet = AgentMessageBubble::styleSheet(); styleSheet() != sheet) setStyleSheet(sheet);
    // A child made after its parent was shown stays hidden until shown.
    item.bubble = new AgentMessageBubble(item.message, callbacks_, this);
    item.step = kBuilt;
  } else if (item.step == kBuilt) {
    item.bubble->ensurePolished();
    item.step = kPolished;
  } else {
    item.bubble->setGeometry(0, tops_[i], width(), std::max(1, item.height));
    item.bubble->show();
    item.step = kShown;
  }
}

void AgentConversationView::drop(std::size_t i) {
  if (AgentMessageBubble *bubble = items_[i].bubble) {
    bubble->hide();
    bubble->deleteLater();
  }
  items_[i].bubble = nullptr;
  items_[i].step = 0;
}

void AgentConversationView::pass() {
  if (inPass_) return;
  const int w = contentWidth();
  if (w <= 0 || !isVisible()) return;
  if (!fontDatabaseLoaded || (!marksDrawn && !sliced_)) {
    // A fresh process's first load goes in slices, not in the caller's frame.
    schedule();
    return;
  }
  inPass_ = true;
  QElapsedTimer clock;
  clock.start();
  // Passes that run within one frame (a scroll's, a slice's, a layout
  // request's) share its budget; a frame ends with the paint that shows
  // what they made.
  if (!frame_.isValid() || painted_ || frame_.elapsed() >= kFrameMs) {
    frame_.start();
    painted_ = false;
    frameSpentNs_ = 0;
    frameMade_ = false;
  }
  const qint64 spentBefore = frameSpentNs_;
  const auto used = [&] { return spentBefore + clock.nsecsElapsed(); };
  const auto at = anchor();
  const int host = windowWidth();
  if (w != laidOutWidth_ || host != windowWidth_) {
    for (Item &item : items_) item.measured = false;
    laidOutWidth_ = w;
    windowWidth_ = host;
  }
  const auto settle = [&] {
    // Heights of the messages whose shape is not read yet: the mean of the
    // others of their side.
    qint64 sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (Item &item : items_) {
      if (item.shown()) {
        const int h = item.bubble->heightForWidth(w);
        item.height = h > 0 ? h : item.bubble->sizeHint().height();
        item.measured = true;
      } else if (!item.measured && item.shape && item.estimatedWidth != w) {
        item.height = item.shape->heightAt(w, host);
        item.estimatedWidth = w;
      }
      if (item.measured || item.shape) {
        const int side = item.message.role == AgentMessageRole::user ? 0 : 1;
        sum[side] += item.height;
        ++count[side];
      }
    }
    const int mean[2] = {count[0] > 0 ? int(sum[0] / count[0]) : 48, count[1] > 0 ? int(sum[1] / count[1]) : 160};
    tops_.resize(items_.size());
    int y = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item &item = items_[i];
      if (!item.measured && !item.shape) item.height = mean[item.message.role == AgentMessageRole::user ? 0 : 1];
      tops_[i] = y;
      y += item.height + kSpacing;
    }
    const int total = totalHeight();
    if (total != reportedHeight_) {
      reportedHeight_ = total;
      updateGeometry();
      // Take the new height now rather than at the next layout pass, so that
      // the scroll position can be kept at once.
      QEvent request(QEvent::LayoutRequest);
      QCoreApplication::sendEvent(scroll_, &request);
      if (QWidget *box = parentWidget(); box && box->layout()) box->layout()->activate();
    }
    restore(at);
  };
  // The shapes nearest the message in view are read first. Once those are
  // known, a pass that has a mark to draw or a bubble near the view to make
  // leaves most of the rest for later passes, so that the two do not add up
  // to one long pass (the first bubble of a kind and a fresh process's marks
  // are slow).
  const std::size_t nearest = items_.empty() ? 0 : stickToEnd_ ? items_.size() - 1 : std::min(at.first, items_.size() - 1);
  const QRect shown = viewportRect();
  const bool busy = !marksDrawn || missingIn(shown.adjusted(0, -shown.height(), 0, shown.height())) < items_.size();
  const qint64 shapeBudget = !items_.empty() && items_[nearest].shape && busy ? kShapeBudgetNs / 4 : kShapeBudgetNs;
  const bool shapesLeft = !items_.empty() && readShapes(nearest, clock, shapeBudget);
  settle();
  // Bubbles in view first, then those a screen above and below. A further
  // step is taken only when what it usually costs still fits the budget.
  bool more = false, spent = false, markThisPass = false;
  for (int round = 0; round < 2 && !more; ++round) {
    for (;;) {
      const QRect view = viewportRect();
      const std::size_t next = missingIn(round == 0 ? view : view.adjusted(0, -view.height(), 0, view.height()));
      if (next == items_.size()) break;
      // A fresh process draws the marks every bubble shows (colour emoji,
      // slow to load, and the emblem) once, one a pass after the pass's
      // shapes, unless those overran (the first fonts come with the first
      // shapes).
      if (!marksDrawn) {
        if (!markThisPass && clock.nsecsElapsed() < kShapeBudgetNs + kMarkCostNs / 2)
          marksDrawn = AgentMessageBubble::prepareMark(devicePixelRatioF());
        markThisPass = true;
        if (!marksDrawn) {
          more = true;
          break;
        }
      }
      const int step = items_[next].bubble ? items_[next].step : 0;
      qint64 &cost = makeCostNs_[items_[next].message.role == AgentMessageRole::user ? 0 : 1][step];
      // Every frame takes one step, so that the view fills even on a slow
      // machine, unless the frame already took its budget (the first fonts
      // of a process are read with the first shapes).
      if ((frameMade_ || used() > kBudgetNs) && used() + cost > kBudgetNs) {
        more = spent = true;
        break;
      }
      QElapsedTimer made;
      made.start();
      make(next);
      if (items_[next].shown()) settle();
      cost = (cost + made.nsecsElapsed()) / 2;
      frameMade_ = true;
    }
  }
  // Bubbles far away go; their measured height stays.
  const QRect view = viewportRect();
  const QRect keep = view.adjusted(0, -3 * view.height(), 0, 3 * view.height());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].bubble) continue;
    if (tops_[i] >= keep.bottom() || tops_[i] + items_[i].height <= keep.top()) {
      drop(i);
      continue;
    }
    const QRect place(0, tops_[i], w, items_[i].height);
    if (items_[i].bubble->geometry() != place) items_[i].bubble->setGeometry(place);
  }
  inPass_ = false;
  frameSpentNs_ = used();
  // What the frame's budget left waits for the next frame (a scroll begins
  // one at once); the shapes have a budget of their own a pass.
  if (shapesLeft || (more && !spent)) schedule();
  else if (more) schedule(nextFrameMs());
}

bool AgentConversationView::readShapes(std::size_t from, const QElapsedTimer &clock, qint64 budgetNs) {
  const std::size_t n = items_.size();
  bool left = false;
  for (std::size_t k = 0; k < n; ++k) {
    for (const std::size_t i : {from + k, from - k}) {
      if (i >= n || (k == 0 && i != from) || items_[i].shape) continue;
      if (clock.nsecsElapsed() > budgetNs) {
        left = true;
        continue;
      }
      items_[i].shape = std::make_shared<const Shape>(Shape::of(items_[i].message));
      items_[i].estimatedWidth = -1;
    }
    if (left) return true;
  }
  return false;
}

}  // namespace sarvel

#include "features/agent/presentation/agent_conversation_view.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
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
// What one pass may spend making bubbles before it yields to the next frame;
// the rest of the frame goes to their first paint.
constexpr qint64 kBudgetNs = 6'000'000;

int linesFor(const QFontMetrics &fm, const QString &text, int width) {
  if (width <= 0) return 1;
  // Wrapping breaks at words, so a line holds a little less than its width.
  const double advance = fm.horizontalAdvance(text) * 1.08;
  return std::max(1, int(std::ceil(advance / width)));
}

QFontMetrics metricsAt(double pointSize, bool bold = false) {
  QFont f = QApplication::font();
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return QFontMetrics(f);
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
  connect(slice_, &QTimer::timeout, this, &AgentConversationView::pass);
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
  for (std::size_t i = same; i < messages.size(); ++i) items_.push_back(Item{messages[i], 0, false, -1, nullptr});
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
  const QRect near = view.adjusted(0, -view.height(), 0, view.height());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool inNear = tops_.size() == items_.size() && tops_[i] < near.bottom() && tops_[i] + items_[i].height > near.top();
    if (inNear && !items_[i].bubble) return false;
  }
  return true;
}

int AgentConversationView::bubbleCount() const {
  return int(std::count_if(items_.begin(), items_.end(), [](const Item &i) { return !i.bubble.isNull(); }));
}

int AgentConversationView::estimateHeight(const AgentMessage &m, int width, int windowWidth) {
  const QFontMetrics body = metricsAt(10), small = metricsAt(9), tiny = metricsAt(8), heading = metricsAt(13, true),
                     smallHeading = metricsAt(11.5, true);
  const int limit = windowWidth > 0 ? std::max(1, int(windowWidth * 0.82)) : width;
  if (m.role == AgentMessageRole::user) {
    const int textWidth = std::min(limit, width - 40) - 24;
    int lines = 0;
    for (const QString &para : m.content.split(QLatin1Char('\n'))) lines += linesFor(body, para, textWidth);
    return 6 + 14 + lines * body.lineSpacing() + 6 + small.height();
  }
  const int textWidth = std::min(limit, width - 40) - 26;
  int h = 6 + 14;  // the row's and the bubble's margins
  if (m.reasoning && !m.reasoning->trimmed().isEmpty()) h += 26 + 4;
  if (!m.toolCalls.empty()) h += body.lineSpacing() + 4;
  int text = 0;
  for (const MarkupBlock &b : parseMarkupBlocks(m.content)) {
    switch (b.kind) {
      case MarkupBlock::Kind::heading:
        text += heading.lineSpacing() * linesFor(heading, b.text, textWidth);
        break;
      case MarkupBlock::Kind::smallHeading:
        text += smallHeading.lineSpacing() * linesFor(smallHeading, b.text, textWidth);
        break;
      case MarkupBlock::Kind::tableSeparator:
        text += 2;
        break;
      case MarkupBlock::Kind::tableRow: {
        // Cells side by side, wrapping onto further runs.
        int runs = 1, run = 0;
        for (const QString &cell : b.cells) {
          const int w = std::min(textWidth - 12, small.horizontalAdvance(cell) + 2);
          if (run > 0 && run + 8 + w > textWidth - 12) {
            ++runs;
            run = 0;
          }
          run += (run > 0 ? 8 : 0) + w;
        }
        text += runs * small.lineSpacing() + (runs - 1) * 4 + 8;
        break;
      }
      case MarkupBlock::Kind::numbered:
        text += std::max(18, body.lineSpacing() * linesFor(body, b.text, textWidth - 24));
        break;
      case MarkupBlock::Kind::gap:
        text += 4;
        break;
      case MarkupBlock::Kind::quote:
        text += body.lineSpacing() * linesFor(body, b.text, textWidth - 9);
        break;
      case MarkupBlock::Kind::bullet:
      case MarkupBlock::Kind::paragraph:
        text += body.lineSpacing() * linesFor(body, b.text, textWidth);
        break;
    }
    text += 2;
  }
  h += std::max(text, body.lineSpacing()) + 4;
  if (!m.actions.empty()) {
    int chipRun = 0, chipRuns = 0;
    for (const AgentAction &a : m.actions) {
      if (a.isWriting()) {
        if (chipRuns > 0 || chipRun > 0) h += chipRuns * 29 + 5;
        chipRun = chipRuns = 0;
        int entries = 1;
        if (a.params && a.params->is_object())
          for (const auto &value : *a.params)
            if (value.is_array()) entries = std::max(entries, int(value.size()));
        h += 16 + body.lineSpacing() * linesFor(body, a.label, textWidth - 20) + 4 + entries * small.lineSpacing() * 2 +
             (a.state == AgentActionState::proposed ? 4 + small.lineSpacing() : 0) + 4 + 30 + 5;
        continue;
      }
      const int w = std::min(textWidth, small.horizontalAdvance(a.label) + 44);
      if (chipRuns == 0) chipRuns = 1;
      if (chipRun > 0 && chipRun + 5 + w > textWidth) {
        ++chipRuns;
        chipRun = 0;
      }
      chipRun += (chipRun > 0 ? 5 : 0) + w;
    }
    if (chipRuns > 0) h += chipRuns * 29 + 4;
  }
  h += std::max(24, tiny.height());  // the metadata row with the copy button
  return h;
}

int AgentConversationView::heightForWidth(int) const { return reportedHeight_; }

QSize AgentConversationView::sizeHint() const { return {200, reportedHeight_}; }

QSize AgentConversationView::minimumSizeHint() const { return {0, 0}; }

bool AgentConversationView::event(QEvent *event) {
  // A bubble that changed its own height (reasoning shown, a chip wrapped).
  if (event->type() == QEvent::LayoutRequest) schedule();
  return QWidget::event(event);
}

void AgentConversationView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (width() != laidOutWidth_) schedule();
}

void AgentConversationView::schedule() {
  if (!slice_->isActive()) slice_->start();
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
  auto *bubble = new AgentMessageBubble(item.message, callbacks_, this);
  bubble->setGeometry(0, tops_[i], width(), std::max(1, item.height));
  bubble->show();
  item.bubble = bubble;
}

void AgentConversationView::drop(std::size_t i) {
  if (AgentMessageBubble *bubble = items_[i].bubble) {
    bubble->hide();
    bubble->deleteLater();
  }
  items_[i].bubble = nullptr;
}

void AgentConversationView::pass() {
  if (inPass_) return;
  const int w = contentWidth();
  if (w <= 0 || !isVisible()) return;
  inPass_ = true;
  QElapsedTimer clock;
  clock.start();
  const auto at = anchor();
  const int host = windowWidth();
  if (w != laidOutWidth_ || host != windowWidth_) {
    for (Item &item : items_) item.measured = false;
    laidOutWidth_ = w;
    windowWidth_ = host;
  }
  const auto settle = [&] {
    tops_.resize(items_.size());
    int y = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item &item = items_[i];
      if (item.bubble) {
        const int h = item.bubble->heightForWidth(w);
        item.height = h > 0 ? h : item.bubble->sizeHint().height();
        item.measured = true;
      } else if (!item.measured) {
        if (item.estimatedWidth != w) {
          item.height = estimateHeight(item.message, w, host);
          item.estimatedWidth = w;
        }
      }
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
  settle();
  // Bubbles in view first, then those a screen above and below. A further
  // bubble is begun only when what it usually costs still fits the budget;
  // every pass makes one, so that the view fills even on a slow machine.
  bool more = false, madeOne = false;
  for (int round = 0; round < 2 && !more; ++round) {
    for (;;) {
      const QRect view = viewportRect();
      const QRect band = round == 0 ? view : view.adjusted(0, -view.height(), 0, view.height());
      std::size_t next = items_.size();
      for (std::size_t i = 0; i < items_.size(); ++i)
        if (!items_[i].bubble && tops_[i] < band.bottom() && tops_[i] + items_[i].height > band.top()) {
          next = i;
          break;
        }
      if (next == items_.size()) break;
      qint64 &cost = makeCostNs_[items_[next].message.role == AgentMessageRole::user ? 0 : 1];
      if (madeOne && clock.nsecsElapsed() + cost > kBudgetNs) {
        more = true;
        break;
      }
      QElapsedTimer made;
      made.start();
      make(next);
      settle();
      cost = (cost + made.nsecsElapsed()) / 2;
      madeOne = true;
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
  if (more) schedule();
}

}  // namespace sarvel

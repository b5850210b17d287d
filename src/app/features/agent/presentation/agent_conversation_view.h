#pragma once

// The conversation inside the panel's scroll area. Only the bubbles near the
// viewport exist as widgets; every other message keeps the height it was
// measured at (or an estimate from its text), and bubbles are made a few at a
// time between frames, so that a long conversation never holds the interface
// thread for long. Scrolling keeps the message at the top of the viewport
// where it was while heights settle, and the end stays in view once asked for.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "features/agent/domain/agent_models.h"
#include "features/agent/presentation/agent_message_bubble.h"

class QScrollArea;
class QTimer;

namespace sarvel {

class AgentConversationView : public QWidget {
  Q_OBJECT
 public:
  // The view lives inside the scroll area's widget (directly or in its layout).
  AgentConversationView(QScrollArea *scroll, QWidget *parent);
  ~AgentConversationView() override;

  // The bubbles of the leading messages that did not change stay as they are;
  // the callbacks serve the bubbles made from now on. With `showEnd` the end
  // comes into view at once (no bubbles are made for the top on the way).
  void setMessages(const std::vector<AgentMessage> &messages, AgentBubbleCallbacks callbacks, bool showEnd = false);
  // Shows the last message and keeps the end in view while heights settle,
  // until the user scrolls away.
  void scrollToEnd();
  // Whether every bubble near the viewport exists and is measured.
  bool settled() const;
  // The bubbles that exist now.
  int bubbleCount() const;

  // A height for the message at this width without making its widget.
  static int estimateHeight(const AgentMessage &message, int width, int windowWidth);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  struct Shape;
  struct Item {
    AgentMessage message;
    int height = 0;
    bool measured = false;
    int estimatedWidth = -1;
    // What the estimate needs from the fonts; until it is read, the height
    // is the mean of those known.
    std::shared_ptr<const Shape> shape;
    QPointer<AgentMessageBubble> bubble;
    // How far the bubble is made: it is built, polished and shown in steps
    // of their own, as one bubble made at once could take a frame alone.
    int step = 0;
    bool shown() const { return bubble && step == kShown; }
  };
  static constexpr int kBuilt = 1, kPolished = 2, kShown = 3;
  // Measures the bubbles that exist, places them, makes the missing ones in
  // view within the frame's budget and drops those far away.
  void pass();
  // The next pass, after `waitMs`.
  void schedule(int waitMs = 0);
  // How long until the frame the passes run in ends.
  int nextFrameMs() const;
  int totalHeight() const;
  int contentWidth() const;
  int windowWidth() const;
  QRect viewportRect() const;
  // Reads the shapes still missing, the nearest to `from` first, while the
  // pass's clock stays within `budgetNs`; whether any is left.
  bool readShapes(std::size_t from, const QElapsedTimer &clock, qint64 budgetNs);
  // The first message within the band (in the view's coordinates) whose
  // bubble is not made, or the count of messages when none is missing.
  std::size_t missingIn(const QRect &band) const;
  // Takes the next step in making the message's bubble.
  void make(std::size_t index);
  void drop(std::size_t index);
  // The first message whose bubble reaches below the viewport's top, and how
  // far into it that top is.
  std::pair<std::size_t, int> anchor() const;
  void restore(std::pair<std::size_t, int> anchor);
  void onScrolled();

  QScrollArea *scroll_;
  std::vector<Item> items_;
  std::vector<int> tops_;
  AgentBubbleCallbacks callbacks_;
  QTimer *slice_;
  // What each step of making a bubble took lately, the user's and the others'.
  qint64 makeCostNs_[2][3] = {{400'000, 300'000, 400'000}, {1'400'000, 1'200'000, 1'400'000}};
  // The frame the passes run in: when it began, what its passes spent,
  // whether they took a step in making a bubble and whether the view was
  // painted since.
  QElapsedTimer frame_;
  qint64 frameSpentNs_ = 0;
  bool frameMade_ = false;
  bool painted_ = false;
  int laidOutWidth_ = -1;
  int windowWidth_ = -1;
  int reportedHeight_ = 0;
  bool stickToEnd_ = false;
  bool inPass_ = false;
  bool sliced_ = false;
  bool adjusting_ = false;
};

}  // namespace sarvel

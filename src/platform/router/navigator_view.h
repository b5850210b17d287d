#pragma once

// A stack of pages: the top one is shown, covered ones are kept alive but
// hidden. Entering pages fade in, leaving ones fade out.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/system/time_source.h"

class QGraphicsOpacityEffect;

namespace sarvel::platform::router {

class NavigatorView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kEnterMs = 140;
  static constexpr int kExitMs = 90;

  explicit NavigatorView(QWidget *parent = nullptr);
  ~NavigatorView() override;

  enum class Motion { None, Enter, Exit };
  // Shows `pages` (bottom first). Pages not in the list are deleted, after
  // their fade when `motion` is Exit. Enter fades the new top page in.
  void setPages(const std::vector<QWidget *> &pages, Motion motion);
  const std::vector<QPointer<QWidget>> &pages() const { return pages_; }
  QWidget *top() const { return pages_.empty() ? nullptr : pages_.back().data(); }

  // Ends running fades at once (for renders and tests).
  void finishTransitions();
  bool transitioning() const { return fade_.widget != nullptr || !leaving_.empty(); }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  struct Fade {
    QPointer<QWidget> widget;
    QPointer<QGraphicsOpacityEffect> effect;
    qint64 startMs = 0;
    int durationMs = 0;
    bool in = true;
  };
  void startFade(QWidget *w, bool in, int durationMs);
  void tick();
  void endFade(Fade &fade);
  void layoutPages();
  void updateVisibility();

  std::vector<QPointer<QWidget>> pages_;
  std::vector<QPointer<QWidget>> leaving_;
  Fade fade_;
  platform::system::Timer timer_;
};

}  // namespace sarvel::platform::router

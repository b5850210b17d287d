#pragma once

// The compact pair of round undo and redo buttons of page headers. Both
// reflect the command history and are rebuilt on each change of it. A bar
// given its page shows and moves that page's commands only, and while it is
// shown the commands recorded belong to its page.

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <qcoro/qcorotask.h>

#include "core/widgets/motion/motion.h"
#include "core/widgets/visuals/ui_icon.h"
#include "platform/state/widget_ref.h"

namespace sarvel {

// One round button: an icon, a tooltip, an enabled flag and an action.
// While the action runs the button is busy and shows a spinner.
class UndoRedoButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit UndoRedoButton(UiIcon icon, QWidget *parent = nullptr);

  void setAction(std::function<QCoro::Task<>()> action) { action_ = std::move(action); }
  void setButtonEnabled(bool enabled, bool animate = true);
  bool busy() const { return busy_; }
  bool hovered() const { return hovered_; }

  // What a press does; the error of the action reaches the awaiting caller.
  QCoro::Task<> press();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;
  bool event(QEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void setBusy(bool busy);
  Tween::Update repaint();
  void updateCursor();

  UiIcon icon_;
  std::function<QCoro::Task<>()> action_;
  bool hovered_ = false;
  bool busy_ = false;
  Tween enabledAnim_{1.0};
  Tween hoverAnim_{0.0};
  platform::system::Timer spinTimer_;
};

class UndoRedoBar : public QWidget {
  Q_OBJECT

 public:
  explicit UndoRedoBar(platform::state::ProviderContainer &container, std::function<void()> onAfterAction = {},
                       QWidget *parent = nullptr);
  ~UndoRedoBar() override;

  UndoRedoButton *undoButton() const { return undo_; }
  UndoRedoButton *redoButton() const { return redo_; }
  // The page's key ("intentions", a register's title...); empty: the whole history.
  void setPage(const QString &page);
  const QString &page() const { return page_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void rebuild(bool animate);

  platform::state::WidgetRef ref_;
  std::function<void()> onAfterAction_;
  UndoRedoButton *undo_;
  UndoRedoButton *redo_;
  QString page_;
};

}  // namespace sarvel

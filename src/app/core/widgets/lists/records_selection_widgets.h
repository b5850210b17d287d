#pragma once

// The controls of ticking records in the register tables: the row box, the
// header's select-all box, the bar of bulk actions with its round buttons,
// and the status label of table cells.

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <functional>
#include <qcoro/qcorotask.h>

#include "core/widgets/motion/motion.h"
#include "core/widgets/lists/records_selection.h"
#include "core/widgets/visuals/ui_icon.h"

class QLabel;

namespace sarvel {

// The 20 x 20 box inside a 44 x 44 target; shows what the page passes and
// reports taps, it never changes its own value.
class RecordsSelectionCheckbox : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Mark { none, check, dash };

  RecordsSelectionCheckbox(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);
  // A new value from the page; ticking after an unticked value bounces.
  void setValue(bool value);
  bool value() const { return value_; }
  double boxScale() const { return bounceScale(bounce_.value()); }
  // The box's scale at a point 0..1 of the bounce.
  static double bounceScale(double t);
  bool isBouncing() const { return bounce_.isRunning(); }
  QSize sizeHint() const override;

 protected:
  RecordsSelectionCheckbox(Mark mark, QWidget *parent);
  void setMark(Mark mark);
  Mark mark() const { return mark_; }
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void animateLook();
  // The tooltip shows after the pointer has rested 400 ms, sooner than the platform's.
  platform::system::Timer tooltipTimer_;
  std::function<void(bool)> onChanged_;
  bool value_ = false;
  bool lastSeen_ = false;
  Mark mark_ = Mark::none;
  bool hovered_ = false;
  Tween look_;
  Tween hover_;
  Tween bounce_{1.0};
};

// The select-all box of the table header: check mark when every displayed
// row is ticked, a dash when some are.
class RecordsSelectAllCheckbox : public RecordsSelectionCheckbox {
  Q_OBJECT
 public:
  explicit RecordsSelectAllCheckbox(std::function<void()> onTap, QWidget *parent = nullptr);
  void setState(RecordsSelection::HeaderState state, const QString &tooltip);
  RecordsSelection::HeaderState state() const { return state_; }

 private:
  RecordsSelection::HeaderState state_ = RecordsSelection::HeaderState::None;
};

// A round bulk button: runs its action at most once at a time, with a
// progress ring while it runs.
class CircularBulkButton : public QAbstractButton {
  Q_OBJECT
 public:
  CircularBulkButton(UiIcon icon, const QString &tooltip, std::function<QCoro::Task<>()> onPressed, QColor color,
                     bool isDestructive, QWidget *parent = nullptr);
  bool isBusy() const { return busy_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  QCoro::Task<> run();
  UiIcon icon_;
  std::function<QCoro::Task<>()> onPressed_;
  QColor color_;
  bool destructive_;
  bool hovered_ = false;
  bool busy_ = false;
  Tween hover_;
  Ticker spinner_;
  double phase_ = 0;
};

class RecordsBulkActionsBar : public QWidget {
  Q_OBJECT
 public:
  using Action = std::function<QCoro::Task<>()>;
  RecordsBulkActionsBar(int selectedCount, Action onPrint, Action onDelete, Action onExport, QWidget *parent = nullptr);
  void setSelectedCount(int count);
  int selectedCount() const { return count_; }

 private:
  void applyTooltips();
  int count_;
  CircularBulkButton *print_;
  CircularBulkButton *export_;
  CircularBulkButton *delete_;
};

enum class BadgeType { success, warning, error, info, neutral };

class StatusBadge : public QWidget {
  Q_OBJECT
 public:
  StatusBadge(const QString &label, BadgeType type, QWidget *parent = nullptr);
  void setLabel(const QString &label);
  QString label() const;
  struct Colors {
    QColor fill, text;
  };
  static Colors colorsFor(BadgeType type);

 private:
  QLabel *label_;
};

}  // namespace sarvel

#pragma once

// The empty and the loading state of a register list. Both fade in and slide
// up once each time they appear.

#include <QWidget>
#include <functional>
#include <optional>

#include "core/widgets/motion/motion.h"
#include "core/widgets/visuals/ui_icon.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

// The centred, scrollable column both states lay out, with its entrance.
class EnteringColumn : public QWidget {
  Q_OBJECT
 public:
  EnteringColumn(int durationMs, int slide, int slideNarrow, QWidget *parent = nullptr);
  QVBoxLayout *column() const { return column_; }
  // 0 before the entrance, 1 once it has played.
  double entranceProgress() const { return entrance_.value(); }
  // The column's texts wrap at this width (or the view's, when narrower).
  void setColumnMaxWidth(int width);

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void applyProgress();

 private:
  void fitColumn();
  QWidget *content_;
  QWidget *box_;
  int columnMaxWidth_ = 380;
  QVBoxLayout *column_;
  QGraphicsOpacityEffect *opacity_;
  Tween entrance_;
  int durationMs_, slide_, slideNarrow_;
};

class EmptyStateView : public EnteringColumn {
  Q_OBJECT
 public:
  // `iconWidget`, when given, is drawn in place of `icon`. The button shows
  // only with both an action label and an action.
  EmptyStateView(UiIcon icon, const QString &title, const QString &message,
                 std::optional<QString> actionLabel = std::nullopt, std::function<void()> onAction = {},
                 QWidget *iconWidget = nullptr, QWidget *parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void applyLayoutClass();
  class IconBadge *badge_;
  QLabel *title_;
  QLabel *message_;
};

class ZizovoruzLoadingView : public EnteringColumn {
  Q_OBJECT
 public:
  explicit ZizovoruzLoadingView(std::optional<QString> title = std::nullopt,
                                std::optional<QString> message = std::nullopt, QWidget *parent = nullptr);
  static QString defaultTitle();
  static QString defaultMessage();
  static QString chipText();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void applyLayoutClass();
  class SpinnerCircle *circle_;
  QLabel *title_;
  QLabel *message_;
};

// A circle with a pale primary fill holding a spinning ring.
class SpinnerCircle : public QWidget {
  Q_OBJECT
 public:
  explicit SpinnerCircle(QWidget *parent = nullptr);
  void setMetrics(int diameter, int spinnerRadius);
  double phase() const { return phase_; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  int diameter_ = 76, spinnerRadius_ = 14;
  double phase_ = 0;
  Ticker ticker_;
};

}  // namespace sarvel

#pragma once

// The search pill of the page headers: a magnifier at rest, a text field
// while the pointer is over it, it has focus or it holds text.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/widgets/motion/motion.h"

class QGraphicsDropShadowEffect;
class QLineEdit;
class QToolButton;

namespace sarvel {

class TextEditingController;

class LiquidSearchField : public QWidget {
  Q_OBJECT
 public:
  // A given controller stays the caller's; without one the field makes its own.
  LiquidSearchField(std::function<void(const QString &)> onChanged, const QString &hintText,
                    TextEditingController *controller = nullptr, QWidget *parent = nullptr);
  ~LiquidSearchField() override;

  bool isExpanded() const;
  // The width when expanded, by the window's width.
  static int expandedWidthFor(double windowWidth);
  // A header with little room caps the expanded width (0: no cap).
  void setMaximumExpandedWidth(int width);
  TextEditingController *controller() const;
  QLineEdit *input() const { return input_; }
  // Opens the field and puts the cursor in it, its text selected (Ctrl+F, a click on the magnifier).
  void focusInput(Qt::FocusReason reason = Qt::ShortcutFocusReason);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void refresh();
  void layoutChildren();
  int expandedWidth() const;

  std::function<void(const QString &)> onChanged_;
  QPointer<TextEditingController> controller_;
  bool ownsController_ = false;
  QMetaObject::Connection controllerConnection_;
  QLineEdit *input_;
  QToolButton *clear_;
  QGraphicsDropShadowEffect *shadow_;
  bool hovered_ = false;
  bool focused_ = false;
  Tween width_;
  int maxExpanded_ = 0;
};

}  // namespace sarvel

#pragma once

// Buttons that keep their whole text (for the size they ask for, tool tips
// and tests) but, when a narrow layout gives them less, draw each line cut
// with an ellipsis instead of spilling past their neighbours.

#include <QPushButton>
#include <QToolButton>

namespace sarvel {

class ElidedToolButton : public QToolButton {
 public:
  explicit ElidedToolButton(QWidget *parent = nullptr);
  QSize minimumSizeHint() const override;
  // The text as drawn at the current width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

class ElidedPushButton : public QPushButton {
 public:
  explicit ElidedPushButton(QWidget *parent = nullptr);
  QSize minimumSizeHint() const override;
  QString shownText() const;
  // An ending of the text (such as an arrow) that stays when the rest is cut.
  void setKeptEnding(const QString &ending) { ending_ = ending; }

 private:
  QString ending_;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

}  // namespace sarvel

#pragma once

// The rotating example text of the hero view's empty idea field: one example
// at a time, the next one after each interval, wrapping after the last; a tap
// on the text hands the example shown to the callback.

#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/widgets/buttons/elided_label.h"
#include "platform/system/time_source.h"

class QLabel;

namespace sarvel {

class AnimatedPromptPlaceholder : public QWidget {
  Q_OBJECT
 public:
  AnimatedPromptPlaceholder(QStringList examples, int intervalMs, std::function<void(const QString &)> onTap,
                            QWidget *parent = nullptr);

  int index() const { return index_; }
  QString current() const { return examples_.value(index_); }

 protected:
  void mousePressEvent(QMouseEvent *event) override;

 private:
  void advance();

  QStringList examples_;
  std::function<void(const QString &)> onTap_;
  int index_ = 0;
  ElidedLabel *label_;
  platform::system::Timer timer_;
};

}  // namespace sarvel

/*
 * Shows example prompts one after another in a single elided label. A periodic timer calls
 * advance(), which moves the index, swaps the text and fades it in. Both the label and the tap
 * callback take their text from current(), so a tap hands over the full example even where the
 * label cuts it. With an empty list, current() is an empty string and advance() does nothing.
 */
#include "features/marketing/presentation/widgets/animated_prompt_placeholder.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>

namespace sarvel {

AnimatedPromptPlaceholder::AnimatedPromptPlaceholder(QStringList examples, int intervalMs,
                                                     std::function<void(const QString &)> onTap, QWidget *parent)
    : QWidget(parent), examples_(std::move(examples)), onTap_(std::move(onTap)) {
  setObjectName(QStringLiteral("animatedPromptPlaceholder"));
  setCursor(Qt::IBeamCursor);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Cut to the field's width with an ellipsis from the first example on.
  label_ = new ElidedLabel(current(), 1, this);
  label_->setObjectName(QStringLiteral("placeholderText"));
  QFont f = label_->font();
  f.setItalic(true);
  label_->setFont(f);
  label_->setTextColour(QColor(0x8A, 0x96, 0xA8));
  label_->setTextFormat(Qt::PlainText);
  label_->setMinimumWidth(10);
  // Ignored makes the layout disregard the text's own width, so a long example cannot widen the
  // field.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(label_);
  QPointer<AnimatedPromptPlaceholder> self(this);
  timer_.startPeriodic(intervalMs, [self] {
    // A hidden widget skips the tick and keeps its index; `self` is null once the widget is
    // destroyed.
    if (self && self->isVisible()) self->advance();
  });
}

void AnimatedPromptPlaceholder::advance() {
  if (examples_.isEmpty()) return;
  index_ = (index_ + 1) % examples_.size();
  const QString full = current();
  label_->setFullText(full);
  label_->setToolTip(full);
  // Setting a new effect deletes the label's previous one, so each step creates an effect and an
  // animation bound to it.
  auto *effect = new QGraphicsOpacityEffect(label_);
  label_->setGraphicsEffect(effect);
  auto *fade = new QPropertyAnimation(effect, "opacity", label_);
  fade->setDuration(550);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->setEasingCurve(QEasingCurve::OutCubic);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void AnimatedPromptPlaceholder::mousePressEvent(QMouseEvent *event) {
  // The label can be wider than its text, so the press must also lie within the measured text.
  // With 120 px of text starting at x = 0, a press at 100 counts as a tap, while one at 200 is
  // ignored and passes to the parent.
  if (label_->geometry().contains(event->pos()) && event->pos().x() <= label_->x() + label_->fontMetrics().horizontalAdvance(label_->text())) {
    if (onTap_) onTap_(current());
    event->accept();
    return;
  }
  event->ignore();
}

}  // namespace sarvel

/*
 * Shows an icon and a text whose opacity a timer moves towards 1 or 0. setShown() picks the target
 * and starts the timer; the widget becomes visible before a fade in and is hidden only once a fade
 * out has finished, so it can be seen throughout.
 */
#include "features/auth/presentation/widgets/fading_note.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>

#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"

namespace sarvel {
namespace auth_m = auth_metrics;

FadingNote::FadingNote(const QString &name, UiIcon icon, const QString &text, const QColor &color, QWidget *parent)
    : QWidget(parent) {
  setObjectName(name);
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(6);
  row->addWidget(makeIconLabel(icon, auth_m::kIconSmall, color, this));
  row->addWidget(makeText(text, currentTheme().bodySmall, color, this, name + QStringLiteral("Text"), 600), 1);
  effect_ = new QGraphicsOpacityEffect(this);
  effect_->setOpacity(0);
  setGraphicsEffect(effect_);
  hide();
}

void FadingNote::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) show();
  const qint64 start = platform::system::timeSource().monotonicMs();
  // Starting from the current opacity avoids a jump when a fade is reversed: turned off at 0.6,
  // the note is at 0.3 after 100 of the 200 ms.
  const double from = opacity_;
  timer_.startPeriodic(16, [this, start, from] {
    const double t = std::min(1.0, double(platform::system::timeSource().monotonicMs() - start) / auth_m::kNoteFadeMs);
    opacity_ = from + ((shown_ ? 1.0 : 0.0) - from) * t;
    effect_->setOpacity(opacity_);
    if (t >= 1.0) {
      timer_.stop();
      if (!shown_) hide();
    }
  });
}

}  // namespace sarvel

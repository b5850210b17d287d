/*
 * A themed push button that swaps its label for a progress ring while work is under way. The label
 * is kept apart from the displayed text, so loading can blank the text and later restore it,
 * including a label set meanwhile.
 */
#include "features/auth/presentation/widgets/auth_button.h"

#include "core/theme/app_theme.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/progress_ring.h"

namespace sarvel {
namespace auth_m = auth_metrics;

AuthButton::AuthButton(const QString &name, const QString &label, QWidget *parent)
    : QPushButton(label, parent), label_(label) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  const AppTheme &t = currentTheme();
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                               " padding: %4px 16px; font-size: 16px; font-weight: 700; }"
                               "QPushButton:disabled { background: %5; }")
                    .arg(cssColor(t.filledButtonBackground), cssColor(t.filledButtonForeground))
                    .arg(auth_m::kButtonRadius)
                    .arg(auth_m::kButtonPadV)
                    .arg(cssColor(withOpacity(t.filledButtonBackground, 0.6))));
  // Leaves room for the ring plus the padding above and below, so the button does not shrink when
  // the text is blanked.
  setMinimumHeight(auth_m::kButtonRing + 2 * auth_m::kButtonPadV);
  ring_ = new ProgressRing(auth_m::kButtonRing, auth_m::kButtonRingStroke, auth_m::kOnAccent, this);
  ring_->setObjectName(name + QStringLiteral("Progress"));
  ring_->hide();
}

void AuthButton::setLoading(bool loading) {
  loading_ = loading;
  setEnabled(!loading);
  setText(loading ? QString() : label_);
  ring_->setVisible(loading);
}

void AuthButton::resizeEvent(QResizeEvent *event) {
  QPushButton::resizeEvent(event);
  // The ring is in no layout, so it is centred again on each resize: a 20 px ring in a 300 px
  // button sits at x = 140.
  ring_->move((width() - ring_->width()) / 2, (height() - ring_->height()) / 2);
}

}  // namespace sarvel

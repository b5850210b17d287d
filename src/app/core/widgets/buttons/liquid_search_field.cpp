/*
 * Shows a search field that folds to a square with a magnifier and widens into a text input.
 * Hover, focus and the presence of text decide the state in isExpanded(); the handlers that change
 * one of them call refresh(), which animates the width towards the new target and places the
 * children. The text lives in both the line edit and a controller, and the constructor's
 * connections keep them equal. The onChanged callback hears of typing and of the clear button, not
 * of text set through the controller.
 */
#include "core/widgets/buttons/liquid_search_field.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <cmath>

#include "core/widgets/visuals/paint_helpers.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/layout/responsive.h"

namespace sarvel {
namespace widget_m = widget_metrics;

LiquidSearchField::LiquidSearchField(std::function<void(const QString &)> onChanged, const QString &hintText,
                                     TextEditingController *controller, QWidget *parent)
    : QWidget(parent), onChanged_(std::move(onChanged)), controller_(controller), width_(widget_m::kSearchHeight) {
  setObjectName(QStringLiteral("liquidSearchField"));
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::IBeamCursor);
  if (!controller_) {
    // The field's own controller is its child and is deleted with it.
    controller_ = new TextEditingController(QString(), this);
    ownsController_ = true;
  }
  const AppTheme &t = currentTheme();
  input_ = new QLineEdit(this);
  input_->setObjectName(QStringLiteral("liquidSearchInput"));
  input_->setFrame(false);
  input_->setPlaceholderText(hintText);
  input_->setFont(appFont(widget_m::kSearchText, 400));
  // Taken over before the connections exist, so a controller that already holds text opens the
  // field without reporting a change.
  input_->setText(controller_->text());
  QPalette pal = input_->palette();
  pal.setColor(QPalette::PlaceholderText, widget_colors::muted(t.scheme));
  pal.setColor(QPalette::Text, t.scheme.onSurface);
  input_->setPalette(pal);
  input_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; margin: 0; min-height: 0; color: %1; }")
                            .arg(cssColor(t.scheme.onSurface)));
  // Focus goes to the line edit, not to this widget, so eventFilter() has to watch it there.
  input_->installEventFilter(this);
  clear_ = new QToolButton(this);
  clear_->setObjectName(QStringLiteral("liquidSearchClear"));
  clear_->setAutoRaise(true);
  clear_->setCursor(Qt::PointingHandCursor);
  clear_->setIcon(QIcon(UiIcon(AppIcon::close).pixmap(14, widget_colors::muted(t.scheme), devicePixelRatioF())));
  clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  // textEdited comes from the user's editing and not from setText(), so the update in the opposite
  // direction below cannot loop back into onChanged_.
  connect(input_, &QLineEdit::textEdited, this, [this](const QString &text) {
    if (controller_) controller_->setText(text);
    if (onChanged_) onChanged_(text);
    refresh();
  });
  controllerConnection_ = connect(controller_, &TextEditingController::textChanged, this, [this](const QString &text) {
    // When the change began in the line edit the texts are already equal. Setting the text again
    // would move the cursor to the end in the middle of typing.
    if (input_->text() != text) input_->setText(text);
    refresh();
  });
  connect(clear_, &QToolButton::clicked, this, [this] {
    // QLineEdit::clear() emits no textEdited, so the controller and the callback are told by hand.
    input_->clear();
    if (controller_) controller_->clear();
    if (onChanged_) onChanged_(QString());
    refresh();
  });
  // The soft primary shadow of the expanded pill falls outside the widget.
  shadow_ = new QGraphicsDropShadowEffect(this);
  shadow_->setOffset(0, widget_m::kSearchShadowOffset);
  shadow_->setBlurRadius(widget_m::kSearchShadowBlur);
  setGraphicsEffect(shadow_);
  width_.jumpTo(isExpanded() ? expandedWidth() : widget_m::kSearchHeight);
  setFixedSize(int(width_.value()), widget_m::kSearchHeight);
  refresh();
}

TextEditingController *LiquidSearchField::controller() const { return controller_; }

LiquidSearchField::~LiquidSearchField() {
  // A caller's controller outlives the field: only stop listening to it.
  if (!ownsController_) disconnect(controllerConnection_);
}

// The bounds are exclusive: a window exactly kSearchSmallBelow wide already gets the medium width.
int LiquidSearchField::expandedWidthFor(double windowWidth) {
  if (windowWidth < widget_m::kSearchSmallBelow) return widget_m::kSearchWidthSmall;
  if (windowWidth < widget_m::kSearchMediumBelow) return widget_m::kSearchWidthMedium;
  return widget_m::kSearchWidthLarge;
}

void LiquidSearchField::setMaximumExpandedWidth(int width) {
  maxExpanded_ = width;
  refresh();
}

int LiquidSearchField::expandedWidth() const {
  const int w = expandedWidthFor(screenWidth(this));
  // The cap can narrow the field but not widen it: with a window width that gives 300, a cap of
  // 220 yields 220 and a cap of 400 still 300. Zero or less means no cap.
  return maxExpanded_ > 0 ? std::min(w, maxExpanded_) : w;
}

bool LiquidSearchField::isExpanded() const { return hovered_ || focused_ || !input_->text().isEmpty(); }

// Call after any change to the hover, the focus, the text or the cap.
void LiquidSearchField::refresh() {
  const int target = isExpanded() ? expandedWidth() : widget_m::kSearchHeight;
  // Comparing with the tween's target, not its present value, lets a running animation go on when
  // a key press or focus event leaves the state as it was.
  if (width_.target() != target) {
    QPointer<LiquidSearchField> self(this);
    width_.animateTo(target, widget_m::kSearchAnimationMs, QEasingCurve::OutCubic, [self](double v) {
      if (!self) return;
      self->setFixedSize(int(std::round(v)), widget_m::kSearchHeight);
      self->update();
    });
  }
  layoutChildren();
  update();
}

// Runs from refresh() and on each resize, so the children follow the width while it is animated.
void LiquidSearchField::layoutChildren() {
  // The right edge of the painted icon, which is centred in a square as wide as the field is high:
  // a height of 40 and an icon of 20 put it at 30. paintEvent() works out the left edge from the
  // same two constants.
  const int iconRight = (widget_m::kSearchHeight + widget_m::kSearchIcon) / 2;
  const bool hasText = !input_->text().isEmpty();
  const int clearSide = widget_m::kSearchHeight - 2 * int(tokens().space8);
  // Without text the clear button's place goes to the input, less a small right margin.
  const int inputWidth = width() - iconRight - int(tokens().space6) - (hasText ? clearSide + int(tokens().space8) : int(tokens().space12));
  const bool roomy = width() > widget_m::kSearchHeight + int(tokens().space16);
  // A focused input stays shown while the field widens: hiding it would pass
  // the focus on and fold the field again (Ctrl+F on a folded field).
  input_->setVisible(roomy || focused_);
  // In a folded field the computed width can fall below zero, so it is held at 0.
  input_->setGeometry(iconRight + int(tokens().space6), 0, std::max(0, inputWidth), widget_m::kSearchHeight);
  clear_->setVisible(roomy && hasText);
  clear_->setGeometry(width() - clearSide - int(tokens().space8), (widget_m::kSearchHeight - clearSide) / 2, clearSide,
                      clearSide);
}

void LiquidSearchField::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void LiquidSearchField::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The window's width is known only now.
  const int target = isExpanded() ? expandedWidth() : widget_m::kSearchHeight;
  // Jumps without animation, so the field does not visibly grow each time its page is shown.
  width_.jumpTo(target);
  setFixedSize(target, widget_m::kSearchHeight);
  layoutChildren();
}

bool LiquidSearchField::eventFilter(QObject *watched, QEvent *event) {
  // The focus is only noted here; the event still goes on to the line edit.
  if (watched == input_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    focused_ = event->type() == QEvent::FocusIn;
    refresh();
  }
  return QWidget::eventFilter(watched, event);
}

void LiquidSearchField::enterEvent(QEnterEvent *event) {
  QWidget::enterEvent(event);
  hovered_ = true;
  refresh();
}

void LiquidSearchField::leaveEvent(QEvent *event) {
  QWidget::leaveEvent(event);
  hovered_ = false;
  refresh();
}

void LiquidSearchField::focusInput(Qt::FocusReason reason) {
  // Expand first so the field is visible when it takes focus.
  focused_ = true;
  refresh();
  input_->setVisible(true);
  input_->setFocus(reason);
  // After a mouse click the text stays unselected.
  if (reason != Qt::MouseFocusReason) input_->selectAll();
}

void LiquidSearchField::mousePressEvent(QMouseEvent *event) {
  QWidget::mousePressEvent(event);
  // The magnifier is painted rather than a child widget, so a click on it arrives here.
  if (!input_->hasFocus()) focusInput(Qt::MouseFocusReason);
}

void LiquidSearchField::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const AppTheme &t = currentTheme();
  const QColor primary = t.scheme.primary;
  // How far the field is open, 0 to 1, from its actual width: folded at 40 with a full width of
  // 240, a width of 140 gives 0.5. The inner max avoids a division by zero when a cap leaves no
  // room to widen.
  const double progress = std::clamp((width() - double(widget_m::kSearchHeight)) /
                                         std::max(1.0, double(expandedWidth() - widget_m::kSearchHeight)),
                                     0.0, 1.0);
  const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  const double radius = std::min<double>(widget_m::kSearchRadius, pill.height() / 2);
  shape.addRoundedRect(pill, radius, radius);
  p.fillPath(shape, t.fieldFill.isValid() ? t.fieldFill : t.scheme.surface);
  const QColor restBorder = withOpacity(t.scheme.outline, 0.6);
  // The floor of 0.4 keeps the border visible from the first moment of opening, when progress is
  // still near 0.
  const QColor border = isExpanded() ? withOpacity(primary, widget_m::kSearchBorderOpacity * std::max(0.4, progress))
                                     : restBorder;
  p.setPen(QPen(border, 1));
  p.drawPath(shape);
  // The shadow fades in with the width and is fully transparent when folded.
  shadow_->setColor(withOpacity(primary, widget_m::kSearchShadowOpacity * progress));
  const int iconX = (widget_m::kSearchHeight - widget_m::kSearchIcon) / 2;
  p.drawPixmap(iconX, (height() - widget_m::kSearchIcon) / 2,
               UiIcon(WidgetIcon::search).pixmap(widget_m::kSearchIcon, primary, devicePixelRatioF()));
}

}  // namespace sarvel

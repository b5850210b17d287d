/*
 * Draws a pill button whose width follows one tween and whose colours follow another. Entering or
 * leaving with the pointer goes through setHovered(), which starts both; each step of the width
 * tween calls relayout(), which fixes the widget at sizeHint(), while each colour step just
 * repaints. paintEvent() blends the two results of look() by the colour tween and repeats the
 * padding formula of sizeHint(), so the two must change together. A button built without a
 * callback is disabled.
 */
#include "core/widgets/buttons/liquid_hover_expand_button.h"

#include <QPointer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/widgets/visuals/paint_helpers.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

QFont labelFont() { return appFont(widget_m::kPillLabel, 600); }
QFont pillSubtitleFont() { return appFont(widget_m::kPillLabel - 3, 400); }

}  // namespace

LiquidHoverExpandButton::LiquidHoverExpandButton(UiIcon icon, const QString &label, std::function<void()> onPressed,
                                                 QWidget *parent)
    : LiquidHoverExpandButton(icon, label, std::move(onPressed), Options{}, parent) {}

// The start value of expand_ reads options_, so options_ has to stay declared before expand_ in
// the class: members are initialised in declaration order, and the moved-from parameter must not
// be read instead.
LiquidHoverExpandButton::LiquidHoverExpandButton(UiIcon icon, const QString &label, std::function<void()> onPressed,
                                                 Options options, QWidget *parent)
    : QAbstractButton(parent),
      icon_(icon),
      onPressed_(std::move(onPressed)),
      options_(std::move(options)),
      expand_(options_.alwaysExpanded ? 1 : 0) {
  setObjectName(QStringLiteral("liquidHoverExpandButton"));
  setText(label);
  setAccessibleName(label);
  setToolTip(options_.tooltip.value_or(label));
  setCursor(onPressed_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setAttribute(Qt::WA_Hover);
  setEnabled(static_cast<bool>(onPressed_));
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A disabled button emits no click, but setEnabled() is public; the test keeps an empty
    // std::function from being called, which would throw.
    if (onPressed_) onPressed_();
  });
  // Comes last because the width is measured from text(), the options and the start value of
  // expand_.
  relayout();
}

QColor LiquidHoverExpandButton::accent() const {
  return options_.accentColor.value_or(currentTheme().scheme.primary);
}

// Gives one end of the hover blend, not the momentary colours. In the primary branch
// backgroundColor has no effect, and hovering changes just the fill. In the plain branch
// accentColor replaces the theme's primary in the hover fill, which then takes its own opacity
// constant.
LiquidHoverExpandButton::Look LiquidHoverExpandButton::look(bool hovered) const {
  const ColorScheme &s = currentTheme().scheme;
  const QColor a = accent();
  Look l;
  if (options_.isPrimary) {
    // A given accent colours the whole primary pill (the repair dialog's green "Popraw");
    // without one the accent is the primary colour.
    l.fill = hovered ? withOpacity(a, widget_m::kPillHoverFillPrimary) : a;
    l.foreground = s.onPrimary;
    l.border = a;
    l.shadow = withOpacity(a, widget_m::kPillShadowPrimary);
    l.shadowBlur = widget_m::kPillShadowPrimaryBlur;
  } else {
    const QColor rest =
        options_.backgroundColor.value_or(withOpacity(s.surfaceContainerHighest, widget_m::kPillRestFillPlain));
    const QColor hover = options_.accentColor ? withOpacity(*options_.accentColor, widget_m::kPillHoverFillAccent)
                                              : withOpacity(s.primary, widget_m::kPillHoverFillDefault);
    l.fill = hovered ? hover : rest;
    l.foreground = a;
    l.border = hovered ? withOpacity(a, widget_m::kPillBorderHover) : withOpacity(s.primary, widget_m::kPillBorderRest);
    // At rest the shadow is the accent at zero opacity rather than an unset colour, so both ends
    // of the blend share one hue.
    l.shadow = hovered ? withOpacity(a, widget_m::kPillShadowHover) : withOpacity(a, 0);
    l.shadowBlur = hovered ? widget_m::kPillShadowHoverBlur : 0;
  }
  return l;
}

// Label and subtitle start at the same x, so the wider of the two decides: a label of 60 px over a
// subtitle of 90 px gives 90. Both are measured with the fonts that paintEvent() uses.
int LiquidHoverExpandButton::labelWidth() const {
  const int label = QFontMetrics(labelFont()).horizontalAdvance(text());
  if (!options_.subtitle) return label;
  return std::max(label, QFontMetrics(pillSubtitleFont()).horizontalAdvance(*options_.subtitle));
}

void LiquidHoverExpandButton::setLabel(const QString &label) {
  if (label == text()) return;
  setText(label);
  setAccessibleName(label);
  // A tooltip given in the options stays; without one the tooltip follows the label.
  if (!options_.tooltip) setToolTip(label);
  relayout();
}

// The width for the current moment of the slide. At t = 0 it is the icon with the collapsed
// padding on both sides; at t = 1 it equals expandedSizeHint(). The gap and the text grow together
// with t, so a gap of 8 and a text of 100 add 54 px at t = 0.5.
QSize LiquidHoverExpandButton::sizeHint() const {
  const double t = expand_.value();
  const double pad = widget_m::kPillPadCollapsed + (widget_m::kPillPadExpanded - widget_m::kPillPadCollapsed) * t;
  const int w = int(std::round(2 * pad + widget_m::kPillIcon + t * (widget_m::kPillGap + labelWidth())));
  return {w, widget_m::kPillMinHeight};
}

QSize LiquidHoverExpandButton::expandedSizeHint() const {
  const int w = int(std::round(2 * widget_m::kPillPadExpanded + widget_m::kPillIcon + widget_m::kPillGap + labelWidth()));
  return {w, widget_m::kPillMinHeight};
}

// The fixed size makes a surrounding layout follow each step of the slide. Call it after anything
// that changes sizeHint().
void LiquidHoverExpandButton::relayout() {
  setFixedSize(sizeHint());
  update();
}

void LiquidHoverExpandButton::setHovered(bool hovered) {
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  // The tween callbacks hold a guarded pointer, so a step that arrives after the button is gone
  // does nothing.
  QPointer<LiquidHoverExpandButton> self(this);
  hover_.animateTo(hovered ? 1 : 0, widget_m::kPillAnimationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->update();
  });
  // With alwaysExpanded, expand_ stays at its start value of 1 and hovering changes colours alone.
  if (!options_.alwaysExpanded) {
    expand_.animateTo(hovered ? 1 : 0, widget_m::kPillAnimationMs, QEasingCurve::OutCubic, [self](double) {
      if (self) self->relayout();
    });
  }
}

void LiquidHoverExpandButton::enterEvent(QEnterEvent *event) {
  QAbstractButton::enterEvent(event);
  setHovered(true);
}

void LiquidHoverExpandButton::leaveEvent(QEvent *event) {
  QAbstractButton::leaveEvent(event);
  setHovered(false);
}

void LiquidHoverExpandButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const Look rest = look(false), over = look(true);
  const double h = hover_.value();
  const QColor fill = widget_colors::mix(rest.fill, over.fill, h);
  const QColor fg = widget_colors::mix(rest.foreground, over.foreground, h);
  const QColor border = widget_colors::mix(rest.border, over.border, h);
  const QColor shadow = widget_colors::mix(rest.shadow, over.shadow, h);
  const double blur = rest.shadowBlur + (over.shadowBlur - rest.shadowBlur) * h;
  // The shadow needs room: the pill is inset by a few pixels inside the widget.
  const QRectF pill = QRectF(rect()).adjusted(1, 2, -1, -3);
  QPainterPath shape;
  // The radius is capped at half the height, which gives round ends: a pill 36 px high gets at
  // most 18.
  const double radius = std::min<double>(widget_m::kPillRadius, pill.height() / 2);
  shape.addRoundedRect(pill, radius, radius);
  if (blur > 0) paintSoftShadow(p, shape, shadow, QPointF(0, 1), blur / 4);
  p.fillPath(shape, fill);
  p.setPen(QPen(border, 1));
  p.drawPath(shape);
  const double t = expand_.value();
  const double pad = widget_m::kPillPadCollapsed + (widget_m::kPillPadExpanded - widget_m::kPillPadCollapsed) * t;
  const QPixmap icon = icon_.pixmap(widget_m::kPillIcon, fg, devicePixelRatioF());
  const double iconY = pill.center().y() - widget_m::kPillIcon / 2.0;
  // The pill starts 1 px inside the widget, and the -1 takes that back: the icon sits at x = pad,
  // just as sizeHint() counts it.
  p.drawPixmap(QPointF(pill.left() + pad - 1, iconY), icon);
  if (t > 0.01) {
    const double x = pill.left() + pad - 1 + widget_m::kPillIcon + widget_m::kPillGap;
    // The box is what the current width leaves between the gap and the right padding. Since
    // pill.right() is width - 1, the sum comes to width - pad - x, which at t = 1 is the label
    // width. The text itself is laid out at its full width and clipped to this box, so it is
    // uncovered in place instead of being squeezed.
    const QRectF textBox(x, pill.top(), pill.right() - pad - x + 1, pill.height());
    p.save();
    p.setClipRect(textBox);
    QColor c = fg;
    // The text fades in with the slide: an opaque foreground at t = 0.5 is drawn at alpha 0.5, and
    // the subtitle below at 0.375. The clamp keeps the alpha in range should the tween step past
    // its ends.
    c.setAlphaF(c.alphaF() * float(std::clamp(t, 0.0, 1.0)));
    p.setPen(c);
    p.setFont(labelFont());
    if (options_.subtitle) {
      const double labelHeight = QFontMetricsF(labelFont()).height();
      const double subtitleHeight = QFontMetricsF(pillSubtitleFont()).height();
      // The two lines are centred as one block around the middle of the pill.
      const double top = pill.center().y() - (labelHeight + subtitleHeight) / 2;
      p.drawText(QRectF(x, top, labelWidth() + 2, labelHeight), Qt::AlignVCenter | Qt::AlignLeft, text());
      QColor sub = c;
      sub.setAlphaF(sub.alphaF() * 0.75f);
      p.setPen(sub);
      p.setFont(pillSubtitleFont());
      p.drawText(QRectF(x, top + labelHeight, labelWidth() + 2, subtitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                 *options_.subtitle);
    } else {
      p.drawText(QRectF(x, pill.top(), labelWidth() + 2, pill.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    p.restore();
  }
}

// The parish is looked at once, here: an empty id drops the callback, and the base constructor
// then disables the button. A later change of parish needs a new button. The options are filled by
// position, so they depend on the field order of Options; the fourth value makes the pill primary.
ParishGuardedAddButton::ParishGuardedAddButton(const QString &parishId, const QString &label,
                                               std::function<void()> onPressed, UiIcon icon, QWidget *parent)
    : LiquidHoverExpandButton(icon, label, parishId.isEmpty() ? std::function<void()>() : std::move(onPressed),
                              Options{label, std::nullopt, std::nullopt, true, false}, parent) {
  setObjectName(QStringLiteral("parishGuardedAddButton"));
}

}  // namespace sarvel

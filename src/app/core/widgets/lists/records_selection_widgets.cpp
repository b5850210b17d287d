/*
 * Draws the controls for ticking records and acting on them, together with the coloured status
 * label of a cell. State comes in through setters and goes out through callbacks: a click on a
 * tick box only reports the wish, and the picture changes once the owner calls the setter.
 * Movement runs through tweens whose current values paintEvent reads, so an animation step merely
 * asks for a repaint. A round button instead runs a coroutine and stays busy until it ends.
 * Callbacks that can fire late hold a QPointer, because the widget may be gone by then.
 */
#include "core/widgets/lists/records_selection_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

#include "core/widgets/visuals/paint_helpers.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

// Cuts the locale name at the first underscore and lowers it, so "pl_PL" is looked up as "pl".
UiLang interfaceLang() {
  return byLocalizationClass(l10n().localeName().section(QLatin1Char('_'), 0, 0).toLower());
}

}  // namespace

double RecordsSelectionCheckbox::bounceScale(double t) {
  // Up to 1.14 over 45 %, down to 0.96 over 30 %, back to 1 over the last 25 %.
  const QEasingCurve out(QEasingCurve::OutQuad), in(QEasingCurve::InQuad);
  // Both ends give exactly 1, so a box at rest has its full size whether the tween stands at 0 or
  // at 1.
  if (t <= 0 || t >= 1) return 1.0;
  if (t < 0.45) return 1.0 + (widget_m::kBounceUp - 1.0) * out.valueForProgress(t / 0.45);
  if (t < 0.75) return widget_m::kBounceUp + (widget_m::kBounceDown - widget_m::kBounceUp) * in.valueForProgress((t - 0.45) / 0.30);
  return widget_m::kBounceDown + (1.0 - widget_m::kBounceDown) * out.valueForProgress((t - 0.75) / 0.25);
}

// The tween of the look starts at its end value, so a box created ticked appears ticked at once
// and does not fade in.
RecordsSelectionCheckbox::RecordsSelectionCheckbox(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : QAbstractButton(parent), onChanged_(std::move(onChanged)), value_(value), lastSeen_(value),
      mark_(value ? Mark::check : Mark::none), look_(value ? 1 : 0) {
  setObjectName(QStringLiteral("recordsSelectionCheckbox"));
  setFixedSize(widget_m::kCheckTarget, widget_m::kCheckTarget);
  setCursor(Qt::PointingHandCursor);
  setToolTip(RecordsSelection::rowTooltip(value_));
  setAccessibleName(RecordsSelection::rowTooltip(value_));
  // Hands out the opposite of the current value but leaves value_ alone. Until the owner answers
  // with setValue, a second click reports the same wish again.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (onChanged_) onChanged_(!value_);
  });
}

// For derived boxes that set their own mark: no click handler, tooltip or accessible name is set
// up here, so the derived class must add them.
RecordsSelectionCheckbox::RecordsSelectionCheckbox(Mark mark, QWidget *parent)
    : QAbstractButton(parent), mark_(mark), look_(mark == Mark::none ? 0 : 1) {
  setFixedSize(widget_m::kCheckTarget, widget_m::kCheckTarget);
  setCursor(Qt::PointingHandCursor);
}

QSize RecordsSelectionCheckbox::sizeHint() const { return {widget_m::kCheckTarget, widget_m::kCheckTarget}; }

void RecordsSelectionCheckbox::setValue(bool value) {
  // Must be asked before lastSeen_ is overwritten below, or the old and the new value would be
  // equal.
  const bool bounce = RecordsSelection::shouldBounce(lastSeen_, value);
  value_ = value;
  lastSeen_ = value;
  setToolTip(RecordsSelection::rowTooltip(value_));
  setAccessibleName(RecordsSelection::rowTooltip(value_));
  setMark(value ? Mark::check : Mark::none);
  if (bounce) {
    QPointer<RecordsSelectionCheckbox> self(this);
    // The tween rests at 1, so it goes back to 0 first to have its whole way to run. It runs
    // linearly because bounceScale does the easing of each stretch itself.
    bounce_.jumpTo(0);
    bounce_.animateTo(1, widget_m::kCheckBounceMs, QEasingCurve::Linear, [self](double) {
      if (self) self->update();
    });
  }
}

// An unchanged mark returns early, so passing the same state again does not start the fade anew.
void RecordsSelectionCheckbox::setMark(Mark mark) {
  if (mark_ == mark) return;
  mark_ = mark;
  animateLook();
}

// The tween holds how far the box has moved from the empty to the filled look. Check and dash
// share the target 1; which of them is drawn depends on mark_ alone.
void RecordsSelectionCheckbox::animateLook() {
  QPointer<RecordsSelectionCheckbox> self(this);
  look_.animateTo(mark_ == Mark::none ? 0 : 1, widget_m::kCheckAnimationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->update();
  });
}

// Swallowing the event keeps the base class from showing a second tooltip at the platform's own
// delay.
bool RecordsSelectionCheckbox::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip) return true;  // shown by our own timer
  return QAbstractButton::event(event);
}

void RecordsSelectionCheckbox::enterEvent(QEnterEvent *event) {
  QAbstractButton::enterEvent(event);
  hovered_ = true;
  QPointer<RecordsSelectionCheckbox> tip(this);
  // The text is read when the timer fires, so a tooltip changed during the wait shows its new
  // words. The pointer is checked again then, since it may have moved off.
  tooltipTimer_.startSingleShot(widget_m::kTooltipDelayMs, [tip] {
    if (tip && tip->underMouse()) QToolTip::showText(tip->mapToGlobal(tip->rect().bottomLeft()), tip->toolTip(), tip);
  });
  QPointer<RecordsSelectionCheckbox> self(this);
  hover_.animateTo(1, widget_m::kCheckAnimationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->update();
  });
}

void RecordsSelectionCheckbox::leaveEvent(QEvent *event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  // Cancels a tooltip still waiting, so a quick pass over the box shows none.
  tooltipTimer_.stop();
  QPointer<RecordsSelectionCheckbox> self(this);
  hover_.animateTo(0, widget_m::kCheckAnimationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->update();
  });
}

void RecordsSelectionCheckbox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const ColorScheme &s = currentTheme().scheme;
  const double scale = boxScale();
  const double side = widget_m::kCheckBox * scale;
  const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
  const double t = look_.value(), h = hover_.value();
  // Colours are mixed in two steps: hover first tints the resting look, then the filled look
  // covers the result by t. Hover therefore shows less the nearer the box is to filled.
  const QColor restFill = widget_colors::mix(widget_colors::neutralFill(s), withOpacity(s.primary, widget_m::kCheckHoverFill), h);
  const QColor restBorder = widget_colors::mix(withOpacity(s.onSurface, widget_m::kCheckBorderOpacity), withOpacity(s.primary, widget_m::kCheckHoverBorder), h);
  const QColor fill = widget_colors::mix(restFill, s.primary, t);
  const QColor border = widget_colors::mix(restBorder, s.primary, t);
  const double bw = widget_m::kCheckBorder + (widget_m::kCheckBorderTicked - widget_m::kCheckBorder) * t;
  p.setPen(QPen(border, bw));
  p.setBrush(fill);
  // A pen is centred on its path, so the path moves in by half the border width to keep the whole
  // border inside the box, also while that width grows.
  p.drawRoundedRect(box.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2), widget_m::kCheckRadius, widget_m::kCheckRadius);
  // mark_ changes at once while the look still fades, so on unticking the mark disappears
  // immediately and only the fill and border fade out.
  if (mark_ != Mark::none && t > 0.05) {
    p.setOpacity(t);
    const double markSide = widget_m::kCheckMark * scale;
    const QRectF markBox(box.center() - QPointF(markSide / 2, markSide / 2), QSizeF(markSide, markSide));
    if (mark_ == Mark::check) {
      // A pixmap needs a whole number of pixels, so the side scaled by the bounce is rounded.
      p.drawPixmap(markBox.topLeft(), UiIcon(WidgetIcon::check).pixmap(int(std::round(markSide)), Qt::white, devicePixelRatioF()));
    } else {
      p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(markBox.left() + 2, box.center().y()), QPointF(markBox.right() - 2, box.center().y()));
    }
  }
}

// Its click carries no value: what a tap means for the rows is left to the owner, which then
// reports the outcome through setState.
RecordsSelectAllCheckbox::RecordsSelectAllCheckbox(std::function<void()> onTap, QWidget *parent)
    : RecordsSelectionCheckbox(Mark::none, parent) {
  setObjectName(QStringLiteral("recordsSelectAllCheckbox"));
  connect(this, &QAbstractButton::clicked, this, [onTap] {
    if (onTap) onTap();
  });
  // The mark is already none here, so this call only sets the first tooltip and accessible name.
  setState(RecordsSelection::HeaderState::None, QCoreApplication::translate("RecordsSelectionWidgets", "Zaznacz wszystkie"));
}

void RecordsSelectAllCheckbox::setState(RecordsSelection::HeaderState state, const QString &tooltip) {
  state_ = state;
  setToolTip(tooltip);
  setAccessibleName(tooltip);
  setMark(state == RecordsSelection::HeaderState::All       ? Mark::check
          : state == RecordsSelection::HeaderState::Partial ? Mark::dash
                                                            : Mark::none);
}

CircularBulkButton::CircularBulkButton(UiIcon icon, const QString &tooltip, std::function<QCoro::Task<>()> onPressed,
                                       QColor color, bool isDestructive, QWidget *parent)
    : QAbstractButton(parent), icon_(icon), onPressed_(std::move(onPressed)), color_(color), destructive_(isDestructive) {
  // Inside a constructor the virtual call resolves to this class's own sizeHint.
  setFixedSize(sizeHint());
  setCursor(Qt::PointingHandCursor);
  setToolTip(tooltip);
  // Clicks during a run are dropped and not queued.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!busy_) run();
  });
}

// The 4 extra pixels give 2 on each side for the shadow. The bar takes the same 4 off its spacing,
// so the two numbers must change together.
QSize CircularBulkButton::sizeHint() const { return {widget_m::kBulkButton + 4, widget_m::kBulkButton + 4}; }

// The button can be deleted while the action is suspended, so everything after co_await goes
// through self and never touches members directly. busy_ is set before the action starts, which is
// what shuts out a second click.
QCoro::Task<> CircularBulkButton::run() {
  QPointer<CircularBulkButton> self(this);
  busy_ = true;
  update();
  spinner_.startCycle(widget_m::kSpinnerTurnMs, [self](double phase) {
    if (!self) return;
    self->phase_ = phase;
    self->update();
  });
  // The exception is kept aside so that the button leaves its busy state first, on success and
  // failure alike, and is reported after that.
  std::exception_ptr failure;
  try {
    if (onPressed_) {
      auto action = onPressed_();
      co_await action;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (self) {
    self->busy_ = false;
    self->spinner_.stop();
    self->update();
  }
  // Not handled here: the application's handler of uncaught errors reports it.
  if (failure) ErrorHandlers::handlePlatformError(failure);
}

void CircularBulkButton::enterEvent(QEnterEvent *event) {
  QAbstractButton::enterEvent(event);
  hovered_ = true;
  QPointer<CircularBulkButton> self(this);
  hover_.animateTo(1, widget_m::kBulkAnimationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->update();
  });
}

void CircularBulkButton::leaveEvent(QEvent *event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  QPointer<CircularBulkButton> self(this);
  hover_.animateTo(0, widget_m::kBulkAnimationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->update();
  });
}

void CircularBulkButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const ColorScheme &s = currentTheme().scheme;
  const double h = hover_.value();
  // The circle sits one pixel above the middle, which leaves 1 pixel above it and 3 below for a
  // shadow that falls downwards.
  const QRectF circle((width() - widget_m::kBulkButton) / 2.0, (height() - widget_m::kBulkButton) / 2.0 - 1, widget_m::kBulkButton,
                      widget_m::kBulkButton);
  QPainterPath shape;
  shape.addEllipse(circle);
  if (h > 0.01) paintSoftShadow(p, shape, withOpacity(color_, 0.18 * h), QPointF(0, 1), 2);
  const QColor hoverFill = destructive_ ? withOpacity(widget_colors::errorContainer(s), widget_m::kBulkHoverDestructive)
                                        : withOpacity(s.primary, widget_m::kBulkHoverFill);
  p.fillPath(shape, widget_colors::mix(s.surface, hoverFill, h));
  p.setPen(QPen(withOpacity(color_, widget_m::kBulkBorderRest + (widget_m::kBulkBorderHover - widget_m::kBulkBorderRest) * h), 1));
  // Half a pixel inwards keeps the 1 pixel outline inside the filled circle.
  p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
  // The ring takes the icon's place while the action runs; phase_ is its turn, fed by the
  // spinner's callback in run.
  if (busy_) {
    const QRectF ring(circle.center() - QPointF(widget_m::kBulkSpinner / 2.0, widget_m::kBulkSpinner / 2.0),
                      QSizeF(widget_m::kBulkSpinner, widget_m::kBulkSpinner));
    paintSpinner(p, ring, color_, widget_m::kBulkSpinnerStroke, phase_);
  } else {
    p.drawPixmap(circle.center() - QPointF(widget_m::kBulkIcon / 2.0, widget_m::kBulkIcon / 2.0),
                 icon_.pixmap(widget_m::kBulkIcon, color_, devicePixelRatioF()));
  }
}

// The parameters come as print, delete, export, but the row shows print, export, delete. All three
// have the same type, so the compiler does not notice swapped arguments.
RecordsBulkActionsBar::RecordsBulkActionsBar(int selectedCount, Action onPrint, Action onDelete, Action onExport,
                                             QWidget *parent)
    : QWidget(parent), count_(selectedCount) {
  setObjectName(QStringLiteral("recordsBulkActionsBar"));
  const ColorScheme &s = currentTheme().scheme;
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(widget_m::kBulkGap - 4);  // the buttons keep 2 pixels of shadow room each side
  print_ = new CircularBulkButton(AppIcon::print, QString(), std::move(onPrint), widget_colors::muted(s), false, this);
  print_->setObjectName(QStringLiteral("bulkPrintButton"));
  export_ = new CircularBulkButton(WidgetIcon::download, QString(), std::move(onExport), widget_colors::muted(s), false, this);
  export_->setObjectName(QStringLiteral("bulkExportButton"));
  delete_ = new CircularBulkButton(WidgetIcon::deleteBin, QString(), std::move(onDelete), s.error, true, this);
  delete_->setObjectName(QStringLiteral("bulkDeleteButton"));
  row->addWidget(print_);
  row->addWidget(export_);
  row->addWidget(delete_);
  // Needs all three buttons to exist, so it comes last; they were created with empty tooltips.
  applyTooltips();
}

// The count only alters the tooltips; the buttons are neither hidden nor disabled here.
void RecordsBulkActionsBar::setSelectedCount(int count) {
  count_ = count;
  applyTooltips();
}

// The language is read on each call, so the texts follow the language in force when the count was
// last set.
void RecordsBulkActionsBar::applyTooltips() {
  const UiLang lang = interfaceLang();
  print_->setToolTip(RecordsSelection::bulkTooltip(RecordsSelection::BulkAction::Print, lang, count_));
  export_->setToolTip(RecordsSelection::bulkTooltip(RecordsSelection::BulkAction::Export, lang, count_));
  delete_->setToolTip(RecordsSelection::bulkTooltip(RecordsSelection::BulkAction::Delete, lang, count_));
}

// Success and warning use fixed colours, the others follow the current theme. Neutral leaves the
// switch and shares the last return with a value outside the enum.
StatusBadge::Colors StatusBadge::colorsFor(BadgeType type) {
  const ColorScheme &s = currentTheme().scheme;
  switch (type) {
    case BadgeType::success: return {withOpacity(widget_m::kStatusSuccess, widget_m::kStatusFill), widget_m::kStatusSuccessText};
    case BadgeType::warning: return {withOpacity(widget_m::kStatusWarning, widget_m::kStatusFill), widget_m::kStatusWarningText};
    case BadgeType::error: return {withOpacity(widget_colors::errorContainer(s), widget_m::kStatusContainerFill), s.error};
    case BadgeType::info: return {withOpacity(widget_colors::primaryContainer(s), widget_m::kStatusContainerFill), s.primary};
    case BadgeType::neutral: break;
  }
  return {withOpacity(s.surfaceContainerHighest, widget_m::kStatusNeutralFill), widget_colors::muted(s)};
}

StatusBadge::StatusBadge(const QString &label, BadgeType type, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("statusBadge"));
  // The colours are written into the style sheet once. setLabel later changes the text only, so
  // another type of badge needs a new widget.
  const Colors c = colorsFor(type);
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  label_ = new QLabel(label, this);
  label_->setObjectName(QStringLiteral("statusBadgeLabel"));
  label_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  QFont font = appFont(currentTheme().labelSmall.size, 700);
  font.setLetterSpacing(QFont::AbsoluteSpacing, widget_m::kStatusSpacing);
  label_->setFont(font);
  // The first arg call fills %1 to %3 together; each later one fills the lowest number left, so
  // their order must match radius, vertical padding, horizontal padding.
  label_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: %4px;"
                                       " padding: %5px %6px; }")
                            .arg(cssColor(c.text), cssColor(c.fill), cssColor(withOpacity(c.text, widget_m::kStatusBorder)))
                            .arg(widget_m::kStatusRadius)
                            .arg(int(tokens().space6))
                            .arg(int(tokens().space8)));
  row->addWidget(label_);
  // The stretch takes the spare width of a wide cell, so the label keeps its own width at the
  // left.
  row->addStretch(1);
}

void StatusBadge::setLabel(const QString &label) { label_->setText(label); }

QString StatusBadge::label() const { return label_->text(); }

}  // namespace sarvel

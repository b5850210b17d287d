/*
 * Shows centred messages for a list that is empty or still loading. EnteringColumn supplies the
 * scrollable, width-limited column and the fade and slide that start on each show; the two views
 * fill that column in their constructors and choose fonts and sizes in applyLayoutClass. That
 * choice follows the width of the window, not of the view, and is repeated on each resize. The
 * animations run only between show and hide, and their callbacks hold weak pointers to the widgets
 * they update.
 */
#include "core/widgets/lists/list_states.h"

#include <QPointer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/visuals/icon_badge.h"
#include "core/widgets/visuals/paint_helpers.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/layout/responsive.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

QLabel *centredLabel(const QString &text, const QString &objectName, const QColor &color, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(objectName);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

}  // namespace

// Nests a scroll area, a content widget and box_, which holds the column. The stretches above and
// below box_ centre it vertically, and when the content is taller than the view they shrink and
// the area scrolls.
EnteringColumn::EnteringColumn(int durationMs, int slide, int slideNarrow, QWidget *parent)
    : QWidget(parent), durationMs_(durationMs), slide_(slide), slideNarrow_(slideNarrow) {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  outer->addWidget(scroll);
  content_ = new QWidget(scroll);
  content_->setObjectName(QStringLiteral("enteringColumnContent"));
  auto *centre = new QVBoxLayout(content_);
  centre->setContentsMargins(int(tokens().space24), int(tokens().space24), int(tokens().space24),
                             int(tokens().space24));
  centre->addStretch(1);
  box_ = new QWidget(content_);
  column_ = new QVBoxLayout(box_);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setAlignment(Qt::AlignHCenter);
  centre->addWidget(box_, 0, Qt::AlignHCenter);
  centre->addStretch(1);
  scroll->setWidget(content_);
  opacity_ = new QGraphicsOpacityEffect(content_);
  // The effect sits on the content widget, so one opacity value fades everything in the column
  // together.
  content_->setGraphicsEffect(opacity_);
  applyProgress();
}

// Turns the progress from 0 to 1 into opacity and a shift of the margins. With a pad of 24 and a
// slide of 20, progress 0 gives margins of 44 above and 4 below, and progress 1 gives 24 and 24.
// Their sum stays the same, so the column moves up without changing the content height.
void EnteringColumn::applyProgress() {
  const double t = entrance_.value();
  opacity_->setOpacity(t);
  const int slide = isMobile(this) ? slideNarrow_ : slide_;
  const int offset = int(std::round((1 - t) * slide));
  auto *centre = static_cast<QVBoxLayout *>(content_->layout());
  const int pad = int(tokens().space24);
  // A slide larger than the pad would make the bottom margin negative, so it stops at 0.
  centre->setContentsMargins(pad, pad + offset, pad, std::max(0, pad - offset));
}

void EnteringColumn::setColumnMaxWidth(int width) {
  columnMaxWidth_ = width;
  fitColumn();
}

// Takes the smaller of the set maximum and the room between the side margins, less 2 pixels. With
// a width of 400 and margins of 24 that room is 350, so a maximum of 420 gives 350. A very narrow
// widget would give a negative number, hence the lower limit of 1.
void EnteringColumn::fitColumn() {
  const int available = width() - 2 * int(tokens().space24) - 2;
  box_->setFixedWidth(std::max(1, std::min(columnMaxWidth_, available)));
}

void EnteringColumn::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  fitColumn();
}

void EnteringColumn::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Under reduced motion the state is simply there, drawn once.
  if (motion::reduceMotion()) {
    entrance_.jumpTo(1);
    applyProgress();
    return;
  }
  QPointer<EnteringColumn> self(this);
  // Going back to the start and applying it at once keeps the finished state of an earlier show
  // from appearing before the first animation step.
  entrance_.jumpTo(0);
  applyProgress();
  // The callback may come after the widget is gone, so it checks the weak pointer before touching
  // it.
  entrance_.animateTo(1, durationMs_, QEasingCurve::OutCubic, [self](double) {
    if (self) self->applyProgress();
  });
}

void EnteringColumn::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // A hidden view needs no further steps, and the next show starts again from 0.
  entrance_.stop();
}

EmptyStateView::EmptyStateView(UiIcon icon, const QString &title, const QString &message,
                               std::optional<QString> actionLabel, std::function<void()> onAction,
                               QWidget *iconWidget, QWidget *parent)
    : EnteringColumn(widget_m::kEmptyEnterMs, widget_m::kEmptySlide, widget_m::kEmptySlideNarrow, parent) {
  setObjectName(QStringLiteral("emptyStateView"));
  const ColorScheme &s = currentTheme().scheme;
  badge_ = new IconBadge(icon, iconWidget, widget_m::kEmptyBadgeFill, this);
  column()->addWidget(badge_, 0, Qt::AlignHCenter);
  column()->addSpacing(int(tokens().space16));
  title_ = centredLabel(title, QStringLiteral("emptyStateTitle"), s.onSurface, this);
  column()->addWidget(title_);
  column()->addSpacing(int(tokens().space8));
  message_ = centredLabel(message, QStringLiteral("emptyStateMessage"), widget_colors::muted(s), this);
  column()->addWidget(message_);
  // The button needs both a caption and a handler. Without this test, a click with an empty
  // std::function would throw.
  if (actionLabel && onAction) {
    column()->addSpacing(int(tokens().space20));
    auto *button = new QPushButton(*actionLabel, this);
    button->setObjectName(QStringLiteral("emptyStateAction"));
    button->setIcon(QIcon(UiIcon(WidgetIcon::add).pixmap(18, s.onPrimary, devicePixelRatioF())));
    button->setCursor(Qt::PointingHandCursor);
    // The two colours fill %1 and %2 in one call; each later arg() then fills the lowest
    // placeholder left, so the order of these calls decides which number lands where.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                                         " padding: %4px %5px; font-size: %6px; font-weight: 600; }")
                              .arg(cssColor(s.primary), cssColor(s.onPrimary))
                              .arg(int(tokens().radiusMd))
                              .arg(int(tokens().space12))
                              .arg(int(tokens().space20))
                              .arg(int(tokens().fontBody)));
    connect(button, &QPushButton::clicked, this, [onAction] { onAction(); });
    column()->addWidget(button, 0, Qt::AlignHCenter);
  }
  // Comes last because it uses the badge and both labels, which must exist by then.
  applyLayoutClass();
}

// Setting the maximum width also refits the column, so the width follows at once when the window
// crosses the mobile limit.
void EmptyStateView::applyLayoutClass() {
  const bool narrow = isMobile(this);
  badge_->setIconSize(narrow ? widget_m::kEmptyIconNarrow : widget_m::kEmptyIcon);
  title_->setFont(appFont(narrow ? widget_m::kEmptyTitleNarrow : widget_m::kEmptyTitle, 700));
  message_->setFont(appFont(narrow ? widget_m::kEmptyMessageNarrow : widget_m::kEmptyMessage, 400));
  setColumnMaxWidth(narrow ? widget_m::kEmptyMessageWidthNarrow : widget_m::kEmptyMessageWidth);
}

void EmptyStateView::resizeEvent(QResizeEvent *event) {
  EnteringColumn::resizeEvent(event);
  applyLayoutClass();
}

SpinnerCircle::SpinnerCircle(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("loadingSpinner"));
  // Applies the members' default values, so the widget has a fixed size before a view sets its
  // own.
  setMetrics(diameter_, spinnerRadius_);
}

// The padding on each side leaves room for the soft shadow, which would be cut off at the widget's
// edge. With a diameter of 64 and a pad of 8 the widget is 80 square and the circle starts at 8.
void SpinnerCircle::setMetrics(int diameter, int spinnerRadius) {
  diameter_ = diameter;
  spinnerRadius_ = spinnerRadius;
  const int pad = int(tokens().space8);
  setFixedSize(diameter + 2 * pad, diameter + 2 * pad);
  update();
}

void SpinnerCircle::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  QPointer<SpinnerCircle> self(this);
  // Each tick only stores the phase and asks for a repaint; the drawing itself is left to
  // paintEvent.
  ticker_.startCycle(widget_m::kSpinnerTurnMs, [self](double phase) {
    if (!self) return;
    self->phase_ = phase;
    self->update();
  });
}

void SpinnerCircle::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  ticker_.stop();
}

void SpinnerCircle::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor primary = currentTheme().scheme.primary;
  const QRectF circle((width() - diameter_) / 2.0, (height() - diameter_) / 2.0, diameter_, diameter_);
  QPainterPath shape;
  shape.addEllipse(circle);
  paintSoftShadow(p, shape, withOpacity(primary, 0.10), QPointF(0, 2), 4);
  p.setPen(QPen(withOpacity(primary, 0.18), 1));
  p.setBrush(withOpacity(primary, 0.07));
  p.drawEllipse(circle);
  // The ring shares the circle's centre: a radius of 12 gives a 24 by 24 square around it.
  const QRectF ring(circle.center() - QPointF(spinnerRadius_, spinnerRadius_), QSizeF(2 * spinnerRadius_, 2 * spinnerRadius_));
  paintSpinner(p, ring, primary, 2.5, phase_);
}

ZizovoruzLoadingView::ZizovoruzLoadingView(std::optional<QString> title, std::optional<QString> message,
                                           QWidget *parent)
    : EnteringColumn(widget_m::kLoadingEnterMs, widget_m::kLoadingSlide, widget_m::kLoadingSlideNarrow, parent) {
  setObjectName(QStringLiteral("loadingView"));
  const ColorScheme &s = currentTheme().scheme;
  circle_ = new SpinnerCircle(this);
  column()->addWidget(circle_, 0, Qt::AlignHCenter);
  column()->addSpacing(int(tokens().space16));
  // The default is used only when no title was passed; an empty string that was passed stays
  // empty.
  title_ = centredLabel(title.value_or(defaultTitle()), QStringLiteral("loadingTitle"), s.onSurface, this);
  column()->addWidget(title_);
  column()->addSpacing(int(tokens().space8));
  message_ = centredLabel(message.value_or(defaultMessage()), QStringLiteral("loadingMessage"),
                          widget_colors::muted(s), this);
  column()->addWidget(message_);
  column()->addSpacing(int(tokens().space16));
  // The chip is rich text for the sake of its coloured dot, so the translated text is escaped; a
  // "<" or "&" in it would otherwise be read as markup.
  auto *chip = new QLabel(QStringLiteral("<span style='color:%1'>&#9679;</span>&nbsp;&nbsp;%2")
                              .arg(cssColor(s.primary), chipText().toHtmlEscaped()),
                          this);
  chip->setObjectName(QStringLiteral("loadingChip"));
  chip->setTextFormat(Qt::RichText);
  chip->setFont(appFont(tokens().fontSmall, 600));
  chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: %4px;"
                                     " padding: %5px %6px; }")
                          .arg(cssColor(widget_colors::muted(s)), cssColor(withOpacity(s.primary, 0.06)),
                               cssColor(withOpacity(s.primary, 0.15)))
                          .arg(int(tokens().radiusMd))
                          .arg(int(tokens().space4))
                          .arg(int(tokens().space12)));
  column()->addWidget(chip, 0, Qt::AlignHCenter);
  applyLayoutClass();
}

QString ZizovoruzLoadingView::defaultTitle() {
  // The Polish text is both the lookup key and the fallback when no translation is found. Changing
  // it here detaches existing translations.
  return QCoreApplication::translate("ListStates", "Wczytywanie...");
}

QString ZizovoruzLoadingView::defaultMessage() {
  return QCoreApplication::translate("ListStates", "Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...");
}

QString ZizovoruzLoadingView::chipText() {
  return QCoreApplication::translate("ListStates", "Synchronizacja z bazą");
}

void ZizovoruzLoadingView::applyLayoutClass() {
  const bool narrow = isMobile(this);
  // Changes the fixed size of the circle as well as its ring, so the column is laid out again
  // around it.
  circle_->setMetrics(narrow ? widget_m::kLoadingCircleNarrow : widget_m::kLoadingCircle,
                      narrow ? widget_m::kLoadingSpinnerRadiusNarrow : widget_m::kLoadingSpinnerRadius);
  title_->setFont(appFont(narrow ? widget_m::kLoadingTitleNarrow : widget_m::kLoadingTitle, 700));
  message_->setFont(appFont(narrow ? widget_m::kLoadingMessageNarrow : widget_m::kLoadingMessage, 400));
  setColumnMaxWidth(narrow ? widget_m::kLoadingMessageWidthNarrow : widget_m::kLoadingMessageWidth);
}

void ZizovoruzLoadingView::resizeEvent(QResizeEvent *event) {
  EnteringColumn::resizeEvent(event);
  applyLayoutClass();
}

}  // namespace sarvel

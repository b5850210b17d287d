/*
 * Builds the framed dialog and the yes-or-no card, and opens them inside a ModalRoute. An opener
 * fills a Style, opens the route first and only then gives it the dialog, because the route needs
 * its parent and size to centre what it holds. A button's answer goes through ModalRoute::pop()
 * into the shared outcome, on which the awaiting coroutine resumes. There the value is cast back
 * to its type, and an empty one becomes nullopt. AppDialog fits its size twice: on construction
 * against the screen, and on each show against the route around it.
 */
#include "core/widgets/dialogs/app_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/layout/responsive.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

// The first arg() call fills %1 to %3 together, and each later call fills the lowest number still
// open. The order of the calls must therefore follow the numbers %4 to %7 in the text.
QString buttonCss(const QColor &fill, const QColor &text, const QColor &border) {
  const SarvelTokens k = tokens();
  return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px;"
                        " padding: %5px %6px; font-size: %7px; font-weight: 600; }")
      .arg(cssColor(fill), cssColor(text), cssColor(border))
      .arg(int(k.radiusMd))
      .arg(int(k.space12))
      .arg(int(k.space16))
      .arg(int(k.fontBody));
}

}  // namespace

// Stacks the header, the content and the action row in one column. Theme colours and tokens are
// read here and written into style sheets and pixmaps, so an open dialog keeps the look it was
// built with. The widgets passed in params become part of the dialog's widget tree and are
// destroyed with it.
AppDialog::AppDialog(Params params, QWidget *parent) : QFrame(parent), params_(std::move(params)) {
  setObjectName(QStringLiteral("appDialog"));
  // Styled by a property, not the name, so that a dialog built on it may carry its own name.
  setProperty("appDialogFrame", true);
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  setStyleSheet(QStringLiteral("QFrame[appDialogFrame=\"true\"] { background: %1; border-radius: %2px; }")
                    .arg(cssColor(t.scheme.surface))
                    .arg(int(k.radiusLg)));
  auto *column = new QVBoxLayout(this);
  column->setSpacing(int(k.space16));

  auto *header = new QHBoxLayout();
  header->setSpacing(int(k.space12));
  header->addWidget(new SarvelCircleLogo(widget_m::kDialogLogo, std::nullopt, widget_m::kDialogLogoBorder, this), 0,
                    Qt::AlignVCenter);
  // With neither a leading widget nor an icon there is no box at all, and the titles stand right
  // beside the logo.
  if (params_.leading || !params_.icon.isNull()) {
    auto *box = new QLabel(this);
    box->setObjectName(QStringLiteral("appDialogIconBox"));
    box->setFixedSize(widget_m::kDialogIconBox, widget_m::kDialogIconBox);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
                           .arg(cssColor(withOpacity(t.scheme.primary, 0.10)))
                           .arg(int(k.radiusSm)));
    if (params_.leading) {
      auto *inner = new QHBoxLayout(box);
      inner->setContentsMargins(0, 0, 0, 0);
      // Adding the widget to the box's layout also makes it a child of the box, whatever parent it
      // came with.
      inner->addWidget(params_.leading, 0, Qt::AlignCenter);
    } else {
      box->setPixmap(params_.icon.pixmap(widget_m::kDialogIcon, t.scheme.primary, devicePixelRatioF()));
    }
    header->addWidget(box, 0, Qt::AlignVCenter);
  }
  auto *titles = new QVBoxLayout();
  titles->setSpacing(int(k.space2));
  auto *title = new QLabel(params_.title, this);
  title->setObjectName(QStringLiteral("appDialogTitle"));
  title->setWordWrap(true);
  title->setFont(appFont(t.titleMedium.size, 700));
  title->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(t.titleMedium.color)));
  titles->addWidget(title);
  // Only an unset subtitle is left out; one set to an empty string still adds its label and the
  // spacing above it.
  if (params_.subtitle) {
    auto *subtitle = new QLabel(*params_.subtitle, this);
    subtitle->setObjectName(QStringLiteral("appDialogSubtitle"));
    subtitle->setWordWrap(true);
    subtitle->setFont(appFont(t.bodySmall.size - 1, 400));
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(widget_colors::muted(t.scheme))));
    titles->addWidget(subtitle);
  }
  // The titles are the only stretching item of the header, so they take the spare width and push
  // the close button to the far edge.
  header->addLayout(titles, 1);
  auto *close = new QToolButton(this);
  close->setObjectName(QStringLiteral("appDialogClose"));
  close->setToolTip(closeTooltip());
  close->setAccessibleName(closeTooltip());
  close->setAutoRaise(true);
  close->setCursor(Qt::PointingHandCursor);
  close->setIcon(QIcon(UiIcon(AppIcon::close).pixmap(20, t.scheme.onSurface, devicePixelRatioF())));
  close->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: %1px; }")
                           .arg(int(k.space6)));
  // The route is looked up at the click, since a dialog under construction need not be inside one
  // yet. Outside a route the click does nothing. requestDismiss() is used rather than pop() so
  // that a dialog with a dismiss handler can still ask before it closes.
  connect(close, &QToolButton::clicked, this, [this] {
    if (auto *route = ModalRoute::of(this)) route->requestDismiss();
  });
  header->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(header);

  if (params_.content) {
    params_.content->setParent(this);
    // The expanding policy and the stretch of 1 give the content whatever height the header and
    // the action row leave.
    params_.content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(params_.content, 1);
  }
  // An unset list and an empty one are treated alike: no row is made, actionRow_ stays null and
  // hasActionRow() answers false.
  if (params_.actions && !params_.actions->empty()) {
    actionRow_ = new QWidget(this);
    actionRow_->setObjectName(QStringLiteral("appDialogActions"));
    auto *wrap = new WrapLayout(widget_m::kDialogActionGapH, widget_m::kDialogActionGapV, actionRow_);
    for (QWidget *action : *params_.actions) wrap->addWidget(action);
    column->addWidget(actionRow_);
  }
  // Must come after the column is made, because fitToScreen() writes its margins through layout().
  // This first fit gives the dialog usable limits before it is shown.
  fitToScreen(screenSize(this).toSize());
}

// Gives the width to use and the height limit, in whole pixels. The wanted width is first cut to a
// share of a narrow screen, then to the screen less a gap on both sides. With a gap of 20, for
// example, a screen 300 wide leaves at most 260, even if the share allows more.
QSize AppDialog::maxSizeFor(QSizeF screen, double width, std::optional<double> height) {
  double w = screen.width() < widget_m::kDialogNarrowBelow ? std::min(width, widget_m::kDialogNarrowWidth * screen.width()) : width;
  w = std::min(w, screen.width() - 2.0 * widget_m::kDialogSideGap);
  double hCap = std::min(widget_m::kDialogMaxHeight * screen.height(), screen.height() - 2.0 * widget_m::kDialogVerticalGap);
  // Without a wanted height the limit itself is returned, and fitToScreen() then uses it as a
  // maximum, not as a fixed height.
  const double h = height ? std::min(*height, hCap) : hCap;
  // Rounding down keeps the result within the limits, so 455.9 becomes 455. The floor of zero
  // covers a screen smaller than its two gaps, where the subtraction goes negative.
  return {int(std::floor(std::max(0.0, w))), int(std::floor(std::max(0.0, h)))};
}

// Takes the width of the screen, not of the dialog. A screen exactly at the threshold already gets
// the wide padding.
int AppDialog::paddingFor(double screenWidth) {
  return screenWidth < widget_m::kDialogPadNarrowBelow ? widget_m::kDialogPadNarrow : widget_m::kDialogPad;
}

QString AppDialog::closeTooltip() {
  return QCoreApplication::translate("AppDialog", "Zamknij");
}

// An empty size is ignored, so the padding and limits set before stay in force. Repeated calls are
// fine, as each one overwrites the margins and limits of the last.
void AppDialog::fitToScreen(const QSize &screen) {
  if (screen.isEmpty()) return;
  padding_ = paddingFor(screen.width());
  layout()->setContentsMargins(padding_, padding_, padding_, padding_);
  const QSize max = maxSizeFor(screen, params_.width, params_.height);
  // The width is fixed in both cases. The height is fixed only when params_ gives one; otherwise
  // the dialog follows its content up to the limit.
  setFixedWidth(max.width());
  if (params_.height) setFixedHeight(max.height());
  else setMaximumHeight(max.height());
}

// Fits again, now to the size of the route, which may be much smaller than the screen when the
// window is not maximised. ModalRoute::setDialog() shows the dialog before centring it, so on a
// visible route the centring already works with these limits.
void AppDialog::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  QWidget *host = ModalRoute::of(this);
  fitToScreen(host ? host->size() : screenSize(this).toSize());
}

// The builder runs after the route is open, so it can already use the route's size or keep the
// pointer for a later pop(). With no builder, or one that returns null, the route stays open with
// its barrier alone. The route deletes itself after closing, so a caller that keeps the pointer
// longer needs a QPointer.
ModalRoute *openPremiumDialog(QWidget *context, const std::function<QWidget *(ModalRoute *)> &builder,
                              const QString &name) {
  ModalRoute::Style style;
  // The value is read as alpha, red, green, blue: alpha 0x40 is 64 of 255, so black at about 25
  // percent.
  style.barrier = QColor::fromRgba(0x40000000);
  style.durationMs = widget_m::kPremiumDialogMs;
  style.blur = true;
  style.blurRadius = widget_m::kDialogBlur;
  style.startScale = widget_m::kDialogStartScale;
  style.name = name;
  auto *route = new ModalRoute(style);
  route->open(context);
  if (QWidget *dialog = builder ? builder(route) : nullptr) route->setDialog(dialog);
  return route;
}

// confirmText wins over confirmLabel, and either one counts as given even when it is an empty
// string. The default word depends on isDestructive, which is true unless the caller changes it.
QString ConfirmDialogOptions::confirm() const {
  if (confirmText) return *confirmText;
  if (confirmLabel) return *confirmLabel;
  return isDestructive ? QCoreApplication::translate("AppDialog", "Usuń")
                       : QCoreApplication::translate("AppDialog", "Potwierdź");
}

// Same precedence as confirm(), but the default word is the same for destructive and harmless
// questions.
QString ConfirmDialogOptions::cancel() const {
  if (cancelText) return *cancelText;
  if (cancelLabel) return *cancelLabel;
  return QCoreApplication::translate("AppDialog", "Anuluj");
}

// Lays out logo, title, body and the two answers. The route is used only by the click handlers, so
// the card can be built with a null route; its buttons then do nothing.
ConfirmDialogCard::ConfirmDialogCard(const QString &title, const ConfirmDialogOptions &options, ModalRoute *route,
                                     QWidget *parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("confirmDialog"));
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  setStyleSheet(QStringLiteral("QFrame#confirmDialog { background: %1; border-radius: %2px; }")
                    .arg(cssColor(t.scheme.surface))
                    .arg(int(k.radiusXl)));
  setMaximumWidth(widget_m::kConfirmMaxWidth);
  // Taking the smaller value keeps the minimum from exceeding the maximum: a maximum of 300 would
  // give a minimum of 300, not 320.
  setMinimumWidth(std::min(widget_m::kConfirmMaxWidth, 320));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space20));
  column->setSpacing(int(k.space12));

  auto *logo = new SarvelCircleLogo(widget_m::kConfirmLogo, std::nullopt, widget_m::kConfirmLogoBorder, this);
  // A destructive question has a badge even without an icon, and a harmless one only when an icon
  // is given. The given icon wins over the warning sign, but the badge keeps the error colour
  // while the question is destructive.
  if (options.isDestructive || !options.icon.isNull()) {
    const QColor badgeColor = options.isDestructive ? t.scheme.error : t.scheme.primary;
    const UiIcon glyph = !options.icon.isNull() ? options.icon
                         : options.isDestructive ? UiIcon(WidgetIcon::warning)
                                                 : UiIcon(WidgetIcon::info);
    // The badge is a child of the logo, not of the card, so it is placed in the logo's coordinates
    // and moves along when the layout moves the logo.
    auto *badge = new QLabel(logo);
    badge->setObjectName(QStringLiteral("confirmDialogBadge"));
    badge->setFixedSize(widget_m::kConfirmBadge, widget_m::kConfirmBadge);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 2px solid %2; border-radius: %3px; }")
                             .arg(cssColor(badgeColor), cssColor(t.scheme.surface))
                             .arg(widget_m::kConfirmBadge / 2));
    badge->setPixmap(glyph.pixmap(widget_m::kConfirmBadgeIcon, QColor(Qt::white), devicePixelRatioF()));
    // Puts the badge in the lower right corner, 1 pixel from the right and 3 from the bottom. For
    // a logo of 72 and a badge of 24 that is x = 47 and y = 45.
    badge->move(logo->width() - widget_m::kConfirmBadge - 1, logo->height() - widget_m::kConfirmBadge - 3);
    badge_ = badge;
  }
  column->addWidget(logo, 0, Qt::AlignHCenter);

  auto *titleLabel = new QLabel(title, this);
  titleLabel->setObjectName(QStringLiteral("confirmDialogTitle"));
  titleLabel->setAlignment(Qt::AlignCenter);
  titleLabel->setWordWrap(true);
  titleLabel->setFont(appFont(t.titleLarge.size - 3, 700));
  titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(t.titleLarge.color)));
  column->addWidget(titleLabel);
  auto *body = new QLabel(options.body(), this);
  body->setObjectName(QStringLiteral("confirmDialogBody"));
  body->setAlignment(Qt::AlignCenter);
  body->setWordWrap(true);
  body->setFont(appFont(t.bodySmall.size, 400));
  body->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(widget_colors::muted(t.scheme))));
  column->addWidget(body);
  column->addSpacing(int(k.space8));

  auto *row = new QHBoxLayout();
  row->setSpacing(int(k.space12));
  auto *cancel = new QPushButton(options.cancel(), this);
  cancel->setObjectName(QStringLiteral("confirmDialogCancel"));
  cancel->setCursor(Qt::PointingHandCursor);
  cancel->setStyleSheet(buttonCss(Qt::transparent, t.scheme.onSurface, withOpacity(t.scheme.outline, 0.9)));
  confirm_ = new QPushButton(options.confirm(), this);
  confirm_->setObjectName(QStringLiteral("confirmDialogConfirm"));
  confirm_->setCursor(Qt::PointingHandCursor);
  const QColor fill = options.isDestructive ? t.scheme.error : t.scheme.primary;
  const QColor ink = options.isDestructive ? t.scheme.onError : t.scheme.onPrimary;
  // The border gets the fill colour, so it can't be seen but still takes its pixel, which keeps
  // both buttons equal in height.
  confirm_->setStyleSheet(buttonCss(fill, ink, fill));
  confirm_->setProperty("fillColor", fill);
  row->addWidget(cancel, 1);
  row->addWidget(confirm_, 1);
  // Two long answers ("Wróć do formularza", "Odrzuć zmiany") do not share the card's width whole: they stand
  // one above the other, the confirmation on top, rather than being cut.
  const int room = widget_m::kConfirmMaxWidth - column->contentsMargins().left() - column->contentsMargins().right();
  // With a room of 352, hints of 180 and 170 and a spacing of 12 need 362, so the answers are
  // stacked. BottomToTop puts the confirmation on top because it was added to the row second.
  if (cancel->sizeHint().width() + row->spacing() + confirm_->sizeHint().width() > room)
    row->setDirection(QBoxLayout::BottomToTop);
  column->addLayout(row);
  QPointer<ModalRoute> r(route);
  // Cancelling closes with false, which is an answer; a dismissal closes with an empty value. Both
  // handlers must pass a plain bool, since showCustomConfirmDialog() casts to exactly that type.
  connect(cancel, &QPushButton::clicked, this, [r] {
    if (r) r->pop(false);
  });
  connect(confirm_, &QPushButton::clicked, this, [r] {
    if (r) r->pop(true);
  });
}

// Unlike openPremiumDialog(), it takes no blurred copy of the page and gives the route no name.
// The barrier is darker instead: alpha 0x59 is 89 of 255, about 35 percent.
ModalRoute *openConfirmDialog(QWidget *context, const QString &title, const ConfirmDialogOptions &options) {
  ModalRoute::Style style;
  style.barrier = QColor::fromRgba(0x59000000);
  style.durationMs = widget_m::kConfirmDialogMs;
  style.startScale = widget_m::kDialogStartScale;
  auto *route = new ModalRoute(style);
  route->open(context);
  route->setDialog(new ConfirmDialogCard(title, options, route));
  return route;
}

// The title and options are taken by value, so the coroutine holds its own copies. The context is
// used only before the wait and may be gone when the answer comes.
QCoro::Task<std::optional<bool>> showCustomConfirmDialog(QWidget *context, QString title, ConfirmDialogOptions options) {
  ModalRoute *route = openConfirmDialog(context, title, options);
  // The awaiter shares ownership of the outcome, so the result can still be read after the route
  // has deleted itself.
  RouteOutcomeAwaiter awaiter{route->outcome()};
  std::any value = co_await awaiter;
  if (const bool *v = std::any_cast<bool>(&value)) co_return std::optional<bool>(*v);
  co_return std::nullopt;
}

}  // namespace sarvel

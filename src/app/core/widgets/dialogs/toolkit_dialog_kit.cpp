/*
 * Supplies the parts from which toolkit dialogs are put together: an opener with a blurred
 * backdrop, a button maker, painted frames, and text and icon labels. The makers return plain Qt
 * widgets owned by the parent they are given, and leave layout and signal connections to the
 * caller. The frames paint themselves, while labels and buttons get their colours through style
 * sheets and ready-drawn pixmaps.
 */
#include "core/widgets/dialogs/toolkit_dialog_kit.h"

#include <QLabel>
#include <QPainter>

#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/theme/widget_metrics.h"

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

// Takes the barrier colour from the theme's shadow, and with dismissible false neither Escape nor
// a tap outside closes the route. The route is open before the builder runs, so the builder can
// use it at once.
ModalRoute *openToolkitDialog(QWidget *context, const std::function<QWidget *(ModalRoute *)> &builder,
                              bool dismissible, const QString &name) {
  ModalRoute::Style style;
  style.barrier = withOpacity(currentTheme().scheme.shadow, toolkit_m::kBarrierOpacity);
  style.durationMs = widget_metrics::kPremiumDialogMs;
  style.blur = true;
  style.blurRadius = widget_metrics::kDialogBlur;
  style.startScale = widget_metrics::kDialogStartScale;
  style.name = name;
  style.barrierDismissible = dismissible;
  auto *route = new ModalRoute(style);
  route->open(context);
  if (QWidget *dialog = builder ? builder(route) : nullptr) route->setDialog(dialog);
  return route;
}

// Each variant settles fg, the colour in which the icon is drawn afterwards. A given colour means
// the background for a filled button, text and border for an outlined one, and text alone for a
// text button.
QPushButton *toolkitButton(const QString &text, ButtonVariant variant, std::optional<UiIcon> icon,
                           std::optional<QColor> colour, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(QStringLiteral("QPushButton{padding:10px 14px;min-width:0;}"));
  const AppTheme &t = currentTheme();
  QColor fg;
  switch (variant) {
    case ButtonVariant::filled:
      fg = t.filledButtonForeground;
      if (colour) {
        fg = Qt::white;
        // Added to the existing sheet, because setStyleSheet() replaces the whole text and the
        // padding would be lost. name() gives #rrggbb, so any alpha of the colour is dropped.
        b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton{background:%1;color:white;}").arg(colour->name()));
      }
      break;
    case ButtonVariant::outlined:
      b->setProperty("variant", QStringLiteral("outlined"));
      fg = colour.value_or(t.outlinedButtonForeground);
      if (colour)
        b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton{color:%1;border-color:%1;}").arg(colour->name()));
      break;
    case ButtonVariant::text:
      b->setProperty("variant", QStringLiteral("text"));
      fg = colour.value_or(t.textButtonForeground);
      if (colour) b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton{color:%1;}").arg(colour->name()));
      break;
  }
  if (icon) {
    // The icon is a drawn image that the style sheet's text colour doesn't reach, so it is drawn
    // in fg to match the label.
    b->setIcon(icon->icon(toolkit_m::kButtonIcon, fg));
    b->setIconSize(QSize(toolkit_m::kButtonIcon, toolkit_m::kButtonIcon));
  }
  return b;
}

namespace {

class Card : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  // Doesn't call QFrame's painting, so a frame shape set on the card has no effect. The theme is
  // read on each paint, so a repaint picks up new colours.
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppTheme &t = currentTheme();
    p.setPen(QPen(withOpacity(t.scheme.outline, 0.6), 1));
    p.setBrush(t.dialogBackground);
    const double r = tokens().radiusXl;
    // A pen of width 1 is centred on its path. Moving a box 100 wide in to 0.5 and 99.5 keeps the
    // whole line inside the widget and on full pixels.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
  }
};

class TintedBox : public QFrame {
 public:
  TintedBox(const QColor &c, QWidget *parent) : QFrame(parent), colour_(c) {}

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withOpacity(colour_, 0.35), 1));
    // One colour serves twice, as a faint fill and as a border at 35 percent. It is fixed at
    // construction, unlike the card's theme colours.
    p.setBrush(withOpacity(colour_, toolkit_m::kNoticeTint));
    const double r = tokens().radiusMd;
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
  }

 private:
  QColor colour_;
};

}  // namespace

// Only the width is limited; the height is left to the layout the caller puts on the card.
QFrame *dialogCard(const QString &objectName, int maxWidth, QWidget *parent) {
  auto *card = new Card(parent);
  card->setObjectName(objectName);
  card->setMaximumWidth(maxWidth);
  return card;
}

QLabel *textLabel(const QString &text, double pixelSize, int weight, const QColor &colour, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setFont(appFont(pixelSize, weight));
  l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(cssColor(colour)));
  l->setWordWrap(true);
  return l;
}

QLabel *iconLabel(UiIcon icon, int size, const QColor &colour, QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setFixedSize(size, size);
  // Drawn for a pixel ratio of 2 whatever the screen, then scaled by the label to its fixed size.
  l->setPixmap(icon.pixmap(size, colour, 2.0));
  l->setScaledContents(true);
  l->setStyleSheet(QStringLiteral("background:transparent;"));
  return l;
}

// The radius is half the diameter, which turns the square label into a circle: 40 gives 20. The
// icon keeps its own size in the centre, since the contents aren't scaled here.
QLabel *tintedIconCircle(UiIcon icon, int diameter, int iconSize, const QColor &colour, QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setFixedSize(diameter, diameter);
  l->setAlignment(Qt::AlignCenter);
  l->setPixmap(icon.pixmap(iconSize, colour, l->devicePixelRatioF()));
  l->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                       .arg(cssColor(withOpacity(colour, toolkit_m::kStatusTint)))
                       .arg(diameter / 2));
  return l;
}

QFrame *tintedBox(const QString &objectName, const QColor &colour, QWidget *parent) {
  auto *box = new TintedBox(colour, parent);
  box->setObjectName(objectName);
  return box;
}

}  // namespace sarvel

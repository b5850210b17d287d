/*
 * Builds the labels, cards, buttons and notes of these screens as plain Qt widgets owned by the
 * parent passed in. Colours from the theme are written into each widget's style sheet or pixmap
 * when it is built, so a later theme change does not reach existing widgets. makeNote is put
 * together from makeIconLabel and makeText; the other builders stand alone.
 */
#include "features/auth/presentation/widgets/auth_ui.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <coroutine>

#include "features/auth/presentation/widgets/auth_metrics.h"

namespace sarvel {
namespace auth_m = auth_metrics;

QLabel *makeText(const QString &text, const TextStyle &style, const QColor &color, QWidget *parent,
                 const QString &name, int weight) {
  auto *l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  // The style arrives as a const reference, so the weight is changed on a copy. The default weight
  // of -1 keeps the style's own.
  TextStyle s = style;
  if (weight > 0) s.weight = weight;
  l->setFont(appFont(s));
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

QLabel *makeIconLabel(UiIcon icon, int size, const QColor &color, QWidget *parent) {
  auto *l = new QLabel(parent);
  // The ratio is read once, from the parent; a label without a parent gets a pixmap for a ratio of
  // 1.
  l->setPixmap(icon.pixmap(size, color, parent ? parent->devicePixelRatioF() : 1.0));
  l->setFixedSize(size, size);
  l->setStyleSheet(QStringLiteral("background: transparent;"));
  return l;
}

QFrame *makeCard(QWidget *parent, const QString &name, int padding) {
  const AppTheme &t = currentTheme();
  auto *card = new QFrame(parent);
  card->setObjectName(name);
  card->setAttribute(Qt::WA_StyledBackground);
  // The selector names the card itself. A bare QFrame rule would also give a border to the frames
  // and labels inside, as QLabel is a QFrame. The radius comes to 24 / 2 = 12.
  card->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                          .arg(name, cssColor(t.cardColor), cssColor(withOpacity(t.scheme.outline, 0.25)))
                          .arg(auth_m::kCardRadius / 2));
  auto *col = new QVBoxLayout(card);
  col->setContentsMargins(padding, padding, padding, padding);
  col->setSpacing(tokens().space12);
  return card;
}

// With a maximum of 420, a window of 1000 gives 420, one of 400 gives 352, and one of 300 gives
// the floor of 280 rather than 252. The floor is applied last, so it also wins over a smaller
// maximum.
int fittedCardWidth(int windowWidth, int maxWidth) {
  // Room for the page's margins and a scroll bar.
  return std::max(280, std::min(maxWidth, windowWidth - 48));
}

void addCentred(QBoxLayout *column, QWidget *card) {
  // Stretches, not an alignment: an aligned item gets its plain size hint,
  // which cuts off texts that wrap.
  auto *row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  // Equal stretches on both sides share the spare width, which keeps the card in the middle.
  row->addStretch(1);
  row->addWidget(card);
  row->addStretch(1);
  column->addLayout(row);
}

QFrame *makeDivider(QWidget *parent) {
  auto *d = new QFrame(parent);
  d->setFixedHeight(1);
  d->setStyleSheet(QStringLiteral("background: %1; border: none;")
                       .arg(cssColor(withOpacity(currentTheme().scheme.outline, 0.3))));
  return d;
}

QPushButton *makeButton(const QString &text, ButtonLook look, QWidget *parent, const QString &name,
                        UiIcon icon) {
  const AppTheme &t = currentTheme();
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setCursor(Qt::PointingHandCursor);
  // Each look sets ink, used for the text and again for the icon below.
  QColor ink;
  QString css;
  switch (look) {
    case ButtonLook::filled:
      ink = t.filledButtonForeground;
      // Each arg() call fills the lowest markers still open, so the calls must follow the order of
      // the numbers: %1 and %2 together, then %3, then %4. A disabled button keeps its ink on a
      // background at half opacity.
      css = QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                           " padding: 10px 18px; font-size: 14px; font-weight: 700; }"
                           "QPushButton:disabled { background: %4; }")
                .arg(cssColor(t.filledButtonBackground), cssColor(ink))
                .arg(auth_m::kButtonRadius)
                .arg(cssColor(withOpacity(t.filledButtonBackground, 0.5)));
      break;
    case ButtonLook::destructive:
      ink = auth_m::kOnAccent;
      css = QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                           " padding: 10px 18px; font-size: 14px; font-weight: 700; }")
                .arg(cssColor(t.scheme.error), cssColor(ink))
                .arg(auth_m::kButtonRadius);
      break;
    case ButtonLook::outlined:
      ink = t.outlinedButtonForeground;
      // %1 stands twice and one argument fills both, so text and border share the ink; %3 does the
      // same for the disabled state at 0.4 opacity.
      css = QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1;"
                           " border-radius: %2px; padding: 10px 18px; font-size: 14px; font-weight: 600; }"
                           "QPushButton:disabled { color: %3; border-color: %3; }")
                .arg(cssColor(ink))
                .arg(auth_m::kButtonRadius)
                .arg(cssColor(withOpacity(ink, 0.4)));
      break;
    case ButtonLook::text:
      ink = t.textButtonForeground;
      css = QStringLiteral("QPushButton { background: transparent; color: %1; border: none; padding: 6px 8px;"
                           " font-size: 14px; font-weight: 600; }"
                           "QPushButton:disabled { color: %2; }")
                .arg(cssColor(ink), cssColor(withOpacity(ink, 0.4)));
      break;
  }
  b->setStyleSheet(css);
  if (!icon.isNull()) {
    // The style sheet's colour applies only to the text, so the icon is drawn in ink to match. It
    // is requested at 24 and shown at 18.
    b->setIcon(icon.icon(24, ink));
    b->setIconSize(QSize(auth_m::kIconSmall, auth_m::kIconSmall));
  }
  return b;
}

QFrame *makeNote(UiIcon icon, const QString &text, const QColor &ink, const QColor &fill, QWidget *parent,
                 const QString &name) {
  auto *box = new QFrame(parent);
  box->setObjectName(name);
  box->setAttribute(Qt::WA_StyledBackground);
  // Restricted to the box by its name, for the same reason as in makeCard; the border is the ink
  // at 0.3 opacity.
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                         .arg(name, cssColor(fill), cssColor(withOpacity(ink, 0.3))));
  auto *row = new QHBoxLayout(box);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(10);
  // Top alignment keeps the icon beside the first line when the text wraps.
  row->addWidget(makeIconLabel(icon, auth_m::kIconSmall, ink, box), 0, Qt::AlignTop);
  auto *label = makeText(text, currentTheme().bodyMedium, ink, box, name + QStringLiteral("Text"));
  row->addWidget(label, 1);
  return box;
}

}  // namespace sarvel

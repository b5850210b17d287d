/*
 * Draws the start-up error screens with nothing but Qt widgets and painter calls, without theme
 * values or image files. The icon is painted from shapes on a fixed 48 by 48 grid, and the panel
 * centres it above a title and a message on white. The panel also keeps the title, message and
 * icon kind it was given, so that they can be read back without looking into the labels.
 */
#include "core/widgets/pages/startup_message_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace sarvel {

// The coordinates in paintEvent are absolute and are not scaled, so this fixed size, the size hint
// and the drawings must change together.
StartupIcon::StartupIcon(Kind kind, QColor color, QWidget *parent) : QWidget(parent), kind_(kind), color_(color) {
  setObjectName(QStringLiteral("startupIcon"));
  setFixedSize(48, 48);
}

// Painting starts with no pen and the icon's colour as brush, so shapes are plain fills; a case
// that needs strokes sets its own pen.
void StartupIcon::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(color_);
  switch (kind_) {
    case Kind::security: {  // a shield
      QPainterPath shield;
      shield.moveTo(24, 4);
      shield.lineTo(40, 10);
      shield.lineTo(40, 24);
      // The two curves mirror each other about x = 24 and meet at the tip (24, 44).
      shield.cubicTo(40, 34, 33, 41, 24, 44);
      shield.cubicTo(15, 41, 8, 34, 8, 24);
      shield.lineTo(8, 10);
      shield.closeSubpath();
      p.drawPath(shield);
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(18, 22, 12, 10), 2, 2);
      p.setPen(QPen(Qt::white, 2.5));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
      // ellipse. The arc ends at y = 21, and the pen's square caps carry it into the lock body,
      // which starts at 22.
      p.drawArc(QRectF(19.5, 15, 9, 12), 0, 180 * 16);
      break;
    }
    case Kind::warning: {  // a triangle with an exclamation mark
      QPainterPath tri;
      tri.moveTo(24, 5);
      tri.lineTo(45, 42);
      tri.lineTo(3, 42);
      tri.closeSubpath();
      p.drawPath(tri);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(22, 17, 4, 14));
      p.drawEllipse(QRectF(22, 34, 4, 4));
      break;
    }
    case Kind::cloudOff: {  // a cloud struck through
      // Both outer ellipses and the rectangle end at y = 36, which gives the cloud a flat base;
      // the rectangle fills the gap between them.
      p.drawEllipse(QRectF(6, 20, 16, 16));
      p.drawEllipse(QRectF(14, 11, 20, 20));
      p.drawEllipse(QRectF(26, 18, 16, 18));
      p.drawRect(QRectF(14, 27, 20, 9));
      // The wide white line goes first and the narrower coloured one on top. That leaves 1.25
      // pixels of white on each side, without which the stroke would merge into the cloud.
      p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9, 8), QPointF(40, 42));
      p.setPen(QPen(color_, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9, 8), QPointF(40, 42));
      break;
    }
    case Kind::errorOutline: {  // a ring with an exclamation mark
      // The pen is centred on the ellipse, so the ring reaches from 4 to 44 and stays inside the
      // widget.
      p.setPen(QPen(color_, 4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(6, 6, 36, 36));
      // The pen is switched off again, or the mark would be drawn with a 4 pixel outline.
      p.setPen(Qt::NoPen);
      p.setBrush(color_);
      p.drawRect(QRectF(22, 14, 4, 13));
      p.drawEllipse(QRectF(22, 30, 4, 4));
      break;
    }
  }
}

StartupMessagePanel::StartupMessagePanel(StartupIcon::Kind icon, QColor iconColor, const QString &title,
                                         const QString &message, QWidget *parent)
    : QWidget(parent), title_(title), message_(message), icon_(icon) {
  setObjectName(QStringLiteral("startupMessagePanel"));
  // A child widget does not fill its own background unless asked to. White and a dark text colour
  // are set together, so the text stays readable under a dark system palette.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, QColor(0x21, 0x21, 0x21));
  setPalette(pal);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(0);
  // This stretch and the equal one at the end centre the group vertically.
  column->addStretch();
  // The icon and the labels are made without a parent; adding them to this panel's layout makes
  // the panel their owner.
  column->addWidget(new StartupIcon(icon, iconColor), 0, Qt::AlignHCenter);
  column->addSpacing(16);
  auto *titleLabel = new QLabel(title);
  titleLabel->setObjectName(QStringLiteral("startupTitle"));
  QFont f = titleLabel->font();
  f.setPointSize(20);
  f.setBold(true);
  titleLabel->setFont(f);
  titleLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(titleLabel);
  column->addSpacing(8);
  auto *messageLabel = new QLabel(message);
  messageLabel->setObjectName(QStringLiteral("startupMessage"));
  messageLabel->setAlignment(Qt::AlignCenter);
  messageLabel->setWordWrap(true);
  column->addWidget(messageLabel);
  column->addStretch();
}

}  // namespace sarvel

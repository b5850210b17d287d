/*
 * Builds the Qt cards, labels and pills of the console and formats the numbers and error texts put
 * in them. label() makes the styled text that kpiCard() and nameLabel() start from, and kpiCard()
 * hands its finished body to glassCard() for the frame. The builders return widgets with no
 * parent, so the caller has to place them in a layout or delete them.
 */
#include "features/superadmin/presentation/widgets/console_widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/state/async_value.h"

namespace sarvel::console {

void clearLayout(QVBoxLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    // deleteLater() waits for the event loop, so a widget in the layout may itself have set off
    // the clearing, say by a click. Spacers have no widget and lose just their item.
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
}

QFrame *glassCard(QWidget *child, int padding) {
  auto *card = new QFrame;
  card->setObjectName(QStringLiteral("console_card"));
  // The selector needs the object name set above; it keeps the border off frames nested in the
  // child.
  card->setStyleSheet(QStringLiteral("QFrame#console_card { background: rgba(255,255,255,0.92); border: 1px solid #E2E8F0; border-radius: 14px; }"));
  auto *layout = new QVBoxLayout(card);
  layout->setContentsMargins(padding, padding, padding, padding);
  if (child) layout->addWidget(child);
  return card;
}

QLabel *label(const QString &text, int pointSize, bool bold, const QColor &color) {
  auto *l = new QLabel(text);
  QFont f = l->font();
  f.setPointSize(pointSize);
  f.setBold(bold);
  l->setFont(f);
  l->setWordWrap(true);
  // Text with markup characters, such as "<b>", shows as typed instead of being read as rich text.
  l->setTextFormat(Qt::PlainText);
  if (color.isValid()) l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
  return l;
}

QFrame *kpiCard(UiIcon icon, const QColor &color, const QString &subtitle, const QString &labelText, const QString &value,
                const QString &objectName) {
  auto *body = new QWidget;
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  auto *top = new QHBoxLayout;
  top->addWidget(label(labelText, 10, false, QColor(0x33, 0x41, 0x55)), 1);
  auto *iconLabel = new QLabel;
  iconLabel->setPixmap(icon.pixmap(18, color));
  iconLabel->setFixedSize(32, 32);
  iconLabel->setAlignment(Qt::AlignCenter);
  QColor tint = color;
  tint.setAlphaF(0.12);
  iconLabel->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,%4); border-radius: 16px;")
                               .arg(tint.red()).arg(tint.green()).arg(tint.blue()).arg(tint.alphaF()));
  top->addWidget(iconLabel);
  column->addLayout(top);
  QLabel *valueLabel = label(value, 20, true, QColor(0x0F, 0x17, 0x2A));
  // An objectName of "users" gives "users_value" here and "users_subtitle" below; an empty one
  // leaves both texts unnamed.
  valueLabel->setObjectName(objectName.isEmpty() ? QString() : objectName + QStringLiteral("_value"));
  column->addWidget(valueLabel);
  QLabel *sub = label(subtitle, 9, false, kMuted);
  sub->setObjectName(objectName.isEmpty() ? QString() : objectName + QStringLiteral("_subtitle"));
  column->addWidget(sub);
  QFrame *card = glassCard(body, 18);
  if (!objectName.isEmpty()) card->setObjectName(QStringLiteral("console_card"));
  // The card keeps the name its style sheet selects by, so the caller's objectName is carried in
  // this property.
  card->setProperty("kpi", objectName);
  return card;
}

// With the default cap of 360, a text 200 pixels wide gets a minimum of 204 and stays whole; one
// 500 wide gets 360 and can wrap.
QLabel *nameLabel(const QString &text, int pointSize, int cap) {
  QLabel *l = label(text, pointSize, true);
  // A wrapped label beside a stretch gets a narrow share: keep short names whole.
  l->setMinimumWidth(std::min(l->fontMetrics().horizontalAdvance(text) + 4, cap));
  return l;
}

QLabel *pill(const QString &text, const QColor &color, const QString &objectName) {
  auto *p = new QLabel(text);
  // Its own height, centred in a taller row.
  p->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  if (!objectName.isEmpty()) p->setObjectName(objectName);
  QColor tint = color;
  tint.setAlphaF(0.14);
  p->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2,%3,%4,%5); border-radius: 9px; padding: 2px 8px; }")
                       .arg(color.darker(130).name())
                       .arg(tint.red()).arg(tint.green()).arg(tint.blue()).arg(tint.alphaF()));
  return p;
}

QString polishNumber(qint64 n) { return QLocale(QLocale::Polish, QLocale::Poland).toString(n); }

QString polishAmount(double amount) {
  // The no-break space keeps the currency on the amount's line.
  return QLocale(QLocale::Polish, QLocale::Poland).toString(amount, 'f', 2) + QStringLiteral("\u00A0PLN");
}

QString errorText(const std::exception_ptr &error) { return platform::state::describeException(error); }

}  // namespace sarvel::console

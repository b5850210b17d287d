/*
 * Builds and restyles the plain Qt widgets that the marketing screens share, keeping their look in
 * style sheets rather than in subclasses. The factories give the new widget to the parent passed
 * in, or leave it to the caller when there is none. clearLayout() does the reverse, emptying a
 * layout so that its contents can be made again, and notice() turns a kind number into a toast.
 */
#include "features/marketing/presentation/widgets/marketing_ui.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"

namespace sarvel::marketing_ui {

QString lang() { return byLanguageCode(languageCodeOf(QLocale())).code(); }

QColor primary() { return QColor(0x1A, 0x36, 0x5D); }
QColor green() { return QColor(0x27, 0x67, 0x49); }
QColor teal() { return QColor(0x23, 0x7A, 0x7A); }
QColor violet() { return QColor(0x6B, 0x46, 0xC1); }
QColor muted() { return QColor(0x5A, 0x67, 0x78); }
QColor danger() { return QColor(0xB0, 0x2A, 0x37); }

// Replaces the button's whole sheet, so an existing chip can be switched between the two looks.
// The accent counts only when selected; one arg() call fills both %1 marks.
void styleChip(QPushButton *b, bool selected, QColor accent) {
  b->setStyleSheet(selected ? QStringLiteral("QPushButton{background:%1;color:white;border:1px solid %1;border-radius:14px;"
                                             "padding:5px 12px;font-weight:700;}")
                                  .arg(accent.name())
                            : QStringLiteral("QPushButton{background:#F1F4F8;color:#2D3748;border:1px solid #D9E0E8;"
                                             "border-radius:14px;padding:5px 12px;}QPushButton:hover{background:#E6ECF3;}"));
}

QPushButton *chip(const QString &label, bool selected, QWidget *parent, QColor accent) {
  auto *b = new QPushButton(label, parent);
  b->setCursor(Qt::PointingHandCursor);
  styleChip(b, selected, accent);
  return b;
}

QLabel *text(const QString &value, double pointSize, int weight, QColor colour, QWidget *parent) {
  auto *l = new QLabel(value, parent);
  QFont f = l->font();
  f.setPointSizeF(pointSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(colour.name()));
  // Stops QLabel from detecting rich text, so markup in the value is shown as typed.
  l->setTextFormat(Qt::PlainText);
  return l;
}

QWidget *card(QWidget *parent, const QString &background) {
  auto *w = new QWidget(parent);
  w->setAttribute(Qt::WA_StyledBackground, true);
  w->setObjectName(QStringLiteral("marketingCard"));
  w->setStyleSheet(QStringLiteral("#marketingCard{background:%1;border:1px solid #E2E8F0;border-radius:14px;}").arg(background));
  return w;
}

void clearLayout(QLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Deletion waits for the event loop; hiding now keeps the old widget from showing beside its
      // replacements until then.
      w->hide();
      w->deleteLater();
    }
    // A nested layout is its own item: deleted once, after its contents.
    if (QLayout *l = item->layout()) clearLayout(l);
    delete item;
  }
}

void notice(QWidget *context, const QString &message, int kind) {
  // A kind that is neither success nor failure, 0 included, gives the neutral type.
  const SarvelToastType type = kind == success   ? SarvelToastType::success
                               : kind == failure ? SarvelToastType::error
                                                 : SarvelToastType::info;
  SarvelToast::show(context, message, type, std::nullopt, {}, SarvelToast::kLongMs);
}

}  // namespace sarvel::marketing_ui

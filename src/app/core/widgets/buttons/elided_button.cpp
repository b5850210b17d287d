/*
 * Draws button texts that are cut to the current width while text() stays whole. The size hint
 * still comes from the whole text, so a roomy layout shows all of it; the smaller minimum hint is
 * what lets a layout squeeze the button. Each paint works out the cut afresh from the current
 * width.
 */
#include "core/widgets/buttons/elided_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace sarvel {

namespace {

int widestLine(const QString &text, const QFontMetrics &fm) {
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// Each line of the text cut to what is left of the width once the button's
// own frame and padding (what its size hint asks beyond the text) are taken.
QString elideLines(const QString &text, const QFontMetrics &fm, int fullHint, int width, const QString &ending = {}) {
  // With a hint of 100 and a widest line of 80, the frame takes 20; at a width of 70 that leaves
  // 50 for each line.
  const int room = width - (fullHint - widestLine(text, fm));
  if (room >= widestLine(text, fm)) return text;
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString &line : lines) {
    if (!ending.isEmpty() && line.endsWith(ending)) {
      line.chop(ending.size());
      // The ending's width is set aside before the cut, so both fit the room together; max keeps a
      // very narrow button from asking for a negative width.
      line = fm.elidedText(line, Qt::ElideRight, std::max(0, room - fm.horizontalAdvance(ending))) + ending;
    } else {
      line = fm.elidedText(line, Qt::ElideRight, std::max(0, room));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// Enough for a few letters and the ellipsis; the frame comes on top.
QSize smallest(const QSize &hint, const QString &text, const QFontMetrics &fm) {
  const int frame = hint.width() - widestLine(text, fm);
  // A short text needs less than six average letters, so the minimum never exceeds the hint.
  return {std::min(hint.width(), frame + fm.averageCharWidth() * 6), hint.height()};
}

}  // namespace

ElidedToolButton::ElidedToolButton(QWidget *parent) : QToolButton(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ElidedToolButton::minimumSizeHint() const { return smallest(sizeHint(), text(), fontMetrics()); }

QString ElidedToolButton::shownText() const { return elideLines(text(), fontMetrics(), sizeHint().width(), width()); }

void ElidedToolButton::paintEvent(QPaintEvent *) {
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  // Only the style option gets the cut text; calling setText here would lose the full text and
  // change the size hint.
  opt.text = shownText();
  p.drawComplexControl(QStyle::CC_ToolButton, opt);
}

ElidedPushButton::ElidedPushButton(QWidget *parent) : QPushButton(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ElidedPushButton::minimumSizeHint() const { return smallest(sizeHint(), text(), fontMetrics()); }

QString ElidedPushButton::shownText() const {
  // The kept ending applies to each line that ends with it, not just the last.
  return elideLines(text(), fontMetrics(), sizeHint().width(), width(), ending_);
}

void ElidedPushButton::paintEvent(QPaintEvent *) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  opt.text = shownText();
  p.drawControl(QStyle::CE_PushButton, opt);
}

}  // namespace sarvel

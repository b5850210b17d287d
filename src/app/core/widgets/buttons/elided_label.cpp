/*
 * Wraps, cuts and paints the label's text itself instead of leaving that to QLabel. One
 * line-breaking routine serves the painting, the height and the question whether anything was cut,
 * so these agree for the same width. The full text is also handed to QLabel, so text() gives it
 * uncut.
 */
#include "core/widgets/buttons/elided_label.h"

#include <QPainter>
#include <QTextLayout>

namespace sarvel {

// At least one line is kept, since the cut is made at line maxLines_ - 1.
ElidedLabel::ElidedLabel(const QString &text, int maxLines, QWidget *parent)
    : QLabel(parent), full_(text), maxLines_(std::max(1, maxLines)) {
  QLabel::setText(text);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text) {
  full_ = text;
  QLabel::setText(text);
  updateGeometry();
  update();
}

void ElidedLabel::setTextColour(const QColor &colour) {
  colour_ = colour;
  update();
}

QColor ElidedLabel::textColour() const { return colour_.value_or(palette().color(foregroundRole())); }

QStringList ElidedLabel::linesFor(int width, bool *elided) const {
  QStringList out;
  if (elided) *elided = false;
  // Without a width nothing can be wrapped, so the whole text comes back as one line.
  if (width <= 0) return {full_};
  const QFontMetrics fm(font());
  QString text = full_;
  // QTextLayout breaks at the line separator and not at "\n"; one character replaces one, so
  // positions in the text stay the same.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  while (true) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    // The last line allowed takes all the remaining text, not just its own share, so that
    // elidedText can see there is more. With maxLines_ 2, the first line is added below and the
    // second is cut here.
    if (out.size() == maxLines_ - 1) {
      const QString rest = text.mid(line.textStart());
      const QString cut = fm.elidedText(QString(rest).replace(QChar::LineSeparator, QLatin1Char(' ')), Qt::ElideRight, width);
      if (elided) *elided = cut != rest;
      out << cut;
      break;
    }
    // Trimming drops the space or separator at which the line was broken.
    out << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return out;
}

QStringList ElidedLabel::visibleLines() const { return linesFor(contentsRect().width()); }

bool ElidedLabel::isElided() const {
  bool elided = false;
  linesFor(contentsRect().width(), &elided);
  return elided;
}

int ElidedLabel::heightForWidth(int width) const {
  const int m = contentsMargins().top() + contentsMargins().bottom();
  // The margins come off the width before wrapping, and the top and bottom ones are added to the
  // height.
  const int lines = std::max<int>(1, static_cast<int>(linesFor(width - contentsMargins().left() - contentsMargins().right()).size()));
  return QFontMetrics(font()).lineSpacing() * lines + m;
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetrics fm(font());
  // Long text asks for 400 pixels at most and grows in height instead.
  const int w = std::min(fm.horizontalAdvance(full_) + 2, 400);
  return {w, heightForWidth(w)};
}

QSize ElidedLabel::minimumSizeHint() const {
  const QFontMetrics fm(font());
  return {fm.averageCharWidth() * 4, fm.lineSpacing()};
}

void ElidedLabel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(textColour());
  const QRect r = contentsRect();
  const QFontMetrics fm(font());
  int y = r.top();
  // Only horizontal centring is honoured; any other alignment is drawn from the left.
  const bool centred = alignment() & Qt::AlignHCenter;
  for (const QString &line : linesFor(r.width())) {
    p.drawText(QRect(r.left(), y, r.width(), fm.lineSpacing()),
               (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, line);
    y += fm.lineSpacing();
  }
}

}  // namespace sarvel

/*
 * Arranges items in wrapped lines by one routine, arrange, which either measures or places. Qt
 * asks heightForWidth for the height at a width and later passes the final rectangle to
 * setGeometry; both run the same line breaking, so the reserved height matches the placement.
 * Items added belong to the layout until takeAt hands them out.
 */
#include "core/widgets/layout/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace sarvel {

FlowLayout::FlowLayout(QWidget *parent, int hSpacing, int vSpacing, Qt::Alignment lineAlignment)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing), lineAlignment_(lineAlignment) {
  setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items, not the widgets they wrap. The loop ends when takeAt returns null.
FlowLayout::~FlowLayout() {
  while (QLayoutItem *item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem *item) {
  items_.append(item);
  invalidate();
}

QLayoutItem *FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  QLayoutItem *item = items_.takeAt(index);
  invalidate();
  return item;
}

QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem *item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  // arrange reads only the position and width of the rectangle, so the zero height does no harm.
  return arrange(QRect(0, 0, width, 0).marginsRemoved(m), true) + m.top() + m.bottom();
}

void FlowLayout::setGeometry(const QRect &rect) {
  QLayout::setGeometry(rect);
  arrange(rect.marginsRemoved(contentsMargins()), false);
}

int FlowLayout::arrange(const QRect &rect, bool measureOnly) const {
  struct Placed {
    QLayoutItem *item;
    QSize size;
  };
  // Lines first, then each line placed in the width.
  QList<QList<Placed>> lines(1);
  QList<int> widths(1, 0);
  for (QLayoutItem *item : items_) {
    if (item->isEmpty()) continue;
    // The minimum wins over the line width: in a line of 200, a hint of 300 gives 200, but 250 if
    // that is the minimum.
    const int w = std::max(std::min(item->sizeHint().width(), rect.width()), item->minimumSize().width());
    const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
    // An item always fits on an empty line. With spacing 10 and width 250, three items of 100 make
    // lines of 210 and 100.
    if (widths.last() > 0 && widths.last() + hSpacing_ + w > rect.width()) {
      lines.append(QList<Placed>());
      widths.append(0);
    }
    widths.last() += (widths.last() > 0 ? hSpacing_ : 0) + w;
    lines.last().append(Placed{item, QSize(w, h)});
  }
  int y = rect.y();
  for (int i = 0; i < lines.size(); ++i) {
    int lineHeight = 0;
    const int free = std::max(0, rect.width() - widths.at(i));
    int x = rect.x() + ((lineAlignment_ & Qt::AlignRight)     ? free
                        : (lineAlignment_ & Qt::AlignHCenter) ? free / 2
                                                              : 0);
    for (const Placed &p : lines.at(i)) {
      if (!measureOnly) p.item->setGeometry(QRect(QPoint(x, y), p.size));
      x += p.size.width() + hSpacing_;
      lineHeight = std::max(lineHeight, p.size.height());
    }
    y += lineHeight + (i + 1 < lines.size() ? vSpacing_ : 0);
  }
  return y - rect.y();
}

}  // namespace sarvel

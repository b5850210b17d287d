/*
 * Wraps items into centred lines, with arrange() doing both the measuring and the placing.
 * heightForWidth() runs it without moving anything and setGeometry() runs it on the real
 * rectangle, so the reported height and the placed lines follow the same wrapping rule. The layout
 * owns its items until takeAt() hands one out.
 */
#include "features/marketing/presentation/widgets/flow_layout.h"

#include <QWidget>

namespace sarvel {

FlowLayout::FlowLayout(QWidget *parent, int hSpacing, int vSpacing)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing) {
  setContentsMargins(0, 0, 0, 0);
}

// QLayout leaves deleting the items to the subclass; takeAt(0) returns null on an empty list,
// which ends the loop.
FlowLayout::~FlowLayout() {
  while (QLayoutItem *item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem *item) { items_.append(item); }

QLayoutItem *FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

// The largest minimum on each axis is enough, since items can wrap down to one per line.
QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem *item : items_) size = size.expandedTo(item->minimumSize());
  return size;
}

void FlowLayout::setGeometry(const QRect &rect) {
  QLayout::setGeometry(rect);
  arrange(rect, false);
}

int FlowLayout::arrange(const QRect &rect, bool measureOnly) const {
  // Lines first, then each line centred in the width.
  QList<QList<QLayoutItem *>> lines(1);
  QList<int> widths(1, 0);
  for (QLayoutItem *item : items_) {
    const int w = item->sizeHint().width();
    int &line = widths.last();
    // With width 100, spacing 10 and items of 40, 40 and 30, the line grows to 40, then 90; the
    // third would need 130 and wraps. The `line > 0` test keeps an item wider than the rectangle
    // from leaving an empty line before it.
    if (line > 0 && line + hSpacing_ + w > rect.width()) {
      lines.append(QList<QLayoutItem *>());
      widths.append(0);
    }
    // Reads last() again instead of using `line`, because an append above makes another entry the
    // last and may move the storage.
    widths.last() += (widths.last() > 0 ? hSpacing_ : 0) + w;
    lines.last().append(item);
  }
  int y = rect.y();
  for (int i = 0; i < lines.size(); ++i) {
    int lineHeight = 0;
    // A 90 px line in a width of 100 starts 5 px in; a line that is too wide starts at the left
    // edge.
    int x = rect.x() + std::max(0, (rect.width() - widths.at(i)) / 2);
    for (QLayoutItem *item : lines.at(i)) {
      const QSize hint = item->sizeHint();
      if (!measureOnly) item->setGeometry(QRect(QPoint(x, y), hint));
      x += hint.width() + hSpacing_;
      lineHeight = std::max(lineHeight, hint.height());
    }
    y += lineHeight + (i + 1 < lines.size() ? vSpacing_ : 0);
  }
  return y - rect.y();
}

}  // namespace sarvel

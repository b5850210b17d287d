/*
 * Breaks items into rows by their size hints and places the rows at the end or start of the width.
 * heightForWidth and setGeometry share arrange, so measured and placed rows agree.
 */
#include "core/widgets/layout/wrap_layout.h"

#include <QWidget>

namespace sarvel {

WrapLayout::WrapLayout(int horizontalGap, int verticalGap, QWidget *parent)
    : QLayout(parent), hGap_(horizontalGap), vGap_(verticalGap) {
  // arrange does not subtract margins, so they are kept at zero.
  setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
  while (QLayoutItem *item = takeAt(0)) delete item;
}

void WrapLayout::addItem(QLayoutItem *item) { items_.append(item); }

QLayoutItem *WrapLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// The preferred size is a single row, with no wrapping.
QSize WrapLayout::sizeHint() const {
  int w = 0, h = 0;
  for (auto *item : items_) {
    const QSize s = item->sizeHint();
    w += s.width() + (w ? hGap_ : 0);
    h = std::max(h, s.height());
  }
  return {w, h};
}

QSize WrapLayout::minimumSize() const {
  QSize s;
  for (auto *item : items_) s = s.expandedTo(item->minimumSize());
  return s;
}

void WrapLayout::setGeometry(const QRect &rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int WrapLayout::arrange(const QRect &rect, bool apply) const {
  // Split into rows first, then place each row flush with the end (or the start).
  QList<QList<QLayoutItem *>> rows(1);
  int lineWidth = 0;
  for (auto *item : items_) {
    if (item->widget() && item->widget()->isHidden()) continue;
    const int w = item->sizeHint().width();
    // With gap 8 and width 200, items of 90, 90 and 50 give rows of 188 and 50.
    if (!rows.last().isEmpty() && lineWidth + hGap_ + w > rect.width()) {
      rows.append(QList<QLayoutItem *>());
      lineWidth = 0;
    }
    lineWidth += (rows.last().isEmpty() ? 0 : hGap_) + w;
    rows.last().append(item);
  }
  int y = rect.y();
  for (const auto &row : rows) {
    if (row.isEmpty()) continue;
    int rowWidth = 0, rowHeight = 0;
    for (auto *item : row) {
      rowWidth += item->sizeHint().width() + (rowWidth ? hGap_ : 0);
      rowHeight = std::max(rowHeight, item->sizeHint().height());
    }
    // QRect::right() is one less than left plus width, hence the added 1.
    int x = atStart_ ? rect.x() : rect.right() + 1 - rowWidth;
    for (auto *item : row) {
      const QSize s = item->sizeHint();
      // An item wider than the row starts at the left edge instead of before it; lower items are
      // centred in the row height.
      if (apply) item->setGeometry(QRect(QPoint(std::max(rect.x(), x), y + (rowHeight - s.height()) / 2), s));
      x += s.width() + hGap_;
    }
    y += rowHeight + vGap_;
  }
  // Drops the gap after the last row; without rows the difference would be negative.
  return std::max(0, y - vGap_ - rect.y());
}

}  // namespace sarvel

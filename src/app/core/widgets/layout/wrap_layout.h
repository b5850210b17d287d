#pragma once

// A layout that lines its items up in rows, wrapping to a new row when the
// width runs out; rows align to the end unless told to start at the left.

#include <QLayout>
#include <QList>

namespace sarvel {

class WrapLayout : public QLayout {
 public:
  WrapLayout(int horizontalGap, int verticalGap, QWidget *parent = nullptr);
  ~WrapLayout() override;
  void addItem(QLayoutItem *item) override;
  int count() const override { return int(items_.size()); }
  QLayoutItem *itemAt(int index) const override { return items_.value(index); }
  QLayoutItem *takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect &rect) override;
  // Rows flush with the start instead of the end.
  void setRowsAtStart(bool atStart) { atStart_ = atStart; invalidate(); }

 private:
  int arrange(const QRect &rect, bool apply) const;
  QList<QLayoutItem *> items_;
  int hGap_, vGap_;
  bool atStart_ = false;
};

}  // namespace sarvel

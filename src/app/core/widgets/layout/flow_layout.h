#pragma once

// A layout that places its items left to right and wraps them over as many
// lines as the width needs, each line centred or flush to one side. An item
// wider than the whole line is narrowed to it (down to its minimum), and
// items that wrap their own text get the height they need at that width.

#include <QLayout>
#include <QList>

namespace sarvel {

class FlowLayout : public QLayout {
 public:
  FlowLayout(QWidget *parent, int hSpacing, int vSpacing, Qt::Alignment lineAlignment = Qt::AlignHCenter);
  ~FlowLayout() override;

  void addItem(QLayoutItem *item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem *itemAt(int index) const override { return items_.value(index); }
  QLayoutItem *takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect &rect) override;

 private:
  int arrange(const QRect &rect, bool measureOnly) const;
  QList<QLayoutItem *> items_;
  int hSpacing_;
  int vSpacing_;
  Qt::Alignment lineAlignment_;
};

}  // namespace sarvel

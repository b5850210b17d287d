#pragma once

// A layout that places its items left to right and wraps them over as many
// centred lines as the width needs.

#include <QLayout>
#include <QList>

namespace sarvel {

class FlowLayout : public QLayout {
 public:
  FlowLayout(QWidget *parent, int hSpacing, int vSpacing);
  ~FlowLayout() override;

  void addItem(QLayoutItem *item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem *itemAt(int index) const override { return items_.value(index); }
  QLayoutItem *takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), true); }
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect &rect) override;

 private:
  int arrange(const QRect &rect, bool measureOnly) const;
  QList<QLayoutItem *> items_;
  int hSpacing_;
  int vSpacing_;
};

}  // namespace sarvel

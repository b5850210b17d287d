#pragma once

// A round badge in a tint of the primary colour holding an icon or a small
// picture widget: the head of the empty state and the parish placeholder.

#include <QWidget>

#include "core/widgets/visuals/ui_icon.h"

namespace sarvel {

class IconBadge : public QWidget {
  Q_OBJECT
 public:
  // With `picture` set, it is shown in place of the icon.
  IconBadge(UiIcon icon, QWidget *picture, double fillOpacity, QWidget *parent = nullptr);
  void setIconSize(int size);
  int iconSize() const { return iconSize_; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  UiIcon icon_;
  QWidget *picture_;
  double fillOpacity_;
  int iconSize_ = 44;
};

}  // namespace sarvel

#pragma once

// The centred notice of pages that have no usable parish yet.

#include <QWidget>

#include "core/widgets/visuals/ui_icon.h"

class QLabel;
class QVBoxLayout;

namespace sarvel {

class IconBadge;

class ParishPlaceholder : public QWidget {
  Q_OBJECT
 public:
  ParishPlaceholder(const QString &title, const QString &message, UiIcon icon, QWidget *parent = nullptr);
  // The waiting notice of the register lists while the parish loads.
  static ParishPlaceholder *waitingForParish(QWidget *parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void applyLayoutClass();

  IconBadge *badge_;
  QLabel *title_;
  QLabel *message_;
  QVBoxLayout *layout_;
};

}  // namespace sarvel

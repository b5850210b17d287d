#pragma once

// A one-line note (icon and text) that fades in and out.

#include <QWidget>

#include "core/widgets/visuals/ui_icon.h"
#include "platform/system/time_source.h"

class QGraphicsOpacityEffect;

namespace sarvel {

class FadingNote : public QWidget {
  Q_OBJECT
 public:
  FadingNote(const QString &name, UiIcon icon, const QString &text, const QColor &color, QWidget *parent = nullptr);
  void setShown(bool shown);
  bool isShown() const { return shown_; }

 private:
  bool shown_ = false;
  double opacity_ = 0;
  QGraphicsOpacityEffect *effect_;
  platform::system::Timer timer_;
};

}  // namespace sarvel

#pragma once

// The frame that a shell route puts around its nested navigator.

#include <QWidget>

namespace sarvel::platform::router {

class ShellFrame : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Called after every navigation inside the shell with the location
  // (path and query) of the page shown.
  virtual void setCurrentLocation(const QString &location) = 0;
};

}  // namespace sarvel::platform::router

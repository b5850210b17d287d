#pragma once

// A plain page standing in for a page whose subsystem is not built yet: it
// names the page, its route and its arguments.

#include <QWidget>

namespace sarvel {

class PlaceholderPage : public QWidget {
  Q_OBJECT
 public:
  PlaceholderPage(const QString &pageClass, const QString &routeName, const QString &arguments,
                  QWidget *parent = nullptr);
  QString pageClass() const { return pageClass_; }
  QString arguments() const { return arguments_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  QString pageClass_;
  QString arguments_;
};

}  // namespace sarvel

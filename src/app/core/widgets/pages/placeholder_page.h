#pragma once

// A plain page standing in for a page whose subsystem is not built yet: it
// names the register or tool in the user's language and says that it is not
// available yet. Its class and arguments stay readable for the code.

#include <QWidget>

namespace sarvel {

class PlaceholderPage : public QWidget {
  Q_OBJECT
 public:
  PlaceholderPage(const QString &pageClass, const QString &routeName, const QString &arguments,
                  QWidget *parent = nullptr);
  QString pageClass() const { return pageClass_; }
  QString arguments() const { return arguments_; }

  // The user-facing name of a page class in the interface language (a
  // general name for a class it does not know).
  static QString titleFor(const QString &pageClass);
  // "Not available yet", in the interface language.
  static QString notAvailableText();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  QString pageClass_;
  QString arguments_;
};

}  // namespace sarvel

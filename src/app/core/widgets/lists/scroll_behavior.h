#pragma once

// How every list of the application scrolls: a mouse, touch or pen drag
// scrolls it, and it bounces at its ends even when its content fits.

#include <QObject>

namespace sarvel {

class SarvelCrossPlatformScrollBehavior : public QObject {
  Q_OBJECT
 public:
  // Installs the behaviour on the application (once).
  static void install();
  // Applies it to one scroll area (lists and scroll views; text editors keep
  // their own mouse selection).
  static void apply(QObject *scrollArea);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace sarvel

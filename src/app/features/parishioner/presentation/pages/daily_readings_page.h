#pragma once

// Today's readings with the psalm and the saint of the day, and the
// traditional prayer book, in two tabs.

#include <QWidget>

class QTabWidget;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}

class DailyReadingsPage : public QWidget {
  Q_OBJECT
 public:
  explicit DailyReadingsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  QTabWidget *tabs() const { return tabs_; }

 private:
  platform::state::ProviderContainer &container_;
  QTabWidget *tabs_ = nullptr;
};

// Pops when the router can, else goes home.
void goBackFromPortalPage(platform::state::ProviderContainer &container);

}  // namespace sarvel

#pragma once

// The frame around every signed-in page: the side menu on wide windows; a
// drawer, a menu button and a bottom bar on narrow ones; the assistant as a
// docked panel on desktop widths or behind its floating button.

#include <QPointer>

#include "platform/router/shell_frame.h"
#include "platform/state/widget_ref.h"

class QHBoxLayout;
class QToolButton;

namespace sarvel {

class SideMenu;
class FloatingAIFab;

class ScaffoldWithNavigation : public platform::router::ShellFrame {
  Q_OBJECT
 public:
  ScaffoldWithNavigation(platform::state::ProviderContainer &container, QWidget *navigator, QWidget *parent = nullptr);
  ~ScaffoldWithNavigation() override;

  void setCurrentLocation(const QString &location) override;
  QString currentLocation() const { return location_; }

  // The shell on screen (one key shared by every instance).
  static ScaffoldWithNavigation *current();

  // Index of the bottom bar destination for a location.
  static int selectedBottomIndex(const QString &location);

  bool isNarrow() const { return narrow_; }
  bool isDrawerOpen() const;
  void openDrawer();
  void closeDrawer();
  SideMenu *sideMenu() const { return sideMenu_; }
  QWidget *dockedAgentPanel() const { return agentPanel_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void scheduleRefresh();
  void relayout();
  void rebuildBottomBar();
  void updateBottomSelection();
  void onFab();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QString location_;
  QWidget *navigator_ = nullptr;
  QWidget *body_ = nullptr;
  QHBoxLayout *row_ = nullptr;
  SideMenu *sideMenu_ = nullptr;
  QWidget *bottomBar_ = nullptr;
  QToolButton *menuButton_ = nullptr;
  FloatingAIFab *fab_ = nullptr;
  QWidget *drawer_ = nullptr;
  QWidget *drawerPanel_ = nullptr;
  QPointer<QWidget> agentPanel_;
  bool narrow_ = false;
  bool firstShow_ = true;
  bool refreshPending_ = false;
};

}  // namespace sarvel

#pragma once

// The navigation menu of the signed-in application: header with the
// application mark and the current parish, the entries of the user's role,
// and the footer with the language selector, settings, help and sign-out.

#include <QFrame>
#include <functional>
#include <vector>

#include "platform/state/widget_ref.h"

class QVBoxLayout;
class QPushButton;

class QFontMetrics;

namespace sarvel {

class SideMenuItem;

// The parish name of the menu's tile in at most two lines of whole words
// (the last cut with an ellipsis), as laid out in `width`.
struct SideMenuNameLines {
  QString text;
  int count = 1;
};
SideMenuNameLines sideMenuNameLines(const QFontMetrics &fm, const QString &name, int width);

class SideMenu : public QFrame {
  Q_OBJECT
 public:
  SideMenu(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  void setCurrentLocation(const QString &location);
  QString currentLocation() const { return location_; }
  // Entries inside a drawer (narrow windows) use the narrow spacing.
  void setNarrow(bool narrow);
  // Set by the shell: closes its drawer when it is open.
  void setCloseDrawer(std::function<void()> close) { closeDrawer_ = std::move(close); }

  // The display name, tooltip name, badge and subtitle of the parish tile.
  struct ParishTile {
    QString displayName, fullName, badge, subtitle;
    bool operatorBadge = false;
  };
  ParishTile parishTile() const;
  std::vector<SideMenuItem *> items() const { return items_; }

 private:
  void scheduleRebuild();
  void rebuild();
  QWidget *buildHeader();
  QWidget *buildFooter();
  void addEntries(QVBoxLayout *list);
  void addCategory(QVBoxLayout *list, const QString &text);
  SideMenuItem *addItem(QVBoxLayout *list, const struct SideMenuItemEntry &entry);
  void onItem(SideMenuItem *item);
  void go(const QString &location);
  void updateSubLinks();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QString location_;
  bool narrow_ = false;
  bool rebuildPending_ = false;
  std::function<void()> closeDrawer_;
  std::vector<SideMenuItem *> items_;
  std::vector<std::pair<QWidget *, int>> subLinks_;
};

}  // namespace sarvel

#pragma once

// One navigation entry of the side menu; it decides by itself whether it is
// the current one.

#include <QFrame>
#include <functional>
#include <optional>

#include "core/widgets/visuals/app_icons.h"

class QLabel;

namespace sarvel {

struct SideMenuItemEntry {
  QString id;                          // key "side_menu_" + id
  QString label;
  QString shortcutHint;                // may be empty
  std::optional<AppIcon> icon;
  bool drawnIcon = false;              // the first-communion symbol instead of an icon
  QString routeName;
  QString targetPath;                  // may be empty
  bool indented = false;
};

class SideMenuItem : public QFrame {
  Q_OBJECT
 public:
  SideMenuItem(SideMenuItemEntry entry, bool narrow, QWidget *parent = nullptr);

  // The target: the path when given, else one made from the route name.
  static QString effectiveTarget(const QString &targetPath, const QString &routeName);
  static bool isSelectedAt(const QString &target, const QString &location);

  QString target() const { return effectiveTarget(entry_.targetPath, entry_.routeName); }
  void setCurrentLocation(const QString &location);
  bool isSelected() const { return selected_; }
  const SideMenuItemEntry &entry() const { return entry_; }

 signals:
  void activated(SideMenuItem *item);

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void applyLook();
  SideMenuItemEntry entry_;
  bool narrow_;
  bool selected_ = false;
  QLabel *icon_ = nullptr;
  QLabel *title_ = nullptr;
  QLabel *hint_ = nullptr;
};

}  // namespace sarvel

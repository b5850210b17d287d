/*
 * Shows one menu entry and decides from the location whether it is selected. A new location goes
 * through isSelectedAt(), and applyLook() runs only if the answer changed. The entry never
 * navigates: a tap emits activated() and leaves the rest to the receiver.
 */
#include "features/home/presentation/side_menu_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"

namespace sarvel {

namespace shell_m = shell_metrics;

// An explicit path wins; otherwise the route name is turned into one. "printouts" becomes
// "/printouts", while "newsletterEditor" needs its own case because its path is spelled with a
// hyphen.
QString SideMenuItem::effectiveTarget(const QString &targetPath, const QString &routeName) {
  if (!targetPath.isEmpty()) return targetPath;
  if (routeName == QLatin1String("dashboard") || routeName == QLatin1String("/")) return QStringLiteral("/");
  if (routeName == QLatin1String("marketing")) return QStringLiteral("/marketing");
  if (routeName == QLatin1String("newsletterEditor")) return QStringLiteral("/newsletter-editor");
  if (routeName.startsWith(QLatin1Char('/'))) return routeName;
  return QLatin1Char('/') + routeName;
}

// A page below the target counts too: "/families/12" selects "/families". The added slash keeps a
// path such as "/families-x" from matching.
bool SideMenuItem::isSelectedAt(const QString &target, const QString &location) {
  const qsizetype q = location.indexOf(QLatin1Char('?'));
  const QString path = q < 0 ? location : location.left(q);
  if (target == QLatin1String("/") || target == QLatin1String("/dashboard"))
    return path == QLatin1String("/") || path == QLatin1String("/dashboard");
  if (target == QLatin1String("/admin/core")) {
    // Any tab other than 0 belongs to a sub-link, so "?tab=3" leaves this entry unselected, while
    // no tab or "tab=0" selects it.
    if (location.contains(QStringLiteral("tab=")) && !location.contains(QStringLiteral("tab=0"))) return false;
    return path == QLatin1String("/admin/core");
  }
  return path == target || path.startsWith(target + QLatin1Char('/'));
}

SideMenuItem::SideMenuItem(SideMenuItemEntry entry, bool narrow, QWidget *parent)
    : QFrame(parent), entry_(std::move(entry)), narrow_(narrow) {
  setObjectName(QStringLiteral("side_menu_") + entry_.id);
  setProperty("role", QStringLiteral("menuItem"));
  setAttribute(Qt::WA_StyledBackground, true);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(entry_.label);
  auto *row = new QHBoxLayout(this);
  row->setSpacing(shell_m::kEntryPad);
  icon_ = new QLabel(this);
  icon_->setFixedSize(shell_m::kEntryIcon, shell_m::kEntryIcon);
  row->addWidget(icon_);
  title_ = new QLabel(entry_.label, this);
  title_->setObjectName(QStringLiteral("sideMenuItemTitle"));
  title_->setProperty("role", QStringLiteral("menuItemTitle"));
  row->addWidget(title_, 1);
  if (!entry_.shortcutHint.isEmpty()) {
    hint_ = new QLabel(entry_.shortcutHint, this);
    hint_->setProperty("role", QStringLiteral("menuItemHint"));
    row->addWidget(hint_);
  }
  // Needed even for the unselected state, as the icon, paddings and title font are set nowhere
  // else.
  applyLook();
}

void SideMenuItem::setCurrentLocation(const QString &location) {
  const bool now = isSelectedAt(target(), location);
  // Skips the costly restyling. Theme changes are therefore not picked up here.
  if (now == selected_) return;
  selected_ = now;
  applyLook();
}

void SideMenuItem::applyLook() {
  const AppTheme &t = currentTheme();
  const QColor iconColor = selected_ ? t.scheme.primary : t.scheme.onSurfaceVariant;
  // The drawn icon takes precedence over a set one; the folder appears when neither is given.
  const AppIcon icon = entry_.drawnIcon ? AppIcon::ihs : entry_.icon.value_or(AppIcon::folder);
  icon_->setPixmap(iconPixmap(icon, shell_m::kEntryIcon, iconColor, devicePixelRatioF()));
  const int h = selected_ ? shell_m::kEntryPadSelected : shell_m::kEntryPad;
  const int v = narrow_ ? shell_m::kEntryPadVNarrow : shell_m::kEntryPadVWide;
  setContentsMargins(entry_.indented ? shell_m::kEntryIndent : 0, 0, 0, 0);
  layout()->setContentsMargins(h, v, h, v);
  for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(title_), static_cast<QWidget *>(hint_)}) {
    // Entries without a shortcut have no hint label.
    if (!w) continue;
    w->setProperty("selected", selected_);
    // Style rules that depend on "selected" are evaluated again only after this.
    w->style()->unpolish(w);
    w->style()->polish(w);
  }
  QFont f = appFont(shell_m::kEntryTitle, selected_ ? 700 : 500);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
  title_->setFont(f);
}

// Only a left release within the entry counts, so dragging off cancels.
void SideMenuItem::mouseReleaseEvent(QMouseEvent *event) {
  QFrame::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit activated(this);
}

}  // namespace sarvel

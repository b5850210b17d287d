#pragma once

// An icon parameter of the shared widgets: one of the frame's painted icons
// or one of the extra glyphs the shared widgets need, tinted when drawn.

#include <QColor>
#include <QPixmap>
#include <optional>
#include <variant>

#include "core/ui/app_icons.h"

namespace sarvel {

enum class WidgetIcon { search, add, check, warning, info, download, deleteBin, calendar, errorOutline, sync, expand };

class UiIcon {
 public:
  UiIcon() = default;
  UiIcon(AppIcon icon) : icon_(icon) {}        // NOLINT: implicit on purpose
  UiIcon(WidgetIcon icon) : icon_(icon) {}     // NOLINT: implicit on purpose
  bool isNull() const { return std::holds_alternative<std::monostate>(icon_); }
  QPixmap pixmap(int size, const QColor &color, qreal devicePixelRatio = 1.0) const;
  bool operator==(const UiIcon &) const = default;

 private:
  std::variant<std::monostate, AppIcon, WidgetIcon> icon_;
};

}  // namespace sarvel

#include "core/widgets/buttons/outlined_tool_button.h"

#include "core/theme/app_theme.h"

namespace sarvel {

QString outlinedToolButtonSheet() {
  const QColor ink = brandInk();
  return QStringLiteral("QToolButton { color: %1; background: transparent; border: 1px solid %2;"
                        " border-radius: 6px; padding: 2px 4px; }"
                        " QToolButton:hover { background: %3; }"
                        " QToolButton::menu-indicator { subcontrol-position: right bottom; }"
                        // A button that opens its menu keeps room for the arrow beside its text.
                        " QToolButton[popupMode=\"2\"] { padding-right: 14px; }")
      .arg(cssColor(ink), cssColor(withOpacity(ink, 0.35)), cssColor(withOpacity(ink, 0.10)));
}

}  // namespace sarvel

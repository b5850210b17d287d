#pragma once

// An icon parameter of the shared widgets: one of the frame's painted icons
// or one of the glyphs the shared and record widgets need, tinted when drawn.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <optional>
#include <variant>

#include "core/widgets/visuals/app_icons.h"

class QPainter;
class QRectF;

namespace sarvel {

enum class WidgetIcon {
  search, add, check, warning, info, download, deleteBin, calendar, errorOutline, sync, expand,
  undo, redo, checkCircle, copy, shield, upload, edit, eye, moreVert, scanner, table, cloudUpload, question,
  document, expandLess, fingerprint, key, history, list, timer, usb, refresh, chevronRight, eyeOff, lock, lockReset,
  email, send, account, sparkle, label, save, cancel, checkCircleOutline, palette,
  // People of a household: anyone, a man, a woman, a child, an elderly person with a stick.
  person, man, woman, child, elder
};

class UiIcon {
 public:
  UiIcon() = default;
  UiIcon(AppIcon icon) : icon_(icon) {}        // NOLINT: implicit on purpose
  UiIcon(WidgetIcon icon) : icon_(icon) {}     // NOLINT: implicit on purpose
  bool isNull() const { return std::holds_alternative<std::monostate>(icon_); }
  QPixmap pixmap(int size, const QColor &color, qreal devicePixelRatio = 1.0) const;
  // Drawn into rect at the painter's device pixel ratio.
  void paint(QPainter &painter, const QRectF &rect, const QColor &color) const;
  // Sharp at 1x and 2x.
  QIcon icon(int size, const QColor &color) const;
  bool operator==(const UiIcon &) const = default;

 private:
  std::variant<std::monostate, AppIcon, WidgetIcon> icon_;
};

}  // namespace sarvel

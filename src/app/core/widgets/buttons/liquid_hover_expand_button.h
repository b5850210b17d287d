#pragma once

// The pill button of dialogs and page headers: only its icon at rest, the
// label slides out under the pointer (or always, when asked to).

#include <QAbstractButton>
#include <QColor>
#include <functional>
#include <optional>

#include "core/widgets/motion/motion.h"
#include "core/widgets/visuals/ui_icon.h"

namespace sarvel {

class LiquidHoverExpandButton : public QAbstractButton {
  Q_OBJECT
 public:
  struct Options {
    std::optional<QString> tooltip;
    std::optional<QColor> accentColor;
    std::optional<QColor> backgroundColor;
    bool isPrimary = false;
    bool alwaysExpanded = false;
    // A smaller second line under the label (a menu's subject, say).
    std::optional<QString> subtitle;
  };

  // Without `onPressed` the button keeps its look but is disabled.
  LiquidHoverExpandButton(UiIcon icon, const QString &label, std::function<void()> onPressed, Options options,
                          QWidget *parent = nullptr);
  LiquidHoverExpandButton(UiIcon icon, const QString &label, std::function<void()> onPressed,
                          QWidget *parent = nullptr);

  const UiIcon &symbol() const { return icon_; }
  // A new label; the pill takes its new width.
  void setLabel(const QString &label);
  std::optional<QString> subtitle() const { return options_.subtitle; }
  bool isHovered() const { return hovered_; }
  // How far the label is shown, 0..1.
  double labelProgress() const { return expand_.value(); }
  bool labelShown() const { return expand_.value() > 0.5; }

  // Colours of the current look (after any running change ends).
  struct Look {
    QColor fill, foreground, border, shadow;
    double shadowBlur = 0;
  };
  Look look(bool hovered) const;
  QSize sizeHint() const override;
  // The size with the label fully out, whatever the pointer does.
  QSize expandedSizeHint() const;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void setHovered(bool hovered);
  QColor accent() const;
  int labelWidth() const;
  void relayout();

  UiIcon icon_;
  std::function<void()> onPressed_;
  Options options_;
  bool hovered_ = false;
  Tween expand_;
  Tween hover_;
};

// The add button of the register pages: disabled while no parish is active.
class ParishGuardedAddButton : public LiquidHoverExpandButton {
  Q_OBJECT
 public:
  ParishGuardedAddButton(const QString &parishId, const QString &label, std::function<void()> onPressed,
                         UiIcon icon = WidgetIcon::add, QWidget *parent = nullptr);
};

}  // namespace sarvel

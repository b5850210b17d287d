#pragma once

// The bar of ready-made views of a register list: a scrolling row of chips
// with their count badges on wide windows, one drop-down button on narrow ones.

#include <QWidget>
#include <functional>
#include <vector>

#include "core/widgets/lists/saved_view_preset.h"

class QAbstractButton;
class QHBoxLayout;
class QMenu;
class QScrollArea;

namespace sarvel {

class SavedViewsFilterBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kChipsMinWindowWidth = 720;
  static constexpr int kHeight = 38;
  static constexpr int kMenuRowHeight = 48;

  SavedViewsFilterBar(QString selectedPresetId, std::vector<SavedViewPreset> presets,
                      std::function<void(const SavedViewPreset &)> onPresetSelected, QWidget *parent = nullptr);

  void setPresets(QString selectedPresetId, std::vector<SavedViewPreset> presets);
  const QString &selectedPresetId() const { return selected_; }
  const std::vector<SavedViewPreset> &presets() const { return presets_; }
  bool showsChips() const { return chips_; }
  // The chip of a preset (object name "preset_" + id), or none in the drop-down form.
  QAbstractButton *chip(const QString &presetId) const;
  // The scrolling row of the chips, or none in the drop-down form.
  QScrollArea *chipRow() const { return scroll_; }
  // The drop-down button, or none while the chips show.
  QAbstractButton *dropdownButton() const { return dropdown_; }
  // Opens the drop-down's menu (what a press does): one entry "preset_" + id per preset.
  QMenu *openDropdown();
  // The drop-down button's text: the current label and " (count)".
  static QString dropdownText(const QString &selectedPresetId, const std::vector<SavedViewPreset> &presets);
  static QString chipText(const SavedViewPreset &preset);
  // As wide as the chips where there is room; narrower, the row scrolls.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void rebuild();
  // Whether the presets can be shown by the bar as it is made: the same
  // selection, and in the chips' form no preset that has no chip.
  bool showsInPlace(const std::vector<SavedViewPreset> &presets) const;
  bool wantChips() const;
  void choose(const SavedViewPreset &preset);
  QString selected_;
  std::vector<SavedViewPreset> presets_;
  // The presets the chips were made for, some of them hidden while presets_ holds fewer.
  std::vector<SavedViewPreset> chipsFor_;
  std::function<void(const SavedViewPreset &)> onSelected_;
  QHBoxLayout *row_;
  QScrollArea *scroll_ = nullptr;
  QAbstractButton *dropdown_ = nullptr;
  bool chips_ = true;
  bool built_ = false;
};

}  // namespace sarvel

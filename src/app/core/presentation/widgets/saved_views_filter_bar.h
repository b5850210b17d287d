#pragma once

// The bar of ready-made views of a register list: chips with counts on wide
// windows, one drop-down button on narrow ones.

#include <QWidget>
#include <functional>
#include <vector>

#include "core/presentation/widgets/saved_view_preset.h"

class QAbstractButton;
class QHBoxLayout;
class QPushButton;

namespace sarvel {

class SavedViewsFilterBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kChipsMinWindowWidth = 720;

  SavedViewsFilterBar(QString selectedPresetId, std::vector<SavedViewPreset> presets,
                      std::function<void(const SavedViewPreset &)> onPresetSelected, QWidget *parent = nullptr);

  void setPresets(QString selectedPresetId, std::vector<SavedViewPreset> presets);
  const QString &selectedPresetId() const { return selected_; }
  const std::vector<SavedViewPreset> &presets() const { return presets_; }
  bool showsChips() const { return chips_; }
  // The chip of a preset (object name "preset_" + id), or none in the drop-down form.
  QAbstractButton *chip(const QString &presetId) const;
  // The drop-down button's text: the current label and " (count)".
  static QString dropdownText(const QString &selectedPresetId, const std::vector<SavedViewPreset> &presets);
  static QString chipText(const SavedViewPreset &preset);

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void rebuild();
  bool wantChips() const;
  QString selected_;
  std::vector<SavedViewPreset> presets_;
  std::function<void(const SavedViewPreset &)> onSelected_;
  QHBoxLayout *row_;
  bool chips_ = true;
  bool built_ = false;
};

}  // namespace sarvel

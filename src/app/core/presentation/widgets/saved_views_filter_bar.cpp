/*
 * Shows a list of presets either as a centred row of chips or as one button with a menu, depending
 * on the width reported for the screen. The constructor, a change of presets and a crossing of the
 * width limit lead to the same full rebuild, which discards the old buttons and makes new ones
 * from the stored presets. A click only reports the preset through the callback; the stored
 * selection changes when the owner hands it back with setPresets.
 */
#include "core/presentation/widgets/saved_views_filter_bar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include "core/theme/app_theme.h"
#include "core/ui/responsive.h"

namespace sarvel {

namespace {

QString savedViewsChipStyle(bool selected) {
  const ColorScheme &s = currentTheme().scheme;
  if (selected)
    return QStringLiteral("QPushButton{background:%1;color:%2;border:1.5px solid %1;border-radius:17px;"
                          "padding:4px 14px;font-weight:700;}")
        .arg(s.primary.name(), s.onPrimary.name());
  QColor border = s.outline;
  // The border is translucent, so it is written below as HexArgb; the plain name() would drop the
  // alpha.
  border.setAlphaF(0.45);
  return QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:17px;"
                        "padding:4px 14px;font-weight:500;}QPushButton:hover{border-color:%4;}")
      .arg(s.surfaceContainerHighest.name(), s.onSurface.name(), border.name(QColor::HexArgb), s.primary.name());
}

}  // namespace

SavedViewsFilterBar::SavedViewsFilterBar(QString selectedPresetId, std::vector<SavedViewPreset> presets,
                                         std::function<void(const SavedViewPreset &)> onPresetSelected,
                                         QWidget *parent)
    : QWidget(parent),
      selected_(std::move(selectedPresetId)),
      presets_(std::move(presets)),
      onSelected_(std::move(onPresetSelected)),
      row_(new QHBoxLayout(this)) {
  setObjectName(QStringLiteral("savedViewsFilterBar"));
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(8);
  setFixedHeight(38);
  chips_ = wantChips();
  rebuild();
}

bool SavedViewsFilterBar::wantChips() const { return screenWidth(this) >= kChipsMinWindowWidth; }

QString SavedViewsFilterBar::chipText(const SavedViewPreset &preset) {
  // A missing count is left out, while a count of zero is still shown.
  if (!preset.count) return preset.label;
  return preset.label + QStringLiteral("  ") + QString::number(*preset.count);
}

QString SavedViewsFilterBar::dropdownText(const QString &selectedPresetId,
                                          const std::vector<SavedViewPreset> &presets) {
  if (presets.empty()) return {};
  // An id that matches no preset falls back to the first one, so the button keeps a label. A
  // matching preset labelled "Nowe" with count 12 gives "Nowe (12)".
  const SavedViewPreset *current = &presets.front();
  for (const auto &p : presets)
    if (p.id == selectedPresetId) {
      current = &p;
      break;
    }
  QString text = current->label;
  if (current->count) text += QStringLiteral(" (") + QString::number(*current->count) + QLatin1Char(')');
  return text;
}

void SavedViewsFilterBar::setPresets(QString selectedPresetId, std::vector<SavedViewPreset> presets) {
  // Equal input keeps the present buttons, so an owner may call this on every refresh without cost
  // to focus or an open menu.
  if (selectedPresetId == selected_ && presets == presets_) return;
  selected_ = std::move(selectedPresetId);
  presets_ = std::move(presets);
  rebuild();
}

QAbstractButton *SavedViewsFilterBar::chip(const QString &presetId) const {
  return findChild<QAbstractButton *>(QStringLiteral("preset_") + presetId);
}

void SavedViewsFilterBar::rebuild() {
  while (QLayoutItem *item = row_->takeAt(0)) {
    // Taking an item from the layout does not delete its widget. The deletion is deferred because
    // the rebuild can run inside a click of one of these very buttons, when the callback calls
    // setPresets. Stretch items have no widget.
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  built_ = true;
  if (chips_) {
    row_->addStretch(1);
    for (const auto &preset : presets_) {
      auto *b = new QPushButton(chipText(preset), this);
      b->setObjectName(QStringLiteral("preset_") + preset.id);
      b->setCheckable(true);
      b->setChecked(preset.id == selected_);
      b->setCursor(Qt::PointingHandCursor);
      b->setStyleSheet(savedViewsChipStyle(preset.id == selected_));
      // The preset is captured by value, as presets_ may be replaced while the button still
      // exists.
      connect(b, &QPushButton::clicked, this, [this, preset] {
        if (onSelected_) onSelected_(preset);
      });
      row_->addWidget(b);
    }
    row_->addStretch(1);
    return;
  }
  auto *button = new QPushButton(dropdownText(selected_, presets_), this);
  button->setObjectName(QStringLiteral("presetDropdown"));
  button->setToolTip(QStringLiteral("Wybierz widok"));
  button->setStyleSheet(savedViewsChipStyle(true));
  auto *menu = new QMenu(button);
  for (const auto &preset : presets_) {
    QAction *a = menu->addAction(chipText(preset));
    a->setObjectName(QStringLiteral("preset_") + preset.id);
    QFont f = a->font();
    f.setBold(preset.id == selected_);
    a->setFont(f);
    connect(a, &QAction::triggered, this, [this, preset] {
      if (onSelected_) onSelected_(preset);
    });
  }
  button->setMenu(menu);
  row_->addWidget(button);
  row_->addStretch(1);
}

void SavedViewsFilterBar::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // Compares the wanted form with the shown one, so resizing on one side of the limit rebuilds
  // nothing; only crossing 720 does.
  if (wantChips() != chips_) {
    chips_ = !chips_;
    rebuild();
  }
}

void SavedViewsFilterBar::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The width may differ from the one seen in the constructor, so the form is checked again on
  // showing.
  if (wantChips() != chips_) {
    chips_ = !chips_;
    rebuild();
  }
}

}  // namespace sarvel

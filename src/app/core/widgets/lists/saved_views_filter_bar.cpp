/*
 * Shows the saved views of a list as a scrolling row of chips or, when there is little width, as
 * one button that opens a menu. A press in either form ends in choose, which only tells the owner;
 * the selection moves when the owner calls setPresets. That call keeps the standing widgets where
 * it can and otherwise goes through rebuild, which makes the row anew. chips_ says which form is
 * wanted, while at most one of scroll_ and dropdown_ is set and says which form exists. chipsFor_
 * remembers the presets the chips were made from, including those now hidden.
 */
#include "core/widgets/lists/saved_views_filter_bar.h"

#include <algorithm>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidgetAction>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/visuals/paint_helpers.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/responsive.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

constexpr int kSavedViewChipHeight = 34;
// Also the least width of a badge, so a short count gives a circle.
constexpr int kSavedViewBadgeHeight = 18;

// The small rounded count of a preset.
QSize savedViewBadgeSize(const QString &count) {
  // Must be the font that paintSavedViewBadge draws with, or the count would not fit its box. A
  // text 5 pixels wide gives 17, raised to 18; one 20 pixels wide gives 32.
  const QFontMetrics fm(appFont(11, 700));
  return {std::max(kSavedViewBadgeHeight, fm.horizontalAdvance(count) + 12), kSavedViewBadgeHeight};
}

void paintSavedViewBadge(QPainter &p, const QRectF &box, const QString &count, const QColor &fill, const QColor &text) {
  QPainterPath path;
  // A radius of half the height makes the short sides full half circles.
  path.addRoundedRect(box, box.height() / 2, box.height() / 2);
  p.fillPath(path, fill);
  p.setFont(appFont(11, 700));
  p.setPen(text);
  p.drawText(box, Qt::AlignCenter, count);
}

// One chip: the label and, when the preset has one, its count badge.
class SavedViewChip : public QAbstractButton {
 public:
  // Whether the chip is the chosen one is fixed for its lifetime, so a new selection needs new
  // chips. Painting goes by selected_ and not by the button's checked state, which a click
  // toggles.
  SavedViewChip(const SavedViewPreset &preset, bool selected, QWidget *parent)
      : QAbstractButton(parent), preset_(preset), selected_(selected) {
    setText(SavedViewsFilterBar::chipText(preset));
    setAccessibleName(text());
    setCheckable(true);
    setChecked(selected);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the chip when the pointer enters or leaves; the outline depends on it.
    setAttribute(Qt::WA_Hover);
    setFixedHeight(kSavedViewChipHeight);
  }

  const SavedViewPreset &preset() const { return preset_; }
  // Another count for the same preset: the chip stays and repaints itself.
  void setCount(std::optional<int> count) {
    if (count == preset_.count) return;
    preset_.count = count;
    setText(SavedViewsFilterBar::chipText(preset_));
    setAccessibleName(text());
    // The badge is part of the width, so the layout has to ask for the size again; a repaint alone
    // would leave the old width.
    updateGeometry();
    update();
  }

  // Must agree with paintLook. With a label of 50 and a badge of 18 the width is 28 + 50 + 6 + 18
  // = 102: the label box runs from 14 to 66, the badge from 70 to 88, and 14 pixels remain at the
  // right as at the left.
  QSize sizeHint() const override {
    const QFontMetrics fm(labelFont());
    int w = 28 + fm.horizontalAdvance(preset_.label);
    if (preset_.count) w += 6 + savedViewBadgeSize(QString::number(*preset_.count)).width();
    return {w, kSavedViewChipHeight};
  }

 protected:
  // A chip shows the same few looks over and over (a list's loading state
  // hides the others and brings them back, its count goes and comes back on
  // each search): each look is drawn once and then copied.
  void paintEvent(QPaintEvent *) override {
    const ColorScheme &s = currentTheme().scheme;
    // The key has to hold whatever can change the picture. Something new read in paintLook must be
    // added here, or an outdated picture would be shown. selected_ is left out because it does not
    // change during the chip's life.
    Look look{size(), devicePixelRatioF(), underMouse(), preset_.count, preset_.label, appFontFamily(),
              {s.primary.rgba(), s.onPrimary.rgba(), s.onSurface.rgba(), s.outline.rgba(),
               widget_colors::neutralFill(s).rgba()}};
    auto it = std::find_if(looks_.begin(), looks_.end(), [&look](const auto &drawn) { return drawn.first == look; });
    if (it == looks_.end()) {
      // The picture is made in device pixels: at a ratio of 2 a chip 34 high gets 68 rows. Setting
      // the ratio on it lets paintLook go on working in the widget's own coordinates.
      QPixmap picture(look.size * look.ratio);
      picture.setDevicePixelRatio(look.ratio);
      picture.fill(Qt::transparent);
      {
        // The inner block ends the painter before the picture is moved into the list; a pixmap
        // must not be moved while it is being painted on.
        QPainter p(&picture);
        paintLook(p, s);
      }
      // New pictures go in at the front, so the last one is the oldest drawn. Finding a picture
      // does not move it forward: the order is that of drawing, not of use.
      if (looks_.size() >= kLooksKept) looks_.pop_back();
      it = looks_.insert(looks_.begin(), {std::move(look), std::move(picture)});
    }
    QPainter(this).drawPixmap(0, 0, it->second);
  }

  void paintLook(QPainter &p, const ColorScheme &s) const {
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel margin leaves room for the outline and for the shadow, which is shifted down by
    // 1.5.
    const QRectF pill = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double radius = pill.height() / 2;
    if (selected_) {
      // A soft shadow under the chosen chip.
      QPainterPath shadow;
      shadow.addRoundedRect(pill.translated(0, 1.5), radius, radius);
      p.fillPath(shadow, withOpacity(s.primary, 0.18));
      p.setPen(QPen(s.primary, 1.5));
      p.setBrush(s.primary);
    } else {
      p.setPen(QPen(underMouse() ? s.primary : withOpacity(s.outline, 0.45), 1));
      p.setBrush(widget_colors::neutralFill(s));
    }
    p.drawRoundedRect(pill, radius, radius);
    const QColor text = selected_ ? s.onPrimary : s.onSurface;
    p.setFont(labelFont());
    p.setPen(text);
    const QFontMetrics fm(labelFont());
    // The 2 pixels added here and the 4 before the badge are the 6 that sizeHint adds for a count.
    QRectF label(pill.left() + 12, pill.top(), fm.horizontalAdvance(preset_.label) + 2, pill.height());
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, preset_.label);
    if (preset_.count) {
      const QString count = QString::number(*preset_.count);
      const QSize size = savedViewBadgeSize(count);
      const QRectF badge(label.right() + 4, pill.center().y() - size.height() / 2.0, size.width(), size.height());
      paintSavedViewBadge(p, badge, count, selected_ ? withOpacity(s.onPrimary, 0.22) : withOpacity(s.primary, 0.12),
                          selected_ ? s.onPrimary : s.primary);
    }
  }

 private:
  struct Look {
    QSize size;
    qreal ratio = 1;
    bool hovered = false;
    std::optional<int> count;
    QString label;
    QString family;
    // Plain RGBA values of the theme colours used, so a change of theme leads to a new picture.
    QRgb colours[5] = {};
    bool operator==(const Look &other) const {
      return size == other.size && ratio == other.ratio && hovered == other.hovered && count == other.count &&
             label == other.label && family == other.family &&
             std::equal(std::begin(colours), std::end(colours), std::begin(other.colours));
    }
  };
  static constexpr std::size_t kLooksKept = 4;
  // The chosen chip is bolder and so wider. Measuring and painting both take the font from here,
  // which keeps them in step.
  QFont labelFont() const { return appFont(13, selected_ ? 700 : 500); }
  SavedViewPreset preset_;
  bool selected_;
  // The looks last drawn, the newest first.
  std::vector<std::pair<Look, QPixmap>> looks_;
};

// The narrow form: the current preset in one rounded primary button.
class SavedViewDropdownButton : public QAbstractButton {
 public:
  SavedViewDropdownButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setToolTip(QCoreApplication::translate("SavedViewsFilterBar", "Wybierz widok"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kSavedViewChipHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  // The fixed parts add up to 82 pixels, just what paintEvent leaves free around the text: 41 on
  // each side for edge, icon and gap. The limit of 320 leaves 238 for the text, and a longer one
  // is elided.
  QSize sizeHint() const override {
    return {std::min(320, 16 + 18 + 8 + QFontMetrics(appFont(13, 600)).horizontalAdvance(text()) + 8 + 18 + 14),
            kSavedViewChipHeight};
  }
  // At 120 wide there are still 38 pixels for the elided text.
  QSize minimumSizeHint() const override { return {120, kSavedViewChipHeight}; }
  void setLabel(const QString &text) {
    // An equal text returns early and spares a new layout.
    if (text == this->text()) return;
    setText(text);
    setAccessibleName(text);
    updateGeometry();
    update();
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme &s = currentTheme().scheme;
    const QRectF pill = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    p.fillPath(path, underMouse() ? s.primary.darker(110) : s.primary);
    const QRectF filter(pill.left() + 14, pill.center().y() - 9, 18, 18);
    UiIcon(WidgetIcon::list).paint(p, filter, s.onPrimary);
    const QRectF expand(pill.right() - 14 - 18, pill.center().y() - 9, 18, 18);
    UiIcon(WidgetIcon::expand).paint(p, expand, s.onPrimary);
    // The text gets what lies between the two icons, less 8 pixels on each side.
    const QRectF label(filter.right() + 8, pill.top(), expand.left() - 8 - filter.right() - 8, pill.height());
    p.setFont(appFont(13, 600));
    p.setPen(s.onPrimary);
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(text(), Qt::ElideRight, int(label.width())));
  }
};

// One entry of the drop-down's menu: the label, bold in the primary colour for
// the current preset, and the count badge at the right end.
class SavedViewMenuRow : public QWidget {
 public:
  SavedViewMenuRow(const SavedViewPreset &preset, bool current, std::function<void()> onClick, QWidget *parent)
      : QWidget(parent), preset_(preset), current_(current), onClick_(std::move(onClick)) {
    // A prefix of its own keeps the row's name apart from the menu action's, which starts with
    // "preset_".
    setObjectName(QStringLiteral("presetEntry_") + preset.id);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setFixedHeight(SavedViewsFilterBar::kMenuRowHeight);
    setMinimumWidth(220);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme &s = currentTheme().scheme;
    if (underMouse()) p.fillRect(rect(), withOpacity(s.primary, 0.08));
    QRectF text = QRectF(rect()).adjusted(16, 0, -16, 0);
    if (preset_.count) {
      const QString count = QString::number(*preset_.count);
      const QSize size = savedViewBadgeSize(count);
      const QRectF badge(text.right() - size.width(), text.center().y() - size.height() / 2.0, size.width(),
                         size.height());
      paintSavedViewBadge(p, badge, count, withOpacity(s.primary, 0.12), s.primary);
      // The text ends 12 pixels before the badge and is elided there, so a long label never runs
      // under the count.
      text.setRight(badge.left() - 12);
    }
    p.setFont(appFont(14, current_ ? 700 : 500));
    p.setPen(current_ ? s.primary : s.onSurface);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(preset_.label, Qt::ElideRight, int(text.width())));
  }
  void mouseReleaseEvent(QMouseEvent *event) override {
    // A press is taken back by releasing the button outside the row.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
  }

 private:
  SavedViewPreset preset_;
  bool current_;
  std::function<void()> onClick_;
};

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
  setFixedHeight(kHeight);
  // Must be set before rebuild, which reads it to pick the form. The width may be different once
  // the bar is inside its window, so showEvent tests it again.
  chips_ = wantChips();
  rebuild();
}

bool SavedViewsFilterBar::wantChips() const { return screenWidth(this) >= kChipsMinWindowWidth; }

// The plain-text form, "Notes  5" for a count of 5. It serves as the chip's accessible name and
// the menu action's text; the painted chip draws label and badge separately.
QString SavedViewsFilterBar::chipText(const SavedViewPreset &preset) {
  if (!preset.count) return preset.label;
  return preset.label + QStringLiteral("  ") + QString::number(*preset.count);
}

// An id not in the list falls back to the first preset and an empty list gives an empty text. With
// a count of 5 the text reads "Notes (5)".
QString SavedViewsFilterBar::dropdownText(const QString &selectedPresetId,
                                          const std::vector<SavedViewPreset> &presets) {
  if (presets.empty()) return {};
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
  // Compares ids, labels, icons, counts and order, so an owner may pass the same state as often as
  // it likes.
  if (selectedPresetId == selected_ && presets == presets_) return;
  // The selection must be the same as well, because each chip got its chosen look when it was
  // made.
  if (built_ && selectedPresetId == selected_ && showsInPlace(presets)) {
    // chipsFor_ keeps the longer list on purpose: a chip hidden now can then be matched and shown
    // again by a later call.
    presets_ = std::move(presets);
    if (scroll_) {
      // New counts, or fewer of the chips made (a list's loading state) and
      // back: the chips stay, the others hidden until they come back.
      for (auto *chip : scroll_->widget()->findChildren<SavedViewChip *>(QString(), Qt::FindDirectChildrenOnly)) {
        const SavedViewPreset *now = nullptr;
        for (const auto &p : presets_)
          if (p.id == chip->preset().id) now = &p;
        if (now) chip->setCount(now->count);
        // isVisibleTo tells whether the chip itself is hidden, even while the whole bar is not on
        // screen, where isVisible would say false for all chips.
        if (chip->isVisibleTo(scroll_->widget()) != bool(now)) chip->setVisible(bool(now));
      }
    } else if (dropdown_) {
      static_cast<SavedViewDropdownButton *>(dropdown_)->setLabel(dropdownText(selected_, presets_));
    }
    return;
  }
  selected_ = std::move(selectedPresetId);
  presets_ = std::move(presets);
  rebuild();
}

// Tells whether the standing widgets can show the new presets without a rebuild.
bool SavedViewsFilterBar::showsInPlace(const std::vector<SavedViewPreset> &presets) const {
  // The drop-down makes its menu from the presets when it opens.
  if (!scroll_) return true;
  // Each preset a chip made, with its label, in the chips' order.
  std::size_t at = 0;
  // Walks both lists forward once. With chips all, hasNotes, noNotes the list all, noNotes fits,
  // since a chip may be skipped. The list noNotes, all does not: after noNotes the walk is at the
  // end and cannot go back.
  for (const auto &p : presets) {
    while (at < chipsFor_.size() && chipsFor_[at].id != p.id) ++at;
    if (at == chipsFor_.size()) return false;
    SavedViewPreset made = chipsFor_[at++];
    // Levels the count so that the comparison turns on label and icon only; a chip can take a new
    // count but not a new label.
    made.count = p.count;
    if (!(made == p)) return false;
  }
  return true;
}

// Looks in presets_ first, so a chip that is merely hidden because its preset is not listed now is
// not returned. The drop-down form has no chips and gives null.
QAbstractButton *SavedViewsFilterBar::chip(const QString &presetId) const {
  if (!scroll_) return nullptr;
  for (const auto &p : presets_)
    if (p.id == presetId) return scroll_->findChild<QAbstractButton *>(QStringLiteral("preset_") + presetId);
  return nullptr;
}

// Leaves selected_ as it is. The owner decides, and its call of setPresets shows the result.
void SavedViewsFilterBar::choose(const SavedViewPreset &preset) {
  if (onSelected_) onSelected_(preset);
}

void SavedViewsFilterBar::rebuild() {
  // The row keeps its place while the chips are made anew.
  const int scrolled = scroll_ ? scroll_->horizontalScrollBar()->value() : 0;
  while (QLayoutItem *item = row_->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Hidden at once but deleted later: the owner may call setPresets from within a chip's
      // click, and that chip must outlive its own signal.
      w->hide();
      w->deleteLater();
    }
    // takeAt hands over the layout item only, which has to be deleted apart from its widget.
    delete item;
  }
  // The old widgets still exist until the event loop deletes them, so the pointers are cleared
  // here and nothing reaches them any more.
  scroll_ = nullptr;
  dropdown_ = nullptr;
  built_ = true;
  chipsFor_.clear();
  if (chips_) {
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("presetChipRow"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the strip grow to the width of the view. Only then do the stretches at its two ends
    // have room to share, which centres a short row of chips.
    scroll_->setWidgetResizable(true);
    scroll_->setMinimumWidth(0);
    scroll_->setFixedHeight(kHeight);
    scroll_->viewport()->setAutoFillBackground(false);
    // The wheel event arrives at the viewport, so that is where eventFilter has to listen.
    scroll_->viewport()->installEventFilter(this);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("presetChips"));
    strip->setAutoFillBackground(false);
    auto *chips = new QHBoxLayout(strip);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    chips->addStretch(1);
    QAbstractButton *current = nullptr;
    for (const auto &preset : presets_) {
      auto *b = new SavedViewChip(preset, preset.id == selected_, strip);
      b->setObjectName(QStringLiteral("preset_") + preset.id);
      if (preset.id == selected_) current = b;
      // The preset as it stands when pressed: its count may have moved since.
      connect(b, &QAbstractButton::clicked, this, [this, b] { choose(b->preset()); });
      chips->addWidget(b);
    }
    chips->addStretch(1);
    // The record showsInPlace compares with; it must match the chips just made, in their order.
    chipsFor_ = presets_;
    scroll_->setWidget(strip);
    row_->addWidget(scroll_, 1);
    scroll_->horizontalScrollBar()->setValue(scrolled);
    if (current) {
      QPointer<QScrollArea> area(scroll_);
      // Another rebuild may come before the queued call runs and delete both widgets, hence the
      // guarded pointers.
      QPointer<QAbstractButton> chosen(current);
      // Once laid out, the chosen chip is scrolled into view.
      QMetaObject::invokeMethod(this, [area, chosen] {
        if (area && chosen) area->ensureWidgetVisible(chosen, 16, 0);
      }, Qt::QueuedConnection);
    }
    updateGeometry();
    return;
  }
  auto *button = new SavedViewDropdownButton(dropdownText(selected_, presets_), this);
  button->setObjectName(QStringLiteral("presetDropdown"));
  connect(button, &QAbstractButton::clicked, this, [this] { openDropdown(); });
  dropdown_ = button;
  row_->addWidget(button);
  // Spare width goes to the stretch, so the button stays at the left.
  row_->addStretch(1);
  updateGeometry();
}

// Asks for the width of the whole chip strip; when less is given, the row scrolls.
QSize SavedViewsFilterBar::sizeHint() const {
  if (scroll_ && scroll_->widget()) return {scroll_->widget()->sizeHint().width(), kHeight};
  if (dropdown_) return {dropdown_->sizeHint().width(), kHeight};
  return QWidget::sizeHint();
}

// The chip row may shrink far below its sizeHint because it can scroll, so a fixed 120 is enough.
QSize SavedViewsFilterBar::minimumSizeHint() const {
  if (dropdown_) return {dropdown_->minimumSizeHint().width(), kHeight};
  return {120, kHeight};
}

// Returns null in the chip form. The menu deletes itself after closing, so the returned pointer is
// good only while it is open.
QMenu *SavedViewsFilterBar::openDropdown() {
  if (!dropdown_) return nullptr;
  auto *menu = new QMenu(dropdown_);
  menu->setObjectName(QStringLiteral("presetMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The current preset is the chosen one, else the first.
  QString current = presets_.empty() ? QString() : presets_.front().id;
  for (const auto &p : presets_)
    if (p.id == selected_) current = p.id;
  QPointer<QMenu> guard(menu);
  for (const auto &preset : presets_) {
    auto *action = new QWidgetAction(menu);
    action->setObjectName(QStringLiteral("preset_") + preset.id);
    action->setText(chipText(preset));
    // A click lands on the custom row and not on the menu, so the row closes the menu and triggers
    // the action itself. Deletion on close is deferred by Qt, so the action still exists when it
    // is triggered.
    action->setDefaultWidget(new SavedViewMenuRow(preset, preset.id == current, [guard, action] {
      if (!guard) return;
      guard->close();
      action->trigger();
    }, menu));
    // Takes a copy of the preset, since presets_ may be replaced while the menu is open.
    connect(action, &QAction::triggered, this, [this, preset] { choose(preset); });
    menu->addAction(action);
  }
  // popup returns at once with the menu open; the choice arrives later through the actions.
  menu->popup(dropdown_->mapToGlobal(QPoint(0, dropdown_->height())));
  return menu;
}

bool SavedViewsFilterBar::eventFilter(QObject *watched, QEvent *event) {
  // The wheel scrolls the chip row sideways.
  if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
    const auto *wheel = static_cast<QWheelEvent *>(event);
    // The vertical turn counts first and the horizontal one only when there is none. A usual wheel
    // step of 120 moves the row by 60 pixels, and turning the wheel away from the user moves it
    // towards the start.
    const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
    QScrollBar *bar = scroll_->horizontalScrollBar();
    bar->setValue(bar->value() - delta / 2);
    // Handled here, so the same turn does not also scroll something around the bar.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SavedViewsFilterBar::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // Rebuilds only when the width crosses the limit between the two forms; other resizes keep the
  // widgets and the scroll position.
  if (wantChips() != chips_) {
    chips_ = !chips_;
    rebuild();
  }
}

void SavedViewsFilterBar::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The bar may have been built before it had its place in a window, so the form is tested again
  // when it is shown.
  if (wantChips() != chips_) {
    chips_ = !chips_;
    rebuild();
  }
}

}  // namespace sarvel

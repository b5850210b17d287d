/*
 * Shows entries as custom rows inside a QMenu and reports the chosen one by its key. Each entry
 * becomes a widget action whose object name is the key, and that name ties the parts together. A
 * click on a row goes through choose(), which closes the menu and triggers the action, and the
 * action's signal calls the callback. Code that calls choose() directly takes the same path.
 */
#include "core/widgets/lists/records_menu_popup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidgetAction>

#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

namespace {

// One row; a click on it chooses its entry.
class MenuRow : public QWidget {
 public:
  MenuRow(const RecordsMenuEntry &e, std::function<void()> onClick, QWidget *parent)
      : QWidget(parent), onClick_(std::move(onClick)) {
    setObjectName(QStringLiteral("menuEntry_") + e.key);
    // Hover makes Qt repaint the row as the pointer enters and leaves; the tint in paintEvent()
    // depends on it.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setFixedHeight(toolkit_m::kMenuRowHeight);
    setMinimumWidth(toolkit_m::kMenuMinWidth);
    setCursor(Qt::PointingHandCursor);
    const SarvelTokens k = tokens();
    const QColor colour = e.colour.value_or(currentTheme().scheme.primary);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(k.space16), 0, int(k.space16), 0);
    row->setSpacing(int(k.space12));
    auto *icon = new QLabel(this);
    icon->setFixedSize(toolkit_m::kMenuIcon, toolkit_m::kMenuIcon);
    // Rendered for the screen's pixel ratio, so the icon stays sharp on scaled displays.
    icon->setPixmap(e.icon.pixmap(toolkit_m::kMenuIcon, colour, devicePixelRatioF()));
    row->addWidget(icon);
    QLabel *text = textLabel(e.text, k.fontBody, 500, e.textInColour ? colour : currentTheme().scheme.onSurface, this);
    text->setObjectName(QStringLiteral("menuEntryText"));
    text->setProperty("colour", (e.textInColour ? colour : currentTheme().scheme.onSurface).name());
    text->setWordWrap(false);
    row->addWidget(text, 1);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    if (!underMouse()) return;
    QPainter p(this);
    p.fillRect(rect(), withOpacity(currentTheme().scheme.primary, 0.08));
  }
  void mouseReleaseEvent(QMouseEvent *event) override {
    // Only a left release inside the row counts, so pressing and then dragging off the row chooses
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

RecordsMenuPopup::RecordsMenuPopup(const std::vector<RecordsMenuEntry> &entries,
                                   std::function<void(const QString &)> onChosen, QWidget *parent)
    : QMenu(parent) {
  setObjectName(QStringLiteral("recordsMenuPopup"));
  // One callback shared by the connections of all entries, instead of a copy in each.
  auto chosen = std::make_shared<std::function<void(const QString &)>>(std::move(onChosen));
  for (const RecordsMenuEntry &e : entries) {
    if (e.dividerBefore) addSeparator();
    auto *action = new QWidgetAction(this);
    action->setObjectName(e.key);
    action->setText(e.text);
    QPointer<RecordsMenuPopup> self(this);
    const QString key = e.key;
    // The row calls choose() rather than the callback, because a click on an embedded widget
    // doesn't close the menu by itself.
    action->setDefaultWidget(new MenuRow(e, [self, key] {
      if (self) self->choose(key);
    }, this));
    addAction(action);
    connect(action, &QAction::triggered, this, [chosen, key] {
      if (*chosen) (*chosen)(key);
    });
  }
}

// Entries a and b with a divider before b give "a", "", "b".
QStringList RecordsMenuPopup::layoutKeys() const {
  QStringList keys;
  for (QAction *a : actions()) keys << (a->isSeparator() ? QString() : a->objectName());
  return keys;
}

void RecordsMenuPopup::choose(const QString &key) {
  for (QAction *a : actions()) {
    if (a->objectName() != key) continue;
    // Closing comes first, so the menu is gone from the screen when the callback runs.
    // Delete-on-close defers the deletion to the event loop, so the action is still valid for
    // trigger(). A key that no action carries leaves the menu open.
    close();
    a->trigger();
    return;
  }
}

RecordsMenuPopup *RecordsMenuPopup::open(QWidget *anchor, const std::vector<RecordsMenuEntry> &entries,
                                         std::function<void(const QString &)> onChosen) {
  auto *menu = new RecordsMenuPopup(entries, std::move(onChosen), anchor);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // popup() returns at once, and the choice arrives later through the callback. The caller must
  // not keep the returned pointer past the menu's closing. Without an anchor the menu opens at the
  // screen origin.
  menu->popup(anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QPoint());
  return menu;
}

}  // namespace sarvel

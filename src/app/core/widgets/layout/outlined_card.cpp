#include "core/widgets/layout/outlined_card.h"

#include <QLayout>

#include "core/theme/app_theme.h"

namespace sarvel {

QFrame *outlinedCard(QWidget *parent, const QString &name, int radius, const QColor &tint) {
  auto *c = new QFrame(parent);
  c->setObjectName(name);
  const QColor fill = tint.isValid() ? withOpacity(tint, 0.08) : currentTheme().cardColor;
  c->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                       .arg(name, cssColor(fill), cssColor(withOpacity(currentTheme().scheme.outline, 0.35)))
                       .arg(radius));
  return c;
}

void clearLayoutNow(QLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Gone at once, not only at the next event loop turn: hidden and out of
      // the page's tree, so nothing finds a replaced row. Deleted later, as a
      // row's own button may be what asked for the rebuild.
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
    delete item;
  }
}

}  // namespace sarvel

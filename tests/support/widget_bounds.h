#pragma once

// The shown widgets under a root that stand out of it or out of a panel they
// sit in, as a user would see them cut at an edge. The content of a scroll
// area may run past its viewport only along a bar the area shows.

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace sarvel::test {

inline QString boundsNameOf(const QWidget *w) {
  const QString name = w->objectName();
  return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

inline QStringList widgetsOutOf(const QWidget *root) {
  QStringList found;
  QSet<const QWidget *> reported;
  for (const QWidget *w : root->findChildren<QWidget *>()) {
    if (!w->isVisibleTo(root) || w->isWindow() || w->width() <= 0 || w->height() <= 0) continue;
    if (reported.contains(w->parentWidget())) {
      reported.insert(w);  // its panel is reported already
      continue;
    }
    const QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
    bool across = true, down = true;
    for (const QWidget *p = w->parentWidget(); p; p = p == root ? nullptr : p->parentWidget()) {
      // Past a viewport its content is where the scrolling put it.
      if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p) {
        if (area->horizontalScrollBar()->isVisible() && area->horizontalScrollBar()->maximum() > 0) across = false;
        if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) down = false;
      }
      const QRect pr(p == root ? QPoint(0, 0) : p->mapTo(root, QPoint(0, 0)), p->size());
      const bool outAcross = across && (r.left() < pr.left() || r.right() > pr.right());
      const bool outDown = down && (r.top() < pr.top() || r.bottom() > pr.bottom());
      if (outAcross || outDown) {
        found << QStringLiteral("%1 (%2,%3 %4x%5) out of %6 (%7,%8 %9x%10)")
                     .arg(boundsNameOf(w)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                     .arg(boundsNameOf(p)).arg(pr.x()).arg(pr.y()).arg(pr.width()).arg(pr.height());
        reported.insert(w);
        break;
      }
    }
  }
  return found;
}

}  // namespace sarvel::test

/*
 * Gives scroll areas and item views kinetic drag scrolling through QScroller. An event filter on
 * the application object watches for a widget's Polish event and passes that widget to apply(), so
 * screens need no call of their own.
 */
#include "core/widgets/lists/scroll_behavior.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace sarvel {

void SarvelCrossPlatformScrollBehavior::install() {
  static SarvelCrossPlatformScrollBehavior *behavior = nullptr;
  // Without a QApplication nothing is created, so a later call can still install the filter.
  if (behavior || !qApp) return;
  behavior = new SarvelCrossPlatformScrollBehavior();
  behavior->setParent(qApp);
  qApp->installEventFilter(behavior);
}

void SarvelCrossPlatformScrollBehavior::apply(QObject *object) {
  QAbstractScrollArea *area = nullptr;
  if (auto *s = qobject_cast<QScrollArea *>(object)) area = s;
  else if (auto *v = qobject_cast<QAbstractItemView *>(object)) area = v;
  // A widget may be polished again, after a style change for example; one whose viewport already
  // has a scroller keeps its settings.
  if (!area || QScroller::hasScroller(area->viewport())) return;
  QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
  QScroller *scroller = QScroller::scroller(area->viewport());
  QScrollerProperties props = scroller->scrollerProperties();
  // Always-scrollable with a bounce: overshoot even when the content fits.
  props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOn);
  props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootWhenScrollable);
  scroller->setScrollerProperties(props);
}

bool SarvelCrossPlatformScrollBehavior::eventFilter(QObject *watched, QEvent *event) {
  // Only looks on: the base class returns false, so the event still reaches the widget.
  if (event->type() == QEvent::Polish) apply(watched);
  return QObject::eventFilter(watched, event);
}

}  // namespace sarvel

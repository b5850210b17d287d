/*
 * Shows the synchronisation state as a coloured dot and a short text, and hides itself when there
 * is nothing to say. The constructor builds the labels and then runs refresh(), which also serves
 * as the callback of ref_, so later health changes take the same path. Text and colour come from
 * two separate functions that rank the same conditions, so a change to one ranking usually needs
 * the other. slotFor() measures the texts of textFor() in advance and fixes the height of the
 * surrounding slot.
 */
#include "features/home/presentation/sync_status_indicator.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>

#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/router/app_router.h"
#include "features/data_sync/application/app_health.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The first match wins: an error or a failed entry is red even while offline, and offline is amber
// even while the level says syncing. The last line covers what is left, such as changes that
// merely wait.
QColor syncIndicatorColour(const AppHealth &health) {
  if (health.level == HealthLevel::error || health.outboxErrors > 0) return QColor(0xC6, 0x28, 0x28);
  if (!health.isOnline) return QColor(0xB4, 0x53, 0x09);
  if (health.level == HealthLevel::syncing) return QColor(0x25, 0x63, 0xEB);
  return QColor(0xB4, 0x53, 0x09);
}

constexpr int kMarginH = 10, kMarginV = 5, kDotGap = 8, kDot = 8;

QString syncIndicatorWaiting(qint64 count) {
  return QCoreApplication::translate("SyncStatusIndicator", "Zmiany do wysłania: %1").arg(count);
}

}  // namespace

// Failed entries outrank everything: with outboxErrors 2 and no connection the text counts the 2
// and doesn't mention being offline. The empty result at the end is what makes refresh() hide the
// widget.
QString SyncStatusIndicator::textFor(const AppHealth &health) {
  if (health.outboxErrors > 0) {
    return QCoreApplication::translate("SyncStatusIndicator", "Nie wysłano zmian: %1").arg(health.outboxErrors);
  }
  if (!health.isOnline) {
    const QString offline = QCoreApplication::translate("SyncStatusIndicator", "Offline");
    if (health.outboxQueued > 0) {
      return offline + QStringLiteral(" · ") +
             QCoreApplication::translate("SyncStatusIndicator", "do wysłania: %1").arg(health.outboxQueued);
    }
    return offline + QStringLiteral(" · ") +
           QCoreApplication::translate("SyncStatusIndicator", "zmiany zapisywane lokalnie");
  }
  if (health.level == HealthLevel::error)
    return QCoreApplication::translate("SyncStatusIndicator", "Błąd synchronizacji");
  if (health.level == HealthLevel::syncing)
    return QCoreApplication::translate("SyncStatusIndicator", "Synchronizacja…");
  if (health.outboxQueued > 0) return syncIndicatorWaiting(health.outboxQueued);
  return {};
}

SyncStatusIndicator::SyncStatusIndicator(platform::state::ProviderContainer &container, QWidget *parent)
    : QFrame(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("syncStatusIndicator"));
  setAttribute(Qt::WA_StyledBackground, true);
  setCursor(Qt::PointingHandCursor);
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(kMarginH, kMarginV, kMarginH, kMarginV);
  row->setSpacing(kDotGap);
  dot_ = new QLabel(this);
  dot_->setObjectName(QStringLiteral("syncStatusDot"));
  dot_->setFixedSize(kDot, kDot);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("syncStatusText"));
  text_->setWordWrap(true);
  text_->setFont(appFont(12, 600));
  row->addWidget(dot_, 0, Qt::AlignVCenter);
  row->addWidget(text_, 1);
  // Must come after both labels exist, because refresh() writes to them.
  refresh();
}

void SyncStatusIndicator::refresh() {
  const AppHealth health = ref_.watch(appHealthProvider);
  const QString text = textFor(health);
  setVisible(!text.isEmpty());
  if (text.isEmpty()) return;
  const QColor colour = syncIndicatorColour(health);
  text_->setText(text);
  setToolTip(health.title + QStringLiteral("\n") + health.description);
  text_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(colour)));
  dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(cssColor(colour)));
  // The id selector keeps the border and background on the frame itself; bare properties would
  // also be applied to the two labels inside it.
  setStyleSheet(QStringLiteral("#syncStatusIndicator { background: %1; border: 1px solid %2; border-radius: 8px; }")
                    .arg(cssColor(withOpacity(colour, 0.10)), cssColor(withOpacity(colour, 0.35))));
}

QWidget *SyncStatusIndicator::slotFor(platform::state::ProviderContainer &container, int width, QWidget *parent) {
  auto *slot = new QWidget(parent);
  slot->setObjectName(QStringLiteral("syncStatusSlot"));
  auto *column = new QVBoxLayout(slot);
  column->setContentsMargins(0, 0, 0, 0);
  auto *indicator = new SyncStatusIndicator(container, slot);
  column->addWidget(indicator, 0, Qt::AlignTop);
  // The tallest of the texts it may show, with counts of four digits.
  AppHealth offlineWaiting;
  offlineWaiting.isOnline = false;
  offlineWaiting.outboxQueued = 9999;
  AppHealth offline;
  offline.isOnline = false;
  AppHealth failed;
  failed.outboxErrors = 9999;
  AppHealth syncError;
  syncError.level = HealthLevel::error;
  AppHealth syncing;
  syncing.level = HealthLevel::syncing;
  AppHealth waiting;
  waiting.outboxQueued = 9999;
  const QFontMetrics fm(indicator->text_->font());
  // What the row leaves for the text: both side margins, the dot, the gap and a border pixel on
  // each side go off. A width of 240 gives 240 - 20 - 8 - 8 - 2 = 202.
  const int textWidth = width - 2 * kMarginH - kDot - kDotGap - 2;
  int textHeight = fm.height();
  for (const AppHealth &h : {offlineWaiting, offline, failed, syncError, syncing, waiting}) {
    const QRect r = fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, textFor(h));
    textHeight = std::max(textHeight, r.height());
  }
  // Adds the vertical margins and the upper and lower border pixels: a text 30 high needs 30 + 10
  // + 2 = 42.
  slot->setFixedHeight(textHeight + 2 * kMarginV + 2);
  return slot;
}

void SyncStatusIndicator::mouseReleaseEvent(QMouseEvent *event) {
  QFrame::mouseReleaseEvent(event);
  // The widget that took the press also gets the release when the pointer has left it, so dragging
  // off the indicator cancels the click.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (const auto router = ref_.read(routerProvider)) router->go(QStringLiteral("/full-sync"));
}

}  // namespace sarvel

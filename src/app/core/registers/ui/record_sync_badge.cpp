/*
 * Shows whether one entry is synchronised and, on a tap, sends it to the back end. Changes of
 * state end in rebuild, which replaces the pill by what countsAsSynced answers; the ref calls it
 * too when the watched list state changes. triggerSync holds busy_ from before the send until its
 * answer, so a second tap meanwhile does nothing.
 */
#include "core/registers/ui/record_sync_badge.h"

#include <QHBoxLayout>
#include <QPointer>

#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

RecordSyncBadge::RecordSyncBadge(platform::state::ProviderContainer &container, Params params, QWidget *parent)
    : QWidget(parent), params_(std::move(params)), synced_(params_.ownSynced), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("previewSyncBadge"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  rebuild();
}

QCoro::Task<bool> RecordSyncBadge::sendWith(std::function<QCoro::Task<bool>(QString id)> send, QString id) {
  auto sending = send(std::move(id));
  co_return co_await sending;
}

// Once synced_ is true, from ownSynced at construction or from a successful send, the list is not
// asked again. While it is false, a list value of true still gives the synchronised badge.
bool RecordSyncBadge::countsAsSynced() {
  if (synced_) return true;
  if (params_.listSynced)
    if (const auto held = params_.listSynced(ref_)) return *held;
  return params_.ownSynced;
}

QCoro::Task<> RecordSyncBadge::triggerSync() {
  QPointer<RecordSyncBadge> self(this);
  if (countsAsSynced() || busy_ || !params_.syncNow) co_return;
  busy_ = true;
  rebuild();
  // This copy lives in the coroutine, so the callbacks and texts outlast the widget if it is
  // destroyed during the send.
  const Params params = params_;
  try {
    auto syncing = params.syncNow();
    const bool ok = co_await syncing;
    if (!self) co_return;
    busy_ = false;
    if (ok) synced_ = true;
    rebuild();
    if (ok) {
      if (params.onSynced) params.onSynced();
      SarvelToast::success(self, params.successText);
    } else {
      SarvelToast::error(self, params.failureText);
    }
  } catch (...) {
    if (!self) co_return;
    busy_ = false;
    rebuild();
    SarvelToast::error(self, params.errorText);
  }
}

void RecordSyncBadge::rebuild() {
  auto *row = static_cast<QHBoxLayout *>(layout());
  // The old pill goes through deleteLater because this can run inside that pill's own onTap, and
  // it must survive until the handler returns.
  while (QLayoutItem *item = row->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  RecordBadgePill::Params p;
  if (countsAsSynced()) {
    p.label = QCoreApplication::translate("RecordSyncBadge", "Zsynchronizowano");
    p.colour = QColor::fromRgba(0xFF388E3C);
    p.icon = WidgetIcon::checkCircle;
    p.tooltip = params_.syncedTooltip;
  } else {
    p.label = QCoreApplication::translate("RecordSyncBadge", "Lokalny");
    p.colour = QColor::fromRgba(0xFF9A7B38);
    p.icon = WidgetIcon::cloudUpload;
    p.tooltip = params_.localTooltip;
    p.busy = busy_;
    QPointer<RecordSyncBadge> self(this);
    p.onTap = [self] {
      if (self) platform::state::detach(self->triggerSync());
    };
  }
  auto *pill = new RecordBadgePill(p, this);
  pill->setObjectName(QStringLiteral("syncBadge"));
  row->addWidget(pill);
}

}  // namespace sarvel

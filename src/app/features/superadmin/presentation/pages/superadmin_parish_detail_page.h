#pragma once

// The operators' page of one parish: its snapshots with restore, account and
// ownership, incidents and the back end's audit log for it.

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

namespace sarvel {

class LiquidHoverExpandButton;

class SuperadminParishDetailPage : public QWidget {
  Q_OBJECT
 public:
  SuperadminParishDetailPage(platform::state::ProviderContainer &container, QString parishId, QWidget *parent = nullptr);

  const QString &parishId() const { return parishId_; }
  // The age text of a snapshot dated `date` seen at `now`.
  static QString ageText(const QDateTime &date, const QDateTime &now);
  // The entry shown for a parish the overview does not list.
  static SuperadminParishOverview fallbackEntry(const QString &parishId);

 private:
  void rebuild();
  void buildFrame();
  QWidget *buildBackupsTimelineTab(const QString &parishName);
  QWidget *buildOwnershipTab(const SuperadminParishOverview &entry);
  QWidget *buildIncidentsTab();
  QWidget *buildAuditLogsTab();
  QCoro::Task<> handleCreateManualSnapshot(QString parishName);
  QCoro::Task<> handleTriggerRestore(ParishBackupSnapshot snapshot, QString parishName);
  QCoro::Task<> handleResolveIncident(QString id);
  QCoro::Task<> handleTransferOwnership(SuperadminParishOverview entry);
  QCoro::Task<> handleUnlockClaim(SuperadminParishOverview entry);
  QCoro::Task<> showEditParishDetailsDialog(SuperadminParishOverview entry);

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QString parishId_;
  bool creatingSnapshot_ = false, transferring_ = false, unlocking_ = false;
  bool frameBuilt_ = false, rebuildQueued_ = false;
  SuperadminParishOverview entry_;
  QStackedWidget *stack_ = nullptr;
  QLabel *message_ = nullptr;
  QWidget *page_ = nullptr;
  QLabel *title_ = nullptr;
  QLabel *code_ = nullptr;
  QLabel *subtitle_ = nullptr;
  LiquidHoverExpandButton *snapshotButton_ = nullptr;
  QTabWidget *tabs_ = nullptr;
  QVBoxLayout *tabContent_[4] = {};
  QLineEdit *newOwner_ = nullptr;
};

}  // namespace sarvel

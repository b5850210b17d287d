/*
 * Keeps the loaded entries, the chosen id and the rollback flag as the state of a frame tied to a
 * modal route. The container is held by reference and must outlive the frame, while the route is
 * held through a QPointer that turns null when the route goes. Only the rollback flag can be read
 * from outside.
 */
#pragma once

// The latest versions of one record as a timeline, the fields of the chosen
// version and the button that restores the record to it.

#include <QFrame>
#include <QPointer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/audit_logs/domain/entities/audit_log_entry.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace platform::state

class ModalRoute;

class RecordHistoryDialog : public QFrame {
  Q_OBJECT
 public:
  RecordHistoryDialog(platform::state::ProviderContainer &container, ModalRoute *route, QString recordId,
                      QString title, QString table, QWidget *parent = nullptr);
  // Defined out of line because WidgetRef is only declared here, and unique_ptr needs the complete
  // type to delete it.
  ~RecordHistoryDialog() override;

  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, QString recordId,
                            QString title, QString table);

  QSize sizeHint() const override { return {860, 640}; }
  bool isRollingBack() const { return rollingBack_; }

 private:
  void refresh();
  void buildDetails();
  // Takes the entry by value, so the coroutine keeps its own copy even if entries_ is refilled
  // while it waits.
  QCoro::Task<> confirmRollback(AuditLogEntry entry);

  platform::state::ProviderContainer &container_;
  QPointer<ModalRoute> route_;
  QString recordId_;
  QString title_;
  QString table_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  std::vector<AuditLogEntry> entries_;
  std::optional<QString> selectedId_;
  bool rollingBack_ = false;
  QStackedWidget *body_ = nullptr;
  QLabel *message_ = nullptr;
  QListWidget *timeline_ = nullptr;
  QWidget *details_ = nullptr;
  QVBoxLayout *detailsLayout_ = nullptr;
};

}  // namespace sarvel

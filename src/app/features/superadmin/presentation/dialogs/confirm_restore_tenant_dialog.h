#pragma once

// The last step before a parish's cloud data is replaced by one of its
// snapshots: the operator types the parish's full name to enable the restore.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"

class QLabel;
class QLineEdit;
#include <QPushButton>

namespace sarvel {

class ModalRoute;

class ConfirmRestoreTenantDialog : public QWidget {
  Q_OBJECT
 public:
  using Restore = std::function<QCoro::Task<>()>;
  static QCoro::Task<std::optional<bool>> show(QWidget *context, QString parishName, ParishBackupSnapshot snapshot, Restore onConfirm);

  ConfirmRestoreTenantDialog(ModalRoute *route, QString parishName, ParishBackupSnapshot snapshot, Restore onConfirm,
                             QWidget *parent = nullptr);
  std::vector<QWidget *> actions() const { return {cancel_, restore_}; }
  // The typed text, trimmed and lower-cased, equals the parish's name taken the same way.
  static bool namesMatch(const QString &typed, const QString &parishName);
  bool isConfirmed() const;

 private:
  void refresh();
  QCoro::Task<> handleRestore();

  QPointer<ModalRoute> route_;
  QString parishName_;
  ParishBackupSnapshot snapshot_;
  Restore onConfirm_;
  bool restoring_ = false;
  QLineEdit *typed_ = nullptr;
  QLabel *error_ = nullptr;
  QPushButton *cancel_ = nullptr, *restore_ = nullptr;
};

}  // namespace sarvel

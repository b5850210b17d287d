#pragma once

// One parish's data out of the back end as a JSON dump (to the clipboard), or
// a pasted dump into this parish. The dialog names the dump's own parish,
// warns when it is another one and asks for the parish's typed name before
// such an import; the server refuses rows of other parishes.

#include <QPointer>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
#include <QPushButton>
class QStackedWidget;

namespace sarvel {

class ModalRoute;

enum class TransferMode { exportData, importData };

class ParishDataTransferDialog : public QWidget {
  Q_OBJECT
 public:
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               SuperadminParishOverview parish);

  ParishDataTransferDialog(platform::state::ProviderContainer &container, ModalRoute *route, SuperadminParishOverview parish,
                           QWidget *parent = nullptr);
  std::vector<QWidget *> actions() const;
  void setMode(TransferMode mode);
  QStringList scopes() const;

 private:
  void refresh();
  void checkPasted();
  QCoro::Task<> executeExport();
  QCoro::Task<> executeImport();

  platform::state::ProviderContainer &container_;
  QPointer<ModalRoute> route_;
  SuperadminParishOverview parish_;
  TransferMode mode_ = TransferMode::exportData;
  bool processing_ = false;
  bool success_ = false;
  std::optional<QString> statusMessage_;
  std::optional<QString> exportedJson_;
  std::optional<Json> recordCounts_;
  QPushButton *exportSegment_ = nullptr, *importSegment_ = nullptr;
  QStackedWidget *pages_ = nullptr;
  QCheckBox *scope_[5] = {};
  QPlainTextEdit *paste_ = nullptr;
  QLabel *dumpParish_ = nullptr;
  QLabel *confirmLabel_ = nullptr;
  QLineEdit *confirmName_ = nullptr;
  QLabel *status_ = nullptr;
  QWidget *summary_ = nullptr;
  QPushButton *close_ = nullptr, *copy_ = nullptr, *run_ = nullptr;
};

}  // namespace sarvel
